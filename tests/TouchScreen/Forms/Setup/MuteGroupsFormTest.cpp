// The mute groups page offscreen on a running core with stand-ins for the
// rack objects it links to: its switches follow the group and the PAFL bus
// shown, its grid holds one entry per member kind, the tab dots follow
// membership, and the grid is rebuilt on a configuration change.
#include "TouchScreen/Forms/Setup/MuteGroups/MuteGroupsForm.h"

#include "JTNet/Core/RegistryRouter.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/MuteGroupsScreenProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Forms/Setup/MuteGroups/MuteGroupsQuickWidget.h"

#include "Support/QtPrinters.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"
#include "TouchScreen/Forms/Setup/MuteGroupsRackObjects.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTest>

#include <memory>
#include <string>

namespace MuteGroupsFormTestDetail
{
namespace MGP = MuteGroupsScreenProtocol;

// The record is static, so the address handed to cControlData stays valid after the return, and
// repeated calls give out the same record. A form built from it registers its drivers under the
// prefix "Se " instead of "Pr ", so it can stand beside the fixture's form.
cControlData SettingsControlData()
{
    static cControlData::cControlDataInternal record{nullptr, 0, TOUCHSCREEN_SETTINGS, nullptr};
    return cControlData(&record);
}

// The grid's cells in the visual tree (the repeater does not parent them).
QList<QQuickItem *> Cells(QQuickItem *item)
{
    // A depth-first walk over childItems() that keeps the items whose object name starts with the
    // cell prefix, and looks below a match as well. A null item gives an empty list, so a caller
    // sees a count of 0 and not a crash.
    QList<QQuickItem *> cells;
    if (item == nullptr)
        return cells;
    for (QQuickItem *child : item->childItems())
    {
        if (child->objectName().startsWith(QLatin1String("muteGroupSwitch_")))
            cells << child;
        cells += Cells(child);
    }
    return cells;
}

// The parameter is the scale the model is built with. The fixture keeps a form, the probes it
// links to and the core model alive together, and the tests read the probes to learn which
// parameter a switch is linked to.
class MuteGroupsFormTest : public testing::TestWithParam<double>
{
protected:
    // The order matters. The form needs the model, and the group is chosen before Provide()
    // because that reads the object names of the form's entries and skips the empty ones. Settle()
    // then lets the new links finish before a test presses anything.
    void SetUp() override
    {
        mModel = std::make_unique<cTouchScreenModel>(GetParam());
        mForm = std::make_unique<cMuteGroupsForm>(FormTestControlData(), nullptr);
        mForm->SetMuteGroupNumber(0);
        mObjects->Provide(mForm.get());
        ASSERT_TRUE(cCoreRunner::Settle());
        // A borrowed pointer into mObjects, which stays the owner. Find() gives null for a name
        // that was not provided, and the assertion stops the test there, before PressAndSee()
        // would use it.
        mRack = mObjects->Find(DCALevelsAndMutesProtocol::OBJECT_NAME);
        ASSERT_NE(mRack, nullptr);
    }
    void TearDown() override
    {
        // The form goes first, and the event pass then delivers what it left queued while the
        // probes and the model still exist. The probes follow, and the model they run on goes
        // last.
        mForm.reset();
        QCoreApplication::processEvents();
        mObjects.reset();
        mModel.reset();
    }
    // What a press of the switch writes to the rack, by parameter.
    std::vector<UWORD> PressAndSee(cSwitchWidget *widget)
    {
        // The switch's first reading, then its new state on the next tick.
        EXPECT_TRUE(cCoreRunner::Tick());
        // Drops what linking and the first reading have sent, so that what is received from here
        // on comes from the press.
        mRack->Clear();
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        EXPECT_TRUE(cCoreRunner::Tick());
        // Methods numbered below Mute(0) are filtered out and repeats are kept. Tests compare the
        // whole vector, so a switch still linked to its old group as well would show up as a
        // second entry and fail, and a dead switch as an empty list.
        std::vector<UWORD> methods;
        for (const sReceived &r : mRack->Received())
            if (r.mMethod >= MGP::Mute(0))
                methods.push_back(r.mMethod);
        return methods;
    }

    // Members are destroyed in reverse order, so even without TearDown() the form would go before
    // the probes and the probes before the model.
    std::unique_ptr<cTouchScreenModel> mModel;
    cFormTestSwitchImages mImages;
    std::unique_ptr<cRackObjects> mObjects = std::make_unique<cRackObjects>();
    std::unique_ptr<cMuteGroupsForm> mForm;
    cProbe *mRack = nullptr;
};
} // namespace MuteGroupsFormTestDetail

namespace
{
using namespace MuteGroupsFormTestDetail;

TEST_P(MuteGroupsFormTest, ThePageIsNamedAndPlacedAndItsSoftKeyJumpIsHiddenOnTheProcessingScreen)
{
    EXPECT_EQ(mForm->objectName(), QStringLiteral("Mute Groups Form"));
    EXPECT_EQ(mForm->GetHelpName(), QStringLiteral("MuteGroups"));
    EXPECT_EQ(mForm->GetQuickWidget()->objectName(), QStringLiteral("mMuteGroupsQuickWidget"));
    // The expected rectangle is in design pixels and goes through the scaling helper, so one
    // expectation serves both scales.
    EXPECT_EQ(mForm->GetQuickWidget()->geometry(),
              cQVTScreenScaling::GetScaledGeometry(QRect(QPoint(3, 70), QPoint(766, 498))));
    EXPECT_EQ(mForm->size(), cQVTScreenScaling::GetScaledGeometry(QRect(0, 0, 770, 502)).size());
    EXPECT_EQ(mForm->GetMuteSwitch()->GetLabelText(), QStringLiteral("Mute"));
    EXPECT_EQ(mForm->GetPAFLSwitch()->GetLabelText(), QStringLiteral("PAFL"));
    EXPECT_EQ(mForm->GetJumpToSoftKeyButton()->GetLabelText(), QStringLiteral("SoftKey Setup"));
    // A widget reports itself invisible until its window is shown. Without show() the next check
    // would pass even for a button that was not hidden.
    mForm->show();
    EXPECT_FALSE(mForm->GetJumpToSoftKeyButton()->isVisible());
    // Groups are numbered from 0 inside and from 1 in the title, so group 0 reads "Mute Group 1".
    EXPECT_EQ(mForm->GetTitleLabel()->GetText(), QStringLiteral("Mute Group 1"));
    for (const char *name : {MGP::MUTE_SWITCH_NAME, MGP::PAFL_SWITCH_NAME, MGP::SURFACE_PAFL_DRIVER_NAME})
    {
        // The registry is searched with the core's polling held off. The lock is taken anew for
        // each name and is gone before the second form is built.
        cSyscallPollLocker lock;
        EXPECT_NE(gRegistryRouter->FindObjectByName((std::string("Pr ") + name).c_str()), nullptr) << name;
    }
    // The settings screen has the jump.
    std::unique_ptr<cMuteGroupsForm> settings;
    {
        // Its drivers carry the settings screen's prefix, beside this one's.
        settings = std::make_unique<cMuteGroupsForm>(SettingsControlData(), nullptr);
    }
    settings->show();
    EXPECT_TRUE(settings->GetJumpToSoftKeyButton()->isVisible());
    // Declared after the settings form, so it is released before that form is destroyed at the end
    // of the test.
    cSyscallPollLocker lock;
    EXPECT_NE(gRegistryRouter->FindObjectByName((std::string("Se ") + MGP::MUTE_SWITCH_NAME).c_str()), nullptr);
}

TEST_P(MuteGroupsFormTest, AnotherGroupTakesTheSwitchesOffTheOldGroupsParametersOntoItsOwn)
{
    mForm->show();
    // The fixture left the switches on group 0. Two moves, 0 to 2 and 2 to 4, show that leaving a
    // group works from a group chosen later as well as from the first.
    mForm->SetMuteGroupNumber(2);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(PressAndSee(mForm->GetMuteSwitch()), std::vector<UWORD>{MGP::Mute(2)});
    EXPECT_EQ(PressAndSee(mForm->GetPAFLSwitch()), std::vector<UWORD>{MGP::PAFL(2, mForm->GetPAFLBusNumber())});
    mForm->SetMuteGroupNumber(4);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(mForm->GetTitleLabel()->GetText(), QStringLiteral("Mute Group 5"));
    EXPECT_EQ(PressAndSee(mForm->GetMuteSwitch()), std::vector<UWORD>{MGP::Mute(4)});
    EXPECT_EQ(PressAndSee(mForm->GetPAFLSwitch()), std::vector<UWORD>{MGP::PAFL(4, mForm->GetPAFLBusNumber())});

    // A group past the eighth is refused.
    testing::internal::CaptureStdout();
    // Numbers run from 0 to 7, so 8 is the first one refused. The refusal is seen in the printed
    // message and in the form and its grid both staying on group 4.
    mForm->SetMuteGroupNumber(8);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Invalid Mute Group - 8"), std::string::npos) << out;
    EXPECT_EQ(mForm->GetMuteGroupNumber(), 4);
    EXPECT_EQ(mForm->GetQuickWidget()->GetMuteGroupNumber(), 4);
}

TEST_P(MuteGroupsFormTest, TheSurfacesPAFLBusMovesOnlyThePAFLSwitchAndABusPastTheLastIsRefused)
{
    mForm->show();
    mForm->SetMuteGroupNumber(1);
    ASSERT_TRUE(cCoreRunner::Settle());
    // The new bus number passes through the core and then through the Qt event loop before the
    // form knows it, hence the Settle() and the pumped wait. The Settle() after the wait lets the
    // PAFL switch finish its new link before it is pressed.
    mModel->mBankSwitcher->ChangeByte(BankSwitcherProtocol::PARAM_PAFL_NUMBER, 3);
    ASSERT_TRUE(cCoreRunner::Settle());
    ASSERT_TRUE(WaitFor(
        [&]
        {
            QCoreApplication::processEvents();
            return mForm->GetPAFLBusNumber() == 3;
        }));
    ASSERT_TRUE(cCoreRunner::Settle());
    // The parameter depends on group and bus together: PAFL(1, 3) shows that the bus moved while
    // group 1 was kept. The mute parameter takes the group alone, so it stays at Mute(1).
    EXPECT_EQ(PressAndSee(mForm->GetPAFLSwitch()), std::vector<UWORD>{MGP::PAFL(1, 3)});
    EXPECT_EQ(PressAndSee(mForm->GetMuteSwitch()), std::vector<UWORD>{MGP::Mute(1)});

    // Bus 12 would name a parameter past the PAFL block.
    testing::internal::CaptureStdout();
    mModel->mBankSwitcher->ChangeByte(BankSwitcherProtocol::PARAM_PAFL_NUMBER, 12);
    ASSERT_TRUE(cCoreRunner::Settle());
    // A refused bus changes nothing that could be waited for, so a fixed number of event passes
    // gives the notice time to arrive before the captured output is read.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("PAFL bus 12 out of range"), std::string::npos) << out;
    EXPECT_EQ(mForm->GetPAFLBusNumber(), 3);
    EXPECT_EQ(PressAndSee(mForm->GetPAFLSwitch()), std::vector<UWORD>{MGP::PAFL(1, 3)});
}

TEST_P(MuteGroupsFormTest, TheGridHoldsEveryChannelOfEachKindAndATabDotFollowsMembership)
{
    cMuteGroupsQuickWidget *grid = mForm->GetQuickWidget();
    cChannelManager *channels = cUIManagerHolder::Instance()->GetChannelManager();
    ASSERT_NE(channels, nullptr);
    // The expected sizes come from the channel manager and not from constants, so the check
    // follows whatever configuration the model runs with.
    EXPECT_EQ(grid->GetEntries(0).size(), channels->GetChannels(INPUT_CHANNEL).size());
    EXPECT_EQ(grid->GetEntries(5).size(), channels->GetChannels(MAIN_CHANNEL).size());
    ASSERT_FALSE(grid->GetEntries(0).isEmpty());
    for (int tab = 0; tab < cMuteGroupsQuickWidget::NUMBER_OF_TABS; ++tab)
        EXPECT_FALSE(grid->TabDotted(tab)) << tab;

    // Counts the change signal apart from the value, because a view bound to the property would
    // keep an old dot if the value changed silently.
    int dotSignals = 0;
    QObject::connect(grid, &cMuteGroupsQuickWidget::InputTabDottedChanged, [&] { ++dotSignals; });
    cRoutingSendData *entry = grid->GetEntries(0).at(1);
    // The dot follows through the event loop, so both directions are waited for. Taking the one
    // member out again must clear the dot, which shows that it reflects current membership and not
    // that a member was once added.
    entry->setSendOn(true);
    EXPECT_TRUE(WaitFor(
        [&]
        {
            QCoreApplication::processEvents();
            return grid->InputTabDotted();
        }));
    EXPECT_GT(dotSignals, 0);
    EXPECT_FALSE(grid->MatrixTabDotted());
    entry->setSendOn(false);
    EXPECT_TRUE(WaitFor(
        [&]
        {
            QCoreApplication::processEvents();
            return !grid->InputTabDotted();
        }));

    // The view shows one switch per entry of the tab chosen.
    mForm->show();
    QQuickItem *root = grid->rootObject();
    ASSERT_NE(root, nullptr);
    // The event pass lets the view create or drop its cells after a tab change before they are
    // counted.
    const auto switches = [&]
    {
        QCoreApplication::processEvents();
        return Cells(root).size();
    };
    EXPECT_EQ(switches(), grid->GetEntries(0).size());
    grid->setTabId(2);
    EXPECT_EQ(switches(), grid->GetEntries(2).size());
}

TEST_P(MuteGroupsFormTest, WithoutTheAssignmentPermissionEveryCellIsRefused)
{
    cMuteGroupsQuickWidget *grid = mForm->GetQuickWidget();
    mForm->show();
    QQuickItem *root = grid->rootObject();
    ASSERT_NE(root, nullptr);
    // Returns permitted and refused cells as a pair. With both counts compared, a grid that lost
    // its cells cannot pass as one where none is refused.
    const auto permitted = [&]
    {
        QCoreApplication::processEvents();
        int yes = 0, no = 0;
        for (QQuickItem *item : Cells(root))
            (item->property("havePermission").toBool() ? yes : no)++;
        return std::make_pair(yes, no);
    };
    const int cells = grid->GetEntries(0).size();
    EXPECT_EQ(permitted(), std::make_pair(cells, 0));
    // Losing permission 7 must leave the cells alone, while 39 is the one that turns them all,
    // both off and on again.
    grid->PermissionChanged(false, eUserPermissions(7));
    EXPECT_EQ(permitted(), std::make_pair(cells, 0));
    grid->PermissionChanged(false, eUserPermissions(39));
    EXPECT_FALSE(grid->haveMuteGroupAssignmentPermission());
    EXPECT_EQ(permitted(), std::make_pair(0, cells));
    grid->PermissionChanged(true, eUserPermissions(39));
    EXPECT_EQ(permitted(), std::make_pair(cells, 0));
}

TEST_P(MuteGroupsFormTest, AConfigurationChangeRebuildsTheGridAndASecondInitIsRefused)
{
    cMuteGroupsQuickWidget *grid = mForm->GetQuickWidget();
    // The count is compared relative to this reading, so the test does not depend on how many
    // builds came before.
    const int built = grid->GetBuildCount();
    emit cUIManagerHolder::Instance()->MixerConfigurationChanged(true);
    ASSERT_TRUE(WaitFor(
        [&]
        {
            QCoreApplication::processEvents();
            return grid->GetBuildCount() == built + 1;
        }));
    EXPECT_EQ(grid->GetMuteGroupNumber(), 0);
    EXPECT_FALSE(grid->GetEntries(0).isEmpty());
    // The rebuilt entries have queued links of their own. Provide() adds probes just for names not
    // seen before, then ticks until the builder is idle or the wait limit has passed.
    mObjects->Provide(mForm.get());
    ASSERT_TRUE(cCoreRunner::Settle());

    testing::internal::CaptureStdout();
    grid->Init();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Trying to initialize cMuteGroupsQuickWidget twice"), std::string::npos) << out;
}

TEST_P(MuteGroupsFormTest, ARebuildBeforeAnyGroupWasShownHasNothingToLinkTo)
{
    // No group is set on this form, unlike the fixture's. Being a local, it is destroyed before
    // TearDown() takes the model away, and the reset of the already empty mForm there does
    // nothing.
    std::unique_ptr<cMuteGroupsForm> fresh;
    mForm.reset();
    fresh = std::make_unique<cMuteGroupsForm>(FormTestControlData(), nullptr);
    testing::internal::CaptureStdout();
    // Building the form counts as the first build, so this one is complete when the count reaches
    // 2.
    fresh->GetQuickWidget()->Reconstruct();
    // Once the builder is idle: it may still be taking the old page's links.
    const bool rebuilt = WaitFor(
        [&]
        {
            QCoreApplication::processEvents();
            return fresh->GetQuickWidget()->GetBuildCount() == 2;
        });
    // The capture is ended before the result of the wait is checked, so standard output is
    // restored even when the rebuild did not come.
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(rebuilt);
    EXPECT_NE(out.find("Trying to link to invalid channel"), std::string::npos) << out;
}

// Each test runs twice, once unscaled and once at 1.25.
INSTANTIATE_TEST_SUITE_P(Scales, MuteGroupsFormTest, testing::Values(1.0, 1.25));
} // namespace
