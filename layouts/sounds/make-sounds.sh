#!/usr/bin/env bash
# Synthesises the app's sound effects with sox. The WAV files it writes are
# committed next to it (a few kilobytes each); run it again after a change.
set -euo pipefail
cd "$(dirname "$0")"
format=(-r 44100 -b 16 -c 1)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# A stone set on wood: a short, bright knock.
sox -n "${format[@]}" tap.wav synth 0.05 sine 1400 synth 0.05 pinknoise mix fade q 0.001 0.05 0.045 lowpass 4000 gain -9
# A right answer: two rising plucked notes.
sox -n "${format[@]}" "$tmp/low.wav" synth 0.12 pluck 880 fade q 0.002 0.12 0.06 gain -8
sox -n "${format[@]}" "$tmp/high.wav" synth 0.3 pluck 1318.5 fade q 0.002 0.3 0.25 gain -8
sox "$tmp/low.wav" "$tmp/high.wav" correct.wav
# A wrong answer: one soft, low note.
sox -n "${format[@]}" wrong.wav synth 0.25 sine 220 fade q 0.01 0.25 0.2 gain -10
