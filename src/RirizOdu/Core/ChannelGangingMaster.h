// The rack's one channel-ganging object: the gangs of cChannelGangingBase
// kept in the rack's non-volatile memory (2-byte sentinel 0xAB2A, sixteen
// 36-byte records, 2-byte sentinel 0x31CE). A record holds the strip kind
// as a 32-bit number in the machine's order, the 16 member bytes, the 13
// attribute bytes and 3 bytes of padding. A region with wrong sentinels
// starts as sixteen empty gangs with fader and mute ganged.
//
// Construct and destroy under the dispatch lock.
#pragma once

#include "RirizOdu/Core/ChannelGangingBase.h"

class cNonVolatileStorageManager;

class cChannelGangingMaster : public cChannelGangingBase
{
  public:
    static constexpr UWORD SENTINEL_BEGINNING = 0xAB2A;
    static constexpr UWORD SENTINEL_END = 0x31CE;
    static constexpr int STORED_RECORD_SIZE = 36;
    static constexpr int STORED_SIZE = NUMBER_OF_GANGS * STORED_RECORD_SIZE; // 576

    cChannelGangingMaster(cAudioCoreDM *audioCore, cNonVolatileStorageManager &storage,
                          const sMixerConfigurationSettings &configuration);
    ~cChannelGangingMaster() override;

  protected:
    const sChannelGang &StoredGang(UBYTE gang) const override { return mGangs[gang]; }
    void StoreGang(UBYTE gang, const sChannelGang &record) override;

  private:
    void WriteRecord(UBYTE gang);
    void ReadRecord(UBYTE gang);

    UBYTE *mBeginSentinel;
    UBYTE *mRecords;
    UBYTE *mEndSentinel;
    // The records as read from and written through to the region.
    sChannelGang mGangs[NUMBER_OF_GANGS];
};
