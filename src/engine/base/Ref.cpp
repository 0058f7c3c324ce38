/*
 * Builds the message for a failed handle access, naming the demangled handle type and telling an
 * empty handle from an outlived one.
 */
#include "engine/base/Ref.h"

#include <fmt/format.h>
#include <boost/core/demangle.hpp>

namespace engine {

void MissingReference::Throw(const std::type_info& refType, bool wasSet) {
    throw MissingReference(
        fmt::format("{} {}", TypeName(refType), wasSet ? "was used after its target was destroyed" : "is empty"));
}

std::string TypeName(const std::type_info& type) {
    return boost::core::demangle(type.name());
}

}  // namespace engine
