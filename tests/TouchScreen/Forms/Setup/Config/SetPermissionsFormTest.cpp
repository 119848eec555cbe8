// The permissions page offscreen, opened by the user profiles page over a
// real form holder at s = 1 and 1.5: the tab groups and their rows, the
// tab dots, editing the working copy by row, button and tab, read-only
// mode, reopening for another profile, and leaving through Apply or
// Cancel.
#include "UserProfilesFixture.h"

#include "QVTCommon/UserProfile/UserPermissionGroups.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/QVTListboxWidget.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/TabBar.h"
#include "QVTQtGUIComponents/TabController.h"
#include "QVTQtGUIComponents/TabWidgetStyle.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/Config/PermissionListItem.h"
#include "TouchScreen/Forms/Setup/Config/SetPermissionsForm.h"

#include "Support/QtPrinters.h"
#include "Support/TextFit.h"
#include "Support/TraceCollector.h"

#include <QPainter>
#include <QSignalSpy>
#include <cmath>

namespace SetPermissionsFormTestDetail
{
// Checks how the permissions page edits a working copy of a user profile and when that copy
// reaches the stored one. Open selects a profile and presses the permissions button; taps on rows,
// the Active button and the two All buttons then change the working copy, and the tab dots follow
// it. Apply writes the copy to the profile that Profile reads back, while Cancel leaves it. The
// page object is reused between openings, so its current tab survives a close. GROUPS and
// UNGROUPED together give the expected place of every permission number, and the inherited rig
// starts and stops the surroundings.
class SetPermissionsForm : public cUserProfilesRig, public testing::TestWithParam<double>
{
protected:
    // A fatal assertion inside the start helper returns only from that helper. The wrapper passes
    // it on as a failure of SetUp, and the test body is then not run on a half-built rig.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartAsAdministrator(GetParam())); }
    void TearDown() override { Stop(); }
    double S() const { return GetParam(); }

    // The page for the selected row, opened as the permissions button does.
    cSetPermissionsForm *Open(int row)
    {
        // The button acts on the selected row, so the selection must come first. The result can be
        // null, and callers assert on it before use.
        Select(row);
        Click(mPage->GetPermissionsButton());
        return mPage->GetPermissionsForm();
    }
    static cPermissionListItem *Row(cSetPermissionsForm *form, int index)
    {
        // The index is the row's place in the current tab, not a permission number. The cast gives
        // null if the item is of another type.
        return qobject_cast<cPermissionListItem *>(form->GetPermissionList()->GetItemAtIndex(index));
    }
    static QList<int> Shown(cSetPermissionsForm *form)
    {
        // Keeps the order of the list, so one comparison with a GROUPS entry checks both which
        // permissions are shown and their sequence.
        QList<int> shown;
        for (int index = 0; index < form->GetPermissionList()->Count(); ++index)
            shown.append(int(Row(form, index)->GetPermission()));
        return shown;
    }
    static std::vector<bool> Dots(cSetPermissionsForm *form)
    {
        // One flag for each group in tab order; a tab without a dot returns a null pixmap pointer.
        std::vector<bool> dots;
        for (int group = 0; group < cSetPermissionsForm::NUMBER_OF_GROUPS; ++group)
            dots.push_back(form->GetTab(group)->GetActiveTabDot() != nullptr);
        return dots;
    }
    // Paints the row into an image as the list would, giving it its marks.
    static void Paint(cPermissionListItem *row, QRect rect)
    {
        // The image reaches from the origin to the far corner of the rectangle, so a row placed
        // away from the origin would still be painted inside it.
        QImage image(rect.size() + QSize(rect.x(), rect.y()), QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        row->CustomPaint(painter, rect);
    }
};

// The position in this table is the tab index, and the numbers stand in the order of the rows.
// These 50 numbers and the 4 below cover 0 to 53 once each, so a new permission must be entered in
// one of the two tables.
const std::vector<std::pair<const char *, QList<int>>> GROUPS = {
    {"Setup", {5, 4, 1, 6, 7, 8, 0, 40, 44, 52}},
    {"Memories", {2, 3, 32, 33, 34, 35, 48, 51}},
    {"Routing", {30, 31, 27, 41}},
    {"Input/Grp", {9, 10, 12, 13, 14, 15}},
    {"Mix", {16, 17, 18, 19, 20, 21, 22}},
    {"FX", {25, 26}},
    {"DCA/MCA", {23, 28, 24, 50}},
    {"MIDI", {36, 37, 53}},
    {"Mute Group", {39}},
    {"IP Controller", {42, 43}},
    {"AMM", {45, 46, 47}},
};
// No tab shows these, so no button on the page can change them, and Apply has to hand them back as
// they were.
constexpr int UNGROUPED[] = {11, 29, 38, 49};
} // namespace SetPermissionsFormTestDetail

namespace
{
using namespace SetPermissionsFormTestDetail;

TEST_P(SetPermissionsForm, ShowsElevenGroupTabsWithTheirPermissionsInOrder)
{
    cSetPermissionsForm *form = Open(3);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->size(), QSize(840, 463) * S());
    // Compares pointers: the tab bar must use the shared style object itself, not an equal copy.
    EXPECT_EQ(form->GetTabBar()->GetStyle(), cTabWidgetStyles::GetTopEdgeTabWidgetStyle());
    const sTabWidgetStyle *style = cTabWidgetStyles::GetTopEdgeTabWidgetStyle();
    EXPECT_EQ(style->mStyleName, QStringLiteral("TOP_EDGE"));
    EXPECT_EQ(style->mFirstTabPosition, QStringLiteral("NORMAL_TAB"));
    EXPECT_EQ(style->mTabLength, 0);
    // Style lengths are cut to whole pixels: 6 gives 9 at 1.5, and the pane margin of 5 gives 7.
    // The sizes compared as QSize are rounded instead, so a height of 463 becomes 695.
    EXPECT_EQ(style->mTabSpacing, int(6 * S()));
    EXPECT_EQ(style->mBarMargin, 0);
    EXPECT_FALSE(style->mVariableLength);
    EXPECT_EQ(style->mOrientation, sTabWidgetStyle::HORIZONTAL);
    EXPECT_EQ(style->mPaneStyle, QStringLiteral("TAB_PANE_GREY_BLUE_BACKGROUND_BLUE_BORDER"));
    EXPECT_EQ(style->mPaneMargin, int(5 * S()));
    // The widgets' own names drop their "m".
    for (const char *name : {"MainPanel", "TabPanel", "DetailsPanel"})
        ASSERT_NE(form->findChild<cStyledPanel *>(QLatin1String(name)), nullptr) << name;
    EXPECT_EQ(form->findChild<cStyledPanel *>(QStringLiteral("TabPanel"))->size(), QSize(840, 404) * S());
    EXPECT_EQ(form->findChild<cStyledPanel *>(QStringLiteral("MainPanel"))->GetStyle(), QStringLiteral("TRANSPARENT"));
    EXPECT_EQ(form->findChild<cStyledPanel *>(QStringLiteral("DetailsPanel"))->size(), QSize(405, 281) * S());
    EXPECT_EQ(form->GetPermissionList()->size(), QSize(405, 384) * S());
    EXPECT_EQ(form->GetActiveButton()->size(), QSize(113, 40) * S());
    // The four buttons form two columns, with Apply below Enable All and Cancel below Disable All.
    EXPECT_EQ(form->GetApplyButton()->x(), form->GetEnableAllButton()->x());
    EXPECT_EQ(form->GetCancelButton()->x(), form->GetDisableAllButton()->x());
    EXPECT_GT(form->GetApplyButton()->y(), form->GetEnableAllButton()->y());
    EXPECT_EQ(form->GetActiveButton()->GetLabelText(), QStringLiteral("Enabled"));
    EXPECT_EQ(form->GetApplyButton()->GetLabelText(), QStringLiteral("Apply"));
    EXPECT_EQ(form->GetCancelButton()->GetLabelText(), QStringLiteral("Cancel"));

    const QList<cStyledTab *> &tabs = form->GetTabBar()->GetShownTabs();
    // Must stop the test when the number differs, because the loop below indexes the tabs by the
    // table's size.
    ASSERT_EQ(tabs.size(), int(GROUPS.size()));
    for (size_t group = 0; group < GROUPS.size(); ++group)
    {
        SCOPED_TRACE(GROUPS[group].first);
        EXPECT_EQ(tabs[int(group)]->GetTab()->GetLabel(), QString::fromLatin1(GROUPS[group].first));
        form->TabChanged(UBYTE(group));
        // The handler was called directly and not through a tap, so this shows that the tab bar is
        // brought into line with the list.
        EXPECT_EQ(form->GetTabBar()->GetActiveTabIndex(), int(group));
        EXPECT_EQ(Shown(form), GROUPS[group].second);
        // The first row is selected and described.
        EXPECT_EQ(form->GetPermissionList()->GetSelectedIndex(), 0);
        const int first = GROUPS[group].second.front();
        EXPECT_EQ(form->GetDetailsText()->GetText(), cProjectUIUtility::GetUserPermissionDescription(first));
        EXPECT_EQ(Row(form, 0)->GetDescription(), cProjectUIUtility::GetUserPermissionName(first));
        for (int ungrouped : UNGROUPED)
            EXPECT_FALSE(Shown(form).contains(ungrouped));
    }
    // The loop ends on the last tab, so the text check is moved to "Memories" and run once the
    // page has settled.
    form->TabChanged(1);
    ASSERT_NO_FATAL_FAILURE(Settle());
    const std::vector<TextFit::sMisfit> misfits = TextFit::Check(form, QStringLiteral("SetPermissions"));
    for (const TextFit::sMisfit &misfit : misfits)
        ADD_FAILURE() << misfit.ToString().toStdString();
}

// Follows the dots through three sources: a denial already stored when the page opens, edits made
// by the page's buttons, and a permission that belongs to no tab.
TEST_P(SetPermissionsForm, DotsMarkExactlyTheGroupsWithADeniedPermission)
{
    cUserProfile profile = Profile(2);
    profile.SetPermission(false, eUserPermissions(46)); // AMM
    // Stored before the page opens, because the working copy is taken from the profile at that
    // time.
    Store(2, profile);
    cSetPermissionsForm *form = Open(2);
    ASSERT_NE(form, nullptr);
    std::vector<bool> expected(11, false);
    expected[10] = true;
    EXPECT_EQ(Dots(form), expected);
    const QPixmap *dot = form->GetTab(10)->GetActiveTabDot();
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->size(), QSize(int(8 * S()), int(8 * S())));

    // A permission outside every group marks none.
    form->UserChangedPermission(eUserPermissions(11), false);
    EXPECT_EQ(Dots(form), expected);
    // This tab holds permission 39 alone, so Disable All on it sets a single flag and a single
    // dot.
    form->TabChanged(8);
    Click(form->GetDisableAllButton());
    expected[8] = true;
    EXPECT_EQ(Dots(form), expected);
    // Disable All on "Mute Group" denies 39 only.
    for (int p = 0; p < NUMBER_OF_USER_PERMISSIONS; ++p)
        EXPECT_EQ(form->GetWorkingProfile().HasPermission(eUserPermissions(p)), p != 39 && p != 46 && p != 11) << p;
    form->TabChanged(10);
    Click(form->GetEnableAllButton());
    // Enabling the whole tab clears the denial of 46, the only one in it, so this dot goes while
    // that of tab 8 stays.
    expected[10] = false;
    EXPECT_EQ(Dots(form), expected);
    EXPECT_EQ(form->GetActiveButton()->GetState(), 1);
}

// A row decides by the horizontal position whether a press is its own. It returns true when it has
// flipped the mark and false when the list should treat the press as a selection.
TEST_P(SetPermissionsForm, ATapOnAMarkFlipsItAndKeepsTheSelectionAndAnyOtherPressSelects)
{
    cSetPermissionsForm *form = Open(1);
    ASSERT_NE(form, nullptr);
    form->TabChanged(2); // Routing: 30, 31, 27, 41
    cPermissionListItem *second = Row(form, 1);
    ASSERT_NE(second, nullptr);
    // The row learns where its mark lies while painting, so before the first paint there is
    // nothing to hit.
    EXPECT_TRUE(second->GetTapRect().isEmpty());
    const QRect rect(0, 0, int(405 * S()), int(48 * S()));
    Paint(second, rect);
    const int m = int(4 * S());
    const int s = int(std::lround(28 * S()));
    const QRect tap = second->GetTapRect();
    EXPECT_EQ(tap.size(), QSize(s, s));
    // At factor 1 the margin is 4 and the mark 28 wide: 404 - 6 - 4 - 28 gives 366, so the mark
    // starts at 370 and ends at 397. QRect's right and bottom are the last pixels inside, hence
    // 404 for a width of 405. The top is 4 + (47 - 8 - 4 - 28 + 1) / 2, which is 8.
    const int textRight = rect.right() - int(1.5 * m) - m - s;
    EXPECT_EQ(tap.left(), textRight + m);
    EXPECT_EQ(tap.top(), m + (rect.bottom() - 2 * m - m - s + 1) / 2);

    // Selected row 0; a tap on row 1's cross-or-tick flips only it.
    ASSERT_EQ(form->GetPermissionList()->GetSelectedIndex(), 0);
    EXPECT_TRUE(second->MousePressed(tap.left()));
    EXPECT_FALSE(second->GetState());
    EXPECT_FALSE(form->GetWorkingProfile().HasPermission(eUserPermissions(31)));
    EXPECT_EQ(form->GetPermissionList()->GetSelectedIndex(), 0);
    // The button shows the selected row 0, which is still enabled, so flipping row 1 must not move
    // it.
    EXPECT_EQ(form->GetActiveButton()->GetState(), 1);
    // The last pixel of the mark still belongs to it. At factor 1 a press at 397 flips the mark,
    // while 369 and 398 below do not.
    EXPECT_TRUE(second->MousePressed(tap.right()));
    EXPECT_TRUE(form->GetWorkingProfile().HasPermission(eUserPermissions(31)));
    // Beside the mark the press is the list's: it selects.
    EXPECT_FALSE(second->MousePressed(tap.left() - 1));
    EXPECT_FALSE(second->MousePressed(tap.right() + 1));
    // The row was pressed directly, past the list, so the selection that the list would make is
    // set by hand.
    form->GetPermissionList()->SetSelectedIndex(1);
    EXPECT_EQ(form->GetSelectedItem(), second);
    EXPECT_EQ(form->GetDetailsText()->GetText(), cProjectUIUtility::GetUserPermissionDescription(31));

    // The Active button edits the selected row, and a tap on the selected
    // row's mark moves the button.
    Click(form->GetActiveButton());
    EXPECT_FALSE(second->GetState());
    EXPECT_FALSE(form->GetWorkingProfile().HasPermission(eUserPermissions(31)));
    EXPECT_TRUE(second->MousePressed(tap.left()));
    EXPECT_EQ(form->GetActiveButton()->GetState(), 1);
    EXPECT_EQ(form->GetPermissionList()->GetSelectedIndex(), 1);
}

// Read-only mode follows the logged-in user. The login therefore comes before the page is opened,
// and a later login must reach the page even while it is closed.
TEST_P(SetPermissionsForm, ReadOnlyTheTapsAndButtonsDoNothingAndTheRedButtonCloses)
{
    ASSERT_NO_FATAL_FAILURE(LogIn(3));
    cSetPermissionsForm *form = Open(5);
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->AreModificationsEnabled());
    EXPECT_FALSE(form->GetActiveButton()->isEnabled());
    EXPECT_FALSE(form->GetEnableAllButton()->isEnabled());
    EXPECT_FALSE(form->GetDisableAllButton()->isEnabled());
    EXPECT_FALSE(form->GetApplyButton()->isVisible());
    EXPECT_TRUE(form->GetCancelButton()->isVisible());
    EXPECT_EQ(form->GetCancelButton()->GetLabelText(), QStringLiteral("Close"));
    cPermissionListItem *row = Row(form, 0);
    EXPECT_FALSE(row->AreModificationsEnabled());
    // Painting gives the row a real mark, so the press below lands on it and is refused for being
    // read-only, not for missing.
    Paint(row, QRect(0, 0, int(405 * S()), int(48 * S())));
    EXPECT_FALSE(row->MousePressed(row->GetTapRect().center().x()));
    EXPECT_TRUE(row->GetState());

    QSignalSpy cancelled(form, &cSetPermissionsForm::Cancelled);
    QSignalSpy applied(form, &cSetPermissionsForm::Applied);
    Click(form->GetCancelButton());
    EXPECT_EQ(cancelled.count(), 1);
    EXPECT_EQ(applied.count(), 0);
    EXPECT_FALSE(mHost->Holds(form));

    // Back to the administrator: editing again, with Apply.
    ASSERT_NO_FATAL_FAILURE(LogIn(0));
    // The page has been closed and is not on the screen, so the button's visibility is asked
    // relative to the form.
    EXPECT_TRUE(form->GetApplyButton()->isVisibleTo(form));
    EXPECT_EQ(form->GetCancelButton()->GetLabelText(), QStringLiteral("Cancel"));
    EXPECT_TRUE(Row(form, 0)->AreModificationsEnabled());
}

TEST_P(SetPermissionsForm, ReopenedForAnotherProfileItKeepsTheTabAndShowsThatProfile)
{
    // Denies 42, the first row of tab 9, and the four permissions without a tab. The first can be
    // repaired on the page and the others cannot.
    cUserProfile seven = Profile(7);
    seven.SetPermission(false, eUserPermissions(42));
    for (int ungrouped : UNGROUPED)
        seven.SetPermission(false, eUserPermissions(ungrouped));
    Store(7, seven);
    cSetPermissionsForm *form = Open(2);
    ASSERT_NE(form, nullptr);
    form->TabChanged(9); // IP Controller: 42, 43
    Click(form->GetCancelButton());
    // The same object comes back, which is how the tab chosen for profile 2 is still current for
    // profile 7.
    ASSERT_EQ(Open(7), form);
    EXPECT_EQ(form->GetCurrentGroup(), 9);
    EXPECT_EQ(form->GetTabBar()->GetActiveTabIndex(), 9);
    EXPECT_FALSE(Row(form, 0)->GetState());
    EXPECT_EQ(form->GetActiveButton()->GetState(), 0);
    EXPECT_NE(form->GetTab(9)->GetActiveTabDot(), nullptr);

    // Enabling every tab and applying keeps the four ungrouped flags.
    for (int group = 0; group < cSetPermissionsForm::NUMBER_OF_GROUPS; ++group)
    {
        form->TabChanged(UBYTE(group));
        Click(form->GetEnableAllButton());
    }
    QSignalSpy applied(form, &cSetPermissionsForm::Applied);
    // Starts as true so that the later check fails if the signal does not arrive at all.
    bool onLayerAtSignal = true;
    // Records the state during the signal: the page must already be off the host's layer when
    // listeners hear that it was applied.
    QObject::connect(form, &cSetPermissionsForm::Applied, form, [&] { onLayerAtSignal = mHost->Holds(form); });
    Click(form->GetApplyButton());
    EXPECT_EQ(applied.count(), 1);
    EXPECT_FALSE(onLayerAtSignal);
    for (int p = 0; p < NUMBER_OF_USER_PERMISSIONS; ++p)
    {
        const bool ungrouped = std::find(std::begin(UNGROUPED), std::end(UNGROUPED), p) != std::end(UNGROUPED);
        EXPECT_EQ(Profile(7).HasPermission(eUserPermissions(p)), !ungrouped) << p;
    }
    // The other fields of the profile stay as they were.
    cUserProfile expected = seven;
    // Of the denied flags only 42 has a tab, so it is the single difference between the stored
    // profile and its starting state. Comparing whole profiles covers the remaining fields.
    expected.SetPermission(true, eUserPermissions(42));
    EXPECT_EQ(Profile(7), expected);
}

TEST_P(SetPermissionsForm, WithoutAParentFormApplyAndCancelDoNothingAndABadSelectionIsTraced)
{
    cSetPermissionsForm *form = Open(2);
    ASSERT_NE(form, nullptr);
    // Both handlers depend on the parent form. Without one they must neither signal nor take the
    // page off its layer.
    form->SetParentForm(nullptr);
    QSignalSpy applied(form, &cSetPermissionsForm::Applied);
    QSignalSpy cancelled(form, &cSetPermissionsForm::Cancelled);
    form->ApplyButtonPressed();
    form->CancelButtonPressed();
    EXPECT_EQ(applied.count() + cancelled.count(), 0);
    EXPECT_TRUE(mHost->Holds(form));

    cTraceCollector traces;
    form->GetPermissionList()->SetNoSelectedItem();
    // With nothing selected the handler leaves one trace and a null selected item, and the Active
    // button then has no permission to change.
    form->PermissionSelectionChanged();
    EXPECT_EQ(traces.Count(QStringLiteral("Selected list item is NULL")), 1);
    EXPECT_EQ(form->GetSelectedItem(), nullptr);
    // A copy, not a reference, so the comparison would notice a change to the working profile.
    const cUserProfile before = form->GetWorkingProfile();
    form->ActiveButtonStateChanged(0);
    EXPECT_EQ(form->GetWorkingProfile(), before);
    // Gives the page its parent back before the rig is stopped.
    form->SetParentForm(mPage);
}

TEST_P(SetPermissionsForm, ThePermissionListDriverIsPrefixedLikeItsSiblings)
{
    cSetPermissionsForm *form = Open(2);
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->GetListDriver(), nullptr);
    cNetObject *driver = form->GetListDriver()->GetAudioObject();
    ASSERT_NE(driver, nullptr);
    cNetObject *sibling = mPage->GetUserListDriver()->GetAudioObject();
    ASSERT_NE(sibling, nullptr);
    const std::string name = driver->GetName();
    const std::string siblingName = sibling->GetName();
    // Cuts the known ending off the sibling's name to obtain the prefix, so the test does not have
    // to spell the prefix out. This needs a name that is at least as long as that ending.
    const std::string prefix = siblingName.substr(0, siblingName.size() - std::strlen("User Profile User Select"));
    EXPECT_EQ(name, prefix + "User Profile Permission Select");
    // An empty prefix would let two bare names pass as prefixed.
    EXPECT_FALSE(prefix.empty());
}

// Runs every test of the page at both scales.
INSTANTIATE_TEST_SUITE_P(Scales, SetPermissionsForm, testing::Values(1.0, 1.5));
} // namespace
