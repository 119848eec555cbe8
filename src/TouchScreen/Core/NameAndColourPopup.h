// The popup in which the user renames a channel and picks its colour: a
// title with the channel's name and its type and number, the eight colour
// buttons, the name editor with its keyboard and quick-name grid, "Close",
// and optionally "<<" and ">>", which apply the name and step to the
// previous or next channel of the same type. Names and colours go straight
// to the UI channel, which sends them to the rack through the UI name and
// colour manager. Shown on the form's global layer 12, centred on the
// screen. GUI thread.
#pragma once

#include "QVTCommon/LCDBacklightColours.h"
#include "QVTQtGUIComponents/HelpLinkedObject.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QColor>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>

class cChannel;
class cChannelColourSelectWidget;
class cFormBase;
class cNameEditWidget;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cUserInterfaceDialog;

class cNameAndColourPopup : public cSquishableWidget, public cHelpLinkedObject
{
    Q_OBJECT
public:
    static const char *const HELP_LINK_NAME; // "NameAndColourPopup"
    static constexpr int WIDTH = 760;
    static constexpr int HEIGHT = 552;
    static constexpr int HEIGHT_WITHOUT_PREV_NEXT = 512;
    static constexpr int HEIGHT_WITHOUT_NAME = 138;

    // Made hidden, with no form and no channel.
    cNameAndColourPopup(QWidget *parent, bool offerPrevNext);
    ~cNameAndColourPopup() override;

    // Stores the form and builds the content once.
    void SetFormBase(cFormBase *form);
    void CreateUI();
    void Display();
    void EnablePrevNext(bool enable);
    QString TitleString() const;

    bool IsBuilt() const { return mBuilt; }
    bool IsShown() const { return mShown; }
    QRect GetDisplayRect() const { return mDisplayRect; }
    cNameEditWidget *GetNameEditWidget() const { return mNameEdit; }
    cChannelColourSelectWidget *GetColourSelect() const { return mColourSelect; }
    cStyledPanel *GetSwatch() const { return mSwatch; }

public slots:
    void Close();
    void ChangeChannel(cChannel *Channel);
    void ChannelNameChanged(QString Name, cChannel *Channel);
    void ChannelColourChanged(eLCDBacklightColours LCDColour, QColor Colour, cChannel *Channel);
    void BackSwitchPressed();
    void PrevSwitchPressed();
    void NextSwitchPressed();
    void Apply(QString Text);
    void ResetName();
    void ColourSelectionChange(eLCDBacklightColours Colour);
    void ExternalCloseRequest(QPoint Point);
    cChannel *GetChannel();

private slots:
    void TabPressed();
    void BacktabPressed();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void UpdateDisplayRect();
    void StepTo(cChannel *channel);
    // The touch-screen dialog of the form, to pass keys and focus to.
    cUserInterfaceDialog *Dialog() const;

    cFormBase *mForm = nullptr;
    QPointer<cChannel> mChannel;
    eLCDBacklightColours mColour = LCD_BACKLIGHT_OFF;
    QRect mDisplayRect;
    bool mBuilt = false;
    bool mShown = false;
    bool mOfferPrevNext;

    cStyledPanel *mMainPanel = nullptr;
    cStyledPanel *mSwatch = nullptr;
    cTextDisplay *mNameDisplay = nullptr;
    cChannelColourSelectWidget *mColourSelect = nullptr;
    cSwitchWidget *mBackSwitch = nullptr;
    cNameEditWidget *mNameEdit = nullptr;
    cSwitchWidget *mPrevButton = nullptr;
    cSwitchWidget *mNextButton = nullptr;
};
