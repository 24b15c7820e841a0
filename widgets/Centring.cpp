#include "Centring.h"

#include <QScreen>
#include <QWidget>

void centreOnScreen(QWidget& window, const QWidget* owner)
{
    if (const QScreen* screen = owner ? owner->screen() : window.screen())
        window.move(screen->availableGeometry().center() - window.rect().center());
}
