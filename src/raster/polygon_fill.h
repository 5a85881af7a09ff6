// Filling outlines given as points with fractions: the small drawn shapes (fleurs, chain links)
// are outlines of a few points each, turned and scaled before they are filled. A pixel is
// painted when its centre lies inside (even-odd rule, so an inner outline makes a hole), one
// FillSpan per run, in the current group's tincture.
#pragma once

#include <span>
#include <vector>

struct RasterState;

struct PointF {
    double x, y;
};

using Contour = std::vector<PointF>;

void FillContours(RasterState& s, std::span<const Contour> contours);
void FillContour(RasterState& s, const Contour& contour);

// An ellipse of half axes a (along `along`) and b, as a contour of `points` points.
Contour EllipseContour(PointF centre, PointF along, double a, double b, int points = 24);
