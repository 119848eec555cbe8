// Which hooks a MIDI manager has comes from what it overrides: a hook
// added to a derived manager is called without anyone touching a mask, and
// a derived manager made as a plain one is traced and misses no hook.
#include "Support/CoreHarness.h"

#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/MIDI/MIDIManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace MIDIManagerHooksTest
{
using tBytes = std::vector<UBYTE>;

// Overrides two hooks and names them only through its own type.
class cTwoHookManager : public cMIDIManager
{
public:
    // Delegates to the protected constructor with the hook set worked out from this class's
    // overrides.
    cTwoHookManager() : cTwoHookManager(MIDI_HOOKS_OVERRIDDEN_BY(cTwoHookManager)) {}
    UWORD Hooks() const { return GetHooks(); }
    std::vector<tBytes> mCalls;

protected:
    // Lets a derived class pass a set of its own; a class that does not do so ends up with the set
    // of this one.
    explicit cTwoHookManager(cHookSet hooks) : cMIDIManager("Test Two Hook MIDI Manager", nullptr, 3, hooks) {}
    bool ProcessChannelPressure(UBYTE c, UBYTE p) override
    {
        // Puts the status byte back together, so pressure on channel 2 is recorded with 0xD2 and
        // mCalls can be compared with the bytes that were fed.
        mCalls.push_back({UBYTE(0xD0 | c), p});
        return true;
    }
    bool ProcessSongSelect(UBYTE s) override
    {
        mCalls.push_back({0xF3, s});
        return true;
    }
};

// A later class that adds a hook and names its own class.
class cLaterHookManager : public cTwoHookManager
{
public:
    // The set named here covers the inherited overrides too, so the two hooks of the parent class
    // stay in it beside note on.
    cLaterHookManager() : cTwoHookManager(MIDI_HOOKS_OVERRIDDEN_BY(cLaterHookManager)) {}

protected:
    bool ProcessNoteOn(UBYTE c, UBYTE n, UBYTE v) override
    {
        mCalls.push_back({UBYTE(0x90 | c), n, v});
        return true;
    }
};

// A later class that adds a hook but inherits its parent's constructor,
// which names the parent.
class cInheritingHookManager : public cTwoHookManager
{
protected:
    // The set passed by the parent's constructor does not include this override, yet the call must
    // still arrive.
    bool ProcessNoteOn(UBYTE c, UBYTE n, UBYTE v) override
    {
        mCalls.push_back({UBYTE(0x90 | c), n, v});
        return true;
    }
};

// Overrides a hook but is made as a plain manager.
class cUnnamedHookManager : public cMIDIManager
{
public:
    // Passes no hook set at all, so the base class cannot know of the override below from its
    // constructor.
    cUnnamedHookManager() : cMIDIManager("Test Unnamed Hook MIDI Manager", nullptr, 3) {}
    std::vector<tBytes> mCalls;

protected:
    bool ProcessNoteOn(UBYTE c, UBYTE n, UBYTE v) override
    {
        mCalls.push_back({UBYTE(0x90 | c), n, v});
        return true;
    }
};

class MIDIManagerHooks : public testing::Test
{
protected:
    cCoreRunner mCore;
};

// Feeds the manager one byte at a time, as a MIDI stream arrives, and holds the lock until the
// last byte is in.
template <class Manager> void Feed(Manager &manager, const tBytes &bytes)
{
    cSyscallPollLocker lock;
    for (UBYTE byte : bytes)
        manager.ProcessMessage(byte);
}
} // namespace MIDIManagerHooksTest

using MIDIManagerHooksTest::MIDIManagerHooks;

TEST_F(MIDIManagerHooks, TheHooksAreReadOffTheClasssOverrides)
{
    using namespace MIDIManagerHooksTest;
    cSyscallPollLocker lock;
    // Declared after the lock, so it is deleted while the lock is still held and needs no explicit
    // reset.
    auto two = MakeNetObject<cTwoHookManager>();
    // Compares the whole mask, so a hook reported without an override fails as surely as a missing
    // one.
    EXPECT_EQ(two->Hooks(), UWORD(cMIDIManager::CHANNEL_PRESSURE_HOOK | cMIDIManager::SONG_SELECT_HOOK));
}

TEST_F(MIDIManagerHooks, AHookAddedByALaterClassIsCalledWithoutTouchingAnyMask)
{
    using namespace MIDIManagerHooksTest;
    tNetObjectPtr<cLaterHookManager> later;
    {
        cSyscallPollLocker lock;
        later = MakeNetObject<cLaterHookManager>();
    }
    EXPECT_EQ(later->Hooks(), UWORD(cMIDIManager::NOTE_ON_HOOK | cMIDIManager::CHANNEL_PRESSURE_HOOK |
                                    cMIDIManager::SONG_SELECT_HOOK));
    // The channel messages must be addressed to this manager's own base channel. Song select,
    // 0xF3, is a system message and carries no channel.
    const UBYTE base = later->GetBaseMIDIChannel();
    // Traces go to standard output. Capturing starts after creation, so just the output from
    // feeding is examined.
    testing::internal::CaptureStdout();
    Feed(*later, {UBYTE(0x90 | base), 0x3C, 0x40, UBYTE(0xD0 | base), 0x11, 0xF3, 0x05});
    EXPECT_EQ(testing::internal::GetCapturedStdout().find("ERROR"), std::string::npos);
    EXPECT_EQ(later->mCalls,
              (std::vector<tBytes>{{UBYTE(0x90 | base), 0x3C, 0x40}, {UBYTE(0xD0 | base), 0x11}, {0xF3, 0x05}}));
    cSyscallPollLocker lock;
    // The pointer outlives the lock declared above it, so it is reset here while the lock is held.
    later.reset();
}

TEST_F(MIDIManagerHooks, ALaterClassOnItsParentsConstructorIsTracedAndItsHookStillCalled)
{
    using namespace MIDIManagerHooksTest;
    tNetObjectPtr<cInheritingHookManager> later;
    {
        cSyscallPollLocker lock;
        later = MakeNetObject<cInheritingHookManager>();
    }
    const UBYTE base = later->GetBaseMIDIChannel();
    testing::internal::CaptureStdout();
    // Two notes but one trace line expected: the mismatch is reported once, while both notes reach
    // the hook.
    Feed(*later, {UBYTE(0x90 | base), 0x3C, 0x40, UBYTE(0x90 | base), 0x3D, 0x41});
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(CountTraceLines(out), 1u) << out;
    EXPECT_NE(out.find("so they are unknown"), std::string::npos) << out;
    EXPECT_EQ(later->mCalls.size(), 2u);
    cSyscallPollLocker lock;
    later.reset();
}

TEST_F(MIDIManagerHooks, ADerivedManagerMadeAsAPlainOneIsTracedOnceAndMissesNoHook)
{
    using namespace MIDIManagerHooksTest;
    tNetObjectPtr<cUnnamedHookManager> unnamed;
    {
        cSyscallPollLocker lock;
        unnamed = MakeNetObject<cUnnamedHookManager>();
    }
    const UBYTE base = unnamed->GetBaseMIDIChannel();
    testing::internal::CaptureStdout();
    // With no hook set given, the outcome must match the inherited-constructor case: one trace for
    // two notes, and both calls made.
    Feed(*unnamed, {UBYTE(0x90 | base), 0x3C, 0x40, UBYTE(0x90 | base), 0x3D, 0x41});
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(CountTraceLines(out), 1u) << out;
    EXPECT_NE(out.find("so they are unknown"), std::string::npos) << out;
    EXPECT_EQ(unnamed->mCalls.size(), 2u);
    cSyscallPollLocker lock;
    unnamed.reset();
}

// An object whose class is cMIDIManager itself has no overrides to miss, so feeding it a note must
// not print an error.
TEST_F(MIDIManagerHooks, APlainManagerIsABridgeAndIsNotTraced)
{
    using namespace MIDIManagerHooksTest;
    tNetObjectPtr<cMIDIManager> plain;
    {
        cSyscallPollLocker lock;
        plain = MakeNetObject<cMIDIManager>("Test Plain MIDI Manager", nullptr, 3);
    }
    testing::internal::CaptureStdout();
    Feed(*plain, {0x90, 0x3C, 0x40});
    EXPECT_EQ(testing::internal::GetCapturedStdout().find("ERROR"), std::string::npos);
    cSyscallPollLocker lock;
    plain.reset();
}
