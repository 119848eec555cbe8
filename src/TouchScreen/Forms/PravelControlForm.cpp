/*
 * Builds the control panel for one dynamics unit that joins a four-band compressor (MBC) and a
 * four-band dynamic EQ. Construction runs in a fixed order: the frame and graphs first, then the
 * band controls, which are recorded by parameter point in mPointControls, then their geometry,
 * then their links. LinkPoint turns a recorded control into a driver wrapper and attaches it to
 * the client's parameter, while meters go by another route, linked by name to the metering
 * repeater. The constructor also calls several slots by hand, so that the panel starts in the
 * state later signals will keep up to date. With a null client or null image set the widgets are
 * still built, but without parameter links or pictures.
 */
#include "TouchScreen/Forms/PravelControlForm.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/MeteringUtility.h"
#include "QVTCommon/Protocol/DynamicsFormProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/TouchScreen/Dynamics/DynamicsUnitClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/Dynamics/DynamicsDynEQWidget.h"
#include "QVTQtGUIComponents/Dynamics/DynamicsMultiBCompWidget.h"
#include "QVTQtGUIComponents/Dynamics/DynamicsThresholdMeterWidget.h"
#include "QVTQtGUIComponents/DynamicsImages.h"
#include "QVTQtGUIComponents/FXCCFormat.h"
#include "QVTQtGUIComponents/FXGUIIdentity.h"
#include "QVTQtGUIComponents/FXImages.h"
#include "QVTQtGUIComponents/FXUnits/FXGUIFontManager.h"
#include "QVTQtGUIComponents/FXUnits/FXMouseRedirectingValueWidget.h"
#include "QVTQtGUIComponents/FXUnits/TransparentMouseWidget.h"
#include "QVTQtGUIComponents/FXUnits/UserControlSwitch.h"
#include "QVTQtGUIComponents/ListenHighlightWidget.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/JTNetDrivers/JTCCFormat.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/MeterWidgetDrivers.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/GraphGrids.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Forms/DynamicsSideChainSelectPopup.h"

#include <QCoreApplication>

namespace PravelControlFormDetail
{
namespace P = DynamicsFormProtocol;

// The fourth value is alpha. CLEAR at 0 paints nothing visible, while SHADE at 150 of 255 is about
// 59 percent opaque, so controls beneath a shade can still be made out.
const QColor CLEAR(0, 0, 0, 0);
const QColor METER_BACK(0, 100, 110);
const QColor SHADE(0, 40, 50, 150);

// Looks the text up under a fixed translation context, because a free function has no tr() of its
// own. Text without a translation comes back unchanged.
QString Own(const char *text) { return QCoreApplication::translate("cPravelControlForm", text); }

// Returns null when there is no UI manager holder, so the creation methods test the pointer before
// taking any image set from it.
cDynamicsImages *Images()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetHeld<cDynamicsImages>(cUIManagerHolder::HELD_DYNAMICS_IMAGES) : nullptr;
}

cFXImages *FXImages()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetHeld<cFXImages>(cUIManagerHolder::HELD_FX_IMAGES) : nullptr;
}

// The graphs' look: built once per program, as every unit's graphs share it.
const sGraphStyleData &GraphStyle()
{
    // The arguments are evaluated on the first call only, so the font manager must exist before
    // the first graph is built. Static storage also keeps the address valid for the graph widgets,
    // which are handed a pointer to this object.
    static const sGraphStyleData style(cFontManager::Instance()->mScaledFont8, 0, 3, 1, 0, QColor(0, 70, 80),
                                       QColor(0, 89, 99), QColor(0, 0, 0, 0), QColor(0, 145, 160));
    return style;
}

// Makes a switch that is not momentary. With null images it is still created and usable by later
// code, just without pictures, so callers can pass on a missing image set without testing the
// result.
cSwitchWidget *LatchingSwitch(QWidget *parent, cSwitchImages *images, const char *name)
{
    auto *button = new cSwitchWidget(parent);
    button->setObjectName(QLatin1String(name));
    if (images != nullptr)
        button->SetSwitchImages(images);
    button->SetMomentary(false);
    return button;
}

// An invisible widget that reports mouse presses. Qt stacks later siblings above earlier ones, so
// an area created after the widget it covers receives the press in its place.
cColouredWidget *PressArea(QWidget *parent, const char *name)
{
    auto *area = new cColouredWidget(parent, CLEAR);
    area->setObjectName(QLatin1String(name));
    area->SetMouseReportingEnabled(true);
    return area;
}

// Makes the dimming overlay for a band column. It lies above the controls created before it, so it
// has to let mouse events through, otherwise a shaded band could no longer be operated. It starts
// hidden.
cColouredWidget *Shade(QWidget *parent)
{
    auto *shade = new cColouredWidget(parent, SHADE);
    shade->setObjectName(QStringLiteral("Band Shade"));
    shade->setAttribute(Qt::WA_TransparentForMouseEvents);
    shade->hide();
    return shade;
}

// Picks the points that LinkPoint drives in DELTA mode: the trim and the MBC gains. The range test
// relies on the gain points being numbered directly before PRAVEL_POINT_MBC_RATIO; a point
// inserted between the two groups would be treated as a delta control too.
bool IsDelta(int point)
{
    return point == PRAVEL_POINT_TRIM || (point >= PRAVEL_POINT_MBC_GAIN && point < PRAVEL_POINT_MBC_RATIO);
}
} // namespace PravelControlFormDetail

// Members are initialised in the order the class declares them, so mUnitNumber has to be declared
// before mName, which is built from it. Without a client the unit number falls back to 0, and the
// form name and meter links then use that 0.
cPravelControlForm::cPravelControlForm(const char *name, cFormBase *parent, cDynamicsUnitClient *client, bool stereo)
    : cFormBase(parent), mUnitNumber(client != nullptr ? client->GetUnitNumber() : 0), mUnitStereo(stereo),
      mName(DynamicsFormProtocol::FormName(name, mUnitNumber)), mClient(client)
{
    using namespace PravelControlFormDetail;
    setObjectName(QStringLiteral("PravelControlForm: %1").arg(QString::fromStdString(mName)));
    setStyleSheet(QStringLiteral("background-color: rgb(50, 250, 50);"));
    // Tells Qt not to erase the background before painting, so the form's whole area must be
    // painted by its own content. The background widget is sized to the full form for this area.
    setAttribute(Qt::WA_OpaquePaintEvent);
    SetHelpName(QStringLiteral("Kiv6ControlForm"));
    // The size must be fixed before CreateFrame runs, because the background takes its geometry
    // from rect().
    setFixedSize(int(WIDTH * cScreenScaling::GetScalingFactor()), int(HEIGHT * cScreenScaling::GetScalingFactor()));

    cDynamicsImages *images = Images();
    // The order of the next calls matters. CreateFrame makes the panels and the slope state that
    // the component methods use as parents or register, the component methods fill mPointControls,
    // and the two Create...Controls calls then link what they find there. LinkPoint passes over a
    // null entry silently, so linking too early would leave controls dead without any error.
    CreateFrame(images);
    CreateMultiBCompComponents(images);
    CreateDynEQ4Components(images);
    LayoutMultiBCompComponents();
    LayoutDynEQ4Components();
    CreateMultiBCompControls();
    CreateDynEQ4Controls();
    LinkMultiBCompSignalsAndInit();
    ConnectDynEQ4SignalsAndInitStates();

    // The popup is constructed with the form's parent as its first argument, not with this form,
    // which appears only further along the list.
    mUnassignPopup = new cPopupMessage(parent, Own("Unassign?"),
                                       Own("Unassign inserted Kiv6.\nAll settings will be reset.\n\nContinue?"),
                                       BUTTONS_YES_NO, MESSAGE_ICON_QUESTION, true, true, this, false);
    mUnassignPopup->SetSelfClosing(false);
    mUnassignPopup->SetExternalCloseAllowed(true);

    // The signal reports later changes only, so SetInsertIn is also called directly to pick up the
    // state at construction time. It is called with or without a client.
    if (mClient != nullptr)
        connect(mClient, &cDynamicsUnitClient::InsertIn, this, &cPravelControlForm::SetInsertIn);
    SetInsertIn();
    CreateSideChain(images);
    // Needs the finished layout, since each highlight copies the size of its band column.
    CreateListenHighlights();

    // The manager can be absent, in which case the panel has no external controller to follow.
    // When present, the widget currently held by it is shown first, and the two signals then track
    // connections and disconnections.
    if (cExternalControllerManagerBase *manager = GetExternalControllerManager())
    {
        ShowTFTConnectedGraphVisuals(manager->GetCurrentWidget());
        connect(manager, &cExternalControllerManagerBase::ConnectedToExternalControlSignal, this,
                &cPravelControlForm::TFTConnectionEstablished);
        connect(manager, &cExternalControllerManagerBase::DisconnectedFromExternalControlSignal, this,
                &cPravelControlForm::TFTConnectionRemoved);
    }
    // The page is selected before the signal is connected, and the layout is then applied by hand.
    // That way the first layout runs once, whether or not selecting the index emits a change.
    mModeButtons->SetSelectedButtonIndex(PAGE_OVERVIEW);
    connect(mModeButtons, &cRadioButtonContainer::SelectedIndexChanged, this, &cPravelControlForm::LayoutGraphsByMode);
    LayoutGraphsByMode(PAGE_OVERVIEW);
    UpdateToCurrentDynamicsTFTGraphMode();
    UpdateToCurrentDynamicsDynEQHoverTextMode(false);
    SetDynamicsUnitStereo(mUnitStereo);
    SetDynamicsUnitBypassed();
    // These two controls share space with switches in the same column: mCutBoost starts at x 90
    // while mAboveBelow spans 85 to 149, and mFrequency overlaps mRelease in the same way. They
    // start hidden so that the switches show, yet they stay linked to their parameter points.
    for (sDynEQBand &band : mDynEQ)
    {
        band.mFrequency->hide();
        band.mCutBoost->hide();
    }
    if (mClient != nullptr)
        connect(mClient, &cDynamicsUnitClient::DynamicsTypeChanged, this, &cPravelControlForm::DynamicsTypeChanged);
    // Comes last because the slot may rely on the full set of widgets, links and page state built
    // above.
    DynamicsTypeChanged();
}

// The destructor body runs before members are destroyed and before Qt deletes the child widgets,
// so ClosePopups can still use both.
cPravelControlForm::~cPravelControlForm() { ClosePopups(); }

// Takes unscaled design coordinates, relative to the parent of the widget being placed. Numbers
// for a control inside a band column are therefore column-local and identical for each band.
QRect cPravelControlForm::Scaled(int x, int y, int w, int h) const
{
    return cQVTScreenScaling::GetScaledGeometry(x, y, w, h);
}

void cPravelControlForm::CreateFrame(cDynamicsImages *images)
{
    using namespace PravelControlFormDetail;
    mBackground = new cImageWidget(this);
    mBackground->setObjectName(QStringLiteral("Pravel Background"));
    mBackground->setGeometry(rect());
    if (images != nullptr)
        mBackground->SetImage(images->GetPravelBackground(), cImageWidget::STRETCHED);
    mBackground->show();

    // The graphs must exist before the slope switch and its state control, which are children of
    // the MBC graph.
    CreateGraphs();

    mMBCSlopeSwitch = LatchingSwitch(mMBCGraph, images != nullptr ? images->GetPravelSlopeSwitch() : nullptr,
                                     "Pravel Slope Switch");
    mMBCSlopeSwitch->setGeometry(Scaled(5, 212, 80, 26));
    // The slope is split in two: a visible switch that only takes the press, and a hidden
    // three-state control that carries the parameter. A press advances the hidden control, and its
    // state change then leads back to the slot that handles the new slope. Changes arriving over
    // the parameter link follow the same path.
    mMBCSlopeState = new cUserControlSwitch(3, GetControlFlags(), mMBCGraph);
    mMBCSlopeState->setObjectName(QStringLiteral("Pravel Slope State"));
    mMBCSlopeState->hide();
    // The state change is delivered through a queued connection, so the slot runs from the event
    // loop rather than inside the emitter. A change signalled while the constructor is still
    // linking points therefore does not reach a half-built form.
    connect(mMBCSlopeSwitch, &cSwitchWidget::Pressed, mMBCSlopeState, &cUserControlSwitch::AdvanceState);
    connect(mMBCSlopeState, &cUserControlSwitch::StateChangedSignal, this,
            &cPravelControlForm::MultiBCompSlopeStateChanged, Qt::QueuedConnection);

    // Both press areas are created after the graphs on the same parent, which puts them on top, so
    // presses on the graph region arrive here. They do not overlap: the upper one ends at 5 + 270
    // = 275 and the lower one starts at 285.
    mMBCGraphPressArea = PressArea(mBackground, "MBC Graph Press Area");
    mMBCGraphPressArea->setGeometry(Scaled(115, 5, 670, 270));
    connect(mMBCGraphPressArea, &cColouredWidget::Pressed, this, &cPravelControlForm::MBCGraphMouseRedirectionPressed);
    mDynEQGraphPressArea = PressArea(mBackground, "DynEQ Graph Press Area");
    mDynEQGraphPressArea->setGeometry(Scaled(115, 285, 670, 270));
    connect(mDynEQGraphPressArea, &cColouredWidget::Pressed, this,
            &cPravelControlForm::DynEqGraphMouseRedirectionPressed);

    mOverviewSidePanel = new cImageWidget(mBackground);
    mOverviewSidePanel->setObjectName(QStringLiteral("Overview Side Panel"));
    mOverviewSidePanel->setGeometry(Scaled(0, 218, 116, 308));
    if (images != nullptr)
        mOverviewSidePanel->SetImage(images->GetPravelOverviewSidePanel(), cImageWidget::STRETCHED);
    // The two band switch panels occupy the same rectangle, as do the two lower panels below, so
    // one of each pair has to be hidden for the other to be usable. The switch panels end at 199 +
    // 149 = 348, exactly where the lower panels begin.
    mMBCBandSwitchPanel = new cColouredWidget(mBackground, CLEAR);
    mMBCBandSwitchPanel->setObjectName(QStringLiteral("MBC Band Switch Panel"));
    mMBCBandSwitchPanel->setGeometry(Scaled(0, 199, 116, 149));
    mDynEQBandSwitchPanel = new cColouredWidget(mBackground, CLEAR);
    mDynEQBandSwitchPanel->setObjectName(QStringLiteral("DynEQ Band Switch Panel"));
    mDynEQBandSwitchPanel->setGeometry(Scaled(0, 199, 116, 149));
    mMBCLowerPanel = new cImageWidget(mBackground);
    mMBCLowerPanel->setObjectName(QStringLiteral("MBC Lower Panel"));
    mMBCLowerPanel->setGeometry(Scaled(0, 348, 790, 212));
    mDynEQLowerPanel = new cImageWidget(mBackground);
    mDynEQLowerPanel->setObjectName(QStringLiteral("DynEQ Lower Panel"));
    mDynEQLowerPanel->setGeometry(Scaled(0, 348, 790, 212));
    if (images != nullptr)
    {
        mMBCLowerPanel->SetImage(images->GetPravelMBC4LowerPanel(), cImageWidget::STRETCHED);
        mDynEQLowerPanel->SetImage(images->GetPravelDynEQLowerPanel(), cImageWidget::STRETCHED);
    }

    const char *modeNames[] = {"Pravel Overall Mode Switch", "Pravel MBC Mode Switch", "Pravel DynEQ Mode Switch"};
    // The overall switch covers y 22 to 194 and so encloses the other two, at 74 to 129 and 129 to
    // 184. It has to be created first, so that the smaller switches lie above it and get their own
    // presses.
    const QRect modeRects[] = {Scaled(0, 22, 116, 172), Scaled(15, 74, 86, 55), Scaled(15, 129, 86, 55)};
    cSwitchImages *modeImages[] = {images != nullptr ? images->GetPravelOverallModeSwitch() : nullptr,
                                   images != nullptr ? images->GetPravelMBC4ModeSwitch() : nullptr,
                                   images != nullptr ? images->GetPravelDynEQModeSwitch() : nullptr};
    // Buttons are added in page order, which makes the container's index equal to the page number
    // that LayoutGraphsByMode receives. The name, rectangle and image arrays are indexed by the
    // same number, so a new page needs an entry in each.
    mModeButtons = new cRadioButtonContainer(mBackground);
    for (size_t page = 0; page < mModeSwitches.size(); ++page)
    {
        mModeSwitches[page] = LatchingSwitch(mBackground, modeImages[page], modeNames[page]);
        mModeSwitches[page]->setGeometry(modeRects[page]);
        mModeButtons->AddButton(mModeSwitches[page]);
    }

    // The bypass switch is a child of the form, not of mBackground. Being created after the
    // background, it stays above the panels that share its area, whichever page is shown.
    mBypassSwitch = new cUserControlSwitch(images != nullptr ? images->GetPravelBypassSwitch() : nullptr,
                                           GetControlFlags(), this);
    mBypassSwitch->setObjectName(QStringLiteral("Pravel Bypass Switch"));
    mBypassSwitch->setGeometry(Scaled(17, 509, 84, 30));
    // The control must be registered before LinkPoint is called, because LinkPoint looks it up by
    // point number. Linking it here makes bypass the first entry in mLinkOrder.
    mPointControls[PRAVEL_POINT_BYPASS] = mBypassSwitch;
    LinkPoint(PRAVEL_POINT_BYPASS);
    // Connected after the link is made, so a state change raised while linking does not call the
    // slot. The constructor calls SetDynamicsUnitBypassed itself once the rest of the panel
    // exists.
    connect(mBypassSwitch, &cUserControlSwitch::StateChangedSignal, this, &cPravelControlForm::SetDynamicsUnitBypassed);

    const cFXGUIFontManager *fonts = cFXGUIFontManager::Instance();
    mUnitNameLabel = new cTextDisplay(QString(), fonts->mLabelStyle, mOverviewSidePanel);
    mUnitNameLabel->setObjectName(QStringLiteral("Unit Name Label"));
    mUnitNameLabel->setGeometry(Scaled(20, 36, 76, 14));
    mUnitNameLabel->SetAlignment(Qt::AlignCenter);
    mInsertBypassedLabel = new cTextDisplay(QString(), fonts->mLabelStyle, this);
    mInsertBypassedLabel->setObjectName(QStringLiteral("Insert Bypassed Label"));
    mInsertBypassedLabel->setGeometry(Scaled(10, 195, 95, 36));
    mInsertBypassedLabel->SetAlignment(Qt::AlignCenter);
    mUnassignSwitch = PressArea(mOverviewSidePanel, "Unassign Switch");
    mUnassignSwitch->setGeometry(Scaled(17, 58, 82, 32));
    connect(mUnassignSwitch, &cColouredWidget::Released, this, &cPravelControlForm::UnassignPressed);
}

// Creates each graph under an object name derived from mName, then requests links to that same
// name. Creating the widget first means the target exists by the time the links are asked for.
void cPravelControlForm::CreateGraphs()
{
    using namespace PravelControlFormDetail;
    const std::string mbcMeters = P::Named(P::MBC_METER_OBJECT_FORMAT, mName.c_str());
    const std::string dynEQMeters = P::Named(P::DYN_EQ_METER_OBJECT_FORMAT, mName.c_str());
    mMBCGraph = new cDynamicsMultiBCompWidget(this, this, mbcMeters.c_str(), &GraphStyle(),
                                              &PRAVEL_MBC_GRAPH_LINE_DATA_WITH_LEGEND, mBackground);
    LinkGraphMeters(mbcMeters, P::METER_MBC_GAIN_REDUCTION);
    mDynEQGraph = new cDynamicsDynEQWidget(this, dynEQMeters.c_str(), &GraphStyle(),
                                           &PRAVEL_DYN_EQ_GRAPH_LINE_DATA_WITH_LEGEND, mBackground);
    LinkGraphMeters(dynEQMeters, P::METER_DYN_EQ_BAND);
}

// Links one meter per band to a graph. Both sides advance together: band 2 reads meter type
// firstMeterType + 2 of this unit and feeds parameter M_BAND_METER + 2. This needs the meter types
// of a group and the graph's band parameters to be numbered consecutively.
void cPravelControlForm::LinkGraphMeters(const std::string &object, SLONG firstMeterType)
{
    using namespace PravelControlFormDetail;
    for (int band = 0; band < BANDS; ++band)
        RequestParameterLink(MeteringProtocol::METERING_REPEATER_NAME,
                             cMeteringUtility::GetParamPoint(firstMeterType + band, mUnitNumber), object,
                             UWORD(P::M_BAND_METER + band), false, false);
}

// Wraps a meter widget in a driver and links it at once to the metering repeater, which selects
// the source by meter type and unit. The name has to differ for each meter, so callers put the
// form name, and for band meters also the band index, into it. The unit number is narrowed to
// UBYTE here.
cMeterWidgetDriverWrapper *cPravelControlForm::MakeMeter(cMeterWidgetBase *widget, const std::string &name,
                                                         SLONG meterType, int unit)
{
    auto *wrapper = new cMeterWidgetDriverWrapper(widget, name.c_str(), 0x7FFF, -384, false, 0);
    wrapper->Link(MeteringProtocol::METERING_REPEATER_NAME, cMeteringUtility::GetParamPoint(meterType, UBYTE(unit)), 0);
    return wrapper;
}

// Creates the compressor's widgets and enters its parameter controls in mPointControls. No
// geometry is set and no parameter point is linked here; LayoutMultiBCompComponents and
// CreateMultiBCompControls do that afterwards. Meters are the exception, being linked as soon as
// they are made.
void cPravelControlForm::CreateMultiBCompComponents(cDynamicsImages *images)
{
    using namespace PravelControlFormDetail;
    const cFXGUIFontManager *fonts = cFXGUIFontManager::Instance();
    const auto flags = int(GetControlFlags());
    mMBCTypeSwitch = LatchingSwitch(mMBCLowerPanel, images != nullptr ? images->GetPravelMBCTypeSwitch() : nullptr,
                                    "Pravel MBC Type Switch");
    // Works like the slope pair: the visible switch only passes on presses, and this hidden
    // six-state control holds the parameter. The knee switch below needs no such split, since it
    // is itself the parameter control.
    mMBCTypeState = new cUserControlSwitch(6, GetControlFlags(), mMBCLowerPanel);
    mMBCTypeState->setObjectName(QStringLiteral("Pravel MBC Type State"));
    mMBCTypeState->hide();
    connect(mMBCTypeSwitch, &cSwitchWidget::Pressed, mMBCTypeState, &cUserControlSwitch::AdvanceState);
    connect(mMBCTypeState, &cUserControlSwitch::StateChangedSignal, this,
            &cPravelControlForm::MultiBCompTypeStateChanged, Qt::QueuedConnection);
    mMBCKneeSwitch = new cUserControlSwitch(images != nullptr ? images->GetPravelKneeSwitch() : nullptr,
                                            GetControlFlags(), mMBCLowerPanel);
    mMBCKneeSwitch->setObjectName(QStringLiteral("Pravel MBC Knee Switch"));
    // mMBCSlopeState was made in CreateFrame but is registered here with the other settings that
    // apply to the whole compressor.
    mPointControls[PRAVEL_POINT_MBC_SLOPE] = mMBCSlopeState;
    mPointControls[PRAVEL_POINT_MBC_ATTACK_RELEASE_TYPE] = mMBCTypeState;
    mPointControls[PRAVEL_POINT_MBC_SOFT_KNEE] = mMBCKneeSwitch;

    const sValueWidgetImages *thresholdImages = images != nullptr ? images->GetMBCThresholdTFTControlImages() : nullptr;
    const sValueWidgetImages *gainImages = images != nullptr ? images->GetMBCGainTFTControlImages() : nullptr;
    const sValueWidgetImages *ratioImages = images != nullptr ? images->GetMBCRatioTFTControlImages() : nullptr;
    const sValueWidgetImages *attackImages = images != nullptr ? images->GetMBCAttackTFTControlImages() : nullptr;
    const sValueWidgetImages *releaseImages = images != nullptr ? images->GetMBCReleaseTFTControlImages() : nullptr;
    // Indexed by band from low to high, so the four entries must match BANDS. The dynamic EQ uses
    // the same order.
    cSwitchImages *bandImages[] = {images != nullptr ? images->GetPravelLFSwitch() : nullptr,
                                   images != nullptr ? images->GetPravelLMSwitch() : nullptr,
                                   images != nullptr ? images->GetPravelHMSwitch() : nullptr,
                                   images != nullptr ? images->GetPravelHFSwitch() : nullptr};
    // Controls made here get the same object name in each band. Code searching by name has to
    // start from the band's column, whose own name carries the band number.
    auto box = [&](QWidget *parent, const sValueWidgetImages *set, const char *name) {
        auto *widget = new cFXMouseRedirectingValueWidget(fonts->mValueStyle, fonts->mUnitsStyle, set, flags, parent);
        widget->setObjectName(QLatin1String(name));
        return widget;
    };
    for (int b = 0; b < BANDS; ++b)
    {
        sMBCBand &band = mMBC[size_t(b)];
        band.mColumn = new cTransparentMouseWidget(mMBCLowerPanel);
        band.mColumn->setObjectName(QStringLiteral("MBC Band Column %1").arg(b));
        band.mThreshold = box(band.mColumn, thresholdImages, "MBC Threshold");
        band.mThresholdMeter = new cDynamicsThresholdMeterWidget(-18432, 768, band.mColumn);
        band.mThresholdMeter->setObjectName(QStringLiteral("MBC Threshold Meter"));
        MakeMeter(band.mThresholdMeter, P::Named(P::MBC_THRESHOLD_METER_FORMAT, mName.c_str(), b),
                  P::METER_MBC_THRESHOLD + b, mUnitNumber);
        band.mReductionMeterBack = new cColouredWidget(band.mColumn, METER_BACK);
        // The meter is a child of its coloured backing, so the two move and hide together and the
        // backing shows as a border around the meter.
        band.mReductionMeter = new cMeterWidget(band.mReductionMeterBack);
        band.mReductionMeter->Init(-7680, 0, cMeterWidget::SQUARE_RED_METER_INVERTED, nullptr, 4608);
        MakeMeter(band.mReductionMeter, P::Named(P::MBC_GR_METER_FORMAT, mName.c_str(), b),
                  P::METER_MBC_GAIN_REDUCTION + b, mUnitNumber);
        band.mGain = box(band.mColumn, gainImages, "MBC Gain");
        band.mRatio = box(band.mColumn, ratioImages, "MBC Ratio");
        band.mSideChain = LatchingSwitch(band.mColumn,
                                         images != nullptr ? images->GetPravelSelfExtSideChainSwitch() : nullptr,
                                         "MBC Side Chain Switch");
        // Must be created after mSideChain, because it is later given the same rectangle and has
        // to lie on top of it to take the press.
        band.mSideChainPressArea = PressArea(band.mColumn, "MBC Side Chain Press Area");
        band.mWide = LatchingSwitch(band.mColumn,
                                    images != nullptr ? images->GetPravelWideSplitSideChainSwitch() : nullptr,
                                    "MBC Side Chain Wide Switch");
        band.mAttack = box(band.mColumn, attackImages, "MBC Attack");
        band.mRelease = box(band.mColumn, releaseImages, "MBC Release");
        // Created after the other controls in the column so that it lies above them and dims them.
        band.mShade = Shade(band.mColumn);
        // The band switch belongs to the side panel rather than to the column, so the shade over a
        // column does not cover it.
        band.mBandIn = new cUserControlSwitch(bandImages[b], GetControlFlags(), mMBCBandSwitchPanel);
        band.mBandIn->setObjectName(QStringLiteral("MBC Band In Switch %1").arg(b));
        // Each group of points is addressed as its first point plus the band index, for example
        // PRAVEL_POINT_MBC_GAIN + 2 for the third band. The points of a group must therefore stay
        // consecutive and in band order.
        mPointControls[size_t(PRAVEL_POINT_MBC_THRESHOLD + b)] = band.mThreshold;
        mPointControls[size_t(PRAVEL_POINT_MBC_BAND_IN + b)] = band.mBandIn;
        mPointControls[size_t(PRAVEL_POINT_MBC_GAIN + b)] = band.mGain;
        mPointControls[size_t(PRAVEL_POINT_MBC_RATIO + b)] = band.mRatio;
        mPointControls[size_t(PRAVEL_POINT_MBC_ATTACK + b)] = band.mAttack;
        mPointControls[size_t(PRAVEL_POINT_MBC_RELEASE + b)] = band.mRelease;
    }
    // The crossover frequencies have hidden text-only controls, which serve to hold the parameter
    // links. Object names count from 1 and indices from 0, so index 0 is "MBC Crossover 1" at
    // PRAVEL_POINT_MBC_FREQ_1.
    for (size_t k = 0; k < mMBCCrossover.size(); ++k)
    {
        mMBCCrossover[k] = new cValueWidget(fonts->mValueStyle, fonts->mUnitsStyle, flags, cValueWidget::TEXT_ONLY,
                                            mMBCLowerPanel);
        mMBCCrossover[k]->setObjectName(QStringLiteral("MBC Crossover %1").arg(k + 1));
        mMBCCrossover[k]->hide();
        mPointControls[PRAVEL_POINT_MBC_FREQ_1 + k] = mMBCCrossover[k];
    }
    mMBCLinkSwitch = LatchingSwitch(mMBCLowerPanel, images != nullptr ? images->GetPravelLinkSwitch() : nullptr,
                                    "Pravel Link Switch");
    mMBCRelSwitch = LatchingSwitch(mMBCLowerPanel, images != nullptr ? images->GetPravelRelSwitch() : nullptr,
                                   "Pravel Rel Switch");
    connect(mMBCLinkSwitch, &cSwitchWidget::Pressed, this, &cPravelControlForm::MultiBCompLinkPressed);
    connect(mMBCRelSwitch, &cSwitchWidget::Pressed, this, &cPravelControlForm::MultiBCompRelativePressed);
    // Static because both wrappers below are given its address, and a plain local would be gone
    // when this method returns.
    static const cJTCCFormat plainFormat;
    mMBCLinkControl = new cFXMouseRedirectingValueWidget(fonts->mValueStyle, flags, mMBCLowerPanel);
    mMBCLinkControl->setObjectName(QStringLiteral("Pravel Link TFT Control"));
    mMBCLinkControl->hide();
    // The link and relative controls belong to the panel itself and have no parameter point. They
    // are not entered in mPointControls, LinkPoint never sees them, and they get a plain range of
    // 0 to 65535 instead of a range taken from a parameter record.
    mMBCLinkWrapper = new cUserControlDriverWrapper(&plainFormat, mMBCLinkControl,
                                                    P::Named(P::LINK_CONTROL_FORMAT, mName.c_str()).c_str(), 0, 65535,
                                                    false, GetExternalControllerManager(), cUserControl::LINEAR);
    mMBCRelControl = new cFXMouseRedirectingValueWidget(fonts->mValueStyle, flags, mMBCLowerPanel);
    mMBCRelControl->setObjectName(QStringLiteral("Pravel Rel TFT Control"));
    mMBCRelControl->hide();
    mMBCRelWrapper = new cUserControlDriverWrapper(&plainFormat, mMBCRelControl,
                                                   P::Named(P::RELATIVE_CONTROL_FORMAT, mName.c_str()).c_str(), 0,
                                                   65535, false, GetExternalControllerManager(), cUserControl::LINEAR);
    mLastLinkedValue = 0;
    mLinkedValuePending = false;
    mLastRelativeValue = 0;
}

// Creates the dynamic EQ's widgets and registers its parameter controls, and also builds the
// master trim and the input and output meters on the overview side panel. Two image sources are
// used, and each can be missing independently of the other.
void cPravelControlForm::CreateDynEQ4Components(cDynamicsImages *images)
{
    using namespace PravelControlFormDetail;
    const cFXGUIFontManager *fonts = cFXGUIFontManager::Instance();
    const auto flags = int(GetControlFlags());
    cFXImages *fxImages = FXImages();
    cSwitchImages *bandImages[] = {images != nullptr ? images->GetPravelLFSwitch() : nullptr,
                                   images != nullptr ? images->GetPravelLMSwitch() : nullptr,
                                   images != nullptr ? images->GetPravelHMSwitch() : nullptr,
                                   images != nullptr ? images->GetPravelHFSwitch() : nullptr};
    auto box = [&](QWidget *parent, const sValueWidgetImages *set, const char *name) {
        auto *widget = new cValueWidget(fonts->mValueStyle, fonts->mUnitsStyle, set, flags, parent);
        widget->setObjectName(QLatin1String(name));
        return widget;
    };
    auto userSwitch = [&](QWidget *parent, cSwitchImages *set, const char *name) {
        auto *widget = new cUserControlSwitch(set, GetControlFlags(), parent);
        widget->setObjectName(QLatin1String(name));
        return widget;
    };
    for (int b = 0; b < BANDS; ++b)
    {
        sDynEQBand &band = mDynEQ[size_t(b)];
        band.mBandIn = userSwitch(mDynEQBandSwitchPanel, bandImages[b], "DynEQ Band In Switch");
        band.mColumn = new cTransparentMouseWidget(mDynEQLowerPanel);
        band.mColumn->setObjectName(QStringLiteral("DynEQ Band Column %1").arg(b));
        band.mRelease = userSwitch(band.mColumn, images != nullptr ? images->GetDynEQBalisticsSwitch() : nullptr,
                                   "DynEQ Release Switch");
        // The cut/boost control is a rotary widget, unlike the value boxes used for threshold,
        // frequency and width.
        band.mCutBoost = new cRotaryWidget(flags, band.mColumn);
        band.mCutBoost->setObjectName(QStringLiteral("DynEQ Cut Boost"));
        if (fxImages != nullptr)
            band.mCutBoost->SetAffinePotImages(fxImages->GetDynamicEQTFTControlAffinePot(), false);
        band.mThreshold = box(band.mColumn, images != nullptr ? images->GetMBCThresholdTFTControlImages() : nullptr,
                              "DynEQ Threshold");
        band.mAboveBelow = userSwitch(band.mColumn, images != nullptr ? images->GetPravelAboveBelowSwitch() : nullptr,
                                      "DynEQ Above Below Switch");
        band.mFrequency = box(band.mColumn, fxImages != nullptr ? fxImages->GetDynamicEQTFTControlImages() : nullptr,
                              "DynEQ Frequency");
        band.mWidth = box(band.mColumn, images != nullptr ? images->GetDynEQWidthTFTControlImages() : nullptr,
                          "DynEQ Width");
        band.mThresholdMeter = new cDynamicsThresholdMeterWidget(-18432, 768, band.mColumn);
        band.mThresholdMeter->setObjectName(QStringLiteral("DynEQ Threshold Meter"));
        MakeMeter(band.mThresholdMeter, P::Named(P::DYN_EQ_THRESHOLD_METER_FORMAT, mName.c_str(), b),
                  P::METER_DYN_EQ_THRESHOLD + b, mUnitNumber);
        band.mSideChain = LatchingSwitch(band.mColumn,
                                         images != nullptr ? images->GetPravelSelfExtSideChainSwitch() : nullptr,
                                         "DynEQ Side Chain Switch");
        band.mSideChainPressArea = PressArea(band.mColumn, "DynEQ Side Chain Press Area");
        band.mWide = LatchingSwitch(band.mColumn,
                                    images != nullptr ? images->GetPravelWideSplitSideChainSwitch() : nullptr,
                                    "DynEQ Side Chain Wide Switch");
        band.mShade = Shade(band.mColumn);
        mPointControls[size_t(PRAVEL_POINT_DYN_EQ_WIDTH + b)] = band.mWidth;
        mPointControls[size_t(PRAVEL_POINT_DYN_EQ_FREQUENCY + b)] = band.mFrequency;
        mPointControls[size_t(PRAVEL_POINT_DYN_EQ_CUT_BOOST + b)] = band.mCutBoost;
        mPointControls[size_t(PRAVEL_POINT_DYN_EQ_THRESHOLD + b)] = band.mThreshold;
        mPointControls[size_t(PRAVEL_POINT_DYN_EQ_ABOVE_BELOW + b)] = band.mAboveBelow;
        mPointControls[size_t(PRAVEL_POINT_DYN_EQ_RELEASE + b)] = band.mRelease;
        mPointControls[size_t(PRAVEL_POINT_DYN_EQ_BAND_IN + b)] = band.mBandIn;
    }
    mMasterTrim = box(mOverviewSidePanel, images != nullptr ? images->GetMasterTrimTFTControlImages() : nullptr,
                      "Pravel Trim");
    mPointControls[PRAVEL_POINT_TRIM] = mMasterTrim;
    mMasterTrimImage = new cImageWidget(mOverviewSidePanel);
    mMasterTrimImage->setObjectName(QStringLiteral("Pravel Trim Image"));
    if (images != nullptr)
        mMasterTrimImage->SetImage(images->GetKiv6MasterTrim(), cImageWidget::STRETCHED);
    // Widgets are built for both sides, but only index 0 gets a meter driver in this method, for
    // the left input and output.
    for (size_t side = 0; side < 2; ++side)
    {
        mInMeterBack[side] = new cColouredWidget(mOverviewSidePanel, METER_BACK);
        mOutMeterBack[side] = new cColouredWidget(mOverviewSidePanel, METER_BACK);
        mInMeter[side] = new cMeterWidget(mInMeterBack[side]);
        mOutMeter[side] = new cMeterWidget(mOutMeterBack[side]);
        mInMeter[side]->Init(-12288, 0, cMeterWidget::SQUARE_THREE_COLOUR_METER, nullptr, 4608);
        mOutMeter[side]->Init(-12288, 0, cMeterWidget::SQUARE_THREE_COLOUR_METER, nullptr, 4608);
    }
    mInMeterWrapper[0] = MakeMeter(mInMeter[0], P::Named(P::LEFT_IN_METER_FORMAT, mName.c_str()), P::METER_INPUT,
                                   mUnitNumber);
    mOutMeterWrapper[0] = MakeMeter(mOutMeter[0], P::Named(P::LEFT_OUT_METER_FORMAT, mName.c_str()), P::METER_OUTPUT,
                                    mUnitNumber);

    mDynEQDragModeImage = new cImageWidget(mDynEQLowerPanel);
    mDynEQDragModeImage->setObjectName(QStringLiteral("DynEQ Drag Mode Image"));
    mDynEQDragModeImage->setGeometry(Scaled(13, 0, 90, 63));
    mDynEQDragModePressArea = PressArea(mDynEQDragModeImage, "DynEQ Drag Mode Press Area");
    // The area is a child of the image, so the image's rect() is already in the right coordinates.
    // The image's own geometry has to be set first, or the area would take on the default size.
    mDynEQDragModePressArea->setGeometry(mDynEQDragModeImage->rect());
    connect(mDynEQDragModePressArea, &cColouredWidget::Pressed, this, &cPravelControlForm::DynEQDragModePressed);
}

// Places the compressor controls. Columns repeat every 166 units and are 158 wide, leaving a gap
// of 8: band 0 starts at 120 and band 3 at 120 + 3 * 166 = 618, ending at 776 inside the 790-wide
// panel.
void cPravelControlForm::LayoutMultiBCompComponents()
{
    mMBCTypeSwitch->setGeometry(Scaled(13, 163, 90, 26));
    mMBCKneeSwitch->setGeometry(Scaled(13, 48, 90, 30));
    mMBCLinkSwitch->setGeometry(Scaled(13, 4, 38, 30));
    mMBCRelSwitch->setGeometry(Scaled(65, 4, 38, 30));
    for (int b = 0; b < BANDS; ++b)
    {
        sMBCBand &band = mMBC[size_t(b)];
        band.mColumn->setGeometry(Scaled(120 + 166 * b, 0, 158, 200));
        band.mThreshold->setGeometry(Scaled(5, 28, 68, 50));
        band.mThresholdMeter->setGeometry(Scaled(76, 15, 15, 75));
        band.mReductionMeterBack->setGeometry(Scaled(94, 15, 8, 75));
        // The backing must be placed first, since the meter is derived from its rectangle. The
        // inset is 2 real pixels on each side and is not scaled: at a scaling factor of 1 an 8 by
        // 75 backing holds a 4 by 71 meter.
        band.mReductionMeter->setGeometry(band.mReductionMeterBack->rect().adjusted(2, 2, -2, -2));
        band.mGain->setGeometry(Scaled(105, 7, 48, 40));
        band.mRatio->setGeometry(Scaled(105, 50, 48, 40));
        band.mSideChain->setGeometry(Scaled(9, 109, 66, 26));
        // Kept identical to the side chain switch's rectangle, so that the press area covers it
        // completely. Moving one means moving the other.
        band.mSideChainPressArea->setGeometry(Scaled(9, 109, 66, 26));
        band.mWide->setGeometry(Scaled(83, 109, 66, 26));
        band.mAttack->setGeometry(Scaled(9, 151, 66, 51));
        band.mRelease->setGeometry(Scaled(83, 151, 66, 51));
        band.mShade->setGeometry(Scaled(1, 1, 155, 197));
        // Relative to the band switch panel. Band 3 sits at 5 + 34 * 3 = 107 and ends at 141,
        // within the panel's height of 149.
        band.mBandIn->setGeometry(Scaled(0, 5 + 34 * b, 98, 34));
    }
}

// Places the dynamic EQ controls on the same column grid as the compressor, so the bands stay in
// line when the page changes. Some rectangles overlap on purpose of sharing one spot between a
// control and a switch, which works only while one of them is hidden.
void cPravelControlForm::LayoutDynEQ4Components()
{
    mMasterTrimImage->setGeometry(Scaled(33, 136, 50, 21));
    mMasterTrim->setGeometry(Scaled(33, 162, 50, 29));
    for (int b = 0; b < BANDS; ++b)
    {
        sDynEQBand &band = mDynEQ[size_t(b)];
        band.mColumn->setGeometry(Scaled(120 + 166 * b, 0, 158, 200));
        band.mWidth->setGeometry(Scaled(5, 32, 54, 41));
        band.mAboveBelow->setGeometry(Scaled(85, 5, 64, 32));
        band.mCutBoost->setGeometry(Scaled(90, 7, 64, 24));
        band.mThreshold->setGeometry(Scaled(85, 40, 68, 50));
        band.mThresholdMeter->setGeometry(Scaled(64, 15, 15, 75));
        band.mFrequency->setGeometry(Scaled(5, 155, 75, 27));
        band.mRelease->setGeometry(Scaled(51, 163, 56, 26));
        band.mSideChain->setGeometry(Scaled(9, 109, 66, 26));
        band.mSideChainPressArea->setGeometry(Scaled(9, 109, 66, 26));
        band.mWide->setGeometry(Scaled(83, 109, 66, 26));
        band.mShade->setGeometry(Scaled(1, 1, 155, 197));
        band.mBandIn->setGeometry(Scaled(0, 5 + 34 * b, 98, 34));
    }
}

// Links the compressor's points in the order of the table, which is also the order they take in
// mLinkOrder. Each entry is a first point and a count, so {PRAVEL_POINT_MBC_FREQ_1, 3} links that
// point and the two after it.
void cPravelControlForm::CreateMultiBCompControls()
{
    const int order[][2] = {{PRAVEL_POINT_MBC_FREQ_1, 3}, {PRAVEL_POINT_MBC_BAND_IN, 4},
                            {PRAVEL_POINT_MBC_GAIN, 4},   {PRAVEL_POINT_MBC_RATIO, 4},
                            {PRAVEL_POINT_MBC_THRESHOLD, 4}, {PRAVEL_POINT_MBC_SLOPE, 3},
                            {PRAVEL_POINT_MBC_ATTACK, 4}, {PRAVEL_POINT_MBC_RELEASE, 4}};
    for (const auto &run : order)
        for (int p = run[0]; p < run[0] + run[1]; ++p)
            LinkPoint(p);
}

// Does the same for the dynamic EQ and the trim. Bypass is missing from both tables because
// CreateFrame has already linked it; listing it again would build a second wrapper for the same
// control.
void cPravelControlForm::CreateDynEQ4Controls()
{
    const int order[][2] = {{PRAVEL_POINT_DYN_EQ_RELEASE, 4},     {PRAVEL_POINT_DYN_EQ_ABOVE_BELOW, 4},
                            {PRAVEL_POINT_DYN_EQ_CUT_BOOST, 4},   {PRAVEL_POINT_DYN_EQ_THRESHOLD, 4},
                            {PRAVEL_POINT_DYN_EQ_FREQUENCY, 4},   {PRAVEL_POINT_DYN_EQ_WIDTH, 4},
                            {PRAVEL_POINT_TRIM, 1},               {PRAVEL_POINT_DYN_EQ_BAND_IN, 4}};
    for (const auto &run : order)
        for (int p = run[0]; p < run[0] + run[1]; ++p)
            LinkPoint(p);
}

// Gives one registered control its driver, links it to the unit and finishes the set-up its kind
// of widget needs. The point must be a valid index, as it is used here without a range check. Call
// it once per point: a second call would replace the stored wrapper and add the point to
// mLinkOrder again.
void cPravelControlForm::LinkPoint(int point)
{
    using namespace PravelControlFormDetail;
    cUserControl *control = mPointControls[size_t(point)];
    if (control == nullptr)
        return;
    const sPravelParamTypeRecord &record = cDynamicsProgramDefines::GetParameterTypeForParamPoint(point);
    const std::string name = P::ParamControlName(mName, point);
    cUserControlDriverWrapper *wrapper = nullptr;
    // Ratio and width are driven from tables of represented data, so they take a different wrapper
    // from the points that have a format, a minimum and a maximum in their record.
    const bool ratio = point >= PRAVEL_POINT_MBC_RATIO && point < PRAVEL_POINT_MBC_RATIO + BANDS;
    const bool width = point >= PRAVEL_POINT_DYN_EQ_WIDTH && point < PRAVEL_POINT_DYN_EQ_WIDTH + BANDS;
    if (ratio || width)
    {
        const int band = point - (ratio ? PRAVEL_POINT_MBC_RATIO : PRAVEL_POINT_DYN_EQ_WIDTH);
        // The outer EQ bands, 0 and 3, use the shelf width table and the inner bands 1 and 2 the
        // normal one. For example, PRAVEL_POINT_DYN_EQ_WIDTH + 3 gives band 3 and so the shelf
        // table. For a ratio point the band plays no part, as one table serves all bands.
        const sRepresentedData *data = ratio                        ? cFXGUIIdentity::GetMBCRatioRepresentedData()
                                       : (band == 0 || band == 3) ? cFXGUIIdentity::GetDynEQ4ShelfWidthRepresentedData()
                                                                  : cFXGUIIdentity::GetDynEQ4WidthRepresentedData();
        wrapper = new cUserControlDataRepresenter(control, name.c_str(), data, GetExternalControllerManager(),
                                                  cUserControl::LINEAR, true, nullptr);
    }
    else
    {
        wrapper = new cUserControlDriverWrapper(sFXCCFormat::GetJTCCFormat(record.mFormat), control, name.c_str(),
                                                record.mMinimum, record.mMaximum, false, GetExternalControllerManager(),
                                                IsDelta(point) ? cUserControl::DELTA : cUserControl::LINEAR);
    }
    // Stored even when there is no client to link to, so GetPointWrapper still finds a wrapper for
    // a control that has no target.
    mPointWrappers[size_t(point)] = wrapper;
    mLinkOrder.push_back(point);
    LinkTarget(wrapper, point);
    // Value widgets and switches need different finishing steps. A control that is neither keeps
    // just its wrapper and link.
    if (auto *value = qobject_cast<cValueWidgetBase *>(control))
    {
        // Ratio and width are left out because their wrapper was built from represented data
        // rather than from a format.
        if (!ratio && !width)
            value->ConnectToValueInterpreter(wrapper->GetValueInterpreter());
        // Crossovers keep their default size policy and are not tied to the external control
        // state. The EQ frequencies get the fixed size policy but are likewise not tied to that
        // state.
        const bool crossover = point >= PRAVEL_POINT_MBC_FREQ_1 && point <= PRAVEL_POINT_MBC_FREQ_3;
        const bool frequency = point >= PRAVEL_POINT_DYN_EQ_FREQUENCY && point < PRAVEL_POINT_DYN_EQ_FREQUENCY + BANDS;
        if (!crossover)
            value->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        if (!crossover && !frequency)
            value->ConnectTextDisplayToExternalControlState();
    }
    else if (auto *userSwitch = qobject_cast<cUserControlSwitch *>(control))
        userSwitch->SetStateMapForLinearOffsetParam(record);
}

// Attaches a wrapper to the client's parameter for this point. Without a client it does nothing,
// leaving the control present but unlinked.
void cPravelControlForm::LinkTarget(cUserControlDriverWrapper *wrapper, int point)
{
    if (mClient == nullptr)
        return;
    // Zero-filled, so the path starts out as an empty string. The client writes into it without
    // being told its length, so OBJECT_PATH_SIZE has to cover the longest path with its
    // terminator.
    char target[OBJECT_PATH_SIZE] = {};
    mClient->GetCCNameToLinkTo(target, UWORD(point));
    // The range is linked before the value, both on the same target object but through different
    // parameters.
    wrapper->LinkRange(target, mClient->GetCCRangeParamToLinkTo(UWORD(point)), 0);
    wrapper->Link(target, mClient->GetCCValueParamToLinkTo(UWORD(point)), 0, true);
}

// Returns null for a point outside the table, such as -1 or NUMBER_OF_PRAVEL_PARAM_POINTS, and
// also for a valid point with no control registered, so callers must test the result.
cUserControl *cPravelControlForm::GetPointControl(int point) const
{
    return point >= 0 && point < NUMBER_OF_PRAVEL_PARAM_POINTS ? mPointControls[size_t(point)] : nullptr;
}

// Has the same limits as GetPointControl, and in addition finds a wrapper only after LinkPoint has
// run for that point.
cUserControlDriverWrapper *cPravelControlForm::GetPointWrapper(int point) const
{
    return point >= 0 && point < NUMBER_OF_PRAVEL_PARAM_POINTS ? mPointWrappers[size_t(point)] : nullptr;
}

// Adds the listen overlays and must run after both layout methods, because the size is copied once
// from each column and does not follow later changes.
void cPravelControlForm::CreateListenHighlights()
{
    const double s = cScreenScaling::GetScalingFactor();
    // Rounded to the nearest pixel: a scaling factor of 1.25 gives an icon of 300 by 50.
    const QSize icon(qRound(240 * s), qRound(40 * s));
    // One overlay of its band column's size per band point.
    const auto listen = [&icon](QWidget *column, int point) {
        auto *highlight = new cListenHighlightWidget(column, eMonitorSourcePoint(point), QStringLiteral("Listen"));
        highlight->setGeometry(column->rect());
        highlight->setFixedSize(column->size());
        highlight->SetIndicatorIconSize(icon);
        highlight->ConnectToListenManager();
        return highlight;
    };
    for (int b = 0; b < BANDS; ++b)
    {
        // The monitor points are consecutive per section: with four bands the compressor uses 16
        // to 19 and the dynamic EQ 20 to 23. A fifth band would make the compressor run into the
        // EQ's first point.
        mMBC[size_t(b)].mListen = listen(mMBC[size_t(b)].mColumn, 16 + b);
        mDynEQ[size_t(b)].mListen = listen(mDynEQ[size_t(b)].mColumn, 20 + b);
    }
}
