// A tappable tile that tells whether one channel (a mono channel, or a
// stereo pair handled as one) is assigned to a target: the channel's type
// and number, its name and colour, and a lamp lit while the assignment is
// on. The state lives in a switch parameter of a net object; the hidden
// switch's driver is linked to it both ways by the owner, so a tap changes
// the parameter and a change made anywhere else moves the tile. Switching
// a main mix on asks the owner first (MainsChannelSelectedSignal, answered
// through MainsChannelSelectedConfirmSlot). GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/LCDBacklightColours.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/FontStyle.h"

#include <QColor>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>

class cChannel;
class cColouredWidget;
class cHighlightWidget;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTextDisplay;

class cChannelStripAssignWidget : public QWidget, public cControlData
{
    Q_OBJECT
public:
    cChannelStripAssignWidget(QSize size, cChannel *channel, const cControlData &controlData, QWidget *parent,
                              bool useChannelColour, sFontStyle typeFont, sFontStyle nameFont, bool elideTexts);
    ~cChannelStripAssignWidget() override;

    // The hidden switch's driver, "<touch-screen prefix> <name>" cut to 63
    // characters. Once: a second call is traced and keeps the first.
    void CreateSwitchDriver(const char *name);
    void SetWarningForMains(bool warn) { mWarnForMains = warn; }
    bool GetIsOn() const;

    // The channel's mix number in the rack's current mixer configuration;
    // NO_MIX_NUMBER for a channel that is no mix of it (an input, an FX
    // return, a DCA), whose tile has no parameter of its own.
    static constexpr UBYTE NO_MIX_NUMBER = 255;
    static UBYTE MixNumberOf(const cChannel *channel);

    cChannel *GetChannel() const { return mChannel; }
    cHighlightWidget *GetHighlight() const { return mHighlight; }
    cColouredWidget *GetLED() const { return mLED; }
    cSwitchWidget *GetSwitch() const { return mSwitch; }
    QString GetTypeText() const;
    QString GetNameText() const;
    cTextDisplay *GetTypeTextDisplay() const { return mTypeText; }
    cTextDisplay *GetNameTextDisplay() const { return mNameText; }

    // Owners may link it themselves (Link(object, parameter, 0, 1)).
    cSwitchControlDriverWrapper *mDriverWrapper = nullptr;
    // The lamp's colour while on; owners may change it.
    QColor mOnColour{0, 255, 0};

signals:
    void StateChanged(UBYTE State);
    void MainsChannelSelectedSignal();
    void SwitchStateChangedSignal(UBYTE State);

public slots:
    void SwitchStateChanged(UBYTE State);
    void MainsChannelSelectedConfirmSlot(UBYTE State);
    void ChannelNameChanged(QString NewName, cChannel *Channel);
    void ChannelColourChanged(eLCDBacklightColours LCDColour, QColor Colour, cChannel *Channel);
    void ChannelColourOverrideChanged(bool ShowOverrideColour);
    void Pressed();
    void Pressed(QPoint MousePos);

private:
    void CreateUI();
    void UpdateChannelText();
    void SetWidgetColour(QColor colour);

    cChannel *mChannel = nullptr;
    cHighlightWidget *mHighlight = nullptr;
    cColouredWidget *mLED = nullptr;
    cTextDisplay *mTypeText = nullptr;
    cTextDisplay *mNameText = nullptr;
    sFontStyle mTypeFont;
    sFontStyle mNameFont;
    bool mElideTexts = false;
    cSwitchWidget *mSwitch = nullptr;
    QColor mOverrideColour;
    QColor mChannelColour;
    bool mWarnForMains = true;
    bool mMainsConfirmPending = false;
    bool mShowOverrideColour = false;
    bool mUseChannelColour = false;
};
