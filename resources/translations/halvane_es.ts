<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>DocumentTools</name>
    <message>
        <source>HandTool_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Herramienta Mano&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Arrastre la imagen para desplazarla cuando sea más grande que la ventana.</translation>
    </message>
    <message>
        <source>ZoomTool_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Herramienta Zoom&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Haga clic para acercar, Alt+clic para alejar, o arrastre alrededor de la parte que desee ampliar.</translation>
    </message>
</context>
<context>
    <name>GetWsNameUIClass</name>
    <message>
        <source>Workspace Name</source>
        <translation>Nombre del espacio de trabajo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Halvane</name>
    <message>
        <source>Error: presets folder %1 not found</source>
        <translation>¡No se encuentra la carpeta %1!</translation>
    </message>
    <message>
        <source>The group and its contents will be removed, you are assured?</source>
        <translation>¿Desea eliminar el grupo con todos sus efectos?</translation>
    </message>
    <message>
        <source>The preset will be removed, you are assured?</source>
        <translation>¿Desea eliminar el efecto?</translation>
    </message>
    <message>
        <source>Cannot remove a file, remove a preset from the list?</source>
        <translation>No se puede eliminar el archivo. ¿Quitar el efecto de la lista?</translation>
    </message>
    <message>
        <source>Import Halvane presets</source>
        <translation>Importar efectos</translation>
    </message>
    <message>
        <source>All presets already imported</source>
        <translation>Los efectos ya están importados</translation>
    </message>
    <message>
        <source>It is &apos;blank&apos; preset</source>
        <translation>¡Es un efecto vacío!</translation>
    </message>
    <message>
        <source>XML document</source>
        <translation>Documento XML</translation>
    </message>
    <message>
        <source>Save path choosing</source>
        <translation>Guardar efecto</translation>
    </message>
</context>
<context>
    <name>HalvanePresets</name>
    <message>
        <source>01_Group</source>
        <translation>Luces de arcoíris</translation>
    </message>
    <message>
        <source>02_Group</source>
        <translation>Destellos y manchas</translation>
    </message>
    <message>
        <source>03_Group</source>
        <translation>Estrella brillante</translation>
    </message>
    <message>
        <source>04_Group</source>
        <translation>Cascada de luz</translation>
    </message>
    <message>
        <source>05_Group</source>
        <translation>Puesta de sol</translation>
    </message>
    <message>
        <source>06_Group</source>
        <translation>Rayos estrechos</translation>
    </message>
    <message>
        <source>07_Group</source>
        <translation>Rayos anchos</translation>
    </message>
    <message>
        <source>08_Group</source>
        <translation>Disco surrealista</translation>
    </message>
    <message>
        <source>09_Group</source>
        <translation>Filtros de color</translation>
    </message>
    <message>
        <source>10_Group</source>
        <translation>Luz de luna</translation>
    </message>
    <message>
        <source>11_Group</source>
        <translation>Destellos brillantes</translation>
    </message>
    <message>
        <source>12_Group</source>
        <translation>Luces extrañas</translation>
    </message>
</context>
<context>
    <name>HalvaneTools</name>
    <message>
        <source>Lights Tool</source>
        <translation>Herramienta Luces</translation>
    </message>
    <message>
        <source>LightsTool_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Herramienta Luces&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Arrastre los extremos de la línea de luz para colocar, escalar y girar todo el efecto; arrastre el punto de un elemento para moverlo a lo largo de la línea.</translation>
    </message>
    <message>
        <source>Star Dust Tool</source>
        <translation>Herramienta Polvo de estrellas</translation>
    </message>
    <message>
        <source>btnDustTool_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Herramienta Polvo de estrellas&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Pinta destellos sobre la imagen. Ajuste primero el pincel y los destellos en el panel &lt;b&gt;Opciones de herramienta&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Borrador</translation>
    </message>
    <message>
        <source>btnEraser_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Borrador&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Borra los destellos pintados con la &lt;b&gt;Herramienta Polvo de estrellas&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Mask Brush</source>
        <translation>Pincel de máscara</translation>
    </message>
    <message>
        <source>btnMaskBrush_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Pincel de máscara&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Pinta una zona de exclusión: el efecto no llega a las partes de la imagen que cubre.</translation>
    </message>
    <message>
        <source>Mask Eraser</source>
        <translation>Borrador de máscara</translation>
    </message>
    <message>
        <source>btnMaskEraser_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Borrador de máscara&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Borra la zona de exclusión pintada con el &lt;b&gt;Pincel de máscara&lt;/b&gt;.</translation>
    </message>
</context>
<context>
    <name>HalvaneUIClass</name>
    <message>
        <source>Elements</source>
        <translation>Elementos</translation>
    </message>
    <message>
        <source>Element properties</source>
        <translation>Propiedades del elemento</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Efectos</translation>
    </message>
    <message>
        <source>Tool Options</source>
        <translation>Opciones de herramienta</translation>
    </message>
    <message>
        <source>No</source>
        <comment>Ring Type</comment>
        <translation>Completo</translation>
    </message>
    <message>
        <source>Ring 1</source>
        <comment>Ring Type</comment>
        <translation>Contorno duro</translation>
    </message>
    <message>
        <source>Ring 2</source>
        <comment>Ring Type</comment>
        <translation>Contorno suave</translation>
    </message>
    <message>
        <source>Move To</source>
        <translation>Mover a</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplicar</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Trama</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Superponer</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translation>Aclarar</translation>
    </message>
    <message>
        <source>Pass Through</source>
        <translation>Pasar a través</translation>
    </message>
    <message>
        <source>Reset Transform</source>
        <translation>Restablecer todo</translation>
    </message>
    <message>
        <source>Reset Scale</source>
        <translation>Restablecer escala</translation>
    </message>
    <message>
        <source>Reset Position</source>
        <translation>Restablecer posición</translation>
    </message>
    <message>
        <source>Reset Aspect</source>
        <translation>Restablecer proporción</translation>
    </message>
    <message>
        <source>Reset Angle</source>
        <translation>Restablecer ángulo</translation>
    </message>
    <message>
        <source>ring 2</source>
        <comment>Ring Type</comment>
        <translation>Contorno suave</translation>
    </message>
    <message>
        <source>panelElementList_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Elementos&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Todo efecto de luz se compone de elementos con sus propios parámetros. La estructura del efecto se edita en el panel &lt;b&gt;Elementos&lt;/b&gt;.&lt;br&gt;El elemento seleccionado (editable) aparece resaltado en gris en la lista de elementos añadidos. Sus parámetros están en el panel &lt;b&gt;Propiedades del elemento&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Add element</source>
        <translation>Añadir elemento</translation>
    </message>
    <message>
        <source>Copy element</source>
        <translation>Copiar elemento</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Delete element</source>
        <translation>Eliminar elemento</translation>
    </message>
    <message>
        <source>Delete all elements</source>
        <translation>Eliminar todos los elementos</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>panelElementOption_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Propiedades del elemento&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Edite las propiedades del elemento seleccionado. Algunos ajustes son iguales en la mayoría de los elementos; además, cada elemento tiene un grupo de parámetros especiales.</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Posición &amp;&amp; tamaño</translation>
    </message>
    <message>
        <source>boxElementGeometry_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Posición &amp; tamaño&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Este grupo contiene los parámetros que ajustan la ubicación y el tamaño del elemento de luz.</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>Blend &amp;&amp; Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>boxElementColors_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Color&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Con este grupo de parámetros puede cambiar el color y la transparencia del elemento seleccionado, así como la forma en que se fusiona con los elementos de debajo.&lt;br&gt;&lt;i&gt;Nota:&lt;/i&gt; en los elementos &lt;strong&gt;Halo&lt;/strong&gt;, &lt;strong&gt;Manchas de luz&lt;/strong&gt; y &lt;strong&gt;Manchas de luz ovaladas&lt;/strong&gt; solo se pueden cambiar el &lt;strong&gt;Modo de fusión&lt;/strong&gt; y la &lt;strong&gt;Opacidad&lt;/strong&gt;.</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>Blend</source>
        <translation>Modo de fusión</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Heat</source>
        <translation>Resplandor</translation>
    </message>
    <message>
        <source>Aureole</source>
        <translation>Halo</translation>
    </message>
    <message>
        <source>Element Parameters</source>
        <translation>Parámetros especiales</translation>
    </message>
    <message>
        <source>boxElementParams_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Parámetros especiales&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Este grupo contiene los ajustes especiales del elemento seleccionado.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Por defecto</translation>
    </message>
    <message>
        <source>panelMasterOption_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Parámetros del efecto&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;En este panel puede ajustar el efecto completo, con todos sus elementos.</translation>
    </message>
    <message>
        <source>panelPresetList_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Efectos&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;El panel ofrece una serie de efectos de luz listos para usar (ajustes preestablecidos), que puede aplicar tal como son o modificar. Practique primero con los efectos disponibles y después cree los suyos.&lt;br&gt;Cada efecto de luz se compone de elementos sencillos. Combine varios elementos y ajuste su posición y sus parámetros.</translation>
    </message>
    <message>
        <source>Not to load effect position</source>
        <translation>Bloquear posición</translation>
    </message>
    <message>
        <source>NoLoadEffPosition_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Bloquear posición&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Active esta casilla para aplicar todos los efectos en la misma posición y con el mismo tamaño, definidos con la herramienta &lt;b&gt;Transformar&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>To collapse all groups</source>
        <translation>Contraer grupos</translation>
    </message>
    <message>
        <source>Load preset</source>
        <translation>Aplicar efecto</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translation>Guardar efecto</translation>
    </message>
    <message>
        <source>Import a presets</source>
        <translation>Importar efecto</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Nuevo grupo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>panelToolOption_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Opciones de herramienta&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;El panel muestra las opciones de las herramientas. También están disponibles en un cuadro que aparece al hacer clic con el botón derecho en la imagen.</translation>
    </message>
    <message>
        <source>Brush Parameters</source>
        <translation>Parámetros del pincel</translation>
    </message>
    <message>
        <source>boxToolBrushParams_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Parámetros del pincel&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Este grupo muestra las opciones de la herramienta seleccionada. Estos parámetros generales están disponibles en todas las herramientas.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño del pincel</translation>
    </message>
    <message>
        <source>Hardness</source>
        <translation>Dureza</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Espaciado</translation>
    </message>
    <message>
        <source>Layer Parameters</source>
        <translation>Parámetros de la capa</translation>
    </message>
    <message>
        <source>boxToolStarLayer_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Parámetros de la capa&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Estos parámetros se aplican a la capa en la que pinta la &lt;b&gt;Herramienta Polvo de estrellas&lt;/b&gt;. Puede cambiar la opacidad y el modo de fusión de la capa en cualquier momento; los demás parámetros deben ajustarse antes de usar el pincel.</translation>
    </message>
    <message>
        <source>Star Parameters</source>
        <translation>Parámetros de los elementos</translation>
    </message>
    <message>
        <source>boxToolStarParams_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Parámetros de los elementos&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Este grupo contiene las opciones de los elementos que añade la &lt;b&gt;Herramienta Polvo de estrellas&lt;/b&gt;. Ajústelas y después pinte con el pincel sobre la imagen.</translation>
    </message>
    <message>
        <source>Dust Type</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Base Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Base Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Base</source>
        <comment>DustTab</comment>
        <translation>General</translation>
    </message>
    <message>
        <source>Glow Power</source>
        <translation>Suavidad</translation>
    </message>
    <message>
        <source>Color Dispersion</source>
        <translation>Color aleatorio</translation>
    </message>
    <message>
        <source>Size dispersion</source>
        <translation>Tamaño aleatorio</translation>
    </message>
    <message>
        <source>Rotate dispersion</source>
        <translation>Rotación aleatoria</translation>
    </message>
    <message>
        <source>Kind</source>
        <comment>DustTab</comment>
        <translation>Adicional</translation>
    </message>
    <message>
        <source>Ring Type</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>Creamy</source>
        <translation>Desenfoque</translation>
    </message>
    <message>
        <source>Center Light</source>
        <translation>Resplandor</translation>
    </message>
    <message>
        <source>Pattern Type</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Blade Curvature</source>
        <translation>Deformación</translation>
    </message>
    <message>
        <source>Protective Mask</source>
        <translation>Zona de exclusión</translation>
    </message>
    <message>
        <source>boxToolMaskParams_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Opciones de la zona de exclusión&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Estas opciones determinan el aspecto de las zonas de protección.&lt;br&gt;El botón correspondiente del panel superior las muestra u oculta.</translation>
    </message>
    <message>
        <source>Filled with color</source>
        <translation>Relleno de color</translation>
    </message>
    <message>
        <source>&quot;Chess field&quot;</source>
        <translation>Tablero de ajedrez</translation>
    </message>
</context>
<context>
    <name>HintToolTips</name>
    <message>
        <source>PluginStart</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Halvane&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Añada efectos de luz a su imagen: elija un efecto en el panel &lt;b&gt;Efectos&lt;/b&gt; y arrastre la línea de luz con la &lt;b&gt;Herramienta Luces&lt;/b&gt; para colocarlo. Deje el puntero sobre un control para leer aquí su sugerencia.</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Sugerencias</translation>
    </message>
</context>
<context>
    <name>HotkeysUI</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Apply Image</source>
        <translation>Aplicar a la imagen</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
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
        <translation>Activado</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>ScaleX</source>
        <translation>Escala X</translation>
    </message>
    <message>
        <source>ScaleY</source>
        <translation>Escala Y</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>BlendMode</source>
        <translation>Modo de fusión</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>HeatColor</source>
        <translation>Color del resplandor</translation>
    </message>
    <message>
        <source>GlowColor</source>
        <translation>Color del brillo</translation>
    </message>
    <message>
        <source>Aureole Power</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>Aureole Width</source>
        <translation>Anchura del halo</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Semilla aleatoria</translation>
    </message>
    <message>
        <source>Ring Wide</source>
        <translation>Anchura del anillo</translation>
    </message>
    <message>
        <source>Side Count</source>
        <translation>Lados</translation>
    </message>
    <message>
        <source>Half</source>
        <translation>Mitad</translation>
    </message>
    <message>
        <source>Stripe Count</source>
        <translation>Líneas</translation>
    </message>
    <message>
        <source>Length Deviation</source>
        <translation>Longitud aleatoria</translation>
    </message>
    <message>
        <source>Angle Randomize</source>
        <translation>Ángulo aleatorio</translation>
    </message>
    <message>
        <source>Max Distance</source>
        <translation>Tamaño del elemento</translation>
    </message>
    <message>
        <source>Particle Count</source>
        <translation>Partículas</translation>
    </message>
    <message>
        <source>Track Length</source>
        <translation>Longitud de las partículas</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Longitud aleatoria</translation>
    </message>
    <message>
        <source>Ray Count</source>
        <translation>Rayos</translation>
    </message>
    <message>
        <source>Ray Width</source>
        <translation>Anchura de los rayos</translation>
    </message>
    <message>
        <source>Inner Count</source>
        <translation>Rayos interiores</translation>
    </message>
    <message>
        <source>Spike Count</source>
        <translation>Rayos</translation>
    </message>
    <message>
        <source>Spike Length</source>
        <translation>Longitud de los rayos</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>Anchura de los rayos</translation>
    </message>
    <message>
        <source>Spike Width</source>
        <translation>Anchura de los rayos</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Halo Expand</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Chrome Width</source>
        <translation>Anchura del anillo</translation>
    </message>
    <message>
        <source>Chrome Shift</source>
        <translation>Desplazamiento del espectro</translation>
    </message>
    <message>
        <source>Spot Count</source>
        <translation>Manchas</translation>
    </message>
    <message>
        <source>Spot Size</source>
        <translation>Tamaño de las manchas</translation>
    </message>
    <message>
        <source>Round Part</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidad</translation>
    </message>
    <message>
        <source>Spot Edge</source>
        <translation>Enfocar bordes</translation>
    </message>
    <message>
        <source>Spot Chrome</source>
        <translation>Espectro</translation>
    </message>
    <message>
        <source>RelContrast</source>
        <translation>Atenuación</translation>
    </message>
    <message>
        <source>Ellipse Count</source>
        <translation>Manchas</translation>
    </message>
    <message>
        <source>Ellipse Edge</source>
        <translation>Atenuación</translation>
    </message>
    <message>
        <source>Ellipse Chrome</source>
        <translation>Espectro</translation>
    </message>
</context>
<context>
    <name>LightElements</name>
    <message>
        <source>Blob</source>
        <translation>Esfera</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>Anillo</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polígono</translation>
    </message>
    <message>
        <source>Stripe</source>
        <translation>Franja de luz</translation>
    </message>
    <message>
        <source>PolyStripe</source>
        <translation>Haces de luz</translation>
    </message>
    <message>
        <source>Particles</source>
        <translation>Partículas</translation>
    </message>
    <message>
        <source>SpikeBall</source>
        <translation>SpikeBall</translation>
    </message>
    <message>
        <source>PolySpikeBall</source>
        <translation>Estallido de estrella</translation>
    </message>
    <message>
        <source>PhotonSpikeBall</source>
        <translation>Explosión de luz</translation>
    </message>
    <message>
        <source>Rays</source>
        <translation>Rayos</translation>
    </message>
    <message>
        <source>LensHalo</source>
        <translation>Halo</translation>
    </message>
    <message>
        <source>LensSpot</source>
        <translation>Manchas de luz</translation>
    </message>
    <message>
        <source>LensBlick</source>
        <translation>LensBlick</translation>
    </message>
    <message>
        <source>LensEllipse</source>
        <translation>Manchas de luz ovaladas</translation>
    </message>
    <message>
        <source>Small icon</source>
        <translation>Iconos pequeños</translation>
    </message>
    <message>
        <source>Large icon</source>
        <translation>Iconos grandes</translation>
    </message>
    <message>
        <source>No Element Selected</source>
        <translation>Ningún elemento seleccionado</translation>
    </message>
    <message>
        <source>Preset is empty, there is nothing to save.</source>
        <translation>El ajuste preestablecido está vacío, no hay nada que guardar.</translation>
    </message>
</context>
<context>
    <name>NewPresetUIClass</name>
    <message>
        <source>Save Effect</source>
        <translation>Guardar efecto</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>Ruta del archivo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>NewsButton</name>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Notifications_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Notificaciones&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Abre el panel de notificaciones con las últimas novedades del programa.</translation>
    </message>
</context>
<context>
    <name>OptionsUIClass</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Interface Scale</source>
        <translation>Escala de la interfaz</translation>
    </message>
    <message>
        <source>Interface Theme</source>
        <translation>Tema de la interfaz</translation>
    </message>
    <message>
        <source>Initial Scale:</source>
        <translation>Escala inicial:</translation>
    </message>
    <message>
        <source>Fit to view</source>
        <translation>Ajustar a la vista</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Lock the Control Panel</source>
        <translation>Bloquear el panel de control</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
</context>
<context>
    <name>Orbel::DataView::Navigator</name>
    <message>
        <source>Navigator</source>
        <translation>Navegador</translation>
    </message>
</context>
<context>
    <name>Orbel::GUI::NewsWidgetsContainer</name>
    <message>
        <source>No news</source>
        <translation>No hay noticias</translation>
    </message>
</context>
<context>
    <name>PluginUI</name>
    <message>
        <source>Error loading image data from host application</source>
        <translation>Error al cargar la imagen desde la aplicación anfitriona</translation>
    </message>
    <message>
        <source>Error saving image data back to host application</source>
        <translation>Error al devolver la imagen a la aplicación anfitriona</translation>
    </message>
    <message>
        <source>The image is too large for the memory of this computer: %1 x %2 pixels need about %3 MB, %4 MB are available.</source>
        <translation>La imagen es demasiado grande para la memoria de este equipo: %1 x %2 píxeles necesitan unos %3 MB y hay %4 MB disponibles.</translation>
    </message>
</context>
<context>
    <name>PluginUIClass</name>
    <message>
        <source>Can&apos;t rename the file</source>
        <translation>No se puede cambiar el nombre del archivo</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>To replace file&apos;s content by current state ?</source>
        <translation>¿Desea sobrescribir el archivo?</translation>
    </message>
    <message>
        <source>Such workspace already is
Replace contents?</source>
        <translation>Ese espacio de trabajo ya existe.
¿Reemplazar su contenido?</translation>
    </message>
    <message>
        <source>Show/Hide Effects Panel</source>
        <translation>Mostrar/ocultar el panel Efectos</translation>
    </message>
    <message>
        <source>Effect Parameters</source>
        <translation>Parámetros del efecto</translation>
    </message>
    <message>
        <source>Halvane</source>
        <translation>Halvane</translation>
    </message>
    <message>
        <source>New image</source>
        <translation>Nueva imagen</translation>
    </message>
    <message>
        <source>BTN_CREATE_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Nueva imagen&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Crea una imagen nueva para probar efectos de luz cuando el editor no ha entregado ninguna imagen.</translation>
    </message>
    <message>
        <source>Show/Hide background</source>
        <translation>Mostrar/ocultar fondo</translation>
    </message>
    <message>
        <source>btnShowBackground_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Mostrar/ocultar fondo&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Muestra u oculta la imagen bajo el efecto, para valorar el efecto de luz por sí solo.</translation>
    </message>
    <message>
        <source>Show/Hide protective mask</source>
        <translation>Mostrar/ocultar máscara de protección</translation>
    </message>
    <message>
        <source>btnShowProtective_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Mostrar/ocultar zona de exclusión&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Muestra u oculta las zonas de protección pintadas con el &lt;b&gt;Pincel de máscara&lt;/b&gt;: el efecto no llega a ellas.</translation>
    </message>
    <message>
        <source>Show/Hide effect</source>
        <translation>Mostrar/ocultar efecto</translation>
    </message>
    <message>
        <source>btnShowEffect_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Mostrar/ocultar efecto&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Muestra u oculta el efecto de luz para comparar la imagen con él y sin él.</translation>
    </message>
    <message>
        <source>btnExpress_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Exprés&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Una ventana compacta: elija un efecto listo para usar, colóquelo con la &lt;b&gt;Herramienta Luces&lt;/b&gt; y aplíquelo.</translation>
    </message>
    <message>
        <source>Express</source>
        <translation>Exprés</translation>
    </message>
    <message>
        <source>btnAdvanced_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Avanzado&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Todos los paneles del programa: edite el efecto elemento por elemento y pinte destellos y zonas de exclusión.</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Load/Save Workspace</source>
        <translation>Cargar/guardar espacio de trabajo</translation>
    </message>
    <message>
        <source>btnWorkspace_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Espacio de trabajo&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Guarda la disposición de los paneles como espacio de trabajo o restaura uno guardado.</translation>
    </message>
    <message>
        <source>Last saved</source>
        <translation>Último guardado</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>New Workspace</source>
        <translation>Nuevo espacio de trabajo</translation>
    </message>
    <message>
        <source>Delete Workspace</source>
        <translation>Eliminar espacio de trabajo</translation>
    </message>
</context>
<context>
    <name>UndoRedo</name>
    <message>
        <source>Hand Tool</source>
        <translation>Herramienta Mano</translation>
    </message>
    <message>
        <source>Zoom Tool</source>
        <translation>Herramienta Zoom</translation>
    </message>
</context>
</TS>
