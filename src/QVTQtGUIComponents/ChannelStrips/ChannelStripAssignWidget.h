// A tappable tile that tells whether one channel (a mono channel, or a
// stereo pair handled as one) is assigned to a target: the channel's type
// and number, its name and colour, and a lamp lit while the assignment is
// on. The state lives in a switch parameter of a net object; the hidden
// switch's driver is linked to it both ways by the owner, so a tap changes
// the parameter and a change made anywhere else moves the tile. Switching
// a main mix on asks the owner first (MainsChannelSelectedSignal, answered
// through MainsChannelSelectedConfirmSlot). GUI thread.
#pragma once

#include "QVTQtGUIComponents/ChannelStrips/ChannelStripAssignWidgetBase.h"
#include "QtGUIComponents/Widgets/FontStyle.h"

#include <QColor>
#include <QPoint>
#include <QSize>
#include <QString>

#include <string>

class cChannel;
class cColouredWidget;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTextDisplay;

class cChannelStripAssignWidget : public cChannelStripAssignWidgetBase
{
    Q_OBJECT
public:
    cChannelStripAssignWidget(QSize size, cChannel *channel, const cControlData &controlData, QWidget *parent,
                              bool useChannelColour, sFontStyle typeFont, sFontStyle nameFont, bool elideTexts);
    ~cChannelStripAssignWidget() override;

    // The hidden switch's driver, "<touch-screen prefix> <name>" cut to 63
    // characters. Once: a second call is traced and keeps the first.
    void CreateSwitchDriver(const char *name);
    // Binds the driver made above to offset + number of the named object,
    // both ways with sync; a channel without a mix number stays unlinked
    // and the tile disabled.
    void LinkToMixParameter(const std::string &objectName, UWORD offset, UBYTE number);
    bool GetIsOn() const;
    // A type text that does not fit, trimmed and cut before its first "/"
    // unless that leads.
    static QString ShortenedTypeText(QString type);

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
    void SwitchStateChangedSignal(UBYTE State);

public slots:
    void SwitchStateChanged(UBYTE State);
    void MainsChannelSelectedConfirmSlot(UBYTE State);
    void Pressed();
    void Pressed(QPoint MousePos);

private:
    void CreateUI();
    void UpdateChannelText() override;

    cColouredWidget *mLED = nullptr;
    cTextDisplay *mTypeText = nullptr;
    cTextDisplay *mNameText = nullptr;
    sFontStyle mTypeFont;
    sFontStyle mNameFont;
    bool mElideTexts = false;
    cSwitchWidget *mSwitch = nullptr;
    bool mMainsConfirmPending = false;
};
