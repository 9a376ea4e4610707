/*
 * Supplies the default page behaviour: Sleep stops input but leaves the object active and its
 * callback uncalled.
 */
#include "ui/UI_Page.h"

#include "engine/GameObject.h"

namespace quillmere {

void UI_Page::Wake() {
    inputEnabled = true;
    GetGameObject().SetActive(true);
}

void UI_Page::Sleep(Callback /*onClosed*/) {
    inputEnabled = false;
}

} // namespace quillmere
