#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace quillmere {

// Shows or hides an authored part of the interface, which may be absent.
class ObjectSwitch {
public:
    ObjectSwitch() = delete;

    static void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
        if (object) object->SetActive(active);
    }
    // The object a component lives on.
    template <class T>
    static void SetActive(const engine::Ref<T>& component, bool active) {
        if (component) component->GetGameObject().SetActive(active);
    }
};

} // namespace quillmere
