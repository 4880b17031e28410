#pragma once

#include <QMdiSubWindow>
#include <QObject>
#include <QPointer>

#include <functional>

// Waits until a chosen subwindow has been painted on an exposed screen window, then prints when
// that was (microseconds since the epoch, so a script can subtract its own clock at the start)
// and the peak memory so far, and leaves the event loop. One watcher for the editor and for the
// bare program, so both are measured at the same point.
class Anzeigewache : public QObject
{
public:
    using Auswahl = std::function<bool(const QMdiSubWindow*)>;

    explicit Anzeigewache(Auswahl auswahl);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void melden();

    Auswahl m_auswahl;
    // The chosen subwindow once it has been painted.
    QPointer<const QMdiSubWindow> m_gemalt;
};
