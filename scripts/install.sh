#!/usr/bin/env bash
# Installs the program built in BUILD under PREFIX: PREFIX/lib/zib holds the program and every data file it
# reads beside itself, PREFIX/bin/zib links to the program, and the desktop entry (whose Exec names the
# installed program by its absolute path), the document types, the icons and the AppStream metainfo go under
# PREFIX/share. Writes nothing outside PREFIX but for the desktop's caches there, rebuilt when their tools
# are installed.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?build folder}
prefix=${2:?prefix}
case "$prefix" in
  /*) ;;
  *) prefix="$PWD/$prefix" ;;
esac
share="$prefix/share"
icons="$share/icons/hicolor"
sizes="16 24 32 48 64 128 256"
# The desktop entry and the metainfo bear the component id the build made from the web host.
id=$(cat "$build/desktop/component-id")

install -d "$prefix/lib/zib" "$prefix/bin" "$share/applications" "$share/mime/packages" "$share/metainfo" \
  "$icons/scalable/apps" "$icons/scalable/mimetypes"
install -m 755 "$build/zib" "$prefix/lib/zib/zib"
# The data files the program reads from its own folder: the interface pictures and the help of each edition.
for data in faceLib.vPref help_zqlc.u8 aide_zqla.u8; do
  install -m 644 "$build/$data" "$prefix/lib/zib/$data"
done
# The content the build wrote beside the program: the page templates, the project templates with their
# cache file and the user guides of both editions, and the two knowledge-base templates.
for folder in Templates Modèles Projects Projets pdf; do
  install -d "$prefix/lib/zib/$folder"
  install -m 644 "$build/$folder"/* "$prefix/lib/zib/$folder/"
done
install -m 644 "$build/KB.vyx" "$build/BdeC.vyx" "$prefix/lib/zib/"
# The uninstall finds the entry and the metainfo by it.
install -m 644 "$build/desktop/component-id" "$prefix/lib/zib/component-id"
# The program finds its data files beside itself, so the command is a link to it.
ln -sfn ../lib/zib/zib "$prefix/bin/zib"

# The menu entry starts the installed program by its absolute path: PREFIX/bin need not be on PATH.
program="$prefix/bin/zib"
exec_program=$program
if [[ "$program" =~ [^A-Za-z0-9/._+-] ]]; then
  # Quoted as the desktop entry asks: \ " ` $ escaped inside the quotes, then every \ doubled.
  quoted=$(sed 's/[\\"`$]/\\&/g' <<<"$program")
  exec_program="\"${quoted//\\/\\\\}\""
fi
tryexec=${program//\\/\\\\}
{
  while IFS= read -r line; do
    case "$line" in
      Exec=*) printf 'Exec=%s %%F\n' "$exec_program" ;;
      TryExec=*) ;;
      *) printf '%s\n' "$line" ;;
    esac
    if [[ "$line" == Exec=* ]]; then printf 'TryExec=%s\n' "$tryexec"; fi
  done <"$build/desktop/$id.desktop"
} >"$share/applications/$id.desktop"
chmod 644 "$share/applications/$id.desktop"

install -m 644 data/desktop/zib-mime.xml "$share/mime/packages/zib.xml"
install -m 644 "$build/desktop/$id.metainfo.xml" "$share/metainfo/$id.metainfo.xml"
install -m 644 data/desktop/zib.svg "$icons/scalable/apps/zib.svg"
for type in application-x-zib-study application-x-zib-planner; do
  install -m 644 "data/desktop/$type.svg" "$icons/scalable/mimetypes/$type.svg"
done
for size in $sizes; do
  install -d "$icons/${size}x${size}/apps" "$icons/${size}x${size}/mimetypes"
  install -m 644 "$build/icons/${size}x${size}/apps/zib.png" "$icons/${size}x${size}/apps/zib.png"
  for type in application-x-zib-study application-x-zib-planner; do
    install -m 644 "$build/icons/${size}x${size}/mimetypes/$type.png" "$icons/${size}x${size}/mimetypes/$type.png"
  done
done

scripts/refresh-desktop-caches.sh "$prefix"
