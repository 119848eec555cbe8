// A small panel that sums up one insert point (A or B) of the selected
// channel: a title, a picture of what sits in the insert (the FX unit's
// logo, the Kiv6 logo, or the socket kind with its I/O port number, and a
// second picture for the send side when it is elsewhere), a line naming it,
// and the insert's in switch. The in switch and the assigned state follow
// the surface's channel selector. GUI thread.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/Socket.h"

#include <QImage>
#include <QWidget>

class QHBoxLayout;
class QSpacerItem;
class QVBoxLayout;
class cFXUnit;
class cImageWidget;
class cQtSignalSlotSwitchDriver;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTextDisplay;

class Ui_cInsertSummaryWidget
{
public:
    // A 160 x 200 widget named "cInsertSummaryWidget" when it has none: the
    // panel with the pictures, the description and the in switch.
    void setupUi(QWidget *widget);

    QHBoxLayout *horizontalLayout = nullptr;
    cStyledPanel *mPanel = nullptr;
    QVBoxLayout *verticalLayout_2 = nullptr;
    QHBoxLayout *mLogoLayout = nullptr;
    cImageWidget *mSendLogo = nullptr;
    cImageWidget *mLogo = nullptr;
    cTextDisplay *mSendIOPortNumber = nullptr;
    cTextDisplay *mIOPortNumber = nullptr;
    cTextDisplay *mDescription = nullptr;
    QHBoxLayout *mInSwitchLayout = nullptr;
    cSwitchWidget *mInSwitch = nullptr;
};

class cInsertSummaryWidget : public QWidget
{
    Q_OBJECT
public:
    explicit cInsertSummaryWidget(QWidget *parent = nullptr);
    ~cInsertSummaryWidget() override;

    // Sets the point, builds, links and shows the selected channel.
    void Init(cChannel::eInsertPoint point);
    void SetInsertPoint(cChannel::eInsertPoint point) { mPoint = point; }
    cChannel::eInsertPoint GetInsertPoint() const { return mPoint; }
    void CreateUI();
    void CreateAssignments();
    void UpdateLogo();

    // Assigned and switched in.
    bool GetIn() const;
    bool GetAssigned() const;
    bool CheckFullAssignment() const;
    QString GetShortLocationDescription(cSocket::eSocketLocation location) const;
    // `output` asks for the send side's picture.
    QImage GetImageForLocation(cSocket::eSocketLocation location, bool output) const;
    QString GetIOPortNumber(cSocket::eSocketLocation location) const;
    void DisconnectFXUnit();

    Ui_cInsertSummaryWidget *GetUi() const { return ui; }
    cChannel *GetChannel() const { return mChannel; }
    cFXUnit *GetWatchedFXUnit() const { return mWatchedFXUnit; }
    cSwitchControlDriverWrapper *GetInSwitchDriver() const { return mInSwitchDriver; }
    cQtSignalSlotSwitchDriver *GetAssignedDriver() const { return mAssignedDriver; }
    QString GetTitle() const;

signals:
    void InButtonReleased();
    void InSwitchStateChanged();
    void AssignedChanged();

public slots:
    void ChannelChanged(cChannel *Channel);
    void FXUnitTypeChanged(cFXUnit *FXUnit);
    void InsertPointsUpdated(cChannel *Channel);

private:
    void HideAll();
    cSocket::eSocketLocation LocationOfTarget(const cAudioSendPoint *send) const;
    cSocket::eSocketLocation LocationOfSource(const cAudioSendPoint *source) const;

    Ui_cInsertSummaryWidget *ui;
    cChannel::eInsertPoint mPoint = cChannel::INSERT_A;
    cChannel *mChannel = nullptr;
    cFXUnit *mWatchedFXUnit = nullptr;
    cSwitchControlDriverWrapper *mInSwitchDriver = nullptr;
    cQtSignalSlotSwitchDriver *mAssignedDriver = nullptr;
};
