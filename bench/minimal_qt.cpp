// The floor of start-up: a Qt Widgets program that shows one empty main window
// and ends as soon as the window has been drawn.
#include "QuitWhenDrawn.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    QuitWhenDrawn quit;
    window.installEventFilter(&quit);
    window.show();
    return app.exec();
}
