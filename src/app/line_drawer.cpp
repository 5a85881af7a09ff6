#include "app/line_drawer.h"

#include <string>

#include "app/batch_render.h"
#include "app/command_picture.h"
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
    state_ = std::make_unique<DrawingState>(*fresh_);
}

LineDrawer::~LineDrawer() = default;

Bitmap LineDrawer::Draw(const BatchLine& line)
{
    host_->line = line.line;
    host_->nameBox = line.surname;
    host_->memo = line.blazon;
    // Copying over the buffers of the last drawing reuses their memory.
    *state_ = *fresh_;
    return DrawCommandPicture(*state_, false);
}
