#pragma once

#include <string>

namespace vantel::drive {

/// Compares the player's belongings in the client with the answer of `server state`. Empty when they agree.
std::string DifferencesFromServer(const std::string& loginReplyJson);

}  // namespace vantel::drive
