// Any bytes as a charge picture file. Besides the sanitizers, checks that a picture the reader
// accepts holds no more indexes than its size and the picture buffer allow.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "raster/gif_picture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const GifReadResult read = DecodeGifPicture(std::span(data, size));
    if (!read.ok())
        return 0;
    const GifPicture& p = read.picture;
    const std::size_t cells = std::size_t(p.pictureWidth) * std::size_t(p.pictureHeight);
    if (p.pictureWidth <= 0 || p.pictureHeight <= 0 || p.picbuf.size() > std::size_t(kPicbufBytes)
        || p.picbuf.size() > cells || cells - p.picbuf.size() >= std::size_t(p.pictureWidth))
        std::abort();
    return 0;
}
