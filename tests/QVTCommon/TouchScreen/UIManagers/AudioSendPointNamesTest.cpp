// The names the patching screens give a source by what owns it: an FX send
// is named after its strip and strip type, like every other mix output,
// and a send the mixer configuration has no strip for is unavailable.
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "QVTQtGUIComponents/ProjectAudioPointEnvironment.h"
#include "QVTQtGUIComponents/RackConfiguration.h"
#include "Support/CoreHarness.h"
#include "Support/MixerConfigurations.h"
#include "Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
class AudioSendPointNames : public testing::Test
{
protected:
    void SetUp() override
    {
        cProjectAudioPointEnvironment::Install();
        sRackConfiguration::SetReader([] {
            sRackConfiguration configuration;
            // Two mono FX sends, then one stereo one.
            configuration.mMixerConfiguration =
                MakeMixerConfiguration(2, 1, 2, 1, 2, 1, MAIN_MIX_MODE_LR, true, 1, 1, 1);
            return configuration;
        });
        cSyscallPollLocker lock;
        mNames = MakeNetObject<cUINameColourManager>();
        mManager = MakeNetObject<cAudioSendReceivePointManager>(cAudioSendReceivePointManager::OBJECT_NAME,
                                                                mNames.get());
    }
    void TearDown() override
    {
        {
            cSyscallPollLocker lock;
            mManager.reset();
            mNames.reset();
        }
        mCore.reset();
        sRackConfiguration::SetReader({});
        cAudioPointEnvironment::Install(nullptr);
    }

    std::unique_ptr<cCoreRunner> mCore{new cCoreRunner};
    tNetObjectPtr<cUINameColourManager> mNames;
    tNetObjectPtr<cAudioSendReceivePointManager> mManager;
};

TEST_F(AudioSendPointNames, AnFXSendIsNamedAfterItsStripAndTypeOrIsUnavailable)
{
    const struct
    {
        UWORD mNumber;
        const char *mName;
    } cases[] = {
        {0, "NoName - FX"},
        {1, "NoName - FX"},
        {2, "NoName - StFX"},
        {5, "Bus Unavailable"},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mNumber);
        EXPECT_EQ(mManager->GetSendPoint(SOURCE_FX_SEND, c.mNumber)->GetParentBasedName(),
                  QString::fromLatin1(c.mName));
    }
    // The monitor outputs keep their strip's name alone.
    EXPECT_EQ(mManager->GetSendPoint(SOURCE_WEDGE, 0)->GetParentBasedName(), QStringLiteral("NoName"));
}
} // namespace

namespace
{
// The further outputs the router plays of kinds the screens once offered one
// or two of are told apart by number; the first ones keep their names.
TEST_F(AudioSendPointNames, FurtherMonitorAndGeneratorOutputsAreNumbered)
{
    const struct
    {
        eAudioSourceType mType;
        UWORD mNumber;
        const char *mDescription;
    } cases[] = {
        {SOURCE_WEDGE, 0, "Wedge"},       {SOURCE_WEDGE, 1, "Wedge 2"},       {SOURCE_WEDGE, 7, "Wedge 8"},
        {SOURCE_IEM, 0, "IEM Left"},      {SOURCE_IEM, 1, "IEM Right"},       {SOURCE_IEM, 8, "IEM 8 Right"},
        {SOURCE_SIGNAL_GENERATOR, 0, "SigGen"}, {SOURCE_SIGNAL_GENERATOR, 7, "SigGen 8"},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mNumber);
        EXPECT_EQ(mManager->GetSendPoint(c.mType, c.mNumber)->GetDescription(), QString::fromLatin1(c.mDescription));
    }
}
} // namespace
