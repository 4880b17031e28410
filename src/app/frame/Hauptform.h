#pragma once

#include "app/files/Dispatch.h"
#include "app/files/Dokument.h"
#include "base/Vergleich.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>

namespace Ui {
class Hauptform;
}
class QMdiArea;
class QMdiSubWindow;
class Hintergrund;
class Editorfenster;
class Plattenabgleich;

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

    // Puts the frame where it stood at the last exit, on a screen that still exists; the first
    // time, centred on the screen, so the first message box stands over it.
    void lageWiederherstellen();

    QMdiArea* mdiBereich() const;
    Hintergrund* hintergrund() const;
    // The subwindow of the open editor, or none; with a name, only when it shows that window.
    QMdiSubWindow* editorFenster() const;
    QMdiSubWindow* editorFenster(const QString& name) const;
    // The open editor window, or none.
    Editorfenster* editor() const;

    // The open dialog's filters, from the kinds of the frame's table.
    QString filterliste() const;

    // What the frame does when the game writes the open file.
    Plattenabgleich* plattenabgleich() const { return m_abgleich; }

protected:
    void resizeEvent(QResizeEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;
    void dragEnterEvent(QDragEnterEvent* ereignis) override;
    void dropEvent(QDropEvent* ereignis) override;

private:
    friend class Plattenabgleich;

    void ladeschritt();
    // Open from a whole path, once no editor is open any more.
    void pfadLaden(const QString& pfad);
    void fensterOeffnen(const Dateiart& art);
    // Close: no editor is open any more.
    void geschlossen();

    void hilfemenueVerbinden();
    // The language choice: applied at once to every window, and kept in the settings.
    void spracheVerbinden();
    void hintergrundBenennen();
    // The standard keys of the menu items, and F10 for the menu bar.
    void tastenSetzen();
    void tastenFreigeben(QWidget* sub) const;
    // The recent files in the File menu, from the settings.
    void zuletztZeigen();
    // The status line after a written save: the boxes whose typed text was not stored as it
    // stood, what was saved, the backup.
    void gespeichertMelden(bool ersetzt, const QStringList& anders);
    // The Edit menu works on the open editor's history.
    void bearbeitenmenueVerbinden();
    void bearbeitenmenueZeigen();
    // The record and bytes Save would write from the window, without writing.
    // The close question's details: the lines of what Save would change, or why there are none.
    QString aenderungsdetails();

    std::unique_ptr<Ui::Hauptform> ui;
    Hintergrund* m_hintergrund = nullptr;
    QMdiSubWindow* m_hintergrundFenster = nullptr;
    Dokument m_dokument;
    // The one open editor: its window, its subwindow and the row it was made from.
    QPointer<Editorfenster> m_editor;
    QPointer<QMdiSubWindow> m_editorFenster;
    const Dateiart* m_art = nullptr;
    QList<QAction*> m_zuletzt;
    Plattenabgleich* m_abgleich = nullptr;
};
