/*
 * Fills a legend line by writing a sprite tag and a word into the first text found under the
 * object's children.
 */
#include "ui/UI_QuestTooltip_HexLegend.h"

#include "core/HexagonData.h"
#include "engine/GameObject.h"
#include "engine/Text.h"

namespace quillmere {

void UI_QuestTooltip_HexLegend::Init(const HexagonData& hex, const std::string& text) {
    for (const auto& child : GetGameObject().Children()) {
        if (auto* label = child->GetComponentInChildren<engine::Text>(true)) {
            label->text = "<sprite name=" + hex.HexName() + "> " + text;
            // Later labels keep their own text.
            return;
        }
    }
}

} // namespace quillmere
