#pragma once

#include "app/files/Dateistand.h"
#include "app/files/Dispatch.h"
#include "base/Ergebnis.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// The open file's road without widgets: what Open, Save and Close do to the document state and
// to the disk. The frame holds one for its editor; --dump and --apply, which have no frame,
// hold their own.
class Dokument
{
public:
    // Asks the user a question, true for Yes: the frame shows a box, --apply answers No.
    using Frage = std::function<bool(const QString& frage)>;

    // How a save ended: whether the file now holds the image, and the messages the user must
    // see, in their order (none when the user would not replace another program's change).
    struct Speicherung
    {
        bool geschrieben = false;
        QStringList meldungen;
        // Copies of the file the backups' index lacked, which this save took in: said once.
        std::optional<QString> nachtrag;
    };

    explicit Dokument(const std::vector<Dateiart>& tabelle = Dispatch::tabelle());

    const std::vector<Dateiart>& tabelle() const { return m_tabelle; }
    // The row of the open file's kind (by `Endung`), none for a kind no row knows.
    const Dateiart* art() const;

    // Open's part of the document state: reads the file at `verzeichnis` + `name` into the image
    // and remembers its bytes. The row of its kind, none for an extension no row knows; a
    // failure when it could not be read, and then no file is open.
    Ergebnis<const Dateiart*> oeffnen(const QString& verzeichnis, const QString& name);
    // The same for a whole path.
    Ergebnis<const Dateiart*> pfadOeffnen(const QString& pfad);
    // The folder of `pfad` as Open keeps it, with its separator at the end.
    static QString verzeichnisVon(const QString& pfad);

    // Save's part once the window of `art` (none for a kind no row knows) has stored into the
    // image: `gespeichert` is the new file name it asked for (empty to stay) or why it refused.
    // Moves to the new name when the kind may rename, refuses a name another file holds, asks
    // `frage` before replacing a file another program changed, keeps a backup, writes, and
    // removes the name this document last read or wrote when the save renamed it.
    Speicherung speichern(const Dateiart* art, const Ergebnis<QString>& gespeichert,
                          const Frage& frage);

    // Close's part of the document state: no editor is open any more.
    void geschlossen();

    // The path this document last read or wrote: the name a renaming save leaves behind.
    const QString& zuletzt() const { return m_zuletzt; }

    static QString umbenennungsMeldung(const QString& dateiname, const QString& neuerName);
    static QString speicherfehlerMeldung(const QString& pfad, const QString& beschreibung);
    static QString fremdeAenderungFrage();
    // Why a rename failed: the file under the old name stays, and why; the new one went again.
    static QString alterNameBehaltenMeldung(const QString& pfad, const QString& grund);

private:
    // What this document read or last wrote at `pfad`; none for a path it does not know.
    const Dateistand* stand(const QString& pfad) const;
    // A file is there that this document does not know.
    bool fremdeDatei(const QString& pfad) const;
    bool unveraendert(const QString& pfad) const;
    // After a rename: removes the file under the name `alt` this document last read or wrote,
    // once a copy of it is kept. Why it had to stay, when it did (on Windows, too, because the
    // game holds it open).
    Ergebnis<> alterNameEntfernen(const QString& alt);
    void merken(const QString& pfad, QByteArrayView bytes);
    // Writes the image to Pfad and records it; then the old name goes, when it may be renamed.
    Ergebnis<> schreiben(bool umbenennbar);

    std::vector<Dateiart> m_tabelle;
    // The files as this document read or last wrote them, by path; a path counts as its own
    // only while its entry is here and its bytes are still these.
    QHash<QString, Dateistand> m_staende;
    QString m_zuletzt;
};
