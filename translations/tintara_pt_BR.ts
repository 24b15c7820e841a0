<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AtomicFile</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Não é possível criar o arquivo “%1”. %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Não é possível gravar o arquivo “%1”. %2</translation>
    </message>
    <message>
        <source>Its owner and group cannot be kept: %1</source>
        <translation>Não é possível manter o dono e o grupo do arquivo: %1</translation>
    </message>
    <message>
        <source>It has other hard links, which replacing it would break</source>
        <translation>O arquivo tem outros links físicos, que seriam quebrados ao substituí-lo</translation>
    </message>
</context>
<context>
    <name>ColourBookWindow</name>
    <message>
        <source>GIMP palette</source>
        <translation>Paleta do GIMP</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange</source>
        <translation>Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>Krita palette</source>
        <translation>Paleta do Krita</translation>
    </message>
    <message>
        <source>LibreOffice palette</source>
        <translation>Paleta do LibreOffice</translation>
    </message>
    <message>
        <source>CSS custom properties</source>
        <translation>Propriedades personalizadas CSS</translation>
    </message>
    <message>
        <source>List of hex colours</source>
        <translation>Lista de cores hexadecimais</translation>
    </message>
</context>
<context>
    <name>ColourText</name>
    <message>
        <source>The text is empty</source>
        <translation>O texto está vazio</translation>
    </message>
    <message>
        <source>Not a colour: &quot;%1&quot;</source>
        <translation>Não é uma cor: “%1”</translation>
    </message>
    <message>
        <source>Transparent is no colour that a place can show</source>
        <translation>Transparente não é uma cor que um campo de cor possa mostrar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a hex colour: only the digits 0 to 9 and A to F follow #</source>
        <translation>“%1” não é uma cor hexadecimal: depois do # vêm apenas os dígitos de 0 a 9 e de A a F</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; is not a hex colour: it has %n digits, not 3, 4, 6 or 8</source>
        <translation>
            <numerusform>“%1” não é uma cor hexadecimal: tem %n dígito, e não 3, 4, 6 ou 8</numerusform>
            <numerusform>“%1” não é uma cor hexadecimal: tem %n dígitos, e não 3, 4, 6 ou 8</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>“%1” não é um número</translation>
    </message>
    <message>
        <source>%1 is not a channel value from 0 to 255</source>
        <translation>%1 não é um valor de canal de 0 a 255</translation>
    </message>
    <message>
        <source>%1 is not a channel value from 0% to 100%</source>
        <translation>%1 não é um valor de canal de 0% a 100%</translation>
    </message>
    <message>
        <source>%1 is not a hue: write degrees, as 120 or 120deg</source>
        <translation>%1 não é um matiz: escreva em graus, como 120 ou 120deg</translation>
    </message>
    <message>
        <source>%1 is not a saturation from 0% to 100%</source>
        <translation>%1 não é uma saturação de 0% a 100%</translation>
    </message>
    <message>
        <source>%1 is not a lightness from 0% to 100%</source>
        <translation>%1 não é uma luminosidade de 0% a 100%</translation>
    </message>
    <message>
        <source>%1 is not a chroma: it is 0 or more</source>
        <translation>%1 não é um croma: o croma é 0 ou mais</translation>
    </message>
    <message>
        <source>%1 is not an opacity</source>
        <translation>%1 não é uma opacidade</translation>
    </message>
    <message>
        <source>A value is missing between two commas</source>
        <translation>Falta um valor entre duas vírgulas</translation>
    </message>
    <message>
        <source>Values are separated by commas or by spaces, not by both</source>
        <translation>Os valores são separados por vírgulas ou por espaços, não pelos dois</translation>
    </message>
    <message>
        <source>One opacity follows the &quot;/&quot;</source>
        <translation>Depois da “/” vem uma única opacidade</translation>
    </message>
    <message>
        <source>&quot;%1&quot; lacks its closing &quot;)&quot;</source>
        <translation>Falta o “)” de fechamento em “%1”</translation>
    </message>
    <message>
        <source>Nothing may follow the &quot;)&quot; of &quot;%1&quot;</source>
        <translation>Nada pode vir depois do “)” de “%1”</translation>
    </message>
    <message>
        <source>oklch() takes its values separated by spaces, not by commas</source>
        <translation>oklch() recebe os valores separados por espaços, não por vírgulas</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; holds %n values, not red, green and blue</source>
        <translation>
            <numerusform>“%1” contém %n valor, e não vermelho, verde e azul</numerusform>
            <numerusform>“%1” contém %n valores, e não vermelho, verde e azul</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; holds %n values, not hue, saturation and lightness</source>
        <translation>
            <numerusform>“%1” contém %n valor, e não matiz, saturação e luminosidade</numerusform>
            <numerusform>“%1” contém %n valores, e não matiz, saturação e luminosidade</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; holds %n values, not lightness, chroma and hue</source>
        <translation>
            <numerusform>“%1” contém %n valor, e não luminosidade, croma e matiz</numerusform>
            <numerusform>“%1” contém %n valores, e não luminosidade, croma e matiz</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; lies outside the sRGB colours that a place can show</source>
        <translation>“%1” está fora das cores sRGB que um campo de cor pode mostrar</translation>
    </message>
    <message>
        <source>%1, red %2, green %3, blue %4</source>
        <translation>%1, vermelho %2, verde %3, azul %4</translation>
    </message>
</context>
<context>
    <name>HarmonyRows</name>
    <message>
        <source>Complementary</source>
        <translation>Complementares</translation>
    </message>
    <message>
        <source>Analogous</source>
        <translation>Análogas</translation>
    </message>
    <message>
        <source>Triadic</source>
        <translation>Triádicas</translation>
    </message>
    <message>
        <source>Split complementary</source>
        <translation>Complementares divididas</translation>
    </message>
    <message>
        <source>Tetradic</source>
        <translation>Tetrádicas</translation>
    </message>
    <message>
        <source>Tints</source>
        <translation>Tons claros</translation>
    </message>
    <message>
        <source>Shades</source>
        <translation>Tons escuros</translation>
    </message>
    <message>
        <source>Tones</source>
        <translation>Tons acinzentados</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Visit Web Site</source>
        <translation>Visitar o site</translation>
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
        <translation>Crie qualquer cor.
Misture cores.
Abra uma foto ou arraste uma foto para a
janela do programa.
Clique com o mouse na foto.
Clique com o mouse em uma cor: aparece o
aviso “ADICIONAR COR”;
depois clique no lugar escolhido para a cor.</translation>
    </message>
    <message>
        <source>The author of the program
The Tintara developers</source>
        <translation>Autores do programa
Os desenvolvedores do Tintara</translation>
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
        <translation>Misturar como luz ou como tinta.
Como luz (o modo inicial) faz a média das
tintas, como se combinam luzes coloridas:
amarelo e azul dão cinza.
Como tinta mistura os pigmentos: amarelo e
azul dão verde, o branco clareia, o preto
escurece.
Escolha no menu de uma tinta ou da cor da
mistura (botão direito) ou tecle Ctrl+Shift+M.
O menu de uma tinta define a força dela: mais
para uma tinta que domina o branco, menos
para uma tinta fraca.</translation>
    </message>
    <message>
        <source>Every colour has a menu (right button): copy
it as text, paste or type one, mix it from the
paints. The swatches&apos; menu saves and loads them
as a palette, or brings back the start colours.</source>
        <translation>Toda cor tem um menu (botão direito): copiá-la
como texto, colar ou digitar outra, misturá-la
com as tintas. O menu das amostras as salva e
carrega como paleta, ou restaura as cores
iniciais.</translation>
    </message>
    <message>
        <source>In «MIXING OF PAINTS» proportions of paints are shown.
In «COLOUR STRUCTURE» three colours are shown and
brightness of these colours. Connection of three
colours of various brightness.</source>
        <translation>Em “MISTURA” aparecem as proporções das
tintas. Em “COMPOSIÇÃO DA COR” aparecem três
cores e o brilho de cada uma: a cor nasce da
combinação das três em brilhos diferentes.</translation>
    </message>
    <message>
        <source>Mix from the paints (Ctrl+M) sets the shares
that come closest to a colour, and says a recipe
in whole parts under the mixer, such as
«2 parts Yellow, 1 part Blue»: measure the paints
in those proportions, with any spoon or tube.</source>
        <translation>Misturar com as tintas (Ctrl+M) ajusta as
proporções que mais se aproximam de uma cor e
mostra sob o misturador uma receita em partes
inteiras, como “2 partes de Amarelo, 1 parte
de Azul”: meça as tintas nessas proporções,
com qualquer colher ou tubo.</translation>
    </message>
    <message>
        <source>Paints like the tubes.
Describe a paint from its swatch card (its menu):
the paint alone, a tint of it with white and
the parts of each; it then tints as it did.
Or carry a measured paint onto it from the
colour book (Ctrl+B). The mixed colour carried
onto a paint is a premix that mixes again.</source>
        <translation>Tintas como as de tubo.
Descreva uma tinta pela cartela de amostra
(no menu dela): a tinta pura, ela clareada com
branco e as partes de cada uma; então ela
clareia como na cartela. Ou leve até ela uma
tinta medida do livro de cores (Ctrl+B). A cor
da mistura levada para uma tinta é uma
pré-mistura, que se mistura de novo.</translation>
    </message>
    <message>
        <source>The measured paints: oil paints of the Revigo
project (Geldof, Proaño Gaibor, Kirchner and
Ligterink, Heritage Science 6:17, 2018), CC0;
«Acrylic paint measurements by Michal Iwanicki
(PaintMixing), CC BY 4.0».</source>
        <translation>As tintas medidas: tintas a óleo do projeto
Revigo (Geldof, Proaño Gaibor, Kirchner e
Ligterink, Heritage Science 6:17, 2018), CC0;
“Acrylic paint measurements by Michal
Iwanicki (PaintMixing), CC BY 4.0”.</translation>
    </message>
    <message>
        <source>The paint box.
Mark a palette of up to 24 paints in the colour
book with «Use as paint box»: your own tubes, or
the measured paints. Mix from the paint box
(Ctrl+Shift+B) chooses the best four of them and
their shares, puts them on the paints and says
the recipe. It can take minutes; Esc stops it.</source>
        <translation>A caixa de tintas.
Marque no livro de cores uma paleta de até 24
tintas com «Usar como caixa de tintas»: seus
próprios tubos ou as tintas medidas. Misturar da
caixa de tintas (Ctrl+Shift+B) escolhe as quatro
melhores e suas partes, coloca-as nas tintas e diz
a receita. Pode levar minutos; Esc interrompe.</translation>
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
L  lupa sobre a imagem: os pixels dela.
P  capturar uma cor em qualquer lugar da tela.
Ctrl+M  misturar a cor composta com as tintas.
Ctrl+Shift+B  misturá-la da caixa de tintas.
Ctrl+Shift+M  misturar como luz ou como tinta.
Ctrl+L  digitar uma cor: #336699, rgb(), nome.
Ctrl+Z  desfazer;
Ctrl+Shift+Z ou Ctrl+Y  refazer.
Ctrl+C  copiar a cor composta.
Ctrl+V  colar cor, imagem ou arquivo.
Esc  largar a cor carregada, parar uma busca.
Ctrl+O  abrir uma imagem; F1  esta ajuda;
Ctrl+Q  fechar a janela.</translation>
    </message>
</context>
<context>
    <name>MainWindowDesign</name>
    <message>
        <source>COLOUR STRUCTURE</source>
        <translation>COMPOSIÇÃO DA COR</translation>
    </message>
    <message>
        <source>MIXING OF PAINTS</source>
        <translation>MISTURA</translation>
    </message>
    <message>
        <source>TO ADD COLOUR</source>
        <translation>ADICIONAR COR</translation>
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
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Picked colour</source>
        <translation>Cor capturada</translation>
    </message>
    <message>
        <source> OPEN</source>
        <translation> ABRIR</translation>
    </message>
    <message>
        <source>Open picture</source>
        <translation>Abrir imagem</translation>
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
        <translation>SALVAR</translation>
    </message>
    <message>
        <source>Save picked colour</source>
        <translation>Salvar cor capturada</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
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
        <translation>Proporção da tinta 1</translation>
    </message>
    <message>
        <source>Share of paint 2</source>
        <translation>Proporção da tinta 2</translation>
    </message>
    <message>
        <source>Share of paint 3</source>
        <translation>Proporção da tinta 3</translation>
    </message>
    <message>
        <source>Structure colour</source>
        <translation>Cor composta</translation>
    </message>
    <message>
        <source>Mixed colour</source>
        <translation>Cor da mistura</translation>
    </message>
    <message>
        <source>Share of paint 4</source>
        <translation>Proporção da tinta 4</translation>
    </message>
    <message>
        <source>Save big swatch colour</source>
        <translation>Salvar cor da amostra grande</translation>
    </message>
    <message>
        <source>Big swatch</source>
        <translation>Amostra grande</translation>
    </message>
    <message>
        <source>Swatch 2</source>
        <translation>Amostra 2</translation>
    </message>
    <message>
        <source>Swatch 3</source>
        <translation>Amostra 3</translation>
    </message>
    <message>
        <source>Swatch 4</source>
        <translation>Amostra 4</translation>
    </message>
    <message>
        <source>Swatch 5</source>
        <translation>Amostra 5</translation>
    </message>
    <message>
        <source>Swatch 6</source>
        <translation>Amostra 6</translation>
    </message>
    <message>
        <source>Swatch 7</source>
        <translation>Amostra 7</translation>
    </message>
    <message>
        <source>Swatch 8</source>
        <translation>Amostra 8</translation>
    </message>
    <message>
        <source>Swatch 9</source>
        <translation>Amostra 9</translation>
    </message>
    <message>
        <source>Swatch 10</source>
        <translation>Amostra 10</translation>
    </message>
    <message>
        <source>Swatch 11</source>
        <translation>Amostra 11</translation>
    </message>
    <message>
        <source>Swatch 12</source>
        <translation>Amostra 12</translation>
    </message>
    <message>
        <source>Swatch 13</source>
        <translation>Amostra 13</translation>
    </message>
    <message>
        <source>Swatch 14</source>
        <translation>Amostra 14</translation>
    </message>
    <message>
        <source>Swatch 15</source>
        <translation>Amostra 15</translation>
    </message>
    <message>
        <source>Swatch 16</source>
        <translation>Amostra 16</translation>
    </message>
    <message>
        <source>Swatch 17</source>
        <translation>Amostra 17</translation>
    </message>
    <message>
        <source>Swatch 18</source>
        <translation>Amostra 18</translation>
    </message>
    <message>
        <source>Swatch 19</source>
        <translation>Amostra 19</translation>
    </message>
    <message>
        <source>Swatch 20</source>
        <translation>Amostra 20</translation>
    </message>
    <message>
        <source>Swatch 21</source>
        <translation>Amostra 21</translation>
    </message>
    <message>
        <source>Swatch 22</source>
        <translation>Amostra 22</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>AJUDA</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
</context>
<context>
    <name>MeasuredPaints</name>
    <message>
        <source>Oil paints (measured)</source>
        <translation>Tintas a óleo (medidas)</translation>
    </message>
    <message>
        <source>Acrylic paints (measured)</source>
        <translation>Tintas acrílicas (medidas)</translation>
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
        <translation>%1, próxima da cor CSS %2</translation>
    </message>
    <message>
        <source>%1, mixed like paint</source>
        <translation>%1, misturada como tinta</translation>
    </message>
    <message>
        <source>plain colour, strength %1</source>
        <translation>cor simples, força %1</translation>
    </message>
    <message>
        <source>described from a swatch card, strength %1</source>
        <translation>descrita por uma cartela de amostra, força %1</translation>
    </message>
    <message>
        <source>measured paint, strength %1</source>
        <translation>tinta medida, força %1</translation>
    </message>
    <message>
        <source>premix, strength %1</source>
        <translation>pré-mistura, força %1</translation>
    </message>
</context>
<context>
    <name>PaletteFile</name>
    <message>
        <source>Line %1: the red value is missing</source>
        <translation>Linha %1: falta o valor de vermelho</translation>
    </message>
    <message>
        <source>Line %1: the green value is missing</source>
        <translation>Linha %1: falta o valor de verde</translation>
    </message>
    <message>
        <source>Line %1: the blue value is missing</source>
        <translation>Linha %1: falta o valor de azul</translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; is not a number</source>
        <translation>Linha %1: “%2” não é um número</translation>
    </message>
    <message>
        <source>Line %1: %2 is not a channel value from 0 to 255</source>
        <translation>Linha %1: %2 não é um valor de canal de 0 a 255</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be opened as a palette</source>
        <translation>Não foi possível abrir o arquivo “%1” como paleta</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large to be a GIMP palette</source>
        <translation>O arquivo “%1” é grande demais para ser uma paleta do GIMP</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a GIMP palette</source>
        <translation>O arquivo “%1” não é uma paleta do GIMP</translation>
    </message>
    <message>
        <source>The palette &quot;%1&quot; cannot be read. %2</source>
        <translation>Não é possível ler a paleta “%1”. %2</translation>
    </message>
    <message>
        <source>the red value is missing</source>
        <translation>falta o valor de vermelho</translation>
    </message>
    <message>
        <source>the green value is missing</source>
        <translation>falta o valor de verde</translation>
    </message>
    <message>
        <source>the blue value is missing</source>
        <translation>falta o valor de azul</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>“%1” não é um número</translation>
    </message>
    <message>
        <source>%1 is not a channel value from 0 to 255</source>
        <translation>%1 não é um valor de canal de 0 a 255</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour of six hex digits</source>
        <translation>“%1” não é uma cor de seis dígitos hexadecimais</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour value</source>
        <translation>“%1” não é um valor de cor</translation>
    </message>
    <message>
        <source>colours of the model &quot;%1&quot; cannot be read</source>
        <translation>não é possível ler cores do modelo “%1”</translation>
    </message>
    <message>
        <source>the XML is broken: %1</source>
        <translation>o XML está corrompido: %1</translation>
    </message>
    <message>
        <source>a comment starts here and is never closed</source>
        <translation>um comentário começa aqui e nunca é fechado</translation>
    </message>
    <message>
        <source>the palette holds more than %1 colours</source>
        <translation>a paleta contém mais de %1 cores</translation>
    </message>
    <message>
        <source>the file is of version %1, which cannot be read</source>
        <translation>o arquivo é da versão %1, que não pode ser lida</translation>
    </message>
    <message>
        <source>the file is too short for the %1 blocks it announces</source>
        <translation>o arquivo é curto demais para os %1 blocos que anuncia</translation>
    </message>
    <message>
        <source>the block&apos;s length of %1 bytes does not fit its contents or the file</source>
        <translation>o comprimento do bloco, de %1 bytes, não condiz com o conteúdo dele nem com o arquivo</translation>
    </message>
    <message>
        <source>the name&apos;s length of %1 characters runs past its block</source>
        <translation>o comprimento do nome, de %1 caracteres, ultrapassa o bloco dele</translation>
    </message>
    <message>
        <source>the name is not ended by a 0 or holds one inside</source>
        <translation>o nome não termina com um 0 ou contém um 0 no meio</translation>
    </message>
    <message>
        <source>the name holds half of a UTF-16 character (an unpaired surrogate)</source>
        <translation>o nome contém metade de um caractere UTF-16 (um substituto sem par)</translation>
    </message>
    <message>
        <source>a colour value is not a finite number</source>
        <translation>um valor de cor não é um número finito</translation>
    </message>
    <message>
        <source>It is no zip archive: %1</source>
        <translation>Não é um arquivo zip: %1</translation>
    </message>
    <message>
        <source>The archive holds no %1</source>
        <translation>O arquivo compactado não contém %1</translation>
    </message>
    <message>
        <source>%1 in the archive unpacks to more than %2 bytes</source>
        <translation>%1, no arquivo compactado, ocupa mais de %2 bytes ao ser descompactado</translation>
    </message>
    <message>
        <source>%1 in the archive is damaged: its data disagree with its size or check sum</source>
        <translation>%1, no arquivo compactado, está danificado: os dados não condizem com o tamanho ou com a soma de verificação</translation>
    </message>
    <message>
        <source>The palette could not be packed: %1</source>
        <translation>Não foi possível compactar a paleta: %1</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; holds no %2 palette</source>
        <translation>O arquivo “%1” não contém nenhuma paleta %2</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, linha %2: %3</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Linha %1: %2</translation>
    </message>
    <message>
        <source>Byte %1: %2</source>
        <translation>Byte %1: %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is of no palette kind that can be read: palettes have names ending in %2</source>
        <translation>O arquivo “%1” não é de nenhum tipo de paleta legível: as paletas têm nomes terminados em %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large to be a palette: more than %2 MiB</source>
        <translation>O arquivo “%1” é grande demais para ser uma paleta: mais de %2 MiB</translation>
    </message>
    <message>
        <source>No palette can be written as &quot;%1&quot;: palettes have names ending in %2</source>
        <translation>Nenhuma paleta pode ser gravada como “%1”: as paletas têm nomes terminados em %2</translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>The file &quot;%1&quot; could not be opened as a picture.</source>
        <translation>Não foi possível abrir o arquivo “%1” como imagem.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large to open: it has more than %2 million pixels.</source>
        <translation>A imagem “%1” é grande demais para abrir: tem mais de %2 milhões de pixels.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large to open: a side is longer than %2 pixels.</source>
        <translation>A imagem “%1” é grande demais para abrir: um lado tem mais de %2 pixels.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large to open: it takes more than %2 MB.</source>
        <translation>A imagem “%1” é grande demais para abrir: ocupa mais de %2 MB.</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>GIF Image</source>
        <translation>Imagem GIF</translation>
    </message>
    <message>
        <source>Portable Network Graphics</source>
        <translation>Imagem PNG</translation>
    </message>
    <message>
        <source>JPEG Image File</source>
        <translation>Arquivo de imagem JPEG</translation>
    </message>
    <message>
        <source>Bitmaps</source>
        <translation>Bitmaps</translation>
    </message>
    <message>
        <source>TIFF Images</source>
        <translation>Imagens TIFF</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Ícones</translation>
    </message>
    <message>
        <source>Enhanced Metafiles</source>
        <translation>Metarquivos avançados</translation>
    </message>
    <message>
        <source>Metafiles</source>
        <translation>Metarquivos</translation>
    </message>
    <message>
        <source>All (%1)</source>
        <translation>Todas as imagens (%1)</translation>
    </message>
    <message>
        <source>HEIF Images</source>
        <translation>Imagens HEIF</translation>
    </message>
    <message>
        <source>AVIF Images</source>
        <translation>Imagens AVIF</translation>
    </message>
    <message>
        <source>WebP Images</source>
        <translation>Imagens WebP</translation>
    </message>
    <message>
        <source>JPEG XL Images</source>
        <translation>Imagens JPEG XL</translation>
    </message>
</context>
<context>
    <name>RecipeText</name>
    <message>
        <source>%1, not visible</source>
        <translation>%1, imperceptível</translation>
    </message>
    <message>
        <source>%1, hardly visible</source>
        <translation>%1, quase imperceptível</translation>
    </message>
    <message>
        <source>%1, visible</source>
        <translation>%1, perceptível</translation>
    </message>
    <message>
        <source>%1, far</source>
        <translation>%1, muito diferente</translation>
    </message>
    <message>
        <source>%1 (paint %2)</source>
        <translation>%1 (tinta %2)</translation>
    </message>
    <message>
        <source>%1: outside what these paints can mix</source>
        <translation>%1: fora do alcance destas tintas</translation>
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
        <translation>Já existe um arquivo chamado “%1”. Substituí-lo pela nova amostra de cor?</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; already exists. Replace it with these swatches?</source>
        <translation>Já existe um arquivo chamado “%1”. Substituí-lo por estas amostras?</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; already exists. Replace it with this palette?</source>
        <translation>Já existe um arquivo chamado “%1”. Substituí-lo por esta paleta?</translation>
    </message>
</context>
<context>
    <name>VisionChoice</name>
    <message>
        <source>Normal vision</source>
        <translation>Visão normal</translation>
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
        <translation>Componha cores, misture tintas e capture cores de fotos.</translation>
    </message>
    <message>
        <source>A picture to show: a file or a file: address.</source>
        <translation>Uma imagem a mostrar: um arquivo ou um endereço file:.</translation>
    </message>
    <message>
        <source>[picture]</source>
        <translation>[imagem]</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>Erro do aplicativo</translation>
    </message>
</context>
<context>
    <name>tintara::BackgroundWriter</name>
    <message>
        <source>The file could not be written.</source>
        <translation>Não foi possível gravar o arquivo.</translation>
    </message>
</context>
<context>
    <name>tintara::BookEntries</name>
    <message numerus="yes">
        <source>Remove %n colour(s) from the book</source>
        <translation>
            <numerusform>Remover %n cor do livro</numerusform>
            <numerusform>Remover %n cores do livro</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %n colour(s) in the book</source>
        <translation>
            <numerusform>Mover %n cor no livro</numerusform>
            <numerusform>Mover %n cores no livro</numerusform>
        </translation>
    </message>
    <message>
        <source>Rename a colour in the book</source>
        <translation>Renomear uma cor no livro</translation>
    </message>
    <message numerus="yes">
        <source>Add %n colour(s) to the book</source>
        <translation>
            <numerusform>Adicionar %n cor ao livro</numerusform>
            <numerusform>Adicionar %n cores ao livro</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a colour to the book</source>
        <translation>Adicionar uma cor ao livro</translation>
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
        <translation>Livro de cores</translation>
    </message>
    <message>
        <source>Colours of the palette</source>
        <translation>Cores da paleta</translation>
    </message>
    <message>
        <source>New palette</source>
        <translation>Nova paleta</translation>
    </message>
    <message>
        <source>Remove palette</source>
        <translation>Remover paleta</translation>
    </message>
    <message>
        <source>Add swatches</source>
        <translation>Adicionar amostras</translation>
    </message>
    <message>
        <source>Load into swatches</source>
        <translation>Carregar nas amostras</translation>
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
        <translation>Adicionar cor composta</translation>
    </message>
    <message>
        <source>Remove colours</source>
        <translation>Remover cores</translation>
    </message>
    <message>
        <source>Harmonies</source>
        <translation>Harmonias</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Colour vision</source>
        <translation>Visão de cores</translation>
    </message>
    <message>
        <source>Picked</source>
        <translation>Cores capturadas</translation>
    </message>
    <message>
        <source>Rename palette</source>
        <translation>Renomear paleta</translation>
    </message>
    <message>
        <source>Palette %1</source>
        <translation>Paleta %1</translation>
    </message>
    <message>
        <source>Swatches</source>
        <translation>Amostras</translation>
    </message>
    <message>
        <source>Import palette</source>
        <translation>Importar paleta</translation>
    </message>
    <message numerus="yes">
        <source>%n colour(s) of the palette came in another colour model and were converted to sRGB.</source>
        <translation>
            <numerusform>%n cor da paleta estava em outro modelo de cor e foi convertida para sRGB.</numerusform>
            <numerusform>%n cores da paleta estavam em outro modelo de cor e foram convertidas para sRGB.</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a colour to the book</source>
        <translation>Adicionar uma cor ao livro</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n colour(s) from the book</source>
        <translation>
            <numerusform>Remover %n cor do livro</numerusform>
            <numerusform>Remover %n cores do livro</numerusform>
        </translation>
    </message>
    <message>
        <source>Carry to the window</source>
        <translation>Levar para a janela</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Use as paint box</source>
        <translation>Usar como caixa de tintas</translation>
    </message>
    <message>
        <source>No paint box</source>
        <translation>Sem caixa de tintas</translation>
    </message>
    <message>
        <source>&quot;Mix from the paint box&quot; (Ctrl+Shift+B) chooses up to four paints of this palette</source>
        <extracomment>The button that marks the palette shown as the paint box.</extracomment>
        <translation>«Misturar da caixa de tintas» (Ctrl+Shift+B) escolhe até quatro tintas desta paleta</translation>
    </message>
    <message>
        <source>The paint box</source>
        <translation>A caixa de tintas</translation>
    </message>
</context>
<context>
    <name>tintara::ColourEntryDialog</name>
    <message>
        <source>Enter colour</source>
        <translation>Digitar cor</translation>
    </message>
    <message>
        <source>&amp;Colour (#RRGGBB, rgb(), hsl() or a name):</source>
        <translation>&amp;Cor (#RRGGBB, rgb(), hsl() ou um nome):</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Why the colour is refused</source>
        <translation>Por que a cor foi recusada</translation>
    </message>
</context>
<context>
    <name>tintara::ColourExchange</name>
    <message>
        <source>Drop on %1</source>
        <translation>Soltar em %1</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Copiar %1</translation>
    </message>
    <message>
        <source>Paste colour</source>
        <translation>Colar cor</translation>
    </message>
    <message>
        <source>Paste on %1</source>
        <translation>Colar em %1</translation>
    </message>
    <message>
        <source>Enter colour…</source>
        <translation>Digitar cor…</translation>
    </message>
    <message>
        <source>Mix from the paints</source>
        <translation>Misturar com as tintas</translation>
    </message>
    <message>
        <source>Pick from screen</source>
        <translation>Capturar da tela</translation>
    </message>
    <message>
        <source>Save swatches as palette…</source>
        <translation>Salvar amostras como paleta…</translation>
    </message>
    <message>
        <source>Load palette…</source>
        <translation>Carregar paleta…</translation>
    </message>
    <message>
        <source>Reset to the start colours</source>
        <translation>Restaurar as cores iniciais</translation>
    </message>
    <message>
        <source>Enter colour on %1</source>
        <translation>Digitar cor em %1</translation>
    </message>
    <message>
        <source>Enter colour</source>
        <translation>Digitar cor</translation>
    </message>
    <message>
        <source>The program that holds the clipboard did not answer: nothing was pasted</source>
        <translation>O programa que detém a área de transferência não respondeu: nada foi colado</translation>
    </message>
    <message>
        <source>clipboard image</source>
        <translation>imagem da área de transferência</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>The clipboard holds no colour, picture or file name to paste</source>
        <translation>A área de transferência não contém cor, imagem nem nome de arquivo para colar</translation>
    </message>
    <message>
        <source>Reset swatches</source>
        <translation>Restaurar amostras</translation>
    </message>
    <message>
        <source>Load palette</source>
        <translation>Carregar paleta</translation>
    </message>
    <message>
        <source>GIMP Palette (*.gpl)</source>
        <translation>Paleta do GIMP (*.gpl)</translation>
    </message>
    <message>
        <source>The palette holds no colours</source>
        <translation>A paleta não contém cores</translation>
    </message>
    <message numerus="yes">
        <source>Loaded %n colours into the first %n swatches</source>
        <translation>
            <numerusform>%n cor carregada em %n amostra</numerusform>
            <numerusform>%n cores carregadas nas primeiras %n amostras</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Loaded the first %1 of %n colours</source>
        <translation>
            <numerusform>Carregadas as primeiras %1 de %n cor</numerusform>
            <numerusform>Carregadas as primeiras %1 de %n cores</numerusform>
        </translation>
    </message>
    <message>
        <source>Add to colour book</source>
        <translation>Adicionar ao livro de cores</translation>
    </message>
    <message>
        <source>Colour book</source>
        <translation>Livro de cores</translation>
    </message>
    <message>
        <source>Mix from the paint box</source>
        <translation>Misturar da caixa de tintas</translation>
    </message>
</context>
<context>
    <name>tintara::ContrastCheck</name>
    <message>
        <source>Sample text, and large text</source>
        <translation>Texto de exemplo e texto grande</translation>
    </message>
    <message>
        <source>Selected as text</source>
        <translation>Selecionada como texto</translation>
    </message>
    <message>
        <source>Selected as background</source>
        <translation>Selecionada como fundo</translation>
    </message>
    <message>
        <source>Nearest text colour for AA</source>
        <translation>Cor de texto mais próxima (AA)</translation>
    </message>
    <message>
        <source>Nearest text colour for AAA</source>
        <translation>Cor de texto mais próxima (AAA)</translation>
    </message>
    <message>
        <source>Add text colour</source>
        <translation>Adicionar cor do texto</translation>
    </message>
    <message>
        <source>passes</source>
        <translation>aprovado</translation>
    </message>
    <message>
        <source>fails</source>
        <translation>reprovado</translation>
    </message>
    <message>
        <source>Contrast %1:1. AA: %2 for normal text, %3 for large text. AAA: %4 for normal text, %5 for large text. APCA: Lc %6.</source>
        <translation>Contraste %1:1. AA: %2 para texto normal, %3 para texto grande. AAA: %4 para texto normal, %5 para texto grande. APCA: Lc %6.</translation>
    </message>
    <message>
        <source>No text colour of this hue reaches AAA on this background.</source>
        <translation>Nenhuma cor de texto deste matiz atinge AAA neste fundo.</translation>
    </message>
    <message>
        <source>No text colour of this hue reaches AA on this background.</source>
        <translation>Nenhuma cor de texto deste matiz atinge AA neste fundo.</translation>
    </message>
</context>
<context>
    <name>tintara::HelpDialog</name>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto da ajuda</translation>
    </message>
    <message>
        <source>No web browser could be started to show %1</source>
        <translation>Não foi possível abrir um navegador para mostrar %1</translation>
    </message>
</context>
<context>
    <name>tintara::KeptColoursFile</name>
    <message>
        <source>It is far too large</source>
        <translation>O arquivo é grande demais</translation>
    </message>
    <message>
        <source>It was kept as &quot;%1&quot;.</source>
        <translation>O arquivo foi guardado como “%1”.</translation>
    </message>
    <message>
        <source>It could not be moved aside and stays as it is.</source>
        <translation>O arquivo não pôde ser posto de lado e permanece como está.</translation>
    </message>
    <message>
        <source>The colours kept from the last run could not be read from &quot;%1&quot;: %2. Tintara starts with its own colours. %3</source>
        <translation>Não foi possível ler de “%1” as cores guardadas da última execução: %2. O Tintara começa com as cores dele. %3</translation>
    </message>
    <message>
        <source>The colours cannot be kept for the next run. %1</source>
        <translation>Não é possível guardar as cores para a próxima execução. %1</translation>
    </message>
    <message>
        <source>Its swatches are no GIMP palette (line %1)</source>
        <translation>As amostras do arquivo não formam uma paleta do GIMP (linha %1)</translation>
    </message>
    <message numerus="yes">
        <source>It holds %n swatches instead of %1</source>
        <translation>
            <numerusform>O arquivo contém %n amostra em vez de %1</numerusform>
            <numerusform>O arquivo contém %n amostras em vez de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The %1 holds no colour</source>
        <translation>A entrada “%1” não contém cor</translation>
    </message>
    <message>
        <source>The %1 holds no number from 0 to %2</source>
        <translation>A entrada “%1” não contém um número de 0 a %2</translation>
    </message>
    <message>
        <source>The mixing is neither light nor paint</source>
        <translation>O modo de mistura não é nem luz nem tinta</translation>
    </message>
    <message>
        <source>Paint 0 does not exist</source>
        <translation>A tinta 0 não existe</translation>
    </message>
    <message>
        <source>Paint %1 is written wrongly</source>
        <translation>A tinta %1 está escrita incorretamente</translation>
    </message>
    <message>
        <source>Paint %1 holds no strength from 0.1 to 10</source>
        <translation>A tinta %1 não tem uma força de 0,1 a 10</translation>
    </message>
    <message>
        <source>Some of the window&apos;s colours are missing</source>
        <translation>Faltam algumas das cores da janela</translation>
    </message>
    <message>
        <source>It is no regular file that can be read</source>
        <translation>Não é um arquivo comum que possa ser lido</translation>
    </message>
    <message>
        <source>The colours kept from the last run cannot be read from &quot;%1&quot;: %2. Tintara starts with its own colours and cannot keep them.</source>
        <translation>As cores guardadas da última sessão não podem ser lidas de “%1”: %2. O Tintara começa com as próprias cores e não poderá guardá-las.</translation>
    </message>
    <message>
        <source>Another Tintara window keeps the colours: this window&apos;s colours will not be kept for the next run.</source>
        <translation>Outra janela do Tintara guarda as cores: as cores desta janela não serão guardadas para a próxima sessão.</translation>
    </message>
    <message>
        <source>A palette is damaged at line %1</source>
        <translation>Uma das paletas está danificada na linha %1</translation>
    </message>
    <message>
        <source>The colour book kept from the last run cannot be read from &quot;%1&quot;: %2. Tintara starts with an empty book and cannot keep it.</source>
        <translation>O livro de cores guardado da última sessão não pode ser lido de “%1”: %2. O Tintara começa com um livro vazio e não poderá guardá-lo.</translation>
    </message>
    <message>
        <source>The colour book kept from the last run could not be read from &quot;%1&quot;: %2. Tintara starts with an empty book. %3</source>
        <translation>Não foi possível ler de “%1” o livro de cores guardado da última execução: %2. O Tintara começa com um livro vazio. %3</translation>
    </message>
</context>
<context>
    <name>tintara::Loupe</name>
    <message>
        <source>Colour loupe</source>
        <translation>Lupa de cores</translation>
    </message>
    <message>
        <source>Hexadecimal colour</source>
        <translation>Cor hexadecimal</translation>
    </message>
    <message>
        <source>RGB colour</source>
        <translation>Cor RGB</translation>
    </message>
    <message>
        <source>no colour</source>
        <translation>nenhuma cor</translation>
    </message>
    <message>
        <source>%1, sample %2 by %2, still loading</source>
        <translation>%1, amostra de %2 por %2, ainda carregando</translation>
    </message>
    <message>
        <source>%1, sample %2 by %2</source>
        <translation>%1, amostra de %2 por %2</translation>
    </message>
</context>
<context>
    <name>tintara::MainWindow</name>
    <message>
        <source>Share of paint %1</source>
        <translation>Proporção da tinta %1</translation>
    </message>
    <message>
        <source>Colour structure</source>
        <translation>Composição da cor</translation>
    </message>
    <message>
        <source>like paint</source>
        <translation>como tinta</translation>
    </message>
    <message>
        <source>How close the mixture comes</source>
        <translation>Proximidade da mistura</translation>
    </message>
    <message>
        <source>Drop on %1</source>
        <translation>Soltar em %1</translation>
    </message>
    <message>
        <source>No paint box yet: choose a palette in the colour book (Ctrl+B) and &quot;Use as paint box&quot;.</source>
        <translation>Ainda não há caixa de tintas: escolha uma paleta no livro de cores (Ctrl+B) e «Usar como caixa de tintas».</translation>
    </message>
    <message>
        <source>The paint box &quot;%1&quot; holds no paints.</source>
        <extracomment>%1: the name of the palette marked as the paint box.</extracomment>
        <translation>A caixa de tintas «%1» não tem tintas.</translation>
    </message>
    <message numerus="yes">
        <source>The paint box &quot;%1&quot; holds %Ln paints: at most %L2 can be chosen from.</source>
        <extracomment>%1: the name of the palette marked as the paint box; %2: the most paints a paint box holds; %n: how many it holds.</extracomment>
        <translation>
            <numerusform>A caixa de tintas «%1» tem %Ln tinta: a escolha é entre no máximo %L2.</numerusform>
            <numerusform>A caixa de tintas «%1» tem %Ln tintas: a escolha é entre no máximo %L2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tintara::MixingChoice</name>
    <message>
        <source>Mix like light (average)</source>
        <translation>Misturar como luz (média)</translation>
    </message>
    <message>
        <source>Mix like paint (pigments)</source>
        <translation>Misturar como tinta (pigmentos)</translation>
    </message>
    <message>
        <source>Paint strength…</source>
        <translation>Força da tinta…</translation>
    </message>
    <message>
        <source>Mix like paint</source>
        <translation>Misturar como tinta</translation>
    </message>
    <message>
        <source>Mix like light</source>
        <translation>Misturar como luz</translation>
    </message>
    <message>
        <source>Strength of paint %1</source>
        <translation>Força da tinta %1</translation>
    </message>
    <message>
        <source>Describe paint…</source>
        <translation>Descrever tinta…</translation>
    </message>
    <message>
        <source>Rename paint…</source>
        <translation>Renomear tinta…</translation>
    </message>
    <message>
        <source>Strength of %1</source>
        <extracomment>%1 the paint&apos;s name.</extracomment>
        <translation>Força de %1</translation>
    </message>
    <message>
        <source>How strongly %1 colours a mixture like paint, from %2 to %3:
1 for an ordinary paint, more for one that overwhelms white.</source>
        <translation>Quanto %1 tinge uma mistura como tinta, de %2 a %3:
1 para uma tinta comum, mais para uma que domina o branco.</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Força</translation>
    </message>
    <message>
        <source>A strength is a number from %1 to %2.</source>
        <translation>A força é um número de %1 a %2.</translation>
    </message>
    <message>
        <source>Rename paint</source>
        <translation>Renomear tinta</translation>
    </message>
    <message>
        <source>New name of %1:</source>
        <extracomment>%1 the paint&apos;s name as it is.</extracomment>
        <translation>Novo nome de %1:</translation>
    </message>
    <message>
        <source>Rename paint %1</source>
        <translation>Renomear tinta %1</translation>
    </message>
    <message>
        <source>Describe paint %1</source>
        <translation>Descrever tinta %1</translation>
    </message>
</context>
<context>
    <name>tintara::PaintDescription</name>
    <message>
        <source>Describe paint</source>
        <translation>Descrever tinta</translation>
    </message>
    <message>
        <source>&amp;Masstone:</source>
        <translation>&amp;Tom de massa:</translation>
    </message>
    <message>
        <source>&amp;Tint with white:</source>
        <translation>C&amp;lareada com branco:</translation>
    </message>
    <message>
        <source>&amp;White:</source>
        <translation>&amp;Branco:</translation>
    </message>
    <message>
        <source>Masstone</source>
        <translation>Tom de massa</translation>
    </message>
    <message>
        <source>Tint with white</source>
        <translation>Clareada com branco</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Branco</translation>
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
        <translation>Cor capturada</translation>
    </message>
    <message>
        <source>Takes the colour picked last, from the picture (L for the loupe) or the screen</source>
        <translation>Usa a última cor capturada, da imagem (L para a lupa) ou da tela</translation>
    </message>
    <message>
        <source>Parts of paint</source>
        <translation>Partes de tinta</translation>
    </message>
    <message>
        <source>Parts of white</source>
        <translation>Partes de branco</translation>
    </message>
    <message>
        <source>parts paint to</source>
        <extracomment>Between the parts of paint and the parts of white of a tint: &quot;10.7 parts paint to 89.3 parts white&quot;.</extracomment>
        <translation>partes de tinta para</translation>
    </message>
    <message>
        <source>parts white</source>
        <translation>partes de branco</translation>
    </message>
    <message>
        <source>The tint the paint gives</source>
        <translation>A cor clareada que a tinta produz</translation>
    </message>
    <message>
        <source>The fit gives:</source>
        <translation>O ajuste dá:</translation>
    </message>
    <message>
        <source>A swatch card shows a paint alone (its masstone) beside a tint of it with white. From the two, and the parts they were mixed in, the paint is told how it absorbs and scatters light, so that it tints as the real paint does.</source>
        <translation>Uma cartela de amostra mostra uma tinta pura (seu tom de massa) ao lado dela clareada com branco. Com as duas, e as partes em que foram misturadas, determina-se como a tinta absorve e espalha a luz, para que ela clareie como a tinta real.</translation>
    </message>
    <message>
        <source>Each of the three colours is needed, as #RRGGBB, rgb() or a name.</source>
        <translation>As três cores são necessárias, como #RRGGBB, rgb() ou um nome.</translation>
    </message>
    <message>
        <source>%1, ΔE %2 from the card&apos;s tint</source>
        <extracomment>%1 the tint the fitted paint gives, %2 its difference from the card&apos;s tint.</extracomment>
        <translation>%1, ΔE %2 em relação à cor clareada da cartela</translation>
    </message>
    <message>
        <source>Mixed &amp;from:</source>
        <translation>&amp;Mistura:</translation>
    </message>
</context>
<context>
    <name>tintara::PaintMatching</name>
    <message>
        <source>Mix from the paints</source>
        <translation>Misturar com as tintas</translation>
    </message>
    <message>
        <source>%1; as the sliders now stand: %2</source>
        <translation>%1; com os controles na posição atual: %2</translation>
    </message>
    <message>
        <source>Mixing from the paints… (Esc stops)</source>
        <extracomment>Under the mixer while &quot;Mix from the paints&quot; searches.</extracomment>
        <translation>Misturando com as tintas… (Esc interrompe)</translation>
    </message>
    <message>
        <source>Mixing from the paint box… (Esc stops)</source>
        <extracomment>Under the mixer while &quot;Mix from the paint box&quot; searches.</extracomment>
        <translation>Misturando da caixa de tintas… (Esc interrompe)</translation>
    </message>
    <message>
        <source>Search stopped.</source>
        <extracomment>Under the mixer, when Esc or a change of the paints stopped &quot;Mix from the paints&quot; or &quot;from the paint box&quot;.</extracomment>
        <translation>Busca interrompida.</translation>
    </message>
    <message>
        <source>Mix from the paint box</source>
        <translation>Misturar da caixa de tintas</translation>
    </message>
</context>
<context>
    <name>tintara::PictureLoader</name>
    <message>
        <source>Opening</source>
        <translation>Abrindo</translation>
    </message>
    <message>
        <source>Opening the picture…</source>
        <translation>Abrindo a imagem…</translation>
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
        <translation>Capturar cor</translation>
    </message>
    <message>
        <source>Choose colour</source>
        <translation>Escolher cor</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no file on this computer.</source>
        <translation>“%1” não é um arquivo deste computador.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>O arquivo “%1” não existe.</translation>
    </message>
</context>
<context>
    <name>tintara::PortalColourPick</name>
    <message>
        <source>The colour could not be picked from the screen.</source>
        <translation>Não foi possível capturar a cor da tela.</translation>
    </message>
    <message>
        <source>The desktop&apos;s colour picker did not answer.</source>
        <translation>O seletor de cores da área de trabalho não respondeu.</translation>
    </message>
    <message>
        <source>The desktop&apos;s colour picker failed: %1</source>
        <translation>O seletor de cores da área de trabalho falhou: %1</translation>
    </message>
    <message>
        <source>The desktop&apos;s colour picker answered with no colour that can be shown.</source>
        <translation>O seletor de cores da área de trabalho não devolveu nenhuma cor que possa ser exibida.</translation>
    </message>
</context>
<context>
    <name>tintara::SampleSaving</name>
    <message>
        <source>JPEG sample</source>
        <translation>Amostra JPEG</translation>
    </message>
    <message>
        <source>Exact PNG sample</source>
        <translation>Amostra PNG exata</translation>
    </message>
</context>
<context>
    <name>tintara::ScreenPicker</name>
    <message>
        <source>This desktop does not let programs pick colours from the screen.</source>
        <translation>Este ambiente de trabalho não permite que programas capturem cores da tela.</translation>
    </message>
</context>
<context>
    <name>tintara::SwatchRow</name>
    <message>
        <source>Carry to the window</source>
        <translation>Levar para a janela</translation>
    </message>
    <message>
        <source>Add to the palette</source>
        <translation>Adicionar à paleta</translation>
    </message>
</context>
<context>
    <name>tintara::VisionChoice</name>
    <message>
        <source>Severity</source>
        <translation>Intensidade</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Simulação</translation>
    </message>
    <message>
        <source>The picture and the book show the colours as seen with it (after Machado, Oliveira and Fernandes, 2009); picking takes the true colours.</source>
        <translation>A imagem e o livro mostram as cores como são vistas com o tipo de visão escolhido (segundo Machado, Oliveira e Fernandes, 2009); a captura usa as cores verdadeiras.</translation>
    </message>
</context>
<context>
    <name>tintara::X11ScreenPick</name>
    <message>
        <source>There is no screen to pick a colour from.</source>
        <translation>Não há nenhuma tela da qual capturar uma cor.</translation>
    </message>
</context>
</TS>
