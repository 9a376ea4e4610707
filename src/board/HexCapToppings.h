#pragma once

#include <vector>

#include "engine/Component.h"

namespace quillmere {

class QuestData_Terraformer;

// A topping of a hex piece (a tree, a boat, a field of flowers). With no
// terraforms listed it is always shown; otherwise it stays hidden until the
// piece receives one of them.
class HexCapToppings : public engine::Component {
public:
    const std::vector<const QuestData_Terraformer*>& TerraformRequired() const { return terraformRequired; }

    // Authored.
    std::vector<const QuestData_Terraformer*> terraformRequired;
};

} // namespace quillmere
