#pragma once

#include <QObject>

#include <functional>

struct Dateiart;
class QMdiSubWindow;

// "Save Changes?" when an editor's window is about to close, for whatever reason.
// Installed on the window's subwindow by the frame, from the window's row of the dispatch table.
class Schliessfrage : public QObject
{
    Q_OBJECT

public:
    // `speichern` runs Save and says whether it succeeded; `geschlossen` runs when the window
    // is let go.
    Schliessfrage(QMdiSubWindow* fenster, const Dateiart& art, std::function<bool()> speichern,
                  std::function<void()> geschlossen);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    bool darfSchliessen();

    QMdiSubWindow* m_fenster;
    bool (*m_schreiber)();
    bool m_speichertZuerst;
    std::function<bool()> m_speichern;
    std::function<void()> m_geschlossen;
};
