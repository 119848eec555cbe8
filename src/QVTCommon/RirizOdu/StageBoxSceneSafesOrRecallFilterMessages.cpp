// The message forms of the rack filter's areas.
#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/RirizOdu/SceneSafeRecordLayouts.h"

namespace StageBoxSceneSafesMessagesDetail
{
// Whether the payload holds `length` bytes from `offset`; traced if not.
bool HasArea(const cJTNetMessage &message, int offset, int length, const char *area)
{
    // A negative offset is refused as well, since the readers add it to the buffer pointer.
    if (offset >= 0 && int(message.GetLength()) >= offset + length)
        return true;
    ERR_TRACE("Short %s scene safes area: %d bytes from offset %d, %d needed", area, int(message.GetLength()), offset,
              length);
    return false;
}

UBYTE *StartArea(cJTNetMessage &message, int length)
{
    // The largest area, the inputs with 63616 bytes, still fits in 16 bits. A longer record or
    // more inputs could pass 65535 and be cut by the cast.
    message.SetLength(UWORD(length));
    return message.GetDataBuffer();
}
} // namespace StageBoxSceneSafesMessagesDetail

// Treats the records as a plain run of flag bytes, one message byte for each, so it suits only
// record types made of nothing but flags. Any nonzero byte counts as set.
void SceneSafeFlagRuns::Write(const void *records, int bytes, UBYTE *out)
{
    const UBYTE *in = static_cast<const UBYTE *>(records);
    for (int i = 0; i < bytes; ++i)
        out[i] = BoolToUBYTE(in[i] != 0);
}

void SceneSafeFlagRuns::Read(void *records, int bytes, const UBYTE *in)
{
    UBYTE *out = static_cast<UBYTE *>(records);
    // Stores exactly 0 or 1. The filter's operator== compares raw bytes, so two set flags kept as
    // different nonzero values would make equal filters differ.
    for (int i = 0; i < bytes; ++i)
        out[i] = UBYTEToBool(in[i]) ? 1 : 0;
}

// ---------------------------------------------------------------------------
// Writers

void cStageBoxSceneSafesOrRecallFilter::AddInputSceneSafesOrRecallFilterToJTNetMessage(cJTNetMessage &message) const
{
    // One writer serves all records and carries its position from each to the next: at 497 bytes a
    // record, input 2 starts at 994. The reader uses the same visit function, which keeps the two
    // layouts in step.
    SceneSafeRecordLayouts::sWriter writer{StageBoxSceneSafesMessagesDetail::StartArea(message, INPUT_MESSAGE_LENGTH)};
    for (const auto &record : mInputs)
        SceneSafeRecordLayouts::VisitInputMessage(record, writer);
}

void cStageBoxSceneSafesOrRecallFilter::AddMixSceneSafesOrRecallFilterToJTNetMessage(cJTNetMessage &message) const
{
    // Records of 429 bytes follow one another in mix number order, so mix 3 starts at 1287.
    SceneSafeRecordLayouts::sWriter writer{StageBoxSceneSafesMessagesDetail::StartArea(message, MIX_MESSAGE_LENGTH)};
    for (const auto &record : mMixes)
        SceneSafeRecordLayouts::VisitMixMessage(record, writer);
}

void cStageBoxSceneSafesOrRecallFilter::AddFXSceneSafesOrRecallFilterToJTNetMessage(cJTNetMessage &message) const
{
    // These records travel as they lie in memory, 2 bytes for each of the 16 units, so no field
    // visitor is needed.
    UBYTE *out = StageBoxSceneSafesMessagesDetail::StartArea(message, FX_MESSAGE_LENGTH);
    SceneSafeFlagRuns::Write(mFXUnits, out);
}

void cStageBoxSceneSafesOrRecallFilter::AddFXSendSceneSafesOrRecallFilterToJTNetMessage(cJTNetMessage &message) const
{
    UBYTE *out = StageBoxSceneSafesMessagesDetail::StartArea(message, FX_SEND_MESSAGE_LENGTH);
    SceneSafeFlagRuns::Write(mFXSends, out);
}

void cStageBoxSceneSafesOrRecallFilter::AddFXReturnSceneSafesOrRecallFilterToJTNetMessage(cJTNetMessage &message) const
{
    // Halves go out as left, right, left, right with 486 bytes each, so the right half of return 1
    // is element 3 and starts at 1458.
    SceneSafeRecordLayouts::sWriter writer{
        StageBoxSceneSafesMessagesDetail::StartArea(message, FX_RETURN_MESSAGE_LENGTH)};
    for (const auto &record : mFXReturns)
        SceneSafeRecordLayouts::VisitInputBase(record, writer);
}

void cStageBoxSceneSafesOrRecallFilter::AddDCASceneSafesOrRecallFilterToJTNetMessage(cJTNetMessage &message) const
{
    // 3 bytes for each DCA: DCA 5 starts at 15.
    UBYTE *out = StageBoxSceneSafesMessagesDetail::StartArea(message, DCA_MESSAGE_LENGTH);
    SceneSafeFlagRuns::Write(mDCAs, out);
}

int cStageBoxSceneSafesOrRecallFilter::AddOtherSceneSafesOrRecallFilterToJTNetMessage(cJTNetMessage &message,
                                                                                      int offset, bool setLength) const
{
    // Without setLength the area goes into a message whose length the caller looks after.
    if (setLength)
        message.SetLength(UWORD(OTHER_MESSAGE_LENGTH));
    // The room is measured against the buffer, not the message length, because the length may not
    // cover the area yet. On refusal the offset comes back unchanged, so a caller can tell by
    // comparing; after a write from 100 it would be 901.
    if (offset < 0 || int(message.GetBufferSize()) < offset + OTHER_MESSAGE_LENGTH)
    {
        ERR_TRACE("No room for the other scene safes area at offset %d", offset);
        return offset;
    }
    UBYTE *out = message.GetDataBuffer() + offset;
    // The order and sizes are the format: 49 bytes of other settings, 512 sockets from 49, IP
    // controllers from 561, dynamics from 609 and GPIO from 673, ending at 801. The reader below
    // takes them in the same order, so change both together.
    SceneSafeFlagRuns::Write(mOther, out);
    SceneSafeFlagRuns::Write(mSockets, out);
    SceneSafeFlagRuns::Write(mIPControllers, out);
    SceneSafeFlagRuns::Write(mDynamics, out);
    SceneSafeFlagRuns::Write(mGPIO, out);
    return offset + OTHER_MESSAGE_LENGTH;
}

void cStageBoxSceneSafesOrRecallFilter::AddSceneSafesOrRecallFilterMixerConfigurationSettingsToJTNetMessage(
    cJTNetMessage &message) const
{
    message.SetLength(UWORD(GetMixerConfigurationMessageLength()));
    mMixerConfiguration.PackJTNetMessage(message, 0);
}

// ---------------------------------------------------------------------------
// Readers

bool cStageBoxSceneSafesOrRecallFilter::GetInputSceneSafesOrRecallFilterFromJTNetMessage(const cJTNetMessage &message,
                                                                                         int offset)
{
    // The whole area is checked before the first record is touched, so a short message cannot
    // leave the inputs half updated. The other readers do the same.
    if (!StageBoxSceneSafesMessagesDetail::HasArea(message, offset, INPUT_MESSAGE_LENGTH, "input"))
        return false;
    SceneSafeRecordLayouts::sReader reader{message.GetDataBuffer() + offset};
    for (auto &record : mInputs)
        SceneSafeRecordLayouts::VisitInputMessage(record, reader);
    return true;
}

bool cStageBoxSceneSafesOrRecallFilter::GetMixSceneSafesOrRecallFilterFromJTNetMessage(const cJTNetMessage &message,
                                                                                       int offset)
{
    if (!StageBoxSceneSafesMessagesDetail::HasArea(message, offset, MIX_MESSAGE_LENGTH, "mix"))
        return false;
    SceneSafeRecordLayouts::sReader reader{message.GetDataBuffer() + offset};
    for (auto &record : mMixes)
        SceneSafeRecordLayouts::VisitMixMessage(record, reader);
    return true;
}

bool cStageBoxSceneSafesOrRecallFilter::GetFXSceneSafesOrRecallFilterFromJTNetMessage(const cJTNetMessage &message,
                                                                                      int offset)
{
    if (!StageBoxSceneSafesMessagesDetail::HasArea(message, offset, FX_MESSAGE_LENGTH, "FX unit"))
        return false;
    const UBYTE *in = message.GetDataBuffer() + offset;
    SceneSafeFlagRuns::Read(mFXUnits, in);
    return true;
}

bool cStageBoxSceneSafesOrRecallFilter::GetFXSendSceneSafesOrRecallFilterFromJTNetMessage(const cJTNetMessage &message,
                                                                                          int offset)
{
    if (!StageBoxSceneSafesMessagesDetail::HasArea(message, offset, FX_SEND_MESSAGE_LENGTH, "FX send"))
        return false;
    const UBYTE *in = message.GetDataBuffer() + offset;
    SceneSafeFlagRuns::Read(mFXSends, in);
    return true;
}

bool cStageBoxSceneSafesOrRecallFilter::GetFXReturnSceneSafesOrRecallFilterFromJTNetMessage(
    const cJTNetMessage &message, int offset)
{
    if (!StageBoxSceneSafesMessagesDetail::HasArea(message, offset, FX_RETURN_MESSAGE_LENGTH, "FX return"))
        return false;
    SceneSafeRecordLayouts::sReader reader{message.GetDataBuffer() + offset};
    for (int e = 0; e < NUMBER_OF_FX_RETURN_INPUTS; ++e)
    {
        // Elements are read in order, so at an odd element its left half is already in place:
        // element 5 is compared with 4, flag by flag over all 32 DCA and mute group numbers. A
        // difference does not change the result, which stays true.
        SceneSafeRecordLayouts::VisitInputBase(mFXReturns[e], reader);
        // Both halves of a return belong to the same DCAs and mute groups. Halves
        // apart are kept as read, so the line is filed without an error: a kept
        // filter is read again from the store at every boot.
        if (e % 2 == 1)
            for (int n = 0; n < 32; ++n)
                if (mFXReturns[e].DCAOrMuteGroup(n) != mFXReturns[e - 1].DCAOrMuteGroup(n))
                    HISTORY_TRACE("L/R Off");
    }
    return true;
}

bool cStageBoxSceneSafesOrRecallFilter::GetDCASceneSafesOrRecallFilterFromJTNetMessage(const cJTNetMessage &message,
                                                                                       int offset)
{
    if (!StageBoxSceneSafesMessagesDetail::HasArea(message, offset, DCA_MESSAGE_LENGTH, "DCA"))
        return false;
    const UBYTE *in = message.GetDataBuffer() + offset;
    SceneSafeFlagRuns::Read(mDCAs, in);
    return true;
}

int cStageBoxSceneSafesOrRecallFilter::GetOtherSceneSafesOrRecallFilterFromJTNetMessage(const cJTNetMessage &message,
                                                                                       int offset)
{
    // A successful read returns at least 801, so -1 cannot be mistaken for an offset.
    if (!StageBoxSceneSafesMessagesDetail::HasArea(message, offset, OTHER_MESSAGE_LENGTH, "other"))
        return -1;
    const UBYTE *in = message.GetDataBuffer() + offset;
    SceneSafeFlagRuns::Read(mOther, in);
    SceneSafeFlagRuns::Read(mSockets, in);
    SceneSafeFlagRuns::Read(mIPControllers, in);
    SceneSafeFlagRuns::Read(mDynamics, in);
    SceneSafeFlagRuns::Read(mGPIO, in);
    return offset + OTHER_MESSAGE_LENGTH;
}

bool cStageBoxSceneSafesOrRecallFilter::GetSceneSafesOrRecallFilterMixerConfigurationSettingsFromJTNetMessage(
    const cJTNetMessage &message, int offset)
{
    if (!StageBoxSceneSafesMessagesDetail::HasArea(message, offset, GetMixerConfigurationMessageLength(),
                                                   "mixer configuration"))
        return false;
    // Unpacked into a local first, so an invalid configuration never reaches the filter and the
    // old one stays.
    sMixerConfigurationSettings read;
    read.UnpackJTNetMessage(message, UWORD(offset));
    if (!read.IsValid())
    {
        ERR_TRACE("Invalid mixer configuration in a scene safes message");
        return false;
    }
    // Only the configuration is replaced; no flag is moved. The flags must already be laid out for
    // it, as when all parts come from one filter. To convert existing flags to another layout, use
    // FitFilterToMixerConfig.
    mMixerConfiguration = read;
    return true;
}
