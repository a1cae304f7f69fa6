/*
 * Exercises the bundle loader on zip archives that are packed on the fly and put where the loader
 * looks for them. The fixture opens a scene with a loader and an object named OldScene, whose
 * survival or absence tells whether a load replaced the open scenes. Results are read from the
 * objects found, from the mounted content and from counted log lines.
 */
#include "benchkit/AssetBundleLoader.h"

#include <fstream>

#include <zip.h>

#include "engine/assets/Bundle.h"
#include "support/EngineTest.h"

namespace Benchkit {
namespace {

using namespace engine;

struct AssetBundleLoaderTest : EngineTest {
    AssetBundleLoaderTest() {
        Load("[{name: Loader, AssetBundleLoader: }, {name: OldScene}]");
        AssetBundleLoader::SetDebugMode(true);
        Step();
    }

    // Packs one entry and returns the archive's bytes. libzip does not copy the buffer and reads
    // it only in zip_close, so `text` must live until then, and the file can be read back only
    // afterwards.
    std::string Zip(const std::string& entry, std::string_view text) {
        const std::filesystem::path path = TempFolder() / "bundle.zip";
        zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        zip_file_add(archive, entry.c_str(), zip_source_buffer(archive, text.data(), text.size(), 0), 0);
        zip_close(archive);
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator(file), {}};
    }

    void AddBundle(const std::string& name, const std::string& entry, std::string_view text) {
        AddFile("StreamingAssets/StandaloneWindows/" + name, Zip(entry, text));
    }

    void LoadScene(const std::string& name) {
        AssetBundleLoader::LoadScene(name);
        Step(5);
    }
};

TEST_F(AssetBundleLoaderTest, AScenesWorldIsLoadedOnceAndTheOpenScenesAreReplaced) {
    AddBundle("commen_w1", "prefabs/shared.yaml", "tag: FromWorld");
    AddBundle("intro", "scenes/intro.yaml", "[{name: Intro, prefab: shared}]");
    AddBundle("inside", "scenes/inside.yaml", "[{name: Inside}]");
    LoadScene("Intro");
    EXPECT_EQ(Object("Intro").Tag(), "FromWorld");
    EXPECT_FALSE(FindObject("OldScene"));

    // The repeated load must add neither a second world bundle nor a second scene: three loads in
    // all, one world line.
    LoadScene("Inside");
    LoadScene("Inside");
    EXPECT_TRUE(FindObject("Inside"));
    EXPECT_FALSE(FindObject("Intro"));
    EXPECT_EQ(CountLog("WORLD BUNDLE: "), 1);
    EXPECT_EQ(CountLog("ASSET BUNDLE ALREADY LOADED"), 1);
}

TEST_F(AssetBundleLoaderTest, BadNamesAndMissingBundlesAreErrorsThatChangeNothing) {
    for (const char* name : {"x", "../../secret", "/etc/passwd"}) LoadScene(name);
    EXPECT_EQ(TakeLog("is no name of a scene bundle"), 3);
    // A well-formed name gets as far as looking for its world bundle, named by its first two
    // letters in lower case.
    LoadScene("Tunnel");
    EXPECT_EQ(TakeLog("commen_tu' does not exist"), 1);
    EXPECT_TRUE(FindObject("OldScene"));
}

TEST_F(AssetBundleLoaderTest, TheBootloaderNamesTheGameSceneOnce) {
    const std::string scene = "Assets/Project/Scenes/2-Game/Scene/Game.yaml";
    AddBundle("game", scene, "[]");
    AddBundle("basegame", "common.txt", "shared");
    EXPECT_EQ(AssetBundleLoader::LoadBootloader(), scene);
    EXPECT_EQ(AssetBundleLoader::LoadBootloader(), AssetBundleLoader::SCENE_NOT_FOUND);

    Load("[{AssetBundleBootloader: {Version: US}}]");
    Step(3);
    EXPECT_EQ(AssetBundleBootloader::GameVersion(), AssetBundleBootloader::Region::US);
    EXPECT_TRUE(Global<Content>().Exists("common.txt"));
}

TEST_F(AssetBundleLoaderTest, ADamagedBundleIsRefusedAndNeverYieldsWrongContent) {
    EXPECT_THROW(Bundle::Load({"evil", Zip("../evil.yaml", "[]")}), ContentError);
    const std::string intact = Zip("a.txt", "what was packed");
    // Every possible truncation must throw. A flipped byte may go unnoticed by the format, so
    // there the rule is weaker: whether or not the bundle mounts, a.txt still reads as it was
    // packed.
    for (std::size_t at = 0; at < intact.size(); ++at) {
        EXPECT_THROW(Bundle::Load({"cut", intact.substr(0, at)}), ContentError) << at;
        std::string garbled = intact;
        garbled[at] ^= 0x55;
        AddFile("a.txt", "what was packed");
        Guarded([&] { Bundle::Load({"garbled", garbled})->Mount(); });
        EXPECT_EQ(Global<Content>().Read("a.txt"), "what was packed") << at;
    }
    // Guards against the loop passing because damage was hardly ever reported.
    EXPECT_GT(TakeLog("garbled: "), 30);
}

}  // namespace
}  // namespace Benchkit
