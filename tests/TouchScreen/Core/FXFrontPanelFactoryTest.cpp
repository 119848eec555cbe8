// The FX screen's front panels on the real FX rack model and the real FX
// screen, offscreen, with stand-ins of the rack's FX managers: a program of
// the same model resets the unit's panel in place, another model replaces
// it (its net objects going with it) and shows the new one only where its
// unit is the one on show, and the "Parameters" overlay blocks touches on
// an effect's panel for a user who lacks that permission and lets them
// through once the user has it.
#include "FXPanelRig.h"

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "QVTCommon/Protocol/MonitorManagerProtocol.h"
#include "QVTCommon/Protocol/UserIdentificationProtocol.h"
#include "QVTCommon/Protocol/UserProfileManagerProtocol.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QVTCommon/UserProfile/UserProfile.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/FXGUIIdentity.h"
#include "QVTQtGUIComponents/FXUnits/PitchDoublerControlUnit.h"
#include "QVTQtGUIComponents/FXUnits/UserControlSwitch.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include "Support/WaitLimits.h"
#include "TouchScreen/Forms/Processing/InsertsTestModel.h"
#include "TouchScreenModel.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace FXFrontPanelFactoryTestDetail
{
using Rig = cFXPanelRig;
constexpr eUserPermissions PARAMETERS = eUserPermissions(26);

cFXUnit *Unit(int n) { return Rig::Unit(n); }

// The insert page's panel of FX unit 4 (3 from 0) on insert A of input 3.
cFormBase *InsertPanel(cInsertForm *form) { return form->GetFXControlUnit(3); }

// The net objects whose names carry `unitName` ("FXForm Echo").
std::set<std::string> NamedAfter(const std::string &unitName)
{
    std::set<std::string> found;
    for (const std::string &name : Rig::Objects())
        if (name.find(unitName) != std::string::npos)
            found.insert(name);
    return found;
}
} // namespace FXFrontPanelFactoryTestDetail

class FXFrontPanelFactoryTest : public testing::TestWithParam<double>
{
protected:
    void SetUp() override
    {
        mRig = std::make_unique<cFXPanelRig>(GetParam());
        ASSERT_TRUE(mRig->StandInsComplete());
        // Some models' panels listen to the rack's monitor manager: without
        // it their links would hold every later one up.
        mRig->AddStandIn(MonitorManagerProtocol::OBJECT_NAME, 0x200);
    }
    void TearDown() override
    {
        mForm.reset();
        if (mUsers != nullptr)
        {
            cUIManagerHolder::Instance()->SetUserProfileManager(nullptr);
            cSyscallPollLocker lock;
            mUsers.reset();
        }
        mRig.reset();
    }
    // The FX screen, shown, with unit 1 selected on its front side.
    void MakeScreen()
    {
        mForm = std::make_unique<cFXForm>(cFXPanelRig::ControlData(), nullptr);
        mForm->show();
        mForm->AboutToShowForm();
        QCoreApplication::processEvents();
        // The screen's links to the rack objects the rig lacks (its return
        // PEQs) never get made: the builder drops them, so that a rebuild
        // need not wait for a builder stuck on them.
        cSyscallPollLocker lock;
        gSystemBuilder->AbortAllLinksAndExitbusy();
    }
    cFXControlUnitBase *Front(int unit) const
    {
        return qobject_cast<cFXControlUnitBase *>(mForm->GetUnitStrip(unit).mFrontPanel);
    }
    // Unit `unit` (0-based) takes `program`, as when the FX manager loaded
    // it, and the screen has followed.
    bool Loads(int unit, int program)
    {
        FXFrontPanelFactoryTestDetail::Unit(unit)->UpdateProgramType(eIFXDSPProgType(program));
        return cTouchScreenModel::Until([&] { return !mForm->IsRebuildPending(); }, WaitLimits::ConditionMs());
    }

    // A touch on `widget`'s centre as the window system delivers it: to
    // whatever lies on top there.
    static void Touch(QWidget *widget)
    {
        QWidget *top = widget->window();
        ASSERT_NE(top->windowHandle(), nullptr);
        const QPoint at = widget->mapTo(top, widget->rect().center());
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        QCoreApplication::processEvents();
    }

    std::unique_ptr<cFXPanelRig> mRig;
    std::unique_ptr<cFXForm> mForm;
    tNetObjectPtr<cUIUserProfileManager> mUsers;
};

// A program of the model the panel was built for keeps the panel object
// and resets it, once; the panel stays on show.
TEST_P(FXFrontPanelFactoryTest, AProgramOfTheSameModelResetsThePanelInPlace)
{
    struct sCase
    {
        int mFirst;
        int mSecond;
        const char *mClass;
    };
    // The empty rack's two programs, and two of the reverb's.
    const sCase cases[] = {{1, 0, "cNullFXControlUnit"}, {2, 3, "cQRV1FXControlUnit"}};
    MakeScreen();
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mClass);
        ASSERT_TRUE(Loads(0, c.mFirst));
        cFXControlUnitBase *panel = Front(0);
        ASSERT_NE(panel, nullptr);
        ASSERT_STREQ(panel->metaObject()->className(), c.mClass);
        const QPointer<cFXControlUnitBase> watch(panel);
        const int resets = panel->GetResetCount();
        ASSERT_TRUE(Loads(0, c.mSecond));
        ASSERT_FALSE(watch.isNull()) << "the panel was deleted";
        EXPECT_EQ(Front(0), panel);
        EXPECT_EQ(panel->GetResetCount(), resets + 1);
        EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(mForm->GetCurrentChild(), panel);
    }
}

// Each model in turn on unit 1, the one on show: the screen deletes the
// old panel, whose net objects go at once, and shows the new one of the
// model's class at the panel's place, guarded by the "Parameters" overlay
// over the whole panel unless it is the empty slot's. The distortion model
// gets the test panel. Back on the empty slot no control of unit 1 is left.
TEST_P(FXFrontPanelFactoryTest, AnotherModelReplacesThePanelAndTakesItsObjectsWithIt)
{
    using namespace FXFrontPanelFactoryTestDetail;
    struct sCase
    {
        int mProgram;
        const char *mClass;
    };
    const sCase cases[] = {{36, "cEchoControlUnit"},          {21, "cDeEsserControlUnit"},
                           {14, "cGatedVerbControlUnit"},     {39, "cDimensionControlUnit"},
                           {26, "cPitchDoublerControlUnit"},  {33, "cTestFXControlUnit"},
                           {0, "cNullFXControlUnit"}};
    MakeScreen();
    QPointer<cFXControlUnitBase> old = Front(0);
    ASSERT_FALSE(old.isNull());
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mClass);
        const std::string oldName = old->GetUnitName();
        ASSERT_TRUE(Loads(0, c.mProgram));
        EXPECT_TRUE(old.isNull()) << "the old panel stayed";
        EXPECT_TRUE(NamedAfter(oldName + " ").empty()) << "the old panel's objects stayed, as "
                                                       << *NamedAfter(oldName + " ").begin();
        cFXControlUnitBase *panel = Front(0);
        ASSERT_NE(panel, nullptr);
        EXPECT_STREQ(panel->metaObject()->className(), c.mClass);
        EXPECT_EQ(panel->GetFXUnitType(), Unit(0)->GetFXUnitType());
        EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(mForm->GetCurrentChild(), panel);
        EXPECT_EQ(panel->pos(), QPoint(0, int(150 * cScreenScaling::GetScalingFactor())));
        EXPECT_EQ(panel->size(), cFXGUIIdentity::GetFXSize());
        cPermissionBlockingWidget *overlay = panel->GetPermissionOverlay();
        if (c.mProgram == 0)
            EXPECT_EQ(overlay, nullptr);
        else
        {
            ASSERT_NE(overlay, nullptr);
            EXPECT_EQ(overlay->parent(), panel);
            EXPECT_EQ(overlay->objectName(), QStringLiteral("FXParametersPermission"));
            EXPECT_EQ(overlay->GetPermission(), PARAMETERS);
            EXPECT_EQ(overlay->geometry(), panel->rect());
        }
        if (c.mProgram == 26)
            for (int number = 1; number <= 14; ++number)
                EXPECT_EQ(Rig::Exists("Un FXForm Pitch Doubler 1 ParamControl " + std::to_string(number)),
                          number != 10)
                    << number;
        old = panel;
    }
    for (const std::string &name : NamedAfter("FXForm"))
        EXPECT_EQ(name.find(" 1 ParamControl"), std::string::npos) << name;
}

// A unit that is not on show gets its new panel hidden, and the one on show
// stays; selecting the unit shows it. The same holds while the back panel
// is on show.
TEST_P(FXFrontPanelFactoryTest, ANewPanelShowsOnlyWhereItsUnitIsOnShow)
{
    using namespace FXFrontPanelFactoryTestDetail;
    MakeScreen();
    mForm->FXUnitSelected(2, false);
    ASSERT_NE(Front(2), nullptr);
    mForm->FXUnitSelected(0, false);
    cFXControlUnitBase *shown = Front(0);
    ASSERT_TRUE(Loads(2, 26));
    cFXControlUnitBase *third = Front(2);
    ASSERT_NE(third, nullptr);
    EXPECT_STREQ(third->metaObject()->className(), "cPitchDoublerControlUnit");
    EXPECT_FALSE(third->isVisible());
    EXPECT_TRUE(Rig::Exists("Un FXForm Pitch Doubler 3 ParamControl 1"));
    EXPECT_FALSE(Rig::Exists("Un FXForm Pitch Doubler 1 ParamControl 1"));
    EXPECT_EQ(Front(0), shown);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(mForm->GetCurrentChild(), shown);
    mForm->FXUnitSelected(2, false);
    EXPECT_TRUE(third->isVisible());
    EXPECT_EQ(mForm->GetCurrentChild(), third);

    mForm->SetShowingBackPanel(true);
    ASSERT_TRUE(Loads(2, 36));
    ASSERT_NE(Front(2), nullptr);
    EXPECT_STREQ(Front(2)->metaObject()->className(), "cEchoControlUnit");
    EXPECT_FALSE(Front(2)->isVisible()) << "the back panel is on show";
    mForm->SetShowingBackPanel(false);
    EXPECT_TRUE(Front(2)->isVisible());
}

// A user without "Parameters" sees an effect's panel, as the factory makes
// it, blocked: a touch on
// its modulation switch changes nothing and sends nothing. Once the user
// has the permission the same touch switches it and reaches the rack.
TEST_P(FXFrontPanelFactoryTest, TheOverlayBlocksTouchesWhileTheUserLacksParameters)
{
    using namespace FXFrontPanelFactoryTestDetail;
    // The surface's and the rack's user objects the manager links to, so
    // that the builder gets past its links to the panel's.
    cProbe *identification = mRig->AddStandIn(UserIdentificationProtocol::SURFACE_OBJECT_NAME, 16);
    mRig->AddStandIn(UserProfileManagerProtocol::OBJECT_NAME, 16);
    {
        cSyscallPollLocker lock;
        mUsers = MakeNetObject<cUIUserProfileManager>("");
    }
    ASSERT_NE(mUsers, nullptr);
    if (identification != nullptr)
        ASSERT_TRUE(Rig::Pump([&] {
            return Rig::Listeners(identification, UserIdentificationProtocol::PARAM_CURRENT_USER) == 1;
        }));
    cUIManagerHolder::Instance()->SetUserProfileManager(mUsers.get());
    const auto user = [](bool parameters) {
        cUserProfile profile;
        profile.SetActive(true);
        for (int p = 0; p < NUMBER_OF_USER_PERMISSIONS; ++p)
            profile.SetPermission(true, eUserPermissions(p));
        profile.SetPermission(parameters, PARAMETERS);
        return profile;
    };
    mUsers->SetUserProfile(1, user(false));
    mUsers->SetUserProfile(2, user(true));
    ASSERT_TRUE(mUsers->LoginUser(1, mUsers->GetUserProfile(1).GetPasswordValue(), nullptr));
    ASSERT_FALSE(mUsers->GetCurrentUserPermission(PARAMETERS));

    // On the factory's own host: the FX screen's links to the absent rack
    // would keep the builder from the panel's.
    Unit(0)->UpdateProgramType(eIFXDSPProgType(26));
    auto *panel = mRig->Make<cPitchDoublerControlUnit>(cPitchDoublerControlUnit::FX_UNIT_TYPE, 0);
    ASSERT_NE(panel, nullptr);
    cPermissionBlockingWidget *overlay = panel->GetPermissionOverlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->IsBlocking());
    cUserControlSwitch *modulation = panel->GetModulationSwitch(cPitchDoublerControlUnit::LEFT_VOICE);
    const UWORD value = UWORD(FXManagerProtocol::P_FIRST_VALUE + cPitchDoublerControlUnit::LEFT_MOD_ON_PARAM);
    ASSERT_TRUE(Rig::Pump([&] { return Rig::Listeners(mRig->Manager(0), value) == 1; }));
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(panel->childAt(modulation->geometry().center()), overlay);
    Touch(modulation);
    Rig::Quiet();
    EXPECT_EQ(modulation->GetCurrentState(), 0);
    EXPECT_TRUE(mRig->Manager(0)->ReceivedWithMethod(value).empty());

    ASSERT_TRUE(mUsers->LoginUser(2, mUsers->GetUserProfile(2).GetPasswordValue(), nullptr));
    EXPECT_FALSE(overlay->IsBlocking());
    EXPECT_FALSE(overlay->isVisible());
    Touch(modulation);
    EXPECT_EQ(modulation->GetCurrentState(), 1);
    EXPECT_TRUE(Rig::Got(mRig->Manager(0), value, 32784));

    // The empty slot has nothing to guard, whoever is logged in.
    ASSERT_TRUE(mUsers->LoginUser(1, mUsers->GetUserProfile(1).GetPasswordValue(), nullptr));
    cFXControlUnitBase *empty = mRig->Make<cFXControlUnitBase>(0, 0);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->GetPermissionOverlay(), nullptr);
    EXPECT_TRUE(empty->findChildren<cPermissionBlockingWidget *>().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Scales, FXFrontPanelFactoryTest, testing::Values(1.0, 1.25));

// The insert page of input 3, inserted through FX unit 4 (3 from 0) on
// insert A: its panel, "Insert A FX 3", is reset in place by a program of
// the same model and replaced, in the same place, by one of another model.
TEST(FXFrontPanelFactoryInsertTest, TheInsertPageResetsItsPanelWithinAModelAndReplacesItForAnother)
{
    using namespace FXFrontPanelFactoryTestDetail;
    using M = cInsertsTestModel;
    M model;
    model.ShowInsertPages();
    cInsertForm *form = model.ProcessingForm()->GetInsertAForm();
    ASSERT_NE(form, nullptr);
    cFXUnit *unit = M::FXUnit(3);
    M::PatchInsert(M::Input(2), cChannel::INSERT_A, unit->GetAudioReceivePoint(0), unit->GetAudioSendPoint(0));
    M::Holder()->SetSelectedChannel(M::Input(2));
    M::Settle(form);
    ASSERT_EQ(form->GetShownFXUnit(), unit);
    ASSERT_NE(InsertPanel(form), nullptr);
    EXPECT_EQ(InsertPanel(form)->objectName(), QStringLiteral("FXControlUnitBase:Insert A FX 3 Empty Rack:4"));
    const QPoint place = InsertPanel(form)->pos();

    unit->UpdateProgramType(eIFXDSPProgType(2));
    auto *reverb = qobject_cast<cFXControlUnitBase *>(InsertPanel(form));
    ASSERT_NE(reverb, nullptr);
    EXPECT_STREQ(reverb->metaObject()->className(), "cQRV1FXControlUnit");
    EXPECT_STREQ(reverb->GetUnitName(), "Insert A FX 3 QRV");
    const QPointer<cFXControlUnitBase> watch(reverb);
    const int resets = reverb->GetResetCount();
    unit->UpdateProgramType(eIFXDSPProgType(3));
    ASSERT_FALSE(watch.isNull()) << "a program of the same model replaced the panel";
    EXPECT_EQ(InsertPanel(form), reverb);
    EXPECT_EQ(reverb->GetResetCount(), resets + 1);

    unit->UpdateProgramType(eIFXDSPProgType(26));
    EXPECT_TRUE(watch.isNull()) << "another model kept the old panel";
    auto *doubler = qobject_cast<cPitchDoublerControlUnit *>(InsertPanel(form));
    ASSERT_NE(doubler, nullptr);
    EXPECT_EQ(doubler->objectName(), QStringLiteral("FXControlUnitBase:Insert A FX 3 Pitch Doubler:4"));
    EXPECT_EQ(doubler->pos(), place);
    EXPECT_TRUE(doubler->isVisibleTo(form));
    EXPECT_NE(doubler->GetPermissionOverlay(), nullptr);
}
