/*
 * Turns the record of how the charges were read into tab-separated text: a group line for each
 * committed group, a copy line for each painted copy, then a picture line for each painted picture
 * with its group and file. Name, extension and tincture come from the commit record, because
 * painting may change the slot's. Count, kind, flags, line and in-ordinary code are read from the
 * slot as it stands now.
 */
#include "charges/explain_charges.h"

#include <cstdio>

#include "charges/charge_state.h"

namespace {

// An empty text is written as a dash, so every line keeps the same number of fields.
std::string Field(const std::string& text) { return text.empty() ? "-" : text; }
std::string Flag(bool flag) { return flag ? "1" : "0"; }

} // namespace

std::string ExplainCharges(const ChargeState& s)
{
    std::string text;
    for (const CommittedGroup& committed : s.committedGroups) {
        const auto g = std::size_t(committed.index);
        const ChargeGroup& group = s.groups[g];
        const std::string fields[] = {
            std::to_string(committed.index), Field(committed.groupName), Field(committed.groupExtension),
            std::to_string(s.groupCount[g]), std::to_string(committed.groupTincture),
            std::to_string(group.groupKind), Flag(group.groupOnPrevious), Flag(group.groupCharged),
            Flag(group.groupBetween), Flag(group.groupInOrdinary), std::to_string(group.groupInOrdinaryCode),
            std::to_string(s.groupLine[g]),
        };
        text += "group";
        for (const std::string& field : fields)
            text += "\t" + field;
        text += "\n";
    }
    for (const PaintedCopy& copy : s.paintedCopies) {
        char scale[32];
        // Written with two decimals, so a scale of 0.5 reads 0.50.
        std::snprintf(scale, sizeof scale, "%.2f", double(copy.scale));
        text += "copy\t" + std::to_string(copy.group) + "\t" + std::to_string(copy.x) + "\t" +
                std::to_string(copy.y) + "\t" + scale + "\n";
    }
    for (const PaintedPicture& picture : s.pictures.paintedPictures)
        text += "picture\t" + std::to_string(picture.group) + "\t" + picture.file + "\n";
    return text;
}
