/*
 * Writes a qt6ct settings file into a fresh temporary folder, then sets the environment variables
 * that make Qt load that theme and look for its settings there.
 */
#include "Themenschrift.h"

#include <QDir>
#include <QFile>

namespace Themenschrift {

std::unique_ptr<QTemporaryDir> einrichten(int punkte)
{
    auto ordner = std::make_unique<QTemporaryDir>();
    QDir(ordner->path()).mkpath(QStringLiteral("qt6ct"));
    QFile datei(ordner->filePath(QStringLiteral("qt6ct/qt6ct.conf")));
    // Qt's own font notation; the rest of qt6ct's settings stay at its defaults.
    const QByteArray schrift =
        QByteArray(Familie) + ',' + QByteArray::number(punkte) + ",-1,5,400,0,0,0,0,0,0,0,0,0,0,1";
    // The quotes keep the font description one string; in an INI file QSettings would split it
    // into a list at the bare commas.
    const QByteArray inhalt = "[Fonts]\ngeneral=\"" + schrift + "\"\nfixed=\"" + schrift + "\"\n";
    if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt) != inhalt.size())
        qFatal("cannot write the theme's settings in %s", qPrintable(ordner->path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(ordner->path()));
    qputenv("QT_QPA_PLATFORMTHEME", "qt6ct");
    return ordner;
}

} // namespace Themenschrift
