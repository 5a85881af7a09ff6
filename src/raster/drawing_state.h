// DrawingState: the one context of a drawing. Every stage of interpretation and painting reads
// and writes it; the operations are free functions taking it first. The window owns one; tests
// and the batch renderer make as many as they like, one per thread.
//
// Fields keep the names the rest of the program uses for them. Each section belongs to the
// code that writes it; fixed-size limits are enforced where input enters.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "raster/bitmap.h"
#include "raster/region.h"
#include "raster/stage.h"

class Host;
class WordDictionary;
class SurnameSource;

inline constexpr int kMaxWords = 30;          // word slots, four of them look-ahead sentinels
inline constexpr int kMaxBlazonWords = 26;    // words a blazon may have
inline constexpr int kMaxWordLength = 19;     // characters of one word
inline constexpr int kMaxBlazonLength = 199;  // characters of one blazon text
inline constexpr int kMaxNamedTinctures = 10;
inline constexpr int kMaxGroups = 10;
inline constexpr int kColorbufSize = 240000;
inline constexpr int kPicbufSize = 114000;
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

struct DrawingState {
    explicit DrawingState(Host& host) : host(&host) {}

    Host* host;

    // --- Words of the blazon (interpreter) ---
    std::array<std::string, kMaxWords> words{};
    std::array<int, kMaxWords> wordType{};
    std::array<int, kMaxWords> wordSub1{};
    std::array<int, kMaxWords> wordSub2{};
    int wordCount = 0;
    int wordPos = 0;
    int currentType = 0;
    std::array<int, kMaxNamedTinctures> namedTinctures{};
    int namedTinctureCount = 0;
    std::uint8_t inChief = 0;
    int orleMode = 0;
    // The word dictionary the interpreter reads, kept for the life of the state; when none is
    // given, the first interpretation opens "words1.db" in the data folder.
    std::shared_ptr<WordDictionary> dictionary;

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
    // Per charge group (the charge parser owns these tables).
    std::array<int, kMaxGroups> groupCount{};
    std::array<int, kMaxGroups> groupLine = FilledGroupTable(-1);
    std::array<int, kMaxGroups> groupSecondTincture = FilledGroupTable(-1);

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

    // --- Buffers ---
    Bitmap shieldBitmap;
    std::vector<std::int8_t> colorbuf = std::vector<std::int8_t>(kColorbufSize, 0);
    int colorbufSize = kColorbufSize;
    std::vector<bool> counterBits;    // one bit per colorbuf cell, lives for one draw
    std::vector<std::uint8_t> picbuf; // lives for one interpretation
    Region shieldRegionScreen;        // the shield outline on the window (SetUpShield)
    Region shieldRegionBitmap;        // the same outline on shieldBitmap: the clip of its painting

    // --- Stage: the window canvas and its layers ---
    Stage stage;

    // --- Picture capture (picture charges) ---
    // While pictureCount is 0 or more and a target is set, PaintSpan paints into the target too,
    // at the cursor the picture charges move (mirrored: at captureMirrorWidth - captureX).
    Bitmap* captureTarget = nullptr;
    int captureX = 0;
    int captureY = 0;
    bool captureMirrored = false;
    int captureMirrorWidth = 0;

    // --- Marshalling and application flags ---
    std::string surname;
    int marshalMode = 0;
    std::array<std::string, 4> quarterTexts{};
    int pictureCount = -1;
    bool useEditBoxes = false;
    bool showOnDataChange = true;
    bool autoDisplay = false;
    bool mantlingShown = false;
    bool repaintSides = false;
    // The current record of the surname table; none means an empty record.
    SurnameSource* surnameSource = nullptr;
    // The folder the program's files are read from; empty means the current folder.
    std::filesystem::path dataFolder;
};
