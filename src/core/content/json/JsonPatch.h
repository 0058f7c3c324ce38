#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace vantel {

/// Applies JSON Patch documents (RFC 6902), as content updates use them. It is more lenient about paths than the RFC:
/// whatever stands before the first "/" is ignored. A test cannot compare scalars of different kinds.
class JsonPatch {
public:
    /// A text or an operation is malformed.
    struct FormatException : std::runtime_error {
        using runtime_error::runtime_error;
    };
    /// A path leads nowhere, or a test does not hold.
    struct ArgumentException : std::runtime_error {
        using runtime_error::runtime_error;
    };

    /// The text of `originalJson` with every operation of `patchJson` applied.
    static std::string Patch(std::string_view originalJson, std::string_view patchJson);
};

}  // namespace vantel
