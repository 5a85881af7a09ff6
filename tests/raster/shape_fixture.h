// A drawing state set up for the designed image (W 412, H 468, C 112, baseLine 502), and
// helpers that show what the shapes recorded in colorbuf as strings, one character a cell.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "raster/host.h"
#include "raster/raster_state.h"
#include "raster/row_edges.h"
#include "raster/set_up_shield.h"
#include "raster/tinctures.h"
#include "support/recording_host.h"

inline constexpr std::int8_t kUntouched = -9; // colorbuf marker for cells nobody painted

struct ShapeFixture : ::testing::Test {
    RecordingHost host;
    RasterState s{host};

    void SetUp() override
    {
        s.shieldBitmap = Bitmap(415, 521, kTeal);
        SetUpShield(s);
        std::fill(s.colorbuf.begin(), s.colorbuf.end(), kUntouched);
        ClearRowEdges(s);
        s.groupIndex = 0;
        s.groupTincture[0] = kGules;
    }

    int At(int x, int y) const { return s.colorbuf[std::size_t(y * s.shieldWidth + x)]; }

    // The tinctures of row y from column x0 to x1 inclusive, one character each ('.' for
    // untouched cells), so a failing probe shows the whole run.
    std::string Row(int y, int x0, int x1) const
    {
        std::string out;
        for (int x = x0; x <= x1; ++x)
            out += Cell(x, y);
        return out;
    }
    std::string Column(int x, int y0, int y1) const
    {
        std::string out;
        for (int y = y0; y <= y1; ++y)
            out += Cell(x, y);
        return out;
    }
    char Cell(int x, int y) const
    {
        const int v = At(x, y);
        return v == kUntouched ? '.' : char('0' + v);
    }
    static std::string Repeat(char c, int n) { return std::string(std::size_t(n), c); }
};
