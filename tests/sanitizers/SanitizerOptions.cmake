# Read by CTest in the sanitizer tree before it runs a test, so every test and every program a
# test starts run with these options; options already in the environment come last and win.
# A sanitizer's finding ends the program with 86, a status no test expects of Zarvo, so a test
# that wants a failure (1) cannot pass on a program the sanitizer stopped.
set(ENV{ASAN_OPTIONS} "exitcode=86:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:$ENV{ASAN_OPTIONS}")
set(ENV{UBSAN_OPTIONS} "exitcode=86:halt_on_error=1:print_stacktrace=1:$ENV{UBSAN_OPTIONS}")
set(ENV{LSAN_OPTIONS} "exitcode=86:suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp:$ENV{LSAN_OPTIONS}")
