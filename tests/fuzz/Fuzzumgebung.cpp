/*
 * Provides the process-wide setup for fuzzing: a folder to open files from, a hook that turns
 * message boxes into aborts, a store for violating inputs, and one cached window per kind. Folder
 * and windows are static, so they last across inputs.
 */
#include "Fuzzumgebung.h"

#include "app/files/Dispatch.h"
#include "base/Anwendung.h"
#include "base/Daten.h"
#include "base/Editorfenster.h"
#include "base/Meldung.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace Fuzzumgebung {

void einrichten()
{
    Anwendung::ressourcenLaden();
    // Static, because the folder is deleted with its object and Ladeverzeichnis keeps pointing to
    // it.
    static QTemporaryDir ordner;
    if (!ordner.isValid()) qFatal("no temporary folder");
    Daten::Ladeverzeichnis = ordner.path() + QLatin1Char('/');
}

void dialogeVerbieten()
{
    Meldung::testantwortSetzen([](const Meldung::Anfrage& anfrage) {
        std::fprintf(stderr, "A message box opened: %s\n", qPrintable(anfrage.text));
        // The return below is never reached; it only gives the lambda its result type.
        std::abort();
        return QMessageBox::NoButton;
    });
}

void verstossMelden(const QString& verstoss, QByteArrayView eingabe)
{
    std::fprintf(stderr, "%s\n", qPrintable(verstoss));
    const QString ordner = qEnvironmentVariable("BREVANTO_FUZZ_FUNDE");
    if (ordner.isEmpty()) std::abort();
    // The kind: the first line up to the texts shown, without its numbers.
    QString art = verstoss.section(QLatin1Char('\n'), 0, 0).section(QLatin1Char('"'), 0, 0);
    // "byte 12 changed from 3 to 4" becomes "byte # changed from # to #", so all such findings
    // share one hash and one file.
    art.replace(QRegularExpression(QStringLiteral("[0-9]+")), QStringLiteral("#"));
    const QString name = QString::fromLatin1(
        QCryptographicHash::hash(art.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
    const QString pfad = ordner + QStringLiteral("/verstoss-") + name;
    // The first input of a kind stays; later ones are only printed.
    if (QFile::exists(pfad)) return;
    QFile datei(pfad);
    if (datei.open(QIODevice::WriteOnly)) datei.write(eingabe.data(), eingabe.size());
    QFile text(pfad + QStringLiteral(".txt"));
    if (text.open(QIODevice::WriteOnly)) text.write(verstoss.toUtf8() + '\n');
}

const Dateiart& art(const QString& endung)
{
    const Dateiart* gefunden = Dispatch::suchen(Dispatch::tabelle(), endung);
    if (!gefunden) qFatal("no kind %s", qPrintable(endung));
    return *gefunden;
}

Editorfenster& fenster(const Dateiart& art)
{
    static QHash<QString, Editorfenster*> fenster;
    Editorfenster*& f = fenster[art.endung];
    // The window is released from its owner and kept for the rest of the process.
    if (!f) f = art.erzeugen().release();
    return *f;
}

} // namespace Fuzzumgebung
