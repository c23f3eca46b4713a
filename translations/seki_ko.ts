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
        <source>White runs out and has five liberties.</source>
        <translation>백이 달아나서 활로가 다섯이 됩니다.</translation>
    </message>
    <message>
        <source>White runs out and has three liberties.</source>
        <translation>백이 달아나서 활로가 셋이 됩니다.</translation>
    </message>
    <message>
        <source>White runs out and has two liberties.</source>
        <translation>백이 달아나서 활로가 둘이 됩니다.</translation>
    </message>
    <message>
        <source>White runs to its other stones.</source>
        <translation>백이 달아나서 다른 백돌과 이어집니다.</translation>
    </message>
    <message>
        <source>White saves the stones.</source>
        <translation>백이 돌들을 살립니다.</translation>
    </message>
    <message>
        <source>White takes a liberty and wins the race.</source>
        <translation>백이 활로를 메워 수상전에서 이깁니다.</translation>
    </message>
    <message>
        <source>White takes the vital point and the group dies.</source>
        <translation>백이 급소를 차지해서 흑이 죽습니다.</translation>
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
        <source>Read the blog</source>
        <translation>블로그 읽기</translation>
    </message>
    <message>
        <source>More apps</source>
        <translation>다른 앱</translation>
    </message>
    <message>
        <source>Seki, Go problems for beginners</source>
        <translation>Seki, 초보자를 위한 바둑 문제</translation>
    </message>
    <message>
        <source>Board coordinates</source>
        <translation>바둑판 좌표</translation>
    </message>
    <message>
        <source>Privacy choices</source>
        <translation>개인정보 선택</translation>
    </message>
    <message>
        <source>Review missed problems</source>
        <translation>틀린 문제 복습</translation>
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
        <source>Black to play. Save the marked black stone.</source>
        <comment>BAA</comment>
        <translation>흑선. 표시된 흑돌을 살리세요.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone.</source>
        <comment>BAB</comment>
        <translation>흑선. 표시된 흑돌을 살리세요.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAC</comment>
        <translation>흑선. 표시된 흑돌들을 살리세요.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAE</comment>
        <translation>흑선. 표시된 흑돌들을 살리세요.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAI</comment>
        <translation>흑선. 표시된 흑돌들을 살리세요.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAJ</comment>
        <translation>흑선. 표시된 흑돌들을 살리세요.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAK</comment>
        <translation>흑선. 표시된 흑돌들을 살리세요.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAL</comment>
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
        <source>Black to play. Capture the marked white stone in a ladder.</source>
        <comment>GAA</comment>
        <translation>흑선. 표시된 백돌을 축으로 잡으세요.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone in a ladder.</source>
        <comment>GAB</comment>
        <translation>흑선. 표시된 백돌을 축으로 잡으세요.</translation>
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
        <source>Black to play. Kill the marked white group: make one of its eyes false.</source>
        <comment>NAD</comment>
        <translation>흑선. 표시된 백돌을 잡으세요. 집 하나를 옥집으로 만드세요.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live: make sure both eyes are real.</source>
        <comment>NAE</comment>
        <translation>흑선. 표시된 흑돌을 살리세요. 두 집이 모두 진짜 집이 되게 하세요.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group: make one of its eyes false.</source>
        <comment>NAF</comment>
        <translation>흑선. 표시된 백돌을 잡으세요. 집 하나를 옥집으로 만드세요.</translation>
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
        <source>Black to play. Make the marked black group live: make sure both eyes are real.</source>
        <comment>NAI</comment>
        <translation>흑선. 표시된 흑돌을 살리세요. 두 집이 모두 진짜 집이 되게 하세요.</translation>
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
        <comment>OAK</comment>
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
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAA</comment>
        <translation>흑선. 표시된 백돌을 따내세요.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAB</comment>
        <translation>흑선. 표시된 백돌을 따내세요.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAC</comment>
        <translation>흑선. 표시된 백돌을 따내세요.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones.</source>
        <comment>RAD</comment>
        <translation>흑선. 표시된 백돌들을 따내세요.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAE</comment>
        <translation>흑선. 표시된 백돌을 따내세요.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones.</source>
        <comment>RAF</comment>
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
        <source>Black to play. Capture the marked white stones.</source>
        <comment>RAK</comment>
        <translation>흑선. 표시된 백돌들을 따내세요.</translation>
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
        <comment>GAC</comment>
        <translation>흑선. 표시된 백돌들을 축으로 잡으세요.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones in a ladder.</source>
        <comment>GAD</comment>
        <translation>흑선. 표시된 백돌들을 축으로 잡으세요.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones in a ladder.</source>
        <comment>GAE</comment>
        <translation>흑선. 표시된 백돌들을 축으로 잡으세요.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones in a ladder.</source>
        <comment>GAJ</comment>
        <translation>흑선. 표시된 백돌들을 축으로 잡으세요.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone in a ladder.</source>
        <comment>GAG</comment>
        <translation>흑선. 표시된 백돌을 축으로 잡으세요.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones in a ladder.</source>
        <comment>GAI</comment>
        <translation>흑선. 표시된 백돌들을 축으로 잡으세요.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAD</comment>
        <translation>흑선. 표시된 흑돌들을 살리세요.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone.</source>
        <comment>BAF</comment>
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
        <source>Black to play. Save the marked black stone.</source>
        <comment>BAN</comment>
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
        <comment>HAC</comment>
        <translation>흑선. 표시된 백돌을 장문으로 잡으세요.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAD</comment>
        <translation>흑선. 표시된 백돌을 장문으로 잡으세요.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAE</comment>
        <translation>흑선. 표시된 백돌을 장문으로 잡으세요.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stones in a net.</source>
        <comment>HAF</comment>
        <translation>흑선. 표시된 백돌들을 장문으로 잡으세요.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAG</comment>
        <translation>흑선. 표시된 백돌을 장문으로 잡으세요.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAH</comment>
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
        <source>Black to play. Make the marked black group live: make sure both eyes are real.</source>
        <comment>NAJ</comment>
        <translation>흑선. 표시된 흑돌을 살리세요. 두 집이 모두 진짜 집이 되게 하세요.</translation>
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
        <source>Black to play. Capture the marked white stones.</source>
        <comment>RAG</comment>
        <translation>흑선. 표시된 백돌들을 따내세요.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAJ</comment>
        <translation>흑선. 표시된 백돌을 따내세요.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones.</source>
        <comment>RAL</comment>
        <translation>흑선. 표시된 백돌들을 따내세요.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones.</source>
        <comment>RAM</comment>
        <translation>흑선. 표시된 백돌들을 따내세요.</translation>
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
        <source>Black to play. Save the marked black stone.</source>
        <comment>BAM</comment>
        <translation>흑선. 표시된 흑돌을 살리세요.</translation>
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
</TS>
