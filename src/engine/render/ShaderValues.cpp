/*
 * Stores uniform values and keyword switches under small numbers in place of names, so that
 * finding a value compares integers. Properties and keywords are numbered separately, and a name
 * keeps its number for as long as the program runs. Setting replaces what was held, and a typed
 * getter falls back to zero or null.
 */
#include "engine/render/ShaderValues.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace engine {
namespace {

using Numbering = std::map<std::string, int, std::less<>>;

// Numbers follow the order of first use: the first name gets 0, the next 1. They can differ from
// run to run and must not be saved.
int NumberOf(Numbering& numbers, std::string_view name) {
    const auto known = numbers.find(name);
    if (known != numbers.end()) return known->second;
    return numbers.emplace(name, static_cast<int>(numbers.size())).first->second;
}

template <class T>
T ValueOr(const ShaderValues::Value* value, T fallback) {
    // `get_if` gives null both for a missing value and for one of another type, so asking for a
    // vector where a matrix is held also yields the fallback.
    const T* held = std::get_if<T>(value);
    return held ? *held : fallback;
}

}  // namespace

ShaderProperty::ShaderProperty(std::string_view name) {
    static Numbering properties;
    id = NumberOf(properties, name);
}

KeywordMask KeywordBit(std::string_view keyword) {
    static Numbering keywords;
    const int bit = NumberOf(keywords, keyword);
    // The mask has 64 bits, so the 65th different keyword throws. Merely asking whether a keyword
    // is enabled also takes up a number.
    if (bit >= 64) throw std::length_error("no room for the shader keyword " + std::string(keyword));
    return KeywordMask{1} << bit;
}

Vec4 ShaderValues::GetVector(ShaderProperty name) const {
    return ValueOr(Find(name), Vec4(0));
}

Color ShaderValues::GetColor(ShaderProperty name) const {
    const Vec4 value = GetVector(name);
    return {value.x, value.y, value.z, value.w};
}

Mat4 ShaderValues::GetMatrix(ShaderProperty name) const {
    return ValueOr(Find(name), Mat4(0));
}

std::shared_ptr<Texture> ShaderValues::GetTexture(ShaderProperty name) const {
    return ValueOr(Find(name), std::shared_ptr<Texture>());
}

const ShaderValues::Value* ShaderValues::Find(ShaderProperty name) const {
    for (const auto& [property, value] : values) {
        if (property == name) return &value;
    }
    return nullptr;
}

void ShaderValues::Remove(ShaderProperty name) {
    std::erase_if(values, [&](const auto& entry) { return entry.first == name; });
}

void ShaderValues::Clear() {
    values.clear();
    keywords = 0;
}

void ShaderValues::SetKeyword(std::string_view keyword, bool enabled) {
    const KeywordMask bit = KeywordBit(keyword);
    keywords = enabled ? keywords | bit : keywords & ~bit;
}

void ShaderValues::Set(ShaderProperty name, Value value) {
    for (auto& [property, held] : values) {
        // Overwriting in place keeps at most one entry for each property, which `Find` relies on
        // when it stops at the first match.
        if (property == name) {
            held = std::move(value);
            return;
        }
    }
    values.emplace_back(name, std::move(value));
}

}  // namespace engine
