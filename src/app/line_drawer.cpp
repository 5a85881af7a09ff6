#include "app/line_drawer.h"

#include <string>

#include "app/batch_render.h"
#include "app/command_picture.h"
#include "draw/drawing_state.h"
#include "interpret/open_dictionary.h"
#include "raster/host.h"
#include "raster/region_paint.h"

// The boxes hold the line being drawn; messages go to the sink under its line number.
class LineHost : public Host {
public:
    explicit LineHost(BatchSink& sink) : sink_(sink) {}

    void ShowMessage(std::string_view text) override { sink_.Message(line, text); }
    void SetBusyCursor(bool) override {}
    void EnablePictureCommands() override {}
    std::string NameBoxText() const override { return nameBox; }
    std::string MemoText() const override { return memo; }
    void RestartTimer1() override {}
    void StopTimer1() override {}
    void SetNameBoxText(std::string_view text) override { nameBox = text; }
    void SetMemoText(std::string_view text) override { memo = text; }
    void SetMantlingToggle(bool) override {}

    std::size_t line = 0;
    std::string nameBox;
    std::string memo;

private:
    BatchSink& sink_;
};

LineDrawer::LineDrawer(const std::filesystem::path& dataFolder, BatchSink& sink)
    : host_(std::make_unique<LineHost>(sink)), state_(std::make_unique<DrawingState>(*host_))
{
    state_->dataFolder = dataFolder;
    // The worker's own connection to the dictionary, kept from line to line and shared with no
    // other worker. When it cannot be opened, each drawing tries again and says why.
    OpenDictionary(*state_);
}

LineDrawer::~LineDrawer() = default;

Bitmap LineDrawer::Draw(const BatchLine& line)
{
    host_->line = line.line;
    host_->nameBox = line.surname;
    host_->memo = line.blazon;
    // The window canvas is most of a context (3 MB), and a drawing only paints on it: the
    // picture is taken from its image area, so only that area is cleared as a new canvas is.
    // Elsewhere it may keep what earlier lines painted, which no picture shows.
    DrawingState& s = *state_;
    s.ResetForDraw();
    for (int y = s.imageTop; y < s.imageTop + s.imageHeight; ++y)
        FillRow(s.stage.canvas, y, s.imageLeft, s.imageLeft + s.imageWidth, kTeal);
    return DrawCommandPicture(s, false);
}
