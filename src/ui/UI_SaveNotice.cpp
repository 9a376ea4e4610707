/*
 * Shows the save problems that GameManager hands over, each on a panel that hides itself after
 * kShowSeconds.
 */
#include "ui/UI_SaveNotice.h"

#include "engine/Time.h"
#include "level/GameManager.h"
#include "ui/InterfaceBuilder.h"
#include "ui/ObjectSwitch.h"

namespace quillmere {

UI_SaveNotice& UI_SaveNotice::Build(engine::GameObject& parent) {
    using B = InterfaceBuilder;
    engine::GameObject& holder = B::Stretched(parent, "SaveNotice");
    // The component sits on the holder, not on the panel, so hiding the panel does not stop the
    // Update that has to show it again.
    UI_SaveNotice& notice = holder.AddComponent<UI_SaveNotice>();
    engine::Image& panel =
        B::Picture(holder, "pnl_SaveNotice", {{0.5f, 1.0f}, {0.0f, -90.0f}, {1000.0f, 110.0f}}, B::kPanelSolid);
    notice.pnl_Notice = &panel.GetGameObject();
    notice.txt_Notice =
        &B::Label(panel.GetGameObject(), "txt_SaveNotice", {{0.5f, 0.5f}, {0.0f, 0.0f}, {960.0f, 100.0f}}, "", 30.0f);
    panel.GetGameObject().SetActive(false);
    return notice;
}

void UI_SaveNotice::Update() {
    // A new problem replaces the text and restarts the full time, even while an earlier one is
    // showing.
    if (GameManager* game = GameManager::Instance())
        if (std::optional<std::string> problem = game->TakeSaveNotice()) {
            if (txt_Notice) txt_Notice->text = Lead + *problem;
            ObjectSwitch::SetActive(pnl_Notice, true);
            m_Remaining = kShowSeconds;
            return;
        }
    if (m_Remaining <= 0.0f) return;
    // Unscaled, so the notice also runs out while game time stands still.
    m_Remaining -= engine::Time::UnscaledDeltaTime();
    if (m_Remaining <= 0.0f) ObjectSwitch::SetActive(pnl_Notice, false);
}

} // namespace quillmere
