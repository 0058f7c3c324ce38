#include "platform/common/Stats.h"

#include "engine/http/Http.h"
#include "engine/system/Preferences.h"
#include "platform/common/Datapile.h"

namespace vantel::common {

Routine Stats::OnInit() const {
    if (!Preferences::HasKey(REGISTRATION_TS)) {
        Preferences::SetInt(REGISTRATION_TS, Util::now());
        co_await TrackRegistration();
    }
    co_await TrackLogin();
}

Routine Stats::TrackRegistration() const {
    const std::string url = homeURL + "stats/registration";
    const HttpCall call = Http::Send(HttpRequest::PostForm(url, {{"app", app}}));
    co_await call;
    Log::Message("REGISTRATION: {}", url);
}

Routine Stats::TrackLogin() const {
    const HttpFields form{
        {"app", app}, {"registrationTs", std::to_string(Preferences::GetInt(REGISTRATION_TS))}, {"playerId", playerId}};
    const HttpCall call = Http::Send(HttpRequest::PostForm(homeURL + "stats/login", form));
    co_await call;
}

}  // namespace vantel::common
