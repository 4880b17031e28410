#pragma once

#include <QObject>

#include <functional>

class Editorfenster;
class QMdiSubWindow;

// "Save Changes?" when an editor's window is about to close, for whatever reason.
// Installed on the window's subwindow by the frame, from the window's row of the dispatch table.
class Schliessfrage : public QObject
{
    Q_OBJECT

public:
    // `speichertZuerst`: the window stores into the image before asking. `speichern` runs Save
    // and says whether the window may go; `geschlossen` runs when the window is let go;
    // `details` says what Save would change, for the question's detailed text; it does the
    // storing first of a kind that `speichertZuerst`.
    Schliessfrage(QMdiSubWindow* fenster, Editorfenster* editor, bool speichertZuerst,
                  std::function<bool()> speichern, std::function<void()> geschlossen,
                  std::function<QString()> details = {});

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    // Asks, and saves on Yes: whether the window may go.
    bool darfSchliessen();

    QMdiSubWindow* m_fenster;
    Editorfenster* m_editor;
    bool m_speichertZuerst;
    std::function<bool()> m_speichern;
    std::function<void()> m_geschlossen;
    std::function<QString()> m_details;
};
