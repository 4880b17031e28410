#pragma once

class QWidget;

// Display-only boxes and scroll bars never keep the focus: it goes on to `ziel` at once, and
// `quelle` never sees it arrive (so a box shows no caret it does not have).
namespace Fokus {
void umleiten(QWidget* quelle, QWidget* ziel);
// Keeps a box that only catches the focus out of what screen readers see of its window: it
// holds nothing a user could read or change.
void verbergen(QWidget* faenger);
// Such a box: it lies under the window's content, out of sight.
bool verborgen(const QWidget* w);
} // namespace Fokus
