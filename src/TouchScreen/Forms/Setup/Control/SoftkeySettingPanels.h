#pragma once
// The conversions a soft-key page and a controller key's editor share: a
// soft setting built from the panels they both offer, and those panels
// filled from a stored setting.
#include "Constants/SoftKeyNames.h"

class cABCDChannelSoftkeyForm;
class cABCDSetAllSoftkeyForm;
class cABCDSetRangeSoftkeyForm;
class cAMMSoftkeyForm;
class cChannelProcessingSoftkeyForm;
class cChannelSelectForm;
class cChannelSelectRangeForm;
class cCustomMIDISoftkeyForm;
class cFXUnitSelectForm;
class cInvertLEDForm;
class cMuteGroupSelectForm;
class cPAFLChannelSelectForm;
class cSceneControlForm;
class cSoftSetting;
class cTalkbackSoftkeyForm;
class cVirtualSoundCheckSoftkeyForm;

// The panels of one page, none owned; a page fills in every one it has.
struct sSoftkeySettingPanels
{
    cChannelSelectForm *mChannel = nullptr;
    cChannelSelectForm *mChannelWithMutes = nullptr;
    cInvertLEDForm *mInvertLED = nullptr;
    cPAFLChannelSelectForm *mPAFL = nullptr;
    cChannelSelectForm *mSend = nullptr;
    cChannelSelectForm *mReceive = nullptr;
    cChannelSelectForm *mAssignSend = nullptr;
    cChannelSelectForm *mAssignReceive = nullptr;
    cFXUnitSelectForm *mFXUnit = nullptr;
    cCustomMIDISoftkeyForm *mCustomMIDI = nullptr;
    cSceneControlForm *mSceneControl = nullptr;
    cMuteGroupSelectForm *mMuteGroup = nullptr;
    cAMMSoftkeyForm *mAMM = nullptr;
    cTalkbackSoftkeyForm *mTalkback = nullptr;
    cChannelSelectForm *mABCDChannel = nullptr;
    cABCDChannelSoftkeyForm *mABCDChannelSource = nullptr;
    cABCDSetAllSoftkeyForm *mABCDSetAll = nullptr;
    cChannelSelectRangeForm *mABCDRange = nullptr;
    cABCDSetRangeSoftkeyForm *mABCDRangeSource = nullptr;
    cChannelSelectForm *mProcessingChannel = nullptr;
    cChannelProcessingSoftkeyForm *mProcessing = nullptr;
    cVirtualSoundCheckSoftkeyForm *mVirtualSoundCheck = nullptr;

    // A new setting for a function both pages build alike, with the LED
    // inverted where the function allows; nullptr for any other function.
    cSoftSetting *Build(eSoftFunction function, bool inverted) const;
    // Fills the panels of a function both pages show alike and tells whether
    // the function was one of those.
    bool Fill(const cSoftSetting &setting) const;
    // The channel of a channel-based key, and its LED inverted for "On".
    void FillChannelKey(const cSoftSetting &setting) const;
};
