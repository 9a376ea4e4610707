/*
 * Looks up joint templates by run length and repairs a list of the wrong size.
 */
#include "board/HexJointDatabase.h"

#include <algorithm>

#include "engine/Log.h"

namespace quillmere {

TemplateRef HexJointDatabase::GetJointPrefab(std::int32_t index) const {
    // Both limits are tested because the list may differ from jointsAmount until it is repaired.
    if (index < 0 || index >= jointsAmount || static_cast<std::size_t>(index) >= jointPrefabs.size()) return {};
    return jointPrefabs[static_cast<std::size_t>(index)];
}

bool HexJointDatabase::CheckJointPrefabs() {
    std::size_t amount = static_cast<std::size_t>(std::max(jointsAmount, 0));
    if (jointPrefabs.size() == amount) return false;
    engine::Log::Error("You should add exactly 6 prefabas in the Database!");
    // Kept entries close up over gaps: with jointsAmount 3, {A, empty, B, C} becomes {A, B,
    // empty}.
    std::vector<TemplateRef> rebuilt;
    for (std::size_t i = 0; i < std::min(amount, jointPrefabs.size()); ++i)
        if (!jointPrefabs[i].IsEmpty()) rebuilt.push_back(jointPrefabs[i]);
    rebuilt.resize(amount);
    jointPrefabs = std::move(rebuilt);
    return true;
}

} // namespace quillmere
