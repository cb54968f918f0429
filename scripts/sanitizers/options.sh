# Sourced by test.sh and fuzz.sh: how the sanitizers report. Every finding
# stops the program with a stack trace; leaks are checked at exit, except
# the third-party ones listed in lsan.supp.
dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$dir/ubsan.supp"
export LSAN_OPTIONS="suppressions=$dir/lsan.supp:print_suppressions=0"
unset dir
