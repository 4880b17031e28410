#include "app/frame/Hauptform.h"

#include "app/files/Dateizugriff.h"
#include "app/files/Einstellungen.h"
#include "app/files/Sicherungen.h"
#include "app/files/Wiederherstellung.h"
#include "app/frame/Adressen.h"
#include "app/frame/Hintergrund.h"
#include "app/frame/InfoFenster.h"
#include "app/frame/Kurzanleitung.h"
#include "app/frame/Link.h"
#include "app/frame/Plattenabgleich.h"
#include "app/frame/Schliessfrage.h"
#include "app/frame/Sicherungsdialog.h"
#include "app/frame/StdDialoge.h"
#include "base/Daten.h"
#include "base/Editorfenster.h"
#include "base/Einheiten.h"
#include "base/Meldung.h"
#include "base/Plattform.h"
#include "base/Sprache.h"
#include "base/Vergleich.h"
#include "base/Verlauf.h"
#include "ui_Hauptform.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QUndoStack>
#include <QUrl>

#include <algorithm>

using namespace Daten;

namespace {

// The file name as the caption, with Qt's place for the changed marker; a "[*]" in the name
// itself is doubled, so it shows as it is.
QString titelMitMarke(QString dateiname)
{
    return dateiname.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")) +
           QStringLiteral("[*]");
}

// A box the user typed into, with what was typed, before the window's writer stores it.
struct Getippt
{
    QPointer<QLineEdit> box;
    QString text;
};

QList<Getippt> getippteTexte(const Editorfenster& fenster)
{
    QList<Getippt> getippt;
    for (QLineEdit* box : fenster.findChildren<QLineEdit*>())
        if (box->isModified() && box->isVisibleTo(&fenster)) getippt.append({box, box->text()});
    return getippt;
}

// The boxes whose text the writer did not store as typed: it shows what it stored instead.
QList<Getippt> nichtWieGetippt(const QList<Getippt>& getippt)
{
    QList<Getippt> anders;
    for (const Getippt& g : getippt)
        if (g.box && g.box->text() != g.text) anders << g;
    return anders;
}

// A box whose text was not stored as typed keeps a sign of it, with what was stored, until
// its text changes: the status line alone goes with the next message, or is cut off.
void markieren(QLineEdit* box, const QString& getippt)
{
    const QLatin1String name("NichtWieGetippt");
    for (QAction* alt : box->actions())
        if (alt->objectName() == name) delete alt;
    auto* marke =
        new QAction(box->style()->standardIcon(QStyle::SP_MessageBoxWarning), QString(), box);
    marke->setObjectName(name);
    marke->setToolTip(
        QCoreApplication::translate("Hauptform", "Stored as \"%1\", not as typed (\"%2\")")
            .arg(box->text(), getippt));
    box->addAction(marke, QLineEdit::TrailingPosition);
    // Typing, paging to another record, undo: the box no longer shows what was stored then.
    QObject::connect(box, &QLineEdit::textChanged, marke, [box, marke] {
        box->removeAction(marke);
        marke->deleteLater();
    });
}

// A refusal in the player's words: the box it is about as its label shows it.
} // namespace

Hauptform::Hauptform(const std::vector<Dateiart>& tabelle, QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::Hauptform>()), m_dokument(tabelle)
{
    Einheiten::formLaden(*ui, this);
    setCentralWidget(ui->mdiBereich);
    ui->Strich1->setSeparator(true);
    ui->Strich2->setSeparator(true);
    // Before the sizes: the status line adds to the frame, not to the MDI area.
    statusBar()->setObjectName(QStringLiteral("Statuszeile"));
    // The whole line, however much of it the frame's width shows.
    connect(statusBar(), &QStatusBar::messageChanged, statusBar(), &QWidget::setToolTip);
    resize(Einheiten::pixel(9855), Einheiten::pixel(7815) + ui->menuBar->sizeHint().height());
    // The style's menu bar may take more than its size hint (Windows' takes a pixel more): the
    // MDI area keeps its designed size, the window grows by what the menu bar took.
    layout()->activate();
    resize(size() + Einheiten::groesse(9855, 7815) - ui->mdiBereich->size());

    connect(ui->OeffnenMNU, &QAction::triggered, this, &Hauptform::Oeffnen);
    connect(ui->SchliessenMNU, &QAction::triggered, this, &Hauptform::Schliessen);
    connect(ui->SpeichernMNU, &QAction::triggered, this, &Hauptform::Speichern);
    connect(ui->WiederherstellenMNU, &QAction::triggered, this, &Hauptform::Wiederherstellen);
    connect(ui->AenderungenMNU, &QAction::triggered, this, &Hauptform::AenderungenZeigen);
    connect(ui->BeendenMNU, &QAction::triggered, this, &Hauptform::Beenden);
    m_abgleich = new Plattenabgleich(*this);
    ui->AutomatischMNU->setCheckable(true);
    ui->AutomatischMNU->setChecked(Einstellungen::automatischNeuLaden());
    connect(ui->AutomatischMNU, &QAction::toggled, this,
            [](bool an) { Einstellungen::automatischNeuLadenSetzen(an); });
    hilfemenueVerbinden();
    spracheVerbinden();
    tastenSetzen();
    zuletztZeigen();
    bearbeitenmenueVerbinden();
    setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
    QApplication::setWindowIcon(windowIcon());
    ladeschritt();
}

Hauptform::~Hauptform() = default;

void Hauptform::ladeschritt()
{
    m_hintergrund = new Hintergrund(this, [this] { return editorFenster(); });
    m_hintergrund->setWindowIcon(windowIcon());
    m_hintergrundFenster = ui->mdiBereich->addSubWindow(m_hintergrund, Qt::FramelessWindowHint);
    m_hintergrundFenster->setWindowIcon(windowIcon());
    hintergrundBenennen();
    m_hintergrundFenster->resize(Einheiten::groesse(5085, 3435));
    // Without its system menu the panel has no close shortcut: it lives until the program ends.
    m_hintergrundFenster->setSystemMenu(nullptr);
    m_hintergrund->laden();
    m_hintergrundFenster->show();
    // The panel hands the focus on; queued, so the frame finishes activating it first.
    connect(ui->mdiBereich, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
        if (sub && sub == m_hintergrundFenster)
            QMetaObject::invokeMethod(m_hintergrund, &Hintergrund::fokusErhalten,
                                      Qt::QueuedConnection);
    });
}

void Hauptform::hilfemenueVerbinden()
{
    connect(ui->KurzanleitungMNU, &QAction::triggered, this, [this] {
        Kurzanleitung fenster(this);
        fenster.exec();
    });
    connect(ui->InfoMNU, &QAction::triggered, this, [this] {
        InfoFenster fenster(this);
        fenster.exec();
    });
    connect(ui->WebsiteMNU, &QAction::triggered, this,
            [] { Link::LinkOeffnen(Adressen::ProjektSeite()); });
    connect(ui->eMailMNU, &QAction::triggered, this,
            [] { Link::MailSchreiben(Adressen::ProjektMail()); });
}

void Hauptform::spracheVerbinden()
{
    auto* gruppe = new QActionGroup(this);
    const QList<std::pair<QAction*, QString>> wahlen = {{ui->SpracheSystemMNU, Sprache::System},
                                                        {ui->SpracheEnglischMNU, Sprache::Englisch},
                                                        {ui->SpracheDeutschMNU, Sprache::Deutsch}};
    const QString gewaehlt = Einstellungen::sprache();
    for (const auto& [eintrag, wahl] : wahlen) {
        gruppe->addAction(eintrag);
        eintrag->setChecked(wahl == gewaehlt);
        connect(eintrag, &QAction::triggered, this, [wahl] {
            Einstellungen::spracheSetzen(wahl);
            const QString sprache = Sprache::aufgeloest(wahl);
            if (sprache != Sprache::aktuell()) Sprache::einsetzen(sprache);
        });
    }
    Sprache::beiWechsel(this, [this] {
        ui->retranslateUi(this);
        hintergrundBenennen();
    });
}

void Hauptform::hintergrundBenennen()
{
    if (!m_hintergrundFenster) return;
    // Frameless, the panel shows no title; a screen reader says this one rather than the form's
    // designed name.
    m_hintergrundFenster->setWindowTitle(tr("Credits"));
    m_hintergrundFenster->setAccessibleName(m_hintergrundFenster->windowTitle());
}

void Hauptform::tastenSetzen()
{
    // The platform's own keys, so Close is Ctrl+F4 where that is the rule; the first of them is
    // the one the menu shows.
    const auto setzen = [](QAction* eintrag, QKeySequence::StandardKey taste,
                           const QKeySequence& ohneStandard = {}) {
        QList<QKeySequence> tasten = QKeySequence::keyBindings(taste);
        if (tasten.isEmpty() && !ohneStandard.isEmpty()) tasten << ohneStandard;
        eintrag->setShortcuts(tasten);
    };
    setzen(ui->OeffnenMNU, QKeySequence::Open);
    setzen(ui->SchliessenMNU, QKeySequence::Close);
    setzen(ui->SpeichernMNU, QKeySequence::Save);
    // Windows has no standard key to quit (Alt+F4 closes the frame there anyway).
    setzen(ui->BeendenMNU, QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q));
    setzen(ui->KurzanleitungMNU, QKeySequence::HelpContents);
    // F10 opens the first menu, as on the desktops without Alt navigation.
    auto* menueTaste = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menueTaste, &QShortcut::activated, this,
            [this] { ui->menuBar->setActiveAction(ui->DateiMNU->menuAction()); });
}

void Hauptform::zuletztZeigen()
{
    qDeleteAll(m_zuletzt);
    m_zuletzt.clear();
    const QStringList pfade = Einstellungen::zuletztGeoeffnet();
    if (pfade.isEmpty()) return;
    auto* strich = new QAction(this);
    strich->setObjectName(QStringLiteral("ZuletztStrich"));
    strich->setSeparator(true);
    m_zuletzt << strich;
    for (qsizetype i = 0; i < pfade.size(); ++i) {
        const QString pfad = pfade.at(i);
        QString name = QDir::toNativeSeparators(pfad);
        auto* eintrag = new QAction(
            QStringLiteral("&%1 ").arg(i + 1) + name.replace(u'&', QStringLiteral("&&")), this);
        eintrag->setObjectName(QStringLiteral("ZuletztMNU%1").arg(i + 1));
        // Queued: the menu closes before the close question or a message comes.
        connect(eintrag, &QAction::triggered, this, [this, pfad] {
            QMetaObject::invokeMethod(
                this, [this, pfad] { pfadOeffnen(pfad); }, Qt::QueuedConnection);
        });
        m_zuletzt << eintrag;
    }
    auto* ende = new QAction(this);
    ende->setObjectName(QStringLiteral("ZuletztEnde"));
    ende->setSeparator(true);
    m_zuletzt << ende;
    ui->DateiMNU->insertActions(ui->BeendenMNU, m_zuletzt);
}

void Hauptform::lageWiederherstellen()
{
    if (restoreGeometry(Einstellungen::fensterlage())) return;
    if (const QScreen* schirm = screen()) {
        QRect lage = frameGeometry();
        lage.moveCenter(schirm->availableGeometry().center());
        move(lage.topLeft());
    }
}

void Hauptform::gespeichertMelden(bool ersetzt, const QStringList& anders)
{
    // What the player must see first: the frame's width or a larger font cuts the line's end.
    QString text;
    if (!anders.isEmpty())
        text = tr("Not stored as typed: %1.").arg(anders.join(QStringLiteral(", "))) + u' ';
    text += tr("Saved \"%1\".").arg(QDir::toNativeSeparators(Pfad));
    if (ersetzt && Einstellungen::sicherungenBehalten() > 0)
        text += u' ' + tr("A backup of the file it replaced is kept (File > Restore Backup...).");
    statusBar()->showMessage(text);
}

void Hauptform::tastenFreigeben(QWidget* sub) const
{
    // The subwindow's own Close carries the keys of the menu's Close; both at once would make
    // each key ambiguous, and then neither works. The menu's does the same and shows them.
    QList<QKeySequence> belegt;
    for (const QAction* eintrag : ui->DateiMNU->actions())
        belegt << eintrag->shortcuts();
    for (QAction* eigene : sub->actions()) {
        QList<QKeySequence> frei = eigene->shortcuts();
        if (frei.removeIf([&belegt](const QKeySequence& taste) { return belegt.contains(taste); }))
            eigene->setShortcuts(frei);
    }
}

void Hauptform::bearbeitenmenueVerbinden()
{
    ui->Strich3->setSeparator(true);
    ui->RueckgaengigMNU->setShortcuts(QKeySequence::keyBindings(QKeySequence::Undo));
    ui->WiederholenMNU->setShortcuts(QKeySequence::keyBindings(QKeySequence::Redo));
    const auto verlauf = [this] { return editor() ? editor()->verlauf() : nullptr; };
    connect(ui->RueckgaengigMNU, &QAction::triggered, this, [verlauf] {
        if (Verlauf* v = verlauf()) v->rueckgaengig();
    });
    connect(ui->WiederholenMNU, &QAction::triggered, this, [verlauf] {
        if (Verlauf* v = verlauf()) v->wiederholen();
    });
    connect(ui->ZuruecksetzenMNU, &QAction::triggered, this, [verlauf] {
        if (Verlauf* v = verlauf()) v->zuruecksetzen();
    });
    bearbeitenmenueZeigen();
}

void Hauptform::bearbeitenmenueZeigen()
{
    const Verlauf* verlauf = editor() ? editor()->verlauf() : nullptr;
    // An access key the step's name would share is left to the first word.
    const auto mitTaste = [](QString text) {
        return text.replace(u'&', QLatin1String("&&")).prepend(u'&');
    };
    ui->RueckgaengigMNU->setText(mitTaste(verlauf ? verlauf->rueckgaengigText() : tr("Undo")));
    ui->WiederholenMNU->setText(mitTaste(verlauf ? verlauf->wiederholenText() : tr("Redo")));
    ui->RueckgaengigMNU->setEnabled(verlauf && verlauf->stapel()->canUndo());
    ui->WiederholenMNU->setEnabled(verlauf && verlauf->stapel()->canRedo());
    ui->ZuruecksetzenMNU->setEnabled(verlauf && verlauf->zuruecksetzbar());
}

QString Hauptform::filterliste() const
{
    return Dispatch::filterliste(m_dokument.tabelle());
}

void Hauptform::Oeffnen()
{
    if (!Schliessen()) return;
    QString verzeichnis = Einstellungen::letztesVerzeichnis();
    const QString name = StdDialoge::DateiOeffnenDialog(this, tr("Open..."), verzeichnis, QString(),
                                                        filterliste(), QString());
    if (name.isEmpty()) return;
    dateiOeffnen(verzeichnis, name);
}

void Hauptform::pfadOeffnen(const QString& pfad)
{
    if (!Schliessen()) return;
    pfadLaden(pfad);
}

void Hauptform::pfadLaden(const QString& pfad)
{
    dateiOeffnen(Dokument::verzeichnisVon(pfad), QFileInfo(pfad).fileName());
}

void Hauptform::dateiOeffnen(const QString& verzeichnis, const QString& name)
{
    // What the status line said was of the file before.
    statusBar()->clearMessage();
    Einstellungen::letztesVerzeichnisSetzen(verzeichnis);
    const QString vollerPfad = verzeichnis + name;
    const Ergebnis<const Dateiart*> art = m_dokument.oeffnen(verzeichnis, name);
    if (!art) {
        // A file that is gone goes from the recent files too.
        if (!QFileInfo::exists(vollerPfad)) Einstellungen::zuletztEntfernen(vollerPfad);
        zuletztZeigen();
        Meldung::zeigen(this, tr("Can not open the File!"), tr("Error!"),
                        Meldung::dateiUndGrund(vollerPfad, art.error()));
    } else if (*art) {
        fensterOeffnen(**art);
    } else {
        Meldung::zeigen(this, tr("Unknow File Type!"), tr("Error!"),
                        QDir::toNativeSeparators(vollerPfad));
    }
}

void Hauptform::fensterOeffnen(const Dateiart& art)
{
    std::unique_ptr<Editorfenster> neu = art.erzeugen();
    neu->setWindowIcon(windowIcon());
    neu = Editorfenster::oeffnen(std::move(neu), titelMitMarke(Dateiname), this, Pfad);
    if (!neu) return;
    // From here the subwindow owns it.
    Editorfenster* fenster = neu.release();
    QMdiSubWindow* sub = ui->mdiBereich->addSubWindow(fenster);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowIcon(windowIcon());
    tastenFreigeben(sub);
    sub->resize(fenster->bildschirmgroesse());
    sub->setWindowModified(fenster->geaendert());
    connect(fenster, &Editorfenster::geaendertGemeldet, sub, &QMdiSubWindow::setWindowModified);
    connect(fenster->verlauf(), &Verlauf::geaendert, this, &Hauptform::bearbeitenmenueZeigen);
    new Schliessfrage(
        sub, fenster, art.speichertZuerst, [this] { return Speichern(); },
        [this] { geschlossen(); }, [this] { return aenderungsdetails(); });
    m_editor = fenster;
    m_editorFenster = sub;
    m_art = &art;
    Einstellungen::zuletztMerken(Pfad);
    zuletztZeigen();
    bearbeitenmenueZeigen();
    sub->show();
    m_abgleich->geoeffnet(sub);
    fenster->gezeigt(this);
}

QMdiArea* Hauptform::mdiBereich() const
{
    return ui->mdiBereich;
}

Hintergrund* Hauptform::hintergrund() const
{
    return m_hintergrund;
}

QMdiSubWindow* Hauptform::editorFenster() const
{
    return m_editor ? m_editorFenster.data() : nullptr;
}

QMdiSubWindow* Hauptform::editorFenster(const QString& name) const
{
    return m_art && m_art->fenster == name ? editorFenster() : nullptr;
}

Editorfenster* Hauptform::editor() const
{
    return m_editorFenster ? m_editor.data() : nullptr;
}

bool Hauptform::Schliessen()
{
    QMdiSubWindow* sub = editorFenster();
    const bool weiter = !sub || sub->close();
    Abbruch = weiter ? Falsch : Wahr;
    return weiter;
}

void Hauptform::geschlossen()
{
    m_editor = nullptr;
    m_editorFenster = nullptr;
    m_art = nullptr;
    m_abgleich->geschlossen();
    m_dokument.geschlossen();
    bearbeitenmenueZeigen();
}

bool Hauptform::Speichern()
{
    const Dateiart* art = m_dokument.art();
    if (!art && Pfad.isEmpty()) {
        Meldung::zeigen(this, Dokument::speicherfehlerMeldung(Pfad, tr("no file is open")));
        return false;
    }
    Editorfenster* fenster = editor();
    Ergebnis<QString> gespeichert = QString();
    QList<Getippt> getippt;
    if (art) {
        // The window's controls are what gets stored; without the window there is nothing to
        // store, and the image must not go out with values that were never read from this file.
        if (!fenster || m_art != art) return true;
        getippt = getippteTexte(*fenster);
        const Speicherergebnis ergebnis = fenster->speichern();
        if (ergebnis) {
            // Whatever the disk says next, the image holds what the window shows.
            fenster->verlauf()->imBildGespeichert();
            gespeichert = *ergebnis;
        } else
            gespeichert = Fehlschlag(fenster->meldungMitBeschriftung(ergebnis));
    }
    const bool ersetzt = QFileInfo::exists(Pfad);
    const QString vorher = m_dokument.zuletzt();
    // Beside Yes and No, the game's file can be taken with the player's edits set again on it.
    bool zusammenfuehren = false;
    const Dokument::Speicherung speicherung = m_dokument.speichern(
        art, gespeichert, [this, fenster, &zusammenfuehren](const QString& frage) {
            if (!fenster || !m_abgleich->zusammenfuehrbar()) return Meldung::jaNein(this, frage);
            const Meldung::Ersetzen antwort = Meldung::ersetzenFrage(this, frage);
            zusammenfuehren = antwort == Meldung::Ersetzen::Zusammenfuehren;
            return antwort == Meldung::Ersetzen::Ja;
        });
    for (const QString& meldung : speicherung.meldungen)
        Meldung::zeigen(this, meldung);
    if (zusammenfuehren) m_abgleich->zusammenfuehren();
    if (!speicherung.geschrieben) return false;
    m_abgleich->gespeichert(vorher);
    if (fenster) {
        fenster->geschrieben(Pfad);
        fenster->verlauf()->gespeichert();
        // After a rename the window edits the file under its new name.
        fenster->setWindowTitle(titelMitMarke(Dateizugriff::dateiname(Pfad)));
    }
    if (Pfad != Ladepfad) {
        Einstellungen::zuletztEntfernen(Ladepfad);
        Einstellungen::zuletztMerken(Pfad);
        zuletztZeigen();
    }
    QStringList anders;
    for (const Getippt& g : nichtWieGetippt(getippt)) {
        anders << Felder::beschriftung(*g.box);
        markieren(g.box, g.text);
    }
    gespeichertMelden(ersetzt, anders);
    if (speicherung.nachtrag)
        statusBar()->showMessage(statusBar()->currentMessage() + u' ' + *speicherung.nachtrag);
    return true;
}

void Hauptform::Wiederherstellen()
{
    const QString original = editor() ? Pfad : QString();
    const Sicherungen::Bestand bestand = Sicherungen::erfassen(original);
    const QString hinweis = Sicherungen::indexschaden(original).value_or(
        Sicherungen::indexnachtrag(bestand.aufgenommen).value_or(QString()));
    Sicherungsdialog dialog(bestand.kopien, this, hinweis);
    if (dialog.exec() != QDialog::Accepted) return;
    const auto gewaehlt = dialog.gewaehlt();
    if (!gewaehlt) return;
    // Read before the close question: the Save it may run cleans up old copies, the chosen one
    // among them.
    const Sicherungen::Wiederherstellung wiederherstellung(*gewaehlt);
    const auto melden = [this, &gewaehlt](const QString& fehler) {
        Meldung::zeigen(this, gewaehlt->original.isEmpty()
                                  ? fehler
                                  : Dokument::speicherfehlerMeldung(gewaehlt->original, fehler));
    };
    if (const Ergebnis<>& moeglich = wiederherstellung.moeglich(); !moeglich)
        return melden(moeglich.error());
    if (!Schliessen()) return;
    if (const Ergebnis<> ausgefuehrt = wiederherstellung.ausfuehren(); !ausgefuehrt)
        return melden(ausgefuehrt.error());
    pfadLaden(gewaehlt->original);
}

Ergebnis<QStringList> Hauptform::ungespeicherteAenderungen()
{
    Editorfenster* fenster = editor();
    if (!fenster || !m_art || !m_art->auszug) return Fehlschlag(tr("no file is open"));
    const Ergebnis<Vergleich::Stand> nachher = m_dokument.fensterstand(*m_art, *fenster);
    if (!nachher) return Fehlschlag(nachher.error());
    if (!QFileInfo::exists(Pfad))
        return QStringList{tr("the file is not on disk: Save writes it anew")};
    const Ergebnis<QByteArray> aufPlatte = Dateizugriff::lesen(Pfad);
    if (!aufPlatte)
        return QStringList{tr("the file on disk cannot be read: %1").arg(aufPlatte.error())};
    const Ergebnis<Vergleich::Stand> vorher =
        Vergleich::ausBytes(*aufPlatte, Dateizugriff::dateiname(Pfad), m_art->auszug);
    if (!vorher) return QStringList{tr("the file on disk cannot be read: %1").arg(vorher.error())};
    return Vergleich::zeilen(Vergleich::vergleichen(*vorher, *nachher), Vergleich::Leser::Spieler);
}

QString Hauptform::aenderungsdetails()
{
    const Ergebnis<QStringList> zeilen = ungespeicherteAenderungen();
    if (!zeilen) return zeilen.error();
    if (zeilen->isEmpty()) return tr("Save would change nothing in the file.");
    return zeilen->join(u'\n');
}

void Hauptform::AenderungenZeigen()
{
    if (!editor()) return;
    const Ergebnis<QStringList> zeilen = ungespeicherteAenderungen();
    if (!zeilen) return Meldung::zeigen(this, zeilen.error(), tr("Changes"));
    const QString text = zeilen->isEmpty() ? tr("Save would change nothing in %1.").arg(Pfad)
                                           : tr("Save would change this in %1:").arg(Pfad);
    Meldung::mitListeZeigen(this, text, tr("Changes"), zeilen->join(u'\n'));
}

void Hauptform::Beenden()
{
    if (!Schliessen()) return;
    close();
}

void Hauptform::resizeEvent(QResizeEvent* ereignis)
{
    QMainWindow::resizeEvent(ereignis);
    if (m_hintergrund) m_hintergrund->anpassen();
}

void Hauptform::closeEvent(QCloseEvent* ereignis)
{
    if (Schliessen()) {
        Einstellungen::fensterlageSetzen(saveGeometry());
        ereignis->accept();
    } else {
        ereignis->ignore();
    }
}

void Hauptform::dragEnterEvent(QDragEnterEvent* ereignis)
{
    if (ereignis->mimeData()->hasUrls() && ereignis->mimeData()->urls().first().isLocalFile())
        ereignis->acceptProposedAction();
}

void Hauptform::dropEvent(QDropEvent* ereignis)
{
    const QList<QUrl> urls = ereignis->mimeData()->urls();
    if (urls.isEmpty() || !urls.first().isLocalFile()) return;
    ereignis->acceptProposedAction();
    pfadOeffnen(urls.first().toLocalFile());
}
