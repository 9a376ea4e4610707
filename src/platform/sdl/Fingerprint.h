#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace engine::sdl {

// A running FNV-1a hash over raw values: cheap enough to take over every
// drawn object each frame, to tell whether a cached picture is still right.
class Fingerprint {
public:
    void Add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) m_Value = (m_Value ^ bytes[i]) * 1099511628211ull;
    }
    // Plain values only: a string's bytes would be its pointer, not its text.
    template <class T>
    requires std::is_trivially_copyable_v<T>
    void Add(const T& value) { Add(&value, sizeof(T)); }
    void Add(std::string_view text) { Add(text.data(), text.size()); }
    std::uint64_t Value() const { return m_Value; }

private:
    std::uint64_t m_Value = 14695981039346656037ull;
};

} // namespace engine::sdl
