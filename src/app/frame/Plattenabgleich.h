#pragma once

#include "app/files/Plattenwache.h"
#include "app/frame/PlattenLeiste.h"
#include "base/Ergebnis.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class Hauptform;
class QMdiSubWindow;

// What the frame does when the game writes the open file: the notice in the file's window,
// Reload and Merge through the window's history, the backups of both versions and the
// automatic reload. It watches from Open to Close.
class Plattenabgleich : public QObject
{
    Q_OBJECT

public:
    explicit Plattenabgleich(Hauptform& rahmen);
    ~Plattenabgleich() override;

    // The frame opened the file in `sub`, or took it anew.
    void geoeffnet(QMdiSubWindow* sub);
    // Save wrote the file; `alt` is the name it was under before, which a renamed profile
    // leaves behind.
    void gespeichert(const QString& alt);
    void geschlossen();

    PlattenLeiste* leiste() const { return m_leiste; }
    // The game's file is on disk now and the window's kind reads it: Merge can take it.
    bool zusammenfuehrbar() const;

    // The editor got the focus back: the file is looked at, whatever the system told.
    void nachsehen();

    // The notice's three answers.
    void neuLaden();
    void zusammenfuehren();
    void ignorieren();

private:
    void geschrieben(const QString& pfad, const QByteArray& bytes);
    void entfernt(const QString& pfad);
    void alterNameGeschrieben(const QString& pfad, const QByteArray& bytes);
    // Keeps the window's version as a backup "before reload"; false after a message.
    bool fensterSichern();
    // Takes the game's file into the window; why not.
    Ergebnis<> laden();
    // What the window shows is what the disk holds: the watch starts again from it.
    void vonVorn();
    void leisteZeigen();
    void groesseAnpassen();

    Hauptform& m_rahmen;
    Plattenwache m_wache;
    // The names a renamed profile was saved away from: the game may still write them.
    std::vector<std::unique_ptr<Plattenwache>> m_alteNamen;
    // What the game wrote under each old name, as last told.
    QHash<QString, QByteArray> m_alteGemeldet;
    QPointer<QMdiSubWindow> m_sub;
    QPointer<PlattenLeiste> m_leiste;
    int m_leistenhoehe = 0;
    // What the notice shows, kept so that it follows the window's changed state.
    QString m_text;
    QStringList m_zeilen;
    bool m_neuLadbar = false;
    // The game's bytes the player was last told of (or chose to ignore), and whether the file's
    // going was told: a look at the same file again says nothing anew.
    std::optional<QByteArray> m_gemeldet;
    bool m_entferntGemeldet = false;
};
