/*
 * Parses outside text once a scan of its brackets has limited the nesting, and turns parsed values
 * into plain text.
 */
#include "core/content/json/Json.h"

#include <fmt/format.h>

namespace vantel {

namespace {

// Runs as a loop without recursion and leaves mismatched brackets to the parser; 200 levels pass,
// the 201st opening throws.
void CheckDepth(std::string_view text) {
    int depth = 0;
    bool inString = false;
    const char* const end = text.data() + text.size();
    for (const char* next = text.data(); next < end; ++next) {
        if (inString) {
            if (*next == '"') inString = false;
            // Skipping the escaped character keeps the inner quote of "a\"[" from ending the
            // string, so its bracket isn't counted.
            if (*next == '\\' && next + 1 < end) ++next;
        } else if (*next == '"') {
            inString = true;
        } else if (*next == ']' || *next == '}') {
            --depth;
        } else if ((*next == '[' || *next == '{') && ++depth > maxJsonDepth) {
            throw std::invalid_argument(fmt::format("JSON nested deeper than {} levels", maxJsonDepth));
        }
    }
}

}  // namespace

Json ParseJson(std::string_view text) {
    CheckDepth(text);
    return Json::parse(text);
}

std::string TextForm(const Json& value) {
    if (value.is_null()) return "";
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    if (value.is_number_float()) return fmt::to_string(value.get<double>());
    return value.dump();
}

}  // namespace vantel
