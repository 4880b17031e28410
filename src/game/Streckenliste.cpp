/*
 * Holds the fixed table of tracks and finds the .trk block of a track number in it.
 */
#include "game/Streckenliste.h"

const std::array<Strecke, 15>& Streckenliste()
{
    // The order matters: entry i has rplPosition i, and track n of a .trk file stands at index n -
    // 1, which trkBlockOffset relies on. Blocks lie 1192 bytes apart from offset 8, so index 12
    // gives 8 + 12 · 1192 = 14312.
    static const std::array<Strecke, 15> liste = {{
        {QStringLiteral("Côte d\u00B4Azur"), 1, 8, 0, QStringLiteral("coastal")},
        {QStringLiteral("Black Forest"), 2, 1200, 1, QStringLiteral("Forest")},
        {QStringLiteral("Pyrénées"), 3, 2392, 2, QStringLiteral("foothills")},
        {QStringLiteral("Alps"), 4, 3584, 3, QStringLiteral("alps")},
        {QStringLiteral("Highway"), 5, 4776, 4, QStringLiteral("AutoBahn")},
        {QStringLiteral("Auvergne"), 6, 5968, 5, QStringLiteral("castle")},
        {QStringLiteral("Normandie"), 7, 7160, 6, QStringLiteral("farmland")},
        {QStringLiteral("Zone Industriell"), 8, 8352, 7, QStringLiteral("industrial")},
        {QStringLiteral("Monte Carlo Cours 1"), 9, 9544, 8, QStringLiteral("monaco1")},
        {QStringLiteral("Monte Carlo Cours 2"), 10, 10736, 9, QStringLiteral("monaco2")},
        {QStringLiteral("Monte Carlo Cours 3"), 11, 11928, 10, QStringLiteral("monaco3")},
        {QStringLiteral("Monte Carlo Cours 4"), 12, 13120, 11, QStringLiteral("monaco4")},
        {QStringLiteral("Monte Carlo Cours 5"), 13, 14312, 12, QStringLiteral("monaco5")},
        // Block 13 of the file belongs to no track; Corsica's is the one after it.
        {QStringLiteral("Corsica"), 14, 16696, 13, QStringLiteral("canyon")},
        {QStringLiteral("Skidpad"), 0, -1, 14, QStringLiteral("skidpad")},
    }};
    return liste;
}

qint64 trkBlockOffset(int n)
{
    // The list holds the blocks in their order.
    const auto& liste = Streckenliste();
    // The range test comes first and guards the index. The comparison of numbers then rejects 15,
    // which is in range but meets the Skidpad with trkNummer 0; 14 gives 16696.
    return n >= 1 && n <= int(liste.size()) && liste[n - 1].trkNummer == n ? liste[n - 1].trkBlock
                                                                           : -1;
}
