#pragma once

#include <string>

#include <glm/glm.hpp>

namespace engine {

// A picture the backend has (or will have) in video memory, as plain data:
// the backend maps the id to its own texture object. Ids are handed out by
// the sprite registry and are never 0.
struct Texture {
    std::string name;
    int id = 0;
    glm::ivec2 size{0, 0};
};

} // namespace engine
