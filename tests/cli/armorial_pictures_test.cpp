// Every charge word of the delivered armorial must paint its own picture: a copy that falls
// back to the placeholder shows a question mark where the arms have a beast or an object.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "draw/drawing_state.h"
#include "draw/explain_arms.h"
#include "interpret/open_dictionary.h"
#include "raster/host.h"
#include "support/run_folder.h"

namespace {


struct Arms {
    std::string surname;
    std::string blazon;
};

std::vector<Arms> Armorial()
{
    std::vector<Arms> arms;
    std::ifstream file(VORDALE_SOURCE_DIR "/data/armorial.tsv");
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        const auto first = line.find('\t');
        const auto second = line.find('\t', first + 1);
        if (first != std::string::npos && second != std::string::npos)
            arms.push_back({line.substr(0, first), line.substr(second + 1)});
    }
    return arms;
}

// The files of the "picture GROUP FILE" lines of an explanation.
std::vector<std::string> PictureFiles(const std::string& explanation)
{
    std::vector<std::string> files;
    std::istringstream lines(explanation);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.starts_with("picture\t"))
            continue;
        files.push_back(line.substr(line.rfind('\t') + 1));
    }
    return files;
}

} // namespace

TEST(ArmorialPictures, NoChargeOfTheDeliveredArmorialFallsBackToThePlaceholder)
{
    const auto armorial = Armorial();
    ASSERT_GE(armorial.size(), 400u);
    std::string placeholders;
    for (const Arms& arms : armorial) {
        HeadlessHost host([](std::string_view) {});
        auto state = std::make_unique<DrawingState>(host);
        state->dataFolder = RunFolder();
        ASSERT_FALSE(OpenDictionary(*state));
        const auto explanation = ExplainArms(*state, arms.blazon);
        ASSERT_TRUE(explanation) << arms.surname;
        for (const std::string& file : PictureFiles(*explanation)) {
            if (file.ends_with("question.vdl"))
                placeholders += "\n  " + arms.surname + ": " + arms.blazon;
        }
    }
    EXPECT_TRUE(placeholders.empty()) << "arms painted with the placeholder:" << placeholders;
}
