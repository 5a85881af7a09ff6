// DrawingState: the one context of a drawing. It is the charge state (itself the interpreter's
// and the raster's state) plus what the draw driver and the window keep: the surname, the
// marshalled quarters and the application flags. The operations are free functions taking the
// state of their own layer first. The window owns one; tests and the batch renderer make as
// many as they like, one per thread.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "charges/charge_state.h"

class SurnameSource;

struct DrawingState : ChargeState {
    explicit DrawingState(Host& host) : ChargeState(host) {}

    // Puts back what a new state starts with for one drawing: everything but the host, the data
    // folder, the dictionary, the record source and the window canvas (see RasterState).
    void ResetForDraw();

    std::string surname;
    std::array<std::string, 4> quarterTexts{};
    bool useEditBoxes = false;
    bool showOnDataChange = true;
    bool autoDisplay = false;
    bool repaintSides = false;
    // The words the dictionary did not know in the last draw, each once, over every quarter or
    // half of marshalled arms, in the order read.
    std::vector<std::string> notUnderstood;
    // The current record of the surname table; none means an empty record.
    SurnameSource* surnameSource = nullptr;
};
