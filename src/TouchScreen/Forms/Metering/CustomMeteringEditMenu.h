// The editor of one custom meter layout, shown in the setup popup of a
// custom metering page: the channels of the system as draggable strips in
// tabs (inputs and mixes in pages of 32, FX, monitors and a blank strip),
// and below them a grid of at most two rows into which strips are dragged
// or tapped. Apply hands the grid's rows to the custom metering manager
// client; the stored layout comes back through the client and replaces the
// grid. Closing with unsaved changes asks to apply or discard them.
//
// GUI thread, all of it.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/FormContextMenuCloseInterface.h"

#include <QList>
#include <QPointer>

class cChannel;
class cChannelStripDragSource;
class cDragAndDropFramework;
class cDragSource;
class cLabeledComponent;
class cLayeredWidgetLayout;
class cMeterStripDropReceiver;
class cPopupMessage;
class cStripDragSourcesFrame;
class cStripLayoutWidget;
class cStyledPanel;
class cSwitchWidget;
class cTabWidget;

class cCustomMeteringEditMenu : public cFormBase, public cFormContextMenuCloseInterface
{
    Q_OBJECT
public:
    static constexpr int STRIPS_PER_PAGE = 32;
    static constexpr int STRIPS_PER_ROW = 16;
    static constexpr int STRIP_WIDTH = 27;
    static constexpr int DESIGN_WIDTH = 920;
    static constexpr int DESIGN_HEIGHT = 595;

    // The layout index is the custom meter layout edited (0 to 3).
    cCustomMeteringEditMenu(UBYTE layoutIndex, const cControlData &controlData, QWidget *parent);
    ~cCustomMeteringEditMenu() override;

    cCustomMeteringEditMenu(const cCustomMeteringEditMenu &) = delete;
    cCustomMeteringEditMenu &operator=(const cCustomMeteringEditMenu &) = delete;

    // The form's own layered area holds its popups.
    void AddToLocalLayer(QWidget *widget, QRect rect, eUILayer layer, bool blocking) override;
    void RemoveFromLocalLayer(QWidget *widget) override;

    // Asked before an external close request closes the popup: true lets it
    // close; with unsaved changes it shows "Unsaved Changes" and holds it.
    bool CheckClose() override;
    // True while the grid holds the stored layout of this index; rows
    // without strips count on neither side.
    bool TabCanClose() override;
    // The unsaved-changes popup's answer: Apply, Discard (and close) or
    // Cancel. Any other popup's is traced and ignored.
    void ActionPopupResult(cPopupMessage *source, eMessageResult result) override;

    UBYTE GetLayoutIndex() const { return mLayoutIndex; }
    bool IsCloseAccepted() const { return mCloseAccepted; }
    // The stored layout of this index as the client holds it now.
    QList<QList<sChannelStripKey>> GetStoredLayout() const;

    cStripLayoutWidget *GetLayoutGrid() const { return mLayoutGrid; }
    cDragAndDropFramework *GetDragAndDropFramework() const { return mDragAndDropFramework; }
    cLayeredWidgetLayout *GetLayeredLayout() const { return mLayeredLayout; }
    QWidget *GetBasePanel() const { return mBasePanel; }
    cTabWidget *GetSourceTabWidget() const { return mSourceTabWidget; }
    cTabWidget *GetInputTabWidget() const { return mInputTabWidget; }
    cTabWidget *GetMixTabWidget() const { return mMixTabWidget; }
    const QList<cStripDragSourcesFrame *> &GetInputFrames() const { return mInputFrames; }
    const QList<cStripDragSourcesFrame *> &GetMixFrames() const { return mMixFrames; }
    cStripDragSourcesFrame *GetFXFrame() const { return mFXFrame; }
    cStripDragSourcesFrame *GetMonitorFrame() const { return mMonitorFrame; }
    cStripDragSourcesFrame *GetExtrasFrame() const { return mExtrasWidget; }
    cStyledPanel *GetExtrasPanel() const { return mExtrasPanel; }
    cStyledPanel *GetDestinationPanel() const { return mDestinationPanel; }
    cLabeledComponent *GetDragHint() const { return mDragHint; }
    cPopupMessage *GetUnsavedChangesPopup() const { return mUnsavedChangesPopup; }
    cSwitchWidget *GetCloseButton() const { return mCloseButton; }
    cSwitchWidget *GetApplyButton() const { return mApplyButton; }
    cSwitchWidget *GetResetButton() const { return mResetButton; }
    cSwitchWidget *GetAddRowButton() const { return mAddRowButton; }
    cSwitchWidget *GetRemoveRowButton() const { return mRemoveRowButton; }

signals:
    void RequestSaveChanges(QList<QList<sChannelStripKey>> Strips, UBYTE CustomViewIndex);
    void RequestClose();

public slots:
    // The popup has closed: a later close asks again.
    void HasBeenClosed();
    void CustomMeteringChanged(QList<QList<sChannelStripKey>> Strips, UBYTE CustomViewIndex);
    void ValidateState();
    void MixerConfigurationChanged();
    void InputConfigurationChanged();
    void Apply();
    void Reset();
    void Close();
    void SourceStripPressed(cDragSource *Source);
    void SourceStripReleased(cDragSource *Source);
    void SourceStripDragging(cDragSource *Source);

private:
    void CreateUI();
    void CreateInputPages();
    void CreateMixPages();
    void CreatePopup();
    // A tab widget of channel pages of 32 on the page `parent`, replacing
    // the previous one and its frames.
    cTabWidget *RebuildPages(cTabWidget *previous, QList<cStripDragSourcesFrame *> &frames, const QString &name,
                             const QString &frameName, const QList<cChannel *> &channels, bool inputs,
                             QWidget *parent);
    void FillFrame(cStripDragSourcesFrame *frame, const QList<cChannel *> &channels);
    void FillFXFrame();
    // A registered drag source of the key; `index` names it.
    cChannelStripDragSource *MakeSource(const sChannelStripKey &key, int index);
    // Clears the drop-target display of the strip being pressed, if any.
    void ClearDropTarget();
    // Replaces the grid's content by the stored layout and validates.
    void LoadStoredLayout();
    // A source strip of a frame of this form (not a slot of the grid).
    bool IsSourceStrip(const cDragSource *source) const;
    int FindLocalRecord(const QWidget *widget) const;
    void DropDestroyedWidget(QObject *widget);

    UBYTE mLayoutIndex;
    QWidget *mBasePanel = nullptr;
    cLayeredWidgetLayout *mLayeredLayout = nullptr;
    cDragAndDropFramework *mDragAndDropFramework = nullptr;
    cStripLayoutWidget *mLayoutGrid = nullptr;
    cSwitchWidget *mCloseButton = nullptr;
    cTabWidget *mSourceTabWidget = nullptr;
    QWidget *mInputPage = nullptr;
    QWidget *mMixPage = nullptr;
    cTabWidget *mInputTabWidget = nullptr;
    cTabWidget *mMixTabWidget = nullptr;
    QList<cStripDragSourcesFrame *> mInputFrames;
    QList<cStripDragSourcesFrame *> mMixFrames;
    cStripDragSourcesFrame *mFXFrame = nullptr;
    cStripDragSourcesFrame *mMonitorFrame = nullptr;
    cStyledPanel *mExtrasPanel = nullptr;
    cStripDragSourcesFrame *mExtrasWidget = nullptr;
    cStyledPanel *mDestinationPanel = nullptr;
    cLabeledComponent *mDragHint = nullptr;
    cSwitchWidget *mApplyButton = nullptr;
    cSwitchWidget *mResetButton = nullptr;
    cSwitchWidget *mAddRowButton = nullptr;
    cSwitchWidget *mRemoveRowButton = nullptr;
    cPopupMessage *mUnsavedChangesPopup = nullptr;
    bool mCloseAccepted = false;
    // The empty slot shown as the target of the strip being pressed.
    QPointer<cMeterStripDropReceiver> mDropTarget;
    QList<sLayeredWidgetDetail> mLocalLayerWidgets;
};
