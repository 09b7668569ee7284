#!/usr/bin/perl
# Writes the test harness's view of the start-up's wiring, so that no list of it is kept by hand:
#  - the floors' wire() in the order src/app/initCentral.cpp's initPlugIns calls them;
#  - every hook the headers of src/ declare (an inline std::function), and every start-up value and wired
#    name that scripts/layer-links.txt lists, each copied by the harness and put back after each test.
# Usage: makeWiring.pl <source dir> <output .cpp>. The output is rewritten only when it changes.
use strict;
use warnings;

my ($root, $out) = @ARGV;
die "usage: makeWiring.pl <source dir> <output>\n" unless $root && $out;

sub slurp {
  my ($f) = @_;
  open my $h, "<", $f or die "$f: $!\n";
  local $/;
  return <$h>;
}

# The floors, from initPlugIns.
my $central = slurp("$root/src/app/initCentral.cpp");
$central =~ /^void initPlugIns\(\)\s*\{(.*?)^\}/ms or die "initCentral.cpp: no initPlugIns\n";
my $body = $1;
my @floors;
while ($body =~ /^[ \t]*(?:(\w+)::)?wire\(\);/mg) {
  push @floors, $1 // "initCentral";
}
die "initCentral.cpp: initPlugIns calls no wire()\n" unless @floors;
my @centralIncludes = $central =~ /^(#include "[^"]+")/mg;

# The hooks of the headers: the same declarations scripts/check-layers.pl reads.
my (%headers, @names, %seen);
sub keepName {
  my ($name) = @_;
  push @names, $name unless $seen{$name}++;
}
my @files = split /\n/, `cd "$root" && git ls-files -co --exclude-standard -- 'src/*.h'`;
for my $f (sort @files) {
  next unless -f "$root/$f";
  my $t = slurp("$root/$f");
  while ($t =~ /^[ \t]*(static\s+)?inline\s+std::function\s*<(?:[^<>]|<(?:[^<>]|<(?:[^<>]|<[^<>]*>)*>)*>)*>\s*(\w+)\s*[;={]/mg) {
    my ($static, $name, $at) = ($1, $2, $-[0]);
    my $before = substr($t, 0, $at);
    my $pattern = $static ? qr/^(?:class|struct)\s+(\w+)[^;]*$/m : qr/^namespace\s+(\w+)\s*\{/m;
    my $qual = "";
    $qual = $1 while $before =~ /$pattern/g;
    next unless $qual;
    (my $hdr = $f) =~ s{^src/}{};
    $headers{$hdr} = 1;
    keepName("${qual}::$name");
  }
}

# The listed values and what the wiring files set; the maker tables are kept by their own registry.
my %makers;
my $links = slurp("$root/scripts/layer-links.txt");
for (split /\n/, $links) {
  if (/^maker\s+\S+\s+(\S+)/) { $makers{$1} = 1; }
  elsif (/^value\s+(\S+)\s+(\S+)/) { $headers{$1} = 1; keepName($2); }
}
for (split /\n/, $links) {
  keepName($1) if /^wired\s+\S+\s+(\S+)/ && !$makers{$1};
}

my $text = "// Written by tests/support/makeWiring.pl from src/app/initCentral.cpp, the headers of src/ and\n"
         . "// scripts/layer-links.txt: not to be edited.\n\n";
$text .= join("\n", @centralIncludes) . "\n";
$text .= "#include \"$_\"\n" for sort keys %headers;
$text .= "#include \"support/wiring.h\"\n\nnamespace testSupport {\n\n";
$text .= "const std::vector<WiringFloor>& wiringFloors() {\n  static const std::vector<WiringFloor> floors = {\n";
$text .= "      {\"$_\", [] { $_" . "::wire(); }},\n" for @floors;
$text .= "  };\n  return floors;\n}\n\n";
$text .= "void WiredKept::keepEach() {\n";
$text .= "  keep($_);\n" for @names;
$text .= "}\n\n}  // namespace testSupport\n";

my $old = -f $out ? slurp($out) : "";
if ($old ne $text) {
  open my $h, ">", "$out.tmp" or die "$out.tmp: $!\n";
  print $h $text;
  close $h;
  rename "$out.tmp", $out or die "$out: $!\n";
}
