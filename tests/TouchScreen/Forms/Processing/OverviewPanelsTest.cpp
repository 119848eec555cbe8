// The overview pages' block panels on their own, offscreen at factor 1 on
// the real channel model: each linked to a stand-in of the surface's
// channel selector lite that passes on what it is sent and to a stand-in
// of the local metering repeater, as the program links them. What a user
// sees of each follows the lite's values and the selected channel.
#include "TouchScreen/Forms/Processing/Overview/GEQOverviewForm.h"
#include "TouchScreen/Forms/Processing/Overview/PreampOverviewForm.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/GraphicEQWidgetProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/Protocol/ProcessingOverviewProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTQtGUIComponents/CPRHighlightWidget.h"
#include "QVTQtGUIComponents/GraphicEQWidget.h"
#include "QVTQtGUIComponents/ListenHighlightWidget.h"
#include "QVTQtGUIComponents/PEQFiltSlopeSelectWithRTAWidget.h"
#include "QVTQtGUIComponents/StereoReadyMeterContainer.h"
#include "QVTQtGUIComponents/StereoReadyMeterDriverWrapper.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/PreampModelTypeWatcher.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/FaderWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include "Support/QtPrinters.h"
#include "TouchScreen/Forms/Processing/ProcessingPagesFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace OverviewPanelsTestDetail
{
namespace S = ChannelSelectorProtocol;
namespace O = ProcessingOverviewProtocol;

class OverviewPanelsTest : public cProcessingPagesTest
{
protected:
    void SetUp() override
    {
        cProcessingPagesTest::SetUp();
        cSyscallPollLocker lock;
        mMapper = std::make_unique<cUnitStandIn>(ChannelMapperProtocol::OBJECT_NAME, 0x100);
    }
    void DeleteForms() override
    {
        mHost.reset();
        cSyscallPollLocker lock;
        mMapper.reset();
    }
    QWidget *Host()
    {
        if (!mHost)
        {
            mHost = std::make_unique<QWidget>();
            mHost->resize(400, 300);
        }
        return mHost.get();
    }
    // Settles the link builder with ticks, so that the lite's values reach
    // the panel.
    static bool Linked(const std::function<bool()> &condition) { return UntilTicked(condition); }
    int InformCount(cUnitStandIn &object, UWORD parameter)
    {
        cSyscallPollLocker lock;
        return object.GetNumberOfInformListItems(parameter);
    }

    std::unique_ptr<QWidget> mHost;
    std::unique_ptr<cUnitStandIn> mMapper;
};

// ------------------------------------------------------------ GEQ

class GEQOverviewPanelTest : public OverviewPanelsTest
{
protected:
    cGEQOverviewForm *Make()
    {
        {
            cSyscallPollLocker lock;
            mPanel = new cGEQOverviewForm(*mDialog, Host());
        }
        // The type link is the panel's last to the lite.
        EXPECT_TRUE(Linked([&] { return InformCount(*mSelector, S::PARAM_GEQ_TYPE) == 1; }));
        return mPanel;
    }
    void Type(UBYTE type)
    {
        mSelector->Send(S::PARAM_GEQ_TYPE, {type});
    }
    bool FadersShown() const { return mPanel->GetFaders()->isVisibleTo(mPanel); }
    bool GraphShown() const { return mPanel->GetTwelveBandGraph()->isVisibleTo(mPanel); }

    cGEQOverviewForm *mPanel = nullptr;
};

TEST_F(GEQOverviewPanelTest, ItIsTheGEQOverviewTypeDriverAndShowsTheConstantQFadersUntilATypeArrives)
{
    cGEQOverviewForm *panel = Make();
    EXPECT_STREQ(static_cast<cNetObject *>(panel)->GetName(), "GEQ Overview Type Driver");
    EXPECT_EQ(panel->objectName(), QStringLiteral("GEQOverviewForm"));
    EXPECT_EQ(panel->size(), QSize(320, 267));
    EXPECT_EQ(panel->GetPanel()->GetTitle(), QStringLiteral("NEQ"));
    EXPECT_EQ(panel->GetPanel()->GetStyle(), QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    cGraphicEQWidget *faders = panel->GetFaders();
    EXPECT_EQ(faders->objectName(), QStringLiteral("GEQWidget"));
    EXPECT_EQ(faders->geometry(), QRect(14, 84, 278, 130));
    EXPECT_EQ(faders->GetBandCount(), 28);
    EXPECT_STREQ(faders->GetBandFaderNetObjectName(0), "Mix Overview GEQ Widget Fader 01");
    EXPECT_STREQ(faders->GetBandFaderNetObjectName(27), "Mix Overview GEQ Widget Fader 28");
    EXPECT_EQ(faders->GetStyle(), QStringLiteral("BACK_IN_BLACK_OVERVIEW_FADER"));
    EXPECT_FALSE(faders->isEnabled());
    EXPECT_TRUE(FadersShown());
    cPEQFiltSlopeSelectWithRTAWidget *graph = panel->GetTwelveBandGraph();
    EXPECT_EQ(graph->objectName(), QStringLiteral("mPEQGraph"));
    EXPECT_EQ(graph->GetNumberOfBands(), 12);
    EXPECT_FALSE(graph->isEnabled());
    EXPECT_FALSE(GraphShown());
    EXPECT_EQ(panel->GetOutputMeter()->geometry(), QRect(295, 84, 11, 130));
    EXPECT_EQ(panel->GetCopyPasteOverlay()->GetTarget(), CPR_TARGET_NEQ);
    EXPECT_EQ(panel->GetCopyPasteOverlay()->geometry(), faders->geometry());
    EXPECT_EQ(panel->GetListenOverlay()->GetMonitorSourcePoint(), MONITOR_GEQ);
    EXPECT_EQ(panel->GetListenOverlay()->geometry(), faders->geometry());
}

TEST_F(GEQOverviewPanelTest, TheTwelveBandTypeSwapsTheFadersForTheGraphAndAGraphicTypeBringsThemBackInItsLook)
{
    Make();
    struct sType
    {
        UBYTE mType;
        bool mGraph;
        const char *mLook; // of the faders, when they show
    };
    const std::vector<sType> types{{4, true, nullptr},
                                   {1, false, "BRUSHED_ALU_OVERVIEW_FADER"},
                                   {2, false, "MINORITY_REPORT_OVERVIEW_FADER"},
                                   {4, true, nullptr},
                                   {3, false, "BAD_SCIENCE_OVERVIEW_FADER"},
                                   {0, false, "BACK_IN_BLACK_OVERVIEW_FADER"}};
    for (const sType &t : types)
    {
        Type(t.mType);
        EXPECT_TRUE(Linked([&] {
            return GraphShown() == t.mGraph && FadersShown() == !t.mGraph &&
                   (t.mLook == nullptr || mPanel->GetFaders()->GetStyle() == QString::fromLatin1(t.mLook));
        })) << int(t.mType) << " " << mPanel->GetFaders()->GetStyle().toStdString();
    }
    // An empty type changes nothing.
    mSelector->Send(S::PARAM_GEQ_TYPE, {});
    mSelector->Send(S::PARAM_GEQ_TYPE, {2});
    EXPECT_TRUE(Linked([&] { return mPanel->GetFaders()->GetStyle() == "MINORITY_REPORT_OVERVIEW_FADER"; }));
    EXPECT_FALSE(GraphShown());
}

TEST_F(GEQOverviewPanelTest, TheLitesBandGainsMoveTheFadersAndItsTwelveBandGainsTheGraph)
{
    Make();
    cFaderWidget *first = mPanel->GetFaders()->GetFader(0);
    cFaderWidget *last = mPanel->GetFaders()->GetFader(27);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(last, nullptr);
    mPanel->GetFaders()->resize(278, 130);
    mSelector->SendWord(S::PARAM_GEQ_FIRST_GAIN, 0x8C00);
    mSelector->SendWord(UWORD(S::PARAM_GEQ_FIRST_GAIN + 27), 0x7400);
    EXPECT_TRUE(Linked([&] { return first->GetKnobPos() != last->GetKnobPos(); }))
        << first->GetKnobPos() << " " << last->GetKnobPos();
    const int top = first->GetKnobPos();
    mSelector->SendWord(S::PARAM_GEQ_FIRST_GAIN, 0x7400);
    EXPECT_TRUE(Linked([&] { return first->GetKnobPos() == last->GetKnobPos(); })) << top;
    // The twelve-band values go to the graph whether or not it shows.
    cPEQFiltSlopeSelectWithRTAWidget *graph = mPanel->GetTwelveBandGraph();
    mSelector->SendWord(S::GEQ12Band(0, S::PEQ_GAIN), 0x8300);
    mSelector->Send(S::GEQ12Band(11, S::PEQ_BYPASS), {1});
    EXPECT_TRUE(Linked([&] { return graph->GetGraphGain(0) == 768 && graph->GetBandBypass(11) == 1; }));
}

TEST_F(GEQOverviewPanelTest, OnlyAMixWithAGraphicEQIsHeldAndItsStereoSetsTheMeter)
{
    Select(Channel(INPUT_CHANNEL, 0));
    cGEQOverviewForm *panel = Make();
    EXPECT_EQ(panel->GetChannel(), nullptr);
    // The meter hears the repeater's post-GEQ pair.
    EXPECT_TRUE(Linked([&] {
        return InformCount(*mMeters, MeteringProtocol::P_SELECTED_POST_GEQ) == 1 &&
               InformCount(*mMeters, MeteringProtocol::P_SELECTED_POST_GEQ + 1) == 1;
    }));
    cChannel *stereo = Channel(STEREO_GROUP_CHANNEL, 0);
    ASSERT_TRUE(stereo->HasGEQ());
    Select(stereo);
    QCoreApplication::processEvents();
    EXPECT_EQ(panel->GetChannel(), stereo);
    EXPECT_TRUE(panel->GetOutputMeter()->IsStereo());
    // An input keeps the mix and its meter.
    Select(Channel(INPUT_CHANNEL, 1));
    QCoreApplication::processEvents();
    EXPECT_EQ(panel->GetChannel(), stereo);
    EXPECT_TRUE(panel->GetOutputMeter()->IsStereo());
    Select(Channel(MONO_GROUP_CHANNEL, 0));
    QCoreApplication::processEvents();
    EXPECT_FALSE(panel->GetOutputMeter()->IsStereo());
}

// ------------------------------------------------------------ preamp

class PreampOverviewPanelTest : public OverviewPanelsTest
{
protected:
    cPreampOverviewForm *Make(bool inputPage)
    {
        mPanel = new cPreampOverviewForm(inputPage, *mDialog, Host());
        mPanel->Init(QString::fromLatin1(inputPage ? O::INPUT_PANEL_NAME : O::MIX_PANEL_NAME));
        // The model type link is the panel's last to the lite.
        EXPECT_TRUE(Linked([&] { return InformCount(*mSelector, S::PARAM_MODEL_MODE) == 1; }));
        return mPanel;
    }
    bool Shown(const QWidget *widget) const { return widget->isVisibleTo(mPanel); }

    cPreampOverviewForm *mPanel = nullptr;
};

TEST_F(PreampOverviewPanelTest, EachPageHasItsPanelWidthAndTheWidgetsMoveOverOnTheMixPage)
{
    struct sPlace
    {
        const char *mName;
        QRect mInput; // the mix page's is 100 further right unless it is the notice
    };
    const std::vector<sPlace> places{{"SourceDescription", {14, 37, 92, 35}}, {"48VSwitch", {14, 76, 92, 20}},
                                     {"GainValue", {14, 100, 92, 50}},        {"PolaritySwitch", {14, 164, 92, 20}},
                                     {"TrimValue", {14, 188, 92, 50}}};
    for (bool input : {true, false})
    {
        cPreampOverviewForm *panel = Make(input);
        EXPECT_EQ(panel->size(), QSize(input ? 120 : 320, 267));
        EXPECT_EQ(panel->GetPanel()->size(), panel->size());
        for (const sPlace &place : places)
        {
            const auto *widget = panel->findChild<QWidget *>(QString::fromLatin1(place.mName));
            ASSERT_NE(widget, nullptr) << place.mName;
            EXPECT_EQ(widget->geometry(), place.mInput.translated(input ? 0 : 100, 0)) << place.mName << input;
        }
        EXPECT_EQ(panel->GetVirtualSoundCheck()->geometry(), QRect(14, 100, 92, 50));
        EXPECT_EQ(panel->GetVirtualSoundCheck()->GetText(), QStringLiteral("Virtual\nSoundCheck"));
        EXPECT_FALSE(Shown(panel->GetVirtualSoundCheck()));
        // Nothing inside takes a press: it goes to the page.
        for (QWidget *widget : {static_cast<QWidget *>(panel->GetPhantom()), static_cast<QWidget *>(panel->GetPolarity()),
                                static_cast<QWidget *>(panel->GetGain()), static_cast<QWidget *>(panel->GetTrim())})
            EXPECT_TRUE(widget->testAttribute(Qt::WA_TransparentForMouseEvents)) << widget->objectName().toStdString();
        const std::string name = input ? "Input" : "Mix";
        EXPECT_EQ(std::string(panel->GetGainDriver()->GetAudioObject()->GetName()),
                  name + " Input Preamp Gain Textfield");
        EXPECT_EQ(std::string(panel->GetModelWatcher()->GetName()), name + " Input Preamp Model Type");
        EXPECT_EQ(panel->GetVirtualSoundCheckModeDriver()->netObjectName().toStdString(),
                  name + " Input Preamp Virtual SoundCheck Mode");
        mHost.reset();
    }
}

TEST_F(PreampOverviewPanelTest, TheTitleNamesTheBlockOfTheChannelShown)
{
    cPreampOverviewForm *panel = Make(false);
    EXPECT_EQ(panel->GetPanel()->GetTitle(), QStringLiteral("Preamp"));
    Select(Channel(MONO_GROUP_CHANNEL, 0));
    QCoreApplication::processEvents();
    EXPECT_EQ(panel->GetPanel()->GetTitle(), QStringLiteral("Ext In"));
    // The frame keeps its name under a new title.
    EXPECT_EQ(panel->GetPanel()->objectName(), QStringLiteral("Panel"));
    Select(Channel(INPUT_CHANNEL, 0));
    QCoreApplication::processEvents();
    EXPECT_EQ(panel->GetPanel()->GetTitle(), QStringLiteral("Preamp"));
}

TEST_F(PreampOverviewPanelTest, ThePadMovesTheGainShownByTwentyDecibelsAndTheTrimShowsItsOwn)
{
    Select(Channel(INPUT_CHANNEL, 0));
    cPreampOverviewForm *panel = Make(true);
    cJTCCValueInterpreterQObject *gain = panel->GetGainDriver()->GetValueInterpreter();
    mSelector->SendWord(S::PARAM_PREAMP_GAIN, 0x9400);
    mSelector->SendWord(S::PARAM_PREAMP_TRIM, 0x8180);
    EXPECT_TRUE(Linked([&] {
        return gain->GetCurrentValue() == 0x9400 &&
               panel->GetTrimDriver()->GetValueInterpreter()->GetCurrentValue() == 0x8180;
    }));
    const QString unpadded = panel->GetGainValue()->property("Text").toString();
    EXPECT_TRUE(unpadded.contains(QStringLiteral("20"))) << unpadded.toStdString();
    mSelector->Send(S::PARAM_PREAMP_PAD, {1});
    EXPECT_TRUE(Linked([&] { return gain->GetExponent() == -5120; })) << gain->GetExponent();
    EXPECT_TRUE(Linked([&] { return panel->GetGainValue()->property("Text").toString() != unpadded; }));
    mSelector->Send(S::PARAM_PREAMP_PAD, {0});
    EXPECT_TRUE(Linked([&] { return gain->GetExponent() == 0; }));
    // The indicators follow the lite.
    mSelector->Send(S::PARAM_PREAMP_48V, {1});
    mSelector->Send(S::PARAM_POLARITY, {1});
    EXPECT_TRUE(Linked([&] { return panel->GetPhantom()->GetIsOn() && panel->GetPolarity()->GetIsOn(); }));
}

TEST_F(PreampOverviewPanelTest, AChannelWithoutASourceShowsNoTextAndNeitherGainNorPhantom)
{
    cChannel *input = Channel(INPUT_CHANNEL, 0);
    Select(input);
    cPreampOverviewForm *panel = Make(true);
    ASSERT_EQ(input->GetInputSource(), nullptr);
    EXPECT_EQ(panel->GetChannel(), input);
    EXPECT_TRUE(panel->GetSource()->GetText().isEmpty());
    EXPECT_FALSE(Shown(panel->GetPhantom()));
    EXPECT_FALSE(Shown(panel->GetGain()));
    EXPECT_TRUE(Shown(panel->GetTrim()));
    EXPECT_TRUE(Shown(panel->GetPolarity()));
    // A channel without a preamp leaves the panel on the input.
    Select(Channel(DCA_CHANNEL, 0));
    QCoreApplication::processEvents();
    EXPECT_EQ(panel->GetChannel(), input);
}

TEST_F(PreampOverviewPanelTest, TheValveLogoOfTheModelShowsForInputsOnly)
{
    Select(Channel(INPUT_CHANNEL, 0));
    cPreampOverviewForm *panel = Make(true);
    struct sModel
    {
        UBYTE mMode;
        bool mDual;
        bool mSingle;
    };
    for (const sModel &m : {sModel{1, true, false}, sModel{2, false, true}, sModel{0, false, false},
                            sModel{2, false, true}})
    {
        mSelector->Send(S::PARAM_MODEL_MODE, {m.mMode});
        EXPECT_TRUE(Linked([&] {
            return Shown(panel->GetDualStageLogo()) == m.mDual && Shown(panel->GetSingleStageLogo()) == m.mSingle;
        })) << int(m.mMode);
    }
    // A mix hides both, whatever the model.
    Select(Channel(MONO_GROUP_CHANNEL, 0));
    QCoreApplication::processEvents();
    EXPECT_FALSE(Shown(panel->GetDualStageLogo()));
    EXPECT_FALSE(Shown(panel->GetSingleStageLogo()));
}

TEST_F(PreampOverviewPanelTest, VirtualSoundCheckOnTheRackAloneDoesNotHideTheGainOfAChannelNotPlayingBack)
{
    Select(Channel(INPUT_CHANNEL, 0));
    cPreampOverviewForm *panel = Make(true);
    cQtSignalSlotSwitchDriver *mode = panel->GetVirtualSoundCheckModeDriver();
    EXPECT_TRUE(Linked([&] { return InformCount(*mMapper, ChannelMapperProtocol::P_VIRTUAL_SOUND_CHECK_MODE) == 1; }));
    mMapper->Send(ChannelMapperProtocol::P_VIRTUAL_SOUND_CHECK_MODE, {2});
    EXPECT_TRUE(Linked([&] { return mode->GetIntegerValue() == 2; }));
    QCoreApplication::processEvents();
    // The input's virtual source is not active: the gain's place stays the gain's.
    EXPECT_FALSE(panel->IsVirtualSoundCheckInForce());
    EXPECT_FALSE(Shown(panel->GetVirtualSoundCheck()));
}
} // namespace OverviewPanelsTestDetail
