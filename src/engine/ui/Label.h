#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"

namespace engine {

class TextLayout;

enum class FontWeight { Regular, Medium, SemiBold, Bold, Black };

/// Wrapped rich text. It knows <b>, <i>, <color=NAME or #rrggbb>, <br> and <sprite name="N">, which shows
/// icons/glyphs/N.svg; anything else in angle brackets is plain text.
///
///     Label: {text: Ready, size: 40, weight: Bold, align: Left}
class Label final : public Graphic {
public:
    Label();
    ~Label() override;

    static void Describe(Schema<Label>& schema);

    const std::string& Text() const { return text; }
    void SetText(std::string_view value) { text = value; }
    /// The height of the type, in canvas units.
    float FontSize() const { return size; }
    void SetFontSize(float value) { size = value; }
    void SetAlign(Anchor value) { align = value; }
    void SetMinScale(float value) { minScale = value; }
    bool IsItalic() const { return isItalic; }
    void SetIsItalic(bool value) { isItalic = value; }

    /// The room that the text takes at its full size when no line is longer than `width`.
    Vec2 Measure(float width) const;
    /// The size that it is drawn at, after shrinking to fit its rectangle.
    float FittedFontSize() const;
    /// It sticks out of its rectangle even at its smallest size.
    bool IsOverflowing() const;

    void Paint(Painter& painter, const Rect& rect) const override;

private:
    TextLayout& Prepared() const;
    bool Fits(Vec2 room, float fontSize) const;
    float SizeFor(Vec2 room) const;
    float WrapWidth(float width, float fontSize) const;

    std::string text;
    float size = 36;
    float minScale = 0.6f;  ///< how far it may shrink to fit; 1 keeps the size
    FontWeight weight = FontWeight::Medium;
    Anchor align = Anchor::Center;
    bool isItalic = false;
    bool isUpperCase = false;
    bool wraps = true;
    float lineSpacing = 1.25f;  ///< in font sizes
    float letterSpacing = 0;    ///< in font sizes
    Color shadow{0, 0, 0, 0};   ///< keeps it readable over the scene
    std::unique_ptr<TextLayout> layout;
};

}  // namespace engine
