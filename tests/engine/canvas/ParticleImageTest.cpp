/*
 * Checks that a ParticleImage draws the particles of its system between the graphics before and
 * after it, and only while they live.
 */
#include "engine/render/effects/ParticleSystem.h"
#include "tests/support/CanvasTest.h"
#include "tests/support/PictureTest.h"

namespace engine {
namespace {

using CanvasParticles = CanvasTestOn<PictureTest>;

TEST_F(CanvasParticles, AreDrawnInTheirTurnWhileTheyLive) {
    Spawn("<Object><Camera/></Object>");
    Show(R"(<Object anchor="stretch"><Image color="#00f"/></Object>
        <Object name="burst"><ParticleSystem playOnEnable="false" speed="0" size="200" startColor="0:#f00"/><ParticleImage/></Object>
        <Object size="40"><Image color="#0f0"/></Object>)");
    // At 0.58 of the width the spot is 80 from the centre: inside the 200 wide particle, outside
    // the green 40. Nothing is emitted yet, so blue shows.
    EXPECT_TRUE(IsColor(Probe(Picture(), 0.58f, 0.5f), "#00f"));
    The<ParticleSystem>("burst").Emit(1);
    const Bitmap picture = Picture();
    EXPECT_TRUE(IsColor(Probe(picture, 0.58f, 0.5f), "#f00"));
    EXPECT_TRUE(IsColor(Probe(picture, 0.5f, 0.5f), "#0f0"));
    Seconds(1.1);
    EXPECT_TRUE(IsColor(Probe(Picture(), 0.58f, 0.5f), "#00f"));
}

}  // namespace
}  // namespace engine
