/*
 * Checks how text is broken into lines, styled by tags, kerned and shrunk to fit. Lines and Width
 * both set the fixture's one layout anew and break it, so a test can measure a phrase first and
 * pass that as the wrapping width for a longer text. The shrinking test loads a Label on a canvas
 * instead and asks it for the size it settled on.
 */
#include "engine/ui/Label.h"

#include <gmock/gmock.h>

#include "engine/ui/Font.h"
#include "engine/ui/TextLayout.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

class LabelTest : public EngineTest {
protected:
    /// Anything beyond ASCII reads as '?', and a sprite as '@'.
    std::vector<std::string> Lines(std::string_view text, float width = 1000) {
        layout.Set(text, {});
        std::vector<std::string> lines;
        for (const TextLayout::Line& line : layout.Break(width)) {
            std::string& read = lines.emplace_back();
            for (const TextLayout::Glyph& glyph : line.glyphs) {
                // A glyph without a font is a sprite. The cast to char is reached only for codes
                // below 128, so one glyph adds exactly one character.
                read += !glyph.font ? '@' : glyph.character < 128 ? static_cast<char>(glyph.character) : '?';
            }
        }
        return lines;
    }

    // Measures the first line alone. The text must yield a line: an empty one yields none, and
    // front() would then be undefined.
    float Width(std::string_view text) {
        layout.Set(text, {});
        return layout.Break(1000).front().width;
    }

    TextLayout layout;
};

TEST_F(LabelTest, BreaksAtBlanksAndHyphensAndInsideAWordOnlyIfItMust) {
    EXPECT_THAT(Lines("one two three", Width("one two")), ElementsAre("one two", "three"));
    // "fire-fight" would fit, yet the break goes back to the hyphen, which stays on the line it
    // ends.
    EXPECT_THAT(Lines("fire-fighter", Width("fire-fight")), ElementsAre("fire-", "fighter"));
    EXPECT_THAT(Lines("mmmmm", Width("mm")), ElementsAre("mm", "mm", "m"));
    EXPECT_THAT(Lines("a\n\nb<br>c"), ElementsAre("a", "", "b", "c"));
    // Even with no room at all a line takes one glyph, so breaking always gets on.
    EXPECT_THAT(Lines("ab", 0), ElementsAre("a", "b"));
    EXPECT_THAT(Lines(""), ElementsAre());
}

TEST_F(LabelTest, TagsStyleTheTextAndWhatIsNoTagStays) {
    AddFile("icons/glyphs/Jump.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)");
    EXPECT_THAT(Lines(R"(Press <sprite="" name="Jump"> <i>now</i>)"), ElementsAre("Press @ now"));
    EXPECT_THAT(Lines("1 < 2 <b>or</b> <odd> <color=nosuch>"), ElementsAre("1 < 2 or <odd> <color=nosuch>"));
    // The bytes C3 BC are one character and read as one '?'; the stray FF, which is no valid
    // UTF-8, becomes a glyph of its own.
    EXPECT_THAT(Lines("T\xC3\xBCr \xFF!"), ElementsAre("T?r ?!"));

    layout.Set("a<i><color=#ff0000>b</color></i>c", {});
    const auto glyphs = layout.Break(1000).front().glyphs;
    EXPECT_EQ(glyphs[1].font, &Font::Get(FontWeight::Regular, true));
    EXPECT_EQ(glyphs[1].color, Color(1, 0, 0, 1));
    // Past the closing tags the third glyph has the first one's font again and no colour of its
    // own.
    EXPECT_EQ(glyphs[2].font, glyphs[0].font);
    EXPECT_FALSE(glyphs[2].color);
}

TEST_F(LabelTest, KernsPairs) {
    EXPECT_LT(Width("AV"), Width("A") + Width("V") - 0.03f);
    EXPECT_NEAR(Width("HH"), 2 * Width("H"), 0.002f);
}

TEST_F(LabelTest, ShrinksBeforeItSplitsAWordAndNoFurtherThanItMay) {
    Load("- {Canvas: {}, children: [{name: Title, UiRect: {size: [300, 200]}, Label: {size: 40, minScale: 0.5}}]}");
    Label& title = Get<Label>("Title");

    title.SetText("Two short lines of text");
    EXPECT_EQ(title.FittedFontSize(), 40);
    title.SetText("Atemschutzgeräteträger");
    EXPECT_LT(title.FittedFontSize(), 30);
    EXPECT_FALSE(title.IsOverflowing());
    title.SetText(std::string(60, 'W'));
    // The floor is size times minScale, 40 * 0.5 = 20; at that size the word is split and may
    // overflow.
    EXPECT_EQ(title.FittedFontSize(), 20);
    EXPECT_TRUE(title.IsOverflowing());
}

TEST_F(LabelTest, ADamagedFontOrMissingSpriteIsReportedOnceAndTheRestGoesOn) {
    AddFile("fonts/Inter-Regular.otf", "no font");
    EXPECT_THAT(Lines(R"(ab <sprite name="Nothing"> cd)"), ElementsAre("ab @ cd"));
    EXPECT_GT(Width("ab"), 0);
    // Lines and Width have both used the damaged font by now, yet it is logged once.
    EXPECT_EQ(TakeLog("fonts/Inter-Regular.otf"), 1);
    EXPECT_EQ(TakeLog("icons/glyphs/Nothing.svg"), 1);
}

}  // namespace
}  // namespace engine
