#include "charges/picture_charge.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "charges/charge_state.h"
#include "charges/paint_picture.h"
#include "charges/picture_names.h"
#include "raster/data_file.h"

namespace {

void RecordPainted(ChargeState& s, const std::string& file)
{
    const PaintedPicture painted{s.groupIndex, file};
    auto& record = s.pictures.paintedPictures;
    if (std::find(record.begin(), record.end(), painted) == record.end())
        record.push_back(painted);
}

void PaintGroupPicture(ChargeState& s, ChargeGroup& group)
{
    if (group.groupExtension.empty())
        group.groupExtension = kDefaultPictureExtension;
    for (const std::string& file : PictureLookupNames(group.groupName, group.groupPlainName, group.groupExtension))
        if (LoadAndPaintPicture(s, file) == GifStatus::Read)
            return;
    // The placeholder, for this copy and the group's later ones. The copy is painted here
    // rather than by running DrawChargeCopy again, which would list it twice in the placement
    // list and move the charges "charged with" it.
    group.groupName = kPlaceholderPicture;
    group.groupExtension.clear();
    group.groupPlainName.clear();
    if (s.pictures.placeholderMissing)
        return;
    if (LoadAndPaintPicture(s, PictureFileName(kPlaceholderPicture, kDefaultPictureExtension)) != GifStatus::Read)
        s.pictures.placeholderMissing = true;
}

} // namespace

GifStatus LoadAndPaintPicture(ChargeState& s, std::string_view file)
{
    PictureState& p = s.pictures;
    if (s.pictureLoaded != 1 || !p.picture) {
        const auto path = DataFile(s, (std::filesystem::path(kPictureFolder) / file).string());
        if (!path)
            return GifStatus::CannotOpen;
        const CachedPicture cached = p.cache->Get(*path);
        if (cached.status != GifStatus::Read)
            return cached.status;
        p.picture = cached.picture;
        p.pictureFile = std::string(file);
    }
    PaintPicture(s, *p.picture, double(s.placeScale) * 0.5);
    s.pictureLoaded = 1;
    RecordPainted(s, p.pictureFile);
    // Strewn copies share one slot; past the last slot pictures are painted without one.
    if (s.groupLine[std::size_t(s.groupIndex)] != kLineSemee && s.pictureCount >= 0
        && s.pictureCount < kPlacedPictureSlots)
        ++s.pictureCount;
    return GifStatus::Read;
}

void PaintPictureCharge(ChargeState& s)
{
    if (s.groupIndex < 0 || s.groupIndex >= kMaxGroups)
        return;
    ChargeGroup& group = s.groups[std::size_t(s.groupIndex)];
    // A sinister charge is mirrored, and so turns back a copy the arrangement mirrors.
    const bool mirrored = s.mirrorCharge;
    s.mirrorCharge = mirrored != group.groupSinister;
    PaintGroupPicture(s, group);
    s.mirrorCharge = mirrored;
}
