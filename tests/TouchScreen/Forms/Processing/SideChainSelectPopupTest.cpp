// The side-chain source popup on a real form over the UI channel model,
// offscreen: its controls, the channel lists by type, Apply through its net
// object, the source text and what a configuration change does to it.
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "TouchScreen/Forms/Processing/SideChainSelectPopup.h"

#include "QVTCommon/TouchScreen/UIManagers/SideChainSelectQObject.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/PlainForm.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/QVTListboxWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"

#include "Support/MixerConfigurations.h"
#include "Support/QtPrinters.h"
#include "TouchScreen/Core/TouchScreenModel.h"

#include <gtest/gtest.h>

#include <QTest>

#include <memory>

// The fixture stacks the popup on what it needs: the model, its mixer configuration, a dialog, a
// form in a holder, and a listener that takes the part of the surface's channel selector. Tests
// drive the popup through its lists and buttons or through its net object, then read its target
// key and the texts collected from its signal.
class SideChainSelectPopupTest : public testing::Test
{
protected:
    void SetUp() override
    {
        mModel = std::make_unique<cTouchScreenModel>(1.0);
        // The first 4 is the number of mono groups and the fifth argument the number of mono
        // auxes. There are no stereo groups. The tests rely on these counts, and the popup is
        // built only after they are in place.
        Configure(MakeMixerConfiguration(4, 0, 0, 0, 4, 2, MAIN_MIX_MODE_LR, true, 2, 0, 1), sInputConfigurationSettings());
        mDialog = std::make_unique<cUserInterfaceDialog>(TOUCHSCREEN_PROCESSING, ExternalControlFlags(), nullptr);
        // A raw pointer, because the form is handed to the holder on the next line and is not
        // deleted by the fixture. Form and holder are given the same size.
        mForm = new cPlainForm(*mDialog, nullptr, 790, 637);
        mHolder = std::make_unique<cFormHolder>(*mDialog, mForm, QSize(790, 637));
        mHolder->setParent(mDialog.get());
        mHolder->AboutToShowForm();
        mHolder->show();
        mDialog->show();
        {
            // The locker covers just this block. The same is done in TearDown and in the gate
            // test, wherever objects with a network side are made or destroyed.
            cSyscallPollLocker lock;
            // The surface's channel selector the popups link to is there
            // from the start, so no link waits for it to appear.
            mSelector = std::make_unique<cListener>(ChannelSelectorProtocol::LITE_OBJECT_NAME, 0x80);
            mPopup = std::make_unique<cSideChainSelectPopup>(mForm, true, *mForm);
        }
        // Connected after construction, so a text sent while the popup was being built is not in
        // the list.
        QObject::connect(mPopup.get(), &cSideChainSelectPopup::SelectedSourceText,
                         [this](const QString &text) { mTexts.append(text); });
    }
    // Teardown runs in the reverse order of SetUp, with the popup and listener going first, under
    // the locker.
    void TearDown() override
    {
        {
            cSyscallPollLocker lock;
            mPopup.reset();
            mSelector.reset();
        }
        // The holder is a child of the dialog, which deletes its remaining children. It must go
        // first, or it would be deleted twice, once by the dialog and once by its own pointer.
        mHolder.reset();
        mDialog.reset();
        mModel.reset();
    }

    // The channel model's configuration changes, and the holder says so.
    void Configure(const sMixerConfigurationSettings &mixer, const sInputConfigurationSettings &input)
    {
        // Both configurations are stored before either signal goes out, so a slot that reads the
        // model finds the new mixer and the new inputs together.
        cChannelManager *channels = cTouchScreenModel::Holder()->GetChannelManager();
        channels->NewMixerConfiguration(mixer, input, false);
        channels->NewInputConfiguration(input);
        emit cTouchScreenModel::Holder()->InputConfigurationChanged();
        emit cTouchScreenModel::Holder()->MixerConfigurationChanged(true);
    }
    static cChannel *Channel(eChannelStripType type, UBYTE number) { return cTouchScreenModel::Channel(type, number); }
    QString Item(int index) const
    {
        cAbstractListItem *item = mPopup->GetChannelList()->GetItemAtIndex(index);
        return item != nullptr ? item->GetDescription() : QString("<none>");
    }
    // The channel selector's report of the current source, as the surface
    // sends it to the popup's net object.
    void SelectorReports(const sChannelStripKey &key)
    {
        // The key must be one the popup keeps as it is, since the wait ends only when the target
        // equals it. The right half of a stereo pair would never match, so that test sends its
        // report directly.
        mPopup->GetNetworkObject()->SetChannel(key);
        ASSERT_TRUE(cTouchScreenModel::Until([&] { return mPopup->GetTargetChannelStripKey() == key; }));
    }

    std::unique_ptr<cTouchScreenModel> mModel;
    std::unique_ptr<cUserInterfaceDialog> mDialog;
    cPlainForm *mForm = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
    std::unique_ptr<cListener> mSelector;
    std::unique_ptr<cSideChainSelectPopup> mPopup;
    // Every text the popup has announced, oldest first. Tests clear it before the step whose texts
    // they want to count.
    QStringList mTexts;
};

TEST_F(SideChainSelectPopupTest, ANewPopupIsSelfKeyedWithItsTypesAndBothButtonsOff)
{
    EXPECT_EQ(mPopup->objectName(), "cSideChainSelectPopup - Comp Side Chain Select - %2");
    // The name follows from the constructor's flag: true gives the compressor's popup, false the
    // gate's, as the last test shows.
    EXPECT_EQ(mPopup->GetNetworkObject()->GetName(), std::string("Comp Side Chain Select"));
    EXPECT_EQ(mPopup->size(), QSize(350, 460));
    EXPECT_TRUE(mPopup->IsSelfKeyed());
    EXPECT_FALSE(mPopup->GetApplyButton()->isEnabled());
    EXPECT_FALSE(mPopup->GetCancelButton()->isEnabled());
    EXPECT_EQ(mPopup->GetApplyButton()->objectName(), "Sidechain Apply Button");
    EXPECT_EQ(mPopup->GetCancelButton()->geometry(), QRect(185, 410, 100, 40));
    cListSelectionWidget *types = mPopup->GetTypeList();
    EXPECT_EQ(types->objectName(), "Sidechain Channel Type List");
    ASSERT_EQ(types->Count(), 9);
    EXPECT_EQ(types->CurrentIndex(), 0);
    EXPECT_EQ(types->GetSelectedItemText(), "Self Keyed");
    // Self keyed has no channel to pick, so the list is hidden and the selected key is the unused
    // one.
    EXPECT_FALSE(mPopup->GetChannelList()->isVisibleTo(mPopup.get()));
    EXPECT_EQ(mPopup->GetSelectedChannelStripKey(), UNUSED_CHANNEL_KEY);

    mPopup->NotifySourceText();
    // value(0) gives an empty string when nothing was sent, where an index would run past the end
    // of the list.
    EXPECT_EQ(mTexts.value(0), "Self Keyed");
}

TEST_F(SideChainSelectPopupTest, ATypeWithoutChannelsSaysSoAndOffersNothingToApply)
{
    mPopup->SetChannel(Channel(INPUT_CHANNEL, 0));
    // The fixture's mixer has no stereo groups, so this type is offered but its channel list is
    // empty.
    mPopup->GetTypeList()->SetCurrentIndex(cSideChainSelectPopup::CHANNEL_TYPE_STEREO_GROUP);
    EXPECT_TRUE(mPopup->GetNoChannelsLabel()->isVisibleTo(mPopup.get()));
    EXPECT_EQ(mPopup->GetNoChannelsLabel()->GetText(), "No Channels");
    EXPECT_FALSE(mPopup->GetChannelList()->isVisibleTo(mPopup.get()));
    EXPECT_EQ(mPopup->GetSelectedChannelStripKey(), UNUSED_CHANNEL_KEY);
    EXPECT_FALSE(mPopup->GetApplyButton()->isEnabled());

    mPopup->GetTypeList()->SetCurrentIndex(cSideChainSelectPopup::CHANNEL_TYPE_MONO_GROUP);
    EXPECT_FALSE(mPopup->GetNoChannelsLabel()->isVisibleTo(mPopup.get()));
    EXPECT_TRUE(mPopup->GetChannelList()->isVisibleTo(mPopup.get()));
    EXPECT_EQ(mPopup->GetChannelList()->Count(), 4);
    // Choosing a type with channels selects its first one by itself. That already differs from the
    // current source, so Apply comes on without a touch on the channel list.
    EXPECT_EQ(mPopup->GetSelectedChannelStripKey(), (sChannelStripKey{MONO_GROUP_CHANNEL, 0}));
    EXPECT_TRUE(mPopup->GetApplyButton()->isEnabled());
}

TEST_F(SideChainSelectPopupTest, TheOwnChannelReadsSelfKeyedInTheInputList)
{
    mPopup->SetChannel(Channel(INPUT_CHANNEL, 2));
    mPopup->GetTypeList()->SetCurrentIndex(cSideChainSelectPopup::CHANNEL_TYPE_INPUT);
    // Entries follow the channel number: own channel 2 is item 2. Picking it would mean keying
    // from itself, so it reads the same as the self keyed type.
    EXPECT_EQ(Item(2), "Self Keyed");
    EXPECT_NE(Item(1), "Self Keyed");
    EXPECT_TRUE(Item(1).endsWith(cProjectUIUtility::GetChannelTypeShortName(INPUT_CHANNEL, false))) << qPrintable(Item(1));
    // A new own channel gives the entry back its name.
    mPopup->SetChannel(Channel(INPUT_CHANNEL, 1));
    // The list is relabelled in place when the own channel changes, without the type being chosen
    // again.
    EXPECT_EQ(Item(1), "Self Keyed");
    EXPECT_NE(Item(2), "Self Keyed");
}

TEST_F(SideChainSelectPopupTest, ApplySendsTheChosenChannelWhichBecomesTheShownSource)
{
    cChannel *aux = Channel(MONO_AUX_CHANNEL, 1);
    ASSERT_NE(aux, nullptr);
    mPopup->SetChannel(Channel(INPUT_CHANNEL, 0));
    mPopup->Display();
    EXPECT_TRUE(mPopup->IsDisplaying());
    // The type comes first, because it decides which channels the list holds. Index 1 then means
    // the second mono aux.
    mPopup->GetTypeList()->SetCurrentIndex(cSideChainSelectPopup::CHANNEL_TYPE_MONO_AUX);
    mPopup->GetChannelList()->SetSelectedIndex(1);
    ASSERT_TRUE(mPopup->GetApplyButton()->isEnabled());
    QTest::mouseClick(mPopup->GetApplyButton(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // The popup closes within the click, but the new target may come back through the net object
    // later, which is why the test waits before it reads the source.
    EXPECT_FALSE(mPopup->IsDisplaying());

    ASSERT_TRUE(cTouchScreenModel::Until(
        [&] { return mPopup->GetTargetChannelStripKey() == sChannelStripKey{MONO_AUX_CHANNEL, 1}; }));
    const QString expected =
        QStringLiteral("%1 - %2").arg(aux->GetName(), cProjectUIUtility::GetChannelTypeShortName(MONO_AUX_CHANNEL, true));
    EXPECT_EQ(mTexts.last(), expected);
    EXPECT_FALSE(mPopup->IsSelfKeyed());
    // The controls show the new source, so nothing is left to apply.
    EXPECT_EQ(mPopup->GetTypeList()->CurrentIndex(), int(cSideChainSelectPopup::CHANNEL_TYPE_MONO_AUX));
    EXPECT_EQ(mPopup->GetSelectedChannelStripKey(), (sChannelStripKey{MONO_AUX_CHANNEL, 1}));
    EXPECT_FALSE(mPopup->GetApplyButton()->isEnabled());
    EXPECT_FALSE(mPopup->GetCancelButton()->isEnabled());
}

TEST_F(SideChainSelectPopupTest, TheRightHalfOfAStereoInputStandsForItsPair)
{
    sInputConfigurationSettings input;
    // Entry 1 links the channels with indexes 2 and 3, so index 2 is the left half that stands for
    // the pair.
    input.mStereo[1] = 1; // inputs 3 and 4
    Configure(MakeMixerConfiguration(4, 0, 0, 0, 4, 2, MAIN_MIX_MODE_LR, true, 2, 0, 1), input);
    mPopup->SetChannel(Channel(INPUT_CHANNEL, 0));
    SelectorReports({INPUT_CHANNEL, 2});
    mTexts.clear();
    mPopup->GetNetworkObject()->SetChannel({INPUT_CHANNEL, 3});
    // The target is already index 2 from the first report and must stay so, which means the key
    // cannot show that the second report has arrived. A new text can, and the list was cleared for
    // that.
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return !mTexts.isEmpty(); }));
    EXPECT_EQ(mPopup->GetTargetChannelStripKey(), (sChannelStripKey{INPUT_CHANNEL, 2}));
    EXPECT_TRUE(mTexts.last().contains(cProjectUIUtility::GetChannelTypeShortStereoPrefix())) << qPrintable(mTexts.last());
}

TEST_F(SideChainSelectPopupTest, ARemovedSourceMixFallsBackToSelfKeyedWithNothingToCancel)
{
    mPopup->SetChannel(Channel(INPUT_CHANNEL, 0));
    SelectorReports({MONO_AUX_CHANNEL, 3});
    ASSERT_FALSE(mPopup->IsSelfKeyed());
    mTexts.clear();
    // The aux count drops from 4 to 2, which leaves indexes 0 and 1 and takes away the source at
    // index 3. The popup reacts within the configuration signals, so no wait is needed.
    Configure(MakeMixerConfiguration(4, 0, 0, 0, 2, 2, MAIN_MIX_MODE_LR, true, 2, 0, 1), sInputConfigurationSettings());
    EXPECT_TRUE(mPopup->IsSelfKeyed());
    EXPECT_EQ(mTexts.last(), "Self Keyed");
    EXPECT_EQ(mPopup->GetTypeList()->CurrentIndex(), int(cSideChainSelectPopup::CHANNEL_TYPE_SELF_KEYED));
    // The type list falls back along with the source, so the controls and the source agree and
    // there is no choice to cancel.
    EXPECT_FALSE(mPopup->GetCancelButton()->isEnabled());
}

TEST_F(SideChainSelectPopupTest, EachRenameOfTheSourceGivesOneNewText)
{
    mPopup->SetChannel(Channel(INPUT_CHANNEL, 0));
    SelectorReports({MONO_GROUP_CHANNEL, 2});
    // Reported again: still one connection to the source's renames.
    SelectorReports({MONO_GROUP_CHANNEL, 2});
    cChannel *group = Channel(MONO_GROUP_CHANNEL, 2);
    mTexts.clear();
    // The signal is sent straight from the channel, without renaming it. Three names must give
    // three texts; a second connection left by the repeated report would give six.
    for (const char *name : {"Drums", "Vox", "Keys"})
        emit group->ChannelNameChanged(QString::fromLatin1(name), group);
    EXPECT_EQ(mTexts.size(), 3);
}

TEST_F(SideChainSelectPopupTest, ATouchOutsideClosesAndOneInsideDoesNot)
{
    mPopup->Display();
    // The point is not relative to the popup: (10, 10) would lie within its 350 by 460 area, yet
    // it counts as outside.
    mPopup->ExternalCloseRequest(QPoint(300, 200));
    EXPECT_TRUE(mPopup->IsDisplaying());
    mPopup->ExternalCloseRequest(QPoint(10, 10));
    EXPECT_FALSE(mPopup->IsDisplaying());
}

TEST_F(SideChainSelectPopupTest, ApplyOnTheGatesPopupReachesTheSelectorsGateSideChain)
{
    cListener *selector = mSelector.get();
    std::unique_ptr<cSideChainSelectPopup> gate;
    {
        cSyscallPollLocker lock;
        // A second popup on the same form while the compressor's still exists; their net objects
        // are kept apart by name.
        gate = std::make_unique<cSideChainSelectPopup>(mForm, false, *mForm);
    }
    EXPECT_EQ(gate->GetNetworkObject()->GetName(), std::string("Gate Side Chain Select"));
    // The link to the selector is made before the choice is applied.
    ASSERT_TRUE(cCoreRunner::Settle());
    gate->SetChannel(Channel(INPUT_CHANNEL, 0));
    gate->GetTypeList()->SetCurrentIndex(cSideChainSelectPopup::CHANNEL_TYPE_INPUT);
    gate->GetChannelList()->SetSelectedIndex(5);
    gate->ApplyPressed();
    EXPECT_TRUE(cTouchScreenModel::Until([&] {
        // The listener may have received other messages too, so the whole list is searched for the
        // one with this payload: two bytes, the channel type and then the number, here 5.
        for (const auto &received : selector->ReceivedWithMethod(0x102D))
            if (received.mPayload == std::vector<UBYTE>{UBYTE(INPUT_CHANNEL), 5})
                return true;
        return false;
    }));
    // Declared after the gate popup, the locker would be released before it at the end of the
    // test. The explicit reset destroys the popup while the locker is still held.
    cSyscallPollLocker lock;
    gate.reset();
}
