/*
 * Boils down what the interface's drawing depends on to one 64-bit number, which the renderer
 * compares with the last one to skip its layout. The screen size goes in first, then each root
 * canvas in drawing order, and from there a recursive walk feeds the active objects into the same
 * Fingerprint. Placements are read as they stand, so the canvases must be brought up to date
 * before the number is taken.
 */
#include "platform/sdl/InterfaceLook.h"

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RawImage.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Texture.h"
#include "engine/Transform.h"
#include "platform/sdl/Fingerprint.h"

namespace engine::sdl {

namespace {

// The size goes in first so that neighbouring texts cannot run together: "ab" then "c" would
// otherwise add the same characters as "a" then "bc".
void AddText(Fingerprint& look, std::string_view text) {
    look.Add(text.size());
    look.Add(text);
}

void AddGraphic(const Graphic& graphic, Fingerprint& look) {
    look.Add(graphic.color);
    if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
        look.Add(image->sprite.get());
        look.Add(image->type);
        look.Add(image->fillMethod);
        look.Add(image->fillOrigin);
        look.Add(image->fillClockwise);
        look.Add(image->preserveAspect);
        look.Add(image->FillAmount());
    } else if (const auto* raw = dynamic_cast<const RawImage*>(&graphic)) {
        look.Add(raw->texture.get());
        // The id is added beside the address, so a texture object that stays but gets another id
        // counts as a change.
        look.Add(raw->texture ? raw->texture->id : 0);
        look.Add(raw->uvRect);
    } else if (const auto* text = dynamic_cast<const Text*>(&graphic)) {
        AddText(look, text->text);
        look.Add(text->fontSize);
        look.Add(text->alignment);
        look.Add(text->wrap);
    }
}

// The canvas groups on an object fade every graphic below it.
void AddGroups(const GameObject& object, Fingerprint& look) {
    for (const auto& component : object.Components()) {
        const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
        if (!group) continue;
        look.Add(group);
        look.Add(group->IsAlive() && group->Enabled());
        look.Add(group->Alpha());
    }
}

} // namespace

std::uint64_t InterfaceLook::Of() {
    Fingerprint look;
    const Screen& screen = Screen::Current();
    look.Add(screen.Width());
    look.Add(screen.Height());
    for (const Canvas* canvas : Canvas::RootCanvasesInOrder()) {
        look.Add(canvas);
        look.Add(canvas->sortingOrder);
        look.Add(canvas->referenceResolution);
        look.Add(canvas->scaleMode);
        look.Add(canvas->matchWidthOrHeight);
        // AddTree starts at the canvas's own object, so the groups on its ancestors have to be
        // added here.
        for (const GameObject* above = canvas->GetGameObject().Parent(); above; above = above->Parent())
            AddGroups(*above, look);
        AddTree(canvas->GetGameObject(), look);
    }
    return look.Value();
}

void InterfaceLook::AddTree(const GameObject& object, Fingerprint& look) {
    look.Add(&object);
    look.Add(object.ActiveSelf());
    // Nothing below an inactive object is drawn, so changes there leave the number alone until it
    // is active again.
    if (!object.ActiveSelf()) return;
    // The laid-out placement: with the parent's rectangle, these give the element's corners.
    const Transform& transform = object.GetTransform();
    look.Add(transform.LocalPosition());
    look.Add(transform.LocalRotation());
    look.Add(transform.LocalScale());
    for (const auto& component : object.Components()) {
        const Component* c = component.get();
        const bool on = c->IsAlive() && c->Enabled();
        look.Add(c);
        look.Add(on);
        // A component that is off adds only its address and that state: editing its values costs
        // no new layout.
        if (!on) continue;
        if (const auto* rect = dynamic_cast<const RectTransform*>(c)) {
            look.Add(rect->AnchorMin());
            look.Add(rect->AnchorMax());
            look.Add(rect->Pivot());
            look.Add(rect->SizeDelta());
        } else if (const auto* graphic = dynamic_cast<const Graphic*>(c)) {
            AddGraphic(*graphic, look);
        } else if (const auto* group = dynamic_cast<const CanvasGroup*>(c)) {
            look.Add(group->Alpha());
        }
    }
    // The count keeps tree shapes apart: without it, a child followed by its sibling would add the
    // same sequence as a child followed by a grandchild.
    look.Add(object.Children().size());
    for (const auto& child : object.Children()) AddTree(*child, look);
}

} // namespace engine::sdl
