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
        <source>White runs out and has five liberties.</source>
        <translation>Weiß entkommt und hat fünf Freiheiten.</translation>
    </message>
    <message>
        <source>White runs out and has three liberties.</source>
        <translation>Weiß entkommt und hat drei Freiheiten.</translation>
    </message>
    <message>
        <source>White runs out and has two liberties.</source>
        <translation>Weiß entkommt und hat zwei Freiheiten.</translation>
    </message>
    <message>
        <source>White runs to its other stones.</source>
        <translation>Weiß läuft zu seinen anderen Steinen.</translation>
    </message>
    <message>
        <source>White saves the stones.</source>
        <translation>Weiß rettet die Steine.</translation>
    </message>
    <message>
        <source>White takes a liberty and wins the race.</source>
        <translation>Weiß nimmt Schwarz eine Freiheit und gewinnt das Semeai.</translation>
    </message>
    <message>
        <source>White takes the vital point and the group dies.</source>
        <translation>Weiß besetzt den vitalen Punkt und die Gruppe stirbt.</translation>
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
        <source>Read the blog</source>
        <translation>Zum Blog</translation>
    </message>
    <message>
        <source>More apps</source>
        <translation>Weitere Apps</translation>
    </message>
    <message>
        <source>Seki, Go problems for beginners</source>
        <translation>Seki, Go-Aufgaben für Einsteiger</translation>
    </message>
    <message>
        <source>Board coordinates</source>
        <translation>Brettkoordinaten</translation>
    </message>
    <message>
        <source>Privacy choices</source>
        <translation>Datenschutzoptionen</translation>
    </message>
    <message>
        <source>Review missed problems</source>
        <translation>Verpasste Aufgaben wiederholen</translation>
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
        <source>Black to play. Save the marked black stone.</source>
        <comment>BAA</comment>
        <translation>Schwarz ist am Zug. Rette den markierten schwarzen Stein.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone.</source>
        <comment>BAB</comment>
        <translation>Schwarz ist am Zug. Rette den markierten schwarzen Stein.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAC</comment>
        <translation>Schwarz ist am Zug. Rette die markierten schwarzen Steine.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAE</comment>
        <translation>Schwarz ist am Zug. Rette die markierten schwarzen Steine.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAI</comment>
        <translation>Schwarz ist am Zug. Rette die markierten schwarzen Steine.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAJ</comment>
        <translation>Schwarz ist am Zug. Rette die markierten schwarzen Steine.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAK</comment>
        <translation>Schwarz ist am Zug. Rette die markierten schwarzen Steine.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAL</comment>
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
        <source>Black to play. Capture the marked white stone in a ladder.</source>
        <comment>GAA</comment>
        <translation>Schwarz ist am Zug. Fange den markierten weißen Stein in einer Treppe.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone in a ladder.</source>
        <comment>GAB</comment>
        <translation>Schwarz ist am Zug. Fange den markierten weißen Stein in einer Treppe.</translation>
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
        <source>Black to play. Kill the marked white group: make one of its eyes false.</source>
        <comment>NAD</comment>
        <translation>Schwarz ist am Zug. Töte die markierte weiße Gruppe: Mach eines ihrer Augen zu einem falschen Auge.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live: make sure both eyes are real.</source>
        <comment>NAE</comment>
        <translation>Schwarz ist am Zug. Bring die markierte schwarze Gruppe zum Leben: Sorge dafür, dass beide Augen echt sind.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group: make one of its eyes false.</source>
        <comment>NAF</comment>
        <translation>Schwarz ist am Zug. Töte die markierte weiße Gruppe: Mach eines ihrer Augen zu einem falschen Auge.</translation>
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
        <source>Black to play. Make the marked black group live: make sure both eyes are real.</source>
        <comment>NAI</comment>
        <translation>Schwarz ist am Zug. Bring die markierte schwarze Gruppe zum Leben: Sorge dafür, dass beide Augen echt sind.</translation>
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
        <comment>OAK</comment>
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
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAA</comment>
        <translation>Schwarz ist am Zug. Schlage den markierten weißen Stein.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAB</comment>
        <translation>Schwarz ist am Zug. Schlage den markierten weißen Stein.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAC</comment>
        <translation>Schwarz ist am Zug. Schlage den markierten weißen Stein.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones.</source>
        <comment>RAD</comment>
        <translation>Schwarz ist am Zug. Schlage die markierten weißen Steine.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAE</comment>
        <translation>Schwarz ist am Zug. Schlage den markierten weißen Stein.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones.</source>
        <comment>RAF</comment>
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
        <source>Black to play. Capture the marked white stones.</source>
        <comment>RAK</comment>
        <translation>Schwarz ist am Zug. Schlage die markierten weißen Steine.</translation>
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
        <comment>GAC</comment>
        <translation>Schwarz ist am Zug. Fange die markierten weißen Steine in einer Treppe.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones in a ladder.</source>
        <comment>GAD</comment>
        <translation>Schwarz ist am Zug. Fange die markierten weißen Steine in einer Treppe.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones in a ladder.</source>
        <comment>GAE</comment>
        <translation>Schwarz ist am Zug. Fange die markierten weißen Steine in einer Treppe.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones in a ladder.</source>
        <comment>GAJ</comment>
        <translation>Schwarz ist am Zug. Fange die markierten weißen Steine in einer Treppe.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone in a ladder.</source>
        <comment>GAG</comment>
        <translation>Schwarz ist am Zug. Fange den markierten weißen Stein in einer Treppe.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones in a ladder.</source>
        <comment>GAI</comment>
        <translation>Schwarz ist am Zug. Fange die markierten weißen Steine in einer Treppe.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAD</comment>
        <translation>Schwarz ist am Zug. Rette die markierten schwarzen Steine.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone.</source>
        <comment>BAF</comment>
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
        <source>Black to play. Save the marked black stone.</source>
        <comment>BAN</comment>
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
        <comment>HAC</comment>
        <translation>Schwarz ist am Zug. Fange den markierten weißen Stein in einem Netz.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAD</comment>
        <translation>Schwarz ist am Zug. Fange den markierten weißen Stein in einem Netz.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAE</comment>
        <translation>Schwarz ist am Zug. Fange den markierten weißen Stein in einem Netz.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stones in a net.</source>
        <comment>HAF</comment>
        <translation>Schwarz ist am Zug. Fange die markierten weißen Steine in einem Netz.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAG</comment>
        <translation>Schwarz ist am Zug. Fange den markierten weißen Stein in einem Netz.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAH</comment>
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
        <source>Black to play. Make the marked black group live: make sure both eyes are real.</source>
        <comment>NAJ</comment>
        <translation>Schwarz ist am Zug. Bring die markierte schwarze Gruppe zum Leben: Sorge dafür, dass beide Augen echt sind.</translation>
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
        <source>Black to play. Capture the marked white stones.</source>
        <comment>RAG</comment>
        <translation>Schwarz ist am Zug. Schlage die markierten weißen Steine.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAJ</comment>
        <translation>Schwarz ist am Zug. Schlage den markierten weißen Stein.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones.</source>
        <comment>RAL</comment>
        <translation>Schwarz ist am Zug. Schlage die markierten weißen Steine.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones.</source>
        <comment>RAM</comment>
        <translation>Schwarz ist am Zug. Schlage die markierten weißen Steine.</translation>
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
        <source>Black to play. Save the marked black stone.</source>
        <comment>BAM</comment>
        <translation>Schwarz ist am Zug. Rette den markierten schwarzen Stein.</translation>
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
</TS>
