<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>ColorComponentClass</name>
    <message>
        <source>ColorComponent_Sliders_HINT</source>
        <translatorcomment>en:0977f5f708</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Colore&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Imposta il colore con i cursori o digita i valori delle sue componenti.</translation>
    </message>
</context>
<context>
    <name>ColorDialog</name>
    <message>
        <source>Select Color</source>
        <translatorcomment>en:8fdb9dcced</translatorcomment>
        <translation>Seleziona colore</translation>
    </message>
</context>
<context>
    <name>CombinerUIClass</name>
    <message>
        <source>General</source>
        <translatorcomment>en:9239ee2cda</translatorcomment>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Blend Mode</source>
        <translatorcomment>en:40c25f3ed1</translatorcomment>
        <translation>Metodo di fusione</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translatorcomment>en:f0fa69f38b</translatorcomment>
        <translation>Opacità</translation>
    </message>
    <message>
        <source>Channels</source>
        <translatorcomment>en:18e03e2a37</translatorcomment>
        <translation>Canali</translation>
    </message>
    <message>
        <source>Blend If</source>
        <translatorcomment>en:5060e75d96</translatorcomment>
        <translation>Fondi se</translation>
    </message>
    <message>
        <source>This Layer</source>
        <translatorcomment>en:019272ed77</translatorcomment>
        <translation>Questo livello</translation>
    </message>
    <message>
        <source>Underlying Layer</source>
        <translatorcomment>en:d0e5e28fed</translatorcomment>
        <translation>Livello sottostante</translation>
    </message>
</context>
<context>
    <name>Combiners</name>
    <message>
        <source>Pass Through</source>
        <translatorcomment>en:6207abf94d</translatorcomment>
        <translation>Passante</translation>
    </message>
    <message>
        <source>PassThrough_HINT</source>
        <translatorcomment>en:66b96667cf</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Passante&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Questo metodo si può scegliere per un gruppo di livelli. Se nell&apos;elenco dei metodi di fusione si sceglie &lt;b&gt;Passante&lt;/b&gt;, i livelli del gruppo interagiscono tra loro e con i livelli sottostanti nel modo consueto, come se non fossero raggruppati.</translation>
    </message>
    <message>
        <source>Normal</source>
        <translatorcomment>en:45e118d056</translatorcomment>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Normal_HINT</source>
        <translatorcomment>en:fca22929eb</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Normale&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Il livello attivo e quello inferiore non interagiscono: tutti i pixel del livello superiore vengono mostrati come sono. In questo metodo la fusione si ottiene solo regolando l&apos;opacità.  </translation>
    </message>
    <message>
        <source>Dissolve</source>
        <translatorcomment>en:d37abf6a6f</translatorcomment>
        <translation>Dissolvi</translation>
    </message>
    <message>
        <source>Dissolve_HINT</source>
        <translatorcomment>en:82a16ac45b</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Dissolvi&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Funziona quando l&apos;opacità è inferiore al 100%. Riducendo l&apos;opacità, alcuni pixel del livello superiore vengono nascosti a caso e al loro posto compaiono i pixel del livello inferiore. </translation>
    </message>
    <message>
        <source>Darken</source>
        <translatorcomment>en:d7b6ff0543</translatorcomment>
        <translation>Scurisci</translation>
    </message>
    <message>
        <source>Darken_HINT</source>
        <translatorcomment>en:0fb67cfdcf</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Scurisci&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;In questo metodo il livello superiore appare di colore più scuro di quello inferiore. I pixel scuri del livello superiore restano invariati, mentre il bianco diventa trasparente.  </translation>
    </message>
    <message>
        <source>Multiply</source>
        <translatorcomment>en:b20a305f06</translatorcomment>
        <translation>Moltiplica</translation>
    </message>
    <message>
        <source>Multiply_HINT</source>
        <translatorcomment>en:df6f13ccf7</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Moltiplica&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Il livello superiore scurisce quello inferiore. I colori si combinano in modo da diventare più densi e l&apos;immagine si scurisce. Il bianco diventa trasparente.</translation>
    </message>
    <message>
        <source>Color Burn</source>
        <translatorcomment>en:ac88da1480</translatorcomment>
        <translation>Brucia colore</translation>
    </message>
    <message>
        <source>ColorBurn_HINT</source>
        <translatorcomment>en:46ec32589b</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Brucia colore&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;In questo metodo il contrasto aumenta fondendo i pixel più scuri del livello inferiore con il colore del livello superiore. I pixel bianchi del livello diventano trasparenti. Le ombre sono più intense che con Moltiplica.</translation>
    </message>
    <message>
        <source>Linear Burn</source>
        <translatorcomment>en:603a5d8a0e</translatorcomment>
        <translation>Brucia lineare</translation>
    </message>
    <message>
        <source>LinearBurn_HINT</source>
        <translatorcomment>en:569cfe17b0</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Brucia lineare&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Funziona come &lt;b&gt;Brucia colore&lt;/b&gt;, ma con un effetto più morbido.</translation>
    </message>
    <message>
        <source>Darker Color</source>
        <translatorcomment>en:30ba187bdb</translatorcomment>
        <translation>Colore più scuro</translation>
    </message>
    <message>
        <source>DarkerColor_HINT</source>
        <translatorcomment>en:d4f6cb479e</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Colore più scuro&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Confronta i pixel del livello superiore e di quello inferiore e mostra quelli più scuri.</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translatorcomment>en:3b06e60c9a</translatorcomment>
        <translation>Schiarisci</translation>
    </message>
    <message>
        <source>Lighten_HINT</source>
        <translatorcomment>en:32482a388b</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Schiarisci&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;In questo metodo le zone più chiare del livello superiore sostituiscono quelle più scure del livello inferiore. I pixel più chiari del livello superiore restano invariati, mentre quelli neri diventano trasparenti.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translatorcomment>en:5cc847f94f</translatorcomment>
        <translation>Scolora</translation>
    </message>
    <message>
        <source>Screen_HINT</source>
        <translatorcomment>en:e98aaf2a1a</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Scolora&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Il livello superiore schiarisce quello inferiore in base alla propria luminosità. Il nero del livello superiore diventa trasparente.</translation>
    </message>
    <message>
        <source>Color Dodge</source>
        <translatorcomment>en:242f71b35d</translatorcomment>
        <translation>Scherma colore</translation>
    </message>
    <message>
        <source>ColorDodge_HINT</source>
        <translatorcomment>en:d59134c481</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Scherma colore&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;In questo metodo l&apos;immagine del livello inferiore viene schiarita riducendo il contrasto in base al colore del livello superiore. Il nero del livello superiore diventa trasparente. Sulle zone chiare l&apos;effetto è ancora più forte che con Scolora.</translation>
    </message>
    <message>
        <source>Linear Dodge</source>
        <translatorcomment>en:6216a854cf</translatorcomment>
        <translation>Scherma lineare</translation>
    </message>
    <message>
        <source>LinearDodge_HINT</source>
        <translatorcomment>en:3db8870835</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Scherma lineare&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Funziona come Scherma colore, ma con un effetto più leggero. </translation>
    </message>
    <message>
        <source>Lighter Color</source>
        <translatorcomment>en:bba57b6fef</translatorcomment>
        <translation>Colore più chiaro</translation>
    </message>
    <message>
        <source>LighterColor_HINT</source>
        <translatorcomment>en:0af7f0d467</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Colore più chiaro&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Confronta i pixel del livello superiore e di quello inferiore e mostra quelli più chiari.</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translatorcomment>en:249450cb72</translatorcomment>
        <translation>Sovrapponi</translation>
    </message>
    <message>
        <source>Overlay_HINT</source>
        <translatorcomment>en:d38acae472</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Sovrapponi&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Questo metodo unisce gli effetti di Moltiplica e Scolora, fondendo il livello superiore con quello inferiore. Il risultato dipende dalla luminosità dei pixel dei livelli fusi: se i pixel del livello inferiore sono più scuri di quelli del livello superiore, l&apos;immagine si scurisce (Moltiplica); se sono più chiari, l&apos;immagine si schiarisce (Scolora).  </translation>
    </message>
    <message>
        <source>Soft Light</source>
        <translatorcomment>en:f54e632afa</translatorcomment>
        <translation>Luce soffusa</translation>
    </message>
    <message>
        <source>SoftLight_HINT</source>
        <translatorcomment>en:59f107de7e</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Luce soffusa&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;L&apos;immagine viene schiarita in base alla luminosità del livello superiore. Se i pixel del livello superiore sono più chiari del grigio neutro (50%), l&apos;immagine si schiarisce; se sono più scuri del grigio neutro, il livello inferiore si scurisce. Se il livello superiore è grigio neutro (esattamente 50%), non c&apos;è alcun effetto.</translation>
    </message>
    <message>
        <source>Hard Light</source>
        <translatorcomment>en:79611242c2</translatorcomment>
        <translation>Luce intensa</translation>
    </message>
    <message>
        <source>HardLight_HINT</source>
        <translatorcomment>en:c741c415ac</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Luce intensa&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Come nel metodo precedente, l&apos;immagine si scurisce (Moltiplica) se i pixel del livello superiore sono più scuri del grigio neutro e si schiarisce (Scolora) se sono più chiari. Il contrasto dei colori è maggiore che con Luce soffusa. Se il livello superiore è grigio neutro (esattamente 50%), non c&apos;è alcun effetto.</translation>
    </message>
    <message>
        <source>Linear Light</source>
        <translatorcomment>en:b50bc7b1cd</translatorcomment>
        <translation>Luce lineare</translation>
    </message>
    <message>
        <source>LinearLight_HINT</source>
        <translatorcomment>en:0924c1285f</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Luce lineare&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Se il colore del pixel del livello superiore è più chiaro del grigio al 50%, l&apos;immagine si schiarisce perché aumenta la luminosità. Se è più scuro del grigio al 50%, l&apos;immagine si scurisce perché la luminosità diminuisce. Se il livello superiore è grigio al 50%, non c&apos;è alcun effetto.</translation>
    </message>
    <message>
        <source>Vivid Light</source>
        <translatorcomment>en:4ad127c929</translatorcomment>
        <translation>Luce vivida</translation>
    </message>
    <message>
        <source>VividLight_HINT</source>
        <translatorcomment>en:e13ec870cd</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Luce vivida&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Se il colore del pixel del livello superiore è più scuro del grigio al 50%, l&apos;immagine si scurisce perché aumenta il contrasto. Se è più chiaro del grigio al 50%, l&apos;immagine si schiarisce perché il contrasto diminuisce. Se il livello superiore è grigio al 50%, non c&apos;è alcun effetto.</translation>
    </message>
    <message>
        <source>Pin Light</source>
        <translatorcomment>en:f10cafeb5f</translatorcomment>
        <translation>Luce puntiforme</translation>
    </message>
    <message>
        <source>PinLight_HINT</source>
        <translatorcomment>en:cc4e2ac3b2</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Luce puntiforme&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Se il colore del pixel del livello superiore è più chiaro del grigio al 50%, i pixel più scuri del livello inferiore vengono sostituiti e quelli più chiari restano invariati. Se invece è più scuro del grigio al 50%, vengono sostituiti i pixel più chiari del livello inferiore e quelli più scuri restano invariati. Questo metodo è utile per aggiungere effetti speciali.</translation>
    </message>
    <message>
        <source>Hard Mix</source>
        <translatorcomment>en:8d985003a6</translatorcomment>
        <translation>Miscela netta</translation>
    </message>
    <message>
        <source>HardMix_HINT</source>
        <translatorcomment>en:7591114faf</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Miscela netta&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Il colore del pixel risultante si ottiene sommando i valori di colore dei pixel. Se per un canale la somma è 255 o più, gli viene assegnato il valore 255, altrimenti 0. Per tutti i pixel fusi, quindi, i valori dei canali rosso, verde e blu valgono 0 o 255. Di conseguenza i colori dei pixel vengono sostituiti da rosso, verde, blu, ciano, magenta, giallo, bianco o nero pieni, con un effetto di posterizzazione.</translation>
    </message>
    <message>
        <source>Difference</source>
        <translatorcomment>en:b16f1f6654</translatorcomment>
        <translation>Differenza</translation>
    </message>
    <message>
        <source>Difference_HINT</source>
        <translatorcomment>en:636c63979f</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Differenza&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Questo metodo mostra la differenza tonale tra il contenuto di due livelli. I colori vengono invertiti in base alla luminosità dei pixel dei livelli superiore e inferiore. Se il colore del livello superiore è bianco, i colori del livello inferiore vengono invertiti; se è nero, non cambia nulla.</translation>
    </message>
    <message>
        <source>Exclusion</source>
        <translatorcomment>en:5f3e6fdaf6</translatorcomment>
        <translation>Esclusione</translation>
    </message>
    <message>
        <source>Exclusion_HINT</source>
        <translatorcomment>en:ae11842b5f</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Esclusione&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Come nel metodo precedente, l&apos;inversione del colore dipende dalla luminosità dei pixel dei livelli superiore e inferiore. I pixel di colori intermedi appaiono grigi e il contrasto si riduce. La fusione con il bianco inverte i colori del livello inferiore; quella con il nero non ha effetto.</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translatorcomment>en:ae5f61e523</translatorcomment>
        <translation>Sottrai</translation>
    </message>
    <message>
        <source>Subtract_HINT</source>
        <translatorcomment>en:a1f5b41b3d</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Sottrai&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;In questo metodo il colore finale del pixel è dato dalla differenza tra i valori di colore dei pixel dei livelli. Se il risultato della sottrazione è negativo, il pixel diventa nero. </translation>
    </message>
    <message>
        <source>Divide</source>
        <translatorcomment>en:104ed7c21c</translatorcomment>
        <translation>Dividi</translation>
    </message>
    <message>
        <source>Divide_HINT</source>
        <translatorcomment>en:1be3bdf3e4</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Dividi&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Il colore risultante si ottiene dividendo i valori di colore dei pixel inferiori per quelli dei pixel superiori. Se si applica all&apos;immagine una sua copia, l&apos;immagine diventa completamente bianca.  </translation>
    </message>
    <message>
        <source>Hue</source>
        <translatorcomment>en:7e58a6e8d8</translatorcomment>
        <translation>Tonalità</translation>
    </message>
    <message>
        <source>Hue_HINT</source>
        <translatorcomment>en:e55e4fd2b9</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Tonalità&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;In questo metodo i pixel risultanti prendono luminosità e saturazione dal livello inferiore e la tonalità dal livello superiore.</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translatorcomment>en:20a32bc870</translatorcomment>
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>Saturation_HINT</source>
        <translatorcomment>en:511a8f4a9f</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Saturazione&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;In questo metodo i pixel risultanti prendono luminosità e tonalità dal livello inferiore e la saturazione dal livello superiore.</translation>
    </message>
    <message>
        <source>Color</source>
        <translatorcomment>en:1d0c8304ba</translatorcomment>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Color_HINT</source>
        <translatorcomment>en:3441230506</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Colore&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;In questo metodo i pixel risultanti prendono la luminosità dal livello inferiore e tonalità e saturazione dal livello superiore. È utile per il viraggio dell&apos;immagine.</translation>
    </message>
    <message>
        <source>Luminosity</source>
        <translatorcomment>en:30f4fabb90</translatorcomment>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Luminosity_HINT</source>
        <translatorcomment>en:6d0f22e7cd</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Luminosità&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;In questo metodo i pixel risultanti prendono tonalità e saturazione dal livello inferiore e la luminosità dal livello superiore.</translation>
    </message>
</context>
<context>
    <name>CommonText</name>
    <message>
        <source>Load image from file</source>
        <translatorcomment>en:6305b1ef11</translatorcomment>
        <translation>Carica immagine da file</translation>
    </message>
    <message>
        <source>LoadImage_HINT</source>
        <translatorcomment>en:701a05968d</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Apri&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Carica un&apos;immagine da un file.</translation>
    </message>
    <message>
        <source>Save result image into file</source>
        <translatorcomment>en:d95b1c4682</translatorcomment>
        <translation>Salva l&apos;immagine risultante in un file</translation>
    </message>
    <message>
        <source>SaveImage_HINT</source>
        <translatorcomment>en:bc78e19d96</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Salva&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Salva l&apos;immagine risultante in un file.</translation>
    </message>
    <message>
        <source>Print result image on printer</source>
        <translatorcomment>en:ed6d0e0151</translatorcomment>
        <translation>Stampa l&apos;immagine risultante</translation>
    </message>
    <message>
        <source>Print_HINT</source>
        <translatorcomment>en:bb18fe440e</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Stampa&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Stampa l&apos;immagine risultante.</translation>
    </message>
    <message>
        <source>Help</source>
        <translatorcomment>en:c47ae15370</translatorcomment>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Help_HINT</source>
        <translatorcomment>en:ac8ae6e069</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Guida&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Apre le pagine della guida del programma.</translation>
    </message>
    <message>
        <source>About the program</source>
        <translatorcomment>en:9ec9d4d4e1</translatorcomment>
        <translation>Informazioni sul programma</translation>
    </message>
    <message>
        <source>Info_HINT</source>
        <translatorcomment>en:3f7f219da3</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Informazioni&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Mostra la versione e la licenza del programma.</translation>
    </message>
    <message>
        <source>Apply the result to the image</source>
        <translatorcomment>en:c48eeb2942</translatorcomment>
        <translation>Applica il risultato all&apos;immagine</translation>
    </message>
    <message>
        <source>Apply_HINT</source>
        <translatorcomment>en:71a42d6ad9</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Applica&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Applica l&apos;effetto all&apos;immagine e chiude la finestra.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translatorcomment>en:9dfd349ebe</translatorcomment>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>BTN_OPTION_HINT</source>
        <translatorcomment>en:d6a97ca361</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Preferenze&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Apre le opzioni: lingua, tema e scala dell&apos;interfaccia.</translation>
    </message>
    <message>
        <source>Run</source>
        <translatorcomment>en:b1b392607d</translatorcomment>
        <translation>Esegui</translation>
    </message>
    <message>
        <source>Run_HINT</source>
        <translatorcomment>en:70e4aedfd3</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Esegui&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Elabora l&apos;immagine con le impostazioni correnti.</translation>
    </message>
    <message>
        <source>Cancel the result</source>
        <translatorcomment>en:dc8ec97985</translatorcomment>
        <translation>Annulla il risultato</translation>
    </message>
    <message>
        <source>Cancel_HINT</source>
        <translatorcomment>en:b1c6686014</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Annulla&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Chiude la finestra senza modificare l&apos;immagine.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translatorcomment>en:39fc721248</translatorcomment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>BTN_UNDO_HINT</source>
        <translatorcomment>en:bdd9745e8e</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Annulla&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Annulla l&apos;ultima modifica.</translation>
    </message>
    <message>
        <source>Redo</source>
        <translatorcomment>en:471b94d402</translatorcomment>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>BTN_REDO_HINT</source>
        <translatorcomment>en:4f6e800251</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Ripeti&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ripete la modifica annullata.</translation>
    </message>
    <message>
        <source>Batch processing</source>
        <translatorcomment>en:7364c1c011</translatorcomment>
        <translation>Elaborazione in serie</translation>
    </message>
    <message>
        <source>BTN_BATCH_HINT</source>
        <translatorcomment>en:bff60905d4</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Elaborazione in serie&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Elabora più file con le stesse impostazioni.</translation>
    </message>
    <message>
        <source>Share</source>
        <translatorcomment>en:09ca55ca52</translatorcomment>
        <translation>Condividi</translation>
    </message>
    <message>
        <source>BTN_SHARE_HINT</source>
        <translatorcomment>en:e19b296888</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Condividi&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Condivide l&apos;immagine risultante.</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>copy</source>
        <translatorcomment>en:f84e2e2dad</translatorcomment>
        <translation>copia</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translatorcomment>en:d55bd90dd9</translatorcomment>
        <translation>Livello %1</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translatorcomment>en:a4c1b2b87a</translatorcomment>
        <translation>Gruppo %1</translation>
    </message>
</context>
<context>
    <name>DocumentFilters</name>
    <message>
        <source>Work Space not defined</source>
        <translatorcomment>en:005a71597e</translatorcomment>
        <translation>Area di lavoro non definita</translation>
    </message>
    <message>
        <source>Work Space in transaction</source>
        <translatorcomment>en:f498393c5f</translatorcomment>
        <translation>Area di lavoro impegnata in una transazione</translation>
    </message>
</context>
<context>
    <name>EvalProgressBar</name>
    <message>
        <source>Stop</source>
        <comment>progress bar button</comment>
        <translatorcomment>en:9e253470c8</translatorcomment>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>progress bar button</comment>
        <translatorcomment>en:77dfd2135f</translatorcomment>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ImageWindow</name>
    <message>
        <source>After</source>
        <translatorcomment>en:79ba5e1b3f</translatorcomment>
        <translation>Dopo</translation>
    </message>
    <message>
        <source>Before</source>
        <translatorcomment>en:74f39697ac</translatorcomment>
        <translation>Prima</translation>
    </message>
</context>
<context>
    <name>MacMenu</name>
    <message>
        <source>%1 home page...</source>
        <translatorcomment>en:367a1fc215</translatorcomment>
        <translation>Pagina web di %1...</translation>
    </message>
    <message>
        <source>Apply</source>
        <translatorcomment>en:cfea419c3b</translatorcomment>
        <translation>Applica</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translatorcomment>en:50f1fb3394</translatorcomment>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>ORBEL web-site</source>
        <translatorcomment>en:d9045bc0c7</translatorcomment>
        <translation>Sito web di ORBEL</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translatorcomment>en:d0ceb3c3f4</translatorcomment>
        <translation>Preferenze...</translation>
    </message>
    <message>
        <source>%1 &amp;help...</source>
        <translatorcomment>en:7de00ded06</translatorcomment>
        <translation>&amp;Guida di %1...</translation>
    </message>
    <message>
        <source>About %1...</source>
        <translatorcomment>en:41de952037</translatorcomment>
        <translation>Informazioni su %1...</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translatorcomment>en:7b109ed6d1</translatorcomment>
        <translation>Esci da %1</translation>
    </message>
</context>
<context>
    <name>Measure</name>
    <message>
        <source>pixels</source>
        <translatorcomment>en:09bc7b2dcc</translatorcomment>
        <translation>pixel</translation>
    </message>
    <message>
        <source>inches</source>
        <translatorcomment>en:45766b4856</translatorcomment>
        <translation>pollici</translation>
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
        <translation>punti</translation>
    </message>
    <message>
        <source>picas</source>
        <translatorcomment>en:fd1a5bf7cf</translatorcomment>
        <translation>pica</translation>
    </message>
    <message>
        <source>percent</source>
        <translatorcomment>en:56b2495454</translatorcomment>
        <translation>percento</translation>
    </message>
</context>
<context>
    <name>Orbel::DataView::Navigator</name>
    <message>
        <source>NAVIGATOR_HINT</source>
        <translatorcomment>en:cb715b49ef</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Navigatore&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Mostra l&apos;intera immagine; il riquadro indica la parte visibile nella finestra. Trascina il riquadro per spostarti oppure cambia la scala qui sotto.</translation>
    </message>
    <message>
        <source>Navigator</source>
        <translatorcomment>en:c8e6f949b8</translatorcomment>
        <translation>Navigatore</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translatorcomment>en:0b4193c5fc</translatorcomment>
        <translation>Scala</translation>
    </message>
    <message>
        <source>Reduce Scale</source>
        <translatorcomment>en:d54fcbf31e</translatorcomment>
        <translation>Riduci scala</translation>
    </message>
    <message>
        <source>Increase Scale</source>
        <translatorcomment>en:9732b29c0b</translatorcomment>
        <translation>Aumenta scala</translation>
    </message>
    <message>
        <source>Fit image</source>
        <translatorcomment>en:5fbe15d2e1</translatorcomment>
        <translation>Adatta immagine</translation>
    </message>
    <message>
        <source>%1%</source>
        <translatorcomment>en:afedef4092</translatorcomment>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>Orbel::GPU::GPUWidget</name>
    <message>
        <source>Videocard &lt;%1&gt; not supported required caps:
</source>
        <translatorcomment>en:75cbd4b030</translatorcomment>
        <translation>La scheda video &lt;%1&gt; non offre le funzioni richieste:
</translation>
    </message>
    <message>
        <source> Too small texture size: %1x%1
</source>
        <translatorcomment>en:5f77bd2035</translatorcomment>
        <translation> Dimensione delle texture troppo piccola: %1x%1
</translation>
    </message>
    <message>
        <source> Not enough blend stages: %1
</source>
        <translatorcomment>en:9c91bf67b1</translatorcomment>
        <translation> Stadi di fusione insufficienti: %1
</translation>
    </message>
    <message>
        <source> Not supported texture format: %1
</source>
        <translatorcomment>en:0617a25039</translatorcomment>
        <translation> Formato di texture non supportato: %1
</translation>
    </message>
    <message>
        <source>No graphic 3d accelerator has been found.
</source>
        <translatorcomment>en:a6fdf9a5de</translatorcomment>
        <translation>Nessun acceleratore grafico 3D trovato.
</translation>
    </message>
</context>
<context>
    <name>OrbelApplication</name>
    <message>
        <source>Your settings could not be saved. The changes made to them will not be kept.</source>
        <translatorcomment>en:9f08795d3b</translatorcomment>
        <translation>Impossibile salvare le impostazioni. Le modifiche apportate non verranno conservate.</translation>
    </message>
    <message>
        <source>Your settings file &quot;%1&quot; was damaged: %2.</source>
        <translatorcomment>en:a4a7902ea6</translatorcomment>
        <translation>Il file delle impostazioni «%1» era danneggiato: %2.</translation>
    </message>
    <message>
        <source>the lines that could not be read were left out, and the file as it was is kept as &quot;%1&quot;</source>
        <translatorcomment>en:ac65dd3cca</translatorcomment>
        <translation>le righe illeggibili sono state tralasciate e il file com&apos;era è conservato come «%1»</translation>
    </message>
    <message>
        <source>no copy of it could be kept, so it is left as it was and the changes made in this session will not be kept</source>
        <translatorcomment>en:50750731e6</translatorcomment>
        <translation>non è stato possibile farne una copia, quindi resta com&apos;era e le modifiche di questa sessione non verranno conservate</translation>
    </message>
    <message>
        <source>Your settings file &quot;%1&quot; is not a regular file: the settings start from their defaults and the changes made to them will not be kept.</source>
        <translatorcomment>en:4776b76f8c</translatorcomment>
        <translation>Il file delle impostazioni «%1» non è un file normale: le impostazioni ripartono dai valori predefiniti e le modifiche apportate non verranno conservate.</translation>
    </message>
</context>
<context>
    <name>PluginErrorMessage</name>
    <message>
        <source>RPC Error</source>
        <translatorcomment>en:cfef06beb7</translatorcomment>
        <translation>Errore RPC</translation>
    </message>
    <message>
        <source>Ok</source>
        <translatorcomment>en:b0a98216a3</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please drag this file into the Plugins folder of Photoshop or Photoshop Elements.</source>
        <translatorcomment>en:941e3ddfb6</translatorcomment>
        <translation>Trascina questo file nella cartella dei plug-in («Plugins») di Photoshop o Photoshop Elements.</translation>
    </message>
    <message>
        <source>Installation</source>
        <translatorcomment>en:c81b79df3c</translatorcomment>
        <translation>Installazione</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Auto</source>
        <translatorcomment>en:c614ba7c45</translatorcomment>
        <translation>Automatico</translation>
    </message>
</context>
<context>
    <name>QuitDialog</name>
    <message>
        <source>Attention</source>
        <translatorcomment>en:74e0b9c80d</translatorcomment>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translatorcomment>en:616f6ab95d</translatorcomment>
        <translation>&amp;Applica</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translatorcomment>en:43ef567b1f</translatorcomment>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t apply</source>
        <translatorcomment>en:d6b75f05e0</translatorcomment>
        <translation>&amp;Non applicare</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t save</source>
        <translatorcomment>en:65da39a8b9</translatorcomment>
        <translation>&amp;Non salvare</translation>
    </message>
    <message>
        <source>Do you want to apply the changes?</source>
        <translatorcomment>en:b12c189794</translatorcomment>
        <translation>Vuoi applicare le modifiche?</translation>
    </message>
    <message>
        <source>Do you want to save the changes?</source>
        <translatorcomment>en:8bab02accb</translatorcomment>
        <translation>Vuoi salvare le modifiche?</translation>
    </message>
    <message>
        <source>Do you want to apply the changes to %1?</source>
        <translatorcomment>en:5eabd88589</translatorcomment>
        <translation>Vuoi applicare le modifiche a %1?</translation>
    </message>
    <message>
        <source>Do you want to save the changes to %1?</source>
        <translatorcomment>en:9f6912aa84</translatorcomment>
        <translation>Vuoi salvare le modifiche a %1?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>en:77dfd2135f</translatorcomment>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ShapesLayerUIClass</name>
    <message>
        <source>Shape Fill</source>
        <translatorcomment>en:73b47372ce</translatorcomment>
        <translation>Riempi forma</translation>
    </message>
    <message>
        <source>Stroke Color</source>
        <translatorcomment>en:9b7d8736d0</translatorcomment>
        <translation>Traccia</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translatorcomment>en:1d0c8304ba</translatorcomment>
        <translation>Colore</translation>
    </message>
    <message>
        <source>ComponentCurrentColor_HINT</source>
        <translatorcomment>en:b5a3353edf</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Colore&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Fai clic sul quadrato del colore per aprire la finestra Seleziona colore.</translation>
    </message>
    <message>
        <source>Dither</source>
        <translatorcomment>en:67c0f24f18</translatorcomment>
        <translation>Retinatura</translation>
    </message>
    <message>
        <source>Align with Layer</source>
        <translatorcomment>en:6ad112f324</translatorcomment>
        <translation>Allineato</translation>
    </message>
    <message>
        <source>Scale</source>
        <translatorcomment>en:a29f025627</translatorcomment>
        <translation>Scala</translation>
    </message>
    <message>
        <source>%</source>
        <translatorcomment>en:4345cb1fa2</translatorcomment>
        <translation>%</translation>
    </message>
    <message>
        <source>Intend First Line</source>
        <translatorcomment>en:cd807e3f6d</translatorcomment>
        <translation>Rientro prima riga</translation>
    </message>
    <message>
        <source>Angle</source>
        <translatorcomment>en:1fd70473fb</translatorcomment>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>MotionAngle_HINT</source>
        <translatorcomment>en:3479ab156f</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Angolo&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Questo parametro imposta l&apos;angolo d&apos;inclinazione della linea lungo la quale l&apos;effetto si estende sull&apos;immagine. Con i valori 0 o 180 la sfocatura è orizzontale; con il valore 90 è verticale.</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translatorcomment>en:f0fa69f38b</translatorcomment>
        <translation>Opacità</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translatorcomment>en:dcc490125c</translatorcomment>
        <translation>Smussatura</translation>
    </message>
    <message>
        <source>Width</source>
        <translatorcomment>en:a58ddf50c5</translatorcomment>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translatorcomment>en:808d7dca8a</translatorcomment>
        <translation>Predefiniti</translation>
    </message>
</context>
<context>
    <name>StyleName</name>
    <message>
        <source>OrbelStyle</source>
        <translatorcomment>en:a36ef8aba2</translatorcomment>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>MidStyle</source>
        <translatorcomment>en:4f9beff18c</translatorcomment>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>DarkStyle</source>
        <translatorcomment>en:ae1ef01432</translatorcomment>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>ModernStyle</source>
        <translatorcomment>en:a36ef8aba2</translatorcomment>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>ModernGray</source>
        <translatorcomment>en:ae1ef01432</translatorcomment>
        <translation>Scuro</translation>
    </message>
</context>
<context>
    <name>StyleScale</name>
    <message>
        <source>%1%</source>
        <translatorcomment>en:afedef4092</translatorcomment>
        <translation>%1%</translation>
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
