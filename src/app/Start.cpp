/*
 * Sets up the Qt application, which must exist before any window, then opens the main form with
 * the command-line arguments after the program name and runs the event loop.
 */
#include "app/Application.h"
#include "platform/Look.h"

#include <QApplication>

int main(int argc, char** argv)
{
    const QApplication host(argc, argv);
    QApplication::setApplicationName(ApplicationTitle);
    QApplication::setDesktopFileName("zep-r610");
    QApplication::setWindowIcon(Picture("zep-r610"));
    ApplyApplicationLook();

    Raise([] {
        TApplication application;
        application.MainForm.FormShow(QApplication::arguments().mid(1));
        QApplication::exec();
    });
    return 0;
}
