#!/usr/bin/env bash
# One contact sheet per category, to look a pack over the way a child meets it.
#
#   maker/contact-sheets.sh [FOLDER [OUT]]
#
# FOLDER holds picdata.txt and pics/ (default: content/). Every picture is shown as the program
# shows it: from the top-left corner of a 137-pixel box with a sunken border on the desktop's
# button face, clipped, never scaled, its word below. Look at each sheet: every picture should show its word to a small
# child, and no two pictures of a sheet could both be the answer to a word. Writes
# OUT/1-foods.png to OUT/5-animals.png (default OUT: build/contact-sheets). Installs ImageMagick
# with apt-get when it is missing.
set -euo pipefail
maker=$(cd "$(dirname "$0")" && pwd)
scripts=$(dirname "$maker")/scripts

folder=${1:-$(dirname "$maker")/content}
out=${2:-$(dirname "$maker")/build/contact-sheets}
[ -f "$folder/picdata.txt" ] || { echo "no picdata.txt in $folder" >&2; exit 2; }
"$scripts/install-missing.sh" imagemagick fonts-liberation

face='#d4d0c8'    # the picture box's inside (widgets/Appearance.cpp)
window='#808080'  # the windows' grey
names=("Foods" "Kitchen" "Around the House" "Clothing" "Animals")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

"$maker/catalogue-items.sh" "$folder" > "$work/items.tsv"

for category in 1 2 3 4 5; do
    name=${names[category - 1]}
    tiles=()
    n=0
    while IFS=$'\t' read -r _ picture word _; do
        n=$((n + 1))
        tile="$work/$category-$n.png"
        # The box: button face behind the picture's top-left 133 x 133 pixels, a 2-pixel sunken
        # border around, and the word beneath.
        convert -size 133x133 "xc:$face" \( "$folder/pics/$picture" -crop 133x133+0+0 +repage \) \
            -composite -mattecolor "$face" -frame 2x2+0+2 \
            +size -background "$window" -fill white -font Liberation-Sans -pointsize 16 \
            -gravity center label:"$word" -append "$tile"
        tiles+=("$tile")
    done < <(awk -F'\t' -v c="$category" '$1 == c' "$work/items.tsv")
    [ "$n" -gt 0 ] || { echo "$name: no items"; continue; }
    file="$out/$category-$(echo "$name" | tr 'A-Z ' 'a-z-').png"
    montage "${tiles[@]}" -tile 6x -geometry +6+6 -background "$window" "$work/sheet.png"
    convert "$work/sheet.png" -background "$window" -fill white -font Liberation-Sans-Bold -pointsize 22 \
        label:"$name: $n items" +swap -gravity center -append "$file"
    echo "Wrote $file"
done
