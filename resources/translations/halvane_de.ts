<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>DocumentTools</name>
    <message>
        <source>HandTool_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Hand-Werkzeug&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ziehen Sie das Bild, um es zu verschieben, wenn es größer als das Fenster ist.</translation>
    </message>
    <message>
        <source>ZoomTool_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Zoom-Werkzeug&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Klicken Sie zum Vergrößern, mit Alt+Klick zum Verkleinern, oder ziehen Sie einen Rahmen um den Bereich, den Sie vergrößern möchten.</translation>
    </message>
</context>
<context>
    <name>GetWsNameUIClass</name>
    <message>
        <source>Workspace Name</source>
        <translation>Name des Arbeitsbereichs</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Halvane</name>
    <message>
        <source>Error: presets folder %1 not found</source>
        <translation>Ordner %1 nicht gefunden!</translation>
    </message>
    <message>
        <source>The group and its contents will be removed, you are assured?</source>
        <translation>Möchten Sie die Gruppe mit allen ihren Effekten entfernen?</translation>
    </message>
    <message>
        <source>The preset will be removed, you are assured?</source>
        <translation>Möchten Sie den Effekt entfernen?</translation>
    </message>
    <message>
        <source>Cannot remove a file, remove a preset from the list?</source>
        <translation>Die Datei kann nicht entfernt werden. Den Effekt aus der Liste entfernen?</translation>
    </message>
    <message>
        <source>Import Halvane presets</source>
        <translation>Effekte importieren</translation>
    </message>
    <message>
        <source>All presets already imported</source>
        <translation>Die Effekte sind bereits importiert</translation>
    </message>
    <message>
        <source>It is &apos;blank&apos; preset</source>
        <translation>Das ist ein leerer Effekt!</translation>
    </message>
    <message>
        <source>XML document</source>
        <translation>XML-Dokument</translation>
    </message>
    <message>
        <source>Save path choosing</source>
        <translation>Effekt speichern</translation>
    </message>
</context>
<context>
    <name>HalvanePresets</name>
    <message>
        <source>01_Group</source>
        <translation>Regenbogenlichter</translation>
    </message>
    <message>
        <source>02_Group</source>
        <translation>Blendung &amp; Flecken</translation>
    </message>
    <message>
        <source>03_Group</source>
        <translation>Leuchtender Stern</translation>
    </message>
    <message>
        <source>04_Group</source>
        <translation>Lichtkaskade</translation>
    </message>
    <message>
        <source>05_Group</source>
        <translation>Sonnenuntergang</translation>
    </message>
    <message>
        <source>06_Group</source>
        <translation>Schmale Strahlen</translation>
    </message>
    <message>
        <source>07_Group</source>
        <translation>Breite Strahlen</translation>
    </message>
    <message>
        <source>08_Group</source>
        <translation>Surreale Scheibe</translation>
    </message>
    <message>
        <source>09_Group</source>
        <translation>Farbfilter</translation>
    </message>
    <message>
        <source>10_Group</source>
        <translation>Mondlicht</translation>
    </message>
    <message>
        <source>11_Group</source>
        <translation>Funkeln</translation>
    </message>
    <message>
        <source>12_Group</source>
        <translation>Fremde Lichter</translation>
    </message>
</context>
<context>
    <name>HalvaneTools</name>
    <message>
        <source>Lights Tool</source>
        <translation>Lichtwerkzeug</translation>
    </message>
    <message>
        <source>LightsTool_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Lichtwerkzeug&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ziehen Sie die Enden der Lichtlinie, um den ganzen Effekt zu platzieren, zu skalieren und zu drehen; ziehen Sie den Punkt eines Elements, um es entlang der Linie zu verschieben.</translation>
    </message>
    <message>
        <source>Star Dust Tool</source>
        <translation>Sternenstaub-Werkzeug</translation>
    </message>
    <message>
        <source>btnDustTool_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Sternenstaub-Werkzeug&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Malt Funkeln auf das Bild. Stellen Sie zuerst den Pinsel und das Funkeln im Bedienfeld &lt;b&gt;Werkzeugoptionen&lt;/b&gt; ein.</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radierer</translation>
    </message>
    <message>
        <source>btnEraser_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Radierer&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Radiert Funkeln aus, das mit dem &lt;b&gt;Sternenstaub-Werkzeug&lt;/b&gt; gemalt wurde.</translation>
    </message>
    <message>
        <source>Mask Brush</source>
        <translation>Maskenpinsel</translation>
    </message>
    <message>
        <source>btnMaskBrush_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Maskenpinsel&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Malt einen Schutzbereich: Der Effekt erreicht die damit bedeckten Teile des Bildes nicht.</translation>
    </message>
    <message>
        <source>Mask Eraser</source>
        <translation>Maskenradierer</translation>
    </message>
    <message>
        <source>btnMaskEraser_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Maskenradierer&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Radiert den Schutzbereich aus, der mit dem &lt;b&gt;Maskenpinsel&lt;/b&gt; gemalt wurde.</translation>
    </message>
</context>
<context>
    <name>HalvaneUIClass</name>
    <message>
        <source>Elements</source>
        <translation>Elemente</translation>
    </message>
    <message>
        <source>Element properties</source>
        <translation>Elementeigenschaften</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effekte</translation>
    </message>
    <message>
        <source>Tool Options</source>
        <translation>Werkzeugoptionen</translation>
    </message>
    <message>
        <source>No</source>
        <comment>Ring Type</comment>
        <translation>Ganz</translation>
    </message>
    <message>
        <source>Ring 1</source>
        <comment>Ring Type</comment>
        <translation>Harte Kontur</translation>
    </message>
    <message>
        <source>Ring 2</source>
        <comment>Ring Type</comment>
        <translation>Weiche Kontur</translation>
    </message>
    <message>
        <source>Move To</source>
        <translation>Verschieben nach</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Addieren</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplizieren</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Negativ multiplizieren</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Ineinanderkopieren</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translation>Aufhellen</translation>
    </message>
    <message>
        <source>Pass Through</source>
        <translation>Hindurchwirken</translation>
    </message>
    <message>
        <source>Reset Transform</source>
        <translation>Alles zurücksetzen</translation>
    </message>
    <message>
        <source>Reset Scale</source>
        <translation>Skalierung zurücksetzen</translation>
    </message>
    <message>
        <source>Reset Position</source>
        <translation>Position zurücksetzen</translation>
    </message>
    <message>
        <source>Reset Aspect</source>
        <translation>Seitenverhältnis zurücksetzen</translation>
    </message>
    <message>
        <source>Reset Angle</source>
        <translation>Winkel zurücksetzen</translation>
    </message>
    <message>
        <source>ring 2</source>
        <comment>Ring Type</comment>
        <translation>Weiche Kontur</translation>
    </message>
    <message>
        <source>panelElementList_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Elemente&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Jeder Lichteffekt besteht aus Elementen mit eigenen Parametern. Den Aufbau des Effekts bearbeiten Sie im Bedienfeld &lt;b&gt;Elemente&lt;/b&gt;.&lt;br&gt;Das ausgewählte (bearbeitbare) Element ist in der Liste der hinzugefügten Elemente grau hervorgehoben. Seine Parameter finden Sie im Bedienfeld &lt;b&gt;Elementeigenschaften&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Add element</source>
        <translation>Element hinzufügen</translation>
    </message>
    <message>
        <source>Copy element</source>
        <translation>Element kopieren</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Delete element</source>
        <translation>Element löschen</translation>
    </message>
    <message>
        <source>Delete all elements</source>
        <translation>Alle Elemente löschen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>panelElementOption_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Elementeigenschaften&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Bearbeiten Sie die Eigenschaften des ausgewählten Elements. Einige Einstellungen sind bei den meisten Elementen gleich; außerdem hat jedes Element eine Gruppe besonderer Parameter.</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Position &amp;&amp; Größe</translation>
    </message>
    <message>
        <source>boxElementGeometry_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Position &amp; Größe&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Diese Gruppe enthält die Parameter für die Lage und die Größe des Lichtelements.</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Versatz</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Blend &amp;&amp; Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>boxElementColors_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Farbe&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Mit dieser Gruppe von Parametern ändern Sie die Farbe und die Transparenz des ausgewählten Elements sowie die Art, wie es sich mit den Elementen darunter mischt.&lt;br&gt;&lt;i&gt;Hinweis:&lt;/i&gt; Bei den Elementen &lt;strong&gt;Lichthof&lt;/strong&gt;, &lt;strong&gt;Lichtflecken&lt;/strong&gt; und &lt;strong&gt;Ovale Lichtflecken&lt;/strong&gt; lassen sich nur &lt;strong&gt;Füllmethode&lt;/strong&gt; und &lt;strong&gt;Deckkraft&lt;/strong&gt; ändern.</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>Blend</source>
        <translation>Füllmethode</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Heat</source>
        <translation>Glühen</translation>
    </message>
    <message>
        <source>Aureole</source>
        <translation>Lichthof</translation>
    </message>
    <message>
        <source>Element Parameters</source>
        <translation>Besondere Parameter</translation>
    </message>
    <message>
        <source>boxElementParams_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Besondere Parameter&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Die Gruppe enthält die besonderen Einstellungen des ausgewählten Elements.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>panelMasterOption_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Effektparameter&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;In diesem Bedienfeld stellen Sie den ganzen Effekt mit allen seinen Elementen ein.</translation>
    </message>
    <message>
        <source>panelPresetList_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Effekte&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Das Bedienfeld bietet eine Reihe fertiger Lichteffekte (Vorgaben), die Sie so anwenden können, wie sie sind, oder verändern können. Üben Sie zuerst mit den vorhandenen Lichteffekten und erstellen Sie dann Ihre eigenen.&lt;br&gt;Jeder Lichteffekt besteht aus einfachen Elementen. Kombinieren Sie mehrere Elemente und passen Sie ihre Position und ihre Parameter an.</translation>
    </message>
    <message>
        <source>Not to load effect position</source>
        <translation>Position sperren</translation>
    </message>
    <message>
        <source>NoLoadEffPosition_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Position sperren&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Aktivieren Sie dieses Kontrollkästchen, um alle Effekte an derselben Position und in derselben Größe anzuwenden, die Sie mit dem Werkzeug &lt;b&gt;Transformieren&lt;/b&gt; festgelegt haben.</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>To collapse all groups</source>
        <translation>Gruppen einklappen</translation>
    </message>
    <message>
        <source>Load preset</source>
        <translation>Effekt anwenden</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translation>Effekt speichern</translation>
    </message>
    <message>
        <source>Import a presets</source>
        <translation>Effekt importieren</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Neue Gruppe</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>panelToolOption_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Werkzeugoptionen&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Das Bedienfeld zeigt die Optionen der Werkzeuge. Sie erscheinen auch in einem Feld, das sich nach einem Rechtsklick ins Bild öffnet.</translation>
    </message>
    <message>
        <source>Brush Parameters</source>
        <translation>Pinselparameter</translation>
    </message>
    <message>
        <source>boxToolBrushParams_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Pinselparameter&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Die Gruppe zeigt die Optionen des ausgewählten Werkzeugs. Diese allgemeinen Parameter gibt es bei allen Werkzeugen.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Pinselgröße</translation>
    </message>
    <message>
        <source>Hardness</source>
        <translation>Härte</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Layer Parameters</source>
        <translation>Ebenenparameter</translation>
    </message>
    <message>
        <source>boxToolStarLayer_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Ebenenparameter&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Diese Parameter gelten für die Ebene, auf der das &lt;b&gt;Sternenstaub-Werkzeug&lt;/b&gt; malt. Deckkraft und Füllmethode der Ebene können Sie jederzeit ändern; die übrigen Parameter müssen Sie einstellen, bevor Sie den Pinsel benutzen.</translation>
    </message>
    <message>
        <source>Star Parameters</source>
        <translation>Elementparameter</translation>
    </message>
    <message>
        <source>boxToolStarParams_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Elementparameter&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Die Gruppe enthält die Optionen der Elemente, die das &lt;b&gt;Sternenstaub-Werkzeug&lt;/b&gt; hinzufügt. Passen Sie diese Einstellungen an und malen Sie dann mit dem Pinsel auf das Bild.</translation>
    </message>
    <message>
        <source>Dust Type</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Base Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Base Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Base</source>
        <comment>DustTab</comment>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Glow Power</source>
        <translation>Weichheit</translation>
    </message>
    <message>
        <source>Color Dispersion</source>
        <translation>Zufällige Farbe</translation>
    </message>
    <message>
        <source>Size dispersion</source>
        <translation>Zufällige Größe</translation>
    </message>
    <message>
        <source>Rotate dispersion</source>
        <translation>Zufällige Drehung</translation>
    </message>
    <message>
        <source>Kind</source>
        <comment>DustTab</comment>
        <translation>Zusätzlich</translation>
    </message>
    <message>
        <source>Ring Type</source>
        <translation>Füllart</translation>
    </message>
    <message>
        <source>Creamy</source>
        <translation>Weichzeichnen</translation>
    </message>
    <message>
        <source>Center Light</source>
        <translation>Glühen</translation>
    </message>
    <message>
        <source>Pattern Type</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>Blade Curvature</source>
        <translation>Verformung</translation>
    </message>
    <message>
        <source>Protective Mask</source>
        <translation>Schutzbereich</translation>
    </message>
    <message>
        <source>boxToolMaskParams_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Optionen des Schutzbereichs&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Mit diesen Optionen legen Sie fest, wie die Schutzbereiche aussehen.&lt;br&gt;Mit der Schaltfläche dafür im oberen Bedienfeld blenden Sie diese Bereiche ein und aus.</translation>
    </message>
    <message>
        <source>Filled with color</source>
        <translation>Mit Farbe gefüllt</translation>
    </message>
    <message>
        <source>&quot;Chess field&quot;</source>
        <translation>Schachbrett</translation>
    </message>
</context>
<context>
    <name>HintToolTips</name>
    <message>
        <source>PluginStart</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Halvane&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Fügen Sie Ihrem Bild Lichteffekte hinzu: Wählen Sie im Bedienfeld &lt;b&gt;Effekte&lt;/b&gt; einen Effekt und ziehen Sie dann die Lichtlinie mit dem &lt;b&gt;Lichtwerkzeug&lt;/b&gt;, um ihn zu platzieren. Halten Sie den Zeiger über ein Bedienelement, um hier seinen Hinweis zu lesen.</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Hinweise</translation>
    </message>
</context>
<context>
    <name>HotkeysUI</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Apply Image</source>
        <translation>Bild anwenden</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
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
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>ScaleX</source>
        <translation>Skalierung X</translation>
    </message>
    <message>
        <source>ScaleY</source>
        <translation>Skalierung Y</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>BlendMode</source>
        <translation>Füllmethode</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>HeatColor</source>
        <translation>Glühfarbe</translation>
    </message>
    <message>
        <source>GlowColor</source>
        <translation>Leuchtfarbe</translation>
    </message>
    <message>
        <source>Aureole Power</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Aureole Width</source>
        <translation>Lichthofbreite</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Zufallswert</translation>
    </message>
    <message>
        <source>Ring Wide</source>
        <translation>Ringbreite</translation>
    </message>
    <message>
        <source>Side Count</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Half</source>
        <translation>Hälfte</translation>
    </message>
    <message>
        <source>Stripe Count</source>
        <translation>Linien</translation>
    </message>
    <message>
        <source>Length Deviation</source>
        <translation>Zufällige Länge</translation>
    </message>
    <message>
        <source>Angle Randomize</source>
        <translation>Zufälliger Winkel</translation>
    </message>
    <message>
        <source>Max Distance</source>
        <translation>Elementgröße</translation>
    </message>
    <message>
        <source>Particle Count</source>
        <translation>Partikel</translation>
    </message>
    <message>
        <source>Track Length</source>
        <translation>Partikellänge</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Zufällige Länge</translation>
    </message>
    <message>
        <source>Ray Count</source>
        <translation>Strahlen</translation>
    </message>
    <message>
        <source>Ray Width</source>
        <translation>Strahlbreite</translation>
    </message>
    <message>
        <source>Inner Count</source>
        <translation>Innere Strahlen</translation>
    </message>
    <message>
        <source>Spike Count</source>
        <translation>Strahlen</translation>
    </message>
    <message>
        <source>Spike Length</source>
        <translation>Strahllänge</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>Strahlbreite</translation>
    </message>
    <message>
        <source>Spike Width</source>
        <translation>Strahlbreite</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Halo Expand</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Chrome Width</source>
        <translation>Ringbreite</translation>
    </message>
    <message>
        <source>Chrome Shift</source>
        <translation>Spektrumverschiebung</translation>
    </message>
    <message>
        <source>Spot Count</source>
        <translation>Flecken</translation>
    </message>
    <message>
        <source>Spot Size</source>
        <translation>Fleckgröße</translation>
    </message>
    <message>
        <source>Round Part</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>Spot Edge</source>
        <translation>Kanten schärfen</translation>
    </message>
    <message>
        <source>Spot Chrome</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>RelContrast</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Ellipse Count</source>
        <translation>Flecken</translation>
    </message>
    <message>
        <source>Ellipse Edge</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Ellipse Chrome</source>
        <translation>Spektrum</translation>
    </message>
</context>
<context>
    <name>LightElements</name>
    <message>
        <source>Blob</source>
        <translation>Kugel</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>Ring</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <source>Stripe</source>
        <translation>Lichtstreifen</translation>
    </message>
    <message>
        <source>PolyStripe</source>
        <translation>Lichtbündel</translation>
    </message>
    <message>
        <source>Particles</source>
        <translation>Partikel</translation>
    </message>
    <message>
        <source>SpikeBall</source>
        <translation>SpikeBall</translation>
    </message>
    <message>
        <source>PolySpikeBall</source>
        <translation>Sternexplosion</translation>
    </message>
    <message>
        <source>PhotonSpikeBall</source>
        <translation>Lichtexplosion</translation>
    </message>
    <message>
        <source>Rays</source>
        <translation>Strahlen</translation>
    </message>
    <message>
        <source>LensHalo</source>
        <translation>Lichthof</translation>
    </message>
    <message>
        <source>LensSpot</source>
        <translation>Lichtflecken</translation>
    </message>
    <message>
        <source>LensBlick</source>
        <translation>LensBlick</translation>
    </message>
    <message>
        <source>LensEllipse</source>
        <translation>Ovale Lichtflecken</translation>
    </message>
    <message>
        <source>Small icon</source>
        <translation>Kleine Symbole</translation>
    </message>
    <message>
        <source>Large icon</source>
        <translation>Große Symbole</translation>
    </message>
    <message>
        <source>No Element Selected</source>
        <translation>Kein Element ausgewählt</translation>
    </message>
    <message>
        <source>Preset is empty, there is nothing to save.</source>
        <translation>Die Vorgabe ist leer, es gibt nichts zu speichern.</translation>
    </message>
</context>
<context>
    <name>NewPresetUIClass</name>
    <message>
        <source>Save Effect</source>
        <translation>Effekt speichern</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>Dateipfad</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>NewsButton</name>
    <message>
        <source>Notifications</source>
        <translation>Mitteilungen</translation>
    </message>
    <message>
        <source>Notifications_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Mitteilungen&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Öffnet das Mitteilungsfeld mit den neuesten Nachrichten zum Programm.</translation>
    </message>
</context>
<context>
    <name>OptionsUIClass</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Interface Scale</source>
        <translation>Oberflächengröße</translation>
    </message>
    <message>
        <source>Interface Theme</source>
        <translation>Oberflächendesign</translation>
    </message>
    <message>
        <source>Initial Scale:</source>
        <translation>Anfangsgröße:</translation>
    </message>
    <message>
        <source>Fit to view</source>
        <translation>In Ansicht einpassen</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Lock the Control Panel</source>
        <translation>Bedienfeld sperren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
</context>
<context>
    <name>Orbel::DataView::Navigator</name>
    <message>
        <source>Navigator</source>
        <translation>Navigator</translation>
    </message>
</context>
<context>
    <name>Orbel::GUI::NewsWidgetsContainer</name>
    <message>
        <source>No news</source>
        <translation>Keine Neuigkeiten</translation>
    </message>
</context>
<context>
    <name>PluginUI</name>
    <message>
        <source>Error loading image data from host application</source>
        <translation>Fehler beim Laden der Bilddaten aus dem Hostprogramm</translation>
    </message>
    <message>
        <source>Error saving image data back to host application</source>
        <translation>Fehler beim Zurückschreiben der Bilddaten in das Hostprogramm</translation>
    </message>
    <message>
        <source>The image is too large for the memory of this computer: %1 x %2 pixels need about %3 MB, %4 MB are available.</source>
        <translation>Das Bild ist zu groß für den Arbeitsspeicher dieses Computers: %1 x %2 Pixel benötigen etwa %3 MB, verfügbar sind %4 MB.</translation>
    </message>
</context>
<context>
    <name>PluginUIClass</name>
    <message>
        <source>Can&apos;t rename the file</source>
        <translation>Die Datei kann nicht umbenannt werden</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>To replace file&apos;s content by current state ?</source>
        <translation>Möchten Sie die Datei überschreiben?</translation>
    </message>
    <message>
        <source>Such workspace already is
Replace contents?</source>
        <translation>Dieser Arbeitsbereich existiert bereits.
Inhalt ersetzen?</translation>
    </message>
    <message>
        <source>Show/Hide Effects Panel</source>
        <translation>Effektbedienfeld ein-/ausblenden</translation>
    </message>
    <message>
        <source>Effect Parameters</source>
        <translation>Effektparameter</translation>
    </message>
    <message>
        <source>Halvane</source>
        <translation>Halvane</translation>
    </message>
    <message>
        <source>New image</source>
        <translation>Neues Bild</translation>
    </message>
    <message>
        <source>BTN_CREATE_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Neues Bild&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Erstellt ein neues Bild zum Ausprobieren von Lichteffekten, wenn der Editor kein Bild übergeben hat.</translation>
    </message>
    <message>
        <source>Show/Hide background</source>
        <translation>Hintergrund ein-/ausblenden</translation>
    </message>
    <message>
        <source>btnShowBackground_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Hintergrund ein-/ausblenden&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Blendet das Bild unter dem Effekt ein oder aus, damit Sie den Lichteffekt für sich allein beurteilen können.</translation>
    </message>
    <message>
        <source>Show/Hide protective mask</source>
        <translation>Schutzmaske ein-/ausblenden</translation>
    </message>
    <message>
        <source>btnShowProtective_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Schutzbereich ein-/ausblenden&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Blendet die mit dem &lt;b&gt;Maskenpinsel&lt;/b&gt; gemalten Schutzbereiche ein oder aus; der Effekt erreicht sie nicht.</translation>
    </message>
    <message>
        <source>Show/Hide effect</source>
        <translation>Effekt ein-/ausblenden</translation>
    </message>
    <message>
        <source>btnShowEffect_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Effekt ein-/ausblenden&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Blendet den Lichteffekt ein oder aus, damit Sie das Bild mit und ohne ihn vergleichen können.</translation>
    </message>
    <message>
        <source>btnExpress_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Express&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ein kompaktes Fenster: Wählen Sie einen fertigen Effekt, platzieren Sie ihn mit dem &lt;b&gt;Lichtwerkzeug&lt;/b&gt; und wenden Sie ihn an.</translation>
    </message>
    <message>
        <source>Express</source>
        <translation>Express</translation>
    </message>
    <message>
        <source>btnAdvanced_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Erweitert&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Alle Bedienfelder des Programms: Bearbeiten Sie den Effekt Element für Element, malen Sie Funkeln und Schutzbereiche.</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Load/Save Workspace</source>
        <translation>Arbeitsbereich laden/speichern</translation>
    </message>
    <message>
        <source>btnWorkspace_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Arbeitsbereich&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Speichert die Anordnung der Bedienfelder als Arbeitsbereich oder stellt einen gespeicherten wieder her.</translation>
    </message>
    <message>
        <source>Last saved</source>
        <translation>Zuletzt gespeichert</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>New Workspace</source>
        <translation>Neuer Arbeitsbereich</translation>
    </message>
    <message>
        <source>Delete Workspace</source>
        <translation>Arbeitsbereich löschen</translation>
    </message>
</context>
<context>
    <name>UndoRedo</name>
    <message>
        <source>Hand Tool</source>
        <translation>Hand-Werkzeug</translation>
    </message>
    <message>
        <source>Zoom Tool</source>
        <translation>Zoom-Werkzeug</translation>
    </message>
</context>
</TS>
