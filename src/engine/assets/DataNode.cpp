/*
 * Turns XML text into a tree of nodes that know their file and line, and reads typed values from
 * their attributes. `Parse` lets pugixml build its document, then one converter copies it in text
 * order, so that lines are counted in a single pass. Faults in the text, the structure or a value
 * end in `Fail`, which puts the place before the message.
 */
#include "engine/assets/DataNode.h"

#include <algorithm>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/assets/Resources.h"
#include "engine/base/Strings.h"

namespace engine {
namespace {

// Bounds the recursion in `Convert`. The root has depth 0, so 201 levels pass and the next one
// fails.
constexpr int maxDepth = 200;

/// Turns the parser's tree into ours, counting lines as it moves through the text.
class Converter {
public:
    Converter(std::string_view xmlText, std::string fileName)
        : xml(xmlText), file(std::make_shared<const std::string>(std::move(fileName))) {}

    DataNode At(ptrdiff_t offset) {
        const size_t target = std::clamp(static_cast<size_t>(std::max<ptrdiff_t>(offset, 0)), position, xml.size());
        line += static_cast<int>(std::ranges::count(xml.substr(position, target - position), '\n'));
        position = target;
        return {.file = file, .line = line};
    }

    DataNode Convert(pugi::xml_node element, int depth) {
        // Must come before the children are converted, since they lie further on in the text.
        DataNode node = At(element.offset_debug());
        if (depth > maxDepth) node.Fail("the elements are nested too deeply");
        node.name = element.name();
        node.text = Trim(element.text().get());
        for (const pugi::xml_attribute attribute : element.attributes()) {
            // The parser accepts a repeated attribute, so the duplicate is caught here.
            if (!node.attributes.TryAdd(attribute.name(), attribute.value())) {
                node.Fail(fmt::format("the attribute {} is given twice", attribute.name()));
            }
        }
        for (const pugi::xml_node child : element.children()) {
            // Only elements become children; `text` above holds the first piece of text alone.
            if (child.type() == pugi::node_element) node.children.push_back(Convert(child, depth + 1));
        }
        return node;
    }

private:
    std::string_view xml;
    std::shared_ptr<const std::string> file;
    size_t position = 0;
    int line = 1;
};

// The fallback is for an absent attribute only. One that is present but makes the parser throw
// fails with the attribute's name and this element's line.
template <class T>
T Parsed(const DataNode& node, std::string_view attribute, T fallback, T (*parse)(std::string_view)) {
    const std::string* text = node.Find(attribute);
    return text != nullptr ? node.Blame(attribute, [&] { return parse(*text); }) : fallback;
}

}  // namespace

DataNode DataNode::Parse(std::string_view xml, std::string fileName) {
    Converter converter(xml, std::move(fileName));
    pugi::xml_document document;
    // Naming UTF-8 avoids a conversion, so the parser's offsets are positions in `xml`.
    const auto result = document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    // A text without a root element is an error to pugixml as well, so the conversion below has an
    // element to start from.
    if (!result) converter.At(result.offset).Fail(result.description());
    // The nodes copy their strings and may outlive `document`.
    return converter.Convert(document.document_element(), 0);
}

DataNode DataNode::Load(const std::filesystem::path& path) {
    return Parse(Resources::ReadFile(path), path.string());
}

const std::string& DataNode::Require(std::string_view attribute) const {
    const std::string* value = Find(attribute);
    if (value == nullptr) Fail(fmt::format("<{}> needs the attribute {}", name, attribute));
    return *value;
}

std::string_view DataNode::Text(std::string_view attribute, std::string_view fallback) const {
    const std::string* value = Find(attribute);
    return value != nullptr ? *value : fallback;
}

float DataNode::Float(std::string_view attribute, float fallback) const {
    return Parsed(*this, attribute, fallback, &ParseFloat);
}

int DataNode::Int(std::string_view attribute, int fallback) const {
    return Parsed(*this, attribute, fallback, &ParseInt);
}

bool DataNode::Bool(std::string_view attribute, bool fallback) const {
    return Parsed(*this, attribute, fallback, &ParseBool);
}

// The pointer leads into `children` and lasts only while that vector is unchanged.
const DataNode* DataNode::Child(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &DataNode::name);
    return found != children.end() ? &*found : nullptr;
}

void DataNode::AllowOnly(std::initializer_list<std::string_view> known) const {
    for (const auto& [attribute, value] : attributes) {
        if (std::ranges::count(known, attribute) == 0) Fail(fmt::format("<{}> has no attribute {}", name, attribute));
    }
}

void DataNode::Fail(std::string_view message) const {
    // Gives, for example, "menu.xml:3: " and the message; a node without a file says "text"
    // instead.
    throw DataError(fmt::format("{}:{}: {}", file ? *file : "text", line, message));
}

}  // namespace engine
