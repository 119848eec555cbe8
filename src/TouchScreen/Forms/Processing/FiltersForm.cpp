/*
 * Builds a page with a graph of the high-pass and low-pass filters above one panel for each, and
 * links it to the channel selector. The constructor lays out the panels at design coordinates,
 * scales them, adds the graph, drivers and highlights, and then queues the links from the
 * selector's parameters to the controls and the graph's drivers. While the page is in use, graph
 * and value fields keep their selection in step: picking a band asks its field to connect, and a
 * field that reports a connection makes the form ask the graph for that band.
 */
#include "TouchScreen/Forms/Processing/FiltersForm.h"

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/CopyPasteResetProtocol.h"
#include "QVTCommon/Protocol/FiltersFormProtocol.h"
#include "QVTCommon/Protocol/HighPassFilterProtocol.h"
#include "QVTCommon/Protocol/MonitorManagerProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/CPRHighlightWidget.h"
#include "QVTQtGUIComponents/HPFWidgetDriver.h"
#include "QVTQtGUIComponents/LPFWidgetDriver.h"
#include "QVTQtGUIComponents/ListSelectionPopup.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/ListenHighlightWidget.h"
#include "QVTQtGUIComponents/ParametricWidget.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/UIUtility.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Processing/ProcessingLinks.h"

#include <QCoreApplication>

#include <cmath>
#include <string>

namespace FiltersFormDetail
{
namespace S = ChannelSelectorProtocol;
// The value parameter of a switch, field or list driver. It has the same number as GRAPH_BYPASS,
// so what the number means depends on the object a link points to.
constexpr UWORD VALUE = PARAMETER_BASE;
// The graph filter drivers' parameters: bypass, frequency, type.
constexpr UWORD GRAPH_BYPASS = PARAMETER_BASE;
constexpr UWORD GRAPH_FREQUENCY = PARAMETER_BASE + 1;
constexpr UWORD GRAPH_TYPE = PARAMETER_BASE + 2;
constexpr int PERMISSION_EQ = 12;
constexpr int VALUE_STYLE = 1;
constexpr int UNITS_STYLE = 2;
constexpr int TITLE_HEIGHT = 32;
constexpr int DISPLAY_STYLE = 1;
constexpr int LABEL_SPACING = 2;
// Where a layout widget keeps the name the layout gave it.
constexpr const char *LAYOUT_NAME = "layoutName";

// Keeps the name both as the object name and as a property, so that the constructor can put it
// back at the end. Naming QWidget in the call goes past any setObjectName that a derived widget
// declares.
void Name(QWidget *widget, const char *name)
{
    widget->setProperty(LAYOUT_NAME, QString::fromLatin1(name));
    widget->QWidget::setObjectName(QString::fromLatin1(name));
}

int Rounded(double value)
{
    return int(std::lround(value));
}

// The format has to take one string, which `base` fills. The result is returned by value, so a
// c_str() taken from it directly, as in CreateDrivers, lasts until the end of that statement and
// no longer.
std::string Named(const char *format, const char *base)
{
    return QString::asprintf(format, base).toStdString();
}

// Looks the text up in the shared context "cUICommonTr" and not in the form's own, which tr would
// use; `comment` tells equal texts apart.
QString CommonText(const char *text, const char *comment)
{
    return QCoreApplication::translate("cUICommonTr", text, comment);
}
} // namespace FiltersFormDetail

cFiltersForm::cFiltersForm(const cControlData &controlData, QWidget *parent) : cFormBase(controlData, parent)
{
    setObjectName(QStringLiteral("FiltersForm"));
    SetHelpName(QStringLiteral("Filters"));
    SetupUi();
    const double s = cScreenScaling::GetScalingFactor();
    setFixedSize(int(WIDTH * s), int(HEIGHT * s));
    // At this point the form has the widgets SetupUi made, still at design size. The graph, switch
    // and label sizes set in CreateUI already include the factor, so this call has to stay ahead
    // of it.
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    CreateUI();
    // This has to follow CreateUI, because the links are built from the names of the drivers and
    // graph made there.
    CreateStaticAssignments(false);
    // The layout's names, whole: the touch widgets' own setObjectName drops
    // a leading letter, and the drivers rename their controls.
    for (QWidget *widget : std::initializer_list<QWidget *>{mHPFPanel, mLPFPanel, mHPFValue, mLPFValue, mHPFInSwitch,
                                                             mLPFInSwitch, mHPFTypeCombo})
        widget->QWidget::setObjectName(widget->property(FiltersFormDetail::LAYOUT_NAME).toString());
}

// The graph's drivers and the wrappers go with their widgets.
cFiltersForm::~cFiltersForm() = default;

void cFiltersForm::SetupUi()
{
    const auto panel = [this](const char *name, int x) {
        auto *made = new cStyledPanel(this);
        FiltersFormDetail::Name(made, name);
        made->setGeometry(x, 350, 382, 200);
        return made;
    };
    // Coordinates are at factor 1. The HPF panel spans x 10 to 392 and the LPF panel 398 to 780,
    // which leaves a gap of 6 and ends level with the graph, at 10 + 770 = 780.
    mLPFPanel = panel("mLPFPanel", 398);
    mHPFPanel = panel("mHPFPanel", 10);
    const auto value = [this](cStyledPanel *parent, const char *name) {
        auto *made = new cValueWidget(int(GetControlFlags()), parent);
        FiltersFormDetail::Name(made, name);
        made->setGeometry(90, 45, 80, 64);
        return made;
    };
    const auto inSwitch = [](cStyledPanel *parent, const char *name) {
        auto *made = new cSwitchWidget(parent);
        FiltersFormDetail::Name(made, name);
        made->setGeometry(265, 72, 55, 30);
        return made;
    };
    mLPFValue = value(mLPFPanel, "mLPFValue");
    mLPFInSwitch = inSwitch(mLPFPanel, "mLPFInSwitch");
    mHPFValue = value(mHPFPanel, "mHPFValue");
    mHPFTypeCombo = new cLabeledComponent(mHPFPanel);
    FiltersFormDetail::Name(mHPFTypeCombo, "mHPFTypeCombo");
    mHPFTypeCombo->setGeometry(40, 125, 180, 55);
    mHPFInSwitch = inSwitch(mHPFPanel, "mHPFInSwitch");
}

void cFiltersForm::CreateUI()
{
    using namespace FiltersFormDetail;
    const double s = cScreenScaling::GetScalingFactor();
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    for (cStyledPanel *panel : {mHPFPanel, mLPFPanel})
    {
        panel->SetStyle(QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
        panel->SetFont(fonts->mPanelTitleStyle);
    }
    // The scaled height is cut to a whole number and then narrowed to UBYTE, so it has to stay
    // within that type's range; at factor 1.25 it is 32 * 1.25 = 40.
    mHPFPanel->SetTitle(tr("HPF"), UBYTE(int(TITLE_HEIGHT * s)), Qt::Horizontal, Qt::AlignCenter);
    mLPFPanel->SetTitle(tr("LPF"), UBYTE(int(TITLE_HEIGHT * s)), Qt::Horizontal, Qt::AlignCenter);

    for (cSwitchWidget *widget : {mHPFInSwitch, mLPFInSwitch})
    {
        SetSwitchStyleAndFonts(widget, QStringLiteral("LATCHING_GREY_GREEN"));
        widget->SetInverted(true);
        widget->setFixedSize(Rounded(55 * s), Rounded(30 * s));
        widget->SetLabelText(QStringLiteral("Out"), QStringLiteral("In"));
    }

    const cProjectFontManager *project = cProjectFontManager::Instance();
    for (cValueWidget *field : {mHPFValue, mLPFValue})
    {
        cUIUtility::Label(field, CommonText("Freq", "Processing control"), fonts->mLabelStyle,
                          QSize(Rounded(80 * s), Rounded(40 * s)));
        field->Init(project->Style(VALUE_STYLE), project->Style(UNITS_STYLE), cValueWidget::eDisplayStyle(DISPLAY_STYLE),
                    nullptr);
        // Both fields share this slot, which tells them apart by sender(). A further field
        // connected here needs a branch of its own there.
        connect(field, &cValueWidget::ConnectionChanged, this, &cFiltersForm::GraphRepresentedTextFieldSelected);
    }

    CreateGraph();
    CreateDrivers();

    mHPFTypeSelect = new cListSelectionWidget(*this, this);
    mHPFTypeSelect->Init(this, this, fonts->mListboxStyle1, fonts->mListboxStyle2, fonts->mListboxStyle1,
                         fonts->mListboxStyle3, fonts->mListboxInactiveStyle);
    AddListSelectionWidget(mHPFTypeSelect);
    // The slopes in the order of the type exchanged with the selector, in the
    // form's own context told apart as HPF types.
    for (const char *slope : HighPassFilterProtocol::TYPE_CAPTIONS)
        mHPFTypeSelect->AddItem(tr(slope, "HPF Type"), false);
    mHPFTypeSelect->UpdateList();
    mHPFTypeSelect->setObjectName(QStringLiteral("HPFTypeSelect"));
    mHPFTypeCombo->Init(tr("Slope"), fonts->mLabelStyle, mHPFTypeSelect, LABEL_SPACING, LABEL_ALIGNMENT_ABOVE);
    if (cListSelectionPopup *popup = mHPFTypeSelect->GetPopup())
        popup->SetHelpName(QStringLiteral("HPFTypeSelect"));
    // The first slope is chosen before mHPFTypeDriver exists, so this starting choice cannot go
    // out through that driver.
    mHPFTypeSelect->SetCurrentIndex(0);
    mHPFTypeDriver = new cListboxControlDriverWrapper(mHPFTypeSelect->GetUserControl(), FiltersFormProtocol::HPF_TYPE_SELECT,
                                                      GetExternalControllerManager(),
                                                      cListboxControlDriverWrapper::SWITCH);
    // With the form as its parent, the driver is deleted by Qt together with the form.
    mHPFTypeDriver->setParent(this);

    // Qt stacks a new child above its earlier siblings, so the blocker, made after the panels and
    // the graph, starts out on top of them. The highlights that follow are children of the panels
    // and so stay beneath it.
    mBlocker = new cPermissionBlockingWidget(this, eUserPermissions(PERMISSION_EQ), true);
    CreateHighlights();
}

void cFiltersForm::CreateGraph()
{
    using namespace FiltersFormDetail;
    namespace F = FiltersFormProtocol;
    mGraph = new cParametricWidget(*this, this);
    // The touch widget's own setObjectName would drop the leading letter.
    mGraph->QWidget::setObjectName(QStringLiteral("FiltersGraph"));
    mGraph->setGeometry(cQVTScreenScaling::GetScaledGeometry(10, 10, 770, 334));
    const std::string hpf = Named(F::HPF_GRAPH_FORMAT, F::GRAPH_BASE_NAME);
    const std::string lpf = Named(F::LPF_GRAPH_FORMAT, F::GRAPH_BASE_NAME);
    mGraph->Init(nullptr, cParametricWidget::PEQ_MODE_HPF_LPF, hpf.c_str(), lpf.c_str());
    mGraph->SetUseAltFreqValues(true);
    mGraph->SetFillSeparateCurves(true);
    // These four connections form a circle: a band picked in the graph asks its field to connect,
    // and the field's report of the connection asks the graph to select the band. The form's slots
    // hold no guard of their own against a repeat, so keep that in mind when changing either
    // direction.
    connect(mGraph, &cParametricWidget::HPFBandSelected, this, &cFiltersForm::HPFGraphBandSelected);
    connect(mGraph, &cParametricWidget::LPFBandSelected, this, &cFiltersForm::LPFGraphBandSelected);
    connect(this, &cFiltersForm::RequestHPFGraphBandSelection, mGraph, &cParametricWidget::ExternalSelectHPFBand);
    connect(this, &cFiltersForm::RequestLPFGraphBandSelection, mGraph, &cParametricWidget::ExternalSelectLPFBand);
}

void cFiltersForm::CreateDrivers()
{
    using namespace FiltersFormDetail;
    namespace F = FiltersFormProtocol;
    mHPFInDriver = new cSwitchControlDriverWrapper(mHPFInSwitch, F::HPF_IN_SWITCH);
    mLPFInDriver = new cSwitchControlDriverWrapper(mLPFInSwitch, F::LPF_IN_SWITCH);
    cExternalControllerManagerBase *manager = GetExternalControllerManager();
    mHPFFrequencyDriver =
        new cUserControlDriverWrapper(&CC_FORMAT_FREQ_HZ, mHPFValue,
                                      Named(F::HPF_FREQUENCY_FORMAT, F::FREQUENCY_BASE_NAME).c_str(), HPF_MIN,
                                      HPF_MAX, false, manager);
    mLPFFrequencyDriver =
        new cUserControlDriverWrapper(&CC_FORMAT_FREQ_HZ, mLPFValue,
                                      Named(F::LPF_FREQUENCY_FORMAT, F::FREQUENCY_BASE_NAME).c_str(), LPF_MIN,
                                      LPF_MAX, false, manager);
    // The interpreter belongs to the frequency driver, so the field can be connected to it only
    // once the driver has been made.
    mHPFValue->ConnectToValueInterpreter(mHPFFrequencyDriver->GetValueInterpreter());
    mLPFValue->ConnectToValueInterpreter(mLPFFrequencyDriver->GetValueInterpreter());
}

void cFiltersForm::CreateHighlights()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    // The managers are looked for once, while the form is built. Without them the highlights are
    // still made but stay unconnected, and a manager that appears later is not picked up here.
    const bool copyPasteReset = holder != nullptr && holder->GetCopyPasteResetManager() != nullptr;
    const bool listen = holder != nullptr && holder->GetUIListenManager() != nullptr;
    const auto highlight = [copyPasteReset](cStyledPanel *panel, eCopyPasteResetTarget target, const char *name) {
        auto *made = new cCPRHighlightWidget(panel, target, QString(), QString(), QColor(0, 0, 0, 0));
        made->SetTarget(target);
        // The size is taken once from the panel, which has been scaled by now; a later change of
        // the panel's size would not carry over to the highlight.
        made->setFixedSize(panel->size());
        made->SetRoundedCornerFlags(3);
        made->setObjectName(QString::fromLatin1(name));
        if (copyPasteReset)
            made->ConnectToCopyPasteResetManager();
        return made;
    };
    mHPFHighlight = highlight(mHPFPanel, CPR_TARGET_HPF, "HPFHighlightCPR");
    mLPFHighlight = highlight(mLPFPanel, CPR_TARGET_LPF, "LPFHighlightCPR");
    const auto listenHighlight = [listen](cStyledPanel *panel, eMonitorSourcePoint point) {
        auto *made = new cListenHighlightWidget(panel, point, cFiltersForm::tr("Listen"));
        made->SetMonitorSourcePoint(point);
        made->setFixedSize(panel->size());
        made->SetRoundedCornerFlags(3);
        if (listen)
            made->ConnectToListenManager();
        return made;
    };
    mHPFListen = listenHighlight(mHPFPanel, MONITOR_HPF);
    mLPFListen = listenHighlight(mLPFPanel, MONITOR_LPF);
}

void cFiltersForm::CreateStaticAssignments(bool remove)
{
    using namespace FiltersFormDetail;
    // The page never takes its links away again: removal is not queued.
    if (remove)
        return;
    using ProcessingLinks::NameOf;
    using ProcessingLinks::Queue;
    // The names are read from live objects, so the graph must have been through Init and the
    // drivers must exist before this runs.
    const std::string selector = ProcessingLinks::SurfacePrefix() + S::LITE_OBJECT_NAME;
    const std::string hpfGraph = NameOf(mGraph->GetHPFDriver());
    const std::string lpfGraph = NameOf(mGraph->GetLPFDriver());
    // A selector parameter is queued once for its control and once for the graph, so that both
    // follow the same value. The HPF has six links and the LPF four, as it has no slope to choose
    // and so no type links.
    Queue(selector, S::PARAM_HPF_IN, NameOf(mHPFInDriver->GetAudioObject()), VALUE, true);
    Queue(selector, S::PARAM_HPF_FREQUENCY, NameOf(mHPFFrequencyDriver->GetAudioObject()), VALUE, true);
    Queue(selector, S::PARAM_HPF_TYPE, NameOf(mHPFTypeDriver->GetAudioObject()), VALUE, true);
    // The graph's bypass and type links pass false as the last argument, while its frequency links
    // pass true, as the links of the controls do. Keep this difference when adding a link.
    Queue(selector, S::PARAM_HPF_IN, hpfGraph, GRAPH_BYPASS, false);
    Queue(selector, S::PARAM_HPF_FREQUENCY, hpfGraph, GRAPH_FREQUENCY, true);
    Queue(selector, S::PARAM_HPF_TYPE, hpfGraph, GRAPH_TYPE, false);
    Queue(selector, S::PARAM_LPF_IN, NameOf(mLPFInDriver->GetAudioObject()), VALUE, true);
    Queue(selector, S::PARAM_LPF_FREQUENCY, NameOf(mLPFFrequencyDriver->GetAudioObject()), VALUE, true);
    Queue(selector, S::PARAM_LPF_IN, lpfGraph, GRAPH_BYPASS, false);
    Queue(selector, S::PARAM_LPF_FREQUENCY, lpfGraph, GRAPH_FREQUENCY, true);
}

void cFiltersForm::TryToTFTConnectFilter(bool lpf)
{
    // The request is dropped when the form is neither visible to Qt nor marked as shown; one of
    // the two is enough to go on. The counter and the last filter therefore record accepted
    // requests alone.
    if (!isVisible() && !IsShown())
        return;
    ++mTFTConnectRequests;
    mLastTFTConnectLowPass = lpf;
    (lpf ? mLPFValue : mHPFValue)->PublicRequestConnection();
}

void cFiltersForm::HPFGraphBandSelected()
{
    mHPFValue->PublicRequestConnection();
}

void cFiltersForm::LPFGraphBandSelected()
{
    mLPFValue->PublicRequestConnection();
}

void cFiltersForm::GraphRepresentedTextFieldSelected(bool ConnectedToExternalControl)
{
    // A field that loses its connection changes nothing in the graph, so the band selected last
    // stays selected.
    if (!ConnectedToExternalControl)
        return;
    // sender() is set while a signal is calling the slot. Called directly as a plain function,
    // outside any signal, it gives null, neither branch matches and no band is requested.
    if (sender() == mHPFValue)
        emit RequestHPFGraphBandSelection();
    else if (sender() == mLPFValue)
        emit RequestLPFGraphBandSelection();
}
