// A core per test with what the rack's processing units need around them:
// a non-volatile store in a temporary file, an open FPGA link that keeps the
// commands written to it, the input and mix processors, a DSP, and a MIDI
// manager that records what it is told. Messages are drained on the test
// thread.
#pragma once

#include "Support/CoreHarness.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "RirizOdu/Core/DSPM5637x.h"
#include "RirizOdu/Core/FPGAAudioProc.h"
#include "RirizOdu/Core/StageBoxMIDIManager.h"
#include "RirizOdu/Core/USBDriverFDSP.h"

#include <QTemporaryDir>
#include <cmath>
#include <complex>
#include <string>
#include <type_traits>
#include <vector>

namespace ProcessingFixture
{
struct sMIDISent
{
    char mKind; // 'F' HPF frequency, 'B' HPF bypass, 'P' PEQ parameter
    eChannelStripType mStripType;
    UBYTE mChannel;
    UBYTE mBand;
    UBYTE mParameter;
    UBYTE mValue;
};

class cRecordingMIDIManager : public cStageBoxMIDIManager
{
public:
    cRecordingMIDIManager() : cStageBoxMIDIManager("Recording MIDI Manager") { SetBaseMIDIChannel(0); }
    void SendHPFFreq(eChannelStripType stripType, UBYTE channel, UBYTE value) override
    {
        mSent.push_back({'F', stripType, channel, 0, 0, value});
    }
    void SendHPFBypassed(eChannelStripType stripType, UBYTE channel, bool bypassed) override
    {
        mSent.push_back({'B', stripType, channel, 0, 0, UBYTE(bypassed)});
    }
    void SendPEQParameters(eChannelStripType stripType, UBYTE channel, UBYTE band, UBYTE parameter,
                           UBYTE value) override
    {
        mSent.push_back({'P', stripType, channel, band, parameter, value});
    }
    std::vector<sMIDISent> mSent;
};

// Big-endian payload builder.
class cBytes
{
public:
    cBytes &U8(unsigned value)
    {
        mBytes.push_back(UBYTE(value));
        return *this;
    }
    cBytes &U16(unsigned value)
    {
        U8(value >> 8);
        return U8(value);
    }
    cBytes &U32(ULONG value)
    {
        U16(value >> 16);
        return U16(value & 0xFFFF);
    }
    const std::vector<UBYTE> &Get() const { return mBytes; }
    operator const std::vector<UBYTE> &() const { return mBytes; }

private:
    std::vector<UBYTE> mBytes;
};

inline ULONG Long(const std::vector<UBYTE> &bytes, size_t offset)
{
    return ULONG(bytes[offset]) << 24 | ULONG(bytes[offset + 1]) << 16 | ULONG(bytes[offset + 2]) << 8 |
           bytes[offset + 3];
}

// The rack's coefficient word, worked out here: trunc(x * 2^28) + 8.
inline SLONG Word28(double x)
{
    return SLONG(std::trunc(x * 268435456.0)) + 8;
}

// A section as the FPGA receives it: b2, b1, b0, c2, c1, low nibbles
// cleared, the first with bit 0 set.
inline std::vector<ULONG> Packet(SLONG b0, SLONG b1, SLONG b2, SLONG c1, SLONG c2)
{
    return {(ULONG(b2) & ~0xFu) | 1u, ULONG(b1) & ~0xFu, ULONG(b0) & ~0xFu, ULONG(c2) & ~0xFu, ULONG(c1) & ~0xFu};
}

// Reads the five design values back out of an FPGA packet.
struct sSection
{
    double b0, b1, b2, c1, c2;
};
inline sSection FromPacket(const std::vector<ULONG> &p)
{
    auto v = [](ULONG w) { return double(SLONG(w & ~0xFu)) / 268435456.0; };
    return {v(p[2]), v(p[1]), v(p[0]), v(p[4]), v(p[3])};
}

inline double Magnitude(const std::vector<sSection> &sections, double f, double samplePeriod = 1.0 / 96000.0)
{
    const std::complex<double> z1 = std::polar(1.0, -2.0 * M_PI * f * samplePeriod);
    const std::complex<double> z2 = z1 * z1;
    double m = 1.0;
    for (const sSection &s : sections)
        m *= std::abs((s.b0 + s.b1 * z1 + s.b2 * z2) / (1.0 - s.c1 * z1 - s.c2 * z2));
    return m;
}

inline double Hertz(UWORD code)
{
    return 4.0 * std::pow(2.0, code / 4608.0);
}
} // namespace ProcessingFixture

class cProcessingTest : public cCoreTest
{
protected:
    void SetUp() override
    {
        cCoreTest::SetUp();
        ASSERT_TRUE(mDir.isValid());
        mFDSP.SetOpen(true);
        mDSP.SetOpen(true);
        mStorage = NewStorage();
    }
    void TearDown() override
    {
        {
            cSyscallPollLocker lock;
            mOwned.clear();
        }
        mStorage.reset();
        cCoreTest::TearDown();
    }

    std::unique_ptr<cNonVolatileStorageManager> NewStorage()
    {
        return std::unique_ptr<cNonVolatileStorageManager>(
            new cNonVolatileStorageManager(mDir.filePath("Audio Core SRAM"), 0x40000, false, true));
    }

    // Owns something that must go before the core (a driver), under the lock.
    template <typename T> T *Own(T *object)
    {
        // A net object leaves the router before its destructor runs, as its
        // owner in the program would have it.
        if constexpr (std::is_base_of<cNetObject, T>::value)
            mOwned.emplace_back(object, [](void *p) { sNetObjectDeleter()(static_cast<T *>(p)); });
        else
            mOwned.emplace_back(object, [](void *p) { delete static_cast<T *>(p); });
        return object;
    }
    template <typename T> void Delete(T *object)
    {
        cSyscallPollLocker lock;
        for (auto it = mOwned.begin(); it != mOwned.end(); ++it)
            if (it->get() == object)
            {
                mOwned.erase(it);
                return;
            }
    }

    cProbe *Listener(const char *name, UWORD parameters = 200) { return Make<cProbe>(name, parameters); }

    void Link(const std::string &source, UWORD sourceParameter, const std::string &destination,
              UWORD destinationParameter, bool sync = false, bool bidirectional = false)
    {
        {
            cSyscallPollLocker lock;
            RequestParameterLink(source, sourceParameter, destination, destinationParameter, sync, bidirectional);
        }
        Drain();
    }

    // Delivers a message from `source` (a probe's handle, or none) and runs
    // everything it sets off.
    void Send(cNetObject *to, UWORD method, const std::vector<UBYTE> &payload, UWORD source = 0xFFFF)
    {
        Post(0, to->GetHandle(), source, method, payload);
        Drain();
    }

    void Tick()
    {
        Post(0, ROUTER_HANDLE, ROUTER_HANDLE, M_REG_TICK);
        Drain();
    }

    std::vector<sFDSPCommand> Commands() { return mFDSP.TakeCommands(); }

    // The packets written at `address` among `commands`, in order.
    static std::vector<std::vector<ULONG>> At(const std::vector<sFDSPCommand> &commands, UWORD address)
    {
        std::vector<std::vector<ULONG>> found;
        for (const sFDSPCommand &c : commands)
            if (c.mAddress == address)
                found.push_back(c.mWords);
        return found;
    }

    QTemporaryDir mDir;
    cUSBDriverFDSP mFDSP;
    cFPGAInputProc mInput{&mFDSP};
    cFPGAMixProc mMix{&mFDSP};
    cDSPM5637x mDSP;
    ProcessingFixture::cRecordingMIDIManager mMIDI;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::vector<std::unique_ptr<void, void (*)(void *)>> mOwned;
};
