#pragma once

#include "server/game/Turn.h"

/// The account as a whole: its start, its login reply, its name and its links.
namespace server::accounts {

/// Gives a new account its name and its first belongings.
void SetUp(Turn& turn, int64_t playerId);
/// Runs everything that has fallen due.
void Advance(Turn& turn);
/// Readies a stored account for a new run of the client.
void Resume(Turn& turn);
/// Finishes a login: the reply but for its `auth_id`, with only those pushes left that it does not make needless.
LoginReply Welcome(Turn& turn);
/// The player's state as a login gives it.
LoginReply Describe(const Turn& turn);

AcceptPrivacyPolicyReply AcceptPrivacyPolicy(Turn& turn, const AcceptPrivacyPolicyRequest& request);
/// Enters the intro hunt, if the account has given consent but not come through the intro yet.
void EndIntro(Turn& turn);
/// The client's report of a stage of its start; the first main screen after the consent ends the intro.
TimeElapsedSampleInfoReply NoteStartStage(Turn& turn, const TimeElapsedSampleInfoRequest& request);
ChangeNameReply ChangeName(Turn& turn, const ChangeNameRequest& request);
HasRatedReply HasRated(Turn& turn, const HasRatedRequest& request);
UpdateFacebookIdReply UpdateFacebookId(Turn& turn, const UpdateFacebookIdRequest& request);

GetConnectionUsingGpgsReply FindLink(Turn& turn, const GetConnectionUsingGpgsRequest& request);
ConnectUsingGpgsReply Link(Turn& turn, const ConnectUsingGpgsRequest& request);
RestoreProgressUsingGpgsReply Restore(Turn& turn, const RestoreProgressUsingGpgsRequest& request);
GetConnectionUsingGameCenterReply FindGameCenterLink(Turn& turn, const GetConnectionUsingGameCenterRequest& request);
ConnectUsingGameCenterReply LinkGameCenter(Turn& turn, const ConnectUsingGameCenterRequest& request);
RestoreProgressUsingGameCenterReply RestoreGameCenter(Turn& turn, const RestoreProgressUsingGameCenterRequest& request);

}  // namespace server::accounts
