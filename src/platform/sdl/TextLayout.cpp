/*
 * Turns runs of text and inline sprites into positioned quads. The runs are flattened into one
 * token list, which is split into index ranges, one a line; each range is then measured and placed
 * from the top line down. Measuring and placing walk the same tokens separately, so a change to an
 * advance or to kerning has to be made in both or aligned lines drift. Lines that do not fit the
 * box's height are still laid out and counted.
 */
#include "platform/sdl/TextLayout.h"

#include <algorithm>

#include "platform/sdl/GlyphAtlas.h"

namespace engine::sdl {

namespace {

// Either a character or, when sprite is not empty, an inline picture; the tests for space and
// break check sprite first because a picture's codepoint is 0.
struct Token {
    char32_t codepoint = 0;
    std::string sprite;
    bool IsSpace() const { return sprite.empty() && codepoint == U' '; }
    bool IsBreak() const { return sprite.empty() && codepoint == U'\n'; }
};

// Decodes one UTF-8 sequence; malformed bytes read as U+FFFD and advance one byte.
char32_t Decode(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    // The lead byte's high bits give the sequence length; 0 marks a stray continuation byte or a
    // lead that UTF-8 does not use.
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || at + static_cast<std::size_t>(length) > text.size()) {
        ++at;
        return 0xFFFD;
    }
    // The mask keeps the lead's payload bits: for C3 A9 the length is 2, C3 & 1F gives 3, and
    // shifting by 6 and adding 29 gives E9, which is é.
    char32_t value = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(at + static_cast<std::size_t>(i));
        // Only the lead is skipped here, so the byte that broke the sequence is decoded afresh and
        // a plain letter after a cut sequence survives.
        if ((next & 0xC0) != 0x80) {
            ++at;
            return 0xFFFD;
        }
        value = (value << 6) | (next & 0x3F);
    }
    at += static_cast<std::size_t>(length);
    return value;
}

std::vector<Token> Tokenize(const std::vector<TextRun>& runs) {
    std::vector<Token> tokens;
    for (const TextRun& run : runs) {
        if (run.kind == TextRun::Kind::Sprite) {
            tokens.push_back({0, run.value});
            continue;
        }
        for (std::size_t at = 0; at < run.value.size();) {
            const char32_t codepoint = Decode(run.value, at);
            // Dropping the carriage return makes "\r\n" a single line break.
            if (codepoint == U'\r') continue;
            tokens.push_back({codepoint == U'\t' ? U' ' : codepoint, {}});
        }
    }
    return tokens;
}

class Builder {
public:
    // Keeps references to the atlas and the box, so both must outlive the builder. The scale takes
    // baked glyph measures to the asked size: a font baked at 48 and shown at 36 gives 0.75.
    Builder(const GlyphAtlas& atlas, const TextBox& box)
        : m_Atlas(atlas), m_Box(box), m_Scale(box.fontSize / atlas.BakeSize()) {}

    float Advance(const Token& token, const Token* previous) const {
        // Must equal the step Line takes after a sprite: one font size for the picture and 0.05 of
        // it on either side.
        if (!token.sprite.empty()) return m_Box.fontSize * 1.1f;
        float advance = m_Atlas.Find(token.codepoint).advance * m_Scale;
        if (previous && previous->sprite.empty())
            advance += m_Atlas.Kerning(previous->codepoint, token.codepoint) * m_Scale;
        return advance;
    }

    // Splits the tokens into lines of [begin, end) ranges, wrapping whole words.
    std::vector<std::pair<std::size_t, std::size_t>> Lines(const std::vector<Token>& tokens) const {
        std::vector<std::pair<std::size_t, std::size_t>> lines;
        std::size_t begin = 0;
        float width = 0.0f;
        std::size_t i = 0;
        while (i < tokens.size()) {
            if (tokens[i].IsBreak()) {
                lines.emplace_back(begin, i);
                // The break belongs to neither range, so two breaks in a row give an empty line
                // between them.
                begin = ++i;
                width = 0.0f;
                continue;
            }
            // A word is a run of tokens up to the next space or break, sprites included, while a
            // space is a word of its own. At least one token is taken each time, so the loop moves
            // on.
            std::size_t wordEnd = i;
            float wordWidth = 0.0f;
            while (wordEnd < tokens.size() && !tokens[wordEnd].IsBreak() &&
                   (wordEnd == i || !tokens[wordEnd].IsSpace())) {
                wordWidth += Advance(tokens[wordEnd], wordEnd > i ? &tokens[wordEnd - 1] : nullptr);
                if (tokens[wordEnd].IsSpace()) {
                    ++wordEnd;
                    break;
                }
                ++wordEnd;
            }
            // In a box 100 wide, a line at 90 meets a word of 30 and breaks before it. A word
            // wider than the box stays whole, and since width must be above 0 it gets no empty
            // line before it. Spaces do not start a new line; they hang past the edge, and Width
            // leaves them out at the end.
            if (m_Box.wrap && width > 0.0f && width + wordWidth > m_Box.size.x && !tokens[i].IsSpace()) {
                lines.emplace_back(begin, i);
                begin = i;
                width = 0.0f;
            }
            width += wordWidth;
            i = wordEnd;
        }
        // Added even when nothing is left, so empty text counts as one line and a final break
        // opens one more.
        lines.emplace_back(begin, tokens.size());
        return lines;
    }

    float Width(const std::vector<Token>& tokens, std::size_t begin, std::size_t end) const {
        while (end > begin && tokens[end - 1].IsSpace()) --end;
        float width = 0.0f;
        for (std::size_t i = begin; i < end; ++i) width += Advance(tokens[i], i > begin ? &tokens[i - 1] : nullptr);
        return width;
    }

    void Line(const std::vector<Token>& tokens, std::size_t begin, std::size_t end, float baseline, float width,
              TextLayoutResult& out) const {
        // The room left is shared out by the alignment: 100 wide with a line of 60 and a share of
        // 0.5 starts at 20. A line wider than the box makes the room negative and starts left of
        // the box.
        float pen = (m_Box.size.x - width) * AlignmentFromTopLeft(m_Box.alignment).x;
        while (begin < end && tokens[begin].IsSpace() && begin > 0) ++begin;
        for (std::size_t i = begin; i < end; ++i) {
            const Token& token = tokens[i];
            pen += i > begin && token.sprite.empty() && tokens[i - 1].sprite.empty()
                       ? m_Atlas.Kerning(tokens[i - 1].codepoint, token.codepoint) * m_Scale
                       : 0.0f;
            if (!token.sprite.empty()) {
                const float size = m_Box.fontSize;
                const float bottom = baseline + m_Atlas.Descent() * m_Scale * 0.6f;
                out.quads.push_back(
                    {{pen + size * 0.05f, bottom}, {pen + size * 1.05f, bottom + size}, {}, {}, token.sprite});
                pen += size * 1.1f;
                continue;
            }
            const Glyph& glyph = m_Atlas.Find(token.codepoint);
            if (glyph.size.x > 0.0f && !token.IsSpace()) {
                // The glyph's offset counts downward while the box's y goes up, hence the minus:
                // an offset of -20 at scale 0.5 puts the top 10 above the baseline.
                const glm::vec2 topLeft{pen + glyph.offset.x * m_Scale, baseline - glyph.offset.y * m_Scale};
                const glm::vec2 size = glyph.size * m_Scale;
                // The atlas rows run top down, so the quad's top samples uvMin.y.
                out.quads.push_back({{topLeft.x, topLeft.y - size.y},
                                     {topLeft.x + size.x, topLeft.y},
                                     {glyph.uvMin.x, glyph.uvMax.y},
                                     {glyph.uvMax.x, glyph.uvMin.y},
                                     {}});
            }
            pen += glyph.advance * m_Scale;
        }
    }

    float LineHeight() const { return m_Atlas.LineHeight() * m_Scale * m_Box.lineSpacing; }
    float Ascent() const { return m_Atlas.Ascent() * m_Scale; }

private:
    const GlyphAtlas& m_Atlas;
    const TextBox& m_Box;
    float m_Scale;
};

} // namespace

TextLayoutResult TextLayout::Lay(const GlyphAtlas& atlas, const std::vector<TextRun>& runs, const TextBox& box) {
    TextLayoutResult result;
    // Builder divides by the bake size, so an atlas without one has to be turned away here; the
    // result then has no quads and 0 lines.
    if (atlas.BakeSize() <= 0.0f || box.fontSize <= 0.0f) return result;
    const std::vector<Token> tokens = Tokenize(runs);
    const Builder builder(atlas, box);
    const auto lines = builder.Lines(tokens);
    result.lines = static_cast<int>(lines.size());
    const float lineHeight = builder.LineHeight();
    const float total = lineHeight * static_cast<float>(lines.size());
    // From the top edge down by the alignment's share of the room left.
    const float top = box.size.y - (box.size.y - total) * AlignmentFromTopLeft(box.alignment).y;
    // A box 100 high with 40 of text and a share of 0.5 has its top at 70; the first baseline lies
    // one ascent below that.
    float baseline = top - builder.Ascent();
    for (const auto& [begin, end] : lines) {
        const float width = builder.Width(tokens, begin, end);
        result.extent.x = std::max(result.extent.x, width);
        builder.Line(tokens, begin, end, baseline, width, result);
        baseline -= lineHeight;
    }
    result.extent.y = total;
    return result;
}

} // namespace engine::sdl
