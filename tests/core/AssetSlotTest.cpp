/*
 * Drives the slots that load an asset entry and show the result, and checks which requests load,
 * signal or clean up. The fixture writes its templates before the game starts; the tests then set
 * entries, let frames pass and look at the object shown. Signals asked for through Request gather
 * in one string, + for a load and - for a failure.
 */
#include "core/assets/AssetBundleImage.h"
#include "core/assets/SpriteManager.h"
#include "tests/support/GameTest.h"

namespace vantel {
namespace {

class AssetSlot : public GameTest {
protected:
    AssetSlot() {
        WriteAsset("templates/elk.xml", "<Object/>");
        WriteAsset("templates/fox.xml", "<Object/>");
        StartGame();
        slot = Spawn("<Object><AssetBundleSceneObject/></Object>")->GetComponent<AssetBundleSceneObject>();
        objectsAtStart = Scenes::ObjectCount();
    }

    void Request(AssetBundleObject& target, const AssetBundleEntry& entry) {
        target.onLoadSucceed.Add(this, [this] { heard += "+"; });
        target.onLoadFailed.Add(this, [this] { heard += "-"; });
        target.SetEntry(entry);
    }

    // The slot's own object is part of the start count, so destroying it gives -1.
    int Instances() const { return Scenes::ObjectCount() - objectsAtStart; }

    const AssetBundleEntry elk{"elk"};
    const AssetBundleEntry fox{"fox"};
    Ref<AssetBundleSceneObject> slot;
    int objectsAtStart = 0;
    std::string heard;
};

TEST_F(AssetSlot, TheSameEntryLoadsOnceAndAnEqualOneAgain) {
    Request(*slot, elk);
    Request(*slot, elk);
    EXPECT_EQ(heard, "");
    Frames();
    const Ref<SceneObject> first = slot->Object();
    Request(*slot, elk);
    // The third request is answered with no frame in between, as elk is already loaded.
    EXPECT_EQ(heard, "+++");

    Request(*slot, AssetBundleEntry("elk"));
    Frames(2);
    // This entry equals elk but is not the same one, so the old object goes and its handle turns
    // empty.
    EXPECT_TRUE(!first && slot->Object());
    EXPECT_EQ(heard, "++++");
}

TEST_F(AssetSlot, OnlyTheLatestRequestCountsAndNothingIsLeftBehind) {
    for (const bool caches : {false, true}) {
        slot->cacheAssetBundle = caches;
        // No frame passes between the four entries, so only fox may leave an instance, even while
        // the first round's fox is still shown.
        for (const AssetBundleEntry& entry : {elk, AssetBundleEntry(), elk, fox}) slot->SetEntry(entry);
        Frames(2);
        EXPECT_EQ(slot->Object()->Name(), "fox(Clone)");
        EXPECT_EQ(Instances(), 1);
    }
    Request(*slot, elk);
    slot->Host().DestroyNow();
    Frames(2);
    EXPECT_EQ(Instances(), -1);
    EXPECT_EQ(heard, "");
}

TEST_F(AssetSlot, AnImageWaitsForItsActivationAndAFailedLoadCanBeRepeated) {
    const auto object = Spawn(R"(<Object size="64" active="false"><Image/>
        <AssetBundleImage loadingObject="@spinner"/><Object name="spinner"/></Object>)");
    AssetBundleImage& image = *object->GetComponent<AssetBundleImage>();
    Request(image, m.spriteManager->GetBuffSprite(CHANCE, false));
    Frames(2);
    // An inactive object holds its request back until SetActive.
    EXPECT_EQ(image.Object(), nullptr);
    object->SetActive(true);
    Frames();
    EXPECT_EQ(image.Object()->Name(), "buff_chance_small");
    EXPECT_FALSE(object->FindChild("spinner")->IsActive());

    const AssetBundleEntry outside("../icons/currency/coin");
    ExpectError(outside.assetName);
    // Repeating a failed entry must try again and signal again.
    for (int twice = 0; twice < 2; ++twice) {
        Request(image, outside);
        Frames();
    }
    EXPECT_EQ(heard, "+--");
    EXPECT_TRUE(!image.Image()->IsEnabled() && object->FindChild("spinner")->IsActive());
    EXPECT_FALSE(m.spriteManager->GetCurrencySprite(static_cast<Currency>(2), true));
}

}  // namespace
}  // namespace vantel
