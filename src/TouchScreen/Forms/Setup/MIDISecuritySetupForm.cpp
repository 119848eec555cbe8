/*
 * Edits the MIDI security of the connected rack: one panel picks a certificate and a key from a
 * USB key and sends them, the other picks the security level. Both panels show only while a rack
 * is connected, and a change of connection runs UpdatePanelsForEditorConnectionChanged, which
 * clears the page and lets CreateDynamicAssignments rebuild the file sender and the parameter
 * links. The rack's level lives in the hidden mLevelSwitch, while the radio buttons hold the
 * user's choice until Apply is confirmed. Sender signals give the progress of an upload, and the
 * rack's reports, through the net object, say whether the files were accepted.
 */
#include "TouchScreen/Forms/Setup/MIDISecuritySetupForm.h"

#include "Constants/StyleKeys.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "JTNet/QT/JTNetFileSender.h"
#include "QVTCommon/Protocol/MIDISecuritySetupProtocol.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/DiscoveryObjectBase.h"
#include "QVTCommon/Surface/IdentificationProtocol.h"
#include "QVTCommon/Surface/USBHotPlugFileManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/CredentialFileSelectPopup.h"
#include "TouchScreen/Forms/Setup/MIDISecuritySetupFormNetObject.h"
#include "TouchScreen/Forms/Setup/Memory/ShowManagerPageServices.h"

#include <QDir>

#include <utility>

namespace MIDISecuritySetupFormDetail
{
namespace P = MIDISecuritySetupProtocol;
namespace RackIdent = IdentificationProtocol;

// These values equal the positions of the radio buttons: 0 no security, 1 SSL, 2 disabled. Any
// value other than 1 and 2 is shown as unsecured.
constexpr UBYTE LEVEL_SECURED = 1;
constexpr UBYTE LEVEL_DISABLED = 2;
constexpr UWORD NUMBER_OF_LEVELS = 3;
const QString PANEL_STYLE = QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER");
constexpr int TITLE_HEIGHT = 40;
} // namespace MIDISecuritySetupFormDetail

const QString cMIDISecuritySetupForm::USB_AVAILABLE_MESSAGE =
    QStringLiteral("Select certificate and key files from USB Key");
const QString cMIDISecuritySetupForm::INSERT_USB_MESSAGE =
    QStringLiteral("Insert a USB Key to select new security credentials.");
const QString cMIDISecuritySetupForm::CREDENTIALS_SELECTION_MESSAGE =
    QStringLiteral("To change the security credentials used to secure the VodAzuv MIDI connection, select a "
                   "security certificate and a private key file. Then press ") +
    QStringLiteral("\"Upload\"") +
    QStringLiteral(" to upload and install the new credentials on the VodAzuv.\n\nNOTE that changes to certificate "
                   "or to security level will only take effect after a reboot.");
const QString cMIDISecuritySetupForm::SSL_PUBLIC_CERT_FILE_SUFFIX = QStringLiteral("pem");
const QString cMIDISecuritySetupForm::SSL_PRIVATE_KEY_FILE_SUFFIX = QStringLiteral("key");

cMIDISecuritySetupForm::cMIDISecuritySetupForm(const cControlData &controlData, QWidget *parent)
    : cFormBase(controlData, parent)
{
    setObjectName(QStringLiteral("MIDISecuritySetupForm"));
    mUploadTimer.setSingleShot(true);
    mUploadTimer.setInterval(UPLOAD_TIMEOUT_MS);
    CreateUI();
    // Geometry in CreateUI is in unscaled units and is scaled here in one pass; the popups are
    // made afterwards and so stay outside it.
    cQVTScreenScaling::ScaleWidget(this);
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    CreatePopups();
    {
        // The net object has to exist before the connections, which attach to its signals, and
        // before the links, which use its name.
        cSyscallPollLocker lock;
        mNetObject = new cMIDISecuritySetupFormNetObject(
            ApplyPrefix(GetTouchScreenType(), MIDISecuritySetupFormDetail::P::OBJECT_NAME), nullptr);
    }
    SetupSignalSlotConnections();
    CreateDynamicAssignments();
    mBlocker = new cPermissionBlockingWidget(this, PERMISSION_53_MIDI_SECURITY, true);
}

cMIDISecuritySetupForm::~cMIDISecuritySetupForm()
{
    // Timer and sender signals are stopped first, so neither calls into the form while it is being
    // taken down.
    mUploadTimer.stop();
    ListenToSender(false);
    // Sender and net object are deleted under the poll lock, the lock they were made under.
    cSyscallPollLocker lock;
    delete mFileSender;
    mFileSender = nullptr;
    sNetObjectDeleter()(mNetObject);
    mNetObject = nullptr;
}

// Builds a fixed tree: the setup panel holds the offline text and two sub-panels, each with its
// own buttons. The three lambdas set name, place and style alike for the widgets of one kind;
// positions are relative to the widget's parent.
void cMIDISecuritySetupForm::CreateUI()
{
    using namespace MIDISecuritySetupFormDetail;
    setFixedSize(770, 500);
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    const sFontStyle label = fonts != nullptr ? fonts->mLabelStyle : sFontStyle();
    const auto panel = [&](const char *name, QWidget *parent, QRect rect, const QString &title)
    {
        auto *made = new cStyledPanel(parent);
        made->setGeometry(rect);
        made->SetStyle(PANEL_STYLE, false);
        if (fonts != nullptr)
            made->SetFont(fonts->mPanelTitleStyle, false);
        // The title height is not part of the widget geometry, so it is scaled by hand; a factor
        // of 1.5 gives 60. The product has to stay below 256 to fit the unsigned char.
        made->SetTitle(title, static_cast<unsigned char>(TITLE_HEIGHT * cScreenScaling::GetScalingFactor()),
                       Qt::Horizontal, Qt::AlignCenter);
        // After the title, which names the panel after itself.
        made->setObjectName(QString::fromLatin1(name));
        return made;
    };
    const auto text = [&](const char *name, QWidget *parent, QRect rect, const QString &content,
                          Qt::Alignment alignment)
    {
        auto *made = new cTextDisplay(content, label, parent);
        made->setObjectName(QString::fromLatin1(name));
        made->setGeometry(rect);
        made->SetAlignment(alignment);
        return made;
    };
    const auto button = [&](const char *name, QWidget *parent, QRect rect, const QString &caption,
                            const QString &style)
    {
        auto *made = new cSwitchWidget(parent);
        SetSwitchStyleAndFonts(made, style);
        made->SetLabelText(caption);
        // After the label, which names the button after itself.
        made->setObjectName(QString::fromLatin1(name));
        made->setGeometry(rect);
        return made;
    };
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;

    mSecuritySetupPanel = panel("mSecuritySetupPanel", this, QRect(7, 7, 756, 488), tr("MIDI Network Security"));
    mEditorNotConnectedWarningText =
        text("mEditorNotConnectedWarningText", mSecuritySetupPanel, QRect(128, 180, 500, 128),
             tr("MIDI security settings unavailable when offline"), Qt::AlignCenter);

    mSecurityCredentialsPanel = panel("mSecurityCredentialsPanel", mSecuritySetupPanel, QRect(7, 40, 365, 436),
                                      tr("Set Security Credentials"));
    mSecurityCredentialsDescriptionText =
        text("mSecurityCredentialsDescriptionText", mSecurityCredentialsPanel, QRect(15, 45, 335, 145),
             CREDENTIALS_SELECTION_MESSAGE, Qt::AlignCenter);
    mSecurityCredentialsDescriptionText->SetTextWrapMode(Qt::TextWordWrap);
    mMemoryStickInsertedText = text("mMemoryStickInsertedText", mSecurityCredentialsPanel, QRect(20, 185, 330, 50),
                                    QString(), Qt::AlignCenter);
    mMemoryStickInsertedText->SetTextWrapMode(Qt::TextWordWrap);
    // Both select buttons carry the same name, as the object map has them.
    mSelectCertButton = button("mUpDirectoryButton", mSecurityCredentialsPanel, QRect(10, 250, 160, 30),
                               tr("Select Certificate"), MOMENTARY_DEFAULT);
    // Both select buttons stay disabled until USBHotplugChanged finds a USB key.
    mSelectCertButton->setEnabled(false);
    mPemCertFilenameText =
        text("mPemCertFilenameText", mSecurityCredentialsPanel, QRect(200, 250, 180, 30), QString(), left);
    mSelectKeyButton = button("mUpDirectoryButton", mSecurityCredentialsPanel, QRect(10, 300, 160, 30),
                              tr("Select Key"), MOMENTARY_DEFAULT);
    mSelectKeyButton->setEnabled(false);
    mKeyFilenameText = text("mKeyFilenameText", mSecurityCredentialsPanel, QRect(200, 300, 180, 30), QString(), left);
    mUploadSslCert = button("mUploadSslCert", mSecurityCredentialsPanel, QRect(60, 370, 100, 30), tr("Upload"),
                            QStringLiteral("MOMENTARY_YELLOW"));
    mUploadSslCert->setEnabled(false);
    mCertCancelButton = button("mCertCancelButton", mSecurityCredentialsPanel, QRect(190, 370, 100, 30),
                               tr("Cancel"), MOMENTARY_RED);
    mCertCancelButton->setEnabled(false);
    mUploadStatusText =
        text("mKeyFilenameText", mSecurityCredentialsPanel, QRect(92, 400, 180, 30), QString(), Qt::AlignCenter);

    mSecuritySettingPanel = panel("mSecuritySettingPanel", mSecuritySetupPanel, QRect(383, 40, 365, 436),
                                  tr("Set Security Level"));
    mSecurityLevelText =
        text("mSecurityLevelText", mSecuritySettingPanel, QRect(20, 45, 330, 400),
             tr("Select level of security to apply to MIDI TCP Network Socket.\n\nChanges applied on reboot."),
             Qt::AlignHCenter | Qt::AlignTop);
    mSecurityLevelText->SetTextWrapMode(Qt::TextWordWrap);
    mNoSecuritySelectButton = button("mNoSecuritySelectButton", mSecuritySettingPanel, QRect(10, 250, 140, 30),
                                     tr("No Security"), QStringLiteral("LATCHING_GREY_GREEN"));
    mNoSecurityText = text("mNoSecurityText", mSecuritySettingPanel, QRect(170, 250, 180, 30),
                           tr("Use Unsecured Connection"), left);
    mSSLSecuritySelectButton = button("mSSLSecuritySelectButton", mSecuritySettingPanel, QRect(10, 295, 140, 30),
                                      tr("SSL TCP MIDI"), QStringLiteral("LATCHING_GREY_GREEN"));
    // SSL cannot be chosen until SSLStatusSlot learns that credentials are installed or uploaded.
    mSSLSecuritySelectButton->setEnabled(false);
    mSSLSecurityText = text("mSSLSecurityText", mSecuritySettingPanel, QRect(170, 295, 180, 30),
                            tr("Use Secured Connection\n(Requires valid credentials)"), left);
    mDisableTCPSelectButton = button("mDisableTCPSelectButton", mSecuritySettingPanel, QRect(10, 340, 140, 30),
                                     tr("Disable TCP MIDI"), QStringLiteral("LATCHING_GREY_GREEN"));
    mNoTCPSecurityText = text("mNoTCPSecurityText", mSecuritySettingPanel, QRect(170, 340, 180, 30),
                              tr("Disable Network MIDI"), left);

    // The rack's level: three states, never changed by a press.
    mLevelSwitch = new cSwitchWidget(mSecuritySettingPanel);
    mLevelSwitch->SetNumberOfStates(NUMBER_OF_LEVELS);
    mLevelSwitch->SetPressActivated(false);
    mLevelSwitch->SetMouseControlSuspended(true);
    mLevelSwitch->hide();
    // The driver gives the switch a name of its own, which CreateDynamicAssignments links to the
    // rack's level parameter, so the switch follows the rack and a SetState reaches it.
    mLevelSwitchDriver = new cSwitchControlDriverWrapper(mLevelSwitch, ApplyPrefix(GetTouchScreenType(),
                                                                                   P::LEVEL_SWITCH_NAME));

    mApplyButton = button("mApplyButton", mSecuritySettingPanel, QRect(60, 390, 100, 30), tr("Apply"),
                          MOMENTARY_GREEN);
    mApplyButton->setEnabled(false);
    mCancelButton = button("mCancelButton", mSecuritySettingPanel, QRect(190, 390, 100, 30), tr("Cancel"),
                           MOMENTARY_RED);
    mCancelButton->setEnabled(false);

    mRadioGroup = new cRadioButtonContainer(this);
    // The order is significant: a button's index in the group is the security level itself, so the
    // second one, SSL, stands for level 1.
    for (cSwitchWidget *radio : {mNoSecuritySelectButton, mSSLSecuritySelectButton, mDisableTCPSelectButton})
        mRadioGroup->AddButton(radio);

    // Hidden until a connected rack is found; the offline text stands in their place until then.
    mSecurityCredentialsPanel->hide();
    mSecuritySettingPanel->hide();
}

void cMIDISecuritySetupForm::CreatePopups()
{
    const auto popup = [this](const QString &title, const QString &text, const sButtonDetail *buttons,
                              eMessageIcon icon)
    { return new cPopupMessage(this, title, text, buttons, icon, true, true, nullptr, false); };
    // Of the message popups only the two with yes and no lead to an action; ActionPopupResult
    // tells them apart by pointer.
    mApplyConfirmation = popup(tr("Apply Changes?"),
                               tr("The change of security setting will not come into effect\nuntil the VodAzuv is "
                                  "rebooted.\nContinue?"),
                               BUTTONS_YES_NO, MESSAGE_ICON_QUESTION);
    mUploadConfirmation = popup(tr("Upload New Credentials?"),
                                tr("The new security credentials will not come into effect\nuntil the VodAzuv is "
                                   "rebooted.\nContinue?"),
                                BUTTONS_YES_NO, MESSAGE_ICON_QUESTION);
    mUploadComplete = popup(tr("Credentials Upload Complete"), tr("The certificate and key files have been uploaded."),
                            BUTTONS_OK, MESSAGE_ICON_INFORMATION);
    mUploadFailed = popup(tr("Credentials Upload Failed"), tr("Error uploading credential files to the VodAzuv."),
                          BUTTONS_OK, MESSAGE_ICON_ERROR);
    mCredentialsInvalid = popup(tr("Credentials Invalid"),
                                tr("Selected credential files are not valid, upload cancelled."), BUTTONS_OK,
                                MESSAGE_ICON_ERROR);
    mFileInvalid = popup(tr("File Invalid"), tr("Selected file is invalid (exceeds maximum size)"), BUTTONS_OK,
                         MESSAGE_ICON_WARNING);

    // The two pickers differ only in suffix, pem and key, and each reports to its own slot.
    mPublicCertSelectPopup = new cCredentialFileSelectPopup(SSL_PUBLIC_CERT_FILE_SUFFIX, *this, this);
    mPublicCertSelectPopup->setObjectName(QStringLiteral("PublicCertSelectPopup"));
    mPrivateCertSelectPopup = new cCredentialFileSelectPopup(SSL_PRIVATE_KEY_FILE_SUFFIX, *this, this);
    mPrivateCertSelectPopup->setObjectName(QStringLiteral("PrivateCertSelectPopup"));
}

// Besides connecting, this brings the page up to date by hand three times, for the USB key, the
// level and the connection, because signals report only later changes.
void cMIDISecuritySetupForm::SetupSignalSlotConnections()
{
    using C = cMIDISecuritySetupForm;
    cUSBHotPlugFileManager *usb = cShowManagerPageServices::USBManager();
    if (usb != nullptr)
        connect(usb, &cUSBHotPlugFileManager::USBHotplugChanged, this, &C::USBHotplugChanged);
    // No USB manager counts as no USB key.
    USBHotplugChanged(usb != nullptr && usb->IsUSBPresent());

    connect(mSelectCertButton, &cSwitchWidget::Released, this, &C::UpdateForSelectCertButtonPressed);
    connect(mSelectKeyButton, &cSwitchWidget::Released, this, &C::UpdateForSelectKeyButtonPressed);
    connect(mUploadSslCert, &cSwitchWidget::Released, this, &C::UpdateForUploadButtonPressed);
    connect(mCertCancelButton, &cSwitchWidget::Released, this, &C::UpdateForUploadCancelButtonPressed);
    connect(mApplyButton, &cSwitchWidget::Released, this, &C::UpdateForApplyPressed);
    connect(mCancelButton, &cSwitchWidget::Released, this, &C::UpdateForCancelPressed);
    connect(mPublicCertSelectPopup, &cCredentialFileSelectPopup::FileSelected, this,
            &C::UpdateForSelectCertPopupFileSelected);
    connect(mPrivateCertSelectPopup, &cCredentialFileSelectPopup::FileSelected, this,
            &C::UpdateForSelectKeyPopupFileSelected);
    // Both pickers share one closing slot, so a directory reached in one is where the other opens
    // next.
    for (cCredentialFileSelectPopup *popup : {mPublicCertSelectPopup, mPrivateCertSelectPopup})
        connect(popup, &cCredentialFileSelectPopup::PopupClosed, this, &C::UpdateLastSelectDirectoryOnPopupClose);
    connect(mRadioGroup, qOverload<UBYTE>(&cRadioButtonContainer::UserButtonSelection), this,
            &C::UpdateApplyCancelState);
    connect(mLevelSwitch, &cSwitchWidget::StateChangedSignal, this, &C::UpdateForVodAzuvSecurityStateChanged);
    connect(&mUploadTimer, &QTimer::timeout, this, &C::UpdateForUploadFailedTimeout);
    // Queued, so the slots run from the form's event loop even if the net object signals on
    // another thread.
    connect(mNetObject, &cMIDISecuritySetupFormNetObject::SSLStatusSignal, this, &C::SSLStatusSlot,
            Qt::QueuedConnection);
    connect(mNetObject, &cMIDISecuritySetupFormNetObject::SSLUploadCompleteSignal, this, &C::SSLUploadCompleteSlot,
            Qt::QueuedConnection);
    connect(mNetObject, &cMIDISecuritySetupFormNetObject::SSLUploadFailedSignal, this, &C::SSLUploadFailedSlot,
            Qt::QueuedConnection);
    // The remote connection lives above the touch screen: it is followed
    // through its state. The holder's rack settings signal comes
    // after its connected flag changed, so the page follows it too; a
    // change of state the page has already followed does nothing.
    if (cRemoteConnectionState *remote = cUIManagerHolder::GetRemoteConnectionState())
        remote->FollowConnectionState(this, [this] { UpdatePanelsForEditorConnectionChanged(); });
    connect(cUIManagerHolder::Instance(), &cUIManagerHolder::VodAzuvNetworkSettingsManagerChanged, this,
            &C::UpdatePanelsForEditorConnectionChanged);
    // Set before the first user action so that the radio buttons start out equal to the switch and
    // Apply stays disabled.
    mRadioGroup->SetSelectedButtonIndex(mLevelSwitch->GetState());
    UpdatePanelsForEditorConnectionChanged();
}

// Tears down what an earlier call made and then, if a rack is connected, builds a new sender and
// new links to it. With no rack connected it ends with mFileSender null and mLinksMade false,
// which the other methods allow for.
void cMIDISecuritySetupForm::CreateDynamicAssignments()
{
    using namespace MIDISecuritySetupFormDetail;
    DeleteFileSender();
    if (mLinksMade)
    {
        // Has to run while mRackObjectName still names the old rack: the unlink must give the same
        // names as the link did, and the name is overwritten further down.
        mLevelSwitchDriver->Link(mRackObjectName.c_str(), RackIdent::P_RACK_TCP_MIDI_SECURITY, 1, 0);
        CreateSSLAssignments(true);
        mLinksMade = false;
    }
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    if (!holder->IsEditorRemoteVodAzuvConnected())
        return;
    const cUIManagerHolder::sRemoteConnection remote = cUIManagerHolder::GetRemoteConnection();
    {
        cSyscallPollLocker lock;
        // The callback can be empty and the object it returns can be null; the discovery object is
        // read only inside the lock.
        const cDiscoveryObjectBase *rack = remote.mRack ? remote.mRack() : nullptr;
        std::string prefix;
        if (rack != nullptr)
            prefix = rack->GetNamePrefix();
        else
        {
            ERR_TRACE("MIDI TCP security: no remote mix rack discovery object, the linked rack's prefix taken");
            prefix = cDiscovery::NamePrefix();
        }
        mRackObjectName = prefix + RackIdent::RACK_IDENTIFICATION_NAME;
        mFileSender = new cJTNetFileSender(ApplyPrefix(GetTouchScreenType(), P::UPLOADER_NAME),
                                           mRackObjectName.c_str(), RackIdent::P_RACK_CREDENTIALS_TRANSFER);
    }
    ListenToSender(true);
    // The last two arguments are the other way round from the unlink above: 1, 0 removes and 0, 1
    // adds.
    mLevelSwitchDriver->Link(mRackObjectName.c_str(), RackIdent::P_RACK_TCP_MIDI_SECURITY, 0, 1);
    CreateSSLAssignments(false);
    // Remembered so that the next call knows it has links to remove.
    mLinksMade = true;
}

// Makes or removes four links by the same names: the rack's status, completion and failure run to
// the net object, and the net object's prepare request runs to the rack. Sharing the code for both
// directions keeps the two sets equal.
void cMIDISecuritySetupForm::CreateSSLAssignments(bool remove)
{
    using namespace MIDISecuritySetupFormDetail;
    const std::string rack = mRackObjectName;
    const std::string form = mNetObject->GetName();
    cSyscallPollLocker lock;
    RequestParameterLink(rack, RackIdent::P_RACK_SECURITY_STATUS, form, P::P_SECURITY_STATUS, !remove, false, remove);
    RequestParameterLink(rack, RackIdent::P_RACK_CREDENTIALS_UPLOADED, form, P::P_UPLOAD_COMPLETE, false, false,
                         remove);
    RequestParameterLink(rack, RackIdent::P_RACK_CREDENTIALS_UPLOAD_FAILED, form, P::P_UPLOAD_FAILED, false, false,
                         remove);
    RequestParameterLink(form, P::P_PREPARE_FOR_UPLOAD, rack, RackIdent::P_RACK_DELETE_CREDENTIALS_RECEIVER, false,
                         false, remove);
}

// Listening is switched on for each rack and again for each upload, since a failure or cancel
// switches it off; the unique flag keeps a repeated connect from delivering a signal twice.
void cMIDISecuritySetupForm::ListenToSender(bool listen)
{
    if (mFileSender == nullptr)
        return;
    using C = cMIDISecuritySetupForm;
    if (!listen)
    {
        disconnect(mFileSender, nullptr, this, nullptr);
        return;
    }
    // The sender signals on whichever thread made the change.
    connect(mFileSender, &cJTNetFileSenderBase::filesRemainingChanged, this,
            &C::UpdateForFileTransferFilesRemainingChanged,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    connect(mFileSender, &cJTNetFileSenderBase::errorEncountered, this, &C::UpdateForUploadFailed,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
}

void cMIDISecuritySetupForm::DeleteFileSender()
{
    if (mFileSender == nullptr)
        return;
    ListenToSender(false);
    // The member is cleared before the sender goes, so nothing in the form can pick up a sender on
    // its way out.
    cJTNetFileSender *sender = mFileSender;
    mFileSender = nullptr;
    cSyscallPollLocker lock;
    sender->UnregisterAndDeleteLater();
}

bool cMIDISecuritySetupForm::BothFilesChosen() const
{
    return !mCertFile.filePath().isEmpty() && !mKeyFile.filePath().isEmpty();
}

bool cMIDISecuritySetupForm::HasFilesQueued() const
{
    // Also false without a sender, so callers may use the sender once this has returned true.
    return mFileSender != nullptr && !mFileSender->FilePathsRemaining().isEmpty();
}

void cMIDISecuritySetupForm::CloseIfShowing(cPopupMessage *popup)
{
    if (popup != nullptr && popup->IsDisplaying())
        popup->Close();
}

void cMIDISecuritySetupForm::CloseSelectionPopups()
{
    for (cCredentialFileSelectPopup *popup : {mPublicCertSelectPopup, mPrivateCertSelectPopup})
        if (popup->IsDisplaying())
            popup->Close();
}

UBYTE cMIDISecuritySetupForm::SelectedLevel() const
{
    // Works only because the buttons were added in level order.
    return UBYTE(mRadioGroup->mCurrentState);
}

void cMIDISecuritySetupForm::UpdatePanelsForEditorConnectionChanged()
{
    const bool connected = cUIManagerHolder::Instance()->IsEditorRemoteVodAzuvConnected();
    if (mShownConnected == int(connected))
        return;
    mShownConnected = int(connected);
    // Everything chosen or under way belonged to the previous connection, so popups, timer and
    // files are dropped before the links are rebuilt.
    CloseSelectionPopups();
    CloseIfShowing(mApplyConfirmation);
    CloseIfShowing(mUploadConfirmation);
    mUploadTimer.stop();
    ResetCertUploadState();
    mEditorNotConnectedWarningText->setVisible(!connected);
    mSecurityCredentialsPanel->setVisible(connected);
    mSecuritySettingPanel->setVisible(connected);
    CreateDynamicAssignments();
}

void cMIDISecuritySetupForm::USBHotplugChanged(bool present)
{
    cUSBHotPlugFileManager *usb = cShowManagerPageServices::USBManager();
    // Presence without a USB manager is treated like removal, since the drive's directory could
    // not be read.
    if (present && usb != nullptr)
    {
        mUSBDrivePath = usb->GetUSBDriveDirectory();
        mLastSelectDirectory = mUSBDrivePath;
        mMemoryStickInsertedText->SetText(USB_AVAILABLE_MESSAGE);
        mSelectCertButton->setEnabled(true);
        mSelectKeyButton->setEnabled(true);
        return;
    }
    mUSBDrivePath.clear();
    mMemoryStickInsertedText->SetText(INSERT_USB_MESSAGE);
    CloseSelectionPopups();
    // Confirming would send files from a key that is gone.
    CloseIfShowing(mUploadConfirmation);
    mSelectCertButton->setEnabled(false);
    mSelectKeyButton->setEnabled(false);
    // Cleared after the pickers are closed, because their closing slot writes this directory too.
    mLastSelectDirectory.clear();
    ResetCertUploadState();
}

// Clears only the choice and its display. The timer, the sender and the listening are left alone,
// so a caller ending a transfer deals with those first.
void cMIDISecuritySetupForm::ResetCertUploadState()
{
    mCertFile = QFileInfo();
    mKeyFile = QFileInfo();
    mUploadSslCert->setEnabled(false);
    mCertCancelButton->setEnabled(false);
    mPemCertFilenameText->SetText(QString());
    mKeyFilenameText->SetText(QString());
    mUploadStatusText->SetText(QString());
}

void cMIDISecuritySetupForm::UpdateForSelectCertButtonPressed()
{
    // Upload stays disabled while the picker is open; choosing a file or closing the picker
    // decides it anew.
    mUploadSslCert->setEnabled(false);
    mPublicCertSelectPopup->Display(QDir(mLastSelectDirectory).absolutePath(), mUSBDrivePath);
}

void cMIDISecuritySetupForm::UpdateForSelectKeyButtonPressed()
{
    mUploadSslCert->setEnabled(false);
    mPrivateCertSelectPopup->Display(QDir(mLastSelectDirectory).absolutePath(), mUSBDrivePath);
}

// Checks the size and then records the file for whichever of the two choices is passed in. A
// refused file also wipes the earlier choice of its kind, so Upload cannot become enabled with it.
bool cMIDISecuritySetupForm::TakeFile(const QString &path, QFileInfo &file, cTextDisplay *nameText)
{
    const QFileInfo chosen(path);
    // A file of exactly the maximum size is accepted.
    if (chosen.size() > MAXIMUM_CREDENTIAL_FILE_SIZE)
    {
        TRACE("Credential file %s of %lld bytes refused", qPrintable(path), static_cast<long long>(chosen.size()));
        file = QFileInfo();
        nameText->SetText(QString());
        mFileInvalid->Display(UI_LAYER_POPUP);
        return false;
    }
    file = chosen;
    nameText->SetText(chosen.fileName());
    mCertCancelButton->setEnabled(true);
    mUploadStatusText->SetText(QString());
    // With a certificate but no key yet this is still false; the second file, in either order,
    // enables Upload.
    mUploadSslCert->setEnabled(BothFilesChosen());
    return true;
}

void cMIDISecuritySetupForm::UpdateForSelectCertPopupFileSelected(QString path)
{
    TakeFile(path, mCertFile, mPemCertFilenameText);
}

void cMIDISecuritySetupForm::UpdateForSelectKeyPopupFileSelected(QString path)
{
    TakeFile(path, mKeyFile, mKeyFilenameText);
}

void cMIDISecuritySetupForm::UpdateLastSelectDirectoryOnPopupClose(QString path)
{
    mLastSelectDirectory = path;
    // Covers a picker closed without a choice: two files chosen earlier make Upload available
    // again.
    mUploadSslCert->setEnabled(BothFilesChosen());
}

void cMIDISecuritySetupForm::UpdateForUploadButtonPressed()
{
    mUploadConfirmation->Display(UI_LAYER_POPUP);
}

void cMIDISecuritySetupForm::ActionPopupResult(cPopupMessage *source, eMessageResult result)
{
    // Any other answer changes nothing, so the chosen files and level remain for another try.
    if (result != MESSAGE_RESULT_POSITIVE)
        return;
    if (source == mUploadConfirmation)
        UpdateForConfirmedUpload();
    else if (source == mApplyConfirmation)
        UpdateForUserSelectedChangeOfSecurityState();
}

void cMIDISecuritySetupForm::UpdateForConfirmedUpload()
{
    // Disabled first so that one confirmation cannot be followed by a second upload of the same
    // files.
    mUploadSslCert->setEnabled(false);
    // The choice or the sender may have gone while the popup was showing.
    if (!BothFilesChosen() || mFileSender == nullptr)
        return;
    // A file may have grown since it was chosen: it is measured again, and
    // one now over the limit is dropped before anything is sent.
    bool valid = true;
    for (auto [file, text] : {std::pair<QFileInfo *, cTextDisplay *>{&mCertFile, mPemCertFilenameText},
                              std::pair<QFileInfo *, cTextDisplay *>{&mKeyFile, mKeyFilenameText}})
    {
        // QFileInfo keeps the size it read earlier; without the refresh the old figure would be
        // tested again.
        file->refresh();
        // A file that has vanished is treated the same as one that is too large.
        if (!file->exists() || file->size() > MAXIMUM_CREDENTIAL_FILE_SIZE)
        {
            TRACE("Credential file %s no longer fits, nothing sent", qPrintable(file->filePath()));
            *file = QFileInfo();
            text->SetText(QString());
            valid = false;
        }
    }
    if (!valid)
    {
        mFileInvalid->Display(UI_LAYER_POPUP);
        return;
    }
    // An earlier failure, timeout or cancel may have turned the sender's signals off.
    ListenToSender(true);
    mUploadTimer.start();
    // Tells the rack through the linked parameter to get ready, ahead of the files themselves.
    mNetObject->PrepareForUpload();
    mFileSender->SendFiles({mCertFile.absoluteFilePath(), mKeyFile.absoluteFilePath()});
}

// Restarts the timer on each change that leaves files queued, so the timeout runs from the last
// progress and not from the start. Two queued files count 2, 1, 0; at 0 the choice is cleared,
// while the success message waits for the rack's own report.
void cMIDISecuritySetupForm::UpdateForFileTransferFilesRemainingChanged()
{
    // A call queued before the signals were cut can still arrive when the sender is already gone.
    if (mFileSender == nullptr)
        return;
    const int remaining = mFileSender->FilePathsRemaining().size();
    if (remaining == 0)
    {
        mUploadTimer.stop();
        ResetCertUploadState();
        return;
    }
    mUploadStatusText->SetText(tr("Uploading... ") + QString::number(remaining) + tr(" files remaining"));
    mUploadSslCert->setEnabled(false);
    mUploadTimer.start();
}

void cMIDISecuritySetupForm::UpdateForUploadComplete()
{
    mUploadComplete->Display(UI_LAYER_POPUP);
}

void cMIDISecuritySetupForm::UpdateForUploadFailedTimeout()
{
    mUploadTimer.stop();
    // An empty queue means nothing is left to send, so no failure is shown and only the choice is
    // cleared.
    if (HasFilesQueued())
    {
        // Listening ends before CancelSend, so that signals the cancel raises are not taken for
        // progress.
        ListenToSender(false);
        mUploadFailed->Display(UI_LAYER_POPUP);
        mFileSender->CancelSend();
    }
    ResetCertUploadState();
}

// Follows an error from the sender and shows the failure even when the queue is already empty,
// unlike the timeout.
void cMIDISecuritySetupForm::UpdateForUploadFailed()
{
    mUploadTimer.stop();
    ListenToSender(false);
    mUploadFailed->Display(UI_LAYER_POPUP);
    if (HasFilesQueued())
        mFileSender->CancelSend();
    ResetCertUploadState();
}

// With nothing being sent the button just clears the chosen files.
void cMIDISecuritySetupForm::UpdateForUploadCancelButtonPressed()
{
    if (HasFilesQueued())
    {
        ListenToSender(false);
        mUploadTimer.stop();
        mFileSender->CancelSend();
    }
    ResetCertUploadState();
}

void cMIDISecuritySetupForm::SSLUploadCompleteSlot()
{
    UpdateForUploadComplete();
}

// The flag separates files the rack found invalid from a transfer that failed.
void cMIDISecuritySetupForm::SSLUploadFailedSlot(bool invalid)
{
    mUploadTimer.stop();
    ListenToSender(false);
    (invalid ? mCredentialsInvalid : mUploadFailed)->Display(UI_LAYER_POPUP);
    ResetCertUploadState();
}

// A new level from the switch replaces an unapplied choice; an open confirmation would otherwise
// refer to a choice the user no longer sees.
void cMIDISecuritySetupForm::UpdateForVodAzuvSecurityStateChanged(UBYTE state)
{
    CloseIfShowing(mApplyConfirmation);
    mApplyButton->setEnabled(false);
    mCancelButton->setEnabled(false);
    mRadioGroup->SetSelectedButtonIndex(state);
}

void cMIDISecuritySetupForm::UpdateApplyCancelState()
{
    // With the rack at 0, choosing SSL gives 1 and enables both buttons; choosing No Security
    // again disables them.
    const bool differs = SelectedLevel() != mLevelSwitch->GetState();
    mApplyButton->setEnabled(differs);
    mCancelButton->setEnabled(differs);
}

void cMIDISecuritySetupForm::UpdateForApplyPressed()
{
    mApplyConfirmation->Display(UI_LAYER_POPUP);
}

// Setting the switch is what sends the level, through the driver's link to the rack.
void cMIDISecuritySetupForm::UpdateForUserSelectedChangeOfSecurityState()
{
    mApplyButton->setEnabled(false);
    mCancelButton->setEnabled(false);
    mLevelSwitch->SetState(SelectedLevel());
}

void cMIDISecuritySetupForm::UpdateForCancelPressed()
{
    // The switch still holds the rack's level, so it restores the radio buttons.
    mRadioGroup->SetSelectedButtonIndex(mLevelSwitch->GetState());
    CloseIfShowing(mApplyConfirmation);
    mApplyButton->setEnabled(false);
    mCancelButton->setEnabled(false);
}

// Rebuilds the whole text from the rack's report. Texts of installed credentials are added if
// either is present, while uploaded ones need both.
void cMIDISecuritySetupForm::SSLStatusSlot(UBYTE level, bool installed, bool uploaded, QString installedText1,
                                           QString installedText2, QString uploadedText1, QString uploadedText2)
{
    using namespace MIDISecuritySetupFormDetail;
    QString text = tr("Select MIDI TCP Network Socket security.\nChanges take effect after VodAzuv reboot.");
    text += tr("\n\nCurrent VodAzuv Status: ");
    // 1 reads SECURED, 2 DISABLED, and 0 or any other value UNSECURED.
    text += level == LEVEL_SECURED ? tr("SECURED") : level == LEVEL_DISABLED ? tr("DISABLED") : tr("UNSECURED");
    if (!installed)
        text += tr("\n\nVodAzuv has no credentials installed");
    else if (!installedText1.isEmpty() || !installedText2.isEmpty())
        text += tr("\n\nVodAzuv has valid credentials installed: %1 %2").arg(installedText1, installedText2);
    else
        text += tr("\n\nVodAzuv has valid credentials installed");
    if (!uploadedText1.isEmpty() && !uploadedText2.isEmpty())
        text += tr("\nUploaded credentials (will be installed on reboot): %1 %2").arg(uploadedText1, uploadedText2);
    mSecurityLevelText->SetText(text);
    // Uploaded credentials are enough, because they are installed on the same reboot that brings a
    // new level into effect.
    if (installed || uploaded)
    {
        mSSLSecuritySelectButton->setEnabled(true);
        mSSLSecurityText->SetText(tr("Use Secured Connection"));
    }
}

// The net object is defined in its header; its meta-object is built here.
#include "moc_MIDISecuritySetupFormNetObject.cpp"
