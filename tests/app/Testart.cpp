/*
 * Implements the small test editor and the hooks by which tests steer and watch its saves. zeile()
 * gives the dispatch row whose factory builds the window, and the window's constructor enters
 * itself in g_offen, through which box() reaches its line edit. fuellen() and speichern() carry
 * the text between the image and the box; the counter and the refusal switch are plain globals
 * that nothing here resets.
 */
#include "Testart.h"

#include "base/Daten.h"
#include "base/Felder.h"
#include "base/Textfeld.h"

#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace Testart {

int schreiberAufrufe = 0;
bool schreiberVerweigert = false;

namespace {
// A QPointer turns null when the window is destroyed, so box() then gives none instead of a
// dangling pointer. With several windows the one built last counts.
QPointer<Testfenster> g_offen;

struct Werte
{
    QString text;
    qint64 laenge = 0;
    bool operator==(const Werte&) const = default;
};

Ergebnis<> tippen(Editorfenster& fenster, const Felder::Aenderung& a)
{
    auto* test = qobject_cast<Testfenster*>(&fenster);
    return Felder::eintippen(test ? test->box : nullptr, a.wert);
}

const Felder::Beschreibung& felder()
{
    static const Felder::Beschreibung beschreibung{
        .art = QStringLiteral("tst"),
        .listen = {},
        .felder = {
            {.muster = QStringLiteral("text"),
             .typ = Felder::Typ::Text,
             .lesen = Felder::aus<Werte>(
                 [](const Werte& w, const Felder::Stellen&) { return QJsonValue(w.text); }),
             .setzen = tippen,
             .hoechstens = 4},
            {.muster = QStringLiteral("length"),
             .lesen = Felder::aus<Werte>(
                 [](const Werte& w, const Felder::Stellen&) { return QJsonValue(w.laenge); })},
        }};
    return beschreibung;
}

Auszug auszug(const Daten::Bild& bild)
{
    return Datensatz::aus<Werte>(felder(), [&bild](Werte& w) {
        w = {Textfeld::lesen(0, 4, bild), bild.laenge};
    });
}
} // namespace

Dateiart zeile(bool speichertZuerst)
{
    return {.endung = QStringLiteral("tst"),
            .fenster = QStringLiteral("Testfenster"),
            .filtertitel = QStringLiteral("Test files"),
            .erzeugen = []() -> std::unique_ptr<Editorfenster> {
                return std::make_unique<Testfenster>();
            },
            .speichertZuerst = speichertZuerst,
            .auszug = auszug};
}

QLineEdit* box()
{
    return g_offen ? g_offen->box : nullptr;
}

} // namespace Testart

Testfenster::Testfenster() : box(new QLineEdit(this))
{
    setObjectName(QStringLiteral("Testfenster"));
    box->setObjectName(QStringLiteral("Text1"));
    (new QVBoxLayout(this))->addWidget(box);
    // textEdited comes only from typing, not from setText(), so filling the box or trimming it
    // after a save does not mark the window as changed.
    connect(box, &QLineEdit::textEdited, this, &Editorfenster::alsGeaendertMarkieren);
    Testart::g_offen = this;
}

Ergebnis<> Testfenster::fuellen()
{
    box->setText(Textfeld::lesen(0, 4));
    return {};
}

Speicherergebnis Testfenster::speichern()
{
    // Counted before the refusal, so a refused save counts as a call too.
    ++Testart::schreiberAufrufe;
    if (Testart::schreiberVerweigert)
        return Fehlschlag(QStringLiteral("a file of that name already exists"));
    Textfeld::schreiben(0, box->text().left(4), Textfeld::Abschluss::Aufgefuellt, 4);
    // As every writer: the box shows what was stored.
    if (box->text().size() > 4) box->setText(box->text().left(4));
    return QString();
}
