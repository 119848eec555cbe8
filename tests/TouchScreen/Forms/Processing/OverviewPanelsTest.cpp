// The overview pages' block panels on their own, offscreen at factor 1 on
// the real channel model: each linked to a stand-in of the surface's
// channel selector lite that passes on what it is sent and to a stand-in
// of the local metering repeater, as the program links them. What a user
// sees of each follows the lite's values and the selected channel.
#include "TouchScreen/Forms/Processing/Overview/CompressorOverviewForm.h"
#include "TouchScreen/Forms/Processing/Overview/FiltersOverviewForm.h"
#include "TouchScreen/Forms/Processing/Overview/GEQOverviewForm.h"
#include "TouchScreen/Forms/Processing/Overview/GateOverviewForm.h"
#include "TouchScreen/Forms/Processing/Overview/PEQOverviewForm.h"
#include "TouchScreen/Forms/Processing/Overview/PreampOverviewForm.h"
#include "TouchScreen/Forms/Processing/PreampModelImages.h"
#include "Support/TraceCollector.h"

#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/GraphicEQWidgetProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/Protocol/ProcessingOverviewProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/Protocol/DynamicsFormsProtocol.h"
#include "QVTCommon/Protocol/MeteringRepeaterProtocol.h"
#include "QVTCommon/Protocol/PEQGraphWidgetProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTQtGUIComponents/CPRHighlightWidget.h"
#include "QVTQtGUIComponents/CompImages.h"
#include "QVTQtGUIComponents/CompressorGraphWidget.h"
#include "QVTQtGUIComponents/CompressorTypeWatcher.h"
#include "QVTQtGUIComponents/DynamicsGraphDriver.h"
#include "QVTQtGUIComponents/ExpanderGraphDriver.h"
#include "QVTQtGUIComponents/ExpanderGraphWidget.h"
#include "QVTQtGUIComponents/GateGraph.h"
#include "QVTQtGUIComponents/GateGraphWidget.h"
#include "QVTQtGUIComponents/GateTypeWatcher.h"
#include "QVTQtGUIComponents/HPFBand.h"
#include "QVTQtGUIComponents/HPFWidgetDriver.h"
#include "QVTQtGUIComponents/LPFBand.h"
#include "QVTQtGUIComponents/LPFWidgetDriver.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QVTQtGUIComponents/ParametricWidget.h"
#include "QVTQtGUIComponents/ParametricWidgetDriver.h"
#include "QVTQtGUIComponents/GraphicEQWidget.h"
#include "QVTQtGUIComponents/ListenHighlightWidget.h"
#include "QVTQtGUIComponents/PEQFiltSlopeSelectWithRTAWidget.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UIRTAControlManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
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
#include "TouchScreen/Forms/Processing/LinksAskedFor.h"
#include "TouchScreen/Forms/Processing/ProcessingLinks.h"
#include "TouchScreen/Forms/Processing/ProcessingPagesFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <tuple>
#include <string>
#include <vector>

namespace OverviewPanelsTestDetail
{
// A link as a panel asks for it: source object, source parameter,
// destination parameter and whether it runs both ways.
struct sAskedLink
{
    // The name as it was recorded. The lite's carries the surface prefix and the repeater's does
    // not, so an expected list has to build the two differently.
    std::string mSource;
    UWORD mSourceParameter;
    // The destination object is not kept. Two links to different objects can therefore look alike
    // here, as the two bars of a stereo meter do on 0x1001, and their place in the list is what
    // tells them apart.
    UWORD mDestinationParameter;
    bool mBidirectional;
    bool operator==(const sAskedLink &other) const
    {
        // The direction counts as well: a link that became one way makes the lists differ even
        // when both ends are unchanged.
        return std::tie(mSource, mSourceParameter, mDestinationParameter, mBidirectional) ==
               std::tie(other.mSource, other.mSourceParameter, other.mDestinationParameter, other.mBidirectional);
    }
};
inline std::ostream &operator<<(std::ostream &out, const sAskedLink &link)
{
    // GoogleTest finds this operator through the struct's namespace when a comparison fails.
    // std::hex stays set on a stream, so std::dec puts it back before later numbers are printed.
    return out << link.mSource << " 0x" << std::hex << link.mSourceParameter << " to 0x" << link.mDestinationParameter
               << std::dec << (link.mBidirectional ? " both ways" : " one way");
}
// Where a meter link, a watcher's or a switch's link lands: a stereo-ready
// meter's bars take their level on 0x1001, the others on their first.
constexpr UWORD BAR_LEVEL = 0x1001;
constexpr UWORD FIRST = PARAMETER_BASE;
inline std::vector<sAskedLink> Asked(const std::vector<sRecordedLink> &links)
{
    // Keeps the order of recording and does not merge repeats. The queue tests compare whole
    // lists, so a link that is asked for twice or out of turn makes them fail.
    std::vector<sAskedLink> asked;
    for (const sRecordedLink &link : links)
        asked.push_back({link.mSource, link.mSourceParameter, link.mDestinationParameter, link.mBidirectional});
    return asked;
}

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
        // The host goes first and takes its panel along, so the mapper outlives what is linked to
        // it. This happens before the lock is taken, as in the tests that reset the host
        // themselves.
        mHost.reset();
        cSyscallPollLocker lock;
        mMapper.reset();
    }
    // The panels' logos come from the program's image caches.
    std::vector<cTouchScreenModel::tExtra> HeldExtras() const override
    {
        using H = cUIManagerHolder;
        // Each entry pairs a holder key with the factory for it, and none of the factories uses
        // its context. The method is virtual, so a derived fixture can add further held objects to
        // these.
        return {{H::HELD_COMP_IMAGES, [](const H::sHeldObjectContext &) -> QObject * { return new cCompImages; }},
                {H::HELD_GATE_IMAGES, [](const H::sHeldObjectContext &) -> QObject * { return new cGateImages; }},
                {H::HELD_PREAMP_MODEL_IMAGES,
                 [](const H::sHeldObjectContext &) -> QObject * { return new cPreampModelImages; }}};
    }
    QWidget *Host()
    {
        // Made on the first call and again after a reset. A test can so build one panel after
        // another without the two existing together.
        if (!mHost)
        {
            mHost = std::make_unique<QWidget>();
            // Room enough for the largest panel, 320 by 267. The host itself is not shown, which
            // is why the tests ask isVisibleTo: it tells whether a widget would show if its panel
            // did, where isVisible would be false throughout.
            mHost->resize(400, 300);
        }
        return mHost.get();
    }
    // Settles the link builder with ticks, so that the lite's values reach
    // the panel.
    static bool Linked(const std::function<bool()> &condition) { return UntilTicked(condition); }
    int InformCount(cUnitStandIn &object, UWORD parameter)
    {
        // The listener list can change while links are being made, so it is read under the lock.
        // Conditions call this again and again and must not hold the lock themselves between the
        // tries.
        cSyscallPollLocker lock;
        return object.GetNumberOfInformListItems(parameter);
    }

    std::unique_ptr<cUnitStandIn> mMapper;
    // Owns the panel under test. The mPanel pointers of the derived fixtures are plain and must
    // not be used once this has been reset.
    std::unique_ptr<QWidget> mHost;
};

// ------------------------------------------------------------ GEQ

class GEQOverviewPanelTest : public OverviewPanelsTest
{
protected:
    cGEQOverviewForm *Make()
    {
        {
            // Covers the construction alone. The wait that follows needs the links to be made in
            // the meantime, and InformCount takes the lock for itself at each try.
            cSyscallPollLocker lock;
            mPanel = new cGEQOverviewForm(Host());
        }
        // The type link is the panel's last to the lite.
        EXPECT_TRUE(Linked([&] { return InformCount(*mSelector, S::PARAM_GEQ_TYPE) == 1; }));
        return mPanel;
    }
    void Type(UBYTE type)
    {
        // Returns before the panel has changed. The type arrives with later ticks, so a caller has
        // to wait with Linked for its effect.
        mSelector->Send(S::PARAM_GEQ_TYPE, {type});
    }
    bool FadersShown() const { return mPanel->GetFaders()->isVisibleTo(mPanel); }
    bool GraphShown() const { return mPanel->GetTwelveBandGraph()->isVisibleTo(mPanel); }

    cGEQOverviewForm *mPanel = nullptr;
};

// Nothing is sent before these checks, so they describe the state a user sees first: the faders in
// the look of type 0, with the twelve-band graph already built but hidden.
TEST_F(GEQOverviewPanelTest, ItIsTheGEQOverviewTypeDriverAndShowsTheConstantQFadersUntilATypeArrives)
{
    cGEQOverviewForm *panel = Make();
    // The panel is a widget and a net object at once and has a name as each. The cast picks the
    // net name, by which links find it, and the line after it reads the Qt name.
    EXPECT_STREQ(static_cast<cNetObject *>(panel)->GetName(), O::GEQ_TYPE_DRIVER_NAME);
    EXPECT_EQ(panel->objectName(), QStringLiteral("GEQOverviewForm"));
    EXPECT_EQ(panel->size(), QSize(320, 267));
    EXPECT_EQ(panel->GetPanel()->GetTitle(), QStringLiteral("NEQ"));
    EXPECT_EQ(panel->GetPanel()->GetStyle(), QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    cGraphicEQWidget *faders = panel->GetFaders();
    EXPECT_EQ(faders->objectName(), QStringLiteral("GEQWidget"));
    EXPECT_EQ(faders->geometry(), QRect(14, 84, 278, 130));
    EXPECT_EQ(faders->GetBandCount(), 28);
    EXPECT_STREQ(faders->GetBandFaderNetObjectName(0), "Mix Overview GEQ Widget Fader 01");
    // Bands are indexed from 0 but named from 01, so index 27 is Fader 28.
    EXPECT_STREQ(faders->GetBandFaderNetObjectName(27), "Mix Overview GEQ Widget Fader 28");
    EXPECT_EQ(faders->GetStyle(), QStringLiteral("BACK_IN_BLACK_OVERVIEW_FADER"));
    // Qt gives no mouse input to a disabled widget, so the faders show values and cannot be
    // dragged on the overview.
    EXPECT_FALSE(faders->isEnabled());
    EXPECT_TRUE(FadersShown());
    cPEQFiltSlopeSelectWithRTAWidget *graph = panel->GetTwelveBandGraph();
    EXPECT_EQ(graph->objectName(), QStringLiteral("mPEQGraph"));
    EXPECT_EQ(graph->GetNumberOfBands(), 12);
    EXPECT_FALSE(graph->isEnabled());
    EXPECT_FALSE(GraphShown());
    // The faders end at 14 + 278 = 292, which leaves a gap of 3 before the meter at 295. Both
    // start at 84 and are 130 high.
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
    // Type 4 comes first and once more between graphic types, so the swap is seen in both
    // directions. Type 0 comes last and has to bring back the look the faders started with. A null
    // look means that the style is not compared, because the faders are hidden then.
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
            // The three parts have to hold at the same moment. A state with both pictures showing,
            // or with neither, does not end the wait.
            return GraphShown() == t.mGraph && FadersShown() == !t.mGraph &&
                   (t.mLook == nullptr || mPanel->GetFaders()->GetStyle() == QString::fromLatin1(t.mLook));
        })) << int(t.mType) << " " << mPanel->GetFaders()->GetStyle().toStdString();
    }
    // An empty type changes nothing.
    mSelector->Send(S::PARAM_GEQ_TYPE, {});
    // The empty message has no effect to wait for, so type 2 is sent behind it. Once that look
    // appears the empty one has been dealt with as well, and the panel still takes types.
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
    // Gain words are centred on 0x8000 with 256 steps to a decibel. 0x8C00 is 3072 above the
    // centre, which is 12 dB up, and 0x7400 is 12 dB down.
    mSelector->SendWord(S::PARAM_GEQ_FIRST_GAIN, 0x8C00);
    // The bands' gains lie one after another, so the last of the 28 is at the first parameter plus
    // 27.
    mSelector->SendWord(UWORD(S::PARAM_GEQ_FIRST_GAIN + 27), 0x7400);
    EXPECT_TRUE(Linked([&] { return first->GetKnobPos() != last->GetKnobPos(); }))
        << first->GetKnobPos() << " " << last->GetKnobPos();
    // Kept for the failure message below, where it shows from which position the first knob had to
    // move.
    const int top = first->GetKnobPos();
    // With the same gain as the last band the first knob has to stand at the same height. This
    // checks the mapping from gain to position without fixing a pixel value.
    mSelector->SendWord(S::PARAM_GEQ_FIRST_GAIN, 0x7400);
    EXPECT_TRUE(Linked([&] { return first->GetKnobPos() == last->GetKnobPos(); })) << top;
    // The twelve-band values go to the graph whether or not it shows.
    cPEQFiltSlopeSelectWithRTAWidget *graph = mPanel->GetTwelveBandGraph();
    // 0x8300 is 768 above the centre, or 3 dB, and the graph reports just that offset. The graph
    // is hidden at this point, since no type has been sent.
    mSelector->SendWord(S::GEQ12Band(0, S::PEQ_GAIN), 0x8300);
    mSelector->Send(S::GEQ12Band(11, S::PEQ_BYPASS), {1});
    EXPECT_TRUE(Linked([&] { return graph->GetGraphGain(0) == 768 && graph->GetBandBypass(11) == 1; }));
}

// With the program's analysers' manager: the overview's twelve-band graph
// draws no analyser, so none of the manager's settings reach it, where a
// twelve-band graph made with its analyser follows them.
class GEQOverviewRTAPanelTest : public GEQOverviewPanelTest
{
protected:
    void SetUp() override
    {
        GEQOverviewPanelTest::SetUp();
        // The manager's last peer; it waits for it.
        cSyscallPollLocker lock;
        mBanks = std::make_unique<cUnitStandIn>(BankSwitcherProtocol::OBJECT_NAME,
                                                BankSwitcherProtocol::NUMBER_OF_PARAMETERS);
    }
    void TearDown() override
    {
        GEQOverviewPanelTest::TearDown();
        cSyscallPollLocker lock;
        mBanks.reset();
    }
    std::vector<cTouchScreenModel::tExtra> HeldExtras() const override
    {
        std::vector<cTouchScreenModel::tExtra> extras = GEQOverviewPanelTest::HeldExtras();
        // Added to the image caches of the base and not put in their place, since the panel still
        // needs its logos. The entry has an empty factory, and the test asserts that the holder
        // does have a manager before it relies on one.
        extras.push_back({cUIManagerHolder::HELD_UI_RTA_CONTROL_MANAGER, {}});
        return extras;
    }

    std::unique_ptr<cUnitStandIn> mBanks;
};

// The second graph is the control of this experiment. When it moves, the manager's setting has
// certainly gone out, so the overview's graph standing still means that it does not listen and not
// that the message is yet to come.
TEST_F(GEQOverviewRTAPanelTest, TheTwelveBandGraphFollowsNoneOfTheAnalysersSettings)
{
    cUIRTAControlManager *rta = cUIManagerHolder::Instance()->GetUIRTAControlManager();
    ASSERT_NE(rta, nullptr);
    cPEQFiltSlopeSelectWithRTAWidget *graph = Make()->GetTwelveBandGraph();
    cPEQFiltSlopeSelectWithRTAWidget *analysed = nullptr;
    {
        cSyscallPollLocker lock;
        analysed = new cPEQFiltSlopeSelectWithRTAWidget(Host(), DEFAULT_CONTROL_DATA);
        analysed->Init("Analysed Test", cPEQWithRTAWidget::RTA_PEQ_MODE_TWELVE_BANDS, 0, true);
    }
    // The positions are in pixels and depend on the size of the widget, so both graphs get the
    // same rectangle.
    analysed->setGeometry(graph->geometry());
    const int shown = graph->GetRTATopYPosFromFraction();
    // If both ends of the range were the same pixel, the two waits below could succeed without any
    // movement.
    ASSERT_LT(analysed->GetRTAMinYTop(), analysed->GetRTAMaxYTop());
    // The analyser strip's top moved to either end of its range.
    rta->PostPEQRTATopYFraction(0x0000);
    // A fraction of 0x0000 is the upper end of the range and 0xFFFF the lower one. Going to both
    // ends guarantees at least one real move, wherever the strip stood before.
    ASSERT_TRUE(Linked([&] { return analysed->GetRTATopYPosFromFraction() == analysed->GetRTAMinYTop(); }));
    EXPECT_EQ(graph->GetRTATopYPosFromFraction(), shown);
    rta->PostPEQRTATopYFraction(0xFFFF);
    ASSERT_TRUE(Linked([&] { return analysed->GetRTATopYPosFromFraction() == analysed->GetRTAMaxYTop(); }));
    EXPECT_EQ(graph->GetRTATopYPosFromFraction(), shown);
}

TEST_F(GEQOverviewPanelTest, OnlyAMixWithAGraphicEQIsHeldAndItsStereoSetsTheMeter)
{
    Select(Channel(INPUT_CHANNEL, 0));
    cGEQOverviewForm *panel = Make();
    // The input was selected before the panel was made and has no graphic EQ, so there is no mix
    // to hold yet. Code that uses the panel's channel has to expect null here.
    EXPECT_EQ(panel->GetChannel(), nullptr);
    // The meter hears the repeater's post-GEQ pair.
    EXPECT_TRUE(Linked([&] {
        return InformCount(*mMeters, MeteringProtocol::P_SELECTED_POST_GEQ) == 1 &&
               InformCount(*mMeters, MeteringProtocol::P_SELECTED_POST_GEQ + 1) == 1;
    }));
    cChannel *stereo = Channel(STEREO_GROUP_CHANNEL, 0);
    ASSERT_TRUE(stereo->HasGEQ());
    Select(stereo);
    // Lets the panel take in the new selection before it is read. The same call follows the later
    // selections for the same reason.
    QCoreApplication::processEvents();
    EXPECT_EQ(panel->GetChannel(), stereo);
    EXPECT_TRUE(panel->GetOutputMeter()->IsStereo());
    // An input keeps the mix and its meter.
    Select(Channel(INPUT_CHANNEL, 1));
    QCoreApplication::processEvents();
    // The selected channel and the channel held now differ. A panel that followed the input would
    // have turned its meter to mono.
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
    // The flag chooses the page, and with it the width and the place of the widgets. The name
    // given to Init then becomes the start of the net object names, "Input" or "Mix", so it has to
    // agree with the flag.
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
        // Compared after moving it by 100 for the mix page: the gain at x 14 on the input page is
        // expected at x 114 there, with its y and size unchanged.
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
        // The notice has the gain's rectangle on the input page. It stays at x 14 on the mix page,
        // where the gain has moved to 114, so it is checked apart from the table.
        EXPECT_EQ(panel->GetVirtualSoundCheck()->geometry(), QRect(14, 100, 92, 50));
        EXPECT_EQ(panel->GetVirtualSoundCheck()->GetText(), QStringLiteral("Virtual\nSoundCheck"));
        EXPECT_FALSE(Shown(panel->GetVirtualSoundCheck()));
        // Nothing inside takes a press: it goes to the page.
        for (QWidget *widget : {static_cast<QWidget *>(panel->GetPhantom()), static_cast<QWidget *>(panel->GetPolarity()),
                                static_cast<QWidget *>(panel->GetGain()), static_cast<QWidget *>(panel->GetTrim())})
            EXPECT_TRUE(widget->testAttribute(Qt::WA_TransparentForMouseEvents)) << widget->objectName().toStdString();
        const std::string name = input ? "Input" : "Mix";
        // The names are read from the net objects behind the drivers. They are what links use, so
        // a wrong prefix here would leave a widget without its values.
        EXPECT_EQ(std::string(panel->GetGainDriver()->GetAudioObject()->GetName()),
                  name + " Input Preamp Gain Textfield");
        EXPECT_EQ(std::string(panel->GetModelWatcher()->GetName()), name + " Input Preamp Model Type");
        EXPECT_EQ(panel->GetVirtualSoundCheckModeDriver()->netObjectName().toStdString(),
                  name + " Input Preamp Virtual SoundCheck Mode");
        // Frees the input page's panel before the mix page's is made. The pointers taken from it
        // in this pass are invalid from here on.
        mHost.reset();
    }
}

// The 48V and polarity indicators show only their light and label, in the
// panel's label font: built without a word of complaint.
TEST_F(PreampOverviewPanelTest, TheIndicatorsAreIndicatorOnlySwitchesWithTheirLabels)
{
    // Has to exist before Make, because the complaints it counts would be written while the
    // switches are being built.
    cTraceCollector traces;
    cPreampOverviewForm *panel = Make(true);
    for (cSwitchWidget *indicator : {panel->GetPhantom(), panel->GetPolarity()})
        EXPECT_EQ(indicator->GetStyle(), QStringLiteral("INDICATOR_ONLY")) << indicator->objectName().toStdString();
    EXPECT_EQ(traces.Count(QStringLiteral("unknown switch style")), 0);
    EXPECT_EQ(traces.Count(QStringLiteral("unconstructed label")), 0);
}

TEST_F(PreampOverviewPanelTest, TheTitleNamesTheBlockOfTheChannelShown)
{
    cPreampOverviewForm *panel = Make(false);
    EXPECT_EQ(panel->GetPanel()->GetTitle(), QStringLiteral("Preamp"));
    // A mono group has an external input where an input channel has its preamp, so the title
    // changes with the selection and not with the page.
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
    // 0x9400 is 5120 above 0x8000, and at 256 steps to a decibel that is 20 dB. The trim's 0x8180
    // is 384 above, which is 1.5 dB.
    mSelector->SendWord(S::PARAM_PREAMP_GAIN, 0x9400);
    mSelector->SendWord(S::PARAM_PREAMP_TRIM, 0x8180);
    EXPECT_TRUE(Linked([&] {
        return gain->GetCurrentValue() == 0x9400 &&
               panel->GetTrimDriver()->GetValueInterpreter()->GetCurrentValue() == 0x8180;
    }));
    const QString unpadded = panel->GetGainValue()->property("Text").toString();
    EXPECT_TRUE(unpadded.contains(QStringLiteral("20"))) << unpadded.toStdString();
    mSelector->Send(S::PARAM_PREAMP_PAD, {1});
    // The pad shifts the interpreter's exponent: -5120 at 256 to a decibel is -20 dB. The gain and
    // the pad so remain two separate values, and taking the pad out just sets the shift back to 0.
    EXPECT_TRUE(Linked([&] { return gain->GetExponent() == -5120; })) << gain->GetExponent();
    // Waited for on its own, since the text may be redrawn later than the exponent changes.
    EXPECT_TRUE(Linked([&] { return panel->GetGainValue()->property("Text").toString() != unpadded; }));
    mSelector->Send(S::PARAM_PREAMP_PAD, {0});
    EXPECT_TRUE(Linked([&] { return gain->GetExponent() == 0; }));
    // The indicators follow the lite.
    mSelector->Send(S::PARAM_PREAMP_48V, {1});
    mSelector->Send(S::PARAM_POLARITY, {1});
    EXPECT_TRUE(Linked([&] { return panel->GetPhantom()->GetIsOn() && panel->GetPolarity()->GetIsOn(); }));
}

// The panel's four values are tied to the lite both ways, as the preamp
// pages' are, yet linking never sends the panel's own starting values to
// the selected channel: only what changes on the panel goes back.
TEST_F(PreampOverviewPanelTest, ItsValuesGoBackToTheLiteButItsStartingValuesDoNot)
{
    Select(Channel(INPUT_CHANNEL, 0));
    cPreampOverviewForm *panel = Make(true);
    // Make waits for the model link alone. The log means nothing until these four links exist,
    // because nothing could have been sent over them before.
    for (UWORD parameter : {S::PARAM_PREAMP_48V, S::PARAM_PREAMP_GAIN, S::PARAM_POLARITY, S::PARAM_PREAMP_TRIM})
        EXPECT_TRUE(Linked([&] { return InformCount(*mSelector, parameter) == 1; })) << parameter;
    // Five more ticks give a starting value time to be sent if linking were to send one. The
    // emptiness check after them would otherwise pass too early.
    for (int tick = 0; tick < 5; ++tick)
        cCoreRunner::Tick();
    for (UWORD parameter : {S::PARAM_PREAMP_48V, S::PARAM_PREAMP_GAIN, S::PARAM_POLARITY, S::PARAM_PREAMP_TRIM})
        EXPECT_TRUE(mSelector->ReceivedWithMethod(parameter).empty()) << parameter;

    {
        // The two drivers are changed directly, under the lock. The switches below are set through
        // their Qt property and without it, as the interface would do.
        cSyscallPollLocker lock;
        panel->GetGainDriver()->SetContinuousControllerValue(0x9400);
        panel->GetTrimDriver()->SetContinuousControllerValue(0x8180);
    }
    panel->GetPhantom()->SetStateProperty(1);
    panel->GetPolarity()->SetStateProperty(1);
    EXPECT_TRUE(Linked([&] {
        // A word travels with its high byte first, so 0x9400 arrives as 0x94, 0x00. The switches
        // send a single byte.
        return mSelector->Got(S::PARAM_PREAMP_GAIN, {0x94, 0x00}) && mSelector->Got(S::PARAM_PREAMP_TRIM, {0x81, 0x80}) &&
               mSelector->Got(S::PARAM_PREAMP_48V, {1}) && mSelector->Got(S::PARAM_POLARITY, {1});
    }));
}

TEST_F(PreampOverviewPanelTest, AChannelWithoutASourceShowsNoTextAndNeitherGainNorPhantom)
{
    cChannel *input = Channel(INPUT_CHANNEL, 0);
    Select(input);
    cPreampOverviewForm *panel = Make(true);
    // The rest of the test depends on this: phantom power and gain belong to a source, while trim
    // and polarity belong to the channel and stay visible without one.
    ASSERT_EQ(input->GetInputSource(), nullptr);
    EXPECT_EQ(panel->GetChannel(), input);
    EXPECT_TRUE(panel->GetSource()->GetText().isEmpty());
    EXPECT_FALSE(Shown(panel->GetPhantom()));
    EXPECT_FALSE(Shown(panel->GetGain()));
    EXPECT_TRUE(Shown(panel->GetTrim()));
    EXPECT_TRUE(Shown(panel->GetPolarity()));
    // A channel without a preamp leaves the panel on the input's texts, but
    // no longer following the input: its changes redraw nothing.
    Select(Channel(DCA_CHANNEL, 0));
    QCoreApplication::processEvents();
    EXPECT_EQ(panel->GetChannel(), input);
    // A marker that a redraw would wipe out, since this input's source text is empty. If it
    // survives the signal below, the panel no longer listens to the input.
    panel->GetSource()->SetText(QStringLiteral("as last shown"));
    // Emitted by hand on behalf of the input that is still held. Holding a channel and following
    // its changes are two different things here, and just the first is left after the DCA was
    // selected.
    emit input->HasPreampChanged();
    QCoreApplication::processEvents();
    EXPECT_EQ(panel->GetSource()->GetText(), QStringLiteral("as last shown"));
    // Another input is followed again.
    Select(Channel(INPUT_CHANNEL, 1));
    QCoreApplication::processEvents();
    // Shows that the panel was not cut off for good: the next channel with a preamp replaces the
    // one held.
    EXPECT_EQ(panel->GetChannel(), Channel(INPUT_CHANNEL, 1));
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
    // Mode 1 shows the dual-stage logo, 2 the single-stage one and 0 neither. Mode 2 comes again
    // at the end so that a logo is showing when the mix is selected. After mode 0 the hiding would
    // prove nothing.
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
    // This link goes to the mapper. Make has waited just for one to the selector, so a mode sent
    // without this wait could be lost.
    EXPECT_TRUE(Linked([&] { return InformCount(*mMapper, ChannelMapperProtocol::P_VIRTUAL_SOUND_CHECK_MODE) == 1; }));
    mMapper->Send(ChannelMapperProtocol::P_VIRTUAL_SOUND_CHECK_MODE, {2});
    // The mode has to reach the driver first. Without this, the checks below would also pass
    // because nothing had arrived yet.
    EXPECT_TRUE(Linked([&] { return mode->GetIntegerValue() == 2; }));
    QCoreApplication::processEvents();
    // The input's virtual source is not active: the gain's place stays the gain's.
    EXPECT_FALSE(panel->IsVirtualSoundCheckInForce());
    EXPECT_FALSE(Shown(panel->GetVirtualSoundCheck()));
}

// The pad switcher moves the gain display's interpreter from the dispatch
// thread: it must be out of the router before that interpreter goes with
// the panel's widgets.
TEST_F(PreampOverviewPanelTest, ThePadSwitcherLeavesTheRouterBeforeTheGainItMovesIsFreed)
{
    Select(Channel(INPUT_CHANNEL, 0));
    cPreampOverviewForm *panel = Make(true);
    // Built in the same way as the panel builds it, from the page name and a fixed ending. The
    // search is by name, so the spelling matters.
    const std::string pad = std::string(O::INPUT_PANEL_NAME) + " Input Preamp Pad Exponent Switcher";
    {
        cSyscallPollLocker lock;
        // Proves that the name is right while the panel lives. A misspelt name would also not be
        // found afterwards, and the test would pass for the wrong reason.
        ASSERT_NE(gRegistryRouter->FindObjectByName(pad.c_str()), nullptr);
    }
    bool freed = false;
    bool padStillReachable = false;
    // The signal comes from within the interpreter's destructor, which makes it the exact moment
    // to look whether the pad switcher can still be found. The lambda refers to locals of this
    // test, which is sound because the reset below runs it before the test ends.
    QObject::connect(panel->GetGainDriver()->GetValueInterpreter(), &QObject::destroyed, [&] {
        cSyscallPollLocker lock;
        freed = true;
        padStillReachable = gRegistryRouter->FindObjectByName(pad.c_str()) != nullptr;
    });
    // Done without the lock, since the lambda takes it during the deletion.
    mHost.reset();
    // If the lambda had not run, the flag below would still be false from its start and would say
    // nothing.
    ASSERT_TRUE(freed);
    EXPECT_FALSE(padStillReachable);
    cSyscallPollLocker lock;
    EXPECT_EQ(gRegistryRouter->FindObjectByName(pad.c_str()), nullptr);
}

// ------------------------------------------------------------ PEQ

class PEQOverviewPanelTest : public OverviewPanelsTest
{
protected:
    // The name becomes the start of the graph's three driver names, so "Mix" gives "Mix PEQ Graph
    // Widget". Waiting for the EQ-in link lets a test send band values straight away.
    cPEQOverviewForm *Make(const char *name)
    {
        mPanel = new cPEQOverviewForm(Host());
        mPanel->Init(QString::fromLatin1(name));
        // The EQ-in link is the panel's last to the lite.
        EXPECT_TRUE(Linked([&] { return InformCount(*mSelector, S::PARAM_PEQ_IN) == 1; }));
        return mPanel;
    }
    cPEQOverviewForm *mPanel = nullptr;
};

TEST_F(PEQOverviewPanelTest, TheGraphIsThePagesFourBandsUnderItsOwnNamesWithoutTheFilters)
{
    // Both pages use the same size, title and graph, so just the driver names differ between the
    // passes.
    for (const char *name : {"Input", "Mix"})
    {
        cPEQOverviewForm *panel = Make(name);
        EXPECT_EQ(panel->objectName(), QStringLiteral("PEQOverviewForm"));
        EXPECT_EQ(panel->size(), QSize(320, 267));
        EXPECT_EQ(panel->GetPanel()->GetTitle(), QStringLiteral("PEQ"));
        cParametricWidget *graph = panel->GetGraph();
        EXPECT_EQ(graph->objectName(), QStringLiteral("PEQGraph"));
        EXPECT_EQ(graph->geometry(), QRect(14, 84, 278, 130));
        EXPECT_EQ(graph->GetNumberOfBands(), 4);
        EXPECT_FALSE(graph->isEnabled());
        const std::string base(name);
        EXPECT_EQ(std::string(graph->GetDriver()->GetName()), base + " PEQ Graph Widget");
        EXPECT_EQ(std::string(graph->GetHPFDriver()->GetName()), base + " HPF Graph Widget");
        EXPECT_EQ(std::string(graph->GetLPFDriver()->GetName()), base + " LPF Graph Widget");
        ASSERT_NE(graph->GetHPFBand(), nullptr);
        ASSERT_NE(graph->GetLPFBand(), nullptr);
        // Both filter bands exist and have named drivers, yet neither is drawn. The assertions
        // before this keep a missing band from being dereferenced.
        EXPECT_FALSE(graph->GetHPFBand()->IsVisible());
        EXPECT_FALSE(graph->GetLPFBand()->IsVisible());
        EXPECT_EQ(panel->GetOutputMeter()->geometry(), QRect(295, 84, 11, 130));
        EXPECT_EQ(panel->GetCopyPasteOverlay()->GetTarget(), CPR_TARGET_PEQ);
        EXPECT_EQ(panel->GetListenOverlay()->GetMonitorSourcePoint(), MONITOR_PEQ);
        // Deletes this pass's panel. The next call of Make gets a new host.
        mHost.reset();
    }
}

TEST_F(PEQOverviewPanelTest, TheLitesBandValuesReachTheGraphBandByBand)
{
    cPEQOverviewForm *panel = Make("Input");
    cParametricWidget *graph = panel->GetGraph();
    struct sBand
    {
        UBYTE mBand;
        UWORD mGain; // gain word, 0x8000 is 0 dB
    };
    // The gains alternate in sign and grow: +768, -768, +1536 and -1536, or 3 and 6 dB each way.
    // No two bands share a value, so a gain that lands on the wrong band is noticed.
    for (const sBand &b : {sBand{0, 0x8300}, sBand{1, 0x7D00}, sBand{2, 0x8600}, sBand{3, 0x7A00}})
    {
        mSelector->SendWord(S::PEQBand(b.mBand, S::PEQ_GAIN), b.mGain);
        // The subtraction is done in int and then narrowed to a signed word: 0x7D00 - 0x8000 gives
        // -768.
        EXPECT_TRUE(Linked([&] { return graph->GetGraphGain(b.mBand) == SWORD(b.mGain - 0x8000); }))
            << int(b.mBand) << " " << graph->GetGraphGain(b.mBand);
    }
    mSelector->Send(S::PEQBand(3, S::PEQ_BYPASS), {1});
    EXPECT_TRUE(Linked([&] { return graph->GetBandBypass(3) == 1; }));
    // Band 0 had its own gain but no bypass, so the bypass of band 3 must not have spread to it.
    EXPECT_EQ(graph->GetBandBypass(0), 0);
}

TEST_F(PEQOverviewPanelTest, ItsMeterFollowsTheStereoOfTheLastChannelWithAPEQ)
{
    Select(Channel(INPUT_CHANNEL, 0));
    cPEQOverviewForm *panel = Make("Input");
    EXPECT_EQ(panel->GetChannel(), Channel(INPUT_CHANNEL, 0));
    EXPECT_TRUE(Linked([&] {
        // A stereo meter takes two neighbouring parameters of the repeater, one for each bar. Both
        // are linked from the start, although the selected input is mono.
        return InformCount(*mMeters, MeteringProtocol::P_SELECTED_POST_PEQ) == 1 &&
               InformCount(*mMeters, MeteringProtocol::P_SELECTED_POST_PEQ + 1) == 1;
    }));
    cChannel *stereo = Channel(STEREO_GROUP_CHANNEL, 0);
    Select(stereo);
    QCoreApplication::processEvents();
    EXPECT_TRUE(panel->GetOutputMeter()->IsStereo());
    // An FX return has the FX unit's PEQ, not a channel PEQ: the panel stays.
    cChannel *fx = Channel(FX_RETURN_CHANNEL, 0);
    ASSERT_NE(fx, nullptr);
    ASSERT_FALSE(fx->HasPEQ());
    Select(fx);
    QCoreApplication::processEvents();
    EXPECT_EQ(panel->GetChannel(), stereo);
    // The meter was stereo before the FX return was selected. It has to keep to the channel held
    // and not to the one selected.
    EXPECT_TRUE(panel->GetOutputMeter()->IsStereo());
    Select(Channel(INPUT_CHANNEL, 1));
    QCoreApplication::processEvents();
    // An input has a PEQ and is mono, so this selection does change both the channel held and its
    // meter.
    EXPECT_FALSE(panel->GetOutputMeter()->IsStereo());
}

// ------------------------------------------------------------ compressor

// The graph's links first, filters then bands column by column, and the
// meter last, behind the curve it is read beside.
TEST_F(PEQOverviewPanelTest, ItQueuesTheFiltersThenTheBandsThenItsMeterLast)
{
    // The lite belongs to the surface and carries its prefix. The repeater is local and is asked
    // for by its plain name.
    const std::string lite = ProcessingLinks::SurfacePrefix() + S::LITE_OBJECT_NAME;
    const std::string repeater = MeteringRepeaterProtocol::OBJECT_NAME;
    const std::vector<sAskedLink> asked =
        Asked(ProcessingTestLinks::LinksAskedFor([&] { Make("Input"); }));
    // The destination numbers start again at 0x1000 after the third link, because the last two go
    // to the driver of the other filter. All five run one way, from the lite to the graph.
    std::vector<sAskedLink> expected = {{lite, 0x1004, 0x1000, false}, {lite, 0x1003, 0x1001, false},
                                        {lite, 0x1005, 0x1002, false}, {lite, 0x1007, 0x1000, false},
                                        {lite, 0x1006, 0x1001, false}};
    for (UWORD band = 0; band < 4; ++band)
    {
        // Five parameters belong to each band, so band 0 starts at 0x1034 and band 3 at 0x1043.
        // The last band ends at 0x1047, and right behind it lie EQ in at 0x1048 and the two types
        // at 0x1049 and 0x104A.
        const UWORD s = UWORD(0x1034 + 5 * band);
        // The range is the one link of a band that runs one way. The graph takes it before the
        // frequency it applies to.
        expected.push_back({lite, UWORD(s + 3), UWORD(0x101B + band), false}); // frequency range
        expected.push_back({lite, UWORD(s + 1), UWORD(0x1007 + band), true});  // frequency
        expected.push_back({lite, s, UWORD(0x100B + band), true});             // width
        expected.push_back({lite, UWORD(s + 2), UWORD(0x1003 + band), true});  // gain
        expected.push_back({lite, UWORD(s + 4), UWORD(0x1017 + band), true});  // bypass
        // The type of the first band is queued inside its own column, before the second band's
        // links. That of the fourth comes after the loop and so ends the last column.
        if (band == 0)
            expected.push_back({lite, 0x1049, 0x100F, true}); // band 1's type
    }
    expected.push_back({lite, 0x104A, 0x1012, true}); // band 4's type
    expected.push_back({lite, 0x1048, 0x1000, true}); // EQ in
    // The two bars are separate objects that use the same parameter number, so the two entries
    // differ just in their source.
    expected.push_back({repeater, 0x1CD2, BAR_LEVEL, false});
    expected.push_back({repeater, 0x1CD3, BAR_LEVEL, false});
    EXPECT_EQ(asked, expected);
}

class CompressorOverviewPanelTest : public OverviewPanelsTest
{
protected:
    // The in/out parameter has three listeners: the curve, the in/out switch and the gain
    // reduction meter's display toggle. A count of 1 would be reached by the curve's link alone,
    // so the wait is for the third.
    cCompressorOverviewForm *Make()
    {
        mPanel = new cCompressorOverviewForm(Host());
        mPanel->Init(QStringLiteral("Input"));
        // The in/out switch's link is the panel's last to the lite.
        EXPECT_TRUE(Linked([&] { return InformCount(*mSelector, S::PARAM_COMPRESSOR_IN) >= 3; }));
        return mPanel;
    }
    bool Shown(const QWidget *widget) const { return widget->isVisibleTo(mPanel); }
    void Type(UBYTE type) { mSelector->Send(S::PARAM_COMPRESSOR_TYPE, {type}); }
    cCompImages *Images() const
    {
        // The same cache that the panel draws its logos from. The result may be null, so the tests
        // that compare pictures assert it first.
        return cUIManagerHolder::Instance()->GetHeld<cCompImages>(cUIManagerHolder::HELD_COMP_IMAGES);
    }

    cCompressorOverviewForm *mPanel = nullptr;
};

// No type has been sent yet, so this is the state that the type handler starts from. The curve
// shows and the logo, which takes its place for some models, is hidden.
TEST_F(CompressorOverviewPanelTest, BeforeAnyTypeItIsTheManualRMSCompressorWithItsCurve)
{
    cCompressorOverviewForm *panel = Make();
    EXPECT_EQ(panel->objectName(), QStringLiteral("CompressorOverviewForm"));
    EXPECT_EQ(panel->GetPanel()->GetTitle(), QStringLiteral("Compressor Manual RMS"));
    EXPECT_EQ(panel->GetPanel()->objectName(), QStringLiteral("Panel"));
    EXPECT_TRUE(Shown(panel->GetGraph()));
    EXPECT_FALSE(Shown(panel->GetLogo()));
    EXPECT_TRUE(Shown(panel->GetSideChainGraph()));
    EXPECT_FALSE(panel->GetGraph()->isEnabled());
    EXPECT_FALSE(panel->GetSideChainGraph()->isEnabled());
    EXPECT_EQ(panel->GetSideChainGraph()->geometry(), QRect(14, 99, 120, 100));
    EXPECT_EQ(panel->GetGraph()->geometry(), QRect(148, 84, 130, 130));
    // The curve ends at 148 + 130 = 278, and the gain reduction meter follows 3 further on, at
    // 281. Its 11 columns end at 292, again 3 before the place where the panels put their output
    // meter.
    EXPECT_EQ(panel->GetGainReductionMeter()->geometry(), QRect(281, 84, 11, 130));
    EXPECT_EQ(panel->GetGainReductionMeter()->GetMinGain(), -6400);
    EXPECT_EQ(panel->GetGainReductionMeter()->GetMaxGain(), 0);
    EXPECT_EQ(std::string(panel->GetGraph()->GetDriver()->GetName()), "Input Comp Graph Widget");
    EXPECT_EQ(std::string(panel->GetSideChainGraph()->GetDriver()->GetName()), "Input Comp SCF Graph");
    EXPECT_EQ(std::string(panel->GetTypeWatcher()->GetName()), "Input Comp Type Watcher");
    // Both meters hear the repeater.
    EXPECT_TRUE(Linked([&] {
        // These links go to the repeater, which Make does not wait for. Gain reduction needs one
        // parameter, the output level two.
        return InformCount(*mMeters, MeteringProtocol::P_SELECTED_COMPRESSOR_GAIN_REDUCTION) == 1 &&
               InformCount(*mMeters, MeteringProtocol::P_SELECTED_POST_COMPRESSOR) == 1 &&
               InformCount(*mMeters, MeteringProtocol::P_SELECTED_POST_COMPRESSOR + 1) == 1;
    }));
}

TEST_F(CompressorOverviewPanelTest, EachModelHasItsTitleAndTheModelledOnesTheirLogo)
{
    cCompressorOverviewForm *panel = Make();
    struct sModel
    {
        UBYTE mType;
        const char *mTitle;
        bool mLogo;
        bool mSideChain;
        short mGainReductionMin;
        short mGainReductionMax;
    };
    // Type 8 comes first because its meter range differs from the one at the start. Type 0 behind
    // it has to set -6400 to 0 again, so a range that was left over would be found. Type 12 has a
    // bare title and the curve, and type 1 at the end brings back the first title.
    const std::vector<sModel> models{
        {8, "Compressor OptTronik Level Amp", true, false, -6455, -55},
        {0, "Compressor Manual Peak", false, true, -6400, 0},
        {2, "Compressor Opto", true, true, -6400, 0},
        {3, "Compressor 27J", false, true, -6400, 0},
        {4, "Compressor 27 VU", false, true, -6400, 0},
        {5, "Compressor Ducker", false, true, -6400, 0},
        {6, "Compressor Peak Limiter 76", true, false, -6400, 0},
        {7, "Bruvik Compressor", true, true, -6400, 0},
        {9, "Compressor Bus", true, true, -6400, 0},
        {12, "Compressor", false, true, -6400, 0},
        {1, "Compressor Manual RMS", false, true, -6400, 0},
    };
    for (const sModel &m : models)
    {
        Type(m.mType);
        // No two neighbouring rows have the same title, so an old title cannot end the wait.
        EXPECT_TRUE(Linked([&] { return panel->GetPanel()->GetTitle() == QString::fromLatin1(m.mTitle); }))
            << int(m.mType) << " " << panel->GetPanel()->GetTitle().toStdString();
        // Read without a further wait: the picture and the meter range have to be in place by the
        // time the title has changed.
        EXPECT_EQ(Shown(panel->GetLogo()), m.mLogo) << int(m.mType);
        // The logo takes the curve's place, so exactly one of the two shows. The side-chain graph
        // follows a rule of its own: types 6 and 8 hide it, while 2, 7 and 9 show it beside their
        // logo.
        EXPECT_EQ(Shown(panel->GetGraph()), !m.mLogo) << int(m.mType);
        EXPECT_EQ(Shown(panel->GetSideChainGraph()), m.mSideChain) << int(m.mType);
        EXPECT_EQ(panel->GetGainReductionMeter()->GetMinGain(), m.mGainReductionMin) << int(m.mType);
        EXPECT_EQ(panel->GetGainReductionMeter()->GetMaxGain(), m.mGainReductionMax) << int(m.mType);
    }
}

TEST_F(CompressorOverviewPanelTest, SwitchingTheCompressorOutSwapsTheModelsLogoForItsOffImage)
{
    cCompressorOverviewForm *panel = Make();
    ASSERT_NE(Images(), nullptr);
    // Sent before the type, so the logo can come up in its lit form.
    mSelector->Send(S::PARAM_COMPRESSOR_IN, {1});
    Type(6);
    const QImage on = Images()->GetGraph130Logo1176On();
    const QImage off = Images()->GetGraph130Logo1176Off();
    ASSERT_FALSE(on.isNull());
    // QImage compares the pixels. If both pictures were equal, the later waits could not tell in
    // from out.
    ASSERT_NE(on, off);
    EXPECT_TRUE(Linked([&] { return Shown(panel->GetLogo()) && panel->GetLogo()->GetImage() == on; }));
    mSelector->Send(S::PARAM_COMPRESSOR_IN, {0});
    EXPECT_TRUE(Linked([&] { return panel->GetLogo()->GetImage() == off; }));
    // The compressor is still out. A new model therefore has to appear with its off image straight
    // away, without another in/out message.
    Type(9);
    EXPECT_TRUE(Linked([&] { return panel->GetLogo()->GetImage() == Images()->GetGraph130LogoBusOff(); }));
}

TEST_F(CompressorOverviewPanelTest, AChannelWithoutACompressorKeepsThePreviousChannelAndMeter)
{
    // Selected before the panel is made, so the constructor has to take the current channel. The
    // checks right after Make need no selection signal.
    Select(Channel(STEREO_AUX_CHANNEL, 0));
    cCompressorOverviewForm *panel = Make();
    EXPECT_EQ(panel->GetChannel(), Channel(STEREO_AUX_CHANNEL, 0));
    EXPECT_TRUE(panel->GetOutputMeter()->IsStereo());
    Select(Channel(DCA_CHANNEL, 0));
    QCoreApplication::processEvents();
    EXPECT_EQ(panel->GetChannel(), Channel(STEREO_AUX_CHANNEL, 0));
    EXPECT_TRUE(panel->GetOutputMeter()->IsStereo());
    Select(Channel(MONO_AUX_CHANNEL, 0));
    QCoreApplication::processEvents();
    // A mono aux has a compressor, so the panel moves on to it and the meter drops to one bar.
    EXPECT_FALSE(panel->GetOutputMeter()->IsStereo());
}

// ------------------------------------------------------------ gate

// The side-chain graph's seven links, the curve's eleven, the type watcher,
// the in/out switch, then the meter's display toggle and the meters last.
TEST_F(CompressorOverviewPanelTest, ItQueuesTheGraphsThenTheWatchersThenTheMetersLast)
{
    const std::string lite = ProcessingLinks::SurfacePrefix() + S::LITE_OBJECT_NAME;
    const std::string repeater = MeteringRepeaterProtocol::OBJECT_NAME;
    const std::vector<sAskedLink> asked = Asked(ProcessingTestLinks::LinksAskedFor([&] { Make(); }));
    // 0x105A and 0x1059 come up more than once. The curve has them both ways, then the type
    // watcher and the in/out switch have them one way on their first parameter, and the meter's
    // display toggle takes 0x1059 once more on 0x1006. Only changes made on the graphs can travel
    // back to the lite.
    const std::vector<sAskedLink> expected = {
        {lite, 0x1051, 0x1000, false}, {lite, 0x1052, 0x1001, false}, {lite, 0x1053, 0x1002, false},
        {lite, 0x104B, 0x1005, true},  {lite, 0x104C, 0x1006, true},  {lite, 0x104D, 0x1009, false},
        {lite, 0x104E, 0x100A, false}, {lite, 0x105A, 0x1001, true},  {lite, 0x1059, 0x1000, true},
        {lite, 0x1058, 0x1002, true},  {lite, 0x1054, 0x1003, true},  {lite, 0x1056, 0x1004, true},
        {lite, 0x1055, 0x1005, true},  {lite, 0x105F, 0x1006, true},  {lite, 0x1061, 0x1007, true},
        {lite, 0x1064, 0x1008, true},  {lite, 0x1065, 0x1009, true},  {lite, 0x1066, 0x100A, true},
        {lite, 0x105A, FIRST, false}, {lite, 0x1059, FIRST, false}, {lite, 0x1059, 0x1006, false},
        {repeater, 0x1CCE, FIRST, false}, {repeater, 0x1CD0, BAR_LEVEL, false},
        {repeater, 0x1CD1, BAR_LEVEL, false}};
    EXPECT_EQ(asked, expected);
}

class GateOverviewPanelTest : public OverviewPanelsTest
{
protected:
    // Unlike the compressor's, this panel gets no name and needs no Init: its constructor names
    // the drivers for the input overview.
    cGateOverviewForm *Make()
    {
        mPanel = new cGateOverviewForm(Host());
        // The expander's lower threshold is the panel's last link to the lite.
        EXPECT_TRUE(Linked([&] { return InformCount(*mSelector, S::PARAM_GATE_LOWER_THRESHOLD) == 1; }));
        return mPanel;
    }
    bool Shown(const QWidget *widget) const { return widget->isVisibleTo(mPanel); }
    void Type(UBYTE type) { mSelector->Send(S::PARAM_GATE_TYPE, {type}); }
    cGateImages *Images() const
    {
        // The cache from which the panel takes the logo. It may be null and is asserted before the
        // pictures are compared.
        return cUIManagerHolder::Instance()->GetHeld<cGateImages>(cUIManagerHolder::HELD_GATE_IMAGES);
    }

    cGateOverviewForm *mPanel = nullptr;
};

TEST_F(GateOverviewPanelTest, ItNamesItsDriversForTheInputOverviewAndStartsAsAGate)
{
    cGateOverviewForm *panel = Make();
    EXPECT_EQ(panel->objectName(), QStringLiteral("GateOverviewForm"));
    EXPECT_EQ(panel->size(), QSize(320, 267));
    EXPECT_EQ(panel->GetPanel()->GetTitle(), QStringLiteral("Gate"));
    EXPECT_TRUE(Shown(panel->GetGateGraph()));
    EXPECT_FALSE(Shown(panel->GetExpanderGraph()));
    EXPECT_FALSE(Shown(panel->GetLogo()));
    EXPECT_EQ(std::string(panel->GetTypeWatcher()->GetName()), "Input Overview Gate Type Watcher");
    EXPECT_EQ(std::string(panel->GetSideChainGraph()->GetDriver()->GetName()), "Input Overview Gate SCF Graph");
    // The gate's curve sits inside a container, so its driver is reached through GetGraph(). The
    // expander's graph has its driver directly.
    EXPECT_EQ(std::string(panel->GetGateGraph()->GetGraph()->GetDriver()->GetName()),
              "Input Overview Gate Graph Widget");
    EXPECT_EQ(std::string(panel->GetExpanderGraph()->GetDriver()->GetName()),
              "Input Overview Gate Expand Graph Widget");
    for (QWidget *graph : {static_cast<QWidget *>(panel->GetSideChainGraph()),
                           static_cast<QWidget *>(panel->GetGateGraph()),
                           static_cast<QWidget *>(panel->GetExpanderGraph())})
        EXPECT_FALSE(graph->isEnabled());
    // The side chain and the curve are separate targets for copy, paste and reset, so each has an
    // overlay of its own with its own rectangle.
    EXPECT_EQ(panel->GetSideChainCopyPaste()->GetTarget(), CPR_TARGET_GATE_SCF);
    EXPECT_EQ(panel->GetCopyPaste()->GetTarget(), CPR_TARGET_GATE);
    EXPECT_EQ(panel->GetSideChainListen()->geometry(), panel->GetSideChainGraph()->geometry());
    EXPECT_EQ(panel->GetListen()->geometry(), panel->GetGateGraph()->geometry());
    // A repeater link, which the wait in Make does not cover.
    EXPECT_TRUE(Linked([&] { return InformCount(*mMeters, MeteringProtocol::P_SELECTED_GATE_GAIN_REDUCTION) == 1; }));
}

TEST_F(GateOverviewPanelTest, EachGateTypeHasItsTitleAndItsPictureAndAnUnknownOneChangesNothing)
{
    cGateOverviewForm *panel = Make();
    struct sGate
    {
        UBYTE mType;
        const char *mTitle;
        bool mGate;
        bool mExpander;
        bool mLogo;
    };
    // Types 2 and 3 have the same title, so the picture has to tell them apart: a curve for 2 and
    // a logo for 3. Type 4 is unknown, and its row repeats that of type 3 before it because
    // nothing may change. Type 0 at the end shows that the panel still follows the types after
    // that.
    const std::vector<sGate> types{{1, "Ducker", true, false, false},  {3, "Expander", false, false, true},
                                   {2, "Expander", false, true, false}, {3, "Expander", false, false, true},
                                   {4, "Expander", false, false, true}, {0, "Gate", true, false, false}};
    for (const sGate &g : types)
    {
        // A new collector for each type, so the count of 1 belongs to this send and not to an
        // earlier one.
        cTraceCollector traces;
        Type(g.mType);
        if (g.mType > 3)
        {
            // Nothing to wait for but the error line: the picture stays.
            EXPECT_TRUE(Linked([&] { return traces.Count("Unhandled Gate Type: 4") == 1; }));
        }
        EXPECT_TRUE(Linked([&] {
            // Title and pictures have to agree at the same moment, which rules out an expander's
            // title over a gate's curve.
            return panel->GetPanel()->GetTitle() == QString::fromLatin1(g.mTitle) &&
                   Shown(panel->GetGateGraph()) == g.mGate && Shown(panel->GetExpanderGraph()) == g.mExpander &&
                   Shown(panel->GetLogo()) == g.mLogo;
        })) << int(g.mType) << " " << panel->GetPanel()->GetTitle().toStdString();
    }
}

TEST_F(GateOverviewPanelTest, TheSourceExpandersLogoIsOnWhileTheGateIsInAndOffWhenItIsOut)
{
    cGateOverviewForm *panel = Make();
    ASSERT_NE(Images(), nullptr);
    const QImage on = Images()->GetGraph130LogoSRCEXPOn();
    const QImage off = Images()->GetGraph130LogoSRCEXPOff();
    // The waits below compare against these two images. If they were equal, the second wait could
    // end before the gate was seen to go out.
    ASSERT_NE(on, off);
    mSelector->Send(S::PARAM_GATE_IN, {1});
    Type(3);
    EXPECT_TRUE(Linked([&] { return Shown(panel->GetLogo()) && panel->GetLogo()->GetImage() == on; }));
    // Out, with no new type: the logo turns off.
    mSelector->Send(S::PARAM_GATE_IN, {0});
    // No type comes with this message, so the panel has to know which model it is showing in order
    // to pick the right off image.
    EXPECT_TRUE(Linked([&] { return panel->GetLogo()->GetImage() == off; }));
}

TEST_F(GateOverviewPanelTest, OnlyAnInputIsHeld)
{
    Select(Channel(INPUT_CHANNEL, 2));
    cGateOverviewForm *panel = Make();
    EXPECT_EQ(panel->GetChannel(), Channel(INPUT_CHANNEL, 2));
    // Neither a group nor an FX return replaces the input. The third input is used so that the
    // check cannot pass on a default first channel.
    for (cChannel *other : {Channel(MONO_GROUP_CHANNEL, 0), Channel(FX_RETURN_CHANNEL, 0)})
    {
        Select(other);
        QCoreApplication::processEvents();
        EXPECT_EQ(panel->GetChannel(), Channel(INPUT_CHANNEL, 2));
    }
}

// ------------------------------------------------------------ control data

TEST_F(OverviewPanelsTest, ThePanelsGraphsAreMadeOnTheDefaultControlDataAndNotOnTheScreens)
{
    // The page's screen is the processing screen: its objects take its
    // prefix and its controls its external controller manager.
    ASSERT_EQ(mDialog->GetTouchScreenType(), int(TOUCHSCREEN_PROCESSING));
    // The filters panel and not the others is handed the page's dialog. It takes the screen's
    // control data for its own values, while its graph is still expected on the default data.
    auto *filters = new cFiltersOverviewForm(*mDialog, Host());
    filters->Init(QString::fromLatin1(O::INPUT_PANEL_NAME), QStringLiteral("Filter"));
    auto *peq = new cPEQOverviewForm(Host());
    peq->Init(QString::fromLatin1(O::INPUT_PANEL_NAME));
    auto *compressor = new cCompressorOverviewForm(Host());
    compressor->Init(QString::fromLatin1(O::INPUT_PANEL_NAME));
    cGateOverviewForm *gate = nullptr;
    cGEQOverviewForm *geq = nullptr;
    {
        // The gate and the GEQ panel do their work in the constructor and need no Init call. Both
        // are built in one block under the lock, which ends before the checks.
        cSyscallPollLocker lock;
        gate = new cGateOverviewForm(Host());
        geq = new cGEQOverviewForm(Host());
    }
    struct sGraph
    {
        const char *mWhat;
        // Each of these widgets has the control data as a base, so graphs of different classes fit
        // into one table. A null widget converts to a null pointer here, which the assertion in
        // the loop catches.
        const cControlData *mControlData;
    };
    for (const sGraph &g : {sGraph{"filters graph", filters->GetGraph()}, sGraph{"PEQ graph", peq->GetGraph()},
                            sGraph{"compressor side chain", compressor->GetSideChainGraph()},
                            sGraph{"gate side chain", gate->GetSideChainGraph()},
                            sGraph{"GEQ faders", geq->GetFaders()},
                            sGraph{"twelve-band graph", geq->GetTwelveBandGraph()}})
    {
        ASSERT_NE(g.mControlData, nullptr) << g.mWhat;
        // Compared with the shared default object and not with fixed numbers, so the test still
        // holds if the defaults change.
        EXPECT_EQ(g.mControlData->GetTouchScreenType(), DEFAULT_CONTROL_DATA.GetTouchScreenType()) << g.mWhat;
        EXPECT_EQ(g.mControlData->GetControlFlags(), DEFAULT_CONTROL_DATA.GetControlFlags()) << g.mWhat;
        EXPECT_EQ(g.mControlData->GetExternalControllerManager(), nullptr) << g.mWhat;
    }
    // So the twelve-band graph's driver goes by its own name, without the
    // screen's prefix, and no external controller takes the GEQ faders.
    const cNetObject *twelveBands = geq->GetTwelveBandGraph()->GetPEQObject();
    ASSERT_NE(twelveBands, nullptr);
    // The protocol's name is a pattern that is filled with the kind of graph. The result has no
    // screen prefix, so a link that asks for the plain name finds the driver.
    EXPECT_EQ(std::string(twelveBands->GetName()),
              QString::asprintf(PEQGraphWidgetProtocol::PEQ_NAME, O::GEQ_TWELVE_BAND_GRAPH_KIND).toStdString());
    // The filters panel's own values keep the screen's control data.
    EXPECT_EQ(filters->GetTouchScreenType(), int(TOUCHSCREEN_PROCESSING));
    // The other half of the rule: the panel itself shares the dialog's controller manager, so its
    // values can be worked from the controls while the graphs cannot.
    EXPECT_EQ(filters->GetExternalControllerManager(), mDialog->GetExternalControllerManager());
}

// ------------------------------------------------------------ overlays

TEST_F(OverviewPanelsTest, EveryPanelsOverlaysCoverTheirBlockForItsTargetAndListenPoint)
{
    // This panel has two blocks side by side, and each has a pair of overlays. The other panels'
    // overlays are checked with their own tests.
    auto *filters = new cFiltersOverviewForm(*mDialog, Host());
    filters->Init(QStringLiteral("Input"), QStringLiteral("Filter"));
    struct sOverlay
    {
        const char *mWhat;
        const cCPRHighlightWidget *mCopyPaste;
        eCopyPasteResetTarget mTarget;
        const cListenHighlightWidget *mListen;
        eMonitorSourcePoint mPoint;
        QRect mGeometry;
    };
    // The HPF rectangle starts at 14 and is 84 wide, so its last column is 97. The LPF one begins
    // in that same column, and the two therefore share one line of pixels as their border.
    const std::vector<sOverlay> overlays{
        {"HPF", filters->GetHPFCopyPaste(), CPR_TARGET_HPF, filters->GetHPFListen(), MONITOR_HPF, {14, 83, 84, 132}},
        {"LPF", filters->GetLPFCopyPaste(), CPR_TARGET_LPF, filters->GetLPFListen(), MONITOR_LPF, {97, 83, 84, 132}}};
    for (const sOverlay &o : overlays)
    {
        // Stops the test on a null overlay, since the checks that follow call methods on both.
        ASSERT_NE(o.mCopyPaste, nullptr) << o.mWhat;
        ASSERT_NE(o.mListen, nullptr) << o.mWhat;
        EXPECT_EQ(o.mCopyPaste->GetTarget(), o.mTarget) << o.mWhat;
        EXPECT_EQ(o.mListen->GetMonitorSourcePoint(), o.mPoint) << o.mWhat;
        EXPECT_EQ(o.mCopyPaste->geometry(), o.mGeometry) << o.mWhat;
        EXPECT_EQ(o.mListen->geometry(), o.mGeometry) << o.mWhat;
        // Hidden until a copy, paste, reset or listen asks for them.
        EXPECT_FALSE(o.mCopyPaste->isVisibleTo(filters)) << o.mWhat;
        EXPECT_FALSE(o.mListen->isVisibleTo(filters)) << o.mWhat;
    }
}
} // namespace OverviewPanelsTestDetail
