/*
 * Applies JSON Patch texts to one small document and compares the returned text, or the start of
 * the exception's message, with what is expected. A patch runs as a sequence, so later operations
 * see what earlier ones did. Results are compared as strings, which pins member order and number
 * format as well as content.
 */
#include "core/content/json/JsonPatch.h"

namespace vantel {
namespace {

using namespace testing;

// The key b stands before a on purpose: the expected texts keep that order, so a patch that sorted
// members would fail here.
constexpr const char* document = R"({"b":[1,2],"a":{"x":1.5}})";

// In a path, ~0 stands for a tilde and ~1 for a slash, so ~01~1 names the key "~1/" and must not
// be decoded twice. Text before the first slash is dropped, and 01 is an ordinary key in an
// object.
TEST(JsonPatchTest, AppliesEachOperation) {
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"op":"add","path":"/b/-","value":3},{"op":"add","path":"/b/0","value":null}])",
         R"({"b":[null,1,2,3],"a":{"x":1.5}})"},
        {R"([{"op":"add","path":"/a/~01~1","value":1},{"op":"add","path":"ignored/a/01","value":2}])",
         R"({"b":[1,2],"a":{"x":1.5,"~1/":1,"01":2}})"},
        {R"([{"op":"remove","path":"/b/0"},{"op":"remove","path":"/a"}])", R"({"b":[2]})"},
        {R"([{"op":"replace","path":"","value":{}},{"op":"add","path":"/","value":1}])", R"({"":1})"},
        {R"([{"op":"move","from":"/b/0","path":"/b/1"},{"op":"move","from":"/a/x","path":"/a"}])",
         R"({"b":[2,1],"a":1.5})"},
        {R"([{"op":"copy","from":"/a","path":"/c"},{"op":"add","path":"/c/x","value":0}])",
         R"({"b":[1,2],"a":{"x":1.5},"c":{"x":0}})"},
        {R"([{"op":"test","path":"","value":{"a":{"x":1.5},"b":[1,2]}}])", document},
    };
    for (const auto& [patch, expected] : cases) EXPECT_EQ(JsonPatch::Patch(document, patch), expected) << patch;
}

// Messages are matched by their beginning. An array index with a leading zero is reported as -99,
// although the same text is a valid key in an object.
TEST(JsonPatchTest, SaysWhichOperationFailedAndWhy) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({})", "JsonPatch root object not a valid json array - {}"},
        {R"([1])", "JsonPatch patch object invalid - JsonPatch patch object not a valid json object - 1 - patch: 1"},
        {R"([{"op":"Add","path":"/c","value":1}])", "JsonPatch patch object invalid - "},
        {R"([{"op":"remove","path":3}])", "JsonPatch patch object invalid - invalid path format - "},
        {R"([{"op":"remove","path":"/c~0"}])",
         R"(JsonPatch patch path invalid - path not valid - c~0 - patch: {"op":"remove")"},
        {R"([{"op":"remove","path":""}])", "JsonPatch patch path invalid - can't remove a scalar"},
        {R"([{"op":"add","path":"/b/3","value":1}])", "JsonPatch patch path invalid - invalid array index: 3"},
        {R"([{"op":"add","path":"/b/01","value":1}])", "JsonPatch patch path invalid - invalid array index: -99"},
        {R"([{"op":"replace","path":"/b/99999999999","value":1}])", "JsonPatch patch path invalid - path not valid"},
        {R"([{"op":"move","from":"/a","path":"/a/x"}])", "JsonPatch patch path invalid - path not valid - a"},
        {R"([{"op":"test","path":"/b/0","value":2}])", "JsonPatch patch failed - expected: 2 got: 1"},
        {R"([{"op":"test","path":"/a/x","value":1}])", "JsonPatch patch path invalid - "},
    };
    for (const auto& failure : cases) {
        EXPECT_THAT([&] { JsonPatch::Patch(document, failure.first); },
                    ThrowsMessage<std::exception>(StartsWith(failure.second)));
    }
    EXPECT_THROW(JsonPatch::Patch("null", "[]"), JsonPatch::FormatException);
}

// Each copy hangs the whole chain under its own innermost object, so the nesting doubles: 1, 2, 4
// and so on up to 512 after nine operations.
TEST(JsonPatchTest, RefusesToStackADocumentTooDeepToWrite) {
    std::string patch = "[";
    std::string innermost = "/a";
    for (int doubling = 0; doubling < 9; ++doubling, innermost += innermost) {
        patch += R"({"op":"copy","from":"/a","path":")" + innermost + R"(/a"},)";
    }
    // Turns the trailing comma into the closing bracket.
    patch.back() = ']';
    EXPECT_THROW(JsonPatch::Patch(R"({"a":{}})", patch), JsonPatch::ArgumentException);
}

}  // namespace
}  // namespace vantel
