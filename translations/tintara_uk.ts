<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>AtomicFile</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Не вдалося створити файл «%1». %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Не вдалося записати файл «%1». %2</translation>
    </message>
    <message>
        <source>Its owner and group cannot be kept: %1</source>
        <translation>Не вдалося зберегти власника й групу файла: %1</translation>
    </message>
    <message>
        <source>It has other hard links, which replacing it would break</source>
        <translation>Файл має інші жорсткі посилання, які розірвалися б у разі його заміни</translation>
    </message>
</context>
<context>
    <name>ColourBookWindow</name>
    <message>
        <source>GIMP palette</source>
        <translation>Палітра GIMP</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange</source>
        <translation>Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>Krita palette</source>
        <translation>Палітра Krita</translation>
    </message>
    <message>
        <source>LibreOffice palette</source>
        <translation>Палітра LibreOffice</translation>
    </message>
    <message>
        <source>CSS custom properties</source>
        <translation>Користувацькі властивості CSS</translation>
    </message>
    <message>
        <source>List of hex colours</source>
        <translation>Список шістнадцяткових кольорів</translation>
    </message>
</context>
<context>
    <name>ColourText</name>
    <message>
        <source>The text is empty</source>
        <translation>Текст порожній</translation>
    </message>
    <message>
        <source>Not a colour: &quot;%1&quot;</source>
        <translation>Це не колір: «%1»</translation>
    </message>
    <message>
        <source>Transparent is no colour that a place can show</source>
        <translation>Прозорий колір тут показати неможливо</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a hex colour: only the digits 0 to 9 and A to F follow #</source>
        <translation>«%1» — не шістнадцятковий колір: після # можуть бути лише цифри 0–9 і літери A–F</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; is not a hex colour: it has %n digits, not 3, 4, 6 or 8</source>
        <translation>
            <numerusform>«%1» — не шістнадцятковий колір: у ньому %n цифра, а має бути 3, 4, 6 або 8</numerusform>
            <numerusform>«%1» — не шістнадцятковий колір: у ньому %n цифри, а має бути 3, 4, 6 або 8</numerusform>
            <numerusform>«%1» — не шістнадцятковий колір: у ньому %n цифр, а має бути 3, 4, 6 або 8</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>«%1» — не число</translation>
    </message>
    <message>
        <source>%1 is not a channel value from 0 to 255</source>
        <translation>Значення каналу %1 поза межами від 0 до 255</translation>
    </message>
    <message>
        <source>%1 is not a channel value from 0% to 100%</source>
        <translation>Значення каналу %1 поза межами від 0% до 100%</translation>
    </message>
    <message>
        <source>%1 is not a hue: write degrees, as 120 or 120deg</source>
        <translation>%1 не є колірним тоном: вкажіть градуси, наприклад 120 або 120deg</translation>
    </message>
    <message>
        <source>%1 is not a saturation from 0% to 100%</source>
        <translation>Насиченість %1 поза межами від 0% до 100%</translation>
    </message>
    <message>
        <source>%1 is not a lightness from 0% to 100%</source>
        <translation>Світлість %1 поза межами від 0% до 100%</translation>
    </message>
    <message>
        <source>%1 is not a chroma: it is 0 or more</source>
        <translation>Колірність %1 неприпустима: вона не може бути меншою за 0</translation>
    </message>
    <message>
        <source>%1 is not an opacity</source>
        <translation>%1 не є значенням непрозорості</translation>
    </message>
    <message>
        <source>A value is missing between two commas</source>
        <translation>Між двома комами бракує значення</translation>
    </message>
    <message>
        <source>Values are separated by commas or by spaces, not by both</source>
        <translation>Значення відокремлюють або комами, або пробілами, але не обома способами водночас</translation>
    </message>
    <message>
        <source>One opacity follows the &quot;/&quot;</source>
        <translation>Після «/» вказують одне значення непрозорості</translation>
    </message>
    <message>
        <source>&quot;%1&quot; lacks its closing &quot;)&quot;</source>
        <translation>У «%1» бракує закривної дужки «)»</translation>
    </message>
    <message>
        <source>Nothing may follow the &quot;)&quot; of &quot;%1&quot;</source>
        <translation>Після «)» у «%1» нічого не має бути</translation>
    </message>
    <message>
        <source>oklch() takes its values separated by spaces, not by commas</source>
        <translation>Значення oklch() відокремлюють пробілами, а не комами</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; holds %n values, not red, green and blue</source>
        <translation>
            <numerusform>У «%1» %n значення, а потрібні червоний, зелений і синій</numerusform>
            <numerusform>У «%1» %n значення, а потрібні червоний, зелений і синій</numerusform>
            <numerusform>У «%1» %n значень, а потрібні червоний, зелений і синій</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; holds %n values, not hue, saturation and lightness</source>
        <translation>
            <numerusform>У «%1» %n значення, а потрібні тон, насиченість і світлість</numerusform>
            <numerusform>У «%1» %n значення, а потрібні тон, насиченість і світлість</numerusform>
            <numerusform>У «%1» %n значень, а потрібні тон, насиченість і світлість</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; holds %n values, not lightness, chroma and hue</source>
        <translation>
            <numerusform>У «%1» %n значення, а потрібні світлість, колірність і тон</numerusform>
            <numerusform>У «%1» %n значення, а потрібні світлість, колірність і тон</numerusform>
            <numerusform>У «%1» %n значень, а потрібні світлість, колірність і тон</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; lies outside the sRGB colours that a place can show</source>
        <translation>«%1» виходить за межі кольорів sRGB, які тут можна показати</translation>
    </message>
    <message>
        <source>%1, red %2, green %3, blue %4</source>
        <translation>%1, червоний %2, зелений %3, синій %4</translation>
    </message>
</context>
<context>
    <name>HarmonyRows</name>
    <message>
        <source>Complementary</source>
        <translation>Комплементарна</translation>
    </message>
    <message>
        <source>Analogous</source>
        <translation>Аналогова</translation>
    </message>
    <message>
        <source>Triadic</source>
        <translation>Тріадна</translation>
    </message>
    <message>
        <source>Split complementary</source>
        <translation>Розщеплено-комплементарна</translation>
    </message>
    <message>
        <source>Tetradic</source>
        <translation>Тетрадна</translation>
    </message>
    <message>
        <source>Tints</source>
        <translation>Світлі відтінки</translation>
    </message>
    <message>
        <source>Shades</source>
        <translation>Темні відтінки</translation>
    </message>
    <message>
        <source>Tones</source>
        <translation>Приглушені відтінки</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Exit</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Visit Web Site</source>
        <translation>Відвідати сайт</translation>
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
        <translation>Створення будь-якого кольору.
Змішування кольорів.
Відкрийте будь-яку фотографію або перетягніть
її у вікно програми.
Клацніть мишею на фотографії.
Клацніть мишею на кольорі — з&apos;явиться напис
«ДОДАТИ КОЛІР»; потім клацніть на кольорі,
замість якого його треба поставити.</translation>
    </message>
    <message>
        <source>The author of the program
The Tintara developers</source>
        <translation>Автор програми
Розробники Tintara</translation>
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
        <translation>Змішування як світло або як фарби.
Режим «як світло» (початковий) усереднює
фарби так, як змішуються кольорові промені:
жовтий і синій дають сірий. Режим «як фарби»
змішує пігменти: жовтий і синій дають зелений,
білий освітлює, чорний затемнює.
Режим вибирають у меню фарби або кольору
суміші (права кнопка миші) чи клавішами
Ctrl+Shift+M. У меню фарби задають її силу:
більшу — для фарби, що перебиває білила,
меншу — для слабкої.</translation>
    </message>
    <message>
        <source>Every colour has a menu (right button): copy
it as text, paste or type one, mix it from the
paints. The swatches&apos; menu saves and loads them
as a palette, or brings back the start colours.</source>
        <translation>Кожен колір має меню (права кнопка миші):
скопіювати колір як текст, вставити чи ввести
колір, підібрати його з фарб. Меню зразків
зберігає й завантажує їх як палітру або
повертає початкові кольори.</translation>
    </message>
    <message>
        <source>In «MIXING OF PAINTS» proportions of paints are shown.
In «COLOUR STRUCTURE» three colours are shown and
brightness of these colours. Connection of three
colours of various brightness.</source>
        <translation>У розділі «СУМІШ ФАРБ» показано пропорції фарб.
У розділі «СКЛАД КОЛЬОРУ» показано три кольори
та їхню яскравість. Колір складається з трьох
кольорів різної яскравості.</translation>
    </message>
    <message>
        <source>Mix from the paints (Ctrl+M) sets the shares
that come closest to a colour, and says a recipe
in whole parts under the mixer, such as
«2 parts Yellow, 1 part Blue»: measure the paints
in those proportions, with any spoon or tube.</source>
        <translation>«Підібрати суміш із фарб» (Ctrl+M) виставляє
частки, за яких суміш найближча до кольору,
і пише під нею рецепт у цілих частинах, як-от
«Жовтий — 2 частини, Синій — 1 частина».
Відміряйте фарби в цих пропорціях — хоч
ложкою, хоч із тюбика.</translation>
    </message>
    <message>
        <source>Paints like the tubes.
Describe a paint from its swatch card (its menu):
the paint alone, a tint of it with white and
the parts of each; it then tints as it did.
Or carry a measured paint onto it from the
colour book (Ctrl+B). The mixed colour carried
onto a paint is a premix that mixes again.</source>
        <translation>Фарби як із тюбика.
Опишіть фарбу за її викраскою (у меню фарби):
сама фарба, її розбіл білилами й частини
кожного — тоді фарба розбілюється як на
викрасці. Або перенесіть на неї виміряну
фарбу з книги кольорів (Ctrl+B). Колір суміші,
перенесений на фарбу, стає готовою сумішшю,
яку знову можна змішувати.</translation>
    </message>
    <message>
        <source>The measured paints: oil paints of the Revigo
project (Geldof, Proaño Gaibor, Kirchner and
Ligterink, Heritage Science 6:17, 2018), CC0;
«Acrylic paint measurements by Michal Iwanicki
(PaintMixing), CC BY 4.0».</source>
        <translation>Виміряні фарби: олійні фарби проєкту Revigo
(Geldof, Proaño Gaibor, Kirchner і Ligterink,
Heritage Science 6:17, 2018), CC0;
«Acrylic paint measurements by Michal Iwanicki
(PaintMixing), CC BY 4.0».</translation>
    </message>
    <message>
        <source>The paint box.
Mark a palette of up to 24 paints in the colour
book with «Use as paint box»: your own tubes, or
the measured paints. Mix from the paint box
(Ctrl+Shift+B) chooses the best four of them and
their shares, puts them on the paints and says
the recipe. It can take minutes; Esc stops it.</source>
        <translation>Скринька фарб.
Позначте в книзі кольорів палітру до 24 фарб
кнопкою «Зробити скринькою фарб»: власні тюбики
чи виміряні фарби. «Підібрати зі скриньки фарб»
(Ctrl+Shift+B) вибирає найкращі чотири та їхні
частки, ставить їх на фарби й називає рецепт.
Це може тривати хвилини; Esc перериває.</translation>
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
        <translation>Клавіші.
L  лупа над зображенням: його власні пікселі.
P  взяти колір будь-де на екрані.
Ctrl+M  підібрати колір складу з фарб.
Ctrl+Shift+B  підібрати його зі скриньки фарб.
Ctrl+Shift+M  змішувати як світло чи як фарби.
Ctrl+L  ввести колір: #336699, rgb(), назва.
Ctrl+Z  скасувати дію;
Ctrl+Shift+Z або Ctrl+Y  повторити.
Ctrl+C  копіювати колір складу.
Ctrl+V  вставити колір, зображення або файл.
Esc  скасувати перенесення, зупинити пошук.
Ctrl+O  відкрити зображення; F1  ця довідка;
Ctrl+Q  закрити вікно.</translation>
    </message>
</context>
<context>
    <name>MainWindowDesign</name>
    <message>
        <source>COLOUR STRUCTURE</source>
        <translation>СКЛАД КОЛЬОРУ</translation>
    </message>
    <message>
        <source>MIXING OF PAINTS</source>
        <translation>СУМІШ ФАРБ</translation>
    </message>
    <message>
        <source>TO ADD COLOUR</source>
        <translation>ДОДАТИ КОЛІР</translation>
    </message>
    <message>
        <source>Paint 1</source>
        <translation>Фарба 1</translation>
    </message>
    <message>
        <source>Paint 2</source>
        <translation>Фарба 2</translation>
    </message>
    <message>
        <source>Paint 3</source>
        <translation>Фарба 3</translation>
    </message>
    <message>
        <source>Paint 4</source>
        <translation>Фарба 4</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Зображення</translation>
    </message>
    <message>
        <source>Picked colour</source>
        <translation>Вибраний колір</translation>
    </message>
    <message>
        <source> OPEN</source>
        <translation> ФОТО</translation>
    </message>
    <message>
        <source>Open picture</source>
        <translation>Відкрити зображення</translation>
    </message>
    <message>
        <source>PALETTE</source>
        <translation>ПАЛІТРА</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Палітра</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>ЗБЕРЕГТИ</translation>
    </message>
    <message>
        <source>Save picked colour</source>
        <translation>Зберегти вибраний колір</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Червоний</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелений</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синій</translation>
    </message>
    <message>
        <source>Share of paint 1</source>
        <translation>Частка фарби 1</translation>
    </message>
    <message>
        <source>Share of paint 2</source>
        <translation>Частка фарби 2</translation>
    </message>
    <message>
        <source>Share of paint 3</source>
        <translation>Частка фарби 3</translation>
    </message>
    <message>
        <source>Structure colour</source>
        <translation>Колір складу</translation>
    </message>
    <message>
        <source>Mixed colour</source>
        <translation>Колір суміші</translation>
    </message>
    <message>
        <source>Share of paint 4</source>
        <translation>Частка фарби 4</translation>
    </message>
    <message>
        <source>Save big swatch colour</source>
        <translation>Зберегти колір великого зразка</translation>
    </message>
    <message>
        <source>Big swatch</source>
        <translation>Великий зразок</translation>
    </message>
    <message>
        <source>Swatch 2</source>
        <translation>Зразок 2</translation>
    </message>
    <message>
        <source>Swatch 3</source>
        <translation>Зразок 3</translation>
    </message>
    <message>
        <source>Swatch 4</source>
        <translation>Зразок 4</translation>
    </message>
    <message>
        <source>Swatch 5</source>
        <translation>Зразок 5</translation>
    </message>
    <message>
        <source>Swatch 6</source>
        <translation>Зразок 6</translation>
    </message>
    <message>
        <source>Swatch 7</source>
        <translation>Зразок 7</translation>
    </message>
    <message>
        <source>Swatch 8</source>
        <translation>Зразок 8</translation>
    </message>
    <message>
        <source>Swatch 9</source>
        <translation>Зразок 9</translation>
    </message>
    <message>
        <source>Swatch 10</source>
        <translation>Зразок 10</translation>
    </message>
    <message>
        <source>Swatch 11</source>
        <translation>Зразок 11</translation>
    </message>
    <message>
        <source>Swatch 12</source>
        <translation>Зразок 12</translation>
    </message>
    <message>
        <source>Swatch 13</source>
        <translation>Зразок 13</translation>
    </message>
    <message>
        <source>Swatch 14</source>
        <translation>Зразок 14</translation>
    </message>
    <message>
        <source>Swatch 15</source>
        <translation>Зразок 15</translation>
    </message>
    <message>
        <source>Swatch 16</source>
        <translation>Зразок 16</translation>
    </message>
    <message>
        <source>Swatch 17</source>
        <translation>Зразок 17</translation>
    </message>
    <message>
        <source>Swatch 18</source>
        <translation>Зразок 18</translation>
    </message>
    <message>
        <source>Swatch 19</source>
        <translation>Зразок 19</translation>
    </message>
    <message>
        <source>Swatch 20</source>
        <translation>Зразок 20</translation>
    </message>
    <message>
        <source>Swatch 21</source>
        <translation>Зразок 21</translation>
    </message>
    <message>
        <source>Swatch 22</source>
        <translation>Зразок 22</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>ДОВІДКА</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
</context>
<context>
    <name>MeasuredPaints</name>
    <message>
        <source>Oil paints (measured)</source>
        <translation>Олійні фарби (виміряні)</translation>
    </message>
    <message>
        <source>Acrylic paints (measured)</source>
        <translation>Акрилові фарби (виміряні)</translation>
    </message>
</context>
<context>
    <name>ModelDisplay</name>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, near the CSS colour %2</source>
        <translation>%1, найближчий колір CSS — %2</translation>
    </message>
    <message>
        <source>%1, mixed like paint</source>
        <translation>%1, змішано як фарби</translation>
    </message>
    <message>
        <source>plain colour, strength %1</source>
        <translation>простий колір, сила %1</translation>
    </message>
    <message>
        <source>described from a swatch card, strength %1</source>
        <translation>описана за викраскою, сила %1</translation>
    </message>
    <message>
        <source>measured paint, strength %1</source>
        <translation>виміряна фарба, сила %1</translation>
    </message>
    <message>
        <source>premix, strength %1</source>
        <translation>готова суміш, сила %1</translation>
    </message>
</context>
<context>
    <name>PaletteFile</name>
    <message>
        <source>Line %1: the red value is missing</source>
        <translation>Рядок %1: бракує значення червоного</translation>
    </message>
    <message>
        <source>Line %1: the green value is missing</source>
        <translation>Рядок %1: бракує значення зеленого</translation>
    </message>
    <message>
        <source>Line %1: the blue value is missing</source>
        <translation>Рядок %1: бракує значення синього</translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; is not a number</source>
        <translation>Рядок %1: «%2» — не число</translation>
    </message>
    <message>
        <source>Line %1: %2 is not a channel value from 0 to 255</source>
        <translation>Рядок %1: значення каналу %2 поза межами від 0 до 255</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be opened as a palette</source>
        <translation>Не вдалося відкрити файл «%1» як палітру</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large to be a GIMP palette</source>
        <translation>Файл «%1» завеликий для палітри GIMP</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a GIMP palette</source>
        <translation>Файл «%1» не є палітрою GIMP</translation>
    </message>
    <message>
        <source>The palette &quot;%1&quot; cannot be read. %2</source>
        <translation>Не вдається прочитати палітру «%1». %2</translation>
    </message>
    <message>
        <source>the red value is missing</source>
        <translation>бракує значення червоного</translation>
    </message>
    <message>
        <source>the green value is missing</source>
        <translation>бракує значення зеленого</translation>
    </message>
    <message>
        <source>the blue value is missing</source>
        <translation>бракує значення синього</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>«%1» — не число</translation>
    </message>
    <message>
        <source>%1 is not a channel value from 0 to 255</source>
        <translation>значення каналу %1 поза межами від 0 до 255</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour of six hex digits</source>
        <translation>«%1» — не колір із шести шістнадцяткових цифр</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour value</source>
        <translation>«%1» — не значення кольору</translation>
    </message>
    <message>
        <source>colours of the model &quot;%1&quot; cannot be read</source>
        <translation>не вдається прочитати кольори в моделі «%1»</translation>
    </message>
    <message>
        <source>the XML is broken: %1</source>
        <translation>помилка в XML: %1</translation>
    </message>
    <message>
        <source>a comment starts here and is never closed</source>
        <translation>тут починається коментар, який ніде не закрито</translation>
    </message>
    <message>
        <source>the palette holds more than %1 colours</source>
        <translation>у палітрі понад %1 кольорів</translation>
    </message>
    <message>
        <source>the file is of version %1, which cannot be read</source>
        <translation>файл версії %1 прочитати неможливо</translation>
    </message>
    <message>
        <source>the file is too short for the %1 blocks it announces</source>
        <translation>файл закороткий для оголошеної в ньому кількості блоків (%1)</translation>
    </message>
    <message>
        <source>the block&apos;s length of %1 bytes does not fit its contents or the file</source>
        <translation>довжина блока в байтах (%1) не відповідає його вмісту або розміру файла</translation>
    </message>
    <message>
        <source>the name&apos;s length of %1 characters runs past its block</source>
        <translation>довжина імені в символах (%1) виходить за межі блока</translation>
    </message>
    <message>
        <source>the name is not ended by a 0 or holds one inside</source>
        <translation>ім&apos;я не закінчується нулем або містить нуль усередині</translation>
    </message>
    <message>
        <source>the name holds half of a UTF-16 character (an unpaired surrogate)</source>
        <translation>в імені є половина символу UTF-16 (непарний сурогат)</translation>
    </message>
    <message>
        <source>a colour value is not a finite number</source>
        <translation>значення кольору не є скінченним числом</translation>
    </message>
    <message>
        <source>It is no zip archive: %1</source>
        <translation>Це не zip-архів: %1</translation>
    </message>
    <message>
        <source>The archive holds no %1</source>
        <translation>В архіві немає файла %1</translation>
    </message>
    <message>
        <source>%1 in the archive unpacks to more than %2 bytes</source>
        <translation>Файл %1 в архіві після розпакування займає понад %2 байтів</translation>
    </message>
    <message>
        <source>%1 in the archive is damaged: its data disagree with its size or check sum</source>
        <translation>Файл %1 в архіві пошкоджено: його дані не відповідають розміру або контрольній сумі</translation>
    </message>
    <message>
        <source>The palette could not be packed: %1</source>
        <translation>Не вдалося запакувати палітру: %1</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; holds no %2 palette</source>
        <translation>Файл «%1» не містить палітри %2</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, рядок %2: %3</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Рядок %1: %2</translation>
    </message>
    <message>
        <source>Byte %1: %2</source>
        <translation>Байт %1: %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is of no palette kind that can be read: palettes have names ending in %2</source>
        <translation>Файл «%1» не належить до жодного відомого виду палітр: назви палітр закінчуються на %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large to be a palette: more than %2 MiB</source>
        <translation>Файл «%1» завеликий для палітри: понад %2 МіБ</translation>
    </message>
    <message>
        <source>No palette can be written as &quot;%1&quot;: palettes have names ending in %2</source>
        <translation>Палітру не можна записати як «%1»: назви палітр закінчуються на %2</translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>The file &quot;%1&quot; could not be opened as a picture.</source>
        <translation>Не вдалося відкрити файл «%1» як зображення.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large to open: it has more than %2 million pixels.</source>
        <translation>Зображення «%1» завелике, щоб його відкрити: у ньому понад %2 млн пікселів.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large to open: a side is longer than %2 pixels.</source>
        <translation>Зображення «%1» завелике, щоб його відкрити: одна зі сторін довша за %2 пікселів.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large to open: it takes more than %2 MB.</source>
        <translation>Зображення «%1» завелике, щоб його відкрити: воно займає понад %2 МБ.</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>GIF Image</source>
        <translation>Зображення GIF</translation>
    </message>
    <message>
        <source>Portable Network Graphics</source>
        <translation>Зображення PNG</translation>
    </message>
    <message>
        <source>JPEG Image File</source>
        <translation>Файл зображення JPEG</translation>
    </message>
    <message>
        <source>Bitmaps</source>
        <translation>Растрові зображення</translation>
    </message>
    <message>
        <source>TIFF Images</source>
        <translation>Зображення TIFF</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Піктограми</translation>
    </message>
    <message>
        <source>Enhanced Metafiles</source>
        <translation>Розширені метафайли</translation>
    </message>
    <message>
        <source>Metafiles</source>
        <translation>Метафайли</translation>
    </message>
    <message>
        <source>All (%1)</source>
        <translation>Усі зображення (%1)</translation>
    </message>
    <message>
        <source>HEIF Images</source>
        <translation>Зображення HEIF</translation>
    </message>
    <message>
        <source>AVIF Images</source>
        <translation>Зображення AVIF</translation>
    </message>
    <message>
        <source>WebP Images</source>
        <translation>Зображення WebP</translation>
    </message>
    <message>
        <source>JPEG XL Images</source>
        <translation>Зображення JPEG XL</translation>
    </message>
</context>
<context>
    <name>RecipeText</name>
    <message>
        <source>%1, not visible</source>
        <translation>%1, непомітно</translation>
    </message>
    <message>
        <source>%1, hardly visible</source>
        <translation>%1, ледь помітно</translation>
    </message>
    <message>
        <source>%1, visible</source>
        <translation>%1, помітно</translation>
    </message>
    <message>
        <source>%1, far</source>
        <translation>%1, далеко від цілі</translation>
    </message>
    <message>
        <source>%1 (paint %2)</source>
        <translation>%1 (фарба %2)</translation>
    </message>
    <message>
        <source>%1: outside what these paints can mix</source>
        <translation>%1: цими фарбами такого кольору не змішати</translation>
    </message>
    <message numerus="yes">
        <source>%n part(s) %1</source>
        <translation>
            <numerusform>%1 — %n частина</numerusform>
            <numerusform>%1 — %n частини</numerusform>
            <numerusform>%1 — %n частин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n %1</source>
        <translation>
            <numerusform>%1 — %n</numerusform>
            <numerusform>%1 — %n</numerusform>
            <numerusform>%1 — %n</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the paints of a recipe</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a recipe and how close it comes</comment>
        <translation>%1: %2</translation>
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
        <translation>Файл «%1» уже існує. Замінити його новим зразком кольору?</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; already exists. Replace it with these swatches?</source>
        <translation>Файл «%1» уже існує. Замінити його цими зразками?</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; already exists. Replace it with this palette?</source>
        <translation>Файл «%1» уже існує. Замінити його цією палітрою?</translation>
    </message>
</context>
<context>
    <name>VisionChoice</name>
    <message>
        <source>Normal vision</source>
        <translation>Нормальний зір</translation>
    </message>
    <message>
        <source>Protanopia</source>
        <translation>Протанопія</translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation>Дейтеранопія</translation>
    </message>
    <message>
        <source>Tritanopia</source>
        <translation>Тританопія</translation>
    </message>
    <message>
        <source>Protanomaly</source>
        <translation>Протаномалія</translation>
    </message>
    <message>
        <source>Deuteranomaly</source>
        <translation>Дейтераномалія</translation>
    </message>
    <message>
        <source>Tritanomaly</source>
        <translation>Тританомалія</translation>
    </message>
    <message>
        <source>Achromatopsia</source>
        <translation>Ахроматопсія</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Compose colours, mix paints and pick colours from photos.</source>
        <translation>Складайте кольори, змішуйте фарби й вибирайте кольори з фотографій.</translation>
    </message>
    <message>
        <source>A picture to show: a file or a file: address.</source>
        <translation>Зображення, яке слід показати: файл або адреса file:.</translation>
    </message>
    <message>
        <source>[picture]</source>
        <translation>[зображення]</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>Помилка програми</translation>
    </message>
</context>
<context>
    <name>tintara::BackgroundWriter</name>
    <message>
        <source>The file could not be written.</source>
        <translation>Не вдалося записати файл.</translation>
    </message>
</context>
<context>
    <name>tintara::BookEntries</name>
    <message numerus="yes">
        <source>Remove %n colour(s) from the book</source>
        <translation>
            <numerusform>видалення %n кольору з книги</numerusform>
            <numerusform>видалення %n кольорів із книги</numerusform>
            <numerusform>видалення %n кольорів із книги</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %n colour(s) in the book</source>
        <translation>
            <numerusform>переміщення %n кольору в книзі</numerusform>
            <numerusform>переміщення %n кольорів у книзі</numerusform>
            <numerusform>переміщення %n кольорів у книзі</numerusform>
        </translation>
    </message>
    <message>
        <source>Rename a colour in the book</source>
        <translation>перейменування кольору в книзі</translation>
    </message>
    <message numerus="yes">
        <source>Add %n colour(s) to the book</source>
        <translation>
            <numerusform>додавання %n кольору до книги</numerusform>
            <numerusform>додавання %n кольорів до книги</numerusform>
            <numerusform>додавання %n кольорів до книги</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a colour to the book</source>
        <translation>додавання кольору до книги</translation>
    </message>
</context>
<context>
    <name>tintara::ColourBookWindow</name>
    <message>
        <source>Palettes</source>
        <translation>Палітри</translation>
    </message>
    <message>
        <source>Colour book</source>
        <translation>Книга кольорів</translation>
    </message>
    <message>
        <source>Colours of the palette</source>
        <translation>Кольори палітри</translation>
    </message>
    <message>
        <source>New palette</source>
        <translation>Нова палітра</translation>
    </message>
    <message>
        <source>Remove palette</source>
        <translation>Видалити палітру</translation>
    </message>
    <message>
        <source>Add swatches</source>
        <translation>Додати зразки</translation>
    </message>
    <message>
        <source>Load into swatches</source>
        <translation>Завантажити в зразки</translation>
    </message>
    <message>
        <source>Import palette…</source>
        <translation>Імпорт палітри…</translation>
    </message>
    <message>
        <source>Export palette…</source>
        <translation>Експорт палітри…</translation>
    </message>
    <message>
        <source>Add structure colour</source>
        <translation>Додати колір складу</translation>
    </message>
    <message>
        <source>Remove colours</source>
        <translation>Видалити кольори</translation>
    </message>
    <message>
        <source>Harmonies</source>
        <translation>Гармонії</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Контраст</translation>
    </message>
    <message>
        <source>Colour vision</source>
        <translation>Колірний зір</translation>
    </message>
    <message>
        <source>Picked</source>
        <translation>Вибрані кольори</translation>
    </message>
    <message>
        <source>Rename palette</source>
        <translation>перейменування палітри</translation>
    </message>
    <message>
        <source>Palette %1</source>
        <translation>Палітра %1</translation>
    </message>
    <message>
        <source>Swatches</source>
        <translation>Зразки</translation>
    </message>
    <message>
        <source>Import palette</source>
        <translation>імпорт палітри</translation>
    </message>
    <message numerus="yes">
        <source>%n colour(s) of the palette came in another colour model and were converted to sRGB.</source>
        <translation>
            <numerusform>%n колір палітри був заданий в іншій колірній моделі й перетворений на sRGB.</numerusform>
            <numerusform>%n кольори палітри були задані в іншій колірній моделі й перетворені на sRGB.</numerusform>
            <numerusform>%n кольорів палітри були задані в іншій колірній моделі й перетворені на sRGB.</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a colour to the book</source>
        <translation>додавання кольору до книги</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n colour(s) from the book</source>
        <translation>
            <numerusform>видалення %n кольору з книги</numerusform>
            <numerusform>видалення %n кольорів із книги</numerusform>
            <numerusform>видалення %n кольорів із книги</numerusform>
        </translation>
    </message>
    <message>
        <source>Carry to the window</source>
        <translation>Перенести у вікно</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Перейменувати</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Use as paint box</source>
        <translation>Зробити скринькою фарб</translation>
    </message>
    <message>
        <source>No paint box</source>
        <translation>Без скриньки фарб</translation>
    </message>
    <message>
        <source>&quot;Mix from the paint box&quot; (Ctrl+Shift+B) chooses up to four paints of this palette</source>
        <extracomment>The button that marks the palette shown as the paint box.</extracomment>
        <translation>«Підібрати зі скриньки фарб» (Ctrl+Shift+B) вибирає до чотирьох фарб цієї палітри</translation>
    </message>
    <message>
        <source>The paint box</source>
        <translation>Скринька фарб</translation>
    </message>
</context>
<context>
    <name>tintara::ColourEntryDialog</name>
    <message>
        <source>Enter colour</source>
        <translation>Введення кольору</translation>
    </message>
    <message>
        <source>&amp;Colour (#RRGGBB, rgb(), hsl() or a name):</source>
        <translation>&amp;Колір (#RRGGBB, rgb(), hsl() або назва):</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Колір</translation>
    </message>
    <message>
        <source>Why the colour is refused</source>
        <translation>Чому колір не прийнято</translation>
    </message>
</context>
<context>
    <name>tintara::ColourExchange</name>
    <message>
        <source>Drop on %1</source>
        <translation>перенесення кольору: %1</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Копіювати %1</translation>
    </message>
    <message>
        <source>Paste colour</source>
        <translation>Вставити колір</translation>
    </message>
    <message>
        <source>Paste on %1</source>
        <translation>вставлення кольору: %1</translation>
    </message>
    <message>
        <source>Enter colour…</source>
        <translation>Ввести колір…</translation>
    </message>
    <message>
        <source>Mix from the paints</source>
        <translation>Підібрати суміш із фарб</translation>
    </message>
    <message>
        <source>Pick from screen</source>
        <translation>Взяти колір з екрана</translation>
    </message>
    <message>
        <source>Save swatches as palette…</source>
        <translation>Зберегти зразки як палітру…</translation>
    </message>
    <message>
        <source>Load palette…</source>
        <translation>Завантажити палітру…</translation>
    </message>
    <message>
        <source>Reset to the start colours</source>
        <translation>Повернути початкові кольори</translation>
    </message>
    <message>
        <source>Enter colour on %1</source>
        <translation>введення кольору: %1</translation>
    </message>
    <message>
        <source>Enter colour</source>
        <translation>введення кольору</translation>
    </message>
    <message>
        <source>The program that holds the clipboard did not answer: nothing was pasted</source>
        <translation>Програма, якій належить буфер обміну, не відповіла: нічого не вставлено</translation>
    </message>
    <message>
        <source>clipboard image</source>
        <translation>зображення з буфера обміну</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>вставлення</translation>
    </message>
    <message>
        <source>The clipboard holds no colour, picture or file name to paste</source>
        <translation>У буфері обміну немає кольору, зображення чи назви файла, які можна вставити</translation>
    </message>
    <message>
        <source>Reset swatches</source>
        <translation>скидання зразків</translation>
    </message>
    <message>
        <source>Load palette</source>
        <translation>завантаження палітри</translation>
    </message>
    <message>
        <source>GIMP Palette (*.gpl)</source>
        <translation>Палітра GIMP (*.gpl)</translation>
    </message>
    <message>
        <source>The palette holds no colours</source>
        <translation>У палітрі немає кольорів</translation>
    </message>
    <message numerus="yes">
        <source>Loaded %n colours into the first %n swatches</source>
        <translation>
            <numerusform>Завантажено %n колір, починаючи з першого зразка; решта зразків не змінилася</numerusform>
            <numerusform>Завантажено %n кольори, починаючи з першого зразка; решта зразків не змінилася</numerusform>
            <numerusform>Завантажено %n кольорів, починаючи з першого зразка; решта зразків не змінилася</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Loaded the first %1 of %n colours</source>
        <translation>
            <numerusform>Завантажено лише перші %1 з %n кольору</numerusform>
            <numerusform>Завантажено лише перші %1 з %n кольорів</numerusform>
            <numerusform>Завантажено лише перші %1 з %n кольорів</numerusform>
        </translation>
    </message>
    <message>
        <source>Add to colour book</source>
        <translation>Додати до книги кольорів</translation>
    </message>
    <message>
        <source>Colour book</source>
        <translation>Книга кольорів</translation>
    </message>
    <message>
        <source>Mix from the paint box</source>
        <translation>Підібрати зі скриньки фарб</translation>
    </message>
</context>
<context>
    <name>tintara::ContrastCheck</name>
    <message>
        <source>Sample text, and large text</source>
        <translation>Приклад тексту й великий текст</translation>
    </message>
    <message>
        <source>Selected as text</source>
        <translation>Вибраний як текст</translation>
    </message>
    <message>
        <source>Selected as background</source>
        <translation>Вибраний як фон</translation>
    </message>
    <message>
        <source>Nearest text colour for AA</source>
        <translation>Найближчий колір тексту для AA</translation>
    </message>
    <message>
        <source>Nearest text colour for AAA</source>
        <translation>Найближчий колір тексту для AAA</translation>
    </message>
    <message>
        <source>Add text colour</source>
        <translation>Додати колір тексту</translation>
    </message>
    <message>
        <source>passes</source>
        <translation>відповідає</translation>
    </message>
    <message>
        <source>fails</source>
        <translation>не відповідає</translation>
    </message>
    <message>
        <source>Contrast %1:1. AA: %2 for normal text, %3 for large text. AAA: %4 for normal text, %5 for large text. APCA: Lc %6.</source>
        <translation>Контраст %1:1. AA: для звичайного тексту — %2, для великого тексту — %3. AAA: для звичайного тексту — %4, для великого тексту — %5. APCA: Lc %6.</translation>
    </message>
    <message>
        <source>No text colour of this hue reaches AAA on this background.</source>
        <translation>Жоден колір тексту цього тону не досягає рівня AAA на цьому фоні.</translation>
    </message>
    <message>
        <source>No text colour of this hue reaches AA on this background.</source>
        <translation>Жоден колір тексту цього тону не досягає рівня AA на цьому фоні.</translation>
    </message>
</context>
<context>
    <name>tintara::HelpDialog</name>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Текст довідки</translation>
    </message>
    <message>
        <source>No web browser could be started to show %1</source>
        <translation>Не вдалося запустити веббраузер, щоб відкрити %1</translation>
    </message>
</context>
<context>
    <name>tintara::KeptColoursFile</name>
    <message>
        <source>It is far too large</source>
        <translation>Файл завеликий</translation>
    </message>
    <message>
        <source>It was kept as &quot;%1&quot;.</source>
        <translation>Його збережено як «%1».</translation>
    </message>
    <message>
        <source>It could not be moved aside and stays as it is.</source>
        <translation>Перейменувати його не вдалося, тому він лишився як є.</translation>
    </message>
    <message>
        <source>The colours kept from the last run could not be read from &quot;%1&quot;: %2. Tintara starts with its own colours. %3</source>
        <translation>Не вдалося прочитати кольори, збережені під час попереднього запуску, з «%1»: %2. Tintara запускається зі своїми початковими кольорами. %3</translation>
    </message>
    <message>
        <source>The colours cannot be kept for the next run. %1</source>
        <translation>Не вдається зберегти кольори до наступного запуску. %1</translation>
    </message>
    <message>
        <source>Its swatches are no GIMP palette (line %1)</source>
        <translation>Зразки в ньому не є палітрою GIMP (рядок %1)</translation>
    </message>
    <message numerus="yes">
        <source>It holds %n swatches instead of %1</source>
        <translation>
            <numerusform>У ньому %n зразок замість %1</numerusform>
            <numerusform>У ньому %n зразки замість %1</numerusform>
            <numerusform>У ньому %n зразків замість %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The %1 holds no colour</source>
        <translation>У записі «%1» немає кольору</translation>
    </message>
    <message>
        <source>The %1 holds no number from 0 to %2</source>
        <translation>У записі «%1» немає числа від 0 до %2</translation>
    </message>
    <message>
        <source>The mixing is neither light nor paint</source>
        <translation>Невідомий режим змішування: ні «як світло», ні «як фарби»</translation>
    </message>
    <message>
        <source>Paint 0 does not exist</source>
        <translation>Фарби 0 не існує</translation>
    </message>
    <message>
        <source>Paint %1 is written wrongly</source>
        <translation>Фарбу %1 записано неправильно</translation>
    </message>
    <message>
        <source>Paint %1 holds no strength from 0.1 to 10</source>
        <translation>Сила фарби %1 поза межами від 0,1 до 10</translation>
    </message>
    <message>
        <source>Some of the window&apos;s colours are missing</source>
        <translation>Бракує деяких кольорів вікна</translation>
    </message>
    <message>
        <source>It is no regular file that can be read</source>
        <translation>Це не звичайний файл, доступний для читання</translation>
    </message>
    <message>
        <source>The colours kept from the last run cannot be read from &quot;%1&quot;: %2. Tintara starts with its own colours and cannot keep them.</source>
        <translation>Не вдається прочитати кольори, збережені минулого разу, з «%1»: %2. Tintara починає зі своїх кольорів і не зможе їх зберегти.</translation>
    </message>
    <message>
        <source>Another Tintara window keeps the colours: this window&apos;s colours will not be kept for the next run.</source>
        <translation>Кольори зберігає інше вікно Tintara: кольори цього вікна не буде збережено до наступного запуску.</translation>
    </message>
    <message>
        <source>A palette is damaged at line %1</source>
        <translation>Палітру пошкоджено в рядку %1</translation>
    </message>
    <message>
        <source>The colour book kept from the last run cannot be read from &quot;%1&quot;: %2. Tintara starts with an empty book and cannot keep it.</source>
        <translation>Не вдається прочитати книгу кольорів, збережену минулого разу, з «%1»: %2. Tintara починає з порожньої книги й не зможе її зберегти.</translation>
    </message>
    <message>
        <source>The colour book kept from the last run could not be read from &quot;%1&quot;: %2. Tintara starts with an empty book. %3</source>
        <translation>Не вдалося прочитати книгу кольорів, збережену під час попереднього запуску, з «%1»: %2. Tintara запускається з порожньою книгою кольорів. %3</translation>
    </message>
</context>
<context>
    <name>tintara::Loupe</name>
    <message>
        <source>Colour loupe</source>
        <translation>Лупа кольорів</translation>
    </message>
    <message>
        <source>Hexadecimal colour</source>
        <translation>Шістнадцятковий код кольору</translation>
    </message>
    <message>
        <source>RGB colour</source>
        <translation>Колір RGB</translation>
    </message>
    <message>
        <source>no colour</source>
        <translation>немає кольору</translation>
    </message>
    <message>
        <source>%1, sample %2 by %2, still loading</source>
        <translation>%1, вибірка %2 на %2, ще завантажується</translation>
    </message>
    <message>
        <source>%1, sample %2 by %2</source>
        <translation>%1, вибірка %2 на %2</translation>
    </message>
</context>
<context>
    <name>tintara::MainWindow</name>
    <message>
        <source>Share of paint %1</source>
        <translation>зміну частки фарби %1</translation>
    </message>
    <message>
        <source>Colour structure</source>
        <translation>зміну складу кольору</translation>
    </message>
    <message>
        <source>like paint</source>
        <translation>як фарби</translation>
    </message>
    <message>
        <source>How close the mixture comes</source>
        <translation>Наскільки суміш близька до кольору</translation>
    </message>
    <message>
        <source>Drop on %1</source>
        <translation>перенесення кольору: %1</translation>
    </message>
    <message>
        <source>No paint box yet: choose a palette in the colour book (Ctrl+B) and &quot;Use as paint box&quot;.</source>
        <translation>Скриньку фарб не вибрано: виберіть палітру в книзі кольорів (Ctrl+B) і натисніть «Зробити скринькою фарб».</translation>
    </message>
    <message>
        <source>The paint box &quot;%1&quot; holds no paints.</source>
        <extracomment>%1: the name of the palette marked as the paint box.</extracomment>
        <translation>У скриньці фарб «%1» немає фарб.</translation>
    </message>
    <message numerus="yes">
        <source>The paint box &quot;%1&quot; holds %Ln paints: at most %L2 can be chosen from.</source>
        <extracomment>%1: the name of the palette marked as the paint box; %2: the most paints a paint box holds; %n: how many it holds.</extracomment>
        <translation>
            <numerusform>У скриньці фарб «%1» %Ln фарба: вибирати можна щонайбільше з %L2.</numerusform>
            <numerusform>У скриньці фарб «%1» %Ln фарби: вибирати можна щонайбільше з %L2.</numerusform>
            <numerusform>У скриньці фарб «%1» %Ln фарб: вибирати можна щонайбільше з %L2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tintara::MixingChoice</name>
    <message>
        <source>Mix like light (average)</source>
        <translation>Змішувати як світло (середнє)</translation>
    </message>
    <message>
        <source>Mix like paint (pigments)</source>
        <translation>Змішувати як фарби (пігменти)</translation>
    </message>
    <message>
        <source>Paint strength…</source>
        <translation>Сила фарби…</translation>
    </message>
    <message>
        <source>Mix like paint</source>
        <translation>режим змішування «як фарби»</translation>
    </message>
    <message>
        <source>Mix like light</source>
        <translation>режим змішування «як світло»</translation>
    </message>
    <message>
        <source>Strength of paint %1</source>
        <translation>зміну сили фарби %1</translation>
    </message>
    <message>
        <source>Describe paint…</source>
        <translation>Описати фарбу…</translation>
    </message>
    <message>
        <source>Rename paint…</source>
        <translation>Перейменувати фарбу…</translation>
    </message>
    <message>
        <source>Strength of %1</source>
        <extracomment>%1 the paint&apos;s name.</extracomment>
        <translation>Сила фарби %1</translation>
    </message>
    <message>
        <source>How strongly %1 colours a mixture like paint, from %2 to %3:
1 for an ordinary paint, more for one that overwhelms white.</source>
        <translation>Наскільки сильно фарба %1 забарвлює суміш у режимі «як фарби», від %2 до %3:
1 — для звичайної фарби, більше — для тієї, що перебиває білила.</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Сила</translation>
    </message>
    <message>
        <source>A strength is a number from %1 to %2.</source>
        <translation>Сила — це число від %1 до %2.</translation>
    </message>
    <message>
        <source>Rename paint</source>
        <translation>Перейменувати фарбу</translation>
    </message>
    <message>
        <source>New name of %1:</source>
        <extracomment>%1 the paint&apos;s name as it is.</extracomment>
        <translation>Нова назва фарби %1:</translation>
    </message>
    <message>
        <source>Rename paint %1</source>
        <translation>перейменування фарби %1</translation>
    </message>
    <message>
        <source>Describe paint %1</source>
        <translation>опис фарби %1</translation>
    </message>
</context>
<context>
    <name>tintara::PaintDescription</name>
    <message>
        <source>Describe paint</source>
        <translation>Описати фарбу</translation>
    </message>
    <message>
        <source>&amp;Masstone:</source>
        <translation>&amp;Масстон:</translation>
    </message>
    <message>
        <source>&amp;Tint with white:</source>
        <translation>&amp;Розбіл білилами:</translation>
    </message>
    <message>
        <source>&amp;White:</source>
        <translation>&amp;Білила:</translation>
    </message>
    <message>
        <source>Masstone</source>
        <translation>Масстон</translation>
    </message>
    <message>
        <source>Tint with white</source>
        <translation>Розбіл білилами</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Білила</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Назва:</translation>
    </message>
    <message>
        <source>Picked colour</source>
        <translation>Вибраний колір</translation>
    </message>
    <message>
        <source>Takes the colour picked last, from the picture (L for the loupe) or the screen</source>
        <translation>Бере останній вибраний колір — із зображення (L — лупа) або з екрана</translation>
    </message>
    <message>
        <source>Parts of paint</source>
        <translation>Частини фарби</translation>
    </message>
    <message>
        <source>Parts of white</source>
        <translation>Частини білил</translation>
    </message>
    <message>
        <source>parts paint to</source>
        <extracomment>Between the parts of paint and the parts of white of a tint: &quot;10.7 parts paint to 89.3 parts white&quot;.</extracomment>
        <translation>частини фарби на</translation>
    </message>
    <message>
        <source>parts white</source>
        <translation>частини білил</translation>
    </message>
    <message>
        <source>The tint the paint gives</source>
        <translation>Розбіл, який дає фарба</translation>
    </message>
    <message>
        <source>The fit gives:</source>
        <translation>Розрахунок дає:</translation>
    </message>
    <message>
        <source>A swatch card shows a paint alone (its masstone) beside a tint of it with white. From the two, and the parts they were mixed in, the paint is told how it absorbs and scatters light, so that it tints as the real paint does.</source>
        <translation>Викраска показує фарбу саму по собі (її масстон) поряд із її розбілом білилами. За цими двома кольорами й частинами, у яких їх змішано, визначається, як фарба поглинає й розсіює світло, щоб у розбілі вона поводилася як справжня.</translation>
    </message>
    <message>
        <source>Each of the three colours is needed, as #RRGGBB, rgb() or a name.</source>
        <translation>Потрібні всі три кольори: #RRGGBB, rgb() або назва.</translation>
    </message>
    <message>
        <source>%1, ΔE %2 from the card&apos;s tint</source>
        <extracomment>%1 the tint the fitted paint gives, %2 its difference from the card&apos;s tint.</extracomment>
        <translation>%1, ΔE %2 від розбілу на викрасці</translation>
    </message>
    <message>
        <source>Mixed &amp;from:</source>
        <translation>&amp;Пропорції:</translation>
    </message>
</context>
<context>
    <name>tintara::PaintMatching</name>
    <message>
        <source>Mix from the paints</source>
        <translation>підбір суміші з фарб</translation>
    </message>
    <message>
        <source>%1; as the sliders now stand: %2</source>
        <translation>%1; за поточного положення повзунків: %2</translation>
    </message>
    <message>
        <source>Mixing from the paints… (Esc stops)</source>
        <extracomment>Under the mixer while &quot;Mix from the paints&quot; searches.</extracomment>
        <translation>Підбір із фарб… (Esc перериває)</translation>
    </message>
    <message>
        <source>Mixing from the paint box… (Esc stops)</source>
        <extracomment>Under the mixer while &quot;Mix from the paint box&quot; searches.</extracomment>
        <translation>Підбір зі скриньки фарб… (Esc перериває)</translation>
    </message>
    <message>
        <source>Search stopped.</source>
        <extracomment>Under the mixer, when Esc or a change of the paints stopped &quot;Mix from the paints&quot; or &quot;from the paint box&quot;.</extracomment>
        <translation>Пошук перервано.</translation>
    </message>
    <message>
        <source>Mix from the paint box</source>
        <translation>Підібрати зі скриньки фарб</translation>
    </message>
</context>
<context>
    <name>tintara::PictureLoader</name>
    <message>
        <source>Opening</source>
        <translation>Відкриття</translation>
    </message>
    <message>
        <source>Opening the picture…</source>
        <translation>Відкриття зображення…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>tintara::PicturePicking</name>
    <message>
        <source>Pick</source>
        <translation>вибір кольору на зображенні</translation>
    </message>
    <message>
        <source>Choose colour</source>
        <translation>вибір кольору з палітри</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no file on this computer.</source>
        <translation>«%1» не є файлом на цьому комп&apos;ютері.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>Файл «%1» не існує.</translation>
    </message>
</context>
<context>
    <name>tintara::PortalColourPick</name>
    <message>
        <source>The colour could not be picked from the screen.</source>
        <translation>Не вдалося взяти колір з екрана.</translation>
    </message>
    <message>
        <source>The desktop&apos;s colour picker did not answer.</source>
        <translation>Інструмент вибору кольору стільниці не відповів.</translation>
    </message>
    <message>
        <source>The desktop&apos;s colour picker failed: %1</source>
        <translation>Збій інструмента вибору кольору стільниці: %1</translation>
    </message>
    <message>
        <source>The desktop&apos;s colour picker answered with no colour that can be shown.</source>
        <translation>Інструмент вибору кольору стільниці не повернув колір, який можна показати.</translation>
    </message>
</context>
<context>
    <name>tintara::SampleSaving</name>
    <message>
        <source>JPEG sample</source>
        <translation>Зразок JPEG</translation>
    </message>
    <message>
        <source>Exact PNG sample</source>
        <translation>Точний зразок PNG</translation>
    </message>
</context>
<context>
    <name>tintara::ScreenPicker</name>
    <message>
        <source>This desktop does not let programs pick colours from the screen.</source>
        <translation>Це робоче середовище не дозволяє програмам брати кольори з екрана.</translation>
    </message>
</context>
<context>
    <name>tintara::SwatchRow</name>
    <message>
        <source>Carry to the window</source>
        <translation>Перенести у вікно</translation>
    </message>
    <message>
        <source>Add to the palette</source>
        <translation>Додати до палітри</translation>
    </message>
</context>
<context>
    <name>tintara::VisionChoice</name>
    <message>
        <source>Severity</source>
        <translation>Ступінь</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Перегляд</translation>
    </message>
    <message>
        <source>The picture and the book show the colours as seen with it (after Machado, Oliveira and Fernandes, 2009); picking takes the true colours.</source>
        <translation>Зображення та книга кольорів показують кольори такими, якими їх бачить людина з цим типом зору (за Machado, Oliveira та Fernandes, 2009); під час вибору кольору беруться його справжні значення.</translation>
    </message>
</context>
<context>
    <name>tintara::X11ScreenPick</name>
    <message>
        <source>There is no screen to pick a colour from.</source>
        <translation>Немає екрана, з якого можна взяти колір.</translation>
    </message>
</context>
</TS>
