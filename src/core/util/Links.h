#pragma once

#include <string>

namespace vantel {

/// Opens a web or mail address that came with the server's texts. Anything else is logged and not opened. False when
/// it was not opened.
bool OpenLink(const std::string& address);

}  // namespace vantel
