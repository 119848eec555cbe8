// "AutoMicMixer" on a running core: its store in a temporary file, the FPGA
// input processor on an open FDSP driver (whose queued words the tests
// read), a simulated board on its own board link that answers the meter
// reads, and a recording screen that hears the parameters a test listens to.
// A pass of the hardware side is one kick of the board link on the test
// thread, while the message side runs on the dispatch thread.
#pragma once

#include "AES-Standards/ValueConversions.h"
#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/Protocol/AutoMicMixerProtocol.h"
#include "QVTCommon/Protocol/InputMixerProtocol.h"
#include "QVTCommon/Protocol/SendSourceSelectProtocol.h"
#include "RirizOdu/Core/AutoMicMixer.h"
#include "RirizOdu/Core/CoeffLookup.h"
#include "RirizOdu/Core/FPGAAudioProc.h"
#include "RirizOdu/Core/MeterLevelTodBConvertLookup.h"
#include "Support/CoreHarness.h"
#include "Support/SimulatedBoard.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <memory>
#include <vector>

namespace AutoMicMixerFixtureDetail
{
namespace P = AutoMicMixerProtocol;
constexpr const char *BOARD = "/dev/amm_test_board";
constexpr UWORD SCREEN_PARAMETERS = 0x1800;
} // namespace AutoMicMixerFixtureDetail

class cAutoMicMixerFixture : public testing::Test
{
protected:
    using tAMM = cAutoMicMixer;
    static std::string PAFLSelectName(const char *side)
    {
        char name[64];
        snprintf(name, sizeof name, SendSourceSelectProtocol::UNIT_NAME, "PAFL", 1, side);
        return name;
    }
    static std::vector<UBYTE> AMMWord(UWORD value) { return {UBYTE(value >> 8), UBYTE(value)}; }

    cAutoMicMixerFixture()
    {
        if (!gMeterTodBLookup)
        {
            mLookup = std::make_unique<cMeterLevelTodBConvertLookup>();
            gMeterTodBLookup = mLookup.get();
        }
        mBoard = mBoards.Add(AutoMicMixerFixtureDetail::BOARD, "Version 1");
        mBus = std::make_unique<cUSBManager>(AutoMicMixerFixtureDetail::BOARD, "Version 1");
        mDriver.SetOpen(true);
        mInputProc = std::make_unique<cFPGAInputProc>(&mDriver);
        cSyscallPollLocker lock;
        mScreen.reset(new cListener("Screen", AutoMicMixerFixtureDetail::SCREEN_PARAMETERS));
        // The objects the mixer links to: the input mixer and the first PAFL
        // bus's send source selects of the factory configuration.
        mInputMixer.reset(new cListener(InputMixerProtocol::OBJECT_NAME, 0xE200));
        // Sends the test's requests and hears the replies; a change is never
        // forwarded back to its sender, so the screen hears the forwards.
        mPeer.reset(new cListener("Peer", 4));
        mPAFLLeft.reset(new cListener(PAFLSelectName("Left").c_str(), 4));
        mPAFLRight.reset(new cListener(PAFLSelectName("Right").c_str(), 4));
    }
    ~cAutoMicMixerFixture() override
    {
        {
            cSyscallPollLocker lock;
            mAMM.reset();
            mScreen.reset();
            mInputMixer.reset();
            mPeer.reset();
            mPAFLLeft.reset();
            mPAFLRight.reset();
        }
        mCore.reset();
        if (mLookup)
            gMeterTodBLookup = nullptr;
    }

    // (Re)creates the mixer on the same store file.
    void Start(const sInputConfigurationSettings &pairs = {})
    {
        {
            cSyscallPollLocker lock;
            mAMM.reset();
            mStorage.reset(new cNonVolatileStorageManager(mDir.path() + "/store", 0x10000, false, true));
            mAMM = MakeNetObject<tAMM>(*mStorage, pairs, mInputProc.get(), mBus.get());
        }
        ASSERT_TRUE(cCoreRunner::Settle());
        mStartWords = TakeWords();
        mScreen->Take();
        mPeer->Take();
    }
    // A first start: the store file goes first.
    void StartFresh()
    {
        {
            cSyscallPollLocker lock;
            mAMM.reset();
            mStorage.reset();
        }
        QFile::remove(mDir.path() + "/store");
        Start();
    }
    // The screen hears AMM parameter `parameter` (on its own number).
    void Listen(UWORD parameter, bool sync = false)
    {
        {
            cSyscallPollLocker lock;
            RequestParameterLink(mAMM->GetName(), parameter, "Screen", parameter, sync, false);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    void ListenRange(UWORD first, int count)
    {
        {
            cSyscallPollLocker lock;
            for (int i = 0; i < count; ++i)
                RequestParameterLink(mAMM->GetName(), UWORD(first + i), "Screen", UWORD(first + i), false, false);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    void Post(UWORD method, const std::vector<UBYTE> &payload)
    {
        ASSERT_TRUE(cCoreRunner::Post(mAMM->GetHandle(), method, payload, mPeer->GetHandle()));
    }
    std::vector<std::vector<UBYTE>> Heard(UWORD parameter)
    {
        std::vector<std::vector<UBYTE>> payloads;
        for (const sReceived &r : mScreen->ReceivedWithMethod(parameter))
            payloads.push_back(r.mPayload);
        return payloads;
    }
    std::vector<UBYTE> Table(const std::map<int, UWORD> &entries = {})
    {
        std::vector<UBYTE> bytes(2 * tAMM::NUMBER_OF_CHANNELS, 0xFF);
        for (const auto &e : entries)
        {
            bytes[size_t(2 * e.first)] = UBYTE(e.second >> 8);
            bytes[size_t(2 * e.first + 1)] = UBYTE(e.second);
        }
        return bytes;
    }
    std::vector<UBYTE> CurrentTable()
    {
        cSyscallPollLocker lock;
        std::vector<UBYTE> bytes;
        for (int c = 0; c < tAMM::NUMBER_OF_CHANNELS; ++c)
        {
            const UWORD v = mAMM->GetPersistentMembers().mAMMChannels[c];
            bytes.push_back(UBYTE(v >> 8));
            bytes.push_back(UBYTE(v));
        }
        return bytes;
    }
    void Assign(const std::map<int, UWORD> &entries) { Post(AutoMicMixerFixtureDetail::P::RACK_INPUT_ASSIGN, Table(entries)); }
    std::vector<UBYTE> Status()
    {
        cJTNetMessage message;
        cSyscallPollLocker lock;
        mAMM->PackStatus(message);
        return std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
    }

    // --- hardware side
    // The meter value whose level reads at least `gain`.
    static ULONG MeterFor(GAIN gain)
    {
        int low = 0;
        int high = 32767;
        while (low < high)
        {
            const int mid = (low + high) / 2;
            if (gMeterTodBLookup->GetdBFromMeter(ULONG(mid)) >= gain)
                high = mid;
            else
                low = mid + 1;
        }
        return ULONG(low) << 6;
    }
    // One pass with the given gating and input levels (others silent).
    void Pass(const std::map<int, GAIN> &gating, const std::map<int, GAIN> &levels)
    {
        std::vector<UBYTE> bytes;
        for (const std::map<int, GAIN> *block : {&gating, &levels})
        {
            std::vector<UBYTE> meters(tAMM::AMM_METER_BUFFER_SIZE, 0);
            for (const auto &m : *block)
            {
                const ULONG value = MeterFor(m.second);
                const size_t at = size_t(5 + 6 * m.first);
                meters[at] = UBYTE(value >> 16);
                meters[at + 1] = UBYTE(value >> 8);
                meters[at + 2] = UBYTE(value);
            }
            bytes.insert(bytes.end(), meters.begin(), meters.end());
        }
        mBoard->Answer(bytes);
        mBus->KickerTick();
    }
    void Pass(const std::map<int, GAIN> &both) { Pass(both, both); }
    // The last automix gain word written for an input since the last take.
    std::map<UWORD, ULONG> TakeWords()
    {
        std::map<UWORD, ULONG> words;
        for (const sFDSPCommand &c : mDriver.TakeCommands())
            if (c.mProcessor == FPGA_INPUT_PROCESSOR && c.mKind == FDSP_COMMAND_WORDS)
                for (size_t k = 0; k < c.mWords.size(); ++k)
                    words[UWORD(c.mAddress + k)] = c.mWords[k];
        return words;
    }
    static UWORD AutomixAddress(int input) { return UWORD(input * 128 + tAMM::OUTPUT_GAIN_ADDRESS_OFFSET); }
    static ULONG WordFor(GAIN gain) { return ULONG(COEFF_LOOKUP.GetCoeffS3d24(gain, false)) & ~0xFu; }
    GAIN SendGain(int input)
    {
        return mAMM->GetHardwareMembers().mSendGain[input];
    }

    QTemporaryDir mDir;
    std::unique_ptr<cCoreRunner> mCore = std::make_unique<cCoreRunner>();
    std::unique_ptr<cMeterLevelTodBConvertLookup> mLookup;
    cSimulatedBoards mBoards;
    std::shared_ptr<cSimulatedBoard> mBoard;
    std::unique_ptr<cUSBManager> mBus;
    cUSBDriverFDSP mDriver;
    std::unique_ptr<cFPGAInputProc> mInputProc;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::map<UWORD, ULONG> mStartWords;
    tNetObjectPtr<tAMM> mAMM;
    std::unique_ptr<cListener> mScreen;
    std::unique_ptr<cListener> mInputMixer;
    std::unique_ptr<cListener> mPeer;
    std::unique_ptr<cListener> mPAFLLeft;
    std::unique_ptr<cListener> mPAFLRight;
};
