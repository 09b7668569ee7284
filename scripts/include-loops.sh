#!/usr/bin/env bash
# Counts the include loops between the floors of src/: groups of floors (as scripts/check-layers.pl lists
# them; a floor is its folders, the top folder or study/<subfolder>) in which each floor reaches every other
# through includes. Folders of one floor may include each other (the check lets them): they count as one.
# Prints each loop with its floors and the upward includes (scripts/layer-links.txt) that close it, then
# the count.
set -euo pipefail
cd "$(dirname "$0")/.."

# The floors' folders, one floor a line, comma-separated.
floors=$(sed -n "/^my \$floors = <<'EOF';/,/^EOF/p" scripts/check-layers.pl | sed '1d;$d' | awk '{print $1}')

git ls-files -co --exclude-standard -- 'src/*/*.cpp' 'src/*/*.h' |
  xargs grep -H -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[a-z]+/' /dev/null |
  FLOORS="$floors" perl -e '
  use strict; use warnings;
  my %floorOf;
  for my $floor (split /\n/, $ENV{FLOORS}) { $floorOf{$_} = $floor for split /,/, $floor; }
  sub folder { my @d = split m{/}, $_[0]; my $f = $d[0] eq "study" && @d > 2 ? "study/$d[1]" : $d[0];
               return $floorOf{$f} // $f; }
  my (%edges, %via, %nodes);
  while (<STDIN>) {
    next unless m{^src/([^:]+):\s*#\s*include\s*"([^"]+)"};
    my ($from, $to) = (folder($1), folder($2));
    $nodes{$from} = $nodes{$to} = 1;
    next if $from eq $to;
    $edges{$from}{$to} = 1;
    push @{ $via{"$from $to"} }, "src/$1 -> $2";
  }
  # Tarjan: the strongly connected groups of the folder graph.
  my ($index, @stack, %onStack, %idx, %low, @groups) = (0);
  my $visit; $visit = sub {
    my ($v) = @_;
    $idx{$v} = $low{$v} = $index++; push @stack, $v; $onStack{$v} = 1;
    for my $w (sort keys %{ $edges{$v} || {} }) {
      if (!defined $idx{$w}) { $visit->($w); $low{$v} = $low{$w} if $low{$w} < $low{$v}; }
      elsif ($onStack{$w} && $idx{$w} < $low{$v}) { $low{$v} = $idx{$w}; }
    }
    if ($low{$v} == $idx{$v}) {
      my @g; my $w;
      do { $w = pop @stack; $onStack{$w} = 0; push @g, $w; } while ($w ne $v);
      push @groups, [sort @g] if @g > 1;
    }
  };
  for my $v (sort keys %nodes) { $visit->($v) unless defined $idx{$v}; }
  # The includes that go up the floors inside a group are the ones listed as links.
  my %listed;
  open my $links, "<", "scripts/layer-links.txt" or die;
  while (<$links>) { $listed{"$1 $2"} = 1 if /^(src\/\S+)\s+(\S+)/; }
  for my $g (@groups) {
    my %in = map { $_ => 1 } @$g;
    print "loop of ", scalar(@$g), " floors: @$g\n";
    for my $from (@$g) {
      for my $to (sort keys %{ $edges{$from} || {} }) {
        next unless $in{$to};
        for my $line (@{ $via{"$from $to"} }) {
          my ($file, $header) = $line =~ /^(\S+) -> (\S+)$/;
          print "  $line\n" if $listed{"$file $header"};
        }
      }
    }
  }
  print scalar(@groups), " include loops between floors\n";
  '
