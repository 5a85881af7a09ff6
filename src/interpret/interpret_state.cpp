/*
 * Resets the raster state, then the word table, text flags, picture buffer and dictionary failure;
 * the dictionary stays open.
 */
#include "interpret/interpret_state.h"

void InterpretState::ResetForDraw()
{
    RasterState::ResetForDraw();
    words = {};
    wordType = {};
    wordSub1 = {};
    wordSub2 = {};
    wordCount = 0;
    wordPos = 0;
    inChief = 0;
    orleMode = 0;
    picbuf.clear();
    dictionaryFailure.reset();
}
