#!/bin/bash
# make-lines over bare problem files: the lines it writes pass the validator, each root node stays
# byte for byte, a chapter without lines is left alone, each proving line ends with why, and a
# second run changes nothing.
set -euo pipefail
make_lines=$1 validate=$2 fixtures=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$fixtures"/*.sgf "$work"/
"$make_lines" --dir "$work" >/dev/null
for file in "$fixtures"/*.sgf; do
    name=$(basename "$file")
    # The root is everything before the first child's opening parenthesis.
    root=$(sed -n '1,/^ *(;/p' "$file" | sed '$d')
    [ "$(head -n "$(printf '%s\n' "$root" | wc -l)" "$work/$name")" = "$root" ] || { echo "$name: the root node changed"; exit 1; }
done
cmp -s "$fixtures/QAA.sgf" "$work/QAA.sgf" || { echo "QAA.sgf: a touch problem was given lines"; exit 1; }
grep -q 'C\[WRONG: ' "$work/GAA.sgf" || { echo "GAA.sgf: no wrong line written"; exit 1; }
grep -q 'C\[RIGHT\];W\[' "$work/GAA.sgf" || { echo "GAA.sgf: the ladder is not played out"; exit 1; }
# Each proving line says why at its end: the ladder, the snapback, the race.
grep -q 'the ladder reaches the edge.\])' "$work/GAA.sgf" || { echo "GAA.sgf: the ladder's end says nothing"; exit 1; }
grep -q 'at the same point: a snapback.\])' "$work/KAA.sgf" || { echo "KAA.sgf: the snapback is not told"; exit 1; }
grep -q 'Black wins the race' "$work/OAG.sgf" || { echo "OAG.sgf: the race's end says nothing"; exit 1; }
"$validate" "$work"/*.sgf
cp -r "$work" "$work.first"
trap 'rm -rf "$work" "$work.first"' EXIT
"$make_lines" --dir "$work" >/dev/null
diff -r "$work.first" "$work" || { echo "a second run changed the files"; exit 1; }
echo "make-lines: lines written, proven and stable"
