// NormaliseBlazon: rewrites a blazon text into the wording the word dictionary knows, before
// the interpreter reads it word by word. Punctuation goes, then a fixed ordered list of
// substitutions turns French terms, variant spellings and plurals into dictionary words and
// resolves "of the first" and its kin to tincture names.
#pragma once

#include <string>

// t1, t2 and t3 are the codes of the first three tinctures the text names; "of the field" and
// "of the first" become the name of t1, "of the second" of t2, "of the third" of t3. A code
// without a name leaves its phrase alone. The text never grows past kMaxBlazonLength
// characters: a longer text is cut to it first, and a substitution that would lengthen it
// beyond loses the characters at its end.
void NormaliseBlazon(std::string& text, int t1, int t2, int t3);
