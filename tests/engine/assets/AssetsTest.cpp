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
        load.OnCompleted(&owner, [&order, load] { order += load.Succeeded() ? load.Result()->bytes : "!"; });
    }
    EXPECT_EQ(Assets::Load<TextAsset>("b.txt").WaitForCompletion()->bytes, "b");
    EXPECT_EQ(order, "");
    Step();
    EXPECT_EQ(order, "a!b");
}

TEST_F(AssetsTest, AnAddressCannotLeaveTheContentFolder) {
    std::filesystem::create_directory(TempFolder() / "content");
    std::ofstream(TempFolder() / "secret") << "secret";
    Restart({.contentFolders = {TempFolder() / "content"}});
    for (const std::string& address : {std::string("../secret"), (TempFolder() / "secret").string(), std::string()}) {
        const auto load = Assets::Load<TextAsset>(address);
        EXPECT_FALSE(load.WaitForCompletion());
        EXPECT_THAT(load.Error(), testing::HasSubstr("no address inside the content"));
    }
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
    EXPECT_EQ(Assets::LoadedCount(), 1);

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
