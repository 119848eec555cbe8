// A rack on the network: the discovery object names its identification by
// the host prefix, finds it over a real loopback link and asks it everything
// over that link. The "unit" is this process's own router behind the link.
#include "FakeIdentification.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/QT/LinkFixture.h"

#include "QVTCommon/Surface/ApplicationStageboxInterface.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"

#include <string>
#include <vector>

namespace RemoteDiscoveryTest
{
class cReportCounter : public cApplicationStageboxInterface
{
public:
    void NewMixerConfiguration(bool, bool) override {}
    void NewInputConfiguration() override {}
    void StageBoxInitialEnquiryComplete() override { ++mComplete; }
    void StageBoxConnectionTimeout(cDiscoveryObjectBase *) override { ++mFailures; }
    void StageBoxVersionMissmatch(cDiscoveryObjectBase *) override { ++mFailures; }
    void StageBoxUnitTypeInvalid(cDiscoveryObjectBase *) override { ++mFailures; }
    int mComplete = 0;
    int mFailures = 0;
};
} // namespace RemoteDiscoveryTest

using namespace RemoteDiscoveryTest;

class RemoteRackDiscovery : public cLinkTest
{
};

TEST_F(RemoteRackDiscovery, IsIdentifiedOverItsLinkByItsHostPrefix)
{
    OpenLoopbackLink();
    cReportCounter owner;
    std::unique_ptr<cFakeIdentification> rack;
    tNetObjectPtr<cStageBoxDiscoveryObject> discovery;
    {
        cSyscallPollLocker lock;
        rack = std::make_unique<cFakeIdentification>("ZK Box Identification");
        rack->mReplies = {{256, cFakeIdentification::Text("QVTHV30StageboxV1.9A - Rev. 81794")},
                          {258, cFakeIdentification::Text("V1.9A - Rev. 81794")},
                          {259, cFakeIdentification::Text("Remote Rack", 16)},
                          {261, cFakeIdentification::tBytes(49, ' ')},
                          {263, cFakeIdentification::Text("DSP")},
                          {274, {0, 0, 0, 0}},
                          {275, {0, 0, 0}},
                          {257, {16}}}; // a boot failure: no links to make
        discovery = MakeNetObject<cStageBoxDiscoveryObject>(
            cStageBoxDiscoveryObject::REMOTE_OBJECT_NAME, "127.0.0.1", &owner, true,
            cStageBoxDiscoveryObject::REMOTE_MAX_NUMBER_OF_DISCOVERY_RETRIES);
    }
    EXPECT_EQ(discovery->GetIdentificationObjectName(), "127.0.0.1/ZK Box Identification");
    ASSERT_TRUE(WaitUntil([&] { return owner.mComplete + owner.mFailures > 0; }));
    EXPECT_EQ(owner.mComplete, 1);
    EXPECT_EQ(discovery->GetState(), 10u);
    EXPECT_EQ(discovery->GetUnitConnectionId(), 1); // the client side of the link
    EXPECT_EQ(discovery->GetIdentificationHandle(), rack->GetHandle());
    EXPECT_EQ(discovery->GetUnitType(), UNIT_TYPE_HV30);
    EXPECT_EQ(discovery->GetUnitName(), "Remote Rack");
    EXPECT_EQ(discovery->GetBootStatus(), 16u);
    EXPECT_EQ(rack->CountOf(256), 1);
    cSyscallPollLocker lock;
    discovery.reset();
    rack.reset();
}
