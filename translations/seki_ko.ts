<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>BannerView</name>
    <message>
        <source>%1  ·  Get it on the store</source>
        <translation>%1  ·  스토어에서 받기</translation>
    </message>
    <message>
        <source>Ad</source>
        <translation>광고</translation>
    </message>
    <message>
        <source>Ad: %1, get it on the store</source>
        <translation>광고: %1, 스토어에서 받기</translation>
    </message>
    <message>
        <source>Ad: %1, get it on the store for Android</source>
        <translation>광고: %1, Android용 스토어에서 받기</translation>
    </message>
    <message>
        <source>%1  ·  Get it for Android</source>
        <translation>%1  ·  Android용 받기</translation>
    </message>
</context>
<context>
    <name>Behaviours</name>
    <message>
        <source>All clear</source>
        <translation>모두 완료</translation>
    </message>
    <message>
        <source>Complete : </source>
        <translation>완료: </translation>
    </message>
    <message>
        <source>Try to think it through again~!</source>
        <translation>다시 한번 잘 생각해 보세요~!</translation>
    </message>
    <message>
        <source>That’s correct~!</source>
        <translation>정답입니다~!</translation>
    </message>
    <message>
        <source>Back to 
 Main</source>
        <translation>메인으로
돌아가기</translation>
    </message>
    <message>
        <source>Next 
 Question</source>
        <translation>다음
문제</translation>
    </message>
    <message>
        <source>Solve 
 again</source>
        <translation>다시
풀기</translation>
    </message>
    <message>
        <source>Previous 
 Question</source>
        <translation>이전
문제</translation>
    </message>
    <message>
        <source>Chapter %1 finished: every problem solved</source>
        <translation>제%1장 완료: 모든 문제를 풀었습니다</translation>
    </message>
    <message>
        <source>The last problem of chapter %1</source>
        <translation>제%1장의 마지막 문제</translation>
    </message>
    <message>
        <source>Next chapter: %1 · %2</source>
        <translation>다음 장: %1 · %2</translation>
    </message>
    <message>
        <source>Continue: %1, problem %2</source>
        <translation>이어서 풀기: %1, 문제 %2</translation>
    </message>
    <message>
        <source>Review: %1 due</source>
        <translation>복습: %1문제</translation>
    </message>
    <message>
        <source>Review done: %1 of %2 right at the first touch</source>
        <translation>복습 끝: %2문제 중 %1문제를 첫 수에 맞혔습니다</translation>
    </message>
    <message>
        <source>Nothing is due for review</source>
        <translation>지금 복습할 문제가 없습니다</translation>
    </message>
    <message>
        <source>Count the white stones&apos; liberties: take the last one.</source>
        <translation>백돌의 활로를 세어 보고 마지막 활로를 막으세요.</translation>
    </message>
    <message>
        <source>Look for the move that gives the marked black stone more liberties.</source>
        <translation>표시된 흑돌의 활로를 늘리는 수를 찾으세요.</translation>
    </message>
    <message>
        <source>Capture the white stones that hold your stones in atari.</source>
        <translation>내 돌을 단수로 몰고 있는 백돌을 따내세요.</translation>
    </message>
    <message>
        <source>Find the point where White would cut, and join your stones there.</source>
        <translation>백이 끊으려는 곳을 찾아 그곳에서 돌을 이으세요.</translation>
    </message>
    <message>
        <source>Find the point where the white stones would join, and play there first.</source>
        <translation>백돌끼리 이어지려는 곳을 찾아 먼저 그곳에 두세요.</translation>
    </message>
    <message>
        <source>Look for the move that puts two white groups in atari at once.</source>
        <translation>백 두 무리를 한꺼번에 단수로 모는 수를 찾으세요.</translation>
    </message>
    <message>
        <source>Look for the move that leaves White one liberty and drives it to the edge.</source>
        <translation>백의 활로를 하나만 남기고 가장자리로 모는 수를 찾으세요.</translation>
    </message>
    <message>
        <source>Do not chase: play a loose move that closes White&apos;s way out.</source>
        <translation>쫓지 말고 백이 빠져나갈 길을 막는 느슨한 수를 두세요.</translation>
    </message>
    <message>
        <source>Count each white group&apos;s liberties: find the one that has only one.</source>
        <translation>백 무리마다 활로를 세어 보고 하나뿐인 것을 찾으세요.</translation>
    </message>
    <message>
        <source>Look for the white stone in atari that you may take now.</source>
        <translation>지금 따낼 수 있는 단수된 백돌을 찾으세요.</translation>
    </message>
    <message>
        <source>Give White a stone: when White takes it, you take more back.</source>
        <translation>백에게 돌 하나를 내주세요. 백이 따내면 더 많이 되따낼 수 있습니다.</translation>
    </message>
    <message>
        <source>Find the move that makes room for two separate eyes.</source>
        <translation>따로 떨어진 두 집을 만들 자리를 마련하는 수를 찾으세요.</translation>
    </message>
    <message>
        <source>Play the vital point, the one that decides between one eye and two.</source>
        <translation>한 집이냐 두 집이냐를 가르는 급소에 두세요.</translation>
    </message>
    <message>
        <source>An eye whose corners the other side holds is false: find the point that decides it.</source>
        <translation>모서리를 상대가 차지한 집은 옥집입니다. 그것을 가르는 곳을 찾으세요.</translation>
    </message>
    <message>
        <source>Count both groups&apos; liberties before you play, and take White&apos;s first.</source>
        <translation>두기 전에 두 무리의 활로를 세어 보고 백의 활로부터 막으세요.</translation>
    </message>
    <message>
        <source>Count the liberties of both groups: the one with more wins the race.</source>
        <translation>두 무리의 활로를 세어 보세요. 활로가 많은 쪽이 수상전에서 이깁니다.</translation>
    </message>
    <message>
        <source>A black stone there would have no liberty and capture nothing.</source>
        <translation>그곳의 흑돌은 활로가 없고 아무것도 따내지 못합니다.</translation>
    </message>
    <message>
        <source>Read White&apos;s best answer to each move: find the one White cannot escape.</source>
        <translation>수마다 백의 최선의 응수를 읽어 보고 백이 빠져나갈 수 없는 수를 찾으세요.</translation>
    </message>
    <message>
        <source>A liberty is an empty point next to the stone along a line, not across a corner.</source>
        <translation>활로는 돌 바로 옆 선 위의 빈 점이며, 대각선은 아닙니다.</translation>
    </message>
    <message>
        <source>Fill each empty point next to the marked stone; the last one captures it.</source>
        <translation>표시된 돌 옆의 빈 점을 하나씩 메우세요. 마지막 수로 따냅니다.</translation>
    </message>
    <message>
        <source>a pipe, not a file</source>
        <translation>파일이 아니라 파이프</translation>
    </message>
    <message>
        <source>a device, not a file</source>
        <translation>파일이 아니라 장치</translation>
    </message>
    <message>
        <source>a socket, not a file</source>
        <translation>파일이 아니라 소켓</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>일반 파일이 아님</translation>
    </message>
    <message>
        <source>a cycle of symbolic links</source>
        <translation>심볼릭 링크의 순환</translation>
    </message>
    <message>
        <source>a symbolic link to nothing</source>
        <translation>가리키는 대상이 없는 심볼릭 링크</translation>
    </message>
    <message>
        <source>a folder seen before (a cycle of symbolic links)</source>
        <translation>이미 읽은 폴더 (심볼릭 링크의 순환)</translation>
    </message>
    <message>
        <source>cannot make a folder in %1: %2</source>
        <translation>%1에 폴더를 만들 수 없음: %2</translation>
    </message>
    <message>
        <source>cannot copy it into the library</source>
        <translation>내 문제로 복사할 수 없음</translation>
    </message>
    <message>
        <source>SZ[%1]: only square boards are supported</source>
        <translation>SZ[%1]: 정사각형 바둑판만 지원합니다</translation>
    </message>
    <message>
        <source>SZ[%1]: the board size must be 2 to 19</source>
        <translation>SZ[%1]: 바둑판 크기는 2에서 19까지여야 합니다</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>%1번째 줄: %2</translation>
    </message>
    <message>
        <source>a move in the first node, where the position is set up</source>
        <translation>배치를 놓는 첫 노드에 수가 있음</translation>
    </message>
    <message>
        <source>%1 is illegal: occupied (line %2)</source>
        <translation>%1은(는) 둘 수 없는 수: 이미 돌이 있음 (%2번째 줄)</translation>
    </message>
    <message>
        <source>%1 is illegal: suicide (line %2)</source>
        <translation>%1은(는) 둘 수 없는 수: 자살수 (%2번째 줄)</translation>
    </message>
    <message>
        <source>%1 is illegal: a ko retake (line %2)</source>
        <translation>%1은(는) 둘 수 없는 수: 패를 바로 되따냄 (%2번째 줄)</translation>
    </message>
    <message>
        <source>no moves to play</source>
        <translation>둘 수가 없음</translation>
    </message>
    <message>
        <source>a game record, not a problem: no setup and a main line of %1 moves</source>
        <translation>문제가 아니라 기보: 배치 없이 본선이 %1수</translation>
    </message>
    <message>
        <source>no line of the tree is right</source>
        <translation>정답인 변화가 없음</translation>
    </message>
    <message>
        <source>stones set up after the first node (line %1)</source>
        <translation>첫 노드 뒤에 돌을 배치함 (%1번째 줄)</translation>
    </message>
    <message>
        <source>a black and a white move in one node (line %1)</source>
        <translation>한 노드에 흑의 수와 백의 수가 함께 있음 (%1번째 줄)</translation>
    </message>
    <message>
        <source>a line deeper than %1 moves</source>
        <translation>%1수보다 긴 변화</translation>
    </message>
    <message>
        <source>%1[%2] is not a point of the board (line %3)</source>
        <translation>%1[%2]은(는) 바둑판의 점이 아님 (%3번째 줄)</translation>
    </message>
    <message>
        <source>more than %1 nodes</source>
        <translation>노드가 %1개를 넘음</translation>
    </message>
    <message>
        <source>the store did not take the collection</source>
        <translation>모음을 저장하지 못함</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>%1바이트보다 큼</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: problem %2: %3</source>
        <translation>%1: 문제 %2: %3</translation>
    </message>
    <message>
        <source>the encoding %1 is not available</source>
        <translation>인코딩 %1을(를) 쓸 수 없음</translation>
    </message>
    <message>
        <source>byte %1 is not %2 text</source>
        <translation>%1번째 바이트가 %2 텍스트가 아님</translation>
    </message>
    <message>
        <source>the encoding CA[%1] is not supported</source>
        <translation>인코딩 CA[%1]은(는) 지원하지 않음</translation>
    </message>
    <message>
        <source>not an SGF file: no game tree %1 in it</source>
        <translation>SGF 파일이 아님: 게임 트리 %1이(가) 없음</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Board</source>
        <translation>바둑판</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>빈 점</translation>
    </message>
    <message>
        <source>black stone</source>
        <translation>흑돌</translation>
    </message>
    <message>
        <source>white stone</source>
        <translation>백돌</translation>
    </message>
    <message>
        <source>%1, found</source>
        <translation>%1, 찾음</translation>
    </message>
    <message>
        <source>%1, marked</source>
        <translation>%1, 표시됨</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, where the hint points</source>
        <translation>%1, 힌트가 가리키는 곳</translation>
    </message>
</context>
<context>
    <name>Captions</name>
    <message>
        <source>White ataris again and the stone cannot escape.</source>
        <translation>백이 다시 단수를 쳐서 돌이 달아날 수 없습니다.</translation>
    </message>
    <message>
        <source>White blocks and the stone cannot escape.</source>
        <translation>백이 막아서 돌이 달아날 수 없습니다.</translation>
    </message>
    <message>
        <source>White captures a stone.</source>
        <translation>백이 돌 하나를 따냅니다.</translation>
    </message>
    <message>
        <source>White captures and cuts.</source>
        <translation>백이 따내고 끊습니다.</translation>
    </message>
    <message>
        <source>White captures and lives.</source>
        <translation>백이 따내고 삽니다.</translation>
    </message>
    <message>
        <source>White captures five stones.</source>
        <translation>백이 돌 다섯 개를 따냅니다.</translation>
    </message>
    <message>
        <source>White captures four stones.</source>
        <translation>백이 돌 네 개를 따냅니다.</translation>
    </message>
    <message>
        <source>White captures the cutting stone.</source>
        <translation>백이 끊은 돌을 따냅니다.</translation>
    </message>
    <message>
        <source>White captures the stone.</source>
        <translation>백이 그 돌을 따냅니다.</translation>
    </message>
    <message>
        <source>White captures the stones.</source>
        <translation>백이 돌들을 따냅니다.</translation>
    </message>
    <message>
        <source>White captures three stones.</source>
        <translation>백이 돌 세 개를 따냅니다.</translation>
    </message>
    <message>
        <source>White captures two stones.</source>
        <translation>백이 돌 두 개를 따냅니다.</translation>
    </message>
    <message>
        <source>White chases the stone and captures it.</source>
        <translation>백이 돌을 몰아서 따냅니다.</translation>
    </message>
    <message>
        <source>White connects.</source>
        <translation>백이 잇습니다.</translation>
    </message>
    <message>
        <source>White cuts.</source>
        <translation>백이 끊습니다.</translation>
    </message>
    <message>
        <source>White extends and has four liberties.</source>
        <translation>백이 뻗어서 활로가 넷이 됩니다.</translation>
    </message>
    <message>
        <source>White extends and has three liberties.</source>
        <translation>백이 뻗어서 활로가 셋이 됩니다.</translation>
    </message>
    <message>
        <source>White extends and has two liberties.</source>
        <translation>백이 뻗어서 활로가 둘이 됩니다.</translation>
    </message>
    <message>
        <source>White lives with two eyes.</source>
        <translation>백이 두 집을 내고 삽니다.</translation>
    </message>
    <message>
        <source>White protects the cutting point.</source>
        <translation>백이 단점을 지킵니다.</translation>
    </message>
    <message>
        <source>White runs out and has three liberties.</source>
        <translation>백이 달아나서 활로가 셋이 됩니다.</translation>
    </message>
    <message>
        <source>White runs to its other stones.</source>
        <translation>백이 달아나서 다른 백돌과 이어집니다.</translation>
    </message>
    <message>
        <source>White takes a liberty and wins the race.</source>
        <translation>백이 활로를 메워 수상전에서 이깁니다.</translation>
    </message>
    <message>
        <source>White takes the vital point and the group dies.</source>
        <translation>백이 급소를 차지해서 흑이 죽습니다.</translation>
    </message>
    <message>
        <source>Black captures the group: White never had two eyes.</source>
        <translation>흑이 모두 따냅니다. 백은 두 집이 없었습니다.</translation>
    </message>
    <message>
        <source>Black captures the white stones: they had no way out.</source>
        <translation>흑이 백돌을 따냅니다. 백돌은 빠져나갈 길이 없었습니다.</translation>
    </message>
    <message>
        <source>Black connects through the captured stone’s point and is safe.</source>
        <translation>흑은 돌을 따내고 생긴 자리에 이어서 안전해집니다.</translation>
    </message>
    <message>
        <source>Black fills the last liberty and captures both stones.</source>
        <translation>흑이 마지막 활로를 메워 두 돌을 따냅니다.</translation>
    </message>
    <message>
        <source>Black fills the last liberty and captures three stones.</source>
        <translation>흑이 마지막 활로를 메워 세 돌을 따냅니다.</translation>
    </message>
    <message>
        <source>Black fills the last liberty, and both white stones are captured.</source>
        <translation>흑이 마지막 활로를 메우고, 백돌 두 개가 따내집니다.</translation>
    </message>
    <message>
        <source>Black has three or more liberties now: White cannot capture the stones.</source>
        <translation>흑은 이제 활로가 셋 이상입니다. 백은 잡을 수 없습니다.</translation>
    </message>
    <message>
        <source>Black runs out and has four liberties.</source>
        <translation>흑이 빠져나가 활로가 넷이 됩니다.</translation>
    </message>
    <message>
        <source>Black wins the race and captures the white stones.</source>
        <translation>흑이 수상전에서 이겨 백돌을 따냅니다.</translation>
    </message>
    <message>
        <source>Black wins the race by one move and captures two stones.</source>
        <translation>흑이 한 수 차이로 수상전에서 이겨 두 돌을 따냅니다.</translation>
    </message>
    <message>
        <source>Black’s wall is closed: the eight marked points are Black’s territory.</source>
        <translation>흑의 벽이 닫혔습니다. 표시된 여덟 점은 흑의 집입니다.</translation>
    </message>
    <message>
        <source>The black stones are one string: White cannot cut them.</source>
        <translation>흑돌이 하나로 이어졌습니다. 백은 끊을 수 없습니다.</translation>
    </message>
    <message>
        <source>The corner stone captures three stones, so Black may play it.</source>
        <translation>귀의 돌이 세 돌을 따내므로 흑은 둘 수 있습니다.</translation>
    </message>
    <message>
        <source>The ladder meets White’s stone, and White escapes.</source>
        <translation>축이 백돌을 만나 백이 빠져나갑니다.</translation>
    </message>
    <message>
        <source>The white stones are cut apart for good.</source>
        <translation>백돌은 완전히 끊어졌습니다.</translation>
    </message>
    <message>
        <source>White cannot cut the black stones apart.</source>
        <translation>백은 흑돌을 끊을 수 없습니다.</translation>
    </message>
    <message>
        <source>White cannot escape: the ladder reaches the edge.</source>
        <translation>백은 빠져나갈 수 없습니다. 축이 가장자리에 닿습니다.</translation>
    </message>
    <message>
        <source>White cannot get out of the net and is captured.</source>
        <translation>백은 장문을 빠져나가지 못하고 잡힙니다.</translation>
    </message>
    <message>
        <source>White closes the outside, but cannot fill both eyes: Black lives.</source>
        <translation>바깥이 막혀도 두 집이 있어 흑은 삽니다.</translation>
    </message>
    <message>
        <source>White is one move short: Black captures three stones.</source>
        <translation>백은 한 수가 부족합니다. 흑이 세 돌을 따냅니다.</translation>
    </message>
    <message>
        <source>White may not retake at once, so Black fills the ko and keeps the point.</source>
        <translation>백은 바로 되따낼 수 없고, 흑이 패를 잇습니다.</translation>
    </message>
    <message>
        <source>White pushes in, and Black connects at the other point.</source>
        <translation>백이 밀고 들어오면 흑은 다른 점에 잇습니다.</translation>
    </message>
    <message>
        <source>White runs into the edge and is captured.</source>
        <translation>백은 가장자리로 몰려 잡힙니다.</translation>
    </message>
    <message>
        <source>White saves one string, and Black captures the other.</source>
        <translation>백이 한쪽을 살리면 흑은 다른 쪽을 따냅니다.</translation>
    </message>
    <message>
        <source>White takes the stone, and Black recaptures all five at the same point.</source>
        <translation>백이 따낸 자리에서 흑이 다섯 돌을 따냅니다.</translation>
    </message>
    <message>
        <source>White took one stone, and Black takes back more at the same point: a snapback.</source>
        <translation>따낸 자리에서 흑이 더 많이 따냅니다. 환격입니다.</translation>
    </message>
    <message>
        <source>White’s atari fails: Black extends and the cut stands.</source>
        <translation>백의 단수는 실패합니다. 흑이 뻗어 끊음이 유지됩니다.</translation>
    </message>
    <message>
        <source>White’s atari leaves one liberty, and Black captures the whole group.</source>
        <translation>백의 단수로 활로가 하나 남고, 흑이 백돌을 모두 따냅니다.</translation>
    </message>
    <message>
        <source>White’s run ends with one liberty, and Black captures both stones.</source>
        <translation>백이 달아나도 활로는 하나뿐이고, 흑이 두 돌을 따냅니다.</translation>
    </message>
    <message>
        <source>With one real eye left, White is captured.</source>
        <translation>진짜 집이 하나만 남아 백은 잡힙니다.</translation>
    </message>
    <message>
        <source>White saves the stone.</source>
        <translation>백이 그 돌을 살립니다.</translation>
    </message>
    <message>
        <source>White extends and has five liberties.</source>
        <translation>백이 뻗어서 활로가 다섯이 됩니다.</translation>
    </message>
</context>
<context>
    <name>ChapterMenu</name>
    <message>
        <source>‹ Main</source>
        <translation>‹ 메인</translation>
    </message>
    <message>
        <source>Chapter %1 · %2</source>
        <translation>%1장 · %2</translation>
    </message>
    <message>
        <source>Reset chapter %1</source>
        <translation>%1장 초기화</translation>
    </message>
    <message>
        <source>Reset chapter %1? Every solved mark of this chapter is cleared.</source>
        <translation>%1장을 초기화할까요? 이 장의 정답 표시가 모두 지워집니다.</translation>
    </message>
    <message>
        <source>Chapter %1, %2</source>
        <translation>%1장, %2</translation>
    </message>
    <message>
        <source>Back to Main</source>
        <translation>메인으로 돌아가기</translation>
    </message>
    <message>
        <source>Problem %1, %2, solved</source>
        <translation>문제 %1, %2, 해결됨</translation>
    </message>
    <message>
        <source>Problem %1, %2</source>
        <translation>문제 %1, %2</translation>
    </message>
    <message>
        <source>Back to Main (Alt+Left, Backspace)</source>
        <translation>메인으로 돌아가기 (Alt+←, Backspace)</translation>
    </message>
</context>
<context>
    <name>ChapterTile</name>
    <message>
        <source>all clear</source>
        <translation>모두 완료</translation>
    </message>
    <message>
        <source>Chapter %1, %2, %3</source>
        <translation>%1장, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 solved</source>
        <translation>
            <numerusform>%1문제 중 %n문제 해결</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Chapters</name>
    <message>
        <source>Capture</source>
        <translation>따내기</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>달아나기</translation>
    </message>
    <message>
        <source>Capture to save</source>
        <translation>따내서 살리기</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>잇기</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>끊기</translation>
    </message>
    <message>
        <source>Double atari</source>
        <translation>양단수</translation>
    </message>
    <message>
        <source>Ladder</source>
        <translation>축</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>장문</translation>
    </message>
    <message>
        <source>Atari</source>
        <translation>단수</translation>
    </message>
    <message>
        <source>Ko</source>
        <translation>패</translation>
    </message>
    <message>
        <source>Snapback</source>
        <translation>환격</translation>
    </message>
    <message>
        <source>Make two eyes</source>
        <translation>두 집 만들기</translation>
    </message>
    <message>
        <source>Vital point</source>
        <translation>급소</translation>
    </message>
    <message>
        <source>Real and false eyes</source>
        <translation>진짜 집과 옥집</translation>
    </message>
    <message>
        <source>Liberties and races</source>
        <translation>활로와 수상전</translation>
    </message>
    <message>
        <source>Capturing races</source>
        <translation>수상전</translation>
    </message>
    <message>
        <source>Forbidden points</source>
        <translation>착수 금지점</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>복습</translation>
    </message>
    <message>
        <source>Find the liberties</source>
        <translation>활로 찾기</translation>
    </message>
    <message>
        <source>Territory</source>
        <translation>집</translation>
    </message>
    <message>
        <source>Fill the liberties</source>
        <translation>활로 메우기</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>ConsentForm</name>
    <message>
        <source>Seki asks for your consent</source>
        <translation>Seki에서 동의를 요청합니다</translation>
    </message>
    <message>
        <source>Seki is free because it shows ads. With your consent, ads and measurement may use data such as a device identifier. You can decline and still get ads that use no personal data.</source>
        <translation>Seki는 광고를 표시하기 때문에 무료입니다. 동의하시면 광고와 광고 측정에 기기 식별자 같은 데이터가 사용될 수 있습니다. 동의하지 않아도 개인 데이터를 사용하지 않는 광고는 계속 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>Consent</source>
        <translation>동의</translation>
    </message>
    <message>
        <source>Do not consent</source>
        <translation>동의 안 함</translation>
    </message>
    <message>
        <source>Decide later</source>
        <translation>나중에 결정</translation>
    </message>
</context>
<context>
    <name>CountingEntries</name>
    <message>
        <source>Black</source>
        <translation>흑</translation>
    </message>
    <message>
        <source>White</source>
        <translation>백</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Type a number in each box</source>
        <translation>칸마다 숫자를 입력하세요</translation>
    </message>
</context>
<context>
    <name>InterstitialView</name>
    <message>
        <source>Ad</source>
        <translation>광고</translation>
    </message>
    <message>
        <source>Get it on the store</source>
        <translation>스토어에서 받기</translation>
    </message>
    <message>
        <source>Ad: %1</source>
        <translation>광고: %1</translation>
    </message>
    <message>
        <source>Close the ad</source>
        <translation>광고 닫기</translation>
    </message>
    <message>
        <source>Get it on the store for Android</source>
        <translation>Android용 스토어에서 받기</translation>
    </message>
</context>
<context>
    <name>LearningEntries</name>
    <message>
        <source>Your progress</source>
        <translation>나의 진도</translation>
    </message>
</context>
<context>
    <name>LessonEntry</name>
    <message>
        <source>New here? See how it works before the first problem.</source>
        <translation>처음이신가요? 첫 문제 전에 기본 원리를 보세요.</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>기본 원리</translation>
    </message>
    <message>
        <source>How it works, the lesson of chapter %1</source>
        <translation>기본 원리, %1장 레슨</translation>
    </message>
</context>
<context>
    <name>LessonScreen</name>
    <message>
        <source>Lesson %1, %2</source>
        <translation>%1 레슨, %2</translation>
    </message>
    <message>
        <source>‹ Chapter %1</source>
        <translation>‹ %1장</translation>
    </message>
    <message>
        <source>Back to chapter %1</source>
        <translation>%1장으로 돌아가기</translation>
    </message>
    <message>
        <source>Back to the chapter (Alt+Left, Backspace)</source>
        <translation>장으로 돌아가기 (Alt+←, Backspace)</translation>
    </message>
    <message>
        <source>Board %1 of %2</source>
        <translation>바둑판 %1/%2</translation>
    </message>
    <message>
        <source>How it works · %1</source>
        <translation>기본 원리 · %1</translation>
    </message>
    <message>
        <source>This board cannot be shown.</source>
        <translation>이 바둑판을 표시할 수 없습니다.</translation>
    </message>
    <message>
        <source>Next board</source>
        <translation>다음 바둑판</translation>
    </message>
    <message>
        <source>First board</source>
        <translation>첫 바둑판</translation>
    </message>
    <message>
        <source>To the problems</source>
        <translation>문제로</translation>
    </message>
    <message>
        <source>To the problems of chapter %1</source>
        <translation>%1장 문제로</translation>
    </message>
</context>
<context>
    <name>Lessons</name>
    <message>
        <source>The empty points next to a stone are its liberties. Black takes them one by one, and a stone with no liberty left is captured. Running along the edge does not help White here.</source>
        <comment>A1</comment>
        <translation>돌 옆의 빈 점이 그 돌의 활로입니다. 흑이 활로를 하나씩 메우면, 활로가 없어진 돌은 따내집니다. 여기서는 백이 변을 따라 달아나도 소용없습니다.</translation>
    </message>
    <message>
        <source>Stones in atari have one liberty left. Add a stone there: it joins them and brings new liberties. With three or more they are out of danger for now.</source>
        <comment>B1</comment>
        <translation>단수된 돌은 활로가 하나 남았습니다. 그 자리에 돌을 더하면 이어져서 새 활로가 생깁니다. 활로가 셋 이상이면 당분간 안전합니다.</translation>
    </message>
    <message>
        <source>When your stones are in atari, look at the white stones around them. Capturing one that is in atari gives your stones its point as a new liberty.</source>
        <comment>C1</comment>
        <translation>내 돌이 단수되면 주위의 백돌을 보세요. 단수된 백돌을 따내면 그 자리가 새 활로가 됩니다.</translation>
    </message>
    <message>
        <source>Two black strings are connected when White cannot cut between them. Black’s move makes a bamboo joint: wherever White pushes in, Black fills the other point.</source>
        <comment>D1</comment>
        <translation>백이 사이를 끊을 수 없으면 두 흑돌은 이어진 것입니다. 흑의 한 수로 쌍립이 되어, 백이 어느 쪽으로 밀고 들어와도 흑은 다른 쪽을 메웁니다.</translation>
    </message>
    <message>
        <source>Stones that touch only at a corner can be cut. Black plays between them, and White has two weak strings instead of one strong one.</source>
        <comment>E1</comment>
        <translation>모서리로만 맞닿은 돌은 끊을 수 있습니다. 흑이 그 사이에 두면, 백은 강한 한 덩어리 대신 약한 두 덩어리가 됩니다.</translation>
    </message>
    <message>
        <source>A double atari puts two white strings in atari with one stone. White can save only one of them, and Black captures the other.</source>
        <comment>F1</comment>
        <translation>양단수는 돌 하나로 백돌 두 덩어리를 한꺼번에 단수합니다. 백은 한쪽만 살릴 수 있고, 흑이 다른 쪽을 따냅니다.</translation>
    </message>
    <message>
        <source>In a ladder Black ataris again and again from the side that drives White on. Each time White extends, it still has only two liberties, until it runs into the edge.</source>
        <comment>G1</comment>
        <translation>축에서는 흑이 백을 몰아가는 쪽에서 거듭 단수를 칩니다. 백이 뻗을 때마다 활로는 둘뿐이고, 결국 가장자리에 부딪힙니다.</translation>
    </message>
    <message>
        <source>A white stone on the ladder’s path breaks it. When the running stones reach it, they join it and have plenty of liberties.</source>
        <comment>G2</comment>
        <translation>축의 길목에 백돌이 있으면 축은 성립하지 않습니다. 달아나는 돌이 거기에 닿으면 이어져서 활로가 많아집니다.</translation>
    </message>
    <message>
        <source>When a ladder would not work, a net can: Black’s stone stands a little away and closes both ways out at once.</source>
        <comment>H1</comment>
        <translation>축이 안 될 때는 장문이 통합니다. 흑돌이 조금 떨어져서 두 갈래 길을 한꺼번에 막습니다.</translation>
    </message>
    <message>
        <source>A string with one liberty left is in atari: Black can take it on the next move. White may run, but a run that still has one liberty is still in atari.</source>
        <comment>I1</comment>
        <translation>활로가 하나 남은 돌은 단수입니다. 흑은 다음 수에 따낼 수 있습니다. 백이 달아나도 활로가 여전히 하나라면 계속 단수입니다.</translation>
    </message>
    <message>
        <source>A ko is a stone that can be taken back and forth. After Black takes it, White may not take back at once and has to play elsewhere first.</source>
        <comment>J1</comment>
        <translation>패는 서로 번갈아 따낼 수 있는 돌입니다. 흑이 따낸 뒤 백은 바로 되따낼 수 없고, 먼저 다른 곳에 두어야 합니다.</translation>
    </message>
    <message>
        <source>In a snapback Black throws in a stone that White can take. Taking it leaves White’s stones with one liberty, and Black captures them all at once.</source>
        <comment>K1</comment>
        <translation>환격에서는 흑이 백이 따낼 수 있는 돌을 일부러 던져 넣습니다. 백이 그 돌을 따내면 활로가 하나가 되고, 흑이 한꺼번에 따냅니다.</translation>
    </message>
    <message>
        <source>A group lives when it has two separate eyes: White cannot fill both. Black’s stone in the middle splits the space into two eyes.</source>
        <comment>L1</comment>
        <translation>떨어진 두 집이 있으면 돌은 삽니다. 백은 두 집을 다 메울 수 없습니다. 가운데 흑돌이 공간을 두 집으로 나눕니다.</translation>
    </message>
    <message>
        <source>A group needs two eyes to live. Black’s stone on the vital point, the middle of White’s space, leaves room for one eye only.</source>
        <comment>M1</comment>
        <translation>살려면 두 집이 필요합니다. 백 공간의 한가운데인 급소에 흑이 두면, 집 하나를 만들 자리만 남습니다.</translation>
    </message>
    <message>
        <source>An eye is real when the stones around it are safe. The eye at the top is false: Black ataris its wall stone, and White must fill the eye to save it.</source>
        <comment>N1</comment>
        <translation>둘레의 돌이 안전해야 진짜 집입니다. 위쪽 집은 옥집입니다. 흑이 벽의 돌을 단수치면, 백은 그 돌을 살리려고 집을 메워야 합니다.</translation>
    </message>
    <message>
        <source>In a capturing race, count each side’s liberties. Here both strings have two; Black plays first, so Black takes White’s last liberty first.</source>
        <comment>O1</comment>
        <translation>수상전에서는 양쪽의 활로를 셉니다. 여기서는 둘 다 활로가 둘이고, 흑이 먼저 두므로 흑이 먼저 백의 마지막 활로를 메웁니다.</translation>
    </message>
    <message>
        <source>Each side fills the other’s liberties, one a move. Three against three, and Black, who starts, captures first.</source>
        <comment>P1</comment>
        <translation>양쪽이 한 수에 하나씩 상대의 활로를 메웁니다. 셋 대 셋이면 먼저 두는 흑이 먼저 따냅니다.</translation>
    </message>
    <message>
        <source>Black may not play where the stone would have no liberty, like the corner inside White’s stones. Once White has no other liberty, that point captures, so it is allowed.</source>
        <comment>Q1</comment>
        <translation>백돌 안쪽의 귀처럼, 두었을 때 활로가 없는 곳에는 흑이 둘 수 없습니다. 백에게 다른 활로가 없어지면 그 자리는 따내는 수가 되므로 둘 수 있습니다.</translation>
    </message>
    <message>
        <source>Review: before starting a ladder, look where it runs. Atari from the side that drives White towards the edge.</source>
        <comment>R1</comment>
        <translation>복습: 축을 시작하기 전에 어디로 가는지 보세요. 백을 가장자리로 몰아가는 쪽에서 단수를 칩니다.</translation>
    </message>
    <message>
        <source>Count a string’s liberties: the empty points next to any of its stones. These two white stones have two; Black takes one, and White’s extension still leaves only one.</source>
        <comment>S1</comment>
        <translation>돌의 활로를 세어 보세요. 어느 돌이든 그 옆의 빈 점이 활로입니다. 이 두 백돌은 활로가 둘이고, 흑이 하나를 메우면 백이 뻗어도 여전히 하나뿐입니다.</translation>
    </message>
    <message>
        <source>Territory is the empty points that only Black’s stones surround. Black closes the gap, blocks White’s push at the edge, and the corner stays Black’s.</source>
        <comment>T1</comment>
        <translation>집은 흑돌로만 둘러싸인 빈 점입니다. 흑이 틈을 막고 가장자리에서 백이 미는 것을 막으면 귀는 흑의 집으로 남습니다.</translation>
    </message>
    <message>
        <source>To capture, fill every liberty of the white stones, one by one. The last one takes them off the board.</source>
        <comment>X1</comment>
        <translation>따내려면 백돌의 활로를 하나씩 모두 메우세요. 마지막 하나를 메우면 백돌이 판에서 들어내집니다.</translation>
    </message>
</context>
<context>
    <name>LibraryEntry</name>
    <message>
        <source>Your problems</source>
        <translation>내 문제</translation>
    </message>
    <message>
        <source>Problem files you add</source>
        <translation>추가한 문제 파일</translation>
    </message>
</context>
<context>
    <name>LibraryProblem</name>
    <message>
        <source>%1, solved</source>
        <translation>%1, 풀었음</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>풀었음</translation>
    </message>
    <message>
        <source>White to play.</source>
        <translation>백선입니다.</translation>
    </message>
    <message>
        <source>Black to play.</source>
        <translation>흑선입니다.</translation>
    </message>
    <message>
        <source>That point is taken.</source>
        <translation>그 자리에는 이미 돌이 있습니다.</translation>
    </message>
    <message>
        <source>A stone there would have no liberty.</source>
        <translation>그곳에 두면 돌의 활로가 없습니다.</translation>
    </message>
    <message>
        <source>Your
problems</source>
        <translation>내
문제</translation>
    </message>
    <message>
        <source>Back to your problems</source>
        <translation>내 문제로 돌아가기</translation>
    </message>
    <message>
        <source>Solve again</source>
        <translation>다시 풀기</translation>
    </message>
    <message>
        <source>Replay the right line</source>
        <translation>정답 수순 다시 보기</translation>
    </message>
    <message>
        <source>Next problem</source>
        <translation>다음 문제</translation>
    </message>
    <message>
        <source>Opening the problem…</source>
        <translation>문제를 여는 중…</translation>
    </message>
</context>
<context>
    <name>LibraryScreen</name>
    <message>
        <source>Your problems</source>
        <translation>내 문제</translation>
    </message>
    <message>
        <source>‹ Your problems</source>
        <translation>‹ 내 문제</translation>
    </message>
    <message>
        <source>Back to your problems</source>
        <translation>내 문제로 돌아가기</translation>
    </message>
    <message>
        <source>Reading problem files: %1 of %2</source>
        <translation>문제 파일 읽는 중: %1 / %2</translation>
    </message>
    <message>
        <source>%1 of %2 solved</source>
        <translation>%2문제 중 %1문제 풀었음</translation>
    </message>
    <message>
        <source>No problems yet: add a problem file (SGF) or a folder of them.</source>
        <translation>아직 문제가 없습니다. 문제 파일(SGF)이나 그 폴더를 추가하세요.</translation>
    </message>
    <message>
        <source>Collections: %1</source>
        <translation>모음: %1</translation>
    </message>
    <message>
        <source>Add problems…</source>
        <translation>문제 추가…</translation>
    </message>
    <message>
        <source>Add a folder…</source>
        <translation>폴더 추가…</translation>
    </message>
    <message>
        <source>Problems added: %1. Left out: %2.</source>
        <translation>추가한 문제: %1. 제외: %2.</translation>
    </message>
    <message>
        <source>Show the collections</source>
        <translation>모음 보기</translation>
    </message>
    <message>
        <source>Why were problems left out?</source>
        <translation>제외된 이유는?</translation>
    </message>
    <message>
        <source>%1, %2 of %3 solved</source>
        <translation>%1, %3문제 중 %2문제 풀었음</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 삭제</translation>
    </message>
    <message>
        <source>Remove %1 (problems: %2) from your problems? What you solved stays solved if you add them again.</source>
        <translation>%1(문제 수: %2)을 내 문제에서 삭제할까요? 다시 추가하면 푼 문제는 그대로 푼 것으로 남습니다.</translation>
    </message>
    <message>
        <source>Add problems</source>
        <translation>문제 추가</translation>
    </message>
    <message>
        <source>Problem files (*.sgf *.SGF)</source>
        <translation>문제 파일 (*.sgf *.SGF)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
    <message>
        <source>Add a folder of problems</source>
        <translation>문제 폴더 추가</translation>
    </message>
</context>
<context>
    <name>LineBar</name>
    <message>
        <source>Move back</source>
        <translation>한 수 뒤로</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>멈춤</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Pause the line</source>
        <translation>수순 멈추기</translation>
    </message>
    <message>
        <source>Play the line</source>
        <translation>수순 재생하기</translation>
    </message>
    <message>
        <source>Move forward</source>
        <translation>한 수 앞으로</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Move %1 of %2</source>
        <translation>%2수 중 %1수째</translation>
    </message>
    <message>
        <source>Move numbers, on</source>
        <translation>수순 번호, 켬</translation>
    </message>
    <message>
        <source>Move numbers, off</source>
        <translation>수순 번호, 끔</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1초</translation>
    </message>
    <message>
        <source>Pace, %1 seconds a move</source>
        <translation>속도, 한 수에 %1초</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Go problems for beginners</source>
        <translation>초보자를 위한 바둑 문제</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>효과음</translation>
    </message>
    <message>
        <source>Seki, Go problems for beginners</source>
        <translation>Seki, 초보자를 위한 바둑 문제</translation>
    </message>
    <message>
        <source>Privacy choices</source>
        <translation>개인정보 선택</translation>
    </message>
</context>
<context>
    <name>MainBelowTheFold</name>
    <message>
        <source>Read the blog</source>
        <translation>블로그 읽기</translation>
    </message>
    <message>
        <source>More apps</source>
        <translation>다른 앱</translation>
    </message>
    <message>
        <source>Board coordinates</source>
        <translation>바둑판 좌표</translation>
    </message>
    <message>
        <source>Review missed problems</source>
        <translation>틀린 문제 복습</translation>
    </message>
    <message>
        <source>on Android</source>
        <translation>Android용</translation>
    </message>
    <message>
        <source>%1, on Android</source>
        <translation>%1, Android용</translation>
    </message>
</context>
<context>
    <name>MorePractice</name>
    <message>
        <source>More practice</source>
        <translation>더 연습하기</translation>
    </message>
    <message>
        <source>More practice for chapter %1</source>
        <translation>%1장 더 연습하기</translation>
    </message>
</context>
<context>
    <name>PracticeEntry</name>
    <message>
        <source>Practice</source>
        <translation>연습</translation>
    </message>
    <message>
        <source>New problems for the chapters&apos; themes</source>
        <translation>각 장의 주제로 만든 새 문제</translation>
    </message>
</context>
<context>
    <name>ProblemScreen</name>
    <message>
        <source>Problem %1  ·  %2</source>
        <translation>문제 %1  ·  %2</translation>
    </message>
    <message>
        <source>This problem cannot be shown.</source>
        <translation>이 문제를 표시할 수 없습니다.</translation>
    </message>
    <message>
        <source>Problem %1, %2, solved</source>
        <translation>문제 %1, %2, 해결됨</translation>
    </message>
    <message>
        <source>Problem %1, %2</source>
        <translation>문제 %1, %2</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>다시 보기</translation>
    </message>
    <message>
        <source>Replay the answer</source>
        <translation>정답 다시 보기</translation>
    </message>
    <message>
        <source>That point is taken.</source>
        <translation>그 자리에는 이미 돌이 있습니다.</translation>
    </message>
    <message>
        <source>Black may not play there: the stone would have no liberty.</source>
        <translation>흑은 그곳에 둘 수 없습니다. 돌의 활로가 없어집니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 found</source>
        <translation>
            <numerusform>%1개 중 %n개 찾음</numerusform>
        </translation>
    </message>
    <message>
        <source>Previous problem (P, Page Up)</source>
        <translation>이전 문제 (P, Page Up)</translation>
    </message>
    <message>
        <source>Back to the chapter (P, Page Up)</source>
        <translation>장으로 돌아가기 (P, Page Up)</translation>
    </message>
    <message>
        <source>Back to Main (Alt+Left, Backspace)</source>
        <translation>메인으로 돌아가기 (Alt+←, Backspace)</translation>
    </message>
    <message>
        <source>Next problem (N, Page Down)</source>
        <translation>다음 문제 (N, Page Down)</translation>
    </message>
    <message>
        <source>Back to the chapter (N, Page Down)</source>
        <translation>장으로 돌아가기 (N, Page Down)</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>힌트</translation>
    </message>
    <message>
        <source>Hint: where to look</source>
        <translation>힌트: 어디를 볼지</translation>
    </message>
    <message>
        <source>Hint: the idea</source>
        <translation>힌트: 생각하는 법</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Your progress</source>
        <translation>나의 진도</translation>
    </message>
    <message>
        <source>‹ Main</source>
        <translation>‹ 메인</translation>
    </message>
    <message>
        <source>Back to Main</source>
        <translation>메인으로 돌아가기</translation>
    </message>
    <message>
        <source>Days in a row with a problem solved: %1</source>
        <translation>연속으로 문제를 푼 날: %1</translation>
    </message>
    <message>
        <source>Problems solved per day, last eight weeks</source>
        <translation>하루에 푼 문제 수 (최근 8주)</translation>
    </message>
    <message>
        <source>%1: %2 solved</source>
        <translation>%1: %2문제 풂</translation>
    </message>
    <message>
        <source>solved now</source>
        <translation>현재 푼 문제</translation>
    </message>
    <message>
        <source>at the first try</source>
        <translation>첫 시도에 정답</translation>
    </message>
    <message>
        <source>Chapter %1, %2: %3 of %4 solved, %5 at the first try</source>
        <translation>제%1장, %2: %4문제 중 %3문제 풂, 첫 시도에 %5문제</translation>
    </message>
    <message>
        <source>Export progress</source>
        <translation>진도 내보내기</translation>
    </message>
    <message>
        <source>Import progress</source>
        <translation>진도 가져오기</translation>
    </message>
    <message>
        <source>Progress files (*.json)</source>
        <translation>진도 파일 (*.json)</translation>
    </message>
    <message>
        <source>The progress is saved in the file.</source>
        <translation>진도를 파일에 저장했습니다.</translation>
    </message>
    <message>
        <source>The progress could not be saved: %1</source>
        <translation>진도를 저장하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>The file cannot be read. Nothing was changed.</source>
        <translation>파일을 읽을 수 없습니다. 아무것도 바뀌지 않았습니다.</translation>
    </message>
    <message>
        <source>This is not a Seki progress file. Nothing was changed.</source>
        <translation>Seki 진도 파일이 아닙니다. 아무것도 바뀌지 않았습니다.</translation>
    </message>
    <message>
        <source>This file comes from a newer Seki. Nothing was changed.</source>
        <translation>이 파일은 더 새로운 Seki에서 만들어졌습니다. 아무것도 바뀌지 않았습니다.</translation>
    </message>
    <message>
        <source>This progress file is damaged. Nothing was changed.</source>
        <translation>이 진도 파일은 손상되었습니다. 아무것도 바뀌지 않았습니다.</translation>
    </message>
    <message>
        <source>The file holds nothing that is not here already.</source>
        <translation>이 파일에는 새로운 기록이 없습니다.</translation>
    </message>
    <message>
        <source>Import this progress? Problems newly solved: %1. Attempts added to the history: %2. Review boxes changed: %3. Settings changed: %4. Nothing solved here is lost.</source>
        <translation>이 진도를 가져올까요? 새로 푼 문제: %1. 기록에 더해지는 시도: %2. 바뀌는 복습: %3. 바뀌는 설정: %4. 여기서 푼 문제는 사라지지 않습니다.</translation>
    </message>
    <message>
        <source>The progress is imported.</source>
        <translation>진도를 가져왔습니다.</translation>
    </message>
    <message>
        <source>The import could not be saved. Nothing was changed.</source>
        <translation>가져오기를 저장하지 못했습니다. 아무것도 바뀌지 않았습니다.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Practice, %1: %2 of %3 solved, %4 at the first try</source>
        <translation>연습, %1: %3문제 중 %2문제 풂, 첫 시도에 %4문제</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>Black to play. Capture the white stone.</source>
        <comment>AAA</comment>
        <translation>흑선. 백돌을 따내세요.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stones.</source>
        <comment>AAB</comment>
        <translation>흑선. 백돌들을 따내세요.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stone.</source>
        <comment>AAC</comment>
        <translation>흑선. 백돌을 따내세요.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stones.</source>
        <comment>AAD</comment>
        <translation>흑선. 백돌들을 따내세요.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stones.</source>
        <comment>AAE</comment>
        <translation>흑선. 백돌들을 따내세요.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stones.</source>
        <comment>AAF</comment>
        <translation>흑선. 백돌들을 따내세요.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stones.</source>
        <comment>AAG</comment>
        <translation>흑선. 백돌들을 따내세요.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stones.</source>
        <comment>AAH</comment>
        <translation>흑선. 백돌들을 따내세요.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stones.</source>
        <comment>AAI</comment>
        <translation>흑선. 백돌들을 따내세요.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stone.</source>
        <comment>AAJ</comment>
        <translation>흑선. 백돌을 따내세요.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stone.</source>
        <comment>AAK</comment>
        <translation>흑선. 백돌을 따내세요.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stone.</source>
        <comment>AAL</comment>
        <translation>흑선. 백돌을 따내세요.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stones.</source>
        <comment>AAM</comment>
        <translation>흑선. 백돌들을 따내세요.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stones.</source>
        <comment>AAN</comment>
        <translation>흑선. 백돌들을 따내세요.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAC</comment>
        <translation>흑선. 표시된 흑돌들을 살리세요.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAA</comment>
        <translation>흑선. 표시된 흑돌들을 이으세요.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAB</comment>
        <translation>흑선. 표시된 흑돌들을 이으세요.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAC</comment>
        <translation>흑선. 표시된 흑돌들을 이으세요.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAD</comment>
        <translation>흑선. 표시된 흑돌들을 이으세요.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAE</comment>
        <translation>흑선. 표시된 흑돌들을 이으세요.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAF</comment>
        <translation>흑선. 표시된 흑돌들을 이으세요.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAG</comment>
        <translation>흑선. 표시된 흑돌들을 이으세요.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAH</comment>
        <translation>흑선. 표시된 흑돌들을 이으세요.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAI</comment>
        <translation>흑선. 표시된 흑돌들을 이으세요.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAJ</comment>
        <translation>흑선. 표시된 흑돌들을 이으세요.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAK</comment>
        <translation>흑선. 표시된 흑돌들을 이으세요.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAL</comment>
        <translation>흑선. 표시된 흑돌들을 이으세요.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAM</comment>
        <translation>흑선. 표시된 흑돌들을 이으세요.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAN</comment>
        <translation>흑선. 표시된 흑돌들을 이으세요.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAA</comment>
        <translation>흑선. 표시된 백돌들을 끊으세요.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAB</comment>
        <translation>흑선. 표시된 백돌들을 끊으세요.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAC</comment>
        <translation>흑선. 표시된 백돌들을 끊으세요.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAD</comment>
        <translation>흑선. 표시된 백돌들을 끊으세요.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAE</comment>
        <translation>흑선. 표시된 백돌들을 끊으세요.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAF</comment>
        <translation>흑선. 표시된 백돌들을 끊으세요.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAG</comment>
        <translation>흑선. 표시된 백돌들을 끊으세요.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAH</comment>
        <translation>흑선. 표시된 백돌들을 끊으세요.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAI</comment>
        <translation>흑선. 표시된 백돌들을 끊으세요.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAJ</comment>
        <translation>흑선. 표시된 백돌들을 끊으세요.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAK</comment>
        <translation>흑선. 표시된 백돌들을 끊으세요.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAL</comment>
        <translation>흑선. 표시된 백돌들을 끊으세요.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAM</comment>
        <translation>흑선. 표시된 백돌들을 끊으세요.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAN</comment>
        <translation>흑선. 표시된 백돌들을 끊으세요.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones in a ladder.</source>
        <comment>GAF</comment>
        <translation>흑선. 표시된 백돌들을 축으로 잡으세요.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone in a ladder.</source>
        <comment>GAH</comment>
        <translation>흑선. 표시된 백돌을 축으로 잡으세요.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAA</comment>
        <translation>단수에 걸린 백돌을 누르세요.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAB</comment>
        <translation>단수에 걸린 백돌을 누르세요.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAC</comment>
        <translation>단수에 걸린 백돌을 누르세요.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAD</comment>
        <translation>단수에 걸린 백돌을 누르세요.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAE</comment>
        <translation>단수에 걸린 백돌을 누르세요.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAF</comment>
        <translation>단수에 걸린 백돌을 누르세요.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAG</comment>
        <translation>단수에 걸린 백돌을 누르세요.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAH</comment>
        <translation>단수에 걸린 백돌을 누르세요.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAI</comment>
        <translation>단수에 걸린 백돌을 누르세요.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAJ</comment>
        <translation>단수에 걸린 백돌을 누르세요.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAK</comment>
        <translation>단수에 걸린 백돌을 누르세요.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAL</comment>
        <translation>단수에 걸린 백돌을 누르세요.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAM</comment>
        <translation>단수에 걸린 백돌을 누르세요.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAN</comment>
        <translation>단수에 걸린 백돌을 누르세요.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAA</comment>
        <translation>흑선. 패를 따내세요.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAB</comment>
        <translation>흑선. 패를 따내세요.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAC</comment>
        <translation>흑선. 패를 따내세요.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAD</comment>
        <translation>흑선. 패를 따내세요.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAE</comment>
        <translation>흑선. 패를 따내세요.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAF</comment>
        <translation>흑선. 패를 따내세요.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAG</comment>
        <translation>흑선. 패를 따내세요.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAH</comment>
        <translation>흑선. 패를 따내세요.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAI</comment>
        <translation>흑선. 패를 따내세요.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAJ</comment>
        <translation>흑선. 패를 따내세요.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAK</comment>
        <translation>흑선. 패를 따내세요.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAL</comment>
        <translation>흑선. 패를 따내세요.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAM</comment>
        <translation>흑선. 패를 따내세요.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAN</comment>
        <translation>흑선. 패를 따내세요.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAA</comment>
        <translation>흑선. 표시된 백돌들을 환격으로 잡으세요.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAB</comment>
        <translation>흑선. 표시된 백돌들을 환격으로 잡으세요.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAC</comment>
        <translation>흑선. 표시된 백돌들을 환격으로 잡으세요.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAD</comment>
        <translation>흑선. 표시된 백돌들을 환격으로 잡으세요.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAE</comment>
        <translation>흑선. 표시된 백돌들을 환격으로 잡으세요.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAF</comment>
        <translation>흑선. 표시된 백돌들을 환격으로 잡으세요.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAG</comment>
        <translation>흑선. 표시된 백돌들을 환격으로 잡으세요.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAH</comment>
        <translation>흑선. 표시된 백돌들을 환격으로 잡으세요.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAI</comment>
        <translation>흑선. 표시된 백돌들을 환격으로 잡으세요.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAJ</comment>
        <translation>흑선. 표시된 백돌들을 환격으로 잡으세요.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAK</comment>
        <translation>흑선. 표시된 백돌들을 환격으로 잡으세요.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAL</comment>
        <translation>흑선. 표시된 백돌들을 환격으로 잡으세요.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAM</comment>
        <translation>흑선. 표시된 백돌들을 환격으로 잡으세요.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAN</comment>
        <translation>흑선. 표시된 백돌들을 환격으로 잡으세요.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAA</comment>
        <translation>흑선. 표시된 흑돌을 살리세요.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAB</comment>
        <translation>흑선. 표시된 흑돌을 살리세요.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAC</comment>
        <translation>흑선. 표시된 흑돌을 살리세요.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAD</comment>
        <translation>흑선. 표시된 흑돌을 살리세요.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAE</comment>
        <translation>흑선. 표시된 흑돌을 살리세요.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAF</comment>
        <translation>흑선. 표시된 흑돌을 살리세요.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAG</comment>
        <translation>흑선. 표시된 흑돌을 살리세요.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAH</comment>
        <translation>흑선. 표시된 흑돌을 살리세요.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAI</comment>
        <translation>흑선. 표시된 흑돌을 살리세요.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAJ</comment>
        <translation>흑선. 표시된 흑돌을 살리세요.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAA</comment>
        <translation>흑선. 표시된 백돌을 잡으세요.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAB</comment>
        <translation>흑선. 표시된 백돌을 잡으세요.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAC</comment>
        <translation>흑선. 표시된 백돌을 잡으세요.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAD</comment>
        <translation>흑선. 표시된 백돌을 잡으세요.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAE</comment>
        <translation>흑선. 표시된 백돌을 잡으세요.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAF</comment>
        <translation>흑선. 표시된 백돌을 잡으세요.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAG</comment>
        <translation>흑선. 표시된 백돌을 잡으세요.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAH</comment>
        <translation>흑선. 표시된 백돌을 잡으세요.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAI</comment>
        <translation>흑선. 표시된 백돌을 잡으세요.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAJ</comment>
        <translation>흑선. 표시된 백돌을 잡으세요.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group: make one of its eyes false.</source>
        <comment>NAB</comment>
        <translation>흑선. 표시된 백돌을 잡으세요. 집 하나를 옥집으로 만드세요.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live: make sure both eyes are real.</source>
        <comment>NAC</comment>
        <translation>흑선. 표시된 흑돌을 살리세요. 두 집이 모두 진짜 집이 되게 하세요.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live: make sure both eyes are real.</source>
        <comment>NAE</comment>
        <translation>흑선. 표시된 흑돌을 살리세요. 두 집이 모두 진짜 집이 되게 하세요.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live: make sure both eyes are real.</source>
        <comment>NAG</comment>
        <translation>흑선. 표시된 흑돌을 살리세요. 두 집이 모두 진짜 집이 되게 하세요.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group: make one of its eyes false.</source>
        <comment>NAH</comment>
        <translation>흑선. 표시된 백돌을 잡으세요. 집 하나를 옥집으로 만드세요.</translation>
    </message>
    <message>
        <source>Count the liberties of the marked black stones and of the marked white stones.</source>
        <comment>OAA</comment>
        <translation>표시된 흑돌과 표시된 백돌의 활로를 각각 세어 보세요.</translation>
    </message>
    <message>
        <source>Count the liberties of the marked black stones and of the marked white stones.</source>
        <comment>OAB</comment>
        <translation>표시된 흑돌과 표시된 백돌의 활로를 각각 세어 보세요.</translation>
    </message>
    <message>
        <source>Count the liberties of the marked black stones and of the marked white stones.</source>
        <comment>OAC</comment>
        <translation>표시된 흑돌과 표시된 백돌의 활로를 각각 세어 보세요.</translation>
    </message>
    <message>
        <source>Count the liberties of the marked black stones and of the marked white stones.</source>
        <comment>OAD</comment>
        <translation>표시된 흑돌과 표시된 백돌의 활로를 각각 세어 보세요.</translation>
    </message>
    <message>
        <source>Count the liberties of the marked black stones and of the marked white stones.</source>
        <comment>OAE</comment>
        <translation>표시된 흑돌과 표시된 백돌의 활로를 각각 세어 보세요.</translation>
    </message>
    <message>
        <source>Count the liberties of the marked black stones and of the marked white stones.</source>
        <comment>OAF</comment>
        <translation>표시된 흑돌과 표시된 백돌의 활로를 각각 세어 보세요.</translation>
    </message>
    <message>
        <source>Black to play. Win the capturing race against the marked white stones.</source>
        <comment>OAG</comment>
        <translation>흑선. 표시된 백돌들과의 수상전에서 이기세요.</translation>
    </message>
    <message>
        <source>Black to play. Win the capturing race against the marked white stones.</source>
        <comment>OAH</comment>
        <translation>흑선. 표시된 백돌들과의 수상전에서 이기세요.</translation>
    </message>
    <message>
        <source>Black to play. Win the capturing race against the marked white stones.</source>
        <comment>OAI</comment>
        <translation>흑선. 표시된 백돌들과의 수상전에서 이기세요.</translation>
    </message>
    <message>
        <source>Black to play. Win the capturing race against the marked white stones.</source>
        <comment>OAJ</comment>
        <translation>흑선. 표시된 백돌들과의 수상전에서 이기세요.</translation>
    </message>
    <message>
        <source>Black to play. Win the capturing race against the marked white stones.</source>
        <comment>OAL</comment>
        <translation>흑선. 표시된 백돌들과의 수상전에서 이기세요.</translation>
    </message>
    <message>
        <source>Black to play. Win the capturing race against the marked white stones.</source>
        <comment>PAE</comment>
        <translation>흑선. 표시된 백돌들과의 수상전에서 이기세요.</translation>
    </message>
    <message>
        <source>Black to play. Win the capturing race against the marked white stones.</source>
        <comment>PAF</comment>
        <translation>흑선. 표시된 백돌들과의 수상전에서 이기세요.</translation>
    </message>
    <message>
        <source>Black to play. Win the capturing race against the marked white stones.</source>
        <comment>PAG</comment>
        <translation>흑선. 표시된 백돌들과의 수상전에서 이기세요.</translation>
    </message>
    <message>
        <source>Black to play. Win the capturing race against the marked white stones.</source>
        <comment>PAH</comment>
        <translation>흑선. 표시된 백돌들과의 수상전에서 이기세요.</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAA</comment>
        <translation>흑이 둘 수 없는 곳을 누르세요.</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAB</comment>
        <translation>흑이 둘 수 없는 곳을 누르세요.</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAC</comment>
        <translation>흑이 둘 수 없는 곳을 누르세요.</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAD</comment>
        <translation>흑이 둘 수 없는 곳을 누르세요.</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAE</comment>
        <translation>흑이 둘 수 없는 곳을 누르세요.</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAF</comment>
        <translation>흑이 둘 수 없는 곳을 누르세요.</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAG</comment>
        <translation>흑이 둘 수 없는 곳을 누르세요.</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAH</comment>
        <translation>흑이 둘 수 없는 곳을 누르세요.</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAI</comment>
        <translation>흑이 둘 수 없는 곳을 누르세요.</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAJ</comment>
        <translation>흑이 둘 수 없는 곳을 누르세요.</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAK</comment>
        <translation>흑이 둘 수 없는 곳을 누르세요.</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAL</comment>
        <translation>흑이 둘 수 없는 곳을 누르세요.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones.</source>
        <comment>RAD</comment>
        <translation>흑선. 표시된 백돌들을 따내세요.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAH</comment>
        <translation>흑선. 표시된 백돌을 따내세요.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAI</comment>
        <translation>흑선. 표시된 백돌을 따내세요.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAN</comment>
        <translation>흑선. 표시된 백돌을 따내세요.</translation>
    </message>
    <message>
        <source>Touch every liberty of the marked black stone.</source>
        <comment>SAA</comment>
        <translation>표시된 흑돌의 활로를 모두 누르세요.</translation>
    </message>
    <message>
        <source>Black to play. Give the marked black stone as many liberties as you can.</source>
        <comment>SAB</comment>
        <translation>흑선. 표시된 흑돌의 활로를 최대한 늘리세요.</translation>
    </message>
    <message>
        <source>Touch every liberty of the marked black stone.</source>
        <comment>SAC</comment>
        <translation>표시된 흑돌의 활로를 모두 누르세요.</translation>
    </message>
    <message>
        <source>Touch every liberty of the marked white stone.</source>
        <comment>SAD</comment>
        <translation>표시된 백돌의 활로를 모두 누르세요.</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stone to capture it.</source>
        <comment>XAA</comment>
        <translation>흑선. 표시된 백돌의 활로를 모두 메워서 따내세요.</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stones to capture them.</source>
        <comment>XAB</comment>
        <translation>흑선. 표시된 백돌들의 활로를 모두 메워서 따내세요.</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stones to capture them.</source>
        <comment>XAC</comment>
        <translation>흑선. 표시된 백돌들의 활로를 모두 메워서 따내세요.</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stones to capture them.</source>
        <comment>XAD</comment>
        <translation>흑선. 표시된 백돌들의 활로를 모두 메워서 따내세요.</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stones to capture them.</source>
        <comment>XAE</comment>
        <translation>흑선. 표시된 백돌들의 활로를 모두 메워서 따내세요.</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stones to capture them.</source>
        <comment>XAF</comment>
        <translation>흑선. 표시된 백돌들의 활로를 모두 메워서 따내세요.</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stones to capture them.</source>
        <comment>XAG</comment>
        <translation>흑선. 표시된 백돌들의 활로를 모두 메워서 따내세요.</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stone to capture it.</source>
        <comment>XAH</comment>
        <translation>흑선. 표시된 백돌의 활로를 모두 메워서 따내세요.</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stones to capture them.</source>
        <comment>XAI</comment>
        <translation>흑선. 표시된 백돌들의 활로를 모두 메워서 따내세요.</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stones to capture them.</source>
        <comment>XAJ</comment>
        <translation>흑선. 표시된 백돌들의 활로를 모두 메워서 따내세요.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones in a ladder.</source>
        <comment>GAD</comment>
        <translation>흑선. 표시된 백돌들을 축으로 잡으세요.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones in a ladder.</source>
        <comment>GAJ</comment>
        <translation>흑선. 표시된 백돌들을 축으로 잡으세요.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone.</source>
        <comment>BAF</comment>
        <translation>흑선. 표시된 흑돌을 살리세요.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone by capturing.</source>
        <comment>CAA</comment>
        <translation>흑선. 상대 돌을 따내서 표시된 흑돌을 살리세요.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAB</comment>
        <translation>흑선. 상대 돌을 따내서 표시된 흑돌들을 살리세요.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone by capturing.</source>
        <comment>CAC</comment>
        <translation>흑선. 상대 돌을 따내서 표시된 흑돌을 살리세요.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAD</comment>
        <translation>흑선. 상대 돌을 따내서 표시된 흑돌들을 살리세요.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAE</comment>
        <translation>흑선. 상대 돌을 따내서 표시된 흑돌들을 살리세요.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAF</comment>
        <translation>흑선. 상대 돌을 따내서 표시된 흑돌들을 살리세요.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone by capturing.</source>
        <comment>CAG</comment>
        <translation>흑선. 상대 돌을 따내서 표시된 흑돌을 살리세요.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone by capturing.</source>
        <comment>CAH</comment>
        <translation>흑선. 상대 돌을 따내서 표시된 흑돌을 살리세요.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAI</comment>
        <translation>흑선. 상대 돌을 따내서 표시된 흑돌들을 살리세요.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAJ</comment>
        <translation>흑선. 상대 돌을 따내서 표시된 흑돌들을 살리세요.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAK</comment>
        <translation>흑선. 상대 돌을 따내서 표시된 흑돌들을 살리세요.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAL</comment>
        <translation>흑선. 상대 돌을 따내서 표시된 흑돌들을 살리세요.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAM</comment>
        <translation>흑선. 상대 돌을 따내서 표시된 흑돌들을 살리세요.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAN</comment>
        <translation>흑선. 상대 돌을 따내서 표시된 흑돌들을 살리세요.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAA</comment>
        <translation>흑선. 백돌 두 곳에 양단수를 치세요.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAB</comment>
        <translation>흑선. 백돌 두 곳에 양단수를 치세요.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAC</comment>
        <translation>흑선. 백돌 두 곳에 양단수를 치세요.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAD</comment>
        <translation>흑선. 백돌 두 곳에 양단수를 치세요.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAE</comment>
        <translation>흑선. 백돌 두 곳에 양단수를 치세요.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAF</comment>
        <translation>흑선. 백돌 두 곳에 양단수를 치세요.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAG</comment>
        <translation>흑선. 백돌 두 곳에 양단수를 치세요.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAH</comment>
        <translation>흑선. 백돌 두 곳에 양단수를 치세요.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAI</comment>
        <translation>흑선. 백돌 두 곳에 양단수를 치세요.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAJ</comment>
        <translation>흑선. 백돌 두 곳에 양단수를 치세요.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAK</comment>
        <translation>흑선. 백돌 두 곳에 양단수를 치세요.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAL</comment>
        <translation>흑선. 백돌 두 곳에 양단수를 치세요.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAM</comment>
        <translation>흑선. 백돌 두 곳에 양단수를 치세요.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAN</comment>
        <translation>흑선. 백돌 두 곳에 양단수를 치세요.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAA</comment>
        <translation>흑선. 표시된 백돌을 장문으로 잡으세요.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAB</comment>
        <translation>흑선. 표시된 백돌을 장문으로 잡으세요.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAE</comment>
        <translation>흑선. 표시된 백돌을 장문으로 잡으세요.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAG</comment>
        <translation>흑선. 표시된 백돌을 장문으로 잡으세요.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAI</comment>
        <translation>흑선. 표시된 백돌을 장문으로 잡으세요.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAJ</comment>
        <translation>흑선. 표시된 백돌을 장문으로 잡으세요.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAK</comment>
        <translation>흑선. 표시된 백돌을 장문으로 잡으세요.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAL</comment>
        <translation>흑선. 표시된 백돌을 장문으로 잡으세요.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAM</comment>
        <translation>흑선. 표시된 백돌을 장문으로 잡으세요.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAN</comment>
        <translation>흑선. 표시된 백돌을 장문으로 잡으세요.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group: make one of its eyes false.</source>
        <comment>NAA</comment>
        <translation>흑선. 표시된 백돌을 잡으세요. 집 하나를 옥집으로 만드세요.</translation>
    </message>
    <message>
        <source>Black to play. Which wins the race, the marked black stones or the marked white stones? Touch the winner.</source>
        <comment>PAA</comment>
        <translation>흑선. 표시된 흑돌과 표시된 백돌 중 수상전에서 이기는 쪽은 어느 쪽일까요? 이기는 쪽을 누르세요.</translation>
    </message>
    <message>
        <source>Black to play. Which wins the race, the marked black stones or the marked white stones? Touch the winner.</source>
        <comment>PAB</comment>
        <translation>흑선. 표시된 흑돌과 표시된 백돌 중 수상전에서 이기는 쪽은 어느 쪽일까요? 이기는 쪽을 누르세요.</translation>
    </message>
    <message>
        <source>Black to play. Which wins the race, the marked black stones or the marked white stones? Touch the winner.</source>
        <comment>PAC</comment>
        <translation>흑선. 표시된 흑돌과 표시된 백돌 중 수상전에서 이기는 쪽은 어느 쪽일까요? 이기는 쪽을 누르세요.</translation>
    </message>
    <message>
        <source>Black to play. Which wins the race, the marked black stones or the marked white stones? Touch the winner.</source>
        <comment>PAD</comment>
        <translation>흑선. 표시된 흑돌과 표시된 백돌 중 수상전에서 이기는 쪽은 어느 쪽일까요? 이기는 쪽을 누르세요.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAJ</comment>
        <translation>흑선. 표시된 백돌을 따내세요.</translation>
    </message>
    <message>
        <source>Count Black’s territory. Only empty points count.</source>
        <comment>TAA</comment>
        <translation>흑의 집을 세어 보세요. 빈 곳만 셉니다.</translation>
    </message>
    <message>
        <source>Count Black’s territory. Only empty points count.</source>
        <comment>TAB</comment>
        <translation>흑의 집을 세어 보세요. 빈 곳만 셉니다.</translation>
    </message>
    <message>
        <source>Count Black’s territory. Only empty points count.</source>
        <comment>TAC</comment>
        <translation>흑의 집을 세어 보세요. 빈 곳만 셉니다.</translation>
    </message>
    <message>
        <source>Count Black’s territory. Only empty points count.</source>
        <comment>TAD</comment>
        <translation>흑의 집을 세어 보세요. 빈 곳만 셉니다.</translation>
    </message>
    <message>
        <source>Count Black’s territory. Only empty points count.</source>
        <comment>TAE</comment>
        <translation>흑의 집을 세어 보세요. 빈 곳만 셉니다.</translation>
    </message>
    <message>
        <source>Count Black’s territory. Only empty points count.</source>
        <comment>TAF</comment>
        <translation>흑의 집을 세어 보세요. 빈 곳만 셉니다.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones.</source>
        <comment>OAK</comment>
        <translation>흑선. 표시된 백돌들을 따내세요.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>RAG</comment>
        <translation>흑선. 표시된 백돌을 잡으세요.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAA</comment>
        <translation>흑선. 표시된 흑돌들을 살리세요.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAB</comment>
        <translation>흑선. 표시된 흑돌들을 살리세요.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone.</source>
        <comment>BAE</comment>
        <translation>흑선. 표시된 흑돌을 살리세요.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone.</source>
        <comment>BAK</comment>
        <translation>흑선. 표시된 흑돌을 살리세요.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAM</comment>
        <translation>흑선. 표시된 흑돌들을 살리세요.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAN</comment>
        <translation>흑선. 표시된 흑돌들을 살리세요.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones.</source>
        <comment>GAA</comment>
        <translation>흑선. 표시된 백돌들을 따내세요.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones.</source>
        <comment>GAB</comment>
        <translation>흑선. 표시된 백돌들을 따내세요.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone in a ladder.</source>
        <comment>GAC</comment>
        <translation>흑선. 표시된 백돌을 축으로 잡으세요.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone in a ladder.</source>
        <comment>GAE</comment>
        <translation>흑선. 표시된 백돌을 축으로 잡으세요.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones in a ladder.</source>
        <comment>GAG</comment>
        <translation>흑선. 표시된 백돌들을 축으로 잡으세요.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone in a ladder.</source>
        <comment>GAI</comment>
        <translation>흑선. 표시된 백돌을 축으로 잡으세요.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAF</comment>
        <translation>흑선. 표시된 백돌을 장문으로 잡으세요.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stones in a net.</source>
        <comment>HAH</comment>
        <translation>흑선. 표시된 백돌들을 장문으로 잡으세요.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live: make sure both eyes are real.</source>
        <comment>NAD</comment>
        <translation>흑선. 표시된 흑돌을 살리세요. 두 집이 모두 진짜 집이 되게 하세요.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live: make sure both eyes are real.</source>
        <comment>NAF</comment>
        <translation>흑선. 표시된 흑돌을 살리세요. 두 집이 모두 진짜 집이 되게 하세요.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group: make one of its eyes false.</source>
        <comment>NAI</comment>
        <translation>흑선. 표시된 백돌을 잡으세요. 집 하나를 옥집으로 만드세요.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group: make one of its eyes false.</source>
        <comment>NAJ</comment>
        <translation>흑선. 표시된 백돌을 잡으세요. 집 하나를 옥집으로 만드세요.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones.</source>
        <comment>RAC</comment>
        <translation>흑선. 표시된 백돌들을 따내세요.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAF</comment>
        <translation>흑선. 표시된 백돌을 따내세요.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAK</comment>
        <translation>흑선. 표시된 백돌을 따내세요.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAL</comment>
        <translation>흑선. 표시된 백돌을 따내세요.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAM</comment>
        <translation>흑선. 표시된 백돌을 따내세요.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stones in a net.</source>
        <comment>HAC</comment>
        <translation>흑선. 표시된 백돌들을 장문으로 잡으세요.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAD</comment>
        <translation>흑선. 표시된 백돌을 장문으로 잡으세요.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAA</comment>
        <translation>흑선. 표시된 백돌을 따내세요.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones.</source>
        <comment>RAB</comment>
        <translation>흑선. 표시된 백돌들을 따내세요.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAE</comment>
        <translation>흑선. 표시된 백돌을 따내세요.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone.</source>
        <comment>BAD</comment>
        <translation>흑선. 표시된 흑돌을 살리세요.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAG</comment>
        <translation>흑선. 표시된 흑돌들을 살리세요.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone.</source>
        <comment>BAH</comment>
        <translation>흑선. 표시된 흑돌을 살리세요.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAI</comment>
        <translation>흑선. 표시된 흑돌들을 살리세요.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone.</source>
        <comment>BAJ</comment>
        <translation>흑선. 표시된 흑돌을 살리세요.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAL</comment>
        <translation>흑선. 표시된 흑돌들을 살리세요.</translation>
    </message>
</context>
<context>
    <name>ReviewRun</name>
    <message>
        <source>Review</source>
        <translation>복습</translation>
    </message>
    <message>
        <source>Back to Main</source>
        <translation>메인으로 돌아가기</translation>
    </message>
</context>
<context>
    <name>SoundToggle</name>
    <message>
        <source>On</source>
        <translation>켬</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>%1, on</source>
        <translation>%1, 켬</translation>
    </message>
    <message>
        <source>%1, off</source>
        <translation>%1, 끔</translation>
    </message>
</context>
<context>
    <name>StoreNotice</name>
    <message>
        <source>the folder or its progress file is read-only</source>
        <translation>폴더나 진행 파일이 읽기 전용입니다</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>디스크가 가득 찼습니다</translation>
    </message>
    <message>
        <source>another program is using its progress file</source>
        <translation>다른 프로그램이 진행 파일을 사용하고 있습니다</translation>
    </message>
    <message>
        <source>its path is too long</source>
        <translation>경로가 너무 깁니다</translation>
    </message>
    <message>
        <source>its progress file refuses changes</source>
        <translation>진행 파일이 변경을 거부합니다</translation>
    </message>
    <message>
        <source>its progress file can’t be written</source>
        <translation>진행 파일에 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>Seki’s progress file was damaged; what could still be read is in a new one, and the old file is kept as %1.</source>
        <translation>Seki의 진행 파일이 손상되었습니다. 읽을 수 있는 내용은 새 파일로 옮겼고, 이전 파일은 %1(으)로 보관했습니다.</translation>
    </message>
    <message>
        <source>Seki could not read its progress file and started a new one; the old file is kept as %1.</source>
        <translation>Seki가 진행 파일을 읽지 못해 새 파일을 만들었습니다. 이전 파일은 %1(으)로 보관했습니다.</translation>
    </message>
    <message>
        <source>Progress can’t be saved in %1 because %2; what you solve now lasts until you close Seki.</source>
        <translation>%1에 진행 상황을 저장할 수 없습니다(%2). 지금 푼 결과는 Seki를 닫을 때까지 유지됩니다.</translation>
    </message>
</context>
<context>
    <name>ThemeChoice</name>
    <message>
        <source>Theme</source>
        <translation>테마</translation>
    </message>
    <message>
        <source>As the system</source>
        <translation>시스템 설정</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>밝게</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>어둡게</translation>
    </message>
    <message>
        <source>%1: %2, chosen</source>
        <translation>%1: %2, 선택됨</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
</TS>
