#pragma once

#include "app/files/Dispatch.h"

#include <vector>

// The four kinds of file as they are specified, with the texts the user sees of them: what the
// tests of those texts compare with, so that a further row of the dispatch table breaks none of
// them. The product's table starts with these rows (checked in tests/app).
namespace Festarten {

// Extension, window, filter caption and the two flags of each; the factory and the reader of
// the product's row of the same extension.
const std::vector<Dateiart>& tabelle();

} // namespace Festarten
