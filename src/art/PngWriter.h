#pragma once

#include <string>

#include "art/Image.h"

namespace quillmere::art {

// Writes pictures as PNG files (for looking at the art and for tests).
class PngWriter {
public:
    // False when the file could not be written.
    static bool Write(const Image& image, const std::string& path);
};

} // namespace quillmere::art
