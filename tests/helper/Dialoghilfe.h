#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>

// Answers the dialogs of a test. Message boxes and the open-file dialog take the next queued
// answer through their helpers' seams and are never shown; the program's own windows (and, on
// request, real boxes and file dialogs) are shown and a timer acts on them. A dialog that finds
// no fitting answer is noted as unexpected, gets Cancel, and fails the running test.
namespace Dialoghilfe {

struct Gesehen
{
    QString klasse; // "QMessageBox", "QFileDialog", or the class of another window
    QString titel;
    QString text;
    bool erwartet = true;
    QMessageBox::StandardButtons knoepfe; // of a message box
    QString details;                      // below a message box's text
    QString verzeichnis;                  // start directory of a file dialog
    QStringList filter;                   // name filters of a file dialog
    QString ausfuehrlich;                 // a message box's detailed text
};

void antworte(QMessageBox::StandardButton knopf);
// A path relative to the dialog's start directory, or absolute.
void dateiWaehlen(const QString& pfad);
void dialogAbbrechen();
// Any other action on the next real modal window.
void mitFenster(std::function<void(QWidget*)> aktion);
// Shows real message boxes and file dialogs, answered by the timer, for the few tests that check
// a real one's texts and buttons. Off again after zuruecksetzen().
void echteDialoge(bool echt);

const QList<Gesehen>& gesehen();
// Texts of the message boxes seen, in order.
QStringList meldungen();
bool allesBeantwortet();
void zuruecksetzen();

// Installs the seams and the timer; the test programs' set-up calls it once.
void einrichten();

} // namespace Dialoghilfe
