#include "app/files/Dokument.h"

#include "app/files/Aufraeumen.h"
#include "app/files/Dateizugriff.h"
#include "app/files/Sicherungen.h"
#include "app/files/Speichersperre.h"
#include "base/Daten.h"
#include "base/Editorfenster.h"
#include "base/Plattform.h"
#include "base/Verlauf.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Daten;

Dokument::Dokument(const std::vector<Dateiart>& tabelle) : m_tabelle(tabelle) {}

const Dateiart* Dokument::art() const
{
    return Dispatch::suchen(m_tabelle, Endung);
}

QString Dokument::verzeichnisVon(const QString& pfad)
{
    // "a/link/../b.sav" is b.sav in the folder above the link's target, as every other program
    // opens it, not in "a": the folder is resolved by the system, not by the text.
    const QFileInfo datei(pfad);
    QString verzeichnis;
    if (datei.path().split(u'/').contains(QStringLiteral("..")))
        verzeichnis = QFileInfo(datei.path()).canonicalFilePath();
    if (verzeichnis.isEmpty()) verzeichnis = datei.absolutePath();
    if (!verzeichnis.endsWith(QLatin1Char('/'))) verzeichnis += QLatin1Char('/');
    return verzeichnis;
}

Ergebnis<Vergleich::Stand> Dokument::fensterstand(const Dateiart& art, Editorfenster& fenster)
{
    const QByteArray bild = art.speichertZuerst ? QByteArray()
                                                : QByteArray(reinterpret_cast<const char*>(Puffer),
                                                             qint64(Dateilaenge) + 1);
    const Speicherergebnis gespeichert =
        art.speichertZuerst ? fenster.speichern() : fenster.vorschau();
    if (art.speichertZuerst && gespeichert) fenster.verlauf()->imBildGespeichert();
    // A profile's name is its file's: the one Save would give it.
    const QString name =
        gespeichert && art.benenntUm && !gespeichert->isEmpty() ? *gespeichert : Dateiname;
    Ergebnis<Vergleich::Stand> stand =
        gespeichert
            ? Vergleich::ausBytes(QByteArrayView(Puffer, qint64(Dateilaenge) + 1), name, art.auszug)
            : Fehlschlag(fenster.meldungMitBeschriftung(gespeichert));
    if (!art.speichertZuerst) {
        std::copy(bild.begin(), bild.end(), Puffer);
        Dateilaenge = qint32(bild.size() - 1);
    }
    return stand;
}

Ergebnis<const Dateiart*> Dokument::pfadOeffnen(const QString& pfad, Zweck zweck)
{
    return oeffnen(verzeichnisVon(pfad), QFileInfo(pfad).fileName(), zweck);
}

Ergebnis<const Dateiart*> Dokument::oeffnen(const QString& verzeichnis, const QString& name,
                                            Zweck zweck)
{
    const QString pfad = verzeichnis + name;
    const Ergebnis<qint64> laenge = Dateizugriff::laden(pfad);
    Ladeverzeichnis = verzeichnis;
    m_staende.clear();
    if (!laenge) {
        // No reader may show what the image holds now, and no Save may write it anywhere.
        Pfad.clear();
        Ladepfad.clear();
        Dateiname.clear();
        Endung.clear();
        aktivesFenster.clear();
        Dateilaenge = -1;
        m_zuletzt.clear();
        m_zuletztGelesen.clear();
        return Fehlschlag(laenge.error());
    }
    Pfad = pfad;
    Ladepfad = pfad;
    Dateiname = Dateizugriff::dateiname(pfad);
    Dateilaenge = qint32(*laenge - 1);
    Endung = Dateizugriff::endung(pfad);
    if (zweck == Zweck::Bearbeiten)
        merken(Pfad, QByteArrayView(Puffer, *laenge));
    else
        m_zuletzt = Pfad;
    const Dateiart* gefunden = art();
    aktivesFenster = gefunden ? gefunden->fenster : QString();
    return gefunden;
}

void Dokument::geschlossen()
{
    aktivesFenster.clear();
}

void Dokument::merken(const QString& pfad, QByteArrayView bytes)
{
    m_staende.insert(pfad, Dateistand::ausBytes(pfad, bytes));
    m_zuletzt = pfad;
    m_zuletztGelesen = bytes.toByteArray();
}

Dokument::Speicherung Dokument::speichern(const Dateiart* art, const Ergebnis<QString>& gespeichert,
                                          const Frage& frage)
{
    const auto fehlschlag = [](const QString& grund) {
        return Speicherung{false, {speicherfehlerMeldung(Pfad, grund)}, std::nullopt};
    };
    // A refused store leaves the path where it was: nothing was written under the new name.
    if (!gespeichert) return fehlschlag(gespeichert.error());
    const bool umbenennbar = art && art->benenntUm;
    if (umbenennbar && !gespeichert->isEmpty()) {
        neuerDateiname = *gespeichert;
        Pfad = Ladeverzeichnis + neuerDateiname;
    }
    // From the check that the file is still what was read to its replace, no other save of it
    // runs: one that waited finds the change and asks, as for any other program's.
    const Sicherungen::Dateisperre sperre(Pfad);
    if (!sperre.gehalten()) return fehlschlag(sperre.gehalten().error());
    if (fremdeDatei(Pfad))
        return fehlschlag(
            QCoreApplication::translate("Dokument", "a file of that name already exists"));
    // Held open by another program so that it cannot be read, nothing says the file changed;
    // nor can it be replaced, which the steps after this one report. One that another program
    // only reads (another run reading back its save) shows its change all the same.
    if (stand(Pfad) && !unveraendert(Pfad) &&
        !(Plattform::vonAnderemGehalten(Pfad) && !QFile(Pfad).open(QIODevice::ReadOnly)) &&
        !frage(fremdeAenderungFrage()))
        return {};
    const Ergebnis<qsizetype> gesichert = Sicherungen::anlegen(Pfad);
    if (!gesichert) return fehlschlag(gesichert.error());
    Speicherung ergebnis;
    ergebnis.nachtrag = Sicherungen::indexnachtrag(*gesichert);
    const Ergebnis<> geschrieben = schreiben(umbenennbar);
    if (umbenennbar && Ladepfad != Pfad)
        ergebnis.meldungen << umbenennungsMeldung(Dateiname, neuerDateiname);
    if (!geschrieben) ergebnis.meldungen << speicherfehlerMeldung(Pfad, geschrieben.error());
    ergebnis.geschrieben = geschrieben.has_value();
    return ergebnis;
}

Ergebnis<> Dokument::schreiben(bool umbenennbar)
{
    if (const Dateizugriff::Schreibergebnis geschrieben = Dateizugriff::schreiben(Pfad);
        !geschrieben) {
        // The file changed after all: the user must know where its old bytes are.
        if (geschrieben.folge() == Dateizugriff::Schreibergebnis::Folge::Unberuehrt)
            return geschrieben;
        const QList<Sicherungen::Sicherung> kopien = Sicherungen::liste(Pfad);
        if (kopien.isEmpty()) return geschrieben;
        return Fehlschlag(
            QCoreApplication::translate("Dokument", "%1; its backup is %2")
                .arg(geschrieben.error(), QDir::toNativeSeparators(kopien.first().pfad)));
    }
    const QString alt = m_zuletzt;
    const QByteArray geschriebenVorher = m_zuletztGelesen;
    merken(Pfad, QByteArrayView(Puffer, qint64(Dateilaenge) + 1));
    Sicherungen::aufraeumen(Pfad);
    if (!umbenennbar) return {};
    // The name left behind is the one this document last read or wrote, not the one first
    // opened: a profile renamed twice stays one profile.
    if (const Ergebnis<> entfernt = alterNameEntfernen(alt); !entfernt) {
        // Two files of one profile would both show in the game: the new one goes again, so
        // the disk stays as it was, as after any failed save.
        if (QFile::remove(Pfad)) m_staende.remove(Pfad);
        m_zuletzt = alt;
        m_zuletztGelesen = geschriebenVorher;
        return Fehlschlag(alterNameBehaltenMeldung(alt, entfernt.error()));
    }
    return {};
}

const Dateistand* Dokument::stand(const QString& pfad) const
{
    if (const auto stand = m_staende.constFind(pfad); stand != m_staende.cend()) return &*stand;
    // The same file under another spelling, as the file system compares names.
    const QFileInfo datei(pfad);
    if (!datei.exists()) return nullptr;
    for (const Dateistand& stand : m_staende)
        if (QFileInfo(stand.pfad) == datei) return &stand;
    return nullptr;
}

bool Dokument::unveraendert(const QString& pfad) const
{
    const Dateistand* bekannt = stand(pfad);
    return bekannt && bekannt->aufPlatte();
}

bool Dokument::fremdeDatei(const QString& pfad) const
{
    // A file this document neither read nor wrote, or one it removed since, is another's: a new
    // name (a renamed profile) must not take its place.
    return QFileInfo::exists(pfad) && !stand(pfad);
}

Ergebnis<> Dokument::alterNameEntfernen(const QString& alt)
{
    // The old name goes only when it is another file, as the file system compares names, and
    // only while it still holds what this document read or wrote there: a file another program
    // put there meanwhile is not ours to remove.
    if (alt.isEmpty() || alt == Pfad || QFileInfo(alt) == QFileInfo(Pfad)) return {};
    const Sicherungen::Dateisperre sperre(alt);
    if (!sperre.gehalten()) return sperre.gehalten();
    if (!unveraendert(alt)) return {};
    if (const auto gesichert = Sicherungen::anlegen(alt); !gesichert)
        return Fehlschlag(gesichert.error());
    QFile datei(alt);
    if (!datei.remove())
        return Fehlschlag(Dateizugriff::grund(
            alt, QCoreApplication::translate("Dokument", "it cannot be removed: %1")
                     .arg(datei.errorString())));
    m_staende.remove(alt);
    return {};
}

QString Dokument::umbenennungsMeldung(const QString& dateiname, const QString& neuerName)
{
    return QCoreApplication::translate(
               "Dokument", "As the name and the picture of the profile has changed, the file will "
                           "not be saved under the orginal filename \"%1\" , it will saved under "
                           "\"%2\".")
        .arg(dateiname, neuerName);
}

QString Dokument::alterNameBehaltenMeldung(const QString& pfad, const QString& grund)
{
    return QCoreApplication::translate("Dokument", "the old file \"%1\" was kept: %2")
        .arg(QDir::toNativeSeparators(pfad), grund);
}

QString Dokument::fremdeAenderungFrage()
{
    return QCoreApplication::translate(
        "Dokument", "The file has been changed by another program since it was opened. "
                    "Save anyway and replace it?");
}

QString Dokument::speicherfehlerMeldung(const QString& pfad, const QString& beschreibung)
{
    // Every path a player reads has the system's separators: backslashes on Windows.
    return QCoreApplication::translate("Dokument", "The File \"%1\"can not be saved: %2")
        .arg(QDir::toNativeSeparators(pfad), beschreibung);
}
