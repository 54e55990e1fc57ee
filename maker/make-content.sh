#!/usr/bin/env bash
# Regenerates the images compiled into the program (resources/images/) and the default content
# pack (content/picdata.txt, content/pics/, content/sounds/), and the table of the words' own
# lengths that tests/content/ContentTest.cpp checks the shipped sounds against
# (maker/word-extents.tsv). The output is committed, so building and running Tessary needs none
# of what this script installs.
#
#   maker/make-content.sh
#
# Pictures are drawn by our emoji-render tool: the content pack's from the Noto Emoji artwork
# (its SVG sources, from the npm package @iconify-json/noto), the compiled-in images from the
# Noto Color Emoji font; words are spoken by Festival's HTS voice cmu_us_slt_arctic_hts; the
# answer cues are synthesised below. Installs what is missing with apt-get, and the artwork with
# npm into a scratch folder.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev libsdl2-dev libfontconfig-dev
          fonts-noto-color-emoji festival festvox-us-slt-hts sox pngquant optipng librsvg2-bin jq)
scripts/install-missing.sh "${packages[@]}"
# Node's own Debian builds bring npm as a package of its own, others inside nodejs.
command -v npm >/dev/null || scripts/install-missing.sh nodejs npm
artwork_package=@iconify-json/noto@1.2.9

build_dir=${TESSARY_TOOLS_BUILD_DIR:-build-make-content}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build_dir" --target emoji-render

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Qt wants a private runtime folder even offscreen; the scratch folder is one (mode 0700).
export XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=offscreen
render() { "$build_dir/maker/emoji-render/emoji-render" "$@"; }

# Palette PNG with up to 256 colours, then the smallest lossless encoding of it that keeps
# the 8-bit palette.
shrink_png() {
    pngquant --force --strip --speed 1 --output "$2" 256 "$1"
    optipng -quiet -o5 -nb -nc -strip all "$2"
}

# --- The catalogue: category headings in menu order, then one item a line: word, emoji. ------
# The emoji is given as hex code points, with ":LEFT,TOP,RIGHT,BOTTOM" where only a part of it
# shows the word (the fork without the knife, the plate without fork and knife, the bathtub
# without its shower). Each is one a child would call by the word, and no two of a category could
# both be the answer: maker/lookalikes.tsv lists the pairs that must never share a category, and
# why, and the pairs reviewed and allowed. Animals are whole bodies, never only heads.
catalogue() {
    cat <<'EOF'
[Foods]
apple           1F34E
banana          1F34C
bread           1F35E
carrot          1F955
cheese          1F9C0
egg             1F95A
grapes          1F347
pear            1F350
strawberry      1F353
cherries        1F352
lemon           1F34B
watermelon      1F349
pineapple       1F34D
corn            1F33D
broccoli        1F966
pizza           1F355
spaghetti       1F35D
cookie          1F36A
ice cream       1F366
milk            1F95B
[Kitchen]
pan             1F373
spoon           1F944
fork            1F374:0,0,0.5,1
knife           1F52A
plate           1F37D:0.18,0,0.85,1
cup             2615
teapot          1FAD6
bowl            1F35A
bottle          1F37C
jar             1FAD9
chopsticks      1F962
can             1F96B
basket          1F9FA
sponge          1F9FD
ice cube        1F9CA
juice box       1F9C3
broom           1F9F9
scissors        2702
[Around the House]
door            1F6AA
window          1FA9F
bed             1F6CF
chair           1FA91
couch           1F6CB
bathtub         1F6C1:0,0.36,1,1
toilet          1F6BD
shower          1F6BF
clock           23F0
key             1F511
phone           1F4F1
TV              1F4FA
book            1F4D5
bucket          1FAA3
soap            1F9FC
toothbrush      1FAA5
mirror          1FA9E
teddy bear      1F9F8
ball            26BD
[Clothing]
t-shirt         1F455
jeans           1F456
dress           1F457
coat            1F9E5
vest            1F9BA
scarf           1F9E3
gloves          1F9E4
socks           1F9E6
hat             1F452
crown           1F451
shoe            1F45F
shorts          1FA73
glasses         1F453
watch           231A
ring            1F48D
necklace        1F4FF
backpack        1F392
umbrella        2602
[Animals]
dog             1F415
cat             1F408-200D-2B1B
cow             1F404
horse           1F40E
pig             1F416
sheep           1F411
chicken         1F413
duck            1F986
rabbit          1F407
mouse           1F401
fish            1F41F
elephant        1F418
monkey          1F412
giraffe         1F992
tiger           1F405
hippo           1F99B
turtle          1F422
snake           1F40D
penguin         1F427
owl             1F989
butterfly       1F98B
bee             1F41D
ladybug         1F41E
snail           1F40C
EOF
}

# Colours of the artwork changed where they mislead: its milk is a pale yellow a child takes for
# lemonade. One "emoji old=new ..." a line.
recolours() {
    cat <<'EOF'
1F95B #f0e7ba=#f7f9fb #fcf9e9=#ffffff
EOF
}

# category number, word, file base name (lower case, spaces as dashes), code points, part;
# one item a line, tab-separated.
catalogue | awk '
    /^\[/ { category++; next }
    NF    { code = $NF; $NF = ""; sub(/ +$/, ""); base = tolower($0); gsub(/ /, "-", base)
            part = ""; if (split(code, piece, ":") == 2) { code = piece[1]; part = ":" piece[2] }
            print category "\t" $0 "\t" base "\t" code "\t" part }' > "$work/items.tsv"

# The pictures and sounds folders are flat: one name must never stand for two items.
duplicates=$(cut -f3 "$work/items.tsv" | sort | uniq -d)
[ -z "$duplicates" ] || { echo "names used twice: $duplicates" >&2; exit 1; }

rm -f content/pics/*.png content/sounds/*.wav resources/images/*
mkdir -p content/pics content/sounds resources/images

# --- picdata.txt: CRLF lines, each category's count before its items. --------------------------
{
    for category in 1 2 3 4 5; do
        printf '%s\r\n' "$(awk -F'\t' -v c=$category '$1 == c' "$work/items.tsv" | wc -l)"
        awk -F'\t' -v c=$category '$1 == c { printf "\"%s.png\",\"%s\",\"%s.wav\"\r\n", $3, $2, $3 }' \
            "$work/items.tsv"
    done
} > content/picdata.txt

# --- Pictures: the emoji large and centred on a cream card, outlined, twice. ------------------
# The card fills the inside of the 137-pixel picture box, so every object stands out from the
# box's grey; a dark line around each object, as picture books draw them, keeps white and pale
# things (a plate, milk, a sheep) from fading into the card. Each picture is drawn from the
# artwork's vectors at 133 pixels and again at 266 as its twin "name@2x.png", which the program
# shows on screens of a higher density.
npm install --prefix "$work/npm" --no-save --no-audit --no-fund --loglevel=error "$artwork_package" >/dev/null
artwork=$work/npm/node_modules/@iconify-json/noto
mkdir -p "$work/art"
# One SVG file per item from the set's JSON (its icons are found by code points in chars.json).
cut -f3,4 "$work/items.tsv" | jq -R -r --slurpfile chars "$artwork/chars.json" --slurpfile set "$artwork/icons.json" '
    split("\t") as [$base, $code] | ($code | ascii_downcase) as $key | $set[0] as $s |
    ($chars[0][$key] // error("no artwork for \($code)")) as $name |
    ($s.icons[$name] // $s.icons[$s.aliases[$name].parent] // error("no icon \($name)")) as $icon |
    "\($base)\t<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 \($icon.width // $s.width) \($icon.height // $s.height)\">\($icon.body)</svg>"' |
    while IFS=$'\t' read -r base svg; do printf '%s\n' "$svg" > "$work/art/$base.svg"; done
while read -r code changes; do
    for change in $changes; do
        awk -F'\t' -v c="$code" '$4 == c { print $3 }' "$work/items.tsv" | while read -r base; do
            sed -i "s/${change%=*}/${change#*=}/gI" "$work/art/$base.svg"
        done
    done
done < <(recolours)

card_colour='#fff4e0'
outline='#3e3128@0.012'   # colour and width, a fraction of the picture's side (1.6 pixels)
while IFS=$'\t' read -r category word base code part; do
    # Large enough that even the twin is drawn by scaling down.
    rsvg-convert -w 1024 -h 1024 "$work/art/$base.svg" -o "$work/art/$base.png"
    for scale in 1 2; do
        suffix=$([ $scale = 1 ] || echo "@${scale}x")
        render -s $((133 * scale)) -b "$card_colour" --outline "$outline" "$work/pic.png" \
            "$work/art/$base.png$part@0.5,0.5,0.9"
        shrink_png "$work/pic.png" "content/pics/$base$suffix.png"
    done
done < "$work/items.tsv"

# --- Sounds. -----------------------------------------------------------------------------------
# Every sound is brought to the same RMS level; the limiter keeps the few peaky words from
# clipping. -R makes sox's dither repeatable, so reruns give the same files.
target_rms_db=-18
level() {
    local rms gain
    rms=$(sox "$1" -n stats 2>&1 | awk '/^RMS lev dB/ { print $4 }')
    gain=$(awk -v t=$target_rms_db -v r="$rms" 'BEGIN { printf "%.2f", t - r }')
    # sox's limiter is only wanted (and only behaves) when the gain is a boost.
    case $gain in
    -*) sox -R "$1" -r 22050 -c 1 -b 16 -e signed-integer "$2" gain "$gain" ;;
    *)  sox -R "$1" -r 22050 -c 1 -b 16 -e signed-integer "$2" gain -l "$gain" ;;
    esac
}

# Words: a warm, natural American voice (Festival's HTS voice of the CMU ARCTIC speaker "slt"),
# a little slower than adult speech for young learners. One Festival run speaks them all;
# loading the voice takes longer than speaking a word. The voice speaks its quiet consonants far
# under its vowels (the f of "fish" some 30 dB down, where a child hears "ish"), so a speech
# compressor lifts the quiet parts by up to 16 dB and leaves the loud ones; before it, a 9 dB
# shelf above 3 kHz brightens the consonants that tell words apart (the sh of "shoe", the k of
# "book"), which the machine listener of maker/intelligibility.sh hears better too.
speech_rate=0.85   # the HTS engine's speed; below 1 is slower
{
    echo '(voice_cmu_us_slt_arctic_hts)'
    echo "(set! hts_engine_params (append hts_engine_params (list (list \"-r\" $speech_rate))))"
    while IFS=$'\t' read -r category word base _; do
        echo "(utt.save.wave (utt.synth (Utterance Text \"$word\")) \"$work/$base.raw.wav\" 'riff)"
    done < "$work/items.tsv"
} > "$work/speak.scm"
festival -b "$work/speak.scm"

# Each word is cut to its own extent on the raw synthesis, measured against its own loudest part
# (a threshold on the file would land inside a quiet word and cut its first and last sounds:
# the k of "cow", the p of "sheep"): the 10 ms frames within 45 dB of the loudest frame, joined
# across quiet gaps up to 120 ms (the hold before a p or a t), the stretch that holds the loudest
# frame; a lone blip of the voice's background further off is no part of the word. The word is cut
# there with 10 ms fades (its faintest frames), compressed, and given 40 ms of silence on each
# side: silence rather than the voice's background, which the compressor would lift into a hiss.
extent_frame=0.01 extent_below_loudest_db=45 extent_gap=0.12 extent_margin=0.04
# Prints the first and last second of the word's extent.
word_extent() {
    sox "$1" -t dat - | awk -v frame="$extent_frame" -v below="$extent_below_loudest_db" -v gap="$extent_gap" '
        /^; Sample Rate/ { size = int($4 * frame + 0.5); next }
        /^;/ { next }
        { sum += $2 * $2; if (++n == size) { level[frames++] = sum / size; sum = n = 0 } }
        END {
            for (f = 0; f < frames; f++) if (level[f] > level[peak]) peak = f
            floor = level[peak] * 10 ^ (-below / 10); bridge = int(gap / frame + 0.5)
            for (first = peak; first > 0; first = next_first) {
                next_first = -1
                for (f = first - 1; f >= 0 && f >= first - 1 - bridge; f--) if (level[f] >= floor) { next_first = f; break }
                if (next_first < 0) break
            }
            for (last = peak; last < frames - 1; last = next_last) {
                next_last = -1
                for (f = last + 1; f < frames && f <= last + 1 + bridge; f++) if (level[f] >= floor) { next_last = f; break }
                if (next_last < 0) break
            }
            printf "%.3f %.3f\n", first * frame, (last + 1) * frame
        }'
}
{
    echo "# Each word's own length on its raw synthesis, as maker/make-content.sh measures it: the 10 ms frames"
    echo "# within $extent_below_loudest_db dB of the word's loudest frame, joined across gaps up to $extent_gap s. Every shipped"
    echo "# sound must last at least this long, less a little (tests/content/ContentTest.cpp), so no word is cut."
    echo "# Written by maker/make-content.sh: sound file, seconds."
    while IFS=$'\t' read -r category word base _; do
        read -r first last < <(word_extent "$work/$base.raw.wav")
        sox -R "$work/$base.raw.wav" "$work/trimmed.wav" trim "$first" "=$last" fade t 0.01 -0 0.01 \
            treble 9 3k compand 0.002,0.08 -80,-80,-60,-44,-40,-30,-20,-18,0,-8 0 -90 0.002 pad "$extent_margin" "$extent_margin"
        level "$work/trimmed.wav" "content/sounds/$base.wav"
        printf '%s.wav\t%.2f\n' "$base" "$(awk -v a="$first" -v b="$last" 'BEGIN { print b - a }')"
    done < "$work/items.tsv"
} > maker/word-extents.tsv

# Answer cues, written as sox's text sample format by a few lines of awk.
cue_samples() {
    awk -v cue="$1" '
    BEGIN {
        rate = 22050; pi = 3.141592653589793
        print "; Sample Rate " rate
        print "; Channels 1"
        if (cue == "ding") {
            # Two rising chime notes (E6, B6), a few harmonic partials each, bell-like decay.
            len = 0.6; start[1] = 0; freq[1] = 1318.51; start[2] = 0.09; freq[2] = 1975.53
            for (i = 0; i < len * rate; i++) {
                t = i / rate; v = 0
                for (k = 1; k <= 2; k++) {
                    u = t - start[k]
                    if (u < 0) continue
                    env = (u < 0.004 ? u / 0.004 : 1) * exp(-u / 0.13)
                    v += env * (sin(2*pi*freq[k]*u) + 0.25*sin(4*pi*freq[k]*u) + 0.08*sin(6*pi*freq[k]*u))
                }
                if (t > len - 0.03) v *= (len - t) / 0.03
                printf "%.6f %.6f\n", t, v * 0.4
            }
        } else {
            # A quick slide up into E4, then a springy wobble of the pitch that dies away.
            len = 0.55; base = 329.63; phase = 0
            for (i = 0; i < len * rate; i++) {
                t = i / rate
                rise = t < 0.06 ? -7 * (1 - t / 0.06)^2 : 0
                wobble = 3 * exp(-t / 0.2) * sin(2*pi*11*t)
                phase += 2*pi * base * 2^((rise + wobble) / 12) / rate
                env = (t < 0.005 ? t / 0.005 : 1) * exp(-t / 0.3)
                if (t > len - 0.05) env *= (len - t) / 0.05
                printf "%.6f %.6f\n", t, env * (sin(phase) + 0.35*sin(2*phase) + 0.12*sin(3*phase)) * 0.6
            }
        }
    }'
}
for cue in ding boing; do
    cue_samples "$cue" > "$work/$cue.dat"
    level "$work/$cue.dat" "content/sounds/$cue.wav"
done

# --- Images compiled into the program. ---------------------------------------------------------
# The window icon: the letters "abc" and an apple, a word and its picture.
for size in 32 48 64 128 256; do
    render -s $size -b transparent "$work/icon.png" 1F524@0.37,0.37,0.7 1F34E@0.68,0.68,0.58
    shrink_png "$work/icon.png" "resources/images/icon-$size.png"
done

# Splash photographs: small scenes on a soft sky over a floor. Picture 1 is larger than its box
# and shown clipped, so its scene keeps to the top-left 133 x 133 pixels. Stored as raw PPM,
# which the program reads without loading an image decoder before its first window.
render -s 136x134 -b '#ffd9b3/#fff1e0' --floor '#d8a878@0.74' resources/images/splash-0.ppm \
    1F9D2@0.55,0.42,0.6 1F4DA@0.24,0.75,0.36 1F34E@0.8,0.8,0.24
render -s 152x138 -b '#bfe4ff/#eaf6ff' --floor '#9ed47a@0.72' resources/images/splash-1.ppm \
    2600@0.7,0.18,0.24 1F415@0.27,0.66,0.42 1F408@0.62,0.69,0.36
render -s 136x134 -b '#fff0a8/#fffbe0' --floor '#e3b37a@0.76' resources/images/splash-2.ppm \
    1F9FA@0.5,0.66,0.62 1F347@0.3,0.47,0.3 1F34C@0.72,0.44,0.32 1F34E@0.5,0.49,0.32

# Menu pictures, one per category in menu order: apple, cooking pot, house, t-shirt, dog face.
menu=(1F34E 1F372 1F3E0 1F455 1F436)
for i in 1 2 3 4 5; do
    render -s 70 -q 90 -b '#fffaf0' "resources/images/menu-$i.jpg" "${menu[i - 1]}@0.5,0.5,0.86"
done

# --- Summary. ----------------------------------------------------------------------------------
for f in content/sounds/*.wav; do
    printf '%-22s %5.2f s  RMS %6.2f dB\n' "${f##*/}" "$(soxi -D "$f")" \
        "$(sox "$f" -n stats 2>&1 | awk '/^RMS lev dB/ { print $4 }')"
done | sort -k2 -n | tail -5
echo "Written: content/picdata.txt, $(ls content/pics | wc -l) pictures, $(ls content/sounds | wc -l) sounds," \
     "$(ls resources/images | wc -l) images in resources/images"
