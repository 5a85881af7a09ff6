// Writing palette GIF files with giflib: the charge pictures the build delivers, and, for the
// tests, the variants of the format that the program's own reader must refuse or skip.
// Only the tools and the tests use giflib; the program reads GIF with its own reader.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// How the file is laid out around the image; the defaults are the form the program's pictures
// have: one image after the global colour table, no extensions, rows in order.
struct GifLayout {
    bool localTable = false;
    bool interlaced = false;
    // A comment extension of this many data sub-blocks before the image; 0 writes none.
    int commentSubBlocks = 0;
    // A second image after the first, of the same size, every index this value; -1 none.
    int secondImageIndex = -1;
};

// A 16-colour GIF89a of width x height palette indexes (row by row). The four header bytes 6 to
// 9 (the logical screen size) carry `hints`. Nothing when giflib refuses.
std::optional<std::vector<std::uint8_t>> EncodePaletteGif(int width, int height,
                                                          std::span<const std::uint8_t> indexes,
                                                          std::array<std::uint8_t, 4> hints,
                                                          const GifLayout& layout = {});

// giflib's reading of the first image: size and indexes; nothing when giflib refuses the file.
struct GiflibImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> indexes;
};
std::optional<GiflibImage> DecodeWithGiflib(std::span<const std::uint8_t> bytes);
