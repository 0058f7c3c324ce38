#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vantel::fuzz {

/// Feeds arbitrary bytes to one reader of outside data. A fault is a crash, a sanitizer's report, a hang, or an
/// exception that leaves `Run`.
class FuzzTarget {
public:
    virtual ~FuzzTarget() = default;

    virtual void Run(std::string_view input) = 0;
    /// A variation of the input, where changing bytes blindly would get nowhere.
    virtual std::optional<std::string> Mutate(std::string_view /*input*/, uint32_t /*seed*/) { return std::nullopt; }
};

/// `name` is that of a folder below fuzz/corpus. Throws for any other.
std::unique_ptr<FuzzTarget> MakeTarget(std::string_view name);

}  // namespace vantel::fuzz
