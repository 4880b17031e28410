/*
 * Holds back a subwindow's Close event until the player has answered whether to save. The event
 * filter asks darfSchliessen(): on false it swallows the event, on true it reports the closing
 * through m_geschlossen and lets the event go on.
 */
#include "app/frame/Schliessfrage.h"

#include "base/Editorfenster.h"
#include "base/Meldung.h"
#include "base/Verlauf.h"

#include <QCloseEvent>
#include <QMdiSubWindow>

Schliessfrage::Schliessfrage(QMdiSubWindow* fenster, Editorfenster* editor, bool speichertZuerst,
                             std::function<bool()> speichern, std::function<void()> geschlossen,
                             std::function<QString()> details)
    : QObject(fenster), m_fenster(fenster), m_editor(editor), m_speichertZuerst(speichertZuerst),
      m_speichern(std::move(speichern)), m_geschlossen(std::move(geschlossen)),
      m_details(std::move(details))
{
    fenster->installEventFilter(this);
}

bool Schliessfrage::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt != m_fenster || ereignis->type() != QEvent::Close) return false;
    if (!darfSchliessen()) {
        ereignis->ignore();
        return true;
    }
    // Taken off before the callback runs, so a further Close of the same window does not ask a
    // second time.
    m_fenster->removeEventFilter(this);
    m_geschlossen();
    return false;
}

bool Schliessfrage::darfSchliessen()
{
    // Saying what Save would change stores the window first where the kind does.
    if (m_speichertZuerst && !m_details && m_editor->speichern().ok())
        m_editor->verlauf()->imBildGespeichert();
    const QString details = m_details ? m_details() : QString();
    switch (Meldung::frage(m_fenster->window(), tr("Save Changes?"), details)) {
    case Meldung::Antwort::Ja:
        // A save that was refused keeps the window, so the edits are not lost.
        return m_speichern();
    case Meldung::Antwort::Nein:
        return true;
    case Meldung::Antwort::Abbrechen:
        return false;
    }
    return false;
}
