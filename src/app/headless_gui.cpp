#include "app/headless_gui.h"

#include <QGuiApplication>

#include <cstdio>

// The toolkit's own notes (a missing runtime folder and the like) are not the program's
// messages; standard error carries only those.
static void DropToolkitNotes(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

HeadlessGui::HeadlessGui()
{
    qInstallMessageHandler(DropToolkitNotes);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The window command or a test may have made one already.
    if (QCoreApplication::instance() == nullptr)
        application_ = std::make_unique<QGuiApplication>(argc_, argv_);
}

HeadlessGui::~HeadlessGui() = default;
