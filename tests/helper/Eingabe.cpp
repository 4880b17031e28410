/*
 * Turns a test's text into key or input-method events on a line edit; the overload taking a name
 * looks the box up first.
 */
#include "Eingabe.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>

#include <algorithm>

namespace Eingabe {

void tippen(QLineEdit* box, const QString& text)
{
    box->selectAll();
    const bool ascii =
        std::all_of(text.cbegin(), text.cend(), [](QChar z) { return z.unicode() < 0x80; });
    if (text.isEmpty()) {
        // With everything selected, one Backspace empties the box.
        QTest::keyClick(box, Qt::Key_Backspace);
    } else if (ascii) {
        QTest::keyClicks(box, text);
    } else {
        QInputMethodEvent eingabe;
        eingabe.setCommitString(text);
        QApplication::sendEvent(box, &eingabe);
    }
}

void tippen(const QObject* fenster, const char* box, const QString& text)
{
    tippen(kind(fenster, box), text);
}

} // namespace Eingabe
