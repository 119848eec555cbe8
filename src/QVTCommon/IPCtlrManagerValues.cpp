// What flows between the unit and the manager: key presses, LED colours,
// push switches, controller positions and the mixer values they drive
// (several controllers on one parameter kept in step), ranges, latching,
// brightness and the LCD view; and what a new listener of those gets.
#include "QVTCommon/IPCtlrManager.h"

#include "Common/Misc/FaderLookup.h"
#include "Constants/FaderMeterLookups.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/IPCtlrContinuousControllerSetting.h"
#include "QVTCommon/IPCtlrLCDScreenManager.h"
#include "QVTCommon/IPCtlrLayerData.h"

namespace IPCtlrManagerValuesDetail
{
// For these functions a position picks an item from a list, so it goes to the setting manager and
// not to the screen as a value.
bool IsChoice(eIPCtlrContinuousControllerFunction function)
{
    return function == IPCTLR_CC_SOURCE_SELECTOR_SOURCE || function == IPCTLR_CC_SCENE_SELECT;
}

// Sends are told apart because they need two keys, the strip and its destination, to name one
// parameter.
bool IsSendFunction(int function)
{
    switch (function)
    {
    case IPCTLR_CC_AUX_SEND_LEVEL:
    case IPCTLR_CC_FX_SEND_LEVEL:
    case IPCTLR_CC_MATRIX_SEND_LEVEL:
    case IPCTLR_CC_AUX_SEND_PAN:
    case IPCTLR_CC_FX_SEND_PAN:
    case IPCTLR_CC_MATRIX_SEND_PAN: return true;
    default: return false;
    }
}

bool IsStripFunction(int function)
{
    return function == IPCTLR_CC_INPUT_LEVEL || function == IPCTLR_CC_MIX_LEVEL || function == IPCTLR_CC_DCA_LEVEL ||
           function == IPCTLR_CC_PAN;
}

// Whether `index` falls in the block of `count` parameters from `base`.
bool InBlock(UWORD parameter, UWORD base, UWORD count, UWORD &index)
{
    // base + count is worked out as int, so a block near the top of the UWORD range does not wrap.
    // With base 40 and count 8, parameter 47 gives index 7 and 48 fails. An empty block matches
    // nothing, and index is left alone on failure.
    if (parameter < base || parameter >= base + count)
        return false;
    index = UWORD(parameter - base);
    return true;
}
} // namespace IPCtlrManagerValuesDetail

using namespace IPCtlrManagerValuesDetail;

std::string cIPCtlrManager::CCMeteringRepeaterName() const
{
    // A missing name becomes an empty string, which the setting manager's RequestLink drops
    // without making a link.
    const char *name = GetMeteringRepeaterName();
    return name != nullptr ? std::string(name) : std::string();
}

void cIPCtlrManager::InformWordParameter(UWORD parameter, UWORD value)
{
    // mInformMessage is one buffer reused by the senders here, so it must be filled and published
    // before anything else fills it. The length is set before the data is written.
    mInformMessage.SetLength(2);
    mInformMessage.SetDataBufferUWORD(value, 0);
    Publish(parameter, mInformMessage);
}

// ---------------------------------------------------------------- LEDs and keys

void cIPCtlrManager::SetLEDState(UWORD index, eRGBLEDColours colour)
{
    // The index is checked before it is added to the block's base, as a larger one would publish
    // into a neighbouring block.
    if (index >= mCounts.mLEDs)
    {
        ERR_TRACE("LEDIndex %d out of bounds", int(index));
        return;
    }
    // The first LEDs belong to the screens in two rows. With 8 screens, LED 3 is the upper one of
    // screen 3 and LED 11 the lower one of screen 3, while LED 16 and up are published without
    // telling a screen.
    InformByteParameter(UWORD(mBlocks.mLEDColours + index), UBYTE(colour));
    if (index < mScreens.size())
        mScreens[index]->UpperLEDStateChanged(colour);
    else if (index < 2 * mScreens.size())
        mScreens[index - mScreens.size()]->LowerLEDStateChanged(colour);
}

void cIPCtlrManager::BrightnessSwitchPressed(bool pressed)
{
    // Only the press steps the level; acting on the release too would step it twice. Past
    // MAXIMUM_BRIGHTNESS it starts again at 0.
    if (!pressed)
        return;
    UWORD level = UWORD(GetBrightnessLevel() + 1);
    if (level > MAXIMUM_BRIGHTNESS)
        level = 0;
    SetBrightnessLevel(level);
    InformOtherObjectsOfBrightnessValue();
}

void cIPCtlrManager::LCDViewSwitchPressed(bool view1)
{
    // The view is stored first because RefreshView passes mLCDView on to each screen.
    mLCDView = view1 ? 1 : 0;
    for (UWORD screen = 0; screen < mScreens.size(); ++screen)
        RefreshView(screen);
}

void cIPCtlrManager::RefreshView(UWORD screen)
{
    if (screen >= mScreens.size())
        return;
    // The screen sends its view's data itself unless a source selector
    // owns it.
    mScreens[screen]->CurrentViewChanged(mLCDView);
}

// ---------------------------------------------------------------- push switches

void cIPCtlrManager::MultiCCSwitchStateChanged(UWORD index, bool pressed)
{
    // One push switch serves a screen and two controllers, the plain one and the one a full row of
    // screens higher. With 8 screens, switch 2 reaches controllers 2 and 10.
    if (index < mScreens.size())
        mScreens[index]->RotarySwitchStateChanged(pressed);
    // The sum is an int, so the cast is needed for both list entries to have one type. The false
    // means a release here confirms a choice and does not cancel it.
    for (UWORD controller : {index, UWORD(index + mCounts.mScreens)})
        if (cIPCtlrSoftCCSettingManager *manager = GetCCSettingManager(controller))
            manager->RotarySwitchStateChanged(pressed, false);
}

// Changes a push switch from this side, as when a setting manager's display time runs out. A
// release through here cancels the choice being made.
void cIPCtlrManager::SetCCSwitchState(UWORD index, bool pressed)
{
    // Guards the modulo below against division by zero.
    if (mCounts.mScreens == 0)
        return;
    // Either controller of a pair may be given: with 8 screens, 10 becomes 2, and both 2 and 10
    // are then told.
    index = UWORD(index % mCounts.mScreens);
    if (index < mCounts.mPushSwitches)
        InformByteParameter(UWORD(mBlocks.mPushSwitches + index), pressed ? 1 : 0);
    // The setting manager that asked for the release is normally among these two. A manager
    // already in the given state ignores the call, so telling both does no harm.
    for (UWORD controller : {index, UWORD(index + mCounts.mScreens)})
        if (cIPCtlrSoftCCSettingManager *manager = GetCCSettingManager(controller))
            manager->RotarySwitchStateChanged(pressed, true);
}

void cIPCtlrManager::SetContinuousControllerLatching(UWORD index, bool latching)
{
    if (index >= mCounts.mPushSwitches)
        return;
    InformByteParameter(UWORD(mBlocks.mLatching + index), latching ? 1 : 0);
}

// ---------------------------------------------------------------- controllers

void cIPCtlrManager::SetContinuousControllerRange(UBYTE index, UWORD minimum, UWORD maximum, bool offAtMinimum)
{
    if (index >= mCounts.mControllers)
        return;
    // The payload is the minimum in bytes 0 and 1, the maximum in 2 and 3 and the off mark in byte
    // 4. PackRange builds the same layout for a new listener, so the two must change together.
    mInformMessage.SetLength(5);
    mInformMessage.SetDataBufferUWORD(minimum, 0);
    mInformMessage.SetDataBufferUWORD(maximum, 2);
    mInformMessage.SetDataBufferUBYTE(offAtMinimum ? 1 : 0, 4);
    Publish(UWORD(mBlocks.mControllerRanges + index), mInformMessage);
}

void cIPCtlrManager::SetContinuousControllerValue(UBYTE index, UWORD value)
{
    if (index >= mCounts.mControllers)
        return;
    // Stored before it is published, so that PackUnitBlockParameter gives a later listener the
    // same position.
    mControllerValues[index] = value;
    InformWordParameter(UWORD(mBlocks.mControllerValues + index), value);
}

// Position is what the rotary holds and value is what the mixer parameter holds. They differ only
// with an audio taper, where the position indexes the fader table; only its low byte is used, so
// the index cannot leave 0 to 255.
UWORD cIPCtlrManager::PositionToValue(UWORD controller, UWORD position) const
{
    if (!ControllerSettingInUse(controller).GetAudioTaper())
        return position;
    return FADER_LOOKUP.GetValue(UBYTE(position & 0xFF));
}

// The way back from PositionToValue: the table is searched for the index belonging to the value.
UWORD cIPCtlrManager::ValueToPosition(UWORD controller, UWORD value) const
{
    if (!ControllerSettingInUse(controller).GetAudioTaper())
        return value;
    return FADER_LOOKUP.GetIndex(value);
}

// Compares the settings in use, so the answer can change when a controller's setting does. Keeping
// partners in step in ContinuousControllerValueChanged rests on it.
bool cIPCtlrManager::ControlsSameThing(UWORD controller, UWORD other) const
{
    const cIPCtlrContinuousControllerSetting &mine = ControllerSettingInUse(controller);
    const cIPCtlrContinuousControllerSetting &theirs = ControllerSettingInUse(other);
    const int f = mine.GetFunction();
    const int g = theirs.GetFunction();
    const cIPCtlrSoftCCSettingManager *otherManager = GetCCSettingManager(other);
    const bool otherIsSelectorLevel = g == IPCTLR_CC_SOURCE_SELECTOR_LEVEL && otherManager != nullptr;
    // Both keys must agree, since one strip's sends to two destinations are separate parameters.
    if (IsSendFunction(f))
        return g == f && theirs.GetFirstKey() == mine.GetFirstKey() && theirs.GetSecondKey() == mine.GetSecondKey();
    if (IsStripFunction(f))
        return (g == f && theirs.GetFirstKey() == mine.GetFirstKey()) ||
               (otherIsSelectorLevel && otherManager->GetZoneOutputChannel() == mine.GetFirstKey());
    if (f == IPCTLR_CC_SOURCE_SELECTOR_LEVEL)
    {
        const cIPCtlrSoftCCSettingManager *manager = GetCCSettingManager(controller);
        if (manager == nullptr)
            return false;
        const sChannelStripKey &zone = manager->GetZoneOutputChannel();
        if (otherIsSelectorLevel)
            return otherManager->GetZoneOutputChannel() == zone;
        // An unassigned zone must not match here, or it would pair with settings whose first key
        // is unused as well.
        return zone != UNUSED_CHANNEL_KEY && g != IPCTLR_CC_UNUSED && theirs.GetFirstKey() == zone;
    }
    // A moved choice or unused controller has no partners, so its position is not copied to
    // others.
    return false;
}

// Handles a turn. The position is stored as it came, converted to a value, shown, and then sent
// on: the value to the controller's own echo parameter and a position to each controller on the
// same parameter.
void cIPCtlrManager::ContinuousControllerValueChanged(UWORD index, UWORD position, bool fromUnit)
{
    // The screen count is checked too because it is the divisor below.
    if (index >= mCounts.mControllers || mCounts.mScreens == 0)
        return;
    mControllerValues[index] = position;
    const UWORD value = PositionToValue(index, position);
    const eIPCtlrContinuousControllerFunction function = ControllerSettingInUse(index).GetFunction();
    // Choices get the raw position, which their manager divides into a scene or source number.
    // Other functions show the converted value on the controller's screen; with 8 screens,
    // controller 10 uses screen 2.
    if (IsChoice(function))
    {
        if (mCCSettingManagers[index])
            mCCSettingManagers[index]->CCValueChanged(position);
    }
    else
        mScreens[index % mCounts.mScreens]->ContinuousControllerValueChanged(value, fromUnit,
                                                                             IsShiftController(index));
    for (UWORD other = 0; other < mCounts.mControllers; ++other)
    {
        if (other == index)
        {
            // The echo parameter is the one linked to the mixer, so it carries the value and not
            // the position. The turned controller's own position is not sent back to it.
            InformWordParameter(UWORD(mBlocks.mControllerEcho + index), value);
            continue;
        }
        if (!ControlsSameThing(index, other))
            continue;
        // Only the first row of controllers passes this test, and there the controller's index is
        // also its screen's.
        if (other < mCounts.mScreens)
            mScreens[other]->ContinuousControllerValueChanged(value, false, false);
        // Partners may differ in taper, so the shared value is turned back into a position for
        // each: an untapered partner gets the value itself, a tapered one the table index.
        mControllerValues[other] = ValueToPosition(other, value);
        InformWordParameter(UWORD(mBlocks.mControllerValues + other), mControllerValues[other]);
    }
}

// The opposite direction to ContinuousControllerValueChanged: a value arrives from the mixer side,
// is turned into a position, stored, shown and sent to the unit. It neither looks for partners nor
// publishes the echo itself.
void cIPCtlrManager::ContinuousControllerEchoValueChanged(UWORD index, UWORD value, bool fromUnit)
{
    if (index >= mCounts.mControllers || mCounts.mScreens == 0)
        return;
    const UWORD position = ValueToPosition(index, value);
    mControllerValues[index] = position;
    if (IsChoice(ControllerSettingInUse(index).GetFunction()))
    {
        if (mCCSettingManagers[index])
            mCCSettingManagers[index]->CCValueChanged(position);
    }
    else
        mScreens[index % mCounts.mScreens]->ContinuousControllerValueChanged(value, fromUnit,
                                                                             IsShiftController(index));
    InformWordParameter(UWORD(mBlocks.mControllerValues + index), position);
}

// Works out the range afresh from the setting in use, for a listener that joins after the range
// was published.
void cIPCtlrManager::PackRange(UWORD controller, cJTNetMessage &message) const
{
    const cIPCtlrContinuousControllerSetting &setting = ControllerSettingInUse(controller);
    UWORD minimum = setting.GetMinimum();
    UWORD maximum = setting.GetMaximum();
    bool off = setting.GetOffAtMinimum();
    if (setting.GetFunction() == IPCTLR_CC_SOURCE_SELECTOR_SOURCE)
    {
        const cIPCtlrSoftCCSettingManager *manager = GetCCSettingManager(controller);
        const UWORD sources = manager != nullptr ? manager->GetNumberOfSources() : 0;
        minimum = 0;
        // Each source takes 256 positions, so 4 sources give 0 to 1023. With none the range is 0
        // to 0, because 0 - 1 would wrap to 65535.
        maximum = sources != 0 ? UWORD(sources * 256 - 1) : 0;
        off = false;
    }
    else if (setting.GetAudioTaper())
    {
        // With a taper the rotary runs over table positions, not over the setting's own limits.
        // The off mark stays the setting's.
        minimum = 0;
        maximum = 255;
    }
    message.SetLength(5);
    message.SetDataBufferUWORD(minimum, 0);
    message.SetDataBufferUWORD(maximum, 2);
    message.SetDataBufferUBYTE(off ? 1 : 0, 4);
}

// ---------------------------------------------------------------- messages

bool cIPCtlrManager::UnitBlockMessage(cJTNetMessage &message)
{
    // Returns true once the parameter belongs to one of the unit's blocks, even if the message was
    // too short or not wanted, so the caller can tell it was taken. False means that no block
    // matched.
    const UWORD parameter = message.mMethod;
    // Both the screens and the echo path are told whether a change came over the unit's own
    // connection.
    const bool fromUnit = message.mConnectionId == GetUnitConnectionId();
    UWORD index = 0;
    if (InBlock(parameter, mBlocks.mSwitchStates, mCounts.mKeys, index))
    {
        if (message.GetLength() < 1)
            return true;
        // A key may have no control assigned; its state is still passed on to the other listeners.
        if (mSwitchControls[index])
            mSwitchControls[index]->SwitchStateChanged(message.GetDataBufferUBYTE(0) != 0);
        InformOtherObjects(message);
        return true;
    }
    if (InBlock(parameter, mBlocks.mLEDColours, mCounts.mLEDs, index) ||
        InBlock(parameter, mBlocks.mLatching, mCounts.mPushSwitches, index))
        return true; // out only
    if (InBlock(parameter, mBlocks.mPushSwitches, mCounts.mPushSwitches, index))
    {
        if (message.GetLength() < 1)
            return true;
        MultiCCSwitchStateChanged(index, message.GetDataBufferUBYTE(0) != 0);
        // The controller that shares this switch in the second row. With 8 screens, switch 2 is
        // checked against controller 10, and only if the manager has that many controllers.
        const UWORD controller = UWORD(mCounts.mScreens + index);
        const bool sceneSelect = controller < mCounts.mControllers &&
                                 ControllerSettingInUse(controller).GetFunction() == IPCTLR_CC_SCENE_SELECT;
        // A scene select press is kept from other listeners unless devices are linked locally;
        // other presses are passed on in either case.
        if (!sceneSelect || GetLocalDeviceLinking())
            InformOtherObjects(message);
        return true;
    }
    if (InBlock(parameter, mBlocks.mControllerValues, mCounts.mControllers, index))
    {
        // The value is a word, so a shorter message is dropped before it is read.
        if (message.GetLength() < 2)
        {
            ERR_TRACE("%s: controller value of %d bytes ignored", GetName(), int(message.GetLength()));
            return true;
        }
        ContinuousControllerValueChanged(index, message.GetDataBufferUWORD(0), fromUnit);
        InformOtherObjects(message);
        return true;
    }
    if (InBlock(parameter, mBlocks.mControllerEcho, mCounts.mControllers, index))
    {
        if (message.GetLength() < 2)
        {
            ERR_TRACE("%s: controller echo of %d bytes ignored", GetName(), int(message.GetLength()));
            return true;
        }
        ContinuousControllerEchoValueChanged(index, message.GetDataBufferUWORD(0), fromUnit);
        InformOtherObjects(message);
        return true;
    }
    if (InBlock(parameter, mBlocks.mControllerRanges, mCounts.mControllers, index))
    {
        ERR_TRACE("Mgr is master of ranges - should not get this message");
        return true;
    }
    return false;
}

// Gives a new listener the present state of one parameter, read from the objects that hold it.
// Latching is worked out from the second-row controller's function instead of being stored. The
// echo block is not packed here and ends in false.
bool cIPCtlrManager::PackUnitBlockParameter(UWORD parameter, cJTNetMessage &message) const
{
    UWORD index = 0;
    // One byte suits the switch, LED, push and latching blocks; values and ranges set their own
    // length.
    message.SetLength(1);
    if (InBlock(parameter, mBlocks.mSwitchStates, mCounts.mKeys, index))
        message.SetDataBufferUBYTE(mSwitchControls[index] && mSwitchControls[index]->GetSwitchState() ? 1 : 0, 0);
    else if (InBlock(parameter, mBlocks.mLEDColours, mCounts.mLEDs, index))
    {
        // An LED without a control, or one that is off, reports colour 0.
        const cSoftControl *control = mLEDControls[index].get();
        message.SetDataBufferUBYTE(control != nullptr && control->GetLEDState() ? UBYTE(control->GetLEDColour()) : 0,
                                   0);
    }
    else if (InBlock(parameter, mBlocks.mPushSwitches, mCounts.mPushSwitches, index))
    {
        const cIPCtlrSoftCCSettingManager *manager = GetCCSettingManager(index);
        message.SetDataBufferUBYTE(manager != nullptr && manager->GetRotarySwitchPressed() ? 1 : 0, 0);
    }
    else if (InBlock(parameter, mBlocks.mLatching, mCounts.mPushSwitches, index))
        message.SetDataBufferUBYTE(IsChoice(ControllerSettingInUse(UWORD(mCounts.mScreens + index)).GetFunction()),
                                   0);
    else if (InBlock(parameter, mBlocks.mControllerValues, mCounts.mControllers, index))
    {
        message.SetLength(2);
        message.SetDataBufferUWORD(mControllerValues[index], 0);
    }
    else if (InBlock(parameter, mBlocks.mControllerRanges, mCounts.mControllers, index))
        PackRange(index, message);
    else
        return false;
    return true;
}
