#!/usr/bin/env bash
# The layer check on a scratch tree of a few files: it passes on a sound tree and fails, naming the cause,
# on an unlisted upward include, a stale listed include, a file outside every floor, a hook set from above
# without its line, a listed setter that no longer sets its hook, a hook that nothing sets, wiring done
# outside the wiring file of its floor or without its line (hooks, maker rows and start-up values, those
# outside every namespace too, and each setter of a hook that two floors set), and a hook or maker row set
# in the wiring file outside wire() and the steps that only wire() calls; and on the words that name the
# documents the program is built from.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
git init -q .
mkdir -p scripts src/foundation src/app
cp "$here/check-layers.pl" scripts/

failures=0
# expect <pass|fail> <what> [text the output must hold]
expect() {
  local want=$1 what=$2 needle=${3:-} out rc=0
  out=$(scripts/check-layers.pl 2>&1) || rc=$?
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
void wire() {
  low::lent = [] {};
}
EOF
  echo '#pragma once' >src/app/high.h
  cat >scripts/layer-links.txt <<'EOF'
# scratch
hook foundation/low.h  lent  app  the start-up lends it
wired src/app/high.cpp  low::lent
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

sound
mkdir -p src/platform/testing && printf '#pragma once\n' >src/platform/testing/stand.h
printf '#pragma once\n#include "platform/testing/stand.h"\n' >src/app/standIn.h
expect fail "the tests' stand-ins included by the program" "only the tests and src/platform include platform/testing/stand.h"
rm -r src/app/standIn.h src/platform

# The wiring: hooks, listed maker tables and listed start-up values are set from above only in the wiring
# file of the setting floor, each with its line.
sound
printf '#include "foundation/low.h"\nvoid later() {\n  low::lent = [] {};\n}\n' >src/app/other.cpp
expect fail "a hook set from above outside the wiring file" "src/app/other.cpp: sets hook low::lent of foundation/low.h outside the wiring file of app (src/app/high.cpp)"
rm src/app/other.cpp

sound
sed -i '/^wired/d' scripts/layer-links.txt
expect fail "a wiring file's hook without its line" "src/app/high.cpp: wires low::lent of foundation/low.h without its line"

sound
echo 'wired src/app/high.cpp  low::gone' >>scripts/layer-links.txt
expect fail "a listed wiring that is gone" "src/app/high.cpp no longer wires low::gone"

sound
sed -i 's/^inline std::function<void()> lent;/&\nvoid registerThing(int code);\ninline int startValue = 0;/' src/foundation/low.h
printf 'maker foundation/low.h  low::registerThing\nvalue foundation/low.h  low::startValue\n' >>scripts/layer-links.txt
printf '#include "foundation/low.h"\nvoid later() {\n  low::registerThing(1);\n  low::startValue = 2;\n}\n' >src/app/other.cpp
expect fail "a maker row added outside the wiring file" "sets maker low::registerThing of foundation/low.h outside the wiring file of app"
expect fail "a start-up value set outside the wiring file" "sets value low::startValue of foundation/low.h outside the wiring file of app"
cat src/app/other.cpp | sed 's/later/wire/' >>src/app/high.cpp
rm src/app/other.cpp
sed -i 's/^void wire() {$/void lend() {/; 0,/^void lend() {$/s//void wire() {/' src/app/high.cpp
printf 'wired src/app/high.cpp  low::registerThing\nwired src/app/high.cpp  low::startValue\n' >>scripts/layer-links.txt
expect fail "a maker row set in the wiring file by a function wire() does not call" "src/app/high.cpp: sets maker low::registerThing of foundation/low.h outside wire()"
sed -i 's/^  low::lent = \[\] {};$/&\n  lend();/' src/app/high.cpp
expect pass "a maker row and a start-up value set by a step of wire(), with their lines"

# A value outside every namespace, listed by its bare name, set through an element.
sound
printf '#pragma once\ninline int startTable[3];\n' >src/foundation/table.h
echo 'value foundation/table.h  startTable' >>scripts/layer-links.txt
printf '#include "foundation/table.h"\nvoid later() {\n  startTable[1] = 2;\n}\n' >src/app/other.cpp
expect fail "a bare start-up value set outside the wiring file" "src/app/other.cpp: sets value startTable of foundation/table.h outside the wiring file of app"
rm src/app/other.cpp
printf '#include "foundation/table.h"\nvoid fill() {\n  ::startTable[0] = 1;\n}\n' >>src/app/high.cpp
expect fail "a bare start-up value in the wiring file without its line" "wires startTable of foundation/table.h without its line"
echo 'wired src/app/high.cpp  startTable' >>scripts/layer-links.txt
expect pass "a bare start-up value set in the wiring file, with its line"
rm src/foundation/table.h

# A hook that two floors above it set: each sets it in its own wiring file, none is left unchecked.
sound
mkdir -p src/canvas
printf '#include "foundation/low.h"\nvoid lendToo() {\n  low::lent = [] {};\n}\n' >src/canvas/mid.cpp
echo 'hook foundation/low.h  lent  canvas  the canvas lends it first' >>scripts/layer-links.txt
expect fail "the lower of two setters outside its wiring file" "src/canvas/mid.cpp: sets hook low::lent of foundation/low.h outside the wiring file of canvas (which has none)"
sed -i 's/^void lendToo() {$/void wire() {/' src/canvas/mid.cpp
echo 'wired src/canvas/mid.cpp  low::lent' >>scripts/layer-links.txt
expect pass "two setters of a hook, each in its floor's wiring file"
rm -r src/canvas

# Hooks are lent in wire() alone: not by a later step of the start-up in the wiring file, nor by a step of
# wire() that another file calls too.
sound
printf '#include "foundation/low.h"\nvoid atFirstWindow() {\n  if (!low::lent) low::lent = [] {};\n}\n' >>src/app/high.cpp
expect fail "a hook set in the wiring file outside wire()" "src/app/high.cpp: sets hook low::lent of foundation/low.h outside wire()"
sed -i 's/^  low::lent = \[\] {};$/  atFirstWindow();/' src/app/high.cpp
expect pass "a hook set by a step of wire() that nothing else calls"
printf '#include "app/high.h"\nvoid build() {\n  atFirstWindow();\n}\n' >src/app/window.cpp
expect fail "a hook set by a step of wire() that another file calls" "src/app/high.cpp: sets hook low::lent of foundation/low.h outside wire()"
printf '#pragma once\nvoid atFirstWindow();\n' >src/app/high.h
printf '#include "app/high.h"\nvoid build() {}\n' >src/app/window.cpp
expect pass "a step of wire() declared in a header and called nowhere else"
rm src/app/window.cpp

sound
printf 'void wire() {}\n' >src/app/second.cpp
expect fail "two wiring files on one floor" "src/app/second.cpp: a second wiring file of app, beside src/app/high.cpp"
rm src/app/second.cpp

# The words that name the documents the program is built from, in a comment, a name, a text, over a line
# break or in a file's name; the plain words that hold their letters pass. Written with escapes, so that this
# file passes the check itself.
while IFS='|' read -r want what line needle; do
  sound
  printf "$line\n" >>src/foundation/low.cpp
  expect "$want" "$what" "$(printf "$needle")"
done <<'EOF'
fail|the word in a comment|// As the s\x70ec says.|src/foundation/low.cpp:5: "s\x70ec"
fail|the word as a part of a name|int lowS\x70ecValue = 0;|"S\x70ec" names
fail|the long word in a text|const char* t = "S\x50ECIFICATIONS";|"S\x50ECIFICATIONS" names
fail|a section by its number|// See P\x61rt 4.103.|"P\x61rt 4" names
fail|a section by its number, lowercase|// as in p\x61rts 18.2 and 18.3|"p\x61rts 18.2" names
fail|one of their files|// pie\x63e-04 has it|"pie\x63e-0" names
fail|them as a whole, over a line break|// In the order of the\n// pie\x63es: first, second.|src/foundation/low.cpp:5: "the // pie\x63es" names
pass|words that hold the letters, and a shape's piece|// The corner piece, piece by piece; part 0 of a button; struct timespec; a special, inspected case.|
EOF

sound
touch "$(printf 'src/foundation/lowS\x70ec.h')"
expect fail "the word in a file's name" "$(printf 'src/foundation/lowS\x70ec.h: its name says "S\x70ec"')"
rm "$(printf 'src/foundation/lowS\x70ec.h')"

sound
printf '// The parser decortiqueS\x70ec keeps its name.\n' >>src/foundation/low.cpp
printf '*  decortiqueS\\x70ec\\b  a kept name\n' >scripts/allowed-words.txt
expect pass "a name let through by scripts/allowed-words.txt"
printf 'src/app/high.cpp  decortiqueS\\x70ec\\b  a kept name, elsewhere\n' >scripts/allowed-words.txt
expect fail "a name let through in another file only" "src/foundation/low.cpp:5:"
expect fail "a line that lets nothing through" "scripts/allowed-words.txt:1: lets nothing through any more"
rm scripts/allowed-words.txt

sound
mkdir -p tests/app
printf '#include "foundation/low.h"\nvoid standIn() {\n  low::lent = [] {};\n}\n' >tests/app/standIn.cpp
expect pass "a test that puts a stand-in in through the hook"
rm -r tests

exit $(( failures > 0 ))
