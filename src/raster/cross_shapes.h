// The crossing ordinaries and their divided fields: cross (quarterly), saltire (per saltire),
// pall (per pall, three tinctures) and pall reversed (per pall reversed).
#pragma once

struct RasterState;

void DrawCross(RasterState& s);
// Quarterly whose two divisions both carry the line of partition (a line with a style table).
void DrawLinedQuarters(RasterState& s);
void DrawSaltire(RasterState& s);
void DrawPall(RasterState& s);
// The pall turned upside down: its pieces keep their tinctures, so the piece between the arms
// (here the base) takes the first, the dexter piece the third and the sinister the second.
void DrawPallReversed(RasterState& s);
