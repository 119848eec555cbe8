// The input strip's source: the socket text, the preamp or digital trim it
// links by source, trims-on-surface and far end, and the gain rotary.
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "StripTestFixture.h"

namespace StripInputPreampTest
{
using namespace StripTestFixture;

constexpr const char *STRIP = "Surface Strip, Input Channel 05";

// Each row pairs one patched source with the text it must give. The index counts from 0 while the
// text counts from 1, so rack index 63 reads "R-64".
struct sTextCase
{
    // Doubles as the name of the test instance, so it must be unique within the table and use only
    // characters that gtest accepts in a test name.
    const char *mName;
    int mKind;
    UWORD mIndex;
    bool mStereo;
    const char *mText;
};
// Many rows sit on an edge. For kind 1 the prefix changes between index 11 ("S-12") and 12
// ("PX5-1"), and 299 ("P5-128") is the last index before the USB pair at 300 and 301. A source
// without a text gives six spaces, not an empty string. A number that is too long is cut at six
// characters: index 60000 would read "P1-60001" and becomes "P1-600".
const sTextCase TEXT_CASES[] = {
    {"UsbLeftMono", 1, 300, false, "USB L"},
    {"UsbLeftStereo", 1, 300, true, "USB LR"},
    {"UsbRightStereo", 1, 301, true, "USB R"},
    {"SurfaceLocalStereo", 1, 11, true, "S-12/"},
    {"SurfaceRemoteIO", 1, 12, true, "PX5-1"},
    {"SurfaceSlot5", 1, 299, false, "P5-128"},
    {"RackSocketStereo", 0, 4, true, "R-5/"},
    {"RackSocketMono", 0, 63, false, "R-64"},
    {"OptionCardPort1Stereo", 2, 4, true, "P1-5"},
    {"OptionCardPort3", 4, 127, false, "P3-128"},
    {"RemoteIO2", 6, 31, false, "PX3-32"},
    {"MainSideLeftMono", 16, 4, false, "sL"},
    {"MainSideLeftStereo", 16, 4, true, "sLR"},
    {"MainRightStereo", 16, 1, true, "LR"},
    {"StereoGroup", 13, 5, false, "sGrp3"},
    {"FXUnitStereo", 28, 3, true, "FX-2/"},
    {"SignalGeneratorInternal", 37, 9, false, "SigGen"},
    {"OtherInternal", 37, 8, false, "      "},
    {"RackSocketOutOfRange", 0, 64, true, "      "},
    {"SurfaceSocketOutOfRange", 1, 302, false, "      "},
    {"MainOutOfRange", 16, 6, true, "      "},
    {"NoSource", 20, 0, false, "      "},
    {"HugeIndexIsCut", 2, 60000, false, "P1-600"},
    {"HugeGroupIsCut", 12, 65000, false, "Grp650"},
};

class InputStripSocketText : public cStripTest, public testing::WithParamInterface<sTextCase>
{
};

TEST_P(InputStripSocketText, TheSourceGivesItsSixCharacterText)
{
    const sTextCase &c = GetParam();
    Patch(4, 0, 40); // an earlier patch whose text must not linger
    cStripInputChannel *strip = Input(4, c.mStereo);
    // Confirms that the earlier text is really in place, otherwise the last check could pass on a
    // strip that had not shown the first patch.
    EXPECT_STREQ(strip->GetSocketIDText(), c.mStereo ? "R-41/" : "R-41");
    Patch(4, c.mKind, c.mIndex);
    {
        cSyscallPollLocker lock;
        strip->NewIPChannelPatch();
    }
    EXPECT_STREQ(strip->GetSocketIDText(), c.mText);
}

INSTANTIATE_TEST_SUITE_P(Sources, InputStripSocketText, testing::ValuesIn(TEXT_CASES),
                         [](const testing::TestParamInfo<sTextCase> &info) { return info.param.mName; });

class InputStripPreamp : public cStripTest
{
protected:
    // The rack's preamp option arrives (the first preamp links come with it).
    std::vector<sLink> TrimsOnSurface(cStripInputChannel *strip, bool on)
    {
        // The mark is taken before the option is sent, so the result holds only the link requests
        // that follow this change.
        const size_t mark = Mark();
        Send(strip, 0x117C, {UBYTE(on ? 1 : 0)});
        return Links(STRIP, mark);
    }
    // Keeps the order of the requests and drops the removals, for tests that care about what is
    // linked now and not about what it replaced.
    static std::vector<sLink> Additions(const std::vector<sLink> &links)
    {
        std::vector<sLink> added;
        for (const sLink &link : links)
            if (!link.mRemove)
                added.push_back(link);
        return added;
    }
};

TEST_F(InputStripPreamp, AStereoRackSocketLinksItsPreampPadSafeAndTheRightPreamp)
{
    // Index 62 is Number 63, which leaves Number 64 as the right-hand preamp of the stereo strip.
    Patch(4, 0, 62);
    cStripInputChannel *strip = Input(4, true);
    const std::vector<sLink> added = Additions(TrimsOnSurface(strip, false));
    // Order matters in this comparison. The left preamp feeds the strip's gain (0x1030) and pad
    // (0x1031), while the right preamp is linked the other way round: the strip's gain is the
    // source and Number 64 follows it. The scene safe value at 0x1034 has a link in each
    // direction.
    EXPECT_EQ(added, (std::vector<sLink>{
                         {"RK Scene safe manager", 0x1156, STRIP, 0x1034, true, true, false},
                         {STRIP, 0x1034, "RK Scene safe manager", 0x1157, false, false, false},
                         {"RK RirizOdu Analogue Input, Number 63", 0x1001, STRIP, 0x1030, true, true, false},
                         {"RK RirizOdu Analogue Input, Number 63", 0x1004, STRIP, 0x1031, true, false, false},
                         {STRIP, 0x1030, "RK RirizOdu Analogue Input, Number 64", 0x1001, false, true, false},
                     }));
    EXPECT_TRUE(strip->HasAnaloguePreamp());

    // Index 63 is the last rack socket, so there is no Number 65 to serve as the right preamp.
    // Three links are made instead of five.
    Patch(4, 0, 63);
    const size_t mark = Mark();
    {
        cSyscallPollLocker lock;
        strip->CreatePreAmpAssignments(0, 0);
    }
    const std::vector<sLink> last = Links(STRIP, mark);
    // An assertion, because the next check indexes into the vector.
    ASSERT_EQ(last.size(), 3u);
    EXPECT_EQ(last[1].mSource, "RK RirizOdu Analogue Input, Number 64");
}

TEST_F(InputStripPreamp, TrimsOnSurfaceRemoveTheOldLinksAsMadeThenTrimTheAttenuator)
{
    Patch(4, 0, 3);
    cStripInputChannel *strip = Input(4, false);
    const std::vector<sLink> first = Additions(TrimsOnSurface(strip, false));
    ASSERT_EQ(first.size(), 3u);
    const std::vector<sLink> change = TrimsOnSurface(strip, true);
    // The removals are derived from the links recorded earlier, so each must repeat its original
    // request exactly and in the same order, differing only in the remove flag.
    std::vector<sLink> expected = first;
    for (sLink &link : expected)
        link.mRemove = true;
    // The gain at 0x1030 now comes from the attenuator, which is named after the channel (05) and
    // not after the patched socket (index 3, Number 04).
    expected.push_back({"RK Digital Attenuator Input Channel 05", 0x1000, STRIP, 0x1030, true, true, false});
    EXPECT_EQ(change, expected);
    EXPECT_FALSE(strip->HasAnaloguePreamp());
    EXPECT_TRUE(strip->GetTrimsOnSurface());
}

TEST_F(InputStripPreamp, ADigitalOptionCardSocketKeepsItsSafeLinkWithTrimsOnSurface)
{
    // Type 1 makes the option card's socket a digital one; the next test uses type 2 for an
    // analogue one.
    mSockets.mTypes[{0, 4}] = 1;
    Patch(4, 2, 4);
    cStripInputChannel *strip = Input(4, false);
    // Only sets the starting state. The links of interest are those of the second change, from off
    // to on.
    TrimsOnSurface(strip, false);
    // Unlike the rack socket in the test before, where the attenuator link is the only addition,
    // this source gets its two safe links again beside the attenuator.
    EXPECT_EQ(Additions(TrimsOnSurface(strip, true)),
              (std::vector<sLink>{{"RK Scene safe manager", 0x119C, STRIP, 0x1034, true, true, false},
                                  {STRIP, 0x1034, "RK Scene safe manager", 0x119D, false, false, false},
                                  {"RK Digital Attenuator Input Channel 05", 0x1000, STRIP, 0x1030, true, true,
                                   false}}));
}

// The same patch (kind 2, index 4) is resolved twice. Before the far end changes it is a Port B
// input with the rack's safe manager; afterwards it is "Surface Analogue Input, Number 05" with
// the surface's safe manager.
TEST_F(InputStripPreamp, AFarEndOfTwoPutsOptionCardPortOneOnTheSurfaceRules)
{
    mSockets.mTypes[{0, 4}] = 2;
    Patch(4, 2, 4);
    cStripInputChannel *strip = Input(4, false);
    EXPECT_EQ(Additions(TrimsOnSurface(strip, false)),
              (std::vector<sLink>{
                  {"RK Scene safe manager", 0x119C, STRIP, 0x1034, true, true, false},
                  {"RK RirizOdu Port B Strond Analogue Input, Slot 1, Number 05", 0x1001, STRIP, 0x1030, true, true,
                   false},
                  {"RK RirizOdu Port B Strond Analogue Input, Slot 1, Number 05", 0x1004, STRIP, 0x1031, true, false,
                   false}}));
    {
        cSyscallPollLocker lock;
        // The change is announced in two steps, changing and then changed, both under one hold of
        // the lock.
        mMirror->FarEndZorvaneIdChanging(2);
        mMirror->FarEndZorvaneIdChanged(2);
    }
    // The option is still off, yet sending it again makes the links anew, and this time they
    // follow the new far end.
    EXPECT_EQ(Additions(TrimsOnSurface(strip, false)),
              (std::vector<sLink>{{IOObjectNames::SURFACE_SCENE_SAFE_MANAGER, 0x1024, STRIP, 0x1034, true, true, false},
                                  {"Surface Analogue Input, Number 05", 0x1001, STRIP, 0x1030, true, true, false},
                                  {"Surface Analogue Input, Number 05", 0x1004, STRIP, 0x1031, true, false, false}}));
}

TEST_F(InputStripPreamp, NoSourceMakesNoLinksAndAGainMoveOnlyTurnsTheDisplayOff)
{
    Patch(4, 20, 0);
    cStripInputChannel *strip = Input(4, false);
    cChannelListener *listener = Connect(strip);
    EXPECT_TRUE(TrimsOnSurface(strip, false).empty());
    EXPECT_TRUE(strip->HasNoSource());
    cProbe *rack = Watch(strip, {0x1030});
    // Starts from values other than zero, so that the pair of zeros checked below proves the
    // display was written.
    mBank.mLower[0] = {2, 9};
    {
        cSyscallPollLocker lock;
        listener->SurfaceGainRotary(0x7000);
    }
    Drain();
    EXPECT_EQ(mBank.mLower[0], std::make_pair(UBYTE(0), UBYTE(0)));
    const std::vector<sReceived> received = rack->Take();
    ASSERT_EQ(received.size(), 1u);
    // Having no source does not stop the gain itself: the move is still published unchanged on
    // 0x1030.
    EXPECT_EQ(received[0].Word(0), 0x7000);
}

TEST_F(InputStripPreamp, AnUnknownSourceKindIsTracedAndLinksNothing)
{
    Patch(4, 9, 1);
    cStripInputChannel *strip = Input(4, false);
    // Created after the strip, so it counts only the traces of the option change, which gives two
    // for the one unknown kind.
    cTraceCollector traces;
    EXPECT_TRUE(TrimsOnSurface(strip, false).empty());
    EXPECT_EQ(traces.Count(QStringLiteral("Invalid source type AudioSource.mSourceType = 9")), 2);
}

TEST_F(InputStripPreamp, ThePadLowersTheGainTextByTwentyDecibels)
{
    Patch(4, 0, 3);
    cStripInputChannel *strip = Input(4, false);
    cChannelListener *listener = Connect(strip);
    TrimsOnSurface(strip, false);
    mSettings.mDisplayParameterValues = true;
    char text[8];
    for (bool pad : {true, false})
    {
        Send(strip, 0x1031, {UBYTE(pad ? 1 : 0)});
        {
            cSyscallPollLocker lock;
            // The gain scale has 256 steps to a decibel, so 20 dB is 0x1400. With the pad on,
            // 0xA0C0 becomes 0x8CC0 and must read like 0x8C00; with it off it must read like
            // 0xA000. The extra 0xC0 (0.75 dB) checks that the fraction does not reach the text.
            listener->SurfaceGainRotary(0xA0C0);
        }
        cChannelStripControl::GainValueToString(pad ? 0x8C00 : 0xA000, text, sizeof text);
        EXPECT_EQ(listener->GetDisplayText(), text) << pad;
        EXPECT_EQ(mBank.mLower[0].first, 1);
    }
}

TEST_F(InputStripPreamp, TheGainRotaryNeedsThePreampPermission)
{
    Patch(4, 0, 3);
    cStripInputChannel *strip = Input(4, false);
    cChannelListener *listener = Connect(strip);
    TrimsOnSurface(strip, false);
    cProbe *rack = Watch(strip, {0x1030});
    // Refuses permission 10, the one the gain rotary asks for.
    mRefused = {10};
    {
        cSyscallPollLocker lock;
        listener->SurfaceGainRotary(0x9000);
    }
    Drain();
    // One blocked attempt is counted, nothing goes out on 0x1030 and the stored gain keeps its
    // starting value of 0.
    EXPECT_EQ(mBlocked, 1);
    EXPECT_TRUE(rack->Take().empty());
    EXPECT_EQ(strip->GetPreAmpGain(), 0);

    // A rack trim still arrives, without the gain display.
    SendWord(strip, 0x1030, 0x9400);
    EXPECT_EQ(strip->GetPreAmpGain(), 0x9400);
    EXPECT_EQ(listener->GetGainRotaryValue(), 0x9400);
    EXPECT_EQ(mBank.mLower[0].first, 0);
    EXPECT_EQ(strip->GetRotaryType(), 0);
    mRefused.clear();
    // The value is the same as before, so this shows that a repeated trim still refreshes the
    // display once the permission is back.
    SendWord(strip, 0x1030, 0x9400);
    EXPECT_EQ(mBank.mLower[0].first, 1);
    EXPECT_EQ(strip->GetRotaryType(), 1);
}

TEST_F(InputStripPreamp, AnUnchangedVirtualSoundCheckRemakesNothing)
{
    Patch(4, 0, 3);
    cStripInputChannel *strip = Input(4, false);
    TrimsOnSurface(strip, false);
    // Taken after the first links are made, so that any request found later must come from the
    // sound check call.
    const size_t mark = Mark();
    {
        cSyscallPollLocker lock;
        strip->VirtualSoundCheckActiveChanged();
    }
    EXPECT_TRUE(Links(STRIP, mark).empty());
}
} // namespace StripInputPreampTest
