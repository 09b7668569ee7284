#!/usr/bin/env bash
# Rebuilds the desktop's caches under PREFIX/share after an install or an uninstall: the document types and
# the desktop entries' MIME types, with their tools when they are installed, wherever anything is left to
# cache.
set -euo pipefail
share=${1:?prefix}/share
if command -v update-mime-database >/dev/null 2>&1 && [ -n "$(ls -A "$share/mime/packages" 2>/dev/null)" ]; then
  update-mime-database "$share/mime" >/dev/null 2>&1 || true
fi
if command -v update-desktop-database >/dev/null 2>&1 && ls "$share/applications" 2>/dev/null | grep -q '\.desktop$'; then
  update-desktop-database "$share/applications" >/dev/null 2>&1 || true
fi
