// The firmware page: the versions of this program, the surface and the mix
// rack, and the start of an update from a USB key. The page installs
// nothing itself: it checks the key's version file against the hardware,
// asks for the confirmations the change needs, leaves the update request
// marker and restarts the program, which updates from the marker.
//
// GUI thread, all of it. The versions are read once, at construction, and
// the units' Lattice hardware at every check; the page follows the USB key
// only while shown.
#pragma once

#include "QVTCommon/ApplicationBase/ServicePaths.h"
#include "QVTQtGUIComponents/PlainForm.h"
#include "TouchScreen/Forms/Setup/SetupUtility/FirmwareVersionCheck.h"

#include <QList>
#include <QMetaObject>

#include <memory>

class cPopupMessage;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cUIFirmwareVersions;

class cFirmwareUpdateForm : public cPlainForm
{
    Q_OBJECT
public:
    enum ePopup
    {
        POPUP_CONNECTED_WARNING,
        POPUP_DISCONNECTED_RESTART,
        POPUP_DOWNGRADE_FROM_V19,
        POPUP_DOWNGRADE_FROM_V183,
        NUMBER_OF_POPUPS
    };

    // `fullScreenPopups` centres the popups on the whole screen;
    // `unconnected` is the unconnected screens' flavour, which warns of the
    // restart.
    cFirmwareUpdateForm(const cControlData &controlData, bool fullScreenPopups, bool unconnected, QWidget *parent);
    ~cFirmwareUpdateForm() override;

    void AboutToShowForm() override;
    void AboutToHideForm() override;
    void ActionPopupResult(cPopupMessage *source, eMessageResult result) override;

    void CheckUpdateCompatibility();
    void CheckAndDisplayUserMessages();
    void FlagUpdateRequestAndRestart();

    // What the page's tests read and set.
    cSwitchWidget *GetUpdateButton() const { return mUpdateButton; }
    cTextDisplay *GetMessage() const { return mMessage; }
    cTextDisplay *GetValue(int row) const { return row >= 0 && row < mValues.size() ? mValues.at(row) : nullptr; }
    cPopupMessage *GetPopup(ePopup popup) const { return mPopups[popup]; }
    const QList<cPopupMessage *> &GetQueue() const { return mQueue; }
    const FirmwareVersionCheck::sNewVersion &GetNewSurfaceVersion() const { return mNewSurfaceVersion; }
    // The Lattice flags are read again by every check.
    void SetHardware(const FirmwareVersionCheck::sHardware &hardware) { mHardware = hardware; }
    void SetCurrentVersions(const FirmwareVersionCheck::sCurrentVersion &surface,
                            const FirmwareVersionCheck::sCurrentVersion &rack);

public slots:
    void UpdateButtonClicked();
    void USBHotplugChanged(bool present);

private:
    void CreateUI(bool fullScreenPopups);
    void LayoutUI();
    // The board flags and the rack's jumpers, read once with the versions.
    void ReadHardware();
    // The page may be made before the rack or the surface is found, or has
    // reported its hardware idents: every check reads their Lattice
    // hardware afresh.
    void ReadLatticeHardware();
    void CloseQueue();
    QString DriveFolder() const;
    bool IsUSBPresent() const;

    std::unique_ptr<cUIFirmwareVersions> mVersions;
    sServicePaths mPaths;
    FirmwareVersionCheck::sCurrentVersion mCurrentRack;
    FirmwareVersionCheck::sCurrentVersion mCurrentSurface;
    FirmwareVersionCheck::sNewVersion mNewSurfaceVersion;
    FirmwareVersionCheck::sHardware mHardware;
    QList<cPopupMessage *> mQueue;
    bool mUnconnected;
    cStyledPanel *mPanel = nullptr;
    QList<cTextDisplay *> mLabels;
    QList<cTextDisplay *> mValues;
    cSwitchWidget *mUpdateButton = nullptr;
    cTextDisplay *mMessage = nullptr;
    cPopupMessage *mPopups[NUMBER_OF_POPUPS] = {};
    QMetaObject::Connection mUSBConnection;
};
