// Measures the history of the profile window on the largest profile (every entry of the car
// table in use, every record as long as an entry holds): the resident memory 1,000 steps add,
// and what one step, one Undo and one Redo cost. With "ohne" the same 1,000 actions run with
// the history emptied after each, as the reference. Prints one line for tools/messen-verlauf.sh.
// Usage: brevanto-verlaufmessung mit|ohne
#include "Profilbau.h"
#include "app/frame/Hauptform.h"
#include "base/Anwendung.h"
#include "base/Editorfenster.h"
#include "base/Felder.h"
#include "base/Verlauf.h"
#include "profile/Autoliste.h"
#include "profile/Katalog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QUndoStack>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#ifdef Q_OS_LINUX
#include <unistd.h>
#endif

namespace {

constexpr int Schritte = 1000;

// Resident memory now, in kB; 0 where the system does not tell.
long residentKb()
{
#ifdef Q_OS_LINUX
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> werte = statm.readAll().split(' ');
    return werte.size() > 1 ? werte[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
#else
    return 0;
#endif
}

QByteArray groesstesProfil()
{
    Profilbau::Profilwerte werte = Profilbau::beispielwerte();
    werte.autos.clear();
    // The catalogue's cars follow the profile's own in the table.
    const int eigene = AutolisteGroesse - Katalog::Zeilenzahl;
    // Each of the two counts is read from its first byte.
    const int laengster = (AutoDaten::SatzGroesse - 1 - Autosatz::Kopf) / 8;
    const int a = std::min(laengster, 255);
    for (int i = 0; i < eigene; ++i)
        werte.autos << Profilbau::autosatz({QStringLiteral("'99 Car %1").arg(i),
                                            QStringLiteral("Car %1").arg(i), QStringLiteral("car"),
                                            QStringLiteral("car"), a, laengster - a,
                                            static_cast<unsigned char>(i)});
    return Profilbau::profil(werte);
}

double median(std::vector<qint64> werte)
{
    if (werte.empty()) return 0;
    std::sort(werte.begin(), werte.end());
    return double(werte[werte.size() / 2]) / 1000.0;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString art = argc == 2 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (art != QLatin1String("mit") && art != QLatin1String("ohne")) {
        std::fprintf(stderr, "Usage: %s mit|ohne\n", argv[0]);
        return 2;
    }
    const bool mitVerlauf = art == QLatin1String("mit");
    Anwendung::einrichten(app);

    QTemporaryDir ordner;
    QFile datei(ordner.filePath(QStringLiteral("3Ace.sav")));
    if (!datei.open(QIODevice::WriteOnly) || datei.write(groesstesProfil()) < 0) return 2;
    datei.close();
    Hauptform hauptform;
    hauptform.show();
    hauptform.dateiOeffnen(ordner.path() + QLatin1Char('/'), QStringLiteral("3Ace.sav"));
    Editorfenster* fenster = hauptform.editor();
    if (!fenster) return 2;
    auto* geld = fenster->findChild<QLineEdit*>(QStringLiteral("Text2"));
    auto* name = fenster->findChild<QLineEdit*>(QStringLiteral("Text1"));
    auto* level = fenster->findChild<QListWidget*>(QStringLiteral("Level"));
    auto* autos = fenster->findChild<QListWidget*>(QStringLiteral("ListAutobesitz"));
    if (!geld || !name || !level || !autos) return 2;
    Verlauf& verlauf = *fenster->verlauf();

    // Four kinds of step in turn, each a step of its own: typing in the money box, a tick in the
    // car list, a mission and a picture.
    const std::function<void(int)> aktionen[] = {
        [&](int i) {
            geld->setFocus();
            static_cast<void>(Felder::eintippen(geld, QString::number(1000 + i)));
            verlauf.laufBeenden();
        },
        [&](int i) {
            QListWidgetItem* eintrag = autos->item(autos->count() - 1 - (i / 4) % 80);
            eintrag->setCheckState(eintrag->checkState() == Qt::Checked ? Qt::Unchecked
                                                                        : Qt::Checked);
        },
        [&](int) { level->setCurrentRow((level->currentRow() + 1) % level->count()); },
        [&](int i) {
            if (auto* knopf = fenster->findChild<QAbstractButton*>(
                    QStringLiteral("OptionBild%1").arg((i / 4) % 9)))
                knopf->setChecked(true);
        },
    };
    const auto schritt = [&](int i) {
        aktionen[i % 4](i);
        if (!mitVerlauf) verlauf.leeren();
    };

    // A round first, so what every history needs once (the stack, the hashes) is not counted.
    for (int i = 0; i < 8; ++i)
        schritt(i);
    verlauf.leeren();
    QApplication::processEvents();
    const long vorher = residentKb();
    std::vector<qint64> kosten;
    QElapsedTimer uhr;
    for (int i = 0; i < Schritte; ++i) {
        uhr.start();
        schritt(i);
        kosten.push_back(uhr.nsecsElapsed());
    }
    QApplication::processEvents();
    const long nachher = residentKb();

    std::vector<qint64> zurueck, wieder;
    if (mitVerlauf) {
        for (int i = 0; i < Schritte && verlauf.stapel()->canUndo(); ++i) {
            uhr.start();
            verlauf.rueckgaengig();
            zurueck.push_back(uhr.nsecsElapsed());
        }
        for (int i = 0; i < Schritte && verlauf.stapel()->canRedo(); ++i) {
            uhr.start();
            verlauf.wiederholen();
            wieder.push_back(uhr.nsecsElapsed());
        }
    }
    std::printf("steps=%d growth_kb=%ld step_us=%.1f undo_us=%.1f redo_us=%.1f\n",
                int(verlauf.stapel()->count()), nachher - vorher, median(kosten), median(zurueck),
                median(wieder));
    return 0;
}
