// The FX screen's bottom strip: each unit's send, unit, return, current-mix
// and insert panels, which of them show for the selected unit, the
// direct-output and current-mix texts and the FX return PEQ popup.
#include "TouchScreen/Forms/Metering/FXForm.h"

#include "Common/Misc/FaderLookup.h"
#include "Constants/FaderMeterLookups.h"
#include "Constants/MeterPoints.h"
#include "Constants/StyleKeys.h"
#include "QVTCommon/Protocol/FXControlUnitProtocol.h"
#include "QVTCommon/Protocol/FXRackScreenProtocol.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "QVTCommon/Protocol/CopyPasteResetProtocol.h"
#include "QVTQtGUIComponents/CPRHighlightWidget.h"
#include "QVTQtGUIComponents/FaderStyles.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/RotaryImages.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StereoReadyMeterContainer.h"
#include "QVTQtGUIComponents/StereoReadyMeterDriverWrapper.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QVTQtGUIComponents/SwitchableColouredPanel.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"
#include "QtGUIComponents/Widgets/FaderWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/TwinTextLayout.h"
#include "QtGUIComponents/Widgets/TwinTextWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Metering/FXInsertControlForm.h"
#include "TouchScreen/Forms/Metering/FXLibraryForm.h"
#include "TouchScreen/Forms/Metering/FXPEQObject.h"

#include <QCoreApplication>
#include <QSignalMapper>

#include <cstdio>

namespace FXFormBottomPanelsDetail
{
// The two limits are consistent with 256 steps to the decibel and 0 dB at 0x8000: 0x8000 - 40 *
// 256 gives 0x5800, and 0x8000 + 10 * 256 gives 0x8A00. A new limit has to be worked out on the
// same scale.
constexpr UWORD SEND_LEVEL_MIN = 0x5800; // -40 dB
constexpr UWORD SEND_LEVEL_MAX = 0x8A00; // +10 dB
constexpr int FADER_KNOB_HEIGHT = 25;

// The name of a direct output source point, as the direct output menu
// lists it; empty for a point it does not offer.
QString DirectOutSourceName(UBYTE point)
{
    // The table is searched in order and the first matching id wins. The Latin-1 copy of the name
    // is a temporary that lives until the translate call returns, so its pointer must not be kept
    // beyond this statement.
    for (const sPickOffPointName &choice : DIRECT_OUT_SOURCE_CHOICES)
        if (choice.mId == point)
            return QCoreApplication::translate(AUDIO_SOURCE_POINTS_CONTEXT, choice.mName.toLatin1().constData());
    // With an empty name the caller's line still appears, as the word "Source:" with nothing after
    // it.
    return QString();
}

QString Tr(const char *text, const char *comment = nullptr)
{
    // These helpers are free functions without a tr() of their own, so the context is given by
    // hand. It has to stay the class name for the strings to be looked up together with the form's
    // own.
    return QCoreApplication::translate("cFXForm", text, comment);
}

QString Common(const char *text, const char *comment)
{
    // Looks up wording held in a shared context instead of the form's. The comment takes part in
    // the lookup as Qt's disambiguation, so it has to be kept in step with the translations just
    // like the text.
    return QCoreApplication::translate("cUICommonTr", text, comment);
}

QRect Scaled(int x, int y, int w, int h) { return cQVTScreenScaling::GetScaledGeometry(x, y, w, h); }

cTextDisplay *Text(QWidget *panel, const QString &text, const QRect &rect)
{
    auto *display = new cTextDisplay(text, cTouchScreenFontManager::Instance()->mLabelStyle, panel);
    display->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    display->setGeometry(rect);
    return display;
}

cStyledPanel *Panel(QWidget *parent)
{
    auto *panel = new cStyledPanel(parent);
    panel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    // The strips of all sixteen units exist side by side as children of the form. Starting hidden
    // keeps them from appearing together when the form is shown; ResetBottomPanels later reveals
    // those of the selected unit.
    panel->hide();
    return panel;
}

// A latching switch in a captioned component.
cLabeledComponent *Switch(QWidget *panel, const char *style, const QString &caption, const QRect &rect,
                          cSwitchWidget *&widget)
{
    // The inner switch goes back through `widget` because the caller still has to bind a net
    // driver to it, while the returned component is what gets placed, shown and hidden.
    widget = new cSwitchWidget(nullptr);
    SetSwitchStyleAndFonts(widget, QLatin1String(style));
    widget->setFixedSize(Scaled(0, 0, 40, 28).size());
    auto *component = new cLabeledComponent(caption, cTouchScreenFontManager::Instance()->mSmallLabelStyle, widget, panel);
    component->setGeometry(rect);
    return component;
}

cStereoReadyMeterContainer *Meter(QWidget *panel, int x)
{
    auto *meter = new cStereoReadyMeterContainer(panel);
    meter->Init(-12288, 0);
    meter->ShowScaleNumbers(true);
    meter->setGeometry(Scaled(x, 22, 16, 132));
    return meter;
}

bool OneOf(int value, std::initializer_list<int> values)
{
    // A plain linear search, used for the short lists of source and target type numbers that
    // decide the layout.
    for (int v : values)
        if (v == value)
            return true;
    return false;
}

// Where the unit's output goes, or 0.
int OutputTarget(const cFXUnit *unit)
{
    // The unit's first send point is where its audio leaves, and the receive point it feeds is the
    // destination. The 0 returned for an unrouted output is in none of the target lists tested
    // below, so an unrouted unit counts as having no controllable destination.
    const cAudioReceivePoint *point = unit->GetPrimaryReceivePointForFirstAudioSendPoint();
    return point != nullptr ? int(point->GetTargetType()) : 0;
}
} // namespace FXFormBottomPanelsDetail

void cFXForm::InitBottomPanels()
{
    using namespace FXFormBottomPanelsDetail;
    // The library form is shared by all units, so it is made once, outside the loop.
    mLibraryForm = new cFXLibraryForm(FXControlUnitProtocol::FX_SCREEN_HOST, 130, 162, *this, this);
    AddChildForm(mLibraryForm);
    for (int i = 0; i < NUMBER_OF_FX_UNITS; ++i)
    {
        sUnitStrip &strip = mStrips[size_t(i)];
        // The panels of a strip have to exist before CreateBottomPanelComponents runs, since
        // CreateUnitStrip puts its widgets into them and calls into the insert panel.
        strip.mSendPanel = Panel(this);
        strip.mUnitPanel = Panel(this);
        strip.mReturnPanel = Panel(this);
        strip.mCurrentMixPanel = Panel(this);
        strip.mInsertPanel = new cFXInsertControlForm(this, false);
        AddChildForm(strip.mInsertPanel);
        strip.mInsertPanel->hide();
    }
    CreateBottomPanelComponents();
}

void cFXForm::CreateBottomPanelComponents()
{
    // A unit's PEQ popup can be opened from two places, the button in its unit panel and the one
    // in its insert panel. Both senders are mapped to the same zero-based unit index, so a single
    // slot serves all of them.
    auto *mapper = new QSignalMapper(this);
    for (int i = 0; i < NUMBER_OF_FX_UNITS; ++i)
    {
        // This has to come before the connections, because the PEQ button is created in here.
        CreateUnitStrip(i);
        sUnitStrip &strip = mStrips[size_t(i)];
        // The empty qOverload picks the map() that takes no argument and identifies the unit by
        // the sender, which is why setMapping is needed for the button and the insert panel alike.
        connect(strip.mPEQButton, &cSwitchWidget::Pressed, mapper, qOverload<>(&QSignalMapper::map));
        mapper->setMapping(strip.mPEQButton, i);
        connect(strip.mInsertPanel, &cFXInsertControlForm::FXUnitPEQPressed, mapper,
                qOverload<>(&QSignalMapper::map));
        mapper->setMapping(strip.mInsertPanel, i);
    }
    connect(mapper, &QSignalMapper::mappedInt, this, &cFXForm::PEQButtonPressedRequested);
}

void cFXForm::CreateUnitStrip(int i)
{
    using namespace FXFormBottomPanelsDetail;
    namespace P = FXRackScreenProtocol;
    // Builds the whole strip even when the rack has no unit at this index. Texts then start empty
    // and the unit's signals are not connected, but the widget pointers are set, so code that
    // loops over the strips needs no null checks.
    sUnitStrip &strip = mStrips[size_t(i)];
    cFXUnit *unit = Unit(i);
    // Net object names count units from one while the arrays count from zero: the strip at index 0
    // binds to names carrying the number 1.
    const int n = i + 1;
    // Makes a control's net name in three steps: the unit number is put into the panel's format,
    // the control is joined to that, and the prefix for this touch screen type is applied. The
    // result is a std::string because the buffers are local. Callers that pass its c_str() rely on
    // the temporary lasting until the end of the constructor call.
    const auto name = [this](const char *panel, int number, const char *control) {
        char prefix[OBJECT_PATH_SIZE];
        std::snprintf(prefix, sizeof prefix, panel, number);
        char full[OBJECT_PATH_SIZE];
        std::snprintf(full, sizeof full, FXRackScreenProtocol::CONTROL_NAME, prefix, control);
        return std::string(ApplyPrefix(GetTouchScreenType(), full).mName);
    };
    const sFontStyle &label = cTouchScreenFontManager::Instance()->mLabelStyle;
    const int flags = int(GetControlFlags());
    cExternalControllerManagerBase *manager = GetExternalControllerManager();
    // Shared by the send and return faders. The driver has to be made before the value box, which
    // takes the driver's value interpreter to turn the fader's position into text. The result has
    // no parent yet, so the caller has to place it in a panel.
    const auto fader = [&](cUserControlDriverWrapper *&driver, const std::string &driverName) {
        auto *widget = new cFaderWidget(flags, nullptr);
        cFaderStyles::SetFaderStyle(widget, FADER_STYLE_DEFAULT);
        // The knob height is scaled by way of a 100-unit square to keep two digits of the factor
        // in whole numbers. If 100 scales to 150, the height is 25 * 150 / 100 = 37, rounded down.
        widget->SetFaderKnobHeight(int(FADER_KNOB_HEIGHT * cQVTScreenScaling::GetScaledGeometry(0, 0, 100, 100).height() / 100));
        widget->setMinimumSize(Scaled(0, 0, 30, 63).size());
        widget->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::MinimumExpanding);
        driver = new cUserControlDriverWrapper(&CC_FORMAT_GAIN_DB_1DP, widget, driverName.c_str(), &FADER_LOOKUP, manager);
        auto *withValue = new cWidgetWithValue(widget, driver->GetValueInterpreter(), label, 4, LABEL_ALIGNMENT_BELOW);
        withValue->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        withValue->setFixedSize(Scaled(0, 0, 60, 114).size());
        return withValue;
    };

    // Send panel.
    QWidget *send = strip.mSendPanel;
    strip.mSendTitle = Text(send, unit != nullptr ? unit->GetFirstSourceName() : QString(), Scaled(5, 3, 208, 18));
    cSwitchWidget *sendPAFL = nullptr;
    cSwitchWidget *sendMute = nullptr;
    strip.mSendPAFL = Switch(send, "LATCHING_GREY_YELLOW", Tr("PAFL"), Scaled(13, 110, 40, 47), sendPAFL);
    strip.mSendMeter = Meter(send, 67);
    strip.mSendMute = Switch(send, "LATCHING_GREY_RED", Tr("Mute"), Scaled(98, 110, 40, 47), sendMute);
    // The fader's caption is a text display of its own because ResetBottomPanels changes it with
    // the kind of source.
    strip.mSendFaderLabel = new cTextDisplay(QString(), label, nullptr);
    strip.mSendFaderLabel->SetAlignment(Qt::AlignCenter);
    cWidgetWithValue *sendFader = fader(strip.mSendFaderDriver, name(P::SEND_PANEL, n, P::FADER));
    strip.mSendFader = new cLabeledComponent(strip.mSendFaderLabel, sendFader, send);
    strip.mSendFader->setGeometry(Scaled(150, 22, 60, 132));
    // The lines sit 20 units apart, at y 25, 45 and 65, and reach from x 10 to 128. That crosses
    // the meter's usual place at x 67, so the meter is moved aside while they show.
    for (int line = 0; line < 3; ++line)
        strip.mDirectOutLines[size_t(line)] = Text(send, QString(), Scaled(10, 25 + 20 * line, 118, 16));
    strip.mSendPAFLDriver = new cSwitchControlDriverWrapper(sendPAFL, name(P::SEND_PANEL, n, P::PAFL).c_str());
    strip.mSendMuteDriver = new cSwitchControlDriverWrapper(sendMute, name(P::SEND_PANEL, n, P::MUTE).c_str());
    strip.mSendMeterDriver =
        new cStereoReadyMeterDriverWrapper(strip.mSendMeter, name(P::SEND_PANEL, n, P::METER).c_str());
    // The title was filled from the unit when it was created, and this keeps it current when the
    // source is renamed or changed.
    if (unit != nullptr)
        connect(unit, &cFXUnit::FirstReceivePointNameChanged, strip.mSendTitle, &cTextDisplay::SetText);

    // Unit panel.
    QWidget *unitPanel = strip.mUnitPanel;
    Text(unitPanel, Tr("FX Unit"), Scaled(5, 3, 70, 18));
    Text(unitPanel, Tr("Output"), Scaled(5, 23, 70, 16));
    // The indicator is 4 units larger than the button in both directions and the button sits at
    // (2, 2), which leaves a 2-unit frame of the indicator visible around it.
    strip.mPEQIndicator = new cSwitchableColouredPanel(unitPanel, QColor(255, 255, 0), QColor(180, 180, 180));
    strip.mPEQIndicator->setFixedSize(Scaled(0, 0, 55 + 4, 30 + 4).size());
    strip.mPEQIndicator->move(Scaled(10, 64, 1, 1).topLeft());
    strip.mPEQButton = new cSwitchWidget(strip.mPEQIndicator);
    SetSwitchStyleAndFonts(strip.mPEQButton, QStringLiteral("LATCHING_GREY_GREEN"));
    strip.mPEQButton->SetLabelText(Common("PEQ", "Processing control"));
    strip.mPEQButton->setGeometry(Scaled(2, 2, 55, 30));
    // The PEQ-in state drives the frame and not the button. The button's own latch tells whether
    // the popup is open, so the two can differ: the PEQ may be in while its popup is closed. The
    // net name belongs to the send panel although the widget sits in the unit panel.
    strip.mPEQInDriver =
        new cSwitchControlDriverWrapper(strip.mPEQIndicator, name(P::SEND_PANEL, n, P::PEQ_IN).c_str());
    strip.mPEQPopup = new cFXPEQObject(this, UBYTE(i));
    // Copying, pasting or resetting an FX return's PEQ picks its unit here.
    unitPanel->resize(Scaled(0, 0, 80, 162).size());
    // The overlay's object name uses the zero-based index, unlike the net names above.
    strip.mPEQHighlight =
        cCPRHighlightWidget::MakeOverlay(unitPanel, CPR_TARGET_FX_PEQ, Scaled(0, 0, 240, 40).size(),
                                         QStringLiteral("mCPRFXUnitPEQHighlightWidget[%1]").arg(i));
    // Ties the highlight to the FX return strip with the same zero-based number as the unit.
    strip.mPEQHighlight->SetChannelLocked(sChannelStripKey{FX_RETURN_CHANNEL, UBYTE(i)});

    // Return panel.
    QWidget *ret = strip.mReturnPanel;
    auto *titleHolder = new QWidget(ret);
    // Lets the panel's styled background show through the holder, which exists just to carry the
    // layout of the two texts.
    titleHolder->setAttribute(Qt::WA_TranslucentBackground);
    titleHolder->setGeometry(Scaled(5, 3, 208, 18));
    // The destination's name and its suffix on one baseline.
    strip.mReturnTitle =
        new cTextDisplay(unit != nullptr ? unit->GetPrimaryDestinationName() : QString(), label, titleHolder);
    strip.mReturnTitle->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    strip.mReturnSuffix =
        new cTextDisplay(QString(), cTouchScreenFontManager::Instance()->mSmallLabelStyle, titleHolder);
    strip.mReturnSuffix->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto *titleLayout = new cTwinTextLayout(titleHolder);
    titleLayout->SetTextDisplays(strip.mReturnTitle, strip.mReturnSuffix, cUIUtility::ALIGN_LEFT);
    if (unit != nullptr)
        connect(unit, &cFXUnit::FirstSendPointsPrimaryRecievePointsParentBasedNameChanged, strip.mReturnTitle,
                &cTextDisplay::SetText);
    cSwitchWidget *returnPAFL = nullptr;
    cSwitchWidget *returnMute = nullptr;
    strip.mReturnPAFL = Switch(ret, "LATCHING_GREY_YELLOW", Tr("PAFL"), Scaled(13, 110, 40, 47), returnPAFL);
    strip.mReturnMeter = Meter(ret, 68);
    strip.mReturnMute = Switch(ret, "LATCHING_GREY_RED", Tr("Mute"), Scaled(98, 110, 40, 47), returnMute);
    strip.mReturnFader = fader(strip.mReturnFaderDriver, name(P::RETURN_PANEL, n, P::FADER));
    // Unlike the send fader, which is handed to a labelled component, this one stands alone and
    // has to be given its panel here.
    strip.mReturnFader->setParent(ret);
    strip.mReturnFader->setGeometry(Scaled(150, 43, 60, 114));
    strip.mReturnPAFLDriver =
        new cSwitchControlDriverWrapper(returnPAFL, name(P::RETURN_PANEL, n, P::PAFL).c_str());
    strip.mReturnMuteDriver =
        new cSwitchControlDriverWrapper(returnMute, name(P::RETURN_PANEL, n, P::MUTE).c_str());
    strip.mReturnMeterDriver =
        new cStereoReadyMeterDriverWrapper(strip.mReturnMeter, name(P::RETURN_PANEL, n, P::METER).c_str());

    // Current-mix panel.
    QWidget *mix = strip.mCurrentMixPanel;
    strip.mCurrentMixCaption = Text(mix, Tr("Current Mix"), Scaled(5, 3, 93, 18));
    strip.mCurrentMixLines[0] = Text(mix, QString(), Scaled(5, 23, 93, 16));
    strip.mCurrentMixLines[1] = Text(mix, QString(), Scaled(5, 39, 93, 16));
    strip.mSendLevelRotary = new cRotaryWidget(flags, nullptr);
    strip.mSendLevelRotary->SetStandardSize(cRotaryWidget::ROTARY_SIZE_40);
    strip.mSendLevelRotary->setFixedSize(Scaled(0, 0, 50, 40).size());
    // The image set may be absent; the rotary then goes without the grey pot images and the
    // remaining styling still applies.
    if (cRotaryImages *images = cRotaryImages::Held())
        strip.mSendLevelRotary->SetAffinePotImages(images->GetGreyRotary(cRotaryWidget::ROTARY_SIZE_40), false);
    strip.mSendLevelRotary->SetIndicatorStyle(cRotaryWidget::ARC_FROM_MINIMUM);
    strip.mSendLevelRotary->SetRadialInset(1.5f);
    strip.mSendLevelRotary->SetColour(QColor(255, 0, 0));
    strip.mSendLevelRotary->EnableExternalControlEffect(true);
    strip.mSendLevel = new cLabeledComponent(Tr("Send level"), label, strip.mSendLevelRotary, mix);
    strip.mSendLevel->setGeometry(Scaled(5, 70, 93, 70));
    // The faders above take their law from FADER_LOOKUP; this control is given a minimum and a
    // maximum instead, so it covers -40 dB to +10 dB.
    strip.mSendLevelDriver = new cUserControlDriverWrapper(
        &CC_FORMAT_GAIN_DB_1DP, strip.mSendLevelRotary,
        name(P::CURRENT_MIX_PANEL, n, P::CURRENT_MIX_SEND_LEVEL).c_str(), SEND_LEVEL_MIN, SEND_LEVEL_MAX, true,
        manager, cUserControl::eContinuousControllerType(1));

    // Insert panel.
    char insertName[OBJECT_PATH_SIZE];
    // The insert panel receives the numbered panel name and not a finished control name, so the
    // `name` helper is not used here.
    std::snprintf(insertName, sizeof insertName, P::INSERT_PANEL, n);
    strip.mInsertPanel->CreateComponents(insertName);
    if (unit != nullptr)
        strip.mInsertPanel->SetFXUnit(unit, nullptr);
}

void cFXForm::ResetBottomPanels()
{
    using namespace FXFormBottomPanelsDetail;
    // Lays out the strip of the selected unit alone. Panels of other units are not touched, so
    // they have to be hidden elsewhere when the selection changes.
    cFXUnit *unit = Unit(mSelectedUnit);
    if (unit == nullptr)
        return;
    sUnitStrip &strip = mStrips[mSelectedUnit];
    const auto routing = {static_cast<QWidget *>(strip.mSendPanel), static_cast<QWidget *>(strip.mUnitPanel),
                          static_cast<QWidget *>(strip.mReturnPanel), static_cast<QWidget *>(strip.mCurrentMixPanel)};
    // Runs on every reset that ends in the insert layout, even if the panel is already on screen,
    // so that it is set to the unit again.
    const auto showInsert = [&] {
        strip.mInsertPanel->AboutToShowForm();
        strip.mInsertPanel->show();
        strip.mInsertPanel->Reset(unit, nullptr);
    };
    // The source is found by going backwards from the unit's first input to the send point that
    // feeds it. Having no such point is treated like a muted channel, which leads to the second
    // input being tried below.
    const cAudioSendPoint *source = unit->GetSendPointForFirstAudioReceivePoint();
    const int type = source != nullptr ? int(source->GetSourceType()) : int(SOURCE_MUTED_CHANNEL);
    if (type != SOURCE_MUTED_CHANNEL && cFXUnit::IsSourceAvailable(source))
    {
        // These source types get the four routing panels, and the list in the next branch gets the
        // insert panel. An available type in neither list leaves the panels as they were, so a new
        // source type has to be added to one of them.
        if (OneOf(type, {0, 2, 3, 4, 7, 12, 13, 14, 15, 16, 17, 18, 28, 29}))
        {
            strip.mInsertPanel->hide();
            // Type 14, for example, falls in the 12 to 18 range and shows PAFL, mute, meter and
            // fader, while type 3 counts as a socket and hides the meter.
            const bool mixOrSend = (type >= 12 && type <= 18) || type == SOURCE_FX_SEND;
            const bool direct = type == SOURCE_INPUT_DIRECT_OUT;
            const bool socket = type <= 4;
            strip.mSendPAFL->setVisible(mixOrSend);
            strip.mSendMute->setVisible(mixOrSend);
            strip.mSendMeter->setVisible(!socket);
            // One meter serves both layouts, so its place is set each time. At x 130 and 16 units
            // wide it fits between the direct-output lines, which end at 128, and the fader at
            // 150.
            strip.mSendMeter->move(Scaled(direct ? 130 : 67, 22, 1, 1).topLeft());
            for (cTextDisplay *line : strip.mDirectOutLines)
                line->setVisible(direct);
            strip.mSendFaderLabel->SetText(direct ? Common("Trim", "Processing control") : QStringLiteral(" "));
            strip.mSendFader->setVisible(mixOrSend || direct);
            // The controls are decided before the panels are shown. Qt remembers that a child was
            // hidden explicitly, so showing its panel does not bring it back.
            SetCurentMixComponentsVisible();
            for (QWidget *panel : routing)
                panel->show();
        }
        else if (OneOf(type, {8, 9, 21, 22, 23, 24, 25, 26, 27}))
        {
            for (QWidget *panel : routing)
                panel->hide();
            showInsert();
        }
    }
    else
    {
        // The first input has no usable source, but the unit may still be an insert fed through
        // its second input. The -1 for a missing source matches no list and so leads to everything
        // being hidden.
        const cAudioReceivePoint *second = unit->GetAudioReceivePoint(1);
        const cAudioSendPoint *secondSource = second != nullptr ? second->GetSendPoint() : nullptr;
        const int secondType = secondSource != nullptr ? int(secondSource->GetSourceType()) : -1;
        if (OneOf(secondType, {8, 9, 21, 22, 23, 24, 25, 26, 27}) && cFXUnit::IsSourceAvailable(secondSource))
        {
            // The unit panel keeps its state.
            strip.mSendPanel->hide();
            strip.mReturnPanel->hide();
            strip.mCurrentMixPanel->hide();
            showInsert();
        }
        else
        {
            for (QWidget *panel : routing)
                panel->hide();
            strip.mInsertPanel->hide();
        }
    }
    // The multiple-target check is skipped when IsFXReturnShort holds, and the suffix is then
    // cleared.
    const bool multiple = !unit->IsFXReturnShort() && unit->CheckIfMultipleTargets();
    strip.mReturnSuffix->SetText(multiple ? Tr(" (Multiple)") : QString());
    // The return controls need a destination they can act on. This list contains all the target
    // types SetCurentMixComponentsVisible accepts, plus 26, 27, 29, 30 and 31: an output to type
    // 26 shows the return fader but no send level. An unrouted output gives 0 and hides all four.
    const bool linked = OneOf(OutputTarget(unit), {8, 12, 23, 24, 26, 27, 29, 30, 31, 38, 39, 40});
    for (QWidget *control : std::initializer_list<QWidget *>{strip.mReturnPAFL, strip.mReturnMeter, strip.mReturnMute,
                                                             strip.mReturnFader})
        control->setVisible(linked);
}

bool cFXForm::IsCurrentMixChannelTypeRelivantForFXSendLevel() const
{
    // A stereo mix's send level belongs to its left half.
    if (mCurrentMix == nullptr || (mCurrentMix->IsStereo() && !mCurrentMix->IsLeftHandSide()))
        return false;
    // The test is a range over the strip type enumeration, both ends included, so it depends on
    // the order of the enumerators. A type inserted between the two would be accepted as well.
    const int type = mCurrentMix->GetStripType();
    return type >= MONO_AUX_CHANNEL && type <= STEREO_FX_SEND_CHANNEL;
}

void cFXForm::SetCurentMixComponentsVisible()
{
    using namespace FXFormBottomPanelsDetail;
    cFXUnit *unit = Unit(mSelectedUnit);
    sUnitStrip &strip = mStrips[mSelectedUnit];
    // Three things have to hold: there is a unit, the current mix is one that takes FX sends, and
    // the unit's output goes to a target that has a level into that mix.
    const bool visible = unit != nullptr && IsCurrentMixChannelTypeRelivantForFXSendLevel() &&
                         OneOf(OutputTarget(unit), {8, 12, 23, 24, 38, 39, 40});
    for (QWidget *widget : std::initializer_list<QWidget *>{strip.mCurrentMixCaption, strip.mCurrentMixLines[0],
                                                            strip.mCurrentMixLines[1], strip.mSendLevel})
        widget->setVisible(visible);
    // A rotary that can no longer be seen asks to be disconnected, so that nothing keeps working a
    // hidden control.
    if (!visible)
        strip.mSendLevelRotary->PublicRequestDisconnection();
}

void cFXForm::MixChannelChanged(cChannel *channel)
{
    // A null channel is let through even when the current one is null already. The QPointer clears
    // itself when its channel is destroyed, and the links made for that channel still have to be
    // removed.
    if (channel == mCurrentMix && channel != nullptr)
        return;
    // A mix that was not relevant was not connected, and disconnecting it simply finds nothing.
    // For a destroyed channel Qt has already dropped the connection.
    if (mCurrentMix != nullptr)
        disconnect(mCurrentMix, &cChannel::ChannelNameChanged, this, &cFXForm::CurrentMixChannelNameChanged);
    // The old links go before the new channel is stored and linked. All units are handled, not
    // just the selected one, so choosing another unit needs no relinking for the mix.
    for (sUnitStrip &strip : mStrips)
        cFXRackLinks::RemoveLinks(strip.mCurrentMixLinks);
    // Has to be set before the relevance test below, which reads this member.
    mCurrentMix = channel;
    if (IsCurrentMixChannelTypeRelivantForFXSendLevel())
    {
        for (int n = 0; n < NUMBER_OF_FX_UNITS; ++n)
            if (cFXUnit *unit = Unit(n))
                CreateCurrentMixSendAssignments(unit);
        connect(mCurrentMix, &cChannel::ChannelNameChanged, this, &cFXForm::CurrentMixChannelNameChanged);
        CurrentMixChannelNameChanged();
    }
    // Also hides the texts of the previous mix, which are not rewritten when the new one is not
    // relevant. It acts on the selected unit; another unit's strip is brought up to date by
    // ResetBottomPanels when it gets the routing layout.
    SetCurentMixComponentsVisible();
}

void cFXForm::CurrentMixChannelNameChanged()
{
    if (mCurrentMix == nullptr)
        return;
    // The first line is the kind of mix with its number counted from one, so strip number 4 reads
    // as 5. Main channels have descriptions of their own and get no number. The second line is the
    // user's name for the strip, empty if there is no name manager.
    const sChannelStripKey key = mCurrentMix->GetChannelStripKey();
    const QString type = key.mChannelStripType == MAIN_CHANNEL
                             ? cProjectUIUtility::GetMainChannelTypeDescription(key.mChannelStripNumber)
                             : QStringLiteral("%1 %2")
                                   .arg(cProjectUIUtility::GetChannelTypeShortName(key.mChannelStripType, true))
                                   .arg(int(key.mChannelStripNumber) + 1);
    const cUINameColourManager *names = cUIManagerHolder::Instance()->GetUINameColourManager();
    const QString name = QStringLiteral("%1").arg(names != nullptr ? names->GetName(key) : QString());
    for (sUnitStrip &strip : mStrips)
    {
        strip.mCurrentMixLines[0]->SetText(type);
        strip.mCurrentMixLines[1]->SetText(name);
    }
}

void cFXForm::DirectOutSource(UBYTE value)
{
    using namespace FXFormBottomPanelsDetail;
    // The direct-output settings are not per unit, so this and the two slots below write to all
    // strips, and the text is right whichever unit is selected next.
    const QString point = DirectOutSourceName(value);
    for (sUnitStrip &strip : mStrips)
        strip.mDirectOutLines[0]->SetText(Tr("Source: %1", "%1:Direct out source").arg(point));
}

void cFXForm::DirectOutFollowFader(UBYTE value)
{
    using namespace FXFormBottomPanelsDetail;
    // Any value other than zero reads as ON.
    const QString state = value != 0 ? Common("ON", "Button label") : Common("OFF", "Button label");
    for (sUnitStrip &strip : mStrips)
        strip.mDirectOutLines[1]->SetText(Tr("Follow Fader: %1", "%1:'OFF'/'ON'").arg(state));
}

void cFXForm::DirectOutFollowMute(UBYTE value)
{
    using namespace FXFormBottomPanelsDetail;
    const QString state = value != 0 ? Common("ON", "Button label") : Common("OFF", "Button label");
    for (sUnitStrip &strip : mStrips)
        strip.mDirectOutLines[2]->SetText(Tr("Follow Mute: %1", "%1:'OFF'/'ON'").arg(state));
}

void cFXForm::PEQButtonPressedRequested(int FXNumber)
{
    // Ignores a signal from a unit that is not on screen, as the popup belongs to the selected
    // one.
    if (FXNumber != mSelectedUnit)
        return;
    sUnitStrip &strip = mStrips[mSelectedUnit];
    // Two buttons can have sent the press, and the one in the layout now on screen holds the new
    // state. Zero means the press released the latch, so the popup is closed.
    const UBYTE state = strip.mInsertPanel->isVisible() ? strip.mInsertPanel->GetPEQSwitchState()
                                                        : strip.mPEQButton->GetState();
    if (state == 0)
    {
        ClosePEQPopup(mSelectedUnit);
        return;
    }
    strip.mPEQPopup->Show();
    // The popup's place is scaled with truncation.
    const double s = cScreenScaling::GetScalingFactor();
    // At a factor of 1.5 the rectangle is (67, 240, 1050, 384): 45 * 1.5 is 67.5 and loses its
    // half.
    AddToLocalLayer(strip.mPEQPopup, QRect(int(45 * s), int(160 * s), int(700 * s), int(256 * s)), eUILayer(2), false);
}

void cFXForm::ClosePEQPopup(unsigned char unit)
{
    // The number comes from the caller and indexes the array, so it is checked first.
    if (unit >= NUMBER_OF_FX_UNITS)
        return;
    sUnitStrip &strip = mStrips[unit];
    // CreateUnitStrip makes the popup after the PEQ button and the insert panel's creation, so a
    // popup that exists means the pointers used below are set too.
    if (strip.mPEQPopup == nullptr)
        return;
    strip.mPEQPopup->Hide();
    RemoveFromLocalLayer(strip.mPEQPopup);
    // Both buttons are released, whichever one opened the popup. One left latched would go to zero
    // at its next press and ask for a close instead of opening the popup.
    strip.mPEQButton->SetState(0);
    strip.mInsertPanel->SetPEQSwitchState(0);
}
