/*
 * Presets the pawn hook with Pawn::HandOverPath and fetches the current runtime's set of hooks.
 */
#include "board/BoardSeams.h"

#include "board/Pawn.h"

#include "engine/Runtime.h"

namespace quillmere {

BoardSeams::BoardSeams() : pawnPathFound(&Pawn::HandOverPath) {}

BoardSeams& BoardSeams::Current() {
    return engine::Runtime::Current().Get<BoardSeams>();
}

} // namespace quillmere
