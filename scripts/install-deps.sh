#!/usr/bin/env bash
# Installs the Debian packages that the build and the tests need, only when some are missing (SQLite is the
# peer of the store's benchmarks, which the tests run once at their smallest sizes).
set -euo pipefail

packages=(g++ cmake ninja-build make qt6-base-dev libgtest-dev libsqlite3-dev clang-format ccache lld xvfb locales
          # The fonts the program draws in and the tests lay out with (tests/CMakeLists.txt), ideographs and kana
          # included.
          fonts-dejavu-core fonts-dejavu-extra fonts-liberation2 fonts-droid-fallback
          breeze-icon-theme qt6-svg-dev desktop-file-utils libxml2-utils w3c-sgml-lib
          # Qt's own dialogs in French, and the desktop's tools that the install and its check use.
          qt6-translations-l10n appstream shared-mime-info xdg-utils libglib2.0-bin strace)
# `install-deps.sh fuzz`: also the compiler and runtime of the fuzz targets.
if [ "${1:-}" = "fuzz" ]; then
  packages+=(clang-14 libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    SUDO=sudo
  else
    echo "These packages are missing; install them as root:" >&2
    echo "  apt-get install ${missing[*]}" >&2
    exit 1
  fi
else
  SUDO=
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
