// The MIDI strip page's bridges on a running core, linked both ways to a
// stand-in surface MIDI strip: edited strings reach the strip's setting,
// the strip's settings and local flags reach the editor and the switch,
// and bad settings are refused or cleared.
#include "JTNet/Core/NetObjectPtr.h"
#include "TouchScreen/Forms/Processing/MIDIStripNetObject.h"

#include "QVTCommon/Protocol/MIDIStripProtocol.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/Control/CustomMIDIForm.h"
#include "Support/CoreHarness.h"
#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// The mute bridge uses two parameters of the strip, its string and its local flag; the fader's
// string is a third, so a test can tell whether a change reaches the right bridge.
constexpr UWORD STRIP_MUTE_SETTING = 0x1043;
constexpr UWORD STRIP_MUTE_LOCAL = 0x1046;
constexpr UWORD STRIP_FADER_SETTING = 0x103C;

class MIDIStripNetObjectTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The editors hold the on-screen keyboard, which the program makes
        // after its fonts.
        cProjectFontManager::Init(1.0f);
        cTouchScreenFontManager::Init(1.0f);
        mMuteForm = std::make_unique<cCustomMIDIForm>(20);
        mFaderForm = std::make_unique<cCustomMIDIForm>(20);
        mLocal = std::make_unique<cSwitchWidget>();
        {
            cSyscallPollLocker lock;
            mStrip = std::make_unique<cProbe>("Surface Strip, MIDI 01", 0x50);
            mMute =
                MakeNetObject<cMIDIStripNetObject>("Switch Mute Midi Strip UI Object", mMuteForm.get(), mLocal.get());
            mFader = MakeNetObject<cMIDIStripNetObject>("Fader Midi Strip UI Object", mFaderForm.get(), nullptr);
        }
        // The strip is addressed by name, so this string must match the one the probe was made
        // with above.
        mMute->LinkSetting("Surface Strip, MIDI 01", STRIP_MUTE_SETTING, 0);
        mMute->LinkIsLocal("Surface Strip, MIDI 01", STRIP_MUTE_LOCAL, 0);
        mFader->LinkSetting("Surface Strip, MIDI 01", STRIP_FADER_SETTING, 0);
        // Settling delivers the link requests to the strip, and clearing then drops them, so a
        // test counts its own traffic alone.
        ASSERT_TRUE(cCoreRunner::Settle());
        mStrip->Clear();
    }
    void TearDown() override
    {
        {
            cSyscallPollLocker lock;
            // The bridges, children of their forms, leave the router first.
            mMute.reset();
            mFader.reset();
            mMuteForm.reset();
            mFaderForm.reset();
            mStrip.reset();
        }
        // The switch goes after the mute bridge, which was given a plain pointer to it.
        mLocal.reset();
    }
    // Plays the strip's side: publishes a payload as a change of one parameter and returns once
    // the bridges and their widgets have had time to take it.
    void StripSends(UWORD parameter, const std::vector<UBYTE> &payload)
    {
        {
            cSyscallPollLocker lock;
            // The message is made one byte larger than the payload and then cut to its true
            // length: {2, 0xB0, 0x07} asks for 4 and sets 3.
            cJTNetMessage change(UWORD(payload.size() + 1));
            change.SetLength(UWORD(payload.size()));
            for (size_t i = 0; i < payload.size(); ++i)
                change.SetDataBufferUBYTE(payload[i], int(i));
            mStrip->Publish(parameter, change);
        }
        // The first settling carries the change through the core, the event loop then runs what
        // was queued for the widgets, and the second settling finishes whatever they sent in
        // answer.
        ASSERT_TRUE(cCoreRunner::Settle());
        QCoreApplication::processEvents();
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    // Returns the editor's string alone, without the count byte that leads it in a message.
    std::vector<UBYTE> Shown(const cCustomMIDIForm &form) const
    {
        std::vector<UBYTE> bytes;
        form.GetMIDIString(bytes, 20);
        return bytes;
    }

    // Declared first, so the core is built before the other members and destroyed after them.
    cCoreRunner mCore;
    std::unique_ptr<cCustomMIDIForm> mMuteForm;
    std::unique_ptr<cCustomMIDIForm> mFaderForm;
    std::unique_ptr<cSwitchWidget> mLocal;
    std::unique_ptr<cProbe> mStrip;
    tNetObjectPtr<cMIDIStripNetObject> mMute;  // a child of its form
    tNetObjectPtr<cMIDIStripNetObject> mFader; // a child of its form
};

TEST_F(MIDIStripNetObjectTest, EditedStringsReachTheStripsSettingCountFirst)
{
    struct sCase
    {
        QList<UBYTE> mEdited;
        std::vector<UBYTE> mSent;
    };
    // The long case edits the bytes 0 to 19 and expects 16 bytes sent: the count 15, then 0 to 14.
    // An empty string is still sent, as the single count 0.
    QList<UBYTE> twenty;
    std::vector<UBYTE> fifteen{15};
    for (int i = 0; i < 20; ++i)
    {
        twenty.append(UBYTE(i));
        if (i < 15)
            fifteen.push_back(UBYTE(i));
    }
    for (const sCase &c : {sCase{{0x90, 0x40, 0x7F}, {3, 0x90, 0x40, 0x7F}}, sCase{{}, {0}}, sCase{twenty, fifteen}})
    {
        mStrip->Clear();
        mMuteForm->AcceptEditedString(c.mEdited);
        ASSERT_TRUE(cCoreRunner::Settle());
        const std::vector<sReceived> sent = mStrip->ReceivedWithMethod(STRIP_MUTE_SETTING);
        // One edit must give exactly one message, which is why the strip is cleared for each case.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].mPayload, c.mSent);
    }
}

TEST_F(MIDIStripNetObjectTest, TheStripsSettingsAndLocalFlagReachTheEditorAndTheSwitch)
{
    StripSends(STRIP_MUTE_SETTING, {2, 0xB0, 0x07});
    EXPECT_EQ(Shown(*mMuteForm), (std::vector<UBYTE>{0xB0, 0x07}));
    EXPECT_TRUE(Shown(*mFaderForm).empty()) << "another parameter";
    StripSends(STRIP_MUTE_LOCAL, {1});
    EXPECT_EQ(mLocal->GetState(), 1);
    // Turning the switch sends the flag back.
    mStrip->Clear();
    mLocal->SetState(0);
    ASSERT_TRUE(cCoreRunner::Settle());
    const std::vector<sReceived> flags = mStrip->ReceivedWithMethod(STRIP_MUTE_LOCAL);
    ASSERT_EQ(flags.size(), 1u);
    EXPECT_EQ(flags[0].mPayload, std::vector<UBYTE>{0});

    StripSends(STRIP_FADER_SETTING, {1, 0xC0});
    EXPECT_EQ(Shown(*mFaderForm), std::vector<UBYTE>{0xC0});
}

TEST_F(MIDIStripNetObjectTest, ACountOutOfRangeClearsAndAShortPayloadIsRefused)
{
    // A known string goes in first, so that keeping it and clearing it look different.
    StripSends(STRIP_MUTE_SETTING, {2, 0xB0, 0x07});
    cTraceCollector traces;
    // Ten bytes announced, two carried: refused, the editor keeps its string.
    StripSends(STRIP_MUTE_SETTING, {10, 0x90, 0x40});
    EXPECT_EQ(traces.Count("MIDI setting of 10 bytes carries 2"), 1);
    EXPECT_EQ(Shown(*mMuteForm), (std::vector<UBYTE>{0xB0, 0x07}));
    // The count 16 is followed by sixteen bytes, so the payload is complete and the count alone,
    // one above the 15 an edit can send, makes the editor clear.
    std::vector<UBYTE> sixteen(17, 0x11);
    sixteen[0] = 16;
    StripSends(STRIP_MUTE_SETTING, sixteen);
    EXPECT_TRUE(Shown(*mMuteForm).empty());
}

// The strip is asked to list the bridge with the sync byte 255, linking and
// unlinking alike, so it brings the bridge up to date at once.
TEST_F(MIDIStripNetObjectTest, LinksAskTheStripWithTheFullSyncByte)
{
    constexpr UWORD STRIP_PAFL_SETTING = MIDIStripProtocol::P_PAFL_MESSAGE;
    constexpr UWORD STRIP_PAFL_LOCAL = MIDIStripProtocol::P_PAFL_IS_LOCAL;
    struct sCase
    {
        bool mLocal;
        UWORD mStripParameter;
        UBYTE mRemove;
        UWORD mRequest;
        UWORD mBridgeParameter;
    };
    // The rows run in order: each removal takes away the link the row before it made.
    const sCase cases[] = {
        {false, STRIP_PAFL_SETTING, 0, M_OBJECT_ADD_TO_INFORM_LIST, cMIDIStripNetObject::P_MIDI_SETTING},
        {false, STRIP_PAFL_SETTING, 1, M_OBJECT_REMOVE_FROM_INFORM_LIST, cMIDIStripNetObject::P_MIDI_SETTING},
        {true, STRIP_PAFL_LOCAL, 0, M_OBJECT_ADD_TO_INFORM_LIST, cMIDIStripNetObject::P_IS_LOCAL},
        {true, STRIP_PAFL_LOCAL, 1, M_OBJECT_REMOVE_FROM_INFORM_LIST, cMIDIStripNetObject::P_IS_LOCAL},
    };
    for (const sCase &c : cases)
    {
        mStrip->Clear();
        if (c.mLocal)
            mMute->LinkIsLocal("Surface Strip, MIDI 01", c.mStripParameter, c.mRemove);
        else
            mMute->LinkSetting("Surface Strip, MIDI 01", c.mStripParameter, c.mRemove);
        ASSERT_TRUE(cCoreRunner::Settle());
        const std::vector<sReceived> requests = mStrip->ReceivedWithMethod(c.mRequest);
        ASSERT_EQ(requests.size(), 1u) << c.mStripParameter << " remove " << int(c.mRemove);
        // Offsets into the request are in bytes: the bridge's parameter at 4, the strip's at 6 and
        // the sync byte last, at 9.
        ASSERT_EQ(requests[0].mPayload.size(), 10u);
        EXPECT_EQ(requests[0].Word(4), c.mBridgeParameter);
        EXPECT_EQ(requests[0].Word(6), c.mStripParameter);
        EXPECT_EQ(requests[0].mPayload[9], 0xFF) << c.mStripParameter << " remove " << int(c.mRemove);
    }
}
} // namespace
