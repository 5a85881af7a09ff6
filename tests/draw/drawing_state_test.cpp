/*
 * Checks that DrawingState::ResetForDraw returns a used state to the condition a newly built one
 * draws from, while keeping its host binding, data folder and dictionary. A Drawer owns a
 * RecordingHost and a DrawingState bound to it. Draw fills the host's name and blazon boxes, runs
 * DrawArms, and copies out the stage images, colour buffer, host messages and surname. Two
 * drawings can then be compared field by field.
 */
#include "draw/drawing_state.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "draw/draw_arms.h"
#include "interpret/field_dictionary.h"
#include "raster/host.h"
#include "support/recording_host.h"

namespace {

// What a drawing leaves behind, as far as a picture or a later drawing can see it.
struct Outcome {
    Bitmap image1;
    Bitmap canvas;
    std::vector<std::int8_t> colorbuf;
    std::vector<std::string> messages;
    std::string surname;
};

class Drawer {
public:
    Drawer()
    {
        // Both the used and the fresh drawer miss the same supporter files, so their messages can
        // still be compared equal.
        s.dataFolder = "no-such-folder";  // no supporter pictures
        s.dictionary = std::make_shared<MemoryWordDictionary>(FieldDictionary());
    }

    Outcome Draw(std::string_view surname, std::string_view blazon)
    {
        // Cleared before each draw so the Outcome holds only this drawing's messages, not those of
        // an earlier Draw on the same Drawer.
        host.messages.clear();
        host.nameBox = surname;
        host.memo = blazon;
        // ResetForDraw clears useEditBoxes (checked in the second test), so it is set again before
        // every drawing.
        s.useEditBoxes = true;
        DrawArms(s);
        return {s.stage.image1, s.stage.canvas, s.colorbuf, host.messages, s.surname};
    }

    RecordingHost host;
    // host is declared first, so it is built before s and destroyed after it; s holds host's
    // address, as the check s.host == &host shows.
    DrawingState s{host};
};

} // namespace

// After ResetForDraw a drawing comes out as it would in a new state, whatever was drawn before.
TEST(DrawingState, ResetForDrawDrawsAsANewState)
{
    // Each pair is a first blazon drawn on the state that gets reset, then a second blazon drawn
    // both after ResetForDraw and on a fresh state.
    const std::pair<std::string_view, std::string_view> pairs[] = {
        {"per pale or and azure", "Gules"},
        {"quarterly gules and argent", "per bend sinister or and vert"},
        {"barry of six or and sable", "per chevron argent and counterchanged"},
        {"party per fess", "Azure"},
    };
    for (const auto& [before, after] : pairs) {
        Drawer used;
        used.Draw("First", before);
        used.s.ResetForDraw();
        const Outcome reused = used.Draw("Second", after);

        // A new Drawer gives the reference outcome for the second blazon alone.
        Drawer fresh;
        const Outcome expected = fresh.Draw("Second", after);
        EXPECT_TRUE(reused.image1 == expected.image1) << before << " then " << after;
        EXPECT_TRUE(reused.canvas == expected.canvas) << before << " then " << after;
        EXPECT_TRUE(reused.colorbuf == expected.colorbuf) << before << " then " << after;
        EXPECT_EQ(reused.messages, expected.messages) << before << " then " << after;
        // Catches the name "First" surviving the reset.
        EXPECT_EQ(reused.surname, expected.surname);
    }
}

TEST(DrawingState, ResetForDrawKeepsHostFolderAndDictionary)
{
    Drawer d;
    d.Draw("Smith", "Gules");
    const auto dictionary = d.s.dictionary;
    d.s.ResetForDraw();
    EXPECT_EQ(d.s.host, &d.host);
    EXPECT_EQ(d.s.dataFolder, "no-such-folder");
    EXPECT_EQ(d.s.dictionary, dictionary);
    // The reset clears per-drawing inputs such as useEditBoxes and surname, while the bindings
    // checked above survive.
    EXPECT_FALSE(d.s.useEditBoxes);
    EXPECT_TRUE(d.s.surname.empty());
}
