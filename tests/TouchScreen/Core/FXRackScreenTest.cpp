// The FX rack screen rendered offscreen on the real FX rack and point
// manager: its geometry at two scales, unit selection and the front and
// back panels, bookmarks, the global tap tempo, the direct-output texts,
// and which bottom panels show for a unit as it is patched.
#include "TouchScreen/Forms/Metering/FXForm.h"

#include "QVTCommon/FX/FXTapUtility.h"
#include "QVTCommon/TouchScreen/FXUnits/FXRack.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "QVTQtGUIComponents/FXGUIIdentity.h"
#include "QVTQtGUIComponents/FXUnits/FXUnitButton.h"
#include "QVTQtGUIComponents/FXUnits/FXUniversalBackPanel.h"
#include "TouchScreen/Core/TitleToolbar.h"
#include "QVTQtGUIComponents/FlickableScrollArea.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/RotaryImages.h"
#include "QtGUIComponents/Widgets/UISettings.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QVTQtGUIComponents/StereoReadyMeterContainer.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SystemBuilder.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTQtGUIComponents/FXUnits/FXControlUnitBase.h"
#include "TouchScreen/Forms/Metering/FXInsertControlForm.h"
#include "TouchScreen/Forms/Metering/FXLibraryForm.h"
#include "TouchScreen/Forms/Metering/FXPEQObject.h"

#include "../Forms/FormTestControlData.h"
#include "TouchScreenModel.h"

#include "QVTQtGUIComponents/CPRHighlightWidget.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QtGUIComponents/Widgets/TwinTextLayout.h"
#include "QVTCommon/Protocol/CopyPasteResetProtocol.h"
#include "Support/WaitLimits.h"
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QScrollBar>
#include <QTest>

#include <QGraphicsEffect>

#include <algorithm>
#include <memory>
#include <vector>

namespace FXRackScreenTestDetail
{
using H = cUIManagerHolder;

// The record is static because cControlData is built from its address, which therefore has to stay
// valid after this function returns. The fixture's form and the popup test's holder share the one
// record.
cControlData ControlData()
{
    static cControlData::cControlDataInternal record{nullptr, 0, TOUCHSCREEN_UNIFIED, nullptr};
    return cControlData(&record);
}
} // namespace FXRackScreenTestDetail

// Runs each test once per scaling factor, which is the test parameter. SetUp puts the point
// manager and the rack into cUIManagerHolder through the model, and the static helpers Unit() and
// Points() read them back from there, so they work only between SetUp and TearDown. Tests act on
// the form or on the units and points behind it, then read the form's widgets through its getters.
class FXRackScreenTest : public testing::TestWithParam<double>
{
protected:
    // The order matters: Points() reads the holder that the model fills, so the model comes before
    // the channel manager, and the form comes last, once the channels with their points exist.
    // Showing the form, telling it so and running the event loop once leaves it laid out before
    // the test body starts.
    void SetUp() override
    {
        // The factory hands out empty pointers, so code that asks for a socket switch driver here
        // gets none. It is set before anything else is built and replaced by an empty function in
        // TearDown.
        cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
        using H = FXRackScreenTestDetail::H;
        mModel = std::make_unique<cTouchScreenModel>(
            GetParam(), std::vector<cTouchScreenModel::tExtra>{{H::HELD_AUDIO_SEND_RECEIVE_POINT_MANAGER, {}},
                                                               {H::HELD_FX_RACK, {}}});
        // The channels own their patch-bay points, which the units' sources
        // then have as parents.
        sMixerConfigurationSettings mixer = sMixerConfigurationSettings::Default();
        mixer.mNumberOfMonoFXSends = 2;
        mChannels = std::make_unique<cChannelManager>(mixer, sInputConfigurationSettings(), nullptr, Points(), nullptr);
        mForm = std::make_unique<cFXForm>(FXRackScreenTestDetail::ControlData(), nullptr);
        mForm->show();
        mForm->AboutToShowForm();
        QCoreApplication::processEvents();
    }
    // Takes things down in the reverse of the order they were built, and drops the driver factory
    // only when nothing made under it is left. mForm may already be empty, since the popup test
    // releases it; resetting an empty pointer does nothing.
    void TearDown() override
    {
        mForm.reset();
        mChannels.reset();
        mModel.reset();
        cSocketSwitchDriver::SetFactory({});
    }
    // Scales by truncation: S(150) is 187 at 1.25, from 187.5. Use it only for places that are
    // expected to truncate; the other expectations go through
    // cQVTScreenScaling::GetScaledGeometry.
    static int S(int design) { return int(design * cScreenScaling::GetScalingFactor()); }
    static cFXUnit *Unit(int n) { return FXRackScreenTestDetail::H::Instance()->GetFXRack()->GetFXUnit(UBYTE(n)); }
    static cAudioSendReceivePointManager *Points()
    {
        return FXRackScreenTestDetail::H::Instance()->GetAudioSendReceivePointManager();
    }
    // Patches a source to a target and returns once the target reports it. The task is not relied
    // on to be finished when PerformTasks returns, hence the wait. It uses ASSERTs, which leave
    // only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
    void Feed(cAudioReceivePoint *target, cAudioSendPoint *source)
    {
        ASSERT_NE(target, nullptr);
        ASSERT_NE(source, nullptr);
        Points()->PerformTasks({{cAudioSendReceivePointManager::TASK_SET_TARGET_TO_HAVE_SOURCE, target, source}});
        ASSERT_TRUE(cTouchScreenModel::Until([&] { return target->GetSendPoint() == source; }));
        // Several rounds, because handling one event can post further ones that the form still has
        // to see.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    // Constructed with the fixture, so it exists before SetUp makes the form, and destroyed after
    // TearDown has deleted it.
    cFormTestSwitchImages mImages;
    std::unique_ptr<cTouchScreenModel> mModel;
    std::unique_ptr<cChannelManager> mChannels;
    std::unique_ptr<cFXForm> mForm;
};

TEST_P(FXRackScreenTest, TheScreenLaysOutSixteenUnitsAboveTheSelectedUnitsPanels)
{
    EXPECT_EQ(mForm->objectName(), QStringLiteral("FXForm"));
    EXPECT_EQ(mForm->GetHelpName(), QStringLiteral("FX"));
    EXPECT_EQ(mForm->GetActiveHelpTags(), QStringList{QStringLiteral("FXFrontPanel")});
    // Written out as numbers because no single rule gives both: 790 * 1.25 = 987.5 becomes 988
    // while 598 * 1.25 = 747.5 becomes 747.
    const QSize expected = GetParam() == 1.0 ? QSize(790, 598) : QSize(988, 747);
    EXPECT_EQ(mForm->size(), expected);
    EXPECT_EQ(mForm->minimumSize(), mForm->maximumSize()) << "fixed";
    for (int i = 0; i < cFXForm::NUMBER_OF_FX_UNITS; ++i)
    {
        cFXUnitButton *button = mForm->findChild<cFXUnitButton *>(QStringLiteral("cFXForm::mFXButton:%1").arg(i));
        ASSERT_NE(button, nullptr) << i;
        // Each button's place is scaled from its own design position rather than added up from a
        // scaled step, so fractions don't accumulate: at 1.25 button 1 stands at 121 and button 4
        // at 485, not 484.
        EXPECT_EQ(button->x(), S(97 * i)) << i;
        EXPECT_EQ(button->IsSelected(), i == 0) << i;
    }
    cFlickableScrollArea *area = mForm->GetButtonArea();
    const auto scaled = [](int x, int y, int w, int h) { return cQVTScreenScaling::GetScaledGeometry(x, y, w, h); };
    EXPECT_EQ(area->widget()->width(), scaled(0, 0, 1547, 78).width());
    // The row's top is the sum of two offsets, 46 and 5, each scaled on its own. Scaling 51 in one
    // go need not give the same pixel.
    EXPECT_EQ(area->mapTo(mForm.get(), QPoint(0, 0)), QPoint(scaled(9, 5, 1, 1).x(), scaled(0, 46, 1, 1).y() + scaled(9, 5, 1, 1).y()));
    EXPECT_EQ(area->width(), scaled(9, 5, 772, 92).width());
    const cFormBase *front = mForm->GetUnitStrip(0).mFrontPanel;
    ASSERT_NE(front, nullptr);
    EXPECT_TRUE(front->isVisible());
    // The same place is expected of the back panel further down, so that the two sides swap
    // without moving.
    EXPECT_EQ(front->pos(), QPoint(0, S(150)));
    EXPECT_EQ(mForm->GetCurrentChild(), front);
    EXPECT_EQ(mForm->GetUnitStrip(1).mFrontPanel, nullptr) << "built on first need";
    // The title tab over its artwork, and the global tap tempo beside it.
    const auto *title = mForm->findChild<cTitleToolbar *>(QStringLiteral("FXFormTitle"));
    ASSERT_NE(title, nullptr) << "the title is a title toolbar";
    EXPECT_EQ(title->geometry(), cQVTScreenScaling::GetScaledGeometry(0, 0, 115, 36));
    const cValueWidget *tap = mForm->GetTapTempo();
    ASSERT_NE(tap, nullptr);
    EXPECT_EQ(tap->width(), cQVTScreenScaling::GetScaledGeometry(0, 0, 120, 20).width());
    const QWidget *component = tap->parentWidget();
    ASSERT_NE(component, nullptr);
    // At 1.25 the box stands at 318 (from 318.75) and 2 (from 2.5); rounding would give 319.
    EXPECT_EQ(component->pos(), QPoint(S(255), S(2))) << "truncated";
    EXPECT_EQ(mForm->GetLibraryForm()->geometry(), cQVTScreenScaling::GetScaledGeometry(10, 428, 130, 162));
    EXPECT_EQ(mForm->GetUnitStrip(0).mSendPanel->geometry(),
              cQVTScreenScaling::GetScaledGeometry(145, 428, 218, 162));
    EXPECT_EQ(mForm->GetUnitStrip(0).mReturnPanel->geometry(),
              cQVTScreenScaling::GetScaledGeometry(453, 428, 218, 162));
    EXPECT_EQ(mForm->GetUnitStrip(0).mInsertPanel->size(), cQVTScreenScaling::GetScaledGeometry(0, 0, 634, 162).size());
    // Saves a picture for looking at, at the unscaled size only. No check reads it.
    if (GetParam() == 1.0)
        mForm->grab().save(QStringLiteral("/tmp/fx_rack_screen.png"));
}

// Checks each of the sixteen strips, since every overlay has to be locked to its own unit's FX
// return. A lock that followed the selection would pass for the selected unit alone.
TEST_P(FXRackScreenTest, CopyPasteResetAndPermissionOverlaysCoverTheUnitAndInsertPanels)
{
    const auto scaled = [](int w, int h) { return cQVTScreenScaling::GetScaledGeometry(0, 0, w, h).size(); };
    for (int i = 0; i < cFXForm::NUMBER_OF_FX_UNITS; ++i)
    {
        const cFXForm::sUnitStrip &strip = mForm->GetUnitStrip(i);
        // Named "mCPRFXUnitPEQHighlightWidget[i]"; test-map names drop the member prefix.
        auto *unitOverlay = strip.mUnitPanel->findChild<cCPRHighlightWidget *>(
            QStringLiteral("CPRFXUnitPEQHighlightWidget[%1]").arg(i), Qt::FindDirectChildrenOnly);
        ASSERT_NE(unitOverlay, nullptr) << i;
        EXPECT_EQ(unitOverlay->GetTarget(), CPR_TARGET_FX_PEQ) << i;
        EXPECT_EQ(unitOverlay->size(), scaled(80, 162)) << i;
        // A copy or paste of a PEQ lands on this unit's return, whatever the selection.
        EXPECT_TRUE(unitOverlay->IsChannelLocked()) << i;
        // The extra parentheses keep the comma inside the braces from being read as one that
        // separates the macro's arguments.
        EXPECT_EQ(unitOverlay->GetLockedChannel(), (sChannelStripKey{FX_RETURN_CHANNEL, UBYTE(i)})) << i;

        cFXInsertControlForm *insert = strip.mInsertPanel;
        QWidget *output = insert->GetSubPanel(cFXInsertControlForm::OUTPUT_PANEL);
        cCPRHighlightWidget *insertOverlay = insert->GetPEQHighlight();
        ASSERT_NE(insertOverlay, nullptr) << i;
        // The overlay has to be a child of the output sub-panel and as large as it; a child of the
        // whole insert panel would cover the other sub-panels' area too.
        EXPECT_EQ(insertOverlay->parentWidget(), output) << i;
        EXPECT_EQ(insertOverlay->objectName(), QStringLiteral("CPRParametricHighlightWidget")) << i;
        EXPECT_EQ(insertOverlay->GetTarget(), CPR_TARGET_FX_PEQ) << i;
        EXPECT_EQ(insertOverlay->size(), output->size()) << i;
        // The insert panel's PEQ is its unit's return's too.
        EXPECT_TRUE(insertOverlay->IsChannelLocked()) << i;
        EXPECT_EQ(insertOverlay->GetLockedChannel(), (sChannelStripKey{FX_RETURN_CHANNEL, UBYTE(i)})) << i;
        cPermissionBlockingWidget *block = insert->GetInsertBlock();
        ASSERT_NE(block, nullptr) << i;
        // The permission block belongs to the insert sub-panel, a different one from the PEQ
        // overlay's parent, so the two cover different controls.
        EXPECT_EQ(block->parentWidget(), insert->GetSubPanel(cFXInsertControlForm::INSERT_PANEL)) << i;
        EXPECT_EQ(block->GetPermission(), PERMISSION_31_OUTPUT_AND_FX_PATCHBAY) << i;
    }
}

// Both labels have to sit in one holder under one cTwinTextLayout. The count of two shows that
// nothing else shares the line with them.
TEST_P(FXRackScreenTest, TheReturnTitleSetsTheDestinationAndItsSuffixOnOneLine)
{
    const cFXForm::sUnitStrip &strip = mForm->GetUnitStrip(0);
    QWidget *holder = strip.mReturnTitle->parentWidget();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->parentWidget(), strip.mReturnPanel);
    EXPECT_EQ(holder->geometry(), cQVTScreenScaling::GetScaledGeometry(5, 3, 208, 18));
    auto *layout = qobject_cast<cTwinTextLayout *>(holder->layout());
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(strip.mReturnSuffix->parentWidget(), holder);
    EXPECT_EQ(layout->count(), 2);
}

TEST_P(FXRackScreenTest, SelectingAUnitMovesPanelsLightAndLibraryToIt)
{
    // Unit 0 is selected from the start, so this press has to leave everything as it is.
    QTest::mousePress(mForm->GetUnitButton(0), Qt::LeftButton);
    EXPECT_EQ(mForm->GetSelectedFXUnit(), 0) << "the selected unit again changes nothing";
    // Unit 11 begins at 11 * 97 = 1067 in design pixels, beyond the row's width of 772, so
    // selecting it can only bring it into view by scrolling.
    mForm->FXUnitSelected(11, true);
    EXPECT_EQ(mForm->GetSelectedFXUnit(), 11);
    EXPECT_FALSE(mForm->GetUnitStrip(0).mFrontPanel->isVisible());
    ASSERT_NE(mForm->GetUnitStrip(11).mFrontPanel, nullptr);
    EXPECT_TRUE(mForm->GetUnitStrip(11).mFrontPanel->isVisible());
    for (int i = 0; i < cFXForm::NUMBER_OF_FX_UNITS; ++i)
        EXPECT_EQ(mForm->GetUnitButton(i)->IsSelected(), i == 11) << i;
    EXPECT_EQ(mForm->GetLibraryForm()->GetFXUnit(), 11);
    QWidget *viewport = mForm->GetButtonArea()->viewport();
    // The button's rectangle is taken in viewport coordinates, where scrolling shows up.
    // QRect::contains asks for the whole rectangle, so a button cut off at either edge fails.
    const QRect button(mForm->GetUnitButton(11)->mapTo(viewport, QPoint(0, 0)), mForm->GetUnitButton(11)->size());
    EXPECT_TRUE(viewport->rect().contains(button)) << "scrolled fully into view";
    // A press on another button selects it.
    QTest::mousePress(mForm->GetUnitButton(10), Qt::LeftButton);
    EXPECT_EQ(mForm->GetSelectedFXUnit(), 10);
}

TEST_P(FXRackScreenTest, ABackPanelIsMadeWhenItsSideIsFirstShownForTheSelectedUnitOnly)
{
    // Lists the units that have a back panel at the moment of the call, so each comparison also
    // shows that no other unit got one.
    const auto backPanels = [&] {
        std::vector<int> made;
        for (int i = 0; i < cFXForm::NUMBER_OF_FX_UNITS; ++i)
            if (mForm->GetUnitStrip(i).mBackPanel != nullptr)
                made.push_back(i);
        return made;
    };
    EXPECT_EQ(backPanels(), std::vector<int>{}) << "back panels made before the back side was shown";
    mForm->FXUnitSelected(4, true);
    EXPECT_EQ(backPanels(), std::vector<int>{});
    QTest::mouseClick(mForm->GetBackPanelButton(), Qt::LeftButton);
    EXPECT_EQ(backPanels(), std::vector<int>{4});
    // Index 4. The reference is held across the later selections and read again, so it shows the
    // strip's present state and not a copy from this moment.
    const cFXForm::sUnitStrip &fourth = mForm->GetUnitStrip(4);
    EXPECT_TRUE(fourth.mBackPanel->isVisible());
    EXPECT_EQ(fourth.mBackPanel->parentWidget(), mForm.get());
    EXPECT_EQ(fourth.mBackPanel->pos(), QPoint(0, S(150)));
    // A unit selected while the back side shows gets its own; the one left
    // is kept, hidden.
    mForm->FXUnitSelected(9, true);
    EXPECT_EQ(backPanels(), (std::vector<int>{4, 9}));
    EXPECT_TRUE(mForm->GetUnitStrip(9).mBackPanel->isVisible());
    EXPECT_FALSE(fourth.mBackPanel->isVisible());
    // Going back to unit 4 has to show the panel it already has: the list of made panels stays the
    // same while the visible one changes.
    mForm->FXUnitSelected(4, true);
    EXPECT_TRUE(fourth.mBackPanel->isVisible());
    EXPECT_EQ(backPanels(), (std::vector<int>{4, 9}));
}

TEST_P(FXRackScreenTest, FrontAndBackKeysSwapThePanelAndCloseThePopups)
{
    const cFXForm::sUnitStrip &strip = mForm->GetUnitStrip(0);
    // SetState moves the key without a press, so the request that a press would bring is made by
    // hand on the next line.
    strip.mPEQButton->SetState(1);
    mForm->PEQButtonPressedRequested(0);
    EXPECT_TRUE(strip.mPEQPopup->isVisible());
    mForm->GetLibraryForm()->SetPopupState(true);
    QTest::mouseClick(mForm->GetBackPanelButton(), Qt::LeftButton);
    EXPECT_TRUE(mForm->IsShowingBackPanel());
    EXPECT_TRUE(mForm->GetActiveHelpTags().isEmpty());
    ASSERT_NE(strip.mBackPanel, nullptr);
    EXPECT_TRUE(strip.mBackPanel->isVisible());
    EXPECT_FALSE(strip.mFrontPanel->isVisible());
    EXPECT_FALSE(strip.mPEQPopup->isVisible());
    // The key has to go back up together with the popup. Left latched, it would show the PEQ as
    // open, and the next press would unlatch it without opening anything.
    EXPECT_EQ(strip.mPEQButton->GetState(), 0);
    EXPECT_FALSE(mForm->GetLibraryForm()->GetPopupState());
    // The side already shown still closes them.
    strip.mPEQButton->SetState(1);
    mForm->PEQButtonPressedRequested(0);
    mForm->GetLibraryForm()->SetPopupState(true);
    // The back side is showing already, so this call changes no panel; closing the popups must not
    // depend on the side changing.
    mForm->SetShowingBackPanel(true);
    EXPECT_FALSE(strip.mPEQPopup->isVisible());
    EXPECT_FALSE(mForm->GetLibraryForm()->GetPopupState());
    QTest::mouseClick(mForm->GetFrontPanelButton(), Qt::LeftButton);
    EXPECT_FALSE(mForm->IsShowingBackPanel());
    EXPECT_EQ(mForm->GetActiveHelpTags(), QStringList{QStringLiteral("FXFrontPanel")});
    EXPECT_TRUE(strip.mFrontPanel->isVisible());
    // A PEQ request for another unit is ignored.
    mForm->GetUnitStrip(3).mPEQButton->SetState(1);
    mForm->PEQButtonPressedRequested(3);
    EXPECT_FALSE(mForm->GetUnitStrip(3).mPEQPopup->isVisible());
}

// The PEQ keys latch as they are pressed, so the popup follows the press:
// a finger that slides off before letting go leaves the key and the popup
// agreeing.
TEST_P(FXRackScreenTest, ThePEQPopupFollowsThePressOfItsKey)
{
    const cFXForm::sUnitStrip &strip = mForm->GetUnitStrip(0);
    // In the key's own coordinates, above and to the left of it, so the release lands off the key.
    const QPoint outside(-50, -50);
    QTest::mousePress(strip.mPEQButton, Qt::LeftButton);
    EXPECT_EQ(strip.mPEQButton->GetState(), 1);
    EXPECT_TRUE(strip.mPEQPopup->isVisible());
    QTest::mouseRelease(strip.mPEQButton, Qt::LeftButton, Qt::NoModifier, outside);
    EXPECT_TRUE(strip.mPEQPopup->isVisible());
    // The second press unlatches the key, and the popup has to close with that press even though
    // the finger again lets go elsewhere.
    QTest::mousePress(strip.mPEQButton, Qt::LeftButton);
    QTest::mouseRelease(strip.mPEQButton, Qt::LeftButton, Qt::NoModifier, outside);
    EXPECT_EQ(strip.mPEQButton->GetState(), 0);
    EXPECT_FALSE(strip.mPEQPopup->isVisible());

    // On the insert panel the check is on the signal: one emission at the press and none added by
    // the release. A second one at the release would handle one touch twice.
    QSignalSpy requested(strip.mInsertPanel, &cFXInsertControlForm::FXUnitPEQPressed);
    QTest::mousePress(strip.mInsertPanel->GetPEQSwitch(), Qt::LeftButton);
    EXPECT_EQ(requested.count(), 1);
    QTest::mouseRelease(strip.mInsertPanel->GetPEQSwitch(), Qt::LeftButton, Qt::NoModifier, outside);
    EXPECT_EQ(requested.count(), 1);
}

// Paths are unit numbers from one, while the selection and the object names count from zero: path
// "16" is index 15 and "1" is "cFXForm::mFXButton:0".
TEST_P(FXRackScreenTest, BookmarksNameUnitsFromOne)
{
    EXPECT_EQ(mForm->GetCurrentFormPath(), QStringLiteral("1"));
    // The values just outside the range, a text that is no number and the empty text each have to
    // leave unit 0 selected.
    for (const char *ignored : {"0", "17", "abc", ""})
    {
        mForm->GoToBookmark(QString::fromLatin1(ignored));
        EXPECT_EQ(mForm->GetSelectedFXUnit(), 0) << ignored;
    }
    const BookmarkCandidateList candidates = mForm->GetBookmarkCandidates();
    // In design pixels the row starts at 9 and the buttons are 97 apart, so the ninth begins at 9
    // + 8 * 97 = 785 and runs past the screen's width of 790.
    ASSERT_EQ(candidates.size(), 8) << "only the buttons wholly on the screen";
    for (int i = 0; i < candidates.size(); ++i)
    {
        EXPECT_EQ(candidates[i].mPath, QString::number(i + 1));
        EXPECT_EQ(candidates[i].mObjectName, QStringLiteral("cFXForm::mFXButton:%1").arg(i));
        EXPECT_EQ(candidates[i].mKind, 2);
        EXPECT_FALSE(candidates[i].mChannelSpecific);
    }
    mForm->GoToBookmark(QStringLiteral("16"));
    EXPECT_EQ(mForm->GetSelectedFXUnit(), 15);
    EXPECT_EQ(mForm->GetCurrentFormPath(), QStringLiteral("16"));
}

// A button the scrolled row has taken partly under its left edge is still on
// the screen, and is offered; one past the screen's edge is not.
TEST_P(FXRackScreenTest, ABookmarkCandidateIsAButtonOnTheScreenThoughPartlyUnderTheRowsEdge)
{
    cFlickableScrollArea *area = mForm->GetButtonArea();
    // Where the row's visible part begins, in the form's coordinates. With an edge of 9, for
    // example, the row is scrolled by 8: the first button then starts at -8 in the viewport but at
    // 1 on the form.
    const int edge = area->viewport()->mapTo(mForm.get(), QPoint(0, 0)).x();
    ASSERT_GT(edge, 1);
    // The first button then starts one pixel from the screen's left edge.
    area->horizontalScrollBar()->setValue(edge - 1);
    QCoreApplication::processEvents();
    ASSERT_LT(mForm->GetUnitButton(0)->mapTo(area->viewport(), QPoint(0, 0)).x(), 0) << "partly under the edge";
    QStringList paths;
    for (const sBookmarkCandidate &candidate : mForm->GetBookmarkCandidates())
        paths.append(candidate.mPath);
    // value(0) gives an empty string for an empty list, so a form that offers nothing fails the
    // comparison instead of reading past the end. The message lists the paths that were offered.
    EXPECT_EQ(paths.value(0), QStringLiteral("1")) << qPrintable(paths.join(QLatin1Char(',')));
    for (const sBookmarkCandidate &candidate : mForm->GetBookmarkCandidates())
    {
        const QWidget *button = mForm->findChild<QWidget *>(candidate.mObjectName);
        ASSERT_NE(button, nullptr);
        // Each candidate has to lie within the form's rectangle widened by five pixels on every
        // side, and not within the row's viewport, which the first button has partly left.
        EXPECT_TRUE(QRect(QPoint(0, 0), mForm->size())
                        .adjusted(-5, -5, 5, 5)
                        .contains(QRect(button->mapTo(mForm.get(), QPoint(0, 0)), button->size())))
            << qPrintable(candidate.mPath);
    }
}

// Under the row of unit buttons a bar shows how far it is scrolled; the row
// has no vertical bar.
TEST_P(FXRackScreenTest, TheButtonRowShowsAHorizontalPositionBarUnderTheButtons)
{
    cFlickableScrollArea *area = mForm->GetButtonArea();
    EXPECT_EQ(area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
    const QScrollBar *bar = area->horizontalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    // Both rectangles are mapped into the scroll area's coordinates, as positions in different
    // parents could not be compared.
    const QRect viewport(area->viewport()->mapTo(area, QPoint(0, 0)), area->viewport()->size());
    const QRect placed(bar->mapTo(area, QPoint(0, 0)), bar->size());
    // QRect::bottom() is the last row inside the rectangle, so a bar right below the viewport
    // starts at bottom() + 1; the comparison also lets the two share one pixel row.
    EXPECT_GE(placed.top(), viewport.bottom()) << "under the buttons";
    EXPECT_LE(placed.bottom(), area->rect().bottom()) << "inside the row's area";
    // The bar has to find its own room: if it took height from the viewport, the buttons would be
    // cut off at the bottom.
    EXPECT_EQ(area->viewport()->height(), area->widget()->height()) << "the buttons keep their height";
}

// The tap tempo box writes the time and the tempo on its one line.
TEST_P(FXRackScreenTest, TheTapTempoFiguresShareOneLineOfTheirBox)
{
    // An interval of 500 ms makes 60000 / 500 = 120 beats per minute. The value goes through the
    // driver, so the texts are waited for rather than read at once.
    mForm->GetTapTempoDriver()->PostContinuousControllerValue(500);
    cValueWidget *tap = mForm->GetTapTempo();
    cTextDisplay *value = tap->GetTextDisplay();
    cTextDisplay *units = tap->GetUnitsTextDisplay();
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return units->GetText() == QStringLiteral("  120 BPM  "); }))
        << qPrintable(units->GetText());
    EXPECT_EQ(value->GetText(), QStringLiteral("  500 ms  "));
    QCoreApplication::processEvents();
    for (cTextDisplay *display : {value, units})
    {
        SCOPED_TRACE(qPrintable(display->GetText()));
        // A label narrower than its size hint would cut its text off, and one less than two line
        // spacings high has no room for a wrapped second line. With the equal tops below, that
        // puts both figures on a single line.
        EXPECT_GE(display->width(), display->sizeHint().width()) << "the whole text on its line";
        EXPECT_TRUE(tap->rect().contains(display->geometry()));
        const QFontMetrics metrics(display->font());
        EXPECT_LT(display->height(), 2 * metrics.lineSpacing()) << "one line";
    }
    EXPECT_EQ(value->geometry().top(), units->geometry().top());
    if (GetParam() == 1.0)
        tap->grab().save(QStringLiteral("/tmp/fx_tap_tempo.png"));
}

// Intervals between presses in milliseconds, and what the tempo then is.
TEST_P(FXRackScreenTest, TheTapTempoTakesTheIntervalBetweenPresses)
{
    cJTCCValueInterpreterQObject *value = mForm->GetTapTempoDriver()->GetValueInterpreter();
    // Waits up to three seconds for the interpreter to show the value, since a tap reaches it
    // through the driver.
    const auto posts = [&](UWORD expected) {
        return cTouchScreenModel::Until([&] { return value->GetCurrentValue() == expected; }, 3000);
    };
    // The times passed in stand for the press times, so the test sets the intervals exactly and
    // needs no waiting between taps.
    mForm->GlobalTapPressed(1000); // only arms
    mForm->GlobalTapPressed(1500);
    EXPECT_TRUE(posts(500));
    // 4500 - 1500 = 3000 is over the slowest tempo but near enough to be taken as 2700 instead of
    // being dropped.
    mForm->GlobalTapPressed(4500); // 3000: a little slow, the slowest tempo
    EXPECT_TRUE(posts(2700));
    mForm->GlobalTapPressed(7800); // 3300: too slow, but the new reference
    mForm->GlobalTapPressed(7803); // 3 ms: too fast
    // 8803 - 7803 = 1000, so the press that came too fast became the reference as well. Counted
    // from 7800 the interval would be 1003.
    mForm->GlobalTapPressed(8803);
    EXPECT_TRUE(posts(1000));
    // Showing the screen again disarms: the next press only arms.
    mForm->AboutToHideForm();
    mForm->AboutToShowForm();
    // Without the disarming this press would be measured against 8803 and dropped as too slow. The
    // 100 that follows comes from the two new presses alone.
    mForm->GlobalTapPressed(20000);
    mForm->GlobalTapPressed(20100);
    EXPECT_TRUE(posts(100));
}

TEST_P(FXRackScreenTest, TheUnitButtonRowFlicksSidewaysToTheUnitsPastItsEdge)
{
    cFlickableScrollArea *area = mForm->GetButtonArea();
    // The mouse events go to the overlay of the scroll area and not to a button or the viewport.
    QWidget *overlay = area->GetOverlay();
    ASSERT_NE(overlay, nullptr);
    QScrollBar *bar = area->horizontalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the sixteen buttons are wider than their row";
    ASSERT_EQ(bar->value(), 0);
    const int y = overlay->height() / 2;
    // Builds the events the way Qt delivers them: a move has no button of its own but the left one
    // among those held down, and a release holds none any more. sendEvent handles each before it
    // returns, so the bar can be read right after the last one.
    const auto mouse = [&](QEvent::Type type, int x) {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        const QPoint local(x, y);
        QMouseEvent event(type, local, overlay->mapToGlobal(local), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(overlay, &event);
    };
    // A finger drawn to the left across the row takes it along.
    mouse(QEvent::MouseButtonPress, 600);
    mouse(QEvent::MouseMove, 596);
    mouse(QEvent::MouseMove, 400);
    mouse(QEvent::MouseButtonRelease, 400);
    // Only the way from 596 to 400 counts. The first four pixels, from 600 to 596, go into
    // recognising the drag and do not move the row.
    EXPECT_EQ(bar->value(), 196);
    // Stops any movement that goes on after the release, which would otherwise disturb the second
    // half of the test.
    area->StopScroll();
    // A move of two pixels or less is a press, not a flick.
    bar->setValue(0);
    mouse(QEvent::MouseButtonPress, 300);
    mouse(QEvent::MouseMove, 298);
    EXPECT_FALSE(area->IsScrolling());
    mouse(QEvent::MouseButtonRelease, 298);
    EXPECT_EQ(bar->value(), 0);
}

TEST_P(FXRackScreenTest, TheTapBoxReportsItsPressTimesAsTapsAndIsNotDragged)
{
    cValueWidget *box = mForm->GetTapTempo();
    ASSERT_NE(box, nullptr);
    cJTCCValueInterpreterQObject *value = mForm->GetTapTempoDriver()->GetValueInterpreter();
    // The two spies watch different things: MousePressTime carries the time used for the tap,
    // while Pressed is only counted. Both have to come once per press and not for the drag or the
    // release.
    QSignalSpy times(box, &cValueWidgetBase::MousePressTime);
    QSignalSpy pressed(box, &cValueWidgetBase::Pressed);
    const UWORD before = value->GetCurrentValue();
    const QPoint centre = box->rect().center();
    QTest::mousePress(box, Qt::LeftButton, Qt::NoModifier, centre);
    // A drag far enough to change a draggable value. The reading has to stay the same, because the
    // box is for tapping only.
    QTest::mouseMove(box, centre + QPoint(40, -40));
    QTest::mouseRelease(box, Qt::LeftButton, Qt::NoModifier, centre + QPoint(40, -40));
    EXPECT_EQ(value->GetCurrentValue(), before) << "a drag moved the tempo";
    // The box's own press times, on the clock it keeps, are the taps: the
    // second press comes once a tempo's worth of time has gone by.
    ASSERT_EQ(times.count(), 1);
    // A clock of the test's own holds the second press back by at least 50 ms while events keep
    // being handled. The interval itself is then worked out from the two reported times.
    QElapsedTimer since;
    since.start();
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return since.elapsed() >= 50; }));
    QTest::mousePress(box, Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseRelease(box, Qt::LeftButton, Qt::NoModifier, centre);
    ASSERT_EQ(times.count(), 2);
    EXPECT_EQ(pressed.count(), 2);
    // The difference of the first arguments of the two signals. The posted tempo has to equal it
    // exactly, so a tap timed on any other clock would show up here.
    const long interval = long(times.at(1).at(0).toLongLong() - times.at(0).at(0).toLongLong());
    EXPECT_GE(interval, 50);
    // (A machine so loaded that the presses lie further apart than the
    // slowest tempo posts nothing.)
    if (interval <= cFXTapUtility::GetGlobalMsMax())
        EXPECT_TRUE(cTouchScreenModel::Until([&] { return value->GetCurrentValue() == UWORD(interval); }, 3000))
            << value->GetCurrentValue() << " for " << interval;
}

// The three settings are global, so one call has to reach the lines of all sixteen strips,
// including those of units that are not selected.
TEST_P(FXRackScreenTest, TheDirectOutputTextsFollowTheGlobalSettings)
{
    mForm->DirectOutSource(7);
    mForm->DirectOutFollowFader(1);
    mForm->DirectOutFollowMute(0);
    for (int i = 0; i < cFXForm::NUMBER_OF_FX_UNITS; ++i)
    {
        const cFXForm::sUnitStrip &strip = mForm->GetUnitStrip(i);
        EXPECT_EQ(strip.mDirectOutLines[0]->GetText(), QStringLiteral("Source: Post Delay")) << i;
        EXPECT_EQ(strip.mDirectOutLines[1]->GetText(), QStringLiteral("Follow Fader: ON")) << i;
        EXPECT_EQ(strip.mDirectOutLines[2]->GetText(), QStringLiteral("Follow Mute: OFF")) << i;
    }
    // Index 9 has no source name. The line then keeps its caption with nothing after it instead of
    // the earlier "Post Delay".
    mForm->DirectOutSource(9);
    EXPECT_EQ(mForm->GetUnitStrip(15).mDirectOutLines[0]->GetText(), QStringLiteral("Source: "));
}

// By where unit 1's input comes from: which send controls show, where the
// meter sits, or the insert panel in place of the routing panels.
TEST_P(FXRackScreenTest, TheBottomStripShowsWhatTheUnitsSourceHas)
{
    const cFXForm::sUnitStrip &strip = mForm->GetUnitStrip(0);
    struct sCase
    {
        const char *mWhat;
        eAudioSourceType mType;
        UWORD mNumber;
        bool mRouting;
        bool mPAFL;
        bool mMeter;
        int mMeterX;
        bool mLines;
        bool mFader;
    };
    // With PAFL and mute showing, the meter stands at 67. For a direct output those two are
    // hidden, the three text lines show and the meter stands at 130. In the insert case the
    // routing panels are gone, so the loop stops before the remaining columns are read.
    const sCase cases[] = {
        {"FX send 1", SOURCE_FX_SEND, 0, true, true, true, 67, false, true},
        {"group 1", SOURCE_MONO_GROUP, 0, true, true, true, 67, false, true},
        {"direct output of input 1", SOURCE_INPUT_DIRECT_OUT, 0, true, false, true, 130, true, true},
        {"insert A send of input 1", SOURCE_INPUT_INSERT_SEND_1, 0, false, false, false, 0, false, false},
    };
    for (const sCase &c : cases)
    {
        cAudioSendPoint *source = Points()->GetSendPoint(c.mType, c.mNumber);
        if (source == nullptr)
        {
            // Recorded as a failure without leaving the test, so a missing point for one source
            // does not keep the other cases from running.
            ADD_FAILURE() << "no send point for " << c.mWhat;
            continue;
        }
        ASSERT_NO_FATAL_FAILURE(Feed(Unit(0)->GetAudioReceivePoint(0), source)) << c.mWhat;
        mForm->ResetBottomPanels();
        const cAudioSendPoint *fed = Unit(0)->GetSendPointForFirstAudioReceivePoint();
        // These two checks come before the widget ones: if the unit were not fed by this source,
        // or the source did not count as available, the panels would rightly show something else.
        ASSERT_EQ(fed, source) << c.mWhat;
        ASSERT_TRUE(cFXUnit::IsSourceAvailable(fed)) << c.mWhat << " parent " << fed->GetParentType();
        EXPECT_EQ(strip.mSendPanel->isVisible(), c.mRouting) << c.mWhat;
        EXPECT_EQ(strip.mReturnPanel->isVisible(), c.mRouting) << c.mWhat;
        // The insert panel and the two routing panels exclude each other, so exactly one of the
        // two sets shows in every case.
        EXPECT_EQ(strip.mInsertPanel->isVisible(), !c.mRouting) << c.mWhat;
        if (!c.mRouting)
            continue;
        EXPECT_EQ(strip.mSendPAFL->isVisible(), c.mPAFL) << c.mWhat;
        EXPECT_EQ(strip.mSendMute->isVisible(), c.mPAFL) << c.mWhat;
        EXPECT_EQ(strip.mSendMeter->isVisible(), c.mMeter) << c.mWhat;
        if (c.mMeter)
            EXPECT_EQ(strip.mSendMeter->pos(), cQVTScreenScaling::GetScaledGeometry(c.mMeterX, 22, 1, 1).topLeft()) << c.mWhat;
        EXPECT_EQ(strip.mDirectOutLines[0]->isVisible(), c.mLines) << c.mWhat;
        EXPECT_EQ(strip.mSendFader->isVisible(), c.mFader) << c.mWhat;
        // For a direct output the fader is labelled "Trim". Otherwise the label holds a single
        // space, not an empty text.
        EXPECT_EQ(strip.mSendFaderLabel->GetText(),
                  c.mType == SOURCE_INPUT_DIRECT_OUT ? QStringLiteral("Trim") : QStringLiteral(" "))
            << c.mWhat;
    }
}

// The send level to the current mix belongs to a whole stereo mix: its
// right-hand half is no current mix of its own, so a unit feeding an FX
// return shows the level for the left half only.
TEST_P(FXRackScreenTest, TheCurrentMixSendLevelTakesOnlyTheLeftHalfOfAStereoMix)
{
    // The fixture's configuration with one stereo aux added; the number of FX sends is repeated so
    // that this change is the only one.
    sMixerConfigurationSettings mixer = sMixerConfigurationSettings::Default();
    mixer.mNumberOfMonoFXSends = 2;
    mixer.mNumberOfStereoAuxes = 1;
    mChannels->NewMixerConfiguration(mixer, sInputConfigurationSettings(), false);
    // The other direction from most tests here: the unit's output feeds the FX return's input,
    // because the send level belongs to where the unit goes and not to its source.
    ASSERT_NO_FATAL_FAILURE(Feed(Points()->GetReceivePoint(TARGET_FX_RETURN_INPUT, 0), Unit(0)->GetAudioSendPoint(0)));
    mForm->ResetBottomPanels();
    cChannel *left = nullptr;
    cChannel *right = nullptr;
    // Each half of a stereo mix is a channel of its own in this list. The conditional picks which
    // of the two pointers receives the channel, and the asserts below catch a half that was not
    // found.
    for (cChannel *channel : mChannels->GetAllMixOutputChannels())
        if (channel->GetStripType() == STEREO_AUX_CHANNEL)
            (channel->IsLeftHandSide() ? left : right) = channel;
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    ASSERT_TRUE(right->IsStereo());
    const cFXForm::sUnitStrip &strip = mForm->GetUnitStrip(0);
    mForm->MixChannelChanged(left);
    // isHidden() tells the widget's own state, whether or not the panels around it are showing,
    // which is all this case is about.
    EXPECT_FALSE(strip.mSendLevel->isHidden());
    mForm->MixChannelChanged(right);
    EXPECT_TRUE(strip.mSendLevel->isHidden());
    EXPECT_TRUE(strip.mCurrentMixCaption->isHidden());
    mForm->MixChannelChanged(nullptr);
}

// The current mix's send level knob: the grey 40-pixel knob, a red arc from
// the minimum, and the glow round it while a surface control holds it.
TEST_P(FXRackScreenTest, TheSendLevelKnobIsTheGreyKnobWithARedArcThatGlowsWhenTaken)
{
    const cFXForm::sUnitStrip &strip = mForm->GetUnitStrip(0);
    cRotaryWidget *knob = strip.mSendLevelRotary;
    ASSERT_NE(knob, nullptr);
    ASSERT_NE(cRotaryImages::Held(), nullptr);
    EXPECT_EQ(knob->GetPotImages(), cRotaryImages::Held()->GetGreyRotary(cRotaryWidget::ROTARY_SIZE_40));
    EXPECT_EQ(knob->size(), cQVTScreenScaling::GetScaledGeometry(0, 0, 50, 40).size());
    // Counts pixels that are clearly red: more than 200 of red with less than 60 of green and of
    // blue. Blended edge pixels mostly drop out.
    const auto reds = [](const QImage &shot) {
        int count = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
            {
                const QColor c = shot.pixelColor(x, y);
                count += c.red() > 200 && c.green() < 60 && c.blue() < 60 ? 1 : 0;
            }
        return count;
    };
    knob->UpdateToPos(0.0f);
    // The count at the minimum is the baseline, so red that belongs to the knob's picture is not
    // taken for the arc. The turned knob has to show more than ten pixels beyond it.
    const int atMinimum = reds(knob->grab().toImage());
    knob->UpdateToPos(0.75f);
    const int turned = reds(knob->grab().toImage());
    EXPECT_GT(turned, atMinimum + 10) << "no red arc from the minimum";

    // The program's settings let controls show a surface control's hold.
    std::unique_ptr<cUISettings> settings;
    // Settings already installed are left alone. Otherwise a local object stands in, and the
    // global pointer is cleared again below, before that object is destroyed at the end of the
    // test.
    if (gUISettings == nullptr)
    {
        settings = std::make_unique<cUISettings>();
        gUISettings = settings.get();
    }
    ASSERT_TRUE(gUISettings->mEnableDisplayAsConnected);
    knob->ConnectedToExternalControl();
    QCoreApplication::processEvents();
    // Stored in a bool so that the hold is released and the global pointer restored before the
    // result is checked. The effect must be switched on and also be the one set on the send level
    // component, not on the knob itself.
    const bool glows = knob->GetGlowEffect() != nullptr && knob->GetGlowEffect()->isEnabled() &&
                       strip.mSendLevel->graphicsEffect() == knob->GetGlowEffect();
    knob->DisconnectedFromExternalControl();
    if (settings != nullptr)
        gUISettings = nullptr;
    EXPECT_TRUE(glows) << "no glow round the knob while a surface control holds it";
}

// Selecting a unit scrolls the row as QScrollArea::ensureVisible does for
// the button's top-left corner with its width and height as margins.
TEST_P(FXRackScreenTest, SelectingAUnitScrollsTheRowToTheButtonsCorner)
{
    cFlickableScrollArea *area = mForm->GetButtonArea();
    QScrollBar *bar = area->horizontalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    const int view = area->viewport()->width();
    // Works out where the bar should stop for a button, from where it stands now. The left side is
    // looked at first, with one button width to spare, then the right. With a width of 92 and a
    // view of 772, say, unit 7 at 679 ends at 771 and moves nothing, while unit 8 at 776 ends at
    // 868 and scrolls the row to 96.
    const auto expected = [&](int unit, int from) {
        const cFXUnitButton *button = mForm->GetUnitButton(unit);
        int value = from;
        if (button->x() - button->width() < value)
            value = button->x() - button->width();
        else if (button->x() + button->width() > value + view)
            value = button->x() + button->width() - view;
        return std::clamp(value, bar->minimum(), bar->maximum());
    };
    // Goes up through units 1 to 15 and back down from 14 to 0, so both the right-hand and the
    // left-hand rule come into play.
    std::vector<int> order;
    for (int unit = 1; unit < cFXForm::NUMBER_OF_FX_UNITS; ++unit)
        order.push_back(unit);
    for (int unit = cFXForm::NUMBER_OF_FX_UNITS - 2; unit >= 0; --unit)
        order.push_back(unit);
    for (int unit : order)
    {
        // Has to be taken before the selection, because the result depends on where the previous
        // step left the bar.
        const int want = expected(unit, bar->value());
        mForm->FXUnitSelected(UBYTE(unit), true);
        EXPECT_EQ(bar->value(), want) << "unit " << unit;
    }
    // For unit 0 the corner less its width is negative, so the clamp brings the bar to its
    // minimum.
    EXPECT_EQ(bar->value(), 0) << "the first unit";
}

// googletest expands the suite when it starts up, so the TEST_P cases of this fixture that stand
// below this line run at both scales as well.
INSTANTIATE_TEST_SUITE_P(Scales, FXRackScreenTest, testing::Values(1.0, 1.25));

// The FX return PEQ popup stands at (45, 160, 700, 256) scaled with
// truncation, where rounding would move it a pixel at 1.5 and 1.875.
class FXRackScreenPopupTest : public FXRackScreenTest
{
};

TEST_P(FXRackScreenPopupTest, ThePEQPopupsPlaceIsScaledWithTruncation)
{
    const double s = GetParam();
    // The screen in its holder, whose layers place the popup.
    cFXForm *form = mForm.release();
    const auto holder = std::make_unique<cFormHolder>(FXRackScreenTestDetail::ControlData(), form, form->size());
    holder->show();
    form->AboutToShowForm();
    const cFXForm::sUnitStrip &strip = form->GetUnitStrip(0);
    strip.mPEQButton->SetState(1);
    form->PEQButtonPressedRequested(0);
    ASSERT_TRUE(strip.mPEQPopup->isVisible());
    // Each figure is truncated on its own: at 1.5 the 45 becomes 67 (from 67.5), and at 1.875 the
    // 700 becomes 1312 (from 1312.5).
    const QRect place(int(45 * s), int(160 * s), int(700 * s), int(256 * s));
    // The popup has to be registered with the form as its only layered widget. Its entry and the
    // widget's real geometry are both checked, as the entry alone would not show that the holder
    // placed it there.
    ASSERT_EQ(form->LocalLayeredWidgets().size(), 1);
    EXPECT_EQ(form->LocalLayeredWidgets().front().mRect, place);
    EXPECT_EQ(strip.mPEQPopup->geometry(), place);
    if (s == 1.5)
        EXPECT_EQ(place, QRect(67, 240, 1050, 384));
}

// The derived fixture exists so that these scales run the popup test alone, and the rest of the
// screen's tests stay at 1.0 and 1.25.
INSTANTIATE_TEST_SUITE_P(Scales, FXRackScreenPopupTest, testing::Values(1.0, 1.5, 1.875));

// A new effect type replaces the unit's front panel once the builder has
// queued the old panel's links; the screen does not wait for it in between.
// A unit whose front panel was never built gets none.
TEST_P(FXRackScreenTest, AnotherEffectTypeRebuildsTheFrontPanelWithoutBlocking)
{
    const auto *old = qobject_cast<const cFXControlUnitBase *>(mForm->GetUnitStrip(0).mFrontPanel);
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->GetPermissionOverlay(), nullptr) << "an empty rack has nothing to guard";
    // A QPointer turns null when its object is deleted, which is how the test learns that the old
    // panel is gone. After the change of type, old itself must not be followed any more.
    QPointer<const QObject> watch(old);
    Unit(0)->SetFXUnitType(10);
    // Only looked at while the builder is busy. With an idle builder the replacement may be
    // finished already, and then nothing is pending.
    if (gSystemBuilder != nullptr && gSystemBuilder->IsBusy())
        EXPECT_TRUE(mForm->IsRebuildPending()) << "returned at once while the builder is busy";
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return !mForm->IsRebuildPending(); }, WaitLimits::ConditionMs()));
    EXPECT_TRUE(watch.isNull()) << "the old panel went";
    // Fetched from the strip again, because the rebuild put a new object there.
    const auto *front = qobject_cast<const cFXControlUnitBase *>(mForm->GetUnitStrip(0).mFrontPanel);
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->GetFXUnitType(), 10);
    ASSERT_NE(front->GetPermissionOverlay(), nullptr) << "an effect's parameters are guarded";
    EXPECT_TRUE(front->isVisible()) << "its unit is selected on the front side";
    EXPECT_EQ(mForm->GetCurrentChild(), front);

    // Unit 3 was never selected, so it has no front panel to replace, and the change of type must
    // not be what creates one.
    Unit(3)->SetFXUnitType(10);
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return !mForm->IsRebuildPending(); }, WaitLimits::ConditionMs()));
    EXPECT_EQ(mForm->GetUnitStrip(3).mFrontPanel, nullptr);
}

TEST_P(FXRackScreenTest, TheInsertPanelLaysItselfOutForItsUnitsDualMonoState)
{
    cFXInsertControlForm *panel = mForm->GetUnitStrip(1).mInsertPanel;
    // Unit 1 is not the selected one, so its panel is hidden and isVisible() would be false for
    // everything in it. isVisibleTo(panel) asks whether a part would show if the panel did.
    EXPECT_TRUE(panel->GetSubPanel(cFXInsertControlForm::INSERT_PANEL)->isVisibleTo(panel)) << "rack mode";
    EXPECT_FALSE(panel->GetSubPanel(cFXInsertControlForm::UNIT_PANEL)->isVisibleTo(panel));
    const auto at = [](int x, int y) { return cQVTScreenScaling::GetScaledGeometry(x, y, 1, 1).topLeft(); };
    Unit(1)->SetDualMonoInsert(true);
    // The panel takes up the unit's dual-mono state when it is reset, so each change of the state
    // is followed by a Reset.
    panel->Reset(Unit(1), nullptr);
    // In dual mono the first In switch moves up from 65 to 45 in design pixels and a second one
    // shows, while the status label is hidden. The checks after the next Reset show that all of it
    // is undone.
    EXPECT_EQ(panel->GetInSwitch()->pos(), at(39, 45));
    EXPECT_TRUE(panel->GetSecondInSwitch()->isVisibleTo(panel));
    EXPECT_FALSE(panel->GetStatusLabel()->isVisibleTo(panel));
    EXPECT_FALSE(panel->GetDualMonoLabel()->isVisibleTo(panel)) << "no channel on the FX rack screen";
    Unit(1)->SetDualMonoInsert(false);
    panel->Reset(Unit(1), nullptr);
    EXPECT_EQ(panel->GetInSwitch()->pos(), at(39, 65));
    EXPECT_FALSE(panel->GetSecondInSwitch()->isVisibleTo(panel));
    EXPECT_TRUE(panel->GetStatusLabel()->isVisibleTo(panel));
    EXPECT_EQ(panel->GetUnitLabel()->GetText(), QStringLiteral("FX Unit: 2"));

    // A channel's insert page before the host has given it a unit: an input
    // configuration change leaves it alone.
    cFXInsertControlForm channelPanel(mForm.get(), true);
    channelPanel.CreateComponents("Insert A");
    EXPECT_TRUE(channelPanel.GetSubPanel(cFXInsertControlForm::UNIT_PANEL)->isVisibleTo(&channelPanel));
    // Emitted on the holder itself, so whatever is connected to it is called, with this panel
    // still lacking a unit. The panel has to come through without one.
    emit FXRackScreenTestDetail::H::Instance()->InputConfigurationChanged();
    QCoreApplication::processEvents();
    EXPECT_EQ(channelPanel.GetFXUnit(), nullptr);
}

// Unit 2 inserted on input 2: its In switch follows that insert. When the
// input configuration pairs inputs 1 and 2, input 2 is the right-hand
// member, whose insert the pair's left input stands for: the old link is
// queued for removal instead of leaving the switch toggling an insert the
// unit no longer serves. (The builder here never gets to the FX screen's
// commands, which wait behind the holder's links to the absent rack, so the
// queue is read.)
TEST_P(FXRackScreenTest, AConfigurationChangeRemovesTheInsertLinkItNoLongerMakes)
{
    const std::string intermediate = "Insert 1, Input Channel 02 - Intermediate";
    // Asks the builder for the number of queued commands whose source is this insert, either the
    // removals or the additions. The poll lock is held while the queue is gone through.
    const auto queued = [&](bool removal) {
        cSyscallPollLocker lock;
        return gSystemBuilder->DropQueuedCommands([&](const sParameterLinkingCommand &command) {
            return command.mSourcePath == intermediate && (command.mRemove != 0) == removal;
        });
    };
    ASSERT_NE(gSystemBuilder, nullptr);
    cChannel *second = mChannels->GetChannel(INPUT_CHANNEL, 1);
    ASSERT_NE(second, nullptr);
    // Input 2 has strip index 1. Its insert A send feeds unit 2, whose index is also 1, and the
    // strip then records one In link.
    ASSERT_NO_FATAL_FAILURE(Feed(Unit(1)->GetAudioReceivePoint(0), second->GetInsertSendPoint(cChannel::INSERT_A)));
    ASSERT_EQ(mForm->GetUnitStrip(1).mInsertInLinks.size(), 1);
    EXPECT_EQ(queued(false), 1) << "the In switch follows input 2's insert";

    UWORD handle;
    {
        // The lock is kept to this block, so it is free again before the message is sent and
        // waited for. The discovery object is connected first if there is none yet, because its
        // handle is the message's address.
        cSyscallPollLocker lock;
        if (cDiscovery::Instance()->GetStageBoxDiscoveryObject() == nullptr)
            cDiscovery::Instance()->Connect(std::string(), nullptr, false);
        handle = cDiscovery::Instance()->GetStageBoxDiscoveryObject()->GetHandle();
    }
    // One byte per pair, all zero but the first, so only inputs 1 and 2 become a stereo pair.
    std::vector<UBYTE> pairs(cStageBoxDiscoveryObjectBase::INPUT_CONFIGURATION_LENGTH, 0);
    pairs[0] = 1;
    SyscallSendMessage(
        MakeCoreMessage(LOCAL_CONNECTION_ID, handle, 0, cStageBoxDiscoveryObjectBase::P_INPUT_CONFIGURATION, pairs));
    // The message is handled later, so the test waits for the object to show the new pairing
    // before it tells the form. The lock is taken anew for each look and let go in between, which
    // leaves room for the message to be processed.
    ASSERT_TRUE(cTouchScreenModel::Until([&] {
        cSyscallPollLocker lock;
        return cDiscovery::Instance()->GetStageBoxDiscoveryObject()->GetInputConfiguration()[0] != 0;
    }));
    mForm->InputConfigurationChanged();
    // A removal has to be queued and no addition may follow it. The strip's own record has to be
    // empty too, so that a later change does not remove the same link again.
    EXPECT_GE(queued(true), 1) << "the old insert link stayed";
    EXPECT_EQ(queued(false), 0) << "a right-hand member's insert was linked again";
    EXPECT_TRUE(mForm->GetUnitStrip(1).mInsertInLinks.isEmpty());
}

// The panel class of each effect type; all but the empty rack's behind
// the "Parameters" permission.
TEST_P(FXRackScreenTest, EachEffectTypeGetsItsOwnFrontPanelClass)
{
    // The position in the array is the effect type, so a name put in or left out moves all those
    // after it. Type 10, for example, is "cGatedVerbControlUnit".
    const char *const classes[] = {
        "cNullFXControlUnit",           "cQRV1FXControlUnit",          "cTestFXControlUnit",
        "cModulatorFlangerControlUnit", "cModulatorChorusControlUnit", "cModulatorDoublerControlUnit",
        "cTestFXControlUnit",           "cDigitalDelaySubTsControlUnit", "cModulatorSymphonicControlUnit",
        "cSubHarmonicFXControlUnit",    "cGatedVerbControlUnit",       "cTestFXControlUnit",
        "cModulatorPhaserControlUnit",  "cTestFXControlUnit",          "cTestFXControlUnit",
        "cSDRAMTestFXControlUnit",      "cSDRAMTestV2FXControlUnit",   "cSDRAMTestV3FXControlUnit",
        "cSDRAMTestV4FXControlUnit",    "cVocalShifterControlUnit",    "cPitchDoublerControlUnit",
        "cDeEsserControlUnit",          "cStereoDelayControlUnit",     "cRotarySpeakerControlUnit",
        "cTransientDesignerControlUnit", "cDynamicEQ4ControlUnit",     "cMultiBCompressorFourControlUnit",
        "cMultiBCompressorThreeControlUnit", "cTestFXControlUnit",     "cTestFXControlUnit",
        "cTestFXControlUnit",           "cTapeDelayControlUnit",       "cBucketBrigadeControlUnit",
        "cStereoBeatDelayControlUnit",  "cEchoControlUnit",            "cDimensionControlUnit"};
    int checked = 0;
    for (int type = 0; type < int(sizeof classes / sizeof classes[0]); ++type)
    {
        Unit(4)->SetFXUnitType(type);
        // The unit does not take every number. One it refuses leaves another type in place, which
        // would be compared with the wrong name.
        if (Unit(4)->GetFXUnitType() != type)
            continue; // a type no program of the rack runs
        ++checked;
        // Made directly by the form's factory and not through a selection, so the strips stay as
        // they are. The unique_ptr deletes each panel at the end of its round, although the form
        // is its parent.
        std::unique_ptr<cFXControlUnitBase> panel(cFXForm::CreateFXControlUnit("FXForm", mForm.get(), Unit(4)));
        // The class name comes from Qt's meta-object, so a panel class without its own Q_OBJECT
        // would report its base's name and fail here.
        EXPECT_STREQ(panel->metaObject()->className(), classes[type]) << type;
        EXPECT_EQ(panel->GetFXUnitType(), type);
        EXPECT_EQ(panel->GetPermissionOverlay() != nullptr, type != 0) << type;
        EXPECT_EQ(panel->size(), cFXGUIIdentity::GetFXSize());
    }
    // Refused types are skipped silently, so this floor keeps the test from passing with few or
    // none of the 36 types looked at.
    EXPECT_GE(checked, 20);
}
