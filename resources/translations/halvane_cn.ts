<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>DocumentTools</name>
    <message>
        <source>HandTool_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;抓手工具&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;图像大于窗口时，拖动图像即可滚动查看。</translation>
    </message>
    <message>
        <source>ZoomTool_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;缩放工具&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;单击放大，按住 Alt 单击缩小，也可以拖动框选要放大的部分。</translation>
    </message>
</context>
<context>
    <name>GetWsNameUIClass</name>
    <message>
        <source>Workspace Name</source>
        <translation>工作区名称</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Halvane</name>
    <message>
        <source>Error: presets folder %1 not found</source>
        <translation>找不到文件夹 %1！</translation>
    </message>
    <message>
        <source>The group and its contents will be removed, you are assured?</source>
        <translation>要删除该组及其中的所有效果吗？</translation>
    </message>
    <message>
        <source>The preset will be removed, you are assured?</source>
        <translation>要删除该效果吗？</translation>
    </message>
    <message>
        <source>Cannot remove a file, remove a preset from the list?</source>
        <translation>无法删除文件。要从列表中移除该效果吗？</translation>
    </message>
    <message>
        <source>Import Halvane presets</source>
        <translation>导入效果</translation>
    </message>
    <message>
        <source>All presets already imported</source>
        <translation>这些效果已经导入。</translation>
    </message>
    <message>
        <source>It is &apos;blank&apos; preset</source>
        <translation>这是一个空白效果！</translation>
    </message>
    <message>
        <source>XML document</source>
        <translation>XML 文档</translation>
    </message>
    <message>
        <source>Save path choosing</source>
        <translation>保存效果</translation>
    </message>
</context>
<context>
    <name>HalvanePresets</name>
    <message>
        <source>01_Group</source>
        <translation>彩虹之光</translation>
    </message>
    <message>
        <source>02_Group</source>
        <translation>眩光与光斑</translation>
    </message>
    <message>
        <source>03_Group</source>
        <translation>闪耀之星</translation>
    </message>
    <message>
        <source>04_Group</source>
        <translation>光之瀑布</translation>
    </message>
    <message>
        <source>05_Group</source>
        <translation>日落</translation>
    </message>
    <message>
        <source>06_Group</source>
        <translation>窄光线</translation>
    </message>
    <message>
        <source>07_Group</source>
        <translation>宽光线</translation>
    </message>
    <message>
        <source>08_Group</source>
        <translation>奇幻圆盘</translation>
    </message>
    <message>
        <source>09_Group</source>
        <translation>彩色滤镜</translation>
    </message>
    <message>
        <source>10_Group</source>
        <translation>月光</translation>
    </message>
    <message>
        <source>11_Group</source>
        <translation>闪光</translation>
    </message>
    <message>
        <source>12_Group</source>
        <translation>异星之光</translation>
    </message>
</context>
<context>
    <name>HalvaneTools</name>
    <message>
        <source>Lights Tool</source>
        <translation>光效工具</translation>
    </message>
    <message>
        <source>LightsTool_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;光效工具&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;拖动光线轴的两端可放置、缩放和旋转整个效果；拖动某个元素的点可沿光线轴移动该元素。</translation>
    </message>
    <message>
        <source>Star Dust Tool</source>
        <translation>星尘工具</translation>
    </message>
    <message>
        <source>btnDustTool_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;星尘工具&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;在图像上绘制闪光。请先在&lt;b&gt;工具选项&lt;/b&gt;面板中设置画笔和闪光。</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>橡皮擦</translation>
    </message>
    <message>
        <source>btnEraser_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;橡皮擦&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;擦除用&lt;b&gt;星尘工具&lt;/b&gt;绘制的闪光。</translation>
    </message>
    <message>
        <source>Mask Brush</source>
        <translation>蒙版画笔</translation>
    </message>
    <message>
        <source>btnMaskBrush_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;蒙版画笔&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;绘制保护区域：效果不会作用于被保护区域覆盖的图像部分。</translation>
    </message>
    <message>
        <source>Mask Eraser</source>
        <translation>蒙版橡皮擦</translation>
    </message>
    <message>
        <source>btnMaskEraser_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;蒙版橡皮擦&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;擦除用&lt;b&gt;蒙版画笔&lt;/b&gt;绘制的保护区域。</translation>
    </message>
</context>
<context>
    <name>HalvaneUIClass</name>
    <message>
        <source>Elements</source>
        <translation>元素</translation>
    </message>
    <message>
        <source>Element properties</source>
        <translation>元素属性</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>效果</translation>
    </message>
    <message>
        <source>Tool Options</source>
        <translation>工具选项</translation>
    </message>
    <message>
        <source>No</source>
        <comment>Ring Type</comment>
        <translation>整体</translation>
    </message>
    <message>
        <source>Ring 1</source>
        <comment>Ring Type</comment>
        <translation>硬轮廓</translation>
    </message>
    <message>
        <source>Ring 2</source>
        <comment>Ring Type</comment>
        <translation>柔和轮廓</translation>
    </message>
    <message>
        <source>Move To</source>
        <translation>移至</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>相加</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>正片叠底</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>滤色</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>叠加</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translation>变亮</translation>
    </message>
    <message>
        <source>Pass Through</source>
        <translation>穿透</translation>
    </message>
    <message>
        <source>Reset Transform</source>
        <translation>重置变换</translation>
    </message>
    <message>
        <source>Reset Scale</source>
        <translation>重置缩放</translation>
    </message>
    <message>
        <source>Reset Position</source>
        <translation>重置位置</translation>
    </message>
    <message>
        <source>Reset Aspect</source>
        <translation>重置宽高比</translation>
    </message>
    <message>
        <source>Reset Angle</source>
        <translation>重置角度</translation>
    </message>
    <message>
        <source>ring 2</source>
        <comment>Ring Type</comment>
        <translation>柔和轮廓</translation>
    </message>
    <message>
        <source>panelElementList_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;元素&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;每个光效都由若干元素组成，每个元素都有自己的参数。您可以在&lt;b&gt;元素&lt;/b&gt;面板中编辑效果的结构。&lt;br&gt;在已添加元素的列表中，选中的（可编辑的）元素以灰色突出显示，其参数可在&lt;b&gt;元素属性&lt;/b&gt;面板中调整。</translation>
    </message>
    <message>
        <source>Add element</source>
        <translation>添加元素</translation>
    </message>
    <message>
        <source>Copy element</source>
        <translation>复制元素</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Delete element</source>
        <translation>删除元素</translation>
    </message>
    <message>
        <source>Delete all elements</source>
        <translation>删除所有元素</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>panelElementOption_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;元素属性&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;编辑所选元素的属性。部分设置对大多数元素都相同。此外，每个元素还有一组专用参数。</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>位置和大小</translation>
    </message>
    <message>
        <source>boxElementGeometry_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;位置和大小&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;该组包含用于调整光效元素位置和大小的参数。</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>偏移</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Blend &amp;&amp; Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>boxElementColors_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;颜色&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;通过该组参数可以更改所选元素的颜色和透明度，以及与下方元素混合的选项。&lt;br&gt;&lt;i&gt;注意：&lt;/i&gt;对于&lt;strong&gt;光晕&lt;/strong&gt;、&lt;strong&gt;光斑&lt;/strong&gt;和&lt;strong&gt;椭圆光斑&lt;/strong&gt;元素，只能更改&lt;strong&gt;混合模式&lt;/strong&gt;和&lt;strong&gt;不透明度&lt;/strong&gt;。</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Blend</source>
        <translation>混合模式</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Heat</source>
        <translation>辉光</translation>
    </message>
    <message>
        <source>Aureole</source>
        <translation>光晕</translation>
    </message>
    <message>
        <source>Element Parameters</source>
        <translation>专用参数</translation>
    </message>
    <message>
        <source>boxElementParams_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;专用参数&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;该组包含所选元素的专用设置。</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>默认值</translation>
    </message>
    <message>
        <source>panelMasterOption_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;效果参数 &lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;在此面板中，您可以调整整个效果及其所有元素的设置。</translation>
    </message>
    <message>
        <source>panelPresetList_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;效果 &lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;此面板提供多种现成的光效（预设），可以直接应用，也可以修改后使用。您可以先用现有的光效练习，再创建自己独有的效果。&lt;br&gt;每个光效都由简单的元素组成。组合多个元素，并调整它们的位置和参数即可。</translation>
    </message>
    <message>
        <source>Not to load effect position</source>
        <translation>锁定位置</translation>
    </message>
    <message>
        <source>NoLoadEffPosition_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;锁定位置&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;勾选此复选框后，所有效果都将以&lt;b&gt;变换&lt;/b&gt;工具确定的同一位置和同一大小应用。</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>视图模式</translation>
    </message>
    <message>
        <source>To collapse all groups</source>
        <translation>折叠所有组</translation>
    </message>
    <message>
        <source>Load preset</source>
        <translation>应用效果</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translation>保存效果</translation>
    </message>
    <message>
        <source>Import a presets</source>
        <translation>导入效果</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>新建组</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>panelToolOption_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;工具选项&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;此面板显示各工具的选项。在图像中单击右键后弹出的框中也可以使用这些选项。</translation>
    </message>
    <message>
        <source>Brush Parameters</source>
        <translation>画笔参数</translation>
    </message>
    <message>
        <source>boxToolBrushParams_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;画笔参数&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;该组显示所选工具的选项。这些通用参数适用于所有工具。</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>画笔大小</translation>
    </message>
    <message>
        <source>Hardness</source>
        <translation>硬度</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>强度</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>间距</translation>
    </message>
    <message>
        <source>Layer Parameters</source>
        <translation>图层参数</translation>
    </message>
    <message>
        <source>boxToolStarLayer_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;图层参数&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;这些参数用于设置&lt;b&gt;闪光画笔&lt;/b&gt;所用的图层。图层的不透明度和混合模式可以随时更改，其他参数必须在使用画笔之前调整。</translation>
    </message>
    <message>
        <source>Star Parameters</source>
        <translation>元素参数</translation>
    </message>
    <message>
        <source>boxToolStarParams_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;元素参数&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;该组包含用&lt;b&gt;闪光画笔&lt;/b&gt;添加的元素的选项。请先调整这些设置，然后用画笔在图像上绘制。</translation>
    </message>
    <message>
        <source>Dust Type</source>
        <translation>形状</translation>
    </message>
    <message>
        <source>Base Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Base Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Base</source>
        <comment>DustTab</comment>
        <translation>常规</translation>
    </message>
    <message>
        <source>Glow Power</source>
        <translation>平滑度</translation>
    </message>
    <message>
        <source>Color Dispersion</source>
        <translation>随机颜色</translation>
    </message>
    <message>
        <source>Size dispersion</source>
        <translation>随机大小</translation>
    </message>
    <message>
        <source>Rotate dispersion</source>
        <translation>随机旋转</translation>
    </message>
    <message>
        <source>Kind</source>
        <comment>DustTab</comment>
        <translation>附加</translation>
    </message>
    <message>
        <source>Ring Type</source>
        <translation>填充类型</translation>
    </message>
    <message>
        <source>Creamy</source>
        <translation>模糊</translation>
    </message>
    <message>
        <source>Center Light</source>
        <translation>辉光</translation>
    </message>
    <message>
        <source>Pattern Type</source>
        <translation>图案</translation>
    </message>
    <message>
        <source>Blade Curvature</source>
        <translation>变形</translation>
    </message>
    <message>
        <source>Protective Mask</source>
        <translation>保护区域</translation>
    </message>
    <message>
        <source>boxToolMaskParams_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;保护区域选项&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;这些选项用于选择保护区域的显示方式。&lt;br&gt;您可以用顶部面板中的专用按钮显示或隐藏这些区域。</translation>
    </message>
    <message>
        <source>Filled with color</source>
        <translation>用颜色填充</translation>
    </message>
    <message>
        <source>&quot;Chess field&quot;</source>
        <translation>棋盘格</translation>
    </message>
</context>
<context>
    <name>HintToolTips</name>
    <message>
        <source>PluginStart</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Halvane&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;为图像添加光效：在&lt;b&gt;效果&lt;/b&gt;面板中选择一个效果，然后用&lt;b&gt;光效工具&lt;/b&gt;拖动光线轴来放置它。将指针停留在任意控件上，即可在此处阅读其提示。</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>HotkeysUI</name>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Apply Image</source>
        <translation>应用到图像</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
</context>
<context>
    <name>LightElementParams</name>
    <message>
        <source>Checked</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>ScaleX</source>
        <translation>水平缩放</translation>
    </message>
    <message>
        <source>ScaleY</source>
        <translation>垂直缩放</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>BlendMode</source>
        <translation>混合模式</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>HeatColor</source>
        <translation>发光颜色</translation>
    </message>
    <message>
        <source>GlowColor</source>
        <translation>辉光颜色</translation>
    </message>
    <message>
        <source>Aureole Power</source>
        <translation>强度</translation>
    </message>
    <message>
        <source>Aureole Width</source>
        <translation>光晕宽度</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>随机种子</translation>
    </message>
    <message>
        <source>Ring Wide</source>
        <translation>光环宽度</translation>
    </message>
    <message>
        <source>Side Count</source>
        <translation>边数</translation>
    </message>
    <message>
        <source>Half</source>
        <translation>一半</translation>
    </message>
    <message>
        <source>Stripe Count</source>
        <translation>线条数</translation>
    </message>
    <message>
        <source>Length Deviation</source>
        <translation>随机长度</translation>
    </message>
    <message>
        <source>Angle Randomize</source>
        <translation>随机角度</translation>
    </message>
    <message>
        <source>Max Distance</source>
        <translation>元素大小</translation>
    </message>
    <message>
        <source>Particle Count</source>
        <translation>粒子数</translation>
    </message>
    <message>
        <source>Track Length</source>
        <translation>粒子长度</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>随机长度</translation>
    </message>
    <message>
        <source>Ray Count</source>
        <translation>光线数</translation>
    </message>
    <message>
        <source>Ray Width</source>
        <translation>光线宽度</translation>
    </message>
    <message>
        <source>Inner Count</source>
        <translation>内部光线</translation>
    </message>
    <message>
        <source>Spike Count</source>
        <translation>光线数</translation>
    </message>
    <message>
        <source>Spike Length</source>
        <translation>光线长度</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>光线宽度</translation>
    </message>
    <message>
        <source>Spike Width</source>
        <translation>光线宽度</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中心</translation>
    </message>
    <message>
        <source>Halo Expand</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Chrome Width</source>
        <translation>光环宽度</translation>
    </message>
    <message>
        <source>Chrome Shift</source>
        <translation>光谱偏移</translation>
    </message>
    <message>
        <source>Spot Count</source>
        <translation>光斑数</translation>
    </message>
    <message>
        <source>Spot Size</source>
        <translation>光斑大小</translation>
    </message>
    <message>
        <source>Round Part</source>
        <translation>形状</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Spot Edge</source>
        <translation>锐化边缘</translation>
    </message>
    <message>
        <source>Spot Chrome</source>
        <translation>光谱</translation>
    </message>
    <message>
        <source>RelContrast</source>
        <translation>渐隐</translation>
    </message>
    <message>
        <source>Ellipse Count</source>
        <translation>光斑数</translation>
    </message>
    <message>
        <source>Ellipse Edge</source>
        <translation>渐隐</translation>
    </message>
    <message>
        <source>Ellipse Chrome</source>
        <translation>光谱</translation>
    </message>
</context>
<context>
    <name>LightElements</name>
    <message>
        <source>Blob</source>
        <translation>球体</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>光环</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>多边形</translation>
    </message>
    <message>
        <source>Stripe</source>
        <translation>光带</translation>
    </message>
    <message>
        <source>PolyStripe</source>
        <translation>光束</translation>
    </message>
    <message>
        <source>Particles</source>
        <translation>粒子</translation>
    </message>
    <message>
        <source>SpikeBall</source>
        <translation>SpikeBall</translation>
    </message>
    <message>
        <source>PolySpikeBall</source>
        <translation>星芒</translation>
    </message>
    <message>
        <source>PhotonSpikeBall</source>
        <translation>光爆</translation>
    </message>
    <message>
        <source>Rays</source>
        <translation>光线</translation>
    </message>
    <message>
        <source>LensHalo</source>
        <translation>光晕</translation>
    </message>
    <message>
        <source>LensSpot</source>
        <translation>光斑</translation>
    </message>
    <message>
        <source>LensBlick</source>
        <translation>LensBlick</translation>
    </message>
    <message>
        <source>LensEllipse</source>
        <translation>椭圆光斑</translation>
    </message>
    <message>
        <source>Small icon</source>
        <translation>小图标</translation>
    </message>
    <message>
        <source>Large icon</source>
        <translation>大图标</translation>
    </message>
    <message>
        <source>No Element Selected</source>
        <translation>未选择元素</translation>
    </message>
    <message>
        <source>Preset is empty, there is nothing to save.</source>
        <translation>预设为空，没有可保存的内容。</translation>
    </message>
</context>
<context>
    <name>NewPresetUIClass</name>
    <message>
        <source>Save Effect</source>
        <translation>保存效果</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>组</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>文件路径</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>NewsButton</name>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Notifications_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;通知&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;打开通知面板，查看有关本程序的最新消息。</translation>
    </message>
</context>
<context>
    <name>OptionsUIClass</name>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Interface Scale</source>
        <translation>界面缩放</translation>
    </message>
    <message>
        <source>Interface Theme</source>
        <translation>界面主题</translation>
    </message>
    <message>
        <source>Initial Scale:</source>
        <translation>初始缩放：</translation>
    </message>
    <message>
        <source>Fit to view</source>
        <translation>适合视图</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Lock the Control Panel</source>
        <translation>锁定控制面板</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认值</translation>
    </message>
</context>
<context>
    <name>Orbel::DataView::Navigator</name>
    <message>
        <source>Navigator</source>
        <translation>导航器</translation>
    </message>
</context>
<context>
    <name>Orbel::GUI::NewsWidgetsContainer</name>
    <message>
        <source>No news</source>
        <translation>暂无新闻</translation>
    </message>
</context>
<context>
    <name>PluginUI</name>
    <message>
        <source>Error loading image data from host application</source>
        <translation>从宿主应用程序加载图像数据时出错</translation>
    </message>
    <message>
        <source>Error saving image data back to host application</source>
        <translation>将图像数据保存回宿主应用程序时出错</translation>
    </message>
    <message>
        <source>The image is too large for the memory of this computer: %1 x %2 pixels need about %3 MB, %4 MB are available.</source>
        <translation>图像太大，超出了这台计算机的内存：%1 x %2 像素约需 %3 MB，可用内存为 %4 MB。</translation>
    </message>
</context>
<context>
    <name>PluginUIClass</name>
    <message>
        <source>Can&apos;t rename the file</source>
        <translation>无法重命名文件</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>To replace file&apos;s content by current state ?</source>
        <translation>要覆盖该文件吗？</translation>
    </message>
    <message>
        <source>Such workspace already is
Replace contents?</source>
        <translation>已存在同名工作区
要替换其内容吗？</translation>
    </message>
    <message>
        <source>Show/Hide Effects Panel</source>
        <translation>显示/隐藏效果面板</translation>
    </message>
    <message>
        <source>Effect Parameters</source>
        <translation>效果参数</translation>
    </message>
    <message>
        <source>Halvane</source>
        <translation>Halvane</translation>
    </message>
    <message>
        <source>New image</source>
        <translation>新建图像</translation>
    </message>
    <message>
        <source>BTN_CREATE_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;新建图像&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;当编辑器没有传入图像时，新建一张图像来试用光效。</translation>
    </message>
    <message>
        <source>Show/Hide background</source>
        <translation>显示/隐藏背景</translation>
    </message>
    <message>
        <source>btnShowBackground_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;显示/隐藏背景&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;显示或隐藏效果下方的图像，以便单独查看光效。</translation>
    </message>
    <message>
        <source>Show/Hide protective mask</source>
        <translation>显示/隐藏保护蒙版</translation>
    </message>
    <message>
        <source>btnShowProtective_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;显示/隐藏保护区域&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;显示或隐藏用&lt;b&gt;蒙版画笔&lt;/b&gt;绘制的保护区域：效果不会作用于这些区域。</translation>
    </message>
    <message>
        <source>Show/Hide effect</source>
        <translation>显示/隐藏效果</translation>
    </message>
    <message>
        <source>btnShowEffect_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;显示/隐藏效果&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;显示或隐藏光效，以比较图像应用效果前后的样子。</translation>
    </message>
    <message>
        <source>btnExpress_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;快捷&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;紧凑的窗口：选择一个现成的效果，用&lt;b&gt;光效工具&lt;/b&gt;放置后应用即可。</translation>
    </message>
    <message>
        <source>Express</source>
        <translation>快捷</translation>
    </message>
    <message>
        <source>btnAdvanced_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;高级&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;程序的全部面板：逐个元素地编辑效果，绘制闪光和保护区域。</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Load/Save Workspace</source>
        <translation>载入/保存工作区</translation>
    </message>
    <message>
        <source>btnWorkspace_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;工作区&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;将面板的布局保存为工作区，或恢复已保存的工作区。</translation>
    </message>
    <message>
        <source>Last saved</source>
        <translation>上次保存</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>New Workspace</source>
        <translation>新建工作区</translation>
    </message>
    <message>
        <source>Delete Workspace</source>
        <translation>删除工作区</translation>
    </message>
</context>
<context>
    <name>UndoRedo</name>
    <message>
        <source>Hand Tool</source>
        <translation>抓手工具</translation>
    </message>
    <message>
        <source>Zoom Tool</source>
        <translation>缩放工具</translation>
    </message>
</context>
</TS>
