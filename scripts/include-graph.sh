#!/usr/bin/env bash
# Prints the project's include graph between modules, one "module included-module" pair a line,
# and fails when the graph has a cycle. A module is a header with its source (ui/dialogs.h and
# ui/dialogs.cpp are ui/dialogs), so two sources that include each other's headers are a cycle.
# Only the project's own files count: a quoted include is looked up beside the including file,
# then from the top of the tree; generated and outside headers are left out.
#   bash scripts/include-graph.sh          the pairs, then the check
#   bash scripts/include-graph.sh --check  the check alone
set -euo pipefail
cd "$(dirname "$0")/.."
pairs=$(git ls-files '*.h' '*.cpp' | while read -r file; do
  dir=$(dirname "$file")
  sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file" | while read -r inc; do
    if [ -f "$dir/$inc" ]; then
      target=$(realpath --relative-to=. "$dir/$inc")
    elif [ -f "$inc" ]; then
      target=$inc
    else
      continue
    fi
    [ "${file%.*}" = "${target%.*}" ] || echo "${file%.*} ${target%.*}"
  done
done | sort -u)
[ "${1:-}" = "--check" ] || printf '%s\n' "$pairs"
# tsort reports a loop on its standard error and exits non-zero when the pairs hold a cycle.
if ! printf '%s\n' "$pairs" | tsort >/dev/null 2>/tmp/include-graph.$$; then
  cat /tmp/include-graph.$$ >&2
  rm -f /tmp/include-graph.$$
  echo "include graph: cycle" >&2
  exit 1
fi
rm -f /tmp/include-graph.$$
echo "include graph: $(printf '%s\n' "$pairs" | wc -l) edges, no cycle"
