<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>%1 %2 plugin (64bit)</source>
        <translation>%1 %2 plugin (64bit)</translation>
    </message>
</context>
<context>
    <name>DocumentTools</name>
    <message>
        <source>HandTool_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Hand Tool&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Drag the image to scroll it when it is larger than the window.</translation>
    </message>
    <message>
        <source>ZoomTool_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Zoom Tool&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Click to zoom in, Alt+click to zoom out, or drag around the part to enlarge.</translation>
    </message>
</context>
<context>
    <name>GetWsNameUIClass</name>
    <message>
        <source>Workspace Name</source>
        <translation>Workspace Name</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Halvane</name>
    <message>
        <source>Error: presets folder %1 not found</source>
        <translation>Folder %1 not found!</translation>
    </message>
    <message>
        <source>The group and its contents will be removed, you are assured?</source>
        <translation>Do you want to remove the group with all its effects? </translation>
    </message>
    <message>
        <source>The preset will be removed, you are assured?</source>
        <translation>Do you want to remove the effect? </translation>
    </message>
    <message>
        <source>Cannot remove a file, remove a preset from the list?</source>
        <translation>Cannot remove the file. Remove the effect from the list?</translation>
    </message>
    <message>
        <source>Import Halvane presets</source>
        <translation>Import Effects</translation>
    </message>
    <message>
        <source>All presets already imported</source>
        <translation>The effects are already imported</translation>
    </message>
    <message>
        <source>It is &apos;blank&apos; preset</source>
        <translation>It&apos;s a blank effect!</translation>
    </message>
    <message>
        <source>XML document</source>
        <translation>XML document</translation>
    </message>
    <message>
        <source>Save path choosing</source>
        <translation>Save Effect</translation>
    </message>
    <message>
        <source>Presets (*.xml)</source>
        <translation>Presets (*.xml)</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>New group</translation>
    </message>
    <message>
        <source>noname</source>
        <translation>noname</translation>
    </message>
</context>
<context>
    <name>HalvanePresets</name>
    <message>
        <source>01_Group</source>
        <translation>Rainbow Lights</translation>
    </message>
    <message>
        <source>02_Group</source>
        <translation>Glares and Spots</translation>
    </message>
    <message>
        <source>03_Group</source>
        <translation>Shining Star</translation>
    </message>
    <message>
        <source>04_Group</source>
        <translation>Cascade of Light</translation>
    </message>
    <message>
        <source>05_Group</source>
        <translation>Sunset</translation>
    </message>
    <message>
        <source>06_Group</source>
        <translation>Narrow Rays</translation>
    </message>
    <message>
        <source>07_Group</source>
        <translation>Wide Rays</translation>
    </message>
    <message>
        <source>08_Group</source>
        <translation>Surreal Disk</translation>
    </message>
    <message>
        <source>09_Group</source>
        <translation>Color Filters</translation>
    </message>
    <message>
        <source>10_Group</source>
        <translation>Moonlight</translation>
    </message>
    <message>
        <source>11_Group</source>
        <translation>Sparkles</translation>
    </message>
    <message>
        <source>12_Group</source>
        <translation>Alien Lights</translation>
    </message>
</context>
<context>
    <name>HalvaneTools</name>
    <message>
        <source>Lights Tool</source>
        <translation>Lights Tool</translation>
    </message>
    <message>
        <source>LightsTool_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Lights Tool&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Drag the ends of the light line to place, scale and turn the whole effect; drag an element&apos;s point to move it along the line.</translation>
    </message>
    <message>
        <source>Star Dust Tool</source>
        <translation>Star Dust Tool</translation>
    </message>
    <message>
        <source>btnDustTool_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Star Dust Tool&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Paints sparkles over the image. Set the brush and the sparkles in the &lt;b&gt;Tool Options&lt;/b&gt; panel first.</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Eraser</translation>
    </message>
    <message>
        <source>btnEraser_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Eraser&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Erases sparkles painted with the &lt;b&gt;Star Dust Tool&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Mask Brush</source>
        <translation>Mask Brush</translation>
    </message>
    <message>
        <source>btnMaskBrush_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Mask Brush&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Paints an exclusion area: the effect does not reach the parts of the image covered by it.</translation>
    </message>
    <message>
        <source>Mask Eraser</source>
        <translation>Mask Eraser</translation>
    </message>
    <message>
        <source>btnMaskEraser_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Mask Eraser&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Erases the exclusion area painted with the &lt;b&gt;Mask Brush&lt;/b&gt;.</translation>
    </message>
</context>
<context>
    <name>HalvaneUIClass</name>
    <message>
        <source>Elements</source>
        <translation>Elements</translation>
    </message>
    <message>
        <source>Element properties</source>
        <translation>Element Properties</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effects</translation>
    </message>
    <message>
        <source>Tool Options</source>
        <translation>Tool Options</translation>
    </message>
    <message>
        <source>No</source>
        <comment>Ring Type</comment>
        <translation>Entire</translation>
    </message>
    <message>
        <source>Ring 1</source>
        <comment>Ring Type</comment>
        <translation>Hard Outline</translation>
    </message>
    <message>
        <source>Ring 2</source>
        <comment>Ring Type</comment>
        <translation>Soft Outline</translation>
    </message>
    <message>
        <source>Move To</source>
        <translation>Move To</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiply</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Overlay</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translation>Lighten</translation>
    </message>
    <message>
        <source>Pass Through</source>
        <translation>Pass Through</translation>
    </message>
    <message>
        <source>Reset Transform</source>
        <translation>Reset Transform</translation>
    </message>
    <message>
        <source>Reset Scale</source>
        <translation>Reset Scale</translation>
    </message>
    <message>
        <source>Reset Position</source>
        <translation>Reset Position</translation>
    </message>
    <message>
        <source>Reset Aspect</source>
        <translation>Reset Aspect</translation>
    </message>
    <message>
        <source>Reset Angle</source>
        <translation>Reset Angle</translation>
    </message>
    <message>
        <source>ring 2</source>
        <comment>Ring Type</comment>
        <translation>Soft Outline</translation>
    </message>
    <message>
        <source>panelElementList_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Elements&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Any light effect is composed of elements that have their own parameters. You can edit the structure of the effect in the &lt;b&gt;Elements&lt;/b&gt; panel.&lt;br&gt;The selected (editable) element is highlighted in gray in the list of the added elements. Its parameters are available in the &lt;b&gt;Element Properties&lt;/b&gt; panel.</translation>
    </message>
    <message>
        <source>Add element</source>
        <translation>Add Element</translation>
    </message>
    <message>
        <source>Copy element</source>
        <translation>Copy Element</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Move Down</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Move Up</translation>
    </message>
    <message>
        <source>Delete element</source>
        <translation>Delete Element</translation>
    </message>
    <message>
        <source>Delete all elements</source>
        <translation>Delete All Elements</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>panelElementOption_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Element Properties&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Edit the properties of the selected element.  Some settings are the same for most elements. Also, each element has a group of special parameters.</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Position &amp;&amp; Size</translation>
    </message>
    <message>
        <source>boxElementGeometry_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Position &amp; Size&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;This group contains parameters for adjusting the location and size of the light element.</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>Blend &amp;&amp; Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>boxElementColors_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Color&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;With this group of the parameters you can change the color and transparency of the selected element, as well as the options for blending with the elements below.&lt;br&gt;&lt;i&gt;Note:&lt;/i&gt; For the elements &lt;strong&gt;Halo&lt;/strong&gt;, &lt;strong&gt;Light Spots&lt;/strong&gt;, and &lt;strong&gt;Oval Spots of Light&lt;/strong&gt; you can change only &lt;strong&gt;Blend Mode &lt;/strong&gt;and &lt;strong&gt;Opacity&lt;/strong&gt;. </translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>Blend</source>
        <translation>Blend Mode</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Heat</source>
        <translation>Glow</translation>
    </message>
    <message>
        <source>Aureole</source>
        <translation>Halo</translation>
    </message>
    <message>
        <source>Element Parameters</source>
        <translation>Special Parameters</translation>
    </message>
    <message>
        <source>boxElementParams_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Special Parameters&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;The group contains the special settings for the selected element.  </translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>panelMasterOption_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Effect Parameters &lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;In this panel you can adjust the settings for the entire effect, with all its elements.</translation>
    </message>
    <message>
        <source>panelPresetList_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Effects &lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;The panel offers a number of ready-to-use light effects (presets) that can be applied in their initial version or can be modified. First you can train on available light effects and then create your exclusive ones.&lt;br&gt;Each light effect is composed of simple elements. Combine a number of elements and adjust their position and parameters.</translation>
    </message>
    <message>
        <source>Not to load effect position</source>
        <translation>Lock Position</translation>
    </message>
    <message>
        <source>NoLoadEffPosition_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Lock Position&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Activate this check-box to apply all effects to the same position and with the same size, defined with the &lt;b&gt;Transform&lt;/b&gt; tool. </translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>View Mode</translation>
    </message>
    <message>
        <source>To collapse all groups</source>
        <translation>Collapse Groups</translation>
    </message>
    <message>
        <source>Load preset</source>
        <translation>Apply Effect</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translation>Save Effect</translation>
    </message>
    <message>
        <source>Import a presets</source>
        <translation>Import Effect</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>New Group</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>panelToolOption_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Tool Options&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;The panel shows the options for the tools. They are also available in a pop-up box which appears after right-clicking in the image.</translation>
    </message>
    <message>
        <source>Brush Parameters</source>
        <translation>Brush Parameters</translation>
    </message>
    <message>
        <source>boxToolBrushParams_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Brush Parameters&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;The group shows the options for the selected tool. These general parameters are available for all tools.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Brush Size</translation>
    </message>
    <message>
        <source>Hardness</source>
        <translation>Hardness</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Spacing</translation>
    </message>
    <message>
        <source>Layer Parameters</source>
        <translation>Layer Parameters</translation>
    </message>
    <message>
        <source>boxToolStarLayer_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Layer Parameters&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;These parameters changes the layer where the &lt;b&gt;Sparkle Brush&lt;/b&gt; is used.  You can change Opacity and Blend Mode of the layer anytime. The other parameters must be adjusted before using the brush.</translation>
    </message>
    <message>
        <source>Star Parameters</source>
        <translation>Element Parameters</translation>
    </message>
    <message>
        <source>boxToolStarParams_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Element Parameters&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;The group contains the options for elements added with the &lt;b&gt;Sparkle Brush&lt;/b&gt;. Adjust these settings, then draw with the brush over the image.</translation>
    </message>
    <message>
        <source>Dust Type</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>Base Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Base Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Base</source>
        <comment>DustTab</comment>
        <translation>General</translation>
    </message>
    <message>
        <source>Glow Power</source>
        <translation>Smoothness</translation>
    </message>
    <message>
        <source>Color Dispersion</source>
        <translation>Random Color</translation>
    </message>
    <message>
        <source>Size dispersion</source>
        <translation>Random Size</translation>
    </message>
    <message>
        <source>Rotate dispersion</source>
        <translation>Random Rotation</translation>
    </message>
    <message>
        <source>Kind</source>
        <comment>DustTab</comment>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Ring Type</source>
        <translation>Fill Type</translation>
    </message>
    <message>
        <source>Creamy</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>Center Light</source>
        <translation>Glow</translation>
    </message>
    <message>
        <source>Pattern Type</source>
        <translation>Pattern</translation>
    </message>
    <message>
        <source>Blade Curvature</source>
        <translation>Deformation</translation>
    </message>
    <message>
        <source>Protective Mask</source>
        <translation>Exclusion Area</translation>
    </message>
    <message>
        <source>boxToolMaskParams_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Exclusion Area Options&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;These options let you choose how the protective areas will look. &lt;br&gt;You can show/hide these areas with the special button in the top panel. </translation>
    </message>
    <message>
        <source>Filled with color</source>
        <translation>Filled with Color</translation>
    </message>
    <message>
        <source>&quot;Chess field&quot;</source>
        <translation>Chess Field</translation>
    </message>
</context>
<context>
    <name>HintToolTips</name>
    <message>
        <source>PluginStart</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Halvane&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Add light effects to your image: pick an effect in the &lt;b&gt;Effects&lt;/b&gt; panel, then drag the light line with the &lt;b&gt;Lights Tool&lt;/b&gt; to place it. Rest the pointer on any control to read its hint here.</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Hints</translation>
    </message>
</context>
<context>
    <name>HotkeysUI</name>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Apply Image</source>
        <translation>Apply Image</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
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
        <translation>Checked</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>ScaleX</source>
        <translation>ScaleX</translation>
    </message>
    <message>
        <source>ScaleY</source>
        <translation>ScaleY</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>BlendMode</source>
        <translation>BlendMode</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>HeatColor</source>
        <translation>HeatColor</translation>
    </message>
    <message>
        <source>GlowColor</source>
        <translation>GlowColor</translation>
    </message>
    <message>
        <source>Aureole Power</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>Aureole Width</source>
        <translation>Halo Width</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Random Seed</translation>
    </message>
    <message>
        <source>Ring Wide</source>
        <translation>Ring Width</translation>
    </message>
    <message>
        <source>Side Count</source>
        <translation>Sides</translation>
    </message>
    <message>
        <source>Half</source>
        <translation>Half</translation>
    </message>
    <message>
        <source>Stripe Count</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>Length Deviation</source>
        <translation>Random Length</translation>
    </message>
    <message>
        <source>Angle Randomize</source>
        <translation>Random Angle</translation>
    </message>
    <message>
        <source>Max Distance</source>
        <translation>Element Size</translation>
    </message>
    <message>
        <source>Particle Count</source>
        <translation>Particles</translation>
    </message>
    <message>
        <source>Track Length</source>
        <translation>Particle Length</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Random Length</translation>
    </message>
    <message>
        <source>Ray Count</source>
        <translation>Rays</translation>
    </message>
    <message>
        <source>Ray Width</source>
        <translation>Ray Width</translation>
    </message>
    <message>
        <source>Inner Count</source>
        <translation>Inner Rays</translation>
    </message>
    <message>
        <source>Spike Count</source>
        <translation>Rays</translation>
    </message>
    <message>
        <source>Spike Length</source>
        <translation>Ray Length</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>Ray Width</translation>
    </message>
    <message>
        <source>Spike Width</source>
        <translation>Ray Width</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>Halo Expand</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Chrome Width</source>
        <translation>Ring Width</translation>
    </message>
    <message>
        <source>Chrome Shift</source>
        <translation>Spectrum Shift</translation>
    </message>
    <message>
        <source>Spot Count</source>
        <translation>Spots</translation>
    </message>
    <message>
        <source>Spot Size</source>
        <translation>Spot Size</translation>
    </message>
    <message>
        <source>Round Part</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Density</translation>
    </message>
    <message>
        <source>Spot Edge</source>
        <translation>Sharpen Edges</translation>
    </message>
    <message>
        <source>Spot Chrome</source>
        <translation>Spectrum</translation>
    </message>
    <message>
        <source>RelContrast</source>
        <translation>Fading</translation>
    </message>
    <message>
        <source>Ellipse Count</source>
        <translation>Spots</translation>
    </message>
    <message>
        <source>Ellipse Edge</source>
        <translation>Fading</translation>
    </message>
    <message>
        <source>Ellipse Chrome</source>
        <translation>Spectrum</translation>
    </message>
    <message>
        <source>Glare Count</source>
        <translation>Glare Count</translation>
    </message>
    <message>
        <source>Glare Edge</source>
        <translation>Glare Edge</translation>
    </message>
    <message>
        <source>Glare Chrome</source>
        <translation>Glare Chrome</translation>
    </message>
</context>
<context>
    <name>LightElements</name>
    <message>
        <source>Blob</source>
        <translation>Sphere</translation>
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
        <translation>Light Stripe</translation>
    </message>
    <message>
        <source>PolyStripe</source>
        <translation>Light Beams</translation>
    </message>
    <message>
        <source>Particles</source>
        <translation>Particles</translation>
    </message>
    <message>
        <source>SpikeBall</source>
        <translation>SpikeBall</translation>
    </message>
    <message>
        <source>PolySpikeBall</source>
        <translation>Star Burst</translation>
    </message>
    <message>
        <source>PhotonSpikeBall</source>
        <translation>Light Explosion</translation>
    </message>
    <message>
        <source>Rays</source>
        <translation>Rays</translation>
    </message>
    <message>
        <source>LensHalo</source>
        <translation>Halo</translation>
    </message>
    <message>
        <source>LensSpot</source>
        <translation>Light Spots</translation>
    </message>
    <message>
        <source>LensBlick</source>
        <translation>LensBlick</translation>
    </message>
    <message>
        <source>LensEllipse</source>
        <translation>Oval Light Spots</translation>
    </message>
    <message>
        <source>Small icon</source>
        <translation>Small Icons</translation>
    </message>
    <message>
        <source>Large icon</source>
        <translation>Large Icons</translation>
    </message>
    <message>
        <source>No Element Selected</source>
        <translation>No Element Selected</translation>
    </message>
    <message>
        <source>Preset is empty, there is nothing to save.</source>
        <translation>The preset is empty, there is nothing to save.</translation>
    </message>
</context>
<context>
    <name>NewPresetUIClass</name>
    <message>
        <source>Save Effect</source>
        <translation>Save Effect</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>File Path</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>NewsButton</name>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Notifications_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Notifications&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;It opens the Notification Panel with the latest news about the program.</translation>
    </message>
</context>
<context>
    <name>OptionsUIClass</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Interface Scale</source>
        <translation>Interface Scale</translation>
    </message>
    <message>
        <source>Interface Theme</source>
        <translation>Interface Theme</translation>
    </message>
    <message>
        <source>Initial Scale:</source>
        <translation>Initial Scale:</translation>
    </message>
    <message>
        <source>Fit to view</source>
        <translation>Fit to view</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Lock the Control Panel</source>
        <translation>Lock the Control Panel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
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
        <translation>No news</translation>
    </message>
</context>
<context>
    <name>PluginUI</name>
    <message>
        <source>Error loading image data from host application</source>
        <translation>Error loading image data from host application</translation>
    </message>
    <message>
        <source>Error saving image data back to host application</source>
        <translation>Error saving image data back to host application</translation>
    </message>
    <message>
        <source>The image is too large for the memory of this computer: %1 x %2 pixels need about %3 MB, %4 MB are available.</source>
        <translation>The image is too large for the memory of this computer: %1 x %2 pixels need about %3 MB, %4 MB are available.</translation>
    </message>
</context>
<context>
    <name>PluginUIClass</name>
    <message>
        <source>Can&apos;t rename the file</source>
        <translation>Can&apos;t rename the file</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>To replace file&apos;s content by current state ?</source>
        <translation>Do you want to overwrite the file?</translation>
    </message>
    <message>
        <source>Such workspace already is
Replace contents?</source>
        <translation>Such workspace already is
Replace contents?</translation>
    </message>
    <message>
        <source>Show/Hide Effects Panel</source>
        <translation>Show/Hide Effects Panel</translation>
    </message>
    <message>
        <source>Effect Parameters</source>
        <translation>Effect Parameters</translation>
    </message>
    <message>
        <source>Halvane</source>
        <translation>Halvane</translation>
    </message>
    <message>
        <source>New image</source>
        <translation>New image</translation>
    </message>
    <message>
        <source>BTN_CREATE_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;New Image&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Creates a new image to try light effects on when no image came from the editor.</translation>
    </message>
    <message>
        <source>Show/Hide background</source>
        <translation>Show/Hide background</translation>
    </message>
    <message>
        <source>btnShowBackground_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Show/Hide Background&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Shows or hides the image below the effect, so that you can judge the light effect alone.</translation>
    </message>
    <message>
        <source>Show/Hide protective mask</source>
        <translation>Show/Hide protective mask</translation>
    </message>
    <message>
        <source>btnShowProtective_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Show/Hide Exclusion Area&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Shows or hides the protective areas drawn with the &lt;b&gt;Mask Brush&lt;/b&gt;: the effect does not reach them.</translation>
    </message>
    <message>
        <source>Show/Hide effect</source>
        <translation>Show/Hide effect</translation>
    </message>
    <message>
        <source>btnShowEffect_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Show/Hide Effect&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Shows or hides the light effect to compare the image with and without it.</translation>
    </message>
    <message>
        <source>btnExpress_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Express&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;A compact window: choose a ready-made effect, place it with the &lt;b&gt;Lights Tool&lt;/b&gt; and apply it.</translation>
    </message>
    <message>
        <source>Express</source>
        <translation>Express</translation>
    </message>
    <message>
        <source>btnAdvanced_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Advanced&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Every panel of the program: edit the effect element by element, paint sparkles and exclusion areas.</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>Load/Save Workspace</source>
        <translation>Load/Save Workspace</translation>
    </message>
    <message>
        <source>btnWorkspace_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Workspace&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Saves the arrangement of the panels as a workspace or restores a saved one.</translation>
    </message>
    <message>
        <source>Last saved</source>
        <translation>Last saved</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>New Workspace</source>
        <translation>New Workspace</translation>
    </message>
    <message>
        <source>Delete Workspace</source>
        <translation>Delete Workspace</translation>
    </message>
</context>
<context>
    <name>PresetFile</name>
    <message>
        <source>The file is not an &apos;Halvane_Preset&apos;</source>
        <translation>The file is not an &apos;Halvane_Preset&apos;</translation>
    </message>
    <message>
        <source>Parse error in file &apos;%1&apos;: %2</source>
        <translation>Parse error in file &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Invalid file name</translation>
    </message>
    <message>
        <source>Not found &apos;%1&apos;</source>
        <translation>Not found &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Cannot read file &apos;%1&apos;: %2</source>
        <translation>Cannot read file &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>File too large</translation>
    </message>
    <message>
        <source>Invalid format</source>
        <translation>Invalid format</translation>
    </message>
    <message>
        <source>Error: No element type</source>
        <translation>Error: No element type</translation>
    </message>
    <message>
        <source>Error: Unknown element type</source>
        <translation>Error: Unknown element type</translation>
    </message>
    <message>
        <source>The file is not an &apos;Halvane_Preset&apos; version 2.0</source>
        <translation>The file is not an &apos;Halvane_Preset&apos; version 2.0</translation>
    </message>
    <message>
        <source>Too many elements</source>
        <translation>Too many elements</translation>
    </message>
    <message>
        <source>Not thumbnail in file &apos;%1&apos;</source>
        <translation>Not thumbnail in file &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Invalid preset in file &apos;%1&apos;</source>
        <translation>Invalid preset in file &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Cannot write file &apos;%1&apos;: %2</source>
        <translation>Cannot write file &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>the path names a folder</source>
        <translation>the path names a folder</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>the disk could not be read or written</source>
        <translation>the disk could not be read or written</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>too many files are open</translation>
    </message>
    <message>
        <source>an unknown error</source>
        <translation>an unknown error</translation>
    </message>
    <message>
        <source>system error %1</source>
        <translation>system error %1</translation>
    </message>
    <message>
        <source>the file ends too early</source>
        <translation>the file ends too early</translation>
    </message>
    <message>
        <source>the XML is damaged at line %1, column %2</source>
        <translation>the XML is damaged at line %1, column %2</translation>
    </message>
</context>
<context>
    <name>UndoRedo</name>
    <message>
        <source>Hand Tool</source>
        <translation>Hand Tool</translation>
    </message>
    <message>
        <source>Zoom Tool</source>
        <translation>Zoom Tool</translation>
    </message>
</context>
</TS>
