#!/usr/bin/env bash
# The check of the ctest entries on a scratch build of stand-in test programs: it passes on entries that
# run every test once, and fails, naming the cause, on an entry whose filter matches none of the names it
# was meant for (a session's filter against dated names), on tests that no entry names, on an empty shard,
# on a program with no entry or an entry with no program, and on a disabled test. Then the test programs' own main, on a real program:
# a run that selects no test fails, saying so, and a listing does not.
#   test-check-test-entries.sh [test program]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
program=${1:-}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
build=$scratch/build
mkdir -p "$build/tests" "$build/names"

# A stand-in test program: it lists the names in names/<its name> that its filter (--gtest_filter or
# GTEST_FILTER, with GoogleTest's patterns) selects, as GoogleTest lists them, and runs nothing.
standIn() {
  cat >"$build/tests/$1" <<'EOF'
#!/usr/bin/env bash
set -f
filter=${GTEST_FILTER:-*} list=0
for a; do
  case $a in
    --gtest_filter=*) filter=${a#--gtest_filter=} ;;
    --gtest_list_tests) list=1 ;;
  esac
done
[[ $list == 1 ]] || exit 0
positive=${filter%%-*} negative=
[[ $filter == *-* ]] && negative=${filter#*-}
[[ -n $positive ]] || positive='*'
matches() {
  local IFS=: pattern
  for pattern in $2; do [[ $1 == $pattern ]] && return 0; done
  return 1
}
suite=
while read -r name; do
  matches "$name" "$positive" || continue
  [[ -n $negative ]] && matches "$name" "$negative" && continue
  [[ ${name%%.*} == "$suite" ]] || { suite=${name%%.*}; echo "$suite."; }
  echo "  ${name#*.}  # GetParam() = 0"
done <"$(dirname "$0")/../names/$(basename "$0")"
EOF
  chmod +x "$build/tests/$1"
  printf '%s\n' "${@:2}" >"$build/names/$1"
}

# The entries, as CMake writes them for ctest.
entries() { cat >"$build/CTestTestfile.cmake"; }

sound() {
  rm -f "$build"/tests/* "$build"/names/*
  standIn test_text Lines.Break Lines.Wrap Words.Count Words.Split Marks.Keep
  standIn test_e2e Pupil/Start.Opens/English Pupil/Start.Opens/French \
    Pupil/DatedSurface.Today/English_2026_12_31 Pupil/DatedSurface.Today/English_2028_2_29 \
    Pupil/DatedSurface.Today/French_2026_12_31 Pupil/DatedSurface.Today/French_2028_2_29 PageTools.OneOfEach
  entries <<EOF
add_test(test_text.0 "$build/tests/test_text")
set_tests_properties(test_text.0 PROPERTIES ENVIRONMENT "GTEST_TOTAL_SHARDS=2;GTEST_SHARD_INDEX=0")
add_test(test_text.1 "$build/tests/test_text")
set_tests_properties(test_text.1 PROPERTIES ENVIRONMENT "GTEST_TOTAL_SHARDS=2;GTEST_SHARD_INDEX=1")
add_test(test_e2e.Start.English "$build/tests/test_e2e" "--gtest_filter=*/Start.*/English:*/Start.*/English_*")
add_test(test_e2e.Start.French "$build/tests/test_e2e" "--gtest_filter=*/Start.*/French:*/Start.*/French_*")
add_test(test_e2e.DatedSurface.English "$build/tests/test_e2e" "--gtest_filter=*/DatedSurface.*/English:*/DatedSurface.*/English_*")
add_test(test_e2e.DatedSurface.French "$build/tests/test_e2e" "--gtest_filter=*/DatedSurface.*/French:*/DatedSurface.*/French_*")
add_test(test_e2e.Plain "$build/tests/test_e2e" "--gtest_filter=-*/*")
add_test(a_script "bash" "-c" "true")
EOF
}

failures=0
# expect <pass|fail> <what> [text the output must hold]...
expect() {
  local want=$1 what=$2 out rc=0 needle
  shift 2
  out=$(perl "$here/check-test-entries.pl" "$build" 2>&1) || rc=$?
  [[ -z "${SHOW:-}" ]] || echo "$out"
  if [[ "$want" == pass && $rc -ne 0 ]] || [[ "$want" == fail && $rc -eq 0 ]]; then
    echo "FAIL: $what: expected the check to $want, it said:"; echo "$out"; failures=$((failures + 1))
    return
  fi
  for needle; do
    if [[ "$out" != *"$needle"* ]]; then
      echo "FAIL: $what: expected \"$needle\" in:"; echo "$out"; failures=$((failures + 1))
      return
    fi
  done
  echo "ok: $what"
}

sound
expect pass "entries that run every test" "7 entries of 2 test programs select 12 tests of 12, every one"

# The sessions as they were registered: the dated suite's filter asks for names that end at the edition,
# and the plain tests have no entry.
sound
sed -i 's|--gtest_filter=\*/\([A-Za-z]*\)\.\*/\([A-Za-z]*\):[^"]*|--gtest_filter=*/\1.*/\2|' "$build/CTestTestfile.cmake"
sed -i '/test_e2e.Plain/d' "$build/CTestTestfile.cmake"
expect fail "a session's filter that matches none of the dated names, and plain tests without an entry" \
  "the entry test_e2e.DatedSurface.English (test_e2e --gtest_filter=*/DatedSurface.*/English) selects no test" \
  "the entry test_e2e.DatedSurface.French (test_e2e --gtest_filter=*/DatedSurface.*/French) selects no test" \
  "test_e2e: 5 tests selected by none of its entries:" \
  "    Pupil/DatedSurface.Today/English_2028_2_29" "    Pupil/DatedSurface.Today/French_2026_12_31" \
  "    PageTools.OneOfEach"

sound
standIn test_text Lines.Break
expect fail "a shard left empty" "the entry test_text.1 (test_text) selects no test"

sound
standIn test_store Values.Read Values.Write
expect fail "a program with no entry" "test_store: 2 tests run by no entry (the program has none):" \
  "    Values.Write"

sound
standIn test_text Lines.Break Lines.Wrap Words.Count Words.DISABLED_Split Marks.Keep
expect fail "a disabled test" "test_text: 1 test selected by none of its entries:" "    Words.DISABLED_Split"

sound
echo "add_test(test_store.0 \"$build/tests/test_store\")" >>"$build/CTestTestfile.cmake"
expect fail "an entry whose program is not built" "the entry test_store.0 runs a program that is not built"

# The entry's environment counts: a filter given there narrows the shard.
sound
sed -i 's|GTEST_SHARD_INDEX=1"|GTEST_SHARD_INDEX=1;GTEST_FILTER=Lines.*"|' "$build/CTestTestfile.cmake"
expect fail "a filter in an entry's environment" "test_text: 1 test selected by none of its entries:" \
  "    Words.Split"

# The test programs' own main, on a real one.
if [[ -n "$program" ]]; then
  export QT_QPA_PLATFORM=offscreen
  real() {
    local want=$1 what=$2 needle=${3:-} out rc=0
    shift 3
    out=$(env -u GTEST_FILTER -u GTEST_TOTAL_SHARDS -u GTEST_SHARD_INDEX "$@" "$program" --gtest_brief=1 "${args[@]}" 2>&1) || rc=$?
    if [[ "$want" == pass && $rc -ne 0 ]] || [[ "$want" == fail && $rc -eq 0 ]]; then
      echo "FAIL: $what: expected the program to $want (status $rc), it said:"; echo "$out"; failures=$((failures + 1))
    elif [[ -n "$needle" && "$out" != *"$needle"* ]]; then
      echo "FAIL: $what: expected \"$needle\" in:"; echo "$out"; failures=$((failures + 1))
    else
      echo "ok: $what"
    fi
  }
  args=(--gtest_filter=NoSuchSuite.NoSuchTest)
  real fail "a run whose filter selects no test" 'No test ran: the filter "NoSuchSuite.NoSuchTest" selects none'
  args=(--gtest_filter=NoSuchSuite.NoSuchTest --gtest_list_tests)
  real pass "a listing that selects no test" ""
  # awk reads the whole listing: leaving early would end the program on a broken pipe, which pipefail takes
  # for a failure.
  first=$(env -u GTEST_FILTER "$program" --gtest_list_tests |
    awk '/^[^ ]/ { suite = $1 } /^  / && !found { print suite $1; found = 1 }')
  args=(--gtest_filter="$first")
  real fail "an empty shard" "in its shard 1 of 2 (a shard is empty when it has fewer tests than shards)" \
    GTEST_TOTAL_SHARDS=2 GTEST_SHARD_INDEX=1
  real pass "the shard that holds the test" "" GTEST_TOTAL_SHARDS=2 GTEST_SHARD_INDEX=0
fi

exit $((failures > 0))
