#!/bin/bash
# generate-problems: one seed gives the same files twice, every theme's drawing makes problems that
# pass the validator with the course's shapes taken, and a set comes in its grade's order.
set -euo pipefail
generate=$1 validate=$2 course=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for run in first second; do
    "$generate" --theme capture --count 4 --seed 7 --out "$work/$run" --course "$course" >/dev/null
    # The life-and-death themes take GNU Go's owl reading half a minute a problem: their drawing
    # is tested by itself (eye_motifs_test.cpp), their shipped sets by practice_files_<theme>.
    for theme in double-atari ladder net escape connect cut snapback ko; do
        "$generate" --theme $theme --count 1 --seed 7 --out "$work/$run" --course "$course" >/dev/null
    done
done
diff -r "$work/first" "$work/second" || { echo "one seed gave two sets"; exit 1; }
[ "$(ls "$work/first/capture" | wc -l)" = 4 ] || { echo "not 4 capture problems"; exit 1; }
"$validate" --dir "$course" --practice "$work/first"
# A set comes in its grade's order: regrading it changes nothing, and regrading two swapped files
# (each named as the other) swaps them back.
cp -r "$work/first" "$work/regraded"
"$generate" --theme capture --regrade --out "$work/regraded" >/dev/null
diff -r "$work/first" "$work/regraded" || { echo "a made set is not in its grade's order"; exit 1; }
set_dir=$work/regraded/capture
sed 's/GN\[capture-01\]/GN[capture-04]/' "$set_dir/capture-01.sgf" >"$work/a"
sed 's/GN\[capture-04\]/GN[capture-01]/' "$set_dir/capture-04.sgf" >"$set_dir/capture-01.sgf"
mv "$work/a" "$set_dir/capture-04.sgf"
"$generate" --theme capture --regrade --out "$work/regraded" >/dev/null
diff -r "$work/first" "$work/regraded" || { echo "regrading did not restore the order"; exit 1; }
# A set is rewritten whole: a second run with a smaller count leaves no old file behind.
"$generate" --theme capture --count 2 --seed 8 --out "$work/first" --course "$course" >/dev/null
[ "$(ls "$work/first/capture")" = "$(printf 'capture-01.sgf\ncapture-02.sgf')" ] || { echo "old files left"; exit 1; }
# A wrong theme or a missing seed is refused.
if "$generate" --theme kites --count 1 --seed 1 --out "$work/x" 2>/dev/null; then echo "an unknown theme ran"; exit 1; fi
if "$generate" --theme capture --count 1 --out "$work/x" 2>/dev/null; then echo "no seed ran"; exit 1; fi
echo "generate-problems: deterministic, proven, graded, rewritten whole"
