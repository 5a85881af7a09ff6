// Speed-button glyphs: a bitmap holding one picture, or two side by side (the button's own
// look and its greyed, disabled look). The colour of the bottom-left pixel is see-through.
#pragma once

#include <QIcon>
#include <QString>

// The icon of the glyph file; a null icon when the file cannot be read.
QIcon LoadGlyph(const QString& path, int numGlyphs);
