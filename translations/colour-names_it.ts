<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CssColourName</name>
    <message>
        <source>aliceblue</source>
        <translation>azzurro Alice</translation>
    </message>
    <message>
        <source>antiquewhite</source>
        <translation>bianco antico</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>ciano</translation>
    </message>
    <message>
        <source>aquamarine</source>
        <translation>acquamarina</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>azzurro ghiaccio</translation>
    </message>
    <message>
        <source>beige</source>
        <translation>beige</translation>
    </message>
    <message>
        <source>bisque</source>
        <translation>biscotto</translation>
    </message>
    <message>
        <source>black</source>
        <translation>nero</translation>
    </message>
    <message>
        <source>blanchedalmond</source>
        <translation>mandorla</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blu</translation>
    </message>
    <message>
        <source>blueviolet</source>
        <translation>blu violetto</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marrone</translation>
    </message>
    <message>
        <source>burlywood</source>
        <translation>legno chiaro</translation>
    </message>
    <message>
        <source>cadetblue</source>
        <translation>blu cadetto</translation>
    </message>
    <message>
        <source>chartreuse</source>
        <translation>verde chartreuse</translation>
    </message>
    <message>
        <source>chocolate</source>
        <translation>cioccolato</translation>
    </message>
    <message>
        <source>coral</source>
        <translation>corallo</translation>
    </message>
    <message>
        <source>cornflowerblue</source>
        <translation>blu fiordaliso</translation>
    </message>
    <message>
        <source>cornsilk</source>
        <translation>crema</translation>
    </message>
    <message>
        <source>crimson</source>
        <translation>cremisi</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>ciano</translation>
    </message>
    <message>
        <source>darkblue</source>
        <translation>blu scuro</translation>
    </message>
    <message>
        <source>darkcyan</source>
        <translation>ciano scuro</translation>
    </message>
    <message>
        <source>darkgoldenrod</source>
        <translation>oro scuro</translation>
    </message>
    <message>
        <source>darkgray</source>
        <translation>grigio cenere</translation>
    </message>
    <message>
        <source>darkgreen</source>
        <translation>verde scuro</translation>
    </message>
    <message>
        <source>darkgrey</source>
        <translation>grigio cenere</translation>
    </message>
    <message>
        <source>darkkhaki</source>
        <translation>cachi scuro</translation>
    </message>
    <message>
        <source>darkmagenta</source>
        <translation>magenta scuro</translation>
    </message>
    <message>
        <source>darkolivegreen</source>
        <translation>verde oliva scuro</translation>
    </message>
    <message>
        <source>darkorange</source>
        <translation>arancione scuro</translation>
    </message>
    <message>
        <source>darkorchid</source>
        <translation>orchidea scuro</translation>
    </message>
    <message>
        <source>darkred</source>
        <translation>rosso scuro</translation>
    </message>
    <message>
        <source>darksalmon</source>
        <translation>salmone scuro</translation>
    </message>
    <message>
        <source>darkseagreen</source>
        <translation>verde mare scuro</translation>
    </message>
    <message>
        <source>darkslateblue</source>
        <translation>blu ardesia scuro</translation>
    </message>
    <message>
        <source>darkslategray</source>
        <translation>grigio ardesia scuro</translation>
    </message>
    <message>
        <source>darkslategrey</source>
        <translation>grigio ardesia scuro</translation>
    </message>
    <message>
        <source>darkturquoise</source>
        <translation>turchese scuro</translation>
    </message>
    <message>
        <source>darkviolet</source>
        <translation>viola scuro</translation>
    </message>
    <message>
        <source>deeppink</source>
        <translation>rosa intenso</translation>
    </message>
    <message>
        <source>deepskyblue</source>
        <translation>azzurro intenso</translation>
    </message>
    <message>
        <source>dimgray</source>
        <translation>grigio scuro</translation>
    </message>
    <message>
        <source>dimgrey</source>
        <translation>grigio scuro</translation>
    </message>
    <message>
        <source>dodgerblue</source>
        <translation>blu brillante</translation>
    </message>
    <message>
        <source>firebrick</source>
        <translation>rosso mattone</translation>
    </message>
    <message>
        <source>floralwhite</source>
        <translation>bianco floreale</translation>
    </message>
    <message>
        <source>forestgreen</source>
        <translation>verde foresta</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>gainsboro</source>
        <translation>grigio perla</translation>
    </message>
    <message>
        <source>ghostwhite</source>
        <translation>bianco fantasma</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>oro</translation>
    </message>
    <message>
        <source>goldenrod</source>
        <translation>oro antico</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>grigio</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>greenyellow</source>
        <translation>verde acido</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>grigio</translation>
    </message>
    <message>
        <source>honeydew</source>
        <translation>bianco verdino</translation>
    </message>
    <message>
        <source>hotpink</source>
        <translation>rosa acceso</translation>
    </message>
    <message>
        <source>indianred</source>
        <translation>rosso indiano</translation>
    </message>
    <message>
        <source>indigo</source>
        <translation>indaco</translation>
    </message>
    <message>
        <source>ivory</source>
        <translation>avorio</translation>
    </message>
    <message>
        <source>khaki</source>
        <translation>cachi</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>lavanda</translation>
    </message>
    <message>
        <source>lavenderblush</source>
        <translation>rosa lavanda</translation>
    </message>
    <message>
        <source>lawngreen</source>
        <translation>verde prato</translation>
    </message>
    <message>
        <source>lemonchiffon</source>
        <translation>giallo crema</translation>
    </message>
    <message>
        <source>lightblue</source>
        <translation>azzurro chiaro</translation>
    </message>
    <message>
        <source>lightcoral</source>
        <translation>corallo chiaro</translation>
    </message>
    <message>
        <source>lightcyan</source>
        <translation>ciano chiaro</translation>
    </message>
    <message>
        <source>lightgoldenrodyellow</source>
        <translation>giallo paglierino</translation>
    </message>
    <message>
        <source>lightgray</source>
        <translation>grigio chiaro</translation>
    </message>
    <message>
        <source>lightgreen</source>
        <translation>verde chiaro</translation>
    </message>
    <message>
        <source>lightgrey</source>
        <translation>grigio chiaro</translation>
    </message>
    <message>
        <source>lightpink</source>
        <translation>rosa chiaro</translation>
    </message>
    <message>
        <source>lightsalmon</source>
        <translation>salmone chiaro</translation>
    </message>
    <message>
        <source>lightseagreen</source>
        <translation>verde mare chiaro</translation>
    </message>
    <message>
        <source>lightskyblue</source>
        <translation>azzurro cielo chiaro</translation>
    </message>
    <message>
        <source>lightslategray</source>
        <translation>grigio ardesia chiaro</translation>
    </message>
    <message>
        <source>lightslategrey</source>
        <translation>grigio ardesia chiaro</translation>
    </message>
    <message>
        <source>lightsteelblue</source>
        <translation>blu acciaio chiaro</translation>
    </message>
    <message>
        <source>lightyellow</source>
        <translation>giallo chiaro</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>verde brillante</translation>
    </message>
    <message>
        <source>limegreen</source>
        <translation>verde lime</translation>
    </message>
    <message>
        <source>linen</source>
        <translation>lino</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>granata</translation>
    </message>
    <message>
        <source>mediumaquamarine</source>
        <translation>acquamarina medio</translation>
    </message>
    <message>
        <source>mediumblue</source>
        <translation>blu medio</translation>
    </message>
    <message>
        <source>mediumorchid</source>
        <translation>orchidea medio</translation>
    </message>
    <message>
        <source>mediumpurple</source>
        <translation>viola medio</translation>
    </message>
    <message>
        <source>mediumseagreen</source>
        <translation>verde mare medio</translation>
    </message>
    <message>
        <source>mediumslateblue</source>
        <translation>blu ardesia medio</translation>
    </message>
    <message>
        <source>mediumspringgreen</source>
        <translation>verde primavera medio</translation>
    </message>
    <message>
        <source>mediumturquoise</source>
        <translation>turchese medio</translation>
    </message>
    <message>
        <source>mediumvioletred</source>
        <translation>rosso violaceo</translation>
    </message>
    <message>
        <source>midnightblue</source>
        <translation>blu notte</translation>
    </message>
    <message>
        <source>mintcream</source>
        <translation>bianco menta</translation>
    </message>
    <message>
        <source>mistyrose</source>
        <translation>rosa cipria</translation>
    </message>
    <message>
        <source>moccasin</source>
        <translation>camoscio</translation>
    </message>
    <message>
        <source>navajowhite</source>
        <translation>bianco navajo</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>blu marino</translation>
    </message>
    <message>
        <source>oldlace</source>
        <translation>pizzo antico</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>verde oliva</translation>
    </message>
    <message>
        <source>olivedrab</source>
        <translation>verde militare</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>arancione</translation>
    </message>
    <message>
        <source>orangered</source>
        <translation>rosso arancio</translation>
    </message>
    <message>
        <source>orchid</source>
        <translation>orchidea</translation>
    </message>
    <message>
        <source>palegoldenrod</source>
        <translation>oro pallido</translation>
    </message>
    <message>
        <source>palegreen</source>
        <translation>verde pallido</translation>
    </message>
    <message>
        <source>paleturquoise</source>
        <translation>turchese pallido</translation>
    </message>
    <message>
        <source>palevioletred</source>
        <translation>rosso violaceo pallido</translation>
    </message>
    <message>
        <source>papayawhip</source>
        <translation>crema di papaya</translation>
    </message>
    <message>
        <source>peachpuff</source>
        <translation>pesca</translation>
    </message>
    <message>
        <source>peru</source>
        <translation>ocra</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>plum</source>
        <translation>malva</translation>
    </message>
    <message>
        <source>powderblue</source>
        <translation>azzurro polvere</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>porpora</translation>
    </message>
    <message>
        <source>rebeccapurple</source>
        <translation>viola Rebecca</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rosso</translation>
    </message>
    <message>
        <source>rosybrown</source>
        <translation>rosa antico</translation>
    </message>
    <message>
        <source>royalblue</source>
        <translation>blu reale</translation>
    </message>
    <message>
        <source>saddlebrown</source>
        <translation>cuoio</translation>
    </message>
    <message>
        <source>salmon</source>
        <translation>salmone</translation>
    </message>
    <message>
        <source>sandybrown</source>
        <translation>marrone sabbia</translation>
    </message>
    <message>
        <source>seagreen</source>
        <translation>verde mare</translation>
    </message>
    <message>
        <source>seashell</source>
        <translation>conchiglia</translation>
    </message>
    <message>
        <source>sienna</source>
        <translation>terra di Siena</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>argento</translation>
    </message>
    <message>
        <source>skyblue</source>
        <translation>azzurro cielo</translation>
    </message>
    <message>
        <source>slateblue</source>
        <translation>blu ardesia</translation>
    </message>
    <message>
        <source>slategray</source>
        <translation>grigio ardesia</translation>
    </message>
    <message>
        <source>slategrey</source>
        <translation>grigio ardesia</translation>
    </message>
    <message>
        <source>snow</source>
        <translation>bianco neve</translation>
    </message>
    <message>
        <source>springgreen</source>
        <translation>verde primavera</translation>
    </message>
    <message>
        <source>steelblue</source>
        <translation>blu acciaio</translation>
    </message>
    <message>
        <source>tan</source>
        <translation>sabbia</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>verde petrolio</translation>
    </message>
    <message>
        <source>thistle</source>
        <translation>lilla pallido</translation>
    </message>
    <message>
        <source>tomato</source>
        <translation>rosso pomodoro</translation>
    </message>
    <message>
        <source>turquoise</source>
        <translation>turchese</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violetto</translation>
    </message>
    <message>
        <source>wheat</source>
        <translation>grano</translation>
    </message>
    <message>
        <source>white</source>
        <translation>bianco</translation>
    </message>
    <message>
        <source>whitesmoke</source>
        <translation>bianco fumo</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>giallo</translation>
    </message>
    <message>
        <source>yellowgreen</source>
        <translation>verde mela</translation>
    </message>
</context>
</TS>
