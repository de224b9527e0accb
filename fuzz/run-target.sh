#!/usr/bin/env bash
# One timed run of a fuzz target: the seed corpus first, then new inputs until the time is up.
# New inputs go to <work>/corpus; a crash, a failed property or a hang (10 s on one input) leaves
# its input in <work>/artifacts/ and fails the run.
#   run-target.sh <fuzz program> <seed folder> <work folder> <seconds> [libFuzzer options ...]
set -euo pipefail
program=$1 seeds=$2 work=$3 seconds=$4
shift 4
mkdir -p "$work/corpus" "$work/artifacts"
exec "$program" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$work/artifacts/" "$@" "$work/corpus" "$seeds"
