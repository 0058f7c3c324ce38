/*
 * Builds materials from XML elements. A loaded file and an element written in place both go
 * through `Read`, which starts from the material named by "use" or from a default one and lays the
 * element's own attributes and child properties over it. An attribute that is absent leaves the
 * inherited value alone, so the order of the reads decides what wins.
 */
#include "engine/render/Material.h"

#include "engine/assets/Resources.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Leaves `value` as it was when the attribute is missing, which is how defaults and base values
// survive.
template <class T>
void ReadIfPresent(T& value, const DataNode& node, std::string_view attribute) {
    if (const std::string* text = node.Find(attribute)) {
        node.Blame(attribute, [&] { ReadValue(value, ValueSource(node, *text)); });
    }
}

void ReadProperty(Material& material, const DataNode& node) {
    node.AllowOnly({"name", "value"});
    const std::string& name = node.Require("name");
    const ValueSource value(node, node.Require("value"));
    node.Blame(name, [&] {
        if (node.name == "Float") {
            material.SetFloat(name, value.As<float>());
        } else if (node.name == "Vector") {
            material.SetVector(name, value.As<Vec4>());
        } else if (node.name == "Color") {
            material.SetColor(name, value.As<Color>());
        } else if (node.name == "Texture") {
            material.SetTexture(name, value.As<std::shared_ptr<Texture>>());
        } else {
            node.Fail("a material has no element " + node.name);
        }
    });
}

}  // namespace

std::shared_ptr<Material> Material::LoadAsset(const std::string& name) {
    const auto root = Resources::ReadXml("materials", name);
    return root ? std::make_shared<Material>(Read(ValueSource(*root))) : nullptr;
}

Material Material::Read(const ValueSource& source) {
    const DataNode& node = source.Node();
    node.AllowOnly({"use", "shader", "blend", "cull", "depthTest", "depthWrite", "queue", "keywords"});

    std::shared_ptr<Material> base;
    ReadIfPresent(base, node, "use");
    // Works on a copy, since the base may be shared by other users and must not take on this
    // element's changes.
    Material material = base ? *base : Material();
    ReadIfPresent(material.shader, node, "shader");
    if (!material.shader) node.Fail("a material needs a shader");

    // A stated blend mode resets depth writing and queue, even inherited ones, so this must run
    // before their own attributes are read. "Alpha" gives no depth writing and queue 3000; a queue
    // of 2600 in the same element then replaces the 3000.
    if (node.Find("blend")) {
        ReadIfPresent(material.blend, node, "blend");
        material.depthWrite = material.blend == BlendMode::Opaque;
        material.queue = material.depthWrite ? opaqueQueue : transparentQueue;
    }
    ReadIfPresent(material.cull, node, "cull");
    ReadIfPresent(material.depthTest, node, "depthTest");
    ReadIfPresent(material.depthWrite, node, "depthWrite");
    ReadIfPresent(material.queue, node, "queue");
    // Keywords add to those of the base; an element cannot switch one off.
    for (const std::string_view keyword : Words(node.Text("keywords"))) material.EnableKeyword(keyword);
    for (const DataNode& property : node.children) ReadProperty(material, property);
    return material;
}

}  // namespace engine
