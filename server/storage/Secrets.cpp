/*
 * Makes random secrets and digests, both written as two hexadecimal digits a byte: 24 random bytes
 * give 48 characters, a digest's 32 give 64.
 */
#include "server/storage/Secrets.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace server {

std::string NewSecret() {
    std::array<unsigned char, 24> bytes{};
    // Without this check a failure could pass off the zeroed array as a secret.
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("the system has no randomness to give");
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string Digest(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace server
