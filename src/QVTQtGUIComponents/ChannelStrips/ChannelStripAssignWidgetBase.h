// What the single and the stereo-pair assignment tiles share: the channel
// they show and follow (name, colour, the red override colour), the
// full-size highlight tile with its main-mix border, the lamps, the type
// text, the main-mix question to the owner, and the link of a hidden
// switch to one per-mix parameter of a net object. GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/LCDBacklightColours.h"
#include "QVTQtGUIComponents/ControlData.h"

#include <QColor>
#include <QMetaObject>
#include <QSize>
#include <QString>
#include <QWidget>

#include <string>

class cChannel;
class cColouredWidget;
class cHighlightWidget;
class cSwitchControlDriverWrapper;
class cTextDisplay;
struct sFontStyle;

class cChannelStripAssignWidgetBase : public QWidget, public cControlData
{
    Q_OBJECT
public:
    ~cChannelStripAssignWidgetBase() override;

    void SetWarningForMains(bool warn) { mWarnForMains = warn; }

    // The channel's mix number in the rack's current mixer configuration;
    // NO_MIX_NUMBER for a channel that is no mix of it (an input, an FX
    // return, a DCA), whose tile has no parameter of its own.
    static constexpr UBYTE NO_MIX_NUMBER = 255;
    static UBYTE MixNumberOf(const cChannel *channel);

    cChannel *GetChannel() const { return mChannel; }
    cHighlightWidget *GetHighlight() const { return mHighlight; }

signals:
    void MainsChannelSelectedSignal();

public slots:
    void ChannelNameChanged(QString NewName, cChannel *Channel);
    void ChannelColourChanged(eLCDBacklightColours LCDColour, QColor Colour, cChannel *Channel);
    void ChannelColourOverrideChanged(bool ShowOverrideColour);

protected:
    // Fixes the size and makes the full-size tile, coloured for the channel.
    cChannelStripAssignWidgetBase(QSize size, cChannel *channel, const cControlData &controlData, QWidget *parent,
                                  bool useChannelColour);

    // Lays the texts out again for the channel's current name.
    virtual void UpdateChannelText() = 0;

    // Follows another channel's name and colour signals instead.
    void FollowChannel(cChannel *channel);
    // Takes the channel's colour and shows it, or the override colour.
    void ApplyChannelColour();
    // A lamp 20 by 10 (scaled) on the tile, off, passing taps through.
    cColouredWidget *NewLamp();
    void SetLamp(cColouredWidget *lamp, bool on, QColor onColour) const;
    // A centred text on the tile, passing taps through.
    cTextDisplay *NewText(const char *name, const sFontStyle &style);
    // The main mix's description, or "<short type name> <number>".
    static QString TypeText(const cChannel *channel);
    // Binds the driver's switch to offset + number of the object, or
    // removes that binding. A channel without a mix number has no
    // parameter of its own: offset + 255 is another channel's, so it is
    // traced, left unlinked and the tile disabled.
    void LinkDriverToMixParameter(const cSwitchControlDriverWrapper *driver, const std::string &objectName, UWORD offset,
                            UBYTE number, bool remove);
    bool IsMainMix(const cChannel *channel) const;

    cChannel *mChannel = nullptr;
    cHighlightWidget *mHighlight = nullptr;
    QColor mOverrideColour;
    QColor mChannelColour;
    bool mWarnForMains = true;
    bool mShowOverrideColour = false;
    bool mUseChannelColour = false;

private:
    void SetWidgetColour(QColor colour);

    QMetaObject::Connection mNameConnection;
    QMetaObject::Connection mColourConnection;
};
