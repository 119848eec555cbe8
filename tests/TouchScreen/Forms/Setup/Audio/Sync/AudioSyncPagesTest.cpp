// The audio sync pages of the mix rack and the surface offscreen at factors
// 1 and 1.5, with stand-in rack and surface objects under their real names
// on a running core: what each control shows of the units' values, what a
// user's choice sends, the converter confirmation and the BNC rows of the
// compact models, chosen through the real discovery objects.
#include "TouchScreen/Forms/Setup/Audio/AudioSyncForm.h"
#include "TouchScreen/Forms/Setup/Audio/SurfaceAudioSyncForm.h"

#include "JTNet/Core/RegistryRouter.h"
#include "QVTCommon/Protocol/ClockSourceProtocol.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/Protocol/SurfaceAESSampleRateProtocol.h"
#include "QVTCommon/Protocol/WordClockOutProtocol.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/ListSelectionPopup.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotListBoxDriver.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Setup/Audio/Sync/AudioSyncParts.h"

#include "QVTCommon/Surface/FakeIdentification.h"
#include "Support/CoreHarness.h"
#include "Support/PermissionProfiles.h"
#include "Support/QtPrinters.h"
#include "Support/TextFit.h"
#include "Support/TraceCollector.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"

#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace AudioSyncPagesTestDetail
{
// The one method number under which the tests read what a page sent, look for listeners and change
// a unit's byte.
constexpr UWORD VALUE = 0x1000;

std::string DigitalInput(int number)
{
    char name[64];
    std::snprintf(name, sizeof name, IOObjectNames::SURFACE_LOCAL_DIGITAL_INPUT, number);
    return name;
}

class AudioSyncPagesTest : public testing::Test
{
protected:
    void TearDown() override
    {
        // The holder is a child of the dialog (see Show) and is also owned by a unique_ptr. If the
        // dialog went first, Qt would delete the holder with it and this reset would delete it a
        // second time. Widgets go before the units they are linked to, and the model, which was
        // created first, goes last.
        mHolder.reset();
        mDialog.reset();
        {
            cSyscallPollLocker lock;
            mUnits.clear();
        }
        if (mDiscovery)
        {
            cDiscovery::DeleteInstance();
            cSurfaceDiscovery::DeleteInstance();
            cSyscallPollLocker lock;
            mIdentification.reset();
        }
        mModel.reset();
    }

    // The model comes before the dialog, and the dialog before any page, because pages take it by
    // reference. The factor scales the user interface and is 1 unless a test asks for another.
    void Start(double factor = 1.0)
    {
        mModel = std::make_unique<cTouchScreenModel>(factor);
        mDialog = std::make_unique<cUserInterfaceDialog>(TOUCHSCREEN_UNIFIED, ExternalControlFlags(), nullptr);
        // A widget reports isVisible() as true only if its ancestors are shown as well, so the
        // visibility checks in the tests depend on this call.
        mDialog->show();
        cSyscallPollLocker lock;
        // The units of both pages are created whichever page a test shows. That lets a test also
        // prove that a page leaves an existing unit alone, as with the BNC controllers.
        for (const std::string &name :
             {std::string(ClockSourceProtocol::RACK_SOURCE_NAME),
              std::string(ClockSourceProtocol::RACK_PLL_LOCKED_NAME),
              std::string(WordClockOutProtocol::RACK_WORD_CLOCK_OUT_NAME),
              std::string(RackObjectNames::WORD_CLOCK_BNC_CONTROLLER),
              std::string(IOObjectNames::SURFACE_AES_SAMPLE_RATE), DigitalInput(1), DigitalInput(2),
              std::string(WordClockOutProtocol::SURFACE_BNC_CONTROLLER_NAME)})
            mUnits.emplace_back(new cProbe(name.c_str(), 1));
    }
    // The rack's (or the surface's) discovery object, with its unit type
    // read from a stand-in identification object under the real name.
    void Identify(bool rack, const char *typeText, eUnitType expected)
    {
        // Set before the wait below, because a failed ASSERT leaves this function early and
        // TearDown must still delete the discovery singletons.
        mDiscovery = true;
        {
            cSyscallPollLocker lock;
            mIdentification = std::make_unique<cFakeIdentification>(
                rack ? "ZK Box Identification" : "Surface Identification", rack ? 8 : 8);
            // The reply is filled in under the same lock as the creation and before Connect, so
            // the object has its answer ready when discovery asks.
            mIdentification->mReplies = {{256, cFakeIdentification::Text(typeText)}};
        }
        if (rack)
            cDiscovery::Instance()->Connect("", nullptr, false);
        else
            cSurfaceDiscovery::Instance()->Connect("", nullptr);
        // Connect does not deliver the type at once: the discovery object can still be null, or
        // hold another type, for a while. The condition takes the lock anew on each check, so the
        // core can run in between.
        ASSERT_TRUE(cCoreRunner::WaitWithEvents([&] {
            cSyscallPollLocker lock;
            if (rack)
            {
                const cStageBoxDiscoveryObject *object = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
                return object != nullptr && object->GetUnitType() == expected;
            }
            const cSurfaceDiscoveryObject *object = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
            return object != nullptr && object->GetUnitType() == expected;
        }));
    }
    template <class tPage> tPage *Show()
    {
        // The page is built without a parent and handed to the holder. Calling Show again in the
        // same test builds the new holder first and then destroys the previous one, so pointers
        // into the earlier page should not be used after that.
        auto *page = new tPage(*mDialog, nullptr);
        mHolder = std::make_unique<cFormHolder>(*mDialog, page, page->size());
        // Changing the parent hides a widget in Qt, so show() has to come after this call.
        mHolder->setParent(mDialog.get());
        mHolder->AboutToShowForm();
        mHolder->show();
        Settle();
        return page;
    }
    static void Settle()
    {
        // A change may need several hops between the core and the Qt event queue, so the two are
        // run in turn. The final processEvents delivers what the last tick posted.
        for (int i = 0; i < 3; ++i)
        {
            QCoreApplication::processEvents();
            cCoreRunner::Tick();
        }
        QCoreApplication::processEvents();
    }
    // Returns a pointer that mUnits still owns, or null for a name Start did not create. Callers
    // use the result unchecked, so a new unit has to be added to the list in Start first.
    cProbe *Unit(const std::string &name) const
    {
        for (const auto &unit : mUnits)
            if (unit->GetName() == name)
                return unit.get();
        return nullptr;
    }
    // The last byte the page sent the unit's value parameter, -1 for none.
    static int LastSent(cProbe *unit)
    {
        // Each check walks the messages from the oldest, so the newest non-empty one wins. A sent
        // 0 ends the wait too, since only -1 means nothing came. A message from an earlier step
        // would end the wait at once, which is why tests call Clear() on the unit before a second
        // choice.
        int last = -1;
        cCoreRunner::WaitWithEvents([&] {
            for (const sReceived &received : unit->ReceivedWithMethod(VALUE))
                if (!received.mPayload.empty())
                    last = received.mPayload.back();
            return last >= 0;
        });
        return last;
    }
    // A press where a user's finger lands on the switch: on whatever lies
    // on top of its middle.
    static void Press(QWidget *control)
    {
        const QPoint middle = control->rect().center();
        // childAt skips hidden children, so a visible overlay gets the click and a hidden one lets
        // it through to the switch. The point is then converted to the coordinates of the widget
        // that was hit.
        QWidget *top = control->childAt(middle);
        QWidget *target = top != nullptr ? top : control;
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(control, middle));
        Settle();
    }
    // Counts what has arrived so far without waiting, so a caller that expects zero has to settle
    // first.
    static int SentCount(cProbe *unit) { return int(unit->ReceivedWithMethod(VALUE).size()); }
    static bool Linked(cProbe *unit)
    {
        // Linking runs through the event queue and the core, so it gets time to finish before the
        // listeners are looked up.
        Settle();
        cSyscallPollLocker lock;
        return unit->HasListeners(VALUE);
    }
    // Plays the unit changing its own value, the opposite direction to LastSent. The inner block
    // releases the lock before Settle lets the core and the page handle the change.
    void Send(const std::string &unit, UBYTE value)
    {
        {
            cSyscallPollLocker lock;
            Unit(unit)->ChangeByte(VALUE, value);
        }
        Settle();
    }
    static bool Registered(const char *name)
    {
        cSyscallPollLocker lock;
        return gRegistryRouter->FindObjectByName(name) != nullptr;
    }

    // Declared first, so it exists before the widgets and is destroyed after them.
    cFormTestSwitchImages mImages;
    std::unique_ptr<cTouchScreenModel> mModel;
    std::unique_ptr<cUserInterfaceDialog> mDialog;
    std::unique_ptr<cFormHolder> mHolder;
    std::vector<std::unique_ptr<cProbe>> mUnits;
    std::unique_ptr<cFakeIdentification> mIdentification;
    // Stays false in tests without Identify, so TearDown leaves the discovery singletons alone
    // there.
    bool mDiscovery = false;
};

TEST(AudioSyncWordClockMapping, DriverPositionsAndListPositionsMapBothWays)
{
    namespace P = AudioSyncParts;
    struct sRow
    {
        int mDriverIndex;
        int mListIndex;
    };
    // Four driver positions share three entries: 0 and 3 both give entry 2. The way back gives 3
    // for entry 2, so position 0 does not survive a round trip (0 to 2 to 3).
    for (const sRow &row : {sRow{0, 2}, sRow{1, 0}, sRow{2, 1}, sRow{3, 2}})
        EXPECT_EQ(P::WordClockListIndexOfDriverIndex(row.mDriverIndex), row.mListIndex) << row.mDriverIndex;
    for (const sRow &row : {sRow{1, 0}, sRow{2, 1}, sRow{3, 2}})
        EXPECT_EQ(P::WordClockValueOfListIndex(row.mListIndex), row.mDriverIndex) << row.mListIndex;
    // Collecting starts after the valid lookups. Positions outside the range give -1 in both
    // directions, and 4 and 3, the first ones past each end, must be traced exactly once.
    cTraceCollector traces;
    EXPECT_EQ(P::WordClockListIndexOfDriverIndex(-1), -1);
    EXPECT_EQ(P::WordClockListIndexOfDriverIndex(4), -1);
    EXPECT_EQ(P::WordClockValueOfListIndex(3), -1);
    EXPECT_EQ(P::WordClockValueOfListIndex(-1), -1);
    EXPECT_EQ(traces.Count(QStringLiteral("Unhandled mBNCWordClockDriver CurrentIndex 4")), 1);
    EXPECT_EQ(traces.Count(QStringLiteral("Unhandled mBNCWordClockSelect 3")), 1);
}

TEST_F(AudioSyncPagesTest, TheRackPageShowsItsControlsAndNamesItsDrivers)
{
    Start();
    auto *page = Show<cAudioSyncForm>();
    EXPECT_EQ(page->objectName(), QStringLiteral("AudioSyncForm"));
    EXPECT_EQ(page->GetHelpName(), QStringLiteral("AudioSync"));
    // A squishable widget's name loses its member prefix.
    for (const char *name : {"MainPanel", "mClockSourceSelect", "mSyncLockIcon", "mWordClockOutSelect"})
        EXPECT_NE(page->findChild<QWidget *>(QString::fromLatin1(name)), nullptr) << name;
    cListSelectionWidget *sources = page->GetClockSourceList();
    ASSERT_EQ(sources->Count(), 8);
    // No test code has changed a unit's value yet, so these texts are what the lists start with.
    EXPECT_EQ(sources->GetSelectedItemText(), QStringLiteral("Internal (96kHz)"));
    EXPECT_EQ(sources->GetPopup()->GetHelpName(), QStringLiteral("ClockSourceSelect"));
    cListSelectionWidget *rates = page->GetWordClockList();
    ASSERT_EQ(rates->Count(), 3);
    EXPECT_EQ(rates->GetSelectedItemText(), QStringLiteral("44.1kHz"));
    EXPECT_EQ(rates->GetPopup()->GetHelpName(), QStringLiteral("BNCWordclockOut"));
    for (const char *name :
         {"Un Audio Sync Source Select", "Un Audio Sync Source Select ListBox", "Un Audio BNC Wordclock Out",
          "Un Audio BNC Wordclock Out ListBox", "Un Audio Sync Lock Icon LED"})
        EXPECT_TRUE(Registered(name)) << name;
    // A full-size rack (no rack known counts as one) has no BNC row.
    EXPECT_FALSE(Registered("Un Audio Sync BNC In Out Mode Switch"));
    EXPECT_EQ(page->GetBNCWrapper(), nullptr);
    EXPECT_FALSE(page->findChild<QWidget *>(QStringLiteral("BNCInOutSwitchWidget"))->isVisible());
    EXPECT_FALSE(Linked(Unit(RackObjectNames::WORD_CLOCK_BNC_CONTROLLER)));
    EXPECT_TRUE(Linked(Unit(ClockSourceProtocol::RACK_SOURCE_NAME)));
    EXPECT_TRUE(Linked(Unit(ClockSourceProtocol::RACK_PLL_LOCKED_NAME)));
    EXPECT_TRUE(Linked(Unit(WordClockOutProtocol::RACK_WORD_CLOCK_OUT_NAME)));
}

TEST_F(AudioSyncPagesTest, AClockSourceChoiceSendsItsSourceAndTheRackMovesTheList)
{
    Start();
    auto *page = Show<cAudioSyncForm>();
    cProbe *source = Unit(ClockSourceProtocol::RACK_SOURCE_NAME);
    ASSERT_TRUE(Linked(source));
    cListSelectionWidget *list = page->GetClockSourceList();
    // Setting the index in code takes the place of a user's pick and has to send just as one
    // would.
    list->SetCurrentIndex(5);
    EXPECT_EQ(list->GetSelectedItemText(), QStringLiteral("Main Zorvane Surface Ext BNC (96kHz only)"));
    EXPECT_EQ(LastSent(source), int(CLOCK_SOURCE_SURFACE_EXT_BNC));
    Send(ClockSourceProtocol::RACK_SOURCE_NAME, CLOCK_SOURCE_RACK_EXT_BNC);
    EXPECT_EQ(list->CurrentIndex(), 1);
    cTraceCollector traces;
    // Source values and list positions are numbered separately: 5 is a valid position, chosen
    // above, but as a source value it has no entry. The list stands at 1 before the loop, so the
    // first pass proves that an unknown value clears the selection instead of keeping the old one.
    for (UBYTE unoffered : {UBYTE(5), UBYTE(12), UBYTE(13), UBYTE(200)})
    {
        Send(ClockSourceProtocol::RACK_SOURCE_NAME, unoffered);
        EXPECT_EQ(list->CurrentIndex(), -1) << int(unoffered);
    }
    EXPECT_EQ(traces.Count(QString()), 0);
    // Without this, LastSent would return the earlier choice at once. The list stands at -1 here,
    // so this also shows that a choice made from an empty selection is sent.
    source->Clear();
    list->SetCurrentIndex(0);
    EXPECT_EQ(LastSent(source), int(CLOCK_SOURCE_INTERNAL));
}

TEST_F(AudioSyncPagesTest, TheWordClockListsOfBothPagesFollowTheOneRackObject)
{
    Start();
    // Show keeps one holder at a time, so two pages that must live together are built directly on
    // the dialog and deleted by the test.
    auto *rack = new cAudioSyncForm(*mDialog, mDialog.get());
    auto *surface = new cSurfaceAudioSyncForm(*mDialog, mDialog.get());
    Settle();
    cProbe *out = Unit(WordClockOutProtocol::RACK_WORD_CLOCK_OUT_NAME);
    ASSERT_TRUE(Linked(out));
    // 0 comes last, right after 3, and both must show 96kHz. It also leaves the driver at 0 for
    // the choice made next.
    for (UBYTE value : {UBYTE(1), UBYTE(2), UBYTE(3), UBYTE(0)})
    {
        Send(WordClockOutProtocol::RACK_WORD_CLOCK_OUT_NAME, value);
        const QString shown = value == 1   ? QStringLiteral("44.1kHz")
                              : value == 2 ? QStringLiteral("48kHz")
                                           : QStringLiteral("96kHz");
        EXPECT_EQ(rack->GetWordClockList()->GetSelectedItemText(), shown) << int(value);
        EXPECT_EQ(surface->GetWordClockList()->GetSelectedItemText(), shown) << int(value);
    }
    // After a received 0, "48kHz" still sends.
    out->Clear();
    // Entry 1 goes out as 2 and entry 0 as 1, following the mapping tested above.
    rack->GetWordClockList()->SetCurrentIndex(1);
    EXPECT_EQ(LastSent(out), 2);
    // Both pages send to the same unit, so the 2 from the rack page has to go before the surface
    // page's 1 is awaited.
    out->Clear();
    surface->GetWordClockList()->SetCurrentIndex(0);
    EXPECT_EQ(LastSent(out), 1);
    delete surface;
    delete rack;
}

TEST_F(AudioSyncPagesTest, TheLockLEDShowsATickWhileThePLLIsLocked)
{
    Start();
    auto *page = Show<cAudioSyncForm>();
    ASSERT_TRUE(Linked(Unit(ClockSourceProtocol::RACK_PLL_LOCKED_NAME)));
    cLEDWidget *led = page->GetSyncLockLED();
    EXPECT_FALSE(led->GetState());
    // The pictures are compared as well as the state, so an LED that changes its flag but draws
    // the same image fails.
    const QImage cross = led->grab().toImage();
    Send(ClockSourceProtocol::RACK_PLL_LOCKED_NAME, 1);
    EXPECT_TRUE(led->GetState());
    const QImage tick = led->grab().toImage();
    EXPECT_NE(cross, tick);
    Send(ClockSourceProtocol::RACK_PLL_LOCKED_NAME, 0);
    EXPECT_FALSE(led->GetState());
}

TEST_F(AudioSyncPagesTest, ACompactRackHasTheBNCRowLinkedAndAPressTogglesIt)
{
    Start();
    // The type has to be known before the page is built, since the BNC row depends on the model.
    Identify(true, "QVTHVK20StageboxV1.9A - Rev. 81794", UNIT_TYPE_KHV20);
    auto *page = Show<cAudioSyncForm>();
    ASSERT_NE(page->GetBNCWrapper(), nullptr);
    EXPECT_TRUE(Registered("Un Audio Sync BNC In Out Mode Switch"));
    auto *bnc = page->findChild<cSwitchWidget *>(QStringLiteral("Un Audio Sync BNC In Out Mode Switch"));
    ASSERT_NE(bnc, nullptr);
    ASSERT_TRUE(bnc->isVisible());
    EXPECT_EQ(page->findChild<cTextDisplay *>(QStringLiteral("BNCInOutTextDisplay"))->GetText(),
              QStringLiteral("VodAzuv BNC Wordclock Socket"));
    cProbe *controller = Unit(RackObjectNames::WORD_CLOCK_BNC_CONTROLLER);
    ASSERT_TRUE(Linked(controller));
    // State 0 reads "Out" and state 1 reads "In", so one press from the start must send 1.
    EXPECT_EQ(bnc->GetLabelText(), QStringLiteral("Out"));
    Press(bnc);
    EXPECT_EQ(LastSent(controller), 1);
    EXPECT_EQ(bnc->GetLabelText(), QStringLiteral("In"));
    // The unit's own change has to bring the switch back without a press.
    Send(RackObjectNames::WORD_CLOCK_BNC_CONTROLLER, 0);
    EXPECT_EQ(bnc->GetState(), 0);
}

TEST_F(AudioSyncPagesTest, TheSurfacePageStartsWithOneConverterGuardedAndNoBNCRow)
{
    Start();
    auto *page = Show<cSurfaceAudioSyncForm>();
    EXPECT_EQ(page->objectName(), QStringLiteral("SurfaceAudioSyncForm"));
    EXPECT_EQ(page->GetHelpName(), QStringLiteral("SurfaceAudioSync"));
    for (const char *name : {"Un Surface Audio BNC Wordclock Out", "Un Surface Audio BNC Wordclock Out ListBox",
                             "Un Surface Audio AES Sample Rate ListBox", "Un Surface Audio AES 910 SRC Enable Switch",
                             "Un Surface Audio AES 1112 SRC Enable Switch"})
        EXPECT_TRUE(Registered(name)) << name;
    EXPECT_FALSE(Registered("Surface Audio Sync BNC In Out Mode Switch"));
    EXPECT_EQ(page->GetBNCWrapper(), nullptr);
    EXPECT_FALSE(Linked(Unit(WordClockOutProtocol::SURFACE_BNC_CONTROLLER_NAME)));
    // With no surface identified, the second converter is offered and the rate label names all
    // three output pairs. The compact surface test below checks the opposite.
    EXPECT_TRUE(page->GetSRCSwitch(1)->isVisible());
    EXPECT_EQ(page->findChild<cLabeledComponent *>(QStringLiteral("mAESSampleRateSelect"))
                  ->findChild<cTextDisplay *>()
                  ->GetText(),
              QStringLiteral("AES 9/10, 11/12, 13/14 Out Sample Rate"));
    EXPECT_EQ(page->GetAESSampleRateList()->GetPopup()->GetHelpName(), QStringLiteral("AESSampleRateSelect"));
    EXPECT_EQ(page->GetWordClockList()->GetPopup()->GetHelpName(), QStringLiteral("BNCWordClockSelect"));
    // Before the surface answers: 9/10 in use behind its overlay, 11/12 bypassed.
    EXPECT_TRUE(Linked(Unit(DigitalInput(1))));
    EXPECT_TRUE(Linked(Unit(DigitalInput(2))));
    // The switch state is the bypass, so it runs against the label: 0 reads "On" and 1 reads
    // "Off". Index 0 is the 9/10 converter on digital input 1, index 1 the 11/12 converter on
    // digital input 2.
    EXPECT_EQ(page->GetSRCSwitch(0)->GetState(), 0);
    EXPECT_EQ(page->GetSRCSwitch(0)->GetLabelText(), QStringLiteral("On"));
    EXPECT_TRUE(page->GetSRCOverlay(0)->isVisible());
    EXPECT_EQ(page->GetSRCSwitch(1)->GetState(), 1);
    EXPECT_EQ(page->GetSRCSwitch(1)->GetLabelText(), QStringLiteral("Off"));
    EXPECT_FALSE(page->GetSRCOverlay(1)->isVisible());
    // The overlay has to match the switch in size, or a press near the edge would get past the
    // question.
    EXPECT_EQ(page->GetSRCOverlay(0)->size(), page->GetSRCSwitch(0)->size());
}

TEST_F(AudioSyncPagesTest, SwitchingAConverterOffAsksFirstAndSwitchingItOnDoesNot)
{
    Start();
    auto *page = Show<cSurfaceAudioSyncForm>();
    cProbe *input = Unit(DigitalInput(1));
    ASSERT_TRUE(Linked(input));
    // The unit reports the converter in use, which puts the overlay over the switch. Clearing
    // afterwards leaves only what the presses send.
    Send(DigitalInput(1), 0);
    input->Clear();
    cSwitchWidget *src = page->GetSRCSwitch(0);
    Press(src);
    cPopupMessage *popup = page->GetSRCPopup(0);
    EXPECT_TRUE(popup->IsDisplaying());
    EXPECT_EQ(src->GetState(), 0) << "the overlay takes the press";
    // The answer is handed straight to the page's handler instead of being clicked in the popup.
    // Settle gives a wrongly sent byte time to arrive before the count is taken.
    page->ActionPopupResult(popup, MESSAGE_RESULT_NO_ACTION);
    Settle();
    EXPECT_EQ(SentCount(input), 0);
    EXPECT_EQ(src->GetState(), 0);
    // Another popup's answer is not this switch's.
    page->ActionPopupResult(page->GetSRCPopup(1), MESSAGE_RESULT_POSITIVE);
    EXPECT_EQ(src->GetState(), 0);
    // Only a positive answer from this switch's own popup moves the state from 0 to 1, sends the 1
    // and takes the overlay away.
    page->ActionPopupResult(popup, MESSAGE_RESULT_POSITIVE);
    EXPECT_EQ(src->GetState(), 1);
    EXPECT_EQ(LastSent(input), 1);
    EXPECT_FALSE(page->GetSRCOverlay(0)->isVisible());
    input->Clear();
    // With the overlay gone the press reaches the switch itself, so 0 is sent without a question
    // and the overlay returns to guard the next switch-off.
    Press(src);
    EXPECT_EQ(LastSent(input), 0);
    EXPECT_TRUE(page->GetSRCOverlay(0)->isVisible());
    // The unit's own change moves the overlay too.
    Send(DigitalInput(1), 1);
    EXPECT_FALSE(page->GetSRCOverlay(0)->isVisible());
}

TEST_F(AudioSyncPagesTest, TheAESRateChoiceSendsItsIndex)
{
    Start();
    auto *page = Show<cSurfaceAudioSyncForm>();
    cProbe *rate = Unit(IOObjectNames::SURFACE_AES_SAMPLE_RATE);
    ASSERT_TRUE(Linked(rate));
    page->GetAESSampleRateList()->SetCurrentIndex(2);
    EXPECT_EQ(page->GetAESSampleRateList()->GetSelectedItemText(), QStringLiteral("96kHz (SRC Bypass)"));
    EXPECT_EQ(LastSent(rate), int(AES_SAMPLE_RATE_96K_SRC_BYPASS));
    // There is no shift here as there is in the word clock list: a received 1 selects entry 1.
    Send(IOObjectNames::SURFACE_AES_SAMPLE_RATE, 1);
    EXPECT_EQ(page->GetAESSampleRateList()->CurrentIndex(), 1);
}

TEST_F(AudioSyncPagesTest, ACompactSurfaceHidesTheSecondConverterAndLinksItsBNCRow)
{
    Start();
    Identify(false, "KXL1800SurfaceV1.9A - Rev. 81794", UNIT_TYPE_L1800);
    auto *page = Show<cSurfaceAudioSyncForm>();
    ASSERT_NE(page->GetBNCWrapper(), nullptr);
    EXPECT_TRUE(Registered("Surface Audio Sync BNC In Out Mode Switch"));
    EXPECT_TRUE(Linked(Unit(WordClockOutProtocol::SURFACE_BNC_CONTROLLER_NAME)));
    // The second converter's switch is hidden but not removed, and its driver stays linked to
    // digital input 2.
    EXPECT_FALSE(page->GetSRCSwitch(1)->isVisible());
    EXPECT_TRUE(Linked(Unit(DigitalInput(2))));
    EXPECT_EQ(page->findChild<cTextDisplay *>(QStringLiteral("BNCInOutTextDisplay"))->GetText(),
              QStringLiteral("Surface BNC Wordclock Socket"));
    EXPECT_EQ(page->findChild<cLabeledComponent *>(QStringLiteral("mAESSampleRateSelect"))
                  ->findChild<cTextDisplay *>()
                  ->GetText(),
              QStringLiteral("AES 9/10 Out Sample Rate"));
}

TEST_F(AudioSyncPagesTest, DestroyingThePagesWhileTheUnitsSendLeavesNoDriverBehind)
{
    Start();
    // The second round builds the same pages again, which needs the driver names to be free after
    // the first. The units send 1 in the first round and 0 in the second, so each round brings a
    // real change.
    for (int round = 0; round < 2; ++round)
    {
        auto *rack = new cAudioSyncForm(*mDialog, mDialog.get());
        auto *surface = new cSurfaceAudioSyncForm(*mDialog, mDialog.get());
        Settle();
        {
            cSyscallPollLocker lock;
            for (const auto &unit : mUnits)
                unit->ChangeByte(VALUE, UBYTE(1 - round));
        }
        // The pages are deleted with no Settle after the change, so their drivers go while updates
        // may still be on the way. The Settle that follows delivers whatever is left, and must not
        // reach a deleted page.
        delete rack;
        delete surface;
        Settle();
        for (const char *name :
             {"Un Audio Sync Source Select", "Un Audio BNC Wordclock Out", "Un Audio Sync Lock Icon LED",
              "Un Surface Audio BNC Wordclock Out", "Un Surface Audio AES 910 SRC Enable Switch"})
            EXPECT_FALSE(Registered(name)) << name;
    }
}

TEST_F(AudioSyncPagesTest, WithoutAudioSettingsTheOverlayTakesEveryTouchOnBothPages)
{
    Start();
    std::unique_ptr<cPermissionProfiles> profiles;
    {
        // The profiles are in place before the pages are built, so the overlays start from a known
        // state in which nothing is blocked.
        cSyscallPollLocker lock;
        profiles = std::make_unique<cPermissionProfiles>();
    }
    auto *rack = new cAudioSyncForm(*mDialog, mDialog.get());
    auto *surface = new cSurfaceAudioSyncForm(*mDialog, mDialog.get());
    for (cPermissionBlockingWidget *cover : {rack->GetPermissionOverlay(), surface->GetPermissionOverlay()})
    {
        ASSERT_NE(cover, nullptr);
        EXPECT_EQ(cover->GetPermission(), PERMISSION_0_AUDIO_SETTINGS);
        EXPECT_FALSE(cover->IsBlocking()) << "nobody logged in holds every permission";
    }
    profiles->Refuse({PERMISSION_0_AUDIO_SETTINGS});
    // The refusal reaches the overlays through events, so the test waits until both of them block.
    EXPECT_TRUE(cCoreRunner::WaitWithEvents(
        [&] { return rack->GetPermissionOverlay()->IsBlocking() && surface->GetPermissionOverlay()->IsBlocking(); }));
    // geometry() is given in the parent's coordinates, so being equal to the page's rect() means
    // the overlay starts at the page's corner and covers it fully.
    EXPECT_EQ(rack->GetPermissionOverlay()->geometry(), rack->rect());
    EXPECT_EQ(surface->GetPermissionOverlay()->geometry(), surface->rect());
    delete surface;
    delete rack;
    // The profiles go after the pages whose overlays follow them, and before TearDown takes down
    // the dialog and the model.
    profiles.reset();
}

// Adds the scale factor as a parameter to the same fixture, which TEST_P requires.
class AudioSyncPagesTextFitTest : public AudioSyncPagesTest, public testing::WithParamInterface<double>
{
};

TEST_P(AudioSyncPagesTextFitTest, EveryTextFitsOnBothPages)
{
    Start(GetParam());
    // The compact rack is chosen because only it shows the BNC row, so that row's texts are
    // measured as well. The surface is left unidentified, which gives the longer rate label and
    // both converters.
    Identify(true, "QVTHVK20StageboxV1.9A - Rev. 81794", UNIT_TYPE_KHV20);
    auto *rack = Show<cAudioSyncForm>();
    // The factor goes into the label, so a reported misfit tells which size it belongs to.
    std::vector<TextFit::sMisfit> misfits = TextFit::Check(rack, QStringLiteral("Audio Sync x%1").arg(GetParam()));
    EXPECT_TRUE(misfits.empty()) << TextFit::Describe(misfits).toStdString();
    // This destroys the rack page's holder, so the rack has to be checked before this line.
    auto *surface = Show<cSurfaceAudioSyncForm>();
    misfits = TextFit::Check(surface, QStringLiteral("Surface Audio Sync x%1").arg(GetParam()));
    EXPECT_TRUE(misfits.empty()) << TextFit::Describe(misfits).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Factors, AudioSyncPagesTextFitTest, testing::Values(1.0, 1.5));
} // namespace AudioSyncPagesTestDetail
