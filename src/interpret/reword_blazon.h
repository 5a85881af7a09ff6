// RewordBlazon: the wording of real blazons, as armorials, registers and encyclopaedias print
// them, brought to the plain forms the normalisation and the dictionary read. It runs before
// the normalisation's own rules and changes only spelling, never the grammar:
//
// 1. Letters: accented letters become plain ones ("chequée" -> "chequee"), curly quotes and
//    apostrophes straight ones, a non-breaking space a space, a dash a hyphen or a space; an
//    aside in parentheses or brackets ("(for France)") is left out.
// 2. Abbreviations of the old armorials, a word ended by a full stop ("arg.", "az.", "ppr.",
//    "betw."), become their full words.
// 3. Hyphens: a compound the dictionary knows as one word ("cross-crosslet", "fleur-de-lis")
//    keeps its hyphen, which the normalisation then removes to join it; the hyphens of any
//    other compound ("demi-lion", "triple-towered") become spaces, so that each of its words
//    is read.
// 4. French, variant and descriptive forms the dictionary lacks become its words, a plural
//    keeping its "s" ("chequee" -> "chequy", "party per" -> "per", "semee de lis" -> "semee of
//    fleurdelis", "double headed" -> "doubleheaded", "a ship of three masts" -> "a ship").
#pragma once

#include <string>
#include <string_view>

std::string RewordBlazon(std::string_view text);
