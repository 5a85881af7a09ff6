// The charge phrase parser, checked through the groups it commits and the copies they paint
// (the lines `vordale explain` prints). W = 412 and H = 468 on the designed shield.
#include "charges/parse_charges.h"

#include "charge_fixture.h"

namespace {

using TextLines = std::vector<std::string>;

struct ReadCase {
    std::string_view blazon;
    TextLines groups;
    TextLines copies;
};

// "group" lines: index, name, extension, count, tincture, kind, on previous, charged, between,
// in ordinary, its code, line.
TEST_F(ChargeFixture, ReadsTheGroupsOfAPhraseAndPlacesTheirCopies)
{
    const ReadCase cases[] = {
        {"Azure three mullets or",
         {"group\t0\tmullets\t-\t3\t0\t14\t0\t0\t0\t0\t0\t-1"},
         {"copy\t0\t103\t117\t1.00", "copy\t0\t309\t117\t1.00", "copy\t0\t206\t336\t1.00"}},
        // The posture adds its code to the extension; the part word's tincture is the second.
        {"Azure a lion rampant gules armed and langued azure",
         {"group\t0\tlion\t1\t1\t2\t4\t0\t0\t0\t0\t0\t-1"},
         {"copy\t0\t206\t234\t2.40"}},
        {"Azure a bend argent between two mullets or",
         {"group\t0\tbend\t-\t1\t1\t2\t0\t0\t0\t0\t0\t-1", "group\t1\tmullets\t-\t2\t0\t14\t0\t0\t1\t0\t0\t-1"},
         {"copy\t1\t309\t117\t1.00", "copy\t1\t103\t351\t1.00"}},
        // Without its tincture the bend takes the first one after "between".
        {"Azure a bend between two mullets or",
         {"group\t0\tbend\t-\t1\t0\t2\t0\t0\t0\t0\t0\t-1", "group\t1\tmullets\t-\t2\t0\t14\t0\t0\t1\t0\t0\t-1"},
         {"copy\t1\t309\t117\t1.00", "copy\t1\t103\t351\t1.00"}},
        {"Azure on a chevron gules three escallops or",
         {"group\t0\tchevron\t-\t1\t2\t2\t0\t1\t0\t0\t0\t-1", "group\t1\tescallops\t-\t3\t0\t14\t0\t0\t0\t0\t0\t-1"},
         {"copy\t1\t206\t222\t0.66", "copy\t1\t91\t294\t0.66", "copy\t1\t321\t294\t0.66"}},
        {"Azure a lion gules charged with a mullet or",
         {"group\t0\tlion\t-\t1\t2\t4\t0\t0\t0\t0\t0\t-1", "group\t1\tmullet\t-\t1\t0\t14\t1\t0\t0\t0\t0\t-1"},
         {"copy\t0\t206\t234\t2.40", "copy\t1\t206\t234\t1.20"}},
        // Rows given explicitly: painted at once, the group never committed.
        {"Azure six lions or 3 2 and 1",
         {},
         {"copy\t0\t78\t117\t0.70", "copy\t0\t207\t117\t0.70", "copy\t0\t336\t117\t0.70", "copy\t0\t137\t234\t0.70",
          "copy\t0\t274\t234\t0.70", "copy\t0\t206\t351\t0.70"}},
        {"Azure a mullet of six points or", {"group\t0\tmullet6\t-\t1\t0\t14\t0\t0\t0\t0\t0\t-1"}, {"copy\t0\t206\t234\t2.40"}},
        {"Azure a crescent argent for difference",
         {"group\t0\tcrescent\t-\t1\t1\t14\t0\t0\t0\t1\t16\t-1"},
         {"copy\t0\t206\t117\t1.00"}},
        // The label's points are its line; it is an ordinary, never a mark of difference.
        {"Azure a label of three points argent for difference",
         {"group\t0\tlabel\t-\t1\t1\t2\t0\t0\t0\t0\t0\t3"},
         {}},
        // Five stand in saltire, as the row list 2 1 and 2 paints them.
        {"Azure five mullets or",
         {"group\t0\tmullets\t-\t5\t0\t14\t0\t0\t0\t0\t0\t-1"},
         {"copy\t0\t137\t117\t0.80", "copy\t0\t274\t117\t0.80", "copy\t0\t206\t234\t0.80", "copy\t0\t137\t351\t0.80",
          "copy\t0\t274\t351\t0.80"}},
        // Points make a variant of any charge; the plain picture stands in for one not drawn.
        {"Azure an estoile of eight points or", {"group\t0\testoile8\t-\t1\t0\t14\t0\t0\t0\t0\t0\t-1"},
         {"copy\t0\t206\t234\t2.40"}},
        // A cross's modifier alone names the cross with it.
        {"Azure three crosslets fitchy or", {"group\t0\tcross\t17\t3\t0\t13\t0\t0\t0\t0\t0\t-1"},
         {"copy\t0\t103\t117\t1.00", "copy\t0\t309\t117\t1.00", "copy\t0\t206\t336\t1.00"}},
        {"Azure a mullet pierced or", {"group\t0\tmullet\t9\t1\t0\t14\t0\t0\t0\t0\t0\t-1"}, {"copy\t0\t206\t234\t2.40"}},
        {"Azure an eagle head erased or", {"group\t0\teagle\thd1\t1\t0\t11\t0\t0\t0\t0\t0\t-1"}, {"copy\t0\t206\t234\t2.40"}},
        // A word the dictionary lacks makes the group a picture charge.
        {"Azure a wyvern or", {"group\t0\t-\t-\t1\t0\t13\t0\t0\t0\t0\t0\t-1"}, {"copy\t0\t206\t234\t2.40"}},
        // Charges divided per pale take the two tinctures after it (code 28), as the last group.
        {"Gules three lions passant in pale per pale or and argent",
         {"group\t0\tlions\t2\t3\t28\t4\t0\t0\t0\t1\t3\t-1"},
         {"copy\t0\t206\t88\t0.80", "copy\t0\t206\t235\t0.80", "copy\t0\t206\t382\t0.80"}},
        {"Gules a lion per pale or and argent a chief or",
         {"group\t0\tlion\t-\t1\t28\t4\t0\t0\t0\t0\t0\t-1", "group\t1\tchief\t-\t1\t0\t2\t0\t0\t0\t0\t0\t-1"},
         {"copy\t0\t206\t234\t2.40"}},
        {"Azure three mullets in bend or",
         {"group\t0\tmullets\t-\t3\t0\t14\t0\t0\t0\t1\t1\t-1"},
         {"copy\t0\t105\t116\t0.65", "copy\t0\t204\t235\t0.65", "copy\t0\t307\t353\t0.65"}},
    };
    for (const ReadCase& c : cases) {
        EXPECT_EQ(Explained(c.blazon, "group"), c.groups) << c.blazon;
        EXPECT_EQ(Explained(c.blazon, "copy"), c.copies) << c.blazon;
    }
}

// Charges on an ordinary, in one, or around one, by the catalogue of each.
TEST_F(ChargeFixture, PlacesChargesOnInAndAroundOrdinaries)
{
    const ReadCase cases[] = {
        {"Azure a bordure or charged with eight mullets gules", {},
         {"copy\t1\t15\t15\t0.20", "copy\t1\t397\t15\t0.20", "copy\t1\t370\t424\t0.20", "copy\t1\t42\t424\t0.20",
          "copy\t1\t15\t234\t0.20", "copy\t1\t206\t15\t0.20", "copy\t1\t397\t234\t0.20", "copy\t1\t206\t461\t0.20"}},
        {"Azure a canton or charged with a mullet gules", {}, {"copy\t1\t49\t46\t0.55"}},
        // A later group charged on an ordinary goes on that ordinary, not on the last one "on" named.
        {"Azure a lion or within a bordure argent charged with eight mullets gules", {},
         {"copy\t0\t206\t234\t2.40", "copy\t2\t15\t15\t0.20", "copy\t2\t397\t15\t0.20", "copy\t2\t370\t424\t0.20",
          "copy\t2\t42\t424\t0.20", "copy\t2\t15\t234\t0.20", "copy\t2\t206\t15\t0.20", "copy\t2\t397\t234\t0.20",
          "copy\t2\t206\t461\t0.20"}},
        {"Azure a pile or charged with three mullets gules", {},
         {"copy\t1\t206\t93\t1.00", "copy\t1\t206\t242\t0.70", "copy\t1\t206\t351\t0.50"}},
        {"Azure three mullets in base or", {}, {"copy\t0\t78\t312\t0.70", "copy\t0\t207\t312\t0.70", "copy\t0\t336\t312\t0.70"}},
        // In chief after a fess: a row of three at H/4 - 15, or a pair at W/4 and 3 (W/4).
        {"Azure a fess or in chief three mullets gules", {},
         {"copy\t1\t78\t102\t0.80", "copy\t1\t207\t102\t0.80", "copy\t1\t336\t102\t0.80"}},
        {"Azure a fess or in chief two mullets gules", {}, {"copy\t1\t103\t102\t1.00", "copy\t1\t309\t102\t1.00"}},
        // Around a chevron the third copy of a later group is lower and smaller.
        {"Azure a chevron or between three mullets gules", {},
         {"copy\t1\t100\t117\t1.00", "copy\t1\t312\t117\t1.00", "copy\t1\t206\t366\t0.90"}},
        {"Azure a fess or between six mullets gules", {},
         {"copy\t1\t78\t93\t0.70", "copy\t1\t207\t93\t0.70", "copy\t1\t336\t93\t0.70", "copy\t1\t78\t367\t0.70",
          "copy\t1\t207\t367\t0.70", "copy\t1\t336\t367\t0.70"}},
        // Two copies after a fess stand one above the other.
        {"Azure a fess or two mullets gules", {}, {"copy\t1\t206\t156\t1.00", "copy\t1\t206\t312\t1.00"}},
        // One charge in pale is as large as one free charge; on a pale it keeps to the pale's width.
        {"Azure a mullet in pale or", {}, {"copy\t0\t206\t234\t2.40"}},
        {"Azure a mullet in pale or between two escallops argent", {},
         {"copy\t0\t206\t234\t1.00", "copy\t1\t82\t234\t1.00", "copy\t1\t330\t234\t1.00"}},
        {"Azure on a pale or a mullet gules", {}, {"copy\t1\t206\t234\t1.00"}},
        {"Azure on a pale or three mullets gules", {},
         {"copy\t1\t206\t88\t0.80", "copy\t1\t206\t235\t0.80", "copy\t1\t206\t382\t0.80"}},
        // In bend sinister is one direction, the mirror of in bend.
        {"Azure three mullets in bend sinister or", {},
         {"copy\t0\t309\t117\t0.75", "copy\t0\t206\t234\t0.75", "copy\t0\t103\t351\t0.75"}},
        {"Azure a lion in bend sinister or", {}, {"copy\t0\t206\t234\t1.00"}},
        // Four or more on or in a bend run evenly down it, smaller as they are more.
        {"Azure five mullets in bend or", {},
         {"copy\t0\t68\t78\t0.43", "copy\t0\t137\t156\t0.43", "copy\t0\t206\t234\t0.43",
          "copy\t0\t275\t312\t0.43", "copy\t0\t344\t390\t0.43"}},
        {"Azure on a bend sinister or four mullets gules", {},
         {"copy\t1\t344\t78\t0.57", "copy\t1\t252\t182\t0.57", "copy\t1\t160\t286\t0.57",
          "copy\t1\t68\t390\t0.57"}},
        // Three about chevronels stand as about a chevron.
        {"Azure two chevronels or between three mullets argent", {},
         {"copy\t1\t100\t117\t1.00", "copy\t1\t312\t117\t1.00", "copy\t1\t206\t366\t0.90"}},
        // Bars in the chief are strokes, never pictures.
        {"Azure a fess or in chief two bars argent", {}, {}},
        // A charge others stand on is in base, and the one on it stands above it.
        {"Azure on a mount vert a lion or", {}, {"copy\t0\t206\t378\t1.40", "copy\t1\t206\t224\t1.50"}},
        {"Azure on a mount vert three mullets or", {},
         {"copy\t0\t206\t378\t1.40", "copy\t1\t103\t93\t0.70", "copy\t1\t309\t93\t0.70",
          "copy\t1\t206\t366\t0.70"}},
        // Charges on any other charge lie on it, at half its size.
        {"Azure on an escutcheon argent a lion gules", {}, {"copy\t0\t206\t234\t2.40", "copy\t1\t206\t234\t1.20"}},
        // Charges between the charges on an ordinary lie on it too, unless it has no places for them.
        {"Azure on a bend or a mullet gules between two escallops argent", {},
         {"copy\t1\t206\t234\t0.75", "copy\t2\t137\t156\t0.65", "copy\t2\t275\t312\t0.65"}},
        {"Azure on a cross or a mullet gules between eight bezants", {},
         {"copy\t1\t206\t234\t0.70", "copy\t2\t44\t93\t0.50", "copy\t2\t120\t93\t0.50", "copy\t2\t292\t93\t0.50",
          "copy\t2\t368\t93\t0.50", "copy\t2\t44\t356\t0.50", "copy\t2\t120\t356\t0.50",
          "copy\t2\t292\t356\t0.50", "copy\t2\t368\t356\t0.50"}},
        // A later free group has no place.
        {"Azure a fess or a bend gules three mullets argent", {}, {}},
    };
    for (const ReadCase& c : cases)
        EXPECT_EQ(Explained(c.blazon, "copy"), c.copies) << c.blazon;
}

// Charges named after a chief without "on" lie on it, as with "on".
TEST_F(ChargeFixture, ChargesNamedAfterAChiefLieOnIt)
{
    for (const std::string_view field : {"Azure", "Azure a lion or,"}) {
        const std::string plain = std::string(field) + " a chief argent three mullets gules";
        const std::string on = std::string(field) + " on a chief argent three mullets gules";
        const TextLines copies = Explained(on, "copy");
        ASSERT_FALSE(copies.empty()) << on;
        EXPECT_EQ(Explained(plain, "copy"), copies) << plain;
    }
    // Over all, a charge lies over the field and the chief alike, as one free charge.
    EXPECT_EQ(Explained("Azure a chief argent, over all a lion gules", "copy"), TextLines{"copy\t1\t206\t234\t2.40"});
    EXPECT_EQ(Explained("Azure a chief argent, overall a lion gules", "copy"), TextLines{"copy\t1\t206\t234\t2.40"});
}

TEST_F(ChargeFixture, ArrangesChargesInOrleByTheirGroup)
{
    EXPECT_EQ(Explained("Azure an orle of eight mullets or", "copy"),
              (TextLines{"copy\t0\t40\t35\t0.50", "copy\t0\t372\t35\t0.50", "copy\t0\t50\t408\t0.50",
                     "copy\t0\t352\t408\t0.50", "copy\t0\t206\t35\t0.50", "copy\t0\t40\t234\t0.50",
                     "copy\t0\t372\t234\t0.50", "copy\t0\t206\t433\t0.50"}));
    EXPECT_EQ(Explained("Azure a fess or and an orle of eight mullets argent", "copy"),
              (TextLines{"copy\t1\t30\t25\t0.40", "copy\t1\t382\t25\t0.40", "copy\t1\t50\t418\t0.40",
                     "copy\t1\t362\t418\t0.40", "copy\t1\t206\t25\t0.40", "copy\t1\t30\t234\t0.40",
                     "copy\t1\t382\t234\t0.40", "copy\t1\t206\t443\t0.40"}));
}

TEST_F(ChargeFixture, TwelveChargesAboutASaltire)
{
    const TextLines copies = Explained("Azure a saltire or between twelve mullets argent", "copy");
    ASSERT_EQ(copies.size(), 12u);
    EXPECT_EQ(copies[9], "copy\t1\t30\t302\t0.40");
    EXPECT_EQ(copies[11], "copy\t1\t382\t282\t0.40");
}

TEST_F(ChargeFixture, ChargesOnCopiesAfterThePlacementListWrapped)
{
    // 48 strewn copies wrap the list of thirteen; the charge goes on the last of them only.
    const TextLines copies = Explained("Azure semee of mullets or charged with a plate", "copy");
    ASSERT_EQ(copies.size(), 49u);
    EXPECT_EQ(copies[47], "copy\t0\t374\t416\t0.30");
    EXPECT_EQ(copies[48], "copy\t1\t374\t416\t0.15");
}

// A group dropped for want of a count used to leave the parser reading the same word for ever.
TEST_F(ChargeFixture, AGroupWithoutACountIsDroppedAndTheParseGoesOn)
{
    // The bend without its article is dropped; the mullets stand as after a bend.
    EXPECT_EQ(Explained("Azure bend between two mullets or", "copy"),
              (TextLines{"copy\t0\t275\t156\t1.20", "copy\t0\t137\t312\t1.20"}));
    EXPECT_EQ(Explained("Azure lion cotised", "group"), TextLines{});
    EXPECT_EQ(Explained("Azure lion in chief and in bend", "group"), TextLines{});
}

TEST_F(ChargeFixture, LimitsLeftOpenAreKept)
{
    // More than ten groups: the eleventh and later are not read.
    Draw("Or a bezant a plate a torteau a hurt a bezant a plate a torteau a hurt a bezant a plate a torteau a hurt");
    EXPECT_EQ(s.committedGroups.size(), 10u);
    EXPECT_EQ(s.groupIndex, 10);

    // "as many" takes the count of an earlier group, else the pieces of the field; with
    // neither it paints one.
    EXPECT_EQ(Explained("Azure two bends or as many mullets argent", "group")[1],
              "group\t1\tmullets\t-\t2\t1\t14\t0\t0\t0\t0\t0\t-1");
    EXPECT_EQ(Explained("Azure as many mullets or", "group"), (TextLines{"group\t0\tmullets\t-\t8\t0\t14\t0\t0\t0\t0\t0\t-1"}));
    s.pieceCount = 1;
    EXPECT_EQ(Explained("Azure as many mullets or", "group"), (TextLines{"group\t0\tmullets\t-\t1\t0\t14\t0\t0\t0\t0\t0\t-1"}));

    // A row list is cut after six rows.
    EXPECT_EQ(Explained("Azure lions or 1 1 1 1 1 1 1", "copy").size(), 6u);

    // Names are cut to 19 characters and extensions to three, never spilling.
    Draw("Azure a lion rampant passant guardant rampant passant or");
    ASSERT_EQ(s.committedGroups.size(), 1u);
    EXPECT_EQ(s.committedGroups[0].groupExtension, "123");
}

} // namespace
