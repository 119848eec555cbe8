// The user interface's channel names and colours against stand-ins for the
// rack's per-type objects on a running core: the sync links fill the store,
// the user's changes go out on the next tick, the units' changes are told
// and forwarded but never echoed, and bad input touches nothing.
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/ChannelNameColourProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UINameColourManager.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/TouchScreen/UIManagers/NameColourChangeListeners.h"
#include "Support/CoreHarness.h"
#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"

#include <QMutex>
#include <QMutexLocker>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{
// Runs cUINameColourManager on a live core with probes in place of the rack's objects, and reads
// results from both ends: the manager's getters and listeners on one side, the messages the probes
// recorded on the other. The fixture makes the probes before the manager, lets the links settle
// and passes one tick, so a test begins with input 1 named "Kick" and inputs and monitors coloured
// yellow. Tests then change values locally or post messages as if from a probe, and tick the core
// before looking for what was sent. Listeners live on the test's stack while the manager keeps
// plain pointers to them, so they are stopped before they go. The last part checks the static
// encoding and default functions, then stopping during a notice.
std::vector<UBYTE> NcmNameBytes(const char *text)
{
    // The field is 9 zero bytes and at most 8 are copied in, so a NUL always ends it: "Kick" gives
    // four letters and five zeros.
    std::vector<UBYTE> bytes(9, 0);
    std::memcpy(bytes.data(), text, std::min<size_t>(std::strlen(text), 8));
    return bytes;
}

// Reads up to the first NUL or the end of the payload, whichever comes first, so a payload without
// a NUL is not read past its end.
std::string NcmNameOf(const sReceived &received)
{
    const char *text = reinterpret_cast<const char *>(received.mPayload.data());
    return std::string(text, strnlen(text, received.mPayload.size()));
}

// A unit's per-type object: answers each colour sync link with colour 3,
// the sync link of its first name with `firstName` (none when null), and
// records what it is sent.
class cNameColourStandIn : public cProbe
{
public:
    // Methods from firstColour up are answered as colours, those below it as names. The name is
    // kept as a bare pointer, so the text must outlive the object; the fixture passes a literal.
    cNameColourStandIn(const char *name, UWORD parameters, UWORD firstColour, const char *firstName)
        : cProbe(name, parameters), mFirstColour(firstColour), mFirstName(firstName)
    {
    }
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override
    {
        // The base class runs first, before any early return, so links that get no answer here
        // still reach its bookkeeping, which the tests read as mSyncs.
        cProbe::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        std::vector<UBYTE> payload;
        // For the input object, with 0x1080 as first colour, method 0x10FF is answered with the
        // single byte 3, 0x1000 with the 9-byte name, and 0x1001 with nothing.
        if (sourceMethod >= mFirstColour)
            payload = {3};
        else if (sourceMethod == 0x1000 && mFirstName != nullptr)
            payload = NcmNameBytes(mFirstName);
        else
            return;
        // The answer goes to the object that asked, at its own method, with this object's handle
        // as the sender.
        SyscallSendMessage(MakeCoreMessage(connectionId, handle, GetHandle(), destinationMethod, payload));
    }

private:
    UWORD mFirstColour;
    const char *mFirstName;
};

// Keeps each notice in the order it came, with the key it was told for, so tests can check the
// count, the order and the addressee. One recorder can listen to names and colours at once.
class cNameColourRecorder : public cNameChangeListener, public cColourChangeListener
{
public:
    void NameChanged(sChannelStripKey key, QString name) override
    {
        // The lock lets a test read the lists while a notice comes in on another thread.
        QMutexLocker lock(&mMutex);
        mNames.push_back({key, name});
    }
    void ColourChanged(sChannelStripKey key, eLCDBacklightColours colour) override
    {
        QMutexLocker lock(&mMutex);
        mColours.push_back({key, colour});
    }
    // Returns a copy made under the lock, so the caller can look through it while more notices
    // arrive.
    std::vector<std::pair<sChannelStripKey, QString>> Names()
    {
        QMutexLocker lock(&mMutex);
        return mNames;
    }
    std::vector<std::pair<sChannelStripKey, eLCDBacklightColours>> Colours()
    {
        QMutexLocker lock(&mMutex);
        return mColours;
    }

private:
    QMutex mMutex;
    std::vector<std::pair<sChannelStripKey, QString>> mNames;
    std::vector<std::pair<sChannelStripKey, eLCDBacklightColours>> mColours;
};

// Channel indexes count from 0, so input 1 is index 0 and its name is parameter 0x1000. Inputs 1
// and 2 are also the halves of the first stereo pair.
constexpr sChannelStripKey NCM_INPUT_1{INPUT_CHANNEL, 0};
constexpr sChannelStripKey NCM_INPUT_2{INPUT_CHANNEL, 1};

class UINameColourManager : public testing::Test
{
protected:
    void SetUp() override
    {
        {
            // One hold of the dispatch lock covers making every object and asking for the screen's
            // link, so the core sees the set complete. The block ends before Settle, because the
            // links are made only once the lock is free.
            cSyscallPollLocker lock;
            // 256 parameters: 128 names from 0x1000 to 0x107F, then 128 colours from 0x1080 to
            // 0x10FF. Only the first name gets an answer.
            mInputs.reset(new cNameColourStandIn(ChannelNameColourProtocol::INPUT_OBJECT, 256, 0x1080, "Kick"));
            // Four parameters: two names at 0x1000 and 0x1001, then two colours from 0x1002. The
            // null name leaves the names unanswered, so the wedge and IEM keep "NoName".
            mMonitors.reset(new cNameColourStandIn(ChannelNameColourProtocol::MONITOR_OBJECT, 4, 0x1002, nullptr));
            // The other per-type objects, silent.
            for (const char *name :
                 {ChannelNameColourProtocol::MONO_GROUP_OBJECT, ChannelNameColourProtocol::STEREO_GROUP_OBJECT,
                  ChannelNameColourProtocol::MONO_AUX_OBJECT, ChannelNameColourProtocol::STEREO_AUX_OBJECT,
                  ChannelNameColourProtocol::MONO_FX_SEND_OBJECT, ChannelNameColourProtocol::STEREO_FX_SEND_OBJECT,
                  ChannelNameColourProtocol::MAIN_OBJECT, ChannelNameColourProtocol::MONO_MATRIX_OBJECT,
                  ChannelNameColourProtocol::STEREO_MATRIX_OBJECT, ChannelNameColourProtocol::FX_RETURN_OBJECT,
                  ChannelNameColourProtocol::DCA_OBJECT, ChannelNameColourProtocol::MIDI_STRIP_OBJECT})
                mSilent.emplace_back(new cProbe(name, 128));
            mManager.reset(new cUINameColourManager);
            // Another screen, following input 1's name through the manager.
            mScreen.reset(new cListener("Other Screen", 2));
            // The manager is the source and the screen the destination, so the screen hears what
            // the manager passes on, not what the rack's object sends.
            RequestParameterLink(cUINameColourManager::OBJECT_NAME, 0x1000, "Other Screen", 0x1000, false, false);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
        // A tick goes by before the test body, so that work put off to a tick during start-up is
        // not taken for the test's own.
        ASSERT_TRUE(cCoreRunner::Tick());
    }
    void TearDown() override
    {
        {
            // The objects go under the dispatch lock, so no message is being delivered to one
            // while it is destroyed. The manager goes first, while the objects it is linked to
            // still stand, and the core goes last, outside the lock.
            cSyscallPollLocker lock;
            mManager.reset();
            mInputs.reset();
            mMonitors.reset();
            mScreen.reset();
            mSilent.clear();
        }
        mCore.reset();
    }
    // Looks at the input object alone; a message sent to another type's object does not show here.
    std::vector<sReceived> SentToRack(UWORD method) { return mInputs->ReceivedWithMethod(method); }

    // Made with the fixture, before SetUp builds objects on it. Being declared first, it is also
    // destroyed after the other members.
    std::unique_ptr<cCoreRunner> mCore{new cCoreRunner};
    std::unique_ptr<cNameColourStandIn> mInputs;
    std::unique_ptr<cNameColourStandIn> mMonitors;
    tNetObjectPtr<cUINameColourManager> mManager;
    std::unique_ptr<cListener> mScreen;
    std::vector<std::unique_ptr<cProbe>> mSilent;
};

TEST_F(UINameColourManager, TheSyncLinksFillTheStoreAndEachParameterIsLinkedOnce)
{
    EXPECT_EQ(mManager->GetName(NCM_INPUT_1), QStringLiteral("Kick"));
    EXPECT_EQ(mManager->GetLCDBacklightColour(NCM_INPUT_1), LCD_BACKLIGHT_YELLOW);
    // Input 128 is the last of its block: its colour parameter is 0x1080 + 127 = 0x10FF, so this
    // catches a fill that stops short.
    EXPECT_EQ(mManager->GetLCDBacklightColour({INPUT_CHANNEL, 127}), LCD_BACKLIGHT_YELLOW);
    EXPECT_EQ(mManager->GetQColor({INPUT_CHANNEL, 127}), QColor(0xF2, 0xE7, 0x5F));
    EXPECT_EQ(mManager->GetName({DCA_CHANNEL, 3}), QStringLiteral("NoName")) << "no DCA object answered";
    // 256 sync links to the input object, 4 to the monitor object.
    EXPECT_EQ(mInputs->mSyncs.size(), 256u);
    EXPECT_EQ(mMonitors->mSyncs.size(), 4u);
    // The wedge's and IEM's names come from the rack only: no link back.
    cSyscallPollLocker lock;
    // The inform list counts who is told when a parameter changes, so 0 means that a change of the
    // wedge's name would be sent to nobody.
    EXPECT_EQ(mManager->GetNumberOfInformListItems(cUINameColourManager::P_WEDGE_NAMES), 0);
    EXPECT_EQ(mManager->GetNumberOfInformListItems(cUINameColourManager::P_WEDGE_COLOURS), 1);
    // 0x107F is the name of input 128, which only the rack follows. Input 1's name would not do
    // here, as the other screen follows it too.
    EXPECT_EQ(mManager->GetNumberOfInformListItems(0x107F), 1);
}

TEST_F(UINameColourManager, ALocalRenameIsToldAtOnceAndSentOnTheNextTick)
{
    cNameColourRecorder listener;
    mManager->ListenToNameChanges(&listener, NCM_INPUT_1);
    // The second call for the same listener and key adds nothing, so each change is told to it
    // once.
    mManager->ListenToNameChanges(&listener, NCM_INPUT_1);
    EXPECT_EQ(mManager->GetNameListeners(NCM_INPUT_1).size(), 1);
    mInputs->Clear();

    mManager->SetName(NCM_INPUT_1, QStringLiteral("Snare"));
    // No tick or wait comes before this check: the listener is told inside SetName itself.
    ASSERT_EQ(listener.Names().size(), 1u);
    EXPECT_EQ(listener.Names()[0].second, QStringLiteral("Snare"));
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(SentToRack(0x1000).empty()) << "sent before the tick";

    // A second change before the tick does not replace the first. Two messages go out, and both
    // carry "Tom", since the name is read when it is sent and not when the change is made.
    mManager->SetName(NCM_INPUT_1, QStringLiteral("Tom"));
    ASSERT_TRUE(cCoreRunner::Tick());
    const std::vector<sReceived> sent = SentToRack(0x1000);
    ASSERT_EQ(sent.size(), 2u) << "one message per change";
    for (const sReceived &message : sent)
    {
        EXPECT_EQ(message.mPayload.size(), 9u);
        EXPECT_EQ(NcmNameOf(message), "Tom");
    }

    // The same name again sends and tells nothing.
    mManager->SetName(NCM_INPUT_1, QStringLiteral("Tom"));
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_EQ(SentToRack(0x1000).size(), 2u);
    // Two in all: one for "Snare" and one for "Tom".
    EXPECT_EQ(listener.Names().size(), 2u);
    mManager->StopListeningToNameChanges(&listener, NCM_INPUT_1);
}

TEST_F(UINameColourManager, ANameFromTheRackIsToldAndForwardedButNeverEchoed)
{
    cNameColourRecorder listener;
    mManager->ListenToNameChanges(&listener, NCM_INPUT_1);
    mInputs->Clear();
    mScreen->Clear();
    // The last argument is the sender. Giving the input object's handle makes this a change from
    // the rack, which must not go back there.
    ASSERT_TRUE(cCoreRunner::Post(mManager->GetHandle(), 0x1000, NcmNameBytes("Vox"), mInputs->GetHandle()));
    EXPECT_EQ(mManager->GetName(NCM_INPUT_1), QStringLiteral("Vox"));
    ASSERT_EQ(listener.Names().size(), 1u);
    ASSERT_EQ(mScreen->ReceivedWithMethod(0x1000).size(), 1u);
    EXPECT_EQ(NcmNameOf(mScreen->ReceivedWithMethod(0x1000)[0]), "Vox");
    // Local changes leave on a tick, so an echo could show only after one has passed; checking
    // earlier would prove nothing.
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_TRUE(SentToRack(0x1000).empty()) << "echoed to its sender";

    // A repeat changes nothing but is still forwarded.
    ASSERT_TRUE(cCoreRunner::Post(mManager->GetHandle(), 0x1000, NcmNameBytes("Vox"), mInputs->GetHandle()));
    EXPECT_EQ(listener.Names().size(), 1u);
    EXPECT_EQ(mScreen->ReceivedWithMethod(0x1000).size(), 2u);
    mManager->StopListeningToNameChanges(&listener, NCM_INPUT_1);
}

// A whole type's names and colours as stored: the right half of a stereo
// pair gives its own entry; a type not held gives nothing.
TEST_F(UINameColourManager, ATypesNamesAndColoursComeWholeAndATypeNotHeldGivesNone)
{
    ASSERT_TRUE(cCoreRunner::Post(mManager->GetHandle(), 0x1000, NcmNameBytes("Vox"), mInputs->GetHandle()));
    mManager->SetColour(NCM_INPUT_1, LCD_BACKLIGHT_BLUE);
    sInputConfigurationSettings pairs;
    // Entry 0 joins inputs 1 and 2, with input 1 as the left half.
    pairs.mStereo[0] = 1;
    mManager->SetInputConfiguration(pairs);
    struct sCase
    {
        const char *mWhat;
        eChannelStripType mType;
        bool mHeld;
    };
    const sCase cases[] = {{"inputs", INPUT_CHANNEL, true}, {"mono groups", MONO_GROUP_CHANNEL, true},
                           {"a type not held", eChannelStripType(99), false}};
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        const QVector<QString> names = mManager->GetNames(c.mType);
        const QVector<eLCDBacklightColours> colours = mManager->GetColours(c.mType);
        // An unknown type gives an empty list and not one of default names, and the name and
        // colour lists have the same length for each type.
        EXPECT_EQ(names.isEmpty(), !c.mHeld);
        EXPECT_EQ(colours.size(), names.size());
        // The last entry can be compared with GetName because it belongs to no pair. For input 2
        // the two differ: the list gives the stored entry, GetName the left half's.
        if (c.mHeld)
            EXPECT_EQ(names.last(), mManager->GetName(c.mType, UBYTE(names.size() - 1)));
    }
    const QVector<QString> inputs = mManager->GetNames(INPUT_CHANNEL);
    ASSERT_GE(inputs.size(), 2);
    EXPECT_EQ(inputs[0], QStringLiteral("Vox"));
    EXPECT_NE(inputs[1], QStringLiteral("Vox")) << "the right half's own entry";
    EXPECT_EQ(mManager->GetColours(INPUT_CHANNEL).at(0), LCD_BACKLIGHT_BLUE);
    mManager->SetInputConfiguration(sInputConfigurationSettings());
}

TEST_F(UINameColourManager, AStereoPairShowsItsLeftHalfOnBothHalves)
{
    cNameColourRecorder right;
    mManager->ListenToNameChanges(&right, NCM_INPUT_2);
    mManager->ListenToColourChanged(&right, NCM_INPUT_2);
    sInputConfigurationSettings pairs;
    pairs.mStereo[0] = 1;
    mManager->SetInputConfiguration(pairs);
    // Pairing copies nothing. The read of input 2 is turned to input 1's entry for as long as the
    // pair stands.
    EXPECT_EQ(mManager->GetName(NCM_INPUT_2), QStringLiteral("Kick"));

    mManager->SetName(NCM_INPUT_1, QStringLiteral("Keys"));
    mManager->SetColour(NCM_INPUT_1, LCD_BACKLIGHT_BLUE);
    // One notice, though the listener follows only input 2 and the change was made to input 1. The
    // count also shows that pairing alone told it nothing. The key it gets is the one it listens
    // to.
    ASSERT_EQ(right.Names().size(), 1u);
    EXPECT_EQ(right.Names()[0].first, NCM_INPUT_2);
    EXPECT_EQ(right.Names()[0].second, QStringLiteral("Keys"));
    ASSERT_EQ(right.Colours().size(), 1u);
    EXPECT_EQ(mManager->GetLCDBacklightColour(NCM_INPUT_2), LCD_BACKLIGHT_BLUE);

    mManager->SetInputConfiguration(sInputConfigurationSettings());
    EXPECT_EQ(mManager->GetName(NCM_INPUT_2), QStringLiteral("NoName")) << "the right half keeps its own entry";
    mManager->StopListeningToNameChanges(&right, NCM_INPUT_2);
    mManager->StopListeningToColourChanged(&right, NCM_INPUT_2);
}

TEST_F(UINameColourManager, ReadsAndChangesOfEveryKindOfKey)
{
    struct sCase
    {
        const char *mWhat;
        sChannelStripKey mKey;
        const char *mAfterReset; // null: the name stays
        int mTraces;             // of a read
    };
    // A reset name is the index plus one, so {DCA_CHANNEL, 23} becomes "24". The wedge and IEM are
    // valid keys whose names stay as they are, with no trace. DCA index 24 is a mute group and
    // main index 6 lies past the last main, so reading either leaves one trace.
    const sCase cases[] = {
        {"input 1", NCM_INPUT_1, "1", 0},
        {"main 3", {MAIN_CHANNEL, 2}, "3", 0},
        {"stereo matrix 32", {STEREO_MATRIX_CHANNEL, 31}, "32", 0},
        {"DCA 24", {DCA_CHANNEL, 23}, "24", 0},
        {"MIDI strip 32", {MIDI_STRIP_CHANNEL, 31}, "32", 0},
        {"wedge", {MONO_WEDGE_CHANNEL, 0}, nullptr, 0},
        {"IEM", {STEREO_IEM_CHANNEL, 0}, nullptr, 0},
        {"mute group 1", {DCA_CHANNEL, 24}, nullptr, 1},
        {"main 7", {MAIN_CHANNEL, 6}, nullptr, 1},
        {"type 9", {eChannelStripType(9), 0}, nullptr, 1},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        const QString before = mManager->GetName(c.mKey);
        mManager->ResetName(c.mKey);
        // Collecting starts after the first read and the reset, so only the traces of the next
        // read are counted.
        cTraceCollector traces;
        const QString after = mManager->GetName(c.mKey);
        EXPECT_EQ(traces.Count(QStringLiteral("Unhandled channel strip type")), c.mTraces);
        EXPECT_EQ(after, c.mAfterReset ? QString::fromLatin1(c.mAfterReset) : before);
    }
    EXPECT_EQ(mManager->GetName(UNUSED_CHANNEL_KEY), QStringLiteral("Unused"));
    EXPECT_EQ(mManager->GetName({MONO_WEDGE_CHANNEL, 0}), QStringLiteral("NoName"));
    // The wedge's name belongs to the rack, so a local SetName has no effect.
    mManager->SetName({MONO_WEDGE_CHANNEL, 0}, QStringLiteral("Mine"));
    EXPECT_EQ(mManager->GetName({MONO_WEDGE_CHANNEL, 0}), QStringLiteral("NoName"));
    // The wedge's colour can be set, and is sent.
    mManager->SetColour({MONO_WEDGE_CHANNEL, 0}, LCD_BACKLIGHT_WHITE);
    ASSERT_TRUE(cCoreRunner::Tick());
    ASSERT_EQ(mMonitors->ReceivedWithMethod(0x1002).size(), 1u);
    // White is code 7, and 0x1002 is the monitor object's first colour.
    EXPECT_EQ(mMonitors->ReceivedWithMethod(0x1002)[0].mPayload, std::vector<UBYTE>{7});

    cNameColourRecorder listener;
    {
        cTraceCollector traces;
        mManager->ListenToNameChanges(&listener, {DCA_CHANNEL, 24});
        EXPECT_EQ(traces.Count(QStringLiteral("Cannot Listen to name changes for Mute Groups")), 1);
    }
    EXPECT_TRUE(mManager->GetNameListeners({DCA_CHANNEL, 24}).isEmpty());
}

TEST_F(UINameColourManager, MalformedMessagesAreRefusedAndTouchNothing)
{
    // Cleared so that the check after each bad message sees anything forwarded because of it; a
    // refused message must not reach the other screen either.
    mScreen->Clear();
    // A fatal failure inside a helper ends only the helper, so this macro is needed to end the
    // test as well.
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(
        mManager->GetHandle(),
        {{"an empty name", 0x1000, {}}, {"an empty colour", 0x1080, {}}},
        [this] {
            EXPECT_EQ(mManager->GetName(NCM_INPUT_1), QStringLiteral("Kick"));
            EXPECT_EQ(mManager->GetLCDBacklightColour(NCM_INPUT_1), LCD_BACKLIGHT_YELLOW);
            EXPECT_TRUE(mScreen->Received().empty());
        }));
    // A name without its NUL is read to at most 8 bytes.
    ASSERT_TRUE(cCoreRunner::Post(mManager->GetHandle(), 0x1000, {'L', 'o', 'n', 'g', 'N', 'a', 'm', 'e', 'X', 'Y'},
                                  mInputs->GetHandle()));
    // Ten bytes were sent with no NUL among them; the first eight are kept and "XY" is dropped.
    EXPECT_EQ(mManager->GetName(NCM_INPUT_1), QStringLiteral("LongName"));
}

// The units keep any colour byte: one above 7 is taken, told and passed on
// like any other, and shown as off.
TEST_F(UINameColourManager, AColourAboveSevenFromTheUnitIsKeptAndShownAsOff)
{
    cNameColourRecorder listener;
    mManager->ListenToColourChanged(&listener, NCM_INPUT_1);
    mManager->ListenToColourChanged(&listener, {STEREO_IEM_CHANNEL, 0});
    {
        cSyscallPollLocker lock;
        // Input 1's colour goes to the screen's second parameter, 0x1001, so that it is not mixed
        // with the name that already arrives at 0x1000.
        RequestParameterLink(cUINameColourManager::OBJECT_NAME, 0x1080, "Other Screen", 0x1001, false, false);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    // Cleared once the new link has settled, so the single message counted below is the one for
    // colour 8.
    mScreen->Clear();
    cTraceCollector traces;
    ASSERT_TRUE(cCoreRunner::Post(mManager->GetHandle(), 0x1080, {8}, mInputs->GetHandle()));
    ASSERT_TRUE(cCoreRunner::Post(mManager->GetHandle(), 0x13DF, {255}, mMonitors->GetHandle()));
    EXPECT_EQ(traces.Count(QString()), 0) << "no trace at all";
    EXPECT_EQ(mManager->GetLCDBacklightColour(NCM_INPUT_1), eLCDBacklightColours(8));
    EXPECT_EQ(mManager->GetLCDBacklightColour({STEREO_IEM_CHANNEL, 0}), eLCDBacklightColours(255));
    // One notice for input 1 and one for the IEM, in the order they were posted.
    ASSERT_EQ(listener.Colours().size(), 2u);
    EXPECT_EQ(listener.Colours()[0].second, eLCDBacklightColours(8));
    ASSERT_EQ(mScreen->ReceivedWithMethod(0x1001).size(), 1u);
    EXPECT_EQ(mScreen->ReceivedWithMethod(0x1001)[0].mPayload, std::vector<UBYTE>{8});
    // Only the shown colour falls back to off. The getters above still return the codes 8 and 255
    // as they came.
    for (eLCDBacklightColours shown : {eLCDBacklightColours(8), eLCDBacklightColours(9), eLCDBacklightColours(255)})
        EXPECT_EQ(cUINameColourManager::DisplayColour(shown), cUINameColourManager::DisplayColour(LCD_BACKLIGHT_OFF))
            << int(shown);
    EXPECT_EQ(mManager->GetQColor(NCM_INPUT_1), QColor(45, 45, 45));
    mManager->StopListeningToColourChanged(&listener, NCM_INPUT_1);
    mManager->StopListeningToColourChanged(&listener, {STEREO_IEM_CHANNEL, 0});
}

// A colour set on screen is taken like one from the units, whatever its
// code; a key of a type that has no colours is passed over without a line.
TEST_F(UINameColourManager, AnyColourSetOnScreenIsTakenAndSentAndATypeWithoutColoursIsQuiet)
{
    mInputs->Clear();
    cTraceCollector traces;
    mManager->SetColour(NCM_INPUT_2, eLCDBacklightColours(8));
    mManager->SetColour(UNUSED_CHANNEL_KEY, LCD_BACKLIGHT_RED);
    mManager->SetColour({eChannelStripType(9), 0}, LCD_BACKLIGHT_RED);
    // Runs the tasks directly, without waiting for a tick. Type 17 is one past the last type, 16.
    mManager->PerformColourTasks({cUINameColourManager::sUINCMColourTask(UNUSED_CHANNEL_KEY),
                                  cUINameColourManager::sUINCMColourTask({eChannelStripType(17), 3})});
    EXPECT_EQ(traces.Count(QString()), 0) << "no trace at all";
    EXPECT_EQ(mManager->GetLCDBacklightColour(NCM_INPUT_2), eLCDBacklightColours(8));
    ASSERT_TRUE(cCoreRunner::Tick());
    // Input 2's colour is 0x1080 + 1 = 0x1081.
    ASSERT_EQ(SentToRack(0x1081).size(), 1u);
    EXPECT_EQ(SentToRack(0x1081)[0].mPayload, std::vector<UBYTE>{8});
    // A channel past its type's count is still reported.
    mManager->SetColour({MAIN_CHANNEL, 6}, LCD_BACKLIGHT_RED);
    // Here the type does have colours and only the index is too high, so it gets a trace line
    // where a type without colours gets none.
    EXPECT_EQ(traces.Count(QStringLiteral("no such channel")), 1);
}

TEST(UINameColourManagerNames, AreSentAsUTF8CutOnACharacterBoundary)
{
    struct sCase
    {
        QString mName;
        QByteArray mSent;
    };
    // The field holds 8 bytes and a NUL, and a character that does not fit whole is left out.
    // "Bass Gtä" takes 7 + 2 = 9 bytes, so ä goes and 7 bytes remain; five Ä take 10 bytes, so
    // four of them fill the 8 exactly.
    const sCase cases[] = {
        {QStringLiteral("Kick"), QByteArray("Kick")},
        {QStringLiteral("Overheads"), QByteArray("Overhead")},
        {QString::fromUtf8("Grüße"), QString::fromUtf8("Grüße").toUtf8()},          // 7 bytes
        {QString::fromUtf8("Bass Gtä"), QByteArray("Bass Gt")},                       // ä would end at byte 9
        {QString::fromUtf8("ÄÄÄÄÄ"), QString::fromUtf8("ÄÄÄÄ").toUtf8()},            // 2-byte characters
        {QString(), QByteArray()},
    };
    for (const sCase &c : cases)
    {
        const std::array<char, 9> field = cUINameColourManager::EncodeName(c.mName);
        EXPECT_EQ(QByteArray(field.data()), c.mSent) << c.mName.toStdString();
        // Even a name that fills all 8 bytes leaves the ninth as its NUL.
        EXPECT_EQ(field[8], 0);
    }
}

TEST(UINameColourManagerNames, DefaultsFollowTheStripType)
{
    // Indexed by the numeric value of the strip type, 0 to 16, so the order here must follow the
    // enum.
    const eLCDBacklightColours expected[17] = {
        LCD_BACKLIGHT_OFF,    LCD_BACKLIGHT_GREEN, LCD_BACKLIGHT_BLUE,    LCD_BACKLIGHT_BLUE,    LCD_BACKLIGHT_CYAN,
        LCD_BACKLIGHT_CYAN,   LCD_BACKLIGHT_CYAN,  LCD_BACKLIGHT_CYAN,    LCD_BACKLIGHT_YELLOW,  LCD_BACKLIGHT_OFF,
        LCD_BACKLIGHT_MAGENTA, LCD_BACKLIGHT_MAGENTA, LCD_BACKLIGHT_GREEN, LCD_BACKLIGHT_RED,    LCD_BACKLIGHT_RED,
        LCD_BACKLIGHT_RED,    LCD_BACKLIGHT_WHITE};
    for (int type = 0; type <= 16; ++type)
        EXPECT_EQ(cUINameColourManager::DefaultColour(eChannelStripType(type)), expected[type]) << type;
    EXPECT_EQ(cUINameColourManager::DefaultName({FX_RETURN_CHANNEL, 4}), QStringLiteral("5"));
    EXPECT_EQ(cUINameColourManager::DefaultName({MONO_WEDGE_CHANNEL, 0}), QStringLiteral("NoName"));
    EXPECT_EQ(cUINameColourManager::DisplayColour(LCD_BACKLIGHT_OFF), QColor(45, 45, 45));
    EXPECT_EQ(cUINameColourManager::DisplayColour(LCD_BACKLIGHT_WHITE), QColor(0xE6, 0xE7, 0xE8));
    // Index 31 is the last MIDI strip. Its colour lies 0x20, or 32, past its name, as an input's
    // colour lies 128 past its name.
    EXPECT_EQ(cUINameColourManager::NameParameter({MIDI_STRIP_CHANNEL, 31}), 0x13FF);
    EXPECT_EQ(cUINameColourManager::ColourParameter({MIDI_STRIP_CHANNEL, 31}), 0x141F);
    // 0 means that the key has no name parameter; a mute group has none.
    EXPECT_EQ(cUINameColourManager::NameParameter({DCA_CHANNEL, 24}), 0);
}

// Stops another listener of the same channel from inside its own notice.
class cStoppingListener : public cNameChangeListener
{
public:
    cStoppingListener(cUINameColourManager &manager, cNameChangeListener &other) : mManager(manager), mOther(other) {}
    // Calls back into the manager on the thread that is giving the notice, so the manager has to
    // accept a stop in the middle of its round without waiting for itself.
    void NameChanged(sChannelStripKey key, QString) override { mManager.StopListeningToNameChanges(&mOther, key); }

private:
    cUINameColourManager &mManager;
    cNameChangeListener &mOther;
};

TEST_F(UINameColourManager, AListenerStoppedDuringABatchHearsNoMoreOfIt)
{
    cNameColourRecorder later;
    cStoppingListener first(*mManager, later);
    // The order matters: listeners are told in the order they were added, so the first one stops
    // the later one before its turn comes.
    mManager->ListenToNameChanges(&first, NCM_INPUT_1);
    mManager->ListenToNameChanges(&later, NCM_INPUT_1);

    mManager->SetName(NCM_INPUT_1, QStringLiteral("Snare"));
    EXPECT_TRUE(later.Names().empty()) << "told after it stopped listening";
    // Only the stopped listener is gone; the one that did the stopping stays on the list.
    EXPECT_TRUE(mManager->GetNameListeners(NCM_INPUT_1) == QList<cNameChangeListener *>{&first});
    mManager->StopListeningToNameChanges(&first, NCM_INPUT_1);
}

// Holds its notice until released, so a stop can meet it running.
class cHeldListener : public cColourChangeListener
{
public:
    void ColourChanged(sChannelStripKey, eLCDBacklightColours) override
    {
        mEntered = true;
        // The wait ends after about 5 seconds, 1000 sleeps of 5 ms, even if nobody releases it, so
        // a failing test does not hang.
        for (int waited = 0; !mRelease && waited < 5000; waited += 5)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        mLeft = true;
    }
    // Atomic because the notice runs on one thread while the test and the stopping thread read or
    // set these flags.
    std::atomic<bool> mEntered{false};
    std::atomic<bool> mRelease{false};
    std::atomic<bool> mLeft{false};
};

TEST_F(UINameColourManager, StoppingWaitsForANoticeRunningOnAnotherThread)
{
    cHeldListener held;
    mManager->ListenToColourChanged(&held, NCM_INPUT_1);
    // SetColour gives the notice on the thread that calls it and stays inside it until the
    // release, so it needs a thread of its own.
    std::thread changer([this]() { mManager->SetColour(NCM_INPUT_1, LCD_BACKLIGHT_BLUE); });
    for (int waited = 0; !held.mEntered && waited < 5000; waited += 5)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(held.mEntered);

    std::atomic<bool> stopped{false};
    // A plain bool is enough: the stopping thread writes it and the test reads it only after
    // joining that thread.
    bool leftWhenStopped = false;
    std::thread stopper(
        [&]()
        {
            mManager->StopListeningToColourChanged(&held, NCM_INPUT_1);
            // Read straight after the stop returns, so it tells whether the notice had finished by
            // then.
            leftWhenStopped = held.mLeft;
            stopped = true;
        });
    // Gives the stop time to return too early. The notice is still held, so a correct stop cannot
    // have returned, however long this takes within the 5 seconds.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(stopped) << "the stop returned while the notice was still running";
    // Released before the joins, since both threads wait for the notice to end.
    held.mRelease = true;
    stopper.join();
    changer.join();
    EXPECT_TRUE(stopped);
    EXPECT_TRUE(leftWhenStopped);
}
} // namespace
