<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>ColorComponentClass</name>
    <message>
        <source>ColorComponent_Sliders_HINT</source>
        <translatorcomment>en:0977f5f708</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;カラー&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;スライダーで色を設定するか、各成分の値を入力します。</translation>
    </message>
</context>
<context>
    <name>ColorDialog</name>
    <message>
        <source>Select Color</source>
        <translatorcomment>en:8fdb9dcced</translatorcomment>
        <translation>色の選択</translation>
    </message>
</context>
<context>
    <name>CombinerUIClass</name>
    <message>
        <source>General</source>
        <translatorcomment>en:9239ee2cda</translatorcomment>
        <translation>基本</translation>
    </message>
    <message>
        <source>Blend Mode</source>
        <translatorcomment>en:40c25f3ed1</translatorcomment>
        <translation>描画モード</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translatorcomment>en:f0fa69f38b</translatorcomment>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Channels</source>
        <translatorcomment>en:18e03e2a37</translatorcomment>
        <translation>チャンネル</translation>
    </message>
    <message>
        <source>Blend If</source>
        <translatorcomment>en:5060e75d96</translatorcomment>
        <translation>ブレンド条件</translation>
    </message>
    <message>
        <source>This Layer</source>
        <translatorcomment>en:019272ed77</translatorcomment>
        <translation>このレイヤー</translation>
    </message>
    <message>
        <source>Underlying Layer</source>
        <translatorcomment>en:d0e5e28fed</translatorcomment>
        <translation>下のレイヤー</translation>
    </message>
</context>
<context>
    <name>Combiners</name>
    <message>
        <source>Pass Through</source>
        <translatorcomment>en:6207abf94d</translatorcomment>
        <translation>通過</translation>
    </message>
    <message>
        <source>PassThrough_HINT</source>
        <translatorcomment>en:66b96667cf</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;通過&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;このモードはレイヤーグループに対して選択できます。描画モードのドロップダウンリストで&lt;b&gt;通過&lt;/b&gt;を選ぶと、グループ内のレイヤーは、グループ化されていないときと同じように、互いに、また下のレイヤーと通常どおりに作用し合います。</translation>
    </message>
    <message>
        <source>Normal</source>
        <translatorcomment>en:45e118d056</translatorcomment>
        <translation>通常</translation>
    </message>
    <message>
        <source>Normal_HINT</source>
        <translatorcomment>en:fca22929eb</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;通常&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;アクティブなレイヤーと下のレイヤーの間で相互作用は起こらず、上のレイヤーのすべてのピクセルがそのまま表示されます。このモードで合成するには、不透明度を調整するしかありません。  </translation>
    </message>
    <message>
        <source>Dissolve</source>
        <translatorcomment>en:d37abf6a6f</translatorcomment>
        <translation>ディザ合成</translation>
    </message>
    <message>
        <source>Dissolve_HINT</source>
        <translatorcomment>en:82a16ac45b</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;ディザ合成&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;不透明度が 100% 未満のときに働きます。不透明度を下げると上のレイヤーのピクセルがランダムに隠され、その場所に下のレイヤーのピクセルが表示されます。 </translation>
    </message>
    <message>
        <source>Darken</source>
        <translatorcomment>en:d7b6ff0543</translatorcomment>
        <translation>比較（暗）</translation>
    </message>
    <message>
        <source>Darken_HINT</source>
        <translatorcomment>en:0fb67cfdcf</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;比較（暗）&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;このモードでは、上のレイヤーが下のレイヤーより暗い色で表示されます。上のレイヤーの暗いピクセルはそのまま残り、白は透明になります。  </translation>
    </message>
    <message>
        <source>Multiply</source>
        <translatorcomment>en:b20a305f06</translatorcomment>
        <translation>乗算</translation>
    </message>
    <message>
        <source>Multiply_HINT</source>
        <translatorcomment>en:df6f13ccf7</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;乗算&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;上のレイヤーが下のレイヤーを暗くします。色は濃くなるように組み合わされ、画像は暗くなります。白は透明になります。</translation>
    </message>
    <message>
        <source>Color Burn</source>
        <translatorcomment>en:ac88da1480</translatorcomment>
        <translation>焼き込みカラー</translation>
    </message>
    <message>
        <source>ColorBurn_HINT</source>
        <translatorcomment>en:46ec32589b</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;焼き込みカラー&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;このモードでは、下のレイヤーの暗いピクセルを上のレイヤーの色と合成してコントラストを強めます。レイヤーの白いピクセルは透明になります。このモードの影は乗算よりも強く出ます。</translation>
    </message>
    <message>
        <source>Linear Burn</source>
        <translatorcomment>en:603a5d8a0e</translatorcomment>
        <translation>焼き込み（リニア）</translation>
    </message>
    <message>
        <source>LinearBurn_HINT</source>
        <translatorcomment>en:569cfe17b0</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;焼き込み（リニア）&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;焼き込みカラー&lt;/b&gt;と同じように働きますが、効果はより穏やかです。</translation>
    </message>
    <message>
        <source>Darker Color</source>
        <translatorcomment>en:30ba187bdb</translatorcomment>
        <translation>カラー比較（暗）</translation>
    </message>
    <message>
        <source>DarkerColor_HINT</source>
        <translatorcomment>en:d4f6cb479e</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;カラー比較（暗）&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;上下のレイヤーのピクセルを比べて、暗い方を表示します。</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translatorcomment>en:3b06e60c9a</translatorcomment>
        <translation>比較（明）</translation>
    </message>
    <message>
        <source>Lighten_HINT</source>
        <translatorcomment>en:32482a388b</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;比較（明）&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;このモードでは、上のレイヤーの明るい部分が下のレイヤーの暗い部分に置き換わります。上のレイヤーの明るいピクセルはそのまま残り、黒いピクセルは透明になります。</translation>
    </message>
    <message>
        <source>Screen</source>
        <translatorcomment>en:5cc847f94f</translatorcomment>
        <translation>スクリーン</translation>
    </message>
    <message>
        <source>Screen_HINT</source>
        <translatorcomment>en:e98aaf2a1a</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;スクリーン&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;上のレイヤーが、その明るさに応じて下のレイヤーを明るくします。上のレイヤーの黒は透明になります。</translation>
    </message>
    <message>
        <source>Color Dodge</source>
        <translatorcomment>en:242f71b35d</translatorcomment>
        <translation>覆い焼きカラー</translation>
    </message>
    <message>
        <source>ColorDodge_HINT</source>
        <translatorcomment>en:d59134c481</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;覆い焼きカラー&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;このモードでは、上のレイヤーの色に基づいてコントラストを下げ、下のレイヤーの画像を明るくします。上のレイヤーの黒は透明になります。明るい部分への効果はスクリーンよりもさらに強くなります。</translation>
    </message>
    <message>
        <source>Linear Dodge</source>
        <translatorcomment>en:6216a854cf</translatorcomment>
        <translation>覆い焼き（リニア）</translation>
    </message>
    <message>
        <source>LinearDodge_HINT</source>
        <translatorcomment>en:3db8870835</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;覆い焼き（リニア）&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;覆い焼きカラーと同じように働きますが、効果はより弱くなります。 </translation>
    </message>
    <message>
        <source>Lighter Color</source>
        <translatorcomment>en:bba57b6fef</translatorcomment>
        <translation>カラー比較（明）</translation>
    </message>
    <message>
        <source>LighterColor_HINT</source>
        <translatorcomment>en:0af7f0d467</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;カラー比較（明）&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;上下のレイヤーのピクセルを比べて、明るい方を表示します。</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translatorcomment>en:249450cb72</translatorcomment>
        <translation>オーバーレイ</translation>
    </message>
    <message>
        <source>Overlay_HINT</source>
        <translatorcomment>en:d38acae472</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;オーバーレイ&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;乗算とスクリーンの効果を組み合わせて、上のレイヤーを下のレイヤーと合成します。結果は合成するレイヤーのピクセルの明るさで決まります。下のレイヤーのピクセルが上のレイヤーより暗ければ画像は暗くなり（乗算）、明るければ画像は明るくなります（スクリーン）。  </translation>
    </message>
    <message>
        <source>Soft Light</source>
        <translatorcomment>en:f54e632afa</translatorcomment>
        <translation>ソフトライト</translation>
    </message>
    <message>
        <source>SoftLight_HINT</source>
        <translatorcomment>en:59f107de7e</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;ソフトライト&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;上のレイヤーの明るさに基づいて画像を明るくします。上のレイヤーのピクセルが中間のグレー（50%）より明るければ画像は明るくなり、暗ければ下のレイヤーは暗くなります。上のレイヤーがちょうど中間のグレー（50%）のときは効果はありません。</translation>
    </message>
    <message>
        <source>Hard Light</source>
        <translatorcomment>en:79611242c2</translatorcomment>
        <translation>ハードライト</translation>
    </message>
    <message>
        <source>HardLight_HINT</source>
        <translatorcomment>en:c741c415ac</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;ハードライト&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;前のモードと同じように、上のレイヤーのピクセルが暗い（中間のグレーより暗い）ときは画像が暗くなり（乗算）、明るい（中間のグレーより明るい）ときは明るくなります（スクリーン）。色のコントラストはソフトライトよりも高くなります。上のレイヤーがちょうど中間のグレー（50%）のときは効果はありません。</translation>
    </message>
    <message>
        <source>Linear Light</source>
        <translatorcomment>en:b50bc7b1cd</translatorcomment>
        <translation>リニアライト</translation>
    </message>
    <message>
        <source>LinearLight_HINT</source>
        <translatorcomment>en:0924c1285f</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;リニアライト&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;上のレイヤーのピクセルの色が 50% グレーより明るいときは、明るさが増して画像が明るくなります。上のレイヤーのピクセルの色が 50% グレーより暗いときは、明るさが減って画像が暗くなります。上のレイヤーが 50% グレーのときは効果はありません。</translation>
    </message>
    <message>
        <source>Vivid Light</source>
        <translatorcomment>en:4ad127c929</translatorcomment>
        <translation>ビビッドライト</translation>
    </message>
    <message>
        <source>VividLight_HINT</source>
        <translatorcomment>en:e13ec870cd</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;ビビッドライト&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;上のレイヤーのピクセルの色が 50% グレーより暗いときは、コントラストが増して画像が暗くなります。上のレイヤーのピクセルの色が 50% グレーより明るいときは、コントラストが減って画像が明るくなります。上のレイヤーが 50% グレーのときは効果はありません。</translation>
    </message>
    <message>
        <source>Pin Light</source>
        <translatorcomment>en:f10cafeb5f</translatorcomment>
        <translation>ピンライト</translation>
    </message>
    <message>
        <source>PinLight_HINT</source>
        <translatorcomment>en:cc4e2ac3b2</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;ピンライト&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;上のレイヤーのピクセルの色が 50% グレーより明るいときは、下のレイヤーのより暗いピクセルが置き換えられ、より明るいピクセルはそのまま残ります。上のレイヤーのピクセルの色が 50% グレーより暗いときは、下のレイヤーのより明るいピクセルが置き換えられ、より暗いピクセルはそのまま残ります。このモードは特殊効果を加えるときに使えます。</translation>
    </message>
    <message>
        <source>Hard Mix</source>
        <translatorcomment>en:8d985003a6</translatorcomment>
        <translation>ハードミックス</translation>
    </message>
    <message>
        <source>HardMix_HINT</source>
        <translatorcomment>en:7591114faf</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;ハードミックス&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;結果のピクセルの色は、ピクセルの色の値を足し合わせて求めます。あるチャンネルの合計が 255 以上であればそのチャンネルの値は 255 に、そうでなければ 0 になります。そのため、合成されたどのピクセルでも、レッド、グリーン、ブルーの各チャンネルの値は 0 か 255 になります。その結果、ピクセルの色はレッド、グリーン、ブルー、シアン、マゼンタ、イエロー、ホワイト、ブラックのいずれかの純色に置き換わり、ポスタリゼーションの効果が生まれます。</translation>
    </message>
    <message>
        <source>Difference</source>
        <translatorcomment>en:b16f1f6654</translatorcomment>
        <translation>差の絶対値</translation>
    </message>
    <message>
        <source>Difference_HINT</source>
        <translatorcomment>en:636c63979f</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;差の絶対値&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;このモードは、2 つのレイヤーの内容の階調の差を表示します。色は上下のレイヤーのピクセルの明るさに基づいて反転します。上のレイヤーの色が白なら下のレイヤーの色は反転し、黒なら変化はありません。</translation>
    </message>
    <message>
        <source>Exclusion</source>
        <translatorcomment>en:5f3e6fdaf6</translatorcomment>
        <translation>除外</translation>
    </message>
    <message>
        <source>Exclusion_HINT</source>
        <translatorcomment>en:ae11842b5f</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;除外&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;前のモードと同じように、色の反転は上下のレイヤーのピクセルの明るさで決まります。中間色のピクセルはグレーで表示され、コントラストが下がります。白と合成すると下のレイヤーの色が反転し、黒と合成しても効果はありません。</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translatorcomment>en:ae5f61e523</translatorcomment>
        <translation>減算</translation>
    </message>
    <message>
        <source>Subtract_HINT</source>
        <translatorcomment>en:a1f5b41b3d</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;減算&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;このモードでは、最終的なピクセルの色は、各レイヤーのピクセルの色の値の差で決まります。引き算の結果が負になると、そのピクセルは黒になります。 </translation>
    </message>
    <message>
        <source>Divide</source>
        <translatorcomment>en:104ed7c21c</translatorcomment>
        <translation>除算</translation>
    </message>
    <message>
        <source>Divide_HINT</source>
        <translatorcomment>en:1be3bdf3e4</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;除算&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;結果の色は、下のピクセルの色の値を上のピクセルの色の値で割って求めます。画像にその画像自身のコピーを重ねると、全体が真っ白になります。  </translation>
    </message>
    <message>
        <source>Hue</source>
        <translatorcomment>en:7e58a6e8d8</translatorcomment>
        <translation>色相</translation>
    </message>
    <message>
        <source>Hue_HINT</source>
        <translatorcomment>en:e55e4fd2b9</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;色相&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;このモードでは、結果のピクセルは下のレイヤーの輝度と彩度、上のレイヤーの色合い（色相）を持ちます。</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translatorcomment>en:20a32bc870</translatorcomment>
        <translation>彩度</translation>
    </message>
    <message>
        <source>Saturation_HINT</source>
        <translatorcomment>en:511a8f4a9f</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;彩度&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;このモードでは、結果のピクセルは下のレイヤーの輝度と色相、上のレイヤーの彩度を使います。</translation>
    </message>
    <message>
        <source>Color</source>
        <translatorcomment>en:1d0c8304ba</translatorcomment>
        <translation>カラー</translation>
    </message>
    <message>
        <source>Color_HINT</source>
        <translatorcomment>en:3441230506</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;カラー&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;このモードでは、結果のピクセルは下のレイヤーの輝度と、上のレイヤーのピクセルの色相と彩度を持ちます。画像の色付け（調色）に使えます。</translation>
    </message>
    <message>
        <source>Luminosity</source>
        <translatorcomment>en:30f4fabb90</translatorcomment>
        <translation>輝度</translation>
    </message>
    <message>
        <source>Luminosity_HINT</source>
        <translatorcomment>en:6d0f22e7cd</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;輝度&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;このモードでは、結果のピクセルは下のレイヤーから色相と彩度を、上のレイヤーから輝度を受け取ります。</translation>
    </message>
</context>
<context>
    <name>CommonText</name>
    <message>
        <source>Load image from file</source>
        <translatorcomment>en:6305b1ef11</translatorcomment>
        <translation>ファイルから画像を開く</translation>
    </message>
    <message>
        <source>LoadImage_HINT</source>
        <translatorcomment>en:701a05968d</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;開く&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;ファイルから画像を読み込みます。</translation>
    </message>
    <message>
        <source>Save result image into file</source>
        <translatorcomment>en:d95b1c4682</translatorcomment>
        <translation>結果の画像をファイルに保存</translation>
    </message>
    <message>
        <source>SaveImage_HINT</source>
        <translatorcomment>en:bc78e19d96</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;保存&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;結果の画像をファイルに保存します。</translation>
    </message>
    <message>
        <source>Print result image on printer</source>
        <translatorcomment>en:ed6d0e0151</translatorcomment>
        <translation>結果の画像をプリンターで印刷</translation>
    </message>
    <message>
        <source>Print_HINT</source>
        <translatorcomment>en:bb18fe440e</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;印刷&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;結果の画像を印刷します。</translation>
    </message>
    <message>
        <source>Help</source>
        <translatorcomment>en:c47ae15370</translatorcomment>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Help_HINT</source>
        <translatorcomment>en:ac8ae6e069</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;ヘルプ&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;プログラムのヘルプページを開きます。</translation>
    </message>
    <message>
        <source>About the program</source>
        <translatorcomment>en:9ec9d4d4e1</translatorcomment>
        <translation>このプログラムについて</translation>
    </message>
    <message>
        <source>Info_HINT</source>
        <translatorcomment>en:3f7f219da3</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;バージョン情報&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;プログラムのバージョンとライセンスを表示します。</translation>
    </message>
    <message>
        <source>Apply the result to the image</source>
        <translatorcomment>en:c48eeb2942</translatorcomment>
        <translation>結果を画像に適用</translation>
    </message>
    <message>
        <source>Apply_HINT</source>
        <translatorcomment>en:71a42d6ad9</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;適用&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;エフェクトを画像に適用してウィンドウを閉じます。</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translatorcomment>en:9dfd349ebe</translatorcomment>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>BTN_OPTION_HINT</source>
        <translatorcomment>en:d6a97ca361</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;環境設定&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;オプションを開きます。インターフェースの言語、テーマ、拡大率を設定できます。</translation>
    </message>
    <message>
        <source>Run</source>
        <translatorcomment>en:b1b392607d</translatorcomment>
        <translation>実行</translation>
    </message>
    <message>
        <source>Run_HINT</source>
        <translatorcomment>en:70e4aedfd3</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;実行&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;現在の設定で画像を処理します。</translation>
    </message>
    <message>
        <source>Cancel the result</source>
        <translatorcomment>en:dc8ec97985</translatorcomment>
        <translation>結果を破棄</translation>
    </message>
    <message>
        <source>Cancel_HINT</source>
        <translatorcomment>en:b1c6686014</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;キャンセル&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;画像を変更せずにウィンドウを閉じます。</translation>
    </message>
    <message>
        <source>Undo</source>
        <translatorcomment>en:39fc721248</translatorcomment>
        <translation>取り消し</translation>
    </message>
    <message>
        <source>BTN_UNDO_HINT</source>
        <translatorcomment>en:bdd9745e8e</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;取り消し&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;最後の変更を取り消します。</translation>
    </message>
    <message>
        <source>Redo</source>
        <translatorcomment>en:471b94d402</translatorcomment>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>BTN_REDO_HINT</source>
        <translatorcomment>en:4f6e800251</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;やり直し&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;取り消した変更をもう一度実行します。</translation>
    </message>
    <message>
        <source>Batch processing</source>
        <translatorcomment>en:7364c1c011</translatorcomment>
        <translation>バッチ処理</translation>
    </message>
    <message>
        <source>BTN_BATCH_HINT</source>
        <translatorcomment>en:bff60905d4</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;バッチ処理&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;複数のファイルを同じ設定で処理します。</translation>
    </message>
    <message>
        <source>Share</source>
        <translatorcomment>en:09ca55ca52</translatorcomment>
        <translation>共有</translation>
    </message>
    <message>
        <source>BTN_SHARE_HINT</source>
        <translatorcomment>en:e19b296888</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;共有&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;結果の画像を共有します。</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>copy</source>
        <translatorcomment>en:f84e2e2dad</translatorcomment>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translatorcomment>en:d55bd90dd9</translatorcomment>
        <translation>レイヤー %1</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translatorcomment>en:a4c1b2b87a</translatorcomment>
        <translation>グループ %1</translation>
    </message>
</context>
<context>
    <name>DocumentFilters</name>
    <message>
        <source>Work Space not defined</source>
        <translatorcomment>en:005a71597e</translatorcomment>
        <translation>ワークスペースが定義されていません</translation>
    </message>
    <message>
        <source>Work Space in transaction</source>
        <translatorcomment>en:f498393c5f</translatorcomment>
        <translation>ワークスペースは処理中です</translation>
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
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ImageWindow</name>
    <message>
        <source>After</source>
        <translatorcomment>en:79ba5e1b3f</translatorcomment>
        <translation>適用後</translation>
    </message>
    <message>
        <source>Before</source>
        <translatorcomment>en:74f39697ac</translatorcomment>
        <translation>適用前</translation>
    </message>
</context>
<context>
    <name>MacMenu</name>
    <message>
        <source>%1 home page...</source>
        <translatorcomment>en:367a1fc215</translatorcomment>
        <translation>%1 ホームページ...</translation>
    </message>
    <message>
        <source>Apply</source>
        <translatorcomment>en:cfea419c3b</translatorcomment>
        <translation>適用</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translatorcomment>en:50f1fb3394</translatorcomment>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>ORBEL web-site</source>
        <translatorcomment>en:d9045bc0c7</translatorcomment>
        <translation>ORBEL ウェブサイト</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translatorcomment>en:d0ceb3c3f4</translatorcomment>
        <translation>環境設定...</translation>
    </message>
    <message>
        <source>%1 &amp;help...</source>
        <translatorcomment>en:7de00ded06</translatorcomment>
        <translation>%1 ヘルプ(&amp;H)...</translation>
    </message>
    <message>
        <source>About %1...</source>
        <translatorcomment>en:41de952037</translatorcomment>
        <translation>%1 について...</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translatorcomment>en:7b109ed6d1</translatorcomment>
        <translation>%1 を終了</translation>
    </message>
</context>
<context>
    <name>Measure</name>
    <message>
        <source>pixels</source>
        <translatorcomment>en:09bc7b2dcc</translatorcomment>
        <translation>ピクセル</translation>
    </message>
    <message>
        <source>inches</source>
        <translatorcomment>en:45766b4856</translatorcomment>
        <translation>インチ</translation>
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
        <translation>ポイント</translation>
    </message>
    <message>
        <source>picas</source>
        <translatorcomment>en:fd1a5bf7cf</translatorcomment>
        <translation>パイカ</translation>
    </message>
    <message>
        <source>percent</source>
        <translatorcomment>en:56b2495454</translatorcomment>
        <translation>パーセント</translation>
    </message>
</context>
<context>
    <name>Orbel::DataView::Navigator</name>
    <message>
        <source>NAVIGATOR_HINT</source>
        <translatorcomment>en:cb715b49ef</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;ナビゲーター&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;画像全体を表示します。枠はウィンドウに表示されている部分を示します。枠をドラッグして表示位置を移動するか、下で拡大率を変更してください。</translation>
    </message>
    <message>
        <source>Navigator</source>
        <translatorcomment>en:c8e6f949b8</translatorcomment>
        <translation>ナビゲーター</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translatorcomment>en:0b4193c5fc</translatorcomment>
        <translation>拡大率</translation>
    </message>
    <message>
        <source>Reduce Scale</source>
        <translatorcomment>en:d54fcbf31e</translatorcomment>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Increase Scale</source>
        <translatorcomment>en:9732b29c0b</translatorcomment>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Fit image</source>
        <translatorcomment>en:5fbe15d2e1</translatorcomment>
        <translation>画像全体を表示</translation>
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
        <translation>ビデオカード &lt;%1&gt; は必要な機能に対応していません：
</translation>
    </message>
    <message>
        <source> Too small texture size: %1x%1
</source>
        <translatorcomment>en:5f77bd2035</translatorcomment>
        <translation> テクスチャサイズが小さすぎます：%1x%1
</translation>
    </message>
    <message>
        <source> Not enough blend stages: %1
</source>
        <translatorcomment>en:9c91bf67b1</translatorcomment>
        <translation> ブレンドステージが足りません：%1
</translation>
    </message>
    <message>
        <source> Not supported texture format: %1
</source>
        <translatorcomment>en:0617a25039</translatorcomment>
        <translation> 対応していないテクスチャ形式：%1
</translation>
    </message>
    <message>
        <source>No graphic 3d accelerator has been found.
</source>
        <translatorcomment>en:a6fdf9a5de</translatorcomment>
        <translation>3D グラフィックアクセラレーターが見つかりません。
</translation>
    </message>
</context>
<context>
    <name>OrbelApplication</name>
    <message>
        <source>Your settings could not be saved. The changes made to them will not be kept.</source>
        <translatorcomment>en:9f08795d3b</translatorcomment>
        <translation>設定を保存できませんでした。設定への変更は保持されません。</translation>
    </message>
    <message>
        <source>Your settings file &quot;%1&quot; was damaged: %2.</source>
        <translatorcomment>en:a4a7902ea6</translatorcomment>
        <translation>設定ファイル「%1」が破損していました：%2。</translation>
    </message>
    <message>
        <source>the lines that could not be read were left out, and the file as it was is kept as &quot;%1&quot;</source>
        <translatorcomment>en:ac65dd3cca</translatorcomment>
        <translation>読み取れなかった行は除外され、元のファイルは「%1」として保存されています</translation>
    </message>
    <message>
        <source>no copy of it could be kept, so it is left as it was and the changes made in this session will not be kept</source>
        <translatorcomment>en:50750731e6</translatorcomment>
        <translation>コピーを作成できなかったため、ファイルはそのまま残され、このセッションでの変更は保持されません</translation>
    </message>
    <message>
        <source>Your settings file &quot;%1&quot; is not a regular file: the settings start from their defaults and the changes made to them will not be kept.</source>
        <translatorcomment>en:4776b76f8c</translatorcomment>
        <translation>設定ファイル「%1」は通常のファイルではありません。設定は既定値で開始され、設定への変更は保持されません。</translation>
    </message>
</context>
<context>
    <name>PluginErrorMessage</name>
    <message>
        <source>RPC Error</source>
        <translatorcomment>en:cfef06beb7</translatorcomment>
        <translation>RPC エラー</translation>
    </message>
    <message>
        <source>Ok</source>
        <translatorcomment>en:b0a98216a3</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please drag this file into the Plugins folder of Photoshop or Photoshop Elements.</source>
        <translatorcomment>en:941e3ddfb6</translatorcomment>
        <translation>このファイルを Photoshop または Photoshop Elements のプラグインフォルダー（「Plugins」）にドラッグしてください。</translation>
    </message>
    <message>
        <source>Installation</source>
        <translatorcomment>en:c81b79df3c</translatorcomment>
        <translation>インストール</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Auto</source>
        <translatorcomment>en:c614ba7c45</translatorcomment>
        <translation>自動</translation>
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
        <translation>適用(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translatorcomment>en:43ef567b1f</translatorcomment>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t apply</source>
        <translatorcomment>en:d6b75f05e0</translatorcomment>
        <translation>適用しない(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t save</source>
        <translatorcomment>en:65da39a8b9</translatorcomment>
        <translation>保存しない(&amp;D)</translation>
    </message>
    <message>
        <source>Do you want to apply the changes?</source>
        <translatorcomment>en:b12c189794</translatorcomment>
        <translation>変更を適用しますか？</translation>
    </message>
    <message>
        <source>Do you want to save the changes?</source>
        <translatorcomment>en:8bab02accb</translatorcomment>
        <translation>変更を保存しますか？</translation>
    </message>
    <message>
        <source>Do you want to apply the changes to %1?</source>
        <translatorcomment>en:5eabd88589</translatorcomment>
        <translation>%1 に変更を適用しますか？</translation>
    </message>
    <message>
        <source>Do you want to save the changes to %1?</source>
        <translatorcomment>en:9f6912aa84</translatorcomment>
        <translation>%1 への変更を保存しますか？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>en:77dfd2135f</translatorcomment>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ShapesLayerUIClass</name>
    <message>
        <source>Shape Fill</source>
        <translatorcomment>en:73b47372ce</translatorcomment>
        <translation>シェイプの塗り</translation>
    </message>
    <message>
        <source>Stroke Color</source>
        <translatorcomment>en:9b7d8736d0</translatorcomment>
        <translation>線</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translatorcomment>en:1d0c8304ba</translatorcomment>
        <translation>カラー</translation>
    </message>
    <message>
        <source>ComponentCurrentColor_HINT</source>
        <translatorcomment>en:b5a3353edf</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;カラー&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;カラーの四角形をクリックすると、色の選択ダイアログボックスが開きます。</translation>
    </message>
    <message>
        <source>Dither</source>
        <translatorcomment>en:67c0f24f18</translatorcomment>
        <translation>ディザリング</translation>
    </message>
    <message>
        <source>Align with Layer</source>
        <translatorcomment>en:6ad112f324</translatorcomment>
        <translation>整列</translation>
    </message>
    <message>
        <source>Scale</source>
        <translatorcomment>en:a29f025627</translatorcomment>
        <translation>拡大率</translation>
    </message>
    <message>
        <source>%</source>
        <translatorcomment>en:4345cb1fa2</translatorcomment>
        <translation>%</translation>
    </message>
    <message>
        <source>Intend First Line</source>
        <translatorcomment>en:cd807e3f6d</translatorcomment>
        <translation>最初の行を字下げ</translation>
    </message>
    <message>
        <source>Angle</source>
        <translatorcomment>en:1fd70473fb</translatorcomment>
        <translation>角度</translation>
    </message>
    <message>
        <source>MotionAngle_HINT</source>
        <translatorcomment>en:3479ab156f</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;角度&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;エフェクトが画像に広がる方向の線の傾きの角度を設定します。値が 0 または 180 のときはぼかしが水平に、90 のときは垂直になります。</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translatorcomment>en:f0fa69f38b</translatorcomment>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translatorcomment>en:dcc490125c</translatorcomment>
        <translation>スムージング</translation>
    </message>
    <message>
        <source>Width</source>
        <translatorcomment>en:a58ddf50c5</translatorcomment>
        <translation>幅</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translatorcomment>en:808d7dca8a</translatorcomment>
        <translation>初期設定</translation>
    </message>
</context>
<context>
    <name>StyleName</name>
    <message>
        <source>OrbelStyle</source>
        <translatorcomment>en:a36ef8aba2</translatorcomment>
        <translation>ライト</translation>
    </message>
    <message>
        <source>MidStyle</source>
        <translatorcomment>en:4f9beff18c</translatorcomment>
        <translation>グレー</translation>
    </message>
    <message>
        <source>DarkStyle</source>
        <translatorcomment>en:ae1ef01432</translatorcomment>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>ModernStyle</source>
        <translatorcomment>en:a36ef8aba2</translatorcomment>
        <translation>ライト</translation>
    </message>
    <message>
        <source>ModernGray</source>
        <translatorcomment>en:ae1ef01432</translatorcomment>
        <translation>ダーク</translation>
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
