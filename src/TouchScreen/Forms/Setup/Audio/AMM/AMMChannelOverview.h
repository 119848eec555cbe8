// The small indicator of one AMM channel in the AMM screen's banks: a meter
// of the channel's AMM gain above a square whose colour tells whether the
// channel is empty, off, muted, bypassed or open, and in NOM mode whether it
// is soloed or a chair mic. It is a net object so that the UI AMM manager
// can send it the channel's flags over links.
//
// Threads: created and deleted on the GUI thread under the dispatch lock;
// messages arrive on the dispatch thread, which only stores atomic flags
// and signals the GUI thread (queued) to recolour.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTQtGUIComponents/ControlData.h"

#include <QColor>
#include <QWidget>

#include <atomic>

class cChannel;
class cColouredWidget;
class cUIAutoMicMixerManager;
class cUserControlDriverWrapper;
class cUserControlMeter;

class cAMMChannelOverview : public QWidget, public cNetObject, public cControlData
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 8;
    static constexpr int HEIGHT = 92;

    // GUI thread, under the dispatch lock.
    cAMMChannelOverview(const char *name, UBYTE index, const cControlData &controlData, QWidget *parent);
    ~cAMMChannelOverview() override;

    void EntrypointMessage(cJTNetMessage &message) override;

    // GUI thread: what the square shows.
    QColor GetStateColour() const { return mStateColour; }
    QColor GetRoleColour() const { return mRoleColour; }
    bool DrawsRole() const { return mDrawRole; }
    bool ShowsEmpty() const;
    bool MeterDimmed() const;
    cChannel *GetChannel() const { return mChannel; }
    UBYTE GetIndex() const { return mIndex; }
    static QColor EmptyColour();

signals:
    void CheckStateSignal();

protected:
    void paintEvent(QPaintEvent *event) override;

private slots:
    void CheckStateSlot();
    void AMMInputsChanged();
    void NumberOfAMMsChanged(UBYTE number);

private:
    void SyncToAMMChannel();
    void CreateUI();
    void CreateDrivers();
    void CreateAssignments(bool remove);
    void Relink();

    cUIAutoMicMixerManager *mManager;
    cChannel *mChannel = nullptr;
    sChannelStripKey mKey{};
    int mAMM;
    UBYTE mIndex;
    QColor mStateColour;
    QColor mRoleColour;
    bool mDrawRole = false;
    std::atomic<bool> mOn{false};
    std::atomic<bool> mChair{false};
    std::atomic<bool> mSolo{false};
    std::atomic<bool> mMute{false};
    std::atomic<bool> mBypass{false};
    std::atomic<bool> mNOMMode{false};
    std::atomic<bool> mRelinking{false};
    cUserControlMeter *mMeter = nullptr;
    cColouredWidget *mEmptyPanel = nullptr;
    cUserControlDriverWrapper *mMeterDriver = nullptr;
};
