#!/usr/bin/env bash
# Configures and builds one build tree:
#   bash scripts/build.sh            build/: the program, its tests, benchmarks and tools (Release)
#   bash scripts/build.sh sanitize   build-sanitize/: the program and its tests with AddressSanitizer
#                                    and UndefinedBehaviorSanitizer (gcc), no benchmarks or tools
#   bash scripts/build.sh fuzz       build-fuzz/: the fuzz targets (clang, libFuzzer) on the pure
#                                    libraries; ZORVIK_FUZZ_SECONDS (default 20) sets how long ctest
#                                    runs each
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-plain}" in
plain)
  dir=build
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release >/dev/null
  ;;
sanitize)
  dir=build-sanitize
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DZORVIK_SANITIZE=ON \
    -DZORVIK_BUILD_BENCH=OFF -DZORVIK_BUILD_TOOLS=OFF >/dev/null
  ;;
fuzz)
  dir=build-fuzz
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DZORVIK_FUZZ=ON -DZORVIK_BUILD_UI=OFF -DZORVIK_BUILD_TESTS=OFF -DZORVIK_BUILD_BENCH=OFF \
    -DZORVIK_BUILD_TOOLS=OFF -DZORVIK_FUZZ_SECONDS="${ZORVIK_FUZZ_SECONDS:-20}" >/dev/null
  ;;
*)
  echo "usage: bash scripts/build.sh [plain|sanitize|fuzz]" >&2
  exit 2
  ;;
esac
cmake --build "$dir" -j"$(nproc)"
