// RasterState: what the shield raster engine reads and writes while it paints: the shield
// geometry, the buffers it paints into, and the parameters of the span painters and shapes (the
// tinctures of the field and of the groups, the line and partition codes). The drawing state of
// the layers above builds on it, so every raster operation takes the state it needs and nothing
// more. One instance per drawing; tests and the batch renderer make as many as they like.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "raster/bitmap.h"
#include "raster/placed_picture.h"
#include "raster/region.h"
#include "raster/stage.h"

class Host;

inline constexpr int kMaxNamedTinctures = 10;
inline constexpr int kMaxGroups = 10;
inline constexpr int kColorbufSize = 240000;
inline constexpr int kPlacedPictureSlots = 20;

// Designed size and place of the image area Image1 on the window.
inline constexpr int kImageLeft = 304;
inline constexpr int kImageTop = 189;
inline constexpr int kImageWidth = 412;
inline constexpr int kImageHeight = 508;

constexpr std::array<int, kMaxGroups> FilledGroupTable(int value)
{
    std::array<int, kMaxGroups> table{};
    table.fill(value);
    return table;
}

struct RasterState {
    explicit RasterState(Host& host) : host(&host) {}

    // Puts back every value a new state starts with, but for the host, the data folder and the
    // memory of the buffers. The window canvas keeps its pixels: a drawing paints it only where
    // it draws, so a caller that shows a part of it clears that part.
    void ResetForDraw();

    Host* host;
    // The folder the program's files are read from; empty means the current folder.
    std::filesystem::path dataFolder;

    // --- Tinctures named in the text (read by counterchanged fills) ---
    std::array<int, kMaxNamedTinctures> namedTinctures{};
    int namedTinctureCount = 0;

    // --- Field and partition (field parser, charge parser) ---
    int partition = -1;
    int partitionLine = -1;
    int cotiseLine = -1;
    int fieldDivision = -1;
    int lastDrawn = -1;
    std::array<int, 3> fieldTinctures{};
    int pieceCount = 8;
    int fillMode = 0;
    int groupIndex = 0;
    std::array<int, kMaxGroups> groupTincture{};

    // --- Lines and shapes (lines of partition, partition and ordinary geometry) ---
    // Two edge columns per shield row, recorded by strokes and edge lines and filled row by
    // row; -1 marks an empty slot. ClearRowEdges sizes it to rows 0 to baseLine.
    std::vector<std::array<int, 2>> rowEdges;
    bool fillLeftOfLine = false;  // set while the flaunches are drawn
    int ordinaryModifier = 0;     // 0 none, 1 voided, 2 edged in the group's second tincture
    int crossModifier = 0;
    int cotiseCount = 0;          // 1 cotised, 2 double cotised
    int cotiseTincture = 0;
    // Per charge group, as far as the shapes read them (the charge parser writes these tables).
    std::array<int, kMaxGroups> groupCount{};
    std::array<int, kMaxGroups> groupLine = FilledGroupTable(-1);
    std::array<int, kMaxGroups> groupSecondTincture = FilledGroupTable(-1);
    // The column down the middle of the charge being painted: a charge per pale divides there.
    int chargeCentreX = 0;

    // --- Shield geometry (SetUpShield) ---
    int imageLeft = kImageLeft;      // current place and size of Image1 on the window
    int imageTop = kImageTop;
    int imageWidth = kImageWidth;
    int imageHeight = kImageHeight;
    int shieldWidth = 0;
    int shieldHeight = 0;
    int chiefDepth = 0;
    int halfWidth = 0, thirdWidth = 0, quarterWidth = 0, fifthWidth = 0, sixthWidth = 0;
    int halfHeight = 0, thirdHeight = 0, quarterHeight = 0, fifthHeight = 0, sixthHeight = 0;
    int curveTop = 0;
    int baseLine = 0;
    int marshalMode = 0;  // 1 while one quarter or half of marshalled arms is drawn

    // --- Buffers ---
    Bitmap shieldBitmap;
    std::vector<std::int8_t> colorbuf = std::vector<std::int8_t>(kColorbufSize, 0);
    int colorbufSize = kColorbufSize;
    std::vector<bool> counterBits;    // one bit per colorbuf cell, lives for one draw
    Region shieldRegionScreen;        // the shield outline on the window (SetUpShield)
    Region shieldRegionBitmap;        // the same outline on shieldBitmap: the clip of its painting

    // --- Stage: the window canvas and its layers; the mantled view paints on the canvas ---
    Stage stage;
    bool mantlingShown = false;

    // --- Picture capture (picture charges) ---
    // While pictureCount is 0 or more and a target is set, PaintSpan paints into the target too,
    // at the cursor the picture charges move (mirrored: at captureMirrorWidth - captureX).
    int pictureCount = -1;
    Bitmap* captureTarget = nullptr;
    int captureX = 0;
    int captureY = 0;
    bool captureMirrored = false;
    int captureMirrorWidth = 0;
    // The placed pictures: the charges painted so far, each kept to be moved and resized.
    std::array<PlacedPicture, kPlacedPictureSlots> placedPictures{};
};
