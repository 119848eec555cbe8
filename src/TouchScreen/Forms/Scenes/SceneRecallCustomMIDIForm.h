// The popup in which the user views and edits the custom MIDI string a
// scene sends when it is recalled. It holds no scene state: its owner fills
// it with the stored string and stores what comes back through ActionApply.
// A touch outside leaves it open: an edit is only ever applied or cancelled.
#pragma once

#include "TouchScreen/Core/UISceneCustomMIDI.h"

#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/ControlData.h"

#include <QPoint>
#include <QRect>
#include <QWidget>

#include <vector>

class cCustomMIDIForm;
class cFormBase;
class cStyledPanel;
class cSwitchWidget;

class cSceneRecallCustomMIDIForm : public QWidget, public cControlData
{
    Q_OBJECT
public:
    // A scene's entry could hold 50 bytes, but the rack's scene custom MIDI
    // object keeps 49: the editor takes no byte that could not be stored.
    static constexpr UBYTE MAXIMUM_LENGTH = UBYTE(cUISceneCustomMIDI::MAX_STORED_LENGTH);

    // GUI thread, all of it. Built hidden on the parent form.
    explicit cSceneRecallCustomMIDIForm(cFormBase *parent);

    void Display();
    void SetEnableApply(bool enable);
    bool IsDisplaying() const { return mDisplaying; }
    cCustomMIDIForm *Editor() const { return mCustomMIDIBox; }
    cSwitchWidget *ApplyButton() const { return mApplyButton; }
    cSwitchWidget *CancelButton() const { return mResetButton; }
    QRect ShownRect() const { return mShownRect; }

signals:
    void DisplayingState(bool Showing);
    void ActionApply(std::vector<UBYTE> String);

public slots:
    void SetCustomMIDIString(std::vector<UBYTE> String);
    void ExternalCloseRequest(QPoint Point);

private slots:
    void Apply();
    void Close();

private:
    cFormBase *mParentForm;
    cStyledPanel *mPanel = nullptr;
    cCustomMIDIForm *mCustomMIDIBox = nullptr;
    cSwitchWidget *mApplyButton = nullptr;
    cSwitchWidget *mResetButton = nullptr;
    QRect mShownRect;
    bool mDisplaying = false;
};
