/*
 * Gives the whole card the paper colour first, then copies the picture to the top, so the rows
 * below it are already a blank band when the message is drawn.
 */
#include "art/PostcardPicture.h"

#include <algorithm>
#include <cmath>

#include "art/TextPainter.h"

namespace quillmere::art {

Image PostcardPicture::Compose(const Image& picture, const std::string& message, const TextPainter* painter) {
    // A picture 500 pixels high gets a 70 pixel band; the lower limit keeps one row for a tiny
    // picture.
    const int band = std::max(1, static_cast<int>(std::lround(static_cast<float>(picture.Height()) * kBandShare)));
    // The game's paper and ink.
    const engine::Color paper = engine::Color::FromBytes(250, 244, 230);
    const engine::Color ink = engine::Color::FromBytes(62, 56, 52);
    Image card(picture.Width(), picture.Height() + band, paper);
    card.Blit(picture, 0, 0);
    if (painter && painter->Ok() && !message.empty()) {
        const float width = static_cast<float>(picture.Width());
        const glm::vec2 centre{width * 0.5f, static_cast<float>(picture.Height()) + static_cast<float>(band) * 0.5f};
        painter->Draw(card, message, centre, static_cast<float>(band) * 0.42f, width * 0.9f, ink);
    }
    return card;
}

} // namespace quillmere::art
