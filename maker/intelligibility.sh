#!/usr/bin/env bash
# How well a machine listener tells the pack's words apart, a rough stand-in for a child's ear.
#
#   maker/intelligibility.sh [FOLDER]
#
# FOLDER is a program folder or content/ (the default): picdata.txt with sounds/ beside it.
# Every word's sound is padded with half a second of silence on each side, laid over faint white
# noise and decoded by pocketsphinx with its US English model against a grammar of all the pack's
# words, so each answer is one of them. The recogniser's answer swings with the exact noise, so
# every word is heard over three faint noise levels and counts as picked out when at least two of
# the three answers are right. Prints the words it misses with what it heard, then the score,
# e.g. "85 of 106". A tool for content makers, not a test: the recogniser is no child, but a
# word it cannot pick out of the pack is worth a listen. Installs what it needs with apt-get.
set -euo pipefail
maker=$(cd "$(dirname "$0")" && pwd)
scripts=$(dirname "$maker")/scripts

folder=${1:-$(dirname "$maker")/content}
[ -f "$folder/picdata.txt" ] || { echo "no picdata.txt in $folder" >&2; exit 2; }
"$scripts/install-missing.sh" pocketsphinx pocketsphinx-en-us sox

model=/usr/share/pocketsphinx/model/en-us
# sox's whitenoise amplitudes: about -59, -53 and -47 dB RMS, 29 to 41 dB under the words.
noise_volumes=(0.002 0.004 0.008)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Word and sound file of every item, in catalogue order. The word is written as the
# recogniser's dictionary knows it, in lower case: "t-shirt" is in it, "flip-flop" only as "flip flop".
"$maker/catalogue-items.sh" "$folder" | cut -f3,4 |
    awk -F'\t' -v OFS='\t' -v unknown="$work/unknown" '
        FILENAME != "-" { split($0, entry, " "); known[entry[1]] = 1; next }
        {
            n = split(tolower($1), token, " "); $1 = ""
            for (i = 1; i <= n; i++) {
                if (!(token[i] in known)) gsub(/-/, " ", token[i])
                m = split(token[i], part, " ")
                for (j = 1; j <= m; j++) if (!(part[j] in known)) print part[j] > unknown
                $1 = $1 (i > 1 ? " " : "") token[i]
            }
            print
        }' "$model/cmudict-en-us.dict" - > "$work/items.tsv"
[ ! -s "$work/unknown" ] || { echo "not in the recogniser's dictionary:" $(sort -u "$work/unknown") >&2; exit 2; }

# One rule: any one word of the pack.
{
    printf '#JSGF V1.0;\ngrammar words;\npublic <word> = '
    cut -f1 "$work/items.tsv" | sort -u | paste -sd'|' | sed 's/|/ | /g'
    printf ';\n'
} > "$work/words.gram"

for level in "${!noise_volumes[@]}"; do
    mkdir -p "$work/$level"
    n=0
    while IFS=$'\t' read -r word sound; do
        n=$((n + 1))
        sox -R "$folder/sounds/$sound" -r 16000 -c 1 -b 16 "$work/padded.wav" pad 0.5 0.5
        sox -R -n -r 16000 -c 1 -b 16 "$work/noise.wav" \
            synth "$(soxi -D "$work/padded.wav")" whitenoise vol "${noise_volumes[level]}"
        sox -R -m "$work/padded.wav" "$work/noise.wav" "$work/$level/$n.wav"
        echo "$n"
    done < "$work/items.tsv" > "$work/$level/list"
    # Whole files, one utterance each: the batch decoder skips the live voice detection, whose
    # cuts would depend on the noise more than the words do.
    pocketsphinx_batch -hmm "$model/en-us" -dict "$model/cmudict-en-us.dict" -jsgf "$work/words.gram" \
        -adcin yes -adchdr 44 -cepdir "$work/$level" -cepext .wav -ctl "$work/$level/list" \
        -hyp "$work/$level/heard" -logfn /dev/null 2>/dev/null
    # "word word (utterance-id score)" per line; keep the words.
    sed -E 's/ *\([^()]*\)$//' "$work/$level/heard" > "$work/heard-$level"
done

paste "$work/items.tsv" "$work"/heard-* | awk -F'\t' '
    {
        right = 0; heard = ""
        for (i = 3; i <= NF; i++) {
            if ($i == $1) right++
            heard = heard (i > 3 ? ", " : "") ($i == "" ? "nothing" : $i)
        }
        if (right * 2 > NF - 2) picked++
        else printf "missed: %s (heard: %s)\n", $1, heard
    }
    END { printf "%d of %d\n", picked, NR }'
