#pragma once

#include <string>
#include <unordered_map>

#include <glm/glm.hpp>

namespace engine::sdl {

// A linked vertex + fragment shader program with its uniform locations
// looked up once.
class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // False (with the compiler's log in the game's log) when the sources do not build.
    bool Build(const std::string& name, const char* vertexSource, const char* fragmentSource);
    void Use() const;
    unsigned Id() const { return m_Program; }

    void Set(const char* uniform, int value);
    void Set(const char* uniform, float value);
    void Set(const char* uniform, glm::vec2 value);
    void Set(const char* uniform, glm::vec3 value);
    void Set(const char* uniform, glm::vec4 value);
    void Set(const char* uniform, const glm::mat3& value);
    void Set(const char* uniform, const glm::mat4& value);

private:
    int Location(const char* uniform);

    unsigned m_Program = 0;
    std::unordered_map<std::string, int> m_Locations;
};

} // namespace engine::sdl
