// What the two preamp pages of the processing screen (an input channel's
// and a mix channel's external input) build and decide alike: their titled
// panels and switches, the socket proxy of a source, the preamp panel's
// permission by strip type, and the face of the RF info panel with its
// wireless device popups. GUI thread.
#pragma once

#include <QRect>
#include <QString>

class cAudioSendPoint;
class cColouredWidget;
class cExternalDevicePreampPanel;
class cFormBase;
struct sFontStyle;
class cSennheiserMediaControlDevicePreampPanel;
class cSocketProxy;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class QWidget;

namespace PreampPageParts
{
inline constexpr char PANEL_STYLE[] = "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER";

cStyledPanel *MakePanel(QWidget *parent, const char *name, const QString &title, const QRect &rect,
                        const char *style = PANEL_STYLE);
// A title names the panel after itself; this keeps the panel's own name.
void SetPanelTitle(cStyledPanel *panel, const QString &title);
cSwitchWidget *MakeSwitch(QWidget *parent, const char *name, const QString &label, const QString &style,
                          const QRect &rect);
// The proxy of the socket a send point belongs to; null for other points.
cSocketProxy *ProxyOf(cAudioSendPoint *source);
// A socket location whose socket can carry a wireless device.
bool IsAssociableLocation(int location);
bool IsAssociable(cAudioSendPoint *source);
// The preamp panel's permission for a strip type; -1 for a type that
// leaves it as it is.
int PreampPermission(int stripType);
// The form's "CPRPreampHighlightWidget" and "ListenPreampHighlightWidget"
// with the preamp panel's contents: over an empty panel they no longer
// follow what shows them elsewhere; with the contents back they follow it
// again and show at once while their manager is in that mode.
void FollowPreampContents(QWidget *form, bool shown);

struct sRFPanel
{
    cStyledPanel *mPanel = nullptr;
    cExternalDevicePreampPanel *mExternal = nullptr;
    cSennheiserMediaControlDevicePreampPanel *mSennheiser = nullptr;
    cTextDisplay *mInvitation = nullptr;
    cTextDisplay *mTransmitter = nullptr;
    cColouredWidget *mPressArea = nullptr;
};
// Fills an RF info panel: the two device panels (`deviceWidth` wide), the
// invitation and the transmitter notice in `font`, and the press area over
// all; the texts hidden. The form connects the press area and the panels.
sRFPanel BuildRFPanel(cStyledPanel *panel, cFormBase *form, const sFontStyle &font, int deviceWidth,
                      const QString &invitation, const QString &transmitter);
// Both device panels follow the channel's source, and their detailed
// popups the device that has it.
void SetSource(const sRFPanel &rf, cAudioSendPoint *source);
// The panel's face for the device on the source's socket: the external
// device's or the Sennheiser device's status, the transmitter notice, or
// (with a device registered anywhere) the invitation to associate one.
void ShowRFInfo(const sRFPanel &rf, cAudioSendPoint *source, const QString &title);
// After a device moved: the detailed popup of whichever panel now has it.
void ReconcileDevicePopups(const sRFPanel &rf);
// A Sennheiser device that is no longer valid for a preamp loses its popup.
void CloseInvalidSennheiserPopup(const sRFPanel &rf);
} // namespace PreampPageParts
