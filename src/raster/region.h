// Region: a set of pixels kept as sorted, non-overlapping horizontal spans per row, the way the
// shield outline and every clip are described: rectangles, rounded rectangles and ellipses
// combined by union and difference. A shape given by (left, top, right, bottom) excludes its
// right and bottom edges; rounded rectangles and ellipses exclude one more column and row, so
// their outline fits into left..right-2 and top..bottom-2. The shield's outline and frame are
// drawn to those pixels exactly.
#pragma once

#include <span>
#include <vector>

struct Span {
    int x0 = 0;  // first column
    int x1 = 0;  // one past the last column
    bool operator==(const Span&) const = default;
};

class Region {
public:
    Region() = default;

    static Region rect(int left, int top, int right, int bottom);
    // A rectangle whose corners are quarters of an ellipse ellipseWidth by ellipseHeight.
    static Region roundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);
    // The ellipse inscribed in the box.
    static Region ellipse(int left, int top, int right, int bottom);

    Region united(const Region& other) const;
    Region subtracted(const Region& other) const;
    Region intersected(const Region& other) const;
    Region translated(int dx, int dy) const;
    // The border a w-by-h brush frames the region with: the pixels of the region that lie
    // within w columns or h rows of a pixel outside it.
    Region frame(int w, int h) const;

    bool contains(int x, int y) const;
    bool isEmpty() const { return spans_.empty(); }
    int top() const { return top_; }
    int bottom() const { return top_ + rowCount(); }  // one past the last row
    std::span<const Span> row(int y) const;

    bool operator==(const Region&) const = default;

private:
    int rowCount() const { return rowStart_.empty() ? 0 : int(rowStart_.size()) - 1; }
    void appendRow(std::span<const Span> spans);
    void trim();
    template <class Keep> Region combined(const Region& other, Keep keep) const;

    int top_ = 0;
    std::vector<int> rowStart_;  // spans of row top_ + i are spans_[rowStart_[i] .. rowStart_[i + 1])
    std::vector<Span> spans_;
};
