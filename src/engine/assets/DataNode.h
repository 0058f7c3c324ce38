#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/OrderedMap.h"

namespace engine {

/// A fault in an asset. Its message starts with the file and the line.
class DataError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// An XML element that knows where it was written.
struct DataNode {
    /// Both give the root element and throw `DataError`.
    static DataNode Parse(std::string_view xml, std::string fileName);
    static DataNode Load(const std::filesystem::path& path);

    /// The attribute's text, or null.
    const std::string* Find(std::string_view attribute) const { return attributes.Find(attribute); }
    const std::string& Require(std::string_view attribute) const;
    std::string_view Text(std::string_view attribute, std::string_view fallback = {}) const;
    float Float(std::string_view attribute, float fallback = 0) const;
    int Int(std::string_view attribute, int fallback = 0) const;
    bool Bool(std::string_view attribute, bool fallback = false) const;
    /// The first child element of that name, or null.
    const DataNode* Child(std::string_view childName) const;

    /// Fails on an attribute that is not in the list.
    void AllowOnly(std::initializer_list<std::string_view> known) const;
    [[noreturn]] void Fail(std::string_view message) const;

    /// Runs `action`; a failure that does not yet say where it lies is put down to this element.
    template <class Action>
    decltype(auto) Blame(std::string_view subject, Action&& action) const {
        try {
            return action();
        } catch (const DataError&) {
            throw;
        } catch (const std::exception& failure) {
            Fail(std::string(subject) + ": " + failure.what());
        }
    }

    std::string name;
    OrderedMap<std::string, std::string> attributes;
    std::vector<DataNode> children;
    std::string text;
    std::shared_ptr<const std::string> file;
    int line = 0;
};

}  // namespace engine
