<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CssColourName</name>
    <message>
        <source>aliceblue</source>
        <translation>bleu glacier</translation>
    </message>
    <message>
        <source>antiquewhite</source>
        <translation>blanc antique</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>aquamarine</source>
        <translation>aigue-marine</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>blanc azuré</translation>
    </message>
    <message>
        <source>beige</source>
        <translation>beige</translation>
    </message>
    <message>
        <source>bisque</source>
        <translation>biscuit</translation>
    </message>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>blanchedalmond</source>
        <translation>blanc amande</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>blueviolet</source>
        <translation>bleu-violet</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>brun</translation>
    </message>
    <message>
        <source>burlywood</source>
        <translation>bois clair</translation>
    </message>
    <message>
        <source>cadetblue</source>
        <translation>bleu-vert grisé</translation>
    </message>
    <message>
        <source>chartreuse</source>
        <translation>vert chartreuse</translation>
    </message>
    <message>
        <source>chocolate</source>
        <translation>chocolat</translation>
    </message>
    <message>
        <source>coral</source>
        <translation>corail</translation>
    </message>
    <message>
        <source>cornflowerblue</source>
        <translation>bleuet</translation>
    </message>
    <message>
        <source>cornsilk</source>
        <translation>crème</translation>
    </message>
    <message>
        <source>crimson</source>
        <translation>cramoisi</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>darkblue</source>
        <translation>bleu foncé</translation>
    </message>
    <message>
        <source>darkcyan</source>
        <translation>cyan foncé</translation>
    </message>
    <message>
        <source>darkgoldenrod</source>
        <translation>ocre foncé</translation>
    </message>
    <message>
        <source>darkgray</source>
        <translation>gris cendré</translation>
    </message>
    <message>
        <source>darkgreen</source>
        <translation>vert foncé</translation>
    </message>
    <message>
        <source>darkgrey</source>
        <translation>gris cendré</translation>
    </message>
    <message>
        <source>darkkhaki</source>
        <translation>kaki</translation>
    </message>
    <message>
        <source>darkmagenta</source>
        <translation>magenta foncé</translation>
    </message>
    <message>
        <source>darkolivegreen</source>
        <translation>vert olive foncé</translation>
    </message>
    <message>
        <source>darkorange</source>
        <translation>orange foncé</translation>
    </message>
    <message>
        <source>darkorchid</source>
        <translation>orchidée foncé</translation>
    </message>
    <message>
        <source>darkred</source>
        <translation>rouge foncé</translation>
    </message>
    <message>
        <source>darksalmon</source>
        <translation>saumon foncé</translation>
    </message>
    <message>
        <source>darkseagreen</source>
        <translation>vert sauge</translation>
    </message>
    <message>
        <source>darkslateblue</source>
        <translation>bleu ardoise foncé</translation>
    </message>
    <message>
        <source>darkslategray</source>
        <translation>gris ardoise foncé</translation>
    </message>
    <message>
        <source>darkslategrey</source>
        <translation>gris ardoise foncé</translation>
    </message>
    <message>
        <source>darkturquoise</source>
        <translation>turquoise foncé</translation>
    </message>
    <message>
        <source>darkviolet</source>
        <translation>violet vif</translation>
    </message>
    <message>
        <source>deeppink</source>
        <translation>rose vif</translation>
    </message>
    <message>
        <source>deepskyblue</source>
        <translation>bleu ciel vif</translation>
    </message>
    <message>
        <source>dimgray</source>
        <translation>gris foncé</translation>
    </message>
    <message>
        <source>dimgrey</source>
        <translation>gris foncé</translation>
    </message>
    <message>
        <source>dodgerblue</source>
        <translation>bleu azur</translation>
    </message>
    <message>
        <source>firebrick</source>
        <translation>rouge brique</translation>
    </message>
    <message>
        <source>floralwhite</source>
        <translation>blanc cassé</translation>
    </message>
    <message>
        <source>forestgreen</source>
        <translation>vert forêt</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>gainsboro</source>
        <translation>gris perle</translation>
    </message>
    <message>
        <source>ghostwhite</source>
        <translation>blanc bleuté</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>jaune d’or</translation>
    </message>
    <message>
        <source>goldenrod</source>
        <translation>ocre jaune</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>greenyellow</source>
        <translation>vert-jaune</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>honeydew</source>
        <translation>vert d’eau pâle</translation>
    </message>
    <message>
        <source>hotpink</source>
        <translation>rose bonbon</translation>
    </message>
    <message>
        <source>indianred</source>
        <translation>terre cuite</translation>
    </message>
    <message>
        <source>indigo</source>
        <translation>indigo</translation>
    </message>
    <message>
        <source>ivory</source>
        <translation>ivoire</translation>
    </message>
    <message>
        <source>khaki</source>
        <translation>kaki clair</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>lavande pâle</translation>
    </message>
    <message>
        <source>lavenderblush</source>
        <translation>blanc rosé</translation>
    </message>
    <message>
        <source>lawngreen</source>
        <translation>vert gazon</translation>
    </message>
    <message>
        <source>lemonchiffon</source>
        <translation>citron pâle</translation>
    </message>
    <message>
        <source>lightblue</source>
        <translation>bleu clair</translation>
    </message>
    <message>
        <source>lightcoral</source>
        <translation>corail clair</translation>
    </message>
    <message>
        <source>lightcyan</source>
        <translation>cyan clair</translation>
    </message>
    <message>
        <source>lightgoldenrodyellow</source>
        <translation>jaune pâle</translation>
    </message>
    <message>
        <source>lightgray</source>
        <translation>gris clair</translation>
    </message>
    <message>
        <source>lightgreen</source>
        <translation>vert clair</translation>
    </message>
    <message>
        <source>lightgrey</source>
        <translation>gris clair</translation>
    </message>
    <message>
        <source>lightpink</source>
        <translation>rose clair</translation>
    </message>
    <message>
        <source>lightsalmon</source>
        <translation>saumon clair</translation>
    </message>
    <message>
        <source>lightseagreen</source>
        <translation>bleu lagon</translation>
    </message>
    <message>
        <source>lightskyblue</source>
        <translation>bleu ciel clair</translation>
    </message>
    <message>
        <source>lightslategray</source>
        <translation>gris ardoise clair</translation>
    </message>
    <message>
        <source>lightslategrey</source>
        <translation>gris ardoise clair</translation>
    </message>
    <message>
        <source>lightsteelblue</source>
        <translation>bleu acier clair</translation>
    </message>
    <message>
        <source>lightyellow</source>
        <translation>jaune clair</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>vert vif</translation>
    </message>
    <message>
        <source>limegreen</source>
        <translation>vert lime</translation>
    </message>
    <message>
        <source>linen</source>
        <translation>lin</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>bordeaux</translation>
    </message>
    <message>
        <source>mediumaquamarine</source>
        <translation>aigue-marine moyen</translation>
    </message>
    <message>
        <source>mediumblue</source>
        <translation>bleu moyen</translation>
    </message>
    <message>
        <source>mediumorchid</source>
        <translation>orchidée moyen</translation>
    </message>
    <message>
        <source>mediumpurple</source>
        <translation>violet moyen</translation>
    </message>
    <message>
        <source>mediumseagreen</source>
        <translation>vert émeraude</translation>
    </message>
    <message>
        <source>mediumslateblue</source>
        <translation>bleu ardoise moyen</translation>
    </message>
    <message>
        <source>mediumspringgreen</source>
        <translation>vert menthe</translation>
    </message>
    <message>
        <source>mediumturquoise</source>
        <translation>turquoise moyen</translation>
    </message>
    <message>
        <source>mediumvioletred</source>
        <translation>rouge violacé</translation>
    </message>
    <message>
        <source>midnightblue</source>
        <translation>bleu nuit</translation>
    </message>
    <message>
        <source>mintcream</source>
        <translation>blanc menthe</translation>
    </message>
    <message>
        <source>mistyrose</source>
        <translation>rose poudré</translation>
    </message>
    <message>
        <source>moccasin</source>
        <translation>chamois clair</translation>
    </message>
    <message>
        <source>navajowhite</source>
        <translation>sable</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>bleu marine</translation>
    </message>
    <message>
        <source>oldlace</source>
        <translation>blanc dentelle</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>vert olive</translation>
    </message>
    <message>
        <source>olivedrab</source>
        <translation>vert armée</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>orangered</source>
        <translation>rouge orangé</translation>
    </message>
    <message>
        <source>orchid</source>
        <translation>orchidée</translation>
    </message>
    <message>
        <source>palegoldenrod</source>
        <translation>jaune paille</translation>
    </message>
    <message>
        <source>palegreen</source>
        <translation>vert pâle</translation>
    </message>
    <message>
        <source>paleturquoise</source>
        <translation>turquoise pâle</translation>
    </message>
    <message>
        <source>palevioletred</source>
        <translation>rose violacé</translation>
    </message>
    <message>
        <source>papayawhip</source>
        <translation>papaye pâle</translation>
    </message>
    <message>
        <source>peachpuff</source>
        <translation>pêche</translation>
    </message>
    <message>
        <source>peru</source>
        <translation>caramel</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rose</translation>
    </message>
    <message>
        <source>plum</source>
        <translation>parme</translation>
    </message>
    <message>
        <source>powderblue</source>
        <translation>bleu poudré</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>rebeccapurple</source>
        <translation>violet profond</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>rosybrown</source>
        <translation>vieux rose</translation>
    </message>
    <message>
        <source>royalblue</source>
        <translation>bleu roi</translation>
    </message>
    <message>
        <source>saddlebrown</source>
        <translation>cuir</translation>
    </message>
    <message>
        <source>salmon</source>
        <translation>saumon</translation>
    </message>
    <message>
        <source>sandybrown</source>
        <translation>abricot</translation>
    </message>
    <message>
        <source>seagreen</source>
        <translation>vert mer</translation>
    </message>
    <message>
        <source>seashell</source>
        <translation>blanc coquillage</translation>
    </message>
    <message>
        <source>sienna</source>
        <translation>terre de Sienne</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>argent</translation>
    </message>
    <message>
        <source>skyblue</source>
        <translation>bleu ciel</translation>
    </message>
    <message>
        <source>slateblue</source>
        <translation>bleu ardoise</translation>
    </message>
    <message>
        <source>slategray</source>
        <translation>gris ardoise</translation>
    </message>
    <message>
        <source>slategrey</source>
        <translation>gris ardoise</translation>
    </message>
    <message>
        <source>snow</source>
        <translation>blanc neige</translation>
    </message>
    <message>
        <source>springgreen</source>
        <translation>vert printemps</translation>
    </message>
    <message>
        <source>steelblue</source>
        <translation>bleu acier</translation>
    </message>
    <message>
        <source>tan</source>
        <translation>beige foncé</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>bleu canard</translation>
    </message>
    <message>
        <source>thistle</source>
        <translation>lilas pâle</translation>
    </message>
    <message>
        <source>tomato</source>
        <translation>tomate</translation>
    </message>
    <message>
        <source>turquoise</source>
        <translation>turquoise</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>mauve</translation>
    </message>
    <message>
        <source>wheat</source>
        <translation>blé</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>whitesmoke</source>
        <translation>blanc fumé</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>yellowgreen</source>
        <translation>vert pomme</translation>
    </message>
</context>
</TS>
