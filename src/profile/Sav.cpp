#include "profile/Sav.h"

#include "base/Daten.h"
#include "base/Felder.h"
#include "base/Feldtabelle.h"
#include "base/Meldung.h"
#include "profile/Auto.h"
#include "profile/Autoliste.h"
#include "profile/Profil.h"
#include "profile/SaveGames.h"

#include "ui_SaveGames.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>

using namespace Daten;

Editorfenster* SavNeuesFenster()
{
    return new SaveGames;
}

std::optional<QString> SaveGames::fuellen()
{
    Feldtabelle::Fuellung fuellung(*m_felder);
    geaendertZuruecksetzen();
    m_lage = {};
    ui->ListAutobesitz->clear();

    ui->Level->setCurrentRow(Profil::fortschrittLesen());
    m_felder->zeigen(ui->Text1, Profil::nameAusDateiname(Dateiname));

    const Profil::Befund befund = Profil::lesen();
    // A damaged profile gets no window: nothing of it may be shown as read, nor saved.
    if (befund.beschaedigt) return Meldung::nichtKorrekt();
    for (int i = 0; i < Autoanzahl; ++i)
        autoEinfuegen(Autoliste[i].LangerName, true);
    if (!katalogAnhaengen(this)) return Meldung::nichtKorrekt();

    const bool markeDa = befund.lage.vollstaendig();
    m_felder->zeigen(ui->Text2, markeDa ? QString::number(befund.werte.geld) : QString(),
                     befund.lage.PosGeld);
    bildSetzen(markeDa ? befund.werte.bild : 0);
    m_lage = befund.lage;
    return std::nullopt;
}

std::optional<QString> SaveGames::angezeigt()
{
    ui->Level->scrollToItem(ui->Level->currentItem());
    // Without its marker the profile is shown, but nothing says where its parts lie.
    if (!m_lage.vollstaendig()) return Meldung::nichtKorrekt();
    return std::nullopt;
}

QString SaveGames::nameUebernehmen()
{
    const bool bearbeitet = m_felder->bearbeitet(ui->Text1);
    const QString name = Profil::nameBereinigen(ui->Text1->text());
    ui->Text1->setText(name);
    // Still the user's until it is stored.
    ui->Text1->setModified(bearbeitet);
    return name;
}

std::optional<quint32> SaveGames::geldUebernehmen()
{
    if (!m_felder->bearbeitet(ui->Text2)) return std::nullopt;
    QString text = ui->Text2->text();
    const quint32 geld = Profil::geldAusText(text);
    ui->Text2->setText(text);
    return geld;
}

Speicherergebnis SaveGames::speichern()
{
    // Without the marker nothing says where cars, money and name lie, so nothing is rebuilt;
    // the user must learn that the edits did not reach the file.
    if (!m_lage.vollstaendig()) {
        return Speicherergebnis::abgelehnt(
            QStringLiteral("the profile has no \"PlayerInfo\" marker, so nothing says where its "
                           "cars, money and name lie"));
    }

    const int bild = bildnummer();
    const bool nameBearbeitet = m_felder->bearbeitet(ui->Text1);
    const QString name = nameUebernehmen();
    // Whether another profile carries that name is the frame's to judge: it knows which files
    // it read and wrote.
    const QString dateiname = QString::number(bild) + name + QStringLiteral(".sav");

    // Untouched fields keep their stored bytes: the missions as they are, the money and the
    // name as the file holds them.
    if (m_felder->bearbeitet(ui->Level))
        Profil::missionenSchreiben(std::max(0, ui->Level->currentRow()));
    const std::optional<quint32> geld = geldUebernehmen();
    if (!Profil::neuAufbauen(m_lage, angekreuzt(), geld, bild,
                             nameBearbeitet ? std::optional(name) : std::nullopt)) {
        return Speicherergebnis::abgelehnt(QStringLiteral("the profile does not fit in memory"),
                                           dateiname);
    }
    gespeichertZeigen(name);
    return Speicherergebnis::gespeichert(dateiname);
}

void SaveGames::gespeichertZeigen(const QString& name)
{
    m_felder->zeigen(ui->Text1, name);
    m_felder->zeigen(ui->Text2, ui->Text2->text(), m_lage.PosGeld);
    m_felder->unberuehrt(ui->Level);
    m_felder->unberuehrt(m_bildgruppe);
    m_felder->unberuehrt(ui->ListAutobesitz);
}

namespace {

template <class T> T* kind(Editorfenster& fenster, const QString& name)
{
    return fenster.findChild<T*>(name);
}

constexpr char NamenBox[] = "Text1";
constexpr char GeldBox[] = "Text2";

Felder::Fehler bildWaehlen(Editorfenster& fenster, const Felder::Aenderung& a)
{
    return Felder::druecken(
        kind<QAbstractButton>(fenster, QStringLiteral("OptionBild%1").arg(a.wert.toInteger())),
        a.wert);
}

Felder::Fehler fortschrittWaehlen(Editorfenster& fenster, const Felder::Aenderung& a)
{
    return Felder::waehlen(kind<QListWidget>(fenster, QStringLiteral("Level")),
                           int(a.wert.toInteger(-1)), a.wert);
}

// A car of the profile by position; a catalogue car by its long name, after the profile's own,
// and where several share that name by its place among them.
Felder::Fehler autoAnkreuzen(Editorfenster& fenster, const Felder::Aenderung& a)
{
    auto* liste = kind<QListWidget>(fenster, QStringLiteral("ListAutobesitz"));
    if (a.katalogname.isEmpty())
        return Felder::ankreuzen(liste, a.stellen[0], a.wert.toBool(), Felder::kompakt(a.wert));
    QList<int> zeilen;
    // For a catalogue car `vorher` holds the number of the profile's own cars.
    for (int zeile = a.vorher.toInt(); liste && zeile < liste->count(); ++zeile)
        if (liste->item(zeile)->text() == a.katalogname) zeilen << zeile;
    if (a.vorkommen == 0 && zeilen.size() > 1)
        return QStringLiteral("%1 catalogue cars are named %2: give \"occurrence\" from 1 to %1")
            .arg(zeilen.size())
            .arg(Felder::kompakt(a.katalogname));
    const int stelle = std::max(a.vorkommen, 1) - 1;
    return Felder::ankreuzen(liste, stelle < zeilen.size() ? zeilen[stelle] : -1, a.wert.toBool(),
                             Felder::kompakt(a.katalogname));
}

// The texts of one car, changed together as one OK of Edit Car changes them.
Felder::Fehler autoBearbeiten(Editorfenster& fenster, int eintrag,
                              const QList<const Felder::Aenderung*>& aenderungen)
{
    auto* profil = qobject_cast<SaveGames*>(&fenster);
    const auto tippen = [&aenderungen](Autoboxen& boxen) {
        for (const Felder::Aenderung* a : aenderungen) {
            const QString text = a->wert.toString();
            if (a->muster.endsWith(QLatin1String(".longName")))
                Autotexte::langenNamenSetzen(boxen, text);
            else if (a->muster.endsWith(QLatin1String(".shortName")))
                boxen.kurzerName = text;
            else if (a->muster.endsWith(QLatin1String(".textures")))
                boxen.texturen = text;
            else
                boxen.fahreigenschaften = text;
        }
    };
    if (!profil || !profil->autoBearbeiten(eintrag, tippen))
        return QStringLiteral("the window has no car there");
    return std::nullopt;
}

const Felder::Beschreibung& felder()
{
    using Felder::Stellen;
    using Felder::Typ;
    static const Felder::Beschreibung beschreibung{
        .art = QStringLiteral("sav"),
        .listen = {{.muster = QStringLiteral("cars[]"),
                    .anzahl = Felder::aus<SavSatz>(
                        [](const SavSatz& satz, const Stellen&) { return int(satz.autos.size()); }),
                    .eintragSetzen = autoBearbeiten,
                    .namensfeld = QStringLiteral("longName"),
                    .wahlfeld = QStringLiteral("owned")}},
        .felder = {
            {.muster = QStringLiteral("name"),
             .typ = Typ::Text,
             .lesen = Felder::aus<SavSatz>(
                 [](const SavSatz& satz, const Stellen&) { return satz.name; }),
             .setzen = Felder::inBox<NamenBox>,
             .hoechstens = Profil::NameHoechstens},
            {.muster = QStringLiteral("money"),
             .typ = Typ::Zahl,
             .lesen = Felder::aus<SavSatz>(
                 [](const SavSatz& satz, const Stellen&) { return qint64(satz.geld); }),
             .setzen = Felder::inBox<GeldBox>},
            {.muster = QStringLiteral("picture"),
             .typ = Typ::Ganzzahl,
             .lesen = Felder::aus<SavSatz>(
                 [](const SavSatz& satz, const Stellen&) { return satz.bild; }),
             .setzen = bildWaehlen},
            {.muster = QStringLiteral("progress"),
             .typ = Typ::Ganzzahl,
             .lesen = Felder::aus<SavSatz>(
                 [](const SavSatz& satz, const Stellen&) { return satz.fortschritt; }),
             .setzen = fortschrittWaehlen},
            // The profile's own cars are all ticked; `--dump` does not say so.
            {.muster = QStringLiteral("cars[].owned"),
             .typ = Typ::Wahrheit,
             .lesen = Felder::aus<SavSatz>([](const SavSatz&, const Stellen&) { return true; }),
             .setzen = autoAnkreuzen,
             .verborgen = true},
            {.muster = QStringLiteral("cars[].longName"),
             .typ = Typ::Text,
             .lesen = Felder::aus<SavSatz>(
                 [](const SavSatz& satz, const Stellen& s) { return satz.autos[s[0]].langerName; }),
             .hoechstens = Autotexte::Jahrlaenge + 1 + Autotexte::ModellHoechstens},
            {.muster = QStringLiteral("cars[].shortName"),
             .typ = Typ::Text,
             .lesen = Felder::aus<SavSatz>(
                 [](const SavSatz& satz, const Stellen& s) { return satz.autos[s[0]].kurzerName; }),
             .hoechstens = Autotexte::KurzHoechstens},
            {.muster = QStringLiteral("cars[].textures"),
             .typ = Typ::Text,
             .lesen = Felder::aus<SavSatz>(
                 [](const SavSatz& satz, const Stellen& s) { return satz.autos[s[0]].texturen; }),
             .hoechstens = Autotexte::DateinameHoechstens},
            {.muster = QStringLiteral("cars[].drivingProperties"),
             .typ = Typ::Text,
             .lesen = Felder::aus<SavSatz>([](const SavSatz& satz, const Stellen& s) {
                 return satz.autos[s[0]].fahreigenschaften;
             }),
             .hoechstens = Autotexte::DateinameHoechstens},
        }};
    return beschreibung;
}

} // namespace

Auszug SavAuszug()
{
    const Profil::Befund befund = Profil::lesen();
    if (befund.beschaedigt || !befund.lage.vollstaendig())
        return Auszug::abgelehnt(Meldung::nichtKorrekt());
    return Auszug::aus<SavSatz>(felder(), [&befund](SavSatz& satz) {
        satz = {Profil::nameAusDateiname(Dateiname),
                befund.werte.geld,
                befund.werte.bild,
                Profil::fortschrittLesen(),
                {}};
        satz.autos.reserve(Autoanzahl);
        for (int i = 0; i < Autoanzahl; ++i) {
            const AutoDaten& a = Autoliste[i];
            satz.autos.append({a.LangerName, a.KurzerName, a.Texturen, a.Fahreigenschaften});
        }
    });
}
