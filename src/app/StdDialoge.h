#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace StdDialoge {

// "Label|pattern|Label|pattern..." to name filters in the same order.
QStringList namensfilter(const QString& filterliste);

// Asks for an existing file. Returns its name without directory and sets `verzeichnis` to its
// directory, ending in the separator; on cancel returns empty and leaves `verzeichnis` alone.
QString DateiOeffnenDialog(QWidget* besitzer, const QString& titel, QString& verzeichnis,
                           const QString& anfangsname, const QString& filterliste,
                           const QString& standardEndung);

} // namespace StdDialoge
