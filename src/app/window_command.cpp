#include "app/window_command.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QSettings>

#include "app/vdl_main_form.h"
#include "raster/stage.h"

// The window's normal size is the size of its layout, centred on the screen and kept inside
// the area the desktop leaves free.
static QRect NormalGeometry(const QRect& available)
{
    const QSize design(kStageWidth, kStageBottom + 24);
    const QSize size = design.boundedTo(available.size());
    QRect normal(QPoint(0, 0), size);
    normal.moveCenter(available.center());
    return normal;
}

int RunWindow(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VORDALE! 95"));
    QApplication::setOrganizationName(QStringLiteral("vordale"));
    // The program's files lie beside it: a launcher or a shell in another folder finds them,
    // and the pictures it writes go there too.
    QDir::setCurrent(QCoreApplication::applicationDirPath());

    TVdlMainForm form;
    form.FormCreate();
    QSettings settings;
    const QByteArray saved = settings.value(QStringLiteral("window/geometry")).toByteArray();
    if (!saved.isEmpty() && form.restoreGeometry(saved)) {
        form.show();
    } else {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            form.setGeometry(NormalGeometry(screen->availableGeometry()));
        form.showMaximized();
    }
    const int status = QApplication::exec();
    settings.setValue(QStringLiteral("window/geometry"), form.saveGeometry());
    return status;
}
