// A channel compressor on input channel 3 (index 2) of the test's input
// processor, with a client linked to every parameter, and the words its
// driver wrote, by address-list entry.
#pragma once

#include "RirizOdu/Core/ProcessingFixture.h"

#include "AES-Standards/ValueConversions.h"
#include "RirizOdu/Core/Compressor.h"
#include "RirizOdu/Core/CompressorDriver.h"
#include "RirizOdu/Core/CompressorMaths.h"
#include "RirizOdu/Core/ParametricEQ/SideChainPEQUnit.h"

#include <map>

// Create or Start must run before the Send helpers, which need mUnit. Ask and LastMethod also need
// mClient, which Start sets and Create does not.
class cCompressorTest : public cProcessingTest
{
protected:
    // Counted from zero, while the name counts from one; the driver's number becomes 128 * 2 + 63
    // = 319.
    static constexpr int CHANNEL = 2;
    static constexpr const char *NAME = "Compressor, Input Channel 03";

    // `name` null: the test's own compressor.
    cCompressorDriver *Create(bool withProcessor = true, bool forceDefaults = false, const char *name = nullptr)
    {
        cSyscallPollLocker lock;
        mList = mInput.GetCompParameterList(CHANNEL);
        cCompressorDriver *driver =
            Own(new cCompressorDriver(name ? name : NAME, *mStorage, withProcessor ? &mInput : nullptr, mList,
                                      UWORD(128 * CHANNEL + 63), CHANNEL, forceDefaults));
        // A second, named compressor leaves mDriver and mUnit on the test's own one, though it
        // shares the channel and address list.
        if (!name)
        {
            mDriver = driver;
            mUnit = driver->GetUnit();
        }
        return driver;
    }
    void Start(bool withProcessor = true)
    {
        Create(withProcessor);
        mClient = Listener("compressor client");
        // Both ends of a link use the same number, so a received method can be compared directly
        // with a P_ constant.
        for (UWORD p = cCompressor::P_THRESHOLD; p <= cCompressor::P_LAST; ++p)
            Link(NAME, p, "compressor client", p);
        Commands();
        mClient->Clear();
    }

    // The last word written at each entry of the address list (entry 20,
    // the flag's bit number, is not an address).
    std::map<int, ULONG> Words(const std::vector<sFDSPCommand> &commands) const
    {
        // Later commands overwrite earlier ones. An entry that was not written, or only in a
        // command of several words, is absent from the map.
        std::map<int, ULONG> words;
        for (const sFDSPCommand &c : commands)
            for (int e = 0; e < cCompressorDriver::NUMBER_OF_ENTRIES; ++e)
                if (e != cCompressorDriver::FEEDBACK_FLAG_BIT && c.mAddress == mList->mEntries[e] &&
                    c.mWords.size() == 1)
                    words[e] = c.mWords[0];
        return words;
    }
    std::map<int, ULONG> Words() { return Words(Commands()); }
    // Clears the low four bits, so 0x1234567F becomes 0x12345670.
    static ULONG W(SLONG word) { return ULONG(word) & ~0xFu; }

    void SendWord(UWORD parameter, UWORD value) { Send(mUnit, parameter, ProcessingFixture::cBytes().U16(value)); }
    // Gains travel offset by 0x8000: -2048 goes out as 0x7800.
    void SendGain(UWORD parameter, GAIN gain) { SendWord(parameter, GainToUWORD(gain)); }
    void SendByte(UWORD parameter, UBYTE value) { Send(mUnit, parameter, ProcessingFixture::cBytes().U8(value)); }
    void SetModel(ULONG model) { SendByte(cCompressor::P_TYPE, UBYTE(model)); }

    std::vector<UBYTE> Ask(UWORD method, const std::vector<UBYTE> &payload = {})
    {
        // Cleared first, so that the last message afterwards belongs to this request. An empty
        // result can mean no reply or an empty one; LastMethod tells them apart.
        mClient->Clear();
        Send(mUnit, method, payload, mClient->GetHandle());
        const auto replies = mClient->Received();
        return replies.empty() ? std::vector<UBYTE>{} : replies.back().mPayload;
    }
    UWORD LastMethod()
    {
        const auto received = mClient->Received();
        return received.empty() ? 0 : received.back().mMethod;
    }

    cCompressorDriver *mDriver = nullptr;
    cCompressor *mUnit = nullptr;
    cProbe *mClient = nullptr;
    const sCompressorParamAddressList *mList = nullptr;
};
