#pragma once

#include <QStringList>

// File arguments with * and ? in their last part, as Windows' console tools take them: the
// shell there hands them over as typed.
namespace Platzhalter {

// Each argument whose name part holds * or ? becomes the names in its folder that it matches,
// letter case aside, sorted; one that matches nothing stays as typed, so the run names it as a
// file it cannot open. A folder part is taken as it stands, wildcards and all.
QStringList aufloesen(const QStringList& argumente);

} // namespace Platzhalter
