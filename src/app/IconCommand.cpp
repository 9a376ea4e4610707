// `quillmere icon`: writes the game's icon, painted by code, as PNG (the
// build installs it beside the desktop entry).
#include <iostream>

#include "app/Arguments.h"
#include "app/CommandRegistry.h"
#include "art/Pictures.h"
#include "art/PngWriter.h"

namespace quillmere {

namespace {

constexpr const char* Summary = "Writes the game's icon as PNG.";

// A status set by Parse ends the command at once. After that, 2 means a missing or empty --out and
// 1 means the file could not be written.
int RunIcon(std::span<const std::string> args) {
    Arguments arguments("icon", Summary);
    arguments.AddText("out", "FILE.png", "where to write the icon (required)");
    arguments.AddNumber("size", "N", "width and height in pixels (default 256)", 16, 1024);
    if (auto status = arguments.Parse(args, std::cout, std::cerr)) return *status;
    const auto out = arguments.Text("out");
    if (!out || out->empty()) {
        std::cerr << "quillmere icon: --out FILE.png is required\n" << arguments.Usage() << '\n';
        return 2;
    }
    // One number gives both sides, so the icon is square: --size 64 paints 64 by 64.
    const int size = static_cast<int>(arguments.Number("size").value_or(256));
    if (!art::PngWriter::Write(art::Pictures::AppIcon({size, size}), *out)) {
        std::cerr << "quillmere icon: cannot write " << *out << '\n';
        return 1;
    }
    return 0;
}

// RunIcon has internal linkage and is reached only through this entry, which is made during static
// initialization.
const CommandRegistry::Registrar registrar{{"icon", Summary, &RunIcon}};

} // namespace

} // namespace quillmere
