#!/usr/bin/env bash
# A fuzz campaign by hand, longer than the test command's few seconds per target: builds the fuzz
# tree (build-fuzz, clang) and runs one target for the given time. It starts from the committed
# seeds and from what earlier runs found (build-fuzz/fuzz/runs/<target>/corpus); a failure's input
# is written to build-fuzz/fuzz/runs/<target>/artifacts/ and the run stops.
#   bash scripts/fuzz.sh                                      the targets
#   bash scripts/fuzz.sh <target> <seconds> [libFuzzer options ...]
#   bash scripts/fuzz.sh fuzz_delay 3600 -jobs=4 -workers=4   an hour on four cores
# Afterwards:
#   build-fuzz/fuzz/<target> <reproducer>                     runs one input again
#   build-fuzz/fuzz/<target> -merge=1 fuzz/corpus/<target> build-fuzz/fuzz/runs/<target>/corpus
#                                                             adds the inputs that reach new code
#                                                             to the committed seeds
set -euo pipefail
cd "$(dirname "$0")/.."
targets=$(sed -n 's/^zorvik_add_fuzzer(\([a-z0-9_]*\) .*/\1/p' fuzz/CMakeLists.txt)
if [ $# -lt 2 ]; then
  echo "usage: bash scripts/fuzz.sh <target> <seconds> [libFuzzer options ...]; targets:"
  printf '  %s\n' $targets
  exit 2
fi
target=$1 seconds=$2
shift 2
if ! printf '%s\n' $targets | grep -qx "$target"; then
  echo "no fuzz target $target" >&2
  exit 2
fi
bash scripts/deps.sh
bash scripts/build.sh fuzz >/dev/null
export LC_ALL=C.UTF-8
exec bash fuzz/run-target.sh "build-fuzz/fuzz/$target" "fuzz/corpus/$target" "build-fuzz/fuzz/runs/$target" \
  "$seconds" "$@"
