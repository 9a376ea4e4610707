#include "platform/sdl/Screenshot.h"

#include <algorithm>
#include <fstream>

#include <epoxy/gl.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

#include "engine/Log.h"

namespace engine::sdl {

Picture Screenshot::ReadFramebuffer(glm::ivec2 size) {
    Picture picture;
    picture.size = size;
    const std::size_t row = static_cast<std::size_t>(size.x) * 4;
    picture.rgba.resize(row * static_cast<std::size_t>(size.y));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
    // OpenGL's rows start at the bottom; pictures start at the top. Turned
    // over in place: a second full-size copy would double a large window's cost.
    for (int top = 0, bottom = size.y - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(picture.rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(top)),
                         picture.rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(top + 1)),
                         picture.rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(bottom)));
    // The window is opaque whatever alpha the blending left behind.
    for (std::size_t i = 3; i < picture.rgba.size(); i += 4) picture.rgba[i] = 255;
    return picture;
}

bool Screenshot::WritePng(const Picture& picture, const std::filesystem::path& file) {
    if (picture.size.x <= 0 || picture.size.y <= 0 ||
        picture.rgba.size() < static_cast<std::size_t>(picture.size.x) * static_cast<std::size_t>(picture.size.y) * 4) {
        Log::Error("screenshot: nothing to encode");
        return false;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    // The encoded bytes go straight to the file rather than through another buffer.
    auto write = [](void* context, void* data, int size) {
        static_cast<std::ofstream*>(context)->write(static_cast<const char*>(data), size);
    };
    const bool encoded = out && stbi_write_png_to_func(write, &out, picture.size.x, picture.size.y, 4,
                                                       picture.rgba.data(), picture.size.x * 4) != 0;
    out.close();
    if (!encoded || !out) {
        Log::Error("screenshot: cannot write " + file.string());
        return false;
    }
    return true;
}

} // namespace engine::sdl
