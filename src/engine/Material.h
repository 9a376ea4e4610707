#pragma once

#include <map>
#include <string>

#include "engine/Color.h"

namespace engine {

// What a renderer draws with: a shader by name, an optional texture by name,
// and named colour and float properties ("_BaseColor", "_Alpha"). Shared
// materials are held through shared_ptr; a renderer that needs a change of
// its own takes a copy (MeshRenderer::GetMaterial).
class Material {
public:
    static constexpr const char* BaseColor = "_BaseColor";

    Material() = default;
    explicit Material(std::string name, std::string shader = "Lit")
        : m_Name(std::move(name)), m_Shader(std::move(shader)) {}

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& Shader() const { return m_Shader; }
    void SetShader(std::string shader) { m_Shader = std::move(shader); }
    // Empty when the material has no texture.
    const std::string& Texture() const { return m_Texture; }
    void SetTexture(std::string texture) { m_Texture = std::move(texture); }

    bool HasColor(const std::string& property) const { return m_Colors.count(property) != 0; }
    // The fallback when the property was never set.
    Color GetColor(const std::string& property, Color fallback = Color::White()) const;
    void SetColor(const std::string& property, Color color) { m_Colors[property] = color; }

    bool HasFloat(const std::string& property) const { return m_Floats.count(property) != 0; }
    float GetFloat(const std::string& property, float fallback = 0.0f) const;
    void SetFloat(const std::string& property, float value) { m_Floats[property] = value; }

    const std::map<std::string, Color>& Colors() const { return m_Colors; }
    const std::map<std::string, float>& Floats() const { return m_Floats; }

private:
    std::string m_Name;
    std::string m_Shader = "Lit";
    std::string m_Texture;
    std::map<std::string, Color> m_Colors;
    std::map<std::string, float> m_Floats;
};

} // namespace engine
