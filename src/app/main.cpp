#include "app/CommandLine.h"

#include <iostream>
#include <string>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#if defined(__SANITIZE_ADDRESS__) && defined(QUILLMERE_LEAK_SUPPRESSIONS)
// The sanitizer build of the game, run by hand, tells the leaks of system
// libraries from its own as its tests do (tests/lsan.supp). LSAN_OPTIONS in
// the environment, as scripts/monkey and scripts/soak set it, wins.
extern "C" const char* __lsan_default_options() {
    return "suppressions=" QUILLMERE_LEAK_SUPPRESSIONS ":print_suppressions=0:use_tls=0";
}
#endif

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // Pictures of the window's size and parts of it come and go (a scene at
    // another scale, the interface's kept rows): each in memory of its own,
    // given back to the system when let go. Left to itself glibc raises this
    // bound to the size of the first such block freed, and later ones come
    // from the heap, where what they leave between other blocks stays.
    mallopt(M_MMAP_THRESHOLD, 2 << 20);
#endif
    const std::vector<std::string> args(argv + 1, argv + argc);
    return quillmere::CommandLine::Run(args, std::cout, std::cerr);
}
