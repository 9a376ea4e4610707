/*
 * Builds a mask by OR-ing one bit per name; a name that gets no layer (-1) adds nothing.
 */
#include "engine/LayerMask.h"

#include "engine/Layers.h"

namespace engine {

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    Layers& layers = Layers::Current();
    LayerMask mask;
    for (std::string_view name : names) mask = mask | FromLayer(layers.NameToLayer(name));
    return mask;
}

} // namespace engine
