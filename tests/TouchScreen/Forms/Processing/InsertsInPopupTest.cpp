// The inserts-in popup and its insert summaries, offscreen against the real
// channel model and patch bay: the summaries' titles, texts and pictures,
// the surface key opening and closing the popup, the key's LEDs, the size
// that follows the channel, and touches that stay on the popup.
#include "TouchScreen/Forms/Processing/InsertsInPopup.h"

#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Forms/Processing/InsertSummaryWidget.h"

#include "Support/QtPrinters.h"
#include "TouchScreen/Forms/Processing/InsertsTestModel.h"

#include <QMouseEvent>
#include <gtest/gtest.h>

namespace
{
// Counts the presses that reach a widget.
class cPressCounter : public QObject
{
public:
    // A plain count, read directly by the test after a synchronous sendEvent, so no event loop
    // turn is needed before the check.
    int mPresses = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            ++mPresses;
        // Returning false lets the watched object still handle the event, so counting presses does
        // not change where they go.
        return false;
    }
};
} // namespace

// Each test gets a fresh model with its own dialog. The popup, its content and the two summaries
// are borrowed from that dialog, so the raw pointers are good only while mModel lives.
class InsertsInPopupTest : public testing::Test
{
protected:
    using M = cInsertsTestModel;
    static constexpr auto A = cChannel::INSERT_A;
    static constexpr auto B = cChannel::INSERT_B;

    void SetUp() override
    {
        mModel = std::make_unique<cInsertsTestModel>();
        mPopup = mModel->ProcessingForm()->GetInsertsInPopup();
        // A fatal failure here makes gtest skip the test body, so no test runs on a null popup.
        ASSERT_NE(mPopup, nullptr);
        mContent = mPopup->GetContent();
        mA = mContent->GetInsertASummary();
        mB = mContent->GetInsertBSummary();
    }
    void TearDown() override { mModel.reset(); }

    void Select(cChannel *channel)
    {
        // The selection goes through the holder, as the screens see it, and the queued events are
        // run before the caller checks anything.
        M::Holder()->SetSelectedChannel(channel);
        QCoreApplication::processEvents();
    }
    // The surface key as the surface reports it.
    void Key(bool on)
    {
        // Writing the driver instead of opening the popup directly leaves the decision to the
        // popup, which may refuse and put the key back.
        mPopup->GetInSwitchDriver()->WriteSwitch(on ? 1 : 0);
        QCoreApplication::processEvents();
    }
    // The channel selector's assigned state of a summary's insert.
    static void Assigned(cInsertSummaryWidget *summary, bool assigned)
    {
        // Only the driver is written and no patch is made, so a test can set the assigned state
        // apart from the real patching, even against it.
        summary->GetAssignedDriver()->WriteSwitch(assigned ? 1 : 0);
        QCoreApplication::processEvents();
    }
    static QString Text(cInsertSummaryWidget *summary) { return summary->GetUi()->mDescription->GetText(); }

    std::unique_ptr<cInsertsTestModel> mModel;
    cInsertsInPopup *mPopup = nullptr;
    cInsertsInForm *mContent = nullptr;
    cInsertSummaryWidget *mA = nullptr;
    cInsertSummaryWidget *mB = nullptr;
};

TEST_F(InsertsInPopupTest, ThePopupIsNamedForItsHostAndStartsClosed)
{
    // The trailing space is part of the expected name.
    EXPECT_EQ(mPopup->objectName(), "InsertsInPopup - ProcessingForm ");
    EXPECT_EQ(mContent->objectName(), "InsertsInForm");
    EXPECT_FALSE(mPopup->IsOpen());
    EXPECT_TRUE(mPopup->testAttribute(Qt::WA_AcceptTouchEvents));
    EXPECT_EQ(mContent->GetPanel()->GetStyle(), "POPUP_COMPRESSED_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER");
}

TEST_F(InsertsInPopupTest, TheSummariesAreTitledByChannelKind)
{
    // Channel numbers count from zero and the model pairs inputs 0 and 1 as stereo, so 2 is a mono
    // input with nothing patched.
    Select(M::Input(2));
    EXPECT_EQ(mA->GetTitle(), "Insert A");
    EXPECT_EQ(mB->GetTitle(), "Insert B");
    EXPECT_EQ(Text(mA), "Unassigned");
    EXPECT_FALSE(mA->GetUi()->mInSwitch->isVisibleTo(mA));
    // A group has a single insert, so the title loses its letter and summary B is left without a
    // channel. CheckFullAssignment must cope with that null channel and answer false.
    Select(M::Channel(MONO_GROUP_CHANNEL, 1));
    EXPECT_EQ(mA->GetTitle(), "Insert");
    EXPECT_EQ(mB->GetChannel(), nullptr);
    EXPECT_FALSE(mB->CheckFullAssignment());
    EXPECT_TRUE(mContent->GetPanel()->GetTitle().endsWith(" Inserts"));
}

TEST_F(InsertsInPopupTest, AStereoSendSplitBetweenRackAndSurfaceSaysSo)
{
    // Both legs of the stereo pair return from the rack and only the sends differ: left to rack
    // socket 0, right to surface socket 1. The insert still counts as fully assigned, and the text
    // names both places with an exclamation mark.
    M::PatchInsert(M::Input(0), A, M::Output(cSocket::LOC_VODAZUV_LOCAL, 0), M::Input(cSocket::LOC_VODAZUV_LOCAL, 0));
    M::PatchInsert(M::Input(1), A, M::Output(cSocket::LOC_SURFACE_LOCAL, 1), M::Input(cSocket::LOC_VODAZUV_LOCAL, 1));
    Select(M::Input(0));
    EXPECT_TRUE(mA->CheckFullAssignment());
    EXPECT_EQ(Text(mA), "VodAzuv/Surface!");
}

TEST_F(InsertsInPopupTest, ARackSendReturningThroughAnIOPortShowsBothPictures)
{
    M::PatchInsert(M::Input(4), A, M::Output(cSocket::LOC_VODAZUV_LOCAL, 3),
                   M::Input(cSocket::LOC_VODAZUV_IO_PORT_A, 2));
    Select(M::Input(4));
    EXPECT_EQ(Text(mA), "VodAzuv");
    EXPECT_TRUE(mA->GetUi()->mSendLogo->isVisibleTo(mA));
    EXPECT_TRUE(mA->GetUi()->mLogo->isVisibleTo(mA));
    // The 1 goes with IO port A. The return uses socket index 2, so a label taken from the socket
    // would read 2 or 3.
    EXPECT_EQ(mA->GetUi()->mIOPortNumber->GetText(), "1");
    EXPECT_EQ(mA->GetImageForLocation(cSocket::LOC_VODAZUV_LOCAL, true).size(), QSize(56, 45));
    // The flag picks between two different pictures for the same location, and a location without
    // a picture gives a null image.
    EXPECT_NE(mA->GetImageForLocation(cSocket::LOC_VODAZUV_LOCAL, true),
              mA->GetImageForLocation(cSocket::LOC_VODAZUV_LOCAL, false));
    EXPECT_TRUE(mA->GetImageForLocation(cSocket::LOC_VODAZUV_VJ, true).isNull());
}

TEST_F(InsertsInPopupTest, APartlyPatchedInsertKeepsItsSwitchOnlyWhileTheSelectorSaysAssigned)
{
    // With a null source PatchInserts adds no task for the return, so just the send is patched.
    M::PatchInsert(M::Input(5), A, M::Output(cSocket::LOC_VODAZUV_LOCAL, 2), nullptr);
    Select(M::Input(5));
    Assigned(mA, true);
    EXPECT_EQ(Text(mA), "Partially\nAssigned!");
    EXPECT_TRUE(mA->GetUi()->mInSwitch->isVisibleTo(mA));
    // The patch is the same as before; the selector's state alone turns the text to unassigned and
    // hides the in switch.
    Assigned(mA, false);
    EXPECT_EQ(Text(mA), "Unassigned");
    EXPECT_FALSE(mA->GetUi()->mInSwitch->isVisibleTo(mA));
}

TEST_F(InsertsInPopupTest, UnitsInTheLoopAreNamedWithTheirLogo)
{
    // The send feeds the unit's input point and the return takes its output point. Units 0 and 1
    // are shown counted from one, as 1/2.
    M::PatchInserts({{M::Input(0), A, M::Kiv6(0)->GetInputPoint(), M::Kiv6(0)->GetOutputPoint()},
                     {M::Input(1), A, M::Kiv6(1)->GetInputPoint(), M::Kiv6(1)->GetOutputPoint()}});
    Select(M::Input(0));
    EXPECT_EQ(Text(mA), "Kiv6: 1/2");
    EXPECT_TRUE(mA->GetUi()->mLogo->isVisibleTo(mA));

    // Feed takes the target first and the source second: here the unit's receive point gets the
    // insert send, then the insert return gets the unit's output. Unit index 3 reads as FX Unit 4.
    M::Feed(M::FXUnit(3)->GetAudioReceivePoint(0), M::Input(6)->GetInsertSendPoint(B));
    M::Feed(M::Input(6)->GetInsertReturnPoint(B), M::FXUnit(3)->GetAudioSendPoint(0));
    Select(M::Input(6));
    EXPECT_EQ(Text(mB), "FX Unit 4");
    EXPECT_EQ(mB->GetWatchedFXUnit(), M::FXUnit(3));
    EXPECT_TRUE(mB->GetUi()->mLogo->isVisibleTo(mB));
}

TEST_F(InsertsInPopupTest, TheKeyWithADCASelectedLeavesThePopupClosedAndTheKeyOff)
{
    Select(M::Channel(DCA_CHANNEL, 0));
    Key(true);
    EXPECT_FALSE(mPopup->IsOpen());
    // Key(true) wrote a 1, so a false value here shows that the popup itself switched the key back
    // off.
    EXPECT_FALSE(mPopup->GetInSwitchDriver()->GetValue());
}

TEST_F(InsertsInPopupTest, AMixChannelHalvesThePopupKeepsItCentredAndHidesInsertB)
{
    Select(M::Input(2));
    Key(true);
    EXPECT_TRUE(mPopup->IsOpen());
    EXPECT_EQ(mContent->size(), QSize(320, 220));
    // QRect's centre rounds down, so the screen's is (511, 383). A popup 320 wide centred at x 352
    // ends at 671, and (352 + 671) / 2 gives the same 511.
    EXPECT_EQ(mPopup->geometry().center(), QRect(0, 0, 1024, 768).center());
    EXPECT_TRUE(mB->isVisibleTo(mContent));
    // The channel changes while the popup is open, so it must resize and move in place. At 160
    // wide its left edge goes from 352 to 432 to keep the centre.
    Select(M::Channel(MONO_AUX_CHANNEL, 0));
    EXPECT_TRUE(mPopup->IsOpen());
    EXPECT_EQ(mContent->size(), QSize(160, 220));
    EXPECT_EQ(mPopup->size(), QSize(160, 220));
    EXPECT_EQ(mPopup->geometry().center(), QRect(0, 0, 1024, 768).center());
    EXPECT_FALSE(mB->isVisibleTo(mContent));
}

TEST_F(InsertsInPopupTest, ThePopupClosesAndTheKeyGoesOffForAChannelWithoutInserts)
{
    Select(M::Input(2));
    Key(true);
    // Asserted so that the closed check below cannot pass on a popup that never opened.
    ASSERT_TRUE(mPopup->IsOpen());
    Select(M::Channel(DCA_CHANNEL, 1));
    EXPECT_FALSE(mPopup->IsOpen());
    EXPECT_FALSE(mPopup->GetInSwitchDriver()->GetValue());
}

TEST_F(InsertsInPopupTest, TheLEDsShowAnInsertInAndAnyInsertAssigned)
{
    Select(M::Input(2));
    Assigned(mA, true);
    // A is in and B is out while both are assigned, so the in LED must light for one insert alone.
    mA->GetUi()->mInSwitch->SetState(1);
    Assigned(mB, true);
    mB->GetUi()->mInSwitch->SetState(0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(mContent->GetInLEDDriver()->GetValue());
    EXPECT_TRUE(mContent->GetAssignedLEDDriver()->GetValue());

    Select(M::Channel(MONO_GROUP_CHANNEL, 0));
    // With B cleared, the assigned LED can be lit only by A, while the in LED must be off for the
    // newly selected group.
    Assigned(mB, false);
    mContent->UpdateSwitchLED();
    EXPECT_FALSE(mContent->GetInLEDDriver()->GetValue());
    EXPECT_TRUE(mContent->GetAssignedLEDDriver()->GetValue());
}

TEST_F(InsertsInPopupTest, TouchesOnThePopupNeverReachTheScreenBelow)
{
    cPressCounter below;
    // The counter watches the form under the popup. Qt passes an ignored mouse press on to the
    // parent widget, so the popup has to accept the press for the count to stay at zero.
    mModel->ProcessingForm()->installEventFilter(&below);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    EXPECT_TRUE(QCoreApplication::sendEvent(mPopup, &press));
    EXPECT_TRUE(press.isAccepted());
    EXPECT_EQ(below.mPresses, 0);
    mModel->ProcessingForm()->removeEventFilter(&below);
}

// The content keeps its unscaled size at any scaling factor; the popup is
// still centred on the scaled screen.
TEST(InsertsInPopupScaling, TheContentKeepsItsUnscaledSizeCentredOnTheScaledScreen)
{
    // The fixture's model is fixed at a factor of 1.0, so this test builds its own. The popup is
    // never opened: its size and place must already be right once a channel is selected.
    cInsertsTestModel model(1.5);
    cInsertsInPopup *popup = model.ProcessingForm()->GetInsertsInPopup();
    model.Holder()->SetSelectedChannel(cInsertsTestModel::Input(2));
    QCoreApplication::processEvents();
    EXPECT_EQ(popup->GetContent()->size(), QSize(320, 220));
    EXPECT_EQ(popup->size(), QSize(320, 220));
    // The scaled screen is 1024 x 1.5 = 1536 by 768 x 1.5 = 1152, while the popup stays 320 by
    // 220.
    EXPECT_EQ(popup->geometry().center(), QRect(0, 0, 1536, 1152).center());
}
