// The "Input Source Setup" window of an input channel: the four source
// panels A to D with shared Apply, Cancel and Close buttons. It applies or
// discards the panels' pending choices together and asks before closing
// while choices are pending. The host form keeps it and moves it to every
// channel it shows. GUI thread only.
#pragma once

#include "Constants/PopupButtons.h"
#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"

#include <QMetaObject>
#include <QPoint>
#include <QPointer>

#include <array>

class cChannel;
class cFormBase;
class cInputSourceAssignPanel;
class cStyledPanel;
class cSwitchWidget;

class cInputSourceAssignPopup : public cColouredWidget
{
    Q_OBJECT
public:
    explicit cInputSourceAssignPopup(cFormBase *form);
    ~cInputSourceAssignPopup() override;

    void ChangeChannel(cChannel *channel);
    // Opens only for a channel whose alternative sources are on.
    void Show();
    // Closes without looking at pending choices.
    void ActionClose();

    cChannel *GetChannel() const { return mChannel; }
    cStyledPanel *GetWindow() const { return mWindow; }
    cInputSourceAssignPanel *GetPanel(int index) const { return mPanels[size_t(index)]; }
    cSwitchWidget *GetApplyButton() const { return mApplyButton; }
    cSwitchWidget *GetCancelButton() const { return mCancelButton; }
    cSwitchWidget *GetCloseButton() const { return mCloseButton; }
    cPopupMessage *GetMessage() const { return mMessage; }
    bool HasChanges() const { return mHasChanges; }

signals:
    void Closed();

public slots:
    void ExternalCloseRequest(QPoint Point);
    void Hide();
    void PopupResult(cPopupMessage *Source, eMessageResult Result);
    void ApplyPressed();
    void CancelPressed();
    void ApplyCancelUpdated();
    void InputABCDUpdate(UBYTE InputChannel, bool Enabled);
    void SetTitle();

private:
    void ConnectSignals();
    void CloseNow();

    cFormBase *mForm;
    cStyledPanel *mWindow = nullptr;
    std::array<cInputSourceAssignPanel *, 4> mPanels{};
    cSwitchWidget *mCancelButton = nullptr;
    cSwitchWidget *mApplyButton = nullptr;
    cSwitchWidget *mCloseButton = nullptr;
    bool mHasChanges = false;
    cChannel *mChannel = nullptr;
    QPointer<cPopupMessage> mMessage;
    bool mCloseWhenResolved = false;
    QMetaObject::Connection mNameConnection;
};
