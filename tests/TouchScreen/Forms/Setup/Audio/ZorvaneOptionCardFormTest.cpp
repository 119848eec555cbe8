// The Zorvane card's I/O port page offscreen on a running core, with
// stand-ins of the card's gain-sharing object and the rack's scene-safe
// manager: its layout at both scales, the safes shown only while gain
// sharing is on (and never on the surface's ports), one wait popup per
// 4.5 s, the switch reaching the card, and the safes popups setting all of
// the port's preamp safes, or nothing.
#include "TouchScreen/Forms/Setup/Audio/ZorvaneOptionCardForm.h"

#include "QVTCommon/Protocol/OptionCardProtocol.h"
#include "QVTCommon/Protocol/SceneSafeManagerProtocol.h"
#include "QVTQtGUIComponents/PlainForm.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include "JTNet/Core/SystemBuilder.h"
#include "Support/TextFit.h"
#include "Support/TraceCollector.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"

#include <gtest/gtest.h>

#include <QTest>

#include <cmath>
#include <cstdio>
#include <memory>
#include <set>

namespace ZorvaneOptionCardFormTestDetail
{
namespace Safes = SceneSafeManagerProtocol;
namespace Cards = OptionCardProtocol;

// Runs the Zorvane page against probes that record what the page sends to the card and to the
// scene-safe manager. Presses go through real mouse clicks, and the results are read from the
// page's widgets, its popups or the probes' received messages. A test calls Make for a page whose
// links are complete, or MakeUnlinked to step in while the builder is still looking. The core only
// advances when ticked, so waits go through the fixture's own Until. Objects on the core are made
// and released under the dispatch lock, inside the lifetime of the model.
class ZorvaneOptionCardFormTest : public testing::TestWithParam<double>
{
protected:
    void SetUp() override
    {
        mModel = std::make_unique<cTouchScreenModel>(GetParam());
        {
            cSyscallPollLocker lock;
            // Ports 1 and 3 get a card here. Port 2 is left without one for the test that makes it
            // late.
            mCard = MakeCard(1);
            mSurfaceCard = MakeCard(3);
            mSafes = std::make_unique<cProbe>(Safes::GLOBAL_OBJECT_NAME, Safes::NUMBER_OF_PARAMETERS);
        }
        mForm = std::make_unique<cPlainForm>(FormTestControlData(), nullptr, 770, 502);
    }
    void TearDown() override
    {
        // The page has mForm as its parent but is owned by mPage. Released first, it leaves its
        // parent's child list; in the other order Qt would delete it with the form and mPage would
        // delete it a second time.
        mPage.reset();
        mForm.reset();
        {
            // The lock covers only the release of the objects and is given up before the model is
            // destroyed.
            cSyscallPollLocker lock;
            mCard.reset();
            mSurfaceCard.reset();
            // Null except in the late-card test, where resetting it matters; otherwise this does
            // nothing.
            mLateCard.reset();
            mSafes.reset();
        }
        mModel.reset();
    }
    // A stand-in of the gain-sharing object of the card at `port`; caller
    // holds the dispatch lock.
    static std::unique_ptr<cProbe> MakeCard(int port)
    {
        char card[128];
        // Names count from one, ports from zero: port 2 gives the name ending in 03.
        std::snprintf(card, sizeof card, Cards::ZORVANE_CARD_NAME, port + 1);
        return std::make_unique<cProbe>(card, Cards::ZORVANE_CARD_PARAMETERS);
    }
    // The page, shown, with its links queued.
    void MakeUnlinked(int port)
    {
        mPage = std::make_unique<cZorvaneOptionCardForm>(port, mForm.get(), mForm.get());
        mForm->show();
        QCoreApplication::processEvents();
    }
    // The page with its links made and its switches read once.
    void Make(int port)
    {
        MakeUnlinked(port);
        // A failed ASSERT leaves only this helper, not the calling test, which then carries on
        // with a page that may be unlinked.
        ASSERT_TRUE(Until([] { return !gSystemBuilder->IsBusy(); }));
        cCoreRunner::Tick();
        cCoreRunner::Settle();
    }
    // Searches the whole tree below the page and gives null when no child has both this type and
    // this name.
    template <class T> T *Child(const char *name) const { return mPage->findChild<T *>(QString::fromLatin1(name)); }
    QRect Scaled(int x, int y, int w, int h) const
    {
        const double f = GetParam();
        // Each value is rounded by itself, halves away from zero. At 1.5, (5, 25, 95, 55) becomes
        // (8, 38, 143, 83).
        return QRect(int(std::lround(x * f)), int(std::lround(y * f)), int(std::lround(w * f)),
                     int(std::lround(h * f)));
    }
    bool SafesShown() const
    {
        // isVisibleTo asks whether the widget would show along with the page, whatever the state
        // of the window. The result is true only when the text and both buttons show, so false
        // means at least one of them is hidden.
        return Child<cTextDisplay>("SafesText")->isVisibleTo(mPage.get()) &&
               Child<cSwitchWidget>("SetSafesOnButton")->isVisibleTo(mPage.get()) &&
               Child<cSwitchWidget>("SetSafesOffButton")->isVisibleTo(mPage.get());
    }
    static void Click(QWidget *widget) { QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5)); }
    // Ticks and events until the condition holds.
    static bool Until(const std::function<bool()> &condition, int limit = WaitLimits::ConditionMs())
    {
        return cTouchScreenModel::Until(
            [&] {
                // The core is ticked before each try, so the condition can run many times and
                // should only read.
                cCoreRunner::Tick();
                return condition();
            },
            limit);
    }
    // The scene-safe parameters set to `value` so far.
    std::set<UWORD> SafesSetTo(UBYTE value) const
    {
        // A set, so a safe sent twice counts once and the order of sending is lost.
        std::set<UWORD> set;
        for (const sReceived &r : mSafes->Received())
            if (r.mMethod >= Safes::PortPreampSafe(0, 0) && r.mPayload == std::vector<UBYTE>{value})
                set.insert(r.mMethod);
        return set;
    }

    // Declared first and therefore destroyed last, after every widget of the fixture.
    cFormTestSwitchImages mSwitchImages;
    std::unique_ptr<cTouchScreenModel> mModel;
    std::unique_ptr<cProbe> mCard, mSurfaceCard, mLateCard, mSafes;
    std::unique_ptr<cPlainForm> mForm;
    std::unique_ptr<cZorvaneOptionCardForm> mPage;
};

TEST_P(ZorvaneOptionCardFormTest, ThePageShowsTheSwitchAndTextsWithTheSafesHiddenWhileGainSharingIsOff)
{
    Make(1);
    EXPECT_EQ(mPage->size(), Scaled(0, 0, 734, 402).size());
    auto *component = Child<cLabeledComponent>("ZorvaneGainSharingSwitch");
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->geometry(), Scaled(5, 25, 95, 55));
    cSwitchWidget *gainSharing = mPage->GetGainSharingSwitch();
    EXPECT_EQ(gainSharing->size(), Scaled(0, 0, 55, 30).size());
    EXPECT_EQ(gainSharing->GetState(), 0);
    EXPECT_EQ(gainSharing->GetLabelText(), "Off");
    struct sText
    {
        const char *mName;
        const char *mText;
        QRect mAt;
    };
    const sText texts[] = {
        {"GainSharingBothConsolesText", "Gain Sharing must be enabled on both consoles.", Scaled(5, 85, 500, 25)},
        {"GainSharingNetworkText", "Network Dodeve will be disabled when Gain Sharing is enabled.",
         Scaled(5, 110, 500, 25)},
        {"SafesText", "Enabling Scene Safes in this menu will stop this Kalix recalling remote Preamps.",
         Scaled(5, 200, 600, 75)}};
    for (const sText &t : texts)
    {
        auto *display = Child<cTextDisplay>(t.mName);
        ASSERT_NE(display, nullptr) << t.mName;
        EXPECT_EQ(display->GetText(), t.mText);
        EXPECT_EQ(display->geometry(), t.mAt) << t.mName;
    }
    EXPECT_EQ(Child<cSwitchWidget>("SetSafesOnButton")->geometry(), Scaled(25, 150, 150, 30));
    EXPECT_EQ(Child<cSwitchWidget>("SetSafesOffButton")->geometry(), Scaled(200, 150, 150, 30));
    EXPECT_EQ(Child<cSwitchWidget>("SetSafesOnButton")->GetLabelText(), "Set Safes ON");
    EXPECT_FALSE(SafesShown()) << "gain sharing is off";
    // The switches behind the safes exist from the start, even while the buttons that set them are
    // hidden.
    EXPECT_EQ(mPage->GetSafeSwitches().size(), cZorvaneOptionCardForm::PREAMPS);

    // The page reacts to the switch's state at once; no answer from the card is needed, so nothing
    // waits here.
    gainSharing->SetState(1);
    EXPECT_TRUE(SafesShown());
    EXPECT_EQ(gainSharing->GetLabelText(), "On");
    // Checked only now because the safes' texts have just become visible.
    const auto misfits = TextFit::Check(mPage.get(), QStringLiteral("Zorvane option card"));
    EXPECT_TRUE(misfits.empty()) << TextFit::Describe(misfits).toStdString();
    const QImage drawn = mPage->grab().toImage();
    EXPECT_FALSE(drawn.isNull());
}

TEST_P(ZorvaneOptionCardFormTest, TheSurfacesPortsHaveNoSafesAndAPortAbove4NoCard)
{
    {
        cTraceCollector traces;
        Make(3);
        EXPECT_EQ(traces.Count("Unhandled mPortNumber! : 3"), 1);
        EXPECT_TRUE(mPage->GetSafeSwitches().isEmpty());
        // Gain sharing on would show the safes on port 1. Here they must stay hidden, as the list
        // of safe switches is empty.
        mPage->GetGainSharingSwitch()->SetState(1);
        EXPECT_FALSE(SafesShown()) << "nothing to set on the surface's port";
    }
    // The old page goes before the next is made. Make alone would build the new page first and
    // delete the old one on assignment, so both would exist for a moment.
    mPage.reset();
    cTraceCollector traces;
    Make(5);
    EXPECT_EQ(traces.Count("Unexpected port number"), 1);
}

TEST_P(ZorvaneOptionCardFormTest, TwoPressesShowOneWaitPopupForFourAndAHalfSecondsAndReachTheCard)
{
    Make(1);
    cSwitchWidget *gainSharing = mPage->GetGainSharingSwitch();
    QElapsedTimer clock;
    // Started before the press, so the measured time can't come out shorter than the popup's
    // display time.
    clock.start();
    Click(gainSharing);
    cPopupMessage *wait = mPage->GetWaitPopup();
    ASSERT_NE(wait, nullptr);
    EXPECT_EQ(wait->objectName(), "PleaseWaitPopup");
    EXPECT_TRUE(wait->IsDisplaying());
    Click(gainSharing);
    // The same pointer shows that the second press reused the popup; the search below shows that
    // no other one was made beside it.
    EXPECT_EQ(mPage->GetWaitPopup(), wait);
    EXPECT_EQ(mForm->findChildren<cPopupMessage *>(QStringLiteral("PleaseWaitPopup")).size(), 1);
    EXPECT_TRUE(Until([&] { return !wait->IsDisplaying(); }, cZorvaneOptionCardForm::WAIT_MS + WaitLimits::ConditionMs()));
    // The 50 ms allow for timer inaccuracy: with a wait of 4500 ms, closing after 4450 ms still
    // passes.
    EXPECT_GE(clock.elapsed(), cZorvaneOptionCardForm::WAIT_MS - 50) << "closed 4.5 s after the first press";

    // Off, on, off: the card hears the switch.
    Click(gainSharing);
    // The first two presses cancelled each other, so the third one leaves the switch on.
    ASSERT_EQ(gainSharing->GetState(), 1);
    EXPECT_TRUE(Until([&] {
        // Only the last message is compared, since the earlier presses may have sent values of
        // their own.
        const auto heard = mCard->ReceivedWithMethod(Cards::ZORVANE_CARD_P_GAIN_SHARING);
        return !heard.empty() && heard.back().mPayload == std::vector<UBYTE>{1};
    }));
}

TEST_P(ZorvaneOptionCardFormTest, AGainSharingObjectMadeAfterThePageStillGetsItsSwitch)
{
    // The third slot's card object comes only once the builder has looked
    // for it: it is waiting for it, or it is done.
    cTraceCollector traces;
    // Make would wait for the builder to finish, and the card has to appear before that.
    MakeUnlinked(2);
    ASSERT_TRUE(Until([&] {
        return !gSystemBuilder->IsBusy() || traces.Count("Can't find = \"Port B Plus Zorvane. Option Card, 03\"") > 0;
    }));
    {
        cSyscallPollLocker lock;
        mLateCard = MakeCard(2);
    }
    // The press comes after the links are settled, so its value has an object to go to.
    ASSERT_TRUE(Until([] { return !gSystemBuilder->IsBusy(); }));
    cSwitchWidget *gainSharing = mPage->GetGainSharingSwitch();
    Click(gainSharing);
    ASSERT_EQ(gainSharing->GetState(), 1);
    EXPECT_TRUE(Until([&] {
        const auto heard = mLateCard->ReceivedWithMethod(Cards::ZORVANE_CARD_P_GAIN_SHARING);
        return !heard.empty() && heard.back().mPayload == std::vector<UBYTE>{1};
    })) << "the link waited for the card's object";
}

TEST_P(ZorvaneOptionCardFormTest, OKOnTheSafesOnPopupSetsThePortsSafesAndCancelNothing)
{
    Make(1);
    // The two safes buttons are shown only with gain sharing on, and they must be visible to be
    // clicked.
    mPage->GetGainSharingSwitch()->SetState(1);
    ASSERT_TRUE(SafesShown());
    // The cancelled popup comes first. The check for zeros at the end then runs after the later OK
    // has reached the manager, when a value sent by Cancel would have arrived too.
    Click(Child<cSwitchWidget>("SetSafesOffButton"));
    cPopupMessage *off = mPage->GetSafesOffPopup();
    ASSERT_NE(off, nullptr);
    EXPECT_EQ(off->objectName(), "SetAllSafesOffPopup");
    ASSERT_TRUE(off->IsDisplaying());
    Click(off->findChild<cSwitchWidget *>(QStringLiteral("Cancel Button")));
    EXPECT_FALSE(off->IsDisplaying());

    Click(Child<cSwitchWidget>("SetSafesOnButton"));
    cPopupMessage *on = mPage->GetSafesOnPopup();
    ASSERT_NE(on, nullptr);
    EXPECT_EQ(on->objectName(), "SetAllSafesONPopup");
    ASSERT_TRUE(on->IsDisplaying());
    Click(on->findChild<cSwitchWidget *>(QStringLiteral("OK Button")));
    for (const cSwitchWidget *hidden : mPage->GetSafeSwitches())
        EXPECT_EQ(hidden->GetState(), 1);
    std::set<UWORD> expected;
    for (int i = 0; i < cZorvaneOptionCardForm::PREAMPS; ++i)
        expected.insert(Safes::PortPreampSafe(1, i));
    // The expected ids come from the same PortPreampSafe function that the protocol offers, so the
    // two fixed ends catch a shift in it. From 0x1218 to 0x1297 there is room for 128 ids.
    ASSERT_EQ(*expected.begin(), 0x1218);
    ASSERT_EQ(*expected.rbegin(), 0x1297);
    // The sets must be equal: a missing preamp fails, and so does a safe of another port set to 1.
    EXPECT_TRUE(Until([&] { return SafesSetTo(1) == expected; })) << SafesSetTo(1).size();
    EXPECT_TRUE(SafesSetTo(0).empty()) << "Cancel set nothing off";
}

INSTANTIATE_TEST_SUITE_P(Factors, ZorvaneOptionCardFormTest, testing::Values(1.0, 1.5));
} // namespace ZorvaneOptionCardFormTestDetail
