/*
 * Starts and restarts the game and checks where its managers come from: the scene, creation on
 * demand, or survival from the previous run. Handles taken before a restart show which objects
 * were replaced, and counts over the scene show that no manager exists twice.
 */
#include "core/assets/TemplateManager.h"
#include "core/settings/SettingsManager.h"
#include "core/texts/LingroveManager.h"
#include "tests/support/GameTest.h"

namespace vantel {
namespace {

/// Asks for itself while it is being created, as a manager's listeners do.
class SelfSeeker : public Manager {
public:
    Ref<SelfSeeker> found;

private:
    // Get runs here before the creation that called it has ended, so it must return this object
    // and not make another.
    void OnCreate() override { found = Game::Get<SelfSeeker>(); }
};

class Survivor : public Manager {
    // False keeps the object alive when a restart replaces the scene.
    bool DestroyOnLoad() const override { return false; }

    VANTEL_FIELDS(Survivor, Manager);
};

struct Lost : Component {
    static constexpr std::string_view templatePath = "Nowhere/Lost";
};

using GameStart = GameTest;

TEST_F(GameStart, RegistersTheScenesManagersAndReplacesThemAtARestart) {
    StartGame();
    const Ref<LingroveManager> first = m.lingroveManager;
    EXPECT_EQ(first, Scenes::Find<LingroveManager>());
    EXPECT_EQ(first, Game::Get<LingroveManager>());
    EXPECT_EQ(first->GetLingrove("Rarity_EPIC"), "Epic");
    EXPECT_FALSE(m.shopManager);
    // The scene brings its own managers, so none is made below the Game object; in the bare scene
    // they are, as the path Game/SettingsManager shows.
    EXPECT_EQ(Game::Instance()->Host().ChildCount(), 0);
    EXPECT_EQ(Game::BuildData().defaultConfig, "local");

    RestartGame();
    // The handle turns empty once its manager is destroyed, while the registry already holds the
    // successor.
    EXPECT_FALSE(first);
    EXPECT_TRUE(m.lingroveManager);
}

TEST_F(GameStart, MakesTheManagersThatTheSceneLacks) {
    WriteAsset("scenes/Bare.xml", R"(<Scene><Object name="Game"><Game/></Object></Scene>)");
    Scenes::LoadSingle("Bare");
    Frames(2);
    EXPECT_EQ(m.settingsManager->Host().Path(), "Game/SettingsManager");
    EXPECT_EQ(m.lingroveManager->GetLingrove("Rarity_EPIC"), "Epic");

    const Ref<SelfSeeker> seeker = Game::Get<SelfSeeker>();
    EXPECT_EQ(seeker->found, seeker);
    EXPECT_EQ(Scenes::FindAll<SelfSeeker>().size(), 1U);
}

TEST_F(GameStart, AManagerThatSurvivesARestartStaysTheOnlyOne) {
    // The type has to be known before the markup below can name it.
    ComponentTypes::Add<Survivor>();
    StartGame("<Object><Survivor/></Object>");
    const Ref<Survivor> survivor = Game::Get<Survivor>();
    RestartGame();
    EXPECT_EQ(Game::Get<Survivor>(), survivor);
    EXPECT_EQ(Scenes::FindAll<Survivor>().size(), 1U);
}

TEST_F(GameStart, AMissingTemplateNamesItsClassAndPath) {
    EXPECT_THAT([] { TemplateManager::GetTemplate<Lost>(); },
                testing::ThrowsMessage<std::runtime_error>(testing::ContainsRegex("Lost at .Nowhere/Lost")));
}

}  // namespace
}  // namespace vantel
