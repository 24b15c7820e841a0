#pragma once

class QWidget;

// Moves a window to the centre of the available area of its screen, or of
// its owner's screen when it has an owner.
void centreOnScreen(QWidget& window, const QWidget* owner = nullptr);
