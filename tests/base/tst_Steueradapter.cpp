/*
 * Plays a user's edits and a program's fills against an editor window and checks what its field
 * table and undo history make of them. Allefenster holds seven kinds of control, whose object
 * names tie together the description, the places and the test rows. `geoeffnet` opens and fills
 * such a window, a row's Bedienung moves one control, and `wert` reads it before and after, so
 * that undo, redo and Revert can be compared with both values. The second test moves the values
 * inside the fill instead, through `nachfuellen`, which therefore has to be set before the window
 * is opened.
 */
#include "tst_Steueradapter.h"

#include "base/Editorfenster.h"
#include "base/Feldtabelle.h"
#include "base/Verlauf.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QUndoStack>

#include <functional>

namespace {

// A window with one control of every type that has an adapter, each showing a field of its own
// name, filled with the values `fuellen` gives them.
class Allefenster final : public Editorfenster
{
public:
    // The table and the controls are children of the window, so Qt deletes them with it; the raw
    // pointers below own nothing.
    Allefenster() : m_felder(new Feldtabelle(this))
    {
        m_box = new QLineEdit(this);
        // The object name is the key to everything: `ort` returns it, the description uses it as
        // pattern, and `steuerelement` finds the control by it. A renamed control needs its test
        // rows renamed too.
        m_box->setObjectName(QStringLiteral("box"));
        m_liste = new QListWidget(this);
        m_liste->setObjectName(QStringLiteral("liste"));
        m_liste->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        m_gruppe = new QButtonGroup(this);
        m_gruppe->setObjectName(QStringLiteral("gruppe"));
        // The ids are given explicitly, so that checkedId() answers 0 or 1; without them the group
        // would hand out negative ids of its own.
        for (int id = 0; id < 2; ++id)
            m_gruppe->addButton(new QRadioButton(QString::number(id), this), id);
        m_kasten = new QCheckBox(this);
        m_kasten->setObjectName(QStringLiteral("kasten"));
        m_zahl = new QSpinBox(this);
        m_zahl->setObjectName(QStringLiteral("zahl"));
        // A spin box ends at 99 by default and would clamp the 200 that fuellenIstKeinSchritt
        // sets.
        m_zahl->setRange(0, 255);
        m_dezimal = new QDoubleSpinBox(this);
        m_dezimal->setObjectName(QStringLiteral("dezimal"));
        m_auswahl = new QComboBox(this);
        m_auswahl->setObjectName(QStringLiteral("auswahl"));
        m_auswahl->addItems({QStringLiteral("rot"), QStringLiteral("blau")});
        // The line edit is left out here because it reaches the table through zeigen() in
        // `fuellen`.
        for (QObject* s : steuerelemente())
            if (s != m_box) m_felder->beobachten(s);
        for (QObject* s : steuerelemente())
            m_beschreibung.felder.push_back(
                {.muster = s->objectName(),
                 .typ = s == m_box ? Felder::Typ::Text : Felder::Typ::Ganzzahl});
    }

    QList<QObject*> steuerelemente() const
    {
        return {m_box, m_liste, m_gruppe, m_kasten, m_zahl, m_dezimal, m_auswahl};
    }
    // Gives null for an unknown name.
    QObject* steuerelement(const QString& name) const
    {
        for (QObject* s : steuerelemente())
            if (s->objectName() == name) return s;
        return nullptr;
    }

    Ergebnis<> fuellen() override
    {
        // Must come before the first value is set and live until the method returns: the setters
        // below make the controls signal changes, which count as filling only while this object
        // exists.
        Feldtabelle::Fuellung fuellung(*m_felder);
        m_felder->zeigen(m_box, QStringLiteral("alt"), 0);
        m_liste->setCurrentRow(0);
        m_gruppe->button(0)->setChecked(true);
        m_kasten->setChecked(false);
        // The start values leave room for one step by key: 7 and 1.5 can go up, and row 0 of the
        // list and the combo box can go down.
        m_zahl->setValue(7);
        m_dezimal->setValue(1.5);
        m_auswahl->setCurrentIndex(0);
        // Still inside the life of `fuellung`, so these changes belong to the fill as well.
        if (nachfuellen) nachfuellen();
        return {};
    }
    Speicherergebnis speichern() override { return QString(); }
    QSize aussenGroesse() const override { return {3000, 3000}; }
    const Felder::Beschreibung* beschreibung() const override { return &m_beschreibung; }
    Felder::Ort ort(const QObject* steuerelement) const override
    {
        // A click lands on a single radio button, but the field belongs to its group, so a button
        // of the group answers with the group's name. The check box is a QAbstractButton too; it
        // has no group and falls through to its own name.
        if (const auto* knopf = qobject_cast<const QAbstractButton*>(steuerelement))
            if (knopf->group() == m_gruppe) return {m_gruppe->objectName(), {}};
        return steuerelement ? Felder::Ort{steuerelement->objectName(), {}} : Felder::Ort{};
    }

    Feldtabelle* felder() const { return m_felder; }
    // Changes the program makes while it fills, after the usual ones.
    std::function<void()> nachfuellen;

private:
    Feldtabelle* m_felder;
    Felder::Beschreibung m_beschreibung{.art = QStringLiteral("t"), .listen = {}, .felder = {}};
    QLineEdit* m_box;
    QListWidget* m_liste;
    QButtonGroup* m_gruppe;
    QCheckBox* m_kasten;
    QSpinBox* m_zahl;
    QDoubleSpinBox* m_dezimal;
    QComboBox* m_auswahl;
};

// What the user does to each control, through keys and clicks where the control takes them.
using Bedienung = std::function<void(QObject*)>;

QWidget* widget(QObject* s)
{
    // Null for the button group, which is no widget; its row clicks one of the group's buttons
    // instead.
    return qobject_cast<QWidget*>(s);
}

std::unique_ptr<Allefenster> geoeffnet()
{
    auto neu =
        Editorfenster::oeffnen(std::make_unique<Allefenster>(), QStringLiteral("t"), nullptr);
    // The cast relies on oeffnen() handing back the window it was given. A null result stays null,
    // and the caller checks for it.
    return std::unique_ptr<Allefenster>(static_cast<Allefenster*>(neu.release()));
}

// The kind of value depends on the control alone, so two readings of one control compare like with
// like.
QVariant wert(QObject* s)
{
    if (auto* box = qobject_cast<QLineEdit*>(s)) return box->text();
    if (auto* liste = qobject_cast<QListWidget*>(s)) return liste->currentRow();
    if (auto* gruppe = qobject_cast<QButtonGroup*>(s)) return gruppe->checkedId();
    if (auto* kasten = qobject_cast<QCheckBox*>(s)) return kasten->isChecked();
    if (auto* zahl = qobject_cast<QSpinBox*>(s)) return zahl->value();
    if (auto* zahl = qobject_cast<QDoubleSpinBox*>(s)) return zahl->value();
    if (auto* auswahl = qobject_cast<QComboBox*>(s)) return auswahl->currentIndex();
    return {};
}

} // namespace

// Lets the function type be a column of the test data; the macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(Bedienung)

void TestSteueradapter::beruehrtUndZurueck_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Bedienung>("bedienen");
    // Three keys are typed, yet the test expects one step: typing in a line edit has to be joined
    // in the history.
    QTest::newRow("line edit") << QStringLiteral("box") << Bedienung([](QObject* s) {
        widget(s)->setFocus();
        QTest::keyClicks(widget(s), QStringLiteral("neu"));
    });
    QTest::newRow("list") << QStringLiteral("liste") << Bedienung([](QObject* s) {
        widget(s)->setFocus();
        QTest::keyClick(widget(s), Qt::Key_Down);
    });
    // The fill checks button 0, so only a click on button 1 changes anything.
    QTest::newRow("button group") << QStringLiteral("gruppe") << Bedienung([](QObject* s) {
        QTest::mouseClick(qobject_cast<QButtonGroup*>(s)->button(1), Qt::LeftButton);
    });
    QTest::newRow("check box") << QStringLiteral("kasten") << Bedienung([](QObject* s) {
        QTest::mouseClick(widget(s), Qt::LeftButton);
    });
    QTest::newRow("spin box") << QStringLiteral("zahl") << Bedienung([](QObject* s) {
        widget(s)->setFocus();
        QTest::keyClick(widget(s), Qt::Key_Up);
    });
    QTest::newRow("decimal spin box") << QStringLiteral("dezimal") << Bedienung([](QObject* s) {
        widget(s)->setFocus();
        QTest::keyClick(widget(s), Qt::Key_Up);
    });
    QTest::newRow("combo box") << QStringLiteral("auswahl") << Bedienung([](QObject* s) {
        widget(s)->setFocus();
        QTest::keyClick(widget(s), Qt::Key_Down);
    });
}

// Each type of control keeps the untouched rule through the history: the user's change is a
// step and touches the field, its undo leaves it untouched again, redo touches it, and Revert
// brings back the file's value untouched.
void TestSteueradapter::beruehrtUndZurueck()
{
    QFETCH(QString, name);
    QFETCH(Bedienung, bedienen);
    const auto fenster = geoeffnet();
    QVERIFY(fenster);
    fenster->show();
    // The rows set the focus and send keys, which needs a window that is really on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
    QObject* s = fenster->steuerelement(name);
    const QVariant vorher = wert(s);
    Verlauf& verlauf = *fenster->verlauf();

    bedienen(s);
    const QVariant nachher = wert(s);
    // Without a real change, the comparisons after undo and Revert would hold whatever the history
    // did.
    QVERIFY2(nachher != vorher, qPrintable(nachher.toString()));
    QVERIFY(fenster->felder()->bearbeitet(s));
    QVERIFY(fenster->geaendert());
    QCOMPARE(verlauf.stapel()->count(), 1);

    verlauf.rueckgaengig();
    QCOMPARE(wert(s), vorher);
    QVERIFY(!fenster->felder()->bearbeitet(s));
    QVERIFY(!fenster->geaendert());

    verlauf.wiederholen();
    QCOMPARE(wert(s), nachher);
    QVERIFY(fenster->geaendert());

    // Revert starts from the redone state, so there is a change for it to take back.
    verlauf.zuruecksetzen();
    QCOMPARE(wert(s), vorher);
    QVERIFY(!fenster->felder()->bearbeitet(s));
    QVERIFY(!fenster->geaendert());
}

void TestSteueradapter::fuellenIstKeinSchritt_data()
{
    QTest::addColumn<QString>("name");
    // The line edit has no row, as `nachfuellen` below has no branch for it.
    for (const char* name : {"liste", "gruppe", "kasten", "zahl", "dezimal", "auswahl"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// What the program sets while it fills is neither an edit nor a step, however the value moves.
void TestSteueradapter::fuellenIstKeinSchritt()
{
    QFETCH(QString, name);
    auto fenster = std::make_unique<Allefenster>();
    Allefenster* roh = fenster.get();
    // The raw pointer stays good after the move below, since only the ownership passes on. The
    // name is captured by value because the function is kept in the window.
    roh->nachfuellen = [roh, name] {
        QObject* s = roh->steuerelement(name);
        if (auto* liste = qobject_cast<QListWidget*>(s)) liste->setCurrentRow(2);
        if (auto* gruppe = qobject_cast<QButtonGroup*>(s)) gruppe->button(1)->setChecked(true);
        if (auto* kasten = qobject_cast<QCheckBox*>(s)) kasten->setChecked(true);
        // Each value differs from the one `fuellen` has just set, here 200 after 7, so the control
        // does signal a change during the fill.
        if (auto* zahl = qobject_cast<QSpinBox*>(s)) zahl->setValue(200);
        if (auto* zahl = qobject_cast<QDoubleSpinBox*>(s)) zahl->setValue(9.5);
        if (auto* auswahl = qobject_cast<QComboBox*>(s)) auswahl->setCurrentIndex(1);
    };
    auto offen = Editorfenster::oeffnen(std::move(fenster), QStringLiteral("t"), nullptr);
    QVERIFY(offen);
    // A second fill of the same window, as Reload does, too.
    QVERIFY(offen->fuellen());
    QVERIFY(!roh->felder()->bearbeitet(roh->steuerelement(name)));
    QVERIFY(!roh->geaendert());
    QCOMPARE(roh->verlauf()->stapel()->count(), 0);
}
