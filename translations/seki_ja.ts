<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>BannerView</name>
    <message>
        <source>%1  ·  Get it on the store</source>
        <translation>%1  ·  ストアで入手</translation>
    </message>
    <message>
        <source>Ad</source>
        <translation>広告</translation>
    </message>
    <message>
        <source>Ad: %1, get it on the store</source>
        <translation>広告：%1、ストアで入手</translation>
    </message>
</context>
<context>
    <name>Behaviours</name>
    <message>
        <source>All clear</source>
        <translation>全問クリア</translation>
    </message>
    <message>
        <source>Complete : </source>
        <translation>クリア：</translation>
    </message>
    <message>
        <source>Try to think it through again~!</source>
        <translation>もう一度よく考えてみましょう～！</translation>
    </message>
    <message>
        <source>That’s correct~!</source>
        <translation>正解です～！</translation>
    </message>
    <message>
        <source>Back to 
 Main</source>
        <translation>メインへ
戻る</translation>
    </message>
    <message>
        <source>Next 
 Question</source>
        <translation>次の
問題</translation>
    </message>
    <message>
        <source>Solve 
 again</source>
        <translation>もう一度
解く</translation>
    </message>
    <message>
        <source>Previous 
 Question</source>
        <translation>前の
問題</translation>
    </message>
    <message>
        <source>Chapter %1 finished: every problem solved</source>
        <translation>第%1章 完了：全問正解</translation>
    </message>
    <message>
        <source>The last problem of chapter %1</source>
        <translation>第%1章の最後の問題</translation>
    </message>
    <message>
        <source>Next chapter: %1 · %2</source>
        <translation>次の章：%1 · %2</translation>
    </message>
    <message>
        <source>Continue: %1, problem %2</source>
        <translation>続ける：%1、問題 %2</translation>
    </message>
    <message>
        <source>Review: %1 due</source>
        <translation>復習：%1問</translation>
    </message>
    <message>
        <source>Review done: %1 of %2 right at the first touch</source>
        <translation>復習終了：%2問中%1問を一手目で正解</translation>
    </message>
    <message>
        <source>Nothing is due for review</source>
        <translation>今は復習する問題がありません</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Board</source>
        <translation>碁盤</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空点</translation>
    </message>
    <message>
        <source>black stone</source>
        <translation>黒石</translation>
    </message>
    <message>
        <source>white stone</source>
        <translation>白石</translation>
    </message>
    <message>
        <source>%1, found</source>
        <translation>%1、発見済み</translation>
    </message>
    <message>
        <source>%1, marked</source>
        <translation>%1、印付き</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
</context>
<context>
    <name>Captions</name>
    <message>
        <source>White ataris again and the stone cannot escape.</source>
        <translation>白がもう一度アタリをかけ、黒石は逃げられません。</translation>
    </message>
    <message>
        <source>White blocks and the stone cannot escape.</source>
        <translation>白が止めて、黒石は逃げられません。</translation>
    </message>
    <message>
        <source>White captures a stone.</source>
        <translation>白が石を1つ取ります。</translation>
    </message>
    <message>
        <source>White captures and cuts.</source>
        <translation>白が取って、切ります。</translation>
    </message>
    <message>
        <source>White captures and lives.</source>
        <translation>白が取って生きます。</translation>
    </message>
    <message>
        <source>White captures five stones.</source>
        <translation>白が石を5つ取ります。</translation>
    </message>
    <message>
        <source>White captures four stones.</source>
        <translation>白が石を4つ取ります。</translation>
    </message>
    <message>
        <source>White captures the cutting stone.</source>
        <translation>白が切っている石を取ります。</translation>
    </message>
    <message>
        <source>White captures the stone.</source>
        <translation>白がその石を取ります。</translation>
    </message>
    <message>
        <source>White captures the stones.</source>
        <translation>白が石を取ります。</translation>
    </message>
    <message>
        <source>White captures three stones.</source>
        <translation>白が石を3つ取ります。</translation>
    </message>
    <message>
        <source>White captures two stones.</source>
        <translation>白が石を2つ取ります。</translation>
    </message>
    <message>
        <source>White chases the stone and captures it.</source>
        <translation>白が石を追いかけて取ります。</translation>
    </message>
    <message>
        <source>White connects.</source>
        <translation>白がつなぎます。</translation>
    </message>
    <message>
        <source>White cuts.</source>
        <translation>白が切ります。</translation>
    </message>
    <message>
        <source>White extends and has four liberties.</source>
        <translation>白が伸びて、ダメが4つになります。</translation>
    </message>
    <message>
        <source>White extends and has three liberties.</source>
        <translation>白が伸びて、ダメが3つになります。</translation>
    </message>
    <message>
        <source>White extends and has two liberties.</source>
        <translation>白が伸びて、ダメが2つになります。</translation>
    </message>
    <message>
        <source>White lives with two eyes.</source>
        <translation>白が二眼で生きます。</translation>
    </message>
    <message>
        <source>White protects the cutting point.</source>
        <translation>白が切断点を守ります。</translation>
    </message>
    <message>
        <source>White runs out and has five liberties.</source>
        <translation>白が逃げ出して、ダメが5つになります。</translation>
    </message>
    <message>
        <source>White runs out and has three liberties.</source>
        <translation>白が逃げ出して、ダメが3つになります。</translation>
    </message>
    <message>
        <source>White runs out and has two liberties.</source>
        <translation>白が逃げ出して、ダメが2つになります。</translation>
    </message>
    <message>
        <source>White runs to its other stones.</source>
        <translation>白が逃げて、ほかの白石につながります。</translation>
    </message>
    <message>
        <source>White saves the stones.</source>
        <translation>白が石を助けます。</translation>
    </message>
    <message>
        <source>White takes a liberty and wins the race.</source>
        <translation>白がダメを詰めて、攻め合いに勝ちます。</translation>
    </message>
    <message>
        <source>White takes the vital point and the group dies.</source>
        <translation>白が急所に打ち、黒は死にます。</translation>
    </message>
</context>
<context>
    <name>ChapterMenu</name>
    <message>
        <source>‹ Main</source>
        <translation>‹ メイン</translation>
    </message>
    <message>
        <source>Chapter %1 · %2</source>
        <translation>チャプター%1 · %2</translation>
    </message>
    <message>
        <source>Reset chapter %1</source>
        <translation>チャプター%1をリセット</translation>
    </message>
    <message>
        <source>Reset chapter %1? Every solved mark of this chapter is cleared.</source>
        <translation>チャプター%1をリセットしますか？このチャプターの正解マークがすべて消えます。</translation>
    </message>
    <message>
        <source>Chapter %1, %2</source>
        <translation>チャプター%1、%2</translation>
    </message>
    <message>
        <source>Back to Main</source>
        <translation>メインに戻る</translation>
    </message>
    <message>
        <source>Problem %1, %2, solved</source>
        <translation>問題 %1、%2、正解済み</translation>
    </message>
    <message>
        <source>Problem %1, %2</source>
        <translation>問題 %1、%2</translation>
    </message>
</context>
<context>
    <name>ChapterTile</name>
    <message>
        <source>all clear</source>
        <translation>全問クリア</translation>
    </message>
    <message>
        <source>Chapter %1, %2, %3</source>
        <translation>チャプター%1、%2、%3</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 solved</source>
        <translation>
            <numerusform>%1問中%n問正解</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Chapters</name>
    <message>
        <source>Capture</source>
        <translation>石を取る</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>逃げる</translation>
    </message>
    <message>
        <source>Capture to save</source>
        <translation>取って助ける</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>つなぐ</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切る</translation>
    </message>
    <message>
        <source>Double atari</source>
        <translation>両アタリ</translation>
    </message>
    <message>
        <source>Ladder</source>
        <translation>シチョウ</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>ゲタ</translation>
    </message>
    <message>
        <source>Atari</source>
        <translation>アタリ</translation>
    </message>
    <message>
        <source>Ko</source>
        <translation>コウ</translation>
    </message>
    <message>
        <source>Snapback</source>
        <translation>ウッテガエシ</translation>
    </message>
    <message>
        <source>Make two eyes</source>
        <translation>二眼を作る</translation>
    </message>
    <message>
        <source>Vital point</source>
        <translation>急所</translation>
    </message>
    <message>
        <source>Real and false eyes</source>
        <translation>本物の眼と欠け眼</translation>
    </message>
    <message>
        <source>Liberties and races</source>
        <translation>ダメと攻め合い</translation>
    </message>
    <message>
        <source>Capturing races</source>
        <translation>攻め合い</translation>
    </message>
    <message>
        <source>Forbidden points</source>
        <translation>着手禁止点</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>復習</translation>
    </message>
    <message>
        <source>Find the liberties</source>
        <translation>ダメを探す</translation>
    </message>
    <message>
        <source>Territory</source>
        <translation>地</translation>
    </message>
    <message>
        <source>Fill the liberties</source>
        <translation>ダメを詰める</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ConsentForm</name>
    <message>
        <source>Seki asks for your consent</source>
        <translation>Sekiからの同意のお願い</translation>
    </message>
    <message>
        <source>Seki is free because it shows ads. With your consent, ads and measurement may use data such as a device identifier. You can decline and still get ads that use no personal data.</source>
        <translation>Sekiは広告を表示することで無料で提供されています。同意いただくと、広告とその効果測定にデバイスIDなどのデータが使われることがあります。同意しない場合も、個人データを使わない広告が表示されます。</translation>
    </message>
    <message>
        <source>Consent</source>
        <translation>同意する</translation>
    </message>
    <message>
        <source>Do not consent</source>
        <translation>同意しない</translation>
    </message>
    <message>
        <source>Decide later</source>
        <translation>後で決める</translation>
    </message>
</context>
<context>
    <name>CountingEntries</name>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>答え合わせ</translation>
    </message>
    <message>
        <source>Type a number in each box</source>
        <translation>各欄に数字を入力してください</translation>
    </message>
</context>
<context>
    <name>InterstitialView</name>
    <message>
        <source>Ad</source>
        <translation>広告</translation>
    </message>
    <message>
        <source>Get it on the store</source>
        <translation>ストアで入手</translation>
    </message>
    <message>
        <source>Ad: %1</source>
        <translation>広告：%1</translation>
    </message>
    <message>
        <source>Close the ad</source>
        <translation>広告を閉じる</translation>
    </message>
</context>
<context>
    <name>LineBar</name>
    <message>
        <source>Move back</source>
        <translation>1手戻る</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Pause the line</source>
        <translation>手順を止める</translation>
    </message>
    <message>
        <source>Play the line</source>
        <translation>手順を再生する</translation>
    </message>
    <message>
        <source>Move forward</source>
        <translation>1手進む</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Move %1 of %2</source>
        <translation>%2手中%1手目</translation>
    </message>
    <message>
        <source>Move numbers, on</source>
        <translation>手順の番号、オン</translation>
    </message>
    <message>
        <source>Move numbers, off</source>
        <translation>手順の番号、オフ</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1秒</translation>
    </message>
    <message>
        <source>Pace, %1 seconds a move</source>
        <translation>速さ、1手%1秒</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Go problems for beginners</source>
        <translation>初心者のための囲碁問題</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>効果音</translation>
    </message>
    <message>
        <source>Read the blog</source>
        <translation>ブログを読む</translation>
    </message>
    <message>
        <source>More apps</source>
        <translation>ほかのアプリ</translation>
    </message>
    <message>
        <source>Seki, Go problems for beginners</source>
        <translation>Seki、初心者のための囲碁問題</translation>
    </message>
    <message>
        <source>Board coordinates</source>
        <translation>碁盤の座標</translation>
    </message>
    <message>
        <source>Privacy choices</source>
        <translation>プライバシー設定</translation>
    </message>
    <message>
        <source>Review missed problems</source>
        <translation>間違えた問題を復習</translation>
    </message>
</context>
<context>
    <name>ProblemScreen</name>
    <message>
        <source>Problem %1  ·  %2</source>
        <translation>問題 %1  ·  %2</translation>
    </message>
    <message>
        <source>This problem cannot be shown.</source>
        <translation>この問題は表示できません。</translation>
    </message>
    <message>
        <source>Problem %1, %2, solved</source>
        <translation>問題 %1、%2、正解済み</translation>
    </message>
    <message>
        <source>Problem %1, %2</source>
        <translation>問題 %1、%2</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Replay the answer</source>
        <translation>答えをもう一度見る</translation>
    </message>
    <message>
        <source>That point is taken.</source>
        <translation>そこにはもう石があります。</translation>
    </message>
    <message>
        <source>Black may not play there: the stone would have no liberty.</source>
        <translation>黒はそこに打てません。石のダメがなくなります。</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 found</source>
        <translation>
            <numerusform>%1個中%n個見つけました</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>Black to play. Capture the white stone.</source>
        <comment>AAA</comment>
        <translation>黒番です。白石を取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stones.</source>
        <comment>AAB</comment>
        <translation>黒番です。白石をすべて取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stone.</source>
        <comment>AAC</comment>
        <translation>黒番です。白石を取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stones.</source>
        <comment>AAD</comment>
        <translation>黒番です。白石をすべて取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stones.</source>
        <comment>AAE</comment>
        <translation>黒番です。白石をすべて取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stones.</source>
        <comment>AAF</comment>
        <translation>黒番です。白石をすべて取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stones.</source>
        <comment>AAG</comment>
        <translation>黒番です。白石をすべて取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stones.</source>
        <comment>AAH</comment>
        <translation>黒番です。白石をすべて取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stones.</source>
        <comment>AAI</comment>
        <translation>黒番です。白石をすべて取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stone.</source>
        <comment>AAJ</comment>
        <translation>黒番です。白石を取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stone.</source>
        <comment>AAK</comment>
        <translation>黒番です。白石を取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stone.</source>
        <comment>AAL</comment>
        <translation>黒番です。白石を取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stones.</source>
        <comment>AAM</comment>
        <translation>黒番です。白石をすべて取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stones.</source>
        <comment>AAN</comment>
        <translation>黒番です。白石をすべて取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone.</source>
        <comment>BAA</comment>
        <translation>黒番です。印の黒石を助けてください。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone.</source>
        <comment>BAB</comment>
        <translation>黒番です。印の黒石を助けてください。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAC</comment>
        <translation>黒番です。印の黒石を助けてください。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAE</comment>
        <translation>黒番です。印の黒石を助けてください。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAI</comment>
        <translation>黒番です。印の黒石を助けてください。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAJ</comment>
        <translation>黒番です。印の黒石を助けてください。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAK</comment>
        <translation>黒番です。印の黒石を助けてください。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAL</comment>
        <translation>黒番です。印の黒石を助けてください。</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAA</comment>
        <translation>黒番です。印の黒石をつないでください。</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAB</comment>
        <translation>黒番です。印の黒石をつないでください。</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAC</comment>
        <translation>黒番です。印の黒石をつないでください。</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAD</comment>
        <translation>黒番です。印の黒石をつないでください。</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAE</comment>
        <translation>黒番です。印の黒石をつないでください。</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAF</comment>
        <translation>黒番です。印の黒石をつないでください。</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAG</comment>
        <translation>黒番です。印の黒石をつないでください。</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAH</comment>
        <translation>黒番です。印の黒石をつないでください。</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAI</comment>
        <translation>黒番です。印の黒石をつないでください。</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAJ</comment>
        <translation>黒番です。印の黒石をつないでください。</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAK</comment>
        <translation>黒番です。印の黒石をつないでください。</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAL</comment>
        <translation>黒番です。印の黒石をつないでください。</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAM</comment>
        <translation>黒番です。印の黒石をつないでください。</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAN</comment>
        <translation>黒番です。印の黒石をつないでください。</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAA</comment>
        <translation>黒番です。印の白石を切り離してください。</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAB</comment>
        <translation>黒番です。印の白石を切り離してください。</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAC</comment>
        <translation>黒番です。印の白石を切り離してください。</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAD</comment>
        <translation>黒番です。印の白石を切り離してください。</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAE</comment>
        <translation>黒番です。印の白石を切り離してください。</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAF</comment>
        <translation>黒番です。印の白石を切り離してください。</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAG</comment>
        <translation>黒番です。印の白石を切り離してください。</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAH</comment>
        <translation>黒番です。印の白石を切り離してください。</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAI</comment>
        <translation>黒番です。印の白石を切り離してください。</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAJ</comment>
        <translation>黒番です。印の白石を切り離してください。</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAK</comment>
        <translation>黒番です。印の白石を切り離してください。</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAL</comment>
        <translation>黒番です。印の白石を切り離してください。</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAM</comment>
        <translation>黒番です。印の白石を切り離してください。</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAN</comment>
        <translation>黒番です。印の白石を切り離してください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone in a ladder.</source>
        <comment>GAA</comment>
        <translation>黒番です。印の白石をシチョウで取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone in a ladder.</source>
        <comment>GAB</comment>
        <translation>黒番です。印の白石をシチョウで取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones in a ladder.</source>
        <comment>GAF</comment>
        <translation>黒番です。印の白石をシチョウで取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone in a ladder.</source>
        <comment>GAH</comment>
        <translation>黒番です。印の白石をシチョウで取ってください。</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAA</comment>
        <translation>アタリになっている白石をタッチしてください。</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAB</comment>
        <translation>アタリになっている白石をタッチしてください。</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAC</comment>
        <translation>アタリになっている白石をタッチしてください。</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAD</comment>
        <translation>アタリになっている白石をタッチしてください。</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAE</comment>
        <translation>アタリになっている白石をタッチしてください。</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAF</comment>
        <translation>アタリになっている白石をタッチしてください。</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAG</comment>
        <translation>アタリになっている白石をタッチしてください。</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAH</comment>
        <translation>アタリになっている白石をタッチしてください。</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAI</comment>
        <translation>アタリになっている白石をタッチしてください。</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAJ</comment>
        <translation>アタリになっている白石をタッチしてください。</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAK</comment>
        <translation>アタリになっている白石をタッチしてください。</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAL</comment>
        <translation>アタリになっている白石をタッチしてください。</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAM</comment>
        <translation>アタリになっている白石をタッチしてください。</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAN</comment>
        <translation>アタリになっている白石をタッチしてください。</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAA</comment>
        <translation>黒番です。コウを取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAB</comment>
        <translation>黒番です。コウを取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAC</comment>
        <translation>黒番です。コウを取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAD</comment>
        <translation>黒番です。コウを取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAE</comment>
        <translation>黒番です。コウを取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAF</comment>
        <translation>黒番です。コウを取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAG</comment>
        <translation>黒番です。コウを取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAH</comment>
        <translation>黒番です。コウを取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAI</comment>
        <translation>黒番です。コウを取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAJ</comment>
        <translation>黒番です。コウを取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAK</comment>
        <translation>黒番です。コウを取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAL</comment>
        <translation>黒番です。コウを取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAM</comment>
        <translation>黒番です。コウを取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAN</comment>
        <translation>黒番です。コウを取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAA</comment>
        <translation>黒番です。ウッテガエシで印の白石を取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAB</comment>
        <translation>黒番です。ウッテガエシで印の白石を取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAC</comment>
        <translation>黒番です。ウッテガエシで印の白石を取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAD</comment>
        <translation>黒番です。ウッテガエシで印の白石を取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAE</comment>
        <translation>黒番です。ウッテガエシで印の白石を取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAF</comment>
        <translation>黒番です。ウッテガエシで印の白石を取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAG</comment>
        <translation>黒番です。ウッテガエシで印の白石を取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAH</comment>
        <translation>黒番です。ウッテガエシで印の白石を取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAI</comment>
        <translation>黒番です。ウッテガエシで印の白石を取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAJ</comment>
        <translation>黒番です。ウッテガエシで印の白石を取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAK</comment>
        <translation>黒番です。ウッテガエシで印の白石を取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAL</comment>
        <translation>黒番です。ウッテガエシで印の白石を取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAM</comment>
        <translation>黒番です。ウッテガエシで印の白石を取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAN</comment>
        <translation>黒番です。ウッテガエシで印の白石を取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAA</comment>
        <translation>黒番です。印の黒石を生かしてください。</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAB</comment>
        <translation>黒番です。印の黒石を生かしてください。</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAC</comment>
        <translation>黒番です。印の黒石を生かしてください。</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAD</comment>
        <translation>黒番です。印の黒石を生かしてください。</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAE</comment>
        <translation>黒番です。印の黒石を生かしてください。</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAF</comment>
        <translation>黒番です。印の黒石を生かしてください。</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAG</comment>
        <translation>黒番です。印の黒石を生かしてください。</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAH</comment>
        <translation>黒番です。印の黒石を生かしてください。</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAI</comment>
        <translation>黒番です。印の黒石を生かしてください。</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAJ</comment>
        <translation>黒番です。印の黒石を生かしてください。</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAA</comment>
        <translation>黒番です。印の白石を殺してください。</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAB</comment>
        <translation>黒番です。印の白石を殺してください。</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAC</comment>
        <translation>黒番です。印の白石を殺してください。</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAD</comment>
        <translation>黒番です。印の白石を殺してください。</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAE</comment>
        <translation>黒番です。印の白石を殺してください。</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAF</comment>
        <translation>黒番です。印の白石を殺してください。</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAG</comment>
        <translation>黒番です。印の白石を殺してください。</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAH</comment>
        <translation>黒番です。印の白石を殺してください。</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAI</comment>
        <translation>黒番です。印の白石を殺してください。</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAJ</comment>
        <translation>黒番です。印の白石を殺してください。</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group: make one of its eyes false.</source>
        <comment>NAB</comment>
        <translation>黒番です。白の眼を一つ欠け眼にして、印の白石を殺してください。</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live: make sure both eyes are real.</source>
        <comment>NAC</comment>
        <translation>黒番です。二つの眼をどちらも本物の眼にして、印の黒石を生かしてください。</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group: make one of its eyes false.</source>
        <comment>NAD</comment>
        <translation>黒番です。白の眼を一つ欠け眼にして、印の白石を殺してください。</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live: make sure both eyes are real.</source>
        <comment>NAE</comment>
        <translation>黒番です。二つの眼をどちらも本物の眼にして、印の黒石を生かしてください。</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group: make one of its eyes false.</source>
        <comment>NAF</comment>
        <translation>黒番です。白の眼を一つ欠け眼にして、印の白石を殺してください。</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live: make sure both eyes are real.</source>
        <comment>NAG</comment>
        <translation>黒番です。二つの眼をどちらも本物の眼にして、印の黒石を生かしてください。</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group: make one of its eyes false.</source>
        <comment>NAH</comment>
        <translation>黒番です。白の眼を一つ欠け眼にして、印の白石を殺してください。</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live: make sure both eyes are real.</source>
        <comment>NAI</comment>
        <translation>黒番です。二つの眼をどちらも本物の眼にして、印の黒石を生かしてください。</translation>
    </message>
    <message>
        <source>Count the liberties of the marked black stones and of the marked white stones.</source>
        <comment>OAA</comment>
        <translation>印の黒石と印の白石のダメの数を数えてください。</translation>
    </message>
    <message>
        <source>Count the liberties of the marked black stones and of the marked white stones.</source>
        <comment>OAB</comment>
        <translation>印の黒石と印の白石のダメの数を数えてください。</translation>
    </message>
    <message>
        <source>Count the liberties of the marked black stones and of the marked white stones.</source>
        <comment>OAC</comment>
        <translation>印の黒石と印の白石のダメの数を数えてください。</translation>
    </message>
    <message>
        <source>Count the liberties of the marked black stones and of the marked white stones.</source>
        <comment>OAD</comment>
        <translation>印の黒石と印の白石のダメの数を数えてください。</translation>
    </message>
    <message>
        <source>Count the liberties of the marked black stones and of the marked white stones.</source>
        <comment>OAE</comment>
        <translation>印の黒石と印の白石のダメの数を数えてください。</translation>
    </message>
    <message>
        <source>Count the liberties of the marked black stones and of the marked white stones.</source>
        <comment>OAF</comment>
        <translation>印の黒石と印の白石のダメの数を数えてください。</translation>
    </message>
    <message>
        <source>Black to play. Win the capturing race against the marked white stones.</source>
        <comment>OAG</comment>
        <translation>黒番です。印の白石との攻め合いに勝ってください。</translation>
    </message>
    <message>
        <source>Black to play. Win the capturing race against the marked white stones.</source>
        <comment>OAH</comment>
        <translation>黒番です。印の白石との攻め合いに勝ってください。</translation>
    </message>
    <message>
        <source>Black to play. Win the capturing race against the marked white stones.</source>
        <comment>OAI</comment>
        <translation>黒番です。印の白石との攻め合いに勝ってください。</translation>
    </message>
    <message>
        <source>Black to play. Win the capturing race against the marked white stones.</source>
        <comment>OAJ</comment>
        <translation>黒番です。印の白石との攻め合いに勝ってください。</translation>
    </message>
    <message>
        <source>Black to play. Win the capturing race against the marked white stones.</source>
        <comment>OAK</comment>
        <translation>黒番です。印の白石との攻め合いに勝ってください。</translation>
    </message>
    <message>
        <source>Black to play. Win the capturing race against the marked white stones.</source>
        <comment>OAL</comment>
        <translation>黒番です。印の白石との攻め合いに勝ってください。</translation>
    </message>
    <message>
        <source>Black to play. Win the capturing race against the marked white stones.</source>
        <comment>PAE</comment>
        <translation>黒番です。印の白石との攻め合いに勝ってください。</translation>
    </message>
    <message>
        <source>Black to play. Win the capturing race against the marked white stones.</source>
        <comment>PAF</comment>
        <translation>黒番です。印の白石との攻め合いに勝ってください。</translation>
    </message>
    <message>
        <source>Black to play. Win the capturing race against the marked white stones.</source>
        <comment>PAG</comment>
        <translation>黒番です。印の白石との攻め合いに勝ってください。</translation>
    </message>
    <message>
        <source>Black to play. Win the capturing race against the marked white stones.</source>
        <comment>PAH</comment>
        <translation>黒番です。印の白石との攻め合いに勝ってください。</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAA</comment>
        <translation>黒が打てない点をタッチしてください。</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAB</comment>
        <translation>黒が打てない点をタッチしてください。</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAC</comment>
        <translation>黒が打てない点をタッチしてください。</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAD</comment>
        <translation>黒が打てない点をタッチしてください。</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAE</comment>
        <translation>黒が打てない点をタッチしてください。</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAF</comment>
        <translation>黒が打てない点をタッチしてください。</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAG</comment>
        <translation>黒が打てない点をタッチしてください。</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAH</comment>
        <translation>黒が打てない点をタッチしてください。</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAI</comment>
        <translation>黒が打てない点をタッチしてください。</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAJ</comment>
        <translation>黒が打てない点をタッチしてください。</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAK</comment>
        <translation>黒が打てない点をタッチしてください。</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAL</comment>
        <translation>黒が打てない点をタッチしてください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAA</comment>
        <translation>黒番です。印の白石を取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAB</comment>
        <translation>黒番です。印の白石を取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAC</comment>
        <translation>黒番です。印の白石を取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones.</source>
        <comment>RAD</comment>
        <translation>黒番です。印の白石をすべて取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAE</comment>
        <translation>黒番です。印の白石を取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones.</source>
        <comment>RAF</comment>
        <translation>黒番です。印の白石をすべて取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAH</comment>
        <translation>黒番です。印の白石を取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAI</comment>
        <translation>黒番です。印の白石を取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones.</source>
        <comment>RAK</comment>
        <translation>黒番です。印の白石をすべて取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAN</comment>
        <translation>黒番です。印の白石を取ってください。</translation>
    </message>
    <message>
        <source>Touch every liberty of the marked black stone.</source>
        <comment>SAA</comment>
        <translation>印の黒石のダメをすべてタッチしてください。</translation>
    </message>
    <message>
        <source>Black to play. Give the marked black stone as many liberties as you can.</source>
        <comment>SAB</comment>
        <translation>黒番です。印の黒石のダメをできるだけ多くしてください。</translation>
    </message>
    <message>
        <source>Touch every liberty of the marked black stone.</source>
        <comment>SAC</comment>
        <translation>印の黒石のダメをすべてタッチしてください。</translation>
    </message>
    <message>
        <source>Touch every liberty of the marked white stone.</source>
        <comment>SAD</comment>
        <translation>印の白石のダメをすべてタッチしてください。</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stone to capture it.</source>
        <comment>XAA</comment>
        <translation>黒番です。印の白石のダメをすべて詰めて取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stones to capture them.</source>
        <comment>XAB</comment>
        <translation>黒番です。印の白石のダメをすべて詰めて取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stones to capture them.</source>
        <comment>XAC</comment>
        <translation>黒番です。印の白石のダメをすべて詰めて取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stones to capture them.</source>
        <comment>XAD</comment>
        <translation>黒番です。印の白石のダメをすべて詰めて取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stones to capture them.</source>
        <comment>XAE</comment>
        <translation>黒番です。印の白石のダメをすべて詰めて取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stones to capture them.</source>
        <comment>XAF</comment>
        <translation>黒番です。印の白石のダメをすべて詰めて取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stones to capture them.</source>
        <comment>XAG</comment>
        <translation>黒番です。印の白石のダメをすべて詰めて取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stone to capture it.</source>
        <comment>XAH</comment>
        <translation>黒番です。印の白石のダメをすべて詰めて取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stones to capture them.</source>
        <comment>XAI</comment>
        <translation>黒番です。印の白石のダメをすべて詰めて取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stones to capture them.</source>
        <comment>XAJ</comment>
        <translation>黒番です。印の白石のダメをすべて詰めて取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones in a ladder.</source>
        <comment>GAC</comment>
        <translation>黒番です。印の白石をシチョウで取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones in a ladder.</source>
        <comment>GAD</comment>
        <translation>黒番です。印の白石をシチョウで取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones in a ladder.</source>
        <comment>GAE</comment>
        <translation>黒番です。印の白石をシチョウで取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones in a ladder.</source>
        <comment>GAJ</comment>
        <translation>黒番です。印の白石をシチョウで取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone in a ladder.</source>
        <comment>GAG</comment>
        <translation>黒番です。印の白石をシチョウで取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones in a ladder.</source>
        <comment>GAI</comment>
        <translation>黒番です。印の白石をシチョウで取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAD</comment>
        <translation>黒番です。印の黒石を助けてください。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone.</source>
        <comment>BAF</comment>
        <translation>黒番です。印の黒石を助けてください。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAG</comment>
        <translation>黒番です。印の黒石を助けてください。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone.</source>
        <comment>BAH</comment>
        <translation>黒番です。印の黒石を助けてください。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone.</source>
        <comment>BAN</comment>
        <translation>黒番です。印の黒石を助けてください。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone by capturing.</source>
        <comment>CAA</comment>
        <translation>黒番です。相手の石を取って、印の黒石を助けてください。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAB</comment>
        <translation>黒番です。相手の石を取って、印の黒石を助けてください。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone by capturing.</source>
        <comment>CAC</comment>
        <translation>黒番です。相手の石を取って、印の黒石を助けてください。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAD</comment>
        <translation>黒番です。相手の石を取って、印の黒石を助けてください。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAE</comment>
        <translation>黒番です。相手の石を取って、印の黒石を助けてください。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAF</comment>
        <translation>黒番です。相手の石を取って、印の黒石を助けてください。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone by capturing.</source>
        <comment>CAG</comment>
        <translation>黒番です。相手の石を取って、印の黒石を助けてください。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone by capturing.</source>
        <comment>CAH</comment>
        <translation>黒番です。相手の石を取って、印の黒石を助けてください。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAI</comment>
        <translation>黒番です。相手の石を取って、印の黒石を助けてください。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAJ</comment>
        <translation>黒番です。相手の石を取って、印の黒石を助けてください。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAK</comment>
        <translation>黒番です。相手の石を取って、印の黒石を助けてください。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAL</comment>
        <translation>黒番です。相手の石を取って、印の黒石を助けてください。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAM</comment>
        <translation>黒番です。相手の石を取って、印の黒石を助けてください。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAN</comment>
        <translation>黒番です。相手の石を取って、印の黒石を助けてください。</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAA</comment>
        <translation>黒番です。白に両アタリをかけてください。</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAB</comment>
        <translation>黒番です。白に両アタリをかけてください。</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAC</comment>
        <translation>黒番です。白に両アタリをかけてください。</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAD</comment>
        <translation>黒番です。白に両アタリをかけてください。</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAE</comment>
        <translation>黒番です。白に両アタリをかけてください。</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAF</comment>
        <translation>黒番です。白に両アタリをかけてください。</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAG</comment>
        <translation>黒番です。白に両アタリをかけてください。</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAH</comment>
        <translation>黒番です。白に両アタリをかけてください。</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAI</comment>
        <translation>黒番です。白に両アタリをかけてください。</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAJ</comment>
        <translation>黒番です。白に両アタリをかけてください。</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAK</comment>
        <translation>黒番です。白に両アタリをかけてください。</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAL</comment>
        <translation>黒番です。白に両アタリをかけてください。</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAM</comment>
        <translation>黒番です。白に両アタリをかけてください。</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAN</comment>
        <translation>黒番です。白に両アタリをかけてください。</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAA</comment>
        <translation>黒番です。印の白石をゲタで取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAB</comment>
        <translation>黒番です。印の白石をゲタで取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAC</comment>
        <translation>黒番です。印の白石をゲタで取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAD</comment>
        <translation>黒番です。印の白石をゲタで取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAE</comment>
        <translation>黒番です。印の白石をゲタで取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stones in a net.</source>
        <comment>HAF</comment>
        <translation>黒番です。印の白石をゲタで取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAG</comment>
        <translation>黒番です。印の白石をゲタで取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAH</comment>
        <translation>黒番です。印の白石をゲタで取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAI</comment>
        <translation>黒番です。印の白石をゲタで取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAJ</comment>
        <translation>黒番です。印の白石をゲタで取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAK</comment>
        <translation>黒番です。印の白石をゲタで取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAL</comment>
        <translation>黒番です。印の白石をゲタで取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAM</comment>
        <translation>黒番です。印の白石をゲタで取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAN</comment>
        <translation>黒番です。印の白石をゲタで取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group: make one of its eyes false.</source>
        <comment>NAA</comment>
        <translation>黒番です。白の眼を一つ欠け眼にして、印の白石を殺してください。</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live: make sure both eyes are real.</source>
        <comment>NAJ</comment>
        <translation>黒番です。二つの眼をどちらも本物の眼にして、印の黒石を生かしてください。</translation>
    </message>
    <message>
        <source>Black to play. Which wins the race, the marked black stones or the marked white stones? Touch the winner.</source>
        <comment>PAA</comment>
        <translation>黒番です。攻め合いに勝つのは印の黒石と印の白石のどちらですか？勝つほうをタッチしてください。</translation>
    </message>
    <message>
        <source>Black to play. Which wins the race, the marked black stones or the marked white stones? Touch the winner.</source>
        <comment>PAB</comment>
        <translation>黒番です。攻め合いに勝つのは印の黒石と印の白石のどちらですか？勝つほうをタッチしてください。</translation>
    </message>
    <message>
        <source>Black to play. Which wins the race, the marked black stones or the marked white stones? Touch the winner.</source>
        <comment>PAC</comment>
        <translation>黒番です。攻め合いに勝つのは印の黒石と印の白石のどちらですか？勝つほうをタッチしてください。</translation>
    </message>
    <message>
        <source>Black to play. Which wins the race, the marked black stones or the marked white stones? Touch the winner.</source>
        <comment>PAD</comment>
        <translation>黒番です。攻め合いに勝つのは印の黒石と印の白石のどちらですか？勝つほうをタッチしてください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones.</source>
        <comment>RAG</comment>
        <translation>黒番です。印の白石をすべて取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAJ</comment>
        <translation>黒番です。印の白石を取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones.</source>
        <comment>RAL</comment>
        <translation>黒番です。印の白石をすべて取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones.</source>
        <comment>RAM</comment>
        <translation>黒番です。印の白石をすべて取ってください。</translation>
    </message>
    <message>
        <source>Count Black’s territory. Only empty points count.</source>
        <comment>TAA</comment>
        <translation>黒の地を数えてください。数えるのは空いている点だけです。</translation>
    </message>
    <message>
        <source>Count Black’s territory. Only empty points count.</source>
        <comment>TAB</comment>
        <translation>黒の地を数えてください。数えるのは空いている点だけです。</translation>
    </message>
    <message>
        <source>Count Black’s territory. Only empty points count.</source>
        <comment>TAC</comment>
        <translation>黒の地を数えてください。数えるのは空いている点だけです。</translation>
    </message>
    <message>
        <source>Count Black’s territory. Only empty points count.</source>
        <comment>TAD</comment>
        <translation>黒の地を数えてください。数えるのは空いている点だけです。</translation>
    </message>
    <message>
        <source>Count Black’s territory. Only empty points count.</source>
        <comment>TAE</comment>
        <translation>黒の地を数えてください。数えるのは空いている点だけです。</translation>
    </message>
    <message>
        <source>Count Black’s territory. Only empty points count.</source>
        <comment>TAF</comment>
        <translation>黒の地を数えてください。数えるのは空いている点だけです。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone.</source>
        <comment>BAM</comment>
        <translation>黒番です。印の黒石を助けてください。</translation>
    </message>
</context>
<context>
    <name>ReviewRun</name>
    <message>
        <source>Review</source>
        <translation>復習</translation>
    </message>
    <message>
        <source>Back to Main</source>
        <translation>メインに戻る</translation>
    </message>
</context>
<context>
    <name>SoundToggle</name>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>%1, on</source>
        <translation>%1、オン</translation>
    </message>
    <message>
        <source>%1, off</source>
        <translation>%1、オフ</translation>
    </message>
</context>
<context>
    <name>StoreNotice</name>
    <message>
        <source>the folder or its progress file is read-only</source>
        <translation>フォルダーまたは進行状況ファイルが読み取り専用です</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>another program is using its progress file</source>
        <translation>別のプログラムが進行状況ファイルを使用しています</translation>
    </message>
    <message>
        <source>its path is too long</source>
        <translation>パスが長すぎます</translation>
    </message>
    <message>
        <source>its progress file refuses changes</source>
        <translation>進行状況ファイルが変更を受け付けません</translation>
    </message>
    <message>
        <source>its progress file can’t be written</source>
        <translation>進行状況ファイルに書き込めません</translation>
    </message>
    <message>
        <source>Seki’s progress file was damaged; what could still be read is in a new one, and the old file is kept as %1.</source>
        <translation>Sekiの進行状況ファイルが壊れていました。読み取れた分は新しいファイルに移し、古いファイルは %1 として保存してあります。</translation>
    </message>
    <message>
        <source>Seki could not read its progress file and started a new one; the old file is kept as %1.</source>
        <translation>Sekiは進行状況ファイルを読み取れなかったため、新しいファイルを作成しました。古いファイルは %1 として保存してあります。</translation>
    </message>
    <message>
        <source>Progress can’t be saved in %1 because %2; what you solve now lasts until you close Seki.</source>
        <translation>%1 に進行状況を保存できません（%2）。今解いた結果は、Sekiを閉じるまで保持されます。</translation>
    </message>
</context>
</TS>
