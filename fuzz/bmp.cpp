// Any bytes as a bitmap file. Besides the sanitizers, checks that a picture the reader accepts
// survives writing and reading again unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "raster/bmp_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::optional<Bitmap> picture = DecodeBmp(std::span(data, size));
    if (!picture)
        return 0;
    const std::vector<std::uint8_t> written = EncodeBmp(*picture);
    const std::optional<Bitmap> again = DecodeBmp(written);
    if (!again || !(*again == *picture))
        std::abort();
    return 0;
}
