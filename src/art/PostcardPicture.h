#pragma once

#include <string>

#include "art/Image.h"

namespace quillmere::art {

class TextPainter;

// The finished postcard the player keeps: the picture of the board over a
// paper band that carries the typed message.
class PostcardPicture {
public:
    PostcardPicture() = delete;

    // The band's height as a share of the picture's.
    static constexpr float kBandShare = 0.14f;

    // Without a message, or without a font to write it, the band stays plain.
    static Image Compose(const Image& picture, const std::string& message, const TextPainter* painter);
};

} // namespace quillmere::art
