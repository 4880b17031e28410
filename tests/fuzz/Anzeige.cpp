#include "Anzeige.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>

namespace Anzeigen {
namespace {

QString liste(const QListWidget& l)
{
    // Appended piece by piece: a profile's list holds a hundred cars, captured three times per
    // input.
    QString zeilen = QStringLiteral("current ") + QString::number(l.currentRow());
    for (int i = 0; i < l.count(); ++i) {
        const QListWidgetItem* eintrag = l.item(i);
        zeilen += QLatin1Char('\n') + eintrag->text() + QStringLiteral(" [") +
                  QString::number(int(eintrag->checkState())) + QLatin1Char(']');
        if (eintrag->isSelected()) zeilen += QStringLiteral(" selected");
    }
    return zeilen;
}

bool zeitGleich(const Anzeige& vorher, const Anzeige& nachher, const Zeitboxen& boxen)
{
    QStringList alt, neu;
    for (const QString& box : boxen) {
        alt << vorher.value(box);
        neu << nachher.value(box);
    }
    return neu == alt || neu == zeitGerundet(alt);
}

} // namespace

Anzeige aufnehmen(const QWidget& fenster)
{
    Anzeige anzeige;
    for (const QLineEdit* box : fenster.findChildren<QLineEdit*>())
        anzeige.insert(box->objectName(), box->isEnabled()
                                              ? box->text()
                                              : QStringLiteral("(disabled) ") + box->text());
    for (const QListWidget* l : fenster.findChildren<QListWidget*>())
        anzeige.insert(l->objectName(), liste(*l));
    for (const QAbstractButton* knopf : fenster.findChildren<QAbstractButton*>())
        if (knopf->isCheckable())
            anzeige.insert(knopf->objectName(),
                           knopf->isChecked() ? QStringLiteral("set") : QStringLiteral("clear"));
    return anzeige;
}

QStringList zeitGerundet(const QStringList& texte)
{
    if (texte.size() != 3) return {};
    bool ok[3];
    const qint64 t = texte[0].toLongLong(&ok[0]) * 6000 + texte[1].toLongLong(&ok[1]) * 100 +
                     texte[2].toLongLong(&ok[2]);
    if (!ok[0] || !ok[1] || !ok[2] || t < 0 || t > 359999) return {};
    const qint64 zaehler = (t * 16 + 12) / 25;
    const qint64 gezeigt = zaehler * 25 / 16;
    return {QString::number(gezeigt / 6000),
            QString::number(gezeigt % 6000 / 100).rightJustified(2, QLatin1Char('0')),
            QString::number(gezeigt % 100).rightJustified(2, QLatin1Char('0'))};
}

QString vergleichen(const Anzeige& vorher, const Anzeige& nachher, const QList<Zeitboxen>& zeiten)
{
    QStringList zeitbox;
    for (const Zeitboxen& boxen : zeiten) {
        if (!zeitGleich(vorher, nachher, boxen))
            return QStringLiteral("the time in %1 shows %2:%3.%4, before %5:%6.%7")
                .arg(boxen[0], nachher.value(boxen[0]), nachher.value(boxen[1]),
                     nachher.value(boxen[2]), vorher.value(boxen[0]), vorher.value(boxen[1]),
                     vorher.value(boxen[2]));
        for (const QString& box : boxen)
            zeitbox << box;
    }
    if (vorher.keys() != nachher.keys()) return QStringLiteral("other controls");
    for (auto it = vorher.cbegin(); it != vorher.cend(); ++it) {
        if (zeitbox.contains(it.key()) || nachher.value(it.key()) == it.value()) continue;
        return QStringLiteral("%1 shows \"%2\", before \"%3\"")
            .arg(it.key(), nachher.value(it.key()).left(400), it.value().left(400));
    }
    return {};
}

} // namespace Anzeigen
