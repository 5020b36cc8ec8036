<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>DocumentTools</name>
    <message>
        <source>HandTool_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;手のひらツール&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;画像がウィンドウより大きいときに、ドラッグして画像をスクロールします。</translation>
    </message>
    <message>
        <source>ZoomTool_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;ズームツール&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;クリックで拡大、Alt+クリックで縮小します。拡大したい部分をドラッグで囲むこともできます。</translation>
    </message>
</context>
<context>
    <name>GetWsNameUIClass</name>
    <message>
        <source>Workspace Name</source>
        <translation>ワークスペース名</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>Halvane</name>
    <message>
        <source>Error: presets folder %1 not found</source>
        <translation>フォルダー %1 が見つかりません。</translation>
    </message>
    <message>
        <source>The group and its contents will be removed, you are assured?</source>
        <translation>グループとその中のエフェクトをすべて削除しますか？</translation>
    </message>
    <message>
        <source>The preset will be removed, you are assured?</source>
        <translation>エフェクトを削除しますか？</translation>
    </message>
    <message>
        <source>Cannot remove a file, remove a preset from the list?</source>
        <translation>ファイルを削除できません。エフェクトを一覧から削除しますか？</translation>
    </message>
    <message>
        <source>Import Halvane presets</source>
        <translation>エフェクトの読み込み</translation>
    </message>
    <message>
        <source>All presets already imported</source>
        <translation>エフェクトはすでに読み込まれています。</translation>
    </message>
    <message>
        <source>It is &apos;blank&apos; preset</source>
        <translation>空のエフェクトです。</translation>
    </message>
    <message>
        <source>XML document</source>
        <translation>XML ドキュメント</translation>
    </message>
    <message>
        <source>Save path choosing</source>
        <translation>エフェクトの保存</translation>
    </message>
</context>
<context>
    <name>HalvanePresets</name>
    <message>
        <source>01_Group</source>
        <translation>虹色の光</translation>
    </message>
    <message>
        <source>02_Group</source>
        <translation>グレアとスポット</translation>
    </message>
    <message>
        <source>03_Group</source>
        <translation>輝く星</translation>
    </message>
    <message>
        <source>04_Group</source>
        <translation>光の滝</translation>
    </message>
    <message>
        <source>05_Group</source>
        <translation>夕焼け</translation>
    </message>
    <message>
        <source>06_Group</source>
        <translation>細い光線</translation>
    </message>
    <message>
        <source>07_Group</source>
        <translation>太い光線</translation>
    </message>
    <message>
        <source>08_Group</source>
        <translation>幻想的な円盤</translation>
    </message>
    <message>
        <source>09_Group</source>
        <translation>カラーフィルター</translation>
    </message>
    <message>
        <source>10_Group</source>
        <translation>月明かり</translation>
    </message>
    <message>
        <source>11_Group</source>
        <translation>きらめき</translation>
    </message>
    <message>
        <source>12_Group</source>
        <translation>異星の光</translation>
    </message>
</context>
<context>
    <name>HalvaneTools</name>
    <message>
        <source>Lights Tool</source>
        <translation>ライトツール</translation>
    </message>
    <message>
        <source>LightsTool_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;ライトツール&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;光のラインの両端をドラッグすると、エフェクト全体を配置、拡大縮小、回転できます。要素の点をドラッグすると、その要素をライン上で移動できます。</translation>
    </message>
    <message>
        <source>Star Dust Tool</source>
        <translation>スターダストツール</translation>
    </message>
    <message>
        <source>btnDustTool_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;スターダストツール&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;画像の上にきらめきを描きます。先に&lt;b&gt;ツールオプション&lt;/b&gt;パネルでブラシときらめきを設定してください。</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>消しゴム</translation>
    </message>
    <message>
        <source>btnEraser_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;消しゴム&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;スターダストツール&lt;/b&gt;で描いたきらめきを消します。</translation>
    </message>
    <message>
        <source>Mask Brush</source>
        <translation>マスクブラシ</translation>
    </message>
    <message>
        <source>btnMaskBrush_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;マスクブラシ&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;保護領域を描きます。保護領域で覆われた部分にはエフェクトがかかりません。</translation>
    </message>
    <message>
        <source>Mask Eraser</source>
        <translation>マスク消しゴム</translation>
    </message>
    <message>
        <source>btnMaskEraser_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;マスク消しゴム&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;マスクブラシ&lt;/b&gt;で描いた保護領域を消します。</translation>
    </message>
</context>
<context>
    <name>HalvaneUIClass</name>
    <message>
        <source>Elements</source>
        <translation>要素</translation>
    </message>
    <message>
        <source>Element properties</source>
        <translation>要素のプロパティ</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>エフェクト</translation>
    </message>
    <message>
        <source>Tool Options</source>
        <translation>ツールオプション</translation>
    </message>
    <message>
        <source>No</source>
        <comment>Ring Type</comment>
        <translation>全体</translation>
    </message>
    <message>
        <source>Ring 1</source>
        <comment>Ring Type</comment>
        <translation>硬い輪郭</translation>
    </message>
    <message>
        <source>Ring 2</source>
        <comment>Ring Type</comment>
        <translation>柔らかい輪郭</translation>
    </message>
    <message>
        <source>Move To</source>
        <translation>移動先</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>通常</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>加算</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>乗算</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>スクリーン</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>オーバーレイ</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translation>比較 (明)</translation>
    </message>
    <message>
        <source>Pass Through</source>
        <translation>通過</translation>
    </message>
    <message>
        <source>Reset Transform</source>
        <translation>変形をリセット</translation>
    </message>
    <message>
        <source>Reset Scale</source>
        <translation>拡大率をリセット</translation>
    </message>
    <message>
        <source>Reset Position</source>
        <translation>位置をリセット</translation>
    </message>
    <message>
        <source>Reset Aspect</source>
        <translation>縦横比をリセット</translation>
    </message>
    <message>
        <source>Reset Angle</source>
        <translation>角度をリセット</translation>
    </message>
    <message>
        <source>ring 2</source>
        <comment>Ring Type</comment>
        <translation>柔らかい輪郭</translation>
    </message>
    <message>
        <source>panelElementList_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;要素&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;光のエフェクトはどれも、それぞれ独自のパラメーターを持つ要素から構成されています。エフェクトの構成は&lt;b&gt;要素&lt;/b&gt;パネルで編集できます。&lt;br&gt;選択中の (編集できる) 要素は、追加した要素の一覧でグレーで強調表示されます。そのパラメーターは&lt;b&gt;要素のプロパティ&lt;/b&gt;パネルで設定できます。</translation>
    </message>
    <message>
        <source>Add element</source>
        <translation>要素を追加</translation>
    </message>
    <message>
        <source>Copy element</source>
        <translation>要素をコピー</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>下へ移動</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>上へ移動</translation>
    </message>
    <message>
        <source>Delete element</source>
        <translation>要素を削除</translation>
    </message>
    <message>
        <source>Delete all elements</source>
        <translation>すべての要素を削除</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>panelElementOption_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;要素のプロパティ&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;選択した要素のプロパティを編集します。設定の一部はほとんどの要素に共通です。また、各要素には固有のパラメーターのグループがあります。</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>位置とサイズ</translation>
    </message>
    <message>
        <source>boxElementGeometry_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;位置とサイズ&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;光の要素の位置とサイズを調整するパラメーターのグループです。</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>拡大率</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Blend &amp;&amp; Color</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>boxElementColors_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;カラー&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;このグループのパラメーターで、選択した要素の色と透明度、および下の要素との合成のオプションを変更できます。&lt;br&gt;&lt;i&gt;注:&lt;/i&gt; &lt;strong&gt;ハロー&lt;/strong&gt;、&lt;strong&gt;ライトスポット&lt;/strong&gt;、&lt;strong&gt;楕円形のライトスポット&lt;/strong&gt;の各要素で変更できるのは、&lt;strong&gt;描画モード&lt;/strong&gt;と&lt;strong&gt;不透明度&lt;/strong&gt;だけです。</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Blend</source>
        <translation>描画モード</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>Heat</source>
        <translation>グロー</translation>
    </message>
    <message>
        <source>Aureole</source>
        <translation>ハロー</translation>
    </message>
    <message>
        <source>Element Parameters</source>
        <translation>固有のパラメーター</translation>
    </message>
    <message>
        <source>boxElementParams_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;固有のパラメーター&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;選択した要素だけが持つ設定のグループです。</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>初期設定</translation>
    </message>
    <message>
        <source>panelMasterOption_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;エフェクトのパラメーター &lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;このパネルでは、エフェクト全体の設定を、そのすべての要素についてまとめて調整できます。</translation>
    </message>
    <message>
        <source>panelPresetList_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;エフェクト &lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;このパネルには、そのまま適用することも変更して使うこともできる光のエフェクト (プリセット) が数多く用意されています。まずは用意されたエフェクトで練習し、それから自分だけのエフェクトを作成しましょう。&lt;br&gt;光のエフェクトはどれも単純な要素から構成されています。複数の要素を組み合わせ、それぞれの位置とパラメーターを調整してください。</translation>
    </message>
    <message>
        <source>Not to load effect position</source>
        <translation>位置を固定</translation>
    </message>
    <message>
        <source>NoLoadEffPosition_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;位置を固定&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;このチェックボックスをオンにすると、すべてのエフェクトが&lt;b&gt;変形&lt;/b&gt;ツールで決めた同じ位置、同じサイズで適用されます。</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>表示モード</translation>
    </message>
    <message>
        <source>To collapse all groups</source>
        <translation>グループを折りたたむ</translation>
    </message>
    <message>
        <source>Load preset</source>
        <translation>エフェクトを適用</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translation>エフェクトを保存</translation>
    </message>
    <message>
        <source>Import a presets</source>
        <translation>エフェクトを読み込む</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>新規グループ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>panelToolOption_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;ツールオプション&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;このパネルにはツールのオプションが表示されます。画像内で右クリックすると表示されるポップアップでも同じオプションを設定できます。</translation>
    </message>
    <message>
        <source>Brush Parameters</source>
        <translation>ブラシのパラメーター</translation>
    </message>
    <message>
        <source>boxToolBrushParams_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;ブラシのパラメーター&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;選択したツールのオプションを表示します。これらの共通パラメーターはすべてのツールで使用できます。</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>ブラシサイズ</translation>
    </message>
    <message>
        <source>Hardness</source>
        <translation>硬さ</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>強さ</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>Layer Parameters</source>
        <translation>レイヤーのパラメーター</translation>
    </message>
    <message>
        <source>boxToolStarLayer_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;レイヤーのパラメーター&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;きらめきブラシ&lt;/b&gt;で描くレイヤーを設定します。レイヤーの不透明度と描画モードはいつでも変更できます。その他のパラメーターはブラシを使う前に調整してください。</translation>
    </message>
    <message>
        <source>Star Parameters</source>
        <translation>要素のパラメーター</translation>
    </message>
    <message>
        <source>boxToolStarParams_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;要素のパラメーター&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;きらめきブラシ&lt;/b&gt;で追加する要素のオプションです。設定を調整してから、画像の上をブラシでなぞってください。</translation>
    </message>
    <message>
        <source>Dust Type</source>
        <translation>形状</translation>
    </message>
    <message>
        <source>Base Color</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>Base Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Base</source>
        <comment>DustTab</comment>
        <translation>基本</translation>
    </message>
    <message>
        <source>Glow Power</source>
        <translation>滑らかさ</translation>
    </message>
    <message>
        <source>Color Dispersion</source>
        <translation>色のばらつき</translation>
    </message>
    <message>
        <source>Size dispersion</source>
        <translation>サイズのばらつき</translation>
    </message>
    <message>
        <source>Rotate dispersion</source>
        <translation>回転のばらつき</translation>
    </message>
    <message>
        <source>Kind</source>
        <comment>DustTab</comment>
        <translation>その他</translation>
    </message>
    <message>
        <source>Ring Type</source>
        <translation>塗りの種類</translation>
    </message>
    <message>
        <source>Creamy</source>
        <translation>ぼかし</translation>
    </message>
    <message>
        <source>Center Light</source>
        <translation>グロー</translation>
    </message>
    <message>
        <source>Pattern Type</source>
        <translation>パターン</translation>
    </message>
    <message>
        <source>Blade Curvature</source>
        <translation>ゆがみ</translation>
    </message>
    <message>
        <source>Protective Mask</source>
        <translation>保護領域</translation>
    </message>
    <message>
        <source>boxToolMaskParams_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;保護領域のオプション&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;保護領域の表示方法を選択します。&lt;br&gt;保護領域の表示と非表示は、上部パネルの専用ボタンで切り替えられます。</translation>
    </message>
    <message>
        <source>Filled with color</source>
        <translation>色で塗りつぶし</translation>
    </message>
    <message>
        <source>&quot;Chess field&quot;</source>
        <translation>市松模様</translation>
    </message>
</context>
<context>
    <name>HintToolTips</name>
    <message>
        <source>PluginStart</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Halvane&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;画像に光のエフェクトを加えます。&lt;b&gt;エフェクト&lt;/b&gt;パネルでエフェクトを選び、&lt;b&gt;ライトツール&lt;/b&gt;で光のラインをドラッグして配置してください。コントロールにポインターを重ねると、そのヒントがここに表示されます。</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>ヒント</translation>
    </message>
</context>
<context>
    <name>HotkeysUI</name>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Apply Image</source>
        <translation>画像に適用</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>ズームイン</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>ズームアウト</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>取り消し</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
</context>
<context>
    <name>LightElementParams</name>
    <message>
        <source>Checked</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>ScaleX</source>
        <translation>横の拡大率</translation>
    </message>
    <message>
        <source>ScaleY</source>
        <translation>縦の拡大率</translation>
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
        <translation>描画モード</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>HeatColor</source>
        <translation>発光色</translation>
    </message>
    <message>
        <source>GlowColor</source>
        <translation>グローの色</translation>
    </message>
    <message>
        <source>Aureole Power</source>
        <translation>強さ</translation>
    </message>
    <message>
        <source>Aureole Width</source>
        <translation>ハローの幅</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>乱数シード</translation>
    </message>
    <message>
        <source>Ring Wide</source>
        <translation>リングの幅</translation>
    </message>
    <message>
        <source>Side Count</source>
        <translation>辺の数</translation>
    </message>
    <message>
        <source>Half</source>
        <translation>半分</translation>
    </message>
    <message>
        <source>Stripe Count</source>
        <translation>線の数</translation>
    </message>
    <message>
        <source>Length Deviation</source>
        <translation>長さのばらつき</translation>
    </message>
    <message>
        <source>Angle Randomize</source>
        <translation>角度のばらつき</translation>
    </message>
    <message>
        <source>Max Distance</source>
        <translation>要素のサイズ</translation>
    </message>
    <message>
        <source>Particle Count</source>
        <translation>パーティクルの数</translation>
    </message>
    <message>
        <source>Track Length</source>
        <translation>パーティクルの長さ</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>長さのばらつき</translation>
    </message>
    <message>
        <source>Ray Count</source>
        <translation>光線の数</translation>
    </message>
    <message>
        <source>Ray Width</source>
        <translation>光線の幅</translation>
    </message>
    <message>
        <source>Inner Count</source>
        <translation>内側の光線</translation>
    </message>
    <message>
        <source>Spike Count</source>
        <translation>光線の数</translation>
    </message>
    <message>
        <source>Spike Length</source>
        <translation>光線の長さ</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>光線の幅</translation>
    </message>
    <message>
        <source>Spike Width</source>
        <translation>光線の幅</translation>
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
        <translation>リングの幅</translation>
    </message>
    <message>
        <source>Chrome Shift</source>
        <translation>スペクトルのずれ</translation>
    </message>
    <message>
        <source>Spot Count</source>
        <translation>スポットの数</translation>
    </message>
    <message>
        <source>Spot Size</source>
        <translation>スポットのサイズ</translation>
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
        <translation>輪郭を鮮明に</translation>
    </message>
    <message>
        <source>Spot Chrome</source>
        <translation>スペクトル</translation>
    </message>
    <message>
        <source>RelContrast</source>
        <translation>フェード</translation>
    </message>
    <message>
        <source>Ellipse Count</source>
        <translation>スポットの数</translation>
    </message>
    <message>
        <source>Ellipse Edge</source>
        <translation>フェード</translation>
    </message>
    <message>
        <source>Ellipse Chrome</source>
        <translation>スペクトル</translation>
    </message>
</context>
<context>
    <name>LightElements</name>
    <message>
        <source>Blob</source>
        <translation>球</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>リング</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>多角形</translation>
    </message>
    <message>
        <source>Stripe</source>
        <translation>光の帯</translation>
    </message>
    <message>
        <source>PolyStripe</source>
        <translation>光の束</translation>
    </message>
    <message>
        <source>Particles</source>
        <translation>パーティクル</translation>
    </message>
    <message>
        <source>SpikeBall</source>
        <translation>SpikeBall</translation>
    </message>
    <message>
        <source>PolySpikeBall</source>
        <translation>スターバースト</translation>
    </message>
    <message>
        <source>PhotonSpikeBall</source>
        <translation>光の爆発</translation>
    </message>
    <message>
        <source>Rays</source>
        <translation>光線</translation>
    </message>
    <message>
        <source>LensHalo</source>
        <translation>ハロー</translation>
    </message>
    <message>
        <source>LensSpot</source>
        <translation>ライトスポット</translation>
    </message>
    <message>
        <source>LensBlick</source>
        <translation>LensBlick</translation>
    </message>
    <message>
        <source>LensEllipse</source>
        <translation>楕円形のライトスポット</translation>
    </message>
    <message>
        <source>Small icon</source>
        <translation>小さいアイコン</translation>
    </message>
    <message>
        <source>Large icon</source>
        <translation>大きいアイコン</translation>
    </message>
    <message>
        <source>No Element Selected</source>
        <translation>要素が選択されていません</translation>
    </message>
    <message>
        <source>Preset is empty, there is nothing to save.</source>
        <translation>プリセットが空なので、保存するものがありません。</translation>
    </message>
</context>
<context>
    <name>NewPresetUIClass</name>
    <message>
        <source>Save Effect</source>
        <translation>エフェクトの保存</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>ファイルのパス</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>NewsButton</name>
    <message>
        <source>Notifications</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Notifications_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;お知らせ&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;プログラムの最新ニュースを載せたお知らせパネルを開きます。</translation>
    </message>
</context>
<context>
    <name>OptionsUIClass</name>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Interface Scale</source>
        <translation>インターフェースの拡大率</translation>
    </message>
    <message>
        <source>Interface Theme</source>
        <translation>インターフェースのテーマ</translation>
    </message>
    <message>
        <source>Initial Scale:</source>
        <translation>初期の拡大率:</translation>
    </message>
    <message>
        <source>Fit to view</source>
        <translation>ウィンドウに合わせる</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Lock the Control Panel</source>
        <translation>コントロールパネルを固定</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>初期設定</translation>
    </message>
</context>
<context>
    <name>Orbel::DataView::Navigator</name>
    <message>
        <source>Navigator</source>
        <translation>ナビゲーター</translation>
    </message>
</context>
<context>
    <name>Orbel::GUI::NewsWidgetsContainer</name>
    <message>
        <source>No news</source>
        <translation>ニュースはありません</translation>
    </message>
</context>
<context>
    <name>PluginUI</name>
    <message>
        <source>Error loading image data from host application</source>
        <translation>ホストアプリケーションから画像データを読み込めませんでした</translation>
    </message>
    <message>
        <source>Error saving image data back to host application</source>
        <translation>ホストアプリケーションに画像データを書き戻せませんでした</translation>
    </message>
    <message>
        <source>The image is too large for the memory of this computer: %1 x %2 pixels need about %3 MB, %4 MB are available.</source>
        <translation>画像がこのコンピューターのメモリに対して大きすぎます。%1 x %2 ピクセルには約 %3 MB が必要ですが、使用できるのは %4 MB です。</translation>
    </message>
</context>
<context>
    <name>PluginUIClass</name>
    <message>
        <source>Can&apos;t rename the file</source>
        <translation>ファイルの名前を変更できません</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>To replace file&apos;s content by current state ?</source>
        <translation>ファイルを上書きしますか？</translation>
    </message>
    <message>
        <source>Such workspace already is
Replace contents?</source>
        <translation>同じ名前のワークスペースがすでにあります
内容を置き換えますか？</translation>
    </message>
    <message>
        <source>Show/Hide Effects Panel</source>
        <translation>エフェクトパネルの表示/非表示</translation>
    </message>
    <message>
        <source>Effect Parameters</source>
        <translation>エフェクトのパラメーター</translation>
    </message>
    <message>
        <source>Halvane</source>
        <translation>Halvane</translation>
    </message>
    <message>
        <source>New image</source>
        <translation>新規画像</translation>
    </message>
    <message>
        <source>BTN_CREATE_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;新規画像&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;エディターから画像が渡されなかったときに、光のエフェクトを試すための新しい画像を作成します。</translation>
    </message>
    <message>
        <source>Show/Hide background</source>
        <translation>背景の表示/非表示</translation>
    </message>
    <message>
        <source>btnShowBackground_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;背景の表示/非表示&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;エフェクトの下の画像を表示または非表示にします。光のエフェクトだけを確かめるときに使います。</translation>
    </message>
    <message>
        <source>Show/Hide protective mask</source>
        <translation>保護マスクの表示/非表示</translation>
    </message>
    <message>
        <source>btnShowProtective_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;保護領域の表示/非表示&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;マスクブラシ&lt;/b&gt;で描いた保護領域を表示または非表示にします。保護領域にはエフェクトがかかりません。</translation>
    </message>
    <message>
        <source>Show/Hide effect</source>
        <translation>エフェクトの表示/非表示</translation>
    </message>
    <message>
        <source>btnShowEffect_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;エフェクトの表示/非表示&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;光のエフェクトを表示または非表示にして、エフェクトのある画像とない画像を比べます。</translation>
    </message>
    <message>
        <source>btnExpress_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;エクスプレス&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;コンパクトなウィンドウです。用意されたエフェクトを選び、&lt;b&gt;ライトツール&lt;/b&gt;で配置して適用します。</translation>
    </message>
    <message>
        <source>Express</source>
        <translation>エクスプレス</translation>
    </message>
    <message>
        <source>btnAdvanced_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;詳細&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;プログラムのすべてのパネルを使います。エフェクトを要素ごとに編集し、きらめきや保護領域を描くことができます。</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Load/Save Workspace</source>
        <translation>ワークスペースの読み込み/保存</translation>
    </message>
    <message>
        <source>btnWorkspace_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;ワークスペース&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;パネルの配置をワークスペースとして保存するか、保存したワークスペースを復元します。</translation>
    </message>
    <message>
        <source>Last saved</source>
        <translation>最後に保存した状態</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>初期設定</translation>
    </message>
    <message>
        <source>New Workspace</source>
        <translation>新規ワークスペース</translation>
    </message>
    <message>
        <source>Delete Workspace</source>
        <translation>ワークスペースを削除</translation>
    </message>
</context>
<context>
    <name>UndoRedo</name>
    <message>
        <source>Hand Tool</source>
        <translation>手のひらツール</translation>
    </message>
    <message>
        <source>Zoom Tool</source>
        <translation>ズームツール</translation>
    </message>
</context>
</TS>
