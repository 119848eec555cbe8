// The talkback key's sub-form: its layout at both screen factors, the
// group's name and colour from the shell's talkback assignment form, kept
// up to date through one connection, and which changes count as the
// user's.
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/TalkbackSoftkeyForm.h"

#include "SoftkeySubFormFixture.h"

#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include "Support/QtPrinters.h"

#include <QSignalSpy>
#include <QTest>

// The names are fed in before the form is made and the spy is set up after it is shown, so a test
// starts with a named group on display and a count of 0, whatever the form told while it was being
// built.
class TalkbackSoftkeyFormTest : public SoftkeySubFormFixture
{
protected:
    void SetUp() override
    {
        SoftkeySubFormFixture::SetUp();
        // The names the rack's mapper gives its groups, as they reach the
        // assignment form.
        for (int group = 0; group < 12; ++group)
            mAssignments->GroupNameChangedInternalSlot(UBYTE(group), QStringLiteral("Talkback Group %1").arg(group + 1));
        mForm = new cTalkbackSoftkeyForm("Test Talkback", *mPage, mPage.get());
        mForm->show();
        mChanges = std::make_unique<QSignalSpy>(mForm, &cTalkbackSoftkeyForm::FormControlsChanged);
    }
    void TearDown() override
    {
        // The order undoes SetUp: the spy goes before the form it watches, and the form before the
        // base fixture takes down what the form stands on.
        mChanges.reset();
        delete mForm;
        SoftkeySubFormFixture::TearDown();
    }
    // Deleted by TearDown although the page is its parent. A deleted QWidget takes itself off its
    // parent's list of children, so the page does not delete it a second time.
    cTalkbackSoftkeyForm *mForm = nullptr;
    std::unique_ptr<QSignalSpy> mChanges;
};

TEST_F(TalkbackSoftkeyFormTest, ItsWidgetsStandWhereTheScreenExpectsThem)
{
    using SoftkeySubFormTestDetail::Named;
    EXPECT_EQ(mForm->size(), QSize(600, 150));
    auto *component = Named<cLabeledComponent>(mForm, "mGroupNumberComponent");
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->geometry(), QRect(0, 0, 120, 80));
    QStringList captions;
    // The caption may be any text display below the component, so all of them are gathered, and a
    // failure prints them joined by bars.
    for (cTextDisplay *text : component->findChildren<cTextDisplay *>())
        captions << text->GetText();
    EXPECT_TRUE(captions.contains("Group Number")) << captions.join('|').toStdString();
    auto *edit = Named<cValueWidget>(mForm, "GroupNumberEdit");
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->size(), QSize(80, 40));
    EXPECT_EQ(edit->parentWidget(), component);

    EXPECT_EQ(Named<cTextDisplay>(mForm, "mGroupNameDisplay")->geometry(), QRect(117, 25, 158, 30));
    auto *latching = Named<cTextDisplay>(mForm, "mEnableLatchingTalkbackLabel");
    ASSERT_NE(latching, nullptr);
    EXPECT_EQ(latching->geometry(), QRect(20, 100, 270, 30));
    EXPECT_EQ(latching->GetText(), "Enable Latching");
    EXPECT_EQ(latching->Alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    auto *button = Named<cSwitchWidget>(mForm, "mSwitchWidget");
    ASSERT_EQ(button, mForm->GetSwitch());
    EXPECT_EQ(button->geometry(), QRect(170, 100, 100, 30));
    // Latching is on from the start, before a setter or Reset has run.
    EXPECT_EQ(button->GetState(), 1);
    EXPECT_EQ(button->GetLabelText(), "ON");
}

TEST_F(TalkbackSoftkeyFormTest, WithoutAnAssignmentFormTheNameDisplayKeepsItsPlaceholderInOrangeOnGrey)
{
    // This has to come before the form below is made, so that it finds no assignment form. The
    // fixture's own mForm was made earlier and plays no part here.
    SetUserInterfaceDialogGetter(nullptr);
    cTalkbackSoftkeyForm alone("Test Lone Talkback", *mPage, mPage.get());
    alone.show();
    cTextDisplay *display = alone.GetGroupNameDisplay();
    EXPECT_EQ(display->GetText(), "Dummy group name");
    // The first pixel lies on the left edge, halfway down the display's height of 30, and shows
    // the group colour; the second lies inside and shows the background.
    EXPECT_EQ(SoftkeySubFormTestDetail::PixelAt(display, QPoint(0, 15)), QColor(255, 128, 0));
    EXPECT_EQ(SoftkeySubFormTestDetail::PixelAt(display, QPoint(3, 3)), QColor(64, 64, 64));
}

TEST_F(TalkbackSoftkeyFormTest, AGroupNumberIsTakenModuloTwelveAndShowsThatGroupsNameAndColour)
{
    EXPECT_EQ(mForm->GetGroupNameDisplay()->GetText(), "Talkback Group 1");
    // Groups count from 0 here but from 1 in their names: 13 modulo 12 is 1, which is "Talkback
    // Group 2". The colour is given while group 0 is still shown, so it must be there when group 1
    // is chosen later.
    mAssignments->GroupColourChangedInternalSlot(1, 5); // red and blue
    mForm->SetSelectedGroupNumber(13);
    EXPECT_EQ(mForm->GetGroupNumber(), 1);
    EXPECT_EQ(mForm->GetGroupNameDisplay()->GetText(), "Talkback Group 2");
    EXPECT_EQ(SoftkeySubFormTestDetail::PixelAt(mForm->GetGroupNameDisplay(), QPoint(0, 15)), QColor(255, 0, 255));
    EXPECT_EQ(mForm->GetGroupNumberDriver()->GetSelectedData(), 1);
    // The count is read after Settle so that a change told late would be counted too.
    Settle();
    EXPECT_EQ(mChanges->count(), 0) << "a setter is not the user's change";
}

TEST_F(TalkbackSoftkeyFormTest, ARenamedOrRecolouredGroupShowsAtOnceOnlyWhenItIsTheFormsGroup)
{
    mForm->SetSelectedGroupNumber(4);
    mAssignments->GroupNameChangedInternalSlot(4, "Stage Left");
    EXPECT_EQ(mForm->GetGroupNameDisplay()->GetText(), "Stage Left");
    mAssignments->GroupNameChangedInternalSlot(5, "Stage Right");
    EXPECT_EQ(mForm->GetGroupNameDisplay()->GetText(), "Stage Left");
    // The expected colour is asked of the utility, so this checks that colour 3 reaches the
    // display's edge, not what colour 3 looks like.
    mAssignments->GroupColourChangedInternalSlot(4, 3);
    EXPECT_EQ(SoftkeySubFormTestDetail::PixelAt(mForm->GetGroupNameDisplay(), QPoint(0, 15)),
              cProjectUIUtility::GetQColour(eLCDBacklightColours(3)));
    EXPECT_EQ(mChanges->count(), 0);
}

TEST_F(TalkbackSoftkeyFormTest, TheFormFollowsTheAssignmentFormThroughOneConnectionHoweverOftenTheGroupChanges)
{
    EXPECT_EQ(mAssignments->Followers(), 1);
    // The group changes by setter (25 wraps to 1), by the number driver and by Reset. A path that
    // connected again without dropping the old connection would raise Followers above 1.
    for (UBYTE group : {3, 7, 11, 25})
        mForm->SetSelectedGroupNumber(group);
    mForm->GetGroupNumberDriver()->SetSelectedData(6);
    mForm->Reset();
    EXPECT_EQ(mAssignments->Followers(), 1);
}

TEST_F(TalkbackSoftkeyFormTest, TheUsersNumberAndLatchChangesAreToldOnceEach)
{
    // Writing to the driver stands for the user's edit; SetSelectedGroupNumber, used in the tests
    // above, leaves the count at 0.
    mForm->GetGroupNumberDriver()->SetSelectedData(6);
    EXPECT_EQ(mForm->GetGroupNumber(), 6);
    EXPECT_EQ(mForm->GetGroupNameDisplay()->GetText(), "Talkback Group 7");
    Settle();
    EXPECT_EQ(mChanges->count(), 1) << "the edit's echo is no second change";

    // The click lands in the middle of the 100 by 30 switch. The count is read without Settle, so
    // the signal has to come within the click itself.
    QTest::mouseClick(mForm->GetSwitch(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 15));
    EXPECT_FALSE(mForm->GetLatching());
    EXPECT_EQ(mForm->GetSwitch()->GetState(), 0);
    EXPECT_EQ(mChanges->count(), 2);

    mForm->SetLatching(true);
    EXPECT_EQ(mForm->GetSwitch()->GetState(), 1);
    EXPECT_EQ(mChanges->count(), 2);
}

TEST_F(TalkbackSoftkeyFormTest, ResetGoesBackToTheFirstGroupLatching)
{
    // Both values leave their defaults first, so that Reset has something to undo.
    mForm->SetSelectedGroupNumber(9);
    mForm->SetLatching(false);
    mForm->Reset();
    EXPECT_EQ(mForm->GetGroupNumber(), 0);
    EXPECT_TRUE(mForm->GetLatching());
    EXPECT_EQ(mForm->GetSwitch()->GetState(), 1);
    EXPECT_EQ(mForm->GetGroupNumberDriver()->GetSelectedData(), 0);
    EXPECT_EQ(mForm->GetGroupNameDisplay()->GetText(), "Talkback Group 1");
    Settle();
    EXPECT_EQ(mChanges->count(), 0);
}

class TalkbackSoftkeyFormScaledTest : public SoftkeySubFormFixture
{
protected:
    TalkbackSoftkeyFormScaledTest() : SoftkeySubFormFixture(1.5) {}
};

TEST_F(TalkbackSoftkeyFormScaledTest, AtOneAndAHalfTheFormAndItsWidgetsScale)
{
    cTalkbackSoftkeyForm form("Test Scaled Talkback", *mPage, mPage.get());
    form.show();
    // Each length is 1.5 times the one at factor 1, with halves going up here: the name display's
    // x of 117 gives 175.5 and so 176, its y of 25 gives 37.5 and so 38.
    EXPECT_EQ(form.size(), QSize(900, 225));
    EXPECT_EQ(form.GetGroupNameDisplay()->geometry(), QRect(176, 38, 237, 45));
    EXPECT_EQ(form.GetSwitch()->geometry(), QRect(255, 150, 150, 45));
}
