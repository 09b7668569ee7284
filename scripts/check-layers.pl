#!/usr/bin/env perl
# Fails when a source file includes a folder above its own in the layer order, unless the link is listed
# in scripts/layer-links.txt; when a file lies in a folder that has no floor; when a file outside
# src/platform includes a Qt header; when a hook (an `inline std::function` that a higher folder sets at
# start-up) is set by a folder above its own without being listed, when a listed setter no longer sets it,
# or when nothing sets it at all; when a floor wires something below it outside its wiring file, without its
# line, or (a hook or a maker row) outside its wire(); and when a file of the tree, or its name, names the
# documents the program is built from or their sections (the words at "Words" below).
#
# The floors, lowest first, one a line: the folders of a floor (comma-separated) and what stands there.
# Folders are ranked by their top folder, except study/, whose subfolders are subsystems with other floors
# between them. The study document and the page views share one floor, since each is made of the other (the
# document holds its index pages, an index page makes its pages through the document's page factory).
my $floors = <<'EOF';
platform                    the stand-in for the application framework, under everything
foundation                  utilities, geometry, colours, dates and their names, parameter bags
graphics                    the drawing surface, on the foundation's geometry and colours
text                        styled text, laid out and drawn on the surface
store                       the object store, whose values include styled text
canvas                      sprites and widgets, button rows and separators, stored pictures, the undo stack
menus                       pop-up menus and choice grids, on the canvas
editing                     editors and fields, which open menus; the clipboard; the editor in edition
framework                   page objects and undo, documents and windows, the print job, the view core
study/records               the list database and card view, on the view core; the shared start-up values
study/document,study/pages  the workshop and study documents, the page factory, the page views and index
tools                       canvas tools and toolbar buttons, which act on study pages
dialogs                     the dialog framework on the tools' buttons; the new-page dialog offers page kinds
study/chrome                the study window's toolbar and zone bar, carrying the tools' buttons
workshop                    the writing workshop's pages, which the workshop document makes through its table
diagram                     the diagram page, with its own tools
scales                      the scale pages
study/cards                 record and question cards, the quiz page, which reads diagrams and scales
planner                     the planner, its calendars, school works and date questions
panels                      the style and search panels, which know every page kind's objects
help                        hyperlinks and the assistant, whose help styles cover cards and the planner
app                         start-up and commands, over everything: it registers every maker and hook
EOF
# Where a lower floor creates objects of a higher one (pages of a kind, the workshop's pages, the shared tool
# buttons, the study chrome) it looks the code up in a table the higher floor fills at start-up
# (foundation/makerTable.h); where it only needs a call, the higher floor lends it a hook.
use strict;
use warnings;
use File::Basename qw(dirname);

chdir(dirname(__FILE__) . "/..") or die "no source tree above scripts/\n";

my %rank;
{
  my $i = 0;
  for my $line (split /\n/, $floors) {
    my ($folders) = split " ", $line;
    next unless defined $folders;
    $rank{$_} = $i for split /,/, $folders;
    $i++;
  }
}

# The layer of a path in src/ or of an included header: "study/document/globTROV.h" gives study/document,
# "canvas/ui.h" canvas, a file directly in study/ plain study (which has no rank); a test is "tests".
sub layer {
  my ($p) = @_;
  return "tests" if $p =~ m{^tests/};
  $p =~ s{^src/}{};
  my @d = split m{/}, $p;
  return $d[0] eq "study" && @d > 2 ? "study/$d[1]" : $d[0];
}

sub slurp {
  my ($f) = @_;
  open my $h, "<", $f or return undef;
  local $/;
  return <$h>;
}

my @src = grep { -f } split /\n/, `git ls-files -co --exclude-standard -- 'src/*/*.cpp' 'src/*/*.h'`;
my @tests = grep { -f } split /\n/, `git ls-files -co --exclude-standard -- 'tests/*.cpp' 'tests/*.h'`;
my (%text, %includes);
for my $f (@src, @tests) {
  $text{$f} = slurp($f) // "";
  $includes{$f}{$1} = 1 while $text{$f} =~ /^\s*#\s*include\s*"([^"]+)"/mg;
}
my @links = split /\n/, slurp("scripts/layer-links.txt") // die "scripts/layer-links.txt: $!\n";
my $bad = 0;

# Includes: each one goes down the floors or is listed as "<file> <header> <reason>".
my %allowed;
for (@links) {
  my ($file, $header) = split " ";
  next if !defined $file || $file =~ /^#/ || $file =~ /^(?:hook|maker|value|wired)$/;
  $allowed{"$file $header"} = 1;
}
for my $file (@src) {
  my $own = layer($file);
  my @lines = split /\n/, $text{$file};
  next unless grep { /^\s*#\s*include/ } @lines;
  if (!defined $rank{$own}) {
    print "$file: $own has no floor (scripts/check-layers.pl)\n";
    $bad = 1;
    next;
  }
  for my $n (1 .. @lines) {
    my $line = $lines[$n - 1];
    next unless $line =~ /^\s*#\s*include/;
    if ($line =~ /#\s*include\s*"([a-z]+\/[^"]+)"/) {
      my $header = $1;
      # What the tests put in the platform's place (platform/testing/) stays out of the program.
      if ($header =~ m{^platform/testing/} && $own ne "platform") {
        print "$file:$n: only the tests and src/platform include $header\n";
        $bad = 1;
      }
      my $target = layer($header);
      next unless defined $rank{$target};
      if ($rank{$target} > $rank{$own} && !$allowed{"$file $header"}) {
        print "$file:$n: $own includes $header, above it in the layer order (list it in scripts/layer-links.txt with its reason)\n";
        $bad = 1;
      }
    } elsif ($line =~ /#\s*include\s*<Q/ && $own ne "platform") {
      print "$file:$n: only src/platform includes Qt headers\n";
      $bad = 1;
    }
  }
}
# A listed link that no longer exists is stale.
for my $key (sort keys %allowed) {
  my ($file, $header) = split " ", $key;
  my $t = -f $file ? slurp($file) // "" : undef;
  next if defined $t && index($t, "#include \"$header\"") >= 0;
  print "scripts/layer-links.txt: $file no longer includes $header; remove the line\n";
  $bad = 1;
}

# Hooks: every `inline std::function` declared in a header. A file sets one where a line assigns its name,
# qualified or at the start of a statement, in a file that includes the header (or the header's own .cpp).
# A setter above the header's floor must be listed as "hook <header> <name> <folder> <reason>"; a listed
# folder must still set it; a hook that nothing in src/ sets (nor tests/, where it is listed as set there)
# is a call that never happens.
{
  my @files = (@src, @tests);
  my $links = join("\n", @links) . "\n";
  open my $linksIn, "<", \$links or die;
  my %listed;
  while (<$linksIn>) {
    next unless /^hook\s+(\S+)\s+(\S+)\s+(\S+)/;
    my ($hdr, $name, $setter) = ($1, $2, $3);
    $listed{"$hdr $name"}{$setter} = $.;
  }
  my %declared;
  for my $f (grep { m{^src/.*\.h$} } @files) {
    my $t = $text{$f};
    while ($t =~ /^[ \t]*(static\s+)?inline\s+std::function\s*<(?:[^<>]|<(?:[^<>]|<(?:[^<>]|<[^<>]*>)*>)*>)*>\s*(\w+)\s*([;={])/mg) {
      my ($static, $name, $preset, $at) = ($1, $2, $3 ne ";", $-[0]);
      # The class (for a static member) or the namespace that holds it, as a setter names it.
      my $before = substr($t, 0, $at); my $qual = "";
      my $pattern = $static ? qr/^(?:class|struct)\s+(\w+)[^;]*$/m : qr/^namespace\s+(\w+)\s*\{/m;
      $qual = $1 while $before =~ /$pattern/g;
      (my $hdr = $f) =~ s{^src/}{};
      $declared{"$hdr $name"} = { header => $f, name => $name, qual => $qual, preset => $preset };
    }
  }
  for my $key (sort keys %declared) {
    my $d = $declared{$key}; my ($hdr, $name) = split " ", $key;
    (my $stem = $d->{header}) =~ s/\.h$//;
    my $own = layer($d->{header});
    my $qualified = qr/\b\Q$d->{qual}\E::\Q$name\E\s*=(?!=)/;
    my $plain = qr/^[ \t]*\Q$name\E\s*=(?!=)/m;
    my %setters;
    for my $f (@files) {
      next if $f eq $d->{header};
      if ($f =~ m{^tests/}) {
        # A test lends it or puts one of its own in for a while.
        $setters{tests} = 1 if $text{$f} =~ /\b\Q$d->{qual}\E::\Q$name\E\b/;
        next;
      }
      my $near = $includes{$f}{$hdr} || $f =~ /^\Q$stem\E(_\w+)?\.cpp$/;
      next unless $text{$f} =~ $qualified || ($near && $text{$f} =~ $plain);
      $setters{layer($f)} = 1;
    }
    for my $s (sort keys %setters) {
      next if $s eq "tests" || !defined $rank{$s} || !defined $rank{$own} || $rank{$s} <= $rank{$own};
      next if $listed{$key}{$s};
      print "$d->{header}: the hook $name is set by $s, above $own (list it in scripts/layer-links.txt as \"hook $hdr $name $s <reason>\")\n";
      $bad = 1;
    }
    for my $s (sort keys %{ $listed{$key} || {} }) {
      next if $setters{$s};
      print "scripts/layer-links.txt:$listed{$key}{$s}: $s no longer sets the hook $name of $hdr; remove the line or set it again\n";
      $bad = 1;
    }
    if (!%setters && !$d->{preset}) {
      print "$d->{header}: nothing sets the hook $name\n";
      $bad = 1;
    }
  }
  for my $key (sort keys %listed) {
    next if $declared{$key};
    my ($line) = values %{ $listed{$key} };
    print "scripts/layer-links.txt:$line: no header declares the hook $key; remove the line\n";
    $bad = 1;
  }
}

# --- Wiring. A floor gives the floors below it its hooks, its makers and its start-up values in one file, the
# one of its folder that defines `wire()`; start-up calls the floors' wire() in their order. A hook (as above),
# a maker table's registration (listed "maker <header> <qualified name>") or a start-up value (listed "value
# <header> <qualified name>") set in src/ by a floor above its declaration is set there only, and listed as
# "wired <wiring file> <qualified name>"; a value outside every namespace is listed by its bare name. Hooks and
# maker rows are set in the body of wire(), or in functions of the file that only wire() calls; a start-up
# value may be worked out by a later step. Tests set stand-ins after wiring and are not looked at.
{
  my @files = @src;
  my $links = join("\n", @links) . "\n";
  open my $linksIn, "<", \$links or die;
  # The wiring file of each floor, and what lies outside its wire() and the functions of the file that only
  # wire() calls (a floor lends in steps): a function starts at the start of a line and ends at the first
  # closing brace there.
  my (%wiring, %outside);
  for my $f (grep { /\.cpp$/ } @files) {
    next unless $text{$f} =~ /^void\s+(?:\w+::)?wire\(\)\s*\{/m;
    my $l = layer($f);
    if ($wiring{$l}) { print "$f: a second wiring file of $l, beside $wiring{$l}\n"; $bad = 1; next; }
    $wiring{$l} = $f;
    my %fn;
    while ($text{$f} =~ /^(?!namespace\b|struct\b|class\b|enum\b|union\b)\w[^;{}()]*?\b(\w+)\s*\([^;{}]*?\)\s*(?:const\s*)?(?:->[^;{}]*)?\{.*?^\}/msg) {
      push @{ $fn{$1} }, [$-[0], $+[0]];
    }
    # The functions wire() reaches through the file, less those called from outside them, until none is.
    my $span = sub { map { substr($text{$f}, $_->[0], $_->[1] - $_->[0]) } @{ $fn{ $_[0] } } };
    my %calls;
    for my $name (keys %fn) { $calls{$name}{$_} = 1 for grep { $fn{$_} } map { /\b(\w+)\s*\(/g } $span->($name); }
    my %cut;
    my %reached;
    while (1) {
      %reached = (wire => 1);
      my @todo = ("wire");
      while (my $name = shift @todo) {
        for my $called (keys %{ $calls{$name} }) {
          next if $reached{$called} || $cut{$called};
          $reached{$called} = 1;
          push @todo, $called;
        }
      }
      my @elsewhere = grep {
        my $name = $_;
        $name ne "wire" && (calledFromFiles($name, $f) || grep { !$reached{$_} && $calls{$_}{$name} } keys %calls)
      } keys %reached;
      last unless @elsewhere;
      $cut{$_} = 1 for @elsewhere;
    }
    my $rest = $text{$f};
    my @spans = sort { $b->[0] <=> $a->[0] } map { @{ $fn{$_} } } grep { $fn{$_} } keys %reached;
    substr($rest, $_->[0], $_->[1] - $_->[0], "") for @spans;
    $outside{$f} = $rest;
  }
  # Whether another file of src/ calls the function of the wiring file; a declaration is no call.
  sub calledFromFiles {
    my ($name, $file) = @_;
    my $call = qr/^(?!\s*(?:[\w:<>,&*]+\s+)+\Q$name\E\s*\([^;{}]*\)\s*;).*(?<![\w.>])(?:\w+::)?\Q$name\E\s*\(/m;
    return scalar grep { $_ ne $file && $text{$_} =~ $call } @files;
  }
  # What is wired: hooks found in the headers, makers and values listed.
  my (@items, %listed);
  for my $f (grep { m{^src/.*\.h$} } @files) {
    my $t = $text{$f};
    while ($t =~ /^[ \t]*(static\s+)?inline\s+std::function\s*<(?:[^<>]|<(?:[^<>]|<(?:[^<>]|<[^<>]*>)*>)*>)*>\s*(\w+)\s*[;={]/mg) {
      my ($static, $name, $at) = ($1, $2, $-[0]);
      my $before = substr($t, 0, $at); my $qual = "";
      my $pattern = $static ? qr/^(?:class|struct)\s+(\w+)[^;]*$/m : qr/^namespace\s+(\w+)\s*\{/m;
      $qual = $1 while $before =~ /$pattern/g;
      push @items, { kind => "hook", header => $f, qual => $qual, name => $name };
    }
  }
  while (<$linksIn>) {
    if (/^(maker|value)\s+(\S+)\s+(?:(\w+)::)?(\w+)\s/) {
      my ($kind, $hdr, $qual, $name) = ($1, $2, $3 // "", $4);
      my $full = $qual ne "" ? "${qual}::$name" : $name;
      if (!-f "src/$hdr" || $text{"src/$hdr"} !~ /\b\Q$name\E\b/) {
        print "scripts/layer-links.txt:$.: src/$hdr declares no $full; remove the line\n"; $bad = 1; next;
      }
      push @items, { kind => $kind, header => "src/$hdr", qual => $qual, name => $name };
    } elsif (/^wired\s+(\S+)\s+(\S+)/) {
      $listed{"$1 $2"} = $.;
    }
  }
  my %set;
  for my $d (@items) {
    my ($qual, $name) = ($d->{qual}, $d->{name});
    my $full = $qual ne "" ? "${qual}::$name" : $name;
    my $own = layer($d->{header});
    (my $hdr = $d->{header}) =~ s{^src/}{};
    (my $stem = $d->{header}) =~ s/\.h$//;
    # A value outside every namespace is named bare, or with a leading "::".
    my $named = $qual ne "" ? qr/\b\Q$qual\E::\Q$name\E/ : qr/(?<![\w.>:])(?:::)?\Q$name\E/;
    my $what = $d->{kind} eq "maker" ? qr/$named\b\s*(?:\(|\.add\b)/
             : qr/$named\s*(?:\[[^\]]*\]\s*)?=(?!=)/;
    my %by;
    for my $f (@files) {
      next if $f eq $d->{header};
      my $l = layer($f);
      next unless defined $rank{$l} && defined $rank{$own} && $rank{$l} > $rank{$own};
      my $near = $d->{kind} eq "hook" && ($includes{$f}{$hdr} || $f =~ /^\Q$stem\E(_\w+)?\.cpp$/);
      my $plain = qr/^[ \t]*\Q$name\E\s*=(?!=)/m;
      next unless $text{$f} =~ $what || ($near && $text{$f} =~ $plain);
      $by{$l}{$f} = 1;
      # A hook or a maker row is lent in wire() and there only: the stand-in of a test goes in after the
      # wiring, and no later step of the start-up replaces it.
      next if $d->{kind} eq "value" || !defined $outside{$f};
      next unless $outside{$f} =~ $what || ($near && $outside{$f} =~ $plain);
      print "$f: sets $d->{kind} $full of $hdr outside wire()\n";
      $bad = 1;
    }
    for my $l (sort { $rank{$a} <=> $rank{$b} } keys %by) {
      for my $f (sort keys %{ $by{$l} }) {
        if (($wiring{$l} // "") ne $f) {
          print "$f: sets $d->{kind} $full of $hdr outside the wiring file of $l",
                ($wiring{$l} ? " ($wiring{$l})" : " (which has none)"), "\n";
          $bad = 1; next;
        }
        $set{"$f $full"} = 1;
        next if $listed{"$f $full"};
        print "$f: wires $full of $hdr without its line (list it in scripts/layer-links.txt as \"wired $f $full\")\n";
        $bad = 1;
      }
    }
  }
  for my $key (sort keys %listed) {
    next if $set{$key};
    my ($f, $n) = split " ", $key;
    print "scripts/layer-links.txt:$listed{$key}: $f no longer wires $n; remove the line\n";
    $bad = 1;
  }
}

# --- Words. The documents the program is built from stay outside it: no file of the tree (code, comments,
# tests, scripts, data, build files) nor any file's name names them, their sections by number, or their files.
# A word is read as its parts, so that a name made of words is read too (camel case or underscores) while a
# longer word holding the letters is not ("timespec", "special"); "piece" and "part" alone stay words (a
# shape's corner piece, a button's part 0). scripts/allowed-words.txt lists, one a line, a file (or * for
# every file), a pattern without spaces that is let through there, and the reason; a line that lets nothing
# through any more is stale.
{
  # Built from fragments, so that this file passes its own check.
  my $document = "s" . "pec(?:s|ification|ifications)?";
  my $letters = qr/s[p]ec/i;
  my $gap = qr{[\s/#*]+};
  my @forms = (
    [qr/\b(?:Part|PART)s?$gap\d/, "a section by its number"],
    [qr/\bparts?$gap\d+\.\d/i, "a section by its number"],
    [qr/\bpieces?[-_ ]?(?:\d|NN\b)/i, "one of their files"],
    [qr/\bthe${gap}pieces\b/i, "them as a whole"],
  );
  my @allowed;
  if (open my $in, "<", "scripts/allowed-words.txt") {
    while (<$in>) {
      next if /^\s*(?:#|$)/;
      my ($file, $pattern) = split " ";
      push @allowed, { file => $file, pattern => qr/$pattern/, line => $., used => 0 };
    }
  }
  # The parts of a word: "placeNewProject" gives "place", "New" and "Project", "HTTPServer" "HTTP" and "Server".
  my $named = sub {
    my ($text) = @_;
    for my $word ($text =~ /[A-Za-z0-9]+/g) {
      for my $part ($word =~ /[A-Z]?[a-z]+|[A-Z]+(?![a-z])|\d+/g) {
        return $part if $part =~ /^(?:$document)$/i;
      }
    }
    return undef;
  };
  my @all = grep { -f } split /\n/, `git ls-files -co --exclude-standard`;
  for my $f (@all) {
    if (defined(my $part = $named->($f))) {
      print "$f: its name says \"$part\", which names the documents the program is built from; rename it\n";
      $bad = 1;
    }
    my $t = slurp($f);
    next if !defined $t || $t =~ /\0/;
    # What is let through in this file is blanked out first, its line breaks kept.
    for my $allow (grep { $_->{file} eq "*" || $_->{file} eq $f } @allowed) {
      my $p = $allow->{pattern};
      $allow->{used} = 1 if $t =~ s/$p/(my $m = $&) =~ s{[^\n]}{ }g; $m/ge;
    }
    my $at = sub { 1 + (substr($t, 0, $_[0]) =~ tr/\n//) };
    my @lines = $t =~ $letters ? split /\n/, $t : ();
    for my $n (1 .. @lines) {
      next unless $lines[$n - 1] =~ $letters && defined(my $part = $named->($lines[$n - 1]));
      print "$f:$n: \"$part\" names the documents the program is built from; reword it\n";
      $bad = 1;
    }
    for my $form (@forms) {
      my ($pattern, $what) = @$form;
      while ($t =~ /$pattern/g) {
        my $n = $at->($-[0]);
        (my $seen = $&) =~ s/\s+/ /g;
        print "$f:$n: \"$seen\" names the documents the program is built from ($what); reword it\n";
        $bad = 1;
      }
    }
  }
  for my $allow (grep { !$_->{used} } @allowed) {
    print "scripts/allowed-words.txt:$allow->{line}: lets nothing through any more; remove the line\n";
    $bad = 1;
  }
}

exit $bad;
