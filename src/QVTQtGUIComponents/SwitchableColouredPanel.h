// A rounded, filled panel that a switch parameter drives: one colour while
// its switch state is 0, another for any other state. Effect and
// compressor screens put one behind a group of controls.
#pragma once

#include "QtGUIComponents/Widgets/SwitchControl.h"

#include <QColor>

class cSwitchableColouredPanel : public cSwitchControlWidget
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cSwitchableColouredPanel(QWidget *parent, const QColor &state0Colour, const QColor &onColour);
    ~cSwitchableColouredPanel() override;

    // Any thread (drivers call it on the dispatch thread): the repaint is
    // handed to the GUI thread. The same state again does nothing; any
    // non-zero state shows the on colour.
    void SetState(unsigned char state) override;
    QColor GetCurrentColour() const
    {
        return mCurrentState != 0 ? mOnColour : mState0Colour;
    }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Fixed at construction, so both threads may read them.
    const QColor mState0Colour;
    const QColor mOnColour;
};
