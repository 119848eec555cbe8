// The orange "Virtual SoundCheck Active" banner every touch screen shows
// while the rack's channel mapper plays back a virtual sound check. It
// follows the mapper's mode through a switch driver and shows itself on
// the notification layer of the screen's layered layout; a touch on it
// opens the I/O screen's virtual sound check page. The screen's dialog
// moves it (full-screen forms), suspends and resumes it (login, lock).
#pragma once

#include "QVTQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"

#include <QRect>

class cLayeredWidgetLayout;
class cQtSignalSlotSwitchDriver;
class cTextDisplay;

class cVirtualSoundCheckNotification : public cColouredWidget, public cControlData
{
    Q_OBJECT
public:
    // The mode that shows the banner (0 off, 1 record, 2 playback).
    static constexpr int MODE_ON = 2;
    // The I/O screen's virtual sound check page and the TFT state that
    // shows the I/O screens.
    static constexpr int SCREEN_STATE_VIRTUAL_SOUND_CHECK = 15;
    static constexpr int TFT_STATE_IO = 3;

    // GUI thread, all of it. Hidden until the mode asks for it; linked to
    // the rack's channel mapper at once.
    cVirtualSoundCheckNotification(const cControlData &data, cLayeredWidgetLayout *layout, QWidget *parent);
    ~cVirtualSoundCheckNotification() override;

    // Links the driver to the rack again (after the rack changed).
    void CreateAssignments();

    void Show();
    void Hide();
    void Suspend();
    void Resume();
    void SetFullScreenPosition(bool fullScreen);

    bool IsShown() const
    {
        return mShown;
    }
    bool IsSuspended() const
    {
        return mSuspended;
    }
    QRect GetNormalRect() const
    {
        return mNormalRect;
    }
    QRect GetFullScreenRect() const
    {
        return mFullScreenRect;
    }
    cQtSignalSlotSwitchDriver *GetDriver() const
    {
        return mDriver;
    }
    cTextDisplay *GetTextDisplay() const
    {
        return mText;
    }

private slots:
    void ModeChanged();
    void PressedSlot(QPoint);

private:
    QRect CurrentRect() const;
    void AddToLayer();

    cLayeredWidgetLayout *mLayout;
    cQtSignalSlotSwitchDriver *mDriver = nullptr;
    cTextDisplay *mText = nullptr;
    QRect mNormalRect;
    QRect mFullScreenRect;
    bool mFullScreenPosition = false;
    bool mShown = false;
    bool mSuspended = false;
};
