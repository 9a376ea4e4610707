/*
 * Redirects the game's folders for the object's lifetime and undoes only what it set up itself.
 */
#include "app/BotHome.h"

#include <random>
#include <string>
#include <system_error>

#include "engine/Folders.h"

namespace quillmere {

BotHome::BotHome() {
    if (auto home = engine::Folders::Home()) {
        m_Folder = *home;
        return;
    }
    std::random_device entropy;
    m_Folder = std::filesystem::temp_directory_path() / ("quillmere-bot-" + std::to_string(entropy()));
    m_Temporary = true;
    engine::Folders::SetHome(m_Folder);
}

BotHome::~BotHome() {
    if (!m_Temporary) return;
    // The override goes first, so the game's folders never point at a deleted one.
    engine::Folders::SetHome(std::nullopt);
    std::error_code ignored;
    // With an error code, a failed removal doesn't throw out of the destructor.
    std::filesystem::remove_all(m_Folder, ignored);
}

} // namespace quillmere
