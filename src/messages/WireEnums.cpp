/*
 * Looks an enum number up through protobuf reflection and respells the member's name in camel
 * case.
 */
#include "messages/WireEnums.h"

#include <cctype>

namespace vantel {

std::string MemberName(const google::protobuf::EnumDescriptor& enumeration, int value) {
    const auto* member = enumeration.FindValueByNumber(value);
    if (!member) return std::to_string(value);

    std::string name;
    bool startsWord = true;
    for (const char letter : member->name()) {
        // An underscore is dropped; the letter after it keeps its case.
        if (letter != '_') name += startsWord ? letter : static_cast<char>(std::tolower(letter));
        startsWord = letter == '_';
    }
    return name;
}

}  // namespace vantel
