// The floor for opening a file: a bare Qt MDI program that reads the file into memory and shows a
// few of its bytes in one subwindow. It links nothing of the editor, so tools/messen.sh can set
// the editor's time and memory against it. Usage: brevanto-grundlinie FILE
#include "Anzeigewache.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QVBoxLayout>

#include <cstdio>

namespace {

constexpr int felder = 6;
constexpr int bytesJeFeld = 8;

QWidget* bytefenster(const QByteArray& inhalt)
{
    auto* fenster = new QWidget;
    auto* spalte = new QVBoxLayout(fenster);
    for (int i = 0; i < felder; ++i)
        spalte->addWidget(new QLineEdit(
            QString::fromLatin1(inhalt.mid(i * bytesJeFeld, bytesJeFeld).toHex(' '))));
    return fenster;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Usage: %s FILE\n", argv[0]);
        return 2;
    }
    QMainWindow rahmen;
    auto* bereich = new QMdiArea;
    rahmen.setCentralWidget(bereich);
    // About the editor's frame, so both paint the same area.
    rahmen.resize(657, 545);
    Anzeigewache wache([bereich](const QMdiSubWindow* sub) { return sub->mdiArea() == bereich; });
    rahmen.show();

    QFile datei(QString::fromLocal8Bit(argv[1]));
    if (!datei.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "Cannot read %s\n", argv[1]);
        return 2;
    }
    const QByteArray inhalt = datei.readAll();
    bereich->addSubWindow(bytefenster(inhalt))->show();
    return app.exec();
}
