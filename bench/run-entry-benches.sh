#!/bin/sh
# Runs the entry-window rows of the three borehole benches (pipe strain,
# multi-layer, inclinometer, and the depth-grid dialog over all three kinds)
# in alternating rounds, one process of each per round, and ends with each
# row's range of ratios to its baseline over the rounds.
#
#   bench/run-entry-benches.sh [BIN_DIR [ROUNDS]]
#
# BIN_DIR is the release build's bin folder (build/release/bin by default,
# configured with -DTERVIX_BENCH=ON); ROUNDS is 5 unless given.
set -eu

bin=${1:-build/release/bin}
rounds=${2:-5}
inclino_rows='BM_Baseline_InclinoFullRead|BM_InclinoWindowOpen|BM_Baseline_BareGridFill|BM_InclinoWindowStep'

for bench in pipestrain_bench multilayer_bench inclinometer_bench; do
    if [ ! -x "$bin/$bench" ]; then
        echo "$bin/$bench is missing: cmake --build <release folder> --target $bench" >&2
        exit 1
    fi
done

# The ratio lines follow the console table, behind its colour codes.
esc=$(printf '\033')
ratios=$(mktemp)
trap 'rm -f "$ratios"' EXIT

round=1
while [ "$round" -le "$rounds" ]; do
    echo "round $round of $rounds" >&2
    for bench in pipestrain_bench multilayer_bench inclinometer_bench; do
        if [ "$bench" = inclinometer_bench ]; then
            "$bin/$bench" --benchmark_filter="$inclino_rows"
        else
            "$bin/$bench"
        fi
    done 2>/dev/null | sed "s/$esc\[[0-9;]*m//g" | grep -a '^BM_[A-Za-z]*: [0-9.]* x ' | tee -a "$ratios" >&2
    round=$((round + 1))
done

# A row's range over the rounds, and for the steps the last step over the
# first of the same round (both are ratios to the same bare grid fill).
awk '
{
    name = substr($1, 1, length($1) - 1)
    value = $2 + 0
    if (!(name in low)) { order[++rows] = name; low[name] = value; high[name] = value }
    if (value < low[name]) low[name] = value
    if (value > high[name]) high[name] = value
    if (name ~ /StepFirst$/) first[name] = value
    if (name ~ /StepLast$/) {
        key = name; sub(/StepLast$/, "LastOverFirst", key)
        base = name; sub(/StepLast$/, "StepFirst", base)
        ratio = value / first[base]
        if (!(key in low)) { order[++rows] = key; low[key] = ratio; high[key] = ratio }
        if (ratio < low[key]) low[key] = ratio
        if (ratio > high[key]) high[key] = ratio
    }
}
END {
    for (i = 1; i <= rows; ++i)
        printf "%-34s %6.2f - %-6.2f\n", order[i], low[order[i]], high[order[i]]
}' "$ratios"
