#!/usr/bin/env bash
# Installs the Debian packages the app, its tests and its tools need, when missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libsqlite3-dev sqlite3
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  qt6-base-dev qt6-declarative-dev qt6-multimedia-dev qt6-declarative-dev-tools
  # lupdate and lrelease, and CMake's Qt6LinguistTools, for the translation catalogues.
  qt6-l10n-tools qt6-tools-dev
  qml6-module-qtqml qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts
  qml6-module-qtquick-window qml6-module-qtquick-dialogs qml6-module-qtquick-templates qml6-module-qtqml-workerscript
  qml6-module-qtmultimedia qml6-module-qttest libqt6opengl6-dev
  # The file and folder dialogs of "Add problems…".
  qml6-module-qtquick-dialogs qml6-module-qt-labs-folderlistmodel
  gnugo sox xvfb xauth locales fonts-dejavu-core
  xdotool
  clang-tidy clang-format
  at-spi2-core python3-pyatspi gir1.2-atspi-2.0 dbus-daemon xdotool imagemagick
  # The desktop tests: a window manager to frame, place and close the window, and xprop.
  openbox x11-utils
  # The .deb: its icons, dependency lookup and checks, and the CJK font it depends on.
  librsvg2-bin
  file
  dpkg-dev
  desktop-file-utils
  appstream
  lintian
  fonts-noto-cjk
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  as_root apt-get update
  DEBIAN_FRONTEND=noninteractive as_root apt-get install -y "${missing[@]}"
fi

# Locales the number-parsing tests read their separators from.
wanted_locales=(en_US.UTF-8 de_DE.UTF-8 fr_FR.UTF-8)
need_generate=0
for loc in "${wanted_locales[@]}"; do
  normalized=$(echo "$loc" | sed 's/UTF-8/utf8/')
  locale -a 2>/dev/null | grep -qx "$normalized" || need_generate=1
done
if [ "$need_generate" -eq 1 ]; then
  for loc in "${wanted_locales[@]}"; do
    as_root sed -i "s/^# *\(${loc} UTF-8\)/\1/" /etc/locale.gen
    grep -q "^${loc} UTF-8" /etc/locale.gen || echo "${loc} UTF-8" | as_root tee -a /etc/locale.gen >/dev/null
  done
  as_root locale-gen
fi
