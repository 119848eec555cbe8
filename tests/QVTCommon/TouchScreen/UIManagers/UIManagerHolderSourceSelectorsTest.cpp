// The holder's source selectors start from the connected rack's mixer
// configuration: a selector whose output is a mix the default layout lacks
// is described by that mix's channel from the first start, not as a mix
// that does not exist.
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTCommon/TouchScreen/UIManagers/SourceSelectorClient.h"
#include "QVTCommon/TouchScreen/UIManagers/SourceSelectorManager.h"
#include "QVTQtGUIComponents/RackConfiguration.h"
#include "Support/CoreHarness.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
using UIH = cUIManagerHolder;

class UIManagerHolderSourceSelectors : public testing::Test
{
protected:
    void SetUp() override
    {
        cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
        UIH::DeleteInstance();
    }
    void TearDown() override
    {
        UIH::DeleteInstance();
        sRackConfiguration::SetReader({});
        cSocketSwitchDriver::SetFactory({});
        {
            cSyscallPollLocker lock;
            cDiscovery::DeleteInstance();
            cSurfaceDiscovery::DeleteInstance();
        }
        mCore.reset();
    }
    // The rack's discovery object, answered with `mixer`.
    void ConnectRack(const sMixerConfigurationSettings &mixer)
    {
        cDiscovery::Instance()->Connect("", nullptr, false);
        UWORD handle;
        {
            cSyscallPollLocker lock;
            handle = cDiscovery::Instance()->GetStageBoxDiscoveryObject()->GetHandle();
        }
        cJTNetMessage packed(sMixerConfigurationSettings::MESSAGE_LENGTH + 1);
        packed.SetLength(sMixerConfigurationSettings::MESSAGE_LENGTH + 1);
        const UWORD end = mixer.PackJTNetMessage(packed, 0);
        packed.SetDataBufferUBYTE(0, end);
        const std::vector<UBYTE> bytes(packed.GetDataBuffer(), packed.GetDataBuffer() + packed.GetLength());
        ASSERT_TRUE(cCoreRunner::Post(handle, cStageBoxDiscoveryObjectBase::P_MIXER_CONFIGURATION, bytes));
        cSyscallPollLocker lock;
        ASSERT_EQ(cDiscovery::Instance()->GetStageBoxDiscoveryObject()->GetMixerConfiguration(), mixer);
    }

    std::unique_ptr<cCoreRunner> mCore{new cCoreRunner};
};

TEST_F(UIManagerHolderSourceSelectors, AnOutputTheDefaultLayoutLacksIsDescribedByItsChannelFromTheStart)
{
    sMixerConfigurationSettings mixer = sMixerConfigurationSettings::Default();
    mixer.mNumberOfStereoGroups = 1;
    mixer.mNumberOfMonoMatrices = 2;
    ConnectRack(mixer);
    cUIManagerHolder *holder = UIH::Instance();
    holder->InitialEnquiryComplete();
    cSourceSelectorManager *selectors = holder->GetSourceSelectorManager();
    ASSERT_NE(selectors, nullptr);
    cSourceSelectorClient *client = selectors->GetSourceSelectorClient(0);
    ASSERT_NE(client, nullptr);
    const struct
    {
        eChannelStripType mType;
        UBYTE mNumber;
    } outputs[] = {{STEREO_GROUP_CHANNEL, 0}, {MONO_MATRIX_CHANNEL, 1}};
    for (const auto &output : outputs)
    {
        SCOPED_TRACE(int(output.mType));
        const cChannel *channel = holder->GetChannelManager()->GetChannel({output.mType, output.mNumber});
        ASSERT_NE(channel, nullptr);
        const QString name = channel->GetName();
        ASSERT_FALSE(name.isEmpty());
        // The rack's controller names the output.
        // (The holder's links to rack objects that are not here keep the
        // builder busy: the message is sent, not settled.)
        SyscallSendMessage(MakeCoreMessage(LOCAL_CONNECTION_ID, client->GetHandle(), 0, 0x1001,
                                           {UBYTE(output.mType), output.mNumber}));
        EXPECT_TRUE(cCoreRunner::WaitFor([&] {
            QCoreApplication::processEvents();
            return client->GetOutputDescription() == name;
        })) << client->GetOutputDescription().toStdString();
    }
    UIH::DeleteInstance();
}
} // namespace
