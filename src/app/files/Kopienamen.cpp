#include "app/files/Kopienamen.h"

#include "base/Plattform.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace Sicherungen {
namespace {

const QString Zeitformat = QStringLiteral("yyyyMMdd-HHmmss-zzz");

// The index names the files that clean-up removes, so nothing but a plain name of ours is taken
// from it: no separator of the system's.
QRegularExpressionMatch kopienamenteile(const QString& name)
{
    static const QRegularExpression muster(
        QStringLiteral(R"(^[^%1]*\.(\d{8}-\d{6}-\d{3})(\.[^.%1]*)?$)")
            .arg(Plattform::trennzeichenKlasse()));
    return muster.match(name);
}

// Whether a copy's name fits beside the temporary file its safe write needs.
bool passt(const QString& name)
{
    return Plattform::namePasst(name, 7);
}

// The base name, the time, then the suffix. A name too long for that keeps as much of its base
// as fits: the index says where the copy came from.
QString kopiename(const QString& dateiname, const QString& stempel)
{
    const qsizetype punkt = dateiname.lastIndexOf(QLatin1Char('.'));
    QString basis = punkt < 0 ? dateiname : dateiname.left(punkt);
    QString endung = punkt < 0 ? QString() : dateiname.mid(punkt);
    const auto name = [&]() -> QString { return basis + QLatin1Char('.') + stempel + endung; };
    while (!passt(name()) && !basis.isEmpty())
        basis.chop(basis.size() > 1 && basis.back().isLowSurrogate() ? 2 : 1);
    while (!passt(name()) && endung.size() > 1)
        endung.chop(endung.size() > 2 && endung.back().isLowSurrogate() ? 2 : 1);
    return name();
}

} // namespace

QString stempelVon(const QString& name)
{
    return kopienamenteile(name).captured(1);
}

QDateTime zeitVon(const QString& stempel)
{
    return QDateTime::fromString(stempel, Zeitformat);
}

QString dateinameVon(const QString& kopie)
{
    const QRegularExpressionMatch teile = kopienamenteile(QFileInfo(kopie).fileName());
    if (!teile.hasMatch()) return {};
    return teile.captured(0).left(teile.capturedStart(1) - 1) + teile.captured(2);
}

QString freierName(const QString& ordner, const QString& dateiname, const QDateTime& spaetestens)
{
    QDateTime zeit = QDateTime::currentDateTime();
    if (spaetestens.isValid() && zeit <= spaetestens) zeit = spaetestens.addMSecs(1);
    QString name = kopiename(dateiname, zeit.toString(Zeitformat));
    while (QFileInfo::exists(QDir(ordner).filePath(name))) {
        zeit = zeit.addMSecs(1);
        name = kopiename(dateiname, zeit.toString(Zeitformat));
    }
    return name;
}

} // namespace Sicherungen
