<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>%1 %2 plugin (64bit)</source>
        <translatorcomment>en:422314cb77</translatorcomment>
        <translation>%1 %2 module externe (64 bits)</translation>
    </message>
</context>
<context>
    <name>DocumentTools</name>
    <message>
        <source>HandTool_HINT</source>
        <translatorcomment>en:aa7699a0a4</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Outil Main&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Faites glisser l&apos;image pour la faire défiler lorsqu&apos;elle est plus grande que la fenêtre.</translation>
    </message>
    <message>
        <source>ZoomTool_HINT</source>
        <translatorcomment>en:ed397d18e3</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Outil Zoom&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Cliquez pour agrandir, Alt+clic pour réduire, ou tracez un cadre autour de la partie à agrandir.</translation>
    </message>
</context>
<context>
    <name>GetWsNameUIClass</name>
    <message>
        <source>Workspace Name</source>
        <translatorcomment>en:b829918c2a</translatorcomment>
        <translation>Nom de l&apos;espace de travail</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>en:9ce3bd4224</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>en:77dfd2135f</translatorcomment>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Halvane</name>
    <message>
        <source>Error: presets folder %1 not found</source>
        <translatorcomment>en:05f80aee05</translatorcomment>
        <translation>Dossier %1 introuvable !</translation>
    </message>
    <message>
        <source>The group and its contents will be removed, you are assured?</source>
        <translatorcomment>en:48615d7c74</translatorcomment>
        <translation>Voulez-vous supprimer le groupe avec tous ses effets ? </translation>
    </message>
    <message>
        <source>The preset will be removed, you are assured?</source>
        <translatorcomment>en:3c6dd61971</translatorcomment>
        <translation>Voulez-vous supprimer l&apos;effet ? </translation>
    </message>
    <message>
        <source>Cannot remove a file, remove a preset from the list?</source>
        <translatorcomment>en:bb1814481b</translatorcomment>
        <translation>Impossible de supprimer le fichier. Retirer l&apos;effet de la liste ?</translation>
    </message>
    <message>
        <source>Import Halvane presets</source>
        <translatorcomment>en:6cfa0e2b18</translatorcomment>
        <translation>Importer des effets</translation>
    </message>
    <message>
        <source>All presets already imported</source>
        <translatorcomment>en:3395cad135</translatorcomment>
        <translation>Les effets sont déjà importés</translation>
    </message>
    <message>
        <source>It is &apos;blank&apos; preset</source>
        <translatorcomment>en:586cf5c576</translatorcomment>
        <translation>C&apos;est un effet vide !</translation>
    </message>
    <message>
        <source>XML document</source>
        <translatorcomment>en:dedee075e6</translatorcomment>
        <translation>Document XML</translation>
    </message>
    <message>
        <source>Save path choosing</source>
        <translatorcomment>en:b7e2cab353</translatorcomment>
        <translation>Enregistrer l&apos;effet</translation>
    </message>
    <message>
        <source>Presets (*.xml)</source>
        <translatorcomment>en:f29bf4e236</translatorcomment>
        <translation>Effets (*.xml)</translation>
    </message>
    <message>
        <source>New group</source>
        <translatorcomment>en:f9850c0b42</translatorcomment>
        <translation>Nouveau groupe</translation>
    </message>
    <message>
        <source>noname</source>
        <translatorcomment>en:e21bfc14ad</translatorcomment>
        <translation>Sans titre</translation>
    </message>
</context>
<context>
    <name>HalvanePresets</name>
    <message>
        <source>01_Group</source>
        <translatorcomment>en:6ad1096d6f</translatorcomment>
        <translation>Lumières arc-en-ciel</translation>
    </message>
    <message>
        <source>02_Group</source>
        <translatorcomment>en:eb2afc930e</translatorcomment>
        <translation>Reflets et taches</translation>
    </message>
    <message>
        <source>03_Group</source>
        <translatorcomment>en:816fa77b4c</translatorcomment>
        <translation>Étoile brillante</translation>
    </message>
    <message>
        <source>04_Group</source>
        <translatorcomment>en:c4507ec494</translatorcomment>
        <translation>Cascade de lumière</translation>
    </message>
    <message>
        <source>05_Group</source>
        <translatorcomment>en:181bcd5760</translatorcomment>
        <translation>Coucher de soleil</translation>
    </message>
    <message>
        <source>06_Group</source>
        <translatorcomment>en:73d461ef15</translatorcomment>
        <translation>Rayons étroits</translation>
    </message>
    <message>
        <source>07_Group</source>
        <translatorcomment>en:273707fd72</translatorcomment>
        <translation>Rayons larges</translation>
    </message>
    <message>
        <source>08_Group</source>
        <translatorcomment>en:56409cb75d</translatorcomment>
        <translation>Disque surréaliste</translation>
    </message>
    <message>
        <source>09_Group</source>
        <translatorcomment>en:19ed230575</translatorcomment>
        <translation>Filtres colorés</translation>
    </message>
    <message>
        <source>10_Group</source>
        <translatorcomment>en:f61a85a312</translatorcomment>
        <translation>Clair de lune</translation>
    </message>
    <message>
        <source>11_Group</source>
        <translatorcomment>en:65b0291f30</translatorcomment>
        <translation>Scintillements</translation>
    </message>
    <message>
        <source>12_Group</source>
        <translatorcomment>en:62c0cf6936</translatorcomment>
        <translation>Lumières extraterrestres</translation>
    </message>
</context>
<context>
    <name>HalvaneTools</name>
    <message>
        <source>Lights Tool</source>
        <translatorcomment>en:973eab0c9f</translatorcomment>
        <translation>Outil Lumières</translation>
    </message>
    <message>
        <source>LightsTool_HINT</source>
        <translatorcomment>en:66b39b40e1</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Outil Lumières&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Faites glisser les extrémités de la ligne de lumière pour placer, mettre à l&apos;échelle et faire pivoter tout l&apos;effet ; faites glisser le point d&apos;un élément pour le déplacer le long de la ligne.</translation>
    </message>
    <message>
        <source>Star Dust Tool</source>
        <translatorcomment>en:73faf20d2c</translatorcomment>
        <translation>Outil Poussière d&apos;étoiles</translation>
    </message>
    <message>
        <source>btnDustTool_HINT</source>
        <translatorcomment>en:009d9bc7c4</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Outil Poussière d&apos;étoiles&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Peint des scintillements sur l&apos;image. Réglez d&apos;abord le pinceau et les scintillements dans le panneau &lt;b&gt;Options de l&apos;outil&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translatorcomment>en:a5742851f0</translatorcomment>
        <translation>Gomme</translation>
    </message>
    <message>
        <source>btnEraser_HINT</source>
        <translatorcomment>en:f3bfa6f5cf</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Gomme&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Efface les scintillements peints avec l&apos;&lt;b&gt;Outil Poussière d&apos;étoiles&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Mask Brush</source>
        <translatorcomment>en:3383c39094</translatorcomment>
        <translation>Pinceau de masque</translation>
    </message>
    <message>
        <source>btnMaskBrush_HINT</source>
        <translatorcomment>en:5392ed37ea</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Pinceau de masque&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Peint une zone d&apos;exclusion : l&apos;effet n&apos;atteint pas les parties de l&apos;image qu&apos;elle recouvre.</translation>
    </message>
    <message>
        <source>Mask Eraser</source>
        <translatorcomment>en:02c32f46a6</translatorcomment>
        <translation>Gomme de masque</translation>
    </message>
    <message>
        <source>btnMaskEraser_HINT</source>
        <translatorcomment>en:179d9817a2</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Gomme de masque&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Efface la zone d&apos;exclusion peinte avec le &lt;b&gt;Pinceau de masque&lt;/b&gt;.</translation>
    </message>
</context>
<context>
    <name>HalvaneUIClass</name>
    <message>
        <source>Elements</source>
        <translatorcomment>en:a563972e80</translatorcomment>
        <translation>Éléments</translation>
    </message>
    <message>
        <source>Element properties</source>
        <translatorcomment>en:ab52f1e8d4</translatorcomment>
        <translation>Propriétés de l&apos;élément</translation>
    </message>
    <message>
        <source>Effects</source>
        <translatorcomment>en:8f25a85926</translatorcomment>
        <translation>Effets</translation>
    </message>
    <message>
        <source>Tool Options</source>
        <translatorcomment>en:cb6e15ce20</translatorcomment>
        <translation>Options de l&apos;outil</translation>
    </message>
    <message>
        <source>No</source>
        <comment>Ring Type</comment>
        <translatorcomment>en:7393d4630e</translatorcomment>
        <translation>Plein</translation>
    </message>
    <message>
        <source>Ring 1</source>
        <comment>Ring Type</comment>
        <translatorcomment>en:0bea053e6c</translatorcomment>
        <translation>Contour net</translation>
    </message>
    <message>
        <source>Ring 2</source>
        <comment>Ring Type</comment>
        <translatorcomment>en:d47312b60a</translatorcomment>
        <translation>Contour doux</translation>
    </message>
    <message>
        <source>Move To</source>
        <translatorcomment>en:62f9f579fa</translatorcomment>
        <translation>Déplacer vers</translation>
    </message>
    <message>
        <source>Normal</source>
        <translatorcomment>en:45e118d056</translatorcomment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Plus</source>
        <translatorcomment>en:2d05d0f179</translatorcomment>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translatorcomment>en:b20a305f06</translatorcomment>
        <translation>Produit</translation>
    </message>
    <message>
        <source>Screen</source>
        <translatorcomment>en:5cc847f94f</translatorcomment>
        <translation>Superposition</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translatorcomment>en:249450cb72</translatorcomment>
        <translation>Incrustation</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translatorcomment>en:3b06e60c9a</translatorcomment>
        <translation>Éclaircir</translation>
    </message>
    <message>
        <source>Pass Through</source>
        <translatorcomment>en:6207abf94d</translatorcomment>
        <translation>Transfert</translation>
    </message>
    <message>
        <source>Reset Transform</source>
        <translatorcomment>en:08faf7287f</translatorcomment>
        <translation>Réinitialiser la transformation</translation>
    </message>
    <message>
        <source>Reset Scale</source>
        <translatorcomment>en:af4b6b7862</translatorcomment>
        <translation>Réinitialiser l&apos;échelle</translation>
    </message>
    <message>
        <source>Reset Position</source>
        <translatorcomment>en:f63bc0d949</translatorcomment>
        <translation>Réinitialiser la position</translation>
    </message>
    <message>
        <source>Reset Aspect</source>
        <translatorcomment>en:14ea0563a9</translatorcomment>
        <translation>Réinitialiser les proportions</translation>
    </message>
    <message>
        <source>Reset Angle</source>
        <translatorcomment>en:eddecc76af</translatorcomment>
        <translation>Réinitialiser l&apos;angle</translation>
    </message>
    <message>
        <source>ring 2</source>
        <comment>Ring Type</comment>
        <translatorcomment>en:d47312b60a</translatorcomment>
        <translation>Contour doux</translation>
    </message>
    <message>
        <source>panelElementList_HINT</source>
        <translatorcomment>en:e7ccec9020</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Éléments&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Tout effet de lumière se compose d&apos;éléments qui ont leurs propres paramètres. Vous modifiez la structure de l&apos;effet dans le panneau &lt;b&gt;Éléments&lt;/b&gt;.&lt;br&gt;L&apos;élément sélectionné (modifiable) est surligné en gris dans la liste des éléments ajoutés. Ses paramètres se trouvent dans le panneau &lt;b&gt;Propriétés de l&apos;élément&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Add element</source>
        <translatorcomment>en:73189e7080</translatorcomment>
        <translation>Ajouter un élément</translation>
    </message>
    <message>
        <source>Copy element</source>
        <translatorcomment>en:7591f14b43</translatorcomment>
        <translation>Copier l&apos;élément</translation>
    </message>
    <message>
        <source>Move down</source>
        <translatorcomment>en:4158bedc2f</translatorcomment>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Move up</source>
        <translatorcomment>en:c6370aded9</translatorcomment>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Delete element</source>
        <translatorcomment>en:ce7ac91616</translatorcomment>
        <translation>Supprimer l&apos;élément</translation>
    </message>
    <message>
        <source>Delete all elements</source>
        <translatorcomment>en:6b4975c829</translatorcomment>
        <translation>Supprimer tous les éléments</translation>
    </message>
    <message>
        <source>Clear</source>
        <translatorcomment>en:719ea396ad</translatorcomment>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>panelElementOption_HINT</source>
        <translatorcomment>en:d686827026</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Propriétés de l&apos;élément&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Modifiez les propriétés de l&apos;élément sélectionné. Certains réglages sont communs à la plupart des éléments ; chaque élément possède en outre un groupe de paramètres spécifiques.</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translatorcomment>en:e03f7bc96e</translatorcomment>
        <translation>Position &amp;&amp; taille</translation>
    </message>
    <message>
        <source>boxElementGeometry_HINT</source>
        <translatorcomment>en:67ebeee87d</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Position &amp; taille&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ce groupe contient les paramètres qui règlent l&apos;emplacement et la taille de l&apos;élément lumineux.</translation>
    </message>
    <message>
        <source>Position</source>
        <translatorcomment>en:469d5b183f</translatorcomment>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Scale</source>
        <translatorcomment>en:a29f025627</translatorcomment>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translatorcomment>en:87b85dca19</translatorcomment>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Blend &amp;&amp; Color</source>
        <translatorcomment>en:1d0c8304ba</translatorcomment>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>boxElementColors_HINT</source>
        <translatorcomment>en:e7690cfb87</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Couleur&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ce groupe de paramètres permet de changer la couleur et la transparence de l&apos;élément sélectionné, ainsi que sa façon de se fondre avec les éléments situés en dessous.&lt;br&gt;&lt;i&gt;Remarque :&lt;/i&gt; pour les éléments &lt;strong&gt;Halo&lt;/strong&gt;, &lt;strong&gt;Taches lumineuses&lt;/strong&gt; et &lt;strong&gt;Taches lumineuses ovales&lt;/strong&gt;, seuls le &lt;strong&gt;Mode de fusion&lt;/strong&gt; et l&apos;&lt;strong&gt;Opacité&lt;/strong&gt; peuvent être changés. </translation>
    </message>
    <message>
        <source>Opacity</source>
        <translatorcomment>en:f0fa69f38b</translatorcomment>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Blend</source>
        <translatorcomment>en:40c25f3ed1</translatorcomment>
        <translation>Mode de fusion</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translatorcomment>en:e1a2b65df8</translatorcomment>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Color</source>
        <translatorcomment>en:1d0c8304ba</translatorcomment>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Heat</source>
        <translatorcomment>en:d5545dea16</translatorcomment>
        <translation>Lueur</translation>
    </message>
    <message>
        <source>Aureole</source>
        <translatorcomment>en:f3681d8bf1</translatorcomment>
        <translation>Halo</translation>
    </message>
    <message>
        <source>Element Parameters</source>
        <translatorcomment>en:9b2524eba2</translatorcomment>
        <translation>Paramètres spécifiques</translation>
    </message>
    <message>
        <source>boxElementParams_HINT</source>
        <translatorcomment>en:2868e6612c</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Paramètres spécifiques&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ce groupe contient les réglages spécifiques de l&apos;élément sélectionné.  </translation>
    </message>
    <message>
        <source>Defaults</source>
        <translatorcomment>en:428819bf9e</translatorcomment>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>panelMasterOption_HINT</source>
        <translatorcomment>en:43d02b347b</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Paramètres de l&apos;effet&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ce panneau permet de régler l&apos;effet entier, avec tous ses éléments.</translation>
    </message>
    <message>
        <source>panelPresetList_HINT</source>
        <translatorcomment>en:c38036e155</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Effets&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Le panneau propose des effets de lumière prêts à l&apos;emploi (préréglages), que vous pouvez appliquer tels quels ou modifier. Exercez-vous d&apos;abord sur les effets disponibles, puis créez les vôtres.&lt;br&gt;Chaque effet de lumière se compose d&apos;éléments simples. Combinez plusieurs éléments et réglez leur position et leurs paramètres.</translation>
    </message>
    <message>
        <source>Not to load effect position</source>
        <translatorcomment>en:a145226d57</translatorcomment>
        <translation>Verrouiller la position</translation>
    </message>
    <message>
        <source>NoLoadEffPosition_HINT</source>
        <translatorcomment>en:56dc7efe69</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Verrouiller la position&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Cochez cette case pour appliquer tous les effets à la même position et avec la même taille, définies avec l&apos;&lt;b&gt;Outil Lumières&lt;/b&gt;. </translation>
    </message>
    <message>
        <source>View mode</source>
        <translatorcomment>en:d932b41295</translatorcomment>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>To collapse all groups</source>
        <translatorcomment>en:378aeafd02</translatorcomment>
        <translation>Réduire les groupes</translation>
    </message>
    <message>
        <source>Load preset</source>
        <translatorcomment>en:72fb842a3c</translatorcomment>
        <translation>Appliquer l&apos;effet</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translatorcomment>en:b7e2cab353</translatorcomment>
        <translation>Enregistrer l&apos;effet</translation>
    </message>
    <message>
        <source>Import a presets</source>
        <translatorcomment>en:cff5701b5f</translatorcomment>
        <translation>Importer un effet</translation>
    </message>
    <message>
        <source>Rename</source>
        <translatorcomment>en:d3f4cb898f</translatorcomment>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>New group</source>
        <translatorcomment>en:15013982cb</translatorcomment>
        <translation>Nouveau groupe</translation>
    </message>
    <message>
        <source>Delete</source>
        <translatorcomment>en:f6fdbe48dc</translatorcomment>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>panelToolOption_HINT</source>
        <translatorcomment>en:d9aae630f1</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Options de l&apos;outil&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Le panneau affiche les options des outils. Elles sont aussi disponibles dans une fenêtre qui s&apos;ouvre d&apos;un clic droit dans l&apos;image.</translation>
    </message>
    <message>
        <source>Brush Parameters</source>
        <translatorcomment>en:e92e60b6fb</translatorcomment>
        <translation>Paramètres du pinceau</translation>
    </message>
    <message>
        <source>boxToolBrushParams_HINT</source>
        <translatorcomment>en:fe191292ed</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Paramètres du pinceau&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ce groupe affiche les options de l&apos;outil sélectionné. Ces paramètres généraux existent pour tous les outils.</translation>
    </message>
    <message>
        <source>Size</source>
        <translatorcomment>en:69c8cdffa6</translatorcomment>
        <translation>Taille du pinceau</translation>
    </message>
    <message>
        <source>Hardness</source>
        <translatorcomment>en:b0341dbd43</translatorcomment>
        <translation>Dureté</translation>
    </message>
    <message>
        <source>Strength</source>
        <translatorcomment>en:24d3e4fdd9</translatorcomment>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translatorcomment>en:2acbb30795</translatorcomment>
        <translation>Espacement</translation>
    </message>
    <message>
        <source>Layer Parameters</source>
        <translatorcomment>en:77759958fa</translatorcomment>
        <translation>Paramètres du calque</translation>
    </message>
    <message>
        <source>boxToolStarLayer_HINT</source>
        <translatorcomment>en:dd88af676e</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Paramètres du calque&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ces paramètres s&apos;appliquent au calque sur lequel peint l&apos;&lt;b&gt;Outil Poussière d&apos;étoiles&lt;/b&gt;. Vous pouvez changer l&apos;opacité et le mode de fusion du calque à tout moment ; les autres paramètres doivent être réglés avant d&apos;utiliser le pinceau.</translation>
    </message>
    <message>
        <source>Star Parameters</source>
        <translatorcomment>en:5f7b35a9da</translatorcomment>
        <translation>Paramètres des éléments</translation>
    </message>
    <message>
        <source>boxToolStarParams_HINT</source>
        <translatorcomment>en:c077ec3e35</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Paramètres des éléments&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ce groupe contient les options des éléments ajoutés avec l&apos;&lt;b&gt;Outil Poussière d&apos;étoiles&lt;/b&gt;. Réglez-les, puis peignez avec le pinceau sur l&apos;image.</translation>
    </message>
    <message>
        <source>Dust Type</source>
        <translatorcomment>en:ea5c1a20b7</translatorcomment>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Base Color</source>
        <translatorcomment>en:1d0c8304ba</translatorcomment>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Base Size</source>
        <translatorcomment>en:b7152342a2</translatorcomment>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Base</source>
        <comment>DustTab</comment>
        <translatorcomment>en:9239ee2cda</translatorcomment>
        <translation>Général</translation>
    </message>
    <message>
        <source>Glow Power</source>
        <translatorcomment>en:6e8fae6a7d</translatorcomment>
        <translation>Douceur</translation>
    </message>
    <message>
        <source>Color Dispersion</source>
        <translatorcomment>en:8271aa85e5</translatorcomment>
        <translation>Couleur aléatoire</translation>
    </message>
    <message>
        <source>Size dispersion</source>
        <translatorcomment>en:a0d81df38e</translatorcomment>
        <translation>Taille aléatoire</translation>
    </message>
    <message>
        <source>Rotate dispersion</source>
        <translatorcomment>en:cc4cea9030</translatorcomment>
        <translation>Rotation aléatoire</translation>
    </message>
    <message>
        <source>Kind</source>
        <comment>DustTab</comment>
        <translatorcomment>en:2613fc96b7</translatorcomment>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Ring Type</source>
        <translatorcomment>en:f94a0d7c75</translatorcomment>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>Creamy</source>
        <translatorcomment>en:900aa998d3</translatorcomment>
        <translation>Flou</translation>
    </message>
    <message>
        <source>Center Light</source>
        <translatorcomment>en:d5545dea16</translatorcomment>
        <translation>Lueur</translation>
    </message>
    <message>
        <source>Pattern Type</source>
        <translatorcomment>en:1fff6a3166</translatorcomment>
        <translation>Motif</translation>
    </message>
    <message>
        <source>Blade Curvature</source>
        <translatorcomment>en:a0ba192732</translatorcomment>
        <translation>Déformation</translation>
    </message>
    <message>
        <source>Protective Mask</source>
        <translatorcomment>en:ac7f4340dc</translatorcomment>
        <translation>Zone d&apos;exclusion</translation>
    </message>
    <message>
        <source>boxToolMaskParams_HINT</source>
        <translatorcomment>en:4dd9f20226</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Options de la zone d&apos;exclusion&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ces options déterminent l&apos;aspect des zones de protection.&lt;br&gt;Le bouton prévu à cet effet dans le panneau supérieur les affiche ou les masque. </translation>
    </message>
    <message>
        <source>Filled with color</source>
        <translatorcomment>en:d5d25a0bf8</translatorcomment>
        <translation>Rempli de couleur</translation>
    </message>
    <message>
        <source>&quot;Chess field&quot;</source>
        <translatorcomment>en:4eaa3509d5</translatorcomment>
        <translation>Damier</translation>
    </message>
</context>
<context>
    <name>HintToolTips</name>
    <message>
        <source>PluginStart</source>
        <translatorcomment>en:adab6635a4</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Halvane&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ajoutez des effets de lumière à votre image : choisissez un effet dans le panneau &lt;b&gt;Effets&lt;/b&gt;, puis faites glisser la ligne de lumière avec l&apos;&lt;b&gt;Outil Lumières&lt;/b&gt; pour le placer. Laissez le pointeur sur une commande pour lire ici son conseil.</translation>
    </message>
    <message>
        <source>Hints</source>
        <translatorcomment>en:eef8e89aeb</translatorcomment>
        <translation>Conseils</translation>
    </message>
</context>
<context>
    <name>HotkeysUI</name>
    <message>
        <source>Help</source>
        <translatorcomment>en:c47ae15370</translatorcomment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About</source>
        <translatorcomment>en:6b21fb791a</translatorcomment>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Apply Image</source>
        <translatorcomment>en:1840f2fdc4</translatorcomment>
        <translation>Appliquer à l&apos;image</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translatorcomment>en:e59ac86a75</translatorcomment>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translatorcomment>en:87af1da361</translatorcomment>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Undo</source>
        <translatorcomment>en:39fc721248</translatorcomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translatorcomment>en:471b94d402</translatorcomment>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translatorcomment>en:9b3cbed5c4</translatorcomment>
        <translation>Zoom</translation>
    </message>
</context>
<context>
    <name>LightElementParams</name>
    <message>
        <source>Checked</source>
        <translatorcomment>en:b2bc0c005f</translatorcomment>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Position</source>
        <translatorcomment>en:cf1c85adba</translatorcomment>
        <translation>Position</translation>
    </message>
    <message>
        <source>ScaleX</source>
        <translatorcomment>en:98bf6d763a</translatorcomment>
        <translation>Échelle X</translation>
    </message>
    <message>
        <source>ScaleY</source>
        <translatorcomment>en:e3859cb871</translatorcomment>
        <translation>Échelle Y</translation>
    </message>
    <message>
        <source>Angle</source>
        <translatorcomment>en:1fd70473fb</translatorcomment>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translatorcomment>en:f0fa69f38b</translatorcomment>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>BlendMode</source>
        <translatorcomment>en:be98294b2a</translatorcomment>
        <translation>Mode de fusion</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translatorcomment>en:e1a2b65df8</translatorcomment>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>HeatColor</source>
        <translatorcomment>en:24c4fab02c</translatorcomment>
        <translation>Couleur de la lueur</translation>
    </message>
    <message>
        <source>GlowColor</source>
        <translatorcomment>en:7e6221988f</translatorcomment>
        <translation>Couleur de l&apos;éclat</translation>
    </message>
    <message>
        <source>Aureole Power</source>
        <translatorcomment>en:24d3e4fdd9</translatorcomment>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Aureole Width</source>
        <translatorcomment>en:5957b3b0f5</translatorcomment>
        <translation>Largeur du halo</translation>
    </message>
    <message>
        <source>Seed</source>
        <translatorcomment>en:56beaa19da</translatorcomment>
        <translation>Graine aléatoire</translation>
    </message>
    <message>
        <source>Ring Wide</source>
        <translatorcomment>en:cae88e45f9</translatorcomment>
        <translation>Largeur de l&apos;anneau</translation>
    </message>
    <message>
        <source>Side Count</source>
        <translatorcomment>en:dea946f331</translatorcomment>
        <translation>Côtés</translation>
    </message>
    <message>
        <source>Half</source>
        <translatorcomment>en:45d3120822</translatorcomment>
        <translation>Moitié</translation>
    </message>
    <message>
        <source>Stripe Count</source>
        <translatorcomment>en:c6fd3870c8</translatorcomment>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Length Deviation</source>
        <translatorcomment>en:b7fa2f27d2</translatorcomment>
        <translation>Longueur aléatoire</translation>
    </message>
    <message>
        <source>Angle Randomize</source>
        <translatorcomment>en:8398d7bb1d</translatorcomment>
        <translation>Angle aléatoire</translation>
    </message>
    <message>
        <source>Max Distance</source>
        <translatorcomment>en:35a3b6adf8</translatorcomment>
        <translation>Taille de l&apos;élément</translation>
    </message>
    <message>
        <source>Particle Count</source>
        <translatorcomment>en:07cdbcdc6e</translatorcomment>
        <translation>Particules</translation>
    </message>
    <message>
        <source>Track Length</source>
        <translatorcomment>en:950139c7f3</translatorcomment>
        <translation>Longueur des particules</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translatorcomment>en:b7fa2f27d2</translatorcomment>
        <translation>Longueur aléatoire</translation>
    </message>
    <message>
        <source>Ray Count</source>
        <translatorcomment>en:5877805fd8</translatorcomment>
        <translation>Rayons</translation>
    </message>
    <message>
        <source>Ray Width</source>
        <translatorcomment>en:7de8e270da</translatorcomment>
        <translation>Largeur des rayons</translation>
    </message>
    <message>
        <source>Inner Count</source>
        <translatorcomment>en:37b5114981</translatorcomment>
        <translation>Rayons intérieurs</translation>
    </message>
    <message>
        <source>Spike Count</source>
        <translatorcomment>en:5877805fd8</translatorcomment>
        <translation>Rayons</translation>
    </message>
    <message>
        <source>Spike Length</source>
        <translatorcomment>en:399209b522</translatorcomment>
        <translation>Longueur des rayons</translation>
    </message>
    <message>
        <source>Thick</source>
        <translatorcomment>en:7de8e270da</translatorcomment>
        <translation>Largeur des rayons</translation>
    </message>
    <message>
        <source>Spike Width</source>
        <translatorcomment>en:7de8e270da</translatorcomment>
        <translation>Largeur des rayons</translation>
    </message>
    <message>
        <source>Center</source>
        <translatorcomment>en:a2391118c8</translatorcomment>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Halo Expand</source>
        <translatorcomment>en:e5aaeaac2e</translatorcomment>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Chrome Width</source>
        <translatorcomment>en:cae88e45f9</translatorcomment>
        <translation>Largeur de l&apos;anneau</translation>
    </message>
    <message>
        <source>Chrome Shift</source>
        <translatorcomment>en:3e09e551af</translatorcomment>
        <translation>Décalage du spectre</translation>
    </message>
    <message>
        <source>Spot Count</source>
        <translatorcomment>en:bd6cb76b0b</translatorcomment>
        <translation>Taches</translation>
    </message>
    <message>
        <source>Spot Size</source>
        <translatorcomment>en:19aee27f27</translatorcomment>
        <translation>Taille des taches</translation>
    </message>
    <message>
        <source>Round Part</source>
        <translatorcomment>en:ea5c1a20b7</translatorcomment>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Density</source>
        <translatorcomment>en:f9160c22f5</translatorcomment>
        <translation>Densité</translation>
    </message>
    <message>
        <source>Spot Edge</source>
        <translatorcomment>en:2ef9a61ecf</translatorcomment>
        <translation>Netteté des bords</translation>
    </message>
    <message>
        <source>Spot Chrome</source>
        <translatorcomment>en:9620cf2803</translatorcomment>
        <translation>Spectre</translation>
    </message>
    <message>
        <source>RelContrast</source>
        <translatorcomment>en:6aab2c5745</translatorcomment>
        <translation>Atténuation</translation>
    </message>
    <message>
        <source>Ellipse Count</source>
        <translatorcomment>en:bd6cb76b0b</translatorcomment>
        <translation>Taches</translation>
    </message>
    <message>
        <source>Ellipse Edge</source>
        <translatorcomment>en:6aab2c5745</translatorcomment>
        <translation>Atténuation</translation>
    </message>
    <message>
        <source>Ellipse Chrome</source>
        <translatorcomment>en:9620cf2803</translatorcomment>
        <translation>Spectre</translation>
    </message>
    <message>
        <source>Glare Count</source>
        <translatorcomment>en:dc293085eb</translatorcomment>
        <translation>Nombre de reflets</translation>
    </message>
    <message>
        <source>Glare Edge</source>
        <translatorcomment>en:c2a6f1b996</translatorcomment>
        <translation>Bord des reflets</translation>
    </message>
    <message>
        <source>Glare Chrome</source>
        <translatorcomment>en:4919dee556</translatorcomment>
        <translation>Spectre des reflets</translation>
    </message>
</context>
<context>
    <name>LightElements</name>
    <message>
        <source>Blob</source>
        <translatorcomment>en:0446c38835</translatorcomment>
        <translation>Sphère</translation>
    </message>
    <message>
        <source>Ring</source>
        <translatorcomment>en:96ddaccf58</translatorcomment>
        <translation>Anneau</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translatorcomment>en:85066b2ca9</translatorcomment>
        <translation>Polygone</translation>
    </message>
    <message>
        <source>Stripe</source>
        <translatorcomment>en:6b6b6b98cd</translatorcomment>
        <translation>Bande de lumière</translation>
    </message>
    <message>
        <source>PolyStripe</source>
        <translatorcomment>en:1a4794fc0c</translatorcomment>
        <translation>Faisceaux lumineux</translation>
    </message>
    <message>
        <source>Particles</source>
        <translatorcomment>en:07cdbcdc6e</translatorcomment>
        <translation>Particules</translation>
    </message>
    <message>
        <source>SpikeBall</source>
        <translatorcomment>en:887c08423e</translatorcomment>
        <translation>SpikeBall</translation>
    </message>
    <message>
        <source>PolySpikeBall</source>
        <translatorcomment>en:1f8b747d98</translatorcomment>
        <translation>Éclat d&apos;étoile</translation>
    </message>
    <message>
        <source>PhotonSpikeBall</source>
        <translatorcomment>en:144ab9c309</translatorcomment>
        <translation>Explosion de lumière</translation>
    </message>
    <message>
        <source>Rays</source>
        <translatorcomment>en:5877805fd8</translatorcomment>
        <translation>Rayons</translation>
    </message>
    <message>
        <source>LensHalo</source>
        <translatorcomment>en:f3681d8bf1</translatorcomment>
        <translation>Halo</translation>
    </message>
    <message>
        <source>LensSpot</source>
        <translatorcomment>en:a2064a4b90</translatorcomment>
        <translation>Taches lumineuses</translation>
    </message>
    <message>
        <source>LensBlick</source>
        <translatorcomment>en:a12ec1c2cb</translatorcomment>
        <translation>LensBlick</translation>
    </message>
    <message>
        <source>LensEllipse</source>
        <translatorcomment>en:52fdfa3b3d</translatorcomment>
        <translation>Taches lumineuses ovales</translation>
    </message>
    <message>
        <source>Small icon</source>
        <translatorcomment>en:318bf84429</translatorcomment>
        <translation>Petites icônes</translation>
    </message>
    <message>
        <source>Large icon</source>
        <translatorcomment>en:d540ca4d88</translatorcomment>
        <translation>Grandes icônes</translation>
    </message>
    <message>
        <source>No Element Selected</source>
        <translatorcomment>en:345384080b</translatorcomment>
        <translation>Aucun élément sélectionné</translation>
    </message>
    <message>
        <source>Preset is empty, there is nothing to save.</source>
        <translatorcomment>en:295c4ad3e7</translatorcomment>
        <translation>Le préréglage est vide, il n&apos;y a rien à enregistrer.</translation>
    </message>
</context>
<context>
    <name>NewPresetUIClass</name>
    <message>
        <source>Save Effect</source>
        <translatorcomment>en:b7e2cab353</translatorcomment>
        <translation>Enregistrer l&apos;effet</translation>
    </message>
    <message>
        <source>Group</source>
        <translatorcomment>en:171a0606f7</translatorcomment>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>File Path</source>
        <translatorcomment>en:c08ba79d8c</translatorcomment>
        <translation>Chemin du fichier</translation>
    </message>
    <message>
        <source>Save</source>
        <translatorcomment>en:efc007a393</translatorcomment>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>en:77dfd2135f</translatorcomment>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>NewsButton</name>
    <message>
        <source>Notifications</source>
        <translatorcomment>en:753a22b2eb</translatorcomment>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Notifications_HINT</source>
        <translatorcomment>en:8107407291</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Notifications&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ouvre le panneau des notifications avec les dernières nouvelles du programme.</translation>
    </message>
</context>
<context>
    <name>OptionsUIClass</name>
    <message>
        <source>Options</source>
        <translatorcomment>en:6bf5da9c08</translatorcomment>
        <translation>Options</translation>
    </message>
    <message>
        <source>Language</source>
        <translatorcomment>en:89b86ab0e6</translatorcomment>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Interface Scale</source>
        <translatorcomment>en:1b90d4804d</translatorcomment>
        <translation>Échelle de l&apos;interface</translation>
    </message>
    <message>
        <source>Interface Theme</source>
        <translatorcomment>en:29be765b8c</translatorcomment>
        <translation>Thème de l&apos;interface</translation>
    </message>
    <message>
        <source>Initial Scale:</source>
        <translatorcomment>en:f3fbb63de6</translatorcomment>
        <translation>Échelle initiale :</translation>
    </message>
    <message>
        <source>Fit to view</source>
        <translatorcomment>en:cf22e88de8</translatorcomment>
        <translation>Ajuster à la vue</translation>
    </message>
    <message>
        <source>100%</source>
        <translatorcomment>en:fae31ecec0</translatorcomment>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Lock the Control Panel</source>
        <translatorcomment>en:cd115d84d2</translatorcomment>
        <translation>Verrouiller le panneau de commande</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>en:9ce3bd4224</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>en:77dfd2135f</translatorcomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Default</source>
        <translatorcomment>en:808d7dca8a</translatorcomment>
        <translation>Par défaut</translation>
    </message>
</context>
<context>
    <name>Orbel::DataView::Navigator</name>
    <message>
        <source>Navigator</source>
        <translatorcomment>en:c8e6f949b8</translatorcomment>
        <translation>Navigation</translation>
    </message>
</context>
<context>
    <name>Orbel::GUI::NewsWidgetsContainer</name>
    <message>
        <source>No news</source>
        <translatorcomment>en:0eb404b570</translatorcomment>
        <translation>Aucune actualité</translation>
    </message>
</context>
<context>
    <name>PluginUI</name>
    <message>
        <source>Error loading image data from host application</source>
        <translatorcomment>en:8795937adc</translatorcomment>
        <translation>Erreur lors du chargement de l&apos;image depuis l&apos;application hôte</translation>
    </message>
    <message>
        <source>Error saving image data back to host application</source>
        <translatorcomment>en:3f1e5fb210</translatorcomment>
        <translation>Erreur lors du renvoi de l&apos;image à l&apos;application hôte</translation>
    </message>
    <message>
        <source>The image is too large for the memory of this computer: %1 x %2 pixels need about %3 MB, %4 MB are available.</source>
        <translatorcomment>en:7fae2bc158</translatorcomment>
        <translation>L&apos;image est trop grande pour la mémoire de cet ordinateur : %1 x %2 pixels demandent environ %3 Mo, %4 Mo sont disponibles.</translation>
    </message>
</context>
<context>
    <name>PluginUIClass</name>
    <message>
        <source>Can&apos;t rename the file</source>
        <translatorcomment>en:97dae06faf</translatorcomment>
        <translation>Impossible de renommer le fichier</translation>
    </message>
    <message>
        <source>Warning</source>
        <translatorcomment>en:74e0b9c80d</translatorcomment>
        <translation>Attention</translation>
    </message>
    <message>
        <source>To replace file&apos;s content by current state ?</source>
        <translatorcomment>en:8c662e1841</translatorcomment>
        <translation>Voulez-vous remplacer le fichier ?</translation>
    </message>
    <message>
        <source>Such workspace already is
Replace contents?</source>
        <translatorcomment>en:b2808ced23</translatorcomment>
        <translation>Cet espace de travail existe déjà.
Remplacer son contenu ?</translation>
    </message>
    <message>
        <source>Show/Hide Effects Panel</source>
        <translatorcomment>en:25d6789f6a</translatorcomment>
        <translation>Afficher/masquer le panneau Effets</translation>
    </message>
    <message>
        <source>Effect Parameters</source>
        <translatorcomment>en:0c84a0b738</translatorcomment>
        <translation>Paramètres de l&apos;effet</translation>
    </message>
    <message>
        <source>Halvane</source>
        <translatorcomment>en:1d3a6b1266</translatorcomment>
        <translation>Halvane</translation>
    </message>
    <message>
        <source>New image</source>
        <translatorcomment>en:837342d02a</translatorcomment>
        <translation>Nouvelle image</translation>
    </message>
    <message>
        <source>BTN_CREATE_HINT</source>
        <translatorcomment>en:40b7858423</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Nouvelle image&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Crée une nouvelle image pour essayer des effets de lumière lorsque l&apos;éditeur n&apos;a fourni aucune image.</translation>
    </message>
    <message>
        <source>Show/Hide background</source>
        <translatorcomment>en:94e145d6fa</translatorcomment>
        <translation>Afficher/masquer l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>btnShowBackground_HINT</source>
        <translatorcomment>en:f8896b4160</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Afficher/masquer l&apos;arrière-plan&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Affiche ou masque l&apos;image sous l&apos;effet, pour juger l&apos;effet de lumière seul.</translation>
    </message>
    <message>
        <source>Show/Hide protective mask</source>
        <translatorcomment>en:9bd8771e75</translatorcomment>
        <translation>Afficher/masquer le masque de protection</translation>
    </message>
    <message>
        <source>btnShowProtective_HINT</source>
        <translatorcomment>en:ba90f8e864</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Afficher/masquer la zone d&apos;exclusion&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Affiche ou masque les zones de protection peintes avec le &lt;b&gt;Pinceau de masque&lt;/b&gt; : l&apos;effet ne les atteint pas.</translation>
    </message>
    <message>
        <source>Show/Hide effect</source>
        <translatorcomment>en:12f4a2faef</translatorcomment>
        <translation>Afficher/masquer l&apos;effet</translation>
    </message>
    <message>
        <source>btnShowEffect_HINT</source>
        <translatorcomment>en:6fb1bb005c</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Afficher/masquer l&apos;effet&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Affiche ou masque l&apos;effet de lumière pour comparer l&apos;image avec et sans lui.</translation>
    </message>
    <message>
        <source>btnExpress_HINT</source>
        <translatorcomment>en:72c9707b12</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Express&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Une fenêtre compacte : choisissez un effet prêt à l&apos;emploi, placez-le avec l&apos;&lt;b&gt;Outil Lumières&lt;/b&gt; et appliquez-le.</translation>
    </message>
    <message>
        <source>Express</source>
        <translatorcomment>en:8b65204096</translatorcomment>
        <translation>Express</translation>
    </message>
    <message>
        <source>btnAdvanced_HINT</source>
        <translatorcomment>en:06d0d4ac3f</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Avancé&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Tous les panneaux du programme : modifiez l&apos;effet élément par élément, peignez des scintillements et des zones d&apos;exclusion.</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translatorcomment>en:4d06472695</translatorcomment>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Load/Save Workspace</source>
        <translatorcomment>en:a81f874528</translatorcomment>
        <translation>Charger/enregistrer l&apos;espace de travail</translation>
    </message>
    <message>
        <source>btnWorkspace_HINT</source>
        <translatorcomment>en:f58d55c30e</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Espace de travail&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Enregistre la disposition des panneaux comme espace de travail ou rétablit un espace enregistré.</translation>
    </message>
    <message>
        <source>Last saved</source>
        <translatorcomment>en:1b761be094</translatorcomment>
        <translation>Dernier enregistré</translation>
    </message>
    <message>
        <source>Default</source>
        <translatorcomment>en:808d7dca8a</translatorcomment>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>New Workspace</source>
        <translatorcomment>en:6fa4f19a13</translatorcomment>
        <translation>Nouvel espace de travail</translation>
    </message>
    <message>
        <source>Delete Workspace</source>
        <translatorcomment>en:2b1d983d10</translatorcomment>
        <translation>Supprimer l&apos;espace de travail</translation>
    </message>
</context>
<context>
    <name>PresetFile</name>
    <message>
        <source>The file is not an &apos;Halvane_Preset&apos;</source>
        <translatorcomment>en:0bd8386942</translatorcomment>
        <translation>Le fichier n&apos;est pas un effet Halvane (« Halvane_Preset »)</translation>
    </message>
    <message>
        <source>Parse error in file &apos;%1&apos;: %2</source>
        <translatorcomment>en:fa2a68b95b</translatorcomment>
        <translation>Erreur de lecture du fichier « %1 » : %2</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translatorcomment>en:f6ccd8ab7e</translatorcomment>
        <translation>Nom de fichier non valide</translation>
    </message>
    <message>
        <source>Not found &apos;%1&apos;</source>
        <translatorcomment>en:d051746ab9</translatorcomment>
        <translation>« %1 » introuvable</translation>
    </message>
    <message>
        <source>Cannot read file &apos;%1&apos;: %2</source>
        <translatorcomment>en:26abdf4345</translatorcomment>
        <translation>Impossible de lire le fichier « %1 » : %2</translation>
    </message>
    <message>
        <source>File too large</source>
        <translatorcomment>en:a0704a4eaa</translatorcomment>
        <translation>Fichier trop volumineux</translation>
    </message>
    <message>
        <source>Invalid format</source>
        <translatorcomment>en:274af55538</translatorcomment>
        <translation>Format non valide</translation>
    </message>
    <message>
        <source>Error: No element type</source>
        <translatorcomment>en:274cd0f1a5</translatorcomment>
        <translation>Erreur : type d&apos;élément absent</translation>
    </message>
    <message>
        <source>Error: Unknown element type</source>
        <translatorcomment>en:788e515d3e</translatorcomment>
        <translation>Erreur : type d&apos;élément inconnu</translation>
    </message>
    <message>
        <source>The file is not an &apos;Halvane_Preset&apos; version 2.0</source>
        <translatorcomment>en:a648ae1f00</translatorcomment>
        <translation>Le fichier n&apos;est pas un effet Halvane (« Halvane_Preset ») de version 2.0</translation>
    </message>
    <message>
        <source>Too many elements</source>
        <translatorcomment>en:ab6228ff1a</translatorcomment>
        <translation>Trop d&apos;éléments</translation>
    </message>
    <message>
        <source>Not thumbnail in file &apos;%1&apos;</source>
        <translatorcomment>en:9587f78f47</translatorcomment>
        <translation>Pas de vignette dans le fichier « %1 »</translation>
    </message>
    <message>
        <source>Invalid preset in file &apos;%1&apos;</source>
        <translatorcomment>en:8931101378</translatorcomment>
        <translation>Effet non valide dans le fichier « %1 »</translation>
    </message>
    <message>
        <source>Cannot write file &apos;%1&apos;: %2</source>
        <translatorcomment>en:0f8f6cf690</translatorcomment>
        <translation>Impossible d&apos;écrire le fichier « %1 » : %2</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translatorcomment>en:de2bd556bc</translatorcomment>
        <translation>le dossier n&apos;existe pas</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translatorcomment>en:099b6e5385</translatorcomment>
        <translation>le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translatorcomment>en:a02d2ad034</translatorcomment>
        <translation>accès refusé</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translatorcomment>en:b2e525a472</translatorcomment>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translatorcomment>en:905f1cac0b</translatorcomment>
        <translation>le disque est en lecture seule</translation>
    </message>
    <message>
        <source>the path names a folder</source>
        <translatorcomment>en:a7683a8283</translatorcomment>
        <translation>le chemin désigne un dossier</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translatorcomment>en:73f0faaf63</translatorcomment>
        <translation>le nom est trop long</translation>
    </message>
    <message>
        <source>the disk could not be read or written</source>
        <translatorcomment>en:413b35bd81</translatorcomment>
        <translation>le disque n&apos;a pas pu être lu ou écrit</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translatorcomment>en:b0b7083f11</translatorcomment>
        <translation>trop de fichiers sont ouverts</translation>
    </message>
    <message>
        <source>an unknown error</source>
        <translatorcomment>en:c3962aa443</translatorcomment>
        <translation>une erreur inconnue</translation>
    </message>
    <message>
        <source>system error %1</source>
        <translatorcomment>en:ae3bbbfef7</translatorcomment>
        <translation>erreur système %1</translation>
    </message>
    <message>
        <source>the file ends too early</source>
        <translatorcomment>en:e7b43418d5</translatorcomment>
        <translation>le fichier s&apos;arrête trop tôt</translation>
    </message>
    <message>
        <source>the XML is damaged at line %1, column %2</source>
        <translatorcomment>en:516c215f17</translatorcomment>
        <translation>le XML est endommagé à la ligne %1, colonne %2</translation>
    </message>
</context>
<context>
    <name>UndoRedo</name>
    <message>
        <source>Hand Tool</source>
        <translatorcomment>en:f3a4051b34</translatorcomment>
        <translation>Outil Main</translation>
    </message>
    <message>
        <source>Zoom Tool</source>
        <translatorcomment>en:566ef5c6d3</translatorcomment>
        <translation>Outil Zoom</translation>
    </message>
</context>
</TS>
