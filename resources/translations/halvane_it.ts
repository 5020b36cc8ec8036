<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>DocumentTools</name>
    <message>
        <source>HandTool_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Strumento mano&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Trascina l&apos;immagine per scorrerla quando è più grande della finestra.</translation>
    </message>
    <message>
        <source>ZoomTool_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Strumento zoom&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Fai clic per ingrandire, Alt+clic per ridurre, oppure trascina intorno alla parte da ingrandire.</translation>
    </message>
</context>
<context>
    <name>GetWsNameUIClass</name>
    <message>
        <source>Workspace Name</source>
        <translation>Nome dell&apos;area di lavoro</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Halvane</name>
    <message>
        <source>Error: presets folder %1 not found</source>
        <translation>Cartella %1 non trovata.</translation>
    </message>
    <message>
        <source>The group and its contents will be removed, you are assured?</source>
        <translation>Vuoi eliminare il gruppo con tutti i suoi effetti?</translation>
    </message>
    <message>
        <source>The preset will be removed, you are assured?</source>
        <translation>Vuoi eliminare l&apos;effetto?</translation>
    </message>
    <message>
        <source>Cannot remove a file, remove a preset from the list?</source>
        <translation>Impossibile eliminare il file. Vuoi togliere l&apos;effetto dall&apos;elenco?</translation>
    </message>
    <message>
        <source>Import Halvane presets</source>
        <translation>Importa effetti</translation>
    </message>
    <message>
        <source>All presets already imported</source>
        <translation>Gli effetti sono già stati importati.</translation>
    </message>
    <message>
        <source>It is &apos;blank&apos; preset</source>
        <translation>È un effetto vuoto.</translation>
    </message>
    <message>
        <source>XML document</source>
        <translation>Documento XML</translation>
    </message>
    <message>
        <source>Save path choosing</source>
        <translation>Salva effetto</translation>
    </message>
</context>
<context>
    <name>HalvanePresets</name>
    <message>
        <source>01_Group</source>
        <translation>Luci arcobaleno</translation>
    </message>
    <message>
        <source>02_Group</source>
        <translation>Riflessi e punti luce</translation>
    </message>
    <message>
        <source>03_Group</source>
        <translation>Stella splendente</translation>
    </message>
    <message>
        <source>04_Group</source>
        <translation>Cascata di luce</translation>
    </message>
    <message>
        <source>05_Group</source>
        <translation>Tramonto</translation>
    </message>
    <message>
        <source>06_Group</source>
        <translation>Raggi sottili</translation>
    </message>
    <message>
        <source>07_Group</source>
        <translation>Raggi larghi</translation>
    </message>
    <message>
        <source>08_Group</source>
        <translation>Disco surreale</translation>
    </message>
    <message>
        <source>09_Group</source>
        <translation>Filtri colore</translation>
    </message>
    <message>
        <source>10_Group</source>
        <translation>Chiaro di luna</translation>
    </message>
    <message>
        <source>11_Group</source>
        <translation>Scintille</translation>
    </message>
    <message>
        <source>12_Group</source>
        <translation>Luci aliene</translation>
    </message>
</context>
<context>
    <name>HalvaneTools</name>
    <message>
        <source>Lights Tool</source>
        <translation>Strumento luci</translation>
    </message>
    <message>
        <source>LightsTool_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Strumento luci&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Trascina le estremità della linea di luce per posizionare, ridimensionare e ruotare l&apos;intero effetto; trascina il punto di un elemento per spostarlo lungo la linea.</translation>
    </message>
    <message>
        <source>Star Dust Tool</source>
        <translation>Strumento polvere di stelle</translation>
    </message>
    <message>
        <source>btnDustTool_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Strumento polvere di stelle&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Dipinge scintille sull&apos;immagine. Imposta prima il pennello e le scintille nel pannello &lt;b&gt;Strumento&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomma</translation>
    </message>
    <message>
        <source>btnEraser_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Gomma&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Cancella le scintille dipinte con lo &lt;b&gt;Strumento polvere di stelle&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Mask Brush</source>
        <translation>Pennello maschera</translation>
    </message>
    <message>
        <source>btnMaskBrush_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Pennello maschera&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Dipinge un&apos;area di esclusione: l&apos;effetto non raggiunge le parti dell&apos;immagine che essa copre.</translation>
    </message>
    <message>
        <source>Mask Eraser</source>
        <translation>Gomma maschera</translation>
    </message>
    <message>
        <source>btnMaskEraser_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Gomma maschera&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Cancella l&apos;area di esclusione dipinta con il &lt;b&gt;Pennello maschera&lt;/b&gt;.</translation>
    </message>
</context>
<context>
    <name>HalvaneUIClass</name>
    <message>
        <source>Elements</source>
        <translation>Elementi</translation>
    </message>
    <message>
        <source>Element properties</source>
        <translation>Proprietà elemento</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effetti</translation>
    </message>
    <message>
        <source>Tool Options</source>
        <translation>Strumento</translation>
    </message>
    <message>
        <source>No</source>
        <comment>Ring Type</comment>
        <translation>Pieno</translation>
    </message>
    <message>
        <source>Ring 1</source>
        <comment>Ring Type</comment>
        <translation>Contorno netto</translation>
    </message>
    <message>
        <source>Ring 2</source>
        <comment>Ring Type</comment>
        <translation>Contorno morbido</translation>
    </message>
    <message>
        <source>Move To</source>
        <translation>Sposta in</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Addizione</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Moltiplica</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Schermo</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Sovrapponi</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translation>Schiarisci</translation>
    </message>
    <message>
        <source>Pass Through</source>
        <translation>Passante</translation>
    </message>
    <message>
        <source>Reset Transform</source>
        <translation>Ripristina trasformazione</translation>
    </message>
    <message>
        <source>Reset Scale</source>
        <translation>Ripristina scala</translation>
    </message>
    <message>
        <source>Reset Position</source>
        <translation>Ripristina posizione</translation>
    </message>
    <message>
        <source>Reset Aspect</source>
        <translation>Ripristina proporzioni</translation>
    </message>
    <message>
        <source>Reset Angle</source>
        <translation>Ripristina angolo</translation>
    </message>
    <message>
        <source>ring 2</source>
        <comment>Ring Type</comment>
        <translation>Contorno morbido</translation>
    </message>
    <message>
        <source>panelElementList_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Elementi&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ogni effetto di luce è composto da elementi che hanno parametri propri. Puoi modificare la struttura dell&apos;effetto nel pannello &lt;b&gt;Elementi&lt;/b&gt;.&lt;br&gt;L&apos;elemento selezionato (modificabile) è evidenziato in grigio nell&apos;elenco degli elementi aggiunti. I suoi parametri si trovano nel pannello &lt;b&gt;Proprietà elemento&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Add element</source>
        <translation>Aggiungi elemento</translation>
    </message>
    <message>
        <source>Copy element</source>
        <translation>Copia elemento</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Delete element</source>
        <translation>Elimina elemento</translation>
    </message>
    <message>
        <source>Delete all elements</source>
        <translation>Elimina tutti gli elementi</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>panelElementOption_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Proprietà elemento&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Modifica le proprietà dell&apos;elemento selezionato. Alcune impostazioni sono comuni alla maggior parte degli elementi; inoltre ogni elemento ha un gruppo di parametri speciali.</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Posizione &amp;&amp; dimensione</translation>
    </message>
    <message>
        <source>boxElementGeometry_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Posizione &amp; dimensione&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Questo gruppo contiene i parametri per regolare la posizione e la dimensione dell&apos;elemento di luce.</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Spostamento</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scala</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotazione</translation>
    </message>
    <message>
        <source>Blend &amp;&amp; Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>boxElementColors_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Colore&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Con questo gruppo di parametri puoi cambiare il colore e la trasparenza dell&apos;elemento selezionato e il modo in cui si fonde con gli elementi sottostanti.&lt;br&gt;&lt;i&gt;Nota:&lt;/i&gt; per gli elementi &lt;strong&gt;Alone&lt;/strong&gt;, &lt;strong&gt;Punti luce&lt;/strong&gt; e &lt;strong&gt;Punti luce ovali&lt;/strong&gt; puoi cambiare solo &lt;strong&gt;Metodo di fusione &lt;/strong&gt;e &lt;strong&gt;Opacità&lt;/strong&gt;.</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacità</translation>
    </message>
    <message>
        <source>Blend</source>
        <translation>Metodo di fusione</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Heat</source>
        <translation>Bagliore</translation>
    </message>
    <message>
        <source>Aureole</source>
        <translation>Alone</translation>
    </message>
    <message>
        <source>Element Parameters</source>
        <translation>Parametri speciali</translation>
    </message>
    <message>
        <source>boxElementParams_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Parametri speciali&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Il gruppo contiene le impostazioni specifiche dell&apos;elemento selezionato.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Predefiniti</translation>
    </message>
    <message>
        <source>panelMasterOption_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Parametri effetto &lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;In questo pannello puoi regolare le impostazioni dell&apos;intero effetto, con tutti i suoi elementi.</translation>
    </message>
    <message>
        <source>panelPresetList_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Effetti &lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Il pannello offre una serie di effetti di luce pronti all&apos;uso (preimpostazioni), che puoi applicare così come sono oppure modificare. Puoi prima fare pratica con gli effetti disponibili e poi crearne di tuoi.&lt;br&gt;Ogni effetto di luce è composto da elementi semplici. Combina più elementi e regola la loro posizione e i loro parametri.</translation>
    </message>
    <message>
        <source>Not to load effect position</source>
        <translation>Blocca posizione</translation>
    </message>
    <message>
        <source>NoLoadEffPosition_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Blocca posizione&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Attiva questa casella per applicare tutti gli effetti nella stessa posizione e con la stessa dimensione, definite con lo strumento &lt;b&gt;Trasforma&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>Modalità di visualizzazione</translation>
    </message>
    <message>
        <source>To collapse all groups</source>
        <translation>Comprimi gruppi</translation>
    </message>
    <message>
        <source>Load preset</source>
        <translation>Applica effetto</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translation>Salva effetto</translation>
    </message>
    <message>
        <source>Import a presets</source>
        <translation>Importa effetto</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Nuovo gruppo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>panelToolOption_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Strumento&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Il pannello mostra le opzioni degli strumenti. Sono disponibili anche in un riquadro a comparsa che si apre facendo clic con il tasto destro sull&apos;immagine.</translation>
    </message>
    <message>
        <source>Brush Parameters</source>
        <translation>Parametri pennello</translation>
    </message>
    <message>
        <source>boxToolBrushParams_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Parametri pennello&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Il gruppo mostra le opzioni dello strumento selezionato. Questi parametri generali sono disponibili per tutti gli strumenti.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione pennello</translation>
    </message>
    <message>
        <source>Hardness</source>
        <translation>Durezza</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Spaziatura</translation>
    </message>
    <message>
        <source>Layer Parameters</source>
        <translation>Parametri livello</translation>
    </message>
    <message>
        <source>boxToolStarLayer_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Parametri livello&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Questi parametri modificano il livello su cui si usa il &lt;b&gt;Pennello scintille&lt;/b&gt;. Opacità e metodo di fusione del livello si possono cambiare in qualsiasi momento; gli altri parametri vanno regolati prima di usare il pennello.</translation>
    </message>
    <message>
        <source>Star Parameters</source>
        <translation>Parametri elemento</translation>
    </message>
    <message>
        <source>boxToolStarParams_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Parametri elemento&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Il gruppo contiene le opzioni degli elementi aggiunti con il &lt;b&gt;Pennello scintille&lt;/b&gt;. Regola queste impostazioni, poi dipingi con il pennello sull&apos;immagine.</translation>
    </message>
    <message>
        <source>Dust Type</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Base Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Base Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Base</source>
        <comment>DustTab</comment>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Glow Power</source>
        <translation>Morbidezza</translation>
    </message>
    <message>
        <source>Color Dispersion</source>
        <translation>Colore casuale</translation>
    </message>
    <message>
        <source>Size dispersion</source>
        <translation>Dimensione casuale</translation>
    </message>
    <message>
        <source>Rotate dispersion</source>
        <translation>Rotazione casuale</translation>
    </message>
    <message>
        <source>Kind</source>
        <comment>DustTab</comment>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Ring Type</source>
        <translation>Tipo di riempimento</translation>
    </message>
    <message>
        <source>Creamy</source>
        <translation>Sfocatura</translation>
    </message>
    <message>
        <source>Center Light</source>
        <translation>Bagliore</translation>
    </message>
    <message>
        <source>Pattern Type</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Blade Curvature</source>
        <translation>Deformazione</translation>
    </message>
    <message>
        <source>Protective Mask</source>
        <translation>Area di esclusione</translation>
    </message>
    <message>
        <source>boxToolMaskParams_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Opzioni area di esclusione&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Queste opzioni permettono di scegliere l&apos;aspetto delle aree protette.&lt;br&gt;Puoi mostrare o nascondere queste aree con l&apos;apposito pulsante nel pannello superiore.</translation>
    </message>
    <message>
        <source>Filled with color</source>
        <translation>Riempito di colore</translation>
    </message>
    <message>
        <source>&quot;Chess field&quot;</source>
        <translation>Scacchiera</translation>
    </message>
</context>
<context>
    <name>HintToolTips</name>
    <message>
        <source>PluginStart</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Halvane&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Aggiungi effetti di luce alla tua immagine: scegli un effetto nel pannello &lt;b&gt;Effetti&lt;/b&gt;, poi trascina la linea di luce con lo &lt;b&gt;Strumento luci&lt;/b&gt; per posizionarlo. Tieni il puntatore su un controllo per leggerne qui il suggerimento.</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Suggerimenti</translation>
    </message>
</context>
<context>
    <name>HotkeysUI</name>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Apply Image</source>
        <translation>Applica all&apos;immagine</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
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
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>ScaleX</source>
        <translation>Scala X</translation>
    </message>
    <message>
        <source>ScaleY</source>
        <translation>Scala Y</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacità</translation>
    </message>
    <message>
        <source>BlendMode</source>
        <translation>Metodo di fusione</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>HeatColor</source>
        <translation>Colore bagliore</translation>
    </message>
    <message>
        <source>GlowColor</source>
        <translation>Colore alone</translation>
    </message>
    <message>
        <source>Aureole Power</source>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>Aureole Width</source>
        <translation>Larghezza alone</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Seme casuale</translation>
    </message>
    <message>
        <source>Ring Wide</source>
        <translation>Larghezza anello</translation>
    </message>
    <message>
        <source>Side Count</source>
        <translation>Lati</translation>
    </message>
    <message>
        <source>Half</source>
        <translation>Metà</translation>
    </message>
    <message>
        <source>Stripe Count</source>
        <translation>Linee</translation>
    </message>
    <message>
        <source>Length Deviation</source>
        <translation>Lunghezza casuale</translation>
    </message>
    <message>
        <source>Angle Randomize</source>
        <translation>Angolo casuale</translation>
    </message>
    <message>
        <source>Max Distance</source>
        <translation>Dimensione elemento</translation>
    </message>
    <message>
        <source>Particle Count</source>
        <translation>Particelle</translation>
    </message>
    <message>
        <source>Track Length</source>
        <translation>Lunghezza particelle</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Lunghezza casuale</translation>
    </message>
    <message>
        <source>Ray Count</source>
        <translation>Raggi</translation>
    </message>
    <message>
        <source>Ray Width</source>
        <translation>Larghezza raggi</translation>
    </message>
    <message>
        <source>Inner Count</source>
        <translation>Raggi interni</translation>
    </message>
    <message>
        <source>Spike Count</source>
        <translation>Raggi</translation>
    </message>
    <message>
        <source>Spike Length</source>
        <translation>Lunghezza raggi</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>Larghezza raggi</translation>
    </message>
    <message>
        <source>Spike Width</source>
        <translation>Larghezza raggi</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Halo Expand</source>
        <translation>Raggio</translation>
    </message>
    <message>
        <source>Chrome Width</source>
        <translation>Larghezza anello</translation>
    </message>
    <message>
        <source>Chrome Shift</source>
        <translation>Spostamento spettro</translation>
    </message>
    <message>
        <source>Spot Count</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Spot Size</source>
        <translation>Dimensione punti</translation>
    </message>
    <message>
        <source>Round Part</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densità</translation>
    </message>
    <message>
        <source>Spot Edge</source>
        <translation>Nitidezza bordi</translation>
    </message>
    <message>
        <source>Spot Chrome</source>
        <translation>Spettro</translation>
    </message>
    <message>
        <source>RelContrast</source>
        <translation>Attenuazione</translation>
    </message>
    <message>
        <source>Ellipse Count</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Ellipse Edge</source>
        <translation>Attenuazione</translation>
    </message>
    <message>
        <source>Ellipse Chrome</source>
        <translation>Spettro</translation>
    </message>
</context>
<context>
    <name>LightElements</name>
    <message>
        <source>Blob</source>
        <translation>Sfera</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>Anello</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Poligono</translation>
    </message>
    <message>
        <source>Stripe</source>
        <translation>Striscia di luce</translation>
    </message>
    <message>
        <source>PolyStripe</source>
        <translation>Fasci di luce</translation>
    </message>
    <message>
        <source>Particles</source>
        <translation>Particelle</translation>
    </message>
    <message>
        <source>SpikeBall</source>
        <translation>SpikeBall</translation>
    </message>
    <message>
        <source>PolySpikeBall</source>
        <translation>Esplosione stellare</translation>
    </message>
    <message>
        <source>PhotonSpikeBall</source>
        <translation>Esplosione di luce</translation>
    </message>
    <message>
        <source>Rays</source>
        <translation>Raggi</translation>
    </message>
    <message>
        <source>LensHalo</source>
        <translation>Alone</translation>
    </message>
    <message>
        <source>LensSpot</source>
        <translation>Punti luce</translation>
    </message>
    <message>
        <source>LensBlick</source>
        <translation>LensBlick</translation>
    </message>
    <message>
        <source>LensEllipse</source>
        <translation>Punti luce ovali</translation>
    </message>
    <message>
        <source>Small icon</source>
        <translation>Icone piccole</translation>
    </message>
    <message>
        <source>Large icon</source>
        <translation>Icone grandi</translation>
    </message>
    <message>
        <source>No Element Selected</source>
        <translation>Nessun elemento selezionato</translation>
    </message>
    <message>
        <source>Preset is empty, there is nothing to save.</source>
        <translation>La preimpostazione è vuota, non c&apos;è niente da salvare.</translation>
    </message>
</context>
<context>
    <name>NewPresetUIClass</name>
    <message>
        <source>Save Effect</source>
        <translation>Salva effetto</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>Percorso del file</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>NewsButton</name>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>Notifications_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Notifiche&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Apre il pannello delle notifiche con le ultime novità sul programma.</translation>
    </message>
</context>
<context>
    <name>OptionsUIClass</name>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Interface Scale</source>
        <translation>Scala dell&apos;interfaccia</translation>
    </message>
    <message>
        <source>Interface Theme</source>
        <translation>Tema dell&apos;interfaccia</translation>
    </message>
    <message>
        <source>Initial Scale:</source>
        <translation>Scala iniziale:</translation>
    </message>
    <message>
        <source>Fit to view</source>
        <translation>Adatta alla vista</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Lock the Control Panel</source>
        <translation>Blocca il pannello di controllo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
</context>
<context>
    <name>Orbel::DataView::Navigator</name>
    <message>
        <source>Navigator</source>
        <translation>Navigatore</translation>
    </message>
</context>
<context>
    <name>Orbel::GUI::NewsWidgetsContainer</name>
    <message>
        <source>No news</source>
        <translation>Nessuna novità</translation>
    </message>
</context>
<context>
    <name>PluginUI</name>
    <message>
        <source>Error loading image data from host application</source>
        <translation>Errore durante il caricamento dei dati dell&apos;immagine dall&apos;applicazione ospite</translation>
    </message>
    <message>
        <source>Error saving image data back to host application</source>
        <translation>Errore durante il salvataggio dei dati dell&apos;immagine nell&apos;applicazione ospite</translation>
    </message>
    <message>
        <source>The image is too large for the memory of this computer: %1 x %2 pixels need about %3 MB, %4 MB are available.</source>
        <translation>L&apos;immagine è troppo grande per la memoria di questo computer: %1 x %2 pixel richiedono circa %3 MB, ne sono disponibili %4 MB.</translation>
    </message>
</context>
<context>
    <name>PluginUIClass</name>
    <message>
        <source>Can&apos;t rename the file</source>
        <translation>Impossibile rinominare il file</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>To replace file&apos;s content by current state ?</source>
        <translation>Vuoi sovrascrivere il file?</translation>
    </message>
    <message>
        <source>Such workspace already is
Replace contents?</source>
        <translation>Esiste già un&apos;area di lavoro con questo nome.
Vuoi sostituirne il contenuto?</translation>
    </message>
    <message>
        <source>Show/Hide Effects Panel</source>
        <translation>Mostra/nascondi pannello effetti</translation>
    </message>
    <message>
        <source>Effect Parameters</source>
        <translation>Parametri effetto</translation>
    </message>
    <message>
        <source>Halvane</source>
        <translation>Halvane</translation>
    </message>
    <message>
        <source>New image</source>
        <translation>Nuova immagine</translation>
    </message>
    <message>
        <source>BTN_CREATE_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Nuova immagine&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Crea una nuova immagine su cui provare gli effetti di luce quando l&apos;editor non ha fornito alcuna immagine.</translation>
    </message>
    <message>
        <source>Show/Hide background</source>
        <translation>Mostra/nascondi sfondo</translation>
    </message>
    <message>
        <source>btnShowBackground_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Mostra/nascondi sfondo&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Mostra o nasconde l&apos;immagine sotto l&apos;effetto, così puoi valutare l&apos;effetto di luce da solo.</translation>
    </message>
    <message>
        <source>Show/Hide protective mask</source>
        <translation>Mostra/nascondi maschera di protezione</translation>
    </message>
    <message>
        <source>btnShowProtective_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Mostra/nascondi area di esclusione&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Mostra o nasconde le aree protette dipinte con il &lt;b&gt;Pennello maschera&lt;/b&gt;: l&apos;effetto non le raggiunge.</translation>
    </message>
    <message>
        <source>Show/Hide effect</source>
        <translation>Mostra/nascondi effetto</translation>
    </message>
    <message>
        <source>btnShowEffect_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Mostra/nascondi effetto&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Mostra o nasconde l&apos;effetto di luce per confrontare l&apos;immagine con e senza di esso.</translation>
    </message>
    <message>
        <source>btnExpress_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Rapida&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Una finestra compatta: scegli un effetto pronto, posizionalo con lo &lt;b&gt;Strumento luci&lt;/b&gt; e applicalo.</translation>
    </message>
    <message>
        <source>Express</source>
        <translation>Rapida</translation>
    </message>
    <message>
        <source>btnAdvanced_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Avanzata&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Tutti i pannelli del programma: modifica l&apos;effetto elemento per elemento, dipingi scintille e aree di esclusione.</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzata</translation>
    </message>
    <message>
        <source>Load/Save Workspace</source>
        <translation>Carica/salva area di lavoro</translation>
    </message>
    <message>
        <source>btnWorkspace_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Area di lavoro&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Salva la disposizione dei pannelli come area di lavoro oppure ripristina un&apos;area salvata.</translation>
    </message>
    <message>
        <source>Last saved</source>
        <translation>Ultima salvata</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinita</translation>
    </message>
    <message>
        <source>New Workspace</source>
        <translation>Nuova area di lavoro</translation>
    </message>
    <message>
        <source>Delete Workspace</source>
        <translation>Elimina area di lavoro</translation>
    </message>
</context>
<context>
    <name>UndoRedo</name>
    <message>
        <source>Hand Tool</source>
        <translation>Strumento mano</translation>
    </message>
    <message>
        <source>Zoom Tool</source>
        <translation>Strumento zoom</translation>
    </message>
</context>
</TS>
