/*
 * Turns the state of a window's controls into a map of texts and finds the first difference
 * between two such maps. aufnehmen walks the child widgets and flattens each list through liste,
 * so vergleichen only has to compare strings.
 */
#include "Anzeige.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>

namespace Anzeigen {
namespace {

// A ticked, selected row reads "Name [2] selected"; without a current row the first line is
// "current -1".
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

} // namespace

// A later insert under the same object name replaces the earlier one, so only uniquely named
// controls are told apart.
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

QString vergleichen(const Anzeige& vorher, const Anzeige& nachher)
{
    // With equal key sets, the lookups below never fall back to an empty default.
    if (vorher.keys() != nachher.keys()) return QStringLiteral("other controls");
    for (auto it = vorher.cbegin(); it != vorher.cend(); ++it) {
        if (nachher.value(it.key()) == it.value()) continue;
        // Whole texts are compared, only the report is cut. The quotation mark matters:
        // Fuzzumgebung::verstossMelden cuts the kind there, keeping the control's name but not its
        // content.
        return QStringLiteral("%1 shows \"%2\", before \"%3\"")
            .arg(it.key(), nachher.value(it.key()).left(400), it.value().left(400));
    }
    return {};
}

} // namespace Anzeigen
