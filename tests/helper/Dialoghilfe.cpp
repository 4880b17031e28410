/*
 * Answers message boxes, file dialogs and other modal windows for the tests from one queue. A test
 * queues its answers beforehand, in the order the dialogs will come. Functions set in Meldung and
 * StdDialoge answer requests directly, while a timer looks for real modal windows and answers
 * those. A dialog that the front answer does not suit is turned down, noted as unexpected and
 * fails the running test. einrichten has to run first, with a QApplication in place; zuruecksetzen
 * empties the queue and the notes.
 */
#include "Dialoghilfe.h"

#include "app/frame/StdDialoge.h"
#include "base/Meldung.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <deque>

namespace Dialoghilfe {
namespace {

enum class Art { Meldung, Datei, Fenster };

// One queued answer: knopf or pfad serves a request answered directly, echt a real window.
struct Antwort
{
    Art art;
    QMessageBox::StandardButton knopf = QMessageBox::NoButton;
    QString pfad; // empty for Cancel
    // On a real window; false when it does not fit the window.
    std::function<bool(QWidget*)> echt;
};

std::deque<Antwort> g_antworten;
QList<Gesehen> g_gesehen;
bool g_echt = false;
// Guarded: the next box of a command often lives at the address of the one just closed.
QPointer<QWidget> g_zuletzt;

bool vorne(Art art)
{
    return !g_antworten.empty() && g_antworten.front().art == art;
}

Antwort nehmen()
{
    Antwort a = std::move(g_antworten.front());
    g_antworten.pop_front();
    return a;
}

// Outside a test function there is nothing to fail; the note in gesehen() remains.
void unerwartet(Gesehen g)
{
    g.erwartet = false;
    g_gesehen << g;
    const QString meldung = QStringLiteral("Unanswered %1 \"%2\": \"%3\"")
                                .arg(g.klasse, g.titel, g.text.isEmpty() ? g.verzeichnis : g.text);
    if (QTest::currentTestFunction())
        QTest::qFail(qPrintable(meldung), __FILE__, __LINE__);
    else
        qWarning("%s", qPrintable(meldung));
}

// Cancel, or the box's only button.
QMessageBox::StandardButton notausgang(QMessageBox::StandardButtons knoepfe)
{
    if (knoepfe.testFlag(QMessageBox::Cancel)) return QMessageBox::Cancel;
    // Standard buttons are single bits, so doubling b tries them one after the other from the
    // lowest.
    for (uint b = QMessageBox::FirstButton; b <= QMessageBox::LastButton; b <<= 1)
        if (knoepfe.testFlag(QMessageBox::StandardButton(b))) return QMessageBox::StandardButton(b);
    return QMessageBox::Cancel;
}

QMessageBox::StandardButton meldungBeantworten(const Meldung::Anfrage& anfrage)
{
    // While dialogs are shown for real, nothing is taken from the queue here; the answer waits for
    // pruefen to find the window.
    if (g_echt) return QMessageBox::NoButton;
    Gesehen g;
    g.klasse = QStringLiteral("QMessageBox");
    g.titel = anfrage.titel;
    g.text = anfrage.text;
    g.details = anfrage.details;
    g.knoepfe = anfrage.knoepfe;
    g.ausfuehrlich = anfrage.ausfuehrlich;
    if (vorne(Art::Meldung)) {
        // The answer is used up even if the box lacks this button; the box then counts as
        // unexpected.
        const QMessageBox::StandardButton knopf = nehmen().knopf;
        if (anfrage.knoepfe.testFlag(knopf)) {
            g_gesehen << g;
            return knopf;
        }
    }
    unerwartet(g);
    return notausgang(anfrage.knoepfe);
}

std::optional<QString> dateiBeantworten(const StdDialoge::Anfrage& anfrage)
{
    // No value means not answered here, whereas the empty path returned further down is a Cancel.
    if (g_echt) return std::nullopt;
    Gesehen g;
    g.klasse = QStringLiteral("QFileDialog");
    g.titel = anfrage.titel;
    g.verzeichnis = anfrage.verzeichnis;
    g.filter = anfrage.filter;
    if (!vorne(Art::Datei)) {
        unerwartet(g);
        return QString();
    }
    g_gesehen << g;
    return nehmen().pfad;
}

Gesehen beschreiben(QWidget* w)
{
    Gesehen g;
    g.klasse = QString::fromLatin1(w->metaObject()->className());
    g.titel = w->windowTitle();
    if (auto* box = qobject_cast<QMessageBox*>(w)) {
        g.text = box->text();
        g.details = box->informativeText();
        g.ausfuehrlich = box->detailedText();
        g.knoepfe = box->standardButtons();
    }
    if (auto* dialog = qobject_cast<QFileDialog*>(w)) {
        g.verzeichnis = dialog->directory().absolutePath();
        g.filter = dialog->nameFilters();
    }
    return g;
}

void ablehnen(QWidget* w)
{
    // Queued, so the window closes from the event loop and not in the middle of the timer's slot.
    QMetaObject::invokeMethod(w, "reject", Qt::QueuedConnection);
}

// A real modal window: the program's own, or a box or file dialog while they are shown for real.
void fensterBeantworten(QWidget* modal)
{
    const Gesehen g = beschreiben(modal);
    // With real dialogs the kind of the front answer is not compared; its echt decides whether it
    // fits the window, and the answer is used up either way.
    if (vorne(Art::Fenster) || (g_echt && !g_antworten.empty())) {
        if (nehmen().echt(modal)) {
            g_gesehen << g;
            return;
        }
    }
    unerwartet(g);
    ablehnen(modal);
}

void pruefen()
{
    // A window that was answered may be gone; forget it when it is not modal anymore.
    if (QApplication::activeModalWidget() != g_zuletzt) g_zuletzt = nullptr;
    QWidget* modal = QApplication::activeModalWidget();
    // A window just answered stays up until its queued click or reject has run. Without the
    // comparison the next tick would spend another answer on it.
    if (!modal || !modal->isVisible() || modal == g_zuletzt) return;
    // Noted before answering, because an action that runs an event loop lets the timer call
    // pruefen again.
    g_zuletzt = modal;
    fensterBeantworten(modal);
}

} // namespace

void einrichten()
{
    Meldung::testantwortSetzen(meldungBeantworten);
    StdDialoge::testantwortSetzen(dateiBeantworten);
    // qApp owns the timer, so it ends with the application.
    auto* timer = new QTimer(qApp);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, pruefen);
    timer->start();
}

void mitFenster(std::function<void(QWidget*)> aktion)
{
    // Counts as answered whatever aktion does; closing the window is left to aktion.
    g_antworten.push_back({Art::Fenster, QMessageBox::NoButton, {}, [aktion](QWidget* w) {
                               aktion(w);
                               return true;
                           }});
}

void antworte(QMessageBox::StandardButton knopf)
{
    g_antworten.push_back({Art::Meldung, knopf, {}, [knopf](QWidget* w) {
                               auto* box = qobject_cast<QMessageBox*>(w);
                               // button() gives null for a button the box does not have, and the
                               // answer then does not fit.
                               if (!box || !box->button(knopf)) return false;
                               QMetaObject::invokeMethod(box->button(knopf), "click",
                                                         Qt::QueuedConnection);
                               return true;
                           }});
}

void dateiWaehlen(const QString& pfad)
{
    g_antworten.push_back({Art::Datei, QMessageBox::NoButton, pfad, [pfad](QWidget* w) {
                               auto* dialog = qobject_cast<QFileDialog*>(w);
                               if (!dialog) return false;
                               dialog->selectFile(pfad);
                               QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
                               return true;
                           }});
}

void dialogAbbrechen()
{
    // The empty path is the Cancel for a direct request; the function rejects a real file dialog.
    g_antworten.push_back({Art::Datei, QMessageBox::NoButton, {}, [](QWidget* w) {
                               if (!qobject_cast<QFileDialog*>(w)) return false;
                               ablehnen(w);
                               return true;
                           }});
}

void echteDialoge(bool echt)
{
    g_echt = echt;
}

const QList<Gesehen>& gesehen()
{
    return g_gesehen;
}

QStringList meldungen()
{
    QStringList texte;
    for (const Gesehen& g : g_gesehen)
        if (g.klasse == QLatin1String("QMessageBox")) texte << g.text;
    return texte;
}

bool allesBeantwortet()
{
    // An answer left over means that an expected dialog never came.
    if (!g_antworten.empty()) return false;
    for (const Gesehen& g : g_gesehen)
        if (!g.erwartet) return false;
    return true;
}

void zuruecksetzen()
{
    g_antworten.clear();
    g_gesehen.clear();
    g_echt = false;
    g_zuletzt = nullptr;
}

} // namespace Dialoghilfe
