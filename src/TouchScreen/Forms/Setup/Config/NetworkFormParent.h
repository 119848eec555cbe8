// The network page of one unit or two: a unit's network settings when both
// its connection counter and its network settings manager exist, else the
// notice that its network settings are unavailable. The objects are
// borrowed from the UI manager holder, which replaces them on connection
// changes and then hands the new ones over through SetNetworkObjects.
#pragma once

#include "QVTQtGUIComponents/PlainForm.h"

class cNetworkConnectionCounter;
class cNetworkForm;
class cPermissionBlockingWidget;
class cTextDisplay;
class cUINetworkSettingsManager;
class cUnavailableNetworkForm;

class cNetworkFormParent : public cPlainForm
{
    Q_OBJECT
public:
    // GUI thread, all of it. `parentForm` lends its control data and must
    // not be null; either object may be. `unconnected` is the flavour of
    // the screens shown while the units are not connected. Needs the
    // "Configuration" permission.
    cNetworkFormParent(cNetworkConnectionCounter *counter, cUINetworkSettingsManager *settings, cFormBase *parentForm,
                       bool showReset, bool unconnected);
    // The page of two units: the first unit's settings above the text, the
    // second's below it. Either unit's objects may be null; that half shows
    // the unavailable notice.
    cNetworkFormParent(cNetworkConnectionCounter *counter1, cUINetworkSettingsManager *settings1,
                       cNetworkConnectionCounter *counter2, cUINetworkSettingsManager *settings2,
                       const QString &text, cFormBase *parentForm, bool showReset, bool unconnected);
    ~cNetworkFormParent() override;

    // Replaces the (first) unit's settings form or notice. The old form may
    // have a keyboard or popup up: they leave the layers and the form goes
    // once control returns to the event loop.
    void SetNetworkObjects(cNetworkConnectionCounter *counter, cUINetworkSettingsManager *settings, bool showReset);
    void ActionPopupResult(cPopupMessage *source, eMessageResult result) override;

    // True while the settings view shows; false while the unavailable one.
    bool ShowsNetworkSettings() const { return mCounter != nullptr && mSettings != nullptr; }
    cNetworkConnectionCounter *GetConnectionCounter() const { return mCounter; }
    cUINetworkSettingsManager *GetNetworkSettingsManager() const { return mSettings; }
    // How often the objects were handed over, the first time included.
    int GetAssignCount() const { return mAssignCount; }
    // The second unit of the two-unit page; null on the one-unit page.
    bool ShowsSecondUnit() const { return mTwoUnits; }
    bool ShowsSecondNetworkSettings() const { return mSecondCounter != nullptr && mSecondSettings != nullptr; }
    cNetworkConnectionCounter *GetSecondConnectionCounter() const { return mSecondCounter; }
    cUINetworkSettingsManager *GetSecondNetworkSettingsManager() const { return mSecondSettings; }
    const QString &GetSecondUnitText() const { return mSecondText; }

    cNetworkForm *GetNetworkForm() const { return mForm; }
    cNetworkForm *GetSecondNetworkForm() const { return mSecondForm; }
    cUnavailableNetworkForm *GetUnavailableForm() const { return mUnavailable; }
    cUnavailableNetworkForm *GetSecondUnavailableForm() const { return mSecondUnavailable; }
    cPermissionBlockingWidget *GetPermissionBlocker() const { return mBlocker; }

private:
    struct sHalf
    {
        const char *mName;
        int mY;
        int mUnitNameKeyboardY;
        int mHostAddressKeyboardY;
    };
    static const sHalf FIRST_HALF;
    static const sHalf SECOND_HALF;

    void Fill(cNetworkForm *&form, cUnavailableNetworkForm *&notice, cNetworkConnectionCounter *counter,
              cUINetworkSettingsManager *settings, bool showReset, const sHalf *half);
    static void Retire(cNetworkForm *&form);

    cNetworkConnectionCounter *mCounter = nullptr;
    cUINetworkSettingsManager *mSettings = nullptr;
    int mAssignCount = 0;
    bool mTwoUnits = false;
    cNetworkConnectionCounter *mSecondCounter = nullptr;
    cUINetworkSettingsManager *mSecondSettings = nullptr;
    QString mSecondText;
    cNetworkForm *mForm = nullptr;
    cNetworkForm *mSecondForm = nullptr;
    cUnavailableNetworkForm *mUnavailable = nullptr;
    cUnavailableNetworkForm *mSecondUnavailable = nullptr;
    cTextDisplay *mTitle = nullptr;
    cPermissionBlockingWidget *mBlocker = nullptr;
};
