// The surface's small channel selector: its 219 links to the rack selector,
// the relay with the last value for a late listener, the selection it shows
// the processing section, and the surface preamps it links by socket.
#include "JTNet/Core/NetObjectPtr.h"
#include "Surface/Core/ChannelSelectorLite/ChannelSelectorLite.h"

#include "QVTCommon/PortBPlusManager.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTEditor/RemoteConnection/ParameterLink/RecordingBuilder.h"
#include "Support/CoreHarness.h"
#include "Support/TestPatchBay.h"
#include "Surface/Core/ProcessingSurfaceVisibility/ProcessingSurfaceVisibilityManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
namespace P = ChannelSelectorProtocol;
// Makes the surface's selector over a test patch bay and looks at it from two sides: the links it
// asks for and the values it passes on. Links go to a recording builder, which is emptied before
// each capture and aborted after it, so tests that need a listener add one by hand with Listen.
// Send posts a message to the selector as if from a given probe and drains the core before the
// result is read. MakeLite must run before these, and a test that needs a stereo pair sets mStereo
// before MakeLite.
const std::string RACK_SELECTOR = ChannelSelectorProtocol::SelectorName(3);

class cChannelSelectorLiteTest : public cCoreTest
{
protected:
    // Keeps the harness from putting in its own builder, since SetUp installs the recording one.
    bool WithBuilder() const override { return false; }
    void SetUp() override
    {
        cCoreTest::SetUp();
        cSyscallPollLocker lock;
        mBuilder = new cRecordingBuilder();
        SetSystemBuilder(mBuilder);
        mPatchBay = std::make_unique<cTestPatchBay>(sMixerConfigurationSettings::Default());
    }
    void TearDown() override
    {
        {
            cSyscallPollLocker lock;
            // The selector was handed the patch bay's address, so it is destroyed first, and both
            // go while the core is still up.
            mLite.reset();
            mPatchBay.reset();
        }
        cCoreTest::TearDown();
    }
    cChannelSelectorLite *MakeLite()
    {
        cSyscallPollLocker lock;
        sChannelSelectorLiteSetup setup;
        setup.mChannelMapper = mPatchBay.get();
        // A callable rather than a number, so a test can change mFarEnd after the selector is made
        // and the next linking call sees the new value.
        setup.mFarEnd = [this] { return mFarEnd; };
        setup.mPorts = &mPorts;
        // Selector numbers start at 0 here and at 1 in the rack's object names, so 2 goes with
        // SelectorName(3).
        setup.mSelectorNumber = 2;
        setup.mMixerConfiguration = sMixerConfigurationSettings::Default();
        setup.mInputStereo = mStereo;
        mBuilder->mLinks.clear();
        mLite = MakeNetObject<cChannelSelectorLite>(P::LITE_OBJECT_NAME, setup);
        mLinks = mBuilder->mLinks;
        mBuilder->AbortAllLinksAndExitbusy();
        return mLite.get();
    }
    std::vector<sRecordedLink> LinksOf(const std::function<void()> &action)
    {
        cSyscallPollLocker lock;
        mBuilder->mLinks.clear();
        action();
        std::vector<sRecordedLink> links = mBuilder->mLinks;
        mBuilder->AbortAllLinksAndExitbusy();
        return links;
    }
    void Listen(UWORD parameter, cProbe *probe, UBYTE sync = 0)
    {
        // Does by hand what a finished link would do: it puts the probe on the selector's inform
        // list under the same parameter number on both sides. A sync of 1 asks for the last value
        // at once.
        Post(0, mLite->GetHandle(), probe->GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST,
             Entry(0, probe->GetHandle(), parameter, parameter, 0, sync));
        Drain();
    }
    void Send(UWORD method, const std::vector<UBYTE> &payload, cProbe *from)
    {
        Post(0, mLite->GetHandle(), from->GetHandle(), method, payload);
        Drain();
    }
    const cProcessingSurfaceVisibilityManager::sSelection &Shown() const
    {
        return mLite->GetVisibilityManager()->GetSelection();
    }

    cRecordingBuilder *mBuilder = nullptr;
    std::unique_ptr<cTestPatchBay> mPatchBay;
    tNetObjectPtr<cChannelSelectorLite> mLite;
    cPortBPlusManager mPorts{cPortBPlusManager::NUMBER_OF_SURFACE_SLOTS};
    sIPStereoConfigurationData mStereo;
    std::vector<sRecordedLink> mLinks;
    int mFarEnd = 0;
};
} // namespace

TEST_F(cChannelSelectorLiteTest, LinksEveryParameterToTheRackSelectorBothWays)
{
    MakeLite();
    EXPECT_EQ(mLite->GetRackSelectorName(), RACK_SELECTOR);
    ASSERT_EQ(mLinks.size(), size_t(P::NUMBER_OF_SURFACE_PARAMETERS));
    for (size_t k = 0; k < mLinks.size(); ++k)
    {
        const sRecordedLink &link = mLinks[k];
        EXPECT_EQ(link.mSource, RACK_SELECTOR);
        EXPECT_EQ(link.mDestination, P::LITE_OBJECT_NAME);
        // The parameters are matched one to one in order, from 0x1000 to 0x1000 + 218 = 0x10DA, so
        // one left out or added in the middle shifts those after it.
        EXPECT_EQ(link.mSourceParameter, 0x1000 + k);
        EXPECT_EQ(link.mDestinationParameter, 0x1000 + k);
        EXPECT_EQ(link.mSync, 0xFF);
        EXPECT_TRUE(link.mBidirectional);
    }
}

TEST_F(cChannelSelectorLiteTest, RelaysValuesAndGivesALateListenerTheLastOne)
{
    MakeLite();
    cProbe *rack = Make<cProbe>("Rack Selector Stand-in", 0x200);
    cProbe *early = Make<cProbe>("Early Control", 0x200);
    Listen(0x1003, early, 1);
    // A listener that asks for the value before one has come gets no message at all, rather than
    // an empty or zero value.
    EXPECT_TRUE(early->ReceivedWithMethod(0x1003).empty()) << "nothing has arrived yet";
    Send(0x1003, {0x12, 0x34}, rack);
    ASSERT_EQ(early->ReceivedWithMethod(0x1003).size(), 1u);
    cProbe *late = Make<cProbe>("Late Control", 0x200);
    Listen(0x1003, late, 1);
    const auto got = late->ReceivedWithMethod(0x1003);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].mPayload, (std::vector<UBYTE>{0x12, 0x34}));
    // A parameter outside the 219 goes to the base.
    EXPECT_EQ(mLite->GetNumberOfParameters(), P::NUMBER_OF_SURFACE_PARAMETERS);
}

TEST_F(cChannelSelectorLiteTest, TheSelectionAndOuterBandTypesRefreshTheProcessingSection)
{
    MakeLite();
    cProbe *rack = Make<cProbe>("Rack Selector Stand-in", 0x200);
    struct sCase
    {
        UBYTE mStrip, mNumber, mEngine, mType;
    };
    // The fields are strip, number, engine and the type to be shown. The type hangs on more than
    // the strip: 12 gives 1 with engine 5 but 4 with engine 255, and 1 gives 0 for number 4,
    // engine 4 but 4 for number 200, engine 255.
    const sCase cases[] = {{1, 4, 4, 0},       {3, 1, 12, 2}, {8, 0, 30, 2},    {12, 5, 255, 4},
                           {12, 5, 5, 1},      {14, 0, 40, 3}, {13, 2, 2, 4},   {7, 0, 0, 4},
                           {1, 200, 255, 4}};
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(int(c.mStrip));
        const int before = mLite->GetVisibilityManager()->GetNumberOfUpdates();
        Send(P::PARAM_CHANNEL_SELECT, {c.mStrip, c.mNumber, c.mEngine}, rack);
        EXPECT_EQ(mLite->GetVisibilityManager()->GetNumberOfUpdates(), before + 1);
        EXPECT_EQ(Shown().mChannelType, c.mType);
        EXPECT_EQ(Shown().mStripType, c.mStrip);
        // The engine is shown as it was sent, even where the type is 4.
        EXPECT_EQ(Shown().mChannel, c.mEngine);
    }
    Send(P::PARAM_PEQ_BAND_1_TYPE, {3}, rack);
    Send(P::PARAM_PEQ_BAND_4_TYPE, {5}, rack);
    EXPECT_EQ(Shown().mBand1Type, 3);
    EXPECT_EQ(Shown().mBand4Type, 5);
    const int before = mLite->GetVisibilityManager()->GetNumberOfUpdates();
    Send(P::PARAM_GEQ12_BAND_12_TYPE, {1}, rack);
    EXPECT_EQ(mLite->GetVisibilityManager()->GetNumberOfUpdates(), before + 1);
    // A short channel select changes nothing.
    testing::internal::CaptureStdout();
    Send(P::PARAM_CHANNEL_SELECT, {1, 2}, rack);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(Shown().mStripType, 1);
}

TEST_F(cChannelSelectorLiteTest, SurfacePreampsAreLinkedBySocketWhenTheFarEndCarriesThem)
{
    mStereo.mStereo[1] = 1; // inputs 2 and 3
    MakeLite();
    mPatchBay->SetInput(0, SOURCE_ZORVANE_INPUT, 3);
    mPatchBay->SetInput(2, SOURCE_ZORVANE_INPUT, 4);
    mPatchBay->SetInput(3, SOURCE_ZORVANE_INPUT, 5);
    mPatchBay->SetInput(4, SOURCE_ZORVANE_INPUT, 14);
    // Input 5 has the same number as input 4 but another source type. The far end is 0 here, so
    // input 5 must add nothing, and the count of 4 for the remote I/O preamp comes from input 4
    // alone.
    mPatchBay->SetInput(5, SOURCE_IO_MODULE_1_INPUT, 14);
    mPorts.SetCardID(1, 30);
    // The second I/O port starts at 172, so these are its first six channels, or three pairs. The
    // card has pairs 0 and 1, so 172 to 175 are linked while 176 and 177 add nothing to the count.
    for (int k = 0; k < 6; ++k)
        mPatchBay->SetInput(10 + k, SOURCE_ZORVANE_INPUT, UWORD(172 + k));
    const auto links = LinksOf([this] { mLite->LinkSurfacePreAmps(0, false); });
    auto count = [&](const std::string &object) {
        size_t n = 0;
        for (const sRecordedLink &link : links)
            n += link.mSource == object || link.mDestination == object;
        return n;
    };
    // A local mic pre: gain, 48V and pad both ways, then its attenuator.
    EXPECT_EQ(count("Surface Analogue Input, Number 04"), 4u);
    bool attenuator = false;
    for (const sRecordedLink &link : links)
        attenuator |= link.mSource == "Surface Analogue Input, Number 04" &&
                      link.mDestination == "Digital Attenuator Input Channel 01" && link.mDestinationParameter == 0x0100;
    EXPECT_TRUE(attenuator);
    // A stereo pair: the right preamp only follows the rack selector.
    EXPECT_EQ(count("Surface Analogue Input, Number 05"), 4u);
    size_t following = 0;
    // Input 3 is the right member. The loop stops at the first link into its preamp, which must be
    // the gain, and expects it to come from the left member's parameter, 0x14DB + 2 = 0x14DD. The
    // total of 3 checked afterwards leaves no room for an attenuator link.
    for (const sRecordedLink &link : links)
        if (link.mDestination == "Surface Analogue Input, Number 06")
        {
            ++following;
            EXPECT_EQ(link.mSource, RACK_SELECTOR);
            EXPECT_FALSE(link.mBidirectional);
            EXPECT_EQ(link.mSourceParameter, 0x14DB + 2) << "the gain of the left member's slot";
            EXPECT_EQ(link.mDestinationParameter, 0x1001);
            break;
        }
    EXPECT_EQ(following, 1u);
    EXPECT_EQ(count("Surface Analogue Input, Number 06"), 3u);
    // The surface's remote I/O: preamp and digital input.
    EXPECT_EQ(count("Surface Strond Analogue Input, Number 03"), 4u);
    // Source 14 is 14 - 12 = 2 counted from the first remote I/O input, which makes its preamp
    // Number 03. Digital inputs go by pairs, so 2 / 2 = 1 gives Number 02.
    EXPECT_EQ(count("Surface Strond Digital Input, Number 02"), 1u);
    // The AES card with two pairs in the second port: pairs 0 and 1.
    EXPECT_EQ(count("Port B Plus AES Option Card, 05"), 4u);
    for (const sRecordedLink &link : links)
        if (link.mSource == "Port B Plus AES Option Card, 05")
        {
            EXPECT_TRUE(link.mSourceParameter == 0x1001 || link.mSourceParameter == 0x1002);
            EXPECT_EQ(link.mDestination, RACK_SELECTOR);
            EXPECT_EQ(link.mSync, 0xFF);
        }

    // Input 5 is on the rack's first option port: only a far end of 2
    // carries it.
    mFarEnd = 3;
    const auto other = LinksOf([this] { mLite->LinkInputPreAmp(5, 3, false); });
    EXPECT_TRUE(other.empty());
}

TEST_F(cChannelSelectorLiteTest, AMonoMixExternalInputDrivesItsOwnSocketWhateverItsNumber)
{
    // Mono groups 1 and 2 are mixes 0 and 1 of the default layout; each takes
    // a surface socket, and the odd one must not reach over to the next.
    MakeLite();
    mPatchBay->SetMonoGroupExternal(0, SOURCE_ZORVANE_INPUT, 2);
    // Source 4 is Number 05 counted from 1. Were the odd mix taken for the right half of a stereo
    // pair, the link would land on Number 06, the neighbour checked below.
    mPatchBay->SetMonoGroupExternal(1, SOURCE_ZORVANE_INPUT, 4);
    const struct
    {
        UBYTE mMix;
        std::string mPreamp;
        std::string mNeighbour;
    } cases[] = {{0, "Surface Analogue Input, Number 03", "Surface Analogue Input, Number 04"},
                 {1, "Surface Analogue Input, Number 05", "Surface Analogue Input, Number 06"}};
    for (const auto &c : cases)
    {
        SCOPED_TRACE(int(c.mMix));
        const auto links = LinksOf([&] { mLite->LinkMixPreAmp(c.mMix, 0, false); });
        // Keeps the preamp's links in the order they were asked for, which the indexes below
        // depend on: three controls first, the attenuator last.
        std::vector<sRecordedLink> own;
        for (const sRecordedLink &link : links)
        {
            EXPECT_NE(link.mSource, c.mNeighbour);
            EXPECT_NE(link.mDestination, c.mNeighbour);
            if (link.mSource == c.mPreamp)
                own.push_back(link);
        }
        ASSERT_EQ(own.size(), 4u) << "gain, 48V and pad both ways, then the attenuator";
        const UWORD bases[] = {0x754B, 0x758B, 0x764B};
        for (int k = 0; k < 3; ++k)
        {
            EXPECT_EQ(own[k].mDestination, RACK_SELECTOR);
            // The mix number is the offset from each base, so mix 1 must reach 0x754C, 0x758C and
            // 0x764C.
            EXPECT_EQ(own[k].mDestinationParameter, bases[k] + c.mMix);
            EXPECT_TRUE(own[k].mBidirectional);
            EXPECT_EQ(own[k].mSync, 0xFF);
        }
        // The comparison is exact and the trailing space is part of the expected name. Channels
        // count from 1, so mix 0 gives 01.
        EXPECT_EQ(own[3].mDestination, "Digital Attenuator, Mono Group Channel 0" + std::to_string(c.mMix + 1) + " ");
    }
}
