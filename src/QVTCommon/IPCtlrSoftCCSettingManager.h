// Connects one continuous controller (rotary or fader) of an IP controller
// to what its setting says it controls. It links the controlled mixer
// parameter to the owning manager's echo parameter for this controller,
// gives the controller its range through the owner, links the controller's
// screen to the channel's name, colour and meter, and runs the two choices
// that are not plain parameters: the source of a source selector and a
// scene to recall, each shown on the screen while the rotary is pressed.
//
// The owning IP-controller manager makes one per controller, named
// "<display name> Continuous Controller Manager %02d"; parameters and
// methods in IPCtlrCCSettingManagerProtocol.h. Links are only requested
// here; the system builder makes them later.
//
// Dispatch thread only, like every net object.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/IPCtlrContinuousControllerSetting.h"
#include "QVTCommon/Protocol/IPCtlrCCSettingManagerProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/IPCtlrUIManager.h" // eIPControllerManagerType

#include <string>

class cIPCtlrLCDScreenManager;
class cSoftControlAssignmentHelpers;

// What a setting manager needs of the IP-controller manager that owns it:
// the controller's range, position and push switch are the owner's
// parameters, which only the owner informs. Dispatch thread only.
class cIPCtlrSoftCCSettingOwner
{
public:
    virtual ~cIPCtlrSoftCCSettingOwner() = default;

    // Informs controller ranges + index (u16 minimum, u16 maximum, u8 off).
    virtual void SetContinuousControllerRange(UBYTE index, UWORD minimum, UWORD maximum, bool offAtMinimum) = 0;
    // Informs controller values + index: the unit's control moves there.
    virtual void SetContinuousControllerValue(UBYTE index, UWORD value) = 0;
    // Informs push switches + (index modulo screens), then calls
    // RotarySwitchStateChanged(pressed, true) of both setting managers of
    // that screen.
    virtual void SetCCSwitchState(UWORD index, bool pressed) = 0;
    // Off while the editor only mirrors the console: no scene is chosen.
    virtual bool CCLocalDeviceLinking() const = 0;
    // The LCD view the owner's screens show (0 or 1).
    virtual UBYTE CCLCDView() const = 0;
    // The object-name prefix of the side's rack objects ("" on the rack).
    virtual std::string CCObjectNamePrefix() const = 0;
    // The metering repeater whose points feed the screens' meters.
    virtual std::string CCMeteringRepeaterName() const = 0;
};

class cIPCtlrSoftCCSettingManager : public cNetObject
{
public:
    // Ticks the choice display waits after the last movement (10 s).
    static constexpr UWORD DISPLAY_TIME_OUT_TICKS = 500;
    // Values of ConfigureFromSetting.
    static constexpr UBYTE MAKE_LINKS = 0;
    static constexpr UBYTE REMOVE_FOR_NEW_SETTING = 1;
    static constexpr UBYTE REMOVE_FOR_CONFIGURATION = 255;

    // Registers 42 parameters (ticked while a choice is shown), copies the
    // setting and makes its links. `echoParameter` is the owner's
    // parameter the controlled value is linked to; `screen` is the screen
    // of controller (index modulo screens), null for none, and must outlive
    // this object. `owner` and `helpers` are not owned and must outlive it.
    cIPCtlrSoftCCSettingManager(const char *name, const cIPCtlrContinuousControllerSetting &setting,
                                const std::string &managerName, UWORD echoParameter, const std::string &displayName,
                                cIPCtlrSoftCCSettingOwner *owner, eIPControllerManagerType kind, UBYTE slotIndex,
                                UBYTE controllerIndex, const cSoftControlAssignmentHelpers *helpers,
                                cIPCtlrLCDScreenManager *screen);
    ~cIPCtlrSoftCCSettingManager() override;

    // Removes the old setting's links, takes the new one, clears the choice
    // state and makes the new links; no longer dirty.
    void NewSetting(const cIPCtlrContinuousControllerSetting &setting);
    // MAKE_LINKS makes the links of the current setting; any other value
    // removes them.
    void ConfigureFromSetting(UBYTE remove);

    // A strip key of a kind the mixer configuration makes (groups, auxes,
    // FX sends, mains, matrices) or a source selector function.
    bool MixerConfigurationDependent() const;
    // The first strip key is an input.
    bool InputConfigurationDependent() const;

    // The controller moved (the owner's rule: only the choice functions act).
    void CCValueChanged(UWORD value);
    // The rotary's push switch; `cancel` drops a pending choice.
    void RotarySwitchStateChanged(bool pressed, bool cancel);
    void DisplaySourceSelection(UBYTE source);
    void DisplaySceneSelection(UWORD scene);
    // At most MAXIMUM_SOURCES; more is traced and limited.
    void ZoneNumberOfSources(UBYTE sources);
    void ZoneCurrentSource(UBYTE source);
    void LinkZoneOutputChannel(UBYTE remove);
    void LinkSourceSelectorSourceNamesAndColours(UBYTE remove);
    void LinkToSceneManager();
    void LinkToChannelNameColourManager(const sChannelStripKey &key, UBYTE remove);
    void LinkToMeteringPoint(UWORD meterParameter, UBYTE remove);

    void EntrypointMessage(cJTNetMessage &message) override;
    void ActionTick() override;

    void SetDirty(bool dirty) { mDirty = dirty; }
    bool IsDirty() const { return mDirty; }
    const cIPCtlrContinuousControllerSetting &GetSetting() const { return mSetting; }
    eIPCtlrContinuousControllerFunction GetFunction() const { return mSetting.GetFunction(); }
    bool GetRotarySwitchPressed() const { return mRotarySwitchPressed; }
    UBYTE GetNumberOfSources() const { return mNumberOfSources; }
    UBYTE GetCurrentSource() const { return mCurrentSource; }
    UBYTE GetPendingSource() const { return mPendingSource; }
    UWORD GetSceneNumber() const { return mSceneNumber; }
    const sChannelStripKey &GetZoneOutputChannel() const { return mZoneOutputChannel; }
    // NUL-terminated, at most SOURCE_NAME_LENGTH; empty beyond the sources.
    const char *GetSourceName(UBYTE source) const;
    UBYTE GetControllerIndex() const { return mControllerIndex; }
    eIPControllerManagerType GetKind() const { return mKind; }
    UBYTE GetSlotIndex() const { return mSlotIndex; }
    const std::string &GetScreenName() const { return mScreenName; }

private:
    static constexpr int MAXIMUM_SOURCES = IPCtlrCCSettingManagerProtocol::MAXIMUM_SOURCES;
    static constexpr int SOURCE_NAME_LENGTH = IPCtlrCCSettingManagerProtocol::SOURCE_NAME_LENGTH;

    bool HasScreenLinks() const { return mControllerIndex < mNumberOfScreens; }
    // The registered name; empty when registration was refused (a name
    // already taken), so that no link names the other object.
    std::string OwnName() const { return GetName() != nullptr ? std::string(GetName()) : std::string(); }
    // "<prefix>Source Select Controller %02d" of the setting's selector;
    // false, traced, for a selector the rack does not have.
    bool SourceSelectorName(std::string &name) const;
    void InformRange(UWORD minimum, UWORD maximum, bool offAtMinimum);
    // The range that goes with a main link: the fader law's steps for an
    // audio taper, else the setting's; the off mark is the setting's.
    void InformSettingRange();
    void RequestLink(const std::string &source, UWORD sourceParameter, const std::string &destination,
                     UWORD destinationParameter, bool sync, bool bidirectional, UBYTE remove) const;
    // The main link of a mixer function and what goes with it.
    void ConfigureMixerFunction(UBYTE remove);
    void ZoneOutputChannelFromMessage(const cJTNetMessage &message);
    void SourceNameFromMessage(int source, const cJTNetMessage &message);
    void SourceColourFromMessage(int source, const cJTNetMessage &message);
    void InformByte(UWORD parameter, UBYTE value);
    void InformWord(UWORD parameter, UWORD value);
    // 0x1005 of the screen with the text, kept as view 0's channel name.
    void ShowChannelName(const char *text);
    std::string SceneName(int scene) const;
    void SceneSwitchStateChanged(bool pressed, bool cancel);
    void SourceSwitchStateChanged(bool pressed, bool cancel);

    cIPCtlrContinuousControllerSetting mSetting;
    std::string mManagerName;
    UWORD mEchoParameter;
    std::string mDisplayName;
    cIPCtlrSoftCCSettingOwner *mOwner;
    eIPControllerManagerType mKind;
    UBYTE mSlotIndex;
    UBYTE mControllerIndex;
    UWORD mNumberOfScreens;
    const cSoftControlAssignmentHelpers *mHelpers;
    cIPCtlrLCDScreenManager *mScreen;
    std::string mScreenName;
    bool mDirty = false;
    UBYTE mNumberOfSources = 0;
    // How many sources' name and colour links are made (to remove them all).
    UBYTE mLinkedSources = 0;
    char mSourceNames[MAXIMUM_SOURCES][SOURCE_NAME_LENGTH + 1] = {};
    UBYTE mSourceColours[MAXIMUM_SOURCES] = {};
    UBYTE mCurrentSource = 0;
    UBYTE mPendingSource = 0;
    UWORD mSceneNumber = 0;
    bool mRotarySwitchPressed = false;
    sChannelStripKey mZoneOutputChannel = UNUSED_CHANNEL_KEY;
    UWORD mDisplayTimeOut = 0;
    UBYTE mSavedScreenColour = 0;
};
