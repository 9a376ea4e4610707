#include "board/PathShare.h"

#include "engine/Runtime.h"
#include "engine/Time.h"

namespace quillmere {

std::shared_ptr<PathShare::Path> PathShare::Take(const Path& raised) {
    int frame = engine::Time::FrameCount();
    // The cells are compared as well as the address: a raiser may build the
    // next raise's list where the last one stood.
    if (std::shared_ptr<Path> shared = m_Shared.lock())
        if (m_Raised == &raised && m_Frame == frame && m_Cells == raised) return shared;
    auto shared = std::make_shared<Path>(raised);
    m_Raised = &raised;
    m_Frame = frame;
    m_Cells = raised;
    m_Shared = shared;
    return shared;
}

PathShare& PathShare::Current() {
    return engine::Runtime::Current().Get<PathShare>();
}

} // namespace quillmere
