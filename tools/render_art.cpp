// render_art: turns our SVG drawings in data/art/ into the 24-bit bitmaps the program reads
// from its run folder (title picture, supporters, mantle, scroll, speed-button glyphs).
//
//   render_art MANIFEST OUTDIR [--png]
//
// MANIFEST (data/art/art.tsv) has one line per bitmap, tab-separated:
//   output.bmp  source.svg  width  height  mode  [mirror]
// The program finds the see-through parts of these pictures by exact colour, so every mode
// ends with pixels that are either exactly a key colour or plainly not one:
//   opaque   the drawing as it is, smoothed
//   white    smoothed inside, exact white (255,255,255) where the drawing leaves nothing
//   green    the same with pure green (0,255,0); teal, the stage colour, is kept out too
//   mantle   nothing but the mantle's key colours, no smoothing at all
//   glyph1   one speed-button glyph, height by height, see-through colour fuchsia at the
//            bottom-left pixel
//   glyph2   two glyphs side by side: the glyph and its greyed, disabled look
// "mirror" flips the picture left to right. --png also writes a PNG beside each bitmap.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QSvgRenderer>
#include <QTextStream>

#include <array>
#include <cstdio>
#include <cstdint>
#include <fstream>
#include <optional>
#include <vector>

namespace {

constexpr QRgb kKeyWhite = qRgb(255, 255, 255);
constexpr QRgb kKeyGreen = qRgb(0, 255, 0);
constexpr QRgb kTeal = qRgb(0, 128, 128);
constexpr QRgb kGlyphKey = qRgb(255, 0, 255);

// The colours the mantle recolouring knows, black first so that it wins a tie.
constexpr std::array kMantleKeys = {
    qRgb(0, 0, 0),       // outlines: black, or grey on sable arms
    qRgb(255, 0, 0),     // always sable
    qRgb(0, 0, 128),     // azure
    qRgb(0, 128, 0),     // argent
    qRgb(192, 192, 192), // argent
    qRgb(0, 0, 255),     // colour 11
    qRgb(255, 255, 0),   // the first tincture of the arms
    qRgb(0, 255, 0),     // the second tincture of the arms
    kKeyWhite,           // nothing: see-through
};

// Side of the square of samples voted over for each mantle pixel.
constexpr int kMantleSamples = 4;

struct Entry {
    QString output;
    QString source;
    int width = 0;
    int height = 0;
    QString mode;
    bool mirror = false;
};

QImage Render(QSvgRenderer& svg, int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter, QRectF(0, 0, width, height));
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Moves a drawn colour off a key colour by one step of blue, so it cannot turn see-through.
QRgb AvoidKeys(QRgb colour, std::initializer_list<QRgb> keys)
{
    for (QRgb key : keys) {
        if (qRgb(qRed(colour), qGreen(colour), qBlue(colour)) == key) {
            const int blue = qBlue(colour);
            return qRgb(qRed(colour), qGreen(colour), blue > 0 ? blue - 1 : 1);
        }
    }
    return qRgb(qRed(colour), qGreen(colour), qBlue(colour));
}

// Pixels less than half covered become the key; the others keep the drawing's own colour,
// so the outline of the figure stays sharp on whatever it is later drawn over.
QImage Keyed(const QImage& drawn, QRgb key, std::initializer_list<QRgb> avoid)
{
    QImage out(drawn.size(), QImage::Format_RGB32);
    for (int y = 0; y < drawn.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < drawn.width(); ++x)
            row[x] = qAlpha(in[x]) < 128 ? key : AvoidKeys(in[x], avoid);
    }
    return out;
}

int Distance(QRgb a, QRgb b)
{
    const int dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
    return dr * dr + dg * dg + db * db;
}

std::size_t NearestMantleKey(QRgb sample)
{
    if (qAlpha(sample) < 128)
        return kMantleKeys.size() - 1;
    std::size_t best = 0;
    for (std::size_t i = 1; i < kMantleKeys.size(); ++i)
        if (Distance(sample, kMantleKeys[i]) < Distance(sample, kMantleKeys[best]))
            best = i;
    return best;
}

// Each pixel takes the key colour that most of its samples are nearest to: hard edges
// without the in-between colours that the recolouring would paint argent.
QImage MantleKeys(QSvgRenderer& svg, int width, int height)
{
    const QImage fine = Render(svg, width * kMantleSamples, height * kMantleSamples);
    QImage out(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::array<int, kMantleKeys.size()> votes{};
            for (int sy = 0; sy < kMantleSamples; ++sy)
                for (int sx = 0; sx < kMantleSamples; ++sx)
                    ++votes[NearestMantleKey(fine.pixel(x * kMantleSamples + sx, y * kMantleSamples + sy))];
            std::size_t best = 0;
            for (std::size_t i = 1; i < votes.size(); ++i)
                if (votes[i] > votes[best])
                    best = i;
            out.setPixel(x, y, kMantleKeys[best]);
        }
    }
    return out;
}

// The greyed look of a disabled button: the dark lines of the glyph in grey, over a white
// copy one pixel down and to the right; coloured fills drop out.
QImage Disabled(const QImage& glyph)
{
    QImage out(glyph.size(), QImage::Format_RGB32);
    out.fill(kGlyphKey);
    auto ink = [&](int x, int y) {
        const QRgb c = glyph.pixel(x, y);
        return c != kGlyphKey && qGray(c) < 64;
    };
    for (int y = 0; y + 1 < glyph.height(); ++y)
        for (int x = 0; x + 1 < glyph.width(); ++x)
            if (ink(x, y))
                out.setPixel(x + 1, y + 1, qRgb(255, 255, 255));
    for (int y = 0; y < glyph.height(); ++y)
        for (int x = 0; x < glyph.width(); ++x)
            if (ink(x, y))
                out.setPixel(x, y, qRgb(128, 128, 128));
    return out;
}

std::optional<QImage> Build(const Entry& entry, QSvgRenderer& svg)
{
    if (entry.mode == "opaque") {
        QImage image(entry.width, entry.height, QImage::Format_RGB32);
        image.fill(kKeyWhite);
        QPainter painter(&image);
        svg.render(&painter, QRectF(0, 0, entry.width, entry.height));
        return image;
    }
    if (entry.mode == "white")
        return Keyed(Render(svg, entry.width, entry.height), kKeyWhite, {kKeyWhite});
    if (entry.mode == "green")
        return Keyed(Render(svg, entry.width, entry.height), kKeyGreen, {kKeyGreen, kTeal});
    if (entry.mode == "mantle")
        return MantleKeys(svg, entry.width, entry.height);
    if (entry.mode == "glyph1" || entry.mode == "glyph2") {
        const int side = entry.height;
        const QImage glyph = Keyed(Render(svg, side, side), kGlyphKey, {kGlyphKey});
        if (entry.mode == "glyph1")
            return glyph;
        QImage strip(2 * side, side, QImage::Format_RGB32);
        QPainter painter(&strip);
        painter.drawImage(0, 0, glyph);
        painter.drawImage(side, 0, Disabled(glyph));
        return strip;
    }
    return std::nullopt;
}

void PutLe(std::vector<unsigned char>& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

// A plain Windows bitmap: 24 bits a pixel, rows bottom-up, each padded to four bytes.
bool WriteBmp24(const QImage& image, const QString& path)
{
    const int width = image.width();
    const int height = image.height();
    const std::uint32_t stride = (std::uint32_t(width) * 3 + 3) & ~3u;
    const std::uint32_t pixelBytes = stride * std::uint32_t(height);
    std::vector<unsigned char> out;
    out.reserve(54 + pixelBytes);
    out.push_back('B');
    out.push_back('M');
    PutLe(out, 54 + pixelBytes, 4);
    PutLe(out, 0, 4);
    PutLe(out, 54, 4);
    PutLe(out, 40, 4);
    PutLe(out, std::uint32_t(width), 4);
    PutLe(out, std::uint32_t(height), 4);
    PutLe(out, 1, 2);
    PutLe(out, 24, 2);
    PutLe(out, 0, 4);
    PutLe(out, pixelBytes, 4);
    PutLe(out, 3780, 4); // 96 dots an inch
    PutLe(out, 3780, 4);
    PutLe(out, 0, 4);
    PutLe(out, 0, 4);
    for (int y = height - 1; y >= 0; --y) {
        std::size_t written = 0;
        for (int x = 0; x < width; ++x) {
            const QRgb c = image.pixel(x, y);
            out.push_back(static_cast<unsigned char>(qBlue(c)));
            out.push_back(static_cast<unsigned char>(qGreen(c)));
            out.push_back(static_cast<unsigned char>(qRed(c)));
            written += 3;
        }
        for (; written < stride; ++written)
            out.push_back(0);
    }
    std::ofstream file(path.toStdString(), std::ios::binary);
    file.write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
    return bool(file);
}

std::optional<std::vector<Entry>> ReadManifest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    std::vector<Entry> entries;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.trimmed().isEmpty() || line.startsWith('#'))
            continue;
        const QStringList f = line.split('\t', Qt::SkipEmptyParts);
        if (f.size() < 5 || f.size() > 6 || (f.size() == 6 && f[5] != "mirror"))
            return std::nullopt;
        Entry entry{f[0], f[1], f[2].toInt(), f[3].toInt(), f[4], f.size() == 6};
        if (entry.width <= 0 || entry.height <= 0)
            return std::nullopt;
        entries.push_back(entry);
    }
    return entries;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The title and the glyphs carry lettering, and fonts need the application object.
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments();
    if (args.size() < 3 || args.size() > 4 || (args.size() == 4 && args[3] != "--png")) {
        std::fprintf(stderr, "usage: render_art MANIFEST OUTDIR [--png]\n");
        return 2;
    }
    const QString manifestPath = args[1];
    const QDir sourceDir = QFileInfo(manifestPath).absoluteDir();
    const QDir outDir(args[2]);
    const bool png = args.size() == 4;

    const auto entries = ReadManifest(manifestPath);
    if (!entries) {
        std::fprintf(stderr, "render_art: cannot read %s\n", qPrintable(manifestPath));
        return 1;
    }
    if (!outDir.mkpath(".")) {
        std::fprintf(stderr, "render_art: cannot make %s\n", qPrintable(outDir.path()));
        return 1;
    }
    for (const Entry& entry : *entries) {
        QSvgRenderer svg(sourceDir.filePath(entry.source));
        if (!svg.isValid()) {
            std::fprintf(stderr, "render_art: cannot read %s\n", qPrintable(entry.source));
            return 1;
        }
        auto image = Build(entry, svg);
        if (!image) {
            std::fprintf(stderr, "render_art: unknown mode %s for %s\n", qPrintable(entry.mode),
                         qPrintable(entry.output));
            return 1;
        }
        if (entry.mirror)
            *image = image->mirrored(true, false);
        if (image->size() != QSize(entry.width, entry.height)) {
            std::fprintf(stderr, "render_art: %s is %dx%d, the manifest says %dx%d\n", qPrintable(entry.output),
                         image->width(), image->height(), entry.width, entry.height);
            return 1;
        }
        const QString target = outDir.filePath(entry.output);
        if (!WriteBmp24(*image, target)) {
            std::fprintf(stderr, "render_art: cannot write %s\n", qPrintable(target));
            return 1;
        }
        if (png && !image->save(QString(target).replace(".bmp", ".png"), "PNG")) {
            std::fprintf(stderr, "render_art: cannot write the PNG of %s\n", qPrintable(target));
            return 1;
        }
    }
    return 0;
}
