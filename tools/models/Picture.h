#pragma once

#include <string>

#include "tools/models/Mesh.h"

namespace models {

/// A parallel view of a mesh.
struct View {
    quat rotation{1, 0, 0, 0};  ///< From the model's space to the viewer's, who looks along -z.
    vec2 centre{};
    float height = 1;  ///< Metres that the picture's height covers.

    /// Looks from a direction: yaw 0 is from the front, 90 from +x; a positive elevation is from above.
    static View From(float yaw, float elevation);
    /// The same view, just holding the whole mesh in a picture of that width to height.
    View Fitted(const Mesh& mesh, float aspect, float margin = 1.06f) const;
};

/// An sRGB image with straight alpha.
class Picture {
public:
    Picture(int width, int height, glm::u8vec4 background = {});

    /// Draws a mesh under a warm key light that casts shadows, a cool fill and a rim light.
    static Picture Of(const Mesh& mesh, const View& view, int width, int height, float gloss = 0);

    /// Lays another picture over this one, which is opaque.
    void Paste(const Picture& other, int left, int top);
    void Save(const std::string& path) const;

private:
    int width, height;
    std::vector<glm::u8vec4> pixels;
};

}  // namespace models
