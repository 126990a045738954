# Sourced by the test command and the fuzzer script: the sanitizers stop at the
# first error, and LeakSanitizer passes over what Qt's font and platform
# libraries keep for the life of the process.
export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$(pwd)/tests/lsan.supp:print_suppressions=0
