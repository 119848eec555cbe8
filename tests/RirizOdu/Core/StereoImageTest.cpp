// The input channels' stereo image: the gain tables, the two words of each
// mode on the left and right channel, a mono channel held at full width,
// limits and refusals, the status, and the pair relay that keeps the right
// unit equal to the left.
#include "RirizOdu/Core/ProcessingFixture.h"

#include "RirizOdu/Core/CoeffLookup.h"
#include "RirizOdu/Core/StereoImage.h"
#include "RirizOdu/Core/StereoImageIntermediate.h"
#include "RirizOdu/Core/ZKIdentification.h"

#include <map>

using ProcessingFixture::cBytes;

namespace StereoImageTestDetail
{
// Builds the expected word the way the tests compare it: the looked-up coefficient with its low
// four bits cleared. A gain of -1541 gives 0x0804DCE0, the literal checked at zero width further
// down.
ULONG ImageWord(SWORD gain, bool negate = false) { return ULONG(COEFF_LOOKUP.GetCoeffS3d24(gain, negate)) & ~0xFu; }
} // namespace StereoImageTestDetail

using StereoImageTestDetail::ImageWord;

// Tests set the stereo pairs first, then create units, send them settings and compare the
// coefficient words found in the command stream. Channels count from 0, so pair p covers channels
// 2p and 2p + 1.
class StereoImage : public cProcessingTest
{
protected:
    void SetUp() override
    {
        // The base set-up has to run first, because the identification object is built on
        // mStorage.
        cProcessingTest::SetUp();
        cSyscallPollLocker lock;
        mIdentification = Own(new cZKIdentification(*mStorage));
    }
    void SetStereoInputPairs(std::initializer_list<int> pairs)
    {
        // The request describes the whole configuration: a pair not listed is sent as 0 and so
        // turns mono, and an empty list makes all of them mono. A pair indexes the 65 bytes
        // directly, so it must lie in 0 to 64.
        std::vector<UBYTE> request(65, 0);
        for (int pair : pairs)
            request[size_t(pair)] = 1;
        Send(mIdentification, 0x1003, request);
    }
    cStereoImage *Create(int channel)
    {
        const std::string name = "Stereo Image Input Channel " + std::to_string(channel + 1);
        cStereoImageDriver *driver = nullptr;
        {
            // The lock covers just the construction and is released before the unit is handed to
            // the test.
            cSyscallPollLocker lock;
            driver = Own(new cStereoImageDriver(name.c_str(), channel % 2 == 0, *mStorage, UBYTE(channel), &mInput,
                                                mInput.GetStereoImageInputCoeffAddress(channel),
                                                mInput.GetStereoImageStereoContributionCoeffAddress(channel)));
        }
        // Kept by channel so that a test can delete the driver and create the channel again, as
        // the restart test does. A second Create for a channel replaces the entry.
        mDrivers[channel] = driver;
        return driver->GetUnit();
    }
    // A listener of one of the unit's parameters, with nothing heard yet.
    cProbe *LinkedClient(cStereoImage *unit, UWORD parameter)
    {
        cProbe *client = Listener("image client");
        // The same parameter number is used at both ends, so a test finds what was heard under the
        // unit's own parameter.
        Link(unit->GetName(), parameter, "image client", parameter);
        client->Clear();
        return client;
    }
    // The own and partner words last written for a channel.
    std::pair<ULONG, ULONG> Words(int channel, const std::vector<sFDSPCommand> &commands)
    {
        // The two words sit side by side at 128 words per channel: channel 6 has its own gain at
        // 768 and its partner gain at 769. With several writes in the list, the last one counts.
        const auto own = At(commands, UWORD(128 * channel));
        const auto partner = At(commands, UWORD(128 * channel + 1));
        // 0xDEAD stands for "nothing was written", which keeps a missing write apart from a
        // written zero. ImageWord cannot produce it, since its low four bits are clear.
        return {own.empty() ? 0xDEADu : own.back().front(), partner.empty() ? 0xDEADu : partner.back().front()};
    }

    cZKIdentification *mIdentification = nullptr;
    std::map<int, cStereoImageDriver *> mDrivers;
};

TEST_F(StereoImage, GainTablesRunFromEqualSumToFullWidth)
{
    EXPECT_EQ(cStereoImageDriver::DirectGain(0), -1541);
    EXPECT_EQ(cStereoImageDriver::DirectGain(100), 0);
    EXPECT_EQ(cStereoImageDriver::CrossGain(0), -1541);
    EXPECT_EQ(cStereoImageDriver::CrossGain(99), -21554);
    // The last step drops straight from -21554 to the bottom value, so the partner disappears at
    // full width instead of fading on evenly.
    EXPECT_EQ(cStereoImageDriver::CrossGain(100), -32767);
    EXPECT_EQ(cStereoImageDriver::SideGain(0), -32767);
    // The side gain has its jump at the other end, between widths 0 and 1.
    EXPECT_EQ(cStereoImageDriver::SideGain(1), -18432);
    EXPECT_EQ(cStereoImageDriver::SideGain(100), 0);
}

TEST_F(StereoImage, EveryModeWritesItsOwnAndPartnerWordsOnBothChannels)
{
    SetStereoInputPairs({3});
    cStereoImage *left = Create(6);
    cStereoImage *right = Create(7);
    const int w = 40;
    const SWORD d = cStereoImageDriver::DirectGain(w);
    const SWORD x = cStereoImageDriver::CrossGain(w);
    const SWORD s = cStereoImageDriver::SideGain(w);
    struct sCase
    {
        int mMode;
        ULONG mLeftOwn, mLeftPartner, mRightOwn, mRightPartner;
    };
    // Own is the channel's own signal and partner the other one's. Modes 1 and 3 are modes 0 and 2
    // with the two words swapped. Mode 2 negates both words that carry the left signal, mode 3
    // both that carry the right. Mode 5 puts left on both outputs, mode 6 right. Mode 7 gives L +
    // sR on the left and L - sR on the right. Modes 4 to 6 ignore the width.
    const sCase cases[] = {
        {0, ImageWord(d), ImageWord(x), ImageWord(d), ImageWord(x)},
        {1, ImageWord(x), ImageWord(d), ImageWord(x), ImageWord(d)},
        {2, ImageWord(d, true), ImageWord(x), ImageWord(d), ImageWord(x, true)},
        {3, ImageWord(x), ImageWord(d, true), ImageWord(x, true), ImageWord(d)},
        {4, ImageWord(-1541), ImageWord(-1541), ImageWord(-1541), ImageWord(-1541)},
        {5, ImageWord(0), 0, 0, ImageWord(0)},
        {6, 0, ImageWord(0), ImageWord(0), 0},
        {7, ImageWord(0), ImageWord(s), ImageWord(s, true), ImageWord(0)},
    };
    Send(left, cStereoImage::P_WIDTH, cBytes().U16(w));
    Send(right, cStereoImage::P_WIDTH, cBytes().U16(w));
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mMode);
        // Empties the command list, so that the words found below come from this mode and not from
        // the one before.
        Commands();
        // The first case sends mode 0, which is already in force as the default; the words are
        // expected to be written all the same.
        Send(left, cStereoImage::P_MODE, {UBYTE(c.mMode)});
        Send(right, cStereoImage::P_MODE, {UBYTE(c.mMode)});
        const auto commands = Commands();
        EXPECT_EQ(Words(6, commands), std::make_pair(c.mLeftOwn, c.mLeftPartner));
        EXPECT_EQ(Words(7, commands), std::make_pair(c.mRightOwn, c.mRightPartner));
    }
    // A mode past the eight is kept and silences both gains of each channel.
    Commands();
    Send(left, cStereoImage::P_MODE, {9});
    Send(right, cStereoImage::P_MODE, {9});
    EXPECT_EQ(left->GetMode(), 9);
    EXPECT_EQ(right->GetMode(), 9);
    const auto commands = Commands();
    EXPECT_EQ(Words(6, commands), std::make_pair(0u, 0u));
    EXPECT_EQ(Words(7, commands), std::make_pair(0u, 0u));
}

TEST_F(StereoImage, AMonoChannelStoresItsSettingsButStaysAtFullWidth)
{
    // No pair has been made stereo, so channel 10 is mono.
    cStereoImage *mono = Create(10);
    Commands();
    Send(mono, cStereoImage::P_WIDTH, cBytes().U16(20));
    Send(mono, cStereoImage::P_MODE, {4});
    EXPECT_EQ(mono->GetWidth(), 20);
    EXPECT_EQ(mono->GetMode(), 4);
    // These are the words of mode 0 at width 100. Had the stored mode 4 been applied, both would
    // be ImageWord(-1541).
    EXPECT_EQ(Words(10, Commands()), std::make_pair(ImageWord(0), ImageWord(-32767)));

    cProbe *asker = Listener("asker");
    Send(mono, M_ALL_GET_CURRENT_STORE, {}, asker->GetHandle());
    // The status is a version byte of 1, the width with its high byte first, then the mode.
    EXPECT_EQ(asker->ReceivedWithMethod(M_REPLY_OK).back().mPayload, (std::vector<UBYTE>{1, 0, 20, 4}));
}

TEST_F(StereoImage, AWidthPastTheLimitIsKeptButWrittenAsFullWidthAndZeroWidthSumsBothChannels)
{
    SetStereoInputPairs({0});
    cStereoImage *left = Create(0);
    Send(left, cStereoImage::P_WIDTH, cBytes().U16(40));
    Commands();
    testing::internal::CaptureStdout();
    Send(left, cStereoImage::P_WIDTH, cBytes().U16(150));
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_NE(trace.find("Width is 150, max allowed is 100"), std::string::npos) << trace;
    // The limit is reported as a note, not as an error line.
    EXPECT_EQ(trace.find("ERROR"), std::string::npos) << trace;
    EXPECT_EQ(left->GetWidth(), 150);
    EXPECT_EQ(Words(0, Commands()), std::make_pair(ImageWord(0), 0u));
    cProbe *asker = Listener("asker");
    Send(left, M_ALL_GET_CURRENT_STORE, {}, asker->GetHandle());
    EXPECT_EQ(asker->ReceivedWithMethod(M_REPLY_OK).back().mPayload, (std::vector<UBYTE>{1, 0, 150, 0}));

    Send(left, cStereoImage::P_WIDTH, cBytes().U16(0));
    // In mode 0 at width 0 the direct and cross gains are both -1541, so the two words match. The
    // literal also pins the coefficient itself, which a comparison through ImageWord would not.
    EXPECT_EQ(Words(0, Commands()), std::make_pair(0x0804DCE0u, 0x0804DCE0u));
}

TEST_F(StereoImage, StatusDefaultsAndTheStereoConfiguration)
{
    SetStereoInputPairs({1});
    cStereoImage *unit = Create(2);
    cProbe *client = LinkedClient(unit, cStereoImage::P_WIDTH);
    Send(unit, M_ALL_SET_CURRENT_STORE, {1, 0, 50, 3});
    EXPECT_EQ(unit->GetWidth(), 50);
    EXPECT_EQ(unit->GetMode(), 3);
    EXPECT_EQ(client->ReceivedWithMethod(cStereoImage::P_WIDTH).back().mPayload, (std::vector<UBYTE>{0, 50}));

    testing::internal::CaptureStdout();
    Send(unit, M_ALL_SET_CURRENT_STORE, {2, 0, 60, 3});
    // This record has the right version but lacks the mode byte. The width still being 50
    // afterwards shows that neither record was taken, not even in part.
    Send(unit, M_ALL_SET_CURRENT_STORE, {1, 0, 60});
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_NE(trace.find("Invalid version 2"), std::string::npos) << trace;
    EXPECT_EQ(unit->GetWidth(), 50);

    // The pair turns mono: both settings return to their defaults.
    SetStereoInputPairs({});
    {
        // The unit is called directly here instead of through Send, so the test takes the lock
        // itself.
        cSyscallPollLocker lock;
        unit->NewInputStereoConfiguration();
    }
    EXPECT_FALSE(unit->IsStereo());
    EXPECT_EQ(unit->GetWidth(), 100);
    EXPECT_EQ(unit->GetMode(), 0);
}

TEST_F(StereoImage, AStatusPastTheTablesIsRecalledWholeAndSurvivesARestart)
{
    SetStereoInputPairs({4});
    cStereoImage *unit = Create(8);
    cProbe *client = LinkedClient(unit, cStereoImage::P_MODE);
    Commands();
    Send(unit, M_ALL_SET_CURRENT_STORE, {1, 0, 150, 9});
    EXPECT_EQ(unit->GetWidth(), 150);
    EXPECT_EQ(unit->GetMode(), 9);
    ASSERT_FALSE(client->ReceivedWithMethod(cStereoImage::P_MODE).empty());
    EXPECT_EQ(client->ReceivedWithMethod(cStereoImage::P_MODE).back().mPayload, (std::vector<UBYTE>{9}));
    // Mode 9 silences both gains whatever the width, so the full-width substitute for 150 does not
    // show in the words.
    EXPECT_EQ(Words(8, Commands()), std::make_pair(0u, 0u));

    // The next boot applies what was stored instead of putting it back.
    Delete(mDrivers[8]);
    // Driver and identification were built on the old storage, so both go before it is replaced.
    Delete(mIdentification);
    mStorage = NewStorage();
    {
        cSyscallPollLocker lock;
        // Rebuilt in the same order as at first, identification before unit, because storage
        // regions are handed out from a running offset.
        mIdentification = Own(new cZKIdentification(*mStorage));
    }
    SetStereoInputPairs({4});
    Commands();
    testing::internal::CaptureStdout();
    cStereoImage *again = Create(8);
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_EQ(trace.find("ERROR"), std::string::npos) << trace;
    EXPECT_EQ(again->GetWidth(), 150);
    EXPECT_EQ(again->GetMode(), 9);
    // Nothing has been sent to the new unit, so these words come from its construction with the
    // recalled settings.
    EXPECT_EQ(Words(8, Commands()), std::make_pair(0u, 0u));
}

TEST_F(StereoImage, ThePairRelayHoldsTheRightUnitToTheLeft)
{
    SetStereoInputPairs({2});
    cStereoImage *left = Create(4);
    cStereoImage *right = Create(5);
    cStereoImageIntermediate *relay = nullptr;
    {
        cSyscallPollLocker lock;
        // The relay is given the names of both units, so they are created before it. Its own name
        // counts from 1, hence 05 for channel 4.
        relay = Make<cStereoImageIntermediate>("Stereo Image Input Channel 05 - Intermediate", UBYTE(4),
                                               left->GetName(), right->GetName());
    }
    Drain();
    Send(left, cStereoImage::P_WIDTH, cBytes().U16(30));
    EXPECT_EQ(relay->GetWidth(), 30);
    EXPECT_EQ(right->GetWidth(), 30);

    // A change made on the right unit alone is undone.
    Send(right, cStereoImage::P_MODE, {6});
    // The left unit is still in mode 0, and the right one is brought back to that. The width sent
    // next returns from 70 to the left's 30 in the same way.
    EXPECT_EQ(right->GetMode(), 0);
    Send(right, cStereoImage::P_WIDTH, cBytes().U16(70));
    EXPECT_EQ(right->GetWidth(), 30);

    // A client's mode reaches both units.
    Send(relay, cStereoImageIntermediate::P_MODE, {2});
    EXPECT_EQ(left->GetMode(), 2);
    EXPECT_EQ(right->GetMode(), 2);
}
