/*
 * Turns hexadecimal text into a fixed 32-byte pin and refuses text of another length.
 */
#include "net/transport/TransportSettings.h"

#include <stdexcept>

#include <openssl/crypto.h>

namespace vantel {

CertificatePin ParseCertificatePin(const std::string& digits) {
    CertificatePin pin{};
    size_t size = 0;
    // Fewer digits can decode without error, so the length is compared too: 62 digits give 31
    // bytes and are refused.
    if (!OPENSSL_hexstr2buf_ex(pin.data(), pin.size(), &size, digits.c_str(), '\0') || size != pin.size()) {
        throw std::invalid_argument("invalid certificate pin size");
    }
    return pin;
}

}  // namespace vantel
