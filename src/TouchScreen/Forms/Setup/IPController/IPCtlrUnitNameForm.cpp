/*
 * Lets the user edit a unit name and writes it to the unit name object on Apply. The text on the
 * edit button is the working copy: the keyboard fills it, StoredName gives the value it is
 * compared with, and a difference makes the form dirty and enables Apply and Cancel. Apply checks
 * the name against both sides before writing. The close button and a press outside go through
 * ClosePressed, which puts up the unsaved-edits popup when the form is dirty; the answer comes
 * back through PopupResult.
 */
#include "TouchScreen/Forms/Setup/IPController/IPCtlrUnitNameForm.h"

#include "Constants/KeyCharSets.h"
#include "Constants/StyleKeys.h"
#include "QVTCommon/Protocol/IPCtlrUINetworkProtocol.h"
#include "QVTCommon/TouchScreen/IPCtlrUIUnitNameNetObject.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/KeyboardForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrPopupParts.h"

#include <QCoreApplication>

cIPCtlrUnitNameForm::cIPCtlrUnitNameForm(cFormBase *form, cIPCtlrUnitNameNetObject *unitName, QWidget *parent,
                                         const sIPCtlrSideManagers *sides)
    : cSquishableWidget(parent), mForm(form), mUnitName(unitName),
      mSides(sides != nullptr ? *sides : sIPCtlrSideManagers::FromHolder())
{
    using IPCtlrPopupParts::Caption;
    using IPCtlrPopupParts::MakeButton;
    setObjectName(QStringLiteral("IPCtlrUnitNameForm"));
    // Already scaled here, because it is a plain rectangle that the widget scaling below does not
    // reach.
    mKeyboardRect = cQVTScreenScaling::GetScaledGeometry(28, 155, 734, 327);
    resize(WIDTH, HEIGHT);
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    mMainPanel = IPCtlrPopupParts::MakePanel(this, WIDTH, HEIGHT);
    mUnitNameEdit = new cSwitchWidget(mMainPanel);
    mUnitNameEdit->setObjectName(QStringLiteral("mUnitNameEdit"));
    mUnitNameEdit->setGeometry(50, 72, 200, 30);
    mUnitNameEdit->SetStyle(QStringLiteral("TEXT_EDIT_BUTTON"));
    mUnitNameEdit->SetNumberOfStates(1);
    mUnitNameEdit->SetFonts(fonts->mLargeWhiteTextStyle, fonts->mLargeWhiteTextStyle, fonts->mLargeWhiteTextStyle);
    mCloseButton = MakeButton(mMainPanel, "mCloseButton", MOMENTARY_RED, Caption("Close"), QRect(226, 1, 70, 30));
    mApplySwitch = MakeButton(mMainPanel, "mApplySwitch", MOMENTARY_GREEN, Caption("Apply"), QRect(40, 140, 100, 30));
    mCancelSwitch = MakeButton(mMainPanel, "mCancelSwitch", MOMENTARY_RED, Caption("Cancel"), QRect(160, 140, 100, 30));
    cQVTScreenScaling::ScaleWidget(this);
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    mMainPanel->SetTitle(tr("Unit Name"), static_cast<unsigned char>(32 * cScreenScaling::GetScalingFactor()));

    mKeyboard = new cKeyboardForm(QString(), BUTTONS3_APPLY_CANCEL, CHAR_SET_NAME,
                                  IPCtlrUINetworkProtocol::UNIT_NAME_LENGTH, this);
    mKeyboard->hide();
    mBlankPopup = new cPopupMessage(mForm, tr("Unit Name"), tr("Unit Name cannot be blank."), BUTTONS_OK,
                                    MESSAGE_ICON_WARNING, true, true, this, false);
    mUnsavedPopup = IPCtlrPopupParts::MakeUnsavedPopup(mForm, this, objectName());

    connect(mUnitNameEdit, &cSwitchWidget::Released, this, &cIPCtlrUnitNameForm::UnitNamePressed);
    connect(mCloseButton, &cSwitchWidget::Released, this, &cIPCtlrUnitNameForm::ClosePressed);
    connect(mApplySwitch, &cSwitchWidget::Released, this, &cIPCtlrUnitNameForm::ApplyPressed);
    connect(mCancelSwitch, &cSwitchWidget::Released, this, &cIPCtlrUnitNameForm::CancelPressed);
    connect(mKeyboard, &cKeyboardForm::KeyboardResult, this, &cIPCtlrUnitNameForm::UnitNameKeyboardResult);
    if (mUnitName != nullptr)
        connect(mUnitName.data(), &cIPCtlrUnitNameNetObject::UnitNameChanged, this,
                &cIPCtlrUnitNameForm::UpdateUnitNameSlot);
    // Runs after the buttons exist, since SetUnitName also sets whether Apply and Cancel are
    // enabled.
    SetUnitName(StoredName());
}

cIPCtlrUnitNameForm::~cIPCtlrUnitNameForm()
{
    // The popups sit on the page's layers, not among the children.
    delete mBlankPopup.data();
    delete mUnsavedPopup.data();
    delete mNotUniquePopup.data();
}

// Empty when the unit name object is absent or has been deleted, so the form still works and
// counts an empty edit as unchanged.
QString cIPCtlrUnitNameForm::StoredName() const
{
    return mUnitName != nullptr ? mUnitName->GetUnitName() : QString();
}

void cIPCtlrUnitNameForm::SelectedManagerSlotChanged(eIPControllerManagerType type, UBYTE slot)
{
    if (mUnitName != nullptr)
        mUnitName->SetSelectedDevice(int(type), int(slot));
}

// A name reported by the object replaces the one shown, an unapplied edit included.
void cIPCtlrUnitNameForm::UpdateUnitNameSlot(QString name)
{
    SetUnitName(name);
}

void cIPCtlrUnitNameForm::SetUnitName(const QString &name)
{
    mUnitNameEdit->SetLabelText(name);
    UpdateFormDirtyState();
}

bool cIPCtlrUnitNameForm::IsFormDirty() const
{
    return mUnitNameEdit->GetLabelText() != StoredName();
}

void cIPCtlrUnitNameForm::UpdateFormDirtyState()
{
    const bool dirty = IsFormDirty();
    mApplySwitch->setEnabled(dirty);
    mCancelSwitch->setEnabled(dirty);
}

// Moves only the top left corner; the size set in the constructor stays.
void cIPCtlrUnitNameForm::SetUnitNameKeyboardLocation(QPoint point)
{
    mKeyboardRect.moveTopLeft(point);
}

void cIPCtlrUnitNameForm::UnitNamePressed()
{
    mKeyboard->SetText(mUnitNameEdit->GetLabelText());
    mKeyboard->Open(mKeyboardRect, mForm, false);
}

// A positive result moves the text to the edit button, which changes nothing in the unit until
// Apply. Any other result except the custom one just closes the keyboard.
void cIPCtlrUnitNameForm::UnitNameKeyboardResult(cKeyboardForm *Source, eMessageResult Result)
{
    if (Source != mKeyboard || Result == MESSAGE_RESULT_CUSTOM)
        return;
    if (Result == MESSAGE_RESULT_POSITIVE)
    {
        const QString text = mKeyboard->GetText();
        // A blank name is turned down here and the keyboard stays open, so the edit button keeps
        // its former text.
        if (text.isEmpty())
        {
            mBlankPopup->Display(UI_LAYER_POPUP);
            return;
        }
        SetUnitName(text);
    }
    mKeyboard->Close();
}

// Reached from the Apply button and from the unsaved-edits popup, so both ways meet the name
// check.
void cIPCtlrUnitNameForm::ApplyPressed()
{
    const QString name = mUnitNameEdit->GetLabelText();
    if (mSides.IsNameInUse(name))
    {
        // The message quotes the edit button's text, so it is built before that text is put back
        // to the stored name.
        DisplayNameNotUniqueMessage();
        mUnitNameEdit->SetLabelText(StoredName());
        mKeyboard->SetText(StoredName());
        UpdateFormDirtyState();
        return;
    }
    if (mUnitName != nullptr)
        mUnitName->SetUnitName(name);
    UpdateFormDirtyState();
    Close();
}

// Made anew each time because its text contains the refused name.
void cIPCtlrUnitNameForm::DisplayNameNotUniqueMessage()
{
    if (mNotUniquePopup != nullptr)
    {
        // A shown popup leaves its layer before it goes.
        mNotUniquePopup->Close();
        delete mNotUniquePopup.data();
    }
    mNotUniquePopup = new cPopupMessage(mForm, tr("Unit Name not unique"),
                                        tr("Unit Name\n%1\n is already in use").arg(mUnitNameEdit->GetLabelText()),
                                        BUTTONS_OK, MESSAGE_ICON_ERROR, true, true, this, false);
    mNotUniquePopup->Display(UI_LAYER_POPUP);
}

void cIPCtlrUnitNameForm::Cancel()
{
    SetUnitName(StoredName());
}

void cIPCtlrUnitNameForm::CancelPressed()
{
    Cancel();
}

void cIPCtlrUnitNameForm::ClosePressed()
{
    if (IsFormDirty())
        mUnsavedPopup->Display(UI_LAYER_POPUP);
    else
        Close();
}

void cIPCtlrUnitNameForm::Close()
{
    // An open keyboard is closed first so that it is not left on the page without its popup.
    if (mKeyboard->IsOpen())
        mKeyboard->Close();
    if (mForm != nullptr)
        mForm->RemoveFromLocalLayer(this);
}

void cIPCtlrUnitNameForm::ExternalCloseRequest(QPoint Point)
{
    // mFormRect is the rectangle the last Display got from ShowCentred; a press within it belongs
    // to the popup itself.
    if (mFormRect.contains(Point))
        return;
    ClosePressed();
}

void cIPCtlrUnitNameForm::PopupResult(cPopupMessage *Source, eMessageResult Result)
{
    // Only the unsaved-edits popup is acted on. The null test matters because mUnsavedPopup is
    // itself null once its popup is deleted, and two nulls would match.
    if (Source == nullptr || Source != mUnsavedPopup)
        return;
    if (Result == MESSAGE_RESULT_POSITIVE)
        ApplyPressed();
    else if (Result == MESSAGE_RESULT_NEGATIVE)
    {
        // Back to the stored name before closing, so the form is not dirty when it is next shown.
        Cancel();
        Close();
    }
}

void cIPCtlrUnitNameForm::Display()
{
    mFormRect = IPCtlrPopupParts::ShowCentred(mForm, this);
}
