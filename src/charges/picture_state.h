// PictureState: what the picture charges keep in the drawing state: the decoded picture of the
// group being arranged, the cache of decoded pictures that outlives the drawings, the frame of
// the picture painted last, and the record of the files painted in this drawing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "charges/picture_cache.h"
#include "raster/gif_picture.h"

// A picture file painted in this drawing, for explain: the group and the name in the folder.
struct PaintedPicture {
    int group = 0;
    std::string file;

    bool operator==(const PaintedPicture&) const = default;
};

struct PictureState {
    // The picture of the group being arranged while pictureLoaded is 1; its header carries the
    // colour hints.
    std::shared_ptr<const GifPicture> picture;
    std::string pictureFile;  // the name in the picture folder it was read from
    // Shared by the copies of a drawing context, so a window and its redraws, a batch worker and
    // its lines read each file once.
    std::shared_ptr<PictureCache> cache = std::make_shared<PictureCache>();

    // The rectangle of the picture painted last, in shield image coordinates.
    int paintedWidth = 0;
    int paintedHeight = 0;
    int paintedLeft = 0;
    int paintedTop = 0;

    // Per drawing: "Out of bounds 5" is shown once, and a missing placeholder is looked for once.
    bool outOfBoundsShown = false;
    bool placeholderMissing = false;
    std::vector<PaintedPicture> paintedPictures;
};

// Starts a drawing afresh: no picture carries over from the last one; the cache stays.
inline void ResetPicturesForDraw(PictureState& p)
{
    p.picture.reset();
    p.pictureFile.clear();
    p.outOfBoundsShown = false;
    p.placeholderMissing = false;
    p.paintedPictures.clear();
}
