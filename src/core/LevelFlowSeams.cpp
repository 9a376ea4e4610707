/*
 * Looks the hooks up on each call, so they follow the current runtime.
 */
#include "core/LevelFlowSeams.h"

#include "engine/Runtime.h"

namespace quillmere {

LevelFlowSeams& LevelFlowSeams::Current() {
    return engine::Runtime::Current().Get<LevelFlowSeams>();
}

} // namespace quillmere
