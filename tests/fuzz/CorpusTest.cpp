#include <set>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "fuzz/FuzzTarget.h"

namespace vantel::fuzz {
namespace {

using namespace engine;

/// Replays the fuzzers' seeds, and every input that has ever found a fault.
class CorpusTest : public testing::TestWithParam<std::string> {
protected:
    ~CorpusTest() override { Log::SetSink(std::move(previous)); }

    /// Complaints about the input are what is expected.
    Log::Sink previous = Log::SetSink([](LogLevel, std::string_view) {});
};

TEST_P(CorpusTest, NoInputFindsAFault) {
    // In the build folder, the assets are a link into the sources.
    const auto corpus = std::filesystem::canonical(EngineConfig().assetRoots.front()).parent_path() / "fuzz/corpus";
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(corpus / GetParam())) files.insert(entry);
    ASSERT_FALSE(files.empty());

    const auto target = MakeTarget(GetParam());
    for (const auto& file : files) EXPECT_NO_THROW(target->Run(Resources::ReadFile(file))) << file;
}

INSTANTIATE_TEST_SUITE_P(Fuzz, CorpusTest,
                         testing::Values("frames", "handshake", "messages", "content", "patch", "text", "fonts"),
                         [](const auto& target) { return target.param; });

}  // namespace
}  // namespace vantel::fuzz
