#pragma once

#include "app/Dateistand.h"
#include "app/Dispatch.h"
#include "base/Ergebnis.h"
#include "base/Vergleich.h"

#include <QHash>

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>

namespace Ui {
class Hauptform;
}
class QMdiArea;
class QMdiSubWindow;
class Hintergrund;
class Editorfenster;

// The multiple-document frame: menus, the File commands and the editors' windows.
class Hauptform : public QMainWindow
{
    Q_OBJECT

public:
    explicit Hauptform(const std::vector<Dateiart>& tabelle = Dispatch::tabelle(),
                       QWidget* parent = nullptr);
    ~Hauptform() override;

    // The File menu.
    void Oeffnen();
    // Closes the open editor after the close question; true when none is left open, so the
    // command that asked may go on. Sets Abbruch to the opposite.
    bool Schliessen();
    // True unless a failure was reported.
    bool Speichern();
    // Lists the backups of the open file (of every file when none is open) and puts the chosen
    // one back in place, then opens it.
    void Wiederherstellen();
    // Shows what Save would change in the file on disk, without saving.
    void AenderungenZeigen();
    void Beenden();

    // What Save would change in the open file on disk, one line each as `--diff` prints them:
    // the window stores its controls into the image, as before the close question, and that is
    // compared with the file as the disk holds it now. Why it cannot be said otherwise.
    Ergebnis<QStringList> ungespeicherteAenderungen();

    // Open from the point where the dialog has returned directory and file name.
    void dateiOeffnen(const QString& verzeichnis, const QString& dateiname);
    // Open a path given from outside (command line, drop): the same, after the close question.
    void pfadOeffnen(const QString& pfad);

    QMdiArea* mdiBereich() const;
    Hintergrund* hintergrund() const;
    // The subwindow of the open editor, or none; with a name, only when it shows that window.
    QMdiSubWindow* editorFenster() const;
    QMdiSubWindow* editorFenster(const QString& name) const;
    // The open editor window, or none.
    Editorfenster* editor() const;

    // Looks at the image the window stored, before Save writes it: a reason refuses the save.
    // The window's Save writes whatever its rules stored; --apply refuses what the editor could
    // not open again.
    using Pruefung = std::function<Ergebnis<>()>;
    void vorDemSchreibenPruefen(Pruefung pruefung);

    // Open's part of the document state, for the file at `pfad` as read into the image, or
    // none open when it could not be read. The kind of the file, when `tabelle` knows it.
    // `--dump` and `--apply` read a file through it too.
    static const Dateiart* geoeffnet(const std::vector<Dateiart>& tabelle,
                                     const QString& verzeichnis, const QString& pfad,
                                     const Ergebnis<qint64>& laenge);
    // The folder of `pfad` as Open keeps it, with its separator at the end.
    static QString verzeichnisVon(const QString& pfad);

    // The open dialog's filters, from the kinds of the frame's table.
    QString filterliste() const;
    static QString umbenennungsMeldung(const QString& dateiname, const QString& neuerName);
    static QString speicherfehlerMeldung(const QString& pfad, const QString& beschreibung);
    static QString fremdeAenderungFrage();
    // Why a rename failed: the file under the old name stays, and why; the new one went again.
    static QString alterNameBehaltenMeldung(const QString& pfad, const QString& grund);

protected:
    void resizeEvent(QResizeEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;
    void dragEnterEvent(QDragEnterEvent* ereignis) override;
    void dropEvent(QDropEvent* ereignis) override;

private:
    void ladeschritt();
    // Open from a whole path, once no editor is open any more.
    void pfadLaden(const QString& pfad);
    void fensterOeffnen(const Dateiart& art);
    // Close's part of the document state: no editor is open any more.
    void geschlossen();
    bool fehlschlagMelden(const QString& beschreibung);
    // What this window read or last wrote at `pfad`; none for a path it does not know.
    const Dateistand* stand(const QString& pfad) const;
    // A file is there that this window does not know.
    bool fremdeDatei(const QString& pfad) const;
    // Whether the known file at `pfad` may be replaced: it is still what was read or written
    // there, or the user says so.
    bool darfErsetzen(const QString& pfad);
    bool unveraendert(const QString& pfad) const;
    // After a rename: removes the file under the old name, once a copy of it is kept. Why it
    // had to stay, when it did (on Windows, too, because the game holds it open).
    Ergebnis<> alterNameEntfernen();

    void hilfemenueVerbinden();
    // The Edit menu works on the open editor's history.
    void bearbeitenmenueVerbinden();
    void bearbeitenmenueZeigen();
    // The record and bytes Save would write from the window, without writing.
    Ergebnis<Vergleich::Stand> fensterstand(Editorfenster& fenster);
    // The close question's details: the lines of what Save would change, or why there are none.
    QString aenderungsdetails();

    std::unique_ptr<Ui::Hauptform> ui;
    Hintergrund* m_hintergrund = nullptr;
    QMdiSubWindow* m_hintergrundFenster = nullptr;
    std::vector<Dateiart> m_tabelle;
    // The one open editor: its window, its subwindow and the row it was made from.
    QPointer<Editorfenster> m_editor;
    QPointer<QMdiSubWindow> m_editorFenster;
    const Dateiart* m_art = nullptr;
    // The files as this window read or last wrote them, by path; a path counts as the
    // window's own only while its entry is here and its bytes are still these.
    QHash<QString, Dateistand> m_staende;
    Pruefung m_vorDemSchreiben;
};
