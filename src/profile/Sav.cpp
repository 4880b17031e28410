#include "profile/Sav.h"

#include "base/Daten.h"
#include "base/Meldung.h"
#include "profile/Auto.h"
#include "profile/Autoliste.h"
#include "profile/Profil.h"
#include "profile/SaveGames.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QLineEdit>
#include <QListWidget>

using namespace Daten;

namespace {

const QString NichtKorrekt = QStringLiteral("This File is not correct!");

bool gleicheDatei(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty()) return false;
    if (a == b) return true;
    const QFileInfo infoA(a);
    const QFileInfo infoB(b);
    return infoA.exists() && infoB.exists() && infoA == infoB;
}

} // namespace

Editorfenster* SavNeuesFenster()
{
    return new SaveGames;
}

bool SaveGames::fremdeDatei(const QString& pfad) const
{
    if (!QFileInfo::exists(pfad) || gleicheDatei(pfad, Ladepfad)) return false;
    for (const QString& eigene : m_geschrieben)
        if (gleicheDatei(pfad, eigene)) return false;
    return true;
}

std::optional<QString> SaveGames::fuellen()
{
    m_lage = {};
    m_geschrieben.clear();
    texteSetzen();
    ListAutobesitz()->clear();

    m_fortschritt = Profil::fortschrittLesen();
    Text1()->setText(Profil::nameAusDateiname(Dateiname));

    Autoanzahl = 0;
    const qint64 posAnzahl = Profil::markeSuchen();
    qint64 posGeld = -1;
    // A damaged profile gets no window: nothing of it may be shown as read, nor saved.
    if (posAnzahl >= 0 && !Profil::autosLesen(posAnzahl, posGeld)) return NichtKorrekt;
    for (int i = 0; i < Autoanzahl; ++i)
        autoAnhaengen(Autoliste[i].LangerName, true);
    if (!katalogAnhaengen(this)) return NichtKorrekt;

    if (posAnzahl >= 0) {
        Profil::Werte werte;
        if (!Profil::werteLesen(posGeld, werte)) return NichtKorrekt;
        Text2()->setText(QString::number(werte.geld));
        bildSetzen(werte.bild);
        m_lage = {posAnzahl, posGeld, werte.posRest};
    }
    return std::nullopt;
}

std::optional<QString> SaveGames::angezeigt()
{
    Level()->setCurrentRow(m_fortschritt);
    // Without its marker the profile is shown, but nothing says where its parts lie.
    if (m_lage.PosAnzahl < 0) return NichtKorrekt;
    return std::nullopt;
}

Speicherergebnis SaveGames::speichern()
{
    // Without the marker nothing says where cars, money and name lie, so nothing is rebuilt.
    if (!m_lage.vollstaendig()) return Speicherergebnis::stillAbgelehnt();

    const int bild = bildnummer();
    const QString name = Profil::nameBereinigen(Text1()->text());
    Text1()->setText(name);

    const QString dateiname = QString::number(bild) + name + QStringLiteral(".sav");
    if (fremdeDatei(Ladeverzeichnis + dateiname)) {
        Speicherergebnis ergebnis =
            Speicherergebnis::abgelehnt(QStringLiteral("a file of that name already exists"));
        ergebnis.neuerDateiname = dateiname;
        return ergebnis;
    }

    const int fortschritt = std::max(0, Level()->currentRow());
    Profil::missionenSchreiben(fortschritt);

    QString geldText = Text2()->text();
    const quint32 geld = Profil::geldAusText(geldText);
    Text2()->setText(geldText);

    if (!Profil::neuAufbauen(m_lage, angekreuzt(), geld, bild, name)) {
        Speicherergebnis ergebnis =
            Speicherergebnis::abgelehnt(QStringLiteral("the profile does not fit in memory"));
        ergebnis.neuerDateiname = dateiname;
        return ergebnis;
    }
    return Speicherergebnis::gespeichert(dateiname);
}

void SaveGames::geschrieben(const QString& pfad)
{
    Editorfenster::geschrieben(pfad);
    // Only a path written to is the window's own: a failed save to a name claims nothing.
    m_geschrieben << pfad;
}

Auszug SavAuszug()
{
    Auszug auszug;
    const qint64 posAnzahl = Profil::markeSuchen();
    qint64 posGeld = -1;
    Profil::Werte werte;
    if (posAnzahl < 0 || !Profil::autosLesen(posAnzahl, posGeld) ||
        !Profil::werteLesen(posGeld, werte)) {
        auszug.fehler = NichtKorrekt;
        return auszug;
    }
    QJsonArray autos;
    for (int i = 0; i < Autoanzahl; ++i) {
        const AutoDaten& eintrag = Autoliste[i];
        autos.append(QJsonObject{{"longName", eintrag.LangerName},
                                 {"shortName", eintrag.KurzerName},
                                 {"textures", eintrag.Texturen},
                                 {"drivingProperties", eintrag.Fahreigenschaften}});
    }
    auszug.felder = QJsonObject{{"kind", "sav"},
                                {"name", Profil::nameAusDateiname(Dateiname)},
                                {"money", qint64(werte.geld)},
                                {"picture", werte.bild},
                                {"progress", Profil::fortschrittLesen()},
                                {"cars", autos}};
    return auszug;
}
