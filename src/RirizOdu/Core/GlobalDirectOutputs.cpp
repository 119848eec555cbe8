/*
 * Holds the shared direct output settings in a 12-byte block of battery-backed memory and reads
 * and writes them there directly, with no second copy. Single-setting messages and whole-status
 * messages both end in StoreSetting, whose result decides whether peers are informed. The
 * constructor must validate the block before the links are queued, since UpdateNewObject answers
 * from it.
 */
#include "RirizOdu/Core/GlobalDirectOutputs.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ChannelObjectNames.h"
#include "QVTCommon/Protocol/DirectOutputProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "RirizOdu/Core/AudioObjectName.h"
#include "RirizOdu/Core/DirectOutput.h"

#include <cstring>

namespace GlobalDirectOutputsDetail
{
// The four-byte point starts at offset 2 and so may be unaligned for a ULONG, which is why it is
// copied with memcpy instead of being read through a cast pointer.
constexpr int POINT_OFFSET = 2;
constexpr int FIRST_FLAG_OFFSET = 6;
constexpr int END_OFFSET = 10;
constexpr int NUMBER_OF_CHANNELS = 128;
// One version byte plus one byte per setting; version 1 has four settings and lacks follow total
// gain.
constexpr int STATUS_LENGTH_VERSION1 = 5;
constexpr int STATUS_LENGTH_VERSION2 = 6;
// The stored flags are follow mute, follow fader, preamp compensation and
// follow total gain; the settings list fader before mute.
constexpr int FLAG_OFFSET[cDirectOutputGlobal::NUMBER_OF_SETTINGS] = {POINT_OFFSET, FIRST_FLAG_OFFSET + 1,
                                                                       FIRST_FLAG_OFFSET, FIRST_FLAG_OFFSET + 2,
                                                                       FIRST_FLAG_OFFSET + 3};
// Global parameter -> the parameter of each direct output, in link order.
struct sGlobalLink
{
    UWORD mGlobal;
    UWORD mDirectOutput;
};
namespace DO = DirectOutputProtocol;
// This order is neither that of eSetting nor that of the stored flags, so it can't be replaced by
// a loop over the settings.
constexpr sGlobalLink LINKS[] = {{DO::GLOBAL_P_PICK_OFF_POINT, DO::P_PICK_OFF_POINT},
                                 {DO::GLOBAL_P_FOLLOW_FADER, DO::P_FOLLOW_FADER},
                                 {DO::GLOBAL_P_FOLLOW_TOTAL_GAIN, DO::P_FOLLOW_TOTAL_GAIN},
                                 {DO::GLOBAL_P_FOLLOW_MUTE, DO::P_FOLLOW_MUTE},
                                 {DO::GLOBAL_P_PREAMP_COMPENSATION, DO::P_PREAMP_COMPENSATION}};
} // namespace GlobalDirectOutputsDetail

const char *const cDirectOutputGlobal::OBJECT_NAME = RackObjectNames::GLOBAL_DIRECT_OUTPUTS;

cDirectOutputGlobal::cDirectOutputGlobal(cNonVolatileStorageManager &storage)
    : cAudioObject(OBJECT_NAME, NUMBER_OF_PARAMETERS, false)
{
    using namespace GlobalDirectOutputsDetail;
    mBlock = static_cast<UBYTE *>(storage.AllocateBBSRAM(STORED_BLOCK_SIZE));
    // A failed check discards the whole block: the four flags become 0 (off), the pick-off point
    // takes its default, and fresh sentinels are written so that the next start accepts the block.
    if (!storage.AreSentinelsCorrect(mBlock, SENTINEL_BEGINNING, mBlock + END_OFFSET, SENTINEL_END, OBJECT_NAME))
    {
        std::memset(mBlock, 0, STORED_BLOCK_SIZE);
        const ULONG point = cDirectOutput::DEFAULT_PICK_OFF_POINT;
        std::memcpy(mBlock + POINT_OFFSET, &point, sizeof point);
        const UWORD begin = SENTINEL_BEGINNING;
        const UWORD end = SENTINEL_END;
        std::memcpy(mBlock, &begin, sizeof begin);
        std::memcpy(mBlock + END_OFFSET, &end, sizeof end);
    }
    CreateAssignments();
    // Clears the changed mark last, so that starting up does not count as a change.
    SetChanged(false);
}

cDirectOutputGlobal::~cDirectOutputGlobal() = default;

void cDirectOutputGlobal::CreateAssignments()
{
    // Makes 128 times 5, or 640 links; the object names count channels from 1.
    for (int c = 0; c < GlobalDirectOutputsDetail::NUMBER_OF_CHANNELS; ++c)
    {
        const sAudioObjectName destination(ChannelObjectNames::INPUT_DIRECT_OUTPUT, c + 1);
        for (const auto &link : GlobalDirectOutputsDetail::LINKS)
            QueueDirectOutputLink(OBJECT_NAME, link.mGlobal, destination.c_str(), link.mDirectOutput, false);
    }
}

UBYTE cDirectOutputGlobal::GetSetting(eSetting setting) const
{
    using namespace GlobalDirectOutputsDetail;
    if (setting < 0 || setting >= NUMBER_OF_SETTINGS)
        return 0;
    if (setting == SETTING_PICK_OFF_POINT)
    {
        ULONG point = 0;
        std::memcpy(&point, mBlock + POINT_OFFSET, sizeof point);
        // The point is stored in four bytes but handled as one. StoreSetting takes a UBYTE, so a
        // point written by this class loses nothing here.
        return UBYTE(point);
    }
    return mBlock[FLAG_OFFSET[setting]];
}

// The setting must be in range, because it indexes FLAG_OFFSET without a check; both message paths
// limit it beforehand. The value is normalised before the comparison, so a 5 sent for a flag
// already at 1 counts as no change.
bool cDirectOutputGlobal::StoreSetting(eSetting setting, UBYTE value)
{
    using namespace GlobalDirectOutputsDetail;
    // A follow option is on or off: the screens show it as a switch, and
    // one that is kept as any other byte would trace at every later boot.
    if (setting != SETTING_PICK_OFF_POINT)
        value = value != 0 ? 1 : 0;
    if (GetSetting(setting) == value)
        return false;
    if (setting == SETTING_PICK_OFF_POINT)
    {
        const ULONG point = value;
        std::memcpy(mBlock + POINT_OFFSET, &point, sizeof point);
    }
    else
        mBlock[FLAG_OFFSET[setting]] = value;
    return true;
}

// The change is marked even when the point is the same. Peers are not informed from here; the
// result tells the caller whether the stored point moved.
bool cDirectOutputGlobal::SetGlobalSource(UBYTE point)
{
    MarkChanged();
    return StoreSetting(SETTING_PICK_OFF_POINT, point);
}

// Sends the value as stored, so a flag received as 5 goes out as 1. It overwrites mMessage.
void cDirectOutputGlobal::InformSetting(eSetting setting)
{
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(GetSetting(setting), 0);
    InformAll(UWORD(P_FIRST_SETTING + setting));
}

// Byte 0 is the version and byte 1 + s holds setting s, the layout SetStatus reads back: follow
// fader is byte 2 and follow total gain byte 5.
void cDirectOutputGlobal::PackageStatus()
{
    mMessage.SetLength(GlobalDirectOutputsDetail::STATUS_LENGTH_VERSION2);
    mMessage.SetDataBufferUBYTE(DIRECT_OUTPUT_GLOBAL_CURRENT_VERSION, 0);
    for (int s = 0; s < NUMBER_OF_SETTINGS; ++s)
        mMessage.SetDataBufferUBYTE(GetSetting(eSetting(s)), 1 + s);
}

void cDirectOutputGlobal::SetStatus(const cJTNetMessage &message)
{
    using namespace GlobalDirectOutputsDetail;
    const UBYTE version = message.GetLength() >= 1 ? message.GetDataBufferUBYTE(0) : 0;
    // 0 stands for an unknown version, and an empty message counts as version 0. Five bytes are
    // enough for version 1 but are refused for version 2. The test comes before the first store,
    // so a refused status changes nothing.
    const int needed = version == DIRECT_OUTPUT_GLOBAL_VERSION1   ? STATUS_LENGTH_VERSION1
                       : version == DIRECT_OUTPUT_GLOBAL_VERSION2 ? STATUS_LENGTH_VERSION2
                                                                  : 0;
    if (needed == 0 || message.GetLength() < needed)
    {
        ERR_TRACE("Version number mismatch (version %d, %d bytes)", version, message.GetLength());
        return;
    }
    // Every setting is kept as sent: a pick-off point the processor lacks
    // is each direct output's to note, and it writes code 0.
    MarkChanged();
    // Follow total gain is the last setting, so a version 1 status simply stops before it and
    // leaves the stored value alone.
    const int settings = version == DIRECT_OUTPUT_GLOBAL_VERSION1 ? NUMBER_OF_SETTINGS - 1 : NUMBER_OF_SETTINGS;
    for (int s = 0; s < settings; ++s)
        if (StoreSetting(eSetting(s), message.GetDataBufferUBYTE(1 + s)))
            InformSetting(eSetting(s));
    MarkChanged();
}

void cDirectOutputGlobal::EntrypointMessage(cJTNetMessage &message)
{
    // Store methods are offered to the base class first; only what it does not handle is matched
    // against the settings.
    if (HandleStoreMethod(message))
        return;
    const UWORD method = message.mMethod;
    if (method < P_FIRST_SETTING || method >= P_FIRST_SETTING + NUMBER_OF_SETTINGS)
    {
        cAudioObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < 1)
    {
        ERR_TRACE("%s - message 0x%X too short", GetName(), method);
        return;
    }
    // Marked for every well-formed message, whereas the others hear of it only when the stored
    // value differs. That keeps a repeated value from being passed on again.
    MarkChanged();
    if (StoreSetting(eSetting(method - P_FIRST_SETTING), message.GetDataBufferUBYTE(0)))
        InformOtherObjects(message);
}

void cDirectOutputGlobal::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                          UWORD sourceMethod)
{
    if (sourceMethod < P_FIRST_SETTING || sourceMethod >= P_FIRST_SETTING + NUMBER_OF_SETTINGS)
    {
        cAudioObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(GetSetting(eSetting(sourceMethod - P_FIRST_SETTING)), 0);
    SendReply(connectionId, handle, destinationMethod);
}
