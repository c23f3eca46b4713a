#!/usr/bin/env bash
# Builds the .deb from an app build folder, validates its menu entry, store
# listing and package, then runs the seki it holds from a temporary root,
# away from the source and build trees.
set -euo pipefail
build_dir=$(realpath "${1:-build/app}")

cmake --build "$build_dir" --target seki seki_package_files
rm -f "$build_dir"/seki_*.deb
(cd "$build_dir" && cpack -G DEB >/dev/null)
deb=$(echo "$build_dir"/seki_*.deb)

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root/unpacked"
usr="$root/unpacked/usr"
fail() { echo "package: $*" >&2; exit 1; }

# Only the app and what the desktop shows of it; the rest is compiled in.
unexpected=$(cd "$root/unpacked" && find . -type f | grep -Ev \
  '^\./usr/(bin/seki|share/applications/[^/]+\.desktop|share/metainfo/[^/]+\.metainfo\.xml|share/icons/hicolor/[^/]+/apps/[^/]+\.(png|svg)|share/doc/seki/(copyright|changelog\.Debian\.gz))$' || true)
[ -z "$unexpected" ] || fail "unexpected files: $unexpected"

desktop=$(echo "$usr"/share/applications/*.desktop)
app_id=$(basename "$desktop" .desktop)
metainfo="$usr/share/metainfo/$app_id.metainfo.xml"
[ -f "$metainfo" ] || fail "no metainfo named after $app_id"
grep -q "<id>$app_id</id>" "$metainfo" || fail "the metainfo id is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" || fail "the metainfo does not launch $app_id.desktop"
grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry's icon is not $app_id"
version=$(dpkg-deb -f "$deb" Version)
grep -q "<release version=\"${version%-*}\"" "$metainfo" || fail "the metainfo's release is not ${version%-*}"

# Each bitmap icon is as large as its folder says, from 48 to 512 pixels.
[ -f "$usr/share/icons/hicolor/scalable/apps/$app_id.svg" ] || fail "no scalable icon"
for size in 48 512; do [ -f "$usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png" ] || fail "no ${size}x${size} icon"; done
for png in "$usr"/share/icons/hicolor/*x*/apps/*.png; do
  folder=$(basename "$(dirname "$(dirname "$png")")")
  [ "$(basename "$png")" = "$app_id.png" ] || fail "an icon not named $app_id: $png"
  read -r w0 w1 w2 w3 h0 h1 h2 h3 < <(od -An -tu1 -j16 -N8 "$png")
  [ "$(((w0 << 24) + (w1 << 16) + (w2 << 8) + w3))x$(((h0 << 24) + (h1 << 16) + (h2 << 8) + h3))" = "$folder" ] ||
    fail "the icon in $folder has another size"
done

desktop-file-validate "$desktop"
appstreamcli validate --no-net "$metainfo"
lintian --fail-on error "$deb" 2> >(grep -v 'running with root privileges' >&2)

# The unpacked app, with a fresh home: the catalogue, a first frame, and its
# progress in the XDG data folder.
export HOME="$root/home" QT_QPA_PLATFORM=offscreen
unset XDG_DATA_HOME
mkdir -p "$HOME"
cd "$root"
rows=$("$usr/bin/seki" --list-problems | tail -n +2 | wc -l)
[ "$rows" -gt 0 ] || fail "the unpacked seki lists no problems"
"$usr/bin/seki" --screenshot "$root/main.png" 2>/dev/null
[ "$(od -An -c -j1 -N3 "$root/main.png" | tr -d ' ')" = PNG ] || fail "the unpacked seki wrote no screenshot"
[ -f "$HOME/.local/share/seki/progress.sqlite" ] || fail "the progress is not in ~/.local/share/seki"
echo "package: $(basename "$deb") built, validated and run unpacked ($rows problems)"
