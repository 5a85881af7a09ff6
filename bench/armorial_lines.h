// The delivered armorial as batch lines, and a sink that keeps nothing: what the render and batch
// benchmarks draw. The dictionary is the run folder's words1.db.
#pragma once

#include <fstream>
#include <sstream>
#include <vector>

#include "cli/batch_input.h"
#include "cli/batch_render.h"

inline const std::vector<BatchLine>& ArmorialLines()
{
    static const std::vector<BatchLine> lines = [] {
        std::ifstream in(VORDALE_SOURCE_DIR "/data/armorial.tsv", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return ReadBatchInput(text.str()).lines;
    }();
    return lines;
}

inline constexpr const char* kRunFolder = VORDALE_RUN_DIR;

class NullSink : public BatchSink {
public:
    void Message(std::size_t, std::string_view) override {}
    void Failed(std::size_t, std::string_view) override {}
    void Finished(std::size_t) override {}
};
