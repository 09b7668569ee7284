#!/usr/bin/env bash
# Fails when a source file includes a folder above its own in the layer order, unless the link is listed
# in scripts/layer-links.txt, when a file lies in a folder that has no place in the order, or when a file
# outside src/platform includes a Qt header.
#
# The order follows what builds on what. Folders are ranked by their top folder, except study/, whose
# subfolders are subsystems with other folders between them; the study document and the page views share
# one rank, since each is made of the other (the document holds its index pages, an index page makes its
# pages through the document's page factory).
#   platform            the stand-in for the application framework, under everything
#   foundation          utilities, geometry, colours, dates, parameter bags
#   graphics            the drawing surface, on the foundation's geometry and colours
#   text                styled text, laid out and drawn on the surface
#   store               the object store, whose values include styled text
#   canvas              sprites and widgets, stored pictures, the undo stack
#   menus               pop-up menus and choice grids, on the canvas
#   editing             editors and fields, which open menus; the clipboard
#   framework           page objects and undo, documents and windows, the view core
#   study/records       the list database and card view, on the view core; it holds the shared values
#                       that the workshop and the study pages read
#   study/document,     the workshop and study documents, the page factory, the page views and index;
#   study/pages         they build on the card view (the work-management page is one)
#   tools               canvas tools and toolbar buttons, which act on study pages
#   dialogs             the dialog framework on the tools' buttons; the new-page dialog offers page kinds
#   study/chrome        the study window's toolbar and zone bar, carrying the tools' buttons
#   workshop            the writing workshop's pages: they use the workshop document, the card view, the
#                       tools and the dialogs, and only the workshop document makes them
#   diagram, scales,    the page kinds: study pages with their own tools; the quiz reads diagrams and
#   study/cards,        scales, the planner places scale items; the page factory makes them through
#   planner             makers they register at start-up
#   panels              the style and search panels, which know every page kind's objects
#   help                hyperlinks and the assistant, whose help styles cover cards and the planner
#   app                 start-up and commands, over everything: it registers every maker
# Where a lower layer creates objects of a higher one (pages of a kind, the workshop's pages, the shared tool
# buttons) it looks the code up in a table the higher layer fills at start-up (foundation/makerTable.h).
set -euo pipefail
cd "$(dirname "$0")/.."

# One entry a rank; the folders of an entry share it.
order=(platform foundation graphics text store canvas menus editing framework study/records
       "study/document study/pages" tools dialogs study/chrome workshop diagram scales study/cards planner panels help app)
declare -A rank
for i in "${!order[@]}"; do
  for layer in ${order[$i]}; do rank[$layer]=$i; done
done

# Sets `layer` to the layer of a path below src/: "study/document/globTROV.h" gives study/document,
# "canvas/ui.h" canvas, a file directly in study/ plain study (which has no rank).
layerOf() {
  layer=${1%%/*}
  if [[ "$layer" == study ]]; then
    local rest=${1#study/}
    if [[ "$rest" == */* ]]; then layer="study/${rest%%/*}"; fi
  fi
  return 0
}

declare -A allowed
while read -r file header _; do
  [[ -z "$file" || "$file" == \#* ]] && continue
  allowed["$file $header"]=1
done < scripts/layer-links.txt

bad=0
declare -A unranked
while IFS=: read -r file line text; do
  layerOf "${file#src/}"
  own=$layer
  if [[ -z "${rank[$own]:-}" ]]; then
    if [[ -z "${unranked[$file]:-}" ]]; then
      echo "$file: $own has no place in the layer order (scripts/check-layers.sh)"
      unranked[$file]=1
    fi
    bad=1
    continue
  fi
  if [[ "$text" =~ \#[[:space:]]*include[[:space:]]*\"([a-z]+/[^\"]+)\" ]]; then
    header=${BASH_REMATCH[1]}
    layerOf "$header"
    target=$layer
    [[ -n "${rank[$target]:-}" ]] || continue
    if (( rank[$target] > rank[$own] )) && [[ -z "${allowed["$file $header"]:-}" ]]; then
      echo "$file:$line: $own includes $header, above it in the layer order (list it in scripts/layer-links.txt with its reason)"
      bad=1
    fi
  elif [[ "$text" =~ \#[[:space:]]*include[[:space:]]*\<Q && "$own" != platform ]]; then
    echo "$file:$line: only src/platform includes Qt headers"
    bad=1
  fi
done < <(git ls-files -co --exclude-standard -- 'src/*/*.cpp' 'src/*/*.h' |
         xargs grep -n -E '^[[:space:]]*#[[:space:]]*include' /dev/null)

# A listed link that no longer exists is stale.
for key in "${!allowed[@]}"; do
  file=${key% *}; header=${key#* }
  if [[ ! -f "$file" ]] || ! grep -q "#include \"$header\"" "$file"; then
    echo "scripts/layer-links.txt: $file no longer includes $header; remove the line"
    bad=1
  fi
done
exit $bad
