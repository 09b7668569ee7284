#!/usr/bin/env bash
# The programs that the build, the tests, the fuzzers and the benchmarks run, started in a home that the
# program once used: recovery copies left by a program that ended without asking (one that reads, one whose
# record is refused, one cut short, a record whose copy is gone), preferences and files of the pupil's. Each
# must do its work as in an empty home, and leave every file of that home as it was; none may even look
# into it.
#   test-used-home.sh <build folder> <source folder>
set -euo pipefail
build=$1
source=$2
fail() { echo "test-used-home: $*" >&2; exit 1; }
command -v strace >/dev/null 2>&1 || fail "strace is not installed (scripts/install-deps.sh installs it)"

tmp=$(mktemp -d "${TMPDIR:-/tmp}/zibUsedHome.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
home=$tmp/home
copies=$home/.local/state/zib/recovery
mkdir -p "$copies" "$home/.config" "$home/.local/share" "$home/Desktop" "$tmp/app"

# A record with its copy as the program writes them, from the recovery fuzzer's seeds: a first byte, the
# record, a NUL, the copy. The record is renamed after the copy it names, and dated an hour ago so that no
# start takes it for an old one.
now=$(date +%s)
lay() { # seed, base name, extra record line
  perl -e '
    my ($seed, $base, $extra, $time, $folder) = @ARGV;
    open(my $in, "<:raw", $seed) or die "$seed: $!";
    local $/; my $bytes = <$in>; close $in;
    $bytes = substr($bytes, 1);
    my $nul = index($bytes, "\0");
    my ($record, $copy) = $nul < 0 ? ($bytes, undef) : (substr($bytes, 0, $nul), substr($bytes, $nul + 1));
    $record =~ s/^copy=.*$/copy=$base.vyx/m;
    $record =~ s/^time=.*$/time=$time/m;
    $record =~ s/^file=.*$/$extra/m if $extra ne "";
    open(my $r, ">:raw", "$folder/$base.record") or die; print $r $record; close $r;
    if (defined $copy) { open(my $c, ">:raw", "$folder/$base.vyx") or die; print $c $copy; close $c; }
  ' "$source/fuzz/seeds/recoveryOfferFuzz/$1" "$2" "${3:-}" "$((now - 3600))" "$copies"
}
lay studyDocument vm-used-1-1
lay studyDocument vm-used-1-2 'file=../../etc/passwd'
lay cutShort vm-used-1-3
lay withoutItsCopy vm-used-1-4
printf 'keep=1\n' >"$home/.config/recovery.txt"
printf 'the pupil'"'"'s own\n' >"$home/Desktop/notes.txt"
printf 'x\n' >"$home/.local/share/recently-used.xbel"

snapshot() {
  (cd "$home" && find . -printf '%p %y %s %m %T@\n' | sort && find . -type f -print0 | sort -z | xargs -0 sha256sum)
}
before=$(snapshot)

# Each program in the environment of a builder whose own folders are the defaults.
run() { # name, command...
  local name=$1
  shift
  env -u XDG_CONFIG_HOME -u XDG_STATE_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME -u XDG_RUNTIME_DIR -u TMPDIR \
    HOME="$home" QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0:intercept_tls_get_addr=0:handle_sigill=1 \
    strace -f -qq -e trace=%file -o "$tmp/$name.log" "$@" >"$tmp/$name.out" 2>&1 || {
    local code=$?
    cat "$tmp/$name.out" >&2
    fail "$name ended with $code"
  }
  if grep -F "\"$home" "$tmp/$name.log" >"$tmp/$name.touched"; then
    head -5 "$tmp/$name.touched" >&2
    fail "$name looked into the home it was started in"
  fi
  [ "$(snapshot)" = "$before" ] || { diff <(echo "$before") <(snapshot) >&2 || true; fail "$name changed the home"; }
}

# The content step, into an application folder of its own with the pictures and help texts the build wrote.
for f in faceLib.vPref help_zqlc.u8 aide_zqla.u8; do ln -s "$build/$f" "$tmp/app/$f"; done
run contentMaker "$build/data/contentMaker" "$tmp/app" "$source/data/guide"
[ -s "$tmp/app/KB.vyx" ] || fail "the content step wrote no knowledge base"
# A fuzz target over its seeds, as make test replays it.
run studyDocumentFuzz "$build/replay_studyDocumentFuzz" "$source/fuzz/seeds/studyDocumentFuzz"
# The benchmarks' start-up row: the program started as its entry starts it.
run startUpBench "$build/tests/zib_bench_smoke" --smoke start-up
echo "test-used-home: every program left the used home as it was"
