#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

/// A colour as meshes and bitmaps store it: sRGB, with alpha not multiplied in.
struct Rgba {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    static Rgba From(const Color& color);
    Color ToColor() const;

    bool operator==(const Rgba&) const = default;
};

/// A picture in main memory. Row 0 is the bottom one, as on the screen and in texture coordinates.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows, Rgba fill = {});

    /// Reads a PNG, JPEG or SVG file. Throws if the file is broken.
    static Bitmap Load(const std::filesystem::path& file);
    /// The same from the bytes of such a file.
    static Bitmap Decode(std::string_view bytes);
    /// Draws an SVG file that many pixels wide.
    static Bitmap LoadSvg(const std::filesystem::path& file, int columns);
    /// Throws if the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    Rgba& At(int x, int y) { return pixels.at(static_cast<std::size_t>(y) * width + x); }
    Rgba At(int x, int y) const { return pixels.at(static_cast<std::size_t>(y) * width + x); }

    /// The next mip level. Clear pixels do not darken their neighbours.
    Bitmap Halved() const;
};

}  // namespace engine
