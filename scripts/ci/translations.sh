#!/usr/bin/env bash
# The catalogues against the sources, as the given app build lists them: each
# catalogue in translations/ is brought up to date in a scratch copy
# (translations/update.sh) and compiled with lrelease. Any text without a
# translation fails, as does a catalogue that differs from its updated copy
# (run translations/update.sh BUILD_DIR and commit what it changes).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:?usage: translations.sh BUILD_DIR}
bins=$(qtpaths6 --query QT_HOST_BINS 2>/dev/null || echo /usr/lib/qt6/bin)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cp translations/seki_*.ts "$scratch/"
bash translations/update.sh "$build" "$scratch"/seki_*.ts

failed=0
for catalogue in "$scratch"/seki_*.ts; do
  name=$(basename "$catalogue")
  report=$("$bins/lrelease" "$catalogue" -qm "$scratch/${name%.ts}.qm")
  unfinished=$(sed -n 's/.*finished and \([0-9]*\) unfinished.*/\1/p' <<<"$report")
  untranslated=$(sed -n 's/.*Ignored \([0-9]*\) untranslated.*/\1/p' <<<"$report")
  if [ "${unfinished:-0}" -gt 0 ] || [ "${untranslated:-0}" -gt 0 ]; then
    echo "translations: $name: ${unfinished:-0} unfinished, ${untranslated:-0} untranslated" >&2
    failed=1
  fi
  if ! cmp -s "$catalogue" "translations/$name"; then
    echo "translations: translations/$name is not up to date with the sources: run translations/update.sh $build" >&2
    failed=1
  fi
done
if [ "$failed" -ne 0 ]; then
  bash translations/untranslated.sh "$scratch"/seki_*.ts >&2
  exit 1
fi
echo "translations: $(ls translations/seki_*.ts | wc -l) catalogues, every text translated"
