<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AtomicFile</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Не удалось создать файл «%1». %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Не удалось записать файл «%1». %2</translation>
    </message>
    <message>
        <source>Its owner and group cannot be kept: %1</source>
        <translation>Не удалось сохранить владельца и группу файла: %1</translation>
    </message>
    <message>
        <source>It has other hard links, which replacing it would break</source>
        <translation>У файла есть другие жёсткие ссылки, и замена файла их разорвала бы</translation>
    </message>
</context>
<context>
    <name>ColourBookWindow</name>
    <message>
        <source>GIMP palette</source>
        <translation>Палитра GIMP</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange</source>
        <translation>Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>Krita palette</source>
        <translation>Палитра Krita</translation>
    </message>
    <message>
        <source>LibreOffice palette</source>
        <translation>Палитра LibreOffice</translation>
    </message>
    <message>
        <source>CSS custom properties</source>
        <translation>Пользовательские свойства CSS</translation>
    </message>
    <message>
        <source>List of hex colours</source>
        <translation>Список шестнадцатеричных цветов</translation>
    </message>
</context>
<context>
    <name>ColourText</name>
    <message>
        <source>The text is empty</source>
        <translation>Текст пуст</translation>
    </message>
    <message>
        <source>Not a colour: &quot;%1&quot;</source>
        <translation>Это не цвет: «%1»</translation>
    </message>
    <message>
        <source>Transparent is no colour that a place can show</source>
        <translation>Прозрачный цвет здесь показать нельзя</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a hex colour: only the digits 0 to 9 and A to F follow #</source>
        <translation>«%1» — не шестнадцатеричный цвет: после # допустимы только цифры 0–9 и буквы A–F</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; is not a hex colour: it has %n digits, not 3, 4, 6 or 8</source>
        <translation>
            <numerusform>«%1» — не шестнадцатеричный цвет: в нём %n цифра, а нужно 3, 4, 6 или 8</numerusform>
            <numerusform>«%1» — не шестнадцатеричный цвет: в нём %n цифры, а нужно 3, 4, 6 или 8</numerusform>
            <numerusform>«%1» — не шестнадцатеричный цвет: в нём %n цифр, а нужно 3, 4, 6 или 8</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>«%1» — не число</translation>
    </message>
    <message>
        <source>%1 is not a channel value from 0 to 255</source>
        <translation>Значение канала %1 вне диапазона от 0 до 255</translation>
    </message>
    <message>
        <source>%1 is not a channel value from 0% to 100%</source>
        <translation>Значение канала %1 вне диапазона от 0% до 100%</translation>
    </message>
    <message>
        <source>%1 is not a hue: write degrees, as 120 or 120deg</source>
        <translation>%1 не является цветовым тоном: укажите градусы, например 120 или 120deg</translation>
    </message>
    <message>
        <source>%1 is not a saturation from 0% to 100%</source>
        <translation>Насыщенность %1 вне диапазона от 0% до 100%</translation>
    </message>
    <message>
        <source>%1 is not a lightness from 0% to 100%</source>
        <translation>Светлота %1 вне диапазона от 0% до 100%</translation>
    </message>
    <message>
        <source>%1 is not a chroma: it is 0 or more</source>
        <translation>Цветность %1 недопустима: она не может быть меньше 0</translation>
    </message>
    <message>
        <source>%1 is not an opacity</source>
        <translation>%1 не является значением непрозрачности</translation>
    </message>
    <message>
        <source>A value is missing between two commas</source>
        <translation>Между двумя запятыми не хватает значения</translation>
    </message>
    <message>
        <source>Values are separated by commas or by spaces, not by both</source>
        <translation>Значения разделяются либо запятыми, либо пробелами, но не тем и другим сразу</translation>
    </message>
    <message>
        <source>One opacity follows the &quot;/&quot;</source>
        <translation>После «/» указывается одно значение непрозрачности</translation>
    </message>
    <message>
        <source>&quot;%1&quot; lacks its closing &quot;)&quot;</source>
        <translation>В «%1» не хватает закрывающей скобки «)»</translation>
    </message>
    <message>
        <source>Nothing may follow the &quot;)&quot; of &quot;%1&quot;</source>
        <translation>После «)» в «%1» ничего не должно быть</translation>
    </message>
    <message>
        <source>oklch() takes its values separated by spaces, not by commas</source>
        <translation>Значения oklch() разделяются пробелами, а не запятыми</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; holds %n values, not red, green and blue</source>
        <translation>
            <numerusform>В «%1» %n значение, а нужны красный, зелёный и синий</numerusform>
            <numerusform>В «%1» %n значения, а нужны красный, зелёный и синий</numerusform>
            <numerusform>В «%1» %n значений, а нужны красный, зелёный и синий</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; holds %n values, not hue, saturation and lightness</source>
        <translation>
            <numerusform>В «%1» %n значение, а нужны тон, насыщенность и светлота</numerusform>
            <numerusform>В «%1» %n значения, а нужны тон, насыщенность и светлота</numerusform>
            <numerusform>В «%1» %n значений, а нужны тон, насыщенность и светлота</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; holds %n values, not lightness, chroma and hue</source>
        <translation>
            <numerusform>В «%1» %n значение, а нужны светлота, цветность и тон</numerusform>
            <numerusform>В «%1» %n значения, а нужны светлота, цветность и тон</numerusform>
            <numerusform>В «%1» %n значений, а нужны светлота, цветность и тон</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; lies outside the sRGB colours that a place can show</source>
        <translation>«%1» выходит за пределы цветов sRGB, которые можно здесь показать</translation>
    </message>
    <message>
        <source>%1, red %2, green %3, blue %4</source>
        <translation>%1, красный %2, зелёный %3, синий %4</translation>
    </message>
</context>
<context>
    <name>HarmonyRows</name>
    <message>
        <source>Complementary</source>
        <translation>Комплементарная</translation>
    </message>
    <message>
        <source>Analogous</source>
        <translation>Аналоговая</translation>
    </message>
    <message>
        <source>Triadic</source>
        <translation>Триадная</translation>
    </message>
    <message>
        <source>Split complementary</source>
        <translation>Раздельно-комплементарная</translation>
    </message>
    <message>
        <source>Tetradic</source>
        <translation>Тетрадная</translation>
    </message>
    <message>
        <source>Tints</source>
        <translation>Светлые оттенки</translation>
    </message>
    <message>
        <source>Shades</source>
        <translation>Тёмные оттенки</translation>
    </message>
    <message>
        <source>Tones</source>
        <translation>Приглушённые оттенки</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Visit Web Site</source>
        <translation>Сайт программы</translation>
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
        <translation>Создание любого цвета.
Смешивание цветов.
Откройте любую фотографию или перетащите её
в окно программы.
Щёлкните мышью по фотографии.
Щёлкните мышью по цвету — появится надпись
«ДОБАВИТЬ ЦВЕТ»; затем щёлкните по цвету,
на место которого его нужно поместить.</translation>
    </message>
    <message>
        <source>The author of the program
The Tintara developers</source>
        <translation>Автор программы
Разработчики Tintara</translation>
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
        <translation>Смешивание как свет или как краски.
Режим «как свет» (исходный) усредняет краски
так, как смешиваются цветные лучи: жёлтый
и синий дают серый. Режим «как краски»
смешивает пигменты: жёлтый и синий дают
зелёный, белый разбеливает, чёрный затемняет.
Режим выбирается в меню краски или цвета смеси
(правая кнопка мыши) или клавишами Ctrl+Shift+M.
В меню краски задаётся её красящая способность:
больше — для краски, которая перебивает
белила, меньше — для слабой.</translation>
    </message>
    <message>
        <source>Every colour has a menu (right button): copy
it as text, paste or type one, mix it from the
paints. The swatches&apos; menu saves and loads them
as a palette, or brings back the start colours.</source>
        <translation>У каждого цвета есть меню (правая кнопка мыши):
скопировать цвет как текст, вставить или ввести
цвет, подобрать его из красок. Меню образцов
сохраняет и загружает их как палитру или
возвращает исходные цвета.</translation>
    </message>
    <message>
        <source>In «MIXING OF PAINTS» proportions of paints are shown.
In «COLOUR STRUCTURE» three colours are shown and
brightness of these colours. Connection of three
colours of various brightness.</source>
        <translation>В разделе «СМЕСЬ КРАСОК» показаны пропорции
красок. В разделе «СОСТАВ ЦВЕТА» показаны три
цвета и их яркость. Цвет складывается из трёх
цветов разной яркости.</translation>
    </message>
    <message>
        <source>Mix from the paints (Ctrl+M) sets the shares
that come closest to a colour, and says a recipe
in whole parts under the mixer, such as
«2 parts Yellow, 1 part Blue»: measure the paints
in those proportions, with any spoon or tube.</source>
        <translation>«Подобрать смесь из красок» (Ctrl+M) ставит
доли, при которых смесь ближе всего к цвету,
и пишет под ней рецепт в целых частях, например
«Жёлтый — 2 части, Синий — 1 часть».
Отмерьте краски в этих пропорциях — хоть
ложкой, хоть из тюбика.</translation>
    </message>
    <message>
        <source>Paints like the tubes.
Describe a paint from its swatch card (its menu):
the paint alone, a tint of it with white and
the parts of each; it then tints as it did.
Or carry a measured paint onto it from the
colour book (Ctrl+B). The mixed colour carried
onto a paint is a premix that mixes again.</source>
        <translation>Краски как из тюбика.
Опишите краску по её выкраске (в меню краски):
сама краска, её разбел белилами и части
каждого — тогда краска разбеливается как на
выкраске. Или перенесите на неё измеренную
краску из книги палитр (Ctrl+B). Цвет смеси,
перенесённый на краску, становится готовой
смесью, которую снова можно смешивать.</translation>
    </message>
    <message>
        <source>The measured paints: oil paints of the Revigo
project (Geldof, Proaño Gaibor, Kirchner and
Ligterink, Heritage Science 6:17, 2018), CC0;
«Acrylic paint measurements by Michal Iwanicki
(PaintMixing), CC BY 4.0».</source>
        <translation>Измеренные краски: масляные краски проекта
Revigo (Geldof, Proaño Gaibor, Kirchner и
Ligterink, Heritage Science 6:17, 2018), CC0;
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
        <translation>Ящик красок.
Отметьте в книге палитр палитру до 24 красок
кнопкой «Сделать ящиком красок»: свои тюбики
или измеренные краски. «Подобрать из ящика
красок» (Ctrl+Shift+B) выбирает лучшие четыре
и их доли, ставит их на краски и называет рецепт.
Это может занять минуты; Esc прерывает.</translation>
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
        <translation>Клавиши.
L  лупа над изображением, пиксели как есть.
P  взять цвет в любом месте экрана.
Ctrl+M  подобрать цвет состава из красок.
Ctrl+Shift+B  подобрать его из ящика красок.
Ctrl+Shift+M  смешивать как свет или как краски.
Ctrl+L  ввести цвет: #336699, rgb(), название.
Ctrl+Z  отменить;
Ctrl+Shift+Z или Ctrl+Y  повторить.
Ctrl+C  копировать цвет состава.
Ctrl+V  вставить цвет, изображение или файл.
Esc  отменить перенос цвета, прервать поиск.
Ctrl+O  открыть изображение; F1  эта справка;
Ctrl+Q  закрыть окно.</translation>
    </message>
</context>
<context>
    <name>MainWindowDesign</name>
    <message>
        <source>COLOUR STRUCTURE</source>
        <translation>СОСТАВ ЦВЕТА</translation>
    </message>
    <message>
        <source>MIXING OF PAINTS</source>
        <translation>СМЕСЬ КРАСОК</translation>
    </message>
    <message>
        <source>TO ADD COLOUR</source>
        <translation>ДОБАВИТЬ ЦВЕТ</translation>
    </message>
    <message>
        <source>Paint 1</source>
        <translation>Краска 1</translation>
    </message>
    <message>
        <source>Paint 2</source>
        <translation>Краска 2</translation>
    </message>
    <message>
        <source>Paint 3</source>
        <translation>Краска 3</translation>
    </message>
    <message>
        <source>Paint 4</source>
        <translation>Краска 4</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Picked colour</source>
        <translation>Выбранный цвет</translation>
    </message>
    <message>
        <source> OPEN</source>
        <translation> ФОТО</translation>
    </message>
    <message>
        <source>Open picture</source>
        <translation>Открыть изображение</translation>
    </message>
    <message>
        <source>PALETTE</source>
        <translation>ЦВЕТА</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Палитра</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>В ФАЙЛ</translation>
    </message>
    <message>
        <source>Save picked colour</source>
        <translation>Сохранить выбранный цвет</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Share of paint 1</source>
        <translation>Доля краски 1</translation>
    </message>
    <message>
        <source>Share of paint 2</source>
        <translation>Доля краски 2</translation>
    </message>
    <message>
        <source>Share of paint 3</source>
        <translation>Доля краски 3</translation>
    </message>
    <message>
        <source>Structure colour</source>
        <translation>Цвет состава</translation>
    </message>
    <message>
        <source>Mixed colour</source>
        <translation>Цвет смеси</translation>
    </message>
    <message>
        <source>Share of paint 4</source>
        <translation>Доля краски 4</translation>
    </message>
    <message>
        <source>Save big swatch colour</source>
        <translation>Сохранить цвет большого образца</translation>
    </message>
    <message>
        <source>Big swatch</source>
        <translation>Большой образец</translation>
    </message>
    <message>
        <source>Swatch 2</source>
        <translation>Образец 2</translation>
    </message>
    <message>
        <source>Swatch 3</source>
        <translation>Образец 3</translation>
    </message>
    <message>
        <source>Swatch 4</source>
        <translation>Образец 4</translation>
    </message>
    <message>
        <source>Swatch 5</source>
        <translation>Образец 5</translation>
    </message>
    <message>
        <source>Swatch 6</source>
        <translation>Образец 6</translation>
    </message>
    <message>
        <source>Swatch 7</source>
        <translation>Образец 7</translation>
    </message>
    <message>
        <source>Swatch 8</source>
        <translation>Образец 8</translation>
    </message>
    <message>
        <source>Swatch 9</source>
        <translation>Образец 9</translation>
    </message>
    <message>
        <source>Swatch 10</source>
        <translation>Образец 10</translation>
    </message>
    <message>
        <source>Swatch 11</source>
        <translation>Образец 11</translation>
    </message>
    <message>
        <source>Swatch 12</source>
        <translation>Образец 12</translation>
    </message>
    <message>
        <source>Swatch 13</source>
        <translation>Образец 13</translation>
    </message>
    <message>
        <source>Swatch 14</source>
        <translation>Образец 14</translation>
    </message>
    <message>
        <source>Swatch 15</source>
        <translation>Образец 15</translation>
    </message>
    <message>
        <source>Swatch 16</source>
        <translation>Образец 16</translation>
    </message>
    <message>
        <source>Swatch 17</source>
        <translation>Образец 17</translation>
    </message>
    <message>
        <source>Swatch 18</source>
        <translation>Образец 18</translation>
    </message>
    <message>
        <source>Swatch 19</source>
        <translation>Образец 19</translation>
    </message>
    <message>
        <source>Swatch 20</source>
        <translation>Образец 20</translation>
    </message>
    <message>
        <source>Swatch 21</source>
        <translation>Образец 21</translation>
    </message>
    <message>
        <source>Swatch 22</source>
        <translation>Образец 22</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>ИНФО</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
</context>
<context>
    <name>MeasuredPaints</name>
    <message>
        <source>Oil paints (measured)</source>
        <translation>Масляные краски (измеренные)</translation>
    </message>
    <message>
        <source>Acrylic paints (measured)</source>
        <translation>Акриловые краски (измеренные)</translation>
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
        <translation>%1, ближайший цвет CSS — %2</translation>
    </message>
    <message>
        <source>%1, mixed like paint</source>
        <translation>%1, смешано как краски</translation>
    </message>
    <message>
        <source>plain colour, strength %1</source>
        <translation>простой цвет, красящая способность %1</translation>
    </message>
    <message>
        <source>described from a swatch card, strength %1</source>
        <translation>описана по выкраске, красящая способность %1</translation>
    </message>
    <message>
        <source>measured paint, strength %1</source>
        <translation>измеренная краска, красящая способность %1</translation>
    </message>
    <message>
        <source>premix, strength %1</source>
        <translation>готовая смесь, красящая способность %1</translation>
    </message>
</context>
<context>
    <name>PaletteFile</name>
    <message>
        <source>Line %1: the red value is missing</source>
        <translation>Строка %1: нет значения красного</translation>
    </message>
    <message>
        <source>Line %1: the green value is missing</source>
        <translation>Строка %1: нет значения зелёного</translation>
    </message>
    <message>
        <source>Line %1: the blue value is missing</source>
        <translation>Строка %1: нет значения синего</translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; is not a number</source>
        <translation>Строка %1: «%2» — не число</translation>
    </message>
    <message>
        <source>Line %1: %2 is not a channel value from 0 to 255</source>
        <translation>Строка %1: значение канала %2 вне диапазона от 0 до 255</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be opened as a palette</source>
        <translation>Не удалось открыть файл «%1» как палитру</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large to be a GIMP palette</source>
        <translation>Файл «%1» слишком велик для палитры GIMP</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a GIMP palette</source>
        <translation>Файл «%1» не является палитрой GIMP</translation>
    </message>
    <message>
        <source>The palette &quot;%1&quot; cannot be read. %2</source>
        <translation>Не удаётся прочитать палитру «%1». %2</translation>
    </message>
    <message>
        <source>the red value is missing</source>
        <translation>нет значения красного</translation>
    </message>
    <message>
        <source>the green value is missing</source>
        <translation>нет значения зелёного</translation>
    </message>
    <message>
        <source>the blue value is missing</source>
        <translation>нет значения синего</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>«%1» — не число</translation>
    </message>
    <message>
        <source>%1 is not a channel value from 0 to 255</source>
        <translation>значение канала %1 вне диапазона от 0 до 255</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour of six hex digits</source>
        <translation>«%1» — не цвет из шести шестнадцатеричных цифр</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour value</source>
        <translation>«%1» — не значение цвета</translation>
    </message>
    <message>
        <source>colours of the model &quot;%1&quot; cannot be read</source>
        <translation>не удаётся прочитать цвета в модели «%1»</translation>
    </message>
    <message>
        <source>the XML is broken: %1</source>
        <translation>ошибка в XML: %1</translation>
    </message>
    <message>
        <source>a comment starts here and is never closed</source>
        <translation>здесь начинается комментарий, который нигде не закрыт</translation>
    </message>
    <message>
        <source>the palette holds more than %1 colours</source>
        <translation>в палитре больше %1 цветов</translation>
    </message>
    <message>
        <source>the file is of version %1, which cannot be read</source>
        <translation>файл версии %1 прочитать нельзя</translation>
    </message>
    <message>
        <source>the file is too short for the %1 blocks it announces</source>
        <translation>файл слишком короток для заявленного в нём числа блоков (%1)</translation>
    </message>
    <message>
        <source>the block&apos;s length of %1 bytes does not fit its contents or the file</source>
        <translation>длина блока в байтах (%1) не соответствует его содержимому или размеру файла</translation>
    </message>
    <message>
        <source>the name&apos;s length of %1 characters runs past its block</source>
        <translation>длина имени в символах (%1) выходит за пределы блока</translation>
    </message>
    <message>
        <source>the name is not ended by a 0 or holds one inside</source>
        <translation>имя не завершается нулём или содержит нуль внутри</translation>
    </message>
    <message>
        <source>the name holds half of a UTF-16 character (an unpaired surrogate)</source>
        <translation>в имени есть половина символа UTF-16 (непарный суррогат)</translation>
    </message>
    <message>
        <source>a colour value is not a finite number</source>
        <translation>значение цвета не является конечным числом</translation>
    </message>
    <message>
        <source>It is no zip archive: %1</source>
        <translation>Это не zip-архив: %1</translation>
    </message>
    <message>
        <source>The archive holds no %1</source>
        <translation>В архиве нет файла %1</translation>
    </message>
    <message>
        <source>%1 in the archive unpacks to more than %2 bytes</source>
        <translation>Файл %1 в архиве при распаковке занимает больше %2 байт</translation>
    </message>
    <message>
        <source>%1 in the archive is damaged: its data disagree with its size or check sum</source>
        <translation>Файл %1 в архиве повреждён: его данные не соответствуют размеру или контрольной сумме</translation>
    </message>
    <message>
        <source>The palette could not be packed: %1</source>
        <translation>Не удалось упаковать палитру: %1</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; holds no %2 palette</source>
        <translation>Файл «%1» не содержит палитры %2</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, строка %2: %3</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Строка %1: %2</translation>
    </message>
    <message>
        <source>Byte %1: %2</source>
        <translation>Байт %1: %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is of no palette kind that can be read: palettes have names ending in %2</source>
        <translation>Файл «%1» не относится ни к одному читаемому виду палитр: имена палитр оканчиваются на %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large to be a palette: more than %2 MiB</source>
        <translation>Файл «%1» слишком велик для палитры: больше %2 МиБ</translation>
    </message>
    <message>
        <source>No palette can be written as &quot;%1&quot;: palettes have names ending in %2</source>
        <translation>Палитру нельзя записать как «%1»: имена палитр оканчиваются на %2</translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>The file &quot;%1&quot; could not be opened as a picture.</source>
        <translation>Не удалось открыть файл «%1» как изображение.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large to open: it has more than %2 million pixels.</source>
        <translation>Изображение «%1» слишком велико, чтобы его открыть: в нём более %2 млн пикселей.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large to open: a side is longer than %2 pixels.</source>
        <translation>Изображение «%1» слишком велико, чтобы его открыть: одна из сторон длиннее %2 пикселей.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large to open: it takes more than %2 MB.</source>
        <translation>Изображение «%1» слишком велико, чтобы его открыть: оно занимает более %2 МБ.</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>GIF Image</source>
        <translation>Изображение GIF</translation>
    </message>
    <message>
        <source>Portable Network Graphics</source>
        <translation>Изображение PNG</translation>
    </message>
    <message>
        <source>JPEG Image File</source>
        <translation>Файл изображения JPEG</translation>
    </message>
    <message>
        <source>Bitmaps</source>
        <translation>Точечные рисунки</translation>
    </message>
    <message>
        <source>TIFF Images</source>
        <translation>Изображения TIFF</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Значки</translation>
    </message>
    <message>
        <source>Enhanced Metafiles</source>
        <translation>Расширенные метафайлы</translation>
    </message>
    <message>
        <source>Metafiles</source>
        <translation>Метафайлы</translation>
    </message>
    <message>
        <source>All (%1)</source>
        <translation>Все изображения (%1)</translation>
    </message>
    <message>
        <source>HEIF Images</source>
        <translation>Изображения HEIF</translation>
    </message>
    <message>
        <source>AVIF Images</source>
        <translation>Изображения AVIF</translation>
    </message>
    <message>
        <source>WebP Images</source>
        <translation>Изображения WebP</translation>
    </message>
    <message>
        <source>JPEG XL Images</source>
        <translation>Изображения JPEG XL</translation>
    </message>
</context>
<context>
    <name>RecipeText</name>
    <message>
        <source>%1, not visible</source>
        <translation>%1, незаметно</translation>
    </message>
    <message>
        <source>%1, hardly visible</source>
        <translation>%1, едва заметно</translation>
    </message>
    <message>
        <source>%1, visible</source>
        <translation>%1, заметно</translation>
    </message>
    <message>
        <source>%1, far</source>
        <translation>%1, далеко от цели</translation>
    </message>
    <message>
        <source>%1 (paint %2)</source>
        <translation>%1 (краска %2)</translation>
    </message>
    <message>
        <source>%1: outside what these paints can mix</source>
        <translation>%1: этими красками такой цвет не смешать</translation>
    </message>
    <message numerus="yes">
        <source>%n part(s) %1</source>
        <translation>
            <numerusform>%1 — %n часть</numerusform>
            <numerusform>%1 — %n части</numerusform>
            <numerusform>%1 — %n частей</numerusform>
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
        <translation>Файл «%1» уже существует. Заменить его новым образцом цвета?</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; already exists. Replace it with these swatches?</source>
        <translation>Файл «%1» уже существует. Заменить его этими образцами?</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; already exists. Replace it with this palette?</source>
        <translation>Файл «%1» уже существует. Заменить его этой палитрой?</translation>
    </message>
</context>
<context>
    <name>VisionChoice</name>
    <message>
        <source>Normal vision</source>
        <translation>Нормальное зрение</translation>
    </message>
    <message>
        <source>Protanopia</source>
        <translation>Протанопия</translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation>Дейтеранопия</translation>
    </message>
    <message>
        <source>Tritanopia</source>
        <translation>Тританопия</translation>
    </message>
    <message>
        <source>Protanomaly</source>
        <translation>Протаномалия</translation>
    </message>
    <message>
        <source>Deuteranomaly</source>
        <translation>Дейтераномалия</translation>
    </message>
    <message>
        <source>Tritanomaly</source>
        <translation>Тританомалия</translation>
    </message>
    <message>
        <source>Achromatopsia</source>
        <translation>Ахроматопсия</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Compose colours, mix paints and pick colours from photos.</source>
        <translation>Составляйте цвета, смешивайте краски и выбирайте цвета на фотографиях.</translation>
    </message>
    <message>
        <source>A picture to show: a file or a file: address.</source>
        <translation>Изображение для показа: файл или адрес вида file:.</translation>
    </message>
    <message>
        <source>[picture]</source>
        <translation>[изображение]</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>Ошибка приложения</translation>
    </message>
</context>
<context>
    <name>tintara::BackgroundWriter</name>
    <message>
        <source>The file could not be written.</source>
        <translation>Не удалось записать файл.</translation>
    </message>
</context>
<context>
    <name>tintara::BookEntries</name>
    <message numerus="yes">
        <source>Remove %n colour(s) from the book</source>
        <translation>
            <numerusform>удаление %n цвета из книги</numerusform>
            <numerusform>удаление %n цветов из книги</numerusform>
            <numerusform>удаление %n цветов из книги</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %n colour(s) in the book</source>
        <translation>
            <numerusform>перемещение %n цвета в книге</numerusform>
            <numerusform>перемещение %n цветов в книге</numerusform>
            <numerusform>перемещение %n цветов в книге</numerusform>
        </translation>
    </message>
    <message>
        <source>Rename a colour in the book</source>
        <translation>переименование цвета в книге</translation>
    </message>
    <message numerus="yes">
        <source>Add %n colour(s) to the book</source>
        <translation>
            <numerusform>добавление %n цвета в книгу</numerusform>
            <numerusform>добавление %n цветов в книгу</numerusform>
            <numerusform>добавление %n цветов в книгу</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a colour to the book</source>
        <translation>добавление цвета в книгу</translation>
    </message>
</context>
<context>
    <name>tintara::ColourBookWindow</name>
    <message>
        <source>Palettes</source>
        <translation>Палитры</translation>
    </message>
    <message>
        <source>Colour book</source>
        <translation>Книга палитр</translation>
    </message>
    <message>
        <source>Colours of the palette</source>
        <translation>Цвета палитры</translation>
    </message>
    <message>
        <source>New palette</source>
        <translation>Новая палитра</translation>
    </message>
    <message>
        <source>Remove palette</source>
        <translation>Удалить палитру</translation>
    </message>
    <message>
        <source>Add swatches</source>
        <translation>Добавить образцы</translation>
    </message>
    <message>
        <source>Load into swatches</source>
        <translation>Загрузить в образцы</translation>
    </message>
    <message>
        <source>Import palette…</source>
        <translation>Импорт палитры…</translation>
    </message>
    <message>
        <source>Export palette…</source>
        <translation>Экспорт палитры…</translation>
    </message>
    <message>
        <source>Add structure colour</source>
        <translation>Добавить цвет состава</translation>
    </message>
    <message>
        <source>Remove colours</source>
        <translation>Удалить цвета</translation>
    </message>
    <message>
        <source>Harmonies</source>
        <translation>Гармонии</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Контраст</translation>
    </message>
    <message>
        <source>Colour vision</source>
        <translation>Цветовое зрение</translation>
    </message>
    <message>
        <source>Picked</source>
        <translation>Выбранные цвета</translation>
    </message>
    <message>
        <source>Rename palette</source>
        <translation>переименование палитры</translation>
    </message>
    <message>
        <source>Palette %1</source>
        <translation>Палитра %1</translation>
    </message>
    <message>
        <source>Swatches</source>
        <translation>Образцы</translation>
    </message>
    <message>
        <source>Import palette</source>
        <translation>импорт палитры</translation>
    </message>
    <message numerus="yes">
        <source>%n colour(s) of the palette came in another colour model and were converted to sRGB.</source>
        <translation>
            <numerusform>%n цвет палитры был задан в другой цветовой модели и преобразован в sRGB.</numerusform>
            <numerusform>%n цвета палитры были заданы в другой цветовой модели и преобразованы в sRGB.</numerusform>
            <numerusform>%n цветов палитры были заданы в другой цветовой модели и преобразованы в sRGB.</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a colour to the book</source>
        <translation>добавление цвета в книгу</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n colour(s) from the book</source>
        <translation>
            <numerusform>удаление %n цвета из книги</numerusform>
            <numerusform>удаление %n цветов из книги</numerusform>
            <numerusform>удаление %n цветов из книги</numerusform>
        </translation>
    </message>
    <message>
        <source>Carry to the window</source>
        <translation>Перенести в окно</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Use as paint box</source>
        <translation>Сделать ящиком красок</translation>
    </message>
    <message>
        <source>No paint box</source>
        <translation>Без ящика красок</translation>
    </message>
    <message>
        <source>&quot;Mix from the paint box&quot; (Ctrl+Shift+B) chooses up to four paints of this palette</source>
        <extracomment>The button that marks the palette shown as the paint box.</extracomment>
        <translation>«Подобрать из ящика красок» (Ctrl+Shift+B) выбирает до четырёх красок этой палитры</translation>
    </message>
    <message>
        <source>The paint box</source>
        <translation>Ящик красок</translation>
    </message>
</context>
<context>
    <name>tintara::ColourEntryDialog</name>
    <message>
        <source>Enter colour</source>
        <translation>Ввод цвета</translation>
    </message>
    <message>
        <source>&amp;Colour (#RRGGBB, rgb(), hsl() or a name):</source>
        <translation>&amp;Цвет (#RRGGBB, rgb(), hsl() или название):</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Why the colour is refused</source>
        <translation>Почему цвет не принят</translation>
    </message>
</context>
<context>
    <name>tintara::ColourExchange</name>
    <message>
        <source>Drop on %1</source>
        <translation>перенос цвета: %1</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Копировать %1</translation>
    </message>
    <message>
        <source>Paste colour</source>
        <translation>Вставить цвет</translation>
    </message>
    <message>
        <source>Paste on %1</source>
        <translation>вставку цвета: %1</translation>
    </message>
    <message>
        <source>Enter colour…</source>
        <translation>Ввести цвет…</translation>
    </message>
    <message>
        <source>Mix from the paints</source>
        <translation>Подобрать смесь из красок</translation>
    </message>
    <message>
        <source>Pick from screen</source>
        <translation>Взять цвет с экрана</translation>
    </message>
    <message>
        <source>Save swatches as palette…</source>
        <translation>Сохранить образцы как палитру…</translation>
    </message>
    <message>
        <source>Load palette…</source>
        <translation>Загрузить палитру…</translation>
    </message>
    <message>
        <source>Reset to the start colours</source>
        <translation>Вернуть исходные цвета</translation>
    </message>
    <message>
        <source>Enter colour on %1</source>
        <translation>ввод цвета: %1</translation>
    </message>
    <message>
        <source>Enter colour</source>
        <translation>ввод цвета</translation>
    </message>
    <message>
        <source>The program that holds the clipboard did not answer: nothing was pasted</source>
        <translation>Программа, владеющая буфером обмена, не ответила: ничего не вставлено</translation>
    </message>
    <message>
        <source>clipboard image</source>
        <translation>изображение из буфера обмена</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>вставку</translation>
    </message>
    <message>
        <source>The clipboard holds no colour, picture or file name to paste</source>
        <translation>В буфере обмена нет цвета, изображения или имени файла для вставки</translation>
    </message>
    <message>
        <source>Reset swatches</source>
        <translation>сброс образцов</translation>
    </message>
    <message>
        <source>Load palette</source>
        <translation>загрузку палитры</translation>
    </message>
    <message>
        <source>GIMP Palette (*.gpl)</source>
        <translation>Палитра GIMP (*.gpl)</translation>
    </message>
    <message>
        <source>The palette holds no colours</source>
        <translation>В палитре нет цветов</translation>
    </message>
    <message numerus="yes">
        <source>Loaded %n colours into the first %n swatches</source>
        <translation>
            <numerusform>Загружен %n цвет, начиная с первого образца; остальные образцы не изменились</numerusform>
            <numerusform>Загружено %n цвета, начиная с первого образца; остальные образцы не изменились</numerusform>
            <numerusform>Загружено %n цветов, начиная с первого образца; остальные образцы не изменились</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Loaded the first %1 of %n colours</source>
        <translation>
            <numerusform>Загружены только первые %1 из %n цвета</numerusform>
            <numerusform>Загружены только первые %1 из %n цветов</numerusform>
            <numerusform>Загружены только первые %1 из %n цветов</numerusform>
        </translation>
    </message>
    <message>
        <source>Add to colour book</source>
        <translation>Добавить в книгу палитр</translation>
    </message>
    <message>
        <source>Colour book</source>
        <translation>Книга палитр</translation>
    </message>
    <message>
        <source>Mix from the paint box</source>
        <translation>Подобрать из ящика красок</translation>
    </message>
</context>
<context>
    <name>tintara::ContrastCheck</name>
    <message>
        <source>Sample text, and large text</source>
        <translation>Пример текста и крупный текст</translation>
    </message>
    <message>
        <source>Selected as text</source>
        <translation>Выбранный как текст</translation>
    </message>
    <message>
        <source>Selected as background</source>
        <translation>Выбранный как фон</translation>
    </message>
    <message>
        <source>Nearest text colour for AA</source>
        <translation>Ближайший цвет текста для AA</translation>
    </message>
    <message>
        <source>Nearest text colour for AAA</source>
        <translation>Ближайший цвет текста для AAA</translation>
    </message>
    <message>
        <source>Add text colour</source>
        <translation>Добавить цвет текста</translation>
    </message>
    <message>
        <source>passes</source>
        <translation>соответствует</translation>
    </message>
    <message>
        <source>fails</source>
        <translation>не соответствует</translation>
    </message>
    <message>
        <source>Contrast %1:1. AA: %2 for normal text, %3 for large text. AAA: %4 for normal text, %5 for large text. APCA: Lc %6.</source>
        <translation>Контраст %1:1. AA: для обычного текста — %2, для крупного текста — %3. AAA: для обычного текста — %4, для крупного текста — %5. APCA: Lc %6.</translation>
    </message>
    <message>
        <source>No text colour of this hue reaches AAA on this background.</source>
        <translation>Ни один цвет текста этого тона не достигает уровня AAA на этом фоне.</translation>
    </message>
    <message>
        <source>No text colour of this hue reaches AA on this background.</source>
        <translation>Ни один цвет текста этого тона не достигает уровня AA на этом фоне.</translation>
    </message>
</context>
<context>
    <name>tintara::HelpDialog</name>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Текст справки</translation>
    </message>
    <message>
        <source>No web browser could be started to show %1</source>
        <translation>Не удалось запустить веб-браузер, чтобы открыть %1</translation>
    </message>
</context>
<context>
    <name>tintara::KeptColoursFile</name>
    <message>
        <source>It is far too large</source>
        <translation>Файл слишком велик</translation>
    </message>
    <message>
        <source>It was kept as &quot;%1&quot;.</source>
        <translation>Файл сохранён как «%1».</translation>
    </message>
    <message>
        <source>It could not be moved aside and stays as it is.</source>
        <translation>Переименовать файл не удалось, он оставлен как есть.</translation>
    </message>
    <message>
        <source>The colours kept from the last run could not be read from &quot;%1&quot;: %2. Tintara starts with its own colours. %3</source>
        <translation>Не удалось прочитать цвета, сохранённые при прошлом запуске, из «%1»: %2. Tintara запускается со своими исходными цветами. %3</translation>
    </message>
    <message>
        <source>The colours cannot be kept for the next run. %1</source>
        <translation>Не удаётся сохранить цвета до следующего запуска. %1</translation>
    </message>
    <message>
        <source>Its swatches are no GIMP palette (line %1)</source>
        <translation>Образцы в нём не являются палитрой GIMP (строка %1)</translation>
    </message>
    <message numerus="yes">
        <source>It holds %n swatches instead of %1</source>
        <translation>
            <numerusform>В нём %n образец вместо %1</numerusform>
            <numerusform>В нём %n образца вместо %1</numerusform>
            <numerusform>В нём %n образцов вместо %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The %1 holds no colour</source>
        <translation>В записи «%1» нет цвета</translation>
    </message>
    <message>
        <source>The %1 holds no number from 0 to %2</source>
        <translation>В записи «%1» нет числа от 0 до %2</translation>
    </message>
    <message>
        <source>The mixing is neither light nor paint</source>
        <translation>Неизвестный режим смешивания: не «как свет» и не «как краски»</translation>
    </message>
    <message>
        <source>Paint 0 does not exist</source>
        <translation>Краски 0 не существует</translation>
    </message>
    <message>
        <source>Paint %1 is written wrongly</source>
        <translation>Краска %1 записана неправильно</translation>
    </message>
    <message>
        <source>Paint %1 holds no strength from 0.1 to 10</source>
        <translation>Красящая способность краски %1 вне диапазона от 0,1 до 10</translation>
    </message>
    <message>
        <source>Some of the window&apos;s colours are missing</source>
        <translation>Не хватает некоторых цветов окна</translation>
    </message>
    <message>
        <source>It is no regular file that can be read</source>
        <translation>Это не обычный файл, доступный для чтения</translation>
    </message>
    <message>
        <source>The colours kept from the last run cannot be read from &quot;%1&quot;: %2. Tintara starts with its own colours and cannot keep them.</source>
        <translation>Не удаётся прочитать цвета, сохранённые в прошлый раз, из «%1»: %2. Tintara начинает со своих цветов и не сможет их сохранить.</translation>
    </message>
    <message>
        <source>Another Tintara window keeps the colours: this window&apos;s colours will not be kept for the next run.</source>
        <translation>Цвета сохраняет другое окно Tintara: цвета этого окна не будут сохранены до следующего запуска.</translation>
    </message>
    <message>
        <source>A palette is damaged at line %1</source>
        <translation>Палитра повреждена в строке %1</translation>
    </message>
    <message>
        <source>The colour book kept from the last run cannot be read from &quot;%1&quot;: %2. Tintara starts with an empty book and cannot keep it.</source>
        <translation>Не удаётся прочитать книгу палитр, сохранённую в прошлый раз, из «%1»: %2. Tintara начинает с пустой книги и не сможет её сохранить.</translation>
    </message>
    <message>
        <source>The colour book kept from the last run could not be read from &quot;%1&quot;: %2. Tintara starts with an empty book. %3</source>
        <translation>Не удалось прочитать книгу палитр, сохранённую при прошлом запуске, из «%1»: %2. Tintara запускается с пустой книгой палитр. %3</translation>
    </message>
</context>
<context>
    <name>tintara::Loupe</name>
    <message>
        <source>Colour loupe</source>
        <translation>Цветовая лупа</translation>
    </message>
    <message>
        <source>Hexadecimal colour</source>
        <translation>Шестнадцатеричный код цвета</translation>
    </message>
    <message>
        <source>RGB colour</source>
        <translation>Цвет RGB</translation>
    </message>
    <message>
        <source>no colour</source>
        <translation>нет цвета</translation>
    </message>
    <message>
        <source>%1, sample %2 by %2, still loading</source>
        <translation>%1, выборка %2 на %2, ещё загружается</translation>
    </message>
    <message>
        <source>%1, sample %2 by %2</source>
        <translation>%1, выборка %2 на %2</translation>
    </message>
</context>
<context>
    <name>tintara::MainWindow</name>
    <message>
        <source>Share of paint %1</source>
        <translation>изменение доли краски %1</translation>
    </message>
    <message>
        <source>Colour structure</source>
        <translation>изменение состава цвета</translation>
    </message>
    <message>
        <source>like paint</source>
        <translation>как краски</translation>
    </message>
    <message>
        <source>How close the mixture comes</source>
        <translation>Насколько смесь близка к цвету</translation>
    </message>
    <message>
        <source>Drop on %1</source>
        <translation>перенос цвета: %1</translation>
    </message>
    <message>
        <source>No paint box yet: choose a palette in the colour book (Ctrl+B) and &quot;Use as paint box&quot;.</source>
        <translation>Ящик красок не выбран: выберите палитру в книге палитр (Ctrl+B) и нажмите «Сделать ящиком красок».</translation>
    </message>
    <message>
        <source>The paint box &quot;%1&quot; holds no paints.</source>
        <extracomment>%1: the name of the palette marked as the paint box.</extracomment>
        <translation>В ящике красок «%1» нет красок.</translation>
    </message>
    <message numerus="yes">
        <source>The paint box &quot;%1&quot; holds %Ln paints: at most %L2 can be chosen from.</source>
        <extracomment>%1: the name of the palette marked as the paint box; %2: the most paints a paint box holds; %n: how many it holds.</extracomment>
        <translation>
            <numerusform>В ящике красок «%1» %Ln краска: выбирать можно не более чем из %L2.</numerusform>
            <numerusform>В ящике красок «%1» %Ln краски: выбирать можно не более чем из %L2.</numerusform>
            <numerusform>В ящике красок «%1» %Ln красок: выбирать можно не более чем из %L2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tintara::MixingChoice</name>
    <message>
        <source>Mix like light (average)</source>
        <translation>Смешивать как свет (среднее)</translation>
    </message>
    <message>
        <source>Mix like paint (pigments)</source>
        <translation>Смешивать как краски (пигменты)</translation>
    </message>
    <message>
        <source>Paint strength…</source>
        <translation>Красящая способность…</translation>
    </message>
    <message>
        <source>Mix like paint</source>
        <translation>режим смешивания «как краски»</translation>
    </message>
    <message>
        <source>Mix like light</source>
        <translation>режим смешивания «как свет»</translation>
    </message>
    <message>
        <source>Strength of paint %1</source>
        <translation>изменение красящей способности краски %1</translation>
    </message>
    <message>
        <source>Describe paint…</source>
        <translation>Описать краску…</translation>
    </message>
    <message>
        <source>Rename paint…</source>
        <translation>Переименовать краску…</translation>
    </message>
    <message>
        <source>Strength of %1</source>
        <extracomment>%1 the paint&apos;s name.</extracomment>
        <translation>Красящая способность краски %1</translation>
    </message>
    <message>
        <source>How strongly %1 colours a mixture like paint, from %2 to %3:
1 for an ordinary paint, more for one that overwhelms white.</source>
        <translation>Насколько сильно краска %1 окрашивает смесь в режиме «как краски», от %2 до %3:
1 — для обычной краски, больше — для той, что перебивает белила.</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Красящая способность</translation>
    </message>
    <message>
        <source>A strength is a number from %1 to %2.</source>
        <translation>Красящая способность — это число от %1 до %2.</translation>
    </message>
    <message>
        <source>Rename paint</source>
        <translation>Переименовать краску</translation>
    </message>
    <message>
        <source>New name of %1:</source>
        <extracomment>%1 the paint&apos;s name as it is.</extracomment>
        <translation>Новое название краски %1:</translation>
    </message>
    <message>
        <source>Rename paint %1</source>
        <translation>переименование краски %1</translation>
    </message>
    <message>
        <source>Describe paint %1</source>
        <translation>описание краски %1</translation>
    </message>
</context>
<context>
    <name>tintara::PaintDescription</name>
    <message>
        <source>Describe paint</source>
        <translation>Описать краску</translation>
    </message>
    <message>
        <source>&amp;Masstone:</source>
        <translation>&amp;Масстон:</translation>
    </message>
    <message>
        <source>&amp;Tint with white:</source>
        <translation>&amp;Разбел белилами:</translation>
    </message>
    <message>
        <source>&amp;White:</source>
        <translation>&amp;Белила:</translation>
    </message>
    <message>
        <source>Masstone</source>
        <translation>Масстон</translation>
    </message>
    <message>
        <source>Tint with white</source>
        <translation>Разбел белилами</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белила</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Название:</translation>
    </message>
    <message>
        <source>Picked colour</source>
        <translation>Выбранный цвет</translation>
    </message>
    <message>
        <source>Takes the colour picked last, from the picture (L for the loupe) or the screen</source>
        <translation>Берёт последний выбранный цвет — с изображения (L — лупа) или с экрана</translation>
    </message>
    <message>
        <source>Parts of paint</source>
        <translation>Части краски</translation>
    </message>
    <message>
        <source>Parts of white</source>
        <translation>Части белил</translation>
    </message>
    <message>
        <source>parts paint to</source>
        <extracomment>Between the parts of paint and the parts of white of a tint: &quot;10.7 parts paint to 89.3 parts white&quot;.</extracomment>
        <translation>части краски на</translation>
    </message>
    <message>
        <source>parts white</source>
        <translation>части белил</translation>
    </message>
    <message>
        <source>The tint the paint gives</source>
        <translation>Разбел, который даёт краска</translation>
    </message>
    <message>
        <source>The fit gives:</source>
        <translation>Расчёт даёт:</translation>
    </message>
    <message>
        <source>A swatch card shows a paint alone (its masstone) beside a tint of it with white. From the two, and the parts they were mixed in, the paint is told how it absorbs and scatters light, so that it tints as the real paint does.</source>
        <translation>Выкраска показывает краску в чистом виде (её масстон) рядом с её разбелом белилами. По этим двум цветам и частям, в которых их смешали, определяется, как краска поглощает и рассеивает свет, чтобы в разбеле она вела себя как настоящая.</translation>
    </message>
    <message>
        <source>Each of the three colours is needed, as #RRGGBB, rgb() or a name.</source>
        <translation>Нужны все три цвета: #RRGGBB, rgb() или название.</translation>
    </message>
    <message>
        <source>%1, ΔE %2 from the card&apos;s tint</source>
        <extracomment>%1 the tint the fitted paint gives, %2 its difference from the card&apos;s tint.</extracomment>
        <translation>%1, ΔE %2 от разбела на выкраске</translation>
    </message>
    <message>
        <source>Mixed &amp;from:</source>
        <translation>&amp;Пропорции:</translation>
    </message>
</context>
<context>
    <name>tintara::PaintMatching</name>
    <message>
        <source>Mix from the paints</source>
        <translation>подбор смеси из красок</translation>
    </message>
    <message>
        <source>%1; as the sliders now stand: %2</source>
        <translation>%1; при текущем положении ползунков: %2</translation>
    </message>
    <message>
        <source>Mixing from the paints… (Esc stops)</source>
        <extracomment>Under the mixer while &quot;Mix from the paints&quot; searches.</extracomment>
        <translation>Подбор из красок… (Esc прерывает)</translation>
    </message>
    <message>
        <source>Mixing from the paint box… (Esc stops)</source>
        <extracomment>Under the mixer while &quot;Mix from the paint box&quot; searches.</extracomment>
        <translation>Подбор из ящика красок… (Esc прерывает)</translation>
    </message>
    <message>
        <source>Search stopped.</source>
        <extracomment>Under the mixer, when Esc or a change of the paints stopped &quot;Mix from the paints&quot; or &quot;from the paint box&quot;.</extracomment>
        <translation>Поиск прерван.</translation>
    </message>
    <message>
        <source>Mix from the paint box</source>
        <translation>Подобрать из ящика красок</translation>
    </message>
</context>
<context>
    <name>tintara::PictureLoader</name>
    <message>
        <source>Opening</source>
        <translation>Открытие</translation>
    </message>
    <message>
        <source>Opening the picture…</source>
        <translation>Открытие изображения…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>tintara::PicturePicking</name>
    <message>
        <source>Pick</source>
        <translation>выбор цвета на изображении</translation>
    </message>
    <message>
        <source>Choose colour</source>
        <translation>выбор цвета в палитре</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no file on this computer.</source>
        <translation>«%1» не является файлом на этом компьютере.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>Файл «%1» не существует.</translation>
    </message>
</context>
<context>
    <name>tintara::PortalColourPick</name>
    <message>
        <source>The colour could not be picked from the screen.</source>
        <translation>Не удалось взять цвет с экрана.</translation>
    </message>
    <message>
        <source>The desktop&apos;s colour picker did not answer.</source>
        <translation>Инструмент выбора цвета рабочего стола не ответил.</translation>
    </message>
    <message>
        <source>The desktop&apos;s colour picker failed: %1</source>
        <translation>Сбой инструмента выбора цвета рабочего стола: %1</translation>
    </message>
    <message>
        <source>The desktop&apos;s colour picker answered with no colour that can be shown.</source>
        <translation>Инструмент выбора цвета рабочего стола не вернул цвет, который можно показать.</translation>
    </message>
</context>
<context>
    <name>tintara::SampleSaving</name>
    <message>
        <source>JPEG sample</source>
        <translation>Образец JPEG</translation>
    </message>
    <message>
        <source>Exact PNG sample</source>
        <translation>Точный образец PNG</translation>
    </message>
</context>
<context>
    <name>tintara::ScreenPicker</name>
    <message>
        <source>This desktop does not let programs pick colours from the screen.</source>
        <translation>Эта среда рабочего стола не позволяет программам брать цвета с экрана.</translation>
    </message>
</context>
<context>
    <name>tintara::SwatchRow</name>
    <message>
        <source>Carry to the window</source>
        <translation>Перенести в окно</translation>
    </message>
    <message>
        <source>Add to the palette</source>
        <translation>Добавить в палитру</translation>
    </message>
</context>
<context>
    <name>tintara::VisionChoice</name>
    <message>
        <source>Severity</source>
        <translation>Степень</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>The picture and the book show the colours as seen with it (after Machado, Oliveira and Fernandes, 2009); picking takes the true colours.</source>
        <translation>Изображение и книга палитр показывают цвета такими, какими их видит человек с этим типом зрения (по Machado, Oliveira и Fernandes, 2009); при выборе цвета берутся его истинные значения.</translation>
    </message>
</context>
<context>
    <name>tintara::X11ScreenPick</name>
    <message>
        <source>There is no screen to pick a colour from.</source>
        <translation>Нет экрана, с которого можно взять цвет.</translation>
    </message>
</context>
</TS>
