// The look of the AMM priority fader: the AMM artwork's knob over its
// groove, the lit groove while the fader is held. The fader takes the
// groove's size. GUI thread, all of it.
#pragma once

#include "QtGUIComponents/Widgets/FaderWidget.h"

class cAMMFaderStyle : public cFaderImageData
{
public:
    // Installs itself as the fader's image data (the fader owns it).
    explicit cAMMFaderStyle(cFaderWidget *fader);

    // A new style unless the fader already has one.
    static void SetFaderStyle(cFaderWidget *fader);

    void CreateFader() override;
    void CreateBackground() override;

    const QPixmap &GetGroove() const { return mGroove; }
    const QPixmap &GetActiveGroove() const { return mActiveGroove; }

private:
    QPixmap mGroove;
    QPixmap mActiveGroove;
};
