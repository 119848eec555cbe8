/*
 * Supplies stateless helpers that build widgets for the dynamics pages and connect them to the
 * selected channel. The Make functions return children of the parent they are given, so Qt deletes
 * them with it. The link functions all end in Link, which queues a connection between the
 * surface's channel selector and a named driver and ignores an empty name. MakeMeterDriver and
 * LinkMeter differ only in whether the driver is connected to the metering repeater.
 */
#include "TouchScreen/Forms/Processing/DynamicsFormParts.h"

#include "Constants/StyleKeys.h"
#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/DynamicsFormsProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/JTNetDrivers/MeterWidgetDrivers.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Processing/ProcessingLinks.h"

#include <QCoreApplication>

namespace DynamicsFormPartsDetail
{
constexpr int VALUE_STYLE = 1;
constexpr int UNITS_STYLE = 2;
constexpr short METER_REFERENCE = 4608;
// The largest signed 16-bit value, so a rising meter reaches its level in one step.
constexpr SWORD METER_ATTACK = 0x7FFF;
constexpr SWORD METER_DECAY = -384;
// With steps of -384 a fall of 3840 takes ten steps; with this value it takes one.
constexpr SWORD GR_DECAY = -32767;
} // namespace DynamicsFormPartsDetail

std::string cDynamicsFormParts::Selector()
{
    return ProcessingLinks::SurfacePrefix() + ChannelSelectorProtocol::LITE_OBJECT_NAME;
}

std::string cDynamicsFormParts::DriverName(const cNetObject *object)
{
    // A missing object gives an empty name, which Link treats as nothing to connect. LinkValue can
    // therefore be called for a driver that was not created.
    return object != nullptr ? std::string(object->GetName()) : std::string();
}

QString cDynamicsFormParts::CommonText(const char *text, const char *comment)
{
    // The comment is part of Qt's lookup key. The same text with a different comment is a separate
    // entry and falls back to the source text if no translation matches.
    return QCoreApplication::translate("cUICommonTr", text, comment);
}

cStyledPanel *cDynamicsFormParts::MakePanel(QWidget *parent, const QString &name, const QRect &rect)
{
    auto *panel = new cStyledPanel(parent);
    panel->setObjectName(name);
    panel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    panel->setGeometry(rect);
    return panel;
}

cSwitchWidget *cDynamicsFormParts::MakeSwitch(QWidget *parent, const QString &style, const QSize &size)
{
    auto *widget = new cSwitchWidget(parent);
    SetSwitchStyleAndFonts(widget, style);
    widget->setFixedSize(size);
    return widget;
}

cValueWidget *cDynamicsFormParts::MakeValueBox(cFormBase *form, QWidget *parent, cValueWidgetBase::eDisplayStyle style)
{
    using namespace DynamicsFormPartsDetail;
    const cProjectFontManager *fonts = cProjectFontManager::Instance();
    auto *box = new cValueWidget(int(form->GetControlFlags()), parent);
    box->Init(fonts->Style(VALUE_STYLE), fonts->Style(UNITS_STYLE), style, nullptr);
    // At 80 by 40 the box fits the default 82 by 62 of Label and leaves 22 pixels of height for
    // the caption.
    box->setFixedSize(80, 40);
    return box;
}

cLabeledComponent *cDynamicsFormParts::Label(QWidget *parent, const QString &caption, QWidget *control,
                                             const QPoint &at, const QSize &size)
{
    auto *component =
        new cLabeledComponent(caption, cTouchScreenFontManager::Instance()->mLabelStyle, control, parent);
    // The rectangle covers caption and control together, so the point is the corner of the whole
    // component, not of the control.
    component->setGeometry(QRect(at, size));
    return component;
}

cSwitchWidget *cDynamicsFormParts::MakeLibraryButton(QWidget *parent, const QRect &rect)
{
    cSwitchWidget *button = MakeSwitch(parent, MOMENTARY_GREEN, rect.size());
    button->setObjectName(QStringLiteral("Library Button"));
    const QString text = CommonText("Library", "Button label");
    // Both states get the same text, so the caption stays the same while the button is held down.
    button->SetLabelText(text, text);
    button->move(rect.topLeft());
    return button;
}

cMeterWidget *cDynamicsFormParts::MakeMeter(QWidget *parent, const char *name, const QRect &rect, short minimum,
                                            short maximum, int style)
{
    auto *meter = new cMeterWidget(parent);
    meter->setObjectName(QString::fromLatin1(name));
    meter->setGeometry(rect);
    // The style is cast without a check, so the caller must pass a value of eMeterStyle.
    meter->Init(minimum, maximum, cMeterWidget::eMeterStyle(style), nullptr, DynamicsFormPartsDetail::METER_REFERENCE);
    return meter;
}

cMeterWidgetDriverWrapper *cDynamicsFormParts::MakeMeterDriver(cMeterWidget *meter, const std::string &name,
                                                               bool gainReduction)
{
    using namespace DynamicsFormPartsDetail;
    // Read before the wrapper is constructed, because construction overwrites it.
    const QString own = meter->objectName();
    auto *driver = new cMeterWidgetDriverWrapper(meter, name.c_str(), METER_ATTACK, METER_DECAY, false, 0);
    // The wrapper starts with the ordinary decay; for gain reduction only the decay is replaced,
    // and the attack is passed again unchanged.
    if (gainReduction)
        driver->SetAttackAndDecayStep(METER_ATTACK, GR_DECAY);
    // The wrapper names its meter after itself; the page's name goes back.
    meter->setObjectName(own);
    return driver;
}

cMeterWidgetDriverWrapper *cDynamicsFormParts::LinkMeter(cMeterWidget *meter, const std::string &name,
                                                         bool gainReduction, UWORD repeaterParameter)
{
    cMeterWidgetDriverWrapper *driver = MakeMeterDriver(meter, name, gainReduction);
    driver->Link(MeteringProtocol::METERING_REPEATER_NAME, repeaterParameter, 0);
    return driver;
}

void cDynamicsFormParts::Link(UWORD liteParameter, const std::string &driver, UWORD driverParameter, bool both)
{
    // An empty driver name is dropped silently and queues nothing.
    if (!driver.empty())
        ProcessingLinks::Queue(Selector(), liteParameter, driver, driverParameter, both);
}

void cDynamicsFormParts::LinkValue(UWORD liteParameter, const cNetObject *driver)
{
    // A value driver keeps its value at PARAMETER_BASE, and the link runs both ways, so turning
    // the control changes the selected channel.
    Link(liteParameter, DriverName(driver), PARAMETER_BASE, true);
}

void cDynamicsFormParts::LinkCompressorCurve(const std::string &graph)
{
    namespace S = ChannelSelectorProtocol;
    namespace D = DynamicsFormsProtocol;
    // Each pair holds the selector's parameter first and the graph's second. A new curve setting
    // needs a parameter on both sides and a row here. The 76 settings have rows of their own
    // beside the plain ratio and threshold.
    const std::pair<UWORD, UWORD> curve[] = {
        {S::PARAM_COMPRESSOR_TYPE, D::P_COMP_GRAPH_TYPE},
        {S::PARAM_COMPRESSOR_IN, D::P_COMP_GRAPH_IN},
        {S::PARAM_COMPRESSOR_MAKEUP, D::P_COMP_GRAPH_GAIN},
        {S::PARAM_COMPRESSOR_THRESHOLD, D::P_COMP_GRAPH_THRESHOLD},
        {S::PARAM_COMPRESSOR_RATIO, D::P_COMP_GRAPH_RATIO},
        {S::PARAM_COMPRESSOR_KNEE, D::P_COMP_GRAPH_KNEE},
        {S::PARAM_COMPRESSOR_DEPTH, D::P_COMP_GRAPH_DEPTH},
        {S::PARAM_COMPRESSOR_76_RATIO, D::P_COMP_GRAPH_76_RATIO},
        {S::PARAM_COMPRESSOR_76_AB, D::P_COMP_GRAPH_76_AB},
        {S::PARAM_COMPRESSOR_76_INPUT, D::P_COMP_GRAPH_76_INPUT},
        {S::PARAM_COMPRESSOR_76_OUTPUT, D::P_COMP_GRAPH_76_OUTPUT}};
    for (const auto &link : curve)
        Link(link.first, graph, link.second, true);
}

int cDynamicsFormParts::PermissionOf(int stripType, int inputGroups, int mixes)
{
    // Returns one of the two arguments unchanged: a main channel with 3 and 5 gives 5, an input
    // gives 3. A caller has to test for -1 before using the result as a permission.
    switch (stripType)
    {
    case INPUT_CHANNEL:
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
        return inputGroups;
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MAIN_CHANNEL:
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
        return mixes;
    default:
        return -1;
    }
}
