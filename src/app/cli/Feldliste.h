#pragma once

#include "app/files/Dispatch.h"

#include <QString>

#include <vector>

// Every kind's fields in words for people, from the kinds' descriptions: the keys that --dump
// prints and --apply takes, each with what it holds.
namespace Feldliste {

// For --help: under each kind's extension its keys and their words, wrapped to 80 columns.
QString text(const std::vector<Dateiart>& tabelle);
// The manual page's FIELDS section, in roff.
QString roff(const std::vector<Dateiart>& tabelle);

} // namespace Feldliste
