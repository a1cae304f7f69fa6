/*
 * Checks when preferences reach the disk and what survives damage, a full disk or a killed
 * process. Save and Reopened go through fresh Preferences objects on the same file, so they see
 * what is on disk and not what another object holds in memory. The last test is separate and maps
 * locale names to languages.
 */
#include "engine/device/Preferences.h"

#include <csignal>
#include <fstream>
#include <thread>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/device/Device.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

struct PreferencesTest : EngineTest {
    Preferences Reopened() const {
        Preferences preferences;
        preferences.Open(file);
        return preferences;
    }

    void Save(int value) const {
        Preferences preferences = Reopened();
        preferences.SetInt("score 1", value);
        ASSERT_TRUE(preferences.Flush());
    }

    std::filesystem::path file = TempFolder() / "data" / "preferences";
};

TEST_F(PreferencesTest, AreSavedOnLosingFocusAndOnQuitting) {
    Restart({.preferencesFile = file});
    Global<Preferences>().SetFloat("Volume", 0.1f);
    EXPECT_FALSE(Reopened().HasKey("Volume"));
    Global<Device>().SetFocus(false);
    EXPECT_EQ(Reopened().GetFloat("Volume"), 0.1f);

    Global<Preferences>().SetInt("next", -3);
    Restart();
    EXPECT_EQ(Reopened().GetInt("next"), -3);
    // "Volume" was stored as a float, so asking for an int gives the default.
    EXPECT_EQ(Reopened().GetInt("Volume", 7), 7);
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndNeverOverwritten) {
    Save(5);
    const auto size = std::filesystem::file_size(file);
    // Cuts the file to each shorter length, including empty. Opening it moves the damaged file
    // away with one log entry, so the Save after it starts afresh; the folder ends up with one
    // file per cut plus the current one.
    for (std::uintmax_t length = 0; length < size; ++length) {
        std::filesystem::resize_file(file, length);
        EXPECT_FALSE(Reopened().HasKey("score 1")) << length;
        Save(5);
    }
    EXPECT_EQ(TakeLog("has been set aside"), size);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), size + 1);
}

TEST_F(PreferencesTest, AFullDiskLeavesTheOldFile) {
    Save(5);
    Preferences preferences = Reopened();
    preferences.SetInt("score 1", 6);

    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit full{4, limit.rlim_max};
    // Writing beyond the limit raises SIGXFSZ, which would end the process; when ignored, the
    // write fails with an error instead. The limit holds for the whole process, so it is lifted
    // again before anything else is checked.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const bool wasSaved = preferences.Flush();
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(wasSaved);
    EXPECT_EQ(TakeLog("Can't save"), 1);
    EXPECT_EQ(Reopened().GetInt("score 1"), 5);
    // The failed save keeps the new value in memory, so a second try can store it.
    EXPECT_TRUE(preferences.Flush());
    EXPECT_EQ(Reopened().GetInt("score 1"), 6);
}

TEST_F(PreferencesTest, AKillDuringASaveLeavesTheOldValuesOrTheNew) {
    Save(0);
    for (int round = 0; round < 25; ++round) {
        Preferences preferences = Reopened();
        const pid_t child = fork();
        // A failed fork gives -1, and kill with -1 would signal every process this user may
        // signal.
        ASSERT_GE(child, 0);
        // The parent skips the loop; the child saves until it is killed, giving all thirty keys
        // the same number in each save.
        for (int value = 1; child == 0 && value > 0; ++value) {
            for (int key = 0; key < 30; ++key) preferences.SetInt(fmt::format("score {0}", key), value);
            preferences.Flush();
        }
        std::this_thread::sleep_for(std::chrono::microseconds(400 * round));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // Different numbers would mean a mixture of two saves. The default of -1 makes a lost file
        // show, since before any child has saved, key 1 is 0 and the absent key 29 must match it.
        ASSERT_EQ(Reopened().GetInt("score 1", -1), Reopened().GetInt("score 29"));
    }
}

TEST(Device, KnowsLanguagesByTheirLocale) {
    EXPECT_EQ(LanguageOfLocale("de_AT.UTF-8"), SystemLanguage::German);
    EXPECT_EQ(LanguageOfLocale("zh_TW"), SystemLanguage::ChineseTraditional);
    // "fil" begins like the code "fi", so the whole language part has to be compared.
    for (const char* locale : {"C", "", "fil_PH"}) EXPECT_EQ(LanguageOfLocale(locale), SystemLanguage::Unknown);
}

}  // namespace
}  // namespace engine
