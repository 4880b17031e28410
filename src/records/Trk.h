#pragma once

#include "base/Auszug.h"
#include "base/Textfeld.h"
#include "records/Rekordlayout.h"

class Editorfenster;

// One position of a track's records as the file holds it; the time is the stored count.
struct TrkEintrag
{
    Textfeld::Rohtext<Rekordlayout::NamenBreite> name;
    Textfeld::Rohtext<Rekordlayout::AutoBreite> autoname;
    qint32 zaehler = 0;
    bool operator==(const TrkEintrag&) const = default;
};

// Every field the records window would show, on all 14 tracks.
struct TrkSatz
{
    std::array<std::array<TrkEintrag, Rekordlayout::Zeilen>, Rekordlayout::Strecken> strecken;
    bool operator==(const TrkSatz&) const = default;
};
QJsonObject alsJson(const TrkSatz& satz);

// The records kind as the frame sees it: its window and the window-less record for --dump.
Editorfenster* TrkNeuesFenster();
Auszug TrkAuszug();
