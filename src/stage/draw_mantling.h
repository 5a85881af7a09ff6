// The mantled view: the shield shrunk into a box, set in a mantling coloured after the arms,
// with the scroll bearing the surname below. Building it leaves two working pictures in the
// data folder: "tmantle.bmp", the recoloured mantle (printing draws it), and "mantsave.bmp",
// the whole view as shown (saving writes it).
#pragma once

#include "stage/picture_drawing.h"

struct DrawingState;
class Lettering;

inline constexpr int kScrollWidth = 460;
inline constexpr int kScrollHeight = 95;
// The see-through colour of the scroll picture.
inline constexpr Rgb32 kScrollSeeThrough = MakeRgb(0, 255, 0);
inline constexpr const char* kMantleTemplateFile = "mantle2.bmp";
inline constexpr const char* kScrollFile = "scroll3.bmp";
inline constexpr const char* kRecolouredMantleFile = "tmantle.bmp";
inline constexpr const char* kMantledViewFile = "mantsave.bmp";

// The box on the window the shield is stretched into, for a window canvasWidth wide.
Box ShieldBox(int canvasWidth, int imageTop, int shieldHeight);

// Loads the empty scroll from "scroll3.bmp" into scrollList; a missing file leaves it empty.
void LoadScroll(DrawingState& s);

// Builds and shows the mantled view from what the image area shows and sets mantlingShown.
// The surname comes from the surname box and is written on the scroll in `scrollFace`.
// Returns the view as "mantsave.bmp" keeps it. A missing mantle template is reported and
// stops the building there, as a view half built, and nothing is returned; a working picture
// that cannot be written is reported and the view finished.
Bitmap DrawMantling(DrawingState& s, const Lettering& scrollFace);

// The toggle between the two views (FileOpenBtn and Showmantling1).
void FileOpenBtnClick(DrawingState& s, const Lettering& scrollFace);
