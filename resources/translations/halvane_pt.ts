<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en">
<context>
    <name>DocumentTools</name>
    <message>
        <source>HandTool_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Ferramenta mão&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Arraste a imagem para a deslocar quando for maior do que a janela.</translation>
    </message>
    <message>
        <source>ZoomTool_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Ferramenta zoom&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Clique para ampliar, Alt+clique para reduzir, ou arraste à volta da parte a ampliar.</translation>
    </message>
</context>
<context>
    <name>GetWsNameUIClass</name>
    <message>
        <source>Workspace Name</source>
        <translation>Nome da área de trabalho</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>A pasta %1 não foi encontrada.</translation>
    </message>
    <message>
        <source>The group and its contents will be removed, you are assured?</source>
        <translation>Quer remover o grupo com todos os seus efeitos?</translation>
    </message>
    <message>
        <source>The preset will be removed, you are assured?</source>
        <translation>Quer remover o efeito?</translation>
    </message>
    <message>
        <source>Cannot remove a file, remove a preset from the list?</source>
        <translation>Não é possível remover o ficheiro. Remover o efeito da lista?</translation>
    </message>
    <message>
        <source>Import Halvane presets</source>
        <translation>Importar efeitos</translation>
    </message>
    <message>
        <source>All presets already imported</source>
        <translation>Os efeitos já foram importados.</translation>
    </message>
    <message>
        <source>It is &apos;blank&apos; preset</source>
        <translation>É um efeito vazio.</translation>
    </message>
    <message>
        <source>XML document</source>
        <translation>Documento XML</translation>
    </message>
    <message>
        <source>Save path choosing</source>
        <translation>Guardar efeito</translation>
    </message>
</context>
<context>
    <name>HalvanePresets</name>
    <message>
        <source>01_Group</source>
        <translation>Luzes de arco-íris</translation>
    </message>
    <message>
        <source>02_Group</source>
        <translation>Reflexos e manchas</translation>
    </message>
    <message>
        <source>03_Group</source>
        <translation>Estrela brilhante</translation>
    </message>
    <message>
        <source>04_Group</source>
        <translation>Cascata de luz</translation>
    </message>
    <message>
        <source>05_Group</source>
        <translation>Pôr do sol</translation>
    </message>
    <message>
        <source>06_Group</source>
        <translation>Raios estreitos</translation>
    </message>
    <message>
        <source>07_Group</source>
        <translation>Raios largos</translation>
    </message>
    <message>
        <source>08_Group</source>
        <translation>Disco surreal</translation>
    </message>
    <message>
        <source>09_Group</source>
        <translation>Filtros de cor</translation>
    </message>
    <message>
        <source>10_Group</source>
        <translation>Luar</translation>
    </message>
    <message>
        <source>11_Group</source>
        <translation>Cintilações</translation>
    </message>
    <message>
        <source>12_Group</source>
        <translation>Luzes alienígenas</translation>
    </message>
</context>
<context>
    <name>HalvaneTools</name>
    <message>
        <source>Lights Tool</source>
        <translation>Ferramenta de luzes</translation>
    </message>
    <message>
        <source>LightsTool_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Ferramenta de luzes&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Arraste as extremidades da linha de luz para colocar, redimensionar e rodar todo o efeito; arraste o ponto de um elemento para o mover ao longo da linha.</translation>
    </message>
    <message>
        <source>Star Dust Tool</source>
        <translation>Ferramenta pó de estrelas</translation>
    </message>
    <message>
        <source>btnDustTool_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Ferramenta pó de estrelas&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Pinta cintilações sobre a imagem. Defina primeiro o pincel e as cintilações no painel &lt;b&gt;Ferramenta&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Borracha</translation>
    </message>
    <message>
        <source>btnEraser_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Borracha&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Apaga as cintilações pintadas com a &lt;b&gt;Ferramenta pó de estrelas&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Mask Brush</source>
        <translation>Pincel de máscara</translation>
    </message>
    <message>
        <source>btnMaskBrush_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Pincel de máscara&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Pinta uma área de exclusão: o efeito não chega às partes da imagem que ela cobre.</translation>
    </message>
    <message>
        <source>Mask Eraser</source>
        <translation>Borracha de máscara</translation>
    </message>
    <message>
        <source>btnMaskEraser_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Borracha de máscara&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Apaga a área de exclusão pintada com o &lt;b&gt;Pincel de máscara&lt;/b&gt;.</translation>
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
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Efeitos</translation>
    </message>
    <message>
        <source>Tool Options</source>
        <translation>Ferramenta</translation>
    </message>
    <message>
        <source>No</source>
        <comment>Ring Type</comment>
        <translation>Inteiro</translation>
    </message>
    <message>
        <source>Ring 1</source>
        <comment>Ring Type</comment>
        <translation>Contorno nítido</translation>
    </message>
    <message>
        <source>Ring 2</source>
        <comment>Ring Type</comment>
        <translation>Contorno suave</translation>
    </message>
    <message>
        <source>Move To</source>
        <translation>Mover para</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Adição</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplicar</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Ecrã</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Sobrepor</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translation>Clarear</translation>
    </message>
    <message>
        <source>Pass Through</source>
        <translation>Passagem</translation>
    </message>
    <message>
        <source>Reset Transform</source>
        <translation>Repor transformação</translation>
    </message>
    <message>
        <source>Reset Scale</source>
        <translation>Repor escala</translation>
    </message>
    <message>
        <source>Reset Position</source>
        <translation>Repor posição</translation>
    </message>
    <message>
        <source>Reset Aspect</source>
        <translation>Repor proporção</translation>
    </message>
    <message>
        <source>Reset Angle</source>
        <translation>Repor ângulo</translation>
    </message>
    <message>
        <source>ring 2</source>
        <comment>Ring Type</comment>
        <translation>Contorno suave</translation>
    </message>
    <message>
        <source>panelElementList_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Elementos&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Cada efeito de luz é composto por elementos com parâmetros próprios. Pode editar a estrutura do efeito no painel &lt;b&gt;Elementos&lt;/b&gt;.&lt;br&gt;O elemento selecionado (editável) aparece realçado a cinzento na lista dos elementos adicionados. Os seus parâmetros estão disponíveis no painel &lt;b&gt;Propriedades&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Add element</source>
        <translation>Adicionar elemento</translation>
    </message>
    <message>
        <source>Copy element</source>
        <translation>Copiar elemento</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>Delete element</source>
        <translation>Eliminar elemento</translation>
    </message>
    <message>
        <source>Delete all elements</source>
        <translation>Eliminar todos os elementos</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>panelElementOption_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Propriedades&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Edite as propriedades do elemento selecionado. Algumas definições são iguais para a maioria dos elementos. Além disso, cada elemento tem um grupo de parâmetros especiais.</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Posição &amp;&amp; tamanho</translation>
    </message>
    <message>
        <source>boxElementGeometry_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Posição &amp; tamanho&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Este grupo contém os parâmetros para ajustar a localização e o tamanho do elemento de luz.</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Deslocamento</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotação</translation>
    </message>
    <message>
        <source>Blend &amp;&amp; Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>boxElementColors_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Cor&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Com este grupo de parâmetros pode alterar a cor e a transparência do elemento selecionado, bem como a forma como se mistura com os elementos abaixo.&lt;br&gt;&lt;i&gt;Nota:&lt;/i&gt; nos elementos &lt;strong&gt;Halo&lt;/strong&gt;, &lt;strong&gt;Manchas de luz&lt;/strong&gt; e &lt;strong&gt;Manchas de luz ovais&lt;/strong&gt; só pode alterar &lt;strong&gt;Modo de mistura &lt;/strong&gt;e &lt;strong&gt;Opacidade&lt;/strong&gt;.</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidade</translation>
    </message>
    <message>
        <source>Blend</source>
        <translation>Modo de mistura</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Heat</source>
        <translation>Fulgor</translation>
    </message>
    <message>
        <source>Aureole</source>
        <translation>Halo</translation>
    </message>
    <message>
        <source>Element Parameters</source>
        <translation>Parâmetros especiais</translation>
    </message>
    <message>
        <source>boxElementParams_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Parâmetros especiais&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;O grupo contém as definições especiais do elemento selecionado.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Predefinições</translation>
    </message>
    <message>
        <source>panelMasterOption_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Parâmetros do efeito &lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Neste painel pode ajustar as definições de todo o efeito, com todos os seus elementos.</translation>
    </message>
    <message>
        <source>panelPresetList_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Efeitos &lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;O painel oferece vários efeitos de luz prontos a usar (predefinições), que pode aplicar tal como estão ou modificar. Pode começar por experimentar os efeitos disponíveis e depois criar os seus próprios.&lt;br&gt;Cada efeito de luz é composto por elementos simples. Combine vários elementos e ajuste a sua posição e os seus parâmetros.</translation>
    </message>
    <message>
        <source>Not to load effect position</source>
        <translation>Bloquear posição</translation>
    </message>
    <message>
        <source>NoLoadEffPosition_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Bloquear posição&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ative esta caixa para aplicar todos os efeitos na mesma posição e com o mesmo tamanho, definidos com a ferramenta &lt;b&gt;Transformar&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>Modo de visualização</translation>
    </message>
    <message>
        <source>To collapse all groups</source>
        <translation>Recolher grupos</translation>
    </message>
    <message>
        <source>Load preset</source>
        <translation>Aplicar efeito</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translation>Guardar efeito</translation>
    </message>
    <message>
        <source>Import a presets</source>
        <translation>Importar efeito</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Mudar o nome</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Novo grupo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>panelToolOption_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Ferramenta&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;O painel mostra as opções das ferramentas. Também estão disponíveis numa caixa que surge ao clicar com o botão direito do rato na imagem.</translation>
    </message>
    <message>
        <source>Brush Parameters</source>
        <translation>Parâmetros do pincel</translation>
    </message>
    <message>
        <source>boxToolBrushParams_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Parâmetros do pincel&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;O grupo mostra as opções da ferramenta selecionada. Estes parâmetros gerais estão disponíveis para todas as ferramentas.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho do pincel</translation>
    </message>
    <message>
        <source>Hardness</source>
        <translation>Dureza</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Intensidade</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Espaçamento</translation>
    </message>
    <message>
        <source>Layer Parameters</source>
        <translation>Parâmetros da camada</translation>
    </message>
    <message>
        <source>boxToolStarLayer_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Parâmetros da camada&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Estes parâmetros alteram a camada em que o &lt;b&gt;Pincel de cintilações&lt;/b&gt; é usado. Pode alterar a opacidade e o modo de mistura da camada a qualquer momento. Os outros parâmetros têm de ser ajustados antes de usar o pincel.</translation>
    </message>
    <message>
        <source>Star Parameters</source>
        <translation>Parâmetros do elemento</translation>
    </message>
    <message>
        <source>boxToolStarParams_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Parâmetros do elemento&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;O grupo contém as opções dos elementos adicionados com o &lt;b&gt;Pincel de cintilações&lt;/b&gt;. Ajuste estas definições e depois pinte com o pincel sobre a imagem.</translation>
    </message>
    <message>
        <source>Dust Type</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Base Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Base Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Base</source>
        <comment>DustTab</comment>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Glow Power</source>
        <translation>Suavidade</translation>
    </message>
    <message>
        <source>Color Dispersion</source>
        <translation>Cor aleatória</translation>
    </message>
    <message>
        <source>Size dispersion</source>
        <translation>Tamanho aleatório</translation>
    </message>
    <message>
        <source>Rotate dispersion</source>
        <translation>Rotação aleatória</translation>
    </message>
    <message>
        <source>Kind</source>
        <comment>DustTab</comment>
        <translation>Outros</translation>
    </message>
    <message>
        <source>Ring Type</source>
        <translation>Tipo de preenchimento</translation>
    </message>
    <message>
        <source>Creamy</source>
        <translation>Desfoque</translation>
    </message>
    <message>
        <source>Center Light</source>
        <translation>Fulgor</translation>
    </message>
    <message>
        <source>Pattern Type</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Blade Curvature</source>
        <translation>Deformação</translation>
    </message>
    <message>
        <source>Protective Mask</source>
        <translation>Área de exclusão</translation>
    </message>
    <message>
        <source>boxToolMaskParams_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Opções da área de exclusão&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Estas opções permitem escolher o aspeto das áreas protegidas.&lt;br&gt;Pode mostrar ou ocultar estas áreas com o botão próprio no painel superior.</translation>
    </message>
    <message>
        <source>Filled with color</source>
        <translation>Preenchido com cor</translation>
    </message>
    <message>
        <source>&quot;Chess field&quot;</source>
        <translation>Tabuleiro de xadrez</translation>
    </message>
</context>
<context>
    <name>HintToolTips</name>
    <message>
        <source>PluginStart</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Halvane&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Adicione efeitos de luz à sua imagem: escolha um efeito no painel &lt;b&gt;Efeitos&lt;/b&gt; e depois arraste a linha de luz com a &lt;b&gt;Ferramenta de luzes&lt;/b&gt; para o colocar. Pouse o ponteiro sobre qualquer controlo para ler aqui a sua sugestão.</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Sugestões</translation>
    </message>
</context>
<context>
    <name>HotkeysUI</name>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Apply Image</source>
        <translation>Aplicar à imagem</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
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
        <translation>Ativo</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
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
        <translation>Ângulo</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidade</translation>
    </message>
    <message>
        <source>BlendMode</source>
        <translation>Modo de mistura</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>HeatColor</source>
        <translation>Cor do fulgor</translation>
    </message>
    <message>
        <source>GlowColor</source>
        <translation>Cor do halo</translation>
    </message>
    <message>
        <source>Aureole Power</source>
        <translation>Intensidade</translation>
    </message>
    <message>
        <source>Aureole Width</source>
        <translation>Largura do halo</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Semente aleatória</translation>
    </message>
    <message>
        <source>Ring Wide</source>
        <translation>Largura do anel</translation>
    </message>
    <message>
        <source>Side Count</source>
        <translation>Lados</translation>
    </message>
    <message>
        <source>Half</source>
        <translation>Metade</translation>
    </message>
    <message>
        <source>Stripe Count</source>
        <translation>Linhas</translation>
    </message>
    <message>
        <source>Length Deviation</source>
        <translation>Comprimento aleatório</translation>
    </message>
    <message>
        <source>Angle Randomize</source>
        <translation>Ângulo aleatório</translation>
    </message>
    <message>
        <source>Max Distance</source>
        <translation>Tamanho do elemento</translation>
    </message>
    <message>
        <source>Particle Count</source>
        <translation>Partículas</translation>
    </message>
    <message>
        <source>Track Length</source>
        <translation>Comprimento das partículas</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Comprimento aleatório</translation>
    </message>
    <message>
        <source>Ray Count</source>
        <translation>Raios</translation>
    </message>
    <message>
        <source>Ray Width</source>
        <translation>Largura dos raios</translation>
    </message>
    <message>
        <source>Inner Count</source>
        <translation>Raios interiores</translation>
    </message>
    <message>
        <source>Spike Count</source>
        <translation>Raios</translation>
    </message>
    <message>
        <source>Spike Length</source>
        <translation>Comprimento dos raios</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>Largura dos raios</translation>
    </message>
    <message>
        <source>Spike Width</source>
        <translation>Largura dos raios</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Halo Expand</source>
        <translation>Raio</translation>
    </message>
    <message>
        <source>Chrome Width</source>
        <translation>Largura do anel</translation>
    </message>
    <message>
        <source>Chrome Shift</source>
        <translation>Deslocamento do espetro</translation>
    </message>
    <message>
        <source>Spot Count</source>
        <translation>Manchas</translation>
    </message>
    <message>
        <source>Spot Size</source>
        <translation>Tamanho das manchas</translation>
    </message>
    <message>
        <source>Round Part</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidade</translation>
    </message>
    <message>
        <source>Spot Edge</source>
        <translation>Nitidez das arestas</translation>
    </message>
    <message>
        <source>Spot Chrome</source>
        <translation>Espetro</translation>
    </message>
    <message>
        <source>RelContrast</source>
        <translation>Atenuação</translation>
    </message>
    <message>
        <source>Ellipse Count</source>
        <translation>Manchas</translation>
    </message>
    <message>
        <source>Ellipse Edge</source>
        <translation>Atenuação</translation>
    </message>
    <message>
        <source>Ellipse Chrome</source>
        <translation>Espetro</translation>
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
        <translation>Anel</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polígono</translation>
    </message>
    <message>
        <source>Stripe</source>
        <translation>Faixa de luz</translation>
    </message>
    <message>
        <source>PolyStripe</source>
        <translation>Feixes de luz</translation>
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
        <translation>Explosão estelar</translation>
    </message>
    <message>
        <source>PhotonSpikeBall</source>
        <translation>Explosão de luz</translation>
    </message>
    <message>
        <source>Rays</source>
        <translation>Raios</translation>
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
        <translation>Manchas de luz ovais</translation>
    </message>
    <message>
        <source>Small icon</source>
        <translation>Ícones pequenos</translation>
    </message>
    <message>
        <source>Large icon</source>
        <translation>Ícones grandes</translation>
    </message>
    <message>
        <source>No Element Selected</source>
        <translation>Nenhum elemento selecionado</translation>
    </message>
    <message>
        <source>Preset is empty, there is nothing to save.</source>
        <translation>A predefinição está vazia, não há nada para guardar.</translation>
    </message>
</context>
<context>
    <name>NewPresetUIClass</name>
    <message>
        <source>Save Effect</source>
        <translation>Guardar efeito</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>Caminho do ficheiro</translation>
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
        <translation>Notificações</translation>
    </message>
    <message>
        <source>Notifications_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Notificações&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Abre o painel de notificações com as últimas novidades sobre o programa.</translation>
    </message>
</context>
<context>
    <name>OptionsUIClass</name>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Interface Scale</source>
        <translation>Escala da interface</translation>
    </message>
    <message>
        <source>Interface Theme</source>
        <translation>Tema da interface</translation>
    </message>
    <message>
        <source>Initial Scale:</source>
        <translation>Escala inicial:</translation>
    </message>
    <message>
        <source>Fit to view</source>
        <translation>Ajustar à vista</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Lock the Control Panel</source>
        <translation>Bloquear o painel de controlo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinição</translation>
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
        <translation>Sem novidades</translation>
    </message>
</context>
<context>
    <name>PluginUI</name>
    <message>
        <source>Error loading image data from host application</source>
        <translation>Erro ao carregar os dados da imagem da aplicação anfitriã</translation>
    </message>
    <message>
        <source>Error saving image data back to host application</source>
        <translation>Erro ao devolver os dados da imagem à aplicação anfitriã</translation>
    </message>
    <message>
        <source>The image is too large for the memory of this computer: %1 x %2 pixels need about %3 MB, %4 MB are available.</source>
        <translation>A imagem é demasiado grande para a memória deste computador: %1 x %2 píxeis precisam de cerca de %3 MB e estão disponíveis %4 MB.</translation>
    </message>
</context>
<context>
    <name>PluginUIClass</name>
    <message>
        <source>Can&apos;t rename the file</source>
        <translation>Não é possível mudar o nome do ficheiro</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>To replace file&apos;s content by current state ?</source>
        <translation>Quer substituir o ficheiro?</translation>
    </message>
    <message>
        <source>Such workspace already is
Replace contents?</source>
        <translation>Já existe uma área de trabalho com este nome.
Substituir o conteúdo?</translation>
    </message>
    <message>
        <source>Show/Hide Effects Panel</source>
        <translation>Mostrar/ocultar painel de efeitos</translation>
    </message>
    <message>
        <source>Effect Parameters</source>
        <translation>Parâmetros do efeito</translation>
    </message>
    <message>
        <source>Halvane</source>
        <translation>Halvane</translation>
    </message>
    <message>
        <source>New image</source>
        <translation>Nova imagem</translation>
    </message>
    <message>
        <source>BTN_CREATE_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Nova imagem&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Cria uma nova imagem para experimentar efeitos de luz quando o editor não enviou nenhuma imagem.</translation>
    </message>
    <message>
        <source>Show/Hide background</source>
        <translation>Mostrar/ocultar fundo</translation>
    </message>
    <message>
        <source>btnShowBackground_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Mostrar/ocultar fundo&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Mostra ou oculta a imagem por baixo do efeito, para que possa avaliar o efeito de luz sozinho.</translation>
    </message>
    <message>
        <source>Show/Hide protective mask</source>
        <translation>Mostrar/ocultar máscara de proteção</translation>
    </message>
    <message>
        <source>btnShowProtective_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Mostrar/ocultar área de exclusão&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Mostra ou oculta as áreas protegidas pintadas com o &lt;b&gt;Pincel de máscara&lt;/b&gt;: o efeito não chega a elas.</translation>
    </message>
    <message>
        <source>Show/Hide effect</source>
        <translation>Mostrar/ocultar efeito</translation>
    </message>
    <message>
        <source>btnShowEffect_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Mostrar/ocultar efeito&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Mostra ou oculta o efeito de luz para comparar a imagem com e sem ele.</translation>
    </message>
    <message>
        <source>btnExpress_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Rápido&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Uma janela compacta: escolha um efeito pronto, coloque-o com a &lt;b&gt;Ferramenta de luzes&lt;/b&gt; e aplique-o.</translation>
    </message>
    <message>
        <source>Express</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>btnAdvanced_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Avançado&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Todos os painéis do programa: edite o efeito elemento a elemento, pinte cintilações e áreas de exclusão.</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>Load/Save Workspace</source>
        <translation>Carregar/guardar área de trabalho</translation>
    </message>
    <message>
        <source>btnWorkspace_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Área de trabalho&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Guarda a disposição dos painéis como área de trabalho ou repõe uma área guardada.</translation>
    </message>
    <message>
        <source>Last saved</source>
        <translation>Última guardada</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>New Workspace</source>
        <translation>Nova área de trabalho</translation>
    </message>
    <message>
        <source>Delete Workspace</source>
        <translation>Eliminar área de trabalho</translation>
    </message>
</context>
<context>
    <name>UndoRedo</name>
    <message>
        <source>Hand Tool</source>
        <translation>Ferramenta mão</translation>
    </message>
    <message>
        <source>Zoom Tool</source>
        <translation>Ferramenta zoom</translation>
    </message>
</context>
</TS>
