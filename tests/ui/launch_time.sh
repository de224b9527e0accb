#!/usr/bin/env bash
# Launch time of the window: ten starts of the probe (ui_shots --launch-time) on one virtual
# display, from just before each start to the first painted window. Prints each time and the
# median in milliseconds. Usage: bash tests/ui/launch_time.sh [build dir]
set -euo pipefail
build="$(cd "${1:-build}" && pwd)"
if [ -z "${ZORVIK_ON_XVFB:-}" ]; then
  exec env ZORVIK_ON_XVFB=1 xvfb-run -a -s "-screen 0 1280x800x24" bash "$0" "$build"
fi
times=()
for _ in $(seq 1 10); do
  start=$(date +%s%N)
  times+=("$("$build/tests/ui/ui_shots" --launch-time "$start" 2>/dev/null | tail -1)")
done
printf '%s\n' "${times[@]}" | sort -n | tr '\n' ' '
echo
printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR] = $1} END {print "median", (a[5] + a[6]) / 2, "ms"}'
