/*
 * Keeps the gangs in mGangs and mirrors them in non-volatile storage. At construction the stored
 * records are read if the sentinels are correct; otherwise the region is filled with fresh gangs
 * and then marked valid. StoreGang changes mGangs first and then copies that one gang to its
 * record, so reads come from mGangs and the region follows it.
 */
#include "RirizOdu/Core/ChannelGangingMaster.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/Syscall.h"
#include "RirizOdu/Core/StoredValueCheck.h"

#include <cstring>

namespace ChannelGangingMasterDetail
{
constexpr int OFFSET_KIND = 0;
constexpr int OFFSET_MEMBERS = 4;
constexpr int OFFSET_ATTRIBUTES = OFFSET_MEMBERS + sChannelGang::MAXIMUM_MEMBERS;

void WriteGangSentinel(UBYTE *at, UWORD value) { memcpy(at, &value, sizeof(value)); }
} // namespace ChannelGangingMasterDetail

cChannelGangingMaster::cChannelGangingMaster(cAudioCoreDM *audioCore, cNonVolatileStorageManager &storage,
                                             const sMixerConfigurationSettings &configuration)
    : cChannelGangingBase(audioCore, configuration)
{
    mBeginSentinel = static_cast<UBYTE *>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mRecords = static_cast<UBYTE *>(storage.AllocateBBSRAM(STORED_SIZE));
    mEndSentinel = static_cast<UBYTE *>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (storage.AreSentinelsCorrect(mBeginSentinel, SENTINEL_BEGINNING, mEndSentinel, SENTINEL_END,
                                    ChannelGangingProtocol::OBJECT_NAME))
    {
        for (UBYTE g = 0; g < NUMBER_OF_GANGS; ++g)
            ReadRecord(g);
        StoredValueCheck::cRepair repair(GetName());
        // Tests the strip kind only; member and attribute bytes are not tested here.
        repair.Check("gang kind", mGangs, NUMBER_OF_GANGS,
                     [](const sChannelGang &gang) { return IsGangKind(gang.mChannelStripType); },
                     sChannelGang::Fresh());
        if (repair.Replaced() > 0)
            for (UBYTE g = 0; g < NUMBER_OF_GANGS; ++g)
                WriteRecord(g);
        return;
    }
    // Clears the padding too: the fields end at 4 + 16 + 13 = 33 of 36 bytes, and WriteRecord
    // leaves the last three alone.
    memset(mRecords, 0, STORED_SIZE);
    for (UBYTE g = 0; g < NUMBER_OF_GANGS; ++g)
        StoreGang(g, sChannelGang::Fresh());
    // Written last, so a start cut short while the records are being filled does not leave both
    // sentinels correct.
    ChannelGangingMasterDetail::WriteGangSentinel(mBeginSentinel, SENTINEL_BEGINNING);
    ChannelGangingMasterDetail::WriteGangSentinel(mEndSentinel, SENTINEL_END);
}

cChannelGangingMaster::~cChannelGangingMaster() = default;

void cChannelGangingMaster::StoreGang(UBYTE gang, const sChannelGang &record)
{
    // WriteRecord has no range check of its own; gang 16 would start at byte 576, just past the
    // region.
    if (gang >= NUMBER_OF_GANGS)
        return;
    mGangs[gang] = record;
    WriteRecord(gang);
}

void cChannelGangingMaster::WriteRecord(UBYTE gang)
{
    using namespace ChannelGangingMasterDetail;
    UBYTE *record = mRecords + gang * STORED_RECORD_SIZE;
    const SLONG kind = mGangs[gang].mChannelStripType;
    memcpy(record + OFFSET_KIND, &kind, sizeof(kind));
    memcpy(record + OFFSET_MEMBERS, mGangs[gang].mMembers, sChannelGang::MAXIMUM_MEMBERS);
    for (int a = 0; a < sChannelGang::NUMBER_OF_ATTRIBUTES; ++a)
        record[OFFSET_ATTRIBUTES + a] = mGangs[gang].mAttributes.At(a) ? 1 : 0;
}

// Casts the stored number to a kind unchecked, so the constructor has to test mGangs after
// reading.
void cChannelGangingMaster::ReadRecord(UBYTE gang)
{
    using namespace ChannelGangingMasterDetail;
    const UBYTE *record = mRecords + gang * STORED_RECORD_SIZE;
    SLONG kind = 0;
    memcpy(&kind, record + OFFSET_KIND, sizeof(kind));
    mGangs[gang].mChannelStripType = eChannelStripType(kind);
    memcpy(mGangs[gang].mMembers, record + OFFSET_MEMBERS, sChannelGang::MAXIMUM_MEMBERS);
    for (int a = 0; a < sChannelGang::NUMBER_OF_ATTRIBUTES; ++a)
        mGangs[gang].mAttributes.At(a) = record[OFFSET_ATTRIBUTES + a] != 0;
}
