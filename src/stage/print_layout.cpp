/*
 * Places each element of the printed page as a percentage of the printable page and centres it
 * horizontally. The scroll is sized from its picture, four times over, rather than from the page.
 */
#include "stage/print_layout.h"

#include <array>

namespace {

// Width and x in percent of the page width, height and top in percent of its height.
struct Fractions {
    double width;
    double height;
    double top;
};

constexpr Fractions kMantledShield{40, 38, 40};
constexpr Fractions kMantle{85, 63, 14.4};
constexpr Fractions kShieldAlone{70, 66, 10};
constexpr double kScrollTop = 80;
constexpr double kNameBelowScrollTop = 5;
constexpr double kScrollScale = 4.0;

// Truncates toward zero: 40 percent of 1001 gives 400.
int PercentOf(int length, double percent)
{
    return int(length * percent * 0.01);
}

// Example, mantled shield on a 5000 by 7000 page: width 2000, left 1500, top 2800, bottom 5460.
Box Place(int pageWidth, int pageHeight, const Fractions& f)
{
    const int width = PercentOf(pageWidth, f.width);
    const int left = CentredOnPage(pageWidth, width);
    const int top = PercentOf(pageHeight, f.top);
    return {left, top, left + width, top + PercentOf(pageHeight, f.height)};
}

}  // namespace

int CentredOnPage(int pageWidth, int width)
{
    return (pageWidth - width) / 2;
}

PrintLayout LayOutPrintedPage(int pageWidth, int pageHeight, bool mantled, int scrollWidth, int scrollHeight)
{
    PrintLayout layout;
    layout.shield = Place(pageWidth, pageHeight, mantled ? kMantledShield : kShieldAlone);
    if (mantled)
        layout.mantle = Place(pageWidth, pageHeight, kMantle);
    // A 460 by 95 scroll becomes 1840 by 380. On a page 5000 by 7000 it starts at left 1580 and
    // top 5600.
    const int width = int(scrollWidth * kScrollScale);
    const int left = CentredOnPage(pageWidth, width);
    const int top = PercentOf(pageHeight, kScrollTop);
    layout.scroll = {left, top, left + width, top + int(scrollHeight * kScrollScale)};
    // The name's top is taken at 85 percent of the page height, 5950 on a 7000 high page.
    layout.nameTop = int((kScrollTop + kNameBelowScrollTop) * pageHeight * 0.01);
    return layout;
}
