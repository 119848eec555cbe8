// What one continuous controller (rotary or fader) of an IP controller
// works in one layer: its function, the strip or strips it works on, its
// range, whether the bottom of its travel means off, the source selector it
// uses and whether it follows the fader law.
//
// Two forms: the versioned 13-byte message form (big-endian words; see
// IPControllerHolderProtocol.h) and the 12-byte storage record (no version,
// words in host order). Both are read by cIPCtlrCCSettingUtility, which
// never reads past the bytes it is given.
//
// A plain value: created, copied and deleted as a whole; any thread that
// owns it.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Protocol/IPControllerHolderProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

class cJTNetMessage;

class cIPCtlrContinuousControllerSetting
{
public:
    static constexpr UBYTE IP_CTLR_CONTINUOUS_CONTROLLER_SETTING_VERSION_1 = IPControllerHolderProtocol::CC_SETTING_VERSION_1;
    static constexpr UBYTE IP_CTLR_CONTINUOUS_CONTROLLER_SETTING_VERSION_2 = IPControllerHolderProtocol::CC_SETTING_VERSION_2;
    static constexpr UBYTE IP_CTLR_CONTINUOUS_CONTROLLER_SETTING_VERSION_3 = IPControllerHolderProtocol::CC_SETTING_VERSION_3;
    static constexpr UBYTE IP_CTLR_CONTINUOUS_CONTROLLER_SETTING_VERSION_4 = IPControllerHolderProtocol::CC_SETTING_VERSION_4;
    static constexpr UBYTE CURRENT_VERSION = IPControllerHolderProtocol::CC_SETTING_CURRENT_VERSION;
    static constexpr UWORD MESSAGE_SIZE = IPControllerHolderProtocol::CC_SETTING_MESSAGE_SIZE;
    static constexpr UWORD STORAGE_SIZE = 12;

    // The default: unused, no strips, 0 to 0xFFFF, no flags, selector 0.
    cIPCtlrContinuousControllerSetting();
    cIPCtlrContinuousControllerSetting(eIPCtlrContinuousControllerFunction function, const sChannelStripKey &firstKey,
                                       const sChannelStripKey &secondKey, UWORD minimum, UWORD maximum,
                                       bool offAtMinimum, UBYTE sourceSelectorNumber, bool audioTaper);
    virtual ~cIPCtlrContinuousControllerSetting() = default;

    // All eight fields equal.
    virtual bool operator==(const cIPCtlrContinuousControllerSetting &other) const;
    virtual bool operator!=(const cIPCtlrContinuousControllerSetting &other) const { return !(*this == other); }

    // A new object with the same fields; the caller owns it.
    cIPCtlrContinuousControllerSetting *CreateNewCopy() const;

    UWORD GetSizeofData() const { return MESSAGE_SIZE; }
    // Makes the message exactly 13 bytes long and packs from position 0.
    void SetLengthAndPackMessage(cJTNetMessage &message) const;
    // Writes the 13-byte message form at `position` and advances it by 13,
    // within the message's length, which the caller has set: a form that
    // does not fit is traced and cut there.
    void PackMessage(cJTNetMessage &message, UWORD &position) const;
    // Clears `length` bytes of `bytes` from `position`, writes the 12-byte
    // record there and advances `position` by 12. `length` must cover the
    // record; a shorter one is traced and nothing is written.
    void WriteToBBSRAM(UBYTE *bytes, UWORD &position, UWORD length) const;

    eIPCtlrContinuousControllerFunction GetFunction() const { return mFunction; }
    const sChannelStripKey &GetFirstKey() const { return mFirstKey; }
    const sChannelStripKey &GetSecondKey() const { return mSecondKey; }
    UWORD GetMinimum() const { return mMinimum; }
    UWORD GetMaximum() const { return mMaximum; }
    bool GetOffAtMinimum() const { return mOffAtMinimum; }
    UBYTE GetSourceSelectorNumber() const { return mSourceSelectorNumber; }
    bool GetAudioTaper() const { return mAudioTaper; }

private:
    eIPCtlrContinuousControllerFunction mFunction;
    sChannelStripKey mFirstKey;
    sChannelStripKey mSecondKey;
    UWORD mMinimum;
    UWORD mMaximum;
    bool mOffAtMinimum;
    UBYTE mSourceSelectorNumber;
    bool mAudioTaper;
};

// Reads controller settings from their two forms. Every answer is a new
// setting the caller owns, never null.
class cIPCtlrCCSettingUtility
{
public:
    // The message form of any version at `position`, which advances past
    // what was read. A form that ends before its version's fields does
    // takes 0 or false for the missing ones, is traced and leaves the
    // position at the end of the message. Version 1 implies off at minimum
    // from the function; an unknown function there is traced and kept.
    static cIPCtlrContinuousControllerSetting *FromJTNetMessage(const cJTNetMessage &message, UWORD &position);
    // The 12-byte storage record; a flag byte above 1 is traced, read true.
    static cIPCtlrContinuousControllerSetting *FromBBSRAM(const UBYTE *bytes);
    // What a controller may be set to: a function there is, strips no
    // configuration goes beyond, and a send between kinds that can send
    // (once both strips are chosen). Otherwise one trace naming `object`,
    // and false: the caller stores nothing.
    static bool Accept(const cIPCtlrContinuousControllerSetting &setting, const char *object);
};
