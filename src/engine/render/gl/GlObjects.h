#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "engine/render/GpuObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/ShaderValues.h"
#include "engine/render/Texture.h"

namespace engine {

class Shader;

/// Something made in the present device's context.
class GlObject : public GpuObject {
public:
    GlObject();
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    /// False once that context is gone.
    bool IsResident() const;

private:
    int generation;
};

class GlMesh : public GlObject {
public:
    GlMesh();
    ~GlMesh() override;

    void Upload(const MeshData& data, std::uint64_t meshVersion);

    unsigned vertexArray = 0;
    std::uint64_t version = 0;
    std::size_t indexCount = 0;

private:
    std::array<unsigned, 2> buffers{};
};

/// A texture with the frame buffers that draw into it.
class GlTexture : public GlObject {
public:
    /// Leaves it bound to the active unit.
    GlTexture(const Texture& texture, bool cube);
    ~GlTexture() override;

    /// Makes it a cleared target. Changes the bound frame buffer.
    void AddFramebuffers(const Texture& texture, bool depth, int samples);
    /// Applies the texture's filter and wrap mode if they have changed; it must be bound.
    void SetSampling(const Texture& texture, float maxAnisotropy);

    unsigned name = 0;
    unsigned target;
    int levels;
    /// What it takes in memory, all levels and faces.
    std::size_t bytes = 0;
    /// Holds the texture itself.
    unsigned framebuffer = 0;
    /// What is drawn into: the same, or a multisampled one.
    unsigned drawFramebuffer = 0;
    /// The multisampled picture is newer than the texture.
    bool unresolved = false;

private:
    std::vector<unsigned> renderbuffers;
    std::array<int, 3> sampling{};
};

/// One compiled variant of a shader.
class GlProgram : public GlObject {
public:
    struct Uniform {
        ShaderProperty property;
        int location;
        unsigned type;
        /// For a sampler.
        int unit = -1;
        /// What the program holds now; a vector is the first column.
        Mat4 value{0};
    };

    /// Logs a failure, and then has the name 0.
    GlProgram(const Shader& shader, KeywordMask keywords, int pass);
    ~GlProgram() override;

    /// The program must be in use.
    static void Set(Uniform& uniform, const Mat4& value);

    unsigned name = 0;
    std::vector<Uniform> uniforms;

private:
    void FindUniforms();
};

/// The variants of a shader, by keywords and pass.
struct GlShader : GlObject {
    std::map<std::pair<KeywordMask, int>, GlProgram> variants;
};

}  // namespace engine
