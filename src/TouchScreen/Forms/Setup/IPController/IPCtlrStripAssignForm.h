// The IP controllers' quick set-up page of one side (the mix rack's or the
// surface's): channel strips in tabs above (inputs and mixes in groups of
// 32, FX, monitors, DCAs), dragged one by one or as a block onto the strips
// of the controller selected for editing, layer by layer; the number of
// layers the controller has, the layer being edited and the mix the strips
// send to. The setup menu holds the quick set-up options. Everything edited
// lives in the side's UI manager, whose reports bring the strips up to date.
//
// GUI thread only; the managers' signals arrive queued.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTCommon/TouchScreen/UIManagers/IPCtlrUIManager.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrSideManagers.h"

#include <QPointer>
#include <QVector>

class cChannel;
class cChannelStripDragSource;
class cDragAndDropFramework;
class cFormContextMenu;
class cIPCtlrMainBackgroundForm;
class cIPCtlrQuickSetupOptionsForm;
class cIPCtlrReceiverWidget;
class cIPCtlrStatusManager;
class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cPermissionBlockingWidget;
class cRadioButtonContainer;
class cStripDragSourcesFrame;
class cStyledPanel;
class cSwitchWidget;
class cTabLinkedSquishableWidget;
class cTabWidget;
class cTextDisplay;

class cIPCtlrStripAssignForm : public cFormBase
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 785;
    static constexpr int HEIGHT = 519;
    static constexpr int STRIPS_PER_FRAME = 32;
    static constexpr int STRIPS_PER_ROW = 16;
    static constexpr int STRIP_SIZE = 34;
    static constexpr UBYTE NUMBER_OF_LAYERS = 6;

    // `vodazuv` picks the mix rack's controllers, else the surface's; the
    // managers are the UI manager holder's.
    cIPCtlrStripAssignForm(bool vodazuv, const cControlData &controlData, QWidget *parent);
    // The same with the given managers.
    cIPCtlrStripAssignForm(bool vodazuv, const cControlData &controlData, QWidget *parent,
                           const sIPCtlrSideManagers &managers);
    ~cIPCtlrStripAssignForm() override;
    bool IsForVodAzuv() const { return mVodAzuv; }

    void SetFormHolder(cFormHolder *holder) override;

    // Strips per layer of a controller type: 0 for an unknown one.
    static int StripsPerLayer(int type);

    cDragAndDropFramework *GetDragAndDropFramework() const { return mDragAndDropFramework; }
    cIPCtlrMainBackgroundForm *GetBackground() const { return mBackground; }
    cTabWidget *GetSourceTabWidget() const { return mSourceTabWidget; }
    cTabWidget *GetInputRangeTabWidget() const { return mInputRangeTabWidget; }
    cTabWidget *GetMixRangeTabWidget() const { return mMixRangeTabWidget; }
    int GetNumberOfInputFrames() const { return mInputFrames.size(); }
    int GetNumberOfMixFrames() const { return mMixFrames.size(); }
    cStripDragSourcesFrame *GetInputFrame(int index) const;
    cStripDragSourcesFrame *GetMixFrame(int index) const;
    cStripDragSourcesFrame *GetFxFrame() const { return mFxFrame; }
    cStripDragSourcesFrame *GetMonitorFrame() const { return mMonitorFrame; }
    cStripDragSourcesFrame *GetDCAFrame() const { return mDCAFrame; }
    cSwitchWidget *GetBlockSelectSwitch() const { return mBlockSelectSwitch; }
    cIPCtlrReceiverWidget *GetReceiverWidget() const { return mReceiverWidget; }
    cStyledPanel *GetReceiverPanel() const { return mReceiverPanel; }
    cSwitchWidget *GetLayerButton(int layer) const;
    cRadioButtonContainer *GetLayerRadio() const { return mLayerRadio; }
    cListSelectionWidget *GetLayersSelect() const { return mLayersSelect; }
    cLabeledComponent *GetLayersComponent() const { return mLayersComponent; }
    cTextDisplay *GetMixLabel() const { return mMixLabel; }
    cFormContextMenu *GetSetupMenu() const { return mSetupMenu; }
    cIPCtlrQuickSetupOptionsForm *GetOptionsForm() const { return mOptionsForm; }
    cPermissionBlockingWidget *GetPermissionBlocker() const { return mPermissionBlocker; }
    int GetStripsPerLayer() const { return mStripsPerLayer; }

public slots:
    void MixerConfigurationChanged();
    void InputConfigurationChanged();
    void SelectionChangedSlot();
    void NumberOfLayersUpdatedSlot(UBYTE NewNumberOfLayers);
    void StripSettingChangedSlot(UBYTE Layer, UWORD Strip);
    void UILayerChangedSlot(UBYTE LayerIndex);
    void MixChannelChangedSlot(sChannelStripKey MixKey);
    void MixChannelNameChangedSlot(QString NewName, cChannel *Channel);
    void LayerButtonPressed(UBYTE Layer);
    void NumberOfLayersComboSelectionChanged(int Index);

private:
    void CreateUI();
    void CreateSourceTabs();
    void CreateLayerControls();
    void CreateSetupMenu();
    void CreateReceiverWidget();
    cStripDragSourcesFrame *MakeFrame(const QString &name, int topMargin, QWidget *parent);
    cChannelStripDragSource *MakeSource(cChannel *channel, const QString &name);
    cTabWidget *RebuildRangeTabs(bool inputs);
    void FillFrame(const QList<cChannel *> &channels, cStripDragSourcesFrame *frame);
    void FillFxFrame();
    void CreateInputFrames();
    void CreateMixFrames();
    void RefreshAllStrips();
    void ShowLayer(UBYTE layer);
    // Unregistered from the framework before they go.
    void RemoveAllStrips();
    UBYTE MaximumLayers() const;

    bool mVodAzuv;
    sIPCtlrSideManagers mSides;
    cIPCtlrUIManager *mUIManager;
    cIPCtlrStatusManager *mStatusManager;
    cIPCtlrMainBackgroundForm *mBackground = nullptr;
    QWidget *mBackgroundFrame = nullptr;
    QWidget *mMainFrame = nullptr;
    cDragAndDropFramework *mDragAndDropFramework = nullptr;
    cTabWidget *mSourceTabWidget = nullptr;
    cTabWidget *mInputRangeTabWidget = nullptr;
    cTabWidget *mMixRangeTabWidget = nullptr;
    cTabLinkedSquishableWidget *mInputsWidget = nullptr;
    cTabLinkedSquishableWidget *mMixesWidget = nullptr;
    QVector<cStripDragSourcesFrame *> mInputFrames;
    QVector<cStripDragSourcesFrame *> mMixFrames;
    cStripDragSourcesFrame *mFxFrame = nullptr;
    cStripDragSourcesFrame *mMonitorFrame = nullptr;
    cStripDragSourcesFrame *mDCAFrame = nullptr;
    cSwitchWidget *mBlockSelectSwitch = nullptr;
    cStyledPanel *mReceiverPanel = nullptr;
    cIPCtlrReceiverWidget *mReceiverWidget = nullptr;
    cSwitchWidget *mLayerButtons[NUMBER_OF_LAYERS] = {};
    cRadioButtonContainer *mLayerRadio = nullptr;
    cListSelectionWidget *mLayersSelect = nullptr;
    cListboxControlDriverWrapper *mLayersDriver = nullptr;
    cLabeledComponent *mLayersComponent = nullptr;
    cTextDisplay *mMixLabel = nullptr;
    cFormContextMenu *mSetupMenu = nullptr;
    cIPCtlrQuickSetupOptionsForm *mOptionsForm = nullptr;
    cPermissionBlockingWidget *mPermissionBlocker = nullptr;
    eIPControllerManagerType mManagerType = IPCTLR_MANAGER_TYPE_0;
    int mStripsPerLayer = 0;
    sChannelStripKey mMixKey = UNUSED_CHANNEL_KEY;
    QPointer<cChannel> mMixChannel;
    QMetaObject::Connection mMixNameLink;
};
