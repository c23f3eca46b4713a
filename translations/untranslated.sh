#!/usr/bin/env bash
# Lists every unfinished entry of the given catalogues, one line each:
#   <catalogue>  <context>  [<problem or comment>]  <English text, line breaks as \n>
set -euo pipefail
[ $# -gt 0 ] || set -- "$(dirname "$0")"/seki_*.ts
for catalogue in "$@"; do
  awk -v file="$(basename "$catalogue")" '
    function unescape(s) {
      gsub(/&lt;/, "<", s); gsub(/&gt;/, ">", s); gsub(/&quot;/, "\"", s); gsub(/&apos;/, "\047", s); gsub(/&amp;/, "\\&", s)
      return s
    }
    /<name>/ { context = $0; sub(/.*<name>/, "", context); sub(/<\/name>.*/, "", context) }
    /<message/ { source = ""; comment = ""; in_source = 0 }
    /<source>/ { in_source = 1; line = $0; sub(/.*<source>/, "", line); source = line
                 if (source ~ /<\/source>/) { sub(/<\/source>.*/, "", source); in_source = 0 }
                 next }
    in_source { line = $0
                if (line ~ /<\/source>/) { sub(/<\/source>.*/, "", line); in_source = 0 }
                source = source "\\n" line; next }
    /<comment>/ { comment = $0; sub(/.*<comment>/, "", comment); sub(/<\/comment>.*/, "", comment) }
    /<translation type="unfinished"/ {
      printf "%s\t%s\t%s\t%s\n", file, context, (comment == "" ? "-" : comment), unescape(source)
    }
  ' "$catalogue"
done
