/*
 * Keeps the main window and its display function in two globals, set and cleared together, and
 * falls back to a plain show() without them.
 */
#include "base/Rahmen.h"

#include "base/Einheiten.h"

#include <QMdiSubWindow>
#include <QPointer>

namespace Rahmen {
namespace {
// Turns null by itself once the main window is destroyed, so zeigen then takes the fallback.
QPointer<QWidget> g_hauptfenster;
Anzeiger g_anzeiger;
} // namespace

void registrieren(QWidget* hauptfenster, Anzeiger anzeiger)
{
    g_hauptfenster = hauptfenster;
    g_anzeiger = std::move(anzeiger);
}

void abmelden()
{
    g_hauptfenster = nullptr;
    g_anzeiger = nullptr;
}

void zeigen(QWidget* fenster)
{
    if (g_anzeiger && g_hauptfenster)
        g_anzeiger(fenster);
    else
        fenster->show();
}

void aussenGroesse(QWidget* fenster, int breite, int hoehe)
{
    QWidget* aussen = qobject_cast<QMdiSubWindow*>(fenster->parentWidget());
    (aussen ? aussen : fenster)->resize(Einheiten::groesse(breite, hoehe));
}

QWidget* hauptfenster()
{
    return g_hauptfenster;
}

} // namespace Rahmen
