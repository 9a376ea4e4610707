/*
 * Shows the achievement definitions a page at a time, joined with the player's own records.
 * Opening the screen goes through Wake to ShowPage, which clamps the page number, rebuilds the
 * rows and writes the page counter. Definitions and records are asked of the games service anew
 * for each fill, so the screen keeps only the page number between calls.
 */
#include "ui/UI_Achievements.h"

#include <algorithm>

#include "core/LocalGamesService.h"
#include "engine/Runtime.h"
#include "ui/InterfaceBuilder.h"

namespace quillmere {

namespace {

using B = InterfaceBuilder;

void AddRow(engine::GameObject& parent, int index, float height, const AchievementDefinition& definition,
            const Achievement& achievement) {
    // Rows hang down from the parent's top edge. With a height of 150, row 0 is centred at -75 and
    // row 1 at -225, and each plate is 130 tall, which leaves a gap of 20.
    const float y = -static_cast<float>(index) * height - height * 0.5f;
    engine::GameObject& row =
        B::Element(parent, "row_" + definition.id, {{0.5f, 1.0f}, {0.0f, y}, {860.0f, height - 20.0f}});
    B::Picture(row, achievement.completed ? B::kAccent.WithAlpha(0.35f) : B::kInk.WithAlpha(0.06f), "UI_Panel");
    B::Picture(row, "img_State", {{0.0f, 0.5f}, {80.0f, 0.0f}, {90.0f, 90.0f}},
               achievement.completed ? B::kAccent : B::kInk.WithAlpha(0.25f),
               achievement.completed ? "UI_Check" : "UI_Lock");
    // The name over two lines of description, both clear of the progress at the right.
    B::Label(row, "txt_Name", {{0.0f, 1.0f}, {160.0f, -36.0f}, {500.0f, 50.0f}, {0.0f, 0.5f}}, definition.name, 38.0f,
             engine::Alignment::MiddleLeft);
    B::Label(row, "txt_Description", {{0.0f, 0.0f}, {160.0f, 36.0f}, {500.0f, 64.0f}, {0.0f, 0.5f}},
             definition.description, 28.0f, engine::Alignment::MiddleLeft, B::kInk.WithAlpha(0.75f));
    B::Label(row, "txt_Progress", {{1.0f, 0.5f}, {-95.0f, 0.0f}, {160.0f, 60.0f}},
             UI_Achievements::ProgressText(definition, achievement), 34.0f);
}

} // namespace

std::string UI_Achievements::ProgressText(const AchievementDefinition& definition, const Achievement& achievement) {
    if (definition.IsIncremental()) {
        // A completed achievement shows its full count whatever steps are stored, and a stored
        // count outside the range is pulled in, so 12 of 10 reads 10/10.
        const std::int32_t steps = achievement.completed
                                       ? definition.totalSteps
                                       : std::clamp(achievement.currentSteps, 0, definition.totalSteps);
        return std::to_string(steps) + "/" + std::to_string(definition.totalSteps);
    }
    return achievement.completed ? "Unlocked" : "Locked";
}

void UI_Achievements::ServeAchievementsScreen(LocalGamesService& service) {
    // The service keeps the callback, so it holds a reference that is tested before use and not a
    // bare pointer.
    const engine::Ref<UI_Achievements> self = this;
    service.showAchievementsScreen = [self] {
        if (self) self->Wake();
    };
}

void UI_Achievements::Wake() {
    UI_Page::Wake();
    // Each opening starts again at the first page, and this call is also what fills the rows.
    ShowPage(0);
}

int UI_Achievements::PageCount() const {
    const auto count = static_cast<int>(engine::Runtime::Current().Get<LocalGamesService>().Definitions().size());
    // Rounds up, so 20 definitions at 9 rows give (20 + 8) / 9 = 3 pages. The result is at least 1
    // even with no definitions, which keeps the upper bound in ShowPage from falling below 0.
    return rowsPerPage > 0 ? std::max(1, (count + rowsPerPage - 1) / rowsPerPage) : 1;
}

void UI_Achievements::ShowPage(int page) {
    m_Page = std::clamp(page, 0, PageCount() - 1);
    FillRows();
    if (pageText) pageText->text = std::to_string(m_Page + 1) + "/" + std::to_string(PageCount());
}

void UI_Achievements::Sleep(Callback onClosed) {
    // The base gets no callback; onClosed is run here instead, after the object is inactive, so
    // the caller finds the screen already closed.
    UI_Page::Sleep(nullptr);
    GetGameObject().SetActive(false);
    if (onClosed) onClosed();
}

void UI_Achievements::FillRows() {
    if (!rowsParent) return;
    engine::Runtime& runtime = engine::Runtime::Current();
    std::vector<engine::GameObject*> old;
    // The children are copied to a list first, so that destroying rows cannot disturb the loop
    // over the parent's own list.
    for (const auto& child : rowsParent->Children()) old.push_back(child.get());
    for (engine::GameObject* row : old) runtime.Destroy(*row);
    const LocalGamesService& service = runtime.Get<LocalGamesService>();
    const std::vector<Achievement> player = service.PlayerAchievements();
    const auto& definitions = service.Definitions();
    // Page 2 at 9 rows starts at definition 18. The index within the page runs separately, since
    // it sets the row's position.
    const std::size_t first = static_cast<std::size_t>(m_Page) * static_cast<std::size_t>(std::max(rowsPerPage, 0));
    int index = 0;
    for (std::size_t i = first; i < definitions.size() && index < rowsPerPage; ++i) {
        const AchievementDefinition& definition = definitions[i];
        // An achievement the player has no record of keeps this fresh entry, so its row is still
        // shown.
        Achievement achievement{definition.id};
        for (const Achievement& mine : player)
            if (mine.id == definition.id) achievement = mine;
        AddRow(*rowsParent, index++, rowHeight, definition, achievement);
    }
}

} // namespace quillmere
