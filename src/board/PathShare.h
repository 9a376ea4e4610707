#pragma once

#include <memory>
#include <vector>

namespace quillmere {

class GridSlot;

// The pawns handed one list by one raise of `PathFound` walk that one list
// together, so a pawn that turns back at the end reverses it for all of them.
// The bus hands each handler the raised list read-only; the first pawn that
// takes it makes the shared list, and the pawns after it in the same raise
// find it here. One per runtime (`Runtime::Get<PathShare>()`).
class PathShare {
public:
    using Path = std::vector<GridSlot*>;

    // The shared list for the raised one: the list made earlier in the same
    // frame for the same raised list with the same cells while a pawn still
    // walks it, else a new copy.
    std::shared_ptr<Path> Take(const Path& raised);

    static PathShare& Current();

private:
    const Path* m_Raised = nullptr;
    int m_Frame = -1;
    Path m_Cells;
    std::weak_ptr<Path> m_Shared;
};

} // namespace quillmere
