#include "engine/render/gl/GlDevice.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include <GLES3/gl3.h>
// The extensions need the types of the core header.
#include <GLES2/gl2ext.h>

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/gl/GlObjects.h"

namespace engine {
namespace {

const ShaderProperty mainTexture = "_MainTex";
const ShaderProperty modelMatrix = "_Model";
const ShaderProperty viewProjection = "_VP";
const ShaderProperty clipMatrix = "_Matrix";

/// The unit on which textures are made and filled, so that those bound for a draw call stay.
constexpr GLenum scratchUnit = GL_TEXTURE15;
/// What a software renderer draws into by itself, to blit or to read.
constexpr unsigned ownTarget = ~0U;
/// How many pictures are shown before the fences of a picture's batches are let go.
constexpr std::uint64_t heldPictures = 2;
/// A software renderer ends a batch by itself, in the middle of a draw call, once the batch's triangles and the state
/// of its calls take 36 MB, or the textures that it reads 64 MB: its fence would then be held by nobody. A triangle
/// takes it at most about 1 KB, a call's state a few, so a batch is kept well below both.
constexpr std::uint32_t batchTriangles = 10'000;
constexpr int batchCalls = 1'000;
constexpr std::size_t batchTextureBytes = std::size_t{32} << 20;

std::string_view GlString(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text != nullptr ? text : "";
}

PixelRect Whole(const Texture& texture) {
    return {0, 0, texture.Width(), texture.Height()};
}

void SetCapability(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

/// Alpha always gathers coverage, so that a picture with a clear background can itself be laid over another.
void SetBlending(BlendMode mode) {
    SetCapability(GL_BLEND, mode != BlendMode::Opaque);
    switch (mode) {
        case BlendMode::Opaque: return;
        case BlendMode::Alpha:
            return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        case BlendMode::Premultiplied: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        case BlendMode::Additive: return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        case BlendMode::Multiply: return glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
    }
}

/// The next smaller level of a one-channel picture, each pixel the mean of the four it covers.
std::vector<std::uint8_t> HalvedRed(const std::vector<std::uint8_t>& pixels, int width, int height) {
    const int halfWidth = std::max(1, width / 2);
    const int halfHeight = std::max(1, height / 2);
    std::vector<std::uint8_t> half(static_cast<size_t>(halfWidth) * halfHeight);
    for (int y = 0; y < halfHeight; ++y) {
        for (int x = 0; x < halfWidth; ++x) {
            int sum = 0;
            for (int corner = 0; corner < 4; ++corner) {
                const int column = std::min(2 * x + corner % 2, width - 1);
                const int row = std::min(2 * y + corner / 2, height - 1);
                sum += pixels[static_cast<size_t>(row) * width + column];
            }
            half[static_cast<size_t>(y) * halfWidth + x] = static_cast<std::uint8_t>((sum + 2) / 4);
        }
    }
    return half;
}

Mat4 AsMatrix(const ShaderValues::Value* value) {
    if (const Mat4* matrix = std::get_if<Mat4>(value)) return *matrix;
    Mat4 numbers(0);
    if (const Vec4* vector = std::get_if<Vec4>(value)) numbers[0] = *vector;
    return numbers;
}

}  // namespace

struct GlDevice::State {
    /// What a cubemap that was never set reads as.
    Cubemap blackCube{1};
    const Texture* target = nullptr;
    GLuint framebuffer = 0;
    /// Each keeps a finished batch's fence, with the picture that it ended in.
    std::vector<std::pair<std::uint64_t, GLsync>> seals;
    std::uint64_t pictures = 0;
    /// What the batch being drawn holds so far.
    struct Batch {
        std::uint32_t triangles = 0;
        int calls = 0;
        std::vector<const GlTexture*> textures;
        std::size_t textureBytes = 0;
    } batch;
    /// The textures that the call being made reads.
    std::vector<const GlTexture*> reads;
};

GlDevice* GlDevice::current = nullptr;

GlDevice::GlDevice()
    : name(GlString(GL_RENDERER)),
      software(name.starts_with("llvmpipe") || name.starts_with("softpipe")),
      state(std::make_unique<State>()) {
    static int devicesMade = 0;
    generation = ++devicesMade;
    current = this;

    // In software, multisampling and anisotropic filtering would each take longer than all the rest of a picture.
    if (!software) glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    if (!software && GlString(GL_EXTENSIONS).find("GL_EXT_texture_filter_anisotropic") != std::string_view::npos) {
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &maxAnisotropy);
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

GlDevice::~GlDevice() {
    Finish();
    for (const auto& [picture, seal] : state->seals) glDeleteSync(seal);
    state.reset();
    current = nullptr;
}

template <class T>
T* GlDevice::Resident(const std::unique_ptr<GpuObject>& object) const {
    T* ours = static_cast<T*>(object.get());
    return ours != nullptr && ours->IsResident() ? ours : nullptr;
}

GlMesh& GlDevice::Prepare(Mesh& mesh) {
    if (!Resident<GlMesh>(mesh.gpu)) mesh.gpu = std::make_unique<GlMesh>();
    auto& uploaded = static_cast<GlMesh&>(*mesh.gpu);
    if (uploaded.version != mesh.Version()) {
        // Filling a buffer may end the batch being drawn, a new one too.
        Seal();
        uploaded.Upload(mesh.Data(), mesh.Version());
        mesh.OnUploaded();
        ++statistics.uploads;
    }
    return uploaded;
}

GlTexture& GlDevice::Prepare(Texture& texture) {
    const bool isNew = !Resident<GlTexture>(texture.gpu);
    if (isNew) {
        glActiveTexture(scratchUnit);
        auto made = std::make_unique<GlTexture>(texture, texture.kind == Texture::Kind::Cube);
        if (texture.kind != Texture::Kind::Plain) {
            const auto* target = dynamic_cast<const RenderTexture*>(&texture);
            glDisable(GL_SCISSOR_TEST);
            glDepthMask(GL_TRUE);
            // A new target is cleared, which is drawing into it.
            Seal();
            made->AddFramebuffers(texture, target && target->HasDepth(),
                                  target ? std::min(target->Samples(), maxSamples) : 0);
            unsealed = made->drawFramebuffer;
            glBindFramebuffer(GL_FRAMEBUFFER, state->framebuffer);
        }
        texture.gpu = std::move(made);
    }
    if (texture.kind == Texture::Kind::Plain && (isNew || !texture.changed.IsEmpty())) UploadPixels(texture, isNew);
    return static_cast<GlTexture&>(*texture.gpu);
}

void GlDevice::UploadPixels(Texture& texture, bool whole) {
    const auto& uploaded = static_cast<GlTexture&>(*texture.gpu);
    const bool red = texture.format == TextureFormat::Red;
    // Whole rows are contiguous, and a change is seldom much narrower.
    const PixelRect rows =
        whole ? Whole(texture) : PixelRect{0, texture.changed.y, texture.width, texture.changed.height};
    // Filling a texture may end the batch being drawn, a new one too.
    Seal();
    glActiveTexture(scratchUnit);
    glBindTexture(GL_TEXTURE_2D, uploaded.name);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.y, rows.width, rows.height, red ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                    &texture.pixels[static_cast<size_t>(rows.y) * rows.width * (red ? 1 : 4)]);
    texture.changed = {};
    ++statistics.uploads;

    if (uploaded.levels == 1) return;
    // The levels are made here, not by the driver: a software renderer makes each by a blit of its own, a batch that
    // no fence of ours would end.
    if (red) {
        std::vector<std::uint8_t> level = texture.pixels;
        int width = texture.width;
        int height = texture.height;
        for (int index = 1; index < uploaded.levels; ++index) {
            level = HalvedRed(level, width, height);
            width = std::max(1, width / 2);
            height = std::max(1, height / 2);
            glTexSubImage2D(GL_TEXTURE_2D, index, 0, 0, width, height, GL_RED, GL_UNSIGNED_BYTE, level.data());
        }
        return;
    }
    Bitmap level(texture.width, texture.height);
    std::memcpy(static_cast<void*>(level.pixels.data()), texture.pixels.data(), texture.pixels.size());
    for (int index = 1; index < uploaded.levels; ++index) {
        level = level.Halved();
        glTexSubImage2D(GL_TEXTURE_2D, index, 0, 0, level.width, level.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        level.pixels.data());
    }
}

GlProgram& GlDevice::Prepare(Shader& shader, KeywordMask keywords, int pass) {
    if (!Resident<GlShader>(shader.gpu)) shader.gpu = std::make_unique<GlShader>();
    keywords &= shader.Keywords();
    return static_cast<GlShader&>(*shader.gpu)
        .variants.try_emplace({keywords, pass}, shader, keywords, pass)
        .first->second;
}

void GlDevice::Bind(RenderTexture& target) {
    GlTexture& texture = Prepare(target);
    texture.unresolved = texture.drawFramebuffer != texture.framebuffer;
    state->target = &target;
    state->framebuffer = texture.drawFramebuffer;
    glBindFramebuffer(GL_FRAMEBUFFER, state->framebuffer);
    glViewport(0, 0, target.Width(), target.Height());
}

void GlDevice::Unbind() {
    state->target = nullptr;
    state->framebuffer = 0;
}

void GlDevice::Clear(std::optional<Color> color, bool depth) {
    if (!color && !depth) return;
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    Begin(state->framebuffer);
    glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT : 0));
}

void GlDevice::Draw(const DrawCall& call, const View& view) {
    if (call.range.count == 0 || !call.material->shader || (call.scissor && call.scissor->IsEmpty())) return;
    const KeywordMask keywords = call.material->Keywords() | view.values.Keywords() | Shader::Globals().Keywords();
    GlProgram& program = Prepare(*call.material->shader, keywords, call.pass);
    const GlMesh& mesh = Prepare(*call.mesh);
    if (program.name == 0 || size_t{call.range.first} + call.range.count > mesh.indexCount) return;

    glUseProgram(program.name);
    state->reads.clear();
    SetUniforms(program, call, view);
    SetRenderState(call, view);
    glBindVertexArray(mesh.vertexArray);
    // No flush here, however many triangles wait: it would end a batch whose fence nobody holds. A long call is drawn
    // in parts instead, each in a batch that a fence of ours ends.
    const std::uint32_t part = software ? batchTriangles * 3 : call.range.count;
    for (std::uint32_t drawn = 0; drawn < call.range.count; drawn += part) {
        const std::uint32_t count = std::min(part, call.range.count - drawn);
        Begin(state->framebuffer, count / 3);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                       std::bit_cast<const void*>((call.range.first + drawn) * sizeof(std::uint32_t)));
    }
    state->reads.clear();
    ++statistics.drawCalls;
    statistics.triangles += static_cast<int>(call.range.count / 3);
}

void GlDevice::SetUniforms(GlProgram& program, const DrawCall& call, const View& view) {
    const ShaderValues& globals = Shader::Globals();
    const auto find = [&](ShaderProperty property) {
        const ShaderValues::Value* value = call.material->Find(property);
        if (!value) value = view.values.Find(property);
        return value ? value : globals.Find(property);
    };
    for (GlProgram::Uniform& uniform : program.uniforms) {
        const ShaderValues::Value* value = find(uniform.property);
        if (uniform.unit >= 0) {
            const auto* held = std::get_if<std::shared_ptr<Texture>>(value);
            Texture* texture = held ? held->get() : nullptr;
            if (call.texture && uniform.property == mainTexture) texture = call.texture;
            BindSampler(uniform.unit, uniform.type == GL_SAMPLER_CUBE, texture);
        } else if (uniform.property == modelMatrix) {
            GlProgram::Set(uniform, call.matrix);
        } else if (uniform.property == clipMatrix && !value) {
            GlProgram::Set(uniform, AsMatrix(find(viewProjection)) * call.matrix);
        } else {
            GlProgram::Set(uniform, AsMatrix(value));
        }
    }
}

void GlDevice::BindSampler(int unit, bool cube, Texture* texture) {
    if (!texture || texture == state->target || cube != (texture->kind == Texture::Kind::Cube)) {
        texture = cube ? &state->blackCube : Texture::White().get();
    }
    GlTexture& uploaded = Prepare(*texture);
    if (uploaded.unresolved) {
        Transfer(uploaded.drawFramebuffer, uploaded.framebuffer, Whole(*texture), Whole(*texture));
        uploaded.unresolved = false;
    }
    state->reads.push_back(&uploaded);
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(uploaded.target, uploaded.name);
    uploaded.SetSampling(*texture, maxAnisotropy);
}

void GlDevice::SetRenderState(const DrawCall& call, const View& view) {
    const Material& material = *call.material;
    SetBlending(material.blend);
    SetCapability(GL_DEPTH_TEST, material.depthTest);
    glDepthMask(material.depthWrite);
    SetCapability(GL_CULL_FACE, material.cull != CullMode::Off);
    if (material.cull != CullMode::Off) {
        const bool mirrored = glm::determinant(glm::mat3(call.matrix)) < 0;
        glFrontFace(mirrored != view.flipped ? GL_CCW : GL_CW);
        glCullFace(material.cull == CullMode::Back ? GL_BACK : GL_FRONT);
    }
    SetCapability(GL_SCISSOR_TEST, call.scissor.has_value());
    if (call.scissor) glScissor(call.scissor->x, call.scissor->y, call.scissor->width, call.scissor->height);
}

void GlDevice::Transfer(unsigned from, unsigned to, const PixelRect& source, const PixelRect& destination, bool depth) {
    glDisable(GL_SCISSOR_TEST);
    // Into the same frame buffer too, the renderer blits as a batch of its own.
    Seal();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(source.x, source.y, source.x + source.width, source.y + source.height, destination.x,
                      destination.y, destination.x + destination.width, destination.y + destination.height,
                      depth ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT,
                      source == destination ? GL_NEAREST : GL_LINEAR);
    unsealed = ownTarget;
    glBindFramebuffer(GL_FRAMEBUFFER, state->framebuffer);
}

void GlDevice::Copy(RenderTexture& source, Texture& destination, int face) {
    GlTexture& from = Prepare(source);
    const GlTexture& to = Prepare(destination);
    if (to.target == GL_TEXTURE_CUBE_MAP) {
        glBindFramebuffer(GL_FRAMEBUFFER, to.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, to.name, 0);
    }
    // Samples can be merged straight into the destination, but not stretched on the way.
    if (from.unresolved && Whole(source) != Whole(destination)) {
        Transfer(from.drawFramebuffer, from.framebuffer, Whole(source), Whole(source));
        from.unresolved = false;
    }
    Transfer(from.unresolved ? from.drawFramebuffer : from.framebuffer, to.framebuffer, Whole(source),
             Whole(destination));
}

void GlDevice::CopyDepth(RenderTexture& source, RenderTexture& destination, const PixelRect& region) {
    if (!region.IsEmpty())
        Transfer(Prepare(source).framebuffer, Prepare(destination).framebuffer, region, region, true);
}

void GlDevice::CopyToWindow(RenderTexture& source, int width, int height) {
    Transfer(Prepare(source).framebuffer, 0, Whole(source), {0, 0, width, height});
}

Bitmap GlDevice::Read(RenderTexture& source) {
    Bitmap bitmap(source.Width(), source.Height());
    Seal();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Prepare(source).framebuffer);
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    unsealed = ownTarget;
    return bitmap;
}

void GlDevice::Finish() {
    Seal();
    glFinish();
}

void GlDevice::EndPicture() {
    auto& seals = state->seals;
    const std::uint64_t picture = ++state->pictures;
    const auto kept =
        std::ranges::find_if(seals, [&](const auto& seal) { return seal.first + heldPictures >= picture; });
    for (auto seal = seals.begin(); seal != kept; ++seal) glDeleteSync(seal->second);
    seals.erase(seals.begin(), kept);
}

// A software renderer draws the calls into one frame buffer as a batch, on threads of its own. A batch ends where the
// frame buffer changes, at a blit or a read, and where a buffer or texture is filled. When a later batch begins, the
// renderer retires the finished ones: it sees that a batch is done without taking the lock of the batch's fence, and if
// nothing else holds the fence it frees it, lock and all, while the last of its threads may still be letting go of that
// lock. That writes into freed memory, which corrupts the heap long after; and waiting for a batch does not help, for
// the wait too skips the lock when the batch is already done. So each batch is ended here, by a fence of ours that
// holds the renderer's until two pictures later, when its threads have long moved on.
// Nor may a batch grow until the renderer ends it by itself, for that fence too would be held by nobody. Nor may a
// call that reads a texture drawn into begin within a batch: the renderer ends the batch on its own, and waits for
// it, wherever a texture that an unfinished batch draws into is to be read, and it takes a while to see a batch as
// finished.
void GlDevice::Begin(unsigned framebuffer, std::uint32_t triangles) {
    auto& batch = state->batch;
    const auto isNew = [&](const GlTexture* texture) {
        return std::ranges::find(batch.textures, texture) == batch.textures.end();
    };
    if (software && unsealed == framebuffer) {
        std::size_t added = 0;
        bool readsTarget = false;
        for (const GlTexture* texture : state->reads) {
            added += isNew(texture) ? texture->bytes : 0;
            readsTarget = readsTarget || texture->framebuffer != 0;
        }
        if (readsTarget || batch.triangles + triangles > batchTriangles || batch.calls >= batchCalls ||
            batch.textureBytes + added > batchTextureBytes) {
            Seal();
        }
    }
    if (unsealed != framebuffer) Seal();
    unsealed = framebuffer;
    batch.triangles += triangles;
    ++batch.calls;
    for (const GlTexture* texture : state->reads) {
        if (!isNew(texture)) continue;
        batch.textures.push_back(texture);
        batch.textureBytes += texture->bytes;
    }
}

void GlDevice::Seal() {
    if (software && unsealed) state->seals.emplace_back(state->pictures, glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    unsealed.reset();
    // Kept in place: a batch may be a single call, and its list would otherwise be allocated again for each.
    State::Batch& batch = state->batch;
    batch.triangles = 0;
    batch.calls = 0;
    batch.textures.clear();
    batch.textureBytes = 0;
}

}  // namespace engine
