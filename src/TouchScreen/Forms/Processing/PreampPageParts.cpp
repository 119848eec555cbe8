/*
 * Builds the common parts of the preamp pages and keeps the RF panel in step with the channel's
 * source. BuildRFPanel stacks two device panels, two texts and a transparent press area in one
 * place, and ShowRFInfo decides which of them is seen. SetSource hands a new source to both device
 * panels and then lets an open detailed popup follow the kind of device now associated; it does
 * not redraw the panel, which is left to ShowRFInfo. The socket tests decide whether a source may
 * be offered an association at all.
 */
#include "TouchScreen/Forms/Processing/PreampPageParts.h"

#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/Socket.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UICopyPasteResetManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIExternalDeviceManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIListenManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UISennheiserMediaControlManager.h"
#include "QVTQtGUIComponents/CPRHighlightWidget.h"
#include "QVTQtGUIComponents/ListenHighlightWidget.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/ExternalDevicePreampPanel.h"
#include "TouchScreen/Core/SennheiserMediaControlDevicePreampPanel.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

namespace PreampPagePartsDetail
{
// The bit set of the associable socket locations 0 to 14.
constexpr unsigned ASSOCIABLE_LOCATIONS = 0x2EFD;
// PreampPermission returns one of these two numbers, chosen by strip type.
constexpr int PERMISSION_PREAMP = 10;
constexpr int PERMISSION_EXT_IN = 17;
// A panel title's band in design pixels.
constexpr double TITLE_HEIGHT = 32.0;
} // namespace PreampPagePartsDetail

namespace PreampPageParts
{

cStyledPanel *MakePanel(QWidget *parent, const char *name, const QString &title, const QRect &rect,
                        const char *style)
{
    auto *panel = new cStyledPanel(parent);
    panel->setGeometry(rect);
    panel->SetStyle(QString::fromLatin1(style));
    panel->SetFont(cTouchScreenFontManager::Instance()->mPanelTitleStyle);
    // The name has to be set before the title, because SetPanelTitle reads it and writes it back.
    panel->setObjectName(QString::fromLatin1(name));
    SetPanelTitle(panel, title);
    return panel;
}

void SetPanelTitle(cStyledPanel *panel, const QString &title)
{
    // Saved before SetTitle and restored after it, so the panel can still be found by its name
    // whatever SetTitle does to it.
    const QString name = panel->objectName();
    // The band grows with the screen like the rest of the page's geometry.
    const int height = int(PreampPagePartsDetail::TITLE_HEIGHT * cScreenScaling::GetScalingFactor());
    // The height is passed as an unsigned char, so it is bounded first. A factor of 1.5 gives 48;
    // a factor of 10 would give 320, which is held at 255 where a bare cast would wrap to 64.
    panel->SetTitle(title, static_cast<unsigned char>(qBound(0, height, 255)), Qt::Horizontal, Qt::AlignHCenter);
    panel->setObjectName(name);
}

cSwitchWidget *MakeSwitch(QWidget *parent, const char *name, const QString &label, const QString &style,
                          const QRect &rect)
{
    auto *widget = new cSwitchWidget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(rect);
    SetSwitchStyleAndFonts(widget, style);
    widget->SetLabelText(label);
    return widget;
}

// Returns null when there is no holder, proxy manager or source, or when the source's parent is
// not a socket.
cSocketProxy *ProxyOf(cAudioSendPoint *source)
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    cSocketProxyManager *proxies = holder != nullptr ? holder->GetSocketProxyManager() : nullptr;
    // The null test on source stands before the call to GetParentType, and the type test keeps
    // parents of other kinds from being looked up as sockets.
    if (source == nullptr || proxies == nullptr || source->GetParentType() != AUDIO_POINT_PARENT_SOCKET)
        return nullptr;
    return proxies->GetProxyForSocket(dynamic_cast<QObject *>(source->GetParent()));
}

bool IsAssociableLocation(int location)
{
    // The range is tested first because a shift by a negative or too large count is undefined. In
    // the mask bits 1, 8, 12 and 14 are clear: location 1 gives 0x2EFD & 0x2 = 0 and is refused,
    // while location 2 gives 0x4 and is accepted.
    return location >= 0 && location < cSocket::NUMBER_OF_SOCKET_LOCATIONS &&
           (PreampPagePartsDetail::ASSOCIABLE_LOCATIONS & (1u << unsigned(location))) != 0;
}

bool IsAssociable(cAudioSendPoint *source)
{
    cSocketProxy *proxy = ProxyOf(source);
    // A source without a proxy is not associable, so callers may pass null.
    return proxy != nullptr && IsAssociableLocation(proxy->GetProxyKey().mLocation);
}

// Strip types and permission numbers are separate ranges that overlap: strip type 10 yields 17,
// while the result 10 belongs to types 1 to 3.
int PreampPermission(int stripType)
{
    switch (stripType)
    {
    case 1:
    case 2:
    case 3:
        return PreampPagePartsDetail::PERMISSION_PREAMP;
    case 4:
    case 5:
    case 8:
    case 10:
    case 11:
        return PreampPagePartsDetail::PERMISSION_EXT_IN;
    default:
        // Not a permission number but the mark of a strip type that has none.
        return -1;
    }
}

// Keeps the copy/paste/reset and listen highlights in line with whether the preamp contents are
// shown. A form that lacks one of the two widgets skips that part. The form itself must not be
// null.
void FollowPreampContents(QWidget *form, bool shown)
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    if (auto *cpr = form->findChild<cCPRHighlightWidget *>(QStringLiteral("CPRPreampHighlightWidget")))
    {
        // Set whether or not a task is pending. The visibility below changes only during a pending
        // task, so showing the contents does not bring up a highlight that has nothing to mark.
        cpr->SetIgnoreVisibilityChanges(!shown);
        cUICopyPasteResetManager *manager = holder != nullptr ? holder->GetCopyPasteResetManager() : nullptr;
        if (manager != nullptr && manager->GetPendingTask() != CPR_TASK_NONE)
            cpr->setVisible(shown);
    }
    if (auto *listen = form->findChild<cListenHighlightWidget *>(QStringLiteral("ListenPreampHighlightWidget")))
    {
        listen->SetIgnoreVisibilityChanges(!shown);
        cUIListenManager *manager = holder != nullptr ? holder->GetUIListenManager() : nullptr;
        // The same rule as above, with the listen switch status in place of the pending task.
        if (manager != nullptr && manager->GetListenSwitchStatus())
            listen->setVisible(shown);
    }
}

sRFPanel BuildRFPanel(cStyledPanel *panel, cFormBase *form, const sFontStyle &font, int deviceWidth,
                      const QString &invitation, const QString &transmitter)
{
    sRFPanel rf;
    rf.mPanel = panel;
    rf.mExternal = new cExternalDevicePreampPanel(panel, form);
    rf.mExternal->setObjectName(QStringLiteral("mExternalDevicePreampPanel"));
    // Both device panels take the same rectangle, so ShowRFInfo must never leave both visible.
    rf.mExternal->setGeometry(1, 32, deviceWidth, 150);
    rf.mSennheiser = new cSennheiserMediaControlDevicePreampPanel(panel, form);
    rf.mSennheiser->setObjectName(QStringLiteral("mSennheiserMediaControlDevicePreampPanel"));
    rf.mSennheiser->setGeometry(1, 32, deviceWidth, 150);
    rf.mInvitation = new cTextDisplay(invitation, font, panel);
    rf.mInvitation->setGeometry(5, 59, 155, 80);
    rf.mInvitation->SetAlignment(Qt::AlignCenter);
    rf.mInvitation->hide();
    rf.mTransmitter = new cTextDisplay(transmitter, font, panel);
    rf.mTransmitter->setGeometry(5, 18, 155, 180);
    rf.mTransmitter->SetAlignment(Qt::AlignCenter);
    rf.mTransmitter->hide();
    // Last, so it lies over the texts it answers for.
    rf.mPressArea = new cColouredWidget(panel, QColor(0, 0, 0, 0));
    // Covers both texts: they end at x = 5 + 155 = 160, and the taller one at y = 18 + 180 = 198.
    rf.mPressArea->setGeometry(0, 0, 165, 198);
    rf.mPressArea->SetMouseReportingEnabled(true);
    rf.mPressArea->hide();
    return rf;
}

void SetSource(const sRFPanel &rf, cAudioSendPoint *source)
{
    rf.mExternal->SetChannelSource(source);
    rf.mSennheiser->SetChannelSource(source);
    // Comes after both panels have the new source, since it compares their associations; run
    // earlier, it would judge one panel by the old channel.
    ReconcileDevicePopups(rf);
}

// The cases are tried in order: a valid external device channel, then an associated Sennheiser
// device, then no device at all. The source is used only in the last case; the first two rely on
// what SetSource gave the panels.
void ShowRFInfo(const sRFPanel &rf, cAudioSendPoint *source, const QString &title)
{
    // Hidden before any case is chosen, so the early returns cannot leave a text or the press area
    // over a device panel.
    rf.mInvitation->hide();
    rf.mTransmitter->hide();
    rf.mPressArea->hide();
    if (rf.mExternal->HasValidDeviceChannel())
    {
        rf.mPanel->SetStyle(QString::fromLatin1(PANEL_STYLE));
        SetPanelTitle(rf.mPanel, title);
        rf.mSennheiser->hide();
        rf.mExternal->show();
        return;
    }
    if (rf.mSennheiser->IsAssociated())
    {
        if (!rf.mSennheiser->IsDeviceTypeValid())
        {
            // An in-ear transmitter: say so, and offer to associate a
            // receiver instead; title and style stay.
            rf.mExternal->hide();
            rf.mSennheiser->hide();
            rf.mTransmitter->show();
            rf.mPressArea->show();
            // The press area must lie on top to receive the press instead of the text beneath it.
            rf.mPressArea->raise();
            return;
        }
        rf.mPanel->SetStyle(QString::fromLatin1(PANEL_STYLE));
        SetPanelTitle(rf.mPanel, title);
        rf.mExternal->hide();
        rf.mSennheiser->show();
        return;
    }
    SetPanelTitle(rf.mPanel, QString());
    rf.mPanel->SetStyle(QStringLiteral("DEFAULT"));
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    auto *devices = holder != nullptr ? holder->GetUIExternalDeviceManager() : nullptr;
    cUISennheiserMediaControlManager *receivers =
        holder != nullptr ? holder->GetUISennheiserMediaControlManager() : nullptr;
    // One registered device in either manager is enough.
    const bool registered = (devices != nullptr && devices->GetDevicesRegistered()) ||
                            (receivers != nullptr && receivers->GetDevicesRegistered());
    // The invitation needs both a suitable socket and a registered device; with a null source the
    // first test fails and the panel stays empty.
    if (IsAssociable(source) && registered)
    {
        rf.mInvitation->show();
        rf.mPressArea->show();
        rf.mPressArea->raise();
    }
    rf.mExternal->hide();
    rf.mSennheiser->hide();
}

// Moves an open detailed popup to the other device kind when the channel's association has
// changed. With an external popup open and a Sennheiser device now associated, the first closes
// and the second opens. If no popup is open and a device is associated, nothing happens.
void ReconcileDevicePopups(const sRFPanel &rf)
{
    if (rf.mExternal->IsDetailedPopupDisplayed() && rf.mSennheiser->IsAssociated())
    {
        // The old popup closes before the new one opens, so the two are not displayed together.
        rf.mExternal->CloseDetailedPopup();
        rf.mSennheiser->DisplayDetailedPopup();
    }
    else if (rf.mSennheiser->IsDetailedPopupDisplayed() && rf.mExternal->HasValidDeviceChannel())
    {
        rf.mSennheiser->CloseDetailedPopup();
        rf.mExternal->DisplayDetailedPopup();
    }
    else if (!rf.mSennheiser->IsAssociated() && !rf.mExternal->HasValidDeviceChannel())
    {
        // With no device left there is nothing to show details of, so both are closed without
        // asking which was open.
        rf.mExternal->CloseDetailedPopup();
        rf.mSennheiser->CloseDetailedPopup();
    }
}

// Covers the case that ReconcileDevicePopups leaves alone: a device that is still associated but
// whose type is not valid. SetSource does not call this, so it is a separate step for the page.
void CloseInvalidSennheiserPopup(const sRFPanel &rf)
{
    if (!rf.mSennheiser->IsDeviceTypeValid() && rf.mSennheiser->IsDetailedPopupDisplayed() &&
        rf.mSennheiser->IsAssociated())
        rf.mSennheiser->CloseDetailedPopup();
}
} // namespace PreampPageParts
