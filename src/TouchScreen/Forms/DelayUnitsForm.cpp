/*
 * Builds one or two drop-down lists of delay units and an air temperature box, and links them to
 * the rack's delay settings. The constructor keeps a fixed order: empty frames, controls with
 * their drivers, scaling, then the links, which need the drivers' object names. From then on a new
 * list index goes through DelayUnitsComboChanged, which stores it, adapts the temperature box and
 * reports it. A temperature comes in through TemperatureFieldChanged or SetTemperatureWord; both
 * end in EmitTemperature, and the word stored there keeps the box from reporting the same value
 * twice.
 */
#include "TouchScreen/Forms/DelayUnitsForm.h"

#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/DelaySettingsProtocol.h"
#include "QVTCommon/Protocol/DelayUnitsFormProtocol.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/ProjectCCFormat.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Processing/ProcessingLinks.h"

#include <QCoreApplication>

#include <cstdio>

namespace DelayUnitsFormDetail
{
// The parameter on the control's side of each link that CreateAssignments queues.
constexpr UWORD VALUE = PARAMETER_BASE;
constexpr int LABEL_SPACING = 2;
constexpr int VALUE_STYLE = 1;
constexpr int UNITS_STYLE = 2;

// Gives the word that Name() puts into a driver's name; a type other than input or mix counts as
// PAFL.
const char *TypeWord(cDelayUnitsForm::eDelayUnitsChannelType type)
{
    namespace P = DelayUnitsFormProtocol;
    switch (type)
    {
    case cDelayUnitsForm::DELAY_UNITS_INPUT: return P::INPUT_WORD;
    case cDelayUnitsForm::DELAY_UNITS_MIX: return P::MIX_WORD;
    default: return P::PAFL_WORD;
    }
}
} // namespace DelayUnitsFormDetail

cDelayUnitsForm::cDelayUnitsForm(eDelayUnitsChannelType type, const cControlData &controlData, QWidget *parent)
    : cFormBase(controlData, parent), mType(type)
{
    setObjectName(QStringLiteral("DelayUnitsForm"));
    SetupUi();
    CreateUI(type);
    // The geometry set so far is unscaled, so scaling has to follow CreateUI; a child made after
    // these two calls would keep its unscaled size.
    cQVTScreenScaling::ScaleWidget(this);
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    // Comes last because it asks the drivers for the names of their audio objects, and CreateUI
    // makes the drivers.
    CreateAssignments(type);
}

// The wrappers go with their controls.
cDelayUnitsForm::~cDelayUnitsForm() = default;

// Fills the form's type word into a protocol format and, if asked, adds the prefix of this touch
// screen's type. The input units list is the one control here that goes without the prefix.
std::string cDelayUnitsForm::Name(const char *format, bool prefixed) const
{
    // snprintf cuts the name to 63 characters and a terminator, so a longer format would lose its
    // end without notice.
    char name[64];
    std::snprintf(name, sizeof name, format, DelayUnitsFormDetail::TypeWord(mType));
    return prefixed ? std::string(cControlData::ApplyPrefix(GetTouchScreenType(), name).mName) : std::string(name);
}

void cDelayUnitsForm::SetupUi()
{
    resize(WIDTH, HEIGHT);
    setWindowTitle(QString());
    const auto component = [this](const char *name, const QRect &rect) {
        auto *made = new cLabeledComponent(this);
        made->setObjectName(QString::fromLatin1(name));
        made->setGeometry(rect);
        return made;
    };
    mInputUnitsCombo = component("mInputUnitsCombo", QRect(50, 60, 200, 60));
    mMixUnitsCombo = component("mMixUnitsCombo", QRect(50, 130, 200, 60));
    mTemperatureComponent = component("mTemperatureTextField", QRect(105, 210, 90, 65));
}

// Makes a list with one row per entry of DELAY_UNITS and hands its driver back through `driver`,
// which must not be null. The caller connects or disables the list and places it in its component.
cListSelectionWidget *cDelayUnitsForm::MakeUnitsList(cLabeledComponent *component, const char *nameFormat,
                                                     bool prefixed, cListboxControlDriverWrapper **driver)
{
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    auto *list = new cListSelectionWidget(*this, component);
    list->Init(this, this, fonts->mListboxStyle1, fonts->mListboxStyle2, fonts->mListboxStyle1, fonts->mListboxStyle3,
               fonts->mListboxInactiveStyle);
    AddListSelectionWidget(list);
    // The rows follow the order of DELAY_UNITS, because DelayUnitsComboChanged uses the row number
    // as an index into that table.
    for (const sDelayUnitInfo &units : DELAY_UNITS)
        list->AddItem(QCoreApplication::translate("Delay Units", units.mName.toLocal8Bit().constData()), false);
    list->UpdateList();
    list->setFixedSize(200, 35);
    *driver = new cListboxControlDriverWrapper(list->GetUserControl(), Name(nameFormat, prefixed).c_str(),
                                              GetExternalControllerManager(), cListboxControlDriverWrapper::SWITCH);
    (*driver)->setParent(this);
    return list;
}

void cDelayUnitsForm::CreateUI(eDelayUnitsChannelType type)
{
    using namespace DelayUnitsFormDetail;
    namespace P = DelayUnitsFormProtocol;
    const sFontStyle &label = cTouchScreenFontManager::Instance()->mLabelStyle;
    const cProjectFontManager *project = cProjectFontManager::Instance();

    mTemperature = new cValueWidget(int(GetControlFlags()), mTemperatureComponent);
    mTemperature->Init(project->Style(VALUE_STYLE), project->Style(UNITS_STYLE), cValueWidget::VALUE_BOX, nullptr);
    mTemperature->setFixedSize(80, 40);
    mTemperature->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    mTemperatureDriver = new cUserControlDriverWrapper(&CC_FORMAT_TEMP_C, mTemperature,
                                                       Name(P::TEMPERATURE_FORMAT, true).c_str(), TEMPERATURE_MIN,
                                                       TEMPERATURE_MAX, false, GetExternalControllerManager());
    mTemperature->ConnectToValueInterpreter(mTemperatureDriver->GetValueInterpreter());
    // The temperature matters only to distance units, so the box stays disabled until
    // DelayUnitsComboChanged sees one.
    mTemperature->setEnabled(false);
    connect(mTemperatureDriver->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
            &cDelayUnitsForm::TemperatureFieldChanged);
    mTemperatureComponent->Init(tr("Temperature"), label, mTemperature, LABEL_SPACING, LABEL_ALIGNMENT_ABOVE);
    mTemperatureComponent->setObjectName(QStringLiteral("mTemperatureTextField"));
    mTemperature->setObjectName(QStringLiteral("mTemperature"));

    if (type == DELAY_UNITS_PAFL)
    {
        // The input list and its driver stay null in this form, so their getters return null and
        // CreateAssignments must skip them.
        mInputUnitsCombo->hide();
    }
    else
    {
        mInputUnits = MakeUnitsList(mInputUnitsCombo, P::INPUT_UNITS_FORMAT, false, &mInputUnitsDriver);
        // Only the list that the form sets reports its changes; the other one is disabled and
        // merely shows what its link brings.
        if (type == DELAY_UNITS_INPUT)
            connect(mInputUnits, &cListSelectionWidget::CurrentIndexChanged, this,
                    &cDelayUnitsForm::DelayUnitsComboChanged);
        else
            mInputUnits->setEnabled(false);
        mInputUnits->SetCurrentIndex(0);
        mInputUnitsCombo->Init(tr("Input Delay Units"), label, mInputUnits, LABEL_SPACING, LABEL_ALIGNMENT_ABOVE);
        mInputUnitsCombo->setObjectName(QStringLiteral("mInputUnitsCombo"));
    }

    mMixUnits = MakeUnitsList(mMixUnitsCombo, P::MIX_UNITS_FORMAT, true, &mMixUnitsDriver);
    if (type == DELAY_UNITS_INPUT)
        mMixUnits->setEnabled(false);
    else
        connect(mMixUnits, &cListSelectionWidget::CurrentIndexChanged, this, &cDelayUnitsForm::DelayUnitsComboChanged);
    mMixUnits->SetCurrentIndex(0);
    if (type == DELAY_UNITS_PAFL)
    {
        // Centres the only list: with the unscaled width of 300 the left edge is (300 - 200) / 2 =
        // 50. This holds because scaling comes later.
        mMixUnitsCombo->setGeometry((width() - 200) / 2, 55, 200, 70);
        mMixUnitsCombo->Init(tr("PAFL Delay Units"), label, mMixUnits, LABEL_SPACING, LABEL_ALIGNMENT_ABOVE);
    }
    else
    {
        mMixUnitsCombo->Init(tr("Mix Delay Units"), label, mMixUnits, LABEL_SPACING, LABEL_ALIGNMENT_ABOVE);
    }
    mMixUnitsCombo->setObjectName(QStringLiteral("mMixUnitsCombo"));
}

// Queues one link per control between a parameter of the rack's delay settings and the control's
// own audio object.
void cDelayUnitsForm::CreateAssignments(eDelayUnitsChannelType type)
{
    using namespace DelayUnitsFormDetail;
    namespace D = DelaySettingsProtocol;
    using ProcessingLinks::NameOf;
    using ProcessingLinks::Queue;
    const std::string settings = ProcessingLinks::RackPrefix() + D::OBJECT_NAME;
    Queue(settings, D::P_TEMPERATURE, NameOf(mTemperatureDriver->GetAudioObject()), VALUE, true);
    // The PAFL form has no input units driver, and the next call would dereference a null pointer.
    if (type != DELAY_UNITS_PAFL)
        Queue(settings, D::P_INPUT_UNITS, NameOf(mInputUnitsDriver->GetAudioObject()), VALUE, true);
    // The PAFL form sets the mix units too; the rack's own PAFL units are
    // left alone here.
    Queue(settings, D::P_MIX_UNITS, NameOf(mMixUnitsDriver->GetAudioObject()), VALUE, true);
}

void cDelayUnitsForm::DelayUnitsComboChanged(int Index)
{
    // A rejected index leaves mUnits and the temperature box as they were, and nothing is emitted.
    if (Index < 0 || Index >= NUMBER_OF_DELAY_UNITS)
    {
        ERR_TRACE("Unknown delay units %d", Index);
        return;
    }
    mUnits = Index;
    // A distance unit is known by its format, the one object the delay
    // widgets also compare against.
    const cJTCCFormat *format = DELAY_UNITS[Index].mFormat;
    // With a time or sample unit the box is disabled but keeps its last format, as the format is
    // changed for distances only.
    const bool distance = IsDelayDistanceFormat(format);
    // Metres go with Celsius and the other distance unit with Fahrenheit. Only the display
    // changes, as the word stays in Celsius.
    const bool metres = format == &PROJECT_CC_FORMAT_DELAY_DISTANCE_M;
    if (mTemperature != nullptr)
        mTemperature->setEnabled(distance);
    if (distance && mTemperatureDriver != nullptr)
        mTemperatureDriver->GetValueInterpreter()->SetFormat(metres ? &CC_FORMAT_TEMP_C : &CC_FORMAT_TEMP_F);
    // Emitted last, so that a receiver calling GetDelayUnits() already gets the new index.
    emit DelayUnitsChanged(UBYTE(Index));
}

// Reports the word even if it equals the last one; only changes that come from the box are
// filtered.
void cDelayUnitsForm::SetTemperatureWord(UWORD word)
{
    // Must come before the post below: the word is then already stored, and
    // TemperatureFieldChanged finds it equal and stays silent.
    EmitTemperature(word);
    // The box shows it too, and reports it no more than once.
    if (mTemperatureDriver != nullptr)
        mTemperatureDriver->PostContinuousControllerValue(word);
}

// The word is degrees Celsius whatever unit the box shows; a new format
// alone brings no new temperature. The first word is passed on whatever it
// is: a rack left at its default has its temperature known too.
void cDelayUnitsForm::TemperatureFieldChanged()
{
    if (mTemperatureDriver == nullptr)
        return;
    const UWORD word = mTemperatureDriver->GetValueInterpreter()->GetCurrentValue();
    // The empty case is tested first, since an optional without a value must not be dereferenced.
    if (!mTemperatureWord || word != *mTemperatureWord)
        EmitTemperature(word);
}

void cDelayUnitsForm::EmitTemperature(UWORD word)
{
    mTemperatureWord = word;
    // The difference is signed, so words below the zero point give negative degrees: 0x9400 is
    // 37888, less 32768 is 5120, over 256 is 20.0; 0x6C00 gives -5120 and so -20.0.
    emit TemperatureChanged(float(int(word) - TEMPERATURE_ZERO) / 256.0f);
}
