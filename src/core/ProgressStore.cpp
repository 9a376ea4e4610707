/*
 * Keeps records in memory, keyed by file type and suffix, when their files cannot take them. Store
 * either writes through the given callback or holds the record, and Find lets reads see a held
 * record before the file. A non-empty reason on a held entry blocks writing.
 */
#include "core/ProgressStore.h"

namespace quillmere {

std::string ProgressStore::Key(std::string_view fileType, std::string_view suffix) {
    std::string key(fileType);
    key += suffix;
    return key;
}

const ProgressStore::Held* ProgressStore::Find(std::string_view fileType, std::string_view suffix) const {
    auto found = m_Held.find(Key(fileType, suffix));
    return found == m_Held.end() ? nullptr : &found->second;
}

void ProgressStore::LeaveAlone(SaveRecord record, std::string_view fileType, std::string_view suffix,
                               std::string reason) {
    // Fail copies the reason first, because the next line moves it away.
    Fail(reason);
    m_Held.insert_or_assign(Key(fileType, suffix), Held{std::move(record), std::move(reason)});
}

bool ProgressStore::IsLeftAlone(std::string_view fileType, std::string_view suffix) const {
    const Held* held = Find(fileType, suffix);
    return held && !held->leftAloneBecause.empty();
}

bool ProgressStore::Store(SaveRecord record, std::string_view fileType, std::string_view suffix,
                          const std::function<bool(std::string&)>& write) {
    const std::string key = Key(fileType, suffix);
    auto held = m_Held.find(key);
    if (held != m_Held.end() && !held->second.leftAloneBecause.empty()) {
        // The write is skipped, but the newest record replaces the held one so later loads see it.
        held->second.record = std::move(record);
        Fail(held->second.leftAloneBecause);
        return false;
    }
    std::string cause;
    if (write(cause)) {
        // The file is now current, so reads return to it.
        if (held != m_Held.end()) m_Held.erase(held);
        return true;
    }
    // The empty reason lets the next save try the file again.
    m_Held.insert_or_assign(key, Held{std::move(record), {}});
    Fail(std::move(cause));
    return false;
}

void ProgressStore::Fail(std::string problem) {
    m_Problem = std::move(problem);
    ++m_ProblemCount;
}

} // namespace quillmere
