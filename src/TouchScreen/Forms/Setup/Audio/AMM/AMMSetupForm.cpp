/*
 * Builds a fixed-size setup page from child widgets, binds them by name to parameters of the UI
 * mixer manager, and keeps pairs of controls in step. Construction runs in a strict order: plain
 * widgets at design coordinates, one scaling pass, the rotaries that scale themselves, the signal
 * connections, and then the parameter links. After that the page is driven by signals. Two slots
 * keep the mode switches opposite to each other, and two more keep the graph's selected band and
 * the filter value fields pointing at the same filter.
 */
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMSetupForm.h"

#include "Constants/StyleKeys.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/FX/FXProgramDefine.h"
#include "QVTCommon/Protocol/AMMSetupFormProtocol.h"
#include "QVTCommon/Protocol/PEQGraphWidgetProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UIAutoMicMixerManager.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/AMMImages.h"
#include "QVTQtGUIComponents/AMMValueWidget.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/FXCCFormat.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/OrbitalValueWidget.h"
#include "QVTQtGUIComponents/ParametricWidget.h"
#include "QVTQtGUIComponents/ParametricWidgetDriver.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/JTNetDrivers/JTCCFormat.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/TwinTextWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMChannelLookup.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMListSelectionWidget.h"

#include <cmath>
#include <functional>
#include <string>

namespace AMMSetupFormDetail
{
namespace P = AMMSetupFormProtocol;
using M = cUIAutoMicMixerManager;
// Fallback size when there is no panel image. It fits the layout in CreateUI: the last column
// starts at 604 and is 154 wide, so it ends at 758 and leaves a margin of 8.
constexpr int WIDTH = 766;
constexpr int HEIGHT = 290;
// Frequency() in the graph protocol takes this count along with the band index, so it has to match
// the two bands set up in CreateAssignments: band 0 for the high-pass, band 1 for the low-pass.
constexpr UBYTE GRAPH_BANDS = 2;
constexpr UBYTE HPF_EQ_TYPE = 4;
constexpr UBYTE LPF_EQ_TYPE = 3;


// Takes a pointer to member so that one null check on the font manager serves every style; without
// a manager the caller gets a default-constructed style.
sFontStyle Font(sFontStyle cTouchScreenFontManager::*member)
{
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    return fonts != nullptr ? fonts->*member : sFontStyle();
}

// The helpers from here to Value() work in unscaled design coordinates and leave ownership to the
// Qt parent. The caller keeps a bare pointer and must not delete it.
cStyledPanel *Panel(QWidget *parent, const char *name, const QRect &place)
{
    auto *panel = new cStyledPanel(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->SetStyle(QStringLiteral("AMM_SETUP_PANEL"));
    panel->setGeometry(place);
    return panel;
}

cTextDisplay *Text(QWidget *parent, const QString &text, const QRect &place)
{
    auto *label = new cTextDisplay(text, Font(&cTouchScreenFontManager::mSmallLabelStyle), parent);
    label->setGeometry(place);
    label->SetAlignment(Qt::AlignCenter);
    return label;
}

cSwitchWidget *Switch(QWidget *parent, const char *name, cSwitchImages *images, const QRect &place)
{
    auto *widget = new cSwitchWidget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    if (images != nullptr)
        widget->SetSwitchImages(images);
    widget->setGeometry(place);
    return widget;
}

// Only creates and places the field. Its font, slider and margins come later from Init() in
// CreateRotaries, after the scaling pass.
cAMMValueWidget *Value(QWidget *parent, const char *name, const QRect &place)
{
    auto *widget = new cAMMValueWidget(cUserControl::FLAG_EXTERNAL_CONNECT, parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(place);
    return widget;
}

// Returns a std::string by value so that c_str() on the result stays valid until the end of the
// full expression in which a driver is constructed. Do not store that pointer.
std::string Named(int type, const char *name)
{
    return std::string(cControlData::ApplyPrefix(type, name));
}
} // namespace AMMSetupFormDetail

// The order of the calls matters. CreateAssignments dereferences the rotaries, so CreateRotaries
// has to come first, and the slots are connected before the links are made so that a mode arriving
// over a link already reaches NOMModeChanged.
cAMMSetupForm::cAMMSetupForm(const cControlData &controlData, cListSelectionWidgetParent *listParent,
                             cFormBase *parentForm, QWidget *parent)
    : cFormBase(controlData, parent), mListParent(listParent), mParentForm(parentForm)
{
    setObjectName(QStringLiteral("AMMSetupForm"));
    SetHelpTag(QStringLiteral("AMMSetupForm"));
    CreateUI();
    // Scales what CreateUI has placed so far. The rotaries do not exist yet, which keeps them out
    // of this pass; they would otherwise be scaled twice.
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    cQVTScreenScaling::ScaleWidget(this);
    CreateRotaries();
    ConnectSignalSlots();
    CreateAssignments();
    // Called by hand once, so that the panels and the D-Classic switch agree with the mode switch
    // even if no change signal has come.
    NOMModeChanged();
    // Created last, so Qt stacks it above the children made before it. The form owns it as its
    // parent, which is why the pointer is not kept.
    new cPermissionBlockingWidget(this, mParentForm, PERMISSION_45_AMM_SETUP, true);
}

// The members are bare pointers and nothing is deleted here; the widgets go with the form as its
// Qt children.
cAMMSetupForm::~cAMMSetupForm() = default;

// Lays the page out in four columns with gaps of 8: x from 8 to 118, 126 to 388, 396 to 596 and
// 604 to 758. Every coordinate is a design value that the constructor scales afterwards, so do not
// apply the scaling factor here.
void cAMMSetupForm::CreateUI()
{
    using namespace AMMSetupFormDetail;
    cAMMImages *images = cAMMImages::Held();
    const QImage panel = images != nullptr ? images->GetSetupPanel() : QImage();
    // The artwork decides the size of the form when it is there; the constants apply only when the
    // image is null.
    const QSize size = panel.isNull() ? QSize(WIDTH, HEIGHT) : panel.size();
    // Created before the other children, because later siblings are stacked on top and the
    // background has to stay beneath them.
    mBackground = new cImageWidget(this);
    mBackground->SetImage(panel, cImageWidget::NATURAL_SIZE);
    mBackground->setGeometry(QRect(QPoint(0, 0), size));
    setFixedSize(size);

    cStyledPanel *mode = Panel(this, "ModePanel", QRect(8, 8, 110, 134));
    Text(mode, tr("Mode"), QRect(0, 4, 110, 22));
    mNOMModeSwitch = Switch(mode, "AMMNOMModeSetupSwitch", images != nullptr ? images->GetNOMModeSwitch() : nullptr,
                            QRect(15, 32, 80, 40));
    mDClassicSwitch = Switch(mode, "AMMDClassicSwitch", images != nullptr ? images->GetDClassicSwitch() : nullptr,
                             QRect(15, 82, 80, 40));
    cStyledPanel *follow = Panel(this, "FollowFaderPanel", QRect(8, 150, 110, 132));
    Text(follow, tr("Follow\nFader"), QRect(0, 4, 110, 40));
    mFollowFaderSwitch = Switch(follow, "AMMFollowFaderSwitch",
                                images != nullptr ? images->GetFollowFaderSwitch() : nullptr, QRect(15, 62, 80, 40));

    Text(this, tr("AMM Sidechain Filter"), QRect(126, 8, 262, 22));
    mGraph = new cParametricWidget(*this, this);
    mGraph->setObjectName(QStringLiteral("AMMParametricWidget"));
    mGraph->setGeometry(126, 32, 262, 180);
    mHPF = Value(this, "AMMHPFValueWidget", QRect(126, 222, 128, 40));
    mLPF = Value(this, "AMMLPFValueWidget", QRect(260, 222, 128, 40));

    // The hold field, the attenuation list and later the depth rotary are children of this panel,
    // so NOMModeChanged can hide them all by hiding the panel.
    mNOMSettingsPanel = Panel(this, "NOMSettingsPanel", QRect(396, 8, 200, 274));
    Text(mNOMSettingsPanel, tr("On Hold\nTime"), QRect(112, 8, 82, 40));
    mHold = Value(mNOMSettingsPanel, "AMMHoldValueWidget", QRect(112, 52, 82, 40));
    Text(mNOMSettingsPanel, tr("NOM Attenuation"), QRect(8, 172, 184, 22));
    mAttenuation = new cAMMListSelectionWidget(*this, mNOMSettingsPanel);
    mAttenuation->setObjectName(QStringLiteral("AMMNOMAttenuationList"));
    mAttenuation->setGeometry(30, 200, 140, 34);

    mChairPanel = Panel(this, "ChairPanel", QRect(604, 8, 154, 274));
    Text(mChairPanel, tr("Chair\nSettings"), QRect(0, 4, 154, 40));
}

// Makes the widgets that cannot go through the general scaling pass, then finishes the value
// fields and the list. It must run after that pass and before CreateAssignments.
void cAMMSetupForm::CreateRotaries()
{
    using namespace AMMSetupFormDetail;
    cAMMImages *images = cAMMImages::Held();
    const sFontStyle label = Font(&cTouchScreenFontManager::mSmallLabelStyle);
    const sFontStyle value = Font(&cTouchScreenFontManager::mSmallValueStyle);
    // Builds one rotary with its caption and value text. The position is given in design
    // coordinates relative to the parent panel, and the parent owns the result.
    const auto rotary = [&](QWidget *parent, const char *name, sAffinePotImages *pot, const QString &text,
                            const QPoint &at) {
        auto *widget = new cOrbitalValueWidget(cUserControl::FLAG_EXTERNAL_CONNECT, parent);
        widget->setObjectName(QString::fromLatin1(name));
        widget->Init(pot, label, value, value);
        if (images != nullptr)
            widget->SetMaskingPixmap(QPixmap::fromImage(images->GetOrbitalValueWidgetMaskingLayer()));
        widget->SetText(text);
        // The rotary takes the artwork's own size and places its texts
        // scaled: scale the box and the rotary alone, and keep the texts
        // inside the box.
        cQVTScreenScaling::ScaleWidget(widget->GetRotary());
        cQVTScreenScaling::ScaleWidget(widget);
        // Clips the caption and the value text to the widget's own rectangle, which is final only
        // after the scaling above.
        for (QWidget *part : {static_cast<QWidget *>(widget->GetLabel()), static_cast<QWidget *>(widget->GetValueText())})
            part->setGeometry(part->geometry().intersected(widget->rect()));
        // Only the top left corner of the scaled rectangle is used, so the size of 1 by 1 is a
        // dummy. The widget already has its scaled size and needs nothing but its position.
        widget->move(cQVTScreenScaling::GetScaledGeometry(QRect(at, QSize(1, 1))).topLeft());
        return widget;
    };
    sAffinePotImages *normal = images != nullptr ? images->GetOrbitalValueWidgetAffineImages() : nullptr;
    // The chair sensitivity rotary uses this stepped artwork, while the other two use the
    // continuous set. Both pointers are null when no images are held.
    sAffinePotImages *steps = images != nullptr ? images->GetOrbitalValueWidgetAffineImages9Steps() : nullptr;
    mDepth = rotary(mNOMSettingsPanel, "AMMDepthRotary", normal, tr("Off\nAttenuation"), QPoint(4, 40));
    mChairThreshold =
        rotary(mChairPanel, "AMMChairThresholdRotary", steps, tr("Chair\nSensitivity"), QPoint(20, 48));
    mChairOverride =
        rotary(mChairPanel, "AMMChairOverrideRotary", normal, tr("Chair\nDuck Level"), QPoint(20, 160));

    // Rounds up so that the margin stays at least one pixel for any positive factor: 1.0 gives 1
    // and 1.25 gives 2.
    const int margin = int(std::ceil(cScreenScaling::GetScalingFactor()));
    const sFontStyle font = Font(&cTouchScreenFontManager::mSmallValueStyle);
    for (cAMMValueWidget *widget : {mHPF, mLPF, mHold})
        widget->Init(font, AMM_VALUE_WIDGET_WITH_SLIDER, margin, margin, false);
    if (const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance())
        mAttenuation->Init(mListParent, mParentForm, fonts->mSmallListboxStyle1, fonts->mListboxStyle2,
                           fonts->mListboxStyle1, fonts->mListboxStyle3, fonts->mListboxInactiveStyle);
    // The items become indexes 0, 1 and 2, and CreateAssignments links this list to P_ATTENUATION.
    // Reordering them would change which text stands for which index.
    for (const QString &item : {tr("3 dB"), tr("4.5 dB"), tr("6 dB")})
        mAttenuation->AddItem(item, false);
    mAttenuation->UpdateList();
    mAttenuation->SetCurrentIndex(0);
}

// Wires the two pairs that follow each other: mode switch with D-Classic switch, and graph band
// with filter field. The last connection lets the form select a band in the graph through its own
// signal.
void cAMMSetupForm::ConnectSignalSlots()
{
    connect(mDClassicSwitch, &cSwitchWidget::StateChangedSignal, this, &cAMMSetupForm::GainSharingChanged);
    connect(mNOMModeSwitch, &cSwitchWidget::StateChangedSignal, this, &cAMMSetupForm::NOMModeChanged);
    connect(mGraph, &cParametricWidget::PEQBandSelected, this, &cAMMSetupForm::GraphBandSelected);
    connect(mHPF, &cUserControl::ConnectionChanged, this, &cAMMSetupForm::GraphRepresentedTextFieldSelected);
    connect(mLPF, &cUserControl::ConnectionChanged, this, &cAMMSetupForm::GraphRepresentedTextFieldSelected);
    connect(this, &cAMMSetupForm::RequestGraphBandSelection, mGraph, &cParametricWidget::ExternalSelectPEQBand);
}

// Creates a named driver for each control and links it to a parameter of the manager. The names
// carry a prefix for the touch screen type, so they have to be built through Named().
void cAMMSetupForm::CreateAssignments()
{
    using namespace AMMSetupFormDetail;
    const int type = GetTouchScreenType();
    cExternalControllerManagerBase *external = GetExternalControllerManager();

    // Only the mode switch and the follow fader switch get a driver. The D-Classic switch has
    // none: it reaches the manager's mode only through the mode switch, which GainSharingChanged
    // sets.
    auto *mode = new cSwitchControlDriverWrapper(mNOMModeSwitch, Named(type, P::NOM_MODE_DRIVER_NAME).c_str());
    mode->Link(M::OBJECT_NAME, M::P_MODE, 0, 1);
    auto *follow =
        new cSwitchControlDriverWrapper(mFollowFaderSwitch, Named(type, P::FOLLOW_FADER_DRIVER_NAME).c_str());
    follow->Link(M::OBJECT_NAME, M::P_FOLLOW_FADER, 0, 1);

    // One row per continuous control, so that a single loop can treat value fields and rotaries
    // alike. mShow hides the difference: it hands the interpreter to whichever widget displays the
    // value.
    struct sBinding
    {
        cUserControl *mControl;
        const char *mName;
        const cJTCCFormat *mFormat;
        UWORD mMinimum;
        UWORD mMaximum;
        UWORD mParameter;
        cUserControl::eContinuousControllerType mType;
        std::function<void(cJTCCValueInterpreterQObject *)> mShow;
    };
    // The inner lambda copies the widget pointer, because the parameter w is gone by the time the
    // loop calls mShow.
    const auto onValue = [](cAMMValueWidget *w) { return [w](cJTCCValueInterpreterQObject *i) { w->ConnectToValueInterpreter(i); }; };
    const auto onRotary = [](cOrbitalValueWidget *w) { return [w](cJTCCValueInterpreterQObject *i) { w->ConnectToValueInterpreter(i); }; };
    // For a rotary the driver takes the inner control from GetRotary(), while the interpreter goes
    // to the surrounding widget that shows the text. Hold is the one row of type DELTA; the others
    // are LINEAR.
    const sBinding bindings[] = {
        {mHPF, P::HPF_DRIVER_NAME, &CC_FORMAT_FREQ_HZ, P::HPF_MINIMUM, P::HPF_MAXIMUM, M::P_SC_HPF,
         cUserControl::LINEAR, onValue(mHPF)},
        {mLPF, P::LPF_DRIVER_NAME, &CC_FORMAT_FREQ_HZ, P::LPF_MINIMUM, P::LPF_MAXIMUM, M::P_SC_LPF,
         cUserControl::LINEAR, onValue(mLPF)},
        {mChairThreshold->GetRotary(), P::CHAIR_THRESHOLD_DRIVER_NAME,
         sFXCCFormat::GetJTCCFormat(eIFXDSPParamFormat(P::STEP_FORMAT)), P::CHAIR_THRESHOLD_MINIMUM,
         P::CHAIR_THRESHOLD_MAXIMUM, M::P_CHAIR_THRESHOLD, cUserControl::LINEAR, onRotary(mChairThreshold)},
        {mDepth->GetRotary(), P::DEPTH_DRIVER_NAME, &CC_FORMAT_GAIN_DB_1DP, P::DEPTH_MINIMUM, P::DEPTH_MAXIMUM,
         M::P_GATE_DEPTH, cUserControl::LINEAR, onRotary(mDepth)},
        {mHold, P::HOLD_DRIVER_NAME, sFXCCFormat::GetJTCCFormat(eIFXDSPParamFormat(P::SECONDS_FORMAT)),
         P::HOLD_MINIMUM, P::HOLD_MAXIMUM, M::P_HOLD_TIME, cUserControl::DELTA, onValue(mHold)},
        {mChairOverride->GetRotary(), P::CHAIR_OVERRIDE_DRIVER_NAME, &CC_FORMAT_GAIN_DB_1DP, P::CHAIR_OVERRIDE_MINIMUM,
         P::CHAIR_OVERRIDE_MAXIMUM, M::P_CHAIR_OVERRIDE, cUserControl::LINEAR, onRotary(mChairOverride)},
    };
    for (const sBinding &b : bindings)
    {
        auto *wrapper = new cUserControlDriverWrapper(b.mFormat, b.mControl, Named(type, b.mName).c_str(), b.mMinimum,
                                                      b.mMaximum, false, external, b.mType);
        // The display is attached before the link is made, so a value that arrives over the link
        // finds it in place. A wrapper without an interpreter is still linked.
        if (wrapper->GetValueInterpreter() != nullptr)
            b.mShow(wrapper->GetValueInterpreter());
        wrapper->Link(M::OBJECT_NAME, b.mParameter, 0, true);
    }
    auto *list = new cListboxControlDriverWrapper(mAttenuation->GetUserControl(),
                                                  Named(type, P::ATTENUATION_DRIVER_NAME).c_str(), external,
                                                  cListboxControlDriverWrapper::SWITCH);
    // Makes the form the owner of the wrapper, so it is deleted with the page.
    list->setParent(this);
    list->Link(M::OBJECT_NAME, M::P_ATTENUATION, 0);

    mGraph->Init(Named(type, P::GRAPH_NAME).c_str(), cParametricWidget::PEQ_MODE_SIDE_CHAIN);
    // Band 0 is the high-pass and band 1 the low-pass. The frequency links below and both graph
    // slots rely on the same numbering, so change them together.
    mGraph->SetEQType(0, HPF_EQ_TYPE);
    mGraph->SetEQType(1, LPF_EQ_TYPE);
    mGraph->SetUseAltFreqValues(true);
    mGraph->SetFillSeparateCurves(true);
    mGraph->SetBypass(false);
    // These are drawing values set after the scaling pass, so they are multiplied here. At a
    // factor of 1.5 the border is 3 wide with a radius of 9.
    const double s = cScreenScaling::GetScalingFactor();
    mGraph->SetBorderColour(QColor(182, 214, 194));
    mGraph->SetBorderWidth(2 * s);
    mGraph->SetBorderRadius(6 * s);
    if (cNetObject *graph = mGraph->GetDriver())
    {
        namespace G = PEQGraphWidgetProtocol;
        // Held over both requests. They tie the graph's band frequencies to the same two
        // parameters as the filter fields, so the curve and the numbers show one setting.
        cSyscallPollLocker lock;
        RequestParameterLink(M::OBJECT_NAME, M::P_SC_HPF, graph->GetName(), G::Frequency(GRAPH_BANDS, 0), true, true);
        RequestParameterLink(M::OBJECT_NAME, M::P_SC_LPF, graph->GetName(), G::Frequency(GRAPH_BANDS, 1), true, true);
    }
}

// Treats the mode switch as the leading one: it shows or hides the NOM panels and forces the
// D-Classic switch to the opposite state. For example, mode going from 1 to 0 hides both panels
// and sets D-Classic from 0 to 1.
void cAMMSetupForm::NOMModeChanged()
{
    const bool nom = mNOMModeSwitch->GetState() != 0;
    mNOMSettingsPanel->setVisible(nom);
    mChairPanel->setVisible(nom);
    if (nom)
    {
        // Set only when it differs. If this signals back into GainSharingChanged, the two switches
        // are already opposite there and neither branch runs, so the exchange ends.
        if (mDClassicSwitch->GetState() != 0)
            mDClassicSwitch->SetState(0);
        return;
    }
    if (mDClassicSwitch->GetState() == 0)
        mDClassicSwitch->SetState(1);
    // These four controls sit in the panels just hidden. They ask to be released from external
    // control so that a physical controller does not stay attached to something the user cannot
    // see.
    mDepth->PublicRequestDisconnection();
    mHold->PublicRequestDisconnection();
    mChairOverride->PublicRequestDisconnection();
    mChairThreshold->PublicRequestDisconnection();
}

// The reverse of NOMModeChanged: it acts only when both switches are on or both are off, and then
// moves the mode switch. Pressing D-Classic in NOM mode gives 1 and 1, so the mode goes to 0;
// switching it off again gives 0 and 0, so the mode goes back to 1.
void cAMMSetupForm::GainSharingChanged()
{
    const bool dClassic = mDClassicSwitch->GetState() != 0;
    const bool nom = mNOMModeSwitch->GetState() != 0;
    if (dClassic && nom)
        mNOMModeSwitch->SetState(0);
    else if (!dClassic && !nom)
        mNOMModeSwitch->SetState(1);
}

// Picking a band in the graph asks for external control of the matching field. Any other number,
// negative ones included, is ignored.
void cAMMSetupForm::GraphBandSelected(SBYTE band)
{
    if (band == 0)
        mHPF->PublicRequestConnection();
    else if (band == 1)
        mLPF->PublicRequestConnection();
}

// The other direction: a field that gains its connection selects its band in the graph. It depends
// on sender(), so it works only when invoked through a signal; a direct call selects nothing.
void cAMMSetupForm::GraphRepresentedTextFieldSelected(bool connected)
{
    // Losing the connection leaves the selected band as it is. When control passes from one field
    // to the other, only the field that gains it may move the selection.
    if (!connected)
        return;
    if (sender() == mHPF)
        emit RequestGraphBandSelection(0);
    else if (sender() == mLPF)
        emit RequestGraphBandSelection(1);
}
