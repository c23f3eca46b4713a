<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>BannerView</name>
    <message>
        <source>%1  ·  Get it on the store</source>
        <translation>%1  ·  前往商店下載</translation>
    </message>
    <message>
        <source>Ad</source>
        <translation>廣告</translation>
    </message>
    <message>
        <source>Ad: %1, get it on the store</source>
        <translation>廣告：%1，前往商店下載</translation>
    </message>
    <message>
        <source>Ad: %1, get it on the store for Android</source>
        <translation>廣告：%1，前往 Android 商店下載</translation>
    </message>
    <message>
        <source>%1  ·  Get it for Android</source>
        <translation>%1  ·  下載 Android 版</translation>
    </message>
</context>
<context>
    <name>Behaviours</name>
    <message>
        <source>All clear</source>
        <translation>全部完成</translation>
    </message>
    <message>
        <source>Complete : </source>
        <translation>已完成：</translation>
    </message>
    <message>
        <source>Try to think it through again~!</source>
        <translation>再好好想一想～！</translation>
    </message>
    <message>
        <source>That’s correct~!</source>
        <translation>答對了～！</translation>
    </message>
    <message>
        <source>Back to 
 Main</source>
        <translation>返回
主畫面</translation>
    </message>
    <message>
        <source>Next 
 Question</source>
        <translation>下一題</translation>
    </message>
    <message>
        <source>Solve 
 again</source>
        <translation>重新
解題</translation>
    </message>
    <message>
        <source>Previous 
 Question</source>
        <translation>上一題</translation>
    </message>
    <message>
        <source>Chapter %1 finished: every problem solved</source>
        <translation>第%1章完成：全部解答</translation>
    </message>
    <message>
        <source>The last problem of chapter %1</source>
        <translation>第%1章的最後一題</translation>
    </message>
    <message>
        <source>Next chapter: %1 · %2</source>
        <translation>下一章：%1 · %2</translation>
    </message>
    <message>
        <source>Continue: %1, problem %2</source>
        <translation>繼續：%1，第%2題</translation>
    </message>
    <message>
        <source>Review: %1 due</source>
        <translation>複習：%1題待做</translation>
    </message>
    <message>
        <source>Review done: %1 of %2 right at the first touch</source>
        <translation>複習完成：%2題中%1題第一手就答對</translation>
    </message>
    <message>
        <source>Nothing is due for review</source>
        <translation>現在沒有要複習的題目</translation>
    </message>
    <message>
        <source>Count the white stones&apos; liberties: take the last one.</source>
        <translation>數一數白子的氣：緊掉最後一口。</translation>
    </message>
    <message>
        <source>Look for the move that gives the marked black stone more liberties.</source>
        <translation>找一手讓標記的黑子氣更多的棋。</translation>
    </message>
    <message>
        <source>Capture the white stones that hold your stones in atari.</source>
        <translation>吃掉把你的棋子叫吃的白子。</translation>
    </message>
    <message>
        <source>Find the point where White would cut, and join your stones there.</source>
        <translation>找到白棋要切斷的地方，在那裡連起來。</translation>
    </message>
    <message>
        <source>Find the point where the white stones would join, and play there first.</source>
        <translation>找到白子要連起來的地方，搶先下在那裡。</translation>
    </message>
    <message>
        <source>Look for the move that puts two white groups in atari at once.</source>
        <translation>找一手同時叫吃兩塊白棋的棋。</translation>
    </message>
    <message>
        <source>Look for the move that leaves White one liberty and drives it to the edge.</source>
        <translation>找一手讓白棋只剩一口氣、並把它趕向邊上的棋。</translation>
    </message>
    <message>
        <source>Do not chase: play a loose move that closes White&apos;s way out.</source>
        <translation>不要追：下一手鬆著，堵住白棋的出路。</translation>
    </message>
    <message>
        <source>Count each white group&apos;s liberties: find the one that has only one.</source>
        <translation>數一數每塊白棋的氣：找出只剩一口氣的那塊。</translation>
    </message>
    <message>
        <source>Look for the white stone in atari that you may take now.</source>
        <translation>找出現在就可以提掉的被叫吃的白子。</translation>
    </message>
    <message>
        <source>Give White a stone: when White takes it, you take more back.</source>
        <translation>送給白棋一顆子：白棋提掉後，你能提回更多。</translation>
    </message>
    <message>
        <source>Find the move that makes room for two separate eyes.</source>
        <translation>找一手能留出兩隻分開的眼的位置的棋。</translation>
    </message>
    <message>
        <source>Play the vital point, the one that decides between one eye and two.</source>
        <translation>下在要點上，它決定是一隻眼還是兩隻眼。</translation>
    </message>
    <message>
        <source>An eye whose corners the other side holds is false: find the point that decides it.</source>
        <translation>角被對方佔住的眼是假眼：找出決定它的那一點。</translation>
    </message>
    <message>
        <source>Count both groups&apos; liberties before you play, and take White&apos;s first.</source>
        <translation>下之前先數兩塊棋的氣，先緊白棋的氣。</translation>
    </message>
    <message>
        <source>Count the liberties of both groups: the one with more wins the race.</source>
        <translation>數一數兩塊棋的氣：氣多的一方贏得對殺。</translation>
    </message>
    <message>
        <source>A black stone there would have no liberty and capture nothing.</source>
        <translation>黑子下在那裡會沒有氣，也吃不掉任何子。</translation>
    </message>
    <message>
        <source>Read White&apos;s best answer to each move: find the one White cannot escape.</source>
        <translation>算清白棋對每一手的最好應對：找出白棋逃不掉的那一手。</translation>
    </message>
    <message>
        <source>A liberty is an empty point next to the stone along a line, not across a corner.</source>
        <translation>氣是棋子旁邊沿著線相鄰的空點，斜著的不算。</translation>
    </message>
    <message>
        <source>Fill each empty point next to the marked stone; the last one captures it.</source>
        <translation>把標記的子旁邊的空點一個個緊上；最後一手就吃掉它。</translation>
    </message>
    <message>
        <source>a pipe, not a file</source>
        <translation>是管道，不是檔案</translation>
    </message>
    <message>
        <source>a device, not a file</source>
        <translation>是裝置，不是檔案</translation>
    </message>
    <message>
        <source>a socket, not a file</source>
        <translation>是通訊端，不是檔案</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是一般檔案</translation>
    </message>
    <message>
        <source>a cycle of symbolic links</source>
        <translation>符號連結形成循環</translation>
    </message>
    <message>
        <source>a symbolic link to nothing</source>
        <translation>指向不存在目標的符號連結</translation>
    </message>
    <message>
        <source>a folder seen before (a cycle of symbolic links)</source>
        <translation>已讀過的資料夾（符號連結形成循環）</translation>
    </message>
    <message>
        <source>cannot make a folder in %1: %2</source>
        <translation>無法在 %1 中建立資料夾：%2</translation>
    </message>
    <message>
        <source>cannot copy it into the library</source>
        <translation>無法複製到我的習題中</translation>
    </message>
    <message>
        <source>SZ[%1]: only square boards are supported</source>
        <translation>SZ[%1]：只支援正方形棋盤</translation>
    </message>
    <message>
        <source>SZ[%1]: the board size must be 2 to 19</source>
        <translation>SZ[%1]：棋盤大小必須在 2 到 19 之間</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>a move in the first node, where the position is set up</source>
        <translation>在擺放局面的第一個節點裡有著法</translation>
    </message>
    <message>
        <source>%1 is illegal: occupied (line %2)</source>
        <translation>%1 不合規則：該點已有棋子（第 %2 行）</translation>
    </message>
    <message>
        <source>%1 is illegal: suicide (line %2)</source>
        <translation>%1 不合規則：自殺（第 %2 行）</translation>
    </message>
    <message>
        <source>%1 is illegal: a ko retake (line %2)</source>
        <translation>%1 不合規則：立即提回劫（第 %2 行）</translation>
    </message>
    <message>
        <source>no moves to play</source>
        <translation>沒有可下的著法</translation>
    </message>
    <message>
        <source>a game record, not a problem: no setup and a main line of %1 moves</source>
        <translation>是棋譜，不是題目：沒有擺子，主線有 %1 手</translation>
    </message>
    <message>
        <source>no line of the tree is right</source>
        <translation>沒有正確的變化</translation>
    </message>
    <message>
        <source>stones set up after the first node (line %1)</source>
        <translation>在第一個節點之後擺放棋子（第 %1 行）</translation>
    </message>
    <message>
        <source>a black and a white move in one node (line %1)</source>
        <translation>一個節點裡同時有黑棋和白棋的著法（第 %1 行）</translation>
    </message>
    <message>
        <source>a line deeper than %1 moves</source>
        <translation>有一條變化超過 %1 手</translation>
    </message>
    <message>
        <source>%1[%2] is not a point of the board (line %3)</source>
        <translation>%1[%2] 不是棋盤上的點（第 %3 行）</translation>
    </message>
    <message>
        <source>more than %1 nodes</source>
        <translation>節點超過 %1 個</translation>
    </message>
    <message>
        <source>the store did not take the collection</source>
        <translation>無法儲存該合集</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>大於 %1 位元組</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1: problem %2: %3</source>
        <translation>%1：第 %2 題：%3</translation>
    </message>
    <message>
        <source>the encoding %1 is not available</source>
        <translation>編碼 %1 無法使用</translation>
    </message>
    <message>
        <source>byte %1 is not %2 text</source>
        <translation>第 %1 個位元組不是 %2 文字</translation>
    </message>
    <message>
        <source>the encoding CA[%1] is not supported</source>
        <translation>不支援編碼 CA[%1]</translation>
    </message>
    <message>
        <source>not an SGF file: no game tree %1 in it</source>
        <translation>不是 SGF 檔案：其中沒有棋譜樹 %1</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Board</source>
        <translation>棋盤</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空點</translation>
    </message>
    <message>
        <source>black stone</source>
        <translation>黑子</translation>
    </message>
    <message>
        <source>white stone</source>
        <translation>白子</translation>
    </message>
    <message>
        <source>%1, found</source>
        <translation>%1，已找到</translation>
    </message>
    <message>
        <source>%1, marked</source>
        <translation>%1，已標記</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>%1, where the hint points</source>
        <translation>%1，提示所指之處</translation>
    </message>
</context>
<context>
    <name>Captions</name>
    <message>
        <source>White ataris again and the stone cannot escape.</source>
        <translation>白棋再次叫吃，這顆子逃不掉了。</translation>
    </message>
    <message>
        <source>White blocks and the stone cannot escape.</source>
        <translation>白棋擋住，這顆子逃不掉了。</translation>
    </message>
    <message>
        <source>White captures a stone.</source>
        <translation>白棋吃掉一顆子。</translation>
    </message>
    <message>
        <source>White captures and cuts.</source>
        <translation>白棋吃子並切斷。</translation>
    </message>
    <message>
        <source>White captures and lives.</source>
        <translation>白棋吃子做活。</translation>
    </message>
    <message>
        <source>White captures five stones.</source>
        <translation>白棋吃掉五顆子。</translation>
    </message>
    <message>
        <source>White captures four stones.</source>
        <translation>白棋吃掉四顆子。</translation>
    </message>
    <message>
        <source>White captures the cutting stone.</source>
        <translation>白棋吃掉了切斷的子。</translation>
    </message>
    <message>
        <source>White captures the stone.</source>
        <translation>白棋吃掉了這顆子。</translation>
    </message>
    <message>
        <source>White captures the stones.</source>
        <translation>白棋吃掉了這些子。</translation>
    </message>
    <message>
        <source>White captures three stones.</source>
        <translation>白棋吃掉三顆子。</translation>
    </message>
    <message>
        <source>White captures two stones.</source>
        <translation>白棋吃掉兩顆子。</translation>
    </message>
    <message>
        <source>White chases the stone and captures it.</source>
        <translation>白棋追著這顆子把它吃掉。</translation>
    </message>
    <message>
        <source>White connects.</source>
        <translation>白棋連上了。</translation>
    </message>
    <message>
        <source>White cuts.</source>
        <translation>白棋切斷。</translation>
    </message>
    <message>
        <source>White extends and has four liberties.</source>
        <translation>白棋長出，有了四口氣。</translation>
    </message>
    <message>
        <source>White extends and has three liberties.</source>
        <translation>白棋長出，有了三口氣。</translation>
    </message>
    <message>
        <source>White extends and has two liberties.</source>
        <translation>白棋長出，有了兩口氣。</translation>
    </message>
    <message>
        <source>White lives with two eyes.</source>
        <translation>白棋做出兩隻眼活了。</translation>
    </message>
    <message>
        <source>White protects the cutting point.</source>
        <translation>白棋補住斷點。</translation>
    </message>
    <message>
        <source>White runs out and has three liberties.</source>
        <translation>白棋逃出，有了三口氣。</translation>
    </message>
    <message>
        <source>White runs to its other stones.</source>
        <translation>白棋逃出，和其他白子連在一起。</translation>
    </message>
    <message>
        <source>White takes a liberty and wins the race.</source>
        <translation>白棋緊了一口氣，贏得對殺。</translation>
    </message>
    <message>
        <source>White takes the vital point and the group dies.</source>
        <translation>白棋佔到要點，這塊棋死了。</translation>
    </message>
    <message>
        <source>Black captures the group: White never had two eyes.</source>
        <translation>黑棋提掉整塊白棋：白棋始終沒有兩隻眼。</translation>
    </message>
    <message>
        <source>Black captures the white stones: they had no way out.</source>
        <translation>黑棋吃掉白子：白子無路可逃。</translation>
    </message>
    <message>
        <source>Black connects through the captured stone’s point and is safe.</source>
        <translation>黑棋在提子的位置連上，安全了。</translation>
    </message>
    <message>
        <source>Black fills the last liberty and captures both stones.</source>
        <translation>黑棋緊掉最後一口氣，提掉兩顆子。</translation>
    </message>
    <message>
        <source>Black fills the last liberty and captures three stones.</source>
        <translation>黑棋緊掉最後一口氣，提掉三顆子。</translation>
    </message>
    <message>
        <source>Black fills the last liberty, and both white stones are captured.</source>
        <translation>黑棋緊掉最後一口氣，兩顆白子被提掉。</translation>
    </message>
    <message>
        <source>Black has three or more liberties now: White cannot capture the stones.</source>
        <translation>黑棋現在有三口氣以上：白棋吃不掉了。</translation>
    </message>
    <message>
        <source>Black runs out and has four liberties.</source>
        <translation>黑棋逃出，有了四口氣。</translation>
    </message>
    <message>
        <source>Black wins the race and captures the white stones.</source>
        <translation>黑棋贏得對殺，提掉白子。</translation>
    </message>
    <message>
        <source>Black wins the race by one move and captures two stones.</source>
        <translation>黑棋以一手之差贏得對殺，提掉兩顆子。</translation>
    </message>
    <message>
        <source>Black’s wall is closed: the eight marked points are Black’s territory.</source>
        <translation>黑棋的牆封閉了：八個標記的點是黑棋的地。</translation>
    </message>
    <message>
        <source>The black stones are one string: White cannot cut them.</source>
        <translation>黑子連成一塊：白棋切斷不了。</translation>
    </message>
    <message>
        <source>The corner stone captures three stones, so Black may play it.</source>
        <translation>角上這顆子能提掉三顆子，所以黑棋可以下。</translation>
    </message>
    <message>
        <source>The ladder meets White’s stone, and White escapes.</source>
        <translation>征子碰到白子，白棋逃出。</translation>
    </message>
    <message>
        <source>The white stones are cut apart for good.</source>
        <translation>白子被徹底切斷了。</translation>
    </message>
    <message>
        <source>White cannot cut the black stones apart.</source>
        <translation>白棋無法切斷黑子。</translation>
    </message>
    <message>
        <source>White cannot escape: the ladder reaches the edge.</source>
        <translation>白棋逃不掉：征子一直征到邊上。</translation>
    </message>
    <message>
        <source>White cannot get out of the net and is captured.</source>
        <translation>白棋逃不出枷，被吃掉了。</translation>
    </message>
    <message>
        <source>White closes the outside, but cannot fill both eyes: Black lives.</source>
        <translation>白棋封住外面，但兩隻眼都填不了：黑棋活了。</translation>
    </message>
    <message>
        <source>White is one move short: Black captures three stones.</source>
        <translation>白棋差一手：黑棋提掉三顆子。</translation>
    </message>
    <message>
        <source>White may not retake at once, so Black fills the ko and keeps the point.</source>
        <translation>白棋不能馬上提回，黑棋便粘劫，守住了這個點。</translation>
    </message>
    <message>
        <source>White pushes in, and Black connects at the other point.</source>
        <translation>白棋擠進來，黑棋在另一個點連上。</translation>
    </message>
    <message>
        <source>White runs into the edge and is captured.</source>
        <translation>白棋跑到邊上，被吃掉了。</translation>
    </message>
    <message>
        <source>White saves one string, and Black captures the other.</source>
        <translation>白棋救出一塊，黑棋吃掉另一塊。</translation>
    </message>
    <message>
        <source>White takes the stone, and Black recaptures all five at the same point.</source>
        <translation>白棋提掉一子，黑棋在同一點提回全部五顆子。</translation>
    </message>
    <message>
        <source>White took one stone, and Black takes back more at the same point: a snapback.</source>
        <translation>白棋提了一子，黑棋在同一點提回更多：這是倒撲。</translation>
    </message>
    <message>
        <source>White’s atari fails: Black extends and the cut stands.</source>
        <translation>白棋的叫吃不成立：黑棋長出，切斷成立。</translation>
    </message>
    <message>
        <source>White’s atari leaves one liberty, and Black captures the whole group.</source>
        <translation>白棋叫吃後只剩一口氣，黑棋提掉整塊棋。</translation>
    </message>
    <message>
        <source>White’s run ends with one liberty, and Black captures both stones.</source>
        <translation>白棋逃了還是只有一口氣，黑棋提掉兩顆子。</translation>
    </message>
    <message>
        <source>With one real eye left, White is captured.</source>
        <translation>只剩一隻真眼，白棋被提掉了。</translation>
    </message>
    <message>
        <source>White saves the stone.</source>
        <translation>白棋救出了這顆子。</translation>
    </message>
    <message>
        <source>White extends and has five liberties.</source>
        <translation>白棋長出，有了五口氣。</translation>
    </message>
</context>
<context>
    <name>ChapterMenu</name>
    <message>
        <source>‹ Main</source>
        <translation>‹ 主畫面</translation>
    </message>
    <message>
        <source>Chapter %1 · %2</source>
        <translation>第%1章 · %2</translation>
    </message>
    <message>
        <source>Reset chapter %1</source>
        <translation>重設第%1章</translation>
    </message>
    <message>
        <source>Reset chapter %1? Every solved mark of this chapter is cleared.</source>
        <translation>重設第%1章？本章所有的解題標記都會清除。</translation>
    </message>
    <message>
        <source>Chapter %1, %2</source>
        <translation>第%1章，%2</translation>
    </message>
    <message>
        <source>Back to Main</source>
        <translation>返回主畫面</translation>
    </message>
    <message>
        <source>Problem %1, %2, solved</source>
        <translation>第%1題，%2，已解答</translation>
    </message>
    <message>
        <source>Problem %1, %2</source>
        <translation>第%1題，%2</translation>
    </message>
    <message>
        <source>Back to Main (Alt+Left, Backspace)</source>
        <translation>返回主畫面（Alt+←、Backspace）</translation>
    </message>
</context>
<context>
    <name>ChapterTile</name>
    <message>
        <source>all clear</source>
        <translation>全部完成</translation>
    </message>
    <message>
        <source>Chapter %1, %2, %3</source>
        <translation>第%1章，%2，%3</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 solved</source>
        <translation>
            <numerusform>已解答 %n/%1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Chapters</name>
    <message>
        <source>Capture</source>
        <translation>吃子</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>逃子</translation>
    </message>
    <message>
        <source>Capture to save</source>
        <translation>吃子解圍</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>連接</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切斷</translation>
    </message>
    <message>
        <source>Double atari</source>
        <translation>雙叫吃</translation>
    </message>
    <message>
        <source>Ladder</source>
        <translation>征子</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>枷吃</translation>
    </message>
    <message>
        <source>Atari</source>
        <translation>叫吃</translation>
    </message>
    <message>
        <source>Ko</source>
        <translation>劫</translation>
    </message>
    <message>
        <source>Snapback</source>
        <translation>倒撲</translation>
    </message>
    <message>
        <source>Make two eyes</source>
        <translation>做兩隻眼</translation>
    </message>
    <message>
        <source>Vital point</source>
        <translation>要點</translation>
    </message>
    <message>
        <source>Real and false eyes</source>
        <translation>真眼與假眼</translation>
    </message>
    <message>
        <source>Liberties and races</source>
        <translation>氣與對殺</translation>
    </message>
    <message>
        <source>Capturing races</source>
        <translation>對殺</translation>
    </message>
    <message>
        <source>Forbidden points</source>
        <translation>禁著點</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>複習</translation>
    </message>
    <message>
        <source>Find the liberties</source>
        <translation>找氣</translation>
    </message>
    <message>
        <source>Territory</source>
        <translation>圍地</translation>
    </message>
    <message>
        <source>Fill the liberties</source>
        <translation>緊氣</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ConsentForm</name>
    <message>
        <source>Seki asks for your consent</source>
        <translation>Seki 請求您的同意</translation>
    </message>
    <message>
        <source>Seki is free because it shows ads. With your consent, ads and measurement may use data such as a device identifier. You can decline and still get ads that use no personal data.</source>
        <translation>Seki 因顯示廣告而得以免費。經您同意後，廣告及其成效評估可能會使用裝置識別碼等資料。您也可以拒絕，仍會看到不使用個人資料的廣告。</translation>
    </message>
    <message>
        <source>Consent</source>
        <translation>同意</translation>
    </message>
    <message>
        <source>Do not consent</source>
        <translation>不同意</translation>
    </message>
    <message>
        <source>Decide later</source>
        <translation>稍後決定</translation>
    </message>
</context>
<context>
    <name>CountingEntries</name>
    <message>
        <source>Black</source>
        <translation>黑</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>檢查</translation>
    </message>
    <message>
        <source>Type a number in each box</source>
        <translation>請在每個欄位輸入數字</translation>
    </message>
</context>
<context>
    <name>InterstitialView</name>
    <message>
        <source>Ad</source>
        <translation>廣告</translation>
    </message>
    <message>
        <source>Get it on the store</source>
        <translation>前往商店下載</translation>
    </message>
    <message>
        <source>Ad: %1</source>
        <translation>廣告：%1</translation>
    </message>
    <message>
        <source>Close the ad</source>
        <translation>關閉廣告</translation>
    </message>
    <message>
        <source>Get it on the store for Android</source>
        <translation>前往 Android 商店下載</translation>
    </message>
</context>
<context>
    <name>LearningEntries</name>
    <message>
        <source>Your progress</source>
        <translation>我的進度</translation>
    </message>
</context>
<context>
    <name>LessonEntry</name>
    <message>
        <source>New here? See how it works before the first problem.</source>
        <translation>第一次來？做第一題之前，先看看基本原理。</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>基本原理</translation>
    </message>
    <message>
        <source>How it works, the lesson of chapter %1</source>
        <translation>基本原理，第%1章的課</translation>
    </message>
</context>
<context>
    <name>LessonScreen</name>
    <message>
        <source>Lesson %1, %2</source>
        <translation>第%1課，%2</translation>
    </message>
    <message>
        <source>‹ Chapter %1</source>
        <translation>‹ 第%1章</translation>
    </message>
    <message>
        <source>Back to chapter %1</source>
        <translation>返回第%1章</translation>
    </message>
    <message>
        <source>Back to the chapter (Alt+Left, Backspace)</source>
        <translation>返回本章（Alt+←、Backspace）</translation>
    </message>
    <message>
        <source>Board %1 of %2</source>
        <translation>棋盤 %1/%2</translation>
    </message>
    <message>
        <source>How it works · %1</source>
        <translation>基本原理 · %1</translation>
    </message>
    <message>
        <source>This board cannot be shown.</source>
        <translation>無法顯示此棋盤。</translation>
    </message>
    <message>
        <source>Next board</source>
        <translation>下一個棋盤</translation>
    </message>
    <message>
        <source>First board</source>
        <translation>第一個棋盤</translation>
    </message>
    <message>
        <source>To the problems</source>
        <translation>去做題</translation>
    </message>
    <message>
        <source>To the problems of chapter %1</source>
        <translation>去做第%1章的題</translation>
    </message>
</context>
<context>
    <name>Lessons</name>
    <message>
        <source>The empty points next to a stone are its liberties. Black takes them one by one, and a stone with no liberty left is captured. Running along the edge does not help White here.</source>
        <comment>A1</comment>
        <translation>棋子旁邊的空點就是它的氣。黑棋一口一口地緊氣，沒有氣的棋子就被提掉。這裡白棋沿著邊逃也沒有用。</translation>
    </message>
    <message>
        <source>Stones in atari have one liberty left. Add a stone there: it joins them and brings new liberties. With three or more they are out of danger for now.</source>
        <comment>B1</comment>
        <translation>被叫吃的棋子只剩一口氣。在那裡加一顆子：它連上並帶來新的氣。有三口氣以上，就暫時安全了。</translation>
    </message>
    <message>
        <source>When your stones are in atari, look at the white stones around them. Capturing one that is in atari gives your stones its point as a new liberty.</source>
        <comment>C1</comment>
        <translation>自己的棋子被叫吃時，看看周圍的白子。吃掉一顆被叫吃的白子，它的位置就成了你的新氣。</translation>
    </message>
    <message>
        <source>Two black strings are connected when White cannot cut between them. Black’s move makes a bamboo joint: wherever White pushes in, Black fills the other point.</source>
        <comment>D1</comment>
        <translation>白棋切斷不了，兩塊黑子就算連上了。黑棋這一手形成雙：白棋從哪邊擠，黑棋就在另一邊連上。</translation>
    </message>
    <message>
        <source>Stones that touch only at a corner can be cut. Black plays between them, and White has two weak strings instead of one strong one.</source>
        <comment>E1</comment>
        <translation>只在斜角相接的棋子可以被切斷。黑棋下在中間，白棋就從一塊強棋變成了兩塊弱棋。</translation>
    </message>
    <message>
        <source>A double atari puts two white strings in atari with one stone. White can save only one of them, and Black captures the other.</source>
        <comment>F1</comment>
        <translation>雙叫吃是用一顆子同時叫吃兩塊白棋。白棋只能救一塊，黑棋吃掉另一塊。</translation>
    </message>
    <message>
        <source>In a ladder Black ataris again and again from the side that drives White on. Each time White extends, it still has only two liberties, until it runs into the edge.</source>
        <comment>G1</comment>
        <translation>征子時，黑棋從驅趕白棋的一側一次又一次地叫吃。白棋每次長出都只有兩口氣，直到跑到邊上。</translation>
    </message>
    <message>
        <source>A white stone on the ladder’s path breaks it. When the running stones reach it, they join it and have plenty of liberties.</source>
        <comment>G2</comment>
        <translation>征子路線上有白子，征子就不成立。逃跑的白子碰到它就連上，有很多氣。</translation>
    </message>
    <message>
        <source>When a ladder would not work, a net can: Black’s stone stands a little away and closes both ways out at once.</source>
        <comment>H1</comment>
        <translation>征子不成立時，可以用枷：黑子站得稍遠一點，同時封住兩條出路。</translation>
    </message>
    <message>
        <source>A string with one liberty left is in atari: Black can take it on the next move. White may run, but a run that still has one liberty is still in atari.</source>
        <comment>I1</comment>
        <translation>只剩一口氣的棋子處於叫吃：黑棋下一手就能提掉它。白棋可以逃，但逃了還是一口氣，就仍然是叫吃。</translation>
    </message>
    <message>
        <source>A ko is a stone that can be taken back and forth. After Black takes it, White may not take back at once and has to play elsewhere first.</source>
        <comment>J1</comment>
        <translation>劫是可以來回提的棋子。黑棋提劫後，白棋不能馬上提回，必須先在別處下一手。</translation>
    </message>
    <message>
        <source>In a snapback Black throws in a stone that White can take. Taking it leaves White’s stones with one liberty, and Black captures them all at once.</source>
        <comment>K1</comment>
        <translation>倒撲時，黑棋故意撲進一顆白棋能提的子。白棋提掉它後只剩一口氣，黑棋一下子全部吃掉。</translation>
    </message>
    <message>
        <source>A group lives when it has two separate eyes: White cannot fill both. Black’s stone in the middle splits the space into two eyes.</source>
        <comment>L1</comment>
        <translation>有兩隻分開的眼，這塊棋就活了：白棋沒法把兩隻眼都填上。黑棋下在中間，把空間分成兩隻眼。</translation>
    </message>
    <message>
        <source>A group needs two eyes to live. Black’s stone on the vital point, the middle of White’s space, leaves room for one eye only.</source>
        <comment>M1</comment>
        <translation>一塊棋要活需要兩隻眼。黑棋下在要點，也就是白棋空間的中間，白棋只剩做一隻眼的地方。</translation>
    </message>
    <message>
        <source>An eye is real when the stones around it are safe. The eye at the top is false: Black ataris its wall stone, and White must fill the eye to save it.</source>
        <comment>N1</comment>
        <translation>周圍的棋子安全，眼才是真眼。上面的眼是假眼：黑棋叫吃眼牆上的子，白棋只能填眼來救它。</translation>
    </message>
    <message>
        <source>In a capturing race, count each side’s liberties. Here both strings have two; Black plays first, so Black takes White’s last liberty first.</source>
        <comment>O1</comment>
        <translation>對殺時，要數雙方的氣。這裡兩塊棋都是兩口氣；黑棋先下，所以黑棋先緊掉白棋最後一口氣。</translation>
    </message>
    <message>
        <source>Each side fills the other’s liberties, one a move. Three against three, and Black, who starts, captures first.</source>
        <comment>P1</comment>
        <translation>雙方每手緊對方一口氣。三氣對三氣，先下的黑棋先提子。</translation>
    </message>
    <message>
        <source>Black may not play where the stone would have no liberty, like the corner inside White’s stones. Once White has no other liberty, that point captures, so it is allowed.</source>
        <comment>Q1</comment>
        <translation>像白子中間的角上那樣，下了沒有氣的地方黑棋不能下。等白棋沒有別的氣時，下在那裡能提子，就可以下了。</translation>
    </message>
    <message>
        <source>Review: before starting a ladder, look where it runs. Atari from the side that drives White towards the edge.</source>
        <comment>R1</comment>
        <translation>複習：征子之前，先看它往哪裡走。從把白棋趕向邊上的一側叫吃。</translation>
    </message>
    <message>
        <source>Count a string’s liberties: the empty points next to any of its stones. These two white stones have two; Black takes one, and White’s extension still leaves only one.</source>
        <comment>S1</comment>
        <translation>數一數一塊棋的氣：它任何一顆子旁邊的空點都是氣。這兩顆白子有兩口氣；黑棋緊掉一口，白棋長出後也還是只有一口氣。</translation>
    </message>
    <message>
        <source>Territory is the empty points that only Black’s stones surround. Black closes the gap, blocks White’s push at the edge, and the corner stays Black’s.</source>
        <comment>T1</comment>
        <translation>地就是只被黑子圍住的空點。黑棋封住缺口，擋住白棋在邊上的推進，角上就仍然是黑棋的地。</translation>
    </message>
    <message>
        <source>To capture, fill every liberty of the white stones, one by one. The last one takes them off the board.</source>
        <comment>X1</comment>
        <translation>要吃子，就把白子的氣一口一口全部緊掉。緊掉最後一口氣，白子就被提出棋盤。</translation>
    </message>
</context>
<context>
    <name>LibraryEntry</name>
    <message>
        <source>Your problems</source>
        <translation>我的習題</translation>
    </message>
    <message>
        <source>Problem files you add</source>
        <translation>你加入的習題檔案</translation>
    </message>
</context>
<context>
    <name>LibraryProblem</name>
    <message>
        <source>%1, solved</source>
        <translation>%1，已解</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>已解</translation>
    </message>
    <message>
        <source>White to play.</source>
        <translation>白先。</translation>
    </message>
    <message>
        <source>Black to play.</source>
        <translation>黑先。</translation>
    </message>
    <message>
        <source>That point is taken.</source>
        <translation>那裡已經有棋子了。</translation>
    </message>
    <message>
        <source>A stone there would have no liberty.</source>
        <translation>棋子下在那裡就沒有氣了。</translation>
    </message>
    <message>
        <source>Your
problems</source>
        <translation>我的
習題</translation>
    </message>
    <message>
        <source>Back to your problems</source>
        <translation>返回我的習題</translation>
    </message>
    <message>
        <source>Solve again</source>
        <translation>再解一次</translation>
    </message>
    <message>
        <source>Replay the right line</source>
        <translation>重播正確的變化</translation>
    </message>
    <message>
        <source>Next problem</source>
        <translation>下一題</translation>
    </message>
    <message>
        <source>Opening the problem…</source>
        <translation>正在開啟題目…</translation>
    </message>
</context>
<context>
    <name>LibraryScreen</name>
    <message>
        <source>Your problems</source>
        <translation>我的習題</translation>
    </message>
    <message>
        <source>‹ Your problems</source>
        <translation>‹ 我的習題</translation>
    </message>
    <message>
        <source>Back to your problems</source>
        <translation>返回我的習題</translation>
    </message>
    <message>
        <source>Reading problem files: %1 of %2</source>
        <translation>正在讀取習題檔案：%1 / %2</translation>
    </message>
    <message>
        <source>%1 of %2 solved</source>
        <translation>已解 %1 / %2</translation>
    </message>
    <message>
        <source>No problems yet: add a problem file (SGF) or a folder of them.</source>
        <translation>還沒有習題：請加入習題檔案（SGF）或存放習題檔案的資料夾。</translation>
    </message>
    <message>
        <source>Collections: %1</source>
        <translation>合集：%1</translation>
    </message>
    <message>
        <source>Add problems…</source>
        <translation>加入習題…</translation>
    </message>
    <message>
        <source>Add a folder…</source>
        <translation>加入資料夾…</translation>
    </message>
    <message>
        <source>Problems added: %1. Left out: %2.</source>
        <translation>已加入習題：%1。未收入：%2。</translation>
    </message>
    <message>
        <source>Show the collections</source>
        <translation>顯示合集</translation>
    </message>
    <message>
        <source>Why were problems left out?</source>
        <translation>為什麼有習題未收入？</translation>
    </message>
    <message>
        <source>%1, %2 of %3 solved</source>
        <translation>%1，已解 %2 / %3</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>移除 %1</translation>
    </message>
    <message>
        <source>Remove %1 (problems: %2) from your problems? What you solved stays solved if you add them again.</source>
        <translation>要從我的習題中移除 %1（習題數：%2）嗎？再次加入時，已解的習題仍算已解。</translation>
    </message>
    <message>
        <source>Add problems</source>
        <translation>加入習題</translation>
    </message>
    <message>
        <source>Problem files (*.sgf *.SGF)</source>
        <translation>習題檔案 (*.sgf *.SGF)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有檔案 (*)</translation>
    </message>
    <message>
        <source>Add a folder of problems</source>
        <translation>加入習題資料夾</translation>
    </message>
</context>
<context>
    <name>LineBar</name>
    <message>
        <source>Move back</source>
        <translation>後退一手</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Pause the line</source>
        <translation>暫停這個變化</translation>
    </message>
    <message>
        <source>Play the line</source>
        <translation>播放這個變化</translation>
    </message>
    <message>
        <source>Move forward</source>
        <translation>前進一手</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Move %1 of %2</source>
        <translation>第%1手，共%2手</translation>
    </message>
    <message>
        <source>Move numbers, on</source>
        <translation>手數，開</translation>
    </message>
    <message>
        <source>Move numbers, off</source>
        <translation>手數，關</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1秒</translation>
    </message>
    <message>
        <source>Pace, %1 seconds a move</source>
        <translation>速度，每手%1秒</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Go problems for beginners</source>
        <translation>圍棋入門習題</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>音效</translation>
    </message>
    <message>
        <source>Seki, Go problems for beginners</source>
        <translation>Seki，圍棋入門習題</translation>
    </message>
    <message>
        <source>Privacy choices</source>
        <translation>隱私權選項</translation>
    </message>
</context>
<context>
    <name>MainBelowTheFold</name>
    <message>
        <source>Read the blog</source>
        <translation>閱讀部落格</translation>
    </message>
    <message>
        <source>More apps</source>
        <translation>更多應用程式</translation>
    </message>
    <message>
        <source>Board coordinates</source>
        <translation>棋盤座標</translation>
    </message>
    <message>
        <source>Review missed problems</source>
        <translation>複習做錯的題目</translation>
    </message>
    <message>
        <source>on Android</source>
        <translation>Android 版</translation>
    </message>
    <message>
        <source>%1, on Android</source>
        <translation>%1，Android 版</translation>
    </message>
</context>
<context>
    <name>MorePractice</name>
    <message>
        <source>More practice</source>
        <translation>更多練習</translation>
    </message>
    <message>
        <source>More practice for chapter %1</source>
        <translation>第%1章的更多練習</translation>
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
        <translation>各章主題的新題</translation>
    </message>
</context>
<context>
    <name>ProblemScreen</name>
    <message>
        <source>Problem %1  ·  %2</source>
        <translation>第%1題  ·  %2</translation>
    </message>
    <message>
        <source>This problem cannot be shown.</source>
        <translation>無法顯示此題。</translation>
    </message>
    <message>
        <source>Problem %1, %2, solved</source>
        <translation>第%1題，%2，已解答</translation>
    </message>
    <message>
        <source>Problem %1, %2</source>
        <translation>第%1題，%2</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>重播</translation>
    </message>
    <message>
        <source>Replay the answer</source>
        <translation>重播答案</translation>
    </message>
    <message>
        <source>That point is taken.</source>
        <translation>那裡已經有子了。</translation>
    </message>
    <message>
        <source>Black may not play there: the stone would have no liberty.</source>
        <translation>黑棋不能下在那裡：這顆子會沒有氣。</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 found</source>
        <translation>
            <numerusform>已找到 %n/%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Previous problem (P, Page Up)</source>
        <translation>上一題（P、Page Up）</translation>
    </message>
    <message>
        <source>Back to the chapter (P, Page Up)</source>
        <translation>返回本章（P、Page Up）</translation>
    </message>
    <message>
        <source>Back to Main (Alt+Left, Backspace)</source>
        <translation>返回主畫面（Alt+←、Backspace）</translation>
    </message>
    <message>
        <source>Next problem (N, Page Down)</source>
        <translation>下一題（N、Page Down）</translation>
    </message>
    <message>
        <source>Back to the chapter (N, Page Down)</source>
        <translation>返回本章（N、Page Down）</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Hint: where to look</source>
        <translation>提示：看哪裡</translation>
    </message>
    <message>
        <source>Hint: the idea</source>
        <translation>提示：思路</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Your progress</source>
        <translation>我的進度</translation>
    </message>
    <message>
        <source>‹ Main</source>
        <translation>‹ 主畫面</translation>
    </message>
    <message>
        <source>Back to Main</source>
        <translation>返回主畫面</translation>
    </message>
    <message>
        <source>Days in a row with a problem solved: %1</source>
        <translation>連續解題天數：%1</translation>
    </message>
    <message>
        <source>Problems solved per day, last eight weeks</source>
        <translation>每天解出的題數（最近八週）</translation>
    </message>
    <message>
        <source>%1: %2 solved</source>
        <translation>%1：解出%2題</translation>
    </message>
    <message>
        <source>solved now</source>
        <translation>目前已解</translation>
    </message>
    <message>
        <source>at the first try</source>
        <translation>第一次就答對</translation>
    </message>
    <message>
        <source>Chapter %1, %2: %3 of %4 solved, %5 at the first try</source>
        <translation>第%1章，%2：%4題中已解%3題，第一次就答對%5題</translation>
    </message>
    <message>
        <source>Export progress</source>
        <translation>匯出進度</translation>
    </message>
    <message>
        <source>Import progress</source>
        <translation>匯入進度</translation>
    </message>
    <message>
        <source>Progress files (*.json)</source>
        <translation>進度檔案 (*.json)</translation>
    </message>
    <message>
        <source>The progress is saved in the file.</source>
        <translation>進度已儲存到檔案。</translation>
    </message>
    <message>
        <source>The progress could not be saved: %1</source>
        <translation>無法儲存進度：%1</translation>
    </message>
    <message>
        <source>The file cannot be read. Nothing was changed.</source>
        <translation>無法讀取該檔案。沒有任何變更。</translation>
    </message>
    <message>
        <source>This is not a Seki progress file. Nothing was changed.</source>
        <translation>這不是 Seki 的進度檔案。沒有任何變更。</translation>
    </message>
    <message>
        <source>This file comes from a newer Seki. Nothing was changed.</source>
        <translation>此檔案來自較新版本的 Seki。沒有任何變更。</translation>
    </message>
    <message>
        <source>This progress file is damaged. Nothing was changed.</source>
        <translation>此進度檔案已損壞。沒有任何變更。</translation>
    </message>
    <message>
        <source>The file holds nothing that is not here already.</source>
        <translation>該檔案中沒有新的內容。</translation>
    </message>
    <message>
        <source>Import this progress? Problems newly solved: %1. Attempts added to the history: %2. Review boxes changed: %3. Settings changed: %4. Nothing solved here is lost.</source>
        <translation>匯入此進度？新解出的題：%1。加入紀錄的嘗試：%2。變更的複習：%3。變更的設定：%4。這裡已解的題不會遺失。</translation>
    </message>
    <message>
        <source>The progress is imported.</source>
        <translation>進度已匯入。</translation>
    </message>
    <message>
        <source>The import could not be saved. Nothing was changed.</source>
        <translation>無法儲存匯入。沒有任何變更。</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Practice, %1: %2 of %3 solved, %4 at the first try</source>
        <translation>練習，%1：%3題中已解%2題，第一次就答對%4題</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>Black to play. Capture the white stone.</source>
        <comment>AAA</comment>
        <translation>黑先。吃掉白子。</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stones.</source>
        <comment>AAB</comment>
        <translation>黑先。吃掉這些白子。</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stone.</source>
        <comment>AAC</comment>
        <translation>黑先。吃掉白子。</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stones.</source>
        <comment>AAD</comment>
        <translation>黑先。吃掉這些白子。</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stones.</source>
        <comment>AAE</comment>
        <translation>黑先。吃掉這些白子。</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stones.</source>
        <comment>AAF</comment>
        <translation>黑先。吃掉這些白子。</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stones.</source>
        <comment>AAG</comment>
        <translation>黑先。吃掉這些白子。</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stones.</source>
        <comment>AAH</comment>
        <translation>黑先。吃掉這些白子。</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stones.</source>
        <comment>AAI</comment>
        <translation>黑先。吃掉這些白子。</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stone.</source>
        <comment>AAJ</comment>
        <translation>黑先。吃掉白子。</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stone.</source>
        <comment>AAK</comment>
        <translation>黑先。吃掉白子。</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stone.</source>
        <comment>AAL</comment>
        <translation>黑先。吃掉白子。</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stones.</source>
        <comment>AAM</comment>
        <translation>黑先。吃掉這些白子。</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stones.</source>
        <comment>AAN</comment>
        <translation>黑先。吃掉這些白子。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAC</comment>
        <translation>黑先。救出這些標記的黑子。</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAA</comment>
        <translation>黑先。把標記的黑子連接起來。</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAB</comment>
        <translation>黑先。把標記的黑子連接起來。</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAC</comment>
        <translation>黑先。把標記的黑子連接起來。</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAD</comment>
        <translation>黑先。把標記的黑子連接起來。</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAE</comment>
        <translation>黑先。把標記的黑子連接起來。</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAF</comment>
        <translation>黑先。把標記的黑子連接起來。</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAG</comment>
        <translation>黑先。把標記的黑子連接起來。</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAH</comment>
        <translation>黑先。把標記的黑子連接起來。</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAI</comment>
        <translation>黑先。把標記的黑子連接起來。</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAJ</comment>
        <translation>黑先。把標記的黑子連接起來。</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAK</comment>
        <translation>黑先。把標記的黑子連接起來。</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAL</comment>
        <translation>黑先。把標記的黑子連接起來。</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAM</comment>
        <translation>黑先。把標記的黑子連接起來。</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAN</comment>
        <translation>黑先。把標記的黑子連接起來。</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAA</comment>
        <translation>黑先。把標記的白子切斷。</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAB</comment>
        <translation>黑先。把標記的白子切斷。</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAC</comment>
        <translation>黑先。把標記的白子切斷。</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAD</comment>
        <translation>黑先。把標記的白子切斷。</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAE</comment>
        <translation>黑先。把標記的白子切斷。</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAF</comment>
        <translation>黑先。把標記的白子切斷。</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAG</comment>
        <translation>黑先。把標記的白子切斷。</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAH</comment>
        <translation>黑先。把標記的白子切斷。</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAI</comment>
        <translation>黑先。把標記的白子切斷。</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAJ</comment>
        <translation>黑先。把標記的白子切斷。</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAK</comment>
        <translation>黑先。把標記的白子切斷。</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAL</comment>
        <translation>黑先。把標記的白子切斷。</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAM</comment>
        <translation>黑先。把標記的白子切斷。</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAN</comment>
        <translation>黑先。把標記的白子切斷。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones in a ladder.</source>
        <comment>GAF</comment>
        <translation>黑先。用征子吃掉這些標記的白子。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone in a ladder.</source>
        <comment>GAH</comment>
        <translation>黑先。用征子吃掉標記的白子。</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAA</comment>
        <translation>點選被叫吃的白棋。</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAB</comment>
        <translation>點選被叫吃的白棋。</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAC</comment>
        <translation>點選被叫吃的白棋。</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAD</comment>
        <translation>點選被叫吃的白棋。</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAE</comment>
        <translation>點選被叫吃的白棋。</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAF</comment>
        <translation>點選被叫吃的白棋。</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAG</comment>
        <translation>點選被叫吃的白棋。</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAH</comment>
        <translation>點選被叫吃的白棋。</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAI</comment>
        <translation>點選被叫吃的白棋。</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAJ</comment>
        <translation>點選被叫吃的白棋。</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAK</comment>
        <translation>點選被叫吃的白棋。</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAL</comment>
        <translation>點選被叫吃的白棋。</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAM</comment>
        <translation>點選被叫吃的白棋。</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAN</comment>
        <translation>點選被叫吃的白棋。</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAA</comment>
        <translation>黑先。提劫。</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAB</comment>
        <translation>黑先。提劫。</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAC</comment>
        <translation>黑先。提劫。</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAD</comment>
        <translation>黑先。提劫。</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAE</comment>
        <translation>黑先。提劫。</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAF</comment>
        <translation>黑先。提劫。</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAG</comment>
        <translation>黑先。提劫。</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAH</comment>
        <translation>黑先。提劫。</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAI</comment>
        <translation>黑先。提劫。</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAJ</comment>
        <translation>黑先。提劫。</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAK</comment>
        <translation>黑先。提劫。</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAL</comment>
        <translation>黑先。提劫。</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAM</comment>
        <translation>黑先。提劫。</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAN</comment>
        <translation>黑先。提劫。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAA</comment>
        <translation>黑先。用倒撲吃掉標記的白子。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAB</comment>
        <translation>黑先。用倒撲吃掉標記的白子。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAC</comment>
        <translation>黑先。用倒撲吃掉標記的白子。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAD</comment>
        <translation>黑先。用倒撲吃掉標記的白子。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAE</comment>
        <translation>黑先。用倒撲吃掉標記的白子。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAF</comment>
        <translation>黑先。用倒撲吃掉標記的白子。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAG</comment>
        <translation>黑先。用倒撲吃掉標記的白子。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAH</comment>
        <translation>黑先。用倒撲吃掉標記的白子。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAI</comment>
        <translation>黑先。用倒撲吃掉標記的白子。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAJ</comment>
        <translation>黑先。用倒撲吃掉標記的白子。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAK</comment>
        <translation>黑先。用倒撲吃掉標記的白子。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAL</comment>
        <translation>黑先。用倒撲吃掉標記的白子。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAM</comment>
        <translation>黑先。用倒撲吃掉標記的白子。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAN</comment>
        <translation>黑先。用倒撲吃掉標記的白子。</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAA</comment>
        <translation>黑先。做活標記的黑棋。</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAB</comment>
        <translation>黑先。做活標記的黑棋。</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAC</comment>
        <translation>黑先。做活標記的黑棋。</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAD</comment>
        <translation>黑先。做活標記的黑棋。</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAE</comment>
        <translation>黑先。做活標記的黑棋。</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAF</comment>
        <translation>黑先。做活標記的黑棋。</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAG</comment>
        <translation>黑先。做活標記的黑棋。</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAH</comment>
        <translation>黑先。做活標記的黑棋。</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAI</comment>
        <translation>黑先。做活標記的黑棋。</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAJ</comment>
        <translation>黑先。做活標記的黑棋。</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAA</comment>
        <translation>黑先。殺死標記的白棋。</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAB</comment>
        <translation>黑先。殺死標記的白棋。</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAC</comment>
        <translation>黑先。殺死標記的白棋。</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAD</comment>
        <translation>黑先。殺死標記的白棋。</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAE</comment>
        <translation>黑先。殺死標記的白棋。</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAF</comment>
        <translation>黑先。殺死標記的白棋。</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAG</comment>
        <translation>黑先。殺死標記的白棋。</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAH</comment>
        <translation>黑先。殺死標記的白棋。</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAI</comment>
        <translation>黑先。殺死標記的白棋。</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAJ</comment>
        <translation>黑先。殺死標記的白棋。</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group: make one of its eyes false.</source>
        <comment>NAB</comment>
        <translation>黑先。殺死標記的白棋：把它的一隻眼破成假眼。</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live: make sure both eyes are real.</source>
        <comment>NAC</comment>
        <translation>黑先。做活標記的黑棋：確保兩隻眼都是真眼。</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live: make sure both eyes are real.</source>
        <comment>NAE</comment>
        <translation>黑先。做活標記的黑棋：確保兩隻眼都是真眼。</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live: make sure both eyes are real.</source>
        <comment>NAG</comment>
        <translation>黑先。做活標記的黑棋：確保兩隻眼都是真眼。</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group: make one of its eyes false.</source>
        <comment>NAH</comment>
        <translation>黑先。殺死標記的白棋：把它的一隻眼破成假眼。</translation>
    </message>
    <message>
        <source>Count the liberties of the marked black stones and of the marked white stones.</source>
        <comment>OAA</comment>
        <translation>數一數標記的黑子和標記的白子各有幾口氣。</translation>
    </message>
    <message>
        <source>Count the liberties of the marked black stones and of the marked white stones.</source>
        <comment>OAB</comment>
        <translation>數一數標記的黑子和標記的白子各有幾口氣。</translation>
    </message>
    <message>
        <source>Count the liberties of the marked black stones and of the marked white stones.</source>
        <comment>OAC</comment>
        <translation>數一數標記的黑子和標記的白子各有幾口氣。</translation>
    </message>
    <message>
        <source>Count the liberties of the marked black stones and of the marked white stones.</source>
        <comment>OAD</comment>
        <translation>數一數標記的黑子和標記的白子各有幾口氣。</translation>
    </message>
    <message>
        <source>Count the liberties of the marked black stones and of the marked white stones.</source>
        <comment>OAE</comment>
        <translation>數一數標記的黑子和標記的白子各有幾口氣。</translation>
    </message>
    <message>
        <source>Count the liberties of the marked black stones and of the marked white stones.</source>
        <comment>OAF</comment>
        <translation>數一數標記的黑子和標記的白子各有幾口氣。</translation>
    </message>
    <message>
        <source>Black to play. Win the capturing race against the marked white stones.</source>
        <comment>OAG</comment>
        <translation>黑先。在與標記白子的對殺中取勝。</translation>
    </message>
    <message>
        <source>Black to play. Win the capturing race against the marked white stones.</source>
        <comment>OAH</comment>
        <translation>黑先。在與標記白子的對殺中取勝。</translation>
    </message>
    <message>
        <source>Black to play. Win the capturing race against the marked white stones.</source>
        <comment>OAI</comment>
        <translation>黑先。在與標記白子的對殺中取勝。</translation>
    </message>
    <message>
        <source>Black to play. Win the capturing race against the marked white stones.</source>
        <comment>OAJ</comment>
        <translation>黑先。在與標記白子的對殺中取勝。</translation>
    </message>
    <message>
        <source>Black to play. Win the capturing race against the marked white stones.</source>
        <comment>OAL</comment>
        <translation>黑先。在與標記白子的對殺中取勝。</translation>
    </message>
    <message>
        <source>Black to play. Win the capturing race against the marked white stones.</source>
        <comment>PAE</comment>
        <translation>黑先。在與標記白子的對殺中取勝。</translation>
    </message>
    <message>
        <source>Black to play. Win the capturing race against the marked white stones.</source>
        <comment>PAF</comment>
        <translation>黑先。在與標記白子的對殺中取勝。</translation>
    </message>
    <message>
        <source>Black to play. Win the capturing race against the marked white stones.</source>
        <comment>PAG</comment>
        <translation>黑先。在與標記白子的對殺中取勝。</translation>
    </message>
    <message>
        <source>Black to play. Win the capturing race against the marked white stones.</source>
        <comment>PAH</comment>
        <translation>黑先。在與標記白子的對殺中取勝。</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAA</comment>
        <translation>點選黑棋不能下的點。</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAB</comment>
        <translation>點選黑棋不能下的點。</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAC</comment>
        <translation>點選黑棋不能下的點。</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAD</comment>
        <translation>點選黑棋不能下的點。</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAE</comment>
        <translation>點選黑棋不能下的點。</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAF</comment>
        <translation>點選黑棋不能下的點。</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAG</comment>
        <translation>點選黑棋不能下的點。</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAH</comment>
        <translation>點選黑棋不能下的點。</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAI</comment>
        <translation>點選黑棋不能下的點。</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAJ</comment>
        <translation>點選黑棋不能下的點。</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAK</comment>
        <translation>點選黑棋不能下的點。</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAL</comment>
        <translation>點選黑棋不能下的點。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones.</source>
        <comment>RAD</comment>
        <translation>黑先。吃掉這些標記的白子。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAH</comment>
        <translation>黑先。吃掉標記的白子。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAI</comment>
        <translation>黑先。吃掉標記的白子。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAN</comment>
        <translation>黑先。吃掉標記的白子。</translation>
    </message>
    <message>
        <source>Touch every liberty of the marked black stone.</source>
        <comment>SAA</comment>
        <translation>點選標記黑子的每一口氣。</translation>
    </message>
    <message>
        <source>Black to play. Give the marked black stone as many liberties as you can.</source>
        <comment>SAB</comment>
        <translation>黑先。讓標記的黑子得到盡可能多的氣。</translation>
    </message>
    <message>
        <source>Touch every liberty of the marked black stone.</source>
        <comment>SAC</comment>
        <translation>點選標記黑子的每一口氣。</translation>
    </message>
    <message>
        <source>Touch every liberty of the marked white stone.</source>
        <comment>SAD</comment>
        <translation>點選標記白子的每一口氣。</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stone to capture it.</source>
        <comment>XAA</comment>
        <translation>黑先。緊掉標記白子的所有氣，把它吃掉。</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stones to capture them.</source>
        <comment>XAB</comment>
        <translation>黑先。緊掉標記白子的所有氣，把它們吃掉。</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stones to capture them.</source>
        <comment>XAC</comment>
        <translation>黑先。緊掉標記白子的所有氣，把它們吃掉。</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stones to capture them.</source>
        <comment>XAD</comment>
        <translation>黑先。緊掉標記白子的所有氣，把它們吃掉。</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stones to capture them.</source>
        <comment>XAE</comment>
        <translation>黑先。緊掉標記白子的所有氣，把它們吃掉。</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stones to capture them.</source>
        <comment>XAF</comment>
        <translation>黑先。緊掉標記白子的所有氣，把它們吃掉。</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stones to capture them.</source>
        <comment>XAG</comment>
        <translation>黑先。緊掉標記白子的所有氣，把它們吃掉。</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stone to capture it.</source>
        <comment>XAH</comment>
        <translation>黑先。緊掉標記白子的所有氣，把它吃掉。</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stones to capture them.</source>
        <comment>XAI</comment>
        <translation>黑先。緊掉標記白子的所有氣，把它們吃掉。</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stones to capture them.</source>
        <comment>XAJ</comment>
        <translation>黑先。緊掉標記白子的所有氣，把它們吃掉。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones in a ladder.</source>
        <comment>GAD</comment>
        <translation>黑先。用征子吃掉這些標記的白子。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones in a ladder.</source>
        <comment>GAJ</comment>
        <translation>黑先。用征子吃掉這些標記的白子。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone.</source>
        <comment>BAF</comment>
        <translation>黑先。救出標記的黑子。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone by capturing.</source>
        <comment>CAA</comment>
        <translation>黑先。藉由吃子救出標記的黑子。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAB</comment>
        <translation>黑先。藉由吃子救出這些標記的黑子。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone by capturing.</source>
        <comment>CAC</comment>
        <translation>黑先。藉由吃子救出標記的黑子。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAD</comment>
        <translation>黑先。藉由吃子救出這些標記的黑子。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAE</comment>
        <translation>黑先。藉由吃子救出這些標記的黑子。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAF</comment>
        <translation>黑先。藉由吃子救出這些標記的黑子。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone by capturing.</source>
        <comment>CAG</comment>
        <translation>黑先。藉由吃子救出標記的黑子。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone by capturing.</source>
        <comment>CAH</comment>
        <translation>黑先。藉由吃子救出標記的黑子。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAI</comment>
        <translation>黑先。藉由吃子救出這些標記的黑子。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAJ</comment>
        <translation>黑先。藉由吃子救出這些標記的黑子。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAK</comment>
        <translation>黑先。藉由吃子救出這些標記的黑子。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAL</comment>
        <translation>黑先。藉由吃子救出這些標記的黑子。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAM</comment>
        <translation>黑先。藉由吃子救出這些標記的黑子。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAN</comment>
        <translation>黑先。藉由吃子救出這些標記的黑子。</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAA</comment>
        <translation>黑先。同時叫吃兩塊白棋。</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAB</comment>
        <translation>黑先。同時叫吃兩塊白棋。</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAC</comment>
        <translation>黑先。同時叫吃兩塊白棋。</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAD</comment>
        <translation>黑先。同時叫吃兩塊白棋。</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAE</comment>
        <translation>黑先。同時叫吃兩塊白棋。</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAF</comment>
        <translation>黑先。同時叫吃兩塊白棋。</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAG</comment>
        <translation>黑先。同時叫吃兩塊白棋。</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAH</comment>
        <translation>黑先。同時叫吃兩塊白棋。</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAI</comment>
        <translation>黑先。同時叫吃兩塊白棋。</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAJ</comment>
        <translation>黑先。同時叫吃兩塊白棋。</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAK</comment>
        <translation>黑先。同時叫吃兩塊白棋。</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAL</comment>
        <translation>黑先。同時叫吃兩塊白棋。</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAM</comment>
        <translation>黑先。同時叫吃兩塊白棋。</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAN</comment>
        <translation>黑先。同時叫吃兩塊白棋。</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAA</comment>
        <translation>黑先。用枷吃掉標記的白子。</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAB</comment>
        <translation>黑先。用枷吃掉標記的白子。</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAE</comment>
        <translation>黑先。用枷吃掉標記的白子。</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAG</comment>
        <translation>黑先。用枷吃掉標記的白子。</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAI</comment>
        <translation>黑先。用枷吃掉標記的白子。</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAJ</comment>
        <translation>黑先。用枷吃掉標記的白子。</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAK</comment>
        <translation>黑先。用枷吃掉標記的白子。</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAL</comment>
        <translation>黑先。用枷吃掉標記的白子。</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAM</comment>
        <translation>黑先。用枷吃掉標記的白子。</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAN</comment>
        <translation>黑先。用枷吃掉標記的白子。</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group: make one of its eyes false.</source>
        <comment>NAA</comment>
        <translation>黑先。殺死標記的白棋：把它的一隻眼破成假眼。</translation>
    </message>
    <message>
        <source>Black to play. Which wins the race, the marked black stones or the marked white stones? Touch the winner.</source>
        <comment>PAA</comment>
        <translation>黑先。標記的黑子和標記的白子，哪一方贏得對殺？請點選獲勝的一方。</translation>
    </message>
    <message>
        <source>Black to play. Which wins the race, the marked black stones or the marked white stones? Touch the winner.</source>
        <comment>PAB</comment>
        <translation>黑先。標記的黑子和標記的白子，哪一方贏得對殺？請點選獲勝的一方。</translation>
    </message>
    <message>
        <source>Black to play. Which wins the race, the marked black stones or the marked white stones? Touch the winner.</source>
        <comment>PAC</comment>
        <translation>黑先。標記的黑子和標記的白子，哪一方贏得對殺？請點選獲勝的一方。</translation>
    </message>
    <message>
        <source>Black to play. Which wins the race, the marked black stones or the marked white stones? Touch the winner.</source>
        <comment>PAD</comment>
        <translation>黑先。標記的黑子和標記的白子，哪一方贏得對殺？請點選獲勝的一方。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAJ</comment>
        <translation>黑先。吃掉標記的白子。</translation>
    </message>
    <message>
        <source>Count Black’s territory. Only empty points count.</source>
        <comment>TAA</comment>
        <translation>數一數黑棋圍了多少目。只數空著的點。</translation>
    </message>
    <message>
        <source>Count Black’s territory. Only empty points count.</source>
        <comment>TAB</comment>
        <translation>數一數黑棋圍了多少目。只數空著的點。</translation>
    </message>
    <message>
        <source>Count Black’s territory. Only empty points count.</source>
        <comment>TAC</comment>
        <translation>數一數黑棋圍了多少目。只數空著的點。</translation>
    </message>
    <message>
        <source>Count Black’s territory. Only empty points count.</source>
        <comment>TAD</comment>
        <translation>數一數黑棋圍了多少目。只數空著的點。</translation>
    </message>
    <message>
        <source>Count Black’s territory. Only empty points count.</source>
        <comment>TAE</comment>
        <translation>數一數黑棋圍了多少目。只數空著的點。</translation>
    </message>
    <message>
        <source>Count Black’s territory. Only empty points count.</source>
        <comment>TAF</comment>
        <translation>數一數黑棋圍了多少目。只數空著的點。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones.</source>
        <comment>OAK</comment>
        <translation>黑先。吃掉這些標記的白子。</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>RAG</comment>
        <translation>黑先。殺死標記的白棋。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAA</comment>
        <translation>黑先。救出這些標記的黑子。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAB</comment>
        <translation>黑先。救出這些標記的黑子。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone.</source>
        <comment>BAE</comment>
        <translation>黑先。救出標記的黑子。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone.</source>
        <comment>BAK</comment>
        <translation>黑先。救出標記的黑子。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAM</comment>
        <translation>黑先。救出這些標記的黑子。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAN</comment>
        <translation>黑先。救出這些標記的黑子。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones.</source>
        <comment>GAA</comment>
        <translation>黑先。吃掉這些標記的白子。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones.</source>
        <comment>GAB</comment>
        <translation>黑先。吃掉這些標記的白子。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone in a ladder.</source>
        <comment>GAC</comment>
        <translation>黑先。用征子吃掉標記的白子。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone in a ladder.</source>
        <comment>GAE</comment>
        <translation>黑先。用征子吃掉標記的白子。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones in a ladder.</source>
        <comment>GAG</comment>
        <translation>黑先。用征子吃掉這些標記的白子。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone in a ladder.</source>
        <comment>GAI</comment>
        <translation>黑先。用征子吃掉標記的白子。</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAF</comment>
        <translation>黑先。用枷吃掉標記的白子。</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stones in a net.</source>
        <comment>HAH</comment>
        <translation>黑先。用枷吃掉這些標記的白子。</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live: make sure both eyes are real.</source>
        <comment>NAD</comment>
        <translation>黑先。做活標記的黑棋：確保兩隻眼都是真眼。</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live: make sure both eyes are real.</source>
        <comment>NAF</comment>
        <translation>黑先。做活標記的黑棋：確保兩隻眼都是真眼。</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group: make one of its eyes false.</source>
        <comment>NAI</comment>
        <translation>黑先。殺死標記的白棋：把它的一隻眼破成假眼。</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group: make one of its eyes false.</source>
        <comment>NAJ</comment>
        <translation>黑先。殺死標記的白棋：把它的一隻眼破成假眼。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones.</source>
        <comment>RAC</comment>
        <translation>黑先。吃掉這些標記的白子。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAF</comment>
        <translation>黑先。吃掉標記的白子。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAK</comment>
        <translation>黑先。吃掉標記的白子。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAL</comment>
        <translation>黑先。吃掉標記的白子。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAM</comment>
        <translation>黑先。吃掉標記的白子。</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stones in a net.</source>
        <comment>HAC</comment>
        <translation>黑先。用枷吃掉這些標記的白子。</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAD</comment>
        <translation>黑先。用枷吃掉標記的白子。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAA</comment>
        <translation>黑先。吃掉標記的白子。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones.</source>
        <comment>RAB</comment>
        <translation>黑先。吃掉這些標記的白子。</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAE</comment>
        <translation>黑先。吃掉標記的白子。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone.</source>
        <comment>BAD</comment>
        <translation>黑先。救出標記的黑子。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAG</comment>
        <translation>黑先。救出這些標記的黑子。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone.</source>
        <comment>BAH</comment>
        <translation>黑先。救出標記的黑子。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAI</comment>
        <translation>黑先。救出這些標記的黑子。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone.</source>
        <comment>BAJ</comment>
        <translation>黑先。救出標記的黑子。</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAL</comment>
        <translation>黑先。救出這些標記的黑子。</translation>
    </message>
</context>
<context>
    <name>ReviewRun</name>
    <message>
        <source>Review</source>
        <translation>複習</translation>
    </message>
    <message>
        <source>Back to Main</source>
        <translation>返回主畫面</translation>
    </message>
</context>
<context>
    <name>SoundToggle</name>
    <message>
        <source>On</source>
        <translation>開</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關</translation>
    </message>
    <message>
        <source>%1, on</source>
        <translation>%1，開</translation>
    </message>
    <message>
        <source>%1, off</source>
        <translation>%1，關</translation>
    </message>
</context>
<context>
    <name>StoreNotice</name>
    <message>
        <source>the folder or its progress file is read-only</source>
        <translation>資料夾或其進度檔案為唯讀</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>磁碟已滿</translation>
    </message>
    <message>
        <source>another program is using its progress file</source>
        <translation>另一個程式正在使用其進度檔案</translation>
    </message>
    <message>
        <source>its path is too long</source>
        <translation>路徑太長</translation>
    </message>
    <message>
        <source>its progress file refuses changes</source>
        <translation>其進度檔案拒絕變更</translation>
    </message>
    <message>
        <source>its progress file can’t be written</source>
        <translation>無法寫入其進度檔案</translation>
    </message>
    <message>
        <source>Seki’s progress file was damaged; what could still be read is in a new one, and the old file is kept as %1.</source>
        <translation>Seki 的進度檔案已損壞；仍可讀取的內容已移入新檔案，舊檔案保存為 %1。</translation>
    </message>
    <message>
        <source>Seki could not read its progress file and started a new one; the old file is kept as %1.</source>
        <translation>Seki 無法讀取其進度檔案，已新建一個；舊檔案保存為 %1。</translation>
    </message>
    <message>
        <source>Progress can’t be saved in %1 because %2; what you solve now lasts until you close Seki.</source>
        <translation>無法在 %1 中儲存進度，因為%2；現在的解題紀錄會保留到關閉 Seki 為止。</translation>
    </message>
</context>
<context>
    <name>ThemeChoice</name>
    <message>
        <source>Theme</source>
        <translation>主題</translation>
    </message>
    <message>
        <source>As the system</source>
        <translation>跟隨系統</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>淺色</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>%1: %2, chosen</source>
        <translation>%1：%2，已選</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
</context>
</TS>
