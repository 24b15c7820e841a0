<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AtomicFile</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>ファイル「%1」を作成できません。%2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>ファイル「%1」に書き込めません。%2</translation>
    </message>
    <message>
        <source>Its owner and group cannot be kept: %1</source>
        <translation>所有者とグループを維持できません：%1</translation>
    </message>
    <message>
        <source>It has other hard links, which replacing it would break</source>
        <translation>ほかのハードリンクがあるため、置き換えるとそのリンクが切れてしまいます</translation>
    </message>
</context>
<context>
    <name>ColourBookWindow</name>
    <message>
        <source>GIMP palette</source>
        <translation>GIMP パレット</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange</source>
        <translation>Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>Krita palette</source>
        <translation>Krita パレット</translation>
    </message>
    <message>
        <source>LibreOffice palette</source>
        <translation>LibreOffice パレット</translation>
    </message>
    <message>
        <source>CSS custom properties</source>
        <translation>CSS カスタムプロパティ</translation>
    </message>
    <message>
        <source>List of hex colours</source>
        <translation>16 進数の色のリスト</translation>
    </message>
</context>
<context>
    <name>ColourText</name>
    <message>
        <source>The text is empty</source>
        <translation>テキストが空です</translation>
    </message>
    <message>
        <source>Not a colour: &quot;%1&quot;</source>
        <translation>色ではありません：「%1」</translation>
    </message>
    <message>
        <source>Transparent is no colour that a place can show</source>
        <translation>透明は色として表示できません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a hex colour: only the digits 0 to 9 and A to F follow #</source>
        <translation>「%1」は 16 進数の色ではありません：# の後に使えるのは 0〜9 と A〜F だけです</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; is not a hex colour: it has %n digits, not 3, 4, 6 or 8</source>
        <translation>
            <numerusform>「%1」は 16 進数の色ではありません：桁数が %n 桁です（3、4、6、8 桁のいずれかにしてください）</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>「%1」は数値ではありません</translation>
    </message>
    <message>
        <source>%1 is not a channel value from 0 to 255</source>
        <translation>%1 は 0〜255 のチャンネル値ではありません</translation>
    </message>
    <message>
        <source>%1 is not a channel value from 0% to 100%</source>
        <translation>%1 は 0%〜100% のチャンネル値ではありません</translation>
    </message>
    <message>
        <source>%1 is not a hue: write degrees, as 120 or 120deg</source>
        <translation>%1 は色相ではありません：120 や 120deg のように角度で書いてください</translation>
    </message>
    <message>
        <source>%1 is not a saturation from 0% to 100%</source>
        <translation>%1 は 0%〜100% の彩度ではありません</translation>
    </message>
    <message>
        <source>%1 is not a lightness from 0% to 100%</source>
        <translation>%1 は 0%〜100% の明度ではありません</translation>
    </message>
    <message>
        <source>%1 is not a chroma: it is 0 or more</source>
        <translation>%1 はクロマではありません：クロマは 0 以上です</translation>
    </message>
    <message>
        <source>%1 is not an opacity</source>
        <translation>%1 は不透明度ではありません</translation>
    </message>
    <message>
        <source>A value is missing between two commas</source>
        <translation>カンマとカンマの間に値がありません</translation>
    </message>
    <message>
        <source>Values are separated by commas or by spaces, not by both</source>
        <translation>値はカンマかスペースのどちらか一方で区切ってください</translation>
    </message>
    <message>
        <source>One opacity follows the &quot;/&quot;</source>
        <translation>「/」の後には不透明度を 1 つだけ書きます</translation>
    </message>
    <message>
        <source>&quot;%1&quot; lacks its closing &quot;)&quot;</source>
        <translation>「%1」に閉じ括弧「)」がありません</translation>
    </message>
    <message>
        <source>Nothing may follow the &quot;)&quot; of &quot;%1&quot;</source>
        <translation>「%1」の「)」の後には何も書けません</translation>
    </message>
    <message>
        <source>oklch() takes its values separated by spaces, not by commas</source>
        <translation>oklch() の値はカンマではなくスペースで区切ります</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; holds %n values, not red, green and blue</source>
        <translation>
            <numerusform>「%1」には値が %n 個あります。赤・緑・青の 3 つが必要です</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; holds %n values, not hue, saturation and lightness</source>
        <translation>
            <numerusform>「%1」には値が %n 個あります。色相・彩度・明度の 3 つが必要です</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; holds %n values, not lightness, chroma and hue</source>
        <translation>
            <numerusform>「%1」には値が %n 個あります。明度・クロマ・色相の 3 つが必要です</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; lies outside the sRGB colours that a place can show</source>
        <translation>「%1」は表示できる sRGB の色域の外にあります</translation>
    </message>
    <message>
        <source>%1, red %2, green %3, blue %4</source>
        <translation>%1、赤 %2、緑 %3、青 %4</translation>
    </message>
</context>
<context>
    <name>HarmonyRows</name>
    <message>
        <source>Complementary</source>
        <translation>補色</translation>
    </message>
    <message>
        <source>Analogous</source>
        <translation>類似色</translation>
    </message>
    <message>
        <source>Triadic</source>
        <translation>トライアド</translation>
    </message>
    <message>
        <source>Split complementary</source>
        <translation>分裂補色</translation>
    </message>
    <message>
        <source>Tetradic</source>
        <translation>テトラード</translation>
    </message>
    <message>
        <source>Tints</source>
        <translation>ティント</translation>
    </message>
    <message>
        <source>Shades</source>
        <translation>シェード</translation>
    </message>
    <message>
        <source>Tones</source>
        <translation>トーン</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Exit</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Visit Web Site</source>
        <translation>Web サイトへ</translation>
    </message>
    <message>
        <source>Creation of any colour.
Mixing of colours.
Open any photo, or drag a photo in a window
programs.
Click a mouse on a photo.
Click a mouse on colour, there will be an
inscription «TO ADD COLOUR»,
click a mouse on the chosen colour.</source>
        <translation>どんな色でも作れます。
色を混ぜ合わせられます。
写真を開くか、プログラムのウィンドウに
写真をドラッグします。
写真をマウスでクリックします。
色をクリックすると「色を追加」と
表示されます。続けて、色を置きたい
場所をクリックします。</translation>
    </message>
    <message>
        <source>The author of the program
The Tintara developers</source>
        <translation>プログラムの作者
Tintara 開発者一同</translation>
    </message>
    <message>
        <source>Mixing like light or like paint.
Like light (the start) averages the paints, as
coloured lights blend: yellow and blue give grey.
Like paint mixes their pigments: yellow and blue
give green, white makes a tint, black darkens.
Choose on the menu of a paint or of the mixed
colour (right button), or press Ctrl+Shift+M.
A paint&apos;s menu sets its strength: more for a
paint that overwhelms white, less for a weak one.</source>
        <translation>光のように混ぜるか、絵の具のように混ぜるか。
「光のように」（初期設定）は絵の具の色を
平均します。色の光が混ざるのと同じで、
黄と青を混ぜると灰色になります。
「絵の具のように」は顔料を混ぜます。
黄と青で緑になり、白を加えると淡く、
黒を加えると暗くなります。
絵の具か混合色のメニュー（右クリック）で
選ぶか、Ctrl+Shift+M を押します。
絵の具のメニューでは着色力を設定できます。
白に負けない強い絵の具は大きく、
弱い絵の具は小さくします。</translation>
    </message>
    <message>
        <source>Every colour has a menu (right button): copy
it as text, paste or type one, mix it from the
paints. The swatches&apos; menu saves and loads them
as a palette, or brings back the start colours.</source>
        <translation>どの色にもメニューがあります（右クリック）。
テキストとしてコピー、貼り付け、色の入力、
絵の具で再現ができます。スウォッチの
メニューでは、パレットとして保存や読み込みが
でき、初期の色に戻すこともできます。</translation>
    </message>
    <message>
        <source>In «MIXING OF PAINTS» proportions of paints are shown.
In «COLOUR STRUCTURE» three colours are shown and
brightness of these colours. Connection of three
colours of various brightness.</source>
        <translation>「絵の具の混色」には絵の具の割合が
表示されます。「色の構成」には 3 つの色と
それぞれの明るさが表示されます。
明るさの異なる 3 つの色の組み合わせです。</translation>
    </message>
    <message>
        <source>Mix from the paints (Ctrl+M) sets the shares
that come closest to a colour, and says a recipe
in whole parts under the mixer, such as
«2 parts Yellow, 1 part Blue»: measure the paints
in those proportions, with any spoon or tube.</source>
        <translation>「絵の具で再現」(Ctrl+M) は、ある色に
最も近くなる割合を設定し、混色欄の下に
整数で配合を表示します。たとえば
「黄色 2 部、青 1 部」と表示されたら、
スプーンでもチューブでも、その比率で
絵の具を量ってください。</translation>
    </message>
    <message>
        <source>Paints like the tubes.
Describe a paint from its swatch card (its menu):
the paint alone, a tint of it with white and
the parts of each; it then tints as it did.
Or carry a measured paint onto it from the
colour book (Ctrl+B). The mixed colour carried
onto a paint is a premix that mixes again.</source>
        <translation>チューブのままの絵の具。
絵の具のメニューから色見本カードをもとに
設定できます。絵の具だけの色、白との混色、
それぞれの部数を入れると、カードと
同じように白と混ざります。
カラーブック（Ctrl+B）から測定済みの
絵の具を持っていくこともできます。
絵の具に持っていった混合色は混色済みの
絵の具になり、さらに混ぜられます。</translation>
    </message>
    <message>
        <source>The measured paints: oil paints of the Revigo
project (Geldof, Proaño Gaibor, Kirchner and
Ligterink, Heritage Science 6:17, 2018), CC0;
«Acrylic paint measurements by Michal Iwanicki
(PaintMixing), CC BY 4.0».</source>
        <translation>測定済みの絵の具：油絵の具は Revigo
プロジェクト（Geldof、Proaño Gaibor、
Kirchner、Ligterink、
Heritage Science 6:17, 2018）、CC0。
アクリル絵の具は「Acrylic paint
measurements by Michal Iwanicki
(PaintMixing), CC BY 4.0」。</translation>
    </message>
    <message>
        <source>The paint box.
Mark a palette of up to 24 paints in the colour
book with «Use as paint box»: your own tubes, or
the measured paints. Mix from the paint box
(Ctrl+Shift+B) chooses the best four of them and
their shares, puts them on the paints and says
the recipe. It can take minutes; Esc stops it.</source>
        <translation>絵の具箱
カラーブックで24色までのパレットを
「絵の具箱として使う」で選びます。自分の
チューブでも、測定済みの絵の具でも構いません。
絵の具箱で再現（Ctrl+Shift+B）は最適な4色と
その割合を選び、絵の具に置いてレシピを示します。
数分かかることがあります。Escで中止します。</translation>
    </message>
    <message>
        <source>Keys.
L  the loupe over the picture: its own pixels.
P  pick a colour anywhere on the screen.
Ctrl+M  mix the structure colour from the paints.
Ctrl+Shift+B  mix it from the paint box.
Ctrl+Shift+M  mix like light or like paint.
Ctrl+L  type a colour: #336699, rgb(), a name.
Ctrl+Z  undo; Ctrl+Shift+Z or Ctrl+Y  redo.
Ctrl+C  copy the structure colour.
Ctrl+V  paste a colour, a picture or a file.
Esc  let go of a carried colour, stop a search.
Ctrl+O  open a picture; F1  this help;
Ctrl+Q  close the window.</source>
        <translation>キー操作
L  画像の上にルーペ（画像本来のピクセル）
P  画面上のどこからでも色を取得
Ctrl+M  構成色を絵の具で再現
Ctrl+Shift+B  絵の具箱で再現
Ctrl+Shift+M  光／絵の具の混ぜ方を切り替え
Ctrl+L  色を入力：#336699、rgb()、色名
Ctrl+Z  元に戻す
Ctrl+Shift+Z または Ctrl+Y  やり直す
Ctrl+C  構成色をコピー
Ctrl+V  色・画像・ファイルを貼り付け
Esc  持っている色を放す、検索を中止
Ctrl+O  画像を開く&#x3000;F1  このヘルプ
Ctrl+Q  ウィンドウを閉じる</translation>
    </message>
</context>
<context>
    <name>MainWindowDesign</name>
    <message>
        <source>COLOUR STRUCTURE</source>
        <translation>色の構成</translation>
    </message>
    <message>
        <source>MIXING OF PAINTS</source>
        <translation>絵の具の混色</translation>
    </message>
    <message>
        <source>TO ADD COLOUR</source>
        <translation>色を追加</translation>
    </message>
    <message>
        <source>Paint 1</source>
        <translation>絵の具 1</translation>
    </message>
    <message>
        <source>Paint 2</source>
        <translation>絵の具 2</translation>
    </message>
    <message>
        <source>Paint 3</source>
        <translation>絵の具 3</translation>
    </message>
    <message>
        <source>Paint 4</source>
        <translation>絵の具 4</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Picked colour</source>
        <translation>取得した色</translation>
    </message>
    <message>
        <source> OPEN</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Open picture</source>
        <translation>画像を開く</translation>
    </message>
    <message>
        <source>PALETTE</source>
        <translation>パレット</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>パレット</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save picked colour</source>
        <translation>取得した色を保存</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Share of paint 1</source>
        <translation>絵の具 1 の割合</translation>
    </message>
    <message>
        <source>Share of paint 2</source>
        <translation>絵の具 2 の割合</translation>
    </message>
    <message>
        <source>Share of paint 3</source>
        <translation>絵の具 3 の割合</translation>
    </message>
    <message>
        <source>Structure colour</source>
        <translation>構成色</translation>
    </message>
    <message>
        <source>Mixed colour</source>
        <translation>混合色</translation>
    </message>
    <message>
        <source>Share of paint 4</source>
        <translation>絵の具 4 の割合</translation>
    </message>
    <message>
        <source>Save big swatch colour</source>
        <translation>大きいスウォッチの色を保存</translation>
    </message>
    <message>
        <source>Big swatch</source>
        <translation>大きいスウォッチ</translation>
    </message>
    <message>
        <source>Swatch 2</source>
        <translation>スウォッチ 2</translation>
    </message>
    <message>
        <source>Swatch 3</source>
        <translation>スウォッチ 3</translation>
    </message>
    <message>
        <source>Swatch 4</source>
        <translation>スウォッチ 4</translation>
    </message>
    <message>
        <source>Swatch 5</source>
        <translation>スウォッチ 5</translation>
    </message>
    <message>
        <source>Swatch 6</source>
        <translation>スウォッチ 6</translation>
    </message>
    <message>
        <source>Swatch 7</source>
        <translation>スウォッチ 7</translation>
    </message>
    <message>
        <source>Swatch 8</source>
        <translation>スウォッチ 8</translation>
    </message>
    <message>
        <source>Swatch 9</source>
        <translation>スウォッチ 9</translation>
    </message>
    <message>
        <source>Swatch 10</source>
        <translation>スウォッチ 10</translation>
    </message>
    <message>
        <source>Swatch 11</source>
        <translation>スウォッチ 11</translation>
    </message>
    <message>
        <source>Swatch 12</source>
        <translation>スウォッチ 12</translation>
    </message>
    <message>
        <source>Swatch 13</source>
        <translation>スウォッチ 13</translation>
    </message>
    <message>
        <source>Swatch 14</source>
        <translation>スウォッチ 14</translation>
    </message>
    <message>
        <source>Swatch 15</source>
        <translation>スウォッチ 15</translation>
    </message>
    <message>
        <source>Swatch 16</source>
        <translation>スウォッチ 16</translation>
    </message>
    <message>
        <source>Swatch 17</source>
        <translation>スウォッチ 17</translation>
    </message>
    <message>
        <source>Swatch 18</source>
        <translation>スウォッチ 18</translation>
    </message>
    <message>
        <source>Swatch 19</source>
        <translation>スウォッチ 19</translation>
    </message>
    <message>
        <source>Swatch 20</source>
        <translation>スウォッチ 20</translation>
    </message>
    <message>
        <source>Swatch 21</source>
        <translation>スウォッチ 21</translation>
    </message>
    <message>
        <source>Swatch 22</source>
        <translation>スウォッチ 22</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
</context>
<context>
    <name>MeasuredPaints</name>
    <message>
        <source>Oil paints (measured)</source>
        <translation>油絵の具（測定済み）</translation>
    </message>
    <message>
        <source>Acrylic paints (measured)</source>
        <translation>アクリル絵の具（測定済み）</translation>
    </message>
</context>
<context>
    <name>ModelDisplay</name>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1, near the CSS colour %2</source>
        <translation>%1、CSS の色 %2 に近い</translation>
    </message>
    <message>
        <source>%1, mixed like paint</source>
        <translation>%1、絵の具のように混色</translation>
    </message>
    <message>
        <source>plain colour, strength %1</source>
        <translation>色のみ、着色力：%1</translation>
    </message>
    <message>
        <source>described from a swatch card, strength %1</source>
        <translation>色見本カードから設定、着色力：%1</translation>
    </message>
    <message>
        <source>measured paint, strength %1</source>
        <translation>測定済みの絵の具、着色力：%1</translation>
    </message>
    <message>
        <source>premix, strength %1</source>
        <translation>混色済みの絵の具、着色力：%1</translation>
    </message>
</context>
<context>
    <name>PaletteFile</name>
    <message>
        <source>Line %1: the red value is missing</source>
        <translation>%1 行目：赤の値がありません</translation>
    </message>
    <message>
        <source>Line %1: the green value is missing</source>
        <translation>%1 行目：緑の値がありません</translation>
    </message>
    <message>
        <source>Line %1: the blue value is missing</source>
        <translation>%1 行目：青の値がありません</translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; is not a number</source>
        <translation>%1 行目：「%2」は数値ではありません</translation>
    </message>
    <message>
        <source>Line %1: %2 is not a channel value from 0 to 255</source>
        <translation>%1 行目：%2 は 0〜255 のチャンネル値ではありません</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be opened as a palette</source>
        <translation>ファイル「%1」をパレットとして開けませんでした</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large to be a GIMP palette</source>
        <translation>ファイル「%1」は GIMP パレットにしては大きすぎます</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a GIMP palette</source>
        <translation>ファイル「%1」は GIMP パレットではありません</translation>
    </message>
    <message>
        <source>The palette &quot;%1&quot; cannot be read. %2</source>
        <translation>パレット「%1」を読み込めません。%2</translation>
    </message>
    <message>
        <source>the red value is missing</source>
        <translation>赤の値がありません</translation>
    </message>
    <message>
        <source>the green value is missing</source>
        <translation>緑の値がありません</translation>
    </message>
    <message>
        <source>the blue value is missing</source>
        <translation>青の値がありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>「%1」は数値ではありません</translation>
    </message>
    <message>
        <source>%1 is not a channel value from 0 to 255</source>
        <translation>%1 は 0〜255 のチャンネル値ではありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour of six hex digits</source>
        <translation>「%1」は 6 桁の 16 進数の色ではありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour value</source>
        <translation>「%1」は色の値ではありません</translation>
    </message>
    <message>
        <source>colours of the model &quot;%1&quot; cannot be read</source>
        <translation>カラーモデル「%1」の色は読み込めません</translation>
    </message>
    <message>
        <source>the XML is broken: %1</source>
        <translation>XML が壊れています：%1</translation>
    </message>
    <message>
        <source>a comment starts here and is never closed</source>
        <translation>ここで始まるコメントが閉じられていません</translation>
    </message>
    <message>
        <source>the palette holds more than %1 colours</source>
        <translation>パレットの色が %1 色を超えています</translation>
    </message>
    <message>
        <source>the file is of version %1, which cannot be read</source>
        <translation>ファイルのバージョン %1 は読み込めません</translation>
    </message>
    <message>
        <source>the file is too short for the %1 blocks it announces</source>
        <translation>ファイルが短すぎて、示されている %1 個のブロックが収まりません</translation>
    </message>
    <message>
        <source>the block&apos;s length of %1 bytes does not fit its contents or the file</source>
        <translation>ブロックの長さ %1 バイトが、その内容またはファイルと合いません</translation>
    </message>
    <message>
        <source>the name&apos;s length of %1 characters runs past its block</source>
        <translation>名前の長さ %1 文字がブロックの終わりを越えています</translation>
    </message>
    <message>
        <source>the name is not ended by a 0 or holds one inside</source>
        <translation>名前が 0 で終わっていないか、途中に 0 を含んでいます</translation>
    </message>
    <message>
        <source>the name holds half of a UTF-16 character (an unpaired surrogate)</source>
        <translation>名前に UTF-16 文字の半分（対になっていないサロゲート）が含まれています</translation>
    </message>
    <message>
        <source>a colour value is not a finite number</source>
        <translation>色の値が有限の数値ではありません</translation>
    </message>
    <message>
        <source>It is no zip archive: %1</source>
        <translation>ZIP アーカイブではありません：%1</translation>
    </message>
    <message>
        <source>The archive holds no %1</source>
        <translation>アーカイブに %1 がありません</translation>
    </message>
    <message>
        <source>%1 in the archive unpacks to more than %2 bytes</source>
        <translation>アーカイブ内の %1 は展開すると %2 バイトを超えます</translation>
    </message>
    <message>
        <source>%1 in the archive is damaged: its data disagree with its size or check sum</source>
        <translation>アーカイブ内の %1 は壊れています：データがサイズまたはチェックサムと一致しません</translation>
    </message>
    <message>
        <source>The palette could not be packed: %1</source>
        <translation>パレットをまとめられませんでした：%1</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; holds no %2 palette</source>
        <translation>ファイル「%1」には %2 のパレットがありません</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1、%2 行目：%3</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>%1 行目：%2</translation>
    </message>
    <message>
        <source>Byte %1: %2</source>
        <translation>%1 バイト目：%2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is of no palette kind that can be read: palettes have names ending in %2</source>
        <translation>ファイル「%1」は読み込めるパレットの種類ではありません：パレットの名前は %2 で終わります</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large to be a palette: more than %2 MiB</source>
        <translation>ファイル「%1」はパレットとしては大きすぎます：%2 MiB を超えています</translation>
    </message>
    <message>
        <source>No palette can be written as &quot;%1&quot;: palettes have names ending in %2</source>
        <translation>「%1」としてパレットを書き込めません：パレットの名前は %2 で終わります</translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>The file &quot;%1&quot; could not be opened as a picture.</source>
        <translation>ファイル「%1」を画像として開けませんでした。</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large to open: it has more than %2 million pixels.</source>
        <translation>画像「%1」は大きすぎて開けません: %2 百万ピクセルを超えています。</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large to open: a side is longer than %2 pixels.</source>
        <translation>画像「%1」は大きすぎて開けません: 一辺が %2 ピクセルを超えています。</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large to open: it takes more than %2 MB.</source>
        <translation>画像「%1」は大きすぎて開けません: %2 MB を超えます。</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>GIF Image</source>
        <translation>GIF 画像</translation>
    </message>
    <message>
        <source>Portable Network Graphics</source>
        <translation>PNG 画像</translation>
    </message>
    <message>
        <source>JPEG Image File</source>
        <translation>JPEG 画像ファイル</translation>
    </message>
    <message>
        <source>Bitmaps</source>
        <translation>ビットマップ</translation>
    </message>
    <message>
        <source>TIFF Images</source>
        <translation>TIFF 画像</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>アイコン</translation>
    </message>
    <message>
        <source>Enhanced Metafiles</source>
        <translation>拡張メタファイル</translation>
    </message>
    <message>
        <source>Metafiles</source>
        <translation>メタファイル</translation>
    </message>
    <message>
        <source>All (%1)</source>
        <translation>すべての画像 (%1)</translation>
    </message>
    <message>
        <source>HEIF Images</source>
        <translation>HEIF 画像</translation>
    </message>
    <message>
        <source>AVIF Images</source>
        <translation>AVIF 画像</translation>
    </message>
    <message>
        <source>WebP Images</source>
        <translation>WebP 画像</translation>
    </message>
    <message>
        <source>JPEG XL Images</source>
        <translation>JPEG XL 画像</translation>
    </message>
</context>
<context>
    <name>RecipeText</name>
    <message>
        <source>%1, not visible</source>
        <translation>%1、見分けられない</translation>
    </message>
    <message>
        <source>%1, hardly visible</source>
        <translation>%1、ほとんど見分けられない</translation>
    </message>
    <message>
        <source>%1, visible</source>
        <translation>%1、見分けられる</translation>
    </message>
    <message>
        <source>%1, far</source>
        <translation>%1、大きく異なる</translation>
    </message>
    <message>
        <source>%1 (paint %2)</source>
        <translation>%1（絵の具 %2）</translation>
    </message>
    <message>
        <source>%1: outside what these paints can mix</source>
        <translation>%1：この絵の具では混ぜて作れません</translation>
    </message>
    <message numerus="yes">
        <source>%n part(s) %1</source>
        <translation>
            <numerusform>%1 %n 部</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n %1</source>
        <translation>
            <numerusform>%1 %n</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the paints of a recipe</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a recipe and how close it comes</comment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>ΔE %1</source>
        <translation>ΔE %1</translation>
    </message>
</context>
<context>
    <name>ReplaceQuestion</name>
    <message>
        <source>A file named &quot;%1&quot; already exists. Replace it with the new colour sample?</source>
        <translation>「%1」という名前のファイルはすでに存在します。新しい色見本で置き換えますか？</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; already exists. Replace it with these swatches?</source>
        <translation>「%1」という名前のファイルはすでに存在します。これらのスウォッチで置き換えますか？</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; already exists. Replace it with this palette?</source>
        <translation>「%1」という名前のファイルはすでに存在します。このパレットで置き換えますか？</translation>
    </message>
</context>
<context>
    <name>VisionChoice</name>
    <message>
        <source>Normal vision</source>
        <translation>正常色覚</translation>
    </message>
    <message>
        <source>Protanopia</source>
        <translation>1 型 2 色覚</translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation>2 型 2 色覚</translation>
    </message>
    <message>
        <source>Tritanopia</source>
        <translation>3 型 2 色覚</translation>
    </message>
    <message>
        <source>Protanomaly</source>
        <translation>1 型 3 色覚</translation>
    </message>
    <message>
        <source>Deuteranomaly</source>
        <translation>2 型 3 色覚</translation>
    </message>
    <message>
        <source>Tritanomaly</source>
        <translation>3 型 3 色覚</translation>
    </message>
    <message>
        <source>Achromatopsia</source>
        <translation>1 色覚</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Compose colours, mix paints and pick colours from photos.</source>
        <translation>色を作り、絵の具を混ぜ、写真から色を取得します。</translation>
    </message>
    <message>
        <source>A picture to show: a file or a file: address.</source>
        <translation>表示する画像：ファイル、または file: アドレス。</translation>
    </message>
    <message>
        <source>[picture]</source>
        <translation>[画像]</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>アプリケーションエラー</translation>
    </message>
</context>
<context>
    <name>tintara::BackgroundWriter</name>
    <message>
        <source>The file could not be written.</source>
        <translation>ファイルに書き込めませんでした。</translation>
    </message>
</context>
<context>
    <name>tintara::BookEntries</name>
    <message numerus="yes">
        <source>Remove %n colour(s) from the book</source>
        <translation>
            <numerusform>カラーブックから %n 色を削除</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %n colour(s) in the book</source>
        <translation>
            <numerusform>カラーブック内で %n 色を移動</numerusform>
        </translation>
    </message>
    <message>
        <source>Rename a colour in the book</source>
        <translation>カラーブックの色の名前を変更</translation>
    </message>
    <message numerus="yes">
        <source>Add %n colour(s) to the book</source>
        <translation>
            <numerusform>カラーブックに %n 色を追加</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a colour to the book</source>
        <translation>カラーブックに色を追加</translation>
    </message>
</context>
<context>
    <name>tintara::ColourBookWindow</name>
    <message>
        <source>Palettes</source>
        <translation>パレット</translation>
    </message>
    <message>
        <source>Colour book</source>
        <translation>カラーブック</translation>
    </message>
    <message>
        <source>Colours of the palette</source>
        <translation>パレットの色</translation>
    </message>
    <message>
        <source>New palette</source>
        <translation>新しいパレット</translation>
    </message>
    <message>
        <source>Remove palette</source>
        <translation>パレットを削除</translation>
    </message>
    <message>
        <source>Add swatches</source>
        <translation>スウォッチを追加</translation>
    </message>
    <message>
        <source>Load into swatches</source>
        <translation>スウォッチに読み込む</translation>
    </message>
    <message>
        <source>Import palette…</source>
        <translation>パレットをインポート…</translation>
    </message>
    <message>
        <source>Export palette…</source>
        <translation>パレットをエクスポート…</translation>
    </message>
    <message>
        <source>Add structure colour</source>
        <translation>構成色を追加</translation>
    </message>
    <message>
        <source>Remove colours</source>
        <translation>色を削除</translation>
    </message>
    <message>
        <source>Harmonies</source>
        <translation>配色</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>Colour vision</source>
        <translation>色覚</translation>
    </message>
    <message>
        <source>Picked</source>
        <translation>取得した色</translation>
    </message>
    <message>
        <source>Rename palette</source>
        <translation>パレット名を変更</translation>
    </message>
    <message>
        <source>Palette %1</source>
        <translation>パレット %1</translation>
    </message>
    <message>
        <source>Swatches</source>
        <translation>スウォッチ</translation>
    </message>
    <message>
        <source>Import palette</source>
        <translation>パレットのインポート</translation>
    </message>
    <message numerus="yes">
        <source>%n colour(s) of the palette came in another colour model and were converted to sRGB.</source>
        <translation>
            <numerusform>パレットの %n 色は別のカラーモデルで書かれていたため、sRGB に変換しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a colour to the book</source>
        <translation>カラーブックに色を追加</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n colour(s) from the book</source>
        <translation>
            <numerusform>カラーブックから %n 色を削除</numerusform>
        </translation>
    </message>
    <message>
        <source>Carry to the window</source>
        <translation>ウィンドウへ持っていく</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Use as paint box</source>
        <translation>絵の具箱として使う</translation>
    </message>
    <message>
        <source>No paint box</source>
        <translation>絵の具箱なし</translation>
    </message>
    <message>
        <source>&quot;Mix from the paint box&quot; (Ctrl+Shift+B) chooses up to four paints of this palette</source>
        <extracomment>The button that marks the palette shown as the paint box.</extracomment>
        <translation>「絵の具箱で再現」（Ctrl+Shift+B）はこのパレットから最大4色を選びます</translation>
    </message>
    <message>
        <source>The paint box</source>
        <translation>絵の具箱</translation>
    </message>
</context>
<context>
    <name>tintara::ColourEntryDialog</name>
    <message>
        <source>Enter colour</source>
        <translation>色の入力</translation>
    </message>
    <message>
        <source>&amp;Colour (#RRGGBB, rgb(), hsl() or a name):</source>
        <translation>色 (#RRGGBB、rgb()、hsl() または色名)(&amp;C):</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Why the colour is refused</source>
        <translation>色が受け付けられない理由</translation>
    </message>
</context>
<context>
    <name>tintara::ColourExchange</name>
    <message>
        <source>Drop on %1</source>
        <translation>%1にドロップ</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>%1 をコピー</translation>
    </message>
    <message>
        <source>Paste colour</source>
        <translation>色を貼り付け</translation>
    </message>
    <message>
        <source>Paste on %1</source>
        <translation>%1に貼り付け</translation>
    </message>
    <message>
        <source>Enter colour…</source>
        <translation>色を入力…</translation>
    </message>
    <message>
        <source>Mix from the paints</source>
        <translation>絵の具で再現</translation>
    </message>
    <message>
        <source>Pick from screen</source>
        <translation>画面から色を取得</translation>
    </message>
    <message>
        <source>Save swatches as palette…</source>
        <translation>スウォッチをパレットとして保存…</translation>
    </message>
    <message>
        <source>Load palette…</source>
        <translation>パレットを読み込む…</translation>
    </message>
    <message>
        <source>Reset to the start colours</source>
        <translation>初期の色に戻す</translation>
    </message>
    <message>
        <source>Enter colour on %1</source>
        <translation>%1に色を入力</translation>
    </message>
    <message>
        <source>Enter colour</source>
        <translation>色の入力</translation>
    </message>
    <message>
        <source>The program that holds the clipboard did not answer: nothing was pasted</source>
        <translation>クリップボードを保持しているプログラムが応答しませんでした。何も貼り付けていません</translation>
    </message>
    <message>
        <source>clipboard image</source>
        <translation>クリップボードの画像</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>The clipboard holds no colour, picture or file name to paste</source>
        <translation>クリップボードに貼り付けられる色、画像、ファイル名がありません</translation>
    </message>
    <message>
        <source>Reset swatches</source>
        <translation>スウォッチのリセット</translation>
    </message>
    <message>
        <source>Load palette</source>
        <translation>パレットの読み込み</translation>
    </message>
    <message>
        <source>GIMP Palette (*.gpl)</source>
        <translation>GIMP パレット (*.gpl)</translation>
    </message>
    <message>
        <source>The palette holds no colours</source>
        <translation>パレットに色がありません</translation>
    </message>
    <message numerus="yes">
        <source>Loaded %n colours into the first %n swatches</source>
        <translation>
            <numerusform>%n 色を先頭の %n 個のスウォッチに読み込みました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Loaded the first %1 of %n colours</source>
        <translation>
            <numerusform>%n 色のうち最初の %1 色を読み込みました</numerusform>
        </translation>
    </message>
    <message>
        <source>Add to colour book</source>
        <translation>カラーブックに追加</translation>
    </message>
    <message>
        <source>Colour book</source>
        <translation>カラーブック</translation>
    </message>
    <message>
        <source>Mix from the paint box</source>
        <translation>絵の具箱で再現</translation>
    </message>
</context>
<context>
    <name>tintara::ContrastCheck</name>
    <message>
        <source>Sample text, and large text</source>
        <translation>サンプルの文字と大きな文字</translation>
    </message>
    <message>
        <source>Selected as text</source>
        <translation>選択色を文字色に</translation>
    </message>
    <message>
        <source>Selected as background</source>
        <translation>選択色を背景色に</translation>
    </message>
    <message>
        <source>Nearest text colour for AA</source>
        <translation>AA を満たす最も近い文字色</translation>
    </message>
    <message>
        <source>Nearest text colour for AAA</source>
        <translation>AAA を満たす最も近い文字色</translation>
    </message>
    <message>
        <source>Add text colour</source>
        <translation>文字色を追加</translation>
    </message>
    <message>
        <source>passes</source>
        <translation>合格</translation>
    </message>
    <message>
        <source>fails</source>
        <translation>不合格</translation>
    </message>
    <message>
        <source>Contrast %1:1. AA: %2 for normal text, %3 for large text. AAA: %4 for normal text, %5 for large text. APCA: Lc %6.</source>
        <translation>コントラスト %1:1。AA：通常の文字は%2、大きな文字は%3。AAA：通常の文字は%4、大きな文字は%5。APCA：Lc %6。</translation>
    </message>
    <message>
        <source>No text colour of this hue reaches AAA on this background.</source>
        <translation>この背景では、この色相で AAA を満たす文字色はありません。</translation>
    </message>
    <message>
        <source>No text colour of this hue reaches AA on this background.</source>
        <translation>この背景では、この色相で AA を満たす文字色はありません。</translation>
    </message>
</context>
<context>
    <name>tintara::HelpDialog</name>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>ヘルプの本文</translation>
    </message>
    <message>
        <source>No web browser could be started to show %1</source>
        <translation>%1 を表示する Web ブラウザーを起動できませんでした</translation>
    </message>
</context>
<context>
    <name>tintara::KeptColoursFile</name>
    <message>
        <source>It is far too large</source>
        <translation>ファイルが大きすぎます</translation>
    </message>
    <message>
        <source>It was kept as &quot;%1&quot;.</source>
        <translation>ファイルは「%1」として残してあります。</translation>
    </message>
    <message>
        <source>It could not be moved aside and stays as it is.</source>
        <translation>ファイルは別名に移せなかったため、そのままです。</translation>
    </message>
    <message>
        <source>The colours kept from the last run could not be read from &quot;%1&quot;: %2. Tintara starts with its own colours. %3</source>
        <translation>前回保存した色を「%1」から読み込めませんでした：%2。Tintara は初期の色で起動します。%3</translation>
    </message>
    <message>
        <source>The colours cannot be kept for the next run. %1</source>
        <translation>次回のために色を保存できません。%1</translation>
    </message>
    <message>
        <source>Its swatches are no GIMP palette (line %1)</source>
        <translation>スウォッチの部分が GIMP パレットになっていません（%1 行目）</translation>
    </message>
    <message numerus="yes">
        <source>It holds %n swatches instead of %1</source>
        <translation>
            <numerusform>スウォッチが %1 個ではなく %n 個あります</numerusform>
        </translation>
    </message>
    <message>
        <source>The %1 holds no colour</source>
        <translation>「%1」に色がありません</translation>
    </message>
    <message>
        <source>The %1 holds no number from 0 to %2</source>
        <translation>「%1」に 0〜%2 の数値がありません</translation>
    </message>
    <message>
        <source>The mixing is neither light nor paint</source>
        <translation>混ぜ方が「光」でも「絵の具」でもありません</translation>
    </message>
    <message>
        <source>Paint 0 does not exist</source>
        <translation>絵の具 0 は存在しません</translation>
    </message>
    <message>
        <source>Paint %1 is written wrongly</source>
        <translation>絵の具 %1 の書式が正しくありません</translation>
    </message>
    <message>
        <source>Paint %1 holds no strength from 0.1 to 10</source>
        <translation>絵の具 %1 に 0.1〜10 の着色力がありません</translation>
    </message>
    <message>
        <source>Some of the window&apos;s colours are missing</source>
        <translation>ウィンドウの色の一部がありません</translation>
    </message>
    <message>
        <source>It is no regular file that can be read</source>
        <translation>読み取り可能な通常のファイルではありません</translation>
    </message>
    <message>
        <source>The colours kept from the last run cannot be read from &quot;%1&quot;: %2. Tintara starts with its own colours and cannot keep them.</source>
        <translation>前回保存した色を「%1」から読み込めません: %2。Tintara は既定の色で起動し、色を保存できません。</translation>
    </message>
    <message>
        <source>Another Tintara window keeps the colours: this window&apos;s colours will not be kept for the next run.</source>
        <translation>別の Tintara ウィンドウが色を保存しています。このウィンドウの色は次回の起動用に保存されません。</translation>
    </message>
    <message>
        <source>A palette is damaged at line %1</source>
        <translation>パレットが %1 行目で壊れています</translation>
    </message>
    <message>
        <source>The colour book kept from the last run cannot be read from &quot;%1&quot;: %2. Tintara starts with an empty book and cannot keep it.</source>
        <translation>前回保存したカラーブックを「%1」から読み込めません：%2。Tintara は空のカラーブックで起動し、カラーブックを保存できません。</translation>
    </message>
    <message>
        <source>The colour book kept from the last run could not be read from &quot;%1&quot;: %2. Tintara starts with an empty book. %3</source>
        <translation>前回保存したカラーブックを「%1」から読み込めませんでした：%2。Tintara は空のカラーブックで起動します。%3</translation>
    </message>
</context>
<context>
    <name>tintara::Loupe</name>
    <message>
        <source>Colour loupe</source>
        <translation>カラールーペ</translation>
    </message>
    <message>
        <source>Hexadecimal colour</source>
        <translation>16 進数の色</translation>
    </message>
    <message>
        <source>RGB colour</source>
        <translation>RGB の色</translation>
    </message>
    <message>
        <source>no colour</source>
        <translation>色なし</translation>
    </message>
    <message>
        <source>%1, sample %2 by %2, still loading</source>
        <translation>%1、サンプル %2×%2、読み込み中</translation>
    </message>
    <message>
        <source>%1, sample %2 by %2</source>
        <translation>%1、サンプル %2×%2</translation>
    </message>
</context>
<context>
    <name>tintara::MainWindow</name>
    <message>
        <source>Share of paint %1</source>
        <translation>絵の具 %1 の割合</translation>
    </message>
    <message>
        <source>Colour structure</source>
        <translation>色の構成</translation>
    </message>
    <message>
        <source>like paint</source>
        <translation>絵の具のように</translation>
    </message>
    <message>
        <source>How close the mixture comes</source>
        <translation>混色の再現度</translation>
    </message>
    <message>
        <source>Drop on %1</source>
        <translation>%1にドロップ</translation>
    </message>
    <message>
        <source>No paint box yet: choose a palette in the colour book (Ctrl+B) and &quot;Use as paint box&quot;.</source>
        <translation>絵の具箱がまだありません：カラーブック（Ctrl+B）でパレットを選び「絵の具箱として使う」を押してください。</translation>
    </message>
    <message>
        <source>The paint box &quot;%1&quot; holds no paints.</source>
        <extracomment>%1: the name of the palette marked as the paint box.</extracomment>
        <translation>絵の具箱「%1」に絵の具がありません。</translation>
    </message>
    <message numerus="yes">
        <source>The paint box &quot;%1&quot; holds %Ln paints: at most %L2 can be chosen from.</source>
        <extracomment>%1: the name of the palette marked as the paint box; %2: the most paints a paint box holds; %n: how many it holds.</extracomment>
        <translation>
            <numerusform>絵の具箱「%1」には%Ln色あります。選べるのは最大%L2色です。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tintara::MixingChoice</name>
    <message>
        <source>Mix like light (average)</source>
        <translation>光のように混ぜる（平均）</translation>
    </message>
    <message>
        <source>Mix like paint (pigments)</source>
        <translation>絵の具のように混ぜる（顔料）</translation>
    </message>
    <message>
        <source>Paint strength…</source>
        <translation>着色力…</translation>
    </message>
    <message>
        <source>Mix like paint</source>
        <translation>絵の具のように混ぜる</translation>
    </message>
    <message>
        <source>Mix like light</source>
        <translation>光のように混ぜる</translation>
    </message>
    <message>
        <source>Strength of paint %1</source>
        <translation>絵の具 %1 の着色力</translation>
    </message>
    <message>
        <source>Describe paint…</source>
        <translation>色見本から絵の具を設定…</translation>
    </message>
    <message>
        <source>Rename paint…</source>
        <translation>絵の具の名前を変更…</translation>
    </message>
    <message>
        <source>Strength of %1</source>
        <extracomment>%1 the paint&apos;s name.</extracomment>
        <translation>%1の着色力</translation>
    </message>
    <message>
        <source>How strongly %1 colours a mixture like paint, from %2 to %3:
1 for an ordinary paint, more for one that overwhelms white.</source>
        <translation>絵の具のように混ぜるとき、%1がどれだけ強く色を付けるか（%2〜%3）：
普通の絵の具は1、白に負けない強い絵の具はそれより大きくします。</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>着色力</translation>
    </message>
    <message>
        <source>A strength is a number from %1 to %2.</source>
        <translation>着色力は%1〜%2の数値です。</translation>
    </message>
    <message>
        <source>Rename paint</source>
        <translation>絵の具の名前を変更</translation>
    </message>
    <message>
        <source>New name of %1:</source>
        <extracomment>%1 the paint&apos;s name as it is.</extracomment>
        <translation>%1の新しい名前:</translation>
    </message>
    <message>
        <source>Rename paint %1</source>
        <translation>絵の具 %1 の名前を変更</translation>
    </message>
    <message>
        <source>Describe paint %1</source>
        <translation>絵の具 %1 を色見本から設定</translation>
    </message>
</context>
<context>
    <name>tintara::PaintDescription</name>
    <message>
        <source>Describe paint</source>
        <translation>色見本から絵の具を設定</translation>
    </message>
    <message>
        <source>&amp;Masstone:</source>
        <translation>マストーン(&amp;M):</translation>
    </message>
    <message>
        <source>&amp;Tint with white:</source>
        <translation>白との混色(&amp;T):</translation>
    </message>
    <message>
        <source>&amp;White:</source>
        <translation>白(&amp;W):</translation>
    </message>
    <message>
        <source>Masstone</source>
        <translation>マストーン</translation>
    </message>
    <message>
        <source>Tint with white</source>
        <translation>白との混色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>名前(&amp;N):</translation>
    </message>
    <message>
        <source>Picked colour</source>
        <translation>取得した色</translation>
    </message>
    <message>
        <source>Takes the colour picked last, from the picture (L for the loupe) or the screen</source>
        <translation>画像（ルーペは L）または画面から最後に取得した色を入れます</translation>
    </message>
    <message>
        <source>Parts of paint</source>
        <translation>絵の具の部数</translation>
    </message>
    <message>
        <source>Parts of white</source>
        <translation>白の部数</translation>
    </message>
    <message>
        <source>parts paint to</source>
        <extracomment>Between the parts of paint and the parts of white of a tint: &quot;10.7 parts paint to 89.3 parts white&quot;.</extracomment>
        <translation>部の絵の具に</translation>
    </message>
    <message>
        <source>parts white</source>
        <translation>部の白</translation>
    </message>
    <message>
        <source>The tint the paint gives</source>
        <translation>この絵の具で得られる白との混色</translation>
    </message>
    <message>
        <source>The fit gives:</source>
        <translation>計算結果:</translation>
    </message>
    <message>
        <source>A swatch card shows a paint alone (its masstone) beside a tint of it with white. From the two, and the parts they were mixed in, the paint is told how it absorbs and scatters light, so that it tints as the real paint does.</source>
        <translation>色見本カードには、絵の具だけの色（マストーン）と、白との混色が並んでいます。この2色と混ぜた部数から、絵の具が光をどう吸収し散乱するかを求め、実際の絵の具と同じように白と混ざるようにします。</translation>
    </message>
    <message>
        <source>Each of the three colours is needed, as #RRGGBB, rgb() or a name.</source>
        <translation>3つの色すべてが必要です（#RRGGBB、rgb()、または色名）。</translation>
    </message>
    <message>
        <source>%1, ΔE %2 from the card&apos;s tint</source>
        <extracomment>%1 the tint the fitted paint gives, %2 its difference from the card&apos;s tint.</extracomment>
        <translation>%1、カードの混色との差はΔE %2</translation>
    </message>
    <message>
        <source>Mixed &amp;from:</source>
        <translation>混合比(&amp;F):</translation>
    </message>
</context>
<context>
    <name>tintara::PaintMatching</name>
    <message>
        <source>Mix from the paints</source>
        <translation>絵の具で再現</translation>
    </message>
    <message>
        <source>%1; as the sliders now stand: %2</source>
        <translation>%1。現在のスライダーの位置では：%2</translation>
    </message>
    <message>
        <source>Mixing from the paints… (Esc stops)</source>
        <extracomment>Under the mixer while &quot;Mix from the paints&quot; searches.</extracomment>
        <translation>絵の具で再現中…（Escで中止）</translation>
    </message>
    <message>
        <source>Mixing from the paint box… (Esc stops)</source>
        <extracomment>Under the mixer while &quot;Mix from the paint box&quot; searches.</extracomment>
        <translation>絵の具箱で再現中…（Escで中止）</translation>
    </message>
    <message>
        <source>Search stopped.</source>
        <extracomment>Under the mixer, when Esc or a change of the paints stopped &quot;Mix from the paints&quot; or &quot;from the paint box&quot;.</extracomment>
        <translation>検索を中止しました。</translation>
    </message>
    <message>
        <source>Mix from the paint box</source>
        <translation>絵の具箱で再現</translation>
    </message>
</context>
<context>
    <name>tintara::PictureLoader</name>
    <message>
        <source>Opening</source>
        <translation>開いています</translation>
    </message>
    <message>
        <source>Opening the picture…</source>
        <translation>画像を開いています…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>tintara::PicturePicking</name>
    <message>
        <source>Pick</source>
        <translation>色の取得</translation>
    </message>
    <message>
        <source>Choose colour</source>
        <translation>色の選択</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no file on this computer.</source>
        <translation>「%1」はこのコンピューター上のファイルではありません。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>ファイル「%1」は存在しません。</translation>
    </message>
</context>
<context>
    <name>tintara::PortalColourPick</name>
    <message>
        <source>The colour could not be picked from the screen.</source>
        <translation>画面から色を取得できませんでした。</translation>
    </message>
    <message>
        <source>The desktop&apos;s colour picker did not answer.</source>
        <translation>デスクトップのカラーピッカーが応答しませんでした。</translation>
    </message>
    <message>
        <source>The desktop&apos;s colour picker failed: %1</source>
        <translation>デスクトップのカラーピッカーでエラーが発生しました: %1</translation>
    </message>
    <message>
        <source>The desktop&apos;s colour picker answered with no colour that can be shown.</source>
        <translation>デスクトップのカラーピッカーから表示できる色が返されませんでした。</translation>
    </message>
</context>
<context>
    <name>tintara::SampleSaving</name>
    <message>
        <source>JPEG sample</source>
        <translation>JPEG 色見本</translation>
    </message>
    <message>
        <source>Exact PNG sample</source>
        <translation>正確な PNG 色見本</translation>
    </message>
</context>
<context>
    <name>tintara::ScreenPicker</name>
    <message>
        <source>This desktop does not let programs pick colours from the screen.</source>
        <translation>このデスクトップでは、プログラムが画面から色を取得できません。</translation>
    </message>
</context>
<context>
    <name>tintara::SwatchRow</name>
    <message>
        <source>Carry to the window</source>
        <translation>ウィンドウへ持っていく</translation>
    </message>
    <message>
        <source>Add to the palette</source>
        <translation>パレットに追加</translation>
    </message>
</context>
<context>
    <name>tintara::VisionChoice</name>
    <message>
        <source>Severity</source>
        <translation>程度</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>The picture and the book show the colours as seen with it (after Machado, Oliveira and Fernandes, 2009); picking takes the true colours.</source>
        <translation>画像とカラーブックには、その色覚での見え方で色が表示されます（Machado、Oliveira、Fernandes、2009 に基づく）。色を取得すると本来の色が得られます。</translation>
    </message>
</context>
<context>
    <name>tintara::X11ScreenPick</name>
    <message>
        <source>There is no screen to pick a colour from.</source>
        <translation>色を取得できる画面がありません。</translation>
    </message>
</context>
</TS>
