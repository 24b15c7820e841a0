<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AtomicFile</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its owner and group cannot be kept: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It has other hard links, which replacing it would break</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColourBookWindow</name>
    <message>
        <source>GIMP palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Krita palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LibreOffice palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSS custom properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List of hex colours</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColourText</name>
    <message>
        <source>The text is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a colour: &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparent is no colour that a place can show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a hex colour: only the digits 0 to 9 and A to F follow #</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; is not a hex colour: it has %n digits, not 3, 4, 6 or 8</source>
        <translation>
            <numerusform>&quot;%1&quot; is not a hex colour: it has %n digit, not 3, 4, 6 or 8</numerusform>
            <numerusform>&quot;%1&quot; is not a hex colour: it has %n digits, not 3, 4, 6 or 8</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a channel value from 0 to 255</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a channel value from 0% to 100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a hue: write degrees, as 120 or 120deg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a saturation from 0% to 100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a lightness from 0% to 100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a chroma: it is 0 or more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not an opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A value is missing between two commas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Values are separated by commas or by spaces, not by both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One opacity follows the &quot;/&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; lacks its closing &quot;)&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing may follow the &quot;)&quot; of &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>oklch() takes its values separated by spaces, not by commas</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; holds %n values, not red, green and blue</source>
        <translation>
            <numerusform>&quot;%1&quot; holds %n value, not red, green and blue</numerusform>
            <numerusform>&quot;%1&quot; holds %n values, not red, green and blue</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; holds %n values, not hue, saturation and lightness</source>
        <translation>
            <numerusform>&quot;%1&quot; holds %n value, not hue, saturation and lightness</numerusform>
            <numerusform>&quot;%1&quot; holds %n values, not hue, saturation and lightness</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; holds %n values, not lightness, chroma and hue</source>
        <translation>
            <numerusform>&quot;%1&quot; holds %n value, not lightness, chroma and hue</numerusform>
            <numerusform>&quot;%1&quot; holds %n values, not lightness, chroma and hue</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; lies outside the sRGB colours that a place can show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, red %2, green %3, blue %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HarmonyRows</name>
    <message>
        <source>Complementary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analogous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triadic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split complementary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tetradic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tones</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit Web Site</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The author of the program
The Tintara developers</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every colour has a menu (right button): copy
it as text, paste or type one, mix it from the
paints. The swatches&apos; menu saves and loads them
as a palette, or brings back the start colours.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In «MIXING OF PAINTS» proportions of paints are shown.
In «COLOUR STRUCTURE» three colours are shown and
brightness of these colours. Connection of three
colours of various brightness.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mix from the paints (Ctrl+M) sets the shares
that come closest to a colour, and says a recipe
in whole parts under the mixer, such as
«2 parts Yellow, 1 part Blue»: measure the paints
in those proportions, with any spoon or tube.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paints like the tubes.
Describe a paint from its swatch card (its menu):
the paint alone, a tint of it with white and
the parts of each; it then tints as it did.
Or carry a measured paint onto it from the
colour book (Ctrl+B). The mixed colour carried
onto a paint is a premix that mixes again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The measured paints: oil paints of the Revigo
project (Geldof, Proaño Gaibor, Kirchner and
Ligterink, Heritage Science 6:17, 2018), CC0;
«Acrylic paint measurements by Michal Iwanicki
(PaintMixing), CC BY 4.0».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The paint box.
Mark a palette of up to 24 paints in the colour
book with «Use as paint box»: your own tubes, or
the measured paints. Mix from the paint box
(Ctrl+Shift+B) chooses the best four of them and
their shares, puts them on the paints and says
the recipe. It can take minutes; Esc stops it.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindowDesign</name>
    <message>
        <source>COLOUR STRUCTURE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIXING OF PAINTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TO ADD COLOUR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paint 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paint 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paint 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paint 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picked colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> OPEN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PALETTE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save picked colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share of paint 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share of paint 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share of paint 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Structure colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixed colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share of paint 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save big swatch colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Big swatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swatch 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swatch 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swatch 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swatch 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swatch 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swatch 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swatch 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swatch 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swatch 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swatch 11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swatch 12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swatch 13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swatch 14</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swatch 15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swatch 16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swatch 17</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swatch 18</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swatch 19</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swatch 20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swatch 21</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swatch 22</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HELP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MeasuredPaints</name>
    <message>
        <source>Oil paints (measured)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acrylic paints (measured)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelDisplay</name>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, near the CSS colour %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, mixed like paint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plain colour, strength %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>described from a swatch card, strength %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>measured paint, strength %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>premix, strength %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaletteFile</name>
    <message>
        <source>Line %1: the red value is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: the green value is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: the blue value is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: %2 is not a channel value from 0 to 255</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be opened as a palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large to be a GIMP palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a GIMP palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The palette &quot;%1&quot; cannot be read. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the red value is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the green value is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the blue value is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a channel value from 0 to 255</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour of six hex digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>colours of the model &quot;%1&quot; cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the XML is broken: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a comment starts here and is never closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the palette holds more than %1 colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is of version %1, which cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is too short for the %1 blocks it announces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the block&apos;s length of %1 bytes does not fit its contents or the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name&apos;s length of %1 characters runs past its block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name is not ended by a 0 or holds one inside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name holds half of a UTF-16 character (an unpaired surrogate)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a colour value is not a finite number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is no zip archive: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The archive holds no %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in the archive unpacks to more than %2 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in the archive is damaged: its data disagree with its size or check sum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The palette could not be packed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; holds no %2 palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byte %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is of no palette kind that can be read: palettes have names ending in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large to be a palette: more than %2 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No palette can be written as &quot;%1&quot;: palettes have names ending in %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>The file &quot;%1&quot; could not be opened as a picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large to open: it has more than %2 million pixels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large to open: a side is longer than %2 pixels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large to open: it takes more than %2 MB.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>GIF Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portable Network Graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG Image File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmaps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIFF Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enhanced Metafiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metafiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HEIF Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AVIF Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WebP Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG XL Images</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecipeText</name>
    <message>
        <source>%1, not visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, hardly visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, far</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (paint %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: outside what these paints can mix</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n part(s) %1</source>
        <translation>
            <numerusform>%n part %1</numerusform>
            <numerusform>%n parts %1</numerusform>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a recipe and how close it comes</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ΔE %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReplaceQuestion</name>
    <message>
        <source>A file named &quot;%1&quot; already exists. Replace it with the new colour sample?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; already exists. Replace it with these swatches?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; already exists. Replace it with this palette?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VisionChoice</name>
    <message>
        <source>Normal vision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protanopia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tritanopia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protanomaly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deuteranomaly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tritanomaly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Achromatopsia</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Compose colours, mix paints and pick colours from photos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A picture to show: a file or a file: address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[picture]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tintara::BackgroundWriter</name>
    <message>
        <source>The file could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tintara::BookEntries</name>
    <message numerus="yes">
        <source>Remove %n colour(s) from the book</source>
        <translation>
            <numerusform>Remove a colour from the book</numerusform>
            <numerusform>Remove %n colours from the book</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %n colour(s) in the book</source>
        <translation>
            <numerusform>Move a colour in the book</numerusform>
            <numerusform>Move %n colours in the book</numerusform>
        </translation>
    </message>
    <message>
        <source>Rename a colour in the book</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Add %n colour(s) to the book</source>
        <translation>
            <numerusform>Add a colour to the book</numerusform>
            <numerusform>Add %n colours to the book</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a colour to the book</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tintara::ColourBookWindow</name>
    <message>
        <source>Palettes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colours of the palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add swatches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load into swatches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import palette…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export palette…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add structure colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harmonies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour vision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palette %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swatches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n colour(s) of the palette came in another colour model and were converted to sRGB.</source>
        <translation>
            <numerusform>%n colour of the palette came in another colour model and was converted to sRGB.</numerusform>
            <numerusform>%n colours of the palette came in another colour model and were converted to sRGB.</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a colour to the book</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Remove %n colour(s) from the book</source>
        <translation>
            <numerusform>Remove a colour from the book</numerusform>
            <numerusform>Remove %n colours from the book</numerusform>
        </translation>
    </message>
    <message>
        <source>Carry to the window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use as paint box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No paint box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Mix from the paint box&quot; (Ctrl+Shift+B) chooses up to four paints of this palette</source>
        <extracomment>The button that marks the palette shown as the paint box.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The paint box</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tintara::ColourEntryDialog</name>
    <message>
        <source>Enter colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Colour (#RRGGBB, rgb(), hsl() or a name):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Why the colour is refused</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tintara::ColourExchange</name>
    <message>
        <source>Drop on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter colour…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mix from the paints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick from screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save swatches as palette…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load palette…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset to the start colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter colour on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program that holds the clipboard did not answer: nothing was pasted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clipboard image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clipboard holds no colour, picture or file name to paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset swatches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GIMP Palette (*.gpl)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The palette holds no colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Loaded %n colours into the first %n swatches</source>
        <translation>
            <numerusform>Loaded %n colour into the first swatch</numerusform>
            <numerusform>Loaded %n colours into the first %n swatches</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Loaded the first %1 of %n colours</source>
        <translation>
            <numerusform>Loaded the first %1 of %n colour</numerusform>
            <numerusform>Loaded the first %1 of %n colours</numerusform>
        </translation>
    </message>
    <message>
        <source>Add to colour book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mix from the paint box</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tintara::ContrastCheck</name>
    <message>
        <source>Sample text, and large text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected as text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected as background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nearest text colour for AA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nearest text colour for AAA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add text colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>passes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast %1:1. AA: %2 for normal text, %3 for large text. AAA: %4 for normal text, %5 for large text. APCA: Lc %6.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No text colour of this hue reaches AAA on this background.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No text colour of this hue reaches AA on this background.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tintara::HelpDialog</name>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No web browser could be started to show %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tintara::KeptColoursFile</name>
    <message>
        <source>It is far too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It was kept as &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It could not be moved aside and stays as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The colours kept from the last run could not be read from &quot;%1&quot;: %2. Tintara starts with its own colours. %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The colours cannot be kept for the next run. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its swatches are no GIMP palette (line %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>It holds %n swatches instead of %1</source>
        <translation>
            <numerusform>It holds %n swatch instead of %1</numerusform>
            <numerusform>It holds %n swatches instead of %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The %1 holds no colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 holds no number from 0 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mixing is neither light nor paint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paint 0 does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paint %1 is written wrongly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paint %1 holds no strength from 0.1 to 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some of the window&apos;s colours are missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is no regular file that can be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The colours kept from the last run cannot be read from &quot;%1&quot;: %2. Tintara starts with its own colours and cannot keep them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another Tintara window keeps the colours: this window&apos;s colours will not be kept for the next run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A palette is damaged at line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The colour book kept from the last run cannot be read from &quot;%1&quot;: %2. Tintara starts with an empty book and cannot keep it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The colour book kept from the last run could not be read from &quot;%1&quot;: %2. Tintara starts with an empty book. %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tintara::Loupe</name>
    <message>
        <source>Colour loupe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hexadecimal colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, sample %2 by %2, still loading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, sample %2 by %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tintara::MainWindow</name>
    <message>
        <source>Share of paint %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour structure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>like paint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How close the mixture comes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No paint box yet: choose a palette in the colour book (Ctrl+B) and &quot;Use as paint box&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The paint box &quot;%1&quot; holds no paints.</source>
        <extracomment>%1: the name of the palette marked as the paint box.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The paint box &quot;%1&quot; holds %Ln paints: at most %L2 can be chosen from.</source>
        <extracomment>%1: the name of the palette marked as the paint box; %2: the most paints a paint box holds; %n: how many it holds.</extracomment>
        <translation>
            <numerusform>The paint box &quot;%1&quot; holds %Ln paint: at most %L2 can be chosen from.</numerusform>
            <numerusform>The paint box &quot;%1&quot; holds %Ln paints: at most %L2 can be chosen from.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tintara::MixingChoice</name>
    <message>
        <source>Mix like light (average)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mix like paint (pigments)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paint strength…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mix like paint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mix like light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strength of paint %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Describe paint…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename paint…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strength of %1</source>
        <extracomment>%1 the paint&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How strongly %1 colours a mixture like paint, from %2 to %3:
1 for an ordinary paint, more for one that overwhelms white.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A strength is a number from %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename paint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New name of %1:</source>
        <extracomment>%1 the paint&apos;s name as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename paint %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Describe paint %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tintara::PaintDescription</name>
    <message>
        <source>Describe paint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Masstone:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tint with white:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;White:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masstone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tint with white</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picked colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takes the colour picked last, from the picture (L for the loupe) or the screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parts of paint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parts of white</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>parts paint to</source>
        <extracomment>Between the parts of paint and the parts of white of a tint: &quot;10.7 parts paint to 89.3 parts white&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>parts white</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tint the paint gives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fit gives:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A swatch card shows a paint alone (its masstone) beside a tint of it with white. From the two, and the parts they were mixed in, the paint is told how it absorbs and scatters light, so that it tints as the real paint does.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each of the three colours is needed, as #RRGGBB, rgb() or a name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, ΔE %2 from the card&apos;s tint</source>
        <extracomment>%1 the tint the fitted paint gives, %2 its difference from the card&apos;s tint.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixed &amp;from:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tintara::PaintMatching</name>
    <message>
        <source>Mix from the paints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; as the sliders now stand: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixing from the paints… (Esc stops)</source>
        <extracomment>Under the mixer while &quot;Mix from the paints&quot; searches.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixing from the paint box… (Esc stops)</source>
        <extracomment>Under the mixer while &quot;Mix from the paint box&quot; searches.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search stopped.</source>
        <extracomment>Under the mixer, when Esc or a change of the paints stopped &quot;Mix from the paints&quot; or &quot;from the paint box&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mix from the paint box</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tintara::PictureLoader</name>
    <message>
        <source>Opening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening the picture…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tintara::PicturePicking</name>
    <message>
        <source>Pick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no file on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tintara::PortalColourPick</name>
    <message>
        <source>The colour could not be picked from the screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop&apos;s colour picker did not answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop&apos;s colour picker failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop&apos;s colour picker answered with no colour that can be shown.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tintara::SampleSaving</name>
    <message>
        <source>JPEG sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exact PNG sample</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tintara::ScreenPicker</name>
    <message>
        <source>This desktop does not let programs pick colours from the screen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tintara::SwatchRow</name>
    <message>
        <source>Carry to the window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to the palette</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tintara::VisionChoice</name>
    <message>
        <source>Severity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture and the book show the colours as seen with it (after Machado, Oliveira and Fernandes, 2009); picking takes the true colours.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tintara::X11ScreenPick</name>
    <message>
        <source>There is no screen to pick a colour from.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
