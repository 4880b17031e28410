#pragma once

#include <QString>

// One function per sample file; each writes its file into the given folder.
void beispielTrk(const QString& ordner);

void beispielProfil(const QString& ordner);
void beispielReplay(const QString& ordner);
void beispielRoadster(const QString& ordner);
