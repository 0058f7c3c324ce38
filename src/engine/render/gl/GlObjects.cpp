/*
 * Keeps the OpenGL ES side of meshes, textures and shader variants. Objects remember the
 * generation of the device they were made under, and their destructors touch OpenGL only while
 * that device is the current one. Setup leaves things bound or in use for the next step: a texture
 * is made, then given frame buffers if it is to be drawn into, and sampled with settings applied
 * while it is bound. Sampling settings and uniform values are remembered beside the OpenGL state,
 * so unchanged ones are not sent again.
 */
#include "engine/render/gl/GlObjects.h"

#include <algorithm>
#include <bit>

#include <GLES3/gl3.h>
// The extensions need the types of the core header.
#include <GLES2/gl2ext.h>

#include "engine/base/Log.h"
#include "engine/render/Shader.h"
#include "engine/render/gl/GlDevice.h"

namespace engine {
namespace {

GLenum InternalFormat(TextureFormat format) {
    if (format == TextureFormat::Depth) return GL_DEPTH_COMPONENT16;
    return format == TextureFormat::Red ? GL_R8 : GL_RGBA8;
}

// Expects the vertex array and vertex buffer to be bound, because the pointer argument is then an
// offset into that buffer. Types other than float are normalized: a colour byte of 255 reaches the
// shader as 1.0.
void DescribeAttribute(GLuint location, GLint size, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, type, type != GL_FLOAT, sizeof(Vertex), std::bit_cast<const void*>(offset));
}

/// Gives the compiler's complaint, or "".
std::string AttachStage(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::array<char, 2048> complaint{};
    // The text starts zeroed, so a stage that compiles gives "" even if the compiler had warnings.
    if (!compiled) glGetShaderInfoLog(shader, complaint.size(), nullptr, complaint.data());
    glAttachShader(program, shader);
    glDeleteShader(shader);
    return complaint.data();
}

}  // namespace

GlObject::GlObject() : generation(GlDevice::Current()->Generation()) {}

// A new context hands out its names afresh. An object of generation 1 destroyed under generation 2
// must not delete its names, which may belong to other objects by then.
bool GlObject::IsResident() const {
    return GlDevice::Current() != nullptr && GlDevice::Current()->Generation() == generation;
}

GlMesh::GlMesh() {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(2, buffers.data());
    // The vertex array records the index buffer and, for each attribute, the vertex buffer bound
    // when it is described. It is therefore bound first, and the vertex buffer before the
    // attributes.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    DescribeAttribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
    DescribeAttribute(1, 3, GL_FLOAT, offsetof(Vertex, normal));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    DescribeAttribute(3, 2, GL_FLOAT, offsetof(Vertex, uv));
    DescribeAttribute(4, 4, GL_FLOAT, offsetof(Vertex, extra));
}

GlMesh::~GlMesh() {
    if (!IsResident()) return;
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(2, buffers.data());
}

void GlMesh::Upload(const MeshData& data, std::uint64_t meshVersion) {
    // Version 0 means that nothing has been uploaded yet. A later upload shows that the mesh
    // changes, and the driver is told so.
    const GLenum usage = version == 0 ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
    glBindVertexArray(vertexArray);
    // Binding the vertex array brings back the index buffer but not this one, which is no part of
    // its state.
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(data.vertices))), data.vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(data.indices))), data.indices.data(),
                 usage);
    version = meshVersion;
    indexCount = data.indices.size();
}

// A full chain halves the longer side down to 1: 256 x 64 has bit_width(256) = 9 levels. The
// storage is immutable, so another size or format takes a new object.
GlTexture::GlTexture(const Texture& texture, bool cube)
    : target(cube ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D),
      levels(texture.mipmaps ? std::bit_width(static_cast<unsigned>(std::max(texture.Width(), texture.Height()))) : 1) {
    glGenTextures(1, &name);
    glBindTexture(target, name);
    glTexStorage2D(target, levels, InternalFormat(texture.Format()), texture.Width(), texture.Height());
    const std::size_t texel = texture.Format() == TextureFormat::Red     ? 1
                              : texture.Format() == TextureFormat::Depth ? 2
                                                                         : 4;
    // The shorter side stays at 1 while the other goes on halving: 4 x 2 in RGBA counts 8 + 2 + 1
    // = 11 texels, or 44 bytes.
    for (int level = 0; level < levels; ++level) {
        bytes += texel * static_cast<std::size_t>(std::max(texture.Width() >> level, 1)) *
                 static_cast<std::size_t>(std::max(texture.Height() >> level, 1));
    }
    if (cube) bytes *= Cubemap::faceCount;
    if (texture.Format() == TextureFormat::Depth)
        glTexParameteri(target, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

GlTexture::~GlTexture() {
    if (!IsResident()) return;
    // Without multisampling both fields hold one name, to be deleted once. OpenGL ignores the name
    // 0, so a texture that never became a target needs no case of its own.
    if (drawFramebuffer != framebuffer) glDeleteFramebuffers(1, &drawFramebuffer);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(static_cast<GLsizei>(renderbuffers.size()), renderbuffers.data());
    glDeleteTextures(1, &name);
}

// The texture must still be bound, as the cubemap path writes through that binding. Call it at
// most once per object, since it overwrites the names it holds. A cubemap's frame buffer is left
// without attachments, and `depth` and `samples` play no part there.
void GlTexture::AddFramebuffers(const Texture& texture, bool depth, int samples) {
    const auto attachBuffer = [&](GLenum attachment, GLenum format) {
        GLuint& buffer = renderbuffers.emplace_back();
        glGenRenderbuffers(1, &buffer);
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, texture.Width(), texture.Height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    drawFramebuffer = framebuffer;
    glClearColor(0, 0, 0, 0);
    if (target == GL_TEXTURE_CUBE_MAP) {
        // Filled rather than cleared: a software renderer would draw each face's clear as a batch of its own, and the
        // device can wait between batches only where the frame buffer changes.
        const std::vector<std::uint8_t> black(static_cast<size_t>(texture.Width()) * texture.Height() * 4);
        for (int face = 0; face < Cubemap::faceCount; ++face) {
            glTexSubImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, 0, 0, 0, texture.Width(), texture.Height(), GL_RGBA,
                            GL_UNSIGNED_BYTE, black.data());
        }
        return;
    }

    const bool depthOnly = texture.Format() == TextureFormat::Depth;
    glFramebufferTexture2D(GL_FRAMEBUFFER, depthOnly ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0, target, name, 0);
    if (samples > 1) {
        glGenFramebuffers(1, &drawFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer);
        attachBuffer(GL_COLOR_ATTACHMENT0, InternalFormat(texture.Format()));
        // The clear below reaches the multisampled buffer alone, so the texture is out of date
        // from the start.
        unresolved = true;
    }
    if (depth && !depthOnly) attachBuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("The graphics device cannot draw into {} x {} pixels", texture.Width(), texture.Height());
    }
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlTexture::SetSampling(const Texture& texture, float maxAnisotropy) {
    const std::array wanted{texture.smooth ? GL_LINEAR : GL_NEAREST,
                            texture.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE, texture.anisoLevel};
    // `sampling` starts as zeros, which no filter constant equals, so the first call goes through.
    if (wanted == sampling) return;
    sampling = wanted;
    const auto [filter, wrap, anisoLevel] = wanted;
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, levels > 1 && texture.smooth ? GL_LINEAR_MIPMAP_NEAREST : filter);
    glTexParameteri(target, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, wrap);
    // The extension's parameter is set only where the device offers more than 1. With a maximum of
    // 8, a level of 16 becomes 8 and a level of 0 becomes 1.
    if (maxAnisotropy > 1) {
        glTexParameterf(target, GL_TEXTURE_MAX_ANISOTROPY_EXT, Clamp(static_cast<float>(anisoLevel), 1, maxAnisotropy));
    }
}

GlProgram::GlProgram(const Shader& shader, KeywordMask keywords, int pass) : name(glCreateProgram()) {
    std::string complaint = AttachStage(name, GL_VERTEX_SHADER, shader.Source(true, keywords, pass));
    complaint += AttachStage(name, GL_FRAGMENT_SHADER, shader.Source(false, keywords, pass));
    glLinkProgram(name);
    GLint linked = 0;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (linked) {
        FindUniforms();
        return;
    }
    std::array<char, 2048> linkComplaint{};
    glGetProgramInfoLog(name, linkComplaint.size(), nullptr, linkComplaint.data());
    // A stage that fails to compile also fails the link, so its complaint is preferred; the
    // linker's text serves when both stages compiled.
    Log::Error("Shader {}: {}", shader.Name(), complaint.empty() ? linkComplaint.data() : complaint);
    glDeleteProgram(name);
    name = 0;
}

GlProgram::~GlProgram() {
    if (IsResident()) glDeleteProgram(name);
}

void GlProgram::FindUniforms() {
    // The sampler units below are written to the program in use, so it has to be this one.
    glUseProgram(name);
    GLint count = 0;
    glGetProgramiv(name, GL_ACTIVE_UNIFORMS, &count);
    int units = 0;
    for (GLint index = 0; index < count; ++index) {
        std::array<char, 128> uniformName{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(name, index, uniformName.size(), nullptr, &size, &type, uniformName.data());
        // Linking sets uniforms to 0 and `value` starts at 0 too, so the comparison in Set holds
        // from the first call.
        Uniform uniform{uniformName.data(), glGetUniformLocation(name, uniformName.data()), type};
        if (type == GL_SAMPLER_2D || type == GL_SAMPLER_2D_SHADOW || type == GL_SAMPLER_CUBE) {
            // Samplers get units 0, 1, 2 in the order they are listed. Set ignores sampler types,
            // so the numbers stay.
            uniform.unit = units++;
            glUniform1i(uniform.location, uniform.unit);
        }
        uniforms.push_back(uniform);
    }
}

void GlProgram::Set(Uniform& uniform, const Mat4& value) {
    if (uniform.value == value) return;
    uniform.value = value;
    // The matrix lies in memory column by column, so the same pointer serves a float or a vector,
    // read from the start of the first column.
    const float* numbers = &value[0][0];
    switch (uniform.type) {
        case GL_FLOAT: return glUniform1fv(uniform.location, 1, numbers);
        case GL_FLOAT_VEC2: return glUniform2fv(uniform.location, 1, numbers);
        case GL_FLOAT_VEC3: return glUniform3fv(uniform.location, 1, numbers);
        case GL_FLOAT_VEC4: return glUniform4fv(uniform.location, 1, numbers);
        case GL_FLOAT_MAT4: return glUniformMatrix4fv(uniform.location, 1, GL_FALSE, numbers);
        case GL_INT: return glUniform1i(uniform.location, RoundToInt(numbers[0]));
        default: return;
    }
}

}  // namespace engine
