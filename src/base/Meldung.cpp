#include "base/Meldung.h"

#include <QAbstractButton>
#include <QDir>
#include <QTextStream>

namespace Meldung {

// Stands outside the unnamed namespace because OhneBenutzer names it as a friend in Meldung;
// inside, it would be another function without access to the private members.
QMessageBox::StandardButton beantworten(OhneBenutzer& modus, const QMessageBox& box)
{
    ++modus.m_meldungen;
    // What the box shows below its words (which file, why) is on the same line, so a script
    // reads a message as one line.
    modus.m_ausgabe << box.text();
    if (!box.informativeText().isEmpty()) modus.m_ausgabe << " (" << box.informativeText() << ')';
    modus.m_ausgabe << '\n';
    modus.m_ausgabe.flush();
    // A box from frage has Yes, No and Cancel, so it gets No and the caller Antwort::Nein, not
    // Abbrechen; a plain message gets Ok.
    return box.standardButtons().testFlag(QMessageBox::No) ? QMessageBox::No : QMessageBox::Ok;
}

namespace {

Testantwort g_testantwort;
OhneBenutzer* g_ohneBenutzer = nullptr;

QMessageBox::StandardButton ausfuehren(QMessageBox& box)
{
    if (g_ohneBenutzer) return beantworten(*g_ohneBenutzer, box);
    if (g_testantwort) {
        const QMessageBox::StandardButton knopf =
            g_testantwort({box.windowTitle(), box.text(), box.standardButtons(),
                           box.informativeText(), box.detailedText()});
        if (knopf != QMessageBox::NoButton) return knopf;
    }
    return QMessageBox::StandardButton(box.exec());
}

} // namespace

void zeigen(QWidget* besitzer, const QString& text, const QString& titel)
{
    // The fourth argument picks the other overload; with three this function would call itself.
    zeigen(besitzer, text, titel, QString());
}

void zeigen(QWidget* besitzer, const QString& text, const QString& titel, const QString& details)
{
    QMessageBox box(QMessageBox::NoIcon, titel, text, QMessageBox::Ok, besitzer);
    box.setInformativeText(details);
    ausfuehren(box);
}

void mitListeZeigen(QWidget* besitzer, const QString& text, const QString& titel,
                    const QString& ausfuehrlich)
{
    QMessageBox box(QMessageBox::NoIcon, titel, text, QMessageBox::Ok, besitzer);
    box.setDetailedText(ausfuehrlich);
    ausfuehren(box);
}

QString dateiUndGrund(const QString& pfad, const QString& grund)
{
    const QString datei = QDir::toNativeSeparators(pfad);
    return grund.isEmpty() ? datei : datei + QStringLiteral(": ") + grund;
}

Antwort frage(QWidget* besitzer, const QString& text, const QString& ausfuehrlich)
{
    QMessageBox box(QMessageBox::NoIcon, QString(), text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, besitzer);
    box.setDetailedText(ausfuehrlich);
    box.setDefaultButton(QMessageBox::Yes);
    // Escape or closing the box gives Cancel, which the default branch below turns into Abbrechen.
    box.setEscapeButton(QMessageBox::Cancel);
    switch (ausfuehren(box)) {
    case QMessageBox::Yes:
        return Antwort::Ja;
    case QMessageBox::No:
        return Antwort::Nein;
    default:
        return Antwort::Abbrechen;
    }
}

bool jaNein(QWidget* besitzer, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Yes | QMessageBox::No,
                    besitzer);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return ausfuehren(box) == QMessageBox::Yes;
}

Ersetzen ersetzenFrage(QWidget* besitzer, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QString(), text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Apply, besitzer);
    // Only the caption changes: the button still reports Apply, whatever the translation, and a
    // test answer must return Apply too.
    box.button(QMessageBox::Apply)->setText(QObject::tr("Merge"));
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    switch (ausfuehren(box)) {
    case QMessageBox::Yes:
        return Ersetzen::Ja;
    case QMessageBox::Apply:
        return Ersetzen::Zusammenfuehren;
    default:
        return Ersetzen::Nein;
    }
}

// Keeps a reference to the stream, which must outlive this object. One instance at a time: the
// destructor clears the pointer and restores no earlier one.
OhneBenutzer::OhneBenutzer(QTextStream& ausgabe) : m_ausgabe(ausgabe)
{
    g_ohneBenutzer = this;
}

OhneBenutzer::~OhneBenutzer()
{
    g_ohneBenutzer = nullptr;
}

void testantwortSetzen(Testantwort antwort)
{
    // An empty function tests as false in ausfuehren, so setting one brings the real boxes back.
    g_testantwort = std::move(antwort);
}

} // namespace Meldung
