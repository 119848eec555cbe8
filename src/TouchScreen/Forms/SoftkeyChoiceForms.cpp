#include "TouchScreen/Forms/SoftkeyChoiceForms.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/SoftkeySetupScreenProtocol.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include <QCoreApplication>
#include <QSignalBlocker>

#include <string>

namespace SoftkeyChoiceFormsDetail
{
constexpr int COLUMN_WIDTH = 200;
constexpr int LIST_WIDTH = 180;

QString Tr(const char *text)
{
    return QCoreApplication::translate("cSoftkeyChoiceForms", text);
}

cFormBase *NearestForm(QWidget *widget)
{
    for (QWidget *at = widget; at != nullptr; at = at->parentWidget())
        if (auto *form = dynamic_cast<cFormBase *>(at))
            return form;
    return nullptr;
}

QStringList Numbered(const char *text, int first, int count)
{
    QStringList items;
    for (int i = 0; i < count; ++i)
        items << Tr(text).arg(first + i);
    return items;
}

QStringList SourceNames(bool withNone)
{
    QStringList items;
    if (withNone)
        items << Tr("Disable ABCD");
    items << Tr("Source A") << Tr("Source B") << Tr("Source C") << Tr("Source D");
    return items;
}
} // namespace SoftkeyChoiceFormsDetail

cChoiceListsForm::cChoiceListsForm(cFormBase *parentForm, const cControlData &controlData, QWidget *parent,
                                   const char *formName)
    : QWidget(parent), cControlData(controlData), mParentForm(parentForm)
{
    setObjectName(QString::fromLatin1(formName));
    resize(SoftkeyChoiceFormsDetail::COLUMN_WIDTH, 60);
}

cListSelectionWidget *cChoiceListsForm::GetList(int which) const
{
    return which >= 0 && which < mLists.size() ? mLists[which] : nullptr;
}

cListSelectionWidget *cChoiceListsForm::AddList(const QString &caption, const QStringList &items, int column,
                                                const QString &prefix, const char *suffix)
{
    using namespace SoftkeyChoiceFormsDetail;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    auto *list = new cListSelectionWidget(*this, this);
    list->Init(mParentForm, mParentForm, fonts->mListboxStyle1, fonts->mListboxStyle2, fonts->mListboxStyle1,
               fonts->mListboxStyle3, fonts->mListboxInactiveStyle);
    list->setFixedSize(LIST_WIDTH, 35);
    for (const QString &item : items)
        list->AddItem(item, true);
    list->SetCurrentIndex(0);
    auto *component = new cLabeledComponent(this);
    component->Init(caption, fonts->mLabelStyle, list, 2, LABEL_ALIGNMENT_ABOVE);
    const int which = mLists.size();
    component->setObjectName(QStringLiteral("mListComponent%1").arg(which));
    list->setObjectName(QStringLiteral("mList%1").arg(which));
    component->setGeometry(column * COLUMN_WIDTH, 0, LIST_WIDTH, 60);
    resize(qMax(width(), (column + 1) * COLUMN_WIDTH), 60);
    mLists.append(list);
    mDrivers.append(new cListboxControlDriverWrapper(
        list->GetUserControl(),
        ApplyPrefix(GetTouchScreenType(), (prefix.toStdString() + suffix).c_str()),
        GetExternalControllerManager(), cListboxControlDriverWrapper::SWITCH));
    connect(list, &cListSelectionWidget::CurrentIndexChanged, this,
            [this, which](int index)
            {
                if (mSetting == 0 && index >= 0)
                    ListChanged(which, index);
            });
    return list;
}

void cChoiceListsForm::Select(int which, int index)
{
    if (cListSelectionWidget *list = GetList(which))
    {
        ++mSetting;
        list->SetCurrentIndex(index);
        --mSetting;
    }
}

void cChoiceListsForm::Finish()
{
    cQVTScreenScaling::ScaleWidget(this);
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
}

cMuteGroupSelectForm::cMuteGroupSelectForm(const QString &prefix, const cControlData &controlData, QWidget *parent)
    : cChoiceListsForm(SoftkeyChoiceFormsDetail::NearestForm(parent), controlData, parent, "MuteGroupSelectForm")
{
    namespace P = SoftkeySetupScreenProtocol;
    AddList(SoftkeyChoiceFormsDetail::Tr("Mute Group"),
            SoftkeyChoiceFormsDetail::Numbered("Mute Group %1", 1, NUMBER_OF_MUTE_GROUPS), 0, prefix,
            P::MUTE_GROUP_SELECT_DRIVER);
    Finish();
}

void cMuteGroupSelectForm::SetSetSelectedChannelStripKey(sChannelStripKey key)
{
    if (key.mChannelStripType != DCA_CHANNEL || key.mChannelStripNumber < FIRST_MUTE_GROUP ||
        key.mChannelStripNumber >= FIRST_MUTE_GROUP + NUMBER_OF_MUTE_GROUPS)
    {
        ERR_TRACE("Invalid mute group key %d %d", int(key.mChannelStripType), int(key.mChannelStripNumber));
        return;
    }
    mKey = key;
    Select(0, key.mChannelStripNumber - FIRST_MUTE_GROUP);
}

void cMuteGroupSelectForm::Reset()
{
    SetSetSelectedChannelStripKey({DCA_CHANNEL, FIRST_MUTE_GROUP});
}

void cMuteGroupSelectForm::ListChanged(int, int index)
{
    if (index >= NUMBER_OF_MUTE_GROUPS)
        return;
    mKey = {DCA_CHANNEL, UBYTE(FIRST_MUTE_GROUP + index)};
    emit FormControlsChanged();
}

cAMMSoftkeyForm::cAMMSoftkeyForm(cFormBase *parentForm, const QString &prefix, const cControlData &controlData,
                                 QWidget *parent)
    : cChoiceListsForm(parentForm, controlData, parent, "AMMSoftkeyForm")
{
    using namespace SoftkeyChoiceFormsDetail;
    namespace P = SoftkeySetupScreenProtocol;
    AddList(Tr("Mode"), {Tr("AMM In/Out"), Tr("Channel Active")}, 0, prefix, P::AMM_MODE_DRIVER);
    AddList(Tr("AMM"), Numbered("AMM %1", 1, NUMBER_OF_AMMS), 1, prefix, P::AMM_NUMBER_DRIVER);
    AddList(Tr("Input"), Numbered("Input %1", 1, NUMBER_OF_INPUTS), 2, prefix, P::AMM_INPUT_DRIVER);
    Finish();
}

void cAMMSoftkeyForm::SetMode(eAMMSoftSettingMode mode)
{
    if (int(mode) >= NUMBER_OF_MODES)
    {
        ERR_TRACE("Invalid AMM softkey mode %d", int(mode));
        return;
    }
    mMode = mode;
    Select(0, int(mode));
}

void cAMMSoftkeyForm::SetAMMNumber(eAMMNumber amm)
{
    if (amm < AMM_1 || amm > AMM_4)
    {
        ERR_TRACE("Invalid AMM number %d", int(amm));
        return;
    }
    mAMM = amm;
    Select(1, int(amm));
}

void cAMMSoftkeyForm::SetInputNumber(UBYTE input)
{
    if (input >= NUMBER_OF_INPUTS)
    {
        ERR_TRACE("Invalid AMM input number %d", int(input));
        return;
    }
    mInput = input;
    Select(2, int(input));
}

void cAMMSoftkeyForm::Reset()
{
    SetMode(cAMMSoftControl::AMM_MODE_IN_OUT);
    SetAMMNumber(AMM_1);
    SetInputNumber(0);
}

void cAMMSoftkeyForm::ListChanged(int which, int index)
{
    if (which == 0 && index < NUMBER_OF_MODES)
        mMode = eAMMSoftSettingMode(index);
    else if (which == 1 && index < NUMBER_OF_AMMS)
        mAMM = eAMMNumber(index);
    else if (which == 2 && index < NUMBER_OF_INPUTS)
        mInput = UBYTE(index);
    else
        return;
    emit FormControlsChanged();
}

cActiveSourceChoiceForm::cActiveSourceChoiceForm(cFormBase *parentForm, const QString &prefix,
                                                 const cControlData &controlData, QWidget *parent,
                                                 const char *formName, eActiveInputSource first)
    : cChoiceListsForm(parentForm, controlData, parent, formName), mFirst(first), mSource(first)
{
    namespace P = SoftkeySetupScreenProtocol;
    AddList(SoftkeyChoiceFormsDetail::Tr("Softkey Active Source"),
            SoftkeyChoiceFormsDetail::SourceNames(first == ACTIVE_INPUT_SOURCE_NONE), 0, prefix,
            P::SOURCE_SELECT_DRIVER);
    Finish();
}

void cActiveSourceChoiceForm::SetActiveInputSource(eActiveInputSource source)
{
    if (source < mFirst || source > ACTIVE_INPUT_SOURCE_D)
    {
        ERR_TRACE("Invalid eActiveInputSource: %d", int(source));
        return;
    }
    mSource = source;
    Select(0, int(source) - int(mFirst));
}

void cActiveSourceChoiceForm::Reset()
{
    SetActiveInputSource(mFirst);
}

void cActiveSourceChoiceForm::ListChanged(int, int index)
{
    const int source = index + int(mFirst);
    if (source > ACTIVE_INPUT_SOURCE_D)
        return;
    mSource = eActiveInputSource(source);
    emit FormControlsChanged();
}

cABCDChannelSoftkeyForm::cABCDChannelSoftkeyForm(cFormBase *parentForm, const QString &prefix,
                                                 const cControlData &controlData, QWidget *parent)
    : cActiveSourceChoiceForm(parentForm, prefix + QStringLiteral("ABCD Channel"), controlData, parent,
                              "ABCDChannelSoftkeyForm", ACTIVE_INPUT_SOURCE_NONE)
{
}

cABCDSetAllSoftkeyForm::cABCDSetAllSoftkeyForm(cFormBase *parentForm, const QString &prefix,
                                               const cControlData &controlData, QWidget *parent)
    : cActiveSourceChoiceForm(parentForm, prefix + QStringLiteral("ABCD Set All"), controlData, parent,
                              "ABCDSetAllSoftkeyForm", ACTIVE_INPUT_SOURCE_A)
{
}

cSoloInPlaceForm::cSoloInPlaceForm(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SoloInPlaceForm"));
    resize(FORM_WIDTH, FORM_HEIGHT);
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    mNote = new cTextDisplay(
        QCoreApplication::translate("cSoloInPlaceForm",
                                    "To set SIP active:\n press and hold softkey for 1 second\n\n"
                                    "When the SIP enabled PAFL is selected on a channel,\n"
                                    "other non-safed channels will be muted.\n"
                                    "To use SIP on a surface, check selected SIP and Surface PAFL numbers match."),
        fonts->mLabelStyle, this);
    mNote->setObjectName(QStringLiteral("mSIPDescription"));
    mNote->setGeometry(0, 0, FORM_WIDTH, FORM_HEIGHT);
    mNote->SetAlignment(Qt::AlignCenter);
    cQVTScreenScaling::ScaleWidget(this);
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    // No choices: always a valid selection.
    emit SelectionValidityChanged(true);
}
