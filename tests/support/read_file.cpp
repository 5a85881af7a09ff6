/*
 * Loads a file into a string through stream-buffer iterators, with the file opened in binary mode
 * so no bytes are translated.
 */
#include "support/read_file.h"

#include <fstream>
#include <iterator>

std::string ReadFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
