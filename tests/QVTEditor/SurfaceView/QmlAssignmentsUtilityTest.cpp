/*
 * Checks which parameter links cQmlAssignmentsUtility asks for when its link methods are called,
 * and when those links come into being. Some tests pass a call through the fixture's HeldBy, which
 * takes the requests out of the static delayed list as sRequest values, and compare them with a
 * table or with the utility's own name methods. The others put probe objects at the ends, let the
 * core settle and count listeners and syncs. HeldBy works only while requests are being held:
 * after ProcessDelayedAssignments new ones bypass the list until ResetDelayedAssignments, so the
 * fixture resets around each test.
 */
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/Protocol/TalkbackSettingsProtocol.h"
#include "QVTEditor/SurfaceView/QmlAssignmentsUtility.h"

#include "JTNet/Core/ParameterLinkingCommand.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/DriverTestSupport.h"

#include "Support/TraceCollector.h"

#include <QMetaMethod>
#include <QSet>
#include <QQmlComponent>
#include <QQmlEngine>

#include <functional>
#include <string>
#include <vector>

namespace
{
// What a held request asks for.
struct sRequest
{
    // For most rows the source is the object on the surface and the destination the driver. The
    // strings are copies, so a request stays readable after the delayed list it came from is
    // cleared.
    std::string mSource;
    UWORD mSourceParameter;
    std::string mDestination;
    UWORD mDestinationParameter;
    // Kept as int so that the 0 and 1 in the expectation tables compare directly. With 1 the
    // destination gets a listener as well as the source; with 0 only the source does.
    int mBidirectional;
    // With 1 the source is asked for a sync when the link is made; with 0 the link is made without
    // one.
    int mSync;

    // Compares all six fields, and vector comparison in the tables rests on it. A field added to
    // the struct has to be added here too, or a difference in it would pass unnoticed.
    bool operator==(const sRequest &other) const
    {
        return mSource == other.mSource && mSourceParameter == other.mSourceParameter &&
               mDestination == other.mDestination && mDestinationParameter == other.mDestinationParameter &&
               mBidirectional == other.mBidirectional && mSync == other.mSync;
    }
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// sRequest; without it a failed comparison prints raw bytes. Parameters print in hex as the tables
// write them, and std::dec goes back to decimal before the flags, giving for example {"A" 0x1000
// -> "B" 0x1000 bidirectional 1 sync 1}.
void PrintTo(const sRequest &r, std::ostream *out)
{
    *out << "{\"" << r.mSource << "\" 0x" << std::hex << r.mSourceParameter << " -> \"" << r.mDestination << "\" 0x"
         << r.mDestinationParameter << std::dec << " bidirectional " << r.mBidirectional << " sync " << r.mSync << "}";
}

// The kinds of the processing and settings section rows without arguments.
QSet<QByteArray> SectionKinds()
{
    // A set, so a kind listed twice counts once and the count checked later is of distinct kinds.
    QSet<QByteArray> kinds;
// Expands once for each row of the list: the row's first argument is turned into text and loses
// its first seven characters. What remains must be the part that stands between
// "qmlControlSurface" and "Name()" in a method name, since both meta-object loops match on it.
#define KV_SECTION_KIND(Kind, Driver, Surface, LinkKind) kinds.insert(QByteArray(#Kind).mid(7));
    KV_QML_SECTION_LINKS(KV_SECTION_KIND)
#undef KV_SECTION_KIND
    return kinds;
}

// The delayed list and the choice between holding and linking at once are static, so they outlive
// a test. Clearing and resetting on both sides keeps one test's requests, or its call to
// ProcessDelayedAssignments, from changing what the next one sees.
class QmlAssignmentsUtilityTest : public cDriverCoreTest
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first and, in TearDown, taken down last, so the utility's
        // state is only touched while the base fixture is in place.
        cDriverCoreTest::SetUp();
        cQmlAssignmentsUtility::mDelayedAssignments.clear();
        cQmlAssignmentsUtility::ResetDelayedAssignments();
    }
    void TearDown() override
    {
        // A test may end with a request still held, as the first one does on purpose; dropping it
        // here keeps a later processing from linking objects that are already deleted.
        cQmlAssignmentsUtility::mDelayedAssignments.clear();
        cQmlAssignmentsUtility::ResetDelayedAssignments();
        cDriverCoreTest::TearDown();
    }

    // The requests held by one call, taken out of the list.
    static std::vector<sRequest> HeldBy(const std::function<void(const cQmlAssignmentsUtility &)> &call)
    {
        // Emptied first so that a request left by an earlier call in the same test is not counted
        // as this call's.
        cQmlAssignmentsUtility::mDelayedAssignments.clear();
        // Runs on the shared instance and must run while requests are held. If
        // ProcessDelayedAssignments had been called since the last reset, the links would be made
        // at once and the result would be empty, just like that of a refused request.
        call(*cQmlAssignmentsUtility::GetInstance());
        std::vector<sRequest> requests;
        for (const sParameterLinkingCommand &c : cQmlAssignmentsUtility::mDelayedAssignments)
            requests.push_back({c.mSourcePath, c.mSourceParam, c.mDestinationPath, c.mDestParam, c.mBidirectional,
                                c.mSync});
        // Emptied again so that a later ProcessDelayedAssignments does not turn requests that were
        // only inspected into links.
        cQmlAssignmentsUtility::mDelayedAssignments.clear();
        return requests;
    }

    // Builds the probe while holding the poll lock, which is released on return. The caller owns
    // the pointer and gives it back through DeleteProbe, which takes the same lock for the
    // destructor.
    template <typename... Args> static cProbe *MakeProbe(Args &&...args)
    {
        cSyscallPollLocker lock;
        return new cProbe(std::forward<Args>(args)...);
    }
    static void DeleteProbe(cProbe *probe)
    {
        cSyscallPollLocker lock;
        delete probe;
    }
    // Counts the listeners on one parameter of an object. A one-way link shows up as 1 on its
    // source parameter and 0 on its destination, a bidirectional one as 1 on each. The lock is
    // held for the read only, so call Settle first to see the effect of links just asked for.
    static int Listeners(cNetObject *object, UWORD parameter)
    {
        cSyscallPollLocker lock;
        return object->GetNumberOfInformListItems(parameter);
    }
};

TEST_F(QmlAssignmentsUtilityTest, HeldRequestsReachTheBuilderOnlyWhenProcessedInOrder)
{
    // All three objects exist before the first request, so a listener count of zero further down
    // can only come from holding, not from a missing end.
    cProbe *surface = MakeProbe("Held Surface Object", 4);
    cProbe *first = MakeProbe("Held Driver One", 4);
    cProbe *second = MakeProbe("Held Driver Two", 4);

    // The two requests differ in direction: this one is bidirectional and the next is not. Both
    // ask for a sync, which the last argument sets, so the surface probe can show the order in
    // which they were handled.
    cQmlAssignmentsUtility::CreateDelayedAssignment("Held Surface Object", 0x1000, "Held Driver One", 0x1000, true,
                                                    0, 1);
    cQmlAssignmentsUtility::CreateDelayedAssignment("Held Surface Object", 0x1001, "Held Driver Two", 0x1000, false,
                                                    0, 1);
    // The core gets its chance to make links before their absence is checked; without this a zero
    // could merely mean that nothing had run yet.
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(Listeners(surface, 0x1000), 0) << "held";
    EXPECT_TRUE(surface->mSyncs.empty());

    // Hands over what is held and also ends the holding, which the request for 0x1002 below relies
    // on.
    cQmlAssignmentsUtility::ProcessDelayedAssignments();
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(Listeners(surface, 0x1000), 1);
    EXPECT_EQ(Listeners(surface, 0x1001), 1);
    EXPECT_EQ(Listeners(first, 0x1000), 1) << "the first was bidirectional";
    EXPECT_EQ(Listeners(second, 0x1000), 0) << "the second was not";
    // Asserted rather than expected, because the next lines index into the vector and must not run
    // on a shorter one.
    ASSERT_EQ(surface->mSyncs.size(), 2u);
    EXPECT_EQ(surface->mSyncs[0].mSourceMethod, 0x1000) << "in the order asked";
    EXPECT_EQ(surface->mSyncs[1].mSourceMethod, 0x1001);
    EXPECT_TRUE(cQmlAssignmentsUtility::mDelayedAssignments.empty());

    // From now on at once; a second processing hands nothing over.
    cQmlAssignmentsUtility::CreateDelayedAssignment("Held Surface Object", 0x1002, "Held Driver Two", 0x1001, false,
                                                    0, 0);
    // Checked before any processing: the request never entered the list, so the listener found on
    // 0x1002 further down is not owed to the second processing.
    EXPECT_TRUE(cQmlAssignmentsUtility::mDelayedAssignments.empty());
    cQmlAssignmentsUtility::ProcessDelayedAssignments();
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(Listeners(surface, 0x1002), 1);
    // Still 2, since the request for 0x1002 passed 0 as its sync argument. The listener count
    // above shows that the link itself was made.
    EXPECT_EQ(surface->mSyncs.size(), 2u);

    // Held again after a reset, as the application's destructor does.
    cQmlAssignmentsUtility::ResetDelayedAssignments();
    cQmlAssignmentsUtility::CreateDelayedAssignment("Held Surface Object", 0x1003, "Held Driver One", 0x1001, false,
                                                    0, 0);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(Listeners(surface, 0x1003), 0);
    // The request is still waiting after the core has settled, which tells holding apart from a
    // request that was lost.
    EXPECT_EQ(cQmlAssignmentsUtility::mDelayedAssignments.size(), 1u);

    // Deleted while one request still names the surface and the first driver. That request is
    // never processed, as TearDown clears the list.
    DeleteProbe(surface);
    DeleteProbe(first);
    DeleteProbe(second);
}

TEST_F(QmlAssignmentsUtilityTest, LinkKindsNameTheirObjectsAndFlags)
{
    const char *const LEFT = BankSwitcherProtocol::LEFT_BANK_SWITCHER;
    // One table row: a label for the failure trace, the call to make, and the requests it must
    // leave, in order.
    struct sKind
    {
        const char *mName;
        std::function<void(const cQmlAssignmentsUtility &)> mCall;
        std::vector<sRequest> mExpected;
    };
    // The last two numbers of each request are bidirectional and sync. Keys here run both ways,
    // and LEDs one way except the soft-key LED; meters are one way and unsynced. The pre/post and
    // on keys start at the driver and end at the bank switcher, so their driver is the source.
    // Index order can swap too: createControlSurfaceChannelRotaryLink(3, 5) means child 3 of
    // rotary 5 and gives two requests, 0x1002 one way and then 0x1000 both ways.
    const std::vector<sKind> kinds = {
        {"mute switch",
         [](auto &u) { u.createControlSurfaceChannelMuteSwitchLink(5); },
         {{SurfaceObjectNames::ChannelMuteSwitch(5), 0x1000, "Editor Qml Control Surface Channel 5 Mute Switch", 0x1000,
           1, 1}}},
        {"display select goes to the select key",
         [](auto &u) { u.createControlSurfaceChannelDisplaySelectSwitchLink(12); },
         {{SurfaceObjectNames::ChannelSelectSwitch(12), 0x1000,
           "Editor Qml Control Surface Channel Display 12 Select Switch", 0x1000, 1, 1}}},
        {"mix LED",
         [](auto &u) { u.createControlSurfaceChannelMixLEDLink(3); },
         {{SurfaceObjectNames::ChannelMixSwitchLED(3), 0x1000, "Editor Qml Control Surface Channel 3 Mix LED", 0x1000,
           0, 1}}},
        {"rotary LED",
         [](auto &u) { u.createControlSurfaceChannelRotaryLEDLink(7); },
         {{SurfaceObjectNames::ChannelRotaryLED(7), 0x1000, "Editor Qml Control Surface 7 Rotary LED", 0x1000, 0, 1}}},
        {"gate active",
         [](auto &u) { u.createControlSurfaceChannelGateActiveLEDLink(9); },
         {{SurfaceObjectNames::ChannelGateActiveLED(9), 0x1000, "Editor Qml Control Surface Channel Gate Active LED 9",
           0x1000, 0, 1}}},
        {"motor fader: range, then value",
         [](auto &u) { u.createControlSurfaceChannelMotorFaderLink(5); },
         {{SurfaceObjectNames::MotorFader(5), 0x1002, "Editor Qml Control Surface Motor Fader 5", 0x1002, 0, 1},
          {SurfaceObjectNames::MotorFader(5), 0x1000, "Editor Qml Control Surface Motor Fader 5", 0x1000, 1, 1}}},
        {"channel meter",
         [](auto &u) { u.createControlSurfaceChannelMeterLink(2); },
         {{SurfaceObjectNames::ChannelMeter(2), 0x1001, "Editor Qml Control Surface Channel Meter 2", 0x1001, 0, 0}}},
        {"GR meter",
         [](auto &u) { u.createControlSurfaceChannelGRMeterLink(2); },
         {{SurfaceObjectNames::GRMeter(2), 0x1000, "Editor Qml Control Surface Channel GR Meter 2", 0x1000, 0, 0}}},
        {"rotary child",
         [](auto &u) { u.createControlSurfaceChannelRotaryLink(3, 5); },
         {{SurfaceObjectNames::ChannelRotaryChild(5, 3), 0x1002, "Editor Qml Control Surface Channel Rotary 5 Child 3",
           0x1002, 0, 1},
          {SurfaceObjectNames::ChannelRotaryChild(5, 3), 0x1000, "Editor Qml Control Surface Channel Rotary 5 Child 3",
           0x1000, 1, 1}}},
        {"pre/post key: from the driver, unsynced",
         [](auto &u) { u.createControlSurfaceChannelPrePostSwitchLink(1, 2); },
         {{"Editor Qml Control Surface Bank 1 Channel 2 PrePost Switch", 0x1000, LEFT, 0x132B, 1, 0}}},
        {"pre/post LED",
         [](auto &u) { u.createControlSurfaceChannelPrePostLEDLink(1, 2); },
         {{LEFT, 0x134F, "Editor Qml Control Surface Bank 1 Channel 2 PrePost LED", 0x1000, 0, 1}}},
        {"on key, middle bank",
         [](auto &u) { u.createControlSurfaceChannelOnSwitchLink(2, 0); },
         {{"Editor Qml Control Surface Bank 2 Channel 0 On Switch", 0x1000, BankSwitcherProtocol::MIDDLE_BANK_SWITCHER,
           0x1395, 1, 0}}},
        {"on mode, right bank",
         [](auto &u) { u.createControlSurfaceChannelOnModeLink(3, 4); },
         {{BankSwitcherProtocol::RIGHT_BANK_SWITCHER, 0x13E1, "Editor Qml Control Surface Bank 3 Channel 4 On Mode",
           0x1000, 0, 1}}},
        {"rotary type",
         [](auto &u) { u.createControlSurfaceChannelRotaryTypeLink(1, 11); },
         {{LEFT, 0x15BE, "Editor Qml Control Surface Channel Rotary Type Bank 1 Strip 11", 0x1000, 0, 1}}},
        {"strip name",
         [](auto &u) { u.createControlSurfaceChannelNameLink(1, 2); },
         {{LEFT, 0x14D6, "Editor Qml Control Surface Bank 1 Channel 2 Channel Name", 0x1000, 0, 1}}},
        {"strip peak",
         [](auto &u) { u.createControlSurfaceChannelPeakLEDLink(2, 1); },
         {{BankSwitcherProtocol::MIDDLE_BANK_SWITCHER, 0x156B,
           "Editor Qml Control Surface Bank 2 Channel 1 Channel Peak", 0x1000, 0, 1}}},
        {"layer key",
         [](auto &u) { u.createControlSurfaceFaderBankLayerSwitchLink(2, 6); },
         {{SurfaceObjectNames::FaderBankLayerSwitch(2, 6), 0x1000,
           "Editor Qml Control Surface Fader Bank 2 Layer 6 Switch", 0x1000, 1, 1}}},
        {"layer peak LED",
         [](auto &u) { u.createControlSurfaceFaderBankLayerPeakLEDLink(1, 1); },
         {{SurfaceObjectNames::FaderBankLayerPeakLED(1, 1), 0x1000,
           "Editor Qml Control Surface Fader Bank 1 Layer 1 Peak LED", 0x1000, 0, 1}}},
        {"soft-key LED both ways",
         [](auto &u) { u.createControlSurfaceSoftKeyLedLink(19); },
         {{SurfaceObjectNames::UserLED(19), 0x1000, "Editor Qml Control Surface Soft Key 19 Led", 0x1000, 1, 1}}},
        {"spill",
         [](auto &u) { u.createControlSurfaceSpillActiveSwitchLink(); },
         {{BankSwitcherProtocol::OBJECT_NAME, 0x1018, "Editor Qml Control Surface Spill Active Switch", 0x1000, 1, 1}}},
        {"rotary function",
         [](auto &u) { u.createControlSurfaceRotaryFunctionIndexSwitchLink(); },
         {{SurfaceObjectNames::ENCODER_FUNCTION_SWITCH_MANAGER, 0x1000,
           "Editor Qml Control Surface Rotary Function Index Switch", 0x1000, 1, 1}}},
    };
    for (const sKind &kind : kinds)
    {
        SCOPED_TRACE(kind.mName);
        // Compares whole vectors, so a missing, extra or reordered request fails the row. For the
        // faders and rotaries this is what pins the range before the value.
        EXPECT_EQ(HeldBy(kind.mCall), kind.mExpected);
    }
    const cQmlAssignmentsUtility &utility = *cQmlAssignmentsUtility::GetInstance();
    // The pad name has no "Control Surface" in it, unlike its neighbours. Drivers are found by
    // their exact name, so such irregular spellings have to be kept.
    EXPECT_EQ(utility.qmlControlSurfaceChannelPadSwitchName(4), QString("Editor Qml Channel 4 Pad Switch"));
    EXPECT_EQ(utility.qmlControlSurfaceChannePeakLEDName(1, 0),
              QString("Editor Qml Control Surface Bank 1 Channel 0 Channel Peak"));
}

TEST_F(QmlAssignmentsUtilityTest, RefusedAndTracedRequests)
{
    // Stands before the calls so that it sees their traces. Its counts run over the whole test,
    // which is why each check looks for a text of its own.
    cTraceCollector traces;
    // Tries a value on either side of the accepted types. Each call holds nothing and traces once,
    // hence the count of 2.
    for (int type : {0, 8})
        EXPECT_TRUE(HeldBy([type](auto &u) { u.createControlSurfaceChannelRotaryLink(type, 1); }).empty()) << type;
    EXPECT_EQ(traces.Count("Unknown rotary type"), 2);

    // Unlike an unknown rotary type, an unknown bank still leaves a request. The trace counts
    // banks from zero while the argument counts from one, so bank 4 is reported as "Unknown Bank
    // 3".
    const std::vector<sRequest> unknownBank = HeldBy([](auto &u) { u.createControlSurfaceChannelColorLink(4, 0); });
    ASSERT_EQ(unknownBank.size(), 1u);
    EXPECT_EQ(unknownBank[0].mSource, "");
    EXPECT_EQ(traces.Count("Unknown Bank 3"), 1);

    // Two different limits are tried: at 70 characters the name is reported as too long but the
    // request is held all the same, while at 130 no request is held at all.
    const std::string longName(70, 'x');
    const std::vector<sRequest> tooLong =
        HeldBy([&](auto &u) { u.CreateSurfaceLEDLink(longName.c_str(), "Editor Qml Short"); });
    EXPECT_EQ(tooLong.size(), 1u) << "still asked for";
    EXPECT_EQ(traces.Count(QString("Net object name '%1' too long (70)").arg(QString::fromStdString(longName))), 1);

    const std::string overLong(130, 'y');
    EXPECT_TRUE(HeldBy([&](auto &u) { u.CreateSurfaceLEDLink(overLong.c_str(), "Editor Qml Short"); }).empty())
        << "a name longer than a request holds is refused";
}

TEST_F(QmlAssignmentsUtilityTest, TalkRelinkIsNeverHeldAndSyncsAgain)
{
    // The highest parameter used on this probe is 0x10F2, which lies 0xF2 above 0x1000 and so
    // below the 0x100 passed here.
    cProbe *mapper = MakeProbe(ChannelMapperProtocol::OBJECT_NAME, 0x100);
    cProbe *talk = MakeProbe(SurfaceObjectNames::TALK_SWITCH, 2);
    cQmlAssignmentsUtility::GetInstance()->relinkSurfaceTalkbackSwitch(true);
    // The fixture has just put the utility into holding, so an empty list here means that the
    // relink went past it. No ProcessDelayedAssignments is needed before the listeners appear.
    EXPECT_TRUE(cQmlAssignmentsUtility::mDelayedAssignments.empty());
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(Listeners(mapper, 0x10F2), 1);
    EXPECT_EQ(Listeners(talk, 0x1000), 1) << "both ways";
    cQmlAssignmentsUtility::GetInstance()->relinkSurfaceTalkbackSwitch(false);
    ASSERT_TRUE(cCoreRunner::Settle());
    // One listener alone cannot tell a link left in place from one removed and made again, and 2
    // would mean a duplicate. The sync count below settles it: one sync for each call.
    EXPECT_EQ(Listeners(mapper, 0x10F2), 1);
    EXPECT_EQ(mapper->mSyncs.size(), 2u) << "taken down and made again, so synced again";
    DeleteProbe(mapper);
    DeleteProbe(talk);
}

TEST_F(QmlAssignmentsUtilityTest, QmlSingletonLinksADriverByName)
{
    // A static initialised by a lambda registers the type once per process, even when the test is
    // repeated.
    static const bool registered = [] {
        qmlRegisterSingletonType<cQmlAssignmentsUtility>("JTQml", 1, 0, "QmlAssignmentsUtility",
                                                         GetQmlAssignmentUtility);
        return true;
    }();
    (void)registered;
    // Only the surface end exists while the QML runs. The driver's probe is made after the request
    // is held, so the test also shows that a link may be asked for before its driver exists.
    cProbe *key = MakeProbe(SurfaceObjectNames::UserSwitch(3).c_str(), 2);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQml 2.15\nimport JTQml 1.0\n"
                      "QtObject { property string name: QmlAssignmentsUtility.qmlControlSurfaceSoftKeySwitchName(3)\n"
                      "  Component.onCompleted: QmlAssignmentsUtility.createControlSurfaceSoftKeySwitchLink(3) }",
                      QUrl());
    // create() runs the whole object: the name property is evaluated and Component.onCompleted
    // asks for the link, so both can be checked as soon as it returns. It gives null if the QML
    // fails to load, and the assertion then prints the component's errors.
    std::unique_ptr<QObject> root(component.create());
    ASSERT_NE(root, nullptr) << component.errorString().toStdString();
    EXPECT_EQ(root->property("name").toString(), QString("Editor Qml Control Surface Soft Key 3 Switch"));
    ASSERT_EQ(cQmlAssignmentsUtility::mDelayedAssignments.size(), 1u);
    cProbe *driver = MakeProbe("Editor Qml Control Surface Soft Key 3 Switch", 2);
    cQmlAssignmentsUtility::ProcessDelayedAssignments();
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(Listeners(key, 0x1000), 1);
    EXPECT_EQ(Listeners(driver, 0x1000), 1);
    // Destroys the QML object while its engine is still there.
    root.reset();
    EXPECT_EQ(cQmlAssignmentsUtility::GetInstance()->thread(), QThread::currentThread())
        << "the engine leaves the singleton alive";
    DeleteProbe(key);
    DeleteProbe(driver);
}

TEST_F(QmlAssignmentsUtilityTest, PanelKeysLinkTheSurfacesFixedKeys)
{
    // Copy, paste and reset share this one surface object and differ only in parameter: 0x1002,
    // 0x1003 and 0x1004.
    const char *const MANAGER = SurfaceObjectNames::SWITCH_MANAGER;
    struct sKind
    {
        const char *mName;
        std::function<void(const cQmlAssignmentsUtility &)> mCall;
        std::vector<sRequest> mExpected;
    };
    // A suffix such as " Right" goes onto the driver's name only, so several drivers can link to
    // one surface key. The driver names mix "Qml" and "QML", and the tables keep each spelling as
    // it is.
    const std::vector<sKind> kinds = {
        {"suffix on the driver only",
         [](auto &u) { u.createControlSurfaceScenesSwitchLink(" Right"); },
         {{SurfaceObjectNames::SCENES_SWITCH, 0x1000, "Editor Qml Control Surface Scenes Switch Right", 0x1000, 1, 1}}},
        {"mix rack setup key",
         [](auto &u) { u.createControlSurfaceSetupVodazuvSwitchLink(); },
         {{SurfaceObjectNames::SETUP_VODAZUV_SWITCH, 0x1000, "Editor Qml Control Surface Setup Vodazuv Switch", 0x1000,
           1, 1}}},
        {"processing LED",
         [](auto &u) { u.createControlSurfaceProcessingLEDLink(" Left"); },
         {{SurfaceObjectNames::PROCESSING_LED, 0x1000, "Editor Qml Control Surface Setup Processing LED Left", 0x1000,
           0, 1}}},
        {"listen key",
         [](auto &u) { u.createControlSurfaceListenSwitchLink(" Left"); },
         {{SurfaceObjectNames::LISTEN_SWITCH, 0x1000, "Editor QML Control Surface Listen Switch Left", 0x1000, 1, 1}}},
        {"copy",
         [](auto &u) { u.createControlSurfaceCopySwitchLink(); },
         {{MANAGER, 0x1002, "Editor Qml Control Surface Copy Switch", 0x1000, 1, 1}}},
        {"paste",
         [](auto &u) { u.createControlSurfacePasteSwitchLink(); },
         {{MANAGER, 0x1003, "Editor Qml Control Surface Paste Switch", 0x1000, 1, 1}}},
        {"reset",
         [](auto &u) { u.createControlSurfaceResetSwitchLink(); },
         {{MANAGER, 0x1004, "Editor Qml Control Surface Reset Switch", 0x1000, 1, 1}}},
        {"new scene",
         [](auto &u) { u.createControlSurfaceNewSwitchLink(); },
         {{SurfaceObjectNames::INSERT_NEW_SWITCH, 0x1000, "Editor Qml Control Surface New Switch", 0x1000, 1, 1}}},
        {"auto LED",
         [](auto &u) { u.createControlSurfaceAutoLedLink(); },
         {{SurfaceObjectNames::AUTO_LED, 0x1000, "Editor Qml Control Surface Auto LED", 0x1000, 0, 1}}},
        {"main mono meter",
         [](auto &u) { u.createControlSurfaceMainMonoMeterLink(); },
         {{SurfaceObjectNames::MAIN_METER_MONO, 0x1001, "Editor Qml Control Surface Main Mono Meter", 0x1001, 0, 0}}},
        {"talk assign",
         [](auto &u) { u.createControlSurfaceTalkAssignLevelSwitchLink(); },
         {{SurfaceObjectNames::TALK_ASSIGN_LEVEL_SWITCH, 0x1000, "Editor Qml Control Surface Talk Assign Level Switch",
           0x1000, 1, 1}}},
        {"talk latching setting",
         [](auto &u) { u.createTalkbackSettingsLatchingLink(); },
         {{TalkbackSettingsProtocol::SURFACE_SETTINGS_NAME, 0x1000, "Editor Qml Talkback Settings Latching Switch",
           0x1000, 1, 1}}},
        {"home",
         [](auto &u) { u.createControlSurfaceHomeSwitchLink(); },
         {{SurfaceObjectNames::HOME_SWITCH, 0x1000, "Editor Qml Control Surface Home Switch", 0x1000, 1, 1}}},
    };
    for (const sKind &kind : kinds)
    {
        SCOPED_TRACE(kind.mName);
        EXPECT_EQ(HeldBy(kind.mCall), kind.mExpected);
    }
    // Every panel key as QML calls it, through the meta-object: a name
    // method and a link method whose one request names that driver.
    cQmlAssignmentsUtility *shared = cQmlAssignmentsUtility::GetInstance();
    // Starting at methodOffset() leaves out the methods inherited from QObject.
    const QMetaObject *meta = shared->metaObject();
    QSet<QByteArray> panelKinds;
    const QSet<QByteArray> sectionKinds = SectionKinds();
    for (int m = meta->methodOffset(); m < meta->methodCount(); ++m)
    {
        const QMetaMethod name = meta->method(m);
        const QByteArray signature = name.methodSignature();
        const bool suffixed = signature.endsWith("Name(QString)");
        // Keeps name methods that take nothing or one QString; one that takes an int, like
        // qmlControlSurfaceViewSwitchName(int), matches neither ending. The contains() checks drop
        // the channel, soft-key, bank, spill and rotary function groups, so a new panel key with
        // one of these words in its name would be passed over here.
        if (!signature.startsWith("qmlControlSurface") || !(suffixed || signature.endsWith("Name()")) ||
            signature.contains("Channel") || signature.contains("SoftKey") || signature.contains("FaderBank") ||
            signature.contains("SpillActive") || signature.contains("RotaryFunctionIndex"))
            continue;
        if (sectionKinds.contains(name.name().mid(17, name.name().size() - 17 - 4)))
            continue; // the processing and settings sections have their own test
        SCOPED_TRACE(signature.constData());
        // Cuts off "qmlControlSurface" (17 characters) in front and "Name" (4) behind. For
        // qmlControlSurfaceHomeSwitchName, 31 characters long, this is mid(17, 10), which gives
        // "HomeSwitch".
        const QByteArray kind = name.name().mid(17, name.name().size() - 17 - 4);
        const QByteArray linkSignature =
            "createControlSurface" + kind + "Link" + (suffixed ? QByteArray("(QString)") : QByteArray("()"));
        // A name method without a matching link method gives index -1 and so an invalid
        // QMetaMethod, which the next line reports. The signature must be in Qt's normalised form,
        // without spaces.
        const QMetaMethod link = meta->method(meta->indexOfMethod(linkSignature.constData()));
        ASSERT_TRUE(link.isValid());
        const QString suffix = suffixed ? QStringLiteral(" Left") : QString();
        QString driver;
        // The number of arguments has to fit the signature found, or invoke returns false; hence
        // the two forms.
        ASSERT_TRUE(suffixed ? name.invoke(shared, Q_RETURN_ARG(QString, driver), Q_ARG(QString, suffix))
                             : name.invoke(shared, Q_RETURN_ARG(QString, driver)));
        // Stops at "Editor Q" because both "Editor Qml" and "Editor QML" occur.
        EXPECT_TRUE(driver.startsWith("Editor Q")) << driver.toStdString();
        EXPECT_TRUE(driver.endsWith(suffixed ? " Left" : "")) << driver.toStdString();
        // The lambda ignores its argument, as invoke needs the non-const pointer; both are the
        // same shared instance. The call is direct because the instance lives in this thread, so
        // the request is in the list when HeldBy reads it.
        const std::vector<sRequest> held = HeldBy([&](const cQmlAssignmentsUtility &) {
            suffixed ? link.invoke(shared, Q_ARG(QString, suffix)) : link.invoke(shared);
        });
        ASSERT_EQ(held.size(), 1u);
        EXPECT_EQ(held[0].mDestination, driver.toStdString());
        if (suffixed)
        {
            EXPECT_EQ(held[0].mSource.find(" Left"), std::string::npos) << "the surface object has no suffix";
        }
        // Kept as a set because moc lists a method with a default argument in both forms, with and
        // without it, and the kind must then count once.
        panelKinds.insert(kind);
    }
    // Guards against the filter above silently passing over keys. Adding or removing a panel key
    // means changing this number.
    EXPECT_EQ(panelKinds.size(), 44);

    const cQmlAssignmentsUtility &utility = *cQmlAssignmentsUtility::GetInstance();
    EXPECT_EQ(utility.qmlControlSurfaceScenesSwitchName(), QString("Editor Qml Control Surface Scenes Switch"));
    EXPECT_EQ(utility.qmlControlSurfaceLibrariesSwitchName(" Left"),
              QString("Editor QML Control Surface Libraries Switch Left"));
    EXPECT_EQ(utility.qmlControlSurfacePAFLLedName(), QString("Editor Qml Control Surface PAFL LED"));
}

TEST_F(QmlAssignmentsUtilityTest, SectionLinksJoinTheProcessingAndSettingsControls)
{
    struct sKind
    {
        const char *mName;
        std::function<void(const cQmlAssignmentsUtility &)> mCall;
        std::vector<sRequest> mExpected;
    };
    const char *const LM_WIDTH = "Editor Qml Control Surface PEQ LM Width Rotary";
    // The bands are numbered from zero: LF is 0 in the frequency LED row below and LM is 1. Both
    // requests of the width rotary use this same object.
    const std::string LM_CHILD = SurfaceObjectNames::PEQWidthRotary(1);
    // The rows pick out names that do not follow from the method's name, such as "Proc" for
    // Processing and "Endcoder" for Encoder. The link must use the driver's spelling exactly.
    const std::vector<sKind> kinds = {
        {"EQ width: the second child of the band's rotary, range then value",
         [](auto &u) { u.createControlSurfacePEQLMWidthRotaryLink(); },
         {{LM_CHILD, 0x1002, LM_WIDTH, 0x1002, 0, 1}, {LM_CHILD, 0x1000, LM_WIDTH, 0x1000, 1, 1}}},
        {"EQ frequency LED without PEQ",
         [](auto &u) { u.createControlSurfacePEQLFFreqRotaryLEDLink(); },
         {{SurfaceObjectNames::PEQFreqRotaryLED(0), 0x1000, "Editor Qml Control Surface PEQ LF Freq Rotary LED", 0x1000,
           0, 1}}},
        {"48V in capitals",
         [](auto &u) { u.createControlSurface48VSwitchLink(); },
         {{SurfaceObjectNames::SWITCH_48V, 0x1000, "Editor QML Control Surface 48V Switch", 0x1000, 1, 1}}},
        {"gain LED of the preamp",
         [](auto &u) { u.createControlSurfaceGainRotaryLEDLink(); },
         {{SurfaceObjectNames::PREAMP_GAIN_ROTARY_LED, 0x1000, "Editor Qml Control Surface Gain Rotary LED", 0x1000, 0,
           1}}},
        {"processing soft rotary LED, short in the driver",
         [](auto &u) { u.createControlSurfaceProcessingSoftUpper2RotaryLEDLink(); },
         {{SurfaceObjectNames::SoftRotary(SurfaceObjectNames::PROCESSING_SOFT_UPPER_ROTARY_LED, 2), 0x1000,
           "Editor Qml Control Surface Proc Soft Upper 2 Rotary LED", 0x1000, 0, 1}}},
        {"settings soft lower rotary 3",
         [](auto &u) { u.createControlSurfaceSettingsSoftLower3RotaryLink(); },
         {{SurfaceObjectNames::SoftRotary(SurfaceObjectNames::SETTINGS_SOFT_LOWER_ROTARY, 3), 0x1002,
           "Editor Qml Control Surface Settings Soft Lower 3 Rotary", 0x1002, 0, 1},
          {SurfaceObjectNames::SoftRotary(SurfaceObjectNames::SETTINGS_SOFT_LOWER_ROTARY, 3), 0x1000,
           "Editor Qml Control Surface Settings Soft Lower 3 Rotary", 0x1000, 1, 1}}},
        {"processing page on the east side",
         [](auto &u) { u.createControlSurfaceProcessingPageSwitchLink(2); },
         {{SurfaceObjectNames::ProcessingEastPageSwitch(2), 0x1000,
           "Editor QML Control Surface Processing Page 2 Switch", 0x1000, 1, 1}}},
        {"settings page",
         [](auto &u) { u.createControlSurfaceSettingsPageSwitchLink(11); },
         {{SurfaceObjectNames::SettingsEastPageSwitch(11), 0x1000, "Editor QML Control Surface Settings Page 11 Switch",
           0x1000, 1, 1}}},
        {"encoder function, misspelt in the driver",
         [](auto &u) { u.createControlSurfaceEncoderFunctionSwitchLink(3); },
         {{SurfaceObjectNames::EncoderFunctionSwitch(3), 0x1000,
           "Editor Qml Control Surface Endcoder Function 3 Switch", 0x1000, 1, 1}}},
        {"view key",
         [](auto &u) { u.createControlSurfaceViewSwitchLink(7); },
         {{SurfaceObjectNames::ViewSwitch(7), 0x1000, "Editor Qml Control Surface View 7 Switch", 0x1000, 1, 1}}},
        {"GEQ fader flip",
         [](auto &u) { u.createControlSurfaceGEQFaderFlipSwitchLink(); },
         {{SurfaceObjectNames::GEQ_FADER_FLIP_SWITCH, 0x1000, "Editor Qml Control Surface GEQ Fader Flip Switch",
           0x1000, 1, 1}}},
    };
    for (const sKind &kind : kinds)
    {
        SCOPED_TRACE(kind.mName);
        EXPECT_EQ(HeldBy(kind.mCall), kind.mExpected);
    }

    const cQmlAssignmentsUtility &utility = *cQmlAssignmentsUtility::GetInstance();
    // The method takes the number as an argument, while the link method below has it in its name;
    // both must lead to the same driver name, with the 3 before "Rotary LED".
    EXPECT_EQ(utility.qmlControlSurfaceSettingsSoftLowerRotaryLEDName(3),
              QString("Editor Qml Control Surface Settings Soft Lower 3 Rotary LED"));
    // The expected vector is wrapped in parentheses because the preprocessor would otherwise split
    // the macro's arguments at the commas inside the braces.
    EXPECT_EQ(
        HeldBy([](auto &u) { u.createControlSurfaceSettingsSoftLower3RotaryLEDLink(); }),
        (std::vector<sRequest>{{SurfaceObjectNames::SoftRotary(SurfaceObjectNames::SETTINGS_SOFT_LOWER_ROTARY_LED, 3),
                                0x1000, "Editor Qml Control Surface Settings Soft Lower 3 Rotary LED", 0x1000, 0, 1}}));

    // Every row without arguments as QML calls it: the link names the
    // driver its name method gives, with one request for a key or an LED
    // and two (range, then value) for a rotary.
    cQmlAssignmentsUtility *shared = cQmlAssignmentsUtility::GetInstance();
    const QMetaObject *meta = shared->metaObject();
    const QSet<QByteArray> sectionKinds = SectionKinds();
    // Checked before the loop, since a shorter list would only make the loop do less and still
    // pass. A row added to or taken from the list changes this number.
    EXPECT_EQ(sectionKinds.size(), 63);
    for (const QByteArray &kind : sectionKinds)
    {
        SCOPED_TRACE(kind.constData());
        const QMetaMethod name = meta->method(meta->indexOfMethod("qmlControlSurface" + kind + "Name()"));
        const QMetaMethod link = meta->method(meta->indexOfMethod("createControlSurface" + kind + "Link()"));
        ASSERT_TRUE(name.isValid());
        ASSERT_TRUE(link.isValid());
        QString driver;
        ASSERT_TRUE(name.invoke(shared, Q_RETURN_ARG(QString, driver)));
        const std::vector<sRequest> held = HeldBy([&](const cQmlAssignmentsUtility &) { link.invoke(shared); });
        // Tests the end of the name, so a kind ending in "RotaryLED" counts as an LED and has one
        // request, not two.
        const bool rotary = kind.endsWith("Rotary");
        ASSERT_EQ(held.size(), rotary ? 2u : 1u);
        for (const sRequest &request : held)
        {
            EXPECT_EQ(request.mDestination, driver.toStdString());
            // rfind with position 0 can match only at the start, so this asks whether the source
            // begins with "Control Surface ". Driver names begin with "Editor", so a link with its
            // ends swapped fails here.
            EXPECT_EQ(request.mSource.rfind("Control Surface ", 0), 0u) << request.mSource;
            EXPECT_EQ(request.mSync, 1);
        }
        // Looks at the first request only. For a rotary that is the range, which runs one way, so
        // 0 is expected as for an LED; the remaining kinds, the keys, expect 1. The rotary's
        // second request, the value that runs both ways, is pinned by the table rows above.
        EXPECT_EQ(held[0].mBidirectional, kind.endsWith("LED") ? 0 : rotary ? 0 : 1);
    }
    // The numbered and soft-rotary methods are QML's too.
    for (const char *signature :
         {"qmlControlSurfaceProcessingSoftUpperRotaryName(int)", "createControlSurfaceProcessingSoftUpper1RotaryLink()",
          "createControlSurfaceSettingsSoftLower3RotaryLEDLink()", "qmlControlSurfaceViewSwitchName(int)",
          "createControlSurfaceEncoderFunctionSwitchLink(int)"})
        EXPECT_GE(meta->indexOfMethod(signature), 0) << signature;
}

} // namespace
