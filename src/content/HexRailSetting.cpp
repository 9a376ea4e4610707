#include "content/HexRailSetting.h"

#include <functional>
#include <vector>

#include "art/HexMetrics.h"
#include "board/Cart.h"
#include "board/CartSpawner.h"
#include "board/HexRail.h"
#include "board/RailStation.h"
#include "content/GameTemplates.h"
#include "core/HexagonData.h"
#include "engine/GameObject.h"
#include "engine/TemplateRegistry.h"

namespace quillmere {

namespace {

using Build = std::function<void(engine::GameObject&)>;

// Registers the template again: its own build, then the extra step.
void Extend(engine::TemplateRegistry& templates, const TemplateRef& ref, Build extra) {
    const engine::Template* found = ref.Resolve(templates);
    if (!found) return;
    Build own = found->build;
    templates.Register(ref.name, [own, extra](engine::GameObject& root) {
        if (own) own(root);
        extra(root);
    });
}

// The cart rides over the cells' ground like a pawn walks: its root stands on
// the ground under the spawner, its body stays on the cap's top, and it
// rides a cell in 0.6 seconds, easing off and into standstill at a ride's ends.
void MakeCart(engine::GameObject& root) {
    if (root.GetComponent<Cart>()) return;
    const float capBase = art::HexMetrics::CapBase;
    root.GetTransform().SetLocalPosition(root.GetTransform().LocalPosition() - glm::vec3(0.0f, capBase, 0.0f));
    for (const auto& child : root.Children())
        child->GetTransform().SetLocalPosition(child->GetTransform().LocalPosition() + glm::vec3(0.0f, capBase, 0.0f));
    GameTemplates::SetWalkingPace(root.AddComponent<Cart>());
}

} // namespace

void HexRailSetting::AddTo(engine::GameObject& cap) const {
    if (cap.GetComponent<HexRail>()) return;
    HexRail& rail = cap.AddComponent<HexRail>();
    rail.isRailStart = start;
    rail.nonJointableData = unjoined;
    if (!start || cart.IsEmpty()) return;
    engine::GameObject& waiting = cap.CreateChild("CartSpawner");
    waiting.SetActive(false);
    waiting.AddComponent<CartSpawner>().cartPrefab = cart;
    cap.AddComponent<RailStation>().spawner = &waiting;
}

void HexRailSetting::Dress(engine::TemplateRegistry& templates) const {
    if (!hex) return;
    std::vector<TemplateRef> caps;
    for (const HexagonViewSpawn& look : hex->Prefabs()) caps.push_back(look.hexCap);
    for (const TemplateRef& cap : hex->PathfinderHexCapPrefabs()) caps.push_back(cap);
    HexRailSetting setting = *this;
    for (const TemplateRef& cap : caps)
        Extend(templates, cap, [setting](engine::GameObject& root) { setting.AddTo(root); });
    if (!cart.IsEmpty()) Extend(templates, cart, MakeCart);
}

} // namespace quillmere
