// The "South Area Setup" popup around its QML page: title bar and Close
// switch, layers of its own for the lists' pop-ups, and the question about
// unsaved changes. The south area form owns it (hidden) and opens it from
// its setup overlay; the holder hands every change of the chosen views to
// the form through ConfigChanged. GUI thread.
#pragma once

#include "Constants/PopupButtons.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/ListSelectionWidgetParent.h"

#include <QList>
#include <QMetaObject>
#include <QPoint>
#include <QRect>
#include <QWidget>

class cFormBase;
class cPopupMessage;
class cSouthConfigBase;
class cSouthConfigChange;
class cSouthSetupForm;
class cStyledPanel;
class cSwitchWidget;

class cSouthSetupFormHolder : public QWidget, public cListSelectionWidgetParent, public cControlData
{
    Q_OBJECT
public:
    // Hidden; `parentForm` is the south area form, whose control data the
    // holder shares and on whose global layer it shows.
    explicit cSouthSetupFormHolder(cFormBase *parentForm);
    ~cSouthSetupFormHolder() override;

    // Shows the popup when the setup access of the south area is granted.
    void Display();
    // Closes the popup, nothing applied or discarded.
    void ActionClose();
    // Applies the changes (ConfigChanged(true)) and closes.
    void Apply();
    // Drops the changes and closes.
    void Cancel();
    // Links the page's configuration client.
    void Link();
    QList<cSouthConfigChange> GetConfigChanges() const;
    QList<cSouthConfigBase *> GetViewConfigList() const;
    // Clears the unsaved mark, then the page's AcknowledgeChanges(send).
    void AcknowledgeChanges(bool send);
    void SetLocation();

    bool IsOpen() const { return mOpen; }
    bool HasUnsavedChanges() const { return mUnsavedChanges; }
    QRect GetLocation() const { return mLocation; }
    cSouthSetupForm *GetSetupForm() const { return mSetupForm; }
    cPopupMessage *GetQuestion() const { return mQuestion; }
    cSwitchWidget *GetCloseButton() const { return mCloseButton; }
    cLayeredWidgetLayout *GetLayout() const { return mLayout; }

    void AddToLocalLayer(QWidget *widget, QRect rect, eUILayer layer, bool blocking) override;
    void RemoveFromLocalLayer(QWidget *widget) override;
    void AddToGlobalLayer(QWidget *widget, QRect rect, eUILayer layer, bool blocking) override;
    void RemoveFromGlobalLayer(QWidget *widget) override;
    int ListSelectionWidgetParentWidth() const override { return width(); }
    int ListSelectionWidgetParentHeight() const override { return height(); }
    void PublicAddToLayer(const sLayeredWidgetDetail &detail) { emit AddToLayer(detail); }
    void PublicRemoveFromLayer(QWidget *widget) { emit RemoveFromLayer(widget); }

signals:
    void AddToLayer(sLayeredWidgetDetail Detail);
    void RemoveFromLayer(QWidget *Widget);
    // To the south area form's ApplyConfigChanges.
    void ConfigChanged(bool InformOthers);

public slots:
    void ExternalCloseRequest(QPoint Point);
    void PopupResult(cPopupMessage *Source, eMessageResult Result);
    void SetCurrentView(int view);
    void ForceCloseAndDestroy();

private slots:
    void Close();
    void ConfigChangedSlot(bool ApplyImmediately);
    void UpdateOverrideHelpTags(int CurrentViewIndex);
    void AddingToLayer(sLayeredWidgetDetail Detail);
    void RemovingFromLayer(QWidget *Widget);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:

    cSouthSetupForm *mSetupForm = nullptr;
    cFormBase *mParentForm;
    QRect mLocation;
    bool mOpen = false;
    cLayeredWidgetLayout *mLayout = nullptr;
    bool mUnsavedChanges = false;
    QList<sLayeredWidgetDetail> mLocalLayerWidgets;
    cPopupMessage *mQuestion = nullptr;
    cStyledPanel *mPanel = nullptr;
    cSwitchWidget *mCloseButton = nullptr;
    QMetaObject::Connection mExitSetupConnection;
};
