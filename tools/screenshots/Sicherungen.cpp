#include "Aufnahme.h"
#include "Register.h"

#include "Profilbau.h"
#include "app/Hauptform.h"
#include "app/Sicherungen.h"
#include "app/Sicherungsdialog.h"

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

    const QString spiel = heim.filePath(QStringLiteral("Game/Save"));
    QDir().mkpath(spiel);
    const QString profil = spiel + QStringLiteral("/3Ace.sav");
    QByteArray inhalt = Profilbau::beispielprofil();
    bool gemacht = true;
    for (int fassung = 0; fassung < 3 && gemacht; ++fassung) {
        inhalt.append(QByteArray(fassung * 197, '\0'));
        gemacht = fassungSchreiben(profil, inhalt) && Sicherungen::anlegen(profil).has_value();
    }
    QList<Sicherungen::Sicherung> liste = Sicherungen::liste(profil);
    // A fixed place and times a few hours apart keep the picture the same from run to run.
    const QDateTime zeit(QDate(2026, 12, 16), QTime(21, 14, 5));
    for (int i = 0; i < liste.size(); ++i) {
        liste[i].zeit = zeit.addSecs(-i * 7 * 3571);
        liste[i].original = QStringLiteral("/home/player/Games/Save/3Ace.sav");
    }

    if (gemacht) {
        Sicherungsdialog dialog(liste, &hauptform);
        dialog.show();
        if (auto* tabelle = dialog.findChild<QTreeWidget*>(QStringLiteral("SicherungenListe")))
            tabelle->setCurrentItem(tabelle->topLevelItem(1));
        Aufnahme::speichern(&dialog, ordner + QStringLiteral("/restore.png"));
    }
    QStandardPaths::setTestModeEnabled(false);
    qputenv("HOME", altesHeim);
}

const Register<Bild>::Anmeldung wiederherstellen({aufnahmeWiederherstellen});

} // namespace
