// The sanitizers' options, carried by the test program itself so that every
// way of running the tests (a preset, plain ctest, the program alone) checks
// alike. They are also put in the environment, where the games the tests
// start find them. The suppressions are for leaks of system libraries only.
#if defined(__SANITIZE_ADDRESS__)

#include <cstdlib>

namespace {

constexpr const char* AddressOptions = "detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:"
                                       "strict_init_order=1:abort_on_error=0";
constexpr const char* UndefinedOptions = "print_stacktrace=1:halt_on_error=1";
constexpr const char* LeakOptions =
    "suppressions=" QUILLMERE_SOURCE_DIR "/tests/lsan.supp:print_suppressions=0:use_tls=0";

// Options already in the environment are left as they are.
const bool exported = [] {
    setenv("ASAN_OPTIONS", AddressOptions, 0);
    setenv("UBSAN_OPTIONS", UndefinedOptions, 0);
    setenv("LSAN_OPTIONS", LeakOptions, 0);
    return true;
}();

} // namespace

extern "C" {
const char* __asan_default_options() {
    return AddressOptions;
}
const char* __ubsan_default_options() {
    return UndefinedOptions;
}
const char* __lsan_default_options() {
    return LeakOptions;
}
}

#endif
