<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>%1 %2 plugin (64bit)</source>
        <translatorcomment>en:422314cb77</translatorcomment>
        <translation>%1 %2 plug-in (64 bit)</translation>
    </message>
</context>
<context>
    <name>DocumentTools</name>
    <message>
        <source>HandTool_HINT</source>
        <translatorcomment>en:aa7699a0a4</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Strumento mano&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Trascina l&apos;immagine per scorrerla quando è più grande della finestra.</translation>
    </message>
    <message>
        <source>ZoomTool_HINT</source>
        <translatorcomment>en:ed397d18e3</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Strumento zoom&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Fai clic per ingrandire, Alt+clic per ridurre, oppure trascina intorno alla parte da ingrandire.</translation>
    </message>
</context>
<context>
    <name>GetWsNameUIClass</name>
    <message>
        <source>Workspace Name</source>
        <translatorcomment>en:b829918c2a</translatorcomment>
        <translation>Nome dell&apos;area di lavoro</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>en:9ce3bd4224</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>en:77dfd2135f</translatorcomment>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Halvane</name>
    <message>
        <source>Error: presets folder %1 not found</source>
        <translatorcomment>en:05f80aee05</translatorcomment>
        <translation>Cartella %1 non trovata.</translation>
    </message>
    <message>
        <source>The group and its contents will be removed, you are assured?</source>
        <translatorcomment>en:48615d7c74</translatorcomment>
        <translation>Vuoi eliminare il gruppo con tutti i suoi effetti? </translation>
    </message>
    <message>
        <source>The preset will be removed, you are assured?</source>
        <translatorcomment>en:3c6dd61971</translatorcomment>
        <translation>Vuoi eliminare l&apos;effetto? </translation>
    </message>
    <message>
        <source>Cannot remove a file, remove a preset from the list?</source>
        <translatorcomment>en:bb1814481b</translatorcomment>
        <translation>Impossibile eliminare il file. Vuoi togliere l&apos;effetto dall&apos;elenco?</translation>
    </message>
    <message>
        <source>Import Halvane presets</source>
        <translatorcomment>en:6cfa0e2b18</translatorcomment>
        <translation>Importa effetti</translation>
    </message>
    <message>
        <source>All presets already imported</source>
        <translatorcomment>en:3395cad135</translatorcomment>
        <translation>Gli effetti sono già stati importati.</translation>
    </message>
    <message>
        <source>It is &apos;blank&apos; preset</source>
        <translatorcomment>en:586cf5c576</translatorcomment>
        <translation>È un effetto vuoto.</translation>
    </message>
    <message>
        <source>XML document</source>
        <translatorcomment>en:dedee075e6</translatorcomment>
        <translation>Documento XML</translation>
    </message>
    <message>
        <source>Save path choosing</source>
        <translatorcomment>en:b7e2cab353</translatorcomment>
        <translation>Salva effetto</translation>
    </message>
    <message>
        <source>Presets (*.xml)</source>
        <translatorcomment>en:f29bf4e236</translatorcomment>
        <translation>Effetti (*.xml)</translation>
    </message>
    <message>
        <source>New group</source>
        <translatorcomment>en:f9850c0b42</translatorcomment>
        <translation>Nuovo gruppo</translation>
    </message>
    <message>
        <source>noname</source>
        <translatorcomment>en:e21bfc14ad</translatorcomment>
        <translation>Senza nome</translation>
    </message>
</context>
<context>
    <name>HalvanePresets</name>
    <message>
        <source>01_Group</source>
        <translatorcomment>en:6ad1096d6f</translatorcomment>
        <translation>Luci arcobaleno</translation>
    </message>
    <message>
        <source>02_Group</source>
        <translatorcomment>en:eb2afc930e</translatorcomment>
        <translation>Riflessi e punti luce</translation>
    </message>
    <message>
        <source>03_Group</source>
        <translatorcomment>en:816fa77b4c</translatorcomment>
        <translation>Stella splendente</translation>
    </message>
    <message>
        <source>04_Group</source>
        <translatorcomment>en:c4507ec494</translatorcomment>
        <translation>Cascata di luce</translation>
    </message>
    <message>
        <source>05_Group</source>
        <translatorcomment>en:181bcd5760</translatorcomment>
        <translation>Tramonto</translation>
    </message>
    <message>
        <source>06_Group</source>
        <translatorcomment>en:73d461ef15</translatorcomment>
        <translation>Raggi sottili</translation>
    </message>
    <message>
        <source>07_Group</source>
        <translatorcomment>en:273707fd72</translatorcomment>
        <translation>Raggi larghi</translation>
    </message>
    <message>
        <source>08_Group</source>
        <translatorcomment>en:56409cb75d</translatorcomment>
        <translation>Disco surreale</translation>
    </message>
    <message>
        <source>09_Group</source>
        <translatorcomment>en:19ed230575</translatorcomment>
        <translation>Filtri colore</translation>
    </message>
    <message>
        <source>10_Group</source>
        <translatorcomment>en:f61a85a312</translatorcomment>
        <translation>Chiaro di luna</translation>
    </message>
    <message>
        <source>11_Group</source>
        <translatorcomment>en:65b0291f30</translatorcomment>
        <translation>Scintille</translation>
    </message>
    <message>
        <source>12_Group</source>
        <translatorcomment>en:62c0cf6936</translatorcomment>
        <translation>Luci aliene</translation>
    </message>
</context>
<context>
    <name>HalvaneTools</name>
    <message>
        <source>Lights Tool</source>
        <translatorcomment>en:973eab0c9f</translatorcomment>
        <translation>Strumento luci</translation>
    </message>
    <message>
        <source>LightsTool_HINT</source>
        <translatorcomment>en:66b39b40e1</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Strumento luci&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Trascina le estremità della linea di luce per posizionare, ridimensionare e ruotare l&apos;intero effetto; trascina il punto di un elemento per spostarlo lungo la linea.</translation>
    </message>
    <message>
        <source>Star Dust Tool</source>
        <translatorcomment>en:73faf20d2c</translatorcomment>
        <translation>Strumento polvere di stelle</translation>
    </message>
    <message>
        <source>btnDustTool_HINT</source>
        <translatorcomment>en:009d9bc7c4</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Strumento polvere di stelle&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Dipinge scintille sull&apos;immagine. Imposta prima il pennello e le scintille nel pannello &lt;b&gt;Opzioni strumento&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translatorcomment>en:a5742851f0</translatorcomment>
        <translation>Gomma</translation>
    </message>
    <message>
        <source>btnEraser_HINT</source>
        <translatorcomment>en:f3bfa6f5cf</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Gomma&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Cancella le scintille dipinte con lo &lt;b&gt;Strumento polvere di stelle&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Mask Brush</source>
        <translatorcomment>en:3383c39094</translatorcomment>
        <translation>Pennello maschera</translation>
    </message>
    <message>
        <source>btnMaskBrush_HINT</source>
        <translatorcomment>en:5392ed37ea</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Pennello maschera&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Dipinge un&apos;area di esclusione: l&apos;effetto non raggiunge le parti dell&apos;immagine che essa copre.</translation>
    </message>
    <message>
        <source>Mask Eraser</source>
        <translatorcomment>en:02c32f46a6</translatorcomment>
        <translation>Gomma maschera</translation>
    </message>
    <message>
        <source>btnMaskEraser_HINT</source>
        <translatorcomment>en:179d9817a2</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Gomma maschera&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Cancella l&apos;area di esclusione dipinta con il &lt;b&gt;Pennello maschera&lt;/b&gt;.</translation>
    </message>
</context>
<context>
    <name>HalvaneUIClass</name>
    <message>
        <source>Elements</source>
        <translatorcomment>en:a563972e80</translatorcomment>
        <translation>Elementi</translation>
    </message>
    <message>
        <source>Element properties</source>
        <translatorcomment>en:ab52f1e8d4</translatorcomment>
        <translation>Proprietà elemento</translation>
    </message>
    <message>
        <source>Effects</source>
        <translatorcomment>en:8f25a85926</translatorcomment>
        <translation>Effetti</translation>
    </message>
    <message>
        <source>Tool Options</source>
        <translatorcomment>en:cb6e15ce20</translatorcomment>
        <translation>Opzioni strumento</translation>
    </message>
    <message>
        <source>No</source>
        <comment>Ring Type</comment>
        <translatorcomment>en:7393d4630e</translatorcomment>
        <translation>Pieno</translation>
    </message>
    <message>
        <source>Ring 1</source>
        <comment>Ring Type</comment>
        <translatorcomment>en:0bea053e6c</translatorcomment>
        <translation>Contorno netto</translation>
    </message>
    <message>
        <source>Ring 2</source>
        <comment>Ring Type</comment>
        <translatorcomment>en:d47312b60a</translatorcomment>
        <translation>Contorno morbido</translation>
    </message>
    <message>
        <source>Move To</source>
        <translatorcomment>en:62f9f579fa</translatorcomment>
        <translation>Sposta in</translation>
    </message>
    <message>
        <source>Normal</source>
        <translatorcomment>en:45e118d056</translatorcomment>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Plus</source>
        <translatorcomment>en:2d05d0f179</translatorcomment>
        <translation>Addizione</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translatorcomment>en:b20a305f06</translatorcomment>
        <translation>Moltiplica</translation>
    </message>
    <message>
        <source>Screen</source>
        <translatorcomment>en:5cc847f94f</translatorcomment>
        <translation>Scolora</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translatorcomment>en:249450cb72</translatorcomment>
        <translation>Sovrapponi</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translatorcomment>en:3b06e60c9a</translatorcomment>
        <translation>Schiarisci</translation>
    </message>
    <message>
        <source>Pass Through</source>
        <translatorcomment>en:6207abf94d</translatorcomment>
        <translation>Passante</translation>
    </message>
    <message>
        <source>Reset Transform</source>
        <translatorcomment>en:08faf7287f</translatorcomment>
        <translation>Ripristina trasformazione</translation>
    </message>
    <message>
        <source>Reset Scale</source>
        <translatorcomment>en:af4b6b7862</translatorcomment>
        <translation>Ripristina scala</translation>
    </message>
    <message>
        <source>Reset Position</source>
        <translatorcomment>en:f63bc0d949</translatorcomment>
        <translation>Ripristina posizione</translation>
    </message>
    <message>
        <source>Reset Aspect</source>
        <translatorcomment>en:14ea0563a9</translatorcomment>
        <translation>Ripristina proporzioni</translation>
    </message>
    <message>
        <source>Reset Angle</source>
        <translatorcomment>en:eddecc76af</translatorcomment>
        <translation>Ripristina angolo</translation>
    </message>
    <message>
        <source>ring 2</source>
        <comment>Ring Type</comment>
        <translatorcomment>en:d47312b60a</translatorcomment>
        <translation>Contorno morbido</translation>
    </message>
    <message>
        <source>panelElementList_HINT</source>
        <translatorcomment>en:e7ccec9020</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Elementi&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ogni effetto di luce è composto da elementi che hanno parametri propri. Puoi modificare la struttura dell&apos;effetto nel pannello &lt;b&gt;Elementi&lt;/b&gt;.&lt;br&gt;L&apos;elemento selezionato (modificabile) è evidenziato in grigio nell&apos;elenco degli elementi aggiunti. I suoi parametri si trovano nel pannello &lt;b&gt;Proprietà elemento&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Add element</source>
        <translatorcomment>en:73189e7080</translatorcomment>
        <translation>Aggiungi elemento</translation>
    </message>
    <message>
        <source>Copy element</source>
        <translatorcomment>en:7591f14b43</translatorcomment>
        <translation>Copia elemento</translation>
    </message>
    <message>
        <source>Move down</source>
        <translatorcomment>en:4158bedc2f</translatorcomment>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>Move up</source>
        <translatorcomment>en:c6370aded9</translatorcomment>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Delete element</source>
        <translatorcomment>en:ce7ac91616</translatorcomment>
        <translation>Elimina elemento</translation>
    </message>
    <message>
        <source>Delete all elements</source>
        <translatorcomment>en:6b4975c829</translatorcomment>
        <translation>Elimina tutti gli elementi</translation>
    </message>
    <message>
        <source>Clear</source>
        <translatorcomment>en:719ea396ad</translatorcomment>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>panelElementOption_HINT</source>
        <translatorcomment>en:d686827026</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Proprietà elemento&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Modifica le proprietà dell&apos;elemento selezionato. Alcune impostazioni sono comuni alla maggior parte degli elementi; inoltre ogni elemento ha un gruppo di parametri speciali.</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translatorcomment>en:e03f7bc96e</translatorcomment>
        <translation>Posizione &amp;&amp; dimensione</translation>
    </message>
    <message>
        <source>boxElementGeometry_HINT</source>
        <translatorcomment>en:67ebeee87d</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Posizione &amp; dimensione&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Questo gruppo contiene i parametri per regolare la posizione e la dimensione dell&apos;elemento di luce.</translation>
    </message>
    <message>
        <source>Position</source>
        <translatorcomment>en:469d5b183f</translatorcomment>
        <translation>Spostamento</translation>
    </message>
    <message>
        <source>Scale</source>
        <translatorcomment>en:a29f025627</translatorcomment>
        <translation>Scala</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translatorcomment>en:87b85dca19</translatorcomment>
        <translation>Rotazione</translation>
    </message>
    <message>
        <source>Blend &amp;&amp; Color</source>
        <translatorcomment>en:1d0c8304ba</translatorcomment>
        <translation>Colore</translation>
    </message>
    <message>
        <source>boxElementColors_HINT</source>
        <translatorcomment>en:e7690cfb87</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Colore&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Con questo gruppo di parametri puoi cambiare il colore e la trasparenza dell&apos;elemento selezionato e il modo in cui si fonde con gli elementi sottostanti.&lt;br&gt;&lt;i&gt;Nota:&lt;/i&gt; per gli elementi &lt;strong&gt;Alone&lt;/strong&gt;, &lt;strong&gt;Punti luce&lt;/strong&gt; e &lt;strong&gt;Punti luce ovali&lt;/strong&gt; puoi cambiare solo &lt;strong&gt;Metodo di fusione &lt;/strong&gt;e &lt;strong&gt;Opacità&lt;/strong&gt;. </translation>
    </message>
    <message>
        <source>Opacity</source>
        <translatorcomment>en:f0fa69f38b</translatorcomment>
        <translation>Opacità</translation>
    </message>
    <message>
        <source>Blend</source>
        <translatorcomment>en:40c25f3ed1</translatorcomment>
        <translation>Metodo di fusione</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translatorcomment>en:e1a2b65df8</translatorcomment>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Color</source>
        <translatorcomment>en:1d0c8304ba</translatorcomment>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Heat</source>
        <translatorcomment>en:d5545dea16</translatorcomment>
        <translation>Bagliore</translation>
    </message>
    <message>
        <source>Aureole</source>
        <translatorcomment>en:f3681d8bf1</translatorcomment>
        <translation>Alone</translation>
    </message>
    <message>
        <source>Element Parameters</source>
        <translatorcomment>en:9b2524eba2</translatorcomment>
        <translation>Parametri speciali</translation>
    </message>
    <message>
        <source>boxElementParams_HINT</source>
        <translatorcomment>en:2868e6612c</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Parametri speciali&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Il gruppo contiene le impostazioni specifiche dell&apos;elemento selezionato.  </translation>
    </message>
    <message>
        <source>Defaults</source>
        <translatorcomment>en:428819bf9e</translatorcomment>
        <translation>Predefiniti</translation>
    </message>
    <message>
        <source>panelMasterOption_HINT</source>
        <translatorcomment>en:43d02b347b</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Parametri effetto &lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;In questo pannello puoi regolare le impostazioni dell&apos;intero effetto, con tutti i suoi elementi.</translation>
    </message>
    <message>
        <source>panelPresetList_HINT</source>
        <translatorcomment>en:c38036e155</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Effetti &lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Il pannello offre una serie di effetti di luce pronti all&apos;uso (preimpostazioni), che puoi applicare così come sono oppure modificare. Puoi prima fare pratica con gli effetti disponibili e poi crearne di tuoi.&lt;br&gt;Ogni effetto di luce è composto da elementi semplici. Combina più elementi e regola la loro posizione e i loro parametri.</translation>
    </message>
    <message>
        <source>Not to load effect position</source>
        <translatorcomment>en:a145226d57</translatorcomment>
        <translation>Blocca posizione</translation>
    </message>
    <message>
        <source>NoLoadEffPosition_HINT</source>
        <translatorcomment>en:56dc7efe69</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Blocca posizione&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Attiva questa casella per applicare tutti gli effetti nella stessa posizione e con la stessa dimensione, definite con lo &lt;b&gt;Strumento luci&lt;/b&gt;. </translation>
    </message>
    <message>
        <source>View mode</source>
        <translatorcomment>en:d932b41295</translatorcomment>
        <translation>Modalità di visualizzazione</translation>
    </message>
    <message>
        <source>To collapse all groups</source>
        <translatorcomment>en:378aeafd02</translatorcomment>
        <translation>Comprimi gruppi</translation>
    </message>
    <message>
        <source>Load preset</source>
        <translatorcomment>en:72fb842a3c</translatorcomment>
        <translation>Applica effetto</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translatorcomment>en:b7e2cab353</translatorcomment>
        <translation>Salva effetto</translation>
    </message>
    <message>
        <source>Import a presets</source>
        <translatorcomment>en:cff5701b5f</translatorcomment>
        <translation>Importa effetto</translation>
    </message>
    <message>
        <source>Rename</source>
        <translatorcomment>en:d3f4cb898f</translatorcomment>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>New group</source>
        <translatorcomment>en:15013982cb</translatorcomment>
        <translation>Nuovo gruppo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translatorcomment>en:f6fdbe48dc</translatorcomment>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>panelToolOption_HINT</source>
        <translatorcomment>en:d9aae630f1</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Opzioni strumento&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Il pannello mostra le opzioni degli strumenti. Sono disponibili anche in un riquadro a comparsa che si apre facendo clic con il tasto destro sull&apos;immagine.</translation>
    </message>
    <message>
        <source>Brush Parameters</source>
        <translatorcomment>en:e92e60b6fb</translatorcomment>
        <translation>Parametri pennello</translation>
    </message>
    <message>
        <source>boxToolBrushParams_HINT</source>
        <translatorcomment>en:fe191292ed</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Parametri pennello&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Il gruppo mostra le opzioni dello strumento selezionato. Questi parametri generali sono disponibili per tutti gli strumenti.</translation>
    </message>
    <message>
        <source>Size</source>
        <translatorcomment>en:69c8cdffa6</translatorcomment>
        <translation>Dimensione pennello</translation>
    </message>
    <message>
        <source>Hardness</source>
        <translatorcomment>en:b0341dbd43</translatorcomment>
        <translation>Durezza</translation>
    </message>
    <message>
        <source>Strength</source>
        <translatorcomment>en:24d3e4fdd9</translatorcomment>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translatorcomment>en:2acbb30795</translatorcomment>
        <translation>Spaziatura</translation>
    </message>
    <message>
        <source>Layer Parameters</source>
        <translatorcomment>en:77759958fa</translatorcomment>
        <translation>Parametri livello</translation>
    </message>
    <message>
        <source>boxToolStarLayer_HINT</source>
        <translatorcomment>en:dd88af676e</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Parametri livello&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Questi parametri modificano il livello su cui si usa lo &lt;b&gt;Strumento polvere di stelle&lt;/b&gt;. Opacità e metodo di fusione del livello si possono cambiare in qualsiasi momento; gli altri parametri vanno regolati prima di usare il pennello.</translation>
    </message>
    <message>
        <source>Star Parameters</source>
        <translatorcomment>en:5f7b35a9da</translatorcomment>
        <translation>Parametri elemento</translation>
    </message>
    <message>
        <source>boxToolStarParams_HINT</source>
        <translatorcomment>en:c077ec3e35</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Parametri elemento&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Il gruppo contiene le opzioni degli elementi aggiunti con lo &lt;b&gt;Strumento polvere di stelle&lt;/b&gt;. Regola queste impostazioni, poi dipingi con il pennello sull&apos;immagine.</translation>
    </message>
    <message>
        <source>Dust Type</source>
        <translatorcomment>en:ea5c1a20b7</translatorcomment>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Base Color</source>
        <translatorcomment>en:1d0c8304ba</translatorcomment>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Base Size</source>
        <translatorcomment>en:b7152342a2</translatorcomment>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Base</source>
        <comment>DustTab</comment>
        <translatorcomment>en:9239ee2cda</translatorcomment>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Glow Power</source>
        <translatorcomment>en:6e8fae6a7d</translatorcomment>
        <translation>Morbidezza</translation>
    </message>
    <message>
        <source>Color Dispersion</source>
        <translatorcomment>en:8271aa85e5</translatorcomment>
        <translation>Colore casuale</translation>
    </message>
    <message>
        <source>Size dispersion</source>
        <translatorcomment>en:a0d81df38e</translatorcomment>
        <translation>Dimensione casuale</translation>
    </message>
    <message>
        <source>Rotate dispersion</source>
        <translatorcomment>en:cc4cea9030</translatorcomment>
        <translation>Rotazione casuale</translation>
    </message>
    <message>
        <source>Kind</source>
        <comment>DustTab</comment>
        <translatorcomment>en:2613fc96b7</translatorcomment>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Ring Type</source>
        <translatorcomment>en:f94a0d7c75</translatorcomment>
        <translation>Tipo di riempimento</translation>
    </message>
    <message>
        <source>Creamy</source>
        <translatorcomment>en:900aa998d3</translatorcomment>
        <translation>Sfocatura</translation>
    </message>
    <message>
        <source>Center Light</source>
        <translatorcomment>en:d5545dea16</translatorcomment>
        <translation>Bagliore</translation>
    </message>
    <message>
        <source>Pattern Type</source>
        <translatorcomment>en:1fff6a3166</translatorcomment>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Blade Curvature</source>
        <translatorcomment>en:a0ba192732</translatorcomment>
        <translation>Deformazione</translation>
    </message>
    <message>
        <source>Protective Mask</source>
        <translatorcomment>en:ac7f4340dc</translatorcomment>
        <translation>Area di esclusione</translation>
    </message>
    <message>
        <source>boxToolMaskParams_HINT</source>
        <translatorcomment>en:4dd9f20226</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Opzioni area di esclusione&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Queste opzioni permettono di scegliere l&apos;aspetto delle aree protette.&lt;br&gt;Puoi mostrare o nascondere queste aree con l&apos;apposito pulsante nel pannello superiore. </translation>
    </message>
    <message>
        <source>Filled with color</source>
        <translatorcomment>en:d5d25a0bf8</translatorcomment>
        <translation>Riempito di colore</translation>
    </message>
    <message>
        <source>&quot;Chess field&quot;</source>
        <translatorcomment>en:4eaa3509d5</translatorcomment>
        <translation>Scacchiera</translation>
    </message>
</context>
<context>
    <name>HintToolTips</name>
    <message>
        <source>PluginStart</source>
        <translatorcomment>en:adab6635a4</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Halvane&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Aggiungi effetti di luce alla tua immagine: scegli un effetto nel pannello &lt;b&gt;Effetti&lt;/b&gt;, poi trascina la linea di luce con lo &lt;b&gt;Strumento luci&lt;/b&gt; per posizionarlo. Tieni il puntatore su un controllo per leggerne qui il suggerimento.</translation>
    </message>
    <message>
        <source>Hints</source>
        <translatorcomment>en:eef8e89aeb</translatorcomment>
        <translation>Suggerimenti</translation>
    </message>
</context>
<context>
    <name>HotkeysUI</name>
    <message>
        <source>Help</source>
        <translatorcomment>en:c47ae15370</translatorcomment>
        <translation>Guida</translation>
    </message>
    <message>
        <source>About</source>
        <translatorcomment>en:6b21fb791a</translatorcomment>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Apply Image</source>
        <translatorcomment>en:1840f2fdc4</translatorcomment>
        <translation>Applica all&apos;immagine</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translatorcomment>en:e59ac86a75</translatorcomment>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translatorcomment>en:87af1da361</translatorcomment>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Undo</source>
        <translatorcomment>en:39fc721248</translatorcomment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translatorcomment>en:471b94d402</translatorcomment>
        <translation>Ripeti</translation>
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
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Position</source>
        <translatorcomment>en:cf1c85adba</translatorcomment>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>ScaleX</source>
        <translatorcomment>en:98bf6d763a</translatorcomment>
        <translation>Scala X</translation>
    </message>
    <message>
        <source>ScaleY</source>
        <translatorcomment>en:e3859cb871</translatorcomment>
        <translation>Scala Y</translation>
    </message>
    <message>
        <source>Angle</source>
        <translatorcomment>en:1fd70473fb</translatorcomment>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translatorcomment>en:f0fa69f38b</translatorcomment>
        <translation>Opacità</translation>
    </message>
    <message>
        <source>BlendMode</source>
        <translatorcomment>en:be98294b2a</translatorcomment>
        <translation>Metodo di fusione</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translatorcomment>en:e1a2b65df8</translatorcomment>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>HeatColor</source>
        <translatorcomment>en:24c4fab02c</translatorcomment>
        <translation>Colore bagliore</translation>
    </message>
    <message>
        <source>GlowColor</source>
        <translatorcomment>en:7e6221988f</translatorcomment>
        <translation>Colore alone</translation>
    </message>
    <message>
        <source>Aureole Power</source>
        <translatorcomment>en:24d3e4fdd9</translatorcomment>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>Aureole Width</source>
        <translatorcomment>en:5957b3b0f5</translatorcomment>
        <translation>Larghezza alone</translation>
    </message>
    <message>
        <source>Seed</source>
        <translatorcomment>en:56beaa19da</translatorcomment>
        <translation>Seme casuale</translation>
    </message>
    <message>
        <source>Ring Wide</source>
        <translatorcomment>en:cae88e45f9</translatorcomment>
        <translation>Larghezza anello</translation>
    </message>
    <message>
        <source>Side Count</source>
        <translatorcomment>en:dea946f331</translatorcomment>
        <translation>Lati</translation>
    </message>
    <message>
        <source>Half</source>
        <translatorcomment>en:45d3120822</translatorcomment>
        <translation>Metà</translation>
    </message>
    <message>
        <source>Stripe Count</source>
        <translatorcomment>en:c6fd3870c8</translatorcomment>
        <translation>Linee</translation>
    </message>
    <message>
        <source>Length Deviation</source>
        <translatorcomment>en:b7fa2f27d2</translatorcomment>
        <translation>Lunghezza casuale</translation>
    </message>
    <message>
        <source>Angle Randomize</source>
        <translatorcomment>en:8398d7bb1d</translatorcomment>
        <translation>Angolo casuale</translation>
    </message>
    <message>
        <source>Max Distance</source>
        <translatorcomment>en:35a3b6adf8</translatorcomment>
        <translation>Dimensione elemento</translation>
    </message>
    <message>
        <source>Particle Count</source>
        <translatorcomment>en:07cdbcdc6e</translatorcomment>
        <translation>Particelle</translation>
    </message>
    <message>
        <source>Track Length</source>
        <translatorcomment>en:950139c7f3</translatorcomment>
        <translation>Lunghezza particelle</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translatorcomment>en:b7fa2f27d2</translatorcomment>
        <translation>Lunghezza casuale</translation>
    </message>
    <message>
        <source>Ray Count</source>
        <translatorcomment>en:5877805fd8</translatorcomment>
        <translation>Raggi</translation>
    </message>
    <message>
        <source>Ray Width</source>
        <translatorcomment>en:7de8e270da</translatorcomment>
        <translation>Larghezza raggi</translation>
    </message>
    <message>
        <source>Inner Count</source>
        <translatorcomment>en:37b5114981</translatorcomment>
        <translation>Raggi interni</translation>
    </message>
    <message>
        <source>Spike Count</source>
        <translatorcomment>en:5877805fd8</translatorcomment>
        <translation>Raggi</translation>
    </message>
    <message>
        <source>Spike Length</source>
        <translatorcomment>en:399209b522</translatorcomment>
        <translation>Lunghezza raggi</translation>
    </message>
    <message>
        <source>Thick</source>
        <translatorcomment>en:7de8e270da</translatorcomment>
        <translation>Larghezza raggi</translation>
    </message>
    <message>
        <source>Spike Width</source>
        <translatorcomment>en:7de8e270da</translatorcomment>
        <translation>Larghezza raggi</translation>
    </message>
    <message>
        <source>Center</source>
        <translatorcomment>en:a2391118c8</translatorcomment>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Halo Expand</source>
        <translatorcomment>en:e5aaeaac2e</translatorcomment>
        <translation>Raggio</translation>
    </message>
    <message>
        <source>Chrome Width</source>
        <translatorcomment>en:cae88e45f9</translatorcomment>
        <translation>Larghezza anello</translation>
    </message>
    <message>
        <source>Chrome Shift</source>
        <translatorcomment>en:3e09e551af</translatorcomment>
        <translation>Spostamento spettro</translation>
    </message>
    <message>
        <source>Spot Count</source>
        <translatorcomment>en:bd6cb76b0b</translatorcomment>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Spot Size</source>
        <translatorcomment>en:19aee27f27</translatorcomment>
        <translation>Dimensione punti</translation>
    </message>
    <message>
        <source>Round Part</source>
        <translatorcomment>en:ea5c1a20b7</translatorcomment>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Density</source>
        <translatorcomment>en:f9160c22f5</translatorcomment>
        <translation>Densità</translation>
    </message>
    <message>
        <source>Spot Edge</source>
        <translatorcomment>en:2ef9a61ecf</translatorcomment>
        <translation>Nitidezza bordi</translation>
    </message>
    <message>
        <source>Spot Chrome</source>
        <translatorcomment>en:9620cf2803</translatorcomment>
        <translation>Spettro</translation>
    </message>
    <message>
        <source>RelContrast</source>
        <translatorcomment>en:6aab2c5745</translatorcomment>
        <translation>Attenuazione</translation>
    </message>
    <message>
        <source>Ellipse Count</source>
        <translatorcomment>en:bd6cb76b0b</translatorcomment>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Ellipse Edge</source>
        <translatorcomment>en:6aab2c5745</translatorcomment>
        <translation>Attenuazione</translation>
    </message>
    <message>
        <source>Ellipse Chrome</source>
        <translatorcomment>en:9620cf2803</translatorcomment>
        <translation>Spettro</translation>
    </message>
    <message>
        <source>Glare Count</source>
        <translatorcomment>en:dc293085eb</translatorcomment>
        <translation>Numero di riflessi</translation>
    </message>
    <message>
        <source>Glare Edge</source>
        <translatorcomment>en:c2a6f1b996</translatorcomment>
        <translation>Bordo dei riflessi</translation>
    </message>
    <message>
        <source>Glare Chrome</source>
        <translatorcomment>en:4919dee556</translatorcomment>
        <translation>Spettro dei riflessi</translation>
    </message>
</context>
<context>
    <name>LightElements</name>
    <message>
        <source>Blob</source>
        <translatorcomment>en:0446c38835</translatorcomment>
        <translation>Sfera</translation>
    </message>
    <message>
        <source>Ring</source>
        <translatorcomment>en:96ddaccf58</translatorcomment>
        <translation>Anello</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translatorcomment>en:85066b2ca9</translatorcomment>
        <translation>Poligono</translation>
    </message>
    <message>
        <source>Stripe</source>
        <translatorcomment>en:6b6b6b98cd</translatorcomment>
        <translation>Striscia di luce</translation>
    </message>
    <message>
        <source>PolyStripe</source>
        <translatorcomment>en:1a4794fc0c</translatorcomment>
        <translation>Fasci di luce</translation>
    </message>
    <message>
        <source>Particles</source>
        <translatorcomment>en:07cdbcdc6e</translatorcomment>
        <translation>Particelle</translation>
    </message>
    <message>
        <source>SpikeBall</source>
        <translatorcomment>en:887c08423e</translatorcomment>
        <translation>SpikeBall</translation>
    </message>
    <message>
        <source>PolySpikeBall</source>
        <translatorcomment>en:1f8b747d98</translatorcomment>
        <translation>Esplosione stellare</translation>
    </message>
    <message>
        <source>PhotonSpikeBall</source>
        <translatorcomment>en:144ab9c309</translatorcomment>
        <translation>Esplosione di luce</translation>
    </message>
    <message>
        <source>Rays</source>
        <translatorcomment>en:5877805fd8</translatorcomment>
        <translation>Raggi</translation>
    </message>
    <message>
        <source>LensHalo</source>
        <translatorcomment>en:f3681d8bf1</translatorcomment>
        <translation>Alone</translation>
    </message>
    <message>
        <source>LensSpot</source>
        <translatorcomment>en:a2064a4b90</translatorcomment>
        <translation>Punti luce</translation>
    </message>
    <message>
        <source>LensBlick</source>
        <translatorcomment>en:a12ec1c2cb</translatorcomment>
        <translation>LensBlick</translation>
    </message>
    <message>
        <source>LensEllipse</source>
        <translatorcomment>en:52fdfa3b3d</translatorcomment>
        <translation>Punti luce ovali</translation>
    </message>
    <message>
        <source>Small icon</source>
        <translatorcomment>en:318bf84429</translatorcomment>
        <translation>Icone piccole</translation>
    </message>
    <message>
        <source>Large icon</source>
        <translatorcomment>en:d540ca4d88</translatorcomment>
        <translation>Icone grandi</translation>
    </message>
    <message>
        <source>No Element Selected</source>
        <translatorcomment>en:345384080b</translatorcomment>
        <translation>Nessun elemento selezionato</translation>
    </message>
    <message>
        <source>Preset is empty, there is nothing to save.</source>
        <translatorcomment>en:295c4ad3e7</translatorcomment>
        <translation>La preimpostazione è vuota, non c&apos;è niente da salvare.</translation>
    </message>
</context>
<context>
    <name>NewPresetUIClass</name>
    <message>
        <source>Save Effect</source>
        <translatorcomment>en:b7e2cab353</translatorcomment>
        <translation>Salva effetto</translation>
    </message>
    <message>
        <source>Group</source>
        <translatorcomment>en:171a0606f7</translatorcomment>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>File Path</source>
        <translatorcomment>en:c08ba79d8c</translatorcomment>
        <translation>Percorso del file</translation>
    </message>
    <message>
        <source>Save</source>
        <translatorcomment>en:efc007a393</translatorcomment>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>en:77dfd2135f</translatorcomment>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>NewsButton</name>
    <message>
        <source>Notifications</source>
        <translatorcomment>en:753a22b2eb</translatorcomment>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>Notifications_HINT</source>
        <translatorcomment>en:8107407291</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Notifiche&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Apre il pannello delle notifiche con le ultime novità sul programma.</translation>
    </message>
</context>
<context>
    <name>OptionsUIClass</name>
    <message>
        <source>Options</source>
        <translatorcomment>en:6bf5da9c08</translatorcomment>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Language</source>
        <translatorcomment>en:89b86ab0e6</translatorcomment>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Interface Scale</source>
        <translatorcomment>en:1b90d4804d</translatorcomment>
        <translation>Scala dell&apos;interfaccia</translation>
    </message>
    <message>
        <source>Interface Theme</source>
        <translatorcomment>en:29be765b8c</translatorcomment>
        <translation>Tema dell&apos;interfaccia</translation>
    </message>
    <message>
        <source>Initial Scale:</source>
        <translatorcomment>en:f3fbb63de6</translatorcomment>
        <translation>Scala iniziale:</translation>
    </message>
    <message>
        <source>Fit to view</source>
        <translatorcomment>en:cf22e88de8</translatorcomment>
        <translation>Adatta alla vista</translation>
    </message>
    <message>
        <source>100%</source>
        <translatorcomment>en:fae31ecec0</translatorcomment>
        <translation>100%</translation>
    </message>
    <message>
        <source>Lock the Control Panel</source>
        <translatorcomment>en:cd115d84d2</translatorcomment>
        <translation>Blocca il pannello di controllo</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>en:9ce3bd4224</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>en:77dfd2135f</translatorcomment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Default</source>
        <translatorcomment>en:808d7dca8a</translatorcomment>
        <translation>Predefinito</translation>
    </message>
</context>
<context>
    <name>Orbel::DataView::Navigator</name>
    <message>
        <source>Navigator</source>
        <translatorcomment>en:c8e6f949b8</translatorcomment>
        <translation>Navigatore</translation>
    </message>
</context>
<context>
    <name>Orbel::GUI::NewsWidgetsContainer</name>
    <message>
        <source>No news</source>
        <translatorcomment>en:0eb404b570</translatorcomment>
        <translation>Nessuna novità</translation>
    </message>
</context>
<context>
    <name>PluginUI</name>
    <message>
        <source>Error loading image data from host application</source>
        <translatorcomment>en:8795937adc</translatorcomment>
        <translation>Errore durante il caricamento dei dati dell&apos;immagine dall&apos;applicazione ospite</translation>
    </message>
    <message>
        <source>Error saving image data back to host application</source>
        <translatorcomment>en:3f1e5fb210</translatorcomment>
        <translation>Errore durante il salvataggio dei dati dell&apos;immagine nell&apos;applicazione ospite</translation>
    </message>
    <message>
        <source>The image is too large for the memory of this computer: %1 x %2 pixels need about %3 MB, %4 MB are available.</source>
        <translatorcomment>en:7fae2bc158</translatorcomment>
        <translation>L&apos;immagine è troppo grande per la memoria di questo computer: %1 x %2 pixel richiedono circa %3 MB, ne sono disponibili %4 MB.</translation>
    </message>
</context>
<context>
    <name>PluginUIClass</name>
    <message>
        <source>Can&apos;t rename the file</source>
        <translatorcomment>en:97dae06faf</translatorcomment>
        <translation>Impossibile rinominare il file</translation>
    </message>
    <message>
        <source>Warning</source>
        <translatorcomment>en:74e0b9c80d</translatorcomment>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>To replace file&apos;s content by current state ?</source>
        <translatorcomment>en:8c662e1841</translatorcomment>
        <translation>Vuoi sovrascrivere il file?</translation>
    </message>
    <message>
        <source>Such workspace already is
Replace contents?</source>
        <translatorcomment>en:b2808ced23</translatorcomment>
        <translation>Esiste già un&apos;area di lavoro con questo nome.
Vuoi sostituirne il contenuto?</translation>
    </message>
    <message>
        <source>Show/Hide Effects Panel</source>
        <translatorcomment>en:25d6789f6a</translatorcomment>
        <translation>Mostra/nascondi pannello effetti</translation>
    </message>
    <message>
        <source>Effect Parameters</source>
        <translatorcomment>en:0c84a0b738</translatorcomment>
        <translation>Parametri effetto</translation>
    </message>
    <message>
        <source>Halvane</source>
        <translatorcomment>en:1d3a6b1266</translatorcomment>
        <translation>Halvane</translation>
    </message>
    <message>
        <source>New image</source>
        <translatorcomment>en:837342d02a</translatorcomment>
        <translation>Nuova immagine</translation>
    </message>
    <message>
        <source>BTN_CREATE_HINT</source>
        <translatorcomment>en:40b7858423</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Nuova immagine&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Crea una nuova immagine su cui provare gli effetti di luce quando l&apos;editor non ha fornito alcuna immagine.</translation>
    </message>
    <message>
        <source>Show/Hide background</source>
        <translatorcomment>en:94e145d6fa</translatorcomment>
        <translation>Mostra/nascondi sfondo</translation>
    </message>
    <message>
        <source>btnShowBackground_HINT</source>
        <translatorcomment>en:f8896b4160</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Mostra/nascondi sfondo&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Mostra o nasconde l&apos;immagine sotto l&apos;effetto, così puoi valutare l&apos;effetto di luce da solo.</translation>
    </message>
    <message>
        <source>Show/Hide protective mask</source>
        <translatorcomment>en:9bd8771e75</translatorcomment>
        <translation>Mostra/nascondi maschera di protezione</translation>
    </message>
    <message>
        <source>btnShowProtective_HINT</source>
        <translatorcomment>en:ba90f8e864</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Mostra/nascondi area di esclusione&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Mostra o nasconde le aree protette dipinte con il &lt;b&gt;Pennello maschera&lt;/b&gt;: l&apos;effetto non le raggiunge.</translation>
    </message>
    <message>
        <source>Show/Hide effect</source>
        <translatorcomment>en:12f4a2faef</translatorcomment>
        <translation>Mostra/nascondi effetto</translation>
    </message>
    <message>
        <source>btnShowEffect_HINT</source>
        <translatorcomment>en:6fb1bb005c</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Mostra/nascondi effetto&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Mostra o nasconde l&apos;effetto di luce per confrontare l&apos;immagine con e senza di esso.</translation>
    </message>
    <message>
        <source>btnExpress_HINT</source>
        <translatorcomment>en:72c9707b12</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Rapida&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Una finestra compatta: scegli un effetto pronto, posizionalo con lo &lt;b&gt;Strumento luci&lt;/b&gt; e applicalo.</translation>
    </message>
    <message>
        <source>Express</source>
        <translatorcomment>en:8b65204096</translatorcomment>
        <translation>Rapida</translation>
    </message>
    <message>
        <source>btnAdvanced_HINT</source>
        <translatorcomment>en:06d0d4ac3f</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Avanzata&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Tutti i pannelli del programma: modifica l&apos;effetto elemento per elemento, dipingi scintille e aree di esclusione.</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translatorcomment>en:4d06472695</translatorcomment>
        <translation>Avanzata</translation>
    </message>
    <message>
        <source>Load/Save Workspace</source>
        <translatorcomment>en:a81f874528</translatorcomment>
        <translation>Carica/salva area di lavoro</translation>
    </message>
    <message>
        <source>btnWorkspace_HINT</source>
        <translatorcomment>en:f58d55c30e</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Area di lavoro&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Salva la disposizione dei pannelli come area di lavoro oppure ripristina un&apos;area salvata.</translation>
    </message>
    <message>
        <source>Last saved</source>
        <translatorcomment>en:1b761be094</translatorcomment>
        <translation>Ultima salvata</translation>
    </message>
    <message>
        <source>Default</source>
        <translatorcomment>en:808d7dca8a</translatorcomment>
        <translation>Predefinita</translation>
    </message>
    <message>
        <source>New Workspace</source>
        <translatorcomment>en:6fa4f19a13</translatorcomment>
        <translation>Nuova area di lavoro</translation>
    </message>
    <message>
        <source>Delete Workspace</source>
        <translatorcomment>en:2b1d983d10</translatorcomment>
        <translation>Elimina area di lavoro</translation>
    </message>
</context>
<context>
    <name>PresetFile</name>
    <message>
        <source>The file is not an &apos;Halvane_Preset&apos;</source>
        <translatorcomment>en:0bd8386942</translatorcomment>
        <translation>Il file non è un effetto di Halvane («Halvane_Preset»)</translation>
    </message>
    <message>
        <source>Parse error in file &apos;%1&apos;: %2</source>
        <translatorcomment>en:fa2a68b95b</translatorcomment>
        <translation>Errore di lettura del file «%1»: %2</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translatorcomment>en:f6ccd8ab7e</translatorcomment>
        <translation>Nome file non valido</translation>
    </message>
    <message>
        <source>Not found &apos;%1&apos;</source>
        <translatorcomment>en:d051746ab9</translatorcomment>
        <translation>«%1» non trovato</translation>
    </message>
    <message>
        <source>Cannot read file &apos;%1&apos;: %2</source>
        <translatorcomment>en:26abdf4345</translatorcomment>
        <translation>Impossibile leggere il file «%1»: %2</translation>
    </message>
    <message>
        <source>File too large</source>
        <translatorcomment>en:a0704a4eaa</translatorcomment>
        <translation>File troppo grande</translation>
    </message>
    <message>
        <source>Invalid format</source>
        <translatorcomment>en:274af55538</translatorcomment>
        <translation>Formato non valido</translation>
    </message>
    <message>
        <source>Error: No element type</source>
        <translatorcomment>en:274cd0f1a5</translatorcomment>
        <translation>Errore: tipo di elemento mancante</translation>
    </message>
    <message>
        <source>Error: Unknown element type</source>
        <translatorcomment>en:788e515d3e</translatorcomment>
        <translation>Errore: tipo di elemento sconosciuto</translation>
    </message>
    <message>
        <source>The file is not an &apos;Halvane_Preset&apos; version 2.0</source>
        <translatorcomment>en:a648ae1f00</translatorcomment>
        <translation>Il file non è un effetto di Halvane («Halvane_Preset») della versione 2.0</translation>
    </message>
    <message>
        <source>Too many elements</source>
        <translatorcomment>en:ab6228ff1a</translatorcomment>
        <translation>Troppi elementi</translation>
    </message>
    <message>
        <source>Not thumbnail in file &apos;%1&apos;</source>
        <translatorcomment>en:9587f78f47</translatorcomment>
        <translation>Nessuna miniatura nel file «%1»</translation>
    </message>
    <message>
        <source>Invalid preset in file &apos;%1&apos;</source>
        <translatorcomment>en:8931101378</translatorcomment>
        <translation>Effetto non valido nel file «%1»</translation>
    </message>
    <message>
        <source>Cannot write file &apos;%1&apos;: %2</source>
        <translatorcomment>en:0f8f6cf690</translatorcomment>
        <translation>Impossibile scrivere il file «%1»: %2</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translatorcomment>en:de2bd556bc</translatorcomment>
        <translation>la cartella non esiste</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translatorcomment>en:099b6e5385</translatorcomment>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translatorcomment>en:a02d2ad034</translatorcomment>
        <translation>permesso negato</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translatorcomment>en:b2e525a472</translatorcomment>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translatorcomment>en:905f1cac0b</translatorcomment>
        <translation>il disco è di sola lettura</translation>
    </message>
    <message>
        <source>the path names a folder</source>
        <translatorcomment>en:a7683a8283</translatorcomment>
        <translation>il percorso indica una cartella</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translatorcomment>en:73f0faaf63</translatorcomment>
        <translation>il nome è troppo lungo</translation>
    </message>
    <message>
        <source>the disk could not be read or written</source>
        <translatorcomment>en:413b35bd81</translatorcomment>
        <translation>non è stato possibile leggere o scrivere il disco</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translatorcomment>en:b0b7083f11</translatorcomment>
        <translation>troppi file aperti</translation>
    </message>
    <message>
        <source>an unknown error</source>
        <translatorcomment>en:c3962aa443</translatorcomment>
        <translation>un errore sconosciuto</translation>
    </message>
    <message>
        <source>system error %1</source>
        <translatorcomment>en:ae3bbbfef7</translatorcomment>
        <translation>errore di sistema %1</translation>
    </message>
    <message>
        <source>the file ends too early</source>
        <translatorcomment>en:e7b43418d5</translatorcomment>
        <translation>il file finisce troppo presto</translation>
    </message>
    <message>
        <source>the XML is damaged at line %1, column %2</source>
        <translatorcomment>en:516c215f17</translatorcomment>
        <translation>l&apos;XML è danneggiato alla riga %1, colonna %2</translation>
    </message>
</context>
<context>
    <name>UndoRedo</name>
    <message>
        <source>Hand Tool</source>
        <translatorcomment>en:f3a4051b34</translatorcomment>
        <translation>Strumento mano</translation>
    </message>
    <message>
        <source>Zoom Tool</source>
        <translatorcomment>en:566ef5c6d3</translatorcomment>
        <translation>Strumento zoom</translation>
    </message>
</context>
</TS>
