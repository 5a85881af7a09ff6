// InsetDistance: for every pixel of a grid, how far it lies inside a region: the Euclidean
// distance to the nearest pixel centre outside the region (0 outside it). Shapes that follow
// the inside of the shield's outline at a fixed inset (the tressure) read their bands from it.
// The grid's border counts as outside, so a region that fills the grid is measured from it.
#pragma once

#include <vector>

class Region;

class InsetDistance {
public:
    InsetDistance(const Region& region, int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    // The distance at a pixel; 0 for a pixel outside the grid.
    double at(int x, int y) const;

private:
    int width_;
    int height_;
    std::vector<double> distance_;
};
