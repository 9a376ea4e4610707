#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "ui/UI_Page.h"

namespace quillmere {

class LocalGamesService;
struct Achievement;
struct AchievementDefinition;

// The games service's achievements screen on this machine: one row per
// achievement with its name, its description, its progress and whether it
// is unlocked, a page of rows at a time. The rows are written afresh every
// time the screen opens or turns a page.
class UI_Achievements : public UI_Page {
public:
    // Holds one row per achievement, top to bottom.
    engine::Ref<engine::GameObject> rowsParent;
    // "2/4": the page shown and the number of pages.
    engine::Ref<engine::Text> pageText;
    float rowHeight = 150.0f;
    int rowsPerPage = 9;

    void Wake() override;
    void Sleep(Callback onClosed) override;

    // "3/10" for an incremental achievement, "Unlocked" or "Locked" otherwise.
    static std::string ProgressText(const AchievementDefinition& definition, const Achievement& achievement);
    // Opens this screen when the games service is asked for its achievements screen.
    void ServeAchievementsScreen(LocalGamesService& service);

    // Clamped to the pages there are.
    void ShowPage(int page);
    int Page() const { return m_Page; }
    int PageCount() const;

private:
    void FillRows();

    int m_Page = 0;
};

} // namespace quillmere
