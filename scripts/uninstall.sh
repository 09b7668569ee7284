#!/usr/bin/env bash
# Removes what scripts/install.sh put under PREFIX (the program's folder, its command, its desktop entry,
# document types, icons and metainfo), then rebuilds the desktop's caches there. Leaves the user's documents
# and preferences alone.
set -euo pipefail
cd "$(dirname "$0")/.."
prefix=${1:?prefix}
case "$prefix" in
  /*) ;;
  *) prefix="$PWD/$prefix" ;;
esac
share="$prefix/share"
icons="$share/icons/hicolor"

# The entry and the metainfo are named after the component id the install noted; an older install named
# them zib.
ids=zib
if [ -f "$prefix/lib/zib/component-id" ]; then ids="$(cat "$prefix/lib/zib/component-id") zib"; fi
# Everything in the program's folder is the program's.
rm -rf "$prefix/lib/zib"
[ -L "$prefix/bin/zib" ] && rm -f "$prefix/bin/zib"
for id in $ids; do
  rm -f "$share/applications/$id.desktop" "$share/metainfo/$id.metainfo.xml"
done
rm -f "$share/mime/packages/zib.xml" "$icons/scalable/apps/zib.svg"
for type in application-x-zib-study application-x-zib-planner; do
  rm -f "$icons/scalable/mimetypes/$type.svg"
done
for size in 16 24 32 48 64 128 256; do
  rm -f "$icons/${size}x${size}/apps/zib.png" "$icons/${size}x${size}/mimetypes/application-x-zib-study.png" \
    "$icons/${size}x${size}/mimetypes/application-x-zib-planner.png"
done
# The two caches: rebuilt for what other programs installed there, or gone with the last of it.
if [ -d "$share/mime/packages" ] && [ -z "$(ls -A "$share/mime/packages")" ]; then
  rm -rf "$share/mime"
fi
if [ -d "$share/applications" ] && ! ls "$share/applications" | grep -q '\.desktop$'; then
  rm -f "$share/applications/mimeinfo.cache"
fi
scripts/refresh-desktop-caches.sh "$prefix"
# The folders the install made and left empty go too; a folder holding anything else stays.
for dir in "$prefix/lib" "$prefix/bin" "$share/metainfo" "$share/applications" "$icons"/*/* "$icons"/* "$icons" \
  "$share/icons" "$share" "$prefix"; do
  if [ -d "$dir" ]; then rmdir --ignore-fail-on-non-empty "$dir"; fi
done
