/*
 * Writes small XML language tables, has LocaMgr load them and checks the texts it returns, the
 * language it reports and its log. Loading takes time, so Choose requests a language and runs
 * until LocaMgr is idle, whether or not the load succeeded. Several tests choose German first and
 * a damaged English table after it, since a failed load is recognised by the German text still
 * being there.
 */
#include "game/shell/LocaMgr.h"

#include "engine/core/Random.h"
#include "engine/ui/Label.h"
#include "support/EngineTest.h"

namespace com::brantov::vorlune {
namespace {

class LocaMgrTest : public EngineTest {
protected:
    // The entries go in unescaped, so a test can pass broken XML on purpose. They sit inside Menu,
    // which gives an entry Air the key Menu.Air.
    void AddTable(std::string_view code, std::string_view entries) {
        AddFile(fmt::format("Assets/Loca/loca_{}.xml", code),
                fmt::format(R"(<language id="{}"><Menu>{}</Menu></language>)", code, entries));
    }

    void Choose(SystemLanguage language) {
        LocaMgr::SetLanguage(language);
        ASSERT_TRUE(RunUntil([] { return !LocaMgr::IsLoading(); }));
    }
};

TEST_F(LocaMgrTest, FlattensEntriesAndTurnsPlaceholdersIntoSprites) {
    AddTable("en", R"(<!-- one --> stray <!-- two -->
        <Rich>a &amp; <b>b</b><![CDATA[<i>]]></Rich>
        <Glyphs>{L1}{0}{L1}{L3}</Glyphs>
        <Empty/>)");
    Choose(SystemLanguage::English);

    // The argument completes the key to Menu.Rich. Inner tags are dropped and their text kept,
    // while CDATA is taken literally, so its <i> survives.
    EXPECT_EQ(LocaMgr::GetLocaText("Menu.{0}", "Rich"), "a & b<i>");
    // L1 becomes a sprite at both places; {0} stays for a later Format, and L3, which has no
    // sprite, stays as written.
    EXPECT_EQ(LocaMgr::GetLocaText("Menu.Glyphs"), R"(<sprite="" name="L1">{0}<sprite="" name="L1">{L3})");
    EXPECT_EQ(LocaMgr::GetValidLocaText("Menu.Empty"), "");
    // Keys are case-sensitive, and an entry that is present but empty differs from a missing one.
    EXPECT_EQ(LocaMgr::GetValidLocaText("menu.rich"), std::nullopt);
}

TEST_F(LocaMgrTest, ReadsAnEntryHoweverDeeplyItIsNested) {
    std::string opening;
    std::string closing;
    // A reader that called itself once per level would run out of stack at this depth. The text
    // before, inside and after the nesting has to be joined in order.
    for (int depth = 0; depth < 300'000; ++depth) {
        opening += "<b>";
        closing += "</b>";
    }
    AddTable("en", fmt::format("<Deep>a{}b{}c</Deep>", opening, closing));
    Choose(SystemLanguage::English);
    EXPECT_EQ(LocaMgr::GetLocaText("Menu.Deep"), "abc");
}

TEST_F(LocaMgrTest, FormatsForTheCultureAndReportsWhatItCannot) {
    AddTable("de", "<Air>{0:0.0} bar</Air><Quote>[{0}]</Quote><Second>{1}</Second>");
    Choose(SystemLanguage::German);

    // The German culture writes 2.5 with a comma, and the finished text then goes into the
    // brackets unchanged.
    EXPECT_EQ(LocaMgr::Format("Menu.Quote", LocaMgr::Format("Menu.Air", 2.5f)), "[2,5 bar]");
    EXPECT_EQ(LocaMgr::GetShortDate({2031, 3, 4}).substr(0, 6), "04.03.");
    // One argument fills only {0}, so {1} cannot be formatted. This and the missing key each
    // return ERR_ with the key and log one error, hence the 2 below.
    EXPECT_EQ(LocaMgr::Format("Menu.Second", 1), "ERR_Menu.Second");
    EXPECT_EQ(LocaMgr::Format("Menu.Missing"), "ERR_Menu.Missing");
    EXPECT_EQ(TakeLog("Error in localized format text"), 2);
}

TEST_F(LocaMgrTest, EveryLanguageWithoutAUsableTableGetsEnglish) {
    // The text is English in all four cases; what differs is the language reported. French has no
    // table, and the German one is there but never closes its tag.
    const std::pair<SystemLanguage, SystemLanguage> askedAndReported[] = {
        {SystemLanguage::Unknown, SystemLanguage::Unknown},
        {SystemLanguage::Japanese, SystemLanguage::Japanese},
        {SystemLanguage::French, SystemLanguage::English},
        {SystemLanguage::German, SystemLanguage::English}};
    for (const auto& [asked, reported] : askedAndReported) {
        SCOPED_TRACE(EnumName(asked));
        Restart();
        AddTable("en", "<Air>{0:0.0}</Air>");
        AddTable("de", "<Air>");
        Choose(asked);
        EXPECT_EQ(LocaMgr::Format("Menu.Air", 2.5f), "2.5");
        EXPECT_EQ(LocaMgr::CurrentLanguage(), reported);
    }
}

TEST_F(LocaMgrTest, AFailedLoadKeepsThePreviousTableAndTellsTheLine) {
    const std::pair<std::string_view, std::string_view> brokenAndWhy[] = {
        {"", ""},
        {"<language id='en'>\n<Menu>\n<A>a</A", "loca_en.xml:3: "},
        {"<texts id='en'/>", "loca_en.xml:1: the root is not <language>"},
        {"\n<language/>", "loca_en.xml:2: the root has no id"},
        {"<language id='en'>\n<Menu>\n<A>a</A>\n<A>b</A></Menu></language>",
         "loca_en.xml:4: the key Menu.A is there twice"},
        {"<language id='en'>\n<Menu><A>Gr\xfc\xdf"
         "e</A></Menu></language>",
         "loca_en.xml:2: this is not UTF-8"},
    };
    for (const auto& [broken, why] : brokenAndWhy) {
        SCOPED_TRACE(broken);
        Restart();
        AddTable("de", "<A>alt</A>");
        AddFile("Assets/Loca/loca_en.xml", std::string(broken));
        Choose(SystemLanguage::German);
        Choose(SystemLanguage::English);
        EXPECT_EQ(LocaMgr::GetLocaText("Menu.A"), "alt");
        EXPECT_EQ(LocaMgr::CurrentLanguage(), SystemLanguage::German);
        // The one load logged is the German one; a failed load must not report itself as loaded.
        EXPECT_EQ(TakeLog("LOCA: loaded"), 1);
        if (!why.empty()) EXPECT_EQ(TakeLog(fmt::format("Assets/Loca/{}", why)), 1);
    }
}

TEST_F(LocaMgrTest, AByteOrderMarkChoosesTheUnicodeEncoding) {
    const std::u16string text = u"\ufeff<language id='de'><Menu><A>Grüße 🔥</A></Menu></language>";
    for (const bool isBigEndian : {false, true}) {
        std::string bytes;
        for (const char16_t unit : text) {
            // The low byte comes first here and the pair is swapped for big-endian, so the mark
            // U+FEFF starts the file as ff fe or fe ff. The emoji takes two units, each swapped on
            // its own.
            const std::array<char, 2> pair{static_cast<char>(unit & 0xff), static_cast<char>(unit >> 8)};
            bytes += isBigEndian ? std::string{pair[1], pair[0]} : std::string{pair[0], pair[1]};
        }
        Restart();
        AddFile("Assets/Loca/loca_de.xml", bytes);
        Choose(SystemLanguage::German);
        EXPECT_EQ(LocaMgr::GetLocaText("Menu.A"), "Grüße 🔥");
    }
}

TEST_F(LocaMgrTest, AGarbledTableLoadsOrLeavesThePreviousOne) {
    const std::string intact = R"(<?xml version="1.0"?><language id="en"><!-- menu --><Menu><A>a &amp; {0}</A>)"
                               R"(<B><![CDATA[<b>]]></B></Menu><Hud><C lang="x">c</C></Hud></language>)";
    // A fixed seed repeats the same 300 garbles on each run, so a failing round can be found
    // again.
    engine::Random random(5);
    int kept = 0;
    for (int round = 0; round < 300; ++round) {
        // Each third round cuts the text at a random length; all rounds then overwrite two
        // characters.
        std::string text =
            intact.substr(0, round % 3 == 0 ? random.Range(1, static_cast<int>(intact.size())) : intact.size());
        for (int i = 0; i < 2; ++i)
            text[random.Range(0, static_cast<int>(text.size()))] = random.Pick("<>/&;=\"'!-[]?\xff\0");
        SCOPED_TRACE(text);
        Restart();
        AddTable("de", "<A>alt</A>");
        AddFile("Assets/Loca/loca_en.xml", text);
        Choose(SystemLanguage::German);
        Choose(SystemLanguage::English);
        // Both outcomes are allowed: the garbled table loads, or the German one stays and still
        // has to be readable.
        if (LocaMgr::CurrentLanguage() == SystemLanguage::German) {
            EXPECT_EQ(LocaMgr::GetLocaText("Menu.A"), "alt");
            ++kept;
        }
        TakeLog("");
    }
    // At most 100 rounds are cut short, so a count above 100 needs uncut garbles to be refused as
    // well. Staying under 290 means that at least 11 tables loaded.
    EXPECT_GT(kept, 100);
    EXPECT_LT(kept, 290) << "some garbles still leave a table that reads";
}

TEST_F(LocaMgrTest, TheLastRequestWinsAndIsNotLoadedTwice) {
    AddTable("en", "<A>new</A>");
    AddTable("de", "<A>neu</A>");
    // Not waited for, so German is still pending when English is requested. Only English may
    // finish loading, and asking for it again must just log that it is set.
    LocaMgr::SetLanguage(SystemLanguage::German);
    Choose(SystemLanguage::English);
    Choose(SystemLanguage::English);
    EXPECT_EQ(LocaMgr::CurrentLocale(), "en");
    EXPECT_EQ(CountLog("LOCA: loaded"), 1);
    EXPECT_EQ(CountLog("language English already set"), 1);
}

TEST_F(LocaMgrTest, ALabelShowsTheTextOfItsKey) {
    AddTable("en", "<Play>Go</Play>");
    Choose(SystemLanguage::English);
    // The label's own text serves as the key. Play without its Menu prefix is no key, so that
    // label must not go on showing the raw word.
    Load(R"(
- {name: Known, Label: {text: Menu.Play}, LocalizedText: {}}
- {name: Unknown, Label: {text: Play}, LocalizedText: {}})");
    Step();
    EXPECT_EQ(Get<Label>("Known").Text(), "Go");
    EXPECT_EQ(Get<Label>("Unknown").Text(), "");
}

}  // namespace
}  // namespace com::brantov::vorlune
