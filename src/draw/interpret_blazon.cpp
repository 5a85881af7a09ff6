/*
 * Draws one blazon into shieldBitmap and shows it in Image1. It first opens the dictionary and
 * reads the words, then notes any words not understood. Next it paints the field and the charges,
 * with a picture buffer that exists only for the length of one call. Every exit turns the busy
 * cursor off. Timer1 restarts only after a finished draw or an empty text, not after a dictionary
 * or memory failure.
 */
#include "draw/interpret_blazon.h"

#include <algorithm>
#include <new>

#include "charges/parse_charges.h"
#include "draw/drawing_state.h"
#include "interpret/open_dictionary.h"
#include "interpret/parse_field.h"
#include "interpret/read_blazon.h"
#include "interpret/unknown_words.h"
#include "interpret/word_dictionary.h"
#include "raster/host.h"
#include "raster/region_paint.h"

// Image1 shows a copy of the shield bitmap as it is now.
static void ShowShieldInImage1(DrawingState& s)
{
    s.stage.image1 = s.shieldBitmap;
}

static void FinishDraw(DrawingState& s)
{
    s.host->SetBusyCursor(false);
    if (s.autoDisplay)
        s.host->RestartTimer1();
}

void InterpretBlazon(DrawingState& s, std::string text)
{
    // Without its dictionary no blazon can be read; the automatic display stops here rather
    // than show the same message for every slide.
    if (auto error = OpenDictionary(s)) {
        s.dictionaryFailure = std::move(error);
        s.host->ShowMessage(*s.dictionaryFailure);
        s.host->SetBusyCursor(false);
        return;
    }
    const bool read = ReadBlazonWords(s, *s.dictionary, text).has_value();
    // LookUpWord records a dictionary read error while the words are read, so a text whose words
    // were found still stops here if a lookup failed.
    if (s.dictionaryFailure) {
        s.host->ShowMessage(*s.dictionaryFailure);
        s.host->SetBusyCursor(false);
        return;
    }
    if (!read) {
        s.host->ShowMessage("No blazon entered!");
        FinishDraw(s);
        return;
    }
    // notUnderstood is not emptied here, so a word already listed by an earlier blazon is not
    // added twice.
    for (std::string& word : NotUnderstoodWords(s))
        if (std::find(s.notUnderstood.begin(), s.notUnderstood.end(), word) == s.notUnderstood.end())
            s.notUnderstood.push_back(std::move(word));

    try {
        // The buffer is kPicbufSize (114000) zeroed bytes; a failed allocation stops the draw
        // before the shield is touched.
        s.picbuf.assign(std::size_t(kPicbufSize), 0);
    } catch (const std::bad_alloc&) {
        s.host->ShowMessage("Out of memory - picbuf");
        s.host->SetBusyCursor(false);
        return;
    }
    // Marshalled quarters use a shield without its curved base: imageHeight - 40 rows instead of
    // 521.
    s.shieldBitmap.resize(415, s.marshalMode == 1 ? s.imageHeight - 40 : 521, kTeal);

    s.pictureCount = -1;
    ParseField(s);
    s.pictureCount = 0;
    // The field is shown before the charges are parsed, so Image1 never lacks the field while
    // charges are drawn.
    ShowShieldInImage1(s);
    FrameRegion(s.stage.canvas, s.shieldRegionScreen, 3, 3, kBlack);
    ParseCharges(s);

    FrameRegion(s.shieldBitmap, s.shieldRegionBitmap, 3, 3, kBlack);
    ShowShieldInImage1(s);

    s.picbuf.clear();
    // clear alone keeps the capacity; shrink_to_fit gives the 114000 bytes back between draws.
    s.picbuf.shrink_to_fit();
    FinishDraw(s);
}
