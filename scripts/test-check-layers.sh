#!/usr/bin/env bash
# The layer check on a scratch tree of a few files: it passes on a sound tree and fails, naming the cause,
# on an unlisted upward include, a stale listed include, a file outside every floor, a hook set from above
# without its line, a listed setter that no longer sets its hook, and a hook that nothing sets.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
git init -q .
mkdir -p scripts src/foundation src/app
cp "$here/check-layers.sh" scripts/

failures=0
# expect <pass|fail> <what> [text the output must hold]
expect() {
  local want=$1 what=$2 needle=${3:-} out rc=0
  out=$(scripts/check-layers.sh 2>&1) || rc=$?
  if [[ "$want" == pass && $rc -ne 0 ]] || [[ "$want" == fail && $rc -eq 0 ]]; then
    echo "FAIL: $what: expected the check to $want, it said:"; echo "$out"; failures=$((failures + 1))
  elif [[ -n "$needle" && "$out" != *"$needle"* ]]; then
    echo "FAIL: $what: expected \"$needle\" in:"; echo "$out"; failures=$((failures + 1))
  else
    echo "ok: $what"
  fi
}

sound() {
  cat >src/foundation/low.h <<'EOF'
#pragma once
#include <functional>
namespace low {
// Lent by the start-up.
inline std::function<void()> lent;
}  // namespace low
EOF
  cat >src/foundation/low.cpp <<'EOF'
#include "foundation/low.h"
void callIt() {
  if (low::lent) low::lent();
}
EOF
  cat >src/app/high.cpp <<'EOF'
#include "app/high.h"
#include "foundation/low.h"
void start() {
  low::lent = [] {};
}
EOF
  echo '#pragma once' >src/app/high.h
  cat >scripts/layer-links.txt <<'EOF'
# scratch
hook foundation/low.h  lent  app  the start-up lends it
EOF
}

sound
expect pass "a sound tree"

sound
sed -i 's/  low::lent = \[\] {};//' src/app/high.cpp
expect fail "a listed setter that stopped setting its hook" "app no longer sets the hook lent"

sound
sed -i '/^hook/d' scripts/layer-links.txt
expect fail "a hook set from above without its line" "the hook lent is set by app, above foundation"

sound
sed -i 's/  low::lent = \[\] {};//' src/app/high.cpp
sed -i '/^hook/d' scripts/layer-links.txt
expect fail "a hook that nothing sets" "nothing sets the hook lent"

sound
echo '#include "app/high.h"' >>src/foundation/low.cpp
expect fail "an unlisted upward include" "foundation includes app/high.h, above it"
echo 'src/foundation/low.cpp  app/high.h  the reason' >>scripts/layer-links.txt
expect pass "the same include once listed"
sed -i '$d' src/foundation/low.cpp
expect fail "a listed include that is gone" "src/foundation/low.cpp no longer includes app/high.h"

sound
mkdir -p src/nowhere && printf '#pragma once\n#include "foundation/low.h"\n' >src/nowhere/lost.h
expect fail "a folder without a floor" "nowhere has no floor"
rm -r src/nowhere

sound
printf '#pragma once\n#include <QString>\n' >src/app/qt.h
expect fail "a Qt header outside the platform" "only src/platform includes Qt headers"
rm src/app/qt.h

exit $(( failures > 0 ))
