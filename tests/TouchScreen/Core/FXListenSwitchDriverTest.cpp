// The FX listen switch's driver on a running core, linked by name to stand-ins
// for the surface's bank switcher manager and the rack's monitor manager: it
// lights only for its own point and unit on the current PAFL bus, follows a
// change of bus at once, sends what a press asks for, and drops the reports
// a peer sends too short.
#include "QVTQtGUIComponents/FXUnits/FXListenSwitchWidgetDriver.h"

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/FXListenSwitchProtocol.h"
#include "QVTCommon/Protocol/MonitorManagerProtocol.h"
#include "QVTQtGUIComponents/ProjectSwitchImageFactory.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include "Support/TraceCollector.h"
#include "TouchScreenModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace FXListenSwitchDriverTestDetail
{
namespace L = FXListenSwitchProtocol;
namespace MM = MonitorManagerProtocol;

// The rack's monitor manager as far as the switches see it: it reports a
// bus's listen source to its listeners and records what they send.
class cMonitorStandIn : public cListener
{
public:
    cMonitorStandIn() : cListener(MM::OBJECT_NAME, MM::NUMBER_OF_PARAMETERS) {}
    void Report(UBYTE bus, const std::vector<UBYTE> &bytes)
    {
        cJTNetMessage change;
        change.mConnectionId = 0xFFFF;
        change.mSource = 0xFFFF;
        change.mMethod = UWORD(MM::PARAM_SOURCE + bus);
        change.SetLength(UWORD(bytes.size()));
        for (size_t i = 0; i < bytes.size(); ++i)
            change.SetDataBufferUBYTE(bytes[i], int(i));
        {
            cSyscallPollLocker lock;
            InformOtherObjects(change);
        }
        cCoreRunner::Settle();
    }
};

struct sSwitch
{
    std::unique_ptr<cSwitchWidget> mWidget;
    tNetObjectPtr<cFXListenSwitchWidgetDriver> mDriver;
};
} // namespace FXListenSwitchDriverTestDetail

class FXListenSwitchDriverTest : public testing::Test
{
protected:
    using sSwitch = FXListenSwitchDriverTestDetail::sSwitch;

    void SetUp() override
    {
        mModel = std::make_unique<cTouchScreenModel>();
        gProjectSwitchImageFactory = &mSwitchFactory;
        {
            cSyscallPollLocker lock;
            mMonitor = std::make_unique<FXListenSwitchDriverTestDetail::cMonitorStandIn>();
        }
    }
    void TearDown() override
    {
        mSwitches.clear();
        {
            cSyscallPollLocker lock;
            mMonitor.reset();
        }
        gProjectSwitchImageFactory = nullptr;
        mModel.reset();
    }
    // The switch of listen point `point` of FX unit `unit` (from 0).
    cFXListenSwitchWidgetDriver *Make(UBYTE point, UBYTE unit)
    {
        sSwitch made;
        made.mWidget = std::make_unique<cSwitchWidget>();
        made.mWidget->SetStyle(QStringLiteral("LATCHING_GREY_YELLOW"));
        char name[64];
        std::snprintf(name, sizeof name, FXListenSwitchProtocol::NAME_FORMAT, "FXForm De Esser", unit + 1, point);
        {
            cSyscallPollLocker lock;
            made.mDriver =
                MakeNetObject<cFXListenSwitchWidgetDriver>(name, made.mWidget.get(), eMonitorSourcePoint(point), unit);
        }
        EXPECT_TRUE(cCoreRunner::Settle());
        mSwitches.push_back(std::move(made));
        return mSwitches.back().mDriver.get();
    }
    static bool Lit(const sSwitch &s) { return UBYTE(s.mWidget->mCurrentState) != 0; }
    void SetPAFL(UBYTE bus)
    {
        mModel->mBankSwitcher->ChangeByte(BankSwitcherProtocol::PARAM_PAFL_NUMBER, bus);
        cCoreRunner::Settle();
    }
    std::vector<std::vector<UBYTE>> Sent(UBYTE bus)
    {
        std::vector<std::vector<UBYTE>> sent;
        for (const sReceived &r : mMonitor->ReceivedWithMethod(UWORD(MonitorManagerProtocol::PARAM_SOURCE + bus)))
            sent.push_back(r.mPayload);
        return sent;
    }

    std::unique_ptr<cTouchScreenModel> mModel;
    cProjectSwitchImageFactory mSwitchFactory;
    std::unique_ptr<FXListenSwitchDriverTestDetail::cMonitorStandIn> mMonitor;
    std::vector<sSwitch> mSwitches;
};

TEST_F(FXListenSwitchDriverTest, OnlyTheSwitchOfTheReportedPointAndUnitLights)
{
    Make(MONITOR_FX_POINT_3, 3);
    Make(MONITOR_FX_POINT_3, 2);
    Make(MONITOR_FX_POINT_4, 3);
    {
        cSyscallPollLocker lock;
        ASSERT_EQ(mMonitor->GetNumberOfInformListItems(MonitorManagerProtocol::PARAM_SOURCE), 3);
    }
    EXPECT_EQ(mSwitches[0].mWidget->objectName().toStdString(), "FXForm De Esser 4 Listen Switch 14");
    mMonitor->Report(0, {MONITOR_FX_POINT_3, 3});
    EXPECT_TRUE(Lit(mSwitches[0]));
    EXPECT_FALSE(Lit(mSwitches[1]));
    EXPECT_FALSE(Lit(mSwitches[2]));
    // A channel's point carries no unit: every FX switch of the bus goes off.
    mMonitor->Report(0, {MONITOR_GATE_SC_FILTER});
    for (const sSwitch &s : mSwitches)
        EXPECT_FALSE(Lit(s));
}

TEST_F(FXListenSwitchDriverTest, TheSwitchFollowsTheBusTheSurfaceListensTo)
{
    Make(MONITOR_FX_POINT_1, 5);
    mMonitor->Report(1, {MONITOR_FX_POINT_1, 5});
    EXPECT_FALSE(Lit(mSwitches[0])) << "bus 1 is not the surface's bus yet";
    SetPAFL(1);
    EXPECT_TRUE(Lit(mSwitches[0]));
    SetPAFL(0);
    EXPECT_FALSE(Lit(mSwitches[0]));
    // No third bus: off, and a press asks for nothing.
    SetPAFL(1);
    SetPAFL(2);
    EXPECT_FALSE(Lit(mSwitches[0]));
    mSwitches[0].mWidget->SetState(1);
    ASSERT_TRUE(cCoreRunner::Tick());
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_TRUE(Sent(0).empty());
    EXPECT_TRUE(Sent(1).empty());
}

TEST_F(FXListenSwitchDriverTest, APressAsksForThePointAndAnotherPressStopsListening)
{
    Make(MONITOR_FX_POINT_2, 7);
    SetPAFL(1);
    mSwitches[0].mWidget->SetState(1);
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_EQ(Sent(1), (std::vector<std::vector<UBYTE>>{{MONITOR_FX_POINT_2, 7}}));
    mSwitches[0].mWidget->SetState(0);
    ASSERT_TRUE(cCoreRunner::Tick());
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_EQ(Sent(1), (std::vector<std::vector<UBYTE>>{{MONITOR_FX_POINT_2, 7}, {0}}));
    EXPECT_TRUE(Sent(0).empty());
}

TEST_F(FXListenSwitchDriverTest, ReportsTooShortAreTracedAndDroppedAndLongerOnesReadOnlyTheirBytes)
{
    namespace L = FXListenSwitchProtocol;
    Make(MONITOR_FX_POINT_1, 0);
    const UWORD handle = mSwitches[0].mDriver->GetHandle();
    mMonitor->Report(0, {MONITOR_FX_POINT_1, 0});
    ASSERT_TRUE(Lit(mSwitches[0]));
    struct sCase
    {
        UWORD mMethod;
        std::vector<UBYTE> mBytes;
        bool mTraced;
        bool mLitAfter;
    };
    const sCase cases[] = {
        {L::P_PAFL_NUMBER, {}, true, true},
        {L::P_SOURCE, {}, true, true},
        {UWORD(L::P_SOURCE + 1), {}, true, true},
        // Point 12 without its unit byte stands for unit 0.
        {L::P_SOURCE, {MONITOR_FX_POINT_1}, false, true},
        {L::P_SOURCE, {MONITOR_FX_POINT_1, 1, 0, 0, 0, 0, 0, 0}, false, false},
        {L::P_SOURCE, {MONITOR_FX_POINT_1, 0, 9, 9, 9}, false, true},
        {L::P_PAFL_NUMBER, {0, 1, 1}, false, true},
    };
    for (const sCase &c : cases)
    {
        cTraceCollector traces;
        ASSERT_TRUE(cCoreRunner::Post(handle, c.mMethod, c.mBytes));
        EXPECT_EQ(traces.Count("is dropped") > 0, c.mTraced) << c.mMethod << " " << c.mBytes.size();
        EXPECT_EQ(Lit(mSwitches[0]), c.mLitAfter) << c.mMethod << " " << c.mBytes.size();
    }
}
