// How the charges of a blazon were read, as lines of text for `vordale explain` and for tests:
// one line per committed group, then one per painted copy in painting order.
#pragma once

#include <string>

struct ChargeState;

// "group INDEX NAME EXTENSION COUNT TINCTURE KIND ON_PREVIOUS CHARGED BETWEEN IN_ORDINARY
// IN_ORDINARY_CODE LINE" and "copy GROUP X Y SCALE", fields separated by one tab, flags 0 or 1,
// an empty field written "-", the scale with two decimals; each line ends in a newline.
std::string ExplainCharges(const ChargeState& s);
