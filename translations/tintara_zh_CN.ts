<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AtomicFile</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>无法创建文件“%1”。%2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>无法写入文件“%1”。%2</translation>
    </message>
    <message>
        <source>Its owner and group cannot be kept: %1</source>
        <translation>无法保留其所有者和组：%1</translation>
    </message>
    <message>
        <source>It has other hard links, which replacing it would break</source>
        <translation>该文件还有其他硬链接，替换它会破坏这些链接</translation>
    </message>
</context>
<context>
    <name>ColourBookWindow</name>
    <message>
        <source>GIMP palette</source>
        <translation>GIMP 调色板</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange</source>
        <translation>Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>Krita palette</source>
        <translation>Krita 调色板</translation>
    </message>
    <message>
        <source>LibreOffice palette</source>
        <translation>LibreOffice 调色板</translation>
    </message>
    <message>
        <source>CSS custom properties</source>
        <translation>CSS 自定义属性</translation>
    </message>
    <message>
        <source>List of hex colours</source>
        <translation>十六进制颜色列表</translation>
    </message>
</context>
<context>
    <name>ColourText</name>
    <message>
        <source>The text is empty</source>
        <translation>文本为空</translation>
    </message>
    <message>
        <source>Not a colour: &quot;%1&quot;</source>
        <translation>不是颜色：“%1”</translation>
    </message>
    <message>
        <source>Transparent is no colour that a place can show</source>
        <translation>透明不是可以显示的颜色</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a hex colour: only the digits 0 to 9 and A to F follow #</source>
        <translation>“%1”不是十六进制颜色：# 后只能是数字 0 到 9 和字母 A 到 F</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; is not a hex colour: it has %n digits, not 3, 4, 6 or 8</source>
        <translation>
            <numerusform>“%1”不是十六进制颜色：它有 %n 位，而不是 3、4、6 或 8 位</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>“%1”不是数字</translation>
    </message>
    <message>
        <source>%1 is not a channel value from 0 to 255</source>
        <translation>%1 不是 0 到 255 之间的通道值</translation>
    </message>
    <message>
        <source>%1 is not a channel value from 0% to 100%</source>
        <translation>%1 不是 0% 到 100% 之间的通道值</translation>
    </message>
    <message>
        <source>%1 is not a hue: write degrees, as 120 or 120deg</source>
        <translation>%1 不是色相：请写成度数，如 120 或 120deg</translation>
    </message>
    <message>
        <source>%1 is not a saturation from 0% to 100%</source>
        <translation>%1 不是 0% 到 100% 之间的饱和度</translation>
    </message>
    <message>
        <source>%1 is not a lightness from 0% to 100%</source>
        <translation>%1 不是 0% 到 100% 之间的亮度</translation>
    </message>
    <message>
        <source>%1 is not a chroma: it is 0 or more</source>
        <translation>%1 不是色度：色度应大于或等于 0</translation>
    </message>
    <message>
        <source>%1 is not an opacity</source>
        <translation>%1 不是不透明度</translation>
    </message>
    <message>
        <source>A value is missing between two commas</source>
        <translation>两个逗号之间缺少一个值</translation>
    </message>
    <message>
        <source>Values are separated by commas or by spaces, not by both</source>
        <translation>各值应以逗号或空格分隔，不能混用</translation>
    </message>
    <message>
        <source>One opacity follows the &quot;/&quot;</source>
        <translation>“/”后应跟一个不透明度</translation>
    </message>
    <message>
        <source>&quot;%1&quot; lacks its closing &quot;)&quot;</source>
        <translation>“%1”缺少右括号“)”</translation>
    </message>
    <message>
        <source>Nothing may follow the &quot;)&quot; of &quot;%1&quot;</source>
        <translation>“%1”的“)”之后不能再有内容</translation>
    </message>
    <message>
        <source>oklch() takes its values separated by spaces, not by commas</source>
        <translation>oklch() 的值以空格分隔，而不是逗号</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; holds %n values, not red, green and blue</source>
        <translation>
            <numerusform>“%1”包含 %n 个值，而不是红、绿、蓝三个值</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; holds %n values, not hue, saturation and lightness</source>
        <translation>
            <numerusform>“%1”包含 %n 个值，而不是色相、饱和度、亮度三个值</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; holds %n values, not lightness, chroma and hue</source>
        <translation>
            <numerusform>“%1”包含 %n 个值，而不是亮度、色度、色相三个值</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; lies outside the sRGB colours that a place can show</source>
        <translation>“%1”超出了可显示的 sRGB 色域</translation>
    </message>
    <message>
        <source>%1, red %2, green %3, blue %4</source>
        <translation>%1，红 %2，绿 %3，蓝 %4</translation>
    </message>
</context>
<context>
    <name>HarmonyRows</name>
    <message>
        <source>Complementary</source>
        <translation>互补色</translation>
    </message>
    <message>
        <source>Analogous</source>
        <translation>类似色</translation>
    </message>
    <message>
        <source>Triadic</source>
        <translation>三角色</translation>
    </message>
    <message>
        <source>Split complementary</source>
        <translation>分裂互补色</translation>
    </message>
    <message>
        <source>Tetradic</source>
        <translation>四角色</translation>
    </message>
    <message>
        <source>Tints</source>
        <translation>浅色调</translation>
    </message>
    <message>
        <source>Shades</source>
        <translation>深色调</translation>
    </message>
    <message>
        <source>Tones</source>
        <translation>灰色调</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Exit</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Visit Web Site</source>
        <translation>访问网站</translation>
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
        <translation>创建任意颜色。
混合颜色。
打开任意照片，或将照片拖入程序窗口。
用鼠标单击照片。
用鼠标单击某个颜色，会出现
“添加颜色”字样，
再单击要放置颜色的位置。</translation>
    </message>
    <message>
        <source>The author of the program
The Tintara developers</source>
        <translation>程序作者
Tintara 开发者</translation>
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
        <translation>按光混合或按颜料混合。
按光混合（初始方式）取各颜料的平均值，
如同彩色光相混：黄与蓝得到灰色。
按颜料混合则混合色素：黄与蓝得到绿色，
加白变浅，加黑变暗。
可在颜料或混合色的菜单（右键）中选择，
或按 Ctrl+Shift+M。
颜料的菜单可设置着色力：能压过白色的
颜料设大些，较弱的颜料设小些。</translation>
    </message>
    <message>
        <source>Every colour has a menu (right button): copy
it as text, paste or type one, mix it from the
paints. The swatches&apos; menu saves and loads them
as a palette, or brings back the start colours.</source>
        <translation>每个颜色都有菜单（右键）：可将其复制为
文本、粘贴或输入颜色、用颜料调配。
色板的菜单可将色板保存为调色板或从
调色板载入，也可恢复初始颜色。</translation>
    </message>
    <message>
        <source>In «MIXING OF PAINTS» proportions of paints are shown.
In «COLOUR STRUCTURE» three colours are shown and
brightness of these colours. Connection of three
colours of various brightness.</source>
        <translation>“颜料混合”中显示各颜料的比例。
“颜色构成”中显示三种颜色及其亮度，
即三种不同亮度颜色的组合。</translation>
    </message>
    <message>
        <source>Mix from the paints (Ctrl+M) sets the shares
that come closest to a colour, and says a recipe
in whole parts under the mixer, such as
«2 parts Yellow, 1 part Blue»: measure the paints
in those proportions, with any spoon or tube.</source>
        <translation>“用颜料调配”(Ctrl+M) 会设置最接近
某个颜色的比例，并在混合区下方给出
整数份的配方，例如“2 份黄色、1 份蓝色”：
用任意勺子或颜料管按此比例量取颜料即可。</translation>
    </message>
    <message>
        <source>Paints like the tubes.
Describe a paint from its swatch card (its menu):
the paint alone, a tint of it with white and
the parts of each; it then tints as it did.
Or carry a measured paint onto it from the
colour book (Ctrl+B). The mixed colour carried
onto a paint is a premix that mixes again.</source>
        <translation>像管装颜料一样的颜料。
可在颜料的菜单中按色卡设定颜料：
填入颜料本色、加白冲淡色及各自
份数，它便会像色卡上那样冲淡。
也可从颜色簿（Ctrl+B）把实测颜料
携带到颜料上。携带到颜料上的
混合色是预调颜料，可再次参与混合。</translation>
    </message>
    <message>
        <source>The measured paints: oil paints of the Revigo
project (Geldof, Proaño Gaibor, Kirchner and
Ligterink, Heritage Science 6:17, 2018), CC0;
«Acrylic paint measurements by Michal Iwanicki
(PaintMixing), CC BY 4.0».</source>
        <translation>实测颜料：油画颜料来自 Revigo 项目
（Geldof、Proaño Gaibor、
Kirchner 和 Ligterink，
Heritage Science 6:17, 2018），CC0；
丙烯颜料来自“Acrylic paint
measurements by Michal Iwanicki
(PaintMixing), CC BY 4.0”。</translation>
    </message>
    <message>
        <source>The paint box.
Mark a palette of up to 24 paints in the colour
book with «Use as paint box»: your own tubes, or
the measured paints. Mix from the paint box
(Ctrl+Shift+B) chooses the best four of them and
their shares, puts them on the paints and says
the recipe. It can take minutes; Esc stops it.</source>
        <translation>颜料盒。
在颜色簿中用「用作颜料盒」标记一个最多
24 种颜料的调色板：你自己的颜料管，或已测量
的颜料。「用颜料盒调配」（Ctrl+Shift+B）选出
最佳的四种及其份量，放到颜料上并给出配方。
可能需要几分钟；按 Esc 停止。</translation>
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
        <translation>快捷键
L  图片上的放大镜：显示原始像素。
P  从屏幕任意位置拾取颜色。
Ctrl+M  用颜料调配构成色。
Ctrl+Shift+B  用颜料盒调配构成色。
Ctrl+Shift+M  切换按光或按颜料混合。
Ctrl+L  输入颜色：#336699、rgb()、名称。
Ctrl+Z  撤销；
Ctrl+Shift+Z 或 Ctrl+Y  重做。
Ctrl+C  复制构成色。
Ctrl+V  粘贴颜色、图片或文件。
Esc  放下携带的颜色，停止搜索。
Ctrl+O  打开图片；F1  本帮助；
Ctrl+Q  关闭窗口。</translation>
    </message>
</context>
<context>
    <name>MainWindowDesign</name>
    <message>
        <source>COLOUR STRUCTURE</source>
        <translation>颜色构成</translation>
    </message>
    <message>
        <source>MIXING OF PAINTS</source>
        <translation>颜料混合</translation>
    </message>
    <message>
        <source>TO ADD COLOUR</source>
        <translation>添加颜色</translation>
    </message>
    <message>
        <source>Paint 1</source>
        <translation>颜料 1</translation>
    </message>
    <message>
        <source>Paint 2</source>
        <translation>颜料 2</translation>
    </message>
    <message>
        <source>Paint 3</source>
        <translation>颜料 3</translation>
    </message>
    <message>
        <source>Paint 4</source>
        <translation>颜料 4</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Picked colour</source>
        <translation>拾取的颜色</translation>
    </message>
    <message>
        <source> OPEN</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Open picture</source>
        <translation>打开图片</translation>
    </message>
    <message>
        <source>PALETTE</source>
        <translation>调色板</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>调色板</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save picked colour</source>
        <translation>保存拾取的颜色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝</translation>
    </message>
    <message>
        <source>Share of paint 1</source>
        <translation>颜料 1 的比例</translation>
    </message>
    <message>
        <source>Share of paint 2</source>
        <translation>颜料 2 的比例</translation>
    </message>
    <message>
        <source>Share of paint 3</source>
        <translation>颜料 3 的比例</translation>
    </message>
    <message>
        <source>Structure colour</source>
        <translation>构成色</translation>
    </message>
    <message>
        <source>Mixed colour</source>
        <translation>混合色</translation>
    </message>
    <message>
        <source>Share of paint 4</source>
        <translation>颜料 4 的比例</translation>
    </message>
    <message>
        <source>Save big swatch colour</source>
        <translation>保存大色板的颜色</translation>
    </message>
    <message>
        <source>Big swatch</source>
        <translation>大色板</translation>
    </message>
    <message>
        <source>Swatch 2</source>
        <translation>色板 2</translation>
    </message>
    <message>
        <source>Swatch 3</source>
        <translation>色板 3</translation>
    </message>
    <message>
        <source>Swatch 4</source>
        <translation>色板 4</translation>
    </message>
    <message>
        <source>Swatch 5</source>
        <translation>色板 5</translation>
    </message>
    <message>
        <source>Swatch 6</source>
        <translation>色板 6</translation>
    </message>
    <message>
        <source>Swatch 7</source>
        <translation>色板 7</translation>
    </message>
    <message>
        <source>Swatch 8</source>
        <translation>色板 8</translation>
    </message>
    <message>
        <source>Swatch 9</source>
        <translation>色板 9</translation>
    </message>
    <message>
        <source>Swatch 10</source>
        <translation>色板 10</translation>
    </message>
    <message>
        <source>Swatch 11</source>
        <translation>色板 11</translation>
    </message>
    <message>
        <source>Swatch 12</source>
        <translation>色板 12</translation>
    </message>
    <message>
        <source>Swatch 13</source>
        <translation>色板 13</translation>
    </message>
    <message>
        <source>Swatch 14</source>
        <translation>色板 14</translation>
    </message>
    <message>
        <source>Swatch 15</source>
        <translation>色板 15</translation>
    </message>
    <message>
        <source>Swatch 16</source>
        <translation>色板 16</translation>
    </message>
    <message>
        <source>Swatch 17</source>
        <translation>色板 17</translation>
    </message>
    <message>
        <source>Swatch 18</source>
        <translation>色板 18</translation>
    </message>
    <message>
        <source>Swatch 19</source>
        <translation>色板 19</translation>
    </message>
    <message>
        <source>Swatch 20</source>
        <translation>色板 20</translation>
    </message>
    <message>
        <source>Swatch 21</source>
        <translation>色板 21</translation>
    </message>
    <message>
        <source>Swatch 22</source>
        <translation>色板 22</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
</context>
<context>
    <name>MeasuredPaints</name>
    <message>
        <source>Oil paints (measured)</source>
        <translation>油画颜料（实测）</translation>
    </message>
    <message>
        <source>Acrylic paints (measured)</source>
        <translation>丙烯颜料（实测）</translation>
    </message>
</context>
<context>
    <name>ModelDisplay</name>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>%1, near the CSS colour %2</source>
        <translation>%1，接近 CSS 颜色 %2</translation>
    </message>
    <message>
        <source>%1, mixed like paint</source>
        <translation>%1，按颜料混合</translation>
    </message>
    <message>
        <source>plain colour, strength %1</source>
        <translation>仅有颜色，着色力：%1</translation>
    </message>
    <message>
        <source>described from a swatch card, strength %1</source>
        <translation>按色卡设定，着色力：%1</translation>
    </message>
    <message>
        <source>measured paint, strength %1</source>
        <translation>实测颜料，着色力：%1</translation>
    </message>
    <message>
        <source>premix, strength %1</source>
        <translation>预调颜料，着色力：%1</translation>
    </message>
</context>
<context>
    <name>PaletteFile</name>
    <message>
        <source>Line %1: the red value is missing</source>
        <translation>第 %1 行：缺少红色值</translation>
    </message>
    <message>
        <source>Line %1: the green value is missing</source>
        <translation>第 %1 行：缺少绿色值</translation>
    </message>
    <message>
        <source>Line %1: the blue value is missing</source>
        <translation>第 %1 行：缺少蓝色值</translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; is not a number</source>
        <translation>第 %1 行：“%2”不是数字</translation>
    </message>
    <message>
        <source>Line %1: %2 is not a channel value from 0 to 255</source>
        <translation>第 %1 行：%2 不是 0 到 255 之间的通道值</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be opened as a palette</source>
        <translation>无法将文件“%1”作为调色板打开</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large to be a GIMP palette</source>
        <translation>文件“%1”太大，不可能是 GIMP 调色板</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a GIMP palette</source>
        <translation>文件“%1”不是 GIMP 调色板</translation>
    </message>
    <message>
        <source>The palette &quot;%1&quot; cannot be read. %2</source>
        <translation>无法读取调色板“%1”。%2</translation>
    </message>
    <message>
        <source>the red value is missing</source>
        <translation>缺少红色值</translation>
    </message>
    <message>
        <source>the green value is missing</source>
        <translation>缺少绿色值</translation>
    </message>
    <message>
        <source>the blue value is missing</source>
        <translation>缺少蓝色值</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>“%1”不是数字</translation>
    </message>
    <message>
        <source>%1 is not a channel value from 0 to 255</source>
        <translation>%1 不是 0 到 255 之间的通道值</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour of six hex digits</source>
        <translation>“%1”不是六位十六进制颜色</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour value</source>
        <translation>“%1”不是颜色值</translation>
    </message>
    <message>
        <source>colours of the model &quot;%1&quot; cannot be read</source>
        <translation>无法读取颜色模型“%1”的颜色</translation>
    </message>
    <message>
        <source>the XML is broken: %1</source>
        <translation>XML 已损坏：%1</translation>
    </message>
    <message>
        <source>a comment starts here and is never closed</source>
        <translation>注释从此处开始，但没有结束</translation>
    </message>
    <message>
        <source>the palette holds more than %1 colours</source>
        <translation>调色板中的颜色超过 %1 种</translation>
    </message>
    <message>
        <source>the file is of version %1, which cannot be read</source>
        <translation>文件版本为 %1，无法读取</translation>
    </message>
    <message>
        <source>the file is too short for the %1 blocks it announces</source>
        <translation>文件太短，容纳不下其声明的 %1 个块</translation>
    </message>
    <message>
        <source>the block&apos;s length of %1 bytes does not fit its contents or the file</source>
        <translation>块的长度 %1 字节与其内容或文件不符</translation>
    </message>
    <message>
        <source>the name&apos;s length of %1 characters runs past its block</source>
        <translation>名称的长度 %1 个字符超出了其所在的块</translation>
    </message>
    <message>
        <source>the name is not ended by a 0 or holds one inside</source>
        <translation>名称没有以 0 结尾，或其中含有 0</translation>
    </message>
    <message>
        <source>the name holds half of a UTF-16 character (an unpaired surrogate)</source>
        <translation>名称中含有半个 UTF-16 字符（未配对的代理项）</translation>
    </message>
    <message>
        <source>a colour value is not a finite number</source>
        <translation>颜色值不是有限的数</translation>
    </message>
    <message>
        <source>It is no zip archive: %1</source>
        <translation>不是 ZIP 压缩文件：%1</translation>
    </message>
    <message>
        <source>The archive holds no %1</source>
        <translation>压缩文件中没有 %1</translation>
    </message>
    <message>
        <source>%1 in the archive unpacks to more than %2 bytes</source>
        <translation>压缩文件中的 %1 解压后超过 %2 字节</translation>
    </message>
    <message>
        <source>%1 in the archive is damaged: its data disagree with its size or check sum</source>
        <translation>压缩文件中的 %1 已损坏：其数据与其大小或校验和不符</translation>
    </message>
    <message>
        <source>The palette could not be packed: %1</source>
        <translation>无法打包调色板：%1</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; holds no %2 palette</source>
        <translation>文件“%1”中没有 %2 调色板</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1，第 %2 行：%3</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>Byte %1: %2</source>
        <translation>第 %1 字节：%2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is of no palette kind that can be read: palettes have names ending in %2</source>
        <translation>文件“%1”不是可读取的调色板类型：调色板的名称以 %2 结尾</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large to be a palette: more than %2 MiB</source>
        <translation>文件“%1”太大，不可能是调色板：超过 %2 MiB</translation>
    </message>
    <message>
        <source>No palette can be written as &quot;%1&quot;: palettes have names ending in %2</source>
        <translation>无法写入名为“%1”的调色板：调色板的名称以 %2 结尾</translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>The file &quot;%1&quot; could not be opened as a picture.</source>
        <translation>无法将文件“%1”作为图片打开。</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large to open: it has more than %2 million pixels.</source>
        <translation>图片“%1”太大，无法打开：超过 %2 百万像素。</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large to open: a side is longer than %2 pixels.</source>
        <translation>图片“%1”太大，无法打开：有一边超过 %2 像素。</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large to open: it takes more than %2 MB.</source>
        <translation>图片“%1”太大，无法打开：需要超过 %2 MB。</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>GIF Image</source>
        <translation>GIF 图像</translation>
    </message>
    <message>
        <source>Portable Network Graphics</source>
        <translation>PNG 图像</translation>
    </message>
    <message>
        <source>JPEG Image File</source>
        <translation>JPEG 图像文件</translation>
    </message>
    <message>
        <source>Bitmaps</source>
        <translation>位图</translation>
    </message>
    <message>
        <source>TIFF Images</source>
        <translation>TIFF 图像</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>图标</translation>
    </message>
    <message>
        <source>Enhanced Metafiles</source>
        <translation>增强型图元文件</translation>
    </message>
    <message>
        <source>Metafiles</source>
        <translation>图元文件</translation>
    </message>
    <message>
        <source>All (%1)</source>
        <translation>所有图片 (%1)</translation>
    </message>
    <message>
        <source>HEIF Images</source>
        <translation>HEIF 图像</translation>
    </message>
    <message>
        <source>AVIF Images</source>
        <translation>AVIF 图像</translation>
    </message>
    <message>
        <source>WebP Images</source>
        <translation>WebP 图像</translation>
    </message>
    <message>
        <source>JPEG XL Images</source>
        <translation>JPEG XL 图像</translation>
    </message>
</context>
<context>
    <name>RecipeText</name>
    <message>
        <source>%1, not visible</source>
        <translation>%1，看不出差别</translation>
    </message>
    <message>
        <source>%1, hardly visible</source>
        <translation>%1，几乎看不出差别</translation>
    </message>
    <message>
        <source>%1, visible</source>
        <translation>%1，看得出差别</translation>
    </message>
    <message>
        <source>%1, far</source>
        <translation>%1，相差很远</translation>
    </message>
    <message>
        <source>%1 (paint %2)</source>
        <translation>%1（颜料 %2）</translation>
    </message>
    <message>
        <source>%1: outside what these paints can mix</source>
        <translation>%1：超出了这些颜料能调出的范围</translation>
    </message>
    <message numerus="yes">
        <source>%n part(s) %1</source>
        <translation>
            <numerusform>%n 份%1</numerusform>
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
        <translation>名为“%1”的文件已存在。要用新的色样替换它吗？</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; already exists. Replace it with these swatches?</source>
        <translation>名为“%1”的文件已存在。要用这些色板替换它吗？</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; already exists. Replace it with this palette?</source>
        <translation>名为“%1”的文件已存在。要用此调色板替换它吗？</translation>
    </message>
</context>
<context>
    <name>VisionChoice</name>
    <message>
        <source>Normal vision</source>
        <translation>正常色觉</translation>
    </message>
    <message>
        <source>Protanopia</source>
        <translation>红色盲</translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation>绿色盲</translation>
    </message>
    <message>
        <source>Tritanopia</source>
        <translation>蓝色盲</translation>
    </message>
    <message>
        <source>Protanomaly</source>
        <translation>红色弱</translation>
    </message>
    <message>
        <source>Deuteranomaly</source>
        <translation>绿色弱</translation>
    </message>
    <message>
        <source>Tritanomaly</source>
        <translation>蓝色弱</translation>
    </message>
    <message>
        <source>Achromatopsia</source>
        <translation>全色盲</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Compose colours, mix paints and pick colours from photos.</source>
        <translation>调配颜色、混合颜料，并从照片中拾取颜色。</translation>
    </message>
    <message>
        <source>A picture to show: a file or a file: address.</source>
        <translation>要显示的图片：文件或 file: 地址。</translation>
    </message>
    <message>
        <source>[picture]</source>
        <translation>[图片]</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>应用程序错误</translation>
    </message>
</context>
<context>
    <name>tintara::BackgroundWriter</name>
    <message>
        <source>The file could not be written.</source>
        <translation>无法写入文件。</translation>
    </message>
</context>
<context>
    <name>tintara::BookEntries</name>
    <message numerus="yes">
        <source>Remove %n colour(s) from the book</source>
        <translation>
            <numerusform>从颜色簿中删除 %n 种颜色</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %n colour(s) in the book</source>
        <translation>
            <numerusform>在颜色簿中移动 %n 种颜色</numerusform>
        </translation>
    </message>
    <message>
        <source>Rename a colour in the book</source>
        <translation>重命名颜色簿中的颜色</translation>
    </message>
    <message numerus="yes">
        <source>Add %n colour(s) to the book</source>
        <translation>
            <numerusform>向颜色簿添加 %n 种颜色</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a colour to the book</source>
        <translation>向颜色簿添加颜色</translation>
    </message>
</context>
<context>
    <name>tintara::ColourBookWindow</name>
    <message>
        <source>Palettes</source>
        <translation>调色板</translation>
    </message>
    <message>
        <source>Colour book</source>
        <translation>颜色簿</translation>
    </message>
    <message>
        <source>Colours of the palette</source>
        <translation>调色板中的颜色</translation>
    </message>
    <message>
        <source>New palette</source>
        <translation>新建调色板</translation>
    </message>
    <message>
        <source>Remove palette</source>
        <translation>删除调色板</translation>
    </message>
    <message>
        <source>Add swatches</source>
        <translation>添加色板</translation>
    </message>
    <message>
        <source>Load into swatches</source>
        <translation>载入到色板</translation>
    </message>
    <message>
        <source>Import palette…</source>
        <translation>导入调色板…</translation>
    </message>
    <message>
        <source>Export palette…</source>
        <translation>导出调色板…</translation>
    </message>
    <message>
        <source>Add structure colour</source>
        <translation>添加构成色</translation>
    </message>
    <message>
        <source>Remove colours</source>
        <translation>删除颜色</translation>
    </message>
    <message>
        <source>Harmonies</source>
        <translation>配色</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>Colour vision</source>
        <translation>色觉</translation>
    </message>
    <message>
        <source>Picked</source>
        <translation>拾取的颜色</translation>
    </message>
    <message>
        <source>Rename palette</source>
        <translation>重命名调色板</translation>
    </message>
    <message>
        <source>Palette %1</source>
        <translation>调色板 %1</translation>
    </message>
    <message>
        <source>Swatches</source>
        <translation>色板</translation>
    </message>
    <message>
        <source>Import palette</source>
        <translation>导入调色板</translation>
    </message>
    <message numerus="yes">
        <source>%n colour(s) of the palette came in another colour model and were converted to sRGB.</source>
        <translation>
            <numerusform>调色板中有 %n 种颜色采用其他颜色模型，已转换为 sRGB。</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a colour to the book</source>
        <translation>向颜色簿添加颜色</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n colour(s) from the book</source>
        <translation>
            <numerusform>从颜色簿中删除 %n 种颜色</numerusform>
        </translation>
    </message>
    <message>
        <source>Carry to the window</source>
        <translation>携带到窗口</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Use as paint box</source>
        <translation>用作颜料盒</translation>
    </message>
    <message>
        <source>No paint box</source>
        <translation>不用颜料盒</translation>
    </message>
    <message>
        <source>&quot;Mix from the paint box&quot; (Ctrl+Shift+B) chooses up to four paints of this palette</source>
        <extracomment>The button that marks the palette shown as the paint box.</extracomment>
        <translation>「用颜料盒调配」（Ctrl+Shift+B）从此调色板中最多选择四种颜料</translation>
    </message>
    <message>
        <source>The paint box</source>
        <translation>颜料盒</translation>
    </message>
</context>
<context>
    <name>tintara::ColourEntryDialog</name>
    <message>
        <source>Enter colour</source>
        <translation>输入颜色</translation>
    </message>
    <message>
        <source>&amp;Colour (#RRGGBB, rgb(), hsl() or a name):</source>
        <translation>颜色（#RRGGBB、rgb()、hsl() 或名称）(&amp;C)：</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Why the colour is refused</source>
        <translation>颜色被拒绝的原因</translation>
    </message>
</context>
<context>
    <name>tintara::ColourExchange</name>
    <message>
        <source>Drop on %1</source>
        <translation>放到%1</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>复制 %1</translation>
    </message>
    <message>
        <source>Paste colour</source>
        <translation>粘贴颜色</translation>
    </message>
    <message>
        <source>Paste on %1</source>
        <translation>粘贴到%1</translation>
    </message>
    <message>
        <source>Enter colour…</source>
        <translation>输入颜色…</translation>
    </message>
    <message>
        <source>Mix from the paints</source>
        <translation>用颜料调配</translation>
    </message>
    <message>
        <source>Pick from screen</source>
        <translation>从屏幕拾取</translation>
    </message>
    <message>
        <source>Save swatches as palette…</source>
        <translation>将色板保存为调色板…</translation>
    </message>
    <message>
        <source>Load palette…</source>
        <translation>载入调色板…</translation>
    </message>
    <message>
        <source>Reset to the start colours</source>
        <translation>恢复初始颜色</translation>
    </message>
    <message>
        <source>Enter colour on %1</source>
        <translation>为%1输入颜色</translation>
    </message>
    <message>
        <source>Enter colour</source>
        <translation>输入颜色</translation>
    </message>
    <message>
        <source>The program that holds the clipboard did not answer: nothing was pasted</source>
        <translation>持有剪贴板的程序没有响应：未粘贴任何内容</translation>
    </message>
    <message>
        <source>clipboard image</source>
        <translation>剪贴板图像</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>The clipboard holds no colour, picture or file name to paste</source>
        <translation>剪贴板中没有可粘贴的颜色、图片或文件名</translation>
    </message>
    <message>
        <source>Reset swatches</source>
        <translation>重置色板</translation>
    </message>
    <message>
        <source>Load palette</source>
        <translation>载入调色板</translation>
    </message>
    <message>
        <source>GIMP Palette (*.gpl)</source>
        <translation>GIMP 调色板 (*.gpl)</translation>
    </message>
    <message>
        <source>The palette holds no colours</source>
        <translation>调色板中没有颜色</translation>
    </message>
    <message numerus="yes">
        <source>Loaded %n colours into the first %n swatches</source>
        <translation>
            <numerusform>已将 %n 种颜色载入前 %n 个色板</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Loaded the first %1 of %n colours</source>
        <translation>
            <numerusform>已载入 %n 种颜色中的前 %1 种</numerusform>
        </translation>
    </message>
    <message>
        <source>Add to colour book</source>
        <translation>添加到颜色簿</translation>
    </message>
    <message>
        <source>Colour book</source>
        <translation>颜色簿</translation>
    </message>
    <message>
        <source>Mix from the paint box</source>
        <translation>用颜料盒调配</translation>
    </message>
</context>
<context>
    <name>tintara::ContrastCheck</name>
    <message>
        <source>Sample text, and large text</source>
        <translation>示例文本和大号文本</translation>
    </message>
    <message>
        <source>Selected as text</source>
        <translation>所选颜色作为文本</translation>
    </message>
    <message>
        <source>Selected as background</source>
        <translation>所选颜色作为背景</translation>
    </message>
    <message>
        <source>Nearest text colour for AA</source>
        <translation>最接近的 AA 文本颜色</translation>
    </message>
    <message>
        <source>Nearest text colour for AAA</source>
        <translation>最接近的 AAA 文本颜色</translation>
    </message>
    <message>
        <source>Add text colour</source>
        <translation>添加文本颜色</translation>
    </message>
    <message>
        <source>passes</source>
        <translation>通过</translation>
    </message>
    <message>
        <source>fails</source>
        <translation>未通过</translation>
    </message>
    <message>
        <source>Contrast %1:1. AA: %2 for normal text, %3 for large text. AAA: %4 for normal text, %5 for large text. APCA: Lc %6.</source>
        <translation>对比度 %1:1。AA：普通文本%2，大号文本%3。AAA：普通文本%4，大号文本%5。APCA：Lc %6。</translation>
    </message>
    <message>
        <source>No text colour of this hue reaches AAA on this background.</source>
        <translation>在此背景上，此色相的文本颜色都达不到 AAA。</translation>
    </message>
    <message>
        <source>No text colour of this hue reaches AA on this background.</source>
        <translation>在此背景上，此色相的文本颜色都达不到 AA。</translation>
    </message>
</context>
<context>
    <name>tintara::HelpDialog</name>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>帮助文本</translation>
    </message>
    <message>
        <source>No web browser could be started to show %1</source>
        <translation>无法启动网页浏览器来显示 %1</translation>
    </message>
</context>
<context>
    <name>tintara::KeptColoursFile</name>
    <message>
        <source>It is far too large</source>
        <translation>文件过大</translation>
    </message>
    <message>
        <source>It was kept as &quot;%1&quot;.</source>
        <translation>已将其保留为“%1”。</translation>
    </message>
    <message>
        <source>It could not be moved aside and stays as it is.</source>
        <translation>无法将其移到别处，文件保持原样。</translation>
    </message>
    <message>
        <source>The colours kept from the last run could not be read from &quot;%1&quot;: %2. Tintara starts with its own colours. %3</source>
        <translation>无法从“%1”读取上次保存的颜色：%2。Tintara 将以默认颜色启动。%3</translation>
    </message>
    <message>
        <source>The colours cannot be kept for the next run. %1</source>
        <translation>无法为下次运行保存颜色。%1</translation>
    </message>
    <message>
        <source>Its swatches are no GIMP palette (line %1)</source>
        <translation>其中的色板不是 GIMP 调色板（第 %1 行）</translation>
    </message>
    <message numerus="yes">
        <source>It holds %n swatches instead of %1</source>
        <translation>
            <numerusform>其中有 %n 个色板，而不是 %1 个</numerusform>
        </translation>
    </message>
    <message>
        <source>The %1 holds no colour</source>
        <translation>“%1”中没有颜色</translation>
    </message>
    <message>
        <source>The %1 holds no number from 0 to %2</source>
        <translation>“%1”中没有 0 到 %2 之间的数字</translation>
    </message>
    <message>
        <source>The mixing is neither light nor paint</source>
        <translation>混合方式既不是按光也不是按颜料</translation>
    </message>
    <message>
        <source>Paint 0 does not exist</source>
        <translation>颜料 0 不存在</translation>
    </message>
    <message>
        <source>Paint %1 is written wrongly</source>
        <translation>颜料 %1 的写法有误</translation>
    </message>
    <message>
        <source>Paint %1 holds no strength from 0.1 to 10</source>
        <translation>颜料 %1 没有 0.1 到 10 之间的着色力</translation>
    </message>
    <message>
        <source>Some of the window&apos;s colours are missing</source>
        <translation>窗口中的部分颜色缺失</translation>
    </message>
    <message>
        <source>It is no regular file that can be read</source>
        <translation>它不是可读取的普通文件</translation>
    </message>
    <message>
        <source>The colours kept from the last run cannot be read from &quot;%1&quot;: %2. Tintara starts with its own colours and cannot keep them.</source>
        <translation>无法从“%1”读取上次保存的颜色：%2。Tintara 将以自带的颜色启动，并且无法保存颜色。</translation>
    </message>
    <message>
        <source>Another Tintara window keeps the colours: this window&apos;s colours will not be kept for the next run.</source>
        <translation>另一个 Tintara 窗口正在保存颜色：此窗口的颜色不会保存到下次启动。</translation>
    </message>
    <message>
        <source>A palette is damaged at line %1</source>
        <translation>某个调色板在第 %1 行损坏</translation>
    </message>
    <message>
        <source>The colour book kept from the last run cannot be read from &quot;%1&quot;: %2. Tintara starts with an empty book and cannot keep it.</source>
        <translation>无法从“%1”读取上次保存的颜色簿：%2。Tintara 将以空的颜色簿启动，并且无法保存颜色簿。</translation>
    </message>
    <message>
        <source>The colour book kept from the last run could not be read from &quot;%1&quot;: %2. Tintara starts with an empty book. %3</source>
        <translation>无法从“%1”读取上次保存的颜色簿：%2。Tintara 将以空的颜色簿启动。%3</translation>
    </message>
</context>
<context>
    <name>tintara::Loupe</name>
    <message>
        <source>Colour loupe</source>
        <translation>颜色放大镜</translation>
    </message>
    <message>
        <source>Hexadecimal colour</source>
        <translation>十六进制颜色</translation>
    </message>
    <message>
        <source>RGB colour</source>
        <translation>RGB 颜色</translation>
    </message>
    <message>
        <source>no colour</source>
        <translation>无颜色</translation>
    </message>
    <message>
        <source>%1, sample %2 by %2, still loading</source>
        <translation>%1，取样 %2×%2，仍在载入</translation>
    </message>
    <message>
        <source>%1, sample %2 by %2</source>
        <translation>%1，取样 %2×%2</translation>
    </message>
</context>
<context>
    <name>tintara::MainWindow</name>
    <message>
        <source>Share of paint %1</source>
        <translation>颜料 %1 的比例</translation>
    </message>
    <message>
        <source>Colour structure</source>
        <translation>颜色构成</translation>
    </message>
    <message>
        <source>like paint</source>
        <translation>按颜料混合</translation>
    </message>
    <message>
        <source>How close the mixture comes</source>
        <translation>混合的接近程度</translation>
    </message>
    <message>
        <source>Drop on %1</source>
        <translation>放到%1</translation>
    </message>
    <message>
        <source>No paint box yet: choose a palette in the colour book (Ctrl+B) and &quot;Use as paint box&quot;.</source>
        <translation>还没有颜料盒：在颜色簿（Ctrl+B）中选择一个调色板并点「用作颜料盒」。</translation>
    </message>
    <message>
        <source>The paint box &quot;%1&quot; holds no paints.</source>
        <extracomment>%1: the name of the palette marked as the paint box.</extracomment>
        <translation>颜料盒「%1」中没有颜料。</translation>
    </message>
    <message numerus="yes">
        <source>The paint box &quot;%1&quot; holds %Ln paints: at most %L2 can be chosen from.</source>
        <extracomment>%1: the name of the palette marked as the paint box; %2: the most paints a paint box holds; %n: how many it holds.</extracomment>
        <translation>
            <numerusform>颜料盒「%1」有 %Ln 种颜料：最多只能从 %L2 种中选择。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tintara::MixingChoice</name>
    <message>
        <source>Mix like light (average)</source>
        <translation>按光混合（取平均）</translation>
    </message>
    <message>
        <source>Mix like paint (pigments)</source>
        <translation>按颜料混合（色素相混）</translation>
    </message>
    <message>
        <source>Paint strength…</source>
        <translation>着色力…</translation>
    </message>
    <message>
        <source>Mix like paint</source>
        <translation>按颜料混合</translation>
    </message>
    <message>
        <source>Mix like light</source>
        <translation>按光混合</translation>
    </message>
    <message>
        <source>Strength of paint %1</source>
        <translation>颜料 %1 的着色力</translation>
    </message>
    <message>
        <source>Describe paint…</source>
        <translation>按色卡设定颜料…</translation>
    </message>
    <message>
        <source>Rename paint…</source>
        <translation>重命名颜料…</translation>
    </message>
    <message>
        <source>Strength of %1</source>
        <extracomment>%1 the paint&apos;s name.</extracomment>
        <translation>%1的着色力</translation>
    </message>
    <message>
        <source>How strongly %1 colours a mixture like paint, from %2 to %3:
1 for an ordinary paint, more for one that overwhelms white.</source>
        <translation>按颜料混合时%1的着色强度，从%2到%3：
普通颜料为1，能压过白色的颜料设得更大。</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>着色力</translation>
    </message>
    <message>
        <source>A strength is a number from %1 to %2.</source>
        <translation>着色力是%1到%2之间的数。</translation>
    </message>
    <message>
        <source>Rename paint</source>
        <translation>重命名颜料</translation>
    </message>
    <message>
        <source>New name of %1:</source>
        <extracomment>%1 the paint&apos;s name as it is.</extracomment>
        <translation>%1的新名称：</translation>
    </message>
    <message>
        <source>Rename paint %1</source>
        <translation>重命名颜料 %1</translation>
    </message>
    <message>
        <source>Describe paint %1</source>
        <translation>按色卡设定颜料 %1</translation>
    </message>
</context>
<context>
    <name>tintara::PaintDescription</name>
    <message>
        <source>Describe paint</source>
        <translation>按色卡设定颜料</translation>
    </message>
    <message>
        <source>&amp;Masstone:</source>
        <translation>本色(&amp;M)：</translation>
    </message>
    <message>
        <source>&amp;Tint with white:</source>
        <translation>加白冲淡色(&amp;T)：</translation>
    </message>
    <message>
        <source>&amp;White:</source>
        <translation>白色(&amp;W)：</translation>
    </message>
    <message>
        <source>Masstone</source>
        <translation>本色</translation>
    </message>
    <message>
        <source>Tint with white</source>
        <translation>加白冲淡色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>名称(&amp;N)：</translation>
    </message>
    <message>
        <source>Picked colour</source>
        <translation>拾取的颜色</translation>
    </message>
    <message>
        <source>Takes the colour picked last, from the picture (L for the loupe) or the screen</source>
        <translation>使用最后拾取的颜色，取自图片（按L用放大镜）或屏幕</translation>
    </message>
    <message>
        <source>Parts of paint</source>
        <translation>颜料份数</translation>
    </message>
    <message>
        <source>Parts of white</source>
        <translation>白色份数</translation>
    </message>
    <message>
        <source>parts paint to</source>
        <extracomment>Between the parts of paint and the parts of white of a tint: &quot;10.7 parts paint to 89.3 parts white&quot;.</extracomment>
        <translation>份颜料配</translation>
    </message>
    <message>
        <source>parts white</source>
        <translation>份白色</translation>
    </message>
    <message>
        <source>The tint the paint gives</source>
        <translation>该颜料得到的冲淡色</translation>
    </message>
    <message>
        <source>The fit gives:</source>
        <translation>拟合结果：</translation>
    </message>
    <message>
        <source>A swatch card shows a paint alone (its masstone) beside a tint of it with white. From the two, and the parts they were mixed in, the paint is told how it absorbs and scatters light, so that it tints as the real paint does.</source>
        <translation>色卡上并列着颜料单独的颜色（本色）和加白冲淡色。根据这两种颜色及其混合份数，可以求出颜料如何吸收和散射光线，使它与白色混合时如同真实颜料一样。</translation>
    </message>
    <message>
        <source>Each of the three colours is needed, as #RRGGBB, rgb() or a name.</source>
        <translation>三种颜色都需要填写，格式为 #RRGGBB、rgb() 或名称。</translation>
    </message>
    <message>
        <source>%1, ΔE %2 from the card&apos;s tint</source>
        <extracomment>%1 the tint the fitted paint gives, %2 its difference from the card&apos;s tint.</extracomment>
        <translation>%1，与色卡冲淡色相差 ΔE %2</translation>
    </message>
    <message>
        <source>Mixed &amp;from:</source>
        <translation>混合比例(&amp;F)：</translation>
    </message>
</context>
<context>
    <name>tintara::PaintMatching</name>
    <message>
        <source>Mix from the paints</source>
        <translation>用颜料调配</translation>
    </message>
    <message>
        <source>%1; as the sliders now stand: %2</source>
        <translation>%1；按滑块当前位置：%2</translation>
    </message>
    <message>
        <source>Mixing from the paints… (Esc stops)</source>
        <extracomment>Under the mixer while &quot;Mix from the paints&quot; searches.</extracomment>
        <translation>正在用颜料调配…（Esc 停止）</translation>
    </message>
    <message>
        <source>Mixing from the paint box… (Esc stops)</source>
        <extracomment>Under the mixer while &quot;Mix from the paint box&quot; searches.</extracomment>
        <translation>正在用颜料盒调配…（Esc 停止）</translation>
    </message>
    <message>
        <source>Search stopped.</source>
        <extracomment>Under the mixer, when Esc or a change of the paints stopped &quot;Mix from the paints&quot; or &quot;from the paint box&quot;.</extracomment>
        <translation>搜索已停止。</translation>
    </message>
    <message>
        <source>Mix from the paint box</source>
        <translation>用颜料盒调配</translation>
    </message>
</context>
<context>
    <name>tintara::PictureLoader</name>
    <message>
        <source>Opening</source>
        <translation>正在打开</translation>
    </message>
    <message>
        <source>Opening the picture…</source>
        <translation>正在打开图片…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>tintara::PicturePicking</name>
    <message>
        <source>Pick</source>
        <translation>拾取颜色</translation>
    </message>
    <message>
        <source>Choose colour</source>
        <translation>选择颜色</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no file on this computer.</source>
        <translation>“%1”不是这台计算机上的文件。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>文件“%1”不存在。</translation>
    </message>
</context>
<context>
    <name>tintara::PortalColourPick</name>
    <message>
        <source>The colour could not be picked from the screen.</source>
        <translation>无法从屏幕拾取颜色。</translation>
    </message>
    <message>
        <source>The desktop&apos;s colour picker did not answer.</source>
        <translation>桌面的取色器没有响应。</translation>
    </message>
    <message>
        <source>The desktop&apos;s colour picker failed: %1</source>
        <translation>桌面的取色器出错：%1</translation>
    </message>
    <message>
        <source>The desktop&apos;s colour picker answered with no colour that can be shown.</source>
        <translation>桌面的取色器没有返回可显示的颜色。</translation>
    </message>
</context>
<context>
    <name>tintara::SampleSaving</name>
    <message>
        <source>JPEG sample</source>
        <translation>JPEG 色样</translation>
    </message>
    <message>
        <source>Exact PNG sample</source>
        <translation>精确 PNG 色样</translation>
    </message>
</context>
<context>
    <name>tintara::ScreenPicker</name>
    <message>
        <source>This desktop does not let programs pick colours from the screen.</source>
        <translation>此桌面环境不允许程序从屏幕拾取颜色。</translation>
    </message>
</context>
<context>
    <name>tintara::SwatchRow</name>
    <message>
        <source>Carry to the window</source>
        <translation>携带到窗口</translation>
    </message>
    <message>
        <source>Add to the palette</source>
        <translation>添加到调色板</translation>
    </message>
</context>
<context>
    <name>tintara::VisionChoice</name>
    <message>
        <source>Severity</source>
        <translation>严重程度</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>The picture and the book show the colours as seen with it (after Machado, Oliveira and Fernandes, 2009); picking takes the true colours.</source>
        <translation>图片和颜色簿按该色觉所见的样子显示颜色（依据 Machado、Oliveira 和 Fernandes，2009）；拾取时取的是真实颜色。</translation>
    </message>
</context>
<context>
    <name>tintara::X11ScreenPick</name>
    <message>
        <source>There is no screen to pick a colour from.</source>
        <translation>没有可供拾取颜色的屏幕。</translation>
    </message>
</context>
</TS>
