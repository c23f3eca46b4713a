<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>BannerView</name>
    <message>
        <source>%1  ·  Get it on the store</source>
        <translation>%1  ·  Скачать в магазине</translation>
    </message>
    <message>
        <source>Ad</source>
        <translation>Реклама</translation>
    </message>
    <message>
        <source>Ad: %1, get it on the store</source>
        <translation>Реклама: %1, скачать в магазине</translation>
    </message>
    <message>
        <source>Ad: %1, get it on the store for Android</source>
        <translation>Реклама: %1, скачать в магазине для Android</translation>
    </message>
    <message>
        <source>%1  ·  Get it for Android</source>
        <translation>%1  ·  Скачать для Android</translation>
    </message>
</context>
<context>
    <name>Behaviours</name>
    <message>
        <source>All clear</source>
        <translation>Всё решено</translation>
    </message>
    <message>
        <source>Complete : </source>
        <translation>Решено: </translation>
    </message>
    <message>
        <source>Try to think it through again~!</source>
        <translation>Подумайте ещё раз!</translation>
    </message>
    <message>
        <source>That’s correct~!</source>
        <translation>Правильно!</translation>
    </message>
    <message>
        <source>Back to 
 Main</source>
        <translation>На 
 главную</translation>
    </message>
    <message>
        <source>Next 
 Question</source>
        <translation>Следующая 
 задача</translation>
    </message>
    <message>
        <source>Solve 
 again</source>
        <translation>Решить 
 заново</translation>
    </message>
    <message>
        <source>Previous 
 Question</source>
        <translation>Предыдущая 
 задача</translation>
    </message>
    <message>
        <source>Chapter %1 finished: every problem solved</source>
        <translation>Глава %1 пройдена: все задачи решены</translation>
    </message>
    <message>
        <source>The last problem of chapter %1</source>
        <translation>Последняя задача главы %1</translation>
    </message>
    <message>
        <source>Next chapter: %1 · %2</source>
        <translation>Следующая глава: %1 · %2</translation>
    </message>
    <message>
        <source>Continue: %1, problem %2</source>
        <translation>Продолжить: %1, задача %2</translation>
    </message>
    <message>
        <source>Review: %1 due</source>
        <translation>Повторение: к повтору %1</translation>
    </message>
    <message>
        <source>Review done: %1 of %2 right at the first touch</source>
        <translation>Повторение окончено: %1 из %2 верно с первого хода</translation>
    </message>
    <message>
        <source>Nothing is due for review</source>
        <translation>Сейчас повторять нечего</translation>
    </message>
    <message>
        <source>Count the white stones&apos; liberties: take the last one.</source>
        <translation>Посчитайте дамэ белых камней: займите последнее.</translation>
    </message>
    <message>
        <source>Look for the move that gives the marked black stone more liberties.</source>
        <translation>Ищите ход, который даёт отмеченному чёрному камню больше дамэ.</translation>
    </message>
    <message>
        <source>Capture the white stones that hold your stones in atari.</source>
        <translation>Захватите белые камни, которые держат ваши камни в атари.</translation>
    </message>
    <message>
        <source>Find the point where White would cut, and join your stones there.</source>
        <translation>Найдите пункт, где белые разрезали бы, и соедините там свои камни.</translation>
    </message>
    <message>
        <source>Find the point where the white stones would join, and play there first.</source>
        <translation>Найдите пункт, где белые камни соединились бы, и сыграйте туда первыми.</translation>
    </message>
    <message>
        <source>Look for the move that puts two white groups in atari at once.</source>
        <translation>Ищите ход, который ставит две белые группы в атари сразу.</translation>
    </message>
    <message>
        <source>Look for the move that leaves White one liberty and drives it to the edge.</source>
        <translation>Ищите ход, который оставляет белым одно дамэ и гонит их к краю.</translation>
    </message>
    <message>
        <source>Do not chase: play a loose move that closes White&apos;s way out.</source>
        <translation>Не гонитесь: сыграйте свободный ход, который закрывает белым выход.</translation>
    </message>
    <message>
        <source>Count each white group&apos;s liberties: find the one that has only one.</source>
        <translation>Посчитайте дамэ каждой белой группы: найдите ту, у которой оно одно.</translation>
    </message>
    <message>
        <source>Look for the white stone in atari that you may take now.</source>
        <translation>Ищите белый камень в атари, который можно снять сейчас.</translation>
    </message>
    <message>
        <source>Give White a stone: when White takes it, you take more back.</source>
        <translation>Отдайте белым камень: когда белые его снимут, вы снимете больше.</translation>
    </message>
    <message>
        <source>Find the move that makes room for two separate eyes.</source>
        <translation>Найдите ход, который даёт место для двух отдельных глаз.</translation>
    </message>
    <message>
        <source>Play the vital point, the one that decides between one eye and two.</source>
        <translation>Сыграйте в жизненный пункт, который решает, будет один глаз или два.</translation>
    </message>
    <message>
        <source>An eye whose corners the other side holds is false: find the point that decides it.</source>
        <translation>Глаз, углы которого держит другая сторона, ложный: найдите пункт, который это решает.</translation>
    </message>
    <message>
        <source>Count both groups&apos; liberties before you play, and take White&apos;s first.</source>
        <translation>Перед ходом посчитайте дамэ обеих групп и сначала занимайте дамэ белых.</translation>
    </message>
    <message>
        <source>Count the liberties of both groups: the one with more wins the race.</source>
        <translation>Посчитайте дамэ обеих групп: в сэмэай побеждает та, у которой их больше.</translation>
    </message>
    <message>
        <source>A black stone there would have no liberty and capture nothing.</source>
        <translation>Чёрный камень там не имел бы ни одного дамэ и ничего бы не захватывал.</translation>
    </message>
    <message>
        <source>Read White&apos;s best answer to each move: find the one White cannot escape.</source>
        <translation>Найдите ход, после которого белым не уйти, как бы они ни ответили.</translation>
    </message>
    <message>
        <source>A liberty is an empty point next to the stone along a line, not across a corner.</source>
        <translation>Дамэ — это пустой пункт рядом с камнем по линии, а не по диагонали.</translation>
    </message>
    <message>
        <source>Fill each empty point next to the marked stone; the last one captures it.</source>
        <translation>Займите пустые пункты рядом с отмеченным камнем: последний его захватывает.</translation>
    </message>
    <message>
        <source>a pipe, not a file</source>
        <translation>канал, а не файл</translation>
    </message>
    <message>
        <source>a device, not a file</source>
        <translation>устройство, а не файл</translation>
    </message>
    <message>
        <source>a socket, not a file</source>
        <translation>сокет, а не файл</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не обычный файл</translation>
    </message>
    <message>
        <source>a cycle of symbolic links</source>
        <translation>цикл символических ссылок</translation>
    </message>
    <message>
        <source>a symbolic link to nothing</source>
        <translation>символическая ссылка в никуда</translation>
    </message>
    <message>
        <source>a folder seen before (a cycle of symbolic links)</source>
        <translation>папка уже прочитана (цикл символических ссылок)</translation>
    </message>
    <message>
        <source>cannot make a folder in %1: %2</source>
        <translation>не удаётся создать папку в %1: %2</translation>
    </message>
    <message>
        <source>cannot copy it into the library</source>
        <translation>не удаётся скопировать в ваши задачи</translation>
    </message>
    <message>
        <source>SZ[%1]: only square boards are supported</source>
        <translation>SZ[%1]: поддерживаются только квадратные доски</translation>
    </message>
    <message>
        <source>SZ[%1]: the board size must be 2 to 19</source>
        <translation>SZ[%1]: размер доски должен быть от 2 до 19</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>строка %1: %2</translation>
    </message>
    <message>
        <source>a move in the first node, where the position is set up</source>
        <translation>ход в первом узле, где задаётся позиция</translation>
    </message>
    <message>
        <source>%1 is illegal: occupied (line %2)</source>
        <translation>%1 запрещён: пункт занят (строка %2)</translation>
    </message>
    <message>
        <source>%1 is illegal: suicide (line %2)</source>
        <translation>%1 запрещён: самоубийство (строка %2)</translation>
    </message>
    <message>
        <source>%1 is illegal: a ko retake (line %2)</source>
        <translation>%1 запрещён: немедленное взятие ко (строка %2)</translation>
    </message>
    <message>
        <source>no moves to play</source>
        <translation>нет ходов</translation>
    </message>
    <message>
        <source>a game record, not a problem: no setup and a main line of %1 moves</source>
        <translation>запись партии, а не задача: нет расстановки, а главный вариант — %1 ходов</translation>
    </message>
    <message>
        <source>no line of the tree is right</source>
        <translation>ни один вариант не верен</translation>
    </message>
    <message>
        <source>stones set up after the first node (line %1)</source>
        <translation>камни расставлены после первого узла (строка %1)</translation>
    </message>
    <message>
        <source>a black and a white move in one node (line %1)</source>
        <translation>ход чёрных и ход белых в одном узле (строка %1)</translation>
    </message>
    <message>
        <source>a line deeper than %1 moves</source>
        <translation>вариант длиннее %1 ходов</translation>
    </message>
    <message>
        <source>%1[%2] is not a point of the board (line %3)</source>
        <translation>%1[%2] — не пункт доски (строка %3)</translation>
    </message>
    <message>
        <source>more than %1 nodes</source>
        <translation>больше %1 узлов</translation>
    </message>
    <message>
        <source>the store did not take the collection</source>
        <translation>не удалось сохранить сборник</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>больше %1 байт</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: problem %2: %3</source>
        <translation>%1: задача %2: %3</translation>
    </message>
    <message>
        <source>the encoding %1 is not available</source>
        <translation>кодировка %1 недоступна</translation>
    </message>
    <message>
        <source>byte %1 is not %2 text</source>
        <translation>байт %1 — не текст в %2</translation>
    </message>
    <message>
        <source>the encoding CA[%1] is not supported</source>
        <translation>кодировка CA[%1] не поддерживается</translation>
    </message>
    <message>
        <source>not an SGF file: no game tree %1 in it</source>
        <translation>не файл SGF: в нём нет дерева партии %1</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Board</source>
        <translation>Доска</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>black stone</source>
        <translation>чёрный камень</translation>
    </message>
    <message>
        <source>white stone</source>
        <translation>белый камень</translation>
    </message>
    <message>
        <source>%1, found</source>
        <translation>%1, найдено</translation>
    </message>
    <message>
        <source>%1, marked</source>
        <translation>%1, отмечено</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, where the hint points</source>
        <translation>%1, куда указывает подсказка</translation>
    </message>
</context>
<context>
    <name>Captions</name>
    <message>
        <source>White ataris again and the stone cannot escape.</source>
        <translation>Белые снова ставят атари, и камень не может убежать.</translation>
    </message>
    <message>
        <source>White blocks and the stone cannot escape.</source>
        <translation>Белые блокируют, и камень не может убежать.</translation>
    </message>
    <message>
        <source>White captures a stone.</source>
        <translation>Белые захватывают камень.</translation>
    </message>
    <message>
        <source>White captures and cuts.</source>
        <translation>Белые захватывают и разрезают.</translation>
    </message>
    <message>
        <source>White captures and lives.</source>
        <translation>Белые захватывают и живут.</translation>
    </message>
    <message>
        <source>White captures five stones.</source>
        <translation>Белые захватывают пять камней.</translation>
    </message>
    <message>
        <source>White captures four stones.</source>
        <translation>Белые захватывают четыре камня.</translation>
    </message>
    <message>
        <source>White captures the cutting stone.</source>
        <translation>Белые захватывают разрезающий камень.</translation>
    </message>
    <message>
        <source>White captures the stone.</source>
        <translation>Белые захватывают этот камень.</translation>
    </message>
    <message>
        <source>White captures the stones.</source>
        <translation>Белые захватывают камни.</translation>
    </message>
    <message>
        <source>White captures three stones.</source>
        <translation>Белые захватывают три камня.</translation>
    </message>
    <message>
        <source>White captures two stones.</source>
        <translation>Белые захватывают два камня.</translation>
    </message>
    <message>
        <source>White chases the stone and captures it.</source>
        <translation>Белые преследуют камень и захватывают его.</translation>
    </message>
    <message>
        <source>White connects.</source>
        <translation>Белые соединяются.</translation>
    </message>
    <message>
        <source>White cuts.</source>
        <translation>Белые разрезают.</translation>
    </message>
    <message>
        <source>White extends and has four liberties.</source>
        <translation>Белые вытягиваются, и у них четыре дамэ.</translation>
    </message>
    <message>
        <source>White extends and has three liberties.</source>
        <translation>Белые вытягиваются, и у них три дамэ.</translation>
    </message>
    <message>
        <source>White extends and has two liberties.</source>
        <translation>Белые вытягиваются, и у них два дамэ.</translation>
    </message>
    <message>
        <source>White lives with two eyes.</source>
        <translation>Белые живут с двумя глазами.</translation>
    </message>
    <message>
        <source>White protects the cutting point.</source>
        <translation>Белые защищают точку разрезания.</translation>
    </message>
    <message>
        <source>White runs out and has three liberties.</source>
        <translation>Белые убегают, и у них три дамэ.</translation>
    </message>
    <message>
        <source>White runs to its other stones.</source>
        <translation>Белые убегают к своим камням.</translation>
    </message>
    <message>
        <source>White takes a liberty and wins the race.</source>
        <translation>Белые заполняют дамэ и выигрывают сэмэай.</translation>
    </message>
    <message>
        <source>White takes the vital point and the group dies.</source>
        <translation>Белые занимают жизненный пункт, и группа умирает.</translation>
    </message>
    <message>
        <source>Black captures the group: White never had two eyes.</source>
        <translation>Чёрные захватывают группу: у белых так и не было двух глаз.</translation>
    </message>
    <message>
        <source>Black captures the white stones: they had no way out.</source>
        <translation>Чёрные захватывают белые камни: им некуда было бежать.</translation>
    </message>
    <message>
        <source>Black connects through the captured stone’s point and is safe.</source>
        <translation>После захвата чёрные соединяются через этот пункт и спасены.</translation>
    </message>
    <message>
        <source>Black fills the last liberty and captures both stones.</source>
        <translation>Чёрные заполняют последнее дамэ и захватывают оба камня.</translation>
    </message>
    <message>
        <source>Black fills the last liberty and captures three stones.</source>
        <translation>Чёрные заполняют последнее дамэ и захватывают три камня.</translation>
    </message>
    <message>
        <source>Black fills the last liberty, and both white stones are captured.</source>
        <translation>Чёрные заполняют последнее дамэ и захватывают оба белых камня.</translation>
    </message>
    <message>
        <source>Black has three or more liberties now: White cannot capture the stones.</source>
        <translation>У чёрных теперь три дамэ или больше: белые не могут захватить камни.</translation>
    </message>
    <message>
        <source>Black runs out and has four liberties.</source>
        <translation>Чёрные выбегают, и у них четыре дамэ.</translation>
    </message>
    <message>
        <source>Black wins the race and captures the white stones.</source>
        <translation>Чёрные выигрывают сэмэай и захватывают белые камни.</translation>
    </message>
    <message>
        <source>Black wins the race by one move and captures two stones.</source>
        <translation>Чёрные выигрывают сэмэай на один ход и захватывают два камня.</translation>
    </message>
    <message>
        <source>Black’s wall is closed: the eight marked points are Black’s territory.</source>
        <translation>Стена чёрных замкнута: восемь отмеченных пунктов — территория чёрных.</translation>
    </message>
    <message>
        <source>The black stones are one string: White cannot cut them.</source>
        <translation>Чёрные камни — одна цепочка: белые не могут их разрезать.</translation>
    </message>
    <message>
        <source>The corner stone captures three stones, so Black may play it.</source>
        <translation>Камень в углу захватывает три камня, поэтому чёрные могут его поставить.</translation>
    </message>
    <message>
        <source>The ladder meets White’s stone, and White escapes.</source>
        <translation>Лестница упирается в белый камень, и белые убегают.</translation>
    </message>
    <message>
        <source>The white stones are cut apart for good.</source>
        <translation>Белые камни разрезаны окончательно.</translation>
    </message>
    <message>
        <source>White cannot cut the black stones apart.</source>
        <translation>Белые не могут разрезать чёрные камни.</translation>
    </message>
    <message>
        <source>White cannot escape: the ladder reaches the edge.</source>
        <translation>Белым не убежать: лестница доходит до края.</translation>
    </message>
    <message>
        <source>White cannot get out of the net and is captured.</source>
        <translation>Белые не могут выбраться из сети, и чёрные их захватывают.</translation>
    </message>
    <message>
        <source>White closes the outside, but cannot fill both eyes: Black lives.</source>
        <translation>Белые закрывают снаружи, но не могут заполнить оба глаза: чёрные живы.</translation>
    </message>
    <message>
        <source>White is one move short: Black captures three stones.</source>
        <translation>Белым не хватает одного хода: чёрные захватывают три камня.</translation>
    </message>
    <message>
        <source>White may not retake at once, so Black fills the ko and keeps the point.</source>
        <translation>Белым нельзя сразу взять обратно, и чёрные закрывают ко.</translation>
    </message>
    <message>
        <source>White pushes in, and Black connects at the other point.</source>
        <translation>Белые вклиниваются, и чёрные соединяются в другом пункте.</translation>
    </message>
    <message>
        <source>White runs into the edge and is captured.</source>
        <translation>Белые упираются в край, и чёрные их захватывают.</translation>
    </message>
    <message>
        <source>White saves one string, and Black captures the other.</source>
        <translation>Белые спасают одну цепочку, а чёрные захватывают другую.</translation>
    </message>
    <message>
        <source>White takes the stone, and Black recaptures all five at the same point.</source>
        <translation>Белые забирают камень, а чёрные в том же пункте захватывают все пять.</translation>
    </message>
    <message>
        <source>White took one stone, and Black takes back more at the same point: a snapback.</source>
        <translation>Белые взяли один камень, а чёрные в том же пункте захватывают больше: мышеловка.</translation>
    </message>
    <message>
        <source>White’s atari fails: Black extends and the cut stands.</source>
        <translation>Атари белых не удаётся: чёрные вытягиваются, и разрез остаётся.</translation>
    </message>
    <message>
        <source>White’s atari leaves one liberty, and Black captures the whole group.</source>
        <translation>После атари белых остаётся одно дамэ, и чёрные захватывают всю группу.</translation>
    </message>
    <message>
        <source>White’s run ends with one liberty, and Black captures both stones.</source>
        <translation>Бегство белых кончается с одним дамэ, и чёрные захватывают оба камня.</translation>
    </message>
    <message>
        <source>With one real eye left, White is captured.</source>
        <translation>У белых остаётся один настоящий глаз, и чёрные их захватывают.</translation>
    </message>
    <message>
        <source>White saves the stone.</source>
        <translation>Белые спасают этот камень.</translation>
    </message>
    <message>
        <source>White extends and has five liberties.</source>
        <translation>Белые вытягиваются, и у них пять дамэ.</translation>
    </message>
</context>
<context>
    <name>ChapterMenu</name>
    <message>
        <source>‹ Main</source>
        <translation>‹ Главная</translation>
    </message>
    <message>
        <source>Chapter %1 · %2</source>
        <translation>Глава %1 · %2</translation>
    </message>
    <message>
        <source>Reset chapter %1</source>
        <translation>Сбросить главу %1</translation>
    </message>
    <message>
        <source>Reset chapter %1? Every solved mark of this chapter is cleared.</source>
        <translation>Сбросить главу %1? Все отметки о решении в этой главе будут удалены.</translation>
    </message>
    <message>
        <source>Chapter %1, %2</source>
        <translation>Глава %1, %2</translation>
    </message>
    <message>
        <source>Back to Main</source>
        <translation>На главную</translation>
    </message>
    <message>
        <source>Problem %1, %2, solved</source>
        <translation>Задача %1, %2, решена</translation>
    </message>
    <message>
        <source>Problem %1, %2</source>
        <translation>Задача %1, %2</translation>
    </message>
    <message>
        <source>Back to Main (Alt+Left, Backspace)</source>
        <translation>На главную (Alt+Влево, Backspace)</translation>
    </message>
</context>
<context>
    <name>ChapterTile</name>
    <message>
        <source>all clear</source>
        <translation>всё решено</translation>
    </message>
    <message>
        <source>Chapter %1, %2, %3</source>
        <translation>Глава %1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 solved</source>
        <translation>
            <numerusform>Решена %n задача из %1</numerusform>
            <numerusform>Решены %n задачи из %1</numerusform>
            <numerusform>Решено %n задач из %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Chapters</name>
    <message>
        <source>Capture</source>
        <translation>Захват</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Спасение бегством</translation>
    </message>
    <message>
        <source>Capture to save</source>
        <translation>Спасение захватом</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Соединение</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Разрезание</translation>
    </message>
    <message>
        <source>Double atari</source>
        <translation>Двойное атари</translation>
    </message>
    <message>
        <source>Ladder</source>
        <translation>Лестница</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>Atari</source>
        <translation>Атари</translation>
    </message>
    <message>
        <source>Ko</source>
        <translation>Ко</translation>
    </message>
    <message>
        <source>Snapback</source>
        <translation>Мышеловка</translation>
    </message>
    <message>
        <source>Make two eyes</source>
        <translation>Два глаза</translation>
    </message>
    <message>
        <source>Vital point</source>
        <translation>Жизненный пункт</translation>
    </message>
    <message>
        <source>Real and false eyes</source>
        <translation>Настоящие и ложные глаза</translation>
    </message>
    <message>
        <source>Liberties and races</source>
        <translation>Дамэ и сэмэай</translation>
    </message>
    <message>
        <source>Capturing races</source>
        <translation>Сэмэай</translation>
    </message>
    <message>
        <source>Forbidden points</source>
        <translation>Запрещённые пункты</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Повторение</translation>
    </message>
    <message>
        <source>Find the liberties</source>
        <translation>Поиск дамэ</translation>
    </message>
    <message>
        <source>Territory</source>
        <translation>Территория</translation>
    </message>
    <message>
        <source>Fill the liberties</source>
        <translation>Заполнение дамэ</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ConsentForm</name>
    <message>
        <source>Seki asks for your consent</source>
        <translation>Seki просит вашего согласия</translation>
    </message>
    <message>
        <source>Seki is free because it shows ads. With your consent, ads and measurement may use data such as a device identifier. You can decline and still get ads that use no personal data.</source>
        <translation>Seki бесплатна, потому что показывает рекламу. С вашего согласия реклама и её измерение могут использовать такие данные, как идентификатор устройства. Вы можете отказаться и всё равно получать рекламу, которая не использует персональные данные.</translation>
    </message>
    <message>
        <source>Consent</source>
        <translation>Согласиться</translation>
    </message>
    <message>
        <source>Do not consent</source>
        <translation>Не соглашаться</translation>
    </message>
    <message>
        <source>Decide later</source>
        <translation>Решить позже</translation>
    </message>
</context>
<context>
    <name>CountingEntries</name>
    <message>
        <source>Black</source>
        <translation>Чёрные</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белые</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Type a number in each box</source>
        <translation>Введите число в каждое поле</translation>
    </message>
</context>
<context>
    <name>InterstitialView</name>
    <message>
        <source>Ad</source>
        <translation>Реклама</translation>
    </message>
    <message>
        <source>Get it on the store</source>
        <translation>Скачать в магазине</translation>
    </message>
    <message>
        <source>Ad: %1</source>
        <translation>Реклама: %1</translation>
    </message>
    <message>
        <source>Close the ad</source>
        <translation>Закрыть рекламу</translation>
    </message>
    <message>
        <source>Get it on the store for Android</source>
        <translation>Скачать в магазине для Android</translation>
    </message>
</context>
<context>
    <name>LearningEntries</name>
    <message>
        <source>Your progress</source>
        <translation>Ваш прогресс</translation>
    </message>
</context>
<context>
    <name>LessonEntry</name>
    <message>
        <source>New here? See how it works before the first problem.</source>
        <translation>Впервые здесь? Посмотрите, как это работает, до первой задачи.</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>Как это работает</translation>
    </message>
    <message>
        <source>How it works, the lesson of chapter %1</source>
        <translation>Как это работает, урок главы %1</translation>
    </message>
</context>
<context>
    <name>LessonScreen</name>
    <message>
        <source>Lesson %1, %2</source>
        <translation>Урок %1, %2</translation>
    </message>
    <message>
        <source>‹ Chapter %1</source>
        <translation>‹ Глава %1</translation>
    </message>
    <message>
        <source>Back to chapter %1</source>
        <translation>К главе %1</translation>
    </message>
    <message>
        <source>Back to the chapter (Alt+Left, Backspace)</source>
        <translation>К главе (Alt+Влево, Backspace)</translation>
    </message>
    <message>
        <source>Board %1 of %2</source>
        <translation>Доска %1 из %2</translation>
    </message>
    <message>
        <source>How it works · %1</source>
        <translation>Как это работает · %1</translation>
    </message>
    <message>
        <source>This board cannot be shown.</source>
        <translation>Эту доску нельзя показать.</translation>
    </message>
    <message>
        <source>Next board</source>
        <translation>Следующая доска</translation>
    </message>
    <message>
        <source>First board</source>
        <translation>Первая доска</translation>
    </message>
    <message>
        <source>To the problems</source>
        <translation>К задачам</translation>
    </message>
    <message>
        <source>To the problems of chapter %1</source>
        <translation>К задачам главы %1</translation>
    </message>
</context>
<context>
    <name>Lessons</name>
    <message>
        <source>The empty points next to a stone are its liberties. Black takes them one by one, and a stone with no liberty left is captured. Running along the edge does not help White here.</source>
        <comment>A1</comment>
        <translation>Пустые пункты рядом с камнем — его дамэ. Чёрные занимают их одно за другим, и камень без дамэ захватывают. Бегство вдоль края здесь белым не поможет.</translation>
    </message>
    <message>
        <source>Stones in atari have one liberty left. Add a stone there: it joins them and brings new liberties. With three or more they are out of danger for now.</source>
        <comment>B1</comment>
        <translation>У камней в атари осталось одно дамэ. Поставьте туда камень: он присоединится к ним и принесёт новые дамэ. С тремя и больше они пока вне опасности.</translation>
    </message>
    <message>
        <source>When your stones are in atari, look at the white stones around them. Capturing one that is in atari gives your stones its point as a new liberty.</source>
        <comment>C1</comment>
        <translation>Когда ваши камни в атари, посмотрите на белые камни вокруг. Захват белого камня в атари даёт вашим камням его пункт как новое дамэ.</translation>
    </message>
    <message>
        <source>Two black strings are connected when White cannot cut between them. Black’s move makes a bamboo joint: wherever White pushes in, Black fills the other point.</source>
        <comment>D1</comment>
        <translation>Две чёрные цепочки соединены, если белые не могут разрезать их. Ход чёрных делает бамбук: куда бы белые ни вклинились, чёрные займут другой пункт.</translation>
    </message>
    <message>
        <source>Stones that touch only at a corner can be cut. Black plays between them, and White has two weak strings instead of one strong one.</source>
        <comment>E1</comment>
        <translation>Камни, которые касаются только углом, можно разрезать. Чёрные играют между ними, и у белых две слабые цепочки вместо одной сильной.</translation>
    </message>
    <message>
        <source>A double atari puts two white strings in atari with one stone. White can save only one of them, and Black captures the other.</source>
        <comment>F1</comment>
        <translation>Двойное атари одним камнем ставит в атари две белые цепочки. Белые могут спасти только одну, и чёрные захватывают другую.</translation>
    </message>
    <message>
        <source>In a ladder Black ataris again and again from the side that drives White on. Each time White extends, it still has only two liberties, until it runs into the edge.</source>
        <comment>G1</comment>
        <translation>В лестнице чёрные раз за разом ставят атари с той стороны, что гонит белых вперёд. Каждый раз, вытягиваясь, белые имеют лишь два дамэ, пока не упрутся в край.</translation>
    </message>
    <message>
        <source>A white stone on the ladder’s path breaks it. When the running stones reach it, they join it and have plenty of liberties.</source>
        <comment>G2</comment>
        <translation>Белый камень на пути лестницы ломает её. Когда бегущие камни доходят до него, они соединяются с ним, и дамэ у них много.</translation>
    </message>
    <message>
        <source>When a ladder would not work, a net can: Black’s stone stands a little away and closes both ways out at once.</source>
        <comment>H1</comment>
        <translation>Когда лестница не сработает, поможет сеть: чёрный камень стоит чуть поодаль и закрывает оба выхода сразу.</translation>
    </message>
    <message>
        <source>A string with one liberty left is in atari: Black can take it on the next move. White may run, but a run that still has one liberty is still in atari.</source>
        <comment>I1</comment>
        <translation>Цепочка с одним дамэ стоит в атари: чёрные могут захватить её следующим ходом. Белые могут бежать, но если дамэ по-прежнему одно, это всё ещё атари.</translation>
    </message>
    <message>
        <source>A ko is a stone that can be taken back and forth. After Black takes it, White may not take back at once and has to play elsewhere first.</source>
        <comment>J1</comment>
        <translation>Ко — это камень, который можно брать туда и обратно. После того как чёрные его взяли, белые не могут сразу взять обратно и должны сначала сыграть в другом месте.</translation>
    </message>
    <message>
        <source>In a snapback Black throws in a stone that White can take. Taking it leaves White’s stones with one liberty, and Black captures them all at once.</source>
        <comment>K1</comment>
        <translation>В мышеловке чёрные бросают камень, который белые могут взять. Взяв его, белые остаются с одним дамэ, и чёрные захватывают все их камни сразу.</translation>
    </message>
    <message>
        <source>A group lives when it has two separate eyes: White cannot fill both. Black’s stone in the middle splits the space into two eyes.</source>
        <comment>L1</comment>
        <translation>Группа живёт, когда у неё два отдельных глаза: белые не могут заполнить оба. Чёрный камень в середине делит пространство на два глаза.</translation>
    </message>
    <message>
        <source>A group needs two eyes to live. Black’s stone on the vital point, the middle of White’s space, leaves room for one eye only.</source>
        <comment>M1</comment>
        <translation>Чтобы жить, группе нужны два глаза. Чёрный камень в жизненный пункт, в середину пространства белых, оставляет место только для одного глаза.</translation>
    </message>
    <message>
        <source>An eye is real when the stones around it are safe. The eye at the top is false: Black ataris its wall stone, and White must fill the eye to save it.</source>
        <comment>N1</comment>
        <translation>Глаз настоящий, когда камни вокруг него в безопасности. Верхний глаз ложный: чёрные ставят атари его стенке, и белым приходится заполнить глаз, чтобы её спасти.</translation>
    </message>
    <message>
        <source>In a capturing race, count each side’s liberties. Here both strings have two; Black plays first, so Black takes White’s last liberty first.</source>
        <comment>O1</comment>
        <translation>В сэмэай считайте дамэ обеих сторон. Здесь у обеих цепочек по два; чёрные ходят первыми и первыми забирают последнее дамэ белых.</translation>
    </message>
    <message>
        <source>Each side fills the other’s liberties, one a move. Three against three, and Black, who starts, captures first.</source>
        <comment>P1</comment>
        <translation>Каждая сторона за ход заполняет одно дамэ другой. Три против трёх, и чёрные, которые начинают, захватывают первыми.</translation>
    </message>
    <message>
        <source>Black may not play where the stone would have no liberty, like the corner inside White’s stones. Once White has no other liberty, that point captures, so it is allowed.</source>
        <comment>Q1</comment>
        <translation>Чёрные не могут ставить камень туда, где у него не будет дамэ, как в угол среди белых камней. Когда у белых не остаётся других дамэ, этот ход захватывает, и он разрешён.</translation>
    </message>
    <message>
        <source>Review: before starting a ladder, look where it runs. Atari from the side that drives White towards the edge.</source>
        <comment>R1</comment>
        <translation>Повторение: прежде чем начать лестницу, посмотрите, куда она идёт. Ставьте атари с той стороны, что гонит белых к краю.</translation>
    </message>
    <message>
        <source>Count a string’s liberties: the empty points next to any of its stones. These two white stones have two; Black takes one, and White’s extension still leaves only one.</source>
        <comment>S1</comment>
        <translation>Считайте дамэ цепочки: пустые пункты рядом с любым её камнем. У этих двух белых камней их два; чёрные занимают одно, и после вытягивания белых остаётся только одно.</translation>
    </message>
    <message>
        <source>Territory is the empty points that only Black’s stones surround. Black closes the gap, blocks White’s push at the edge, and the corner stays Black’s.</source>
        <comment>T1</comment>
        <translation>Территория — это пустые пункты, окружённые только чёрными камнями. Чёрные закрывают брешь, останавливают продвижение белых у края, и угол остаётся территорией чёрных.</translation>
    </message>
    <message>
        <source>To capture, fill every liberty of the white stones, one by one. The last one takes them off the board.</source>
        <comment>X1</comment>
        <translation>Чтобы захватить, заполните каждое дамэ белых камней, одно за другим. Последнее снимает их с доски.</translation>
    </message>
</context>
<context>
    <name>LibraryEntry</name>
    <message>
        <source>Your problems</source>
        <translation>Ваши задачи</translation>
    </message>
    <message>
        <source>Problem files you add</source>
        <translation>Добавленные вами файлы задач</translation>
    </message>
</context>
<context>
    <name>LibraryProblem</name>
    <message>
        <source>%1, solved</source>
        <translation>%1, решена</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Решена</translation>
    </message>
    <message>
        <source>White to play.</source>
        <translation>Ход белых.</translation>
    </message>
    <message>
        <source>Black to play.</source>
        <translation>Ход чёрных.</translation>
    </message>
    <message>
        <source>That point is taken.</source>
        <translation>Этот пункт уже занят.</translation>
    </message>
    <message>
        <source>A stone there would have no liberty.</source>
        <translation>У камня там не было бы ни одного дамэ.</translation>
    </message>
    <message>
        <source>Your
problems</source>
        <translation>Ваши
задачи</translation>
    </message>
    <message>
        <source>Back to your problems</source>
        <translation>Назад к вашим задачам</translation>
    </message>
    <message>
        <source>Solve again</source>
        <translation>Решить заново</translation>
    </message>
    <message>
        <source>Replay the right line</source>
        <translation>Показать верный вариант снова</translation>
    </message>
    <message>
        <source>Next problem</source>
        <translation>Следующая задача</translation>
    </message>
    <message>
        <source>Opening the problem…</source>
        <translation>Задача открывается…</translation>
    </message>
</context>
<context>
    <name>LibraryScreen</name>
    <message>
        <source>Your problems</source>
        <translation>Ваши задачи</translation>
    </message>
    <message>
        <source>‹ Your problems</source>
        <translation>‹ Ваши задачи</translation>
    </message>
    <message>
        <source>Back to your problems</source>
        <translation>Назад к вашим задачам</translation>
    </message>
    <message>
        <source>Reading problem files: %1 of %2</source>
        <translation>Чтение файлов задач: %1 из %2</translation>
    </message>
    <message>
        <source>%1 of %2 solved</source>
        <translation>Решено: %1 из %2</translation>
    </message>
    <message>
        <source>No problems yet: add a problem file (SGF) or a folder of them.</source>
        <translation>Задач пока нет: добавьте файл задач (SGF) или папку с такими файлами.</translation>
    </message>
    <message>
        <source>Collections: %1</source>
        <translation>Сборников: %1</translation>
    </message>
    <message>
        <source>Add problems…</source>
        <translation>Добавить задачи…</translation>
    </message>
    <message>
        <source>Add a folder…</source>
        <translation>Добавить папку…</translation>
    </message>
    <message>
        <source>Problems added: %1. Left out: %2.</source>
        <translation>Добавлено задач: %1. Пропущено: %2.</translation>
    </message>
    <message>
        <source>Show the collections</source>
        <translation>Показать сборники</translation>
    </message>
    <message>
        <source>Why were problems left out?</source>
        <translation>Почему пропущены задачи?</translation>
    </message>
    <message>
        <source>%1, %2 of %3 solved</source>
        <translation>%1, решено: %2 из %3</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Удалить %1</translation>
    </message>
    <message>
        <source>Remove %1 (problems: %2) from your problems? What you solved stays solved if you add them again.</source>
        <translation>Удалить %1 (задач: %2) из ваших задач? Решённые задачи останутся решёнными, если добавить их снова.</translation>
    </message>
    <message>
        <source>Add problems</source>
        <translation>Добавить задачи</translation>
    </message>
    <message>
        <source>Problem files (*.sgf *.SGF)</source>
        <translation>Файлы задач (*.sgf *.SGF)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Add a folder of problems</source>
        <translation>Добавить папку с задачами</translation>
    </message>
</context>
<context>
    <name>LineBar</name>
    <message>
        <source>Move back</source>
        <translation>Ход назад</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Pause the line</source>
        <translation>Остановить вариант</translation>
    </message>
    <message>
        <source>Play the line</source>
        <translation>Показать вариант</translation>
    </message>
    <message>
        <source>Move forward</source>
        <translation>Ход вперёд</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Move %1 of %2</source>
        <translation>Ход %1 из %2</translation>
    </message>
    <message>
        <source>Move numbers, on</source>
        <translation>Номера ходов, вкл.</translation>
    </message>
    <message>
        <source>Move numbers, off</source>
        <translation>Номера ходов, выкл.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>Pace, %1 seconds a move</source>
        <translation>Темп, %1 с на ход</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Go problems for beginners</source>
        <translation>Задачи го для начинающих</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Звуковые эффекты</translation>
    </message>
    <message>
        <source>Seki, Go problems for beginners</source>
        <translation>Seki, задачи го для начинающих</translation>
    </message>
    <message>
        <source>Privacy choices</source>
        <translation>Настройки конфиденциальности</translation>
    </message>
</context>
<context>
    <name>MainBelowTheFold</name>
    <message>
        <source>Read the blog</source>
        <translation>Читать блог</translation>
    </message>
    <message>
        <source>More apps</source>
        <translation>Другие приложения</translation>
    </message>
    <message>
        <source>Board coordinates</source>
        <translation>Координаты доски</translation>
    </message>
    <message>
        <source>Review missed problems</source>
        <translation>Повторять ошибки</translation>
    </message>
    <message>
        <source>on Android</source>
        <translation>для Android</translation>
    </message>
    <message>
        <source>%1, on Android</source>
        <translation>%1, для Android</translation>
    </message>
</context>
<context>
    <name>MorePractice</name>
    <message>
        <source>More practice</source>
        <translation>Ещё задачи</translation>
    </message>
    <message>
        <source>More practice for chapter %1</source>
        <translation>Ещё задачи к главе %1</translation>
    </message>
</context>
<context>
    <name>PracticeEntry</name>
    <message>
        <source>Practice</source>
        <translation>Практика</translation>
    </message>
    <message>
        <source>New problems for the chapters&apos; themes</source>
        <translation>Новые задачи на темы глав</translation>
    </message>
</context>
<context>
    <name>ProblemScreen</name>
    <message>
        <source>Problem %1  ·  %2</source>
        <translation>Задача %1  ·  %2</translation>
    </message>
    <message>
        <source>This problem cannot be shown.</source>
        <translation>Эту задачу нельзя показать.</translation>
    </message>
    <message>
        <source>Problem %1, %2, solved</source>
        <translation>Задача %1, %2, решена</translation>
    </message>
    <message>
        <source>Problem %1, %2</source>
        <translation>Задача %1, %2</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Повтор</translation>
    </message>
    <message>
        <source>Replay the answer</source>
        <translation>Показать ответ ещё раз</translation>
    </message>
    <message>
        <source>That point is taken.</source>
        <translation>Этот пункт уже занят.</translation>
    </message>
    <message>
        <source>Black may not play there: the stone would have no liberty.</source>
        <translation>Чёрные не могут ходить сюда: у камня не было бы ни одного дамэ.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 found</source>
        <translation>
            <numerusform>Найдено дамэ: %n из %1</numerusform>
            <numerusform>Найдено дамэ: %n из %1</numerusform>
            <numerusform>Найдено дамэ: %n из %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Previous problem (P, Page Up)</source>
        <translation>Предыдущая задача (P, Page Up)</translation>
    </message>
    <message>
        <source>Back to the chapter (P, Page Up)</source>
        <translation>К главе (P, Page Up)</translation>
    </message>
    <message>
        <source>Back to Main (Alt+Left, Backspace)</source>
        <translation>На главную (Alt+Влево, Backspace)</translation>
    </message>
    <message>
        <source>Next problem (N, Page Down)</source>
        <translation>Следующая задача (N, Page Down)</translation>
    </message>
    <message>
        <source>Back to the chapter (N, Page Down)</source>
        <translation>К главе (N, Page Down)</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Hint: where to look</source>
        <translation>Подсказка: куда смотреть</translation>
    </message>
    <message>
        <source>Hint: the idea</source>
        <translation>Подсказка: идея</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Your progress</source>
        <translation>Ваш прогресс</translation>
    </message>
    <message>
        <source>‹ Main</source>
        <translation>‹ Главная</translation>
    </message>
    <message>
        <source>Back to Main</source>
        <translation>На главную</translation>
    </message>
    <message>
        <source>Days in a row with a problem solved: %1</source>
        <translation>Дней подряд с решённой задачей: %1</translation>
    </message>
    <message>
        <source>Problems solved per day, last eight weeks</source>
        <translation>Решено задач в день, последние восемь недель</translation>
    </message>
    <message>
        <source>%1: %2 solved</source>
        <translation>%1: решено %2</translation>
    </message>
    <message>
        <source>solved now</source>
        <translation>решено сейчас</translation>
    </message>
    <message>
        <source>at the first try</source>
        <translation>с первой попытки</translation>
    </message>
    <message>
        <source>Chapter %1, %2: %3 of %4 solved, %5 at the first try</source>
        <translation>Глава %1, %2: решено %3 из %4, с первой попытки %5</translation>
    </message>
    <message>
        <source>Export progress</source>
        <translation>Экспорт прогресса</translation>
    </message>
    <message>
        <source>Import progress</source>
        <translation>Импорт прогресса</translation>
    </message>
    <message>
        <source>Progress files (*.json)</source>
        <translation>Файлы прогресса (*.json)</translation>
    </message>
    <message>
        <source>The progress is saved in the file.</source>
        <translation>Прогресс сохранён в файл.</translation>
    </message>
    <message>
        <source>The progress could not be saved: %1</source>
        <translation>Не удалось сохранить прогресс: %1</translation>
    </message>
    <message>
        <source>The file cannot be read. Nothing was changed.</source>
        <translation>Файл не читается. Ничего не изменено.</translation>
    </message>
    <message>
        <source>This is not a Seki progress file. Nothing was changed.</source>
        <translation>Это не файл прогресса Seki. Ничего не изменено.</translation>
    </message>
    <message>
        <source>This file comes from a newer Seki. Nothing was changed.</source>
        <translation>Файл создан более новой версией Seki. Ничего не изменено.</translation>
    </message>
    <message>
        <source>This progress file is damaged. Nothing was changed.</source>
        <translation>Файл прогресса повреждён. Ничего не изменено.</translation>
    </message>
    <message>
        <source>The file holds nothing that is not here already.</source>
        <translation>В файле нет ничего нового.</translation>
    </message>
    <message>
        <source>Import this progress? Problems newly solved: %1. Attempts added to the history: %2. Review boxes changed: %3. Settings changed: %4. Nothing solved here is lost.</source>
        <translation>Импортировать этот прогресс? Новые решённые задачи: %1. Попыток добавится в историю: %2. Изменится повторений: %3. Изменится настроек: %4. Решённое здесь не потеряется.</translation>
    </message>
    <message>
        <source>The progress is imported.</source>
        <translation>Прогресс импортирован.</translation>
    </message>
    <message>
        <source>The import could not be saved. Nothing was changed.</source>
        <translation>Импорт не удалось сохранить. Ничего не изменено.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импортировать</translation>
    </message>
    <message>
        <source>Practice, %1: %2 of %3 solved, %4 at the first try</source>
        <translation>Практика, %1: решено %2 из %3, с первой попытки %4</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>Black to play. Capture the white stone.</source>
        <comment>AAA</comment>
        <translation>Ход чёрных. Захватите белый камень.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stones.</source>
        <comment>AAB</comment>
        <translation>Ход чёрных. Захватите белые камни.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stone.</source>
        <comment>AAC</comment>
        <translation>Ход чёрных. Захватите белый камень.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stones.</source>
        <comment>AAD</comment>
        <translation>Ход чёрных. Захватите белые камни.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stones.</source>
        <comment>AAE</comment>
        <translation>Ход чёрных. Захватите белые камни.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stones.</source>
        <comment>AAF</comment>
        <translation>Ход чёрных. Захватите белые камни.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stones.</source>
        <comment>AAG</comment>
        <translation>Ход чёрных. Захватите белые камни.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stones.</source>
        <comment>AAH</comment>
        <translation>Ход чёрных. Захватите белые камни.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stones.</source>
        <comment>AAI</comment>
        <translation>Ход чёрных. Захватите белые камни.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stone.</source>
        <comment>AAJ</comment>
        <translation>Ход чёрных. Захватите белый камень.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stone.</source>
        <comment>AAK</comment>
        <translation>Ход чёрных. Захватите белый камень.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stone.</source>
        <comment>AAL</comment>
        <translation>Ход чёрных. Захватите белый камень.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stones.</source>
        <comment>AAM</comment>
        <translation>Ход чёрных. Захватите белые камни.</translation>
    </message>
    <message>
        <source>Black to play. Capture the white stones.</source>
        <comment>AAN</comment>
        <translation>Ход чёрных. Захватите белые камни.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAC</comment>
        <translation>Ход чёрных. Спасите отмеченные чёрные камни.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAA</comment>
        <translation>Ход чёрных. Соедините отмеченные чёрные камни.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAB</comment>
        <translation>Ход чёрных. Соедините отмеченные чёрные камни.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAC</comment>
        <translation>Ход чёрных. Соедините отмеченные чёрные камни.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAD</comment>
        <translation>Ход чёрных. Соедините отмеченные чёрные камни.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAE</comment>
        <translation>Ход чёрных. Соедините отмеченные чёрные камни.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAF</comment>
        <translation>Ход чёрных. Соедините отмеченные чёрные камни.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAG</comment>
        <translation>Ход чёрных. Соедините отмеченные чёрные камни.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAH</comment>
        <translation>Ход чёрных. Соедините отмеченные чёрные камни.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAI</comment>
        <translation>Ход чёрных. Соедините отмеченные чёрные камни.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAJ</comment>
        <translation>Ход чёрных. Соедините отмеченные чёрные камни.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAK</comment>
        <translation>Ход чёрных. Соедините отмеченные чёрные камни.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAL</comment>
        <translation>Ход чёрных. Соедините отмеченные чёрные камни.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAM</comment>
        <translation>Ход чёрных. Соедините отмеченные чёрные камни.</translation>
    </message>
    <message>
        <source>Black to play. Connect the marked black stones.</source>
        <comment>DAN</comment>
        <translation>Ход чёрных. Соедините отмеченные чёрные камни.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAA</comment>
        <translation>Ход чёрных. Разрежьте отмеченные белые камни.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAB</comment>
        <translation>Ход чёрных. Разрежьте отмеченные белые камни.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAC</comment>
        <translation>Ход чёрных. Разрежьте отмеченные белые камни.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAD</comment>
        <translation>Ход чёрных. Разрежьте отмеченные белые камни.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAE</comment>
        <translation>Ход чёрных. Разрежьте отмеченные белые камни.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAF</comment>
        <translation>Ход чёрных. Разрежьте отмеченные белые камни.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAG</comment>
        <translation>Ход чёрных. Разрежьте отмеченные белые камни.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAH</comment>
        <translation>Ход чёрных. Разрежьте отмеченные белые камни.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAI</comment>
        <translation>Ход чёрных. Разрежьте отмеченные белые камни.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAJ</comment>
        <translation>Ход чёрных. Разрежьте отмеченные белые камни.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAK</comment>
        <translation>Ход чёрных. Разрежьте отмеченные белые камни.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAL</comment>
        <translation>Ход чёрных. Разрежьте отмеченные белые камни.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAM</comment>
        <translation>Ход чёрных. Разрежьте отмеченные белые камни.</translation>
    </message>
    <message>
        <source>Black to play. Cut the marked white stones apart.</source>
        <comment>EAN</comment>
        <translation>Ход чёрных. Разрежьте отмеченные белые камни.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones in a ladder.</source>
        <comment>GAF</comment>
        <translation>Ход чёрных. Захватите отмеченные белые камни в лестницу.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone in a ladder.</source>
        <comment>GAH</comment>
        <translation>Ход чёрных. Захватите отмеченный белый камень в лестницу.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAA</comment>
        <translation>Коснитесь белой группы, которая в атари.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAB</comment>
        <translation>Коснитесь белой группы, которая в атари.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAC</comment>
        <translation>Коснитесь белой группы, которая в атари.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAD</comment>
        <translation>Коснитесь белой группы, которая в атари.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAE</comment>
        <translation>Коснитесь белой группы, которая в атари.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAF</comment>
        <translation>Коснитесь белой группы, которая в атари.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAG</comment>
        <translation>Коснитесь белой группы, которая в атари.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAH</comment>
        <translation>Коснитесь белой группы, которая в атари.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAI</comment>
        <translation>Коснитесь белой группы, которая в атари.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAJ</comment>
        <translation>Коснитесь белой группы, которая в атари.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAK</comment>
        <translation>Коснитесь белой группы, которая в атари.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAL</comment>
        <translation>Коснитесь белой группы, которая в атари.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAM</comment>
        <translation>Коснитесь белой группы, которая в атари.</translation>
    </message>
    <message>
        <source>Touch the white group that is in atari.</source>
        <comment>IAN</comment>
        <translation>Коснитесь белой группы, которая в атари.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAA</comment>
        <translation>Ход чёрных. Возьмите ко.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAB</comment>
        <translation>Ход чёрных. Возьмите ко.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAC</comment>
        <translation>Ход чёрных. Возьмите ко.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAD</comment>
        <translation>Ход чёрных. Возьмите ко.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAE</comment>
        <translation>Ход чёрных. Возьмите ко.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAF</comment>
        <translation>Ход чёрных. Возьмите ко.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAG</comment>
        <translation>Ход чёрных. Возьмите ко.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAH</comment>
        <translation>Ход чёрных. Возьмите ко.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAI</comment>
        <translation>Ход чёрных. Возьмите ко.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAJ</comment>
        <translation>Ход чёрных. Возьмите ко.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAK</comment>
        <translation>Ход чёрных. Возьмите ко.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAL</comment>
        <translation>Ход чёрных. Возьмите ко.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAM</comment>
        <translation>Ход чёрных. Возьмите ко.</translation>
    </message>
    <message>
        <source>Black to play. Take the ko.</source>
        <comment>JAN</comment>
        <translation>Ход чёрных. Возьмите ко.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAA</comment>
        <translation>Ход чёрных. Захватите отмеченные белые камни мышеловкой.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAB</comment>
        <translation>Ход чёрных. Захватите отмеченные белые камни мышеловкой.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAC</comment>
        <translation>Ход чёрных. Захватите отмеченные белые камни мышеловкой.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAD</comment>
        <translation>Ход чёрных. Захватите отмеченные белые камни мышеловкой.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAE</comment>
        <translation>Ход чёрных. Захватите отмеченные белые камни мышеловкой.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAF</comment>
        <translation>Ход чёрных. Захватите отмеченные белые камни мышеловкой.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAG</comment>
        <translation>Ход чёрных. Захватите отмеченные белые камни мышеловкой.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAH</comment>
        <translation>Ход чёрных. Захватите отмеченные белые камни мышеловкой.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAI</comment>
        <translation>Ход чёрных. Захватите отмеченные белые камни мышеловкой.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAJ</comment>
        <translation>Ход чёрных. Захватите отмеченные белые камни мышеловкой.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAK</comment>
        <translation>Ход чёрных. Захватите отмеченные белые камни мышеловкой.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAL</comment>
        <translation>Ход чёрных. Захватите отмеченные белые камни мышеловкой.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAM</comment>
        <translation>Ход чёрных. Захватите отмеченные белые камни мышеловкой.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones with a snapback.</source>
        <comment>KAN</comment>
        <translation>Ход чёрных. Захватите отмеченные белые камни мышеловкой.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAA</comment>
        <translation>Ход чёрных. Сделайте отмеченную чёрную группу живой.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAB</comment>
        <translation>Ход чёрных. Сделайте отмеченную чёрную группу живой.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAC</comment>
        <translation>Ход чёрных. Сделайте отмеченную чёрную группу живой.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAD</comment>
        <translation>Ход чёрных. Сделайте отмеченную чёрную группу живой.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAE</comment>
        <translation>Ход чёрных. Сделайте отмеченную чёрную группу живой.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAF</comment>
        <translation>Ход чёрных. Сделайте отмеченную чёрную группу живой.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAG</comment>
        <translation>Ход чёрных. Сделайте отмеченную чёрную группу живой.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAH</comment>
        <translation>Ход чёрных. Сделайте отмеченную чёрную группу живой.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAI</comment>
        <translation>Ход чёрных. Сделайте отмеченную чёрную группу живой.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live.</source>
        <comment>LAJ</comment>
        <translation>Ход чёрных. Сделайте отмеченную чёрную группу живой.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAA</comment>
        <translation>Ход чёрных. Убейте отмеченную белую группу.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAB</comment>
        <translation>Ход чёрных. Убейте отмеченную белую группу.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAC</comment>
        <translation>Ход чёрных. Убейте отмеченную белую группу.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAD</comment>
        <translation>Ход чёрных. Убейте отмеченную белую группу.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAE</comment>
        <translation>Ход чёрных. Убейте отмеченную белую группу.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAF</comment>
        <translation>Ход чёрных. Убейте отмеченную белую группу.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAG</comment>
        <translation>Ход чёрных. Убейте отмеченную белую группу.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAH</comment>
        <translation>Ход чёрных. Убейте отмеченную белую группу.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAI</comment>
        <translation>Ход чёрных. Убейте отмеченную белую группу.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>MAJ</comment>
        <translation>Ход чёрных. Убейте отмеченную белую группу.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group: make one of its eyes false.</source>
        <comment>NAB</comment>
        <translation>Ход чёрных. Убейте отмеченную белую группу: сделайте один из её глаз ложным.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live: make sure both eyes are real.</source>
        <comment>NAC</comment>
        <translation>Ход чёрных. Сделайте отмеченную чёрную группу живой: оба глаза должны быть настоящими.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live: make sure both eyes are real.</source>
        <comment>NAE</comment>
        <translation>Ход чёрных. Сделайте отмеченную чёрную группу живой: оба глаза должны быть настоящими.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live: make sure both eyes are real.</source>
        <comment>NAG</comment>
        <translation>Ход чёрных. Сделайте отмеченную чёрную группу живой: оба глаза должны быть настоящими.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group: make one of its eyes false.</source>
        <comment>NAH</comment>
        <translation>Ход чёрных. Убейте отмеченную белую группу: сделайте один из её глаз ложным.</translation>
    </message>
    <message>
        <source>Count the liberties of the marked black stones and of the marked white stones.</source>
        <comment>OAA</comment>
        <translation>Посчитайте дамэ отмеченных чёрных камней и отмеченных белых камней.</translation>
    </message>
    <message>
        <source>Count the liberties of the marked black stones and of the marked white stones.</source>
        <comment>OAB</comment>
        <translation>Посчитайте дамэ отмеченных чёрных камней и отмеченных белых камней.</translation>
    </message>
    <message>
        <source>Count the liberties of the marked black stones and of the marked white stones.</source>
        <comment>OAC</comment>
        <translation>Посчитайте дамэ отмеченных чёрных камней и отмеченных белых камней.</translation>
    </message>
    <message>
        <source>Count the liberties of the marked black stones and of the marked white stones.</source>
        <comment>OAD</comment>
        <translation>Посчитайте дамэ отмеченных чёрных камней и отмеченных белых камней.</translation>
    </message>
    <message>
        <source>Count the liberties of the marked black stones and of the marked white stones.</source>
        <comment>OAE</comment>
        <translation>Посчитайте дамэ отмеченных чёрных камней и отмеченных белых камней.</translation>
    </message>
    <message>
        <source>Count the liberties of the marked black stones and of the marked white stones.</source>
        <comment>OAF</comment>
        <translation>Посчитайте дамэ отмеченных чёрных камней и отмеченных белых камней.</translation>
    </message>
    <message>
        <source>Black to play. Win the capturing race against the marked white stones.</source>
        <comment>OAG</comment>
        <translation>Ход чёрных. Выиграйте сэмэай у отмеченных белых камней.</translation>
    </message>
    <message>
        <source>Black to play. Win the capturing race against the marked white stones.</source>
        <comment>OAH</comment>
        <translation>Ход чёрных. Выиграйте сэмэай у отмеченных белых камней.</translation>
    </message>
    <message>
        <source>Black to play. Win the capturing race against the marked white stones.</source>
        <comment>OAI</comment>
        <translation>Ход чёрных. Выиграйте сэмэай у отмеченных белых камней.</translation>
    </message>
    <message>
        <source>Black to play. Win the capturing race against the marked white stones.</source>
        <comment>OAJ</comment>
        <translation>Ход чёрных. Выиграйте сэмэай у отмеченных белых камней.</translation>
    </message>
    <message>
        <source>Black to play. Win the capturing race against the marked white stones.</source>
        <comment>OAL</comment>
        <translation>Ход чёрных. Выиграйте сэмэай у отмеченных белых камней.</translation>
    </message>
    <message>
        <source>Black to play. Win the capturing race against the marked white stones.</source>
        <comment>PAE</comment>
        <translation>Ход чёрных. Выиграйте сэмэай у отмеченных белых камней.</translation>
    </message>
    <message>
        <source>Black to play. Win the capturing race against the marked white stones.</source>
        <comment>PAF</comment>
        <translation>Ход чёрных. Выиграйте сэмэай у отмеченных белых камней.</translation>
    </message>
    <message>
        <source>Black to play. Win the capturing race against the marked white stones.</source>
        <comment>PAG</comment>
        <translation>Ход чёрных. Выиграйте сэмэай у отмеченных белых камней.</translation>
    </message>
    <message>
        <source>Black to play. Win the capturing race against the marked white stones.</source>
        <comment>PAH</comment>
        <translation>Ход чёрных. Выиграйте сэмэай у отмеченных белых камней.</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAA</comment>
        <translation>Коснитесь пункта, куда чёрным нельзя ходить.</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAB</comment>
        <translation>Коснитесь пункта, куда чёрным нельзя ходить.</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAC</comment>
        <translation>Коснитесь пункта, куда чёрным нельзя ходить.</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAD</comment>
        <translation>Коснитесь пункта, куда чёрным нельзя ходить.</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAE</comment>
        <translation>Коснитесь пункта, куда чёрным нельзя ходить.</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAF</comment>
        <translation>Коснитесь пункта, куда чёрным нельзя ходить.</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAG</comment>
        <translation>Коснитесь пункта, куда чёрным нельзя ходить.</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAH</comment>
        <translation>Коснитесь пункта, куда чёрным нельзя ходить.</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAI</comment>
        <translation>Коснитесь пункта, куда чёрным нельзя ходить.</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAJ</comment>
        <translation>Коснитесь пункта, куда чёрным нельзя ходить.</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAK</comment>
        <translation>Коснитесь пункта, куда чёрным нельзя ходить.</translation>
    </message>
    <message>
        <source>Touch the point where Black may not play.</source>
        <comment>QAL</comment>
        <translation>Коснитесь пункта, куда чёрным нельзя ходить.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones.</source>
        <comment>RAD</comment>
        <translation>Ход чёрных. Захватите отмеченные белые камни.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAH</comment>
        <translation>Ход чёрных. Захватите отмеченный белый камень.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAI</comment>
        <translation>Ход чёрных. Захватите отмеченный белый камень.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAN</comment>
        <translation>Ход чёрных. Захватите отмеченный белый камень.</translation>
    </message>
    <message>
        <source>Touch every liberty of the marked black stone.</source>
        <comment>SAA</comment>
        <translation>Коснитесь каждого дамэ отмеченного чёрного камня.</translation>
    </message>
    <message>
        <source>Black to play. Give the marked black stone as many liberties as you can.</source>
        <comment>SAB</comment>
        <translation>Ход чёрных. Дайте отмеченному чёрному камню как можно больше дамэ.</translation>
    </message>
    <message>
        <source>Touch every liberty of the marked black stone.</source>
        <comment>SAC</comment>
        <translation>Коснитесь каждого дамэ отмеченного чёрного камня.</translation>
    </message>
    <message>
        <source>Touch every liberty of the marked white stone.</source>
        <comment>SAD</comment>
        <translation>Коснитесь каждого дамэ отмеченного белого камня.</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stone to capture it.</source>
        <comment>XAA</comment>
        <translation>Ход чёрных. Заполните все дамэ отмеченного белого камня, чтобы захватить его.</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stones to capture them.</source>
        <comment>XAB</comment>
        <translation>Ход чёрных. Заполните все дамэ отмеченных белых камней, чтобы захватить их.</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stones to capture them.</source>
        <comment>XAC</comment>
        <translation>Ход чёрных. Заполните все дамэ отмеченных белых камней, чтобы захватить их.</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stones to capture them.</source>
        <comment>XAD</comment>
        <translation>Ход чёрных. Заполните все дамэ отмеченных белых камней, чтобы захватить их.</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stones to capture them.</source>
        <comment>XAE</comment>
        <translation>Ход чёрных. Заполните все дамэ отмеченных белых камней, чтобы захватить их.</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stones to capture them.</source>
        <comment>XAF</comment>
        <translation>Ход чёрных. Заполните все дамэ отмеченных белых камней, чтобы захватить их.</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stones to capture them.</source>
        <comment>XAG</comment>
        <translation>Ход чёрных. Заполните все дамэ отмеченных белых камней, чтобы захватить их.</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stone to capture it.</source>
        <comment>XAH</comment>
        <translation>Ход чёрных. Заполните все дамэ отмеченного белого камня, чтобы захватить его.</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stones to capture them.</source>
        <comment>XAI</comment>
        <translation>Ход чёрных. Заполните все дамэ отмеченных белых камней, чтобы захватить их.</translation>
    </message>
    <message>
        <source>Black to play. Fill every liberty of the marked white stones to capture them.</source>
        <comment>XAJ</comment>
        <translation>Ход чёрных. Заполните все дамэ отмеченных белых камней, чтобы захватить их.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones in a ladder.</source>
        <comment>GAD</comment>
        <translation>Ход чёрных. Захватите отмеченные белые камни в лестницу.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones in a ladder.</source>
        <comment>GAJ</comment>
        <translation>Ход чёрных. Захватите отмеченные белые камни в лестницу.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone.</source>
        <comment>BAF</comment>
        <translation>Ход чёрных. Спасите отмеченный чёрный камень.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone by capturing.</source>
        <comment>CAA</comment>
        <translation>Ход чёрных. Спасите отмеченный чёрный камень, захватив камни противника.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAB</comment>
        <translation>Ход чёрных. Спасите отмеченные чёрные камни, захватив камни противника.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone by capturing.</source>
        <comment>CAC</comment>
        <translation>Ход чёрных. Спасите отмеченный чёрный камень, захватив камни противника.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAD</comment>
        <translation>Ход чёрных. Спасите отмеченные чёрные камни, захватив камни противника.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAE</comment>
        <translation>Ход чёрных. Спасите отмеченные чёрные камни, захватив камни противника.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAF</comment>
        <translation>Ход чёрных. Спасите отмеченные чёрные камни, захватив камни противника.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone by capturing.</source>
        <comment>CAG</comment>
        <translation>Ход чёрных. Спасите отмеченный чёрный камень, захватив камни противника.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone by capturing.</source>
        <comment>CAH</comment>
        <translation>Ход чёрных. Спасите отмеченный чёрный камень, захватив камни противника.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAI</comment>
        <translation>Ход чёрных. Спасите отмеченные чёрные камни, захватив камни противника.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAJ</comment>
        <translation>Ход чёрных. Спасите отмеченные чёрные камни, захватив камни противника.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAK</comment>
        <translation>Ход чёрных. Спасите отмеченные чёрные камни, захватив камни противника.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAL</comment>
        <translation>Ход чёрных. Спасите отмеченные чёрные камни, захватив камни противника.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAM</comment>
        <translation>Ход чёрных. Спасите отмеченные чёрные камни, захватив камни противника.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones by capturing.</source>
        <comment>CAN</comment>
        <translation>Ход чёрных. Спасите отмеченные чёрные камни, захватив камни противника.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAA</comment>
        <translation>Ход чёрных. Поставьте в атари две белые группы сразу.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAB</comment>
        <translation>Ход чёрных. Поставьте в атари две белые группы сразу.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAC</comment>
        <translation>Ход чёрных. Поставьте в атари две белые группы сразу.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAD</comment>
        <translation>Ход чёрных. Поставьте в атари две белые группы сразу.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAE</comment>
        <translation>Ход чёрных. Поставьте в атари две белые группы сразу.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAF</comment>
        <translation>Ход чёрных. Поставьте в атари две белые группы сразу.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAG</comment>
        <translation>Ход чёрных. Поставьте в атари две белые группы сразу.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAH</comment>
        <translation>Ход чёрных. Поставьте в атари две белые группы сразу.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAI</comment>
        <translation>Ход чёрных. Поставьте в атари две белые группы сразу.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAJ</comment>
        <translation>Ход чёрных. Поставьте в атари две белые группы сразу.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAK</comment>
        <translation>Ход чёрных. Поставьте в атари две белые группы сразу.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAL</comment>
        <translation>Ход чёрных. Поставьте в атари две белые группы сразу.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAM</comment>
        <translation>Ход чёрных. Поставьте в атари две белые группы сразу.</translation>
    </message>
    <message>
        <source>Black to play. Put two white groups in atari at once.</source>
        <comment>FAN</comment>
        <translation>Ход чёрных. Поставьте в атари две белые группы сразу.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAA</comment>
        <translation>Ход чёрных. Поймайте отмеченный белый камень в сеть.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAB</comment>
        <translation>Ход чёрных. Поймайте отмеченный белый камень в сеть.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAE</comment>
        <translation>Ход чёрных. Поймайте отмеченный белый камень в сеть.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAG</comment>
        <translation>Ход чёрных. Поймайте отмеченный белый камень в сеть.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAI</comment>
        <translation>Ход чёрных. Поймайте отмеченный белый камень в сеть.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAJ</comment>
        <translation>Ход чёрных. Поймайте отмеченный белый камень в сеть.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAK</comment>
        <translation>Ход чёрных. Поймайте отмеченный белый камень в сеть.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAL</comment>
        <translation>Ход чёрных. Поймайте отмеченный белый камень в сеть.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAM</comment>
        <translation>Ход чёрных. Поймайте отмеченный белый камень в сеть.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAN</comment>
        <translation>Ход чёрных. Поймайте отмеченный белый камень в сеть.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group: make one of its eyes false.</source>
        <comment>NAA</comment>
        <translation>Ход чёрных. Убейте отмеченную белую группу: сделайте один из её глаз ложным.</translation>
    </message>
    <message>
        <source>Black to play. Which wins the race, the marked black stones or the marked white stones? Touch the winner.</source>
        <comment>PAA</comment>
        <translation>Ход чёрных. Кто выигрывает сэмэай — отмеченные чёрные камни или отмеченные белые? Коснитесь победителя.</translation>
    </message>
    <message>
        <source>Black to play. Which wins the race, the marked black stones or the marked white stones? Touch the winner.</source>
        <comment>PAB</comment>
        <translation>Ход чёрных. Кто выигрывает сэмэай — отмеченные чёрные камни или отмеченные белые? Коснитесь победителя.</translation>
    </message>
    <message>
        <source>Black to play. Which wins the race, the marked black stones or the marked white stones? Touch the winner.</source>
        <comment>PAC</comment>
        <translation>Ход чёрных. Кто выигрывает сэмэай — отмеченные чёрные камни или отмеченные белые? Коснитесь победителя.</translation>
    </message>
    <message>
        <source>Black to play. Which wins the race, the marked black stones or the marked white stones? Touch the winner.</source>
        <comment>PAD</comment>
        <translation>Ход чёрных. Кто выигрывает сэмэай — отмеченные чёрные камни или отмеченные белые? Коснитесь победителя.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAJ</comment>
        <translation>Ход чёрных. Захватите отмеченный белый камень.</translation>
    </message>
    <message>
        <source>Count Black’s territory. Only empty points count.</source>
        <comment>TAA</comment>
        <translation>Посчитайте территорию чёрных. Считаются только пустые пункты.</translation>
    </message>
    <message>
        <source>Count Black’s territory. Only empty points count.</source>
        <comment>TAB</comment>
        <translation>Посчитайте территорию чёрных. Считаются только пустые пункты.</translation>
    </message>
    <message>
        <source>Count Black’s territory. Only empty points count.</source>
        <comment>TAC</comment>
        <translation>Посчитайте территорию чёрных. Считаются только пустые пункты.</translation>
    </message>
    <message>
        <source>Count Black’s territory. Only empty points count.</source>
        <comment>TAD</comment>
        <translation>Посчитайте территорию чёрных. Считаются только пустые пункты.</translation>
    </message>
    <message>
        <source>Count Black’s territory. Only empty points count.</source>
        <comment>TAE</comment>
        <translation>Посчитайте территорию чёрных. Считаются только пустые пункты.</translation>
    </message>
    <message>
        <source>Count Black’s territory. Only empty points count.</source>
        <comment>TAF</comment>
        <translation>Посчитайте территорию чёрных. Считаются только пустые пункты.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones.</source>
        <comment>OAK</comment>
        <translation>Ход чёрных. Захватите отмеченные белые камни.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group.</source>
        <comment>RAG</comment>
        <translation>Ход чёрных. Убейте отмеченную белую группу.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAA</comment>
        <translation>Ход чёрных. Спасите отмеченные чёрные камни.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAB</comment>
        <translation>Ход чёрных. Спасите отмеченные чёрные камни.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone.</source>
        <comment>BAE</comment>
        <translation>Ход чёрных. Спасите отмеченный чёрный камень.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone.</source>
        <comment>BAK</comment>
        <translation>Ход чёрных. Спасите отмеченный чёрный камень.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAM</comment>
        <translation>Ход чёрных. Спасите отмеченные чёрные камни.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAN</comment>
        <translation>Ход чёрных. Спасите отмеченные чёрные камни.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones.</source>
        <comment>GAA</comment>
        <translation>Ход чёрных. Захватите отмеченные белые камни.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones.</source>
        <comment>GAB</comment>
        <translation>Ход чёрных. Захватите отмеченные белые камни.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone in a ladder.</source>
        <comment>GAC</comment>
        <translation>Ход чёрных. Захватите отмеченный белый камень в лестницу.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone in a ladder.</source>
        <comment>GAE</comment>
        <translation>Ход чёрных. Захватите отмеченный белый камень в лестницу.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones in a ladder.</source>
        <comment>GAG</comment>
        <translation>Ход чёрных. Захватите отмеченные белые камни в лестницу.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone in a ladder.</source>
        <comment>GAI</comment>
        <translation>Ход чёрных. Захватите отмеченный белый камень в лестницу.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAF</comment>
        <translation>Ход чёрных. Поймайте отмеченный белый камень в сеть.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stones in a net.</source>
        <comment>HAH</comment>
        <translation>Ход чёрных. Поймайте отмеченные белые камни в сеть.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live: make sure both eyes are real.</source>
        <comment>NAD</comment>
        <translation>Ход чёрных. Сделайте отмеченную чёрную группу живой: оба глаза должны быть настоящими.</translation>
    </message>
    <message>
        <source>Black to play. Make the marked black group live: make sure both eyes are real.</source>
        <comment>NAF</comment>
        <translation>Ход чёрных. Сделайте отмеченную чёрную группу живой: оба глаза должны быть настоящими.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group: make one of its eyes false.</source>
        <comment>NAI</comment>
        <translation>Ход чёрных. Убейте отмеченную белую группу: сделайте один из её глаз ложным.</translation>
    </message>
    <message>
        <source>Black to play. Kill the marked white group: make one of its eyes false.</source>
        <comment>NAJ</comment>
        <translation>Ход чёрных. Убейте отмеченную белую группу: сделайте один из её глаз ложным.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones.</source>
        <comment>RAC</comment>
        <translation>Ход чёрных. Захватите отмеченные белые камни.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAF</comment>
        <translation>Ход чёрных. Захватите отмеченный белый камень.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAK</comment>
        <translation>Ход чёрных. Захватите отмеченный белый камень.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAL</comment>
        <translation>Ход чёрных. Захватите отмеченный белый камень.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAM</comment>
        <translation>Ход чёрных. Захватите отмеченный белый камень.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stones in a net.</source>
        <comment>HAC</comment>
        <translation>Ход чёрных. Поймайте отмеченные белые камни в сеть.</translation>
    </message>
    <message>
        <source>Black to play. Catch the marked white stone in a net.</source>
        <comment>HAD</comment>
        <translation>Ход чёрных. Поймайте отмеченный белый камень в сеть.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAA</comment>
        <translation>Ход чёрных. Захватите отмеченный белый камень.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stones.</source>
        <comment>RAB</comment>
        <translation>Ход чёрных. Захватите отмеченные белые камни.</translation>
    </message>
    <message>
        <source>Black to play. Capture the marked white stone.</source>
        <comment>RAE</comment>
        <translation>Ход чёрных. Захватите отмеченный белый камень.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone.</source>
        <comment>BAD</comment>
        <translation>Ход чёрных. Спасите отмеченный чёрный камень.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAG</comment>
        <translation>Ход чёрных. Спасите отмеченные чёрные камни.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone.</source>
        <comment>BAH</comment>
        <translation>Ход чёрных. Спасите отмеченный чёрный камень.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAI</comment>
        <translation>Ход чёрных. Спасите отмеченные чёрные камни.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stone.</source>
        <comment>BAJ</comment>
        <translation>Ход чёрных. Спасите отмеченный чёрный камень.</translation>
    </message>
    <message>
        <source>Black to play. Save the marked black stones.</source>
        <comment>BAL</comment>
        <translation>Ход чёрных. Спасите отмеченные чёрные камни.</translation>
    </message>
</context>
<context>
    <name>ReviewRun</name>
    <message>
        <source>Review</source>
        <translation>Повторение</translation>
    </message>
    <message>
        <source>Back to Main</source>
        <translation>На главную</translation>
    </message>
</context>
<context>
    <name>SoundToggle</name>
    <message>
        <source>On</source>
        <translation>Вкл</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл</translation>
    </message>
    <message>
        <source>%1, on</source>
        <translation>%1, вкл</translation>
    </message>
    <message>
        <source>%1, off</source>
        <translation>%1, выкл</translation>
    </message>
</context>
<context>
    <name>StoreNotice</name>
    <message>
        <source>the folder or its progress file is read-only</source>
        <translation>папка или файл прогресса доступны только для чтения</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>диск заполнен</translation>
    </message>
    <message>
        <source>another program is using its progress file</source>
        <translation>файл прогресса использует другая программа</translation>
    </message>
    <message>
        <source>its path is too long</source>
        <translation>путь слишком длинный</translation>
    </message>
    <message>
        <source>its progress file refuses changes</source>
        <translation>файл прогресса не принимает изменения</translation>
    </message>
    <message>
        <source>its progress file can’t be written</source>
        <translation>в файл прогресса нельзя записать</translation>
    </message>
    <message>
        <source>Seki’s progress file was damaged; what could still be read is in a new one, and the old file is kept as %1.</source>
        <translation>Файл прогресса Seki был повреждён; всё, что удалось прочитать, перенесено в новый файл, а старый сохранён как %1.</translation>
    </message>
    <message>
        <source>Seki could not read its progress file and started a new one; the old file is kept as %1.</source>
        <translation>Seki не смогла прочитать файл прогресса и создала новый; старый файл сохранён как %1.</translation>
    </message>
    <message>
        <source>Progress can’t be saved in %1 because %2; what you solve now lasts until you close Seki.</source>
        <translation>Прогресс нельзя сохранить в %1, потому что %2; решённое сейчас сохранится, пока Seki открыта.</translation>
    </message>
</context>
<context>
    <name>ThemeChoice</name>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>As the system</source>
        <translation>Как в системе</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Светлая</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Тёмная</translation>
    </message>
    <message>
        <source>%1: %2, chosen</source>
        <translation>%1: %2, выбрано</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
</TS>
