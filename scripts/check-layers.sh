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

# Qt Multimedia and GStreamer belong to the media module (platform/media/), which the programs load at run
# time: a program source that includes them would link them again and load them before main.
cd ..
media='^[[:space:]]*#[[:space:]]*include[[:space:]]*<(Q(Media|Audio|Video|Sound|Camera|ImageCapture)[A-Za-z]*|QtMultimedia[A-Za-z/]*|gst/[^>]*)>'
while IFS=: read -r file line text; do
    echo "$file:$line: includes a media library's header outside platform/media/: $text"
    failed=1
done < <(grep -rnE "$media" --include='*.h' --include='*.cpp' platform common MainScreen MainMenu Optimisation tools \
    | grep -v '^platform/media/' || true)
while IFS=: read -r file line text; do
    echo "$file:$line: links Qt Multimedia outside the media module: $text"
    failed=1
done < <(grep -rn 'Qt6::Multimedia' --include=CMakeLists.txt platform common MainScreen MainMenu Optimisation tools \
    | grep -v '^platform/CMakeLists.txt:.*thornmere_media' || true)
if ((failed)); then exit 1; fi
echo "only the media module includes and links the media libraries"
