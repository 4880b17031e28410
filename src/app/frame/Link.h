#pragma once

#include <QString>

#include <functional>

class QLabel;

// Web and mail addresses handed to the desktop; a failure shows nothing.
namespace Link {

void LinkOeffnen(const QString& adresse);
void MailSchreiben(const QString& adresse);

// Makes a label look and act like a link: blue, underlined, a pointing hand, `beiKlick` on click.
void alsLink(QLabel* label, std::function<void()> beiKlick);

} // namespace Link
