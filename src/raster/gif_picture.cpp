#include "raster/gif_picture.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>

namespace {

constexpr std::uint8_t kExtensionIntroducer = 0x21;  // "!"
constexpr std::uint8_t kImageSeparator = 0x2C;       // ","
constexpr std::uint8_t kTableFlag = 0x80;            // a colour table follows
constexpr std::uint8_t kInterlaceFlag = 0x40;
constexpr int kDescriptorSize = 9;
constexpr int kMaxCodeBits = 12;
constexpr int kTableSize = 1 << kMaxCodeBits;

// The input, read front to back; every read says whether the bytes were there.
class Bytes {
public:
    explicit Bytes(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::optional<std::uint8_t> Next()
    {
        if (at_ >= bytes_.size())
            return std::nullopt;
        return bytes_[at_++];
    }
    std::optional<std::span<const std::uint8_t>> Take(std::size_t count)
    {
        if (count > bytes_.size() - at_)
            return std::nullopt;
        const auto taken = bytes_.subspan(at_, count);
        at_ += count;
        return taken;
    }
    std::span<const std::uint8_t> TakeUpTo(std::size_t count)
    {
        const auto taken = bytes_.subspan(at_, std::min(count, bytes_.size() - at_));
        at_ += taken.size();
        return taken;
    }
    bool Skip(std::size_t count) { return Take(count).has_value(); }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

std::size_t ColourTableBytes(std::uint8_t flags)
{
    return 3u * (std::size_t(2) << (flags & 7));
}

int Le16(std::span<const std::uint8_t> b, std::size_t at)
{
    return int(b[at]) | int(b[at + 1]) << 8;
}

// The data sub-blocks that follow, joined; a file cut short ends them with what it holds.
std::vector<std::uint8_t> JoinSubBlocks(Bytes& in)
{
    std::vector<std::uint8_t> joined;
    while (const auto size = in.Next()) {
        if (*size == 0)
            break;
        const auto block = in.TakeUpTo(*size);
        joined.insert(joined.end(), block.begin(), block.end());
    }
    return joined;
}

// Skips an extension's data sub-blocks up to and including the terminator.
bool SkipSubBlocks(Bytes& in)
{
    while (const auto size = in.Next()) {
        if (*size == 0)
            return true;
        if (!in.Skip(*size))
            return false;
    }
    return false;
}

// LSB-first codes of a growing width out of the joined image data.
class CodeReader {
public:
    explicit CodeReader(std::span<const std::uint8_t> data) : data_(data) {}

    std::optional<int> Next(int bits)
    {
        while (count_ < bits) {
            if (at_ >= data_.size())
                return std::nullopt;
            buffer_ |= std::uint32_t(data_[at_++]) << count_;
            count_ += 8;
        }
        const int code = int(buffer_ & ((1u << bits) - 1));
        buffer_ >>= bits;
        count_ -= bits;
        return code;
    }

private:
    std::span<const std::uint8_t> data_;
    std::size_t at_ = 0;
    std::uint32_t buffer_ = 0;
    int count_ = 0;
};

// Decodes the LZW data of one image into `picture`, row by row through StoreRow, until the
// end code, the end of the data, a code the table does not hold, or the last row that fits.
//
// Every string of the table is a stretch of the indexes already decoded: a new entry is the
// previous code's output plus the byte that follows it. So an entry is kept as the place and
// length of that stretch, and decoding a code is one copy.
void DecodeImage(std::span<const std::uint8_t> data, int minCodeSize, int width, int height,
                 GifPicture& picture)
{
    const std::size_t capacity =
        std::min(std::size_t(width) * std::size_t(height), std::size_t(kPicbufBytes));
    std::vector<std::uint8_t> decoded(capacity);
    std::size_t produced = 0;
    int rowsStored = 0;
    auto storeCompletedRows = [&] {
        while (produced >= std::size_t(rowsStored + 1) * std::size_t(width)) {
            StoreRow(picture, rowsStored, std::span(decoded).subspan(std::size_t(rowsStored) * width, width),
                     width, height);
            ++rowsStored;
        }
    };

    const int clear = 1 << minCodeSize;
    const int end = clear + 1;
    std::array<std::uint32_t, kTableSize> start{};
    std::array<std::uint16_t, kTableSize> length{};
    std::fill_n(length.begin(), clear, std::uint16_t(1));
    int next = clear + 2;
    int bits = minCodeSize + 1;
    int previous = -1;
    std::size_t previousAt = 0;

    CodeReader codes(data);
    while (produced < capacity) {
        const auto read = codes.Next(bits);
        if (!read || *read == end)
            break;
        const int code = *read;
        if (code == clear) {
            next = clear + 2;
            bits = minCodeSize + 1;
            previous = -1;
            continue;
        }
        const std::size_t at = produced;
        if (code < clear) {
            decoded[produced++] = std::uint8_t(code);
        } else if (previous < 0 || code > next) {
            break;  // a code the table does not hold yet
        } else if (code < next) {
            const std::size_t kept = std::min(std::size_t(length[std::size_t(code)]), capacity - produced);
            std::memcpy(decoded.data() + produced, decoded.data() + start[std::size_t(code)], kept);
            produced += kept;
        } else {
            // The entry this very code defines: the previous output and its own first byte,
            // which the forward copy puts in place before it reads it.
            const std::size_t kept =
                std::min(std::size_t(length[std::size_t(previous)]) + 1, capacity - produced);
            for (std::size_t i = 0; i < kept; ++i)
                decoded[produced + i] = decoded[previousAt + i];
            produced += kept;
        }
        if (previous >= 0 && next < kTableSize) {
            start[std::size_t(next)] = std::uint32_t(previousAt);
            length[std::size_t(next)] = std::uint16_t(length[std::size_t(previous)] + 1);
            ++next;
        }
        previous = code;
        previousAt = at;
        if (next == (1 << bits) && bits < kMaxCodeBits)
            ++bits;
        storeCompletedRows();
    }
    storeCompletedRows();
    // The last row that only partly fits below kPicbufBytes.
    if (produced == capacity && produced > std::size_t(rowsStored) * width)
        StoreRow(picture, rowsStored, std::span(decoded).subspan(std::size_t(rowsStored) * width), width,
                 height);
}

} // namespace

void StoreRow(GifPicture& picture, int row, std::span<const std::uint8_t> indexes, int width,
              int descriptorHeight)
{
    if (row == 0) {
        const int rowsThatStart = (kPicbufBytes + width - 1) / width;
        picture.pictureWidth = width;
        picture.pictureHeight = std::min(descriptorHeight, rowsThatStart);
        picture.picbuf.assign(
            std::min(std::size_t(width) * std::size_t(picture.pictureHeight), std::size_t(kPicbufBytes)), 0);
    }
    const std::size_t at = std::size_t(row) * std::size_t(width);
    if (at >= picture.picbuf.size())
        return;
    const std::size_t count = std::min(indexes.size(), picture.picbuf.size() - at);
    std::memcpy(picture.picbuf.data() + at, indexes.data(), count);
}

GifReadResult DecodeGifPicture(std::span<const std::uint8_t> bytes)
{
    GifReadResult result;
    Bytes in(bytes);
    const auto header = in.Take(kGifHeaderSize);
    if (!header || (*header)[0] != 'G' || (*header)[1] != 'I' || (*header)[2] != 'F')
        return result;
    std::copy(header->begin(), header->end(), result.picture.header.begin());
    result.status = GifStatus::NoImage;
    const std::uint8_t screenFlags = (*header)[10];
    if ((screenFlags & kTableFlag) && !in.Skip(ColourTableBytes(screenFlags)))
        return result;

    // Extensions are skipped; the first image is the picture and ends the reading.
    while (const auto introducer = in.Next()) {
        if (*introducer == kExtensionIntroducer) {
            if (!in.Next() || !SkipSubBlocks(in))
                return result;
            continue;
        }
        if (*introducer != kImageSeparator)
            return result;
        const auto descriptor = in.Take(kDescriptorSize);
        if (!descriptor)
            return result;
        const int width = Le16(*descriptor, 4);
        const int height = Le16(*descriptor, 6);
        const std::uint8_t flags = (*descriptor)[8];
        // Interlaced rows arrive out of order; our pictures never are.
        if (width == 0 || height == 0 || (flags & kInterlaceFlag))
            return result;
        if ((flags & kTableFlag) && !in.Skip(ColourTableBytes(flags)))
            return result;
        const auto minCodeSize = in.Next();
        if (!minCodeSize || *minCodeSize < 1 || *minCodeSize > 8)
            return result;
        DecodeImage(JoinSubBlocks(in), *minCodeSize, width, height, result.picture);
        if (result.picture.pictureWidth > 0)
            result.status = GifStatus::Read;
        return result;
    }
    return result;
}

GifReadResult ReadGifPicture(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return {GifStatus::CannotOpen, {}};
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad())
        return {GifStatus::CannotOpen, {}};
    return DecodeGifPicture(bytes);
}
