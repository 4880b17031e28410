// Times the editor opening a file as a start with a file argument does, up to its editor window
// on the screen. Prints that moment and the peak memory; tools/messen.sh compares both with the
// bare program brevanto-grundlinie. Usage: brevanto-messung FILE
#include "Anzeigewache.h"

#include "app/frame/Hauptform.h"
#include "base/Anwendung.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Usage: %s FILE\n", argv[0]);
        return 2;
    }
    Anwendung::einrichten(app);
    Hauptform hauptform;
    Anzeigewache wache(
        [&hauptform](const QMdiSubWindow* sub) { return sub == hauptform.editorFenster(); });
    hauptform.show();
    hauptform.pfadOeffnen(QString::fromLocal8Bit(argv[1]));
    return app.exec();
}
