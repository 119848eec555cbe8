// A tappable tile that tells whether a channel is assigned to a target (the
// signal generator, talkback ...), with one lamp, or a lamp per half when a
// stereo pair is shown split. The assignment lives in switch parameters of
// a net object (one per mix number from a base parameter); hidden switches
// are linked to them both ways, so a tap changes the parameter and a change
// made elsewhere moves the tile. Switching a main mix on asks the owner
// first: the tile emits MainsChannelSelectedSignal and switches on only
// when MainsChannelSelectedConfirmSlot receives 1. GUI thread.
#pragma once

#include "QVTQtGUIComponents/ChannelStrips/ChannelStripAssignWidgetBase.h"

#include <QPoint>
#include <QSize>
#include <QString>

#include <string>

class cChannel;
class cColouredWidget;
class cHighlightWidget;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTextDisplay;

class cChannelStripAssignWidgetStereoPair : public cChannelStripAssignWidgetBase
{
    Q_OBJECT
public:
    enum eChannelType
    {
        CHANNEL_TYPE_WHOLE = 0,
        CHANNEL_TYPE_LEFT = 1,
        CHANNEL_TYPE_RIGHT = 2
    };
    Q_ENUM(eChannelType)

    // Split into halves when the channel is stereo and `treatStereoAsOne`
    // is false.
    cChannelStripAssignWidgetStereoPair(QSize size, cChannel *channel, const cControlData &controlData,
                                        Qt::Orientation orientation, QWidget *parent, bool useChannelColour,
                                        bool treatStereoAsOne);
    ~cChannelStripAssignWidgetStereoPair() override;

    // Drivers "<prefix> <name>" (with " L" and " R" for a split pair),
    // linked both ways with sync to base + mix number (and + 1) of the
    // named object. Once.
    void CreateAndLinkChannelSwitchDrivers(const char *name, const char *linkObjectName, UWORD parameterOffset);
    // Unlinks from the old channel's parameters and links to the new one's.
    // A channel without a mix number has no parameter of its own: it is
    // traced, left unlinked and the tile disabled.
    void ChangeAssignedChannel(cChannel *channel);
    // 0 or 1 the left (or only) switch, 2 the right.
    bool GetIsOn(UBYTE component) const;

    bool IsSplit() const { return mSplit; }
    cSwitchWidget *GetLeftSwitch() const { return mLeftSwitch; }
    cSwitchWidget *GetRightSwitch() const { return mRightSwitch; }
    cSwitchControlDriverWrapper *GetLeftDriverWrapper() const { return mLeftDriverWrapper; }
    cSwitchControlDriverWrapper *GetRightDriverWrapper() const { return mRightDriverWrapper; }
    QString GetTypeText() const;
    QString GetNameText() const;
    cColouredWidget *GetLeftLED() const { return mLeftLED; }
    cColouredWidget *GetRightLED() const { return mRightLED; }
    cTextDisplay *GetNameTextDisplay() const { return mNameText; }
    UBYTE GetLeftMixNumber() const { return mLeftMixNumber; }
    UBYTE GetRightMixNumber() const { return mRightMixNumber; }

signals:
    void StateChanged(UBYTE State, cChannelStripAssignWidgetStereoPair::eChannelType Component);
    void SwitchStateChanged(UBYTE State, cChannelStripAssignWidgetStereoPair::eChannelType Component);

public slots:
    void MainsChannelSelectedConfirmSlot(UBYTE State);
    void LeftSwitchStateChanged(UBYTE State);
    void RightSwitchStateChanged(UBYTE State);
    void LeftPressed(QPoint MousePos);
    void LeftPressed();
    void RightPressed(QPoint MousePos);
    void RightPressed();

private:
    void TakeChannel(cChannel *channel);
    void UpdateUI();
    void UpdateChannelText() override;
    void LinkSwitches(bool remove);
    eChannelType LeftComponent() const { return mSplit ? CHANNEL_TYPE_LEFT : CHANNEL_TYPE_WHOLE; }
    bool AskForMains(const cChannel *channel) const;
    void TakeMixNumbers();
    // Turns a half's switch over, or asks first for a main mix.
    void Toggle(cSwitchWidget *half, const cChannel *channel, bool &confirmPending, eChannelType component);
    // The tile stays highlighted while either half is on.
    void HalfSwitched(UBYTE state, cColouredWidget *lamp, const cSwitchWidget *other, eChannelType component);

    cChannel *mPairedChannel = nullptr;
    UWORD mParameterOffset = 0;
    UBYTE mLeftMixNumber = 255;
    UBYTE mRightMixNumber = 255;
    Qt::Orientation mOrientation;
    bool mTreatStereoAsOne;
    bool mSplit = false;
    bool mLeftConfirmPending = false;
    bool mRightConfirmPending = false;

    cHighlightWidget *mLeftHighlight = nullptr;
    cHighlightWidget *mRightHighlight = nullptr;
    cColouredWidget *mLeftLED = nullptr;
    cColouredWidget *mRightLED = nullptr;
    cTextDisplay *mTypeText = nullptr;
    cTextDisplay *mNameText = nullptr;
    cSwitchWidget *mLeftSwitch = nullptr;
    cSwitchWidget *mRightSwitch = nullptr;
    cSwitchControlDriverWrapper *mLeftDriverWrapper = nullptr;
    cSwitchControlDriverWrapper *mRightDriverWrapper = nullptr;
    std::string mLinkObjectName;
};
