/*
 * Builds, from a charge group's name, the ordered list of picture file names to try, and checks
 * that a file name has the folder's 8.3 form. A name is lowered, loses one trailing s, is cut to
 * eight characters and then spelled three ways. When a plain name is given, its three spellings
 * follow the group's own. Repeats are dropped, so each name is tried once.
 */
#include "charges/picture_names.h"

#include <algorithm>
#include <array>

#include "base/ascii_case.h"

namespace {

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to)
{
    // Each search starts after the inserted text, so a `to` that contains `from` is not matched
    // again and cannot loop.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

void DropTrailingS(std::string& text)
{
    if (!text.empty() && text.back() == 's')
        text.pop_back();
}

// Only lower-case ASCII letters and digits pass; upper case, a dot or an empty part fails.
bool IsNamePart(std::string_view part, std::size_t longest)
{
    if (part.empty() || part.size() > longest)
        return false;
    for (char c : part)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

// The group name keeps the case of the blazon ("a Catherine wheel"); the pictures are named
// in lower case.
std::string UncutBase(std::string_view name)
{
    std::string base = LowerAsciiText(name);
    DropTrailingS(base);
    return base;
}

std::array<std::string, 3> FileNamesOf(std::string base, std::string_view extension)
{
    const std::string_view ext = extension.empty() ? kDefaultPictureExtension : extension;
    // The name is cut before it is respelled, so the respellings work on at most eight characters.
    base.resize(std::min(base.size(), kMaxPictureBase));
    // The first name spells "cross" as "cros"; a name without it loses one more trailing s.
    std::string first = ReplaceAll(base, "cross", "cros");
    if (first.find("cros") == std::string::npos)
        DropTrailingS(first);
    // For example, "wolves" with extension gif becomes the base "wolve" and gives wolve.gif,
    // wolf.gif and wolve.vdl.
    return {PictureFileName(first, ext), PictureFileName(ReplaceAll(base, "ve", "f"), ext),
            PictureFileName(base, kDefaultPictureExtension)};
}

} // namespace

std::string PictureFileName(std::string_view base, std::string_view extension)
{
    std::string name(base);
    name += '.';
    name += extension;
    return name;
}

std::vector<std::string> PictureLookupNames(std::string_view groupName, std::string_view plainName,
                                            std::string_view extension)
{
    std::string base = UncutBase(groupName);
    const std::string plain = UncutBase(plainName);
    // A group is a variant only when its name strictly extends the plain name, as "lionc" extends
    // "lion".
    const bool variant = !plain.empty() && base.size() > plain.size() && base.starts_with(plain);
    // With plain "demieagle" (9 characters) and group "demieaglec", the suffix "c" stays and the
    // plain part is cut to 7, which gives "demieagc".
    if (variant && plain.size() >= kMaxPictureBase && base.size() - plain.size() < kMaxPictureBase) {
        const std::string suffix = base.substr(plain.size());
        base = plain.substr(0, kMaxPictureBase - suffix.size()) + suffix;
    }
    std::vector<std::string> names;
    // Repeats arise when a respelling changes nothing, or when the plain name yields a name the
    // group already gave.
    auto add = [&names](const std::string& name) {
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    };
    for (const std::string& name : FileNamesOf(base, extension))
        add(name);
    if (!plain.empty())
        for (const std::string& name : FileNamesOf(plain, extension))
            add(name);
    return names;
}

bool IsPictureFileName(std::string_view name)
{
    // Only the first dot splits the name, so a second dot lands in the extension and fails
    // IsNamePart.
    const std::size_t dot = name.find('.');
    return dot != std::string_view::npos && IsNamePart(name.substr(0, dot), kMaxPictureBase)
           && IsNamePart(name.substr(dot + 1), kMaxPictureExtension);
}
