#pragma once

#include <QLatin1String>
#include <QString>
#include <QStringList>

#include <functional>

class QObject;

// The language the program speaks: English, its source language, or one of its translations,
// with Qt's own texts (standard buttons, the file dialog, context menus) in the same language.
// Numbers keep the system's format whatever the language, and no file changes with it.
namespace Sprache {

constexpr QLatin1String Englisch("en");
constexpr QLatin1String Deutsch("de");
// The choice that follows the system's language.
constexpr QLatin1String System("system");

// The languages the program speaks, English first.
QStringList verfuegbar();

// The language for a system whose languages are `uiSprachen` (as QLocale::uiLanguages gives
// them, the preferred first): the first one that is English or has a translation.
QString ausListe(const QStringList& uiSprachen);
// The system's language. Under the C or POSIX locale English, as gettext programs do, so
// `LC_ALL=C` gives a script English even where LANGUAGE names another language; LANGUAGE
// (`LANGUAGE=en`) before the system's own list, on Windows too.
QString systemsprache();
// `wahl` as the settings keep it (System, or a language of verfuegbar()) as a language.
QString aufgeloest(const QString& wahl);

// Puts the translations of `sprache` in force in the running application, in place of the
// previous ones; every widget then gets a LanguageChange. English removes them.
void einsetzen(const QString& sprache);
// The language in force.
QString aktuell();

// Calls `neuBeschriften` whenever `fenster` gets a LanguageChange, for as long as it lives: a
// window sets its captions anew there (its form's retranslateUi, the texts its code wrote).
void beiWechsel(QObject* fenster, std::function<void()> neuBeschriften);

} // namespace Sprache
