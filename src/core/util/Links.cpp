#include "core/util/Links.h"

#include "core/Vantel.h"
#include "engine/base/Strings.h"
#include "engine/system/Device.h"

namespace vantel {

bool OpenLink(const std::string& address) {
    // Other kinds of address could open files or start programs.
    const std::string lower = ToLower(address);
    if (lower.starts_with("http://") || lower.starts_with("https://") || lower.starts_with("mailto:")) {
        return Device::Current().OpenAddress(address);
    }
    Log::Error("The link \"{}\" is no web or mail address", address);
    return false;
}

}  // namespace vantel
