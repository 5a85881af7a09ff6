/*
 * Handles the Draw button and record changes by filling the name and blazon boxes as needed and
 * then calling DrawArms.
 */
#include "draw/draw_commands.h"

#include "draw/draw_arms.h"
#include "draw/drawing_state.h"
#include "interpret/surname_source.h"
#include "raster/host.h"

void DrawBtnClick(DrawingState& s)
{
    s.host->StopTimer1();
    s.autoDisplay = false;
    // Checked before the name box is filled, so an empty blazon leaves the name box as it was.
    if (s.host->MemoText().empty())
        return;
    if (s.host->NameBoxText().empty())
        s.host->SetNameBoxText("Unknown");
    DrawArms(s);
}

void DataSource1DataChange(DrawingState& s)
{
    if (!s.showOnDataChange)
        return;
    if (s.surnameSource != nullptr) {
        s.host->SetNameBoxText(s.surnameSource->CurrentSurname());
        s.host->SetMemoText(s.surnameSource->CurrentBlazon());
    } else {
        s.host->SetNameBoxText("");
        s.host->SetMemoText("");
    }
    DrawArms(s);
}
