#pragma once

#include <filesystem>
#include <optional>

namespace quillmere {

// Keeps the bot's saves away from the player's: while it lives, the game's
// folders point at the --home folder when one was given, else at a fresh
// temporary folder that is removed again at the end.
class BotHome {
public:
    BotHome();
    ~BotHome();
    BotHome(const BotHome&) = delete;
    BotHome& operator=(const BotHome&) = delete;

    const std::filesystem::path& Folder() const { return m_Folder; }

private:
    std::filesystem::path m_Folder;
    bool m_Temporary = false;
};

} // namespace quillmere
