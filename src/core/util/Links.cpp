#include "core/util/Links.h"

#include "core/Vantel.h"
#include "engine/base/Strings.h"
#include "engine/system/Device.h"

namespace vantel {

void OpenLink(const std::string& address) {
    // Other kinds of address could open files or start programs.
    const std::string lower = ToLower(address);
    if (lower.starts_with("http://") || lower.starts_with("https://") || lower.starts_with("mailto:")) {
        Device::Current().OpenAddress(address);
    } else {
        Log::Error("The link \"{}\" is no web or mail address", address);
    }
}

}  // namespace vantel
