<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>ColorComponentClass</name>
    <message>
        <source>ColorComponent_Sliders_HINT</source>
        <translatorcomment>en:0977f5f708</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;颜色&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;用滑块设置颜色，或输入各分量的值。</translation>
    </message>
</context>
<context>
    <name>ColorDialog</name>
    <message>
        <source>Select Color</source>
        <translatorcomment>en:8fdb9dcced</translatorcomment>
        <translation>选择颜色</translation>
    </message>
</context>
<context>
    <name>CombinerUIClass</name>
    <message>
        <source>General</source>
        <translatorcomment>en:9239ee2cda</translatorcomment>
        <translation>常规</translation>
    </message>
    <message>
        <source>Blend Mode</source>
        <translatorcomment>en:40c25f3ed1</translatorcomment>
        <translation>混合模式</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translatorcomment>en:f0fa69f38b</translatorcomment>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Channels</source>
        <translatorcomment>en:18e03e2a37</translatorcomment>
        <translation>通道</translation>
    </message>
    <message>
        <source>Blend If</source>
        <translatorcomment>en:5060e75d96</translatorcomment>
        <translation>混合颜色带</translation>
    </message>
    <message>
        <source>This Layer</source>
        <translatorcomment>en:019272ed77</translatorcomment>
        <translation>本图层</translation>
    </message>
    <message>
        <source>Underlying Layer</source>
        <translatorcomment>en:d0e5e28fed</translatorcomment>
        <translation>下一图层</translation>
    </message>
</context>
<context>
    <name>Combiners</name>
    <message>
        <source>Pass Through</source>
        <translatorcomment>en:6207abf94d</translatorcomment>
        <translation>穿透</translation>
    </message>
    <message>
        <source>PassThrough_HINT</source>
        <translatorcomment>en:66b96667cf</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;穿透&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;此模式可用于图层组。如果在混合模式下拉列表中选择&lt;b&gt;穿透&lt;/b&gt;，组中的图层将像未编组时一样，以通常的方式相互作用，并与下方的图层相互作用。</translation>
    </message>
    <message>
        <source>Normal</source>
        <translatorcomment>en:45e118d056</translatorcomment>
        <translation>正常</translation>
    </message>
    <message>
        <source>Normal_HINT</source>
        <translatorcomment>en:fca22929eb</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;正常&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;当前图层与下方图层之间不发生任何相互作用，即上方图层的所有像素都照常显示。在此模式下只能通过调整不透明度来实现混合。  </translation>
    </message>
    <message>
        <source>Dissolve</source>
        <translatorcomment>en:d37abf6a6f</translatorcomment>
        <translation>溶解</translation>
    </message>
    <message>
        <source>Dissolve_HINT</source>
        <translatorcomment>en:82a16ac45b</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;溶解&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;此模式在不透明度低于 100% 时起作用。降低不透明度会随机隐藏上方图层的像素，并在其位置显示下方图层的像素。 </translation>
    </message>
    <message>
        <source>Darken</source>
        <translatorcomment>en:d7b6ff0543</translatorcomment>
        <translation>变暗</translation>
    </message>
    <message>
        <source>Darken_HINT</source>
        <translatorcomment>en:0fb67cfdcf</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;变暗&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;在此模式下，上方图层的颜色看起来比下方图层更暗。上方图层的暗像素保持不变，白色则变为透明。  </translation>
    </message>
    <message>
        <source>Multiply</source>
        <translatorcomment>en:b20a305f06</translatorcomment>
        <translation>正片叠底</translation>
    </message>
    <message>
        <source>Multiply_HINT</source>
        <translatorcomment>en:df6f13ccf7</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;正片叠底&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;上方图层使下方图层变暗。颜色以更浓重的方式组合，图像变暗，白色变为透明。</translation>
    </message>
    <message>
        <source>Color Burn</source>
        <translatorcomment>en:ac88da1480</translatorcomment>
        <translation>颜色加深</translation>
    </message>
    <message>
        <source>ColorBurn_HINT</source>
        <translatorcomment>en:46ec32589b</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;颜色加深&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;在此模式下，通过将下方图层较暗的像素与上方图层的颜色混合来增加对比度。图层上的白色像素变为透明。此模式下的阴影比正片叠底更强烈。</translation>
    </message>
    <message>
        <source>Linear Burn</source>
        <translatorcomment>en:603a5d8a0e</translatorcomment>
        <translation>线性加深</translation>
    </message>
    <message>
        <source>LinearBurn_HINT</source>
        <translatorcomment>en:569cfe17b0</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;线性加深&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;效果与&lt;b&gt;颜色加深&lt;/b&gt;类似，但更柔和。</translation>
    </message>
    <message>
        <source>Darker Color</source>
        <translatorcomment>en:30ba187bdb</translatorcomment>
        <translation>深色</translation>
    </message>
    <message>
        <source>DarkerColor_HINT</source>
        <translatorcomment>en:d4f6cb479e</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;深色&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;比较上下两个图层的像素，并显示较暗的像素。</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translatorcomment>en:3b06e60c9a</translatorcomment>
        <translation>变亮</translation>
    </message>
    <message>
        <source>Lighten_HINT</source>
        <translatorcomment>en:32482a388b</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;变亮&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;在此模式下，上方图层较亮的区域会替换下方图层较暗的区域。上方图层较亮的像素保持不变，黑色像素则变为透明。</translation>
    </message>
    <message>
        <source>Screen</source>
        <translatorcomment>en:5cc847f94f</translatorcomment>
        <translation>滤色</translation>
    </message>
    <message>
        <source>Screen_HINT</source>
        <translatorcomment>en:e98aaf2a1a</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;滤色&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;上方图层根据自身的亮度使下方图层变亮。上方图层的黑色变为透明。</translation>
    </message>
    <message>
        <source>Color Dodge</source>
        <translatorcomment>en:242f71b35d</translatorcomment>
        <translation>颜色减淡</translation>
    </message>
    <message>
        <source>ColorDodge_HINT</source>
        <translatorcomment>en:d59134c481</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;颜色减淡&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;在此模式下，根据上方图层的颜色降低对比度，使下方图层的图像变亮。上方图层的黑色变为透明。对亮部的效果比滤色模式还要强。</translation>
    </message>
    <message>
        <source>Linear Dodge</source>
        <translatorcomment>en:6216a854cf</translatorcomment>
        <translation>线性减淡</translation>
    </message>
    <message>
        <source>LinearDodge_HINT</source>
        <translatorcomment>en:3db8870835</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;线性减淡&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;效果与颜色减淡类似，但较弱。 </translation>
    </message>
    <message>
        <source>Lighter Color</source>
        <translatorcomment>en:bba57b6fef</translatorcomment>
        <translation>浅色</translation>
    </message>
    <message>
        <source>LighterColor_HINT</source>
        <translatorcomment>en:0af7f0d467</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;浅色&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;比较上下两个图层的像素，并显示较亮的像素。</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translatorcomment>en:249450cb72</translatorcomment>
        <translation>叠加</translation>
    </message>
    <message>
        <source>Overlay_HINT</source>
        <translatorcomment>en:d38acae472</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;叠加&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;此模式结合了正片叠底和滤色模式的效果，将上方图层与下方图层混合。结果取决于所混合图层中像素的亮度：如果下方图层的像素比上方图层暗，图像变暗（正片叠底）；如果比上方图层亮，图像变亮（滤色）。  </translation>
    </message>
    <message>
        <source>Soft Light</source>
        <translatorcomment>en:f54e632afa</translatorcomment>
        <translation>柔光</translation>
    </message>
    <message>
        <source>SoftLight_HINT</source>
        <translatorcomment>en:59f107de7e</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;柔光&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;根据上方图层的亮度使图像变亮。如果上方图层的像素比中性灰（50%）亮，图像变亮；如果比中性灰暗，下方图层变暗。如果上方图层恰好是中性灰（50%），则没有效果。</translation>
    </message>
    <message>
        <source>Hard Light</source>
        <translatorcomment>en:79611242c2</translatorcomment>
        <translation>强光</translation>
    </message>
    <message>
        <source>HardLight_HINT</source>
        <translatorcomment>en:c741c415ac</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;强光&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;与上一个模式类似，如果上方图层的像素较暗（比中性灰暗），图像变暗（正片叠底）；如果这些像素较亮（比中性灰亮），图像变亮（滤色）。颜色的对比度比柔光模式更高。如果上方图层恰好是中性灰（50%），则没有效果。</translation>
    </message>
    <message>
        <source>Linear Light</source>
        <translatorcomment>en:b50bc7b1cd</translatorcomment>
        <translation>线性光</translation>
    </message>
    <message>
        <source>LinearLight_HINT</source>
        <translatorcomment>en:0924c1285f</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;线性光&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;如果上方图层像素的颜色比 50% 灰亮，图像会因亮度增加而变亮；如果上方图层像素的颜色比 50% 灰暗，图像会因亮度降低而变暗。如果上方图层是 50% 灰，则没有效果。</translation>
    </message>
    <message>
        <source>Vivid Light</source>
        <translatorcomment>en:4ad127c929</translatorcomment>
        <translation>亮光</translation>
    </message>
    <message>
        <source>VividLight_HINT</source>
        <translatorcomment>en:e13ec870cd</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;亮光&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;如果上方图层像素的颜色比 50% 灰暗，图像会因对比度增加而变暗；如果上方图层像素的颜色比 50% 灰亮，图像会因对比度降低而变亮。如果上方图层是 50% 灰，则没有效果。</translation>
    </message>
    <message>
        <source>Pin Light</source>
        <translatorcomment>en:f10cafeb5f</translatorcomment>
        <translation>点光</translation>
    </message>
    <message>
        <source>PinLight_HINT</source>
        <translatorcomment>en:cc4e2ac3b2</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;点光&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;如果上方图层像素的颜色比 50% 灰亮，下方图层中颜色较暗的像素会被替换，颜色较亮的像素保持不变；如果上方图层像素的颜色比 50% 灰暗，下方图层中较亮的像素会被替换，较暗的像素保持不变。此模式可用于添加特殊效果。</translation>
    </message>
    <message>
        <source>Hard Mix</source>
        <translatorcomment>en:8d985003a6</translatorcomment>
        <translation>实色混合</translation>
    </message>
    <message>
        <source>HardMix_HINT</source>
        <translatorcomment>en:7591114faf</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;实色混合&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;结果像素的颜色由各像素的颜色值相加得到。如果某个通道的和为 255 或更大，该通道取值 255，否则取 0。因此，所有混合像素的红、绿、蓝通道的值都将是 0 或 255。其结果是，像素的颜色被替换为纯红、绿、蓝、青、洋红、黄、白或黑，形成色调分离的效果。</translation>
    </message>
    <message>
        <source>Difference</source>
        <translatorcomment>en:b16f1f6654</translatorcomment>
        <translation>差值</translation>
    </message>
    <message>
        <source>Difference_HINT</source>
        <translatorcomment>en:636c63979f</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;差值&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;此模式显示两个图层内容之间的色调差异。颜色根据上下图层像素的亮度反转。如果上方图层的颜色为白色，下方图层的颜色会反转；如果为黑色，则没有变化。</translation>
    </message>
    <message>
        <source>Exclusion</source>
        <translatorcomment>en:5f3e6fdaf6</translatorcomment>
        <translation>排除</translation>
    </message>
    <message>
        <source>Exclusion_HINT</source>
        <translatorcomment>en:ae11842b5f</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;排除&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;与上一个模式类似，颜色的反转由上下图层像素的亮度决定。中间色的像素显示为灰色，对比度降低。与白色混合会反转下方图层的颜色，与黑色混合则没有效果。</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translatorcomment>en:ae5f61e523</translatorcomment>
        <translation>减去</translation>
    </message>
    <message>
        <source>Subtract_HINT</source>
        <translatorcomment>en:a1f5b41b3d</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;减去&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;在此模式下，最终像素的颜色由各图层像素颜色值之差决定。如果相减的结果为负，该像素变为黑色。 </translation>
    </message>
    <message>
        <source>Divide</source>
        <translatorcomment>en:104ed7c21c</translatorcomment>
        <translation>划分</translation>
    </message>
    <message>
        <source>Divide_HINT</source>
        <translatorcomment>en:1be3bdf3e4</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;划分&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;结果颜色由下方像素的颜色值除以上方像素的颜色值得到。如果在图像上叠加它自身的副本，图像会变成全白。  </translation>
    </message>
    <message>
        <source>Hue</source>
        <translatorcomment>en:7e58a6e8d8</translatorcomment>
        <translation>色相</translation>
    </message>
    <message>
        <source>Hue_HINT</source>
        <translatorcomment>en:e55e4fd2b9</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;色相&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;在此模式下，结果像素具有下方图层的明度和饱和度，以及上方图层的色调（色相）。</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translatorcomment>en:20a32bc870</translatorcomment>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>Saturation_HINT</source>
        <translatorcomment>en:511a8f4a9f</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;饱和度&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;在此模式下，结果像素使用下方图层的明度和色相，以及上方图层的饱和度。</translation>
    </message>
    <message>
        <source>Color</source>
        <translatorcomment>en:1d0c8304ba</translatorcomment>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Color_HINT</source>
        <translatorcomment>en:3441230506</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;颜色&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;在此模式下，结果像素具有下方图层的明度，以及上方图层像素的色相和饱和度。此模式可用于为图像着色。</translation>
    </message>
    <message>
        <source>Luminosity</source>
        <translatorcomment>en:30f4fabb90</translatorcomment>
        <translation>明度</translation>
    </message>
    <message>
        <source>Luminosity_HINT</source>
        <translatorcomment>en:6d0f22e7cd</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;明度&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;在此模式下，结果像素取下方图层的色相和饱和度，以及上方图层的明度。</translation>
    </message>
</context>
<context>
    <name>CommonText</name>
    <message>
        <source>Load image from file</source>
        <translatorcomment>en:6305b1ef11</translatorcomment>
        <translation>从文件载入图像</translation>
    </message>
    <message>
        <source>LoadImage_HINT</source>
        <translatorcomment>en:701a05968d</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;打开&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;从文件载入图像。</translation>
    </message>
    <message>
        <source>Save result image into file</source>
        <translatorcomment>en:d95b1c4682</translatorcomment>
        <translation>将结果图像保存到文件</translation>
    </message>
    <message>
        <source>SaveImage_HINT</source>
        <translatorcomment>en:bc78e19d96</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;保存&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;将结果图像保存到文件。</translation>
    </message>
    <message>
        <source>Print result image on printer</source>
        <translatorcomment>en:ed6d0e0151</translatorcomment>
        <translation>用打印机打印结果图像</translation>
    </message>
    <message>
        <source>Print_HINT</source>
        <translatorcomment>en:bb18fe440e</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;打印&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;打印结果图像。</translation>
    </message>
    <message>
        <source>Help</source>
        <translatorcomment>en:c47ae15370</translatorcomment>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Help_HINT</source>
        <translatorcomment>en:ac8ae6e069</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;帮助&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;打开本程序的帮助页面。</translation>
    </message>
    <message>
        <source>About the program</source>
        <translatorcomment>en:9ec9d4d4e1</translatorcomment>
        <translation>关于本程序</translation>
    </message>
    <message>
        <source>Info_HINT</source>
        <translatorcomment>en:3f7f219da3</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;关于&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;显示本程序的版本和许可证。</translation>
    </message>
    <message>
        <source>Apply the result to the image</source>
        <translatorcomment>en:c48eeb2942</translatorcomment>
        <translation>将结果应用到图像</translation>
    </message>
    <message>
        <source>Apply_HINT</source>
        <translatorcomment>en:71a42d6ad9</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;应用&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;将效果应用到图像并关闭窗口。</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translatorcomment>en:9dfd349ebe</translatorcomment>
        <translation>首选项</translation>
    </message>
    <message>
        <source>BTN_OPTION_HINT</source>
        <translatorcomment>en:d6a97ca361</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;首选项&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;打开选项：界面语言、主题和缩放。</translation>
    </message>
    <message>
        <source>Run</source>
        <translatorcomment>en:b1b392607d</translatorcomment>
        <translation>运行</translation>
    </message>
    <message>
        <source>Run_HINT</source>
        <translatorcomment>en:70e4aedfd3</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;运行&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;用当前设置处理图像。</translation>
    </message>
    <message>
        <source>Cancel the result</source>
        <translatorcomment>en:dc8ec97985</translatorcomment>
        <translation>放弃结果</translation>
    </message>
    <message>
        <source>Cancel_HINT</source>
        <translatorcomment>en:b1c6686014</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;取消&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;关闭窗口，不更改图像。</translation>
    </message>
    <message>
        <source>Undo</source>
        <translatorcomment>en:39fc721248</translatorcomment>
        <translation>撤销</translation>
    </message>
    <message>
        <source>BTN_UNDO_HINT</source>
        <translatorcomment>en:bdd9745e8e</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;撤销&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;撤销上一次更改。</translation>
    </message>
    <message>
        <source>Redo</source>
        <translatorcomment>en:471b94d402</translatorcomment>
        <translation>重做</translation>
    </message>
    <message>
        <source>BTN_REDO_HINT</source>
        <translatorcomment>en:4f6e800251</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;重做&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;重新执行已撤销的更改。</translation>
    </message>
    <message>
        <source>Batch processing</source>
        <translatorcomment>en:7364c1c011</translatorcomment>
        <translation>批处理</translation>
    </message>
    <message>
        <source>BTN_BATCH_HINT</source>
        <translatorcomment>en:bff60905d4</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;批处理&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;用相同的设置处理多个文件。</translation>
    </message>
    <message>
        <source>Share</source>
        <translatorcomment>en:09ca55ca52</translatorcomment>
        <translation>分享</translation>
    </message>
    <message>
        <source>BTN_SHARE_HINT</source>
        <translatorcomment>en:e19b296888</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;分享&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;分享结果图像。</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>copy</source>
        <translatorcomment>en:f84e2e2dad</translatorcomment>
        <translation>副本</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translatorcomment>en:d55bd90dd9</translatorcomment>
        <translation>图层 %1</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translatorcomment>en:a4c1b2b87a</translatorcomment>
        <translation>组 %1</translation>
    </message>
</context>
<context>
    <name>DocumentFilters</name>
    <message>
        <source>Work Space not defined</source>
        <translatorcomment>en:005a71597e</translatorcomment>
        <translation>未定义工作区</translation>
    </message>
    <message>
        <source>Work Space in transaction</source>
        <translatorcomment>en:f498393c5f</translatorcomment>
        <translation>工作区正在处理事务</translation>
    </message>
</context>
<context>
    <name>EvalProgressBar</name>
    <message>
        <source>Stop</source>
        <comment>progress bar button</comment>
        <translatorcomment>en:9e253470c8</translatorcomment>
        <translation>停止</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>progress bar button</comment>
        <translatorcomment>en:77dfd2135f</translatorcomment>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ImageWindow</name>
    <message>
        <source>After</source>
        <translatorcomment>en:79ba5e1b3f</translatorcomment>
        <translation>处理后</translation>
    </message>
    <message>
        <source>Before</source>
        <translatorcomment>en:74f39697ac</translatorcomment>
        <translation>处理前</translation>
    </message>
</context>
<context>
    <name>MacMenu</name>
    <message>
        <source>%1 home page...</source>
        <translatorcomment>en:367a1fc215</translatorcomment>
        <translation>%1 主页...</translation>
    </message>
    <message>
        <source>Apply</source>
        <translatorcomment>en:cfea419c3b</translatorcomment>
        <translation>应用</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translatorcomment>en:50f1fb3394</translatorcomment>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>ORBEL web-site</source>
        <translatorcomment>en:d9045bc0c7</translatorcomment>
        <translation>ORBEL 网站</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translatorcomment>en:d0ceb3c3f4</translatorcomment>
        <translation>首选项...</translation>
    </message>
    <message>
        <source>%1 &amp;help...</source>
        <translatorcomment>en:7de00ded06</translatorcomment>
        <translation>%1 帮助(&amp;H)...</translation>
    </message>
    <message>
        <source>About %1...</source>
        <translatorcomment>en:41de952037</translatorcomment>
        <translation>关于 %1...</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translatorcomment>en:7b109ed6d1</translatorcomment>
        <translation>退出 %1</translation>
    </message>
</context>
<context>
    <name>Measure</name>
    <message>
        <source>pixels</source>
        <translatorcomment>en:09bc7b2dcc</translatorcomment>
        <translation>像素</translation>
    </message>
    <message>
        <source>inches</source>
        <translatorcomment>en:45766b4856</translatorcomment>
        <translation>英寸</translation>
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
        <translation>点</translation>
    </message>
    <message>
        <source>picas</source>
        <translatorcomment>en:fd1a5bf7cf</translatorcomment>
        <translation>派卡</translation>
    </message>
    <message>
        <source>percent</source>
        <translatorcomment>en:56b2495454</translatorcomment>
        <translation>百分比</translation>
    </message>
</context>
<context>
    <name>Orbel::DataView::Navigator</name>
    <message>
        <source>NAVIGATOR_HINT</source>
        <translatorcomment>en:cb715b49ef</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;导航器&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;显示整幅图像，方框标出窗口中显示的部分。拖动方框可移动查看位置，也可以在下方更改缩放比例。</translation>
    </message>
    <message>
        <source>Navigator</source>
        <translatorcomment>en:c8e6f949b8</translatorcomment>
        <translation>导航器</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translatorcomment>en:0b4193c5fc</translatorcomment>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Reduce Scale</source>
        <translatorcomment>en:d54fcbf31e</translatorcomment>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Increase Scale</source>
        <translatorcomment>en:9732b29c0b</translatorcomment>
        <translation>放大</translation>
    </message>
    <message>
        <source>Fit image</source>
        <translatorcomment>en:5fbe15d2e1</translatorcomment>
        <translation>适合图像</translation>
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
        <translation>显卡 &lt;%1&gt; 不支持所需的功能：
</translation>
    </message>
    <message>
        <source> Too small texture size: %1x%1
</source>
        <translatorcomment>en:5f77bd2035</translatorcomment>
        <translation> 纹理尺寸太小：%1x%1
</translation>
    </message>
    <message>
        <source> Not enough blend stages: %1
</source>
        <translatorcomment>en:9c91bf67b1</translatorcomment>
        <translation> 混合阶段不足：%1
</translation>
    </message>
    <message>
        <source> Not supported texture format: %1
</source>
        <translatorcomment>en:0617a25039</translatorcomment>
        <translation> 不支持的纹理格式：%1
</translation>
    </message>
    <message>
        <source>No graphic 3d accelerator has been found.
</source>
        <translatorcomment>en:a6fdf9a5de</translatorcomment>
        <translation>未找到 3D 图形加速器。
</translation>
    </message>
</context>
<context>
    <name>OrbelApplication</name>
    <message>
        <source>Your settings could not be saved. The changes made to them will not be kept.</source>
        <translatorcomment>en:9f08795d3b</translatorcomment>
        <translation>无法保存您的设置，对设置所做的更改将不会保留。</translation>
    </message>
    <message>
        <source>Your settings file &quot;%1&quot; was damaged: %2.</source>
        <translatorcomment>en:a4a7902ea6</translatorcomment>
        <translation>您的设置文件“%1”已损坏：%2。</translation>
    </message>
    <message>
        <source>the lines that could not be read were left out, and the file as it was is kept as &quot;%1&quot;</source>
        <translatorcomment>en:ac65dd3cca</translatorcomment>
        <translation>无法读取的行已被略过，原文件已保存为“%1”</translation>
    </message>
    <message>
        <source>no copy of it could be kept, so it is left as it was and the changes made in this session will not be kept</source>
        <translatorcomment>en:50750731e6</translatorcomment>
        <translation>无法为其创建副本，因此文件保持原样，本次会话中的更改将不会保留</translation>
    </message>
    <message>
        <source>Your settings file &quot;%1&quot; is not a regular file: the settings start from their defaults and the changes made to them will not be kept.</source>
        <translatorcomment>en:4776b76f8c</translatorcomment>
        <translation>您的设置文件“%1”不是普通文件：设置将使用默认值，对设置所做的更改将不会保留。</translation>
    </message>
</context>
<context>
    <name>PluginErrorMessage</name>
    <message>
        <source>RPC Error</source>
        <translatorcomment>en:cfef06beb7</translatorcomment>
        <translation>RPC 错误</translation>
    </message>
    <message>
        <source>Ok</source>
        <translatorcomment>en:b0a98216a3</translatorcomment>
        <translation>确定</translation>
    </message>
    <message>
        <source>Please drag this file into the Plugins folder of Photoshop or Photoshop Elements.</source>
        <translatorcomment>en:941e3ddfb6</translatorcomment>
        <translation>请将此文件拖到 Photoshop 或 Photoshop Elements 的增效工具文件夹（“Plugins”）中。</translation>
    </message>
    <message>
        <source>Installation</source>
        <translatorcomment>en:c81b79df3c</translatorcomment>
        <translation>安装</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Auto</source>
        <translatorcomment>en:c614ba7c45</translatorcomment>
        <translation>自动</translation>
    </message>
</context>
<context>
    <name>QuitDialog</name>
    <message>
        <source>Attention</source>
        <translatorcomment>en:74e0b9c80d</translatorcomment>
        <translation>注意</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translatorcomment>en:616f6ab95d</translatorcomment>
        <translation>应用(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translatorcomment>en:43ef567b1f</translatorcomment>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t apply</source>
        <translatorcomment>en:d6b75f05e0</translatorcomment>
        <translation>不应用(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t save</source>
        <translatorcomment>en:65da39a8b9</translatorcomment>
        <translation>不保存(&amp;D)</translation>
    </message>
    <message>
        <source>Do you want to apply the changes?</source>
        <translatorcomment>en:b12c189794</translatorcomment>
        <translation>要应用更改吗？</translation>
    </message>
    <message>
        <source>Do you want to save the changes?</source>
        <translatorcomment>en:8bab02accb</translatorcomment>
        <translation>要保存更改吗？</translation>
    </message>
    <message>
        <source>Do you want to apply the changes to %1?</source>
        <translatorcomment>en:5eabd88589</translatorcomment>
        <translation>要将更改应用到 %1 吗？</translation>
    </message>
    <message>
        <source>Do you want to save the changes to %1?</source>
        <translatorcomment>en:9f6912aa84</translatorcomment>
        <translation>要保存对 %1 的更改吗？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>en:77dfd2135f</translatorcomment>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ShapesLayerUIClass</name>
    <message>
        <source>Shape Fill</source>
        <translatorcomment>en:73b47372ce</translatorcomment>
        <translation>填充形状</translation>
    </message>
    <message>
        <source>Stroke Color</source>
        <translatorcomment>en:9b7d8736d0</translatorcomment>
        <translation>描边</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translatorcomment>en:1d0c8304ba</translatorcomment>
        <translation>颜色</translation>
    </message>
    <message>
        <source>ComponentCurrentColor_HINT</source>
        <translatorcomment>en:b5a3353edf</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;颜色&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;单击颜色方块可打开“选择颜色”对话框。</translation>
    </message>
    <message>
        <source>Dither</source>
        <translatorcomment>en:67c0f24f18</translatorcomment>
        <translation>仿色</translation>
    </message>
    <message>
        <source>Align with Layer</source>
        <translatorcomment>en:6ad112f324</translatorcomment>
        <translation>对齐</translation>
    </message>
    <message>
        <source>Scale</source>
        <translatorcomment>en:a29f025627</translatorcomment>
        <translation>缩放</translation>
    </message>
    <message>
        <source>%</source>
        <translatorcomment>en:4345cb1fa2</translatorcomment>
        <translation>%</translation>
    </message>
    <message>
        <source>Intend First Line</source>
        <translatorcomment>en:cd807e3f6d</translatorcomment>
        <translation>首行缩进</translation>
    </message>
    <message>
        <source>Angle</source>
        <translatorcomment>en:1fd70473fb</translatorcomment>
        <translation>角度</translation>
    </message>
    <message>
        <source>MotionAngle_HINT</source>
        <translatorcomment>en:3479ab156f</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;角度&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;此参数设置效果在图像上延展所沿直线的倾斜角度。值为 0 或 180 时，模糊为水平方向；值为 90 时，模糊为垂直方向。</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translatorcomment>en:f0fa69f38b</translatorcomment>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translatorcomment>en:dcc490125c</translatorcomment>
        <translation>平滑</translation>
    </message>
    <message>
        <source>Width</source>
        <translatorcomment>en:a58ddf50c5</translatorcomment>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translatorcomment>en:808d7dca8a</translatorcomment>
        <translation>默认值</translation>
    </message>
</context>
<context>
    <name>StyleName</name>
    <message>
        <source>OrbelStyle</source>
        <translatorcomment>en:a36ef8aba2</translatorcomment>
        <translation>亮色</translation>
    </message>
    <message>
        <source>MidStyle</source>
        <translatorcomment>en:4f9beff18c</translatorcomment>
        <translation>灰色</translation>
    </message>
    <message>
        <source>DarkStyle</source>
        <translatorcomment>en:ae1ef01432</translatorcomment>
        <translation>暗色</translation>
    </message>
    <message>
        <source>ModernStyle</source>
        <translatorcomment>en:a36ef8aba2</translatorcomment>
        <translation>亮色</translation>
    </message>
    <message>
        <source>ModernGray</source>
        <translatorcomment>en:ae1ef01432</translatorcomment>
        <translation>暗色</translation>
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
        <translation>角度</translation>
    </message>
</context>
</TS>
