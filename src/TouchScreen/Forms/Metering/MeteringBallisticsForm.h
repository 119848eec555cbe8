// The meter ballistics page of the surface set-up: how fast the surface's
// meters rise (attack) and fall (release), how long a peak holds, a button
// that lets every held peak fall, and the ballistics libraries. The surface's
// "Metering Repeater" holds the values. The page is also a net object whose
// two parameters carry the attack and the peak hold, which it shows as
// times; the release and the peak release are linked to the repeater through
// their drivers alone.
//
// Only a move of the user goes back to the repeater: a value the repeater
// reports moves its control, and the control's report of that very value is
// known as such and neither stored nor sent, so opening the page never
// rewrites the surface's setting with a reconverted word.
//
// Threads: EntrypointMessage on the dispatch thread only emits signals,
// queued to the GUI thread; everything else runs on the GUI thread.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTQtGUIComponents/FormBase.h"

#include <string>
#include <vector>

class cCPRHighlightWidget;
class cJTCCFormat;
class cLabeledComponent;
class cLibraryForm;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cUserControlDriverWrapper;
class cValueWidget;

class cMeteringBallisticsForm : public cFormBase, public cNetObject
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 770;
    static constexpr int HEIGHT = 502;
    // The attack control's protocol times, about 5 ms to 300 ms per 10 dB.
    static constexpr UWORD ATTACK_MINIMUM = 22038;
    static constexpr UWORD ATTACK_MAXIMUM = 32633;
    // The release control's gain words, -4 dB to -25/256 dB a frame.
    static constexpr UWORD RELEASE_MINIMUM = 0x7C00;
    static constexpr UWORD RELEASE_MAXIMUM = 0x7FE7;
    // The peak hold control counts frames less one; its top holds for ever.
    static constexpr UWORD PEAK_HOLD_MINIMUM = 0;
    static constexpr UWORD PEAK_HOLD_INFINITE = 500;

    // GUI thread. Registers the page's net object and queues its links to
    // the surface's repeater, which answers with its current values.
    cMeteringBallisticsForm(const cControlData &controlData, QWidget *parent);
    ~cMeteringBallisticsForm() override;

    // Dispatch thread.
    void EntrypointMessage(cJTNetMessage &message) override;

    // x dB per 20 ms frame as seconds per 10 dB, and back.
    static double DBPerFRameToSecPer10DB(double x);
    static double SecPer10DBToDBPerFrame(double x);

    // GUI thread.
    cStyledPanel *GetMainPanel() const { return mMainPanel; }
    cLabeledComponent *GetAttackComponent() const { return mAttackTextField; }
    cLabeledComponent *GetReleaseComponent() const { return mReleaseTextField; }
    cLabeledComponent *GetPeakHoldFramesComponent() const { return mPeakHoldFramesTextField; }
    cLabeledComponent *GetPeakHoldResetComponent() const { return mPeakHoldResetButton; }
    cLabeledComponent *GetLibraryComponent() const { return mLibraryButton; }
    cValueWidget *GetAttackWidget() const { return mAttack; }
    cValueWidget *GetReleaseWidget() const { return mRelease; }
    cValueWidget *GetPeakHoldFramesWidget() const { return mPeakHoldFrames; }
    cSwitchWidget *GetPeakHoldResetSwitch() const { return mPeakHoldReset; }
    cSwitchWidget *GetLibrarySwitch() const { return mLibrarySwitch; }
    cUserControlDriverWrapper *GetAttackDriver() const { return mAttackDriver; }
    cUserControlDriverWrapper *GetReleaseDriver() const { return mReleaseDriver; }
    cUserControlDriverWrapper *GetPeakHoldFramesDriver() const { return mPeakHoldFramesDriver; }
    cSwitchControlDriverWrapper *GetPeakHoldReleaseDriver() const { return mPeakHoldReleaseDriver; }
    cLibraryForm *GetLibraryPopup() const { return mLibraryPopup; }
    cCPRHighlightWidget *GetCPRHighlight() const { return mCPRHighlight; }
    UWORD GetAttackWord() const { return mAttackWord; }
    UWORD GetPeakHoldFrames() const { return mPeakHoldFramesValue; }

signals:
    void IncomingAttackValueChangedSignal(UWORD Word);
    void IncomingPeakHoldFramesValueChangedSignal(UWORD Frames);

public slots:
    void AttackWidgetValueChanged();
    void IncomingAttackValueChanged(UWORD Word);
    void PeakHoldFramesWidgetValueChanged();
    void IncomingPeakHoldFramesValueChanged(UWORD Frames);

private:
    // The raw values posted to a control whose reports have not come back
    // yet: a report of one of them is the control following the repeater,
    // not the user.
    class cPostedValues
    {
    public:
        // `shown` is the control's value now: posting it again changes
        // nothing, so no report will come unless others are on their way.
        void Posted(UWORD value, UWORD shown);
        // Whether the report is of a posted value; forgets it and those
        // posted before it.
        bool IsEcho(UWORD value);

    private:
        static constexpr size_t MAXIMUM = 8;
        std::vector<UWORD> mValues;
    };

    void CreateUI();
    void CreateDrivers();
    void CreateCPRHighlight();
    void CreateAssignments();
    void CreateLibraryPopup();
    cValueWidget *MakeValueControl(const char *objectName, cUserControlDriverWrapper *&driver,
                                   const cJTCCFormat *format, const char *driverName, UWORD minimum, UWORD maximum);
    std::string Prefixed(const char *name) const;
    // Under the dispatch lock: the page's parameter to its listeners.
    void Send(UWORD parameter, UWORD value);

    cStyledPanel *mMainPanel = nullptr;
    cLabeledComponent *mAttackTextField = nullptr;
    cLabeledComponent *mReleaseTextField = nullptr;
    cLabeledComponent *mPeakHoldFramesTextField = nullptr;
    cLabeledComponent *mPeakHoldResetButton = nullptr;
    cLabeledComponent *mLibraryButton = nullptr;
    cValueWidget *mAttack = nullptr;
    cValueWidget *mRelease = nullptr;
    cValueWidget *mPeakHoldFrames = nullptr;
    cSwitchWidget *mPeakHoldReset = nullptr;
    cSwitchWidget *mLibrarySwitch = nullptr;
    cUserControlDriverWrapper *mAttackDriver = nullptr;
    cUserControlDriverWrapper *mReleaseDriver = nullptr;
    cUserControlDriverWrapper *mPeakHoldFramesDriver = nullptr;
    cSwitchControlDriverWrapper *mPeakHoldReleaseDriver = nullptr;
    cLibraryForm *mLibraryPopup = nullptr;
    cCPRHighlightWidget *mCPRHighlight = nullptr;

    // The last values exchanged with the repeater.
    UWORD mAttackWord;
    UWORD mPeakHoldFramesValue;
    bool mAttackReceived = false;
    bool mPeakHoldFramesReceived = false;
    cPostedValues mPostedAttack;
    cPostedValues mPostedPeakHold;
};
