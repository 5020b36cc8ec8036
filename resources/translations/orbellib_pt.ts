<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en">
<context>
    <name>ColorComponentClass</name>
    <message>
        <source>ColorComponent_Sliders_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Cor&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Defina a cor com os controlos deslizantes ou escreva os valores dos seus componentes.</translation>
    </message>
</context>
<context>
    <name>ColorDialog</name>
    <message>
        <source>Select Color</source>
        <translation>Selecionar cor</translation>
    </message>
</context>
<context>
    <name>CombinerUIClass</name>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Blend Mode</source>
        <translation>Modo de mistura</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidade</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canais</translation>
    </message>
    <message>
        <source>Blend If</source>
        <translation>Misturar se</translation>
    </message>
    <message>
        <source>This Layer</source>
        <translation>Esta camada</translation>
    </message>
    <message>
        <source>Underlying Layer</source>
        <translation>Camada subjacente</translation>
    </message>
</context>
<context>
    <name>Combiners</name>
    <message>
        <source>Pass Through</source>
        <translation>Passagem</translation>
    </message>
    <message>
        <source>PassThrough_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Passagem&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Este modo pode ser escolhido para um grupo de camadas. Se escolher &lt;b&gt;Passagem&lt;/b&gt; na lista de modos de mistura, as camadas do grupo interagem entre si e com as camadas abaixo da forma habitual, como se não estivessem agrupadas.</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Normal_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Normal&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Não há interação entre a camada ativa e a camada inferior: todos os píxeis da camada superior são mostrados como são. Neste modo, a mistura só se consegue ajustando a opacidade.</translation>
    </message>
    <message>
        <source>Dissolve</source>
        <translation>Dissolver</translation>
    </message>
    <message>
        <source>Dissolve_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Dissolver&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Funciona quando a opacidade é inferior a 100%. Ao baixar a opacidade, alguns píxeis da camada superior são ocultados ao acaso e em seu lugar aparecem os píxeis da camada inferior.</translation>
    </message>
    <message>
        <source>Darken</source>
        <translation>Escurecer</translation>
    </message>
    <message>
        <source>Darken_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Escurecer&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Neste modo a camada superior parece mais escura do que a camada inferior. Os píxeis escuros da camada superior ficam inalterados, enquanto o branco fica transparente.</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplicar</translation>
    </message>
    <message>
        <source>Multiply_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Multiplicar&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;A camada superior escurece a camada inferior. As cores combinam-se de forma a ficarem mais densas e a imagem escurece. O branco fica transparente.</translation>
    </message>
    <message>
        <source>Color Burn</source>
        <translation>Sobre-exposição de cor</translation>
    </message>
    <message>
        <source>ColorBurn_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Sobre-exposição de cor&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Neste modo o contraste aumenta ao misturar os píxeis mais escuros da camada inferior com a cor da camada superior. Os píxeis brancos da camada ficam transparentes. As sombras são mais intensas do que em Multiplicar.</translation>
    </message>
    <message>
        <source>Linear Burn</source>
        <translation>Sobre-exposição linear</translation>
    </message>
    <message>
        <source>LinearBurn_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Sobre-exposição linear&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Funciona como &lt;b&gt;Sobre-exposição de cor&lt;/b&gt;, mas com um efeito mais suave.</translation>
    </message>
    <message>
        <source>Darker Color</source>
        <translation>Cor mais escura</translation>
    </message>
    <message>
        <source>DarkerColor_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Cor mais escura&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Compara os píxeis das camadas superior e inferior e mostra os que forem mais escuros.</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translation>Clarear</translation>
    </message>
    <message>
        <source>Lighten_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Clarear&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Neste modo as zonas mais claras da camada superior substituem as zonas mais escuras da camada inferior. Os píxeis mais claros da camada superior ficam inalterados, enquanto os píxeis pretos ficam transparentes.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Ecrã</translation>
    </message>
    <message>
        <source>Screen_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Ecrã&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;A camada superior clareia a inferior consoante o seu brilho. O preto da camada superior fica transparente.</translation>
    </message>
    <message>
        <source>Color Dodge</source>
        <translation>Subexposição de cor</translation>
    </message>
    <message>
        <source>ColorDodge_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Subexposição de cor&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Neste modo a imagem da camada inferior é clareada reduzindo o contraste com base na cor da camada superior. O preto da camada superior fica transparente. Nas zonas claras o efeito é ainda mais forte do que no modo Ecrã.</translation>
    </message>
    <message>
        <source>Linear Dodge</source>
        <translation>Subexposição linear</translation>
    </message>
    <message>
        <source>LinearDodge_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Subexposição linear&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Funciona como Subexposição de cor, mas com um efeito mais leve.</translation>
    </message>
    <message>
        <source>Lighter Color</source>
        <translation>Cor mais clara</translation>
    </message>
    <message>
        <source>LighterColor_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Cor mais clara&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Compara os píxeis das camadas superior e inferior e mostra os que forem mais claros.</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Sobrepor</translation>
    </message>
    <message>
        <source>Overlay_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Sobrepor&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Este modo junta os efeitos dos modos Multiplicar e Ecrã, misturando a camada superior com a inferior. O resultado depende do brilho dos píxeis das camadas misturadas: se os píxeis da camada inferior forem mais escuros do que os da camada superior, a imagem escurece (Multiplicar); se forem mais claros, a imagem clareia (Ecrã).</translation>
    </message>
    <message>
        <source>Soft Light</source>
        <translation>Luz suave</translation>
    </message>
    <message>
        <source>SoftLight_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Luz suave&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;A imagem é clareada com base no brilho da camada superior. Se os píxeis da camada superior forem mais claros do que o cinzento neutro (50%), a imagem clareia; se forem mais escuros do que o cinzento neutro, a camada inferior escurece. Se a camada superior for cinzento neutro (exatamente 50%), não há efeito.</translation>
    </message>
    <message>
        <source>Hard Light</source>
        <translation>Luz forte</translation>
    </message>
    <message>
        <source>HardLight_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Luz forte&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Tal como no modo anterior, a imagem escurece (Multiplicar) se os píxeis da camada superior forem mais escuros do que o cinzento neutro, e clareia (Ecrã) se forem mais claros. O contraste das cores é maior do que no modo Luz suave. Se a camada superior for cinzento neutro (exatamente 50%), não há efeito.</translation>
    </message>
    <message>
        <source>Linear Light</source>
        <translation>Luz linear</translation>
    </message>
    <message>
        <source>LinearLight_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Luz linear&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Se a cor do píxel da camada superior for mais clara do que o cinzento a 50%, a imagem clareia porque o brilho aumenta. Se for mais escura do que o cinzento a 50%, a imagem escurece porque o brilho diminui. Se a camada superior for cinzento a 50%, não há efeito.</translation>
    </message>
    <message>
        <source>Vivid Light</source>
        <translation>Luz intensa</translation>
    </message>
    <message>
        <source>VividLight_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Luz intensa&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Se a cor do píxel da camada superior for mais escura do que o cinzento a 50%, a imagem escurece porque o contraste aumenta. Se for mais clara do que o cinzento a 50%, a imagem clareia porque o contraste diminui. Se a camada superior for cinzento a 50%, não há efeito.</translation>
    </message>
    <message>
        <source>Pin Light</source>
        <translation>Luz pontual</translation>
    </message>
    <message>
        <source>PinLight_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Luz pontual&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Se a cor do píxel da camada superior for mais clara do que o cinzento a 50%, os píxeis mais escuros da camada inferior são substituídos e os mais claros ficam inalterados. Se for mais escura do que o cinzento a 50%, são substituídos os píxeis mais claros da camada inferior e os mais escuros ficam inalterados. Este modo serve para acrescentar efeitos especiais.</translation>
    </message>
    <message>
        <source>Hard Mix</source>
        <translation>Mistura forte</translation>
    </message>
    <message>
        <source>HardMix_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Mistura forte&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;A cor do píxel resultante obtém-se somando os valores de cor dos píxeis. Se a soma de um canal for 255 ou mais, recebe o valor 255; caso contrário, 0. Assim, em todos os píxeis misturados, os valores dos canais vermelho, verde e azul são 0 ou 255. Por isso as cores dos píxeis são substituídas por vermelho, verde, azul, ciano, magenta, amarelo, branco ou preto puros, com um efeito de posterização.</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Diferença</translation>
    </message>
    <message>
        <source>Difference_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Diferença&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Este modo mostra a diferença tonal entre o conteúdo de duas camadas. As cores são invertidas com base no brilho dos píxeis das camadas superior e inferior. Se a cor da camada superior for branca, as cores da camada inferior são invertidas; se for preta, nada muda.</translation>
    </message>
    <message>
        <source>Exclusion</source>
        <translation>Exclusão</translation>
    </message>
    <message>
        <source>Exclusion_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Exclusão&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Tal como no modo anterior, a inversão da cor depende do brilho dos píxeis das camadas superior e inferior. Os píxeis de cores intermédias aparecem a cinzento, o que reduz o contraste. Misturar com branco inverte as cores da camada inferior; misturar com preto não tem efeito.</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Subtrair</translation>
    </message>
    <message>
        <source>Subtract_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Subtrair&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Neste modo a cor final do píxel é dada pela diferença entre os valores de cor dos píxeis das camadas. Se o resultado da subtração for negativo, o píxel fica preto.</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Divide_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Dividir&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;A cor resultante obtém-se dividindo os valores de cor dos píxeis inferiores pelos valores de cor dos píxeis superiores. Se aplicar à imagem uma cópia dela própria, a imagem fica completamente branca.</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Matiz</translation>
    </message>
    <message>
        <source>Hue_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Matiz&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Neste modo os píxeis resultantes ficam com o brilho e a saturação da camada inferior e o tom de cor (matiz) da camada superior.</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturação</translation>
    </message>
    <message>
        <source>Saturation_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Saturação&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Neste modo os píxeis resultantes ficam com o brilho e o matiz da camada inferior e a saturação da camada superior.</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Color_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Cor&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Neste modo os píxeis resultantes ficam com o brilho da camada inferior e o matiz e a saturação da camada superior. Este modo serve para colorir imagens.</translation>
    </message>
    <message>
        <source>Luminosity</source>
        <translation>Luminosidade</translation>
    </message>
    <message>
        <source>Luminosity_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Luminosidade&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Neste modo os píxeis resultantes ficam com o matiz e a saturação da camada inferior e o brilho da camada superior.</translation>
    </message>
</context>
<context>
    <name>CommonText</name>
    <message>
        <source>Load image from file</source>
        <translation>Carregar imagem de ficheiro</translation>
    </message>
    <message>
        <source>LoadImage_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Abrir&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Carrega uma imagem de um ficheiro.</translation>
    </message>
    <message>
        <source>Save result image into file</source>
        <translation>Guardar a imagem resultante num ficheiro</translation>
    </message>
    <message>
        <source>SaveImage_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Guardar&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Guarda a imagem resultante num ficheiro.</translation>
    </message>
    <message>
        <source>Print result image on printer</source>
        <translation>Imprimir a imagem resultante</translation>
    </message>
    <message>
        <source>Print_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Imprimir&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Imprime a imagem resultante.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Help_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Ajuda&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Abre as páginas de ajuda do programa.</translation>
    </message>
    <message>
        <source>About the program</source>
        <translation>Acerca do programa</translation>
    </message>
    <message>
        <source>Info_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Acerca de&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Mostra a versão e a licença do programa.</translation>
    </message>
    <message>
        <source>Apply the result to the image</source>
        <translation>Aplicar o resultado à imagem</translation>
    </message>
    <message>
        <source>Apply_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Aplicar&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Aplica o efeito à imagem e fecha a janela.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>BTN_OPTION_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Preferências&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Abre as opções: idioma, tema e escala da interface.</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Executar</translation>
    </message>
    <message>
        <source>Run_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Executar&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Processa a imagem com as definições atuais.</translation>
    </message>
    <message>
        <source>Cancel the result</source>
        <translation>Cancelar o resultado</translation>
    </message>
    <message>
        <source>Cancel_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Cancelar&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Fecha a janela sem alterar a imagem.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>BTN_UNDO_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Anular&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Anula a última alteração.</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>BTN_REDO_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Refazer&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Refaz a alteração que foi anulada.</translation>
    </message>
    <message>
        <source>Batch processing</source>
        <translation>Processamento em lote</translation>
    </message>
    <message>
        <source>BTN_BATCH_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Processamento em lote&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Processa vários ficheiros com as mesmas definições.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partilhar</translation>
    </message>
    <message>
        <source>BTN_SHARE_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Partilhar&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Partilha a imagem resultante.</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>copy</source>
        <translation>cópia</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>Camada %1</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Grupo %1</translation>
    </message>
</context>
<context>
    <name>DocumentFilters</name>
    <message>
        <source>Work Space not defined</source>
        <translation>Área de trabalho não definida</translation>
    </message>
    <message>
        <source>Work Space in transaction</source>
        <translation>Área de trabalho numa transação</translation>
    </message>
</context>
<context>
    <name>EvalProgressBar</name>
    <message>
        <source>Stop</source>
        <comment>progress bar button</comment>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>progress bar button</comment>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ImageWindow</name>
    <message>
        <source>After</source>
        <translation>Depois</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Antes</translation>
    </message>
</context>
<context>
    <name>MacMenu</name>
    <message>
        <source>%1 home page...</source>
        <translation>Página inicial de %1...</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>&amp;help...</source>
        <translation>&amp;ajuda...</translation>
    </message>
    <message>
        <source>ORBEL web-site</source>
        <translation>Sítio web da ORBEL</translation>
    </message>
    <message>
        <source>About ORBEL</source>
        <translation>Acerca da ORBEL</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferências...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>Measure</name>
    <message>
        <source>pixels</source>
        <translation>píxeis</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>polegadas</translation>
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
        <translation>pontos</translation>
    </message>
    <message>
        <source>picas</source>
        <translation>paicas</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>percentagem</translation>
    </message>
</context>
<context>
    <name>Orbel::DataView::Navigator</name>
    <message>
        <source>NAVIGATOR_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Navegador&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Mostra a imagem inteira; a moldura marca a parte visível na janela. Arraste a moldura para se deslocar ou altere a escala em baixo.</translation>
    </message>
    <message>
        <source>Navigator</source>
        <translation>Navegador</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Reduce Scale</source>
        <translation>Reduzir escala</translation>
    </message>
    <message>
        <source>Increase Scale</source>
        <translation>Aumentar escala</translation>
    </message>
    <message>
        <source>Fit image</source>
        <translation>Ajustar imagem</translation>
    </message>
</context>
<context>
    <name>Orbel::GPU::GPUWidget</name>
    <message>
        <source>Videocard &lt;%1&gt; not supported required caps:
</source>
        <translation>A placa gráfica &lt;%1&gt; não suporta as capacidades necessárias:
</translation>
    </message>
    <message>
        <source> Too small texture size: %1x%1
</source>
        <translation> Tamanho de textura demasiado pequeno: %1x%1
</translation>
    </message>
    <message>
        <source> Not enough blend stages: %1
</source>
        <translation> Fases de mistura insuficientes: %1
</translation>
    </message>
    <message>
        <source> Not supported texture format: %1
</source>
        <translation> Formato de textura não suportado: %1
</translation>
    </message>
    <message>
        <source>No graphic 3d accelerator has been found.
</source>
        <translation>Não foi encontrado nenhum acelerador gráfico 3D.
</translation>
    </message>
</context>
<context>
    <name>OrbelApplication</name>
    <message>
        <source>Your settings could not be saved. The changes made to them will not be kept.</source>
        <translation>Não foi possível guardar as suas definições. As alterações feitas não serão mantidas.</translation>
    </message>
    <message>
        <source>Your settings file &quot;%1&quot; was damaged: %2.</source>
        <translation>O ficheiro de definições &quot;%1&quot; estava danificado: %2.</translation>
    </message>
    <message>
        <source>the lines that could not be read were left out, and the file as it was is kept as &quot;%1&quot;</source>
        <translation>as linhas que não puderam ser lidas foram omitidas e o ficheiro tal como estava é guardado como &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no copy of it could be kept, so it is left as it was and the changes made in this session will not be kept</source>
        <translation>não foi possível fazer uma cópia, por isso fica como estava e as alterações desta sessão não serão mantidas</translation>
    </message>
    <message>
        <source>Your settings file &quot;%1&quot; is not a regular file: the settings start from their defaults and the changes made to them will not be kept.</source>
        <translation>O ficheiro de definições &quot;%1&quot; não é um ficheiro normal: as definições começam com os valores predefinidos e as alterações feitas não serão mantidas.</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
</context>
<context>
    <name>QuitDialog</name>
    <message>
        <source>Attention</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t apply</source>
        <translation>&amp;Não aplicar</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t save</source>
        <translation>&amp;Não guardar</translation>
    </message>
    <message>
        <source>Do you want to apply the changes?</source>
        <translation>Quer aplicar as alterações?</translation>
    </message>
    <message>
        <source>Do you want to save the changes?</source>
        <translation>Quer guardar as alterações?</translation>
    </message>
    <message>
        <source>Do you want to apply the changes to %1?</source>
        <translation>Quer aplicar as alterações a %1?</translation>
    </message>
    <message>
        <source>Do you want to save the changes to %1?</source>
        <translation>Quer guardar as alterações a %1?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ShapesLayerUIClass</name>
    <message>
        <source>Shape Fill</source>
        <translation>Preencher forma</translation>
    </message>
    <message>
        <source>Stroke Color</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>ComponentCurrentColor_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Cor&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Clique no quadrado de cor para abrir a caixa de diálogo Selecionar cor.</translation>
    </message>
    <message>
        <source>Dither</source>
        <translation>Pontilhado</translation>
    </message>
    <message>
        <source>Align with Layer</source>
        <translation>Alinhado</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Intend First Line</source>
        <translation>Avanço da primeira linha</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ângulo</translation>
    </message>
    <message>
        <source>MotionAngle_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Ângulo&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Este parâmetro define o ângulo de inclinação da linha ao longo da qual o efeito se estende pela imagem. Com os valores 0 ou 180 o desfoque é horizontal; com o valor 90 é vertical.</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidade</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Suavização</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Predefinição</translation>
    </message>
</context>
<context>
    <name>StyleName</name>
    <message>
        <source>OrbelStyle</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>MidStyle</source>
        <translation>Cinzento</translation>
    </message>
    <message>
        <source>DarkStyle</source>
        <translation>Escuro</translation>
    </message>
    <message>
        <source>ModernStyle</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>ModernGray</source>
        <translation>Escuro</translation>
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
