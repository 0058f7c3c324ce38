/*
 * Turns the text and elements of an asset into field values and copies such values between object
 * trees. `ReadRecord` finds each name in a field table and hands its source to the reader of that
 * field's type, which may come back here for nested records, lists or vectors. `CopyFields` walks
 * the same kind of table, and `Map` redirects references that lead into the copied tree.
 */
#include "engine/assets/Values.h"

#include <algorithm>

#include <fmt/format.h>

namespace engine {

ValueSource::ValueSource(const DataNode& element, const ReferenceScope* references)
    : node(&element), text(element.Text("value", element.text)), scope(references), isElement(true) {}

std::vector<ValueSource> ValueSource::Items() const {
    std::vector<ValueSource> items;
    if (isElement && !node->children.empty()) {
        for (const DataNode& child : node->children) items.emplace_back(child, scope);
    } else {
        // A word is not an element, so `ReadRecord` refuses it; it still carries the node, so that
        // errors can point there.
        for (const std::string_view word : Words(text)) items.emplace_back(*node, word, scope);
    }
    return items;
}

std::pair<void*, Lifetime> CloneMap::Map(void* part, Lifetime life) const {
    const auto found = part != nullptr ? copies.find(life.Slot()) : copies.end();
    if (found == copies.end()) return {part, life};
    // The two are of one class, so the part lies at the same distance from the owner in both.
    const auto [original, copy] = found->second;
    // `part` need not start where its `Owner` does: one 16 bytes past the original owner is found
    // 16 bytes past the copy.
    const ptrdiff_t offset = static_cast<const char*>(part) - reinterpret_cast<const char*>(original);
    return {reinterpret_cast<char*>(copy) + offset, copy->Life()};
}

void detail::ReadNumbers(std::string_view text, std::span<float> numbers) {
    const auto words = Words(text);
    if (words.size() != 1 && words.size() != numbers.size()) {
        throw std::invalid_argument(fmt::format("\"{}\" is not {} numbers", text, numbers.size()));
    }
    // For three numbers, "2" gives 2 2 2, since index % 1 is 0, while "1 2 3" gives each its own
    // word.
    for (size_t index = 0; index < numbers.size(); ++index) numbers[index] = ParseFloat(words[index % words.size()]);
}

void detail::ReadRecord(void* record, std::span<const FieldInfo> fields, const ValueSource& source) {
    if (!source.IsElement()) throw std::invalid_argument("a record is written as an element");
    const DataNode& node = source.Node();
    const auto read = [&](std::string_view name, const ValueSource& value) {
        const auto field = std::ranges::find(fields, name, &FieldInfo::name);
        if (field == fields.end()) value.Node().Fail(fmt::format("<{}> has no field {}", node.name, name));
        value.Node().Blame(name, [&] { field->type->read(field->In(record), value); });
    };
    for (const auto& [name, text] : node.attributes) read(name, ValueSource(node, text, source.Scope()));
    // Children are read after attributes, so a number given both ways ends up with the child's
    // value.
    for (const DataNode& child : node.children) read(child.name, ValueSource(child, source.Scope()));
}

void detail::CopyFields(void* to, const void* from, std::span<const FieldInfo> fields, const CloneMap& map) {
    for (const FieldInfo& field : fields) field.type->copy(field.In(to), field.In(from), map);
}

}  // namespace engine
