#include "charges/orle_places.h"

#include <array>
#include <cmath>

std::vector<OrlePlace> EvenOrlePlaces(int W, int H, int m, int count)
{
    // Clockwise from the top centre: the corners and sides the catalogue of eight and twelve
    // uses, and the point above the base.
    const std::array<OrlePlace, 9> path = {{
        {W / 2, 25 + m},
        {W - 30 - m, 25 + m},
        {W - 30 - m, H / 2},
        {W - 50 - m, H - 50 - m},
        {W / 2, H - 25 - m},
        {50 + m, H - 50 - m},
        {30 + m, H / 2},
        {30 + m, 25 + m},
        {W / 2, 25 + m},
    }};
    std::array<double, path.size()> along{};
    for (std::size_t i = 1; i < path.size(); ++i)
        along[i] = along[i - 1] + std::hypot(path[i].x - path[i - 1].x, path[i].y - path[i - 1].y);
    const double length = along.back();

    std::vector<OrlePlace> places;
    std::size_t leg = 1;
    for (int k = 0; k < count; ++k) {
        // Half a step off the top centre, so that the mirror of a place is a place too.
        const double at = (k + 0.5) * length / count;
        while (leg + 1 < path.size() && along[leg] < at)
            ++leg;
        const double t = (at - along[leg - 1]) / (along[leg] - along[leg - 1]);
        places.push_back({int(std::lround(path[leg - 1].x + t * (path[leg].x - path[leg - 1].x))),
                          int(std::lround(path[leg - 1].y + t * (path[leg].y - path[leg - 1].y)))});
    }
    return places;
}
