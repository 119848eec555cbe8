/*
 * Builds the generator's controls in two stages and binds them to the rack. The constructor makes
 * the empty labelled frames and the meter from one of two layout tables; Init then fills the
 * frames, gives each control a driver named after the panel, and ends in CreateAssignments, which
 * links the drivers to their network parameters. Init must run once before the inner controls or
 * drivers can be used, since they are null until then. The chosen signal type feeds back into the
 * panel by showing or hiding the frequency frame.
 */
#include "TouchScreen/Forms/Setup/Audio/SigGenSettingsForm.h"

#include "Constants/SetupScreenTables.h"
#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/MeteringUtility.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/Protocol/SigGenFormsProtocol.h"
#include "QVTCommon/Protocol/SignalGeneratorProtocol.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTQtGUIComponents/GUIMeteringUtility.h"
#include "QVTQtGUIComponents/ListSelectionPopup.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/RTAListSelectionWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/MeterWidgetDrivers.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include <QCoreApplication>

#include <cstdio>

namespace SigGenSettingsFormDetail
{
// The generator's output on the metering repeater.
constexpr SLONG SIGNAL_GENERATOR_METER = MeteringProtocol::METER_TYPE_SIGNAL_GENERATOR;
// The project text styles of a switch label, up and down, and disabled.
constexpr int SWITCH_LABEL_STYLE = 27;
constexpr int SWITCH_DISABLED_LABEL_STYLE = 48;

// Design geometry of the components, per variant.
struct sLayout
{
    // The rectangles are the outer frames in the panel's coordinates; the two sizes below belong
    // to the controls inside them, which must leave room for a caption. A plain value box is 40
    // high in a frame of 70, leaving 30.
    QRect mSignalType;
    QRect mLevel;
    QRect mFrequency;
    QRect mMute;
    QRect mMeter;
    QSize mValueSize;
    QSize mMuteSize;
};
// One row with gaps of 20: the type ends at 200 and the level starts at 220. The meter starts 4
// lower than the frames but shares their bottom edge, 14 + 66 = 10 + 70 = 80. The RTA table keeps
// the same rule with 14 + 62 = 10 + 66 = 76.
const sLayout PLAIN = {QRect(0, 10, 200, 70),  QRect(220, 10, 80, 70), QRect(320, 10, 80, 70),
                       QRect(420, 10, 70, 70), QRect(510, 14, 10, 66), QSize(80, 40), QSize(55, 30)};
const sLayout RTA = {QRect(0, 10, 200, 66),  QRect(220, 10, 70, 66), QRect(310, 10, 70, 66),
                     QRect(400, 10, 70, 66), QRect(490, 14, 14, 62), QSize(70, 36), QSize(70, 36)};

// Qt looks a text up by context, source text and this disambiguation together, so changing any of
// the three misses the existing translation and yields the source text.
QString Translated(const char *text)
{
    return QCoreApplication::translate("cSigGenSettingsForm", text, "Processing control");
}
} // namespace SigGenSettingsFormDetail

cSigGenSettingsForm::cSigGenSettingsForm(const cControlData &controlData, bool rtaVariant, QWidget *parent)
    : cFormBase(controlData, parent), mRTAVariant(rtaVariant)
{
    using namespace SigGenSettingsFormDetail;
    const sLayout &layout = mRTAVariant ? RTA : PLAIN;
    setObjectName(QStringLiteral("cSigGenSettingsForm"));
    SetHelpTag(QStringLiteral("SigGenSettingsForm"));
    setGeometry(0, 0, DESIGN_WIDTH, DESIGN_HEIGHT);
    // The plain panel places its components scaled; the RTA screen scales
    // its variant itself.
    const auto placed = [this](const QRect &design) {
        return mRTAVariant ? design : cQVTScreenScaling::GetScaledGeometry(design);
    };

    // The frames and the meter exist from here on, but the controls inside the frames stay null
    // until Init, and so do the getters that return them.
    mMuteButton = new cLabeledComponent(this);
    mMuteButton->setObjectName(QStringLiteral("mMuteButton"));
    mMuteButton->setGeometry(placed(layout.mMute));
    mOutputMeter = new cMeterWidget(this);
    mOutputMeter->setObjectName(QStringLiteral("mOutputMeter"));
    mOutputMeter->setGeometry(placed(layout.mMeter));
    mLevelTextField = new cLabeledComponent(this);
    mLevelTextField->setObjectName(QStringLiteral("mLevelTextField"));
    mLevelTextField->setGeometry(placed(layout.mLevel));
    mFrequencyTextField = new cLabeledComponent(this);
    mFrequencyTextField->setObjectName(QStringLiteral("mFrequencyTextField"));
    mFrequencyTextField->setGeometry(placed(layout.mFrequency));
    mSignalTypeCombo = new cLabeledComponent(this);
    mSignalTypeCombo->setObjectName(QStringLiteral("mSignalTypeCombo"));
    mSignalTypeCombo->setGeometry(placed(layout.mSignalType));
    if (!mRTAVariant)
        cQVTScreenScaling::ScaleWidget(this);
}

cSigGenSettingsForm::~cSigGenSettingsForm() = default;

// Puts the panel's name into a printf pattern that takes one string, then adds the touch screen's
// prefix. mName must be set first, or the drivers of two panels would get the same names. snprintf
// keeps at most 63 characters and the terminator. The result is a QByteArray, so a caller's
// constData() holds until the end of its full expression.
QByteArray cSigGenSettingsForm::DriverName(const char *format) const
{
    char name[64];
    std::snprintf(name, sizeof name, format, mName.toLocal8Bit().constData());
    return QByteArray(ApplyPrefix(GetTouchScreenType(), name));
}

// Builds each control in the same order: widget, frame, driver, and last the object name. The
// links are left to the end, when all the drivers exist.
void cSigGenSettingsForm::Init(const QString &name, cFormBase *form)
{
    using namespace SigGenSettingsFormDetail;
    namespace P = SigGenFormsProtocol;
    // The signal type list is the first control made, so a non-null pointer marks a panel already
    // built. A second call leaves the name, host and controls as they were; going on would make a
    // second set of controls and drivers.
    if (mSignalTypeSelect != nullptr)
    {
        ERR_TRACE("Signal generator panel %s initialised twice", objectName().toLocal8Bit().constData());
        return;
    }
    const sLayout &layout = mRTAVariant ? RTA : PLAIN;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    const qreal scale = mRTAVariant ? 1.0 : cScreenScaling::GetScalingFactor();
    // The cast drops fractions: at a scale of 1.5 the plain mute size of 55 x 30 becomes 82 x 45,
    // not 82.5 wide.
    const auto scaled = [scale](const QSize &size) { return QSize(int(size.width() * scale), int(size.height() * scale)); };
    // Set ahead of the controls, because DriverName reads it for each driver below.
    mName = name;
    mHostForm = form;
    setObjectName(name + QStringLiteral("SigGenSettingsForm"));

    // 2. Signal type.
    mSignalTypeSelect = mRTAVariant ? new cRTAListSelectionWidget(*this, nullptr)
                                    : new cListSelectionWidget(*this, nullptr);
    mSignalTypeSelect->setObjectName(QStringLiteral("SignalTypeSelect"));
    mSignalTypeSelect->Init(form, form, fonts->mListboxStyle1, fonts->mListboxStyle2, fonts->mListboxStyle1,
                            fonts->mListboxStyle3, fonts->mListboxInactiveStyle);
    if (mSignalTypeSelect->GetPopup() != nullptr)
        mSignalTypeSelect->GetPopup()->SetHelpTag(QStringLiteral("SignalTypeSelect"));
    // List index = signal type; the names are shown untranslated.
    for (const QString &type : SIG_GEN_TYPE_NAMES)
        mSignalTypeSelect->AddItem(type, true);
    mSignalTypeCombo->Init(QCoreApplication::translate("cSigGenSettingsForm", "Signal Type"), fonts->mLabelStyle,
                           mSignalTypeSelect, 2, LABEL_ALIGNMENT_ABOVE);
    // The constructor gave the frame this name already; setting it again after the frame's Init
    // makes it hold whatever Init did to it. The other frames and the meter are treated alike.
    mSignalTypeCombo->setObjectName(QStringLiteral("mSignalTypeCombo"));
    mSignalTypeDriver =
        new cListboxControlDriverWrapper(mSignalTypeSelect->GetUserControl(), DriverName(P::SIGNAL_TYPE_FORMAT).constData(),
                                         GetExternalControllerManager(), cListboxControlDriverWrapper::SWITCH);
    // Connected before the first selection, so a change reported by SetCurrentIndex reaches the
    // slot. The slot touches the frequency frame, which the constructor has made, and not the
    // value box, which does not exist yet.
    connect(mSignalTypeSelect, &cListSelectionWidget::CurrentIndexChanged, this,
            &cSigGenSettingsForm::SignalTypeComboChanged);
    // Index 0 is a type that shows the frequency. The driver is not linked at this point, so this
    // is a local starting state.
    mSignalTypeSelect->SetCurrentIndex(0);

    // 3. Level, 4. frequency.
    const auto makeValue = [&](cLabeledComponent *component, const char *caption, cValueWidget *&value,
                               cUserControlDriverWrapper *&driver, const cJTCCFormat *format, const char *driverFormat,
                               UWORD minimum, UWORD maximum, bool levelType, const char *valueName) {
        // `value` and `driver` are references to the members, so each call of the lambda fills in
        // one pair, such as mLevelValue and mLevelDriver. The captures are by reference, which
        // holds because the lambda is used inside Init alone.
        value = new cValueWidget(int(GetControlFlags()), nullptr);
        // A value box with its value and units texts.
        value->Init(fonts->mValueStyle, cValueWidget::VALUE_BOX);
        value->setFixedSize(scaled(layout.mValueSize));
        if (mRTAVariant)
            value->SetCustomStyle(QStringLiteral("_RTA"));
        component->Init(Translated(caption), fonts->mLabelStyle, value, 2, LABEL_ALIGNMENT_ABOVE);
        driver = new cUserControlDriverWrapper(format, value, DriverName(driverFormat).constData(), minimum, maximum, levelType,
                                               GetExternalControllerManager());
        // The interpreter belongs to the driver, so the driver has to be made before the box can
        // be connected to it.
        value->ConnectToValueInterpreter(driver->GetValueInterpreter());
        // The driver names its control after itself; the panel's name goes back on.
        value->setObjectName(QString::fromLatin1(valueName));
    };
    // Gain words have 256 steps to the dB with 0 dB at 0x8000: 32768 - 72 x 256 = 14336 = 0x3800,
    // and 32768 + 18 x 256 = 37376 = 0x9200.
    makeValue(mLevelTextField, "Level", mLevelValue, mLevelDriver, &CC_FORMAT_GAIN_DB_1DP, P::LEVEL_FORMAT,
              LEVEL_MINIMUM, LEVEL_MAXIMUM, true, "LevelValue");
    // An octave is 4608 steps: 20 Hz is word 10699 (0x29CB), and 40 Hz is 10699 + 4608 = 15307.
    makeValue(mFrequencyTextField, "Frequency", mFrequencyValue, mFrequencyDriver, &CC_FORMAT_FREQ_HZ,
              P::FREQUENCY_FORMAT, FREQUENCY_MINIMUM, FREQUENCY_MAXIMUM, false, "FrequencyValue");
    mLevelTextField->setObjectName(QStringLiteral("mLevelTextField"));
    mFrequencyTextField->setObjectName(QStringLiteral("mFrequencyTextField"));

    // 5. Mute.
    mMuteSwitch = new cSwitchWidget(nullptr);
    mMuteSwitch->setFixedSize(scaled(layout.mMuteSize));
    mMuteSwitch->SetPressActivated(true);
    // The variants put the word in different places: the RTA switch carries it on its face and its
    // frame gets an empty caption, while the plain switch has no label and the frame's caption
    // names it.
    if (mRTAVariant)
    {
        mMuteSwitch->SetStyle(QStringLiteral("LATCHING_RTA_MUTE"));
        // The project's switch fonts, as every styled switch has: white bold
        // 12 up and down, grey 12 disabled.
        const cProjectFontManager *project = cProjectFontManager::Instance();
        mMuteSwitch->SetFonts(project->Style(SWITCH_LABEL_STYLE), project->Style(SWITCH_LABEL_STYLE),
                              project->Style(SWITCH_DISABLED_LABEL_STYLE));
        // One text for the up state and one for the down state, both literal, so neither goes
        // through translation.
        mMuteSwitch->SetLabelText(QStringLiteral("Mute"), QStringLiteral("Mute"));
        mMuteButton->Init(QString(), fonts->mLabelStyle, mMuteSwitch, 2, LABEL_ALIGNMENT_ABOVE);
    }
    else
    {
        mMuteSwitch->SetStyle(QStringLiteral("LATCHING_GREY_RED"));
        // Only the value captions carry the processing-control comment.
        mMuteButton->Init(QCoreApplication::translate("cSigGenSettingsForm", "Mute"), fonts->mLabelStyle, mMuteSwitch,
                          2, LABEL_ALIGNMENT_ABOVE);
    }
    mMuteButton->setObjectName(QStringLiteral("mMuteButton"));
    mMuteDriver = new cSwitchControlDriverWrapper(mMuteSwitch, DriverName(P::MUTE_FORMAT).constData());
    // Named after the driver is made, as with the value boxes.
    mMuteSwitch->setObjectName(QStringLiteral("MuteSwitch"));

    // 6. Meter.
    mOutputMeter->Init(METER_MINIMUM, 0, cMeterWidget::DEFAULT_METER, nullptr, METER_SCALE_OFFSET);
    if (mRTAVariant)
    {
        mOutputMeter->SetStyleOverride(QStringLiteral("RTA_BLACK_BORDER"));
        // The margins take 4 off the 14-wide RTA meter, leaving 10, the width of the plain one.
        mOutputMeter->setContentsMargins(2, 2, 2, 2);
    }
    // The attack is larger than the meter's whole span of 12288, while the decay of -384 is one
    // thirty-second of it.
    mMeterDriver = new cMeterWidgetDriverWrapper(mOutputMeter, DriverName(P::METER_FORMAT).constData(), METER_ATTACK, METER_DECAY,
                                                 false, 0);
    mOutputMeter->setObjectName(QStringLiteral("mOutputMeter"));

    CreateAssignments();
}

// Points each driver at its parameter on the rack's manager. Each one is tested for null, so a
// call before Init links nothing.
void cSigGenSettingsForm::CreateAssignments()
{
    using namespace SigGenSettingsFormDetail;
    namespace S = SignalGeneratorProtocol;
    const std::string manager = cDiscovery::NamePrefix() + S::MANAGER_NAME;
    if (mSignalTypeDriver != nullptr)
        mSignalTypeDriver->Link(manager.c_str(), S::P_SIGNAL_TYPE, 0);
    if (mLevelDriver != nullptr)
        mLevelDriver->Link(manager.c_str(), S::P_LEVEL, 0, true);
    if (mFrequencyDriver != nullptr)
        mFrequencyDriver->Link(manager.c_str(), S::P_FREQUENCY, 0, true);
    if (mMuteDriver != nullptr)
        mMuteDriver->Link(manager.c_str(), S::P_MUTE, 0, 1);
    // A parameter point of 0 counts as none, and the meter then stays unlinked. The repeater's
    // name is used without the discovery prefix, unlike the manager's, as it is the local one.
    if (mMeterDriver != nullptr)
        if (const UWORD point = cMeteringUtility::GetParamPoint(SIGNAL_GENERATOR_METER, 0))
            mMeterDriver->Link(cGUIMeteringUtility::METERING_REPEATER_NAME, point, 0);
}

void cSigGenSettingsForm::SignalTypeComboChanged(int index)
{
    if (mFrequencyTextField == nullptr)
        return;
    // Any other index, such as -1 for no selection, leaves the frame as it was. Going from 2 to 3
    // brings the frequency back; hiding the frame takes caption and box away together but leaves
    // the driver linked.
    if (index == 0 || index == 3)
        mFrequencyTextField->show();
    else if (index == 1 || index == 2)
        mFrequencyTextField->hide();
}

void cSigGenSettingsForm::PublicRequestDisconnection()
{
    // The boxes are null until Init, so an early call does nothing. The list and the mute switch
    // are not part of this.
    for (cValueWidget *value : {mLevelValue, mFrequencyValue})
        if (value != nullptr)
            value->PublicRequestDisconnection();
}
