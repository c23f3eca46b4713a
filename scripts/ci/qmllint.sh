#!/usr/bin/env bash
# qmllint over every layout, against the QML module Seki as the given app
# build writes it (its qmldir, type description and layouts in BUILD_DIR/qml,
# brought up to date first). Any warning fails; unused imports count as
# warnings.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:?usage: qmllint.sh BUILD_DIR}
qmllint=${QMLLINT:-/usr/lib/qt6/bin/qmllint}
cmake --build "$build" --target seki_qt >/dev/null
mapfile -t files < <(find layouts -name '*.qml' -o -name '*.js' | sort)
"$qmllint" -I "$build/qml" --unused-imports warning "${files[@]}"
echo "qmllint: ${#files[@]} layout files, no warning"
