#!/usr/bin/env bash
# The stage code's subsystem folders (MainScreen/) form layers: a folder includes its own headers and those of
# the folders below it, never one above (what a lower folder needs from above is an interface it owns). This
# check fails on an include that goes up the order, naming the file and the line.
set -euo pipefail
cd "$(dirname "$0")/../MainScreen"

# Lowest first; the stage bundles (Level_N) and the programs' art stand above them all.
layers=(core turn economy dialogs scenario army rivals battle realm map stages program)

declare -A rank
for i in "${!layers[@]}"; do rank[${layers[$i]}]=$i; done

failed=0
for from in "${layers[@]}"; do
    while IFS=: read -r file line text; do
        to=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]+"([^/"]+)\/.*/\1/' <<<"$text")
        [[ -n ${rank[$to]:-} && $to != "$from" ]] || continue
        ((rank[$to] > rank[$from])) || continue
        echo "MainScreen/$file:$line: $from/ includes $to/, a higher layer"
        failed=1
    done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[^/"]+/' --include='*.h' --include='*.cpp' "$from" || true)
done

if ((failed)); then
    echo "layer order (lowest first): ${layers[*]}"
    exit 1
fi
echo "includes follow the layers: ${layers[*]}"
