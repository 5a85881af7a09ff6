// Paths that follow the inside of the shield's outline at a fixed inset (the tressure, the orle
// of chains), and places set at equal distances along them.
#pragma once

#include <vector>

#include "raster/polygon_fill.h"

class InsetDistance;

// The closed line at the inset, from the top of the pale line round by the dexter side: for
// each direction from the centre, the first point out from it whose inset is the given one.
std::vector<PointF> InsetPath(const InsetDistance& inset, PointF centre, double at);

// A place on a path: the point, the unit direction away from the centre and the unit direction
// along the path.
struct PathPlace {
    PointF at, out, along;
};

// `count` places at equal distances along the closed path, the first at its start.
std::vector<PathPlace> PlacesAlong(const std::vector<PointF>& path, PointF centre, int count);

// The length of the closed path.
double PathLength(const std::vector<PointF>& path);
