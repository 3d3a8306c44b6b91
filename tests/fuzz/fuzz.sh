#!/usr/bin/env bash
# fuzz.sh NAME PROGRAM SEEDS WORK: fuzzes one libFuzzer target for FUZZ_SECONDS (default 60),
# starting from the seeds and from what earlier runs kept in WORK/kept, where new inputs stay.
# Prints the run's figures; a crash or a broken property fails with the input that caused it.
set -euo pipefail
name=$1 program=$2 seeds=$3 work=$4
seconds=${FUZZ_SECONDS:-60}
mkdir -p "$work/kept" "$work/crashes"
log=$work/fuzz.log
echo "fuzzing $name for $seconds s (log: $log)"
if ! "$program" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$work/crashes/" "$work/kept" "$seeds" >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    echo "$name: the fuzzer found a failing input, kept in $work/crashes/;" \
         "replay it with: $program FILE; once fixed, copy it into $seeds as a seed" >&2
    exit 1
fi
# Only inputs that add coverage stay, so the kept corpus does not grow with every run.
fresh=$work/kept.merging
rm -rf "$fresh" && mkdir "$fresh"
"$program" -merge=1 "$fresh" "$work/kept" >"$work/merge.log" 2>&1
rm -rf "$work/kept" && mv "$fresh" "$work/kept"
done_line=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -n 1 || true)
execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
added=$(sed -n 's/^stat::new_units_added: *//p' "$log")
kept=$(find "$work/kept" -type f | wc -l)
echo "$name: $execs runs ($speed/s), $added new inputs, $kept kept in $work/kept; $done_line"
