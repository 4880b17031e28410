#include "Aufnahme.h"
#include "Register.h"

#include "Profilbau.h"
#include "app/files/Sicherungen.h"
#include "app/frame/Hauptform.h"
#include "app/frame/Sicherungsdialog.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

bool fassungSchreiben(const QString& pfad, const QByteArray& inhalt)
{
    QFile datei(pfad);
    return datei.open(QIODevice::WriteOnly) && datei.write(inhalt) == inhalt.size();
}

void aufnahmeWiederherstellen(Hauptform& hauptform, const QString& ordner)
{
    // Three real copies of the sample profile, in a data folder of their own: the user's
    // backups are never read or touched.
    QTemporaryDir heim;
    const QByteArray altesHeim = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(heim.path()));
    QStandardPaths::setTestModeEnabled(true);

    // The profile lies in a folder of a fixed name, so the picture shows the same path from run
    // to run; each copy holds other money and progress than the file now, and the dialog
    // shows what restoring the chosen one would change.
    const QString spiel = QDir::temp().filePath(QStringLiteral("brevanto-screenshots/Save"));
    QDir().mkpath(spiel);
    const QString profil = spiel + QStringLiteral("/3Ace.sav");
    Profilbau::Profilwerte werte = Profilbau::beispielwerte();
    bool gemacht = true;
    for (int fassung = 0; fassung < 3 && gemacht; ++fassung) {
        werte.geld = 1500 + 2500 * quint32(fassung);
        werte.fortschritt = 5 + fassung;
        gemacht = fassungSchreiben(profil, Profilbau::profil(werte)) &&
                  Sicherungen::anlegen(profil).has_value();
    }
    werte.geld = 9000;
    werte.fortschritt = 9;
    gemacht = gemacht && fassungSchreiben(profil, Profilbau::profil(werte));
    QList<Sicherungen::Sicherung> liste = Sicherungen::liste(profil);
    // Times a few hours apart keep the picture the same from run to run.
    const QDateTime zeit(QDate(2026, 12, 16), QTime(21, 14, 5));
    for (int i = 0; i < liste.size(); ++i)
        liste[i].zeit = zeit.addSecs(-i * 7 * 3571);

    if (gemacht) {
        Sicherungsdialog dialog(liste, &hauptform);
        dialog.show();
        if (auto* tabelle = dialog.findChild<QTreeWidget*>(QStringLiteral("SicherungenListe")))
            tabelle->setCurrentItem(tabelle->topLevelItem(1));
        Aufnahme::speichern(&dialog, ordner + QStringLiteral("/restore.png"));
    }
    QDir(QDir::temp().filePath(QStringLiteral("brevanto-screenshots"))).removeRecursively();
    QStandardPaths::setTestModeEnabled(false);
    qputenv("HOME", altesHeim);
}

const Register<Bild>::Anmeldung wiederherstellen({aufnahmeWiederherstellen});

} // namespace
