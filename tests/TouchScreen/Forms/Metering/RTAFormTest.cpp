// The RTA screen offscreen on a running core, with stand-ins of the surface's
// "Surface RTA Control", the rack's "RTA Control Manager" and the surface's
// bank switcher, and the real UI RTA control manager between them: its
// names, links, source editing, views, linking, collapse and guards.
#include "TouchScreen/Forms/Metering/RTAForm.h"
#include "TouchScreen/Forms/Metering/RTAFormDrawing.h"

#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/Protocol/SignalGeneratorProtocol.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/ListboxWidget.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/RTAListSelectionWidget.h"
#include "QVTQtGUIComponents/RTAWidget.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include "Support/TraceCollector.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace
{
namespace P = RTAControlProtocol;

struct sLinkSeen
{
    std::string mObject;
    UWORD mParameter;
    UWORD mHandle;
};

// A control object that keeps, in one log shared by all of them, every
// listener that asked for its current value, in the order the links came.
class cLinkedObject : public cProbe
{
public:
    cLinkedObject(const char *name, UWORD parameters, std::vector<sLinkSeen> *log, QMutex *mutex)
        : cProbe(name, parameters), mLog(log), mMutex(mutex)
    {
    }
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override
    {
        // The base class deals with the request before the mutex is taken, so the log is never
        // locked while the base class is at work.
        cProbe::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        QMutexLocker lock(mMutex);
        // The parameter kept is sourceMethod, the one on this object, so that an expected list can
        // be written in this object's own parameter numbers.
        mLog->push_back({GetName(), sourceMethod, handle});
    }
    // A one-byte parameter as the unit changes it: the byte leads the word.
    void SendByte(UWORD method, UBYTE value)
    {
        // The change is made from the test's thread, straight on an object of the running core, so
        // the syscall lock is held around it.
        cSyscallPollLocker lock;
        // A value of 1 goes out as 0x0100. Without the shift it would be 0x0001, and a listener
        // that reads the leading byte would see 0.
        Change(method, UWORD(value << 8));
    }

private:
    std::vector<sLinkSeen> *mLog;
    QMutex *mMutex;
};

cControlData ControlDataOf(eTouchScreenType type)
{
    // Static, because cControlData is given a pointer to a record, which has to stay valid after
    // this function returns.
    static cControlData::cControlDataInternal records[4] = {{nullptr, 0, TOUCHSCREEN_PROCESSING, nullptr},
                                                            {nullptr, 0, TOUCHSCREEN_SETTINGS, nullptr},
                                                            {nullptr, 0, TOUCHSCREEN_UNIFIED, nullptr},
                                                            {nullptr, 0, TOUCHSCREEN_EXTERNAL, nullptr}};
    // The enum value is the index, so the rows must stand in the order of the enum and the type
    // must lie in 0 to 3.
    return cControlData(&records[type]);
}

// Packs with the data's own PackMessage, so the bytes posted to the manager have the layout that
// UnpackMessage reads back in the sending test.
std::vector<UBYTE> SourceDataPayload(const sRTASourceData &data)
{
    cJTNetMessage message(sRTASourceData::SIZE_OF_DATA);
    message.SetLength(sRTASourceData::SIZE_OF_DATA);
    int cursor = 0;
    data.PackMessage(message, cursor);
    // The bytes are copied out because the message and its buffer end with this function.
    return std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + sRTASourceData::SIZE_OF_DATA);
}

class RTAFormTest : public testing::TestWithParam<double>
{
protected:
    void SetUp() override
    {
        // The stand-ins come first, so that the manager's own links to them
        // are made; the holder makes the manager under the dispatch lock.
        const cUIManagerHolder::tFactory manager = [this](const cUIManagerHolder::sHeldObjectContext &c) -> QObject * {
            mSurface = std::make_unique<cLinkedObject>(P::SURFACE_RTA_CONTROL_NAME, P::SURFACE_RTA_CONTROL_PARAMETERS,
                                                       &mLinks, &mLinksMutex);
            mRack = std::make_unique<cLinkedObject>(P::RACK_RTA_CONTROL_NAME, P::RACK_RTA_CONTROL_PARAMETERS, &mLinks,
                                                    &mLinksMutex);
            // The local metering repeater of the analysers' data and the
            // generator tab's meter: the manager's links wait for it.
            mMeteringRepeater = std::make_unique<cListener>(P::METERING_REPEATER_NAME,
                                                            MeteringProtocol::TOUCH_SCREEN_REPEATER_PARAMETERS);
            return new cUIRTAControlManager(P::UI_RTA_CONTROL_MANAGER_NAME, c.mRackPrefix, c.mSurfacePrefix);
        };
        mModel = std::make_unique<cTouchScreenModel>(
            GetParam(), std::vector<cTouchScreenModel::tExtra>{{cUIManagerHolder::HELD_UI_RTA_CONTROL_MANAGER, manager}});
        // Nothing but the factory fills mSurface, so this shows that the model has really called
        // it. A failure here ends the setup and the test body is not run.
        ASSERT_NE(mSurface, nullptr);
        ASSERT_NE(Manager(), nullptr);
        {
            // The rack's signal generator the generator tab follows.
            cSyscallPollLocker lock;
            mSignalGenerator = std::make_unique<cListener>(SignalGeneratorProtocol::MANAGER_NAME,
                                                           SignalGeneratorProtocol::NUMBER_OF_PARAMETERS);
        }
        // Link requests still under way have to reach the log before it is cleared, otherwise they
        // would turn up later among the links a test looks at.
        ASSERT_TRUE(cCoreRunner::Settle());
        {
            QMutexLocker lock(&mLinksMutex);
            mLinks.clear();
        }
        mModel->mBankSwitcher->mSyncs.clear();
        // Drops the messages the manager sent while it started, so that a test sees only what its
        // own actions cause.
        mSurface->Take();
    }
    void TearDown() override
    {
        mForm.reset();
        {
            cSyscallPollLocker lock;
            mSurface.reset();
            mRack.reset();
            mSignalGenerator.reset();
            mMeteringRepeater.reset();
        }
        mModel.reset();
    }
    // Asks the holder on each call, so the fixture keeps no pointer that could outlive the
    // manager.
    static cUIRTAControlManager *Manager() { return cTouchScreenModel::Holder()->GetUIRTAControlManager(); }

    // The form belongs to mForm and the pointer returned is only borrowed. It is valid until the
    // next Make(), a reset of mForm or TearDown().
    cRTAForm *Make(UBYTE rta = 0, bool external = false, eTouchScreenType type = TOUCHSCREEN_PROCESSING)
    {
        // The new form is built before the assignment destroys the old one, so for a moment both
        // would exist. Tests that make several forms in a row reset mForm first, which keeps two
        // sets of driver names from meeting.
        mForm = std::make_unique<cRTAForm>(ControlDataOf(type), rta, external, nullptr);
        return mForm.get();
    }
    // Needs a form made by Make(). A missing child is reported as a failure but the test goes on
    // and null is returned, so callers check the pointer before they use it.
    template <class T> T *Child(const QString &name) const
    {
        T *child = mForm->findChild<T *>(name);
        EXPECT_NE(child, nullptr) << name.toStdString();
        return child;
    }
    // The links the form made (the manager's own are not counted).
    std::vector<sLinkSeen> FormLinks()
    {
        const UWORD manager = Manager()->GetHandle();
        std::vector<sLinkSeen> result;
        QMutexLocker lock(&mLinksMutex);
        for (const sLinkSeen &link : mLinks)
            if (link.mHandle != manager)
                result.push_back(link);
        return result;
    }
    // The surface announces new source data for the analyser.
    bool Announce(UBYTE rta, const sRTASourceData &data)
    {
        // The spy is set up before the post, so a signal that comes quickly cannot be missed.
        QSignalSpy spy(Manager(), &cUIRTAControlManager::RTASourceDataUpdated);
        if (!cCoreRunner::Post(Manager()->GetHandle(), UWORD(P::P_SOURCE_DATA + rta), SourceDataPayload(data),
                               mSurface->GetHandle()))
            return false;
        // Waiting for the data alone could succeed at once if the manager already held equal data.
        // The signal, counted from the spy's creation, shows that an update was announced after
        // this post.
        return cTouchScreenModel::Until([&] { return Manager()->GetRTASourceData(rta) == data; }) &&
               cTouchScreenModel::Until([&] { return spy.count() > 0; });
    }
    // What the manager sent the surface as analyser `rta`'s source data.
    std::vector<sReceived> SentSourceData(UBYTE rta)
    {
        // Counts from the last mSurface->Take(), which is why the tests call that just before the
        // action they examine.
        return mSurface->ReceivedWithMethod(UWORD(P::P_SOURCE_DATA + rta));
    }
    // A full click with the left button in the middle of the widget. The events it queues are
    // handled before the return, though what goes through the core may still be on its way and has
    // to be waited for.
    static void Press(QWidget *widget)
    {
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
        QCoreApplication::processEvents();
    }
    double S() const { return GetParam(); }
    QRect Scaled(int x, int y, int w, int h) const
    {
        // Fractions are cut off, not rounded: at 1.25 a width of 770 gives 962.5 and so 962, and a
        // height of 334 gives 417.5 and so 417.
        return QRect(int(x * S()), int(y * S()), int(w * S()), int(h * S()));
    }

    // Declared first, so it is built before the forms and their switches and destroyed after them.
    cFormTestSwitchImages mSwitchImages;
    std::unique_ptr<cTouchScreenModel> mModel;
    QMutex mLinksMutex;
    std::vector<sLinkSeen> mLinks;
    std::unique_ptr<cLinkedObject> mSurface;
    std::unique_ptr<cLinkedObject> mRack;
    std::unique_ptr<cListener> mSignalGenerator;
    std::unique_ptr<cListener> mMeteringRepeater;
    std::unique_ptr<cRTAForm> mForm;
};

TEST_P(RTAFormTest, TheFormAndItsPanelsAreNamedByTheAnalyserAndVariant)
{
    struct sCase
    {
        UBYTE mRTA;
        bool mExternal;
        const char *mName;
    };
    // The external variant changes only the form's own name. The panels looked up below carry just
    // the analyser's number, so "RTA 1 Setup" is expected in both forms of analyser 1.
    const sCase cases[] = {{0, false, "RTAForm:0"}, {1, false, "RTAForm:1"}, {1, true, "RTAForm:1 External"}};
    for (const sCase &c : cases)
    {
        cRTAForm *form = Make(c.mRTA, c.mExternal);
        EXPECT_EQ(form->objectName(), c.mName);
        EXPECT_EQ(form->GetRTANumber(), c.mRTA);
        ASSERT_NE(form->GetRTAWidget(), nullptr);
        // Widgets of the touch screens drop the member prefix of their names.
        EXPECT_EQ(form->GetRTAWidget()->objectName(), "RTAWidget");
        const QString n = QString::number(c.mRTA);
        for (const QString &panel : {"mRTAPanel:" + n, "mControlsPanel:" + n, "RTA " + n + " Setup",
                                     "RTA " + n + " Controls", "RTA " + n + " SigGen"})
            EXPECT_NE(form->findChild<QWidget *>(panel), nullptr) << panel.toStdString();
        // The form's size is rounded, unlike the panel rectangles of Scaled(): at 1.25 a width of
        // 790 gives 987.5 and so 988, and a height of 600 gives exactly 750.
        EXPECT_EQ(form->size(), QSize(int(qRound(790 * S())), int(qRound(600 * S()))));
        // The form goes before the next one is made, since Make() would otherwise build the new
        // one beside it.
        mForm.reset();
    }
}

// Builds each expected name in the same way for all patterns: the screen type's prefix, a space,
// then the pattern filled with the analyser's number and the form's name. The registry must know
// an object by that full name.
TEST_P(RTAFormTest, EveryDriverIsNamedAfterTheAnalyserTheFormAndTheScreen)
{
    const char *const patterns[] = {
        P::RTA_FORM_SOURCE_COMBO,     P::RTA_FORM_PAFL_OVERRIDE_NUMBER, P::RTA_FORM_CHANNEL_LOCKED_LIST,
        P::RTA_FORM_CHANNEL_LOCKED_NUMBER, P::RTA_FORM_ENABLE_FOLLOW_SWITCH, P::RTA_FORM_SHOW_RMS,
        P::RTA_FORM_SHOW_PEAK,        P::RTA_FORM_SHOW_MAX,             P::RTA_FORM_LF_DAMPING,
        P::RTA_FORM_ATTACK_RMS,       P::RTA_FORM_DECAY_RMS,            P::RTA_FORM_PEAK,
        P::RTA_FORM_RESET,            P::RTA_FORM_PAUSE,                P::RTA_FORM_RESET_ALL,
        P::RTA_FORM_PAUSE_ALL,        P::RTA_FORM_SHOW_PEAK_BAND_SWITCH, P::RTA_FORM_SURFACE_PAFL_NUMBER};
    // Spot checks of the table against the names the program is known by.
    EXPECT_STREQ(P::RTA_FORM_SOURCE_COMBO, "RTA Form RTA Source Combo %d %s");
    EXPECT_STREQ(P::RTA_FORM_ENABLE_FOLLOW_SWITCH, "RTA Form RTA Enable Follow Switch %d %s");
    EXPECT_STREQ(P::RTA_FORM_DECAY_RMS, "RTA Form RTA Decay Control RMS %d %s");
    EXPECT_STREQ(P::RTA_FORM_SURFACE_PAFL_NUMBER, "RTA Form Surface PAFL Number %d %s");
    struct sCase
    {
        UBYTE mRTA;
        bool mExternal;
        eTouchScreenType mType;
        const char *mPrefix;
        const char *mFormName;
    };
    const sCase cases[] = {{0, false, TOUCHSCREEN_UNIFIED, "Un", "RTAForm:0"},
                           {1, true, TOUCHSCREEN_EXTERNAL, "Ex", "RTAForm:1 External"}};
    for (const sCase &c : cases)
    {
        Make(c.mRTA, c.mExternal, c.mType);
        for (const char *pattern : patterns)
        {
            // Twice the permitted length, so a name that is too long still reaches the length
            // check below instead of being cut short to one that passes.
            char name[128];
            std::snprintf(name, sizeof name, pattern, int(c.mRTA), c.mFormName);
            const std::string full = std::string(c.mPrefix) + " " + name;
            // The prefix and its space count towards the 63 characters. "Un RTA Form RTA Source
            // Combo 0 RTAForm:0", for example, has 40.
            ASSERT_LE(full.size(), 63u) << full;
            // The lock lasts for one pass of the loop, so it is free again when the form is
            // destroyed after the loop.
            cSyscallPollLocker lock;
            EXPECT_NE(gRegistryRouter->FindObjectByName(full.c_str()), nullptr) << full;
        }
        mForm.reset();
    }
    // Exactly one of the examples the screens are known by, in full.
    Make(0, false, TOUCHSCREEN_UNIFIED);
    cSyscallPollLocker lock;
    EXPECT_NE(gRegistryRouter->FindObjectByName("Un RTA Form RTA Decay Control RMS 0 RTAForm:0"), nullptr);
}

// Keeps both forms alive at once and looks up the same patterns for each. Both the number and the
// form's name differ, as in "Pr RTA Form RTA Source Combo 0 RTAForm:0" and "Pr RTA Form RTA Source
// Combo 1 RTAForm:1".
TEST_P(RTAFormTest, TheTwoAnalysersOfOneScreenShareNoDriverName)
{
    Make(0);
    auto second = std::make_unique<cRTAForm>(ControlDataOf(TOUCHSCREEN_PROCESSING), 1, false, nullptr);
    // Declared after the second form and so released before that form is destroyed at the end of
    // the test.
    cSyscallPollLocker lock;
    for (const char *pattern : {P::RTA_FORM_SOURCE_COMBO, P::RTA_FORM_SURFACE_PAFL_NUMBER, P::RTA_FORM_RESET_ALL})
        for (int rta = 0; rta < 2; ++rta)
        {
            char name[128];
            std::snprintf(name, sizeof name, pattern, rta, rta == 0 ? "RTAForm:0" : "RTAForm:1");
            EXPECT_NE(gRegistryRouter->FindObjectByName((std::string("Pr ") + name).c_str()), nullptr) << name;
        }
}

TEST_P(RTAFormTest, TheLinksAreMadeInOrderAndOnlyTheResetsTakeNoValue)
{
    // Analyser 1 is used, so the parameters that exist once per analyser show up with their offset
    // of one.
    Make(1);
    ASSERT_TRUE(cCoreRunner::Settle());
    // The rack and the surface RTA control objects, in the order linked;
    // the resets are linked without a sync and so do not show here.
    const std::vector<std::pair<std::string, UWORD>> expected = {
        {P::SURFACE_RTA_CONTROL_NAME, 0x1026}, {P::SURFACE_RTA_CONTROL_NAME, 0x1038},
        {P::SURFACE_RTA_CONTROL_NAME, 0x103A}, {P::SURFACE_RTA_CONTROL_NAME, 0x103C},
        {P::RACK_RTA_CONTROL_NAME, 0x100E},    {P::SURFACE_RTA_CONTROL_NAME, 0x100A},
        {P::SURFACE_RTA_CONTROL_NAME, 0x100C}, {P::SURFACE_RTA_CONTROL_NAME, 0x1008},
        {P::SURFACE_RTA_CONTROL_NAME, 0x1040}, {P::SURFACE_RTA_CONTROL_NAME, 0x1041}};
    // Waits for at least the expected number. The exact comparison that follows then catches any
    // link too many that has come in by that time.
    ASSERT_TRUE(WaitFor([&] { return FormLinks().size() >= expected.size(); }));
    const std::vector<sLinkSeen> links = FormLinks();
    ASSERT_EQ(links.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(links[i].mObject, expected[i].first) << i;
        EXPECT_EQ(links[i].mParameter, expected[i].second) << i;
    }
    // The bank switcher: the peak band switch, then the PAFL bus.
    std::vector<UWORD> banks;
    // The bank switcher keeps its own list of requests, and the manager's entries are left out by
    // handle just as in FormLinks().
    for (const cProbe::sSync &sync : mModel->mBankSwitcher->mSyncs)
        if (sync.mHandle != Manager()->GetHandle())
            banks.push_back(sync.mSourceMethod);
    EXPECT_EQ(banks, (std::vector<UWORD>{0x1008, 0x1015}));

    // "Clear" is linked nonetheless: the surface's reset reaches the button.
    auto *clear = Child<cSwitchWidget>(QStringLiteral("Pr RTA Form RTA Control Reset 1 RTAForm:1"));
    ASSERT_NE(clear, nullptr);
    EXPECT_EQ(clear->GetState(), 0);
    // The link left no trace in the log, so it is proved by its effect: a change of the parameter
    // for analyser 1 has to switch the button on.
    mSurface->SendByte(UWORD(P::P_CONTROL_RESET + 1), 1);
    EXPECT_TRUE(cCoreRunner::WaitWithEvents([&] { return clear->GetState() == 1; }));
}

TEST_P(RTAFormTest, SourceEditsAreSentOnceWithTheFinalValuesAfterTheLastEdit)
{
    cRTAForm *form = Make(0);
    // Gives the form a known starting point that differs from the edits below in the lock, the
    // channel and the override.
    ASSERT_TRUE(Announce(0, sRTASourceData(false, {MAIN_CHANNEL, 0}, false, 0)));
    auto *mode = Child<cRTAListSelectionWidget>(QStringLiteral("SourceModeList"));
    auto *override = Child<cSwitchWidget>(QStringLiteral("PAFLOverrideSwitch"));
    auto *types = Child<cRTAListSelectionWidget>(QStringLiteral("ChannelLockedList"));
    ASSERT_TRUE(mode && override && types);
    EXPECT_FALSE(form->IsSendPending());
    mSurface->Take();

    // Three edits follow with no wait between them. They have to end in one message that carries
    // the final state, not in one message for each edit.
    mode->SetCurrentIndex(cRTAForm::SOURCE_LOCKED);
    EXPECT_TRUE(form->IsSendPending());
    types->SetCurrentIndex(0);
    override->SetState(1);
    // A new channel type starts at its first channel.
    EXPECT_EQ(form->CreateNewData(), sRTASourceData(true, {INPUT_CHANNEL, 0}, true, 0));
    // The test has not let any events run since the first edit, so the delay cannot have led to a
    // message yet.
    EXPECT_TRUE(SentSourceData(0).empty());
    // The form holds the message back by SEND_DELAY_MS, so that time is added to the usual limit.
    ASSERT_TRUE(cCoreRunner::WaitWithEvents([&] { return !SentSourceData(0).empty(); },
                                            WaitLimits::ConditionMs() + cRTAForm::SEND_DELAY_MS));
    const std::vector<sReceived> sent = SentSourceData(0);
    ASSERT_EQ(sent.size(), 1u);
    cJTNetMessage message(sRTASourceData::SIZE_OF_DATA);
    // The length comes from the payload received, while the buffer was made for SIZE_OF_DATA
    // bytes, the size of one packed record.
    message.SetLength(UWORD(sent[0].mPayload.size()));
    std::copy(sent[0].mPayload.begin(), sent[0].mPayload.end(), message.GetDataBuffer());
    sRTASourceData received;
    int cursor = 0;
    received.UnpackMessage(message, cursor);
    // Compares the unpacked message with the same value CreateNewData() gave before the send, so
    // nothing was changed between the edit and the wire.
    EXPECT_EQ(received, sRTASourceData(true, {INPUT_CHANNEL, 0}, true, 0));
    EXPECT_FALSE(form->IsSendPending());
}

TEST_P(RTAFormTest, EditingBackToTheAnnouncedDataSendsNothing)
{
    cRTAForm *form = Make(0);
    ASSERT_TRUE(Announce(0, sRTASourceData(false, {MAIN_CHANNEL, 0}, false, 0)));
    auto *override = Child<cSwitchWidget>(QStringLiteral("PAFLOverrideSwitch"));
    ASSERT_NE(override, nullptr);
    mSurface->Take();
    // One edit away from the announced data and one back to it. The first is enough to start the
    // delay, and whether there is anything to send is settled only when it ends.
    override->SetState(1);
    EXPECT_TRUE(form->IsSendPending());
    override->SetState(0);
    // The timer still runs out, and then finds nothing to send.
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return !form->IsSendPending(); },
                                         WaitLimits::ConditionMs() + cRTAForm::SEND_DELAY_MS));
    // Gives a message sent by mistake the time to arrive, as the empty list below would otherwise
    // prove little.
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(SentSourceData(0).empty());
}

TEST_P(RTAFormTest, AnnouncedDataFillsTheControlsWithoutStartingASend)
{
    cRTAForm *form = Make(0);
    ASSERT_TRUE(Announce(0, sRTASourceData(true, {MONO_AUX_CHANNEL, 3}, true, 2)));
    // Setting the controls from announced data must not count as an edit, or the form would send
    // the surface's own data back to it.
    EXPECT_FALSE(form->IsSendPending());
    auto *mode = Child<cRTAListSelectionWidget>(QStringLiteral("SourceModeList"));
    auto *types = Child<cRTAListSelectionWidget>(QStringLiteral("ChannelLockedList"));
    ASSERT_TRUE(mode && types);
    EXPECT_EQ(mode->CurrentIndex(), cRTAForm::SOURCE_LOCKED);
    // This is the place of MONO_AUX_CHANNEL in the list of types. It happens to equal the
    // announced channel number, which is also 3.
    EXPECT_EQ(types->CurrentIndex(), 3);
    // The edited key takes the announced one even when the type list moved,
    // so the screen shows exactly what was announced.
    EXPECT_EQ(form->CreateNewData(), sRTASourceData(true, {MONO_AUX_CHANNEL, 3}, true, 2));
    // Another analyser's data leaves this one alone.
    ASSERT_TRUE(Announce(1, sRTASourceData(false, {MAIN_CHANNEL, 0}, false, 0)));
    // The data for analyser 1 is not locked, so had this form taken it the mode would no longer be
    // SOURCE_LOCKED.
    EXPECT_EQ(mode->CurrentIndex(), cRTAForm::SOURCE_LOCKED);
    EXPECT_FALSE(form->IsSendPending());
}

// Walks through four announcements in a row and checks after each which controls are visible and
// enabled: override off, override on another bus, override on the surface's bus, and locked to a
// channel.
TEST_P(RTAFormTest, TheSourceModeShowsEitherThePAFLOverrideOrTheLockedChannel)
{
    Make(0)->SetupPressed();
    ASSERT_TRUE(Announce(0, sRTASourceData(false, {MAIN_CHANNEL, 0}, false, 0)));
    auto *paflOverride = Child<QWidget>(QStringLiteral("PAFLOverrideButtonComponent"));
    auto *paflNumber = Child<QWidget>(QStringLiteral("OverridePAFLMixNumberComponent"));
    auto *type = Child<QWidget>(QStringLiteral("ChannelLockedTypeComponent"));
    auto *number = Child<QWidget>(QStringLiteral("ChannelNumberComponent"));
    auto *setToSurface = Child<QWidget>(QStringLiteral("Set to Surface\nPAFL Number"));
    ASSERT_TRUE(paflOverride && paflNumber && type && number && setToSurface);
    // The form is never shown in this test, so isVisible() would be false for every child.
    // isVisibleTo() tells whether the child would be seen if the form were shown.
    EXPECT_TRUE(paflOverride->isVisibleTo(mForm.get()));
    EXPECT_TRUE(paflNumber->isVisibleTo(mForm.get()));
    // While the override is off its number stays in view but cannot be changed.
    EXPECT_FALSE(paflNumber->isEnabled());
    EXPECT_FALSE(type->isVisibleTo(mForm.get()));
    EXPECT_FALSE(number->isVisibleTo(mForm.get()));
    // With the override on a number that is not the surface's PAFL bus.
    ASSERT_TRUE(Announce(0, sRTASourceData(false, {MAIN_CHANNEL, 0}, true, 3)));
    EXPECT_TRUE(paflNumber->isEnabled());
    // The announced number is 3 and the surface's PAFL bus here is 0, so the button has something
    // to do. With 0 announced, further down, it is both hidden and disabled.
    EXPECT_TRUE(setToSurface->isVisibleTo(mForm.get()));
    EXPECT_TRUE(setToSurface->isEnabled());
    // No PAFL bus is configured without a rack: the number is marked.
    auto *cross = Child<QWidget>(QStringLiteral("OverridePaflNumberLabelCross"));
    ASSERT_NE(cross, nullptr);
    EXPECT_TRUE(cross->isVisibleTo(mForm.get()));
    // The surface's own PAFL bus needs no button to set it.
    ASSERT_TRUE(Announce(0, sRTASourceData(false, {MAIN_CHANNEL, 0}, true, 0)));
    EXPECT_FALSE(setToSurface->isVisibleTo(mForm.get()));
    EXPECT_FALSE(setToSurface->isEnabled());
    // Locked: the channel instead.
    ASSERT_TRUE(Announce(0, sRTASourceData(true, {INPUT_CHANNEL, 2}, true, 3)));
    // The announced data still has the override on with number 3, yet the lock takes precedence:
    // the mark, the override and its button all go.
    EXPECT_FALSE(cross->isVisibleTo(mForm.get()));
    EXPECT_FALSE(paflOverride->isVisibleTo(mForm.get()));
    EXPECT_FALSE(setToSurface->isVisibleTo(mForm.get()));
    EXPECT_TRUE(type->isVisibleTo(mForm.get()));
    EXPECT_TRUE(number->isVisibleTo(mForm.get()));
}

TEST_P(RTAFormTest, TheViewButtonsPostTheModeAndTheManagerSetsThePages)
{
    cRTAForm *form = Make(0);
    auto *line = Child<cSwitchWidget>(QStringLiteral("Line"));
    auto *sono = Child<cSwitchWidget>(QStringLiteral("Sono"));
    auto *view = Child<QWidget>(QStringLiteral("mRTAViewVodazuvPanel"));
    auto *sonogram = Child<QWidget>(QStringLiteral("mRTASonogramViewPanel"));
    ASSERT_TRUE(line && sono && view && sonogram);
    mSurface->Take();
    Press(sono);
    // The wait is first for the manager and then for the page. The button does not turn the page
    // by itself alone: the mode goes through the manager, whose update the form follows.
    ASSERT_TRUE(cCoreRunner::WaitWithEvents(
        [&] { return Manager()->GetRTAVisualisationMode(0) == RTA_VISUALISATION_MODE_SONOGRAM; }));
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return sonogram->isVisibleTo(form); }));
    EXPECT_FALSE(view->isVisibleTo(form));
    EXPECT_EQ(sono->GetState(), 1);
    EXPECT_EQ(line->GetState(), 0);
    EXPECT_TRUE(form->GetActiveHelpTags().contains(QStringLiteral("RTAControlsTabSonogram")));

    // An unknown mode leaves the buttons and pages as they were.
    cTraceCollector traces;
    // The slot is called directly with a value cast to the enum, so the manager's own mode stays
    // as it was and only the form's handling is tested.
    form->RTAVisualisationModeUpdated(0, eRTAVisualisationMode(5));
    EXPECT_TRUE(sonogram->isVisibleTo(form));
    EXPECT_EQ(sono->GetState(), 1);
    EXPECT_GT(traces.Count(QStringLiteral("RTA Unhandled Mode: 5")), 0);
    // The sonogram mode has its own slot and its own trace text, and 2 is a value it does not
    // handle.
    form->RTASonogramModeUpdated(0, eRTASonogramMode(2));
    EXPECT_GT(traces.Count(QStringLiteral("RTA Unhandled Sono Mode: 2")), 0);
}

// Checks both ends of the range: the highest attack has to give a decay of 2048 and the lowest
// 256. The form computes the decay from the attack it is told and sends it to the surface.
TEST_P(RTAFormTest, TheRMSDecayFollowsTheAttackAcrossItsRange)
{
    Make(1);
    ASSERT_TRUE(cCoreRunner::Settle());
    // The drivers' first tick, as the running program's ticks give it at
    // once: a controller's first tick only takes the value it finds, so a
    // decay computed before it would not be sent.
    ASSERT_TRUE(cCoreRunner::Tick());
    struct sCase
    {
        const char *mName;
        UWORD mAttack;
        UWORD mDecay;
    };
    const sCase cases[] = {{"top", P::RMS_ATTACK_MAX, 2048}, {"bottom", P::RMS_ATTACK_MIN, 256}};
    for (const sCase &c : cases)
    {
        // Leaves only the messages of this case, so the last decay found cannot be one from the
        // case before.
        mSurface->Take();
        {
            // The lock ends with this block, before the wait begins, so that the core can go on
            // dispatching while the test waits for the answer.
            cSyscallPollLocker lock;
            mSurface->Change(UWORD(P::P_RMS_ATTACK_ALPHA + 1), c.mAttack);
        }
        const auto decayIs = [&] {
            const std::vector<sReceived> sent = mSurface->ReceivedWithMethod(UWORD(P::P_RMS_DECAY_ALPHA + 1));
            // Only the latest message counts, so intermediate values on the way are allowed. The
            // size is checked first because Word(0) reads two bytes.
            return !sent.empty() && sent.back().mPayload.size() >= 2 && sent.back().Word(0) == c.mDecay;
        };
        EXPECT_TRUE(cCoreRunner::WaitWithEvents(decayIs)) << c.mName;
    }
}

TEST_P(RTAFormTest, DualViewWarnsWhileAnAnalyserIsOnExternalControlAndNoPutsTheSwitchBack)
{
    // The holder shows the form's popups on its layers, and owns the form.
    auto *form = new cRTAForm(ControlDataOf(TOUCHSCREEN_PROCESSING), 0, false, nullptr);
    // mForm stays empty in this test, so Child() cannot be used and the children are looked up on
    // the form or the holder. Both go when the holder leaves scope, before TearDown() runs.
    cFormHolder holder(ControlDataOf(TOUCHSCREEN_PROCESSING), form, QSize(790, 600));
    // RTA 1 neither locked nor following: external control.
    ASSERT_TRUE(Announce(0, sRTASourceData(false, {MAIN_CHANNEL, 0}, false, 0)));
    // Neither lock nor follow is left on for analyser 0. The test waits until the manager has the
    // new value, since the press has to find that state for the warning to appear.
    mSurface->SendByte(UWORD(P::P_FOLLOW_ENABLE), 0);
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return !Manager()->GetRTAFollowEnable(0); }));
    auto *dual = form->findChild<cSwitchWidget *>(QStringLiteral("Dual View"));
    ASSERT_NE(dual, nullptr);
    Press(dual);
    auto *popup = holder.findChild<cPopupMessage *>(QStringLiteral("DualLinkExternalWarningMessage"));
    ASSERT_NE(popup, nullptr);
    // The message may be spread over several text displays, so all of them are joined before the
    // search.
    const QList<cTextDisplay *> texts = popup->findChildren<cTextDisplay *>();
    QStringList shown;
    for (const cTextDisplay *text : texts)
        shown << text->GetText();
    // The text counts the analysers from 1, so analyser 0 appears as "RTA 1".
    EXPECT_TRUE(shown.join('\n').contains(QStringLiteral("RTA 1 is using")));
    ASSERT_TRUE(cCoreRunner::Settle());
    // Until the question is answered nothing may be linked. The settle before it lets a link
    // posted too early show itself.
    EXPECT_FALSE(Manager()->GetRTAControlsLinked());
    // The answer is given straight to the form's handler, without a click on the popup.
    form->PopupResult(popup, MESSAGE_RESULT_NEGATIVE);
    EXPECT_EQ(dual->GetState(), 0);
}

TEST_P(RTAFormTest, LinkedControlsShowTheMasterAndTheAllButtons)
{
    cRTAForm *form = Make(0);
    // The form is really shown here, because the checks below use isVisible(), which is false for
    // any child of a hidden window.
    form->show();
    auto *master = Child<cTextDisplay>(QStringLiteral("MasterText"));
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->GetText(), "");
    EXPECT_TRUE(Child<QWidget>(QStringLiteral("Pr RTA Form RTA Control Pause 0 RTAForm:0"))->isVisible());
    EXPECT_FALSE(Child<QWidget>(QStringLiteral("Pr RTA Form RTA Control Pause All 0 RTAForm:0"))->isVisible());
    // Linked with RTA 2 leading, as the manager announces it.
    Manager()->PostRTAControlsLinked(1, true);
    ASSERT_TRUE(cCoreRunner::WaitWithEvents([&] { return master->GetText() == "RTA 2 Master"; }));
    auto *dual = Child<cSwitchWidget>(QStringLiteral("Dual View"));
    EXPECT_EQ(dual->GetState(), 1);
    // Linking swaps the buttons: the one for this analyser alone gives way to those that act on
    // all.
    EXPECT_FALSE(Child<QWidget>(QStringLiteral("Pr RTA Form RTA Control Pause 0 RTAForm:0"))->isVisible());
    EXPECT_TRUE(Child<QWidget>(QStringLiteral("Pr RTA Form RTA Control Reset All 0 RTAForm:0"))->isVisible());
}

TEST_P(RTAFormTest, CollapsingEnlargesTheDisplayAndAnyTabOpensThePagesAgain)
{
    cRTAForm *form = Make(0);
    auto *rtaPanel = Child<QWidget>(QStringLiteral("mRTAPanel:0"));
    auto *controls = Child<QWidget>(QStringLiteral("mControlsPanel:0"));
    auto *arrow = Child<cSwitchWidget>(QStringLiteral("CollapseArrow"));
    auto *sourceTab = Child<cSwitchWidget>(QStringLiteral("Source"));
    ASSERT_TRUE(rtaPanel && controls && arrow && sourceTab);
    Press(arrow);
    EXPECT_TRUE(form->IsCollapsed());
    // Collapsing moves 126 units of height from the controls to the display: 334 and 206 become
    // 460 and 80. The sum stays 540, and the controls begin where the display ends, at 10 + 460 =
    // 470.
    EXPECT_EQ(rtaPanel->geometry(), Scaled(10, 10, 770, 460));
    EXPECT_EQ(controls->geometry(), Scaled(10, 470, 770, 80));
    // value() gives an empty string for a missing entry, so an empty list would fail the
    // comparison and not stop the program.
    EXPECT_EQ(form->GetActiveHelpTags().value(0), "RTASetupClosed");
    // The press on a tab has to do two things at once, open the pages again and choose that tab,
    // which the second help tag shows.
    Press(sourceTab);
    EXPECT_FALSE(form->IsCollapsed());
    EXPECT_EQ(rtaPanel->geometry(), Scaled(10, 10, 770, 334));
    EXPECT_EQ(controls->geometry(), Scaled(10, 344, 770, 206));
    EXPECT_TRUE(Child<QWidget>(QStringLiteral("RTA 0 Setup"))->isVisibleTo(form));
    EXPECT_EQ(form->GetActiveHelpTags().mid(0, 2), (QStringList{"RTASetupOpen", "RTASourceTab"}));
}

// The painted plate labels "Control", "Source" and "SigGen" and the raised
// tab's title are in the face of the screen's switch labels: the on label's
// font for the plate, the off label's for the title.
TEST_P(RTAFormTest, ThePaintedTabLabelsAndTitlesUseTheSwitchFonts)
{
    cRTAForm *form = Make(0);
    form->show();
    // Lets the events of showing the form run first, so that the layout and the drawing are in
    // their final state when compared.
    QCoreApplication::processEvents();
    const cRTAFormDrawing *drawing = form->GetDrawing();
    ASSERT_NE(drawing, nullptr);
    auto *line = Child<cSwitchWidget>(QStringLiteral("Line"));
    auto *sono = Child<cSwitchWidget>(QStringLiteral("Sono"));
    ASSERT_TRUE(line && sono);
    const QFont on = cRTAForm::SwitchOnStyle().mFont->mFont;
    const QFont off = cRTAForm::SwitchOffStyle().mFont->mFont;
    cRTAFormDrawing switchFaces;
    // Same size, scale and button positions as the form's own drawing, so the fonts are the only
    // thing that could make the images differ.
    switchFaces.Rebuild(form->size(), S(), line->geometry(), sono->geometry(), on, off);
    cRTAFormDrawing formFace;
    formFace.Rebuild(form->size(), S(), line->geometry(), sono->geometry(), form->font(), form->font());
    // A check of the test itself: if both faces painted the same picture, the comparisons below
    // would pass with either font.
    ASSERT_NE(formFace.ControlsBackground().toImage(), switchFaces.ControlsBackground().toImage())
        << "the faces draw alike: nothing to tell apart";
    // The comparison is between images because QImage compares by content, pixel for pixel.
    EXPECT_EQ(drawing->ControlsBackground().toImage(), switchFaces.ControlsBackground().toImage());
    EXPECT_EQ(drawing->ControlTitle().toImage(), switchFaces.ControlTitle().toImage());
    EXPECT_EQ(drawing->SourceTitle().toImage(), switchFaces.SourceTitle().toImage());
    EXPECT_EQ(drawing->SigGenTitle().toImage(), switchFaces.SigGenTitle().toImage());
}

// A widget counts as guarded only if a blocking widget with this permission is its direct child. A
// block on an enclosing page is not counted for the widgets inside it.
TEST_P(RTAFormTest, TheRTASetupPermissionGuardsTheSettingsButNotTheViews)
{
    Make(0);
    QList<QWidget *> guarded;
    // The block covers its parent, so the parent is the guarded widget.
    for (const cPermissionBlockingWidget *block : mForm->findChildren<cPermissionBlockingWidget *>())
        if (block->GetPermission() == eUserPermissions(52))
            guarded << block->parentWidget();
    QStringList names;
    for (QWidget *widget : guarded)
        names << widget->objectName();
    for (const char *name : {"Library", "Dual View", "Pr RTA Form RTA Control Reset 0 RTAForm:0",
                             "Pr RTA Form RTA Control Pause 0 RTAForm:0", "Pr RTA Form RTA Control Reset All 0 RTAForm:0",
                             "Pr RTA Form RTA Control Pause All 0 RTAForm:0", "RTA 0 Setup", "mRTAViewVodazuvPanel",
                             "Range"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(name))) << name << " " << names.join(',').toStdString();
    for (const char *name : {"Line", "Bar", "Sono", "Control", "Source", "SigGen", "CollapseArrow",
                             "SonogramRTADifference", "RTAWidget"})
        EXPECT_FALSE(names.contains(QString::fromLatin1(name))) << name;
}

// The brightest colour of a widget drawn over black.
QColor BrightestOverBlack(QWidget *widget)
{
    // The new image holds undefined pixels until it is filled, so the black fill below is needed
    // for more than contrast.
    QImage image(widget->size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    widget->render(&image);
    // Smoothed edges of text mix with the black and come out darker, so the brightest pixel is the
    // text's own colour. If nothing is drawn the result is black.
    QColor brightest(Qt::black);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) > qGray(brightest.rgb()))
                brightest = QColor(image.pixel(x, y));
    return brightest;
}

TEST_P(RTAFormTest, TheRangeButtonDrawsItsOwnArtworkAndTheSourceTextsAreGrey)
{
    Make(0);
    cSwitchWidget *range = nullptr;
    for (cSwitchWidget *widget : mForm->findChildren<cSwitchWidget *>(QStringLiteral("Range")))
        range = widget;
    ASSERT_NE(range, nullptr);
    range->SetState(0);
    const QImage off = range->grab().toImage();
    range->SetState(1);
    const QImage on = range->grab().toImage();

    // Not the plain switch of the RTA style at the same size.
    cSwitchWidget plain;
    plain.SetStyle(QStringLiteral("LATCHING_RTA"));
    // The same size on both sides, so the images cannot differ merely by their dimensions.
    plain.setFixedSize(range->size());
    for (int state : {0, 1})
    {
        plain.SetState(state);
        // Both sides are brought to one pixel format, so a difference found is one of content and
        // not of storage.
        EXPECT_NE(plain.grab().toImage().convertToFormat(QImage::Format_ARGB32),
                  (state == 0 ? off : on).convertToFormat(QImage::Format_ARGB32))
            << "state " << state;
    }
    // The two pieces of artwork, each drawn with more than one colour.
    EXPECT_NE(off, on);
    for (const QImage *image : {&off, &on})
    {
        QSet<QRgb> colours;
        for (int y = 0; y < image->height(); ++y)
            for (int x = 0; x < image->width(); ++x)
                colours.insert(image->pixel(x, y));
        // At least three different colours are needed, which an empty or flat button in two
        // colours would not reach.
        EXPECT_GT(colours.size(), 2);
    }

    for (const char *name : {"OwnSourceText", "RTA1SourceText", "RTA2SourceText"})
    {
        auto *text = Child<cTextDisplay>(QString::fromLatin1(name));
        ASSERT_NE(text, nullptr);
        // A text has to be set first, since an empty display would draw no pixel to measure.
        text->SetText(QStringLiteral("Input 12 - Kick Drum"));
        EXPECT_EQ(BrightestOverBlack(text), QColor(180, 180, 180)) << name;
    }

    // The source lists mark an inactive item in red.
    for (const char *name : {"SourceModeList", "ChannelLockedList"})
    {
        auto *list = Child<cRTAListSelectionWidget>(QString::fromLatin1(name));
        ASSERT_NE(list, nullptr);
        const sFontStyle &inactive = list->GetUserControl()->InactiveStyle();
        ASSERT_NE(inactive.mColour, nullptr) << name;
        EXPECT_EQ(*inactive.mColour, QColor(255, 0, 0)) << name;
        // The style sets a colour only and leaves the font open.
        EXPECT_EQ(inactive.mFont, nullptr) << name;
    }
}

// The number boxes of the Source page wear the analyser's box artwork, and
// the "Subtract" switch sits on a black backing with rounded corners.
TEST_P(RTAFormTest, TheSourceNumberBoxesAndTheSubtractBackingTakeTheAnalysersLook)
{
    Make(0);
    for (const char *component : {"OverridePAFLMixNumberComponent", "ChannelNumberComponent"})
    {
        auto *holder = Child<cLabeledComponent>(QString::fromLatin1(component));
        ASSERT_NE(holder, nullptr);
        auto *box = holder->findChild<cValueWidget *>();
        ASSERT_NE(box, nullptr) << component;
        EXPECT_EQ(box->GetCustomStyle(), QStringLiteral("_RTA")) << component;
    }

    // The backing is the coloured widget that holds the switch's place.
    auto *subtract = Child<cSwitchWidget>(QStringLiteral("SonogramRTADifference"));
    ASSERT_NE(subtract, nullptr);
    cColouredWidget *backing = nullptr;
    // Only direct children of the switch's parent are looked at. Their geometry is in the same
    // coordinates as the switch's, which makes the containment test below meaningful.
    for (cColouredWidget *each : subtract->parentWidget()->findChildren<cColouredWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (each->geometry().contains(subtract->geometry()))
            backing = each;
    ASSERT_NE(backing, nullptr);
    QImage image(backing->size(), QImage::Format_RGB32);
    // White lies under the backing, so whatever it leaves unpainted at its corners stays light and
    // stands out from its black middle.
    image.fill(Qt::white);
    backing->render(&image);
    const QRect inside = image.rect();
    EXPECT_EQ(QColor(image.pixel(inside.center())), QColor(Qt::black));
    // Each corner pixel lies outside the rounding and keeps what was under it.
    for (const QPoint &corner : {inside.topLeft(), inside.topRight(), inside.bottomLeft(), inside.bottomRight()})
        EXPECT_GT(qGray(image.pixel(corner)), 128) << corner.x() << "," << corner.y();
}

// At 1.0 rounding and cutting off give the same sizes. At 1.25 many come out with a fraction, so
// the two kinds of scaling can be told apart.
INSTANTIATE_TEST_SUITE_P(Scales, RTAFormTest, testing::Values(1.0, 1.25));
} // namespace
