// The MIDI strip page on the real channel model, offscreen, linked over a
// running core to stand-in surface MIDI strips: its rows, the links that
// follow the selected MIDI strip, and messages and local flags both ways.
#include "TouchScreen/Forms/Processing/MIDIStripForm.h"

#include "QVTCommon/Protocol/MIDIStripProtocol.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Forms/Processing/MIDIStripNetObject.h"
#include "TouchScreen/Forms/Setup/Control/CustomMIDIForm.h"

#include "Support/QtPrinters.h"
#include "TouchScreen/Forms/FormTestControlData.h"
#include "TouchScreen/Core/TouchScreenModel.h"

#include <gtest/gtest.h>

#include <QTest>

#include <memory>

namespace
{
namespace P = MIDIStripProtocol;

// The strip's parameters the page links, with whether each is a local flag.
const UWORD LINKED[] = {P::P_FADER_MESSAGE,
                        P::P_GAIN_ROTARY_MESSAGE,
                        P::P_PAN_ROTARY_MESSAGE,
                        P::P_CUSTOM_ROTARY_MESSAGE,
                        P::P_CUSTOM_ROTARY_MESSAGE + 1,
                        P::P_CUSTOM_ROTARY_MESSAGE + 2,
                        P::P_CUSTOM_ROTARY_MESSAGE + 3,
                        P::P_MUTE_MESSAGE,
                        P::P_PAFL_MESSAGE,
                        P::P_MIX_MESSAGE,
                        P::P_MUTE_IS_LOCAL,
                        P::P_PAFL_IS_LOCAL,
                        P::P_MIX_IS_LOCAL};

class MIDIStripFormTest : public testing::Test
{
protected:
    void SetUp() override
    {
        mModel = std::make_unique<cTouchScreenModel>(1.0);
        {
            // The strips are made with the core's polling held off, and the lock is released
            // before the form is built.
            cSyscallPollLocker lock;
            // Strip names count from one with two digits, so channel number 2 belongs to MIDI 03
            // and number 3 to MIDI 04.
            mStrip3 = std::make_unique<cProbe>("Surface Strip, MIDI 03", 96);
            mStrip4 = std::make_unique<cProbe>("Surface Strip, MIDI 04", 96);
        }
        mForm = std::make_unique<cMIDIStripForm>(FormTestControlData(), nullptr);
    }
    void TearDown() override
    {
        // Teardown runs in reverse: the form goes while its strips still exist, then the strips
        // under the lock, and the model last.
        mForm.reset();
        {
            cSyscallPollLocker lock;
            mStrip3.reset();
            mStrip4.reset();
        }
        mModel.reset();
    }
    static void Select(eChannelStripType type, UBYTE number)
    {
        cTouchScreenModel::Holder()->SetSelectedChannel(cTouchScreenModel::Channel(type, number));
        // A failed assertion in a helper ends the helper alone; the calling test carries on with
        // its own checks.
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    static int Listeners(cProbe &strip, UWORD parameter)
    {
        cSyscallPollLocker lock;
        return strip.GetNumberOfInformListItems(parameter);
    }
    // Adds up the listeners over the LINKED parameters, ten messages and three local flags. A page
    // linked once to each gives 13, and one that linked everything twice would give 26.
    static int LinkedCount(cProbe &strip)
    {
        int count = 0;
        for (UWORD parameter : LINKED)
            count += Listeners(strip, parameter);
        return count;
    }
    void StripSends(cProbe &strip, UWORD parameter, const std::vector<UBYTE> &payload)
    {
        {
            // The lock covers building and publishing the message and ends with the block, so the
            // core is not held when it is asked to settle.
            cSyscallPollLocker lock;
            // The buffer is one byte larger than the payload, so even an empty payload gets a
            // buffer, while SetLength gives the true length.
            cJTNetMessage change(UWORD(payload.size() + 1));
            change.SetLength(UWORD(payload.size()));
            for (size_t i = 0; i < payload.size(); ++i)
                change.SetDataBufferUBYTE(payload[i], int(i));
            strip.Publish(parameter, change);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }

    // Declared first and so destroyed last, which keeps the images in place for the whole life of
    // the form's switches.
    cFormTestSwitchImages mSwitchImages;
    std::unique_ptr<cTouchScreenModel> mModel;
    std::unique_ptr<cProbe> mStrip3;
    std::unique_ptr<cProbe> mStrip4;
    std::unique_ptr<cMIDIStripForm> mForm;
};

TEST_F(MIDIStripFormTest, ItHasTenRowsWithTheirEditorsObjectsAndLocalSwitches)
{
    EXPECT_EQ(mForm->objectName(), "MIDIStripForm");
    EXPECT_EQ(mForm->GetHelpName(), "MIDIStrip");
    EXPECT_EQ(mForm->GetMainPanel()->geometry(), QRect(10, 10, 770, 540));
    struct sRowCase
    {
        cMIDIStripForm::eRow mRow;
        const char *mLabel;
        const char *mEditor;
        const char *mObject;
        int mY;
        // Null for a row that must have no local switch.
        const char *mLocalSwitch;
    };
    // Five of the ten rows, with and without a local switch. Labels count the custom rotaries from
    // one but object names from zero, so Custom 3 Rotary goes with RotaryCustomMIDIEditForm2.
    const sRowCase rows[] = {
        {cMIDIStripForm::ROW_FADER, "Fader", "FaderMIDIEditForm", "Fader Midi Strip UI Object", 28, nullptr},
        {cMIDIStripForm::ROW_PAN_ROTARY, "Pan Rotary", "RotaryPanMIDIEditForm", "Rotary Pan Midi Strip UI Object", 137,
         nullptr},
        {cMIDIStripForm::ROW_CUSTOM_ROTARY_3, "Custom 3 Rotary", "RotaryCustomMIDIEditForm2",
         "Rotary Custom 2 Midi Strip UI Object", 278, nullptr},
        {cMIDIStripForm::ROW_MIX_SWITCH, "Mix Switch", "SwitchMixMIDIEditForm", "Switch Mix Midi Strip UI Object", 434,
         "MixIsLocalSwitch"},
        {cMIDIStripForm::ROW_PAFL_SWITCH, "PAFL Switch", "SwitchPAFLMIDIEditForm", "Switch PAFL Midi Strip UI Object",
         481, "PAFLIsLocalSwitch"},
    };
    for (const sRowCase &row : rows)
    {
        // Adds the editor's name to any failure in the loop, which would otherwise not tell which
        // row it came from.
        SCOPED_TRACE(row.mEditor);
        EXPECT_EQ(mForm->GetLabel(row.mRow)->GetText(), row.mLabel);
        EXPECT_EQ(mForm->GetLabel(row.mRow)->geometry(), QRect(20, row.mY, 140, 30));
        cCustomMIDIForm *editor = mForm->GetEditor(row.mRow);
        EXPECT_EQ(editor->objectName(), row.mEditor);
        EXPECT_EQ(editor->geometry(), QRect(170, row.mY, 450, 30));
        EXPECT_EQ(editor->GetMaximumLength(), 15);
        EXPECT_TRUE(editor->IsVarKeyAllowed());
        // Compares the characters, since both sides are C strings and a plain equality would
        // compare pointers.
        EXPECT_STREQ(mForm->GetNetObject(row.mRow)->GetName(), row.mObject);
        cSwitchWidget *local = mForm->GetLocalSwitch(row.mRow);
        if (row.mLocalSwitch == nullptr)
        {
            EXPECT_EQ(local, nullptr);
            continue;
        }
        // Asserted because the pointer is used straight after.
        ASSERT_NE(local, nullptr);
        EXPECT_EQ(local->objectName(), row.mLocalSwitch);
        EXPECT_EQ(local->geometry(), QRect(694, row.mY, 45, 30));
    }
    // Nothing is linked before a MIDI strip is selected.
    EXPECT_EQ(mForm->GetChannel(), nullptr);
    // An empty name is how the page shows that it follows no strip yet.
    EXPECT_TRUE(mForm->GetStripObjectName().empty());
}

TEST_F(MIDIStripFormTest, TheLinksFollowTheSelectedMIDIStripAndStayForOtherChannels)
{
    Select(MIDI_STRIP_CHANNEL, 2);
    EXPECT_EQ(mForm->GetStripObjectName(), "Surface Strip, MIDI 03");
    EXPECT_EQ(LinkedCount(*mStrip3), 13);
    EXPECT_EQ(LinkedCount(*mStrip4), 0);

    Select(MIDI_STRIP_CHANNEL, 3);
    // The old strip must drop to zero; a page that only added links would still pass the check on
    // the new strip.
    EXPECT_EQ(LinkedCount(*mStrip3), 0);
    EXPECT_EQ(LinkedCount(*mStrip4), 13);

    // Another kind of channel leaves the page on its strip.
    Select(INPUT_CHANNEL, 0);
    EXPECT_EQ(mForm->GetStripObjectName(), "Surface Strip, MIDI 04");
    EXPECT_EQ(LinkedCount(*mStrip4), 13);
}

TEST_F(MIDIStripFormTest, AnEditedMessageReachesTheStripCutToFifteenBytes)
{
    Select(MIDI_STRIP_CHANNEL, 2);
    // Cleared once the selection has settled, so the single message expected below is the edit and
    // nothing from the linking.
    mStrip3->Clear();
    QList<UBYTE> typed;
    // Sixteen bytes, 0x90 to 0x9F, one more than the editor's limit of 15, so the last one has to
    // be dropped.
    for (int i = 0; i < 16; ++i)
        typed.append(UBYTE(0x90 + i));
    mForm->GetEditor(cMIDIStripForm::ROW_FADER)->AcceptEditedString(typed);
    ASSERT_TRUE(cCoreRunner::Settle());
    const auto received = mStrip3->ReceivedWithMethod(P::P_FADER_MESSAGE);
    ASSERT_EQ(received.size(), 1u);
    // The payload is a count byte followed by the message: 1 + 15 = 16 bytes. Index 0 holds 15,
    // and index 15 holds the fifteenth data byte, 0x90 + 14 = 0x9E.
    ASSERT_EQ(received[0].mPayload.size(), 16u);
    EXPECT_EQ(received[0].mPayload[0], 15);
    EXPECT_EQ(received[0].mPayload[15], 0x9E);
    // The editor shows the cut message too, without the count byte, so page and strip agree.
    EXPECT_EQ(mForm->GetEditor(cMIDIStripForm::ROW_FADER)->GetDisplayText(),
              "90 91 92 93 94 95 96 97 98 99 9A 9B 9C 9D 9E");

    // The strip's own message comes back into the row's editor.
    StripSends(*mStrip3, P::P_GAIN_ROTARY_MESSAGE, {3, 0xB0, 0x07, 0x7F});
    // The leading 3 sent by the strip is the count and is not displayed; only the three bytes
    // after it appear. The text is polled for because the change reaches the editor some time
    // after it is published.
    ASSERT_TRUE(cTouchScreenModel::Until(
        [&] { return mForm->GetEditor(cMIDIStripForm::ROW_GAIN_ROTARY)->GetDisplayText() == "B0 07 7F"; }));
}

TEST_F(MIDIStripFormTest, LocalSwitchesSendAndFollowTheStripsFlags)
{
    Select(MIDI_STRIP_CHANNEL, 2);
    mStrip3->Clear();
    cSwitchWidget *mute = mForm->GetLocalSwitch(cMIDIStripForm::ROW_MUTE_SWITCH);
    // Set through the widget, so the change has to travel from the switch over the link to the
    // strip.
    mute->SetState(1);
    ASSERT_TRUE(cCoreRunner::Settle());
    const auto received = mStrip3->ReceivedWithMethod(P::P_MUTE_IS_LOCAL);
    ASSERT_EQ(received.size(), 1u);
    // A flag is sent as its bare value, with no count byte in front as the messages have.
    EXPECT_EQ(received[0].mPayload, std::vector<UBYTE>{1});

    StripSends(*mStrip3, P::P_PAFL_IS_LOCAL, {1});
    cSwitchWidget *pafl = mForm->GetLocalSwitch(cMIDIStripForm::ROW_PAFL_SWITCH);
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return pafl->GetState() == 1; }));
    // Checked after the PAFL flag has arrived, to show that it moved its own row's switch and not
    // the neighbouring one.
    EXPECT_EQ(mForm->GetLocalSwitch(cMIDIStripForm::ROW_MIX_SWITCH)->GetState(), 0);
}
} // namespace
