#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

class Texture;

/// The name of a uniform, turned into a number. Code that sets a value every frame keeps one as a constant.
class ShaderProperty {
public:
    ShaderProperty(std::string_view name);
    ShaderProperty(const char* name) : ShaderProperty(std::string_view(name)) {}
    ShaderProperty(const std::string& name) : ShaderProperty(std::string_view(name)) {}

    bool operator==(const ShaderProperty&) const = default;

private:
    int id;
};

/// A set of keywords, one bit each. A shader is compiled once for every combination of those that it tests.
using KeywordMask = std::uint64_t;
KeywordMask KeywordBit(std::string_view keyword);

/// Uniform values and keywords: those of a material, or the global ones. A value never set reads as zero.
class ShaderValues {
public:
    /// Floats, vectors and colours are all kept as four numbers; a uniform takes as many as it has.
    using Value = std::variant<Vec4, Mat4, std::shared_ptr<Texture>>;

    void SetFloat(ShaderProperty name, float value) { Set(name, Vec4(value, 0, 0, 0)); }
    void SetVector(ShaderProperty name, const Vec4& value) { Set(name, value); }
    void SetColor(ShaderProperty name, const Color& value) { Set(name, value.ToVec4()); }
    void SetMatrix(ShaderProperty name, const Mat4& value) { Set(name, value); }
    void SetTexture(ShaderProperty name, std::shared_ptr<Texture> value) { Set(name, std::move(value)); }

    float GetFloat(ShaderProperty name) const { return GetVector(name).x; }
    Vec4 GetVector(ShaderProperty name) const;
    Color GetColor(ShaderProperty name) const;
    Mat4 GetMatrix(ShaderProperty name) const;
    std::shared_ptr<Texture> GetTexture(ShaderProperty name) const;

    const Value* Find(ShaderProperty name) const;
    void Remove(ShaderProperty name);
    /// Forgets every value and keyword, but keeps the room they took.
    void Clear();

    void SetKeyword(std::string_view keyword, bool enabled);
    void EnableKeyword(std::string_view keyword) { SetKeyword(keyword, true); }
    void DisableKeyword(std::string_view keyword) { SetKeyword(keyword, false); }
    bool IsKeywordEnabled(std::string_view keyword) const { return (keywords & KeywordBit(keyword)) != 0; }
    KeywordMask Keywords() const { return keywords; }

private:
    void Set(ShaderProperty name, Value value);

    std::vector<std::pair<ShaderProperty, Value>> values;
    KeywordMask keywords = 0;
};

}  // namespace engine
