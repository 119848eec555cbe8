// The popup in which the side-chain (key) source of one multiband dynamics
// unit is chosen: "Self Keyed" or a channel of a strip type, confirmed with
// Apply or returned to the unit's source with Cancel. It reads the unit's
// side chain from the unit's client and applies through it, keeping the
// sixteen band flags as the unit has them; the text it emits names the
// current source for the form's external-key button. GUI thread.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTQtGUIComponents/ControlData.h"

#include <QList>
#include <QMetaObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include <array>

class cDynamicsUnitClient;
class cListboxControlDriverWrapper;
class cListSelectionWidget;
class cListSelectionWidgetParent;
class cQVTListboxWidget;
class cSideChainSelectListWidgetPainter;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;

class cDynamicsSideChainSelectPopup : public QWidget, public cControlData
{
    Q_OBJECT
public:
    static constexpr int FLAGS = 16;
    static const QRect POPUP_LOCATION;

    cDynamicsSideChainSelectPopup(const char *name, cListSelectionWidgetParent *parent, const cControlData &controlData);
    ~cDynamicsSideChainSelectPopup() override;

    void SetDynamicsUnit(cDynamicsUnitClient *client);
    void Close();
    bool IsDisplaying() const { return mDisplaying; }
    bool TreatAsSelfKeyed() const { return IsSelfKeyedSource(mTarget); }
    // No source, or a mix the current mixer configuration lacks.
    static bool IsSelfKeyedSource(const sChannelStripKey &key);
    sChannelStripKey GetSelectedChannelStripKey() const;
    sChannelStripKey GetTarget() const { return mTarget; }
    const std::array<bool, FLAGS> &GetFlags() const { return mFlags; }

    cListSelectionWidget *GetTypeList() const { return mTypeList; }
    cQVTListboxWidget *GetChannelList() const { return mChannelList; }
    cSwitchWidget *GetApplyButton() const { return mApplyButton; }
    cSwitchWidget *GetCancelButton() const { return mCancelButton; }
    cTextDisplay *GetNoChannelsLabel() const { return mNoChannels; }
    cTextDisplay *GetOfThisTypeLabel() const { return mOfThisType; }
    cStyledPanel *GetPanel() const { return mPanel; }
    QString GetRowText(int row) const;

signals:
    void SelectedSourceText(QString Description);

public slots:
    void Display();
    void ExternalCloseRequest(QPoint Point);
    void NotifySourceText();
    void ApplyPressed();
    void CancelPressed();
    void ChannelTypeChanged(int Index);
    void SetAvailableChannelListToTarget();
    void CheckDirtyStatus();
    void SetTargetSideChainSettings();
    void InputConfigurationChanged();
    void MixerConfigurationChanged();
    void ChannelTypeListClosed(bool Visible);

private:
    void CreateUI(const char *name);
    void ResetToTargetChannel();
    void DeleteItems();

    cListSelectionWidgetParent *mParent;
    cDynamicsUnitClient *mDynamicsUnitClient = nullptr;
    QMetaObject::Connection mClientConnection;
    QMetaObject::Connection mSourceNameConnection;
    std::array<bool, FLAGS> mFlags{};
    sChannelStripKey mTarget = UNUSED_CHANNEL_KEY;
    QList<cSideChainSelectListWidgetPainter *> mItems;
    bool mDisplaying = false;
    bool mUpdating = false;

    cStyledPanel *mPanel = nullptr;
    cTextDisplay *mHeader = nullptr;
    cListSelectionWidget *mTypeList = nullptr;
    cListboxControlDriverWrapper *mTypeDriver = nullptr;
    cQVTListboxWidget *mChannelList = nullptr;
    cListboxControlDriverWrapper *mChannelDriver = nullptr;
    cTextDisplay *mNoChannels = nullptr;
    cTextDisplay *mOfThisType = nullptr;
    cSwitchWidget *mApplyButton = nullptr;
    cSwitchWidget *mCancelButton = nullptr;
};
