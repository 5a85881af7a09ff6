/*
 * Serves decoded pictures from a map keyed by path, and reads a file again whenever its last-write
 * time differs from the stored one. Get checks the map under the mutex, decodes outside it, then
 * locks again to store or drop the entry.
 */
#include "charges/picture_cache.h"

namespace {

// More than the whole catalogue; a folder of many more pictures starts the cache afresh
// rather than grow without end.
constexpr std::size_t kMaxEntries = 256;

} // namespace

CachedPicture PictureCache::Get(const std::filesystem::path& path)
{
    std::error_code error;
    const auto changed = std::filesystem::last_write_time(path, error);
    if (error)
        return {GifStatus::CannotOpen, nullptr};
    const std::string key = path.string();
    {
        std::lock_guard lock(mutex_);
        if (const auto found = entries_.find(key); found != entries_.end() && found->second.changed == changed)
            return {GifStatus::Read, found->second.picture};
    }
    // With no lock held here, two threads missing the same file may both decode it, and the later
    // store wins.
    GifReadResult read = ReadGifPicture(path);
    std::lock_guard lock(mutex_);
    ++filesRead_;
    if (!read.ok()) {
        // A failed read drops any older entry, so it is not served later.
        entries_.erase(key);
        return {read.status, nullptr};
    }
    auto picture = std::make_shared<const GifPicture>(std::move(read.picture));
    // At 256 entries the whole map is emptied before the new one is added.
    if (entries_.size() >= kMaxEntries)
        entries_.clear();
    entries_[key] = Entry{changed, picture};
    return {GifStatus::Read, picture};
}

std::size_t PictureCache::size() const
{
    std::lock_guard lock(mutex_);
    return entries_.size();
}

std::size_t PictureCache::filesRead() const
{
    std::lock_guard lock(mutex_);
    return filesRead_;
}
