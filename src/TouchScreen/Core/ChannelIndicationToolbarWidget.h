// The block in the top-left corner of the touch screen that shows the
// selected channel: its name over its type and number, on the channel's
// colour. Touching it opens the channel's name and colour popup. A
// permission overlay blocks it while the current user may not change that
// kind of channel. It follows the UI manager holder's channel selection.
// GUI thread.
#pragma once

#include "QVTCommon/LCDBacklightColours.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"
#include "TouchScreen/Core/NameAndColourPopup.h"

#include <QColor>
#include <QPointer>
#include <QString>

class cChannel;
class cColouredWidget;
class cFormBase;
class cPermissionBlockingWidget;
class cStyledPanel;
class cTextDisplay;

class cChannelIndicationToolbarWidget : public cSquishableWidget
{
    Q_OBJECT
public:
    // The owning form (the north-west corner form) shows the popup on its
    // global layers and hears blocked presses.
    explicit cChannelIndicationToolbarWidget(cFormBase *form);
    // Closes the popup if it is shown.
    ~cChannelIndicationToolbarWidget() override;

    cChannel *GetChannel() const;
    cNameAndColourPopup *GetNameAndColourPopup() const { return mPopup; }
    cPermissionBlockingWidget *GetPermissionOverlay() const { return mPermissionOverlay; }
    // The permission area that guards changing a channel of the strip
    // type; -1 where none does.
    static int PermissionAreaForStripType(int stripType);

public slots:
    void ShowNameAndColourPopup();
    void ChangeChannel(cChannel *Channel);
    void ChannelNameChanged(QString NewName, cChannel *Channel);
    void ChannelColourChanged(eLCDBacklightColours LCDColour, QColor Colour, cChannel *Channel);
    void ChannelNumberStringChanged(QString NumberString);

protected:
    // The press is taken, so that the release comes here.
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void SetUIFromChannel(cChannel *channel);
    void SetTextUnderlayGeometry();
    void ChangePermissionsBlockChannel(cChannel *channel);
    void ChangeNameAndColourPopupChannel(cChannel *channel);
    void ConnectChannelSignalSlots(cChannel *channel);
    void DisconnectChannelSignalSlots(cChannel *channel);
    QString TypeLine(cChannel *channel, bool mainDescription) const;

    cFormBase *mForm;
    QPointer<cChannel> mChannel;
    cStyledPanel *mPanel = nullptr;
    cTextDisplay *mName = nullptr;
    cTextDisplay *mType = nullptr;
    QPointer<cNameAndColourPopup> mPopup; // may sit on the dialog's layers
    cPermissionBlockingWidget *mPermissionOverlay = nullptr;
    cColouredWidget *mNameUnderlay = nullptr;
    cColouredWidget *mTypeUnderlay = nullptr;
};
