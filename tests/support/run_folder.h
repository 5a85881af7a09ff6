// The folder the build puts the program and its delivered data in, as the tests are told by
// VORDALE_RUN_DIR ("run" below the build folder when a test is started by hand there).
#pragma once

#include <filesystem>

std::filesystem::path RunFolder();
