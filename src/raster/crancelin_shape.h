// The crancelin: a crown of rue laid in bend, a band arched toward the sinister chief with
// small leaves rising from its upper edge.
#pragma once

struct RasterState;

void DrawCrancelin(RasterState& s);
