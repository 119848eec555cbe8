/*
 * Turns the library popup's buttons, keyboard answers and confirmation answers into recall,
 * create, update and delete requests to the library manager client. The library type and the
 * current channel decide which net objects a request addresses, and the selected row supplies the
 * library key. ResetEnabledStatus derives the button states from these, and the recall, store and
 * overwrite steps read those states back as preconditions, so it has to run after a change of
 * channel, selection or recall option. Overwriting and deleting take two steps: the library's key
 * is remembered, a question is shown, and PopupResult carries out the action on a positive answer.
 */
#include "TouchScreen/Forms/LibraryForm.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/LibraryFormProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/LibraryManagerClient.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/QVTListboxWidget.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/SceneListItemPainters.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/KeyboardForm.h"
#include "TouchScreen/Forms/LibraryListRows.h"

#include <QCoreApplication>

#include <algorithm>

namespace LibraryFormActionsDetail
{
QString Name(const std::string &prefix, const char *object)
{
    return QString::fromStdString(prefix + object);
}

// Dereferences the channel without a test, so callers check for null first.
bool IsGroupStrip(const cChannel *channel)
{
    const eChannelStripType type = channel->GetStripType();
    return type == MONO_GROUP_CHANNEL || type == STEREO_GROUP_CHANNEL;
}

// The text serves as both the translation key and the pattern: a library named "Vocal" turns "%1
// will be deleted." into "Vocal will be deleted.".
QString ConfirmationText(const char *text, const QString &name)
{
    return QCoreApplication::translate("cLibraryForm", text, "Library popups - %1:Library name").arg(name);
}
} // namespace LibraryFormActionsDetail

bool cLibraryForm::IsChannelValidForLibraryType(const cChannel *channel) const
{
    // Two switches, because these types have an answer even for a null channel: ballistics and I/O
    // demand that there is none, and RTA accepts either. The remaining types go on to the null
    // test.
    switch (mType)
    {
    case LIBRARY_TYPE_BALLISTICS:
    case LIBRARY_TYPE_IO:
        return channel == nullptr;
    case LIBRARY_TYPE_RTA:
        return true;
    default:
        break;
    }
    // The second switch calls methods on the channel, so null has to be turned away here.
    if (channel == nullptr)
        return false;
    switch (mType)
    {
    case LIBRARY_TYPE_GATE:
        return channel->HasGate();
    case LIBRARY_TYPE_COMP:
        return channel->HasComp();
    case LIBRARY_TYPE_PEQ:
        return channel->HasPEQ();
    case LIBRARY_TYPE_NEQ:
        return channel->HasGEQ();
    case LIBRARY_TYPE_FX_PEQ:
        return channel->HasFXUnitPEQ();
    case LIBRARY_TYPE_INPUT:
    case LIBRARY_TYPE_PREAMP_MODEL:
        return channel->IsInput();
    case LIBRARY_TYPE_MIX:
        // FX sends and PAFL are excluded explicitly, so being a mix output is not enough for a mix
        // library.
        return channel->IsMixOutput() && !channel->IsFXSend() && !channel->IsPAFL();
    case LIBRARY_INVALID_TYPE:
        return false;
    default:
        ERR_TRACE("Unsurported library type: %d", int(mType));
        return false;
    }
}

// Whether the option is shown for this type, not whether the panel is on a
// window at this moment: a recall must not depend on where the panel sits.
bool cLibraryForm::IsRecallPreampOn() const
{
    // A switch left on but disabled counts as off. ResetEnabledStatus disables it for a channel
    // without a preamp, so an earlier setting doesn't carry over to such a channel.
    return mRecallPreamp->isVisibleTo(this) && mRecallPreamp->isEnabled() && mRecallPreamp->GetIsOn();
}

// Storing and recalling can address different objects: a store reads one source, while a recall
// may write several targets or leave some out by option. The result always holds at least one
// entry, and an empty name means there is no target.
QList<QString> cLibraryForm::GetLibraryObjectTargetNames(eLibraryObject object, bool forStore) const
{
    using namespace LibraryFormActionsDetail;
    QList<QString> names;
    const cChannel *channel = mChannel;
    switch (object)
    {
    case LIBRARY_OBJECT_TRIM:
        // Trim is stored for any channel but recalled only with the preamp option on, so the
        // library keeps the value whether or not a later recall uses it.
        if (channel != nullptr && (forStore || IsRecallPreampOn()))
            names.append(channel->GetDigitalAttenuatorName());
        break;
    case LIBRARY_OBJECT_PREAMP:
        if (channel != nullptr && channel->HasPreamp() && (forStore || IsRecallPreampOn()))
        {
            names.append(QString::fromLatin1(channel->GetPreampName()));
            const cChannel *partner = channel->GetPairedChannel();
            // A recall writes both halves of a channel pair so that their preamps match, while a
            // store reads this channel alone. A paired channel with two preamps thus gives two
            // names for a recall and one for a store.
            if (!forStore && partner != nullptr && partner->HasPreamp())
                names.append(QString::fromLatin1(partner->GetPreampName()));
        }
        break;
    case LIBRARY_OBJECT_STEREO_IMAGE:
        // Stored whatever the channel's width, but recalled only into a stereo channel.
        if (channel != nullptr && (forStore || channel->IsStereo()))
            names.append(channel->GetStereoImageAudioObjectName());
        break;
    case LIBRARY_OBJECT_HPF:
    case LIBRARY_OBJECT_LPF:
    case LIBRARY_OBJECT_GATE:
    case LIBRARY_OBJECT_GATE_SIDECHAIN:
    case LIBRARY_OBJECT_CHANNEL_PEQ:
    case LIBRARY_OBJECT_COMPRESSOR:
    case LIBRARY_OBJECT_DELAY:
    case LIBRARY_OBJECT_NEQ:
    case LIBRARY_OBJECT_FX_UNIT_PEQ:
    case LIBRARY_OBJECT_PREAMP_MODEL:
        if (channel != nullptr)
        {
            // These objects differ only in the getter that names them, so the inner switch picks a
            // member function pointer and one call below uses it. The outer case labels limit what
            // gets here, which leaves the inner default to the preamp model alone. A new label
            // added outside needs its own inner case, or it would get the preamp model's name.
            QString (cChannel::*name)() const = nullptr;
            switch (object)
            {
            case LIBRARY_OBJECT_HPF: name = &cChannel::GetHPFAudioObjectName; break;
            case LIBRARY_OBJECT_LPF: name = &cChannel::GetLPFAudioObjectName; break;
            case LIBRARY_OBJECT_GATE: name = &cChannel::GetGateAudioObjectName; break;
            case LIBRARY_OBJECT_GATE_SIDECHAIN: name = &cChannel::GetGateSCFAudioObjectName; break;
            case LIBRARY_OBJECT_CHANNEL_PEQ: name = &cChannel::GetPEQAudioObjectName; break;
            case LIBRARY_OBJECT_COMPRESSOR: name = &cChannel::GetCompAudioObjectName; break;
            case LIBRARY_OBJECT_DELAY: name = &cChannel::GetDelayAudioObjectName; break;
            case LIBRARY_OBJECT_NEQ: name = &cChannel::GetGEQAudioObjectName; break;
            case LIBRARY_OBJECT_FX_UNIT_PEQ: name = &cChannel::GetFXUnitPEQAudioObjectName; break;
            default: name = &cChannel::GetPreampModelAudioObjectName; break;
            }
            names.append((channel->*name)());
        }
        break;
    case LIBRARY_OBJECT_METERING_BALLISTICS:
        names.append(Name(cSurfaceDiscovery::NamePrefix(), RTAControlProtocol::METERING_REPEATER_NAME));
        break;
    case LIBRARY_OBJECT_PATCHING:
        names.append(Name(cDiscovery::NamePrefix(), ChannelMapperProtocol::OBJECT_NAME));
        break;
    case LIBRARY_OBJECT_STAGEBOX_RTA:
        names.append(Name(cDiscovery::NamePrefix(), RTAControlProtocol::RACK_RTA_CONTROL_NAME));
        break;
    case LIBRARY_OBJECT_SURFACE_RTA:
        names.append(Name(cSurfaceDiscovery::NamePrefix(), RTAControlProtocol::SURFACE_RTA_CONTROL_NAME));
        break;
    default:
        ERR_TRACE("Unhandeled eLibraryObject %d", int(object));
        break;
    }
    // Only traced: the extra names stay in the list, and GetStoreTargetNames takes the first.
    if (forStore && names.size() > 1)
        ERR_TRACE("Multiple net object names for library object %d", int(object));
    if (names.isEmpty())
    {
        if (forStore)
            ERR_TRACE("No net object name for library object %d", int(object));
        // The placeholder keeps first() valid in GetStoreTargetNames and holds the object's place
        // in that list. PerformRecall skips it.
        names.append(QString());
    }
    return names;
}

QList<QString> cLibraryForm::GetStoreTargetNames() const
{
    // Exactly one entry for each library object, empty ones included, so that position n here
    // belongs to object n of the type.
    QList<QString> names;
    for (eLibraryObject object : sLibraryKey::GetLibraryObjects(mType))
        names.append(GetLibraryObjectTargetNames(object, true).first());
    return names;
}

QList<bool> cLibraryForm::GetPerPartFlags(bool forRecall) const
{
    // The index picks the one part that applies: 0 gives {true, false} and 1 gives {false, true}.
    // Any other index, NO_INDEX included, gives two false flags.
    if (mType == LIBRARY_TYPE_RTA)
        return {mIndex == 0, mIndex == 1};
    // The flags are the inverse of the switches: with only the input option on, the result is
    // {false, true, true}. The order follows eRecallOption. A store ignores the switches and gets
    // the empty list below.
    if (mType == LIBRARY_TYPE_IO && forRecall)
        return {!mRecallOptions[RECALL_INPUT_PATCHBAY]->GetIsOn(), !mRecallOptions[RECALL_INSERT_PATCHBAY]->GetIsOn(),
                !mRecallOptions[RECALL_OUTPUT_PATCHBAY]->GetIsOn()};
    return {};
}

std::string cLibraryForm::ListDriverName() const
{
    std::string name = mLibraryObjectName + sLibraryKey::GetTypeAlias(mType, false).toStdString();
    // Slashes are removed before the index and form name are added, so only the object name and
    // type alias are affected. Index 3 then adds " 3", while NO_INDEX adds nothing.
    name.erase(std::remove(name.begin(), name.end(), '/'), name.end());
    if (mIndex != NO_INDEX)
        name += " " + std::to_string(int(mIndex));
    if (mForm != nullptr)
        name += " " + mForm->objectName().toStdString();
    return name + LibraryFormProtocol::LIST_BOX_SUFFIX;
}

sLibraryKey cLibraryForm::GetSelectedLibrary() const
{
    return mRows->Selected();
}

QList<sLibraryKey> cLibraryForm::GetListedLibraries() const
{
    return mRows->Listed();
}

void cLibraryForm::LibrariesChanged()
{
    RefreshLibraryLists();
}

void cLibraryForm::RefreshLibraryLists()
{
    // The signal is detached while the rows are rebuilt, so that passing selection changes don't
    // update the buttons from a half-filled list. Taking it off and putting it back also keeps a
    // single connection, where connecting alone would add one with every refresh. The call at the
    // end then updates the buttons once.
    disconnect(mList, &cListboxWidget::SelectedItemChanged, this, &cLibraryForm::SelectedLibraryChanged);
    mRows->Refill(Client(), mType);
    connect(mList, &cListboxWidget::SelectedItemChanged, this, &cLibraryForm::SelectedLibraryChanged);
    ResetEnabledStatus();
}

void cLibraryForm::SelectLibraryByNameAndLocation(const sLibraryKey &key)
{
    mRows->Select(key);
}

void cLibraryForm::SelectedLibraryChanged()
{
    ResetEnabledStatus();
}

void cLibraryForm::ResetEnabledStatus()
{
    // The channel requirement applies to all four buttons. Storing needs nothing more, recalling
    // also needs a valid row, and overwriting and deleting need a row outside the factory store.
    const bool suits = IsChannelIndependent() || IsChannelValidForLibraryType(mChannel);
    const sLibraryKey selected = GetSelectedLibrary();
    const bool row = selected.IsValid();
    const bool userRow = row && selected.mLocation != LIBRARY_LOCATION_FACTORY;
    bool recall = row;
    // An I/O recall needs at least one part to act on: with all three options off, the button is
    // disabled even though a row is selected.
    if (mType == LIBRARY_TYPE_IO)
        recall = recall && std::any_of(std::begin(mRecallOptions), std::end(mRecallOptions),
                                       [](const cSwitchWidget *option) { return option->GetIsOn(); });
    mStoreNewButton->setEnabled(suits);
    mOverwriteButton->setEnabled(suits && userRow);
    mDeleteButton->setEnabled(suits && userRow);
    mRecallButton->setEnabled(suits && recall);
    if (mType == LIBRARY_TYPE_INPUT || mType == LIBRARY_TYPE_MIX)
        mRecallPreamp->setEnabled(mChannel != nullptr && mChannel->HasPreamp());
}

void cLibraryForm::SetRecallPermission()
{
    using namespace LibraryFormActionsDetail;
    // Switched off first, so that a type or channel without a matching permission isn't left with
    // the one set for the previous channel.
    mRecallPermission->SetEnabled(false);
    eUserPermissions permission = eUserPermissions(0);
    bool has = false;
    const cChannel *channel = mChannel;
    switch (mType)
    {
    case LIBRARY_TYPE_GATE:
        permission = PERMISSION_13_DYNAMICS, has = true;
        break;
    case LIBRARY_TYPE_COMP:
        // Group strips are tested before mix outputs, so a group gets the dynamics permission
        // whatever IsMixOutput says of it. A channel that matches neither branch sets no
        // permission.
        if (channel != nullptr && (channel->IsInput() || IsGroupStrip(channel)))
            permission = PERMISSION_13_DYNAMICS, has = true;
        else if (channel != nullptr && channel->IsMixOutput())
            permission = PERMISSION_20_COMPRESSOR, has = true;
        break;
    case LIBRARY_TYPE_PEQ:
        if (channel != nullptr && (channel->IsInput() || IsGroupStrip(channel)))
            permission = PERMISSION_12_EQ, has = true;
        else if (channel != nullptr && channel->IsMixOutput())
            permission = PERMISSION_18_PEQ, has = true;
        else if (channel != nullptr && channel->IsFXReturn())
            permission = PERMISSION_26_FX_PARAMETERS, has = true;
        break;
    case LIBRARY_TYPE_NEQ:
        // The conditional picks only the permission; the part after the comma runs for either
        // outcome, so any channel at all sets the flag.
        if (channel != nullptr)
            permission = IsGroupStrip(channel) ? PERMISSION_12_EQ : PERMISSION_19_NEQ, has = true;
        break;
    case LIBRARY_TYPE_FX_PEQ:
        permission = PERMISSION_26_FX_PARAMETERS, has = true;
        break;
    case LIBRARY_TYPE_PREAMP_MODEL:
        permission = PERMISSION_10_PREAMP, has = true;
        break;
    case LIBRARY_TYPE_RTA:
        permission = PERMISSION_52_RTA_SETUP, has = true;
        break;
    // These types ask for no permission of their own, so the widget stays disabled.
    case LIBRARY_INVALID_TYPE:
    case LIBRARY_TYPE_INPUT:
    case LIBRARY_TYPE_MIX:
    case LIBRARY_TYPE_BALLISTICS:
    case LIBRARY_TYPE_IO:
        break;
    default:
        ERR_TRACE("Unknown Library type %d", int(mType));
        break;
    }
    if (!has)
        return;
    mRecallPermission->SetPermission(permission);
    mRecallPermission->SetEnabled(true);
}

void cLibraryForm::RecallButtonClicked()
{
    PerformRecall();
}

void cLibraryForm::PerformRecall()
{
    // The slot is public and can be called without a click, so the button's state is checked again
    // here.
    if (!mRecallButton->isEnabled())
        return;
    const sLibraryKey key = GetSelectedLibrary();
    if (!key.IsValid())
    {
        ShowPopup(POPUP_RECALL_ERROR);
        return;
    }
    cLibraryManagerClient *client = Client();
    if (client == nullptr)
    {
        ERR_TRACE("not wired: library manager client");
        return;
    }
    // Read once before the loops, so that every object of this recall is sent with the same flags.
    const QList<bool> flags = GetPerPartFlags(true);
    // One request goes out for each object and target. A paired input with the preamp option on
    // gets two preamp requests, and with the option off it gets none for trim or preamp.
    for (eLibraryObject object : sLibraryKey::GetLibraryObjects(key.mType))
        for (const QString &target : GetLibraryObjectTargetNames(object, false))
            if (!target.isEmpty())
                client->RecallObjectFromLibrary(key, object, target, flags);
    // Closes even when no object had a target and nothing was sent.
    Close();
}

void cLibraryForm::StoreNewButtonClicked()
{
    // Built on first use and kept for later ones, which is why the text is cleared before each
    // opening.
    if (mKeyboard == nullptr)
    {
        mKeyboard = new cKeyboardForm(QString(), BUTTONS3_APPLY_CANCEL, CHAR_SET_ALPHANUMERIC, NAME_LENGTH, this);
        mKeyboard->setObjectName(QStringLiteral("mLibraryNameKeyboard"));
        connect(mKeyboard, &cKeyboardForm::KeyboardResult, this, &cLibraryForm::KeyboardResult);
    }
    mKeyboard->SetText(QString());
    mKeyboard->Open(cQVTScreenScaling::GetScaledGeometry(28, 155, 734, 327), mForm, false);
}

void cLibraryForm::KeyboardResult(cKeyboardForm *Keyboard, eMessageResult Result)
{
    // The entered text goes through the same method an owner calls when it drives the keyboard
    // itself, so both routes store alike.
    cLibraryListRows::AnswerNameKeyboard(mKeyboard, Keyboard, Result,
                                         [this](const QString &text) { KeyboardApplyButtonPressed(text); });
}

void cLibraryForm::KeyboardApplyButtonPressed(const QString &text)
{
    // The keyboard is put away first, because PerformAdd may bring up a message or the overwrite
    // question.
    KeyboardCancelButtonPressed();
    PerformAdd(text);
}

void cLibraryForm::KeyboardCancelButtonPressed()
{
    cLibraryListRows::CloseNameKeyboard(mKeyboard);
}

void cLibraryForm::PerformAdd(const QString &name)
{
    using namespace LibraryFormActionsDetail;
    if (sLibraryKey::GetLibraryObjects(mType).isEmpty() || !mStoreNewButton->isEnabled())
        return;
    cLibraryManagerClient *client = Client();
    // New libraries go to the user store only.
    const sLibraryKey key(name, LIBRARY_LOCATION_USER, mType);
    sLibraryKey taken;
    switch (cLibraryListRows::CheckNewName(client, mType, name, taken))
    {
    // Leaving here matters for the CreateLibrary call below, which uses the client without a test
    // of its own.
    case cLibraryListRows::NEW_NAME_NO_CLIENT: return;
    case cLibraryListRows::NEW_NAME_EMPTY: ShowPopup(POPUP_EMPTY_NAME); return;
    case cLibraryListRows::NEW_NAME_MEMORY_FULL: ShowPopup(POPUP_MEMORY_ERROR); return;
    // A name already in use becomes an overwrite question instead of a second library. The
    // existing row is selected because PerformOverwrite requires an enabled recall button, and
    // that in turn needs a selected row.
    case cLibraryListRows::NEW_NAME_TAKEN:
        SelectLibraryByNameAndLocation(key);
        ReleaseListControl();
        mConfirmationKey = key;
        mOverwriteConfirmation =
            RebuildConfirmation(mOverwriteConfirmation, QCoreApplication::translate("cLibraryForm", "Overwrite Library?"),
                                ConfirmationText("%1 will lose old settings.\nContinue?", name));
        return;
    case cLibraryListRows::NEW_NAME_FREE: break;
    }
    client->CreateLibrary(key, GetStoreTargetNames(), GetPerPartFlags(false));
    // The list is refilled before selecting, since the new library has no row until then. The
    // buttons are then recomputed for that row.
    RefreshLibraryLists();
    SelectLibraryByNameAndLocation(key);
    ResetEnabledStatus();
}

void cLibraryForm::OverwriteButtonClicked()
{
    using namespace LibraryFormActionsDetail;
    const sLibraryKey key = GetSelectedLibrary();
    if (!key.IsValid())
    {
        ShowPopup(POPUP_OVERWRITE_ERROR);
        return;
    }
    // The button is already disabled for factory rows; this covers direct calls to the slot, and
    // does so without a message.
    if (key.mLocation == LIBRARY_LOCATION_FACTORY)
        return;
    ReleaseListControl();
    // Set before the question is displayed, because the answer acts on this key and not on the row
    // selected by then.
    mConfirmationKey = key;
    mOverwriteConfirmation =
        RebuildConfirmation(mOverwriteConfirmation, QCoreApplication::translate("cLibraryForm", "Overwrite Library?"),
                            ConfirmationText("%1 will lose old settings.\nContinue?", key.mName));
}

void cLibraryForm::DeleteButtonClicked()
{
    using namespace LibraryFormActionsDetail;
    const sLibraryKey key = GetSelectedLibrary();
    if (!key.IsValid())
    {
        ShowPopup(POPUP_DELETE_ERROR);
        return;
    }
    if (key.mLocation == LIBRARY_LOCATION_FACTORY)
        return;
    ReleaseListControl();
    mConfirmationKey = key;
    mDeleteConfirmation =
        RebuildConfirmation(mDeleteConfirmation, QCoreApplication::translate("cLibraryForm", "Delete Library?"),
                            ConfirmationText("%1 will be deleted.\nContinue?", key.mName));
}

cPopupMessage *cLibraryForm::RebuildConfirmation(cPopupMessage *old, const QString &title, const QString &text)
{
    // The old question is replaced by a new object, so callers must store the returned pointer
    // back in their member: PopupResult recognises a question by its address.
    cPopupMessage *popup = cLibraryListRows::ReplaceQuestion(old, mForm, this, title, text);
    popup->Display(UI_LAYER_POPUP);
    return popup;
}

void cLibraryForm::ShowPopup(ePopup popup)
{
    mPopups[popup]->Display(UI_LAYER_POPUP);
}

void cLibraryForm::PopupResult(cPopupMessage *Source, eMessageResult Result)
{
    // The null test is needed because both confirmation pointers are null until first built, and a
    // null source would match the overwrite one. The error messages match neither pointer, so
    // confirming them does nothing.
    if (Source == nullptr || Result != MESSAGE_RESULT_POSITIVE)
        return;
    if (Source == mOverwriteConfirmation)
        PerformOverwrite();
    else if (Source == mDeleteConfirmation)
        PerformDelete();
}

// The confirmation was asked about one library; a refill in between may
// have moved or dropped its row, so the key decides, not the row.
void cLibraryForm::PerformOverwrite()
{
    const sLibraryKey &key = mConfirmationKey;
    // If the library disappeared while the question was open, the error message is shown and no
    // update is sent.
    if (!key.IsValid() || !GetListedLibraries().contains(key))
    {
        ShowPopup(POPUP_OVERWRITE_ERROR);
        return;
    }
    // Only a library that could be recalled as the panel stands is
    // overwritten: an I/O library with every recall option off is not.
    if (sLibraryKey::GetLibraryObjects(mType).isEmpty() || !mRecallButton->isEnabled() ||
        key.mLocation == LIBRARY_LOCATION_FACTORY)
        return;
    // The targets are worked out now, not when the question was asked, so the settings stored are
    // those of the channel current at the answer.
    if (cLibraryManagerClient *client = Client())
        client->UpdateLibrary(key, GetStoreTargetNames(), GetPerPartFlags(false));
}

void cLibraryForm::PerformDelete()
{
    const sLibraryKey &key = mConfirmationKey;
    if (!key.IsValid() || !GetListedLibraries().contains(key))
    {
        ShowPopup(POPUP_DELETE_ERROR);
        return;
    }
    // Unlike overwriting, deleting doesn't look at the recall button, so an I/O library can be
    // deleted with every recall option off.
    if (key.mLocation == LIBRARY_LOCATION_FACTORY)
        return;
    if (cLibraryManagerClient *client = Client())
        client->DeleteLibrary(key);
}
