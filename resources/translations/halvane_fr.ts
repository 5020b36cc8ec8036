<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>DocumentTools</name>
    <message>
        <source>HandTool_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Outil Main&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Faites glisser l&apos;image pour la faire défiler lorsqu&apos;elle est plus grande que la fenêtre.</translation>
    </message>
    <message>
        <source>ZoomTool_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Outil Zoom&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Cliquez pour agrandir, Alt+clic pour réduire, ou tracez un cadre autour de la partie à agrandir.</translation>
    </message>
</context>
<context>
    <name>GetWsNameUIClass</name>
    <message>
        <source>Workspace Name</source>
        <translation>Nom de l&apos;espace de travail</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Halvane</name>
    <message>
        <source>Error: presets folder %1 not found</source>
        <translation>Dossier %1 introuvable !</translation>
    </message>
    <message>
        <source>The group and its contents will be removed, you are assured?</source>
        <translation>Voulez-vous supprimer le groupe avec tous ses effets ?</translation>
    </message>
    <message>
        <source>The preset will be removed, you are assured?</source>
        <translation>Voulez-vous supprimer l&apos;effet ?</translation>
    </message>
    <message>
        <source>Cannot remove a file, remove a preset from the list?</source>
        <translation>Impossible de supprimer le fichier. Retirer l&apos;effet de la liste ?</translation>
    </message>
    <message>
        <source>Import Halvane presets</source>
        <translation>Importer des effets</translation>
    </message>
    <message>
        <source>All presets already imported</source>
        <translation>Les effets sont déjà importés</translation>
    </message>
    <message>
        <source>It is &apos;blank&apos; preset</source>
        <translation>C&apos;est un effet vide !</translation>
    </message>
    <message>
        <source>XML document</source>
        <translation>Document XML</translation>
    </message>
    <message>
        <source>Save path choosing</source>
        <translation>Enregistrer l&apos;effet</translation>
    </message>
</context>
<context>
    <name>HalvanePresets</name>
    <message>
        <source>01_Group</source>
        <translation>Lumières arc-en-ciel</translation>
    </message>
    <message>
        <source>02_Group</source>
        <translation>Reflets et taches</translation>
    </message>
    <message>
        <source>03_Group</source>
        <translation>Étoile brillante</translation>
    </message>
    <message>
        <source>04_Group</source>
        <translation>Cascade de lumière</translation>
    </message>
    <message>
        <source>05_Group</source>
        <translation>Coucher de soleil</translation>
    </message>
    <message>
        <source>06_Group</source>
        <translation>Rayons étroits</translation>
    </message>
    <message>
        <source>07_Group</source>
        <translation>Rayons larges</translation>
    </message>
    <message>
        <source>08_Group</source>
        <translation>Disque surréel</translation>
    </message>
    <message>
        <source>09_Group</source>
        <translation>Filtres colorés</translation>
    </message>
    <message>
        <source>10_Group</source>
        <translation>Clair de lune</translation>
    </message>
    <message>
        <source>11_Group</source>
        <translation>Scintillements</translation>
    </message>
    <message>
        <source>12_Group</source>
        <translation>Lumières étranges</translation>
    </message>
</context>
<context>
    <name>HalvaneTools</name>
    <message>
        <source>Lights Tool</source>
        <translation>Outil Lumières</translation>
    </message>
    <message>
        <source>LightsTool_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Outil Lumières&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Faites glisser les extrémités de la ligne de lumière pour placer, mettre à l&apos;échelle et faire pivoter tout l&apos;effet ; faites glisser le point d&apos;un élément pour le déplacer le long de la ligne.</translation>
    </message>
    <message>
        <source>Star Dust Tool</source>
        <translation>Outil Poussière d&apos;étoiles</translation>
    </message>
    <message>
        <source>btnDustTool_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Outil Poussière d&apos;étoiles&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Peint des scintillements sur l&apos;image. Réglez d&apos;abord le pinceau et les scintillements dans le panneau &lt;b&gt;Options de l&apos;outil&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomme</translation>
    </message>
    <message>
        <source>btnEraser_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Gomme&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Efface les scintillements peints avec l&apos;&lt;b&gt;Outil Poussière d&apos;étoiles&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Mask Brush</source>
        <translation>Pinceau de masque</translation>
    </message>
    <message>
        <source>btnMaskBrush_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Pinceau de masque&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Peint une zone d&apos;exclusion : l&apos;effet n&apos;atteint pas les parties de l&apos;image qu&apos;elle recouvre.</translation>
    </message>
    <message>
        <source>Mask Eraser</source>
        <translation>Gomme de masque</translation>
    </message>
    <message>
        <source>btnMaskEraser_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Gomme de masque&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Efface la zone d&apos;exclusion peinte avec le &lt;b&gt;Pinceau de masque&lt;/b&gt;.</translation>
    </message>
</context>
<context>
    <name>HalvaneUIClass</name>
    <message>
        <source>Elements</source>
        <translation>Éléments</translation>
    </message>
    <message>
        <source>Element properties</source>
        <translation>Propriétés de l&apos;élément</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effets</translation>
    </message>
    <message>
        <source>Tool Options</source>
        <translation>Options de l&apos;outil</translation>
    </message>
    <message>
        <source>No</source>
        <comment>Ring Type</comment>
        <translation>Plein</translation>
    </message>
    <message>
        <source>Ring 1</source>
        <comment>Ring Type</comment>
        <translation>Contour net</translation>
    </message>
    <message>
        <source>Ring 2</source>
        <comment>Ring Type</comment>
        <translation>Contour doux</translation>
    </message>
    <message>
        <source>Move To</source>
        <translation>Déplacer vers</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Superposition</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Incrustation</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translation>Éclaircir</translation>
    </message>
    <message>
        <source>Pass Through</source>
        <translation>Transfert</translation>
    </message>
    <message>
        <source>Reset Transform</source>
        <translation>Tout réinitialiser</translation>
    </message>
    <message>
        <source>Reset Scale</source>
        <translation>Réinitialiser l&apos;échelle</translation>
    </message>
    <message>
        <source>Reset Position</source>
        <translation>Réinitialiser la position</translation>
    </message>
    <message>
        <source>Reset Aspect</source>
        <translation>Réinitialiser les proportions</translation>
    </message>
    <message>
        <source>Reset Angle</source>
        <translation>Réinitialiser l&apos;angle</translation>
    </message>
    <message>
        <source>ring 2</source>
        <comment>Ring Type</comment>
        <translation>Contour doux</translation>
    </message>
    <message>
        <source>panelElementList_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Éléments&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Tout effet de lumière se compose d&apos;éléments qui ont leurs propres paramètres. Vous modifiez la structure de l&apos;effet dans le panneau &lt;b&gt;Éléments&lt;/b&gt;.&lt;br&gt;L&apos;élément sélectionné (modifiable) est surligné en gris dans la liste des éléments ajoutés. Ses paramètres se trouvent dans le panneau &lt;b&gt;Propriétés de l&apos;élément&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Add element</source>
        <translation>Ajouter un élément</translation>
    </message>
    <message>
        <source>Copy element</source>
        <translation>Copier l&apos;élément</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Delete element</source>
        <translation>Supprimer l&apos;élément</translation>
    </message>
    <message>
        <source>Delete all elements</source>
        <translation>Supprimer tous les éléments</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>panelElementOption_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Propriétés de l&apos;élément&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Modifiez les propriétés de l&apos;élément sélectionné. Certains réglages sont communs à la plupart des éléments ; chaque élément possède en outre un groupe de paramètres spécifiques.</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Position &amp;&amp; taille</translation>
    </message>
    <message>
        <source>boxElementGeometry_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Position &amp; taille&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ce groupe contient les paramètres qui règlent l&apos;emplacement et la taille de l&apos;élément lumineux.</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Blend &amp;&amp; Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>boxElementColors_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Couleur&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ce groupe de paramètres permet de changer la couleur et la transparence de l&apos;élément sélectionné, ainsi que sa façon de se fondre avec les éléments situés en dessous.&lt;br&gt;&lt;i&gt;Remarque :&lt;/i&gt; pour les éléments &lt;strong&gt;Halo&lt;/strong&gt;, &lt;strong&gt;Taches lumineuses&lt;/strong&gt; et &lt;strong&gt;Taches lumineuses ovales&lt;/strong&gt;, seuls le &lt;strong&gt;Mode de fusion&lt;/strong&gt; et l&apos;&lt;strong&gt;Opacité&lt;/strong&gt; peuvent être changés.</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Blend</source>
        <translation>Mode de fusion</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Heat</source>
        <translation>Lueur</translation>
    </message>
    <message>
        <source>Aureole</source>
        <translation>Halo</translation>
    </message>
    <message>
        <source>Element Parameters</source>
        <translation>Paramètres spécifiques</translation>
    </message>
    <message>
        <source>boxElementParams_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Paramètres spécifiques&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ce groupe contient les réglages spécifiques de l&apos;élément sélectionné.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <source>panelMasterOption_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Paramètres de l&apos;effet&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ce panneau permet de régler l&apos;effet entier, avec tous ses éléments.</translation>
    </message>
    <message>
        <source>panelPresetList_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Effets&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Le panneau propose des effets de lumière prêts à l&apos;emploi (préréglages), que vous pouvez appliquer tels quels ou modifier. Exercez-vous d&apos;abord sur les effets disponibles, puis créez les vôtres.&lt;br&gt;Chaque effet de lumière se compose d&apos;éléments simples. Combinez plusieurs éléments et réglez leur position et leurs paramètres.</translation>
    </message>
    <message>
        <source>Not to load effect position</source>
        <translation>Verrouiller la position</translation>
    </message>
    <message>
        <source>NoLoadEffPosition_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Verrouiller la position&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Cochez cette case pour appliquer tous les effets à la même position et avec la même taille, définies avec l&apos;outil &lt;b&gt;Transformation&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>To collapse all groups</source>
        <translation>Réduire les groupes</translation>
    </message>
    <message>
        <source>Load preset</source>
        <translation>Appliquer l&apos;effet</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translation>Enregistrer l&apos;effet</translation>
    </message>
    <message>
        <source>Import a presets</source>
        <translation>Importer un effet</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Nouveau groupe</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>panelToolOption_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Options de l&apos;outil&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Le panneau affiche les options des outils. Elles sont aussi disponibles dans une fenêtre qui s&apos;ouvre d&apos;un clic droit dans l&apos;image.</translation>
    </message>
    <message>
        <source>Brush Parameters</source>
        <translation>Paramètres du pinceau</translation>
    </message>
    <message>
        <source>boxToolBrushParams_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Paramètres du pinceau&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ce groupe affiche les options de l&apos;outil sélectionné. Ces paramètres généraux existent pour tous les outils.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille du pinceau</translation>
    </message>
    <message>
        <source>Hardness</source>
        <translation>Dureté</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Espacement</translation>
    </message>
    <message>
        <source>Layer Parameters</source>
        <translation>Paramètres du calque</translation>
    </message>
    <message>
        <source>boxToolStarLayer_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Paramètres du calque&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ces paramètres s&apos;appliquent au calque sur lequel peint l&apos;&lt;b&gt;Outil Poussière d&apos;étoiles&lt;/b&gt;. Vous pouvez changer l&apos;opacité et le mode de fusion du calque à tout moment ; les autres paramètres doivent être réglés avant d&apos;utiliser le pinceau.</translation>
    </message>
    <message>
        <source>Star Parameters</source>
        <translation>Paramètres des éléments</translation>
    </message>
    <message>
        <source>boxToolStarParams_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Paramètres des éléments&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ce groupe contient les options des éléments ajoutés avec l&apos;&lt;b&gt;Outil Poussière d&apos;étoiles&lt;/b&gt;. Réglez-les, puis peignez avec le pinceau sur l&apos;image.</translation>
    </message>
    <message>
        <source>Dust Type</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Base Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Base Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Base</source>
        <comment>DustTab</comment>
        <translation>Général</translation>
    </message>
    <message>
        <source>Glow Power</source>
        <translation>Douceur</translation>
    </message>
    <message>
        <source>Color Dispersion</source>
        <translation>Couleur aléatoire</translation>
    </message>
    <message>
        <source>Size dispersion</source>
        <translation>Taille aléatoire</translation>
    </message>
    <message>
        <source>Rotate dispersion</source>
        <translation>Rotation aléatoire</translation>
    </message>
    <message>
        <source>Kind</source>
        <comment>DustTab</comment>
        <translation>Suppléments</translation>
    </message>
    <message>
        <source>Ring Type</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>Creamy</source>
        <translation>Flou</translation>
    </message>
    <message>
        <source>Center Light</source>
        <translation>Lueur</translation>
    </message>
    <message>
        <source>Pattern Type</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>Blade Curvature</source>
        <translation>Déformation</translation>
    </message>
    <message>
        <source>Protective Mask</source>
        <translation>Zone d&apos;exclusion</translation>
    </message>
    <message>
        <source>boxToolMaskParams_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Options de la zone d&apos;exclusion&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ces options déterminent l&apos;aspect des zones de protection.&lt;br&gt;Le bouton prévu à cet effet dans le panneau supérieur les affiche ou les masque.</translation>
    </message>
    <message>
        <source>Filled with color</source>
        <translation>Rempli de couleur</translation>
    </message>
    <message>
        <source>&quot;Chess field&quot;</source>
        <translation>Damier</translation>
    </message>
</context>
<context>
    <name>HintToolTips</name>
    <message>
        <source>PluginStart</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Halvane&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ajoutez des effets de lumière à votre image : choisissez un effet dans le panneau &lt;b&gt;Effets&lt;/b&gt;, puis faites glisser la ligne de lumière avec l&apos;&lt;b&gt;Outil Lumières&lt;/b&gt; pour le placer. Laissez le pointeur sur une commande pour lire ici son conseil.</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Conseils</translation>
    </message>
</context>
<context>
    <name>HotkeysUI</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Apply Image</source>
        <translation>Appliquer à l&apos;image</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
</context>
<context>
    <name>LightElementParams</name>
    <message>
        <source>Checked</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>ScaleX</source>
        <translation>Échelle X</translation>
    </message>
    <message>
        <source>ScaleY</source>
        <translation>Échelle Y</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>BlendMode</source>
        <translation>Mode de fusion</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>HeatColor</source>
        <translation>Couleur de la lueur</translation>
    </message>
    <message>
        <source>GlowColor</source>
        <translation>Couleur de l&apos;éclat</translation>
    </message>
    <message>
        <source>Aureole Power</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Aureole Width</source>
        <translation>Largeur du halo</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Graine aléatoire</translation>
    </message>
    <message>
        <source>Ring Wide</source>
        <translation>Largeur de l&apos;anneau</translation>
    </message>
    <message>
        <source>Side Count</source>
        <translation>Côtés</translation>
    </message>
    <message>
        <source>Half</source>
        <translation>Moitié</translation>
    </message>
    <message>
        <source>Stripe Count</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Length Deviation</source>
        <translation>Longueur aléatoire</translation>
    </message>
    <message>
        <source>Angle Randomize</source>
        <translation>Angle aléatoire</translation>
    </message>
    <message>
        <source>Max Distance</source>
        <translation>Taille de l&apos;élément</translation>
    </message>
    <message>
        <source>Particle Count</source>
        <translation>Particules</translation>
    </message>
    <message>
        <source>Track Length</source>
        <translation>Longueur des particules</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Longueur aléatoire</translation>
    </message>
    <message>
        <source>Ray Count</source>
        <translation>Rayons</translation>
    </message>
    <message>
        <source>Ray Width</source>
        <translation>Largeur des rayons</translation>
    </message>
    <message>
        <source>Inner Count</source>
        <translation>Rayons intérieurs</translation>
    </message>
    <message>
        <source>Spike Count</source>
        <translation>Rayons</translation>
    </message>
    <message>
        <source>Spike Length</source>
        <translation>Longueur des rayons</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>Largeur des rayons</translation>
    </message>
    <message>
        <source>Spike Width</source>
        <translation>Largeur des rayons</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Halo Expand</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Chrome Width</source>
        <translation>Largeur de l&apos;anneau</translation>
    </message>
    <message>
        <source>Chrome Shift</source>
        <translation>Décalage du spectre</translation>
    </message>
    <message>
        <source>Spot Count</source>
        <translation>Taches</translation>
    </message>
    <message>
        <source>Spot Size</source>
        <translation>Taille des taches</translation>
    </message>
    <message>
        <source>Round Part</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densité</translation>
    </message>
    <message>
        <source>Spot Edge</source>
        <translation>Netteté des bords</translation>
    </message>
    <message>
        <source>Spot Chrome</source>
        <translation>Spectre</translation>
    </message>
    <message>
        <source>RelContrast</source>
        <translation>Atténuation</translation>
    </message>
    <message>
        <source>Ellipse Count</source>
        <translation>Taches</translation>
    </message>
    <message>
        <source>Ellipse Edge</source>
        <translation>Atténuation</translation>
    </message>
    <message>
        <source>Ellipse Chrome</source>
        <translation>Spectre</translation>
    </message>
</context>
<context>
    <name>LightElements</name>
    <message>
        <source>Blob</source>
        <translation>Sphère</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>Anneau</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polygone</translation>
    </message>
    <message>
        <source>Stripe</source>
        <translation>Bande de lumière</translation>
    </message>
    <message>
        <source>PolyStripe</source>
        <translation>Faisceaux lumineux</translation>
    </message>
    <message>
        <source>Particles</source>
        <translation>Particules</translation>
    </message>
    <message>
        <source>SpikeBall</source>
        <translation>SpikeBall</translation>
    </message>
    <message>
        <source>PolySpikeBall</source>
        <translation>Éclat d&apos;étoile</translation>
    </message>
    <message>
        <source>PhotonSpikeBall</source>
        <translation>Explosion de lumière</translation>
    </message>
    <message>
        <source>Rays</source>
        <translation>Rayons</translation>
    </message>
    <message>
        <source>LensHalo</source>
        <translation>Halo</translation>
    </message>
    <message>
        <source>LensSpot</source>
        <translation>Taches lumineuses</translation>
    </message>
    <message>
        <source>LensBlick</source>
        <translation>LensBlick</translation>
    </message>
    <message>
        <source>LensEllipse</source>
        <translation>Taches lumineuses ovales</translation>
    </message>
    <message>
        <source>Small icon</source>
        <translation>Petites icônes</translation>
    </message>
    <message>
        <source>Large icon</source>
        <translation>Grandes icônes</translation>
    </message>
    <message>
        <source>No Element Selected</source>
        <translation>Aucun élément sélectionné</translation>
    </message>
    <message>
        <source>Preset is empty, there is nothing to save.</source>
        <translation>Le préréglage est vide, il n&apos;y a rien à enregistrer.</translation>
    </message>
</context>
<context>
    <name>NewPresetUIClass</name>
    <message>
        <source>Save Effect</source>
        <translation>Enregistrer l&apos;effet</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>Chemin du fichier</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>NewsButton</name>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Notifications_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Notifications&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ouvre le panneau des notifications avec les dernières nouvelles du programme.</translation>
    </message>
</context>
<context>
    <name>OptionsUIClass</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Interface Scale</source>
        <translation>Échelle de l&apos;interface</translation>
    </message>
    <message>
        <source>Interface Theme</source>
        <translation>Thème de l&apos;interface</translation>
    </message>
    <message>
        <source>Initial Scale:</source>
        <translation>Échelle initiale :</translation>
    </message>
    <message>
        <source>Fit to view</source>
        <translation>Ajuster à la vue</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Lock the Control Panel</source>
        <translation>Verrouiller le panneau de commande</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
</context>
<context>
    <name>Orbel::DataView::Navigator</name>
    <message>
        <source>Navigator</source>
        <translation>Navigation</translation>
    </message>
</context>
<context>
    <name>Orbel::GUI::NewsWidgetsContainer</name>
    <message>
        <source>No news</source>
        <translation>Aucune actualité</translation>
    </message>
</context>
<context>
    <name>PluginUI</name>
    <message>
        <source>Error loading image data from host application</source>
        <translation>Erreur lors du chargement de l&apos;image depuis l&apos;application hôte</translation>
    </message>
    <message>
        <source>Error saving image data back to host application</source>
        <translation>Erreur lors du renvoi de l&apos;image à l&apos;application hôte</translation>
    </message>
    <message>
        <source>The image is too large for the memory of this computer: %1 x %2 pixels need about %3 MB, %4 MB are available.</source>
        <translation>L&apos;image est trop grande pour la mémoire de cet ordinateur : %1 x %2 pixels demandent environ %3 Mo, %4 Mo sont disponibles.</translation>
    </message>
</context>
<context>
    <name>PluginUIClass</name>
    <message>
        <source>Can&apos;t rename the file</source>
        <translation>Impossible de renommer le fichier</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>To replace file&apos;s content by current state ?</source>
        <translation>Voulez-vous remplacer le fichier ?</translation>
    </message>
    <message>
        <source>Such workspace already is
Replace contents?</source>
        <translation>Cet espace de travail existe déjà.
Remplacer son contenu ?</translation>
    </message>
    <message>
        <source>Show/Hide Effects Panel</source>
        <translation>Afficher/masquer le panneau Effets</translation>
    </message>
    <message>
        <source>Effect Parameters</source>
        <translation>Paramètres de l&apos;effet</translation>
    </message>
    <message>
        <source>Halvane</source>
        <translation>Halvane</translation>
    </message>
    <message>
        <source>New image</source>
        <translation>Nouvelle image</translation>
    </message>
    <message>
        <source>BTN_CREATE_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Nouvelle image&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Crée une nouvelle image pour essayer des effets de lumière lorsque l&apos;éditeur n&apos;a fourni aucune image.</translation>
    </message>
    <message>
        <source>Show/Hide background</source>
        <translation>Afficher/masquer l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>btnShowBackground_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Afficher/masquer l&apos;arrière-plan&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Affiche ou masque l&apos;image sous l&apos;effet, pour juger l&apos;effet de lumière seul.</translation>
    </message>
    <message>
        <source>Show/Hide protective mask</source>
        <translation>Afficher/masquer le masque de protection</translation>
    </message>
    <message>
        <source>btnShowProtective_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Afficher/masquer la zone d&apos;exclusion&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Affiche ou masque les zones de protection peintes avec le &lt;b&gt;Pinceau de masque&lt;/b&gt; : l&apos;effet ne les atteint pas.</translation>
    </message>
    <message>
        <source>Show/Hide effect</source>
        <translation>Afficher/masquer l&apos;effet</translation>
    </message>
    <message>
        <source>btnShowEffect_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Afficher/masquer l&apos;effet&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Affiche ou masque l&apos;effet de lumière pour comparer l&apos;image avec et sans lui.</translation>
    </message>
    <message>
        <source>btnExpress_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Express&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Une fenêtre compacte : choisissez un effet prêt à l&apos;emploi, placez-le avec l&apos;&lt;b&gt;Outil Lumières&lt;/b&gt; et appliquez-le.</translation>
    </message>
    <message>
        <source>Express</source>
        <translation>Express</translation>
    </message>
    <message>
        <source>btnAdvanced_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Avancé&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Tous les panneaux du programme : modifiez l&apos;effet élément par élément, peignez des scintillements et des zones d&apos;exclusion.</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Load/Save Workspace</source>
        <translation>Charger/enregistrer l&apos;espace de travail</translation>
    </message>
    <message>
        <source>btnWorkspace_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Espace de travail&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Enregistre la disposition des panneaux comme espace de travail ou rétablit un espace enregistré.</translation>
    </message>
    <message>
        <source>Last saved</source>
        <translation>Dernier enregistré</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>New Workspace</source>
        <translation>Nouvel espace de travail</translation>
    </message>
    <message>
        <source>Delete Workspace</source>
        <translation>Supprimer l&apos;espace de travail</translation>
    </message>
</context>
<context>
    <name>UndoRedo</name>
    <message>
        <source>Hand Tool</source>
        <translation>Outil Main</translation>
    </message>
    <message>
        <source>Zoom Tool</source>
        <translation>Outil Zoom</translation>
    </message>
</context>
</TS>
