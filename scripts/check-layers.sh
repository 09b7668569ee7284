#!/usr/bin/env bash
# Fails when a source file includes a folder above its own in the layer order, unless the link is listed
# in scripts/layer-links.txt, or when a file outside src/platform includes a Qt header.
set -euo pipefail
cd "$(dirname "$0")/.."

order=(platform foundation graphics text store canvas menus editing framework study
       tools dialogs planner diagram scales help panels workshop app)
declare -A rank
for i in "${!order[@]}"; do rank[${order[$i]}]=$i; done

declare -A allowed
while read -r file header _; do
  [[ -z "$file" || "$file" == \#* ]] && continue
  allowed["$file $header"]=1
done < scripts/layer-links.txt

bad=0
while IFS=: read -r file line text; do
  layer=${file#src/}; layer=${layer%%/*}
  [[ -n "${rank[$layer]:-}" ]] || continue
  if [[ "$text" =~ \#[[:space:]]*include[[:space:]]*\"([a-z]+)/([^\"]+)\" ]]; then
    target=${BASH_REMATCH[1]}; header="${BASH_REMATCH[1]}/${BASH_REMATCH[2]}"
    [[ -n "${rank[$target]:-}" ]] || continue
    if (( rank[$target] > rank[$layer] )) && [[ -z "${allowed["$file $header"]:-}" ]]; then
      echo "$file:$line: $layer includes $header, above it in the layer order (list it in scripts/layer-links.txt with its reason)"
      bad=1
    fi
  elif [[ "$text" =~ \#[[:space:]]*include[[:space:]]*\<Q && "$layer" != platform ]]; then
    echo "$file:$line: only src/platform includes Qt headers"
    bad=1
  fi
done < <(git ls-files -co --exclude-standard -- 'src/*.cpp' 'src/*.h' | xargs grep -n -E '^[[:space:]]*#[[:space:]]*include' /dev/null)

# A listed link that no longer exists is stale.
for key in "${!allowed[@]}"; do
  file=${key% *}; header=${key#* }
  if [[ ! -f "$file" ]] || ! grep -q "#include \"$header\"" "$file"; then
    echo "scripts/layer-links.txt: $file no longer includes $header; remove the line"
    bad=1
  fi
done
exit $bad
