<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>BannerView</name>
    <message>
        <source>%1  ·  Get it on the store</source>
        <translation>%1  ·  Disponible sur le Store</translation>
    </message>
    <message>
        <source>Ad</source>
        <translation>Pub</translation>
    </message>
    <message>
        <source>Ad: %1, get it on the store</source>
        <translation>Pub&#xa0;: %1, disponible sur le Store</translation>
    </message>
    <message>
        <source>Ad: %1, get it on the store for Android</source>
        <translation>Pub&#xa0;: %1, disponible sur le Store pour Android</translation>
    </message>
    <message>
        <source>%1  ·  Get it for Android</source>
        <translation>%1  ·  Disponible pour Android</translation>
    </message>
</context>
<context>
    <name>Behaviours</name>
    <message>
        <source>All clear</source>
        <translation>Tout est résolu</translation>
    </message>
    <message>
        <source>Complete : </source>
        <translation>Résolus&#xa0;: </translation>
    </message>
    <message>
        <source>Try to think it through again~!</source>
        <translation>Réfléchissez encore une fois&#xa0;!</translation>
    </message>
    <message>
        <source>That’s correct~!</source>
        <translation>Bonne réponse&#xa0;!</translation>
    </message>
    <message>
        <source>Back to 
 Main</source>
        <translation>Retour à 
 l’accueil</translation>
    </message>
    <message>
        <source>Next 
 Question</source>
        <translation>Problème 
 suivant</translation>
    </message>
    <message>
        <source>Solve 
 again</source>
        <translation>Résoudre 
 à nouveau</translation>
    </message>
    <message>
        <source>Previous 
 Question</source>
        <translation>Problème 
 précédent</translation>
    </message>
    <message>
        <source>Chapter %1 finished: every problem solved</source>
        <translation>Chapitre %1 terminé&#xa0;: tous les problèmes résolus</translation>
    </message>
    <message>
        <source>The last problem of chapter %1</source>
        <translation>Le dernier problème du chapitre %1</translation>
    </message>
    <message>
        <source>Next chapter: %1 · %2</source>
        <translation>Chapitre suivant&#xa0;: %1 · %2</translation>
    </message>
    <message>
        <source>Continue: %1, problem %2</source>
        <translation>Continuer&#xa0;: %1, problème %2</translation>
    </message>
    <message>
        <source>Review: %1 due</source>
        <translation>Révision&#xa0;: %1 à revoir</translation>
    </message>
    <message>
        <source>Review done: %1 of %2 right at the first touch</source>
        <translation>Révision terminée&#xa0;: %1 sur %2 justes du premier coup</translation>
    </message>
    <message>
        <source>Nothing is due for review</source>
        <translation>Rien à réviser pour l’instant</translation>
    </message>
    <message>
        <source>Count the white stones&apos; liberties: take the last one.</source>
        <translation>Compte les libertés des pierres blanches&#xa0;: prends la dernière.</translation>
    </message>
    <message>
        <source>Look for the move that gives the marked black stone more liberties.</source>
        <translation>Cherche le coup qui donne plus de libertés à la pierre noire marquée.</translation>
    </message>
    <message>
        <source>Capture the white stones that hold your stones in atari.</source>
        <translation>Capture les pierres blanches qui tiennent tes pierres en atari.</translation>
    </message>
    <message>
        <source>Find the point where White would cut, and join your stones there.</source>
        <translation>Trouve le point où Blanc ferait la coupe, et relie tes pierres là.</translation>
    </message>
    <message>
        <source>Find the point where the white stones would join, and play there first.</source>
        <translation>Trouve le point où les pierres blanches se relieraient, et joue là d’abord.</translation>
    </message>
    <message>
        <source>Look for the move that puts two white groups in atari at once.</source>
        <translation>Cherche le coup qui met deux groupes blancs en atari à la fois.</translation>
    </message>
    <message>
        <source>Look for the move that leaves White one liberty and drives it to the edge.</source>
        <translation>Cherche le coup qui laisse une liberté à Blanc et le pousse vers le bord.</translation>
    </message>
    <message>
        <source>Do not chase: play a loose move that closes White&apos;s way out.</source>
        <translation>Ne poursuis pas&#xa0;: joue un coup large qui ferme la sortie de Blanc.</translation>
    </message>
    <message>
        <source>Count each white group&apos;s liberties: find the one that has only one.</source>
        <translation>Compte les libertés de chaque groupe blanc&#xa0;: trouve celui qui n’en a qu’une.</translation>
    </message>
    <message>
        <source>Look for the white stone in atari that you may take now.</source>
        <translation>Cherche la pierre blanche en atari que tu peux prendre maintenant.</translation>
    </message>
    <message>
        <source>Give White a stone: when White takes it, you take more back.</source>
        <translation>Donne une pierre à Blanc&#xa0;: quand Blanc la prend, tu en reprends plus.</translation>
    </message>
    <message>
        <source>Find the move that makes room for two separate eyes.</source>
        <translation>Trouve le coup qui fait de la place pour deux yeux séparés.</translation>
    </message>
    <message>
        <source>Play the vital point, the one that decides between one eye and two.</source>
        <translation>Joue le point vital, celui qui décide entre un œil et deux.</translation>
    </message>
    <message>
        <source>An eye whose corners the other side holds is false: find the point that decides it.</source>
        <translation>Un œil dont l’autre camp tient les coins est faux&#xa0;: trouve le point qui en décide.</translation>
    </message>
    <message>
        <source>Count both groups&apos; liberties before you play, and take White&apos;s first.</source>
        <translation>Compte les libertés des deux groupes avant de jouer, et prends d’abord celles de Blanc.</translation>
    </message>
    <message>
        <source>Count the liberties of both groups: the one with more wins the race.</source>
        <translation>Compte les libertés des deux groupes&#xa0;: celui qui en a le plus gagne le semeai.</translation>
    </message>
    <message>
        <source>A black stone there would have no liberty and capture nothing.</source>
        <translation>Une pierre noire là n’aurait aucune liberté et ne capturerait rien.</translation>
    </message>
    <message>
        <source>Read White&apos;s best answer to each move: find the one White cannot escape.</source>
        <translation>Lis la meilleure réponse de Blanc à chaque coup&#xa0;: trouve celui auquel Blanc n’échappe pas.</translation>
    </message>
    <message>
        <source>A liberty is an empty point next to the stone along a line, not across a corner.</source>
        <translation>Une liberté est un point vide à côté de la pierre, sur une ligne, pas en diagonale.</translation>
    </message>
    <message>
        <source>Fill each empty point next to the marked stone; the last one captures it.</source>
        <translation>Occupe chaque point vide à côté de la pierre marquée&#xa0;; le dernier la capture.</translation>
    </message>
    <message>
        <source>a pipe, not a file</source>
        <translation>un tube, pas un fichier</translation>
    </message>
    <message>
        <source>a device, not a file</source>
        <translation>un périphérique, pas un fichier</translation>
    </message>
    <message>
        <source>a socket, not a file</source>
        <translation>un socket, pas un fichier</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>a cycle of symbolic links</source>
        <translation>une boucle de liens symboliques</translation>
    </message>
    <message>
        <source>a symbolic link to nothing</source>
        <translation>un lien symbolique vers rien</translation>
    </message>
    <message>
        <source>a folder seen before (a cycle of symbolic links)</source>
        <translation>un dossier déjà lu (une boucle de liens symboliques)</translation>
    </message>
    <message>
        <source>cannot make a folder in %1: %2</source>
        <translation>impossible de créer un dossier dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot copy it into the library</source>
        <translation>impossible de le copier dans vos problèmes</translation>
    </message>
    <message>
        <source>SZ[%1]: only square boards are supported</source>
        <translation>SZ[%1]&#xa0;: seuls les gobans carrés sont pris en charge</translation>
    </message>
    <message>
        <source>SZ[%1]: the board size must be 2 to 19</source>
        <translation>SZ[%1]&#xa0;: la taille du goban doit aller de 2 à 19</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>a move in the first node, where the position is set up</source>
        <translation>un coup dans le premier nœud, où la position est posée</translation>
    </message>
    <message>
        <source>%1 is illegal: occupied (line %2)</source>
        <translation>%1 est illégal&#xa0;: le point est occupé (ligne %2)</translation>
    </message>
    <message>
        <source>%1 is illegal: suicide (line %2)</source>
        <translation>%1 est illégal&#xa0;: suicide (ligne %2)</translation>
    </message>
    <message>
        <source>%1 is illegal: a ko retake (line %2)</source>
        <translation>%1 est illégal&#xa0;: reprise immédiate de ko (ligne %2)</translation>
    </message>
    <message>
        <source>no moves to play</source>
        <translation>aucun coup à jouer</translation>
    </message>
    <message>
        <source>a game record, not a problem: no setup and a main line of %1 moves</source>
        <translation>une partie, pas un problème&#xa0;: aucune position et une ligne principale de %1 coups</translation>
    </message>
    <message>
        <source>no line of the tree is right</source>
        <translation>aucune ligne n’est juste</translation>
    </message>
    <message>
        <source>stones set up after the first node (line %1)</source>
        <translation>des pierres posées après le premier nœud (ligne %1)</translation>
    </message>
    <message>
        <source>a black and a white move in one node (line %1)</source>
        <translation>un coup noir et un coup blanc dans un même nœud (ligne %1)</translation>
    </message>
    <message>
        <source>a line deeper than %1 moves</source>
        <translation>une ligne de plus de %1 coups</translation>
    </message>
    <message>
        <source>%1[%2] is not a point of the board (line %3)</source>
        <translation>%1[%2] n’est pas un point du goban (ligne %3)</translation>
    </message>
    <message>
        <source>more than %1 nodes</source>
        <translation>plus de %1 nœuds</translation>
    </message>
    <message>
        <source>the store did not take the collection</source>
        <translation>l’enregistrement de la collection a échoué</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>plus de %1 octets</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: problem %2: %3</source>
        <translation>%1&#xa0;: problème %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>the encoding %1 is not available</source>
        <translation>l’encodage %1 n’est pas disponible</translation>
    </message>
    <message>
        <source>byte %1 is not %2 text</source>
        <translation>l’octet %1 n’est pas du texte %2</translation>
    </message>
    <message>
        <source>the encoding CA[%1] is not supported</source>
        <translation>l’encodage CA[%1] n’est pas pris en charge</translation>
    </message>
    <message>
        <source>not an SGF file: no game tree %1 in it</source>
        <translation>pas un fichier SGF&#xa0;: aucun arbre de jeu %1 dedans</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Board</source>
        <translation>Goban</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>black stone</source>
        <translation>pierre noire</translation>
    </message>
    <message>
        <source>white stone</source>
        <translation>pierre blanche</translation>
    </message>
    <message>
        <source>%1, found</source>
        <translation>%1, trouvé</translation>
    </message>
    <message>
        <source>%1, marked</source>
        <translation>%1, marqué</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, where the hint points</source>
        <translation>%1, là où pointe l’indice</translation>
    </message>
</context>
<context>
    <name>Captions</name>
    <message>
        <source>White ataris again and the stone cannot escape.</source>
        <translation>Blanc remet en atari et la pierre ne peut pas s’échapper.</translation>
    </message>
    <message>
        <source>White blocks and the stone cannot escape.</source>
        <translation>Blanc bloque et la pierre ne peut pas s’échapper.</translation>
    </message>
    <message>
        <source>White captures a stone.</source>
        <translation>Blanc capture une pierre.</translation>
    </message>
    <message>
        <source>White captures and cuts.</source>
        <translation>Blanc capture et coupe.</translation>
    </message>
    <message>
        <source>White captures and lives.</source>
        <translation>Blanc capture et vit.</translation>
    </message>
    <message>
        <source>White captures five stones.</source>
        <translation>Blanc capture cinq pierres.</translation>
    </message>
    <message>
        <source>White captures four stones.</source>
        <translation>Blanc capture quatre pierres.</translation>
    </message>
    <message>
        <source>White captures the cutting stone.</source>
        <translation>Blanc capture la pierre qui coupe.</translation>
    </message>
    <message>
        <source>White captures the stone.</source>
        <translation>Blanc capture la pierre.</translation>
    </message>
    <message>
        <source>White captures the stones.</source>
        <translation>Blanc capture les pierres.</translation>
    </message>
    <message>
        <source>White captures three stones.</source>
        <translation>Blanc capture trois pierres.</translation>
    </message>
    <message>
        <source>White captures two stones.</source>
        <translation>Blanc capture deux pierres.</translation>
    </message>
    <message>
        <source>White chases the stone and captures it.</source>
        <translation>Blanc poursuit la pierre et la capture.</translation>
    </message>
    <message>
        <source>White connects.</source>
        <translation>Blanc connecte.</translation>
    </message>
    <message>
        <source>White cuts.</source>
        <translation>Blanc coupe.</translation>
    </message>
    <message>
        <source>White extends and has four liberties.</source>
        <translation>Blanc s’allonge et a quatre libertés.</translation>
    </message>
    <message>
        <source>White extends and has three liberties.</source>
        <translation>Blanc s’allonge et a trois libertés.</translation>
    </message>
    <message>
        <source>White extends and has two liberties.</source>
        <translation>Blanc s’allonge et a deux libertés.</translation>
    </message>
    <message>
        <source>White lives with two eyes.</source>
        <translation>Blanc vit avec deux yeux.</translation>
    </message>
    <message>
        <source>White protects the cutting point.</source>
        <translation>Blanc protège le point de coupe.</translation>
    </message>
    <message>
        <source>White runs out and has three liberties.</source>
        <translation>Blanc s’échappe et a trois libertés.</translation>
    </message>
    <message>
        <source>White runs to its other stones.</source>
        <translation>Blanc rejoint ses autres pierres.</translation>
    </message>
    <message>
        <source>White takes a liberty and wins the race.</source>
        <translation>Blanc enlève une liberté à Noir et gagne le semeai.</translation>
    </message>
    <message>
        <source>White takes the vital point and the group dies.</source>
        <translation>Blanc prend le point vital et le groupe meurt.</translation>
    </message>
    <message>
        <source>Black captures the group: White never had two eyes.</source>
        <translation>Noir capture le groupe&#xa0;: Blanc n’a jamais eu deux yeux.</translation>
    </message>
    <message>
        <source>Black captures the white stones: they had no way out.</source>
        <translation>Noir capture les pierres blanches&#xa0;: elles n’avaient aucune issue.</translation>
    </message>
    <message>
        <source>Black connects through the captured stone’s point and is safe.</source>
        <translation>Noir connecte par le point de la pierre capturée et se met à l’abri.</translation>
    </message>
    <message>
        <source>Black fills the last liberty and captures both stones.</source>
        <translation>Noir occupe la dernière liberté et capture les deux pierres.</translation>
    </message>
    <message>
        <source>Black fills the last liberty and captures three stones.</source>
        <translation>Noir occupe la dernière liberté et capture trois pierres.</translation>
    </message>
    <message>
        <source>Black fills the last liberty, and both white stones are captured.</source>
        <translation>Noir occupe la dernière liberté, et les deux pierres blanches sont capturées.</translation>
    </message>
    <message>
        <source>Black has three or more liberties now: White cannot capture the stones.</source>
        <translation>Noir a maintenant trois libertés ou plus&#xa0;: Blanc ne peut pas capturer les pierres.</translation>
    </message>
    <message>
        <source>Black runs out and has four liberties.</source>
        <translation>Noir s’échappe et a quatre libertés.</translation>
    </message>
    <message>
        <source>Black wins the race and captures the white stones.</source>
        <translation>Noir gagne le semeai et capture les pierres blanches.</translation>
    </message>
    <message>
        <source>Black wins the race by one move and captures two stones.</source>
        <translation>Noir gagne le semeai d’un coup et capture deux pierres.</translation>
    </message>
    <message>
        <source>Black’s wall is closed: the eight marked points are Black’s territory.</source>
        <translation>Le mur noir est fermé&#xa0;: les huit points marqués sont le territoire de Noir.</translation>
    </message>
    <message>
        <source>The black stones are one string: White cannot cut them.</source>
        <translation>Les pierres noires ne forment qu’une chaîne&#xa0;: Blanc ne peut pas les couper.</translation>
    </message>
    <message>
        <source>The corner stone captures three stones, so Black may play it.</source>
        <translation>La pierre du coin capture trois pierres, Noir peut donc la jouer.</translation>
    </message>
    <message>
        <source>The ladder meets White’s stone, and White escapes.</source>
        <translation>Le shicho rencontre la pierre blanche, et Blanc s’échappe.</translation>
    </message>
    <message>
        <source>The white stones are cut apart for good.</source>
        <translation>Les pierres blanches sont coupées pour de bon.</translation>
    </message>
    <message>
        <source>White cannot cut the black stones apart.</source>
        <translation>Blanc ne peut pas couper les pierres noires.</translation>
    </message>
    <message>
        <source>White cannot escape: the ladder reaches the edge.</source>
        <translation>Blanc ne peut pas s’échapper&#xa0;: le shicho atteint le bord.</translation>
    </message>
    <message>
        <source>White cannot get out of the net and is captured.</source>
        <translation>Blanc ne peut pas sortir de la geta et il est capturé.</translation>
    </message>
    <message>
        <source>White closes the outside, but cannot fill both eyes: Black lives.</source>
        <translation>Blanc ferme l’extérieur, mais ne peut pas remplir les deux yeux&#xa0;: Noir vit.</translation>
    </message>
    <message>
        <source>White is one move short: Black captures three stones.</source>
        <translation>Il manque un coup à Blanc&#xa0;: Noir capture trois pierres.</translation>
    </message>
    <message>
        <source>White may not retake at once, so Black fills the ko and keeps the point.</source>
        <translation>Blanc ne peut pas reprendre tout de suite&#xa0;: Noir comble le ko et garde le point.</translation>
    </message>
    <message>
        <source>White pushes in, and Black connects at the other point.</source>
        <translation>Blanc pousse, et Noir connecte à l’autre point.</translation>
    </message>
    <message>
        <source>White runs into the edge and is captured.</source>
        <translation>Blanc se heurte au bord et il est capturé.</translation>
    </message>
    <message>
        <source>White saves one string, and Black captures the other.</source>
        <translation>Blanc sauve une chaîne, et Noir capture l’autre.</translation>
    </message>
    <message>
        <source>White takes the stone, and Black recaptures all five at the same point.</source>
        <translation>Blanc prend la pierre, et Noir recapture les cinq au même point.</translation>
    </message>
    <message>
        <source>White took one stone, and Black takes back more at the same point: a snapback.</source>
        <translation>Blanc a pris une pierre, et Noir en capture davantage au même point&#xa0;: un snapback.</translation>
    </message>
    <message>
        <source>White’s atari fails: Black extends and the cut stands.</source>
        <translation>L’atari blanc échoue&#xa0;: Noir s’allonge et la coupe tient.</translation>
    </message>
    <message>
        <source>White’s atari leaves one liberty, and Black captures the whole group.</source>
        <translation>L’atari blanc laisse une liberté, et Noir capture tout le groupe.</translation>
    </message>
    <message>
        <source>White’s run ends with one liberty, and Black captures both stones.</source>
        <translation>La fuite de Blanc finit avec une liberté, et Noir capture les deux pierres.</translation>
    </message>
    <message>
        <source>With one real eye left, White is captured.</source>
        <translation>Avec un seul vrai œil, Blanc est capturé.</translation>
    </message>
    <message>
        <source>White saves the stone.</source>
        <translation>Blanc sauve la pierre.</translation>
    </message>
    <message>
        <source>White extends and has five liberties.</source>
        <translation>Blanc s’allonge et a cinq libertés.</translation>
    </message>
</context>
<context>
    <name>ChapterMenu</name>
    <message>
        <source>‹ Main</source>
        <translation>‹ Accueil</translation>
    </message>
    <message>
        <source>Chapter %1 · %2</source>
        <translation>Chapitre %1 · %2</translation>
    </message>
    <message>
        <source>Reset chapter %1</source>
        <translation>Réinitialiser le chapitre %1</translation>
    </message>
    <message>
        <source>Reset chapter %1? Every solved mark of this chapter is cleared.</source>
        <translation>Réinitialiser le chapitre %1&#xa0;? Toutes les marques de réussite de ce chapitre seront effacées.</translation>
    </message>
    <message>
        <source>Chapter %1, %2</source>
        <translation>Chapitre %1, %2</translation>
    </message>
    <message>
        <source>Back to Main</source>
        <translation>Retour à l’accueil</translation>
    </message>
    <message>
        <source>Problem %1, %2, solved</source>
        <translation>Problème %1, %2, résolu</translation>
    </message>
    <message>
        <source>Problem %1, %2</source>
        <translation>Problème %1, %2</translation>
    </message>
    <message>
        <source>Back to Main (Alt+Left, Backspace)</source>
        <translation>Retour à l’accueil (Alt+Gauche, Retour arrière)</translation>
    </message>
</context>
<context>
    <name>ChapterTile</name>
    <message>
        <source>all clear</source>
        <translation>tout est résolu</translation>
    </message>
    <message>
        <source>Chapter %1, %2, %3</source>
        <translation>Chapitre %1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 solved</source>
        <translation>
            <numerusform>%n problème résolu sur %1</numerusform>
            <numerusform>%n problèmes résolus sur %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Chapters</name>
    <message>
        <source>Capture</source>
        <translation>Capturer</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>S’échapper</translation>
    </message>
    <message>
        <source>Capture to save</source>
        <translation>Capturer pour sauver</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Double atari</source>
        <translation>Double atari</translation>
    </message>
    <message>
        <source>Ladder</source>
        <translation>Shicho</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Geta</translation>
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
        <translation>Snapback</translation>
    </message>
    <message>
        <source>Make two eyes</source>
        <translation>Faire deux yeux</translation>
    </message>
    <message>
        <source>Vital point</source>
        <translation>Point vital</translation>
    </message>
    <message>
        <source>Real and false eyes</source>
        <translation>Vrais et faux yeux</translation>
    </message>
    <message>
        <source>Liberties and races</source>
        <translation>Libertés et semeai</translation>
    </message>
    <message>
        <source>Capturing races</source>
        <translation>Semeai</translation>
    </message>
    <message>
        <source>Forbidden points</source>
        <translation>Points interdits</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Révision</translation>
    </message>
    <message>
        <source>Find the liberties</source>
        <translation>Trouver les libertés</translation>
    </message>
    <message>
        <source>Territory</source>
        <translation>Territoire</translation>
    </message>
    <message>
        <source>Fill the liberties</source>
        <translation>Occuper les libertés</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ConsentForm</name>
    <message>
        <source>Seki asks for your consent</source>
        <translation>Seki demande votre consentement</translation>
    </message>
    <message>
        <source>Seki is free because it shows ads. With your consent, ads and measurement may use data such as a device identifier. You can decline and still get ads that use no personal data.</source>
        <translation>Seki est gratuit parce qu’il affiche des publicités. Avec votre consentement, les publicités et la mesure d’audience peuvent utiliser des données comme un identifiant d’appareil. Vous pouvez refuser et recevoir tout de même des publicités qui n’utilisent aucune donnée personnelle.</translation>
    </message>
    <message>
        <source>Consent</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Do not consent</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Decide later</source>
        <translation>Décider plus tard</translation>
    </message>
</context>
<context>
    <name>CountingEntries</name>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Type a number in each box</source>
        <translation>Saisissez un nombre dans chaque case</translation>
    </message>
</context>
<context>
    <name>InterstitialView</name>
    <message>
        <source>Ad</source>
        <translation>Pub</translation>
    </message>
    <message>
        <source>Get it on the store</source>
        <translation>Disponible sur le Store</translation>
    </message>
    <message>
        <source>Ad: %1</source>
        <translation>Pub&#xa0;: %1</translation>
    </message>
    <message>
        <source>Close the ad</source>
        <translation>Fermer la pub</translation>
    </message>
    <message>
        <source>Get it on the store for Android</source>
        <translation>Disponible sur le Store pour Android</translation>
    </message>
</context>
<context>
    <name>LearningEntries</name>
    <message>
        <source>Your progress</source>
        <translation>Vos progrès</translation>
    </message>
</context>
<context>
    <name>LessonEntry</name>
    <message>
        <source>New here? See how it works before the first problem.</source>
        <translation>Nouveau ici&#xa0;? Voyez comment ça marche avant le premier problème.</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>Comment ça marche</translation>
    </message>
    <message>
        <source>How it works, the lesson of chapter %1</source>
        <translation>Comment ça marche, la leçon du chapitre %1</translation>
    </message>
</context>
<context>
    <name>LessonScreen</name>
    <message>
        <source>Lesson %1, %2</source>
        <translation>Leçon %1, %2</translation>
    </message>
    <message>
        <source>‹ Chapter %1</source>
        <translation>‹ Chapitre %1</translation>
    </message>
    <message>
        <source>Back to chapter %1</source>
        <translation>Retour au chapitre %1</translation>
    </message>
    <message>
        <source>Back to the chapter (Alt+Left, Backspace)</source>
        <translation>Retour au chapitre (Alt+Gauche, Retour arrière)</translation>
    </message>
    <message>
        <source>Board %1 of %2</source>
        <translation>Plateau %1 sur %2</translation>
    </message>
    <message>
        <source>How it works · %1</source>
        <translation>Comment ça marche · %1</translation>
    </message>
    <message>
        <source>This board cannot be shown.</source>
        <translation>Ce plateau ne peut pas être affiché.</translation>
    </message>
    <message>
        <source>Next board</source>
        <translation>Plateau suivant</translation>
    </message>
    <message>
        <source>First board</source>
        <translation>Premier plateau</translation>
    </message>
    <message>
        <source>To the problems</source>
        <translation>Aux problèmes</translation>
    </message>
    <message>
        <source>To the problems of chapter %1</source>
        <translation>Aux problèmes du chapitre %1</translation>
    </message>
</context>
<context>
    <name>Lessons</name>
    <message>
        <source>The empty points next to a stone are its liberties. Black takes them one by one, and a stone with no liberty left is captured. Running along the edge does not help White here.</source>
        <comment>A1</comment>
        <translation>Les points vides voisins d’une pierre sont ses libertés. Noir les occupe une à une, et une pierre sans liberté est capturée. Fuir le long du bord n’aide pas Blanc ici.</translation>
    </message>
    <message>
        <source>Stones in atari have one liberty left. Add a stone there: it joins them and brings new liberties. With three or more they are out of danger for now.</source>
        <comment>B1</comment>
        <translation>Des pierres en atari n’ont plus qu’une liberté. Ajoutez-y une pierre&#xa0;: elle les rejoint et apporte de nouvelles libertés. Avec trois ou plus, elles sont hors de danger pour l’instant.</translation>
    </message>
    <message>
        <source>When your stones are in atari, look at the white stones around them. Capturing one that is in atari gives your stones its point as a new liberty.</source>
        <comment>C1</comment>
        <translation>Quand vos pierres sont en atari, regardez les pierres blanches autour. En capturer une qui est en atari donne son point à vos pierres comme nouvelle liberté.</translation>
    </message>
    <message>
        <source>Two black strings are connected when White cannot cut between them. Black’s move makes a bamboo joint: wherever White pushes in, Black fills the other point.</source>
        <comment>D1</comment>
        <translation>Deux chaînes noires sont connectées quand Blanc ne peut pas couper entre elles. Le coup noir forme un bambou&#xa0;: où que Blanc pousse, Noir comble l’autre point.</translation>
    </message>
    <message>
        <source>Stones that touch only at a corner can be cut. Black plays between them, and White has two weak strings instead of one strong one.</source>
        <comment>E1</comment>
        <translation>Des pierres qui ne se touchent qu’en diagonale peuvent être coupées. Noir joue entre elles, et Blanc a deux chaînes faibles au lieu d’une forte.</translation>
    </message>
    <message>
        <source>A double atari puts two white strings in atari with one stone. White can save only one of them, and Black captures the other.</source>
        <comment>F1</comment>
        <translation>Un double atari met deux chaînes blanches en atari avec une seule pierre. Blanc ne peut en sauver qu’une, et Noir capture l’autre.</translation>
    </message>
    <message>
        <source>In a ladder Black ataris again and again from the side that drives White on. Each time White extends, it still has only two liberties, until it runs into the edge.</source>
        <comment>G1</comment>
        <translation>Dans un shicho, Noir met atari encore et encore du côté qui pousse Blanc devant lui. Chaque fois que Blanc s’allonge, il n’a que deux libertés, jusqu’à ce qu’il atteigne le bord.</translation>
    </message>
    <message>
        <source>A white stone on the ladder’s path breaks it. When the running stones reach it, they join it and have plenty of liberties.</source>
        <comment>G2</comment>
        <translation>Une pierre blanche sur le chemin du shicho le casse. Quand les pierres en fuite l’atteignent, elles la rejoignent et ont beaucoup de libertés.</translation>
    </message>
    <message>
        <source>When a ladder would not work, a net can: Black’s stone stands a little away and closes both ways out at once.</source>
        <comment>H1</comment>
        <translation>Quand un shicho ne marcherait pas, une geta peut le faire&#xa0;: la pierre noire se place un peu à l’écart et ferme les deux issues à la fois.</translation>
    </message>
    <message>
        <source>A string with one liberty left is in atari: Black can take it on the next move. White may run, but a run that still has one liberty is still in atari.</source>
        <comment>I1</comment>
        <translation>Une chaîne qui n’a plus qu’une liberté est en atari&#xa0;: Noir peut la capturer au coup suivant. Blanc peut fuir, mais une fuite qui ne laisse qu’une liberté reste en atari.</translation>
    </message>
    <message>
        <source>A ko is a stone that can be taken back and forth. After Black takes it, White may not take back at once and has to play elsewhere first.</source>
        <comment>J1</comment>
        <translation>Un ko est une pierre que l’on peut prendre et reprendre. Après la prise de Noir, Blanc ne peut pas reprendre tout de suite et doit d’abord jouer ailleurs.</translation>
    </message>
    <message>
        <source>In a snapback Black throws in a stone that White can take. Taking it leaves White’s stones with one liberty, and Black captures them all at once.</source>
        <comment>K1</comment>
        <translation>Dans un snapback, Noir jette une pierre que Blanc peut prendre. La prendre laisse une seule liberté aux pierres blanches, et Noir les capture toutes d’un coup.</translation>
    </message>
    <message>
        <source>A group lives when it has two separate eyes: White cannot fill both. Black’s stone in the middle splits the space into two eyes.</source>
        <comment>L1</comment>
        <translation>Un groupe vit quand il a deux yeux séparés&#xa0;: Blanc ne peut pas remplir les deux. La pierre noire au milieu partage l’espace en deux yeux.</translation>
    </message>
    <message>
        <source>A group needs two eyes to live. Black’s stone on the vital point, the middle of White’s space, leaves room for one eye only.</source>
        <comment>M1</comment>
        <translation>Un groupe a besoin de deux yeux pour vivre. La pierre noire au point vital, au milieu de l’espace blanc, ne laisse de place que pour un œil.</translation>
    </message>
    <message>
        <source>An eye is real when the stones around it are safe. The eye at the top is false: Black ataris its wall stone, and White must fill the eye to save it.</source>
        <comment>N1</comment>
        <translation>Un œil est vrai quand les pierres qui l’entourent sont sûres. L’œil du haut est faux&#xa0;: Noir met atari sa pierre de bord, et Blanc doit remplir l’œil pour la sauver.</translation>
    </message>
    <message>
        <source>In a capturing race, count each side’s liberties. Here both strings have two; Black plays first, so Black takes White’s last liberty first.</source>
        <comment>O1</comment>
        <translation>Dans un semeai, comptez les libertés de chaque camp. Ici les deux chaînes en ont deux&#xa0;; Noir joue en premier, donc Noir occupe d’abord la dernière liberté blanche.</translation>
    </message>
    <message>
        <source>Each side fills the other’s liberties, one a move. Three against three, and Black, who starts, captures first.</source>
        <comment>P1</comment>
        <translation>Chaque camp occupe une liberté de l’autre à chaque coup. Trois contre trois, et Noir, qui commence, capture le premier.</translation>
    </message>
    <message>
        <source>Black may not play where the stone would have no liberty, like the corner inside White’s stones. Once White has no other liberty, that point captures, so it is allowed.</source>
        <comment>Q1</comment>
        <translation>Noir ne peut pas jouer là où sa pierre n’aurait aucune liberté, comme dans le coin entre les pierres blanches. Dès que Blanc n’a plus d’autre liberté, ce point capture, il est donc permis.</translation>
    </message>
    <message>
        <source>Review: before starting a ladder, look where it runs. Atari from the side that drives White towards the edge.</source>
        <comment>R1</comment>
        <translation>Révision&#xa0;: avant de lancer un shicho, regardez où il va. Mettez atari du côté qui pousse Blanc vers le bord.</translation>
    </message>
    <message>
        <source>Count a string’s liberties: the empty points next to any of its stones. These two white stones have two; Black takes one, and White’s extension still leaves only one.</source>
        <comment>S1</comment>
        <translation>Comptez les libertés d’une chaîne&#xa0;: les points vides voisins de l’une de ses pierres. Ces deux pierres blanches en ont deux&#xa0;; Noir en occupe une, et l’allongement blanc n’en laisse qu’une.</translation>
    </message>
    <message>
        <source>Territory is the empty points that only Black’s stones surround. Black closes the gap, blocks White’s push at the edge, and the corner stays Black’s.</source>
        <comment>T1</comment>
        <translation>Le territoire, ce sont les points vides que seules les pierres noires entourent. Noir ferme la brèche, bloque la poussée blanche au bord, et le coin reste le territoire de Noir.</translation>
    </message>
    <message>
        <source>To capture, fill every liberty of the white stones, one by one. The last one takes them off the board.</source>
        <comment>X1</comment>
        <translation>Pour capturer, occupez chaque liberté des pierres blanches, une à une. La dernière les retire du plateau.</translation>
    </message>
</context>
<context>
    <name>LibraryEntry</name>
    <message>
        <source>Your problems</source>
        <translation>Vos problèmes</translation>
    </message>
    <message>
        <source>Problem files you add</source>
        <translation>Les fichiers de problèmes que vous ajoutez</translation>
    </message>
</context>
<context>
    <name>LibraryProblem</name>
    <message>
        <source>%1, solved</source>
        <translation>%1, résolu</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Résolu</translation>
    </message>
    <message>
        <source>White to play.</source>
        <translation>Blanc joue.</translation>
    </message>
    <message>
        <source>Black to play.</source>
        <translation>Noir joue.</translation>
    </message>
    <message>
        <source>That point is taken.</source>
        <translation>Ce point est déjà occupé.</translation>
    </message>
    <message>
        <source>A stone there would have no liberty.</source>
        <translation>Une pierre jouée là n’aurait aucune liberté.</translation>
    </message>
    <message>
        <source>Your
problems</source>
        <translation>Vos
problèmes</translation>
    </message>
    <message>
        <source>Back to your problems</source>
        <translation>Retour à vos problèmes</translation>
    </message>
    <message>
        <source>Solve again</source>
        <translation>Résoudre à nouveau</translation>
    </message>
    <message>
        <source>Replay the right line</source>
        <translation>Rejouer la bonne séquence</translation>
    </message>
    <message>
        <source>Next problem</source>
        <translation>Problème suivant</translation>
    </message>
    <message>
        <source>Opening the problem…</source>
        <translation>Ouverture du problème…</translation>
    </message>
</context>
<context>
    <name>LibraryScreen</name>
    <message>
        <source>Your problems</source>
        <translation>Vos problèmes</translation>
    </message>
    <message>
        <source>‹ Your problems</source>
        <translation>‹ Vos problèmes</translation>
    </message>
    <message>
        <source>Back to your problems</source>
        <translation>Retour à vos problèmes</translation>
    </message>
    <message>
        <source>Reading problem files: %1 of %2</source>
        <translation>Lecture des fichiers de problèmes&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>%1 of %2 solved</source>
        <translation>%1 sur %2 résolus</translation>
    </message>
    <message>
        <source>No problems yet: add a problem file (SGF) or a folder of them.</source>
        <translation>Aucun problème pour l’instant&#xa0;: ajoutez un fichier de problèmes (SGF) ou un dossier de fichiers.</translation>
    </message>
    <message>
        <source>Collections: %1</source>
        <translation>Collections&#xa0;: %1</translation>
    </message>
    <message>
        <source>Add problems…</source>
        <translation>Ajouter des problèmes…</translation>
    </message>
    <message>
        <source>Add a folder…</source>
        <translation>Ajouter un dossier…</translation>
    </message>
    <message>
        <source>Problems added: %1. Left out: %2.</source>
        <translation>Problèmes ajoutés&#xa0;: %1. Laissés de côté&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Show the collections</source>
        <translation>Afficher les collections</translation>
    </message>
    <message>
        <source>Why were problems left out?</source>
        <translation>Pourquoi des problèmes ont-ils été laissés de côté&#xa0;?</translation>
    </message>
    <message>
        <source>%1, %2 of %3 solved</source>
        <translation>%1, %2 sur %3 résolus</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Retirer %1</translation>
    </message>
    <message>
        <source>Remove %1 (problems: %2) from your problems? What you solved stays solved if you add them again.</source>
        <translation>Retirer %1 (problèmes&#xa0;: %2) de vos problèmes&#xa0;? Ce que vous avez résolu le reste si vous les ajoutez à nouveau.</translation>
    </message>
    <message>
        <source>Add problems</source>
        <translation>Ajouter des problèmes</translation>
    </message>
    <message>
        <source>Problem files (*.sgf *.SGF)</source>
        <translation>Fichiers de problèmes (*.sgf *.SGF)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Add a folder of problems</source>
        <translation>Ajouter un dossier de problèmes</translation>
    </message>
</context>
<context>
    <name>LineBar</name>
    <message>
        <source>Move back</source>
        <translation>Un coup en arrière</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Pause the line</source>
        <translation>Mettre la séquence en pause</translation>
    </message>
    <message>
        <source>Play the line</source>
        <translation>Lire la séquence</translation>
    </message>
    <message>
        <source>Move forward</source>
        <translation>Un coup en avant</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Move %1 of %2</source>
        <translation>Coup %1 sur %2</translation>
    </message>
    <message>
        <source>Move numbers, on</source>
        <translation>Numéros des coups, activés</translation>
    </message>
    <message>
        <source>Move numbers, off</source>
        <translation>Numéros des coups, désactivés</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Pace, %1 seconds a move</source>
        <translation>Rythme, %1 secondes par coup</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Go problems for beginners</source>
        <translation>Problèmes de go pour débutants</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Effets sonores</translation>
    </message>
    <message>
        <source>Seki, Go problems for beginners</source>
        <translation>Seki, problèmes de go pour débutants</translation>
    </message>
    <message>
        <source>Privacy choices</source>
        <translation>Choix de confidentialité</translation>
    </message>
</context>
<context>
    <name>MainBelowTheFold</name>
    <message>
        <source>Read the blog</source>
        <translation>Lire le blog</translation>
    </message>
    <message>
        <source>More apps</source>
        <translation>Autres applis</translation>
    </message>
    <message>
        <source>Board coordinates</source>
        <translation>Coordonnées du goban</translation>
    </message>
    <message>
        <source>Review missed problems</source>
        <translation>Réviser les problèmes manqués</translation>
    </message>
    <message>
        <source>on Android</source>
        <translation>pour Android</translation>
    </message>
    <message>
        <source>%1, on Android</source>
        <translation>%1, pour Android</translation>
    </message>
</context>
<context>
    <name>MorePractice</name>
    <message>
        <source>More practice</source>
        <translation>Plus d’exercices</translation>
    </message>
    <message>
        <source>More practice for chapter %1</source>
        <translation>Plus d’exercices pour le chapitre %1</translation>
    </message>
</context>
<context>
    <name>PracticeEntry</name>
    <message>
        <source>Practice</source>
        <translation>Exercices</translation>
    </message>
    <message>
        <source>New problems for the chapters&apos; themes</source>
        <translation>De nouveaux problèmes sur les thèmes des chapitres</translation>
    </message>
</context>
<context>
    <name>ProblemScreen</name>
    <message>
        <source>Problem %1  ·  %2</source>
        <translation>Problème %1  ·  %2</translation>
    </message>
    <message>
        <source>This problem cannot be shown.</source>
        <translation>Ce problème ne peut pas être affiché.</translation>
    </message>
    <message>
        <source>Problem %1, %2, solved</source>
        <translation>Problème %1, %2, résolu</translation>
    </message>
    <message>
        <source>Problem %1, %2</source>
        <translation>Problème %1, %2</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Revoir</translation>
    </message>
    <message>
        <source>Replay the answer</source>
        <translation>Revoir la réponse</translation>
    </message>
    <message>
        <source>That point is taken.</source>
        <translation>Ce point est déjà occupé.</translation>
    </message>
    <message>
        <source>Black may not play there: the stone would have no liberty.</source>
        <translation>Noir ne peut pas jouer là&#xa0;: la pierre n’aurait aucune liberté.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 found</source>
        <translation>
            <numerusform>%n liberté trouvée sur %1</numerusform>
            <numerusform>%n libertés trouvées sur %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Previous problem (P, Page Up)</source>
        <translation>Problème précédent (P, Page précédente)</translation>
    </message>
    <message>
        <source>Back to the chapter (P, Page Up)</source>
        <translation>Retour au chapitre (P, Page précédente)</translation>
    </message>
    <message>
        <source>Back to Main (Alt+Left, Backspace)</source>
        <translation>Retour à l’accueil (Alt+Gauche, Retour arrière)</translation>
    </message>
    <message>
        <source>Next problem (N, Page Down)</source>
        <translation>Problème suivant (N, Page suivante)</translation>
    </message>
    <message>
        <source>Back to the chapter (N, Page Down)</source>
        <translation>Retour au chapitre (N, Page suivante)</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Hint: where to look</source>
        <translation>Indice&#xa0;: où regarder</translation>
    </message>
    <message>
        <source>Hint: the idea</source>
        <translation>Indice&#xa0;: l’idée</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Your progress</source>
        <translation>Vos progrès</translation>
    </message>
    <message>
        <source>‹ Main</source>
        <translation>‹ Accueil</translation>
    </message>
    <message>
        <source>Back to Main</source>
        <translation>Retour à l’accueil</translation>
    </message>
    <message>
        <source>Days in a row with a problem solved: %1</source>
        <translation>Jours d’affilée avec un problème résolu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Problems solved per day, last eight weeks</source>
        <translation>Problèmes résolus par jour, huit dernières semaines</translation>
    </message>
    <message>
        <source>%1: %2 solved</source>
        <translation>%1&#xa0;: %2 résolus</translation>
    </message>
    <message>
        <source>solved now</source>
        <translation>résolus</translation>
    </message>
    <message>
        <source>at the first try</source>
        <translation>du premier coup</translation>
    </message>
    <message>
        <source>Chapter %1, %2: %3 of %4 solved, %5 at the first try</source>
        <translation>Chapitre %1, %2&#xa0;: %3 sur %4 résolus, %5 du premier coup</translation>
    </message>
    <message>
        <source>Export progress</source>
        <translation>Exporter les progrès</translation>
    </message>
    <message>
        <source>Import progress</source>
        <translation>Importer des progrès</translation>
    </message>
    <message>
        <source>Progress files (*.json)</source>
        <translation>Fichiers de progrès (*.json)</translation>
    </message>
    <message>
        <source>The progress is saved in the file.</source>
        <translation>Vos progrès sont enregistrés dans le fichier.</translation>
    </message>
    <message>
        <source>The progress could not be saved: %1</source>
        <translation>Impossible d’enregistrer vos progrès&#xa0;: %1</translation>
    </message>
    <message>
        <source>The file cannot be read. Nothing was changed.</source>
        <translation>Le fichier est illisible. Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>This is not a Seki progress file. Nothing was changed.</source>
        <translation>Ce n’est pas un fichier de progrès de Seki. Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>This file comes from a newer Seki. Nothing was changed.</source>
        <translation>Ce fichier vient d’une version plus récente de Seki. Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>This progress file is damaged. Nothing was changed.</source>
        <translation>Ce fichier de progrès est endommagé. Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>The file holds nothing that is not here already.</source>
        <translation>Le fichier ne contient rien de plus que ce qui est déjà ici.</translation>
    </message>
    <message>
        <source>Import this progress? Problems newly solved: %1. Attempts added to the history: %2. Review boxes changed: %3. Settings changed: %4. Nothing solved here is lost.</source>
        <translation>Importer ces progrès&#xa0;? Problèmes nouvellement résolus&#xa0;: %1. Essais ajoutés à l’historique&#xa0;: %2. Révisions modifiées&#xa0;: %3. Réglages modifiés&#xa0;: %4. Rien de ce que vous avez résolu ici n’est perdu.</translation>
    </message>
    <message>
        <source>The progress is imported.</source>
        <translation>Vos progrès sont importés.</translation>
    </message>
    <message>
        <source>The import could not be saved. Nothing was changed.</source>
        <translation>L’import n’a pas pu être enregistré. Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Practice, %1: %2 of %3 solved, %4 at the first try</source>
        <translation>Exercices, %1&#xa0;: %2 sur %3 résolus, %4 du premier coup</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>Black to play. Capture the white stone.</source>
        <comment>AAA</comment>
        <translation>Noir joue. Capturez la pierre blanche.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stones.</source>
        <comment>AAB</comment>
        <translation>Noir joue. Capturez les pierres blanches.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stone.</source>
        <comment>AAC</comment>
        <translation>Noir joue. Capturez la pierre blanche.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stones.</source>
        <comment>AAD</comment>
        <translation>Noir joue. Capturez les pierres blanches.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stones.</source>
        <comment>AAE</comment>
        <translation>Noir joue. Capturez les pierres blanches.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stones.</source>
        <comment>AAF</comment>
        <translation>Noir joue. Capturez les pierres blanches.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stones.</source>
        <comment>AAG</comment>
        <translation>Noir joue. Capturez les pierres blanches.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stones.</source>
        <comment>AAH</comment>
        <translation>Noir joue. Capturez les pierres blanches.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stones.</source>
        <comment>AAI</comment>
        <translation>Noir joue. Capturez les pierres blanches.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stone.</source>
        <comment>AAJ</comment>
        <translation>Noir joue. Capturez la pierre blanche.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stone.</source>
        <comment>AAK</comment>
        <translation>Noir joue. Capturez la pierre blanche.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stone.</source>
        <comment>AAL</comment>
        <translation>Noir joue. Capturez la pierre blanche.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stones.</source>
        <comment>AAM</comment>
        <translation>Noir joue. Capturez les pierres blanches.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stones.</source>
        <comment>AAN</comment>
        <translation>Noir joue. Capturez les pierres blanches.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAC</comment>
        <translation>Noir joue. Sauvez les pierres noires marquées.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAA</comment>
        <translation>Noir joue. Connectez les pierres noires marquées.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAB</comment>
        <translation>Noir joue. Connectez les pierres noires marquées.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAC</comment>
        <translation>Noir joue. Connectez les pierres noires marquées.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAD</comment>
        <translation>Noir joue. Connectez les pierres noires marquées.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAE</comment>
        <translation>Noir joue. Connectez les pierres noires marquées.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAF</comment>
        <translation>Noir joue. Connectez les pierres noires marquées.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAG</comment>
        <translation>Noir joue. Connectez les pierres noires marquées.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAH</comment>
        <translation>Noir joue. Connectez les pierres noires marquées.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAI</comment>
        <translation>Noir joue. Connectez les pierres noires marquées.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAJ</comment>
        <translation>Noir joue. Connectez les pierres noires marquées.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAK</comment>
        <translation>Noir joue. Connectez les pierres noires marquées.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAL</comment>
        <translation>Noir joue. Connectez les pierres noires marquées.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAM</comment>
        <translation>Noir joue. Connectez les pierres noires marquées.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAN</comment>
        <translation>Noir joue. Connectez les pierres noires marquées.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAA</comment>
        <translation>Noir joue. Coupez les pierres blanches marquées.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAB</comment>
        <translation>Noir joue. Coupez les pierres blanches marquées.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAC</comment>
        <translation>Noir joue. Coupez les pierres blanches marquées.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAD</comment>
        <translation>Noir joue. Coupez les pierres blanches marquées.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAE</comment>
        <translation>Noir joue. Coupez les pierres blanches marquées.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAF</comment>
        <translation>Noir joue. Coupez les pierres blanches marquées.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAG</comment>
        <translation>Noir joue. Coupez les pierres blanches marquées.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAH</comment>
        <translation>Noir joue. Coupez les pierres blanches marquées.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAI</comment>
        <translation>Noir joue. Coupez les pierres blanches marquées.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAJ</comment>
        <translation>Noir joue. Coupez les pierres blanches marquées.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAK</comment>
        <translation>Noir joue. Coupez les pierres blanches marquées.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAL</comment>
        <translation>Noir joue. Coupez les pierres blanches marquées.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAM</comment>
        <translation>Noir joue. Coupez les pierres blanches marquées.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAN</comment>
        <translation>Noir joue. Coupez les pierres blanches marquées.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones in a ladder.</source>
        <comment>GAF</comment>
        <translation>Noir joue. Capturez les pierres blanches marquées en shicho.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone in a ladder.</source>
        <comment>GAH</comment>
        <translation>Noir joue. Capturez la pierre blanche marquée en shicho.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAA</comment>
        <translation>Touchez le groupe blanc qui est en atari.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAB</comment>
        <translation>Touchez le groupe blanc qui est en atari.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAC</comment>
        <translation>Touchez le groupe blanc qui est en atari.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAD</comment>
        <translation>Touchez le groupe blanc qui est en atari.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAE</comment>
        <translation>Touchez le groupe blanc qui est en atari.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAF</comment>
        <translation>Touchez le groupe blanc qui est en atari.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAG</comment>
        <translation>Touchez le groupe blanc qui est en atari.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAH</comment>
        <translation>Touchez le groupe blanc qui est en atari.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAI</comment>
        <translation>Touchez le groupe blanc qui est en atari.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAJ</comment>
        <translation>Touchez le groupe blanc qui est en atari.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAK</comment>
        <translation>Touchez le groupe blanc qui est en atari.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAL</comment>
        <translation>Touchez le groupe blanc qui est en atari.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAM</comment>
        <translation>Touchez le groupe blanc qui est en atari.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAN</comment>
        <translation>Touchez le groupe blanc qui est en atari.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAA</comment>
        <translation>Noir joue. Prenez le ko.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAB</comment>
        <translation>Noir joue. Prenez le ko.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAC</comment>
        <translation>Noir joue. Prenez le ko.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAD</comment>
        <translation>Noir joue. Prenez le ko.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAE</comment>
        <translation>Noir joue. Prenez le ko.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAF</comment>
        <translation>Noir joue. Prenez le ko.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAG</comment>
        <translation>Noir joue. Prenez le ko.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAH</comment>
        <translation>Noir joue. Prenez le ko.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAI</comment>
        <translation>Noir joue. Prenez le ko.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAJ</comment>
        <translation>Noir joue. Prenez le ko.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAK</comment>
        <translation>Noir joue. Prenez le ko.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAL</comment>
        <translation>Noir joue. Prenez le ko.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAM</comment>
        <translation>Noir joue. Prenez le ko.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAN</comment>
        <translation>Noir joue. Prenez le ko.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAA</comment>
        <translation>Noir joue. Capturez les pierres blanches marquées par un snapback.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAB</comment>
        <translation>Noir joue. Capturez les pierres blanches marquées par un snapback.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAC</comment>
        <translation>Noir joue. Capturez les pierres blanches marquées par un snapback.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAD</comment>
        <translation>Noir joue. Capturez les pierres blanches marquées par un snapback.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAE</comment>
        <translation>Noir joue. Capturez les pierres blanches marquées par un snapback.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAF</comment>
        <translation>Noir joue. Capturez les pierres blanches marquées par un snapback.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAG</comment>
        <translation>Noir joue. Capturez les pierres blanches marquées par un snapback.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAH</comment>
        <translation>Noir joue. Capturez les pierres blanches marquées par un snapback.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAI</comment>
        <translation>Noir joue. Capturez les pierres blanches marquées par un snapback.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAJ</comment>
        <translation>Noir joue. Capturez les pierres blanches marquées par un snapback.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAK</comment>
        <translation>Noir joue. Capturez les pierres blanches marquées par un snapback.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAL</comment>
        <translation>Noir joue. Capturez les pierres blanches marquées par un snapback.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAM</comment>
        <translation>Noir joue. Capturez les pierres blanches marquées par un snapback.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAN</comment>
        <translation>Noir joue. Capturez les pierres blanches marquées par un snapback.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAA</comment>
        <translation>Noir joue. Faites vivre le groupe noir marqué.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAB</comment>
        <translation>Noir joue. Faites vivre le groupe noir marqué.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAC</comment>
        <translation>Noir joue. Faites vivre le groupe noir marqué.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAD</comment>
        <translation>Noir joue. Faites vivre le groupe noir marqué.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAE</comment>
        <translation>Noir joue. Faites vivre le groupe noir marqué.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAF</comment>
        <translation>Noir joue. Faites vivre le groupe noir marqué.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAG</comment>
        <translation>Noir joue. Faites vivre le groupe noir marqué.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAH</comment>
        <translation>Noir joue. Faites vivre le groupe noir marqué.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAI</comment>
        <translation>Noir joue. Faites vivre le groupe noir marqué.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAJ</comment>
        <translation>Noir joue. Faites vivre le groupe noir marqué.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAA</comment>
        <translation>Noir joue. Tuez le groupe blanc marqué.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAB</comment>
        <translation>Noir joue. Tuez le groupe blanc marqué.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAC</comment>
        <translation>Noir joue. Tuez le groupe blanc marqué.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAD</comment>
        <translation>Noir joue. Tuez le groupe blanc marqué.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAE</comment>
        <translation>Noir joue. Tuez le groupe blanc marqué.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAF</comment>
        <translation>Noir joue. Tuez le groupe blanc marqué.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAG</comment>
        <translation>Noir joue. Tuez le groupe blanc marqué.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAH</comment>
        <translation>Noir joue. Tuez le groupe blanc marqué.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAI</comment>
        <translation>Noir joue. Tuez le groupe blanc marqué.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAJ</comment>
        <translation>Noir joue. Tuez le groupe blanc marqué.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group: make one of its eyes false.</source>
        <comment>NAB</comment>
        <translation>Noir joue. Tuez le groupe blanc marqué&#xa0;: transformez l’un de ses yeux en faux œil.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live: make sure both eyes are real.</source>
        <comment>NAC</comment>
        <translation>Noir joue. Faites vivre le groupe noir marqué&#xa0;: assurez-vous que ses deux yeux sont vrais.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live: make sure both eyes are real.</source>
        <comment>NAE</comment>
        <translation>Noir joue. Faites vivre le groupe noir marqué&#xa0;: assurez-vous que ses deux yeux sont vrais.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live: make sure both eyes are real.</source>
        <comment>NAG</comment>
        <translation>Noir joue. Faites vivre le groupe noir marqué&#xa0;: assurez-vous que ses deux yeux sont vrais.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group: make one of its eyes false.</source>
        <comment>NAH</comment>
        <translation>Noir joue. Tuez le groupe blanc marqué&#xa0;: transformez l’un de ses yeux en faux œil.</translation>
    </message>
    <message>
        <source>Count the liberties of the marked black stones and of the marked white stones.</source>
        <comment>OAA</comment>
        <translation>Comptez les libertés des pierres noires marquées et des pierres blanches marquées.</translation>
    </message>
    <message>
        <source>Count the liberties of the marked black stones and of the marked white stones.</source>
        <comment>OAB</comment>
        <translation>Comptez les libertés des pierres noires marquées et des pierres blanches marquées.</translation>
    </message>
    <message>
        <source>Count the liberties of the marked black stones and of the marked white stones.</source>
        <comment>OAC</comment>
        <translation>Comptez les libertés des pierres noires marquées et des pierres blanches marquées.</translation>
    </message>
    <message>
        <source>Count the liberties of the marked black stones and of the marked white stones.</source>
        <comment>OAD</comment>
        <translation>Comptez les libertés des pierres noires marquées et des pierres blanches marquées.</translation>
    </message>
    <message>
        <source>Count the liberties of the marked black stones and of the marked white stones.</source>
        <comment>OAE</comment>
        <translation>Comptez les libertés des pierres noires marquées et des pierres blanches marquées.</translation>
    </message>
    <message>
        <source>Count the liberties of the marked black stones and of the marked white stones.</source>
        <comment>OAF</comment>
        <translation>Comptez les libertés des pierres noires marquées et des pierres blanches marquées.</translation>
    </message>
    <message>
        <source>Black to play. Win the capturing race against the marked white stones.</source>
        <comment>OAG</comment>
        <translation>Noir joue. Gagnez le semeai contre les pierres blanches marquées.</translation>
    </message>
    <message>
        <source>Black to play. Win the capturing race against the marked white stones.</source>
        <comment>OAH</comment>
        <translation>Noir joue. Gagnez le semeai contre les pierres blanches marquées.</translation>
    </message>
    <message>
        <source>Black to play. Win the capturing race against the marked white stones.</source>
        <comment>OAI</comment>
        <translation>Noir joue. Gagnez le semeai contre les pierres blanches marquées.</translation>
    </message>
    <message>
        <source>Black to play. Win the capturing race against the marked white stones.</source>
        <comment>OAJ</comment>
        <translation>Noir joue. Gagnez le semeai contre les pierres blanches marquées.</translation>
    </message>
    <message>
        <source>Black to play. Win the capturing race against the marked white stones.</source>
        <comment>OAL</comment>
        <translation>Noir joue. Gagnez le semeai contre les pierres blanches marquées.</translation>
    </message>
    <message>
        <source>Black to play. Win the capturing race against the marked white stones.</source>
        <comment>PAE</comment>
        <translation>Noir joue. Gagnez le semeai contre les pierres blanches marquées.</translation>
    </message>
    <message>
        <source>Black to play. Win the capturing race against the marked white stones.</source>
        <comment>PAF</comment>
        <translation>Noir joue. Gagnez le semeai contre les pierres blanches marquées.</translation>
    </message>
    <message>
        <source>Black to play. Win the capturing race against the marked white stones.</source>
        <comment>PAG</comment>
        <translation>Noir joue. Gagnez le semeai contre les pierres blanches marquées.</translation>
    </message>
    <message>
        <source>Black to play. Win the capturing race against the marked white stones.</source>
        <comment>PAH</comment>
        <translation>Noir joue. Gagnez le semeai contre les pierres blanches marquées.</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAA</comment>
        <translation>Touchez le point où Noir ne peut pas jouer.</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAB</comment>
        <translation>Touchez le point où Noir ne peut pas jouer.</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAC</comment>
        <translation>Touchez le point où Noir ne peut pas jouer.</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAD</comment>
        <translation>Touchez le point où Noir ne peut pas jouer.</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAE</comment>
        <translation>Touchez le point où Noir ne peut pas jouer.</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAF</comment>
        <translation>Touchez le point où Noir ne peut pas jouer.</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAG</comment>
        <translation>Touchez le point où Noir ne peut pas jouer.</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAH</comment>
        <translation>Touchez le point où Noir ne peut pas jouer.</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAI</comment>
        <translation>Touchez le point où Noir ne peut pas jouer.</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAJ</comment>
        <translation>Touchez le point où Noir ne peut pas jouer.</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAK</comment>
        <translation>Touchez le point où Noir ne peut pas jouer.</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAL</comment>
        <translation>Touchez le point où Noir ne peut pas jouer.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones.</source>
        <comment>RAD</comment>
        <translation>Noir joue. Capturez les pierres blanches marquées.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAH</comment>
        <translation>Noir joue. Capturez la pierre blanche marquée.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAI</comment>
        <translation>Noir joue. Capturez la pierre blanche marquée.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAN</comment>
        <translation>Noir joue. Capturez la pierre blanche marquée.</translation>
    </message>
    <message>
        <source>Touch every liberty of the marked black stone.</source>
        <comment>SAA</comment>
        <translation>Touchez chaque liberté de la pierre noire marquée.</translation>
    </message>
    <message>
        <source>Black to play. Give the marked black stone as many liberties as you can.</source>
        <comment>SAB</comment>
        <translation>Noir joue. Donnez à la pierre noire marquée le plus de libertés possible.</translation>
    </message>
    <message>
        <source>Touch every liberty of the marked black stone.</source>
        <comment>SAC</comment>
        <translation>Touchez chaque liberté de la pierre noire marquée.</translation>
    </message>
    <message>
        <source>Touch every liberty of the marked white stone.</source>
        <comment>SAD</comment>
        <translation>Touchez chaque liberté de la pierre blanche marquée.</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stone to capture it.</source>
        <comment>XAA</comment>
        <translation>Noir joue. Occupez toutes les libertés de la pierre blanche marquée pour la capturer.</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stones to capture them.</source>
        <comment>XAB</comment>
        <translation>Noir joue. Occupez toutes les libertés des pierres blanches marquées pour les capturer.</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stones to capture them.</source>
        <comment>XAC</comment>
        <translation>Noir joue. Occupez toutes les libertés des pierres blanches marquées pour les capturer.</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stones to capture them.</source>
        <comment>XAD</comment>
        <translation>Noir joue. Occupez toutes les libertés des pierres blanches marquées pour les capturer.</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stones to capture them.</source>
        <comment>XAE</comment>
        <translation>Noir joue. Occupez toutes les libertés des pierres blanches marquées pour les capturer.</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stones to capture them.</source>
        <comment>XAF</comment>
        <translation>Noir joue. Occupez toutes les libertés des pierres blanches marquées pour les capturer.</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stones to capture them.</source>
        <comment>XAG</comment>
        <translation>Noir joue. Occupez toutes les libertés des pierres blanches marquées pour les capturer.</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stone to capture it.</source>
        <comment>XAH</comment>
        <translation>Noir joue. Occupez toutes les libertés de la pierre blanche marquée pour la capturer.</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stones to capture them.</source>
        <comment>XAI</comment>
        <translation>Noir joue. Occupez toutes les libertés des pierres blanches marquées pour les capturer.</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stones to capture them.</source>
        <comment>XAJ</comment>
        <translation>Noir joue. Occupez toutes les libertés des pierres blanches marquées pour les capturer.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones in a ladder.</source>
        <comment>GAD</comment>
        <translation>Noir joue. Capturez les pierres blanches marquées en shicho.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones in a ladder.</source>
        <comment>GAJ</comment>
        <translation>Noir joue. Capturez les pierres blanches marquées en shicho.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone.</source>
        <comment>BAF</comment>
        <translation>Noir joue. Sauvez la pierre noire marquée.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone by capturing.</source>
        <comment>CAA</comment>
        <translation>Noir joue. Sauvez la pierre noire marquée en capturant des pierres blanches.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAB</comment>
        <translation>Noir joue. Sauvez les pierres noires marquées en capturant des pierres blanches.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone by capturing.</source>
        <comment>CAC</comment>
        <translation>Noir joue. Sauvez la pierre noire marquée en capturant des pierres blanches.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAD</comment>
        <translation>Noir joue. Sauvez les pierres noires marquées en capturant des pierres blanches.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAE</comment>
        <translation>Noir joue. Sauvez les pierres noires marquées en capturant des pierres blanches.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAF</comment>
        <translation>Noir joue. Sauvez les pierres noires marquées en capturant des pierres blanches.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone by capturing.</source>
        <comment>CAG</comment>
        <translation>Noir joue. Sauvez la pierre noire marquée en capturant des pierres blanches.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone by capturing.</source>
        <comment>CAH</comment>
        <translation>Noir joue. Sauvez la pierre noire marquée en capturant des pierres blanches.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAI</comment>
        <translation>Noir joue. Sauvez les pierres noires marquées en capturant des pierres blanches.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAJ</comment>
        <translation>Noir joue. Sauvez les pierres noires marquées en capturant des pierres blanches.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAK</comment>
        <translation>Noir joue. Sauvez les pierres noires marquées en capturant des pierres blanches.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAL</comment>
        <translation>Noir joue. Sauvez les pierres noires marquées en capturant des pierres blanches.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAM</comment>
        <translation>Noir joue. Sauvez les pierres noires marquées en capturant des pierres blanches.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAN</comment>
        <translation>Noir joue. Sauvez les pierres noires marquées en capturant des pierres blanches.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAA</comment>
        <translation>Noir joue. Mettez deux groupes blancs en atari d’un seul coup.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAB</comment>
        <translation>Noir joue. Mettez deux groupes blancs en atari d’un seul coup.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAC</comment>
        <translation>Noir joue. Mettez deux groupes blancs en atari d’un seul coup.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAD</comment>
        <translation>Noir joue. Mettez deux groupes blancs en atari d’un seul coup.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAE</comment>
        <translation>Noir joue. Mettez deux groupes blancs en atari d’un seul coup.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAF</comment>
        <translation>Noir joue. Mettez deux groupes blancs en atari d’un seul coup.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAG</comment>
        <translation>Noir joue. Mettez deux groupes blancs en atari d’un seul coup.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAH</comment>
        <translation>Noir joue. Mettez deux groupes blancs en atari d’un seul coup.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAI</comment>
        <translation>Noir joue. Mettez deux groupes blancs en atari d’un seul coup.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAJ</comment>
        <translation>Noir joue. Mettez deux groupes blancs en atari d’un seul coup.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAK</comment>
        <translation>Noir joue. Mettez deux groupes blancs en atari d’un seul coup.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAL</comment>
        <translation>Noir joue. Mettez deux groupes blancs en atari d’un seul coup.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAM</comment>
        <translation>Noir joue. Mettez deux groupes blancs en atari d’un seul coup.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAN</comment>
        <translation>Noir joue. Mettez deux groupes blancs en atari d’un seul coup.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAA</comment>
        <translation>Noir joue. Capturez la pierre blanche marquée en geta.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAB</comment>
        <translation>Noir joue. Capturez la pierre blanche marquée en geta.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAE</comment>
        <translation>Noir joue. Capturez la pierre blanche marquée en geta.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAG</comment>
        <translation>Noir joue. Capturez la pierre blanche marquée en geta.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAI</comment>
        <translation>Noir joue. Capturez la pierre blanche marquée en geta.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAJ</comment>
        <translation>Noir joue. Capturez la pierre blanche marquée en geta.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAK</comment>
        <translation>Noir joue. Capturez la pierre blanche marquée en geta.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAL</comment>
        <translation>Noir joue. Capturez la pierre blanche marquée en geta.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAM</comment>
        <translation>Noir joue. Capturez la pierre blanche marquée en geta.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAN</comment>
        <translation>Noir joue. Capturez la pierre blanche marquée en geta.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group: make one of its eyes false.</source>
        <comment>NAA</comment>
        <translation>Noir joue. Tuez le groupe blanc marqué&#xa0;: transformez l’un de ses yeux en faux œil.</translation>
    </message>
    <message>
        <source>Black to play. Which wins the race, the marked black stones or the marked white stones? Touch the winner.</source>
        <comment>PAA</comment>
        <translation>Noir joue. Qui gagne le semeai, les pierres noires marquées ou les pierres blanches marquées&#xa0;? Touchez les pierres gagnantes.</translation>
    </message>
    <message>
        <source>Black to play. Which wins the race, the marked black stones or the marked white stones? Touch the winner.</source>
        <comment>PAB</comment>
        <translation>Noir joue. Qui gagne le semeai, les pierres noires marquées ou les pierres blanches marquées&#xa0;? Touchez les pierres gagnantes.</translation>
    </message>
    <message>
        <source>Black to play. Which wins the race, the marked black stones or the marked white stones? Touch the winner.</source>
        <comment>PAC</comment>
        <translation>Noir joue. Qui gagne le semeai, les pierres noires marquées ou les pierres blanches marquées&#xa0;? Touchez les pierres gagnantes.</translation>
    </message>
    <message>
        <source>Black to play. Which wins the race, the marked black stones or the marked white stones? Touch the winner.</source>
        <comment>PAD</comment>
        <translation>Noir joue. Qui gagne le semeai, les pierres noires marquées ou les pierres blanches marquées&#xa0;? Touchez les pierres gagnantes.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAJ</comment>
        <translation>Noir joue. Capturez la pierre blanche marquée.</translation>
    </message>
    <message>
        <source>Count Black’s territory. Only empty points count.</source>
        <comment>TAA</comment>
        <translation>Comptez le territoire de Noir. Seuls les points vides comptent.</translation>
    </message>
    <message>
        <source>Count Black’s territory. Only empty points count.</source>
        <comment>TAB</comment>
        <translation>Comptez le territoire de Noir. Seuls les points vides comptent.</translation>
    </message>
    <message>
        <source>Count Black’s territory. Only empty points count.</source>
        <comment>TAC</comment>
        <translation>Comptez le territoire de Noir. Seuls les points vides comptent.</translation>
    </message>
    <message>
        <source>Count Black’s territory. Only empty points count.</source>
        <comment>TAD</comment>
        <translation>Comptez le territoire de Noir. Seuls les points vides comptent.</translation>
    </message>
    <message>
        <source>Count Black’s territory. Only empty points count.</source>
        <comment>TAE</comment>
        <translation>Comptez le territoire de Noir. Seuls les points vides comptent.</translation>
    </message>
    <message>
        <source>Count Black’s territory. Only empty points count.</source>
        <comment>TAF</comment>
        <translation>Comptez le territoire de Noir. Seuls les points vides comptent.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones.</source>
        <comment>OAK</comment>
        <translation>Noir joue. Capturez les pierres blanches marquées.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>RAG</comment>
        <translation>Noir joue. Tuez le groupe blanc marqué.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAA</comment>
        <translation>Noir joue. Sauvez les pierres noires marquées.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAB</comment>
        <translation>Noir joue. Sauvez les pierres noires marquées.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone.</source>
        <comment>BAE</comment>
        <translation>Noir joue. Sauvez la pierre noire marquée.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone.</source>
        <comment>BAK</comment>
        <translation>Noir joue. Sauvez la pierre noire marquée.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAM</comment>
        <translation>Noir joue. Sauvez les pierres noires marquées.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAN</comment>
        <translation>Noir joue. Sauvez les pierres noires marquées.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones.</source>
        <comment>GAA</comment>
        <translation>Noir joue. Capturez les pierres blanches marquées.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones.</source>
        <comment>GAB</comment>
        <translation>Noir joue. Capturez les pierres blanches marquées.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone in a ladder.</source>
        <comment>GAC</comment>
        <translation>Noir joue. Capturez la pierre blanche marquée en shicho.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone in a ladder.</source>
        <comment>GAE</comment>
        <translation>Noir joue. Capturez la pierre blanche marquée en shicho.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones in a ladder.</source>
        <comment>GAG</comment>
        <translation>Noir joue. Capturez les pierres blanches marquées en shicho.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone in a ladder.</source>
        <comment>GAI</comment>
        <translation>Noir joue. Capturez la pierre blanche marquée en shicho.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAF</comment>
        <translation>Noir joue. Capturez la pierre blanche marquée en geta.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stones in a net.</source>
        <comment>HAH</comment>
        <translation>Noir joue. Capturez les pierres blanches marquées en geta.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live: make sure both eyes are real.</source>
        <comment>NAD</comment>
        <translation>Noir joue. Faites vivre le groupe noir marqué&#xa0;: assurez-vous que ses deux yeux sont vrais.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live: make sure both eyes are real.</source>
        <comment>NAF</comment>
        <translation>Noir joue. Faites vivre le groupe noir marqué&#xa0;: assurez-vous que ses deux yeux sont vrais.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group: make one of its eyes false.</source>
        <comment>NAI</comment>
        <translation>Noir joue. Tuez le groupe blanc marqué&#xa0;: transformez l’un de ses yeux en faux œil.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group: make one of its eyes false.</source>
        <comment>NAJ</comment>
        <translation>Noir joue. Tuez le groupe blanc marqué&#xa0;: transformez l’un de ses yeux en faux œil.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones.</source>
        <comment>RAC</comment>
        <translation>Noir joue. Capturez les pierres blanches marquées.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAF</comment>
        <translation>Noir joue. Capturez la pierre blanche marquée.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAK</comment>
        <translation>Noir joue. Capturez la pierre blanche marquée.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAL</comment>
        <translation>Noir joue. Capturez la pierre blanche marquée.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAM</comment>
        <translation>Noir joue. Capturez la pierre blanche marquée.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stones in a net.</source>
        <comment>HAC</comment>
        <translation>Noir joue. Capturez les pierres blanches marquées en geta.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAD</comment>
        <translation>Noir joue. Capturez la pierre blanche marquée en geta.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAA</comment>
        <translation>Noir joue. Capturez la pierre blanche marquée.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones.</source>
        <comment>RAB</comment>
        <translation>Noir joue. Capturez les pierres blanches marquées.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAE</comment>
        <translation>Noir joue. Capturez la pierre blanche marquée.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone.</source>
        <comment>BAD</comment>
        <translation>Noir joue. Sauvez la pierre noire marquée.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAG</comment>
        <translation>Noir joue. Sauvez les pierres noires marquées.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone.</source>
        <comment>BAH</comment>
        <translation>Noir joue. Sauvez la pierre noire marquée.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAI</comment>
        <translation>Noir joue. Sauvez les pierres noires marquées.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone.</source>
        <comment>BAJ</comment>
        <translation>Noir joue. Sauvez la pierre noire marquée.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAL</comment>
        <translation>Noir joue. Sauvez les pierres noires marquées.</translation>
    </message>
</context>
<context>
    <name>ReviewRun</name>
    <message>
        <source>Review</source>
        <translation>Révision</translation>
    </message>
    <message>
        <source>Back to Main</source>
        <translation>Retour à l’accueil</translation>
    </message>
</context>
<context>
    <name>SoundToggle</name>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>%1, on</source>
        <translation>%1, activé</translation>
    </message>
    <message>
        <source>%1, off</source>
        <translation>%1, désactivé</translation>
    </message>
</context>
<context>
    <name>StoreNotice</name>
    <message>
        <source>the folder or its progress file is read-only</source>
        <translation>le dossier ou son fichier de progression est en lecture seule</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>another program is using its progress file</source>
        <translation>un autre programme utilise son fichier de progression</translation>
    </message>
    <message>
        <source>its path is too long</source>
        <translation>son chemin est trop long</translation>
    </message>
    <message>
        <source>its progress file refuses changes</source>
        <translation>son fichier de progression refuse les modifications</translation>
    </message>
    <message>
        <source>its progress file can’t be written</source>
        <translation>son fichier de progression ne peut pas être écrit</translation>
    </message>
    <message>
        <source>Seki’s progress file was damaged; what could still be read is in a new one, and the old file is kept as %1.</source>
        <translation>Le fichier de progression de Seki était endommagé&#xa0;; ce qui pouvait encore être lu est dans un nouveau fichier, et l’ancien est conservé sous %1.</translation>
    </message>
    <message>
        <source>Seki could not read its progress file and started a new one; the old file is kept as %1.</source>
        <translation>Seki n’a pas pu lire son fichier de progression et en a créé un nouveau&#xa0;; l’ancien est conservé sous %1.</translation>
    </message>
    <message>
        <source>Progress can’t be saved in %1 because %2; what you solve now lasts until you close Seki.</source>
        <translation>La progression ne peut pas être enregistrée dans %1 parce que %2&#xa0;; ce que vous résolvez maintenant est conservé jusqu’à la fermeture de Seki.</translation>
    </message>
</context>
<context>
    <name>ThemeChoice</name>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>As the system</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>%1: %2, chosen</source>
        <translation>%1&#xa0;: %2, choisi</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
</TS>
