// The popup that picks one stored show from one of the locations its owner
// offers (the USB drive, the user shows, ...): the shows of the chosen
// location from the show manager client, the location list under them, Ok
// and Cancel. It follows USB drive plugging and the client's list changes
// while it exists, and hands the chosen show's key to its owner. Built once
// by its owner form and hidden; shown centred on the owner's local layer 2,
// where a touch outside it closes it without a choice.
//
// GUI thread; the hot-plug and list signals arrive queued.
#pragma once

#include "QVTCommon/Surface/SceneManagement/ShowKey.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QList>
#include <QPoint>
#include <QRect>

class cFormBase;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cQVTListboxWidget;
class cShowListWidgetPainter;
class cShowManagerClient;
class cStyledPanel;
class cSwitchWidget;

class cShowSelectForm : public cSquishableWidget, public cControlData
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 292;
    static constexpr int HEIGHT = 475;

    // The first offered location is current; without any, none is.
    cShowSelectForm(cFormBase *parent, QList<eShowLocation> locations);
    ~cShowSelectForm() override;

    // Centred in the form area on the parent's local layer 2, the list read
    // afresh.
    void Display();
    void RefreshShowList();
    void Close();

    bool IsDisplaying() const { return mDisplaying; }
    eShowLocation CurrentLocation() const { return mCurrentLocation; }
    QRect ShownRect() const { return mShownRect; }
    cStyledPanel *Panel() const { return mMainPanel; }
    cQVTListboxWidget *ShowsList() const { return mShowsList; }
    cListSelectionWidget *LocationList() const { return mShowLocationSelect; }
    cSwitchWidget *OkButton() const { return mSelectShow; }
    cSwitchWidget *CancelButton() const { return mCancel; }
    cListboxControlDriverWrapper *ShowListDriver() const { return mShowListDriver; }
    cListboxControlDriverWrapper *LocationListDriver() const { return mLocationListDriver; }

signals:
    void ShowSelected(sShowKey SelectedShow);

public slots:
    void ExternalCloseRequest(QPoint Point);

private slots:
    void SelectShowButtonPressed();
    void CancelButtonPressed();
    void USBHotplugChanged(bool USBPresent);
    void ShowListSelectedItemChanged();
    void ShowLocationSelectChanged(int Index);
    void ShowsChanged(eShowLocation ShowLocation);

private:
    void CreateUI();
    void CreateDrivers();
    void ConnectSignalsSlots();
    // The show of the selected row, or null.
    const cShowListWidgetPainter *SelectedShow() const;
    void UpdateOkButton();
    static cShowManagerClient *Client();
    static bool IsUSBPresent();

    cFormBase *mParentForm;
    QRect mShownRect;
    QList<eShowLocation> mLocations;
    eShowLocation mCurrentLocation = SHOW_LOCATION_INVALID;
    QList<cShowListWidgetPainter *> mShowItems;
    cStyledPanel *mMainPanel = nullptr;
    cQVTListboxWidget *mShowsList = nullptr;
    cListSelectionWidget *mShowLocationSelect = nullptr;
    cSwitchWidget *mSelectShow = nullptr;
    cSwitchWidget *mCancel = nullptr;
    cListboxControlDriverWrapper *mShowListDriver = nullptr;
    cListboxControlDriverWrapper *mLocationListDriver = nullptr;
    bool mDisplaying = false;
};
