// The scene-function and PAFL combination panels on a page, with the real
// role manager: the modes and the controls each shows, the scene rows kept
// in the current role's allowed scenes only when asked, the range following
// role and profile changes, the traced refusals; the combination's types,
// its "No Scene" row and the order of its signals.
#include "TouchScreen/Forms/Setup/Control/SceneControlForm.h"
#include "TouchScreen/Forms/Setup/Control/SelMixPAFLComboForm.h"

#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SoftkeySubFormFixture.h"

#include "QVTCommon/Protocol/SoftkeySetupScreenProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/ScenesListboxWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include "Support/TextFit.h"
#include "Support/TraceCollector.h"

#include <QSignalSpy>

#include <memory>

namespace ScenePanelsTestDetail
{
namespace P = SoftkeySetupScreenProtocol;

// Relies on the enumerators running from 0 without gaps. A mode added before the count joins the
// list by itself, but the mode test's names must then grow with it.
QList<eSceneControlFormControlMode> AllModes()
{
    QList<eSceneControlFormControlMode> modes;
    for (int mode = 0; mode < NUMBER_OF_SCENE_CONTROL_MODES; ++mode)
        modes.append(eSceneControlFormControlMode(mode));
    return modes;
}
} // namespace ScenePanelsTestDetail

class ScenePanelsTest : public SoftkeySubFormFixture
{
protected:
    // Asks the fixture for a role manager in addition to its usual setup, since the allowed scenes
    // come from the current role.
    explicit ScenePanelsTest(double factor = 1.0)
        : SoftkeySubFormFixture(factor, {{cUIManagerHolder::HELD_UI_ROLE_MANAGER, {}}})
    {
    }

    void SetUp() override
    {
        SoftkeySubFormFixture::SetUp();
        // The last argument ties the scenes to the role's range. The test of refusals builds a
        // second form with false there, and that one keeps the full range.
        mScene = std::make_unique<cSceneControlForm>(mPage.get(), QLatin1String(ScenePanelsTestDetail::P::SCENE_CONTROL_PREFIX),
                                                     ScenePanelsTestDetail::AllModes(), mPage.get(), true);
        mScene->show();
    }
    void TearDown() override
    {
        // Released before the base cleans up, because the page is the form's parent and would
        // otherwise delete it first.
        mScene.reset();
        SoftkeySubFormFixture::TearDown();
    }

    static cUIRoleManager *Roles() { return cUIManagerHolder::Instance()->GetUIRoleManager(); }
    // Role 1 allows the 0-based scenes first to last, and is current.
    void UseRole(UWORD first, UWORD last)
    {
        sRoleProfile profile;
        profile.mAllowedScenesStart = first;
        profile.mAllowedScenesEnd = last;
        // Both calls post their data, so the form's range is not yet changed on return. Callers
        // wait with AllowedAre() before they check anything that depends on it.
        Roles()->PostRoleProfile(1, profile);
        Roles()->PostCurrentRoleID(1);
    }
    // Both ends are tested in one condition, so a range of which just one end matches is not taken
    // for the new one.
    bool AllowedAre(UWORD first, UWORD last)
    {
        return cTouchScreenModel::Until(
            [&] { return mScene->GetAllowedFirst() == first && mScene->GetAllowedLast() == last; });
    }
    static void ExpectFits(QWidget *panel, const char *screen)
    {
        const std::vector<TextFit::sMisfit> misfits = TextFit::Check(panel, QLatin1String(screen));
        EXPECT_TRUE(misfits.empty()) << TextFit::Describe(misfits).toStdString();
    }

    std::unique_ptr<cSceneControlForm> mScene;
};

TEST_F(ScenePanelsTest, EachModeShowsItsOwnControlsUnderItsName)
{
    ASSERT_NE(Roles(), nullptr);
    EXPECT_EQ(mScene->size(), QSize(251, 125));
    const char *names[] = {"Specific Scene Recall", "Go", "Store", "New", "Update", "Next", "Previous"};
    // Stops the test if the number of modes differs, before the loop uses the mode as an index
    // into the seven names.
    ASSERT_EQ(mScene->GetModeSelect()->Count(), 7);
    struct sShown
    {
        bool mAndNext;
        bool mScenes;
    };
    for (int mode = 0; mode < NUMBER_OF_SCENE_CONTROL_MODES; ++mode)
    {
        SCOPED_TRACE(names[mode]);
        // A new spy for each mode, so the count covers that single selection.
        QSignalSpy changed(mScene.get(), &cSceneControlForm::FormControlsChanged);
        mScene->GetModeSelect()->SetCurrentIndex(mode);
        EXPECT_EQ(mScene->GetModeSelect()->GetSelectedItemText(), names[mode]);
        EXPECT_EQ(mScene->GetMode(), mode);
        // Go brings the "Auto Increment" button, the specific recall brings the scene list with
        // its label, and the other five modes show neither.
        const sShown shown{mode == SCENE_CONTROL_GO, mode == SCENE_CONTROL_SPECIFIC_SCENE_RECALL};
        EXPECT_EQ(mScene->GetAndNextButton()->isVisible(), shown.mAndNext);
        EXPECT_EQ(mScene->GetPatchSelect()->isVisible(), shown.mScenes);
        EXPECT_EQ(mScene->GetPatchLabel()->isVisible(), shown.mScenes);
        EXPECT_TRUE(mScene->GetModeSelect()->isVisible());
        // Row 0 is left out because the form may already be in that mode, and then the selection
        // need not be a change.
        if (mode != 0)
            EXPECT_EQ(changed.count(), 1);
    }
    EXPECT_EQ(mScene->GetAndNextButton()->GetLabelText(), "Auto Increment");
    EXPECT_EQ(mScene->GetPatchSelect()->Count(), 500);
    // Picks the drivers by their order among the form's children: the mode list's comes first, the
    // scene list's second. Creating them in another order would swap the names.
    EXPECT_STREQ(mScene->findChildren<cListboxControlDriverWrapper *>().value(0)->GetAudioObject()->GetName(),
                 "Pr SoftkeySetupForm NextGoPrev Scene Button Type Driver");
    EXPECT_STREQ(mScene->findChildren<cListboxControlDriverWrapper *>().value(1)->GetAudioObject()->GetName(),
                 "Pr SoftkeySetupForm NextGoPrev Scene Select Driver");
    // The loop ended on "Previous", where this button is hidden. The flag is taken all the same,
    // so it does not depend on the mode.
    mScene->SetAndNext(true);
    EXPECT_TRUE(mScene->GetAndNext());
    // Back to the recall mode so that the scene list and its label are visible when the fit of the
    // texts is checked.
    mScene->SetMode(SCENE_CONTROL_SPECIFIC_SCENE_RECALL);
    ExpectFits(mScene.get(), "Scene function x1");
}

// The role's range counts scenes from 0 and the form's numbers from 1: a range of 10 to 20 allows
// the numbers 11 to 21.
TEST_F(ScenePanelsTest, TheRolesRangeLimitsTheSceneOnlyWhenAskedAndFollowsTheRoleAndItsProfile)
{
    UseRole(10, 20);
    ASSERT_TRUE(AllowedAre(10, 20));
    mScene->Reset();
    // Reset() goes to the first allowed scene, index 10, and not to scene 1.
    EXPECT_EQ(mScene->GetSelectedPatch(), 11);
    EXPECT_EQ(mScene->GetPatchSelect()->CurrentIndex(), 10);
    // Number 30 is index 29, above the last allowed 20, so with true it is pulled back to 21. With
    // false the same number is kept.
    mScene->SetSelectedPatch(30, true);
    EXPECT_EQ(mScene->GetSelectedPatch(), 21);
    mScene->SetSelectedPatch(30, false);
    EXPECT_EQ(mScene->GetSelectedPatch(), 30);
    EXPECT_EQ(mScene->GetPatchSelect()->CurrentIndex(), 29) << "a dimmed scene can still be set";
    // The stored 0-based scene 499 is row 499 here, row 500 in the
    // combination's list.
    mScene->SetSelectedPatch(500, false);
    EXPECT_EQ(mScene->GetPatchSelect()->CurrentIndex(), 499);

    // Another profile of the current role moves the range; another role's
    // profile does not.
    sRoleProfile other;
    other.mAllowedScenesStart = 100;
    other.mAllowedScenesEnd = 150;
    Roles()->PostRoleProfile(2, other);
    Roles()->PostRoleProfile(1, other);
    ASSERT_TRUE(AllowedAre(100, 150));
    // A first scene beyond the list gives the range from the first.
    sRoleProfile beyond;
    // Index 500 is one past the last row, 499. The start falls back to 0 and the end of 600 is cut
    // to 499, so the role ends up with the whole list.
    beyond.mAllowedScenesStart = 500;
    beyond.mAllowedScenesEnd = 600;
    Roles()->PostRoleProfile(1, beyond);
    ASSERT_TRUE(AllowedAre(0, 499));
}

TEST_F(ScenePanelsTest, ARefusedSceneNumberOrModeIsTracedAndChangesNothing)
{
    // A known number to compare with afterwards: a refused one must leave 7 in place.
    mScene->SetSelectedPatch(7, false);
    cTraceCollector traces;
    // The two nearest numbers outside 1 to 500. They are given as UWORD so that the list has one
    // element type, the one the setter takes.
    for (UWORD wrong : {UWORD(0), UWORD(501)})
        mScene->SetSelectedPatch(wrong, false);
    EXPECT_EQ(traces.Count(QStringLiteral("Patch Number 0 not in range 1 to 500")), 1);
    EXPECT_EQ(traces.Count(QStringLiteral("Patch Number 501 not in range 1 to 500")), 1);
    EXPECT_EQ(mScene->GetSelectedPatch(), 7);

    // This form offers a single mode. SCENE_CONTROL_NEW is 3, as the trace tells, and asking for
    // it leaves the recall mode in place.
    cSceneControlForm recallOnly(mPage.get(), QStringLiteral("Recall Only"), {SCENE_CONTROL_SPECIFIC_SCENE_RECALL},
                                 mPage.get(), false);
    recallOnly.SetMode(SCENE_CONTROL_NEW);
    EXPECT_EQ(traces.Count(QStringLiteral("Mode 3 not available for this device")), 1);
    EXPECT_EQ(recallOnly.GetMode(), SCENE_CONTROL_SPECIFIC_SCENE_RECALL);
    UseRole(10, 20);
    // The restricted form serves as the witness that the new role has arrived. Without this wait
    // the other form's range could look unchanged just because nothing had happened yet.
    ASSERT_TRUE(AllowedAre(10, 20));
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return recallOnly.GetAllowedFirst() == 0; }))
        << "an unrestricted form keeps every scene";
    // Even when told directly to update, the form stays at 0 to 499.
    recallOnly.UpdateAllowedScenes();
    EXPECT_EQ(recallOnly.GetAllowedLast(), 499);
}

TEST_F(ScenePanelsTest, TheCombinationOffersItsThreeTypesAndNoSceneFirstAndSignalsTheTypeFirst)
{
    cSelMixPAFLComboForm combo(mPage.get(), QLatin1String(ScenePanelsTestDetail::P::SEL_MIX_PAFL_PREFIX), mPage.get());
    combo.show();
    EXPECT_EQ(combo.size(), QSize(250, 135));
    const char *types[] = {"Sel Mix PAFL", "Mix PAFL", "Sel PAFL"};
    ASSERT_EQ(combo.GetTypeSelect()->Count(), 3);
    EXPECT_EQ(combo.GetTypeSelect()->size(), QSize(190, 35));
    // One row more than in the scene form, because "No Scene" takes row 0. A scene's number is
    // therefore also its row.
    EXPECT_EQ(combo.GetSceneSelect()->Count(), 501);
    combo.GetSceneSelect()->SetCurrentIndex(0);
    EXPECT_EQ(combo.GetSceneSelect()->GetSelectedItemText(), "No Scene");
    combo.Reset();
    EXPECT_EQ(combo.GetSelectedScene(), cSelMixPAFLComboForm::NO_SCENE);
    EXPECT_EQ(combo.GetSelectedComboType(), PAFL_COMBO_SEL_MIX_PAFL);

    // A stored 0-based scene 499 is row 500 here.
    combo.SetSelectedScene(500);
    EXPECT_EQ(combo.GetSelectedScene(), 500);
    for (UWORD wrong : {UWORD(0), UWORD(501)})
    {
        // A valid scene is set again before each wrong one, so NO_SCENE must come from the
        // refusal. The scene form differs here: it keeps its earlier number.
        combo.SetSelectedScene(500);
        combo.SetSelectedScene(wrong);
        EXPECT_EQ(combo.GetSelectedScene(), cSelMixPAFLComboForm::NO_SCENE) << wrong;
    }

    // Both signals write into one list, which records how they interleave. Two separate spies
    // would give the counts but not the order.
    QStringList order;
    QObject::connect(&combo, &cSelMixPAFLComboForm::PAFLComboTypeChanged, &combo,
            [&](ePAFLComboType type) { order << QStringLiteral("type %1").arg(int(type)); });
    QObject::connect(&combo, &cSelMixPAFLComboForm::FormControlsChanged, &combo, [&] { order << QStringLiteral("changed"); });
    // Row 0 is expected to signal too, although Reset() has already left the type at "Sel Mix
    // PAFL".
    for (int row = 0; row < 3; ++row)
    {
        combo.GetTypeSelect()->SetCurrentIndex(row);
        EXPECT_EQ(combo.GetTypeSelect()->GetSelectedItemText(), types[row]);
    }
    EXPECT_EQ(order, QStringList({"type 0", "changed", "type 1", "changed", "type 2", "changed"}));
    EXPECT_EQ(combo.GetSelectedComboType(), PAFL_COMBO_SEL_PAFL);
    ExpectFits(&combo, "Sel Mix PAFL x1");
}

class ScenePanelsScaledTest : public ScenePanelsTest
{
protected:
    ScenePanelsScaledTest() : ScenePanelsTest(1.5) {}
};

// Halves are rounded up: 251 x 125 gives 376.5 x 187.5 and so 377 x 188. The list's top at 135 and
// its height of 53 add up to 188, so it ends with the form.
TEST_F(ScenePanelsScaledTest, AtOneAndAHalfBothPanelsScale)
{
    EXPECT_EQ(mScene->size(), QSize(377, 188));
    EXPECT_EQ(mScene->GetPatchSelect()->geometry(), QRect(0, 135, 375, 53));
    cSelMixPAFLComboForm combo(mPage.get(), QLatin1String(ScenePanelsTestDetail::P::SEL_MIX_PAFL_PREFIX), mPage.get());
    EXPECT_EQ(combo.size(), QSize(375, 203));
    combo.show();
    ExpectFits(mScene.get(), "Scene function x1.5");
    ExpectFits(&combo, "Sel Mix PAFL x1.5");
}
