// The surface's strip assignment page: which channel strip each fader strip
// of each bank and layer shows. Tabs of draggable strips above (inputs and
// mixes in groups of 32, FX, monitors, DCAs, MIDI strips), one tab per bank
// below showing one layer as a row of strip places, and six layer buttons.
// A strip or a block of strips dropped on a place goes to the UI bank
// switcher manager; assignments made anywhere come back as events. With
// the sync option on, the page's layer and the surface's follow each other.
//
// GUI thread, all of it, but BankConfigurationChanged, which the manager
// calls from whichever thread made the change.
#pragma once

#include "QVTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "QVTCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "QVTQtGUIComponents/FormBase.h"

#include <QList>
#include <QMap>

class cBankWidget;
class cChannel;
class cChannelStripDragSource;
class cDragAndDropFramework;
class cPermissionBlockingWidget;
class cRadioButtonContainer;
class cStripDragSourcesFrame;
class cStyledPanel;
class cSwitchWidget;
class cSystemBuilderIdleWait;
class cTabLinkedSquishableWidget;
class cTabLinkedWidget;
class cTabWidget;

class cStripAssignmentsForm : public cFormBase, public cBankConfigurationChangeListener
{
    Q_OBJECT
public:
    static constexpr int STRIPS_PER_FRAME = 32;
    static constexpr int STRIPS_PER_ROW = 16;
    static constexpr int STRIP_SIZE = 34;
    static constexpr UBYTE NUMBER_OF_LAYERS = 6;

    cStripAssignmentsForm(const cControlData &controlData, QWidget *parent);
    ~cStripAssignmentsForm() override;

    void SetFormHolder(cFormHolder *holder) override;
    void BankConfigurationChanged(QList<cUIBankSwitcherManager::sUIStripAssignmentEvent> events) override;

    cTabWidget *GetSourceTabWidget() const { return mSourceTabWidget; }
    cTabWidget *GetDestinationTabWidget() const { return mDestinationTabWidget; }
    cTabWidget *GetInputRangeTabWidget() const { return mInputRangeTabWidget; }
    cTabWidget *GetMixRangeTabWidget() const { return mMixRangeTabWidget; }
    cStyledPanel *GetStripPanel() const { return mStripPanel; }
    cSwitchWidget *GetBlockSelectSwitch() const { return mBlockSelectSwitch; }
    cSwitchWidget *GetLayerButton(int layer) const;
    cRadioButtonContainer *GetLayerRadio() const { return mLayerRadio; }
    cSwitchWidget *GetSyncLayersSwitch() const { return mSyncLayersSwitch; }
    cDragAndDropFramework *GetDragAndDropFramework() const { return mDragAndDropFramework; }
    cPermissionBlockingWidget *GetPermissionBlocker() const { return mPermissionBlocker; }
    const QMap<eBank, cBankWidget *> &GetBankWidgets() const { return mBankWidgets; }
    cBankWidget *GetBankWidget(eBank bank) const { return mBankWidgets.value(bank, nullptr); }
    int GetNumberOfInputFrames() const { return mNumberOfInputFrames; }
    int GetNumberOfMixFrames() const { return mNumberOfMixFrames; }
    cStripDragSourcesFrame *GetInputFrame(int index) const;
    cStripDragSourcesFrame *GetMixFrame(int index) const;
    cStripDragSourcesFrame *GetFxFrame() const { return mFxFrame; }
    cStripDragSourcesFrame *GetMonitorFrame() const { return mMonitorFrame; }
    cStripDragSourcesFrame *GetDCAFrame() const { return mDCAFrame; }
    cStripDragSourcesFrame *GetMIDIFrame() const { return mMIDIFrame; }
    eBank GetCurrentBank() const { return mCurrentBank; }
    bool GetSyncLayersWithSurface() const { return mSyncLayersWithSurface; }
    // A bank change waits for the system builder.
    bool IsBankChangePending() const;

signals:
    void BankConfigurationChangedSignal(QList<cUIBankSwitcherManager::sUIStripAssignmentEvent> events);
    void LayerSelectionChangedSignal(eBank bank, unsigned char layer);

public slots:
    void TabChanged(UBYTE index);
    void BankSwitcherLayerPressed(eBank bank, UBYTE layer, bool bankIsSpilt);
    void HomePressed(UBYTE value);
    void MixerConfigurationChanged();
    void InputConfigurationChanged();
    void LayerSelectionChanged(UBYTE layer);
    void BankConfigurationChangedSlot(QList<cUIBankSwitcherManager::sUIStripAssignmentEvent> events);
    void SetSyncLayersWithSurfacePref(bool on);
    void SyncLayersSwitchChanged(UBYTE state);
    void BankSpiltChanged(eBank bank, bool spilt);

private:
    void CreateUI();
    void CreateInputsFrames();
    void CreateFxFrame(QWidget *parent);
    void CreateMixFrames();
    void CreateMonitorFrame(QWidget *parent);
    void CreateDCAFrame(QWidget *parent);
    void CreateMIDIFrame(QWidget *parent);
    void CreateBankFrame(eBank bank);
    void RePopulateFrameWithStrips(const QList<cChannel *> &channels, cStripDragSourcesFrame *frame);
    void UpdateFxFrame();
    void UpdateMonitorFrame();
    void UpdateDCAFrame();
    void UpdateMIDIFrame();
    void BankChanged(eBank bank);
    void FinishBankChange();
    void CreateSetupMenuPopup();
    void CreateDynamicAssignments(UBYTE remove);

    // A frame of drag sources made in `parent`, the page or pane it goes to.
    cStripDragSourcesFrame *MakeFrame(const QString &name, int topMargin, QWidget *parent);
    cTabWidget *MakeRangeTabs(bool inputs);
    cChannelStripDragSource *MakeSource(cChannel *channel, const QString &name);
    QList<cChannel *> VisibleMixes() const;
    eBank BankAtPosition(int position, bool *found = nullptr) const;
    void UpdateAllLayers();
    UBYTE SelectedLayer() const;
    void SelectLayerQuietly(UBYTE layer);

    cTabWidget *mSourceTabWidget = nullptr;
    cStyledPanel *mStripPanel = nullptr;
    cTabWidget *mDestinationTabWidget = nullptr;
    cSwitchWidget *mLayerButtons[NUMBER_OF_LAYERS] = {};
    cDragAndDropFramework *mDragAndDropFramework = nullptr;
    const cSurfaceHardwareDiscoveryBase *mSurfaceHardware = nullptr;
    QMap<eBank, cBankWidget *> mBankWidgets;
    QMap<eBank, int> mBankTabIndexes;
    cStripDragSourcesFrame **mInputFrames = nullptr;
    int mNumberOfInputFrames = 0;
    cStripDragSourcesFrame **mMixFrames = nullptr;
    int mNumberOfMixFrames = 0;
    cStripDragSourcesFrame *mFxFrame = nullptr;
    cStripDragSourcesFrame *mMonitorFrame = nullptr;
    cStripDragSourcesFrame *mDCAFrame = nullptr;
    cStripDragSourcesFrame *mMIDIFrame = nullptr;
    cTabWidget *mInputRangeTabWidget = nullptr;
    cTabWidget *mMixRangeTabWidget = nullptr;
    cTabLinkedSquishableWidget *mInputsWidget = nullptr;
    cTabLinkedSquishableWidget *mMixesWidget = nullptr;
    cSwitchWidget *mBlockSelectSwitch = nullptr;
    cPermissionBlockingWidget *mPermissionBlocker = nullptr;

    cRadioButtonContainer *mLayerRadio = nullptr;
    eBank mCurrentBank = eBank(3);
    bool mIgnoreLayerSelection = false;
    bool mSyncLayersWithSurface = false;
    cSwitchWidget *mSyncLayersSwitch = nullptr;

    cSystemBuilderIdleWait *mBankChangeWait = nullptr;
};
