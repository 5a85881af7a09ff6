// The size of a painted charge picture and where each of its pixels samples the picture, plain
// and turned on a bend, held against a direct turn of each pixel.
#include "charges/picture_frame.h"

#include <gtest/gtest.h>

#include <cmath>

#include "charges/picture_colours.h"

namespace {

// A picture whose index tells where it is: the top half 11, the bottom half 10, with a border
// column of 0 on the left.
GifPicture Halves(int width, int height, std::uint8_t bend)
{
    GifPicture p;
    p.header[kBendHintByte] = bend;
    p.pictureWidth = width;
    p.pictureHeight = height;
    p.picbuf.assign(std::size_t(width) * std::size_t(height), kBodyIndex);
    for (int y = height / 2; y < height; ++y)
        for (int x = 0; x < width; ++x)
            p.picbuf[std::size_t(y) * width + x] = kSecondTinctureIndex;
    for (int y = 0; y < height; ++y)
        p.picbuf[std::size_t(y) * width] = kOutlineIndex;
    return p;
}

TEST(PictureFrame, APlainPictureIsScaledAndSampledByTheFactor)
{
    const GifPicture p = Halves(100, 80, 0);
    const PictureFrame frame = FramePicture(p, 1.2, false, 200, 200);
    EXPECT_EQ(frame.paintedWidth, 120);
    EXPECT_EQ(frame.paintedHeight, 96);
    EXPECT_EQ(SourceIndex(p, frame, 0, 10), kOutlineIndex);
    EXPECT_EQ(SourceIndex(p, frame, 1, 10), kOutlineIndex);  // 1 / 1.2 is still column 0
    EXPECT_EQ(SourceIndex(p, frame, 2, 10), kBodyIndex);
    EXPECT_EQ(SourceIndex(p, frame, 60, 47), kBodyIndex);    // row 39
    EXPECT_EQ(SourceIndex(p, frame, 60, 48), kSecondTinctureIndex);
    const PictureFrame half = FramePicture(p, 0.5, false, 200, 200);
    EXPECT_EQ(half.paintedWidth, 50);
    EXPECT_EQ(half.paintedHeight, 40);
}

TEST(PictureFrame, APictureOnABendIsTurnedInsideTheFrameOfItsTurn)
{
    for (std::uint8_t bend : {0, 1}) {
        SCOPED_TRACE(int(bend));
        const GifPicture p = Halves(100, 60, bend);
        const PictureFrame frame = FramePicture(p, 1.0, true, 206, 234);
        // The frame of a 100 x 60 picture turned by 45 degrees: (100 + 60) / sqrt 2 on each side.
        EXPECT_NEAR(frame.paintedWidth, 160 / std::sqrt(2.0), 2);
        EXPECT_NEAR(frame.paintedHeight, 160 / std::sqrt(2.0), 2);
        const PictureFrame larger = FramePicture(p, 1.5, true, 206, 234);
        EXPECT_EQ(larger.paintedWidth, int(frame.turnedWidth * 1.5));

        // Held against turning each painted pixel back by the sampling angle.
        const double t = (bend ? 311.0 : 39.0) * std::acos(-1.0) / 180.0;
        int outside = 0;
        for (int r = 0; r < frame.paintedHeight; ++r) {
            for (int c = 0; c < frame.paintedWidth; ++c) {
                const int u = c - frame.turnedWidth / 2, w = r - frame.turnedHeight / 2;
                const int sx = int(u * std::cos(t) - w * std::sin(t) + 50);
                const int sy = int(u * std::sin(t) + w * std::cos(t) + 30);
                const bool inside = sx >= 1 && sx < 99 && sy >= 1 && sy < 60;
                ASSERT_EQ(SourceIndex(p, frame, c, r), inside ? p.picbuf[std::size_t(sy) * 100 + sx] : kNoIndex)
                    << c << "," << r;
                outside += !inside;
            }
        }
        // The corners of the frame lie outside the turned picture and stay transparent.
        EXPECT_GT(outside, frame.paintedWidth * frame.paintedHeight / 4);
        EXPECT_EQ(SourceIndex(p, frame, 0, 0), kNoIndex);
        EXPECT_EQ(SourceIndex(p, frame, frame.paintedWidth / 2, frame.paintedHeight / 2),
                  p.picbuf[30 * 100 + 50]);
    }
}

TEST(PictureFrame, TheTwoBendDirectionsTurnThePictureOppositeWays)
{
    const GifPicture up = Halves(100, 60, 1);
    const GifPicture down = Halves(100, 60, 0);
    const PictureFrame upFrame = FramePicture(up, 1.0, true, 206, 234);
    const PictureFrame downFrame = FramePicture(down, 1.0, true, 206, 234);
    // The top half (11) of the picture lies to the upper right in one turn, the upper left in
    // the other.
    const int mid = upFrame.paintedWidth / 2;
    EXPECT_EQ(SourceIndex(up, upFrame, mid + 20, mid - 20), kBodyIndex);
    EXPECT_EQ(SourceIndex(up, upFrame, mid - 20, mid + 20), kSecondTinctureIndex);
    EXPECT_EQ(SourceIndex(down, downFrame, mid - 20, mid - 20), kBodyIndex);
    EXPECT_EQ(SourceIndex(down, downFrame, mid + 20, mid + 20), kSecondTinctureIndex);
}

} // namespace
