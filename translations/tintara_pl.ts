<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AtomicFile</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Nie można utworzyć pliku „%1”. %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Nie można zapisać pliku „%1”. %2</translation>
    </message>
    <message>
        <source>Its owner and group cannot be kept: %1</source>
        <translation>Nie można zachować jego właściciela i grupy: %1</translation>
    </message>
    <message>
        <source>It has other hard links, which replacing it would break</source>
        <translation>Ma inne dowiązania twarde, które jego zastąpienie by zerwało</translation>
    </message>
</context>
<context>
    <name>ColourBookWindow</name>
    <message>
        <source>GIMP palette</source>
        <translation>Paleta GIMP</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange</source>
        <translation>Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>Krita palette</source>
        <translation>Paleta Krita</translation>
    </message>
    <message>
        <source>LibreOffice palette</source>
        <translation>Paleta LibreOffice</translation>
    </message>
    <message>
        <source>CSS custom properties</source>
        <translation>Niestandardowe właściwości CSS</translation>
    </message>
    <message>
        <source>List of hex colours</source>
        <translation>Lista kolorów szesnastkowych</translation>
    </message>
</context>
<context>
    <name>ColourText</name>
    <message>
        <source>The text is empty</source>
        <translation>Tekst jest pusty</translation>
    </message>
    <message>
        <source>Not a colour: &quot;%1&quot;</source>
        <translation>To nie jest kolor: „%1”</translation>
    </message>
    <message>
        <source>Transparent is no colour that a place can show</source>
        <translation>Przezroczystości nie da się tu pokazać jako koloru</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a hex colour: only the digits 0 to 9 and A to F follow #</source>
        <translation>„%1” nie jest kolorem szesnastkowym: po # mogą stać tylko cyfry od 0 do 9 i litery od A do F</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; is not a hex colour: it has %n digits, not 3, 4, 6 or 8</source>
        <translation>
            <numerusform>„%1” nie jest kolorem szesnastkowym: ma %n cyfrę, a nie 3, 4, 6 lub 8</numerusform>
            <numerusform>„%1” nie jest kolorem szesnastkowym: ma %n cyfry, a nie 3, 4, 6 lub 8</numerusform>
            <numerusform>„%1” nie jest kolorem szesnastkowym: ma %n cyfr, a nie 3, 4, 6 lub 8</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>„%1” nie jest liczbą</translation>
    </message>
    <message>
        <source>%1 is not a channel value from 0 to 255</source>
        <translation>%1 nie jest wartością kanału od 0 do 255</translation>
    </message>
    <message>
        <source>%1 is not a channel value from 0% to 100%</source>
        <translation>%1 nie jest wartością kanału od 0% do 100%</translation>
    </message>
    <message>
        <source>%1 is not a hue: write degrees, as 120 or 120deg</source>
        <translation>%1 nie jest odcieniem: podaj stopnie, np. 120 lub 120deg</translation>
    </message>
    <message>
        <source>%1 is not a saturation from 0% to 100%</source>
        <translation>%1 nie jest nasyceniem od 0% do 100%</translation>
    </message>
    <message>
        <source>%1 is not a lightness from 0% to 100%</source>
        <translation>%1 nie jest jasnością od 0% do 100%</translation>
    </message>
    <message>
        <source>%1 is not a chroma: it is 0 or more</source>
        <translation>%1 nie jest chromą: chroma wynosi 0 lub więcej</translation>
    </message>
    <message>
        <source>%1 is not an opacity</source>
        <translation>%1 nie jest wartością krycia</translation>
    </message>
    <message>
        <source>A value is missing between two commas</source>
        <translation>Między dwoma przecinkami brakuje wartości</translation>
    </message>
    <message>
        <source>Values are separated by commas or by spaces, not by both</source>
        <translation>Wartości oddziela się przecinkami albo spacjami, nie jednym i drugim naraz</translation>
    </message>
    <message>
        <source>One opacity follows the &quot;/&quot;</source>
        <translation>Po „/” podaje się jedną wartość krycia</translation>
    </message>
    <message>
        <source>&quot;%1&quot; lacks its closing &quot;)&quot;</source>
        <translation>W „%1” brakuje zamykającego „)”</translation>
    </message>
    <message>
        <source>Nothing may follow the &quot;)&quot; of &quot;%1&quot;</source>
        <translation>Po „)” w „%1” nie może już nic stać</translation>
    </message>
    <message>
        <source>oklch() takes its values separated by spaces, not by commas</source>
        <translation>oklch() przyjmuje wartości oddzielone spacjami, nie przecinkami</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; holds %n values, not red, green and blue</source>
        <translation>
            <numerusform>„%1” ma %n wartość, a powinny być trzy: czerwony, zielony i niebieski</numerusform>
            <numerusform>„%1” ma %n wartości, a powinny być trzy: czerwony, zielony i niebieski</numerusform>
            <numerusform>„%1” ma %n wartości, a powinny być trzy: czerwony, zielony i niebieski</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; holds %n values, not hue, saturation and lightness</source>
        <translation>
            <numerusform>„%1” ma %n wartość, a powinny być trzy: odcień, nasycenie i jasność</numerusform>
            <numerusform>„%1” ma %n wartości, a powinny być trzy: odcień, nasycenie i jasność</numerusform>
            <numerusform>„%1” ma %n wartości, a powinny być trzy: odcień, nasycenie i jasność</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; holds %n values, not lightness, chroma and hue</source>
        <translation>
            <numerusform>„%1” ma %n wartość, a powinny być trzy: jasność, chroma i odcień</numerusform>
            <numerusform>„%1” ma %n wartości, a powinny być trzy: jasność, chroma i odcień</numerusform>
            <numerusform>„%1” ma %n wartości, a powinny być trzy: jasność, chroma i odcień</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; lies outside the sRGB colours that a place can show</source>
        <translation>„%1” leży poza zakresem kolorów sRGB, które można tu pokazać</translation>
    </message>
    <message>
        <source>%1, red %2, green %3, blue %4</source>
        <translation>%1, czerwony %2, zielony %3, niebieski %4</translation>
    </message>
</context>
<context>
    <name>HarmonyRows</name>
    <message>
        <source>Complementary</source>
        <translation>Dopełniające</translation>
    </message>
    <message>
        <source>Analogous</source>
        <translation>Analogiczne</translation>
    </message>
    <message>
        <source>Triadic</source>
        <translation>Triadyczne</translation>
    </message>
    <message>
        <source>Split complementary</source>
        <translation>Dopełniające rozdzielone</translation>
    </message>
    <message>
        <source>Tetradic</source>
        <translation>Tetradyczne</translation>
    </message>
    <message>
        <source>Tints</source>
        <translation>Rozjaśnienia bielą</translation>
    </message>
    <message>
        <source>Shades</source>
        <translation>Przyciemnienia czernią</translation>
    </message>
    <message>
        <source>Tones</source>
        <translation>Złamania szarością</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Exit</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Visit Web Site</source>
        <translation>Odwiedź witrynę</translation>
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
        <translation>Tworzenie dowolnego koloru.
Mieszanie kolorów.
Otwórz dowolne zdjęcie albo przeciągnij je
do okna programu.
Kliknij myszą na zdjęciu.
Kliknij myszą na kolorze: pojawi się
napis „DODAJ KOLOR”,
kliknij myszą na wybranym kolorze.</translation>
    </message>
    <message>
        <source>The author of the program
The Tintara developers</source>
        <translation>Autor programu
Twórcy programu Tintara</translation>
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
        <translation>Mieszanie jak światło lub jak farby.
Jak światło (domyślnie): farby są uśredniane,
tak jak łączą się barwne światła – żółty
i niebieski dają szary.
Jak farby: mieszają się ich pigmenty – żółty
i niebieski dają zielony, biały rozjaśnia,
czarny przyciemnia.
Sposób wybiera się w menu farby lub koloru
mieszaniny (prawy przycisk myszy) albo
skrótem Ctrl+Shift+M.
W menu farby ustawia się jej siłę: większą
dla farby, która przytłacza biel, mniejszą
dla słabej.</translation>
    </message>
    <message>
        <source>Every colour has a menu (right button): copy
it as text, paste or type one, mix it from the
paints. The swatches&apos; menu saves and loads them
as a palette, or brings back the start colours.</source>
        <translation>Każdy kolor ma menu (prawy przycisk myszy):
można go skopiować jako tekst, wkleić lub wpisać
inny, zmieszać go z farb. Menu próbek zapisuje
je i wczytuje jako paletę albo przywraca kolory
początkowe.</translation>
    </message>
    <message>
        <source>In «MIXING OF PAINTS» proportions of paints are shown.
In «COLOUR STRUCTURE» three colours are shown and
brightness of these colours. Connection of three
colours of various brightness.</source>
        <translation>W części „MIESZANIE FARB” widać proporcje farb.
W części „BUDOWA KOLORU” widać trzy kolory
i ich jasność. Połączenie trzech kolorów
o różnej jasności.</translation>
    </message>
    <message>
        <source>Mix from the paints (Ctrl+M) sets the shares
that come closest to a colour, and says a recipe
in whole parts under the mixer, such as
«2 parts Yellow, 1 part Blue»: measure the paints
in those proportions, with any spoon or tube.</source>
        <translation>Zmieszaj z farb (Ctrl+M) ustawia udziały, które
najbliżej oddają dany kolor, i podaje pod
mieszalnikiem przepis w całych częściach, np.
„Żółty – 2 części, Niebieski – 1 część”:
odmierz farby w tych proporcjach dowolną łyżką
lub tubką.</translation>
    </message>
    <message>
        <source>Paints like the tubes.
Describe a paint from its swatch card (its menu):
the paint alone, a tint of it with white and
the parts of each; it then tints as it did.
Or carry a measured paint onto it from the
colour book (Ctrl+B). The mixed colour carried
onto a paint is a premix that mixes again.</source>
        <translation>Farby jak z tubki.
Opisz farbę według jej karty próbki (w menu
farby): sama farba, jej rozbielenie i części
każdej z nich; wtedy farba rozbiela się jak na
karcie. Można też przenieść na nią zmierzoną
farbę ze wzornika kolorów (Ctrl+B). Kolor
mieszaniny przeniesiony na farbę staje się
gotową mieszanką, którą można dalej mieszać.</translation>
    </message>
    <message>
        <source>The measured paints: oil paints of the Revigo
project (Geldof, Proaño Gaibor, Kirchner and
Ligterink, Heritage Science 6:17, 2018), CC0;
«Acrylic paint measurements by Michal Iwanicki
(PaintMixing), CC BY 4.0».</source>
        <translation>Zmierzone farby: farby olejne z projektu Revigo
(Geldof, Proaño Gaibor, Kirchner i Ligterink,
Heritage Science 6:17, 2018), CC0;
„Acrylic paint measurements by Michal Iwanicki
(PaintMixing), CC BY 4.0”.</translation>
    </message>
    <message>
        <source>The paint box.
Mark a palette of up to 24 paints in the colour
book with «Use as paint box»: your own tubes, or
the measured paints. Mix from the paint box
(Ctrl+Shift+B) chooses the best four of them and
their shares, puts them on the paints and says
the recipe. It can take minutes; Esc stops it.</source>
        <translation>Skrzynka farb.
Oznacz we wzorniku kolorów paletę do 24 farb
przyciskiem „Użyj jako skrzynki farb”: własne
tubki albo zmierzone farby. Zmieszaj ze skrzynki
farb (Ctrl+Shift+B) wybiera cztery najlepsze i ich
udziały, ustawia je jako farby i podaje przepis.
Może to trwać minuty; Esc przerywa.</translation>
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
        <translation>Klawisze.
L  lupa nad obrazem: jego własne piksele.
P  pobierz kolor z dowolnego miejsca ekranu.
Ctrl+M  zmieszaj kolor złożony z farb.
Ctrl+Shift+B  zmieszaj go ze skrzynki farb.
Ctrl+Shift+M  mieszaj jak światło lub jak farby.
Ctrl+L  wpisz kolor: #336699, rgb(), nazwa.
Ctrl+Z  cofnij; Ctrl+Shift+Z lub Ctrl+Y  ponów.
Ctrl+C  kopiuj kolor złożony.
Ctrl+V  wklej kolor, obraz lub plik.
Esc  puść niesiony kolor, przerwij szukanie.
Ctrl+O  otwórz obraz; F1  ta pomoc;
Ctrl+Q  zamknij okno.</translation>
    </message>
</context>
<context>
    <name>MainWindowDesign</name>
    <message>
        <source>COLOUR STRUCTURE</source>
        <translation>BUDOWA KOLORU</translation>
    </message>
    <message>
        <source>MIXING OF PAINTS</source>
        <translation>MIESZANIE FARB</translation>
    </message>
    <message>
        <source>TO ADD COLOUR</source>
        <translation>DODAJ KOLOR</translation>
    </message>
    <message>
        <source>Paint 1</source>
        <translation>Farba 1</translation>
    </message>
    <message>
        <source>Paint 2</source>
        <translation>Farba 2</translation>
    </message>
    <message>
        <source>Paint 3</source>
        <translation>Farba 3</translation>
    </message>
    <message>
        <source>Paint 4</source>
        <translation>Farba 4</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Picked colour</source>
        <translation>Pobrany kolor</translation>
    </message>
    <message>
        <source> OPEN</source>
        <translation>OTWÓRZ</translation>
    </message>
    <message>
        <source>Open picture</source>
        <translation>Otwórz obraz</translation>
    </message>
    <message>
        <source>PALETTE</source>
        <translation>PALETA</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Paleta</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>ZAPISZ</translation>
    </message>
    <message>
        <source>Save picked colour</source>
        <translation>Zapisz pobrany kolor</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Share of paint 1</source>
        <translation>Udział farby 1</translation>
    </message>
    <message>
        <source>Share of paint 2</source>
        <translation>Udział farby 2</translation>
    </message>
    <message>
        <source>Share of paint 3</source>
        <translation>Udział farby 3</translation>
    </message>
    <message>
        <source>Structure colour</source>
        <translation>Kolor złożony</translation>
    </message>
    <message>
        <source>Mixed colour</source>
        <translation>Kolor mieszaniny</translation>
    </message>
    <message>
        <source>Share of paint 4</source>
        <translation>Udział farby 4</translation>
    </message>
    <message>
        <source>Save big swatch colour</source>
        <translation>Zapisz kolor dużej próbki</translation>
    </message>
    <message>
        <source>Big swatch</source>
        <translation>Duża próbka</translation>
    </message>
    <message>
        <source>Swatch 2</source>
        <translation>Próbka 2</translation>
    </message>
    <message>
        <source>Swatch 3</source>
        <translation>Próbka 3</translation>
    </message>
    <message>
        <source>Swatch 4</source>
        <translation>Próbka 4</translation>
    </message>
    <message>
        <source>Swatch 5</source>
        <translation>Próbka 5</translation>
    </message>
    <message>
        <source>Swatch 6</source>
        <translation>Próbka 6</translation>
    </message>
    <message>
        <source>Swatch 7</source>
        <translation>Próbka 7</translation>
    </message>
    <message>
        <source>Swatch 8</source>
        <translation>Próbka 8</translation>
    </message>
    <message>
        <source>Swatch 9</source>
        <translation>Próbka 9</translation>
    </message>
    <message>
        <source>Swatch 10</source>
        <translation>Próbka 10</translation>
    </message>
    <message>
        <source>Swatch 11</source>
        <translation>Próbka 11</translation>
    </message>
    <message>
        <source>Swatch 12</source>
        <translation>Próbka 12</translation>
    </message>
    <message>
        <source>Swatch 13</source>
        <translation>Próbka 13</translation>
    </message>
    <message>
        <source>Swatch 14</source>
        <translation>Próbka 14</translation>
    </message>
    <message>
        <source>Swatch 15</source>
        <translation>Próbka 15</translation>
    </message>
    <message>
        <source>Swatch 16</source>
        <translation>Próbka 16</translation>
    </message>
    <message>
        <source>Swatch 17</source>
        <translation>Próbka 17</translation>
    </message>
    <message>
        <source>Swatch 18</source>
        <translation>Próbka 18</translation>
    </message>
    <message>
        <source>Swatch 19</source>
        <translation>Próbka 19</translation>
    </message>
    <message>
        <source>Swatch 20</source>
        <translation>Próbka 20</translation>
    </message>
    <message>
        <source>Swatch 21</source>
        <translation>Próbka 21</translation>
    </message>
    <message>
        <source>Swatch 22</source>
        <translation>Próbka 22</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>POMOC</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
</context>
<context>
    <name>MeasuredPaints</name>
    <message>
        <source>Oil paints (measured)</source>
        <translation>Farby olejne (zmierzone)</translation>
    </message>
    <message>
        <source>Acrylic paints (measured)</source>
        <translation>Farby akrylowe (zmierzone)</translation>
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
        <translation>%1, blisko koloru CSS %2</translation>
    </message>
    <message>
        <source>%1, mixed like paint</source>
        <translation>%1, mieszany jak farby</translation>
    </message>
    <message>
        <source>plain colour, strength %1</source>
        <translation>zwykły kolor, siła %1</translation>
    </message>
    <message>
        <source>described from a swatch card, strength %1</source>
        <translation>opisana według karty próbki, siła %1</translation>
    </message>
    <message>
        <source>measured paint, strength %1</source>
        <translation>zmierzona farba, siła %1</translation>
    </message>
    <message>
        <source>premix, strength %1</source>
        <translation>gotowa mieszanka, siła %1</translation>
    </message>
</context>
<context>
    <name>PaletteFile</name>
    <message>
        <source>Line %1: the red value is missing</source>
        <translation>Wiersz %1: brak wartości czerwonej</translation>
    </message>
    <message>
        <source>Line %1: the green value is missing</source>
        <translation>Wiersz %1: brak wartości zielonej</translation>
    </message>
    <message>
        <source>Line %1: the blue value is missing</source>
        <translation>Wiersz %1: brak wartości niebieskiej</translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; is not a number</source>
        <translation>Wiersz %1: „%2” nie jest liczbą</translation>
    </message>
    <message>
        <source>Line %1: %2 is not a channel value from 0 to 255</source>
        <translation>Wiersz %1: %2 nie jest wartością kanału od 0 do 255</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be opened as a palette</source>
        <translation>Nie udało się otworzyć pliku „%1” jako palety</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large to be a GIMP palette</source>
        <translation>Plik „%1” jest za duży jak na paletę GIMP</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a GIMP palette</source>
        <translation>Plik „%1” nie jest paletą GIMP</translation>
    </message>
    <message>
        <source>The palette &quot;%1&quot; cannot be read. %2</source>
        <translation>Nie można odczytać palety „%1”. %2</translation>
    </message>
    <message>
        <source>the red value is missing</source>
        <translation>brak wartości czerwonej</translation>
    </message>
    <message>
        <source>the green value is missing</source>
        <translation>brak wartości zielonej</translation>
    </message>
    <message>
        <source>the blue value is missing</source>
        <translation>brak wartości niebieskiej</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>„%1” nie jest liczbą</translation>
    </message>
    <message>
        <source>%1 is not a channel value from 0 to 255</source>
        <translation>%1 nie jest wartością kanału od 0 do 255</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour of six hex digits</source>
        <translation>„%1” nie jest kolorem zapisanym sześcioma cyframi szesnastkowymi</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour value</source>
        <translation>„%1” nie jest wartością koloru</translation>
    </message>
    <message>
        <source>colours of the model &quot;%1&quot; cannot be read</source>
        <translation>nie można odczytać kolorów w modelu „%1”</translation>
    </message>
    <message>
        <source>the XML is broken: %1</source>
        <translation>XML jest uszkodzony: %1</translation>
    </message>
    <message>
        <source>a comment starts here and is never closed</source>
        <translation>tu zaczyna się komentarz, który nigdzie nie zostaje zamknięty</translation>
    </message>
    <message>
        <source>the palette holds more than %1 colours</source>
        <translation>paleta zawiera więcej kolorów niż %1</translation>
    </message>
    <message>
        <source>the file is of version %1, which cannot be read</source>
        <translation>plik ma wersję %1, której nie można odczytać</translation>
    </message>
    <message>
        <source>the file is too short for the %1 blocks it announces</source>
        <translation>plik jest za krótki na zapowiadaną w nim liczbę bloków (%1)</translation>
    </message>
    <message>
        <source>the block&apos;s length of %1 bytes does not fit its contents or the file</source>
        <translation>długość bloku w bajtach (%1) nie zgadza się z jego zawartością ani z plikiem</translation>
    </message>
    <message>
        <source>the name&apos;s length of %1 characters runs past its block</source>
        <translation>długość nazwy w znakach (%1) wykracza poza jej blok</translation>
    </message>
    <message>
        <source>the name is not ended by a 0 or holds one inside</source>
        <translation>nazwa nie kończy się zerem albo zawiera zero w środku</translation>
    </message>
    <message>
        <source>the name holds half of a UTF-16 character (an unpaired surrogate)</source>
        <translation>nazwa zawiera połowę znaku UTF-16 (niesparowany surogat)</translation>
    </message>
    <message>
        <source>a colour value is not a finite number</source>
        <translation>wartość koloru nie jest liczbą skończoną</translation>
    </message>
    <message>
        <source>It is no zip archive: %1</source>
        <translation>To nie jest archiwum zip: %1</translation>
    </message>
    <message>
        <source>The archive holds no %1</source>
        <translation>Archiwum nie zawiera pliku %1</translation>
    </message>
    <message>
        <source>%1 in the archive unpacks to more than %2 bytes</source>
        <translation>Plik %1 w archiwum zajmuje po rozpakowaniu więcej bajtów niż %2</translation>
    </message>
    <message>
        <source>%1 in the archive is damaged: its data disagree with its size or check sum</source>
        <translation>Plik %1 w archiwum jest uszkodzony: jego dane nie zgadzają się z rozmiarem lub sumą kontrolną</translation>
    </message>
    <message>
        <source>The palette could not be packed: %1</source>
        <translation>Nie udało się spakować palety: %1</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; holds no %2 palette</source>
        <translation>Plik „%1” nie zawiera palety %2</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, wiersz %2: %3</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Wiersz %1: %2</translation>
    </message>
    <message>
        <source>Byte %1: %2</source>
        <translation>Bajt %1: %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is of no palette kind that can be read: palettes have names ending in %2</source>
        <translation>Plik „%1” nie jest paletą żadnego obsługiwanego rodzaju: nazwy palet kończą się na %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large to be a palette: more than %2 MiB</source>
        <translation>Plik „%1” jest za duży jak na paletę: ponad %2 MiB</translation>
    </message>
    <message>
        <source>No palette can be written as &quot;%1&quot;: palettes have names ending in %2</source>
        <translation>Nie można zapisać palety jako „%1”: nazwy palet kończą się na %2</translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>The file &quot;%1&quot; could not be opened as a picture.</source>
        <translation>Nie udało się otworzyć pliku „%1” jako obrazu.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large to open: it has more than %2 million pixels.</source>
        <translation>Obraz „%1” jest za duży, by go otworzyć: ma ponad %2 mln pikseli.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large to open: a side is longer than %2 pixels.</source>
        <translation>Obraz „%1” jest za duży, by go otworzyć: jeden bok ma ponad %2 pikseli.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large to open: it takes more than %2 MB.</source>
        <translation>Obraz „%1” jest za duży, by go otworzyć: zajmuje ponad %2 MB.</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>GIF Image</source>
        <translation>Obraz GIF</translation>
    </message>
    <message>
        <source>Portable Network Graphics</source>
        <translation>Obraz PNG</translation>
    </message>
    <message>
        <source>JPEG Image File</source>
        <translation>Plik obrazu JPEG</translation>
    </message>
    <message>
        <source>Bitmaps</source>
        <translation>Mapy bitowe</translation>
    </message>
    <message>
        <source>TIFF Images</source>
        <translation>Obrazy TIFF</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Ikony</translation>
    </message>
    <message>
        <source>Enhanced Metafiles</source>
        <translation>Rozszerzone metapliki</translation>
    </message>
    <message>
        <source>Metafiles</source>
        <translation>Metapliki</translation>
    </message>
    <message>
        <source>All (%1)</source>
        <translation>Wszystkie (%1)</translation>
    </message>
    <message>
        <source>HEIF Images</source>
        <translation>Obrazy HEIF</translation>
    </message>
    <message>
        <source>AVIF Images</source>
        <translation>Obrazy AVIF</translation>
    </message>
    <message>
        <source>WebP Images</source>
        <translation>Obrazy WebP</translation>
    </message>
    <message>
        <source>JPEG XL Images</source>
        <translation>Obrazy JPEG XL</translation>
    </message>
</context>
<context>
    <name>RecipeText</name>
    <message>
        <source>%1, not visible</source>
        <translation>%1, niewidoczna</translation>
    </message>
    <message>
        <source>%1, hardly visible</source>
        <translation>%1, ledwo widoczna</translation>
    </message>
    <message>
        <source>%1, visible</source>
        <translation>%1, widoczna</translation>
    </message>
    <message>
        <source>%1, far</source>
        <translation>%1, duża</translation>
    </message>
    <message>
        <source>%1 (paint %2)</source>
        <translation>%1 (farba %2)</translation>
    </message>
    <message>
        <source>%1: outside what these paints can mix</source>
        <translation>%1: poza zasięgiem tych farb</translation>
    </message>
    <message numerus="yes">
        <source>%n part(s) %1</source>
        <translation>
            <numerusform>%1 – %n część</numerusform>
            <numerusform>%1 – %n części</numerusform>
            <numerusform>%1 – %n części</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n %1</source>
        <translation>
            <numerusform>%n× %1</numerusform>
            <numerusform>%n× %1</numerusform>
            <numerusform>%n× %1</numerusform>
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
        <translation>Plik o nazwie „%1” już istnieje. Czy zastąpić go nową próbką koloru?</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; already exists. Replace it with these swatches?</source>
        <translation>Plik o nazwie „%1” już istnieje. Czy zastąpić go tymi próbkami?</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; already exists. Replace it with this palette?</source>
        <translation>Plik o nazwie „%1” już istnieje. Czy zastąpić go tą paletą?</translation>
    </message>
</context>
<context>
    <name>VisionChoice</name>
    <message>
        <source>Normal vision</source>
        <translation>Widzenie prawidłowe</translation>
    </message>
    <message>
        <source>Protanopia</source>
        <translation>Protanopia</translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation>Deuteranopia</translation>
    </message>
    <message>
        <source>Tritanopia</source>
        <translation>Tritanopia</translation>
    </message>
    <message>
        <source>Protanomaly</source>
        <translation>Protanomalia</translation>
    </message>
    <message>
        <source>Deuteranomaly</source>
        <translation>Deuteranomalia</translation>
    </message>
    <message>
        <source>Tritanomaly</source>
        <translation>Tritanomalia</translation>
    </message>
    <message>
        <source>Achromatopsia</source>
        <translation>Achromatopsja</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Compose colours, mix paints and pick colours from photos.</source>
        <translation>Składaj kolory, mieszaj farby i pobieraj kolory ze zdjęć.</translation>
    </message>
    <message>
        <source>A picture to show: a file or a file: address.</source>
        <translation>Obraz do pokazania: plik lub adres file:.</translation>
    </message>
    <message>
        <source>[picture]</source>
        <translation>[obraz]</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>Błąd programu</translation>
    </message>
</context>
<context>
    <name>tintara::BackgroundWriter</name>
    <message>
        <source>The file could not be written.</source>
        <translation>Nie udało się zapisać pliku.</translation>
    </message>
</context>
<context>
    <name>tintara::BookEntries</name>
    <message numerus="yes">
        <source>Remove %n colour(s) from the book</source>
        <translation>
            <numerusform>usunięcie %n koloru ze wzornika</numerusform>
            <numerusform>usunięcie %n kolorów ze wzornika</numerusform>
            <numerusform>usunięcie %n kolorów ze wzornika</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %n colour(s) in the book</source>
        <translation>
            <numerusform>przesunięcie %n koloru we wzorniku</numerusform>
            <numerusform>przesunięcie %n kolorów we wzorniku</numerusform>
            <numerusform>przesunięcie %n kolorów we wzorniku</numerusform>
        </translation>
    </message>
    <message>
        <source>Rename a colour in the book</source>
        <translation>zmiana nazwy koloru we wzorniku</translation>
    </message>
    <message numerus="yes">
        <source>Add %n colour(s) to the book</source>
        <translation>
            <numerusform>dodanie %n koloru do wzornika</numerusform>
            <numerusform>dodanie %n kolorów do wzornika</numerusform>
            <numerusform>dodanie %n kolorów do wzornika</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a colour to the book</source>
        <translation>dodanie koloru do wzornika</translation>
    </message>
</context>
<context>
    <name>tintara::ColourBookWindow</name>
    <message>
        <source>Palettes</source>
        <translation>Palety</translation>
    </message>
    <message>
        <source>Colour book</source>
        <translation>Wzornik kolorów</translation>
    </message>
    <message>
        <source>Colours of the palette</source>
        <translation>Kolory palety</translation>
    </message>
    <message>
        <source>New palette</source>
        <translation>Nowa paleta</translation>
    </message>
    <message>
        <source>Remove palette</source>
        <translation>Usuń paletę</translation>
    </message>
    <message>
        <source>Add swatches</source>
        <translation>Dodaj próbki</translation>
    </message>
    <message>
        <source>Load into swatches</source>
        <translation>Wczytaj do próbek</translation>
    </message>
    <message>
        <source>Import palette…</source>
        <translation>Importuj paletę…</translation>
    </message>
    <message>
        <source>Export palette…</source>
        <translation>Eksportuj paletę…</translation>
    </message>
    <message>
        <source>Add structure colour</source>
        <translation>Dodaj kolor złożony</translation>
    </message>
    <message>
        <source>Remove colours</source>
        <translation>Usuń kolory</translation>
    </message>
    <message>
        <source>Harmonies</source>
        <translation>Harmonie</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Colour vision</source>
        <translation>Widzenie barw</translation>
    </message>
    <message>
        <source>Picked</source>
        <translation>Pobrane kolory</translation>
    </message>
    <message>
        <source>Rename palette</source>
        <translation>zmiana nazwy palety</translation>
    </message>
    <message>
        <source>Palette %1</source>
        <translation>Paleta %1</translation>
    </message>
    <message>
        <source>Swatches</source>
        <translation>Próbki</translation>
    </message>
    <message>
        <source>Import palette</source>
        <translation>import palety</translation>
    </message>
    <message numerus="yes">
        <source>%n colour(s) of the palette came in another colour model and were converted to sRGB.</source>
        <translation>
            <numerusform>%n kolor palety był zapisany w innym modelu kolorów i został przeliczony na sRGB.</numerusform>
            <numerusform>%n kolory palety były zapisane w innym modelu kolorów i zostały przeliczone na sRGB.</numerusform>
            <numerusform>%n kolorów palety było zapisanych w innym modelu kolorów i zostało przeliczonych na sRGB.</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a colour to the book</source>
        <translation>dodanie koloru do wzornika</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n colour(s) from the book</source>
        <translation>
            <numerusform>usunięcie %n koloru ze wzornika</numerusform>
            <numerusform>usunięcie %n kolorów ze wzornika</numerusform>
            <numerusform>usunięcie %n kolorów ze wzornika</numerusform>
        </translation>
    </message>
    <message>
        <source>Carry to the window</source>
        <translation>Przenieś do okna</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Use as paint box</source>
        <translation>Użyj jako skrzynki farb</translation>
    </message>
    <message>
        <source>No paint box</source>
        <translation>Bez skrzynki farb</translation>
    </message>
    <message>
        <source>&quot;Mix from the paint box&quot; (Ctrl+Shift+B) chooses up to four paints of this palette</source>
        <extracomment>The button that marks the palette shown as the paint box.</extracomment>
        <translation>„Zmieszaj ze skrzynki farb” (Ctrl+Shift+B) wybiera do czterech farb z tej palety</translation>
    </message>
    <message>
        <source>The paint box</source>
        <translation>Skrzynka farb</translation>
    </message>
</context>
<context>
    <name>tintara::ColourEntryDialog</name>
    <message>
        <source>Enter colour</source>
        <translation>Wpisz kolor</translation>
    </message>
    <message>
        <source>&amp;Colour (#RRGGBB, rgb(), hsl() or a name):</source>
        <translation>&amp;Kolor (#RRGGBB, rgb(), hsl() lub nazwa):</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Why the colour is refused</source>
        <translation>Powód odrzucenia koloru</translation>
    </message>
</context>
<context>
    <name>tintara::ColourExchange</name>
    <message>
        <source>Drop on %1</source>
        <translation>upuszczenie koloru (%1)</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Kopiuj %1</translation>
    </message>
    <message>
        <source>Paste colour</source>
        <translation>Wklej kolor</translation>
    </message>
    <message>
        <source>Paste on %1</source>
        <translation>wklejenie koloru (%1)</translation>
    </message>
    <message>
        <source>Enter colour…</source>
        <translation>Wpisz kolor…</translation>
    </message>
    <message>
        <source>Mix from the paints</source>
        <translation>Zmieszaj z farb</translation>
    </message>
    <message>
        <source>Pick from screen</source>
        <translation>Pobierz z ekranu</translation>
    </message>
    <message>
        <source>Save swatches as palette…</source>
        <translation>Zapisz próbki jako paletę…</translation>
    </message>
    <message>
        <source>Load palette…</source>
        <translation>Wczytaj paletę…</translation>
    </message>
    <message>
        <source>Reset to the start colours</source>
        <translation>Przywróć kolory początkowe</translation>
    </message>
    <message>
        <source>Enter colour on %1</source>
        <translation>wpisanie koloru (%1)</translation>
    </message>
    <message>
        <source>Enter colour</source>
        <translation>wpisanie koloru</translation>
    </message>
    <message>
        <source>The program that holds the clipboard did not answer: nothing was pasted</source>
        <translation>Program, do którego należy schowek, nie odpowiedział: nic nie wklejono</translation>
    </message>
    <message>
        <source>clipboard image</source>
        <translation>obraz ze schowka</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>wklejenie</translation>
    </message>
    <message>
        <source>The clipboard holds no colour, picture or file name to paste</source>
        <translation>Schowek nie zawiera koloru, obrazu ani nazwy pliku do wklejenia</translation>
    </message>
    <message>
        <source>Reset swatches</source>
        <translation>przywrócenie próbek</translation>
    </message>
    <message>
        <source>Load palette</source>
        <translation>wczytanie palety</translation>
    </message>
    <message>
        <source>GIMP Palette (*.gpl)</source>
        <translation>Paleta GIMP (*.gpl)</translation>
    </message>
    <message>
        <source>The palette holds no colours</source>
        <translation>Paleta nie zawiera kolorów</translation>
    </message>
    <message numerus="yes">
        <source>Loaded %n colours into the first %n swatches</source>
        <translation>
            <numerusform>Wczytano %n kolor do pierwszej próbki</numerusform>
            <numerusform>Wczytano %n kolory do pierwszych %n próbek</numerusform>
            <numerusform>Wczytano %n kolorów do pierwszych %n próbek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Loaded the first %1 of %n colours</source>
        <translation>
            <numerusform>Wczytano pierwsze %1 z %n koloru</numerusform>
            <numerusform>Wczytano pierwsze %1 z %n kolorów</numerusform>
            <numerusform>Wczytano pierwsze %1 z %n kolorów</numerusform>
        </translation>
    </message>
    <message>
        <source>Add to colour book</source>
        <translation>Dodaj do wzornika kolorów</translation>
    </message>
    <message>
        <source>Colour book</source>
        <translation>Wzornik kolorów</translation>
    </message>
    <message>
        <source>Mix from the paint box</source>
        <translation>Zmieszaj ze skrzynki farb</translation>
    </message>
</context>
<context>
    <name>tintara::ContrastCheck</name>
    <message>
        <source>Sample text, and large text</source>
        <translation>Przykładowy tekst i duży tekst</translation>
    </message>
    <message>
        <source>Selected as text</source>
        <translation>Wybrany jako tekst</translation>
    </message>
    <message>
        <source>Selected as background</source>
        <translation>Wybrany jako tło</translation>
    </message>
    <message>
        <source>Nearest text colour for AA</source>
        <translation>Najbliższy kolor tekstu (AA)</translation>
    </message>
    <message>
        <source>Nearest text colour for AAA</source>
        <translation>Najbliższy kolor tekstu (AAA)</translation>
    </message>
    <message>
        <source>Add text colour</source>
        <translation>Dodaj kolor tekstu</translation>
    </message>
    <message>
        <source>passes</source>
        <translation>spełniony</translation>
    </message>
    <message>
        <source>fails</source>
        <translation>niespełniony</translation>
    </message>
    <message>
        <source>Contrast %1:1. AA: %2 for normal text, %3 for large text. AAA: %4 for normal text, %5 for large text. APCA: Lc %6.</source>
        <translation>Kontrast %1:1. AA: %2 dla zwykłego tekstu, %3 dla dużego tekstu. AAA: %4 dla zwykłego tekstu, %5 dla dużego tekstu. APCA: Lc %6.</translation>
    </message>
    <message>
        <source>No text colour of this hue reaches AAA on this background.</source>
        <translation>Żaden kolor tekstu o tym odcieniu nie osiąga AAA na tym tle.</translation>
    </message>
    <message>
        <source>No text colour of this hue reaches AA on this background.</source>
        <translation>Żaden kolor tekstu o tym odcieniu nie osiąga AA na tym tle.</translation>
    </message>
</context>
<context>
    <name>tintara::HelpDialog</name>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Tekst pomocy</translation>
    </message>
    <message>
        <source>No web browser could be started to show %1</source>
        <translation>Nie udało się uruchomić przeglądarki internetowej, aby pokazać %1</translation>
    </message>
</context>
<context>
    <name>tintara::KeptColoursFile</name>
    <message>
        <source>It is far too large</source>
        <translation>Jest o wiele za duży</translation>
    </message>
    <message>
        <source>It was kept as &quot;%1&quot;.</source>
        <translation>Zachowano go jako „%1”.</translation>
    </message>
    <message>
        <source>It could not be moved aside and stays as it is.</source>
        <translation>Nie udało się go przenieść i pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>The colours kept from the last run could not be read from &quot;%1&quot;: %2. Tintara starts with its own colours. %3</source>
        <translation>Nie udało się odczytać kolorów zachowanych z poprzedniego uruchomienia z pliku „%1”: %2. Tintara uruchamia się z własnymi kolorami. %3</translation>
    </message>
    <message>
        <source>The colours cannot be kept for the next run. %1</source>
        <translation>Nie można zachować kolorów do następnego uruchomienia. %1</translation>
    </message>
    <message>
        <source>Its swatches are no GIMP palette (line %1)</source>
        <translation>Jego próbki nie tworzą palety GIMP (wiersz %1)</translation>
    </message>
    <message numerus="yes">
        <source>It holds %n swatches instead of %1</source>
        <translation>
            <numerusform>Zawiera %n próbkę zamiast %1</numerusform>
            <numerusform>Zawiera %n próbki zamiast %1</numerusform>
            <numerusform>Zawiera %n próbek zamiast %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The %1 holds no colour</source>
        <translation>Wpis %1 nie zawiera koloru</translation>
    </message>
    <message>
        <source>The %1 holds no number from 0 to %2</source>
        <translation>Wpis %1 nie zawiera liczby od 0 do %2</translation>
    </message>
    <message>
        <source>The mixing is neither light nor paint</source>
        <translation>Sposób mieszania nie jest ani „jak światło”, ani „jak farby”</translation>
    </message>
    <message>
        <source>Paint 0 does not exist</source>
        <translation>Farba 0 nie istnieje</translation>
    </message>
    <message>
        <source>Paint %1 is written wrongly</source>
        <translation>Farba %1 jest zapisana błędnie</translation>
    </message>
    <message>
        <source>Paint %1 holds no strength from 0.1 to 10</source>
        <translation>Farba %1 nie ma siły od 0,1 do 10</translation>
    </message>
    <message>
        <source>Some of the window&apos;s colours are missing</source>
        <translation>Brakuje części kolorów okna</translation>
    </message>
    <message>
        <source>It is no regular file that can be read</source>
        <translation>Nie jest zwykłym plikiem, który można odczytać</translation>
    </message>
    <message>
        <source>The colours kept from the last run cannot be read from &quot;%1&quot;: %2. Tintara starts with its own colours and cannot keep them.</source>
        <translation>Nie można odczytać kolorów zachowanych z ostatniej sesji z „%1”: %2. Tintara zaczyna z własnymi kolorami i nie będzie mogła ich zachować.</translation>
    </message>
    <message>
        <source>Another Tintara window keeps the colours: this window&apos;s colours will not be kept for the next run.</source>
        <translation>Kolory zachowuje inne okno programu Tintara: kolory tego okna nie zostaną zachowane do następnego uruchomienia.</translation>
    </message>
    <message>
        <source>A palette is damaged at line %1</source>
        <translation>Jedna z palet jest uszkodzona w wierszu %1</translation>
    </message>
    <message>
        <source>The colour book kept from the last run cannot be read from &quot;%1&quot;: %2. Tintara starts with an empty book and cannot keep it.</source>
        <translation>Nie można odczytać wzornika kolorów zachowanego z ostatniej sesji z „%1”: %2. Tintara zaczyna z pustym wzornikiem i nie będzie mogła go zachować.</translation>
    </message>
    <message>
        <source>The colour book kept from the last run could not be read from &quot;%1&quot;: %2. Tintara starts with an empty book. %3</source>
        <translation>Nie udało się odczytać wzornika kolorów zachowanego z poprzedniego uruchomienia z pliku „%1”: %2. Tintara uruchamia się z pustym wzornikiem. %3</translation>
    </message>
</context>
<context>
    <name>tintara::Loupe</name>
    <message>
        <source>Colour loupe</source>
        <translation>Lupa kolorów</translation>
    </message>
    <message>
        <source>Hexadecimal colour</source>
        <translation>Kolor szesnastkowy</translation>
    </message>
    <message>
        <source>RGB colour</source>
        <translation>Kolor RGB</translation>
    </message>
    <message>
        <source>no colour</source>
        <translation>brak koloru</translation>
    </message>
    <message>
        <source>%1, sample %2 by %2, still loading</source>
        <translation>%1, próbka %2 na %2, trwa wczytywanie</translation>
    </message>
    <message>
        <source>%1, sample %2 by %2</source>
        <translation>%1, próbka %2 na %2</translation>
    </message>
</context>
<context>
    <name>tintara::MainWindow</name>
    <message>
        <source>Share of paint %1</source>
        <translation>ustawienie udziału farby %1</translation>
    </message>
    <message>
        <source>Colour structure</source>
        <translation>ustawienie budowy koloru</translation>
    </message>
    <message>
        <source>like paint</source>
        <translation>jak farby</translation>
    </message>
    <message>
        <source>How close the mixture comes</source>
        <translation>Dokładność mieszaniny</translation>
    </message>
    <message>
        <source>Drop on %1</source>
        <translation>upuszczenie koloru (%1)</translation>
    </message>
    <message>
        <source>No paint box yet: choose a palette in the colour book (Ctrl+B) and &quot;Use as paint box&quot;.</source>
        <translation>Brak skrzynki farb: wybierz paletę we wzorniku kolorów (Ctrl+B) i „Użyj jako skrzynki farb”.</translation>
    </message>
    <message>
        <source>The paint box &quot;%1&quot; holds no paints.</source>
        <extracomment>%1: the name of the palette marked as the paint box.</extracomment>
        <translation>Skrzynka farb „%1” nie zawiera farb.</translation>
    </message>
    <message numerus="yes">
        <source>The paint box &quot;%1&quot; holds %Ln paints: at most %L2 can be chosen from.</source>
        <extracomment>%1: the name of the palette marked as the paint box; %2: the most paints a paint box holds; %n: how many it holds.</extracomment>
        <translation>
            <numerusform>Skrzynka farb „%1” zawiera %Ln farbę: wybór najwyżej spośród %L2.</numerusform>
            <numerusform>Skrzynka farb „%1” zawiera %Ln farby: wybór najwyżej spośród %L2.</numerusform>
            <numerusform>Skrzynka farb „%1” zawiera %Ln farb: wybór najwyżej spośród %L2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tintara::MixingChoice</name>
    <message>
        <source>Mix like light (average)</source>
        <translation>Mieszaj jak światło (średnia)</translation>
    </message>
    <message>
        <source>Mix like paint (pigments)</source>
        <translation>Mieszaj jak farby (pigmenty)</translation>
    </message>
    <message>
        <source>Paint strength…</source>
        <translation>Siła farby…</translation>
    </message>
    <message>
        <source>Mix like paint</source>
        <translation>mieszanie jak farby</translation>
    </message>
    <message>
        <source>Mix like light</source>
        <translation>mieszanie jak światło</translation>
    </message>
    <message>
        <source>Strength of paint %1</source>
        <translation>ustawienie siły farby %1</translation>
    </message>
    <message>
        <source>Describe paint…</source>
        <translation>Opisz farbę…</translation>
    </message>
    <message>
        <source>Rename paint…</source>
        <translation>Zmień nazwę farby…</translation>
    </message>
    <message>
        <source>Strength of %1</source>
        <extracomment>%1 the paint&apos;s name.</extracomment>
        <translation>Siła farby %1</translation>
    </message>
    <message>
        <source>How strongly %1 colours a mixture like paint, from %2 to %3:
1 for an ordinary paint, more for one that overwhelms white.</source>
        <translation>Jak mocno %1 barwi mieszaninę przy mieszaniu jak farby, od %2 do %3:
1 dla zwykłej farby, więcej dla farby, która przytłacza biel.</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Siła</translation>
    </message>
    <message>
        <source>A strength is a number from %1 to %2.</source>
        <translation>Siła to liczba od %1 do %2.</translation>
    </message>
    <message>
        <source>Rename paint</source>
        <translation>Zmień nazwę farby</translation>
    </message>
    <message>
        <source>New name of %1:</source>
        <extracomment>%1 the paint&apos;s name as it is.</extracomment>
        <translation>Nowa nazwa farby %1:</translation>
    </message>
    <message>
        <source>Rename paint %1</source>
        <translation>zmiana nazwy farby %1</translation>
    </message>
    <message>
        <source>Describe paint %1</source>
        <translation>opisanie farby %1</translation>
    </message>
</context>
<context>
    <name>tintara::PaintDescription</name>
    <message>
        <source>Describe paint</source>
        <translation>Opisz farbę</translation>
    </message>
    <message>
        <source>&amp;Masstone:</source>
        <translation>&amp;Ton pełny:</translation>
    </message>
    <message>
        <source>&amp;Tint with white:</source>
        <translation>&amp;Rozbielenie:</translation>
    </message>
    <message>
        <source>&amp;White:</source>
        <translation>&amp;Biel:</translation>
    </message>
    <message>
        <source>Masstone</source>
        <translation>Ton pełny</translation>
    </message>
    <message>
        <source>Tint with white</source>
        <translation>Rozbielenie</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Biel</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nazwa:</translation>
    </message>
    <message>
        <source>Picked colour</source>
        <translation>Pobrany kolor</translation>
    </message>
    <message>
        <source>Takes the colour picked last, from the picture (L for the loupe) or the screen</source>
        <translation>Wstawia ostatnio pobrany kolor z obrazu (L – lupa) lub z ekranu</translation>
    </message>
    <message>
        <source>Parts of paint</source>
        <translation>Części farby</translation>
    </message>
    <message>
        <source>Parts of white</source>
        <translation>Części bieli</translation>
    </message>
    <message>
        <source>parts paint to</source>
        <extracomment>Between the parts of paint and the parts of white of a tint: &quot;10.7 parts paint to 89.3 parts white&quot;.</extracomment>
        <translation>części farby na</translation>
    </message>
    <message>
        <source>parts white</source>
        <translation>części bieli</translation>
    </message>
    <message>
        <source>The tint the paint gives</source>
        <translation>Rozbielenie, jakie daje farba</translation>
    </message>
    <message>
        <source>The fit gives:</source>
        <translation>Dopasowanie daje:</translation>
    </message>
    <message>
        <source>A swatch card shows a paint alone (its masstone) beside a tint of it with white. From the two, and the parts they were mixed in, the paint is told how it absorbs and scatters light, so that it tints as the real paint does.</source>
        <translation>Karta próbki pokazuje samą farbę (jej ton pełny) obok jej rozbielenia. Z obu tych kolorów i z proporcji, w jakich je zmieszano, wyznacza się, jak farba pochłania i rozprasza światło, tak aby rozbielała się jak prawdziwa farba.</translation>
    </message>
    <message>
        <source>Each of the three colours is needed, as #RRGGBB, rgb() or a name.</source>
        <translation>Potrzebne są wszystkie trzy kolory: #RRGGBB, rgb() lub nazwa.</translation>
    </message>
    <message>
        <source>%1, ΔE %2 from the card&apos;s tint</source>
        <extracomment>%1 the tint the fitted paint gives, %2 its difference from the card&apos;s tint.</extracomment>
        <translation>%1, ΔE %2 od rozbielenia z karty</translation>
    </message>
    <message>
        <source>Mixed &amp;from:</source>
        <translation>&amp;Proporcje:</translation>
    </message>
</context>
<context>
    <name>tintara::PaintMatching</name>
    <message>
        <source>Mix from the paints</source>
        <translation>zmieszanie z farb</translation>
    </message>
    <message>
        <source>%1; as the sliders now stand: %2</source>
        <translation>%1; przy obecnym położeniu suwaków: %2</translation>
    </message>
    <message>
        <source>Mixing from the paints… (Esc stops)</source>
        <extracomment>Under the mixer while &quot;Mix from the paints&quot; searches.</extracomment>
        <translation>Mieszanie z farb… (Esc przerywa)</translation>
    </message>
    <message>
        <source>Mixing from the paint box… (Esc stops)</source>
        <extracomment>Under the mixer while &quot;Mix from the paint box&quot; searches.</extracomment>
        <translation>Mieszanie ze skrzynki farb… (Esc przerywa)</translation>
    </message>
    <message>
        <source>Search stopped.</source>
        <extracomment>Under the mixer, when Esc or a change of the paints stopped &quot;Mix from the paints&quot; or &quot;from the paint box&quot;.</extracomment>
        <translation>Wyszukiwanie przerwane.</translation>
    </message>
    <message>
        <source>Mix from the paint box</source>
        <translation>Zmieszaj ze skrzynki farb</translation>
    </message>
</context>
<context>
    <name>tintara::PictureLoader</name>
    <message>
        <source>Opening</source>
        <translation>Otwieranie</translation>
    </message>
    <message>
        <source>Opening the picture…</source>
        <translation>Otwieranie obrazu…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>tintara::PicturePicking</name>
    <message>
        <source>Pick</source>
        <translation>pobranie koloru</translation>
    </message>
    <message>
        <source>Choose colour</source>
        <translation>wybranie koloru</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no file on this computer.</source>
        <translation>„%1” nie jest plikiem na tym komputerze.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>Plik „%1” nie istnieje.</translation>
    </message>
</context>
<context>
    <name>tintara::PortalColourPick</name>
    <message>
        <source>The colour could not be picked from the screen.</source>
        <translation>Nie udało się pobrać koloru z ekranu.</translation>
    </message>
    <message>
        <source>The desktop&apos;s colour picker did not answer.</source>
        <translation>Próbnik kolorów środowiska nie odpowiedział.</translation>
    </message>
    <message>
        <source>The desktop&apos;s colour picker failed: %1</source>
        <translation>Próbnik kolorów środowiska zawiódł: %1</translation>
    </message>
    <message>
        <source>The desktop&apos;s colour picker answered with no colour that can be shown.</source>
        <translation>Próbnik kolorów środowiska nie zwrócił koloru, który można wyświetlić.</translation>
    </message>
</context>
<context>
    <name>tintara::SampleSaving</name>
    <message>
        <source>JPEG sample</source>
        <translation>Próbka JPEG</translation>
    </message>
    <message>
        <source>Exact PNG sample</source>
        <translation>Dokładna próbka PNG</translation>
    </message>
</context>
<context>
    <name>tintara::ScreenPicker</name>
    <message>
        <source>This desktop does not let programs pick colours from the screen.</source>
        <translation>To środowisko pulpitu nie pozwala programom pobierać kolorów z ekranu.</translation>
    </message>
</context>
<context>
    <name>tintara::SwatchRow</name>
    <message>
        <source>Carry to the window</source>
        <translation>Przenieś do okna</translation>
    </message>
    <message>
        <source>Add to the palette</source>
        <translation>Dodaj do palety</translation>
    </message>
</context>
<context>
    <name>tintara::VisionChoice</name>
    <message>
        <source>Severity</source>
        <translation>Nasilenie</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>The picture and the book show the colours as seen with it (after Machado, Oliveira and Fernandes, 2009); picking takes the true colours.</source>
        <translation>Obraz i wzornik pokazują kolory tak, jak widzi się je przy wybranym rodzaju widzenia (model: Machado, Oliveira i Fernandes, 2009); pobieranie odczytuje rzeczywiste kolory.</translation>
    </message>
</context>
<context>
    <name>tintara::X11ScreenPick</name>
    <message>
        <source>There is no screen to pick a colour from.</source>
        <translation>Nie ma ekranu, z którego można by pobrać kolor.</translation>
    </message>
</context>
</TS>
