/*
 * Shows all four PEQ bands of the selected channel in one labelled graph, with a row of titled
 * band panels beneath it. setupUi builds the widgets at design size; CreateUI styles them,
 * attaches type drivers to the outer bands and queues the control links between the surface's
 * channel selector and the graph. The links name the selector and not a channel, so a channel
 * change needs no relinking: ChangeChannel sets visibility and, if the configuration asks for it,
 * brings up the value labels. Reconfigure stores that setting for the next channel change.
 */
#include "TouchScreen/Forms/South/Views/UnifiedPEQ/SouthUnifiedPEQView.h"

#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/PEQGraphWidgetProtocol.h"
#include "QVTCommon/Protocol/SouthGraphViewsProtocol.h"
#include "QVTCommon/Surface/SouthConfig/SouthConfigDataBase.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/GainFreqValueWidgetPair.h"
#include "QVTQtGUIComponents/LabelledPEQWidget.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Processing/EQTypeSwitchDriverWrapper.h"
#include "TouchScreen/Forms/South/Views/SeparatePEQ/SouthGraphViewParts.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace SouthUnifiedPEQViewDetail
{
namespace CS = ChannelSelectorProtocol;
namespace G = PEQGraphWidgetProtocol;
namespace V = SouthGraphViewsProtocol;
constexpr int BANDS = cSouthUnifiedPEQView::NUMBER_OF_BANDS;
constexpr int LF = 0;
// The last index, 3 with four bands. The code below tells the outer bands, which have a type
// driver and a type link, from the middle ones by LF and HF.
constexpr int HF = BANDS - 1;
// Given to the labelled graph's set-up, which does not use it.
constexpr UBYTE UNUSED_SETUP_BYTE = 61;
const char *const TITLES[BANDS] = {
    QT_TRANSLATE_NOOP("cUICommonTr", "LF"), QT_TRANSLATE_NOOP("cUICommonTr", "LM"), // contract-literal: the band titles the user reads
    QT_TRANSLATE_NOOP("cUICommonTr", "HM"), QT_TRANSLATE_NOOP("cUICommonTr", "HF")}; // contract-literal: the band titles the user reads
// setupUi and CreateUI index V::BAND_NAMES by band, so the two counts must agree.
static_assert(BANDS == V::NUMBER_OF_BANDS, "one name per band");
const char *const STYLES[BANDS] = {"PEQ_BAND_1", "PEQ_BAND_2", "PEQ_BAND_3", "PEQ_BAND_4"};
} // namespace SouthUnifiedPEQViewDetail

namespace Ui
{
// The widgets belong to their Qt parents, from the view downwards; this object keeps plain
// pointers to them and deletes nothing.
void SouthUnifiedPEQView::setupUi(QWidget *view)
{
    using namespace SouthUnifiedPEQViewDetail;
    if (view->objectName().isEmpty())
        view->setObjectName(QStringLiteral("SouthUnifiedPEQView"));
    view->resize(1024, 164);
    view->setAutoFillBackground(false);
    view->setStyleSheet(QStringLiteral("background-color: rgb(255, 7, 65);"));
    view->setWindowTitle(QCoreApplication::translate("SouthUnifiedPEQView", "Form"));

    verticalLayout_2 = new QVBoxLayout(view);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    mSouthPanel = new cStyledPanel(view);
    mSouthPanel->setObjectName(QStringLiteral("mSouthPanel"));
    verticalLayout = new QVBoxLayout(mSouthPanel);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    mFullRangePEQ = new cLabelledPEQWidget(mSouthPanel);
    mFullRangePEQ->setObjectName(QStringLiteral("mFullRangePEQ"));
    // The heights fit the design size: 127 for the graph, 4 for the row's top margin and at least
    // 32 for the band panels make 163 of the 164 pixels.
    mFullRangePEQ->setFixedSize(1024, 127);
    verticalLayout->addWidget(mFullRangePEQ);

    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(5);
    // Side margins of 4 + 4 and three gaps of 5 leave 1024 - 23 = 1001 pixels for the four panels,
    // about 250 each.
    horizontalLayout->setContentsMargins(4, 4, 4, 0);
    for (int band = 0; band < BANDS; ++band)
    {
        auto *panel = new cStyledPanel(mSouthPanel);
        panel->setObjectName(QStringLiteral("mPEQPanel%1").arg(QLatin1String(V::BAND_NAMES[band])));
        panel->setMinimumHeight(32);
        auto *typeSwitch = new cSwitchWidget(panel);
        typeSwitch->setObjectName(QStringLiteral("mBandTypeSwitch%1").arg(QLatin1String(V::BAND_NAMES[band])));
        // Placed by hand, not by a layout: 28 pixels from y = 2 leave 2 pixels above and below in
        // a panel 32 high.
        typeSwitch->setGeometry(4, 2, 28, 28);
        horizontalLayout->addWidget(panel);
        mPEQPanels[band] = panel;
        mBandTypeSwitches[band] = typeSwitch;
    }
    // The row was created without a parent; adding it here hands its ownership to the vertical
    // layout.
    verticalLayout->addLayout(horizontalLayout);
    verticalLayout->setStretch(0, 1);
    verticalLayout_2->addWidget(mSouthPanel);
}
} // namespace Ui

cSouthUnifiedPEQView::cSouthUnifiedPEQView(int ViewIndex, const cSouthConfigDataBase *Config, QWidget *Parent)
    : cSquishableWidget(Parent), cSouthConfigurable(Config), mUi(std::make_unique<Ui::SouthUnifiedPEQView>()),
      mViewIndex(ViewIndex)
{
    // CreateUI uses the widgets made here, so this must run first; the scaling then works on the
    // finished widget tree.
    mUi->setupUi(this);
    CreateUI();
    cQVTScreenScaling::ScaleWidget(this);
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
}

cSouthUnifiedPEQView::~cSouthUnifiedPEQView()
{
    // Each wrapper deletes its driver under the dispatch lock; the graph
    // deletes its own.
    delete mLowTypeDriver;
    mLowTypeDriver = nullptr;
    delete mHighTypeDriver;
    mHighTypeDriver = nullptr;
    // Frees only the struct of pointers; the widgets go later, with the QWidget base. The wrappers
    // are children of the switches and would last until then. Deleting a child first takes it off
    // its parent's list, so Qt does not delete it a second time.
    mUi.reset();
}

cStyledPanel *cSouthUnifiedPEQView::GetBandPanel(int band) const
{
    return band >= 0 && band < NUMBER_OF_BANDS ? mUi->mPEQPanels[band] : nullptr;
}

cSwitchWidget *cSouthUnifiedPEQView::GetBandTypeSwitch(int band) const
{
    return band >= 0 && band < NUMBER_OF_BANDS ? mUi->mBandTypeSwitches[band] : nullptr;
}

cEQTypeSwitchDriverWrapper *cSouthUnifiedPEQView::GetBandTypeSwitchDriver(int band) const
{
    using namespace SouthUnifiedPEQViewDetail;
    // An index out of range gives null, just as a middle band does.
    return band == LF ? mLowTypeDriver : band == HF ? mHighTypeDriver : nullptr;
}

void cSouthUnifiedPEQView::CreateUI()
{
    using namespace SouthUnifiedPEQViewDetail;
    mUi->mSouthPanel->SetStyle(QStringLiteral("TRANSPARENT"));

    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    // A factor of 1.5 gives 48. The result must fit an unsigned char, at most 255, so the factor
    // has to stay below 8.
    const auto titleHeight = static_cast<unsigned char>(int(32 * cScreenScaling::GetScalingFactor()));
    for (int band = 0; band < BANDS; ++band)
    {
        cStyledPanel *panel = mUi->mPEQPanels[band];
        panel->SetStyle(QLatin1String(STYLES[band]), true);
        panel->SetFont(fonts->mPanelTitleWhiteStyle, true);
        panel->SetTitle(QCoreApplication::translate("cUICommonTr", TITLES[band]), titleHeight, Qt::Horizontal,
                        Qt::AlignHCenter);
    }

    const std::string source = cSurfaceDiscovery::NamePrefix() + CS::LITE_OBJECT_NAME;
    for (int band = 0; band < BANDS; ++band)
    {
        cSwitchWidget *typeSwitch = mUi->mBandTypeSwitches[band];
        // Only HF has a style of its own; the middle bands share the one of LF.
        typeSwitch->SetStyle(QLatin1String(band == HF ? "HF_EQ_TYPE_SMALL_SWITCH" : "LF_EQ_TYPE_SMALL_SWITCH"));
        // Mouse events pass through the switch, so it shows the type but cannot be used to change
        // it.
        typeSwitch->setAttribute(Qt::WA_TransparentForMouseEvents);
        if (band != LF && band != HF)
        {
            // The middle bands are always bells.
            typeSwitch->SetState(1);
            // No driver is made for a middle band, so the state set above is not overwritten by a
            // control link from here.
            continue;
        }
        const std::string panel = V::PanelName(mViewIndex, V::BAND_NAMES[band]);
        const std::string name = V::TextName(V::BAND_TYPE_SWITCH_NAME_FORMAT, panel.c_str());
        auto *wrapper = new cEQTypeSwitchDriverWrapper(
            typeSwitch, name.c_str(),
            band == LF ? cEQTypeSwitchDriver::EQ_FREQUENCY_LOW : cEQTypeSwitchDriver::EQ_FREQUENCY_HIGH);
        wrapper->Link(source.c_str(), band == LF ? CS::PARAM_PEQ_BAND_1_TYPE : CS::PARAM_PEQ_BAND_4_TYPE, 0, 1);
        (band == LF ? mLowTypeDriver : mHighTypeDriver) = wrapper;
    }

    const std::string combined = V::IndexName(V::COMBINED_NAME_FORMAT, mViewIndex);
    // The links address the graph by this name, so InitLabelled, QueueControlLink and
    // CreateMultiBandAssignments must all be given the same string.
    const std::string graph = V::TextName(G::PEQ_NAME, combined.c_str());
    cLabelledPEQWidget *peq = mUi->mFullRangePEQ;
    peq->InitLabelled(graph.c_str(), UNUSED_SETUP_BYTE, cParametricWidget::PEQ_MODE_FOUR_BANDS);
    QueueControlLink(source.c_str(), CS::PARAM_PEQ_IN, graph.c_str(), G::P_BYPASS, false, true, true);
    peq->Link(source.c_str(), 0);
    // Remove is 0, so the links are made: 6 + 5 + 5 + 6 = 22 in all, five for each band and a type
    // link for each outer one.
    for (UBYTE band = 0; band < BANDS; ++band)
        CreateMultiBandAssignments(band, source.c_str(), graph.c_str(), 0);
    // A disabled widget takes no user input, which leaves the graph as a display of the linked
    // values.
    peq->setDisabled(true);

    SouthGraphViewParts::AddHighlightOverlays(this);

    // Must come before the first ChangeChannel, which reads mShowValues.
    Reconfigure();
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    if (holder == nullptr)
    {
        ERR_TRACE("South view %d: no UI manager holder, the graph follows no channel", mViewIndex);
        ChangeChannel(nullptr);
        return;
    }
    // After the graph's own channel-change handling.
    connect(holder, &cUIManagerHolder::ChannelChanged, this, &cSouthUnifiedPEQView::ChangeChannel);
    ChangeChannel(holder->GetSelectedChannel());
}

// Queues the links of one band, or takes the same ones away when Remove is not 0. Both cases walk
// the same table, so a link added to it is also removed.
void cSouthUnifiedPEQView::CreateMultiBandAssignments(UBYTE Band, const char *Source, const char *Graph,
                                                      UBYTE Remove)
{
    using namespace SouthUnifiedPEQViewDetail;
    struct sLink
    {
        UWORD mSource;
        UWORD mGraph;
        bool mBothWays;
    };
    // The frequency range is linked one way, from selector to graph; the other four values are
    // linked both ways.
    const sLink links[] = {
        {CS::PEQBand(Band, CS::PEQ_FREQUENCY_RANGE), G::Range(BANDS, Band), false},
        {CS::PEQBand(Band, CS::PEQ_FREQUENCY), G::Frequency(BANDS, Band), true},
        {CS::PEQBand(Band, CS::PEQ_WIDTH), G::Width(BANDS, Band), true},
        {CS::PEQBand(Band, CS::PEQ_GAIN), G::Gain(BANDS, Band), true},
        {CS::PEQBand(Band, CS::PEQ_BYPASS), G::BandBypass(BANDS, Band), true},
    };
    for (const sLink &link : links)
        QueueControlLink(Source, link.mSource, Graph, link.mGraph, Remove != 0, true, link.mBothWays);
    // Only the outer bands have a type to follow, and it too is linked one way. Band 1 matches
    // neither test and ends with its five links.
    if (Band == LF)
        QueueControlLink(Source, CS::PARAM_PEQ_BAND_1_TYPE, Graph, G::Type(BANDS, LF), Remove != 0, true, false);
    if (Band == HF)
        QueueControlLink(Source, CS::PARAM_PEQ_BAND_4_TYPE, Graph, G::Type(BANDS, HF), Remove != 0, true, false);
}

void cSouthUnifiedPEQView::Reconfigure()
{
    const auto *record = dynamic_cast<const cGraphsConfigDataBase *>(GetConfig());
    // A null record or one of another type turns the setting off. Labels already on show are not
    // touched.
    mShowValues = record != nullptr && record->ShowValuesOnChannelSelect;
}

void cSouthUnifiedPEQView::ChangeChannel(cChannel *Channel)
{
    const bool shown = SouthGraphViewParts::ShowsPEQ(Channel);
    mUi->mFullRangePEQ->setVisible(shown);
    for (cStyledPanel *panel : mUi->mPEQPanels)
        panel->setVisible(shown);
    // A hidden graph needs no labels, and without the setting they stay as the graph left them.
    if (!shown || !mShowValues)
        return;
    // The graph has just quietened its labels for the new channel; show
    // them (they fade out again after the graph's usual delay).
    for (cGainFreqValueWidgetPair *pair : mUi->mFullRangePEQ->GetPairs())
    {
        pair->ShowFrequencyValue();
        pair->ShowGainValue();
    }
}
