#!/usr/bin/env bash
# Checks the desktop files: the entry's keys (and desktop-file-validate's verdict when the tool is
# installed), the document types, and an install into a temporary PREFIX that writes nothing elsewhere.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/test}
entry=data/desktop/zib.desktop
mime=data/desktop/zib-mime.xml
fail() { echo "check-desktop: $*" >&2; exit 1; }

for line in 'Type=Application' 'Name=Zib! Quarn' 'Name[fr]=Zib! Vorra' 'Exec=zib %F' 'Icon=zib' \
            'MimeType=application/x-zib-study;application/x-zib-planner;' 'Categories=Education;Office;'; do
  grep -qxF "$line" "$entry" || fail "$entry lacks: $line"
done
if command -v desktop-file-validate >/dev/null 2>&1; then
  desktop-file-validate "$entry" || fail "desktop-file-validate refuses $entry"
else
  echo "check-desktop: desktop-file-validate is not installed; the entry's validation is skipped"
fi

globs=$(grep -o '<glob pattern="[^"]*"' "$mime" | sed 's/.*="//; s/"$//' | sort | tr '\n' ' ')
[ "$globs" = "*.agda *.vyx " ] || fail "$mime declares the patterns: $globs"
for type in application/x-zib-study application/x-zib-planner; do
  block=$(sed -n "\|<mime-type type=\"$type\">|,\|</mime-type>|p" "$mime")
  grep -q 'match type="string" value="TULMEKddFile" offset="1"' <<<"$block" || fail "$type has no magic"
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/home" "$tmp/xdg"
HOME="$tmp/home" XDG_DATA_HOME="$tmp/xdg" scripts/install.sh "$build" "$tmp/prefix"
for f in lib/zib/zib lib/zib/faceLib.vPref bin/zib share/applications/zib.desktop share/mime/packages/zib.xml \
         share/icons/hicolor/scalable/apps/zib.svg; do
  [ -e "$tmp/prefix/$f" ] || fail "make install left out $f"
done
[ "$(readlink "$tmp/prefix/bin/zib")" = "../lib/zib/zib" ] || fail "bin/zib does not link to the program"
[ -z "$(find "$tmp/home" "$tmp/xdg" -mindepth 1)" ] || fail "make install wrote outside PREFIX"
echo "check-desktop: the desktop files and the install are sound"
