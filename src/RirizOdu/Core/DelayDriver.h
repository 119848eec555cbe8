// The hardware half of a channel delay: creates and owns the unit, and is
// told by it when to mute the channel, write the delay and unmute. The
// concrete drivers of input and mix channels write the FPGA delay unit.
//
// Message-dispatch thread only.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/JTNetTypes.h"

#include <memory>

class cDelay;
class cFPGADelayUnit;
class cNonVolatileStorageManager;

class cDelayDriver
{
public:
    virtual ~cDelayDriver();
    cDelayDriver(const cDelayDriver &) = delete;
    cDelayDriver &operator=(const cDelayDriver &) = delete;

    virtual void MuteDelay(SWORD gain) = 0;
    virtual void UnMuteDelay() = 0;
    virtual void SetDelay(UWORD samples) = 0;
    // The longest delay the channel takes; the unit refuses a longer one.
    virtual UWORD MaximumDelay() const { return 0xFFFF; }

    cDelay *GetUnit() const { return mUnit.get(); }
    int GetChannel() const { return mChannel; }
    void Reset();
    void SetRecallFilter(bool safe);

protected:
    cDelayDriver(const char *name, int channel, cNonVolatileStorageManager &storage, bool forceDefaults);

private:
    int mChannel;
    tNetObjectPtr<cDelay> mUnit;
};

// Writes the delay of FPGA delay channel `first` + channel: input channels
// from 0, mixes from 128. The channel's muting around a change belongs to
// the channel's level stages and is left to them.
class cFPGADelayChannelDriver : public cDelayDriver
{
public:
    void MuteDelay(SWORD) override {}
    void UnMuteDelay() override {}
    void SetDelay(UWORD samples) override;
    UWORD MaximumDelay() const override;

protected:
    // `delayUnit` is not owned and may be null (nothing is written).
    cFPGADelayChannelDriver(const char *name, int channel, int firstDelayChannel, cNonVolatileStorageManager &storage,
                            cFPGADelayUnit *delayUnit, bool forceDefaults);

private:
    int mDelayChannel;
    cFPGADelayUnit *mDelayUnit;
};

class cInputDelayDriver : public cFPGADelayChannelDriver
{
public:
    cInputDelayDriver(const char *name, int input, cNonVolatileStorageManager &storage, cFPGADelayUnit *delayUnit,
                      bool forceDefaults);
};

class cMixDelayDriver : public cFPGADelayChannelDriver
{
public:
    cMixDelayDriver(const char *name, int mix, cNonVolatileStorageManager &storage, cFPGADelayUnit *delayUnit,
                    bool forceDefaults);
};
