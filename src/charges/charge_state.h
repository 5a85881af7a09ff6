// ChargeState: the interpreter's state plus what the charges own: the ten group slots, the
// ordinary a group is laid on, the copy being placed and the placement list of the copies
// painted so far, and the record of how the blazon was read (for explain). The tables the
// shapes read while they paint (groupTincture, groupCount, groupLine, groupSecondTincture) and
// the cotise fields stay in RasterState.
#pragma once

#include <array>
#include <vector>

#include "charges/charge_group.h"
#include "charges/picture_state.h"
#include "interpret/interpret_state.h"

// The placement list: the centres and scales of the last copies painted.
inline constexpr int kPlacementSlots = 15;
inline constexpr int kPlacementWrap = 13;

// A committed group: its slot, and its tincture, name and extension as read (painting may
// change the slot's: a fountain's tincture, a default extension, the placeholder's name).
struct CommittedGroup {
    int index = 0;
    int groupTincture = -1;
    std::string groupName;
    std::string groupExtension;
};

// One copy painted, in painting order.
struct PaintedCopy {
    int group = 0;
    int x = 0;
    int y = 0;
    float scale = 0;
};

struct ChargeState : InterpretState {
    explicit ChargeState(Host& host) : InterpretState(host) {}

    // Also empties the group slots, the placement list and the record of the last reading.
    void ResetForDraw();

    std::array<ChargeGroup, kMaxGroups> groups{};
    int onOrdinary = 0;     // code of the ordinary that carries charges ("on a ...")
    int thirdTincture = -1; // tincture of picture colour index 14; cleared by every commit
    int pictureLoaded = 0;  // 1 while picbuf holds the picture of the group being arranged
    PictureState pictures;

    // The copy about to be painted.
    int placeX = 0;
    int placeY = 0;
    float placeScale = 0;
    bool mirrorCharge = false;
    bool bendwise = false;  // set while copies are laid on a bend: pictures follow it

    // Placement list: slot placedCount is written next and wraps after slot 12.
    std::array<int, kPlacementSlots> pictureX{};
    std::array<int, kPlacementSlots> pictureY{};
    std::array<float, kPlacementSlots> pictureScale{};
    int placedCount = 0;
    // Which group painted each entry; "charged with" uses only the entries of its group.
    std::array<int, kPlacementSlots> placedGroup{};

    // How the charges were read, for explain: cleared by every parse.
    std::vector<CommittedGroup> committedGroups;
    std::vector<PaintedCopy> paintedCopies;
};
