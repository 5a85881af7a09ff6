#include "app/line_drawer.h"

#include <string>

#include "app/batch_render.h"
#include "app/command_picture.h"
#include "interpret/open_dictionary.h"
#include "raster/drawing_state.h"
#include "raster/host.h"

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
    : host_(std::make_unique<LineHost>(sink)), fresh_(std::make_unique<DrawingState>(*host_))
{
    fresh_->dataFolder = dataFolder;
    // The worker's own connection to the dictionary, shared by every copy of the fresh context
    // and by no other worker. When it cannot be opened, each drawing tries again and says why.
    OpenDictionary(*fresh_);
    state_ = std::make_unique<DrawingState>(*fresh_);
    freshCanvas_ = std::move(fresh_->stage.canvas);
}

LineDrawer::~LineDrawer() = default;

Bitmap LineDrawer::Draw(const BatchLine& line)
{
    host_->line = line.line;
    host_->nameBox = line.surname;
    host_->memo = line.blazon;
    // Copying over the buffers of the last drawing reuses their memory. The window canvas is most
    // of a context (3 MB), and a drawing only paints on it: the picture is taken from its image
    // area, so only that area is brought back to the fresh canvas. Elsewhere it may keep what
    // earlier lines painted, which no picture shows.
    Bitmap canvas = std::move(state_->stage.canvas);
    *state_ = *fresh_;
    const DrawingState& s = *fresh_;
    canvas.copyFrom(freshCanvas_, s.imageLeft, s.imageTop, s.imageWidth, s.imageHeight, s.imageLeft, s.imageTop);
    state_->stage.canvas = std::move(canvas);
    return DrawCommandPicture(*state_, false);
}
