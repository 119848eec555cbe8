// The popup that the surface's insert-in key opens over the whole touch
// screen: the insert summaries of the selected channel (insert A, and B for
// an input), each with its own in button. The key's LED shows whether an
// insert of the selected channel is in, the assigned LED whether any is
// assigned. The processing screen creates one popup, hidden; from then on
// it follows the selected channel by itself. GUI thread.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTQtGUIComponents/FormBase.h"

#include <QPoint>

class QHBoxLayout;
class cInsertSummaryWidget;
class cInsertsInPopup;
class cQtSignalSlotSwitchDriver;
class cStyledPanel;

// The popup's content: a titled panel with the two summaries.
class cInsertsInForm : public cFormBase
{
    Q_OBJECT
public:
    static constexpr int SUMMARY_WIDTH = 160;
    static constexpr int HEIGHT = 220;

    explicit cInsertsInForm(cInsertsInPopup *popup);
    ~cInsertsInForm() override;

    // Builds the content, links the LEDs and shows the selected channel.
    void Init();
    void CreateAssignments();
    // 0 without a channel, 2 for an input, 1 for any other channel.
    static int CountInserts(const cChannel *channel);

    cChannel *GetChannel() const { return mChannel; }
    cStyledPanel *GetPanel() const { return mPanel; }
    cInsertSummaryWidget *GetInsertASummary() const { return mInsertASummary; }
    cInsertSummaryWidget *GetInsertBSummary() const { return mInsertBSummary; }
    cQtSignalSlotSwitchDriver *GetInLEDDriver() const { return mInLEDDriver; }
    cQtSignalSlotSwitchDriver *GetAssignedLEDDriver() const { return mAssignedLEDDriver; }

public slots:
    void ChannelChanged(cChannel *Channel);
    void InButtonReleased();
    void InsertPointsUpdated(cChannel *Channel);
    void UpdateSwitchLED();
    void UpdateSurfaceAssignedLED();

private:
    void CreateUI();

    cInsertsInPopup *mPopup;
    cChannel *mChannel = nullptr;
    cQtSignalSlotSwitchDriver *mInLEDDriver = nullptr;
    cQtSignalSlotSwitchDriver *mAssignedLEDDriver = nullptr;
    QHBoxLayout *mLayout = nullptr;
    cStyledPanel *mPanel = nullptr;
    QHBoxLayout *mPanelLayout = nullptr;
    cInsertSummaryWidget *mInsertASummary = nullptr;
    cInsertSummaryWidget *mInsertBSummary = nullptr;
};

class cInsertsInPopup : public cFormBase
{
    Q_OBJECT
public:
    // On the host form's global layer; starts closed.
    explicit cInsertsInPopup(cFormBase *form);
    ~cInsertsInPopup() override;

    void AddToLayer();
    void RemoveFromLayer();
    // The content's size, centred on the 1024 x 768 screen (scaled).
    void ResizeToChild();

    bool IsOpen() const { return mOpen; }
    cInsertsInForm *GetContent() const { return mContent; }
    cQtSignalSlotSwitchDriver *GetInSwitchDriver() const { return mInSwitchDriver; }

public slots:
    void Open();
    void Close();
    void ExternalCloseRequest(QPoint Point);
    // The surface key: opens for a channel with inserts, else goes off.
    void InSwitchStateChanged(bool On);

protected:
    // Touches and clicks on the popup go no further.
    bool event(QEvent *event) override;

private:
    cFormBase *mHostForm;
    cInsertsInForm *mContent = nullptr;
    cQtSignalSlotSwitchDriver *mInSwitchDriver = nullptr;
    bool mOpen = false;
};
