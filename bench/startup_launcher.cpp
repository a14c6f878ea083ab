// The editor's start-up as a whole process: what main.cpp does, with the
// settings in the folder given as the argument, ending as soon as the window
// has been drawn with the command list loaded.
#include "QuitWhenDrawn.h"
#include "core/frmMain.h"

#include <QApplication>
#include <QSettings>
#include <QTimer>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: menuvell_startup SETTINGS-FOLDER\n");
        return 2;
    }
    QApplication::setApplicationName(QStringLiteral("Menuvell"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    const QString settings = QString::fromLocal8Bit(argv[1]);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings);

    frmMain window;
    QuitWhenDrawn quit([&window] { return window.ListView1->count() > 0; });
    window.ListView1->widget()->viewport()->installEventFilter(&quit);
    QTimer::singleShot(60000, qApp, [] {
        std::fprintf(stderr, "menuvell_startup: the list was never drawn\n");
        QCoreApplication::exit(1);
    });
    window.show();
    return app.exec();
}
