/*
 * Looks the cart template up in the current runtime on each enable; an empty reference is passed
 * over silently, an unregistered name logs a warning.
 */
#include "board/CartSpawner.h"

#include "engine/Log.h"
#include "engine/Runtime.h"

namespace quillmere {

void CartSpawner::OnEnable() {
    if (cartPrefab.IsEmpty()) return;
    engine::Runtime& runtime = engine::Runtime::Current();
    if (const engine::Template* cart = cartPrefab.Resolve(runtime.Templates()))
        runtime.Instantiate(*cart, &GetTransform());
    else
        engine::Log::Warning("Cart template \"" + cartPrefab.name + "\" is not registered");
}

} // namespace quillmere
