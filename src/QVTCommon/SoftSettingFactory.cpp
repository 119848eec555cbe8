/*
 * Decoding runs in two steps: the function number picks a class and makes a blank of it, then the
 * blank reads the whole record itself, function byte included. CreateBlankSoftSetting is virtual
 * and the message and storage readers call it, so the surface factory decodes its extra functions
 * by overriding that one method. The arguments given to a blank are starting values: the record
 * replaces them, and a field the decode does not reach keeps them. The readers use the blank
 * without a null check, so each branch has to return an object.
 */
#include "QVTCommon/SoftSettingFactory.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/SoftSettings/BookmarkSoftSetting.h"
#include "QVTCommon/SoftSettings/CustomMIDISoftSetting.h"
#include "QVTCommon/SoftSettings/LevelSoftSetting.h"
#include "QVTCommon/SoftSettings/PAFLComboSoftSetting.h"
#include "QVTCommon/SoftSettings/PAFLSoftSetting.h"
#include "QVTCommon/SoftSettings/PlainSoftSettings.h"
#include "QVTCommon/SoftSettings/SceneSoftSettings.h"
#include "QVTCommon/SoftSettings/SendToggleSoftSetting.h"
#include "QVTCommon/SoftSettings/TalkbackSoftSetting.h"
#include "QVTCommon/SoftSettings/TapTempoSoftSetting.h"

namespace SoftSettingFactoryDetail
{
constexpr sChannelStripKey NO_STRIP = UNUSED_CHANNEL_KEY;
// The constructor of a mute group setting traces an error for a key outside DCA strips 24 to 31.
// Starting at 24 lets a blank be made without that trace, which NO_STRIP would set off.
constexpr sChannelStripKey FIRST_MUTE_GROUP = {DCA_CHANNEL, cChannelBasedSoftSetting::FIRST_MUTE_GROUP};
// The strip type is the one mute groups use, and the number tells them apart: 0 is a DCA, 24 the
// first mute group.
constexpr sChannelStripKey FIRST_DCA = {DCA_CHANNEL, 0};
} // namespace SoftSettingFactoryDetail

// Functions that share a class are grouped by starting colour and starting key. A class that
// serves several functions is passed the number; the others are built without it.
cSoftSetting *cSoftSettingFactoryBase::CreateBlankSoftSetting(eSoftFunction function) const
{
    using namespace SoftSettingFactoryDetail;
    switch (function)
    {
    case SOFT_FUNCTION_UNUSED: return new cUnusedSoftSetting;
    case SOFT_FUNCTION_ON:
    case SOFT_FUNCTION_TALKBACK_ASSIGN: return new cChannelBasedSoftSetting(function, NO_STRIP, RGB_LED_GREEN);
    case SOFT_FUNCTION_MUTE:
    case SOFT_FUNCTION_FADER_ON_OFF:
    case SOFT_FUNCTION_FADER_START: return new cChannelBasedSoftSetting(function, NO_STRIP, RGB_LED_RED);
    case SOFT_FUNCTION_MUTE_GROUP:
    case SOFT_FUNCTION_MUTE_GROUP_ON: return new cChannelBasedSoftSetting(function, FIRST_MUTE_GROUP, RGB_LED_GREEN);
    case SOFT_FUNCTION_PAFL: return new cPAFLSoftSetting(NO_STRIP, 0, false, RGB_LED_YELLOW);
    case SOFT_FUNCTION_LEVEL_UP:
    case SOFT_FUNCTION_LEVEL_DOWN: return new cLevelSoftSetting(function, NO_STRIP, 0, 0, RGB_LED_GREEN);
    case SOFT_FUNCTION_SEND_LEVEL_UP:
    case SOFT_FUNCTION_SEND_LEVEL_DOWN:
        return new cSendLevelSoftSetting(function, NO_STRIP, NO_STRIP, 0, 0, RGB_LED_BLUE);
    case SOFT_FUNCTION_TAP_TEMPO: return new cTapTempoSoftSetting(true, 0, true, RGB_LED_YELLOW);
    case SOFT_FUNCTION_SCENE_RECALL: return new cSceneRecallSoftSetting(0, RGB_LED_GREEN);
    // Two empty strings make a key that sends nothing on press or release until a record or a
    // caller supplies them.
    case SOFT_FUNCTION_CUSTOM_MIDI: return new cCustomMIDISoftSetting({}, {}, RGB_LED_RED);
    case SOFT_FUNCTION_PAFL_CLEAR: return new cPAFLClearSoftSetting(0, false, RGB_LED_YELLOW);
    case SOFT_FUNCTION_AMM: return new cAMMSoftSetting(0, 0, 0, RGB_LED_GREEN);
    case SOFT_FUNCTION_STATIC_OUTPUT: return new cLEDOnlySoftSetting(function, RGB_LED_OFF);
    case SOFT_FUNCTION_SEND_ASSIGN_ON_OFF:
        return new cSendToggleSoftSetting(function, NO_STRIP, NO_STRIP, RGB_LED_BLUE);
    case SOFT_FUNCTION_SEND_ASSIGN_OFF: return new cSendToggleSoftSetting(function, NO_STRIP, NO_STRIP, RGB_LED_RED);
    case SOFT_FUNCTION_SOLO_IN_PLACE: return new cSoloInPlaceSoftSetting(RGB_LED_CYAN);
    case SOFT_FUNCTION_TALKBACK_GROUP: return new cTalkbackSoftSetting(0, true, RGB_LED_OFF);
    case SOFT_FUNCTION_ABCD_SET_ALL: return new cABCDSetAllActiveSoftSetting(1, RGB_LED_GREEN);
    case SOFT_FUNCTION_ABCD_SET_CHANNEL: return new cABCDSetChannelSoftSetting(0, 0, RGB_LED_GREEN);
    case SOFT_FUNCTION_ABCD_SET_RANGE: return new cABCDSetRangeSoftSetting(0, 0, 0, RGB_LED_GREEN);
    case SOFT_FUNCTION_ABCD_SET_FOR_DCA: return new cABCDSetForDCASoftSetting(0, 0, RGB_LED_GREEN);
    case SOFT_FUNCTION_CHANNEL_PROCESSING: return new cChannelProcessingSoftSetting(0, NO_STRIP, RGB_LED_GREEN);
    case SOFT_FUNCTION_VIRTUAL_SOUND_CHECK: return new cVirtualSoundCheckSoftSetting(0, RGB_LED_GREEN);
    case SOFT_FUNCTION_TALKBACK_ADDITIVE_GROUPS: return new cTalkbackAdditiveSoftSetting(RGB_LED_GREEN);
    // A number no case handles still yields an object, because FromJTNetMessage and FromBBSRAM
    // call a method on the result straight away. A new function needs a case here or in the
    // surface factory, or its records end up as unused settings.
    default: ERR_TRACE("Unknown Softkey function: %d", int(function)); return new cUnusedSoftSetting;
    }
}

// Surface functions are tried first and the rest fall through to the base factory, which also does
// the tracing for a number neither of them knows.
cSoftSetting *cSurfaceSoftSettingFactory::CreateBlankSoftSetting(eSoftFunction function) const
{
    using namespace SoftSettingFactoryDetail;
    switch (function)
    {
    case SOFT_FUNCTION_SEL:
    case SOFT_FUNCTION_MIX: return new cChannelBasedSoftSetting(function, NO_STRIP, RGB_LED_GREEN);
    case SOFT_FUNCTION_PAFL_COMBO: return new cPAFLComboSoftSetting(NO_STRIP, 0, RGB_LED_YELLOW, 0, false);
    // The extra 0 after the combination type is the scene number. It selects the six-argument
    // constructor, and with it function 18; the five-argument call above gives function 6.
    // Dropping or moving an argument can therefore change the function of the key.
    case SOFT_FUNCTION_PAFL_COMBO_SCENE: return new cPAFLComboSoftSetting(NO_STRIP, 0, 0, RGB_LED_YELLOW, 0, false);
    case SOFT_FUNCTION_SCENE_GO: return new cSceneGoSoftSetting(false, RGB_LED_GREEN);
    case SOFT_FUNCTION_SCENE_CONTROL:
        return new cSceneControlSoftSetting(cSceneControlSoftSetting::MODE_NEXT, RGB_LED_YELLOW);
    case SOFT_FUNCTION_SPILLS: return new cSpillsSoftSetting(RGB_LED_MAGENTA);
    case SOFT_FUNCTION_PEAK_HOLD_RESET: return new cMeterPeakHoldResetSoftSetting(RGB_LED_YELLOW);
    case SOFT_FUNCTION_MCA_GLOBAL_ALLOW: return new cMCAGlobalAllowSoftSetting(RGB_LED_YELLOW);
    case SOFT_FUNCTION_MCA_FORCE_ON_MIX: return new cMCAForceOnMixSoftSetting(RGB_LED_BLUE);
    case SOFT_FUNCTION_MCA_CHANNEL_ON: return new cChannelBasedSoftSetting(function, FIRST_DCA, RGB_LED_YELLOW);
    case SOFT_FUNCTION_PAFL_SURFACE_NUMBER: return new cSurfacePAFLNumberSoftSetting(0, RGB_LED_YELLOW);
    // SetConfig takes the null path as an empty one, so the blank reports itself as unconfigured.
    case SOFT_FUNCTION_BOOKMARK: return new cBookmarkSoftSetting(nullptr, NO_STRIP, 0, RGB_LED_GREEN);
    case SOFT_FUNCTION_USB_MEDIA_TRANSPORT: return new cUSBMediaTransportSoftSetting(0, RGB_LED_GREEN);
    default: return cSoftSettingFactoryBase::CreateBlankSoftSetting(function);
    }
}

cSoftSetting *cSoftSettingFactoryBase::FromJTNetMessage(const cJTNetMessage &message) const
{
    // The end position is dropped here; a caller with several settings in one payload needs the
    // overload that takes a position.
    UWORD position = 0;
    return FromJTNetMessage(message, position);
}

cSoftSetting *cSoftSettingFactoryBase::FromJTNetMessage(const cJTNetMessage &message, UWORD &position) const
{
    const UWORD length = message.GetLength();
    // The first test has to come before the subtraction, which only means "bytes left" when the
    // position lies inside the payload. With length 12, position 9 leaves exactly the three base
    // bytes and goes on, while position 10 leaves two and is refused.
    if (position > length || length - position < cSoftSetting::BASE_SIZE)
    {
        ERR_TRACE("Soft setting of %d bytes is too short", position > length ? 0 : int(length - position));
        // Moving to the end stops a caller that reads setting after setting from trying the same
        // leftover bytes again.
        position = length;
        return new cUnusedSoftSetting;
    }
    // The function byte is only looked at, not consumed: the position stays on it because
    // UnpackMessage reads the record from its first byte.
    cSoftSetting *setting = CreateBlankSoftSetting(eSoftFunction(message.GetDataBuffer()[position]));
    setting->UnpackMessage(message, position);
    return setting;
}

cSoftSetting *cSoftSettingFactoryBase::FromBBSRAM(const UBYTE *record) const
{
    // No length comes with the record, so the caller must supply a full RECORD_SIZE bytes.
    cSoftSetting *setting = CreateBlankSoftSetting(eSoftFunction(record[0]));
    // Starts at 0 and not 1, since the setting reads the function byte again as part of its base
    // data.
    UWORD position = 0;
    setting->ReadFromBBSRAM(record, position, cSoftSetting::RECORD_SIZE);
    return setting;
}
