// The floor of start-up: a Qt Widgets program that shows one empty main window
// and ends as soon as the window has been drawn.
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>

namespace {
class QuitWhenDrawn : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    QuitWhenDrawn quit;
    window.installEventFilter(&quit);
    window.show();
    return app.exec();
}
