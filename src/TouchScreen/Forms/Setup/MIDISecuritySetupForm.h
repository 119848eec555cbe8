// The utility setup's "Security" page: sets how the connected mix rack
// offers MIDI over TCP (unsecured, TLS or disabled) and uploads a TLS
// certificate and key file from a USB drive to it; both take effect when
// the rack reboots. Offline it shows only a note that it needs a rack.
//
// GUI thread, all of it. Its net object and file sender run their messages
// on the dispatch thread; the page makes, deletes and messages them under
// the dispatch lock and hears from them through queued signals.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/FormBase.h"

#include <QFileInfo>
#include <QString>
#include <QTimer>

#include <string>

// Forward declarations are enough because the header only holds and passes pointers to these
// types. A source file that calls through one of the getters has to include that type's own header
// first.
class cCredentialFileSelectPopup;
class cJTNetFileSender;
class cMIDISecuritySetupFormNetObject;
class cPermissionBlockingWidget;
class cPopupMessage;
class cRadioButtonContainer;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTextDisplay;

class cMIDISecuritySetupForm : public cFormBase
{
    Q_OBJECT
public:
    // These strings are QString objects, built by a constructor at program start, so a static
    // initialiser in another source file must not read them: it could run before they exist. The
    // two constexpr numbers below are compile-time constants and carry no such order rule.
    static const QString USB_AVAILABLE_MESSAGE;
    static const QString INSERT_USB_MESSAGE;
    static const QString CREDENTIALS_SELECTION_MESSAGE;
    static const QString SSL_PUBLIC_CERT_FILE_SUFFIX;
    static const QString SSL_PRIVATE_KEY_FILE_SUFFIX;
    // In milliseconds, the unit QTimer takes: 5000 is five seconds.
    static constexpr int UPLOAD_TIMEOUT_MS = 5000;
    // In bytes, and exactly 10000 rather than 10 KiB (10240). The type is qint64 to match
    // QFileInfo::size(), so the two compare without narrowing. The limit is inclusive: a file of
    // 10000 bytes is taken and one of 10001 is refused.
    static constexpr qint64 MAXIMUM_CREDENTIAL_FILE_SIZE = 10000;

    cMIDISecuritySetupForm(const cControlData &controlData, QWidget *parent);
    ~cMIDISecuritySetupForm() override;

    // The popups held below share this one handler and one type, so only the source pointer,
    // compared with the members, tells which question was answered.
    void ActionPopupResult(cPopupMessage *source, eMessageResult result) override;

    // For the screen and its tests.
    cMIDISecuritySetupFormNetObject *GetNetObject() const { return mNetObject; }
    // Hands out the live object, not a copy, and null while there is no sender. A caller that
    // messages it needs the dispatch lock, as the page does.
    cJTNetFileSender *GetFileSender() const { return mFileSender; }
    cCredentialFileSelectPopup *GetCertificatePopup() const { return mPublicCertSelectPopup; }
    cCredentialFileSelectPopup *GetKeyPopup() const { return mPrivateCertSelectPopup; }
    cSwitchWidget *GetSelectCertificateButton() const { return mSelectCertButton; }
    cSwitchWidget *GetSelectKeyButton() const { return mSelectKeyButton; }
    cSwitchWidget *GetUploadButton() const { return mUploadSslCert; }
    cSwitchWidget *GetUploadCancelButton() const { return mCertCancelButton; }
    cSwitchWidget *GetApplyButton() const { return mApplyButton; }
    cSwitchWidget *GetCancelButton() const { return mCancelButton; }
    cSwitchWidget *GetLevelSwitch() const { return mLevelSwitch; }
    cRadioButtonContainer *GetRadioGroup() const { return mRadioGroup; }
    cTextDisplay *GetSecurityLevelText() const { return mSecurityLevelText; }
    cTextDisplay *GetUploadStatusText() const { return mUploadStatusText; }
    cTextDisplay *GetCertificateFileNameText() const { return mPemCertFilenameText; }
    cTextDisplay *GetKeyFileNameText() const { return mKeyFilenameText; }
    cTextDisplay *GetUSBStateText() const { return mMemoryStickInsertedText; }
    cPopupMessage *GetApplyConfirmation() const { return mApplyConfirmation; }
    cPopupMessage *GetUploadConfirmation() const { return mUploadConfirmation; }
    cPopupMessage *GetUploadCompletePopup() const { return mUploadComplete; }
    cPopupMessage *GetUploadFailedPopup() const { return mUploadFailed; }
    cPopupMessage *GetCredentialsInvalidPopup() const { return mCredentialsInvalid; }
    cPopupMessage *GetFileInvalidPopup() const { return mFileInvalid; }
    // Empty until a file is chosen, because a default QFileInfo has an empty path.
    QString GetCertificateFile() const { return mCertFile.filePath(); }
    QString GetKeyFile() const { return mKeyFile.filePath(); }
    QString GetSelectionDirectory() const { return mLastSelectDirectory; }
    bool AreLinksMade() const { return mLinksMade; }
    bool IsUploadTimerRunning() const { return mUploadTimer.isActive(); }

public slots:
    void USBHotplugChanged(bool present);
    void UpdateForSelectCertButtonPressed();
    void UpdateForSelectCertPopupFileSelected(QString path);
    void UpdateForSelectKeyButtonPressed();
    void UpdateForSelectKeyPopupFileSelected(QString path);
    void UpdateLastSelectDirectoryOnPopupClose(QString path);
    void UpdateForUploadButtonPressed();
    void UpdateForUploadCancelButtonPressed();
    void UpdateForConfirmedUpload();
    void UpdateForFileTransferFilesRemainingChanged();
    void UpdateForUploadComplete();
    void UpdateForUploadFailedTimeout();
    void UpdateForUploadFailed();
    void ResetCertUploadState();
    void UpdatePanelsForEditorConnectionChanged();
    void UpdateForVodAzuvSecurityStateChanged(UBYTE state);
    void UpdateApplyCancelState();
    void UpdateForUserSelectedChangeOfSecurityState();
    void UpdateForApplyPressed();
    void UpdateForCancelPressed();
    // The parameters match SSLStatusSignal in type and order. A queued connection copies them, so
    // the slot never touches the message buffer, which belongs to the dispatch thread. A text
    // absent from the payload arrives empty: if only two texts follow the head, they fill
    // installedText1 and installedText2, and both uploaded texts are empty.
    void SSLStatusSlot(UBYTE level, bool installed, bool uploaded, QString installedText1, QString installedText2,
                       QString uploadedText1, QString uploadedText2);
    void SSLUploadCompleteSlot();
    // The flag is true when the first byte of the rack's failure message is not zero. A failure
    // message without that byte is only traced by the net object and emits no signal, so it does
    // not reach this slot.
    void SSLUploadFailedSlot(bool invalid);

private:
    void CreateUI();
    void CreatePopups();
    void SetupSignalSlotConnections();
    void CreateDynamicAssignments();
    void CreateSSLAssignments(bool remove);
    void ListenToSender(bool listen);
    void DeleteFileSender();
    // Takes a chosen file, or refuses one over the size limit.
    bool TakeFile(const QString &path, QFileInfo &file, cTextDisplay *nameText);
    bool BothFilesChosen() const;
    bool HasFilesQueued() const;
    static void CloseIfShowing(cPopupMessage *popup);
    void CloseSelectionPopups();
    // UBYTE is also the type of the level in the rack's status, so the two compare directly.
    UBYTE SelectedLevel() const;

    // The null defaults let code that runs before a widget is made test its pointer instead of
    // reading garbage.
    cStyledPanel *mSecuritySetupPanel = nullptr;
    cTextDisplay *mEditorNotConnectedWarningText = nullptr;
    cStyledPanel *mSecurityCredentialsPanel = nullptr;
    cTextDisplay *mSecurityCredentialsDescriptionText = nullptr;
    cTextDisplay *mMemoryStickInsertedText = nullptr;
    cSwitchWidget *mSelectCertButton = nullptr;
    cTextDisplay *mPemCertFilenameText = nullptr;
    cSwitchWidget *mSelectKeyButton = nullptr;
    cTextDisplay *mKeyFilenameText = nullptr;
    cSwitchWidget *mUploadSslCert = nullptr;
    cSwitchWidget *mCertCancelButton = nullptr;
    cTextDisplay *mUploadStatusText = nullptr;
    cStyledPanel *mSecuritySettingPanel = nullptr;
    cTextDisplay *mSecurityLevelText = nullptr;
    cSwitchWidget *mNoSecuritySelectButton = nullptr;
    cTextDisplay *mNoSecurityText = nullptr;
    cSwitchWidget *mSSLSecuritySelectButton = nullptr;
    cTextDisplay *mSSLSecurityText = nullptr;
    cSwitchWidget *mDisableTCPSelectButton = nullptr;
    cTextDisplay *mNoTCPSecurityText = nullptr;
    cSwitchWidget *mLevelSwitch = nullptr;
    cSwitchControlDriverWrapper *mLevelSwitchDriver = nullptr;
    cSwitchWidget *mApplyButton = nullptr;
    cSwitchWidget *mCancelButton = nullptr;
    cRadioButtonContainer *mRadioGroup = nullptr;

    // QFileInfo caches what it reads about a file. After the drive is pulled or the file
    // rewritten, size() and exists() can still give the old answer until refresh() is called.
    QFileInfo mCertFile;
    QFileInfo mKeyFile;
    QString mLastSelectDirectory;
    QString mUSBDrivePath;
    // Held by value, so it stops when the page is destroyed. A QTimer must be started and stopped
    // on the thread it lives in, here the GUI thread.
    QTimer mUploadTimer;
    std::string mRackObjectName;
    bool mLinksMade = false;
    // The connection state the panels and links were last made for:
    // -1 before the first, else 0 or 1.
    int mShownConnected = -1;
    cJTNetFileSender *mFileSender = nullptr;
    // A raw pointer, so destroying the page's members does not delete the object; that takes an
    // explicit delete under the dispatch lock. Leaving it to a QObject parent would delete it in
    // the base destructor, after members such as mUploadTimer are gone. A signal already queued is
    // still delivered after its sender is deleted, so a slot can run once this is null.
    cMIDISecuritySetupFormNetObject *mNetObject = nullptr;
    cPopupMessage *mApplyConfirmation = nullptr;
    cPopupMessage *mUploadConfirmation = nullptr;
    cPopupMessage *mUploadComplete = nullptr;
    cPopupMessage *mUploadFailed = nullptr;
    cPopupMessage *mCredentialsInvalid = nullptr;
    cPopupMessage *mFileInvalid = nullptr;
    cCredentialFileSelectPopup *mPublicCertSelectPopup = nullptr;
    cCredentialFileSelectPopup *mPrivateCertSelectPopup = nullptr;
    cPermissionBlockingWidget *mBlocker = nullptr;
};
