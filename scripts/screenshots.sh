#!/usr/bin/env bash
# scripts/screenshots.sh: photographs the real program on a virtual X server for the README.
# Builds Tessary, starts it under Xvfb with the openbox window manager, clicks through the menu,
# a Learn window and a Match Game with xdotool, and saves each window with its frame as
# docs/screenshots/menu.png, learn.png and match.png; a Match Game played by two switches with
# its highlight on the third picture (scanning.png); then tessary-record while a word is
# said into it (record.png), its microphone the monitor of a private PulseAudio server's null
# sink, and its word dialog adding a word from a phone photo to a copy of the folder
# (record-add.png), the words of that copy typed in Spanish (record-language.png) and Record all
# going through them (record-all.png). Installs what it needs with apt-get.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${TESSARY_BUILD_DIR:-build}
out=docs/screenshots
packages=(xvfb openbox imagemagick xdotool x11-utils pulseaudio pulseaudio-utils)

scripts/install-missing.sh "${packages[@]}"

cmake -S . -B "$build_dir" -G Ninja >/dev/null
cmake --build "$build_dir" --target tessary tessary-record

pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -f "$display_file"
}
display_file=$(mktemp)
pulse_dir=$(mktemp -d)
trap 'cleanup; rm -rf "$pulse_dir"' EXIT

Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp -noreset 3>"$display_file" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$display_file")"
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy "$build_dir/tessary/tessary" &
program=$!
pids=("$program" "${pids[@]}")

# Waits for a visible window of the program with this title, other than the window it replaces
# (the X server may hand a closed window's id to the next one).
window() {
    local id
    for _ in $(seq 200); do
        id=$(xdotool search --onlyvisible --pid "$program" --name "^$1\$" 2>/dev/null | grep -vx "${2:-none}" | head -n 1 || true)
        # Settled: still there under that name after its first sound has played.
        if [ -n "$id" ] && sleep 2 && [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ]; then
            echo "$id"
            return
        fi
        sleep 0.1
    done
    echo "No window \"$1\" appeared" >&2
    exit 1
}

# Saves a window with the frame openbox draws around it.
shoot() {
    timeout 20 import -frame -window "$1" -strip "$out/$2"
    echo "Saved $out/$2"
}

# Clicks at a point of a window's client area, in pixels (layout twips / 15).
click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

mkdir -p "$out"

# The splash bears the program's name too; the menu replaces it after five seconds.
splash=$(window Tessary)
menu=$(window Tessary "$splash")
shoot "$menu" menu.png

# Animals: Learn, one step on with Next, then back to the menu.
click "$menu" 424 452
learn=$(window Learn "$menu")
click "$learn" 344 136
sleep 2
shoot "$learn" learn.png
click "$learn" 400 32

# Foods: Match Game.
menu=$(window Tessary "$learn")
click "$menu" 568 116
match=$(window Match "$menu")
shoot "$match" match.png

kill "$program" 2>/dev/null || true

# Switch access by two switches, in a settings folder of its own: Space moves the highlight from
# Learn Foods to Match Game Foods, Enter opens the game, two more Spaces bring it to picture 3.
XDG_CONFIG_HOME=$pulse_dir QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy "$build_dir/tessary/tessary" --two-switches &
program=$!
pids=("$program" "${pids[@]}")
splash=$(window Tessary)
xdotool key Return
menu=$(window Tessary "$splash")
xdotool key space Return
match=$(window Match "$menu")
xdotool key space space
sleep 0.5
shoot "$match" scanning.png

kill "$program" 2>/dev/null || true

# tessary-record, its microphone hearing what plays into a null sink: the first word is said
# into it over and over while it records.
export PULSE_RUNTIME_PATH=$pulse_dir PULSE_STATE_PATH=$pulse_dir PULSE_SERVER=unix:$pulse_dir/native
pulseaudio -n --daemonize=no --exit-idle-time=-1 --log-target=stderr -L "module-null-sink sink_name=shot" \
    -L "module-native-protocol-unix socket=$pulse_dir/native" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl set-default-sink shot
pactl set-default-source shot.monitor
QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=pulseaudio "$build_dir/tessary/tessary-record" &
program=$!
pids=("$program" "${pids[@]}")
record=$(window "Record Words")
word=$(awk 'NR == 2 { gsub(/["\r]/, ""); split($0, f, ","); print f[3] }' "$build_dir/tessary/picdata.txt")
(while :; do paplay "$build_dir/tessary/sounds/$word" || sleep 0.2; done) >/dev/null 2>&1 &
pids+=($!)
# Record has the keys when the window opens.
xdotool key space
# Taken while the meter is lit: some of its green shows.
lit=no
for _ in $(seq 40); do
    sleep 0.1
    shoot "$record" record.png >/dev/null
    if [ "$(convert "$out/record.png" -fuzz 4% -fill black +opaque 'rgb(0,200,0)' -fill white -opaque 'rgb(0,200,0)' \
        -format '%[fx:mean > 0.0005]' info:)" = 1 ]; then
        lit=yes
        break
    fi
done
[ "$lit" = yes ] || echo "The meter never lit: no word reached tessary-record's microphone" >&2
echo "Saved $out/record.png"

# tessary-record adding a word, on a copy of the program folder so that the build's stays as
# it is: a photo as a phone stores it (the sensor's picture turned, and an EXIF orientation
# saying how to turn it back), its name typed into the word dialog, then the word.
kill "$program" 2>/dev/null || true
copy=$(mktemp -d)
trap 'cleanup; rm -rf "$pulse_dir" "$copy"' EXIT
cp -r "$build_dir/tessary/." "$copy/"
convert -size 1600x1200 gradient:'#f3e7c9-#c9a877' \
    -fill '#d83a2e' -draw 'circle 800,640 800,260' \
    -fill '#f6b0a8' -draw 'circle 680,500 680,440' \
    -fill '#2f6f3a' -draw 'rectangle 0,1020 1600,1200' \
    -rotate -90 -quality 90 "$copy/sensor.jpg"
# The EXIF orientation 6 (turn a quarter clockwise to show), in an APP1 segment after the
# start-of-image marker.
{
    head -c 2 "$copy/sensor.jpg"
    printf '\xff\xe1\x00\x22Exif\x00\x00MM\x00\x2a\x00\x00\x00\x08\x00\x01'
    printf '\x01\x12\x00\x03\x00\x00\x00\x01\x00\x06\x00\x00\x00\x00\x00\x00'
    tail -c +3 "$copy/sensor.jpg"
} >"$copy/ball-photo.jpg"
# In a home of its own, so the dialog shows a name as a parent types it (from their home).
mkdir -p "$copy/home/Pictures"
mv "$copy/ball-photo.jpg" "$copy/home/Pictures/"
HOME=$copy/home QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=pulseaudio "$copy/tessary-record" &
program=$!
pids=("$program" "${pids[@]}")
record=$(window "Record Words")
xdotool key alt+a
# (The search by name also finds the window it belongs to.) The file's field has the keys, and
# once the photo is read, the word's.
dialog=$(window "Add a word to Foods" "$record")
xdotool type --delay 20 "Pictures/ball-photo.jpg"
xdotool key Return
sleep 3
xdotool type --delay 20 "ball"
sleep 1
shoot "$dialog" record-add.png

# The same copy in the family's language: the words typed anew in the table, then Record all
# while the word is said into the microphone.
xdotool key Escape
sleep 1
xdotool key alt+w
table=$(window "Words in another language" "$record")
for word in manzana plátano pan zanahoria; do
    xdotool type --delay 20 "$word"
    xdotool key Tab
    sleep 0.3
done
sleep 1
shoot "$table" record-language.png
xdotool key Escape
sleep 0.5
xdotool key alt+l
all=$(window "Record all" "$record")
xdotool key r
sleep 1.5
shoot "$all" record-all.png
xdotool key Escape
