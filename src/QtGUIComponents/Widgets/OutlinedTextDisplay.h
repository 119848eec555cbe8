// A text display whose letters are drawn as outlines: a black outline
// three pixels wide filled with the style's colour, and nothing else (no
// background, no border), so that a caption reads over any artwork.
#pragma once

#include "QtGUIComponents/Widgets/TextDisplay.h"

class cOutlinedTextDisplay : public cTextDisplay
{
public:
    // GUI thread: an empty text in the default label style.
    explicit cOutlinedTextDisplay(QWidget *parent = nullptr);

    // The letters' outline and fill on transparency; transparent for an
    // empty text, null for an empty size. The fill keeps the style's
    // colour while the display is active.
    QPixmap CreatePixmap() override;
};
