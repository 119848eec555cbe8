/*
 * Builds a disabled filter graph with two value boxes below it and lays copy/paste and listen
 * overlays over each filter's half. Init makes the widgets and their drivers first, then queues
 * links from the channel selector lite to the drivers' net objects by name. After that no code
 * here handles values: they run from the selector through the links into the graph and the boxes.
 * The panel's name, given to Init, goes into the drivers' names, so it has to tell this panel from
 * others.
 */
#include "TouchScreen/Forms/Processing/Overview/FiltersOverviewForm.h"

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/FiltersFormProtocol.h"
#include "QVTQtGUIComponents/CPRHighlightWidget.h"
#include "QVTQtGUIComponents/HPFWidgetDriver.h"
#include "QVTQtGUIComponents/ListenHighlightWidget.h"
#include "QVTQtGUIComponents/LPFWidgetDriver.h"
#include "QVTQtGUIComponents/ParametricWidget.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Processing/FiltersForm.h"
#include "TouchScreen/Forms/Processing/Overview/OverviewPanelParts.h"
#include "TouchScreen/Forms/Processing/ProcessingLinks.h"

namespace FiltersOverviewFormDetail
{
// A value box's driver takes its value here.
constexpr UWORD VALUE = PARAMETER_BASE;
// The graph drivers' filter parameters: in, frequency, slope.
constexpr UWORD GRAPH_IN = PARAMETER_BASE;
constexpr UWORD GRAPH_FREQUENCY = PARAMETER_BASE + 1;
constexpr UWORD GRAPH_TYPE = PARAMETER_BASE + 2;
} // namespace FiltersOverviewFormDetail

cFiltersOverviewForm::cFiltersOverviewForm(const cControlData &controlData, QWidget *parent)
    : QWidget(parent), cControlData(controlData)
{
    setObjectName(QStringLiteral("FiltersOverviewForm"));
    setFixedSize(195, 267);
}

cFiltersOverviewForm::~cFiltersOverviewForm() = default;

void cFiltersOverviewForm::Init(const QString &name, const QString &title)
{
    // The widgets come first because the links are made by net object name, which is read from the
    // drivers that CreateUI makes.
    CreateUI(name, title);
    CreateStaticAssignments();
}

void cFiltersOverviewForm::CreateUI(const QString &name, const QString &title)
{
    namespace F = FiltersFormProtocol;
    using OverviewPanelParts::Named;
    mPanel = OverviewPanelParts::MakeFrame(this, title);

    // The filters page's graph, small and for looking only.
    mGraph = new cParametricWidget(DEFAULT_CONTROL_DATA, this);
    mGraph->QWidget::setObjectName(QStringLiteral("FiltersGraph"));
    mGraph->setGeometry(14, 84, 167, 100);
    // The two names become those of the graph's high-pass and low-pass drivers, which
    // CreateStaticAssignments asks the graph for again instead of formatting them a second time.
    mGraph->Init(nullptr, cParametricWidget::PEQ_MODE_HPF_LPF, Named(F::HPF_GRAPH_FORMAT, name).c_str(),
                 Named(F::LPF_GRAPH_FORMAT, name).c_str());
    mGraph->SetUseAltFreqValues(true);
    mGraph->DimMinorGridLines(true);
    mGraph->SetFillSeparateCurves(false);
    // Disabling the graph keeps it from taking input, so a touch cannot drag a filter from the
    // overview.
    mGraph->setEnabled(false);

    const auto field = [this](const char *objectName, const QRect &geometry) {
        auto *value = new cValueWidget(GetControlFlags(), this);
        value->setObjectName(QString::fromLatin1(objectName));
        value->setGeometry(geometry);
        // Without a font manager the box is left without its Init and style, but it still gets its
        // geometry and its driver.
        if (cTouchScreenFontManager::Exists())
            value->Init(cTouchScreenFontManager::Instance()->mValueStyle, cValueWidget::eDisplayStyle(2));
        // Qt then delivers a press to whatever lies beneath the box, which lets the press reach
        // the page instead of ending here.
        value->setAttribute(Qt::WA_TransparentForMouseEvents);
        return value;
    };
    mHPFValue = field("HPFValue", QRect(14, 189, 75, 25));
    mLPFValue = field("LPFValue", QRect(106, 189, 75, 25));
    cExternalControllerManagerBase *manager = GetExternalControllerManager();
    // The limits are those of the filters page itself, so a change to them there reaches this box
    // without an edit here. The low-pass box does the same with its own pair.
    mHPFDriver = new cUserControlDriverWrapper(&CC_FORMAT_FREQ_HZ, mHPFValue,
                                               Named(F::HPF_FREQUENCY_FORMAT, name).c_str(), cFiltersForm::HPF_MIN,
                                               cFiltersForm::HPF_MAX, false, manager);
    mLPFDriver = new cUserControlDriverWrapper(&CC_FORMAT_FREQ_HZ, mLPFValue,
                                               Named(F::LPF_FREQUENCY_FORMAT, name).c_str(), cFiltersForm::LPF_MIN,
                                               cFiltersForm::LPF_MAX, false, manager);
    // The box turns the raw value into text through its driver's interpreter, so this has to
    // follow the making of the driver.
    mHPFValue->ConnectToValueInterpreter(mHPFDriver->GetValueInterpreter());
    mLPFValue->ConnectToValueInterpreter(mLPFDriver->GetValueInterpreter());

    // Each filter's half of the graph with its value box.
    const QRect hpf(14, 83, 84, 132);
    // The halves share one pixel column: the high-pass one covers x 14 to 97 and this one 97 to
    // 180, together the 167 pixels of the graph from x 14. Both run from y 83 to 214 and so take
    // in the value boxes, which end at 213.
    const QRect lpf(97, 83, 84, 132);
    mHPFCopyPaste = OverviewPanelParts::CopyPasteOverlay(this, CPR_TARGET_HPF, hpf, 240, 40);
    mLPFCopyPaste = OverviewPanelParts::CopyPasteOverlay(this, CPR_TARGET_LPF, lpf, 240, 40);
    mHPFListen = OverviewPanelParts::ListenOverlay(this, MONITOR_HPF, hpf, 240, 40);
    mLPFListen = OverviewPanelParts::ListenOverlay(this, MONITOR_LPF, lpf, 240, 40);
}

void cFiltersOverviewForm::CreateStaticAssignments()
{
    using namespace FiltersOverviewFormDetail;
    namespace S = ChannelSelectorProtocol;
    using ProcessingLinks::NameOf;
    using ProcessingLinks::Queue;
    // Every link below starts at this one object, so a change of selection needs no relinking in
    // this panel.
    const std::string selector = ProcessingLinks::SurfacePrefix() + S::LITE_OBJECT_NAME;
    const std::string hpf = NameOf(mGraph->GetHPFDriver());
    const std::string lpf = NameOf(mGraph->GetLPFDriver());
    Queue(selector, S::PARAM_HPF_IN, hpf, GRAPH_IN, false);
    Queue(selector, S::PARAM_HPF_FREQUENCY, hpf, GRAPH_FREQUENCY, false);
    // The high-pass filter links three parameters to the graph, the low-pass filter two: in and
    // frequency.
    Queue(selector, S::PARAM_HPF_TYPE, hpf, GRAPH_TYPE, false);
    Queue(selector, S::PARAM_LPF_IN, lpf, GRAPH_IN, false);
    Queue(selector, S::PARAM_LPF_FREQUENCY, lpf, GRAPH_FREQUENCY, false);
    // Each frequency is linked a second time, to its value box, because the graph and the box have
    // separate net objects. Without this link the curve would move while the number stood still.
    Queue(selector, S::PARAM_HPF_FREQUENCY, NameOf(mHPFDriver->GetAudioObject()), VALUE, true);
    Queue(selector, S::PARAM_LPF_FREQUENCY, NameOf(mLPFDriver->GetAudioObject()), VALUE, true);
}
