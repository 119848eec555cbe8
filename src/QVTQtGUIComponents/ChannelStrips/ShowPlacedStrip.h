// Showing a strip just placed in a layout of its host.
#pragma once

#include <QWidget>

// A strip new to a host that is not on screen shows with the host: showing
// it now would polish every widget of every strip of a page nobody has
// opened yet. One hidden before, or moved from a shown host (which hides
// it), is shown now, as is one placed in a shown host.
inline void ShowPlacedStrip(const QWidget *host, QWidget *strip)
{
    if (host->isVisible() || strip->isHidden())
        strip->show();
}
