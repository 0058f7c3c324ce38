/*
 * Parses a document and a list of operations, applies them in order to that one parsed document,
 * and writes it back as text. Patch calls Apply for each operation, which validates it, splits its
 * path into sections and picks the function for its name. These functions walk from the root to a
 * value or its parent and report failure by throwing. The first failure ends the run without a
 * result, so a half-applied patch is never returned.
 */
#include "core/content/json/JsonPatch.h"

#include <charconv>
#include <span>
#include <vector>

#include <fmt/format.h>

#include "core/content/json/Json.h"

namespace vantel {

namespace {

using ArgumentException = JsonPatch::ArgumentException;
using FormatException = JsonPatch::FormatException;

/// Each copy can double the document, so together they may add only this many times the bytes that came in.
constexpr size_t maxGrowthByCopies = 16;

// Separate from ArgumentException so that Patch can word a test that did not hold differently from
// a bad path; callers still get an ArgumentException.
struct TestFailed : std::runtime_error {
    using runtime_error::runtime_error;
};

/// One segment of a path.
struct PathSection {
    static constexpr int pastTheEnd = -1;
    static constexpr int notAnIndex = -99;

    int index = notAnIndex;
    std::string key;
    /// As the path spells it, for messages.
    std::string original;
};
using Path = std::vector<PathSection>;

bool IsDigitsOnly(std::string_view text) {
    return text.find_first_not_of("0123456789") == text.npos;
}

// Fills in both readings, since the parent's kind decides later which one counts: "7" is index 7
// in an array and key "7" in an object, while "07" is only a key.
PathSection ParseSection(std::string_view text) {
    PathSection section{.original = std::string(text)};
    if (text == "-") section.index = PathSection::pastTheEnd;
    // A number too large for an index leaves the field as it is.
    if (IsDigitsOnly(text) && (text == "0" || !text.starts_with('0'))) {
        std::from_chars(text.data(), text.data() + text.size(), section.index);
    }
    for (size_t at = 0; at < text.size(); ++at) {
        const std::string_view pair = text.substr(at, 2);
        // Decoding in one pass turns "~01" into "~1": the pair "~0" gives "~" and skips the zero,
        // so the 1 is not taken for a slash.
        section.key += pair == "~1" ? '/' : text[at];
        if (pair == "~0" || pair == "~1") ++at;
    }
    return section;
}

Path ParsePath(const Json& path) {
    if (!path.is_string()) throw FormatException("invalid path format - ");
    const std::string_view text = path.get_ref<const std::string&>();
    Path sections;
    // "/a/b" gives two sections, "/" gives one with an empty key, and text without a slash gives
    // none, which stands for the whole document.
    for (size_t slash = text.find('/'); slash != text.npos;) {
        const size_t start = slash + 1;
        slash = text.find('/', start);
        sections.push_back(ParseSection(text.substr(start, slash - start)));
    }
    return sections;
}

[[noreturn]] void InvalidPath(const std::string& section) {
    throw ArgumentException("path not valid - " + section);
}

Json& Child(Json& parent, const PathSection& section) {
    if (parent.is_object() && parent.contains(section.key)) return parent[section.key];
    if (parent.is_array() && section.index >= 0 && section.index < std::ssize(parent)) return parent[section.index];
    InvalidPath(section.original);
}

Json& Navigate(Json& document, std::span<const PathSection> path) {
    Json* current = &document;
    for (const PathSection& section : path) current = &Child(*current, section);
    return *current;
}

// The path must not be empty, or size() - 1 wraps around; Add and Remove deal with that case
// first.
Json& ParentOf(Json& document, const Path& path) {
    return Navigate(document, std::span(path).first(path.size() - 1));
}

int Depth(const Json& value) {
    if (!value.is_structured()) return 0;
    int deepest = 0;
    for (const Json& child : value) deepest = std::max(deepest, Depth(child));
    return deepest + 1;
}

/// Operations can stack shallow values into a document too deep to be written.
void CheckDepth(const Path& path, const Json& value) {
    if (std::ssize(path) + Depth(value) > maxJsonDepth) InvalidPath(path.back().original);
}

// Takes its own copy of the value because Copy passes a part of the same document, which the
// insertion may move or overwrite.
void Add(Json& document, const Path& path, Json value) {
    if (path.empty()) {
        document = std::move(value);
        return;
    }
    CheckDepth(path, value);
    Json& parent = ParentOf(document, path);
    const PathSection& last = path.back();
    if (parent.is_object()) {
        parent[last.key] = std::move(value);
    } else if (!parent.is_array()) {
        InvalidPath(last.original);
    } else if (last.index == PathSection::pastTheEnd) {
        parent.push_back(std::move(value));
    } else if (last.index >= 0 && last.index <= std::ssize(parent)) {
        // In an array of three, index 3 still appends, and index 4 fails.
        parent.insert(parent.begin() + last.index, std::move(value));
    } else {
        throw ArgumentException(fmt::format("invalid array index: {}", last.index));
    }
}

/// Returns what it took out.
Json Remove(Json& document, const Path& path) {
    if (path.empty()) throw ArgumentException("can't remove a scalar");
    Json& parent = ParentOf(document, path);
    Json removed = std::move(Child(parent, path.back()));
    if (parent.is_object()) {
        parent.erase(path.back().key);
    } else {
        parent.erase(path.back().index);
    }
    return removed;
}

// Unlike Add, this needs the target to exist. An empty path replaces the whole document;
// CheckDepth cannot fail then, as the parsed patch already kept the value within the limit.
void Replace(Json& document, const Path& path, const Json& value) {
    CheckDepth(path, value);
    Navigate(document, path) = value;
}

void Move(Json& document, const Path& from, const Path& to) {
    if (from.empty()) throw ArgumentException("can't move a scalar");
    // The removal comes first, so the target path is read against the shorter document: moving /0
    // to /2 in [a,b,c] leaves [b,c], then gives [b,c,a].
    Add(document, to, Remove(document, from));
}

void Copy(Json& document, const Path& from, const Path& to, size_t& bytesLeft) {
    if (from.empty()) InvalidPath("");
    const Json& value = Navigate(document, from);
    const size_t bytes = value.dump().size();
    if (bytes > bytesLeft) throw ArgumentException("too much is copied");
    bytesLeft -= bytes;
    Add(document, to, value);
}

bool CompareValues(const Json& a, const Json& b) {
    if (a.is_null() || b.is_null()) return a.is_null() && b.is_null();
    if (a.is_primitive() && b.is_primitive()) {
        // Signed and unsigned integers are different types to the library but compare by value
        // here; 1 against 1.0 throws.
        if (a.type() == b.type() || (a.is_number_integer() && b.is_number_integer())) return a == b;
        throw ArgumentException(fmt::format("cannot compare {} with {}", a.dump(), b.dump()));
    }
    if (a.type() != b.type() || a.size() != b.size()) return false;
    if (a.is_array()) return std::equal(a.begin(), a.end(), b.begin(), CompareValues);
    // The sizes are equal by now, so finding each key of a in b is enough, and the order of
    // members does not matter.
    for (const auto& [key, value] : a.get_ref<const Json::object_t&>()) {
        if (!b.contains(key) || !CompareValues(value, b.at(key))) return false;
    }
    return true;
}

void Test(Json& document, const Path& path, const Json& value) {
    const Json& found = Navigate(document, path);
    if (!CompareValues(value, found)) {
        throw TestFailed(fmt::format("expected: {} got: {}", TextForm(value), TextForm(found)));
    }
}

/// Returns the operation's name.
std::string ValidatePatch(const Json& operation) {
    // contains is false for anything but an object, so a bare number or list ends in the throw
    // below.
    if (operation.contains("op") && operation.contains("path")) {
        std::string name = TextForm(operation["op"]);
        if (name == "remove") return name;
        if ((name == "add" || name == "replace" || name == "test") && operation.contains("value")) return name;
        if ((name == "copy" || name == "move") && operation.contains("from")) return name;
    }
    throw FormatException("JsonPatch patch object not a valid json object - " + operation.dump());
}

void Apply(Json& document, const Json& operation, size_t& bytesLeftToCopy) {
    const std::string name = ValidatePatch(operation);
    // Reading a const object with operator[] requires the key to exist, which ValidatePatch has
    // made sure of for the keys used here.
    const Path path = ParsePath(operation["path"]);
    if (name == "add") Add(document, path, operation["value"]);
    if (name == "remove") Remove(document, path);
    if (name == "replace") Replace(document, path, operation["value"]);
    if (name == "copy") Copy(document, ParsePath(operation["from"]), path, bytesLeftToCopy);
    if (name == "move") Move(document, ParsePath(operation["from"]), path);
    if (name == "test") Test(document, path, operation["value"]);
}

// A text that is just null looks the same as a malformed one, and Patch refuses both.
Json ParseOrNull(std::string_view text) {
    try {
        return ParseJson(text);
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace

std::string JsonPatch::Patch(std::string_view originalJson, std::string_view patchJson) {
    const Json operations = ParseOrNull(patchJson);
    if (!operations.is_array()) {
        throw FormatException(fmt::format("JsonPatch root object not a valid json array - {}", patchJson));
    }
    Json document = ParseOrNull(originalJson);
    if (document.is_null())
        throw FormatException(fmt::format("originalJson not a valid json object - {}", originalJson));

    // All operations share this budget: 100 bytes of document and 50 of patch allow 16 * 150 =
    // 2400 bytes of copies.
    size_t bytesLeftToCopy = maxGrowthByCopies * (originalJson.size() + patchJson.size());
    for (const Json& operation : operations) {
        const auto explain = [&](std::string_view kind, const std::exception& failure) {
            return fmt::format("JsonPatch patch {} - {} - patch: {}", kind, failure.what(), operation.dump());
        };
        try {
            Apply(document, operation, bytesLeftToCopy);
        } catch (const FormatException& failure) {
            throw FormatException(explain("object invalid", failure));
        } catch (const TestFailed& failure) {
            throw ArgumentException(explain("failed", failure));
        } catch (const ArgumentException& failure) {
            throw ArgumentException(explain("path invalid", failure));
        }
    }
    return document.dump();
}

}  // namespace vantel
