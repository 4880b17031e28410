#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace StdDialoge {

// "Label|pattern|Label|pattern..." to name filters in the same order.
QStringList namensfilter(const QString& filterliste);

// Asks for an existing file. Returns its name without directory and sets `verzeichnis` to its
// directory, ending in the separator; on cancel returns empty and leaves `verzeichnis` alone.
QString DateiOeffnenDialog(QWidget* besitzer, const QString& titel, QString& verzeichnis,
                           const QString& anfangsname, const QString& filterliste,
                           const QString& standardEndung);

// Test seam, unset in the program: asked with what the dialog would show instead of showing it.
// Returns the chosen path (relative to the start directory, or absolute), an empty path for
// Cancel, or nothing to let the real dialog be shown.
struct Anfrage
{
    QString titel;
    QString verzeichnis;
    QString anfangsname;
    QStringList filter;
    QString standardEndung;
};
using Testantwort = std::function<std::optional<QString>(const Anfrage&)>;
void testantwortSetzen(Testantwort antwort);

} // namespace StdDialoge
