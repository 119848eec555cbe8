// The routing screen of the routing area, with its setup menu "Routing
// Options": the DCA settings menu while a DCA is the selected channel, the
// direct output source menu while an input is, and no options for any other
// channel. It answers the shell's bookmark questions for the screen.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTQtGUIComponents/BookmarkCandidate.h"
#include "QVTQtGUIComponents/PlainForm.h"

class cChannel;
class cDCASettingsMenu;
class cDirectOutSourceSelectMenu;
class cFormContextMenu;
class cRoutingQuickWidget;

class cRoutingForm : public cPlainForm
{
    Q_OBJECT
public:
    static constexpr UWORD SETUP_MENU_WIDTH = 270;
    static constexpr UWORD SETUP_MENU_HEIGHT = 300;

    // GUI thread, all of it.
    cRoutingForm(const cControlData &controlData, QWidget *parent);
    ~cRoutingForm() override;

    cRoutingQuickWidget *GetRoutingQuickWidget() const { return mQuickWidget.get(); }

    void AboutToShowForm() override;
    void AboutToHideForm() override;
    QRect GetContextMenuSetupGeometry() const override;
    // The menu's help while it is open, the routing view's otherwise.
    cHelpLinkedObject *GetLinkedChild() const override;

    // Opens the setup menu, which shows the DCA options while a DCA is
    // selected.
    void ShowDCAOptions();

    BookmarkCandidateList GetBookmarkCandidates() const;
    // Shows the tab the name chooses in the view of the key's channel kind.
    void GoToBookmark(const QString &path, sChannelStripKey channel);
    QString GetCurrentFormPath() const { return QStringLiteral("Routing"); }
    // The tab bar (0 mix to 6 monitor) and the tab a bookmark chooses.
    static QPair<int, int> BookmarkTab(const QString &path, eChannelStripType stripType);

    cFormContextMenu *GetSetupMenu() const { return mSetupMenu; }
    cDCASettingsMenu *GetDCASettingsMenu() const { return mDCASettingsMenu; }
    cDirectOutSourceSelectMenu *GetDirectOutSourceSelectMenu() const { return mDirectOutSourceSelectMenu; }

public slots:
    // Shows the menu of the channel's kind; none for other channels.
    void ChangeChannel(cChannel *Channel);

private slots:
    void UpdateBookmarkForTabChange();

private:
    void CreateSetupMenu();

    cChannel *mChannel = nullptr;
    cFormContextMenu *mSetupMenu = nullptr;
    cDCASettingsMenu *mDCASettingsMenu = nullptr;
    cDirectOutSourceSelectMenu *mDirectOutSourceSelectMenu = nullptr;
    tNetObjectPtr<cRoutingQuickWidget> mQuickWidget;
};
