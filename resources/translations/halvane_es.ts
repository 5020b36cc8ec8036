<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>%1 %2 plugin (64bit)</source>
        <translatorcomment>en:422314cb77</translatorcomment>
        <translation>%1 %2 complemento (64 bits)</translation>
    </message>
</context>
<context>
    <name>DocumentTools</name>
    <message>
        <source>HandTool_HINT</source>
        <translatorcomment>en:aa7699a0a4</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Herramienta Mano&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Arrastre la imagen para desplazarla cuando sea más grande que la ventana.</translation>
    </message>
    <message>
        <source>ZoomTool_HINT</source>
        <translatorcomment>en:ed397d18e3</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Herramienta Zoom&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Haga clic para acercar, Alt+clic para alejar, o arrastre alrededor de la parte que desee ampliar.</translation>
    </message>
</context>
<context>
    <name>GetWsNameUIClass</name>
    <message>
        <source>Workspace Name</source>
        <translatorcomment>en:b829918c2a</translatorcomment>
        <translation>Nombre del espacio de trabajo</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>en:9ce3bd4224</translatorcomment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>en:77dfd2135f</translatorcomment>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Halvane</name>
    <message>
        <source>Error: presets folder %1 not found</source>
        <translatorcomment>en:05f80aee05</translatorcomment>
        <translation>¡No se encuentra la carpeta %1!</translation>
    </message>
    <message>
        <source>The group and its contents will be removed, you are assured?</source>
        <translatorcomment>en:48615d7c74</translatorcomment>
        <translation>¿Desea eliminar el grupo con todos sus efectos? </translation>
    </message>
    <message>
        <source>The preset will be removed, you are assured?</source>
        <translatorcomment>en:3c6dd61971</translatorcomment>
        <translation>¿Desea eliminar el efecto? </translation>
    </message>
    <message>
        <source>Cannot remove a file, remove a preset from the list?</source>
        <translatorcomment>en:bb1814481b</translatorcomment>
        <translation>No se puede eliminar el archivo. ¿Quitar el efecto de la lista?</translation>
    </message>
    <message>
        <source>Import Halvane presets</source>
        <translatorcomment>en:6cfa0e2b18</translatorcomment>
        <translation>Importar efectos</translation>
    </message>
    <message>
        <source>All presets already imported</source>
        <translatorcomment>en:3395cad135</translatorcomment>
        <translation>Los efectos ya están importados</translation>
    </message>
    <message>
        <source>It is &apos;blank&apos; preset</source>
        <translatorcomment>en:586cf5c576</translatorcomment>
        <translation>¡Es un efecto vacío!</translation>
    </message>
    <message>
        <source>XML document</source>
        <translatorcomment>en:dedee075e6</translatorcomment>
        <translation>Documento XML</translation>
    </message>
    <message>
        <source>Save path choosing</source>
        <translatorcomment>en:b7e2cab353</translatorcomment>
        <translation>Guardar efecto</translation>
    </message>
    <message>
        <source>Presets (*.xml)</source>
        <translatorcomment>en:f29bf4e236</translatorcomment>
        <translation>Efectos (*.xml)</translation>
    </message>
    <message>
        <source>New group</source>
        <translatorcomment>en:f9850c0b42</translatorcomment>
        <translation>Nuevo grupo</translation>
    </message>
    <message>
        <source>noname</source>
        <translatorcomment>en:e21bfc14ad</translatorcomment>
        <translation>Sin título</translation>
    </message>
</context>
<context>
    <name>HalvanePresets</name>
    <message>
        <source>01_Group</source>
        <translatorcomment>en:6ad1096d6f</translatorcomment>
        <translation>Luces de arcoíris</translation>
    </message>
    <message>
        <source>02_Group</source>
        <translatorcomment>en:eb2afc930e</translatorcomment>
        <translation>Reflejos y manchas</translation>
    </message>
    <message>
        <source>03_Group</source>
        <translatorcomment>en:816fa77b4c</translatorcomment>
        <translation>Estrella brillante</translation>
    </message>
    <message>
        <source>04_Group</source>
        <translatorcomment>en:c4507ec494</translatorcomment>
        <translation>Cascada de luz</translation>
    </message>
    <message>
        <source>05_Group</source>
        <translatorcomment>en:181bcd5760</translatorcomment>
        <translation>Puesta de sol</translation>
    </message>
    <message>
        <source>06_Group</source>
        <translatorcomment>en:73d461ef15</translatorcomment>
        <translation>Rayos estrechos</translation>
    </message>
    <message>
        <source>07_Group</source>
        <translatorcomment>en:273707fd72</translatorcomment>
        <translation>Rayos anchos</translation>
    </message>
    <message>
        <source>08_Group</source>
        <translatorcomment>en:56409cb75d</translatorcomment>
        <translation>Disco surrealista</translation>
    </message>
    <message>
        <source>09_Group</source>
        <translatorcomment>en:19ed230575</translatorcomment>
        <translation>Filtros de color</translation>
    </message>
    <message>
        <source>10_Group</source>
        <translatorcomment>en:f61a85a312</translatorcomment>
        <translation>Luz de luna</translation>
    </message>
    <message>
        <source>11_Group</source>
        <translatorcomment>en:65b0291f30</translatorcomment>
        <translation>Destellos brillantes</translation>
    </message>
    <message>
        <source>12_Group</source>
        <translatorcomment>en:62c0cf6936</translatorcomment>
        <translation>Luces alienígenas</translation>
    </message>
</context>
<context>
    <name>HalvaneTools</name>
    <message>
        <source>Lights Tool</source>
        <translatorcomment>en:973eab0c9f</translatorcomment>
        <translation>Herramienta Luces</translation>
    </message>
    <message>
        <source>LightsTool_HINT</source>
        <translatorcomment>en:66b39b40e1</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Herramienta Luces&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Arrastre los extremos de la línea de luz para colocar, escalar y girar todo el efecto; arrastre el punto de un elemento para moverlo a lo largo de la línea.</translation>
    </message>
    <message>
        <source>Star Dust Tool</source>
        <translatorcomment>en:73faf20d2c</translatorcomment>
        <translation>Herramienta Polvo de estrellas</translation>
    </message>
    <message>
        <source>btnDustTool_HINT</source>
        <translatorcomment>en:009d9bc7c4</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Herramienta Polvo de estrellas&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Pinta destellos sobre la imagen. Ajuste primero el pincel y los destellos en el panel &lt;b&gt;Opciones de herramienta&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translatorcomment>en:a5742851f0</translatorcomment>
        <translation>Borrador</translation>
    </message>
    <message>
        <source>btnEraser_HINT</source>
        <translatorcomment>en:f3bfa6f5cf</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Borrador&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Borra los destellos pintados con la &lt;b&gt;Herramienta Polvo de estrellas&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Mask Brush</source>
        <translatorcomment>en:3383c39094</translatorcomment>
        <translation>Pincel de máscara</translation>
    </message>
    <message>
        <source>btnMaskBrush_HINT</source>
        <translatorcomment>en:5392ed37ea</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Pincel de máscara&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Pinta una zona de exclusión: el efecto no llega a las partes de la imagen que cubre.</translation>
    </message>
    <message>
        <source>Mask Eraser</source>
        <translatorcomment>en:02c32f46a6</translatorcomment>
        <translation>Borrador de máscara</translation>
    </message>
    <message>
        <source>btnMaskEraser_HINT</source>
        <translatorcomment>en:179d9817a2</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Borrador de máscara&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Borra la zona de exclusión pintada con el &lt;b&gt;Pincel de máscara&lt;/b&gt;.</translation>
    </message>
</context>
<context>
    <name>HalvaneUIClass</name>
    <message>
        <source>Elements</source>
        <translatorcomment>en:a563972e80</translatorcomment>
        <translation>Elementos</translation>
    </message>
    <message>
        <source>Element properties</source>
        <translatorcomment>en:ab52f1e8d4</translatorcomment>
        <translation>Propiedades del elemento</translation>
    </message>
    <message>
        <source>Effects</source>
        <translatorcomment>en:8f25a85926</translatorcomment>
        <translation>Efectos</translation>
    </message>
    <message>
        <source>Tool Options</source>
        <translatorcomment>en:cb6e15ce20</translatorcomment>
        <translation>Opciones de herramienta</translation>
    </message>
    <message>
        <source>No</source>
        <comment>Ring Type</comment>
        <translatorcomment>en:7393d4630e</translatorcomment>
        <translation>Completo</translation>
    </message>
    <message>
        <source>Ring 1</source>
        <comment>Ring Type</comment>
        <translatorcomment>en:0bea053e6c</translatorcomment>
        <translation>Contorno duro</translation>
    </message>
    <message>
        <source>Ring 2</source>
        <comment>Ring Type</comment>
        <translatorcomment>en:d47312b60a</translatorcomment>
        <translation>Contorno suave</translation>
    </message>
    <message>
        <source>Move To</source>
        <translatorcomment>en:62f9f579fa</translatorcomment>
        <translation>Mover a</translation>
    </message>
    <message>
        <source>Normal</source>
        <translatorcomment>en:45e118d056</translatorcomment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Plus</source>
        <translatorcomment>en:2d05d0f179</translatorcomment>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translatorcomment>en:b20a305f06</translatorcomment>
        <translation>Multiplicar</translation>
    </message>
    <message>
        <source>Screen</source>
        <translatorcomment>en:5cc847f94f</translatorcomment>
        <translation>Trama</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translatorcomment>en:249450cb72</translatorcomment>
        <translation>Superponer</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translatorcomment>en:3b06e60c9a</translatorcomment>
        <translation>Aclarar</translation>
    </message>
    <message>
        <source>Pass Through</source>
        <translatorcomment>en:6207abf94d</translatorcomment>
        <translation>Pasar a través</translation>
    </message>
    <message>
        <source>Reset Transform</source>
        <translatorcomment>en:08faf7287f</translatorcomment>
        <translation>Restablecer transformación</translation>
    </message>
    <message>
        <source>Reset Scale</source>
        <translatorcomment>en:af4b6b7862</translatorcomment>
        <translation>Restablecer escala</translation>
    </message>
    <message>
        <source>Reset Position</source>
        <translatorcomment>en:f63bc0d949</translatorcomment>
        <translation>Restablecer posición</translation>
    </message>
    <message>
        <source>Reset Aspect</source>
        <translatorcomment>en:14ea0563a9</translatorcomment>
        <translation>Restablecer proporción</translation>
    </message>
    <message>
        <source>Reset Angle</source>
        <translatorcomment>en:eddecc76af</translatorcomment>
        <translation>Restablecer ángulo</translation>
    </message>
    <message>
        <source>ring 2</source>
        <comment>Ring Type</comment>
        <translatorcomment>en:d47312b60a</translatorcomment>
        <translation>Contorno suave</translation>
    </message>
    <message>
        <source>panelElementList_HINT</source>
        <translatorcomment>en:e7ccec9020</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Elementos&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Todo efecto de luz se compone de elementos con sus propios parámetros. La estructura del efecto se edita en el panel &lt;b&gt;Elementos&lt;/b&gt;.&lt;br&gt;El elemento seleccionado (editable) aparece resaltado en gris en la lista de elementos añadidos. Sus parámetros están en el panel &lt;b&gt;Propiedades del elemento&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Add element</source>
        <translatorcomment>en:73189e7080</translatorcomment>
        <translation>Añadir elemento</translation>
    </message>
    <message>
        <source>Copy element</source>
        <translatorcomment>en:7591f14b43</translatorcomment>
        <translation>Copiar elemento</translation>
    </message>
    <message>
        <source>Move down</source>
        <translatorcomment>en:4158bedc2f</translatorcomment>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Move up</source>
        <translatorcomment>en:c6370aded9</translatorcomment>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Delete element</source>
        <translatorcomment>en:ce7ac91616</translatorcomment>
        <translation>Eliminar elemento</translation>
    </message>
    <message>
        <source>Delete all elements</source>
        <translatorcomment>en:6b4975c829</translatorcomment>
        <translation>Eliminar todos los elementos</translation>
    </message>
    <message>
        <source>Clear</source>
        <translatorcomment>en:719ea396ad</translatorcomment>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>panelElementOption_HINT</source>
        <translatorcomment>en:d686827026</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Propiedades del elemento&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Edite las propiedades del elemento seleccionado. Algunos ajustes son iguales en la mayoría de los elementos; además, cada elemento tiene un grupo de parámetros especiales.</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translatorcomment>en:e03f7bc96e</translatorcomment>
        <translation>Posición y tamaño</translation>
    </message>
    <message>
        <source>boxElementGeometry_HINT</source>
        <translatorcomment>en:67ebeee87d</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Posición y tamaño&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Este grupo contiene los parámetros que ajustan la ubicación y el tamaño del elemento de luz.</translation>
    </message>
    <message>
        <source>Position</source>
        <translatorcomment>en:469d5b183f</translatorcomment>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>Scale</source>
        <translatorcomment>en:a29f025627</translatorcomment>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translatorcomment>en:87b85dca19</translatorcomment>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>Blend &amp;&amp; Color</source>
        <translatorcomment>en:1d0c8304ba</translatorcomment>
        <translation>Color</translation>
    </message>
    <message>
        <source>boxElementColors_HINT</source>
        <translatorcomment>en:e7690cfb87</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Color&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Con este grupo de parámetros puede cambiar el color y la transparencia del elemento seleccionado, así como la forma en que se fusiona con los elementos de debajo.&lt;br&gt;&lt;i&gt;Nota:&lt;/i&gt; en los elementos &lt;strong&gt;Halo&lt;/strong&gt;, &lt;strong&gt;Manchas de luz&lt;/strong&gt; y &lt;strong&gt;Manchas de luz ovaladas&lt;/strong&gt; solo se pueden cambiar el &lt;strong&gt;Modo de fusión&lt;/strong&gt; y la &lt;strong&gt;Opacidad&lt;/strong&gt;. </translation>
    </message>
    <message>
        <source>Opacity</source>
        <translatorcomment>en:f0fa69f38b</translatorcomment>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>Blend</source>
        <translatorcomment>en:40c25f3ed1</translatorcomment>
        <translation>Modo de fusión</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translatorcomment>en:e1a2b65df8</translatorcomment>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Color</source>
        <translatorcomment>en:1d0c8304ba</translatorcomment>
        <translation>Color</translation>
    </message>
    <message>
        <source>Heat</source>
        <translatorcomment>en:d5545dea16</translatorcomment>
        <translation>Resplandor</translation>
    </message>
    <message>
        <source>Aureole</source>
        <translatorcomment>en:f3681d8bf1</translatorcomment>
        <translation>Halo</translation>
    </message>
    <message>
        <source>Element Parameters</source>
        <translatorcomment>en:9b2524eba2</translatorcomment>
        <translation>Parámetros especiales</translation>
    </message>
    <message>
        <source>boxElementParams_HINT</source>
        <translatorcomment>en:2868e6612c</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Parámetros especiales&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Este grupo contiene los ajustes especiales del elemento seleccionado.  </translation>
    </message>
    <message>
        <source>Defaults</source>
        <translatorcomment>en:428819bf9e</translatorcomment>
        <translation>Por defecto</translation>
    </message>
    <message>
        <source>panelMasterOption_HINT</source>
        <translatorcomment>en:43d02b347b</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Parámetros del efecto&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;En este panel puede ajustar el efecto completo, con todos sus elementos.</translation>
    </message>
    <message>
        <source>panelPresetList_HINT</source>
        <translatorcomment>en:c38036e155</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Efectos&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;El panel ofrece una serie de efectos de luz listos para usar (ajustes preestablecidos), que puede aplicar tal como son o modificar. Practique primero con los efectos disponibles y después cree los suyos.&lt;br&gt;Cada efecto de luz se compone de elementos sencillos. Combine varios elementos y ajuste su posición y sus parámetros.</translation>
    </message>
    <message>
        <source>Not to load effect position</source>
        <translatorcomment>en:a145226d57</translatorcomment>
        <translation>Bloquear posición</translation>
    </message>
    <message>
        <source>NoLoadEffPosition_HINT</source>
        <translatorcomment>en:56dc7efe69</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Bloquear posición&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Active esta casilla para aplicar todos los efectos en la misma posición y con el mismo tamaño, definidos con la &lt;b&gt;Herramienta Luces&lt;/b&gt;. </translation>
    </message>
    <message>
        <source>View mode</source>
        <translatorcomment>en:d932b41295</translatorcomment>
        <translation>Vista</translation>
    </message>
    <message>
        <source>To collapse all groups</source>
        <translatorcomment>en:378aeafd02</translatorcomment>
        <translation>Contraer grupos</translation>
    </message>
    <message>
        <source>Load preset</source>
        <translatorcomment>en:72fb842a3c</translatorcomment>
        <translation>Aplicar efecto</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translatorcomment>en:b7e2cab353</translatorcomment>
        <translation>Guardar efecto</translation>
    </message>
    <message>
        <source>Import a presets</source>
        <translatorcomment>en:cff5701b5f</translatorcomment>
        <translation>Importar efecto</translation>
    </message>
    <message>
        <source>Rename</source>
        <translatorcomment>en:d3f4cb898f</translatorcomment>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>New group</source>
        <translatorcomment>en:15013982cb</translatorcomment>
        <translation>Nuevo grupo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translatorcomment>en:f6fdbe48dc</translatorcomment>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>panelToolOption_HINT</source>
        <translatorcomment>en:d9aae630f1</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Opciones de herramienta&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;El panel muestra las opciones de las herramientas. También están disponibles en un cuadro que aparece al hacer clic con el botón derecho en la imagen.</translation>
    </message>
    <message>
        <source>Brush Parameters</source>
        <translatorcomment>en:e92e60b6fb</translatorcomment>
        <translation>Parámetros del pincel</translation>
    </message>
    <message>
        <source>boxToolBrushParams_HINT</source>
        <translatorcomment>en:fe191292ed</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Parámetros del pincel&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Este grupo muestra las opciones de la herramienta seleccionada. Estos parámetros generales están disponibles en todas las herramientas.</translation>
    </message>
    <message>
        <source>Size</source>
        <translatorcomment>en:69c8cdffa6</translatorcomment>
        <translation>Tamaño del pincel</translation>
    </message>
    <message>
        <source>Hardness</source>
        <translatorcomment>en:b0341dbd43</translatorcomment>
        <translation>Dureza</translation>
    </message>
    <message>
        <source>Strength</source>
        <translatorcomment>en:24d3e4fdd9</translatorcomment>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translatorcomment>en:2acbb30795</translatorcomment>
        <translation>Espaciado</translation>
    </message>
    <message>
        <source>Layer Parameters</source>
        <translatorcomment>en:77759958fa</translatorcomment>
        <translation>Parámetros de la capa</translation>
    </message>
    <message>
        <source>boxToolStarLayer_HINT</source>
        <translatorcomment>en:dd88af676e</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Parámetros de la capa&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Estos parámetros se aplican a la capa en la que pinta la &lt;b&gt;Herramienta Polvo de estrellas&lt;/b&gt;. Puede cambiar la opacidad y el modo de fusión de la capa en cualquier momento; los demás parámetros deben ajustarse antes de usar el pincel.</translation>
    </message>
    <message>
        <source>Star Parameters</source>
        <translatorcomment>en:5f7b35a9da</translatorcomment>
        <translation>Parámetros de los elementos</translation>
    </message>
    <message>
        <source>boxToolStarParams_HINT</source>
        <translatorcomment>en:c077ec3e35</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Parámetros de los elementos&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Este grupo contiene las opciones de los elementos que añade la &lt;b&gt;Herramienta Polvo de estrellas&lt;/b&gt;. Ajústelas y después pinte con el pincel sobre la imagen.</translation>
    </message>
    <message>
        <source>Dust Type</source>
        <translatorcomment>en:ea5c1a20b7</translatorcomment>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Base Color</source>
        <translatorcomment>en:1d0c8304ba</translatorcomment>
        <translation>Color</translation>
    </message>
    <message>
        <source>Base Size</source>
        <translatorcomment>en:b7152342a2</translatorcomment>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Base</source>
        <comment>DustTab</comment>
        <translatorcomment>en:9239ee2cda</translatorcomment>
        <translation>General</translation>
    </message>
    <message>
        <source>Glow Power</source>
        <translatorcomment>en:6e8fae6a7d</translatorcomment>
        <translation>Suavidad</translation>
    </message>
    <message>
        <source>Color Dispersion</source>
        <translatorcomment>en:8271aa85e5</translatorcomment>
        <translation>Color aleatorio</translation>
    </message>
    <message>
        <source>Size dispersion</source>
        <translatorcomment>en:a0d81df38e</translatorcomment>
        <translation>Tamaño aleatorio</translation>
    </message>
    <message>
        <source>Rotate dispersion</source>
        <translatorcomment>en:cc4cea9030</translatorcomment>
        <translation>Rotación aleatoria</translation>
    </message>
    <message>
        <source>Kind</source>
        <comment>DustTab</comment>
        <translatorcomment>en:2613fc96b7</translatorcomment>
        <translation>Adicional</translation>
    </message>
    <message>
        <source>Ring Type</source>
        <translatorcomment>en:f94a0d7c75</translatorcomment>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>Creamy</source>
        <translatorcomment>en:900aa998d3</translatorcomment>
        <translation>Desenfoque</translation>
    </message>
    <message>
        <source>Center Light</source>
        <translatorcomment>en:d5545dea16</translatorcomment>
        <translation>Resplandor</translation>
    </message>
    <message>
        <source>Pattern Type</source>
        <translatorcomment>en:1fff6a3166</translatorcomment>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Blade Curvature</source>
        <translatorcomment>en:a0ba192732</translatorcomment>
        <translation>Deformación</translation>
    </message>
    <message>
        <source>Protective Mask</source>
        <translatorcomment>en:ac7f4340dc</translatorcomment>
        <translation>Zona de exclusión</translation>
    </message>
    <message>
        <source>boxToolMaskParams_HINT</source>
        <translatorcomment>en:4dd9f20226</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Opciones de la zona de exclusión&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Estas opciones determinan el aspecto de las zonas de protección.&lt;br&gt;El botón correspondiente del panel superior las muestra u oculta. </translation>
    </message>
    <message>
        <source>Filled with color</source>
        <translatorcomment>en:d5d25a0bf8</translatorcomment>
        <translation>Relleno de color</translation>
    </message>
    <message>
        <source>&quot;Chess field&quot;</source>
        <translatorcomment>en:4eaa3509d5</translatorcomment>
        <translation>Tablero de ajedrez</translation>
    </message>
</context>
<context>
    <name>HintToolTips</name>
    <message>
        <source>PluginStart</source>
        <translatorcomment>en:adab6635a4</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Halvane&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Añada efectos de luz a su imagen: elija un efecto en el panel &lt;b&gt;Efectos&lt;/b&gt; y arrastre la línea de luz con la &lt;b&gt;Herramienta Luces&lt;/b&gt; para colocarlo. Deje el puntero sobre un control para leer aquí su sugerencia.</translation>
    </message>
    <message>
        <source>Hints</source>
        <translatorcomment>en:eef8e89aeb</translatorcomment>
        <translation>Sugerencias</translation>
    </message>
</context>
<context>
    <name>HotkeysUI</name>
    <message>
        <source>Help</source>
        <translatorcomment>en:c47ae15370</translatorcomment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About</source>
        <translatorcomment>en:6b21fb791a</translatorcomment>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Apply Image</source>
        <translatorcomment>en:1840f2fdc4</translatorcomment>
        <translation>Aplicar a la imagen</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translatorcomment>en:e59ac86a75</translatorcomment>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translatorcomment>en:87af1da361</translatorcomment>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translatorcomment>en:39fc721248</translatorcomment>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translatorcomment>en:471b94d402</translatorcomment>
        <translation>Rehacer</translation>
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
        <translation>Activado</translation>
    </message>
    <message>
        <source>Position</source>
        <translatorcomment>en:cf1c85adba</translatorcomment>
        <translation>Posición</translation>
    </message>
    <message>
        <source>ScaleX</source>
        <translatorcomment>en:98bf6d763a</translatorcomment>
        <translation>Escala X</translation>
    </message>
    <message>
        <source>ScaleY</source>
        <translatorcomment>en:e3859cb871</translatorcomment>
        <translation>Escala Y</translation>
    </message>
    <message>
        <source>Angle</source>
        <translatorcomment>en:1fd70473fb</translatorcomment>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translatorcomment>en:f0fa69f38b</translatorcomment>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>BlendMode</source>
        <translatorcomment>en:be98294b2a</translatorcomment>
        <translation>Modo de fusión</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translatorcomment>en:e1a2b65df8</translatorcomment>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>HeatColor</source>
        <translatorcomment>en:24c4fab02c</translatorcomment>
        <translation>Color del resplandor</translation>
    </message>
    <message>
        <source>GlowColor</source>
        <translatorcomment>en:7e6221988f</translatorcomment>
        <translation>Color del brillo</translation>
    </message>
    <message>
        <source>Aureole Power</source>
        <translatorcomment>en:24d3e4fdd9</translatorcomment>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>Aureole Width</source>
        <translatorcomment>en:5957b3b0f5</translatorcomment>
        <translation>Anchura del halo</translation>
    </message>
    <message>
        <source>Seed</source>
        <translatorcomment>en:56beaa19da</translatorcomment>
        <translation>Semilla aleatoria</translation>
    </message>
    <message>
        <source>Ring Wide</source>
        <translatorcomment>en:cae88e45f9</translatorcomment>
        <translation>Anchura del anillo</translation>
    </message>
    <message>
        <source>Side Count</source>
        <translatorcomment>en:dea946f331</translatorcomment>
        <translation>Lados</translation>
    </message>
    <message>
        <source>Half</source>
        <translatorcomment>en:45d3120822</translatorcomment>
        <translation>Mitad</translation>
    </message>
    <message>
        <source>Stripe Count</source>
        <translatorcomment>en:c6fd3870c8</translatorcomment>
        <translation>Líneas</translation>
    </message>
    <message>
        <source>Length Deviation</source>
        <translatorcomment>en:b7fa2f27d2</translatorcomment>
        <translation>Longitud aleatoria</translation>
    </message>
    <message>
        <source>Angle Randomize</source>
        <translatorcomment>en:8398d7bb1d</translatorcomment>
        <translation>Ángulo aleatorio</translation>
    </message>
    <message>
        <source>Max Distance</source>
        <translatorcomment>en:35a3b6adf8</translatorcomment>
        <translation>Tamaño del elemento</translation>
    </message>
    <message>
        <source>Particle Count</source>
        <translatorcomment>en:07cdbcdc6e</translatorcomment>
        <translation>Partículas</translation>
    </message>
    <message>
        <source>Track Length</source>
        <translatorcomment>en:950139c7f3</translatorcomment>
        <translation>Longitud de las partículas</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translatorcomment>en:b7fa2f27d2</translatorcomment>
        <translation>Longitud aleatoria</translation>
    </message>
    <message>
        <source>Ray Count</source>
        <translatorcomment>en:5877805fd8</translatorcomment>
        <translation>Rayos</translation>
    </message>
    <message>
        <source>Ray Width</source>
        <translatorcomment>en:7de8e270da</translatorcomment>
        <translation>Anchura de los rayos</translation>
    </message>
    <message>
        <source>Inner Count</source>
        <translatorcomment>en:37b5114981</translatorcomment>
        <translation>Rayos interiores</translation>
    </message>
    <message>
        <source>Spike Count</source>
        <translatorcomment>en:5877805fd8</translatorcomment>
        <translation>Rayos</translation>
    </message>
    <message>
        <source>Spike Length</source>
        <translatorcomment>en:399209b522</translatorcomment>
        <translation>Longitud de los rayos</translation>
    </message>
    <message>
        <source>Thick</source>
        <translatorcomment>en:7de8e270da</translatorcomment>
        <translation>Anchura de los rayos</translation>
    </message>
    <message>
        <source>Spike Width</source>
        <translatorcomment>en:7de8e270da</translatorcomment>
        <translation>Anchura de los rayos</translation>
    </message>
    <message>
        <source>Center</source>
        <translatorcomment>en:a2391118c8</translatorcomment>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Halo Expand</source>
        <translatorcomment>en:e5aaeaac2e</translatorcomment>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Chrome Width</source>
        <translatorcomment>en:cae88e45f9</translatorcomment>
        <translation>Anchura del anillo</translation>
    </message>
    <message>
        <source>Chrome Shift</source>
        <translatorcomment>en:3e09e551af</translatorcomment>
        <translation>Desplazamiento del espectro</translation>
    </message>
    <message>
        <source>Spot Count</source>
        <translatorcomment>en:bd6cb76b0b</translatorcomment>
        <translation>Manchas</translation>
    </message>
    <message>
        <source>Spot Size</source>
        <translatorcomment>en:19aee27f27</translatorcomment>
        <translation>Tamaño de las manchas</translation>
    </message>
    <message>
        <source>Round Part</source>
        <translatorcomment>en:ea5c1a20b7</translatorcomment>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Density</source>
        <translatorcomment>en:f9160c22f5</translatorcomment>
        <translation>Densidad</translation>
    </message>
    <message>
        <source>Spot Edge</source>
        <translatorcomment>en:2ef9a61ecf</translatorcomment>
        <translation>Enfocar bordes</translation>
    </message>
    <message>
        <source>Spot Chrome</source>
        <translatorcomment>en:9620cf2803</translatorcomment>
        <translation>Espectro</translation>
    </message>
    <message>
        <source>RelContrast</source>
        <translatorcomment>en:6aab2c5745</translatorcomment>
        <translation>Atenuación</translation>
    </message>
    <message>
        <source>Ellipse Count</source>
        <translatorcomment>en:bd6cb76b0b</translatorcomment>
        <translation>Manchas</translation>
    </message>
    <message>
        <source>Ellipse Edge</source>
        <translatorcomment>en:6aab2c5745</translatorcomment>
        <translation>Atenuación</translation>
    </message>
    <message>
        <source>Ellipse Chrome</source>
        <translatorcomment>en:9620cf2803</translatorcomment>
        <translation>Espectro</translation>
    </message>
    <message>
        <source>Glare Count</source>
        <translatorcomment>en:dc293085eb</translatorcomment>
        <translation>Número de reflejos</translation>
    </message>
    <message>
        <source>Glare Edge</source>
        <translatorcomment>en:c2a6f1b996</translatorcomment>
        <translation>Borde de reflejos</translation>
    </message>
    <message>
        <source>Glare Chrome</source>
        <translatorcomment>en:4919dee556</translatorcomment>
        <translation>Espectro de reflejos</translation>
    </message>
</context>
<context>
    <name>LightElements</name>
    <message>
        <source>Blob</source>
        <translatorcomment>en:0446c38835</translatorcomment>
        <translation>Esfera</translation>
    </message>
    <message>
        <source>Ring</source>
        <translatorcomment>en:96ddaccf58</translatorcomment>
        <translation>Anillo</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translatorcomment>en:85066b2ca9</translatorcomment>
        <translation>Polígono</translation>
    </message>
    <message>
        <source>Stripe</source>
        <translatorcomment>en:6b6b6b98cd</translatorcomment>
        <translation>Franja de luz</translation>
    </message>
    <message>
        <source>PolyStripe</source>
        <translatorcomment>en:1a4794fc0c</translatorcomment>
        <translation>Haces de luz</translation>
    </message>
    <message>
        <source>Particles</source>
        <translatorcomment>en:07cdbcdc6e</translatorcomment>
        <translation>Partículas</translation>
    </message>
    <message>
        <source>SpikeBall</source>
        <translatorcomment>en:887c08423e</translatorcomment>
        <translation>SpikeBall</translation>
    </message>
    <message>
        <source>PolySpikeBall</source>
        <translatorcomment>en:1f8b747d98</translatorcomment>
        <translation>Estallido de estrella</translation>
    </message>
    <message>
        <source>PhotonSpikeBall</source>
        <translatorcomment>en:144ab9c309</translatorcomment>
        <translation>Explosión de luz</translation>
    </message>
    <message>
        <source>Rays</source>
        <translatorcomment>en:5877805fd8</translatorcomment>
        <translation>Rayos</translation>
    </message>
    <message>
        <source>LensHalo</source>
        <translatorcomment>en:f3681d8bf1</translatorcomment>
        <translation>Halo</translation>
    </message>
    <message>
        <source>LensSpot</source>
        <translatorcomment>en:a2064a4b90</translatorcomment>
        <translation>Manchas de luz</translation>
    </message>
    <message>
        <source>LensBlick</source>
        <translatorcomment>en:a12ec1c2cb</translatorcomment>
        <translation>LensBlick</translation>
    </message>
    <message>
        <source>LensEllipse</source>
        <translatorcomment>en:52fdfa3b3d</translatorcomment>
        <translation>Manchas de luz ovaladas</translation>
    </message>
    <message>
        <source>Small icon</source>
        <translatorcomment>en:318bf84429</translatorcomment>
        <translation>Iconos pequeños</translation>
    </message>
    <message>
        <source>Large icon</source>
        <translatorcomment>en:d540ca4d88</translatorcomment>
        <translation>Iconos grandes</translation>
    </message>
    <message>
        <source>No Element Selected</source>
        <translatorcomment>en:345384080b</translatorcomment>
        <translation>Ningún elemento seleccionado</translation>
    </message>
    <message>
        <source>Preset is empty, there is nothing to save.</source>
        <translatorcomment>en:295c4ad3e7</translatorcomment>
        <translation>El ajuste preestablecido está vacío, no hay nada que guardar.</translation>
    </message>
</context>
<context>
    <name>NewPresetUIClass</name>
    <message>
        <source>Save Effect</source>
        <translatorcomment>en:b7e2cab353</translatorcomment>
        <translation>Guardar efecto</translation>
    </message>
    <message>
        <source>Group</source>
        <translatorcomment>en:171a0606f7</translatorcomment>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>File Path</source>
        <translatorcomment>en:c08ba79d8c</translatorcomment>
        <translation>Ruta del archivo</translation>
    </message>
    <message>
        <source>Save</source>
        <translatorcomment>en:efc007a393</translatorcomment>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>en:77dfd2135f</translatorcomment>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>NewsButton</name>
    <message>
        <source>Notifications</source>
        <translatorcomment>en:753a22b2eb</translatorcomment>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Notifications_HINT</source>
        <translatorcomment>en:8107407291</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Notificaciones&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Abre el panel de notificaciones con las últimas novedades del programa.</translation>
    </message>
</context>
<context>
    <name>OptionsUIClass</name>
    <message>
        <source>Options</source>
        <translatorcomment>en:6bf5da9c08</translatorcomment>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Language</source>
        <translatorcomment>en:89b86ab0e6</translatorcomment>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Interface Scale</source>
        <translatorcomment>en:1b90d4804d</translatorcomment>
        <translation>Escala de la interfaz</translation>
    </message>
    <message>
        <source>Interface Theme</source>
        <translatorcomment>en:29be765b8c</translatorcomment>
        <translation>Tema de la interfaz</translation>
    </message>
    <message>
        <source>Initial Scale:</source>
        <translatorcomment>en:f3fbb63de6</translatorcomment>
        <translation>Escala inicial:</translation>
    </message>
    <message>
        <source>Fit to view</source>
        <translatorcomment>en:cf22e88de8</translatorcomment>
        <translation>Ajustar a la vista</translation>
    </message>
    <message>
        <source>100%</source>
        <translatorcomment>en:fae31ecec0</translatorcomment>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Lock the Control Panel</source>
        <translatorcomment>en:cd115d84d2</translatorcomment>
        <translation>Bloquear el panel de control</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>en:9ce3bd4224</translatorcomment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>en:77dfd2135f</translatorcomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Default</source>
        <translatorcomment>en:808d7dca8a</translatorcomment>
        <translation>Predeterminado</translation>
    </message>
</context>
<context>
    <name>Orbel::DataView::Navigator</name>
    <message>
        <source>Navigator</source>
        <translatorcomment>en:c8e6f949b8</translatorcomment>
        <translation>Navegador</translation>
    </message>
</context>
<context>
    <name>Orbel::GUI::NewsWidgetsContainer</name>
    <message>
        <source>No news</source>
        <translatorcomment>en:0eb404b570</translatorcomment>
        <translation>No hay noticias</translation>
    </message>
</context>
<context>
    <name>PluginUI</name>
    <message>
        <source>Error loading image data from host application</source>
        <translatorcomment>en:8795937adc</translatorcomment>
        <translation>Error al cargar la imagen desde la aplicación anfitriona</translation>
    </message>
    <message>
        <source>Error saving image data back to host application</source>
        <translatorcomment>en:3f1e5fb210</translatorcomment>
        <translation>Error al devolver la imagen a la aplicación anfitriona</translation>
    </message>
    <message>
        <source>The image is too large for the memory of this computer: %1 x %2 pixels need about %3 MB, %4 MB are available.</source>
        <translatorcomment>en:7fae2bc158</translatorcomment>
        <translation>La imagen es demasiado grande para la memoria de este equipo: %1 x %2 píxeles necesitan unos %3 MB y hay %4 MB disponibles.</translation>
    </message>
</context>
<context>
    <name>PluginUIClass</name>
    <message>
        <source>Can&apos;t rename the file</source>
        <translatorcomment>en:97dae06faf</translatorcomment>
        <translation>No se puede cambiar el nombre del archivo</translation>
    </message>
    <message>
        <source>Warning</source>
        <translatorcomment>en:74e0b9c80d</translatorcomment>
        <translation>Atención</translation>
    </message>
    <message>
        <source>To replace file&apos;s content by current state ?</source>
        <translatorcomment>en:8c662e1841</translatorcomment>
        <translation>¿Desea sobrescribir el archivo?</translation>
    </message>
    <message>
        <source>Such workspace already is
Replace contents?</source>
        <translatorcomment>en:b2808ced23</translatorcomment>
        <translation>Ese espacio de trabajo ya existe.
¿Reemplazar su contenido?</translation>
    </message>
    <message>
        <source>Show/Hide Effects Panel</source>
        <translatorcomment>en:25d6789f6a</translatorcomment>
        <translation>Mostrar/ocultar el panel Efectos</translation>
    </message>
    <message>
        <source>Effect Parameters</source>
        <translatorcomment>en:0c84a0b738</translatorcomment>
        <translation>Parámetros del efecto</translation>
    </message>
    <message>
        <source>Halvane</source>
        <translatorcomment>en:1d3a6b1266</translatorcomment>
        <translation>Halvane</translation>
    </message>
    <message>
        <source>New image</source>
        <translatorcomment>en:837342d02a</translatorcomment>
        <translation>Nueva imagen</translation>
    </message>
    <message>
        <source>BTN_CREATE_HINT</source>
        <translatorcomment>en:40b7858423</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Nueva imagen&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Crea una imagen nueva para probar efectos de luz cuando el editor no ha entregado ninguna imagen.</translation>
    </message>
    <message>
        <source>Show/Hide background</source>
        <translatorcomment>en:94e145d6fa</translatorcomment>
        <translation>Mostrar/ocultar fondo</translation>
    </message>
    <message>
        <source>btnShowBackground_HINT</source>
        <translatorcomment>en:f8896b4160</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Mostrar/ocultar fondo&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Muestra u oculta la imagen bajo el efecto, para valorar el efecto de luz por sí solo.</translation>
    </message>
    <message>
        <source>Show/Hide protective mask</source>
        <translatorcomment>en:9bd8771e75</translatorcomment>
        <translation>Mostrar/ocultar máscara de protección</translation>
    </message>
    <message>
        <source>btnShowProtective_HINT</source>
        <translatorcomment>en:ba90f8e864</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Mostrar/ocultar zona de exclusión&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Muestra u oculta las zonas de protección pintadas con el &lt;b&gt;Pincel de máscara&lt;/b&gt;: el efecto no llega a ellas.</translation>
    </message>
    <message>
        <source>Show/Hide effect</source>
        <translatorcomment>en:12f4a2faef</translatorcomment>
        <translation>Mostrar/ocultar efecto</translation>
    </message>
    <message>
        <source>btnShowEffect_HINT</source>
        <translatorcomment>en:6fb1bb005c</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Mostrar/ocultar efecto&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Muestra u oculta el efecto de luz para comparar la imagen con él y sin él.</translation>
    </message>
    <message>
        <source>btnExpress_HINT</source>
        <translatorcomment>en:72c9707b12</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Exprés&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Una ventana compacta: elija un efecto listo para usar, colóquelo con la &lt;b&gt;Herramienta Luces&lt;/b&gt; y aplíquelo.</translation>
    </message>
    <message>
        <source>Express</source>
        <translatorcomment>en:8b65204096</translatorcomment>
        <translation>Exprés</translation>
    </message>
    <message>
        <source>btnAdvanced_HINT</source>
        <translatorcomment>en:06d0d4ac3f</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Avanzado&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Todos los paneles del programa: edite el efecto elemento por elemento y pinte destellos y zonas de exclusión.</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translatorcomment>en:4d06472695</translatorcomment>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Load/Save Workspace</source>
        <translatorcomment>en:a81f874528</translatorcomment>
        <translation>Cargar/guardar espacio de trabajo</translation>
    </message>
    <message>
        <source>btnWorkspace_HINT</source>
        <translatorcomment>en:f58d55c30e</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Espacio de trabajo&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Guarda la disposición de los paneles como espacio de trabajo o restaura uno guardado.</translation>
    </message>
    <message>
        <source>Last saved</source>
        <translatorcomment>en:1b761be094</translatorcomment>
        <translation>Último guardado</translation>
    </message>
    <message>
        <source>Default</source>
        <translatorcomment>en:808d7dca8a</translatorcomment>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>New Workspace</source>
        <translatorcomment>en:6fa4f19a13</translatorcomment>
        <translation>Nuevo espacio de trabajo</translation>
    </message>
    <message>
        <source>Delete Workspace</source>
        <translatorcomment>en:2b1d983d10</translatorcomment>
        <translation>Eliminar espacio de trabajo</translation>
    </message>
</context>
<context>
    <name>PresetFile</name>
    <message>
        <source>The file is not an &apos;Halvane_Preset&apos;</source>
        <translatorcomment>en:0bd8386942</translatorcomment>
        <translation>El archivo no es un efecto de Halvane («Halvane_Preset»)</translation>
    </message>
    <message>
        <source>Parse error in file &apos;%1&apos;: %2</source>
        <translatorcomment>en:fa2a68b95b</translatorcomment>
        <translation>Error al leer el archivo «%1»: %2</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translatorcomment>en:f6ccd8ab7e</translatorcomment>
        <translation>Nombre de archivo no válido</translation>
    </message>
    <message>
        <source>Not found &apos;%1&apos;</source>
        <translatorcomment>en:d051746ab9</translatorcomment>
        <translation>No se encuentra «%1»</translation>
    </message>
    <message>
        <source>Cannot read file &apos;%1&apos;: %2</source>
        <translatorcomment>en:26abdf4345</translatorcomment>
        <translation>No se puede leer el archivo «%1»: %2</translation>
    </message>
    <message>
        <source>File too large</source>
        <translatorcomment>en:a0704a4eaa</translatorcomment>
        <translation>Archivo demasiado grande</translation>
    </message>
    <message>
        <source>Invalid format</source>
        <translatorcomment>en:274af55538</translatorcomment>
        <translation>Formato no válido</translation>
    </message>
    <message>
        <source>Error: No element type</source>
        <translatorcomment>en:274cd0f1a5</translatorcomment>
        <translation>Error: falta el tipo de elemento</translation>
    </message>
    <message>
        <source>Error: Unknown element type</source>
        <translatorcomment>en:788e515d3e</translatorcomment>
        <translation>Error: tipo de elemento desconocido</translation>
    </message>
    <message>
        <source>The file is not an &apos;Halvane_Preset&apos; version 2.0</source>
        <translatorcomment>en:a648ae1f00</translatorcomment>
        <translation>El archivo no es un efecto de Halvane («Halvane_Preset») de la versión 2.0</translation>
    </message>
    <message>
        <source>Too many elements</source>
        <translatorcomment>en:ab6228ff1a</translatorcomment>
        <translation>Demasiados elementos</translation>
    </message>
    <message>
        <source>Not thumbnail in file &apos;%1&apos;</source>
        <translatorcomment>en:9587f78f47</translatorcomment>
        <translation>No hay miniatura en el archivo «%1»</translation>
    </message>
    <message>
        <source>Invalid preset in file &apos;%1&apos;</source>
        <translatorcomment>en:8931101378</translatorcomment>
        <translation>Efecto no válido en el archivo «%1»</translation>
    </message>
    <message>
        <source>Cannot write file &apos;%1&apos;: %2</source>
        <translatorcomment>en:0f8f6cf690</translatorcomment>
        <translation>No se puede escribir el archivo «%1»: %2</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translatorcomment>en:de2bd556bc</translatorcomment>
        <translation>la carpeta no existe</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translatorcomment>en:099b6e5385</translatorcomment>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translatorcomment>en:a02d2ad034</translatorcomment>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translatorcomment>en:b2e525a472</translatorcomment>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translatorcomment>en:905f1cac0b</translatorcomment>
        <translation>el disco es de solo lectura</translation>
    </message>
    <message>
        <source>the path names a folder</source>
        <translatorcomment>en:a7683a8283</translatorcomment>
        <translation>la ruta es una carpeta</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translatorcomment>en:73f0faaf63</translatorcomment>
        <translation>el nombre es demasiado largo</translation>
    </message>
    <message>
        <source>the disk could not be read or written</source>
        <translatorcomment>en:413b35bd81</translatorcomment>
        <translation>no se pudo leer ni escribir en el disco</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translatorcomment>en:b0b7083f11</translatorcomment>
        <translation>hay demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>an unknown error</source>
        <translatorcomment>en:c3962aa443</translatorcomment>
        <translation>un error desconocido</translation>
    </message>
    <message>
        <source>system error %1</source>
        <translatorcomment>en:ae3bbbfef7</translatorcomment>
        <translation>error del sistema %1</translation>
    </message>
    <message>
        <source>the file ends too early</source>
        <translatorcomment>en:e7b43418d5</translatorcomment>
        <translation>el archivo termina antes de tiempo</translation>
    </message>
    <message>
        <source>the XML is damaged at line %1, column %2</source>
        <translatorcomment>en:516c215f17</translatorcomment>
        <translation>el XML está dañado en la línea %1, columna %2</translation>
    </message>
</context>
<context>
    <name>UndoRedo</name>
    <message>
        <source>Hand Tool</source>
        <translatorcomment>en:f3a4051b34</translatorcomment>
        <translation>Herramienta Mano</translation>
    </message>
    <message>
        <source>Zoom Tool</source>
        <translatorcomment>en:566ef5c6d3</translatorcomment>
        <translation>Herramienta Zoom</translation>
    </message>
</context>
</TS>
