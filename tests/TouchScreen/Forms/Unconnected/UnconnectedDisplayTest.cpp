// The display of the unconnected touch screen in a real dialog, offscreen:
// one page at a time at its sizes, the connection splashes with their
// texts and the cancel button, and the lost-communications page with its
// two questions.
#include "UnconnectedUnits.h"

#include "QVTQtGUIComponents/FormHolder.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Forms/Unconnected/CancelConnectionForm.h"
#include "TouchScreen/Forms/Unconnected/ConnectingToSurfaceForm.h"
#include "TouchScreen/Forms/Unconnected/ConnectingToVodAzuvForm.h"
#include "TouchScreen/Forms/Unconnected/LostCommsForm.h"
#include "TouchScreen/Forms/Unconnected/ShowRecallSplashScreen.h"
#include "TouchScreen/Forms/Unconnected/UnconnectedRootForm.h"

#include <QPointer>

namespace UnconnectedDisplayTest
{
// The restart handler is a plain function and can keep no state of its own, so it counts here. The
// test that uses it sets the count to zero first.
int gRestarts = 0;
void CountRestart()
{
    ++gRestarts;
}

// Sends a real mouse click and does not call the slot, so a disabled button ignores it just as it
// would for a user.
void Press(cSwitchWidget *button)
{
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
}
} // namespace UnconnectedDisplayTest

using namespace UnconnectedDisplayTest;

class UnconnectedDisplay : public cUnconnectedScreensTest
{
};

// At 1.08 the exact size is 1105.92 by 829.44. The driver drops the fractions and becomes 1105 by
// 829, while the holder is rounded to 1106 by 829, one pixel wider. The other two scales give
// whole numbers, so there both sizes agree.
TEST_F(UnconnectedDisplay, TheDriverIsCutTowardZeroAndItsHolderRoundedAtEachScale)
{
    struct sCase
    {
        double mFactor;
        QSize mDriver;
        QSize mHolder;
    };
    for (const sCase &c : {sCase{1.08, {1105, 829}, {1106, 829}}, sCase{1.25, {1280, 960}, {1280, 960}},
                           sCase{1.0, {1024, 768}, {1024, 768}}})
    {
        Start(c.mFactor);
        cUnconnectedDisplayDriver driver(FormTestControlData(), nullptr);
        EXPECT_EQ(driver.objectName(), QStringLiteral("UnconnectedDisplayDriver"));
        EXPECT_EQ(driver.size(), c.mDriver) << c.mFactor;
        EXPECT_EQ(driver.GetScaleMode(), cImageWidget::STRETCHED);
        EXPECT_FALSE(driver.GetImage().isNull()) << "the background picture is missing";
        // A driver made on its own has no page until one of its Show methods is called; the holder
        // comes with the page.
        EXPECT_EQ(driver.GetFormBase(), nullptr);
        driver.ShowConnectingToVodAzuvScreen();
        ASSERT_NE(driver.GetFormHolder(), nullptr);
        EXPECT_EQ(driver.GetFormHolder()->size(), c.mHolder) << c.mFactor;
        EXPECT_EQ(driver.GetFormHolder()->objectName(), QStringLiteral("ConnectingToVodAzuvFormHolder"));
        // Each round starts its own model, so the one for this scale is dropped before the next
        // Start.
        mModel.reset();
    }
}

TEST_F(UnconnectedDisplay, TheDialogStartsOnTheSurfaceSplashAndEachShowLeavesOnePage)
{
    Start();
    cUserInterfaceDialog &dialog = Dialog();
    ASSERT_NE(dialog.GetUnconnectedDisplay(), nullptr);
    EXPECT_EQ(Display().GetFormHolder()->objectName(), QStringLiteral("ConnectingToSurfaceFormHolder"));
    // The cast checks the class of the page as well, which the holder's name alone would not
    // prove.
    EXPECT_NE(qobject_cast<cConnectingToSurfaceForm *>(Display().GetFormBase()), nullptr);

    struct sShow
    {
        const char *mHolder;
        const char *mPage;
        std::function<void()> mShow;
    };
    // Failure 1 is followed by failure 6, and one lost-communications page by another, so a page
    // must also be replaced by a new one of its own class and not be kept.
    const sShow shows[] = {
        {"CancelConnectionFormHolder", "CancelConnectionForm", [&] { dialog.ShowCancelConnectionScreen(); }},
        {"ConnectingToVodAzuvFormHolder", "ConnectingToVodAzuvForm", [&] { dialog.ShowConnectingToVodAzuvScreen(); }},
        {"UnconnectedRootForm", "UnconnectedRootForm", [&] { dialog.ShowConnectionFailedScreen(1); }},
        {"UnconnectedRootForm", "UnconnectedRootForm", [&] { dialog.ShowConnectionFailedScreen(6); }},
        {"LostCommsFormHolder", "LostCommsForm", [&] { dialog.ShowLostCommsScreen(false, false, true); }},
        {"LostCommsFormHolder", "LostCommsForm", [&] { dialog.ShowLostCommsScreen(true, false, false); }},
    };
    for (const sShow &show : shows)
    {
        // A QPointer turns null when its object is destroyed. As no event loop runs between the
        // call and the check, the old page has to be deleted during the call itself.
        const QPointer<cFormBase> before = Display().GetFormBase();
        // A hidden page goes as well as a shown one.
        Display().GetFormHolder()->hide();
        show.mShow();
        EXPECT_TRUE(before.isNull()) << show.mPage << ": the page before it is still there";
        // Only direct children are counted, so holders nested inside a page do not matter. Exactly
        // one may remain after each call.
        const QList<cFormHolder *> holders = Display().findChildren<cFormHolder *>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_EQ(holders.size(), 1) << show.mPage;
        EXPECT_EQ(holders.front()->objectName(), QString::fromLatin1(show.mHolder));
        EXPECT_EQ(Display().GetFormBase()->objectName(), QString::fromLatin1(show.mPage));
        // The holder before this one was hidden by the test, and the new one must not take that
        // over.
        EXPECT_FALSE(holders.front()->isHidden());
    }
    // The last call in the table showed the lost-communications page, so the cast to the failure
    // page has to give null.
    auto *root = qobject_cast<cUnconnectedRootForm *>(Display().GetFormBase());
    EXPECT_EQ(root, nullptr);
    dialog.ShowConnectionFailedScreen(6);
    root = qobject_cast<cUnconnectedRootForm *>(Display().GetFormBase());
    ASSERT_NE(root, nullptr);
    // The page and the display each keep the failure's number, and the two have to agree.
    EXPECT_EQ(root->GetSubType(), 6);
    EXPECT_EQ(Display().GetConnectionFailedSubType(), 6);
}

TEST_F(UnconnectedDisplay, TheSplashesShowTheirTwoLinesOnTheSplashPicture)
{
    // At 1.5 the 1024 by 768 screen becomes 1536 by 1152, the size expected of the picture below.
    Start(1.5);
    struct sSplash
    {
        // Held through the common base class, so that one loop can check the texts and places of
        // all four pages.
        std::unique_ptr<cSplashScreenBase> mPage;
        const char *mName;
        const char *mLine1;
        const char *mLine2;
    };
    sSplash splashes[] = {
        {std::make_unique<cConnectingToSurfaceForm>(nullptr), "ConnectingToSurfaceForm", "Connected to Surface",
         "Please wait ..."},
        {std::make_unique<cConnectingToVodAzuvForm>(nullptr), "ConnectingToVodAzuvForm", "Connected to VodAzuv",
         "Please wait ..."},
        {std::make_unique<cCancelConnectionForm>(nullptr), "CancelConnectionForm", "Connecting to VodAzuv",
         "Please wait..."},
        {std::make_unique<cShowRecallSplashScreen>(nullptr), "ShowRecallSplashScreen", "Show Recalling",
         "Please wait ..."},
    };
    for (const sSplash &splash : splashes)
    {
        EXPECT_EQ(splash.mPage->objectName(), QString::fromLatin1(splash.mName));
        EXPECT_EQ(splash.mPage->GetLine1()->GetText(), QString::fromLatin1(splash.mLine1));
        EXPECT_EQ(splash.mPage->GetLine2()->GetText(), QString::fromLatin1(splash.mLine2));
        // Unscaled, the line is 400 by 40 at (312, 500), and the second one follows directly at
        // 540. Its middle, 468 + 300 = 768, is half the screen's width of 1536.
        EXPECT_EQ(splash.mPage->GetLine1()->geometry(), QRect(468, 750, 600, 60)) << splash.mName;
        EXPECT_EQ(splash.mPage->GetLine2()->geometry(), QRect(468, 810, 600, 60)) << splash.mName;
        EXPECT_EQ(splash.mPage->GetImageWidget()->GetImage().size(), QSize(1536, 1152))
            << splash.mName << ": the project's splash picture did not load";
    }
    // The static cast relies on the table's order: index 2 has to stay the cancel page.
    auto *cancel = static_cast<cCancelConnectionForm *>(splashes[2].mPage.get());
    // The button is centred as the lines are: 618 + 150 = 768.
    EXPECT_EQ(cancel->GetCancelButton()->geometry(), QRect(618, 885, 300, 45));
    EXPECT_EQ(cancel->GetCancelButton()->GetLabelText(), QStringLiteral("Cancel Connection"));
}

TEST_F(UnconnectedDisplay, ThreePressesOfCancelConnectionTellTheSurfaceOnce)
{
    Start();
    // A running surface is needed here, as it counts the cancel messages it receives.
    ASSERT_TRUE(StartSurface());
    Dialog().ShowCancelConnectionScreen();
    auto *cancel = qobject_cast<cCancelConnectionForm *>(Display().GetFormBase());
    ASSERT_NE(cancel, nullptr);
    Dialog().show();
    // The page must send its message for the first press only, however often the button is hit.
    for (int press = 0; press < 3; ++press)
        Press(cancel->GetCancelButton());
    EXPECT_TRUE(Settled([&] { return SurfaceCountOf(0x1004) >= 1; }));
    // The condition can never hold, so this waits for the whole time given, which lets a second or
    // third message arrive before the count is checked.
    Settled([] { return false; }, 200);
    EXPECT_EQ(SurfaceCountOf(0x1004), 1);
    // The message has no content; its number alone asks for the cancel.
    EXPECT_TRUE(SurfaceLast(0x1004).empty());
    // The next cancel page asks again.
    Dialog().ShowCancelConnectionScreen();
    // The earlier pointer is dead once the new page is shown, so it is fetched again. The limit of
    // one message belongs to a page: the new one sends its own, and the count becomes 2.
    cancel = qobject_cast<cCancelConnectionForm *>(Display().GetFormBase());
    Press(cancel->GetCancelButton());
    EXPECT_TRUE(Settled([&] { return SurfaceCountOf(0x1004) == 2; }));
}

TEST_F(UnconnectedDisplay, TheLostCommunicationsPageShowsTheLinesOfItsFlagsInTheirSlots)
{
    Start();
    struct sCase
    {
        // The flags are in the order of the constructor's arguments, and flag n decides whether
        // slot n has a line.
        bool mFlags[3];
        const char *mLines[3];
    };
    const sCase cases[] = {
        {{false, false, true}, {nullptr, nullptr, "Lost communications to VodAzuv"}},
        {{false, false, false}, {nullptr, nullptr, nullptr}},
        {{true, true, true},
         {"Surface reports lost communications", "Lost communications to Surface", "Lost communications to VodAzuv"}},
        {{true, false, false}, {"Surface reports lost communications", nullptr, nullptr}},
    };
    for (const sCase &c : cases)
    {
        // Built without a dialog, since only its texts and places matter here.
        cLostCommsForm page(c.mFlags[0], c.mFlags[1], c.mFlags[2], FormTestControlData(), nullptr);
        EXPECT_EQ(page.objectName(), QStringLiteral("LostCommsForm"));
        EXPECT_EQ(page.findChild<cTextDisplay *>(QStringLiteral("LostCommsTitle"))->GetText(),
                  QStringLiteral("Lost Communications"));
        for (int slot = 0; slot < 3; ++slot)
        {
            if (c.mLines[slot] == nullptr)
            {
                // A cleared flag leaves no widget at all, not an empty one.
                EXPECT_EQ(page.GetLine(slot), nullptr) << slot;
                continue;
            }
            ASSERT_NE(page.GetLine(slot), nullptr) << slot;
            EXPECT_EQ(page.GetLine(slot)->GetText(), QString::fromLatin1(c.mLines[slot]));
            // Each slot has a fixed place, at 374, 414 and 454. With only the last flag set, its
            // line still stands at 454 and does not move up.
            EXPECT_EQ(page.GetLine(slot)->y(), 374 + 40 * slot);
        }
        EXPECT_EQ(page.GetPowerDownButton()->GetLabelText(), QStringLiteral("Power Down"));
        EXPECT_EQ(page.GetRestartButton()->GetLabelText(), QStringLiteral("Restart"));
        // 512 is half the width of 1024, so Power Down lies in the left half and Restart in the
        // right.
        EXPECT_LT(page.GetPowerDownButton()->x(), 512);
        EXPECT_GT(page.GetRestartButton()->x(), 512);
    }
}

TEST_F(UnconnectedDisplay, PowerDownAsksOnceNoAsksAgainAndYesRestartsThroughTheDialog)
{
    Start();
    gRestarts = 0;
    // The handler is static and stays set beyond the dialog, which is why the test sets it back to
    // null at the end.
    cUserInterfaceDialog::SetRestartHandler(&CountRestart);
    Dialog().show();
    Dialog().ShowLostCommsScreen(false, false, true);
    auto *page = qobject_cast<cLostCommsForm *>(Display().GetFormBase());
    ASSERT_NE(page, nullptr);
    cPopupMessage *powerDown = page->GetQuestions().GetPopup(cShutDownQuestions::QUESTION_POWER_DOWN);
    cPopupMessage *restart = page->GetQuestions().GetPopup(cShutDownQuestions::QUESTION_RESTART);
    EXPECT_EQ(powerDown->objectName(), QStringLiteral("Power Down?Popup"));

    Press(page->GetPowerDownButton());
    // The second press comes while the question is open and must not upset it.
    Press(page->GetPowerDownButton());
    EXPECT_TRUE(powerDown->IsDisplaying());
    EXPECT_TRUE(powerDown->isVisible());
    EXPECT_TRUE(page->GetQuestions().IsPending(cShutDownQuestions::QUESTION_POWER_DOWN));
    // A negative answer ends the question, so the next press can ask it again.
    page->PopupResult(powerDown, MESSAGE_RESULT_NEGATIVE);
    EXPECT_FALSE(page->GetQuestions().IsPending(cShutDownQuestions::QUESTION_POWER_DOWN));
    EXPECT_TRUE(page->GetPowerDownButton()->isEnabled());
    Press(page->GetPowerDownButton());
    EXPECT_TRUE(page->GetQuestions().IsPending(cShutDownQuestions::QUESTION_POWER_DOWN));
    // An answer from a popup that is not the page's does nothing.
    page->PopupResult(nullptr, MESSAGE_RESULT_POSITIVE);
    EXPECT_TRUE(page->GetRestartButton()->isEnabled());

    // Restart is asked while the power-down question is still pending; the two are kept apart, and
    // the answer is matched by its popup.
    Press(page->GetRestartButton());
    page->PopupResult(restart, MESSAGE_RESULT_POSITIVE);
    // After a yes both buttons are disabled, so neither question can be asked again while the
    // restart is on its way.
    EXPECT_FALSE(page->GetPowerDownButton()->isEnabled());
    EXPECT_FALSE(page->GetRestartButton()->isEnabled());
    EXPECT_EQ(gRestarts, 0) << "the restart is queued to the dialog";
    EXPECT_TRUE(Settled([] { return gRestarts == 1; }));
    // Waits on after the first call, so that a second restart would show in the count.
    Settled([] { return false; }, 100);
    EXPECT_EQ(gRestarts, 1);
    cUserInterfaceDialog::SetRestartHandler(nullptr);
}
