/*
 * Reacts when the open file is written or removed on disk while its window is open. The watch
 * reports to geschrieben() or entfernt(), which put what there is to say in m_text, m_zeilen and
 * m_neuLadbar; leisteZeigen() then hands these to the notice. Reload and Merge both back up the
 * window's version first and then go through laden(), which ends in vonVorn(), so that watching
 * starts afresh from the loaded file. geoeffnet() has to come before any notice, because it
 * creates the strip.
 */
#include "app/frame/Plattenabgleich.h"

#include "app/cli/Aenderungen.h"
#include "app/files/Abgleich.h"
#include "app/files/Aufraeumen.h"
#include "app/files/Dateizugriff.h"
#include "app/files/Einstellungen.h"
#include "app/files/Sicherungen.h"
#include "app/frame/Hauptform.h"
#include "app/frame/PlattenLeiste.h"
#include "base/Daten.h"
#include "base/Editorfenster.h"
#include "base/Meldung.h"
#include "base/Vergleich.h"
#include "base/Verlauf.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMdiSubWindow>
#include <QStatusBar>

#include <algorithm>

using namespace Daten;

namespace {

// The reason given with both backups of the window's version. A message in zusammenfuehren()
// quotes it word for word, so the two have to change together.
const QString VorDemNeuLaden = QStringLiteral("before reload");

QString inAnfuehrung(const QString& pfad)
{
    return u'"' + QDir::toNativeSeparators(pfad) + u'"';
}

} // namespace

Plattenabgleich::Plattenabgleich(Hauptform& rahmen) : QObject(&rahmen), m_rahmen(rahmen)
{
    connect(&m_wache, &Plattenwache::geschrieben, this, &Plattenabgleich::geschrieben);
    connect(&m_wache, &Plattenwache::entfernt, this, &Plattenabgleich::entfernt);
    // A write the system did not tell of (a network folder, a program that keeps the file's
    // times) is found when the player comes back from the game.
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState zustand) {
                if (zustand == Qt::ApplicationActive) nachsehen();
            });
}

Plattenabgleich::~Plattenabgleich() = default;

// May be called again for the same subwindow: only a new one gets a strip and connections, so no
// signal is connected twice. The watch is restarted in either case.
void Plattenabgleich::geoeffnet(QMdiSubWindow* sub)
{
    if (sub != m_sub) {
        m_sub = sub;
        m_alteNamen.clear();
        m_alteGemeldet.clear();
        m_leiste = new PlattenLeiste(sub);
        // A new subwindow has not been grown for a notice yet; a height left from the one before
        // would make groesseAnpassen() shrink it.
        m_leistenhoehe = 0;
        // At the top of the subwindow, above the form, which keeps its designed size.
        if (auto* spalte = qobject_cast<QBoxLayout*>(sub->layout()))
            spalte->insertWidget(0, m_leiste);
        connect(m_leiste, &PlattenLeiste::neuLaden, this, &Plattenabgleich::neuLaden);
        connect(m_leiste, &PlattenLeiste::zusammenfuehren, this, &Plattenabgleich::zusammenfuehren);
        connect(m_leiste, &PlattenLeiste::ignorieren, this, &Plattenabgleich::ignorieren);
        // Whether Merge is offered depends on unsaved changes, so a notice already on screen is
        // shown anew when the editor reports its changed state.
        if (Editorfenster* fenster = m_rahmen.editor())
            connect(fenster, &Editorfenster::geaendertGemeldet, this, [this] {
                if (m_leiste && m_leiste->isVisible()) leisteZeigen();
            });
    }
    vonVorn();
}

// Restarts the watch on the current name and keeps an eye on the name the file was saved away
// from. Saved from A to B, A gets a watch of its own; saved back from B to A, B gets one and A's
// is dropped, as the main watch covers it again.
void Plattenabgleich::gespeichert(const QString& alt)
{
    // The window's own save is no write of the game's.
    vonVorn();
    if (!alt.isEmpty() && QFileInfo(alt) != QFileInfo(Pfad) && alt != Pfad) {
        auto wache = std::make_unique<Plattenwache>();
        wache->beobachten(alt);
        connect(wache.get(), &Plattenwache::geschrieben, this,
                [this](const QString& pfad, const QByteArray& bytes) {
                    alterNameGeschrieben(pfad, bytes);
                });
        m_alteNamen.push_back(std::move(wache));
    }
    // A new name's own file is no longer one the game wrote under the old.
    std::erase_if(m_alteNamen,
                  [](const auto& w) { return QFileInfo(w->pfad()) == QFileInfo(Pfad); });
}

// Forgets what was told, so the next differing write or removal is reported again, and takes back
// the height the notice added.
void Plattenabgleich::vonVorn()
{
    m_wache.beobachten(Pfad);
    m_gemeldet.reset();
    m_entferntGemeldet = false;
    if (m_leiste) {
        m_leiste->hide();
        groesseAnpassen();
    }
}

// Clearing m_sub makes the next geoeffnet() build a new strip. The old one is not deleted here,
// since it is a child of its subwindow and goes with it.
void Plattenabgleich::geschlossen()
{
    m_wache.beenden();
    m_alteNamen.clear();
    m_alteGemeldet.clear();
    m_sub = nullptr;
    m_leiste = nullptr;
}

// Reads and parses the file at each call, so the answer holds for that moment only; a read or a
// parse that fails gives false.
bool Plattenabgleich::zusammenfuehrbar() const
{
    const Dateiart* art = m_rahmen.m_art;
    if (!art || !art->auszug || !m_rahmen.editor() || !m_rahmen.editor()->beschreibung())
        return false;
    const Ergebnis<QByteArray> bytes = Dateizugriff::lesen(Pfad);
    return bytes && Vergleich::ausBytes(*bytes, Dateizugriff::dateiname(Pfad), art->auszug);
}

// Handles one reported write in order: drop what does not concern this window or was already told,
// keep a backup, describe the changes, then reload silently or show the notice.
void Plattenabgleich::geschrieben(const QString& pfad, const QByteArray& bytes)
{
    Editorfenster* fenster = m_rahmen.editor();
    const Dateiart* art = m_rahmen.m_art;
    if (!fenster || !art || !art->auszug || pfad != Pfad) return;
    // The file is there again, so a later removal is worth telling once more.
    m_entferntGemeldet = false;
    if (m_gemeldet == bytes) return;
    const QByteArray& bekannt = m_rahmen.m_dokument.zuletztGelesen();
    // Say the window read A. The game writes B and the notice appears; it writes A again and the
    // notice goes; a second B is then told anew, because m_gemeldet was emptied in between.
    if (m_rahmen.m_dokument.zuletzt() == pfad && bytes == bekannt) {
        // Written back as this window knows it: nothing is lost either way, and a notice of
        // an earlier write of the game's is no longer true.
        if (m_gemeldet && m_leiste) {
            m_leiste->hide();
            groesseAnpassen();
        }
        m_gemeldet.reset();
        return;
    }
    // Noted before anything is shown, so a later look that finds the same bytes ends at the
    // comparison above.
    m_gemeldet = bytes;
    // Every version the game writes while the file is open is kept, within the usual bounds.
    const auto gesichert = Sicherungen::anlegen(pfad, bytes, QStringLiteral("written by the game"));
    if (gesichert) Sicherungen::aufraeumen(pfad);
    const QString name = Dateizugriff::dateiname(pfad);
    const Ergebnis<Vergleich::Stand> vorher = Vergleich::ausBytes(bekannt, name, art->auszug);
    const Ergebnis<Vergleich::Stand> nachher = Vergleich::ausBytes(bytes, name, art->auszug);
    if (!nachher) {
        m_text = tr("The game changed this file on disk, and the editor cannot read what it "
                    "wrote: %1")
                     .arg(nachher.error());
        m_zeilen.clear();
    } else {
        m_text = tr("The game changed this file on disk:");
        // Fields are compared only if both versions can be read and are of the same kind;
        // otherwise the notice stands without lines.
        m_zeilen = vorher && Vergleich::gleicheArt(*vorher, *nachher)
                       ? Vergleich::zeilen(Vergleich::vergleichen(*vorher, *nachher))
                       : QStringList();
    }
    // Said, not hidden: the player decides knowing that this version has no copy.
    if (!gesichert) m_text = tr("Not kept as a backup (%1). %2").arg(gesichert.error(), m_text);
    // Reload is offered only for bytes that could be parsed; otherwise the notice merely informs.
    m_neuLadbar = nachher.has_value();
    // Reloading without asking needs all four: a readable file, a backup of it, the setting
    // switched on and no unsaved changes. If one is missing, the player gets the notice.
    if (m_neuLadbar && gesichert && Einstellungen::automatischNeuLaden() && !fenster->geaendert()) {
        // Nothing of the player's can be lost: the window shows what it last read or wrote,
        // which is kept as a backup all the same.
        if (!fensterSichern()) return;
        // A failed laden() has already put its reason in m_text, so showing the notice is enough.
        if (const Ergebnis<> geladen = laden(); !geladen) return leisteZeigen();
        // m_zeilen still holds the changes found above, as a successful laden() hides the notice
        // but leaves its lines alone.
        m_rahmen.statusBar()->showMessage(
            tr("Reloaded %1, as the game changed it: %2.")
                .arg(inAnfuehrung(Pfad),
                     m_zeilen.isEmpty()
                         ? tr("no field")
                         : PlattenLeiste::gekuerzt(m_zeilen).join(QStringLiteral("; "))));
        return;
    }
    leisteZeigen();
}

// Told once, until a write or vonVorn() clears the flag. m_gemeldet is emptied so that a file
// coming back with the bytes last told of is reported again. With m_neuLadbar false, neither
// Reload nor Merge is offered.
void Plattenabgleich::entfernt(const QString& pfad)
{
    if (pfad != Pfad || !m_leiste || m_entferntGemeldet) return;
    m_entferntGemeldet = true;
    m_gemeldet.reset();
    m_neuLadbar = false;
    m_text = tr("The file has been deleted or renamed by another program. The window stays "
                "open; Save writes the file again.");
    m_zeilen.clear();
    leisteZeigen();
}

// Covers the old names as well as the open file, since the game may have written any of them while
// the editor was in the background.
void Plattenabgleich::nachsehen()
{
    m_wache.nachsehen();
    for (const auto& wache : m_alteNamen)
        wache->nachsehen();
}

// Reports a write to a name this window no longer edits, once for each new content of that name.
// The window's own content is not touched, and Reload and Merge stay hidden because the bytes
// belong to another file.
void Plattenabgleich::alterNameGeschrieben(const QString& pfad, const QByteArray& bytes)
{
    if (!m_leiste || !QFileInfo::exists(pfad)) return;
    if (const auto alt = m_alteGemeldet.constFind(pfad);
        alt != m_alteGemeldet.cend() && *alt == bytes)
        return;
    m_alteGemeldet.insert(pfad, bytes);
    // What the game wrote there is the game's progress: kept, and never removed by this window.
    const auto gesichert = Sicherungen::anlegen(pfad);
    if (gesichert) Sicherungen::aufraeumen(pfad);
    m_neuLadbar = false;
    m_text = tr("The game wrote this profile under its old name %1. This window edits %2; the "
                "file the game wrote is left as it is.")
                 .arg(inAnfuehrung(Dateizugriff::dateiname(pfad)),
                      inAnfuehrung(Dateizugriff::dateiname(Pfad)));
    if (!gesichert) m_text += tr(" It is not kept as a backup: %1").arg(gesichert.error());
    m_zeilen.clear();
    leisteZeigen();
}

// Merge is offered only on top of Reload and only with unsaved changes: without any, there is
// nothing to set again and Reload does the same job.
void Plattenabgleich::leisteZeigen()
{
    Editorfenster* fenster = m_rahmen.editor();
    if (!m_leiste || !fenster) return;
    m_leiste->zeigen(m_text, m_zeilen, m_neuLadbar, m_neuLadbar && fenster->geaendert());
    groesseAnpassen();
}

// Resizes the subwindow by the difference between the notice's height now and m_leistenhoehe, the
// part already added. With a spacing of 6, a notice of 60 adds 66; if it grows to 90, 30 more are
// added; once hidden, all 96 are taken off. A size the player chose in the meantime is thus kept.
void Plattenabgleich::groesseAnpassen()
{
    if (!m_sub || !m_leiste) return;
    // The form keeps its designed size: the subwindow grows by the notice and shrinks again.
    int hoehe = 0;
    // isVisibleTo() asks whether the strip itself is hidden, not whether it is on screen, so the
    // height is also right while the subwindow is not shown.
    if (m_leiste->isVisibleTo(m_sub)) {
        const int breite = m_rahmen.editor() ? m_rahmen.editor()->width() : m_sub->width();
        // The text wraps, so its height depends on the width. The editor's width is used, as the
        // strip may not have been laid out yet; the size hint stands in when the layout gives no
        // usable height.
        int eigene = m_leiste->layout()->totalHeightForWidth(breite);
        if (eigene <= 0) eigene = m_leiste->sizeHint().height();
        m_leiste->setFixedHeight(eigene);
        hoehe = eigene + (m_sub->layout() ? std::max(0, m_sub->layout()->spacing()) : 0);
    }
    if (hoehe == m_leistenhoehe) return;
    m_sub->resize(m_sub->width(), m_sub->height() + hoehe - m_leistenhoehe);
    m_leistenhoehe = hoehe;
    // Grown past the frame's bottom, it moves up so that the form stays in sight.
    if (const QWidget* bereich = m_sub->parentWidget()) {
        // With the subwindow's bottom at 720 and the area's at 699, it moves up by 21, from y 50
        // to 29. From y 10 it stops at 0, so the title bar stays within reach.
        const int ueber = m_sub->geometry().bottom() - bereich->rect().bottom();
        if (ueber > 0) m_sub->move(m_sub->x(), std::max(0, m_sub->y() - ueber));
    }
}

// Has to run before laden(), which refills the window from the file. Without unsaved changes the
// bytes last read or written are what is kept. On false the player has already seen the reason, so
// callers simply stop.
bool Plattenabgleich::fensterSichern()
{
    Editorfenster* fenster = m_rahmen.editor();
    QByteArray bytes = m_rahmen.m_dokument.zuletztGelesen();
    if (fenster && m_rahmen.m_art && fenster->geaendert()) {
        const Ergebnis<Vergleich::Stand> stand =
            m_rahmen.m_dokument.fensterstand(*m_rahmen.m_art, *fenster);
        if (stand) bytes = stand->bild;
    }
    if (const auto gesichert = Sicherungen::anlegen(Pfad, bytes, VorDemNeuLaden); !gesichert) {
        // Nothing is taken over the player's version unless it is kept.
        Meldung::zeigen(&m_rahmen, gesichert.error());
        return false;
    }
    Sicherungen::aufraeumen(Pfad);
    return true;
}

// Opens the path again, refills the same editor and makes the result the new unedited state. Where
// opening or filling fails, the notice's text is set here and Reload is withdrawn, so callers only
// need leisteZeigen().
Ergebnis<> Plattenabgleich::laden()
{
    Editorfenster* fenster = m_rahmen.editor();
    if (!fenster) return Fehlschlag(tr("no file is open"));
    const QString pfad = Pfad;
    const Ergebnis<const Dateiart*> art = m_rahmen.m_dokument.pfadOeffnen(pfad);
    // The kinds are compared by address. A file that now counts as another kind cannot fill this
    // editor, so it is refused even though it could be opened.
    if (!art || *art != m_rahmen.m_art) {
        const QString grund = art ? tr("the file is of another kind") : art.error();
        m_text = tr("The game's file cannot be loaded: %1").arg(grund);
        m_zeilen.clear();
        m_neuLadbar = false;
        return Fehlschlag(grund);
    }
    if (const Ergebnis<> gefuellt = fenster->fuellen(); !gefuellt) {
        m_text = tr("The game's file cannot be loaded: %1").arg(gefuellt.error());
        m_zeilen.clear();
        m_neuLadbar = false;
        return gefuellt;
    }
    // The recorded steps belong to the content just replaced; undoing them would put old values
    // into the game's file.
    fenster->verlauf()->leeren();
    fenster->geaendertSetzen(false);
    // Only after a successful fill: it hides the notice and takes the loaded file as the watch's
    // new starting point.
    vonVorn();
    m_rahmen.bearbeitenmenueZeigen();
    return {};
}

// Asks only if there are unsaved changes to give up. The backup comes next, and without it nothing
// is loaded.
void Plattenabgleich::neuLaden()
{
    Editorfenster* fenster = m_rahmen.editor();
    if (!fenster) return;
    if (fenster->geaendert() &&
        !Meldung::jaNein(&m_rahmen,
                         tr("Reload the file as the game wrote it? Your unsaved changes are kept "
                            "as a backup (File > Restore Backup...).")))
        return;
    if (!fensterSichern()) return;
    if (const Ergebnis<> geladen = laden(); !geladen) return leisteZeigen();
    m_rahmen.statusBar()->showMessage(tr("Reloaded %1.").arg(inAnfuehrung(Pfad)));
}

// Merges three versions: what was last read (basis), the window's (meins) and the game's (spiel).
// The player's changes are set again on top of the game's file. A field read as 100, edited to 150
// and written by the game as 120 ends at 150, and its Undo gives 120.
void Plattenabgleich::zusammenfuehren()
{
    Editorfenster* fenster = m_rahmen.editor();
    const Dateiart* art = m_rahmen.m_art;
    if (!fenster || !art || !art->auszug || !fenster->beschreibung()) return;
    const QString name = Dateizugriff::dateiname(Pfad);
    // Both versions are taken before laden(), which replaces the bytes last read as well as the
    // window's content.
    const Ergebnis<Vergleich::Stand> basis =
        Vergleich::ausBytes(m_rahmen.m_dokument.zuletztGelesen(), name, art->auszug);
    const Ergebnis<Vergleich::Stand> meins =
        m_rahmen.m_dokument.fensterstand(*m_rahmen.m_art, *fenster);
    if (!basis || !meins) {
        Meldung::zeigen(
            &m_rahmen,
            tr("Your changes cannot be merged: %1").arg(basis ? meins.error() : basis.error()));
        return;
    }
    // Keeps the very image the merge takes its changes from, so the backup matches what is set
    // again.
    if (const auto gesichert = Sicherungen::anlegen(Pfad, meins->bild, VorDemNeuLaden);
        !gesichert) {
        Meldung::zeigen(&m_rahmen, gesichert.error());
        return;
    }
    Sicherungen::aufraeumen(Pfad);
    if (const Ergebnis<> geladen = laden(); !geladen) return leisteZeigen();
    // After laden() the image buffer holds the game's file, so this extract is the third side of
    // the comparison.
    const Auszug spiel = art->auszug(Daten::Bild::puffer());
    if (!spiel) return leisteZeigen();
    const Felder::Beschreibung& beschreibung = *fenster->beschreibung();
    const Abgleich::Plan plan = Abgleich::planen(beschreibung, basis->auszug->felder(),
                                                 meins->auszug->felder(), spiel->felder());
    const Aenderungen::Pruefung pruefung = Aenderungen::pruefen(plan.aenderungen, spiel);
    // Gathers the changes that could not be carried over: those the plan lost, those the check
    // refused and, in the loop, those the editor would not take.
    QStringList nicht = plan.verloren + pruefung.fehler;
    int gesetzt = 0;
    // Each field is a step of its own, so Undo takes back any one of them, and a conflict's
    // Undo gives the game's value.
    for (const Aenderungen::Aenderung& a : pruefung.aenderungen) {
        if (const Ergebnis<> eingetragen = Aenderungen::eintragen(*fenster, beschreibung, {a});
            !eingetragen)
            nicht << eingetragen.error();
        else
            ++gesetzt;
        // Ends the run, so that the next field's entry does not join this one's Undo step.
        fenster->verlauf()->laufBeenden();
    }
    m_rahmen.bearbeitenmenueZeigen();
    const QString ergebnis =
        tr("Merged: the game's file, with %1 of your changes set again.").arg(gesetzt);
    // Nothing needs the player's attention, so the status bar is enough; laden() has already
    // hidden the notice.
    if (plan.konflikte.isEmpty() && nicht.isEmpty()) {
        m_rahmen.statusBar()->showMessage(ergebnis);
        return;
    }
    m_text = ergebnis;
    m_zeilen.clear();
    if (!plan.konflikte.isEmpty()) {
        m_text += tr(" Both changed these; yours are kept, Undo gives the game's:");
        for (const Abgleich::Konflikt& k : plan.konflikte)
            m_zeilen << Abgleich::zeile(k);
    }
    if (!nicht.isEmpty()) {
        m_zeilen << tr("Not set again (your version is kept as the backup \"before reload\"):");
        m_zeilen << nicht;
    }
    // The game's file is already in the window, so there is nothing left to reload or merge.
    m_neuLadbar = false;
    // Shown directly with `alle` set, because leisteZeigen() would cut the list and hide fields
    // the player has to check.
    m_leiste->zeigen(m_text, m_zeilen, false, false, true);
    groesseAnpassen();
}

// m_gemeldet is kept, so the same bytes do not bring the notice back, while a write with other
// content does.
void Plattenabgleich::ignorieren()
{
    // The file stays the game's: Save asks before it replaces it, as for any other change.
    if (m_leiste) {
        m_leiste->hide();
        groesseAnpassen();
    }
}
