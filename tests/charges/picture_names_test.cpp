// The file names a charge group's picture is looked for under, and the names the build accepts.
#include "charges/picture_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(PictureNames, TriesThePluralTheVeAndThePlainPicture)
{
    struct Case {
        const char* name;
        const char* extension;
        std::vector<std::string> files;
    };
    const Case cases[] = {
        {"lions", "12", {"lion.12", "lion.vdl"}},
        {"lion", "", {"lion.vdl"}},
        {"crosses", "", {"crose.vdl", "crosse.vdl"}},
        {"crosscrosslet", "9", {"croscro.9", "crosscro.9", "crosscro.vdl"}},
        {"wolves", "", {"wolve.vdl", "wolf.vdl"}},
        {"fleurdelis", "", {"fleurdel.vdl"}},
        {"bars", "", {"bar.vdl"}},
        {"Catherinewheels", "", {"catherin.vdl"}},
        {"MCROSSES", "", {"mcrose.vdl", "mcrosse.vdl"}},
        {"Wolves", "", {"wolve.vdl", "wolf.vdl"}},
        {"glass", "hd", {"gla.hd", "glas.hd", "glas.vdl"}},
        {"", "", {".vdl"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PictureLookupNames(c.name, "", c.extension), c.files);
    }
}

// A variant whose picture is missing ends at the plain picture of its charge, the posture kept
// before it is given up; a suffix the cut would lose whole keeps its place.
TEST(PictureNames, AVariantFallsBackToThePlainPicture)
{
    struct Case {
        const char* name;
        const char* plain;
        const char* extension;
        std::vector<std::string> files;
    };
    const Case cases[] = {
        {"bearc", "bears", "1", {"bearc.1", "bearc.vdl", "bear.1", "bear.vdl"}},
        {"castle4", "castle", "", {"castle4.vdl", "castle.vdl"}},
        {"serpentdn", "serpent", "", {"serpentd.vdl", "serpent.vdl"}},
        {"demieaglec", "demieagle", "1", {"demieagc.1", "demieagc.vdl", "demieagl.1", "demieagl.vdl"}},
        {"wolvec", "wolves", "", {"wolvec.vdl", "wolfc.vdl", "wolve.vdl", "wolf.vdl"}},
        {"lion", "lion", "2", {"lion.2", "lion.vdl"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PictureLookupNames(c.name, c.plain, c.extension), c.files);
    }
}

TEST(PictureNames, AcceptsOnlyShortLowerCaseNames)
{
    for (const char* good : {"lion.vdl", "lion.23", "question.vdl", "a.1", "fleurdel.hd1"})
        EXPECT_TRUE(IsPictureFileName(good)) << good;
    for (const char* bad : {"lion", "lion.", ".vdl", "fleurdelis.vdl", "lion.vdlx", "Lion.vdl", "lion.v.d",
                            "../lion.vdl", "lion .vdl", "lion.vd/"})
        EXPECT_FALSE(IsPictureFileName(bad)) << bad;
}

} // namespace
