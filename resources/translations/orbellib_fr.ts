<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>ColorComponentClass</name>
    <message>
        <source>ColorComponent_Sliders_HINT</source>
        <translatorcomment>en:0977f5f708</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Couleur&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Réglez la couleur avec les curseurs ou saisissez les valeurs de ses composantes.</translation>
    </message>
</context>
<context>
    <name>ColorDialog</name>
    <message>
        <source>Select Color</source>
        <translatorcomment>en:8fdb9dcced</translatorcomment>
        <translation>Choisir une couleur</translation>
    </message>
</context>
<context>
    <name>CombinerUIClass</name>
    <message>
        <source>General</source>
        <translatorcomment>en:9239ee2cda</translatorcomment>
        <translation>Général</translation>
    </message>
    <message>
        <source>Blend Mode</source>
        <translatorcomment>en:40c25f3ed1</translatorcomment>
        <translation>Mode de fusion</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translatorcomment>en:f0fa69f38b</translatorcomment>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Channels</source>
        <translatorcomment>en:18e03e2a37</translatorcomment>
        <translation>Couches</translation>
    </message>
    <message>
        <source>Blend If</source>
        <translatorcomment>en:5060e75d96</translatorcomment>
        <translation>Fusion si</translation>
    </message>
    <message>
        <source>This Layer</source>
        <translatorcomment>en:019272ed77</translatorcomment>
        <translation>Ce calque</translation>
    </message>
    <message>
        <source>Underlying Layer</source>
        <translatorcomment>en:d0e5e28fed</translatorcomment>
        <translation>Calque sous-jacent</translation>
    </message>
</context>
<context>
    <name>Combiners</name>
    <message>
        <source>Pass Through</source>
        <translatorcomment>en:6207abf94d</translatorcomment>
        <translation>Transfert</translation>
    </message>
    <message>
        <source>PassThrough_HINT</source>
        <translatorcomment>en:66b96667cf</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Transfert&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ce mode peut être choisi pour un groupe de calques. Si &lt;b&gt;Transfert&lt;/b&gt; est choisi dans la liste des modes de fusion, les calques du groupe agissent les uns sur les autres et sur les calques inférieurs de la manière habituelle, comme s&apos;ils n&apos;étaient pas groupés.</translation>
    </message>
    <message>
        <source>Normal</source>
        <translatorcomment>en:45e118d056</translatorcomment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Normal_HINT</source>
        <translatorcomment>en:fca22929eb</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Normal&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Le calque actif n&apos;agit pas sur le calque inférieur : tous les pixels du calque supérieur s&apos;affichent normalement. Dans ce mode, seule l&apos;opacité permet un mélange.  </translation>
    </message>
    <message>
        <source>Dissolve</source>
        <translatorcomment>en:d37abf6a6f</translatorcomment>
        <translation>Fondu</translation>
    </message>
    <message>
        <source>Dissolve_HINT</source>
        <translatorcomment>en:82a16ac45b</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Fondu&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ce mode agit lorsque l&apos;opacité est inférieure à 100 %. Lorsque l&apos;opacité baisse, des pixels du calque supérieur sont masqués au hasard et les pixels du calque inférieur apparaissent à leur place. </translation>
    </message>
    <message>
        <source>Darken</source>
        <translatorcomment>en:d7b6ff0543</translatorcomment>
        <translation>Obscurcir</translation>
    </message>
    <message>
        <source>Darken_HINT</source>
        <translatorcomment>en:0fb67cfdcf</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Obscurcir&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Dans ce mode, le calque supérieur paraît plus sombre que le calque inférieur. Les pixels sombres du calque supérieur restent inchangés, tandis que le blanc devient transparent.  </translation>
    </message>
    <message>
        <source>Multiply</source>
        <translatorcomment>en:b20a305f06</translatorcomment>
        <translation>Produit</translation>
    </message>
    <message>
        <source>Multiply_HINT</source>
        <translatorcomment>en:df6f13ccf7</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Produit&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Le calque supérieur assombrit le calque inférieur. Les couleurs se combinent de façon à devenir plus denses et l&apos;image s&apos;assombrit. Le blanc devient transparent.</translation>
    </message>
    <message>
        <source>Color Burn</source>
        <translatorcomment>en:ac88da1480</translatorcomment>
        <translation>Densité couleur +</translation>
    </message>
    <message>
        <source>ColorBurn_HINT</source>
        <translatorcomment>en:46ec32589b</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Densité couleur +&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Dans ce mode, le contraste augmente en mêlant les pixels sombres du calque inférieur à la couleur du calque supérieur. Les pixels blancs du calque deviennent transparents. Les ombres sont plus intenses qu&apos;en mode Produit.</translation>
    </message>
    <message>
        <source>Linear Burn</source>
        <translatorcomment>en:603a5d8a0e</translatorcomment>
        <translation>Densité linéaire +</translation>
    </message>
    <message>
        <source>LinearBurn_HINT</source>
        <translatorcomment>en:569cfe17b0</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Densité linéaire +&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Agit comme &lt;b&gt;Densité couleur +&lt;/b&gt;, avec un effet plus doux.</translation>
    </message>
    <message>
        <source>Darker Color</source>
        <translatorcomment>en:30ba187bdb</translatorcomment>
        <translation>Couleur plus foncée</translation>
    </message>
    <message>
        <source>DarkerColor_HINT</source>
        <translatorcomment>en:d4f6cb479e</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Couleur plus foncée&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Compare les pixels des calques supérieur et inférieur et affiche les plus foncés.</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translatorcomment>en:3b06e60c9a</translatorcomment>
        <translation>Éclaircir</translation>
    </message>
    <message>
        <source>Lighten_HINT</source>
        <translatorcomment>en:32482a388b</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Éclaircir&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Dans ce mode, les zones claires du calque supérieur remplacent les zones plus sombres du calque inférieur. Les pixels clairs du calque supérieur restent inchangés, tandis que les pixels noirs deviennent transparents.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translatorcomment>en:5cc847f94f</translatorcomment>
        <translation>Superposition</translation>
    </message>
    <message>
        <source>Screen_HINT</source>
        <translatorcomment>en:e98aaf2a1a</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Superposition&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Le calque supérieur éclaircit le calque inférieur selon sa luminosité. Le noir du calque supérieur devient transparent.</translation>
    </message>
    <message>
        <source>Color Dodge</source>
        <translatorcomment>en:242f71b35d</translatorcomment>
        <translation>Densité couleur -</translation>
    </message>
    <message>
        <source>ColorDodge_HINT</source>
        <translatorcomment>en:d59134c481</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Densité couleur -&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Dans ce mode, l&apos;image du calque inférieur est éclaircie en réduisant le contraste selon la couleur du calque supérieur. Le noir du calque supérieur devient transparent. L&apos;effet sur les zones claires est encore plus fort qu&apos;en mode Superposition.</translation>
    </message>
    <message>
        <source>Linear Dodge</source>
        <translatorcomment>en:6216a854cf</translatorcomment>
        <translation>Densité linéaire -</translation>
    </message>
    <message>
        <source>LinearDodge_HINT</source>
        <translatorcomment>en:3db8870835</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Densité linéaire -&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Agit comme Densité couleur -, avec un effet moindre. </translation>
    </message>
    <message>
        <source>Lighter Color</source>
        <translatorcomment>en:bba57b6fef</translatorcomment>
        <translation>Couleur plus claire</translation>
    </message>
    <message>
        <source>LighterColor_HINT</source>
        <translatorcomment>en:0af7f0d467</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Couleur plus claire&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Compare les pixels des calques supérieur et inférieur et affiche les plus clairs.</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translatorcomment>en:249450cb72</translatorcomment>
        <translation>Incrustation</translation>
    </message>
    <message>
        <source>Overlay_HINT</source>
        <translatorcomment>en:d38acae472</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Incrustation&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ce mode associe les effets des modes Produit et Superposition en mêlant le calque supérieur au calque inférieur. Le résultat dépend de la luminosité des pixels des calques : si les pixels du calque inférieur sont plus sombres que ceux du calque supérieur, l&apos;image s&apos;assombrit (Produit) ; s&apos;ils sont plus clairs, l&apos;image s&apos;éclaircit (Superposition).  </translation>
    </message>
    <message>
        <source>Soft Light</source>
        <translatorcomment>en:f54e632afa</translatorcomment>
        <translation>Lumière tamisée</translation>
    </message>
    <message>
        <source>SoftLight_HINT</source>
        <translatorcomment>en:59f107de7e</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Lumière tamisée&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;L&apos;image est modifiée selon la luminosité du calque supérieur. Si les pixels du calque supérieur sont plus clairs qu&apos;un gris neutre (50 %), l&apos;image s&apos;éclaircit ; s&apos;ils sont plus sombres, le calque inférieur s&apos;assombrit. Si le calque supérieur est exactement gris neutre (50 %), rien ne change.</translation>
    </message>
    <message>
        <source>Hard Light</source>
        <translatorcomment>en:79611242c2</translatorcomment>
        <translation>Lumière crue</translation>
    </message>
    <message>
        <source>HardLight_HINT</source>
        <translatorcomment>en:c741c415ac</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Lumière crue&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Comme dans le mode précédent, l&apos;image s&apos;assombrit (Produit) si les pixels du calque supérieur sont plus sombres qu&apos;un gris neutre, et s&apos;éclaircit (Superposition) s&apos;ils sont plus clairs. Le contraste des couleurs est plus fort qu&apos;en mode Lumière tamisée. Si le calque supérieur est exactement gris neutre (50 %), rien ne change.</translation>
    </message>
    <message>
        <source>Linear Light</source>
        <translatorcomment>en:b50bc7b1cd</translatorcomment>
        <translation>Lumière linéaire</translation>
    </message>
    <message>
        <source>LinearLight_HINT</source>
        <translatorcomment>en:0924c1285f</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Lumière linéaire&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Si la couleur d&apos;un pixel du calque supérieur est plus claire qu&apos;un gris à 50 %, l&apos;image s&apos;éclaircit par une hausse de la luminosité. Si elle est plus sombre qu&apos;un gris à 50 %, l&apos;image s&apos;assombrit par une baisse de la luminosité. Si le calque supérieur est gris à 50 %, rien ne change.</translation>
    </message>
    <message>
        <source>Vivid Light</source>
        <translatorcomment>en:4ad127c929</translatorcomment>
        <translation>Lumière vive</translation>
    </message>
    <message>
        <source>VividLight_HINT</source>
        <translatorcomment>en:e13ec870cd</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Lumière vive&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Si la couleur d&apos;un pixel du calque supérieur est plus sombre qu&apos;un gris à 50 %, l&apos;image s&apos;assombrit par une hausse du contraste. Si elle est plus claire qu&apos;un gris à 50 %, l&apos;image s&apos;éclaircit par une baisse du contraste. Si le calque supérieur est gris à 50 %, rien ne change.</translation>
    </message>
    <message>
        <source>Pin Light</source>
        <translatorcomment>en:f10cafeb5f</translatorcomment>
        <translation>Lumière ponctuelle</translation>
    </message>
    <message>
        <source>PinLight_HINT</source>
        <translatorcomment>en:cc4e2ac3b2</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Lumière ponctuelle&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Si la couleur d&apos;un pixel du calque supérieur est plus claire qu&apos;un gris à 50 %, les pixels plus foncés du calque inférieur sont remplacés et les plus clairs restent inchangés. Si elle est plus sombre qu&apos;un gris à 50 %, les pixels plus clairs du calque inférieur sont remplacés et les plus foncés restent inchangés. Ce mode sert à créer des effets spéciaux.</translation>
    </message>
    <message>
        <source>Hard Mix</source>
        <translatorcomment>en:8d985003a6</translatorcomment>
        <translation>Mélange maximal</translation>
    </message>
    <message>
        <source>HardMix_HINT</source>
        <translatorcomment>en:7591114faf</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Mélange maximal&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;La couleur du pixel obtenu est la somme des valeurs de couleur des pixels. Si la somme d&apos;une couche atteint 255 ou plus, elle reçoit la valeur 255, sinon 0. Ainsi, pour tous les pixels fusionnés, les couches rouge, verte et bleue valent 0 ou 255. Les couleurs des pixels sont donc remplacées par du rouge, du vert, du bleu, du cyan, du magenta, du jaune, du blanc ou du noir purs, ce qui produit un effet de postérisation.</translation>
    </message>
    <message>
        <source>Difference</source>
        <translatorcomment>en:b16f1f6654</translatorcomment>
        <translation>Différence</translation>
    </message>
    <message>
        <source>Difference_HINT</source>
        <translatorcomment>en:636c63979f</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Différence&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ce mode affiche la différence de tons entre les contenus de deux calques. Les couleurs sont inversées selon la luminosité des pixels des calques supérieur et inférieur. Si le calque supérieur est blanc, les couleurs du calque inférieur sont inversées ; s&apos;il est noir, rien ne change.</translation>
    </message>
    <message>
        <source>Exclusion</source>
        <translatorcomment>en:5f3e6fdaf6</translatorcomment>
        <translation>Exclusion</translation>
    </message>
    <message>
        <source>Exclusion_HINT</source>
        <translatorcomment>en:ae11842b5f</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Exclusion&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Comme dans le mode précédent, l&apos;inversion des couleurs dépend de la luminosité des pixels des calques supérieur et inférieur. Les pixels de couleurs intermédiaires apparaissent en gris, ce qui réduit le contraste. La fusion avec du blanc inverse les couleurs du calque inférieur ; la fusion avec du noir n&apos;a aucun effet.</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translatorcomment>en:ae5f61e523</translatorcomment>
        <translation>Soustraction</translation>
    </message>
    <message>
        <source>Subtract_HINT</source>
        <translatorcomment>en:a1f5b41b3d</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Soustraction&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Dans ce mode, la couleur finale du pixel est la différence entre les valeurs de couleur des pixels des calques. Si le résultat de la soustraction est négatif, le pixel devient noir. </translation>
    </message>
    <message>
        <source>Divide</source>
        <translatorcomment>en:104ed7c21c</translatorcomment>
        <translation>Division</translation>
    </message>
    <message>
        <source>Divide_HINT</source>
        <translatorcomment>en:1be3bdf3e4</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Division&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;La couleur obtenue est le quotient des valeurs de couleur des pixels inférieurs par celles des pixels supérieurs. Si l&apos;on applique à l&apos;image sa propre copie, elle devient entièrement blanche.  </translation>
    </message>
    <message>
        <source>Hue</source>
        <translatorcomment>en:7e58a6e8d8</translatorcomment>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>Hue_HINT</source>
        <translatorcomment>en:e55e4fd2b9</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Teinte&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Dans ce mode, les pixels obtenus prennent la luminosité et la saturation du calque inférieur et la teinte du calque supérieur.</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translatorcomment>en:20a32bc870</translatorcomment>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Saturation_HINT</source>
        <translatorcomment>en:511a8f4a9f</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Saturation&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Dans ce mode, les pixels obtenus prennent la luminosité et la teinte du calque inférieur et la saturation du calque supérieur.</translation>
    </message>
    <message>
        <source>Color</source>
        <translatorcomment>en:1d0c8304ba</translatorcomment>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Color_HINT</source>
        <translatorcomment>en:3441230506</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Couleur&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Dans ce mode, les pixels obtenus gardent la luminosité du calque inférieur et prennent la teinte et la saturation des pixels du calque supérieur. Ce mode sert à virer une image.</translation>
    </message>
    <message>
        <source>Luminosity</source>
        <translatorcomment>en:30f4fabb90</translatorcomment>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Luminosity_HINT</source>
        <translatorcomment>en:6d0f22e7cd</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Luminosité&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Dans ce mode, les pixels obtenus prennent la teinte et la saturation du calque inférieur et la luminosité du calque supérieur.</translation>
    </message>
</context>
<context>
    <name>CommonText</name>
    <message>
        <source>Load image from file</source>
        <translatorcomment>en:6305b1ef11</translatorcomment>
        <translation>Charger l&apos;image depuis un fichier</translation>
    </message>
    <message>
        <source>LoadImage_HINT</source>
        <translatorcomment>en:701a05968d</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Ouvrir&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Charge une image depuis un fichier.</translation>
    </message>
    <message>
        <source>Save result image into file</source>
        <translatorcomment>en:d95b1c4682</translatorcomment>
        <translation>Enregistrer l&apos;image finale dans un fichier</translation>
    </message>
    <message>
        <source>SaveImage_HINT</source>
        <translatorcomment>en:bc78e19d96</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Enregistrer&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Enregistre l&apos;image finale dans un fichier.</translation>
    </message>
    <message>
        <source>Print result image on printer</source>
        <translatorcomment>en:ed6d0e0151</translatorcomment>
        <translation>Imprimer l&apos;image finale</translation>
    </message>
    <message>
        <source>Print_HINT</source>
        <translatorcomment>en:bb18fe440e</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Imprimer&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Imprime l&apos;image finale.</translation>
    </message>
    <message>
        <source>Help</source>
        <translatorcomment>en:c47ae15370</translatorcomment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Help_HINT</source>
        <translatorcomment>en:ac8ae6e069</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Aide&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ouvre les pages d&apos;aide du programme.</translation>
    </message>
    <message>
        <source>About the program</source>
        <translatorcomment>en:9ec9d4d4e1</translatorcomment>
        <translation>À propos du programme</translation>
    </message>
    <message>
        <source>Info_HINT</source>
        <translatorcomment>en:3f7f219da3</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;À propos&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Affiche la version et la licence du programme.</translation>
    </message>
    <message>
        <source>Apply the result to the image</source>
        <translatorcomment>en:c48eeb2942</translatorcomment>
        <translation>Appliquer le résultat à l&apos;image</translation>
    </message>
    <message>
        <source>Apply_HINT</source>
        <translatorcomment>en:71a42d6ad9</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Appliquer&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Applique l&apos;effet à l&apos;image et ferme la fenêtre.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translatorcomment>en:9dfd349ebe</translatorcomment>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>BTN_OPTION_HINT</source>
        <translatorcomment>en:d6a97ca361</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Préférences&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ouvre les options : langue, thème et échelle de l&apos;interface.</translation>
    </message>
    <message>
        <source>Run</source>
        <translatorcomment>en:b1b392607d</translatorcomment>
        <translation>Exécuter</translation>
    </message>
    <message>
        <source>Run_HINT</source>
        <translatorcomment>en:70e4aedfd3</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Exécuter&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Traite l&apos;image avec les réglages actuels.</translation>
    </message>
    <message>
        <source>Cancel the result</source>
        <translatorcomment>en:dc8ec97985</translatorcomment>
        <translation>Abandonner le résultat</translation>
    </message>
    <message>
        <source>Cancel_HINT</source>
        <translatorcomment>en:b1c6686014</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Annuler&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ferme la fenêtre sans modifier l&apos;image.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translatorcomment>en:39fc721248</translatorcomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>BTN_UNDO_HINT</source>
        <translatorcomment>en:bdd9745e8e</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Annuler&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Annule la dernière modification.</translation>
    </message>
    <message>
        <source>Redo</source>
        <translatorcomment>en:471b94d402</translatorcomment>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>BTN_REDO_HINT</source>
        <translatorcomment>en:4f6e800251</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Rétablir&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Rétablit la modification annulée.</translation>
    </message>
    <message>
        <source>Batch processing</source>
        <translatorcomment>en:7364c1c011</translatorcomment>
        <translation>Traitement par lots</translation>
    </message>
    <message>
        <source>BTN_BATCH_HINT</source>
        <translatorcomment>en:bff60905d4</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Traitement par lots&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Traite plusieurs fichiers avec les mêmes réglages.</translation>
    </message>
    <message>
        <source>Share</source>
        <translatorcomment>en:09ca55ca52</translatorcomment>
        <translation>Partager</translation>
    </message>
    <message>
        <source>BTN_SHARE_HINT</source>
        <translatorcomment>en:e19b296888</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Partager&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Partage l&apos;image finale.</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>copy</source>
        <translatorcomment>en:f84e2e2dad</translatorcomment>
        <translation>copie</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translatorcomment>en:d55bd90dd9</translatorcomment>
        <translation>Calque %1</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translatorcomment>en:a4c1b2b87a</translatorcomment>
        <translation>Groupe %1</translation>
    </message>
</context>
<context>
    <name>DocumentFilters</name>
    <message>
        <source>Work Space not defined</source>
        <translatorcomment>en:005a71597e</translatorcomment>
        <translation>Aucun espace de travail n&apos;est défini</translation>
    </message>
    <message>
        <source>Work Space in transaction</source>
        <translatorcomment>en:f498393c5f</translatorcomment>
        <translation>L&apos;espace de travail est en cours de modification</translation>
    </message>
</context>
<context>
    <name>EvalProgressBar</name>
    <message>
        <source>Stop</source>
        <comment>progress bar button</comment>
        <translatorcomment>en:9e253470c8</translatorcomment>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>progress bar button</comment>
        <translatorcomment>en:77dfd2135f</translatorcomment>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ImageWindow</name>
    <message>
        <source>After</source>
        <translatorcomment>en:79ba5e1b3f</translatorcomment>
        <translation>Après</translation>
    </message>
    <message>
        <source>Before</source>
        <translatorcomment>en:74f39697ac</translatorcomment>
        <translation>Avant</translation>
    </message>
</context>
<context>
    <name>MacMenu</name>
    <message>
        <source>%1 home page...</source>
        <translatorcomment>en:367a1fc215</translatorcomment>
        <translation>Page d&apos;accueil de %1...</translation>
    </message>
    <message>
        <source>Apply</source>
        <translatorcomment>en:cfea419c3b</translatorcomment>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translatorcomment>en:50f1fb3394</translatorcomment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>ORBEL web-site</source>
        <translatorcomment>en:d9045bc0c7</translatorcomment>
        <translation>Site web ORBEL</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translatorcomment>en:d0ceb3c3f4</translatorcomment>
        <translation>Préférences...</translation>
    </message>
    <message>
        <source>%1 &amp;help...</source>
        <translatorcomment>en:7de00ded06</translatorcomment>
        <translation>&amp;Aide d&apos;%1...</translation>
    </message>
    <message>
        <source>About %1...</source>
        <translatorcomment>en:41de952037</translatorcomment>
        <translation>À propos d&apos;%1...</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translatorcomment>en:7b109ed6d1</translatorcomment>
        <translation>Quitter %1</translation>
    </message>
</context>
<context>
    <name>Measure</name>
    <message>
        <source>pixels</source>
        <translatorcomment>en:09bc7b2dcc</translatorcomment>
        <translation>pixels</translation>
    </message>
    <message>
        <source>inches</source>
        <translatorcomment>en:45766b4856</translatorcomment>
        <translation>pouces</translation>
    </message>
    <message>
        <source>mm</source>
        <translatorcomment>en:b8d09b4d85</translatorcomment>
        <translation>mm</translation>
    </message>
    <message>
        <source>cm</source>
        <translatorcomment>en:e283e1df94</translatorcomment>
        <translation>cm</translation>
    </message>
    <message>
        <source>points</source>
        <translatorcomment>en:819f41f058</translatorcomment>
        <translation>points</translation>
    </message>
    <message>
        <source>picas</source>
        <translatorcomment>en:fd1a5bf7cf</translatorcomment>
        <translation>picas</translation>
    </message>
    <message>
        <source>percent</source>
        <translatorcomment>en:56b2495454</translatorcomment>
        <translation>pour cent</translation>
    </message>
</context>
<context>
    <name>Orbel::DataView::Navigator</name>
    <message>
        <source>NAVIGATOR_HINT</source>
        <translatorcomment>en:cb715b49ef</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Navigation&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Montre l&apos;image entière ; le cadre indique la partie visible dans la fenêtre. Faites glisser le cadre pour vous déplacer, ou changez l&apos;échelle ci-dessous.</translation>
    </message>
    <message>
        <source>Navigator</source>
        <translatorcomment>en:c8e6f949b8</translatorcomment>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translatorcomment>en:0b4193c5fc</translatorcomment>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Reduce Scale</source>
        <translatorcomment>en:d54fcbf31e</translatorcomment>
        <translation>Réduire l&apos;échelle</translation>
    </message>
    <message>
        <source>Increase Scale</source>
        <translatorcomment>en:9732b29c0b</translatorcomment>
        <translation>Augmenter l&apos;échelle</translation>
    </message>
    <message>
        <source>Fit image</source>
        <translatorcomment>en:5fbe15d2e1</translatorcomment>
        <translation>Ajuster l&apos;image</translation>
    </message>
    <message>
        <source>%1%</source>
        <translatorcomment>en:afedef4092</translatorcomment>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>Orbel::GPU::GPUWidget</name>
    <message>
        <source>Videocard &lt;%1&gt; not supported required caps:
</source>
        <translatorcomment>en:75cbd4b030</translatorcomment>
        <translation>La carte graphique &lt;%1&gt; n&apos;offre pas les capacités requises :
</translation>
    </message>
    <message>
        <source> Too small texture size: %1x%1
</source>
        <translatorcomment>en:5f77bd2035</translatorcomment>
        <translation> Taille de texture trop petite : %1x%1
</translation>
    </message>
    <message>
        <source> Not enough blend stages: %1
</source>
        <translatorcomment>en:9c91bf67b1</translatorcomment>
        <translation> Pas assez d&apos;étages de mélange : %1
</translation>
    </message>
    <message>
        <source> Not supported texture format: %1
</source>
        <translatorcomment>en:0617a25039</translatorcomment>
        <translation> Format de texture non pris en charge : %1
</translation>
    </message>
    <message>
        <source>No graphic 3d accelerator has been found.
</source>
        <translatorcomment>en:a6fdf9a5de</translatorcomment>
        <translation>Aucun accélérateur graphique 3D n&apos;a été trouvé.
</translation>
    </message>
</context>
<context>
    <name>OrbelApplication</name>
    <message>
        <source>Your settings could not be saved. The changes made to them will not be kept.</source>
        <translatorcomment>en:9f08795d3b</translatorcomment>
        <translation>Vos réglages n&apos;ont pas pu être enregistrés. Les modifications apportées ne seront pas conservées.</translation>
    </message>
    <message>
        <source>Your settings file &quot;%1&quot; was damaged: %2.</source>
        <translatorcomment>en:a4a7902ea6</translatorcomment>
        <translation>Votre fichier de réglages « %1 » était endommagé : %2.</translation>
    </message>
    <message>
        <source>the lines that could not be read were left out, and the file as it was is kept as &quot;%1&quot;</source>
        <translatorcomment>en:ac65dd3cca</translatorcomment>
        <translation>les lignes illisibles ont été écartées et le fichier tel qu&apos;il était est conservé sous « %1 »</translation>
    </message>
    <message>
        <source>no copy of it could be kept, so it is left as it was and the changes made in this session will not be kept</source>
        <translatorcomment>en:50750731e6</translatorcomment>
        <translation>aucune copie n&apos;a pu en être faite : il reste tel quel et les modifications de cette session ne seront pas conservées</translation>
    </message>
    <message>
        <source>Your settings file &quot;%1&quot; is not a regular file: the settings start from their defaults and the changes made to them will not be kept.</source>
        <translatorcomment>en:4776b76f8c</translatorcomment>
        <translation>Votre fichier de réglages « %1 » n&apos;est pas un fichier ordinaire : les réglages reprennent leurs valeurs par défaut et les modifications apportées ne seront pas conservées.</translation>
    </message>
</context>
<context>
    <name>PluginErrorMessage</name>
    <message>
        <source>RPC Error</source>
        <translatorcomment>en:cfef06beb7</translatorcomment>
        <translation>Erreur RPC</translation>
    </message>
    <message>
        <source>Ok</source>
        <translatorcomment>en:b0a98216a3</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please drag this file into the Plugins folder of Photoshop or Photoshop Elements.</source>
        <translatorcomment>en:941e3ddfb6</translatorcomment>
        <translation>Faites glisser ce fichier dans le dossier des modules externes (« Plugins ») de Photoshop ou de Photoshop Elements.</translation>
    </message>
    <message>
        <source>Installation</source>
        <translatorcomment>en:c81b79df3c</translatorcomment>
        <translation>Installation</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Auto</source>
        <translatorcomment>en:c614ba7c45</translatorcomment>
        <translation>Automatique</translation>
    </message>
</context>
<context>
    <name>QuitDialog</name>
    <message>
        <source>Attention</source>
        <translatorcomment>en:74e0b9c80d</translatorcomment>
        <translation>Attention</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translatorcomment>en:616f6ab95d</translatorcomment>
        <translation>&amp;Appliquer</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translatorcomment>en:43ef567b1f</translatorcomment>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t apply</source>
        <translatorcomment>en:d6b75f05e0</translatorcomment>
        <translation>&amp;Ne pas appliquer</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t save</source>
        <translatorcomment>en:65da39a8b9</translatorcomment>
        <translation>&amp;Ne pas enregistrer</translation>
    </message>
    <message>
        <source>Do you want to apply the changes?</source>
        <translatorcomment>en:b12c189794</translatorcomment>
        <translation>Voulez-vous appliquer les modifications ?</translation>
    </message>
    <message>
        <source>Do you want to save the changes?</source>
        <translatorcomment>en:8bab02accb</translatorcomment>
        <translation>Voulez-vous enregistrer les modifications ?</translation>
    </message>
    <message>
        <source>Do you want to apply the changes to %1?</source>
        <translatorcomment>en:5eabd88589</translatorcomment>
        <translation>Voulez-vous appliquer les modifications à %1 ?</translation>
    </message>
    <message>
        <source>Do you want to save the changes to %1?</source>
        <translatorcomment>en:9f6912aa84</translatorcomment>
        <translation>Voulez-vous enregistrer les modifications de %1 ?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>en:77dfd2135f</translatorcomment>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ShapesLayerUIClass</name>
    <message>
        <source>Shape Fill</source>
        <translatorcomment>en:73b47372ce</translatorcomment>
        <translation>Remplir la forme</translation>
    </message>
    <message>
        <source>Stroke Color</source>
        <translatorcomment>en:9b7d8736d0</translatorcomment>
        <translation>Contour</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translatorcomment>en:1d0c8304ba</translatorcomment>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>ComponentCurrentColor_HINT</source>
        <translatorcomment>en:b5a3353edf</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Couleur&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Cliquez sur le carré de couleur pour ouvrir la boîte de dialogue Choisir une couleur.</translation>
    </message>
    <message>
        <source>Dither</source>
        <translatorcomment>en:67c0f24f18</translatorcomment>
        <translation>Tramage</translation>
    </message>
    <message>
        <source>Align with Layer</source>
        <translatorcomment>en:6ad112f324</translatorcomment>
        <translation>Aligné</translation>
    </message>
    <message>
        <source>Scale</source>
        <translatorcomment>en:a29f025627</translatorcomment>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>%</source>
        <translatorcomment>en:4345cb1fa2</translatorcomment>
        <translation>%</translation>
    </message>
    <message>
        <source>Intend First Line</source>
        <translatorcomment>en:cd807e3f6d</translatorcomment>
        <translation>Retrait de première ligne</translation>
    </message>
    <message>
        <source>Angle</source>
        <translatorcomment>en:1fd70473fb</translatorcomment>
        <translation>Angle</translation>
    </message>
    <message>
        <source>MotionAngle_HINT</source>
        <translatorcomment>en:3479ab156f</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Angle&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ce paramètre règle l&apos;inclinaison de la ligne le long de laquelle l&apos;effet s&apos;étend sur l&apos;image. Aux valeurs 0 ou 180, le flou est horizontal ; à la valeur 90, il est vertical.</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translatorcomment>en:f0fa69f38b</translatorcomment>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translatorcomment>en:dcc490125c</translatorcomment>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>Width</source>
        <translatorcomment>en:a58ddf50c5</translatorcomment>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translatorcomment>en:808d7dca8a</translatorcomment>
        <translation>Par défaut</translation>
    </message>
</context>
<context>
    <name>StyleName</name>
    <message>
        <source>OrbelStyle</source>
        <translatorcomment>en:a36ef8aba2</translatorcomment>
        <translation>Clair</translation>
    </message>
    <message>
        <source>MidStyle</source>
        <translatorcomment>en:4f9beff18c</translatorcomment>
        <translation>Gris</translation>
    </message>
    <message>
        <source>DarkStyle</source>
        <translatorcomment>en:ae1ef01432</translatorcomment>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>ModernStyle</source>
        <translatorcomment>en:a36ef8aba2</translatorcomment>
        <translation>Clair</translation>
    </message>
    <message>
        <source>ModernGray</source>
        <translatorcomment>en:ae1ef01432</translatorcomment>
        <translation>Sombre</translation>
    </message>
</context>
<context>
    <name>StyleScale</name>
    <message>
        <source>%1%</source>
        <translatorcomment>en:afedef4092</translatorcomment>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>A</source>
        <comment>angle</comment>
        <translatorcomment>en:6dcd4ce23d</translatorcomment>
        <translation>A</translation>
    </message>
</context>
</TS>
