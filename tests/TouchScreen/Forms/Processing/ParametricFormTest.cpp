// The parametric EQ page on a real form over the UI channel model,
// offscreen at scaling factor 1, linked to stand-ins of the surface's
// channel selector and analyser objects: its layout, the links both ways,
// band types, permissions and the channel it keeps.
#include "TouchScreen/Forms/Processing/ParametricForm.h"

#include "QVTQtGUIComponents/CPRHighlightWidget.h"
#include "QVTQtGUIComponents/EQUserControlVisibilityManager.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/HPFWidgetDriver.h"
#include "QVTQtGUIComponents/LPFBand.h"
#include "QVTQtGUIComponents/LPFWidgetDriver.h"
#include "QVTQtGUIComponents/ParametricWidgetDriver.h"
#include "QVTQtGUIComponents/PEQWithRTAWidget.h"
#include "QVTQtGUIComponents/StereoReadyMeterContainer.h"
#include "QVTQtGUIComponents/TabController.h"
#include "QVTQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "TouchScreen/Core/FormContextMenu.h"
#include "TouchScreen/Forms/Processing/PEQOptionsForm.h"

#include "JTNet/Core/RegistryRouter.h"
#include "PEQPageFixture.h"
#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"

#include <QSignalSpy>
#include <QTest>

class ParametricFormTest : public cPEQPageTest
{
protected:
    void SetUp() override
    {
        cPEQPageTest::SetUp();
        mForm = MakeForm(false);
        mHolder = std::make_unique<cFormHolder>(*mDialog, mForm, QSize(790, 560));
        mHolder->setParent(mDialog.get());
        mHolder->AboutToShowForm();
        mHolder->show();
        mDialog->show();
        ASSERT_TRUE(cCoreRunner::Settle());
        // The drivers' first tick only learns their controls' states.
        ASSERT_TRUE(cCoreRunner::Tick());
    }
    void DeleteForms() override
    {
        mFXForm.reset();
        mHolder.reset();
    }
    cParametricForm *MakeForm(bool fxUnit) { return new cParametricForm(*mDialog, fxUnit, nullptr); }
    const cParametricForm::sBand &Band(int band) const { return mForm->GetBand(band); }
    // The graph, as its PEQ driver sets it.
    cPEQWithRTAWidget *Graph() const { return mForm->GetGraph(); }
    // Which of the three type buttons of a side are lit.
    std::vector<int> Lit(int side) const
    {
        std::vector<int> lit;
        for (int type = 0; type < 3; ++type)
            lit.push_back(mForm->GetTypeButton(side, type)->GetState());
        return lit;
    }

    cParametricForm *mForm = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
    std::unique_ptr<cParametricForm> mFXForm;
};

TEST_F(ParametricFormTest, TheChannelPageHasItsSizeFieldsTabsGraphAndMeterWhereTheyBelong)
{
    EXPECT_EQ(mForm->objectName(), "ChannelParametricForm");
    EXPECT_EQ(mForm->size(), QSize(790, 560));
    EXPECT_EQ(mForm->GetHelpTag(), "PEQ");
    const char *const bands[4] = {"LF", "LM", "HM", "HF"};
    const char *const kinds[3] = {"Frequency", "Width", "Gain"};
    const int columns[4] = {116, 231, 346, 461};
    const int rows[3] = {13, 68, 123};
    for (int band = 0; band < 4; ++band)
    {
        const cValueWidget *fields[3] = {Band(band).mFrequency, Band(band).mWidth, Band(band).mGain};
        for (int kind = 0; kind < 3; ++kind)
        {
            // Widgets of the library keep their names without the member "m".
            const QString name = QStringLiteral("%1Band%2TextField").arg(bands[band], kinds[kind]);
            EXPECT_EQ(fields[kind]->objectName(), name);
            EXPECT_EQ(fields[kind]->geometry(), QRect(columns[band], rows[kind], 80, 40)) << qPrintable(name);
            EXPECT_EQ(fields[kind]->parentWidget(), mForm->GetPEQPage()) << qPrintable(name);
        }
        EXPECT_TRUE(Band(band).mBypass->isHidden());
    }
    EXPECT_EQ(mForm->GetPEQTab()->GetLabel(), "      PEQ       ");
    EXPECT_EQ(mForm->GetRTATab()->GetLabel(), "RTA");
    EXPECT_EQ(mForm->GetTabWidget()->GetActiveTab(), mForm->GetPEQTab());
    EXPECT_EQ(mForm->GetGraph()->objectName(), "mPEQGraph");
    EXPECT_EQ(mForm->GetGraph()->geometry(), QRect(10, 10, 748, 334));
    EXPECT_EQ(mForm->GetOutputMeter()->objectName(), "mPEQOutputMeter");
    EXPECT_EQ(mForm->GetOutputMeter()->pos(), QPoint(764, 10));
    EXPECT_EQ(mForm->GetInOutSwitch()->geometry(), QRect(3, 135, 40, 28));
    EXPECT_EQ(mForm->GetTypeButton(0, 2)->objectName(), "LFHPassSwitch");
    EXPECT_EQ(mForm->GetTypeButton(1, 2)->objectName(), "HFLPassSwitch");
    EXPECT_EQ(mForm->GetLFTypeSwitch()->GetNumberOfStates(), 3);
    EXPECT_EQ(mForm->GetOptionsMenu()->GetHelpTag(), "PEQOptions");
    EXPECT_EQ(mForm->GetOptionsForm()->parentWidget(), static_cast<QWidget *>(mForm->GetOptionsMenu()->GetMenuPanel()));
    EXPECT_EQ(mForm->GetGraph()->GetPEQObject()->GetName(), std::string("Pr Channel PEQ Graph Widget"));
}

TEST_F(ParametricFormTest, TheSelectorsGainReachesFieldAndGraphAndAnEditGoesBackToTheSelector)
{
    mSelector->SendWord(0x1036, 0x8100);
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return Graph()->GetGraphGain(0) == 0x0100; }));
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return Band(0).mGain->GetText().contains("1.0"); }))
        << qPrintable(Band(0).mGain->GetText());
    EXPECT_TRUE(Band(0).mGain->GetText().contains("dB")) << qPrintable(Band(0).mGain->GetText());

    mSelector->Clear();
    Band(0).mGain->SetCurrentPos(0.75f);
    EXPECT_TRUE(UntilTicked([&] { return !mSelector->ReceivedWithMethod(0x1036).empty(); }));
}

TEST_F(ParametricFormTest, TheSelectorsRangeNarrowsTheFrequencyFieldAndReachesTheGraph)
{
    EXPECT_EQ(Band(0).mFrequencyDriver->GetControllerRangeLower(), 10699);
    EXPECT_EQ(Band(0).mFrequencyDriver->GetControllerRangeUpper(), 26007);
    mSelector->Send(0x1037, {0x2E, 0xE0, 0x4E, 0x20, 0x00}); // 12000 to 20000
    EXPECT_TRUE(cTouchScreenModel::Until([&] {
        return Band(0).mFrequencyDriver->GetControllerRangeLower() == 12000 &&
               Band(0).mFrequencyDriver->GetControllerRangeUpper() == 20000;
    }));
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return Graph()->GetFreqRangeMin(0) == 12000; }));
    EXPECT_EQ(Graph()->GetFreqRangeMax(0), 20000);
    // The HM band keeps its own range.
    EXPECT_EQ(Band(2).mFrequencyDriver->GetControllerRangeLower(), 32098);
}

TEST_F(ParametricFormTest, AHighPassLowBandLightsOnlyItsButtonAndHidesWidthAndGain)
{
    EXPECT_EQ(Lit(0), (std::vector<int>{1, 0, 0}));
    mSelector->Send(0x1049, {4}); // the engine's high-pass type
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return Lit(0) == std::vector<int>{0, 0, 1}; }));
    EXPECT_EQ(mForm->GetLFTypeSwitch()->GetState(), 2);
    EXPECT_EQ(Lit(1), (std::vector<int>{1, 0, 0}));
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return Band(0).mWidth->isHidden() && Band(0).mGain->isHidden(); }));
    EXPECT_FALSE(Band(0).mFrequency->isHidden());
    EXPECT_EQ(mForm->GetVisibilityManager(0)->GetState(), 4);
    EXPECT_EQ(Graph()->GetEQType(0), 4);

    mSelector->Send(0x1049, {0}); // bell
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return !Band(0).mWidth->isHidden() && !Band(0).mGain->isHidden(); }));
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return Lit(0) == std::vector<int>{0, 1, 0}; }));
}

TEST_F(ParametricFormTest, PressingTheHighBellButtonSendsTheBellTypeToTheSelector)
{
    QTest::mouseClick(mForm->GetTypeButton(1, 1), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(mForm->GetHFTypeSwitch()->GetState(), 1);
    EXPECT_EQ(Lit(1), (std::vector<int>{0, 1, 0}));
    // The engine's bell is type 0, whatever state the switch shows it in.
    EXPECT_TRUE(UntilTicked([&] { return mSelector->Got(0x104A, {0}); }));
}

TEST_F(ParametricFormTest, ATouchDoesNotLightATypeButtonOnItsOwn)
{
    // The low band is a shelf; a click on the bell goes through the hidden
    // switch, and the shelf button goes out with the change.
    QTest::mouseClick(mForm->GetTypeButton(0, 1), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(Lit(0), (std::vector<int>{0, 1, 0}));
    // Clicking the lit button again leaves it lit.
    QTest::mouseClick(mForm->GetTypeButton(0, 1), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(Lit(0), (std::vector<int>{0, 1, 0}));
}

// A type past the last one shows as the switch's first state, as every type
// it has no state for does, without an error line.
TEST_F(ParametricFormTest, AnUnknownBandTypeShowsTheFirstStateWithoutAnError)
{
    mSelector->Send(0x1049, {4}); // the engine's high-pass type
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return Lit(0) == std::vector<int>{0, 0, 1}; }));
    cTraceCollector traces;
    // Types run from 0 to 7; 8 is none.
    mSelector->Send(0x1049, {8});
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return Lit(0) == std::vector<int>{1, 0, 0}; }));
    EXPECT_EQ(mForm->GetLFTypeSwitch()->GetState(), 0);
    EXPECT_EQ(traces.Count("Unhandled"), 0);
}

TEST_F(ParametricFormTest, ThePermissionFollowsTheStripTypeOfTheChannel)
{
    EXPECT_EQ(mForm->GetPEQPermission(), -1);
    const struct
    {
        eChannelStripType mType;
        int mPermission;
    } cases[] = {{INPUT_CHANNEL, 12},      {MONO_GROUP_CHANNEL, 12}, {STEREO_GROUP_CHANNEL, 12},
                 {MONO_AUX_CHANNEL, 18},   {STEREO_AUX_CHANNEL, 18}, {MAIN_CHANNEL, 18},
                 {MONO_MATRIX_CHANNEL, 18}, {FX_RETURN_CHANNEL, 26}};
    for (const auto &c : cases)
    {
        cChannel *channel = Channel(c.mType, 0);
        ASSERT_NE(channel, nullptr) << int(c.mType);
        Select(channel);
        EXPECT_EQ(mForm->GetPEQPermission(), c.mPermission) << int(c.mType);
    }
}

TEST_F(ParametricFormTest, SelectingADCAKeepsTheLastChannelWithAPEQ)
{
    cChannel *input = Channel(INPUT_CHANNEL, 2);
    cChannel *dca = Channel(DCA_CHANNEL, 0);
    ASSERT_NE(dca, nullptr);
    Select(input);
    Select(dca);
    EXPECT_EQ(mForm->GetChannel(), input);
    EXPECT_EQ(mForm->GetGraph()->GetChannel(), input->GetChannelStripKey());
    EXPECT_EQ(mForm->GetPEQPermission(), 12);
    EXPECT_TRUE(mForm->GetHiddenOptionsText()->GetText().contains(input->GetChannelNumberString()));
    EXPECT_EQ(mForm->GetActiveHelpTags(), (QStringList{"PEQInput", "PEQPEQTab"}));
}

TEST_F(ParametricFormTest, TheFXUnitPageNeverLinksTheFilterCurves)
{
    mFXForm.reset(MakeForm(true));
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(mFXForm->objectName(), "FXParametricForm");
    // No filter curves, so no filter drivers either.
    EXPECT_EQ(mFXForm->GetGraph()->GetHPFObject(), nullptr);
    EXPECT_EQ(mFXForm->GetGraph()->GetLPFObject(), nullptr);
    EXPECT_EQ(mFXForm->GetGraph()->GetHPFBand(), nullptr);
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Pr FX Unit HPF Graph Widget"), nullptr);
    mSelector->SendWord(0x1003, 0x3000);
    mSelector->Send(0x1007, {1});
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return mForm->GetGraph()->GetHPFGraphFreq() == 0x3000; }));
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return mForm->GetGraph()->GetPreampLPFBand()->IsBypassed(); }));
    EXPECT_EQ(mFXForm->GetGraph()->GetHPFGraphFreq(), 0);
    // Its bands follow the selector all the same.
    mSelector->SendWord(0x1036, 0x7F00);
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return mFXForm->GetGraph()->GetGraphGain(0) == SWORD(-0x0100); }));
}

// The FX unit's page follows the selected channel as the channel page does:
// its overlays judge and send for the selected channel, locked to none.
TEST_F(ParametricFormTest, TheFXUnitPagesOverlaysFollowTheSelectedChannelAndShowTheirIcons)
{
    mFXForm.reset(MakeForm(true));
    ASSERT_TRUE(cCoreRunner::Settle());
    Select(Channel(INPUT_CHANNEL, 2));
    Select(Channel(INPUT_CHANNEL, 4));
    for (cParametricForm *form : {mForm, mFXForm.get()})
    {
        EXPECT_FALSE(form->GetGraphHighlight()->IsChannelLocked());
        for (int band = 0; band < 4; ++band)
        {
            EXPECT_FALSE(form->GetBand(band).mGainHighlight->IsChannelLocked()) << band;
            EXPECT_EQ(form->GetBand(band).mGainHighlight->GetIconSize(), QSize(120, 20)) << band;
        }
    }
}

TEST_F(ParametricFormTest, AFieldTakenByTheExternalRotarySelectsItsBandOnTheGraph)
{
    std::vector<int> requests;
    QObject::connect(mForm, &cParametricForm::RequestPEQGraphBandSelection,
                     [&](UBYTE band) { requests.push_back(band); });
    Band(2).mWidth->ConnectedToExternalControl();
    EXPECT_EQ(requests, std::vector<int>{2});
    EXPECT_EQ(mForm->GetGraph()->GetSelectedBand(), 2);
    Band(2).mWidth->DisconnectedFromExternalControl();
    EXPECT_EQ(requests, std::vector<int>{2});
    Band(3).mFrequency->ConnectedToExternalControl();
    EXPECT_EQ(mForm->GetGraph()->GetSelectedBand(), 3);
}

TEST_F(ParametricFormTest, TheInOutSwitchAndABandBypassFollowTheSelectorBothWays)
{
    mSelector->Send(0x1048, {1});
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return mForm->GetInOutSwitch()->GetState() == 1; }));
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return Graph()->GetBypass(); }));
    mSelector->Send(0x103D, {1}); // LM bypass
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return Band(1).mBypass->GetState() == 1; }));
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return Graph()->GetBandBypass(1) == 1; }));

    mSelector->Clear();
    QTest::mouseClick(mForm->GetInOutSwitch(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(mForm->GetInOutSwitch()->GetState(), 0);
    EXPECT_TRUE(UntilTicked([&] { return mSelector->Got(0x1048, {0}); }));
}

namespace ParametricFormTestBandTypes
{
// The selector's type parameter of the low (0) and high (1) band.
constexpr UWORD TYPE_PARAMETER[2] = {0x1049, 0x104A};
constexpr int OUTER_BAND[2] = {cParametricForm::BAND_LF, cParametricForm::BAND_HF};

// Every engine band type: the state each type switch shows it in, and the
// controls it uses.
struct sTypeCase
{
    const char *mName;
    UBYTE mType;
    int mState[2];
    bool mWidth;
    bool mGain;
};
const sTypeCase TYPE_CASES[] = {
    {"bell", 0, {1, 1}, true, true},
    {"low shelf", 1, {0, 0}, false, true},
    {"high shelf", 2, {0, 0}, false, true},
    {"low-pass", 3, {0, 2}, false, false},
    {"high-pass", 4, {2, 0}, false, false},
    {"notch", 5, {0, 0}, true, true},
    {"low shelf at -9 dB", 6, {0, 0}, false, false},
    {"high shelf at -9 dB", 7, {0, 0}, false, false},
};

// What a press on each type button sends, by side.
const UBYTE PRESSED_TYPE[2][3] = {{1, 0, 4}, {2, 0, 3}};

std::vector<int> OneLit(int state)
{
    std::vector<int> lit(3, 0);
    lit[size_t(state)] = 1;
    return lit;
}
} // namespace ParametricFormTestBandTypes

class ParametricFormBandTypeTest : public ParametricFormTest
{
protected:
    // The page as the engine's type left it: the switch, its buttons, the
    // visibility manager, the band's controls and its highlight.
    bool Shows(int side, UBYTE type, int state, bool width, bool gain) const
    {
        const cParametricForm::sBand &band = Band(ParametricFormTestBandTypes::OUTER_BAND[side]);
        const cSwitchWidget *typeSwitch = side == 0 ? mForm->GetLFTypeSwitch() : mForm->GetHFTypeSwitch();
        return mForm->GetVisibilityManager(side)->GetState() == type && typeSwitch->GetState() == state &&
               Lit(side) == ParametricFormTestBandTypes::OneLit(state) && !band.mFrequency->isHidden() &&
               band.mWidth->isHidden() == !width && band.mGain->isHidden() == !gain &&
               band.mGainHighlight->isEnabled() == gain;
    }
    // Lets the drivers tick a few times, as they do while the page is up.
    static void LetTick()
    {
        for (int tick = 0; tick < 3; ++tick)
            ASSERT_TRUE(cCoreRunner::Tick());
        QCoreApplication::processEvents();
    }
};

TEST_F(ParametricFormBandTypeTest, EveryEngineTypeShowsItsStateAndControlsAndIsNotWrittenBack)
{
    using namespace ParametricFormTestBandTypes;
    for (int side = 0; side < 2; ++side)
        for (const sTypeCase &c : TYPE_CASES)
        {
            SCOPED_TRACE(testing::Message() << (side == 0 ? "LF " : "HF ") << c.mName);
            mSelector->Clear();
            mSelector->Send(TYPE_PARAMETER[side], {c.mType});
            EXPECT_TRUE(cTouchScreenModel::Until(
                [&] { return Shows(side, c.mType, c.mState[side], c.mWidth, c.mGain); }))
                << "switch " << int((side == 0 ? mForm->GetLFTypeSwitch() : mForm->GetHFTypeSwitch())->GetState())
                << ", manager " << int(mForm->GetVisibilityManager(side)->GetState());
            // A type the switch shows in another type's state stays the
            // engine's: the page sends nothing it was not asked to.
            ASSERT_NO_FATAL_FAILURE(LetTick());
            EXPECT_TRUE(mSelector->ReceivedWithMethod(TYPE_PARAMETER[side]).empty());
        }
}

TEST_F(ParametricFormBandTypeTest, APressOnATypeButtonSendsTheEngineTypeOfThatButton)
{
    using namespace ParametricFormTestBandTypes;
    for (int side = 0; side < 2; ++side)
        for (int state = 0; state < 3; ++state)
        {
            SCOPED_TRACE(testing::Message() << (side == 0 ? "LF" : "HF") << " button " << state);
            // The band starts on another button's type, so the press is a change.
            const int other = (state + 1) % 3;
            mSelector->Send(TYPE_PARAMETER[side], {PRESSED_TYPE[side][other]});
            ASSERT_TRUE(cTouchScreenModel::Until([&] { return Lit(side) == OneLit(other); }));
            ASSERT_NO_FATAL_FAILURE(LetTick());
            mSelector->Clear();

            QTest::mouseClick(mForm->GetTypeButton(side, state), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
            EXPECT_EQ(Lit(side), OneLit(state));
            EXPECT_TRUE(UntilTicked([&] { return !mSelector->ReceivedWithMethod(TYPE_PARAMETER[side]).empty(); }));
            ASSERT_NO_FATAL_FAILURE(LetTick());
            const std::vector<sReceived> sent = mSelector->ReceivedWithMethod(TYPE_PARAMETER[side]);
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].mPayload, std::vector<UBYTE>{PRESSED_TYPE[side][state]});
        }
}

// A value that is no type shows as the switch's first state, as every type
// it has no state for does: no error line, and nothing is sent back.
TEST_F(ParametricFormBandTypeTest, AValueThatIsNoTypeShowsTheFirstStateAndIsNotWrittenBack)
{
    using namespace ParametricFormTestBandTypes;
    for (int side = 0; side < 2; ++side)
    {
        const cSwitchWidget *typeSwitch = side == 0 ? mForm->GetLFTypeSwitch() : mForm->GetHFTypeSwitch();
        for (UBYTE value : {UBYTE(8), UBYTE(9), UBYTE(0x80), UBYTE(0xFF)})
        {
            SCOPED_TRACE(testing::Message() << (side == 0 ? "LF " : "HF ") << int(value));
            // A pass filter first: the pass button lit.
            const UBYTE pass = PRESSED_TYPE[side][2];
            mSelector->Send(TYPE_PARAMETER[side], {pass});
            ASSERT_TRUE(cTouchScreenModel::Until([&] { return Shows(side, pass, 2, false, false); }));
            ASSERT_NO_FATAL_FAILURE(LetTick());
            mSelector->Clear();
            cTraceCollector traces;
            mSelector->Send(TYPE_PARAMETER[side], {value});
            EXPECT_TRUE(
                cTouchScreenModel::Until([&] { return typeSwitch->GetState() == 0 && Lit(side) == OneLit(0); }));
            ASSERT_NO_FATAL_FAILURE(LetTick());
            EXPECT_EQ(traces.Count(QStringLiteral("Unhandled")), 0);
            EXPECT_TRUE(mSelector->ReceivedWithMethod(TYPE_PARAMETER[side]).empty());
        }
    }
}
