#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

// Answers the real modal dialogs of a test: a timer finds the active modal widget and acts on
// it with the next queued answer. A modal widget with no answer queued is rejected and noted.
namespace Dialoghilfe {

struct Gesehen
{
    QString klasse; // "QMessageBox", "QFileDialog", or the class of an unexpected window
    QString titel;
    QString text;
    bool erwartet = true;
};

void antworte(QMessageBox::StandardButton knopf);
void dateiWaehlen(const QString& pfad);
void dialogAbbrechen();
// Any other action on the next modal widget.
void mitFenster(std::function<void(QWidget*)> aktion);

const QList<Gesehen>& gesehen();
// Texts of the message boxes seen, in order.
QStringList meldungen();
bool allesBeantwortet();
void zuruecksetzen();

} // namespace Dialoghilfe
