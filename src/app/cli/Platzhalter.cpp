/*
 * Replaces file arguments that have wildcards in their last part with the matching paths. treffer
 * handles one argument and returns at least one path, the argument itself when nothing matches;
 * aufloesen strings the results together in the order given and keeps duplicates.
 */
#include "app/cli/Platzhalter.h"

#include "base/Plattform.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>

namespace Platzhalter {
namespace {

// Only * and ? are wildcards: '[' is a letter in a Windows file name, not a class as in
// QDir's filters.
QRegularExpression muster(const QString& name)
{
    QString ausdruck;
    for (const QChar zeichen : name) {
        if (zeichen == u'*')
            ausdruck += QStringLiteral(".*");
        else if (zeichen == u'?')
            ausdruck += u'.';
        else
            ausdruck += QRegularExpression::escape(QString(zeichen));
    }
    // Anchored, so the whole name has to match: *.trk becomes .*\.trk and does not take a.trk.bak.
    return QRegularExpression(QRegularExpression::anchoredPattern(ausdruck),
                              QRegularExpression::CaseInsensitiveOption);
}

QStringList treffer(const QString& argument)
{
    const qsizetype trenner = Plattform::letzterTrenner(argument);
    // A trenner of -1 leaves ordner empty and makes name the whole argument; otherwise ordner
    // keeps its separator for the joining below.
    const QString ordner = argument.left(trenner + 1);
    const QString name = argument.mid(trenner + 1);
    if (!name.contains(u'*') && !name.contains(u'?')) return {argument};
    const QRegularExpression passt = muster(name);
    // Folders are listed too, since --diff can compare them.
    QStringList namen = QDir(ordner.isEmpty() ? QStringLiteral(".") : ordner)
                            .entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    namen.removeIf([&passt](const QString& n) { return !passt.match(n).hasMatch(); });
    if (namen.isEmpty()) return {argument};
    std::sort(namen.begin(), namen.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    QStringList pfade;
    for (const QString& n : namen)
        pfade << ordner + n;
    return pfade;
}

} // namespace

QStringList aufloesen(const QStringList& argumente)
{
    QStringList ergebnis;
    for (const QString& argument : argumente)
        ergebnis << treffer(argument);
    return ergebnis;
}

} // namespace Platzhalter
