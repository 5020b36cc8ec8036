<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>%1 %2 plugin (64bit)</source>
        <translatorcomment>en:422314cb77</translatorcomment>
        <translation>%1 %2 插件（64 位）</translation>
    </message>
</context>
<context>
    <name>DocumentTools</name>
    <message>
        <source>HandTool_HINT</source>
        <translatorcomment>en:aa7699a0a4</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;抓手工具&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;图像大于窗口时，拖动图像即可滚动查看。</translation>
    </message>
    <message>
        <source>ZoomTool_HINT</source>
        <translatorcomment>en:ed397d18e3</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;缩放工具&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;单击放大，按住 Alt 单击缩小，也可以拖动框选要放大的部分。</translation>
    </message>
</context>
<context>
    <name>GetWsNameUIClass</name>
    <message>
        <source>Workspace Name</source>
        <translatorcomment>en:b829918c2a</translatorcomment>
        <translation>工作区名称</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>en:9ce3bd4224</translatorcomment>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>en:77dfd2135f</translatorcomment>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Halvane</name>
    <message>
        <source>Error: presets folder %1 not found</source>
        <translatorcomment>en:05f80aee05</translatorcomment>
        <translation>找不到文件夹 %1！</translation>
    </message>
    <message>
        <source>The group and its contents will be removed, you are assured?</source>
        <translatorcomment>en:48615d7c74</translatorcomment>
        <translation>要删除该组及其中的所有效果吗？ </translation>
    </message>
    <message>
        <source>The preset will be removed, you are assured?</source>
        <translatorcomment>en:3c6dd61971</translatorcomment>
        <translation>要删除该效果吗？ </translation>
    </message>
    <message>
        <source>Cannot remove a file, remove a preset from the list?</source>
        <translatorcomment>en:bb1814481b</translatorcomment>
        <translation>无法删除文件。要从列表中移除该效果吗？</translation>
    </message>
    <message>
        <source>Import Halvane presets</source>
        <translatorcomment>en:6cfa0e2b18</translatorcomment>
        <translation>导入效果</translation>
    </message>
    <message>
        <source>All presets already imported</source>
        <translatorcomment>en:3395cad135</translatorcomment>
        <translation>这些效果已经导入。</translation>
    </message>
    <message>
        <source>It is &apos;blank&apos; preset</source>
        <translatorcomment>en:586cf5c576</translatorcomment>
        <translation>这是一个空白效果！</translation>
    </message>
    <message>
        <source>XML document</source>
        <translatorcomment>en:dedee075e6</translatorcomment>
        <translation>XML 文档</translation>
    </message>
    <message>
        <source>Save path choosing</source>
        <translatorcomment>en:b7e2cab353</translatorcomment>
        <translation>保存效果</translation>
    </message>
    <message>
        <source>Presets (*.xml)</source>
        <translatorcomment>en:f29bf4e236</translatorcomment>
        <translation>效果 (*.xml)</translation>
    </message>
    <message>
        <source>New group</source>
        <translatorcomment>en:f9850c0b42</translatorcomment>
        <translation>新建组</translation>
    </message>
    <message>
        <source>noname</source>
        <translatorcomment>en:e21bfc14ad</translatorcomment>
        <translation>未命名</translation>
    </message>
</context>
<context>
    <name>HalvanePresets</name>
    <message>
        <source>01_Group</source>
        <translatorcomment>en:6ad1096d6f</translatorcomment>
        <translation>彩虹之光</translation>
    </message>
    <message>
        <source>02_Group</source>
        <translatorcomment>en:eb2afc930e</translatorcomment>
        <translation>眩光与光斑</translation>
    </message>
    <message>
        <source>03_Group</source>
        <translatorcomment>en:816fa77b4c</translatorcomment>
        <translation>闪耀之星</translation>
    </message>
    <message>
        <source>04_Group</source>
        <translatorcomment>en:c4507ec494</translatorcomment>
        <translation>光之瀑布</translation>
    </message>
    <message>
        <source>05_Group</source>
        <translatorcomment>en:181bcd5760</translatorcomment>
        <translation>日落</translation>
    </message>
    <message>
        <source>06_Group</source>
        <translatorcomment>en:73d461ef15</translatorcomment>
        <translation>窄光线</translation>
    </message>
    <message>
        <source>07_Group</source>
        <translatorcomment>en:273707fd72</translatorcomment>
        <translation>宽光线</translation>
    </message>
    <message>
        <source>08_Group</source>
        <translatorcomment>en:56409cb75d</translatorcomment>
        <translation>奇幻圆盘</translation>
    </message>
    <message>
        <source>09_Group</source>
        <translatorcomment>en:19ed230575</translatorcomment>
        <translation>彩色滤镜</translation>
    </message>
    <message>
        <source>10_Group</source>
        <translatorcomment>en:f61a85a312</translatorcomment>
        <translation>月光</translation>
    </message>
    <message>
        <source>11_Group</source>
        <translatorcomment>en:65b0291f30</translatorcomment>
        <translation>闪光</translation>
    </message>
    <message>
        <source>12_Group</source>
        <translatorcomment>en:62c0cf6936</translatorcomment>
        <translation>异星之光</translation>
    </message>
</context>
<context>
    <name>HalvaneTools</name>
    <message>
        <source>Lights Tool</source>
        <translatorcomment>en:973eab0c9f</translatorcomment>
        <translation>光效工具</translation>
    </message>
    <message>
        <source>LightsTool_HINT</source>
        <translatorcomment>en:66b39b40e1</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;光效工具&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;拖动光线轴的两端可放置、缩放和旋转整个效果；拖动某个元素的点可沿光线轴移动该元素。</translation>
    </message>
    <message>
        <source>Star Dust Tool</source>
        <translatorcomment>en:73faf20d2c</translatorcomment>
        <translation>星尘工具</translation>
    </message>
    <message>
        <source>btnDustTool_HINT</source>
        <translatorcomment>en:009d9bc7c4</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;星尘工具&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;在图像上绘制闪光。请先在&lt;b&gt;工具选项&lt;/b&gt;面板中设置画笔和闪光。</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translatorcomment>en:a5742851f0</translatorcomment>
        <translation>橡皮擦</translation>
    </message>
    <message>
        <source>btnEraser_HINT</source>
        <translatorcomment>en:f3bfa6f5cf</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;橡皮擦&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;擦除用&lt;b&gt;星尘工具&lt;/b&gt;绘制的闪光。</translation>
    </message>
    <message>
        <source>Mask Brush</source>
        <translatorcomment>en:3383c39094</translatorcomment>
        <translation>蒙版画笔</translation>
    </message>
    <message>
        <source>btnMaskBrush_HINT</source>
        <translatorcomment>en:5392ed37ea</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;蒙版画笔&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;绘制保护区域：效果不会作用于被保护区域覆盖的图像部分。</translation>
    </message>
    <message>
        <source>Mask Eraser</source>
        <translatorcomment>en:02c32f46a6</translatorcomment>
        <translation>蒙版橡皮擦</translation>
    </message>
    <message>
        <source>btnMaskEraser_HINT</source>
        <translatorcomment>en:179d9817a2</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;蒙版橡皮擦&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;擦除用&lt;b&gt;蒙版画笔&lt;/b&gt;绘制的保护区域。</translation>
    </message>
</context>
<context>
    <name>HalvaneUIClass</name>
    <message>
        <source>Elements</source>
        <translatorcomment>en:a563972e80</translatorcomment>
        <translation>元素</translation>
    </message>
    <message>
        <source>Element properties</source>
        <translatorcomment>en:ab52f1e8d4</translatorcomment>
        <translation>元素属性</translation>
    </message>
    <message>
        <source>Effects</source>
        <translatorcomment>en:8f25a85926</translatorcomment>
        <translation>效果</translation>
    </message>
    <message>
        <source>Tool Options</source>
        <translatorcomment>en:cb6e15ce20</translatorcomment>
        <translation>工具选项</translation>
    </message>
    <message>
        <source>No</source>
        <comment>Ring Type</comment>
        <translatorcomment>en:7393d4630e</translatorcomment>
        <translation>整体</translation>
    </message>
    <message>
        <source>Ring 1</source>
        <comment>Ring Type</comment>
        <translatorcomment>en:0bea053e6c</translatorcomment>
        <translation>硬轮廓</translation>
    </message>
    <message>
        <source>Ring 2</source>
        <comment>Ring Type</comment>
        <translatorcomment>en:d47312b60a</translatorcomment>
        <translation>柔和轮廓</translation>
    </message>
    <message>
        <source>Move To</source>
        <translatorcomment>en:62f9f579fa</translatorcomment>
        <translation>移至</translation>
    </message>
    <message>
        <source>Normal</source>
        <translatorcomment>en:45e118d056</translatorcomment>
        <translation>正常</translation>
    </message>
    <message>
        <source>Plus</source>
        <translatorcomment>en:2d05d0f179</translatorcomment>
        <translation>相加</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translatorcomment>en:b20a305f06</translatorcomment>
        <translation>正片叠底</translation>
    </message>
    <message>
        <source>Screen</source>
        <translatorcomment>en:5cc847f94f</translatorcomment>
        <translation>滤色</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translatorcomment>en:249450cb72</translatorcomment>
        <translation>叠加</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translatorcomment>en:3b06e60c9a</translatorcomment>
        <translation>变亮</translation>
    </message>
    <message>
        <source>Pass Through</source>
        <translatorcomment>en:6207abf94d</translatorcomment>
        <translation>穿透</translation>
    </message>
    <message>
        <source>Reset Transform</source>
        <translatorcomment>en:08faf7287f</translatorcomment>
        <translation>重置变换</translation>
    </message>
    <message>
        <source>Reset Scale</source>
        <translatorcomment>en:af4b6b7862</translatorcomment>
        <translation>重置缩放</translation>
    </message>
    <message>
        <source>Reset Position</source>
        <translatorcomment>en:f63bc0d949</translatorcomment>
        <translation>重置位置</translation>
    </message>
    <message>
        <source>Reset Aspect</source>
        <translatorcomment>en:14ea0563a9</translatorcomment>
        <translation>重置宽高比</translation>
    </message>
    <message>
        <source>Reset Angle</source>
        <translatorcomment>en:eddecc76af</translatorcomment>
        <translation>重置角度</translation>
    </message>
    <message>
        <source>ring 2</source>
        <comment>Ring Type</comment>
        <translatorcomment>en:d47312b60a</translatorcomment>
        <translation>柔和轮廓</translation>
    </message>
    <message>
        <source>panelElementList_HINT</source>
        <translatorcomment>en:e7ccec9020</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;元素&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;每个光效都由若干元素组成，每个元素都有自己的参数。您可以在&lt;b&gt;元素&lt;/b&gt;面板中编辑效果的结构。&lt;br&gt;在已添加元素的列表中，选中的（可编辑的）元素以灰色突出显示，其参数可在&lt;b&gt;元素属性&lt;/b&gt;面板中调整。</translation>
    </message>
    <message>
        <source>Add element</source>
        <translatorcomment>en:73189e7080</translatorcomment>
        <translation>添加元素</translation>
    </message>
    <message>
        <source>Copy element</source>
        <translatorcomment>en:7591f14b43</translatorcomment>
        <translation>复制元素</translation>
    </message>
    <message>
        <source>Move down</source>
        <translatorcomment>en:4158bedc2f</translatorcomment>
        <translation>下移</translation>
    </message>
    <message>
        <source>Move up</source>
        <translatorcomment>en:c6370aded9</translatorcomment>
        <translation>上移</translation>
    </message>
    <message>
        <source>Delete element</source>
        <translatorcomment>en:ce7ac91616</translatorcomment>
        <translation>删除元素</translation>
    </message>
    <message>
        <source>Delete all elements</source>
        <translatorcomment>en:6b4975c829</translatorcomment>
        <translation>删除所有元素</translation>
    </message>
    <message>
        <source>Clear</source>
        <translatorcomment>en:719ea396ad</translatorcomment>
        <translation>清除</translation>
    </message>
    <message>
        <source>panelElementOption_HINT</source>
        <translatorcomment>en:d686827026</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;元素属性&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;编辑所选元素的属性。部分设置对大多数元素都相同。此外，每个元素还有一组专用参数。</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translatorcomment>en:e03f7bc96e</translatorcomment>
        <translation>位置和大小</translation>
    </message>
    <message>
        <source>boxElementGeometry_HINT</source>
        <translatorcomment>en:67ebeee87d</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;位置和大小&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;该组包含用于调整光效元素位置和大小的参数。</translation>
    </message>
    <message>
        <source>Position</source>
        <translatorcomment>en:469d5b183f</translatorcomment>
        <translation>偏移</translation>
    </message>
    <message>
        <source>Scale</source>
        <translatorcomment>en:a29f025627</translatorcomment>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translatorcomment>en:87b85dca19</translatorcomment>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Blend &amp;&amp; Color</source>
        <translatorcomment>en:1d0c8304ba</translatorcomment>
        <translation>颜色</translation>
    </message>
    <message>
        <source>boxElementColors_HINT</source>
        <translatorcomment>en:e7690cfb87</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;颜色&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;通过该组参数可以更改所选元素的颜色和透明度，以及与下方元素混合的选项。&lt;br&gt;&lt;i&gt;注意：&lt;/i&gt;对于&lt;strong&gt;光晕&lt;/strong&gt;、&lt;strong&gt;光斑&lt;/strong&gt;和&lt;strong&gt;椭圆光斑&lt;/strong&gt;元素，只能更改&lt;strong&gt;混合模式&lt;/strong&gt;和&lt;strong&gt;不透明度&lt;/strong&gt;。 </translation>
    </message>
    <message>
        <source>Opacity</source>
        <translatorcomment>en:f0fa69f38b</translatorcomment>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Blend</source>
        <translatorcomment>en:40c25f3ed1</translatorcomment>
        <translation>混合模式</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translatorcomment>en:e1a2b65df8</translatorcomment>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Color</source>
        <translatorcomment>en:1d0c8304ba</translatorcomment>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Heat</source>
        <translatorcomment>en:d5545dea16</translatorcomment>
        <translation>辉光</translation>
    </message>
    <message>
        <source>Aureole</source>
        <translatorcomment>en:f3681d8bf1</translatorcomment>
        <translation>光晕</translation>
    </message>
    <message>
        <source>Element Parameters</source>
        <translatorcomment>en:9b2524eba2</translatorcomment>
        <translation>专用参数</translation>
    </message>
    <message>
        <source>boxElementParams_HINT</source>
        <translatorcomment>en:2868e6612c</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;专用参数&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;该组包含所选元素的专用设置。  </translation>
    </message>
    <message>
        <source>Defaults</source>
        <translatorcomment>en:428819bf9e</translatorcomment>
        <translation>默认值</translation>
    </message>
    <message>
        <source>panelMasterOption_HINT</source>
        <translatorcomment>en:43d02b347b</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;效果参数 &lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;在此面板中，您可以调整整个效果及其所有元素的设置。</translation>
    </message>
    <message>
        <source>panelPresetList_HINT</source>
        <translatorcomment>en:c38036e155</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;效果 &lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;此面板提供多种现成的光效（预设），可以直接应用，也可以修改后使用。您可以先用现有的光效练习，再创建自己独有的效果。&lt;br&gt;每个光效都由简单的元素组成。组合多个元素，并调整它们的位置和参数即可。</translation>
    </message>
    <message>
        <source>Not to load effect position</source>
        <translatorcomment>en:a145226d57</translatorcomment>
        <translation>锁定位置</translation>
    </message>
    <message>
        <source>NoLoadEffPosition_HINT</source>
        <translatorcomment>en:56dc7efe69</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;锁定位置&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;勾选此复选框后，所有效果都将以&lt;b&gt;光效工具&lt;/b&gt;确定的同一位置和同一大小应用。 </translation>
    </message>
    <message>
        <source>View mode</source>
        <translatorcomment>en:d932b41295</translatorcomment>
        <translation>视图模式</translation>
    </message>
    <message>
        <source>To collapse all groups</source>
        <translatorcomment>en:378aeafd02</translatorcomment>
        <translation>折叠所有组</translation>
    </message>
    <message>
        <source>Load preset</source>
        <translatorcomment>en:72fb842a3c</translatorcomment>
        <translation>应用效果</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translatorcomment>en:b7e2cab353</translatorcomment>
        <translation>保存效果</translation>
    </message>
    <message>
        <source>Import a presets</source>
        <translatorcomment>en:cff5701b5f</translatorcomment>
        <translation>导入效果</translation>
    </message>
    <message>
        <source>Rename</source>
        <translatorcomment>en:d3f4cb898f</translatorcomment>
        <translation>重命名</translation>
    </message>
    <message>
        <source>New group</source>
        <translatorcomment>en:15013982cb</translatorcomment>
        <translation>新建组</translation>
    </message>
    <message>
        <source>Delete</source>
        <translatorcomment>en:f6fdbe48dc</translatorcomment>
        <translation>删除</translation>
    </message>
    <message>
        <source>panelToolOption_HINT</source>
        <translatorcomment>en:d9aae630f1</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;工具选项&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;此面板显示各工具的选项。在图像中单击右键后弹出的框中也可以使用这些选项。</translation>
    </message>
    <message>
        <source>Brush Parameters</source>
        <translatorcomment>en:e92e60b6fb</translatorcomment>
        <translation>画笔参数</translation>
    </message>
    <message>
        <source>boxToolBrushParams_HINT</source>
        <translatorcomment>en:fe191292ed</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;画笔参数&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;该组显示所选工具的选项。这些通用参数适用于所有工具。</translation>
    </message>
    <message>
        <source>Size</source>
        <translatorcomment>en:69c8cdffa6</translatorcomment>
        <translation>画笔大小</translation>
    </message>
    <message>
        <source>Hardness</source>
        <translatorcomment>en:b0341dbd43</translatorcomment>
        <translation>硬度</translation>
    </message>
    <message>
        <source>Strength</source>
        <translatorcomment>en:24d3e4fdd9</translatorcomment>
        <translation>强度</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translatorcomment>en:2acbb30795</translatorcomment>
        <translation>间距</translation>
    </message>
    <message>
        <source>Layer Parameters</source>
        <translatorcomment>en:77759958fa</translatorcomment>
        <translation>图层参数</translation>
    </message>
    <message>
        <source>boxToolStarLayer_HINT</source>
        <translatorcomment>en:dd88af676e</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;图层参数&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;这些参数用于设置&lt;b&gt;星尘工具&lt;/b&gt;所用的图层。图层的不透明度和混合模式可以随时更改，其他参数必须在使用画笔之前调整。</translation>
    </message>
    <message>
        <source>Star Parameters</source>
        <translatorcomment>en:5f7b35a9da</translatorcomment>
        <translation>元素参数</translation>
    </message>
    <message>
        <source>boxToolStarParams_HINT</source>
        <translatorcomment>en:c077ec3e35</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;元素参数&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;该组包含用&lt;b&gt;星尘工具&lt;/b&gt;添加的元素的选项。请先调整这些设置，然后用画笔在图像上绘制。</translation>
    </message>
    <message>
        <source>Dust Type</source>
        <translatorcomment>en:ea5c1a20b7</translatorcomment>
        <translation>形状</translation>
    </message>
    <message>
        <source>Base Color</source>
        <translatorcomment>en:1d0c8304ba</translatorcomment>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Base Size</source>
        <translatorcomment>en:b7152342a2</translatorcomment>
        <translation>大小</translation>
    </message>
    <message>
        <source>Base</source>
        <comment>DustTab</comment>
        <translatorcomment>en:9239ee2cda</translatorcomment>
        <translation>常规</translation>
    </message>
    <message>
        <source>Glow Power</source>
        <translatorcomment>en:6e8fae6a7d</translatorcomment>
        <translation>平滑度</translation>
    </message>
    <message>
        <source>Color Dispersion</source>
        <translatorcomment>en:8271aa85e5</translatorcomment>
        <translation>随机颜色</translation>
    </message>
    <message>
        <source>Size dispersion</source>
        <translatorcomment>en:a0d81df38e</translatorcomment>
        <translation>随机大小</translation>
    </message>
    <message>
        <source>Rotate dispersion</source>
        <translatorcomment>en:cc4cea9030</translatorcomment>
        <translation>随机旋转</translation>
    </message>
    <message>
        <source>Kind</source>
        <comment>DustTab</comment>
        <translatorcomment>en:2613fc96b7</translatorcomment>
        <translation>附加</translation>
    </message>
    <message>
        <source>Ring Type</source>
        <translatorcomment>en:f94a0d7c75</translatorcomment>
        <translation>填充类型</translation>
    </message>
    <message>
        <source>Creamy</source>
        <translatorcomment>en:900aa998d3</translatorcomment>
        <translation>模糊</translation>
    </message>
    <message>
        <source>Center Light</source>
        <translatorcomment>en:d5545dea16</translatorcomment>
        <translation>辉光</translation>
    </message>
    <message>
        <source>Pattern Type</source>
        <translatorcomment>en:1fff6a3166</translatorcomment>
        <translation>图案</translation>
    </message>
    <message>
        <source>Blade Curvature</source>
        <translatorcomment>en:a0ba192732</translatorcomment>
        <translation>变形</translation>
    </message>
    <message>
        <source>Protective Mask</source>
        <translatorcomment>en:ac7f4340dc</translatorcomment>
        <translation>保护区域</translation>
    </message>
    <message>
        <source>boxToolMaskParams_HINT</source>
        <translatorcomment>en:4dd9f20226</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;保护区域选项&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;这些选项用于选择保护区域的显示方式。&lt;br&gt;您可以用顶部面板中的专用按钮显示或隐藏这些区域。 </translation>
    </message>
    <message>
        <source>Filled with color</source>
        <translatorcomment>en:d5d25a0bf8</translatorcomment>
        <translation>用颜色填充</translation>
    </message>
    <message>
        <source>&quot;Chess field&quot;</source>
        <translatorcomment>en:4eaa3509d5</translatorcomment>
        <translation>棋盘格</translation>
    </message>
</context>
<context>
    <name>HintToolTips</name>
    <message>
        <source>PluginStart</source>
        <translatorcomment>en:adab6635a4</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Halvane&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;为图像添加光效：在&lt;b&gt;效果&lt;/b&gt;面板中选择一个效果，然后用&lt;b&gt;光效工具&lt;/b&gt;拖动光线轴来放置它。将指针停留在任意控件上，即可在此处阅读其提示。</translation>
    </message>
    <message>
        <source>Hints</source>
        <translatorcomment>en:eef8e89aeb</translatorcomment>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>HotkeysUI</name>
    <message>
        <source>Help</source>
        <translatorcomment>en:c47ae15370</translatorcomment>
        <translation>帮助</translation>
    </message>
    <message>
        <source>About</source>
        <translatorcomment>en:6b21fb791a</translatorcomment>
        <translation>关于</translation>
    </message>
    <message>
        <source>Apply Image</source>
        <translatorcomment>en:1840f2fdc4</translatorcomment>
        <translation>应用到图像</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translatorcomment>en:e59ac86a75</translatorcomment>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translatorcomment>en:87af1da361</translatorcomment>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Undo</source>
        <translatorcomment>en:39fc721248</translatorcomment>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translatorcomment>en:471b94d402</translatorcomment>
        <translation>重做</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translatorcomment>en:9b3cbed5c4</translatorcomment>
        <translation>缩放</translation>
    </message>
</context>
<context>
    <name>LightElementParams</name>
    <message>
        <source>Checked</source>
        <translatorcomment>en:b2bc0c005f</translatorcomment>
        <translation>启用</translation>
    </message>
    <message>
        <source>Position</source>
        <translatorcomment>en:cf1c85adba</translatorcomment>
        <translation>位置</translation>
    </message>
    <message>
        <source>ScaleX</source>
        <translatorcomment>en:98bf6d763a</translatorcomment>
        <translation>水平缩放</translation>
    </message>
    <message>
        <source>ScaleY</source>
        <translatorcomment>en:e3859cb871</translatorcomment>
        <translation>垂直缩放</translation>
    </message>
    <message>
        <source>Angle</source>
        <translatorcomment>en:1fd70473fb</translatorcomment>
        <translation>角度</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translatorcomment>en:f0fa69f38b</translatorcomment>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>BlendMode</source>
        <translatorcomment>en:be98294b2a</translatorcomment>
        <translation>混合模式</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translatorcomment>en:e1a2b65df8</translatorcomment>
        <translation>亮度</translation>
    </message>
    <message>
        <source>HeatColor</source>
        <translatorcomment>en:24c4fab02c</translatorcomment>
        <translation>发光颜色</translation>
    </message>
    <message>
        <source>GlowColor</source>
        <translatorcomment>en:7e6221988f</translatorcomment>
        <translation>辉光颜色</translation>
    </message>
    <message>
        <source>Aureole Power</source>
        <translatorcomment>en:24d3e4fdd9</translatorcomment>
        <translation>强度</translation>
    </message>
    <message>
        <source>Aureole Width</source>
        <translatorcomment>en:5957b3b0f5</translatorcomment>
        <translation>光晕宽度</translation>
    </message>
    <message>
        <source>Seed</source>
        <translatorcomment>en:56beaa19da</translatorcomment>
        <translation>随机种子</translation>
    </message>
    <message>
        <source>Ring Wide</source>
        <translatorcomment>en:cae88e45f9</translatorcomment>
        <translation>光环宽度</translation>
    </message>
    <message>
        <source>Side Count</source>
        <translatorcomment>en:dea946f331</translatorcomment>
        <translation>边数</translation>
    </message>
    <message>
        <source>Half</source>
        <translatorcomment>en:45d3120822</translatorcomment>
        <translation>一半</translation>
    </message>
    <message>
        <source>Stripe Count</source>
        <translatorcomment>en:c6fd3870c8</translatorcomment>
        <translation>线条数</translation>
    </message>
    <message>
        <source>Length Deviation</source>
        <translatorcomment>en:b7fa2f27d2</translatorcomment>
        <translation>随机长度</translation>
    </message>
    <message>
        <source>Angle Randomize</source>
        <translatorcomment>en:8398d7bb1d</translatorcomment>
        <translation>随机角度</translation>
    </message>
    <message>
        <source>Max Distance</source>
        <translatorcomment>en:35a3b6adf8</translatorcomment>
        <translation>元素大小</translation>
    </message>
    <message>
        <source>Particle Count</source>
        <translatorcomment>en:07cdbcdc6e</translatorcomment>
        <translation>粒子数</translation>
    </message>
    <message>
        <source>Track Length</source>
        <translatorcomment>en:950139c7f3</translatorcomment>
        <translation>粒子长度</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translatorcomment>en:b7fa2f27d2</translatorcomment>
        <translation>随机长度</translation>
    </message>
    <message>
        <source>Ray Count</source>
        <translatorcomment>en:5877805fd8</translatorcomment>
        <translation>光线数</translation>
    </message>
    <message>
        <source>Ray Width</source>
        <translatorcomment>en:7de8e270da</translatorcomment>
        <translation>光线宽度</translation>
    </message>
    <message>
        <source>Inner Count</source>
        <translatorcomment>en:37b5114981</translatorcomment>
        <translation>内部光线</translation>
    </message>
    <message>
        <source>Spike Count</source>
        <translatorcomment>en:5877805fd8</translatorcomment>
        <translation>光线数</translation>
    </message>
    <message>
        <source>Spike Length</source>
        <translatorcomment>en:399209b522</translatorcomment>
        <translation>光线长度</translation>
    </message>
    <message>
        <source>Thick</source>
        <translatorcomment>en:7de8e270da</translatorcomment>
        <translation>光线宽度</translation>
    </message>
    <message>
        <source>Spike Width</source>
        <translatorcomment>en:7de8e270da</translatorcomment>
        <translation>光线宽度</translation>
    </message>
    <message>
        <source>Center</source>
        <translatorcomment>en:a2391118c8</translatorcomment>
        <translation>中心</translation>
    </message>
    <message>
        <source>Halo Expand</source>
        <translatorcomment>en:e5aaeaac2e</translatorcomment>
        <translation>半径</translation>
    </message>
    <message>
        <source>Chrome Width</source>
        <translatorcomment>en:cae88e45f9</translatorcomment>
        <translation>光环宽度</translation>
    </message>
    <message>
        <source>Chrome Shift</source>
        <translatorcomment>en:3e09e551af</translatorcomment>
        <translation>光谱偏移</translation>
    </message>
    <message>
        <source>Spot Count</source>
        <translatorcomment>en:bd6cb76b0b</translatorcomment>
        <translation>光斑数</translation>
    </message>
    <message>
        <source>Spot Size</source>
        <translatorcomment>en:19aee27f27</translatorcomment>
        <translation>光斑大小</translation>
    </message>
    <message>
        <source>Round Part</source>
        <translatorcomment>en:ea5c1a20b7</translatorcomment>
        <translation>形状</translation>
    </message>
    <message>
        <source>Density</source>
        <translatorcomment>en:f9160c22f5</translatorcomment>
        <translation>密度</translation>
    </message>
    <message>
        <source>Spot Edge</source>
        <translatorcomment>en:2ef9a61ecf</translatorcomment>
        <translation>锐化边缘</translation>
    </message>
    <message>
        <source>Spot Chrome</source>
        <translatorcomment>en:9620cf2803</translatorcomment>
        <translation>光谱</translation>
    </message>
    <message>
        <source>RelContrast</source>
        <translatorcomment>en:6aab2c5745</translatorcomment>
        <translation>渐隐</translation>
    </message>
    <message>
        <source>Ellipse Count</source>
        <translatorcomment>en:bd6cb76b0b</translatorcomment>
        <translation>光斑数</translation>
    </message>
    <message>
        <source>Ellipse Edge</source>
        <translatorcomment>en:6aab2c5745</translatorcomment>
        <translation>渐隐</translation>
    </message>
    <message>
        <source>Ellipse Chrome</source>
        <translatorcomment>en:9620cf2803</translatorcomment>
        <translation>光谱</translation>
    </message>
    <message>
        <source>Glare Count</source>
        <translatorcomment>en:dc293085eb</translatorcomment>
        <translation>眩光数</translation>
    </message>
    <message>
        <source>Glare Edge</source>
        <translatorcomment>en:c2a6f1b996</translatorcomment>
        <translation>眩光边缘</translation>
    </message>
    <message>
        <source>Glare Chrome</source>
        <translatorcomment>en:4919dee556</translatorcomment>
        <translation>眩光光谱</translation>
    </message>
</context>
<context>
    <name>LightElements</name>
    <message>
        <source>Blob</source>
        <translatorcomment>en:0446c38835</translatorcomment>
        <translation>球体</translation>
    </message>
    <message>
        <source>Ring</source>
        <translatorcomment>en:96ddaccf58</translatorcomment>
        <translation>光环</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translatorcomment>en:85066b2ca9</translatorcomment>
        <translation>多边形</translation>
    </message>
    <message>
        <source>Stripe</source>
        <translatorcomment>en:6b6b6b98cd</translatorcomment>
        <translation>光带</translation>
    </message>
    <message>
        <source>PolyStripe</source>
        <translatorcomment>en:1a4794fc0c</translatorcomment>
        <translation>光束</translation>
    </message>
    <message>
        <source>Particles</source>
        <translatorcomment>en:07cdbcdc6e</translatorcomment>
        <translation>粒子</translation>
    </message>
    <message>
        <source>SpikeBall</source>
        <translatorcomment>en:887c08423e</translatorcomment>
        <translation>SpikeBall</translation>
    </message>
    <message>
        <source>PolySpikeBall</source>
        <translatorcomment>en:1f8b747d98</translatorcomment>
        <translation>星芒</translation>
    </message>
    <message>
        <source>PhotonSpikeBall</source>
        <translatorcomment>en:144ab9c309</translatorcomment>
        <translation>光爆</translation>
    </message>
    <message>
        <source>Rays</source>
        <translatorcomment>en:5877805fd8</translatorcomment>
        <translation>光线</translation>
    </message>
    <message>
        <source>LensHalo</source>
        <translatorcomment>en:f3681d8bf1</translatorcomment>
        <translation>光晕</translation>
    </message>
    <message>
        <source>LensSpot</source>
        <translatorcomment>en:a2064a4b90</translatorcomment>
        <translation>光斑</translation>
    </message>
    <message>
        <source>LensBlick</source>
        <translatorcomment>en:a12ec1c2cb</translatorcomment>
        <translation>LensBlick</translation>
    </message>
    <message>
        <source>LensEllipse</source>
        <translatorcomment>en:52fdfa3b3d</translatorcomment>
        <translation>椭圆光斑</translation>
    </message>
    <message>
        <source>Small icon</source>
        <translatorcomment>en:318bf84429</translatorcomment>
        <translation>小图标</translation>
    </message>
    <message>
        <source>Large icon</source>
        <translatorcomment>en:d540ca4d88</translatorcomment>
        <translation>大图标</translation>
    </message>
    <message>
        <source>No Element Selected</source>
        <translatorcomment>en:345384080b</translatorcomment>
        <translation>未选择元素</translation>
    </message>
    <message>
        <source>Preset is empty, there is nothing to save.</source>
        <translatorcomment>en:295c4ad3e7</translatorcomment>
        <translation>预设为空，没有可保存的内容。</translation>
    </message>
</context>
<context>
    <name>NewPresetUIClass</name>
    <message>
        <source>Save Effect</source>
        <translatorcomment>en:b7e2cab353</translatorcomment>
        <translation>保存效果</translation>
    </message>
    <message>
        <source>Group</source>
        <translatorcomment>en:171a0606f7</translatorcomment>
        <translation>组</translation>
    </message>
    <message>
        <source>File Path</source>
        <translatorcomment>en:c08ba79d8c</translatorcomment>
        <translation>文件路径</translation>
    </message>
    <message>
        <source>Save</source>
        <translatorcomment>en:efc007a393</translatorcomment>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>en:77dfd2135f</translatorcomment>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>NewsButton</name>
    <message>
        <source>Notifications</source>
        <translatorcomment>en:753a22b2eb</translatorcomment>
        <translation>通知</translation>
    </message>
    <message>
        <source>Notifications_HINT</source>
        <translatorcomment>en:8107407291</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;通知&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;打开通知面板，查看有关本程序的最新消息。</translation>
    </message>
</context>
<context>
    <name>OptionsUIClass</name>
    <message>
        <source>Options</source>
        <translatorcomment>en:6bf5da9c08</translatorcomment>
        <translation>选项</translation>
    </message>
    <message>
        <source>Language</source>
        <translatorcomment>en:89b86ab0e6</translatorcomment>
        <translation>语言</translation>
    </message>
    <message>
        <source>Interface Scale</source>
        <translatorcomment>en:1b90d4804d</translatorcomment>
        <translation>界面缩放</translation>
    </message>
    <message>
        <source>Interface Theme</source>
        <translatorcomment>en:29be765b8c</translatorcomment>
        <translation>界面主题</translation>
    </message>
    <message>
        <source>Initial Scale:</source>
        <translatorcomment>en:f3fbb63de6</translatorcomment>
        <translation>初始缩放：</translation>
    </message>
    <message>
        <source>Fit to view</source>
        <translatorcomment>en:cf22e88de8</translatorcomment>
        <translation>适合视图</translation>
    </message>
    <message>
        <source>100%</source>
        <translatorcomment>en:fae31ecec0</translatorcomment>
        <translation>100%</translation>
    </message>
    <message>
        <source>Lock the Control Panel</source>
        <translatorcomment>en:cd115d84d2</translatorcomment>
        <translation>锁定控制面板</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>en:9ce3bd4224</translatorcomment>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>en:77dfd2135f</translatorcomment>
        <translation>取消</translation>
    </message>
    <message>
        <source>Default</source>
        <translatorcomment>en:808d7dca8a</translatorcomment>
        <translation>默认值</translation>
    </message>
</context>
<context>
    <name>Orbel::DataView::Navigator</name>
    <message>
        <source>Navigator</source>
        <translatorcomment>en:c8e6f949b8</translatorcomment>
        <translation>导航器</translation>
    </message>
</context>
<context>
    <name>Orbel::GUI::NewsWidgetsContainer</name>
    <message>
        <source>No news</source>
        <translatorcomment>en:0eb404b570</translatorcomment>
        <translation>暂无新闻</translation>
    </message>
</context>
<context>
    <name>PluginUI</name>
    <message>
        <source>Error loading image data from host application</source>
        <translatorcomment>en:8795937adc</translatorcomment>
        <translation>从宿主应用程序加载图像数据时出错</translation>
    </message>
    <message>
        <source>Error saving image data back to host application</source>
        <translatorcomment>en:3f1e5fb210</translatorcomment>
        <translation>将图像数据保存回宿主应用程序时出错</translation>
    </message>
    <message>
        <source>The image is too large for the memory of this computer: %1 x %2 pixels need about %3 MB, %4 MB are available.</source>
        <translatorcomment>en:7fae2bc158</translatorcomment>
        <translation>图像太大，超出了这台计算机的内存：%1 x %2 像素约需 %3 MB，可用内存为 %4 MB。</translation>
    </message>
</context>
<context>
    <name>PluginUIClass</name>
    <message>
        <source>Can&apos;t rename the file</source>
        <translatorcomment>en:97dae06faf</translatorcomment>
        <translation>无法重命名文件</translation>
    </message>
    <message>
        <source>Warning</source>
        <translatorcomment>en:74e0b9c80d</translatorcomment>
        <translation>注意</translation>
    </message>
    <message>
        <source>To replace file&apos;s content by current state ?</source>
        <translatorcomment>en:8c662e1841</translatorcomment>
        <translation>要覆盖该文件吗？</translation>
    </message>
    <message>
        <source>Such workspace already is
Replace contents?</source>
        <translatorcomment>en:b2808ced23</translatorcomment>
        <translation>已存在同名工作区
要替换其内容吗？</translation>
    </message>
    <message>
        <source>Show/Hide Effects Panel</source>
        <translatorcomment>en:25d6789f6a</translatorcomment>
        <translation>显示/隐藏效果面板</translation>
    </message>
    <message>
        <source>Effect Parameters</source>
        <translatorcomment>en:0c84a0b738</translatorcomment>
        <translation>效果参数</translation>
    </message>
    <message>
        <source>Halvane</source>
        <translatorcomment>en:1d3a6b1266</translatorcomment>
        <translation>Halvane</translation>
    </message>
    <message>
        <source>New image</source>
        <translatorcomment>en:837342d02a</translatorcomment>
        <translation>新建图像</translation>
    </message>
    <message>
        <source>BTN_CREATE_HINT</source>
        <translatorcomment>en:40b7858423</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;新建图像&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;当编辑器没有传入图像时，新建一张图像来试用光效。</translation>
    </message>
    <message>
        <source>Show/Hide background</source>
        <translatorcomment>en:94e145d6fa</translatorcomment>
        <translation>显示/隐藏背景</translation>
    </message>
    <message>
        <source>btnShowBackground_HINT</source>
        <translatorcomment>en:f8896b4160</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;显示/隐藏背景&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;显示或隐藏效果下方的图像，以便单独查看光效。</translation>
    </message>
    <message>
        <source>Show/Hide protective mask</source>
        <translatorcomment>en:9bd8771e75</translatorcomment>
        <translation>显示/隐藏保护蒙版</translation>
    </message>
    <message>
        <source>btnShowProtective_HINT</source>
        <translatorcomment>en:ba90f8e864</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;显示/隐藏保护区域&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;显示或隐藏用&lt;b&gt;蒙版画笔&lt;/b&gt;绘制的保护区域：效果不会作用于这些区域。</translation>
    </message>
    <message>
        <source>Show/Hide effect</source>
        <translatorcomment>en:12f4a2faef</translatorcomment>
        <translation>显示/隐藏效果</translation>
    </message>
    <message>
        <source>btnShowEffect_HINT</source>
        <translatorcomment>en:6fb1bb005c</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;显示/隐藏效果&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;显示或隐藏光效，以比较图像应用效果前后的样子。</translation>
    </message>
    <message>
        <source>btnExpress_HINT</source>
        <translatorcomment>en:72c9707b12</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;快捷&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;紧凑的窗口：选择一个现成的效果，用&lt;b&gt;光效工具&lt;/b&gt;放置后应用即可。</translation>
    </message>
    <message>
        <source>Express</source>
        <translatorcomment>en:8b65204096</translatorcomment>
        <translation>快捷</translation>
    </message>
    <message>
        <source>btnAdvanced_HINT</source>
        <translatorcomment>en:06d0d4ac3f</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;高级&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;程序的全部面板：逐个元素地编辑效果，绘制闪光和保护区域。</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translatorcomment>en:4d06472695</translatorcomment>
        <translation>高级</translation>
    </message>
    <message>
        <source>Load/Save Workspace</source>
        <translatorcomment>en:a81f874528</translatorcomment>
        <translation>载入/保存工作区</translation>
    </message>
    <message>
        <source>btnWorkspace_HINT</source>
        <translatorcomment>en:f58d55c30e</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;工作区&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;将面板的布局保存为工作区，或恢复已保存的工作区。</translation>
    </message>
    <message>
        <source>Last saved</source>
        <translatorcomment>en:1b761be094</translatorcomment>
        <translation>上次保存</translation>
    </message>
    <message>
        <source>Default</source>
        <translatorcomment>en:808d7dca8a</translatorcomment>
        <translation>默认</translation>
    </message>
    <message>
        <source>New Workspace</source>
        <translatorcomment>en:6fa4f19a13</translatorcomment>
        <translation>新建工作区</translation>
    </message>
    <message>
        <source>Delete Workspace</source>
        <translatorcomment>en:2b1d983d10</translatorcomment>
        <translation>删除工作区</translation>
    </message>
</context>
<context>
    <name>PresetFile</name>
    <message>
        <source>The file is not an &apos;Halvane_Preset&apos;</source>
        <translatorcomment>en:0bd8386942</translatorcomment>
        <translation>该文件不是 Halvane 效果（“Halvane_Preset”）</translation>
    </message>
    <message>
        <source>Parse error in file &apos;%1&apos;: %2</source>
        <translatorcomment>en:fa2a68b95b</translatorcomment>
        <translation>解析文件“%1”时出错：%2</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translatorcomment>en:f6ccd8ab7e</translatorcomment>
        <translation>文件名无效</translation>
    </message>
    <message>
        <source>Not found &apos;%1&apos;</source>
        <translatorcomment>en:d051746ab9</translatorcomment>
        <translation>找不到“%1”</translation>
    </message>
    <message>
        <source>Cannot read file &apos;%1&apos;: %2</source>
        <translatorcomment>en:26abdf4345</translatorcomment>
        <translation>无法读取文件“%1”：%2</translation>
    </message>
    <message>
        <source>File too large</source>
        <translatorcomment>en:a0704a4eaa</translatorcomment>
        <translation>文件过大</translation>
    </message>
    <message>
        <source>Invalid format</source>
        <translatorcomment>en:274af55538</translatorcomment>
        <translation>格式无效</translation>
    </message>
    <message>
        <source>Error: No element type</source>
        <translatorcomment>en:274cd0f1a5</translatorcomment>
        <translation>错误：缺少元素类型</translation>
    </message>
    <message>
        <source>Error: Unknown element type</source>
        <translatorcomment>en:788e515d3e</translatorcomment>
        <translation>错误：未知的元素类型</translation>
    </message>
    <message>
        <source>The file is not an &apos;Halvane_Preset&apos; version 2.0</source>
        <translatorcomment>en:a648ae1f00</translatorcomment>
        <translation>该文件不是 2.0 版的 Halvane 效果（“Halvane_Preset”）</translation>
    </message>
    <message>
        <source>Too many elements</source>
        <translatorcomment>en:ab6228ff1a</translatorcomment>
        <translation>元素过多</translation>
    </message>
    <message>
        <source>Not thumbnail in file &apos;%1&apos;</source>
        <translatorcomment>en:9587f78f47</translatorcomment>
        <translation>文件“%1”中没有缩略图</translation>
    </message>
    <message>
        <source>Invalid preset in file &apos;%1&apos;</source>
        <translatorcomment>en:8931101378</translatorcomment>
        <translation>文件“%1”中的效果无效</translation>
    </message>
    <message>
        <source>Cannot write file &apos;%1&apos;: %2</source>
        <translatorcomment>en:0f8f6cf690</translatorcomment>
        <translation>无法写入文件“%1”：%2</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translatorcomment>en:de2bd556bc</translatorcomment>
        <translation>文件夹不存在</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translatorcomment>en:099b6e5385</translatorcomment>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translatorcomment>en:a02d2ad034</translatorcomment>
        <translation>拒绝访问</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translatorcomment>en:b2e525a472</translatorcomment>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translatorcomment>en:905f1cac0b</translatorcomment>
        <translation>磁盘为只读</translation>
    </message>
    <message>
        <source>the path names a folder</source>
        <translatorcomment>en:a7683a8283</translatorcomment>
        <translation>该路径是一个文件夹</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translatorcomment>en:73f0faaf63</translatorcomment>
        <translation>名称过长</translation>
    </message>
    <message>
        <source>the disk could not be read or written</source>
        <translatorcomment>en:413b35bd81</translatorcomment>
        <translation>无法读写磁盘</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translatorcomment>en:b0b7083f11</translatorcomment>
        <translation>打开的文件过多</translation>
    </message>
    <message>
        <source>an unknown error</source>
        <translatorcomment>en:c3962aa443</translatorcomment>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>system error %1</source>
        <translatorcomment>en:ae3bbbfef7</translatorcomment>
        <translation>系统错误 %1</translation>
    </message>
    <message>
        <source>the file ends too early</source>
        <translatorcomment>en:e7b43418d5</translatorcomment>
        <translation>文件意外结束</translation>
    </message>
    <message>
        <source>the XML is damaged at line %1, column %2</source>
        <translatorcomment>en:516c215f17</translatorcomment>
        <translation>XML 在第 %1 行第 %2 列处已损坏</translation>
    </message>
</context>
<context>
    <name>UndoRedo</name>
    <message>
        <source>Hand Tool</source>
        <translatorcomment>en:f3a4051b34</translatorcomment>
        <translation>抓手工具</translation>
    </message>
    <message>
        <source>Zoom Tool</source>
        <translatorcomment>en:566ef5c6d3</translatorcomment>
        <translation>缩放工具</translation>
    </message>
</context>
</TS>
