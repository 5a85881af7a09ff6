/*
 * Rewrites a blazon in place into dictionary wording. It cuts the text to kMaxBlazonLength, strips
 * hyphens, full stops, apostrophes and commas, and turns " d'" into a space. It then walks the
 * substitution table once, in order, with each entry replacing every occurrence of its pattern.
 * Entries with a tincture slot take their replacement from the caller's tincture codes, looked up
 * in kTinctureNames. Compile-time checks make sure no replacement contains its own pattern, so
 * replacing all of a pattern always ends.
 */
#include "interpret/normalise_blazon.h"

#include <array>
#include <string_view>

#include "interpret/interpret_state.h"
#include "interpret/text_routines.h"
#include "raster/tinctures.h"

namespace {

// One substitution: `from` (matched anywhere, ignoring case) becomes `to`, or, when
// tinctureSlot is 1 to 3, the name of the first, second or third tincture of the text.
struct Substitution {
    std::string_view from;
    std::string_view to;
    // Zero means `to` is used as written; 1 to 3 pick t1, t2 or t3 (index slot - 1), and `to` is
    // then ignored.
    int tinctureSlot;
};

// Applied once, top to bottom; later entries see the results of earlier ones, so the order
// matters ("heronhawk" becomes "hawk" and then "falcon").
constexpr std::array<Substitution, 115> kSubstitutions = {{
    {"palet", "pallet", 0},
    {"tierced pallwise", "per pall", 0},
    {"tierced", "per pall", 0},
    {"face jess", "head jess", 0},
    {"faces jess", "heads jess", 0},
    {"countercharged", "counterchanged", 0},
    {"guttees", "goutes", 0},
    {"sinople", "vert", 0},
    {" eau", " argent", 0},
    {" sang", " gules", 0},
    {" larmes", " azure", 0},
    {" huile", " vert", 0},
    {" poix", " sable", 0},
    {"bendlets", "bendlet", 0},
    {"saltier", "saltire", 0},
    {"upon", "on", 0},
    {"bugle", " ", 0},
    {"huntinghorn", "horn", 0},
    {"fesse", "fess", 0},
    {"nebulee", "nebuly", 0},
    {"dancettee", "dancetty", 0},
    {"dancette", "dancetty", 0},
    {"border", "bordure", 0},
    {"of the field", {}, 1},
    {"of the first", {}, 1},
    {"of the second", {}, 2},
    {"of the third", {}, 3},
    {"fleurs", "fleur", 0},
    {" lys ", " lis ", 0},
    {" tent ", " sperver ", 0},
    {"lioncel", "lion", 0},
    {"star", "mullet", 0},
    {"fitchy", "fitchee", 0},
    {"flintstone", "pellet", 0},
    {"crossescrosslet", "crosscrosslets", 0},
    {"bucket", "bouget", 0},
    {"snaffle", "horses ", 0},
    {"crosses", "cross", 0},
    {"foxes", "fox", 0},
    {"raven", "crow", 0},
    {"cornish chough", "crow", 0},
    {"chough", "crow", 0},
    {"hornet", "bee", 0},
    {"diamonds", "lozenges", 0},
    {"hare", "coney", 0},
    {"urcheon", "hedgehog", 0},
    {"urchin", "hedgehog", 0},
    {"stag", "buck", 0},
    {"reindeer", "buck", 0},
    {"roebuck", "buck", 0},
    {"hart", "buck", 0},
    {"inescutcheon", "escutcheon", 0},
    {"eaglet", "eagle", 0},
    {"doubleheaded", "twoheaded", 0},
    {"catsamountain", "cats", 0},
    {"mountain", "mount", 0},
    {"cockerell", "cock", 0},
    {"moorcock", "cock", 0},
    {"gamecock", "cock", 0},
    {"leveret", "coney", 0},
    {"martin", "martlet", 0},
    {"sheldrake", "duck", 0},
    {" drake", " duck", 0},
    {"teal", "duck", 0},
    {"swallow", "martlet", 0},
    {"heronshaw", "heron", 0},
    {"heronhawk", "hawk", 0},
    {"cherubim", "cherub", 0},
    {"gemelle", "gamel", 0},
    {"gemel", "gamel", 0},
    {"gamels", "gamel", 0},
    {" bar ", " bars ", 0},
    {"fleury", "flory", 0},
    {"vairy", "vaire", 0},
    {" palet ", " pallet ", 0},
    {" pallet ", " pallets ", 0},
    {" chevrons ", " chevronnels ", 0},
    {" paty ", " pattee ", 0},
    {" formy ", " formee ", 0},
    {"chevronel", "chevronnel", 0},
    {"broomsprig", "broom", 0},
    {"maunche", "maunch", 0},
    {"queued", "nowed", 0},
    {"blackamoor", "moor", 0},
    {"chess rook", "chessrook", 0},
    {"plumbs", "plummets", 0},
    {"turrets", "towers", 0},
    {"gambe", "paw", 0},
    {"gamb", "paw", 0},
    {"boxes", "box", 0},
    {"hawks lure", "lure", 0},
    {"bay lea", "laurel lea", 0},
    {"hawk", "falcon", 0},
    {"wyvern", "wivern", 0},
    {"dishes", "roundel", 0},
    {"dish", "roundel", 0},
    {"wreathes", "chaplet", 0},
    {"wreath", "chaplet", 0},
    {"taucros", "tau cros", 0},
    {"roundle", "roundel", 0},
    {"doubly", "double", 0},
    {"humettee", "couped", 0},
    {"crenellee", "embattled", 0},
    {"in flame", "flammant", 0},
    {"shamrock", "trefoil", 0},
    {"calve", "calf", 0},
    {"semee of crosscrosslets", "crusilly", 0},
    {"semy de lis", "semee of fleurdelis", 0},
    {"semy de lys", "semee of fleurdelis", 0},
    {"fountain", "fount", 0},
    {"pairle reversed", "pall1", 0},
    {"pairle", "pall", 0},
    {"respectant", "combatant", 0},
    {"quarterpierced", "pierced", 0},
    {"quarter pierced", "pierced", 0},
}};
static_assert(kSubstitutions.size() == 115);

// Replacing all of a pattern stops only if the replacement cannot contain the pattern again.
constexpr bool SubstitutionsEnd()
{
    // Checks whether a fixed replacement contains its own pattern, as "pallet" would if the entry
    // were "pallet" to "pallets" without the spaces.
    for (const Substitution& s : kSubstitutions) {
        if (s.tinctureSlot == 0 && FindText(s.to, s.from))
            return false;
        // A slot entry's replacement is only known at run time, so every tincture name it could
        // become is checked instead.
        if (s.tinctureSlot != 0)
            for (std::string_view name : kTinctureNames)
                if (FindText(name, s.from))
                    return false;
    }
    return true;
}
// A looping entry fails the build rather than hanging NormaliseBlazon.
static_assert(SubstitutionsEnd());

std::string_view TinctureName(int code)
{
    // Negative or too-large codes, such as -1, give an empty name, which NormaliseBlazon takes as
    // "no name" and uses to skip the entry.
    if (code < 0 || code >= int(kTinctureNames.size()))
        return {};
    return kTinctureNames[std::size_t(code)];
}

} // namespace

void NormaliseBlazon(std::string& text, int t1, int t2, int t3)
{
    // Truncating first means the limit passed to each ReplaceAll already holds before the first
    // substitution.
    if (text.size() > std::size_t(kMaxBlazonLength))
        text.resize(std::size_t(kMaxBlazonLength));
    const std::size_t limit = std::size_t(kMaxBlazonLength);

    // Hyphens go before the table runs, so "crosses-crosslet" reaches the table as
    // "crossescrosslet".
    RemoveAllExact(text, "-");
    RemoveAllExact(text, ".");
    // This must run before the apostrophes are removed: "bend d'or" becomes "bend or", whereas
    // stripping the apostrophe first would leave "bend dor".
    ReplaceAll(text, " d'", " ", limit);
    RemoveAllExact(text, "'");
    // Commas would otherwise sit inside phrases like "of the first," and keep patterns with a
    // trailing space from matching.
    RemoveAllExact(text, ",");

    // A slot of s gives tinctures[s - 1]; for example, "of the second" takes t2.
    const std::array<int, 3> tinctures = {t1, t2, t3};
    for (const Substitution& s : kSubstitutions) {
        std::string_view to = s.to;
        if (s.tinctureSlot != 0) {
            to = TinctureName(tinctures[std::size_t(s.tinctureSlot - 1)]);
            // A phrase whose tincture has no name stays as written rather than being erased.
            if (to.empty())
                continue;
        }
        ReplaceAll(text, s.from, to, limit);
    }
}
