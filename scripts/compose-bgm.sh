#!/usr/bin/env bash
# Rebuilds the game's music loops and one-shot sounds from their scores in
# tools/ (compose_bgm) and encodes them into the shipped OGG files:
#   assets/audio/bgm/<loop>.ogg   mono Vorbis, quality 2, 22.05 kHz
#   assets/audio/sfx/<sound>.ogg  mono Vorbis, quality 3
# Run it by hand after changing a score or a voice, listen, and commit the
# OGG files it rewrites. Neither the build nor CI runs it. It needs oggenc
# (Debian: vorbis-tools) besides the usual build dependencies. The output is
# byte for byte the same on every run (fixed stream serial), so an unchanged
# sound never shows up as a change.
#   scripts/compose-bgm.sh            every file
#   scripts/compose-bgm.sh bgm_map    only the named ones
#   scripts/compose-bgm.sh --check    the shipped files' length, peak, RMS and
#                                     loop ends, and a spectrogram of each in
#                                     build/compose/check/ (needs sox)
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = "--check" ]; then
  if ! command -v sox >/dev/null; then
    echo "compose-bgm: sox is missing (apt-get install sox)" >&2
    exit 1
  fi
  out=build/compose/check
  mkdir -p "$out"
  printf '%-24s %8s %9s %9s %11s %11s\n' file seconds "peak dB" "rms dB" first last
  for f in assets/audio/bgm/*.ogg assets/audio/sfx/*.ogg; do
    name=$(basename "${f%.ogg}")
    stats=$(sox "$f" -n stats 2>&1)
    peak=$(awk '/^Pk lev dB/ {print $4}' <<<"$stats")
    rms=$(awk '/^RMS lev dB/ {print $4}' <<<"$stats")
    ends=$(sox "$f" -t dat - | awk '!/^;/ {if (!n++) a = $2; b = $2} END {printf "%11.5f %11.5f", a, b}')
    printf '%-24s %8.2f %9s %9s %s\n' "$name" "$(soxi -D "$f")" "$peak" "$rms" "$ends"
    sox "$f" -n spectrogram -x 1200 -y 300 -z 80 -t "$name" -o "$out/$name.png"
  done
  echo "spectrograms in $out/"
  exit 0
fi
if ! command -v oggenc >/dev/null; then
  echo "compose-bgm: oggenc is missing (apt-get install vorbis-tools)" >&2
  exit 1
fi
jobs=$(( $(nproc) < 8 ? $(nproc) : 8 ))
cmake -S . -B build/compose -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DRUDOZ_BUILD_TESTS=OFF -DRUDOZ_BUILD_BENCH=OFF >/dev/null
cmake --build build/compose --target compose_bgm -j "$jobs"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build/compose/tools/compose_bgm "$work" "$@"
encode() {  # folder quality
  mkdir -p "assets/audio/$1"
  for wav in "$work/$1"/*.wav; do
    [ -e "$wav" ] || continue
    oggenc -Q -q "$2" --serial 1 -o "assets/audio/$1/$(basename "${wav%.wav}").ogg" "$wav"
  done
}
encode bgm 2
encode sfx 3
ls -l assets/audio/bgm assets/audio/sfx
