<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>BannerView</name>
    <message>
        <source>%1  ·  Get it on the store</source>
        <translation>%1  ·  Im Store holen</translation>
    </message>
    <message>
        <source>Ad</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Ad: %1, get it on the store</source>
        <translation>Anzeige: %1, im Store holen</translation>
    </message>
    <message>
        <source>Ad: %1, get it on the store for Android</source>
        <translation>Anzeige: %1, im Store für Android holen</translation>
    </message>
    <message>
        <source>%1  ·  Get it for Android</source>
        <translation>%1  ·  Für Android holen</translation>
    </message>
</context>
<context>
    <name>Behaviours</name>
    <message>
        <source>All clear</source>
        <translation>Alles gelöst</translation>
    </message>
    <message>
        <source>Complete : </source>
        <translation>Gelöst: </translation>
    </message>
    <message>
        <source>Try to think it through again~!</source>
        <translation>Denk noch einmal gründlich nach!</translation>
    </message>
    <message>
        <source>That’s correct~!</source>
        <translation>Richtig!</translation>
    </message>
    <message>
        <source>Back to 
 Main</source>
        <translation>Zurück 
 zum Start</translation>
    </message>
    <message>
        <source>Next 
 Question</source>
        <translation>Nächste 
 Aufgabe</translation>
    </message>
    <message>
        <source>Solve 
 again</source>
        <translation>Noch 
 einmal</translation>
    </message>
    <message>
        <source>Previous 
 Question</source>
        <translation>Vorige 
 Aufgabe</translation>
    </message>
    <message>
        <source>Chapter %1 finished: every problem solved</source>
        <translation>Kapitel %1 geschafft: alle Aufgaben gelöst</translation>
    </message>
    <message>
        <source>The last problem of chapter %1</source>
        <translation>Die letzte Aufgabe von Kapitel %1</translation>
    </message>
    <message>
        <source>Next chapter: %1 · %2</source>
        <translation>Nächstes Kapitel: %1 · %2</translation>
    </message>
    <message>
        <source>Continue: %1, problem %2</source>
        <translation>Weiter: %1, Aufgabe %2</translation>
    </message>
    <message>
        <source>Review: %1 due</source>
        <translation>Wiederholen: %1 fällig</translation>
    </message>
    <message>
        <source>Review done: %1 of %2 right at the first touch</source>
        <translation>Wiederholung fertig: %1 von %2 beim ersten Tippen richtig</translation>
    </message>
    <message>
        <source>Nothing is due for review</source>
        <translation>Gerade ist nichts zu wiederholen</translation>
    </message>
    <message>
        <source>Count the white stones&apos; liberties: take the last one.</source>
        <translation>Zähle die Freiheiten der weißen Steine: Nimm die letzte.</translation>
    </message>
    <message>
        <source>Look for the move that gives the marked black stone more liberties.</source>
        <translation>Suche den Zug, der dem markierten schwarzen Stein mehr Freiheiten gibt.</translation>
    </message>
    <message>
        <source>Capture the white stones that hold your stones in atari.</source>
        <translation>Schlage die weißen Steine, die deine Steine im Atari halten.</translation>
    </message>
    <message>
        <source>Find the point where White would cut, and join your stones there.</source>
        <translation>Finde den Punkt, an dem Weiß schneiden würde, und verbinde deine Steine dort.</translation>
    </message>
    <message>
        <source>Find the point where the white stones would join, and play there first.</source>
        <translation>Finde den Punkt, an dem sich die weißen Steine verbinden würden, und setze zuerst dort.</translation>
    </message>
    <message>
        <source>Look for the move that puts two white groups in atari at once.</source>
        <translation>Suche den Zug, der zwei weiße Gruppen zugleich ins Atari bringt.</translation>
    </message>
    <message>
        <source>Look for the move that leaves White one liberty and drives it to the edge.</source>
        <translation>Suche den Zug, der Weiß eine Freiheit lässt und es zum Rand treibt.</translation>
    </message>
    <message>
        <source>Do not chase: play a loose move that closes White&apos;s way out.</source>
        <translation>Jage nicht: Setze einen lockeren Zug, der Weiß den Weg nach draußen versperrt.</translation>
    </message>
    <message>
        <source>Count each white group&apos;s liberties: find the one that has only one.</source>
        <translation>Zähle die Freiheiten jeder weißen Gruppe: Finde die, die nur eine hat.</translation>
    </message>
    <message>
        <source>Look for the white stone in atari that you may take now.</source>
        <translation>Suche den weißen Stein im Atari, den du jetzt nehmen darfst.</translation>
    </message>
    <message>
        <source>Give White a stone: when White takes it, you take more back.</source>
        <translation>Gib Weiß einen Stein: Wenn Weiß ihn nimmt, nimmst du mehr zurück.</translation>
    </message>
    <message>
        <source>Find the move that makes room for two separate eyes.</source>
        <translation>Finde den Zug, der Platz für zwei getrennte Augen schafft.</translation>
    </message>
    <message>
        <source>Play the vital point, the one that decides between one eye and two.</source>
        <translation>Setze auf den vitalen Punkt, der zwischen einem Auge und zweien entscheidet.</translation>
    </message>
    <message>
        <source>An eye whose corners the other side holds is false: find the point that decides it.</source>
        <translation>Ein Auge, dessen Ecken die andere Seite hält, ist falsch: Finde den Punkt, der das entscheidet.</translation>
    </message>
    <message>
        <source>Count both groups&apos; liberties before you play, and take White&apos;s first.</source>
        <translation>Zähle vor dem Zug die Freiheiten beider Gruppen und nimm zuerst die von Weiß.</translation>
    </message>
    <message>
        <source>Count the liberties of both groups: the one with more wins the race.</source>
        <translation>Zähle die Freiheiten beider Gruppen: Die mit mehr gewinnt das Semeai.</translation>
    </message>
    <message>
        <source>A black stone there would have no liberty and capture nothing.</source>
        <translation>Ein schwarzer Stein dort hätte keine Freiheit und würde nichts schlagen.</translation>
    </message>
    <message>
        <source>Read White&apos;s best answer to each move: find the one White cannot escape.</source>
        <translation>Lies die beste Antwort von Weiß auf jeden Zug: Finde den, dem Weiß nicht entkommt.</translation>
    </message>
    <message>
        <source>A liberty is an empty point next to the stone along a line, not across a corner.</source>
        <translation>Eine Freiheit ist ein leerer Punkt direkt neben dem Stein auf einer Linie, nicht schräg.</translation>
    </message>
    <message>
        <source>Fill each empty point next to the marked stone; the last one captures it.</source>
        <translation>Besetze jeden leeren Punkt neben dem markierten Stein; der letzte schlägt ihn.</translation>
    </message>
    <message>
        <source>a pipe, not a file</source>
        <translation>eine Pipe, keine Datei</translation>
    </message>
    <message>
        <source>a device, not a file</source>
        <translation>ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>a socket, not a file</source>
        <translation>ein Socket, keine Datei</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>a cycle of symbolic links</source>
        <translation>ein Kreis symbolischer Verknüpfungen</translation>
    </message>
    <message>
        <source>a symbolic link to nothing</source>
        <translation>eine symbolische Verknüpfung ins Leere</translation>
    </message>
    <message>
        <source>a folder seen before (a cycle of symbolic links)</source>
        <translation>ein schon gelesener Ordner (ein Kreis symbolischer Verknüpfungen)</translation>
    </message>
    <message>
        <source>cannot make a folder in %1: %2</source>
        <translation>kann keinen Ordner in %1 anlegen: %2</translation>
    </message>
    <message>
        <source>cannot copy it into the library</source>
        <translation>kann nicht in die eigenen Aufgaben kopiert werden</translation>
    </message>
    <message>
        <source>SZ[%1]: only square boards are supported</source>
        <translation>SZ[%1]: nur quadratische Bretter werden unterstützt</translation>
    </message>
    <message>
        <source>SZ[%1]: the board size must be 2 to 19</source>
        <translation>SZ[%1]: die Brettgröße muss 2 bis 19 sein</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>a move in the first node, where the position is set up</source>
        <translation>ein Zug im ersten Knoten, wo die Stellung aufgebaut wird</translation>
    </message>
    <message>
        <source>%1 is illegal: occupied (line %2)</source>
        <translation>%1 ist regelwidrig: der Punkt ist besetzt (Zeile %2)</translation>
    </message>
    <message>
        <source>%1 is illegal: suicide (line %2)</source>
        <translation>%1 ist regelwidrig: Selbstmord (Zeile %2)</translation>
    </message>
    <message>
        <source>%1 is illegal: a ko retake (line %2)</source>
        <translation>%1 ist regelwidrig: sofortiges Zurückschlagen im Ko (Zeile %2)</translation>
    </message>
    <message>
        <source>no moves to play</source>
        <translation>keine Züge zu spielen</translation>
    </message>
    <message>
        <source>a game record, not a problem: no setup and a main line of %1 moves</source>
        <translation>eine Partie, keine Aufgabe: keine Stellung und eine Hauptvariante von %1 Zügen</translation>
    </message>
    <message>
        <source>no line of the tree is right</source>
        <translation>keine Variante ist richtig</translation>
    </message>
    <message>
        <source>stones set up after the first node (line %1)</source>
        <translation>Steine nach dem ersten Knoten aufgestellt (Zeile %1)</translation>
    </message>
    <message>
        <source>a black and a white move in one node (line %1)</source>
        <translation>ein schwarzer und ein weißer Zug in einem Knoten (Zeile %1)</translation>
    </message>
    <message>
        <source>a line deeper than %1 moves</source>
        <translation>eine Variante mit mehr als %1 Zügen</translation>
    </message>
    <message>
        <source>%1[%2] is not a point of the board (line %3)</source>
        <translation>%1[%2] ist kein Punkt des Bretts (Zeile %3)</translation>
    </message>
    <message>
        <source>more than %1 nodes</source>
        <translation>mehr als %1 Knoten</translation>
    </message>
    <message>
        <source>the store did not take the collection</source>
        <translation>der Speicher hat die Sammlung nicht angenommen</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>größer als %1 Byte</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: problem %2: %3</source>
        <translation>%1: Aufgabe %2: %3</translation>
    </message>
    <message>
        <source>the encoding %1 is not available</source>
        <translation>die Kodierung %1 ist nicht verfügbar</translation>
    </message>
    <message>
        <source>byte %1 is not %2 text</source>
        <translation>Byte %1 ist kein %2-Text</translation>
    </message>
    <message>
        <source>the encoding CA[%1] is not supported</source>
        <translation>die Kodierung CA[%1] wird nicht unterstützt</translation>
    </message>
    <message>
        <source>not an SGF file: no game tree %1 in it</source>
        <translation>keine SGF-Datei: kein Spielbaum %1 darin</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Board</source>
        <translation>Brett</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>black stone</source>
        <translation>schwarzer Stein</translation>
    </message>
    <message>
        <source>white stone</source>
        <translation>weißer Stein</translation>
    </message>
    <message>
        <source>%1, found</source>
        <translation>%1, gefunden</translation>
    </message>
    <message>
        <source>%1, marked</source>
        <translation>%1, markiert</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, where the hint points</source>
        <translation>%1, wo der Tipp hinzeigt</translation>
    </message>
</context>
<context>
    <name>Captions</name>
    <message>
        <source>White ataris again and the stone cannot escape.</source>
        <translation>Weiß gibt erneut Atari und der Stein kann nicht entkommen.</translation>
    </message>
    <message>
        <source>White blocks and the stone cannot escape.</source>
        <translation>Weiß blockiert und der Stein kann nicht entkommen.</translation>
    </message>
    <message>
        <source>White captures a stone.</source>
        <translation>Weiß schlägt einen Stein.</translation>
    </message>
    <message>
        <source>White captures and cuts.</source>
        <translation>Weiß schlägt und schneidet.</translation>
    </message>
    <message>
        <source>White captures and lives.</source>
        <translation>Weiß schlägt und lebt.</translation>
    </message>
    <message>
        <source>White captures five stones.</source>
        <translation>Weiß schlägt fünf Steine.</translation>
    </message>
    <message>
        <source>White captures four stones.</source>
        <translation>Weiß schlägt vier Steine.</translation>
    </message>
    <message>
        <source>White captures the cutting stone.</source>
        <translation>Weiß schlägt den schneidenden Stein.</translation>
    </message>
    <message>
        <source>White captures the stone.</source>
        <translation>Weiß schlägt den Stein.</translation>
    </message>
    <message>
        <source>White captures the stones.</source>
        <translation>Weiß schlägt die Steine.</translation>
    </message>
    <message>
        <source>White captures three stones.</source>
        <translation>Weiß schlägt drei Steine.</translation>
    </message>
    <message>
        <source>White captures two stones.</source>
        <translation>Weiß schlägt zwei Steine.</translation>
    </message>
    <message>
        <source>White chases the stone and captures it.</source>
        <translation>Weiß jagt den Stein und schlägt ihn.</translation>
    </message>
    <message>
        <source>White connects.</source>
        <translation>Weiß verbindet.</translation>
    </message>
    <message>
        <source>White cuts.</source>
        <translation>Weiß schneidet.</translation>
    </message>
    <message>
        <source>White extends and has four liberties.</source>
        <translation>Weiß verlängert und hat vier Freiheiten.</translation>
    </message>
    <message>
        <source>White extends and has three liberties.</source>
        <translation>Weiß verlängert und hat drei Freiheiten.</translation>
    </message>
    <message>
        <source>White extends and has two liberties.</source>
        <translation>Weiß verlängert und hat zwei Freiheiten.</translation>
    </message>
    <message>
        <source>White lives with two eyes.</source>
        <translation>Weiß lebt mit zwei Augen.</translation>
    </message>
    <message>
        <source>White protects the cutting point.</source>
        <translation>Weiß schützt den Schnittpunkt.</translation>
    </message>
    <message>
        <source>White runs out and has three liberties.</source>
        <translation>Weiß entkommt und hat drei Freiheiten.</translation>
    </message>
    <message>
        <source>White runs to its other stones.</source>
        <translation>Weiß läuft zu seinen anderen Steinen.</translation>
    </message>
    <message>
        <source>White takes a liberty and wins the race.</source>
        <translation>Weiß nimmt Schwarz eine Freiheit und gewinnt das Semeai.</translation>
    </message>
    <message>
        <source>White takes the vital point and the group dies.</source>
        <translation>Weiß besetzt den vitalen Punkt und die Gruppe stirbt.</translation>
    </message>
    <message>
        <source>Black captures the group: White never had two eyes.</source>
        <translation>Schwarz schlägt die ganze Gruppe: Weiß hatte nie zwei Augen.</translation>
    </message>
    <message>
        <source>Black captures the white stones: they had no way out.</source>
        <translation>Schwarz schlägt die weißen Steine: Sie hatten keinen Ausweg.</translation>
    </message>
    <message>
        <source>Black connects through the captured stone’s point and is safe.</source>
        <translation>Schwarz verbindet über den Punkt des geschlagenen Steins und ist sicher.</translation>
    </message>
    <message>
        <source>Black fills the last liberty and captures both stones.</source>
        <translation>Schwarz besetzt die letzte Freiheit und schlägt beide Steine.</translation>
    </message>
    <message>
        <source>Black fills the last liberty and captures three stones.</source>
        <translation>Schwarz besetzt die letzte Freiheit und schlägt drei Steine.</translation>
    </message>
    <message>
        <source>Black fills the last liberty, and both white stones are captured.</source>
        <translation>Schwarz besetzt die letzte Freiheit, und beide weißen Steine sind geschlagen.</translation>
    </message>
    <message>
        <source>Black has three or more liberties now: White cannot capture the stones.</source>
        <translation>Schwarz hat jetzt drei oder mehr Freiheiten: Weiß kann die Steine nicht schlagen.</translation>
    </message>
    <message>
        <source>Black runs out and has four liberties.</source>
        <translation>Schwarz läuft hinaus und hat vier Freiheiten.</translation>
    </message>
    <message>
        <source>Black wins the race and captures the white stones.</source>
        <translation>Schwarz gewinnt das Semeai und schlägt die weißen Steine.</translation>
    </message>
    <message>
        <source>Black wins the race by one move and captures two stones.</source>
        <translation>Schwarz gewinnt das Semeai um einen Zug und schlägt zwei Steine.</translation>
    </message>
    <message>
        <source>Black’s wall is closed: the eight marked points are Black’s territory.</source>
        <translation>Die schwarze Mauer ist geschlossen: Die acht markierten Punkte sind schwarzes Gebiet.</translation>
    </message>
    <message>
        <source>The black stones are one string: White cannot cut them.</source>
        <translation>Die schwarzen Steine sind eine Kette: Weiß kann sie nicht schneiden.</translation>
    </message>
    <message>
        <source>The corner stone captures three stones, so Black may play it.</source>
        <translation>Der Stein in der Ecke schlägt drei Steine, also darf Schwarz ihn setzen.</translation>
    </message>
    <message>
        <source>The ladder meets White’s stone, and White escapes.</source>
        <translation>Die Treppe trifft auf den weißen Stein, und Weiß entkommt.</translation>
    </message>
    <message>
        <source>The white stones are cut apart for good.</source>
        <translation>Die weißen Steine sind endgültig auseinandergeschnitten.</translation>
    </message>
    <message>
        <source>White cannot cut the black stones apart.</source>
        <translation>Weiß kann die schwarzen Steine nicht auseinanderschneiden.</translation>
    </message>
    <message>
        <source>White cannot escape: the ladder reaches the edge.</source>
        <translation>Weiß kann nicht entkommen: Die Treppe erreicht den Rand.</translation>
    </message>
    <message>
        <source>White cannot get out of the net and is captured.</source>
        <translation>Weiß kommt nicht aus dem Netz heraus und wird geschlagen.</translation>
    </message>
    <message>
        <source>White closes the outside, but cannot fill both eyes: Black lives.</source>
        <translation>Weiß schließt von außen, kann aber nicht beide Augen besetzen: Schwarz lebt.</translation>
    </message>
    <message>
        <source>White is one move short: Black captures three stones.</source>
        <translation>Weiß fehlt ein Zug: Schwarz schlägt drei Steine.</translation>
    </message>
    <message>
        <source>White may not retake at once, so Black fills the ko and keeps the point.</source>
        <translation>Weiß darf nicht sofort zurückschlagen, also füllt Schwarz das Ko und behält den Punkt.</translation>
    </message>
    <message>
        <source>White pushes in, and Black connects at the other point.</source>
        <translation>Weiß drückt hinein, und Schwarz verbindet am anderen Punkt.</translation>
    </message>
    <message>
        <source>White runs into the edge and is captured.</source>
        <translation>Weiß läuft gegen den Rand und wird geschlagen.</translation>
    </message>
    <message>
        <source>White saves one string, and Black captures the other.</source>
        <translation>Weiß rettet eine Kette, und Schwarz schlägt die andere.</translation>
    </message>
    <message>
        <source>White takes the stone, and Black recaptures all five at the same point.</source>
        <translation>Weiß schlägt den Stein, und Schwarz schlägt am selben Punkt alle fünf zurück.</translation>
    </message>
    <message>
        <source>White took one stone, and Black takes back more at the same point: a snapback.</source>
        <translation>Weiß schlug einen Stein, Schwarz schlägt dort mehr zurück: eine Mausefalle.</translation>
    </message>
    <message>
        <source>White’s atari fails: Black extends and the cut stands.</source>
        <translation>Das weiße Atari scheitert: Schwarz streckt sich, und der Schnitt hält.</translation>
    </message>
    <message>
        <source>White’s atari leaves one liberty, and Black captures the whole group.</source>
        <translation>Das weiße Atari lässt eine Freiheit, und Schwarz schlägt die ganze Gruppe.</translation>
    </message>
    <message>
        <source>White’s run ends with one liberty, and Black captures both stones.</source>
        <translation>Die weiße Flucht endet mit einer Freiheit, und Schwarz schlägt beide Steine.</translation>
    </message>
    <message>
        <source>With one real eye left, White is captured.</source>
        <translation>Mit nur einem echten Auge wird Weiß geschlagen.</translation>
    </message>
    <message>
        <source>White saves the stone.</source>
        <translation>Weiß rettet den Stein.</translation>
    </message>
    <message>
        <source>White extends and has five liberties.</source>
        <translation>Weiß verlängert und hat fünf Freiheiten.</translation>
    </message>
</context>
<context>
    <name>ChapterMenu</name>
    <message>
        <source>‹ Main</source>
        <translation>‹ Start</translation>
    </message>
    <message>
        <source>Chapter %1 · %2</source>
        <translation>Kapitel %1 · %2</translation>
    </message>
    <message>
        <source>Reset chapter %1</source>
        <translation>Kapitel %1 zurücksetzen</translation>
    </message>
    <message>
        <source>Reset chapter %1? Every solved mark of this chapter is cleared.</source>
        <translation>Kapitel %1 zurücksetzen? Alle Lösungsmarkierungen dieses Kapitels werden gelöscht.</translation>
    </message>
    <message>
        <source>Chapter %1, %2</source>
        <translation>Kapitel %1, %2</translation>
    </message>
    <message>
        <source>Back to Main</source>
        <translation>Zurück zum Start</translation>
    </message>
    <message>
        <source>Problem %1, %2, solved</source>
        <translation>Aufgabe %1, %2, gelöst</translation>
    </message>
    <message>
        <source>Problem %1, %2</source>
        <translation>Aufgabe %1, %2</translation>
    </message>
    <message>
        <source>Back to Main (Alt+Left, Backspace)</source>
        <translation>Zurück zum Start (Alt+Links, Rücktaste)</translation>
    </message>
</context>
<context>
    <name>ChapterTile</name>
    <message>
        <source>all clear</source>
        <translation>alles gelöst</translation>
    </message>
    <message>
        <source>Chapter %1, %2, %3</source>
        <translation>Kapitel %1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 solved</source>
        <translation>
            <numerusform>%n von %1 gelöst</numerusform>
            <numerusform>%n von %1 gelöst</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Chapters</name>
    <message>
        <source>Capture</source>
        <translation>Schlagen</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Flüchten</translation>
    </message>
    <message>
        <source>Capture to save</source>
        <translation>Retten durch Schlagen</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Schneiden</translation>
    </message>
    <message>
        <source>Double atari</source>
        <translation>Doppel-Atari</translation>
    </message>
    <message>
        <source>Ladder</source>
        <translation>Treppe</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Netz</translation>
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
        <translation>Mausefalle</translation>
    </message>
    <message>
        <source>Make two eyes</source>
        <translation>Zwei Augen bilden</translation>
    </message>
    <message>
        <source>Vital point</source>
        <translation>Vitaler Punkt</translation>
    </message>
    <message>
        <source>Real and false eyes</source>
        <translation>Echte und falsche Augen</translation>
    </message>
    <message>
        <source>Liberties and races</source>
        <translation>Freiheiten und Semeai</translation>
    </message>
    <message>
        <source>Capturing races</source>
        <translation>Semeai</translation>
    </message>
    <message>
        <source>Forbidden points</source>
        <translation>Verbotene Punkte</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Wiederholung</translation>
    </message>
    <message>
        <source>Find the liberties</source>
        <translation>Freiheiten finden</translation>
    </message>
    <message>
        <source>Territory</source>
        <translation>Gebiet</translation>
    </message>
    <message>
        <source>Fill the liberties</source>
        <translation>Freiheiten besetzen</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ConsentForm</name>
    <message>
        <source>Seki asks for your consent</source>
        <translation>Seki bittet um deine Einwilligung</translation>
    </message>
    <message>
        <source>Seki is free because it shows ads. With your consent, ads and measurement may use data such as a device identifier. You can decline and still get ads that use no personal data.</source>
        <translation>Seki ist kostenlos, weil es Werbung zeigt. Mit deiner Einwilligung können Werbung und Messung Daten wie eine Gerätekennung nutzen. Du kannst ablehnen und bekommst dann Werbung, die keine personenbezogenen Daten nutzt.</translation>
    </message>
    <message>
        <source>Consent</source>
        <translation>Einwilligen</translation>
    </message>
    <message>
        <source>Do not consent</source>
        <translation>Nicht einwilligen</translation>
    </message>
    <message>
        <source>Decide later</source>
        <translation>Später entscheiden</translation>
    </message>
</context>
<context>
    <name>CountingEntries</name>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Type a number in each box</source>
        <translation>Gib in jedes Feld eine Zahl ein</translation>
    </message>
</context>
<context>
    <name>InterstitialView</name>
    <message>
        <source>Ad</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Get it on the store</source>
        <translation>Im Store holen</translation>
    </message>
    <message>
        <source>Ad: %1</source>
        <translation>Anzeige: %1</translation>
    </message>
    <message>
        <source>Close the ad</source>
        <translation>Anzeige schließen</translation>
    </message>
    <message>
        <source>Get it on the store for Android</source>
        <translation>Im Store für Android holen</translation>
    </message>
</context>
<context>
    <name>LearningEntries</name>
    <message>
        <source>Your progress</source>
        <translation>Dein Fortschritt</translation>
    </message>
</context>
<context>
    <name>LessonEntry</name>
    <message>
        <source>New here? See how it works before the first problem.</source>
        <translation>Neu hier? Schau dir vor der ersten Aufgabe an, wie es geht.</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>So geht’s</translation>
    </message>
    <message>
        <source>How it works, the lesson of chapter %1</source>
        <translation>So geht’s, die Lektion von Kapitel %1</translation>
    </message>
</context>
<context>
    <name>LessonScreen</name>
    <message>
        <source>Lesson %1, %2</source>
        <translation>Lektion %1, %2</translation>
    </message>
    <message>
        <source>‹ Chapter %1</source>
        <translation>‹ Kapitel %1</translation>
    </message>
    <message>
        <source>Back to chapter %1</source>
        <translation>Zurück zu Kapitel %1</translation>
    </message>
    <message>
        <source>Back to the chapter (Alt+Left, Backspace)</source>
        <translation>Zurück zum Kapitel (Alt+Links, Rücktaste)</translation>
    </message>
    <message>
        <source>Board %1 of %2</source>
        <translation>Brett %1 von %2</translation>
    </message>
    <message>
        <source>How it works · %1</source>
        <translation>So geht’s · %1</translation>
    </message>
    <message>
        <source>This board cannot be shown.</source>
        <translation>Dieses Brett kann nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>Next board</source>
        <translation>Nächstes Brett</translation>
    </message>
    <message>
        <source>First board</source>
        <translation>Erstes Brett</translation>
    </message>
    <message>
        <source>To the problems</source>
        <translation>Zu den Aufgaben</translation>
    </message>
    <message>
        <source>To the problems of chapter %1</source>
        <translation>Zu den Aufgaben von Kapitel %1</translation>
    </message>
</context>
<context>
    <name>Lessons</name>
    <message>
        <source>The empty points next to a stone are its liberties. Black takes them one by one, and a stone with no liberty left is captured. Running along the edge does not help White here.</source>
        <comment>A1</comment>
        <translation>Die leeren Punkte neben einem Stein sind seine Freiheiten. Schwarz besetzt sie eine nach der anderen, und ein Stein ohne Freiheit wird geschlagen. Am Rand entlangzulaufen hilft Weiß hier nicht.</translation>
    </message>
    <message>
        <source>Stones in atari have one liberty left. Add a stone there: it joins them and brings new liberties. With three or more they are out of danger for now.</source>
        <comment>B1</comment>
        <translation>Steine im Atari haben nur noch eine Freiheit. Setz dort einen Stein: Er verbindet sich mit ihnen und bringt neue Freiheiten. Mit drei oder mehr sind sie vorerst außer Gefahr.</translation>
    </message>
    <message>
        <source>When your stones are in atari, look at the white stones around them. Capturing one that is in atari gives your stones its point as a new liberty.</source>
        <comment>C1</comment>
        <translation>Wenn deine Steine im Atari stehen, schau auf die weißen Steine um sie herum. Schlägst du einen, der im Atari steht, wird sein Punkt zu einer neuen Freiheit.</translation>
    </message>
    <message>
        <source>Two black strings are connected when White cannot cut between them. Black’s move makes a bamboo joint: wherever White pushes in, Black fills the other point.</source>
        <comment>D1</comment>
        <translation>Zwei schwarze Ketten sind verbunden, wenn Weiß nicht zwischen ihnen schneiden kann. Der schwarze Zug macht einen Bambus: Wo Weiß auch hineindrückt, Schwarz besetzt den anderen Punkt.</translation>
    </message>
    <message>
        <source>Stones that touch only at a corner can be cut. Black plays between them, and White has two weak strings instead of one strong one.</source>
        <comment>E1</comment>
        <translation>Steine, die sich nur an einer Ecke berühren, kann man schneiden. Schwarz spielt dazwischen, und Weiß hat zwei schwache Ketten statt einer starken.</translation>
    </message>
    <message>
        <source>A double atari puts two white strings in atari with one stone. White can save only one of them, and Black captures the other.</source>
        <comment>F1</comment>
        <translation>Ein Doppel-Atari setzt mit einem Stein zwei weiße Ketten ins Atari. Weiß kann nur eine retten, und Schwarz schlägt die andere.</translation>
    </message>
    <message>
        <source>In a ladder Black ataris again and again from the side that drives White on. Each time White extends, it still has only two liberties, until it runs into the edge.</source>
        <comment>G1</comment>
        <translation>Bei einer Treppe gibt Schwarz immer wieder Atari, von der Seite, die Weiß weitertreibt. Jedes Mal, wenn Weiß sich streckt, hat es nur zwei Freiheiten, bis es an den Rand stößt.</translation>
    </message>
    <message>
        <source>A white stone on the ladder’s path breaks it. When the running stones reach it, they join it and have plenty of liberties.</source>
        <comment>G2</comment>
        <translation>Ein weißer Stein auf dem Weg der Treppe bricht sie. Erreichen die fliehenden Steine ihn, verbinden sie sich und haben reichlich Freiheiten.</translation>
    </message>
    <message>
        <source>When a ladder would not work, a net can: Black’s stone stands a little away and closes both ways out at once.</source>
        <comment>H1</comment>
        <translation>Wo eine Treppe nicht funktioniert, hilft ein Netz: Der schwarze Stein steht etwas entfernt und schließt beide Auswege zugleich.</translation>
    </message>
    <message>
        <source>A string with one liberty left is in atari: Black can take it on the next move. White may run, but a run that still has one liberty is still in atari.</source>
        <comment>I1</comment>
        <translation>Eine Kette mit nur einer Freiheit steht im Atari: Schwarz kann sie im nächsten Zug schlagen. Weiß darf fliehen, doch wer danach noch eine Freiheit hat, steht weiter im Atari.</translation>
    </message>
    <message>
        <source>A ko is a stone that can be taken back and forth. After Black takes it, White may not take back at once and has to play elsewhere first.</source>
        <comment>J1</comment>
        <translation>Ein Ko ist ein Stein, der hin und her geschlagen werden kann. Hat Schwarz ihn geschlagen, darf Weiß nicht sofort zurückschlagen und muss erst woanders spielen.</translation>
    </message>
    <message>
        <source>In a snapback Black throws in a stone that White can take. Taking it leaves White’s stones with one liberty, and Black captures them all at once.</source>
        <comment>K1</comment>
        <translation>Bei einer Mausefalle wirft Schwarz einen Stein ein, den Weiß schlagen kann. Danach haben die weißen Steine nur eine Freiheit, und Schwarz schlägt sie alle auf einmal.</translation>
    </message>
    <message>
        <source>A group lives when it has two separate eyes: White cannot fill both. Black’s stone in the middle splits the space into two eyes.</source>
        <comment>L1</comment>
        <translation>Eine Gruppe lebt, wenn sie zwei getrennte Augen hat: Weiß kann nicht beide besetzen. Der schwarze Stein in der Mitte teilt den Raum in zwei Augen.</translation>
    </message>
    <message>
        <source>A group needs two eyes to live. Black’s stone on the vital point, the middle of White’s space, leaves room for one eye only.</source>
        <comment>M1</comment>
        <translation>Eine Gruppe braucht zwei Augen, um zu leben. Der schwarze Stein auf dem vitalen Punkt, in der Mitte des weißen Raums, lässt nur Platz für ein Auge.</translation>
    </message>
    <message>
        <source>An eye is real when the stones around it are safe. The eye at the top is false: Black ataris its wall stone, and White must fill the eye to save it.</source>
        <comment>N1</comment>
        <translation>Ein Auge ist echt, wenn die Steine um es herum sicher sind. Das obere Auge ist falsch: Schwarz gibt seinem Randstein Atari, und Weiß muss das Auge füllen, um ihn zu retten.</translation>
    </message>
    <message>
        <source>In a capturing race, count each side’s liberties. Here both strings have two; Black plays first, so Black takes White’s last liberty first.</source>
        <comment>O1</comment>
        <translation>Im Semeai zählst du die Freiheiten beider Seiten. Hier haben beide Ketten zwei; Schwarz spielt zuerst und nimmt Weiß so zuerst die letzte Freiheit.</translation>
    </message>
    <message>
        <source>Each side fills the other’s liberties, one a move. Three against three, and Black, who starts, captures first.</source>
        <comment>P1</comment>
        <translation>Jede Seite besetzt pro Zug eine Freiheit der anderen. Drei gegen drei, und Schwarz, das beginnt, schlägt zuerst.</translation>
    </message>
    <message>
        <source>Black may not play where the stone would have no liberty, like the corner inside White’s stones. Once White has no other liberty, that point captures, so it is allowed.</source>
        <comment>Q1</comment>
        <translation>Schwarz darf nicht dorthin spielen, wo der Stein keine Freiheit hätte, wie in die Ecke zwischen den weißen Steinen. Hat Weiß keine andere Freiheit mehr, schlägt der Stein dort, also ist er erlaubt.</translation>
    </message>
    <message>
        <source>Review: before starting a ladder, look where it runs. Atari from the side that drives White towards the edge.</source>
        <comment>R1</comment>
        <translation>Wiederholung: Bevor du eine Treppe beginnst, schau, wohin sie läuft. Gib Atari von der Seite, die Weiß zum Rand treibt.</translation>
    </message>
    <message>
        <source>Count a string’s liberties: the empty points next to any of its stones. These two white stones have two; Black takes one, and White’s extension still leaves only one.</source>
        <comment>S1</comment>
        <translation>Zähl die Freiheiten einer Kette: die leeren Punkte neben einem ihrer Steine. Diese zwei weißen Steine haben zwei; Schwarz besetzt eine, und die weiße Streckung lässt nur eine.</translation>
    </message>
    <message>
        <source>Territory is the empty points that only Black’s stones surround. Black closes the gap, blocks White’s push at the edge, and the corner stays Black’s.</source>
        <comment>T1</comment>
        <translation>Gebiet sind die leeren Punkte, die nur schwarze Steine umgeben. Schwarz schließt die Lücke, blockt den weißen Vorstoß am Rand, und die Ecke bleibt schwarzes Gebiet.</translation>
    </message>
    <message>
        <source>To capture, fill every liberty of the white stones, one by one. The last one takes them off the board.</source>
        <comment>X1</comment>
        <translation>Um zu schlagen, besetze jede Freiheit der weißen Steine, eine nach der anderen. Die letzte nimmt sie vom Brett.</translation>
    </message>
</context>
<context>
    <name>LibraryEntry</name>
    <message>
        <source>Your problems</source>
        <translation>Eigene Aufgaben</translation>
    </message>
    <message>
        <source>Problem files you add</source>
        <translation>Aufgabendateien, die du hinzufügst</translation>
    </message>
</context>
<context>
    <name>LibraryProblem</name>
    <message>
        <source>%1, solved</source>
        <translation>%1, gelöst</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Gelöst</translation>
    </message>
    <message>
        <source>White to play.</source>
        <translation>Weiß ist am Zug.</translation>
    </message>
    <message>
        <source>Black to play.</source>
        <translation>Schwarz ist am Zug.</translation>
    </message>
    <message>
        <source>That point is taken.</source>
        <translation>Dort liegt schon ein Stein.</translation>
    </message>
    <message>
        <source>A stone there would have no liberty.</source>
        <translation>Ein Stein dort hätte keine Freiheit.</translation>
    </message>
    <message>
        <source>Your
problems</source>
        <translation>Eigene
Aufgaben</translation>
    </message>
    <message>
        <source>Back to your problems</source>
        <translation>Zurück zu den eigenen Aufgaben</translation>
    </message>
    <message>
        <source>Solve again</source>
        <translation>Noch einmal lösen</translation>
    </message>
    <message>
        <source>Replay the right line</source>
        <translation>Die richtige Folge noch einmal zeigen</translation>
    </message>
    <message>
        <source>Next problem</source>
        <translation>Nächste Aufgabe</translation>
    </message>
    <message>
        <source>Opening the problem…</source>
        <translation>Die Aufgabe wird geöffnet…</translation>
    </message>
</context>
<context>
    <name>LibraryScreen</name>
    <message>
        <source>Your problems</source>
        <translation>Eigene Aufgaben</translation>
    </message>
    <message>
        <source>‹ Your problems</source>
        <translation>‹ Eigene Aufgaben</translation>
    </message>
    <message>
        <source>Back to your problems</source>
        <translation>Zurück zu den eigenen Aufgaben</translation>
    </message>
    <message>
        <source>Reading problem files: %1 of %2</source>
        <translation>Aufgabendateien werden gelesen: %1 von %2</translation>
    </message>
    <message>
        <source>%1 of %2 solved</source>
        <translation>%1 von %2 gelöst</translation>
    </message>
    <message>
        <source>No problems yet: add a problem file (SGF) or a folder of them.</source>
        <translation>Noch keine Aufgaben: Füge eine Aufgabendatei (SGF) oder einen Ordner davon hinzu.</translation>
    </message>
    <message>
        <source>Collections: %1</source>
        <translation>Sammlungen: %1</translation>
    </message>
    <message>
        <source>Add problems…</source>
        <translation>Aufgaben hinzufügen…</translation>
    </message>
    <message>
        <source>Add a folder…</source>
        <translation>Ordner hinzufügen…</translation>
    </message>
    <message>
        <source>Problems added: %1. Left out: %2.</source>
        <translation>Hinzugefügte Aufgaben: %1. Ausgelassen: %2.</translation>
    </message>
    <message>
        <source>Show the collections</source>
        <translation>Sammlungen zeigen</translation>
    </message>
    <message>
        <source>Why were problems left out?</source>
        <translation>Warum wurden Aufgaben ausgelassen?</translation>
    </message>
    <message>
        <source>%1, %2 of %3 solved</source>
        <translation>%1, %2 von %3 gelöst</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <source>Remove %1 (problems: %2) from your problems? What you solved stays solved if you add them again.</source>
        <translation>%1 (Aufgaben: %2) aus den eigenen Aufgaben entfernen? Was du gelöst hast, bleibt gelöst, wenn du sie wieder hinzufügst.</translation>
    </message>
    <message>
        <source>Add problems</source>
        <translation>Aufgaben hinzufügen</translation>
    </message>
    <message>
        <source>Problem files (*.sgf *.SGF)</source>
        <translation>Aufgabendateien (*.sgf *.SGF)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Add a folder of problems</source>
        <translation>Einen Ordner mit Aufgaben hinzufügen</translation>
    </message>
</context>
<context>
    <name>LineBar</name>
    <message>
        <source>Move back</source>
        <translation>Einen Zug zurück</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Pause the line</source>
        <translation>Die Zugfolge anhalten</translation>
    </message>
    <message>
        <source>Play the line</source>
        <translation>Die Zugfolge abspielen</translation>
    </message>
    <message>
        <source>Move forward</source>
        <translation>Einen Zug vor</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Move %1 of %2</source>
        <translation>Zug %1 von %2</translation>
    </message>
    <message>
        <source>Move numbers, on</source>
        <translation>Zugnummern, an</translation>
    </message>
    <message>
        <source>Move numbers, off</source>
        <translation>Zugnummern, aus</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Pace, %1 seconds a move</source>
        <translation>Tempo, %1 Sekunden je Zug</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Go problems for beginners</source>
        <translation>Go-Aufgaben für Einsteiger</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Soundeffekte</translation>
    </message>
    <message>
        <source>Seki, Go problems for beginners</source>
        <translation>Seki, Go-Aufgaben für Einsteiger</translation>
    </message>
    <message>
        <source>Privacy choices</source>
        <translation>Datenschutzoptionen</translation>
    </message>
</context>
<context>
    <name>MainBelowTheFold</name>
    <message>
        <source>Read the blog</source>
        <translation>Zum Blog</translation>
    </message>
    <message>
        <source>More apps</source>
        <translation>Weitere Apps</translation>
    </message>
    <message>
        <source>Board coordinates</source>
        <translation>Brettkoordinaten</translation>
    </message>
    <message>
        <source>Review missed problems</source>
        <translation>Verpasste Aufgaben wiederholen</translation>
    </message>
    <message>
        <source>on Android</source>
        <translation>für Android</translation>
    </message>
    <message>
        <source>%1, on Android</source>
        <translation>%1, für Android</translation>
    </message>
</context>
<context>
    <name>MorePractice</name>
    <message>
        <source>More practice</source>
        <translation>Mehr üben</translation>
    </message>
    <message>
        <source>More practice for chapter %1</source>
        <translation>Kapitel %1 weiter üben</translation>
    </message>
</context>
<context>
    <name>PracticeEntry</name>
    <message>
        <source>Practice</source>
        <translation>Üben</translation>
    </message>
    <message>
        <source>New problems for the chapters&apos; themes</source>
        <translation>Neue Aufgaben zu den Themen der Kapitel</translation>
    </message>
</context>
<context>
    <name>ProblemScreen</name>
    <message>
        <source>Problem %1  ·  %2</source>
        <translation>Aufgabe %1  ·  %2</translation>
    </message>
    <message>
        <source>This problem cannot be shown.</source>
        <translation>Diese Aufgabe kann nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>Problem %1, %2, solved</source>
        <translation>Aufgabe %1, %2, gelöst</translation>
    </message>
    <message>
        <source>Problem %1, %2</source>
        <translation>Aufgabe %1, %2</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Replay the answer</source>
        <translation>Die Lösung noch einmal zeigen</translation>
    </message>
    <message>
        <source>That point is taken.</source>
        <translation>Dieser Punkt ist schon besetzt.</translation>
    </message>
    <message>
        <source>Black may not play there: the stone would have no liberty.</source>
        <translation>Schwarz darf dort nicht setzen: Der Stein hätte keine Freiheit.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 found</source>
        <translation>
            <numerusform>%n von %1 gefunden</numerusform>
            <numerusform>%n von %1 gefunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Previous problem (P, Page Up)</source>
        <translation>Vorige Aufgabe (P, Bild auf)</translation>
    </message>
    <message>
        <source>Back to the chapter (P, Page Up)</source>
        <translation>Zurück zum Kapitel (P, Bild auf)</translation>
    </message>
    <message>
        <source>Back to Main (Alt+Left, Backspace)</source>
        <translation>Zurück zum Start (Alt+Links, Rücktaste)</translation>
    </message>
    <message>
        <source>Next problem (N, Page Down)</source>
        <translation>Nächste Aufgabe (N, Bild ab)</translation>
    </message>
    <message>
        <source>Back to the chapter (N, Page Down)</source>
        <translation>Zurück zum Kapitel (N, Bild ab)</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Hint: where to look</source>
        <translation>Tipp: wo du suchen sollst</translation>
    </message>
    <message>
        <source>Hint: the idea</source>
        <translation>Tipp: der Gedanke</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Your progress</source>
        <translation>Dein Fortschritt</translation>
    </message>
    <message>
        <source>‹ Main</source>
        <translation>‹ Start</translation>
    </message>
    <message>
        <source>Back to Main</source>
        <translation>Zurück zum Start</translation>
    </message>
    <message>
        <source>Days in a row with a problem solved: %1</source>
        <translation>Tage in Folge mit einer gelösten Aufgabe: %1</translation>
    </message>
    <message>
        <source>Problems solved per day, last eight weeks</source>
        <translation>Gelöste Aufgaben pro Tag, letzte acht Wochen</translation>
    </message>
    <message>
        <source>%1: %2 solved</source>
        <translation>%1: %2 gelöst</translation>
    </message>
    <message>
        <source>solved now</source>
        <translation>jetzt gelöst</translation>
    </message>
    <message>
        <source>at the first try</source>
        <translation>beim ersten Versuch</translation>
    </message>
    <message>
        <source>Chapter %1, %2: %3 of %4 solved, %5 at the first try</source>
        <translation>Kapitel %1, %2: %3 von %4 gelöst, %5 beim ersten Versuch</translation>
    </message>
    <message>
        <source>Export progress</source>
        <translation>Fortschritt exportieren</translation>
    </message>
    <message>
        <source>Import progress</source>
        <translation>Fortschritt importieren</translation>
    </message>
    <message>
        <source>Progress files (*.json)</source>
        <translation>Fortschrittsdateien (*.json)</translation>
    </message>
    <message>
        <source>The progress is saved in the file.</source>
        <translation>Der Fortschritt ist in der Datei gespeichert.</translation>
    </message>
    <message>
        <source>The progress could not be saved: %1</source>
        <translation>Der Fortschritt konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The file cannot be read. Nothing was changed.</source>
        <translation>Die Datei lässt sich nicht lesen. Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>This is not a Seki progress file. Nothing was changed.</source>
        <translation>Das ist keine Fortschrittsdatei von Seki. Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>This file comes from a newer Seki. Nothing was changed.</source>
        <translation>Diese Datei stammt von einem neueren Seki. Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>This progress file is damaged. Nothing was changed.</source>
        <translation>Diese Fortschrittsdatei ist beschädigt. Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>The file holds nothing that is not here already.</source>
        <translation>Die Datei enthält nichts, was nicht schon hier ist.</translation>
    </message>
    <message>
        <source>Import this progress? Problems newly solved: %1. Attempts added to the history: %2. Review boxes changed: %3. Settings changed: %4. Nothing solved here is lost.</source>
        <translation>Diesen Fortschritt importieren? Neu gelöste Aufgaben: %1. Neue Versuche im Verlauf: %2. Geänderte Wiederholungen: %3. Geänderte Einstellungen: %4. Was hier gelöst ist, bleibt gelöst.</translation>
    </message>
    <message>
        <source>The progress is imported.</source>
        <translation>Der Fortschritt ist importiert.</translation>
    </message>
    <message>
        <source>The import could not be saved. Nothing was changed.</source>
        <translation>Der Import konnte nicht gespeichert werden. Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Practice, %1: %2 of %3 solved, %4 at the first try</source>
        <translation>Üben, %1: %2 von %3 gelöst, %4 beim ersten Versuch</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>Black to play. Capture the white stone.</source>
        <comment>AAA</comment>
        <translation>Schwarz ist am Zug. Schlage den weißen Stein.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stones.</source>
        <comment>AAB</comment>
        <translation>Schwarz ist am Zug. Schlage die weißen Steine.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stone.</source>
        <comment>AAC</comment>
        <translation>Schwarz ist am Zug. Schlage den weißen Stein.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stones.</source>
        <comment>AAD</comment>
        <translation>Schwarz ist am Zug. Schlage die weißen Steine.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stones.</source>
        <comment>AAE</comment>
        <translation>Schwarz ist am Zug. Schlage die weißen Steine.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stones.</source>
        <comment>AAF</comment>
        <translation>Schwarz ist am Zug. Schlage die weißen Steine.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stones.</source>
        <comment>AAG</comment>
        <translation>Schwarz ist am Zug. Schlage die weißen Steine.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stones.</source>
        <comment>AAH</comment>
        <translation>Schwarz ist am Zug. Schlage die weißen Steine.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stones.</source>
        <comment>AAI</comment>
        <translation>Schwarz ist am Zug. Schlage die weißen Steine.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stone.</source>
        <comment>AAJ</comment>
        <translation>Schwarz ist am Zug. Schlage den weißen Stein.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stone.</source>
        <comment>AAK</comment>
        <translation>Schwarz ist am Zug. Schlage den weißen Stein.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stone.</source>
        <comment>AAL</comment>
        <translation>Schwarz ist am Zug. Schlage den weißen Stein.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stones.</source>
        <comment>AAM</comment>
        <translation>Schwarz ist am Zug. Schlage die weißen Steine.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stones.</source>
        <comment>AAN</comment>
        <translation>Schwarz ist am Zug. Schlage die weißen Steine.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAC</comment>
        <translation>Schwarz ist am Zug. Rette die markierten schwarzen Steine.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAA</comment>
        <translation>Schwarz ist am Zug. Verbinde die markierten schwarzen Steine.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAB</comment>
        <translation>Schwarz ist am Zug. Verbinde die markierten schwarzen Steine.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAC</comment>
        <translation>Schwarz ist am Zug. Verbinde die markierten schwarzen Steine.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAD</comment>
        <translation>Schwarz ist am Zug. Verbinde die markierten schwarzen Steine.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAE</comment>
        <translation>Schwarz ist am Zug. Verbinde die markierten schwarzen Steine.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAF</comment>
        <translation>Schwarz ist am Zug. Verbinde die markierten schwarzen Steine.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAG</comment>
        <translation>Schwarz ist am Zug. Verbinde die markierten schwarzen Steine.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAH</comment>
        <translation>Schwarz ist am Zug. Verbinde die markierten schwarzen Steine.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAI</comment>
        <translation>Schwarz ist am Zug. Verbinde die markierten schwarzen Steine.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAJ</comment>
        <translation>Schwarz ist am Zug. Verbinde die markierten schwarzen Steine.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAK</comment>
        <translation>Schwarz ist am Zug. Verbinde die markierten schwarzen Steine.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAL</comment>
        <translation>Schwarz ist am Zug. Verbinde die markierten schwarzen Steine.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAM</comment>
        <translation>Schwarz ist am Zug. Verbinde die markierten schwarzen Steine.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAN</comment>
        <translation>Schwarz ist am Zug. Verbinde die markierten schwarzen Steine.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAA</comment>
        <translation>Schwarz ist am Zug. Trenne die markierten weißen Steine mit einem Schnitt.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAB</comment>
        <translation>Schwarz ist am Zug. Trenne die markierten weißen Steine mit einem Schnitt.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAC</comment>
        <translation>Schwarz ist am Zug. Trenne die markierten weißen Steine mit einem Schnitt.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAD</comment>
        <translation>Schwarz ist am Zug. Trenne die markierten weißen Steine mit einem Schnitt.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAE</comment>
        <translation>Schwarz ist am Zug. Trenne die markierten weißen Steine mit einem Schnitt.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAF</comment>
        <translation>Schwarz ist am Zug. Trenne die markierten weißen Steine mit einem Schnitt.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAG</comment>
        <translation>Schwarz ist am Zug. Trenne die markierten weißen Steine mit einem Schnitt.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAH</comment>
        <translation>Schwarz ist am Zug. Trenne die markierten weißen Steine mit einem Schnitt.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAI</comment>
        <translation>Schwarz ist am Zug. Trenne die markierten weißen Steine mit einem Schnitt.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAJ</comment>
        <translation>Schwarz ist am Zug. Trenne die markierten weißen Steine mit einem Schnitt.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAK</comment>
        <translation>Schwarz ist am Zug. Trenne die markierten weißen Steine mit einem Schnitt.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAL</comment>
        <translation>Schwarz ist am Zug. Trenne die markierten weißen Steine mit einem Schnitt.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAM</comment>
        <translation>Schwarz ist am Zug. Trenne die markierten weißen Steine mit einem Schnitt.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAN</comment>
        <translation>Schwarz ist am Zug. Trenne die markierten weißen Steine mit einem Schnitt.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones in a ladder.</source>
        <comment>GAF</comment>
        <translation>Schwarz ist am Zug. Fange die markierten weißen Steine in einer Treppe.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone in a ladder.</source>
        <comment>GAH</comment>
        <translation>Schwarz ist am Zug. Fange den markierten weißen Stein in einer Treppe.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAA</comment>
        <translation>Tippe auf die weiße Gruppe, die im Atari steht.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAB</comment>
        <translation>Tippe auf die weiße Gruppe, die im Atari steht.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAC</comment>
        <translation>Tippe auf die weiße Gruppe, die im Atari steht.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAD</comment>
        <translation>Tippe auf die weiße Gruppe, die im Atari steht.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAE</comment>
        <translation>Tippe auf die weiße Gruppe, die im Atari steht.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAF</comment>
        <translation>Tippe auf die weiße Gruppe, die im Atari steht.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAG</comment>
        <translation>Tippe auf die weiße Gruppe, die im Atari steht.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAH</comment>
        <translation>Tippe auf die weiße Gruppe, die im Atari steht.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAI</comment>
        <translation>Tippe auf die weiße Gruppe, die im Atari steht.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAJ</comment>
        <translation>Tippe auf die weiße Gruppe, die im Atari steht.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAK</comment>
        <translation>Tippe auf die weiße Gruppe, die im Atari steht.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAL</comment>
        <translation>Tippe auf die weiße Gruppe, die im Atari steht.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAM</comment>
        <translation>Tippe auf die weiße Gruppe, die im Atari steht.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAN</comment>
        <translation>Tippe auf die weiße Gruppe, die im Atari steht.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAA</comment>
        <translation>Schwarz ist am Zug. Nimm das Ko.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAB</comment>
        <translation>Schwarz ist am Zug. Nimm das Ko.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAC</comment>
        <translation>Schwarz ist am Zug. Nimm das Ko.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAD</comment>
        <translation>Schwarz ist am Zug. Nimm das Ko.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAE</comment>
        <translation>Schwarz ist am Zug. Nimm das Ko.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAF</comment>
        <translation>Schwarz ist am Zug. Nimm das Ko.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAG</comment>
        <translation>Schwarz ist am Zug. Nimm das Ko.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAH</comment>
        <translation>Schwarz ist am Zug. Nimm das Ko.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAI</comment>
        <translation>Schwarz ist am Zug. Nimm das Ko.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAJ</comment>
        <translation>Schwarz ist am Zug. Nimm das Ko.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAK</comment>
        <translation>Schwarz ist am Zug. Nimm das Ko.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAL</comment>
        <translation>Schwarz ist am Zug. Nimm das Ko.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAM</comment>
        <translation>Schwarz ist am Zug. Nimm das Ko.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAN</comment>
        <translation>Schwarz ist am Zug. Nimm das Ko.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAA</comment>
        <translation>Schwarz ist am Zug. Schlage die markierten weißen Steine mit einer Mausefalle.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAB</comment>
        <translation>Schwarz ist am Zug. Schlage die markierten weißen Steine mit einer Mausefalle.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAC</comment>
        <translation>Schwarz ist am Zug. Schlage die markierten weißen Steine mit einer Mausefalle.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAD</comment>
        <translation>Schwarz ist am Zug. Schlage die markierten weißen Steine mit einer Mausefalle.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAE</comment>
        <translation>Schwarz ist am Zug. Schlage die markierten weißen Steine mit einer Mausefalle.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAF</comment>
        <translation>Schwarz ist am Zug. Schlage die markierten weißen Steine mit einer Mausefalle.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAG</comment>
        <translation>Schwarz ist am Zug. Schlage die markierten weißen Steine mit einer Mausefalle.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAH</comment>
        <translation>Schwarz ist am Zug. Schlage die markierten weißen Steine mit einer Mausefalle.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAI</comment>
        <translation>Schwarz ist am Zug. Schlage die markierten weißen Steine mit einer Mausefalle.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAJ</comment>
        <translation>Schwarz ist am Zug. Schlage die markierten weißen Steine mit einer Mausefalle.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAK</comment>
        <translation>Schwarz ist am Zug. Schlage die markierten weißen Steine mit einer Mausefalle.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAL</comment>
        <translation>Schwarz ist am Zug. Schlage die markierten weißen Steine mit einer Mausefalle.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAM</comment>
        <translation>Schwarz ist am Zug. Schlage die markierten weißen Steine mit einer Mausefalle.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAN</comment>
        <translation>Schwarz ist am Zug. Schlage die markierten weißen Steine mit einer Mausefalle.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAA</comment>
        <translation>Schwarz ist am Zug. Bring die markierte schwarze Gruppe zum Leben.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAB</comment>
        <translation>Schwarz ist am Zug. Bring die markierte schwarze Gruppe zum Leben.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAC</comment>
        <translation>Schwarz ist am Zug. Bring die markierte schwarze Gruppe zum Leben.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAD</comment>
        <translation>Schwarz ist am Zug. Bring die markierte schwarze Gruppe zum Leben.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAE</comment>
        <translation>Schwarz ist am Zug. Bring die markierte schwarze Gruppe zum Leben.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAF</comment>
        <translation>Schwarz ist am Zug. Bring die markierte schwarze Gruppe zum Leben.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAG</comment>
        <translation>Schwarz ist am Zug. Bring die markierte schwarze Gruppe zum Leben.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAH</comment>
        <translation>Schwarz ist am Zug. Bring die markierte schwarze Gruppe zum Leben.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAI</comment>
        <translation>Schwarz ist am Zug. Bring die markierte schwarze Gruppe zum Leben.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAJ</comment>
        <translation>Schwarz ist am Zug. Bring die markierte schwarze Gruppe zum Leben.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAA</comment>
        <translation>Schwarz ist am Zug. Töte die markierte weiße Gruppe.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAB</comment>
        <translation>Schwarz ist am Zug. Töte die markierte weiße Gruppe.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAC</comment>
        <translation>Schwarz ist am Zug. Töte die markierte weiße Gruppe.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAD</comment>
        <translation>Schwarz ist am Zug. Töte die markierte weiße Gruppe.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAE</comment>
        <translation>Schwarz ist am Zug. Töte die markierte weiße Gruppe.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAF</comment>
        <translation>Schwarz ist am Zug. Töte die markierte weiße Gruppe.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAG</comment>
        <translation>Schwarz ist am Zug. Töte die markierte weiße Gruppe.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAH</comment>
        <translation>Schwarz ist am Zug. Töte die markierte weiße Gruppe.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAI</comment>
        <translation>Schwarz ist am Zug. Töte die markierte weiße Gruppe.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAJ</comment>
        <translation>Schwarz ist am Zug. Töte die markierte weiße Gruppe.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group: make one of its eyes false.</source>
        <comment>NAB</comment>
        <translation>Schwarz ist am Zug. Töte die markierte weiße Gruppe: Mach eines ihrer Augen zu einem falschen Auge.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live: make sure both eyes are real.</source>
        <comment>NAC</comment>
        <translation>Schwarz ist am Zug. Bring die markierte schwarze Gruppe zum Leben: Sorge dafür, dass beide Augen echt sind.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live: make sure both eyes are real.</source>
        <comment>NAE</comment>
        <translation>Schwarz ist am Zug. Bring die markierte schwarze Gruppe zum Leben: Sorge dafür, dass beide Augen echt sind.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live: make sure both eyes are real.</source>
        <comment>NAG</comment>
        <translation>Schwarz ist am Zug. Bring die markierte schwarze Gruppe zum Leben: Sorge dafür, dass beide Augen echt sind.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group: make one of its eyes false.</source>
        <comment>NAH</comment>
        <translation>Schwarz ist am Zug. Töte die markierte weiße Gruppe: Mach eines ihrer Augen zu einem falschen Auge.</translation>
    </message>
    <message>
        <source>Count the liberties of the marked black stones and of the marked white stones.</source>
        <comment>OAA</comment>
        <translation>Zähle die Freiheiten der markierten schwarzen und der markierten weißen Steine.</translation>
    </message>
    <message>
        <source>Count the liberties of the marked black stones and of the marked white stones.</source>
        <comment>OAB</comment>
        <translation>Zähle die Freiheiten der markierten schwarzen und der markierten weißen Steine.</translation>
    </message>
    <message>
        <source>Count the liberties of the marked black stones and of the marked white stones.</source>
        <comment>OAC</comment>
        <translation>Zähle die Freiheiten der markierten schwarzen und der markierten weißen Steine.</translation>
    </message>
    <message>
        <source>Count the liberties of the marked black stones and of the marked white stones.</source>
        <comment>OAD</comment>
        <translation>Zähle die Freiheiten der markierten schwarzen und der markierten weißen Steine.</translation>
    </message>
    <message>
        <source>Count the liberties of the marked black stones and of the marked white stones.</source>
        <comment>OAE</comment>
        <translation>Zähle die Freiheiten der markierten schwarzen und der markierten weißen Steine.</translation>
    </message>
    <message>
        <source>Count the liberties of the marked black stones and of the marked white stones.</source>
        <comment>OAF</comment>
        <translation>Zähle die Freiheiten der markierten schwarzen und der markierten weißen Steine.</translation>
    </message>
    <message>
        <source>Black to play. Win the capturing race against the marked white stones.</source>
        <comment>OAG</comment>
        <translation>Schwarz ist am Zug. Gewinne das Semeai gegen die markierten weißen Steine.</translation>
    </message>
    <message>
        <source>Black to play. Win the capturing race against the marked white stones.</source>
        <comment>OAH</comment>
        <translation>Schwarz ist am Zug. Gewinne das Semeai gegen die markierten weißen Steine.</translation>
    </message>
    <message>
        <source>Black to play. Win the capturing race against the marked white stones.</source>
        <comment>OAI</comment>
        <translation>Schwarz ist am Zug. Gewinne das Semeai gegen die markierten weißen Steine.</translation>
    </message>
    <message>
        <source>Black to play. Win the capturing race against the marked white stones.</source>
        <comment>OAJ</comment>
        <translation>Schwarz ist am Zug. Gewinne das Semeai gegen die markierten weißen Steine.</translation>
    </message>
    <message>
        <source>Black to play. Win the capturing race against the marked white stones.</source>
        <comment>OAL</comment>
        <translation>Schwarz ist am Zug. Gewinne das Semeai gegen die markierten weißen Steine.</translation>
    </message>
    <message>
        <source>Black to play. Win the capturing race against the marked white stones.</source>
        <comment>PAE</comment>
        <translation>Schwarz ist am Zug. Gewinne das Semeai gegen die markierten weißen Steine.</translation>
    </message>
    <message>
        <source>Black to play. Win the capturing race against the marked white stones.</source>
        <comment>PAF</comment>
        <translation>Schwarz ist am Zug. Gewinne das Semeai gegen die markierten weißen Steine.</translation>
    </message>
    <message>
        <source>Black to play. Win the capturing race against the marked white stones.</source>
        <comment>PAG</comment>
        <translation>Schwarz ist am Zug. Gewinne das Semeai gegen die markierten weißen Steine.</translation>
    </message>
    <message>
        <source>Black to play. Win the capturing race against the marked white stones.</source>
        <comment>PAH</comment>
        <translation>Schwarz ist am Zug. Gewinne das Semeai gegen die markierten weißen Steine.</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAA</comment>
        <translation>Tippe auf den Punkt, auf den Schwarz nicht setzen darf.</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAB</comment>
        <translation>Tippe auf den Punkt, auf den Schwarz nicht setzen darf.</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAC</comment>
        <translation>Tippe auf den Punkt, auf den Schwarz nicht setzen darf.</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAD</comment>
        <translation>Tippe auf den Punkt, auf den Schwarz nicht setzen darf.</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAE</comment>
        <translation>Tippe auf den Punkt, auf den Schwarz nicht setzen darf.</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAF</comment>
        <translation>Tippe auf den Punkt, auf den Schwarz nicht setzen darf.</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAG</comment>
        <translation>Tippe auf den Punkt, auf den Schwarz nicht setzen darf.</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAH</comment>
        <translation>Tippe auf den Punkt, auf den Schwarz nicht setzen darf.</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAI</comment>
        <translation>Tippe auf den Punkt, auf den Schwarz nicht setzen darf.</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAJ</comment>
        <translation>Tippe auf den Punkt, auf den Schwarz nicht setzen darf.</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAK</comment>
        <translation>Tippe auf den Punkt, auf den Schwarz nicht setzen darf.</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAL</comment>
        <translation>Tippe auf den Punkt, auf den Schwarz nicht setzen darf.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones.</source>
        <comment>RAD</comment>
        <translation>Schwarz ist am Zug. Schlage die markierten weißen Steine.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAH</comment>
        <translation>Schwarz ist am Zug. Schlage den markierten weißen Stein.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAI</comment>
        <translation>Schwarz ist am Zug. Schlage den markierten weißen Stein.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAN</comment>
        <translation>Schwarz ist am Zug. Schlage den markierten weißen Stein.</translation>
    </message>
    <message>
        <source>Touch every liberty of the marked black stone.</source>
        <comment>SAA</comment>
        <translation>Tippe auf jede Freiheit des markierten schwarzen Steins.</translation>
    </message>
    <message>
        <source>Black to play. Give the marked black stone as many liberties as you can.</source>
        <comment>SAB</comment>
        <translation>Schwarz ist am Zug. Verschaffe dem markierten schwarzen Stein so viele Freiheiten wie möglich.</translation>
    </message>
    <message>
        <source>Touch every liberty of the marked black stone.</source>
        <comment>SAC</comment>
        <translation>Tippe auf jede Freiheit des markierten schwarzen Steins.</translation>
    </message>
    <message>
        <source>Touch every liberty of the marked white stone.</source>
        <comment>SAD</comment>
        <translation>Tippe auf jede Freiheit des markierten weißen Steins.</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stone to capture it.</source>
        <comment>XAA</comment>
        <translation>Schwarz ist am Zug. Besetze jede Freiheit des markierten weißen Steins, um ihn zu schlagen.</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stones to capture them.</source>
        <comment>XAB</comment>
        <translation>Schwarz ist am Zug. Besetze jede Freiheit der markierten weißen Steine, um sie zu schlagen.</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stones to capture them.</source>
        <comment>XAC</comment>
        <translation>Schwarz ist am Zug. Besetze jede Freiheit der markierten weißen Steine, um sie zu schlagen.</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stones to capture them.</source>
        <comment>XAD</comment>
        <translation>Schwarz ist am Zug. Besetze jede Freiheit der markierten weißen Steine, um sie zu schlagen.</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stones to capture them.</source>
        <comment>XAE</comment>
        <translation>Schwarz ist am Zug. Besetze jede Freiheit der markierten weißen Steine, um sie zu schlagen.</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stones to capture them.</source>
        <comment>XAF</comment>
        <translation>Schwarz ist am Zug. Besetze jede Freiheit der markierten weißen Steine, um sie zu schlagen.</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stones to capture them.</source>
        <comment>XAG</comment>
        <translation>Schwarz ist am Zug. Besetze jede Freiheit der markierten weißen Steine, um sie zu schlagen.</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stone to capture it.</source>
        <comment>XAH</comment>
        <translation>Schwarz ist am Zug. Besetze jede Freiheit des markierten weißen Steins, um ihn zu schlagen.</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stones to capture them.</source>
        <comment>XAI</comment>
        <translation>Schwarz ist am Zug. Besetze jede Freiheit der markierten weißen Steine, um sie zu schlagen.</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stones to capture them.</source>
        <comment>XAJ</comment>
        <translation>Schwarz ist am Zug. Besetze jede Freiheit der markierten weißen Steine, um sie zu schlagen.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones in a ladder.</source>
        <comment>GAD</comment>
        <translation>Schwarz ist am Zug. Fange die markierten weißen Steine in einer Treppe.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones in a ladder.</source>
        <comment>GAJ</comment>
        <translation>Schwarz ist am Zug. Fange die markierten weißen Steine in einer Treppe.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone.</source>
        <comment>BAF</comment>
        <translation>Schwarz ist am Zug. Rette den markierten schwarzen Stein.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone by capturing.</source>
        <comment>CAA</comment>
        <translation>Schwarz ist am Zug. Rette den markierten schwarzen Stein, indem du schlägst.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAB</comment>
        <translation>Schwarz ist am Zug. Rette die markierten schwarzen Steine, indem du schlägst.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone by capturing.</source>
        <comment>CAC</comment>
        <translation>Schwarz ist am Zug. Rette den markierten schwarzen Stein, indem du schlägst.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAD</comment>
        <translation>Schwarz ist am Zug. Rette die markierten schwarzen Steine, indem du schlägst.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAE</comment>
        <translation>Schwarz ist am Zug. Rette die markierten schwarzen Steine, indem du schlägst.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAF</comment>
        <translation>Schwarz ist am Zug. Rette die markierten schwarzen Steine, indem du schlägst.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone by capturing.</source>
        <comment>CAG</comment>
        <translation>Schwarz ist am Zug. Rette den markierten schwarzen Stein, indem du schlägst.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone by capturing.</source>
        <comment>CAH</comment>
        <translation>Schwarz ist am Zug. Rette den markierten schwarzen Stein, indem du schlägst.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAI</comment>
        <translation>Schwarz ist am Zug. Rette die markierten schwarzen Steine, indem du schlägst.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAJ</comment>
        <translation>Schwarz ist am Zug. Rette die markierten schwarzen Steine, indem du schlägst.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAK</comment>
        <translation>Schwarz ist am Zug. Rette die markierten schwarzen Steine, indem du schlägst.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAL</comment>
        <translation>Schwarz ist am Zug. Rette die markierten schwarzen Steine, indem du schlägst.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAM</comment>
        <translation>Schwarz ist am Zug. Rette die markierten schwarzen Steine, indem du schlägst.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAN</comment>
        <translation>Schwarz ist am Zug. Rette die markierten schwarzen Steine, indem du schlägst.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAA</comment>
        <translation>Schwarz ist am Zug. Setze zwei weiße Gruppen gleichzeitig ins Atari.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAB</comment>
        <translation>Schwarz ist am Zug. Setze zwei weiße Gruppen gleichzeitig ins Atari.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAC</comment>
        <translation>Schwarz ist am Zug. Setze zwei weiße Gruppen gleichzeitig ins Atari.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAD</comment>
        <translation>Schwarz ist am Zug. Setze zwei weiße Gruppen gleichzeitig ins Atari.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAE</comment>
        <translation>Schwarz ist am Zug. Setze zwei weiße Gruppen gleichzeitig ins Atari.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAF</comment>
        <translation>Schwarz ist am Zug. Setze zwei weiße Gruppen gleichzeitig ins Atari.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAG</comment>
        <translation>Schwarz ist am Zug. Setze zwei weiße Gruppen gleichzeitig ins Atari.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAH</comment>
        <translation>Schwarz ist am Zug. Setze zwei weiße Gruppen gleichzeitig ins Atari.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAI</comment>
        <translation>Schwarz ist am Zug. Setze zwei weiße Gruppen gleichzeitig ins Atari.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAJ</comment>
        <translation>Schwarz ist am Zug. Setze zwei weiße Gruppen gleichzeitig ins Atari.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAK</comment>
        <translation>Schwarz ist am Zug. Setze zwei weiße Gruppen gleichzeitig ins Atari.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAL</comment>
        <translation>Schwarz ist am Zug. Setze zwei weiße Gruppen gleichzeitig ins Atari.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAM</comment>
        <translation>Schwarz ist am Zug. Setze zwei weiße Gruppen gleichzeitig ins Atari.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAN</comment>
        <translation>Schwarz ist am Zug. Setze zwei weiße Gruppen gleichzeitig ins Atari.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAA</comment>
        <translation>Schwarz ist am Zug. Fange den markierten weißen Stein in einem Netz.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAB</comment>
        <translation>Schwarz ist am Zug. Fange den markierten weißen Stein in einem Netz.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAE</comment>
        <translation>Schwarz ist am Zug. Fange den markierten weißen Stein in einem Netz.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAG</comment>
        <translation>Schwarz ist am Zug. Fange den markierten weißen Stein in einem Netz.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAI</comment>
        <translation>Schwarz ist am Zug. Fange den markierten weißen Stein in einem Netz.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAJ</comment>
        <translation>Schwarz ist am Zug. Fange den markierten weißen Stein in einem Netz.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAK</comment>
        <translation>Schwarz ist am Zug. Fange den markierten weißen Stein in einem Netz.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAL</comment>
        <translation>Schwarz ist am Zug. Fange den markierten weißen Stein in einem Netz.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAM</comment>
        <translation>Schwarz ist am Zug. Fange den markierten weißen Stein in einem Netz.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAN</comment>
        <translation>Schwarz ist am Zug. Fange den markierten weißen Stein in einem Netz.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group: make one of its eyes false.</source>
        <comment>NAA</comment>
        <translation>Schwarz ist am Zug. Töte die markierte weiße Gruppe: Mach eines ihrer Augen zu einem falschen Auge.</translation>
    </message>
    <message>
        <source>Black to play. Which wins the race, the marked black stones or the marked white stones? Touch the winner.</source>
        <comment>PAA</comment>
        <translation>Schwarz ist am Zug. Wer gewinnt das Semeai, die markierten schwarzen oder die markierten weißen Steine? Tippe auf den Gewinner.</translation>
    </message>
    <message>
        <source>Black to play. Which wins the race, the marked black stones or the marked white stones? Touch the winner.</source>
        <comment>PAB</comment>
        <translation>Schwarz ist am Zug. Wer gewinnt das Semeai, die markierten schwarzen oder die markierten weißen Steine? Tippe auf den Gewinner.</translation>
    </message>
    <message>
        <source>Black to play. Which wins the race, the marked black stones or the marked white stones? Touch the winner.</source>
        <comment>PAC</comment>
        <translation>Schwarz ist am Zug. Wer gewinnt das Semeai, die markierten schwarzen oder die markierten weißen Steine? Tippe auf den Gewinner.</translation>
    </message>
    <message>
        <source>Black to play. Which wins the race, the marked black stones or the marked white stones? Touch the winner.</source>
        <comment>PAD</comment>
        <translation>Schwarz ist am Zug. Wer gewinnt das Semeai, die markierten schwarzen oder die markierten weißen Steine? Tippe auf den Gewinner.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAJ</comment>
        <translation>Schwarz ist am Zug. Schlage den markierten weißen Stein.</translation>
    </message>
    <message>
        <source>Count Black’s territory. Only empty points count.</source>
        <comment>TAA</comment>
        <translation>Zähle das Gebiet von Schwarz. Nur leere Punkte zählen.</translation>
    </message>
    <message>
        <source>Count Black’s territory. Only empty points count.</source>
        <comment>TAB</comment>
        <translation>Zähle das Gebiet von Schwarz. Nur leere Punkte zählen.</translation>
    </message>
    <message>
        <source>Count Black’s territory. Only empty points count.</source>
        <comment>TAC</comment>
        <translation>Zähle das Gebiet von Schwarz. Nur leere Punkte zählen.</translation>
    </message>
    <message>
        <source>Count Black’s territory. Only empty points count.</source>
        <comment>TAD</comment>
        <translation>Zähle das Gebiet von Schwarz. Nur leere Punkte zählen.</translation>
    </message>
    <message>
        <source>Count Black’s territory. Only empty points count.</source>
        <comment>TAE</comment>
        <translation>Zähle das Gebiet von Schwarz. Nur leere Punkte zählen.</translation>
    </message>
    <message>
        <source>Count Black’s territory. Only empty points count.</source>
        <comment>TAF</comment>
        <translation>Zähle das Gebiet von Schwarz. Nur leere Punkte zählen.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones.</source>
        <comment>OAK</comment>
        <translation>Schwarz ist am Zug. Schlage die markierten weißen Steine.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>RAG</comment>
        <translation>Schwarz ist am Zug. Töte die markierte weiße Gruppe.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAA</comment>
        <translation>Schwarz ist am Zug. Rette die markierten schwarzen Steine.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAB</comment>
        <translation>Schwarz ist am Zug. Rette die markierten schwarzen Steine.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone.</source>
        <comment>BAE</comment>
        <translation>Schwarz ist am Zug. Rette den markierten schwarzen Stein.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone.</source>
        <comment>BAK</comment>
        <translation>Schwarz ist am Zug. Rette den markierten schwarzen Stein.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAM</comment>
        <translation>Schwarz ist am Zug. Rette die markierten schwarzen Steine.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAN</comment>
        <translation>Schwarz ist am Zug. Rette die markierten schwarzen Steine.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones.</source>
        <comment>GAA</comment>
        <translation>Schwarz ist am Zug. Schlage die markierten weißen Steine.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones.</source>
        <comment>GAB</comment>
        <translation>Schwarz ist am Zug. Schlage die markierten weißen Steine.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone in a ladder.</source>
        <comment>GAC</comment>
        <translation>Schwarz ist am Zug. Fange den markierten weißen Stein in einer Treppe.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone in a ladder.</source>
        <comment>GAE</comment>
        <translation>Schwarz ist am Zug. Fange den markierten weißen Stein in einer Treppe.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones in a ladder.</source>
        <comment>GAG</comment>
        <translation>Schwarz ist am Zug. Fange die markierten weißen Steine in einer Treppe.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone in a ladder.</source>
        <comment>GAI</comment>
        <translation>Schwarz ist am Zug. Fange den markierten weißen Stein in einer Treppe.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAF</comment>
        <translation>Schwarz ist am Zug. Fange den markierten weißen Stein in einem Netz.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stones in a net.</source>
        <comment>HAH</comment>
        <translation>Schwarz ist am Zug. Fange die markierten weißen Steine in einem Netz.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live: make sure both eyes are real.</source>
        <comment>NAD</comment>
        <translation>Schwarz ist am Zug. Bring die markierte schwarze Gruppe zum Leben: Sorge dafür, dass beide Augen echt sind.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live: make sure both eyes are real.</source>
        <comment>NAF</comment>
        <translation>Schwarz ist am Zug. Bring die markierte schwarze Gruppe zum Leben: Sorge dafür, dass beide Augen echt sind.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group: make one of its eyes false.</source>
        <comment>NAI</comment>
        <translation>Schwarz ist am Zug. Töte die markierte weiße Gruppe: Mach eines ihrer Augen zu einem falschen Auge.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group: make one of its eyes false.</source>
        <comment>NAJ</comment>
        <translation>Schwarz ist am Zug. Töte die markierte weiße Gruppe: Mach eines ihrer Augen zu einem falschen Auge.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones.</source>
        <comment>RAC</comment>
        <translation>Schwarz ist am Zug. Schlage die markierten weißen Steine.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAF</comment>
        <translation>Schwarz ist am Zug. Schlage den markierten weißen Stein.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAK</comment>
        <translation>Schwarz ist am Zug. Schlage den markierten weißen Stein.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAL</comment>
        <translation>Schwarz ist am Zug. Schlage den markierten weißen Stein.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAM</comment>
        <translation>Schwarz ist am Zug. Schlage den markierten weißen Stein.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stones in a net.</source>
        <comment>HAC</comment>
        <translation>Schwarz ist am Zug. Fange die markierten weißen Steine in einem Netz.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAD</comment>
        <translation>Schwarz ist am Zug. Fange den markierten weißen Stein in einem Netz.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAA</comment>
        <translation>Schwarz ist am Zug. Schlage den markierten weißen Stein.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones.</source>
        <comment>RAB</comment>
        <translation>Schwarz ist am Zug. Schlage die markierten weißen Steine.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAE</comment>
        <translation>Schwarz ist am Zug. Schlage den markierten weißen Stein.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone.</source>
        <comment>BAD</comment>
        <translation>Schwarz ist am Zug. Rette den markierten schwarzen Stein.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAG</comment>
        <translation>Schwarz ist am Zug. Rette die markierten schwarzen Steine.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone.</source>
        <comment>BAH</comment>
        <translation>Schwarz ist am Zug. Rette den markierten schwarzen Stein.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAI</comment>
        <translation>Schwarz ist am Zug. Rette die markierten schwarzen Steine.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone.</source>
        <comment>BAJ</comment>
        <translation>Schwarz ist am Zug. Rette den markierten schwarzen Stein.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAL</comment>
        <translation>Schwarz ist am Zug. Rette die markierten schwarzen Steine.</translation>
    </message>
</context>
<context>
    <name>ReviewRun</name>
    <message>
        <source>Review</source>
        <translation>Wiederholung</translation>
    </message>
    <message>
        <source>Back to Main</source>
        <translation>Zurück zum Start</translation>
    </message>
</context>
<context>
    <name>SoundToggle</name>
    <message>
        <source>On</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>%1, on</source>
        <translation>%1, an</translation>
    </message>
    <message>
        <source>%1, off</source>
        <translation>%1, aus</translation>
    </message>
</context>
<context>
    <name>StoreNotice</name>
    <message>
        <source>the folder or its progress file is read-only</source>
        <translation>der Ordner oder seine Fortschrittsdatei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>die Festplatte ist voll</translation>
    </message>
    <message>
        <source>another program is using its progress file</source>
        <translation>ein anderes Programm benutzt seine Fortschrittsdatei</translation>
    </message>
    <message>
        <source>its path is too long</source>
        <translation>sein Pfad ist zu lang</translation>
    </message>
    <message>
        <source>its progress file refuses changes</source>
        <translation>seine Fortschrittsdatei nimmt keine Änderungen an</translation>
    </message>
    <message>
        <source>its progress file can’t be written</source>
        <translation>seine Fortschrittsdatei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Seki’s progress file was damaged; what could still be read is in a new one, and the old file is kept as %1.</source>
        <translation>Die Fortschrittsdatei von Seki war beschädigt; was noch lesbar war, steht in einer neuen Datei, die alte ist als %1 gesichert.</translation>
    </message>
    <message>
        <source>Seki could not read its progress file and started a new one; the old file is kept as %1.</source>
        <translation>Seki konnte seine Fortschrittsdatei nicht lesen und hat eine neue angelegt; die alte ist als %1 gesichert.</translation>
    </message>
    <message>
        <source>Progress can’t be saved in %1 because %2; what you solve now lasts until you close Seki.</source>
        <translation>Der Fortschritt kann in %1 nicht gespeichert werden, weil %2; was du jetzt löst, bleibt bis zum Schließen von Seki erhalten.</translation>
    </message>
</context>
<context>
    <name>ThemeChoice</name>
    <message>
        <source>Theme</source>
        <translation>Aussehen</translation>
    </message>
    <message>
        <source>As the system</source>
        <translation>Wie das System</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>%1: %2, chosen</source>
        <translation>%1: %2, gewählt</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
</TS>
