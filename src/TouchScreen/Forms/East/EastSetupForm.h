// The "Soft Rotary Setup" screen of one touch screen, opened from the east
// column's "Setup" overlay: the kind of each of the three east pages,
// chosen and swapped by drag and drop in a QML view, a detailed options
// panel per page, and Apply and Discard. Three page objects mirror the
// surface's soft pages for this screen and carry applied pages back to it.
//
// GUI thread, but PageUpdated, which the page objects call on the dispatch
// thread.
#pragma once

#include "Constants/PopupButtons.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/TFTSoftRotaryProtocol.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/ListSelectionWidgetParent.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"
#include "TouchScreen/Forms/East/SoftRotaryControlPageNetObject.h"
#include "TouchScreen/Forms/East/SoftRotaryControlPageNetObjectParent.h"

#include <QList>
#include <QMetaObject>
#include <QPoint>
#include <QRect>

#include <atomic>
#include <vector>

class cEastSetupOptionsWidget;
class cEastSetupQuickForm;
class cFormBase;
class cPopupMessage;
class cStyledPanel;
class cSwitchWidget;
class cTFTSoftRotaryManager;

class cEastSetupForm : public cSquishableWidget,
                       public cControlData,
                       public cListSelectionWidgetParent,
                       public iSoftRotaryControlPageNetObjectParent
{
    Q_OBJECT
public:
    static constexpr int PAGES = 3;

    // Hidden until Display. The manager is the screen's soft-rotary
    // manager: the view's page highlight follows it and a page chosen in
    // the view is shown through it; without it the view only edits.
    cEastSetupForm(const cControlData &data, cFormBase *parent, cTFTSoftRotaryManager *manager = nullptr);
    ~cEastSetupForm() override;

    // Shows the form, reloaded from the surface's pages, when the setup
    // access is granted.
    void Display();
    // Closes the form when it is open.
    void ForceCloseAndDestroy();

    // Dispatch thread.
    void PageUpdated(UWORD parameter) override;

    void AddToLocalLayer(QWidget *widget, QRect rect, eUILayer layer, bool blocking) override;
    void RemoveFromLocalLayer(QWidget *widget) override;
    void AddToGlobalLayer(QWidget *widget, QRect rect, eUILayer layer, bool blocking) override;
    void RemoveFromGlobalLayer(QWidget *widget) override;
    int ListSelectionWidgetParentWidth() const override { return width(); }
    int ListSelectionWidgetParentHeight() const override { return height(); }

    bool TestForDirtyStatus() const;
    bool TestForDirtyViews() const;
    void UpdateOptionsDirty(UBYTE page);
    void SetApplyCancelState();
    sSoftPage GetSoftPage(UBYTE page) const;
    void SetQuickTypeFromNetObject(UBYTE page);
    void SetQuickTypesFromNetObjects();
    void DisconnectControls();
    void SetLocation();
    void PublicAddToLayer(const sLayeredWidgetDetail &detail) { emit AddToLayer(detail); }
    void PublicRemoveFromLayer(QWidget *widget) { emit RemoveFromLayer(widget); }
    bool IsNewStateValid() const { return true; }

    bool IsDisplayed() const { return mDisplayed; }
    QRect GetLocation() const { return mLocation; }
    UWORD GetBaseParameter() const { return mBaseParameter; }
    cEastSetupQuickForm *GetQuickForm() const { return mQuickForm; }
    cEastSetupOptionsWidget *GetOptionsWidget(int page) const { return mOptionsWidgets.value(page); }
    cSoftRotaryControlPageNetObject *GetPageNetObject(int page) const;
    cPopupMessage *GetClosePopup() const { return mClosePopup; }
    cPopupMessage *GetResetPopup() const { return mResetPopup; }
    cSwitchWidget *GetCloseButton() const { return mCloseButton; }
    cLayeredWidgetLayout *GetLayout() const { return mLayout; }

signals:
    void AddToLayer(sLayeredWidgetDetail Detail);
    void RemoveFromLayer(QWidget *Widget);
    void NewPage(UBYTE PageIndex);

public slots:
    void ExternalCloseRequest(QPoint Point);
    void PopupResult(cPopupMessage *Source, eMessageResult Result);
    void CurrentPageIndexChanged();

private slots:
    void Close();
    void ResetPage(UBYTE PageIndex);
    void ActionClose();
    void Apply();
    void Cancel();
    void AddingToLayer(sLayeredWidgetDetail Detail);
    void RemoveingFromLayer(QWidget *Widget);
    void PageTypeChanged(UBYTE PageIndex);
    void OptionsPressed(UBYTE PageIndex);
    void SwitchOptionsPages(int SourcePageIndex, int DestPageIndex);
    void UpdateOptionsWidgetCurrentSoftPage(UBYTE PageIndex);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void CreateBaseGui();
    void CreateDetailedSetupGUI();
    void CreatePopups();
    void CreateSoftPageNetObjects();

    cLayeredWidgetLayout *mLayout = nullptr;
    QList<sLayeredWidgetDetail> mLocalLayerWidgets;
    cFormBase *mParentForm;
    cTFTSoftRotaryManager *mSoftRotaryManager;
    QRect mLocation;
    UWORD mBaseParameter = TFTSoftRotaryProtocol::CONTROL_MANAGER_P_FIRST_PROCESSING_PAGE;
    std::atomic<bool> mDisplayed{false};
    std::vector<tNetObjectPtr<cSoftRotaryControlPageNetObject>> mPageNetObjects;
    cPopupMessage *mClosePopup = nullptr;
    cPopupMessage *mResetPopup = nullptr;
    cStyledPanel *mBasePanel = nullptr;
    QList<cEastSetupOptionsWidget *> mOptionsWidgets;
    cSwitchWidget *mCloseButton = nullptr;
    cEastSetupQuickForm *mQuickForm = nullptr;
    QMetaObject::Connection mExitSetupConnection;
};
