// How an FX front panel binds a control to its FX unit's parameter, on a
// small panel of the panel base for the real FX unit 3 of the real rack
// model: the control's driver name, the range and value links it queues to
// the unit's FX manager or to the unit's relay for a rack elsewhere (as a
// recording builder keeps them), the value format, the switch's state map,
// and which controls a surface control may take, again after a new program.
#include "QVTCommon/FX/FXProgramDefine.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "QVTCommon/Protocol/FXUnitProtocol.h"
#include "QVTCommon/TouchScreen/FXUnits/FXRack.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QVTEditor/RemoteConnection/ParameterLink/RecordingBuilder.h"
#include "QVTQtGUIComponents/FXCCFormat.h"
#include "QVTQtGUIComponents/FXUnits/FXControlUnitBase.h"
#include "QVTQtGUIComponents/FXUnits/UserControlSwitch.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>
#include <string>

namespace FXPanelBindingTestDetail
{
constexpr UWORD LINK_PARAMETER = 4; // the bucket brigade's link switch

cControlData ControlData()
{
    // Touch-screen type 2, controls a surface control may take.
    static cControlData::cControlDataInternal record{nullptr, 1, TOUCHSCREEN_UNIFIED, nullptr};
    // Static, so that the address given to cControlData stays valid after the return.
    return cControlData(&record);
}

// A panel of the base alone, binding what a test gives it.
class cTestPanel : public cFXControlUnitBase
{
public:
    // The panel adds no controls of its own; the using-declaration below makes BindControl
    // callable from the tests.
    cTestPanel(const char *name, cFormBase *host, cFXUnit *unit) : cFXControlUnitBase(name, host, unit) {}
    using cFXControlUnitBase::BindControl;
};
} // namespace FXPanelBindingTestDetail

class FXPanelBindingTest : public testing::Test
{
protected:
    void SetUp() override
    {
        cProjectFontManager::Init(1.0f);
        InitialiseSyscall(CONNECTION_TERMINATED_DROP_UNIT_LINKS, false);
        {
            cSyscallPollLocker lock;
            // The recording builder is installed before the core thread starts, so that links
            // queued from then on end up in its list.
            mBuilder = new cRecordingBuilder;
            SetSystemBuilder(mBuilder);
        }
        mThread = std::make_unique<cSyscallThread>();
        mThread->StartSyscall();
        {
            // The core thread is running from here on, so net objects are made and destroyed under
            // the poll lock.
            cSyscallPollLocker lock;
            mPoints = MakeNetObject<cAudioSendReceivePointManager>();
        }
        mHost = std::make_unique<cFormBase>(FXPanelBindingTestDetail::ControlData(), nullptr);
    }
    void TearDown() override
    {
        // The order matters: panels go before the host and the unit they were built with, and the
        // rack before the point manager it was given. The core thread ends before the core itself
        // is taken down.
        mPanels.clear();
        mHost.reset();
        mRack.reset();
        {
            cSyscallPollLocker lock;
            mPoints.reset();
        }
        mThread.reset();
        UninitialiseSyscall();
    }
    // Builds the rack and returns its third unit. An empty prefix makes the rack local, so panels
    // link to the FX manager directly; "host/" makes it a rack elsewhere, reached through relays.
    cFXUnit *MakeRack(const char *prefix)
    {
        {
            cSyscallPollLocker lock;
            mRack = std::make_unique<cFXRack>(mPoints.get());
            mRack->CreateAssignments(prefix);
        }
        // The index counts from 0 while names count from 1, so index 2 appears as "3" or "03" in
        // the expected names.
        cFXUnit *unit = mRack->GetFXUnit(2);
        // Set before a panel binds anything, because the driver names carry the program's name,
        // here "Bucket Brigade".
        unit->SetFXUnitType(32);
        return unit;
    }
    // The fixture owns the panel. The returned pointer stays good when more panels are added,
    // since the vector holds pointers, and ends with mPanels.clear().
    FXPanelBindingTestDetail::cTestPanel *Panel(cFXUnit *unit, const char *name = "FXForm")
    {
        mPanels.push_back(std::make_unique<FXPanelBindingTestDetail::cTestPanel>(name, mHost.get(), unit));
        return mPanels.back().get();
    }
    // Copies the matching links in the order they were queued, under the lock because the core
    // thread shares the builder.
    std::vector<sRecordedLink> LinksTo(const std::string &destination) const
    {
        std::vector<sRecordedLink> links;
        cSyscallPollLocker lock;
        for (const sRecordedLink &link : mBuilder->mLinks)
            if (link.mDestination == destination)
                links.push_back(link);
        return links;
    }

    // Handed to the core in SetUp and not deleted by the fixture.
    cRecordingBuilder *mBuilder = nullptr;
    std::unique_ptr<cSyscallThread> mThread;
    tNetObjectPtr<cAudioSendReceivePointManager> mPoints;
    std::unique_ptr<cFXRack> mRack;
    std::unique_ptr<cFormBase> mHost;
    std::vector<std::unique_ptr<FXPanelBindingTestDetail::cTestPanel>> mPanels;
};

TEST_F(FXPanelBindingTest, AControlLinksToTheLocalFXManagersRangeAndValue)
{
    using namespace FXPanelBindingTestDetail;
    cFXUnit *unit = MakeRack("");
    cTestPanel *panel = Panel(unit);
    // The panel is the control's Qt parent and deletes it.
    auto *control = new cRotaryWidget(1, panel);
    cUserControlDriverWrapper *wrapper = panel->BindControl(control, LINK_PARAMETER, 5, cUserControl::LINEAR);
    ASSERT_NE(wrapper, nullptr);
    // The number at the end is the control number, the third argument of BindControl, and not the
    // parameter index 4.
    const std::string name = "Un FXForm Bucket Brigade 3 ParamControl 5";
    const std::vector<sRecordedLink> links = LinksTo(name);
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0].mSource, "FX Manager 03");
    // The range link comes first and runs one way, from manager to control. The value link runs
    // both ways, so that a move of the control also reaches the manager.
    EXPECT_EQ(links[0].mSourceParameter, FXManagerProtocol::P_FIRST_RANGE + LINK_PARAMETER);
    EXPECT_EQ(links[0].mDestinationParameter, 0x1002);
    EXPECT_FALSE(links[0].mBidirectional);
    EXPECT_EQ(links[1].mSource, "FX Manager 03");
    EXPECT_EQ(links[1].mSourceParameter, FXManagerProtocol::P_FIRST_VALUE + LINK_PARAMETER);
    EXPECT_EQ(links[1].mDestinationParameter, 0x1000);
    EXPECT_TRUE(links[1].mBidirectional);
    EXPECT_EQ(links[1].mSync, 1);
    // No FX manager exists in this fixture to send a range, so these limits must have been set by
    // the binding itself.
    EXPECT_EQ(wrapper->GetControllerRangeLower(), 0x8000);
    EXPECT_EQ(wrapper->GetControllerRangeUpper(), 0x8010);

    // The last parameter.
    auto *last = new cRotaryWidget(1, panel);
    // Index 47 is the last of 48. Values start at 0x1002, so the last one is 0x1002 + 47 = 0x1031;
    // ranges follow directly from 0x1032, which puts the last range at 0x1061.
    panel->BindControl(last, 47, 48, cUserControl::LINEAR);
    const std::vector<sRecordedLink> lastLinks = LinksTo("Un FXForm Bucket Brigade 3 ParamControl 48");
    ASSERT_EQ(lastLinks.size(), 2u);
    EXPECT_EQ(lastLinks[0].mSourceParameter, 0x1061);
    EXPECT_EQ(lastLinks[1].mSourceParameter, 0x1031);
}

TEST_F(FXPanelBindingTest, ARackElsewhereIsReachedThroughOneRelayPerParameterThatPanelsShare)
{
    using namespace FXPanelBindingTestDetail;
    cFXUnit *unit = MakeRack("host/");
    cTestPanel *first = Panel(unit);
    first->BindControl(new cRotaryWidget(1, first), LINK_PARAMETER, 5, cUserControl::LINEAR);
    // Both arguments count from 0 and both numbers in the name from 1, so unit 2 and parameter 4
    // give "03" and "05".
    const std::string relay = FXUnitProtocol::IntermediateName(2, LINK_PARAMETER);
    ASSERT_EQ(relay, "FX 03 Continuous Control Intermediate 05");
    const std::vector<sRecordedLink> links = LinksTo("Un FXForm Bucket Brigade 3 ParamControl 5");
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0].mSource, relay);
    EXPECT_EQ(links[0].mSourceParameter, FXUnitProtocol::P_INTERMEDIATE_RANGE);
    EXPECT_EQ(links[1].mSource, relay);
    EXPECT_EQ(links[1].mSourceParameter, FXUnitProtocol::P_INTERMEDIATE_VALUE);
    // The relay came into being through the binding above; the test never asks for one to be made.
    cFXUnit::cFXCCIntermediate *made = unit->GetCCIntermediate(LINK_PARAMETER);
    ASSERT_NE(made, nullptr);
    // Only compared with the count after the second panel: an equal count shows that the relay was
    // not linked again.
    const size_t relayLinks = LinksTo(relay).size();

    // A different host name keeps the second panel's driver name apart from the first one's, as
    // both bind the same parameter and control number.
    cTestPanel *second = Panel(unit, "FXUnitForm");
    second->BindControl(new cRotaryWidget(1, second), LINK_PARAMETER, 5, cUserControl::LINEAR);
    EXPECT_EQ(unit->GetCCIntermediate(LINK_PARAMETER), made) << "the second panel reuses the relay";
    EXPECT_EQ(LinksTo(relay).size(), relayLinks);
    EXPECT_EQ(LinksTo("Un FXUnitForm Bucket Brigade 3 ParamControl 5").size(), 2u);

    // The panels go; the relay stays with the unit for the next panel.
    mPanels.clear();
    // Read after both panels are gone, so the same pointer shows that the unit, and not a panel,
    // keeps the relay.
    EXPECT_EQ(unit->GetCCIntermediate(LINK_PARAMETER), made);
    cSyscallPollLocker lock;
    EXPECT_NE(gRegistryRouter->FindObjectByName(relay.c_str()), nullptr);
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Un FXForm Bucket Brigade 3 ParamControl 5"), nullptr);
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Un FXUnitForm Bucket Brigade 3 ParamControl 5"), nullptr);
}

TEST_F(FXPanelBindingTest, FormatsMapsAndNamesFollowTheParametersDefinition)
{
    using namespace FXPanelBindingTestDetail;
    cFXUnit *unit = MakeRack("");
    cTestPanel *panel = Panel(unit);
    auto *control = new cUserControlSwitch(UBYTE(4), cControlData::ExternalControlFlags(1), panel);
    // No format is passed, so the parameter's own definition supplies it, here format 4.
    cUserControlDriverWrapper *wrapper = panel->BindControl(control, LINK_PARAMETER, 5, cUserControl::LINEAR);
    EXPECT_EQ(control->GetNumberOfStateMapStates(), 4);
    EXPECT_FLOAT_EQ(control->GetStatePosition(1), 1.0f) << "state 1 is the parameter's one step";
    EXPECT_EQ(wrapper->GetValueInterpreter()->GetFormat(), sFXCCFormat::GetJTCCFormat(eIFXDSPParamFormat(4)));
    // A format past the FX formats is the default one.
    auto *other = new cRotaryWidget(1, panel);
    // Format 40 is out of range and ends up as format 31. Control number 60 gives this driver its
    // own name although the parameter is the same.
    cUserControlDriverWrapper *shown = panel->BindControl(other, LINK_PARAMETER, 60, cUserControl::LINEAR, 40);
    EXPECT_EQ(shown->GetValueInterpreter()->GetFormat(), sFXCCFormat::GetJTCCFormat(eIFXDSPParamFormat(31)));

    // A long host name is cut with the rest to 63 characters.
    const std::string host(70, 'h');
    // "Un " takes 3 of the 63 characters and the host name the other 60, so program, unit and
    // control number are all cut off. That is why the link is looked up by prefix below.
    cTestPanel *longer = Panel(unit, host.c_str());
    longer->BindControl(new cRotaryWidget(1, longer), LINK_PARAMETER, 5, cUserControl::LINEAR);
    bool found = false;
    // Taken after the binding and held while the builder's list is read in place.
    cSyscallPollLocker lock;
    for (const sRecordedLink &link : mBuilder->mLinks)
        if (link.mDestination.rfind("Un hhh", 0) == 0)
        {
            found = true;
            EXPECT_EQ(link.mDestination.size(), 63u);
        }
    // Without this the test would pass when no link matched and the length was never compared.
    EXPECT_TRUE(found);
}

// A parameter the program fixes is never a surface control's; after the
// unit changes to a program where it is not, it may be again.
TEST_F(FXPanelBindingTest, AFixedParameterIsSuspendedUntilAProgramLeavesItFree)
{
    using namespace FXPanelBindingTestDetail;
    // The search starts at program 2, which leaves 0 free to mean that nothing was found yet; both
    // loops stop at the first hit.
    ULONG fixedProgram = 0;
    UWORD fixedIndex = 0;
    for (ULONG program = 2; program < cFXProgramDefine::NUMBER_OF_PROGRAMS && fixedProgram == 0; ++program)
        for (UWORD i = 0; i < 48 && fixedProgram == 0; ++i)
            if (cFXProgramDefine::GetIFXParameter(program, i).mControlMode == cFXProgramDefine::CONTROL_FIXED)
            {
                fixedProgram = program;
                fixedIndex = i;
            }
    // Depends on the program table alone, so a table without a fixed parameter skips the test and
    // does not fail it.
    if (fixedProgram == 0)
        GTEST_SKIP() << "no program fixes a parameter";
    cFXUnit *unit = MakeRack("");
    // Replaces the program that MakeRack chose, before the panel binds, so that the parameter is
    // already fixed at binding time.
    unit->UpdateProgramType(eIFXDSPProgType(fixedProgram));
    cTestPanel *panel = Panel(unit);
    auto *control = new cRotaryWidget(1, panel);
    panel->BindControl(control, fixedIndex, fixedIndex + 1, cUserControl::LINEAR);
    QSignalSpy requests(control, &cUserControl::ConnectionRequested);
    // A suspended control swallows the request, so the spy must stay empty.
    control->PublicRequestConnection();
    EXPECT_EQ(requests.count(), 0) << "suspended";

    unit->UpdateProgramType(IFX_BUCKET_BRIGADE_DELAY);
    // If the new program fixed this parameter too, the control would rightly stay suspended and
    // the last check would say nothing.
    ASSERT_NE(cFXProgramDefine::GetIFXParameter(IFX_BUCKET_BRIGADE_DELAY, fixedIndex).mControlMode,
              cFXProgramDefine::CONTROL_FIXED);
    // The panel looks at the definitions again here, so the control bound earlier is freed without
    // a new binding.
    panel->ResetControlUnit();
    control->PublicRequestConnection();
    EXPECT_EQ(requests.count(), 1) << "free again after the new program";
}
