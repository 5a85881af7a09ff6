#include "raster/inset_distance.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "raster/region.h"

namespace {

constexpr double kFar = 1e12;

// The exact squared distance transform of one line (Felzenszwalb and Huttenlocher): d[q] is
// the least (q - p)^2 + f[p] over all p. It takes the lower envelope of the parabolas rooted
// at each p, so it runs in time linear in n.
void SquaredDistance1D(const std::vector<double>& f, std::vector<double>& d)
{
    const int n = int(f.size());
    std::vector<int> root(std::size_t(n), 0);
    std::vector<double> bound(std::size_t(n) + 1, 0.0);
    int k = 0;
    bound[0] = -std::numeric_limits<double>::infinity();
    bound[1] = std::numeric_limits<double>::infinity();
    auto crossing = [&](int q, int p) {
        return ((f[std::size_t(q)] + double(q) * q) - (f[std::size_t(p)] + double(p) * p)) / (2.0 * (q - p));
    };
    for (int q = 1; q < n; ++q) {
        // bound[0] is minus infinity, so the search stops at k = 0 at the latest.
        double cross = crossing(q, root[std::size_t(k)]);
        while (cross <= bound[std::size_t(k)]) {
            --k;
            cross = crossing(q, root[std::size_t(k)]);
        }
        ++k;
        root[std::size_t(k)] = q;
        bound[std::size_t(k)] = cross;
        bound[std::size_t(k) + 1] = std::numeric_limits<double>::infinity();
    }
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (bound[std::size_t(k) + 1] < q)
            ++k;
        const int p = root[std::size_t(k)];
        d[std::size_t(q)] = double(q - p) * (q - p) + f[std::size_t(p)];
    }
}

} // namespace

InsetDistance::InsetDistance(const Region& region, int width, int height)
    : width_(width), height_(height), distance_(std::size_t(std::max(width, 0)) * std::size_t(std::max(height, 0)), 0.0)
{
    if (width <= 0 || height <= 0)
        return;
    // A frame of outside pixels around the grid: the grid's border is an edge of the region.
    const int w = width + 2, h = height + 2;
    std::vector<double> grid(std::size_t(w) * std::size_t(h), 0.0);
    for (int y = 0; y < height; ++y)
        for (const Span& span : region.row(y))
            for (int x = std::max(span.x0, 0); x < std::min(span.x1, width); ++x)
                grid[std::size_t(y + 1) * std::size_t(w) + std::size_t(x + 1)] = kFar;

    std::vector<double> line(std::size_t(h), 0.0), out(std::size_t(h), 0.0);
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y)
            line[std::size_t(y)] = grid[std::size_t(y) * std::size_t(w) + std::size_t(x)];
        SquaredDistance1D(line, out);
        for (int y = 0; y < h; ++y)
            grid[std::size_t(y) * std::size_t(w) + std::size_t(x)] = out[std::size_t(y)];
    }
    line.resize(std::size_t(w));
    out.resize(std::size_t(w));
    for (int y = 0; y < h; ++y) {
        const std::size_t row = std::size_t(y) * std::size_t(w);
        for (int x = 0; x < w; ++x)
            line[std::size_t(x)] = grid[row + std::size_t(x)];
        SquaredDistance1D(line, out);
        for (int x = 0; x < w; ++x)
            grid[row + std::size_t(x)] = out[std::size_t(x)];
    }
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            distance_[std::size_t(y) * std::size_t(width) + std::size_t(x)] =
                std::sqrt(grid[std::size_t(y + 1) * std::size_t(w) + std::size_t(x + 1)]);
}

double InsetDistance::at(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return 0.0;
    return distance_[std::size_t(y) * std::size_t(width_) + std::size_t(x)];
}
