// A form's setup menu. While the surface's setup switch is on, a coloured
// overlay with the form's title and an options icon lies over the form;
// touching it opens the menu: a titled panel that the form fills with its
// own controls. The open menu holds the surface's setup access (which turns
// the switch off), may be guarded by a user permission, follows the form's
// size, and closes on a touch elsewhere, when setup is left or when the
// permission is withdrawn.
#pragma once

#include "Constants/UserPermissionTexts.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "QVTQtGUIComponents/FormContextMenuBase.h"
#include "QVTQtGUIComponents/HelpLinkedObject.h"

#include <QColor>
#include <QPoint>

class cColouredWidget;
class cFormBase;
class cFormContextMenuCloseInterface;
class cImageWidget;
class cStyledPanel;
class cTextDisplay;

class cFormContextMenu : public cFormContextMenuBase, public cHelpLinkedObject, public cControlData
{
    Q_OBJECT
public:
    // GUI thread, all of it. A hidden child of the form; the form takes it
    // as its context menu and deletes it.
    cFormContextMenu(const QSize &panelSize, cFormBase *form, const QString &title, Qt::Orientation orientation,
                     QColor colour, bool fullScreen);
    ~cFormContextMenu() override;

    // Builds the overlay and the panel and places them, as the constructor.
    void CreateUI(const QSize &panelSize, QColor colour);
    void ConnectSetupSwitch(bool connectIt);
    // A title with a line break gets the two-line title bar.
    void SetMenuPanelTitle(const QString &title);
    // From now on only users with the permission open the menu.
    void SetPermission(eUserPermissions permission);
    void SetCloseInterface(cFormContextMenuCloseInterface *closeInterface) { mCloseInterface = closeInterface; }

    // Its help tag is the dialog's override while the menu is open.
    void SetHelpTag(const QString &tag) { mHelpTag = tag; }
    QString GetHelpTag() const { return mHelpTag; }

    // Opens when the setup access is free; otherwise nothing.
    void Open();
    void RequestOpen() override;
    void ParentWidgetResized();
    bool IsOpen() const { return mOpen; }
    bool IsClosed() const override { return !mOpen; }
    void ColouredWidgetVisibility(bool visible);
    void RaiseColoredLayer();

    // The panel the form puts its controls in, and the overlay.
    cStyledPanel *GetMenuPanel() const { return mMenuPanel; }
    cColouredWidget *GetColouredWidget() const { return mColouredWidget; }
    cTextDisplay *GetPermissionText() const { return mPermissionText; }
    bool IsPermissionGuarded() const { return mPermissionGuarded; }

signals:
    void Opened();
    void Closed();

public slots:
    void SetupSwitchState(bool Active);
    void ExternalCloseRequest();
    void ExternalCloseRequest(QPoint Point);
    void PermissionChanged(bool Active, eUserPermissions Permision);
    void ForceClose() override;
    void SetupRequested();

protected:
    virtual void AddToLayer();
    virtual void RemoveFromLayer();
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void CreateSetupColouredWidgetUI(QColor colour);
    void CreateContextMenuUI(const QSize &panelSize);
    void SetGeometryFromParentForm();
    bool CurrentUserHasPermission() const;
    void ShowPermission(bool granted);
    // The dialog's override help tags follow only on settings and unified
    // screens.
    bool UsesDialogHelpTags() const;

    cFormBase *mForm;
    QString mTitle;
    Qt::Orientation mOrientation;
    bool mFullScreen;
    cColouredWidget *mColouredWidget = nullptr;
    cTextDisplay *mTitleText = nullptr;
    cImageWidget *mOptionsIcon = nullptr;
    cTextDisplay *mPermissionText = nullptr;
    cStyledPanel *mMenuPanel = nullptr;
    bool mPermissionGuarded = false;
    eUserPermissions mPermission = eUserPermissions(54);
    bool mOpen = false;
    cFormContextMenuCloseInterface *mCloseInterface = nullptr;
    QPoint mHolderOffset;
    QString mHelpTag;
};
