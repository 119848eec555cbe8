// Shows a parametric EQ band's value controls by the band's type
// (eParametricEQType): a bell or a notch uses frequency, width and gain; a
// shelf frequency and gain; a pass filter and a fixed -9 dB shelf only a
// frequency. The band's copy/paste/reset highlight sits over the gain and
// is enabled exactly while the gain is shown. A hidden control that the
// external rotary drives is released. A value above the last type is not a
// type and changes nothing; it is the band's type switch, on the same
// parameter, that traces it.
//
// Threads: Init on the GUI thread before a driver can call SetState (or
// under the dispatch lock); SetState may come from the dispatch thread (a
// visibility driver): it is then carried over to the GUI thread whole, in
// the order the types came, and applied there.
#pragma once

#include "QtGUIComponents/Widgets/UserControl.h"

#include <QPointer>

#include <atomic>

class cCPRHighlightWidget;
class cValueWidget;

class cEQUserControlVisibilityManager : public cUserControlVisibilityManagerInterface
{
    Q_OBJECT
public:
    // The external-controller manager may be null; the controls come with Init.
    cEQUserControlVisibilityManager(cExternalControllerManagerBase *manager, QObject *parent);

    // Any of them may be null; none is owned.
    void Init(cValueWidget *frequency, cValueWidget *width, cValueWidget *gain, cCPRHighlightWidget *highlight);

    // Does nothing before Init or for a value that is no type.
    void SetState(UBYTE type) override;
    // The last type applied (0 before the first). Any thread.
    UBYTE GetState() const { return mState.load(); }

private:
    // GUI thread.
    void ApplyState(UBYTE type);

    cUserControl *mFrequency = nullptr;
    cUserControl *mWidth = nullptr;
    cUserControl *mGain = nullptr;
    QPointer<cCPRHighlightWidget> mHighlight;
    std::atomic<UBYTE> mState{0};
};
