#include "base/Fokus.h"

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

} // namespace

void umleiten(QWidget* quelle, QWidget* ziel)
{
    quelle->installEventFilter(new Umleitung(quelle, ziel));
}

} // namespace Fokus
