/*
 * Works the server picker of a debug build by tapping and typing, then checks at the test's own
 * listener which login arrives. The fixture has put that listener's port into the "local" entry,
 * so "local" connects without edits, while "developer" needs a host and port typed in.
 */
#include "engine/scene/Scene.h"
#include "engine/system/Preferences.h"
#include "engine/system/Screen.h"
#include "net/session/PickServerConfigView.h"
#include "tests/net/SessionFixture.h"
#include "tests/support/Finger.h"

namespace vantel {
namespace {

class ServerPickerTest : public SessionFixture {
protected:
    ServerPickerTest() : SessionFixture(true) { Screen::SetSize(1280, 720); }

    Ref<SceneObject> Find(std::string_view name) const { return m.connectionManager->Host().FindDescendant(name); }
    Ref<TextInput> Field(std::string_view name) const { return Find(name)->GetComponent<TextInput>(); }
    std::string Title() const { return Find("title")->GetComponent<Text>()->GetText(); }
    void Tap(std::string_view name) {
        Finger([this] { Frames(); }).Tap(*Find(name));
    }
};

TEST_F(ServerPickerTest, StartsOnTheDefaultForAnyIndexOutsideTheTableAndWaits) {
    // One index lies below the table and one above it; both fall back to "local". The null
    // transport shows that nothing connects before a tap.
    for (const int index : {-7, 4}) {
        Preferences::SetInt("last-server-index", index);
        StartSession();
        EXPECT_EQ(Title(), "Config: local");
        EXPECT_EQ(m.connectionManager->Transport(), nullptr);
    }
}

TEST_F(ServerPickerTest, ConnectsToTheEditedCopyAndRemembersTheChoiceButNotTheEdits) {
    ConnectionManager::StoreAuthId("mine");
    StartSession();
    // Typed while "local" is shown, this is lost on switching to "developer", as the error about
    // its missing host proves.
    Field("host")->SetText("discarded");
    Tap("developer");
    ExpectError("The server \"developer\" has no host");
    Tap("connect");

    Field("host")->SetText("127.0.0.1");
    for (const std::string& text : {std::to_string(listener.Port()), std::string(), std::string("70000")})
        Field("port")->SetText(text);
    // The override is remembered across the restart, so the same tap further down switches it off
    // and the stored id "mine" is sent.
    Tap("overrideAuth");
    Field("authId")->SetText("borrowed");
    Tap("connect");
    EXPECT_EQ(AcceptLogin().auth_id(), "borrowed");
    EXPECT_FALSE(Find("connect")->IsActiveInHierarchy());

    RestartGame();
    EXPECT_EQ(Title(), "Config: developer");
    EXPECT_EQ(Field("host")->GetText(), "");
    EXPECT_EQ(Field("authId")->GetText(), "borrowed");
    Tap("local");
    Tap("overrideAuth");
    Tap("connect");
    EXPECT_EQ(AcceptLogin().auth_id(), "mine");
    // Neither id may ever reach the log.
    EXPECT_EQ(log.Count("borrowed") + log.Count("mine"), 0);
}

}  // namespace
}  // namespace vantel
