#pragma once

#include <memory>

#include "engine/base/Fields.h"
#include "engine/render/ShaderValues.h"

namespace engine {

class Shader;
class ValueSource;

/// How a fragment meets what is already there. `Alpha` and `Additive` weigh its colour by its alpha.
enum class BlendMode { Opaque, Alpha, Premultiplied, Additive, Multiply };
VANTEL_ENUM(BlendMode, Opaque, Alpha, Premultiplied, Additive, Multiply);

/// Which faces are left out.
enum class CullMode { Back, Front, Off };
VANTEL_ENUM(CullMode, Back, Front, Off);

/// A shader with its values and its render state. A loaded one is shared by all its users; `Clone` gives a private one.
class Material : public ShaderValues {
public:
    /// Lower queues are drawn first. Below `skyQueue` near things come before far ones, from there on after them.
    static constexpr int opaqueQueue = 2000;
    static constexpr int skyQueue = 2500;
    static constexpr int transparentQueue = 3000;

    explicit Material(std::shared_ptr<Shader> program = nullptr) : shader(std::move(program)) {}

    /// assets/materials/<name>.xml
    static std::shared_ptr<Material> LoadAsset(const std::string& name);
    /// A `<Material>` element, or one written out in a template's field.
    static Material Read(const ValueSource& source);

    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    std::shared_ptr<Shader> shader;
    BlendMode blend = BlendMode::Opaque;
    CullMode cull = CullMode::Back;
    bool depthTest = true;
    bool depthWrite = true;
    int queue = opaqueQueue;
};

}  // namespace engine
