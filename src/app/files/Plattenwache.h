#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

// Watches one file on disk for writes by another program (the game, while the player keeps the
// editor open beside it). The system tells of each change; nothing polls while the file rests.
// A writer that is not done yet (a write in pieces, a file still held open on Windows) is
// waited for: the file is read once its size and times have stood still for `Ruhezeit`.
class Plattenwache : public QObject
{
    Q_OBJECT

public:
    // How long the file must stand still before it is read, in milliseconds: longer than the
    // pauses between the pieces a game writes, short enough for the notice to follow within
    // a second.
    static constexpr int Ruhezeit = 300;

    explicit Plattenwache(QObject* parent = nullptr);

    // Watches `pfad` from now on, as it is now on disk: what is there now does not count as a
    // write.
    void beobachten(const QString& pfad);
    void beenden();
    const QString& pfad() const { return m_pfad; }
    // Looks at the file now, whatever the system said (the editor got the focus back): a write
    // the system did not tell of is found too.
    void nachsehen();

Q_SIGNALS:
    // The file settled with these bytes, which may be the ones this window knows.
    void geschrieben(const QString& pfad, const QByteArray& bytes);
    // The file is no longer there (deleted, or renamed away).
    void entfernt(const QString& pfad);

private:
    // What the file's directory entry says: enough to tell that a write goes on or went on.
    struct Marke
    {
        bool da = false;
        qint64 groesse = -1;
        QDateTime geaendert;
        QDateTime metadaten;
        bool operator==(const Marke&) const = default;
    };
    static Marke marke(const QString& pfad);

    void angestossen();
    void ruheGeprueft();
    // The system drops a file it watches when it is replaced by a rename: the new one is
    // watched again, and the folder always, so that a file written anew after a delete is seen.
    // Not on Windows: a watched folder there cannot go while it is watched (it stays pending
    // until the watch lets go), and Windows' watch of a file follows a replace by itself; a
    // file written anew after a delete is found when the editor gets the focus back.
    void wiederAnmelden();

    QFileSystemWatcher m_system;
    QTimer m_ruhe;
    QString m_pfad;
    Marke m_bewegt;  // as last seen while settling
    Marke m_gelesen; // as last read, or as it was when the watch began
    bool m_erzwingen = false;
    int m_versuche = 0;
};
