#include "board/BoardSeams.h"

#include "engine/Runtime.h"

namespace quillmere {

BoardSeams& BoardSeams::Current() { return engine::Runtime::Current().Get<BoardSeams>(); }

} // namespace quillmere
