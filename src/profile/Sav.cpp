#include "profile/Sav.h"

#include "base/Daten.h"
#include "base/Meldung.h"
#include "base/Rahmen.h"
#include "profile/Auto.h"
#include "profile/Autoliste.h"
#include "profile/Profil.h"
#include "profile/SaveGames.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>

using namespace Daten;

namespace {

QPointer<SaveGames> g_fenster;
// Where the open profile's parts lie; incomplete when its marker was not found.
Profil::Lage g_lage;
// The path this window last saved to; saving there again is no collision.
QString g_zuletztGespeichert;

const QString NichtKorrekt = QStringLiteral("This File is not correct!");

void nichtKorrekt()
{
    Meldung::zeigen(Rahmen::hauptfenster(), NichtKorrekt);
}

// A damaged profile gets no window: nothing of it may be shown as read, nor saved.
void verwerfen(SaveGames* fenster)
{
    delete fenster;
    nichtKorrekt();
}

bool gleicheDatei(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty()) return false;
    if (a == b) return true;
    const QFileInfo infoA(a);
    const QFileInfo infoB(b);
    return infoA.exists() && infoB.exists() && infoA == infoB;
}

// Another profile already carries the name: saving must not replace it.
bool fremdeDatei(const QString& pfad)
{
    return QFileInfo::exists(pfad) && !gleicheDatei(pfad, Ladepfad) &&
           !gleicheDatei(pfad, g_zuletztGespeichert);
}

} // namespace

SaveGames* offenesProfil()
{
    return g_fenster;
}

void SavEinlesen()
{
    auto* fenster = new SaveGames;
    g_fenster = fenster;
    g_lage = {};
    g_zuletztGespeichert.clear();
    if (QWidget* haupt = Rahmen::hauptfenster()) fenster->setWindowIcon(haupt->windowIcon());
    fenster->setWindowTitle(Dateiname);
    fenster->texteSetzen();

    const int fortschritt = Profil::fortschrittLesen();
    fenster->Text1()->setText(Profil::nameAusDateiname(Dateiname));

    Autoanzahl = 0;
    const qint64 posAnzahl = Profil::markeSuchen();
    qint64 posGeld = -1;
    if (posAnzahl >= 0 && !Profil::autosLesen(posAnzahl, posGeld)) return verwerfen(fenster);
    for (int i = 0; i < Autoanzahl; ++i)
        fenster->autoAnhaengen(Autoliste[i].LangerName, true);
    if (!katalogAnhaengen()) {
        delete fenster;
        nichtKorrekt();
        return;
    }

    if (posAnzahl >= 0) {
        Profil::Werte werte;
        if (!Profil::werteLesen(posGeld, werte)) return verwerfen(fenster);
        fenster->Text2()->setText(QString::number(werte.geld));
        fenster->bildSetzen(werte.bild);
        g_lage = {posAnzahl, posGeld, werte.posRest};
    }

    Rahmen::zeigen(fenster);
    Rahmen::aussenGroesse(fenster, 6850, 4035);
    fenster->Level()->setCurrentRow(fortschritt);
    if (posAnzahl < 0) nichtKorrekt();
}

bool SavSpeichern()
{
    SaveGames* fenster = g_fenster;
    // Without the marker nothing says where cars, money and name lie, so nothing is rebuilt.
    if (!fenster || !g_lage.vollstaendig()) return false;

    const int bild = fenster->bildnummer();
    const QString name = Profil::nameBereinigen(fenster->Text1()->text());
    fenster->Text1()->setText(name);

    const QString dateiname = QString::number(bild) + name + QStringLiteral(".sav");
    Pfad = Ladeverzeichnis + dateiname;
    neuerDateiname = dateiname;
    if (fremdeDatei(Pfad)) {
        Err.setzen(Fehlernummer::DateiExistiert,
                   QStringLiteral("a file of that name already exists"));
        return false;
    }

    const int fortschritt = std::max(0, fenster->Level()->currentRow());
    Profil::missionenSchreiben(fortschritt);

    QString geldText = fenster->Text2()->text();
    const quint32 geld = Profil::geldAusText(geldText);
    fenster->Text2()->setText(geldText);

    if (!Profil::neuAufbauen(g_lage, fenster->angekreuzt(), geld, bild, name)) {
        Err.setzen(Fehlernummer::ZuGross, QStringLiteral("the profile does not fit in memory"));
        return false;
    }
    g_zuletztGespeichert = Pfad;
    return true;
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
