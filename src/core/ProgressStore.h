#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "core/SaveManager.h"
#include "core/SaveRecord.h"

namespace quillmere {

// The level flow's way to its save files, made so that a file that cannot
// be used costs the player nothing. Progress that cannot be written is kept
// in memory for the rest of the run and every later load answers with it, so
// play goes on with what was earned. A file that could not be read is left as
// it is and never written in this run: it may still hold progress.
class ProgressStore {
public:
    explicit ProgressStore(SaveManager saves = SaveManager()) : m_Saves(std::move(saves)) {}

    const SaveManager& Saves() const { return m_Saves; }

    // What the file holds, or what was kept in its place this run.
    template <class T>
    std::optional<T> Load(std::string_view fileType, std::string_view suffix) const;
    template <class T>
    SaveLoadResult<T> Read(std::string_view fileType, std::string_view suffix) const;
    // True when the record reached its file; otherwise it is kept in memory
    // and `Problem` says why.
    template <class T>
    bool Save(const T& record, std::string_view fileType, std::string_view suffix);
    // Leaves the file alone until the run ends, with the record standing in
    // for it; `reason` tells the player why progress is not stored there.
    void LeaveAlone(SaveRecord record, std::string_view fileType, std::string_view suffix, std::string reason);
    bool IsLeftAlone(std::string_view fileType, std::string_view suffix) const;

    // Why progress was last not stored, in a few words for the player; empty
    // when nothing failed since the last `ClearProblem`. `ProblemCount` counts
    // every failure, so a notice can tell a new one from one already shown.
    const std::string& Problem() const { return m_Problem; }
    std::uint32_t ProblemCount() const { return m_ProblemCount; }
    void ClearProblem() { m_Problem.clear(); }

private:
    struct Held {
        SaveRecord record;
        // Set for a file that could not be read: why it is never written.
        std::string leftAloneBecause;
    };

    static std::string Key(std::string_view fileType, std::string_view suffix);
    const Held* Find(std::string_view fileType, std::string_view suffix) const;
    bool Store(SaveRecord record, std::string_view fileType, std::string_view suffix,
               const std::function<bool(std::string&)>& write);
    void Fail(std::string problem);

    SaveManager m_Saves;
    std::map<std::string, Held, std::less<>> m_Held;
    std::string m_Problem;
    std::uint32_t m_ProblemCount = 0;
};

template <class T>
std::optional<T> ProgressStore::Load(std::string_view fileType, std::string_view suffix) const {
    return Read<T>(fileType, suffix).record;
}

template <class T>
SaveLoadResult<T> ProgressStore::Read(std::string_view fileType, std::string_view suffix) const {
    if (const Held* held = Find(fileType, suffix); held && std::holds_alternative<T>(held->record))
        return {SaveFileStatus::Loaded, std::get<T>(held->record), {}};
    return m_Saves.Read<T>(fileType, suffix);
}

template <class T>
bool ProgressStore::Save(const T& record, std::string_view fileType, std::string_view suffix) {
    return Store(record, fileType, suffix,
                 [&](std::string& cause) { return m_Saves.Save(record, fileType, suffix, &cause); });
}

} // namespace quillmere
