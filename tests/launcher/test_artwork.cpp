#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "harness.h"
#include "platform/core/module.h"

namespace {

namespace fs = std::filesystem;

// Runs start() on a stage whose assets root holds only `json` as the launcher's artwork.
struct BrokenArtwork {
    explicit BrokenArtwork(const std::string& name, const std::string& json)
    {
        prepareRegistries();
        root = fs::temp_directory_path() / ("paillasse-launcher-art-" + std::to_string(::getpid()) + "-" + name);
        fs::create_directories(root / "launcher");
        if (!json.empty()) std::ofstream(root / "launcher" / "lanceur.json") << json;
        auto& modules = rt::ModuleRegistry::global();
        previousRoot = modules.assetsRoot();
        modules.setAssetsRoot(root);
    }
    ~BrokenArtwork()
    {
        rt::ModuleRegistry::global().setAssetsRoot(previousRoot);
        fs::remove_all(root);
    }
    fs::path root, previousRoot;
};

struct Case {
    const char* name;
    const char* json;
    const char* said;  // what the message on standard error must hold
};

TEST(LauncherArtwork, ThatCannotBeUsedStartsNothingAndSaysWhy)
{
    const Case cases[] = {
        {"missing", "", "no .json"},
        {"syntax", "{ \"symbols\": ", "lanceur.json"},
        {"no-main", R"({"symbols": {"autre": {"placements": []}}})", "no symbol 'lanceurTP'"},
        {"wrong-class", R"({"symbols": {"lanceurTP": {"class": "Bt", "placements": []}}})", "not linked to the class lanceurTP"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BrokenArtwork art(c.name, c.json);
        rt::FixedTextMeasurer text;
        rt::SilentSoundPlayer sound;
        rt::RecordingSystem system;
        rt::Stage stage({&text, &sound, &system});
        testing::internal::CaptureStderr();
        auto clip = launcher::start(stage, {});
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(clip, nullptr);
        EXPECT_EQ(stage.numChildren(), 0);
        EXPECT_NE(err.find(c.said), std::string::npos) << err;
    }
}

// The launcher clip an empty symbol makes still answers openTopic and "Sommaire" without a crash.
TEST(LauncherArtwork, ABareMainClipHasAHostAndSurvivesItsHandlers)
{
    rt::MissingChildScope bare([](const rt::MissingChild&) {});  // what the test is about
    BrokenArtwork art("bare", R"({"symbols": {"lanceurTP": {"class": "lanceurTP", "frames": 8, "placements": []}}})");
    rt::FixedTextMeasurer text;
    rt::SilentSoundPlayer sound;
    rt::RecordingSystem system;
    rt::Stage stage({&text, &sound, &system});
    auto clip = launcher::start(stage, {});
    ASSERT_NE(clip, nullptr);
    EXPECT_NE(launcher::currentHost(*clip), nullptr);
    EXPECT_FALSE(launcher::openTopic(*clip, "TC310-metAcid"));
    EXPECT_EQ(clip->currentFrame(), 8);
    clip->gotoAndStop(2);
    clip->gotoAndStop(1);
    EXPECT_NE(launcher::currentHost(*clip), nullptr);
}

// Every start of the program in one process shares the artwork read at the first; a folder
// that could not be used is read again, so that once corrected it starts.
TEST(LauncherArtwork, IsReadOnceAndABrokenFolderAgain)
{
    rt::MissingChildScope tolerated([](const rt::MissingChild&) {});  // a bare launcher, on purpose
    const char* bare = R"({"symbols": {"lanceurTP": {"class": "lanceurTP", "placements": []}}})";
    BrokenArtwork art("corrected", "{ \"symbols\": ");
    rt::FixedTextMeasurer text;
    rt::SilentSoundPlayer sound;
    rt::RecordingSystem system;
    rt::Stage stage({&text, &sound, &system});
    testing::internal::CaptureStderr();
    EXPECT_EQ(launcher::start(stage, {}), nullptr);
    testing::internal::GetCapturedStderr();
    std::ofstream(art.root / "launcher" / "lanceur.json") << bare;
    auto first = launcher::start(stage, {});
    ASSERT_NE(first, nullptr);
    fs::remove(art.root / "launcher" / "lanceur.json");
    auto second = launcher::start(stage, {});
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->library(), first->library());
}

}  // namespace

