/*
 * Sets the immutable flag through chattr on construction and clears it on destruction only if
 * setting it succeeded.
 */
#include "Sperre.h"

#include <QProcess>

Sperre::Sperre(const QString& ziel) : pfad(ziel)
{
    gesperrt = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), pfad}) == 0;
}

Sperre::~Sperre()
{
    if (gesperrt) QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), pfad});
}
