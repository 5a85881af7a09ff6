// Editing the charges of a real drawing (the delivered dictionary and pictures): a roundel and a
// picture charge moved away leave the field under them as it was, and moved back the shield is
// the drawing again.
#include <gtest/gtest.h>

#include <string>

#include "draw/draw_arms.h"
#include "draw/drawing_state.h"
#include "raster/tinctures.h"
#include "stage/picture_editing.h"
#include "support/recording_host.h"
#include "support/run_folder.h"

namespace {

TEST(DrawnPictureEditing, AMovedChargeUncoversTheFieldAndMovesBackExactly)
{
    const struct {
        std::string blazon;
        Rgb32 charge;  // the colour at the centre of the first copy
    } cases[] = {
        {"Azure three bezants", tinctureColors[kOr]},
        {"Azure three escallops or", tinctureColors[kOr]},
    };
    for (const auto& c : cases) {
        RecordingHost host;
        DrawingState s(host);
        s.dataFolder = RunFolder();
        s.useEditBoxes = true;
        host.nameBox = "Test";
        host.memo = c.blazon;
        DrawArms(s);
        ASSERT_EQ(s.pictureCount, 3) << c.blazon;
        const PlacedPicture first = s.placedPictures[0];
        ASSERT_EQ(s.shieldBitmap.pixel(first.pictureX, first.pictureY), c.charge) << c.blazon;
        const Bitmap drawn = s.shieldBitmap;
        const Box home = DisplayedRect(first);

        // Down to the base point, clear of the other copies and of where it stood.
        const Box away{home.left, home.top + 150, home.right, home.bottom + 150};
        PlacePicture(s, 0, away);
        EXPECT_EQ(s.shieldBitmap.pixel(first.pictureX, first.pictureY), tinctureColors[kAzure]) << c.blazon;
        EXPECT_EQ(s.shieldBitmap.pixel(first.pictureX, first.pictureY + 150), c.charge) << c.blazon;

        PlacePicture(s, 0, home);
        EXPECT_TRUE(s.shieldBitmap == drawn) << c.blazon;
    }
}

}  // namespace
