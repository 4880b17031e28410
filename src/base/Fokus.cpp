#include "base/Fokus.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QWidget>

namespace Fokus {
namespace {

class Umleitung : public QObject
{
public:
    Umleitung(QWidget* quelle, QWidget* ziel) : QObject(quelle), m_ziel(ziel) {}

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        Q_UNUSED(objekt);
        if (ereignis->type() != QEvent::FocusIn) return false;
        m_ziel->setFocus();
        // Swallowed: a box that saw the focus arrive would start a caret it no longer has.
        return true;
    }

private:
    QWidget* m_ziel;
};

constexpr char Verborgen[] = "brevantoVerborgen";

bool istVerborgen(const QObject* objekt)
{
    return objekt->property(Verborgen).toBool();
}

// A widget as Qt's accessibility shows any plain widget, less its hidden children.
class OhneVerborgene : public QAccessibleWidget
{
public:
    using QAccessibleWidget::QAccessibleWidget;

    int childCount() const override { return int(kinder().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> k = kinder();
        return index >= 0 && index < k.size() ? QAccessible::queryAccessibleInterface(k[index])
                                              : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* kind) const override
    {
        return kind ? int(kinder().indexOf(qobject_cast<QWidget*>(kind->object()))) : -1;
    }

private:
    // Qt's own choice of children: the child widgets that are no window of their own.
    QList<QWidget*> kinder() const
    {
        QList<QWidget*> ergebnis;
        for (QObject* o : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w && !w->isWindow() && !istVerborgen(w)) ergebnis << w;
        }
        return ergebnis;
    }
};

bool hatVerborgene(const QWidget* widget)
{
    for (const QObject* o : widget->children())
        if (istVerborgen(o)) return true;
    return false;
}

QAccessibleInterface* fabrik(const QString&, QObject* objekt)
{
    auto* widget = qobject_cast<QWidget*>(objekt);
    return widget && hatVerborgene(widget) ? new OhneVerborgene(widget) : nullptr;
}

} // namespace

void verbergen(QWidget* faenger)
{
    static const bool eingerichtet = [] {
        QAccessible::installFactory(fabrik);
        return true;
    }();
    Q_UNUSED(eingerichtet);
    faenger->setProperty(Verborgen, true);
    QWidget* eltern = faenger->parentWidget();
    if (!eltern || !QAccessible::isActive()) return;
    // A view of the parent made before now still lists the box: the next one will not.
    QAccessibleInterface* sicht = QAccessible::queryAccessibleInterface(eltern);
    if (sicht && !dynamic_cast<OhneVerborgene*>(sicht))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(sicht));
}

void umleiten(QWidget* quelle, QWidget* ziel)
{
    quelle->installEventFilter(new Umleitung(quelle, ziel));
}

bool verborgen(const QWidget* w)
{
    return istVerborgen(w);
}

} // namespace Fokus
