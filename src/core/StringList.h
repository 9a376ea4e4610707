#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillmere {

// A growable list of strings that keeps what the platform's generic list
// stores of itself: its capacity, which grows 0, 4, 8, 16, ... as items are
// added, and a version that counts the changes. The save files hold both, so
// a list read from a file is written back byte for byte.
class StringList {
public:
    // The largest capacity the platform's list grows to.
    static constexpr std::int32_t MaxCapacity = 0x7FEFFFFF;

    StringList() = default;
    // A list as it was stored; the capacity is raised to the item count when
    // it is smaller.
    StringList(std::vector<std::string> items, std::int32_t capacity, std::int32_t version);

    void Add(std::string item);
    bool Contains(std::string_view item) const;

    std::size_t Count() const { return m_Items.size(); }
    bool Empty() const { return m_Items.empty(); }
    const std::string& operator[](std::size_t index) const { return m_Items[index]; }
    const std::vector<std::string>& Items() const { return m_Items; }
    std::vector<std::string>::const_iterator begin() const { return m_Items.begin(); }
    std::vector<std::string>::const_iterator end() const { return m_Items.end(); }

    std::int32_t Capacity() const { return m_Capacity; }
    std::int32_t Version() const { return m_Version; }

    bool operator==(const StringList&) const = default;

private:
    std::vector<std::string> m_Items;
    std::int32_t m_Capacity = 0;
    std::int32_t m_Version = 0;
};

} // namespace quillmere
