// The shape shared by the cue list editor's three stored-cue-list popups
// (load, manage, update): a titled panel holding the list of stored cue list
// names that the scene manager client keeps, an action button and a dismiss
// button. The list follows the client's names for as long as the popup
// exists, shown or hidden; the popup shows itself centred on its parent
// form's local layer and closes on a touch outside it.
#pragma once

#include "QVTQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QPoint>
#include <QRect>
#include <QString>

class cFormBase;
class cListboxControlDriverWrapper;
class cQVTListboxWidget;
class cSceneManagerIntermediateClient;
class cStyledPanel;
class cSwitchWidget;

class cPlaylistFilePopup : public cSquishableWidget, public cControlData
{
    Q_OBJECT
public:
    // What tells the three popups apart.
    struct sLayout
    {
        const char *mObjectName;
        QString mTitle;
        const char *mListboxName;
        const char *mActionName;
        QString mActionText;
        QString mActionStyle;
        const char *mDismissName;
        QString mDismissText;
        QString mDismissStyle;
        const char *mWrapperName; // without the screen prefix
    };

    // GUI thread, all of it.
    cPlaylistFilePopup(cFormBase *parentForm, const sLayout &layout);
    ~cPlaylistFilePopup() override;

    // Centred in the form area on the parent's local layer 2.
    virtual void Display();
    void Close();
    bool IsDisplaying() const { return mDisplaying; }

    cQVTListboxWidget *Listbox() const { return mListbox; }
    cSwitchWidget *ActionButton() const { return mActionButton; }
    cSwitchWidget *DismissButton() const { return mDismissButton; }
    cStyledPanel *Panel() const { return mPanel; }
    cListboxControlDriverWrapper *DriverWrapper() const { return mWrapper; }
    QRect ShownRect() const { return mShownRect; }
    // The text of the selected row, or empty with none selected.
    QString SelectedName() const;

public slots:
    void SelectedItemChanged();
    void ExternalCloseRequest(QPoint Point);

protected:
    cFormBase *ParentForm() const { return mParentForm; }
    cSceneManagerIntermediateClient *Client() const;
    // Drops whatever widget the screen's external controller drives.
    void DetachExternalController();

private slots:
    void SetPlaylistFilenames();

private:
    void UpdateActionButton();

    cFormBase *mParentForm;
    cStyledPanel *mPanel = nullptr;
    cQVTListboxWidget *mListbox = nullptr;
    cSwitchWidget *mActionButton = nullptr;
    cSwitchWidget *mDismissButton = nullptr;
    cListboxControlDriverWrapper *mWrapper = nullptr;
    QRect mShownRect;
    bool mDisplaying = false;
};
