#pragma once

#include "base/Meldungstexte.h"

#include <QMessageBox>
#include <QString>

#include <functional>

class QTextStream;
class QWidget;

// Plain message boxes with exactly the given texts; an empty title means none of its own.
namespace Meldung {

void zeigen(QWidget* besitzer, const QString& text, const QString& titel = {});
// The same words, with what the user needs to know besides (which file, why) below them.
void zeigen(QWidget* besitzer, const QString& text, const QString& titel, const QString& details);
// With a list behind the box's Show Details... button (its detailed text).
void mitListeZeigen(QWidget* besitzer, const QString& text, const QString& titel,
                    const QString& ausfuehrlich);
// Below a refusal's own words: which file, and why where there is more to say than its name.
QString dateiUndGrund(const QString& pfad, const QString& grund = {});

enum class Antwort { Ja, Nein, Abbrechen };
// Yes, No and Cancel, no title of its own; `ausfuehrlich`: the detailed text, when not empty.
Antwort frage(QWidget* besitzer, const QString& text, const QString& ausfuehrlich = {});
enum class Ersetzen { Ja, Nein, Zusammenfuehren };
// Yes, No and Merge, no title of its own; No is the default. Merge is answered by the box's
// Apply button, captioned "Merge".
Ersetzen ersetzenFrage(QWidget* besitzer, const QString& text);
// Yes and No, no title of its own; No is the default, so a hasty Enter replaces nothing.
bool jaNein(QWidget* besitzer, const QString& text);

// The application's mode without a user (--apply) while one of these lives: every message is
// written to `ausgabe` instead of shown, and a question gets the answer that changes nothing
// (No, where the box has it).
class OhneBenutzer
{
public:
    explicit OhneBenutzer(QTextStream& ausgabe);
    ~OhneBenutzer();
    OhneBenutzer(const OhneBenutzer&) = delete;
    OhneBenutzer& operator=(const OhneBenutzer&) = delete;

    // How many messages were written.
    int meldungen() const { return m_meldungen; }

private:
    friend QMessageBox::StandardButton beantworten(OhneBenutzer&, const QMessageBox&);
    QTextStream& m_ausgabe;
    int m_meldungen = 0;
};

// Answers for tests, unset while a user sits at the window: asked with what the box would show
// instead of showing it; NoButton lets the real box be shown.
struct Anfrage
{
    QString titel;
    QString text;
    QMessageBox::StandardButtons knoepfe;
    QString details;           // shown below the text
    QString ausfuehrlich = {}; // the detailed text, behind Show Details...
};
using Testantwort = std::function<QMessageBox::StandardButton(const Anfrage&)>;
void testantwortSetzen(Testantwort antwort);

} // namespace Meldung
