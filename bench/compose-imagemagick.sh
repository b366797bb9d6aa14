#!/usr/bin/env bash
# The card of CardComposeBench (the sample card's frame, a 12-megapixel phone photo, 20 clip art,
# 3 texts) composed at print resolution three ways, each writing PPM: ImageMagick's convert
# doing the same work from the same files, tessaly-card render as a whole process, and the
# composition alone in the benchmark. Prints the times, the peak memory and the ratios.
# Usage: bench/compose-imagemagick.sh [BUILD-DIR]   (default: build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
bin=$build/bin
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for tool in convert /usr/bin/time; do
    command -v "$tool" >/dev/null || { echo "missing $tool: scripts/install-deps" >&2; exit 1; }
done

# The benchmark writes the card and ImageMagick's arguments, and times the composition alone.
TESSALY_BENCH_OUT=$work "$bin/CardComposeBench" --benchmark_filter=TwelveMegapixelPhoto \
    --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_format=csv 2>/dev/null >"$work/bench.csv"
compose_ms=$(awk -F, '/TwelveMegapixelPhoto_median/ {print $3}' "$work/bench.csv")
mapfile -t im_args <"$work/imagemagick.args"

# Best of five wall-clock runs, and the peak resident memory of the last, for a command.
measure() {
    local best="" peak=""
    for _ in 1 2 3 4 5; do
        /usr/bin/time -v -o "$work/time.txt" "$@" >/dev/null 2>&1
        local wall
        wall=$(awk -F': ' '/Elapsed \(wall clock\)/ {n = split($2, t, ":"); s = 0;
               for (i = 1; i <= n; i++) s = s * 60 + t[i]; print s * 1000}' "$work/time.txt")
        peak=$(awk -F': ' '/Maximum resident set size/ {print $2 / 1024}' "$work/time.txt")
        if [ -z "$best" ] || awk -v a="$wall" -v b="$best" 'BEGIN {exit !(a < b)}'; then
            best=$wall
        fi
    done
    echo "$best $peak"
}

read -r im_ms im_mb < <(measure convert "${im_args[@]}")
read -r render_ms render_mb < <(measure "$bin/tessaly-card" render "$work/card.ocd" \
    "$work/tessaly.ppm" --disc "$bin/disc" --catalogue "$bin/Tessaly.db" \
    --settings "$work/settings.json")

printf '%-34s %10s %10s\n' "" "ms" "peak MB"
printf '%-34s %10.1f %10.1f\n' "ImageMagick convert" "$im_ms" "$im_mb"
printf '%-34s %10.1f %10.1f\n' "tessaly-card render" "$render_ms" "$render_mb"
printf '%-34s %10.1f\n' "CardComposer (benchmark median)" "$compose_ms"
awk -v im="$im_ms" -v r="$render_ms" -v c="$compose_ms" 'BEGIN {
    printf "ImageMagick / composition: %.1f x (goal: at least 7)\n", im / c
    printf "ImageMagick / render:      %.1f x (goal: at least 3)\n", im / r
}'
