#!/usr/bin/env bash
# Installs the program built in BUILD (its executable and the picture library beside it) under PREFIX:
# PREFIX/lib/zib holds them, PREFIX/bin/zib links to the program, and the desktop entry, the document
# types and the icon go under PREFIX/share. Writes nothing outside PREFIX but for the desktop's caches
# there, rebuilt when their tools are installed.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?build folder}
prefix=${2:?prefix}
case "$prefix" in
  /*) ;;
  *) prefix="$PWD/$prefix" ;;
esac

install -d "$prefix/lib/zib" "$prefix/bin" "$prefix/share/applications" "$prefix/share/mime/packages" \
  "$prefix/share/icons/hicolor/scalable/apps"
install -m 755 "$build/zib" "$prefix/lib/zib/zib"
install -m 644 "$build/faceLib.vPref" "$prefix/lib/zib/faceLib.vPref"
# The content the build wrote beside the program: the page templates, the project templates with their
# cache file and the user guides of both editions, and the two knowledge-base templates.
for folder in Templates Modèles Projects Projets pdf; do
  install -d "$prefix/lib/zib/$folder"
  install -m 644 "$build/$folder"/* "$prefix/lib/zib/$folder/"
done
install -m 644 "$build/KB.vyx" "$build/BdeC.vyx" "$prefix/lib/zib/"
# The program finds its data files beside itself, so the command is a link to it.
ln -sfn ../lib/zib/zib "$prefix/bin/zib"
install -m 644 data/desktop/zib.desktop "$prefix/share/applications/zib.desktop"
install -m 644 data/desktop/zib-mime.xml "$prefix/share/mime/packages/zib.xml"
install -m 644 data/desktop/zib.svg "$prefix/share/icons/hicolor/scalable/apps/zib.svg"

if command -v update-mime-database >/dev/null 2>&1; then
  update-mime-database "$prefix/share/mime" >/dev/null 2>&1 || true
fi
if command -v update-desktop-database >/dev/null 2>&1; then
  update-desktop-database "$prefix/share/applications" >/dev/null 2>&1 || true
fi
