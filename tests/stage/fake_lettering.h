// A Lettering that stands in for a typeface: every character is 10 pixels wide, a line is
// 40 pixels high, and writing fills the text's box with one marker colour. What was written
// where is kept.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "raster/bitmap.h"
#include "stage/lettering.h"

inline constexpr Rgb32 kLetterColour = MakeRgb(1, 2, 3);

class FakeLettering : public Lettering {
public:
    struct Written {
        int x;
        int y;
        std::string text;
    };

    int TextWidth(std::string_view text) const override { return 10 * int(text.size()); }
    int TextHeight(std::string_view) const override { return 40; }
    void WriteText(Bitmap& target, int x, int y, std::string_view text) const override
    {
        written.push_back({x, y, std::string(text)});
        for (int row = y; row < y + 40; ++row)
            for (int column = x; column < x + TextWidth(text); ++column)
                if (target.contains(column, row))
                    target.setPixel(column, row, kLetterColour);
    }

    mutable std::vector<Written> written;
};
