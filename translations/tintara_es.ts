<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AtomicFile</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>No se puede crear el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>No se puede escribir el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Its owner and group cannot be kept: %1</source>
        <translation>No se pueden conservar su propietario y su grupo: %1</translation>
    </message>
    <message>
        <source>It has other hard links, which replacing it would break</source>
        <translation>Tiene otros enlaces duros, que se romperían al reemplazarlo</translation>
    </message>
</context>
<context>
    <name>ColourBookWindow</name>
    <message>
        <source>GIMP palette</source>
        <translation>Paleta de GIMP</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange</source>
        <translation>Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>Krita palette</source>
        <translation>Paleta de Krita</translation>
    </message>
    <message>
        <source>LibreOffice palette</source>
        <translation>Paleta de LibreOffice</translation>
    </message>
    <message>
        <source>CSS custom properties</source>
        <translation>Propiedades personalizadas de CSS</translation>
    </message>
    <message>
        <source>List of hex colours</source>
        <translation>Lista de colores hexadecimales</translation>
    </message>
</context>
<context>
    <name>ColourText</name>
    <message>
        <source>The text is empty</source>
        <translation>El texto está vacío</translation>
    </message>
    <message>
        <source>Not a colour: &quot;%1&quot;</source>
        <translation>No es un color: «%1»</translation>
    </message>
    <message>
        <source>Transparent is no colour that a place can show</source>
        <translation>La transparencia no es un color que se pueda mostrar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a hex colour: only the digits 0 to 9 and A to F follow #</source>
        <translation>«%1» no es un color hexadecimal: tras # solo pueden ir las cifras del 0 al 9 y las letras de la A a la F</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; is not a hex colour: it has %n digits, not 3, 4, 6 or 8</source>
        <translation>
            <numerusform>«%1» no es un color hexadecimal: tiene %n cifra, no 3, 4, 6 u 8</numerusform>
            <numerusform>«%1» no es un color hexadecimal: tiene %n cifras, no 3, 4, 6 u 8</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>«%1» no es un número</translation>
    </message>
    <message>
        <source>%1 is not a channel value from 0 to 255</source>
        <translation>%1 no es un valor de canal entre 0 y 255</translation>
    </message>
    <message>
        <source>%1 is not a channel value from 0% to 100%</source>
        <translation>%1 no es un valor de canal entre 0% y 100%</translation>
    </message>
    <message>
        <source>%1 is not a hue: write degrees, as 120 or 120deg</source>
        <translation>%1 no es un tono: escriba grados, como 120 o 120deg</translation>
    </message>
    <message>
        <source>%1 is not a saturation from 0% to 100%</source>
        <translation>%1 no es una saturación entre 0% y 100%</translation>
    </message>
    <message>
        <source>%1 is not a lightness from 0% to 100%</source>
        <translation>%1 no es una luminosidad entre 0% y 100%</translation>
    </message>
    <message>
        <source>%1 is not a chroma: it is 0 or more</source>
        <translation>%1 no es un croma: debe ser 0 o mayor</translation>
    </message>
    <message>
        <source>%1 is not an opacity</source>
        <translation>%1 no es una opacidad</translation>
    </message>
    <message>
        <source>A value is missing between two commas</source>
        <translation>Falta un valor entre dos comas</translation>
    </message>
    <message>
        <source>Values are separated by commas or by spaces, not by both</source>
        <translation>Los valores se separan con comas o con espacios, no con ambos</translation>
    </message>
    <message>
        <source>One opacity follows the &quot;/&quot;</source>
        <translation>Tras la «/» va una sola opacidad</translation>
    </message>
    <message>
        <source>&quot;%1&quot; lacks its closing &quot;)&quot;</source>
        <translation>A «%1» le falta el «)» de cierre</translation>
    </message>
    <message>
        <source>Nothing may follow the &quot;)&quot; of &quot;%1&quot;</source>
        <translation>No puede haber nada tras el «)» de «%1»</translation>
    </message>
    <message>
        <source>oklch() takes its values separated by spaces, not by commas</source>
        <translation>oklch() lleva sus valores separados por espacios, no por comas</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; holds %n values, not red, green and blue</source>
        <translation>
            <numerusform>«%1» tiene %n valor en vez de rojo, verde y azul</numerusform>
            <numerusform>«%1» tiene %n valores en vez de rojo, verde y azul</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; holds %n values, not hue, saturation and lightness</source>
        <translation>
            <numerusform>«%1» tiene %n valor en vez de tono, saturación y luminosidad</numerusform>
            <numerusform>«%1» tiene %n valores en vez de tono, saturación y luminosidad</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; holds %n values, not lightness, chroma and hue</source>
        <translation>
            <numerusform>«%1» tiene %n valor en vez de luminosidad, croma y tono</numerusform>
            <numerusform>«%1» tiene %n valores en vez de luminosidad, croma y tono</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; lies outside the sRGB colours that a place can show</source>
        <translation>«%1» queda fuera de los colores sRGB que se pueden mostrar</translation>
    </message>
    <message>
        <source>%1, red %2, green %3, blue %4</source>
        <translation>%1, rojo %2, verde %3, azul %4</translation>
    </message>
</context>
<context>
    <name>HarmonyRows</name>
    <message>
        <source>Complementary</source>
        <translation>Complementaria</translation>
    </message>
    <message>
        <source>Analogous</source>
        <translation>Análoga</translation>
    </message>
    <message>
        <source>Triadic</source>
        <translation>Triádica</translation>
    </message>
    <message>
        <source>Split complementary</source>
        <translation>Complementaria dividida</translation>
    </message>
    <message>
        <source>Tetradic</source>
        <translation>Tetrádica</translation>
    </message>
    <message>
        <source>Tints</source>
        <translation>Tintes</translation>
    </message>
    <message>
        <source>Shades</source>
        <translation>Sombras</translation>
    </message>
    <message>
        <source>Tones</source>
        <translation>Tonos</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Visit Web Site</source>
        <translation>Ir al sitio web</translation>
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
        <translation>Creación de cualquier color.
Mezcla de colores.
Abra cualquier foto o arrástrela a la ventana
del programa.
Haga clic con el ratón en la foto.
Haga clic en un color: aparecerá el letrero
«AÑADIR COLOR»; después haga clic en el lugar
elegido para el color.</translation>
    </message>
    <message>
        <source>The author of the program
The Tintara developers</source>
        <translation>Autor del programa
Los desarrolladores de Tintara</translation>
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
        <translation>Mezcla como luz o como pintura.
Como luz (al principio) promedia las pinturas,
igual que se combinan las luces de colores:
amarillo y azul dan gris.
Como pintura mezcla sus pigmentos: amarillo y
azul dan verde, el blanco aclara, el negro
oscurece.
Elija en el menú de una pintura o del color
mezclado (botón derecho), o pulse Ctrl+Mayús+M.
El menú de una pintura fija su poder colorante:
más para una pintura que se impone al blanco,
menos para una débil.</translation>
    </message>
    <message>
        <source>Every colour has a menu (right button): copy
it as text, paste or type one, mix it from the
paints. The swatches&apos; menu saves and loads them
as a palette, or brings back the start colours.</source>
        <translation>Cada color tiene un menú (botón derecho):
copiarlo como texto, pegar o escribir otro,
mezclarlo con las pinturas. El menú de las
muestras las guarda y las carga como paleta,
o recupera los colores iniciales.</translation>
    </message>
    <message>
        <source>In «MIXING OF PAINTS» proportions of paints are shown.
In «COLOUR STRUCTURE» three colours are shown and
brightness of these colours. Connection of three
colours of various brightness.</source>
        <translation>En «MEZCLA» se muestran las proporciones de
las pinturas.
En «COMPOSICIÓN» se muestran tres colores y su
brillo. Combinación de tres colores de distinto
brillo.</translation>
    </message>
    <message>
        <source>Mix from the paints (Ctrl+M) sets the shares
that come closest to a colour, and says a recipe
in whole parts under the mixer, such as
«2 parts Yellow, 1 part Blue»: measure the paints
in those proportions, with any spoon or tube.</source>
        <translation>Mezclar a partir de las pinturas (Ctrl+M) fija
las proporciones que más se acercan a un color
y da una receta en partes enteras bajo el
mezclador, como «2 partes de Amarillo, 1 parte
de Azul»: mida las pinturas en esas
proporciones, con cualquier cuchara o tubo.</translation>
    </message>
    <message>
        <source>Paints like the tubes.
Describe a paint from its swatch card (its menu):
the paint alone, a tint of it with white and
the parts of each; it then tints as it did.
Or carry a measured paint onto it from the
colour book (Ctrl+B). The mixed colour carried
onto a paint is a premix that mixes again.</source>
        <translation>Pinturas como las de tubo.
Describa una pintura a partir de su tarjeta de
muestra (en su menú): la pintura sola, un
rebajado con blanco y las partes de cada uno;
así se rebaja como en la tarjeta.
O lleve sobre ella una pintura medida desde el
libro de colores (Ctrl+B). El color mezclado
llevado sobre una pintura es una premezcla que
se vuelve a mezclar.</translation>
    </message>
    <message>
        <source>The measured paints: oil paints of the Revigo
project (Geldof, Proaño Gaibor, Kirchner and
Ligterink, Heritage Science 6:17, 2018), CC0;
«Acrylic paint measurements by Michal Iwanicki
(PaintMixing), CC BY 4.0».</source>
        <translation>Las pinturas medidas: pinturas al óleo del
proyecto Revigo (Geldof, Proaño Gaibor, Kirchner
y Ligterink, Heritage Science 6:17, 2018), CC0;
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
        <translation>La caja de pinturas.
Marque en el libro de colores una paleta de hasta
24 pinturas con «Usar como caja de pinturas»: sus
propios tubos o las pinturas medidas. Mezclar desde
la caja de pinturas (Ctrl+Mayús+B) elige las cuatro
mejores y sus partes, las pone como pinturas y dice
la receta. Puede tardar minutos; Esc la detiene.</translation>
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
        <translation>Teclas.
L  la lupa sobre la imagen: sus propios píxeles.
P  tomar un color de la pantalla.
Ctrl+M  mezclar el color compuesto con pinturas.
Ctrl+Mayús+B  mezclarlo desde la caja de pinturas.
Ctrl+Mayús+M  mezclar como luz o como pintura.
Ctrl+L  escribir color: #336699, rgb(), nombre.
Ctrl+Z  deshacer; Ctrl+Mayús+Z o Ctrl+Y  rehacer.
Ctrl+C  copiar el color compuesto.
Ctrl+V  pegar un color, una imagen o un archivo.
Esc  soltar el color, detener una búsqueda.
Ctrl+O  abrir una imagen; F1  esta ayuda;
Ctrl+Q  cerrar la ventana.</translation>
    </message>
</context>
<context>
    <name>MainWindowDesign</name>
    <message>
        <source>COLOUR STRUCTURE</source>
        <translation>COMPOSICIÓN</translation>
    </message>
    <message>
        <source>MIXING OF PAINTS</source>
        <translation>MEZCLA</translation>
    </message>
    <message>
        <source>TO ADD COLOUR</source>
        <translation>AÑADIR COLOR</translation>
    </message>
    <message>
        <source>Paint 1</source>
        <translation>Pintura 1</translation>
    </message>
    <message>
        <source>Paint 2</source>
        <translation>Pintura 2</translation>
    </message>
    <message>
        <source>Paint 3</source>
        <translation>Pintura 3</translation>
    </message>
    <message>
        <source>Paint 4</source>
        <translation>Pintura 4</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Picked colour</source>
        <translation>Color tomado</translation>
    </message>
    <message>
        <source> OPEN</source>
        <translation> ABRIR</translation>
    </message>
    <message>
        <source>Open picture</source>
        <translation>Abrir imagen</translation>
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
        <translation>GUARDAR</translation>
    </message>
    <message>
        <source>Save picked colour</source>
        <translation>Guardar el color tomado</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Share of paint 1</source>
        <translation>Proporción de la pintura 1</translation>
    </message>
    <message>
        <source>Share of paint 2</source>
        <translation>Proporción de la pintura 2</translation>
    </message>
    <message>
        <source>Share of paint 3</source>
        <translation>Proporción de la pintura 3</translation>
    </message>
    <message>
        <source>Structure colour</source>
        <translation>Color compuesto</translation>
    </message>
    <message>
        <source>Mixed colour</source>
        <translation>Color mezclado</translation>
    </message>
    <message>
        <source>Share of paint 4</source>
        <translation>Proporción de la pintura 4</translation>
    </message>
    <message>
        <source>Save big swatch colour</source>
        <translation>Guardar el color de la muestra grande</translation>
    </message>
    <message>
        <source>Big swatch</source>
        <translation>Muestra grande</translation>
    </message>
    <message>
        <source>Swatch 2</source>
        <translation>Muestra 2</translation>
    </message>
    <message>
        <source>Swatch 3</source>
        <translation>Muestra 3</translation>
    </message>
    <message>
        <source>Swatch 4</source>
        <translation>Muestra 4</translation>
    </message>
    <message>
        <source>Swatch 5</source>
        <translation>Muestra 5</translation>
    </message>
    <message>
        <source>Swatch 6</source>
        <translation>Muestra 6</translation>
    </message>
    <message>
        <source>Swatch 7</source>
        <translation>Muestra 7</translation>
    </message>
    <message>
        <source>Swatch 8</source>
        <translation>Muestra 8</translation>
    </message>
    <message>
        <source>Swatch 9</source>
        <translation>Muestra 9</translation>
    </message>
    <message>
        <source>Swatch 10</source>
        <translation>Muestra 10</translation>
    </message>
    <message>
        <source>Swatch 11</source>
        <translation>Muestra 11</translation>
    </message>
    <message>
        <source>Swatch 12</source>
        <translation>Muestra 12</translation>
    </message>
    <message>
        <source>Swatch 13</source>
        <translation>Muestra 13</translation>
    </message>
    <message>
        <source>Swatch 14</source>
        <translation>Muestra 14</translation>
    </message>
    <message>
        <source>Swatch 15</source>
        <translation>Muestra 15</translation>
    </message>
    <message>
        <source>Swatch 16</source>
        <translation>Muestra 16</translation>
    </message>
    <message>
        <source>Swatch 17</source>
        <translation>Muestra 17</translation>
    </message>
    <message>
        <source>Swatch 18</source>
        <translation>Muestra 18</translation>
    </message>
    <message>
        <source>Swatch 19</source>
        <translation>Muestra 19</translation>
    </message>
    <message>
        <source>Swatch 20</source>
        <translation>Muestra 20</translation>
    </message>
    <message>
        <source>Swatch 21</source>
        <translation>Muestra 21</translation>
    </message>
    <message>
        <source>Swatch 22</source>
        <translation>Muestra 22</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>AYUDA</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>MeasuredPaints</name>
    <message>
        <source>Oil paints (measured)</source>
        <translation>Pinturas al óleo (medidas)</translation>
    </message>
    <message>
        <source>Acrylic paints (measured)</source>
        <translation>Pinturas acrílicas (medidas)</translation>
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
        <translation>%1, cercano al color CSS %2</translation>
    </message>
    <message>
        <source>%1, mixed like paint</source>
        <translation>%1, mezclado como pintura</translation>
    </message>
    <message>
        <source>plain colour, strength %1</source>
        <translation>color simple, poder colorante %1</translation>
    </message>
    <message>
        <source>described from a swatch card, strength %1</source>
        <translation>descrita a partir de una tarjeta de muestra, poder colorante %1</translation>
    </message>
    <message>
        <source>measured paint, strength %1</source>
        <translation>pintura medida, poder colorante %1</translation>
    </message>
    <message>
        <source>premix, strength %1</source>
        <translation>premezcla, poder colorante %1</translation>
    </message>
</context>
<context>
    <name>PaletteFile</name>
    <message>
        <source>Line %1: the red value is missing</source>
        <translation>Línea %1: falta el valor del rojo</translation>
    </message>
    <message>
        <source>Line %1: the green value is missing</source>
        <translation>Línea %1: falta el valor del verde</translation>
    </message>
    <message>
        <source>Line %1: the blue value is missing</source>
        <translation>Línea %1: falta el valor del azul</translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; is not a number</source>
        <translation>Línea %1: «%2» no es un número</translation>
    </message>
    <message>
        <source>Line %1: %2 is not a channel value from 0 to 255</source>
        <translation>Línea %1: %2 no es un valor de canal entre 0 y 255</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be opened as a palette</source>
        <translation>No se pudo abrir el archivo «%1» como paleta</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large to be a GIMP palette</source>
        <translation>El archivo «%1» es demasiado grande para ser una paleta de GIMP</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a GIMP palette</source>
        <translation>El archivo «%1» no es una paleta de GIMP</translation>
    </message>
    <message>
        <source>The palette &quot;%1&quot; cannot be read. %2</source>
        <translation>No se puede leer la paleta «%1». %2</translation>
    </message>
    <message>
        <source>the red value is missing</source>
        <translation>falta el valor del rojo</translation>
    </message>
    <message>
        <source>the green value is missing</source>
        <translation>falta el valor del verde</translation>
    </message>
    <message>
        <source>the blue value is missing</source>
        <translation>falta el valor del azul</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>«%1» no es un número</translation>
    </message>
    <message>
        <source>%1 is not a channel value from 0 to 255</source>
        <translation>%1 no es un valor de canal entre 0 y 255</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour of six hex digits</source>
        <translation>«%1» no es un color de seis cifras hexadecimales</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour value</source>
        <translation>«%1» no es un valor de color</translation>
    </message>
    <message>
        <source>colours of the model &quot;%1&quot; cannot be read</source>
        <translation>no se pueden leer los colores del modelo «%1»</translation>
    </message>
    <message>
        <source>the XML is broken: %1</source>
        <translation>el XML está dañado: %1</translation>
    </message>
    <message>
        <source>a comment starts here and is never closed</source>
        <translation>aquí empieza un comentario que nunca se cierra</translation>
    </message>
    <message>
        <source>the palette holds more than %1 colours</source>
        <translation>la paleta contiene más de %1 colores</translation>
    </message>
    <message>
        <source>the file is of version %1, which cannot be read</source>
        <translation>el archivo es de la versión %1, que no se puede leer</translation>
    </message>
    <message>
        <source>the file is too short for the %1 blocks it announces</source>
        <translation>el archivo es demasiado corto para los %1 bloques que anuncia</translation>
    </message>
    <message>
        <source>the block&apos;s length of %1 bytes does not fit its contents or the file</source>
        <translation>la longitud del bloque, de %1 bytes, no concuerda con su contenido o con el archivo</translation>
    </message>
    <message>
        <source>the name&apos;s length of %1 characters runs past its block</source>
        <translation>la longitud del nombre, de %1 caracteres, sobrepasa su bloque</translation>
    </message>
    <message>
        <source>the name is not ended by a 0 or holds one inside</source>
        <translation>el nombre no termina en un 0 o contiene uno en su interior</translation>
    </message>
    <message>
        <source>the name holds half of a UTF-16 character (an unpaired surrogate)</source>
        <translation>el nombre contiene medio carácter UTF-16 (un sustituto sin pareja)</translation>
    </message>
    <message>
        <source>a colour value is not a finite number</source>
        <translation>un valor de color no es un número finito</translation>
    </message>
    <message>
        <source>It is no zip archive: %1</source>
        <translation>No es un archivo zip: %1</translation>
    </message>
    <message>
        <source>The archive holds no %1</source>
        <translation>El archivo comprimido no contiene %1</translation>
    </message>
    <message>
        <source>%1 in the archive unpacks to more than %2 bytes</source>
        <translation>%1, dentro del archivo comprimido, ocupa más de %2 bytes al descomprimirse</translation>
    </message>
    <message>
        <source>%1 in the archive is damaged: its data disagree with its size or check sum</source>
        <translation>%1, dentro del archivo comprimido, está dañado: sus datos no concuerdan con su tamaño o su suma de comprobación</translation>
    </message>
    <message>
        <source>The palette could not be packed: %1</source>
        <translation>No se pudo empaquetar la paleta: %1</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; holds no %2 palette</source>
        <translation>El archivo «%1» no contiene ninguna paleta %2</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, línea %2: %3</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>Byte %1: %2</source>
        <translation>Byte %1: %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is of no palette kind that can be read: palettes have names ending in %2</source>
        <translation>El archivo «%1» no es de ningún tipo de paleta legible: las paletas tienen nombres que terminan en %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large to be a palette: more than %2 MiB</source>
        <translation>El archivo «%1» es demasiado grande para ser una paleta: más de %2 MiB</translation>
    </message>
    <message>
        <source>No palette can be written as &quot;%1&quot;: palettes have names ending in %2</source>
        <translation>No se puede escribir ninguna paleta como «%1»: las paletas tienen nombres que terminan en %2</translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>The file &quot;%1&quot; could not be opened as a picture.</source>
        <translation>No se pudo abrir el archivo «%1» como imagen.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large to open: it has more than %2 million pixels.</source>
        <translation>La imagen «%1» es demasiado grande para abrirla: tiene más de %2 millones de píxeles.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large to open: a side is longer than %2 pixels.</source>
        <translation>La imagen «%1» es demasiado grande para abrirla: un lado mide más de %2 píxeles.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large to open: it takes more than %2 MB.</source>
        <translation>La imagen «%1» es demasiado grande para abrirla: ocupa más de %2 MB.</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>GIF Image</source>
        <translation>Imagen GIF</translation>
    </message>
    <message>
        <source>Portable Network Graphics</source>
        <translation>Imagen PNG</translation>
    </message>
    <message>
        <source>JPEG Image File</source>
        <translation>Imagen JPEG</translation>
    </message>
    <message>
        <source>Bitmaps</source>
        <translation>Mapas de bits</translation>
    </message>
    <message>
        <source>TIFF Images</source>
        <translation>Imágenes TIFF</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Iconos</translation>
    </message>
    <message>
        <source>Enhanced Metafiles</source>
        <translation>Metarchivos mejorados</translation>
    </message>
    <message>
        <source>Metafiles</source>
        <translation>Metarchivos</translation>
    </message>
    <message>
        <source>All (%1)</source>
        <translation>Todos (%1)</translation>
    </message>
    <message>
        <source>HEIF Images</source>
        <translation>Imágenes HEIF</translation>
    </message>
    <message>
        <source>AVIF Images</source>
        <translation>Imágenes AVIF</translation>
    </message>
    <message>
        <source>WebP Images</source>
        <translation>Imágenes WebP</translation>
    </message>
    <message>
        <source>JPEG XL Images</source>
        <translation>Imágenes JPEG XL</translation>
    </message>
</context>
<context>
    <name>RecipeText</name>
    <message>
        <source>%1, not visible</source>
        <translation>%1, imperceptible</translation>
    </message>
    <message>
        <source>%1, hardly visible</source>
        <translation>%1, apenas visible</translation>
    </message>
    <message>
        <source>%1, visible</source>
        <translation>%1, visible</translation>
    </message>
    <message>
        <source>%1, far</source>
        <translation>%1, muy distinto</translation>
    </message>
    <message>
        <source>%1 (paint %2)</source>
        <translation>%1 (pintura %2)</translation>
    </message>
    <message>
        <source>%1: outside what these paints can mix</source>
        <translation>%1: fuera del alcance de estas pinturas</translation>
    </message>
    <message numerus="yes">
        <source>%n part(s) %1</source>
        <translation>
            <numerusform>%n parte de %1</numerusform>
            <numerusform>%n partes de %1</numerusform>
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
        <translation>Ya existe un archivo llamado «%1». ¿Quiere reemplazarlo por la nueva muestra de color?</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; already exists. Replace it with these swatches?</source>
        <translation>Ya existe un archivo llamado «%1». ¿Quiere reemplazarlo por estas muestras?</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; already exists. Replace it with this palette?</source>
        <translation>Ya existe un archivo llamado «%1». ¿Quiere reemplazarlo por esta paleta?</translation>
    </message>
</context>
<context>
    <name>VisionChoice</name>
    <message>
        <source>Normal vision</source>
        <translation>Visión normal</translation>
    </message>
    <message>
        <source>Protanopia</source>
        <translation>Protanopía</translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation>Deuteranopía</translation>
    </message>
    <message>
        <source>Tritanopia</source>
        <translation>Tritanopía</translation>
    </message>
    <message>
        <source>Protanomaly</source>
        <translation>Protanomalía</translation>
    </message>
    <message>
        <source>Deuteranomaly</source>
        <translation>Deuteranomalía</translation>
    </message>
    <message>
        <source>Tritanomaly</source>
        <translation>Tritanomalía</translation>
    </message>
    <message>
        <source>Achromatopsia</source>
        <translation>Acromatopsia</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Compose colours, mix paints and pick colours from photos.</source>
        <translation>Componer colores, mezclar pinturas y tomar colores de fotos.</translation>
    </message>
    <message>
        <source>A picture to show: a file or a file: address.</source>
        <translation>Imagen que mostrar: un archivo o una dirección file:.</translation>
    </message>
    <message>
        <source>[picture]</source>
        <translation>[imagen]</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>Error de la aplicación</translation>
    </message>
</context>
<context>
    <name>tintara::BackgroundWriter</name>
    <message>
        <source>The file could not be written.</source>
        <translation>No se pudo escribir el archivo.</translation>
    </message>
</context>
<context>
    <name>tintara::BookEntries</name>
    <message numerus="yes">
        <source>Remove %n colour(s) from the book</source>
        <translation>
            <numerusform>Eliminar %n color del libro</numerusform>
            <numerusform>Eliminar %n colores del libro</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %n colour(s) in the book</source>
        <translation>
            <numerusform>Mover %n color en el libro</numerusform>
            <numerusform>Mover %n colores en el libro</numerusform>
        </translation>
    </message>
    <message>
        <source>Rename a colour in the book</source>
        <translation>Renombrar un color del libro</translation>
    </message>
    <message numerus="yes">
        <source>Add %n colour(s) to the book</source>
        <translation>
            <numerusform>Añadir %n color al libro</numerusform>
            <numerusform>Añadir %n colores al libro</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a colour to the book</source>
        <translation>Añadir un color al libro</translation>
    </message>
</context>
<context>
    <name>tintara::ColourBookWindow</name>
    <message>
        <source>Palettes</source>
        <translation>Paletas</translation>
    </message>
    <message>
        <source>Colour book</source>
        <translation>Libro de colores</translation>
    </message>
    <message>
        <source>Colours of the palette</source>
        <translation>Colores de la paleta</translation>
    </message>
    <message>
        <source>New palette</source>
        <translation>Nueva paleta</translation>
    </message>
    <message>
        <source>Remove palette</source>
        <translation>Eliminar paleta</translation>
    </message>
    <message>
        <source>Add swatches</source>
        <translation>Añadir muestras</translation>
    </message>
    <message>
        <source>Load into swatches</source>
        <translation>Cargar en las muestras</translation>
    </message>
    <message>
        <source>Import palette…</source>
        <translation>Importar paleta…</translation>
    </message>
    <message>
        <source>Export palette…</source>
        <translation>Exportar paleta…</translation>
    </message>
    <message>
        <source>Add structure colour</source>
        <translation>Añadir color compuesto</translation>
    </message>
    <message>
        <source>Remove colours</source>
        <translation>Eliminar colores</translation>
    </message>
    <message>
        <source>Harmonies</source>
        <translation>Armonías</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Colour vision</source>
        <translation>Visión del color</translation>
    </message>
    <message>
        <source>Picked</source>
        <translation>Colores tomados</translation>
    </message>
    <message>
        <source>Rename palette</source>
        <translation>Renombrar paleta</translation>
    </message>
    <message>
        <source>Palette %1</source>
        <translation>Paleta %1</translation>
    </message>
    <message>
        <source>Swatches</source>
        <translation>Muestras</translation>
    </message>
    <message>
        <source>Import palette</source>
        <translation>Importar paleta</translation>
    </message>
    <message numerus="yes">
        <source>%n colour(s) of the palette came in another colour model and were converted to sRGB.</source>
        <translation>
            <numerusform>%n color de la paleta venía en otro modelo de color y se ha convertido a sRGB.</numerusform>
            <numerusform>%n colores de la paleta venían en otro modelo de color y se han convertido a sRGB.</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a colour to the book</source>
        <translation>Añadir un color al libro</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n colour(s) from the book</source>
        <translation>
            <numerusform>Eliminar %n color del libro</numerusform>
            <numerusform>Eliminar %n colores del libro</numerusform>
        </translation>
    </message>
    <message>
        <source>Carry to the window</source>
        <translation>Llevar a la ventana</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Use as paint box</source>
        <translation>Usar como caja de pinturas</translation>
    </message>
    <message>
        <source>No paint box</source>
        <translation>Sin caja de pinturas</translation>
    </message>
    <message>
        <source>&quot;Mix from the paint box&quot; (Ctrl+Shift+B) chooses up to four paints of this palette</source>
        <extracomment>The button that marks the palette shown as the paint box.</extracomment>
        <translation>«Mezclar desde la caja de pinturas» (Ctrl+Mayús+B) elige hasta cuatro pinturas de esta paleta</translation>
    </message>
    <message>
        <source>The paint box</source>
        <translation>La caja de pinturas</translation>
    </message>
</context>
<context>
    <name>tintara::ColourEntryDialog</name>
    <message>
        <source>Enter colour</source>
        <translation>Introducir color</translation>
    </message>
    <message>
        <source>&amp;Colour (#RRGGBB, rgb(), hsl() or a name):</source>
        <translation>&amp;Color (#RRGGBB, rgb(), hsl() o un nombre):</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Why the colour is refused</source>
        <translation>Por qué se rechaza el color</translation>
    </message>
</context>
<context>
    <name>tintara::ColourExchange</name>
    <message>
        <source>Drop on %1</source>
        <translation>Soltar en %1</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Copiar %1</translation>
    </message>
    <message>
        <source>Paste colour</source>
        <translation>Pegar color</translation>
    </message>
    <message>
        <source>Paste on %1</source>
        <translation>Pegar en %1</translation>
    </message>
    <message>
        <source>Enter colour…</source>
        <translation>Introducir color…</translation>
    </message>
    <message>
        <source>Mix from the paints</source>
        <translation>Mezclar a partir de las pinturas</translation>
    </message>
    <message>
        <source>Pick from screen</source>
        <translation>Tomar de la pantalla</translation>
    </message>
    <message>
        <source>Save swatches as palette…</source>
        <translation>Guardar las muestras como paleta…</translation>
    </message>
    <message>
        <source>Load palette…</source>
        <translation>Cargar paleta…</translation>
    </message>
    <message>
        <source>Reset to the start colours</source>
        <translation>Restablecer los colores iniciales</translation>
    </message>
    <message>
        <source>Enter colour on %1</source>
        <translation>Introducir color en %1</translation>
    </message>
    <message>
        <source>Enter colour</source>
        <translation>Introducir color</translation>
    </message>
    <message>
        <source>The program that holds the clipboard did not answer: nothing was pasted</source>
        <translation>El programa que tiene el portapapeles no respondió: no se ha pegado nada</translation>
    </message>
    <message>
        <source>clipboard image</source>
        <translation>imagen del portapapeles</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>The clipboard holds no colour, picture or file name to paste</source>
        <translation>El portapapeles no contiene ningún color, imagen ni nombre de archivo que pegar</translation>
    </message>
    <message>
        <source>Reset swatches</source>
        <translation>Restablecer muestras</translation>
    </message>
    <message>
        <source>Load palette</source>
        <translation>Cargar paleta</translation>
    </message>
    <message>
        <source>GIMP Palette (*.gpl)</source>
        <translation>Paleta de GIMP (*.gpl)</translation>
    </message>
    <message>
        <source>The palette holds no colours</source>
        <translation>La paleta no contiene colores</translation>
    </message>
    <message numerus="yes">
        <source>Loaded %n colours into the first %n swatches</source>
        <translation>
            <numerusform>Se ha cargado %n color en la primera muestra</numerusform>
            <numerusform>Se han cargado %n colores en las primeras %n muestras</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Loaded the first %1 of %n colours</source>
        <translation>
            <numerusform>Se han cargado los primeros %1 colores de %n</numerusform>
            <numerusform>Se han cargado los primeros %1 colores de %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Add to colour book</source>
        <translation>Añadir al libro de colores</translation>
    </message>
    <message>
        <source>Colour book</source>
        <translation>Libro de colores</translation>
    </message>
    <message>
        <source>Mix from the paint box</source>
        <translation>Mezclar desde la caja de pinturas</translation>
    </message>
</context>
<context>
    <name>tintara::ContrastCheck</name>
    <message>
        <source>Sample text, and large text</source>
        <translation>Texto de ejemplo, y texto grande</translation>
    </message>
    <message>
        <source>Selected as text</source>
        <translation>Seleccionado como texto</translation>
    </message>
    <message>
        <source>Selected as background</source>
        <translation>Seleccionado como fondo</translation>
    </message>
    <message>
        <source>Nearest text colour for AA</source>
        <translation>Color de texto AA más cercano</translation>
    </message>
    <message>
        <source>Nearest text colour for AAA</source>
        <translation>Color de texto AAA más cercano</translation>
    </message>
    <message>
        <source>Add text colour</source>
        <translation>Añadir color de texto</translation>
    </message>
    <message>
        <source>passes</source>
        <translation>cumple</translation>
    </message>
    <message>
        <source>fails</source>
        <translation>no cumple</translation>
    </message>
    <message>
        <source>Contrast %1:1. AA: %2 for normal text, %3 for large text. AAA: %4 for normal text, %5 for large text. APCA: Lc %6.</source>
        <translation>Contraste %1:1. AA: %2 con texto normal, %3 con texto grande. AAA: %4 con texto normal, %5 con texto grande. APCA: Lc %6.</translation>
    </message>
    <message>
        <source>No text colour of this hue reaches AAA on this background.</source>
        <translation>Ningún color de texto de este tono alcanza AAA sobre este fondo.</translation>
    </message>
    <message>
        <source>No text colour of this hue reaches AA on this background.</source>
        <translation>Ningún color de texto de este tono alcanza AA sobre este fondo.</translation>
    </message>
</context>
<context>
    <name>tintara::HelpDialog</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto de ayuda</translation>
    </message>
    <message>
        <source>No web browser could be started to show %1</source>
        <translation>No se pudo iniciar ningún navegador web para mostrar %1</translation>
    </message>
</context>
<context>
    <name>tintara::KeptColoursFile</name>
    <message>
        <source>It is far too large</source>
        <translation>Es demasiado grande</translation>
    </message>
    <message>
        <source>It was kept as &quot;%1&quot;.</source>
        <translation>Se ha conservado como «%1».</translation>
    </message>
    <message>
        <source>It could not be moved aside and stays as it is.</source>
        <translation>No se pudo apartar y se queda como está.</translation>
    </message>
    <message>
        <source>The colours kept from the last run could not be read from &quot;%1&quot;: %2. Tintara starts with its own colours. %3</source>
        <translation>No se pudieron leer de «%1» los colores guardados en la última sesión: %2. Tintara empieza con sus propios colores. %3</translation>
    </message>
    <message>
        <source>The colours cannot be kept for the next run. %1</source>
        <translation>No se pueden guardar los colores para la próxima sesión. %1</translation>
    </message>
    <message>
        <source>Its swatches are no GIMP palette (line %1)</source>
        <translation>Sus muestras no forman una paleta de GIMP (línea %1)</translation>
    </message>
    <message numerus="yes">
        <source>It holds %n swatches instead of %1</source>
        <translation>
            <numerusform>Contiene %n muestra en lugar de %1</numerusform>
            <numerusform>Contiene %n muestras en lugar de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The %1 holds no colour</source>
        <translation>La entrada «%1» no contiene ningún color</translation>
    </message>
    <message>
        <source>The %1 holds no number from 0 to %2</source>
        <translation>La entrada «%1» no contiene ningún número del 0 al %2</translation>
    </message>
    <message>
        <source>The mixing is neither light nor paint</source>
        <translation>La mezcla no es ni como luz ni como pintura</translation>
    </message>
    <message>
        <source>Paint 0 does not exist</source>
        <translation>La pintura 0 no existe</translation>
    </message>
    <message>
        <source>Paint %1 is written wrongly</source>
        <translation>La pintura %1 está mal escrita</translation>
    </message>
    <message>
        <source>Paint %1 holds no strength from 0.1 to 10</source>
        <translation>La pintura %1 no tiene un poder colorante entre 0,1 y 10</translation>
    </message>
    <message>
        <source>Some of the window&apos;s colours are missing</source>
        <translation>Faltan algunos de los colores de la ventana</translation>
    </message>
    <message>
        <source>It is no regular file that can be read</source>
        <translation>No es un archivo normal que se pueda leer</translation>
    </message>
    <message>
        <source>The colours kept from the last run cannot be read from &quot;%1&quot;: %2. Tintara starts with its own colours and cannot keep them.</source>
        <translation>No se pueden leer los colores guardados de la última sesión desde «%1»: %2. Tintara empieza con sus propios colores y no podrá guardarlos.</translation>
    </message>
    <message>
        <source>Another Tintara window keeps the colours: this window&apos;s colours will not be kept for the next run.</source>
        <translation>Otra ventana de Tintara guarda los colores: los colores de esta ventana no se guardarán para la próxima sesión.</translation>
    </message>
    <message>
        <source>A palette is damaged at line %1</source>
        <translation>Una paleta está dañada en la línea %1</translation>
    </message>
    <message>
        <source>The colour book kept from the last run cannot be read from &quot;%1&quot;: %2. Tintara starts with an empty book and cannot keep it.</source>
        <translation>No se puede leer el libro de colores guardado de la última sesión desde «%1»: %2. Tintara empieza con un libro vacío y no podrá guardarlo.</translation>
    </message>
    <message>
        <source>The colour book kept from the last run could not be read from &quot;%1&quot;: %2. Tintara starts with an empty book. %3</source>
        <translation>No se pudo leer de «%1» el libro de colores guardado en la última sesión: %2. Tintara empieza con un libro vacío. %3</translation>
    </message>
</context>
<context>
    <name>tintara::Loupe</name>
    <message>
        <source>Colour loupe</source>
        <translation>Lupa de color</translation>
    </message>
    <message>
        <source>Hexadecimal colour</source>
        <translation>Color hexadecimal</translation>
    </message>
    <message>
        <source>RGB colour</source>
        <translation>Color RGB</translation>
    </message>
    <message>
        <source>no colour</source>
        <translation>sin color</translation>
    </message>
    <message>
        <source>%1, sample %2 by %2, still loading</source>
        <translation>%1, muestreo de %2 por %2, todavía cargando</translation>
    </message>
    <message>
        <source>%1, sample %2 by %2</source>
        <translation>%1, muestreo de %2 por %2</translation>
    </message>
</context>
<context>
    <name>tintara::MainWindow</name>
    <message>
        <source>Share of paint %1</source>
        <translation>Proporción de la pintura %1</translation>
    </message>
    <message>
        <source>Colour structure</source>
        <translation>Composición del color</translation>
    </message>
    <message>
        <source>like paint</source>
        <translation>como pintura</translation>
    </message>
    <message>
        <source>How close the mixture comes</source>
        <translation>Cuánto se acerca la mezcla</translation>
    </message>
    <message>
        <source>Drop on %1</source>
        <translation>Soltar en %1</translation>
    </message>
    <message>
        <source>No paint box yet: choose a palette in the colour book (Ctrl+B) and &quot;Use as paint box&quot;.</source>
        <translation>Aún no hay caja de pinturas: elija una paleta en el libro de colores (Ctrl+B) y «Usar como caja de pinturas».</translation>
    </message>
    <message>
        <source>The paint box &quot;%1&quot; holds no paints.</source>
        <extracomment>%1: the name of the palette marked as the paint box.</extracomment>
        <translation>La caja de pinturas «%1» no contiene pinturas.</translation>
    </message>
    <message numerus="yes">
        <source>The paint box &quot;%1&quot; holds %Ln paints: at most %L2 can be chosen from.</source>
        <extracomment>%1: the name of the palette marked as the paint box; %2: the most paints a paint box holds; %n: how many it holds.</extracomment>
        <translation>
            <numerusform>La caja de pinturas «%1» contiene %Ln pintura: se puede elegir entre %L2 como máximo.</numerusform>
            <numerusform>La caja de pinturas «%1» contiene %Ln pinturas: se puede elegir entre %L2 como máximo.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tintara::MixingChoice</name>
    <message>
        <source>Mix like light (average)</source>
        <translation>Mezclar como luz (promedio)</translation>
    </message>
    <message>
        <source>Mix like paint (pigments)</source>
        <translation>Mezclar como pintura (pigmentos)</translation>
    </message>
    <message>
        <source>Paint strength…</source>
        <translation>Poder colorante…</translation>
    </message>
    <message>
        <source>Mix like paint</source>
        <translation>Mezclar como pintura</translation>
    </message>
    <message>
        <source>Mix like light</source>
        <translation>Mezclar como luz</translation>
    </message>
    <message>
        <source>Strength of paint %1</source>
        <translation>Poder colorante de la pintura %1</translation>
    </message>
    <message>
        <source>Describe paint…</source>
        <translation>Describir pintura…</translation>
    </message>
    <message>
        <source>Rename paint…</source>
        <translation>Renombrar pintura…</translation>
    </message>
    <message>
        <source>Strength of %1</source>
        <extracomment>%1 the paint&apos;s name.</extracomment>
        <translation>Poder colorante de %1</translation>
    </message>
    <message>
        <source>How strongly %1 colours a mixture like paint, from %2 to %3:
1 for an ordinary paint, more for one that overwhelms white.</source>
        <translation>Con qué fuerza colorea %1 una mezcla como pintura, de %2 a %3:
1 para una pintura corriente, más para una que se impone al blanco.</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Poder colorante</translation>
    </message>
    <message>
        <source>A strength is a number from %1 to %2.</source>
        <translation>El poder colorante es un número de %1 a %2.</translation>
    </message>
    <message>
        <source>Rename paint</source>
        <translation>Renombrar pintura</translation>
    </message>
    <message>
        <source>New name of %1:</source>
        <extracomment>%1 the paint&apos;s name as it is.</extracomment>
        <translation>Nuevo nombre de %1:</translation>
    </message>
    <message>
        <source>Rename paint %1</source>
        <translation>Renombrar la pintura %1</translation>
    </message>
    <message>
        <source>Describe paint %1</source>
        <translation>Describir la pintura %1</translation>
    </message>
</context>
<context>
    <name>tintara::PaintDescription</name>
    <message>
        <source>Describe paint</source>
        <translation>Describir pintura</translation>
    </message>
    <message>
        <source>&amp;Masstone:</source>
        <translation>Tono de &amp;masa:</translation>
    </message>
    <message>
        <source>&amp;Tint with white:</source>
        <translation>&amp;Rebajado con blanco:</translation>
    </message>
    <message>
        <source>&amp;White:</source>
        <translation>&amp;Blanco:</translation>
    </message>
    <message>
        <source>Masstone</source>
        <translation>Tono de masa</translation>
    </message>
    <message>
        <source>Tint with white</source>
        <translation>Rebajado con blanco</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>Picked colour</source>
        <translation>Color tomado</translation>
    </message>
    <message>
        <source>Takes the colour picked last, from the picture (L for the loupe) or the screen</source>
        <translation>Usa el último color tomado, de la imagen (L para la lupa) o de la pantalla</translation>
    </message>
    <message>
        <source>Parts of paint</source>
        <translation>Partes de pintura</translation>
    </message>
    <message>
        <source>Parts of white</source>
        <translation>Partes de blanco</translation>
    </message>
    <message>
        <source>parts paint to</source>
        <extracomment>Between the parts of paint and the parts of white of a tint: &quot;10.7 parts paint to 89.3 parts white&quot;.</extracomment>
        <translation>partes de pintura por</translation>
    </message>
    <message>
        <source>parts white</source>
        <translation>partes de blanco</translation>
    </message>
    <message>
        <source>The tint the paint gives</source>
        <translation>El rebajado que da la pintura</translation>
    </message>
    <message>
        <source>The fit gives:</source>
        <translation>El ajuste da:</translation>
    </message>
    <message>
        <source>A swatch card shows a paint alone (its masstone) beside a tint of it with white. From the two, and the parts they were mixed in, the paint is told how it absorbs and scatters light, so that it tints as the real paint does.</source>
        <translation>Una tarjeta de muestra presenta una pintura sola (su tono de masa) junto a un rebajado de ella con blanco. A partir de ambos, y de las partes en que se mezclaron, se determina cómo la pintura absorbe y dispersa la luz, para que se rebaje como la pintura real.</translation>
    </message>
    <message>
        <source>Each of the three colours is needed, as #RRGGBB, rgb() or a name.</source>
        <translation>Se necesitan los tres colores, como #RRGGBB, rgb() o un nombre.</translation>
    </message>
    <message>
        <source>%1, ΔE %2 from the card&apos;s tint</source>
        <extracomment>%1 the tint the fitted paint gives, %2 its difference from the card&apos;s tint.</extracomment>
        <translation>%1, ΔE %2 respecto al rebajado de la tarjeta</translation>
    </message>
    <message>
        <source>Mixed &amp;from:</source>
        <translation>&amp;Proporciones:</translation>
    </message>
</context>
<context>
    <name>tintara::PaintMatching</name>
    <message>
        <source>Mix from the paints</source>
        <translation>Mezclar a partir de las pinturas</translation>
    </message>
    <message>
        <source>%1; as the sliders now stand: %2</source>
        <translation>%1; con los controles como están ahora: %2</translation>
    </message>
    <message>
        <source>Mixing from the paints… (Esc stops)</source>
        <extracomment>Under the mixer while &quot;Mix from the paints&quot; searches.</extracomment>
        <translation>Mezclando a partir de las pinturas… (Esc detiene)</translation>
    </message>
    <message>
        <source>Mixing from the paint box… (Esc stops)</source>
        <extracomment>Under the mixer while &quot;Mix from the paint box&quot; searches.</extracomment>
        <translation>Mezclando desde la caja de pinturas… (Esc detiene)</translation>
    </message>
    <message>
        <source>Search stopped.</source>
        <extracomment>Under the mixer, when Esc or a change of the paints stopped &quot;Mix from the paints&quot; or &quot;from the paint box&quot;.</extracomment>
        <translation>Búsqueda detenida.</translation>
    </message>
    <message>
        <source>Mix from the paint box</source>
        <translation>Mezclar desde la caja de pinturas</translation>
    </message>
</context>
<context>
    <name>tintara::PictureLoader</name>
    <message>
        <source>Opening</source>
        <translation>Abriendo</translation>
    </message>
    <message>
        <source>Opening the picture…</source>
        <translation>Abriendo la imagen…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>tintara::PicturePicking</name>
    <message>
        <source>Pick</source>
        <translation>Tomar color</translation>
    </message>
    <message>
        <source>Choose colour</source>
        <translation>Elegir color</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no file on this computer.</source>
        <translation>«%1» no es un archivo de este equipo.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>El archivo «%1» no existe.</translation>
    </message>
</context>
<context>
    <name>tintara::PortalColourPick</name>
    <message>
        <source>The colour could not be picked from the screen.</source>
        <translation>No se pudo tomar el color de la pantalla.</translation>
    </message>
    <message>
        <source>The desktop&apos;s colour picker did not answer.</source>
        <translation>El selector de color del escritorio no ha respondido.</translation>
    </message>
    <message>
        <source>The desktop&apos;s colour picker failed: %1</source>
        <translation>El selector de color del escritorio ha fallado: %1</translation>
    </message>
    <message>
        <source>The desktop&apos;s colour picker answered with no colour that can be shown.</source>
        <translation>El selector de color del escritorio no ha devuelto ningún color que se pueda mostrar.</translation>
    </message>
</context>
<context>
    <name>tintara::SampleSaving</name>
    <message>
        <source>JPEG sample</source>
        <translation>Muestra JPEG</translation>
    </message>
    <message>
        <source>Exact PNG sample</source>
        <translation>Muestra PNG exacta</translation>
    </message>
</context>
<context>
    <name>tintara::ScreenPicker</name>
    <message>
        <source>This desktop does not let programs pick colours from the screen.</source>
        <translation>Este escritorio no permite que los programas tomen colores de la pantalla.</translation>
    </message>
</context>
<context>
    <name>tintara::SwatchRow</name>
    <message>
        <source>Carry to the window</source>
        <translation>Llevar a la ventana</translation>
    </message>
    <message>
        <source>Add to the palette</source>
        <translation>Añadir a la paleta</translation>
    </message>
</context>
<context>
    <name>tintara::VisionChoice</name>
    <message>
        <source>Severity</source>
        <translation>Gravedad</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>The picture and the book show the colours as seen with it (after Machado, Oliveira and Fernandes, 2009); picking takes the true colours.</source>
        <translation>La imagen y el libro muestran los colores tal como se ven con esta visión (según Machado, Oliveira y Fernandes, 2009); al tomar un color se obtiene el color real.</translation>
    </message>
</context>
<context>
    <name>tintara::X11ScreenPick</name>
    <message>
        <source>There is no screen to pick a colour from.</source>
        <translation>No hay ninguna pantalla de la que tomar un color.</translation>
    </message>
</context>
</TS>
