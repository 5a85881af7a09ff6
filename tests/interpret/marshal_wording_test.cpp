#include "interpret/marshal_wording.h"

#include <gtest/gtest.h>

#include <string>

TEST(RewordMarshalling, WritesOrdinalRomanAndColonlessFormsAsTheMarshallingReadsThem)
{
    struct Case {
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"Quarterly, 1st and 4th, Or, three torteaux; 2nd and 3rd, Or, a lion rampant az.",
         "Quarterly 1&4: Or, three torteaux 2&3: Or, a lion rampant az."},
        {"Quarterly: I and IV Gu. a saltire arg.; II and III Or, fretty gu.",
         "Quarterly 1&4: Gu. a saltire arg. 2&3: Or, fretty gu."},
        {"Quarterly, first and fourth, azure; second and third, or", "Quarterly 1&4: azure 2&3: or"},
        {"Quarterly, 1st & 4th, azure; 2nd & 3rd, or", "Quarterly 1&4: azure 2&3: or"},
        {"Quarterly; 1 and 4: azure; 2 and 3: or", "Quarterly 1&4: azure 2&3: or"},
        {"Qtly. 1st and 4th, az.; 2nd and 3rd, or", "Quarterly 1&4: az. 2&3: or"},
        // quarterings parted by commas alone, when they are named by ordinals or Roman numerals
        {"Quarterly, 1st and 4th, Or, a lion gules, 2nd and 3rd, Azure, a bend or",
         "Quarterly 1&4: Or, a lion gules 2&3: Azure, a bend or"},
        {"Quarterly, I and IV, Or, II and III, Gules", "Quarterly 1&4: Or 2&3: Gules"},
        {"Quarterly, 1 and 4, Or, six mullets, 3, 2 and 1, gules; 2 and 3, Azure",
         "Quarterly 1&4: Or, six mullets, 3, 2 and 1, gules 2&3: Azure"},
        // the United Kingdom: quarters 2 and 3 differ
        {"Quarterly, 1st and 4th, Gules; 2nd, Or; 3rd, Azure.", "Quarterly 1&4: Gules 2: Or 3: Azure."},
        // quarters 1 and 4 differ, 2 and 3 alike: the marshalling needs all four named
        {"Quarterly, 1st, Gules; 2nd and 3rd, Or; 4th, Azure", "Quarterly 1: Gules 2: Or 3: Or 4: Azure"},
        {"Quarterly, 1st, gules; 2nd, or; 3rd, azure; 4th, vert", "Quarterly 1: gules 2: or 3: azure 4: vert"},
        // a semicolon inside a quarter stays in it
        {"Quarterly, 1st and 4th, Or, a bend gules; on a chief azure a mullet or; 2nd and 3rd, vert",
         "Quarterly 1&4: Or, a bend gules; on a chief azure a mullet or 2&3: vert"},
        {"Gu. a bend arg. impaling Or, a lion rampant gu.", "Gu. a bend arg. impaling: Or, a lion rampant gu."},
        {"Azure, three garbs Or, impaling Gules, a lion", "Azure, three garbs Or impaling: Gules, a lion"},
        // arms known by name stand for their blazon
        {"Quarterly France and England.",
         "Quarterly 1&4: Azure three fleurs de lis or 2&3: Gules three lions passant guardant in pale or"},
        {"Quarterly, england and FRANCE",
         "Quarterly 1&4: Gules three lions passant guardant in pale or 2&3: Azure three fleurs de lis or"},
        {"Quarterly, 1st and 4th, France; 2nd, Or; 3rd, England.",
         "Quarterly 1&4: Azure three fleurs de lis or 2: Or 3: Gules three lions passant guardant in pale or"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RewordMarshalling(c.text), c.expected) << c.text;
}

TEST(RewordMarshalling, LeavesOtherTextsAsTheyAre)
{
    const std::string unchanged[] = {
        "Quarterly 1&4: azure 2&3: or",
        "Quarterly 1: azure 2: or 3: gules 4: vert",
        "Gules impaling: Or",
        "Quarterly or and gules, a bend sable",
        "Quarterly, 1st and 4th, azure; 2nd and 3rd",      // a quarter without a blazon
        "Quarterly, 1st and 4th, azure; 2nd, or",          // the third quarter missing
        "Quarterly, 1st and 4th, azure; 1st and 3rd, or",  // the first named twice
        "Quarterly, 1st and 4th, a: b; 2nd and 3rd, or",   // a colon the marshalling would misread
        "Or, a bend impalingly gules",
        "Quarterly France and England, within a bordure argent",  // the bordure has no quarter
        "Quarterly France and Gules",
        "Quarterly France or England",
        "impaling Or",
        "Gules impaling",
        "",
    };
    for (const std::string& text : unchanged)
        EXPECT_EQ(RewordMarshalling(text), text) << text;
}
