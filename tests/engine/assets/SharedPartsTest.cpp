/*
 * Checks how asset files share content: fragments included in objects, and settings that build on
 * other settings. Small files are written first and then loaded, and the one nearest to the user
 * has the last word. Files that lead back to themselves must fail to load.
 */
#include "engine/assets/Resources.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

struct Sway {
    float speed = 0;
    float reach = 0;

    VANTEL_RECORD(Sway, speed, reach);
};

struct Tuning {
    int lives = 0;
    int coins = 0;
    Sway sway;

    VANTEL_RECORD(Tuning, lives, coins, sway);
};

using SharedParts = EngineTest;

// The fragment can reach the bone although it comes from the template Body. The object's own
// override is applied last, so tag b replaces a while the fragment's scale stays.
TEST_F(SharedParts, AFragmentReachesWhatTheObjectUsesAndCanBeOverridden) {
    WriteAsset("templates/Body.xml", "<Object><Object name='bone'/></Object>");
    WriteAsset("fragments/Dress.xml", "<Object><Override name='bone' scale='2' tag='a'/><Object name='hat'/></Object>");
    const auto object = Spawn("<Object use='Body' include='Dress'><Override name='bone' tag='b'/></Object>");
    EXPECT_EQ(object->FindChild("bone")->LocalScale(), Vec3(2));
    EXPECT_EQ(object->FindChild("bone")->Tag(), "b");
    EXPECT_TRUE(object->FindChild("hat"));

    WriteAsset("fragments/Loop.xml", "<Object><Object include='Loop'/></Object>");
    EXPECT_THROW(Spawn("<Object include='Loop'/>"), DataError);
    EXPECT_THROW(Spawn("<Object include='Missing'/>"), DataError);
}

// Nested records are merged field by field: speed 4 comes from Fair, while reach 2 and the 9 coins
// come through it from Easy.
TEST_F(SharedParts, SettingsGiveOnlyWhatDiffersFromThoseTheyUse) {
    WriteAsset("settings/Easy.xml", "<Tuning lives='5' coins='9'><sway speed='1' reach='2'/></Tuning>");
    WriteAsset("settings/Fair.xml", "<Tuning use='Easy' lives='3'><sway speed='4'/></Tuning>");
    WriteAsset("settings/Hard.xml", "<Tuning use='Fair' lives='1'/>");
    const Tuning hard = *Resources::Require<Tuning>("Hard");
    EXPECT_EQ(std::tuple(hard.lives, hard.coins, hard.sway.speed, hard.sway.reach), std::tuple(1, 9, 4.0f, 2.0f));

    WriteAsset("settings/Loop.xml", "<Tuning use='Loop'/>");
    EXPECT_THROW(Resources::Load<Tuning>("Loop"), DataError);
}

}  // namespace
}  // namespace engine
