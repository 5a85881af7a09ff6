// PaintPicture joins the pixels of a row into spans where that cannot show. Held against a
// model that paints every outline pixel alone, as the plain rule says, on pictures placed
// across the curved base, the left edge and a field of two tinctures, shield and capture alike.
#include "charges/paint_picture.h"

#include <gtest/gtest.h>

#include <random>

#include "charges/charge_state.h"
#include "charges/picture_colours.h"
#include "charges/picture_frame.h"
#include "raster/fill_span.h"
#include "raster/host.h"
#include "raster/paint_span.h"
#include "raster/set_up_shield.h"
#include "raster/tinctures.h"
#include "support/recording_host.h"

namespace {

// A picture of blobs: outline rings around bodies, with spots of the second and third index.
GifPicture Blobs(unsigned seed)
{
    // Blobs starts from a 90 by 70 picture filled with index 1 and draws six discs over it, so the
    // same seed always gives the same picture and a failing case can be replayed.
    GifPicture p;
    // With 'p' as the body hint the picture takes the group's tinctures, not colours of its own.
    p.header[kBodyHintByte] = 'p';
    p.pictureWidth = 90;
    p.pictureHeight = 70;
    p.picbuf.assign(90 * 70, 1);
    std::mt19937 random(seed);
    for (int blob = 0; blob < 6; ++blob) {
        // Centres may fall anywhere in the picture, so discs are often cut by its edges, which
        // puts runs against the borders; radius runs from 6 to 19.
        const int cx = int(random() % 90), cy = int(random() % 70), radius = 6 + int(random() % 14);
        const std::uint8_t inner = std::array<std::uint8_t, 3>{kBodyIndex, kSecondTinctureIndex,
                                                               kThirdTinctureIndex}[random() % 3];
        for (int y = 0; y < 70; ++y)
            for (int x = 0; x < 90; ++x) {
                // Squared distance from the centre decides the ring: with radius 6, d from 9 to 36
                // is outline and d below 9 is the inner index. A later blob overwrites an earlier
                // one, so rings cut across bodies.
                const int d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
                if (d <= radius * radius)
                    p.picbuf[std::size_t(y * 90 + x)] = d >= (radius - 3) * (radius - 3) ? kOutlineIndex : inner;
            }
    }
    return p;
}

// The three results compared: shield pixels, the colorbuf cells and the captured picture.
struct Painted {
    Bitmap shield;
    std::vector<std::int8_t> colorbuf;
    Bitmap capture;
};

class PaintPictureModel : public ::testing::Test {
protected:
    PaintPictureModel() { SetUpShield(s); }

    void Prepare(int tincture)
    {
        // Prepare must run before each painting so both start alike: a teal bitmap, cleared
        // counterBits, a field sable left of halfWidth and argent from it down to baseLine, and
        // pictureCount 0 so the capture lands in slot 0, where Result reads it.
        s.shieldBitmap = Bitmap(415, 521, kTeal);
        s.counterBits.assign(std::size_t(s.colorbufSize), false);
        for (int y = 0; y <= s.baseLine; ++y) {
            s.groupTincture[0] = kSable;
            FillSpan(s, 0, y, s.halfWidth);
            s.groupTincture[0] = kArgent;
            FillSpan(s, s.halfWidth, y, s.shieldWidth);
        }
        s.namedTinctures = {kSable, kArgent};
        s.groupIndex = 0;
        s.groupTincture[0] = tincture;
        s.groupSecondTincture[0] = kGules;
        s.thirdTincture = kOr;
        s.pictureCount = 0;
    }

    Painted Result() const { return {s.shieldBitmap, s.colorbuf, s.placedPictures[0].pictureImage}; }

    // Every outline pixel alone; runs of a body index as one span.
    Painted Model(const GifPicture& picture, double f)
    {
        // The model frames the picture as PaintPicture does and centres it by integer halving: a
        // frame 91 wide puts its left edge at placeX - 45.
        const PictureFrame frame = FramePicture(picture, f, false, s.placeX, s.placeY);
        const int w = frame.paintedWidth, h = frame.paintedHeight;
        const int left = s.placeX - w / 2, top = s.placeY - h / 2;
        PlacedPicture& slot = s.placedPictures[0];
        // Slot 0 gets a fresh teal image of the frame's size and, unmirrored, becomes
        // captureTarget for the rows below; it is unset again at the end.
        slot.pictureImage = Bitmap(w, h, kTeal);
        s.captureTarget = &slot.pictureImage;
        s.captureMirrored = false;
        s.captureMirrorWidth = w;
        const int t = s.groupTincture[0];
        const PictureTinctures tinctures = TincturesOfPicture(picture.header, t, kGules, kOr);
        // Only rows 2 to h - 4 are painted: the first two and last three rows of a picture never
        // are.
        for (int r = 2; r < h - 3; ++r) {
            for (int c = 0; c < w; ++c) {
                const std::uint8_t v = SourceIndex(picture, frame, c, r);
                const int x = left + c, y = top + r;
                s.captureX = c;
                s.captureY = r;
                if (v == kOutlineIndex) {
                    // An outline pixel whose cell lies outside colorbuf, as above the image, is
                    // skipped.
                    const long cell = long(y) * s.shieldWidth + x;
                    if (cell < 0 || cell >= s.colorbufSize)
                        continue;
                    // Where OutlineIsGrey holds, grey goes through PaintSpan in image coordinates
                    // and leaves colorbuf alone; otherwise sable goes through FillSpan, and the
                    // group tincture is put back.
                    if (OutlineIsGrey(t, s.colorbuf[std::size_t(cell)], {kSable, kArgent})) {
                        PaintSpan(s, x + s.imageLeft, y + s.imageTop, x + s.imageLeft + 1, kColourIndexGrey);
                    } else {
                        s.groupTincture[0] = kSable;
                        FillSpan(s, x, y, x + 1);
                        s.groupTincture[0] = t;
                    }
                    continue;
                }
                const auto pixel = TinctureOfIndex(v, tinctures);
                if (!pixel)
                    continue;
                int run = 1;
                // Unless the tincture needs single pixels, equal indexes along the row join one
                // span: body, body, body, outline gives one FillSpan three wide, and c moves on to
                // the outline.
                if (!NeedsSinglePixels(*pixel))
                    while (c + run < w && SourceIndex(picture, frame, c + run, r) == v)
                        ++run;
                s.groupTincture[0] = *pixel;
                FillSpan(s, x, y, x + run);
                s.groupTincture[0] = t;
                c += run - 1;
            }
        }
        s.captureTarget = nullptr;
        return Result();
    }

    RecordingHost host;
    ChargeState s{host};
};

TEST_F(PaintPictureModel, JoinedSpansPaintWhatSinglePixelsPaint)
{
    struct Place {
        int x, y;
        float scale;
    };
    // Across the middle of the field, across the curved base, over the left edge.
    const Place places[] = {{206, 200, 2.4f}, {150, 430, 1.6f}, {20, 120, 2.0f}, {380, 460, 1.0f}};
    unsigned seed = 1;
    // Four tinctures at four places use sixteen seeds, so each case paints a different picture.
    for (const int tincture : {kArgent, kSable, kOr, kCounterchanged}) {
        for (const Place& place : places) {
            SCOPED_TRACE(std::to_string(tincture) + " at " + std::to_string(place.x) + "," + std::to_string(place.y));
            const GifPicture picture = Blobs(seed++);
            s.placeX = place.x;
            s.placeY = place.y;
            s.placeScale = place.scale;
            Prepare(tincture);
            // The factor is half the scale, so a scale of 2.0 paints the picture at its own size.
            PaintPicture(s, picture, place.scale * 0.5);
            // Result is taken before the second Prepare, which would overwrite the shield and
            // colorbuf.
            const Painted joined = Result();
            Prepare(tincture);
            const Painted model = Model(picture, place.scale * 0.5);
            EXPECT_TRUE(joined.shield == model.shield);
            EXPECT_TRUE(joined.colorbuf == model.colorbuf);
            EXPECT_TRUE(joined.capture == model.capture);
        }
    }
}

} // namespace
