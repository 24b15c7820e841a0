<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CssColourName</name>
    <message>
        <source>aliceblue</source>
        <translation>azul hielo</translation>
    </message>
    <message>
        <source>antiquewhite</source>
        <translation>blanco antiguo</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>cian</translation>
    </message>
    <message>
        <source>aquamarine</source>
        <translation>aguamarina</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>blanco celeste</translation>
    </message>
    <message>
        <source>beige</source>
        <translation>beis</translation>
    </message>
    <message>
        <source>bisque</source>
        <translation>bizcocho</translation>
    </message>
    <message>
        <source>black</source>
        <translation>negro</translation>
    </message>
    <message>
        <source>blanchedalmond</source>
        <translation>almendra blanqueada</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>blueviolet</source>
        <translation>violeta azulado</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marrón</translation>
    </message>
    <message>
        <source>burlywood</source>
        <translation>madera clara</translation>
    </message>
    <message>
        <source>cadetblue</source>
        <translation>azul cadete</translation>
    </message>
    <message>
        <source>chartreuse</source>
        <translation>verde chartreuse</translation>
    </message>
    <message>
        <source>chocolate</source>
        <translation>chocolate</translation>
    </message>
    <message>
        <source>coral</source>
        <translation>coral</translation>
    </message>
    <message>
        <source>cornflowerblue</source>
        <translation>azul aciano</translation>
    </message>
    <message>
        <source>cornsilk</source>
        <translation>seda de maíz</translation>
    </message>
    <message>
        <source>crimson</source>
        <translation>carmesí</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cian</translation>
    </message>
    <message>
        <source>darkblue</source>
        <translation>azul oscuro</translation>
    </message>
    <message>
        <source>darkcyan</source>
        <translation>cian oscuro</translation>
    </message>
    <message>
        <source>darkgoldenrod</source>
        <translation>ocre oscuro</translation>
    </message>
    <message>
        <source>darkgray</source>
        <translation>gris ceniza</translation>
    </message>
    <message>
        <source>darkgreen</source>
        <translation>verde oscuro</translation>
    </message>
    <message>
        <source>darkgrey</source>
        <translation>gris ceniza</translation>
    </message>
    <message>
        <source>darkkhaki</source>
        <translation>caqui oscuro</translation>
    </message>
    <message>
        <source>darkmagenta</source>
        <translation>magenta oscuro</translation>
    </message>
    <message>
        <source>darkolivegreen</source>
        <translation>verde oliva oscuro</translation>
    </message>
    <message>
        <source>darkorange</source>
        <translation>naranja oscuro</translation>
    </message>
    <message>
        <source>darkorchid</source>
        <translation>orquídea oscuro</translation>
    </message>
    <message>
        <source>darkred</source>
        <translation>rojo oscuro</translation>
    </message>
    <message>
        <source>darksalmon</source>
        <translation>salmón oscuro</translation>
    </message>
    <message>
        <source>darkseagreen</source>
        <translation>verde mar oscuro</translation>
    </message>
    <message>
        <source>darkslateblue</source>
        <translation>azul pizarra oscuro</translation>
    </message>
    <message>
        <source>darkslategray</source>
        <translation>gris pizarra oscuro</translation>
    </message>
    <message>
        <source>darkslategrey</source>
        <translation>gris pizarra oscuro</translation>
    </message>
    <message>
        <source>darkturquoise</source>
        <translation>turquesa oscuro</translation>
    </message>
    <message>
        <source>darkviolet</source>
        <translation>violeta oscuro</translation>
    </message>
    <message>
        <source>deeppink</source>
        <translation>rosa intenso</translation>
    </message>
    <message>
        <source>deepskyblue</source>
        <translation>azul cielo intenso</translation>
    </message>
    <message>
        <source>dimgray</source>
        <translation>gris oscuro</translation>
    </message>
    <message>
        <source>dimgrey</source>
        <translation>gris oscuro</translation>
    </message>
    <message>
        <source>dodgerblue</source>
        <translation>azul vivo</translation>
    </message>
    <message>
        <source>firebrick</source>
        <translation>rojo ladrillo</translation>
    </message>
    <message>
        <source>floralwhite</source>
        <translation>blanco floral</translation>
    </message>
    <message>
        <source>forestgreen</source>
        <translation>verde bosque</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>gainsboro</source>
        <translation>gris perla</translation>
    </message>
    <message>
        <source>ghostwhite</source>
        <translation>blanco azulado</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>dorado</translation>
    </message>
    <message>
        <source>goldenrod</source>
        <translation>ocre dorado</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>greenyellow</source>
        <translation>amarillo verdoso</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>honeydew</source>
        <translation>blanco verdoso</translation>
    </message>
    <message>
        <source>hotpink</source>
        <translation>rosa fuerte</translation>
    </message>
    <message>
        <source>indianred</source>
        <translation>rojo indio</translation>
    </message>
    <message>
        <source>indigo</source>
        <translation>índigo</translation>
    </message>
    <message>
        <source>ivory</source>
        <translation>marfil</translation>
    </message>
    <message>
        <source>khaki</source>
        <translation>caqui</translation>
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
        <translation>verde césped</translation>
    </message>
    <message>
        <source>lemonchiffon</source>
        <translation>crema de limón</translation>
    </message>
    <message>
        <source>lightblue</source>
        <translation>azul claro</translation>
    </message>
    <message>
        <source>lightcoral</source>
        <translation>coral claro</translation>
    </message>
    <message>
        <source>lightcyan</source>
        <translation>cian claro</translation>
    </message>
    <message>
        <source>lightgoldenrodyellow</source>
        <translation>amarillo pálido</translation>
    </message>
    <message>
        <source>lightgray</source>
        <translation>gris claro</translation>
    </message>
    <message>
        <source>lightgreen</source>
        <translation>verde claro</translation>
    </message>
    <message>
        <source>lightgrey</source>
        <translation>gris claro</translation>
    </message>
    <message>
        <source>lightpink</source>
        <translation>rosa claro</translation>
    </message>
    <message>
        <source>lightsalmon</source>
        <translation>salmón claro</translation>
    </message>
    <message>
        <source>lightseagreen</source>
        <translation>verde mar claro</translation>
    </message>
    <message>
        <source>lightskyblue</source>
        <translation>azul cielo claro</translation>
    </message>
    <message>
        <source>lightslategray</source>
        <translation>gris pizarra claro</translation>
    </message>
    <message>
        <source>lightslategrey</source>
        <translation>gris pizarra claro</translation>
    </message>
    <message>
        <source>lightsteelblue</source>
        <translation>azul acero claro</translation>
    </message>
    <message>
        <source>lightyellow</source>
        <translation>amarillo claro</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>verde neón</translation>
    </message>
    <message>
        <source>limegreen</source>
        <translation>verde lima</translation>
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
        <translation>granate</translation>
    </message>
    <message>
        <source>mediumaquamarine</source>
        <translation>aguamarina medio</translation>
    </message>
    <message>
        <source>mediumblue</source>
        <translation>azul medio</translation>
    </message>
    <message>
        <source>mediumorchid</source>
        <translation>orquídea medio</translation>
    </message>
    <message>
        <source>mediumpurple</source>
        <translation>púrpura medio</translation>
    </message>
    <message>
        <source>mediumseagreen</source>
        <translation>verde mar medio</translation>
    </message>
    <message>
        <source>mediumslateblue</source>
        <translation>azul pizarra medio</translation>
    </message>
    <message>
        <source>mediumspringgreen</source>
        <translation>verde primavera medio</translation>
    </message>
    <message>
        <source>mediumturquoise</source>
        <translation>turquesa medio</translation>
    </message>
    <message>
        <source>mediumvioletred</source>
        <translation>rojo violeta medio</translation>
    </message>
    <message>
        <source>midnightblue</source>
        <translation>azul medianoche</translation>
    </message>
    <message>
        <source>mintcream</source>
        <translation>crema de menta</translation>
    </message>
    <message>
        <source>mistyrose</source>
        <translation>rosa brumoso</translation>
    </message>
    <message>
        <source>moccasin</source>
        <translation>mocasín</translation>
    </message>
    <message>
        <source>navajowhite</source>
        <translation>blanco navajo</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>azul marino</translation>
    </message>
    <message>
        <source>oldlace</source>
        <translation>encaje antiguo</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>oliva</translation>
    </message>
    <message>
        <source>olivedrab</source>
        <translation>verde oliva apagado</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>naranja</translation>
    </message>
    <message>
        <source>orangered</source>
        <translation>rojo anaranjado</translation>
    </message>
    <message>
        <source>orchid</source>
        <translation>orquídea</translation>
    </message>
    <message>
        <source>palegoldenrod</source>
        <translation>amarillo paja</translation>
    </message>
    <message>
        <source>palegreen</source>
        <translation>verde pálido</translation>
    </message>
    <message>
        <source>paleturquoise</source>
        <translation>turquesa pálido</translation>
    </message>
    <message>
        <source>palevioletred</source>
        <translation>rojo violeta pálido</translation>
    </message>
    <message>
        <source>papayawhip</source>
        <translation>crema de papaya</translation>
    </message>
    <message>
        <source>peachpuff</source>
        <translation>melocotón</translation>
    </message>
    <message>
        <source>peru</source>
        <translation>canela</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>plum</source>
        <translation>ciruela</translation>
    </message>
    <message>
        <source>powderblue</source>
        <translation>azul empolvado</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>púrpura</translation>
    </message>
    <message>
        <source>rebeccapurple</source>
        <translation>morado</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>rosybrown</source>
        <translation>marrón rosado</translation>
    </message>
    <message>
        <source>royalblue</source>
        <translation>azul real</translation>
    </message>
    <message>
        <source>saddlebrown</source>
        <translation>marrón cuero</translation>
    </message>
    <message>
        <source>salmon</source>
        <translation>salmón</translation>
    </message>
    <message>
        <source>sandybrown</source>
        <translation>marrón arena</translation>
    </message>
    <message>
        <source>seagreen</source>
        <translation>verde mar</translation>
    </message>
    <message>
        <source>seashell</source>
        <translation>blanco concha</translation>
    </message>
    <message>
        <source>sienna</source>
        <translation>siena</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>plata</translation>
    </message>
    <message>
        <source>skyblue</source>
        <translation>azul cielo</translation>
    </message>
    <message>
        <source>slateblue</source>
        <translation>azul pizarra</translation>
    </message>
    <message>
        <source>slategray</source>
        <translation>gris pizarra</translation>
    </message>
    <message>
        <source>slategrey</source>
        <translation>gris pizarra</translation>
    </message>
    <message>
        <source>snow</source>
        <translation>blanco nieve</translation>
    </message>
    <message>
        <source>springgreen</source>
        <translation>verde primavera</translation>
    </message>
    <message>
        <source>steelblue</source>
        <translation>azul acero</translation>
    </message>
    <message>
        <source>tan</source>
        <translation>tostado</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>verde azulado</translation>
    </message>
    <message>
        <source>thistle</source>
        <translation>cardo</translation>
    </message>
    <message>
        <source>tomato</source>
        <translation>tomate</translation>
    </message>
    <message>
        <source>turquoise</source>
        <translation>turquesa</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violeta</translation>
    </message>
    <message>
        <source>wheat</source>
        <translation>trigo</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanco</translation>
    </message>
    <message>
        <source>whitesmoke</source>
        <translation>blanco humo</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>yellowgreen</source>
        <translation>verde amarillento</translation>
    </message>
</context>
</TS>
