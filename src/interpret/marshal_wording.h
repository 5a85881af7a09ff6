// RewordMarshalling: quartered and impaled arms as armorials print them, rewritten into the
// form the marshalling reads, before the draw driver looks for it:
//
//   "Quarterly, 1st and 4th, X; 2nd and 3rd, Y"   -> "Quarterly 1&4: X 2&3: Y"
//   "Quarterly: I and IV X; II and III Y"          -> "Quarterly 1&4: X 2&3: Y"
//   "Quarterly, 1st and 4th, X; 2nd, Y; 3rd, Z"    -> "Quarterly 1&4: X 2: Y 3: Z"
//   "X impaling Y"                                 -> "X impaling: Y"
//   "Quarterly France and England"                 -> "Quarterly 1&4: <France> 2&3: <England>"
//
// Quarters are named by ordinals (1st, first), digits or Roman numerals, joined by "and", "&"
// or commas, at the start of the text (after "Quarterly" or "Qtly.") or after a semicolon; a
// semicolon not followed by quarter numbers stays inside its quarter. The numbers must name each of the
// four quarters once. A quarter that names arms known by name (France, England) takes their
// blazon. Any other text, the marshalling's own form among them, comes back as it is.
#pragma once

#include <string>
#include <string_view>

std::string RewordMarshalling(std::string_view text);
