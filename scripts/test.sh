#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh
export LC_ALL=C.UTF-8
ctest --test-dir build --output-on-failure -j"$(nproc)"
