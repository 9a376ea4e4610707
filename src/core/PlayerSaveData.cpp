/*
 * Takes over the given list, or starts with an empty one.
 */
#include "core/PlayerSaveData.h"

#include <utility>

namespace quillmere {

PlayerSaveData::PlayerSaveData(std::optional<StringList> list)
    : encounteredQuest(list ? std::move(*list) : StringList()) {}

} // namespace quillmere
