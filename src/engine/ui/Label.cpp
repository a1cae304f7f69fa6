/*
 * Lays text out in font sizes and multiplies by the real size only when measuring or painting.
 * Prepared hands the current text and style to the TextLayout before each Break, so the setters
 * have nothing to invalidate. SizeFor shrinks the type until Fits agrees, and painting and both
 * size queries go through it, so they agree on the result.
 */
#include "engine/ui/Label.h"

#include <limits>

#include "engine/scene/ComponentType.h"
#include "engine/ui/Font.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Painter.h"
#include "engine/ui/TextLayout.h"

namespace engine {
namespace {

constexpr float SHRINK_STEP = 0.95f;
// Slack in both directions, so that an excess of up to half a unit does not shrink the text.
constexpr float TOLERANCE = 0.5f;            // canvas units
constexpr Vec2 SHADOW_SHIFT{0.03f, -0.05f};  // font sizes

void PaintLine(Painter& painter, const TextLayout::Line& line, Vec2 pen, float fontSize, Color color, bool isShadow) {
    for (const TextLayout::Glyph& glyph : line.glyphs) {
        // A colour from a tag is multiplied by the label's alpha, so it fades along: 0.5 in a
        // label at 0.5 gives 0.25. A shadow ignores such colours.
        const Color ink = glyph.color && !isShadow ? glyph.color->WithAlpha(glyph.color->a * color.a) : color;
        if (glyph.font) {
            painter.DrawGlyph(*glyph.font, glyph.character, pen, fontSize, ink);
        } else if (glyph.sprite) {
            // Adding the drop back undoes the shift to the baseline, which centres the sprite on
            // the middle of the line.
            const Vec2 corner = pen + Vec2(0, Font::BASELINE_DROP - TextLayout::SPRITE_SIZE / 2) * fontSize;
            painter.DrawQuad({corner, corner + TextLayout::SPRITE_SIZE * fontSize}, {ink}, glyph.sprite.get());
        }
        pen.x += glyph.advance * fontSize;
    }
}

}  // namespace

REGISTER_COMPONENT(Label);

// Defined here because the header only declares TextLayout, and the unique_ptr needs the whole
// type to create and destroy it.
Label::Label() : layout(std::make_unique<TextLayout>()) {}
Label::~Label() = default;

void Label::Describe(Schema<Label>& schema) {
    schema.Extends<Graphic>();
    schema.Field("text", &Label::text);
    schema.Field("size", &Label::size);
    schema.Field("minScale", &Label::minScale);
    schema.Field("weight", &Label::weight);
    schema.Field("align", &Label::align);
    schema.Field("italic", &Label::isItalic);
    schema.Field("upperCase", &Label::isUpperCase);
    schema.Field("wrap", &Label::wraps);
    schema.Field("lineSpacing", &Label::lineSpacing);
    schema.Field("letterSpacing", &Label::letterSpacing);
    schema.Field("shadow", &Label::shadow);
}

TextLayout& Label::Prepared() const {
    layout->Set(text, {weight, isItalic, isUpperCase, letterSpacing});
    return *layout;
}

float Label::WrapWidth(float width, float fontSize) const {
    // An infinite width means no wrapping, and it also avoids dividing by a font size of zero.
    return wraps && fontSize > 0 ? width / fontSize : std::numeric_limits<float>::infinity();
}

Vec2 Label::Measure(float width) const {
    const auto lines = Prepared().Break(WrapWidth(width, size));
    float widest = 0;
    for (const TextLayout::Line& line : lines) widest = std::max(widest, line.width);
    return Vec2(widest, static_cast<float>(lines.size()) * lineSpacing) * size;
}

bool Label::Fits(Vec2 room, float fontSize) const {
    // Three lines at a spacing of 1.25 need 1 + 2 * 1.25 = 3.5 font sizes, not 3.75.
    const auto lines = Prepared().Break(WrapWidth(room.x, fontSize));
    // The spacing above the first line and below the last may stick out.
    const float height = 1 + (static_cast<float>(lines.size()) - 1) * lineSpacing;
    const auto fitsWidth = [&](const TextLayout::Line& line) {
        // A word broken across lines counts as not fitting, so the type shrinks before a long word
        // is split for good.
        return !line.splitsWord && line.width * fontSize <= room.x + TOLERANCE;
    };
    return lines.empty() || (height * fontSize <= room.y + TOLERANCE && std::ranges::all_of(lines, fitsWidth));
}

float Label::SizeFor(Vec2 room) const {
    // The floor of 0.1 holds even for a minScale of zero. The loop below stops exactly at this
    // size, fitting or not, which is what IsOverflowing tests for.
    const float smallest = size * std::max(minScale, 0.1f);
    float fontSize = size;
    while (fontSize > smallest && !Fits(room, fontSize)) fontSize = std::max(fontSize * SHRINK_STEP, smallest);
    return fontSize;
}

float Label::FittedFontSize() const {
    return SizeFor(Layout::Place(Object()).rect.Size());
}

bool Label::IsOverflowing() const {
    const Vec2 room = Layout::Place(Object()).rect.Size();
    return !Fits(room, SizeFor(room));
}

void Label::Paint(Painter& painter, const Rect& rect) const {
    const float fontSize = SizeFor(rect.Size());
    if (fontSize <= 0 || Alpha() <= 0) return;
    const auto lines = Prepared().Break(WrapWidth(rect.Size().x, fontSize));
    const Vec2 point = PointOf(align);
    const float lineHeight = lineSpacing * fontSize;

    // Two lines of 25 centred in a height of 100 start 25 below the upper edge. Text taller than
    // the rectangle makes the difference negative and sticks out according to its alignment.
    float top = rect.max.y - (rect.Size().y - static_cast<float>(lines.size()) * lineHeight) * (1 - point.y);
    for (const TextLayout::Line& line : lines) {
        const Vec2 pen(rect.min.x + (rect.Size().x - line.width * fontSize) * point.x,
                       painter.SnapHeight(top - lineHeight / 2 - Font::BASELINE_DROP * fontSize));
        if (shadow.a > 0) {
            PaintLine(painter, line, pen + SHADOW_SHIFT * fontSize, fontSize, shadow.WithAlpha(shadow.a * Alpha()),
                      true);
        }
        PaintLine(painter, line, pen, fontSize, GetColor(), false);
        top -= lineHeight;
    }
}

}  // namespace engine
