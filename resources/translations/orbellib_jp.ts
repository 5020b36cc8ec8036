<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>ColorComponentClass</name>
    <message>
        <source>ColorComponent_Sliders_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;カラー&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;スライダーで色を設定するか、各成分の値を入力します。</translation>
    </message>
</context>
<context>
    <name>ColorDialog</name>
    <message>
        <source>Select Color</source>
        <translation>色の選択</translation>
    </message>
</context>
<context>
    <name>CombinerUIClass</name>
    <message>
        <source>General</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Blend Mode</source>
        <translation>描画モード</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <source>Blend If</source>
        <translation>ブレンド条件</translation>
    </message>
    <message>
        <source>This Layer</source>
        <translation>このレイヤー</translation>
    </message>
    <message>
        <source>Underlying Layer</source>
        <translation>下のレイヤー</translation>
    </message>
</context>
<context>
    <name>Combiners</name>
    <message>
        <source>Pass Through</source>
        <translation>通過</translation>
    </message>
    <message>
        <source>PassThrough_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;通過&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;このモードはレイヤーグループに対して選択できます。描画モードのドロップダウンリストで&lt;b&gt;通過&lt;/b&gt;を選ぶと、グループ内のレイヤーは、グループ化されていないときと同じように、互いに、また下のレイヤーと通常どおりに作用し合います。</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>通常</translation>
    </message>
    <message>
        <source>Normal_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;通常&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;アクティブなレイヤーと下のレイヤーの間で相互作用は起こらず、上のレイヤーのすべてのピクセルがそのまま表示されます。このモードで合成するには、不透明度を調整するしかありません。</translation>
    </message>
    <message>
        <source>Dissolve</source>
        <translation>ディザ合成</translation>
    </message>
    <message>
        <source>Dissolve_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;ディザ合成&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;不透明度が 100% 未満のときに働きます。不透明度を下げると上のレイヤーのピクセルがランダムに隠され、その場所に下のレイヤーのピクセルが表示されます。</translation>
    </message>
    <message>
        <source>Darken</source>
        <translation>比較 (暗)</translation>
    </message>
    <message>
        <source>Darken_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;比較 (暗)&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;このモードでは、上のレイヤーが下のレイヤーより暗い色で表示されます。上のレイヤーの暗いピクセルはそのまま残り、白は透明になります。</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>乗算</translation>
    </message>
    <message>
        <source>Multiply_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;乗算&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;上のレイヤーが下のレイヤーを暗くします。色は濃くなるように組み合わされ、画像は暗くなります。白は透明になります。</translation>
    </message>
    <message>
        <source>Color Burn</source>
        <translation>焼き込みカラー</translation>
    </message>
    <message>
        <source>ColorBurn_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;焼き込みカラー&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;このモードでは、下のレイヤーの暗いピクセルを上のレイヤーの色と合成してコントラストを強めます。レイヤーの白いピクセルは透明になります。このモードの影は乗算よりも強く出ます。</translation>
    </message>
    <message>
        <source>Linear Burn</source>
        <translation>焼き込み (リニア)</translation>
    </message>
    <message>
        <source>LinearBurn_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;焼き込み (リニア)&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;焼き込みカラー&lt;/b&gt;と同じように働きますが、効果はより穏やかです。</translation>
    </message>
    <message>
        <source>Darker Color</source>
        <translation>カラー比較 (暗)</translation>
    </message>
    <message>
        <source>DarkerColor_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;カラー比較 (暗)&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;上下のレイヤーのピクセルを比べて、暗い方を表示します。</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translation>比較 (明)</translation>
    </message>
    <message>
        <source>Lighten_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;比較 (明)&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;このモードでは、上のレイヤーの明るい部分が下のレイヤーの暗い部分に置き換わります。上のレイヤーの明るいピクセルはそのまま残り、黒いピクセルは透明になります。</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>スクリーン</translation>
    </message>
    <message>
        <source>Screen_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;スクリーン&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;上のレイヤーが、その明るさに応じて下のレイヤーを明るくします。上のレイヤーの黒は透明になります。</translation>
    </message>
    <message>
        <source>Color Dodge</source>
        <translation>覆い焼きカラー</translation>
    </message>
    <message>
        <source>ColorDodge_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;覆い焼きカラー&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;このモードでは、上のレイヤーの色に基づいてコントラストを下げ、下のレイヤーの画像を明るくします。上のレイヤーの黒は透明になります。明るい部分への効果はスクリーンよりもさらに強くなります。</translation>
    </message>
    <message>
        <source>Linear Dodge</source>
        <translation>覆い焼き (リニア)</translation>
    </message>
    <message>
        <source>LinearDodge_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;覆い焼き (リニア)&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;覆い焼きカラーと同じように働きますが、効果はより弱くなります。</translation>
    </message>
    <message>
        <source>Lighter Color</source>
        <translation>カラー比較 (明)</translation>
    </message>
    <message>
        <source>LighterColor_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;カラー比較 (明)&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;上下のレイヤーのピクセルを比べて、明るい方を表示します。</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>オーバーレイ</translation>
    </message>
    <message>
        <source>Overlay_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;オーバーレイ&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;乗算とスクリーンの効果を組み合わせて、上のレイヤーを下のレイヤーと合成します。結果は合成するレイヤーのピクセルの明るさで決まります。下のレイヤーのピクセルが上のレイヤーより暗ければ画像は暗くなり (乗算)、明るければ画像は明るくなります (スクリーン)。</translation>
    </message>
    <message>
        <source>Soft Light</source>
        <translation>ソフトライト</translation>
    </message>
    <message>
        <source>SoftLight_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;ソフトライト&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;上のレイヤーの明るさに基づいて画像を明るくします。上のレイヤーのピクセルが中間のグレー (50%) より明るければ画像は明るくなり、暗ければ下のレイヤーは暗くなります。上のレイヤーがちょうど中間のグレー (50%) のときは効果はありません。</translation>
    </message>
    <message>
        <source>Hard Light</source>
        <translation>ハードライト</translation>
    </message>
    <message>
        <source>HardLight_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;ハードライト&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;前のモードと同じように、上のレイヤーのピクセルが暗い (中間のグレーより暗い) ときは画像が暗くなり (乗算)、明るい (中間のグレーより明るい) ときは明るくなります (スクリーン)。色のコントラストはソフトライトよりも高くなります。上のレイヤーがちょうど中間のグレー (50%) のときは効果はありません。</translation>
    </message>
    <message>
        <source>Linear Light</source>
        <translation>リニアライト</translation>
    </message>
    <message>
        <source>LinearLight_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;リニアライト&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;上のレイヤーのピクセルの色が 50% グレーより明るいときは、明るさが増して画像が明るくなります。上のレイヤーのピクセルの色が 50% グレーより暗いときは、明るさが減って画像が暗くなります。上のレイヤーが 50% グレーのときは効果はありません。</translation>
    </message>
    <message>
        <source>Vivid Light</source>
        <translation>ビビッドライト</translation>
    </message>
    <message>
        <source>VividLight_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;ビビッドライト&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;上のレイヤーのピクセルの色が 50% グレーより暗いときは、コントラストが増して画像が暗くなります。上のレイヤーのピクセルの色が 50% グレーより明るいときは、コントラストが減って画像が明るくなります。上のレイヤーが 50% グレーのときは効果はありません。</translation>
    </message>
    <message>
        <source>Pin Light</source>
        <translation>ピンライト</translation>
    </message>
    <message>
        <source>PinLight_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;ピンライト&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;上のレイヤーのピクセルの色が 50% グレーより明るいときは、下のレイヤーのより暗いピクセルが置き換えられ、より明るいピクセルはそのまま残ります。上のレイヤーのピクセルの色が 50% グレーより暗いときは、下のレイヤーのより明るいピクセルが置き換えられ、より暗いピクセルはそのまま残ります。このモードは特殊効果を加えるときに使えます。</translation>
    </message>
    <message>
        <source>Hard Mix</source>
        <translation>ハードミックス</translation>
    </message>
    <message>
        <source>HardMix_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;ハードミックス&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;結果のピクセルの色は、ピクセルの色の値を足し合わせて求めます。あるチャンネルの合計が 255 以上であればそのチャンネルの値は 255 に、そうでなければ 0 になります。そのため、合成されたどのピクセルでも、レッド、グリーン、ブルーの各チャンネルの値は 0 か 255 になります。その結果、ピクセルの色はレッド、グリーン、ブルー、シアン、マゼンタ、イエロー、ホワイト、ブラックのいずれかの純色に置き換わり、ポスタリゼーションの効果が生まれます。</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>差の絶対値</translation>
    </message>
    <message>
        <source>Difference_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;差の絶対値&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;このモードは、2 つのレイヤーの内容の階調の差を表示します。色は上下のレイヤーのピクセルの明るさに基づいて反転します。上のレイヤーの色が白なら下のレイヤーの色は反転し、黒なら変化はありません。</translation>
    </message>
    <message>
        <source>Exclusion</source>
        <translation>除外</translation>
    </message>
    <message>
        <source>Exclusion_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;除外&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;前のモードと同じように、色の反転は上下のレイヤーのピクセルの明るさで決まります。中間色のピクセルはグレーで表示され、コントラストが下がります。白と合成すると下のレイヤーの色が反転し、黒と合成しても効果はありません。</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>減算</translation>
    </message>
    <message>
        <source>Subtract_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;減算&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;このモードでは、最終的なピクセルの色は、各レイヤーのピクセルの色の値の差で決まります。引き算の結果が負になると、そのピクセルは黒になります。</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>除算</translation>
    </message>
    <message>
        <source>Divide_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;除算&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;結果の色は、下のピクセルの色の値を上のピクセルの色の値で割って求めます。画像にその画像自身のコピーを重ねると、全体が真っ白になります。</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色相</translation>
    </message>
    <message>
        <source>Hue_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;色相&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;このモードでは、結果のピクセルは下のレイヤーの輝度と彩度、上のレイヤーの色合い (色相) を持ちます。</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>彩度</translation>
    </message>
    <message>
        <source>Saturation_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;彩度&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;このモードでは、結果のピクセルは下のレイヤーの輝度と色相、上のレイヤーの彩度を使います。</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>Color_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;カラー&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;このモードでは、結果のピクセルは下のレイヤーの輝度と、上のレイヤーのピクセルの色相と彩度を持ちます。画像の色調補正に使えます。</translation>
    </message>
    <message>
        <source>Luminosity</source>
        <translation>輝度</translation>
    </message>
    <message>
        <source>Luminosity_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;輝度&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;このモードでは、結果のピクセルは下のレイヤーから色相と彩度を、上のレイヤーから輝度を受け取ります。</translation>
    </message>
</context>
<context>
    <name>CommonText</name>
    <message>
        <source>Load image from file</source>
        <translation>ファイルから画像を開く</translation>
    </message>
    <message>
        <source>LoadImage_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;開く&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;ファイルから画像を読み込みます。</translation>
    </message>
    <message>
        <source>Save result image into file</source>
        <translation>結果の画像をファイルに保存</translation>
    </message>
    <message>
        <source>SaveImage_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;保存&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;結果の画像をファイルに保存します。</translation>
    </message>
    <message>
        <source>Print result image on printer</source>
        <translation>結果の画像をプリンターで印刷</translation>
    </message>
    <message>
        <source>Print_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;印刷&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;結果の画像を印刷します。</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Help_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;ヘルプ&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;プログラムのヘルプページを開きます。</translation>
    </message>
    <message>
        <source>About the program</source>
        <translation>このプログラムについて</translation>
    </message>
    <message>
        <source>Info_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;バージョン情報&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;プログラムのバージョンとライセンスを表示します。</translation>
    </message>
    <message>
        <source>Apply the result to the image</source>
        <translation>結果を画像に適用</translation>
    </message>
    <message>
        <source>Apply_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;適用&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;エフェクトを画像に適用してウィンドウを閉じます。</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>BTN_OPTION_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;環境設定&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;オプションを開きます。インターフェースの言語、テーマ、拡大率を設定できます。</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>実行</translation>
    </message>
    <message>
        <source>Run_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;実行&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;現在の設定で画像を処理します。</translation>
    </message>
    <message>
        <source>Cancel the result</source>
        <translation>結果を破棄</translation>
    </message>
    <message>
        <source>Cancel_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;キャンセル&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;画像を変更せずにウィンドウを閉じます。</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>取り消し</translation>
    </message>
    <message>
        <source>BTN_UNDO_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;取り消し&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;最後の変更を取り消します。</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>BTN_REDO_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;やり直し&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;取り消した変更をもう一度実行します。</translation>
    </message>
    <message>
        <source>Batch processing</source>
        <translation>バッチ処理</translation>
    </message>
    <message>
        <source>BTN_BATCH_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;バッチ処理&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;複数のファイルを同じ設定で処理します。</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>共有</translation>
    </message>
    <message>
        <source>BTN_SHARE_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;共有&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;結果の画像を共有します。</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>レイヤー %1</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>グループ %1</translation>
    </message>
</context>
<context>
    <name>DocumentFilters</name>
    <message>
        <source>Work Space not defined</source>
        <translation>ワークスペースが定義されていません</translation>
    </message>
    <message>
        <source>Work Space in transaction</source>
        <translation>ワークスペースは処理中です</translation>
    </message>
</context>
<context>
    <name>EvalProgressBar</name>
    <message>
        <source>Stop</source>
        <comment>progress bar button</comment>
        <translation>停止</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>progress bar button</comment>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ImageWindow</name>
    <message>
        <source>After</source>
        <translation>適用後</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>適用前</translation>
    </message>
</context>
<context>
    <name>MacMenu</name>
    <message>
        <source>%1 home page...</source>
        <translation>%1 ホームページ...</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;help...</source>
        <translation>ヘルプ(&amp;H)...</translation>
    </message>
    <message>
        <source>ORBEL web-site</source>
        <translation>ORBEL ウェブサイト</translation>
    </message>
    <message>
        <source>About ORBEL</source>
        <translation>バージョン情報: ORBEL</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>環境設定...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了:</translation>
    </message>
</context>
<context>
    <name>Measure</name>
    <message>
        <source>pixels</source>
        <translation>ピクセル</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>インチ</translation>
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
        <translation>ポイント</translation>
    </message>
    <message>
        <source>picas</source>
        <translation>パイカ</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>パーセント</translation>
    </message>
</context>
<context>
    <name>Orbel::DataView::Navigator</name>
    <message>
        <source>NAVIGATOR_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;ナビゲーター&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;画像全体を表示します。枠はウィンドウに表示されている部分を示します。枠をドラッグして表示位置を移動するか、下で拡大率を変更してください。</translation>
    </message>
    <message>
        <source>Navigator</source>
        <translation>ナビゲーター</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>拡大率</translation>
    </message>
    <message>
        <source>Reduce Scale</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Increase Scale</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Fit image</source>
        <translation>画像全体を表示</translation>
    </message>
</context>
<context>
    <name>Orbel::GPU::GPUWidget</name>
    <message>
        <source>Videocard &lt;%1&gt; not supported required caps:
</source>
        <translation>ビデオカード &lt;%1&gt; は必要な機能に対応していません:
</translation>
    </message>
    <message>
        <source> Too small texture size: %1x%1
</source>
        <translation> テクスチャサイズが小さすぎます: %1x%1
</translation>
    </message>
    <message>
        <source> Not enough blend stages: %1
</source>
        <translation> ブレンドステージが足りません: %1
</translation>
    </message>
    <message>
        <source> Not supported texture format: %1
</source>
        <translation> 対応していないテクスチャ形式: %1
</translation>
    </message>
    <message>
        <source>No graphic 3d accelerator has been found.
</source>
        <translation>3D グラフィックアクセラレーターが見つかりません。
</translation>
    </message>
</context>
<context>
    <name>OrbelApplication</name>
    <message>
        <source>Your settings could not be saved. The changes made to them will not be kept.</source>
        <translation>設定を保存できませんでした。設定への変更は保持されません。</translation>
    </message>
    <message>
        <source>Your settings file &quot;%1&quot; was damaged: %2.</source>
        <translation>設定ファイル &quot;%1&quot; が破損していました: %2。</translation>
    </message>
    <message>
        <source>the lines that could not be read were left out, and the file as it was is kept as &quot;%1&quot;</source>
        <translation>読み取れなかった行は除外され、元のファイルは &quot;%1&quot; として保存されています</translation>
    </message>
    <message>
        <source>no copy of it could be kept, so it is left as it was and the changes made in this session will not be kept</source>
        <translation>コピーを作成できなかったため、ファイルはそのまま残され、このセッションでの変更は保持されません</translation>
    </message>
    <message>
        <source>Your settings file &quot;%1&quot; is not a regular file: the settings start from their defaults and the changes made to them will not be kept.</source>
        <translation>設定ファイル &quot;%1&quot; は通常のファイルではありません。設定は既定値で開始され、設定への変更は保持されません。</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
</context>
<context>
    <name>QuitDialog</name>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>適用(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t apply</source>
        <translation>適用しない(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t save</source>
        <translation>保存しない(&amp;D)</translation>
    </message>
    <message>
        <source>Do you want to apply the changes?</source>
        <translation>変更を適用しますか？</translation>
    </message>
    <message>
        <source>Do you want to save the changes?</source>
        <translation>変更を保存しますか？</translation>
    </message>
    <message>
        <source>Do you want to apply the changes to %1?</source>
        <translation>%1 に変更を適用しますか？</translation>
    </message>
    <message>
        <source>Do you want to save the changes to %1?</source>
        <translation>%1 への変更を保存しますか？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ShapesLayerUIClass</name>
    <message>
        <source>Shape Fill</source>
        <translation>シェイプの塗り</translation>
    </message>
    <message>
        <source>Stroke Color</source>
        <translation>線</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>ComponentCurrentColor_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;カラー&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;カラーの四角形をクリックすると、色の選択ダイアログボックスが開きます。</translation>
    </message>
    <message>
        <source>Dither</source>
        <translation>ディザリング</translation>
    </message>
    <message>
        <source>Align with Layer</source>
        <translation>整列</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>拡大率</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Intend First Line</source>
        <translation>最初の行を字下げ</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>MotionAngle_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;角度&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;エフェクトが画像に広がる方向の線の傾きの角度を設定します。値が 0 または 180 のときはぼかしが水平に、90 のときは垂直になります。</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>スムージング</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>初期設定</translation>
    </message>
</context>
<context>
    <name>StyleName</name>
    <message>
        <source>OrbelStyle</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>MidStyle</source>
        <translation>グレー</translation>
    </message>
    <message>
        <source>DarkStyle</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>ModernStyle</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>ModernGray</source>
        <translation>ダーク</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>A</source>
        <comment>angle</comment>
        <translation>角度</translation>
    </message>
</context>
</TS>
