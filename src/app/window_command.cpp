#include "app/window_command.h"

#include <QApplication>
#include <QScreen>

#include "app/vdl_main_form.h"

int RunWindow(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VORDALE! 95"));
    TVdlMainForm form;
    form.FormCreate();
    // Where no window manager maximises, the window still takes the screen's work area.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        form.setGeometry(screen->availableGeometry());
    form.showMaximized();
    return QApplication::exec();
}
