/*
 * Holds the strings in a vector and tracks capacity and version as plain numbers beside it,
 * independent of the vector's own storage.
 */
#include "core/StringList.h"

#include <algorithm>
#include <utility>

namespace quillmere {

namespace {

// Doubling alone would leave a capacity of 0 at 0.
constexpr std::int32_t FirstCapacity = 4;

} // namespace

StringList::StringList(std::vector<std::string> items, std::int32_t capacity, std::int32_t version)
    : m_Items(std::move(items)), m_Capacity(capacity), m_Version(version) {
    const auto count = static_cast<std::int64_t>(m_Items.size());
    if (m_Capacity < count) m_Capacity = static_cast<std::int32_t>(std::min<std::int64_t>(count, MaxCapacity));
}

void StringList::Add(std::string item) {
    const auto count = static_cast<std::int64_t>(m_Items.size());
    if (count == m_Capacity) {
        // A full list of 4 goes to 8. Doubling in 64 bits cannot overflow before the cap applies,
        // and count + 1 makes sure the new item fits.
        const std::int64_t doubled = m_Capacity == 0 ? FirstCapacity : std::int64_t{m_Capacity} * 2;
        m_Capacity = static_cast<std::int32_t>(std::max(std::min<std::int64_t>(doubled, MaxCapacity), count + 1));
    }
    m_Items.push_back(std::move(item));
    // The platform's counter wraps around.
    m_Version = static_cast<std::int32_t>(static_cast<std::uint32_t>(m_Version) + 1u);
}

bool StringList::Contains(std::string_view item) const {
    return std::find(m_Items.begin(), m_Items.end(), item) != m_Items.end();
}

} // namespace quillmere
