// Charges in orle by any count: spread evenly along a path just inside the shield's edge, the
// path of the catalogue's corners and sides, so that the arms stay symmetric about the pale.
#pragma once

#include <vector>

struct OrlePlace {
    int x;
    int y;
};

// `count` places on a shield W by H with margin m, the first half a step to the sinister of the
// top centre and going round clockwise as the arms are seen.
std::vector<OrlePlace> EvenOrlePlaces(int W, int H, int m, int count);
