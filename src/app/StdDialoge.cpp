/*
 * Asks the user for one existing file and hands back its name and folder separately, after turning
 * a "label|patterns" list into the filters Qt expects.
 */
#include "app/StdDialoge.h"

#include <QFileDialog>
#include <QFileInfo>

namespace StdDialoge {

QStringList namensfilter(const QString& filterliste)
{
    const QStringList teile = filterliste.split(QLatin1Char('|'));
    QStringList filter;
    // Parts go in pairs; a last label without patterns is dropped, and an empty list gives no
    // filter.
    for (qsizetype i = 0; i + 1 < teile.size(); i += 2) {
        QString beschriftung = teile[i];
        // The label may already show its patterns in parentheses; Qt wants them there itself,
        // separated by blanks.
        const qsizetype klammer = beschriftung.lastIndexOf(QLatin1String(" ("));
        // "Tracks (*.trk)|*.trk;*.rpl" loses its old parentheses here and ends as "Tracks (*.trk
        // *.rpl)".
        if (klammer >= 0 && beschriftung.endsWith(QLatin1Char(')'))) beschriftung.truncate(klammer);
        QString muster = teile[i + 1];
        muster.replace(QLatin1Char(';'), QLatin1Char(' '));
        filter << beschriftung + QLatin1String(" (") + muster + QLatin1Char(')');
    }
    return filter;
}

QString DateiOeffnenDialog(QWidget* besitzer, const QString& titel, QString& verzeichnis,
                           const QString& anfangsname, const QString& filterliste,
                           const QString& standardEndung)
{
    QFileDialog dialog(besitzer, titel, verzeichnis);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    const QStringList filter = namensfilter(filterliste);
    dialog.setNameFilters(filter);
    if (!filter.isEmpty()) dialog.selectNameFilter(filter.first());
    if (!standardEndung.isEmpty()) dialog.setDefaultSuffix(standardEndung);
    if (!anfangsname.isEmpty()) dialog.selectFile(anfangsname);
    // On Cancel the name is empty and the caller's folder stays as it was.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    const QFileInfo gewaehlt(dialog.selectedFiles().first());
    verzeichnis = gewaehlt.absolutePath();
    // A root folder already ends in its separator, so "/" must not become "//".
    if (!verzeichnis.endsWith(QLatin1Char('/'))) verzeichnis += QLatin1Char('/');
    return gewaehlt.fileName();
}

} // namespace StdDialoge
