#pragma once

// What the fuzz targets that drive the real window share: one offscreen
// application for the whole run, the settings and files in a temporary folder,
// a command list, and prompts that never wait for anyone: with no answer
// queued they close at once, and what they showed is there to check.

#include "ScriptedPrompts.h"
#include "core/frmMain.h"
#include "rules/Platform.h"
#include "rules/Settings.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace fuzzing {

// Stops the run with a message; libFuzzer saves the input that led here.
[[noreturn]] inline void fail(const char *what, const QString &detail = QString())
{
    std::fprintf(stderr, "finding: %s\n%s\n", what, qPrintable(detail));
    std::abort();
}

// What Open does after its dialog, without the dialog.
inline void readMenu(frmMain &w, const QString &path)
{
    w.strMenuFile = path;
    w.KeyCounter = 0;
    w.mnuEditInsStart->setChecked(false);
    w.mnuEditInsbreak->setChecked(false);
    w.ReadMenuFile();
    w.ClearMarks();
    w.MarkMenuCommands();
}

inline void writeBytes(const QString &path, const uint8_t *data, size_t size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        fail("cannot write the input file", path);
}

inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail("cannot read back a file", path);
    return file.readAll();
}

// The application, a folder that holds Totalcmd.inc and is stored as the
// installation folder, and the prompts; made once, for the whole run.
class Environment
{
public:
    static Environment &get()
    {
        static Environment instance;
        return instance;
    }

    ScriptedPrompts &prompts() { return *m_prompts; }
    QString folder() const { return QDir::toNativeSeparators(m_dir.path()) + QDir::separator(); }
    QString path(const QString &name) const { return folder() + name; }

    // A main window whose list holds the sample commands; it lives for the run.
    frmMain &window()
    {
        if (!m_window) {
            m_window = new frmMain;
            m_window->Form_Activate();
            if (m_window->ListView1->count() == 0)
                fail("the sample command list did not load");
        }
        return *m_window;
    }

private:
    Environment()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Kept for the run: Qt holds on to argc and argv.
        static int argc = 1;
        static char name[] = "menuvell-fuzz";
        static char *argv[] = {name, nullptr};
        new QApplication(argc, argv);
        QApplication::setApplicationName(QStringLiteral("Menuvell"));
        if (!m_dir.isValid())
            fail("no temporary folder");
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
        settings::setValue(settings::Key::InstallationFolder, folder());
        QFile::remove(path(QStringLiteral("Totalcmd.inc")));
        if (!QFile::copy(QStringLiteral(MENUVELL_EXAMPLES "/Totalcmd.inc"),
                         path(QStringLiteral("Totalcmd.inc"))))
            fail("cannot copy the sample Totalcmd.inc from " MENUVELL_EXAMPLES);
        auto owned = std::make_unique<ScriptedPrompts>();
        m_prompts = owned.get();
        setPrompts(std::move(owned));
    }

    QTemporaryDir m_dir;
    ScriptedPrompts *m_prompts = nullptr;
    frmMain *m_window = nullptr;
};

} // namespace fuzzing
