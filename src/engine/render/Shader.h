#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/GpuObject.h"
#include "engine/render/ShaderValues.h"

namespace engine {

/// A GLSL ES 3.0 text with both stages, told apart by `#ifdef VERTEX` and `#ifdef FRAGMENT`; see docs/rendering.md.
class Shader {
public:
    /// `text` holds no `#include` any more: loading the asset resolves them.
    Shader(std::string shaderName, std::string text);
    ~Shader();

    /// assets/shaders/<name>.glsl
    static std::shared_ptr<Shader> LoadAsset(const std::string& name);
    /// Compiling is slow, so a shader stays.
    static constexpr bool keepLoaded = true;

    /// What every shader reads where its material has no value of that name.
    static ShaderValues& Globals();

    const std::string& Name() const { return name; }
    /// The keywords that the text tests.
    KeywordMask Keywords() const { return keywordMask; }
    /// The complete text of one stage of one variant.
    std::string Source(bool vertexStage, KeywordMask enabled, int pass) const;

private:
    friend class GlDevice;

    std::string name;
    std::string body;
    std::vector<std::string> keywords;
    KeywordMask keywordMask = 0;
    std::unique_ptr<GpuObject> gpu;
};

}  // namespace engine
