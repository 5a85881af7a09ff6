#include "draw/draw_arms.h"

#include <string>

#include "draw/drawing_state.h"
#include "draw/interpret_blazon.h"
#include "draw/marshalling.h"
#include "draw/prepare_stage.h"
#include "draw/supporters.h"
#include "interpret/marshal_wording.h"
#include "interpret/surname_source.h"
#include "interpret/text_routines.h"
#include "raster/host.h"
#include "raster/set_up_shield.h"

static void ReturnToShieldView(DrawingState& s)
{
    PrepareStage(s, StageClear::WholeStage);
    s.host->SetMantlingToggle(false);
    s.mantlingShown = false;
    DrawSupporters(s);
}

void DrawArms(DrawingState& s)
{
    s.host->SetBusyCursor(true);  // the interpreter restores the cursor
    s.dictionaryFailure.reset();
    s.counterBits.assign(std::size_t(s.colorbufSize), false);
    // The quarters of marshalled arms are nested draws (marshalMode 1) that add to the list
    // and show "Out of bounds 5" at most once for the whole arms.
    if (s.marshalMode == 0) {
        s.notUnderstood.clear();
        ResetPicturesForDraw(s.pictures);
    }
    s.stage.lionList = {};
    PrepareStage(s, StageClear::ShieldBitmap);
    if (s.marshalMode == 1)
        ClearImageArea(s);
    if (s.repaintSides) {
        s.repaintSides = false;
        PrepareStage(s, StageClear::SidesAndSupporters);
    }
    if (s.mantlingShown)
        ReturnToShieldView(s);
    SetUpShield(s);

    std::string blazon;
    if (s.useEditBoxes) {
        s.surname = s.host->NameBoxText();
        blazon = s.host->MemoText();
    } else if (s.surnameSource != nullptr) {
        s.surname = s.surnameSource->CurrentSurname();
        blazon = s.surnameSource->CurrentBlazon();
    } else {
        s.surname.clear();
    }
    if (s.surname.size() > std::size_t(kMaxSurnameLength))
        s.surname.resize(std::size_t(kMaxSurnameLength));

    const std::string marshalled = RewordMarshalling(blazon);
    if (FindText(marshalled, "quarterly 1"))
        DrawQuartered(s, marshalled);
    else if (FindText(marshalled, "impaling:"))
        DrawImpaled(s, marshalled);
    else
        InterpretBlazon(s, blazon);
    // The marshalling leaves its own form in the blazon box; a text the user wrote otherwise
    // is given back as written.
    if (marshalled != blazon)
        s.host->SetMemoText(blazon);

    s.host->EnablePictureCommands();
    s.counterBits.clear();
}
