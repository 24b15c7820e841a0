<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AtomicFile</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossibile creare il file «%1». %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Impossibile scrivere il file «%1». %2</translation>
    </message>
    <message>
        <source>Its owner and group cannot be kept: %1</source>
        <translation>Non è possibile mantenerne il proprietario e il gruppo: %1</translation>
    </message>
    <message>
        <source>It has other hard links, which replacing it would break</source>
        <translation>Ha altri collegamenti fisici, che la sua sostituzione spezzerebbe</translation>
    </message>
</context>
<context>
    <name>ColourBookWindow</name>
    <message>
        <source>GIMP palette</source>
        <translation>Palette GIMP</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange</source>
        <translation>Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>Krita palette</source>
        <translation>Palette Krita</translation>
    </message>
    <message>
        <source>LibreOffice palette</source>
        <translation>Palette LibreOffice</translation>
    </message>
    <message>
        <source>CSS custom properties</source>
        <translation>Proprietà personalizzate CSS</translation>
    </message>
    <message>
        <source>List of hex colours</source>
        <translation>Elenco di colori esadecimali</translation>
    </message>
</context>
<context>
    <name>ColourText</name>
    <message>
        <source>The text is empty</source>
        <translation>Il testo è vuoto</translation>
    </message>
    <message>
        <source>Not a colour: &quot;%1&quot;</source>
        <translation>Non è un colore: «%1»</translation>
    </message>
    <message>
        <source>Transparent is no colour that a place can show</source>
        <translation>Il trasparente non è un colore che un riquadro possa mostrare</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a hex colour: only the digits 0 to 9 and A to F follow #</source>
        <translation>«%1» non è un colore esadecimale: dopo # vengono solo le cifre da 0 a 9 e da A a F</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; is not a hex colour: it has %n digits, not 3, 4, 6 or 8</source>
        <translation>
            <numerusform>«%1» non è un colore esadecimale: ha %n cifra, non 3, 4, 6 o 8</numerusform>
            <numerusform>«%1» non è un colore esadecimale: ha %n cifre, non 3, 4, 6 o 8</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>«%1» non è un numero</translation>
    </message>
    <message>
        <source>%1 is not a channel value from 0 to 255</source>
        <translation>%1 non è un valore di canale da 0 a 255</translation>
    </message>
    <message>
        <source>%1 is not a channel value from 0% to 100%</source>
        <translation>%1 non è un valore di canale da 0% a 100%</translation>
    </message>
    <message>
        <source>%1 is not a hue: write degrees, as 120 or 120deg</source>
        <translation>%1 non è una tonalità: scrivi i gradi, come 120 o 120deg</translation>
    </message>
    <message>
        <source>%1 is not a saturation from 0% to 100%</source>
        <translation>%1 non è una saturazione da 0% a 100%</translation>
    </message>
    <message>
        <source>%1 is not a lightness from 0% to 100%</source>
        <translation>%1 non è una luminosità da 0% a 100%</translation>
    </message>
    <message>
        <source>%1 is not a chroma: it is 0 or more</source>
        <translation>%1 non è un croma: vale 0 o più</translation>
    </message>
    <message>
        <source>%1 is not an opacity</source>
        <translation>%1 non è un&apos;opacità</translation>
    </message>
    <message>
        <source>A value is missing between two commas</source>
        <translation>Manca un valore tra due virgole</translation>
    </message>
    <message>
        <source>Values are separated by commas or by spaces, not by both</source>
        <translation>I valori si separano con virgole o con spazi, non con entrambi</translation>
    </message>
    <message>
        <source>One opacity follows the &quot;/&quot;</source>
        <translation>Dopo la «/» segue una sola opacità</translation>
    </message>
    <message>
        <source>&quot;%1&quot; lacks its closing &quot;)&quot;</source>
        <translation>A «%1» manca la «)» di chiusura</translation>
    </message>
    <message>
        <source>Nothing may follow the &quot;)&quot; of &quot;%1&quot;</source>
        <translation>Dopo la «)» di «%1» non può seguire nulla</translation>
    </message>
    <message>
        <source>oklch() takes its values separated by spaces, not by commas</source>
        <translation>oklch() vuole i valori separati da spazi, non da virgole</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; holds %n values, not red, green and blue</source>
        <translation>
            <numerusform>«%1» contiene %n valore, non rosso, verde e blu</numerusform>
            <numerusform>«%1» contiene %n valori, non rosso, verde e blu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; holds %n values, not hue, saturation and lightness</source>
        <translation>
            <numerusform>«%1» contiene %n valore, non tonalità, saturazione e luminosità</numerusform>
            <numerusform>«%1» contiene %n valori, non tonalità, saturazione e luminosità</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; holds %n values, not lightness, chroma and hue</source>
        <translation>
            <numerusform>«%1» contiene %n valore, non luminosità, croma e tonalità</numerusform>
            <numerusform>«%1» contiene %n valori, non luminosità, croma e tonalità</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; lies outside the sRGB colours that a place can show</source>
        <translation>«%1» è fuori dai colori sRGB che un riquadro può mostrare</translation>
    </message>
    <message>
        <source>%1, red %2, green %3, blue %4</source>
        <translation>%1, rosso %2, verde %3, blu %4</translation>
    </message>
</context>
<context>
    <name>HarmonyRows</name>
    <message>
        <source>Complementary</source>
        <translation>Complementare</translation>
    </message>
    <message>
        <source>Analogous</source>
        <translation>Analoga</translation>
    </message>
    <message>
        <source>Triadic</source>
        <translation>Triadica</translation>
    </message>
    <message>
        <source>Split complementary</source>
        <translation>Complementare divisa</translation>
    </message>
    <message>
        <source>Tetradic</source>
        <translation>Tetradica</translation>
    </message>
    <message>
        <source>Tints</source>
        <translation>Toni chiari</translation>
    </message>
    <message>
        <source>Shades</source>
        <translation>Toni scuri</translation>
    </message>
    <message>
        <source>Tones</source>
        <translation>Toni smorzati</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Visit Web Site</source>
        <translation>Visita sito web</translation>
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
        <translation>Creazione di qualsiasi colore.
Miscela di colori.
Apri una foto qualsiasi, o trascinala nella
finestra del programma.
Fai clic con il mouse su una foto.
Fai clic su un colore: apparirà la scritta
«AGGIUNGI COLORE»;
poi fai clic sul colore scelto.</translation>
    </message>
    <message>
        <source>The author of the program
The Tintara developers</source>
        <translation>Autori del programma
Gli sviluppatori di Tintara</translation>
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
        <translation>Miscela come la luce o come le tinte.
Come la luce (all&apos;avvio) fa la media delle
tinte, come si fondono le luci colorate: giallo
e blu danno grigio.
Come le tinte mescola i loro pigmenti: giallo e
blu danno verde, il bianco schiarisce, il nero
scurisce.
Scegli nel menu di una tinta o del colore
miscelato (tasto destro), o premi Ctrl+Maiusc+M.
Il menu di una tinta ne regola il potere
colorante: più alto per una tinta che sovrasta
il bianco, più basso per una tinta debole.</translation>
    </message>
    <message>
        <source>Every colour has a menu (right button): copy
it as text, paste or type one, mix it from the
paints. The swatches&apos; menu saves and loads them
as a palette, or brings back the start colours.</source>
        <translation>Ogni colore ha un menu (tasto destro): copialo
come testo, incollane o digitane uno, ricrealo
con le tinte. Il menu dei campioni li salva e li
carica come palette, o ripristina i colori
iniziali.</translation>
    </message>
    <message>
        <source>In «MIXING OF PAINTS» proportions of paints are shown.
In «COLOUR STRUCTURE» three colours are shown and
brightness of these colours. Connection of three
colours of various brightness.</source>
        <translation>In «MISCELA TINTE» sono mostrate le proporzioni
delle tinte.
In «COMPONI COLORE» sono mostrati tre colori e
la loro luminosità: l&apos;unione di tre colori di
diversa luminosità.</translation>
    </message>
    <message>
        <source>Mix from the paints (Ctrl+M) sets the shares
that come closest to a colour, and says a recipe
in whole parts under the mixer, such as
«2 parts Yellow, 1 part Blue»: measure the paints
in those proportions, with any spoon or tube.</source>
        <translation>Ricrea con le tinte (Ctrl+M) imposta le quote
che più si avvicinano a un colore e scrive sotto
il miscelatore una ricetta in parti intere, come
«2 parti di Giallo, 1 parte di Blu»: dosa le
tinte in queste proporzioni, con un cucchiaio o
un tubetto qualsiasi.</translation>
    </message>
    <message>
        <source>Paints like the tubes.
Describe a paint from its swatch card (its menu):
the paint alone, a tint of it with white and
the parts of each; it then tints as it did.
Or carry a measured paint onto it from the
colour book (Ctrl+B). The mixed colour carried
onto a paint is a premix that mixes again.</source>
        <translation>Tinte come quelle dei tubetti.
Descrivi una tinta dalla sua scheda campione
(nel suo menu): la tinta da sola, uno
schiarimento con bianco e le parti di ciascuno;
così si schiarisce come sulla scheda.
Oppure porta su di essa una tinta misurata dal
libro dei colori (Ctrl+B). Il colore miscelato
portato su una tinta è una miscela preparata,
che si miscela di nuovo.</translation>
    </message>
    <message>
        <source>The measured paints: oil paints of the Revigo
project (Geldof, Proaño Gaibor, Kirchner and
Ligterink, Heritage Science 6:17, 2018), CC0;
«Acrylic paint measurements by Michal Iwanicki
(PaintMixing), CC BY 4.0».</source>
        <translation>Le tinte misurate: colori a olio del progetto
Revigo (Geldof, Proaño Gaibor, Kirchner e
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
        <translation>La cassetta dei colori.
Segna nel libro dei colori una palette di al massimo
24 tinte con «Usa come cassetta dei colori»: i tuoi
tubetti o le tinte misurate. Ricrea con la cassetta
(Ctrl+Maiusc+B) sceglie le quattro migliori e le
loro parti, le mette sulle tinte e dice la ricetta.
Può richiedere minuti; Esc la ferma.</translation>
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
        <translation>Tasti.
L  lente sull&apos;immagine: i suoi pixel reali.
P  preleva un colore ovunque sullo schermo.
Ctrl+M  ricrea il colore composto con le tinte.
Ctrl+Maiusc+B  ricrealo con la cassetta dei colori.
Ctrl+Maiusc+M  miscela come la luce o le tinte.
Ctrl+L  digita un colore: #336699, rgb(), nome.
Ctrl+Z  annulla; Ctrl+Maiusc+Z o Ctrl+Y  ripeti.
Ctrl+C  copia il colore composto.
Ctrl+V  incolla colore, immagine o file.
Esc  lascia il colore portato, ferma la ricerca.
Ctrl+O  apri un&apos;immagine; F1  questa guida;
Ctrl+Q  chiudi la finestra.</translation>
    </message>
</context>
<context>
    <name>MainWindowDesign</name>
    <message>
        <source>COLOUR STRUCTURE</source>
        <translation>COMPONI COLORE</translation>
    </message>
    <message>
        <source>MIXING OF PAINTS</source>
        <translation>MISCELA TINTE</translation>
    </message>
    <message>
        <source>TO ADD COLOUR</source>
        <translation>AGGIUNGI COLORE</translation>
    </message>
    <message>
        <source>Paint 1</source>
        <translation>Tinta 1</translation>
    </message>
    <message>
        <source>Paint 2</source>
        <translation>Tinta 2</translation>
    </message>
    <message>
        <source>Paint 3</source>
        <translation>Tinta 3</translation>
    </message>
    <message>
        <source>Paint 4</source>
        <translation>Tinta 4</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Picked colour</source>
        <translation>Colore prelevato</translation>
    </message>
    <message>
        <source> OPEN</source>
        <translation> APRI</translation>
    </message>
    <message>
        <source>Open picture</source>
        <translation>Apri immagine</translation>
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
        <translation>SALVA</translation>
    </message>
    <message>
        <source>Save picked colour</source>
        <translation>Salva il colore prelevato</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Share of paint 1</source>
        <translation>Quota della tinta 1</translation>
    </message>
    <message>
        <source>Share of paint 2</source>
        <translation>Quota della tinta 2</translation>
    </message>
    <message>
        <source>Share of paint 3</source>
        <translation>Quota della tinta 3</translation>
    </message>
    <message>
        <source>Structure colour</source>
        <translation>Colore composto</translation>
    </message>
    <message>
        <source>Mixed colour</source>
        <translation>Colore miscelato</translation>
    </message>
    <message>
        <source>Share of paint 4</source>
        <translation>Quota della tinta 4</translation>
    </message>
    <message>
        <source>Save big swatch colour</source>
        <translation>Salva il colore del campione grande</translation>
    </message>
    <message>
        <source>Big swatch</source>
        <translation>Campione grande</translation>
    </message>
    <message>
        <source>Swatch 2</source>
        <translation>Campione 2</translation>
    </message>
    <message>
        <source>Swatch 3</source>
        <translation>Campione 3</translation>
    </message>
    <message>
        <source>Swatch 4</source>
        <translation>Campione 4</translation>
    </message>
    <message>
        <source>Swatch 5</source>
        <translation>Campione 5</translation>
    </message>
    <message>
        <source>Swatch 6</source>
        <translation>Campione 6</translation>
    </message>
    <message>
        <source>Swatch 7</source>
        <translation>Campione 7</translation>
    </message>
    <message>
        <source>Swatch 8</source>
        <translation>Campione 8</translation>
    </message>
    <message>
        <source>Swatch 9</source>
        <translation>Campione 9</translation>
    </message>
    <message>
        <source>Swatch 10</source>
        <translation>Campione 10</translation>
    </message>
    <message>
        <source>Swatch 11</source>
        <translation>Campione 11</translation>
    </message>
    <message>
        <source>Swatch 12</source>
        <translation>Campione 12</translation>
    </message>
    <message>
        <source>Swatch 13</source>
        <translation>Campione 13</translation>
    </message>
    <message>
        <source>Swatch 14</source>
        <translation>Campione 14</translation>
    </message>
    <message>
        <source>Swatch 15</source>
        <translation>Campione 15</translation>
    </message>
    <message>
        <source>Swatch 16</source>
        <translation>Campione 16</translation>
    </message>
    <message>
        <source>Swatch 17</source>
        <translation>Campione 17</translation>
    </message>
    <message>
        <source>Swatch 18</source>
        <translation>Campione 18</translation>
    </message>
    <message>
        <source>Swatch 19</source>
        <translation>Campione 19</translation>
    </message>
    <message>
        <source>Swatch 20</source>
        <translation>Campione 20</translation>
    </message>
    <message>
        <source>Swatch 21</source>
        <translation>Campione 21</translation>
    </message>
    <message>
        <source>Swatch 22</source>
        <translation>Campione 22</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>AIUTO</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
</context>
<context>
    <name>MeasuredPaints</name>
    <message>
        <source>Oil paints (measured)</source>
        <translation>Colori a olio (misurati)</translation>
    </message>
    <message>
        <source>Acrylic paints (measured)</source>
        <translation>Colori acrilici (misurati)</translation>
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
        <translation>%1, vicino al colore CSS %2</translation>
    </message>
    <message>
        <source>%1, mixed like paint</source>
        <translation>%1, miscelato come le tinte</translation>
    </message>
    <message>
        <source>plain colour, strength %1</source>
        <translation>colore semplice, potere colorante %1</translation>
    </message>
    <message>
        <source>described from a swatch card, strength %1</source>
        <translation>descritta da una scheda campione, potere colorante %1</translation>
    </message>
    <message>
        <source>measured paint, strength %1</source>
        <translation>tinta misurata, potere colorante %1</translation>
    </message>
    <message>
        <source>premix, strength %1</source>
        <translation>miscela preparata, potere colorante %1</translation>
    </message>
</context>
<context>
    <name>PaletteFile</name>
    <message>
        <source>Line %1: the red value is missing</source>
        <translation>Riga %1: manca il valore del rosso</translation>
    </message>
    <message>
        <source>Line %1: the green value is missing</source>
        <translation>Riga %1: manca il valore del verde</translation>
    </message>
    <message>
        <source>Line %1: the blue value is missing</source>
        <translation>Riga %1: manca il valore del blu</translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; is not a number</source>
        <translation>Riga %1: «%2» non è un numero</translation>
    </message>
    <message>
        <source>Line %1: %2 is not a channel value from 0 to 255</source>
        <translation>Riga %1: %2 non è un valore di canale da 0 a 255</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be opened as a palette</source>
        <translation>Impossibile aprire il file «%1» come palette</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large to be a GIMP palette</source>
        <translation>Il file «%1» è troppo grande per essere una palette GIMP</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a GIMP palette</source>
        <translation>Il file «%1» non è una palette GIMP</translation>
    </message>
    <message>
        <source>The palette &quot;%1&quot; cannot be read. %2</source>
        <translation>Impossibile leggere la palette «%1». %2</translation>
    </message>
    <message>
        <source>the red value is missing</source>
        <translation>manca il valore del rosso</translation>
    </message>
    <message>
        <source>the green value is missing</source>
        <translation>manca il valore del verde</translation>
    </message>
    <message>
        <source>the blue value is missing</source>
        <translation>manca il valore del blu</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>«%1» non è un numero</translation>
    </message>
    <message>
        <source>%1 is not a channel value from 0 to 255</source>
        <translation>%1 non è un valore di canale da 0 a 255</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour of six hex digits</source>
        <translation>«%1» non è un colore di sei cifre esadecimali</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour value</source>
        <translation>«%1» non è un valore di colore</translation>
    </message>
    <message>
        <source>colours of the model &quot;%1&quot; cannot be read</source>
        <translation>i colori del modello «%1» non si possono leggere</translation>
    </message>
    <message>
        <source>the XML is broken: %1</source>
        <translation>l&apos;XML è danneggiato: %1</translation>
    </message>
    <message>
        <source>a comment starts here and is never closed</source>
        <translation>qui inizia un commento che non viene mai chiuso</translation>
    </message>
    <message>
        <source>the palette holds more than %1 colours</source>
        <translation>la palette contiene più di %1 colori</translation>
    </message>
    <message>
        <source>the file is of version %1, which cannot be read</source>
        <translation>il file è della versione %1, che non si può leggere</translation>
    </message>
    <message>
        <source>the file is too short for the %1 blocks it announces</source>
        <translation>il file è troppo corto per i %1 blocchi che dichiara</translation>
    </message>
    <message>
        <source>the block&apos;s length of %1 bytes does not fit its contents or the file</source>
        <translation>la lunghezza del blocco, %1 byte, non corrisponde al suo contenuto o al file</translation>
    </message>
    <message>
        <source>the name&apos;s length of %1 characters runs past its block</source>
        <translation>la lunghezza del nome, %1 caratteri, va oltre il suo blocco</translation>
    </message>
    <message>
        <source>the name is not ended by a 0 or holds one inside</source>
        <translation>il nome non termina con uno 0 o ne contiene uno al suo interno</translation>
    </message>
    <message>
        <source>the name holds half of a UTF-16 character (an unpaired surrogate)</source>
        <translation>il nome contiene metà di un carattere UTF-16 (un surrogato spaiato)</translation>
    </message>
    <message>
        <source>a colour value is not a finite number</source>
        <translation>un valore di colore non è un numero finito</translation>
    </message>
    <message>
        <source>It is no zip archive: %1</source>
        <translation>Non è un archivio zip: %1</translation>
    </message>
    <message>
        <source>The archive holds no %1</source>
        <translation>L&apos;archivio non contiene %1</translation>
    </message>
    <message>
        <source>%1 in the archive unpacks to more than %2 bytes</source>
        <translation>%1 nell&apos;archivio si decomprime in più di %2 byte</translation>
    </message>
    <message>
        <source>%1 in the archive is damaged: its data disagree with its size or check sum</source>
        <translation>%1 nell&apos;archivio è danneggiato: i suoi dati non corrispondono alla sua dimensione o alla somma di controllo</translation>
    </message>
    <message>
        <source>The palette could not be packed: %1</source>
        <translation>Impossibile comprimere la palette: %1</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; holds no %2 palette</source>
        <translation>Il file «%1» non contiene alcuna palette %2</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, riga %2: %3</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Riga %1: %2</translation>
    </message>
    <message>
        <source>Byte %1: %2</source>
        <translation>Byte %1: %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is of no palette kind that can be read: palettes have names ending in %2</source>
        <translation>Il file «%1» non è di alcun tipo di palette leggibile: le palette hanno nomi che terminano con %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large to be a palette: more than %2 MiB</source>
        <translation>Il file «%1» è troppo grande per essere una palette: più di %2 MiB</translation>
    </message>
    <message>
        <source>No palette can be written as &quot;%1&quot;: palettes have names ending in %2</source>
        <translation>Impossibile scrivere una palette come «%1»: le palette hanno nomi che terminano con %2</translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>The file &quot;%1&quot; could not be opened as a picture.</source>
        <translation>Impossibile aprire il file «%1» come immagine.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large to open: it has more than %2 million pixels.</source>
        <translation>L’immagine «%1» è troppo grande da aprire: ha più di %2 milioni di pixel.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large to open: a side is longer than %2 pixels.</source>
        <translation>L’immagine «%1» è troppo grande da aprire: un lato supera i %2 pixel.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large to open: it takes more than %2 MB.</source>
        <translation>L’immagine «%1» è troppo grande da aprire: occupa più di %2 MB.</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>GIF Image</source>
        <translation>Immagine GIF</translation>
    </message>
    <message>
        <source>Portable Network Graphics</source>
        <translation>Immagine PNG</translation>
    </message>
    <message>
        <source>JPEG Image File</source>
        <translation>File immagine JPEG</translation>
    </message>
    <message>
        <source>Bitmaps</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>TIFF Images</source>
        <translation>Immagini TIFF</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Icone</translation>
    </message>
    <message>
        <source>Enhanced Metafiles</source>
        <translation>Metafile avanzati</translation>
    </message>
    <message>
        <source>Metafiles</source>
        <translation>Metafile</translation>
    </message>
    <message>
        <source>All (%1)</source>
        <translation>Tutte le immagini (%1)</translation>
    </message>
    <message>
        <source>HEIF Images</source>
        <translation>Immagini HEIF</translation>
    </message>
    <message>
        <source>AVIF Images</source>
        <translation>Immagini AVIF</translation>
    </message>
    <message>
        <source>WebP Images</source>
        <translation>Immagini WebP</translation>
    </message>
    <message>
        <source>JPEG XL Images</source>
        <translation>Immagini JPEG XL</translation>
    </message>
</context>
<context>
    <name>RecipeText</name>
    <message>
        <source>%1, not visible</source>
        <translation>%1, non visibile</translation>
    </message>
    <message>
        <source>%1, hardly visible</source>
        <translation>%1, appena visibile</translation>
    </message>
    <message>
        <source>%1, visible</source>
        <translation>%1, visibile</translation>
    </message>
    <message>
        <source>%1, far</source>
        <translation>%1, molto diverso</translation>
    </message>
    <message>
        <source>%1 (paint %2)</source>
        <translation>%1 (tinta %2)</translation>
    </message>
    <message>
        <source>%1: outside what these paints can mix</source>
        <translation>%1: fuori dalla portata di queste tinte</translation>
    </message>
    <message numerus="yes">
        <source>%n part(s) %1</source>
        <translation>
            <numerusform>%n parte di %1</numerusform>
            <numerusform>%n parti di %1</numerusform>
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
        <translation>Esiste già un file di nome «%1». Sostituirlo con il nuovo campione di colore?</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; already exists. Replace it with these swatches?</source>
        <translation>Esiste già un file di nome «%1». Sostituirlo con questi campioni?</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; already exists. Replace it with this palette?</source>
        <translation>Esiste già un file di nome «%1». Sostituirlo con questa palette?</translation>
    </message>
</context>
<context>
    <name>VisionChoice</name>
    <message>
        <source>Normal vision</source>
        <translation>Visione normale</translation>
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
        <translation>Acromatopsia</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Compose colours, mix paints and pick colours from photos.</source>
        <translation>Componi colori, miscela tinte e preleva colori dalle foto.</translation>
    </message>
    <message>
        <source>A picture to show: a file or a file: address.</source>
        <translation>Un&apos;immagine da mostrare: un file o un indirizzo file:.</translation>
    </message>
    <message>
        <source>[picture]</source>
        <translation>[immagine]</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>Errore dell&apos;applicazione</translation>
    </message>
</context>
<context>
    <name>tintara::BackgroundWriter</name>
    <message>
        <source>The file could not be written.</source>
        <translation>Impossibile scrivere il file.</translation>
    </message>
</context>
<context>
    <name>tintara::BookEntries</name>
    <message numerus="yes">
        <source>Remove %n colour(s) from the book</source>
        <translation>
            <numerusform>Rimuovi un colore dal libro</numerusform>
            <numerusform>Rimuovi %n colori dal libro</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %n colour(s) in the book</source>
        <translation>
            <numerusform>Sposta un colore nel libro</numerusform>
            <numerusform>Sposta %n colori nel libro</numerusform>
        </translation>
    </message>
    <message>
        <source>Rename a colour in the book</source>
        <translation>Rinomina un colore nel libro</translation>
    </message>
    <message numerus="yes">
        <source>Add %n colour(s) to the book</source>
        <translation>
            <numerusform>Aggiungi un colore al libro</numerusform>
            <numerusform>Aggiungi %n colori al libro</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a colour to the book</source>
        <translation>Aggiungi un colore al libro</translation>
    </message>
</context>
<context>
    <name>tintara::ColourBookWindow</name>
    <message>
        <source>Palettes</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Colour book</source>
        <translation>Libro dei colori</translation>
    </message>
    <message>
        <source>Colours of the palette</source>
        <translation>Colori della palette</translation>
    </message>
    <message>
        <source>New palette</source>
        <translation>Nuova palette</translation>
    </message>
    <message>
        <source>Remove palette</source>
        <translation>Rimuovi palette</translation>
    </message>
    <message>
        <source>Add swatches</source>
        <translation>Aggiungi campioni</translation>
    </message>
    <message>
        <source>Load into swatches</source>
        <translation>Carica nei campioni</translation>
    </message>
    <message>
        <source>Import palette…</source>
        <translation>Importa palette…</translation>
    </message>
    <message>
        <source>Export palette…</source>
        <translation>Esporta palette…</translation>
    </message>
    <message>
        <source>Add structure colour</source>
        <translation>Aggiungi colore composto</translation>
    </message>
    <message>
        <source>Remove colours</source>
        <translation>Rimuovi colori</translation>
    </message>
    <message>
        <source>Harmonies</source>
        <translation>Armonie</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>Colour vision</source>
        <translation>Visione dei colori</translation>
    </message>
    <message>
        <source>Picked</source>
        <translation>Colori prelevati</translation>
    </message>
    <message>
        <source>Rename palette</source>
        <translation>Rinomina palette</translation>
    </message>
    <message>
        <source>Palette %1</source>
        <translation>Palette %1</translation>
    </message>
    <message>
        <source>Swatches</source>
        <translation>Campioni</translation>
    </message>
    <message>
        <source>Import palette</source>
        <translation>Importa palette</translation>
    </message>
    <message numerus="yes">
        <source>%n colour(s) of the palette came in another colour model and were converted to sRGB.</source>
        <translation>
            <numerusform>Un colore della palette era in un altro modello di colore ed è stato convertito in sRGB.</numerusform>
            <numerusform>%n colori della palette erano in un altro modello di colore e sono stati convertiti in sRGB.</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a colour to the book</source>
        <translation>Aggiungi un colore al libro</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n colour(s) from the book</source>
        <translation>
            <numerusform>Rimuovi un colore dal libro</numerusform>
            <numerusform>Rimuovi %n colori dal libro</numerusform>
        </translation>
    </message>
    <message>
        <source>Carry to the window</source>
        <translation>Porta nella finestra</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Use as paint box</source>
        <translation>Usa come cassetta dei colori</translation>
    </message>
    <message>
        <source>No paint box</source>
        <translation>Nessuna cassetta dei colori</translation>
    </message>
    <message>
        <source>&quot;Mix from the paint box&quot; (Ctrl+Shift+B) chooses up to four paints of this palette</source>
        <extracomment>The button that marks the palette shown as the paint box.</extracomment>
        <translation>«Ricrea con la cassetta dei colori» (Ctrl+Maiusc+B) sceglie fino a quattro tinte di questa palette</translation>
    </message>
    <message>
        <source>The paint box</source>
        <translation>La cassetta dei colori</translation>
    </message>
</context>
<context>
    <name>tintara::ColourEntryDialog</name>
    <message>
        <source>Enter colour</source>
        <translation>Inserisci colore</translation>
    </message>
    <message>
        <source>&amp;Colour (#RRGGBB, rgb(), hsl() or a name):</source>
        <translation>&amp;Colore (#RRGGBB, rgb(), hsl() o un nome):</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Why the colour is refused</source>
        <translation>Perché il colore non è accettato</translation>
    </message>
</context>
<context>
    <name>tintara::ColourExchange</name>
    <message>
        <source>Drop on %1</source>
        <translation>Rilascia su %1</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Copia %1</translation>
    </message>
    <message>
        <source>Paste colour</source>
        <translation>Incolla colore</translation>
    </message>
    <message>
        <source>Paste on %1</source>
        <translation>Incolla su %1</translation>
    </message>
    <message>
        <source>Enter colour…</source>
        <translation>Inserisci colore…</translation>
    </message>
    <message>
        <source>Mix from the paints</source>
        <translation>Ricrea con le tinte</translation>
    </message>
    <message>
        <source>Pick from screen</source>
        <translation>Preleva dallo schermo</translation>
    </message>
    <message>
        <source>Save swatches as palette…</source>
        <translation>Salva i campioni come palette…</translation>
    </message>
    <message>
        <source>Load palette…</source>
        <translation>Carica palette…</translation>
    </message>
    <message>
        <source>Reset to the start colours</source>
        <translation>Ripristina i colori iniziali</translation>
    </message>
    <message>
        <source>Enter colour on %1</source>
        <translation>Inserisci colore in %1</translation>
    </message>
    <message>
        <source>Enter colour</source>
        <translation>Inserisci colore</translation>
    </message>
    <message>
        <source>The program that holds the clipboard did not answer: nothing was pasted</source>
        <translation>Il programma che detiene gli appunti non ha risposto: non è stato incollato nulla</translation>
    </message>
    <message>
        <source>clipboard image</source>
        <translation>immagine dagli appunti</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>The clipboard holds no colour, picture or file name to paste</source>
        <translation>Gli appunti non contengono colori, immagini o nomi di file da incollare</translation>
    </message>
    <message>
        <source>Reset swatches</source>
        <translation>Ripristina campioni</translation>
    </message>
    <message>
        <source>Load palette</source>
        <translation>Carica palette</translation>
    </message>
    <message>
        <source>GIMP Palette (*.gpl)</source>
        <translation>Palette GIMP (*.gpl)</translation>
    </message>
    <message>
        <source>The palette holds no colours</source>
        <translation>La palette non contiene colori</translation>
    </message>
    <message numerus="yes">
        <source>Loaded %n colours into the first %n swatches</source>
        <translation>
            <numerusform>Caricato un colore nel primo campione</numerusform>
            <numerusform>Caricati %n colori nei primi %n campioni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Loaded the first %1 of %n colours</source>
        <translation>
            <numerusform>Caricati i primi %1 colori su %n</numerusform>
            <numerusform>Caricati i primi %1 colori su %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Add to colour book</source>
        <translation>Aggiungi al libro dei colori</translation>
    </message>
    <message>
        <source>Colour book</source>
        <translation>Libro dei colori</translation>
    </message>
    <message>
        <source>Mix from the paint box</source>
        <translation>Ricrea con la cassetta dei colori</translation>
    </message>
</context>
<context>
    <name>tintara::ContrastCheck</name>
    <message>
        <source>Sample text, and large text</source>
        <translation>Testo di esempio, e testo grande</translation>
    </message>
    <message>
        <source>Selected as text</source>
        <translation>Selezionato come testo</translation>
    </message>
    <message>
        <source>Selected as background</source>
        <translation>Selezionato come sfondo</translation>
    </message>
    <message>
        <source>Nearest text colour for AA</source>
        <translation>Colore testo AA più vicino</translation>
    </message>
    <message>
        <source>Nearest text colour for AAA</source>
        <translation>Colore testo AAA più vicino</translation>
    </message>
    <message>
        <source>Add text colour</source>
        <translation>Aggiungi colore testo</translation>
    </message>
    <message>
        <source>passes</source>
        <translation>superato</translation>
    </message>
    <message>
        <source>fails</source>
        <translation>non superato</translation>
    </message>
    <message>
        <source>Contrast %1:1. AA: %2 for normal text, %3 for large text. AAA: %4 for normal text, %5 for large text. APCA: Lc %6.</source>
        <translation>Contrasto %1:1. AA: %2 per testo normale, %3 per testo grande. AAA: %4 per testo normale, %5 per testo grande. APCA: Lc %6.</translation>
    </message>
    <message>
        <source>No text colour of this hue reaches AAA on this background.</source>
        <translation>Nessun colore del testo di questa tonalità raggiunge AAA su questo sfondo.</translation>
    </message>
    <message>
        <source>No text colour of this hue reaches AA on this background.</source>
        <translation>Nessun colore del testo di questa tonalità raggiunge AA su questo sfondo.</translation>
    </message>
</context>
<context>
    <name>tintara::HelpDialog</name>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Testo della guida</translation>
    </message>
    <message>
        <source>No web browser could be started to show %1</source>
        <translation>Impossibile avviare un browser web per mostrare %1</translation>
    </message>
</context>
<context>
    <name>tintara::KeptColoursFile</name>
    <message>
        <source>It is far too large</source>
        <translation>Il file è decisamente troppo grande</translation>
    </message>
    <message>
        <source>It was kept as &quot;%1&quot;.</source>
        <translation>Il file è stato conservato come «%1».</translation>
    </message>
    <message>
        <source>It could not be moved aside and stays as it is.</source>
        <translation>Non è stato possibile spostare il file, che resta com&apos;è.</translation>
    </message>
    <message>
        <source>The colours kept from the last run could not be read from &quot;%1&quot;: %2. Tintara starts with its own colours. %3</source>
        <translation>Impossibile leggere da «%1» i colori conservati dall&apos;ultima sessione: %2. Tintara si avvia con i propri colori. %3</translation>
    </message>
    <message>
        <source>The colours cannot be kept for the next run. %1</source>
        <translation>Impossibile conservare i colori per la prossima sessione. %1</translation>
    </message>
    <message>
        <source>Its swatches are no GIMP palette (line %1)</source>
        <translation>I suoi campioni non sono una palette GIMP (riga %1)</translation>
    </message>
    <message numerus="yes">
        <source>It holds %n swatches instead of %1</source>
        <translation>
            <numerusform>Contiene %n campione invece di %1</numerusform>
            <numerusform>Contiene %n campioni invece di %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The %1 holds no colour</source>
        <translation>La voce %1 non contiene alcun colore</translation>
    </message>
    <message>
        <source>The %1 holds no number from 0 to %2</source>
        <translation>La voce %1 non contiene un numero da 0 a %2</translation>
    </message>
    <message>
        <source>The mixing is neither light nor paint</source>
        <translation>La modalità di miscela non è né come la luce né come le tinte</translation>
    </message>
    <message>
        <source>Paint 0 does not exist</source>
        <translation>La tinta 0 non esiste</translation>
    </message>
    <message>
        <source>Paint %1 is written wrongly</source>
        <translation>La tinta %1 è scritta in modo errato</translation>
    </message>
    <message>
        <source>Paint %1 holds no strength from 0.1 to 10</source>
        <translation>La tinta %1 non ha un potere colorante da 0,1 a 10</translation>
    </message>
    <message>
        <source>Some of the window&apos;s colours are missing</source>
        <translation>Mancano alcuni colori della finestra</translation>
    </message>
    <message>
        <source>It is no regular file that can be read</source>
        <translation>Non è un file regolare leggibile</translation>
    </message>
    <message>
        <source>The colours kept from the last run cannot be read from &quot;%1&quot;: %2. Tintara starts with its own colours and cannot keep them.</source>
        <translation>I colori conservati dall’ultima sessione non si possono leggere da «%1»: %2. Tintara parte con i propri colori e non potrà conservarli.</translation>
    </message>
    <message>
        <source>Another Tintara window keeps the colours: this window&apos;s colours will not be kept for the next run.</source>
        <translation>Un’altra finestra di Tintara conserva i colori: i colori di questa finestra non saranno conservati per la prossima sessione.</translation>
    </message>
    <message>
        <source>A palette is damaged at line %1</source>
        <translation>Una palette è danneggiata alla riga %1</translation>
    </message>
    <message>
        <source>The colour book kept from the last run cannot be read from &quot;%1&quot;: %2. Tintara starts with an empty book and cannot keep it.</source>
        <translation>Il libro dei colori conservato dall&apos;ultima sessione non si può leggere da «%1»: %2. Tintara parte con un libro vuoto e non potrà conservarlo.</translation>
    </message>
    <message>
        <source>The colour book kept from the last run could not be read from &quot;%1&quot;: %2. Tintara starts with an empty book. %3</source>
        <translation>Impossibile leggere da «%1» il libro dei colori conservato dall&apos;ultima sessione: %2. Tintara si avvia con un libro vuoto. %3</translation>
    </message>
</context>
<context>
    <name>tintara::Loupe</name>
    <message>
        <source>Colour loupe</source>
        <translation>Lente dei colori</translation>
    </message>
    <message>
        <source>Hexadecimal colour</source>
        <translation>Colore esadecimale</translation>
    </message>
    <message>
        <source>RGB colour</source>
        <translation>Colore RGB</translation>
    </message>
    <message>
        <source>no colour</source>
        <translation>nessun colore</translation>
    </message>
    <message>
        <source>%1, sample %2 by %2, still loading</source>
        <translation>%1, campione di %2 per %2, caricamento in corso</translation>
    </message>
    <message>
        <source>%1, sample %2 by %2</source>
        <translation>%1, campione di %2 per %2</translation>
    </message>
</context>
<context>
    <name>tintara::MainWindow</name>
    <message>
        <source>Share of paint %1</source>
        <translation>Quota della tinta %1</translation>
    </message>
    <message>
        <source>Colour structure</source>
        <translation>Composizione del colore</translation>
    </message>
    <message>
        <source>like paint</source>
        <translation>come le tinte</translation>
    </message>
    <message>
        <source>How close the mixture comes</source>
        <translation>Quanto si avvicina la miscela</translation>
    </message>
    <message>
        <source>Drop on %1</source>
        <translation>Rilascia su %1</translation>
    </message>
    <message>
        <source>No paint box yet: choose a palette in the colour book (Ctrl+B) and &quot;Use as paint box&quot;.</source>
        <translation>Ancora nessuna cassetta dei colori: scegli una palette nel libro dei colori (Ctrl+B) e «Usa come cassetta dei colori».</translation>
    </message>
    <message>
        <source>The paint box &quot;%1&quot; holds no paints.</source>
        <extracomment>%1: the name of the palette marked as the paint box.</extracomment>
        <translation>La cassetta dei colori «%1» non contiene tinte.</translation>
    </message>
    <message numerus="yes">
        <source>The paint box &quot;%1&quot; holds %Ln paints: at most %L2 can be chosen from.</source>
        <extracomment>%1: the name of the palette marked as the paint box; %2: the most paints a paint box holds; %n: how many it holds.</extracomment>
        <translation>
            <numerusform>La cassetta dei colori «%1» contiene %Ln tinta: si sceglie tra al massimo %L2.</numerusform>
            <numerusform>La cassetta dei colori «%1» contiene %Ln tinte: si sceglie tra al massimo %L2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tintara::MixingChoice</name>
    <message>
        <source>Mix like light (average)</source>
        <translation>Miscela come la luce (media)</translation>
    </message>
    <message>
        <source>Mix like paint (pigments)</source>
        <translation>Miscela come le tinte (pigmenti)</translation>
    </message>
    <message>
        <source>Paint strength…</source>
        <translation>Potere colorante…</translation>
    </message>
    <message>
        <source>Mix like paint</source>
        <translation>Miscela come le tinte</translation>
    </message>
    <message>
        <source>Mix like light</source>
        <translation>Miscela come la luce</translation>
    </message>
    <message>
        <source>Strength of paint %1</source>
        <translation>Potere colorante della tinta %1</translation>
    </message>
    <message>
        <source>Describe paint…</source>
        <translation>Descrivi la tinta…</translation>
    </message>
    <message>
        <source>Rename paint…</source>
        <translation>Rinomina la tinta…</translation>
    </message>
    <message>
        <source>Strength of %1</source>
        <extracomment>%1 the paint&apos;s name.</extracomment>
        <translation>Potere colorante di %1</translation>
    </message>
    <message>
        <source>How strongly %1 colours a mixture like paint, from %2 to %3:
1 for an ordinary paint, more for one that overwhelms white.</source>
        <translation>Quanto %1 colora una miscela come le tinte, da %2 a %3:
1 per una tinta comune, di più per una che sovrasta il bianco.</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Potere colorante</translation>
    </message>
    <message>
        <source>A strength is a number from %1 to %2.</source>
        <translation>Il potere colorante è un numero da %1 a %2.</translation>
    </message>
    <message>
        <source>Rename paint</source>
        <translation>Rinomina la tinta</translation>
    </message>
    <message>
        <source>New name of %1:</source>
        <extracomment>%1 the paint&apos;s name as it is.</extracomment>
        <translation>Nuovo nome di %1:</translation>
    </message>
    <message>
        <source>Rename paint %1</source>
        <translation>Rinomina la tinta %1</translation>
    </message>
    <message>
        <source>Describe paint %1</source>
        <translation>Descrivi la tinta %1</translation>
    </message>
</context>
<context>
    <name>tintara::PaintDescription</name>
    <message>
        <source>Describe paint</source>
        <translation>Descrivi la tinta</translation>
    </message>
    <message>
        <source>&amp;Masstone:</source>
        <translation>&amp;Tono pieno:</translation>
    </message>
    <message>
        <source>&amp;Tint with white:</source>
        <translation>&amp;Schiarimento con bianco:</translation>
    </message>
    <message>
        <source>&amp;White:</source>
        <translation>&amp;Bianco:</translation>
    </message>
    <message>
        <source>Masstone</source>
        <translation>Tono pieno</translation>
    </message>
    <message>
        <source>Tint with white</source>
        <translation>Schiarimento con bianco</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>Picked colour</source>
        <translation>Colore prelevato</translation>
    </message>
    <message>
        <source>Takes the colour picked last, from the picture (L for the loupe) or the screen</source>
        <translation>Usa l&apos;ultimo colore prelevato, dall&apos;immagine (L per la lente) o dallo schermo</translation>
    </message>
    <message>
        <source>Parts of paint</source>
        <translation>Parti di tinta</translation>
    </message>
    <message>
        <source>Parts of white</source>
        <translation>Parti di bianco</translation>
    </message>
    <message>
        <source>parts paint to</source>
        <extracomment>Between the parts of paint and the parts of white of a tint: &quot;10.7 parts paint to 89.3 parts white&quot;.</extracomment>
        <translation>parti di tinta con</translation>
    </message>
    <message>
        <source>parts white</source>
        <translation>parti di bianco</translation>
    </message>
    <message>
        <source>The tint the paint gives</source>
        <translation>Lo schiarimento che dà la tinta</translation>
    </message>
    <message>
        <source>The fit gives:</source>
        <translation>Il calcolo dà:</translation>
    </message>
    <message>
        <source>A swatch card shows a paint alone (its masstone) beside a tint of it with white. From the two, and the parts they were mixed in, the paint is told how it absorbs and scatters light, so that it tints as the real paint does.</source>
        <translation>Una scheda campione mostra una tinta da sola (il suo tono pieno) accanto a uno schiarimento con bianco. Dai due colori, e dalle parti in cui sono stati miscelati, si ricava come la tinta assorbe e diffonde la luce, così che si schiarisca come la tinta reale.</translation>
    </message>
    <message>
        <source>Each of the three colours is needed, as #RRGGBB, rgb() or a name.</source>
        <translation>Servono tutti e tre i colori, come #RRGGBB, rgb() o un nome.</translation>
    </message>
    <message>
        <source>%1, ΔE %2 from the card&apos;s tint</source>
        <extracomment>%1 the tint the fitted paint gives, %2 its difference from the card&apos;s tint.</extracomment>
        <translation>%1, ΔE %2 dallo schiarimento della scheda</translation>
    </message>
    <message>
        <source>Mixed &amp;from:</source>
        <translation>&amp;Miscela:</translation>
    </message>
</context>
<context>
    <name>tintara::PaintMatching</name>
    <message>
        <source>Mix from the paints</source>
        <translation>Ricrea con le tinte</translation>
    </message>
    <message>
        <source>%1; as the sliders now stand: %2</source>
        <translation>%1; con i cursori come sono ora: %2</translation>
    </message>
    <message>
        <source>Mixing from the paints… (Esc stops)</source>
        <extracomment>Under the mixer while &quot;Mix from the paints&quot; searches.</extracomment>
        <translation>Ricreo con le tinte… (Esc ferma)</translation>
    </message>
    <message>
        <source>Mixing from the paint box… (Esc stops)</source>
        <extracomment>Under the mixer while &quot;Mix from the paint box&quot; searches.</extracomment>
        <translation>Ricreo con la cassetta dei colori… (Esc ferma)</translation>
    </message>
    <message>
        <source>Search stopped.</source>
        <extracomment>Under the mixer, when Esc or a change of the paints stopped &quot;Mix from the paints&quot; or &quot;from the paint box&quot;.</extracomment>
        <translation>Ricerca fermata.</translation>
    </message>
    <message>
        <source>Mix from the paint box</source>
        <translation>Ricrea con la cassetta dei colori</translation>
    </message>
</context>
<context>
    <name>tintara::PictureLoader</name>
    <message>
        <source>Opening</source>
        <translation>Apertura</translation>
    </message>
    <message>
        <source>Opening the picture…</source>
        <translation>Apertura dell&apos;immagine…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>tintara::PicturePicking</name>
    <message>
        <source>Pick</source>
        <translation>Preleva</translation>
    </message>
    <message>
        <source>Choose colour</source>
        <translation>Scegli colore</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no file on this computer.</source>
        <translation>«%1» non è un file di questo computer.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>Il file «%1» non esiste.</translation>
    </message>
</context>
<context>
    <name>tintara::PortalColourPick</name>
    <message>
        <source>The colour could not be picked from the screen.</source>
        <translation>Impossibile prelevare il colore dallo schermo.</translation>
    </message>
    <message>
        <source>The desktop&apos;s colour picker did not answer.</source>
        <translation>Il selettore di colore del desktop non ha risposto.</translation>
    </message>
    <message>
        <source>The desktop&apos;s colour picker failed: %1</source>
        <translation>Il selettore di colore del desktop non è riuscito: %1</translation>
    </message>
    <message>
        <source>The desktop&apos;s colour picker answered with no colour that can be shown.</source>
        <translation>Il selettore di colore del desktop non ha restituito alcun colore visualizzabile.</translation>
    </message>
</context>
<context>
    <name>tintara::SampleSaving</name>
    <message>
        <source>JPEG sample</source>
        <translation>Campione JPEG</translation>
    </message>
    <message>
        <source>Exact PNG sample</source>
        <translation>Campione PNG esatto</translation>
    </message>
</context>
<context>
    <name>tintara::ScreenPicker</name>
    <message>
        <source>This desktop does not let programs pick colours from the screen.</source>
        <translation>Questo desktop non consente ai programmi di prelevare colori dallo schermo.</translation>
    </message>
</context>
<context>
    <name>tintara::SwatchRow</name>
    <message>
        <source>Carry to the window</source>
        <translation>Porta nella finestra</translation>
    </message>
    <message>
        <source>Add to the palette</source>
        <translation>Aggiungi alla palette</translation>
    </message>
</context>
<context>
    <name>tintara::VisionChoice</name>
    <message>
        <source>Severity</source>
        <translation>Gravità</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>The picture and the book show the colours as seen with it (after Machado, Oliveira and Fernandes, 2009); picking takes the true colours.</source>
        <translation>L&apos;immagine e il libro mostrano i colori come si vedono con questa visione (secondo Machado, Oliveira e Fernandes, 2009); il prelievo prende i colori reali.</translation>
    </message>
</context>
<context>
    <name>tintara::X11ScreenPick</name>
    <message>
        <source>There is no screen to pick a colour from.</source>
        <translation>Non c&apos;è alcuno schermo da cui prelevare un colore.</translation>
    </message>
</context>
</TS>
