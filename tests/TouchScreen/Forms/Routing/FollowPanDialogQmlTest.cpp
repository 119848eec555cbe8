// The follow-main-pan dialog as the user works it: opened from the routing
// screen for a stereo aux, its grid of mixes, Set All, and every step of
// its state machine driven by touches on its own buttons, each checked for
// what reaches the rack's list, what is dropped and what stays an edit.
#include "RoutingScreenFixture.h"

#include "TouchScreen/Forms/Routing/FollowPanSetting.h"

namespace RoutingScreenFixture
{
namespace
{
using tList = cFollowPanSettingsBase::tFollowPanSettings;

// What the edited mix (the second of the list) holds.
struct sFlags
{
    // Both flags default to false, so sFlags{} stands for the untouched mix throughout the tests:
    // no edit on the screen side, nothing applied on the rack side.
    bool mFollow = false;
    bool mInvert = false;
    bool operator==(const sFlags &other) const { return mFollow == other.mFollow && mInvert == other.mInvert; }
    bool operator!=(const sFlags &other) const { return !(*this == other); }
};
// The same index is used in the widget's model, in the rack's list and among the dialog's buttons,
// so the three must keep the same order.
constexpr int EDITED = 1;

// The dialog's items so named (other parts of the screen reuse some names).
QList<QQuickItem *> InDialog(QQuickItem *dialog, const char *name)
{
    // The items keep the order in which CollectItems finds them, and callers index the result by
    // the mix's place in the list.
    QList<QQuickItem *> found;
    CollectItems(dialog, QString::fromLatin1(name), found);
    return found;
}
} // namespace

// Works with two copies of the settings: the edit copy in the widget's model, read by
// FollowItems() and Edited(), and the rack's list, read by RackList() and RackEdited(). A step is
// judged by comparing the two, since an edit must show in the first and reach the second only when
// applied.
class FollowPanDialogQmlTest : public cRoutingScreenTest
{
protected:
    QList<cFollowPanSetting *> FollowItems() const { return mWidget->GetFollowPanSettingsModel()->toList(); }
    tList RackList()
    {
        // The rack's list is read under the lock and returned by value, so callers compare their
        // own copy after the lock has gone.
        cSyscallPollLocker lock;
        return mRack->GetFollowPanSettings();
    }
    QQuickItem *Dialog() const
    {
        // The dialog sits in a loader, whose item is null until it has been loaded. Callers that
        // run before the first Show() must expect a null result.
        QQuickItem *loader = Item(QStringLiteral("followPanLoader"));
        return loader != nullptr ? loader->property("item").value<QQuickItem *>() : nullptr;
    }
    // With no dialog loaded this gives an empty string, which matches no state name, so a wait on
    // a state simply goes on polling.
    QString State() const { return Dialog() != nullptr ? Dialog()->property("stateName").toString() : QString(); }
    void Show()
    {
        // The QML function is called by name, as no C++ declaration exists for it; the events are
        // then run so that the dialog can react before the caller looks.
        QMetaObject::invokeMethod(Root(), "showFollowPanDialog");
        QCoreApplication::processEvents();
    }
    // The screen of a stereo aux with the rack's list in and the dialog
    // open on it.
    void MakeAndOpen()
    {
        Make();
        // The five entries must be in before the dialog opens, because the grid is expected to
        // show one item for each of them.
        ASSERT_TRUE(Until([&] { return FollowItems().size() == 5; })) << FollowItems().size();
        Select(Channel(STEREO_AUX_CHANNEL, 0));
        ASSERT_TRUE(mWidget->currentChannelHasFollowPanAbility());
        Show();
        ASSERT_TRUE(Until([&] { return Dialog() != nullptr && State() == QLatin1String("Clean"); })) << State().toStdString();
        // The grid is awaited separately from the state, so that ClickNamed() finds an item for
        // each of the five mixes.
        ASSERT_TRUE(Until([&] { return InDialog(Dialog(), "followPanItem").size() == 5; }));
    }
    // A press and release at a point of the widget.
    void ClickAt(QPoint point)
    {
        // The click goes to the widget at a plain position, not to a named item, so whatever lies
        // on top at that point receives it. The presses beside the panel depend on this.
        QTest::mouseClick(mWidget.get(), Qt::LeftButton, Qt::NoModifier, point);
        QCoreApplication::processEvents();
    }
    void ClickNamed(const char *name, int index = 0)
    {
        const QList<QQuickItem *> found = InDialog(Dialog(), name);
        // The index must be below the number of items found: clicking the second mix's button,
        // index 1, needs at least two.
        ASSERT_GT(found.size(), index) << name;
        Click(found[index]);
    }
    sFlags Edited() const
    {
        // value() gives a null pointer when the list is too short, and the result is then the
        // untouched sFlags{}.
        const cFollowPanSetting *item = FollowItems().value(EDITED);
        return item != nullptr ? sFlags{item->follow(), item->invert()} : sFlags{};
    }
    // Every queued message handled, so a list sent to the rack is there.
    static bool Drained()
    {
        // Needed before checking that the rack did not change: with messages still queued, a list
        // sent by mistake might not have arrived yet and the check would pass too early.
        return Until([] { return SyscallGetNumberOfMessagesInBuffer() == 0; });
    }
    sFlags RackEdited()
    {
        const tList list = RackList();
        // A list of fewer than two entries reads as untouched, like in Edited().
        return list.size() > EDITED ? sFlags{list[EDITED].mFollow, list[EDITED].mInvert} : sFlags{};
    }
};

// Adds nothing to its base; it gives the layout test a suite of its own, which is run once for
// each scale listed below.
class FollowPanDialogScaledQmlTest : public cScaledRoutingScreenTest
{
};

TEST_P(FollowPanDialogScaledQmlTest, TheDialogShowsOneItemPerStereoMixAndNothingToApply)
{
    Make();
    ASSERT_TRUE(Until([&] { return mWidget->GetFollowPanSettingsModel()->count() == 5; }));
    Select(Channel(STEREO_AUX_CHANNEL, 0));
    // A point near the widget's corner, clear of the panel. Its colour is taken before the dialog
    // opens, to measure the dimming at the end.
    const QPoint corner(2, 2);
    const QColor before = Grab().pixelColor(corner);
    QMetaObject::invokeMethod(Root(), "showFollowPanDialog");
    QQuickItem *dialog = WaitForItem(QStringLiteral("followPanDialog"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(mWidget->followPanDialogShowing());
    ASSERT_TRUE(Until([&] { return dialog->property("stateName").toString() == QLatin1String("Clean"); }));

    QQuickItem *panel = Item(QStringLiteral("followPanPanel"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->property("title").toString(), QStringLiteral("Follow Main Pan Settings"));
    // Only the end of the source is compared, so the test does not depend on the path or provider
    // in front of the picture's name.
    EXPECT_TRUE(panel->property("source").toString().endsWith(
        QLatin1String("PANEL_POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER")));

    const QList<QQuickItem *> items = InDialog(dialog, "followPanItem");
    const QList<cFollowPanSetting *> entries = mWidget->GetFollowPanSettingsModel()->toList();
    ASSERT_EQ(items.size(), entries.size());
    for (int i = 0; i < items.size(); ++i)
    {
        // Sizes are design units times the scale: at 1.25 an item is 112.5 wide and 130 high. The
        // fraction is kept, so the comparison is made in doubles.
        EXPECT_DOUBLE_EQ(items[i]->width(), 90 * mScale);
        EXPECT_DOUBLE_EQ(items[i]->height(), 104 * mScale);
        // The border is an object of its own in QML, so its colour is read in two steps. It must
        // be the colour of the mix the item stands for.
        EXPECT_EQ(items[i]->property("border").value<QObject *>()->property("color").value<QColor>(),
                  entries[i]->channelColor());
        QList<QQuickItem *> texts;
        // CollectItems adds to the list it is given, so the type's name comes first and the mix's
        // name second. The count of two also shows that neither name occurs twice in an item.
        CollectItems(items[i], QStringLiteral("itemTypeName"), texts);
        CollectItems(items[i], QStringLiteral("itemName"), texts);
        ASSERT_EQ(texts.size(), 2);
        EXPECT_EQ(texts[0]->property("text").toString(), entries[i]->channelTypeName());
        EXPECT_EQ(texts[1]->property("text").toString(), entries[i]->channelName());
        EXPECT_EQ(texts[1]->property("color").value<QColor>(), QColor(Qt::white));
    }
    // Eight to a row, spread over the panel.
    EXPECT_DOUBLE_EQ(items[1]->y(), items[0]->y());
    // A strict comparison: the second item must start beyond the first one's right edge, with a
    // gap between them.
    EXPECT_GT(items[1]->x(), items[0]->x() + items[0]->width());

    for (const char *name : {"itemFollow", "itemInvert"})
    {
        QQuickItem *button = InDialog(dialog, name).value(0);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_DOUBLE_EQ(button->width(), 70 * mScale) << name;
        EXPECT_DOUBLE_EQ(button->height(), 30 * mScale) << name;
        EXPECT_FALSE(button->property("on").toBool()) << name;
    }
    QQuickItem *close = Item(QStringLiteral("followPanClose"));
    EXPECT_DOUBLE_EQ(close->width(), 80 * mScale);
    EXPECT_DOUBLE_EQ(close->height(), 30 * mScale);
    EXPECT_EQ(close->property("text").toString(), QStringLiteral("Close"));
    // The button's box is mapped into the panel's coordinates, as its own x and y are relative to
    // its parent. It must start in the right half and within the top 32 units, 40 pixels at scale
    // 1.25.
    const QRectF closeBox = close->mapRectToItem(panel, QRectF(0, 0, close->width(), close->height()));
    EXPECT_GT(closeBox.left(), panel->width() / 2);
    EXPECT_LT(closeBox.top(), 32 * mScale);
    for (const char *name : {"followPanApply", "followPanDiscard", "setAllFollow", "setAllInvert"})
    {
        QQuickItem *button = InDialog(dialog, name).value(0);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_DOUBLE_EQ(button->width(), 100 * mScale) << name;
        EXPECT_DOUBLE_EQ(button->height(), 30 * mScale) << name;
    }
    // With no edit made there is nothing to apply or drop, so both buttons start disabled and
    // neither question is showing.
    EXPECT_FALSE(Item(QStringLiteral("followPanApply"))->isEnabled());
    EXPECT_FALSE(Item(QStringLiteral("followPanDiscard"))->isEnabled());
    EXPECT_FALSE(Item(QStringLiteral("unsavedChangesLayer"))->isVisible());
    EXPECT_FALSE(Item(QStringLiteral("confirmApplyLayer"))->isVisible());

    // The screen behind is dimmed by half.
    QColor after;
    // The dialog may not be drawn at once, so the corner is grabbed until its colour changes, and
    // the last grab stays in `after`. This relies on the corner not being black to begin with,
    // since halving black changes nothing.
    EXPECT_TRUE(Until([&] {
        after = Grab().pixelColor(corner);
        return after != before;
    }));
    // Each colour channel should be halved: 200 becomes 100, and 98 to 102 passes, which leaves
    // room for rounding in the blend.
    EXPECT_NEAR(after.red(), before.red() / 2, 2);
    EXPECT_NEAR(after.green(), before.green() / 2, 2);
    EXPECT_NEAR(after.blue(), before.blue() / 2, 2);
}

INSTANTIATE_TEST_SUITE_P(Scales, FollowPanDialogScaledQmlTest, testing::Values(1.0, 1.25));

// One table drives the whole state machine. A row brings the dialog to a state by touches,
// performs one event, then checks the state reached, what is visible and enabled, and where the
// edit ended up. The rows share one dialog and one rack, so each begins by undoing what the row
// before it left behind.
TEST_F(FollowPanDialogQmlTest, EveryStepOfTheDialogLeadsWhereItShouldAndDoesWhatItShould)
{
    enum eStep
    {
        EDIT_FOLLOW, // destructive: the mix did not follow
        EDIT_INVERT, // only an edit: the mix does not follow
        APPLY,
        DISCARD,
        CLOSE,
        BACKDROP,
        UNSAVED_APPLY,
        UNSAVED_DISCARD,
        UNSAVED_CANCEL,
        UNSAVED_BACKDROP,
        YES,
        NO,
        SHOW,
        LOSE_PERMISSION
    };
    // Says where the edit is after the event. Each value is checked on both sides, in the dialog's
    // model and in the rack's list, and against the dirty flag.
    enum eEffect
    {
        NOTHING,   // no edit, the rack as it was
        KEPT,      // the edit stays, the rack as it was
        APPLIED,   // the edit reached the rack
        DISCARDED, // the edit is gone, the rack as it was
    };
    // mStart is performed from a clean dialog and must lead to mFrom; mEvent is the step under
    // test, which must lead to mTo with mEffect. An empty mStart means that the event starts from
    // the clean dialog itself.
    struct sRow
    {
        const char *mName;
        std::vector<eStep> mStart;
        const char *mFrom;
        eStep mEvent;
        const char *mTo;
        eEffect mEffect;
    };
    // Turning follow on needs a confirmation, while inverting a mix that does not follow is
    // applied directly. Take SavingANewFollowAsksToConfirm: EDIT_FOLLOW gives Dirty, CLOSE gives
    // Save changes, and UNSAVED_APPLY then leads to Apply confirmation on close, with the rack
    // still untouched. YES from there applies and closes, whereas NO drops the edit and closes; in
    // the plain Apply confirmation, NO goes back to Dirty.
    const sRow rows[] = {
        {"ShowingAClosedDialogOpensItClean", {CLOSE}, "Closed", SHOW, "Clean", NOTHING},
        {"AnEditMakesItDirty", {}, "Clean", EDIT_INVERT, "Dirty", KEPT},
        {"CloseWithoutAnEditCloses", {}, "Clean", CLOSE, "Closed", NOTHING},
        {"APressBesideThePanelIsClose", {}, "Clean", BACKDROP, "Closed", NOTHING},
        {"AnEditUndoneIsCleanAgain", {EDIT_INVERT}, "Dirty", EDIT_INVERT, "Clean", NOTHING},
        {"ApplyingANewFollowAsks", {EDIT_FOLLOW}, "Dirty", APPLY, "Apply confirmation", KEPT},
        {"ApplyingAnInvertApplies", {EDIT_INVERT}, "Dirty", APPLY, "Clean", APPLIED},
        {"DiscardDrops", {EDIT_FOLLOW}, "Dirty", DISCARD, "Clean", DISCARDED},
        {"CloseWithAnEditAsks", {EDIT_INVERT}, "Dirty", CLOSE, "Save changes", KEPT},
        {"APressBesideWithAnEditAsks", {EDIT_INVERT}, "Dirty", BACKDROP, "Save changes", KEPT},
        {"SavingANewFollowAsksToConfirm", {EDIT_FOLLOW, CLOSE}, "Save changes", UNSAVED_APPLY,
         "Apply confirmation on close", KEPT},
        {"SavingAnInvertAppliesAndCloses", {EDIT_INVERT, CLOSE}, "Save changes", UNSAVED_APPLY, "Closed", APPLIED},
        {"NotSavingDropsAndCloses", {EDIT_FOLLOW, CLOSE}, "Save changes", UNSAVED_DISCARD, "Closed", DISCARDED},
        {"CancelReturnsWithTheEdit", {EDIT_FOLLOW, CLOSE}, "Save changes", UNSAVED_CANCEL, "Dirty", KEPT},
        {"APressBesideTheQuestionCancels", {EDIT_INVERT, CLOSE}, "Save changes", UNSAVED_BACKDROP, "Dirty", KEPT},
        {"YesApplies", {EDIT_FOLLOW, APPLY}, "Apply confirmation", YES, "Clean", APPLIED},
        {"NoReturnsWithTheEdit", {EDIT_FOLLOW, APPLY}, "Apply confirmation", NO, "Dirty", KEPT},
        {"YesOnCloseAppliesAndCloses", {EDIT_FOLLOW, CLOSE, UNSAVED_APPLY}, "Apply confirmation on close", YES,
         "Closed", APPLIED},
        {"NoOnCloseDropsAndCloses", {EDIT_FOLLOW, CLOSE, UNSAVED_APPLY}, "Apply confirmation on close", NO, "Closed",
         DISCARDED},
        {"LosingThePermissionWhenCleanCloses", {}, "Clean", LOSE_PERMISSION, "Closed", NOTHING},
        {"LosingThePermissionWhenDirtyDrops", {EDIT_INVERT}, "Dirty", LOSE_PERMISSION, "Closed", DISCARDED},
        {"LosingThePermissionWhenAskingDrops", {EDIT_FOLLOW, CLOSE}, "Save changes", LOSE_PERMISSION, "Closed",
         DISCARDED},
        {"LosingThePermissionWhenConfirmingDrops", {EDIT_FOLLOW, APPLY}, "Apply confirmation", LOSE_PERMISSION,
         "Closed", DISCARDED},
        {"LosingThePermissionWhenConfirmingOnCloseDrops", {EDIT_FOLLOW, CLOSE, UNSAVED_APPLY},
         "Apply confirmation on close", LOSE_PERMISSION, "Closed", DISCARDED},
    };

    MakeAndOpen();
    // The same point serves for both kinds of backdrop press. Whether it means closing the dialog
    // or cancelling the question depends on the layer lying on top at that moment.
    const QPoint beside(3, 3);
    const auto perform = [&](eStep step) {
        switch (step)
        {
        case EDIT_FOLLOW:
            ClickNamed("itemFollow", EDITED);
            break;
        case EDIT_INVERT:
            ClickNamed("itemInvert", EDITED);
            break;
        case APPLY:
            ClickNamed("followPanApply");
            break;
        case DISCARD:
            ClickNamed("followPanDiscard");
            break;
        case CLOSE:
            ClickNamed("followPanClose");
            break;
        case BACKDROP:
        case UNSAVED_BACKDROP:
            ClickAt(beside);
            break;
        case UNSAVED_APPLY:
            ClickNamed("unsavedApply");
            break;
        case UNSAVED_DISCARD:
            ClickNamed("unsavedDiscard");
            break;
        case UNSAVED_CANCEL:
            ClickNamed("unsavedCancel");
            break;
        case YES:
            ClickNamed("confirmYes");
            break;
        case NO:
            ClickNamed("confirmNo");
            break;
        case SHOW:
            Show();
            break;
        case LOSE_PERMISSION:
            // The permission stays off after this step; the next row turns it on again before it
            // opens the dialog.
            mWidget->setHaveChannelAssignmentsPermission(false);
            QCoreApplication::processEvents();
            break;
        }
    };

    for (const sRow &row : rows)
    {
        SCOPED_TRACE(row.mName);
        // Each row starts from an open, clean dialog over a rack where no
        // mix follows or inverts.
        mWidget->setHaveChannelAssignmentsPermission(true);
        // forceClose gets out of any state without asking, so a row may end with an open question
        // or an edit. The first row comes here with the dialog that MakeAndOpen() left clean.
        if (State() != QLatin1String("Closed"))
            QMetaObject::invokeMethod(Dialog(), "forceClose");
        ASSERT_TRUE(Until([&] { return State() == QLatin1String("Closed"); }));
        // Only a row that applied something leaves the rack changed. The flags are then cleared in
        // the model and applied directly, without the dialog, and the queue is drained so that
        // nothing from this reset arrives after the dialog has been opened again.
        if (RackEdited() != sFlags{})
        {
            FollowItems()[EDITED]->setFollow(false);
            FollowItems()[EDITED]->setInvert(false);
            mWidget->followPanSettingsApply();
            ASSERT_TRUE(Until([&] { return RackEdited() == sFlags{}; }));
            ASSERT_TRUE(Drained());
        }
        Show();
        ASSERT_TRUE(Until([&] { return State() == QLatin1String("Clean"); }));
        // Opening must show the rack's values, not an edit left from the row before.
        ASSERT_EQ(Edited(), sFlags{});

        for (eStep step : row.mStart)
            perform(step);
        // If the starting steps went astray, the event would be tested from the wrong state, so
        // the test stops here.
        ASSERT_TRUE(Until([&] { return State() == QLatin1String(row.mFrom); })) << State().toStdString();
        // Taken before the event, as this is the value that must later be found on the rack, still
        // in the dialog, or gone.
        const sFlags edit = Edited();
        perform(row.mEvent);
        EXPECT_TRUE(Until([&] { return State() == QLatin1String(row.mTo); })) << State().toStdString();

        const QString to = QString::fromLatin1(row.mTo);
        EXPECT_EQ(Dialog()->isVisible(), to != QLatin1String("Closed"));
        EXPECT_EQ(mWidget->followPanDialogShowing(), to != QLatin1String("Closed"));
        EXPECT_EQ(Item(QStringLiteral("unsavedChangesLayer"))->isVisible(), to == QLatin1String("Save changes"));
        // The prefix covers both Apply confirmation and Apply confirmation on close, which share
        // one layer.
        EXPECT_EQ(Item(QStringLiteral("confirmApplyLayer"))->isVisible(), to.startsWith(QLatin1String("Apply confirm")));
        // Apply and Discard work only in Dirty. While a question is open the edit still exists,
        // yet both buttons are disabled.
        EXPECT_EQ(Item(QStringLiteral("followPanApply"))->isEnabled(), to == QLatin1String("Dirty"));
        EXPECT_EQ(Item(QStringLiteral("followPanDiscard"))->isEnabled(), to == QLatin1String("Dirty"));

        switch (row.mEffect)
        {
        case NOTHING:
            ASSERT_TRUE(Drained());
            EXPECT_EQ(Edited(), sFlags{});
            EXPECT_EQ(RackEdited(), sFlags{});
            EXPECT_FALSE(mWidget->followPanSettingsDirty());
            break;
        case KEPT:
            ASSERT_TRUE(Drained());
            EXPECT_NE(Edited(), sFlags{});
            // In a row without starting steps the event itself makes the edit, so there is no
            // earlier value to compare and the check compares the edit with itself. In the other
            // rows the edit must be exactly the one made before the event.
            EXPECT_EQ(Edited(), row.mStart.empty() ? Edited() : edit);
            EXPECT_EQ(RackEdited(), sFlags{});
            EXPECT_TRUE(mWidget->followPanSettingsDirty());
            break;
        case APPLIED:
            // An empty edit would equal the untouched rack, and the row would pass without
            // anything having been applied.
            ASSERT_NE(edit, sFlags{});
            // The list reaches the rack through messages, so its arrival is awaited; the dialog
            // must then show the same values without counting them as an edit.
            EXPECT_TRUE(Until([&] { return RackEdited() == edit; }));
            EXPECT_EQ(Edited(), edit);
            EXPECT_FALSE(mWidget->followPanSettingsDirty());
            break;
        case DISCARDED:
            // There must have been an edit to lose, or the checks below would prove nothing.
            ASSERT_NE(edit, sFlags{});
            ASSERT_TRUE(Drained());
            EXPECT_EQ(Edited(), sFlags{});
            EXPECT_EQ(RackEdited(), sFlags{});
            EXPECT_FALSE(mWidget->followPanSettingsDirty());
            break;
        }
        // The buttons of the edited mix show what it holds.
        EXPECT_EQ(InDialog(Dialog(), "itemFollow")[EDITED]->property("on").toBool(), Edited().mFollow);
        // Checked in the closed state too, so the lookup relies on a closed dialog keeping its
        // items.
        EXPECT_EQ(InDialog(Dialog(), "itemInvert")[EDITED]->property("on").toBool(), Edited().mInvert);
    }
}

TEST_F(FollowPanDialogQmlTest, SetAllReadsAndSetsWhatItsButtonsSay)
{
    MakeAndOpen();
    QQuickItem *follow = Item(QStringLiteral("setAllFollow"));
    QQuickItem *invert = Item(QStringLiteral("setAllInvert"));
    ASSERT_NE(follow, nullptr);
    ASSERT_NE(invert, nullptr);
    // A Set All button names what a press will do, not what the mixes hold: with no mix following
    // it reads "Follow On" and is lit.
    EXPECT_EQ(follow->property("text").toString(), QStringLiteral("Follow On"));
    EXPECT_EQ(invert->property("text").toString(), QStringLiteral("Invert On"));
    EXPECT_TRUE(follow->property("on").toBool());

    Click(follow);
    // With all five mixes following, the next press would turn them off, so the text changes to
    // "Follow Off" and the light goes out.
    ASSERT_TRUE(Until([&] { return follow->property("text").toString() == QLatin1String("Follow Off"); }));
    EXPECT_FALSE(follow->property("on").toBool());
    for (cFollowPanSetting *item : FollowItems())
        EXPECT_TRUE(item->follow());
    for (QQuickItem *button : InDialog(Dialog(), "itemFollow"))
        EXPECT_TRUE(button->property("on").toBool());
    // Set All only edits the model, like the buttons of a single mix, so its change waits for
    // Apply. The invert button keeps its own text.
    EXPECT_EQ(State(), QStringLiteral("Dirty"));
    EXPECT_EQ(invert->property("text").toString(), QStringLiteral("Invert On"));

    // One mix that does not follow turns the button back to "On".
    ClickNamed("itemFollow", 2);
    EXPECT_TRUE(Until([&] { return follow->property("text").toString() == QLatin1String("Follow On"); }));

    // The edit to follow made above does not matter here: invert starts at off for all the mixes,
    // so the first press turns it on everywhere.
    Click(invert);
    ASSERT_TRUE(Until([&] { return invert->property("text").toString() == QLatin1String("Invert Off"); }));
    for (cFollowPanSetting *item : FollowItems())
        EXPECT_TRUE(item->invert());
    // The second press does what "Invert Off" says and clears the flag in every mix, which brings
    // the first text back.
    Click(invert);
    ASSERT_TRUE(Until([&] { return invert->property("text").toString() == QLatin1String("Invert On"); }));
    for (cFollowPanSetting *item : FollowItems())
        EXPECT_FALSE(item->invert());
}
} // namespace RoutingScreenFixture
