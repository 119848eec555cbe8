/*
 * Hosts the routing screen's quick widget and a setup menu whose content depends on the selected
 * channel. Channel changes from the UI manager holder arrive in ChangeChannel, which enables or
 * disables the menu and picks one of its two panels. Bookmarks go the other way: a strip type and
 * a name are turned into a pair of tab numbers that is forced on the quick widget. Changes of tab
 * or channel are signalled for the bookmark only while the form is visible.
 */
#include "TouchScreen/Forms/Routing/RoutingForm.h"

#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/FormContextMenu.h"
#include "TouchScreen/Forms/Processing/DCASettingsMenu.h"
#include "TouchScreen/Forms/Processing/DirectOutSourceSelectMenu.h"
#include "TouchScreen/Forms/Routing/RoutingQuickWidget.h"

#include <QHBoxLayout>

#include <cmath>

namespace RoutingFormDetail
{
// A bookmark's name and the tab it chooses, compared in this order; any
// other name chooses tab 0.
struct sNamedTab
{
    const char *mName;
    int mTab;
};
using tNamedTabs = std::initializer_list<sNamedTab>;

// Exact comparison, first match wins. With MIX_TABS, "DCA" gives 3, while "Routing", the path this
// form offers as a bookmark, is in no list and gives 0.
int TabNamed(const QString &path, tNamedTabs tabs)
{
    for (const sNamedTab &tab : tabs)
        if (path == QLatin1String(tab.mName))
            return tab.mTab;
    return 0;
}

const tNamedTabs MIX_TABS{{"MuteGroup", 4}, {"DCA", 3}, {"Group", 2}, {"FXReturn", 1}};
const tNamedTabs MEMBER_TABS{{"Matrix", 6}, {"Main", 5}, {"FXSend", 4}, {"Aux", 3},
                             {"Group", 2},  {"FXReturn", 1}};
} // namespace RoutingFormDetail

cRoutingForm::cRoutingForm(const cControlData &controlData, QWidget *parent) : cPlainForm(controlData, parent, 790, 600)
{
    setObjectName(QStringLiteral("RoutingForm"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Must exist before the connections below. ChangeChannel likewise uses the setup menu and both
    // its panels without a test, so CreateSetupMenu has to run before it.
    mQuickWidget = MakeNetObject<cRoutingQuickWidget>(controlData, this);
    mQuickWidget->setObjectName(QStringLiteral("RoutingQuickWidget"));
    layout->addWidget(mQuickWidget.get());
    const double factor = cScreenScaling::GetScalingFactor();
    // The design size times the screen factor: at 1.5 the form is 1185 by 900.
    setFixedSize(qRound(790 * factor), qRound(600 * factor));
    CreateSetupMenu();
    connect(mQuickWidget.get(), &cRoutingQuickWidget::RoutingTabsChanged, this,
            &cRoutingForm::UpdateBookmarkForTabChange);
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
    {
        connect(holder, &cUIManagerHolder::ChannelChanged, this, &cRoutingForm::ChangeChannel);
        // The signal tells only of later changes, so the present selection is applied by hand.
        // Without a holder, null puts the menu in its disabled state.
        ChangeChannel(holder->GetSelectedChannel());
    }
    else
    {
        ChangeChannel(nullptr);
    }
}

// Builds the menu with both option panels laid over each other in the same rectangle. Both are
// shown here; the ChangeChannel call at the end of the constructor leaves at most one visible.
void cRoutingForm::CreateSetupMenu()
{
    const double factor = cScreenScaling::GetScalingFactor();
    const QSize size(qRound(SETUP_MENU_WIDTH * factor), qRound(SETUP_MENU_HEIGHT * factor));
    mSetupMenu = new cFormContextMenu(size, this, tr("Routing Options"), Qt::Vertical,
                                      QColor(0, 0, 255, 190).darker(200), false);
    SetContextMenu(mSetupMenu);
    mSetupMenu->SetMenuPanelTitle(tr("Routing Options"));
    mSetupMenu->SetHelpName(QStringLiteral("DirectOutSourceSetup"));
    QWidget *panel = mSetupMenu->GetMenuPanel();
    const QRect rect = cQVTScreenScaling::GetScaledGeometry(0, 0, SETUP_MENU_WIDTH, SETUP_MENU_HEIGHT);
    mDirectOutSourceSelectMenu = new cDirectOutSourceSelectMenu(*this, panel);
    mDCASettingsMenu = new cDCASettingsMenu(*this, panel);
    for (cFormBase *menu : {static_cast<cFormBase *>(mDirectOutSourceSelectMenu), static_cast<cFormBase *>(mDCASettingsMenu)})
    {
        // The children are scaled from their design sizes, and the panel itself then gets a
        // rectangle that is already scaled.
        cQVTScreenScaling::ScaleWidgetUIChildren(menu);
        menu->setGeometry(rect);
        menu->show();
        AddChildForm(menu);
    }
}

// DCAs and inputs have options; any other channel, or null, disables the menu. mChannel holds the
// previous channel until near the end, which the comparison of kinds depends on.
void cRoutingForm::ChangeChannel(cChannel *Channel)
{
    const bool dca = Channel != nullptr && Channel->GetStripType() == DCA_CHANNEL;
    const bool input = Channel != nullptr && Channel->GetStripType() == INPUT_CHANNEL;
    if (!dca && !input)
    {
        // Nothing to set up for this channel: the options cannot be opened.
        mSetupMenu->ColouredWidgetVisibility(false);
        mSetupMenu->ConnectSetupSwitch(false);
        // A menu left open from the previous channel would show options that do not apply to this
        // one.
        if (mSetupMenu->IsOpen())
            mSetupMenu->ExternalCloseRequest(QPoint(0, 0));
        mDCASettingsMenu->setVisible(false);
        mDirectOutSourceSelectMenu->setVisible(false);
    }
    else
    {
        // Back from a channel without options, the Setup key opens the
        // menu again; its overlay shows while the key is on, not before.
        mSetupMenu->ConnectSetupSwitch(true);
        cFormBase *shown = input ? static_cast<cFormBase *>(mDirectOutSourceSelectMenu)
                                 : static_cast<cFormBase *>(mDCASettingsMenu);
        cFormBase *hidden = input ? static_cast<cFormBase *>(mDCASettingsMenu)
                                  : static_cast<cFormBase *>(mDirectOutSourceSelectMenu);
        shown->setVisible(true);
        hidden->setVisible(false);
        // Going from one input to another keeps the same panel, so no notice is needed. Going from
        // an input to a DCA swaps the panels, and on a shown form the new one is told it is
        // appearing and the old one that it is leaving.
        const bool kindChanged = mChannel != nullptr && mChannel->GetStripType() != Channel->GetStripType();
        if (kindChanged && IsShown())
        {
            shown->AboutToShowForm();
            hidden->AboutToHideForm();
        }
    }
    // Stored only now, after the old strip type has been compared.
    mChannel = Channel;
    if (isVisible())
        SignalChangeForBookmark();
}

void cRoutingForm::UpdateBookmarkForTabChange()
{
    if (isVisible())
        SignalChangeForBookmark();
}

// The back end leaves the router before the form's children go.
cRoutingForm::~cRoutingForm() = default;

// Both panels are told, whichever is visible, and before the base class.
void cRoutingForm::AboutToShowForm()
{
    mDirectOutSourceSelectMenu->AboutToShowForm();
    mDCASettingsMenu->AboutToShowForm();
    cPlainForm::AboutToShowForm();
}

void cRoutingForm::AboutToHideForm()
{
    mDirectOutSourceSelectMenu->AboutToHideForm();
    mDCASettingsMenu->AboutToHideForm();
    cPlainForm::AboutToHideForm();
}

QRect cRoutingForm::GetContextMenuSetupGeometry() const
{
    const double factor = cScreenScaling::GetScalingFactor();
    // Starts 40 design units below the top and rounds down, unlike the constructor: a factor of
    // 1.5 gives (0, 60) and 1185 by 900.
    return QRect(0, int(std::floor(40 * factor)), int(std::floor(790 * factor)), int(std::floor(600 * factor)));
}

// While the setup menu is open, the base class chooses the linked object; otherwise it is the
// quick widget.
cHelpLinkedObject *cRoutingForm::GetLinkedChild() const
{
    if (mSetupMenu != nullptr && mSetupMenu->IsOpen())
        return cPlainForm::GetLinkedChild();
    return mQuickWidget.get();
}

// Only asks the menu to open. Which panel appears was settled by the last ChangeChannel.
void cRoutingForm::ShowDCAOptions()
{
    if (mSetupMenu != nullptr)
        mSetupMenu->RequestOpen();
}

BookmarkCandidateList cRoutingForm::GetBookmarkCandidates() const
{
    sBookmarkCandidate candidate;
    candidate.mPath = QStringLiteral("Routing");
    candidate.mObjectName = objectName();
    // The form's geometry is relative to its parent, so the parent's global origin is added to get
    // screen coordinates. Without a parent the geometry is already global and the offset is zero.
    const QPoint origin = parentWidget() != nullptr ? parentWidget()->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
    return sBookmarkCandidate::PositionVisibleCandidates({candidate}, geometry().translated(origin), parentWidget(),
                                                         nullptr);
}

// The first number follows from the strip type, the second from the name within that type's list.
// The same name can mean different tabs: "MuteGroup" is 1 for an input, 3 for a group and 4 for an
// aux, and "DCA" on a mono group gives {4, 2}.
QPair<int, int> cRoutingForm::BookmarkTab(const QString &path, eChannelStripType stripType)
{
    using namespace RoutingFormDetail;
    switch (stripType)
    {
    case INPUT_CHANNEL:
    case FX_RETURN_CHANNEL:
        return {3, TabNamed(path, {{"MuteGroup", 1}})};
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
        return {4, TabNamed(path, {{"MuteGroup", 3}, {"DCA", 2}, {"FXReturn", 1}})};
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MONO_FX_SEND_CHANNEL:
    case STEREO_FX_SEND_CHANNEL:
        return {0, TabNamed(path, MIX_TABS)};
    case MAIN_CHANNEL:
        return {1, TabNamed(path, MIX_TABS)};
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
        return {2, TabNamed(path, {{"MuteGroup", 4}, {"DCA", 3}, {"Mixes", 2}, {"FXReturn", 1}})};
    case DCA_CHANNEL:
        return {5, TabNamed(path, MEMBER_TABS)};
    case MONO_WEDGE_CHANNEL:
    case STEREO_IEM_CHANNEL:
        return {6, TabNamed(path, MEMBER_TABS)};
    // A strip type without routing tabs of its own falls back to the first tab of the first set.
    default:
        return {0, 0};
    }
}

void cRoutingForm::GoToBookmark(const QString &path, sChannelStripKey channel)
{
    // Uses the strip type from the bookmark's key and not mChannel, so the result does not depend
    // on which channel the form shows at that moment.
    const QPair<int, int> tab = BookmarkTab(path, channel.mChannelStripType);
    mQuickWidget->ForceTabSetting(tab.first, tab.second);
}
