// The toolkit's graphics without a window: the commands that write letters (the mantled view's
// scroll, the printed page) need fonts, and fonts need a graphics application. It runs on the
// offscreen platform unless another is asked for.
#pragma once

#include <memory>

class QGuiApplication;

class HeadlessGui {
public:
    HeadlessGui();
    ~HeadlessGui();
    HeadlessGui(const HeadlessGui&) = delete;
    HeadlessGui& operator=(const HeadlessGui&) = delete;

private:
    int argc_ = 1;
    char name_[8] = "vordale";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> application_;
};
