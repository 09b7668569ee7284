#!/usr/bin/env bash
# The compiler of the test build's check that each file of src/ compiles on its own (CMakeLists.txt): it
# runs the compile command given, checking the file without making code, and leaves an empty object file so
# that the build knows the file is checked; its dependency file is written as usual. The precompiled header
# the check shares is made as such.
set -euo pipefail
out=""
header=false
previous=""
for arg in "$@"; do
  [[ "$previous" == -o ]] && out=$arg
  [[ "$previous" == -x && "$arg" == c++-header ]] && header=true
  previous=$arg
done
if $header || [[ -z "$out" ]]; then
  exec "$@"
fi
"$@" -fsyntax-only
: >"$out"
