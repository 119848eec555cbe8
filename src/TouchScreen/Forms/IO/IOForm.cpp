/*
 * Builds the patching screen and keeps its parts in step. The constructor wires the options form
 * to the matrix widget, so option changes go straight there, while the full-screen choice comes
 * back through ShowFullScreen and ApplyFullScreen. One table of tabs drives the help tags, the
 * bookmark candidates and the bookmark paths. While the form is shown full screen it keeps an
 * override help tag on the dialog, so the pushes and pops in the show, hide, tab and full-screen
 * handlers have to stay paired.
 */
#include "TouchScreen/Forms/IO/IOForm.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/FormContextMenu.h"
#include "TouchScreen/Core/NameAndColourPopup.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/IO/IOOptionsForm.h"

#include <QCoreApplication>
#include <QQuickItem>

#include <cmath>

namespace IOForm
{
const char *const MENU_HELP_TAG = "IOPatchOptions";
const char *const FULL_SCREEN_SUFFIX = "-FullScreen";

// The bookmark name of each tab, by tab index, and the tab item that
// stands for it on screen.
struct sTabBookmark
{
    cPatchingMatrixWidget::eTabType mTab;
    const char *mPath;
    const char *mItem;
    const char *mHelpTag;
};

// The order matters: the constructor takes the first entry's help tag as the starting one, and
// GetBookmarkCandidates picks entries by position. The paths are matched by GoToBookmark, so a
// renamed path no longer opens its tab from a bookmark stored under the old name.
const sTabBookmark TABS[] = {
    {cPatchingMatrixWidget::TAB_OUTPUTS, "Outputs", "tab_Outputs", "IO-Outputs"},
    {cPatchingMatrixWidget::TAB_INPUTS, "Inputs", "tab_Inputs", "IO-Inputs"},
    {cPatchingMatrixWidget::TAB_TIE_LINES, "TieLines", "tab_Tie Lines", "IO-TieLines"},
    {cPatchingMatrixWidget::TAB_VIRTUAL_SOUND_CHECK, "VirtualSoundcheck", "tab_Virtual SoundCheck",
     "IO-VirtualSoundcheck"},
};

// Searches by the tab's enum value, not by position in the table. Null for an index without an
// entry, which callers have to check.
const sTabBookmark *TabOf(int index)
{
    for (const sTabBookmark &tab : TABS)
        if (int(tab.mTab) == index)
            return &tab;
    return nullptr;
}

cUIUserProfileManager *Profiles()
{
    return cUIManagerHolder::Instance()->GetUserProfileManager();
}

// Without a profile manager nothing is permitted.
bool Permitted(eUserPermissions permission)
{
    const cUIUserProfileManager *profiles = Profiles();
    return profiles && profiles->GetCurrentUserPermission(permission);
}

QSize Scaled(int width, int height)
{
    const double s = cScreenScaling::GetScalingFactor();
    return QSize(qRound(width * s), qRound(height * s));
}
} // namespace IOForm

// The options form is created inside the setup menu, so the menu has to exist first, and the
// matrix widget has to exist before the options can be connected to it.
cIOForm::cIOForm(const cControlData &controlData, QWidget *parent) : cPlainForm(controlData, parent, 790, 600)
{
    SetHelpName(QStringLiteral("IO"));
    SetHelpTag(QString::fromLatin1(IOForm::TABS[0].mHelpTag));
    setObjectName(QStringLiteral("IOForm"));
    setFixedSize(IOForm::Scaled(790, 600));

    mNameAndColour = new cNameAndColourPopup(this, true);
    mNameAndColour->setObjectName(QStringLiteral("IONameandColourPopup"));
    mNameAndColour->SetFormBase(this);
    mNameAndColour->hide();

    mMatrixWidget = new cPatchingMatrixWidget(controlData, this);
    mMatrixWidget->setGeometry(rect());
    connect(mMatrixWidget, &cPatchingMatrixWidget::showNameAndColourPopup, this, &cIOForm::showNameAndColourPopup);
    connect(mMatrixWidget, &cPatchingMatrixWidget::InputOutputTabChanged, this, &cIOForm::UpdateHelpForTab);
    // Connected after UpdateHelpForTab on the same signal, so the help tag is already that of the
    // new tab when the bookmark change is signalled.
    connect(mMatrixWidget, &cPatchingMatrixWidget::InputOutputTabChanged, this, &cFormBase::SignalChangeForBookmark);

    const QString title = QCoreApplication::translate("cIOForm", "IO Patching Options");
    mSetupMenu = new cFormContextMenu(IOForm::Scaled(650, 460), this, title, Qt::Vertical,
                                      QColor(0, 0, 255, 190).darker(200), false);
    mSetupMenu->SetMenuPanelTitle(QString());
    if (cStyledPanel *panel = mSetupMenu->GetMenuPanel())
    {
        panel->SetStyle(QStringLiteral("TRANSPARENT"));
        panel->setContentsMargins(0, 0, 0, 0);
    }
    mSetupMenu->SetHelpTag(QString::fromLatin1(IOForm::MENU_HELP_TAG));
    SetContextMenu(mSetupMenu);

    mOptions = new cIOOptionsForm(controlData, mSetupMenu);
    AddChildForm(mOptions);
    mOptions->setGeometry(cQVTScreenScaling::GetScaledGeometry(0, 0, 650, 460));
    mOptions->show();
    connect(mOptions, &cIOOptionsForm::ForceClose, mSetupMenu, &cFormContextMenu::ForceClose);
    connect(mOptions, &cIOOptionsForm::WarnReassignChanged, mMatrixWidget, &cPatchingMatrixWidget::setWarnReassign);
    connect(mOptions, &cIOOptionsForm::AssignModeChanged, mMatrixWidget, &cPatchingMatrixWidget::setAssignMode);
    connect(mOptions, &cIOOptionsForm::RadioModeChanged, mMatrixWidget, &cPatchingMatrixWidget::setRadioMode);
    connect(mOptions, &cIOOptionsForm::FullScreenChanged, this, &cIOForm::ShowFullScreen);
    // The connections above carry only later changes; the options' present values are handed over
    // here once.
    mMatrixWidget->setWarnReassign(mOptions->GetWarnReassign());
    mMatrixWidget->setAssignMode(mOptions->GetAssignMode());
    mMatrixWidget->setRadioMode(mOptions->GetRadioMode());
    // Queued, so the form is not hidden, resized and shown again in the middle of its own
    // construction. The choice is read now and applied when the event loop runs. If it is off,
    // ShowFullScreen returns at once because mFullScreen already starts false.
    QMetaObject::invokeMethod(
        this, [this, on = mOptions->GetFullScreen()] { ShowFullScreen(on); }, Qt::QueuedConnection);

    // Connected once: a withdrawal closes the popup however often it opened.
    if (cUIUserProfileManager *profiles = IOForm::Profiles())
        connect(profiles, &cUIUserProfileManager::PermissionChanged, this, &cIOForm::UserPermissionChanged,
                Qt::UniqueConnection);
}

cIOForm::~cIOForm()
{
    if (mNameAndColour && mNameAndColour->IsShown())
        mNameAndColour->Close();
}

void cIOForm::SetScreenState(eScreenState state)
{
    // Stored before the switch, so GetScreenState also reports a state that is only traced as
    // inappropriate.
    mScreenState = state;
    switch (state)
    {
    case SCREEN_STATE_IO_USB_RECORD:
        emit mMatrixWidget->usbOutputStateRequested();
        break;
    case SCREEN_STATE_IO_USB_PLAYBACK:
        emit mMatrixWidget->usbInputStateRequested();
        break;
    case SCREEN_STATE_IO_VIRTUAL_SOUND_CHECK:
        emit mMatrixWidget->virtualSoundCheckStateRequested();
        break;
    default:
        ERR_TRACE("SetScreenState(%d) called on cIOForm. Inappropriate state for this form.", int(state));
        break;
    }
}

QString cIOForm::CurrentHelpTag() const
{
    const QStringList &tags = GetActiveHelpTags();
    return tags.isEmpty() ? QString() : tags.first();
}

// Applies the layout even when the flag has not changed, which ShowFullScreen would skip.
void cIOForm::InitFullScreen()
{
    mFullScreenInitialised = true;
    ApplyFullScreen();
}

// A repeated value returns early, which also keeps a second override tag from being pushed.
void cIOForm::ShowFullScreen(bool Fullscreen)
{
    if (Fullscreen == mFullScreen)
        return;
    mFullScreen = Fullscreen;
    auto *dialog = qobject_cast<cUserInterfaceDialog *>(GetUserInterfaceDialog());
    // Only a shown form touches the override here; for a hidden one AboutToShowForm pushes it
    // later, going by the new flag.
    if (IsShown())
    {
        const QString menuTag = QString::fromLatin1(IOForm::MENU_HELP_TAG);
        if (Fullscreen)
        {
            if (dialog)
                dialog->PushOverrideHelpTag(CurrentHelpTag() + QLatin1String(IOForm::FULL_SCREEN_SUFFIX));
            mSetupMenu->SetHelpTag(menuTag + QLatin1String(IOForm::FULL_SCREEN_SUFFIX));
        }
        else
        {
            if (dialog)
                dialog->PopOverrideHelpTagGroup();
            mSetupMenu->SetHelpTag(menuTag);
        }
    }
    ApplyFullScreen();
}

// The form is hidden while the sizes change and shown again at the end. Both the matrix widget and
// the form get the same fixed size: at a scale of 1.5 that is 1536 by 1152 in full screen and 1185
// by 900 otherwise. The menu is told only after its parent has the new size.
void cIOForm::ApplyFullScreen()
{
    hide();
    mMatrixWidget->setFullScreen(mFullScreen);
    const QSize size = mFullScreen ? IOForm::Scaled(1024, 768) : IOForm::Scaled(790, 600);
    mMatrixWidget->setFixedSize(size);
    setFixedSize(size);
    if (cFormHolder *holder = GetFormHolder())
        holder->Resize(size);
    mSetupMenu->ParentWidgetResized();
    if (auto *dialog = qobject_cast<cUserInterfaceDialog *>(GetUserInterfaceDialog()))
    {
        if (IsShown())
            dialog->ShowFullscreen(TFT_SWITCH_IO, mFullScreen);
        else
            dialog->SetFullscreen(TFT_SWITCH_IO, mFullScreen);
    }
    show();
}

QRect cIOForm::GetContextMenuSetupGeometry() const
{
    const double s = cScreenScaling::GetScalingFactor();
    const int top = int(std::floor(40 * s));
    // The strip above the menu is taken off the height, so the area ends at the bottom of the
    // screen: at scale 1 it starts at 40 and is 728 high.
    if (mFullScreen)
        return QRect(0, top, qRound(1024 * s), qRound(768 * s) - top);
    return QRect(0, top, int(std::floor(790 * s)), int(std::floor(600 * s)));
}

void cIOForm::UpdateHelpForTab(cPatchingMatrixWidget::eTabType TabType)
{
    HideUserInterfaceHelp();
    const IOForm::sTabBookmark *tab = IOForm::TabOf(int(TabType));
    if (!tab)
        return;
    // Set before the override is renewed below, since the override is built from the current tag.
    // With "IO-Inputs" current, it becomes "IO-Inputs-FullScreen".
    SetHelpTag(QString::fromLatin1(tab->mHelpTag));
    auto *dialog = qobject_cast<cUserInterfaceDialog *>(GetUserInterfaceDialog());
    if (mFullScreen && dialog)
    {
        dialog->PopOverrideHelpTagGroup();
        dialog->PushOverrideHelpTag(CurrentHelpTag() + QLatin1String(IOForm::FULL_SCREEN_SUFFIX));
    }
}

void cIOForm::AboutToShowForm()
{
    // The counterpart of the pop in AboutToHideForm. Both go by mFullScreen, and a change of that
    // flag while the form is shown does its own push or pop in ShowFullScreen.
    if (mFullScreen)
        if (auto *dialog = qobject_cast<cUserInterfaceDialog *>(GetUserInterfaceDialog()))
            dialog->PushOverrideHelpTag(CurrentHelpTag() + QLatin1String(IOForm::FULL_SCREEN_SUFFIX));
    cPlainForm::AboutToShowForm();
}

void cIOForm::AboutToHideForm()
{
    // The popup must not outlast the form it edits for.
    mNameAndColour->Close();
    cPlainForm::AboutToHideForm();
    if (mFullScreen)
        if (auto *dialog = qobject_cast<cUserInterfaceDialog *>(GetUserInterfaceDialog()))
            dialog->PopOverrideHelpTagGroup();
}

eUserPermissions cIOForm::NameAndColourPermissionForChannel(const cChannel *channel)
{
    // A null channel is given the type NO_CHANNEL_STRIP, which no case below names. Mix types are
    // tested as a group before the switch.
    const SLONG type = channel ? channel->GetStripType() : NO_CHANNEL_STRIP;
    if (IsMixProcessorStripType(type))
        return PERMISSION_16_MIX_NAME_AND_COLOUR;
    switch (type)
    {
    case INPUT_CHANNEL:
        return PERMISSION_9_INPUT_NAME_AND_COLOUR;
    case MONO_FX_SEND_CHANNEL:
    case STEREO_FX_SEND_CHANNEL:
    case FX_RETURN_CHANNEL:
        return PERMISSION_25_FX_NAME_AND_COLOUR;
    case DCA_CHANNEL:
        return PERMISSION_23_DCA_NAME_AND_COLOUR;
    case MONO_WEDGE_CHANNEL:
    case STEREO_IEM_CHANNEL:
    case MONO_PAFL_CHANNEL:
    case STEREO_PAFL_CHANNEL:
        return PERMISSION_0_AUDIO_SETTINGS;
    case MIDI_STRIP_CHANNEL:
        return PERMISSION_37_MIDI_STRIP_NAME_AND_COLOUR;
    default:
        ERR_TRACE("No name and colour permission for this channel type (%s)",
                  channel ? channel->GetChannelTypeName() : "none");
        // One past the last real permission, so callers need no separate error check.
        return eUserPermissions(NUMBER_OF_USER_PERMISSIONS);
    }
}

void cIOForm::showNameAndColourPopup(cChannel *Channel)
{
    if (!Channel)
        return;
    // Checked for the channel that was asked for, before any move to its partner.
    if (!IOForm::Permitted(NameAndColourPermissionForChannel(Channel)))
        return;
    cChannel *shown = Channel;
    // A stereo pair is edited through its left-hand channel. A right-hand channel without a
    // partner is shown itself.
    if (Channel->IsStereo() && !Channel->IsLeftHandSide() && Channel->GetPairedChannel())
        shown = Channel->GetPairedChannel();
    // Remembered so that UserPermissionChanged can tell which permission the open popup depends
    // on. The guarded pointer turns null if the channel is deleted.
    mPopupChannel = shown;
    mNameAndColour->ChangeChannel(shown);
    mNameAndColour->Display();
}

void cIOForm::UserPermissionChanged(bool Permitted, eUserPermissions Permission)
{
    // Grants are ignored. A withdrawal matters only if it is the one guarding the channel on show:
    // losing the DCA permission leaves an input channel's popup open.
    if (Permitted || !mPopupChannel || !mNameAndColour->IsShown())
        return;
    if (Permission == NameAndColourPermissionForChannel(mPopupChannel))
        mNameAndColour->Close();
}

BookmarkCandidateList cIOForm::GetBookmarkCandidates() const
{
    // In the order the shell offers them.
    BookmarkCandidateList candidates;
    // Positions in TABS, giving Inputs, Outputs, TieLines, VirtualSoundcheck.
    for (const int index : {1, 0, 2, 3})
    {
        sBookmarkCandidate candidate;
        candidate.mPath = QString::fromLatin1(IOForm::TABS[index].mPath);
        candidate.mObjectName = QString::fromLatin1(IOForm::TABS[index].mItem);
        candidates.append(candidate);
    }
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    BookmarkCandidateList placed = sBookmarkCandidate::PositionVisibleCandidates(
        candidates, QRect(QPoint(0, 0), size()), nullptr, mMatrixWidget->rootObject());
    // The candidates are placed relative to the form's own corner, so each is moved to global
    // coordinates: with the form at (100, 50), a rectangle at (10, 20) goes to (110, 70).
    for (sBookmarkCandidate &candidate : placed)
        candidate.mRect.translate(origin);
    return placed;
}

void cIOForm::GoToBookmark(const QString &path)
{
    // Only the part before the first slash counts, and case matters: "TieLines/x" opens the tie
    // lines. An unknown path leaves the tab as it is.
    const QString first = path.section(QLatin1Char('/'), 0, 0);
    for (const IOForm::sTabBookmark &tab : IOForm::TABS)
        if (first == QLatin1String(tab.mPath))
        {
            emit mMatrixWidget->forceTabSettingSignal(int(tab.mTab), -1);
            return;
        }
}

// Gives a path that GoToBookmark accepts, or an empty string when the widget's tab index has no
// entry in the table.
QString cIOForm::GetCurrentFormPath() const
{
    const IOForm::sTabBookmark *tab = IOForm::TabOf(mMatrixWidget->TabIndex());
    return tab ? QString::fromLatin1(tab->mPath) : QString();
}
