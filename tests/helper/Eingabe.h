#pragma once

#include <QObject>
#include <QString>
#include <QTest>

class QLineEdit;

// What the tests do as a user does.
namespace Eingabe {

// Replaces the box's text as a user does: all of it selected, then typed over, or deleted for
// an empty text, so the box counts as edited. Characters beyond ASCII come as an input
// method's commit, as a compose key or an emoji picker sends them.
void tippen(QLineEdit* box, const QString& text);

// The control of the window that carries the name; the test stops when there is none.
template <typename T = QLineEdit> T* kind(const QObject* fenster, const QString& name)
{
    T* gefunden = fenster ? fenster->findChild<T*>(name) : nullptr;
    QTEST_ASSERT_X(gefunden, "Eingabe::kind", qPrintable(name));
    return gefunden;
}
template <typename T = QLineEdit> T* kind(const QObject* fenster, const char* name)
{
    return kind<T>(fenster, QString::fromLatin1(name));
}

// Types into the window's box of that name.
void tippen(const QObject* fenster, const char* box, const QString& text);

} // namespace Eingabe
