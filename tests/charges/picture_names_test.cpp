// The file names a charge group's picture is looked for under, and the names the build accepts.
#include "charges/picture_names.h"

#include <gtest/gtest.h>

namespace {

TEST(PictureNames, TriesThePluralTheVeAndThePlainPicture)
{
    struct Case {
        const char* name;
        const char* extension;
        std::array<std::string, 3> files;
    };
    const Case cases[] = {
        {"lions", "12", {"lion.12", "lion.12", "lion.vdl"}},
        {"lion", "", {"lion.vdl", "lion.vdl", "lion.vdl"}},
        {"crosses", "", {"crose.vdl", "crosse.vdl", "crosse.vdl"}},
        {"crosscrosslet", "9", {"croscro.9", "crosscro.9", "crosscro.vdl"}},
        {"wolves", "", {"wolve.vdl", "wolf.vdl", "wolve.vdl"}},
        {"fleurdelis", "", {"fleurdel.vdl", "fleurdel.vdl", "fleurdel.vdl"}},
        {"bars", "", {"bar.vdl", "bar.vdl", "bar.vdl"}},
        {"Catherinewheels", "", {"catherin.vdl", "catherin.vdl", "catherin.vdl"}},
        {"MCROSSES", "", {"mcrose.vdl", "mcrosse.vdl", "mcrosse.vdl"}},
        {"Wolves", "", {"wolve.vdl", "wolf.vdl", "wolve.vdl"}},
        {"glass", "hd", {"gla.hd", "glas.hd", "glas.vdl"}},
        {"", "", {".vdl", ".vdl", ".vdl"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PictureFileNames(c.name, c.extension), c.files);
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
