// InterpretState: the raster state plus what the interpreter keeps of the blazon being read:
// the word table the parsers walk, the flags the text sets, the picture buffer of one
// interpretation and the word dictionary.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "raster/raster_state.h"

class WordDictionary;

inline constexpr int kMaxWords = 30;          // word slots, four of them look-ahead sentinels
inline constexpr int kMaxBlazonWords = 26;    // words a blazon may have
inline constexpr int kMaxWordLength = 19;     // characters of one word
inline constexpr int kMaxBlazonLength = 199;  // characters of one blazon text
inline constexpr int kPicbufSize = 114000;

struct InterpretState : RasterState {
    explicit InterpretState(Host& host) : RasterState(host) {}

    // Also empties the word table; the dictionary stays open.
    void ResetForDraw();

    // --- Words of the blazon ---
    std::array<std::string, kMaxWords> words{};
    std::array<int, kMaxWords> wordType{};
    std::array<int, kMaxWords> wordSub1{};
    std::array<int, kMaxWords> wordSub2{};
    int wordCount = 0;
    int wordPos = 0;
    std::uint8_t inChief = 0;
    int orleMode = 0;
    std::vector<std::uint8_t> picbuf; // lives for one interpretation
    // The word dictionary the interpreter reads, kept for the life of the state; when none is
    // given, the first interpretation opens "words1.db" in the data folder.
    std::shared_ptr<WordDictionary> dictionary;
    // Why the dictionary could not be opened or read during the current drawing (cleared as a
    // drawing starts); such a blazon is not drawn, since every word would count as unknown.
    std::optional<std::string> dictionaryFailure;
};
