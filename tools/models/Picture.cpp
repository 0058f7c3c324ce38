/*
 * Draws a mesh in software and pastes and saves the resulting images. Coverage projects the
 * triangles and keeps the nearest at each sample; Picture::Of uses it once from the key light, for
 * shadows, and once from the viewer. The visible samples are then shaded and averaged into pixels.
 * Colours stay in linear light until that average is converted to sRGB.
 */
#include "tools/models/Picture.h"

#include <stb_image_write.h>

#include <algorithm>
#include <glm/gtc/color_space.hpp>
#include <stdexcept>

namespace models {
namespace {

constexpr int samples = 3;  // a pixel, each way
constexpr int shadowSize = 768;
const vec3 keyDirection = normalize(vec3(0.32f, 0.66f, 0.68f)), rimDirection = normalize(vec3(-0.75f, 0.55f, -0.35f));
constexpr vec3 keyLight{1.05f, 0.93f, 0.77f}, rimLight{1.0f, 0.92f, 0.8f};
constexpr vec3 skyLight{0.36f, 0.42f, 0.54f}, groundLight{0.3f, 0.26f, 0.23f};

// Twice the signed area of the triangle that the two vectors span.
float Cross(vec2 a, vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Which triangle is the nearest at each sample of a view.
class Coverage {
public:
    struct Sample {
        float depth = -1e9f;
        int corner = -1;  ///< The triangle's first vertex.
        vec2 shares{};    ///< Of its second and third.
    };

    Coverage(const Mesh& mesh, const View& view, int width, int height)
        : view(view), size(width, height), grid(size_t(width) * height) {
        for (size_t i = 0; i < mesh.vertices.size(); i += 3)
            Draw(int(i), Project(mesh.vertices[i].position), Project(mesh.vertices[i + 1].position),
                 Project(mesh.vertices[i + 2].position));
    }

    // Gives x and y in samples, with y downwards, and keeps z as a depth in the mesh's units,
    // where larger is nearer. With a view height of 2 on 600 rows, a point 0.5 above the centre
    // lands on row 300 - 150 = 150.
    vec3 Project(vec3 point) const {
        const vec3 seen = view.rotation * point;
        return {(vec2(seen) - view.centre) * vec2(1, -1) * (float(size.y) / view.height) + vec2(size) / 2.f, seen.z};
    }

    // Clamps to the border, so shadow lookups just outside the grid remain valid.
    const Sample& At(int x, int y) const {
        return grid[std::clamp(y, 0, size.y - 1) * size.x + std::clamp(x, 0, size.x - 1)];
    }

private:
    void Draw(int corner, vec3 a, vec3 b, vec3 c) {
        const float area = Cross(b - a, c - a);
        // As y points down here, triangles that are counter-clockwise to the viewer have a
        // negative area. The rest face away or are seen edge-on.
        if (area >= 0) return;
        const glm::ivec2 low = max(glm::ivec2(min(a, min(b, c))), 0),
                         high = min(glm::ivec2(max(a, max(b, c))), size - 1);
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const vec2 offset = vec2(x, y) + 0.5f - vec2(a);
                // Dividing by the equally negative area makes the shares positive inside the
                // triangle.
                const vec2 shares = vec2(Cross(offset, c - a), Cross(b - a, offset)) / area;
                // The slack lets samples on a shared edge pass for both triangles, so rounding
                // leaves no gaps between them.
                if (shares.x < -1e-5f || shares.y < -1e-5f || shares.x + shares.y > 1.00001f) continue;
                const float depth = a.z + (b.z - a.z) * shares.x + (c.z - a.z) * shares.y;
                Sample& sample = grid[y * size.x + x];
                if (depth > sample.depth) sample = {depth, corner, shares};
            }
        }
    }

    View view;
    glm::ivec2 size;
    std::vector<Sample> grid;
};

// Expects the normal in view space, where z points to the viewer and the lights are fixed. `lit`
// scales the key light and its highlight, but not the sky, ground or rim light.
vec3 Shade(vec3 colour, vec3 normal, float lit, float gloss) {
    const float rim = std::max(dot(normal, rimDirection), 0.f) * (1 - std::max(normal.z, 0.f));
    vec3 light = colour * (mix(groundLight, skyLight, normal.y / 2 + 0.5f) +
                           keyLight * lit * std::max(dot(normal, keyDirection), 0.f));
    light += rimLight * rim * (colour * 1.3f + 0.1f);
    if (gloss > 0)
        light += keyLight * gloss * lit * std::pow(std::max(dot(normal, normalize(keyDirection + axisZ)), 0.f), 40.f);
    // White coats keep their facets when the brightest light is rolled off instead of cut.
    constexpr float knee = 0.6f;
    const vec3 excess = max(light - knee, 0.f);
    // Up to the knee light is unchanged; above it the curve approaches 1.1 without reaching it. A
    // light of 1.1 has an excess of 0.5 and becomes 0.6 + 0.5 / 2 = 0.85.
    return min(light, knee) + excess / (1.f + excess / (1.1f - knee));
}

}  // namespace

View View::From(float yaw, float elevation) {
    // Turns the mesh instead of the viewer: the yaw is undone first, then the elevation tips the
    // top forward. Fitted supplies the centre and height.
    return {Turn(elevation) * Turn(0, -yaw)};
}

View View::Fitted(const Mesh& mesh, float aspect, float margin) const {
    Bounds bounds;
    for (const Vertex& vertex : mesh.vertices) bounds.Include(rotation * vertex.position);
    // Takes the larger of the mesh's own height and the height at which its width fits: 4 wide and
    // 1 high at an aspect of 2 needs 2.
    return {rotation, bounds.Centre(), std::max(bounds.Size().y, bounds.Size().x / aspect) * margin};
}

Picture::Picture(int width, int height, glm::u8vec4 background)
    : width(width), height(height), pixels(size_t(width) * height, background) {}

Picture Picture::Of(const Mesh& mesh, const View& view, int width, int height, float gloss) {
    // The key direction is given in view space, so the light's rotation is applied after the
    // view's and the light follows the viewer.
    const View fromKey = View{inverse(glm::quatLookAtRH(-keyDirection, axisY)) * view.rotation}.Fitted(mesh, 1);
    // The size of three shadow samples in the mesh's units. Without this margin the coarse grid
    // would make surfaces shadow themselves.
    const float bias = 3 * fromKey.height / shadowSize;
    const Coverage shadows(mesh, fromKey, shadowSize, shadowSize), seen(mesh, view, width * samples, height * samples);

    const auto shade = [&](const Coverage::Sample& sample) {
        const Vertex* corners = &mesh.vertices[sample.corner];
        const auto blend = [&](vec3 Vertex::*field) {
            return corners[0].*field * (1 - sample.shares.x - sample.shares.y) + corners[1].*field * sample.shares.x +
                   corners[2].*field * sample.shares.y;
        };
        const vec3 normal = normalize(blend(&Vertex::normal));
        const vec3 spot = shadows.Project(blend(&Vertex::position) + normal * bias);
        // A point in full shadow keeps 0.3 of the key light. Each of the nine samples around it
        // that has nothing nearer to the light adds 0.7 / 9, which softens the edge and reaches 1
        // in the open.
        float lit = 0.3f;
        for (int y = -1; y <= 1; ++y)
            for (int x = -1; x <= 1; ++x)
                if (shadows.At(int(spot.x) + x, int(spot.y) + y).depth < spot.z + bias) lit += 0.7f / 9;
        return Shade(corners[0].colour, view.rotation * normal, lit, gloss);
    };

    Picture picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            vec4 sum{}, shaded{};
            int shadedCorner = -1;
            for (int i = 0; i < samples * samples; ++i) {
                const Coverage::Sample& sample = seen.At(x * samples + i % samples, y * samples + i / samples);
                if (sample.corner < 0) continue;
                // Samples of the same triangle in a row reuse one shading within the pixel, which
                // saves nine shadow lookups each time.
                if (sample.corner != shadedCorner) shaded = vec4(shade(sample), 1);
                shadedCorner = sample.corner;
                sum += shaded;
            }
            if (sum.a == 0) continue;
            // The colour is the mean of the covered samples alone, and the coverage becomes alpha:
            // 6 of 9 samples give 170 of 255. Pixels without any keep the background.
            const vec4 pixel(glm::convertLinearToSRGB(vec3(sum) / sum.a), sum.a / (samples * samples));
            picture.pixels[y * width + x] = round(pixel * 255.f);
        }
    }
    return picture;
}

void Picture::Paste(const Picture& other, int left, int top) {
    for (int y = 0; y < other.height; ++y) {
        for (int x = 0; x < other.width; ++x) {
            const vec4 over = other.pixels[y * other.width + x];
            // Only the index into the whole array is checked, so the pasted picture must fit
            // within the width or its columns run into the next row.
            glm::u8vec4& under = pixels.at((top + y) * width + left + x);
            under = vec4(mix(vec3(under), vec3(over), over.a / 255), 255);
        }
    }
}

void Picture::Save(const std::string& path) const {
    if (!stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4))
        throw std::runtime_error("Cannot write " + path);
}

}  // namespace models
