// The surface's soft key setup page. Until its function list is built it is
// a plain page of the setup screens' page area that holds the sub-forms and
// option panels of the functions with data of their own, one shown at a
// time, beside where the list goes.
#pragma once

#include "QVTQtGUIComponents/PlainForm.h"

#include <array>

class QWidget;
class cABCDSetRangeSoftkeyForm;
class cBookmarkSoftkeyForm;
class cChannelProcessingSoftkeyForm;
class cChannelSelectRangeForm;
class cCustomMIDISoftkeyForm;
class cFXUnitSelectForm;
class cInvertLEDForm;
class cLEDOnOffForm;
class cMinMaxGainForm;
class cPAFLChannelSelectForm;
class cSceneControlForm;
class cSelMixPAFLComboForm;
class cTalkbackSoftkeyForm;
class cUSBMediaTransportSoftkeyForm;
class cVirtualSoundCheckSoftkeyForm;

class cSoftkeySetupForm : public cPlainForm
{
    Q_OBJECT
public:
    enum eSubForm : int
    {
        SUB_FORM_TALKBACK = 0,
        SUB_FORM_ABCD_SOURCE = 1,
        SUB_FORM_CHANNEL_PROCESSING = 2,
        SUB_FORM_CHANNEL_RANGE = 3,
        SUB_FORM_BOOKMARK = 4,
        SUB_FORM_USB_MEDIA_TRANSPORT = 5,
        SUB_FORM_VIRTUAL_SOUND_CHECK = 6,
        // The option panels.
        SUB_FORM_CUSTOM_MIDI = 7,
        SUB_FORM_INVERT_LED = 8,
        SUB_FORM_LED_ON_OFF = 9,
        SUB_FORM_FX_UNIT = 10,
        SUB_FORM_GAIN = 11,
        SUB_FORM_PAFL_CHANNEL = 12,
        SUB_FORM_SCENE_CONTROL = 13,
        SUB_FORM_SEL_MIX_PAFL = 14,
        NUMBER_OF_SUB_FORMS = 15
    };
    // The names the sub-forms' drivers are made from.
    static constexpr const char *TALKBACK_FORM_NAME = "Softkey Talkback";
    static constexpr const char *ABCD_SOURCE_FORM_NAME = "Softkey ABCD";
    static constexpr const char *CHANNEL_PROCESSING_FORM_NAME = "Softkey ChlProc";
    static constexpr const char *CHANNEL_RANGE_FORM_NAME = "Softkey ABCDRange";
    static constexpr const char *USB_MEDIA_TRANSPORT_FORM_NAME = "Softkey USB";
    static constexpr const char *VIRTUAL_SOUND_CHECK_FORM_NAME = "Softkey VSC";

    // GUI thread, all of it.
    cSoftkeySetupForm(const cControlData &controlData, QWidget *parent);

    // Shows that sub-form and hides the others; another value is traced.
    void ShowSubForm(int which);
    int GetShownSubForm() const { return mShown; }
    QWidget *GetSubForm(int which) const;

    cTalkbackSoftkeyForm *GetTalkbackForm() const { return mTalkback; }
    cABCDSetRangeSoftkeyForm *GetABCDSourceForm() const { return mABCDSource; }
    cChannelProcessingSoftkeyForm *GetChannelProcessingForm() const { return mChannelProcessing; }
    cChannelSelectRangeForm *GetChannelRangeForm() const { return mChannelRange; }
    cBookmarkSoftkeyForm *GetBookmarkForm() const { return mBookmark; }
    cUSBMediaTransportSoftkeyForm *GetUSBMediaTransportForm() const { return mUSBMediaTransport; }
    cVirtualSoundCheckSoftkeyForm *GetVirtualSoundCheckForm() const { return mVirtualSoundCheck; }
    cCustomMIDISoftkeyForm *GetCustomMIDIForm() const { return mCustomMIDI; }
    cInvertLEDForm *GetInvertLEDForm() const { return mInvertLED; }
    cLEDOnOffForm *GetLEDOnOffForm() const { return mLEDOnOff; }
    cFXUnitSelectForm *GetFXUnitForm() const { return mFXUnit; }
    cMinMaxGainForm *GetGainForm() const { return mGain; }
    cPAFLChannelSelectForm *GetPAFLChannelForm() const { return mPAFLChannel; }
    cSceneControlForm *GetSceneControlForm() const { return mSceneControl; }
    cSelMixPAFLComboForm *GetSelMixPAFLForm() const { return mSelMixPAFL; }

private:
    cTalkbackSoftkeyForm *mTalkback = nullptr;
    cABCDSetRangeSoftkeyForm *mABCDSource = nullptr;
    cChannelProcessingSoftkeyForm *mChannelProcessing = nullptr;
    cChannelSelectRangeForm *mChannelRange = nullptr;
    cBookmarkSoftkeyForm *mBookmark = nullptr;
    cUSBMediaTransportSoftkeyForm *mUSBMediaTransport = nullptr;
    cVirtualSoundCheckSoftkeyForm *mVirtualSoundCheck = nullptr;
    cCustomMIDISoftkeyForm *mCustomMIDI = nullptr;
    cInvertLEDForm *mInvertLED = nullptr;
    cLEDOnOffForm *mLEDOnOff = nullptr;
    cFXUnitSelectForm *mFXUnit = nullptr;
    cMinMaxGainForm *mGain = nullptr;
    cPAFLChannelSelectForm *mPAFLChannel = nullptr;
    cSceneControlForm *mSceneControl = nullptr;
    cSelMixPAFLComboForm *mSelMixPAFL = nullptr;
    std::array<QWidget *, NUMBER_OF_SUB_FORMS> mSubForms{};
    int mShown = SUB_FORM_TALKBACK;
};
