/*
 * Writes the level caption and switches the dimming panel together with the page.
 */
#include "ui/UI_GameSettings.h"

#include <string>

#include "level/GameManager.h"

namespace quillmere {

void UI_GameSettings::Awake() {
    if (txt_Level) txt_Level->text = std::string(level);
}

void UI_GameSettings::OnEnable() {
    if (blackPanel) blackPanel->SetActive(true);
    GameManager* game = GameManager::Instance();
    // The index counts from 0, so 11 reads "LEVEL 12".
    if (txt_Level && game) txt_Level->text = std::string(level) + std::to_string(game->CurrentLevelGlobalIndex() + 1);
}

void UI_GameSettings::OnDisable() {
    if (blackPanel) blackPanel->SetActive(false);
}

} // namespace quillmere
