#include "tst_Passung.h"

#include "Dialoghilfe.h"
#include "Profilbau.h"
#include "app/files/Sicherungen.h"
#include "app/frame/Hauptform.h"
#include "app/frame/InfoFenster.h"
#include "app/frame/Kurzanleitung.h"
#include "app/frame/Sicherungsdialog.h"
#include "base/Anwendung.h"
#include "base/Editorfenster.h"
#include "base/Einheiten.h"
#include "base/Fokus.h"
#include "base/Sprache.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <cmath>
#include <functional>
#include <optional>

namespace {

// What a text needs and where it is drawn, in the window's coordinates.
struct Text
{
    const QWidget* w;
    QString name;
    QRect gezeichnet;
};

QString nameVon(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

QRect imFenster(const QWidget* w, const QRect& r, const QWidget* fenster)
{
    return r.translated(w->mapTo(fenster, QPoint(0, 0)));
}

// Where a text's letters stand when drawn in `zeile` (its lines' box): across, the whole
// advance; up and down, the ink, as a colon or a lower-case word leaves the line's descent free.
QRect tinte(const QWidget* w, const QString& text, const QRect& zeile)
{
    const QFontMetrics masse = w->fontMetrics();
    const QStringList zeilen = QString(text).remove(QLatin1Char('&')).split(QLatin1Char('\n'));
    const QRect erste = masse.tightBoundingRect(zeilen.first());
    const QRect letzte = masse.tightBoundingRect(zeilen.last());
    const int oben = zeile.top() + masse.ascent() + erste.top();
    const int unten = zeile.bottom() - masse.descent() + letzte.bottom() + 1;
    return QRect(QPoint(zeile.left(), oben), QPoint(zeile.right(), std::max(oben, unten)));
}

QSize textgroesse(const QWidget* w, const QString& text)
{
    return w->fontMetrics().size(Qt::TextShowMnemonic, text);
}

// Whether the drawn text lies whole in its room; else the shortfall for the message.
void passt(QStringList& maengel, const QString& was, const QRect& text, const QRect& raum)
{
    if (!raum.contains(text))
        maengel << QStringLiteral("%1 is cut: its text takes %2,%3 %4x%5 in %6,%7 %8x%9")
                       .arg(was)
                       .arg(text.x())
                       .arg(text.y())
                       .arg(text.width())
                       .arg(text.height())
                       .arg(raum.x())
                       .arg(raum.y())
                       .arg(raum.width())
                       .arg(raum.height());
}

// A label's text, as QLabel draws it: aligned inside its contents, seen inside the label.
std::optional<Text> label(const QLabel* l, const QWidget* fenster, QStringList& maengel)
{
    if (l->text().isEmpty() || !l->pixmap().isNull()) return std::nullopt;
    const QRect innen = l->contentsRect();
    if (l->wordWrap()) {
        const QRect braucht(innen.topLeft(), QSize(innen.width(), l->heightForWidth(l->width())));
        passt(maengel, nameVon(l), braucht, l->rect());
        return Text{l, nameVon(l), imFenster(l, braucht.intersected(innen), fenster)};
    }
    const QRect zeile =
        QStyle::alignedRect(l->layoutDirection(), l->alignment(), textgroesse(l, l->text()), innen);
    const QRect ort = tinte(l, l->text(), zeile);
    passt(maengel, nameVon(l), ort, l->rect());
    return Text{l, nameVon(l), imFenster(l, ort, fenster)};
}

// A button's caption inside the room its style leaves for it beside the bevel or indicator.
std::optional<Text> knopf(const QAbstractButton* b, const QWidget* fenster, QStringList& maengel)
{
    if (b->text().isEmpty()) return std::nullopt;
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    QStyle::SubElement inhalt = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QRadioButton*>(b)) inhalt = QStyle::SE_RadioButtonContents;
    if (qobject_cast<const QCheckBox*>(b)) inhalt = QStyle::SE_CheckBoxContents;
    const QRect raum = b->style()->subElementRect(inhalt, &option, b);
    const bool gesichtsknopf = inhalt == QStyle::SE_PushButtonContents;
    // A push button centres its caption; an option's starts beside its indicator.
    const QRect zeile = QStyle::alignedRect(
        b->layoutDirection(), gesichtsknopf ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter,
        textgroesse(b, b->text()), raum);
    const QRect ort = tinte(b, b->text(), zeile);
    passt(maengel, nameVon(b), ort, QRect(raum.left(), 0, raum.width(), b->height()));
    return Text{b, nameVon(b), imFenster(b, gesichtsknopf ? b->rect() : ort, fenster)};
}

// A frame's title, which the style places on the frame's top line.
std::optional<Text> rahmen(const QGroupBox* g, const QWidget* fenster, QStringList& maengel)
{
    if (g->title().isEmpty()) return std::nullopt;
    QStyleOptionGroupBox option;
    option.initFrom(g);
    option.text = g->title();
    option.textAlignment = g->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect titel =
        g->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, g);
    const QRect ort = tinte(g, g->title(),
                            QStyle::alignedRect(g->layoutDirection(), Qt::AlignCenter,
                                                textgroesse(g, g->title()), titel));
    passt(maengel, nameVon(g) + QStringLiteral("'s title"), ort, g->rect());
    return Text{g, nameVon(g), imFenster(g, ort, fenster)};
}

// What a caption must not run into: the other controls, whole, and the other captions' texts.
bool steuerelement(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QScrollBar*>(w);
}

bool verwandt(const QWidget* a, const QWidget* b)
{
    return a == b || a->isAncestorOf(b) || b->isAncestorOf(a);
}

QStringList maengelIn(QWidget* fenster)
{
    QStringList maengel;
    QList<Text> texte;
    QList<const QWidget*> andere;
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(fenster) || w->isWindow() || Fokus::verborgen(w)) continue;
        // A list's rows scroll, and its header is the list's own.
        bool inListe = false;
        for (const QWidget* p = w->parentWidget(); p && p != fenster; p = p->parentWidget())
            inListe = inListe || qobject_cast<const QAbstractScrollArea*>(p);
        if (inListe) continue;
        std::optional<Text> text;
        if (auto* l = qobject_cast<QLabel*>(w))
            text = label(l, fenster, maengel);
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            text = knopf(b, fenster, maengel);
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            text = rahmen(g, fenster, maengel);
        if (text) texte << *text;
        if (steuerelement(w)) andere << w;
    }
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const Text& t = texte[i];
        for (qsizetype j = i + 1; j < texte.size(); ++j) {
            const Text& u = texte[j];
            // A frame's own title stands above what it holds; the captions inside must not
            // reach it all the same.
            const bool rahmenpaar =
                qobject_cast<const QGroupBox*>(t.w) || qobject_cast<const QGroupBox*>(u.w);
            if ((!rahmenpaar && verwandt(t.w, u.w)) || t.w == u.w) continue;
            if (t.gezeichnet.intersects(u.gezeichnet))
                maengel << t.name + QStringLiteral(" overlaps ") + u.name;
        }
        for (const QWidget* w : std::as_const(andere)) {
            if (verwandt(t.w, w)) continue;
            if (t.gezeichnet.intersects(imFenster(w, w->rect(), fenster)))
                maengel << t.name + QStringLiteral(" runs into ") + nameVon(w);
        }
    }
    return maengel;
}

using Pruefung = std::function<void(QWidget*)>;
using Oeffner = void (*)(Hauptform&, const QString& was, const Pruefung&);

void hauptfensterPruefen(Hauptform& hauptform, const QString&, const Pruefung& pruefen)
{
    pruefen(&hauptform);
}

void dateiPruefen(Hauptform& hauptform, const QString& name, const Pruefung& pruefen)
{
    hauptform.dateiOeffnen(QStringLiteral(BREVANTO_SAMPLES "/"), name);
    QMdiSubWindow* sub = hauptform.editorFenster();
    QVERIFY2(sub && sub->widget(), qPrintable(name));
    pruefen(sub->widget());
}

// The car dialogs are modal: they are looked at from inside their own event loop.
void autodialogPruefen(Hauptform& hauptform, const QString& knopfname, const Pruefung& pruefen)
{
    dateiPruefen(hauptform, QStringLiteral("3Ace.sav"), [](QWidget*) {});
    auto* profil = hauptform.findChild<QWidget*>(QStringLiteral("SaveGames"));
    QVERIFY(profil);
    auto* knopf = profil->findChild<QPushButton*>(knopfname);
    QVERIFY(knopf);
    Dialoghilfe::mitFenster([&](QWidget* dialog) {
        pruefen(dialog);
        QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
    });
    knopf->click();
    QVERIFY(Dialoghilfe::allesBeantwortet());
}

void sicherungenPruefen(Hauptform& hauptform, const QString&, const Pruefung& pruefen)
{
    QTemporaryDir ordner;
    const QString profil = ordner.filePath(QStringLiteral("3Ace.sav"));
    Profilbau::Profilwerte werte = Profilbau::beispielwerte();
    for (quint32 geld : {1500u, 4000u, 9000u}) {
        werte.geld = geld;
        QFile datei(profil);
        const QByteArray inhalt = Profilbau::profil(werte);
        QVERIFY(datei.open(QIODevice::WriteOnly) && datei.write(inhalt) == inhalt.size());
        datei.close();
        QVERIFY(Sicherungen::anlegen(profil).has_value());
    }
    Sicherungsdialog dialog(Sicherungen::liste(profil), &hauptform);
    dialog.show();
    auto* tabelle = dialog.findChild<QTreeWidget*>(QStringLiteral("SicherungenListe"));
    QVERIFY(tabelle);
    // A chosen copy shows its comparison with the file, the longest texts of the dialog.
    tabelle->setCurrentItem(tabelle->topLevelItem(1));
    pruefen(&dialog);
}

// A window of the frame's that shows itself over it.
template <typename Dialog>
void fensterPruefen(Hauptform& hauptform, const QString&, const Pruefung& pruefen)
{
    Dialog fenster(&hauptform);
    fenster.show();
    pruefen(&fenster);
}

struct Fenster
{
    const char* name;
    Oeffner oeffnen;
    // The sample file, or the profile window's button, that brings the window up.
    const char* was;
};

const Fenster Alle[] = {
    {"main", hauptfensterPruefen, ""},
    {"records", dateiPruefen, "brevanto.trk"},
    {"replay", dateiPruefen, "replay.rpl"},
    {"profile", dateiPruefen, "3Ace.sav"},
    {"driving", dateiPruefen, "roadster.sim"},
    {"addcar", autodialogPruefen, "Command1"},
    {"editcar", autodialogPruefen, "Command2"},
    {"info", fensterPruefen<InfoFenster>, ""},
    {"guide", fensterPruefen<Kurzanleitung>, ""},
    {"restore", sicherungenPruefen, ""},
};

} // namespace

void TestPassung::initTestCase()
{
    // A run that asks for a theme's font must get it: without the theme every window would
    // pass with the designed font and prove nothing.
    if (const int punkte = qEnvironmentVariableIntValue("BREVANTO_THEMENSCHRIFT")) {
        QCOMPARE(QApplication::font().pointSizeF(), double(punkte));
        QVERIFY(Einheiten::faktor() > 1.0);
    } else {
        QCOMPARE(QApplication::font(), Anwendung::entworfeneSchrift());
        QCOMPARE(Einheiten::faktor(), 1.0);
    }
    const QString sprache = qEnvironmentVariable("BREVANTO_SPRACHE", Sprache::Englisch);
    QVERIFY2(Sprache::verfuegbar().contains(sprache),
             qPrintable(QStringLiteral("no translation for ") + sprache));
    Sprache::einsetzen(sprache);
    QCOMPARE(Sprache::aktuell(), sprache);
}

void TestPassung::cleanup()
{
    Dialoghilfe::zuruecksetzen();
}

void TestPassung::ganz_data()
{
    QTest::addColumn<int>("fenster");
    for (int i = 0; i < int(std::size(Alle)); ++i)
        QTest::newRow(Alle[i].name) << i;
}

void TestPassung::ganz()
{
    QFETCH(int, fenster);
    Hauptform hauptform;
    hauptform.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hauptform));
    QStringList maengel;
    bool geprueft = false;
    Alle[fenster].oeffnen(hauptform, QString::fromLatin1(Alle[fenster].was), [&](QWidget* w) {
        QCoreApplication::processEvents();
        maengel = maengelIn(w);
        geprueft = true;
    });
    if (QTest::currentTestFailed()) return;
    QVERIFY(geprueft);
    QVERIFY2(maengel.isEmpty(), qPrintable(maengel.join(QStringLiteral("\n"))));
}

void TestPassung::menues()
{
    Hauptform hauptform;
    hauptform.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hauptform));
    QStringList maengel;
    auto* leiste = hauptform.findChild<QMenuBar*>();
    QVERIFY(leiste);
    for (QAction* eintrag : leiste->actions()) {
        if (!eintrag->isVisible()) continue;
        // An entry the bar has no room for moves into its overflow button, out of sight.
        const QRect ort = leiste->actionGeometry(eintrag);
        if (ort.isEmpty() || !leiste->rect().contains(ort))
            maengel << eintrag->objectName() + QStringLiteral(" has no room in the menu bar");
        QMenu* menue = eintrag->menu();
        if (!menue) continue;
        menue->popup(hauptform.mapToGlobal(QPoint(0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(menue));
        for (QAction* punkt : menue->actions()) {
            if (punkt->isSeparator() || !punkt->isVisible()) continue;
            const QRect platz = menue->actionGeometry(punkt);
            // The entry's text and its shortcut stand side by side in its row.
            const QString text = punkt->text().remove(QLatin1Char('&'));
            const QString taste = punkt->shortcut().toString(QKeySequence::NativeText);
            const int braucht = menue->fontMetrics().horizontalAdvance(text) +
                                menue->fontMetrics().horizontalAdvance(taste);
            if (!menue->rect().contains(platz) || platz.width() < braucht)
                maengel << punkt->objectName() + QStringLiteral(" is cut: ") + text;
        }
        menue->hide();
    }
    QVERIFY2(maengel.isEmpty(), qPrintable(maengel.join(QStringLiteral("\n"))));
}

void TestPassung::formWaechst()
{
    // A small form as Designer gives one: two captions side by side, a frame with a title of
    // its own size holding a caption that inherits it and one that only sets its weight, such a
    // caption beside the frame, and a box of a fixed size.
    QWidget form;
    form.resize(200, 100);
    auto* links = new QLabel(QStringLiteral("Name:"), &form);
    links->setGeometry(0, 16, 41, 17);
    auto* rechts = new QLabel(QStringLiteral("Money:"), &form);
    rechts->setGeometry(41, 16, 73, 17);
    auto* rahmen = new QGroupBox(QStringLiteral("General"), &form);
    rahmen->setGeometry(7, 40, 113, 57);
    QFont zwoelf = rahmen->font();
    zwoelf.setPointSize(12);
    rahmen->setFont(zwoelf);
    auto* geerbt = new QLabel(QStringLiteral("Laps:"), rahmen);
    geerbt->setGeometry(3, 20, 50, 17);
    // As Designer writes a font that sets only the weight.
    QFont dick;
    dick.setBold(true);
    auto* fett = new QLabel(QStringLiteral("Car:"), rahmen);
    fett->setFont(dick);
    fett->setGeometry(3, 38, 50, 17);
    auto* fettOben = new QLabel(QStringLiteral("Track:"), &form);
    fettOben->setFont(dick);
    fettOben->setGeometry(0, 0, 41, 17);
    auto* box = new QLineEdit(&form);
    box->setGeometry(120, 16, 57, 19);
    box->setFixedSize(57, 19);

    Einheiten::anpassen(&form);
    const double f = Einheiten::faktor();
    const auto mal = [f](int wert) { return int(std::lround(wert * f)); };

    QCOMPARE(form.size(), QSize(mal(200), mal(100)));
    QCOMPARE(links->geometry(), QRect(0, mal(16), mal(41), mal(33) - mal(16)));
    // Neighbours that touched still touch: the edges are grown, not the widths.
    QCOMPARE(rechts->x(), links->x() + links->width());
    QCOMPARE(box->size(), QSize(mal(57), mal(19)));
    QCOMPARE(box->minimumSize(), box->maximumSize());
    // The frame's own size grows once, and what it holds follows it, not grown again.
    QCOMPARE(rahmen->font().pointSizeF(), Einheiten::punkte(12));
    QCOMPARE(geerbt->font().pointSizeF(), rahmen->font().pointSizeF());
    QCOMPARE(fett->font().pointSizeF(), rahmen->font().pointSizeF());
    QVERIFY(fett->font().bold());
    // Beside the frame a caption of the form's weight only keeps the font in use.
    QCOMPARE(fettOben->font().pointSizeF(), QApplication::font().pointSizeF());
    QVERIFY(fettOben->font().bold());
    if (f == 1.0) QCOMPARE(rahmen->font().pointSizeF(), 12.0);
}

void TestPassung::boxenErreichbar_data()
{
    QTest::addColumn<QString>("datei");
    for (const Fenster& f : Alle)
        if (f.oeffnen == dateiPruefen) QTest::newRow(f.name) << QString::fromLatin1(f.was);
}

// A window whose content is taller than itself still brings every box into view, and its bar
// reaches the last one: the paging rules are written in layout units, which grow with the font.
void TestPassung::boxenErreichbar()
{
    QFETCH(QString, datei);
    Hauptform hauptform;
    hauptform.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hauptform));
    QWidget* fenster = nullptr;
    dateiPruefen(hauptform, datei, [&](QWidget* w) { fenster = w; });
    auto* editor = qobject_cast<Editorfenster*>(fenster);
    QVERIFY(editor);
    for (QLineEdit* box : editor->findChildren<QLineEdit*>()) {
        if (!box->isVisibleTo(editor) || Fokus::verborgen(box)) continue;
        editor->sichtbarMachen(box);
        const QRect ort(box->mapTo(editor, QPoint(0, 0)), box->size());
        QVERIFY2(editor->rect().contains(ort), qPrintable(box->objectName()));
    }
}
