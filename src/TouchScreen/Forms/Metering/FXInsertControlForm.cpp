/*
 * Builds and runs the control panel for an FX unit used as an insert: source names, In switches,
 * send and return meters, return PEQ and dry/wet controls. CreateComponents has to run once before
 * the panel can take a unit, as it makes the widgets and then the drivers bound to them. SetFXUnit
 * moves the panel from one unit to another, removing the old unit's links and signals before
 * making the new ones. The insert links differ: the panel only builds those commands, and the host
 * makes and removes them. The current unit and channel are kept, so that a change of input
 * configuration or of dual mono state can redo the layout and meters without the host.
 */
#include "TouchScreen/Forms/Metering/FXInsertControlForm.h"

#include "Common/Misc/FaderLookup.h"
#include "Constants/FaderMeterLookups.h"
#include "Constants/MeterPoints.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "QVTCommon/Protocol/FXRackScreenProtocol.h"
#include "QVTCommon/Protocol/ParametricEQProtocol.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/Protocol/CopyPasteResetProtocol.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/CPRHighlightWidget.h"
#include "QVTQtGUIComponents/GUIMeteringUtility.h"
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
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Metering/FXRackLinks.h"

#include <QCoreApplication>

#include <cstdio>

namespace FXInsertControlFormDetail
{
// Sizes and positions in this code are unscaled design units that go through Scaled. The last
// sub-panel ends at 501 + 133 = 634, which is this width.
constexpr int WIDTH = 634;
constexpr int HEIGHT = 162;
constexpr UWORD VALUE = FXRackScreenProtocol::P_VALUE;
// Upper end of the dry/wet control's range, which starts at 0.
constexpr int WET_DRY_MAX = 44;
// Meter types of the FX unit's input and output points.
constexpr SLONG FX_SEND_LEFT = MeteringProtocol::METER_TYPE_STEREO_FX_SEND_LEFT;
constexpr SLONG FX_SEND_RIGHT = MeteringProtocol::METER_TYPE_STEREO_FX_SEND_RIGHT;
constexpr SLONG FX_SEND_MONO = MeteringProtocol::METER_TYPE_MONO_FX_SEND;
constexpr SLONG FX_RETURN_LEFT = MeteringProtocol::METER_TYPE_FX_RETURN_LEFT;
constexpr SLONG FX_RETURN_RIGHT = MeteringProtocol::METER_TYPE_FX_RETURN_RIGHT;

// x, y, width, height of the six sub-panels, left to right.
constexpr int SUB_PANELS[cFXInsertControlForm::NUMBER_OF_SUB_PANELS][4] = {
    {0, 0, 134, 162}, {0, 0, 134, 162}, {139, 0, 133, 162}, {277, 0, 81, 162}, {363, 0, 133, 162}, {501, 0, 133, 162}};

// The translation context is fixed, so that these free functions look their texts up under the
// form's name.
QString Tr(const char *text, const char *comment = nullptr)
{
    return QCoreApplication::translate("cFXInsertControlForm", text, comment);
}

// Callers often need just half of the result: a 1 by 1 rectangle when only the position counts, or
// one at 0, 0 when only the size does.
QRect Scaled(int x, int y, int w, int h) { return cQVTScreenScaling::GetScaledGeometry(x, y, w, h); }

const sFontStyle &Label() { return cTouchScreenFontManager::Instance()->mLabelStyle; }

cTextDisplay *MakeText(QWidget *panel, const QString &text, const sFontStyle &style, Qt::Alignment alignment,
                       const QRect &rect)
{
    auto *display = new cTextDisplay(text, style, panel);
    display->SetAlignment(alignment);
    display->setGeometry(rect);
    return display;
}

// The switch carries a bypass state, where nonzero means that the insert is out, as
// InsertStateChanged reads it. It is inverted so that its In position goes with zero.
cSwitchWidget *MakeInSwitch(QWidget *panel)
{
    auto *in = new cSwitchWidget(panel);
    SetSwitchStyleAndFonts(in, QStringLiteral("LATCHING_GREY_GREEN"));
    in->SetInverted(true);
    in->SetLabelText(Tr("Out"), Tr("In"));
    in->setFixedSize(Scaled(0, 0, 55, 30).size());
    return in;
}

// All four meters share one range and one height, so send and return levels can be compared by
// eye. Only the x position differs.
cStereoReadyMeterContainer *MakeMeter(QWidget *panel, int x)
{
    auto *meter = new cStereoReadyMeterContainer(panel);
    meter->Init(-12288, 0);
    meter->ShowScaleNumbers(true);
    meter->setGeometry(Scaled(x, 15, 16, 131));
    return meter;
}

} // namespace FXInsertControlFormDetail

// Only the empty sub-panels are made here. The controls wait for CreateComponents, since their
// drivers need the panel's name.
cFXInsertControlForm::cFXInsertControlForm(cFormBase *parentForm, bool channelMode)
    : cFormBase(parentForm), mChannelMode(channelMode)
{
    Init();
}

// The disconnection calls into the unit, so a unit given to this panel must still exist when the
// panel is destroyed.
cFXInsertControlForm::~cFXInsertControlForm()
{
    if (mUnit != nullptr)
        ConnectUnit(false);
}

void cFXInsertControlForm::Init()
{
    setObjectName(QStringLiteral("cFXInsertControlForm"));
    setFixedSize(FXInsertControlFormDetail::Scaled(0, 0, FXInsertControlFormDetail::WIDTH,
                                                   FXInsertControlFormDetail::HEIGHT)
                     .size());
    for (auto &panel : mPanels)
    {
        panel = new cStyledPanel(this);
        panel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    }
    // These two sub-panels occupy the same place at the left edge, so exactly one of them is
    // shown. The mode is fixed at construction.
    mPanels[INSERT_PANEL]->setVisible(!mChannelMode);
    mPanels[UNIT_PANEL]->setVisible(mChannelMode);
    InitSizes();
}

void cFXInsertControlForm::InitSizes()
{
    using namespace FXInsertControlFormDetail;
    // The visible sub-panels stand 5 units apart: the first ends at 134 and the next starts at
    // 139.
    for (int i = 0; i < NUMBER_OF_SUB_PANELS; ++i)
        mPanels[size_t(i)]->setGeometry(Scaled(SUB_PANELS[i][0], SUB_PANELS[i][1], SUB_PANELS[i][2], SUB_PANELS[i][3]));
}

// Puts the panel's name into the pattern and then adds the touch screen's prefix. mName must
// already be set, or the drivers of different panels would end up with the same names.
std::string cFXInsertControlForm::DriverName(const char *pattern) const
{
    char name[OBJECT_PATH_SIZE];
    std::snprintf(name, sizeof name, pattern, mName.c_str());
    return ApplyPrefix(GetTouchScreenType(), name).mName;
}

// Builds the widgets, then the drivers bound to them, then the signal connections. Each stage uses
// objects made in the one before, so the order matters.
void cFXInsertControlForm::CreateComponents(const char *name)
{
    using namespace FXInsertControlFormDetail;
    namespace P = FXRackScreenProtocol;
    // The first In switch doubles as the sign that the panel has been built. SetFXUnit and Reset
    // test the same pointer.
    if (mInSwitch != nullptr)
    {
        ERR_TRACE("FX insert panel %s built twice", mName.c_str());
        return;
    }
    // Set before the first DriverName call below. A null name becomes an empty one.
    mName = name != nullptr ? name : "";
    const sFontStyle &label = Label();
    const sFontStyle &small = cTouchScreenFontManager::Instance()->mSmallLabelStyle;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;

    QWidget *insert = mPanels[INSERT_PANEL];
    MakeText(insert, Tr("Insert"), label, left, Scaled(5, 3, 124, 18));
    mFirstSourceName = MakeText(insert, QString(), label, left, Scaled(5, 21, 124, 18));
    // The text is a placeholder until ConnectUnit fills in the real source name.
    mSecondSourceName = MakeText(insert, Tr("Second Name"), label, left, Scaled(5, 84, 124, 18));
    mInSwitch = MakeInSwitch(insert);
    mInSwitch->move(Scaled(39, 45, 1, 1).topLeft());
    mSecondInSwitch = MakeInSwitch(insert);
    mSecondInSwitch->move(Scaled(39, 112, 1, 1).topLeft());
    mStatusLabel = MakeText(insert, QString(), small, Qt::AlignCenter, Scaled(5, 110, 124, 18));
    // Patching the insert is the output and FX patchbay's right.
    mInsertBlock = new cPermissionBlockingWidget(insert, this, PERMISSION_31_OUTPUT_AND_FX_PATCHBAY, true);

    QWidget *unit = mPanels[UNIT_PANEL];
    mUnitLabel = MakeText(unit, Tr("FX Unit: "), label, left, Scaled(5, 3, 124, 18));
    mDualMonoLabel = MakeText(unit, QString(), label, left, Scaled(5, 33, 124, 18));

    for (eSubPanel meters : {SEND_METER_PANEL, RETURN_METER_PANEL})
    {
        QWidget *panel = mPanels[meters];
        MakeText(panel, Tr("Insert"), label, Qt::AlignCenter, Scaled(5, 62, 73, 18));
        MakeText(panel, meters == SEND_METER_PANEL ? Tr("Send") : Tr("Return"), label, Qt::AlignCenter,
                 Scaled(5, 80, 73, 18));
        // The second meter of each pair is reached as first + 1, so the enum must keep
        // SECOND_SEND_METER directly after SEND_METER, and likewise for the return.
        const int first = meters == SEND_METER_PANEL ? SEND_METER : RETURN_METER;
        mMeters[size_t(first)] = MakeMeter(panel, 78);
        mMeters[size_t(first + 1)] = MakeMeter(panel, 103);
    }

    QWidget *output = mPanels[OUTPUT_PANEL];
    MakeText(output, Tr("FX Unit"), label, left, Scaled(5, 3, 71, 18));
    MakeText(output, Tr("Output"), small, left, Scaled(5, 23, 71, 16));
    // Yellow while the PEQ is in (bypass 0).
    mPEQIndicator = new cSwitchableColouredPanel(output, QColor(255, 255, 0), QColor(180, 180, 180));
    // The panel is larger than the button by 2 units on each side, 55 + 4 by 30 + 4, so its colour
    // shows as a frame around the button.
    mPEQIndicator->setFixedSize(Scaled(0, 0, 59, 34).size());
    mPEQIndicator->move(Scaled(11, 64, 1, 1).topLeft());
    mPEQButton = new cSwitchWidget(mPEQIndicator);
    SetSwitchStyleAndFonts(mPEQButton, QStringLiteral("LATCHING_GREY_GREEN"));
    mPEQButton->SetLabelText(QCoreApplication::translate("cUICommonTr", "PEQ", "Processing control"));
    mPEQButton->setFixedSize(Scaled(0, 0, 55, 30).size());
    mPEQButton->move(Scaled(2, 2, 1, 1).topLeft());
    mPEQHighlight = cCPRHighlightWidget::MakeOverlay(output, CPR_TARGET_FX_PEQ, Scaled(0, 0, 240, 40).size(),
                                                     QStringLiteral("CPRParametricHighlightWidget"));

    QWidget *mix = mPanels[MIX_PANEL];
    const int flags = int(GetControlFlags());
    mWetDry = new cRotaryWidget(flags, mix);
    mWetDry->SetStandardSize(cRotaryWidget::ROTARY_SIZE_40);
    mWetDryComponent = new cLabeledComponent(Tr("Dry / Wet"), label, mWetDry, mix);
    mWetDryComponent->setGeometry(Scaled(5, 45, 123, 70));
    // Hidden here but still needed: its driver is linked along with the others, and
    // CreateStaticAssignments takes that driver's presence as proof that the panel is built.
    mWetDryComponent->hide();
    // Makes the dry and wet boxes alike except for name, text and height. The box has no parent
    // when created and is handed to its labelled component. At y 10 the component ends at 75,
    // clear of the second one at 85.
    const auto valueBox = [&](const char *objectName, const QString &text, int y) {
        auto *box = new cValueWidget(flags, nullptr);
        box->Init(cTouchScreenFontManager::Instance()->mLabelStyle, cValueWidgetBase::eDisplayStyle(1));
        box->setFixedSize(Scaled(0, 0, 68, 40).size());
        auto *component = new cLabeledComponent(text, label, box, mix);
        component->setObjectName(QLatin1String(objectName));
        component->setGeometry(Scaled(31, y, 71, 65));
        return box;
    };
    mDry = valueBox("ParallelDryTextField", QCoreApplication::translate("cUICommonTr", "Dry", "Processing control"), 10);
    mWet = valueBox("ParallelWetTextField", QCoreApplication::translate("cUICommonTr", "Wet", "Processing control"), 85);

    mInDriver = new cSwitchControlDriverWrapper(mInSwitch, DriverName(P::INSERT_IN).c_str());
    mSecondInDriver =
        new cSwitchControlDriverWrapper(mSecondInSwitch, DriverName(P::INSERT_SECOND_IN).c_str());
    // The driver is bound to the coloured panel, not to the button. The colour thus follows the
    // linked bypass value, while a press on the button goes out through FXUnitPEQPressed.
    mPEQDriver = new cSwitchControlDriverWrapper(mPEQIndicator, DriverName(P::INSERT_PEQ_SWITCH).c_str());
    // Listed in the order of the meter enum, because the loop below pairs names, meters and
    // drivers by index.
    const char *meterNames[NUMBER_OF_METERS] = {P::INSERT_SEND_METER, P::INSERT_SECOND_SEND_METER,
                                                P::INSERT_RETURN_METER,
                                                P::INSERT_SECOND_RETURN_METER};
    for (int i = 0; i < NUMBER_OF_METERS; ++i)
        mMeterDrivers[size_t(i)] = new cStereoReadyMeterDriverWrapper(mMeters[size_t(i)], DriverName(meterNames[i]).c_str());
    cExternalControllerManagerBase *manager = GetExternalControllerManager();
    mWetDryDriver = new cUserControlDriverWrapper(&CC_FORMAT_NO_UNITS, mWetDry,
                                                  DriverName(P::INSERT_WET_DRY).c_str(), 0, WET_DRY_MAX,
                                                  true, manager);
    mDryDriver = new cUserControlDriverWrapper(&CC_FORMAT_GAIN_DB_1DP, mDry,
                                               DriverName(P::INSERT_DRY).c_str(), &FADER_LOOKUP_TO_0DB, manager);
    mWetDriver = new cUserControlDriverWrapper(&CC_FORMAT_GAIN_DB_1DP, mWet,
                                               DriverName(P::INSERT_WET).c_str(), &FADER_LOOKUP_TO_0DB, manager);
    // The interpreters belong to the drivers, so the boxes can be connected only after both
    // drivers exist.
    mDry->ConnectToValueInterpreter(mDryDriver->GetValueInterpreter());
    mWet->ConnectToValueInterpreter(mWetDriver->GetValueInterpreter());

    // Only the first switch drives the status label. With a second switch in use, Reset hides that
    // label.
    connect(mInSwitch, &cSwitchWidget::StateChangedSignal, this, &cFXInsertControlForm::InsertStateChanged);
    // The state has changed by the release, which the host reads.
    connect(mPEQButton, &cSwitchWidget::Pressed, this, &cFXInsertControlForm::FXUnitPEQPressed);
    connect(cUIManagerHolder::Instance(), &cUIManagerHolder::InputConfigurationChanged, this,
            &cFXInsertControlForm::InputConfigurationChanged);
}

// Ties the unit's name and dual mono signals to the panel, or unties them. It acts on mUnit, so a
// change of unit needs a call with false before the pointer is replaced and one with true after.
// Before the panel is built it does nothing.
void cFXInsertControlForm::ConnectUnit(bool connectIt)
{
    if (mUnit == nullptr || mFirstSourceName == nullptr)
        return;
    if (!connectIt)
    {
        // Null for signal and slot drops every connection from the unit to this label, while the
        // unit's other listeners keep theirs.
        disconnect(mUnit, nullptr, mFirstSourceName, nullptr);
        disconnect(mUnit, nullptr, mSecondSourceName, nullptr);
        disconnect(mUnit, &cFXUnit::FXIsDualMonoInsert, this, &cFXInsertControlForm::DualMonoInsertChanged);
        return;
    }
    connect(mUnit, &cFXUnit::FirstReceivePointNameChanged, mFirstSourceName, &cTextDisplay::SetText);
    connect(mUnit, &cFXUnit::SecondReceivePointNameChanged, mSecondSourceName, &cTextDisplay::SetText);
    connect(mUnit, &cFXUnit::FXIsDualMonoInsert, this, &cFXInsertControlForm::DualMonoInsertChanged);
    // The signals report later changes only, so the present names are fetched once here.
    mFirstSourceName->SetText(mUnit->GetFirstSourceName());
    mSecondSourceName->SetText(mUnit->GetSecondSourceName());
}

// Makes the links that depend on the unit alone, or removes them when the last argument is
// nonzero. Both directions build the same list from the names given, so a removal has to be called
// with the names used when the links were made.
void cFXInsertControlForm::CreateStaticAssignments(const char *fxManagerName, const char *peqIntermediateName,
                                                   UBYTE remove)
{
    using namespace FXInsertControlFormDetail;
    if (mWetDryDriver == nullptr)
        return;
    namespace F = FXManagerProtocol;
    const auto object = [](cNetObject *driver) { return std::string(driver->GetName()); };
    // The first three commands address the unit's FX manager object, and the fourth the bypass of
    // its return PEQ. Each ends at the value parameter of one of the panel's drivers.
    cFXRackLinks::tCommands links{
        cFXRackLinks::Command(fxManagerName, F::P_WET_DRY_BALANCE, object(mWetDryDriver->GetAudioObject()), VALUE,
                              true, true),
        cFXRackLinks::Command(fxManagerName, F::P_WET_GAIN, object(mWetDriver->GetAudioObject()), VALUE, true, true),
        cFXRackLinks::Command(fxManagerName, F::P_DRY_GAIN, object(mDryDriver->GetAudioObject()), VALUE, true, true),
        cFXRackLinks::Command(peqIntermediateName, ParametricEQProtocol::P_BYPASS, object(mPEQDriver->GetAudioObject()),
                              VALUE, true, true)};
    if (remove != 0)
        cFXRackLinks::RemoveLinks(links);
    else
        cFXRackLinks::MakeLinks(links);
}

// Only describes the link from the intermediate to the first In switch; making it and taking it
// away are the caller's job. The driver is used without a test, so CreateComponents must have run.
sParameterLinkingCommand cFXInsertControlForm::CreateInsertLinkingCommand(const char *insertIntermediateName) const
{
    return cFXRackLinks::InsertLinkingCommand(insertIntermediateName, mInDriver->GetAudioObject()->GetName());
}

sParameterLinkingCommand cFXInsertControlForm::CreateInsertSecondLinkingCommand(const char *insertIntermediateName) const
{
    return cFXRackLinks::InsertLinkingCommand(insertIntermediateName, mSecondInDriver->GetAudioObject()->GetName());
}

// Shows the given unit, optionally as seen from one channel. A call with the unit already shown
// still redoes the layout and meters, because its patching or the channel may have changed, but
// leaves links and signals alone. A null unit, or a panel not yet built, is traced and changes
// nothing.
void cFXInsertControlForm::SetFXUnit(cFXUnit *unit, cChannel *channel)
{
    if (unit == nullptr || mInSwitch == nullptr)
    {
        ERR_TRACE("FX insert panel %s given no unit or not built", mName.c_str());
        return;
    }
    // Worked out before mUnit is overwritten, as the steps on both sides of that assignment depend
    // on it.
    const bool changed = unit != mUnit;
    const std::string prefix = cDiscovery::NamePrefix();
    // Derives both object names from a unit's number, so that removal and creation can't drift
    // apart. Names count from 1: number 2 gives the objects of unit 3.
    const auto names = [&](const cFXUnit *of, std::string &manager, std::string &peq) {
        char text[OBJECT_PATH_SIZE];
        std::snprintf(text, sizeof text, FXManagerProtocol::UNIT_NAME, of->GetNumber() + 1);
        manager = prefix + text;
        std::snprintf(text, sizeof text, ParametricEQProtocol::PREFIXED_FX_RETURN_PEQ_INTERMEDIATE_NAME,
                      prefix.c_str(), of->GetNumber() + 1);
        peq = text;
    };
    // The old unit is released while mUnit still points to it, since ConnectUnit works on that
    // pointer. The very first unit has no predecessor, so this is skipped.
    if (changed && mUnit != nullptr)
    {
        std::string manager, peq;
        names(mUnit, manager, peq);
        CreateStaticAssignments(manager.c_str(), peq.c_str(), 0xFF);
        ConnectUnit(false);
    }
    mUnit = unit;
    Reset(mUnit, channel);
    RefreshMeters();
    // Making the links and connections a second time for the same unit would duplicate them: Qt
    // calls a slot once for each connection made.
    if (!changed)
        return;
    std::string manager, peq;
    names(mUnit, manager, peq);
    CreateStaticAssignments(manager.c_str(), peq.c_str(), 0);
    ConnectUnit(true);
    mUnitLabel->SetText(FXInsertControlFormDetail::Tr("FX Unit: %1").arg(int(mUnit->GetNumber()) + 1));
    // A copy, paste or reset here is of the unit's return PEQ, whichever
    // channel the insert form was opened for.
    if (mPEQHighlight != nullptr)
        mPEQHighlight->SetChannelLocked(sChannelStripKey{FX_RETURN_CHANNEL, mUnit->GetNumber()});
}

// Unlinks all the meters and links them again for the present patching. The width of the return
// meters is taken from the input's source as well, and a unit with no source counts as mono. mUnit
// must be set, which the callers see to.
void cFXInsertControlForm::RefreshMeters()
{
    const cAudioSendPoint *source = mUnit->GetSendPointForFirstAudioReceivePoint();
    const bool stereo = source != nullptr && cFXUnit::TreatSourceAsStereo(source->GetSource());
    ResetSendPointMeters(stereo);
    ResetReceivePointMeters(stereo);
    LinkSendPointMeters(mUnit, stereo);
    LinkReceivePointMeters(mUnit, stereo);
}

// Arranges the panel for one insert or for two. With a single insert the In switch moves down from
// 45 to 65 and the status text appears; with dual mono the second name, switch and meters appear
// instead.
void cFXInsertControlForm::Reset(cFXUnit *unit, cChannel *channel)
{
    // Stored even when the call returns early, so that a later refresh uses the latest channel.
    // Null is allowed and means that no side can be named.
    mChannel = channel;
    if (unit == nullptr || mInSwitch == nullptr)
        return;
    const bool dual = unit->IsDualMonoInsert();
    mInSwitch->move(FXInsertControlFormDetail::Scaled(39, dual ? 45 : 65, 1, 1).topLeft());
    // The status text at y 110 and the second switch at 112 share the same space, so only one of
    // them may be visible.
    mStatusLabel->setVisible(!dual);
    for (QWidget *second : std::initializer_list<QWidget *>{mSecondSourceName, mSecondInSwitch,
                                                            mMeters[SECOND_SEND_METER], mMeters[SECOND_RETURN_METER]})
        second->setVisible(dual);
    // The left or right label makes sense only for a dual mono insert opened from a known channel.
    if (!dual || channel == nullptr)
    {
        mDualMonoLabel->hide();
        return;
    }
    // Gives the strip key of whatever feeds an input, or the unused key when the input is
    // unpatched.
    const auto keyOf = [unit](UBYTE input) {
        const cAudioReceivePoint *point = unit->GetAudioReceivePoint(input);
        const cAudioSendPoint *send = point != nullptr ? point->GetSendPoint() : nullptr;
        if (send == nullptr)
            return UNUSED_CHANNEL_KEY;
        // The channel's own key is known at once; the point's copy later.
        const auto *owner = dynamic_cast<const cChannel *>(send->GetParent());
        return owner != nullptr ? owner->GetChannelStripKey() : send->GetChannelStripKey();
    };
    const sChannelStripKey &key = channel->GetChannelStripKey();
    // Stays in place when the channel feeds neither input. Otherwise input 0 means left and input
    // 1 right, and left wins if both keys match.
    QString text = FXInsertControlFormDetail::Tr("Dual Mono ??");
    if (key == keyOf(0))
        text = FXInsertControlFormDetail::Tr("Dual Mono Left");
    else if (key == keyOf(1))
        text = FXInsertControlFormDetail::Tr("Dual Mono Right");
    mDualMonoLabel->SetText(text);
    mDualMonoLabel->show();
}

// Reads 0 before the panel is built, the same as a button at state 0.
UBYTE cFXInsertControlForm::GetPEQSwitchState() const { return mPEQButton != nullptr ? mPEQButton->GetState() : 0; }

void cFXInsertControlForm::SetPEQSwitchState(UBYTE state)
{
    if (mPEQButton != nullptr)
        mPEQButton->SetState(state);
}

// Sets the width and clears both send meters, ready for LinkSendPointMeters. The second meter gets
// no width, as it serves only the other half of a dual mono insert. Testing the first driver
// covers both, because they are made together.
void cFXInsertControlForm::ResetSendPointMeters(bool stereo)
{
    if (mMeterDrivers[SEND_METER] == nullptr)
        return;
    mMeterDrivers[SEND_METER]->SetStereo(stereo);
    mMeterDrivers[SEND_METER]->UnlinkMeters();
    mMeterDrivers[SECOND_SEND_METER]->UnlinkMeters();
}

void cFXInsertControlForm::ResetReceivePointMeters(bool stereo)
{
    if (mMeterDrivers[RETURN_METER] == nullptr)
        return;
    mMeterDrivers[RETURN_METER]->SetStereo(stereo);
    mMeterDrivers[RETURN_METER]->UnlinkMeters();
    mMeterDrivers[SECOND_RETURN_METER]->UnlinkMeters();
}

// Expects ResetSendPointMeters to have been called with the same width. Stereo is decided first
// and uses one meter with the left point. Dual mono puts left and right on two separate meters,
// and plain mono has a point of its own. For unit number 3 in dual mono, the meters get left 3 and
// right 3.
void cFXInsertControlForm::LinkSendPointMeters(cFXUnit *unit, bool stereo)
{
    using namespace FXInsertControlFormDetail;
    if (unit == nullptr || mMeterDrivers[SEND_METER] == nullptr)
        return;
    const UBYTE number = unit->GetNumber();
    if (stereo)
    {
        cGUIMeteringUtility::LinkToMeteringRepeater(mMeterDrivers[SEND_METER], sMeterPoint{FX_SEND_LEFT, number});
        return;
    }
    if (unit->IsDualMonoInsert())
    {
        cGUIMeteringUtility::LinkToMeteringRepeater(mMeterDrivers[SEND_METER], sMeterPoint{FX_SEND_LEFT, number});
        cGUIMeteringUtility::LinkToMeteringRepeater(mMeterDrivers[SECOND_SEND_METER],
                                                    sMeterPoint{FX_SEND_RIGHT, number});
        return;
    }
    cGUIMeteringUtility::LinkToMeteringRepeater(mMeterDrivers[SEND_METER], sMeterPoint{FX_SEND_MONO, number});
}

// Unlike the send side there is no separate mono point: the first meter gets the left return in
// every case, and the right one is added for dual mono alone.
void cFXInsertControlForm::LinkReceivePointMeters(cFXUnit *unit, bool stereo)
{
    using namespace FXInsertControlFormDetail;
    if (unit == nullptr || mMeterDrivers[RETURN_METER] == nullptr)
        return;
    const UBYTE number = unit->GetNumber();
    cGUIMeteringUtility::LinkToMeteringRepeater(mMeterDrivers[RETURN_METER], sMeterPoint{FX_RETURN_LEFT, number});
    if (!stereo && unit->IsDualMonoInsert())
        cGUIMeteringUtility::LinkToMeteringRepeater(mMeterDrivers[SECOND_RETURN_METER],
                                                    sMeterPoint{FX_RETURN_RIGHT, number});
}

// Nonzero means bypassed. The text is updated even while Reset keeps the label hidden, so it is
// current when the label comes back.
void cFXInsertControlForm::InsertStateChanged(UBYTE State)
{
    if (mStatusLabel != nullptr)
        mStatusLabel->SetText(State != 0 ? FXInsertControlFormDetail::Tr("Insert Bypassed") : QStringLiteral(" "));
}

void cFXInsertControlForm::InputConfigurationChanged()
{
    // A configuration can arrive before the host has given the panel a unit.
    if (mUnit == nullptr)
        return;
    // Passing the same unit again makes SetFXUnit redo the layout and meters without touching the
    // links.
    SetFXUnit(mUnit, mChannel);
}

// The layout and the choice of meter points both depend on the dual mono state, so both are
// redone. The In switches' links belong to the host and are not remade here.
void cFXInsertControlForm::DualMonoInsertChanged()
{
    if (mUnit == nullptr)
        return;
    Reset(mUnit, mChannel);
    RefreshMeters();
}
