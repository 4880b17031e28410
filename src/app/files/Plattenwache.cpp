#include "app/files/Plattenwache.h"

#include "app/files/Dateizugriff.h"
#include "base/Plattform.h"

#include <QFileInfo>

namespace {
// A file the writer still holds shut is tried again for this many rests (about 12 s): a game
// holds it for a moment, not for its whole run.
constexpr int HoechstensVersuche = 40;
} // namespace

Plattenwache::Plattenwache(QObject* parent) : QObject(parent)
{
    m_ruhe.setSingleShot(true);
    m_ruhe.setInterval(Ruhezeit);
    connect(&m_ruhe, &QTimer::timeout, this, &Plattenwache::ruheGeprueft);
    connect(&m_system, &QFileSystemWatcher::fileChanged, this, &Plattenwache::angestossen);
    // The folder changes with every other file the game writes there too: the file's own
    // mark decides whether anything is read.
    connect(&m_system, &QFileSystemWatcher::directoryChanged, this, &Plattenwache::angestossen);
}

Plattenwache::Marke Plattenwache::marke(const QString& pfad)
{
    const QFileInfo info(pfad);
    if (!info.exists()) return {};
    return {true, info.size(), info.lastModified(), info.metadataChangeTime()};
}

void Plattenwache::beobachten(const QString& pfad)
{
    if (pfad != m_pfad) beenden();
    m_pfad = pfad;
    m_gelesen = marke(pfad);
    m_bewegt = m_gelesen;
    m_versuche = 0;
    wiederAnmelden();
}

void Plattenwache::beenden()
{
    m_ruhe.stop();
    if (!m_system.files().isEmpty()) m_system.removePaths(m_system.files());
    if (!m_system.directories().isEmpty()) m_system.removePaths(m_system.directories());
    m_pfad.clear();
}

void Plattenwache::wiederAnmelden()
{
    if (m_pfad.isEmpty()) return;
    const QFileInfo info(m_pfad);
    if (info.exists() && !m_system.files().contains(m_pfad)) m_system.addPath(m_pfad);
#ifndef Q_OS_WIN
    const QString ordner = info.absolutePath();
    if (!m_system.directories().contains(ordner)) m_system.addPath(ordner);
#endif
}

void Plattenwache::nachsehen()
{
    if (m_pfad.isEmpty()) return;
    m_erzwingen = true;
    angestossen();
}

void Plattenwache::angestossen()
{
    if (m_pfad.isEmpty()) return;
    wiederAnmelden();
    m_bewegt = marke(m_pfad);
    m_versuche = 0;
    m_ruhe.start();
}

void Plattenwache::ruheGeprueft()
{
    wiederAnmelden();
    const Marke jetzt = marke(m_pfad);
    if (jetzt != m_bewegt) {
        // Still being written: wait for the writer's rest.
        m_bewegt = jetzt;
        m_ruhe.start();
        return;
    }
    if (jetzt == m_gelesen && !m_erzwingen) return;
    if (!jetzt.da) {
        m_gelesen = jetzt;
        m_erzwingen = false;
        Q_EMIT entfernt(m_pfad);
        return;
    }
    const Ergebnis<QByteArray> bytes = Dateizugriff::lesen(m_pfad);
    if (!bytes) {
        // On Windows a writer may hold the file shut for a moment: it is read once it lets go.
        if (Plattform::vonAnderemGehalten(m_pfad) && ++m_versuche < HoechstensVersuche)
            m_ruhe.start();
        return;
    }
    // Read while it moved after all: what was read may be half a write.
    if (marke(m_pfad) != jetzt) {
        m_bewegt = marke(m_pfad);
        m_ruhe.start();
        return;
    }
    m_gelesen = jetzt;
    m_erzwingen = false;
    Q_EMIT geschrieben(m_pfad, *bytes);
}
