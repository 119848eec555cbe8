// The popup in which the user chooses the send channel that one custom
// rotary of the surface controls in its send-level mode: the channel type
// (aux, FX send or matrix, mono or stereo) and its number. It holds the
// pending choice, shows whether it differs from the rotary's stored
// setting (Apply and Cancel are enabled only then) and marks a channel
// that the current mixer configuration lacks with a cross. Apply hands the
// choice to the owner, which stores it in the rotary's definition.
// GUI thread.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/UICustomRotaryManager.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "QVTQtGUIComponents/HelpLinkedObject.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

class cFormBase;
class cImageWidget;
class cLabeledComponent;
class cListboxControlDriverWrapper;
class cListSelectionWidget;
class cRotaryAssignWidget;
class cStyledPanel;
class cSwitchWidget;
class cUserControlDataRepresenter;
class cValueWidget;

class cCustomRotaryPopup : public QWidget, public cHelpLinkedObject, public cControlData
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 531;
    static constexpr int HEIGHT = 211;
    static constexpr char HELP_LINK_NAME[] = "CustomRotaryPopup";

    // Without a form the popup never shows. `name` is its object name and
    // names its drivers.
    cCustomRotaryPopup(eCustomRotaryId id, cFormBase *form, const QString &name, QWidget *parent);
    ~cCustomRotaryPopup() override;

    void Display();
    void Close();
    // Stores the types and lists them by full name, selecting the first.
    void SetChannelTypes(const QList<eChannelStripType> &types);
    // Shows the key as the pending choice; a type not offered is traced and
    // changes nothing, a number outside the type's numbers is ignored.
    void SetSelectedChannelStripKey(sChannelStripKey key);
    // The pending choice as a send-level definition.
    sCustomRotaryDefinition GetCustomRotaryUISetting() const;
    sChannelStripKey GetPendingKey() const { return mPendingKey; }
    bool IsSelectionValid() const;
    bool IsFormDirty() const;
    void UpdateIsDirtyState();
    void UpdateIsValidState();
    void UpdateApplyCancelEnabled();
    bool IsDisplayed() const { return mShown; }
    QRect GetDisplayRect() const { return mDisplayRect; }

    cListSelectionWidget *GetTypeSelect() const { return mChannelTypeSelect; }
    cUserControlDataRepresenter *GetNumberDriver() const { return mNumberDriver; }
    cListboxControlDriverWrapper *GetTypeDriver() const { return mTypeDriver; }
    cSwitchWidget *GetApplyButton() const { return mApplyButton; }
    cSwitchWidget *GetResetButton() const { return mResetButton; }
    cImageWidget *GetValidImage() const { return mValidImage; }
    cRotaryAssignWidget *GetPreview() const { return mPreview; }

signals:
    void ApplyPressed();

public slots:
    void ApplyChanges();
    void ResetChanges();
    void ChannelTypeChanged(int Index);
    void ChannelNumberChanged();
    void ExternalCloseRequest(QPoint Point);
    void MixerConfigurationChanged();

private:
    void CreateUI();
    void CreateDrivers(const QString &name);
    void ConnectSignalSlots();

    eCustomRotaryId mId;
    cFormBase *mForm;
    QList<eChannelStripType> mChannelTypes;
    sChannelStripKey mPendingKey{MONO_AUX_CHANNEL, 0};
    bool mShown = false;
    bool mDirty = true;
    QRect mDisplayRect;

    cStyledPanel *mPanel = nullptr;
    cSwitchWidget *mApplyButton = nullptr;
    cSwitchWidget *mResetButton = nullptr;
    cListSelectionWidget *mChannelTypeSelect = nullptr;
    cValueWidget *mChannelNumberEdit = nullptr;
    cImageWidget *mValidImage = nullptr;
    cRotaryAssignWidget *mPreview = nullptr;
    cListboxControlDriverWrapper *mTypeDriver = nullptr;
    cUserControlDataRepresenter *mNumberDriver = nullptr;
};
