// vordale catalogue -o FILE.png: the catalogue sheet. It runs in the window program because
// its captions need Qt's text drawing; it shows no window.
#pragma once

int RunCatalogue(int argc, char** argv);
