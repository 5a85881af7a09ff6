/*
 * Writes the charge catalogue sheet as a PNG file: it reads the picture manifests in the charges
 * folder, paints a title, then fills one cell per entry with two small shields and a wrapped
 * caption. The shields come from the entry's gold and silver blazons; the sheet size and cell
 * positions come from the catalogue sheet helpers. The command returns 2 on a usage error, 1 when
 * there are no manifests or the file cannot be written, and 0 when the sheet is saved.
 */
#include "app/catalogue_command.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/bitmap_image.h"
#include "stage/catalogue_sheet.h"

namespace {

void DrawShield(QPainter& painter, const std::string& blazon, int x, int y)
{
    // The shield is drawn at its own size, then scaled down with smooth filtering to fit the
    // cell's shield box, keeping its proportions.
    const Bitmap shield = DrawCatalogueShield({}, blazon);
    const QImage small = ImageOf(shield).scaled(kCatalogueShieldWidth, kCatalogueShieldHeight,
                                                Qt::KeepAspectRatio, Qt::SmoothTransformation);
    painter.drawImage(x, y, small);
}

} // namespace

int RunCatalogue(int argc, char** argv)
{
    const char* output = nullptr;
    // Only -o FILE is accepted after the first two arguments; a repeated -o keeps the last one,
    // and -o with nothing after it is reported as unexpected.
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "-o") == 0 && i + 1 < argc) {
            output = argv[++i];
        } else {
            std::fprintf(stderr, "vordale catalogue: unexpected argument %s\n", argv[i]);
            return 2;
        }
    }
    if (!output) {
        std::fprintf(stderr, "vordale catalogue: usage: vordale catalogue -o FILE.png\n");
        return 2;
    }
    // A command writes a file and shows nothing, so it needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform variable is set before this, because the platform is chosen when the
    // application is built; the application must exist before text is drawn.
    QGuiApplication application(argc, argv);
    // The output path is the user's, relative to where the command was given; the program's
    // files lie beside it.
    const QString target = QDir::current().absoluteFilePath(QString::fromLocal8Bit(output));
    // The target is already absolute, so the program's folder can become the current one and
    // "charges" is found beside the program.
    QDir::setCurrent(QCoreApplication::applicationDirPath());

    const std::vector<CatalogueEntry> entries = ReadCatalogueFolder("charges");
    if (entries.empty()) {
        std::fprintf(stderr, "vordale catalogue: no picture manifests in charges/\n");
        return 1;
    }
    // The sheet's height grows with the number of entries.
    QImage sheet(CatalogueSheetWidth(), CatalogueSheetHeight(int(entries.size())), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    QFont title = painter.font();
    title.setPixelSize(20);
    title.setBold(true);
    painter.setFont(title);
    painter.drawText(QRect(0, 0, sheet.width(), kCatalogueTitleHeight), Qt::AlignCenter,
                     QStringLiteral("The charge catalogue: %1 pictures").arg(entries.size()));
    QFont caption = painter.font();
    caption.setPixelSize(11);
    caption.setBold(false);
    painter.setFont(caption);
    for (int i = 0; i < int(entries.size()); ++i) {
        const CatalogueEntry& entry = entries[std::size_t(i)];
        const CatalogueCell cell = CatalogueCellAt(i);
        const CatalogueBlazons blazons = CatalogueBlazonsOf(entry);
        // The gold shield sits 10 pixels into the cell; the silver one starts a shield width plus
        // 20 pixels in, leaving a 10-pixel gap between them.
        DrawShield(painter, blazons.gold, cell.x + 10, cell.y + 4);
        DrawShield(painter, blazons.silver, cell.x + 20 + kCatalogueShieldWidth, cell.y + 4);
        // The caption goes below the shields, 4 pixels in from each side of the cell.
        const QRect text(cell.x + 4, cell.y + 8 + kCatalogueShieldHeight, kCatalogueCellWidth - 8,
                         kCatalogueTextHeight);
        painter.drawText(text, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                         QString::fromStdString(entry.file + ": " + entry.phrase));
    }
    // The painter is ended before saving so that all drawing is finished on the image.
    painter.end();
    if (!sheet.save(target, "PNG")) {
        std::fprintf(stderr, "vordale catalogue: cannot write %s\n", output);
        return 1;
    }
    return 0;
}
