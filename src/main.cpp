#include "core/frmMain.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Menuvell"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    frmMain window;
    window.show();
    return app.exec();
}
