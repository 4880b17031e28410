/*
 * Asks for an existing file through Qt's file dialog, or through an installed function that
 * answers in its place. Both ways use the same parsed filters and end in the same split of the
 * chosen path into name and directory, so a caller gets the same kind of result from either. The
 * installed function is kept in a global and stays in force until it is replaced.
 */
#include "app/frame/StdDialoge.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace StdDialoge {

QStringList namensfilter(const QString& filterliste)
{
    const QStringList teile = filterliste.split(QLatin1Char('|'));
    QStringList filter;
    // Label and pattern are taken in pairs, so a last label without a pattern is dropped. "Cars
    // (*.car)|*.car;*.cdb" gives the one filter "Cars (*.car *.cdb)".
    for (qsizetype i = 0; i + 1 < teile.size(); i += 2) {
        QString beschriftung = teile[i];
        // The label may already show its patterns in parentheses; Qt wants them there itself,
        // separated by blanks.
        const qsizetype klammer = beschriftung.lastIndexOf(QLatin1String(" ("));
        if (klammer >= 0 && beschriftung.endsWith(QLatin1Char(')'))) beschriftung.truncate(klammer);
        QString muster = teile[i + 1];
        muster.replace(QLatin1Char(';'), QLatin1Char(' '));
        filter << beschriftung + QLatin1String(" (") + muster + QLatin1Char(')');
    }
    return filter;
}

namespace {

Testantwort g_testantwort;

// As the dialog reports a choice: the name alone, the directory with its separator.
QString gewaehlt(const QString& pfad, QString& verzeichnis)
{
    const QFileInfo datei(pfad);
    verzeichnis = datei.absolutePath();
    // A root such as "/" already ends in the separator.
    if (!verzeichnis.endsWith(QLatin1Char('/'))) verzeichnis += QLatin1Char('/');
    return datei.fileName();
}

std::optional<QString> testantwort(const QString& titel, const QString& verzeichnis,
                                   const QString& anfangsname, const QStringList& filter,
                                   const QString& standardEndung)
{
    if (!g_testantwort) return std::nullopt;
    return g_testantwort({titel, verzeichnis, anfangsname, filter, standardEndung});
}

} // namespace

QString DateiOeffnenDialog(QWidget* besitzer, const QString& titel, QString& verzeichnis,
                           const QString& anfangsname, const QString& filterliste,
                           const QString& standardEndung)
{
    const QStringList filter = namensfilter(filterliste);
    if (const auto antwort = testantwort(titel, verzeichnis, anfangsname, filter, standardEndung)) {
        if (antwort->isEmpty()) return {};
        // The path is completed from the old directory before gewaehlt overwrites it; an absolute
        // answer ignores that directory.
        return gewaehlt(QDir(verzeichnis).absoluteFilePath(*antwort), verzeichnis);
    }
    QFileDialog dialog(besitzer, titel, verzeichnis);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilters(filter);
    if (!filter.isEmpty()) dialog.selectNameFilter(filter.first());
    if (!standardEndung.isEmpty()) dialog.setDefaultSuffix(standardEndung);
    if (!anfangsname.isEmpty()) dialog.selectFile(anfangsname);
    // Returning before gewaehlt is what leaves the caller's directory as it was after Cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return gewaehlt(dialog.selectedFiles().first(), verzeichnis);
}

void testantwortSetzen(Testantwort antwort)
{
    // An empty function brings the real dialog back.
    g_testantwort = std::move(antwort);
}

} // namespace StdDialoge
