<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>ColorComponentClass</name>
    <message>
        <source>ColorComponent_Sliders_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Colore&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Imposta il colore con i cursori o digita i valori delle sue componenti.</translation>
    </message>
</context>
<context>
    <name>ColorDialog</name>
    <message>
        <source>Select Color</source>
        <translation>Seleziona colore</translation>
    </message>
</context>
<context>
    <name>CombinerUIClass</name>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Blend Mode</source>
        <translation>Metodo di fusione</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacità</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canali</translation>
    </message>
    <message>
        <source>Blend If</source>
        <translation>Fondi se</translation>
    </message>
    <message>
        <source>This Layer</source>
        <translation>Questo livello</translation>
    </message>
    <message>
        <source>Underlying Layer</source>
        <translation>Livello sottostante</translation>
    </message>
</context>
<context>
    <name>Combiners</name>
    <message>
        <source>Pass Through</source>
        <translation>Passante</translation>
    </message>
    <message>
        <source>PassThrough_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Passante&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Questo metodo si può scegliere per un gruppo di livelli. Se nell&apos;elenco dei metodi di fusione si sceglie &lt;b&gt;Passante&lt;/b&gt;, i livelli del gruppo interagiscono tra loro e con i livelli sottostanti nel modo consueto, come se non fossero raggruppati.</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Normal_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Normale&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Il livello attivo e quello inferiore non interagiscono: tutti i pixel del livello superiore vengono mostrati come sono. In questo metodo la fusione si ottiene solo regolando l&apos;opacità.</translation>
    </message>
    <message>
        <source>Dissolve</source>
        <translation>Dissolvi</translation>
    </message>
    <message>
        <source>Dissolve_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Dissolvi&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Funziona quando l&apos;opacità è inferiore al 100%. Riducendo l&apos;opacità, alcuni pixel del livello superiore vengono nascosti a caso e al loro posto compaiono i pixel del livello inferiore.</translation>
    </message>
    <message>
        <source>Darken</source>
        <translation>Scurisci</translation>
    </message>
    <message>
        <source>Darken_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Scurisci&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;In questo metodo il livello superiore appare di colore più scuro di quello inferiore. I pixel scuri del livello superiore restano invariati, mentre il bianco diventa trasparente.</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Moltiplica</translation>
    </message>
    <message>
        <source>Multiply_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Moltiplica&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Il livello superiore scurisce quello inferiore. I colori si combinano in modo da diventare più densi e l&apos;immagine si scurisce. Il bianco diventa trasparente.</translation>
    </message>
    <message>
        <source>Color Burn</source>
        <translation>Brucia colore</translation>
    </message>
    <message>
        <source>ColorBurn_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Brucia colore&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;In questo metodo il contrasto aumenta fondendo i pixel più scuri del livello inferiore con il colore del livello superiore. I pixel bianchi del livello diventano trasparenti. Le ombre sono più intense che con Moltiplica.</translation>
    </message>
    <message>
        <source>Linear Burn</source>
        <translation>Brucia lineare</translation>
    </message>
    <message>
        <source>LinearBurn_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Brucia lineare&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Funziona come &lt;b&gt;Brucia colore&lt;/b&gt;, ma con un effetto più morbido.</translation>
    </message>
    <message>
        <source>Darker Color</source>
        <translation>Colore più scuro</translation>
    </message>
    <message>
        <source>DarkerColor_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Colore più scuro&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Confronta i pixel del livello superiore e di quello inferiore e mostra quelli più scuri.</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translation>Schiarisci</translation>
    </message>
    <message>
        <source>Lighten_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Schiarisci&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;In questo metodo le zone più chiare del livello superiore sostituiscono quelle più scure del livello inferiore. I pixel più chiari del livello superiore restano invariati, mentre quelli neri diventano trasparenti.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Schermo</translation>
    </message>
    <message>
        <source>Screen_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Schermo&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Il livello superiore schiarisce quello inferiore in base alla propria luminosità. Il nero del livello superiore diventa trasparente.</translation>
    </message>
    <message>
        <source>Color Dodge</source>
        <translation>Scherma colore</translation>
    </message>
    <message>
        <source>ColorDodge_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Scherma colore&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;In questo metodo l&apos;immagine del livello inferiore viene schiarita riducendo il contrasto in base al colore del livello superiore. Il nero del livello superiore diventa trasparente. Sulle zone chiare l&apos;effetto è ancora più forte che con Schermo.</translation>
    </message>
    <message>
        <source>Linear Dodge</source>
        <translation>Scherma lineare</translation>
    </message>
    <message>
        <source>LinearDodge_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Scherma lineare&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Funziona come Scherma colore, ma con un effetto più leggero.</translation>
    </message>
    <message>
        <source>Lighter Color</source>
        <translation>Colore più chiaro</translation>
    </message>
    <message>
        <source>LighterColor_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Colore più chiaro&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Confronta i pixel del livello superiore e di quello inferiore e mostra quelli più chiari.</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Sovrapponi</translation>
    </message>
    <message>
        <source>Overlay_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Sovrapponi&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Questo metodo unisce gli effetti di Moltiplica e Schermo, fondendo il livello superiore con quello inferiore. Il risultato dipende dalla luminosità dei pixel dei livelli fusi: se i pixel del livello inferiore sono più scuri di quelli del livello superiore, l&apos;immagine si scurisce (Moltiplica); se sono più chiari, l&apos;immagine si schiarisce (Schermo).</translation>
    </message>
    <message>
        <source>Soft Light</source>
        <translation>Luce soffusa</translation>
    </message>
    <message>
        <source>SoftLight_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Luce soffusa&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;L&apos;immagine viene schiarita in base alla luminosità del livello superiore. Se i pixel del livello superiore sono più chiari del grigio neutro (50%), l&apos;immagine si schiarisce; se sono più scuri del grigio neutro, il livello inferiore si scurisce. Se il livello superiore è grigio neutro (esattamente 50%), non c&apos;è alcun effetto.</translation>
    </message>
    <message>
        <source>Hard Light</source>
        <translation>Luce intensa</translation>
    </message>
    <message>
        <source>HardLight_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Luce intensa&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Come nel metodo precedente, l&apos;immagine si scurisce (Moltiplica) se i pixel del livello superiore sono più scuri del grigio neutro e si schiarisce (Schermo) se sono più chiari. Il contrasto dei colori è maggiore che con Luce soffusa. Se il livello superiore è grigio neutro (esattamente 50%), non c&apos;è alcun effetto.</translation>
    </message>
    <message>
        <source>Linear Light</source>
        <translation>Luce lineare</translation>
    </message>
    <message>
        <source>LinearLight_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Luce lineare&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Se il colore del pixel del livello superiore è più chiaro del grigio al 50%, l&apos;immagine si schiarisce perché aumenta la luminosità. Se è più scuro del grigio al 50%, l&apos;immagine si scurisce perché la luminosità diminuisce. Se il livello superiore è grigio al 50%, non c&apos;è alcun effetto.</translation>
    </message>
    <message>
        <source>Vivid Light</source>
        <translation>Luce vivida</translation>
    </message>
    <message>
        <source>VividLight_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Luce vivida&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Se il colore del pixel del livello superiore è più scuro del grigio al 50%, l&apos;immagine si scurisce perché aumenta il contrasto. Se è più chiaro del grigio al 50%, l&apos;immagine si schiarisce perché il contrasto diminuisce. Se il livello superiore è grigio al 50%, non c&apos;è alcun effetto.</translation>
    </message>
    <message>
        <source>Pin Light</source>
        <translation>Luce puntiforme</translation>
    </message>
    <message>
        <source>PinLight_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Luce puntiforme&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Se il colore del pixel del livello superiore è più chiaro del grigio al 50%, i pixel più scuri del livello inferiore vengono sostituiti e quelli più chiari restano invariati. Se invece è più scuro del grigio al 50%, vengono sostituiti i pixel più chiari del livello inferiore e quelli più scuri restano invariati. Questo metodo è utile per aggiungere effetti speciali.</translation>
    </message>
    <message>
        <source>Hard Mix</source>
        <translation>Miscela netta</translation>
    </message>
    <message>
        <source>HardMix_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Miscela netta&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Il colore del pixel risultante si ottiene sommando i valori di colore dei pixel. Se per un canale la somma è 255 o più, gli viene assegnato il valore 255, altrimenti 0. Per tutti i pixel fusi, quindi, i valori dei canali rosso, verde e blu valgono 0 o 255. Di conseguenza i colori dei pixel vengono sostituiti da rosso, verde, blu, ciano, magenta, giallo, bianco o nero pieni, con un effetto di posterizzazione.</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenza</translation>
    </message>
    <message>
        <source>Difference_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Differenza&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Questo metodo mostra la differenza tonale tra il contenuto di due livelli. I colori vengono invertiti in base alla luminosità dei pixel dei livelli superiore e inferiore. Se il colore del livello superiore è bianco, i colori del livello inferiore vengono invertiti; se è nero, non cambia nulla.</translation>
    </message>
    <message>
        <source>Exclusion</source>
        <translation>Esclusione</translation>
    </message>
    <message>
        <source>Exclusion_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Esclusione&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Come nel metodo precedente, l&apos;inversione del colore dipende dalla luminosità dei pixel dei livelli superiore e inferiore. I pixel di colori intermedi appaiono grigi e il contrasto si riduce. La fusione con il bianco inverte i colori del livello inferiore; quella con il nero non ha effetto.</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Sottrai</translation>
    </message>
    <message>
        <source>Subtract_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Sottrai&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;In questo metodo il colore finale del pixel è dato dalla differenza tra i valori di colore dei pixel dei livelli. Se il risultato della sottrazione è negativo, il pixel diventa nero.</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dividi</translation>
    </message>
    <message>
        <source>Divide_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Dividi&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Il colore risultante si ottiene dividendo i valori di colore dei pixel inferiori per quelli dei pixel superiori. Se si applica all&apos;immagine una sua copia, l&apos;immagine diventa completamente bianca.</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tonalità</translation>
    </message>
    <message>
        <source>Hue_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Tonalità&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;In questo metodo i pixel risultanti prendono luminosità e saturazione dal livello inferiore e la tonalità dal livello superiore.</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>Saturation_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Saturazione&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;In questo metodo i pixel risultanti prendono luminosità e tonalità dal livello inferiore e la saturazione dal livello superiore.</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Color_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Colore&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;In questo metodo i pixel risultanti prendono la luminosità dal livello inferiore e tonalità e saturazione dal livello superiore. È utile per colorare un&apos;immagine.</translation>
    </message>
    <message>
        <source>Luminosity</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Luminosity_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Luminosità&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;In questo metodo i pixel risultanti prendono tonalità e saturazione dal livello inferiore e la luminosità dal livello superiore.</translation>
    </message>
</context>
<context>
    <name>CommonText</name>
    <message>
        <source>Load image from file</source>
        <translation>Carica immagine da file</translation>
    </message>
    <message>
        <source>LoadImage_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Apri&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Carica un&apos;immagine da un file.</translation>
    </message>
    <message>
        <source>Save result image into file</source>
        <translation>Salva l&apos;immagine risultante in un file</translation>
    </message>
    <message>
        <source>SaveImage_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Salva&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Salva l&apos;immagine risultante in un file.</translation>
    </message>
    <message>
        <source>Print result image on printer</source>
        <translation>Stampa l&apos;immagine risultante</translation>
    </message>
    <message>
        <source>Print_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Stampa&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Stampa l&apos;immagine risultante.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Help_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Guida&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Apre le pagine della guida del programma.</translation>
    </message>
    <message>
        <source>About the program</source>
        <translation>Informazioni sul programma</translation>
    </message>
    <message>
        <source>Info_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Informazioni&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Mostra la versione e la licenza del programma.</translation>
    </message>
    <message>
        <source>Apply the result to the image</source>
        <translation>Applica il risultato all&apos;immagine</translation>
    </message>
    <message>
        <source>Apply_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Applica&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Applica l&apos;effetto all&apos;immagine e chiude la finestra.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>BTN_OPTION_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Preferenze&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Apre le opzioni: lingua, tema e scala dell&apos;interfaccia.</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Esegui</translation>
    </message>
    <message>
        <source>Run_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Esegui&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Elabora l&apos;immagine con le impostazioni correnti.</translation>
    </message>
    <message>
        <source>Cancel the result</source>
        <translation>Annulla il risultato</translation>
    </message>
    <message>
        <source>Cancel_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Annulla&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Chiude la finestra senza modificare l&apos;immagine.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>BTN_UNDO_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Annulla&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Annulla l&apos;ultima modifica.</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>BTN_REDO_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Ripeti&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ripete la modifica annullata.</translation>
    </message>
    <message>
        <source>Batch processing</source>
        <translation>Elaborazione in serie</translation>
    </message>
    <message>
        <source>BTN_BATCH_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Elaborazione in serie&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Elabora più file con le stesse impostazioni.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Condividi</translation>
    </message>
    <message>
        <source>BTN_SHARE_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Condividi&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Condivide l&apos;immagine risultante.</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>copy</source>
        <translation>copia</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>Livello %1</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Gruppo %1</translation>
    </message>
</context>
<context>
    <name>DocumentFilters</name>
    <message>
        <source>Work Space not defined</source>
        <translation>Area di lavoro non definita</translation>
    </message>
    <message>
        <source>Work Space in transaction</source>
        <translation>Area di lavoro impegnata in una transazione</translation>
    </message>
</context>
<context>
    <name>EvalProgressBar</name>
    <message>
        <source>Stop</source>
        <comment>progress bar button</comment>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>progress bar button</comment>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ImageWindow</name>
    <message>
        <source>After</source>
        <translation>Dopo</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Prima</translation>
    </message>
</context>
<context>
    <name>MacMenu</name>
    <message>
        <source>%1 home page...</source>
        <translation>Pagina web di %1...</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>&amp;help...</source>
        <translation>&amp;guida...</translation>
    </message>
    <message>
        <source>ORBEL web-site</source>
        <translation>Sito web di ORBEL</translation>
    </message>
    <message>
        <source>About ORBEL</source>
        <translation>Informazioni su ORBEL</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferenze...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>Measure</name>
    <message>
        <source>pixels</source>
        <translation>pixel</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>pollici</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>points</source>
        <translation>punti</translation>
    </message>
    <message>
        <source>picas</source>
        <translation>pica</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>percento</translation>
    </message>
</context>
<context>
    <name>Orbel::DataView::Navigator</name>
    <message>
        <source>NAVIGATOR_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Navigatore&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Mostra l&apos;intera immagine; il riquadro indica la parte visibile nella finestra. Trascina il riquadro per spostarti oppure cambia la scala qui sotto.</translation>
    </message>
    <message>
        <source>Navigator</source>
        <translation>Navigatore</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Scala</translation>
    </message>
    <message>
        <source>Reduce Scale</source>
        <translation>Riduci scala</translation>
    </message>
    <message>
        <source>Increase Scale</source>
        <translation>Aumenta scala</translation>
    </message>
    <message>
        <source>Fit image</source>
        <translation>Adatta immagine</translation>
    </message>
</context>
<context>
    <name>Orbel::GPU::GPUWidget</name>
    <message>
        <source>Videocard &lt;%1&gt; not supported required caps:
</source>
        <translation>La scheda video &lt;%1&gt; non offre le funzioni richieste:
</translation>
    </message>
    <message>
        <source> Too small texture size: %1x%1
</source>
        <translation> Dimensione delle texture troppo piccola: %1x%1
</translation>
    </message>
    <message>
        <source> Not enough blend stages: %1
</source>
        <translation> Stadi di fusione insufficienti: %1
</translation>
    </message>
    <message>
        <source> Not supported texture format: %1
</source>
        <translation> Formato di texture non supportato: %1
</translation>
    </message>
    <message>
        <source>No graphic 3d accelerator has been found.
</source>
        <translation>Nessun acceleratore grafico 3D trovato.
</translation>
    </message>
</context>
<context>
    <name>OrbelApplication</name>
    <message>
        <source>Your settings could not be saved. The changes made to them will not be kept.</source>
        <translation>Impossibile salvare le impostazioni. Le modifiche apportate non verranno conservate.</translation>
    </message>
    <message>
        <source>Your settings file &quot;%1&quot; was damaged: %2.</source>
        <translation>Il file delle impostazioni &quot;%1&quot; era danneggiato: %2.</translation>
    </message>
    <message>
        <source>the lines that could not be read were left out, and the file as it was is kept as &quot;%1&quot;</source>
        <translation>le righe illeggibili sono state tralasciate e il file com&apos;era è conservato come &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no copy of it could be kept, so it is left as it was and the changes made in this session will not be kept</source>
        <translation>non è stato possibile farne una copia, quindi resta com&apos;era e le modifiche di questa sessione non verranno conservate</translation>
    </message>
    <message>
        <source>Your settings file &quot;%1&quot; is not a regular file: the settings start from their defaults and the changes made to them will not be kept.</source>
        <translation>Il file delle impostazioni &quot;%1&quot; non è un file normale: le impostazioni ripartono dai valori predefiniti e le modifiche apportate non verranno conservate.</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Auto</source>
        <translation>Automatico</translation>
    </message>
</context>
<context>
    <name>QuitDialog</name>
    <message>
        <source>Attention</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Applica</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t apply</source>
        <translation>&amp;Non applicare</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t save</source>
        <translation>&amp;Non salvare</translation>
    </message>
    <message>
        <source>Do you want to apply the changes?</source>
        <translation>Vuoi applicare le modifiche?</translation>
    </message>
    <message>
        <source>Do you want to save the changes?</source>
        <translation>Vuoi salvare le modifiche?</translation>
    </message>
    <message>
        <source>Do you want to apply the changes to %1?</source>
        <translation>Vuoi applicare le modifiche a %1?</translation>
    </message>
    <message>
        <source>Do you want to save the changes to %1?</source>
        <translation>Vuoi salvare le modifiche a %1?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ShapesLayerUIClass</name>
    <message>
        <source>Shape Fill</source>
        <translation>Riempi forma</translation>
    </message>
    <message>
        <source>Stroke Color</source>
        <translation>Traccia</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>ComponentCurrentColor_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Colore&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Fai clic sul quadrato del colore per aprire la finestra Seleziona colore.</translation>
    </message>
    <message>
        <source>Dither</source>
        <translation>Retinatura</translation>
    </message>
    <message>
        <source>Align with Layer</source>
        <translation>Allineato</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scala</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Intend First Line</source>
        <translation>Rientro prima riga</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>MotionAngle_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Angolo&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Questo parametro imposta l&apos;angolo d&apos;inclinazione della linea lungo la quale l&apos;effetto si estende sull&apos;immagine. Con i valori 0 o 180 la sfocatura è orizzontale; con il valore 90 è verticale.</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacità</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Smussatura</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Predefiniti</translation>
    </message>
</context>
<context>
    <name>StyleName</name>
    <message>
        <source>OrbelStyle</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>MidStyle</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>DarkStyle</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>ModernStyle</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>ModernGray</source>
        <translation>Scuro</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>A</source>
        <comment>angle</comment>
        <translation>A</translation>
    </message>
</context>
</TS>
