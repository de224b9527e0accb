# The flags of the two checking build trees and the environment every test runs in.
#
#   ZORVIK_SANITIZE  every target (gcc) with AddressSanitizer and UndefinedBehaviorSanitizer; the
#                    first finding ends the program with an error, so the test fails.
#   ZORVIK_FUZZ      the pure libraries and the fuzz targets (clang) with the same sanitizers and
#                    libFuzzer's coverage instrumentation.
#
# Both build at -O1, which keeps the sanitizers' reports readable and the builds shorter than at
# -O3: the whole test command builds three trees and must stay quick on a 2-core machine.

if(ZORVIK_SANITIZE AND ZORVIK_FUZZ)
  message(FATAL_ERROR "ZORVIK_SANITIZE and ZORVIK_FUZZ are two separate build trees")
endif()

set(ZORVIK_SANITIZER_DIR ${CMAKE_CURRENT_LIST_DIR})

if(ZORVIK_SANITIZE)
  set(sanitizers address,undefined)
  # gcc leaves a float-to-integer conversion out of range out of "undefined"; an infinite or
  # far too large value cast to a count is exactly the fault to catch here.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    string(APPEND sanitizers ",float-cast-overflow")
  endif()
  # At -O1 with the sanitizers, gcc 12 warns of uninitialised members inside libstdc++'s <regex>
  # (a known false positive of that combination), which would bury real warnings.
  add_compile_options(-fsanitize=${sanitizers} -fno-sanitize-recover=all -fno-omit-frame-pointer -O1 -g1
                      -Wno-maybe-uninitialized)
  add_link_options(-fsanitize=${sanitizers})
endif()

if(ZORVIK_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "The fuzz tree needs clang: configure it with CC=clang CXX=clang++")
  endif()
  # Every library gets the coverage instrumentation; only the fuzz targets link libFuzzer's main.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -O1 -g1)
  add_link_options(-fsanitize=address,undefined)
endif()

# The sanitizers' options for the tests. Leaks are findings too; the suppression files name only
# libraries that are not ours.
set(ZORVIK_ASAN_OPTIONS
    "detect_leaks=1:halt_on_error=1:abort_on_error=0:check_initialization_order=1:detect_stack_use_after_return=1")
set(ZORVIK_UBSAN_OPTIONS "print_stacktrace=1:halt_on_error=1")
set(ZORVIK_SANITIZER_ENV
  "ASAN_OPTIONS=${ZORVIK_ASAN_OPTIONS}"
  "LSAN_OPTIONS=suppressions=${ZORVIK_SANITIZER_DIR}/lsan.supp:print_suppressions=0"
  "UBSAN_OPTIONS=${ZORVIK_UBSAN_OPTIONS}")
# Tests that run Qt WebEngine (under Xvfb). Chromium, built into libQt6WebEngineCore without the
# sanitizers, deletes some objects through a pointer to a smaller base class, which AddressSanitizer
# reports as new-delete-type-mismatch inside that library; no suppression file reaches that check,
# so it is off for these tests alone. Leaks stay on, with the libraries of lsan-webengine.supp
# suppressed by name: ours are still reported.
set(ZORVIK_SANITIZER_ENV_WEBENGINE
  "ASAN_OPTIONS=${ZORVIK_ASAN_OPTIONS}:new_delete_type_mismatch=0"
  "LSAN_OPTIONS=suppressions=${ZORVIK_SANITIZER_DIR}/lsan-webengine.supp:print_suppressions=0"
  "UBSAN_OPTIONS=${ZORVIK_UBSAN_OPTIONS}")

# zorvik_test_environment(<test> [WEBENGINE] [ENV var=value ...]): the environment of a test, the
# pinned locale and the given variables, and in a sanitizer tree the sanitizers' options (those for
# Qt WebEngine with WEBENGINE). Every test helper calls it.
function(zorvik_test_environment name)
  cmake_parse_arguments(ARG "WEBENGINE" "" "ENV" ${ARGN})
  set(env "LC_ALL=C.UTF-8" ${ARG_ENV})
  if(ZORVIK_SANITIZE OR ZORVIK_FUZZ)
    if(ARG_WEBENGINE)
      list(APPEND env ${ZORVIK_SANITIZER_ENV_WEBENGINE})
    else()
      list(APPEND env ${ZORVIK_SANITIZER_ENV})
    endif()
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}")
endfunction()
