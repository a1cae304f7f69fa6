/*
 * Checks how assets and scenes load by address, which addresses are refused and when loaded assets
 * are let go. A load finishes in the next Step, or at once for a caller that waits, so the tests
 * do one or the other before they look at results, errors, the log or the count of loaded assets.
 * AddFile supplies the content, except where real folders with symbolic links are built and the
 * engine is restarted on them.
 */
#include "engine/assets/Assets.h"

#include <fstream>

#include <gmock/gmock.h>

#include "engine/scene/ComponentType.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

struct Reader final : Component {
    static void Describe(Schema<Reader>& schema) { schema.Field("book", &Reader::book); }
    Asset<TextAsset> book;
};
REGISTER_COMPONENT(Reader);

using AssetsTest = EngineTest;

TEST_F(AssetsTest, LoadsCompleteInTheNextFrameInOrderOrAtOnceWhenWaitedFor) {
    AddFile("a.txt", "a");
    AddFile("b.txt", "b");
    const Tracked owner;
    std::string order;
    for (const char* address : {"a.txt", "missing.txt", "b.txt"}) {
        const auto load = Assets::Load<TextAsset>(address);
        // The callback runs in a later Step, after this loop variable is gone, so it holds its own
        // copy of the load.
        load.OnCompleted(&owner, [&order, load] { order += load.Succeeded() ? load.Result()->bytes : "!"; });
    }
    // Waiting makes the result available here, yet the callback registered earlier for the same
    // address still waits for the frame and its turn, as the empty order shows.
    EXPECT_EQ(Assets::Load<TextAsset>("b.txt").WaitForCompletion()->bytes, "b");
    EXPECT_EQ(order, "");
    Step();
    EXPECT_EQ(order, "a!b");
}

TEST_F(AssetsTest, AnAddressCannotLeaveTheContentFolder) {
    namespace fs = std::filesystem;
    const fs::path content = TempFolder() / "content";
    fs::create_directories(content / "texts" / "old");
    fs::create_directory(TempFolder() / "outside");
    std::ofstream(TempFolder() / "secret") << "secret";
    std::ofstream(TempFolder() / "outside" / "secret") << "secret";
    std::ofstream(content / "texts" / "old" / "book.txt") << "book";
    fs::create_symlink("old/book.txt", content / "texts" / "book.txt");
    fs::create_symlink(TempFolder() / "secret", content / "texts" / "secret.txt");
    // From content/texts/old, three steps up reach the temporary folder, so this relative link
    // points at the same secret as the absolute one.
    fs::create_symlink("../../../secret", content / "texts" / "old" / "relative.txt");
    fs::create_directory_symlink(TempFolder() / "outside", content / "texts" / "outside");
    Restart({.contentFolders = {content}});

    const std::pair<std::string, std::string_view> addressAndWhy[] = {
        {"../secret", "no address inside the content"},
        {(TempFolder() / "secret").string(), "no address inside the content"},
        {"", "no address inside the content"},
        {"texts/secret.txt", "linked to a place outside the content"},
        {"texts/old/relative.txt", "linked to a place outside the content"},
        {"texts/outside/secret", "linked to a place outside the content"},
    };
    for (const auto& [address, why] : addressAndWhy) {
        const auto load = Assets::Load<TextAsset>(address);
        EXPECT_FALSE(load.WaitForCompletion()) << address;
        EXPECT_THAT(load.Error(), testing::HasSubstr(why));
    }
    EXPECT_EQ(Assets::Load<TextAsset>("texts/book.txt").WaitForCompletion()->bytes, "book");
    // Listing follows the same rule as loading: the link that stays inside the content is listed,
    // the three that lead out are not.
    EXPECT_THAT(Global<Content>().List("texts"), testing::ElementsAre("texts/book.txt", "texts/old/book.txt"));
}

TEST_F(AssetsTest, ScenesComeAndGoAndTakeTheirAssetsWithThem) {
    AddFile("book.txt", "words");
    AddFile("one.yaml", "- {name: A, Reader: {book: book.txt}}\n- {name: B, Reader: {book: lost.txt}}");
    AddFile("two.yaml", "[]");
    AddFile("bad.yaml", "- Nonsense: {}");
    const SceneLoad one = Assets::LoadScene("one.yaml");
    const SceneLoad bad = Assets::LoadScene("bad.yaml");
    const SceneLoad two = Assets::LoadScene("two.yaml");
    Assets::ReleaseUnused();
    Step();
    EXPECT_EQ(TakeLog("one.yaml:2: Can't load 'lost.txt'"), 1);
    EXPECT_THAT(bad.Error(), testing::HasSubstr("bad.yaml:1"));
    // Reader A still holds book.txt, so that one asset outlives the release; the lost file and the
    // scenes do not count.
    EXPECT_EQ(Assets::LoadedCount(), 1);

    // New objects go to the active scene, so "New" belongs to "two" and survives when "one" is
    // unloaded.
    Global<Scenes>().SetActive(*two.Result());
    EXPECT_EQ(SceneObject::Create("New").GetScene().Name(), "two");

    Assets::UnloadScene(one.Result());
    Assets::ReleaseUnused();
    Step();
    EXPECT_FALSE(one.Result());
    EXPECT_TRUE(FindObject("New"));
    EXPECT_EQ(Assets::LoadedCount(), 0);
}

}  // namespace
}  // namespace engine
