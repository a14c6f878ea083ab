// The editor's start-up as a whole process: what main.cpp does, with the
// settings in the folder given as the argument, ending as soon as the window
// has been drawn with the command list loaded.
#include "core/frmMain.h"

#include <QApplication>
#include <QSettings>
#include <QTimer>
#include <cstdio>

namespace {
class QuitWhenListDrawn : public QObject
{
public:
    explicit QuitWhenListDrawn(const ListControl &list)
        : m_list(list)
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_list.count() > 0)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return QObject::eventFilter(watched, event);
    }

private:
    const ListControl &m_list;
};
} // namespace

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
    QuitWhenListDrawn quit(*window.ListView1);
    window.ListView1->widget()->viewport()->installEventFilter(&quit);
    QTimer::singleShot(60000, qApp, [] {
        std::fprintf(stderr, "menuvell_startup: the list was never drawn\n");
        QCoreApplication::exit(1);
    });
    window.show();
    return app.exec();
}
