// FX units on real DSP handles that record their writes, a monitor FPGA
// processor on the fixture's recording FPGA link, the global tap tempo and a
// clock the test advances.
#pragma once

#include "QVTCommon/Protocol/MonitorManagerProtocol.h"
#include "RirizOdu/Core/ProcessingFixture.h"

#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "RirizOdu/Core/DSPM5637x.h"
#include "RirizOdu/Core/FPGAMonitorProc.h"
#include "RirizOdu/Core/FXGlobalTapTempo.h"
#include "RirizOdu/Core/FXManagerDriver.h"
#include "RirizOdu/Core/FXManagerNetObject.h"
#include "RirizOdu/Core/USBDriverDSP.h"

#include <map>
#include <vector>

namespace FXFixture
{
// One DSP access: memory 'X', 'Y', 'P' or 'R' (an X read).
struct sDSPWrite
{
    char mMemory;
    ULONG mAddress;
    ULONG mValue;
    bool operator==(const sDSPWrite &other) const
    {
        return mMemory == other.mMemory && mAddress == other.mAddress && mValue == other.mValue;
    }
};

inline std::vector<sDSPWrite> Decode(const std::vector<std::pair<ULONG, ULONG>> &commands)
{
    std::vector<sDSPWrite> writes;
    for (const auto &c : commands)
    {
        const ULONG operation = c.first & 0xFF0000;
        const ULONG address = c.first & 0xFFFF;
        const char memory = operation == cDSPM5637x::X_MEMORY_WRITE   ? 'X'
                            : operation == cDSPM5637x::Y_MEMORY_WRITE ? 'Y'
                            : operation == cDSPM5637x::P_MEMORY_WRITE ? 'P'
                            : operation == cDSPM5637x::X_MEMORY_READ  ? 'R'
                                                                      : '?';
        writes.push_back({memory, address, c.second});
    }
    return writes;
}

inline std::vector<sDSPWrite> Only(const std::vector<sDSPWrite> &writes, char memory, ULONG address)
{
    std::vector<sDSPWrite> found;
    for (const sDSPWrite &w : writes)
        if (w.mMemory == memory && w.mAddress == address)
            found.push_back(w);
    return found;
}

inline int CountMemory(const std::vector<sDSPWrite> &writes, char memory)
{
    int count = 0;
    for (const sDSPWrite &w : writes)
        count += w.mMemory == memory ? 1 : 0;
    return count;
}
} // namespace FXFixture

class cFXTest : public cProcessingTest
{
protected:
    void SetUp() override
    {
        cProcessingTest::SetUp();
        // Each unit links the two listen sources of the monitor manager.
        mMonitorManager = Listener(MonitorManagerProtocol::OBJECT_NAME, 2);
        cSyscallPollLocker lock;
        mMonitor = Own(new cFPGAMonitorProc(&mFDSP));
        mTap = Own(new cFXGlobalTapTempo(mMonitor, FXManagerProtocol::TAP_TEMPO_NAME, *mStorage));
        for (int d = 0; d < 8; ++d)
        {
            mDSPs[d] = Own(new cDSPM5637x());
            mDSPs[d]->SetOpen(true);
        }
    }
    void TearDown() override
    {
        for (int fx = 0; fx < 16; ++fx)
            if (mDrivers[fx])
                Delete(mDrivers[fx]);
        cProcessingTest::TearDown();
    }

    // FX unit `fx` on DSP fx / 2, its first load done unless asked not to.
    cFXManagerNetObject *Unit(int fx, bool loaded = true)
    {
        {
            cSyscallPollLocker lock;
            mDrivers[fx] = Own(new cFXManagerDriver(mDSPs[fx / 2], UBYTE(fx), mTap, *mStorage, nullptr));
        }
        cFXManagerNetObject *unit = mDrivers[fx]->GetNetObject();
        unit->SetClock([this] { return mNow; });
        Drain();
        if (loaded)
            FinishLoad(unit);
        Writes(fx);
        return unit;
    }
    // The rack starting again over the same store: the tap tempo takes its
    // region first, as the audio core does; the units are made anew with
    // Unit(fx, false). Every unit must have been deleted before.
    void RestartStorage()
    {
        Delete(mTap);
        mStorage.reset();
        mStorage = NewStorage();
        cSyscallPollLocker lock;
        mTap = Own(new cFXGlobalTapTempo(mMonitor, FXManagerProtocol::TAP_TEMPO_NAME, *mStorage));
    }
    void FinishLoad(cFXManagerNetObject *unit)
    {
        for (int i = 0; i < 20 && (unit->IsProgramLoadRequested() ||
                                   unit->GetIFXProgramState() != cFXManagerNetObject::PROGRAM_IDLE);
             ++i)
        {
            Tick();
            mNow += 100;
        }
        ASSERT_EQ(unit->GetIFXProgramState(), cFXManagerNetObject::PROGRAM_IDLE);
    }
    std::vector<FXFixture::sDSPWrite> Writes(int fx) { return FXFixture::Decode(mDSPs[fx / 2]->TakeWrites()); }

    // The DSP answers `word` to the next reads, as a board would.
    void SetDSPData(int dsp, ULONG word)
    {
        cUSBDriverDSP &driver = *mDSPs[dsp]->GetDriver();
        driver.SetDSPCommand(cDSPM5637x::X_MEMORY_READ, 0, 0);
        std::vector<UBYTE> record(cUSBDriverDSP::TRANSFER_RECORD_LENGTH);
        driver.SetDSPCommand(UBYTE(0), record.data());
        const ULONG data[2] = {word, word};
        driver.ExtractDSP(0, data);
        mDSPs[dsp]->TakeWrites();
    }

    // A status of `version` with the given program, all values `value`.
    static std::vector<UBYTE> Status(UBYTE version, UWORD program, UWORD value = 0, UWORD balance = 22,
                                     const char *name = "Scene FX")
    {
        const UWORD lengths[] = {0, 70, 72, 120, 124};
        std::vector<UBYTE> bytes(version >= 1 && version <= 4 ? lengths[version] : 124);
        bytes[0] = version;
        bytes[1] = UBYTE(program >> 8);
        bytes[2] = UBYTE(program);
        for (int i = 0; name[i] && i < 18; ++i)
            bytes[size_t(3 + i)] = UBYTE(name[i]);
        auto put = [&bytes](size_t offset, UWORD word) {
            if (offset + 1 < bytes.size())
            {
                bytes[offset] = UBYTE(word >> 8);
                bytes[offset + 1] = UBYTE(word);
            }
        };
        for (int i = 0; i < 24; ++i)
        {
            put(size_t(22 + 2 * i), value);
            put(size_t(72 + 2 * i), value);
        }
        put(70, balance);
        put(120, 0x8000);
        put(122, 0x8000);
        return bytes;
    }

    // The unit's status as a peer asks for it.
    sReceived AskStatus(cFXManagerNetObject *unit)
    {
        if (!mAsker)
            mAsker = Listener("fx status asker");
        mAsker->Clear();
        Send(unit, M_ALL_GET_CURRENT_STORE, {}, mAsker->GetHandle());
        const std::vector<sReceived> replies = mAsker->ReceivedWithMethod(M_REPLY_OK);
        return replies.empty() ? sReceived() : replies.back();
    }

    qint64 mNow = 1000;
    cFPGAMonitorProc *mMonitor = nullptr;
    cFXGlobalTapTempo *mTap = nullptr;
    cDSPM5637x *mDSPs[8] = {};
    cFXManagerDriver *mDrivers[16] = {};
    cProbe *mAsker = nullptr;
    cProbe *mMonitorManager = nullptr;
};
