/*
 * Checks how DataFile joins a name to the data folder. With no folder set the name stands alone,
 * and backslashes become folder separators. Empty names, absolute paths and any step up to a
 * parent folder give no result.
 */
#include "raster/data_file.h"

#include <gtest/gtest.h>

#include "raster/host.h"
#include "raster/raster_state.h"
#include "support/recording_host.h"

namespace {

TEST(DataFile, NamesStayInsideTheDataFolder)
{
    RecordingHost host;
    RasterState s(host);
    EXPECT_EQ(DataFile(s, "lionl1.bmp"), std::filesystem::path("lionl1.bmp"));
    s.dataFolder = "/run/here";
    EXPECT_EQ(DataFile(s, "lionl1.bmp"), std::filesystem::path("/run/here/lionl1.bmp"));
    EXPECT_EQ(DataFile(s, "lpics\\lion.vdl"), std::filesystem::path("/run/here/lpics/lion.vdl"));
    for (const char* bad : {"", "/etc/passwd", "..\\secret", "lpics/../../x", "\\root"})
        EXPECT_FALSE(DataFile(s, bad)) << bad;
}

} // namespace
