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
files=$(git ls-files '*.h' '*.cpp')
pairs=$(printf '%s\n' "$files" | xargs awk -v list="$(printf '%s ' $files)" '
  function normal(path,    n, parts, out, i, k, stack) {
    n = split(path, parts, "/"); k = 0
    for (i = 1; i <= n; i++) {
      if (parts[i] == "." || parts[i] == "") continue
      if (parts[i] == ".." && k > 0) { k--; continue }
      stack[++k] = parts[i]
    }
    out = stack[1]
    for (i = 2; i <= k; i++) out = out "/" stack[i]
    return out
  }
  function module(path) { sub(/\.[^.\/]*$/, "", path); return path }
  BEGIN { n = split(list, all, " "); for (i = 1; i <= n; i++) known[all[i]] = 1 }
  /^[ \t]*#[ \t]*include[ \t]*"/ {
    inc = $0; sub(/^[^"]*"/, "", inc); sub(/".*$/, "", inc)
    dir = FILENAME; if (dir ~ /\//) sub(/\/[^\/]*$/, "", dir); else dir = "."
    target = normal(dir "/" inc)
    if (!(target in known)) target = normal(inc)
    if (!(target in known)) next
    from = module(FILENAME); to = module(target)
    if (from != to) print from, to
  }' | sort -u)
[ "${1:-}" = "--check" ] || printf '%s\n' "$pairs"
# tsort names the modules of a loop on its standard error and exits non-zero when there is one.
if ! errors=$(printf '%s\n' "$pairs" | tsort 2>&1 >/dev/null); then
  printf '%s\n' "$errors" >&2
  echo "include graph: cycle" >&2
  exit 1
fi
echo "include graph: $(printf '%s\n' "$pairs" | wc -l) edges, no cycle"
