#!/usr/bin/env bash
# Brings the catalogues up to date with the texts of the sources: the layouts'
# qsTr texts, the behaviours' SEKI_TEXT texts (platform/translator.h), and the
# chapter titles and questions of the data, which the build lists in
# <build>/translations/data_texts.cpp (tools/extract-texts). New texts arrive
# unfinished; texts gone from the sources leave the catalogues.
#   translations/update.sh BUILD_DIR                 every catalogue translations/seki_*.ts
#   translations/update.sh BUILD_DIR FILE.ts ...     those catalogues (a new name starts one)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: translations/update.sh BUILD_DIR [FILE.ts ...]}
shift
catalogues=("$@")
[ ${#catalogues[@]} -gt 0 ] || catalogues=(translations/seki_*.ts)

bins=$(qtpaths6 --query QT_HOST_BINS 2>/dev/null || echo /usr/lib/qt6/bin)
cmake --build "$build" --target data_texts >/dev/null
"$bins/lupdate" -silent -locations none -no-obsolete -source-language en \
  -tr-function-alias QT_TRANSLATE_NOOP+=SEKI_TEXT -extensions qml,js,cpp,h \
  layouts Assets/Script library "$build/translations/data_texts.cpp" -ts "${catalogues[@]}"
