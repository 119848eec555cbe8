// The rack's "Input Mixer" on its driver and the FPGA engine, on a running
// core. (a) A fader move posted to the router until the driver word is
// written and the echo reached three linked listeners, beside the same
// message to a net object that only echoes it to three listeners. (b) A
// recall (method 10) of a 9,868-byte status that differs in every input,
// beside the recall of a status equal to the current state.
#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SyscallThread.h"
#include "JTNet/Core/SystemBuilder.h"
#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"
#include "RirizOdu/Core/FPGAMixer.h"
#include "RirizOdu/Core/FollowPanSettings.h"
#include "RirizOdu/Core/InputMixer.h"
#include "RirizOdu/Core/InputMixerDriver.h"
#include "RirizOdu/Core/USBDriverFDSP.h"

#include "Support/ComparingReporter.h"
#include "Support/MixerRig.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <atomic>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <thread>

namespace
{
constexpr UBYTE MOVED_INPUT = 17;
// One parameter number serves as the method of the posted message and as both ends of the links,
// so mixer, echo object and listeners must agree on it.
constexpr UWORD FADER = InputMixerProtocol::MainGain(MOVED_INPUT);
constexpr int LISTENERS = 3;

// Counts the parameter messages that reach it.
class cCountingListener : public cNetObject
{
  public:
    explicit cCountingListener(const char *name) : cNetObject(name, InputMixerProtocol::NUMBER_OF_PARAMETERS) {}
    ~cCountingListener() override
    {
        // ~cRig already holds the poll lock when it resets the listeners, so the lock is then
        // taken a second time on the same thread.
        cSyscallPollLocker lock;
        Unregister();
    }
    void EntrypointMessage(cJTNetMessage &message) override
    {
        // Parameter messages are counted and go no further; anything below PARAMETER_BASE passes
        // to cNetObject. The release increment pairs with the acquire load in Delivered.
        if (message.mMethod >= PARAMETER_BASE)
            mCount.fetch_add(1, std::memory_order_release);
        else
            cNetObject::EntrypointMessage(message);
    }
    std::atomic<long> mCount{0};
};

// Stands for the automatic mic mixer: no input is one of its own.
class cAutoMicMixerStandIn : public cNetObject
{
  public:
    cAutoMicMixerStandIn() : cNetObject("AutoMicMixer", 0x100) {}
    ~cAutoMicMixerStandIn() override
    {
        cSyscallPollLocker lock;
        Unregister();
    }
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD) override
    {
        // Whatever is asked for, the answer is one zero byte sent under this object's own handle.
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(0, 0);
        mMessage.mSource = GetHandle();
        SendReply(connectionId, handle, destinationMethod);
    }
};

// The baseline: a net object that only repeats a message to its listeners.
class cEchoObject : public cNetObject
{
  public:
    cEchoObject() : cNetObject("Echo", InputMixerProtocol::NUMBER_OF_PARAMETERS) {}
    ~cEchoObject() override
    {
        cSyscallPollLocker lock;
        Unregister();
    }
    void EntrypointMessage(cJTNetMessage &message) override
    {
        // The message is passed on as it came, with no value kept here and no driver involved, so
        // the time measured is that of routing and delivery.
        if (message.mMethod >= PARAMETER_BASE)
            InformOtherObjects(message);
        else
            cNetObject::EntrypointMessage(message);
    }
};

// The configuration whose status is 9,868 bytes: 2 mono and 2 stereo
// groups, 4 mono and 2 stereo auxes, LR, one PAFL bus.
sMixerConfigurationSettings BenchConfiguration()
{
    // The status size follows from these counts, so a change here must go together with the 9868
    // checked in BM_RecallDifferingStatus.
    sMixerConfigurationSettings c;
    c.mNumberOfMonoGroups = 2;
    c.mNumberOfStereoGroups = 2;
    c.mNumberOfMonoAuxes = 4;
    c.mNumberOfStereoAuxes = 2;
    c.mMainMixMode = MAIN_MIX_MODE_LR;
    c.mMainLRStereo = true;
    c.mNumberOfPAFLs = 1;
    return c;
}

// Holds the whole set-up for one benchmark run. With dispatchThread true, a syscall thread
// delivers the messages and MoveFader waits for them. With false, that thread is dropped once
// set-up has settled, and MakeStatus and Recall deliver by calling SyscallPoll themselves.
class cRig : cMixerRigBase
{
  public:
    explicit cRig(bool dispatchThread) : cMixerRigBase(BenchConfiguration())
    {
        InitialiseSyscall(CONNECTION_TERMINATED_DROP_UNIT_LINKS, true);
        {
            // The lock covers building and linking, and its block closes before the syscall thread
            // starts.
            cSyscallPollLocker lock;
            BuildRack(false);
            mAutoMicMixer.reset(new cAutoMicMixerStandIn);
            mDriver.reset(new cInputMixerDriver(*mStorage, mConfiguration, mPairs, nullptr, nullptr, nullptr, mFilter,
                                                mFilter, mFPGA.get(), mFollowPan.get()));
            mEcho.reset(new cEchoObject);
            mKeeper.reset(new cStatusKeeper);
            for (int i = 0; i < LISTENERS; ++i)
            {
                const std::string name = "Listener " + std::to_string(i);
                mListeners[i].reset(new cCountingListener(name.c_str()));
                // FADER of a listener is linked to two sources, the mixer and the echo object, so
                // the same mCount serves both fader benchmarks.
                RequestParameterLink(InputMixerProtocol::OBJECT_NAME, FADER, name, FADER, false, false);
                RequestParameterLink("Echo", FADER, name, FADER, false, false);
            }
        }
        mThread.reset(new cSyscallThread);
        mThread->StartSyscall();
        // Set-up is over when the message buffer is empty and the system builder is idle. Going on
        // after just one of the two could let link traffic run into the timed loop.
        while (SyscallGetNumberOfMessagesInBuffer() != 0 || gSystemBuilder->IsBusy())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (!dispatchThread)
        {
            // From here the benchmark dispatches by hand.
            mThread.reset();
            gRegistryRouter->SetSyscallPollCanRun(true);
        }
        // Drops the engine words written during set-up; otherwise the first MoveFader could take
        // them for its own.
        mFDSP.TakeCommands();
    }
    ~cRig()
    {
        // Dispatching ends before any object goes, and before this thread takes the poll lock.
        // After a hand-dispatched run the pointer is already null and this does nothing.
        mThread.reset();
        {
            cSyscallPollLocker lock;
            mEcho.reset();
            mKeeper.reset();
            for (auto &listener : mListeners)
                listener.reset();
            // The driver was given raw pointers to the rack's FPGA and follow-pan objects, so it
            // has to go before TearDownRack.
            mDriver.reset();
            mAutoMicMixer.reset();
            TearDownRack();
        }
        UninitialiseSyscall();
    }

    // A sum over the listeners, not a count per listener: a caller compares two totals.
    long Delivered() const
    {
        long total = 0;
        for (const auto &listener : mListeners)
            total += listener->mCount.load(std::memory_order_acquire);
        return total;
    }

    // Posts one fader word to `destination` and waits until every listener
    // has it (and, for the mixer, the engine has its words).
    void MoveFader(UWORD destination, UWORD word, bool engine)
    {
        // Read before posting. Taken afterwards, the total could already include this move, and
        // the wait below would not end.
        const long before = Delivered();
        cJTNetMessage message(2);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = destination;
        message.mSource = INVALID_HANDLE;
        message.mMethod = FADER;
        message.SetLength(2);
        message.SetDataBufferUWORD(word, 0);
        SyscallSendMessage(message);
        // With 9 deliveries before the move, the wait ends at 12, which is one for each listener
        // when a link delivers the move once.
        while (Delivered() < before + LISTENERS)
            std::this_thread::yield();
        // There is no wait for the engine words: they must be there by the time the last listener
        // has been informed. Taking them also empties the list for the next move. For the echo
        // object the check is skipped.
        if (engine && mFDSP.TakeCommands().empty())
            mMissingWords = true;
    }

    // A status of this mixer as method 11 builds it, with every input's
    // fader, sends and group switches set from `seed`.
    std::vector<UBYTE> MakeStatus(int seed)
    {
        // This changes the live mixer and leaves it in the state of `seed`; the recall benchmarks
        // rely on that for their starting point.
        cInputMixer *mixer = mDriver->GetInputMixer();
        cSyscallPollLocker lock;
        for (int input = 0; input < cInputMixer::NUMBER_OF_INPUTS; ++input)
        {
            // Seeds 0 and 1 give each input a different value, also where the remainder wraps.
            // Input 17 gets -256 * 17 = -4352 or -256 * 18 = -4608; input 19 gets -4864 or 0. The
            // mute flips with the parity.
            mixer->SetMainGain(UBYTE(input), GAIN(-256 * ((input + seed) % 20)), 0);
            mixer->SetMainMute(UBYTE(input), (input + seed) % 2 != 0);
            // Ten is the sum of the group and aux counts in BenchConfiguration: 2 + 2 + 4 + 2.
            for (int bus = 0; bus < 10; ++bus)
            {
                mixer->SetGroupSwitch(UBYTE(input), UBYTE(bus), (input + bus + seed) % 2 == 0);
                mixer->SetAuxGain(UBYTE(input), UBYTE(bus), GAIN(-128 * ((input + bus + seed) % 30)), 0);
            }
        }
        // The keeper is named as the source, so the reply with the status goes to it.
        cJTNetMessage request;
        request.mConnectionId = LOCAL_CONNECTION_ID;
        request.mSource = mKeeper->GetHandle();
        request.mMethod = M_ALL_GET_CURRENT_STORE;
        request.SetLength(0);
        mixer->EntrypointMessage(request);
        gRegistryRouter->SyscallPoll(); // the reply, to the keeper
        // Returned by value, so an earlier status outlives the next call, which overwrites the
        // keeper's payload.
        return mKeeper->mPayload;
    }

    // Method 10 with `status`, handled at once.
    void Recall(const std::vector<UBYTE> &status)
    {
        mRecall.mConnectionId = LOCAL_CONNECTION_ID;
        mRecall.mSource = mKeeper->GetHandle();
        mRecall.mMethod = M_ALL_SET_CURRENT_STORE;
        // The length must be set before the copy, which writes status.size() bytes into the
        // message's buffer, and it has to fit a UWORD.
        mRecall.SetLength(UWORD(status.size()));
        std::copy(status.begin(), status.end(), mRecall.GetDataBuffer());
        cSyscallPollLocker lock;
        mDriver->GetInputMixer()->EntrypointMessage(mRecall);
        gRegistryRouter->SyscallPoll(); // the informs, to the listeners
        // Keeps the engine words from piling up over the iterations. This is part of the timed
        // work, as are the message set-up and the poll.
        mFDSP.TakeCommands();
    }

    sInputConfigurationSettings mPairs;
    std::unique_ptr<cAutoMicMixerStandIn> mAutoMicMixer;
    std::unique_ptr<cInputMixerDriver> mDriver;
    std::unique_ptr<cEchoObject> mEcho;
    std::unique_ptr<cCountingListener> mListeners[LISTENERS];
    std::unique_ptr<cSyscallThread> mThread;
    std::unique_ptr<cStatusKeeper> mKeeper;
    cJTNetMessage mRecall;
    // Set by MoveFader and not cleared again, so a single move without words fails the whole run.
    bool mMissingWords = false;
};

void BM_FaderMoveThroughRouter(benchmark::State &state)
{
    cRig rig(true);
    const UWORD mixer = rig.mDriver->GetInputMixer()->GetHandle();
    UWORD word = 0x8000;
    for (auto _ : state)
    {
        // Alternates 0x7F00 and 0x8000, so a move differs from the one before it and is a real
        // change for the mixer.
        word = word == 0x8000 ? 0x7F00 : 0x8000;
        rig.MoveFader(mixer, word, true);
    }
    if (rig.mMissingWords)
        state.SkipWithError("a fader move wrote no engine word");
}

void BM_EchoBaseline(benchmark::State &state)
{
    // Same rig, thread and listeners as in the mixer's run, so that the two times differ by what
    // the destination does with the message.
    cRig rig(true);
    const UWORD echo = rig.mEcho->GetHandle();
    UWORD word = 0x8000;
    for (auto _ : state)
    {
        word = word == 0x8000 ? 0x7F00 : 0x8000;
        rig.MoveFader(echo, word, false);
    }
}

void BM_RecallDifferingStatus(benchmark::State &state)
{
    cRig rig(false);
    const std::vector<UBYTE> first = rig.MakeStatus(0);
    const std::vector<UBYTE> second = rig.MakeStatus(1);
    // An error raised before the loop keeps the loop from running, so no time is reported for a
    // status of another size.
    if (first.size() != 9868 || second.size() != 9868)
        state.SkipWithError("unexpected status size");
    // MakeStatus(1) ran last and left the mixer in the second state. Starting with the first makes
    // even the first recall a differing one, and alternating keeps it so.
    bool toFirst = true;
    for (auto _ : state)
    {
        rig.Recall(toFirst ? first : second);
        toFirst = !toFirst;
    }
}

void BM_RecallEqualStatus(benchmark::State &state)
{
    cRig rig(false);
    // MakeStatus leaves the mixer in exactly this state, so the first recall already meets equal
    // values.
    const std::vector<UBYTE> status = rig.MakeStatus(0);
    for (auto _ : state)
        rig.Recall(status);
}

BENCHMARK(BM_FaderMoveThroughRouter)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EchoBaseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecallDifferingStatus)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecallEqualStatus)->Unit(benchmark::kMicrosecond);

class cRatioReporter : public cComparingReporter
{
protected:
    void PrintComparisons() override
    {
        // The keys must match the function names registered above. A comparison is printed when
        // both its times are above zero, which also rules out a division by zero.
        const double move = mSeconds["BM_FaderMoveThroughRouter"];
        const double echo = mSeconds["BM_EchoBaseline"];
        const double full = mSeconds["BM_RecallDifferingStatus"];
        const double equal = mSeconds["BM_RecallEqualStatus"];
        if (move > 0 && echo > 0)
            printf("fader move %.2f us, echo-only baseline %.2f us, ratio %.2fx (target at most 5x)\n", move * 1e6,
                   echo * 1e6, move / echo);
        // The ratio is differing over equal: 12 ms against 2 ms prints 6.0x and meets the target
        // of at least 5x.
        if (full > 0 && equal > 0)
            printf("recall of a differing status %.3f ms (target under 20 ms), of an equal status %.3f ms, "
                   "ratio %.1fx (target at least 5x)\n",
                   full * 1e3, equal * 1e3, full / equal);
    }
};
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    return RunComparingBenchmarks<cRatioReporter>(&argc, argv);
}
