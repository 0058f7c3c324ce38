#pragma once

#include <string>
#include <string_view>

namespace server {

/// 192 unguessable bits in lower-case hexadecimal.
std::string NewSecret();

/// The SHA-256 digest in lower-case hexadecimal.
std::string Digest(std::string_view bytes);

}  // namespace server
