<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AtomicFile</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht angelegt werden. %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geschrieben werden. %2</translation>
    </message>
    <message>
        <source>Its owner and group cannot be kept: %1</source>
        <translation>Eigentümer und Gruppe der Datei lassen sich nicht beibehalten: %1</translation>
    </message>
    <message>
        <source>It has other hard links, which replacing it would break</source>
        <translation>Die Datei hat weitere harte Links, die beim Ersetzen verloren gingen</translation>
    </message>
</context>
<context>
    <name>ColourBookWindow</name>
    <message>
        <source>GIMP palette</source>
        <translation>GIMP-Palette</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange</source>
        <translation>Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>Krita palette</source>
        <translation>Krita-Palette</translation>
    </message>
    <message>
        <source>LibreOffice palette</source>
        <translation>LibreOffice-Palette</translation>
    </message>
    <message>
        <source>CSS custom properties</source>
        <translation>Benutzerdefinierte CSS-Eigenschaften</translation>
    </message>
    <message>
        <source>List of hex colours</source>
        <translation>Liste von Hex-Farben</translation>
    </message>
</context>
<context>
    <name>ColourText</name>
    <message>
        <source>The text is empty</source>
        <translation>Der Text ist leer</translation>
    </message>
    <message>
        <source>Not a colour: &quot;%1&quot;</source>
        <translation>Keine Farbe: „%1“</translation>
    </message>
    <message>
        <source>Transparent is no colour that a place can show</source>
        <translation>Transparent ist keine Farbe, die hier angezeigt werden kann</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a hex colour: only the digits 0 to 9 and A to F follow #</source>
        <translation>„%1“ ist keine Hex-Farbe: Auf # folgen nur die Ziffern 0 bis 9 und A bis F</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; is not a hex colour: it has %n digits, not 3, 4, 6 or 8</source>
        <translation>
            <numerusform>„%1“ ist keine Hex-Farbe: %n Ziffer statt 3, 4, 6 oder 8</numerusform>
            <numerusform>„%1“ ist keine Hex-Farbe: %n Ziffern statt 3, 4, 6 oder 8</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>„%1“ ist keine Zahl</translation>
    </message>
    <message>
        <source>%1 is not a channel value from 0 to 255</source>
        <translation>%1 ist kein Kanalwert von 0 bis 255</translation>
    </message>
    <message>
        <source>%1 is not a channel value from 0% to 100%</source>
        <translation>%1 ist kein Kanalwert von 0% bis 100%</translation>
    </message>
    <message>
        <source>%1 is not a hue: write degrees, as 120 or 120deg</source>
        <translation>%1 ist kein Farbton: Geben Sie Grad an, etwa 120 oder 120deg</translation>
    </message>
    <message>
        <source>%1 is not a saturation from 0% to 100%</source>
        <translation>%1 ist keine Sättigung von 0% bis 100%</translation>
    </message>
    <message>
        <source>%1 is not a lightness from 0% to 100%</source>
        <translation>%1 ist keine Helligkeit von 0% bis 100%</translation>
    </message>
    <message>
        <source>%1 is not a chroma: it is 0 or more</source>
        <translation>%1 ist kein Chroma: Erlaubt sind Werte ab 0</translation>
    </message>
    <message>
        <source>%1 is not an opacity</source>
        <translation>%1 ist keine Deckkraft</translation>
    </message>
    <message>
        <source>A value is missing between two commas</source>
        <translation>Zwischen zwei Kommas fehlt ein Wert</translation>
    </message>
    <message>
        <source>Values are separated by commas or by spaces, not by both</source>
        <translation>Werte werden durch Kommas oder durch Leerzeichen getrennt, nicht durch beides</translation>
    </message>
    <message>
        <source>One opacity follows the &quot;/&quot;</source>
        <translation>Auf „/“ folgt genau eine Deckkraft</translation>
    </message>
    <message>
        <source>&quot;%1&quot; lacks its closing &quot;)&quot;</source>
        <translation>In „%1“ fehlt die schließende Klammer „)“</translation>
    </message>
    <message>
        <source>Nothing may follow the &quot;)&quot; of &quot;%1&quot;</source>
        <translation>Nach der Klammer „)“ von „%1“ darf nichts mehr folgen</translation>
    </message>
    <message>
        <source>oklch() takes its values separated by spaces, not by commas</source>
        <translation>oklch() erwartet seine Werte durch Leerzeichen getrennt, nicht durch Kommas</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; holds %n values, not red, green and blue</source>
        <translation>
            <numerusform>„%1“ enthält %n Wert statt Rot, Grün und Blau</numerusform>
            <numerusform>„%1“ enthält %n Werte statt Rot, Grün und Blau</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; holds %n values, not hue, saturation and lightness</source>
        <translation>
            <numerusform>„%1“ enthält %n Wert statt Farbton, Sättigung und Helligkeit</numerusform>
            <numerusform>„%1“ enthält %n Werte statt Farbton, Sättigung und Helligkeit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; holds %n values, not lightness, chroma and hue</source>
        <translation>
            <numerusform>„%1“ enthält %n Wert statt Helligkeit, Chroma und Farbton</numerusform>
            <numerusform>„%1“ enthält %n Werte statt Helligkeit, Chroma und Farbton</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; lies outside the sRGB colours that a place can show</source>
        <translation>„%1“ liegt außerhalb der sRGB-Farben, die hier angezeigt werden können</translation>
    </message>
    <message>
        <source>%1, red %2, green %3, blue %4</source>
        <translation>%1, Rot %2, Grün %3, Blau %4</translation>
    </message>
</context>
<context>
    <name>HarmonyRows</name>
    <message>
        <source>Complementary</source>
        <translation>Komplementär</translation>
    </message>
    <message>
        <source>Analogous</source>
        <translation>Analog</translation>
    </message>
    <message>
        <source>Triadic</source>
        <translation>Triadisch</translation>
    </message>
    <message>
        <source>Split complementary</source>
        <translation>Geteilt komplementär</translation>
    </message>
    <message>
        <source>Tetradic</source>
        <translation>Tetradisch</translation>
    </message>
    <message>
        <source>Tints</source>
        <translation>Aufhellungen</translation>
    </message>
    <message>
        <source>Shades</source>
        <translation>Abdunklungen</translation>
    </message>
    <message>
        <source>Tones</source>
        <translation>Abtönungen</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Visit Web Site</source>
        <translation>Zur Website</translation>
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
        <translation>Jede beliebige Farbe erzeugen.
Farben mischen.
Ein Foto öffnen oder ein Foto in das
Programmfenster ziehen.
Mit der Maus auf ein Foto klicken.
Mit der Maus auf eine Farbe klicken: Es
erscheint der Hinweis „FARBE ABLEGEN“.
Dann auf die gewünschte Stelle klicken.</translation>
    </message>
    <message>
        <source>The author of the program
The Tintara developers</source>
        <translation>Urheber des Programms
Die Tintara-Entwickler</translation>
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
        <translation>Mischen wie Licht oder wie Malfarbe.
Wie Licht (zu Beginn) bildet den Mittelwert der
Malfarben, so wie sich farbiges Licht mischt:
Gelb und Blau ergeben Grau.
Wie Malfarbe mischt ihre Pigmente: Gelb und
Blau ergeben Grün, Weiß hellt auf, Schwarz
dunkelt ab.
Die Wahl treffen Sie im Menü einer Malfarbe
oder der Mischfarbe (rechte Maustaste) oder
mit Strg+Umschalt+M.
Im Menü einer Malfarbe stellen Sie ihre
Färbekraft ein: höher für eine Malfarbe, die
sich gegen Weiß stark durchsetzt, niedriger
für eine schwache.</translation>
    </message>
    <message>
        <source>Every colour has a menu (right button): copy
it as text, paste or type one, mix it from the
paints. The swatches&apos; menu saves and loads them
as a palette, or brings back the start colours.</source>
        <translation>Jede Farbe hat ein Menü (rechte Maustaste):
als Text kopieren, eine Farbe einfügen oder
eingeben, aus den Malfarben mischen. Das Menü
der Farbfelder speichert und lädt sie als
Palette oder stellt die Anfangsfarben wieder
her.</translation>
    </message>
    <message>
        <source>In «MIXING OF PAINTS» proportions of paints are shown.
In «COLOUR STRUCTURE» three colours are shown and
brightness of these colours. Connection of three
colours of various brightness.</source>
        <translation>„FARBMISCHUNG“ zeigt die Anteile der Malfarben.
„FARBAUFBAU“ zeigt drei Farben und ihre
Helligkeit: Eine Farbe entsteht aus drei
Farben unterschiedlicher Helligkeit.</translation>
    </message>
    <message>
        <source>Mix from the paints (Ctrl+M) sets the shares
that come closest to a colour, and says a recipe
in whole parts under the mixer, such as
«2 parts Yellow, 1 part Blue»: measure the paints
in those proportions, with any spoon or tube.</source>
        <translation>„Aus den Malfarben mischen“ (Strg+M) stellt
die Anteile ein, die einer Farbe am nächsten
kommen, und nennt unter dem Mischer ein Rezept
in ganzen Teilen, etwa „2 Teile Gelb, 1 Teil
Blau“: Messen Sie die Malfarben in diesem
Verhältnis ab, mit einem beliebigen Löffel
oder einer Tube.</translation>
    </message>
    <message>
        <source>Paints like the tubes.
Describe a paint from its swatch card (its menu):
the paint alone, a tint of it with white and
the parts of each; it then tints as it did.
Or carry a measured paint onto it from the
colour book (Ctrl+B). The mixed colour carried
onto a paint is a premix that mixes again.</source>
        <translation>Malfarben wie aus der Tube.
Beschreiben Sie eine Malfarbe nach ihrer
Farbkarte (im Menü der Malfarbe): die Malfarbe
pur, eine Aufhellung mit Weiß und die Teile von
beidem; dann hellt sie auf wie auf der Karte.
Oder legen Sie eine gemessene Malfarbe aus dem
Farbbuch (Strg+B) auf ihr ab. Eine Mischfarbe,
die auf einer Malfarbe abgelegt wird, ist eine
Vormischung, die sich wieder mischen lässt.</translation>
    </message>
    <message>
        <source>The measured paints: oil paints of the Revigo
project (Geldof, Proaño Gaibor, Kirchner and
Ligterink, Heritage Science 6:17, 2018), CC0;
«Acrylic paint measurements by Michal Iwanicki
(PaintMixing), CC BY 4.0».</source>
        <translation>Die gemessenen Malfarben: Ölfarben aus dem
Projekt Revigo (Geldof, Proaño Gaibor, Kirchner
und Ligterink, Heritage Science 6:17, 2018),
CC0; „Acrylic paint measurements by Michal
Iwanicki (PaintMixing), CC BY 4.0“.</translation>
    </message>
    <message>
        <source>The paint box.
Mark a palette of up to 24 paints in the colour
book with «Use as paint box»: your own tubes, or
the measured paints. Mix from the paint box
(Ctrl+Shift+B) chooses the best four of them and
their shares, puts them on the paints and says
the recipe. It can take minutes; Esc stops it.</source>
        <translation>Der Farbkasten.
Markieren Sie im Farbbuch eine Palette mit bis
zu 24 Farben mit „Als Farbkasten verwenden“:
Ihre eigenen Tuben oder die gemessenen Farben.
Aus dem Farbkasten mischen (Strg+Umschalt+B)
wählt die besten vier und ihre Anteile, setzt sie
als Malfarben und nennt das Rezept. Das kann
Minuten dauern; Esc bricht ab.</translation>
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
        <translation>Tasten.
L  Lupe über dem Bild: seine echten Pixel.
P  Farbe irgendwo auf dem Bildschirm aufnehmen.
Strg+M  Aufbaufarbe aus den Malfarben mischen.
Strg+Umschalt+B  aus dem Farbkasten mischen.
Strg+Umschalt+M  Mischart: Licht oder Malfarbe.
Strg+L  Farbe eingeben: #336699, rgb(), Name.
Strg+Z  rückgängig machen;
Strg+Umschalt+Z oder Strg+Y  wiederherstellen.
Strg+C  Aufbaufarbe kopieren.
Strg+V  Farbe, Bild oder Datei einfügen.
Esc  mitgenommene Farbe loslassen, Suche
abbrechen.
Strg+O  Bild öffnen; F1  diese Hilfe;
Strg+Q  Fenster schließen.</translation>
    </message>
</context>
<context>
    <name>MainWindowDesign</name>
    <message>
        <source>COLOUR STRUCTURE</source>
        <translation>FARBAUFBAU</translation>
    </message>
    <message>
        <source>MIXING OF PAINTS</source>
        <translation>FARBMISCHUNG</translation>
    </message>
    <message>
        <source>TO ADD COLOUR</source>
        <translation>FARBE ABLEGEN</translation>
    </message>
    <message>
        <source>Paint 1</source>
        <translation>Malfarbe 1</translation>
    </message>
    <message>
        <source>Paint 2</source>
        <translation>Malfarbe 2</translation>
    </message>
    <message>
        <source>Paint 3</source>
        <translation>Malfarbe 3</translation>
    </message>
    <message>
        <source>Paint 4</source>
        <translation>Malfarbe 4</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Picked colour</source>
        <translation>Aufgenommene Farbe</translation>
    </message>
    <message>
        <source> OPEN</source>
        <translation> ÖFFNEN</translation>
    </message>
    <message>
        <source>Open picture</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <source>PALETTE</source>
        <translation>PALETTE</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SICHERN</translation>
    </message>
    <message>
        <source>Save picked colour</source>
        <translation>Aufgenommene Farbe speichern</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Share of paint 1</source>
        <translation>Anteil der Malfarbe 1</translation>
    </message>
    <message>
        <source>Share of paint 2</source>
        <translation>Anteil der Malfarbe 2</translation>
    </message>
    <message>
        <source>Share of paint 3</source>
        <translation>Anteil der Malfarbe 3</translation>
    </message>
    <message>
        <source>Structure colour</source>
        <translation>Aufbaufarbe</translation>
    </message>
    <message>
        <source>Mixed colour</source>
        <translation>Mischfarbe</translation>
    </message>
    <message>
        <source>Share of paint 4</source>
        <translation>Anteil der Malfarbe 4</translation>
    </message>
    <message>
        <source>Save big swatch colour</source>
        <translation>Farbe des Hauptfarbfelds speichern</translation>
    </message>
    <message>
        <source>Big swatch</source>
        <translation>Hauptfarbfeld</translation>
    </message>
    <message>
        <source>Swatch 2</source>
        <translation>Farbfeld 2</translation>
    </message>
    <message>
        <source>Swatch 3</source>
        <translation>Farbfeld 3</translation>
    </message>
    <message>
        <source>Swatch 4</source>
        <translation>Farbfeld 4</translation>
    </message>
    <message>
        <source>Swatch 5</source>
        <translation>Farbfeld 5</translation>
    </message>
    <message>
        <source>Swatch 6</source>
        <translation>Farbfeld 6</translation>
    </message>
    <message>
        <source>Swatch 7</source>
        <translation>Farbfeld 7</translation>
    </message>
    <message>
        <source>Swatch 8</source>
        <translation>Farbfeld 8</translation>
    </message>
    <message>
        <source>Swatch 9</source>
        <translation>Farbfeld 9</translation>
    </message>
    <message>
        <source>Swatch 10</source>
        <translation>Farbfeld 10</translation>
    </message>
    <message>
        <source>Swatch 11</source>
        <translation>Farbfeld 11</translation>
    </message>
    <message>
        <source>Swatch 12</source>
        <translation>Farbfeld 12</translation>
    </message>
    <message>
        <source>Swatch 13</source>
        <translation>Farbfeld 13</translation>
    </message>
    <message>
        <source>Swatch 14</source>
        <translation>Farbfeld 14</translation>
    </message>
    <message>
        <source>Swatch 15</source>
        <translation>Farbfeld 15</translation>
    </message>
    <message>
        <source>Swatch 16</source>
        <translation>Farbfeld 16</translation>
    </message>
    <message>
        <source>Swatch 17</source>
        <translation>Farbfeld 17</translation>
    </message>
    <message>
        <source>Swatch 18</source>
        <translation>Farbfeld 18</translation>
    </message>
    <message>
        <source>Swatch 19</source>
        <translation>Farbfeld 19</translation>
    </message>
    <message>
        <source>Swatch 20</source>
        <translation>Farbfeld 20</translation>
    </message>
    <message>
        <source>Swatch 21</source>
        <translation>Farbfeld 21</translation>
    </message>
    <message>
        <source>Swatch 22</source>
        <translation>Farbfeld 22</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>HILFE</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>MeasuredPaints</name>
    <message>
        <source>Oil paints (measured)</source>
        <translation>Ölfarben (gemessen)</translation>
    </message>
    <message>
        <source>Acrylic paints (measured)</source>
        <translation>Acrylfarben (gemessen)</translation>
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
        <translation>%1, nahe der CSS-Farbe %2</translation>
    </message>
    <message>
        <source>%1, mixed like paint</source>
        <translation>%1, wie Malfarbe gemischt</translation>
    </message>
    <message>
        <source>plain colour, strength %1</source>
        <translation>einfache Farbe, Färbekraft %1</translation>
    </message>
    <message>
        <source>described from a swatch card, strength %1</source>
        <translation>nach einer Farbkarte beschrieben, Färbekraft %1</translation>
    </message>
    <message>
        <source>measured paint, strength %1</source>
        <translation>gemessene Malfarbe, Färbekraft %1</translation>
    </message>
    <message>
        <source>premix, strength %1</source>
        <translation>Vormischung, Färbekraft %1</translation>
    </message>
</context>
<context>
    <name>PaletteFile</name>
    <message>
        <source>Line %1: the red value is missing</source>
        <translation>Zeile %1: Der Rotwert fehlt</translation>
    </message>
    <message>
        <source>Line %1: the green value is missing</source>
        <translation>Zeile %1: Der Grünwert fehlt</translation>
    </message>
    <message>
        <source>Line %1: the blue value is missing</source>
        <translation>Zeile %1: Der Blauwert fehlt</translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; is not a number</source>
        <translation>Zeile %1: „%2“ ist keine Zahl</translation>
    </message>
    <message>
        <source>Line %1: %2 is not a channel value from 0 to 255</source>
        <translation>Zeile %1: %2 ist kein Kanalwert von 0 bis 255</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be opened as a palette</source>
        <translation>Die Datei „%1“ konnte nicht als Palette geöffnet werden</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large to be a GIMP palette</source>
        <translation>Die Datei „%1“ ist zu groß für eine GIMP-Palette</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a GIMP palette</source>
        <translation>Die Datei „%1“ ist keine GIMP-Palette</translation>
    </message>
    <message>
        <source>The palette &quot;%1&quot; cannot be read. %2</source>
        <translation>Die Palette „%1“ kann nicht gelesen werden. %2</translation>
    </message>
    <message>
        <source>the red value is missing</source>
        <translation>Der Rotwert fehlt</translation>
    </message>
    <message>
        <source>the green value is missing</source>
        <translation>Der Grünwert fehlt</translation>
    </message>
    <message>
        <source>the blue value is missing</source>
        <translation>Der Blauwert fehlt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>„%1“ ist keine Zahl</translation>
    </message>
    <message>
        <source>%1 is not a channel value from 0 to 255</source>
        <translation>%1 ist kein Kanalwert von 0 bis 255</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour of six hex digits</source>
        <translation>„%1“ ist keine Farbe aus sechs Hex-Ziffern</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour value</source>
        <translation>„%1“ ist kein Farbwert</translation>
    </message>
    <message>
        <source>colours of the model &quot;%1&quot; cannot be read</source>
        <translation>Farben des Farbmodells „%1“ können nicht gelesen werden</translation>
    </message>
    <message>
        <source>the XML is broken: %1</source>
        <translation>Das XML ist fehlerhaft: %1</translation>
    </message>
    <message>
        <source>a comment starts here and is never closed</source>
        <translation>Hier beginnt ein Kommentar, der nie geschlossen wird</translation>
    </message>
    <message>
        <source>the palette holds more than %1 colours</source>
        <translation>Die Palette enthält mehr als %1 Farben</translation>
    </message>
    <message>
        <source>the file is of version %1, which cannot be read</source>
        <translation>Die Datei hat die Version %1, die nicht gelesen werden kann</translation>
    </message>
    <message>
        <source>the file is too short for the %1 blocks it announces</source>
        <translation>Die Datei ist zu kurz für die %1 Blöcke, die sie ankündigt</translation>
    </message>
    <message>
        <source>the block&apos;s length of %1 bytes does not fit its contents or the file</source>
        <translation>Die Blocklänge von %1 Bytes passt nicht zum Inhalt des Blocks oder zur Datei</translation>
    </message>
    <message>
        <source>the name&apos;s length of %1 characters runs past its block</source>
        <translation>Die Namenslänge von %1 Zeichen reicht über das Ende des Blocks hinaus</translation>
    </message>
    <message>
        <source>the name is not ended by a 0 or holds one inside</source>
        <translation>Der Name endet nicht mit einer 0 oder enthält eine 0 in seinem Inneren</translation>
    </message>
    <message>
        <source>the name holds half of a UTF-16 character (an unpaired surrogate)</source>
        <translation>Der Name enthält ein halbes UTF-16-Zeichen (ein ungepaartes Surrogat)</translation>
    </message>
    <message>
        <source>a colour value is not a finite number</source>
        <translation>Ein Farbwert ist keine endliche Zahl</translation>
    </message>
    <message>
        <source>It is no zip archive: %1</source>
        <translation>Die Datei ist kein ZIP-Archiv: %1</translation>
    </message>
    <message>
        <source>The archive holds no %1</source>
        <translation>Das Archiv enthält keine Datei %1</translation>
    </message>
    <message>
        <source>%1 in the archive unpacks to more than %2 bytes</source>
        <translation>%1 im Archiv ergibt entpackt mehr als %2 Bytes</translation>
    </message>
    <message>
        <source>%1 in the archive is damaged: its data disagree with its size or check sum</source>
        <translation>%1 im Archiv ist beschädigt: Die Daten passen nicht zu Größe oder Prüfsumme</translation>
    </message>
    <message>
        <source>The palette could not be packed: %1</source>
        <translation>Die Palette konnte nicht gepackt werden: %1</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; holds no %2 palette</source>
        <translation>Die Datei „%1“ enthält keine %2-Palette</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, Zeile %2: %3</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>Byte %1: %2</source>
        <translation>Byte %1: %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is of no palette kind that can be read: palettes have names ending in %2</source>
        <translation>Die Datei „%1“ ist von keiner lesbaren Palettenart: Paletten haben Namen, die auf %2 enden</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large to be a palette: more than %2 MiB</source>
        <translation>Die Datei „%1“ ist zu groß für eine Palette: mehr als %2 MiB</translation>
    </message>
    <message>
        <source>No palette can be written as &quot;%1&quot;: palettes have names ending in %2</source>
        <translation>Als „%1“ kann keine Palette geschrieben werden: Paletten haben Namen, die auf %2 enden</translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>The file &quot;%1&quot; could not be opened as a picture.</source>
        <translation>Die Datei „%1“ konnte nicht als Bild geöffnet werden.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large to open: it has more than %2 million pixels.</source>
        <translation>Das Bild „%1“ ist zu groß zum Öffnen: Es hat mehr als %2 Millionen Pixel.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large to open: a side is longer than %2 pixels.</source>
        <translation>Das Bild „%1“ ist zu groß zum Öffnen: Eine Seite ist länger als %2 Pixel.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large to open: it takes more than %2 MB.</source>
        <translation>Das Bild „%1“ ist zu groß zum Öffnen: Es braucht mehr als %2 MB.</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>GIF Image</source>
        <translation>GIF-Bild</translation>
    </message>
    <message>
        <source>Portable Network Graphics</source>
        <translation>Portable Network Graphics</translation>
    </message>
    <message>
        <source>JPEG Image File</source>
        <translation>JPEG-Bilddatei</translation>
    </message>
    <message>
        <source>Bitmaps</source>
        <translation>Bitmaps</translation>
    </message>
    <message>
        <source>TIFF Images</source>
        <translation>TIFF-Bilder</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Enhanced Metafiles</source>
        <translation>Erweiterte Metadateien</translation>
    </message>
    <message>
        <source>Metafiles</source>
        <translation>Metadateien</translation>
    </message>
    <message>
        <source>All (%1)</source>
        <translation>Alle (%1)</translation>
    </message>
    <message>
        <source>HEIF Images</source>
        <translation>HEIF-Bilder</translation>
    </message>
    <message>
        <source>AVIF Images</source>
        <translation>AVIF-Bilder</translation>
    </message>
    <message>
        <source>WebP Images</source>
        <translation>WebP-Bilder</translation>
    </message>
    <message>
        <source>JPEG XL Images</source>
        <translation>JPEG-XL-Bilder</translation>
    </message>
</context>
<context>
    <name>RecipeText</name>
    <message>
        <source>%1, not visible</source>
        <translation>%1, nicht sichtbar</translation>
    </message>
    <message>
        <source>%1, hardly visible</source>
        <translation>%1, kaum sichtbar</translation>
    </message>
    <message>
        <source>%1, visible</source>
        <translation>%1, sichtbar</translation>
    </message>
    <message>
        <source>%1, far</source>
        <translation>%1, weit entfernt</translation>
    </message>
    <message>
        <source>%1 (paint %2)</source>
        <translation>%1 (Malfarbe %2)</translation>
    </message>
    <message>
        <source>%1: outside what these paints can mix</source>
        <translation>%1: mit diesen Malfarben nicht mischbar</translation>
    </message>
    <message numerus="yes">
        <source>%n part(s) %1</source>
        <translation>
            <numerusform>%n Teil %1</numerusform>
            <numerusform>%n Teile %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n %1</source>
        <translation>
            <numerusform>%n %1</numerusform>
            <numerusform>%n %1</numerusform>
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
        <translation>Eine Datei namens „%1“ ist bereits vorhanden. Soll sie durch das neue Farbmuster ersetzt werden?</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; already exists. Replace it with these swatches?</source>
        <translation>Eine Datei namens „%1“ ist bereits vorhanden. Soll sie durch diese Farbfelder ersetzt werden?</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; already exists. Replace it with this palette?</source>
        <translation>Eine Datei namens „%1“ ist bereits vorhanden. Soll sie durch diese Palette ersetzt werden?</translation>
    </message>
</context>
<context>
    <name>VisionChoice</name>
    <message>
        <source>Normal vision</source>
        <translation>Normales Farbsehen</translation>
    </message>
    <message>
        <source>Protanopia</source>
        <translation>Protanopie</translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation>Deuteranopie</translation>
    </message>
    <message>
        <source>Tritanopia</source>
        <translation>Tritanopie</translation>
    </message>
    <message>
        <source>Protanomaly</source>
        <translation>Protanomalie</translation>
    </message>
    <message>
        <source>Deuteranomaly</source>
        <translation>Deuteranomalie</translation>
    </message>
    <message>
        <source>Tritanomaly</source>
        <translation>Tritanomalie</translation>
    </message>
    <message>
        <source>Achromatopsia</source>
        <translation>Achromatopsie</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Compose colours, mix paints and pick colours from photos.</source>
        <translation>Farben zusammenstellen, Malfarben mischen und Farben aus Fotos aufnehmen.</translation>
    </message>
    <message>
        <source>A picture to show: a file or a file: address.</source>
        <translation>Ein anzuzeigendes Bild: eine Datei oder eine file:-Adresse.</translation>
    </message>
    <message>
        <source>[picture]</source>
        <translation>[Bild]</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>Anwendungsfehler</translation>
    </message>
</context>
<context>
    <name>tintara::BackgroundWriter</name>
    <message>
        <source>The file could not be written.</source>
        <translation>Die Datei konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>tintara::BookEntries</name>
    <message numerus="yes">
        <source>Remove %n colour(s) from the book</source>
        <translation>
            <numerusform>%n Farbe aus dem Farbbuch entfernen</numerusform>
            <numerusform>%n Farben aus dem Farbbuch entfernen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %n colour(s) in the book</source>
        <translation>
            <numerusform>%n Farbe im Farbbuch verschieben</numerusform>
            <numerusform>%n Farben im Farbbuch verschieben</numerusform>
        </translation>
    </message>
    <message>
        <source>Rename a colour in the book</source>
        <translation>Eine Farbe im Farbbuch umbenennen</translation>
    </message>
    <message numerus="yes">
        <source>Add %n colour(s) to the book</source>
        <translation>
            <numerusform>%n Farbe zum Farbbuch hinzufügen</numerusform>
            <numerusform>%n Farben zum Farbbuch hinzufügen</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a colour to the book</source>
        <translation>Eine Farbe zum Farbbuch hinzufügen</translation>
    </message>
</context>
<context>
    <name>tintara::ColourBookWindow</name>
    <message>
        <source>Palettes</source>
        <translation>Paletten</translation>
    </message>
    <message>
        <source>Colour book</source>
        <translation>Farbbuch</translation>
    </message>
    <message>
        <source>Colours of the palette</source>
        <translation>Farben der Palette</translation>
    </message>
    <message>
        <source>New palette</source>
        <translation>Neue Palette</translation>
    </message>
    <message>
        <source>Remove palette</source>
        <translation>Palette entfernen</translation>
    </message>
    <message>
        <source>Add swatches</source>
        <translation>Farbfelder hinzufügen</translation>
    </message>
    <message>
        <source>Load into swatches</source>
        <translation>In Farbfelder laden</translation>
    </message>
    <message>
        <source>Import palette…</source>
        <translation>Palette importieren …</translation>
    </message>
    <message>
        <source>Export palette…</source>
        <translation>Palette exportieren …</translation>
    </message>
    <message>
        <source>Add structure colour</source>
        <translation>Aufbaufarbe hinzufügen</translation>
    </message>
    <message>
        <source>Remove colours</source>
        <translation>Farben entfernen</translation>
    </message>
    <message>
        <source>Harmonies</source>
        <translation>Harmonien</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Colour vision</source>
        <translation>Farbsehen</translation>
    </message>
    <message>
        <source>Picked</source>
        <translation>Aufgenommene Farben</translation>
    </message>
    <message>
        <source>Rename palette</source>
        <translation>Palette umbenennen</translation>
    </message>
    <message>
        <source>Palette %1</source>
        <translation>Palette %1</translation>
    </message>
    <message>
        <source>Swatches</source>
        <translation>Farbfelder</translation>
    </message>
    <message>
        <source>Import palette</source>
        <translation>Palette importieren</translation>
    </message>
    <message numerus="yes">
        <source>%n colour(s) of the palette came in another colour model and were converted to sRGB.</source>
        <translation>
            <numerusform>%n Farbe der Palette lag in einem anderen Farbmodell vor und wurde in sRGB umgerechnet.</numerusform>
            <numerusform>%n Farben der Palette lagen in einem anderen Farbmodell vor und wurden in sRGB umgerechnet.</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a colour to the book</source>
        <translation>Eine Farbe zum Farbbuch hinzufügen</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n colour(s) from the book</source>
        <translation>
            <numerusform>%n Farbe aus dem Farbbuch entfernen</numerusform>
            <numerusform>%n Farben aus dem Farbbuch entfernen</numerusform>
        </translation>
    </message>
    <message>
        <source>Carry to the window</source>
        <translation>Ins Fenster mitnehmen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Use as paint box</source>
        <translation>Als Farbkasten verwenden</translation>
    </message>
    <message>
        <source>No paint box</source>
        <translation>Kein Farbkasten</translation>
    </message>
    <message>
        <source>&quot;Mix from the paint box&quot; (Ctrl+Shift+B) chooses up to four paints of this palette</source>
        <extracomment>The button that marks the palette shown as the paint box.</extracomment>
        <translation>„Aus dem Farbkasten mischen“ (Strg+Umschalt+B) wählt bis zu vier Malfarben dieser Palette</translation>
    </message>
    <message>
        <source>The paint box</source>
        <translation>Der Farbkasten</translation>
    </message>
</context>
<context>
    <name>tintara::ColourEntryDialog</name>
    <message>
        <source>Enter colour</source>
        <translation>Farbe eingeben</translation>
    </message>
    <message>
        <source>&amp;Colour (#RRGGBB, rgb(), hsl() or a name):</source>
        <translation>&amp;Farbe (#RRGGBB, rgb(), hsl() oder ein Name):</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Why the colour is refused</source>
        <translation>Warum die Farbe abgelehnt wird</translation>
    </message>
</context>
<context>
    <name>tintara::ColourExchange</name>
    <message>
        <source>Drop on %1</source>
        <translation>Ablegen auf %1</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>%1 kopieren</translation>
    </message>
    <message>
        <source>Paste colour</source>
        <translation>Farbe einfügen</translation>
    </message>
    <message>
        <source>Paste on %1</source>
        <translation>Einfügen in %1</translation>
    </message>
    <message>
        <source>Enter colour…</source>
        <translation>Farbe eingeben …</translation>
    </message>
    <message>
        <source>Mix from the paints</source>
        <translation>Aus den Malfarben mischen</translation>
    </message>
    <message>
        <source>Pick from screen</source>
        <translation>Vom Bildschirm aufnehmen</translation>
    </message>
    <message>
        <source>Save swatches as palette…</source>
        <translation>Farbfelder als Palette speichern …</translation>
    </message>
    <message>
        <source>Load palette…</source>
        <translation>Palette laden …</translation>
    </message>
    <message>
        <source>Reset to the start colours</source>
        <translation>Auf die Anfangsfarben zurücksetzen</translation>
    </message>
    <message>
        <source>Enter colour on %1</source>
        <translation>Farbe eingeben in %1</translation>
    </message>
    <message>
        <source>Enter colour</source>
        <translation>Farbe eingeben</translation>
    </message>
    <message>
        <source>The program that holds the clipboard did not answer: nothing was pasted</source>
        <translation>Das Programm, dem die Zwischenablage gehört, hat nicht geantwortet: Es wurde nichts eingefügt</translation>
    </message>
    <message>
        <source>clipboard image</source>
        <translation>Bild aus der Zwischenablage</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>The clipboard holds no colour, picture or file name to paste</source>
        <translation>Die Zwischenablage enthält keine Farbe, kein Bild und keinen Dateinamen zum Einfügen</translation>
    </message>
    <message>
        <source>Reset swatches</source>
        <translation>Farbfelder zurücksetzen</translation>
    </message>
    <message>
        <source>Load palette</source>
        <translation>Palette laden</translation>
    </message>
    <message>
        <source>GIMP Palette (*.gpl)</source>
        <translation>GIMP-Palette (*.gpl)</translation>
    </message>
    <message>
        <source>The palette holds no colours</source>
        <translation>Die Palette enthält keine Farben</translation>
    </message>
    <message numerus="yes">
        <source>Loaded %n colours into the first %n swatches</source>
        <translation>
            <numerusform>%n Farbe in das erste Farbfeld geladen</numerusform>
            <numerusform>%n Farben in die ersten %n Farbfelder geladen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Loaded the first %1 of %n colours</source>
        <translation>
            <numerusform>Die ersten %1 von %n Farbe geladen</numerusform>
            <numerusform>Die ersten %1 von %n Farben geladen</numerusform>
        </translation>
    </message>
    <message>
        <source>Add to colour book</source>
        <translation>Zum Farbbuch hinzufügen</translation>
    </message>
    <message>
        <source>Colour book</source>
        <translation>Farbbuch</translation>
    </message>
    <message>
        <source>Mix from the paint box</source>
        <translation>Aus dem Farbkasten mischen</translation>
    </message>
</context>
<context>
    <name>tintara::ContrastCheck</name>
    <message>
        <source>Sample text, and large text</source>
        <translation>Beispieltext und großer Text</translation>
    </message>
    <message>
        <source>Selected as text</source>
        <translation>Auswahl als Text</translation>
    </message>
    <message>
        <source>Selected as background</source>
        <translation>Auswahl als Hintergrund</translation>
    </message>
    <message>
        <source>Nearest text colour for AA</source>
        <translation>Nächste Textfarbe für AA</translation>
    </message>
    <message>
        <source>Nearest text colour for AAA</source>
        <translation>Nächste Textfarbe für AAA</translation>
    </message>
    <message>
        <source>Add text colour</source>
        <translation>Textfarbe hinzufügen</translation>
    </message>
    <message>
        <source>passes</source>
        <translation>bestanden</translation>
    </message>
    <message>
        <source>fails</source>
        <translation>nicht bestanden</translation>
    </message>
    <message>
        <source>Contrast %1:1. AA: %2 for normal text, %3 for large text. AAA: %4 for normal text, %5 for large text. APCA: Lc %6.</source>
        <translation>Kontrast %1:1. AA: %2 bei normalem Text, %3 bei großem Text. AAA: %4 bei normalem Text, %5 bei großem Text. APCA: Lc %6.</translation>
    </message>
    <message>
        <source>No text colour of this hue reaches AAA on this background.</source>
        <translation>Keine Textfarbe dieses Farbtons erreicht auf diesem Hintergrund AAA.</translation>
    </message>
    <message>
        <source>No text colour of this hue reaches AA on this background.</source>
        <translation>Keine Textfarbe dieses Farbtons erreicht auf diesem Hintergrund AA.</translation>
    </message>
</context>
<context>
    <name>tintara::HelpDialog</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
    <message>
        <source>No web browser could be started to show %1</source>
        <translation>Es konnte kein Webbrowser gestartet werden, um %1 anzuzeigen</translation>
    </message>
</context>
<context>
    <name>tintara::KeptColoursFile</name>
    <message>
        <source>It is far too large</source>
        <translation>Die Datei ist viel zu groß</translation>
    </message>
    <message>
        <source>It was kept as &quot;%1&quot;.</source>
        <translation>Die Datei wurde als „%1“ aufbewahrt.</translation>
    </message>
    <message>
        <source>It could not be moved aside and stays as it is.</source>
        <translation>Die Datei konnte nicht beiseitegelegt werden und bleibt unverändert.</translation>
    </message>
    <message>
        <source>The colours kept from the last run could not be read from &quot;%1&quot;: %2. Tintara starts with its own colours. %3</source>
        <translation>Die beim letzten Mal gespeicherten Farben konnten nicht aus „%1“ gelesen werden: %2. Tintara startet mit seinen Anfangsfarben. %3</translation>
    </message>
    <message>
        <source>The colours cannot be kept for the next run. %1</source>
        <translation>Die Farben können nicht für den nächsten Start gespeichert werden. %1</translation>
    </message>
    <message>
        <source>Its swatches are no GIMP palette (line %1)</source>
        <translation>Die Farbfelder der Datei bilden keine GIMP-Palette (Zeile %1)</translation>
    </message>
    <message numerus="yes">
        <source>It holds %n swatches instead of %1</source>
        <translation>
            <numerusform>Die Datei enthält %n Farbfeld statt %1</numerusform>
            <numerusform>Die Datei enthält %n Farbfelder statt %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The %1 holds no colour</source>
        <translation>Der Eintrag „%1“ enthält keine Farbe</translation>
    </message>
    <message>
        <source>The %1 holds no number from 0 to %2</source>
        <translation>Der Eintrag „%1“ enthält keine Zahl von 0 bis %2</translation>
    </message>
    <message>
        <source>The mixing is neither light nor paint</source>
        <translation>Die Mischart ist weder Licht noch Malfarbe</translation>
    </message>
    <message>
        <source>Paint 0 does not exist</source>
        <translation>Eine Malfarbe 0 gibt es nicht</translation>
    </message>
    <message>
        <source>Paint %1 is written wrongly</source>
        <translation>Malfarbe %1 ist fehlerhaft angegeben</translation>
    </message>
    <message>
        <source>Paint %1 holds no strength from 0.1 to 10</source>
        <translation>Malfarbe %1 hat keine Färbekraft von 0,1 bis 10</translation>
    </message>
    <message>
        <source>Some of the window&apos;s colours are missing</source>
        <translation>Einige Farben des Fensters fehlen</translation>
    </message>
    <message>
        <source>It is no regular file that can be read</source>
        <translation>Das ist keine lesbare reguläre Datei</translation>
    </message>
    <message>
        <source>The colours kept from the last run cannot be read from &quot;%1&quot;: %2. Tintara starts with its own colours and cannot keep them.</source>
        <translation>Die beim letzten Mal gespeicherten Farben können nicht aus „%1“ gelesen werden: %2. Tintara startet mit seinen eigenen Farben und kann sie nicht speichern.</translation>
    </message>
    <message>
        <source>Another Tintara window keeps the colours: this window&apos;s colours will not be kept for the next run.</source>
        <translation>Ein anderes Tintara-Fenster speichert die Farben: Die Farben dieses Fensters werden nicht für den nächsten Start gespeichert.</translation>
    </message>
    <message>
        <source>A palette is damaged at line %1</source>
        <translation>Eine Palette ist in Zeile %1 beschädigt</translation>
    </message>
    <message>
        <source>The colour book kept from the last run cannot be read from &quot;%1&quot;: %2. Tintara starts with an empty book and cannot keep it.</source>
        <translation>Das beim letzten Mal gespeicherte Farbbuch kann nicht aus „%1“ gelesen werden: %2. Tintara startet mit einem leeren Farbbuch und kann es nicht speichern.</translation>
    </message>
    <message>
        <source>The colour book kept from the last run could not be read from &quot;%1&quot;: %2. Tintara starts with an empty book. %3</source>
        <translation>Das beim letzten Mal gespeicherte Farbbuch konnte nicht aus „%1“ gelesen werden: %2. Tintara startet mit einem leeren Farbbuch. %3</translation>
    </message>
</context>
<context>
    <name>tintara::Loupe</name>
    <message>
        <source>Colour loupe</source>
        <translation>Farblupe</translation>
    </message>
    <message>
        <source>Hexadecimal colour</source>
        <translation>Hexadezimale Farbe</translation>
    </message>
    <message>
        <source>RGB colour</source>
        <translation>RGB-Farbe</translation>
    </message>
    <message>
        <source>no colour</source>
        <translation>keine Farbe</translation>
    </message>
    <message>
        <source>%1, sample %2 by %2, still loading</source>
        <translation>%1, Probe %2 mal %2, wird noch geladen</translation>
    </message>
    <message>
        <source>%1, sample %2 by %2</source>
        <translation>%1, Probe %2 mal %2</translation>
    </message>
</context>
<context>
    <name>tintara::MainWindow</name>
    <message>
        <source>Share of paint %1</source>
        <translation>Anteil der Malfarbe %1</translation>
    </message>
    <message>
        <source>Colour structure</source>
        <translation>Farbaufbau</translation>
    </message>
    <message>
        <source>like paint</source>
        <translation>wie Malfarbe</translation>
    </message>
    <message>
        <source>How close the mixture comes</source>
        <translation>Wie nah die Mischung herankommt</translation>
    </message>
    <message>
        <source>Drop on %1</source>
        <translation>Ablegen auf %1</translation>
    </message>
    <message>
        <source>No paint box yet: choose a palette in the colour book (Ctrl+B) and &quot;Use as paint box&quot;.</source>
        <translation>Noch kein Farbkasten: im Farbbuch (Strg+B) eine Palette wählen und „Als Farbkasten verwenden“.</translation>
    </message>
    <message>
        <source>The paint box &quot;%1&quot; holds no paints.</source>
        <extracomment>%1: the name of the palette marked as the paint box.</extracomment>
        <translation>Der Farbkasten „%1“ enthält keine Malfarben.</translation>
    </message>
    <message numerus="yes">
        <source>The paint box &quot;%1&quot; holds %Ln paints: at most %L2 can be chosen from.</source>
        <extracomment>%1: the name of the palette marked as the paint box; %2: the most paints a paint box holds; %n: how many it holds.</extracomment>
        <translation>
            <numerusform>Der Farbkasten „%1“ enthält %Ln Malfarbe: höchstens %L2 sind wählbar.</numerusform>
            <numerusform>Der Farbkasten „%1“ enthält %Ln Malfarben: höchstens %L2 sind wählbar.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tintara::MixingChoice</name>
    <message>
        <source>Mix like light (average)</source>
        <translation>Wie Licht mischen (Mittelwert)</translation>
    </message>
    <message>
        <source>Mix like paint (pigments)</source>
        <translation>Wie Malfarbe mischen (Pigmente)</translation>
    </message>
    <message>
        <source>Paint strength…</source>
        <translation>Färbekraft …</translation>
    </message>
    <message>
        <source>Mix like paint</source>
        <translation>Wie Malfarbe mischen</translation>
    </message>
    <message>
        <source>Mix like light</source>
        <translation>Wie Licht mischen</translation>
    </message>
    <message>
        <source>Strength of paint %1</source>
        <translation>Färbekraft der Malfarbe %1</translation>
    </message>
    <message>
        <source>Describe paint…</source>
        <translation>Malfarbe beschreiben …</translation>
    </message>
    <message>
        <source>Rename paint…</source>
        <translation>Malfarbe umbenennen …</translation>
    </message>
    <message>
        <source>Strength of %1</source>
        <extracomment>%1 the paint&apos;s name.</extracomment>
        <translation>Färbekraft von %1</translation>
    </message>
    <message>
        <source>How strongly %1 colours a mixture like paint, from %2 to %3:
1 for an ordinary paint, more for one that overwhelms white.</source>
        <translation>Wie stark %1 beim Mischen wie Malfarbe färbt, von %2 bis %3:
1 für eine gewöhnliche Malfarbe, mehr für eine, die sich gegen Weiß stark durchsetzt.</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Färbekraft</translation>
    </message>
    <message>
        <source>A strength is a number from %1 to %2.</source>
        <translation>Die Färbekraft ist eine Zahl von %1 bis %2.</translation>
    </message>
    <message>
        <source>Rename paint</source>
        <translation>Malfarbe umbenennen</translation>
    </message>
    <message>
        <source>New name of %1:</source>
        <extracomment>%1 the paint&apos;s name as it is.</extracomment>
        <translation>Neuer Name für %1:</translation>
    </message>
    <message>
        <source>Rename paint %1</source>
        <translation>Malfarbe %1 umbenennen</translation>
    </message>
    <message>
        <source>Describe paint %1</source>
        <translation>Malfarbe %1 beschreiben</translation>
    </message>
</context>
<context>
    <name>tintara::PaintDescription</name>
    <message>
        <source>Describe paint</source>
        <translation>Malfarbe beschreiben</translation>
    </message>
    <message>
        <source>&amp;Masstone:</source>
        <translation>&amp;Purton:</translation>
    </message>
    <message>
        <source>&amp;Tint with white:</source>
        <translation>Auf&amp;hellung mit Weiß:</translation>
    </message>
    <message>
        <source>&amp;White:</source>
        <translation>&amp;Weiß:</translation>
    </message>
    <message>
        <source>Masstone</source>
        <translation>Purton</translation>
    </message>
    <message>
        <source>Tint with white</source>
        <translation>Aufhellung mit Weiß</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>Picked colour</source>
        <translation>Aufgenommene Farbe</translation>
    </message>
    <message>
        <source>Takes the colour picked last, from the picture (L for the loupe) or the screen</source>
        <translation>Übernimmt die zuletzt aufgenommene Farbe, aus dem Bild (L für die Lupe) oder vom Bildschirm</translation>
    </message>
    <message>
        <source>Parts of paint</source>
        <translation>Teile Malfarbe</translation>
    </message>
    <message>
        <source>Parts of white</source>
        <translation>Teile Weiß</translation>
    </message>
    <message>
        <source>parts paint to</source>
        <extracomment>Between the parts of paint and the parts of white of a tint: &quot;10.7 parts paint to 89.3 parts white&quot;.</extracomment>
        <translation>Teile Malfarbe auf</translation>
    </message>
    <message>
        <source>parts white</source>
        <translation>Teile Weiß</translation>
    </message>
    <message>
        <source>The tint the paint gives</source>
        <translation>Die Aufhellung, die die Malfarbe ergibt</translation>
    </message>
    <message>
        <source>The fit gives:</source>
        <translation>Die Anpassung ergibt:</translation>
    </message>
    <message>
        <source>A swatch card shows a paint alone (its masstone) beside a tint of it with white. From the two, and the parts they were mixed in, the paint is told how it absorbs and scatters light, so that it tints as the real paint does.</source>
        <translation>Eine Farbkarte zeigt eine Malfarbe pur (ihren Purton) neben einer Aufhellung mit Weiß. Aus beiden und dem Mischungsverhältnis wird ermittelt, wie die Malfarbe Licht absorbiert und streut, sodass sie sich beim Aufhellen wie die echte Malfarbe verhält.</translation>
    </message>
    <message>
        <source>Each of the three colours is needed, as #RRGGBB, rgb() or a name.</source>
        <translation>Alle drei Farben werden gebraucht, als #RRGGBB, rgb() oder Name.</translation>
    </message>
    <message>
        <source>%1, ΔE %2 from the card&apos;s tint</source>
        <extracomment>%1 the tint the fitted paint gives, %2 its difference from the card&apos;s tint.</extracomment>
        <translation>%1, ΔE %2 gegenüber der Aufhellung auf der Karte</translation>
    </message>
    <message>
        <source>Mixed &amp;from:</source>
        <translation>&amp;Gemischt aus:</translation>
    </message>
</context>
<context>
    <name>tintara::PaintMatching</name>
    <message>
        <source>Mix from the paints</source>
        <translation>Aus den Malfarben mischen</translation>
    </message>
    <message>
        <source>%1; as the sliders now stand: %2</source>
        <translation>%1; bei der jetzigen Reglerstellung: %2</translation>
    </message>
    <message>
        <source>Mixing from the paints… (Esc stops)</source>
        <extracomment>Under the mixer while &quot;Mix from the paints&quot; searches.</extracomment>
        <translation>Aus den Malfarben mischen… (Esc bricht ab)</translation>
    </message>
    <message>
        <source>Mixing from the paint box… (Esc stops)</source>
        <extracomment>Under the mixer while &quot;Mix from the paint box&quot; searches.</extracomment>
        <translation>Aus dem Farbkasten mischen… (Esc bricht ab)</translation>
    </message>
    <message>
        <source>Search stopped.</source>
        <extracomment>Under the mixer, when Esc or a change of the paints stopped &quot;Mix from the paints&quot; or &quot;from the paint box&quot;.</extracomment>
        <translation>Suche abgebrochen.</translation>
    </message>
    <message>
        <source>Mix from the paint box</source>
        <translation>Aus dem Farbkasten mischen</translation>
    </message>
</context>
<context>
    <name>tintara::PictureLoader</name>
    <message>
        <source>Opening</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Opening the picture…</source>
        <translation>Das Bild wird geöffnet …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>tintara::PicturePicking</name>
    <message>
        <source>Pick</source>
        <translation>Farbe aufnehmen</translation>
    </message>
    <message>
        <source>Choose colour</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no file on this computer.</source>
        <translation>„%1“ ist keine Datei auf diesem Computer.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>Die Datei „%1“ existiert nicht.</translation>
    </message>
</context>
<context>
    <name>tintara::PortalColourPick</name>
    <message>
        <source>The colour could not be picked from the screen.</source>
        <translation>Die Farbe konnte nicht vom Bildschirm aufgenommen werden.</translation>
    </message>
    <message>
        <source>The desktop&apos;s colour picker did not answer.</source>
        <translation>Die Farbauswahl der Arbeitsumgebung hat nicht geantwortet.</translation>
    </message>
    <message>
        <source>The desktop&apos;s colour picker failed: %1</source>
        <translation>Die Farbauswahl der Arbeitsumgebung ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The desktop&apos;s colour picker answered with no colour that can be shown.</source>
        <translation>Die Farbauswahl der Arbeitsumgebung hat keine darstellbare Farbe geliefert.</translation>
    </message>
</context>
<context>
    <name>tintara::SampleSaving</name>
    <message>
        <source>JPEG sample</source>
        <translation>JPEG-Farbmuster</translation>
    </message>
    <message>
        <source>Exact PNG sample</source>
        <translation>Exaktes PNG-Farbmuster</translation>
    </message>
</context>
<context>
    <name>tintara::ScreenPicker</name>
    <message>
        <source>This desktop does not let programs pick colours from the screen.</source>
        <translation>Diese Arbeitsumgebung erlaubt Programmen nicht, Farben vom Bildschirm aufzunehmen.</translation>
    </message>
</context>
<context>
    <name>tintara::SwatchRow</name>
    <message>
        <source>Carry to the window</source>
        <translation>Ins Fenster mitnehmen</translation>
    </message>
    <message>
        <source>Add to the palette</source>
        <translation>Zur Palette hinzufügen</translation>
    </message>
</context>
<context>
    <name>tintara::VisionChoice</name>
    <message>
        <source>Severity</source>
        <translation>Schweregrad</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>The picture and the book show the colours as seen with it (after Machado, Oliveira and Fernandes, 2009); picking takes the true colours.</source>
        <translation>Bild und Farbbuch zeigen die Farben so, wie sie damit wahrgenommen werden (nach Machado, Oliveira und Fernandes, 2009); aufgenommen werden die echten Farben.</translation>
    </message>
</context>
<context>
    <name>tintara::X11ScreenPick</name>
    <message>
        <source>There is no screen to pick a colour from.</source>
        <translation>Es gibt keinen Bildschirm, von dem sich eine Farbe aufnehmen ließe.</translation>
    </message>
</context>
</TS>
