/*
 * Lets the user pick a talkback group and whether the key latches, and shows the chosen group's
 * name and colour as held by the screen's talkback assignment form. User edits arrive through
 * InputNumberChanged and LatchSettingChanged, which store the new value and emit
 * FormControlsChanged. Setters called by the page store the value before or without signalling, so
 * filling the form is not taken for an edit. The assignment form is looked up afresh on each group
 * change, because it may not exist when this form is built.
 */
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/TalkbackSoftkeyForm.h"

#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/UserInterfaceDialogLookup.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Setup/Audio/TalkbackAssignmentForm.h"

#include <QCoreApplication>

#include <string>

namespace TalkbackSoftkeyFormDetail
{
QString CommonTr(const char *text)
{
    return QCoreApplication::translate("cUICommonTr", text);
}

// A colour code's colour: bit 0 red, bit 1 green, bit 2 blue, each full or
// off.
QColor CodeColour(UBYTE code)
{
    // Bits above the third are ignored. Code 3 gives red and green, (255, 255, 0), and code 5
    // gives (255, 0, 255).
    return QColor((code & 1) != 0 ? 255 : 0, (code & 2) != 0 ? 255 : 0, (code & 4) != 0 ? 255 : 0);
}
} // namespace TalkbackSoftkeyFormDetail

// Builds the widgets first, then the driver that works on the edit, and scales last. The geometry
// here is in unscaled units.
cTalkbackSoftkeyForm::cTalkbackSoftkeyForm(const char *name, const cControlData &controlData, QWidget *parent)
    : QWidget(parent), cControlData(controlData)
{
    using namespace TalkbackSoftkeyFormDetail;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    setObjectName(QStringLiteral("TalkbackSoftkeyForm"));
    setFixedSize(600, 150);

    mGroupNumberEdit = new cValueWidget(int(GetControlFlags()), this);
    mGroupNumberEdit->setFixedSize(80, 40);
    mGroupNumberComponent = new cLabeledComponent(this);
    mGroupNumberComponent->Init(CommonTr("Group Number"), fonts->mLabelStyle, mGroupNumberEdit, 2,
                                LABEL_ALIGNMENT_ABOVE);
    mGroupNumberComponent->setObjectName(QStringLiteral("mGroupNumberComponent"));
    mGroupNumberComponent->setGeometry(0, 0, 120, 80);

    // The text and the border colour are placeholders, kept until SetGroupNumber finds an
    // assignment form to read from.
    mGroupNameDisplay = new cTextDisplay(QStringLiteral("Dummy group name"), fonts->mLabelStyle, this);
    mGroupNameDisplay->setObjectName(QStringLiteral("mGroupNameDisplay"));
    mGroupNameDisplay->setGeometry(117, 25, 158, 30);
    mGroupNameDisplay->SetAlignment(Qt::AlignCenter);
    mGroupNameDisplay->SetBackground(QColor(64, 64, 64));
    mGroupNameDisplay->SetBorderColour(QColor(255, 128, 0));

    mEnableLatchingTalkbackLabel = new cTextDisplay(tr("Enable Latching"), fonts->mLabelStyle, this);
    mEnableLatchingTalkbackLabel->setObjectName(QStringLiteral("mEnableLatchingTalkbackLabel"));
    mEnableLatchingTalkbackLabel->setGeometry(20, 100, 270, 30);
    mEnableLatchingTalkbackLabel->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    mSwitchWidget = new cSwitchWidget(this);
    mSwitchWidget->setObjectName(QStringLiteral("mSwitchWidget"));
    mSwitchWidget->setGeometry(170, 100, 100, 30);
    mSwitchWidget->SetStyle(QStringLiteral("LATCHING_GREY_GREEN"));
    mSwitchWidget->SetFonts(fonts->mSwitchTextStyle, fonts->mSwitchTextStyle, fonts->mSwitchDisabledTextStyle);
    mSwitchWidget->SetLabelText(tr("OFF"), tr("ON"));
    // Matches the initial mLatching of true, and is set before the connection so that it does not
    // reach LatchSettingChanged.
    mSwitchWidget->SetState(1);
    connect(mSwitchWidget, &cSwitchWidget::StateChangedSignal, this, &cTalkbackSoftkeyForm::LatchSettingChanged);

    const std::string driver = std::string(name) + GROUP_NUMBER_DRIVER_SUFFIX;
    mDataRepresenter = new cUserControlDataRepresenter(
        mGroupNumberEdit, ApplyPrefix(GetTouchScreenType(), driver.c_str()), cProjectUIUtility::GetDefaultRepresentedData(),
        GetExternalControllerManager(), cUserControl::DELTA, false, nullptr);
    // The range is 0 to 11, the stored group index. It is set before the connection below, so the
    // starting value is not reported as a change.
    mDataRepresenter->SetMinMaxDataAndValue(0, NUMBER_OF_GROUPS - 1, mGroupNumber);
    connect(mDataRepresenter, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cTalkbackSoftkeyForm::InputNumberChanged);
    // The driver names its control after itself; the screen knows the edit
    // by its own name.
    mGroupNumberEdit->setObjectName(QStringLiteral("GroupNumberEdit"));

    // Must follow the creation of the child widgets, since a widget added later would keep its
    // unscaled size.
    cQVTScreenScaling::ScaleWidget(this);
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    SetGroupNumber(0);
}

// Returns null when the screen has no dialog or the dialog holds no such form; SetGroupNumber
// copes with both.
cTalkbackAssignmentForm *cTalkbackSoftkeyForm::FindAssignmentForm() const
{
    QWidget *dialog = GetUserInterfaceDialogForType(GetTouchScreenType());
    if (dialog == nullptr)
        return nullptr;
    if (auto *shell = qobject_cast<cUserInterfaceDialog *>(dialog))
        return shell->GetTalkbackAssignmentForm();
    // A reduced shell (one without the full dialog) keeps the form among its
    // children.
    return dialog->findChild<cTalkbackAssignmentForm *>();
}

void cTalkbackSoftkeyForm::SetGroupNumber(UBYTE number)
{
    using namespace TalkbackSoftkeyFormDetail;
    // Stored before the lookup, so the group is kept even when there is no assignment form to name
    // it. With 12 groups, 11 stays 11 and 12 wraps to 0.
    mGroupNumber = UBYTE(number % NUMBER_OF_GROUPS);
    cTalkbackAssignmentForm *assignments = FindAssignmentForm();
    if (assignments == nullptr)
        return;
    mGroupNameDisplay->SetText(assignments->GetGroupName(mGroupNumber));
    mGroupNameDisplay->SetBorderColour(CodeColour(assignments->GetGroupColour(mGroupNumber)));
    // Made here rather than in the constructor, so that a later call can connect if the assignment
    // form was absent before. The unique flag keeps repeated calls from stacking up connections
    // and running the slot several times.
    connect(assignments, &cTalkbackAssignmentForm::GroupNameOrColourChanged, this,
            &cTalkbackSoftkeyForm::GroupNameOrColourChanged, Qt::UniqueConnection);
}

void cTalkbackSoftkeyForm::Reset()
{
    SetSelectedGroupNumber(0);
    SetLatching(true);
    mGroupNumberComponent->show();
}

void cTalkbackSoftkeyForm::SetSelectedGroupNumber(UBYTE number)
{
    SetGroupNumber(number);
    // Passes the wrapped mGroupNumber, not the argument, so that the edit and the stored group
    // agree: 13 shows as group index 1.
    mDataRepresenter->SetSelectedDataNoEmit(mGroupNumber);
}

void cTalkbackSoftkeyForm::SetLatching(bool latching)
{
    // Stored before the switch moves, so that if the switch reports the new state,
    // LatchSettingChanged finds nothing changed and emits nothing.
    mLatching = latching;
    mSwitchWidget->SetState(latching ? 1 : 0);
}

void cTalkbackSoftkeyForm::InputNumberChanged(UWORD number)
{
    // The edit also reports what a setter put into it: only a new group is
    // the user's change.
    if (UBYTE(number % NUMBER_OF_GROUPS) == mGroupNumber)
        return;
    SetGroupNumber(UBYTE(number % NUMBER_OF_GROUPS));
    emit FormControlsChanged();
}

void cTalkbackSoftkeyForm::GroupNameOrColourChanged(UBYTE group, QString name, UBYTE colour)
{
    // The signal covers every group of the assignment form, while only the one on show matters
    // here.
    if (group != mGroupNumber)
        return;
    mGroupNameDisplay->SetText(name);
    mGroupNameDisplay->SetBorderColour(cProjectUIUtility::GetQColour(eLCDBacklightColours(colour)));
}

void cTalkbackSoftkeyForm::LatchSettingChanged(UBYTE value)
{
    // Only state 1 means latching; any other value counts as off.
    const bool latching = value == 1;
    if (latching == mLatching)
        return;
    mLatching = latching;
    emit FormControlsChanged();
}
