#!/usr/bin/env bash
# Prints the items of FOLDER/picdata.txt, one a line: category number, picture, word, sound,
# tab-separated. Reads the catalogue as a stream of fields, quoted or not, as the program does;
# tessary-check is the tool that says where a broken catalogue goes wrong.
#
#   maker/catalogue-items.sh FOLDER
set -euo pipefail
tr -d '\r' < "$1/picdata.txt" | awk -v OFS='\t' '
    function take(field) {
        if (category > 5)
            return
        if (left == 0) {            # a count opens the next category
            category++
            left = 3 * int(field)
            n = 0
            return
        }
        part[n++ % 3] = field
        left--
        if (n % 3 == 0)
            print category, part[0], part[1], part[2]
    }
    {
        line = $0
        while (length(line) > 0) {
            sub(/^[ \t]+/, "", line)
            if (line == "")
                break
            if (substr(line, 1, 1) == "\"") {
                # A quoted field runs to the next double quote; the rest up to a comma is dropped.
                rest = substr(line, 2)
                quote = index(rest, "\"")
                field = quote ? substr(rest, 1, quote - 1) : rest
                line = quote ? substr(rest, quote + 1) : ""
                comma = index(line, ",")
                line = comma ? substr(line, comma + 1) : ""
            } else {
                comma = index(line, ",")
                field = comma ? substr(line, 1, comma - 1) : line
                line = comma ? substr(line, comma + 1) : ""
                sub(/[ \t]+$/, "", field)
            }
            take(field)
        }
    }'
