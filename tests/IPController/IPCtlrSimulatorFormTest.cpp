// The simulator page on the real UI manager holder: the widget of the
// selected kind only, the selected manager linked to the simulated objects
// (a GPIO unit by its eight keys and LEDs only), the links of the unit
// linked before removed first, and while the system builder is busy the
// newest of several selections linked alone, with the GUI thread never
// waiting for the builder. Offscreen at factor 1 and 1.5: the simulator
// centred on the titled background at its size times the factor, and the
// page locked for a user without the simulator permission.
#include "IPController/Sim/SimCommon/IPCtlrSimWidget.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SystemBuilder.h"
#include "QVTCommon/IPCtlrManager.h"
#include "QVTCommon/Protocol/GPIOUnitProtocol.h"
#include "QVTCommon/Protocol/IPControllerHolderProtocol.h"
#include "QVTCommon/Protocol/NRUnitObjectsProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/IPCtlrUIManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "Support/CoreHarness.h"
#include "Support/PermissionProfiles.h"
#include "Support/TextFit.h"
#include "Support/TraceCollector.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrMainBackgroundForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrSimulatorForm.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace IPCtlrSimulatorFormTestDetail
{
namespace IPH = IPControllerHolderProtocol;
namespace GPIO = GPIOUnitProtocol;

// Builds the name under which a slot's manager is registered. The format string depends on the
// kind, and slots count from zero while names count from one, so unit 3 is printed as 4. Tests
// register listeners under this name, and the page finds its manager by it.
std::string Manager(int kind, int unit)
{
    char name[64] = {};
    std::snprintf(name, sizeof name, IPH::ManagerFormat(IPH::RACK_MANAGERS, kind), unit + 1);
    return name;
}

class IPCtlrSimulatorFormTest : public testing::Test
{
protected:
    // The order matters: the page goes while its managers still exist, so its links are removed
    // from live objects. The UI manager is a shared instance that outlives the test, so the
    // selection is set back to -1 or the next test would start with this one's unit. Events are
    // processed and the core settles before the watch and the listeners are destroyed under the
    // lock.
    void TearDown() override
    {
        mForm.reset();
        UIManager()->SelectUnit(-1, IPCTLR_MANAGER_TYPE_0);
        QCoreApplication::processEvents();
        cCoreRunner::Settle();
        cSyscallPollLocker lock;
        mWatch.reset();
        mManagers.clear();
    }

    static cIPCtlrUIManager *UIManager() { return cUIManagerHolder::Instance()->GetVodAzuvIPCtlrUIManager(); }

    // A stand-in for the rack's manager of a slot, with its parameters.
    cListener &AddManager(int kind, int unit)
    {
        cSyscallPollLocker lock;
        // The listeners are held by pointer, so the reference returned here stays valid when a
        // later call makes the vector grow. It ends when TearDown() clears the vector.
        mManagers.push_back(
            std::make_unique<cListener>(Manager(kind, unit).c_str(), IPH::ManagerParameters(kind)));
        return *mManagers.back();
    }
    // The manager's listeners on its LED colour block (GPIO: outputs).
    static int LEDListeners(const cListener &manager, int kind)
    {
        // The result is a sum over the blocks, so a test comparing it with an exact number also
        // notices a parameter linked twice. The lock is taken on each call, which lets a wait poll
        // this function without holding the lock in between.
        int count = 0;
        cSyscallPollLocker lock;
        if (kind == IPH::GPIO_MANAGER_TYPE)
            for (int n = 0; n < GPIO::NUMBER_OF_OUTPUTS; ++n)
                count += manager.GetNumberOfInformListItems(GPIO::OutputColourParameter(n));
        else
        {
            // For the other kinds the controller values count too: kind 0 with 19 LEDs and 12
            // controllers gives 31 when each has one listener. The parameter numbers come from the
            // same block layout that cIPCtlrManager provides, not from constants of the test.
            const auto counts = cIPCtlrManager::KindCounts(kind);
            const auto blocks = cIPCtlrManager::ParameterBlocks(counts);
            for (int n = 0; n < counts.mLEDs; ++n)
                count += manager.GetNumberOfInformListItems(UWORD(blocks.mLEDColours + n));
            for (int n = 0; n < counts.mControllers; ++n)
                count += manager.GetNumberOfInformListItems(UWORD(blocks.mControllerValues + n));
        }
        return count;
    }
    void MakeForm()
    {
        mForm = std::make_unique<cIPCtlrSimulatorForm>(true, FormTestControlData(), nullptr);
        QCoreApplication::processEvents();
    }
    // Gives the kind of the one widget shown, -1 when none is, and -2 when more than one is; once
    // at -2 it stays there however many follow. It asks isHidden() because this fixture's
    // MakeForm() does not show the form, and isVisible() is false for a child of a form that is
    // not shown.
    int Visible() const
    {
        int shown = -1;
        for (int kind = 0; kind < cIPCtlrSimulatorForm::NUMBER_OF_KINDS; ++kind)
            if (!mForm->GetSimWidget(kind)->isHidden())
                shown = shown == -1 ? kind : -2;
        return shown;
    }

    // Declared first and so destroyed last: the form and the listeners below are gone before the
    // model is taken down. Keep this order when adding members.
    cTouchScreenModel mModel{1.0, cTouchScreenModel::UnlinkedIPCtlrMirrors()};
    cFormTestSwitchImages mImages;
    std::vector<std::unique_ptr<cListener>> mManagers;
    std::unique_ptr<cProbe> mWatch;
    std::unique_ptr<cIPCtlrSimulatorForm> mForm;
};

// A manager whose push switch `pushed` is held down: a synced listener of
// that switch is answered with the press, as the unit's manager answers,
// and every change that reaches the switch is counted.
class cHeldSwitchManager : public cListener
{
public:
    cHeldSwitchManager(const char *name, UWORD parameters, UWORD pushed) : cListener(name, parameters), mPushed(pushed)
    {
    }
    // Counts before passing the message on, and counts every message for the switch, even one that
    // carries the value it already has. A single write back from the simulator is therefore enough
    // to fail the test.
    void EntrypointMessage(cJTNetMessage &message) override
    {
        if (message.mMethod == mPushed)
            ++mChanges;
        cListener::EntrypointMessage(message);
    }
    // The base class handles the new link first. Only a link whose source is the held switch is
    // then answered, with one byte of value 1 sent to the method the linking object named; links
    // from other parameters get no extra reply.
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override
    {
        cListener::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        if (sourceMethod != mPushed)
            return;
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(1, 0);
        mMessage.mSource = GetHandle();
        SendReply(connectionId, handle, destinationMethod);
    }

    const UWORD mPushed;
    // Tests read this without taking the poll lock while messages may arrive on another thread, so
    // it has to stay atomic.
    std::atomic<int> mChanges{0};
};

// The page's look at a screen factor, with a real user profile manager.
class IPCtlrSimulatorFormLookTest : public testing::TestWithParam<double>
{
protected:
    IPCtlrSimulatorFormLookTest()
    {
        cSyscallPollLocker lock;
        mProfiles = std::make_unique<cPermissionProfiles>();
    }
    // The form goes before the profiles because its permission cover depends on them. The
    // selection is cleared as in the other fixture, since the UI manager is shared between tests.
    ~IPCtlrSimulatorFormLookTest() override
    {
        mForm.reset();
        UIManager()->SelectUnit(-1, IPCTLR_MANAGER_TYPE_0);
        QCoreApplication::processEvents();
        mProfiles.reset();
    }
    static cIPCtlrUIManager *UIManager() { return cUIManagerHolder::Instance()->GetVodAzuvIPCtlrUIManager(); }
    // Rounds to whole pixels, halves upwards: a length of 775 at factor 1.5 is 1162.5 and becomes
    // 1163. Expected sizes must go through this function to be compared exactly.
    int Scaled(int length) const { return qRound(length * GetParam()); }
    // Unlike the other fixture this one shows the form, so isVisible(), the geometry and childAt()
    // give real answers in the tests below.
    void MakeForm()
    {
        mForm = std::make_unique<cIPCtlrSimulatorForm>(true, FormTestControlData(), nullptr);
        mForm->show();
        QCoreApplication::processEvents();
    }

    cTouchScreenModel mModel{GetParam(), cTouchScreenModel::UnlinkedIPCtlrMirrors()};
    cFormTestSwitchImages mImages;
    std::unique_ptr<cPermissionProfiles> mProfiles;
    std::unique_ptr<cIPCtlrSimulatorForm> mForm;
};
} // namespace IPCtlrSimulatorFormTestDetail

using namespace IPCtlrSimulatorFormTestDetail;

// Covers the whole life of the links: made for the unit already selected, moved to another unit,
// and removed with the page.
TEST_F(IPCtlrSimulatorFormTest, TheSelectedNR5IsShownAndLinkedThenANewSelectionMovesTheLinks)
{
    cListener &nr5 = AddManager(IPCTLR_MANAGER_TYPE_0, 0);
    cListener &nr9 = AddManager(IPCTLR_MANAGER_TYPE_1, 3);
    // Selected before the form exists, so the form has to read the current selection when it is
    // built; no change signal will reach it for this one.
    UIManager()->SelectUnit(0, IPCTLR_MANAGER_TYPE_0);
    MakeForm();
    // The page name its help is found by.
    EXPECT_EQ(mForm->GetHelpName(), QStringLiteral("IPCtrlrSimulation"));
    EXPECT_EQ(Visible(), 0);
    EXPECT_EQ(mForm->GetSimWidget(0)->size(), QSize(510, 410));
    EXPECT_EQ(mForm->GetSimWidget(0)->GetNamePrefix(), "SB Sim NR5 ");
    // Nineteen LEDs and twelve controllers, each linked once.
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return LEDListeners(nr5, 0) == 19 + 12; }));
    EXPECT_EQ(mForm->GetLinkedKind(), 0);
    EXPECT_EQ(mForm->GetLinkedUnit(), 0);

    UIManager()->SelectUnit(3, IPCTLR_MANAGER_TYPE_1);
    // Both managers happen to need 31 links, here 23 LEDs and 8 controllers. Only the new unit is
    // waited for; the next check then reads the old unit at once, which holds only if its links
    // were removed before the new ones were made.
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return LEDListeners(nr9, 1) == 23 + 8; }));
    EXPECT_EQ(LEDListeners(nr5, 0), 0) << "the NR5's links stayed";
    EXPECT_EQ(Visible(), 1);
    EXPECT_EQ(mForm->GetLinkedKind(), 1);
    EXPECT_EQ(mForm->GetLinkedUnit(), 3);

    // The page goes: its links go with it.
    mForm.reset();
    // The listener outlives the form, so its inform lists can still be counted. The removal is
    // waited for because it need not be finished when the form's destructor returns.
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return LEDListeners(nr9, 1) == 0; }));
}

TEST_F(IPCtlrSimulatorFormTest, AHeldPushSwitchOfTheManagerShowsPressedOnTheSimulatorAndNothingGoesBack)
{
    namespace Unit = NRUnitObjectsProtocol;
    // mPushSwitches is the first parameter of the push switch block, so the manager below holds
    // down the first switch, the same one whose key is built with number 1 further down.
    const auto blocks = cIPCtlrManager::ParameterBlocks(cIPCtlrManager::KindCounts(IPCTLR_MANAGER_TYPE_0));
    cHeldSwitchManager *held = nullptr;
    cProbe *watch = nullptr;
    {
        cSyscallPollLocker lock;
        // The fixture takes ownership of both objects, and the raw pointers kept here stay usable
        // until TearDown(). The ordinary AddManager() is not used because it would create a plain
        // listener that never reports a held switch.
        auto manager = std::make_unique<cHeldSwitchManager>(Manager(IPCTLR_MANAGER_TYPE_0, 0).c_str(),
                                                            IPH::ManagerParameters(IPCTLR_MANAGER_TYPE_0),
                                                            UWORD(blocks.mPushSwitches));
        held = manager.get();
        mManagers.push_back(std::move(manager));
        auto probe = std::make_unique<cProbe>("Simulated Push Switch Watch", 4);
        watch = probe.get();
        mWatch = std::move(probe);
    }
    UIManager()->SelectUnit(0, IPCTLR_MANAGER_TYPE_0);
    MakeForm();
    // The page's links must be in place before the simulated switch is read, or its value could
    // still be the released one it starts with.
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return LEDListeners(*held, 0) == 19 + 12; }));

    // The simulator's first push switch, read through a synced link of its own.
    char key[64] = {};
    std::snprintf(key, sizeof key, Unit::MULTI_CC_SWITCH, 1);
    const std::string simulated(
        cControlData::ApplyPrefix(TOUCHSCREEN_PROCESSING, (std::string("SB Sim NR5 ") + key).c_str()).mName);
    {
        cSyscallPollLocker lock;
        // The lookup proves that the simulated switch exists under its prefixed name. Without it a
        // wrong name would leave the link request waiting for a missing object, and the failure
        // would only appear as a timeout.
        ASSERT_NE(gRegistryRouter->FindObjectByName(simulated.c_str()), nullptr);
        ASSERT_TRUE(RequestParameterLink(simulated, Unit::P_STATE, "Simulated Push Switch Watch", 0x1000, true, false));
    }
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return !watch->ReceivedWithMethod(0x1000).empty(); }));
    // Several states may have arrived, so the last one is judged. The payload is checked for being
    // empty before its first byte is read.
    const std::vector<sReceived> states = watch->ReceivedWithMethod(0x1000);
    ASSERT_FALSE(states.back().mPayload.empty());
    EXPECT_EQ(states.back().mPayload[0], 1) << "the simulator took the manager's held switch";
    // The link has to carry the state from the manager to the simulator when it is made. In the
    // other direction, the simulator's released switch would overwrite the key the user is
    // holding.
    EXPECT_EQ(held->mChanges, 0) << "linking wrote the simulator's switch into the manager";
}

TEST_F(IPCtlrSimulatorFormTest, AGPIOUnitGetsOnlyItsKeysAndLEDs)
{
    cListener &gpio = AddManager(IPH::GPIO_MANAGER_TYPE, 1);
    UIManager()->SelectUnit(1, IPCTLR_MANAGER_TYPE_GPIO);
    MakeForm();
    EXPECT_EQ(Visible(), 3);
    // Eight is one listener on the colour of each output. The wait also makes sure that linking is
    // under way before the keys are examined.
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return LEDListeners(gpio, IPH::GPIO_MANAGER_TYPE) == 8; }));
    // The keys inform the manager's inputs.
    char key[64] = {};
    std::snprintf(key, sizeof key, GPIO::UNIT_SOFT_SWITCH, 1);
    const std::string simulated = std::string("SB Sim NRG9 ") + key;
    cSyscallPollLocker lock;
    // The lock is held from here to the end of the test because the object found is still read
    // through the pointer. That is possible only because no wait follows.
    cNetObject *first =
        gRegistryRouter->FindObjectByName(cControlData::ApplyPrefix(TOUCHSCREEN_PROCESSING, simulated.c_str()));
    ASSERT_NE(first, nullptr);
    // The direction is the reverse of the LEDs: the list belongs to the simulated key, and its
    // single entry is the manager. Two entries would send each press twice.
    EXPECT_EQ(first->GetNumberOfInformListItems(GPIO::UNIT_P_STATE), 1);
}

TEST_F(IPCtlrSimulatorFormTest, WhileTheBuilderIsBusyOnlyTheNewestSelectionIsLinked)
{
    cListener &first = AddManager(IPCTLR_MANAGER_TYPE_0, 1);
    cListener &second = AddManager(IPCTLR_MANAGER_TYPE_1, 2);
    cListener &third = AddManager(IPCTLR_MANAGER_TYPE_0, 5);
    // The form is made with no unit selected, and the core settles, so the only thing that can
    // keep the builder busy afterwards is the request made below.
    MakeForm();
    ASSERT_TRUE(cCoreRunner::Settle());
    // A link whose object is still missing holds the builder busy.
    const char *late = "Simulator Test Late Object";
    {
        cSyscallPollLocker lock;
        // The missing object is the source and the first manager the destination, so this link
        // never appears in that manager's own inform lists. The count of 0 expected for it at the
        // end is not disturbed.
        ASSERT_TRUE(RequestParameterLink(late, PARAMETER_BASE, Manager(0, 1), PARAMETER_BASE, false, false));
    }
    ASSERT_TRUE(cTouchScreenModel::Until([] { return gSystemBuilder->IsBusy(); }));

    QElapsedTimer timer;
    timer.start();
    // Three selections follow each other without events in between, and the timer covers them
    // together with their handling. The middle one is of another kind, so a page that kept a stale
    // kind or unit would be noticed.
    UIManager()->SelectUnit(1, IPCTLR_MANAGER_TYPE_0);
    UIManager()->SelectUnit(2, IPCTLR_MANAGER_TYPE_1);
    UIManager()->SelectUnit(5, IPCTLR_MANAGER_TYPE_0);
    QCoreApplication::processEvents();
    EXPECT_LT(timer.elapsed(), 500) << "the GUI thread waited for the builder";
    EXPECT_TRUE(mForm->IsLinkPending());
    // -1 means that no unit is linked yet: while the wait is pending, the page must not report the
    // unit it is going to link.
    EXPECT_EQ(mForm->GetLinkedKind(), -1);

    // The wait gives up on the builder after its limit and links the last.
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return !mForm->IsLinkPending(); }));
    EXPECT_EQ(mForm->GetLinkedKind(), 0);
    EXPECT_EQ(mForm->GetLinkedUnit(), 5);
    std::unique_ptr<cListener> lateObject;
    {
        cSyscallPollLocker lock;
        lateObject = std::make_unique<cListener>(late, 2);
    }
    // The builder looks for the missing object again on its ticks.
    ASSERT_TRUE(cCoreRunner::WaitWithEvents([&] { return LEDListeners(third, 0) == 19 + 12; }));
    // Settling first gives any link still queued for the two skipped units time to appear. Without
    // it the zero counts could pass too early.
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(LEDListeners(first, 0), 0);
    EXPECT_EQ(LEDListeners(second, 1), 0);
    // The late object is reset by hand because it was declared before this lock: left to the end
    // of the scope, it would be destroyed after the lock had been released.
    cSyscallPollLocker lock;
    lateObject.reset();
}

TEST_P(IPCtlrSimulatorFormLookTest, EachModelSitsCentredOnTheTitledBackground)
{
    UIManager()->SelectUnit(0, IPCTLR_MANAGER_TYPE_0);
    MakeForm();
    EXPECT_EQ(mForm->size(), QSize(Scaled(775), Scaled(520)));
    QWidget *frame = mForm->GetBackgroundFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->objectName(), QStringLiteral("mBackgroundFrame"));
    EXPECT_EQ(mForm->GetBackground()->parentWidget(), frame);
    EXPECT_TRUE(mForm->GetBackground()->isVisible());
    // The background fills the page but for a small margin all round.
    EXPECT_LE(frame->x(), Scaled(10));
    EXPECT_LE(frame->y(), Scaled(16));
    // right() is the last pixel inside the frame, x + width - 1, so the limit is one more than the
    // margin: at factor 1 a bound of width - 11 allows 10 pixels, the same as on the left. The
    // vertical check works alike with 17 and 16.
    EXPECT_GE(frame->geometry().right(), mForm->width() - Scaled(11));
    EXPECT_GE(frame->geometry().bottom(), mForm->height() - Scaled(17));
    struct sCase
    {
        eIPControllerManagerType mType;
        QSize mSize;
    };
    // Sizes are given at factor 1 and scaled in the loop. The GPIO case must stay last, because
    // the resize check after the loop works on the widget left showing.
    const sCase cases[] = {{IPCTLR_MANAGER_TYPE_0, {510, 410}},
                           {IPCTLR_MANAGER_TYPE_1, {640, 430}},
                           {IPCTLR_MANAGER_TYPE_2, {190, 280}},
                           {IPCTLR_MANAGER_TYPE_GPIO, {710, 200}}};
    for (const sCase &c : cases)
    {
        UIManager()->SelectUnit(0, c.mType);
        QCoreApplication::processEvents();
        cIPCtlrSimWidget *shown = mForm->GetSimWidget(int(c.mType));
        ASSERT_TRUE(shown->isVisible()) << c.mType;
        const QSize size(Scaled(c.mSize.width()), Scaled(c.mSize.height()));
        EXPECT_EQ(shown->size(), size) << c.mType;
        // One pixel of play is needed because centres are whole numbers. At factor 1 the page is
        // 775 wide with its centre at 387, while a 510 wide widget placed at 132 has its centre at
        // 386.
        EXPECT_NEAR(shown->geometry().center().x(), mForm->rect().center().x(), 1.0) << c.mType;
        EXPECT_NEAR(shown->geometry().center().y(), mForm->rect().center().y(), 1.0) << c.mType;
        EXPECT_TRUE(frame->geometry().contains(shown->geometry())) << c.mType << " reaches past the background";
        const std::vector<TextFit::sMisfit> misfits = TextFit::Check(mForm.get(), QStringLiteral("simulator"));
        EXPECT_TRUE(misfits.empty()) << TextFit::Describe(misfits).toStdString();
    }
    // A container that gives the page another size keeps it centred.
    mForm->resize(mForm->width() - Scaled(20), mForm->height() - Scaled(30));
    // No events are processed after the resize, so the page has to centre the widget during the
    // resize itself. The widget keeps its size; only its position may change.
    cIPCtlrSimWidget *shown = mForm->GetSimWidget(IPCTLR_MANAGER_TYPE_GPIO);
    EXPECT_EQ(shown->size(), QSize(Scaled(710), Scaled(200)));
    EXPECT_NEAR(shown->geometry().center().x(), mForm->rect().center().x(), 1.0);
    EXPECT_NEAR(shown->geometry().center().y(), mForm->rect().center().y(), 1.0);
}

TEST_P(IPCtlrSimulatorFormLookTest, AUserWithoutTheSimulatorPermissionFindsThePageLocked)
{
    MakeForm();
    cPermissionBlockingWidget *block = mForm->GetPermissionBlock();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->GetPermission(), PERMISSION_43_IP_CONTROLLER_SIMULATOR);
    EXPECT_EQ(block->GetTarget(), mForm.get());
    EXPECT_FALSE(block->IsBlocking());
    // Refusing the neighbouring permission first shows that the cover reacts to its own number and
    // not to every change of the profile.
    mProfiles->Refuse({42});
    QCoreApplication::processEvents();
    EXPECT_FALSE(block->IsBlocking()) << "another permission locked the page";
    mProfiles->Refuse({43}, 2);
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return block->IsBlocking(); }));
    EXPECT_EQ(block->geometry(), mForm->rect());
    // It lies over the simulator: a press on the panel reaches the cover.
    cIPCtlrSimWidget *shown = mForm->GetSimWidget(0);
    ASSERT_TRUE(shown->isVisible());
    const QPoint centre = shown->geometry().center();
    // childAt() returns the topmost visible child at a point, so getting the cover here proves it
    // is stacked above the simulator, not merely visible at the right size.
    EXPECT_EQ(mForm->childAt(centre), block);
}

INSTANTIATE_TEST_SUITE_P(Factors, IPCtlrSimulatorFormLookTest, testing::Values(1.0, 1.5));
