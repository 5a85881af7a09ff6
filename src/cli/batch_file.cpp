/*
 * Reads a batch file in 64 KiB pieces and splits it into numbered lines, passing each to
 * AddBatchLine or recording it as rejected. LineCollector carries the part of a line that spans
 * two pieces. Take must see the pieces in file order, and Finish must be called once at the end to
 * emit a last line that has no newline. Lines are numbered from 1, with rejected and empty lines
 * counted alike.
 */
#include "cli/batch_file.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>
#include <system_error>

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// Collects one line at a time from the pieces read, keeping at most kMaxBatchLineBytes of it.
class LineCollector {
public:
    explicit LineCollector(BatchInput& input) : input_(input) {}

    void Take(std::string_view piece)
    {
        while (!piece.empty()) {
            const std::size_t end = piece.find('\n');
            // With no newline left, npos makes substr take the rest of the piece, which then waits
            // in line_ for the next piece.
            Keep(piece.substr(0, end));
            if (end == std::string_view::npos)
                return;
            EndLine();
            piece.remove_prefix(end + 1);
        }
    }

    // The last line needs no line end.
    void Finish()
    {
        // After a final newline line_ is empty and nothing more is emitted; an overlong last line
        // is still ended so that it is reported.
        if (!line_.empty() || tooLong_)
            EndLine();
    }

private:
    void Keep(std::string_view text)
    {
        if (tooLong_)
            return;
        // The four spare bytes are the three of a UTF-8 byte order mark and one CR, which EndLine
        // strips before the real length check. Once the limit is passed, the held text is released
        // and the rest of the line is skipped, so memory stays bounded.
        if (line_.size() + text.size() > kMaxBatchLineBytes + 4) {  // room for a mark and a CR
            tooLong_ = true;
            line_.clear();
            line_.shrink_to_fit();
            return;
        }
        line_ += text;
    }

    void EndLine()
    {
        std::string_view text = line_;
        // Only the first line may start with the UTF-8 byte order mark.
        if (number_ == 1 && text.starts_with("\xEF\xBB\xBF"))
            text.remove_prefix(3);
        if (text.ends_with('\r'))
            text.remove_suffix(1);
        // Length is judged after the mark and the CR are removed; a rejected line still advances
        // the line number.
        if (tooLong_ || text.size() > kMaxBatchLineBytes) {
            input_.rejected.push_back(
                {number_, "line longer than " + std::to_string(kMaxBatchLineBytes) + " bytes"});
        } else {
            AddBatchLine(input_, number_, text);
        }
        line_.clear();
        tooLong_ = false;
        ++number_;
    }

    BatchInput& input_;
    std::string line_;
    bool tooLong_ = false;
    std::size_t number_ = 1;
};

} // namespace

BatchFile ReadBatchFile(const std::filesystem::path& file)
{
    const std::string name = file.string();
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    // With the error_code overload, a failed status comes back as a non-existent file, so it is
    // reported as missing instead of being thrown.
    if (!std::filesystem::exists(status))
        return {std::nullopt, "cannot read " + name + ": there is no such file"};
    if (std::filesystem::is_directory(status))
        return {std::nullopt, "cannot read " + name + ": it is a folder, not a file"};
    if (!std::filesystem::is_regular_file(status))
        return {std::nullopt, "cannot read " + name + ": it is not a regular file"};
    // Binary mode keeps CR bytes, which EndLine strips itself.
    const std::unique_ptr<std::FILE, FileCloser> in(std::fopen(name.c_str(), "rb"));
    if (!in)
        return {std::nullopt, "cannot read " + name + ": " + std::strerror(errno)};

    BatchInput input;
    LineCollector lines(input);
    std::array<char, 65536> buffer;
    std::size_t got;
    while ((got = std::fread(buffer.data(), 1, buffer.size(), in.get())) > 0)
        lines.Take(std::string_view(buffer.data(), got));
    // A read error, even after some pieces were read, discards every line collected so far.
    if (std::ferror(in.get()))
        return {std::nullopt, "cannot read " + name + ": " + std::strerror(errno)};
    lines.Finish();
    return {std::move(input), {}};
}
