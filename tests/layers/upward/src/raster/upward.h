// A raster header reaching up to the draw layer and to Qt: the layer check must name both.
#pragma once

#include <QImage>

#include "draw/drawing_state.h"
#include "raster/bitmap.h"
