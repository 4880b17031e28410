#pragma once

#include <QJsonObject>

namespace Felder {
struct Beschreibung;
}

// The shape `--dump` prints and `--apply` takes for one kind, as a JSON Schema (draft
// 2020-12), made from the kind's description. It is never stricter than `--apply`: a changes
// file it rejects is one `--apply` refuses too; what `--apply` cuts or clamps is said in the
// annotations, not refused.
namespace Schema {

QJsonObject erstellen(const Felder::Beschreibung& beschreibung);

} // namespace Schema
