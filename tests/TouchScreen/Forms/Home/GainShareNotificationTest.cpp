// The gain-sharing notices of two touch screens over the holder's real
// manager, on real layered layouts offscreen: what the warning and the
// please-wait panels show and where, when they come and go, that an answer
// on one screen closes the warning on both, and what a suspended screen
// shows on resuming. The card's flag arrives as the card's link delivers
// it: a message to the manager's warning parameter.
#include "TouchScreen/Forms/Home/GainShareNotification.h"
#include "TouchScreen/Forms/Home/GainSharePopups.h"

#include "TouchScreen/Forms/Home/HomeScreenFixture.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/GainSharingNotificationProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UIGainSharingNotificationManager.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "Support/CoreHarness.h"
#include "Support/TextFit.h"

#include <QImage>

namespace GainShareNotificationTestDetail
{
using namespace HomeScreenFixture;
namespace G = GainSharingNotificationProtocol;
using H = cUIManagerHolder;
// Past the warning delay or the please-wait time, on a loaded machine.
constexpr int TIMED_LIMIT_MS = 30000;

// One touch screen: a 1024 by 768 area with its global layout.
struct sScreen
{
    sScreen()
    {
        // The area goes through the same scaling as the forms, so Build makes the model, which is
        // given the factor, before it makes a screen.
        const QSize size = cQVTScreenScaling::GetScaledGeometry(0, 0, 1024, 768).size();
        mWidget.resize(size);
        mLayout = new cLayeredWidgetLayout(QRect(QPoint(0, 0), size), &mWidget);
        mWidget.setLayout(mLayout);
        mNotification = std::make_unique<cGainShareNotification>(UnifiedControlData(), mLayout, &mWidget);
        mWidget.show();
    }
    // mNotification was given pointers to the layout and the widget, so it goes first, while both
    // still exist. The widget owns the layout through setLayout and deletes it in its own
    // destructor.
    ~sScreen() { mNotification.reset(); }
    QList<QWidget *> OnPopupLayer() const { return mLayout->WidgetsOnLayer(UI_LAYER_POPUP); }
    // Being on the layer is not enough, since isVisible also needs the screen's own widget to be
    // shown. A null panel, as GetPopup gives for a port the rack lacks, fails the first test, so
    // isVisible is not called on it.
    bool Showing(QWidget *panel) const { return OnPopupLayer().contains(panel) && panel->isVisible(); }
    // Ports count from 0 here while the panels' texts count from 1: port 1 is "I/O Port 2" on
    // screen.
    bool WarningShown(int port) const { return Showing(mNotification->GetPopup(UBYTE(port))); }
    bool WaitShown() const { return Showing(mNotification->GetPleaseWaitPopup()); }

    QWidget mWidget;
    cLayeredWidgetLayout *mLayout = nullptr;
    std::unique_ptr<cGainShareNotification> mNotification;
};

class GainShareNotificationTest : public testing::Test
{
protected:
    // A rack of `unitType` (eUnitType) with the holder's manager.
    void Build(int unitType = 1, double factor = 1.0)
    {
        // The unit type is captured by value, so the factory stays usable however long the model
        // keeps it. The tests rely on this type for the number of ports: 1 gives three and 4 gives
        // one.
        const H::tFactory factory = [unitType](const H::sHeldObjectContext &) -> QObject * {
            return new cUIGainSharingNotificationManager(std::string(), unitType, nullptr);
        };
        // The model makes only what it lists; the manager comes beside it.
        mTouch = std::make_unique<cTouchScreenModel>(
            factor, std::vector<cTouchScreenModel::tExtra>{{H::HELD_UI_GAIN_SHARING_NOTIFICATION_MANAGER, factory}});
        // A borrowed pointer, which the fixture neither deletes nor clears. Use it only while
        // mTouch lives.
        mManager = H::Instance()->GetHeld<cUIGainSharingNotificationManager>(
            H::HELD_UI_GAIN_SHARING_NOTIFICATION_MANAGER);
        // A failed ASSERT leaves only Build, not the test, which is why the tests call it inside
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_NE(mManager, nullptr);
        // The screens come after the manager because nothing hands it to them: sScreen passes on
        // just the control data, the layout and the widget.
        mA = std::make_unique<sScreen>();
        mB = std::make_unique<sScreen>();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mA->mWidget));
    }
    void TearDown() override
    {
        // Reverse of Build: the screens go while the manager they follow still exists, then the
        // model. The last step delivers what is still queued before the members are destroyed.
        mA.reset();
        mB.reset();
        mTouch.reset();
        QCoreApplication::processEvents();
    }
    // The card's flag for a port, as its link brings it.
    void CardWarns(int port, bool warn)
    {
        UWORD handle = 0;
        {
            // Just the reading of the handle happens under the lock. The inner braces release it
            // before the post and the wait below.
            cSyscallPollLocker lock;
            handle = mManager->GetHandle();
        }
        // Each port has its own parameter, counted up from P_WARNING, so port 2 is sent to
        // P_WARNING + 2. The data is one byte, 1 or 0.
        ASSERT_TRUE(cCoreRunner::Post(handle, UWORD(G::P_WARNING + port), {UBYTE(warn ? 1 : 0)}));
        // Waits until the manager holds the flag, not until a panel shows. The warning appears
        // only after its delay, so tests that need it on screen wait for that themselves.
        ASSERT_TRUE(cTouchScreenModel::Until([&] { return mManager->GetShouldShowGainShareWarning(UBYTE(port)) == warn; }));
    }
    static bool Until(const std::function<bool()> &condition)
    {
        // For waits that include the manager's own timers. CardWarns waits for a message alone and
        // keeps the model's default limit.
        return cTouchScreenModel::Until(condition, TIMED_LIMIT_MS);
    }

    // Declared first and so destroyed last, after the screens with their buttons.
    cFormTestSwitchImages mImages;
    std::unique_ptr<cTouchScreenModel> mTouch;
    cUIGainSharingNotificationManager *mManager = nullptr;
    std::unique_ptr<sScreen> mA;
    std::unique_ptr<sScreen> mB;
};

QString TextOf(QWidget *panel, const char *name)
{
    auto *text = panel->findChild<cTextDisplay *>(QString::fromLatin1(name));
    // The marker tells a missing text widget from one that is there but empty.
    return text != nullptr ? text->GetText() : QStringLiteral("<none>");
}

QRect GeometryOf(QWidget *panel, const char *name)
{
    QWidget *child = panel->findChild<QWidget *>(QString::fromLatin1(name));
    return child != nullptr ? child->geometry() : QRect();
}

QRect Scaled(int x, int y, int w, int h)
{
    const double s = cScreenScaling::GetScalingFactor();
    // Each value is cut to a whole number by itself, so at 1.5 Scaled(460, 15, 40, 40) is (690,
    // 22, 60, 60), with 22.5 cut to 22.
    return QRect(int(x * s), int(y * s), int(w * s), int(h * s));
}

// Runs its test once per scaling factor. The TEST_F cases use the base class directly and stay at
// Build's default factor of 1.0.
class GainSharePanelsTest : public GainShareNotificationTest, public testing::WithParamInterface<double>
{
};

TEST_P(GainSharePanelsTest, ThePanelsShowTheirTextsAndButtonsWhereTheyBelong)
{
    ASSERT_NO_FATAL_FAILURE(Build(1, GetParam()));
    ASSERT_EQ(mA->mNotification->GetNumberOfPorts(), 3);
    cGainShareNotificationPopup *warning = mA->mNotification->GetPopup(1);
    cGainSharePleaseWaitPopup *wait = mA->mNotification->GetPleaseWaitPopup();
    ASSERT_NE(warning, nullptr);
    ASSERT_NE(wait, nullptr);
    EXPECT_TRUE(mA->OnPopupLayer().isEmpty()) << "nothing is due";

    // Both panels are shown directly, with no flag set at the manager, so neither the delay nor
    // the please-wait time plays a part here.
    warning->Show();
    wait->Show();
    QCoreApplication::processEvents();
    EXPECT_EQ(warning->parentWidget(), &mA->mWidget) << "taken in by the layout";
    // Both panels are centred on the 1024 by 768 screen: 252 + 520 + 252 = 1024 and 234 + 300 +
    // 234 = 768 here, 352 + 320 + 352 and 264 + 240 + 264 for the next.
    EXPECT_EQ(warning->geometry(), Scaled(252, 234, 520, 300));
    EXPECT_EQ(wait->geometry(), Scaled(352, 264, 320, 240));
    EXPECT_EQ(TextOf(warning, "Title"), "Gain Sharing Enabled By Remote Mixer");
    EXPECT_EQ(TextOf(warning, "Text"), "Gain Sharing has been automatically enabled on the\nVodAzuv I/O Port 2 Zorvane "
                                       "card by the remote mixer.\n\nThis is required for Gain Sharing to function "
                                       "correctly.\n\n\nAllow Gain Sharing for I/O Port 2?");
    EXPECT_EQ(GeometryOf(warning, "Title"), Scaled(0, 10, 520, 30));
    EXPECT_EQ(GeometryOf(warning, "Text"), Scaled(0, 50, 520, 180));
    EXPECT_EQ(GeometryOf(warning, "Information Icon"), Scaled(460, 15, 40, 40));
    EXPECT_EQ(GeometryOf(warning, "Allow Button"), Scaled(150, 240, 80, 40));
    EXPECT_EQ(GeometryOf(warning, "Disable Button"), Scaled(290, 240, 80, 40));
    EXPECT_EQ(warning->GetAllowButton()->GetLabelText(), "Allow");
    EXPECT_EQ(warning->GetDisableButton()->GetLabelText(), "Disable");
    EXPECT_EQ(TextOf(wait, "Title"), "Gain Sharing");
    EXPECT_EQ(TextOf(wait, "Text"), "Please wait...");
    EXPECT_EQ(GeometryOf(wait, "Title"), Scaled(10, 10, 310, 30));
    EXPECT_EQ(GeometryOf(wait, "Information Icon"), Scaled(260, 15, 40, 40));
    EXPECT_EQ(GeometryOf(wait, "Text"), Scaled(0, 110, 320, 30));
    EXPECT_EQ(warning->GetBaseColour(), QColor(82, 87, 92));
    EXPECT_EQ(warning->GetBorderColour(), QColor(225, 225, 225));
    EXPECT_EQ(warning->GetBorderLineWidth(), int(2 * GetParam()));
    EXPECT_TRUE(mA->mLayout->WidgetsOnLayer(UI_LAYER_POPUP - 1).isEmpty()) << "no blocking layer: not modal";

    // The fill inside the border, and the border itself.
    const QImage image = warning->grab().toImage();
    // The point must miss the buttons. At factor 1.0 it is (260, 250), in the gap between Allow,
    // which ends at 230, and Disable, which starts at 290.
    EXPECT_EQ(QColor(image.pixel(image.width() / 2, image.height() - int(50 * GetParam()))), QColor(82, 87, 92));
    // Row 0 is the top edge, which belongs to the border.
    EXPECT_EQ(QColor(image.pixel(image.width() / 2, 0)), QColor(225, 225, 225));

    for (QWidget *panel : {static_cast<QWidget *>(warning), static_cast<QWidget *>(wait)})
    {
        // Checks the texts of the whole panel at this factor. The object name labels the panel in
        // a failure's description.
        const std::vector<TextFit::sMisfit> misfits = TextFit::Check(panel, panel->objectName());
        EXPECT_TRUE(misfits.empty()) << TextFit::Describe(misfits).toStdString();
    }
}

TEST_F(GainShareNotificationTest, AnAnswerOnOneScreenClosesTheWarningOnBothAndThePleaseWaitPanelFollows)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    UWORD handle = 0;
    {
        cSyscallPollLocker lock;
        handle = mManager->GetHandle();
    }
    // The card in port 2 has gain sharing on.
    ASSERT_TRUE(cCoreRunner::Post(handle, UWORD(G::P_GAIN_SHARING_ENABLED + 1), {1}));
    // Two ports warn so that port 0 can be answered while port 1 stays due behind the please-wait
    // panel.
    ASSERT_NO_FATAL_FAILURE(CardWarns(0, true));
    ASSERT_NO_FATAL_FAILURE(CardWarns(1, true));
    EXPECT_FALSE(mA->WarningShown(0)) << "not before its delay";
    ASSERT_TRUE(Until([&] { return mA->WarningShown(0) && mB->WarningShown(0) && mB->WarningShown(1); }));
    EXPECT_FALSE(mA->WarningShown(2));

    Press(mA->mNotification->GetPopup(0)->GetAllowButton());
    ASSERT_TRUE(Until([&] { return !mManager->GetShouldShowGainShareWarning(0); }));
    // Checked with no further wait: by the time the manager's flag is clear, both screens must
    // have closed the warning and put up the please-wait panel.
    EXPECT_FALSE(mA->WarningShown(0));
    EXPECT_FALSE(mB->WarningShown(0));
    EXPECT_TRUE(mA->WaitShown());
    EXPECT_TRUE(mB->WaitShown());
    // Allow on port 0 must leave the other port's setting alone. Port 1 was switched on by the
    // message at the start.
    EXPECT_TRUE(mManager->IsGainSharingEnabled(1));

    // Disable, pressed on the other screen while the warning waits behind
    // the please-wait panel, clears it and switches gain sharing off.
    mB->mNotification->HandleDisableButtonPress(1);
    ASSERT_TRUE(Until([&] { return !mManager->GetShouldShowGainShareWarning(1); }));
    EXPECT_TRUE(Until([&] { return !mManager->IsGainSharingEnabled(1); }));
    // The please-wait panel leaves when its time runs out. A warning still due would come back at
    // that moment, so the loop below looks only after it.
    ASSERT_TRUE(Until([&] { return !mA->WaitShown() && !mB->WaitShown(); }));
    for (int port = 0; port < 2; ++port)
        EXPECT_FALSE(mA->WarningShown(port) || mB->WarningShown(port)) << "answered, not due again: " << port;
}

TEST_F(GainShareNotificationTest, AWarningClearedWithinTheDelayShowsOnlyThePleaseWaitPanel)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    // The spy is in place before the flag is set, so the signal cannot be missed.
    QSignalSpy shown(mManager, &cUIGainSharingNotificationManager::ShowGainShareWarningSignal);
    ASSERT_NO_FATAL_FAILURE(CardWarns(2, true));
    ASSERT_NO_FATAL_FAILURE(CardWarns(2, false));
    EXPECT_TRUE(mA->WaitShown());
    // The signal still comes once when the delay ends, although the flag is clear by then. Waiting
    // for it shows that the warnings are absent because they were withdrawn, not because it is too
    // early.
    ASSERT_TRUE(Until([&] { return shown.count() == 1; }));
    EXPECT_FALSE(mA->WarningShown(2));
    EXPECT_FALSE(mB->WarningShown(2));
}

TEST_F(GainShareNotificationTest, ASuspendedScreenShowsNothingAndResumingShowsWhatIsDue)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    mA->mNotification->Suspend();
    ASSERT_NO_FATAL_FAILURE(CardWarns(1, true));
    // The other screen serves as the clock: once it shows the warning the delay is over, so the
    // empty layer on the first screen is due to its suspension.
    ASSERT_TRUE(Until([&] { return mB->WarningShown(1); }));
    EXPECT_TRUE(mA->OnPopupLayer().isEmpty());
    mA->mNotification->Resume();
    // No events are processed after Resume, so it must put up the panel itself before it returns.
    EXPECT_TRUE(mA->WarningShown(1));

    // Suspended while the please-wait time runs: resuming shows that panel.
    mA->mNotification->Suspend();
    // Suspend also takes down a panel that is already up.
    EXPECT_TRUE(mA->OnPopupLayer().isEmpty());
    ASSERT_NO_FATAL_FAILURE(CardWarns(0, true));
    ASSERT_NO_FATAL_FAILURE(CardWarns(0, false));
    // The checks below mean something only while this time runs. Port 0 started it by clearing its
    // flag, and port 1 has been due since the first part.
    ASSERT_TRUE(mManager->IsPleaseWaitRunning());
    EXPECT_TRUE(mB->WaitShown());
    EXPECT_FALSE(mB->WarningShown(1)) << "please-wait hides the warnings";
    EXPECT_TRUE(mA->OnPopupLayer().isEmpty());
    mA->mNotification->Resume();
    EXPECT_TRUE(mA->WaitShown());
    EXPECT_FALSE(mA->WarningShown(1));
    // Its end brings back the warning still due, on both.
    ASSERT_TRUE(Until([&] { return !mA->WaitShown() && mA->WarningShown(1) && mB->WarningShown(1); }));
}

TEST_F(GainShareNotificationTest, ACompactRackOffersOnlyPortOne)
{
    ASSERT_NO_FATAL_FAILURE(Build(4));
    EXPECT_EQ(mA->mNotification->GetNumberOfPorts(), 1);
    // A port the rack lacks has a null popup, not a hidden one.
    EXPECT_EQ(mA->mNotification->GetPopup(1), nullptr);
    ASSERT_NO_FATAL_FAILURE(CardWarns(0, true));
    // A screen made while a warning is due shows it at once.
    sScreen late;
    // CardWarns has waited for the flag but not for the delay, and no events run between the
    // construction and this check. The constructor must therefore read the manager's state itself.
    EXPECT_TRUE(late.WarningShown(0));
}

// 1.5 is a factor at which odd sizes do not come out whole, so the panels' rounding is tested as
// well as their scaling.
INSTANTIATE_TEST_SUITE_P(Factors, GainSharePanelsTest, testing::Values(1.0, 1.5));
} // namespace GainShareNotificationTestDetail
