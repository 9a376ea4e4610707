#pragma once

#include <string>

namespace engine {

// One piece of a text: plain characters, or an inline sprite by name.
struct TextRun {
    enum class Kind { Text, Sprite };

    Kind kind = Kind::Text;
    std::string value;

    static TextRun Plain(std::string text) { return {Kind::Text, std::move(text)}; }
    static TextRun SpriteNamed(std::string name) { return {Kind::Sprite, std::move(name)}; }

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

} // namespace engine
