#include "profile/Sav.h"

#include "base/Daten.h"
#include "base/Feldtabelle.h"
#include "base/Meldung.h"
#include "profile/Auto.h"
#include "profile/Autoliste.h"
#include "profile/Profil.h"
#include "profile/SaveGames.h"

#include "ui_SaveGames.h"

#include <QButtonGroup>
#include <QJsonArray>

#include <memory>

using namespace Daten;

Editorfenster* SavNeuesFenster()
{
    return new SaveGames;
}

Ergebnis<> SaveGames::fuellen()
{
    Feldtabelle::Fuellung fuellung(*m_felder);
    geaendertZuruecksetzen();
    m_lage = {};
    ui->ListAutobesitz->clear();

    ui->Level->setCurrentRow(Profil::fortschrittLesen());
    m_felder->zeigen(ui->Text1, Profil::nameAusDateiname(Dateiname));

    const Profil::Befund befund = Profil::lesen(Autos);
    // A damaged profile gets no window: nothing of it may be shown as read, nor saved.
    if (befund.beschaedigt) return Fehlschlag(Meldung::nichtKorrekt());
    for (int i = 0; i < Autos.Autoanzahl; ++i)
        autoEinfuegen(Autos.Autoliste[i].LangerName, true);
    if (!katalogAnhaengen(*this)) return Fehlschlag(Meldung::nichtKorrekt());

    const bool markeDa = befund.lage.vollstaendig();
    m_felder->zeigen(ui->Text2, markeDa ? QString::number(befund.werte.geld) : QString(),
                     befund.lage.PosGeld);
    bildSetzen(markeDa ? befund.werte.bild : 0);
    m_lage = befund.lage;
    return {};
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
    const Profil::Geld geld = Profil::geldAusText(ui->Text2->text());
    ui->Text2->setText(geld.text);
    return geld.wert;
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
    if (!Profil::neuAufbauen(Autos, m_lage, angekreuzt(), geld, bild,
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

Auszug SavAuszug()
{
    // Without a window: a table of its own.
    const auto autos = std::make_unique<Autotabelle>();
    const Profil::Befund befund = Profil::lesen(*autos);
    if (befund.beschaedigt || !befund.lage.vollstaendig())
        return Auszug::abgelehnt(Meldung::nichtKorrekt());
    return Auszug::aus<SavSatz>([&befund, &autos](SavSatz& satz) {
        satz = {Profil::nameAusDateiname(Dateiname),
                befund.werte.geld,
                befund.werte.bild,
                Profil::fortschrittLesen(),
                {}};
        satz.autos.reserve(autos->Autoanzahl);
        for (int i = 0; i < autos->Autoanzahl; ++i) {
            const AutoDaten& a = autos->Autoliste[i];
            satz.autos.append({a.LangerName, a.KurzerName, a.Texturen, a.Fahreigenschaften});
        }
    });
}

QJsonObject alsJson(const SavSatz& satz)
{
    QJsonArray autos;
    for (const SavAuto& a : satz.autos)
        autos.append(QJsonObject{{QStringLiteral("longName"), a.langerName},
                                 {QStringLiteral("shortName"), a.kurzerName},
                                 {QStringLiteral("textures"), a.texturen},
                                 {QStringLiteral("drivingProperties"), a.fahreigenschaften}});
    return QJsonObject{
        {QStringLiteral("kind"), QStringLiteral("sav")}, {QStringLiteral("name"), satz.name},
        {QStringLiteral("money"), qint64(satz.geld)},    {QStringLiteral("picture"), satz.bild},
        {QStringLiteral("progress"), satz.fortschritt},  {QStringLiteral("cars"), autos}};
}
