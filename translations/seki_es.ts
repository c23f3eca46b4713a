<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>BannerView</name>
    <message>
        <source>%1  ·  Get it on the store</source>
        <translation>%1  ·  Consíguela en la tienda</translation>
    </message>
    <message>
        <source>Ad</source>
        <translation>Anuncio</translation>
    </message>
    <message>
        <source>Ad: %1, get it on the store</source>
        <translation>Anuncio: %1, consíguela en la tienda</translation>
    </message>
    <message>
        <source>Ad: %1, get it on the store for Android</source>
        <translation>Anuncio: %1, consíguela en la tienda para Android</translation>
    </message>
    <message>
        <source>%1  ·  Get it for Android</source>
        <translation>%1  ·  Consíguela para Android</translation>
    </message>
</context>
<context>
    <name>Behaviours</name>
    <message>
        <source>All clear</source>
        <translation>Todo resuelto</translation>
    </message>
    <message>
        <source>Complete : </source>
        <translation>Resueltos: </translation>
    </message>
    <message>
        <source>Try to think it through again~!</source>
        <translation>¡Piénsalo otra vez!</translation>
    </message>
    <message>
        <source>That’s correct~!</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>Back to 
 Main</source>
        <translation>Volver al 
 inicio</translation>
    </message>
    <message>
        <source>Next 
 Question</source>
        <translation>Siguiente 
 problema</translation>
    </message>
    <message>
        <source>Solve 
 again</source>
        <translation>Resolver 
 otra vez</translation>
    </message>
    <message>
        <source>Previous 
 Question</source>
        <translation>Problema 
 anterior</translation>
    </message>
    <message>
        <source>Chapter %1 finished: every problem solved</source>
        <translation>Capítulo %1 terminado: todos los problemas resueltos</translation>
    </message>
    <message>
        <source>The last problem of chapter %1</source>
        <translation>El último problema del capítulo %1</translation>
    </message>
    <message>
        <source>Next chapter: %1 · %2</source>
        <translation>Siguiente capítulo: %1 · %2</translation>
    </message>
    <message>
        <source>Continue: %1, problem %2</source>
        <translation>Continuar: %1, problema %2</translation>
    </message>
    <message>
        <source>Review: %1 due</source>
        <translation>Repaso: %1 pendientes</translation>
    </message>
    <message>
        <source>Review done: %1 of %2 right at the first touch</source>
        <translation>Repaso terminado: %1 de %2 bien a la primera</translation>
    </message>
    <message>
        <source>Nothing is due for review</source>
        <translation>No hay nada que repasar ahora</translation>
    </message>
    <message>
        <source>Count the white stones&apos; liberties: take the last one.</source>
        <translation>Cuenta las libertades de las piedras blancas: quita la última.</translation>
    </message>
    <message>
        <source>Look for the move that gives the marked black stone more liberties.</source>
        <translation>Busca la jugada que da más libertades a la piedra negra marcada.</translation>
    </message>
    <message>
        <source>Capture the white stones that hold your stones in atari.</source>
        <translation>Captura las piedras blancas que tienen tus piedras en atari.</translation>
    </message>
    <message>
        <source>Find the point where White would cut, and join your stones there.</source>
        <translation>Encuentra el punto donde Blanco cortaría y une allí tus piedras.</translation>
    </message>
    <message>
        <source>Find the point where the white stones would join, and play there first.</source>
        <translation>Encuentra el punto donde las piedras blancas se unirían y juega allí primero.</translation>
    </message>
    <message>
        <source>Look for the move that puts two white groups in atari at once.</source>
        <translation>Busca la jugada que pone dos grupos blancos en atari a la vez.</translation>
    </message>
    <message>
        <source>Look for the move that leaves White one liberty and drives it to the edge.</source>
        <translation>Busca la jugada que deja a Blanco una libertad y lo empuja hacia el borde.</translation>
    </message>
    <message>
        <source>Do not chase: play a loose move that closes White&apos;s way out.</source>
        <translation>No persigas: juega una jugada suelta que cierre la salida de Blanco.</translation>
    </message>
    <message>
        <source>Count each white group&apos;s liberties: find the one that has only one.</source>
        <translation>Cuenta las libertades de cada grupo blanco: busca el que solo tiene una.</translation>
    </message>
    <message>
        <source>Look for the white stone in atari that you may take now.</source>
        <translation>Busca la piedra blanca en atari que puedes quitar ahora.</translation>
    </message>
    <message>
        <source>Give White a stone: when White takes it, you take more back.</source>
        <translation>Entrega una piedra a Blanco: cuando la quite, tú quitas más.</translation>
    </message>
    <message>
        <source>Find the move that makes room for two separate eyes.</source>
        <translation>Encuentra la jugada que deja sitio para dos ojos separados.</translation>
    </message>
    <message>
        <source>Play the vital point, the one that decides between one eye and two.</source>
        <translation>Juega en el punto vital, el que decide entre un ojo y dos.</translation>
    </message>
    <message>
        <source>An eye whose corners the other side holds is false: find the point that decides it.</source>
        <translation>Un ojo cuyas esquinas tiene el otro bando es falso: busca el punto que lo decide.</translation>
    </message>
    <message>
        <source>Count both groups&apos; liberties before you play, and take White&apos;s first.</source>
        <translation>Cuenta las libertades de ambos grupos antes de jugar y quita primero las de Blanco.</translation>
    </message>
    <message>
        <source>Count the liberties of both groups: the one with more wins the race.</source>
        <translation>Cuenta las libertades de ambos grupos: el que tiene más gana la carrera.</translation>
    </message>
    <message>
        <source>A black stone there would have no liberty and capture nothing.</source>
        <translation>Una piedra negra ahí no tendría ninguna libertad y no capturaría nada.</translation>
    </message>
    <message>
        <source>Read White&apos;s best answer to each move: find the one White cannot escape.</source>
        <translation>Lee la mejor respuesta de Blanco a cada jugada: busca la que Blanco no puede evitar.</translation>
    </message>
    <message>
        <source>A liberty is an empty point next to the stone along a line, not across a corner.</source>
        <translation>Una libertad es un punto vacío junto a la piedra en línea recta, no en diagonal.</translation>
    </message>
    <message>
        <source>Fill each empty point next to the marked stone; the last one captures it.</source>
        <translation>Ocupa cada punto vacío junto a la piedra marcada; el último la captura.</translation>
    </message>
    <message>
        <source>a pipe, not a file</source>
        <translation>una tubería, no un archivo</translation>
    </message>
    <message>
        <source>a device, not a file</source>
        <translation>un dispositivo, no un archivo</translation>
    </message>
    <message>
        <source>a socket, not a file</source>
        <translation>un socket, no un archivo</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>a cycle of symbolic links</source>
        <translation>un ciclo de enlaces simbólicos</translation>
    </message>
    <message>
        <source>a symbolic link to nothing</source>
        <translation>un enlace simbólico que no lleva a nada</translation>
    </message>
    <message>
        <source>a folder seen before (a cycle of symbolic links)</source>
        <translation>una carpeta ya leída (un ciclo de enlaces simbólicos)</translation>
    </message>
    <message>
        <source>cannot make a folder in %1: %2</source>
        <translation>no se puede crear una carpeta en %1: %2</translation>
    </message>
    <message>
        <source>cannot copy it into the library</source>
        <translation>no se puede copiar a tus problemas</translation>
    </message>
    <message>
        <source>SZ[%1]: only square boards are supported</source>
        <translation>SZ[%1]: solo se admiten tableros cuadrados</translation>
    </message>
    <message>
        <source>SZ[%1]: the board size must be 2 to 19</source>
        <translation>SZ[%1]: el tamaño del tablero debe ser de 2 a 19</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>a move in the first node, where the position is set up</source>
        <translation>una jugada en el primer nodo, donde se coloca la posición</translation>
    </message>
    <message>
        <source>%1 is illegal: occupied (line %2)</source>
        <translation>%1 es ilegal: el punto está ocupado (línea %2)</translation>
    </message>
    <message>
        <source>%1 is illegal: suicide (line %2)</source>
        <translation>%1 es ilegal: suicidio (línea %2)</translation>
    </message>
    <message>
        <source>%1 is illegal: a ko retake (line %2)</source>
        <translation>%1 es ilegal: retomar el ko de inmediato (línea %2)</translation>
    </message>
    <message>
        <source>no moves to play</source>
        <translation>ninguna jugada que hacer</translation>
    </message>
    <message>
        <source>a game record, not a problem: no setup and a main line of %1 moves</source>
        <translation>una partida, no un problema: sin posición inicial y una línea principal de %1 jugadas</translation>
    </message>
    <message>
        <source>no line of the tree is right</source>
        <translation>ninguna línea es correcta</translation>
    </message>
    <message>
        <source>stones set up after the first node (line %1)</source>
        <translation>piedras colocadas después del primer nodo (línea %1)</translation>
    </message>
    <message>
        <source>a black and a white move in one node (line %1)</source>
        <translation>una jugada negra y una blanca en el mismo nodo (línea %1)</translation>
    </message>
    <message>
        <source>a line deeper than %1 moves</source>
        <translation>una línea de más de %1 jugadas</translation>
    </message>
    <message>
        <source>%1[%2] is not a point of the board (line %3)</source>
        <translation>%1[%2] no es un punto del tablero (línea %3)</translation>
    </message>
    <message>
        <source>more than %1 nodes</source>
        <translation>más de %1 nodos</translation>
    </message>
    <message>
        <source>the store did not take the collection</source>
        <translation>no se pudo guardar la colección</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>más de %1 bytes</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: problem %2: %3</source>
        <translation>%1: problema %2: %3</translation>
    </message>
    <message>
        <source>the encoding %1 is not available</source>
        <translation>la codificación %1 no está disponible</translation>
    </message>
    <message>
        <source>byte %1 is not %2 text</source>
        <translation>el byte %1 no es texto %2</translation>
    </message>
    <message>
        <source>the encoding CA[%1] is not supported</source>
        <translation>la codificación CA[%1] no es compatible</translation>
    </message>
    <message>
        <source>not an SGF file: no game tree %1 in it</source>
        <translation>no es un archivo SGF: no contiene ningún árbol de juego %1</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacío</translation>
    </message>
    <message>
        <source>black stone</source>
        <translation>piedra negra</translation>
    </message>
    <message>
        <source>white stone</source>
        <translation>piedra blanca</translation>
    </message>
    <message>
        <source>%1, found</source>
        <translation>%1, encontrado</translation>
    </message>
    <message>
        <source>%1, marked</source>
        <translation>%1, marcado</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, where the hint points</source>
        <translation>%1, donde señala la pista</translation>
    </message>
</context>
<context>
    <name>Captions</name>
    <message>
        <source>White ataris again and the stone cannot escape.</source>
        <translation>Blanco vuelve a dar atari y la piedra no puede escapar.</translation>
    </message>
    <message>
        <source>White blocks and the stone cannot escape.</source>
        <translation>Blanco bloquea y la piedra no puede escapar.</translation>
    </message>
    <message>
        <source>White captures a stone.</source>
        <translation>Blanco captura una piedra.</translation>
    </message>
    <message>
        <source>White captures and cuts.</source>
        <translation>Blanco captura y corta.</translation>
    </message>
    <message>
        <source>White captures and lives.</source>
        <translation>Blanco captura y vive.</translation>
    </message>
    <message>
        <source>White captures five stones.</source>
        <translation>Blanco captura cinco piedras.</translation>
    </message>
    <message>
        <source>White captures four stones.</source>
        <translation>Blanco captura cuatro piedras.</translation>
    </message>
    <message>
        <source>White captures the cutting stone.</source>
        <translation>Blanco captura la piedra que corta.</translation>
    </message>
    <message>
        <source>White captures the stone.</source>
        <translation>Blanco captura la piedra.</translation>
    </message>
    <message>
        <source>White captures the stones.</source>
        <translation>Blanco captura las piedras.</translation>
    </message>
    <message>
        <source>White captures three stones.</source>
        <translation>Blanco captura tres piedras.</translation>
    </message>
    <message>
        <source>White captures two stones.</source>
        <translation>Blanco captura dos piedras.</translation>
    </message>
    <message>
        <source>White chases the stone and captures it.</source>
        <translation>Blanco persigue la piedra y la captura.</translation>
    </message>
    <message>
        <source>White connects.</source>
        <translation>Blanco conecta.</translation>
    </message>
    <message>
        <source>White cuts.</source>
        <translation>Blanco corta.</translation>
    </message>
    <message>
        <source>White extends and has four liberties.</source>
        <translation>Blanco se extiende y tiene cuatro libertades.</translation>
    </message>
    <message>
        <source>White extends and has three liberties.</source>
        <translation>Blanco se extiende y tiene tres libertades.</translation>
    </message>
    <message>
        <source>White extends and has two liberties.</source>
        <translation>Blanco se extiende y tiene dos libertades.</translation>
    </message>
    <message>
        <source>White lives with two eyes.</source>
        <translation>Blanco vive con dos ojos.</translation>
    </message>
    <message>
        <source>White protects the cutting point.</source>
        <translation>Blanco protege el punto de corte.</translation>
    </message>
    <message>
        <source>White runs out and has three liberties.</source>
        <translation>Blanco escapa y tiene tres libertades.</translation>
    </message>
    <message>
        <source>White runs to its other stones.</source>
        <translation>Blanco se une a sus otras piedras.</translation>
    </message>
    <message>
        <source>White takes a liberty and wins the race.</source>
        <translation>Blanco quita una libertad y gana la carrera.</translation>
    </message>
    <message>
        <source>White takes the vital point and the group dies.</source>
        <translation>Blanco ocupa el punto vital y el grupo muere.</translation>
    </message>
    <message>
        <source>Black captures the group: White never had two eyes.</source>
        <translation>Negro captura el grupo: Blanco nunca tuvo dos ojos.</translation>
    </message>
    <message>
        <source>Black captures the white stones: they had no way out.</source>
        <translation>Negro captura las piedras blancas: no tenían salida.</translation>
    </message>
    <message>
        <source>Black connects through the captured stone’s point and is safe.</source>
        <translation>Negro conecta por el punto de la piedra capturada y queda a salvo.</translation>
    </message>
    <message>
        <source>Black fills the last liberty and captures both stones.</source>
        <translation>Negro ocupa la última libertad y captura las dos piedras.</translation>
    </message>
    <message>
        <source>Black fills the last liberty and captures three stones.</source>
        <translation>Negro ocupa la última libertad y captura tres piedras.</translation>
    </message>
    <message>
        <source>Black fills the last liberty, and both white stones are captured.</source>
        <translation>Negro ocupa la última libertad, y las dos piedras blancas quedan capturadas.</translation>
    </message>
    <message>
        <source>Black has three or more liberties now: White cannot capture the stones.</source>
        <translation>Negro tiene ahora tres libertades o más: Blanco no puede capturar las piedras.</translation>
    </message>
    <message>
        <source>Black runs out and has four liberties.</source>
        <translation>Negro escapa y tiene cuatro libertades.</translation>
    </message>
    <message>
        <source>Black wins the race and captures the white stones.</source>
        <translation>Negro gana la carrera y captura las piedras blancas.</translation>
    </message>
    <message>
        <source>Black wins the race by one move and captures two stones.</source>
        <translation>Negro gana la carrera por una jugada y captura dos piedras.</translation>
    </message>
    <message>
        <source>Black’s wall is closed: the eight marked points are Black’s territory.</source>
        <translation>El muro de Negro está cerrado: los ocho puntos marcados son territorio de Negro.</translation>
    </message>
    <message>
        <source>The black stones are one string: White cannot cut them.</source>
        <translation>Las piedras negras son una sola cadena: Blanco no puede cortarlas.</translation>
    </message>
    <message>
        <source>The corner stone captures three stones, so Black may play it.</source>
        <translation>La piedra de la esquina captura tres piedras, así que Negro puede jugarla.</translation>
    </message>
    <message>
        <source>The ladder meets White’s stone, and White escapes.</source>
        <translation>La escalera choca con la piedra blanca, y Blanco escapa.</translation>
    </message>
    <message>
        <source>The white stones are cut apart for good.</source>
        <translation>Las piedras blancas quedan cortadas para siempre.</translation>
    </message>
    <message>
        <source>White cannot cut the black stones apart.</source>
        <translation>Blanco no puede cortar las piedras negras.</translation>
    </message>
    <message>
        <source>White cannot escape: the ladder reaches the edge.</source>
        <translation>Blanco no puede escapar: la escalera llega al borde.</translation>
    </message>
    <message>
        <source>White cannot get out of the net and is captured.</source>
        <translation>Blanco no puede salir de la red y queda capturado.</translation>
    </message>
    <message>
        <source>White closes the outside, but cannot fill both eyes: Black lives.</source>
        <translation>Blanco cierra por fuera, pero no puede llenar los dos ojos: Negro vive.</translation>
    </message>
    <message>
        <source>White is one move short: Black captures three stones.</source>
        <translation>A Blanco le falta una jugada: Negro captura tres piedras.</translation>
    </message>
    <message>
        <source>White may not retake at once, so Black fills the ko and keeps the point.</source>
        <translation>Blanco no puede recapturar enseguida, así que Negro llena el ko y se queda el punto.</translation>
    </message>
    <message>
        <source>White pushes in, and Black connects at the other point.</source>
        <translation>Blanco empuja, y Negro conecta en el otro punto.</translation>
    </message>
    <message>
        <source>White runs into the edge and is captured.</source>
        <translation>Blanco choca con el borde y queda capturado.</translation>
    </message>
    <message>
        <source>White saves one string, and Black captures the other.</source>
        <translation>Blanco salva una cadena, y Negro captura la otra.</translation>
    </message>
    <message>
        <source>White takes the stone, and Black recaptures all five at the same point.</source>
        <translation>Blanco toma la piedra, y Negro captura las cinco en el mismo punto.</translation>
    </message>
    <message>
        <source>White took one stone, and Black takes back more at the same point: a snapback.</source>
        <translation>Blanco tomó una piedra, y Negro captura más en el mismo punto: una contracaptura.</translation>
    </message>
    <message>
        <source>White’s atari fails: Black extends and the cut stands.</source>
        <translation>El atari de Blanco falla: Negro se extiende y el corte se mantiene.</translation>
    </message>
    <message>
        <source>White’s atari leaves one liberty, and Black captures the whole group.</source>
        <translation>El atari de Blanco deja una libertad, y Negro captura todo el grupo.</translation>
    </message>
    <message>
        <source>White’s run ends with one liberty, and Black captures both stones.</source>
        <translation>La huida de Blanco acaba con una libertad, y Negro captura las dos piedras.</translation>
    </message>
    <message>
        <source>With one real eye left, White is captured.</source>
        <translation>Con un solo ojo verdadero, Blanco queda capturado.</translation>
    </message>
    <message>
        <source>White saves the stone.</source>
        <translation>Blanco salva la piedra.</translation>
    </message>
    <message>
        <source>White extends and has five liberties.</source>
        <translation>Blanco se extiende y tiene cinco libertades.</translation>
    </message>
</context>
<context>
    <name>ChapterMenu</name>
    <message>
        <source>‹ Main</source>
        <translation>‹ Inicio</translation>
    </message>
    <message>
        <source>Chapter %1 · %2</source>
        <translation>Capítulo %1 · %2</translation>
    </message>
    <message>
        <source>Reset chapter %1</source>
        <translation>Reiniciar el capítulo %1</translation>
    </message>
    <message>
        <source>Reset chapter %1? Every solved mark of this chapter is cleared.</source>
        <translation>¿Reiniciar el capítulo %1? Se borrarán todas las marcas de resuelto de este capítulo.</translation>
    </message>
    <message>
        <source>Chapter %1, %2</source>
        <translation>Capítulo %1, %2</translation>
    </message>
    <message>
        <source>Back to Main</source>
        <translation>Volver al inicio</translation>
    </message>
    <message>
        <source>Problem %1, %2, solved</source>
        <translation>Problema %1, %2, resuelto</translation>
    </message>
    <message>
        <source>Problem %1, %2</source>
        <translation>Problema %1, %2</translation>
    </message>
    <message>
        <source>Back to Main (Alt+Left, Backspace)</source>
        <translation>Volver al inicio (Alt+Izquierda, Retroceso)</translation>
    </message>
</context>
<context>
    <name>ChapterTile</name>
    <message>
        <source>all clear</source>
        <translation>todo resuelto</translation>
    </message>
    <message>
        <source>Chapter %1, %2, %3</source>
        <translation>Capítulo %1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 solved</source>
        <translation>
            <numerusform>%n problema resuelto de %1</numerusform>
            <numerusform>%n problemas resueltos de %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Chapters</name>
    <message>
        <source>Capture</source>
        <translation>Capturar</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Escapar</translation>
    </message>
    <message>
        <source>Capture to save</source>
        <translation>Capturar para salvar</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Double atari</source>
        <translation>Doble atari</translation>
    </message>
    <message>
        <source>Ladder</source>
        <translation>Escalera</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Atari</source>
        <translation>Atari</translation>
    </message>
    <message>
        <source>Ko</source>
        <translation>Ko</translation>
    </message>
    <message>
        <source>Snapback</source>
        <translation>Contracaptura</translation>
    </message>
    <message>
        <source>Make two eyes</source>
        <translation>Hacer dos ojos</translation>
    </message>
    <message>
        <source>Vital point</source>
        <translation>Punto vital</translation>
    </message>
    <message>
        <source>Real and false eyes</source>
        <translation>Ojos verdaderos y falsos</translation>
    </message>
    <message>
        <source>Liberties and races</source>
        <translation>Libertades y carreras</translation>
    </message>
    <message>
        <source>Capturing races</source>
        <translation>Carreras de captura</translation>
    </message>
    <message>
        <source>Forbidden points</source>
        <translation>Puntos prohibidos</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Repaso</translation>
    </message>
    <message>
        <source>Find the liberties</source>
        <translation>Encontrar las libertades</translation>
    </message>
    <message>
        <source>Territory</source>
        <translation>Territorio</translation>
    </message>
    <message>
        <source>Fill the liberties</source>
        <translation>Ocupar las libertades</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ConsentForm</name>
    <message>
        <source>Seki asks for your consent</source>
        <translation>Seki te pide tu consentimiento</translation>
    </message>
    <message>
        <source>Seki is free because it shows ads. With your consent, ads and measurement may use data such as a device identifier. You can decline and still get ads that use no personal data.</source>
        <translation>Seki es gratis porque muestra anuncios. Con tu consentimiento, los anuncios y su medición pueden usar datos como un identificador del dispositivo. Puedes rechazarlo y seguir recibiendo anuncios que no usan datos personales.</translation>
    </message>
    <message>
        <source>Consent</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Do not consent</source>
        <translation>No aceptar</translation>
    </message>
    <message>
        <source>Decide later</source>
        <translation>Decidir más tarde</translation>
    </message>
</context>
<context>
    <name>CountingEntries</name>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>Type a number in each box</source>
        <translation>Escribe un número en cada casilla</translation>
    </message>
</context>
<context>
    <name>InterstitialView</name>
    <message>
        <source>Ad</source>
        <translation>Anuncio</translation>
    </message>
    <message>
        <source>Get it on the store</source>
        <translation>Consíguela en la tienda</translation>
    </message>
    <message>
        <source>Ad: %1</source>
        <translation>Anuncio: %1</translation>
    </message>
    <message>
        <source>Close the ad</source>
        <translation>Cerrar el anuncio</translation>
    </message>
    <message>
        <source>Get it on the store for Android</source>
        <translation>Consíguela en la tienda para Android</translation>
    </message>
</context>
<context>
    <name>LearningEntries</name>
    <message>
        <source>Your progress</source>
        <translation>Tu progreso</translation>
    </message>
</context>
<context>
    <name>LessonEntry</name>
    <message>
        <source>New here? See how it works before the first problem.</source>
        <translation>¿Eres nuevo? Mira cómo funciona antes del primer problema.</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>Cómo funciona</translation>
    </message>
    <message>
        <source>How it works, the lesson of chapter %1</source>
        <translation>Cómo funciona, la lección del capítulo %1</translation>
    </message>
</context>
<context>
    <name>LessonScreen</name>
    <message>
        <source>Lesson %1, %2</source>
        <translation>Lección %1, %2</translation>
    </message>
    <message>
        <source>‹ Chapter %1</source>
        <translation>‹ Capítulo %1</translation>
    </message>
    <message>
        <source>Back to chapter %1</source>
        <translation>Volver al capítulo %1</translation>
    </message>
    <message>
        <source>Back to the chapter (Alt+Left, Backspace)</source>
        <translation>Volver al capítulo (Alt+Izquierda, Retroceso)</translation>
    </message>
    <message>
        <source>Board %1 of %2</source>
        <translation>Tablero %1 de %2</translation>
    </message>
    <message>
        <source>How it works · %1</source>
        <translation>Cómo funciona · %1</translation>
    </message>
    <message>
        <source>This board cannot be shown.</source>
        <translation>Este tablero no se puede mostrar.</translation>
    </message>
    <message>
        <source>Next board</source>
        <translation>Tablero siguiente</translation>
    </message>
    <message>
        <source>First board</source>
        <translation>Primer tablero</translation>
    </message>
    <message>
        <source>To the problems</source>
        <translation>A los problemas</translation>
    </message>
    <message>
        <source>To the problems of chapter %1</source>
        <translation>A los problemas del capítulo %1</translation>
    </message>
</context>
<context>
    <name>Lessons</name>
    <message>
        <source>The empty points next to a stone are its liberties. Black takes them one by one, and a stone with no liberty left is captured. Running along the edge does not help White here.</source>
        <comment>A1</comment>
        <translation>Los puntos vacíos junto a una piedra son sus libertades. Negro las ocupa una a una, y una piedra sin libertades queda capturada. Huir por el borde no ayuda a Blanco aquí.</translation>
    </message>
    <message>
        <source>Stones in atari have one liberty left. Add a stone there: it joins them and brings new liberties. With three or more they are out of danger for now.</source>
        <comment>B1</comment>
        <translation>Las piedras en atari solo tienen una libertad. Pon allí una piedra: se une a ellas y trae libertades nuevas. Con tres o más quedan fuera de peligro por ahora.</translation>
    </message>
    <message>
        <source>When your stones are in atari, look at the white stones around them. Capturing one that is in atari gives your stones its point as a new liberty.</source>
        <comment>C1</comment>
        <translation>Cuando tus piedras están en atari, mira las piedras blancas de alrededor. Capturar una que esté en atari da a tus piedras su punto como libertad nueva.</translation>
    </message>
    <message>
        <source>Two black strings are connected when White cannot cut between them. Black’s move makes a bamboo joint: wherever White pushes in, Black fills the other point.</source>
        <comment>D1</comment>
        <translation>Dos cadenas negras están conectadas cuando Blanco no puede cortar entre ellas. La jugada de Negro forma un bambú: empuje Blanco por donde empuje, Negro ocupa el otro punto.</translation>
    </message>
    <message>
        <source>Stones that touch only at a corner can be cut. Black plays between them, and White has two weak strings instead of one strong one.</source>
        <comment>E1</comment>
        <translation>Las piedras que solo se tocan en diagonal se pueden cortar. Negro juega entre ellas, y Blanco tiene dos cadenas débiles en vez de una fuerte.</translation>
    </message>
    <message>
        <source>A double atari puts two white strings in atari with one stone. White can save only one of them, and Black captures the other.</source>
        <comment>F1</comment>
        <translation>Un doble atari pone en atari dos cadenas blancas con una sola piedra. Blanco solo puede salvar una, y Negro captura la otra.</translation>
    </message>
    <message>
        <source>In a ladder Black ataris again and again from the side that drives White on. Each time White extends, it still has only two liberties, until it runs into the edge.</source>
        <comment>G1</comment>
        <translation>En una escalera Negro da atari una y otra vez desde el lado que empuja a Blanco. Cada vez que Blanco se extiende solo tiene dos libertades, hasta que choca con el borde.</translation>
    </message>
    <message>
        <source>A white stone on the ladder’s path breaks it. When the running stones reach it, they join it and have plenty of liberties.</source>
        <comment>G2</comment>
        <translation>Una piedra blanca en el camino de la escalera la rompe. Cuando las piedras que huyen llegan a ella, se unen y tienen libertades de sobra.</translation>
    </message>
    <message>
        <source>When a ladder would not work, a net can: Black’s stone stands a little away and closes both ways out at once.</source>
        <comment>H1</comment>
        <translation>Cuando una escalera no funcionaría, una red sí: la piedra negra se queda algo apartada y cierra a la vez las dos salidas.</translation>
    </message>
    <message>
        <source>A string with one liberty left is in atari: Black can take it on the next move. White may run, but a run that still has one liberty is still in atari.</source>
        <comment>I1</comment>
        <translation>Una cadena con una sola libertad está en atari: Negro puede capturarla en la jugada siguiente. Blanco puede huir, pero si sigue con una libertad, sigue en atari.</translation>
    </message>
    <message>
        <source>A ko is a stone that can be taken back and forth. After Black takes it, White may not take back at once and has to play elsewhere first.</source>
        <comment>J1</comment>
        <translation>Un ko es una piedra que se puede capturar una y otra vez. Después de que Negro la capture, Blanco no puede recapturar enseguida y debe jugar antes en otro sitio.</translation>
    </message>
    <message>
        <source>In a snapback Black throws in a stone that White can take. Taking it leaves White’s stones with one liberty, and Black captures them all at once.</source>
        <comment>K1</comment>
        <translation>En una contracaptura Negro mete una piedra que Blanco puede tomar. Al tomarla, las piedras blancas se quedan con una libertad, y Negro las captura todas de una vez.</translation>
    </message>
    <message>
        <source>A group lives when it has two separate eyes: White cannot fill both. Black’s stone in the middle splits the space into two eyes.</source>
        <comment>L1</comment>
        <translation>Un grupo vive cuando tiene dos ojos separados: Blanco no puede llenar los dos. La piedra negra del medio divide el espacio en dos ojos.</translation>
    </message>
    <message>
        <source>A group needs two eyes to live. Black’s stone on the vital point, the middle of White’s space, leaves room for one eye only.</source>
        <comment>M1</comment>
        <translation>Un grupo necesita dos ojos para vivir. La piedra negra en el punto vital, en medio del espacio de Blanco, deja sitio para un solo ojo.</translation>
    </message>
    <message>
        <source>An eye is real when the stones around it are safe. The eye at the top is false: Black ataris its wall stone, and White must fill the eye to save it.</source>
        <comment>N1</comment>
        <translation>Un ojo es verdadero cuando las piedras que lo rodean están a salvo. El ojo de arriba es falso: Negro da atari a su piedra del borde, y Blanco debe llenar el ojo para salvarla.</translation>
    </message>
    <message>
        <source>In a capturing race, count each side’s liberties. Here both strings have two; Black plays first, so Black takes White’s last liberty first.</source>
        <comment>O1</comment>
        <translation>En una carrera de capturas, cuenta las libertades de cada lado. Aquí las dos cadenas tienen dos; Negro juega primero, así que Negro ocupa antes la última libertad de Blanco.</translation>
    </message>
    <message>
        <source>Each side fills the other’s liberties, one a move. Three against three, and Black, who starts, captures first.</source>
        <comment>P1</comment>
        <translation>Cada lado ocupa una libertad del otro en cada jugada. Tres contra tres, y Negro, que empieza, captura primero.</translation>
    </message>
    <message>
        <source>Black may not play where the stone would have no liberty, like the corner inside White’s stones. Once White has no other liberty, that point captures, so it is allowed.</source>
        <comment>Q1</comment>
        <translation>Negro no puede jugar donde la piedra no tendría libertades, como en la esquina entre las piedras blancas. Cuando Blanco ya no tiene otra libertad, ese punto captura, así que está permitido.</translation>
    </message>
    <message>
        <source>Review: before starting a ladder, look where it runs. Atari from the side that drives White towards the edge.</source>
        <comment>R1</comment>
        <translation>Repaso: antes de empezar una escalera, mira hacia dónde va. Da atari desde el lado que empuja a Blanco hacia el borde.</translation>
    </message>
    <message>
        <source>Count a string’s liberties: the empty points next to any of its stones. These two white stones have two; Black takes one, and White’s extension still leaves only one.</source>
        <comment>S1</comment>
        <translation>Cuenta las libertades de una cadena: los puntos vacíos junto a cualquiera de sus piedras. Estas dos piedras blancas tienen dos; Negro ocupa una, y la extensión de Blanco solo deja una.</translation>
    </message>
    <message>
        <source>Territory is the empty points that only Black’s stones surround. Black closes the gap, blocks White’s push at the edge, and the corner stays Black’s.</source>
        <comment>T1</comment>
        <translation>El territorio son los puntos vacíos que solo rodean piedras negras. Negro cierra el hueco, bloquea el empuje de Blanco en el borde, y la esquina sigue siendo territorio de Negro.</translation>
    </message>
    <message>
        <source>To capture, fill every liberty of the white stones, one by one. The last one takes them off the board.</source>
        <comment>X1</comment>
        <translation>Para capturar, ocupa cada libertad de las piedras blancas, una a una. La última las saca del tablero.</translation>
    </message>
</context>
<context>
    <name>LibraryEntry</name>
    <message>
        <source>Your problems</source>
        <translation>Tus problemas</translation>
    </message>
    <message>
        <source>Problem files you add</source>
        <translation>Archivos de problemas que añades</translation>
    </message>
</context>
<context>
    <name>LibraryProblem</name>
    <message>
        <source>%1, solved</source>
        <translation>%1, resuelto</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Resuelto</translation>
    </message>
    <message>
        <source>White to play.</source>
        <translation>Juega Blanco.</translation>
    </message>
    <message>
        <source>Black to play.</source>
        <translation>Juega Negro.</translation>
    </message>
    <message>
        <source>That point is taken.</source>
        <translation>Ese punto ya está ocupado.</translation>
    </message>
    <message>
        <source>A stone there would have no liberty.</source>
        <translation>Una piedra ahí no tendría ninguna libertad.</translation>
    </message>
    <message>
        <source>Your
problems</source>
        <translation>Tus
problemas</translation>
    </message>
    <message>
        <source>Back to your problems</source>
        <translation>Volver a tus problemas</translation>
    </message>
    <message>
        <source>Solve again</source>
        <translation>Resolver de nuevo</translation>
    </message>
    <message>
        <source>Replay the right line</source>
        <translation>Repetir la secuencia correcta</translation>
    </message>
    <message>
        <source>Next problem</source>
        <translation>Problema siguiente</translation>
    </message>
    <message>
        <source>Opening the problem…</source>
        <translation>Abriendo el problema…</translation>
    </message>
</context>
<context>
    <name>LibraryScreen</name>
    <message>
        <source>Your problems</source>
        <translation>Tus problemas</translation>
    </message>
    <message>
        <source>‹ Your problems</source>
        <translation>‹ Tus problemas</translation>
    </message>
    <message>
        <source>Back to your problems</source>
        <translation>Volver a tus problemas</translation>
    </message>
    <message>
        <source>Reading problem files: %1 of %2</source>
        <translation>Leyendo archivos de problemas: %1 de %2</translation>
    </message>
    <message>
        <source>%1 of %2 solved</source>
        <translation>%1 de %2 resueltos</translation>
    </message>
    <message>
        <source>No problems yet: add a problem file (SGF) or a folder of them.</source>
        <translation>Aún no hay problemas: añade un archivo de problemas (SGF) o una carpeta de ellos.</translation>
    </message>
    <message>
        <source>Collections: %1</source>
        <translation>Colecciones: %1</translation>
    </message>
    <message>
        <source>Add problems…</source>
        <translation>Añadir problemas…</translation>
    </message>
    <message>
        <source>Add a folder…</source>
        <translation>Añadir una carpeta…</translation>
    </message>
    <message>
        <source>Problems added: %1. Left out: %2.</source>
        <translation>Problemas añadidos: %1. Omitidos: %2.</translation>
    </message>
    <message>
        <source>Show the collections</source>
        <translation>Mostrar las colecciones</translation>
    </message>
    <message>
        <source>Why were problems left out?</source>
        <translation>¿Por qué se omitieron problemas?</translation>
    </message>
    <message>
        <source>%1, %2 of %3 solved</source>
        <translation>%1, %2 de %3 resueltos</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Quitar %1</translation>
    </message>
    <message>
        <source>Remove %1 (problems: %2) from your problems? What you solved stays solved if you add them again.</source>
        <translation>¿Quitar %1 (problemas: %2) de tus problemas? Lo que resolviste seguirá resuelto si los vuelves a añadir.</translation>
    </message>
    <message>
        <source>Add problems</source>
        <translation>Añadir problemas</translation>
    </message>
    <message>
        <source>Problem files (*.sgf *.SGF)</source>
        <translation>Archivos de problemas (*.sgf *.SGF)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Add a folder of problems</source>
        <translation>Añadir una carpeta de problemas</translation>
    </message>
</context>
<context>
    <name>LineBar</name>
    <message>
        <source>Move back</source>
        <translation>Una jugada atrás</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Pause the line</source>
        <translation>Pausar la secuencia</translation>
    </message>
    <message>
        <source>Play the line</source>
        <translation>Reproducir la secuencia</translation>
    </message>
    <message>
        <source>Move forward</source>
        <translation>Una jugada adelante</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Move %1 of %2</source>
        <translation>Jugada %1 de %2</translation>
    </message>
    <message>
        <source>Move numbers, on</source>
        <translation>Números de jugada, activados</translation>
    </message>
    <message>
        <source>Move numbers, off</source>
        <translation>Números de jugada, desactivados</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Pace, %1 seconds a move</source>
        <translation>Ritmo, %1 segundos por jugada</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Go problems for beginners</source>
        <translation>Problemas de go para principiantes</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Efectos de sonido</translation>
    </message>
    <message>
        <source>Seki, Go problems for beginners</source>
        <translation>Seki, problemas de go para principiantes</translation>
    </message>
    <message>
        <source>Privacy choices</source>
        <translation>Opciones de privacidad</translation>
    </message>
</context>
<context>
    <name>MainBelowTheFold</name>
    <message>
        <source>Read the blog</source>
        <translation>Leer el blog</translation>
    </message>
    <message>
        <source>More apps</source>
        <translation>Más apps</translation>
    </message>
    <message>
        <source>Board coordinates</source>
        <translation>Coordenadas del tablero</translation>
    </message>
    <message>
        <source>Review missed problems</source>
        <translation>Repasar los problemas fallados</translation>
    </message>
    <message>
        <source>on Android</source>
        <translation>para Android</translation>
    </message>
    <message>
        <source>%1, on Android</source>
        <translation>%1, para Android</translation>
    </message>
</context>
<context>
    <name>MorePractice</name>
    <message>
        <source>More practice</source>
        <translation>Más práctica</translation>
    </message>
    <message>
        <source>More practice for chapter %1</source>
        <translation>Más práctica del capítulo %1</translation>
    </message>
</context>
<context>
    <name>PracticeEntry</name>
    <message>
        <source>Practice</source>
        <translation>Práctica</translation>
    </message>
    <message>
        <source>New problems for the chapters&apos; themes</source>
        <translation>Problemas nuevos sobre los temas de los capítulos</translation>
    </message>
</context>
<context>
    <name>ProblemScreen</name>
    <message>
        <source>Problem %1  ·  %2</source>
        <translation>Problema %1  ·  %2</translation>
    </message>
    <message>
        <source>This problem cannot be shown.</source>
        <translation>Este problema no se puede mostrar.</translation>
    </message>
    <message>
        <source>Problem %1, %2, solved</source>
        <translation>Problema %1, %2, resuelto</translation>
    </message>
    <message>
        <source>Problem %1, %2</source>
        <translation>Problema %1, %2</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Replay the answer</source>
        <translation>Repetir la respuesta</translation>
    </message>
    <message>
        <source>That point is taken.</source>
        <translation>Ese punto ya está ocupado.</translation>
    </message>
    <message>
        <source>Black may not play there: the stone would have no liberty.</source>
        <translation>Negro no puede jugar ahí: la piedra no tendría ninguna libertad.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 found</source>
        <translation>
            <numerusform>%n libertad encontrada de %1</numerusform>
            <numerusform>%n libertades encontradas de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Previous problem (P, Page Up)</source>
        <translation>Problema anterior (P, Re Pág)</translation>
    </message>
    <message>
        <source>Back to the chapter (P, Page Up)</source>
        <translation>Volver al capítulo (P, Re Pág)</translation>
    </message>
    <message>
        <source>Back to Main (Alt+Left, Backspace)</source>
        <translation>Volver al inicio (Alt+Izquierda, Retroceso)</translation>
    </message>
    <message>
        <source>Next problem (N, Page Down)</source>
        <translation>Problema siguiente (N, Av Pág)</translation>
    </message>
    <message>
        <source>Back to the chapter (N, Page Down)</source>
        <translation>Volver al capítulo (N, Av Pág)</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Hint: where to look</source>
        <translation>Pista: dónde mirar</translation>
    </message>
    <message>
        <source>Hint: the idea</source>
        <translation>Pista: la idea</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Your progress</source>
        <translation>Tu progreso</translation>
    </message>
    <message>
        <source>‹ Main</source>
        <translation>‹ Inicio</translation>
    </message>
    <message>
        <source>Back to Main</source>
        <translation>Volver al inicio</translation>
    </message>
    <message>
        <source>Days in a row with a problem solved: %1</source>
        <translation>Días seguidos con un problema resuelto: %1</translation>
    </message>
    <message>
        <source>Problems solved per day, last eight weeks</source>
        <translation>Problemas resueltos por día, últimas ocho semanas</translation>
    </message>
    <message>
        <source>%1: %2 solved</source>
        <translation>%1: %2 resueltos</translation>
    </message>
    <message>
        <source>solved now</source>
        <translation>resueltos ahora</translation>
    </message>
    <message>
        <source>at the first try</source>
        <translation>a la primera</translation>
    </message>
    <message>
        <source>Chapter %1, %2: %3 of %4 solved, %5 at the first try</source>
        <translation>Capítulo %1, %2: %3 de %4 resueltos, %5 a la primera</translation>
    </message>
    <message>
        <source>Export progress</source>
        <translation>Exportar el progreso</translation>
    </message>
    <message>
        <source>Import progress</source>
        <translation>Importar un progreso</translation>
    </message>
    <message>
        <source>Progress files (*.json)</source>
        <translation>Archivos de progreso (*.json)</translation>
    </message>
    <message>
        <source>The progress is saved in the file.</source>
        <translation>El progreso está guardado en el archivo.</translation>
    </message>
    <message>
        <source>The progress could not be saved: %1</source>
        <translation>No se pudo guardar el progreso: %1</translation>
    </message>
    <message>
        <source>The file cannot be read. Nothing was changed.</source>
        <translation>No se puede leer el archivo. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>This is not a Seki progress file. Nothing was changed.</source>
        <translation>No es un archivo de progreso de Seki. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>This file comes from a newer Seki. Nothing was changed.</source>
        <translation>Este archivo viene de un Seki más reciente. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>This progress file is damaged. Nothing was changed.</source>
        <translation>Este archivo de progreso está dañado. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The file holds nothing that is not here already.</source>
        <translation>El archivo no contiene nada que no esté ya aquí.</translation>
    </message>
    <message>
        <source>Import this progress? Problems newly solved: %1. Attempts added to the history: %2. Review boxes changed: %3. Settings changed: %4. Nothing solved here is lost.</source>
        <translation>¿Importar este progreso? Problemas resueltos nuevos: %1. Intentos añadidos al historial: %2. Repasos cambiados: %3. Ajustes cambiados: %4. No se pierde nada de lo resuelto aquí.</translation>
    </message>
    <message>
        <source>The progress is imported.</source>
        <translation>El progreso está importado.</translation>
    </message>
    <message>
        <source>The import could not be saved. Nothing was changed.</source>
        <translation>No se pudo guardar la importación. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Practice, %1: %2 of %3 solved, %4 at the first try</source>
        <translation>Práctica, %1: %2 de %3 resueltos, %4 a la primera</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>Black to play. Capture the white stone.</source>
        <comment>AAA</comment>
        <translation>Juega Negro. Captura la piedra blanca.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stones.</source>
        <comment>AAB</comment>
        <translation>Juega Negro. Captura las piedras blancas.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stone.</source>
        <comment>AAC</comment>
        <translation>Juega Negro. Captura la piedra blanca.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stones.</source>
        <comment>AAD</comment>
        <translation>Juega Negro. Captura las piedras blancas.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stones.</source>
        <comment>AAE</comment>
        <translation>Juega Negro. Captura las piedras blancas.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stones.</source>
        <comment>AAF</comment>
        <translation>Juega Negro. Captura las piedras blancas.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stones.</source>
        <comment>AAG</comment>
        <translation>Juega Negro. Captura las piedras blancas.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stones.</source>
        <comment>AAH</comment>
        <translation>Juega Negro. Captura las piedras blancas.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stones.</source>
        <comment>AAI</comment>
        <translation>Juega Negro. Captura las piedras blancas.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stone.</source>
        <comment>AAJ</comment>
        <translation>Juega Negro. Captura la piedra blanca.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stone.</source>
        <comment>AAK</comment>
        <translation>Juega Negro. Captura la piedra blanca.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stone.</source>
        <comment>AAL</comment>
        <translation>Juega Negro. Captura la piedra blanca.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stones.</source>
        <comment>AAM</comment>
        <translation>Juega Negro. Captura las piedras blancas.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stones.</source>
        <comment>AAN</comment>
        <translation>Juega Negro. Captura las piedras blancas.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAC</comment>
        <translation>Juega Negro. Salva las piedras negras marcadas.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAA</comment>
        <translation>Juega Negro. Conecta las piedras negras marcadas.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAB</comment>
        <translation>Juega Negro. Conecta las piedras negras marcadas.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAC</comment>
        <translation>Juega Negro. Conecta las piedras negras marcadas.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAD</comment>
        <translation>Juega Negro. Conecta las piedras negras marcadas.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAE</comment>
        <translation>Juega Negro. Conecta las piedras negras marcadas.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAF</comment>
        <translation>Juega Negro. Conecta las piedras negras marcadas.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAG</comment>
        <translation>Juega Negro. Conecta las piedras negras marcadas.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAH</comment>
        <translation>Juega Negro. Conecta las piedras negras marcadas.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAI</comment>
        <translation>Juega Negro. Conecta las piedras negras marcadas.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAJ</comment>
        <translation>Juega Negro. Conecta las piedras negras marcadas.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAK</comment>
        <translation>Juega Negro. Conecta las piedras negras marcadas.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAL</comment>
        <translation>Juega Negro. Conecta las piedras negras marcadas.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAM</comment>
        <translation>Juega Negro. Conecta las piedras negras marcadas.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAN</comment>
        <translation>Juega Negro. Conecta las piedras negras marcadas.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAA</comment>
        <translation>Juega Negro. Corta las piedras blancas marcadas.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAB</comment>
        <translation>Juega Negro. Corta las piedras blancas marcadas.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAC</comment>
        <translation>Juega Negro. Corta las piedras blancas marcadas.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAD</comment>
        <translation>Juega Negro. Corta las piedras blancas marcadas.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAE</comment>
        <translation>Juega Negro. Corta las piedras blancas marcadas.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAF</comment>
        <translation>Juega Negro. Corta las piedras blancas marcadas.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAG</comment>
        <translation>Juega Negro. Corta las piedras blancas marcadas.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAH</comment>
        <translation>Juega Negro. Corta las piedras blancas marcadas.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAI</comment>
        <translation>Juega Negro. Corta las piedras blancas marcadas.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAJ</comment>
        <translation>Juega Negro. Corta las piedras blancas marcadas.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAK</comment>
        <translation>Juega Negro. Corta las piedras blancas marcadas.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAL</comment>
        <translation>Juega Negro. Corta las piedras blancas marcadas.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAM</comment>
        <translation>Juega Negro. Corta las piedras blancas marcadas.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAN</comment>
        <translation>Juega Negro. Corta las piedras blancas marcadas.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones in a ladder.</source>
        <comment>GAF</comment>
        <translation>Juega Negro. Captura las piedras blancas marcadas en escalera.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone in a ladder.</source>
        <comment>GAH</comment>
        <translation>Juega Negro. Captura la piedra blanca marcada en escalera.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAA</comment>
        <translation>Toca el grupo blanco que está en atari.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAB</comment>
        <translation>Toca el grupo blanco que está en atari.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAC</comment>
        <translation>Toca el grupo blanco que está en atari.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAD</comment>
        <translation>Toca el grupo blanco que está en atari.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAE</comment>
        <translation>Toca el grupo blanco que está en atari.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAF</comment>
        <translation>Toca el grupo blanco que está en atari.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAG</comment>
        <translation>Toca el grupo blanco que está en atari.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAH</comment>
        <translation>Toca el grupo blanco que está en atari.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAI</comment>
        <translation>Toca el grupo blanco que está en atari.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAJ</comment>
        <translation>Toca el grupo blanco que está en atari.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAK</comment>
        <translation>Toca el grupo blanco que está en atari.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAL</comment>
        <translation>Toca el grupo blanco que está en atari.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAM</comment>
        <translation>Toca el grupo blanco que está en atari.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAN</comment>
        <translation>Toca el grupo blanco que está en atari.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAA</comment>
        <translation>Juega Negro. Toma el ko.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAB</comment>
        <translation>Juega Negro. Toma el ko.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAC</comment>
        <translation>Juega Negro. Toma el ko.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAD</comment>
        <translation>Juega Negro. Toma el ko.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAE</comment>
        <translation>Juega Negro. Toma el ko.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAF</comment>
        <translation>Juega Negro. Toma el ko.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAG</comment>
        <translation>Juega Negro. Toma el ko.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAH</comment>
        <translation>Juega Negro. Toma el ko.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAI</comment>
        <translation>Juega Negro. Toma el ko.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAJ</comment>
        <translation>Juega Negro. Toma el ko.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAK</comment>
        <translation>Juega Negro. Toma el ko.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAL</comment>
        <translation>Juega Negro. Toma el ko.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAM</comment>
        <translation>Juega Negro. Toma el ko.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAN</comment>
        <translation>Juega Negro. Toma el ko.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAA</comment>
        <translation>Juega Negro. Atrapa las piedras blancas marcadas con una contracaptura.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAB</comment>
        <translation>Juega Negro. Atrapa las piedras blancas marcadas con una contracaptura.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAC</comment>
        <translation>Juega Negro. Atrapa las piedras blancas marcadas con una contracaptura.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAD</comment>
        <translation>Juega Negro. Atrapa las piedras blancas marcadas con una contracaptura.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAE</comment>
        <translation>Juega Negro. Atrapa las piedras blancas marcadas con una contracaptura.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAF</comment>
        <translation>Juega Negro. Atrapa las piedras blancas marcadas con una contracaptura.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAG</comment>
        <translation>Juega Negro. Atrapa las piedras blancas marcadas con una contracaptura.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAH</comment>
        <translation>Juega Negro. Atrapa las piedras blancas marcadas con una contracaptura.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAI</comment>
        <translation>Juega Negro. Atrapa las piedras blancas marcadas con una contracaptura.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAJ</comment>
        <translation>Juega Negro. Atrapa las piedras blancas marcadas con una contracaptura.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAK</comment>
        <translation>Juega Negro. Atrapa las piedras blancas marcadas con una contracaptura.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAL</comment>
        <translation>Juega Negro. Atrapa las piedras blancas marcadas con una contracaptura.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAM</comment>
        <translation>Juega Negro. Atrapa las piedras blancas marcadas con una contracaptura.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAN</comment>
        <translation>Juega Negro. Atrapa las piedras blancas marcadas con una contracaptura.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAA</comment>
        <translation>Juega Negro. Haz vivir al grupo negro marcado.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAB</comment>
        <translation>Juega Negro. Haz vivir al grupo negro marcado.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAC</comment>
        <translation>Juega Negro. Haz vivir al grupo negro marcado.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAD</comment>
        <translation>Juega Negro. Haz vivir al grupo negro marcado.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAE</comment>
        <translation>Juega Negro. Haz vivir al grupo negro marcado.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAF</comment>
        <translation>Juega Negro. Haz vivir al grupo negro marcado.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAG</comment>
        <translation>Juega Negro. Haz vivir al grupo negro marcado.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAH</comment>
        <translation>Juega Negro. Haz vivir al grupo negro marcado.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAI</comment>
        <translation>Juega Negro. Haz vivir al grupo negro marcado.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAJ</comment>
        <translation>Juega Negro. Haz vivir al grupo negro marcado.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAA</comment>
        <translation>Juega Negro. Mata al grupo blanco marcado.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAB</comment>
        <translation>Juega Negro. Mata al grupo blanco marcado.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAC</comment>
        <translation>Juega Negro. Mata al grupo blanco marcado.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAD</comment>
        <translation>Juega Negro. Mata al grupo blanco marcado.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAE</comment>
        <translation>Juega Negro. Mata al grupo blanco marcado.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAF</comment>
        <translation>Juega Negro. Mata al grupo blanco marcado.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAG</comment>
        <translation>Juega Negro. Mata al grupo blanco marcado.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAH</comment>
        <translation>Juega Negro. Mata al grupo blanco marcado.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAI</comment>
        <translation>Juega Negro. Mata al grupo blanco marcado.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAJ</comment>
        <translation>Juega Negro. Mata al grupo blanco marcado.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group: make one of its eyes false.</source>
        <comment>NAB</comment>
        <translation>Juega Negro. Mata al grupo blanco marcado: haz que uno de sus ojos sea falso.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live: make sure both eyes are real.</source>
        <comment>NAC</comment>
        <translation>Juega Negro. Haz vivir al grupo negro marcado: asegúrate de que ambos ojos sean verdaderos.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live: make sure both eyes are real.</source>
        <comment>NAE</comment>
        <translation>Juega Negro. Haz vivir al grupo negro marcado: asegúrate de que ambos ojos sean verdaderos.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live: make sure both eyes are real.</source>
        <comment>NAG</comment>
        <translation>Juega Negro. Haz vivir al grupo negro marcado: asegúrate de que ambos ojos sean verdaderos.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group: make one of its eyes false.</source>
        <comment>NAH</comment>
        <translation>Juega Negro. Mata al grupo blanco marcado: haz que uno de sus ojos sea falso.</translation>
    </message>
    <message>
        <source>Count the liberties of the marked black stones and of the marked white stones.</source>
        <comment>OAA</comment>
        <translation>Cuenta las libertades de las piedras negras marcadas y de las piedras blancas marcadas.</translation>
    </message>
    <message>
        <source>Count the liberties of the marked black stones and of the marked white stones.</source>
        <comment>OAB</comment>
        <translation>Cuenta las libertades de las piedras negras marcadas y de las piedras blancas marcadas.</translation>
    </message>
    <message>
        <source>Count the liberties of the marked black stones and of the marked white stones.</source>
        <comment>OAC</comment>
        <translation>Cuenta las libertades de las piedras negras marcadas y de las piedras blancas marcadas.</translation>
    </message>
    <message>
        <source>Count the liberties of the marked black stones and of the marked white stones.</source>
        <comment>OAD</comment>
        <translation>Cuenta las libertades de las piedras negras marcadas y de las piedras blancas marcadas.</translation>
    </message>
    <message>
        <source>Count the liberties of the marked black stones and of the marked white stones.</source>
        <comment>OAE</comment>
        <translation>Cuenta las libertades de las piedras negras marcadas y de las piedras blancas marcadas.</translation>
    </message>
    <message>
        <source>Count the liberties of the marked black stones and of the marked white stones.</source>
        <comment>OAF</comment>
        <translation>Cuenta las libertades de las piedras negras marcadas y de las piedras blancas marcadas.</translation>
    </message>
    <message>
        <source>Black to play. Win the capturing race against the marked white stones.</source>
        <comment>OAG</comment>
        <translation>Juega Negro. Gana la carrera de captura contra las piedras blancas marcadas.</translation>
    </message>
    <message>
        <source>Black to play. Win the capturing race against the marked white stones.</source>
        <comment>OAH</comment>
        <translation>Juega Negro. Gana la carrera de captura contra las piedras blancas marcadas.</translation>
    </message>
    <message>
        <source>Black to play. Win the capturing race against the marked white stones.</source>
        <comment>OAI</comment>
        <translation>Juega Negro. Gana la carrera de captura contra las piedras blancas marcadas.</translation>
    </message>
    <message>
        <source>Black to play. Win the capturing race against the marked white stones.</source>
        <comment>OAJ</comment>
        <translation>Juega Negro. Gana la carrera de captura contra las piedras blancas marcadas.</translation>
    </message>
    <message>
        <source>Black to play. Win the capturing race against the marked white stones.</source>
        <comment>OAL</comment>
        <translation>Juega Negro. Gana la carrera de captura contra las piedras blancas marcadas.</translation>
    </message>
    <message>
        <source>Black to play. Win the capturing race against the marked white stones.</source>
        <comment>PAE</comment>
        <translation>Juega Negro. Gana la carrera de captura contra las piedras blancas marcadas.</translation>
    </message>
    <message>
        <source>Black to play. Win the capturing race against the marked white stones.</source>
        <comment>PAF</comment>
        <translation>Juega Negro. Gana la carrera de captura contra las piedras blancas marcadas.</translation>
    </message>
    <message>
        <source>Black to play. Win the capturing race against the marked white stones.</source>
        <comment>PAG</comment>
        <translation>Juega Negro. Gana la carrera de captura contra las piedras blancas marcadas.</translation>
    </message>
    <message>
        <source>Black to play. Win the capturing race against the marked white stones.</source>
        <comment>PAH</comment>
        <translation>Juega Negro. Gana la carrera de captura contra las piedras blancas marcadas.</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAA</comment>
        <translation>Toca el punto donde Negro no puede jugar.</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAB</comment>
        <translation>Toca el punto donde Negro no puede jugar.</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAC</comment>
        <translation>Toca el punto donde Negro no puede jugar.</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAD</comment>
        <translation>Toca el punto donde Negro no puede jugar.</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAE</comment>
        <translation>Toca el punto donde Negro no puede jugar.</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAF</comment>
        <translation>Toca el punto donde Negro no puede jugar.</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAG</comment>
        <translation>Toca el punto donde Negro no puede jugar.</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAH</comment>
        <translation>Toca el punto donde Negro no puede jugar.</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAI</comment>
        <translation>Toca el punto donde Negro no puede jugar.</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAJ</comment>
        <translation>Toca el punto donde Negro no puede jugar.</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAK</comment>
        <translation>Toca el punto donde Negro no puede jugar.</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAL</comment>
        <translation>Toca el punto donde Negro no puede jugar.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones.</source>
        <comment>RAD</comment>
        <translation>Juega Negro. Captura las piedras blancas marcadas.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAH</comment>
        <translation>Juega Negro. Captura la piedra blanca marcada.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAI</comment>
        <translation>Juega Negro. Captura la piedra blanca marcada.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAN</comment>
        <translation>Juega Negro. Captura la piedra blanca marcada.</translation>
    </message>
    <message>
        <source>Touch every liberty of the marked black stone.</source>
        <comment>SAA</comment>
        <translation>Toca cada libertad de la piedra negra marcada.</translation>
    </message>
    <message>
        <source>Black to play. Give the marked black stone as many liberties as you can.</source>
        <comment>SAB</comment>
        <translation>Juega Negro. Dale a la piedra negra marcada tantas libertades como puedas.</translation>
    </message>
    <message>
        <source>Touch every liberty of the marked black stone.</source>
        <comment>SAC</comment>
        <translation>Toca cada libertad de la piedra negra marcada.</translation>
    </message>
    <message>
        <source>Touch every liberty of the marked white stone.</source>
        <comment>SAD</comment>
        <translation>Toca cada libertad de la piedra blanca marcada.</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stone to capture it.</source>
        <comment>XAA</comment>
        <translation>Juega Negro. Ocupa todas las libertades de la piedra blanca marcada para capturarla.</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stones to capture them.</source>
        <comment>XAB</comment>
        <translation>Juega Negro. Ocupa todas las libertades de las piedras blancas marcadas para capturarlas.</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stones to capture them.</source>
        <comment>XAC</comment>
        <translation>Juega Negro. Ocupa todas las libertades de las piedras blancas marcadas para capturarlas.</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stones to capture them.</source>
        <comment>XAD</comment>
        <translation>Juega Negro. Ocupa todas las libertades de las piedras blancas marcadas para capturarlas.</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stones to capture them.</source>
        <comment>XAE</comment>
        <translation>Juega Negro. Ocupa todas las libertades de las piedras blancas marcadas para capturarlas.</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stones to capture them.</source>
        <comment>XAF</comment>
        <translation>Juega Negro. Ocupa todas las libertades de las piedras blancas marcadas para capturarlas.</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stones to capture them.</source>
        <comment>XAG</comment>
        <translation>Juega Negro. Ocupa todas las libertades de las piedras blancas marcadas para capturarlas.</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stone to capture it.</source>
        <comment>XAH</comment>
        <translation>Juega Negro. Ocupa todas las libertades de la piedra blanca marcada para capturarla.</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stones to capture them.</source>
        <comment>XAI</comment>
        <translation>Juega Negro. Ocupa todas las libertades de las piedras blancas marcadas para capturarlas.</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stones to capture them.</source>
        <comment>XAJ</comment>
        <translation>Juega Negro. Ocupa todas las libertades de las piedras blancas marcadas para capturarlas.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones in a ladder.</source>
        <comment>GAD</comment>
        <translation>Juega Negro. Captura las piedras blancas marcadas en escalera.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones in a ladder.</source>
        <comment>GAJ</comment>
        <translation>Juega Negro. Captura las piedras blancas marcadas en escalera.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone.</source>
        <comment>BAF</comment>
        <translation>Juega Negro. Salva la piedra negra marcada.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone by capturing.</source>
        <comment>CAA</comment>
        <translation>Juega Negro. Salva la piedra negra marcada capturando piedras blancas.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAB</comment>
        <translation>Juega Negro. Salva las piedras negras marcadas capturando piedras blancas.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone by capturing.</source>
        <comment>CAC</comment>
        <translation>Juega Negro. Salva la piedra negra marcada capturando piedras blancas.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAD</comment>
        <translation>Juega Negro. Salva las piedras negras marcadas capturando piedras blancas.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAE</comment>
        <translation>Juega Negro. Salva las piedras negras marcadas capturando piedras blancas.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAF</comment>
        <translation>Juega Negro. Salva las piedras negras marcadas capturando piedras blancas.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone by capturing.</source>
        <comment>CAG</comment>
        <translation>Juega Negro. Salva la piedra negra marcada capturando piedras blancas.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone by capturing.</source>
        <comment>CAH</comment>
        <translation>Juega Negro. Salva la piedra negra marcada capturando piedras blancas.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAI</comment>
        <translation>Juega Negro. Salva las piedras negras marcadas capturando piedras blancas.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAJ</comment>
        <translation>Juega Negro. Salva las piedras negras marcadas capturando piedras blancas.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAK</comment>
        <translation>Juega Negro. Salva las piedras negras marcadas capturando piedras blancas.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAL</comment>
        <translation>Juega Negro. Salva las piedras negras marcadas capturando piedras blancas.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAM</comment>
        <translation>Juega Negro. Salva las piedras negras marcadas capturando piedras blancas.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAN</comment>
        <translation>Juega Negro. Salva las piedras negras marcadas capturando piedras blancas.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAA</comment>
        <translation>Juega Negro. Pon en atari dos grupos blancos a la vez.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAB</comment>
        <translation>Juega Negro. Pon en atari dos grupos blancos a la vez.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAC</comment>
        <translation>Juega Negro. Pon en atari dos grupos blancos a la vez.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAD</comment>
        <translation>Juega Negro. Pon en atari dos grupos blancos a la vez.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAE</comment>
        <translation>Juega Negro. Pon en atari dos grupos blancos a la vez.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAF</comment>
        <translation>Juega Negro. Pon en atari dos grupos blancos a la vez.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAG</comment>
        <translation>Juega Negro. Pon en atari dos grupos blancos a la vez.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAH</comment>
        <translation>Juega Negro. Pon en atari dos grupos blancos a la vez.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAI</comment>
        <translation>Juega Negro. Pon en atari dos grupos blancos a la vez.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAJ</comment>
        <translation>Juega Negro. Pon en atari dos grupos blancos a la vez.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAK</comment>
        <translation>Juega Negro. Pon en atari dos grupos blancos a la vez.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAL</comment>
        <translation>Juega Negro. Pon en atari dos grupos blancos a la vez.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAM</comment>
        <translation>Juega Negro. Pon en atari dos grupos blancos a la vez.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAN</comment>
        <translation>Juega Negro. Pon en atari dos grupos blancos a la vez.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAA</comment>
        <translation>Juega Negro. Atrapa la piedra blanca marcada en una red.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAB</comment>
        <translation>Juega Negro. Atrapa la piedra blanca marcada en una red.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAE</comment>
        <translation>Juega Negro. Atrapa la piedra blanca marcada en una red.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAG</comment>
        <translation>Juega Negro. Atrapa la piedra blanca marcada en una red.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAI</comment>
        <translation>Juega Negro. Atrapa la piedra blanca marcada en una red.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAJ</comment>
        <translation>Juega Negro. Atrapa la piedra blanca marcada en una red.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAK</comment>
        <translation>Juega Negro. Atrapa la piedra blanca marcada en una red.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAL</comment>
        <translation>Juega Negro. Atrapa la piedra blanca marcada en una red.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAM</comment>
        <translation>Juega Negro. Atrapa la piedra blanca marcada en una red.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAN</comment>
        <translation>Juega Negro. Atrapa la piedra blanca marcada en una red.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group: make one of its eyes false.</source>
        <comment>NAA</comment>
        <translation>Juega Negro. Mata al grupo blanco marcado: haz que uno de sus ojos sea falso.</translation>
    </message>
    <message>
        <source>Black to play. Which wins the race, the marked black stones or the marked white stones? Touch the winner.</source>
        <comment>PAA</comment>
        <translation>Juega Negro. ¿Quién gana la carrera, las piedras negras marcadas o las piedras blancas marcadas? Toca las piedras ganadoras.</translation>
    </message>
    <message>
        <source>Black to play. Which wins the race, the marked black stones or the marked white stones? Touch the winner.</source>
        <comment>PAB</comment>
        <translation>Juega Negro. ¿Quién gana la carrera, las piedras negras marcadas o las piedras blancas marcadas? Toca las piedras ganadoras.</translation>
    </message>
    <message>
        <source>Black to play. Which wins the race, the marked black stones or the marked white stones? Touch the winner.</source>
        <comment>PAC</comment>
        <translation>Juega Negro. ¿Quién gana la carrera, las piedras negras marcadas o las piedras blancas marcadas? Toca las piedras ganadoras.</translation>
    </message>
    <message>
        <source>Black to play. Which wins the race, the marked black stones or the marked white stones? Touch the winner.</source>
        <comment>PAD</comment>
        <translation>Juega Negro. ¿Quién gana la carrera, las piedras negras marcadas o las piedras blancas marcadas? Toca las piedras ganadoras.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAJ</comment>
        <translation>Juega Negro. Captura la piedra blanca marcada.</translation>
    </message>
    <message>
        <source>Count Black’s territory. Only empty points count.</source>
        <comment>TAA</comment>
        <translation>Cuenta el territorio de Negro. Solo cuentan los puntos vacíos.</translation>
    </message>
    <message>
        <source>Count Black’s territory. Only empty points count.</source>
        <comment>TAB</comment>
        <translation>Cuenta el territorio de Negro. Solo cuentan los puntos vacíos.</translation>
    </message>
    <message>
        <source>Count Black’s territory. Only empty points count.</source>
        <comment>TAC</comment>
        <translation>Cuenta el territorio de Negro. Solo cuentan los puntos vacíos.</translation>
    </message>
    <message>
        <source>Count Black’s territory. Only empty points count.</source>
        <comment>TAD</comment>
        <translation>Cuenta el territorio de Negro. Solo cuentan los puntos vacíos.</translation>
    </message>
    <message>
        <source>Count Black’s territory. Only empty points count.</source>
        <comment>TAE</comment>
        <translation>Cuenta el territorio de Negro. Solo cuentan los puntos vacíos.</translation>
    </message>
    <message>
        <source>Count Black’s territory. Only empty points count.</source>
        <comment>TAF</comment>
        <translation>Cuenta el territorio de Negro. Solo cuentan los puntos vacíos.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones.</source>
        <comment>OAK</comment>
        <translation>Juega Negro. Captura las piedras blancas marcadas.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>RAG</comment>
        <translation>Juega Negro. Mata al grupo blanco marcado.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAA</comment>
        <translation>Juega Negro. Salva las piedras negras marcadas.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAB</comment>
        <translation>Juega Negro. Salva las piedras negras marcadas.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone.</source>
        <comment>BAE</comment>
        <translation>Juega Negro. Salva la piedra negra marcada.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone.</source>
        <comment>BAK</comment>
        <translation>Juega Negro. Salva la piedra negra marcada.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAM</comment>
        <translation>Juega Negro. Salva las piedras negras marcadas.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAN</comment>
        <translation>Juega Negro. Salva las piedras negras marcadas.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones.</source>
        <comment>GAA</comment>
        <translation>Juega Negro. Captura las piedras blancas marcadas.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones.</source>
        <comment>GAB</comment>
        <translation>Juega Negro. Captura las piedras blancas marcadas.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone in a ladder.</source>
        <comment>GAC</comment>
        <translation>Juega Negro. Captura la piedra blanca marcada en escalera.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone in a ladder.</source>
        <comment>GAE</comment>
        <translation>Juega Negro. Captura la piedra blanca marcada en escalera.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones in a ladder.</source>
        <comment>GAG</comment>
        <translation>Juega Negro. Captura las piedras blancas marcadas en escalera.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone in a ladder.</source>
        <comment>GAI</comment>
        <translation>Juega Negro. Captura la piedra blanca marcada en escalera.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAF</comment>
        <translation>Juega Negro. Atrapa la piedra blanca marcada en una red.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stones in a net.</source>
        <comment>HAH</comment>
        <translation>Juega Negro. Atrapa las piedras blancas marcadas en una red.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live: make sure both eyes are real.</source>
        <comment>NAD</comment>
        <translation>Juega Negro. Haz vivir al grupo negro marcado: asegúrate de que ambos ojos sean verdaderos.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live: make sure both eyes are real.</source>
        <comment>NAF</comment>
        <translation>Juega Negro. Haz vivir al grupo negro marcado: asegúrate de que ambos ojos sean verdaderos.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group: make one of its eyes false.</source>
        <comment>NAI</comment>
        <translation>Juega Negro. Mata al grupo blanco marcado: haz que uno de sus ojos sea falso.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group: make one of its eyes false.</source>
        <comment>NAJ</comment>
        <translation>Juega Negro. Mata al grupo blanco marcado: haz que uno de sus ojos sea falso.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones.</source>
        <comment>RAC</comment>
        <translation>Juega Negro. Captura las piedras blancas marcadas.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAF</comment>
        <translation>Juega Negro. Captura la piedra blanca marcada.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAK</comment>
        <translation>Juega Negro. Captura la piedra blanca marcada.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAL</comment>
        <translation>Juega Negro. Captura la piedra blanca marcada.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAM</comment>
        <translation>Juega Negro. Captura la piedra blanca marcada.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stones in a net.</source>
        <comment>HAC</comment>
        <translation>Juega Negro. Atrapa las piedras blancas marcadas en una red.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAD</comment>
        <translation>Juega Negro. Atrapa la piedra blanca marcada en una red.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAA</comment>
        <translation>Juega Negro. Captura la piedra blanca marcada.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones.</source>
        <comment>RAB</comment>
        <translation>Juega Negro. Captura las piedras blancas marcadas.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAE</comment>
        <translation>Juega Negro. Captura la piedra blanca marcada.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone.</source>
        <comment>BAD</comment>
        <translation>Juega Negro. Salva la piedra negra marcada.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAG</comment>
        <translation>Juega Negro. Salva las piedras negras marcadas.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone.</source>
        <comment>BAH</comment>
        <translation>Juega Negro. Salva la piedra negra marcada.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAI</comment>
        <translation>Juega Negro. Salva las piedras negras marcadas.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone.</source>
        <comment>BAJ</comment>
        <translation>Juega Negro. Salva la piedra negra marcada.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAL</comment>
        <translation>Juega Negro. Salva las piedras negras marcadas.</translation>
    </message>
</context>
<context>
    <name>ReviewRun</name>
    <message>
        <source>Review</source>
        <translation>Repaso</translation>
    </message>
    <message>
        <source>Back to Main</source>
        <translation>Volver al inicio</translation>
    </message>
</context>
<context>
    <name>SoundToggle</name>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>%1, on</source>
        <translation>%1, activado</translation>
    </message>
    <message>
        <source>%1, off</source>
        <translation>%1, desactivado</translation>
    </message>
</context>
<context>
    <name>StoreNotice</name>
    <message>
        <source>the folder or its progress file is read-only</source>
        <translation>la carpeta o su archivo de progreso es de solo lectura</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>another program is using its progress file</source>
        <translation>otro programa está usando su archivo de progreso</translation>
    </message>
    <message>
        <source>its path is too long</source>
        <translation>su ruta es demasiado larga</translation>
    </message>
    <message>
        <source>its progress file refuses changes</source>
        <translation>su archivo de progreso rechaza los cambios</translation>
    </message>
    <message>
        <source>its progress file can’t be written</source>
        <translation>no se puede escribir su archivo de progreso</translation>
    </message>
    <message>
        <source>Seki’s progress file was damaged; what could still be read is in a new one, and the old file is kept as %1.</source>
        <translation>El archivo de progreso de Seki estaba dañado; lo que aún se podía leer está en uno nuevo y el archivo antiguo se guarda como %1.</translation>
    </message>
    <message>
        <source>Seki could not read its progress file and started a new one; the old file is kept as %1.</source>
        <translation>Seki no pudo leer su archivo de progreso y creó uno nuevo; el archivo antiguo se guarda como %1.</translation>
    </message>
    <message>
        <source>Progress can’t be saved in %1 because %2; what you solve now lasts until you close Seki.</source>
        <translation>El progreso no se puede guardar en %1 porque %2; lo que resuelvas ahora durará hasta que cierres Seki.</translation>
    </message>
</context>
<context>
    <name>ThemeChoice</name>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>As the system</source>
        <translation>Como el sistema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>%1: %2, chosen</source>
        <translation>%1: %2, elegido</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
</TS>
