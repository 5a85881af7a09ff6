#include "cli/line_drawer.h"

#include "cli/batch_render.h"
#include "cli/command_picture.h"
#include "draw/drawing_state.h"
#include "interpret/open_dictionary.h"
#include "interpret/unknown_words.h"
#include "raster/region_paint.h"

LineDrawer::LineDrawer(const std::filesystem::path& dataFolder, BatchSink& sink)
    : host_([this, &sink](std::string_view text) {
          // A drawing without its dictionary says why; the line's failure report says it once.
          if (!state_->dictionaryFailure || text != *state_->dictionaryFailure)
              sink.Message(line_, text);
      }),
      state_(std::make_unique<DrawingState>(host_))
{
    state_->dataFolder = dataFolder;
    // The worker's own connection to the dictionary, kept from line to line and shared with no
    // other worker. When it cannot be opened, each drawing tries again and says why.
    OpenDictionary(*state_);
}

LineDrawer::~LineDrawer() = default;

const std::optional<std::string>& LineDrawer::DictionaryFailure() const
{
    return state_->dictionaryFailure;
}

Bitmap LineDrawer::Draw(const BatchLine& line)
{
    line_ = line.line;
    host_.nameBox = line.surname;
    host_.memo = line.blazon;
    // The window canvas is most of a context (3 MB), and a drawing only paints on it: the
    // picture is taken from its image area, so only that area is cleared as a new canvas is.
    // Elsewhere it may keep what earlier lines painted, which no picture shows.
    DrawingState& s = *state_;
    s.ResetForDraw();
    for (int y = s.imageTop; y < s.imageTop + s.imageHeight; ++y)
        FillRow(s.stage.canvas, y, s.imageLeft, s.imageLeft + s.imageWidth, kTeal);
    if (!line.warning.empty())
        host_.ShowMessage(line.warning);
    Bitmap picture = DrawCommandPicture(s, false);
    if (!s.notUnderstood.empty())
        host_.ShowMessage("not understood: " + JoinWords(s.notUnderstood));
    return picture;
}
