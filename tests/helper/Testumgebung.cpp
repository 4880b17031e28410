/*
 * Prepares the process a test program runs in and supplies the files, images and windows its tests
 * work on. einrichten redirects settings and home folder before a test runs; Auswahl then sorts
 * the command line once and hands each class its share, crossing off the names it finds. Image
 * fixtures go through the global buffer in Daten, from which fensterOeffnen's windows are filled,
 * so the image is loaded first and the window opened after. Opened windows are recorded in one
 * shared list that alleSchliessen empties.
 */
#include "Testumgebung.h"

#include "Dialoghilfe.h"
#include "base/Anwendung.h"
#include "base/Daten.h"
#include "base/Editorfenster.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QMdiSubWindow>
#include <QMetaMethod>
#include <QPointer>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif
#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace Testumgebung {

#ifdef Q_OS_WIN
Offengehalten::Offengehalten(const QString& pfad, Teilen teilen)
{
    // The share mode says what others may still do while this handle is open: with 0 every further
    // open fails, and without FILE_SHARE_DELETE deleting or renaming the file does.
    const DWORD freigabe = teilen == Teilen::Nichts  ? 0
                           : teilen == Teilen::Lesen ? FILE_SHARE_READ
                           : teilen == Teilen::LesenSchreiben
                               ? FILE_SHARE_READ | FILE_SHARE_WRITE
                               : FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    const HANDLE griff =
        CreateFileW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(pfad).utf16()),
                    GENERIC_READ, freigabe, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // A failed CreateFileW gives INVALID_HANDLE_VALUE, which is not null. Leaving m_griff null
    // instead lets offen() and the destructor test for null alone.
    if (griff != INVALID_HANDLE_VALUE) m_griff = griff;
}

Offengehalten::~Offengehalten()
{
    if (m_griff) CloseHandle(m_griff);
}

bool Offengehalten::offen() const
{
    return m_griff != nullptr;
}
#endif

void einrichten(QApplication& app)
{
    Anwendung::einrichten(app);
    Dialoghilfe::einrichten();
    // Static, because QTemporaryDir deletes its folder when destroyed: a plain local would be gone
    // on return, with QSettings still pointing to it.
    static QTemporaryDir einstellungen;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, einstellungen.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, einstellungen.path());
    // In test mode the data folder (the backups) lies under $HOME: a home of the run's own.
    static QTemporaryDir heim;
    qputenv("HOME", QFile::encodeName(heim.path()));
    QStandardPaths::setTestModeEnabled(true);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

namespace {

// Qt Test's options that take a value: what follows one of them names no test function.
bool nimmtWert(const QString& option)
{
    static const QStringList optionen = {QStringLiteral("-o"),
                                         QStringLiteral("-maxwarnings"),
                                         QStringLiteral("-eventdelay"),
                                         QStringLiteral("-keydelay"),
                                         QStringLiteral("-mousedelay"),
                                         QStringLiteral("-seed"),
                                         QStringLiteral("-iterations"),
                                         QStringLiteral("-median"),
                                         QStringLiteral("-minimumvalue"),
                                         QStringLiteral("-minimumtotal"),
                                         QStringLiteral("-perfcounter"),
                                         QStringLiteral("-repeat"),
                                         QStringLiteral("-platform")};
    return optionen.contains(option);
}

// "funktion" or "funktion:datensatz".
QString funktionsname(const QString& argument)
{
    return argument.section(QLatin1Char(':'), 0, 0);
}

bool hatFunktion(const QMetaObject& klasse, const QString& name)
{
    // Qt Test runs a class's private slots as its test functions; starting at methodOffset()
    // leaves out those inherited from QObject.
    for (int i = klasse.methodOffset(); i < klasse.methodCount(); ++i) {
        const QMetaMethod methode = klasse.method(i);
        if (methode.methodType() == QMetaMethod::Slot && methode.access() == QMetaMethod::Private &&
            QString::fromLatin1(methode.name()) == name)
            return true;
    }
    return false;
}

} // namespace

Auswahl::Auswahl(const QStringList& argumente) : m_argumente(argumente)
{
    for (qsizetype i = 1; i < m_argumente.size(); ++i) {
        const QString& argument = m_argumente.at(i);
        if (argument.startsWith(QLatin1Char('-'))) {
            // Steps over the option's value: in `prog -o report.txt laden` only index 3 is
            // recorded as a function, not the file name.
            if (nimmtWert(argument)) ++i;
            continue;
        }
        m_funktionen << i;
        m_unbekannt << funktionsname(argument);
    }
}

// Each call also strikes the names this class has from m_unbekannt, so unbekannt() is conclusive
// only after every class has been asked.
std::optional<QStringList> Auswahl::fuer(const QMetaObject& klasse, int nummer)
{
    QStringList eigene;
    bool eineDabei = false;
    for (qsizetype i = 0; i < m_argumente.size(); ++i) {
        const QString& argument = m_argumente.at(i);
        if (m_funktionen.contains(i)) {
            const QString name = funktionsname(argument);
            if (!hatFunktion(klasse, name)) continue;
            // removeAll, since `laden:a laden:b` entered the same name twice.
            m_unbekannt.removeAll(name);
            eineDabei = true;
        }
        eigene << argument;
        if (argument == QLatin1String("-o") && i + 1 < m_argumente.size()) {
            QString ziel = m_argumente.at(++i);
            const qsizetype komma = ziel.lastIndexOf(QLatin1Char(','));
            // The number goes before the format, which follows the last comma: for class 2
            // `report.xml,junitxml` becomes `report.xml.2,junitxml`, and `report.txt` becomes
            // `report.txt.2`.
            ziel.insert(komma < 0 ? ziel.size() : komma,
                        QLatin1Char('.') + QString::number(nummer));
            eigene << ziel;
        } else if (nimmtWert(argument) && i + 1 < m_argumente.size()) {
            eigene << m_argumente.at(++i);
        }
    }
    // Arguments without a function name would make qExec run the whole class, so a class with no
    // match must be skipped instead.
    if (!m_funktionen.isEmpty() && !eineDabei) return std::nullopt;
    return eigene;
}

QStringList Auswahl::unbekannt() const
{
    return m_unbekannt;
}

QString dateiAnlegen(const QTemporaryDir& ordner, const QString& name, const QByteArray& inhalt)
{
    const QString pfad = ordner.filePath(name);
    // The name may contain subfolders, which opening the file would not create.
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt) != inhalt.size())
        qFatal("cannot write fixture %s", qPrintable(pfad));
    return pfad;
}

QHash<QString, QString> sicherungsindex(const QString& ordner)
{
    QHash<QString, QString> index;
    const QDir indexordner(ordner + QStringLiteral("/index"));
    for (const QString& name : indexordner.entryList({QStringLiteral("*.json")}, QDir::Files)) {
        const QJsonObject eintrag =
            QJsonDocument::fromJson(dateiLesen(indexordner.filePath(name))).object();
        // Each index file pairs one original with several copies, so copies a and b of x give a→x
        // and b→x. A file that does not parse yields an empty object and adds nothing.
        for (const QJsonValue& kopie : eintrag.value(QStringLiteral("copies")).toArray())
            index.insert(kopie.toString(), eintrag.value(QStringLiteral("original")).toString());
    }
    return index;
}

QByteArray dateiLesen(const QString& pfad)
{
    QFile datei(pfad);
    // A file that cannot be opened gives the same empty result as an empty one.
    if (!datei.open(QIODevice::ReadOnly)) return {};
    return datei.readAll();
}

bool fifoAnlegen(const QString& pfad)
{
#ifdef Q_OS_UNIX
    return ::mkfifo(QFile::encodeName(pfad).constData(), 0600) == 0;
#else
    Q_UNUSED(pfad);
    return false;
#endif
}

void bildLaden(const QByteArray& inhalt)
{
    std::copy(inhalt.cbegin(), inhalt.cend(), Daten::Puffer);
    // Dateilaenge holds the size less one: 100 bytes give 99, an empty image -1. Bytes of the
    // buffer beyond the new image keep their earlier contents.
    Daten::Dateilaenge = qint32(inhalt.size() - 1);
}

QByteArray bildAuslesen(qint64 laenge)
{
    return QByteArray(reinterpret_cast<const char*>(Daten::Puffer), laenge);
}

} // namespace Testumgebung

namespace {

QList<QPointer<Editorfenster>>& geoeffnet()
{
    // QPointer turns null when a window is deleted elsewhere, so alleSchliessen never deletes one
    // twice.
    static QList<QPointer<Editorfenster>> fenster;
    return fenster;
}

} // namespace

void Testumgebung::alleSchliessen()
{
    for (const QPointer<Editorfenster>& fenster : std::as_const(geoeffnet()))
        delete fenster.data();
    geoeffnet().clear();
}

Editorfenster* Testumgebung::fensterOeffnen(Editorfenster* neu)
{
    // Ownership passes through oeffnen and is then released to a plain pointer, leaving the
    // deletion to alleSchliessen. bildLaden does not set Daten::Dateiname, which is passed on
    // here.
    Editorfenster* fenster =
        Editorfenster::oeffnen(std::unique_ptr<Editorfenster>(neu), Daten::Dateiname, nullptr)
            .release();
    if (!fenster) return nullptr;
    fenster->resize(fenster->bildschirmgroesse());
    geoeffnet().append(fenster);
    fenster->show();
    fenster->gezeigt(fenster);
    return fenster;
}

bool Testumgebung::verborgen(const QWidget* w)
{
    // A frame that was never shown is hidden too; only the window and its subwindow count.
    if (w->isHidden()) return true;
    // isHidden() tells only of the widget's own hiding, so a window inside a closed subwindow can
    // still answer false; its parent has to be asked too.
    const auto* sub = qobject_cast<const QMdiSubWindow*>(w->parentWidget());
    return sub && sub->isHidden();
}
