/*
 * Checks RewordBlazon, which turns blazon as people write it into the plainer wording the
 * dictionary reads. Accented letters, typographic quotes and dashes become plain characters, and
 * abbreviations are expanded in lower case. Variant terms and whole descriptive phrases become the
 * single word the dictionary knows, such as chainsofnavarre or dexterchief. Closed asides are
 * blanked out, and clauses describing what a figure's picture already shows are dropped. Text with
 * no matching rule comes back unchanged.
 */
#include "interpret/reword_blazon.h"

#include <gtest/gtest.h>

#include <string>

// Abbreviations expand only as whole words ending in a full stop, so sa without one, mesa. and
// gusa. all stay as written. Hyphens stay in compounds the dictionary joins and become spaces
// elsewhere.
TEST(RewordBlazon, BringsRealWordingToPlainForms)
{
    struct Case {
        std::string text;
        std::string expected;
    };
    // Several rules depend on neighbouring words. An aside in parentheses or brackets is blanked
    // only once closed, and a plural keeps its s while a longer word is left alone. Saint gains an
    // article only when it opens a clause, not after of or an article, and Saintonge is untouched.
    // A held object is dropped only for figures such as the monk and the winged lion within the
    // same phrase, so after a semicolon the lion keeps its book.
    const Case cases[] = {
        // accents, curly quotes, dashes
        {"Chequ\xC3\xA9" "e or and az.", "chequy or and azure"},
        {"three crosses pat\xC3\xA9" "e fitch\xC3\xA9" "e", "three crosses patee fitchee"},
        {"three boars\xE2\x80\x99 heads", "three boars' heads"},
        {"a \xE2\x80\x9C" "lion\xE2\x80\x9D", "a \"lion\""},
        {"Or\xC2\xA0" "a bend\xE2\x80\x94" "gules", "Or a bend gules"},
        {"Le\xC3\xB3n", "Leon"},
        // abbreviations, only as whole words ended by a full stop
        {"Arg. a chev. engr. betw. three mullets sa.", "argent a chevron engrailed between three mullets sable"},
        {"Ar. a fess vt. bet. two crows ppr.", "argent a fess vert between two crows proper"},
        {"Gu. a lion purp., a bordure erm.", "gules a lion purpure, a bordure ermine"},
        {"Erms. a lion ramp. guard. in dex. chief a cresc.", "ermines a lion rampant guardant in dexterchief a crescent"},
        {"Sable a lion sa", "Sable a lion sa"},
        {"Argent, a mesa. gusa.", "Argent, a mesa. gusa."},
        // compounds: the dictionary's joined forms keep their hyphens, others become spaces
        {"three crosses-crosslet", "three crosses-crosslet"},
        {"a cross-crosslet fitchy", "a cross-crosslet fitchy"},
        {"three fleurs-de-lis", "three fleurs-de-lis"},
        {"a bugle-horn", "a bugle-horn"},
        {"three demi-lions", "three demi lions"},
        {"a castle triple-towered", "a castle triple towered"},
        {"three water-bougets", "three water bougets"},
        {"Berwick-upon-Tweed", "Berwick upon Tweed"},
        // variants, as whole words
        {"Party per pale or and vert", "per pale or and vert"},
        {"Azure sem\xC3\xA9" "e-de-lis or", "Azure semee of fleurdelis or"},
        {"a bordure compon\xC3\xA9" "e argent and azure", "a bordure compony argent and azure"},
        {"a bordure counter-compony or and gules", "a bordure counter-compony or and gules"},
        {"Gules a cross saltire and orle of chains linked together or", "Gules a chainsofnavarre or"},
        {"Gules a cross, saltire and orle of chains or", "Gules a chainsofnavarre or"},
        {"three chevronels interlaced in base or, a chief", "three bracedchevronels or, a chief"},
        {"three chevronels braced or", "three bracedchevronels or"},
        {"a bend cotised potent counterpotent or", "a bend cotised potenty or"},
        {"vair\xC3\xA9" "e or and gules", "vaire or and gules"},
        {"a chequeen", "a chequeen"},
        {"Bur\xC3\xA9" "l\xC3\xA9" " argent and azure", "barry of ten argent and azure"},
        {"Barruly or and gules", "barry of ten or and gules"},
        {"a double headed eagle", "a doubleheaded eagle"},
        {"Or semy of hearts gules", "Or semee of hearts gules"},
        {"on a chief argent the Cross of St. George.", "on a chief argent a cross gules."},
        {"Azure sem\xC3\xA9 of cross crosslets or", "Azure semee of cross crosslets or"},
        // places on the field become the one word the dictionary knows
        {"Quarterly gules and Or, in the first quarter a mullet", "Quarterly gules and Or, in dexterchief a mullet"},
        {"in the first and fourth quarters a pelican, in the second and third three lilies",
         "in firstfourth a pelican, in secondthird three lilies"},
        {"In the Dexter Chief an escallop", "in dexterchief an escallop"},
        // a plural keeps its "s", but a longer word is not a plural
        {"three sparrowhawks", "three hawks"},
        {"three mill-rinds", "three mill rinds"},
        {"a sparrowhawkish bird", "a sparrowhawkish bird"},
        {"three demi-hulls of ships", "three ships"},
        {"three demi-ships' hulls", "three ships"},
        {"a ship's hull", "a ship's hull"},
        {"a ship of three masts under sail", "a ship  under sail"},
        {"a lymphad with her sails furled", "a lymphad with sails furled"},
        {"a knight armed cap-\xC3\xA0-pie mounted on a horse salient", "a knight armed  on horseback salient"},
        {"a serpent swallowing a child", "a serpent devouring a child"},
        {"a knight brandishing a sword", "a knight holding a sword"},
        // asides in parentheses or brackets are left out; an unclosed one stays
        {"Azure three fleurs-de-lis or (for France) [Bourbon]", "Azure three fleurs-de-lis or    "},
        {"Azure a bend (or", "Azure a bend (or"},
        {"a cormorant sable holding in its beak a branch of laver vert", "a cormorant sable laver vert"},
        {"five roundels gu. in orle, a roundel az.", "five torteaux in orle, a hurt"},
        {"three roundels, two gules and one or", "three roundels, two gules and one or"},
        {"a needle pointing to the pole star or", "a needle pointing  or"},
        {"a pelican in her piety", "a pelican in her piety"},
        {"an archiepiscopal cross", "an cross patriarchal"},
        // a saint opening a clause is counted by an article; after "of" or an article he is not
        {"Gules, Saint Michael slaying the devil Or.", "Gules, a Saint Michael slaying the devil Or."},
        {"Saint Fridolin proper; Blue: saint Hallvard", "a Saint Fridolin proper; Blue: a saint Hallvard"},
        {"Azure, a head of Saint Eric, a saint and the Cross of Saint Andrew",
         "Azure, a head of Saint Eric, a saint and the Cross of Saint Andrew"},
        {"Gules, Saintonge", "Gules, Saintonge"},
        // an object the figure's picture holds is not painted again; other figures keep theirs
        {"Argent, a monk proper, habited sable, holding a book gules.", "Argent, a monk proper, habited sable."},
        {"Azure, a winged lion sejant guardant Or, holding an open book argent, a chief or",
         "Azure, a winged lion sejant guardant Or, a chief or"},
        {"Or, a lion holding a book gules", "Or, a lion holding a book gules"},
        {"Or, a monk sable; a lion holding a book gules", "Or, a monk sable; a lion holding a book gules"},
        {"Vert, a sprig of three leaves of maple slipped Or", "Vert, a sprig of maple slipped Or"},
        {"three sheaves of as many arrows proper", "three sheaves of arrows proper"},
        {"an ox gules passing a ford barry wavy azure and argent", "an ox gules passing a ford proper"},
        {"a paschal lamb argent", "a agnus dei argent"},
        {"Azure, a lamb passant argent, around the head a nimbus Or, holding a banner of the second charged with a "
         "cross gules.",
         "Azure, a agnus dei proper."},
        {"Gules three legs in armour conjoined at the thigh proper", "Gules a triskelion proper"},
    };
    // Each failing case reports its input text.
    for (const Case& c : cases)
        EXPECT_EQ(RewordBlazon(c.text), c.expected) << c.text;
}

// Plain text, bytes that form no whole character, and empty text must all come back unchanged.
TEST(RewordBlazon, LeavesPlainTextAndUnknownBytesAlone)
{
    // RewordBlazon leaves back references such as of the first as written, and NormaliseBlazon
    // resolves them.
    const std::string plain = "Or, a bend gules; on a chief of the first three mullets of the second";
    EXPECT_EQ(RewordBlazon(plain), plain);
    // The bytes are copied through rather than dropped or replaced.
    EXPECT_EQ(RewordBlazon("Or \xFF\xC3"), "Or \xFF\xC3");  // a broken sequence passes through
    EXPECT_EQ(RewordBlazon(""), "");
}
