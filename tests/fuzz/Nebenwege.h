#pragma once

#include <QByteArrayView>
#include <QString>

struct Dateiart;

// The properties of what lies beside a file's own road: the backups' index, the changes file of
// --apply and the comparison. Checked by their fuzz targets on each input and by the tests on
// the corpus and on every past finding; each gives what was violated, or an empty text.
namespace Nebenwege {

// Sets the backups folder apart from the user's (the system's test locations), once per process.
void einrichten();

// `index` as the index of a file's copies (or, after a first "!", as the one index of earlier
// versions), "@ORIGINAL@" in it standing for that file's path: listing, taking copies in,
// clean-up and restore never name a copy outside the backups folder, never list a copy under a
// file its index was not found for, and a restore puts the copy's bytes at the file.
QString sicherungsindex(QByteArrayView index);

// `aenderungen` as the changes file of --apply on the kind's first template: the run ends with
// 0 or 1, and after 1 the file is as it was.
QString aenderungen(const Dateiart& art, QByteArrayView aenderungen);

// The input's two halves as two files of the kind, where the kind reads both: each compared
// with itself differs nowhere, and compared either way round they agree on whether they differ.
QString vergleich(const Dateiart& art, QByteArrayView eingabe);

} // namespace Nebenwege
