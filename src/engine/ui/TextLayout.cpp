/*
 * Turns marked-up text into glyphs with their advances, then breaks these into lines for a given
 * width. Set does the parsing once per change of text or style, so Break can be called again for
 * other widths without it. Lines are views into the glyphs: they hold until the next Set or Break.
 */
#include "engine/ui/TextLayout.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/Font.h"

namespace engine {
namespace {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;
/// So that a text still fits a rectangle that was sized to it.
constexpr float SLACK = 1e-3f;

std::optional<Color> ParseColor(std::string_view value) {
    // Quotes round the value are optional; they come off here and go back on for the parser.
    if (value.size() >= 2 && value.front() == '"') value = value.substr(1, value.size() - 2);
    try {
        return ReadValue<Color>(DataNode::Parse(fmt::format("\"{}\"", value), "<color>"));
    } catch (const ContentError&) {
        // A bad colour isn't an error: ApplyTag then refuses the tag, and it appears as plain
        // text.
        return std::nullopt;
    }
}

Asset<Texture> LoadSprite(std::string_view tag) {
    constexpr std::string_view KEY = "name=\"";
    const std::size_t key = tag.find(KEY);
    const std::string_view rest = key == std::string_view::npos ? "" : tag.substr(key + KEY.size());
    try {
        // A tag with name="coin" loads icons/glyphs/coin.svg.
        return LoadAsset<Texture>(fmt::format("icons/glyphs/{}.svg", rest.substr(0, rest.find('"'))));
    } catch (const ContentError& fault) {
        Log::Error("{}", fault.what());
        // The caller still adds the glyph, so a missing picture keeps its room in the line.
        return {};
    }
}

}  // namespace

/// The tags that are open.
struct TextLayout::Markup {
    // Counts rather than flags, so that closing an inner tag leaves the outer one in force.
    int bold = 0;
    int italic = 0;
    std::vector<Color> colors;

    std::optional<Color> CurrentColor() const { return colors.empty() ? std::nullopt : std::optional(colors.back()); }
};

void TextLayout::Set(std::string_view newText, const TextStyle& newStyle) {
    if (newText == text && newStyle == style) return;
    text = newText;
    style = newStyle;
    glyphs.clear();

    Markup markup;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t close = text[at] == '<' ? text.find('>', at) : std::string::npos;
        // Anything that isn't a known tag is kept as text: in "a < b > c" the tag would be " b "
        // with its spaces, which matches none.
        if (close != std::string::npos && ApplyTag(std::string_view(text).substr(at + 1, close - at - 1), markup)) {
            at = close + 1;
            continue;
        }
        UChar32 character = 0;
        // Moves at forward itself, past broken bytes as well, which come out negative and show as
        // the replacement character.
        U8_NEXT(text.data(), at, text.size(), character);
        AddCharacter(character < 0 ? REPLACEMENT_CHARACTER : character, markup);
    }
}

bool TextLayout::ApplyTag(std::string_view tag, Markup& markup) {
    constexpr std::string_view COLOR = "color=";
    if (tag == "b" || tag == "i") {
        ++(tag == "b" ? markup.bold : markup.italic);
    } else if (tag == "/b" || tag == "/i") {
        int& depth = tag == "/b" ? markup.bold : markup.italic;
        // A stray closing tag stops at 0; below that, it would cancel the next opening one.
        depth = std::max(depth - 1, 0);
    } else if (tag == "br") {
        AddCharacter('\n', markup);
    } else if (tag.starts_with(COLOR)) {
        const std::optional<Color> color = ParseColor(tag.substr(COLOR.size()));
        if (!color) return false;
        markup.colors.push_back(*color);
    } else if (tag == "/color") {
        if (!markup.colors.empty()) markup.colors.pop_back();
    } else if (tag.starts_with("sprite ") || tag.starts_with("sprite=")) {
        glyphs.push_back({.sprite = LoadSprite(tag), .color = markup.CurrentColor(), .advance = SPRITE_SIZE});
    } else {
        return false;
    }
    return true;
}

void TextLayout::AddCharacter(char32_t character, const Markup& markup) {
    if (character == '\t') character = ' ';
    // Drops control characters such as a carriage return, so "\r\n" makes a single break.
    if (character < ' ' && character != '\n') return;
    // Mapping one character to one can't give SS, so it is added as two.
    if (style.isUpperCase && character == U'ß') {
        AddCharacter('S', markup);
        AddCharacter('S', markup);
        return;
    }
    if (style.isUpperCase) character = u_toupper(static_cast<UChar32>(character));

    // Bold may only make text heavier: a style already above Bold keeps its weight.
    const FontWeight weight = markup.bold > 0 ? std::max(style.weight, FontWeight::Bold) : style.weight;
    Font& font = Font::Get(weight, style.isItalic || markup.italic > 0);
    Glyph glyph{.character = character, .font = &font, .color = markup.CurrentColor()};
    if (character != '\n') {
        glyph.advance = font.Advance(character) + style.letterSpacing;
        if (!glyphs.empty() && glyphs.back().font == &font && glyphs.back().character != '\n') {
            // Kerning goes into the advance of the glyph before, so summing advances gives the
            // width. It needs both glyphs in the same font, with no line break between them.
            glyphs.back().advance += font.Kerning(glyphs.back().character, character);
        }
    }
    glyphs.push_back(glyph);
}

// Fills each line as far as it goes. With advances of 1 and a width of 4, "ab cd" overflows at the
// d, goes back to the chance after the space, and gives "ab" and "cd".
std::span<const TextLayout::Line> TextLayout::Break(float width) {
    lines.clear();
    std::size_t begin = 0;
    std::size_t lastChance = 0;  // where the next line would start; none while it equals `begin`
    float pen = 0;
    for (std::size_t at = 0; at < glyphs.size();) {
        const Glyph& glyph = glyphs[at];
        // A line takes at least one glyph, so the loop ends even at width 0. Spaces don't
        // overflow; they hang over the end and are trimmed.
        const bool isTooLong = glyph.character != ' ' && at > begin && pen + glyph.advance > width + SLACK;
        if (glyph.character == '\n' || isTooLong) {
            // With no chance since the line began, the word itself is cut at this glyph.
            const bool splitsWord = glyph.character != '\n' && lastChance == begin;
            const std::size_t end = glyph.character == '\n' || splitsWord ? at : lastChance;
            AddLine(begin, end, splitsWord);
            // Steps over a newline, but returns to the last chance otherwise, so the glyphs after
            // it are measured again on the new line.
            at = begin = lastChance = glyph.character == '\n' ? end + 1 : end;
            pen = 0;
            continue;
        }
        pen += glyph.advance;
        ++at;
        // The chance lies after the hyphen, which therefore stays on the upper line.
        if (glyph.character == ' ' || glyph.character == '-') lastChance = at;
    }
    // Empty text gives no lines, and a newline at the very end adds no empty one; two in a row do
    // leave an empty line between.
    if (begin < glyphs.size()) AddLine(begin, glyphs.size(), false);
    return lines;
}

void TextLayout::AddLine(std::size_t begin, std::size_t end, bool splitsWord) {
    while (end > begin && glyphs[end - 1].character == ' ') --end;
    Line line{std::span(glyphs).subspan(begin, end - begin), 0, splitsWord};
    // Summed after trimming, so trailing spaces don't count towards the width.
    for (const Glyph& glyph : line.glyphs) line.width += glyph.advance;
    lines.push_back(line);
}

}  // namespace engine
