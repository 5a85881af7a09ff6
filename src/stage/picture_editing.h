// Editing the placed pictures by hand: the rectangle a picture is shown in, which picture a
// click hits, how a handle drag reshapes the selection, and the redraws of a moved, resized,
// flipped, matched or aligned picture on the shield bitmap. The window only turns mouse
// events into these calls and draws the marks over the result.
#pragma once

#include <optional>

#include "raster/raster_state.h"
#include "stage/box.h"

// The three handles of a selected picture, left to right along its top edge.
enum class PictureHandle { Resize, Move, Proportional };

// Where picture `slot` is shown: centred on its centre, as large as the patch kept under it.
Box DisplayedRect(const PlacedPicture& slot);

// The picture under (x, y); the one painted last lies on top. None when every picture misses.
std::optional<int> PictureAt(const RasterState& s, int x, int y);

// The selection while a handle is dragged to (mx, my) in image coordinates.
Box DragSelection(PictureHandle handle, Box r, int mx, int my);
// The selection when the handle is let go at (mx, my).
Box ReleaseSelection(PictureHandle handle, Box r, int mx, int my);

// Draws picture i stretched into rect over the shield, teal left transparent and clipped to
// the shield, and makes rect its displayed rectangle.
void RenderPicture(RasterState& s, Box rect, int i);

// Moves picture i from its displayed rectangle to `to`: the shield under the old place is
// restored, the patch under the new place kept, and the picture drawn there.
void PlacePicture(RasterState& s, int i, Box to);

// Mirrors picture i left to right (or top to bottom) where it stands.
void FlipPicture(RasterState& s, int i, bool horizontal);

// The new rectangles of a marked picture for the pop-up menu's operations.
Box MatchSizeRect(const PlacedPicture& marked, Box selection);
Box AlignHorizontalRect(const PlacedPicture& marked, const PlacedPicture& selected);
Box AlignVerticalRect(const PlacedPicture& marked, const PlacedPicture& selected);
