/*
 * Builds a filter panel where two corner-frequency boxes and one band-pass box take turns, as the
 * state of the band-pass type switch decides. Each control is tied to a driver object, and the
 * queue methods link the channel selector's parameters to those drivers and to the graph. Boxes
 * and graph follow each other: a box that gains external control selects its band on the graph,
 * and a band picked on the graph requests control for its box. SideChainTypeChanged swaps the
 * visible controls and must run after each change of the switch.
 */
#include "TouchScreen/Forms/Processing/SideChainFilterPanel.h"

#include "Constants/StyleKeys.h"
#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/DynamicsFormsProtocol.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/ParametricWidget.h"
#include "QVTQtGUIComponents/ParametricWidgetDriver.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Processing/EQTypeSwitchDriverWrapper.h"
#include "TouchScreen/Forms/Processing/ProcessingLinks.h"
#include "TouchScreen/Forms/Processing/SideChainSelectPopup.h"

#include <QCoreApplication>

namespace SideChainFilterPanelDetail
{
namespace D = DynamicsFormsProtocol;
// The parameter of a driver's object that QueueBinding links to.
constexpr UWORD VALUE = PARAMETER_BASE;
constexpr UWORD HPF_MIN = 10699; // 20 Hz
constexpr UWORD HPF_MAX = 47406; // 5 kHz
constexpr UWORD LPF_MIN = 22611; // 120 Hz
constexpr UWORD LPF_MAX = 56622; // 20 kHz
constexpr UWORD BAND_PASS_MIN = 16791; // 50 Hz
constexpr UWORD BAND_PASS_MAX = 53226; // 12 kHz
constexpr int VALUE_STYLE = 1;
constexpr int UNITS_STYLE = 2;
// The graph's shelving bands.
constexpr SBYTE BAND_HPF = 0;
constexpr SBYTE BAND_LPF = 1;

// These texts are looked up in a shared translation context, which the panel's own tr() would not
// search. The comment is part of the lookup key, so it must match the translation entry as well as
// the text.
QString CommonText(const char *text, const char *comment)
{
    return QCoreApplication::translate("cUICommonTr", text, comment);
}

// The style's prefix picks the path: LATCHING_GREY_GREEN gets label fonts, while
// SC_LF_EQ_TYPE_SWITCH gets the bare style.
cSwitchWidget *MakeSwitch(QWidget *parent, const QString &name, const QString &style, const QRect &rect)
{
    auto *widget = new cSwitchWidget(parent);
    widget->setObjectName(name);
    // The filter type switches are pictures of their own, with no label;
    // the momentary and latching ones take the label fonts of their style.
    if (style.startsWith(QLatin1String("MOMENTARY_")) || style.startsWith(QLatin1String("LATCHING_")))
        SetSwitchStyleAndFonts(widget, style);
    else
        widget->SetStyle(style);
    widget->setGeometry(rect);
    return widget;
}

// The source object of the links queued by this panel, put together anew on each call.
std::string Selector()
{
    return ProcessingLinks::SurfacePrefix() + ChannelSelectorProtocol::LITE_OBJECT_NAME;
}

// A missing object gives an empty name, since a std::string must not be built from a null pointer.
std::string DriverName(const cNetObject *object)
{
    return object != nullptr ? std::string(object->GetName()) : std::string();
}
} // namespace SideChainFilterPanelDetail

cSideChainFilterPanel::cSideChainFilterPanel(cFormBase *form, const sSetup &setup) : cStyledPanel(form), mSetup(setup)
{
    setObjectName(QStringLiteral("SideChainFilterPanel"));
    SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    setGeometry(10, 10, 280, 385);
    // The controls come first because the drivers wrap them and the popup's connections use
    // mSource.
    CreateControls(form);
    CreateGraph();
    CreateDrivers(form);
    CreatePopup(form);
    // Queued, because SideChainTypeChanged hides the catchers and a catcher's own press can start
    // the change through ExitBandPass. The slot then runs after that press has been handled, and
    // reads the switch's state at that time.
    connect(mBandPassType, &cSwitchWidget::StateChangedSignal, this, &cSideChainFilterPanel::SideChainTypeChanged,
            Qt::QueuedConnection);
    // Brings visibility into line with the switch's starting state, for which no change signal has
    // been handled.
    SideChainTypeChanged();
    // In band-pass mode the catchers cover the disabled low and high type switches, so a press on
    // either place leaves that mode.
    for (cColouredWidget *catcher : {mLFCatcher, mHFCatcher})
    {
        catcher->SetMouseReportingEnabled(true);
        connect(catcher, &cColouredWidget::Pressed, this, &cSideChainFilterPanel::ExitBandPass);
    }
}

cSideChainFilterPanel::~cSideChainFilterPanel() = default;

// Returns a temporary string, so a c_str() taken from it in CreateDrivers is valid only until that
// constructor call ends.
std::string cSideChainFilterPanel::Name(const char *text) const
{
    return mSetup.mDriverPrefix + text;
}

void cSideChainFilterPanel::CreateControls(cFormBase *form)
{
    using namespace SideChainFilterPanelDetail;
    const cTouchScreenFontManager *touchFonts = cTouchScreenFontManager::Instance();
    const sFontStyle &caption = touchFonts->mLabelStyle;
    mSource = MakeSwitch(this, QStringLiteral("SideChainSourceSwitch"), MOMENTARY_DEFAULT,
                         QRect(0, 0, 200, 30));
    mSource->setFixedSize(200, 30);
    mSourceComponent =
        new cLabeledComponent(QCoreApplication::translate("cCompressorForm", "Side Chain Source"), caption, mSource, this);
    mSourceComponent->setObjectName(QStringLiteral("SideChainSourceCombo"));
    mSourceComponent->setGeometry(30, 5, 220, 55);

    mInOut = MakeSwitch(this, QStringLiteral("SCInOutSwitch"), QStringLiteral("LATCHING_GREY_GREEN"), QRect(0, 0, 55, 30));
    mInOut->setFixedSize(55, 30);
    mInOut->SetInverted(true);
    mInOut->SetLabelText(CommonText("Out", "Processing control"), CommonText("In", "Processing control"));
    mInOutComponent = new cLabeledComponent(CommonText("Filter", "Processing control"), caption, mInOut, this);
    mInOutComponent->setObjectName(mSetup.mInOutName);
    mInOutComponent->setGeometry(105, 70, 70, 60);

    const cProjectFontManager *fonts = cProjectFontManager::Instance();
    // Makes the three frequency boxes alike but for name, colour and x position. It captures by
    // reference, so it must not outlive this function.
    const auto makeBox = [&](const char *name, const char *style, int x) {
        auto *box = new cValueWidget(int(form->GetControlFlags()), this);
        box->SetCustomStyle(QString::fromLatin1(style));
        box->Init(fonts->Style(VALUE_STYLE), fonts->Style(UNITS_STYLE), cValueWidget::SLIDER, nullptr);
        box->setObjectName(QString::fromLatin1(name));
        box->setFixedSize(80, 40);
        box->setGeometry(x, 80, 80, 40);
        // All three boxes report to the same slot, which tells them apart by sender().
        connect(box, &cValueWidget::ConnectionChanged, this,
                &cSideChainFilterPanel::SideChainGraphRepresentedTextFieldSelected);
        return box;
    };
    mHPF = makeBox("SCFHPTextField", "GREEN ", 10);
    mLPF = makeBox("SCFLPTextField", "RED ", 192);
    // Takes the same rectangle as mHPF, at x 10. That works because SideChainTypeChanged never
    // shows both together.
    mBandPassBox = makeBox("SCFBandPassFreqTextField", "YELLOW ", 10);

    mLFType = MakeSwitch(this, QStringLiteral("SCFLFBandTypeSwitch"), QStringLiteral("SC_LF_EQ_TYPE_SWITCH"),
                         QRect(10, 325, 66, 46));
    mBandPassType = MakeSwitch(this, QStringLiteral("SCFBandPassTypeSwitch"), QStringLiteral("SC_BP_EQ_TYPE_SWITCH"),
                               QRect(108, 325, 66, 46));
    mHFType = MakeSwitch(this, QStringLiteral("SCFHFBandTypeSwitch"), QStringLiteral("SC_HF_EQ_TYPE_SWITCH"),
                         QRect(206, 325, 66, 46));
    // Fully transparent, with the geometry of the switch beneath. Qt stacks later siblings on top,
    // so the catchers must be created after the type switches to receive the press.
    mLFCatcher = new cColouredWidget(this, QColor(0, 0, 0, 0));
    mLFCatcher->setGeometry(mLFType->geometry());
    mHFCatcher = new cColouredWidget(this, QColor(0, 0, 0, 0));
    mHFCatcher->setGeometry(mHFType->geometry());
}

void cSideChainFilterPanel::CreateGraph()
{
    // The cast is unchecked. It holds because the constructor has just given the form to the base
    // class as parent.
    mGraph = new cParametricWidget(*static_cast<cFormBase *>(parentWidget()), this);
    // The touch widget's own setObjectName would drop the leading letter.
    mGraph->QWidget::setObjectName(QStringLiteral("SCFDisplayWin"));
    mGraph->setGeometry(10, 130, 262, 180);
    // QueueGraphLinks addresses the graph by this same name, so both must keep using mGraphName.
    mGraph->Init(mSetup.mGraphName.c_str(), cParametricWidget::PEQ_MODE_SIDE_CHAIN);
    mGraph->SetUseAltFreqValues(true);
    mGraph->SetFillSeparateCurves(true);
    // These two connections carry a choice on the graph to the boxes; the two after them carry a
    // choice of box back to the graph.
    connect(mGraph, &cParametricWidget::PEQBandSelected, this, &cSideChainFilterPanel::SideChainGraphBandSelected);
    connect(mGraph, &cParametricWidget::BandPassSelected, this,
            &cSideChainFilterPanel::SideChainGraphBandPassSelected);
    connect(this, &cSideChainFilterPanel::RequestSideChainGraphBandSelection, mGraph,
            &cParametricWidget::ExternalSelectPEQBand);
    connect(this, &cSideChainFilterPanel::RequestSideChainGraphBandPassSelection, mGraph,
            &cParametricWidget::ExternalSelectBandPassBand);
}

void cSideChainFilterPanel::CreateDrivers(cFormBase *form)
{
    using namespace SideChainFilterPanelDetail;
    namespace D = DynamicsFormsProtocol;
    cExternalControllerManagerBase *manager = form->GetExternalControllerManager();
    mInOutDriver = new cSwitchControlDriverWrapper(mInOut, Name(D::SC_IN_OUT).c_str());
    // The raw limits given here are those of the HPF range, 20 Hz to 5 kHz; each box has its own
    // pair.
    mHPFDriver = new cUserControlDriverWrapper(&CC_FORMAT_FREQ_HZ, mHPF, Name(D::SC_HPF).c_str(), HPF_MIN, HPF_MAX,
                                               false, manager);
    mLPFDriver = new cUserControlDriverWrapper(&CC_FORMAT_FREQ_HZ, mLPF, Name(D::SC_LPF).c_str(), LPF_MIN, LPF_MAX,
                                               false, manager);
    mBandPassDriver = new cUserControlDriverWrapper(&CC_FORMAT_FREQ_HZ, mBandPassBox, Name(D::SC_BAND_PASS).c_str(),
                                                    BAND_PASS_MIN, BAND_PASS_MAX, false, manager);
    // The names cross over: the low-frequency switch sets the HPF type and the high-frequency
    // switch the LPF type, since a high-pass filter shapes the low end and a low-pass filter the
    // high end.
    mHPFTypeDriver = new cEQTypeSwitchDriverWrapper(mLFType, Name(D::SC_HPF_TYPE).c_str(),
                                                    cEQTypeSwitchDriver::EQ_FREQUENCY_SIDE_CHAIN_LOW);
    mLPFTypeDriver = new cEQTypeSwitchDriverWrapper(mHFType, Name(D::SC_LPF_TYPE).c_str(),
                                                    cEQTypeSwitchDriver::EQ_FREQUENCY_SIDE_CHAIN_HIGH);
    mBandPassTypeDriver = new cSwitchControlDriverWrapper(mBandPassType, Name(D::SC_BAND_PASS_TYPE).c_str());
    // The interpreters belong to the drivers, so the boxes can be connected only once those exist.
    mHPF->ConnectToValueInterpreter(mHPFDriver->GetValueInterpreter());
    mLPF->ConnectToValueInterpreter(mLPFDriver->GetValueInterpreter());
    mBandPassBox->ConnectToValueInterpreter(mBandPassDriver->GetValueInterpreter());
    // The drivers name their controls after themselves; the panel's names
    // go back on.
    mInOut->setObjectName(QStringLiteral("SCInOutSwitch"));
    mHPF->setObjectName(QStringLiteral("SCFHPTextField"));
    mLPF->setObjectName(QStringLiteral("SCFLPTextField"));
    mBandPassBox->setObjectName(QStringLiteral("SCFBandPassFreqTextField"));
    mLFType->setObjectName(QStringLiteral("SCFLFBandTypeSwitch"));
    mHFType->setObjectName(QStringLiteral("SCFHFBandTypeSwitch"));
    mBandPassType->setObjectName(QStringLiteral("SCFBandPassTypeSwitch"));
}

// Queues the link from one selector parameter to the driver of the matching control. The table is
// built on each call from the setup's parameter numbers and the drivers' present objects, so
// CreateDrivers must have run.
void cSideChainFilterPanel::QueueBinding(eBinding binding) const
{
    using namespace SideChainFilterPanelDetail;
    // Rows are picked by the enumerator's numeric value, so their order must follow eBinding. A
    // row moved alone would link a parameter to the wrong control.
    const struct
    {
        UWORD mParameter;
        const cNetObject *mDriver;
    } bindings[] = {{mSetup.mIn, mInOutDriver->GetAudioObject()},
                    {mSetup.mHPFFrequency, mHPFDriver->GetAudioObject()},
                    {mSetup.mLPFFrequency, mLPFDriver->GetAudioObject()},
                    {mSetup.mBandPassFrequency, mBandPassDriver->GetAudioObject()},
                    {mSetup.mHPFType, mHPFTypeDriver->GetAudioObject()},
                    {mSetup.mLPFType, mLPFTypeDriver->GetAudioObject()},
                    {mSetup.mBandPass, mBandPassTypeDriver->GetAudioObject()}};
    // The unsigned index lets one comparison reject both ends: the seven rows accept 0 to 6, and a
    // negative value turns into a huge one.
    const auto index = size_t(binding);
    if (index >= sizeof(bindings) / sizeof(bindings[0]))
        return;
    ProcessingLinks::Queue(Selector(), bindings[index].mParameter, DriverName(bindings[index].mDriver), VALUE, true);
}

// Queues in the order given, and a binding listed twice is queued twice.
void cSideChainFilterPanel::QueueBindings(std::initializer_list<eBinding> bindings) const
{
    for (eBinding binding : bindings)
        QueueBinding(binding);
}

// Feeds the graph from the same seven selector parameters that QueueBinding links to the drivers,
// so the curve follows the channel's values and not the widgets. A parameter added to one of the
// two usually concerns the other.
void cSideChainFilterPanel::QueueGraphLinks() const
{
    using namespace SideChainFilterPanelDetail;
    using ProcessingLinks::Queue;
    const std::string selector = Selector();
    const std::string &graph = mSetup.mGraphName;
    Queue(selector, mSetup.mIn, graph, D::P_SCF_GRAPH_IN, false);
    Queue(selector, mSetup.mBandPass, graph, D::P_SCF_GRAPH_BAND_PASS, false);
    Queue(selector, mSetup.mBandPassFrequency, graph, D::P_SCF_GRAPH_BAND_PASS_FREQUENCY, true);
    Queue(selector, mSetup.mHPFFrequency, graph, D::P_SCF_GRAPH_HPF_FREQUENCY, true);
    Queue(selector, mSetup.mLPFFrequency, graph, D::P_SCF_GRAPH_LPF_FREQUENCY, true);
    Queue(selector, mSetup.mHPFType, graph, D::P_SCF_GRAPH_HPF_TYPE, false);
    Queue(selector, mSetup.mLPFType, graph, D::P_SCF_GRAPH_LPF_TYPE, false);
}

void cSideChainFilterPanel::CreatePopup(cFormBase *form)
{
    // The popup is made on the form and not on this panel, so it is not confined to the panel's
    // area.
    mPopup = new cSideChainSelectPopup(form, mSetup.mCompressor, *form);
    mPopup->setParent(form);
    mPopup->hide();
    if (mSetup.mCompressor)
        mPopup->setObjectName(QStringLiteral("Compressor Sidechain Select Popup"));
    // mSource is the context object, so the connection ends with the switch even if the popup
    // lives on. The text is set for both label states, so the source name shows in either.
    connect(mPopup, &cSideChainSelectPopup::SelectedSourceText, mSource,
            [this](const QString &text) { mSource->SetLabelText(text, text); });
    // Must follow the connection above, or the first source text would not reach the switch.
    mPopup->NotifySourceText();
    connect(mSource, &cSwitchWidget::Released, mPopup, &cSideChainSelectPopup::Display);
}

// The type switch is the only record of the mode here; any state other than 0 counts as band pass.
bool cSideChainFilterPanel::IsBandPass() const
{
    return mBandPassType->GetState() != 0;
}

// Asks each box to give up external control, whichever of them may hold it.
void cSideChainFilterPanel::ReleaseBoxes()
{
    for (cValueWidget *box : {mHPF, mLPF, mBandPassBox})
        box->PublicRequestDisconnection();
}

// The panel keeps no channel of its own; the popup alone is told.
void cSideChainFilterPanel::SetChannel(cChannel *channel)
{
    mPopup->SetChannel(channel);
}

void cSideChainFilterPanel::ClosePopup()
{
    if (mPopup->IsDisplaying())
        mPopup->Close();
}

// Band pass disables the low and high type switches, uncovers their catchers and puts the single
// box in place of the two. Leaving it reverses each of these.
void cSideChainFilterPanel::SideChainTypeChanged()
{
    const bool bandPass = IsBandPass();
    mLFType->setEnabled(!bandPass);
    mHFType->setEnabled(!bandPass);
    mLFCatcher->setVisible(bandPass);
    mHFCatcher->setVisible(bandPass);
    // Done before visibility changes, so that a box about to be hidden does not stay under
    // external control.
    ReleaseBoxes();
    mHPF->setVisible(!bandPass);
    mLPF->setVisible(!bandPass);
    mBandPassBox->setVisible(bandPass);
}

void cSideChainFilterPanel::ExitBandPass()
{
    // Sets only the switch and leaves the swap of controls to its StateChangedSignal.
    mBandPassType->SetState(0);
}

void cSideChainFilterPanel::SideChainGraphBandSelected(SBYTE Band)
{
    using namespace SideChainFilterPanelDetail;
    // In band pass the HPF and LPF boxes are hidden, so a band picked on the graph must not
    // connect them.
    if (IsBandPass())
        return;
    mBandPassBox->PublicRequestDisconnection();
    // Band 0 connects mHPF and band 1 mLPF. Another value, such as -1, connects neither, though
    // the band-pass box has been released by then.
    if (Band == BAND_LPF)
        mLPF->PublicRequestConnection();
    else if (Band == BAND_HPF)
        mHPF->PublicRequestConnection();
}

void cSideChainFilterPanel::SideChainGraphBandPassSelected()
{
    // The counterpart of the test in SideChainGraphBandSelected: outside band pass this box is
    // hidden and must not take control.
    if (!IsBandPass())
        return;
    mHPF->PublicRequestDisconnection();
    mLPF->PublicRequestDisconnection();
    mBandPassBox->PublicRequestConnection();
}

void cSideChainFilterPanel::SideChainGraphRepresentedTextFieldSelected(bool ConnectedToExternalControl)
{
    using namespace SideChainFilterPanelDetail;
    // A box that loses control leaves the graph's selection as it was.
    if (!ConnectedToExternalControl)
        return;
    // sender() is set only while a signal is being delivered, so this slot has to be reached
    // through the connection made in makeBox. A null sender matches no box and nothing is emitted.
    const QObject *from = sender();
    if (from == mHPF)
        emit RequestSideChainGraphBandSelection(UBYTE(BAND_HPF));
    else if (from == mLPF)
        emit RequestSideChainGraphBandSelection(UBYTE(BAND_LPF));
    else if (from == mBandPassBox)
        emit RequestSideChainGraphBandPassSelection();
}
