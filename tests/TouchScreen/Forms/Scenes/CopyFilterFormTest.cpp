// The scenes screen's filter popups rendered offscreen over a scene client
// that is linked to nothing and filled through its setters and its own
// cue-list notice: the copy filter screen's source text, its choosable
// targets per view, the cue list holding a scene twice, the range popup,
// the custom MIDI popup, and the scene manager page opening and closing
// the copy filter screen.
#include "TouchScreen/Forms/Scenes/CopyFilterForm.h"

#include "../FormTestControlData.h"
#include "SceneClientReports.h"

#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/SceneListItemPainters.h"
#include "QVTQtGUIComponents/ScenesListboxWidget.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Core/TouchScreenTypes.h"
#include "TouchScreen/Core/UISceneCustomMIDI.h"
#include "TouchScreen/Forms/Scenes/SceneRecallCustomMIDIForm.h"
#include "TouchScreen/Forms/Scenes/SceneUpdateSelectRangeForm.h"
#include "TouchScreen/Forms/Scenes/ScenesForm.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/QuickScenesWidget.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/RecallSceneSafesForm.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelManager.h"
#include "TouchScreen/Forms/Setup/Control/CustomMIDIForm.h"

#include "Support/CoreHarness.h"
#include "Support/QmlEngineTeardown.h"
#include "Support/QtPrinters.h"

#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

namespace CopyFilterFormTest
{
using tScenes = QList<unsigned short>;

// Builds a fresh client and copy filter form for each test, at scale 1 and with scene 3 named
// "Intro". Tests feed state in through the client's setters or SetCueList, act through Touch and
// Press, then read the result back from the form. Scene numbers count from 0 in code, while the
// texts shown count from 1. Tests of the whole page build their own cScenesForm on the same
// client.
class CopyFilterFormTest : public cCoreTest
{
protected:
    // The order matters: scale and fonts are set before any widget is made, and the client is
    // named and put in the holder before the form, whose constructor is handed no client.
    void SetUp() override
    {
        cCoreTest::SetUp();
        RegisterTouchScreenTypesOnce();
        // The scale is static state that outlives the test, so the value found here is kept for
        // TearDown to put back. At 1.0 the click points and the popup geometry can be checked in
        // plain pixels.
        mFactor = cScreenScaling::GetScalingFactor();
        cScreenScaling::SetScalingFactor(1.0);
        cProjectFontManager::Init(1.0f);
        cTouchScreenFontManager::Init(1.0f);
        // The range popup's fields read the scene number table.
        cProjectUIUtility::Init();
        mImages = std::make_unique<cFormTestSwitchImages>();
        mClient = std::make_unique<cSceneManagerIntermediateClient>();
        mClient->SetSceneName(3, QStringLiteral("Intro"));
        cUIManagerHolder::Instance()->SetSceneManagerClient(mClient.get());
        mForm = std::make_unique<cCopyFilterForm>(FormTestControlData(), nullptr);
        mForm->show();
        Settle();
    }
    // Takes things down against the order of SetUp. The form goes while its client still exists,
    // and the holder, which was given a bare pointer, is cleared before the client is deleted so
    // that it never points at freed memory.
    void TearDown() override
    {
        mForm.reset();
        cUIManagerHolder::Instance()->SetSceneManagerClient(nullptr);
        mClient.reset();
        mImages.reset();
        cTouchScreenFontManager::Cleanup();
        cScreenScaling::SetScalingFactor(mFactor);
        cCoreTest::TearDown();
    }

    // Runs the event queue ten times because handling one event may post another. It does not wait
    // for time to pass, so a timer that is not yet due will not have fired when it returns.
    static void Settle()
    {
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
    }
    // Searches all descendants by object name, not just direct children. The result is null both
    // when no widget has the name and when the one found is of another type.
    template <class tWidget> static tWidget *Child(QWidget *parent, const char *name)
    {
        return dynamic_cast<tWidget *>(parent->findChild<QWidget *>(QString::fromLatin1(name)));
    }
    // A missing button fails the test, but the ASSERT leaves just this helper: the calling test
    // carries on with its next line.
    static void Press(QWidget *parent, const char *button)
    {
        auto *widget = Child<cSwitchWidget>(parent, button);
        ASSERT_NE(widget, nullptr) << button;
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        Settle();
    }
    // A touch on the row at a shown position of the copy filter's list.
    void Touch(int position)
    {
        // The position is a row, not a scene. In the all-scenes view the two agree, so Touch(5)
        // reaches scene 5; in a cue view of {7, 5, 9, 5} Touch(1) reaches scene 5 and Touch(2)
        // scene 9. The index is set first because the click signal carries no position of its own.
        cScenesListboxWidget *list = mForm->SceneList();
        list->SetIndex(position, true);
        emit list->ItemClicked();
        Settle();
    }
    // The cue list as the surface's intermediate reports it.
    void SetCueList(const std::vector<UWORD> &scenes)
    {
        SceneClientReports::ReportCueList(*mClient, scenes);
        Settle();
    }
    // A row that is absent or drawn by another painter also reads as not selected, so check the
    // list's count before trusting a false result.
    bool ShownRowSelected(int position) const
    {
        auto *row = dynamic_cast<cPasteSceneListWidgetPainter *>(mForm->SceneList()->GetItemAtIndex(position));
        return row != nullptr && row->IsSelected();
    }

    double mFactor = 1.0;
    std::unique_ptr<cFormTestSwitchImages> mImages;
    std::unique_ptr<cSceneManagerIntermediateClient> mClient;
    std::unique_ptr<cCopyFilterForm> mForm;
};

TEST_F(CopyFilterFormTest, TheSourceReadsAsItsQuotedNameOrItsNumber)
{
    EXPECT_EQ(mForm->objectName(), "CopyFiltersForm");
    // Covers a plain scene, the named one and both ends of the range: number 0 reads "Scene 1" and
    // 499 reads "Scene 500". A named scene shows its quoted name without the number.
    const struct
    {
        UWORD mScene;
        const char *mText;
    } cases[] = {{11, "Scene 12"}, {3, "\"Intro\""}, {0, "Scene 1"}, {499, "Scene 500"}};
    for (const auto &c : cases)
    {
        mForm->SetSourceScene(c.mScene);
        EXPECT_EQ(mForm->GetSourceText(), c.mText) << c.mScene;
        EXPECT_EQ(mForm->SelectionText(),
                  QStringLiteral("Copying Recall Filters from:\n %1.\nSelect target scenes to paste into.")
                      .arg(QString::fromLatin1(c.mText)));
        // Choosing a source is not enough to apply; at least one target is needed.
        EXPECT_FALSE(mForm->ApplyButton()->isEnabled());
    }
    // No row to mark: the source stays what it was.
    mForm->SetSourceScene(0xFFFE);
    // 500 is the first number past the range 0 to 499. The loop ended on 499, so that source must
    // survive both refused calls.
    mForm->SetSourceScene(500);
    EXPECT_EQ(mForm->GetSourceScene(), 499);
}

// A source name is text, not a pattern: a "%1" in it stays as it is and the
// count goes where the message says.
TEST_F(CopyFilterFormTest, ASourceNameHoldingAPlaceMarkerIsShownWholeBesideTheCount)
{
    mClient->SetSceneName(7, QStringLiteral("A%1B"));
    mForm->SetSourceScene(7);
    EXPECT_EQ(mForm->SelectionText(),
              "Copying Recall Filters from:\n \"A%1B\".\nSelect target scenes to paste into.");
    // Three targets bring the count into the text. Filling in the name and then the count with
    // chained arg() calls would put the count into the name's own marker, giving "A3B".
    Touch(1);
    Touch(2);
    Touch(3);
    ASSERT_EQ(mForm->GetTargetScenes(), (tScenes{1, 2, 3}));
    EXPECT_EQ(mForm->SelectionText(),
              "Copying Recall Filters from:\n \"A%1B\".\n3 scenes selected to paste into. Press apply to paste.");
}

TEST_F(CopyFilterFormTest, TouchedRowsBecomeTargetsButNeverTheSourceOrAForbiddenScene)
{
    mClient->SetAllowedScenes({3, 4, 5, 11});
    mForm->SetSourceScene(4);
    Touch(5);
    Touch(11);
    Touch(4);  // the source
    Touch(20); // outside the role
    EXPECT_EQ(mForm->GetTargetScenes(), (tScenes{5, 11}));
    EXPECT_TRUE(mForm->ApplyButton()->isEnabled());
    EXPECT_EQ(mForm->SelectionText(),
              "Copying Recall Filters from:\n Scene 5.\n2 scenes selected to paste into. Press apply to paste.");
    EXPECT_EQ(mForm->SceneList()->GetSelectedIndex(), -1) << "a touch leaves no selected row";
    // A second touch on a target takes it out again, leaving 11.
    Touch(5);
    EXPECT_EQ(mForm->GetTargetScenes(), (tScenes{11}));

    Press(mForm.get(), "SelectScenesNoneButton");
    EXPECT_TRUE(mForm->GetTargetScenes().isEmpty());
    // All obeys the same limits as single touches: the allowed {3, 4, 5, 11} without source 4
    // gives {3, 5, 11}.
    Press(mForm.get(), "SelectScenesAllButton");
    EXPECT_EQ(mForm->GetTargetScenes(), (tScenes{3, 5, 11}));
}

TEST_F(CopyFilterFormTest, ACueListHoldingASceneTwiceTogglesBothRowsAndKeepsOneTarget)
{
    // Scene 5 sits at rows 1 and 3. The test marks it through one row and clears it through the
    // other, so both rows have to follow the scene and not their position.
    SetCueList({7, 5, 9, 5});
    mForm->SetSourceScene(9);
    mForm->SwitchToCueList();
    ASSERT_TRUE(mForm->CueViewShown());
    ASSERT_EQ(mForm->SceneList()->Count(), 4);
    Touch(1);
    EXPECT_TRUE(ShownRowSelected(1));
    EXPECT_TRUE(ShownRowSelected(3));
    EXPECT_EQ(mForm->GetTargetScenes(), (tScenes{5}));
    Touch(3);
    EXPECT_FALSE(ShownRowSelected(1));
    EXPECT_FALSE(ShownRowSelected(3));
    EXPECT_TRUE(mForm->GetTargetScenes().isEmpty());

    Press(mForm.get(), "SelectScenesAllButton");
    // Targets come in cue order, not sorted, and the second 5 adds nothing.
    EXPECT_EQ(mForm->GetTargetScenes(), (tScenes{7, 5})) << "the source 9 is no target";
}

TEST_F(CopyFilterFormTest, EachViewKeepsItsOwnTargetsAndACueListChangeKeepsThem)
{
    SetCueList({7, 8});
    Touch(20);
    EXPECT_EQ(mForm->GetTargetScenes(), (tScenes{20}));
    mForm->SwitchToCueList();
    EXPECT_TRUE(mForm->GetTargetScenes().isEmpty()) << "the all-scenes targets are not the cue view's";
    EXPECT_FALSE(mForm->ApplyButton()->isEnabled());
    Touch(1);
    EXPECT_EQ(mForm->GetTargetScenes(), (tScenes{8}));

    // Scene 8 moves from row 1 to row 0. Targets kept by row would now mark scene 2 instead.
    SetCueList({8, 2, 7});
    ASSERT_EQ(mForm->SceneList()->Count(), 3);
    EXPECT_TRUE(ShownRowSelected(0)) << "scene 8's new row comes back selected";
    EXPECT_FALSE(ShownRowSelected(1));
    EXPECT_FALSE(ShownRowSelected(2));
    mForm->SwitchToAllScenesList();
    EXPECT_EQ(mForm->GetTargetScenes(), (tScenes{20}));

    // An entry naming no scene memory makes no row.
    SetCueList({600, 3, 0xFFFE});
    mForm->SwitchToCueList();
    // 600 and 0xFFFE are both above 499, so scene 3 alone gets a row.
    EXPECT_EQ(mForm->SceneList()->Count(), 1);
}

TEST_F(CopyFilterFormTest, AnEmptyCueListSaysSoAndLeavesApplyDisabled)
{
    mForm->SwitchToCueList();
    EXPECT_TRUE(mForm->EmptyCueListInfoShown());
    EXPECT_FALSE(mForm->ApplyButton()->isEnabled());
    mForm->SwitchToAllScenesList();
    // The notice belongs to the cue view: the list is still empty here, yet switching back hides
    // it.
    EXPECT_FALSE(mForm->EmptyCueListInfoShown());
}

TEST_F(CopyFilterFormTest, ARangeAddsTheChoosableScenesBetweenItsEndsButNotTheSource)
{
    // Of the range 3 to 8, scenes 7 and 8 are not allowed and 4 is the source, which leaves {3, 5,
    // 6}. Scenes 2 and 40 are allowed but lie outside the range.
    mClient->SetAllowedScenes({2, 3, 4, 5, 6, 40});
    mForm->SetSourceScene(4);
    cSceneUpdateSelectRangeForm *range = mForm->RangePopup();
    QSignalSpy state(range, &cSceneUpdateSelectRangeForm::DisplayingState);
    range->FromField()->SetSelectedData(3);
    range->ToField()->SetSelectedData(8);
    Settle();
    range->ApplyButtonPressed();
    Settle();
    ASSERT_EQ(state.count(), 1);
    // The signal's first argument tells whether the popup is now displayed, the second whether it
    // closed by Apply. A touch outside, in the next test, gives false for both.
    EXPECT_EQ(state.at(0).at(0).toBool(), false);
    EXPECT_EQ(state.at(0).at(1).toBool(), true);
    EXPECT_EQ(mForm->GetTargetScenes(), (tScenes{3, 5, 6}));
}

TEST_F(CopyFilterFormTest, TheRangePopupsFieldsDragEachOtherAndOnlyATouchOutsideCloses)
{
    cSceneUpdateSelectRangeForm *range = mForm->RangePopup();
    range->FromField()->SetSelectedData(10);
    range->ToField()->SetSelectedData(20);
    Settle();
    // Each field shows its scene, as a user reads it.
    const QList<cValueWidget *> fields = range->findChildren<cValueWidget *>();
    ASSERT_EQ(fields.size(), 2);
    // The fields hold numbers from 0 and show them from 1, so data 10 reads "11".
    EXPECT_EQ(fields[0]->GetText().trimmed(), "11");
    EXPECT_EQ(fields[1]->GetText().trimmed(), "21");
    for (cValueWidget *field : fields)
        EXPECT_FALSE(field->size().isEmpty());
    // To still holds 20, so this would turn the range round; the field just edited wins and the
    // other follows it.
    range->FromField()->SetSelectedData(30);
    Settle();
    EXPECT_EQ(range->GetFromSceneNumber(), 30);
    EXPECT_EQ(range->GetToSceneNumber(), 30) << "From above To drags To";
    EXPECT_TRUE(range->ApplyButton()->isEnabled());
    range->ToField()->SetSelectedData(3);
    Settle();
    EXPECT_EQ(range->GetFromSceneNumber(), 3) << "To below From drags From";
    EXPECT_EQ(range->FromSceneName(), "Intro");
    EXPECT_EQ(range->ToSceneName(), "Intro");
    range->FromField()->SetSelectedData(0);
    Settle();
    EXPECT_EQ(range->FromSceneName(), QString()) << "an unnamed scene shows no name";

    QSignalSpy state(range, &cSceneUpdateSelectRangeForm::DisplayingState);
    range->Display();
    ASSERT_EQ(state.count(), 1);
    EXPECT_EQ(state.at(0).at(0).toBool(), true);
    const QRect shown = range->ShownRect();
    // The popup is centred in an area of 790 by 600. Half the size is rounded up in whole numbers
    // first: a width of 301 would give 395 - 151 = 244.
    EXPECT_EQ(shown.x(), int(790 * 0.5 - (range->width() + 1) / 2));
    EXPECT_EQ(shown.y(), int(600 * 0.5 - (range->height() + 1) / 2));
    range->ExternalCloseRequest(shown.center());
    EXPECT_TRUE(range->IsDisplaying());
    // bottomRight() is the last pixel inside the rectangle, so five further on each axis is
    // clearly outside.
    range->ExternalCloseRequest(shown.bottomRight() + QPoint(5, 5));
    EXPECT_FALSE(range->IsDisplaying());
    ASSERT_EQ(state.count(), 2);
    EXPECT_EQ(state.at(1).at(0).toBool(), false);
    EXPECT_EQ(state.at(1).at(1).toBool(), false);
}

TEST_F(CopyFilterFormTest, TheCustomMIDIPopupAppliesOnlyAfterTheScenesStringArrives)
{
    cScenesForm page(FormTestControlData(), mClient.get(), nullptr);
    cSceneRecallCustomMIDIForm *popup = page.CustomMIDIPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->objectName(), "cSceneRecallCustomMIDIForm - ScenesForm");
    // Collects what each Apply sends, so the size of this list also counts the sends.
    std::vector<std::vector<UBYTE>> applied;
    QObject::connect(popup, &cSceneRecallCustomMIDIForm::ActionApply, popup,
                     [&applied](std::vector<UBYTE> string) { applied.push_back(string); });
    QSignalSpy shown(popup, &cSceneRecallCustomMIDIForm::DisplayingState);
    // Apply starts disabled, and it is the arrival of the string below that enables it, with no
    // further call to SetEnableApply.
    popup->SetEnableApply(false);
    popup->Display();
    EXPECT_FALSE(popup->ApplyButton()->isEnabled());
    popup->ExternalCloseRequest(QPoint(-50, -50));
    EXPECT_TRUE(popup->IsDisplaying()) << "a touch outside leaves it open";

    // Sixty bytes are more than the popup may send, so the last eleven must be cut off. The varied
    // values let the comparison notice a wrong start or order as well as a wrong length.
    std::vector<UBYTE> string(60);
    for (size_t i = 0; i < string.size(); ++i)
        string[i] = UBYTE(0x90 + i % 16);
    popup->SetCustomMIDIString(string);
    Settle();
    EXPECT_TRUE(popup->ApplyButton()->isEnabled());
    QTest::mouseClick(popup->ApplyButton(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    Settle();
    ASSERT_EQ(applied.size(), 1u);
    const std::vector<UBYTE> &sent = applied.front();
    // As many bytes as the rack's scene custom MIDI object keeps.
    ASSERT_EQ(sent.size(), size_t(cUISceneCustomMIDI::MAX_STORED_LENGTH)) << "at most 49 bytes";
    EXPECT_EQ(std::vector<UBYTE>(string.begin(), string.begin() + cUISceneCustomMIDI::MAX_STORED_LENGTH), sent);
    EXPECT_FALSE(popup->IsDisplaying());

    popup->Display();
    QTest::mouseClick(popup->CancelButton(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    Settle();
    EXPECT_EQ(applied.size(), 1u) << "Cancel sends nothing";
    EXPECT_FALSE(popup->IsDisplaying());
    // Two openings, one close by Apply and one by Cancel. The ignored touch outside reports
    // nothing.
    ASSERT_EQ(shown.count(), 4);
}

TEST_F(CopyFilterFormTest, ThePageOpensTheCopyFilterForTheSelectedSceneAndClosingClearsIt)
{
    cScenesForm page(FormTestControlData(), mClient.get(), nullptr);
    page.show();
    Settle();
    // Clears whatever row the page may have selected when built, so that the button is tried with
    // no scene to copy from.
    page.SceneList()->SetNoSelectedItem();
    page.CopyFilterButtonPressed();
    EXPECT_FALSE(page.CopyFilterOpen()) << "no selected row opens nothing";

    // The selection arrives through the client, as a scene change would, and the page's list
    // follows it to row 3.
    mClient->SetSceneIndexes(3, 3);
    Settle();
    ASSERT_EQ(page.SceneList()->GetSelectedIndex(), 3);
    Press(&page, "CopyFilterButton");
    ASSERT_TRUE(page.CopyFilterOpen());
    cCopyFilterForm *filter = page.CopyFilter();
    EXPECT_TRUE(filter->isVisible());
    EXPECT_EQ(page.GetActiveHelpTags(), QStringList{"CopyFilters"});
    EXPECT_EQ(filter->GetSourceText(), "\"Intro\"");
    EXPECT_FALSE(Child<QWidget>(&page, "ListPanel")->isVisible());

    // Touch() works on the fixture's own form, so the same two steps are repeated here on the
    // page's filter.
    filter->SceneList()->SetIndex(7, true);
    emit filter->SceneList()->ItemClicked();
    Settle();
    ASSERT_EQ(filter->GetTargetScenes(), (tScenes{7}));
    QTest::mouseClick(filter->ApplyButton(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    Settle();
    EXPECT_FALSE(page.CopyFilterOpen());
    EXPECT_FALSE(filter->isVisible());
    EXPECT_EQ(page.GetActiveHelpTags(), QStringList{"SceneManagerOnly"});
    EXPECT_TRUE(filter->GetTargetScenes().isEmpty()) << "targets and source are cleared for the next opening";
    EXPECT_TRUE(Child<QWidget>(&page, "ListPanel")->isVisible());
}
TEST_F(CopyFilterFormTest, TheCopyShowsItsProgressPopupUntilTheClientReportsItComplete)
{
    cScenesForm page(FormTestControlData(), mClient.get(), nullptr);
    // The popup exists just between the started and complete notices, so null is the idle state
    // both before and after a copy.
    EXPECT_EQ(page.CopyProgressPopup(), nullptr);
    emit mClient->CopyFilterStarted();
    Settle();
    cPopupMessage *progress = page.CopyProgressPopup();
    ASSERT_NE(progress, nullptr);
    EXPECT_NE(progress->GetProgressBar(), nullptr);
    // A progress value does not end the copy; the complete notice does.
    emit mClient->CopyFilterProgressUpdated(40);
    emit mClient->CopyFilterComplete();
    Settle();
    EXPECT_EQ(page.CopyProgressPopup(), nullptr);
    EXPECT_TRUE(page.TabCanClose()) << "no recall filter editor holds the tab";
}
TEST_F(CopyFilterFormTest, TheRecallFilterEditorOpensOnTheRacksAnswerForTheSelectedSceneOnly)
{
    // The model manager is in the holder before the page is built. The inner block destroys the
    // page first, so the holder is cleared and the models deleted when no editor is left to use
    // them.
    cSafesModelManager models(nullptr);
    cUIManagerHolder::Instance()->SetSafesModelManager(&models);
    {
        cScenesForm page(FormTestControlData(), mClient.get(), nullptr);
        page.show();
        Settle();
        cRecallSceneSafesForm *editor = page.RecallFilterEditor();
        ASSERT_NE(editor, nullptr);
        EXPECT_FALSE(editor->isVisible());
        ASSERT_NE(editor->GetQuickScenesWidget(), nullptr);
        EXPECT_NE(editor->GetQuickScenesWidget()->rootObject(), nullptr) << "the hidden editor's screen is built with it";

        // An answer nobody asked for opens nothing.
        emit mClient->StageBoxSceneRecallFilterReceived(3);
        Settle();
        EXPECT_FALSE(page.RecallFilterOpen());

        mClient->SetSceneIndexes(3, 3);
        Settle();
        Press(&page, "RecallSafesButton");
        // The editor counts from 1 but the client's answer carries the number from 0, so a request
        // shown as 4 is met by answer 3.
        EXPECT_EQ(editor->GetSceneNumber(), 4) << "the editor asks for the selected scene, counted from 1";
        EXPECT_FALSE(page.RecallFilterOpen()) << "it opens on the rack's answer";
        // A wrong answer must not use up the request either: the answer for scene 3 that follows
        // still opens the editor.
        emit mClient->StageBoxSceneRecallFilterReceived(8);
        Settle();
        EXPECT_FALSE(page.RecallFilterOpen()) << "another scene's answer is not the one asked for";
        emit mClient->StageBoxSceneRecallFilterReceived(3);
        Settle();
        ASSERT_TRUE(page.RecallFilterOpen());
        EXPECT_TRUE(editor->isVisible());
        EXPECT_NE(editor->GetQuickScenesWidget()->rootObject(), nullptr) << "the editor's scene did not load";
        EXPECT_FALSE(Child<QWidget>(&page, "ListPanel")->isVisible());
        EXPECT_EQ(page.GetActiveHelpTags(), QStringList{"RecallFilter"});
        // Only unapplied edits hold the tab; the editor asks about them itself.
        EXPECT_TRUE(page.TabCanClose()) << "the untouched editor holds the tab";

        emit editor->RequestToClose(false);
        Settle();
        EXPECT_FALSE(page.RecallFilterOpen());
        EXPECT_FALSE(editor->isVisible());
        EXPECT_TRUE(Child<QWidget>(&page, "ListPanel")->isVisible());
        EXPECT_EQ(page.GetActiveHelpTags(), QStringList{"SceneManagerOnly"});
        EXPECT_TRUE(page.TabCanClose());
    }
    cUIManagerHolder::Instance()->SetSafesModelManager(nullptr);
}
} // namespace CopyFilterFormTest
