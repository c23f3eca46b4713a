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
    <message>
        <source>Ad: %1, get it on the store for Android</source>
        <translation>広告：%1、Android 用をストアで入手</translation>
    </message>
    <message>
        <source>%1  ·  Get it for Android</source>
        <translation>%1  ·  Android 版を入手</translation>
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
    <message>
        <source>Count the white stones&apos; liberties: take the last one.</source>
        <translation>白石のダメを数えて、最後の一つを詰めましょう。</translation>
    </message>
    <message>
        <source>Look for the move that gives the marked black stone more liberties.</source>
        <translation>印の黒石のダメを増やす手を探しましょう。</translation>
    </message>
    <message>
        <source>Capture the white stones that hold your stones in atari.</source>
        <translation>自分の石をアタリにしている白石を取りましょう。</translation>
    </message>
    <message>
        <source>Find the point where White would cut, and join your stones there.</source>
        <translation>白が切ろうとする点を見つけて、そこでつなぎましょう。</translation>
    </message>
    <message>
        <source>Find the point where the white stones would join, and play there first.</source>
        <translation>白石どうしがつながろうとする点を見つけて、先にそこに打ちましょう。</translation>
    </message>
    <message>
        <source>Look for the move that puts two white groups in atari at once.</source>
        <translation>白の二つの石を同時にアタリにする手を探しましょう。</translation>
    </message>
    <message>
        <source>Look for the move that leaves White one liberty and drives it to the edge.</source>
        <translation>白のダメを一つにして、盤の端へ追う手を探しましょう。</translation>
    </message>
    <message>
        <source>Do not chase: play a loose move that closes White&apos;s way out.</source>
        <translation>追いかけずに、白の逃げ道をふさぐゆるい手を打ちましょう。</translation>
    </message>
    <message>
        <source>Count each white group&apos;s liberties: find the one that has only one.</source>
        <translation>白の石それぞれのダメを数えて、一つしかないものを見つけましょう。</translation>
    </message>
    <message>
        <source>Look for the white stone in atari that you may take now.</source>
        <translation>今取ってよいアタリの白石を探しましょう。</translation>
    </message>
    <message>
        <source>Give White a stone: when White takes it, you take more back.</source>
        <translation>白に一子を取らせましょう。白が取ったら、もっと多く取り返せます。</translation>
    </message>
    <message>
        <source>Find the move that makes room for two separate eyes.</source>
        <translation>離れた二つの眼を作る場所を確保する手を見つけましょう。</translation>
    </message>
    <message>
        <source>Play the vital point, the one that decides between one eye and two.</source>
        <translation>一眼か二眼かを決める急所に打ちましょう。</translation>
    </message>
    <message>
        <source>An eye whose corners the other side holds is false: find the point that decides it.</source>
        <translation>角を相手に取られた眼は欠け眼です。それを決める点を見つけましょう。</translation>
    </message>
    <message>
        <source>Count both groups&apos; liberties before you play, and take White&apos;s first.</source>
        <translation>打つ前に両方の石のダメを数え、白のダメから詰めましょう。</translation>
    </message>
    <message>
        <source>Count the liberties of both groups: the one with more wins the race.</source>
        <translation>両方の石のダメを数えましょう。多い方が攻め合いに勝ちます。</translation>
    </message>
    <message>
        <source>A black stone there would have no liberty and capture nothing.</source>
        <translation>そこに打つ黒石はダメがなく、何も取れません。</translation>
    </message>
    <message>
        <source>Read White&apos;s best answer to each move: find the one White cannot escape.</source>
        <translation>それぞれの手への白の最善の応手を読み、白が逃げられない手を見つけましょう。</translation>
    </message>
    <message>
        <source>A liberty is an empty point next to the stone along a line, not across a corner.</source>
        <translation>ダメとは、石のすぐ隣の線上の空いた点のことで、斜めは含みません。</translation>
    </message>
    <message>
        <source>Fill each empty point next to the marked stone; the last one captures it.</source>
        <translation>印の石の隣の空いた点を一つずつ詰めましょう。最後の一手で取れます。</translation>
    </message>
    <message>
        <source>a pipe, not a file</source>
        <translation>ファイルではなくパイプ</translation>
    </message>
    <message>
        <source>a device, not a file</source>
        <translation>ファイルではなくデバイス</translation>
    </message>
    <message>
        <source>a socket, not a file</source>
        <translation>ファイルではなくソケット</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではない</translation>
    </message>
    <message>
        <source>a cycle of symbolic links</source>
        <translation>シンボリックリンクの循環</translation>
    </message>
    <message>
        <source>a symbolic link to nothing</source>
        <translation>リンク先のないシンボリックリンク</translation>
    </message>
    <message>
        <source>a folder seen before (a cycle of symbolic links)</source>
        <translation>すでに読んだフォルダ（シンボリックリンクの循環）</translation>
    </message>
    <message>
        <source>cannot make a folder in %1: %2</source>
        <translation>%1 にフォルダを作れない：%2</translation>
    </message>
    <message>
        <source>cannot copy it into the library</source>
        <translation>自分の問題にコピーできない</translation>
    </message>
    <message>
        <source>SZ[%1]: only square boards are supported</source>
        <translation>SZ[%1]：正方形の碁盤のみ対応しています</translation>
    </message>
    <message>
        <source>SZ[%1]: the board size must be 2 to 19</source>
        <translation>SZ[%1]：碁盤の大きさは 2 から 19 まで</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>%1 行目：%2</translation>
    </message>
    <message>
        <source>a move in the first node, where the position is set up</source>
        <translation>配置を置く最初のノードに手がある</translation>
    </message>
    <message>
        <source>%1 is illegal: occupied (line %2)</source>
        <translation>%1 は打てない手：すでに石がある（%2 行目）</translation>
    </message>
    <message>
        <source>%1 is illegal: suicide (line %2)</source>
        <translation>%1 は打てない手：自殺手（%2 行目）</translation>
    </message>
    <message>
        <source>%1 is illegal: a ko retake (line %2)</source>
        <translation>%1 は打てない手：コウの取り返し（%2 行目）</translation>
    </message>
    <message>
        <source>no moves to play</source>
        <translation>打つ手がない</translation>
    </message>
    <message>
        <source>a game record, not a problem: no setup and a main line of %1 moves</source>
        <translation>問題ではなく棋譜：配置がなく本譜が %1 手</translation>
    </message>
    <message>
        <source>no line of the tree is right</source>
        <translation>正解の変化がない</translation>
    </message>
    <message>
        <source>stones set up after the first node (line %1)</source>
        <translation>最初のノードの後に石を配置している（%1 行目）</translation>
    </message>
    <message>
        <source>a black and a white move in one node (line %1)</source>
        <translation>1 つのノードに黒と白の手がある（%1 行目）</translation>
    </message>
    <message>
        <source>a line deeper than %1 moves</source>
        <translation>%1 手より長い変化</translation>
    </message>
    <message>
        <source>%1[%2] is not a point of the board (line %3)</source>
        <translation>%1[%2] は碁盤の点ではない（%3 行目）</translation>
    </message>
    <message>
        <source>more than %1 nodes</source>
        <translation>ノードが %1 を超える</translation>
    </message>
    <message>
        <source>the store did not take the collection</source>
        <translation>コレクションを保存できなかった</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>%1 バイトより大きい</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1: problem %2: %3</source>
        <translation>%1：問題 %2：%3</translation>
    </message>
    <message>
        <source>the encoding %1 is not available</source>
        <translation>文字コード %1 が使えない</translation>
    </message>
    <message>
        <source>byte %1 is not %2 text</source>
        <translation>%1 バイト目が %2 の文字ではない</translation>
    </message>
    <message>
        <source>the encoding CA[%1] is not supported</source>
        <translation>文字コード CA[%1] には対応していない</translation>
    </message>
    <message>
        <source>not an SGF file: no game tree %1 in it</source>
        <translation>SGF ファイルではない：ゲームツリー %1 がない</translation>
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
    <message>
        <source>%1, where the hint points</source>
        <translation>%1、ヒントの場所</translation>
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
        <source>White runs out and has three liberties.</source>
        <translation>白が逃げ出して、ダメが3つになります。</translation>
    </message>
    <message>
        <source>White runs to its other stones.</source>
        <translation>白が逃げて、ほかの白石につながります。</translation>
    </message>
    <message>
        <source>White takes a liberty and wins the race.</source>
        <translation>白がダメを詰めて、攻め合いに勝ちます。</translation>
    </message>
    <message>
        <source>White takes the vital point and the group dies.</source>
        <translation>白が急所に打ち、黒は死にます。</translation>
    </message>
    <message>
        <source>Black captures the group: White never had two eyes.</source>
        <translation>黒が全部取ります。白に二眼はありません。</translation>
    </message>
    <message>
        <source>Black captures the white stones: they had no way out.</source>
        <translation>黒が取ります。白石に逃げ道はありません。</translation>
    </message>
    <message>
        <source>Black connects through the captured stone’s point and is safe.</source>
        <translation>黒は取った石の跡につないで、安全になります。</translation>
    </message>
    <message>
        <source>Black fills the last liberty and captures both stones.</source>
        <translation>黒が最後のダメを詰めて、2つの石を取ります。</translation>
    </message>
    <message>
        <source>Black fills the last liberty and captures three stones.</source>
        <translation>黒が最後のダメを詰めて、3つの石を取ります。</translation>
    </message>
    <message>
        <source>Black fills the last liberty, and both white stones are captured.</source>
        <translation>黒が最後のダメを詰め、白石2つが取られます。</translation>
    </message>
    <message>
        <source>Black has three or more liberties now: White cannot capture the stones.</source>
        <translation>黒はダメが3つ以上。白はもう取れません。</translation>
    </message>
    <message>
        <source>Black runs out and has four liberties.</source>
        <translation>黒が逃げ出して、ダメが4つになります。</translation>
    </message>
    <message>
        <source>Black wins the race and captures the white stones.</source>
        <translation>黒が攻め合いに勝ち、白石を取ります。</translation>
    </message>
    <message>
        <source>Black wins the race by one move and captures two stones.</source>
        <translation>黒が一手差で攻め合いに勝ち、2つの石を取ります。</translation>
    </message>
    <message>
        <source>Black’s wall is closed: the eight marked points are Black’s territory.</source>
        <translation>黒の壁が閉じました。印の8つの点は黒の地です。</translation>
    </message>
    <message>
        <source>The black stones are one string: White cannot cut them.</source>
        <translation>黒石はひとつながりです。白は切れません。</translation>
    </message>
    <message>
        <source>The corner stone captures three stones, so Black may play it.</source>
        <translation>隅の石は3つの石を取るので、黒は打てます。</translation>
    </message>
    <message>
        <source>The ladder meets White’s stone, and White escapes.</source>
        <translation>シチョウが白石にぶつかり、白は逃げ出します。</translation>
    </message>
    <message>
        <source>The white stones are cut apart for good.</source>
        <translation>白石は完全に切り離されました。</translation>
    </message>
    <message>
        <source>White cannot cut the black stones apart.</source>
        <translation>白は黒石を切り離せません。</translation>
    </message>
    <message>
        <source>White cannot escape: the ladder reaches the edge.</source>
        <translation>白は逃げられません。シチョウが盤端に届きます。</translation>
    </message>
    <message>
        <source>White cannot get out of the net and is captured.</source>
        <translation>白はゲタから出られず、取られます。</translation>
    </message>
    <message>
        <source>White closes the outside, but cannot fill both eyes: Black lives.</source>
        <translation>外をふさがれても眼は二つ。黒は生きています。</translation>
    </message>
    <message>
        <source>White is one move short: Black captures three stones.</source>
        <translation>白は一手足りません。黒が3つの石を取ります。</translation>
    </message>
    <message>
        <source>White may not retake at once, so Black fills the ko and keeps the point.</source>
        <translation>白はすぐ取り返せず、黒がコウをつぎます。</translation>
    </message>
    <message>
        <source>White pushes in, and Black connects at the other point.</source>
        <translation>白が押し込み、黒はもう一方の点でつなぎます。</translation>
    </message>
    <message>
        <source>White runs into the edge and is captured.</source>
        <translation>白は盤端に追い込まれて取られます。</translation>
    </message>
    <message>
        <source>White saves one string, and Black captures the other.</source>
        <translation>白は片方を助け、黒はもう片方を取ります。</translation>
    </message>
    <message>
        <source>White takes the stone, and Black recaptures all five at the same point.</source>
        <translation>白が取った点で、黒が5つ取り返します。</translation>
    </message>
    <message>
        <source>White took one stone, and Black takes back more at the same point: a snapback.</source>
        <translation>取られた跡で黒が取り返す、ウッテガエシです。</translation>
    </message>
    <message>
        <source>White’s atari fails: Black extends and the cut stands.</source>
        <translation>白のアタリは失敗。黒が伸びて切りが残ります。</translation>
    </message>
    <message>
        <source>White’s atari leaves one liberty, and Black captures the whole group.</source>
        <translation>アタリでダメが1つになり、黒が全部取ります。</translation>
    </message>
    <message>
        <source>White’s run ends with one liberty, and Black captures both stones.</source>
        <translation>逃げてもダメは1つ。黒が2つとも取ります。</translation>
    </message>
    <message>
        <source>With one real eye left, White is captured.</source>
        <translation>本物の眼がひとつだけになり、白は取られます。</translation>
    </message>
    <message>
        <source>White saves the stone.</source>
        <translation>白がその石を助けます。</translation>
    </message>
    <message>
        <source>White extends and has five liberties.</source>
        <translation>白が伸びて、ダメが5つになります。</translation>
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
    <message>
        <source>Back to Main (Alt+Left, Backspace)</source>
        <translation>メインに戻る（Alt+←、Backspace）</translation>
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
    <message>
        <source>Get it on the store for Android</source>
        <translation>Android 用をストアで入手</translation>
    </message>
</context>
<context>
    <name>LearningEntries</name>
    <message>
        <source>Your progress</source>
        <translation>学習の記録</translation>
    </message>
</context>
<context>
    <name>LessonEntry</name>
    <message>
        <source>New here? See how it works before the first problem.</source>
        <translation>はじめてですか？最初の問題の前に基本を見てみましょう。</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>How it works, the lesson of chapter %1</source>
        <translation>基本、チャプター%1のレッスン</translation>
    </message>
</context>
<context>
    <name>LessonScreen</name>
    <message>
        <source>Lesson %1, %2</source>
        <translation>レッスン%1、%2</translation>
    </message>
    <message>
        <source>‹ Chapter %1</source>
        <translation>‹ チャプター%1</translation>
    </message>
    <message>
        <source>Back to chapter %1</source>
        <translation>チャプター%1に戻る</translation>
    </message>
    <message>
        <source>Back to the chapter (Alt+Left, Backspace)</source>
        <translation>チャプターに戻る（Alt+←、Backspace）</translation>
    </message>
    <message>
        <source>Board %1 of %2</source>
        <translation>盤 %1/%2</translation>
    </message>
    <message>
        <source>How it works · %1</source>
        <translation>基本 · %1</translation>
    </message>
    <message>
        <source>This board cannot be shown.</source>
        <translation>この盤は表示できません。</translation>
    </message>
    <message>
        <source>Next board</source>
        <translation>次の盤</translation>
    </message>
    <message>
        <source>First board</source>
        <translation>最初の盤</translation>
    </message>
    <message>
        <source>To the problems</source>
        <translation>問題へ</translation>
    </message>
    <message>
        <source>To the problems of chapter %1</source>
        <translation>チャプター%1の問題へ</translation>
    </message>
</context>
<context>
    <name>Lessons</name>
    <message>
        <source>The empty points next to a stone are its liberties. Black takes them one by one, and a stone with no liberty left is captured. Running along the edge does not help White here.</source>
        <comment>A1</comment>
        <translation>石のとなりの空いた点が、その石のダメです。黒がダメを1つずつ詰め、ダメがなくなった石は取られます。ここでは白が辺に沿って逃げても助かりません。</translation>
    </message>
    <message>
        <source>Stones in atari have one liberty left. Add a stone there: it joins them and brings new liberties. With three or more they are out of danger for now.</source>
        <comment>B1</comment>
        <translation>アタリの石はダメが1つしか残っていません。そこに石を足せば、つながって新しいダメが増えます。ダメが3つ以上あれば、ひとまず安全です。</translation>
    </message>
    <message>
        <source>When your stones are in atari, look at the white stones around them. Capturing one that is in atari gives your stones its point as a new liberty.</source>
        <comment>C1</comment>
        <translation>自分の石がアタリになったら、周りの白石を見てください。アタリの白石を取れば、その跡が新しいダメになります。</translation>
    </message>
    <message>
        <source>Two black strings are connected when White cannot cut between them. Black’s move makes a bamboo joint: wherever White pushes in, Black fills the other point.</source>
        <comment>D1</comment>
        <translation>白が間を切れなければ、2つの黒石はつながっています。黒の一手で竹の節の形になり、白がどちらに押し込んでも、黒はもう一方を埋めます。</translation>
    </message>
    <message>
        <source>Stones that touch only at a corner can be cut. Black plays between them, and White has two weak strings instead of one strong one.</source>
        <comment>E1</comment>
        <translation>角でしか接していない石は切れます。黒が間に打つと、白は強い1つの石ではなく、弱い2つの石になります。</translation>
    </message>
    <message>
        <source>A double atari puts two white strings in atari with one stone. White can save only one of them, and Black captures the other.</source>
        <comment>F1</comment>
        <translation>両アタリは、1つの石で2つの白石を同時にアタリにします。白は片方しか助けられず、黒がもう片方を取ります。</translation>
    </message>
    <message>
        <source>In a ladder Black ataris again and again from the side that drives White on. Each time White extends, it still has only two liberties, until it runs into the edge.</source>
        <comment>G1</comment>
        <translation>シチョウでは、黒は白を追い立てる側から何度もアタリをかけます。白が伸びるたびにダメは2つのままで、ついに盤端にぶつかります。</translation>
    </message>
    <message>
        <source>A white stone on the ladder’s path breaks it. When the running stones reach it, they join it and have plenty of liberties.</source>
        <comment>G2</comment>
        <translation>シチョウの通り道に白石があると、シチョウは成立しません。逃げる石がそこに届けば、つながってダメがたくさんになります。</translation>
    </message>
    <message>
        <source>When a ladder would not work, a net can: Black’s stone stands a little away and closes both ways out at once.</source>
        <comment>H1</comment>
        <translation>シチョウがだめなときは、ゲタが使えます。黒石は少し離れて立ち、2つの逃げ道を同時にふさぎます。</translation>
    </message>
    <message>
        <source>A string with one liberty left is in atari: Black can take it on the next move. White may run, but a run that still has one liberty is still in atari.</source>
        <comment>I1</comment>
        <translation>ダメが1つしかない石はアタリで、黒は次の一手で取れます。白が逃げても、ダメが1つのままならまだアタリです。</translation>
    </message>
    <message>
        <source>A ko is a stone that can be taken back and forth. After Black takes it, White may not take back at once and has to play elsewhere first.</source>
        <comment>J1</comment>
        <translation>コウは、取ったり取り返したりできる石の形です。黒が取ったあと、白はすぐには取り返せず、先に他の所に打たなければなりません。</translation>
    </message>
    <message>
        <source>In a snapback Black throws in a stone that White can take. Taking it leaves White’s stones with one liberty, and Black captures them all at once.</source>
        <comment>K1</comment>
        <translation>ウッテガエシでは、黒は白が取れる石をわざと打ち込みます。白がそれを取ると白石はダメが1つになり、黒がまとめて取ります。</translation>
    </message>
    <message>
        <source>A group lives when it has two separate eyes: White cannot fill both. Black’s stone in the middle splits the space into two eyes.</source>
        <comment>L1</comment>
        <translation>離れた二眼があれば石は生きています。白は両方を詰められません。真ん中の黒石が、空間を二眼に分けます。</translation>
    </message>
    <message>
        <source>A group needs two eyes to live. Black’s stone on the vital point, the middle of White’s space, leaves room for one eye only.</source>
        <comment>M1</comment>
        <translation>生きるには二眼が必要です。白の空間の真ん中、急所に黒が打つと、眼はひとつ分しか作れません。</translation>
    </message>
    <message>
        <source>An eye is real when the stones around it are safe. The eye at the top is false: Black ataris its wall stone, and White must fill the eye to save it.</source>
        <comment>N1</comment>
        <translation>周りの石が安全なら、その眼は本物の眼です。上の眼は欠け眼です。黒が壁の石にアタリをかけると、白は眼を埋めてつながるしかありません。</translation>
    </message>
    <message>
        <source>In a capturing race, count each side’s liberties. Here both strings have two; Black plays first, so Black takes White’s last liberty first.</source>
        <comment>O1</comment>
        <translation>攻め合いでは、両方のダメを数えます。ここではどちらもダメが2つで、黒が先に打つので、黒が先に白の最後のダメを詰めます。</translation>
    </message>
    <message>
        <source>Each side fills the other’s liberties, one a move. Three against three, and Black, who starts, captures first.</source>
        <comment>P1</comment>
        <translation>お互いに相手のダメを一手に1つずつ詰めます。3対3なら、先に打つ黒が先に取ります。</translation>
    </message>
    <message>
        <source>Black may not play where the stone would have no liberty, like the corner inside White’s stones. Once White has no other liberty, that point captures, so it is allowed.</source>
        <comment>Q1</comment>
        <translation>白石の中の隅のように、打った石にダメがない点には黒は打てません。白のダメがほかになくなれば、その点に打つと白を取れるので、打ってよくなります。</translation>
    </message>
    <message>
        <source>Review: before starting a ladder, look where it runs. Atari from the side that drives White towards the edge.</source>
        <comment>R1</comment>
        <translation>復習：シチョウを始める前に、どこへ進むか見てください。白を盤端へ追い立てる側からアタリをかけます。</translation>
    </message>
    <message>
        <source>Count a string’s liberties: the empty points next to any of its stones. These two white stones have two; Black takes one, and White’s extension still leaves only one.</source>
        <comment>S1</comment>
        <translation>石のダメを数えましょう。どれかの石のとなりの空いた点がダメです。この2つの白石はダメが2つ。黒が1つ詰めると、白が伸びてもダメは1つのままです。</translation>
    </message>
    <message>
        <source>Territory is the empty points that only Black’s stones surround. Black closes the gap, blocks White’s push at the edge, and the corner stays Black’s.</source>
        <comment>T1</comment>
        <translation>地とは、黒石だけが囲んでいる空いた点のことです。黒がすき間を閉じ、辺での白の押しを止めれば、隅は黒の地のままです。</translation>
    </message>
    <message>
        <source>To capture, fill every liberty of the white stones, one by one. The last one takes them off the board.</source>
        <comment>X1</comment>
        <translation>取るには、白石のダメを1つずつすべて詰めます。最後の1つで白石は盤から取り除かれます。</translation>
    </message>
</context>
<context>
    <name>LibraryEntry</name>
    <message>
        <source>Your problems</source>
        <translation>自分の問題</translation>
    </message>
    <message>
        <source>Problem files you add</source>
        <translation>追加した問題ファイル</translation>
    </message>
</context>
<context>
    <name>LibraryProblem</name>
    <message>
        <source>%1, solved</source>
        <translation>%1、解決済み</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>解決済み</translation>
    </message>
    <message>
        <source>White to play.</source>
        <translation>白番です。</translation>
    </message>
    <message>
        <source>Black to play.</source>
        <translation>黒番です。</translation>
    </message>
    <message>
        <source>That point is taken.</source>
        <translation>そこにはもう石があります。</translation>
    </message>
    <message>
        <source>A stone there would have no liberty.</source>
        <translation>そこに打つと石のダメがなくなります。</translation>
    </message>
    <message>
        <source>Your
problems</source>
        <translation>自分の
問題</translation>
    </message>
    <message>
        <source>Back to your problems</source>
        <translation>自分の問題に戻る</translation>
    </message>
    <message>
        <source>Solve again</source>
        <translation>もう一度解く</translation>
    </message>
    <message>
        <source>Replay the right line</source>
        <translation>正解手順を再生</translation>
    </message>
    <message>
        <source>Next problem</source>
        <translation>次の問題</translation>
    </message>
    <message>
        <source>Opening the problem…</source>
        <translation>問題を開いています…</translation>
    </message>
</context>
<context>
    <name>LibraryScreen</name>
    <message>
        <source>Your problems</source>
        <translation>自分の問題</translation>
    </message>
    <message>
        <source>‹ Your problems</source>
        <translation>‹ 自分の問題</translation>
    </message>
    <message>
        <source>Back to your problems</source>
        <translation>自分の問題に戻る</translation>
    </message>
    <message>
        <source>Reading problem files: %1 of %2</source>
        <translation>問題ファイルを読み込み中：%1 / %2</translation>
    </message>
    <message>
        <source>%1 of %2 solved</source>
        <translation>%2問中%1問解決</translation>
    </message>
    <message>
        <source>No problems yet: add a problem file (SGF) or a folder of them.</source>
        <translation>まだ問題がありません。問題ファイル（SGF）か、そのフォルダを追加してください。</translation>
    </message>
    <message>
        <source>Collections: %1</source>
        <translation>コレクション：%1</translation>
    </message>
    <message>
        <source>Add problems…</source>
        <translation>問題を追加…</translation>
    </message>
    <message>
        <source>Add a folder…</source>
        <translation>フォルダを追加…</translation>
    </message>
    <message>
        <source>Problems added: %1. Left out: %2.</source>
        <translation>追加した問題：%1。除外：%2。</translation>
    </message>
    <message>
        <source>Show the collections</source>
        <translation>コレクションを表示</translation>
    </message>
    <message>
        <source>Why were problems left out?</source>
        <translation>除外された理由は？</translation>
    </message>
    <message>
        <source>%1, %2 of %3 solved</source>
        <translation>%1、%3問中%2問解決</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1を削除</translation>
    </message>
    <message>
        <source>Remove %1 (problems: %2) from your problems? What you solved stays solved if you add them again.</source>
        <translation>%1（問題数：%2）を自分の問題から削除しますか？もう一度追加すれば、解いた問題は解決済みのままです。</translation>
    </message>
    <message>
        <source>Add problems</source>
        <translation>問題を追加</translation>
    </message>
    <message>
        <source>Problem files (*.sgf *.SGF)</source>
        <translation>問題ファイル (*.sgf *.SGF)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Add a folder of problems</source>
        <translation>問題のフォルダを追加</translation>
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
        <source>Seki, Go problems for beginners</source>
        <translation>Seki、初心者のための囲碁問題</translation>
    </message>
    <message>
        <source>Privacy choices</source>
        <translation>プライバシー設定</translation>
    </message>
</context>
<context>
    <name>MainBelowTheFold</name>
    <message>
        <source>Read the blog</source>
        <translation>ブログを読む</translation>
    </message>
    <message>
        <source>More apps</source>
        <translation>ほかのアプリ</translation>
    </message>
    <message>
        <source>Board coordinates</source>
        <translation>碁盤の座標</translation>
    </message>
    <message>
        <source>Review missed problems</source>
        <translation>間違えた問題を復習</translation>
    </message>
    <message>
        <source>on Android</source>
        <translation>Android 用</translation>
    </message>
    <message>
        <source>%1, on Android</source>
        <translation>%1、Android 用</translation>
    </message>
</context>
<context>
    <name>MorePractice</name>
    <message>
        <source>More practice</source>
        <translation>もっと練習</translation>
    </message>
    <message>
        <source>More practice for chapter %1</source>
        <translation>チャプター%1をもっと練習</translation>
    </message>
</context>
<context>
    <name>PracticeEntry</name>
    <message>
        <source>Practice</source>
        <translation>練習</translation>
    </message>
    <message>
        <source>New problems for the chapters&apos; themes</source>
        <translation>各チャプターのテーマの新しい問題</translation>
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
    <message>
        <source>Previous problem (P, Page Up)</source>
        <translation>前の問題（P、Page Up）</translation>
    </message>
    <message>
        <source>Back to the chapter (P, Page Up)</source>
        <translation>チャプターに戻る（P、Page Up）</translation>
    </message>
    <message>
        <source>Back to Main (Alt+Left, Backspace)</source>
        <translation>メインに戻る（Alt+←、Backspace）</translation>
    </message>
    <message>
        <source>Next problem (N, Page Down)</source>
        <translation>次の問題（N、Page Down）</translation>
    </message>
    <message>
        <source>Back to the chapter (N, Page Down)</source>
        <translation>チャプターに戻る（N、Page Down）</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Hint: where to look</source>
        <translation>ヒント：どこを見るか</translation>
    </message>
    <message>
        <source>Hint: the idea</source>
        <translation>ヒント：考え方</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Your progress</source>
        <translation>学習の記録</translation>
    </message>
    <message>
        <source>‹ Main</source>
        <translation>‹ メイン</translation>
    </message>
    <message>
        <source>Back to Main</source>
        <translation>メインに戻る</translation>
    </message>
    <message>
        <source>Days in a row with a problem solved: %1</source>
        <translation>連続して問題を解いた日数：%1</translation>
    </message>
    <message>
        <source>Problems solved per day, last eight weeks</source>
        <translation>1日に解いた問題数（過去8週間）</translation>
    </message>
    <message>
        <source>%1: %2 solved</source>
        <translation>%1：%2問正解</translation>
    </message>
    <message>
        <source>solved now</source>
        <translation>現在の正解</translation>
    </message>
    <message>
        <source>at the first try</source>
        <translation>一度目で正解</translation>
    </message>
    <message>
        <source>Chapter %1, %2: %3 of %4 solved, %5 at the first try</source>
        <translation>第%1章、%2：%4問中%3問正解、一度目で正解 %5問</translation>
    </message>
    <message>
        <source>Export progress</source>
        <translation>記録を書き出す</translation>
    </message>
    <message>
        <source>Import progress</source>
        <translation>記録を読み込む</translation>
    </message>
    <message>
        <source>Progress files (*.json)</source>
        <translation>記録ファイル (*.json)</translation>
    </message>
    <message>
        <source>The progress is saved in the file.</source>
        <translation>記録をファイルに保存しました。</translation>
    </message>
    <message>
        <source>The progress could not be saved: %1</source>
        <translation>記録を保存できませんでした：%1</translation>
    </message>
    <message>
        <source>The file cannot be read. Nothing was changed.</source>
        <translation>ファイルを読み込めません。何も変更していません。</translation>
    </message>
    <message>
        <source>This is not a Seki progress file. Nothing was changed.</source>
        <translation>Seki の記録ファイルではありません。何も変更していません。</translation>
    </message>
    <message>
        <source>This file comes from a newer Seki. Nothing was changed.</source>
        <translation>このファイルは新しい版の Seki で作られました。何も変更していません。</translation>
    </message>
    <message>
        <source>This progress file is damaged. Nothing was changed.</source>
        <translation>この記録ファイルは壊れています。何も変更していません。</translation>
    </message>
    <message>
        <source>The file holds nothing that is not here already.</source>
        <translation>このファイルには新しい記録がありません。</translation>
    </message>
    <message>
        <source>Import this progress? Problems newly solved: %1. Attempts added to the history: %2. Review boxes changed: %3. Settings changed: %4. Nothing solved here is lost.</source>
        <translation>この記録を読み込みますか？ 新たに正解になる問題：%1。履歴に加わる挑戦：%2。変わる復習：%3。変わる設定：%4。ここでの正解は失われません。</translation>
    </message>
    <message>
        <source>The progress is imported.</source>
        <translation>記録を読み込みました。</translation>
    </message>
    <message>
        <source>The import could not be saved. Nothing was changed.</source>
        <translation>読み込みを保存できませんでした。何も変更していません。</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>読み込む</translation>
    </message>
    <message>
        <source>Practice, %1: %2 of %3 solved, %4 at the first try</source>
        <translation>練習、%1：%3問中%2問正解、一度目で正解 %4問</translation>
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
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAC</comment>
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
        <source>Black to play. Make the marked black group live: make sure both eyes are real.</source>
        <comment>NAE</comment>
        <translation>黒番です。二つの眼をどちらも本物の眼にして、印の黒石を生かしてください。</translation>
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
        <source>Black to play. Capture the marked white stones.</source>
        <comment>RAD</comment>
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
        <comment>GAD</comment>
        <translation>黒番です。印の白石をシチョウで取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones in a ladder.</source>
        <comment>GAJ</comment>
        <translation>黒番です。印の白石をシチョウで取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone.</source>
        <comment>BAF</comment>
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
        <comment>HAE</comment>
        <translation>黒番です。印の白石をゲタで取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAG</comment>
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
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAJ</comment>
        <translation>黒番です。印の白石を取ってください。</translation>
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
        <source>Black to play. Capture the marked white stones.</source>
        <comment>OAK</comment>
        <translation>黒番です。印の白石をすべて取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>RAG</comment>
        <translation>黒番です。印の白石を殺してください。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAA</comment>
        <translation>黒番です。印の黒石を助けてください。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAB</comment>
        <translation>黒番です。印の黒石を助けてください。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone.</source>
        <comment>BAE</comment>
        <translation>黒番です。印の黒石を助けてください。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone.</source>
        <comment>BAK</comment>
        <translation>黒番です。印の黒石を助けてください。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAM</comment>
        <translation>黒番です。印の黒石を助けてください。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAN</comment>
        <translation>黒番です。印の黒石を助けてください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones.</source>
        <comment>GAA</comment>
        <translation>黒番です。印の白石をすべて取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones.</source>
        <comment>GAB</comment>
        <translation>黒番です。印の白石をすべて取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone in a ladder.</source>
        <comment>GAC</comment>
        <translation>黒番です。印の白石をシチョウで取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone in a ladder.</source>
        <comment>GAE</comment>
        <translation>黒番です。印の白石をシチョウで取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones in a ladder.</source>
        <comment>GAG</comment>
        <translation>黒番です。印の白石をシチョウで取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone in a ladder.</source>
        <comment>GAI</comment>
        <translation>黒番です。印の白石をシチョウで取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAF</comment>
        <translation>黒番です。印の白石をゲタで取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stones in a net.</source>
        <comment>HAH</comment>
        <translation>黒番です。印の白石をゲタで取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live: make sure both eyes are real.</source>
        <comment>NAD</comment>
        <translation>黒番です。二つの眼をどちらも本物の眼にして、印の黒石を生かしてください。</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live: make sure both eyes are real.</source>
        <comment>NAF</comment>
        <translation>黒番です。二つの眼をどちらも本物の眼にして、印の黒石を生かしてください。</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group: make one of its eyes false.</source>
        <comment>NAI</comment>
        <translation>黒番です。白の眼を一つ欠け眼にして、印の白石を殺してください。</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group: make one of its eyes false.</source>
        <comment>NAJ</comment>
        <translation>黒番です。白の眼を一つ欠け眼にして、印の白石を殺してください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones.</source>
        <comment>RAC</comment>
        <translation>黒番です。印の白石をすべて取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAF</comment>
        <translation>黒番です。印の白石を取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAK</comment>
        <translation>黒番です。印の白石を取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAL</comment>
        <translation>黒番です。印の白石を取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAM</comment>
        <translation>黒番です。印の白石を取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stones in a net.</source>
        <comment>HAC</comment>
        <translation>黒番です。印の白石をゲタで取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAD</comment>
        <translation>黒番です。印の白石をゲタで取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAA</comment>
        <translation>黒番です。印の白石を取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones.</source>
        <comment>RAB</comment>
        <translation>黒番です。印の白石をすべて取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAE</comment>
        <translation>黒番です。印の白石を取ってください。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone.</source>
        <comment>BAD</comment>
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
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAI</comment>
        <translation>黒番です。印の黒石を助けてください。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone.</source>
        <comment>BAJ</comment>
        <translation>黒番です。印の黒石を助けてください。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAL</comment>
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
<context>
    <name>ThemeChoice</name>
    <message>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>As the system</source>
        <translation>システムに合わせる</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>%1: %2, chosen</source>
        <translation>%1：%2、選択中</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
</context>
</TS>
