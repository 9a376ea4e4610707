#include "app/CommandLine.h"

#include <iostream>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__) && defined(QUILLMERE_LEAK_SUPPRESSIONS)
// The sanitizer build of the game, run by hand, tells the leaks of system
// libraries from its own as its tests do (tests/lsan.supp). LSAN_OPTIONS in
// the environment, as scripts/monkey and scripts/soak set it, wins.
extern "C" const char* __lsan_default_options() {
    return "suppressions=" QUILLMERE_LEAK_SUPPRESSIONS ":print_suppressions=0:use_tls=0";
}
#endif

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return quillmere::CommandLine::Run(args, std::cout, std::cerr);
}
