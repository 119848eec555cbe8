/*
 * Settings are turned into bytes and back through a plain field struct and a codec that either
 * reads or writes. The same coding functions serve both directions, so the order of their calls is
 * the byte layout of messages and stored records alike. Reading builds a setting without judging
 * its values; Accept is the separate test to run before a setting is put to use.
 */
#include "QVTCommon/IPCtlrContinuousControllerSetting.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/SoftSettings/SendPairRules.h"
#include "QVTCommon/SoftSettings/SoftSettingCheck.h"
#include "QVTCommon/SoftSettings/SoftSettingCodec.h"

#include <cstdio>
#include <cstring>

namespace IPCtlrCCSettingDetail
{
// The fields of one setting as the forms carry them.
struct sFields
{
    // Carried by the message form only; it stays 0 when a storage record is read, and SettingOf
    // does not use it.
    UBYTE mVersion = 0;
    UBYTE mFunction = 0;
    UBYTE mFirstType = 0;
    UBYTE mFirstNumber = 0;
    UBYTE mSecondType = 0;
    UBYTE mSecondNumber = 0;
    UWORD mMinimum = 0;
    UWORD mMaximum = 0;
    bool mOffAtMinimum = false;
    // This and the audio taper keep their defaults when an older message form does not carry them.
    UBYTE mSourceSelectorNumber = 0;
    bool mAudioTaper = false;
};

sFields FieldsOf(const cIPCtlrContinuousControllerSetting &setting)
{
    sFields fields;
    // The current version is stamped whatever form the setting was read from, so packing an old
    // setting again brings it up to date.
    fields.mVersion = cIPCtlrContinuousControllerSetting::CURRENT_VERSION;
    fields.mFunction = UBYTE(setting.GetFunction());
    fields.mFirstType = UBYTE(setting.GetFirstKey().mChannelStripType);
    fields.mFirstNumber = setting.GetFirstKey().mChannelStripNumber;
    fields.mSecondType = UBYTE(setting.GetSecondKey().mChannelStripType);
    fields.mSecondNumber = setting.GetSecondKey().mChannelStripNumber;
    fields.mMinimum = setting.GetMinimum();
    fields.mMaximum = setting.GetMaximum();
    fields.mOffAtMinimum = setting.GetOffAtMinimum();
    fields.mSourceSelectorNumber = setting.GetSourceSelectorNumber();
    fields.mAudioTaper = setting.GetAudioTaper();
    return fields;
}

cIPCtlrContinuousControllerSetting *SettingOf(const sFields &fields)
{
    // The bytes become enum values unchecked, so a setting just read may hold a function or strip
    // that Accept would refuse.
    return new cIPCtlrContinuousControllerSetting(
        eIPCtlrContinuousControllerFunction(fields.mFunction),
        sChannelStripKey{eChannelStripType(fields.mFirstType), fields.mFirstNumber},
        sChannelStripKey{eChannelStripType(fields.mSecondType), fields.mSecondNumber}, fields.mMinimum,
        fields.mMaximum, fields.mOffAtMinimum, fields.mSourceSelectorNumber, fields.mAudioTaper);
}

// The fields both forms share, from the function to the maximum.
void CodeCommon(cSoftSettingCodec &codec, sFields &fields)
{
    // Five bytes and two words make 9 bytes. With the three last fields the record has 12, and the
    // version byte in front makes the message 13, with the minimum at offset 6 and the maximum at
    // 8.
    codec.Byte(fields.mFunction);
    codec.Byte(fields.mFirstType);
    codec.Byte(fields.mFirstNumber);
    codec.Byte(fields.mSecondType);
    codec.Byte(fields.mSecondNumber);
    codec.Word(fields.mMinimum);
    codec.Word(fields.mMaximum);
}

// The storage record: the common fields and the three last ones.
void CodeRecord(cSoftSettingCodec &codec, sFields &fields)
{
    CodeCommon(codec, fields);
    codec.Bool(fields.mOffAtMinimum, true);
    codec.Byte(fields.mSourceSelectorNumber);
    codec.Bool(fields.mAudioTaper, true);
}

// What a version-1 form implies: the levels are off at the bottom.
bool VersionOneOffAtMinimum(UBYTE function)
{
    switch (function)
    {
    case IPCTLR_CC_INPUT_LEVEL:
    case IPCTLR_CC_MIX_LEVEL:
    case IPCTLR_CC_DCA_LEVEL:
    case IPCTLR_CC_AUX_SEND_LEVEL:
    case IPCTLR_CC_FX_SEND_LEVEL:
    case IPCTLR_CC_MATRIX_SEND_LEVEL:
    case IPCTLR_CC_SOURCE_SELECTOR_LEVEL:
        return true;
    default:
        // Known functions that are not levels, such as the send pans, come here too and give false
        // without a trace.
        if (function > IPCTLR_CC_LAST_FUNCTION)
            ERR_TRACE("Unknown CC function: %d", int(function));
        return false;
    }
}
} // namespace IPCtlrCCSettingDetail

using namespace IPCtlrCCSettingDetail;

cIPCtlrContinuousControllerSetting::cIPCtlrContinuousControllerSetting()
    : cIPCtlrContinuousControllerSetting(IPCTLR_CC_UNUSED, UNUSED_CHANNEL_KEY, UNUSED_CHANNEL_KEY, 0, 0xFFFF, false, 0,
                                         false)
{
}

cIPCtlrContinuousControllerSetting::cIPCtlrContinuousControllerSetting(
    eIPCtlrContinuousControllerFunction function, const sChannelStripKey &firstKey, const sChannelStripKey &secondKey,
    UWORD minimum, UWORD maximum, bool offAtMinimum, UBYTE sourceSelectorNumber, bool audioTaper)
    : mFunction(function), mFirstKey(firstKey), mSecondKey(secondKey), mMinimum(minimum), mMaximum(maximum),
      mOffAtMinimum(offAtMinimum), mSourceSelectorNumber(sourceSelectorNumber), mAudioTaper(audioTaper)
{
}

bool cIPCtlrContinuousControllerSetting::operator==(const cIPCtlrContinuousControllerSetting &other) const
{
    // A new field has to join this comparison as well as FieldsOf, SettingOf and the coders, or
    // settings that differ only in it count as equal.
    return mFunction == other.mFunction && mFirstKey == other.mFirstKey && mSecondKey == other.mSecondKey &&
           mMinimum == other.mMinimum && mMaximum == other.mMaximum && mOffAtMinimum == other.mOffAtMinimum &&
           mSourceSelectorNumber == other.mSourceSelectorNumber && mAudioTaper == other.mAudioTaper;
}

cIPCtlrContinuousControllerSetting *cIPCtlrContinuousControllerSetting::CreateNewCopy() const
{
    // Not virtual: called on a derived object, it still gives a plain object of this class.
    return new cIPCtlrContinuousControllerSetting(*this);
}

void cIPCtlrContinuousControllerSetting::SetLengthAndPackMessage(cJTNetMessage &message) const
{
    // The length comes first because PackMessage takes it as the limit for writing.
    message.SetLength(MESSAGE_SIZE);
    UWORD position = 0;
    PackMessage(message, position);
}

void cIPCtlrContinuousControllerSetting::PackMessage(cJTNetMessage &message, UWORD &position) const
{
    // A local, non-const copy is needed because the coders take their fields by reference, to fill
    // them when reading.
    sFields fields = FieldsOf(*this);
    cSoftSettingCodec codec =
        cSoftSettingCodec::Writer(cSoftSettingCodec::MESSAGE, message.GetDataBuffer(), message.GetLength(), position);
    codec.Byte(fields.mVersion);
    CodeRecord(codec, fields);
}

void cIPCtlrContinuousControllerSetting::WriteToBBSRAM(UBYTE *bytes, UWORD &position, UWORD length) const
{
    // On this early return `position` stays where it was.
    if (length < STORAGE_SIZE)
    {
        ERR_TRACE("Controller record of %d bytes is too short", int(length));
        return;
    }
    // Keeps position + room within a UWORD: at position 0xFFF0 with length 32, only 15 bytes are
    // left, so 15 are cleared and the limit becomes 0xFFFF.
    const ULONG room = ULONG(length) > ULONG(0xFFFF - position) ? ULONG(0xFFFF - position) : ULONG(length);
    // The whole room is cleared, not just the record: with a length of 16, the last 4 bytes stay
    // zero. `position` still moves by 12 only, so a caller with wider slots has to step over the
    // rest itself.
    std::memset(bytes + position, 0, room);
    sFields fields = FieldsOf(*this);
    cSoftSettingCodec codec = cSoftSettingCodec::Writer(cSoftSettingCodec::STORAGE, bytes, UWORD(position + room), position);
    CodeRecord(codec, fields);
}

cIPCtlrContinuousControllerSetting *cIPCtlrCCSettingUtility::FromJTNetMessage(const cJTNetMessage &message,
                                                                               UWORD &position)
{
    sFields fields;
    cSoftSettingCodec codec =
        cSoftSettingCodec::Reader(cSoftSettingCodec::MESSAGE, message.GetDataBuffer(), message.GetLength(), position);
    codec.Byte(fields.mVersion);
    CodeCommon(codec, fields);
    // Each version adds one byte to the one before: version 1 takes 10 bytes, version 2 adds the
    // off flag, version 3 the source selector and version 4 the taper. Reading only what the
    // version has keeps `position` right for whatever follows the setting.
    if (fields.mVersion == cIPCtlrContinuousControllerSetting::IP_CTLR_CONTINUOUS_CONTROLLER_SETTING_VERSION_1)
        fields.mOffAtMinimum = VersionOneOffAtMinimum(fields.mFunction);
    else
    {
        codec.Bool(fields.mOffAtMinimum, true);
        if (fields.mVersion >= cIPCtlrContinuousControllerSetting::IP_CTLR_CONTINUOUS_CONTROLLER_SETTING_VERSION_3)
            codec.Byte(fields.mSourceSelectorNumber);
        // Any number above version 3 is read like version 4, so fields a later form might add
        // would be left unread.
        if (fields.mVersion > cIPCtlrContinuousControllerSetting::IP_CTLR_CONTINUOUS_CONTROLLER_SETTING_VERSION_3)
            codec.Bool(fields.mAudioTaper, true);
    }
    return SettingOf(fields);
}

cIPCtlrContinuousControllerSetting *cIPCtlrCCSettingUtility::FromBBSRAM(const UBYTE *bytes)
{
    sFields fields;
    UWORD position = 0;
    // No length is passed in, so `bytes` must hold at least STORAGE_SIZE bytes. The position is
    // local; a caller reading several records moves its own pointer.
    cSoftSettingCodec codec = cSoftSettingCodec::Reader(cSoftSettingCodec::STORAGE, bytes,
                                                        cIPCtlrContinuousControllerSetting::STORAGE_SIZE, position);
    CodeRecord(codec, fields);
    return SettingOf(fields);
}

bool cIPCtlrCCSettingUtility::Accept(const cIPCtlrContinuousControllerSetting &setting, const char *object)
{
    const SLONG function = setting.GetFunction();
    if (function < IPCTLR_CC_UNUSED || function > IPCTLR_CC_LAST_FUNCTION)
    {
        ERR_TRACE("%s: controller setting of function %d refused", object, int(function));
        return false;
    }
    // Both keys are tested whatever the function, so a bad second strip refuses even a setting
    // that works on one strip.
    for (const sChannelStripKey &key : {setting.GetFirstKey(), setting.GetSecondKey()})
        if (!SoftSettingCheck::IsStripKey(key))
        {
            ERR_TRACE("%s: controller setting on strip %d %d refused", object, int(key.mChannelStripType),
                      int(key.mChannelStripNumber));
            return false;
        }
    // Relies on the enum order: the send levels from aux to matrix must stay together, and so must
    // the send pans. A function inserted inside either range would be treated as a send.
    const bool send = (function >= IPCTLR_CC_AUX_SEND_LEVEL && function <= IPCTLR_CC_MATRIX_SEND_LEVEL) ||
                      (function >= IPCTLR_CC_AUX_SEND_PAN && function <= IPCTLR_CC_MATRIX_SEND_PAN);
    const sChannelStripKey &source = setting.GetFirstKey();
    const sChannelStripKey &destination = setting.GetSecondKey();
    // A send with a strip still to be chosen is accepted, so it can be set up one strip at a time.
    if (!send || source.mChannelStripType == NO_CHANNEL_STRIP || destination.mChannelStripType == NO_CHANNEL_STRIP)
        return true;
    // The first key is the sending strip and the second the receiving one; swapping them would
    // test the wrong direction. Pans go by the same rule as levels.
    const SendPairRules::sFault fault = SendPairRules::Gain(source.mChannelStripType, destination.mChannelStripType);
    if (fault.mFormat == nullptr)
        return true;
    char why[96];
    // The rule's format gets exactly one int, the strip type at fault, so a format added there
    // must not expect more. A reason longer than 95 characters is cut in the trace.
    std::snprintf(why, sizeof why, fault.mFormat, int(fault.mType));
    ERR_TRACE("%s: controller setting refused: %s", object, why);
    return false;
}
