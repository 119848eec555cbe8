// The RTA tab of the parametric EQ page, offscreen at scaling factor 1:
// which analyser's controls show for the page's channel, the RMS decay that
// follows the attack, the linked controls, the RTA switch's cover, the
// library popups and the Libraries switch.
#include "TouchScreen/Forms/Processing/ParametricForm.h"

#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/PEQWithRTAWidget.h"
#include "QVTQtGUIComponents/RTAButtonRotary.h"
#include "QVTQtGUIComponents/TabController.h"
#include "QVTQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/LibraryForm.h"

#include "PEQPageFixture.h"
#include "Support/QtPrinters.h"
#include "Support/SharedCaptionsTranslator.h"

#include <QSignalSpy>
#include <QTest>

class ParametricFormRTATest : public cPEQPageTest
{
protected:
    void SetUp() override
    {
        cPEQPageTest::SetUp();
        mForm = new cParametricForm(*mDialog, false, nullptr);
        mHolder = std::make_unique<cFormHolder>(*mDialog, mForm, QSize(790, 560));
        // The dialog becomes the Qt parent while mHolder keeps ownership, so DeleteForms has to
        // run before the fixture resets mDialog.
        mHolder->setParent(mDialog.get());
        mHolder->AboutToShowForm();
        mHolder->show();
        mDialog->show();
        ASSERT_TRUE(cCoreRunner::Settle());
        // The drivers' first tick only learns their controls' states.
        ASSERT_TRUE(cCoreRunner::Tick());
    }
    void DeleteForms() override { mHolder.reset(); }

    const cParametricForm::sRTAControls &RTA(int rta) const { return mForm->GetRTAControls(rta); }
    // isVisibleTo asks whether the container would show if the page did. Plain isVisible would be
    // false whenever another tab is in front, and most tests here never open the RTA tab.
    bool ContainerShown(int rta) const { return RTA(rta).mContainer->isVisibleTo(mForm->GetRTAPage()); }
    bool HiddenTextShown() const { return mForm->GetHiddenOptionsText()->isVisibleTo(mForm->GetRTAPage()); }
    // The graph reports which analyser has the page's channel as source.
    void Analyse(UBYTE rta, const sChannelStripKey &key) { mForm->GetGraph()->SetRTASource(rta, key); }
    void ShowRTATab() { mForm->GetTabWidget()->RequestTabChange(mForm->GetRTATab()); }
    void Invoke(const char *slot, QGenericArgument a = QGenericArgument(), QGenericArgument b = QGenericArgument())
    {
        // The direct connection runs the slot before invokeMethod returns. Qt matches the slot by
        // name and argument types, so a mismatch makes the call return false, and the failure
        // prints the slot's name.
        ASSERT_TRUE(QMetaObject::invokeMethod(mForm, slot, Qt::DirectConnection, a, b)) << slot;
    }

    cParametricForm *mForm = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
};

TEST_F(ParametricFormRTATest, WithoutAnAnalyserForTheChannelTheOptionsAreHiddenWithTheReason)
{
    EXPECT_EQ(mForm->GetCurrentRTA(), 255);
    EXPECT_FALSE(ContainerShown(0));
    EXPECT_FALSE(ContainerShown(1));
    EXPECT_TRUE(HiddenTextShown());
    EXPECT_EQ(mForm->GetHiddenOptionsText()->GetText(), "No channel");

    // Selecting a channel changes the reason shown but brings no analyser, because the graph has
    // not reported one for it.
    cChannel *input = Channel(INPUT_CHANNEL, 4);
    Select(input);
    EXPECT_EQ(mForm->GetHiddenOptionsText()->GetText(),
              QStringLiteral("Options specific to RTA 1 or 2 are hidden because the\nselected channel \"%1 %2\" is "
                             "not the source for either RTA")
                  .arg(QString::fromLatin1(input->GetChannelTypeName()), input->GetChannelNumberString()));
}

TEST_F(ParametricFormRTATest, OnlyTheContainerOfTheAnalyserOfAnAnalysableChannelShows)
{
    const sChannelStripKey input{INPUT_CHANNEL, 0};
    // The DCA row separates two conditions: analyser 0 is current, yet its container stays hidden
    // and the text shows, because that kind of channel cannot be analysed. In the last row the
    // text shows because there is no analyser at all.
    const struct
    {
        UBYTE mRTA;
        sChannelStripKey mKey;
        bool mFirst, mSecond, mText;
    } cases[] = {{0, input, true, false, false},
                 {1, {MONO_AUX_CHANNEL, 1}, false, true, false},
                 {0, {DCA_CHANNEL, 0}, false, false, true},
                 {1, {STEREO_PAFL_CHANNEL, 0}, false, true, false},
                 {255, UNUSED_CHANNEL_KEY, false, false, true}};
    for (const auto &c : cases)
    {
        // Each case starts from another analyser, so the change is taken.
        Analyse(c.mRTA == 0 ? 1 : 0, {FX_RETURN_CHANNEL, 0});
        Analyse(c.mRTA, c.mKey);
        EXPECT_EQ(mForm->GetCurrentRTA(), c.mRTA);
        EXPECT_EQ(ContainerShown(0), c.mFirst) << int(c.mRTA) << " " << int(c.mKey.mChannelStripType);
        EXPECT_EQ(ContainerShown(1), c.mSecond) << int(c.mRTA) << " " << int(c.mKey.mChannelStripType);
        EXPECT_EQ(HiddenTextShown(), c.mText) << int(c.mRTA) << " " << int(c.mKey.mChannelStripType);
    }
}

TEST_F(ParametricFormRTATest, AnAvgPositionOfAHalfSetsTheRMSDecayTo1152)
{
    // Half way gives 1152 and the end gives 2048, so the decay is not simply proportional to the
    // position: half of 2048 would be 1024. A straight line through both points would start at 2 x
    // 1152 - 2048 = 256.
    RTA(1).mAvg->GetRotary()->SetCurrentPos(0.5f);
    // The slot is called by hand with the analyser's index, so the result does not depend on
    // whether SetCurrentPos announces the move.
    Invoke("RTARMSAttackChanged", Q_ARG(int, 1));
    EXPECT_EQ(RTA(1).mRMSDecayDriver->GetValue(), 1152);
    RTA(0).mAvg->GetRotary()->SetCurrentPos(1.0f);
    Invoke("RTARMSAttackChanged", Q_ARG(int, 0));
    EXPECT_EQ(RTA(0).mRMSDecayDriver->GetValue(), 2048);
    // Setting the first analyser's decay must leave the second's alone.
    EXPECT_EQ(RTA(1).mRMSDecayDriver->GetValue(), 1152);
}

TEST_F(ParametricFormRTATest, LinkedControlsNameTheirMasterInBothSourceDisplays)
{
    // The second argument is the master's index from zero, so 0 gives "RTA 1 Master", and both
    // displays name the same master.
    Invoke("RTAControlsLinkedUpdated", Q_ARG(bool, true), Q_ARG(UBYTE, 0));
    EXPECT_EQ(RTA(0).mSource->GetText(), "RTA 1 Master");
    EXPECT_EQ(RTA(1).mSource->GetText(), "RTA 1 Master");
    // Unlinking clears both texts even though an index is still passed.
    Invoke("RTAControlsLinkedUpdated", Q_ARG(bool, false), Q_ARG(UBYTE, 0));
    EXPECT_EQ(RTA(0).mSource->GetText(), "");
    EXPECT_EQ(RTA(1).mSource->GetText(), "");
}

// The tab's texts are the parametric form's own, translated in its context.
TEST_F(ParametricFormRTATest, TheTabsTextsAreTranslatedAsTheFormsOwn)
{
    // The translator marks texts looked up in the form's own context. It has to exist before the
    // slot and the selection below, since they produce the texts being checked.
    cMarkingTranslator translator({{"cParametricForm", "<%1>"}});
    Invoke("RTAControlsLinkedUpdated", Q_ARG(bool, true), Q_ARG(UBYTE, 1));
    EXPECT_EQ(RTA(0).mSource->GetText(), "<RTA 2 Master>");
    cChannel *input = Channel(INPUT_CHANNEL, 4);
    Select(input);
    EXPECT_EQ(mForm->GetHiddenOptionsText()->GetText(),
              QStringLiteral("<Options specific to RTA 1 or 2 are hidden because the\nselected channel \"%1 %2\" is "
                             "not the source for either RTA>")
                  .arg(QString::fromLatin1(input->GetChannelTypeName()), input->GetChannelNumberString()));
}

TEST_F(ParametricFormRTATest, TheAvgRotariesShowOnlyWithThePEQAnalyserType)
{
    // Visibility is asked relative to the container, which is itself hidden here because no
    // analyser has been reported.
    EXPECT_FALSE(RTA(0).mAvg->isVisibleTo(RTA(0).mContainer));
    Invoke("PEQRTATypeUpdated", Q_ARG(bool, true));
    EXPECT_TRUE(RTA(0).mAvg->isVisibleTo(RTA(0).mContainer));
    EXPECT_TRUE(RTA(1).mAvg->isVisibleTo(RTA(1).mContainer));
    EXPECT_TRUE(RTA(1).mPk->isVisibleTo(RTA(1).mContainer));
}

// Each analyser's Avg and Pk buttons are drawn in their colours and carry
// a knob with the "Slow" to "Fast" legend below their centre.
TEST_F(ParametricFormRTATest, TheAvgAndPkButtonsCarryTheirSpeedKnobs)
{
    // The tab must really be in front in this test, because positions are read from a finished
    // layout.
    ShowRTATab();
    Invoke("PEQRTATypeUpdated", Q_ARG(bool, true));
    const sChannelStripKey sources[] = {{INPUT_CHANNEL, 0}, {MONO_AUX_CHANNEL, 1}};
    for (int rta = 0; rta < 2; ++rta)
    {
        // The analyser's controls are laid out once they show.
        Analyse(UBYTE(1 - rta), {FX_RETURN_CHANNEL, 0});
        Analyse(UBYTE(rta), sources[rta]);
        // Lets the pending show and layout events run before any geometry is read.
        QCoreApplication::processEvents();
        ASSERT_TRUE(RTA(rta).mAvg->isVisible()) << rta;
        struct sButton
        {
            cRTAButtonRotary *mButton;
            const char *mStyle;
        };
        for (const sButton &b : {sButton{RTA(rta).mAvg, "LATCHING_RTA_PANEL**255**0**255**Avg**"},
                                 sButton{RTA(rta).mPk, "LATCHING_RTA_PANEL**255**200**0**Pk**"}})
        {
            SCOPED_TRACE(b.mStyle);
            EXPECT_EQ(b.mButton->GetStyle(), QString::fromLatin1(b.mStyle));
            // The positions below follow from this size. Across, the knob starts at (120 - 40) / 2
            // = 40; down, at (83 - 40) / 2, rounded down to 21, plus 8, which is 29.
            ASSERT_EQ(b.mButton->size(), QSize(120, 83));
            // 40 x 40 centred, 8 below the middle; the legend 33 below its top.
            EXPECT_EQ(b.mButton->GetRotary()->geometry(), QRect(40, 29, 40, 40));
            // The legend's top is 29 + 33 = 62, and its 98 pixel wide picture is centred at (120 -
            // 98) / 2 = 11.
            EXPECT_EQ(b.mButton->GetLegend()->geometry().topLeft(), QPoint(11, 62));
            EXPECT_EQ(b.mButton->GetLegend()->GetImage().size(), QSize(98, 15));
        }
    }
}

TEST_F(ParametricFormRTATest, SwitchingTheAnalyserOffDimsTheTabAndReleasesEveryRotary)
{
    cColouredWidget *cover = mForm->GetRTACover();
    EXPECT_TRUE(cover->isVisibleTo(mForm->GetRTAPage()));
    EXPECT_EQ(cover->GetColour(), QColor(0, 0, 0, 150));
    // The cover is checked straight after the state is set, so the form must react within the call
    // and not on a later tick.
    mForm->GetRTATabRTASwitch()->SetState(1);
    EXPECT_FALSE(cover->isVisibleTo(mForm->GetRTAPage()));

    std::vector<cUserControl *> rotaries = {RTA(0).mAvg->GetRotary(), RTA(0).mPk->GetRotary(),
                                            RTA(1).mAvg->GetRotary(), RTA(1).mPk->GetRotary(),
                                            mForm->GetOpacity(), mForm->GetRangeMin(), mForm->GetRangeMax()};
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (cUserControl *rotary : rotaries)
    {
        // Each control is marked as connected first, so that there is something to release. Its
        // spy starts afterwards and does not count what the connection itself may emit on that
        // control.
        rotary->ConnectedToExternalControl();
        spies.push_back(std::make_unique<QSignalSpy>(rotary, &cUserControl::DisconnectionRequested));
    }
    // The button is switched on so that its return to 0 below can be seen as the work of the RTA
    // switch.
    mForm->GetPositionButton()->SetState(1);
    mForm->GetRTATabRTASwitch()->SetState(0);
    EXPECT_TRUE(cover->isVisibleTo(mForm->GetRTAPage()));
    EXPECT_EQ(mForm->GetPositionButton()->GetState(), 0);
    // Exactly one request is expected from each control, so a control released twice fails as well
    // as one that is missed.
    for (size_t i = 0; i < spies.size(); ++i)
        EXPECT_EQ(spies[i]->count(), 1) << i;

    // The cover takes the touches meant for the controls under it; only
    // the tab's own RTA switch stands above it.
    QWidget *page = mForm->GetRTAPage();
    // childAt returns the topmost child at a point in page coordinates, so the control's centre is
    // mapped to the page first. This is the widget a touch there would reach.
    const auto touched = [page](QWidget *control) {
        return page->childAt(control->mapTo(page, control->rect().center()));
    };
    for (QWidget *control : {static_cast<QWidget *>(mForm->GetPositionButton()),
                             static_cast<QWidget *>(mForm->GetOpacity()), static_cast<QWidget *>(RTA(0).mAvg)})
        EXPECT_EQ(touched(control), cover) << control->objectName().toStdString();
    QWidget *onSwitch = touched(mForm->GetRTATabRTASwitch());
    // childAt goes down to the innermost widget, so a child of the switch counts as the switch.
    EXPECT_TRUE(onSwitch == mForm->GetRTATabRTASwitch() || mForm->GetRTATabRTASwitch()->isAncestorOf(onSwitch));
}

TEST_F(ParametricFormRTATest, TheOpenLibraryMovesWithTheAnalyser)
{
    const sChannelStripKey input{INPUT_CHANNEL, 0};
    Analyse(1, input);
    QTest::mouseClick(RTA(1).mLibrary, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    ASSERT_TRUE(mForm->GetRTALibrary(1)->IsOpen());
    EXPECT_FALSE(mForm->GetRTALibrary(0)->IsOpen());

    // The same channel is now reported by the other analyser. The open state passes to that
    // analyser's library without a second click.
    Analyse(0, input);
    EXPECT_FALSE(mForm->GetRTALibrary(1)->IsOpen());
    EXPECT_TRUE(mForm->GetRTALibrary(0)->IsOpen());

    // Without an analyser the open library closes and no other takes its place.
    Analyse(255, UNUSED_CHANNEL_KEY);
    EXPECT_FALSE(mForm->GetRTALibrary(0)->IsOpen());
    EXPECT_FALSE(mForm->GetRTALibrary(1)->IsOpen());
    EXPECT_EQ(mForm->GetRTALibrary(1)->GetLibraryType(), LIBRARY_TYPE_RTA);
    // The expected name ends in a space.
    EXPECT_EQ(mForm->GetRTALibrary(1)->GetLibraryObjectName(), "PEQ ");
    EXPECT_EQ(mForm->GetRTALibrary(1)->GetLibraryIndex(), 1);
    EXPECT_EQ(mForm->GetPEQLibrary()->GetLibraryType(), LIBRARY_TYPE_PEQ);
}

// The screen's help reads the page's topic and the tags of its lower tab and
// channel from the path it builds from the page.
TEST_F(ParametricFormRTATest, TheHelpPathCarriesThePagesTopicAndTheTagsOfItsTabAndChannel)
{
    // The path is built anew at each call, because it changes with the tab and the channel. Until
    // a channel is selected only the first two entries are compared.
    const auto start = [this] { return cUserInterfaceDialog::BuildHelpPath(mForm).mid(0, 3); };
    EXPECT_EQ(start().mid(0, 2), (QStringList{"PEQ", "PEQPEQTab"}));
    ShowRTATab();
    ASSERT_EQ(mForm->GetTabWidget()->GetActiveTab(), mForm->GetRTATab());
    EXPECT_EQ(start().mid(0, 2), (QStringList{"PEQ", "PEQRTATab"}));
    Select(Channel(INPUT_CHANNEL, 0));
    // The channel's tag goes in before the tab's, which moves from second to third place.
    EXPECT_EQ(start(), (QStringList{"PEQ", "PEQInput", "PEQRTATab"}));
}

TEST_F(ParametricFormRTATest, TheLibrariesSwitchOpensThePEQLibraryOnThePEQTabOnly)
{
    // The switch reaches a library only for a channel it suits.
    mForm->GetPEQLibrary()->ChangeChannel(Channel(INPUT_CHANNEL, 0));
    mForm->GetPEQLibrary()->LibrarySwitchStatusChanged(true);
    EXPECT_TRUE(mForm->GetPEQLibrary()->IsOpen());
    mForm->GetPEQLibrary()->LibrarySwitchStatusChanged(false);
    EXPECT_FALSE(mForm->GetPEQLibrary()->IsOpen());

    ShowRTATab();
    ASSERT_EQ(mForm->GetTabWidget()->GetActiveTab(), mForm->GetRTATab());
    EXPECT_EQ(mForm->GetActiveHelpTags(), QStringList{"PEQRTATab"});
    // None may open here, for two reasons: the PEQ library because its tab is not in front, the
    // RTA libraries because no analyser has been reported.
    for (cLibraryForm *library : {mForm->GetPEQLibrary(), mForm->GetRTALibrary(0), mForm->GetRTALibrary(1)})
    {
        library->LibrarySwitchStatusChanged(true);
        EXPECT_FALSE(library->IsOpen());
    }
    // With an analyser for the channel, its library follows the switch.
    Analyse(1, {INPUT_CHANNEL, 0});
    // This library was already told true in the loop and stayed shut. The same status sent again
    // has to open it now that an analyser is reported.
    mForm->GetRTALibrary(1)->LibrarySwitchStatusChanged(true);
    EXPECT_TRUE(mForm->GetRTALibrary(1)->IsOpen());
    // The PEQ library still refuses, so it is the tab that holds it back and not the lack of an
    // analyser.
    mForm->GetPEQLibrary()->LibrarySwitchStatusChanged(true);
    EXPECT_FALSE(mForm->GetPEQLibrary()->IsOpen());
}

TEST_F(ParametricFormRTATest, ThePEQLibraryButtonOpensThePEQLibrary)
{
    // No channel has been selected or handed to the library, so the button opens it without the
    // channel that the Libraries switch needs.
    QTest::mouseClick(mForm->GetPEQLibraryButton(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_TRUE(mForm->GetPEQLibrary()->IsOpen());
}

TEST_F(ParametricFormRTATest, ThePositionButtonGoesOffOnAUserChangeAndWhenTheTabReleasesItsRotaries)
{
    for (const char *slot : {"UserProfileChanged", "TabDisconnectTFTRotarys"})
    {
        // The button is set again in each round because the slot before it has switched it off.
        mForm->GetPositionButton()->SetState(1);
        Invoke(slot);
        EXPECT_EQ(mForm->GetPositionButton()->GetState(), 0) << slot;
    }
    // The tab also releases the band fields.
    cValueWidget *gain = mForm->GetBand(1).mGain;
    // The field has to count as connected before the slot runs, as with the rotaries of the RTA
    // switch test.
    gain->ConnectedToExternalControl();
    QSignalSpy released(gain, &cUserControl::DisconnectionRequested);
    Invoke("TabDisconnectTFTRotarys");
    EXPECT_EQ(released.count(), 1);
}

TEST_F(ParametricFormRTATest, TheRTAControlsReachTheAnalyserObjects)
{
    // SendWord puts the high byte first, so 40 travels as the bytes 0 and 40. The display follows
    // once the message has been polled through, hence the wait.
    mSurfaceRTA->SendWord(0x1032, 40); // opacity
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return mForm->GetOpacity()->GetText().contains("40"); }))
        << qPrintable(mForm->GetOpacity()->GetText());
    mSurfaceRTA->Send(0x1034, {1}); // shown on the graph
    EXPECT_TRUE(cTouchScreenModel::Until([&] {
        // One message must move the switches of both tabs, since they show the same parameter.
        return mForm->GetRTATabRTASwitch()->GetState() == 1 && mForm->GetPEQTabRTASwitch()->GetState() == 1;
    }));
    mRackRTA->Send(0x100E, {1}); // LF damping of RTA 2
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return RTA(1).mLFDamp->GetState() == 1; }));
    // The other analyser's switch stays off, which shows that this method number belongs to the
    // second analyser alone.
    EXPECT_EQ(RTA(0).mLFDamp->GetState(), 0);

    mSurfaceRTA->Clear();
    QTest::mousePress(RTA(0).mClear, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // The message has to go out while the button is still held. Drivers read their controls on
    // ticks, so a release sent before this wait could end the press unread.
    EXPECT_TRUE(UntilTicked([&] { return mSurfaceRTA->Got(0x100F, {1}); }));
    QTest::mouseRelease(RTA(0).mClear, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
}
