/*
 * Offers a list of scene functions and, below it, the one extra control the chosen function needs:
 * the auto increment switch or the scene list. The mode is read back from the list's current row
 * through mModes, whose order must therefore match the rows, while the chosen scene is kept as a
 * number in mSelectedPatch. User changes arrive through the list and switch signals and leave as
 * FormControlsChanged. Role changes only move the allowed range; they do not reselect a scene. The
 * manager holder must exist before the form is built, though its role manager may be null.
 */
#include "TouchScreen/Forms/Setup/Control/SceneControlForm.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/SoftkeySetupScreenProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/ScenesListboxWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Forms/Setup/Control/OptionPanelSupport.h"

#include <QCoreApplication>

#include <algorithm>

namespace SceneControlFormDetail
{
// Width of a scene row before scaling, wider than the 250 of the closed selector. The constructor
// applies the scaling factor to it by hand.
constexpr int DROP_DOWN_ITEM_WIDTH = 300;
} // namespace SceneControlFormDetail

// A mode outside the name table gives an empty string. The name is translated on each call, but
// the rows keep the text they got when the form was built.
QString cSceneControlForm::ModeName(eSceneControlFormControlMode mode)
{
    return mode >= 0 && mode < NUMBER_OF_SCENE_CONTROL_MODES
               ? QCoreApplication::translate(SCENE_CONTROL_MODE_NAMES_CONTEXT,
                                             SCENE_CONTROL_MODE_NAMES[mode].toLocal8Bit().constData())
               : QString();
}

cSceneControlForm::cSceneControlForm(cFormBase *form, const QString &prefix,
                                     QList<eSceneControlFormControlMode> modes, QWidget *parent, bool roleRestricted)
    : QWidget(parent), cControlData(*form), mForm(form), mModes(std::move(modes)), mRoleRestricted(roleRestricted)
{
    using namespace OptionPanelSupport;
    namespace P = SoftkeySetupScreenProtocol;
    setObjectName(QStringLiteral("SceneControlForm"));
    setFixedSize(251, 125);
    const sFontStyle label = LabelStyle();

    mModeLabel = new cTextDisplay(tr("Scene Function"), label, this);
    mModeLabel->setObjectName(QStringLiteral("mModeLabel"));
    mModeSelect = new cListSelectionWidget(*this, this);
    // Reads mModes because `modes` has been moved from. Rows are added in the same order, so a row
    // number is an index into mModes.
    for (eSceneControlFormControlMode mode : mModes)
        mModeSelect->AddItemLater(ModeName(mode), false);
    mModeSelect->UpdateList();
    mModeSelect->SetCurrentIndex(0);
    mModeComponent = new cLabeledComponent(this);
    mModeComponent->Init(mModeLabel, mModeSelect, 2, LABEL_ALIGNMENT_ABOVE);
    mModeComponent->setObjectName(QStringLiteral("mModeComponent"));
    mModeComponent->setGeometry(15, 0, 220, 57);
    mModeSelect->setObjectName(QStringLiteral("mModeSelect"));

    // Shares the space under the mode list with the scene label and selector (y 76 to 106 against
    // 68 to 125), so the two must not be visible together; ShowControlsFor sees to that.
    mAndNextButton = MakeSwitch(tr("Auto Increment"), QRect(50, 76, 150, 30), "mAndNextButton", this);

    mPatchLabel = new cTextDisplay(CommonTr("Scene"), label, this);
    mPatchLabel->setObjectName(QStringLiteral("mPatchLabel"));
    mPatchLabel->setGeometry(0, 68, 250, 22);
    mPatchSelect = new cSceneListSelectionWidget(*this, this);
    mPatchSelect->setObjectName(QStringLiteral("mPatchSelect"));
    mPatchSelect->setGeometry(0, 90, 250, 35);
    InitDropDown(mPatchSelect, mForm);
    mPatchSelect->SetListItemWidth(int(SceneControlFormDetail::DROP_DOWN_ITEM_WIDTH * cScreenScaling::GetScalingFactor()));
    AddSceneRows(mPatchSelect, this, mRoleRestricted);
    mPatchSelect->UpdateList();

    mModeDriver = MakeListDriver(*this, mModeSelect, prefix, P::SCENE_BUTTON_TYPE_DRIVER, 0, this);
    mPatchDriver = MakeListDriver(*this, mPatchSelect, prefix, P::SCENE_SELECT_DRIVER, 1, this);
    InitDropDown(mModeSelect, mForm);

    cQVTScreenScaling::ScaleWidget(this);
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    // Runs before the signals are connected, so the starting state does not pass through this
    // form's slots. The allowed range still has its full default here, so row 0 is selected.
    Reset();

    if (cUIRoleManager *roles = cUIManagerHolder::Instance()->GetUIRoleManager())
    {
        connect(roles, &cUIRoleManager::CurrentRoleIDChanged, this, &cSceneControlForm::CurrentRoleChanged);
        connect(roles, &cUIRoleManager::RoleProfileChanged, this, &cSceneControlForm::RoleProfileChanged);
    }
    connect(mPatchSelect, &cListSelectionWidget::CurrentIndexChanged, this, &cSceneControlForm::SelectedPatchChanged);
    SelectRow(0);
    connect(mModeSelect, &cListSelectionWidget::CurrentIndexChanged, this, &cSceneControlForm::ModeChanged);
    connect(mAndNextButton, &cSwitchWidget::StateChangedSignal, this, &cSceneControlForm::FormControlsChanged);
    // Narrows the range to the current role only now, after the selection; scene 1 stays selected
    // even if the role does not allow it.
    UpdateAllowedScenes();
}

// Go shows the switch, recall of a specific scene shows the label and list, and any other mode
// hides both.
void cSceneControlForm::ShowControlsFor(eSceneControlFormControlMode mode)
{
    mAndNextButton->setVisible(mode == SCENE_CONTROL_GO);
    mPatchLabel->setVisible(mode == SCENE_CONTROL_SPECIFIC_SCENE_RECALL);
    mPatchSelect->setVisible(mode == SCENE_CONTROL_SPECIFIC_SCENE_RECALL);
}

void cSceneControlForm::SetMode(eSceneControlFormControlMode mode)
{
    // Gives -1 for a mode not offered; the list and the visible controls then stay as they were.
    const int row = mModes.indexOf(mode);
    if (row < 0)
    {
        ERR_TRACE("Mode %d not available for this device", int(mode));
        return;
    }
    mModeSelect->SetCurrentIndex(row);
    // Called directly as well as from ModeChanged, because that slot is not yet connected when the
    // constructor calls Reset().
    ShowControlsFor(mode);
}

// With no usable row the answer is recall of a specific scene, the same mode that Reset() asks
// for.
eSceneControlFormControlMode cSceneControlForm::GetMode() const
{
    const int row = mModeSelect->CurrentIndex();
    return row >= 0 && row < mModes.size() ? mModes.at(row) : SCENE_CONTROL_SPECIFIC_SCENE_RECALL;
}

void cSceneControlForm::ModeChanged(int Row)
{
    if (Row >= 0 && Row < mModes.size())
        ShowControlsFor(mModes.at(Row));
    // Emitted even for a row outside mModes, when the visible controls are left alone.
    emit FormControlsChanged();
}

void cSceneControlForm::SetAndNext(bool andNext)
{
    mAndNextButton->SetState(andNext ? 1 : 0);
}

bool cSceneControlForm::GetAndNext() const
{
    return mAndNextButton->GetState() != 0;
}

void cSceneControlForm::SelectedPatchChanged()
{
    const int row = mPatchSelect->CurrentIndex();
    // With no row selected the last scene number is kept, so GetSelectedPatch() stays within 1 to
    // 500; the change is still announced.
    if (row >= 0)
        mSelectedPatch = UWORD(row + 1);
    emit FormControlsChanged();
}

// The caller must pass a row from 0 to 499, as no check is made here.
void cSceneControlForm::SelectRow(UWORD row)
{
    // The list refuses rows outside its allowed range: open it for the
    // selection, then give the range back (the rows outside stay dimmed).
    mPatchSelect->SetAllowedScenesRange(0, NUMBER_OF_SCENES - 1);
    mPatchSelect->SetLastSelectionIndex(row);
    mPatchSelect->SetCurrentIndex(row);
    mPatchSelect->SetAllowedScenesRange(mAllowedFirst, mAllowedLast);
    // Set here too, so the number is right even when the list sends no index change or, as in the
    // constructor's Reset(), the slot is not yet connected. Row 0 gives scene 1.
    mSelectedPatch = UWORD(row + 1);
}

// Starts from the full range, which stands when the form is not role restricted or there is no
// role manager. The selected scene is not touched, so it may end up outside the new range.
void cSceneControlForm::UpdateAllowedScenes()
{
    mAllowedFirst = 0;
    mAllowedLast = NUMBER_OF_SCENES - 1;
    cUIRoleManager *roles = cUIManagerHolder::Instance()->GetUIRoleManager();
    if (mRoleRestricted && roles != nullptr)
    {
        const UWORD first = roles->GetCurrentRoleAllowedScenesStartNumber();
        // The role's bounds are used directly as 0-based rows. A start beyond the last row falls
        // back to 0, and an end beyond it is cut to 499.
        mAllowedFirst = first < NUMBER_OF_SCENES ? first : 0;
        // The type is spelled out because NUMBER_OF_SCENES - 1 is an int after promotion and would
        // not match the other argument's type.
        mAllowedLast = std::min<UWORD>(roles->GetCurrentRoleAllowedScenesEndNumber(), NUMBER_OF_SCENES - 1);
    }
    mPatchSelect->SetAllowedScenesRange(mAllowedFirst, mAllowedLast);
    mPatchSelect->Update();
    mPatchSelect->SetDisplayLastSelection(true);
}

// The role passed in is not needed, since the update asks the role manager for the current role's
// bounds.
void cSceneControlForm::CurrentRoleChanged(UBYTE)
{
    UpdateAllowedScenes();
}

void cSceneControlForm::RoleProfileChanged(UBYTE Role)
{
    cUIRoleManager *roles = cUIManagerHolder::Instance()->GetUIRoleManager();
    // Edits to the profile of another role do not affect this list.
    if (roles != nullptr && Role == roles->GetCurrentRoleID())
        UpdateAllowedScenes();
}

// Needs the specific scene recall mode among the offered ones; otherwise SetMode traces and keeps
// the current mode, while the switch and the scene are still reset.
void cSceneControlForm::Reset()
{
    SetMode(SCENE_CONTROL_SPECIFIC_SCENE_RECALL);
    SetAndNext(false);
    // Normally the first allowed row; taking the smaller bound also covers a start that lies above
    // the end.
    SelectRow(std::min(mAllowedFirst, mAllowedLast));
}

void cSceneControlForm::SetSelectedPatch(UWORD number, bool limit)
{
    // Refusing 0 here also keeps the subtraction below from wrapping round.
    if (number < 1 || number > NUMBER_OF_SCENES)
    {
        ERR_TRACE("Patch Number %d not in range %d to %d", int(number), 1, int(NUMBER_OF_SCENES));
        return;
    }
    UWORD row = UWORD(number - 1);
    // With allowed rows 99 to 199, number 50 is row 49, is raised to 99 and selects scene 100;
    // number 300 is lowered to row 199, scene 200. Without the flag, a scene outside the range is
    // selected as it is.
    if (limit)
        row = std::min(std::max(row, mAllowedFirst), mAllowedLast);
    SelectRow(row);
}
