/*
 * Runs the preferences against a real folder, relaunching the engine to see what survives, and
 * checks which addresses the desktop device passes on. For the latter, a script found through PATH
 * takes the place of the system's opener.
 */
#include "engine/system/Preferences.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/system/Device.h"
#include "tests/support/LogWatch.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class StoredPreferences : public testing::Test {
protected:
    void Launch() {
        // The old engine ends before the next one starts on the same folder, so the new one has to
        // take its values from the file.
        engine.reset();
        engine.emplace(EngineConfig{.clock = &clock, .dataDir = folder.Path() / "data"});
    }

    LogWatch log;
    TempFolder folder;
    const fs::path file = folder.Path() / "data" / Preferences::fileName;
    ManualClock clock;
    // Declared last so that it is destroyed first, while the clock and the folder it was given
    // still exist.
    std::optional<Engine> engine;
};

TEST_F(StoredPreferences, AreWrittenPrivatelyByTheFramesEndAndKeepTheirTypes) {
    Launch();
    Preferences::SetString("id", "sécret\n");
    Preferences::SetFloat("fov", 50);
    Preferences::SetInt("starts", 3);
    Preferences::SetInt("gone", 1);
    engine->Step();
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // Whoever has the old file open, or is killed now, keeps the old file whole.
    fs::create_hard_link(file, folder.Path() / "before");
    Preferences::DeleteKey("gone");
    // NAN has no form in JSON, yet it must not spoil the file for the other keys. No frame ends
    // between these changes and the relaunch, so shutting down has to write them.
    Preferences::SetFloat("broken", NAN);
    Launch();
    EXPECT_THAT(Resources::ReadFile(folder.Path() / "before"), testing::HasSubstr("gone"));
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1);

    EXPECT_EQ(Preferences::GetString("id"), "sécret\n");
    EXPECT_EQ(Preferences::GetFloat("fov"), 50);
    EXPECT_EQ(Preferences::GetInt("starts"), 3);
    EXPECT_EQ(Preferences::GetInt("fov", -1), -1);
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(StoredPreferences, AnUnreadableFileIsSetAsideAndNeverQuoted) {
    log.Expect("set aside");
    int count = 0;
    // One text is cut short, one is not an object, and one holds a single value of a kind that is
    // not accepted. The last loses its good id as well.
    for (const std::string broken : {R"({"id": "sesame)", R"(["sesame"])", R"({"id": "sesame", "z": {}})"}) {
        // The engine ends before the file is written, or shutting down could put its own values
        // over the broken text.
        engine.reset();
        folder.Write(file, broken);
        Launch();
        EXPECT_FALSE(Preferences::HasKey("id"));
        Preferences::SetInt("starts", 1);
        Preferences::Save();
        EXPECT_EQ(Resources::ReadFile(fmt::format("{}.unreadable-{}", file.string(), ++count)), broken);
    }
    EXPECT_EQ(log.Count("sesame"), 0);
}

TEST(DesktopDevice, OpensNothingThatCouldBeTakenForAFileOrAnOption) {
    LogWatch log;
    log.Expect("is no address");
    DesktopDevice device(true);
    // The last two hold a colon, but what stands before it is no scheme, which has to begin with a
    // letter.
    for (const char* address : {"", "/etc/passwd", "--help", "-x:y", "./a:b"}) device.OpenAddress(address);
    EXPECT_EQ(log.Count("is no address"), 5);
}

TEST(DesktopDevice, SaysWhetherAProgramTookTheAddress) {
    // The system's opener runs apart from the game, so only whether it is there can be known.
    LogWatch log;
    const TempFolder folder;
    const std::string path = std::getenv("PATH") == nullptr ? "" : std::getenv("PATH");
    setenv("PATH", folder.Path().c_str(), 1);
    DesktopDevice device(true);
    EXPECT_FALSE(device.OpenAddress("https://example.org/help"));
    EXPECT_EQ(log.Count("there is no xdg-open"), 1);

    const fs::path opened = folder.Path() / "opened";
    // Writing under a second name and renaming keeps the waiting loop from seeing a half-written
    // file. PATH holds only this folder here, hence the full path to mv.
    const fs::path opener = folder.Write(
        "xdg-open", fmt::format("#!/bin/sh\necho \"$1\" > '{0}.part' && /bin/mv '{0}.part' '{0}'\n", opened.string()));
    fs::permissions(opener, fs::perms::owner_all);
    EXPECT_TRUE(device.OpenAddress("https://example.org/help"));
    setenv("PATH", path.c_str(), 1);
    for (int waited = 0; waited < 500 && !fs::exists(opened); ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream file(opened);
    std::string line;
    std::getline(file, line);
    EXPECT_EQ(line, "https://example.org/help");
}

}  // namespace
}  // namespace engine
