#!/usr/bin/env perl
# Fails when a ctest entry that runs a test program selects none of its tests, or when a test of a test
# program is selected by no entry, so that `make test` runs every test. The entries are read from ctest's
# own list, with each one's command and environment; each entry's tests are listed by the program itself
# with the entry's own arguments and environment (`--gtest_list_tests` honours the filter, not the shards).
# The shards of a program share its tests out as GoogleTest does: the n-th test that may run goes to shard
# n modulo the number of shards. A disabled test (DISABLED_ in its name) runs in no entry.
#   check-test-entries.pl <build folder> [ctest]
# The test programs are the executables named test_* in <build folder>/tests.
use strict;
use warnings;
use JSON::PP;
use Cwd qw(abs_path);
use File::Basename qw(basename);

my ($build, $ctest) = @ARGV;
die "usage: check-test-entries.pl <build folder> [ctest]\n" unless defined $build && -d $build;
$ctest //= 'ctest';
$build = abs_path($build);

my @programs = sort grep { -f $_ && -x _ } glob("$build/tests/test_*");
my %isProgram = map { $_ => 1 } @programs;

open(my $list, '-|', $ctest, '--test-dir', $build, '--show-only=json-v1') or die "cannot run $ctest: $!\n";
my $json = do { local $/; <$list> };
close($list) or die "$ctest --show-only=json-v1 failed in $build\n";
my $entries = decode_json($json)->{tests} // [];

# The names a program lists with these arguments and this environment (name=value), in its order.
my %listed;
sub listTests {
  my ($program, $args, $env) = @_;
  my $key = join("\0", $program, @$args, '', sort @$env);
  return $listed{$key} if $listed{$key};
  my $pid = open(my $out, '-|') // die "cannot fork: $!\n";
  if (!$pid) {
    delete $ENV{$_} for grep { /^GTEST_/ } keys %ENV;
    $ENV{QT_QPA_PLATFORM} = 'offscreen';
    for (@$env) { my ($name, $value) = /^([^=]*)=(.*)$/s or next; $ENV{$name} = $value; }
    open(STDERR, '>', '/dev/null');
    exec($program, @$args, '--gtest_list_tests') or exit 127;
  }
  my ($suite, @names) = ('');
  while (<$out>) {
    chomp;
    if (/^  (\S+)/) {
      push @names, $suite . $1;
    } elsif (/^(\S+)/) {
      $suite = $1;
    }
  }
  close($out) or die "$program @$args --gtest_list_tests failed (status $?)\n";
  return $listed{$key} = \@names;
}

sub disabled {
  my ($name) = @_;
  my ($suite, $test) = $name =~ /^([^.]*)\.(.*)$/ or return 0;
  return scalar(grep { /^DISABLED_/ || m{/DISABLED_} } $suite, $test);
}

my (@faults, %selected, %selecting);
my ($entryCount, $selectedCount) = (0, 0);
for my $entry (@$entries) {
  my @command = @{ $entry->{command} // [] };
  # ctest leaves out the command of an entry whose program it cannot find.
  if (!@command) {
    push @faults, "the entry $entry->{name} runs a program that is not built";
    next;
  }
  my ($program, @args) = @command;
  next unless $isProgram{$program};
  my %properties = map { $_->{name} => $_->{value} } @{ $entry->{properties} // [] };
  next if $properties{DISABLED};
  my @env = @{ $properties{ENVIRONMENT} // [] };
  my %var = map { /^([^=]*)=(.*)$/s ? ($1 => $2) : () } @env;
  # The listing ignores the shards: one listing serves them all.
  my @tests = @{ listTests($program, \@args, [ grep { !/^GTEST_(TOTAL_SHARDS|SHARD_INDEX)=/ } @env ]) };
  @tests = grep { !disabled($_) } @tests unless ($var{GTEST_ALSO_RUN_DISABLED_TESTS} // '0') ne '0';
  my ($shards, $index) = @var{qw(GTEST_TOTAL_SHARDS GTEST_SHARD_INDEX)};
  if (defined $shards && defined $index && $shards > 1) {
    @tests = @tests[ grep { $_ % $shards == $index } 0 .. $#tests ];
  }
  my $name = $entry->{name};
  push @faults, "the entry $name (" . join(' ', basename($program), @args) . ") selects no test" unless @tests;
  $entryCount++;
  $selectedCount += @tests;
  $selected{$program}{$_} = 1 for @tests;
  $selecting{$program}++;
}

my $testCount = 0;
for my $program (@programs) {
  my @all = @{ listTests($program, [], []) };
  $testCount += @all;
  my @missed = grep { !$selected{$program}{$_} } @all;
  next unless @missed;
  my $name = basename($program);
  my $why = $selecting{$program} ? "selected by none of its entries" : "run by no entry (the program has none)";
  push @faults, sprintf("%s: %d %s %s:\n", $name, scalar(@missed), @missed == 1 ? 'test' : 'tests', $why)
    . join("\n", map { "    $_" } @missed);
}

my $distinct = 0;
$distinct += keys %{ $selected{$_} } for keys %selected;
printf "%d entries of %d test programs select %d tests of %d%s\n", $entryCount, scalar(@programs), $distinct,
  $testCount, @faults ? '' : ', every one';
print STDERR "check-test-entries: $_\n" for @faults;
exit(@faults ? 1 : 0);
