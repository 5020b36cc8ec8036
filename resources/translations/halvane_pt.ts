<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>%1 %2 plugin (64bit)</source>
        <translatorcomment>en:422314cb77</translatorcomment>
        <translation>%1 %2 plug-in (64 bits)</translation>
    </message>
</context>
<context>
    <name>DocumentTools</name>
    <message>
        <source>HandTool_HINT</source>
        <translatorcomment>en:aa7699a0a4</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Ferramenta mão&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Arraste a imagem para a deslocar quando for maior do que a janela.</translation>
    </message>
    <message>
        <source>ZoomTool_HINT</source>
        <translatorcomment>en:ed397d18e3</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Ferramenta zoom&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Clique para ampliar, Alt+clique para reduzir, ou arraste à volta da parte a ampliar.</translation>
    </message>
</context>
<context>
    <name>GetWsNameUIClass</name>
    <message>
        <source>Workspace Name</source>
        <translatorcomment>en:b829918c2a</translatorcomment>
        <translation>Nome da área de trabalho</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>en:9ce3bd4224</translatorcomment>
        <translation>OK</translation>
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
        <translation>A pasta %1 não foi encontrada.</translation>
    </message>
    <message>
        <source>The group and its contents will be removed, you are assured?</source>
        <translatorcomment>en:48615d7c74</translatorcomment>
        <translation>Pretende remover o grupo com todos os seus efeitos? </translation>
    </message>
    <message>
        <source>The preset will be removed, you are assured?</source>
        <translatorcomment>en:3c6dd61971</translatorcomment>
        <translation>Pretende remover o efeito? </translation>
    </message>
    <message>
        <source>Cannot remove a file, remove a preset from the list?</source>
        <translatorcomment>en:bb1814481b</translatorcomment>
        <translation>Não é possível remover o ficheiro. Remover o efeito da lista?</translation>
    </message>
    <message>
        <source>Import Halvane presets</source>
        <translatorcomment>en:6cfa0e2b18</translatorcomment>
        <translation>Importar efeitos</translation>
    </message>
    <message>
        <source>All presets already imported</source>
        <translatorcomment>en:3395cad135</translatorcomment>
        <translation>Os efeitos já foram importados.</translation>
    </message>
    <message>
        <source>It is &apos;blank&apos; preset</source>
        <translatorcomment>en:586cf5c576</translatorcomment>
        <translation>É um efeito vazio.</translation>
    </message>
    <message>
        <source>XML document</source>
        <translatorcomment>en:dedee075e6</translatorcomment>
        <translation>Documento XML</translation>
    </message>
    <message>
        <source>Save path choosing</source>
        <translatorcomment>en:b7e2cab353</translatorcomment>
        <translation>Guardar efeito</translation>
    </message>
    <message>
        <source>Presets (*.xml)</source>
        <translatorcomment>en:f29bf4e236</translatorcomment>
        <translation>Efeitos (*.xml)</translation>
    </message>
    <message>
        <source>New group</source>
        <translatorcomment>en:f9850c0b42</translatorcomment>
        <translation>Novo grupo</translation>
    </message>
    <message>
        <source>noname</source>
        <translatorcomment>en:e21bfc14ad</translatorcomment>
        <translation>Sem nome</translation>
    </message>
</context>
<context>
    <name>HalvanePresets</name>
    <message>
        <source>01_Group</source>
        <translatorcomment>en:6ad1096d6f</translatorcomment>
        <translation>Luzes de arco-íris</translation>
    </message>
    <message>
        <source>02_Group</source>
        <translatorcomment>en:eb2afc930e</translatorcomment>
        <translation>Reflexos e manchas</translation>
    </message>
    <message>
        <source>03_Group</source>
        <translatorcomment>en:816fa77b4c</translatorcomment>
        <translation>Estrela brilhante</translation>
    </message>
    <message>
        <source>04_Group</source>
        <translatorcomment>en:c4507ec494</translatorcomment>
        <translation>Cascata de luz</translation>
    </message>
    <message>
        <source>05_Group</source>
        <translatorcomment>en:181bcd5760</translatorcomment>
        <translation>Pôr do sol</translation>
    </message>
    <message>
        <source>06_Group</source>
        <translatorcomment>en:73d461ef15</translatorcomment>
        <translation>Raios estreitos</translation>
    </message>
    <message>
        <source>07_Group</source>
        <translatorcomment>en:273707fd72</translatorcomment>
        <translation>Raios largos</translation>
    </message>
    <message>
        <source>08_Group</source>
        <translatorcomment>en:56409cb75d</translatorcomment>
        <translation>Disco surreal</translation>
    </message>
    <message>
        <source>09_Group</source>
        <translatorcomment>en:19ed230575</translatorcomment>
        <translation>Filtros de cor</translation>
    </message>
    <message>
        <source>10_Group</source>
        <translatorcomment>en:f61a85a312</translatorcomment>
        <translation>Luar</translation>
    </message>
    <message>
        <source>11_Group</source>
        <translatorcomment>en:65b0291f30</translatorcomment>
        <translation>Cintilações</translation>
    </message>
    <message>
        <source>12_Group</source>
        <translatorcomment>en:62c0cf6936</translatorcomment>
        <translation>Luzes alienígenas</translation>
    </message>
</context>
<context>
    <name>HalvaneTools</name>
    <message>
        <source>Lights Tool</source>
        <translatorcomment>en:973eab0c9f</translatorcomment>
        <translation>Ferramenta de luzes</translation>
    </message>
    <message>
        <source>LightsTool_HINT</source>
        <translatorcomment>en:66b39b40e1</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Ferramenta de luzes&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Arraste as extremidades da linha de luz para colocar, redimensionar e rodar todo o efeito; arraste o ponto de um elemento para o mover ao longo da linha.</translation>
    </message>
    <message>
        <source>Star Dust Tool</source>
        <translatorcomment>en:73faf20d2c</translatorcomment>
        <translation>Ferramenta pó de estrelas</translation>
    </message>
    <message>
        <source>btnDustTool_HINT</source>
        <translatorcomment>en:009d9bc7c4</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Ferramenta pó de estrelas&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Pinta cintilações sobre a imagem. Defina primeiro o pincel e as cintilações no painel &lt;b&gt;Opções da ferramenta&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translatorcomment>en:a5742851f0</translatorcomment>
        <translation>Borracha</translation>
    </message>
    <message>
        <source>btnEraser_HINT</source>
        <translatorcomment>en:f3bfa6f5cf</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Borracha&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Apaga as cintilações pintadas com a &lt;b&gt;Ferramenta pó de estrelas&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Mask Brush</source>
        <translatorcomment>en:3383c39094</translatorcomment>
        <translation>Pincel de máscara</translation>
    </message>
    <message>
        <source>btnMaskBrush_HINT</source>
        <translatorcomment>en:5392ed37ea</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Pincel de máscara&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Pinta uma área de exclusão: o efeito não chega às partes da imagem que ela cobre.</translation>
    </message>
    <message>
        <source>Mask Eraser</source>
        <translatorcomment>en:02c32f46a6</translatorcomment>
        <translation>Borracha de máscara</translation>
    </message>
    <message>
        <source>btnMaskEraser_HINT</source>
        <translatorcomment>en:179d9817a2</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Borracha de máscara&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Apaga a área de exclusão pintada com o &lt;b&gt;Pincel de máscara&lt;/b&gt;.</translation>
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
        <translation>Propriedades do elemento</translation>
    </message>
    <message>
        <source>Effects</source>
        <translatorcomment>en:8f25a85926</translatorcomment>
        <translation>Efeitos</translation>
    </message>
    <message>
        <source>Tool Options</source>
        <translatorcomment>en:cb6e15ce20</translatorcomment>
        <translation>Opções da ferramenta</translation>
    </message>
    <message>
        <source>No</source>
        <comment>Ring Type</comment>
        <translatorcomment>en:7393d4630e</translatorcomment>
        <translation>Inteiro</translation>
    </message>
    <message>
        <source>Ring 1</source>
        <comment>Ring Type</comment>
        <translatorcomment>en:0bea053e6c</translatorcomment>
        <translation>Contorno nítido</translation>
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
        <translation>Mover para</translation>
    </message>
    <message>
        <source>Normal</source>
        <translatorcomment>en:45e118d056</translatorcomment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Plus</source>
        <translatorcomment>en:2d05d0f179</translatorcomment>
        <translation>Adição</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translatorcomment>en:b20a305f06</translatorcomment>
        <translation>Multiplicar</translation>
    </message>
    <message>
        <source>Screen</source>
        <translatorcomment>en:5cc847f94f</translatorcomment>
        <translation>Ecrã</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translatorcomment>en:249450cb72</translatorcomment>
        <translation>Sobrepor</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translatorcomment>en:3b06e60c9a</translatorcomment>
        <translation>Clarear</translation>
    </message>
    <message>
        <source>Pass Through</source>
        <translatorcomment>en:6207abf94d</translatorcomment>
        <translation>Passagem</translation>
    </message>
    <message>
        <source>Reset Transform</source>
        <translatorcomment>en:08faf7287f</translatorcomment>
        <translation>Repor transformação</translation>
    </message>
    <message>
        <source>Reset Scale</source>
        <translatorcomment>en:af4b6b7862</translatorcomment>
        <translation>Repor escala</translation>
    </message>
    <message>
        <source>Reset Position</source>
        <translatorcomment>en:f63bc0d949</translatorcomment>
        <translation>Repor posição</translation>
    </message>
    <message>
        <source>Reset Aspect</source>
        <translatorcomment>en:14ea0563a9</translatorcomment>
        <translation>Repor proporção</translation>
    </message>
    <message>
        <source>Reset Angle</source>
        <translatorcomment>en:eddecc76af</translatorcomment>
        <translation>Repor ângulo</translation>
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
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Elementos&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Cada efeito de luz é composto por elementos com parâmetros próprios. Pode editar a estrutura do efeito no painel &lt;b&gt;Elementos&lt;/b&gt;.&lt;br&gt;O elemento selecionado (editável) aparece realçado a cinzento na lista dos elementos adicionados. Os seus parâmetros estão disponíveis no painel &lt;b&gt;Propriedades do elemento&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Add element</source>
        <translatorcomment>en:73189e7080</translatorcomment>
        <translation>Adicionar elemento</translation>
    </message>
    <message>
        <source>Copy element</source>
        <translatorcomment>en:7591f14b43</translatorcomment>
        <translation>Copiar elemento</translation>
    </message>
    <message>
        <source>Move down</source>
        <translatorcomment>en:4158bedc2f</translatorcomment>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <source>Move up</source>
        <translatorcomment>en:c6370aded9</translatorcomment>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>Delete element</source>
        <translatorcomment>en:ce7ac91616</translatorcomment>
        <translation>Eliminar elemento</translation>
    </message>
    <message>
        <source>Delete all elements</source>
        <translatorcomment>en:6b4975c829</translatorcomment>
        <translation>Eliminar todos os elementos</translation>
    </message>
    <message>
        <source>Clear</source>
        <translatorcomment>en:719ea396ad</translatorcomment>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>panelElementOption_HINT</source>
        <translatorcomment>en:d686827026</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Propriedades do elemento&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Edite as propriedades do elemento selecionado. Algumas definições são iguais para a maioria dos elementos. Além disso, cada elemento tem um grupo de parâmetros especiais.</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translatorcomment>en:e03f7bc96e</translatorcomment>
        <translation>Posição e tamanho</translation>
    </message>
    <message>
        <source>boxElementGeometry_HINT</source>
        <translatorcomment>en:67ebeee87d</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Posição e tamanho&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Este grupo contém os parâmetros para ajustar a localização e o tamanho do elemento de luz.</translation>
    </message>
    <message>
        <source>Position</source>
        <translatorcomment>en:469d5b183f</translatorcomment>
        <translation>Deslocamento</translation>
    </message>
    <message>
        <source>Scale</source>
        <translatorcomment>en:a29f025627</translatorcomment>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translatorcomment>en:87b85dca19</translatorcomment>
        <translation>Rotação</translation>
    </message>
    <message>
        <source>Blend &amp;&amp; Color</source>
        <translatorcomment>en:1d0c8304ba</translatorcomment>
        <translation>Cor</translation>
    </message>
    <message>
        <source>boxElementColors_HINT</source>
        <translatorcomment>en:e7690cfb87</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Cor&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Com este grupo de parâmetros pode alterar a cor e a transparência do elemento selecionado, bem como a forma como se mistura com os elementos abaixo.&lt;br&gt;&lt;i&gt;Nota:&lt;/i&gt; nos elementos &lt;strong&gt;Halo&lt;/strong&gt;, &lt;strong&gt;Manchas de luz&lt;/strong&gt; e &lt;strong&gt;Manchas de luz ovais&lt;/strong&gt; só pode alterar &lt;strong&gt;Modo de mistura &lt;/strong&gt;e &lt;strong&gt;Opacidade&lt;/strong&gt;. </translation>
    </message>
    <message>
        <source>Opacity</source>
        <translatorcomment>en:f0fa69f38b</translatorcomment>
        <translation>Opacidade</translation>
    </message>
    <message>
        <source>Blend</source>
        <translatorcomment>en:40c25f3ed1</translatorcomment>
        <translation>Modo de mistura</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translatorcomment>en:e1a2b65df8</translatorcomment>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>Color</source>
        <translatorcomment>en:1d0c8304ba</translatorcomment>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Heat</source>
        <translatorcomment>en:d5545dea16</translatorcomment>
        <translation>Fulgor</translation>
    </message>
    <message>
        <source>Aureole</source>
        <translatorcomment>en:f3681d8bf1</translatorcomment>
        <translation>Halo</translation>
    </message>
    <message>
        <source>Element Parameters</source>
        <translatorcomment>en:9b2524eba2</translatorcomment>
        <translation>Parâmetros especiais</translation>
    </message>
    <message>
        <source>boxElementParams_HINT</source>
        <translatorcomment>en:2868e6612c</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Parâmetros especiais&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;O grupo contém as definições especiais do elemento selecionado.  </translation>
    </message>
    <message>
        <source>Defaults</source>
        <translatorcomment>en:428819bf9e</translatorcomment>
        <translation>Predefinições</translation>
    </message>
    <message>
        <source>panelMasterOption_HINT</source>
        <translatorcomment>en:43d02b347b</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Parâmetros do efeito &lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Neste painel pode ajustar as definições de todo o efeito, com todos os seus elementos.</translation>
    </message>
    <message>
        <source>panelPresetList_HINT</source>
        <translatorcomment>en:c38036e155</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Efeitos &lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;O painel oferece vários efeitos de luz prontos a usar (predefinições), que pode aplicar tal como estão ou modificar. Pode começar por experimentar os efeitos disponíveis e depois criar os seus próprios.&lt;br&gt;Cada efeito de luz é composto por elementos simples. Combine vários elementos e ajuste a sua posição e os seus parâmetros.</translation>
    </message>
    <message>
        <source>Not to load effect position</source>
        <translatorcomment>en:a145226d57</translatorcomment>
        <translation>Bloquear posição</translation>
    </message>
    <message>
        <source>NoLoadEffPosition_HINT</source>
        <translatorcomment>en:56dc7efe69</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Bloquear posição&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ative esta caixa para aplicar todos os efeitos na mesma posição e com o mesmo tamanho, definidos com a &lt;b&gt;Ferramenta de luzes&lt;/b&gt;. </translation>
    </message>
    <message>
        <source>View mode</source>
        <translatorcomment>en:d932b41295</translatorcomment>
        <translation>Modo de visualização</translation>
    </message>
    <message>
        <source>To collapse all groups</source>
        <translatorcomment>en:378aeafd02</translatorcomment>
        <translation>Recolher grupos</translation>
    </message>
    <message>
        <source>Load preset</source>
        <translatorcomment>en:72fb842a3c</translatorcomment>
        <translation>Aplicar efeito</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translatorcomment>en:b7e2cab353</translatorcomment>
        <translation>Guardar efeito</translation>
    </message>
    <message>
        <source>Import a presets</source>
        <translatorcomment>en:cff5701b5f</translatorcomment>
        <translation>Importar efeito</translation>
    </message>
    <message>
        <source>Rename</source>
        <translatorcomment>en:d3f4cb898f</translatorcomment>
        <translation>Mudar o nome</translation>
    </message>
    <message>
        <source>New group</source>
        <translatorcomment>en:15013982cb</translatorcomment>
        <translation>Novo grupo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translatorcomment>en:f6fdbe48dc</translatorcomment>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>panelToolOption_HINT</source>
        <translatorcomment>en:d9aae630f1</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Opções da ferramenta&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;O painel mostra as opções das ferramentas. Também estão disponíveis numa caixa que surge ao clicar com o botão direito do rato na imagem.</translation>
    </message>
    <message>
        <source>Brush Parameters</source>
        <translatorcomment>en:e92e60b6fb</translatorcomment>
        <translation>Parâmetros do pincel</translation>
    </message>
    <message>
        <source>boxToolBrushParams_HINT</source>
        <translatorcomment>en:fe191292ed</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Parâmetros do pincel&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;O grupo mostra as opções da ferramenta selecionada. Estes parâmetros gerais estão disponíveis para todas as ferramentas.</translation>
    </message>
    <message>
        <source>Size</source>
        <translatorcomment>en:69c8cdffa6</translatorcomment>
        <translation>Tamanho do pincel</translation>
    </message>
    <message>
        <source>Hardness</source>
        <translatorcomment>en:b0341dbd43</translatorcomment>
        <translation>Dureza</translation>
    </message>
    <message>
        <source>Strength</source>
        <translatorcomment>en:24d3e4fdd9</translatorcomment>
        <translation>Intensidade</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translatorcomment>en:2acbb30795</translatorcomment>
        <translation>Espaçamento</translation>
    </message>
    <message>
        <source>Layer Parameters</source>
        <translatorcomment>en:77759958fa</translatorcomment>
        <translation>Parâmetros da camada</translation>
    </message>
    <message>
        <source>boxToolStarLayer_HINT</source>
        <translatorcomment>en:dd88af676e</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Parâmetros da camada&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Estes parâmetros alteram a camada em que a &lt;b&gt;Ferramenta pó de estrelas&lt;/b&gt; é usada. Pode alterar a opacidade e o modo de mistura da camada a qualquer momento. Os outros parâmetros têm de ser ajustados antes de usar o pincel.</translation>
    </message>
    <message>
        <source>Star Parameters</source>
        <translatorcomment>en:5f7b35a9da</translatorcomment>
        <translation>Parâmetros do elemento</translation>
    </message>
    <message>
        <source>boxToolStarParams_HINT</source>
        <translatorcomment>en:c077ec3e35</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Parâmetros do elemento&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;O grupo contém as opções dos elementos adicionados com a &lt;b&gt;Ferramenta pó de estrelas&lt;/b&gt;. Ajuste estas definições e depois pinte com o pincel sobre a imagem.</translation>
    </message>
    <message>
        <source>Dust Type</source>
        <translatorcomment>en:ea5c1a20b7</translatorcomment>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Base Color</source>
        <translatorcomment>en:1d0c8304ba</translatorcomment>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Base Size</source>
        <translatorcomment>en:b7152342a2</translatorcomment>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Base</source>
        <comment>DustTab</comment>
        <translatorcomment>en:9239ee2cda</translatorcomment>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Glow Power</source>
        <translatorcomment>en:6e8fae6a7d</translatorcomment>
        <translation>Suavidade</translation>
    </message>
    <message>
        <source>Color Dispersion</source>
        <translatorcomment>en:8271aa85e5</translatorcomment>
        <translation>Cor aleatória</translation>
    </message>
    <message>
        <source>Size dispersion</source>
        <translatorcomment>en:a0d81df38e</translatorcomment>
        <translation>Tamanho aleatório</translation>
    </message>
    <message>
        <source>Rotate dispersion</source>
        <translatorcomment>en:cc4cea9030</translatorcomment>
        <translation>Rotação aleatória</translation>
    </message>
    <message>
        <source>Kind</source>
        <comment>DustTab</comment>
        <translatorcomment>en:2613fc96b7</translatorcomment>
        <translation>Outros</translation>
    </message>
    <message>
        <source>Ring Type</source>
        <translatorcomment>en:f94a0d7c75</translatorcomment>
        <translation>Tipo de preenchimento</translation>
    </message>
    <message>
        <source>Creamy</source>
        <translatorcomment>en:900aa998d3</translatorcomment>
        <translation>Desfoque</translation>
    </message>
    <message>
        <source>Center Light</source>
        <translatorcomment>en:d5545dea16</translatorcomment>
        <translation>Fulgor</translation>
    </message>
    <message>
        <source>Pattern Type</source>
        <translatorcomment>en:1fff6a3166</translatorcomment>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Blade Curvature</source>
        <translatorcomment>en:a0ba192732</translatorcomment>
        <translation>Deformação</translation>
    </message>
    <message>
        <source>Protective Mask</source>
        <translatorcomment>en:ac7f4340dc</translatorcomment>
        <translation>Área de exclusão</translation>
    </message>
    <message>
        <source>boxToolMaskParams_HINT</source>
        <translatorcomment>en:4dd9f20226</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Opções da área de exclusão&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Estas opções permitem escolher o aspeto das áreas protegidas.&lt;br&gt;Pode mostrar ou ocultar estas áreas com o botão próprio no painel superior. </translation>
    </message>
    <message>
        <source>Filled with color</source>
        <translatorcomment>en:d5d25a0bf8</translatorcomment>
        <translation>Preenchido com cor</translation>
    </message>
    <message>
        <source>&quot;Chess field&quot;</source>
        <translatorcomment>en:4eaa3509d5</translatorcomment>
        <translation>Tabuleiro de xadrez</translation>
    </message>
</context>
<context>
    <name>HintToolTips</name>
    <message>
        <source>PluginStart</source>
        <translatorcomment>en:adab6635a4</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Halvane&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Adicione efeitos de luz à sua imagem: escolha um efeito no painel &lt;b&gt;Efeitos&lt;/b&gt; e depois arraste a linha de luz com a &lt;b&gt;Ferramenta de luzes&lt;/b&gt; para o colocar. Pouse o ponteiro sobre qualquer controlo para ler aqui a sua sugestão.</translation>
    </message>
    <message>
        <source>Hints</source>
        <translatorcomment>en:eef8e89aeb</translatorcomment>
        <translation>Sugestões</translation>
    </message>
</context>
<context>
    <name>HotkeysUI</name>
    <message>
        <source>Help</source>
        <translatorcomment>en:c47ae15370</translatorcomment>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>About</source>
        <translatorcomment>en:6b21fb791a</translatorcomment>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Apply Image</source>
        <translatorcomment>en:1840f2fdc4</translatorcomment>
        <translation>Aplicar à imagem</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translatorcomment>en:e59ac86a75</translatorcomment>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translatorcomment>en:87af1da361</translatorcomment>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Undo</source>
        <translatorcomment>en:39fc721248</translatorcomment>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Redo</source>
        <translatorcomment>en:471b94d402</translatorcomment>
        <translation>Refazer</translation>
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
        <translation>Ativo</translation>
    </message>
    <message>
        <source>Position</source>
        <translatorcomment>en:cf1c85adba</translatorcomment>
        <translation>Posição</translation>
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
        <translation>Ângulo</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translatorcomment>en:f0fa69f38b</translatorcomment>
        <translation>Opacidade</translation>
    </message>
    <message>
        <source>BlendMode</source>
        <translatorcomment>en:be98294b2a</translatorcomment>
        <translation>Modo de mistura</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translatorcomment>en:e1a2b65df8</translatorcomment>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>HeatColor</source>
        <translatorcomment>en:24c4fab02c</translatorcomment>
        <translation>Cor do fulgor</translation>
    </message>
    <message>
        <source>GlowColor</source>
        <translatorcomment>en:7e6221988f</translatorcomment>
        <translation>Cor do halo</translation>
    </message>
    <message>
        <source>Aureole Power</source>
        <translatorcomment>en:24d3e4fdd9</translatorcomment>
        <translation>Intensidade</translation>
    </message>
    <message>
        <source>Aureole Width</source>
        <translatorcomment>en:5957b3b0f5</translatorcomment>
        <translation>Largura do halo</translation>
    </message>
    <message>
        <source>Seed</source>
        <translatorcomment>en:56beaa19da</translatorcomment>
        <translation>Semente aleatória</translation>
    </message>
    <message>
        <source>Ring Wide</source>
        <translatorcomment>en:cae88e45f9</translatorcomment>
        <translation>Largura do anel</translation>
    </message>
    <message>
        <source>Side Count</source>
        <translatorcomment>en:dea946f331</translatorcomment>
        <translation>Lados</translation>
    </message>
    <message>
        <source>Half</source>
        <translatorcomment>en:45d3120822</translatorcomment>
        <translation>Metade</translation>
    </message>
    <message>
        <source>Stripe Count</source>
        <translatorcomment>en:c6fd3870c8</translatorcomment>
        <translation>Linhas</translation>
    </message>
    <message>
        <source>Length Deviation</source>
        <translatorcomment>en:b7fa2f27d2</translatorcomment>
        <translation>Comprimento aleatório</translation>
    </message>
    <message>
        <source>Angle Randomize</source>
        <translatorcomment>en:8398d7bb1d</translatorcomment>
        <translation>Ângulo aleatório</translation>
    </message>
    <message>
        <source>Max Distance</source>
        <translatorcomment>en:35a3b6adf8</translatorcomment>
        <translation>Tamanho do elemento</translation>
    </message>
    <message>
        <source>Particle Count</source>
        <translatorcomment>en:07cdbcdc6e</translatorcomment>
        <translation>Partículas</translation>
    </message>
    <message>
        <source>Track Length</source>
        <translatorcomment>en:950139c7f3</translatorcomment>
        <translation>Comprimento das partículas</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translatorcomment>en:b7fa2f27d2</translatorcomment>
        <translation>Comprimento aleatório</translation>
    </message>
    <message>
        <source>Ray Count</source>
        <translatorcomment>en:5877805fd8</translatorcomment>
        <translation>Raios</translation>
    </message>
    <message>
        <source>Ray Width</source>
        <translatorcomment>en:7de8e270da</translatorcomment>
        <translation>Largura dos raios</translation>
    </message>
    <message>
        <source>Inner Count</source>
        <translatorcomment>en:37b5114981</translatorcomment>
        <translation>Raios interiores</translation>
    </message>
    <message>
        <source>Spike Count</source>
        <translatorcomment>en:5877805fd8</translatorcomment>
        <translation>Raios</translation>
    </message>
    <message>
        <source>Spike Length</source>
        <translatorcomment>en:399209b522</translatorcomment>
        <translation>Comprimento dos raios</translation>
    </message>
    <message>
        <source>Thick</source>
        <translatorcomment>en:7de8e270da</translatorcomment>
        <translation>Largura dos raios</translation>
    </message>
    <message>
        <source>Spike Width</source>
        <translatorcomment>en:7de8e270da</translatorcomment>
        <translation>Largura dos raios</translation>
    </message>
    <message>
        <source>Center</source>
        <translatorcomment>en:a2391118c8</translatorcomment>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Halo Expand</source>
        <translatorcomment>en:e5aaeaac2e</translatorcomment>
        <translation>Raio</translation>
    </message>
    <message>
        <source>Chrome Width</source>
        <translatorcomment>en:cae88e45f9</translatorcomment>
        <translation>Largura do anel</translation>
    </message>
    <message>
        <source>Chrome Shift</source>
        <translatorcomment>en:3e09e551af</translatorcomment>
        <translation>Deslocamento do espetro</translation>
    </message>
    <message>
        <source>Spot Count</source>
        <translatorcomment>en:bd6cb76b0b</translatorcomment>
        <translation>Manchas</translation>
    </message>
    <message>
        <source>Spot Size</source>
        <translatorcomment>en:19aee27f27</translatorcomment>
        <translation>Tamanho das manchas</translation>
    </message>
    <message>
        <source>Round Part</source>
        <translatorcomment>en:ea5c1a20b7</translatorcomment>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Density</source>
        <translatorcomment>en:f9160c22f5</translatorcomment>
        <translation>Densidade</translation>
    </message>
    <message>
        <source>Spot Edge</source>
        <translatorcomment>en:2ef9a61ecf</translatorcomment>
        <translation>Nitidez das arestas</translation>
    </message>
    <message>
        <source>Spot Chrome</source>
        <translatorcomment>en:9620cf2803</translatorcomment>
        <translation>Espetro</translation>
    </message>
    <message>
        <source>RelContrast</source>
        <translatorcomment>en:6aab2c5745</translatorcomment>
        <translation>Atenuação</translation>
    </message>
    <message>
        <source>Ellipse Count</source>
        <translatorcomment>en:bd6cb76b0b</translatorcomment>
        <translation>Manchas</translation>
    </message>
    <message>
        <source>Ellipse Edge</source>
        <translatorcomment>en:6aab2c5745</translatorcomment>
        <translation>Atenuação</translation>
    </message>
    <message>
        <source>Ellipse Chrome</source>
        <translatorcomment>en:9620cf2803</translatorcomment>
        <translation>Espetro</translation>
    </message>
    <message>
        <source>Glare Count</source>
        <translatorcomment>en:dc293085eb</translatorcomment>
        <translation>Número de reflexos</translation>
    </message>
    <message>
        <source>Glare Edge</source>
        <translatorcomment>en:c2a6f1b996</translatorcomment>
        <translation>Aresta dos reflexos</translation>
    </message>
    <message>
        <source>Glare Chrome</source>
        <translatorcomment>en:4919dee556</translatorcomment>
        <translation>Espetro dos reflexos</translation>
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
        <translation>Anel</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translatorcomment>en:85066b2ca9</translatorcomment>
        <translation>Polígono</translation>
    </message>
    <message>
        <source>Stripe</source>
        <translatorcomment>en:6b6b6b98cd</translatorcomment>
        <translation>Faixa de luz</translation>
    </message>
    <message>
        <source>PolyStripe</source>
        <translatorcomment>en:1a4794fc0c</translatorcomment>
        <translation>Feixes de luz</translation>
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
        <translation>Explosão estelar</translation>
    </message>
    <message>
        <source>PhotonSpikeBall</source>
        <translatorcomment>en:144ab9c309</translatorcomment>
        <translation>Explosão de luz</translation>
    </message>
    <message>
        <source>Rays</source>
        <translatorcomment>en:5877805fd8</translatorcomment>
        <translation>Raios</translation>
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
        <translation>Manchas de luz ovais</translation>
    </message>
    <message>
        <source>Small icon</source>
        <translatorcomment>en:318bf84429</translatorcomment>
        <translation>Ícones pequenos</translation>
    </message>
    <message>
        <source>Large icon</source>
        <translatorcomment>en:d540ca4d88</translatorcomment>
        <translation>Ícones grandes</translation>
    </message>
    <message>
        <source>No Element Selected</source>
        <translatorcomment>en:345384080b</translatorcomment>
        <translation>Nenhum elemento selecionado</translation>
    </message>
    <message>
        <source>Preset is empty, there is nothing to save.</source>
        <translatorcomment>en:295c4ad3e7</translatorcomment>
        <translation>A predefinição está vazia, não há nada para guardar.</translation>
    </message>
</context>
<context>
    <name>NewPresetUIClass</name>
    <message>
        <source>Save Effect</source>
        <translatorcomment>en:b7e2cab353</translatorcomment>
        <translation>Guardar efeito</translation>
    </message>
    <message>
        <source>Group</source>
        <translatorcomment>en:171a0606f7</translatorcomment>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>File Path</source>
        <translatorcomment>en:c08ba79d8c</translatorcomment>
        <translation>Caminho do ficheiro</translation>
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
        <translation>Notificações</translation>
    </message>
    <message>
        <source>Notifications_HINT</source>
        <translatorcomment>en:8107407291</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Notificações&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Abre o painel de notificações com as últimas novidades sobre o programa.</translation>
    </message>
</context>
<context>
    <name>OptionsUIClass</name>
    <message>
        <source>Options</source>
        <translatorcomment>en:6bf5da9c08</translatorcomment>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Language</source>
        <translatorcomment>en:89b86ab0e6</translatorcomment>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Interface Scale</source>
        <translatorcomment>en:1b90d4804d</translatorcomment>
        <translation>Escala da interface</translation>
    </message>
    <message>
        <source>Interface Theme</source>
        <translatorcomment>en:29be765b8c</translatorcomment>
        <translation>Tema da interface</translation>
    </message>
    <message>
        <source>Initial Scale:</source>
        <translatorcomment>en:f3fbb63de6</translatorcomment>
        <translation>Escala inicial:</translation>
    </message>
    <message>
        <source>Fit to view</source>
        <translatorcomment>en:cf22e88de8</translatorcomment>
        <translation>Ajustar à vista</translation>
    </message>
    <message>
        <source>100%</source>
        <translatorcomment>en:fae31ecec0</translatorcomment>
        <translation>100%</translation>
    </message>
    <message>
        <source>Lock the Control Panel</source>
        <translatorcomment>en:cd115d84d2</translatorcomment>
        <translation>Bloquear o painel de controlo</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>en:9ce3bd4224</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>en:77dfd2135f</translatorcomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Default</source>
        <translatorcomment>en:808d7dca8a</translatorcomment>
        <translation>Predefinição</translation>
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
        <translation>Sem novidades</translation>
    </message>
</context>
<context>
    <name>PluginUI</name>
    <message>
        <source>Error loading image data from host application</source>
        <translatorcomment>en:8795937adc</translatorcomment>
        <translation>Erro ao carregar os dados da imagem da aplicação anfitriã</translation>
    </message>
    <message>
        <source>Error saving image data back to host application</source>
        <translatorcomment>en:3f1e5fb210</translatorcomment>
        <translation>Erro ao devolver os dados da imagem à aplicação anfitriã</translation>
    </message>
    <message>
        <source>The image is too large for the memory of this computer: %1 x %2 pixels need about %3 MB, %4 MB are available.</source>
        <translatorcomment>en:7fae2bc158</translatorcomment>
        <translation>A imagem é demasiado grande para a memória deste computador: %1 x %2 píxeis precisam de cerca de %3 MB e estão disponíveis %4 MB.</translation>
    </message>
</context>
<context>
    <name>PluginUIClass</name>
    <message>
        <source>Can&apos;t rename the file</source>
        <translatorcomment>en:97dae06faf</translatorcomment>
        <translation>Não é possível mudar o nome do ficheiro</translation>
    </message>
    <message>
        <source>Warning</source>
        <translatorcomment>en:74e0b9c80d</translatorcomment>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>To replace file&apos;s content by current state ?</source>
        <translatorcomment>en:8c662e1841</translatorcomment>
        <translation>Pretende substituir o ficheiro?</translation>
    </message>
    <message>
        <source>Such workspace already is
Replace contents?</source>
        <translatorcomment>en:b2808ced23</translatorcomment>
        <translation>Já existe uma área de trabalho com este nome.
Substituir o conteúdo?</translation>
    </message>
    <message>
        <source>Show/Hide Effects Panel</source>
        <translatorcomment>en:25d6789f6a</translatorcomment>
        <translation>Mostrar/ocultar painel de efeitos</translation>
    </message>
    <message>
        <source>Effect Parameters</source>
        <translatorcomment>en:0c84a0b738</translatorcomment>
        <translation>Parâmetros do efeito</translation>
    </message>
    <message>
        <source>Halvane</source>
        <translatorcomment>en:1d3a6b1266</translatorcomment>
        <translation>Halvane</translation>
    </message>
    <message>
        <source>New image</source>
        <translatorcomment>en:837342d02a</translatorcomment>
        <translation>Nova imagem</translation>
    </message>
    <message>
        <source>BTN_CREATE_HINT</source>
        <translatorcomment>en:40b7858423</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Nova imagem&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Cria uma nova imagem para experimentar efeitos de luz quando o editor não enviou nenhuma imagem.</translation>
    </message>
    <message>
        <source>Show/Hide background</source>
        <translatorcomment>en:94e145d6fa</translatorcomment>
        <translation>Mostrar/ocultar fundo</translation>
    </message>
    <message>
        <source>btnShowBackground_HINT</source>
        <translatorcomment>en:f8896b4160</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Mostrar/ocultar fundo&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Mostra ou oculta a imagem por baixo do efeito, para que possa avaliar o efeito de luz sozinho.</translation>
    </message>
    <message>
        <source>Show/Hide protective mask</source>
        <translatorcomment>en:9bd8771e75</translatorcomment>
        <translation>Mostrar/ocultar máscara de proteção</translation>
    </message>
    <message>
        <source>btnShowProtective_HINT</source>
        <translatorcomment>en:ba90f8e864</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Mostrar/ocultar área de exclusão&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Mostra ou oculta as áreas protegidas pintadas com o &lt;b&gt;Pincel de máscara&lt;/b&gt;: o efeito não chega a elas.</translation>
    </message>
    <message>
        <source>Show/Hide effect</source>
        <translatorcomment>en:12f4a2faef</translatorcomment>
        <translation>Mostrar/ocultar efeito</translation>
    </message>
    <message>
        <source>btnShowEffect_HINT</source>
        <translatorcomment>en:6fb1bb005c</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Mostrar/ocultar efeito&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Mostra ou oculta o efeito de luz para comparar a imagem com e sem ele.</translation>
    </message>
    <message>
        <source>btnExpress_HINT</source>
        <translatorcomment>en:72c9707b12</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Rápido&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Uma janela compacta: escolha um efeito pronto, coloque-o com a &lt;b&gt;Ferramenta de luzes&lt;/b&gt; e aplique-o.</translation>
    </message>
    <message>
        <source>Express</source>
        <translatorcomment>en:8b65204096</translatorcomment>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>btnAdvanced_HINT</source>
        <translatorcomment>en:06d0d4ac3f</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Avançado&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Todos os painéis do programa: edite o efeito elemento a elemento, pinte cintilações e áreas de exclusão.</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translatorcomment>en:4d06472695</translatorcomment>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>Load/Save Workspace</source>
        <translatorcomment>en:a81f874528</translatorcomment>
        <translation>Carregar/guardar área de trabalho</translation>
    </message>
    <message>
        <source>btnWorkspace_HINT</source>
        <translatorcomment>en:f58d55c30e</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Área de trabalho&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Guarda a disposição dos painéis como área de trabalho ou repõe uma área guardada.</translation>
    </message>
    <message>
        <source>Last saved</source>
        <translatorcomment>en:1b761be094</translatorcomment>
        <translation>Última guardada</translation>
    </message>
    <message>
        <source>Default</source>
        <translatorcomment>en:808d7dca8a</translatorcomment>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>New Workspace</source>
        <translatorcomment>en:6fa4f19a13</translatorcomment>
        <translation>Nova área de trabalho</translation>
    </message>
    <message>
        <source>Delete Workspace</source>
        <translatorcomment>en:2b1d983d10</translatorcomment>
        <translation>Eliminar área de trabalho</translation>
    </message>
</context>
<context>
    <name>PresetFile</name>
    <message>
        <source>The file is not an &apos;Halvane_Preset&apos;</source>
        <translatorcomment>en:0bd8386942</translatorcomment>
        <translation>O ficheiro não é um efeito do Halvane («Halvane_Preset»)</translation>
    </message>
    <message>
        <source>Parse error in file &apos;%1&apos;: %2</source>
        <translatorcomment>en:fa2a68b95b</translatorcomment>
        <translation>Erro ao ler o ficheiro «%1»: %2</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translatorcomment>en:f6ccd8ab7e</translatorcomment>
        <translation>Nome de ficheiro inválido</translation>
    </message>
    <message>
        <source>Not found &apos;%1&apos;</source>
        <translatorcomment>en:d051746ab9</translatorcomment>
        <translation>«%1» não foi encontrado</translation>
    </message>
    <message>
        <source>Cannot read file &apos;%1&apos;: %2</source>
        <translatorcomment>en:26abdf4345</translatorcomment>
        <translation>Não é possível ler o ficheiro «%1»: %2</translation>
    </message>
    <message>
        <source>File too large</source>
        <translatorcomment>en:a0704a4eaa</translatorcomment>
        <translation>Ficheiro demasiado grande</translation>
    </message>
    <message>
        <source>Invalid format</source>
        <translatorcomment>en:274af55538</translatorcomment>
        <translation>Formato inválido</translation>
    </message>
    <message>
        <source>Error: No element type</source>
        <translatorcomment>en:274cd0f1a5</translatorcomment>
        <translation>Erro: falta o tipo de elemento</translation>
    </message>
    <message>
        <source>Error: Unknown element type</source>
        <translatorcomment>en:788e515d3e</translatorcomment>
        <translation>Erro: tipo de elemento desconhecido</translation>
    </message>
    <message>
        <source>The file is not an &apos;Halvane_Preset&apos; version 2.0</source>
        <translatorcomment>en:a648ae1f00</translatorcomment>
        <translation>O ficheiro não é um efeito do Halvane («Halvane_Preset») da versão 2.0</translation>
    </message>
    <message>
        <source>Too many elements</source>
        <translatorcomment>en:ab6228ff1a</translatorcomment>
        <translation>Demasiados elementos</translation>
    </message>
    <message>
        <source>Not thumbnail in file &apos;%1&apos;</source>
        <translatorcomment>en:9587f78f47</translatorcomment>
        <translation>Não há miniatura no ficheiro «%1»</translation>
    </message>
    <message>
        <source>Invalid preset in file &apos;%1&apos;</source>
        <translatorcomment>en:8931101378</translatorcomment>
        <translation>Efeito inválido no ficheiro «%1»</translation>
    </message>
    <message>
        <source>Cannot write file &apos;%1&apos;: %2</source>
        <translatorcomment>en:0f8f6cf690</translatorcomment>
        <translation>Não é possível escrever o ficheiro «%1»: %2</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translatorcomment>en:de2bd556bc</translatorcomment>
        <translation>a pasta não existe</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translatorcomment>en:099b6e5385</translatorcomment>
        <translation>o ficheiro não existe</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translatorcomment>en:a02d2ad034</translatorcomment>
        <translation>permissão negada</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translatorcomment>en:b2e525a472</translatorcomment>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translatorcomment>en:905f1cac0b</translatorcomment>
        <translation>o disco é só de leitura</translation>
    </message>
    <message>
        <source>the path names a folder</source>
        <translatorcomment>en:a7683a8283</translatorcomment>
        <translation>o caminho indica uma pasta</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translatorcomment>en:73f0faaf63</translatorcomment>
        <translation>o nome é demasiado longo</translation>
    </message>
    <message>
        <source>the disk could not be read or written</source>
        <translatorcomment>en:413b35bd81</translatorcomment>
        <translation>não foi possível ler ou escrever no disco</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translatorcomment>en:b0b7083f11</translatorcomment>
        <translation>há demasiados ficheiros abertos</translation>
    </message>
    <message>
        <source>an unknown error</source>
        <translatorcomment>en:c3962aa443</translatorcomment>
        <translation>um erro desconhecido</translation>
    </message>
    <message>
        <source>system error %1</source>
        <translatorcomment>en:ae3bbbfef7</translatorcomment>
        <translation>erro do sistema %1</translation>
    </message>
    <message>
        <source>the file ends too early</source>
        <translatorcomment>en:e7b43418d5</translatorcomment>
        <translation>o ficheiro termina antes do tempo</translation>
    </message>
    <message>
        <source>the XML is damaged at line %1, column %2</source>
        <translatorcomment>en:516c215f17</translatorcomment>
        <translation>o XML está danificado na linha %1, coluna %2</translation>
    </message>
</context>
<context>
    <name>UndoRedo</name>
    <message>
        <source>Hand Tool</source>
        <translatorcomment>en:f3a4051b34</translatorcomment>
        <translation>Ferramenta mão</translation>
    </message>
    <message>
        <source>Zoom Tool</source>
        <translatorcomment>en:566ef5c6d3</translatorcomment>
        <translation>Ferramenta zoom</translation>
    </message>
</context>
</TS>
