#pragma once

#include <QString>

#include <array>

// The game's tracks: display name, block of a .trk file, list position and identifier of a .rpl.
struct Strecke
{
    QString name;
    int trkNummer;      // 1..14; 0: the track has no block in a .trk file
    qint64 trkBlock;    // offset of its block in a .trk file; -1 when none
    int rplPosition;    // 0..14
    QString rplKennung; // compared exactly, letter case included
};

const std::array<Strecke, 15>& Streckenliste();

// The block offset of track n (1..14) of a .trk file.
qint64 trkBlockOffset(int n);
