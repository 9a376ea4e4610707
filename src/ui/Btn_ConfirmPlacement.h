#pragma once

#include <vector>

#include "engine/Color.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "ui/UI_Button.h"

namespace quillmere {

// A button whose images (its own and those below it) turn grey when it cannot be used.
class Btn_ConfirmPlacement : public UI_Button {
public:
    engine::Color uninteractableColor = engine::Color::FromBytes(160, 160, 160);

protected:
    void OnInteractabilitySet() override;

private:
    std::vector<engine::Ref<engine::Image>> m_Images;
    bool m_ImagesFound = false;
};

} // namespace quillmere
