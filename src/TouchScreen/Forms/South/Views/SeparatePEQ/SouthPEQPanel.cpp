#include "TouchScreen/Forms/South/Views/SeparatePEQ/SouthPEQPanel.h"

#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/PEQGraphWidgetProtocol.h"
#include "QVTCommon/Protocol/SouthGraphViewsProtocol.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/CompactValueWidget.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/SinglePEQWidgetDriver.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Processing/EQTypeSwitchDriverWrapper.h"
#include "TouchScreen/Forms/South/Views/SeparatePEQ/SouthPEQForms.h"

#include <QMetaObject>
#include <QVBoxLayout>

namespace SouthPEQPanelDetail
{
namespace CS = ChannelSelectorProtocol;
namespace V = SouthGraphViewsProtocol;
using cGraphDriver = cSinglePEQWidgetDriver;

const cSouthPEQPanel::sBandRange BAND_RANGES[cSouthPEQPanel::NUMBER_OF_BANDS] = {
    {10699, 26007}, // 20 Hz to 200 Hz
    {14420, 36707}, // 35 Hz to 1 kHz
    {32098, 54709}, // 500 Hz to 15 kHz
    {41314, 56622}, // 2 kHz to 20 kHz
};
const char *const BAND_STYLES[cSouthPEQPanel::NUMBER_OF_BANDS] = {"PEQ_BAND_1", "PEQ_BAND_2", "PEQ_BAND_3",
                                                                  "PEQ_BAND_4"};
constexpr UBYTE READ_REPORT_PERIOD = 50;
constexpr int LF = 0;
constexpr int HF = cSouthPEQPanel::NUMBER_OF_BANDS - 1;

// The band's links to its graph, in the order they are queued.
struct sGraphLink
{
    UWORD mSourceValue; // within the band's block of the selector
    UWORD mGraphParameter;
    bool mBothWays;
};
const sGraphLink GRAPH_LINKS[] = {
    {CS::PEQ_FREQUENCY_RANGE, cGraphDriver::M_FREQ_RANGE, false},
    {CS::PEQ_FREQUENCY, cGraphDriver::M_FREQ, true},
    {CS::PEQ_WIDTH, cGraphDriver::M_WIDTH, true},
    {CS::PEQ_GAIN, cGraphDriver::M_GAIN, true},
    {CS::PEQ_BYPASS, cGraphDriver::M_BAND_BYPASS, true},
};

// Widths that a band of these types has no use for.
bool TypeHidesWidth(int type)
{
    return (type >= 1 && type <= 4) || type == 6 || type == 7;
}
} // namespace SouthPEQPanelDetail

cSouthPEQPanel::sBandRange cSouthPEQPanel::BandRange(int band)
{
    return SouthPEQPanelDetail::BAND_RANGES[band >= 0 && band < NUMBER_OF_BANDS ? band : 0];
}

cSouthPEQPanel::cSouthPEQPanel(const cControlData &controlData, QWidget *parent)
    : cStyledPanel(parent), cControlData(controlData), mUi(std::make_unique<Ui::cSouthPEQPanel>(controlData))
{
    mUi->setupUi(this);
    mGraph = new cSinglePEQWidget(controlData, this);
    mGraph->setObjectName(QStringLiteral("mPEQGraph"));
    mUi->mBodyLayout->addWidget(mGraph);
}

cSouthPEQPanel::~cSouthPEQPanel()
{
    // The wrapper deletes its own driver under the dispatch lock.
    delete mBandTypeSwitchDriver;
    mBandTypeSwitchDriver = nullptr;
    {
        cSyscallPollLocker lock;
        mBandTypeDriver.reset();
        delete mWidthRepresenter;
        mWidthRepresenter = nullptr;
    }
    mUi.reset();
}

cSwitchWidget *cSouthPEQPanel::GetBandTypeSwitch() const
{
    return mUi->mBandTypeSwitch;
}

cTextDisplay *cSouthPEQPanel::GetWidthLabel() const
{
    return mUi->mWidthLabel;
}

cCompactValueWidget *cSouthPEQPanel::GetWidthValue() const
{
    return mUi->mWidthValue;
}

void cSouthPEQPanel::Init(int ViewIndex, cSinglePEQWidget::ePEQModes Mode, QString Title)
{
    using namespace SouthPEQPanelDetail;
    if (mGraph->IsInitialised())
    {
        ERR_TRACE("%s is set up already", mPanelName.c_str());
        return;
    }
    mMode = Mode;
    const int band = int(Mode) - int(cSinglePEQWidget::PEQ_BAND_1);
    if (band >= 0 && band < NUMBER_OF_BANDS)
    {
        mBand = UBYTE(band);
        mStyleName = QLatin1String(BAND_STYLES[band]);
    }
    else
    {
        mBand = 0;
        mStyleName.clear();
    }
    mPanelName = V::PanelName(ViewIndex, Title.toLocal8Bit().constData());

    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    SetStyle(mStyleName, true);
    SetFont(fonts->mPanelTitleWhiteStyle, true);
    SetTitle(Title, static_cast<unsigned char>(int(32 * cScreenScaling::GetScalingFactor())), Qt::Horizontal,
             Qt::AlignHCenter);

    const std::string graph = V::TextName(PEQGraphWidgetProtocol::PEQ_NAME, mPanelName.c_str());
    mGraph->Init(graph.c_str(), Mode, false);
    // The graph's own channel-change handling comes first (it hides its
    // values); this panel's follows it.
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
        connect(holder, &cUIManagerHolder::ChannelChanged, this, &cSouthPEQPanel::ChannelChanged);

    mUi->mWidthLabel->SetFontStyle(fonts->mSmallWhiteTextStyle);
    mUi->mWidthLabel->SetText(tr("Width:"));
    mUi->mWidthLabel->SetAlignment(Qt::AlignVCenter);
    mUi->mWidthValue->Init(fonts->mSmallValueStyle, cValueWidgetBase::TEXT_ONLY);
    mUi->mWidthValue->setAttribute(Qt::WA_TransparentForMouseEvents);
    const std::string width = V::TextName(V::WIDTH_DRIVER_NAME_FORMAT, mPanelName.c_str());
    {
        cSyscallPollLocker lock;
        mWidthRepresenter = new cUserControlDataRepresenter(mUi->mWidthValue, width.c_str(),
                                                            cProjectUIUtility::GetPEQWidthRepresentedData(), nullptr,
                                                            cUserControl::LINEAR, false, nullptr);
    }

    const std::string source = cSurfaceDiscovery::NamePrefix() + CS::LITE_OBJECT_NAME;
    CreateBandAssignments(mBand, source.c_str(), graph.c_str());
}

void cSouthPEQPanel::CreateBandAssignments(UBYTE Band, const char *Source, const char *Graph)
{
    using namespace SouthPEQPanelDetail;
    cSwitchWidget *typeSwitch = mUi->mBandTypeSwitch;
    if (Band == LF || Band == HF)
    {
        const bool low = Band == LF;
        const UWORD typeParameter = low ? CS::PARAM_PEQ_BAND_1_TYPE : CS::PARAM_PEQ_BAND_4_TYPE;
        typeSwitch->SetStyle(QLatin1String(low ? "LF_EQ_TYPE_SMALL_SWITCH" : "HF_EQ_TYPE_SMALL_SWITCH"));
        const std::string switchName = V::TextName(V::BAND_TYPE_SWITCH_NAME_FORMAT, mPanelName.c_str());
        mBandTypeSwitchDriver = new cEQTypeSwitchDriverWrapper(
            typeSwitch, switchName.c_str(),
            low ? cEQTypeSwitchDriver::EQ_FREQUENCY_LOW : cEQTypeSwitchDriver::EQ_FREQUENCY_HIGH);
        mBandTypeSwitchDriver->Link(Source, typeParameter, 0, 1);
        const std::string driverName = V::TextName(V::BAND_TYPE_DRIVER_NAME_FORMAT, mPanelName.c_str());
        cSyscallPollLocker lock;
        mBandTypeDriver.reset(new cQtSignalSlotSwitchDriver(driverName.c_str(), READ_REPORT_PERIOD, true));
        connect(mBandTypeDriver.get(), qOverload<int>(&cQtSignalSlotSwitchDriver::ValueChanged), this,
                &cSouthPEQPanel::UpdateEQType);
        mBandTypeDriver->Link(Source, typeParameter, false, true, true);
    }
    else
    {
        // The middle bands are always bells.
        typeSwitch->SetStyle(QStringLiteral("LF_EQ_TYPE_SMALL_SWITCH"));
        typeSwitch->SetState(1);
    }
    typeSwitch->setAttribute(Qt::WA_TransparentForMouseEvents);

    if (mWidthRepresenter != nullptr)
        mWidthRepresenter->Link(Source, CS::PEQBand(Band, CS::PEQ_WIDTH), 0, true);

    for (const sGraphLink &link : GRAPH_LINKS)
        QueueControlLink(Source, CS::PEQBand(Band, link.mSourceValue), Graph, link.mGraphParameter, false, true,
                         link.mBothWays);
    QueueControlLink(Source, CS::PARAM_PEQ_IN, Graph, cGraphDriver::M_BYPASS, false, true, true);
    if (Band == LF)
        QueueControlLink(Source, CS::PARAM_PEQ_BAND_1_TYPE, Graph, cGraphDriver::M_TYPE, false, true, false);
    if (Band == HF)
        QueueControlLink(Source, CS::PARAM_PEQ_BAND_4_TYPE, Graph, cGraphDriver::M_TYPE, false, true, false);

    mGraph->Link(Source, CS::PEQBand(Band, CS::PEQ_FREQUENCY), CS::PEQBand(Band, CS::PEQ_GAIN), 0);
}

void cSouthPEQPanel::SwitchToFullRange(bool On)
{
    const sBandRange range =
        On ? sBandRange{cSinglePEQWidget::FULL_RANGE_MIN, cSinglePEQWidget::FULL_RANGE_MAX} : BandRange(mBand);
    mGraph->SetFreqRange(range.mLow, range.mHigh);
}

void cSouthPEQPanel::SetShowValuesWhenChangingChannel(bool show)
{
    mShowValues = show;
}

void cSouthPEQPanel::UpdateEQType(int Type)
{
    mEQType = Type;
    const bool shown = !SouthPEQPanelDetail::TypeHidesWidth(Type);
    mUi->mWidthLabel->setVisible(shown);
    mUi->mWidthValue->setVisible(shown);
}

void cSouthPEQPanel::ChannelChanged(cChannel *)
{
    if (!mShowValues)
        return;
    // The graph has just hidden its values for the new channel; bring
    // them back (they fade out again after the graph's usual delay).
    QMetaObject::invokeMethod(mGraph, "ShowFrequencyValue", Qt::DirectConnection);
    QMetaObject::invokeMethod(mGraph, "ShowGainValue", Qt::DirectConnection);
}
