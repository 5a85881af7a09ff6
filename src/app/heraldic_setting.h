// Whether the user chose the heraldic shades (Options, "Heraldic colours"; off until chosen):
// the screen, saved files and prints show the tinctures in them.
#pragma once

bool HeraldicColoursChosen();
