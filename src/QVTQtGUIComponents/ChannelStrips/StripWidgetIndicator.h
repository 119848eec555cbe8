// An invisible lamp: it only remembers the last state an LED driver gave
// it and says when that state changes, so a screen can follow an LED
// parameter (a mute state, talkback active) without drawing one. GUI thread;
// SetLED may be queued from the dispatch thread.
#pragma once

#include "QtGUIComponents/Widgets/LEDWidget.h"

class cStripWidgetIndicator : public cLEDWidgetBase
{
    Q_OBJECT
public:
    explicit cStripWidgetIndicator(QWidget *parent = nullptr);
    ~cStripWidgetIndicator() override;

    bool GetState() const { return mState; }

signals:
    void StateChanged(bool State);

public slots:
    // Non-zero is on; an unchanged state emits nothing.
    void SetLED(UBYTE NewState) override;

private:
    bool mState = false;
};
