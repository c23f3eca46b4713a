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
        <translation>Chapitre %1 terminé : tous les problèmes résolus</translation>
    </message>
    <message>
        <source>The last problem of chapter %1</source>
        <translation>Le dernier problème du chapitre %1</translation>
    </message>
    <message>
        <source>Next chapter: %1 · %2</source>
        <translation>Chapitre suivant : %1 · %2</translation>
    </message>
    <message>
        <source>Continue: %1, problem %2</source>
        <translation>Continuer : %1, problème %2</translation>
    </message>
    <message>
        <source>Review: %1 due</source>
        <translation>Révision : %1 à revoir</translation>
    </message>
    <message>
        <source>Review done: %1 of %2 right at the first touch</source>
        <translation>Révision terminée : %1 sur %2 justes du premier coup</translation>
    </message>
    <message>
        <source>Nothing is due for review</source>
        <translation>Rien à réviser pour l’instant</translation>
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
        <source>White runs out and has five liberties.</source>
        <translation>Blanc s’échappe et a cinq libertés.</translation>
    </message>
    <message>
        <source>White runs out and has three liberties.</source>
        <translation>Blanc s’échappe et a trois libertés.</translation>
    </message>
    <message>
        <source>White runs out and has two liberties.</source>
        <translation>Blanc s’échappe et a deux libertés.</translation>
    </message>
    <message>
        <source>White runs to its other stones.</source>
        <translation>Blanc rejoint ses autres pierres.</translation>
    </message>
    <message>
        <source>White saves the stones.</source>
        <translation>Blanc sauve les pierres.</translation>
    </message>
    <message>
        <source>White takes a liberty and wins the race.</source>
        <translation>Blanc enlève une liberté à Noir et gagne le semeai.</translation>
    </message>
    <message>
        <source>White takes the vital point and the group dies.</source>
        <translation>Blanc prend le point vital et le groupe meurt.</translation>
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
        <source>Read the blog</source>
        <translation>Lire le blog</translation>
    </message>
    <message>
        <source>More apps</source>
        <translation>Autres applis</translation>
    </message>
    <message>
        <source>Seki, Go problems for beginners</source>
        <translation>Seki, problèmes de go pour débutants</translation>
    </message>
    <message>
        <source>Board coordinates</source>
        <translation>Coordonnées du goban</translation>
    </message>
    <message>
        <source>Privacy choices</source>
        <translation>Choix de confidentialité</translation>
    </message>
    <message>
        <source>Review missed problems</source>
        <translation>Réviser les problèmes manqués</translation>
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
        <translation>Noir ne peut pas jouer là : la pierre n’aurait aucune liberté.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 found</source>
        <translation>
            <numerusform>%n liberté trouvée sur %1</numerusform>
            <numerusform>%n libertés trouvées sur %1</numerusform>
        </translation>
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
        <source>Black to play. Save the marked black stone.</source>
        <comment>BAA</comment>
        <translation>Noir joue. Sauvez la pierre noire marquée.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone.</source>
        <comment>BAB</comment>
        <translation>Noir joue. Sauvez la pierre noire marquée.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAC</comment>
        <translation>Noir joue. Sauvez les pierres noires marquées.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAE</comment>
        <translation>Noir joue. Sauvez les pierres noires marquées.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAI</comment>
        <translation>Noir joue. Sauvez les pierres noires marquées.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAJ</comment>
        <translation>Noir joue. Sauvez les pierres noires marquées.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAK</comment>
        <translation>Noir joue. Sauvez les pierres noires marquées.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAL</comment>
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
        <source>Black to play. Capture the marked white stone in a ladder.</source>
        <comment>GAA</comment>
        <translation>Noir joue. Capturez la pierre blanche marquée en shicho.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone in a ladder.</source>
        <comment>GAB</comment>
        <translation>Noir joue. Capturez la pierre blanche marquée en shicho.</translation>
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
        <source>Black to play. Kill the marked white group: make one of its eyes false.</source>
        <comment>NAD</comment>
        <translation>Noir joue. Tuez le groupe blanc marqué&#xa0;: transformez l’un de ses yeux en faux œil.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live: make sure both eyes are real.</source>
        <comment>NAE</comment>
        <translation>Noir joue. Faites vivre le groupe noir marqué&#xa0;: assurez-vous que ses deux yeux sont vrais.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group: make one of its eyes false.</source>
        <comment>NAF</comment>
        <translation>Noir joue. Tuez le groupe blanc marqué&#xa0;: transformez l’un de ses yeux en faux œil.</translation>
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
        <source>Black to play. Make the marked black group live: make sure both eyes are real.</source>
        <comment>NAI</comment>
        <translation>Noir joue. Faites vivre le groupe noir marqué&#xa0;: assurez-vous que ses deux yeux sont vrais.</translation>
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
        <comment>OAK</comment>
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
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAA</comment>
        <translation>Noir joue. Capturez la pierre blanche marquée.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAB</comment>
        <translation>Noir joue. Capturez la pierre blanche marquée.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAC</comment>
        <translation>Noir joue. Capturez la pierre blanche marquée.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones.</source>
        <comment>RAD</comment>
        <translation>Noir joue. Capturez les pierres blanches marquées.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAE</comment>
        <translation>Noir joue. Capturez la pierre blanche marquée.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones.</source>
        <comment>RAF</comment>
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
        <source>Black to play. Capture the marked white stones.</source>
        <comment>RAK</comment>
        <translation>Noir joue. Capturez les pierres blanches marquées.</translation>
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
        <comment>GAC</comment>
        <translation>Noir joue. Capturez les pierres blanches marquées en shicho.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones in a ladder.</source>
        <comment>GAD</comment>
        <translation>Noir joue. Capturez les pierres blanches marquées en shicho.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones in a ladder.</source>
        <comment>GAE</comment>
        <translation>Noir joue. Capturez les pierres blanches marquées en shicho.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones in a ladder.</source>
        <comment>GAJ</comment>
        <translation>Noir joue. Capturez les pierres blanches marquées en shicho.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone in a ladder.</source>
        <comment>GAG</comment>
        <translation>Noir joue. Capturez la pierre blanche marquée en shicho.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones in a ladder.</source>
        <comment>GAI</comment>
        <translation>Noir joue. Capturez les pierres blanches marquées en shicho.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAD</comment>
        <translation>Noir joue. Sauvez les pierres noires marquées.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone.</source>
        <comment>BAF</comment>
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
        <source>Black to play. Save the marked black stone.</source>
        <comment>BAN</comment>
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
        <comment>HAC</comment>
        <translation>Noir joue. Capturez la pierre blanche marquée en geta.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAD</comment>
        <translation>Noir joue. Capturez la pierre blanche marquée en geta.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAE</comment>
        <translation>Noir joue. Capturez la pierre blanche marquée en geta.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stones in a net.</source>
        <comment>HAF</comment>
        <translation>Noir joue. Capturez les pierres blanches marquées en geta.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAG</comment>
        <translation>Noir joue. Capturez la pierre blanche marquée en geta.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAH</comment>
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
        <source>Black to play. Make the marked black group live: make sure both eyes are real.</source>
        <comment>NAJ</comment>
        <translation>Noir joue. Faites vivre le groupe noir marqué&#xa0;: assurez-vous que ses deux yeux sont vrais.</translation>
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
        <source>Black to play. Capture the marked white stones.</source>
        <comment>RAG</comment>
        <translation>Noir joue. Capturez les pierres blanches marquées.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAJ</comment>
        <translation>Noir joue. Capturez la pierre blanche marquée.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones.</source>
        <comment>RAL</comment>
        <translation>Noir joue. Capturez les pierres blanches marquées.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones.</source>
        <comment>RAM</comment>
        <translation>Noir joue. Capturez les pierres blanches marquées.</translation>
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
        <source>Black to play. Save the marked black stone.</source>
        <comment>BAM</comment>
        <translation>Noir joue. Sauvez la pierre noire marquée.</translation>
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
</TS>
