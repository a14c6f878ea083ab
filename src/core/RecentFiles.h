#pragma once

#include <QString>
#include <QStringList>

// The files last opened or saved, newest first, each once.
namespace recent {
constexpr qsizetype limit = 8;

// The list with path first and no older entry of it, cut to the limit.
QStringList withFile(QStringList files, const QString &path);

// In the settings store, so that the next run finds them.
QStringList load();
void store(const QStringList &files);
} // namespace recent
