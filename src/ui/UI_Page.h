#pragma once

#include <functional>

#include "engine/Component.h"

namespace quillmere {

// The base of every page of the interface. Waking shows the page and lets it
// take input; putting it to sleep stops its input. Pages that animate their
// closing override Sleep and run the callback when the closing ends.
class UI_Page : public engine::Component {
public:
    using Callback = std::function<void()>;

    virtual void Wake();
    virtual void Sleep(Callback onClosed);

    bool InputEnabled() const { return inputEnabled; }

protected:
    bool inputEnabled = false;
};

} // namespace quillmere
