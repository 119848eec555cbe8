// Shows a shelving EQ band's controls by the band's type: a shelf (0) or a
// bell (1) uses frequency, width and gain; a pass filter (2) only a
// frequency, so its width and gain controls are hidden, and the overlay
// over the gain with them. A hidden control that the external rotary drives is released.
//
// Threads: SetState may come from the dispatch thread (a visibility
// driver); the controls are shown and hidden on the GUI thread.
#pragma once

#include "QtGUIComponents/Widgets/UserControl.h"

#include <QPointer>

#include <atomic>

class cEQUserControlVisibilityManager : public cUserControlVisibilityManagerInterface
{
    Q_OBJECT
public:
    static constexpr UBYTE PASS_FILTER_TYPE = 2;

    // The controls and the overlay may be null; none is owned.
    cEQUserControlVisibilityManager(cUserControl *frequency, cUserControl *width, cUserControl *gain,
                                    QWidget *overlay, cExternalControllerManagerBase *manager, QObject *parent);

    void SetState(UBYTE state) override;
    UBYTE GetState() const { return mState.load(); }

private:
    cUserControl *mFrequency;
    cUserControl *mWidth;
    cUserControl *mGain;
    QPointer<QWidget> mOverlay;
    std::atomic<UBYTE> mState{0};
};
