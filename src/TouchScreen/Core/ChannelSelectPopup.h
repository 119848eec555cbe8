// A small panel with which a touch-screen form picks one channel strip key:
// a list of channel types, a number control, the chosen channel's name and
// Apply and Cancel. The form sets the key to start from and shows it on
// its local layer; on ApplyPressed() it reads mSelectedKey. Apply and
// Cancel are enabled only while the selection differs from the key it was
// opened with; Cancel goes back to that key; a touch outside closes it.
// GUI thread.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "QVTQtGUIComponents/HelpLinkedObject.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

class cFormBase;
class cLabeledComponent;
class cListboxControlDriverWrapper;
class cListSelectionWidget;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cUserControlDataRepresenter;
class cValueWidget;

class cChannelSelectPopup : public QWidget, public cHelpLinkedObject, public cControlData
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 320;
    static constexpr int HEIGHT = 280;

    // Without a form the popup never shows.
    cChannelSelectPopup(cFormBase *form, const char *name, QWidget *parent);
    ~cChannelSelectPopup() override;

    // The types offered, in list order (only each key's type counts).
    void SetChannelTypes(const QList<sChannelStripKey> &types);
    // Shows the key; a type not offered is traced and the controls stay.
    void SetTargetChannelStripKey(sChannelStripKey key);
    void Display();
    void Close();
    void SetTitle(const QString &title);
    bool IsDisplayed() const { return mDisplayed; }
    QRect GetScreenRect() const { return mScreenRect; }

    // Returns true when this call suspended the test (it then resumes it).
    bool SuspendTestForDirtyStatus();
    void PerformTestForDirtyStatus(bool resume);
    void TestForDirtyStatus();

    cListSelectionWidget *GetTypeSelect() const { return mChannelTypeSelect; }
    cValueWidget *GetNumberEdit() const { return mChannelNumberEdit; }
    cUserControlDataRepresenter *GetNumberDriver() const { return mNumberDriver; }
    cSwitchWidget *GetApplyButton() const { return mApplyButton; }
    cSwitchWidget *GetCancelButton() const { return mCancelButton; }
    cTextDisplay *GetChannelName() const { return mChannelName; }
    QWidget *GetNumberComponent() const;

    // What the controls show now; read by the owner after ApplyPressed().
    sChannelStripKey mSelectedKey{MAIN_CHANNEL, 0};

signals:
    void ApplyPressed();

public slots:
    void ApplyChanges();
    void CancelChanges();
    void ChannelTypeChanged(int Index);
    void ChannelNumberChanged();
    void ExternalCloseRequest(QPoint Point);
    void MixerConfigurationChanged();

private:
    void CreateUI();
    void CreateDrivers(const char *name);
    void ConnectSignalSlots();
    void UpdateChannelName();

    cFormBase *mForm;
    QRect mScreenRect;
    QList<sChannelStripKey> mChannelTypes;
    sChannelStripKey mTargetKey{MAIN_CHANNEL, 0};
    bool mDisplayed = false;
    bool mDirtyTestSuspended = false;
    cListboxControlDriverWrapper *mTypeDriver = nullptr;
    cUserControlDataRepresenter *mNumberDriver = nullptr;

    cStyledPanel *mPanel = nullptr;
    cSwitchWidget *mApplyButton = nullptr;
    cSwitchWidget *mCancelButton = nullptr;
    cLabeledComponent *mTypeComponent = nullptr;
    cListSelectionWidget *mChannelTypeSelect = nullptr;
    cLabeledComponent *mNumberComponent = nullptr;
    cValueWidget *mChannelNumberEdit = nullptr;
    cTextDisplay *mChannelName = nullptr;
};
