#!/usr/bin/env bash
# Checks the desktop files and the install: the entry's keys and desktop-file-validate's verdict, the
# document types (each told apart by its own magic, asked of the desktop's own lookup), the AppStream
# metainfo and the component id both are named after, an install into a temporary PREFIX (every data file,
# the icons, an Exec by absolute path, nothing written elsewhere, appstreamcli validate-tree's verdict), the
# installed program started headless (its command line, its data files found, its
# session socket, a quit by SIGTERM), and the uninstall.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/test}
# The entry and the metainfo as the build wrote them, named after the component id it made from the web host.
id=$(cat "$build/desktop/component-id")
entry="$build/desktop/$id.desktop"
mime=data/desktop/zib-mime.xml
metainfo="$build/desktop/$id.metainfo.xml"
fail() { echo "check-desktop: $*" >&2; exit 1; }
need() { command -v "$1" >/dev/null 2>&1 || fail "$1 is not installed (scripts/install-deps.sh installs it)"; }
for tool in desktop-file-validate appstreamcli update-mime-database xdg-mime gio strace; do need "$tool"; done

# --- the entry, the document types and the metainfo as written
for line in 'Type=Application' 'Name=Zib! Quarn' 'Name[fr]=Zib! Vorra' 'Exec=zib %F' 'Icon=zib' \
            'MimeType=application/x-zib-study;application/x-zib-planner;' 'Categories=Education;'; do
  grep -qxF "$line" "$entry" || fail "$entry lacks: $line"
done
desktop-file-validate "$entry" || fail "desktop-file-validate refuses $entry"

globs=$(grep -o '<glob pattern="[^"]*"' "$mime" | sed 's/.*="//; s/"$//' | sort | tr '\n' ' ')
[ "$globs" = "*.agda *.vyx " ] || fail "$mime declares the patterns: $globs"
for type in application/x-zib-study application/x-zib-planner; do
  block=$(sed -n "\|<mime-type type=\"$type\">|,\|</mime-type>|p" "$mime")
  grep -q 'match type="string" value="TULMEKddFile" offset="1"' <<<"$block" || fail "$type has no magic"
  grep -qF "<icon name=\"${type/\//-}\"/>" <<<"$block" || fail "$type names no icon"
  grep -q '<generic-icon name=' <<<"$block" || fail "$type names no generic icon"
done

appstreamcli validate --no-net --pedantic "$metainfo" >/dev/null || {
  appstreamcli validate --no-net "$metainfo"
  fail "appstreamcli refuses $metainfo"
}
for type in application/x-zib-study application/x-zib-planner; do
  grep -qF "<mediatype>$type</mediatype>" "$metainfo" || fail "$metainfo does not provide $type"
done
# The id: the web host's names reversed, then the program's; the metainfo launches the entry of that name.
host=$(sed -n 's/^set(ZIB_MAKER_WEB_HOST "\([^"]*\)".*/\1/p' src/foundation/CMakeLists.txt)
cached=$(sed -n 's/^ZIB_MAKER_WEB_HOST:STRING=//p' "$build/CMakeCache.txt" 2>/dev/null || true)
host=${cached:-$host}
reversed=$(tr '[:upper:]' '[:lower:]' <<<"$host" | tr '.' '\n' | tac | sed 's/-/_/g; s/^[0-9]/_&/' | paste -sd.)
[ "$id" = "$reversed.zib" ] || fail "the component id $id is not made from the web host $host"
grep -qF "<id>$id</id>" "$metainfo" || fail "$metainfo does not bear the id $id"
grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "$metainfo does not launch $id.desktop"
grep -qF "https://$host/" "$metainfo" || fail "$metainfo does not name the web host $host"
for tag in '<name xml:lang="fr">' '<summary xml:lang="fr">' '<p xml:lang="fr">' '<screenshot' '<release '; do
  grep -qF "$tag" "$metainfo" || fail "$metainfo lacks $tag"
done

# --- the install, into a PREFIX with a blank in its name (the entry's Exec quotes it)
tmp=$(mktemp -d)
program_pid=
cleanup() {
  if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; fi
  rm -rf "$tmp"
}
trap cleanup EXIT
mkdir -p "$tmp/home" "$tmp/xdg" "$tmp/run" "$tmp/files"
chmod 700 "$tmp/run"
prefix="$tmp/pre fix"
HOME="$tmp/home" XDG_DATA_HOME="$tmp/xdg" scripts/install.sh "$build" "$prefix"
share="$prefix/share"
for f in lib/zib/zib lib/zib/faceLib.vPref lib/zib/help_zqlc.u8 lib/zib/aide_zqla.u8 bin/zib \
         "share/applications/$id.desktop" share/mime/packages/zib.xml "share/metainfo/$id.metainfo.xml" \
         share/icons/hicolor/scalable/apps/zib.svg share/icons/hicolor/scalable/mimetypes/application-x-zib-study.svg \
         share/icons/hicolor/scalable/mimetypes/application-x-zib-planner.svg; do
  [ -e "$prefix/$f" ] || fail "make install left out $f"
done
for size in 16 24 32 48 64 128 256; do
  for icon in apps/zib mimetypes/application-x-zib-study mimetypes/application-x-zib-planner; do
    png="$share/icons/hicolor/${size}x${size}/$icon.png"
    [ -e "$png" ] || fail "make install left out the ${size} px icon $icon"
    # The PNG header holds the width and height as 4-byte big-endian numbers from byte 16.
    dims=$(od -An -tu4 --endian=big -j16 -N8 "$png" | tr -s ' ')
    [ "$dims" = " $size $size" ] || fail "$png is not $size x $size:$dims"
  done
done
[ "$(readlink "$prefix/bin/zib")" = "../lib/zib/zib" ] || fail "bin/zib does not link to the program"
[ -z "$(find "$tmp/home" "$tmp/xdg" -mindepth 1)" ] || fail "make install wrote outside PREFIX"

# The desktop's own validator on the installed tree (it reads ROOT/usr/share): the metainfo named after its
# id, the entry it launches found, every file in its place.
mkdir -p "$tmp/tree"
ln -s "$prefix" "$tmp/tree/usr"
appstreamcli validate-tree --no-net --pedantic "$tmp/tree" >"$tmp/validate-tree.log" 2>&1 || {
  cat "$tmp/validate-tree.log"
  fail "appstreamcli validate-tree refuses the install"
}

installed="$share/applications/$id.desktop"
grep -qxF "Exec=\"$prefix/bin/zib\" %F" "$installed" || fail "the installed entry's Exec is: $(grep ^Exec= "$installed")"
grep -qxF "TryExec=$prefix/bin/zib" "$installed" || fail "the installed entry's TryExec is: $(grep ^TryExec= "$installed")"
desktop-file-validate "$installed" || fail "desktop-file-validate refuses the installed entry"
# The help texts the program names in each edition are the ones installed.
for help in $(sed -n 's/.*{"helpFile", "\([^"]*\)", "\([^"]*\)"}.*/\1 \2/p' src/study/document/globTROV_translation.cpp); do
  [ -e "$prefix/lib/zib/$help" ] || fail "the program reads $help, which make install left out"
done

# --- each document type known by its content: extension-less copies, asked of the desktop's lookup
cp tests/app/data/study.vyx "$tmp/files/study"
cp tests/app/data/planner.agda "$tmp/files/planner"
lookup() {
  XDG_CURRENT_DESKTOP=GNOME XDG_DATA_HOME="$tmp/xdg" XDG_DATA_DIRS="$share:/usr/share" HOME="$tmp/home" \
    xdg-mime query filetype "$1" 2>/dev/null
}
[ "$(lookup "$tmp/files/study")" = "application/x-zib-study" ] || fail "a study document is taken for $(lookup "$tmp/files/study")"
[ "$(lookup "$tmp/files/planner")" = "application/x-zib-planner" ] ||
  fail "a planner is taken for $(lookup "$tmp/files/planner")"

# --- the installed program, headless, by its command
run() {
  env -i PATH=/usr/bin:/bin HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home/.config" XDG_RUNTIME_DIR="$tmp/run" \
    DISPLAY=:check LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 "$@"
}
out=$(run "$prefix/bin/zib" --help) || fail "zib --help ends with $?"
grep -q '^Usage: zib' <<<"$out" || fail "zib --help says: $out"
out=$(run "$prefix/bin/zib" --version) || fail "zib --version ends with $?"
grep -q '^Zib! Quarn [0-9]' <<<"$out" || fail "zib --version says: $out"
code=0
err=$(run "$prefix/bin/zib" --no-such-option 2>&1 >/dev/null) || code=$?
[ "$code" = 2 ] || fail "an unknown option ends with $code"
grep -q 'Usage: zib' <<<"$err" || fail "an unknown option says: $err"
[ -z "$(ls -A "$tmp/run")" ] || fail "the command-line answers left a socket or opened something"

# Started from elsewhere, the program finds its interface pictures beside itself, listens on the session's
# socket, and a SIGTERM with nothing changed quits it cleanly and removes the socket.
socket="$tmp/run/zib-_check.socket"
(cd "$tmp/files" && run strace -f -qq -e trace=openat -o "$tmp/opened.log" "$prefix/bin/zib") &
program_pid=$!
for _ in $(seq 1 300); do
  if [ -S "$socket" ] && grep -q 'faceLib.vPref' "$tmp/opened.log" 2>/dev/null; then break; fi
  if ! kill -0 "$program_pid" 2>/dev/null; then break; fi
  sleep 0.1
done
[ -S "$socket" ] || fail "the installed program did not start (no socket $socket)"
grep 'faceLib.vPref' "$tmp/opened.log" | grep -qv ' = -1 ' ||
  fail "the installed program did not find its interface pictures: $(grep faceLib "$tmp/opened.log")"
grep -qF "$prefix/lib/zib/faceLib.vPref" "$tmp/opened.log" || fail "the program read pictures from elsewhere"
# The log's first line is the program's own: strace writes each line after the process's number.
kill -TERM "$(head -n 1 "$tmp/opened.log" | cut -d' ' -f1)"
code=0
wait "$program_pid" || code=$?
program_pid=
[ "$code" = 0 ] || fail "SIGTERM ended the program with $code"
[ ! -e "$socket" ] || fail "the program left its socket behind"

# --- the uninstall takes back what the install put, and the caches then know nothing of the program
mkdir -p "$share/applications" "$share/mime/packages"
printf '[Desktop Entry]\nType=Application\nName=Other\nExec=other %%f\nMimeType=text/x-other;\n' \
  >"$share/applications/other.desktop"
printf '<?xml version="1.0"?>\n<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">\n<mime-type type="text/x-other"><glob pattern="*.other"/></mime-type>\n</mime-info>\n' \
  >"$share/mime/packages/other.xml"
scripts/uninstall.sh "$prefix"
left=$(cd "$prefix" && find . \( -type f -o -type l \) | sort | tr '\n' ' ')
# What remains is the other program's, and the caches rebuilt for it.
for f in ./share/applications/other.desktop ./share/mime/packages/other.xml ./share/mime/mime.cache; do
  grep -qF "$f" <<<"$left" || fail "make uninstall removed $f, which is not the program's"
done
if grep -rlq 'zib' "$share" 2>/dev/null; then fail "make uninstall left the program in: $(grep -rl zib "$share")"; fi
rm -f "$share/applications/other.desktop" "$share/mime/packages/other.xml"
scripts/uninstall.sh "$prefix"
[ ! -e "$prefix" ] || fail "make uninstall left: $(cd "$prefix" && find . | tr '\n' ' ')"
echo "check-desktop: the desktop files, the install, the installed program and the uninstall are sound"
