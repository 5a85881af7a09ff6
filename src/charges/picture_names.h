// The names under which a charge group's picture is looked for in the picture folder, and the
// form those names have. The painter tries them in order; the build names the delivered
// pictures with the same rules, so a picture is found under the name it was made for.
#pragma once

#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view kPictureFolder = "lpics";
inline constexpr std::string_view kDefaultPictureExtension = "vdl";
inline constexpr std::string_view kPlaceholderPicture = "question";
inline constexpr std::size_t kMaxPictureBase = 8;
inline constexpr std::size_t kMaxPictureExtension = 3;

// base + "." + extension.
std::string PictureFileName(std::string_view base, std::string_view extension);

// The file names tried for a group, in order, each once: for its name and its extension (empty
// counts as the default extension) the plural and "cross" spellings, the "ve" to "f" spelling
// and the picture with the default extension; then the same for plainName, the name the charge
// words gave before a variant word added to it (a crowned lion, "lionc", is a "lion"), which
// may be empty. A suffix the eight characters would
// cut off whole keeps its place at the cost of the plain name's end, so that the variant has a
// name of its own ("demieaglec" is "demieagc", not the plain "demieagl").
std::vector<std::string> PictureLookupNames(std::string_view groupName, std::string_view plainName,
                                            std::string_view extension);

// A name of the 8.3 form the picture folder holds: a base of 1 to 8 and an extension of 1 to
// 3 lower-case letters or digits.
bool IsPictureFileName(std::string_view name);
