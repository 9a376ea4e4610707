#include "art/PngWriter.h"

// The implementation is kept private to this file (static), so it never
// clashes with another part of the program that includes the same library.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace quillmere::art {

bool PngWriter::Write(const Image& image, const std::string& path) {
    if (image.Empty()) return false;
    return stbi_write_png(path.c_str(), image.Width(), image.Height(), 4, image.Pixels().data(), image.Width() * 4) !=
           0;
}

} // namespace quillmere::art
