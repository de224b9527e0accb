#!/usr/bin/env bash
# Installs what is missing, then builds and tests in three build trees, each through ctest:
#   plain     build/            every test of the program
#   sanitize  build-sanitize/   the same tests built with AddressSanitizer and
#                               UndefinedBehaviorSanitizer: any finding fails its test
#   fuzz      build-fuzz/       every fuzz target for ZORVIK_FUZZ_SECONDS (default 20) each; a
#                               failure leaves its reproducer in build-fuzz/fuzz/runs/<target>/
# With arguments, only the trees named: bash scripts/test.sh plain
set -euo pipefail
cd "$(dirname "$0")/.."
trees=("$@")
[ ${#trees[@]} -gt 0 ] || trees=(plain sanitize fuzz)
bash scripts/deps.sh
export LC_ALL=C.UTF-8
failed=()
for tree in "${trees[@]}"; do
  case "$tree" in
  plain) dir=build ;;
  sanitize | fuzz) dir=build-$tree ;;
  *)
    echo "usage: bash scripts/test.sh [plain] [sanitize] [fuzz]" >&2
    exit 2
    ;;
  esac
  start=$SECONDS
  echo "== $tree: building $dir"
  bash scripts/build.sh "$tree"
  built=$SECONDS
  echo "== $tree: testing"
  ctest --test-dir "$dir" --output-on-failure -j"$(nproc)" || failed+=("$tree")
  echo "== $tree: built in $((built - start)) s, tested in $((SECONDS - built)) s"
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "== failed in: ${failed[*]}" >&2
  exit 1
fi
