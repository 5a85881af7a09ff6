// Decoded charge pictures kept between drawings, so redrawing a shield or a slide show does not
// read and decode the same files again. A picture is kept under its path and the file's time of
// last change: a file changed on disk is read again. Files that cannot be read are not kept, so
// a picture added later is found. Safe to share between drawings on several threads.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "raster/gif_picture.h"

struct CachedPicture {
    GifStatus status = GifStatus::CannotOpen;
    std::shared_ptr<const GifPicture> picture;  // set when status is Read
};

class PictureCache {
public:
    // The picture of the file at `path`: from the cache when the file is unchanged, else read.
    CachedPicture Get(const std::filesystem::path& path);

    std::size_t size() const;
    // How many files were read and decoded, for tests and benchmarks.
    std::size_t filesRead() const;

private:
    struct Entry {
        std::filesystem::file_time_type changed;
        std::shared_ptr<const GifPicture> picture;
    };

    mutable std::mutex mutex_;
    std::map<std::string, Entry> entries_;
    std::size_t filesRead_ = 0;
};
