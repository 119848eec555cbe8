// The rack's processing units tick only while a change is being applied
// (a muting phase, a delay change, a threshold ramp, a fader
// compensation, a side chain's transition into band pass) and rest from
// ticks otherwise. The faults hunted: a unit that stays awake with nothing
// to do, and one whose change never reaches the hardware because nothing
// woke it.
#include "RirizOdu/Core/ProcessingFixture.h"

#include "AES-Standards/ValueConversions.h"
#include "QVTCommon/Protocol/GraphicEQProtocol.h"
#include "RirizOdu/Core/Compressor.h"
#include "RirizOdu/Core/CompressorDriver.h"
#include "RirizOdu/Core/Delay.h"
#include "RirizOdu/Core/DelayDriver.h"
#include "RirizOdu/Core/Gate.h"
#include "RirizOdu/Core/GateDriver.h"
#include "RirizOdu/Core/GraphicEQ/GraphicEQDriver.h"
#include "RirizOdu/Core/GraphicEQ/GraphicEQUnit.h"
#include "RirizOdu/Core/InsertDriver.h"
#include "RirizOdu/Core/InsertNetObject.h"
#include "RirizOdu/Core/ParametricEQ/SideChainPEQDriver.h"
#include "RirizOdu/Core/ParametricEQ/SideChainPEQNetObject.h"
#include "RirizOdu/Core/ParametricEQ/SideChainPEQUnit.h"

#include <functional>

using ProcessingFixture::cBytes;

namespace
{
// The delay's hardware calls, counted.
class cCountingDelayDriver : public cDelayDriver
{
public:
    cCountingDelayDriver(const char *name, cNonVolatileStorageManager &storage) : cDelayDriver(name, 0, storage, false)
    {
    }
    void MuteDelay(SWORD) override { ++mCalls; }
    void UnMuteDelay() override { ++mCalls; }
    void SetDelay(UWORD) override { ++mCalls; }
    int mCalls = 0;
};

class UnitTickRest : public cProcessingTest
{
protected:
    // Ticks until the unit rests (at most `limit`); the ticks it took, or -1.
    int TicksToRest(const cNetObject *unit, int limit = 30)
    {
        for (int ticks = 0; ticks <= limit; ++ticks)
        {
            if (unit->IsRestingFromTicks())
                return ticks;
            Tick();
        }
        return -1;
    }

    struct sUnit
    {
        const char *mName;
        // Makes the unit (under the dispatch lock) and answers its net object.
        std::function<cNetObject *()> mMake;
        // A change whose application takes ticks.
        std::function<void(cNetObject *)> mChange;
    };
};
} // namespace

TEST_F(UnitTickRest, EachUnitRestsWhenIdleAndIsWokenByAChangeItMustApply)
{
    cInsertDriver *insert = nullptr;
    cCountingDelayDriver *delay = nullptr;
    const sUnit units[] = {
        {"insert",
         [&] {
             insert = Own(new cInsertDriver("Rest Insert", *mStorage, &mInput, 500, 501, 502, false));
             return insert->GetUnit();
         },
         [&](cNetObject *) { insert->AssignInsert(true, false); }},
        {"delay",
         [&] {
             delay = Own(new cCountingDelayDriver("Rest Delay", *mStorage));
             return delay->GetUnit();
         },
         [&](cNetObject *unit) {
             delay->mCalls = 0;
             static_cast<cDelay *>(unit)->SetDelay(480);
         }},
        {"gate",
         [this] {
             cGate *gate = Own(new cGateDriver(4, "Rest Gate", *mStorage, &mInput, mInput.GetGateParameterList(4)))
                               ->GetUnit();
             gate->PushAllUnitSettings(); // the threshold ramps from here on
             return gate;
         },
         [this](cNetObject *unit) {
             Send(unit, cGate::P_THRESHOLD, cBytes().U16(GainToUWORD(GAIN(-72 * 256))));
         }},
        {"graphic EQ",
         [this] {
             return Own(new cGraphicEQDriver("Rest Graphic EQ", &mMix, cGraphicEQDriver::CoefficientBaseForChannel(2),
                                             cGraphicEQDriver::BypassPathForChannel(2),
                                             cGraphicEQDriver::EQPathForChannel(2), *mStorage, false))
                 ->GetUnit();
         },
         [this](cNetObject *unit) {
             Send(unit, UWORD(GraphicEQProtocol::P_BAND_FADER + 5), cBytes().U16(GainToUWORD(GAIN(6 * 256))));
         }},
        {"side chain filter",
         [this] {
             return Own(new cSideChainPEQDriver("Rest Side Chain", sSideChainPEQSettings(), 35 + 128 * 5, &mInput,
                                                *mStorage))
                 ->GetNetObject();
         },
         [](cNetObject *unit) {
             cSideChainPEQUnit *filter = static_cast<cSideChainPEQNetObject *>(unit)->GetUnit();
             filter->SetBandPass(true);
             filter->SetBypassed(false);
             ASSERT_TRUE(filter->IsTransitionRunning());
         }},
        {"compressor",
         [this] {
             return Own(new cCompressorDriver("Rest Compressor", *mStorage, &mInput, mInput.GetCompParameterList(2),
                                              UWORD(128 * 2 + 63), 2, false))
                 ->GetUnit();
         },
         [](cNetObject *unit) {
             cSideChainPEQUnit &filter = static_cast<cCompressor *>(unit)->GetSideChain();
             filter.SetBandPass(true);
             filter.SetBypassed(false);
             ASSERT_TRUE(filter.IsTransitionRunning());
         }},
    };
    for (const sUnit &row : units)
    {
        SCOPED_TRACE(row.mName);
        cNetObject *unit = nullptr;
        {
            cSyscallPollLocker lock;
            unit = row.mMake();
        }
        ASSERT_GE(TicksToRest(unit), 0) << "idle after start-up";
        Tick();
        Commands();
        {
            cSyscallPollLocker lock;
            row.mChange(unit);
        }
        EXPECT_FALSE(unit->IsRestingFromTicks()) << "woken by the change";
        const int ticks = TicksToRest(unit);
        EXPECT_GT(ticks, 0) << "the change took ticks to apply";
        EXPECT_TRUE(!Commands().empty() || (delay && unit == delay->GetUnit() && delay->mCalls > 0))
            << "and reached the hardware";
    }
}
