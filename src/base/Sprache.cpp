#include "base/Sprache.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace Sprache {
namespace {

QString& inKraft()
{
    static QString sprache = Englisch;
    return sprache;
}

// The translators installed by einsetzen(); they belong to the application object they were
// installed in, so one that went with its application is gone here too.
QList<QPointer<QTranslator>>& geladen()
{
    static QList<QPointer<QTranslator>> translatoren;
    return translatoren;
}

class Wechselwache : public QObject
{
public:
    Wechselwache(QObject* fenster, std::function<void()> neuBeschriften)
        : QObject(fenster), m_neuBeschriften(std::move(neuBeschriften))
    {
        fenster->installEventFilter(this);
    }

    bool eventFilter(QObject* ziel, QEvent* ereignis) override
    {
        if (ziel == parent() && ereignis->type() == QEvent::LanguageChange) m_neuBeschriften();
        return false;
    }

private:
    std::function<void()> m_neuBeschriften;
};

QString sprachteil(const QString& name)
{
    return name.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
}

} // namespace

QStringList verfuegbar()
{
    return {Englisch, Deutsch};
}

QString ausListe(const QStringList& uiSprachen)
{
    const QStringList bekannt = verfuegbar();
    for (const QString& name : uiSprachen)
        if (const QString teil = sprachteil(name); bekannt.contains(teil)) return teil;
    return Englisch;
}

QString systemsprache()
{
    // As gettext programs do: under the C locale English, whatever LANGUAGE says; LANGUAGE, a
    // list, before the system's languages. Qt reads it on Unix only; on Windows a script that
    // sets either gets the same.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray wert = qgetenv(variable);
        if (wert.isEmpty()) continue;
        if (wert == "C" || wert.startsWith("C.") || wert == "POSIX") return Englisch;
        break;
    }
    if (const QString liste = qEnvironmentVariable("LANGUAGE"); !liste.isEmpty())
        return ausListe(liste.split(u':', Qt::SkipEmptyParts));
    return ausListe(QLocale::system().uiLanguages());
}

QString aufgeloest(const QString& wahl)
{
    return verfuegbar().contains(wahl) ? wahl : systemsprache();
}

void einsetzen(const QString& sprache)
{
    for (const QPointer<QTranslator>& t : std::as_const(geladen()))
        if (t) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    geladen().clear();
    inKraft() = Englisch;
    if (sprache == Englisch || !verfuegbar().contains(sprache)) return;
    for (const QLatin1String teil : {QLatin1String("qtbase"), QLatin1String("brevanto")}) {
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(QStringLiteral(":/i18n/%1_%2.qm").arg(teil, sprache)) &&
            QCoreApplication::installTranslator(translator))
            geladen() << translator;
        else
            delete translator;
    }
    inKraft() = sprache;
}

QString aktuell()
{
    return inKraft();
}

void beiWechsel(QObject* fenster, std::function<void()> neuBeschriften)
{
    new Wechselwache(fenster, std::move(neuBeschriften));
}

} // namespace Sprache
