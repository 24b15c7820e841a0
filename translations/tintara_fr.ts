<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AtomicFile</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossible de créer le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Impossible d’écrire le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Its owner and group cannot be kept: %1</source>
        <translation>Son propriétaire et son groupe ne peuvent pas être conservés&#xa0;: %1</translation>
    </message>
    <message>
        <source>It has other hard links, which replacing it would break</source>
        <translation>Il a d’autres liens physiques, que son remplacement romprait</translation>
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
        <translation>Propriétés personnalisées CSS</translation>
    </message>
    <message>
        <source>List of hex colours</source>
        <translation>Liste de couleurs hexadécimales</translation>
    </message>
</context>
<context>
    <name>ColourText</name>
    <message>
        <source>The text is empty</source>
        <translation>Le texte est vide</translation>
    </message>
    <message>
        <source>Not a colour: &quot;%1&quot;</source>
        <translation>Ce n’est pas une couleur&#xa0;: «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Transparent is no colour that a place can show</source>
        <translation>La transparence n’est pas une couleur affichable ici</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a hex colour: only the digits 0 to 9 and A to F follow #</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une couleur hexadécimale&#xa0;: seuls les chiffres 0 à 9 et les lettres A à F peuvent suivre #</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; is not a hex colour: it has %n digits, not 3, 4, 6 or 8</source>
        <translation>
            <numerusform>«&#xa0;%1&#xa0;» n’est pas une couleur hexadécimale&#xa0;: elle a %n chiffre au lieu de 3, 4, 6 ou 8</numerusform>
            <numerusform>«&#xa0;%1&#xa0;» n’est pas une couleur hexadécimale&#xa0;: elle a %n chiffres au lieu de 3, 4, 6 ou 8</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre</translation>
    </message>
    <message>
        <source>%1 is not a channel value from 0 to 255</source>
        <translation>%1 n’est pas une valeur de canal comprise entre 0 et 255</translation>
    </message>
    <message>
        <source>%1 is not a channel value from 0% to 100%</source>
        <translation>%1 n’est pas une valeur de canal comprise entre 0&#xa0;% et 100&#xa0;%</translation>
    </message>
    <message>
        <source>%1 is not a hue: write degrees, as 120 or 120deg</source>
        <translation>%1 n’est pas une teinte&#xa0;: indiquez des degrés, comme 120 ou 120deg</translation>
    </message>
    <message>
        <source>%1 is not a saturation from 0% to 100%</source>
        <translation>%1 n’est pas une saturation comprise entre 0&#xa0;% et 100&#xa0;%</translation>
    </message>
    <message>
        <source>%1 is not a lightness from 0% to 100%</source>
        <translation>%1 n’est pas une luminosité comprise entre 0&#xa0;% et 100&#xa0;%</translation>
    </message>
    <message>
        <source>%1 is not a chroma: it is 0 or more</source>
        <translation>%1 n’est pas une valeur de chroma&#xa0;: elle doit être positive ou nulle</translation>
    </message>
    <message>
        <source>%1 is not an opacity</source>
        <translation>%1 n’est pas une opacité</translation>
    </message>
    <message>
        <source>A value is missing between two commas</source>
        <translation>Il manque une valeur entre deux virgules</translation>
    </message>
    <message>
        <source>Values are separated by commas or by spaces, not by both</source>
        <translation>Les valeurs sont séparées par des virgules ou par des espaces, pas par les deux</translation>
    </message>
    <message>
        <source>One opacity follows the &quot;/&quot;</source>
        <translation>Une seule opacité peut suivre la barre «&#xa0;/&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; lacks its closing &quot;)&quot;</source>
        <translation>Il manque la parenthèse fermante «&#xa0;)&#xa0;» à «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Nothing may follow the &quot;)&quot; of &quot;%1&quot;</source>
        <translation>Rien ne peut suivre la parenthèse «&#xa0;)&#xa0;» de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>oklch() takes its values separated by spaces, not by commas</source>
        <translation>oklch() attend des valeurs séparées par des espaces, pas par des virgules</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; holds %n values, not red, green and blue</source>
        <translation>
            <numerusform>«&#xa0;%1&#xa0;» contient %n valeur au lieu de trois (rouge, vert et bleu)</numerusform>
            <numerusform>«&#xa0;%1&#xa0;» contient %n valeurs au lieu de trois (rouge, vert et bleu)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; holds %n values, not hue, saturation and lightness</source>
        <translation>
            <numerusform>«&#xa0;%1&#xa0;» contient %n valeur au lieu de trois (teinte, saturation et luminosité)</numerusform>
            <numerusform>«&#xa0;%1&#xa0;» contient %n valeurs au lieu de trois (teinte, saturation et luminosité)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; holds %n values, not lightness, chroma and hue</source>
        <translation>
            <numerusform>«&#xa0;%1&#xa0;» contient %n valeur au lieu de trois (luminosité, chroma et teinte)</numerusform>
            <numerusform>«&#xa0;%1&#xa0;» contient %n valeurs au lieu de trois (luminosité, chroma et teinte)</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; lies outside the sRGB colours that a place can show</source>
        <translation>«&#xa0;%1&#xa0;» est en dehors des couleurs sRGB affichables</translation>
    </message>
    <message>
        <source>%1, red %2, green %3, blue %4</source>
        <translation>%1, rouge %2, vert %3, bleu %4</translation>
    </message>
</context>
<context>
    <name>HarmonyRows</name>
    <message>
        <source>Complementary</source>
        <translation>Complémentaire</translation>
    </message>
    <message>
        <source>Analogous</source>
        <translation>Analogue</translation>
    </message>
    <message>
        <source>Triadic</source>
        <translation>Triadique</translation>
    </message>
    <message>
        <source>Split complementary</source>
        <translation>Complémentaire adjacent</translation>
    </message>
    <message>
        <source>Tetradic</source>
        <translation>Tétradique</translation>
    </message>
    <message>
        <source>Tints</source>
        <translation>Tons clairs</translation>
    </message>
    <message>
        <source>Shades</source>
        <translation>Tons foncés</translation>
    </message>
    <message>
        <source>Tones</source>
        <translation>Tons grisés</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Visit Web Site</source>
        <translation>Visiter le site</translation>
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
        <translation>Création de n’importe quelle couleur.
Mélange de couleurs.
Ouvrez une photo, ou faites-la glisser dans la
fenêtre du programme.
Cliquez sur la photo.
Cliquez sur une couleur&#xa0;: l’inscription
«&#xa0;AJOUT DE COULEUR&#xa0;» apparaît,
puis cliquez sur la couleur de destination.</translation>
    </message>
    <message>
        <source>The author of the program
The Tintara developers</source>
        <translation>Auteurs du programme
Les développeurs de Tintara</translation>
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
        <translation>Mélange en mode lumière ou en mode peinture.
Le mode lumière (au départ) fait la moyenne des
peintures, comme des lumières colorées qui se
fondent&#xa0;: jaune et bleu donnent du gris.
Le mode peinture mélange leurs pigments&#xa0;: jaune
et bleu donnent du vert, le blanc éclaircit,
le noir assombrit.
Choisissez dans le menu d’une peinture ou de la
couleur du mélange (bouton droit), ou appuyez
sur Ctrl+Maj+M.
Le menu d’une peinture règle sa force&#xa0;: plus
forte pour une peinture qui domine le blanc,
plus faible pour une peinture peu couvrante.</translation>
    </message>
    <message>
        <source>Every colour has a menu (right button): copy
it as text, paste or type one, mix it from the
paints. The swatches&apos; menu saves and loads them
as a palette, or brings back the start colours.</source>
        <translation>Chaque couleur a un menu (bouton droit)&#xa0;: la
copier en texte, en coller ou en saisir une,
l’obtenir en mélangeant les peintures. Le menu
des échantillons les enregistre ou les charge
comme palette, ou remet les couleurs de départ.</translation>
    </message>
    <message>
        <source>In «MIXING OF PAINTS» proportions of paints are shown.
In «COLOUR STRUCTURE» three colours are shown and
brightness of these colours. Connection of three
colours of various brightness.</source>
        <translation>«&#xa0;MÉLANGE&#xa0;» montre la part de chaque peinture.
«&#xa0;COMPOSITION&#xa0;» montre trois couleurs et leur
luminosité&#xa0;: l’union de trois couleurs
d’intensités diverses.</translation>
    </message>
    <message>
        <source>Mix from the paints (Ctrl+M) sets the shares
that come closest to a colour, and says a recipe
in whole parts under the mixer, such as
«2 parts Yellow, 1 part Blue»: measure the paints
in those proportions, with any spoon or tube.</source>
        <translation>«&#xa0;Mélanger à partir des peintures&#xa0;» (Ctrl+M)
règle les proportions qui approchent le mieux
une couleur et donne sous le mélangeur une
recette en parties entières, par exemple
«&#xa0;Jaune (2 parties), Bleu (1 partie)&#xa0;»&#xa0;: dosez
les peintures dans ces proportions, à la
cuillère ou au tube.</translation>
    </message>
    <message>
        <source>Paints like the tubes.
Describe a paint from its swatch card (its menu):
the paint alone, a tint of it with white and
the parts of each; it then tints as it did.
Or carry a measured paint onto it from the
colour book (Ctrl+B). The mixed colour carried
onto a paint is a premix that mixes again.</source>
        <translation>Des peintures comme en tube.
Décrivez une peinture d’après sa carte
d’échantillon (son menu)&#xa0;: la peinture seule,
un dégradé au blanc et les parties de chacun&#xa0;;
elle se dégrade alors comme sur la carte.
Ou emportez-y une peinture mesurée depuis le
nuancier (Ctrl+B). La couleur du mélange
emportée sur une peinture devient un mélange
préparé, qui se mélange à nouveau.</translation>
    </message>
    <message>
        <source>The measured paints: oil paints of the Revigo
project (Geldof, Proaño Gaibor, Kirchner and
Ligterink, Heritage Science 6:17, 2018), CC0;
«Acrylic paint measurements by Michal Iwanicki
(PaintMixing), CC BY 4.0».</source>
        <translation>Les peintures mesurées&#xa0;: peintures à l’huile du
projet Revigo (Geldof, Proaño Gaibor, Kirchner
et Ligterink, Heritage Science 6:17, 2018),
CC0&#xa0;; «&#xa0;Acrylic paint measurements by Michal
Iwanicki (PaintMixing), CC BY 4.0&#xa0;».</translation>
    </message>
    <message>
        <source>The paint box.
Mark a palette of up to 24 paints in the colour
book with «Use as paint box»: your own tubes, or
the measured paints. Mix from the paint box
(Ctrl+Shift+B) chooses the best four of them and
their shares, puts them on the paints and says
the recipe. It can take minutes; Esc stops it.</source>
        <translation>La boîte de peinture.
Marquez dans le nuancier une palette d’au plus
24 peintures avec « Utiliser comme boîte de
peinture » : vos propres tubes ou les peintures
mesurées. Mélanger à partir de la boîte
(Ctrl+Maj+B) choisit les quatre meilleures et leurs
parts, les place sur les peintures et donne la
recette. Cela peut durer des minutes ; Échap arrête.</translation>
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
        <translation>Raccourcis clavier.
L  loupe sur l’image, en pixels réels.
P  prélever une couleur n’importe où à l’écran.
Ctrl+M  obtenir la couleur composée par mélange.
Ctrl+Maj+B  la mélanger depuis la boîte de peinture.
Ctrl+Maj+M  mode lumière ou mode peinture.
Ctrl+L  taper une couleur&#xa0;: #336699, rgb(), nom.
Ctrl+Z  annuler&#xa0;;
Ctrl+Maj+Z ou Ctrl+Y  rétablir.
Ctrl+C  copier la couleur composée.
Ctrl+V  coller une couleur, image ou fichier.
Échap  lâcher la couleur, arrêter une recherche.
Ctrl+O  ouvrir une image&#xa0;; F1  cette aide&#xa0;;
Ctrl+Q  fermer la fenêtre.</translation>
    </message>
</context>
<context>
    <name>MainWindowDesign</name>
    <message>
        <source>COLOUR STRUCTURE</source>
        <translation>COMPOSITION</translation>
    </message>
    <message>
        <source>MIXING OF PAINTS</source>
        <translation>MÉLANGE</translation>
    </message>
    <message>
        <source>TO ADD COLOUR</source>
        <translation>AJOUT DE COULEUR</translation>
    </message>
    <message>
        <source>Paint 1</source>
        <translation>Peinture 1</translation>
    </message>
    <message>
        <source>Paint 2</source>
        <translation>Peinture 2</translation>
    </message>
    <message>
        <source>Paint 3</source>
        <translation>Peinture 3</translation>
    </message>
    <message>
        <source>Paint 4</source>
        <translation>Peinture 4</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Picked colour</source>
        <translation>Couleur prélevée</translation>
    </message>
    <message>
        <source> OPEN</source>
        <translation> OUVRIR</translation>
    </message>
    <message>
        <source>Open picture</source>
        <translation>Ouvrir une image</translation>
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
        <translation>EXPORTER</translation>
    </message>
    <message>
        <source>Save picked colour</source>
        <translation>Enregistrer la couleur prélevée</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Share of paint 1</source>
        <translation>Proportion de la peinture 1</translation>
    </message>
    <message>
        <source>Share of paint 2</source>
        <translation>Proportion de la peinture 2</translation>
    </message>
    <message>
        <source>Share of paint 3</source>
        <translation>Proportion de la peinture 3</translation>
    </message>
    <message>
        <source>Structure colour</source>
        <translation>Couleur composée</translation>
    </message>
    <message>
        <source>Mixed colour</source>
        <translation>Couleur du mélange</translation>
    </message>
    <message>
        <source>Share of paint 4</source>
        <translation>Proportion de la peinture 4</translation>
    </message>
    <message>
        <source>Save big swatch colour</source>
        <translation>Enregistrer la couleur du grand échantillon</translation>
    </message>
    <message>
        <source>Big swatch</source>
        <translation>Grand échantillon</translation>
    </message>
    <message>
        <source>Swatch 2</source>
        <translation>Échantillon 2</translation>
    </message>
    <message>
        <source>Swatch 3</source>
        <translation>Échantillon 3</translation>
    </message>
    <message>
        <source>Swatch 4</source>
        <translation>Échantillon 4</translation>
    </message>
    <message>
        <source>Swatch 5</source>
        <translation>Échantillon 5</translation>
    </message>
    <message>
        <source>Swatch 6</source>
        <translation>Échantillon 6</translation>
    </message>
    <message>
        <source>Swatch 7</source>
        <translation>Échantillon 7</translation>
    </message>
    <message>
        <source>Swatch 8</source>
        <translation>Échantillon 8</translation>
    </message>
    <message>
        <source>Swatch 9</source>
        <translation>Échantillon 9</translation>
    </message>
    <message>
        <source>Swatch 10</source>
        <translation>Échantillon 10</translation>
    </message>
    <message>
        <source>Swatch 11</source>
        <translation>Échantillon 11</translation>
    </message>
    <message>
        <source>Swatch 12</source>
        <translation>Échantillon 12</translation>
    </message>
    <message>
        <source>Swatch 13</source>
        <translation>Échantillon 13</translation>
    </message>
    <message>
        <source>Swatch 14</source>
        <translation>Échantillon 14</translation>
    </message>
    <message>
        <source>Swatch 15</source>
        <translation>Échantillon 15</translation>
    </message>
    <message>
        <source>Swatch 16</source>
        <translation>Échantillon 16</translation>
    </message>
    <message>
        <source>Swatch 17</source>
        <translation>Échantillon 17</translation>
    </message>
    <message>
        <source>Swatch 18</source>
        <translation>Échantillon 18</translation>
    </message>
    <message>
        <source>Swatch 19</source>
        <translation>Échantillon 19</translation>
    </message>
    <message>
        <source>Swatch 20</source>
        <translation>Échantillon 20</translation>
    </message>
    <message>
        <source>Swatch 21</source>
        <translation>Échantillon 21</translation>
    </message>
    <message>
        <source>Swatch 22</source>
        <translation>Échantillon 22</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>AIDE</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>MeasuredPaints</name>
    <message>
        <source>Oil paints (measured)</source>
        <translation>Peintures à l’huile (mesurées)</translation>
    </message>
    <message>
        <source>Acrylic paints (measured)</source>
        <translation>Peintures acryliques (mesurées)</translation>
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
        <translation>%1, proche de la couleur CSS %2</translation>
    </message>
    <message>
        <source>%1, mixed like paint</source>
        <translation>%1, mélange en mode peinture</translation>
    </message>
    <message>
        <source>plain colour, strength %1</source>
        <translation>couleur simple, force %1</translation>
    </message>
    <message>
        <source>described from a swatch card, strength %1</source>
        <translation>décrite d’après une carte d’échantillon, force %1</translation>
    </message>
    <message>
        <source>measured paint, strength %1</source>
        <translation>peinture mesurée, force %1</translation>
    </message>
    <message>
        <source>premix, strength %1</source>
        <translation>mélange préparé, force %1</translation>
    </message>
</context>
<context>
    <name>PaletteFile</name>
    <message>
        <source>Line %1: the red value is missing</source>
        <translation>Ligne %1&#xa0;: il manque la valeur du rouge</translation>
    </message>
    <message>
        <source>Line %1: the green value is missing</source>
        <translation>Ligne %1&#xa0;: il manque la valeur du vert</translation>
    </message>
    <message>
        <source>Line %1: the blue value is missing</source>
        <translation>Ligne %1&#xa0;: il manque la valeur du bleu</translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; is not a number</source>
        <translation>Ligne %1&#xa0;: «&#xa0;%2&#xa0;» n’est pas un nombre</translation>
    </message>
    <message>
        <source>Line %1: %2 is not a channel value from 0 to 255</source>
        <translation>Ligne %1&#xa0;: %2 n’est pas une valeur de canal comprise entre 0 et 255</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be opened as a palette</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’a pas pu être ouvert comme palette</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large to be a GIMP palette</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» est trop volumineux pour être une palette GIMP</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a GIMP palette</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’est pas une palette GIMP</translation>
    </message>
    <message>
        <source>The palette &quot;%1&quot; cannot be read. %2</source>
        <translation>Impossible de lire la palette «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>the red value is missing</source>
        <translation>il manque la valeur du rouge</translation>
    </message>
    <message>
        <source>the green value is missing</source>
        <translation>il manque la valeur du vert</translation>
    </message>
    <message>
        <source>the blue value is missing</source>
        <translation>il manque la valeur du bleu</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre</translation>
    </message>
    <message>
        <source>%1 is not a channel value from 0 to 255</source>
        <translation>%1 n’est pas une valeur de canal comprise entre 0 et 255</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour of six hex digits</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une couleur de six chiffres hexadécimaux</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour value</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une valeur de couleur</translation>
    </message>
    <message>
        <source>colours of the model &quot;%1&quot; cannot be read</source>
        <translation>les couleurs du modèle «&#xa0;%1&#xa0;» ne peuvent pas être lues</translation>
    </message>
    <message>
        <source>the XML is broken: %1</source>
        <translation>le XML est mal formé&#xa0;: %1</translation>
    </message>
    <message>
        <source>a comment starts here and is never closed</source>
        <translation>un commentaire commence ici et n’est jamais fermé</translation>
    </message>
    <message>
        <source>the palette holds more than %1 colours</source>
        <translation>la palette contient plus de %1 couleurs</translation>
    </message>
    <message>
        <source>the file is of version %1, which cannot be read</source>
        <translation>le fichier est en version %1, qui ne peut pas être lue</translation>
    </message>
    <message>
        <source>the file is too short for the %1 blocks it announces</source>
        <translation>le fichier est trop court pour les %1 blocs qu’il annonce</translation>
    </message>
    <message>
        <source>the block&apos;s length of %1 bytes does not fit its contents or the file</source>
        <translation>la longueur du bloc, %1 octets, ne correspond pas à son contenu ou au fichier</translation>
    </message>
    <message>
        <source>the name&apos;s length of %1 characters runs past its block</source>
        <translation>la longueur du nom, %1 caractères, dépasse la fin de son bloc</translation>
    </message>
    <message>
        <source>the name is not ended by a 0 or holds one inside</source>
        <translation>le nom ne se termine pas par un 0 ou en contient un à l’intérieur</translation>
    </message>
    <message>
        <source>the name holds half of a UTF-16 character (an unpaired surrogate)</source>
        <translation>le nom contient la moitié d’un caractère UTF-16 (un demi-codet isolé)</translation>
    </message>
    <message>
        <source>a colour value is not a finite number</source>
        <translation>une valeur de couleur n’est pas un nombre fini</translation>
    </message>
    <message>
        <source>It is no zip archive: %1</source>
        <translation>Ce n’est pas une archive ZIP&#xa0;: %1</translation>
    </message>
    <message>
        <source>The archive holds no %1</source>
        <translation>L’archive ne contient aucun fichier %1</translation>
    </message>
    <message>
        <source>%1 in the archive unpacks to more than %2 bytes</source>
        <translation>%1 dépasse %2 octets une fois extrait de l’archive</translation>
    </message>
    <message>
        <source>%1 in the archive is damaged: its data disagree with its size or check sum</source>
        <translation>%1 est endommagé dans l’archive&#xa0;: ses données ne correspondent pas à sa taille ou à sa somme de contrôle</translation>
    </message>
    <message>
        <source>The palette could not be packed: %1</source>
        <translation>La palette n’a pas pu être empaquetée&#xa0;: %1</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; holds no %2 palette</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» ne contient aucune palette %2</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, ligne %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Byte %1: %2</source>
        <translation>Octet %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is of no palette kind that can be read: palettes have names ending in %2</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’est d’aucun type de palette lisible&#xa0;: les palettes ont des noms finissant par %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large to be a palette: more than %2 MiB</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» est trop grand pour être une palette&#xa0;: plus de %2&#xa0;Mio</translation>
    </message>
    <message>
        <source>No palette can be written as &quot;%1&quot;: palettes have names ending in %2</source>
        <translation>Aucune palette ne peut être écrite sous le nom «&#xa0;%1&#xa0;»&#xa0;: les palettes ont des noms finissant par %2</translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>The file &quot;%1&quot; could not be opened as a picture.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’a pas pu être ouvert comme image.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large to open: it has more than %2 million pixels.</source>
        <translation>L’image « %1 » est trop grande pour être ouverte : elle compte plus de %2 millions de pixels.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large to open: a side is longer than %2 pixels.</source>
        <translation>L’image « %1 » est trop grande pour être ouverte : un côté dépasse %2 pixels.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large to open: it takes more than %2 MB.</source>
        <translation>L’image « %1 » est trop grande pour être ouverte : elle occupe plus de %2 Mo.</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>GIF Image</source>
        <translation>Image GIF</translation>
    </message>
    <message>
        <source>Portable Network Graphics</source>
        <translation>Image PNG</translation>
    </message>
    <message>
        <source>JPEG Image File</source>
        <translation>Fichier image JPEG</translation>
    </message>
    <message>
        <source>Bitmaps</source>
        <translation>Images bitmap</translation>
    </message>
    <message>
        <source>TIFF Images</source>
        <translation>Images TIFF</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Icônes</translation>
    </message>
    <message>
        <source>Enhanced Metafiles</source>
        <translation>Métafichiers améliorés</translation>
    </message>
    <message>
        <source>Metafiles</source>
        <translation>Métafichiers</translation>
    </message>
    <message>
        <source>All (%1)</source>
        <translation>Toutes les images (%1)</translation>
    </message>
    <message>
        <source>HEIF Images</source>
        <translation>Images HEIF</translation>
    </message>
    <message>
        <source>AVIF Images</source>
        <translation>Images AVIF</translation>
    </message>
    <message>
        <source>WebP Images</source>
        <translation>Images WebP</translation>
    </message>
    <message>
        <source>JPEG XL Images</source>
        <translation>Images JPEG XL</translation>
    </message>
</context>
<context>
    <name>RecipeText</name>
    <message>
        <source>%1, not visible</source>
        <translation>%1, invisible</translation>
    </message>
    <message>
        <source>%1, hardly visible</source>
        <translation>%1, à peine visible</translation>
    </message>
    <message>
        <source>%1, visible</source>
        <translation>%1, visible</translation>
    </message>
    <message>
        <source>%1, far</source>
        <translation>%1, nettement différent</translation>
    </message>
    <message>
        <source>%1 (paint %2)</source>
        <translation>%1 (peinture %2)</translation>
    </message>
    <message>
        <source>%1: outside what these paints can mix</source>
        <translation>%1&#xa0;: hors de portée de ces peintures</translation>
    </message>
    <message numerus="yes">
        <source>%n part(s) %1</source>
        <translation>
            <numerusform>%1 (%n partie)</numerusform>
            <numerusform>%1 (%n parties)</numerusform>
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
        <translation>%1&#xa0;: %2</translation>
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
        <translation>Un fichier nommé «&#xa0;%1&#xa0;» existe déjà. Le remplacer par le nouvel échantillon de couleur&#xa0;?</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; already exists. Replace it with these swatches?</source>
        <translation>Un fichier nommé «&#xa0;%1&#xa0;» existe déjà. Le remplacer par ces échantillons&#xa0;?</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; already exists. Replace it with this palette?</source>
        <translation>Un fichier nommé «&#xa0;%1&#xa0;» existe déjà. Le remplacer par cette palette&#xa0;?</translation>
    </message>
</context>
<context>
    <name>VisionChoice</name>
    <message>
        <source>Normal vision</source>
        <translation>Vision normale</translation>
    </message>
    <message>
        <source>Protanopia</source>
        <translation>Protanopie</translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation>Deutéranopie</translation>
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
        <translation>Deutéranomalie</translation>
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
        <translation>Composer des couleurs, mélanger des peintures et prélever des couleurs sur des photos.</translation>
    </message>
    <message>
        <source>A picture to show: a file or a file: address.</source>
        <translation>Une image à afficher&#xa0;: un fichier ou une adresse file:.</translation>
    </message>
    <message>
        <source>[picture]</source>
        <translation>[image]</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>Erreur de l’application</translation>
    </message>
</context>
<context>
    <name>tintara::BackgroundWriter</name>
    <message>
        <source>The file could not be written.</source>
        <translation>Le fichier n’a pas pu être écrit.</translation>
    </message>
</context>
<context>
    <name>tintara::BookEntries</name>
    <message numerus="yes">
        <source>Remove %n colour(s) from the book</source>
        <translation>
            <numerusform>Suppression de %n couleur du nuancier</numerusform>
            <numerusform>Suppression de %n couleurs du nuancier</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %n colour(s) in the book</source>
        <translation>
            <numerusform>Déplacement de %n couleur dans le nuancier</numerusform>
            <numerusform>Déplacement de %n couleurs dans le nuancier</numerusform>
        </translation>
    </message>
    <message>
        <source>Rename a colour in the book</source>
        <translation>Renommage d’une couleur du nuancier</translation>
    </message>
    <message numerus="yes">
        <source>Add %n colour(s) to the book</source>
        <translation>
            <numerusform>Ajout de %n couleur au nuancier</numerusform>
            <numerusform>Ajout de %n couleurs au nuancier</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a colour to the book</source>
        <translation>Ajout d’une couleur au nuancier</translation>
    </message>
</context>
<context>
    <name>tintara::ColourBookWindow</name>
    <message>
        <source>Palettes</source>
        <translation>Palettes</translation>
    </message>
    <message>
        <source>Colour book</source>
        <translation>Nuancier</translation>
    </message>
    <message>
        <source>Colours of the palette</source>
        <translation>Couleurs de la palette</translation>
    </message>
    <message>
        <source>New palette</source>
        <translation>Nouvelle palette</translation>
    </message>
    <message>
        <source>Remove palette</source>
        <translation>Supprimer la palette</translation>
    </message>
    <message>
        <source>Add swatches</source>
        <translation>Ajouter les échantillons</translation>
    </message>
    <message>
        <source>Load into swatches</source>
        <translation>Charger dans les échantillons</translation>
    </message>
    <message>
        <source>Import palette…</source>
        <translation>Importer une palette…</translation>
    </message>
    <message>
        <source>Export palette…</source>
        <translation>Exporter la palette…</translation>
    </message>
    <message>
        <source>Add structure colour</source>
        <translation>Ajouter la couleur composée</translation>
    </message>
    <message>
        <source>Remove colours</source>
        <translation>Supprimer les couleurs</translation>
    </message>
    <message>
        <source>Harmonies</source>
        <translation>Harmonies</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Colour vision</source>
        <translation>Vision des couleurs</translation>
    </message>
    <message>
        <source>Picked</source>
        <translation>Couleurs prélevées</translation>
    </message>
    <message>
        <source>Rename palette</source>
        <translation>Renommage de la palette</translation>
    </message>
    <message>
        <source>Palette %1</source>
        <translation>Palette %1</translation>
    </message>
    <message>
        <source>Swatches</source>
        <translation>Échantillons</translation>
    </message>
    <message>
        <source>Import palette</source>
        <translation>Importation de palette</translation>
    </message>
    <message numerus="yes">
        <source>%n colour(s) of the palette came in another colour model and were converted to sRGB.</source>
        <translation>
            <numerusform>%n couleur de la palette était dans un autre modèle de couleur et a été convertie en sRGB.</numerusform>
            <numerusform>%n couleurs de la palette étaient dans un autre modèle de couleur et ont été converties en sRGB.</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a colour to the book</source>
        <translation>Ajout d’une couleur au nuancier</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n colour(s) from the book</source>
        <translation>
            <numerusform>Suppression de %n couleur du nuancier</numerusform>
            <numerusform>Suppression de %n couleurs du nuancier</numerusform>
        </translation>
    </message>
    <message>
        <source>Carry to the window</source>
        <translation>Emporter dans la fenêtre</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Use as paint box</source>
        <translation>Utiliser comme boîte de peinture</translation>
    </message>
    <message>
        <source>No paint box</source>
        <translation>Aucune boîte de peinture</translation>
    </message>
    <message>
        <source>&quot;Mix from the paint box&quot; (Ctrl+Shift+B) chooses up to four paints of this palette</source>
        <extracomment>The button that marks the palette shown as the paint box.</extracomment>
        <translation>« Mélanger à partir de la boîte de peinture » (Ctrl+Maj+B) choisit jusqu’à quatre peintures de cette palette</translation>
    </message>
    <message>
        <source>The paint box</source>
        <translation>La boîte de peinture</translation>
    </message>
</context>
<context>
    <name>tintara::ColourEntryDialog</name>
    <message>
        <source>Enter colour</source>
        <translation>Saisir une couleur</translation>
    </message>
    <message>
        <source>&amp;Colour (#RRGGBB, rgb(), hsl() or a name):</source>
        <translation>&amp;Couleur (#RRGGBB, rgb(), hsl() ou un nom)&#xa0;:</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Why the colour is refused</source>
        <translation>Raison du refus de la couleur</translation>
    </message>
</context>
<context>
    <name>tintara::ColourExchange</name>
    <message>
        <source>Drop on %1</source>
        <translation>Dépôt sur %1</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Copier %1</translation>
    </message>
    <message>
        <source>Paste colour</source>
        <translation>Coller la couleur</translation>
    </message>
    <message>
        <source>Paste on %1</source>
        <translation>Collage sur %1</translation>
    </message>
    <message>
        <source>Enter colour…</source>
        <translation>Saisir une couleur…</translation>
    </message>
    <message>
        <source>Mix from the paints</source>
        <translation>Mélanger à partir des peintures</translation>
    </message>
    <message>
        <source>Pick from screen</source>
        <translation>Prélever à l’écran</translation>
    </message>
    <message>
        <source>Save swatches as palette…</source>
        <translation>Enregistrer les échantillons comme palette…</translation>
    </message>
    <message>
        <source>Load palette…</source>
        <translation>Charger une palette…</translation>
    </message>
    <message>
        <source>Reset to the start colours</source>
        <translation>Rétablir les couleurs de départ</translation>
    </message>
    <message>
        <source>Enter colour on %1</source>
        <translation>Saisie de couleur sur %1</translation>
    </message>
    <message>
        <source>Enter colour</source>
        <translation>Saisie de couleur</translation>
    </message>
    <message>
        <source>The program that holds the clipboard did not answer: nothing was pasted</source>
        <translation>Le programme qui détient le presse-papiers n’a pas répondu&#xa0;: rien n’a été collé</translation>
    </message>
    <message>
        <source>clipboard image</source>
        <translation>image du presse-papiers</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Collage</translation>
    </message>
    <message>
        <source>The clipboard holds no colour, picture or file name to paste</source>
        <translation>Le presse-papiers ne contient aucune couleur, image ou nom de fichier à coller</translation>
    </message>
    <message>
        <source>Reset swatches</source>
        <translation>Réinitialisation des échantillons</translation>
    </message>
    <message>
        <source>Load palette</source>
        <translation>Chargement de palette</translation>
    </message>
    <message>
        <source>GIMP Palette (*.gpl)</source>
        <translation>Palette GIMP (*.gpl)</translation>
    </message>
    <message>
        <source>The palette holds no colours</source>
        <translation>La palette ne contient aucune couleur</translation>
    </message>
    <message numerus="yes">
        <source>Loaded %n colours into the first %n swatches</source>
        <translation>
            <numerusform>%n couleur chargée dans le premier échantillon</numerusform>
            <numerusform>%n couleurs chargées dans les %n premiers échantillons</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Loaded the first %1 of %n colours</source>
        <translation>
            <numerusform>Seules les %1 premières couleurs sur %n ont été chargées</numerusform>
            <numerusform>Seules les %1 premières couleurs sur %n ont été chargées</numerusform>
        </translation>
    </message>
    <message>
        <source>Add to colour book</source>
        <translation>Ajouter au nuancier</translation>
    </message>
    <message>
        <source>Colour book</source>
        <translation>Nuancier</translation>
    </message>
    <message>
        <source>Mix from the paint box</source>
        <translation>Mélanger à partir de la boîte de peinture</translation>
    </message>
</context>
<context>
    <name>tintara::ContrastCheck</name>
    <message>
        <source>Sample text, and large text</source>
        <translation>Exemple de texte, et texte en grand</translation>
    </message>
    <message>
        <source>Selected as text</source>
        <translation>Sélection comme texte</translation>
    </message>
    <message>
        <source>Selected as background</source>
        <translation>Sélection comme fond</translation>
    </message>
    <message>
        <source>Nearest text colour for AA</source>
        <translation>Couleur AA la plus proche</translation>
    </message>
    <message>
        <source>Nearest text colour for AAA</source>
        <translation>Couleur AAA la plus proche</translation>
    </message>
    <message>
        <source>Add text colour</source>
        <translation>Ajouter la couleur du texte</translation>
    </message>
    <message>
        <source>passes</source>
        <translation>conforme</translation>
    </message>
    <message>
        <source>fails</source>
        <translation>non conforme</translation>
    </message>
    <message>
        <source>Contrast %1:1. AA: %2 for normal text, %3 for large text. AAA: %4 for normal text, %5 for large text. APCA: Lc %6.</source>
        <translation>Contraste %1:1. AA&#xa0;: %2 pour le texte normal, %3 pour le grand texte. AAA&#xa0;: %4 pour le texte normal, %5 pour le grand texte. APCA&#xa0;: Lc %6.</translation>
    </message>
    <message>
        <source>No text colour of this hue reaches AAA on this background.</source>
        <translation>Aucune couleur de texte de cette teinte n’atteint AAA sur ce fond.</translation>
    </message>
    <message>
        <source>No text colour of this hue reaches AA on this background.</source>
        <translation>Aucune couleur de texte de cette teinte n’atteint AA sur ce fond.</translation>
    </message>
</context>
<context>
    <name>tintara::HelpDialog</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texte d’aide</translation>
    </message>
    <message>
        <source>No web browser could be started to show %1</source>
        <translation>Aucun navigateur web n’a pu être lancé pour afficher %1</translation>
    </message>
</context>
<context>
    <name>tintara::KeptColoursFile</name>
    <message>
        <source>It is far too large</source>
        <translation>le fichier est beaucoup trop volumineux</translation>
    </message>
    <message>
        <source>It was kept as &quot;%1&quot;.</source>
        <translation>Le fichier a été mis de côté sous le nom «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>It could not be moved aside and stays as it is.</source>
        <translation>Le fichier n’a pas pu être mis de côté et reste tel quel.</translation>
    </message>
    <message>
        <source>The colours kept from the last run could not be read from &quot;%1&quot;: %2. Tintara starts with its own colours. %3</source>
        <translation>Les couleurs conservées lors de la dernière session n’ont pas pu être lues dans «&#xa0;%1&#xa0;»&#xa0;: %2. Tintara démarre avec ses propres couleurs. %3</translation>
    </message>
    <message>
        <source>The colours cannot be kept for the next run. %1</source>
        <translation>Les couleurs ne peuvent pas être conservées pour la prochaine session. %1</translation>
    </message>
    <message>
        <source>Its swatches are no GIMP palette (line %1)</source>
        <translation>ses échantillons ne forment pas une palette GIMP (ligne %1)</translation>
    </message>
    <message numerus="yes">
        <source>It holds %n swatches instead of %1</source>
        <translation>
            <numerusform>il contient %n échantillon au lieu de %1</numerusform>
            <numerusform>il contient %n échantillons au lieu de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The %1 holds no colour</source>
        <translation>l’entrée «&#xa0;%1&#xa0;» ne contient aucune couleur</translation>
    </message>
    <message>
        <source>The %1 holds no number from 0 to %2</source>
        <translation>l’entrée «&#xa0;%1&#xa0;» ne contient aucun nombre de 0 à %2</translation>
    </message>
    <message>
        <source>The mixing is neither light nor paint</source>
        <translation>le mode de mélange n’est ni lumière ni peinture</translation>
    </message>
    <message>
        <source>Paint 0 does not exist</source>
        <translation>la peinture 0 n’existe pas</translation>
    </message>
    <message>
        <source>Paint %1 is written wrongly</source>
        <translation>la peinture %1 est mal écrite</translation>
    </message>
    <message>
        <source>Paint %1 holds no strength from 0.1 to 10</source>
        <translation>la peinture %1 n’a pas de force comprise entre 0,1 et 10</translation>
    </message>
    <message>
        <source>Some of the window&apos;s colours are missing</source>
        <translation>certaines couleurs de la fenêtre manquent</translation>
    </message>
    <message>
        <source>It is no regular file that can be read</source>
        <translation>ce n’est pas un fichier ordinaire lisible</translation>
    </message>
    <message>
        <source>The colours kept from the last run cannot be read from &quot;%1&quot;: %2. Tintara starts with its own colours and cannot keep them.</source>
        <translation>Les couleurs conservées de la dernière session ne peuvent pas être lues depuis « %1 » : %2. Tintara démarre avec ses propres couleurs et ne pourra pas les conserver.</translation>
    </message>
    <message>
        <source>Another Tintara window keeps the colours: this window&apos;s colours will not be kept for the next run.</source>
        <translation>Une autre fenêtre de Tintara conserve les couleurs : celles de cette fenêtre ne seront pas conservées pour la prochaine session.</translation>
    </message>
    <message>
        <source>A palette is damaged at line %1</source>
        <translation>une palette est endommagée à la ligne %1</translation>
    </message>
    <message>
        <source>The colour book kept from the last run cannot be read from &quot;%1&quot;: %2. Tintara starts with an empty book and cannot keep it.</source>
        <translation>Le nuancier conservé de la dernière session ne peut pas être lu depuis «&#xa0;%1&#xa0;»&#xa0;: %2. Tintara démarre avec un nuancier vide et ne pourra pas le conserver.</translation>
    </message>
    <message>
        <source>The colour book kept from the last run could not be read from &quot;%1&quot;: %2. Tintara starts with an empty book. %3</source>
        <translation>Le nuancier conservé lors de la dernière session n’a pas pu être lu dans «&#xa0;%1&#xa0;»&#xa0;: %2. Tintara démarre avec un nuancier vide. %3</translation>
    </message>
</context>
<context>
    <name>tintara::Loupe</name>
    <message>
        <source>Colour loupe</source>
        <translation>Loupe</translation>
    </message>
    <message>
        <source>Hexadecimal colour</source>
        <translation>Couleur hexadécimale</translation>
    </message>
    <message>
        <source>RGB colour</source>
        <translation>Couleur RVB</translation>
    </message>
    <message>
        <source>no colour</source>
        <translation>aucune couleur</translation>
    </message>
    <message>
        <source>%1, sample %2 by %2, still loading</source>
        <translation>%1, zone de %2 pixels sur %2, chargement en cours</translation>
    </message>
    <message>
        <source>%1, sample %2 by %2</source>
        <translation>%1, zone de %2 pixels sur %2</translation>
    </message>
</context>
<context>
    <name>tintara::MainWindow</name>
    <message>
        <source>Share of paint %1</source>
        <translation>Proportion de la peinture %1</translation>
    </message>
    <message>
        <source>Colour structure</source>
        <translation>Composition de la couleur</translation>
    </message>
    <message>
        <source>like paint</source>
        <translation>mode peinture</translation>
    </message>
    <message>
        <source>How close the mixture comes</source>
        <translation>Précision du mélange</translation>
    </message>
    <message>
        <source>Drop on %1</source>
        <translation>Dépôt sur %1</translation>
    </message>
    <message>
        <source>No paint box yet: choose a palette in the colour book (Ctrl+B) and &quot;Use as paint box&quot;.</source>
        <translation>Pas encore de boîte de peinture : choisissez une palette dans le nuancier (Ctrl+B) puis « Utiliser comme boîte de peinture ».</translation>
    </message>
    <message>
        <source>The paint box &quot;%1&quot; holds no paints.</source>
        <extracomment>%1: the name of the palette marked as the paint box.</extracomment>
        <translation>La boîte de peinture « %1 » ne contient aucune peinture.</translation>
    </message>
    <message numerus="yes">
        <source>The paint box &quot;%1&quot; holds %Ln paints: at most %L2 can be chosen from.</source>
        <extracomment>%1: the name of the palette marked as the paint box; %2: the most paints a paint box holds; %n: how many it holds.</extracomment>
        <translation>
            <numerusform>La boîte de peinture « %1 » contient %Ln peinture : le choix se fait parmi %L2 au plus.</numerusform>
            <numerusform>La boîte de peinture « %1 » contient %Ln peintures : le choix se fait parmi %L2 au plus.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tintara::MixingChoice</name>
    <message>
        <source>Mix like light (average)</source>
        <translation>Mélanger en mode lumière (moyenne)</translation>
    </message>
    <message>
        <source>Mix like paint (pigments)</source>
        <translation>Mélanger en mode peinture (pigments)</translation>
    </message>
    <message>
        <source>Paint strength…</source>
        <translation>Force de la peinture…</translation>
    </message>
    <message>
        <source>Mix like paint</source>
        <translation>Mélange en mode peinture</translation>
    </message>
    <message>
        <source>Mix like light</source>
        <translation>Mélange en mode lumière</translation>
    </message>
    <message>
        <source>Strength of paint %1</source>
        <translation>Force de la peinture %1</translation>
    </message>
    <message>
        <source>Describe paint…</source>
        <translation>Décrire la peinture…</translation>
    </message>
    <message>
        <source>Rename paint…</source>
        <translation>Renommer la peinture…</translation>
    </message>
    <message>
        <source>Strength of %1</source>
        <extracomment>%1 the paint&apos;s name.</extracomment>
        <translation>Force de %1</translation>
    </message>
    <message>
        <source>How strongly %1 colours a mixture like paint, from %2 to %3:
1 for an ordinary paint, more for one that overwhelms white.</source>
        <translation>À quel point %1 colore un mélange en mode peinture, de %2 à %3&#xa0;:
1 pour une peinture ordinaire, plus pour une peinture qui domine le blanc.</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>A strength is a number from %1 to %2.</source>
        <translation>La force est un nombre de %1 à %2.</translation>
    </message>
    <message>
        <source>Rename paint</source>
        <translation>Renommer la peinture</translation>
    </message>
    <message>
        <source>New name of %1:</source>
        <extracomment>%1 the paint&apos;s name as it is.</extracomment>
        <translation>Nouveau nom de %1&#xa0;:</translation>
    </message>
    <message>
        <source>Rename paint %1</source>
        <translation>Renommage de la peinture %1</translation>
    </message>
    <message>
        <source>Describe paint %1</source>
        <translation>Description de la peinture %1</translation>
    </message>
</context>
<context>
    <name>tintara::PaintDescription</name>
    <message>
        <source>Describe paint</source>
        <translation>Décrire la peinture</translation>
    </message>
    <message>
        <source>&amp;Masstone:</source>
        <translation>Ton de &amp;masse&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Tint with white:</source>
        <translation>&amp;Dégradé au blanc&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;White:</source>
        <translation>&amp;Blanc&#xa0;:</translation>
    </message>
    <message>
        <source>Masstone</source>
        <translation>Ton de masse</translation>
    </message>
    <message>
        <source>Tint with white</source>
        <translation>Dégradé au blanc</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Picked colour</source>
        <translation>Couleur prélevée</translation>
    </message>
    <message>
        <source>Takes the colour picked last, from the picture (L for the loupe) or the screen</source>
        <translation>Reprend la dernière couleur prélevée, dans l’image (L pour la loupe) ou à l’écran</translation>
    </message>
    <message>
        <source>Parts of paint</source>
        <translation>Parties de peinture</translation>
    </message>
    <message>
        <source>Parts of white</source>
        <translation>Parties de blanc</translation>
    </message>
    <message>
        <source>parts paint to</source>
        <extracomment>Between the parts of paint and the parts of white of a tint: &quot;10.7 parts paint to 89.3 parts white&quot;.</extracomment>
        <translation>parties de peinture pour</translation>
    </message>
    <message>
        <source>parts white</source>
        <translation>parties de blanc</translation>
    </message>
    <message>
        <source>The tint the paint gives</source>
        <translation>Le dégradé que donne la peinture</translation>
    </message>
    <message>
        <source>The fit gives:</source>
        <translation>L’ajustement donne&#xa0;:</translation>
    </message>
    <message>
        <source>A swatch card shows a paint alone (its masstone) beside a tint of it with white. From the two, and the parts they were mixed in, the paint is told how it absorbs and scatters light, so that it tints as the real paint does.</source>
        <translation>Une carte d’échantillon montre une peinture seule (son ton de masse) à côté d’un dégradé de cette peinture au blanc. De ces deux couleurs et des parties de leur mélange, on déduit comment la peinture absorbe et diffuse la lumière, afin qu’elle se dégrade au blanc comme la vraie peinture.</translation>
    </message>
    <message>
        <source>Each of the three colours is needed, as #RRGGBB, rgb() or a name.</source>
        <translation>Les trois couleurs sont nécessaires, en #RRGGBB, rgb() ou par un nom.</translation>
    </message>
    <message>
        <source>%1, ΔE %2 from the card&apos;s tint</source>
        <extracomment>%1 the tint the fitted paint gives, %2 its difference from the card&apos;s tint.</extracomment>
        <translation>%1, ΔE %2 par rapport au dégradé de la carte</translation>
    </message>
    <message>
        <source>Mixed &amp;from:</source>
        <translation>&amp;Proportions&#xa0;:</translation>
    </message>
</context>
<context>
    <name>tintara::PaintMatching</name>
    <message>
        <source>Mix from the paints</source>
        <translation>Mélange à partir des peintures</translation>
    </message>
    <message>
        <source>%1; as the sliders now stand: %2</source>
        <translation>%1&#xa0;; avec le réglage actuel des curseurs&#xa0;: %2</translation>
    </message>
    <message>
        <source>Mixing from the paints… (Esc stops)</source>
        <extracomment>Under the mixer while &quot;Mix from the paints&quot; searches.</extracomment>
        <translation>Mélange à partir des peintures… (Échap arrête)</translation>
    </message>
    <message>
        <source>Mixing from the paint box… (Esc stops)</source>
        <extracomment>Under the mixer while &quot;Mix from the paint box&quot; searches.</extracomment>
        <translation>Mélange à partir de la boîte de peinture… (Échap arrête)</translation>
    </message>
    <message>
        <source>Search stopped.</source>
        <extracomment>Under the mixer, when Esc or a change of the paints stopped &quot;Mix from the paints&quot; or &quot;from the paint box&quot;.</extracomment>
        <translation>Recherche arrêtée.</translation>
    </message>
    <message>
        <source>Mix from the paint box</source>
        <translation>Mélanger à partir de la boîte de peinture</translation>
    </message>
</context>
<context>
    <name>tintara::PictureLoader</name>
    <message>
        <source>Opening</source>
        <translation>Ouverture</translation>
    </message>
    <message>
        <source>Opening the picture…</source>
        <translation>Ouverture de l’image…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>tintara::PicturePicking</name>
    <message>
        <source>Pick</source>
        <translation>Prélèvement</translation>
    </message>
    <message>
        <source>Choose colour</source>
        <translation>Choix de couleur</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no file on this computer.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un fichier de cet ordinateur.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’existe pas.</translation>
    </message>
</context>
<context>
    <name>tintara::PortalColourPick</name>
    <message>
        <source>The colour could not be picked from the screen.</source>
        <translation>Impossible de prélever la couleur à l’écran.</translation>
    </message>
    <message>
        <source>The desktop&apos;s colour picker did not answer.</source>
        <translation>Le sélecteur de couleur du bureau n’a pas répondu.</translation>
    </message>
    <message>
        <source>The desktop&apos;s colour picker failed: %1</source>
        <translation>Le sélecteur de couleur du bureau a échoué : %1</translation>
    </message>
    <message>
        <source>The desktop&apos;s colour picker answered with no colour that can be shown.</source>
        <translation>Le sélecteur de couleur du bureau n’a renvoyé aucune couleur affichable.</translation>
    </message>
</context>
<context>
    <name>tintara::SampleSaving</name>
    <message>
        <source>JPEG sample</source>
        <translation>Échantillon JPEG</translation>
    </message>
    <message>
        <source>Exact PNG sample</source>
        <translation>Échantillon PNG exact</translation>
    </message>
</context>
<context>
    <name>tintara::ScreenPicker</name>
    <message>
        <source>This desktop does not let programs pick colours from the screen.</source>
        <translation>Ce bureau ne permet pas aux programmes de prélever des couleurs à l’écran.</translation>
    </message>
</context>
<context>
    <name>tintara::SwatchRow</name>
    <message>
        <source>Carry to the window</source>
        <translation>Emporter dans la fenêtre</translation>
    </message>
    <message>
        <source>Add to the palette</source>
        <translation>Ajouter à la palette</translation>
    </message>
</context>
<context>
    <name>tintara::VisionChoice</name>
    <message>
        <source>Severity</source>
        <translation>Sévérité</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>The picture and the book show the colours as seen with it (after Machado, Oliveira and Fernandes, 2009); picking takes the true colours.</source>
        <translation>L’image et le nuancier montrent les couleurs telles qu’elles sont alors perçues (d’après Machado, Oliveira et Fernandes, 2009)&#xa0;; le prélèvement prend les couleurs réelles.</translation>
    </message>
</context>
<context>
    <name>tintara::X11ScreenPick</name>
    <message>
        <source>There is no screen to pick a colour from.</source>
        <translation>Aucun écran sur lequel prélever une couleur.</translation>
    </message>
</context>
</TS>
