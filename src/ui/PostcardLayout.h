#pragma once

#include <string>

#include "engine/GameObject.h"
#include "ui/UI_GameOver.h"
#include "ui/UI_Screenshot.h"

namespace quillmere {

// The postcard page over the whole screen: a card with the picture in its
// frame, the message field under it, the share and close buttons, and a line
// that tells where the picture went. The postcard button slides in from the
// right edge of an end page.
class PostcardLayout {
public:
    PostcardLayout() = delete;

    static UI_Screenshot& Build(engine::GameObject& screen, const std::string& shareLink);
    // The end page's postcard button: takes the picture and opens the postcard.
    static void AddButton(UI_GameOver& endPage, UI_Screenshot& postcard);
};

} // namespace quillmere
