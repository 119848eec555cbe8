// The full-screen form on which inputs are assigned to the automatic mic
// mixers: the visible inputs as draggable strips, 32 to a tab, over one
// drop area per AMM in use, and beside them the block select switch, the
// number of AMMs and the AMMs' input metering and PAFL source points. It
// holds no AMM state: it reads and changes the UI AMM manager. Its list
// boxes and popups show on its own layers. Opened from the AMM screen on
// global layer 2; an outside press, its Close switch or overlay close it.
//
// GUI thread, all of it.
#pragma once

#include "Constants/MeterPoints.h"
#include "Constants/PopupButtons.h"
#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/FormBase.h"

#include <QList>
#include <QRect>
#include <QString>

class cAMMDropWidget;
class cAMMListSelectionWidget;
class cChannel;
class cColouredWidget;
class cDragAndDropFramework;
class cLayeredWidgetLayout;
class cListboxControlDriverWrapper;
class cPopupMessage;
class cStripDragSourcesFrame;
class cStyledPanel;
class cSwitchWidget;
class cTabWidget;
class cTextDisplay;
class cUIAutoMicMixerManager;
struct sTabWidgetStyle;

class cAMMInputAssignForm : public cFormBase
{
    Q_OBJECT
public:
    static constexpr int NUMBER_OF_CELLS_PER_ROW = 16;
    static constexpr int NUMBER_OF_ROWS = 2;
    static constexpr int NUMBER_OF_ELEMENTS_PER_PAGE = 32;
    static constexpr int NUMBER_OF_INPUT_SOURCE_POINTS = 4;
    static constexpr int FORM_WIDTH = 1024;
    static constexpr int FORM_HEIGHT = 768;

    // The PAFL source point of each list index: post preamp, post insert A
    // return, post PEQ (pre AMM), post delay (post AMM).
    static const UBYTE PAFL_SOURCE_POINTS[NUMBER_OF_INPUT_SOURCE_POINTS];
    // The metering point list in list order, the metering source menu's
    // input choices: post preamp, post gate/PEQ, post compressor (pre AMM)
    // and post delay (post AMM).
    static constexpr const sPickOffPointName (&INPUT_SOURCE_POINTS)[NUMBER_OF_INPUT_SOURCE_POINTS] =
        INPUT_METER_SOURCE_CHOICES;

    // A child form of the AMM screen, hidden until Display.
    explicit cAMMInputAssignForm(cFormBase *parent);
    ~cAMMInputAssignForm() override;

    cAMMInputAssignForm(const cAMMInputAssignForm &) = delete;
    cAMMInputAssignForm &operator=(const cAMMInputAssignForm &) = delete;

    void Display();
    // Emits nothing: the AMM screen keeps the form open across a page change.
    void Close();
    bool IsDisplayed() const { return mDisplayed; }
    QRect GetDisplayedRect() const { return mDisplayedRect; }

    void AboutToHideForm() override;
    void AboutToShowForm() override;
    void AddToLocalLayer(QWidget *widget, QRect rect, eUILayer layer, bool blocking) override;
    void RemoveFromLocalLayer(QWidget *widget) override;
    int ListSelectionWidgetParentWidth() const override { return width(); }
    int ListSelectionWidgetParentHeight() const override { return height(); }

    // The shared tab style of the input tabs, built on first use.
    static const sTabWidgetStyle *AMMTabWidgetStyle();

    cDragAndDropFramework *GetDragAndDropFramework() const { return mFramework; }
    cLayeredWidgetLayout *GetLayeredLayout() const { return mLayout; }
    cStyledPanel *GetMainPanel() const { return mMainPanel; }
    cStyledPanel *GetDropPanel() const { return mDropPanel; }
    cTabWidget *GetInputsTabWidget() const { return mTabWidget; }
    const QList<cStripDragSourcesFrame *> &GetInputFrames() const { return mInputFrames; }
    cAMMDropWidget *GetDropWidget(int amm) const;
    cSwitchWidget *GetBlockSelectSwitch() const { return mBlockSelectSwitch; }
    cSwitchWidget *GetCloseSwitch() const { return mCloseSwitch; }
    cColouredWidget *GetCloseOverlay() const { return mCloseOverlay; }
    cTextDisplay *GetNumberOfAMMsLabel() const { return mNumberOfAMMsLabel; }
    cAMMListSelectionWidget *GetNumberOfAMMsList() const { return mNumberOfAMMsList; }
    cAMMListSelectionWidget *GetMeterSourceList() const { return mMeterSourceList; }
    cAMMListSelectionWidget *GetPAFLSourceList() const { return mPAFLSourceList; }
    cPopupMessage *GetNumberOfAMMsPopup() const { return mNumberOfAMMsPopup; }

signals:
    void AboutToClose();

public slots:
    void ExternalCloseRequest(QPoint point);
    void PopupResult(cPopupMessage *source, eMessageResult result);
    void InputConfigurationChanged();
    void NumberOfAMMsChanged(UBYTE number);
    void NumberOfAMMsListboxDisplayStateChanged(bool shown);
    bool NewNumberOfAMMsSelected();
    void CloseSwitchPressed();
    void NewAMMMeterSourceSelected();
    void AMMMeterSourceChanged(UBYTE type);
    void AMMMeterSourceListboxDisplayStateChanged(bool shown);
    void NewAMMInputPAFLSourceSelected();
    void AMMInputPAFLSourceChanged(UBYTE point);
    void AMMInputPAFLSourceSetCurrentIndexBySquishSignal();
    void AMMInputPAFLSourceListboxDisplayStateChanged(bool shown);

protected:
    bool event(QEvent *event) override;

private:
    void CreateUI();
    cAMMListSelectionWidget *MakeList(const QRect &rect, const QStringList &items, const char *driverName,
                                      QWidget *parent, cListboxControlDriverWrapper *&wrapper);
    cTextDisplay *MakeLabel(const QString &text, const QRect &rect, QWidget *parent);
    void CreateInputsFrames();
    void RePopulateFrameWithStrips(const QList<cChannel *> &channels, cStripDragSourcesFrame *frame);
    void CreateDropWidgets();
    void CreatePopups();
    void ConnectSignalSlots();
    void PlaceDropWidgets(UBYTE number);
    // Only on the settings and unified screens.
    void DisableScreenTransitions(bool disable) const;
    bool HasTransitionsAndHelpTags() const;
    void PushHelpTag() const;
    void PopHelpTag() const;
    int FindLocalRecord(const QWidget *widget) const;
    QList<cChannel *> VisibleInputs() const;

    cFormBase *mParentForm;
    QRect mDisplayedRect;
    bool mDisplayed = false;
    QList<sLayeredWidgetDetail> mLocalLayeredWidgets;
    cUIAutoMicMixerManager *mManager;
    cLayeredWidgetLayout *mLayout = nullptr;
    cDragAndDropFramework *mFramework = nullptr;
    cStyledPanel *mMainPanel = nullptr;
    cSwitchWidget *mBlockSelectSwitch = nullptr;
    cSwitchWidget *mCloseSwitch = nullptr;
    cColouredWidget *mCloseOverlay = nullptr;
    cTextDisplay *mNumberOfAMMsLabel = nullptr;
    cAMMListSelectionWidget *mNumberOfAMMsList = nullptr;
    cListboxControlDriverWrapper *mNumberOfAMMsWrapper = nullptr;
    cTextDisplay *mMeterSourceLabel = nullptr;
    cAMMListSelectionWidget *mMeterSourceList = nullptr;
    cListboxControlDriverWrapper *mMeterSourceWrapper = nullptr;
    cTextDisplay *mPAFLSourceLabel = nullptr;
    cAMMListSelectionWidget *mPAFLSourceList = nullptr;
    cListboxControlDriverWrapper *mPAFLSourceWrapper = nullptr;
    cPopupMessage *mNumberOfAMMsPopup = nullptr;
    cTabWidget *mTabWidget = nullptr;
    cStyledPanel *mDropPanel = nullptr;
    cAMMDropWidget *mDropWidgets[4] = {};
    QList<cStripDragSourcesFrame *> mInputFrames;
};
