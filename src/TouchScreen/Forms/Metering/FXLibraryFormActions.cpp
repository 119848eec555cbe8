// The FX library panel's recall, store and overwrite, the name keyboard and
// the panel's message popups.
#include "TouchScreen/Forms/Metering/FXLibraryForm.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/FXUnits/FXRack.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTCommon/TouchScreen/UIManagers/LibraryManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/QVTListboxWidget.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/KeyboardForm.h"
#include "TouchScreen/Forms/LibraryListRows.h"

#include <QCoreApplication>

namespace FXLibraryFormActionsDetail
{
// Must stay the same string as the literal context in the QT_TRANSLATE_NOOP calls below. Qt finds
// a translation by context, source text and comment together, and falls back to the source text
// when any of the three differs.
constexpr const char *CONTEXT = "cUICommonTr";
constexpr const char *LIBRARY_POPUPS = "Library popups";

QString Translated(const char *text, const char *comment)
{
    return QCoreApplication::translate(CONTEXT, text, comment);
}
} // namespace FXLibraryFormActionsDetail

// Fills every ePopup slot. It has to run before the first ShowPopup, which dereferences the slot
// without looking at it.
void cFXLibraryForm::CreateMessagePopups()
{
    mPopups[POPUP_RECALL_ERROR] =
        cLibraryListRows::MakeSelectionError(this, this, QT_TRANSLATE_NOOP("cUICommonTr", "Recall %1 Error"), mAlias);
    mPopups[POPUP_OVERWRITE_ERROR] = cLibraryListRows::MakeSelectionError(
        this, this, QT_TRANSLATE_NOOP("cUICommonTr", "Overwrite %1 Error"), mAlias);
    mPopups[POPUP_EMPTY_NAME] = cLibraryListRows::MakeEmptyNameNotice(this, this);
    mPopups[POPUP_MEMORY_ERROR] = cLibraryListRows::MakeMemoryErrorNotice(this, this);
}

void cFXLibraryForm::ShowPopup(ePopup popup)
{
    mPopups[popup]->Display(UI_LAYER_POPUP);
}

void cFXLibraryForm::CreateConfirmOverwriteMessage(const sLibraryKey &key)
{
    using namespace FXLibraryFormActionsDetail;
    // Kept as a copy, so a refill of the list cannot change what the question was about;
    // ActionPopupResult compares the selection with it.
    mConfirmationKey = key;
    // The member takes whatever question comes back, so the source test in ActionPopupResult
    // matches the latest question and not an earlier one.
    mOverwriteConfirmation = cLibraryListRows::ReplaceQuestion(
        mOverwriteConfirmation, this, this, Translated("Overwrite Library?", LIBRARY_POPUPS),
        Translated("%1 will lose old settings.\nContinue?", "Library popups - %1:Library name").arg(key.mName));
}

// Off external control while the question is up.
void cFXLibraryForm::ShowConfirmation()
{
    mUserUSBList->PublicRequestDisconnection();
    mOverwriteConfirmation->Display(UI_LAYER_POPUP);
}

void cFXLibraryForm::ActionPopupResult(cPopupMessage *source, eMessageResult result)
{
    // An answer from another popup, or anything but the positive button, leaves the library as it
    // is.
    if (source == nullptr || source != mOverwriteConfirmation || result != MESSAGE_RESULT_POSITIVE)
        return;
    // Only the library the user agreed to lose is overwritten.
    const sLibraryKey selected = UserUSBLibrary();
    // Both parts are needed because a name can exist in two locations: if the question was about
    // "Hall" in the user library and the selection is now "Hall" on USB, the names match but the
    // locations do not, and nothing is written.
    if (selected.mName != mConfirmationKey.mName || selected.mLocation != mConfirmationKey.mLocation)
    {
        TRACE("FX library \"%s\" is no longer selected: not overwritten",
              mConfirmationKey.mName.toLocal8Bit().constData());
        return;
    }
    PerformOverwrite();
}

void cFXLibraryForm::RecallButtonClicked()
{
    PerformRecall();
}

// Works on the current list, so it recalls factory libraries as well as user and USB ones. Without
// a bound unit it does nothing; without a selection it shows the error and leaves the library
// popup open for another try.
void cFXLibraryForm::PerformRecall()
{
    if (mUnitObjectName.isEmpty())
        return;
    const sLibraryKey key = GetCurrentLibrary();
    if (!key.IsValid())
    {
        ShowPopup(POPUP_RECALL_ERROR);
        return;
    }
    if (!mRecallButton->isEnabled())
        return;
    if (cLibraryManagerClient *client = Client())
        client->RecallObjectFromLibrary(key, LIBRARY_OBJECT_FX_UNIT, mUnitObjectName, QList<bool>());
    SetPopupState(false);
}

void cFXLibraryForm::StoreNewButtonClicked()
{
    // The result signal is connected only when a keyboard is made. One that is still held gets its
    // text cleared instead, because a second connect would deliver each result twice.
    if (mKeyboard == nullptr)
    {
        mKeyboard = cLibraryListRows::MakeNameKeyboard(this, NAME_LENGTH);
        connect(mKeyboard, &cKeyboardForm::KeyboardResult, this, &cFXLibraryForm::KeyboardResult);
    }
    else
        mKeyboard->SetText(QString());
    // KEYBOARD_POSITION is in design units. Each value is scaled and truncated on its own, so 101
    // at a factor of 1.5 becomes 151 pixels.
    const double s = cScreenScaling::GetScalingFactor();
    const QRect &at = KEYBOARD_POSITION;
    mKeyboard->Open(QRect(int(at.x() * s), int(at.y() * s), int(at.width() * s), int(at.height() * s)), this,
                    false);
}

void cFXLibraryForm::KeyboardResult(cKeyboardForm *Source, eMessageResult Result)
{
    cLibraryListRows::AnswerNameKeyboard(mKeyboard, Source, Result,
                                         [this](const QString &text) { KeyboardApplyButtonPressed(text); });
}

void cFXLibraryForm::KeyboardApplyButtonPressed(const QString &text)
{
    // The keyboard is closed before the name is tried, since PerformAdd may put up a notice or the
    // overwrite question.
    KeyboardCancelButtonPressed();
    PerformAdd(text);
}

void cFXLibraryForm::KeyboardCancelButtonPressed()
{
    cLibraryListRows::CloseNameKeyboard(mKeyboard);
}

void cFXLibraryForm::PerformAdd(const QString &name)
{
    // Tested again here because the button can become disabled while the keyboard is open.
    if (mUnitObjectName.isEmpty() || !mStoreNewButton->isEnabled())
        return;
    sLibraryKey taken;
    switch (cLibraryListRows::CheckNewName(Client(), mType, name, taken))
    {
    case cLibraryListRows::NEW_NAME_NO_CLIENT: return;
    case cLibraryListRows::NEW_NAME_EMPTY: ShowPopup(POPUP_EMPTY_NAME); return;
    case cLibraryListRows::NEW_NAME_MEMORY_FULL: ShowPopup(POPUP_MEMORY_ERROR); return;
    case cLibraryListRows::NEW_NAME_TAKEN:
        // The order matters: the user/USB list is brought up and the taken name selected before
        // the question is shown, because a positive answer overwrites only if the selected entry
        // still equals the key asked about.
        UserUSBButtonClicked();
        SelectLibraryByNameAndLocation(name, LIBRARY_LOCATION_USER);
        CreateConfirmOverwriteMessage(taken);
        ShowConfirmation();
        return;
    case cLibraryListRows::NEW_NAME_FREE:
        UserUSBButtonClicked();
        ActionAdd(name);
        return;
    }
}

void cFXLibraryForm::ActionAdd(const QString &name)
{
    // The unit is given the name first, then the library is created from the unit's object under
    // that same name. PerformOverwrite keeps the same order.
    if (cFXUnit *unit = Unit())
        unit->SendProgramName(name);
    if (cLibraryManagerClient *client = Client())
        client->CreateLibrary(sLibraryKey(name, LIBRARY_LOCATION_USER, mType), {mUnitObjectName}, QList<bool>());
    // The lists are refreshed before selecting, as a name without a row would make the selection
    // fall back to row 0.
    RefreshLibraryLists();
    SelectLibraryByNameAndLocation(name, LIBRARY_LOCATION_USER);
}

// The holder, the rack and the unit may each be null, and every such case ends in the one trace
// and a null result, so callers must test it.
cFXUnit *cFXLibraryForm::Unit() const
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    cFXRack *rack = holder != nullptr ? holder->GetFXRack() : nullptr;
    cFXUnit *unit = rack != nullptr ? rack->GetFXUnit(mUnit) : nullptr;
    if (unit == nullptr)
        ERR_TRACE("No FX unit %d in the FX rack", int(mUnit));
    return unit;
}

void cFXLibraryForm::OverwriteButtonClicked()
{
    // The user/USB list keeps its own selection while the factory lists are in use, so without
    // this test a library the user is not looking at could be offered for overwriting.
    if (mFactoryMode)
        return;
    const sLibraryKey key = UserUSBLibrary();
    if (!key.IsValid())
    {
        ShowPopup(POPUP_OVERWRITE_ERROR);
        return;
    }
    CreateConfirmOverwriteMessage(key);
    ShowConfirmation();
}

void cFXLibraryForm::PerformOverwrite()
{
    if (mUnitObjectName.isEmpty() || !mRecallButton->isEnabled())
        return;
    // Reads the selection afresh instead of using mConfirmationKey; the comparison in
    // ActionPopupResult is what ties the two together.
    const sLibraryKey key = UserUSBLibrary();
    if (!key.IsValid())
    {
        ShowPopup(POPUP_OVERWRITE_ERROR);
        return;
    }
    // Factory libraries are never changed.
    if (key.mLocation == LIBRARY_LOCATION_FACTORY)
        return;
    if (cFXUnit *unit = Unit())
        unit->SendProgramName(key.mName);
    if (cLibraryManagerClient *client = Client())
        client->UpdateLibrary(key, {mUnitObjectName}, QList<bool>());
}
