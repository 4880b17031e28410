#include "Dialoghilfe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QPointer>
#include <QTimer>

#include <deque>

namespace Dialoghilfe {
namespace {

std::deque<std::function<void(QWidget*)>> g_antworten;
QList<Gesehen> g_gesehen;
// Guarded: the next box of a command often lives at the address of the one just closed.
QPointer<QWidget> g_zuletzt;

Gesehen beschreiben(QWidget* w)
{
    Gesehen g;
    g.klasse = QString::fromLatin1(w->metaObject()->className());
    g.titel = w->windowTitle();
    if (auto* box = qobject_cast<QMessageBox*>(w)) g.text = box->text();
    return g;
}

void pruefen()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || modal == g_zuletzt) return;
    g_zuletzt = modal;
    Gesehen g = beschreiben(modal);
    if (g_antworten.empty()) {
        g.erwartet = false;
        g_gesehen << g;
        QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
        return;
    }
    g_gesehen << g;
    auto aktion = std::move(g_antworten.front());
    g_antworten.pop_front();
    aktion(modal);
}

void starten()
{
    static QTimer* timer = [] {
        auto* t = new QTimer(qApp);
        t->setInterval(5);
        QObject::connect(t, &QTimer::timeout, [] {
            // A widget that was answered may be gone; forget it when it is not modal anymore.
            if (QApplication::activeModalWidget() != g_zuletzt) g_zuletzt = nullptr;
            pruefen();
        });
        t->start();
        return t;
    }();
    Q_UNUSED(timer);
}

} // namespace

void mitFenster(std::function<void(QWidget*)> aktion)
{
    starten();
    g_antworten.push_back(std::move(aktion));
}

void antworte(QMessageBox::StandardButton knopf)
{
    mitFenster([knopf](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box || !box->button(knopf)) {
            QMetaObject::invokeMethod(w, "reject", Qt::QueuedConnection);
            return;
        }
        QMetaObject::invokeMethod(box->button(knopf), "click", Qt::QueuedConnection);
    });
}

void dateiWaehlen(const QString& pfad)
{
    mitFenster([pfad](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        if (!dialog) {
            QMetaObject::invokeMethod(w, "reject", Qt::QueuedConnection);
            return;
        }
        dialog->selectFile(pfad);
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
}

void dialogAbbrechen()
{
    mitFenster([](QWidget* w) { QMetaObject::invokeMethod(w, "reject", Qt::QueuedConnection); });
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
    if (!g_antworten.empty()) return false;
    for (const Gesehen& g : g_gesehen)
        if (!g.erwartet) return false;
    return true;
}

void zuruecksetzen()
{
    g_antworten.clear();
    g_gesehen.clear();
    g_zuletzt = nullptr;
}

} // namespace Dialoghilfe
