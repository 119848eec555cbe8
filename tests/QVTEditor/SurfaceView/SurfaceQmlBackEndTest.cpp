// The editor's surface view against stand-ins of the surface's objects:
// every object the view links to exists under its own name, so the system
// builder makes each link as it would with the surface software.
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTEditor/SurfaceView/SurfaceViewStandIns.h"

namespace
{
class SurfaceQmlBackEndTest : public cSurfaceViewStandInTest
{
};

TEST_F(SurfaceQmlBackEndTest, BanksStripsLayerKeysAndSoftKeysOfTheModel)
{
    BuildAndLink();
    ASSERT_EQ(mBackEnd->GetBankList()->count(), 3);
    for (int bank = 0; bank < 3; ++bank)
    {
        SCOPED_TRACE(bank);
        EXPECT_EQ(Bank(bank)->GetChannelStripList()->count(), 12);
        EXPECT_EQ(Bank(bank)->GetLayerSwitchDrivers()->count(), 6);
        EXPECT_EQ(Bank(bank)->GetPeakLEDDrivers()->count(), 6);
    }
    EXPECT_EQ(mBackEnd->GetSoftkeySwitchDriverList()->count(), 26);
    EXPECT_EQ(mBackEnd->GetSoftkeyLedDriverList()->count(), 26);
    EXPECT_EQ(Strip(1, 0)->GetFaderDriver()->netObjectName(), QString("Editor Qml Control Surface Motor Fader 13"));
    EXPECT_EQ(mBackEnd->GetRotaryFunctionTextList().size(), 7);
    EXPECT_GT(mLinkCount, 1000u) << "every control asks for its links";

    cSurfaceHardwareDiscoveryBase compact;
    compact.SetUnitType(UNIT_TYPE_L3800);
    mBackEnd.reset();
    cQmlAssignmentsUtility::mDelayedAssignments.clear();
    BuildAndLink(&compact);
    EXPECT_EQ(mBackEnd->GetBankList()->count(), 2);
    EXPECT_EQ(mBackEnd->GetSoftkeySwitchDriverList()->count(), 19);
}

TEST_F(SurfaceQmlBackEndTest, StripControlsFollowAndMoveTheSurface)
{
    BuildAndLink();
    ASSERT_NO_FATAL_FAILURE(ProcessLinks());
    cSurfaceQmlStrip *strip5 = Strip(0, 4);

    // The motor fader moves the view's fader.
    cProbe *fader = mStandIns.at(SurfaceObjectNames::MotorFader(5));
    {
        cSyscallPollLocker lock;
        fader->Change(0x1000, 0x4000, 0, fader->GetHandle());
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(strip5->GetFaderDriver()->GetValue(), 0x4000);

    // The view's mute key presses the surface's.
    cProbe *mute = mStandIns.at(SurfaceObjectNames::ChannelMuteSwitch(5));
    mute->Clear();
    strip5->GetMuteSwitchDriver()->setValue(true);
    ASSERT_TRUE(cCoreRunner::Tick());
    const std::vector<sReceived> pressed = mute->ReceivedWithMethod(0x1000);
    ASSERT_EQ(pressed.size(), 1u);
    EXPECT_EQ(pressed[0].mPayload, std::vector<UBYTE>{1});

    // A name on the left bank switcher shows on bank 1, strip index 2.
    cProbe *left = mStandIns.at(BankSwitcherProtocol::LEFT_BANK_SWITCHER);
    {
        cSyscallPollLocker lock;
        cJTNetMessage text;
        cStringNetObject::EncodeText("Kick", text);
        left->Publish(0x14D6, text);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    ASSERT_TRUE(WaitOnGuiThread([&] { return Strip(0, 2)->GetChannelNameDriver()->GetValue() == "Kick"; }));
    EXPECT_EQ(Strip(0, 1)->GetChannelNameDriver()->GetValue(), QString());

    // The pre/post key of index 2 goes to 0x132B, press and release alike.
    left->Clear();
    Strip(0, 2)->GetPrePostSwitchDriver()->setValue(true);
    Strip(0, 2)->GetPrePostSwitchDriver()->setValue(false);
    ASSERT_TRUE(cCoreRunner::Tick());
    const std::vector<sReceived> keys = left->ReceivedWithMethod(0x132B);
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].mPayload, std::vector<UBYTE>{1});
    EXPECT_EQ(keys[1].mPayload, std::vector<UBYTE>{0});
}

TEST_F(SurfaceQmlBackEndTest, SavedBankOutOfRangeSelectsNone)
{
    QSettings().setValue(SETTINGS_SELECTED_BANK_INDEX, 5);
    BuildAndLink();
    EXPECT_EQ(mBackEnd->GetSelectedBank(), nullptr);
    mBackEnd->setSelectedBank(Bank(1));
    mBackEnd->setSelectedBankVisible(true);
    mBackEnd.reset();
    EXPECT_EQ(QSettings().value(SETTINGS_SELECTED_BANK_INDEX).toInt(), 1);
    cQmlAssignmentsUtility::mDelayedAssignments.clear();
    BuildAndLink();
    EXPECT_EQ(mBackEnd->GetSelectedBank(), Bank(1));
    EXPECT_TRUE(mBackEnd->GetSelectedBankVisible());
}

TEST_F(SurfaceQmlBackEndTest, TabWalksTheShownStripsThroughTheLayers)
{
    // Layer 3 (where a tab starts with no layer key on): the first strip
    // shows the right half of a pair, so the first shown one is the second.
    SetVisibleKeys(BANK_LEFT, 3, Inputs(0));
    SetVisibleKeys(BANK_LEFT, 4, Inputs(12));
    mInputs[0]->SetStereo(true, false);
    BuildAndLink();
    ASSERT_NO_FATAL_FAILURE(ProcessLinks());

    mBackEnd->tabPressed();
    EXPECT_EQ(mBackEnd->GetSelectedBank(), Bank(0));
    EXPECT_EQ(mSelect->GetSelectedChannel(), (sChannelStripKey{INPUT_CHANNEL, 1}));
    EXPECT_EQ(Bank(0)->GetCurrentLayerIndex(), 3);

    // From the last strip of layer 3 on to the first of layer 4.
    Strip(0, 11)->GetSelSwitchDriver()->setValue(true);
    mBackEnd->tabPressed();
    EXPECT_EQ(mSelect->GetSelectedChannel(), (sChannelStripKey{INPUT_CHANNEL, 12}));

    // Back from there scans down the layer (the surface has moved to 4).
    Strip(0, 11)->GetSelSwitchDriver()->setValue(false);
    Bank(0)->GetLayerSwitchDrivers()->at(3)->setValue(false);
    Strip(0, 5)->GetSelSwitchDriver()->setValue(true);
    mBackEnd->backTabPressed();
    EXPECT_EQ(mSelect->GetSelectedChannel(), (sChannelStripKey{INPUT_CHANNEL, 16}));
}

TEST_F(SurfaceQmlBackEndTest, BankFollowsLayersSpillsAndRefusesAKeyListOfAnotherLength)
{
    SetVisibleKeys(BANK_MIDDLE, 0, Inputs(24));
    BuildAndLink();
    EXPECT_EQ(Strip(1, 0)->GetChannel(), mInputs[24].get());

    SetVisibleKeys(BANK_MIDDLE, 2, Inputs(36));
    SetLayer(BANK_LEFT, 2); // another bank's layer: ignored
    EXPECT_EQ(Strip(1, 0)->GetChannel(), mInputs[24].get());
    SetLayer(BANK_MIDDLE, 2);
    EXPECT_EQ(Strip(1, 0)->GetChannel(), mInputs[36].get());

    SetSpill(BANK_MIDDLE, true, Inputs(48));
    EXPECT_EQ(Strip(1, 11)->GetChannel(), mInputs[59].get());

    cTraceCollector traces;
    // The mirror refuses a spill of another length; the bank keeps its own.
    SetSpill(BANK_MIDDLE, true, Inputs(0, 5));
    EXPECT_EQ(traces.Count("Unexpected message length"), 1);
    EXPECT_EQ(Strip(1, 11)->GetChannel(), mInputs[59].get());

    // Layer keys round the six.
    Bank(1)->GetLayerSwitchDrivers()->at(0)->setValue(true);
    Bank(1)->changeCurrentLayerToNext(true);
    EXPECT_TRUE(Bank(1)->GetLayerSwitchDrivers()->at(5)->GetValue());
}

TEST_F(SurfaceQmlBackEndTest, RotaryFunctionsSpillAndSceneNames)
{
    sCustomRotaryDefinition sendLevel;
    sendLevel.mMode = CUSTOM_ROTARY_SEND_LEVEL;
    sendLevel.mChannel = sChannelStripKey{MONO_AUX_CHANNEL, 2};
    mRotaries->SetCustomRotarySetting(CUSTOM_ROTARY_2, sendLevel);
    mScenes.SetSceneName(4, "Verse");
    mScenes.SetSceneIndexes(4, 4);
    BuildAndLink();
    const QStringList functions = mBackEnd->GetRotaryFunctionTextList();
    ASSERT_EQ(functions.size(), 7);
    EXPECT_EQ(functions.at(3),
              QString("Send Level  %1 3").arg(cProjectUIUtility::GetChannelTypeShortName(MONO_AUX_CHANNEL, false)));
    EXPECT_EQ(functions.at(2), QString("Unused"));
    EXPECT_EQ(functions.at(6), QString("Sends"));

    EXPECT_EQ(mBackEnd->GetCurrentSceneName(), QString("Verse"));
    mScenes.SetSceneName(4, "Chorus"); // the header of both current and Go
    ASSERT_TRUE(WaitOnGuiThread([&] { return mBackEnd->GetGoSceneName() == "Chorus"; }));
    EXPECT_EQ(mBackEnd->GetCurrentSceneName(), QString("Chorus"));

    ASSERT_NO_FATAL_FAILURE(ProcessLinks());
    cChannel input(sChannelStripKey{INPUT_CHANNEL, 3}, cChannel::INPUT_KIND);
    cUIManagerHolder::Instance()->SetSpillChannel(&input);
    cProbe *spill = mStandIns.at(BankSwitcherProtocol::OBJECT_NAME);
    {
        cSyscallPollLocker lock;
        cJTNetMessage on(1);
        on.SetLength(1);
        on.SetDataBufferUBYTE(1, 0);
        spill->Publish(0x1018, on);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    FlushGuiEvents();
    EXPECT_FALSE(mBackEnd->GetCurrentlySpilling()) << "only a DCA spills";
    cChannel dca(sChannelStripKey{DCA_CHANNEL, 0}, cChannel::DCA_KIND);
    cUIManagerHolder::Instance()->SetSpillChannel(&dca);
    EXPECT_TRUE(mBackEnd->GetCurrentlySpilling());
    cUIManagerHolder::Instance()->SetSpillChannel(nullptr);
}
} // namespace
