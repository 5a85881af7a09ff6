/*
 * Checks the catalogue sheet helpers: reading a manifest into file and phrase entries, turning a
 * phrase into its two blazons, and laying the cells out in rows under a title.
 */
#include "stage/catalogue_sheet.h"

#include <gtest/gtest.h>

#include <sstream>

TEST(CatalogueSheet, ManifestRowsGiveFileAndPhraseAndSkipTheRest)
{
    // Fields are tab-separated. The comment line, the blank line, the row with only three fields
    // and the row with an empty phrase are all dropped, which leaves two entries.
    std::istringstream manifest("# FILE SVG HINTS BEND PHRASE\n"
                                "\n"
                                "lion.vdl\tlion.svg\tp\t0\ta lion\n"
                                "lion.23\tlion_pg.svg\tp\t1\ta lion passant guardant\n"
                                "short.vdl\tshort.svg\tp\n"
                                "nophrase.vdl\tx.svg\tp\t0\t\n");
    const auto entries = ReadCatalogueManifest(manifest);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].file, "lion.vdl");
    EXPECT_EQ(entries[1].file, "lion.23");
    EXPECT_EQ(entries[1].phrase, "a lion passant guardant");
}

TEST(CatalogueSheet, EachPictureIsBlazonedGoldOnBlueAndSilverOnBlack)
{
    // The phrase is set between a field and a charge tincture: or on azure, argent on sable.
    const auto blazons = CatalogueBlazonsOf({"buck.5", "a stag lodged"});
    EXPECT_EQ(blazons.gold, "Azure a stag lodged or");
    EXPECT_EQ(blazons.silver, "Sable a stag lodged argent");
}

TEST(CatalogueSheet, CellsFillRowsBelowTheTitleAndTheSheetHoldsThemAll)
{
    // Cells run left to right, kCatalogueColumns to a row, and the first row starts at
    // kCatalogueTitleHeight.
    EXPECT_EQ(CatalogueCellAt(0).x, 0);
    EXPECT_EQ(CatalogueCellAt(0).y, kCatalogueTitleHeight);
    EXPECT_EQ(CatalogueCellAt(kCatalogueColumns - 1).y, kCatalogueTitleHeight);
    EXPECT_EQ(CatalogueCellAt(kCatalogueColumns).x, 0);
    EXPECT_EQ(CatalogueCellAt(kCatalogueColumns).y, kCatalogueTitleHeight + kCatalogueCellHeight);
    // One more than two full rows forces a third row holding a single cell, so the height must
    // reach the bottom of that row, while the width ends at the right edge of the last column.
    const int entries = 2 * kCatalogueColumns + 1;
    EXPECT_EQ(CatalogueSheetHeight(entries), CatalogueCellAt(entries - 1).y + kCatalogueCellHeight);
    EXPECT_EQ(CatalogueSheetWidth(), CatalogueCellAt(kCatalogueColumns - 1).x + kCatalogueCellWidth);
}
