// build_pictures: turns our SVG drawings in data/charges/ into the charge pictures of the run
// folder's picture folder: palette GIFs whose indexes carry the meaning the painter gives them.
//
//   build_pictures RUNDIR MANIFEST... [--png DIR]
//
// Each MANIFEST (data/charges/*.tsv other than the *_words.tsv lists) has one line per picture,
// tab-separated, "#" comments and blank lines allowed:
//   FILE    the name in the picture folder, 8.3 form (lion.vdl, lion.23)
//   SVG     the drawing, beside the manifest
//   HINTS   "p" (no own colours) or three tincture codes + 1 for body, second, third key colour
//   BEND    0 or 1: which way the picture turns on a bend
//   PHRASE  the blazon words that lead to the picture (checked by the tests)
// The drawing is rendered at its own width and height. Each pixel at least half covered and
// drawn in a key colour, or in a mix of two key colours at a smoothed edge, takes the nearer of
// those two key colours; every other pixel is transparent. --png also writes a preview
// of each picture in the key colours.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "charges/picture_names.h"
#include "gif_writer.h"

namespace {

struct KeyColour {
    QRgb colour;
    std::uint8_t index;
};

// Black first, so it wins a tie on an antialiased outline.
constexpr std::array<KeyColour, 4> kKeys = {{
    {qRgb(0x00, 0x00, 0x00), 0},   // outline
    {qRgb(0xFF, 0xD4, 0x00), 11},  // body
    {qRgb(0xE0, 0x00, 0x00), 10},  // second tincture
    {qRgb(0x00, 0x50, 0xFF), 14},  // third tincture
}};
constexpr std::uint8_t kTransparent = 1;
constexpr QRgb kPreviewBackground = qRgb(0, 128, 128);
constexpr std::size_t kMaxIndexes = 114000;  // the painter's picture buffer
constexpr std::uint8_t kNoOwnColours = 'p';
constexpr int kMaxHint = 19;                 // tincture codes 0 to 18, plus one

struct Picture {
    std::string file;
    QString svg;
    std::array<std::uint8_t, 4> hints{};
    QString place;  // manifest and line, for messages
};

int Distance(QRgb a, QRgb b)
{
    const int dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
    return dr * dr + dg * dg + db * db;
}

// Squared distance of a colour from the straight line of blends between two colours.
double DistanceFromBlends(QRgb pixel, QRgb a, QRgb b)
{
    const double d[3] = {double(qRed(b) - qRed(a)), double(qGreen(b) - qGreen(a)), double(qBlue(b) - qBlue(a))};
    const double p[3] = {double(qRed(pixel) - qRed(a)), double(qGreen(pixel) - qGreen(a)),
                         double(qBlue(pixel) - qBlue(a))};
    const double t = std::clamp((p[0] * d[0] + p[1] * d[1] + p[2] * d[2]) / (d[0] * d[0] + d[1] * d[1] + d[2] * d[2]),
                                0.0, 1.0);
    double sum = 0;
    for (int i = 0; i < 3; ++i)
        sum += (p[i] - t * d[i]) * (p[i] - t * d[i]);
    return sum;
}

// A smoothed edge mixes two key colours: the pixel takes the nearer of the two it lies between,
// found as the pair whose line of blends passes closest to it. Taking the nearest key of all four
// would turn a half-black, half-gold outline pixel into the red key, which lies nearer to that mix
// than either end. A colour far from every such mix is not a key colour.
std::uint8_t KeyIndex(QRgb pixel)
{
    constexpr double kMaxDistance = 48.0 * 48.0;
    if (qAlpha(pixel) < 128)
        return kTransparent;
    const KeyColour* nearest = nullptr;
    double nearestDistance = kMaxDistance;
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        for (std::size_t j = i + 1; j < kKeys.size(); ++j) {
            const double distance = DistanceFromBlends(pixel, kKeys[i].colour, kKeys[j].colour);
            if (distance > nearestDistance || (nearest && distance == nearestDistance))
                continue;
            nearestDistance = distance;
            nearest = Distance(pixel, kKeys[j].colour) < Distance(pixel, kKeys[i].colour) ? &kKeys[j] : &kKeys[i];
        }
    }
    return nearest ? nearest->index : kTransparent;
}

std::optional<std::array<std::uint8_t, 3>> ParseHints(const QString& text)
{
    if (text == "p")
        return std::array<std::uint8_t, 3>{kNoOwnColours, 0, 0};
    const QStringList parts = text.split(',');
    if (parts.size() != 3)
        return std::nullopt;
    std::array<std::uint8_t, 3> hints{};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const int value = parts[i].toInt(&ok);
        if (!ok || value < 0 || value > kMaxHint)
            return std::nullopt;
        hints[std::size_t(i)] = std::uint8_t(value);
    }
    return hints;
}

// Reads one manifest; a line that does not fit ends the build with its place.
bool ReadManifest(const QString& path, std::vector<Picture>& pictures, std::map<std::string, QString>& places)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "build_pictures: cannot read %s\n", qPrintable(path));
        return false;
    }
    const QDir folder = QFileInfo(path).absoluteDir();
    QTextStream in(&file);
    for (int lineNumber = 1; !in.atEnd(); ++lineNumber) {
        const QString line = in.readLine();
        if (line.trimmed().isEmpty() || line.trimmed().startsWith('#'))
            continue;
        const QString place = QFileInfo(path).fileName() + " line " + QString::number(lineNumber);
        auto fail = [&](const QString& why) {
            std::fprintf(stderr, "build_pictures: %s: %s\n", qPrintable(place), qPrintable(why));
            return false;
        };
        const QStringList f = line.split('\t');
        if (f.size() != 5)
            return fail("expected FILE, SVG, HINTS, BEND and PHRASE separated by tabs");
        Picture picture{f[0].toStdString(), folder.filePath(f[1]), {}, place};
        if (!IsPictureFileName(picture.file))
            return fail("\"" + f[0] + "\" is not a picture name of the 8.3 form in lower case");
        const auto hints = ParseHints(f[2]);
        if (!hints)
            return fail("HINTS must be p or three tincture codes + 1 (0 to 19) separated by commas");
        if (f[3] != "0" && f[3] != "1")
            return fail("BEND must be 0 or 1");
        if (f[4].trimmed().isEmpty())
            return fail("the PHRASE is empty");
        picture.hints = {(*hints)[0], (*hints)[1], (*hints)[2], std::uint8_t(f[3] == "1")};
        const auto [earlier, added] = places.emplace(picture.file, place);
        if (!added)
            return fail(QString::fromStdString(picture.file) + " is already made by " + earlier->second);
        pictures.push_back(picture);
    }
    return true;
}

struct Rendered {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> indexes;
};

std::optional<Rendered> Render(const Picture& picture)
{
    QSvgRenderer svg(picture.svg);
    if (!svg.isValid()) {
        std::fprintf(stderr, "build_pictures: %s: cannot read %s\n", qPrintable(picture.place), qPrintable(picture.svg));
        return std::nullopt;
    }
    const QSize size = svg.defaultSize();
    if (size.isEmpty() || std::size_t(size.width()) * std::size_t(size.height()) > kMaxIndexes) {
        std::fprintf(stderr, "build_pictures: %s: %s is %dx%d; width x height must be 1 to %zu\n",
                     qPrintable(picture.place), qPrintable(picture.svg), size.width(), size.height(), kMaxIndexes);
        return std::nullopt;
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter, QRectF(0, 0, size.width(), size.height()));
    painter.end();
    image = image.convertToFormat(QImage::Format_ARGB32);

    Rendered out{size.width(), size.height(), {}};
    out.indexes.reserve(std::size_t(size.width()) * std::size_t(size.height()));
    for (int y = 0; y < size.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < size.width(); ++x)
            out.indexes.push_back(KeyIndex(row[x]));
    }
    return out;
}

QImage Preview(const Rendered& picture)
{
    QImage image(picture.width, picture.height, QImage::Format_RGB32);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const std::uint8_t index = picture.indexes[std::size_t(y) * picture.width + x];
            QRgb colour = kPreviewBackground;
            for (const KeyColour& key : kKeys)
                if (key.index == index)
                    colour = key.colour;
            image.setPixel(x, y, colour);
        }
    }
    return image;
}

bool WriteFile(const QString& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path.toStdString(), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QStringList args = app.arguments().mid(1);
    QString previewFolder;
    if (const qsizetype at = args.indexOf("--png"); at >= 0 && at + 1 < args.size()) {
        previewFolder = args[at + 1];
        args.remove(at, 2);
    }
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: build_pictures RUNDIR MANIFEST... [--png DIR]\n");
        return 2;
    }
    std::vector<Picture> pictures;
    std::map<std::string, QString> places;
    for (const QString& manifest : args.mid(1))
        if (!ReadManifest(manifest, pictures, places))
            return 1;

    const QString folderName = QString::fromUtf8(kPictureFolder.data(), qsizetype(kPictureFolder.size()));
    QDir outDir{QDir(args[0]).filePath(folderName)};
    if (!outDir.mkpath(".") || (!previewFolder.isEmpty() && !QDir().mkpath(previewFolder))) {
        std::fprintf(stderr, "build_pictures: cannot make the output folders\n");
        return 1;
    }
    // The folder holds exactly the pictures the manifests list: one taken out of them goes.
    for (const QString& name : outDir.entryList(QDir::Files))
        if (!places.contains(name.toStdString()))
            outDir.remove(name);

    for (const Picture& picture : pictures) {
        const auto rendered = Render(picture);
        if (!rendered)
            return 1;
        const auto bytes = EncodePaletteGif(rendered->width, rendered->height, rendered->indexes, picture.hints);
        const QString target = outDir.filePath(QString::fromStdString(picture.file));
        if (!bytes || !WriteFile(target, *bytes)) {
            std::fprintf(stderr, "build_pictures: cannot write %s\n", qPrintable(target));
            return 1;
        }
        if (!previewFolder.isEmpty()
            && !Preview(*rendered).save(QDir(previewFolder).filePath(QString::fromStdString(picture.file) + ".png"))) {
            std::fprintf(stderr, "build_pictures: cannot write the preview of %s\n", picture.file.c_str());
            return 1;
        }
    }
    return 0;
}
