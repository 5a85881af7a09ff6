// A drawing state set up for the designed image, with the shield bitmap sized as a draw sizes it.
#pragma once

#include <algorithm>

#include "raster/fill_span.h"
#include "raster/host.h"
#include "raster/raster_state.h"
#include "raster/set_up_shield.h"
#include "raster/tinctures.h"
#include "support/recording_host.h"

struct ShieldFixture {
    explicit ShieldFixture(int marshalMode = 0)
    {
        s.marshalMode = marshalMode;
        s.shieldBitmap = Bitmap(415, 521, kTeal);
        SetUpShield(s);
        std::fill(s.colorbuf.begin(), s.colorbuf.end(), kUnrecorded);
    }

    void Fill(int tincture, int x1, int y, int x2)
    {
        s.groupTincture[std::size_t(s.groupIndex)] = tincture;
        FillSpan(s, x1, y, x2);
    }

    Rgb32 At(int x, int y) const { return s.shieldBitmap.pixel(x, y); }
    int Cell(int x, int y) const { return s.colorbuf[std::size_t(y * s.shieldWidth + x)]; }

    static constexpr int kUnrecorded = 99;
    RecordingHost host;
    RasterState s{host};
};
