// One insert point of the selected channel on an overview page: whether
// it is assigned and whether it is bypassed, as the surface's channel
// selector lite reports them to the panel's own driver. Read-only: a press
// goes to the page. GUI thread, but for the driver's signals.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class cAudioSendPointParent;
class cImageWidget;
class cInsertOverviewFormDriver;
class cStyledPanel;
class cTextDisplay;

class cInsertOverviewForm : public QWidget
{
    Q_OBJECT
public:
    // Compact: the short panel of the input page's insert B.
    cInsertOverviewForm(bool compact, QWidget *parent);
    ~cInsertOverviewForm() override;

    // Names the driver after `name`, links it to the selector lite and
    // follows the selected channel from now on.
    void Init(const QString &name, cChannel::eInsertPoint point, const QString &title);

    cChannel *GetChannel() const { return mChannel; }
    cInsertOverviewFormDriver *GetDriver() const { return mDriver.get(); }
    cStyledPanel *GetPanel() const { return mPanel; }
    cTextDisplay *GetAssignedLabel() const { return mAssigned; }
    cTextDisplay *GetBypassedLabel() const { return mBypassed; }
    cImageWidget *GetDynamicsLogo() const { return mDynamicsLogo; }
    // The dynamics unit whose output feeds the shown insert's return; null
    // for none.
    const cAudioSendPointParent *GetCurrentDynamicsUnit() const;

signals:
    // Any thread (the driver's); queued to the labels.
    void SignalInsertAssigned(bool Assigned);
    void SignalInsertBypassed(bool Bypassed);

private slots:
    void InsertSignaledAssigned(bool Assigned);
    void InsertSignaledBypassed(bool Bypassed);
    void ChangeChannel(cChannel *Channel);
    void SendPointUpdated(cChannel *Channel);
    void ReceivePointUpdated(cChannel *Channel);

private:
    void SetDynamicsIcon();
    void CreateUI(const QString &title);
    void CreateStaticAssignments();

    bool mCompact;
    cChannel::eInsertPoint mPoint = cChannel::INSERT_A;
    QPointer<cChannel> mChannel;
    tNetObjectPtr<cInsertOverviewFormDriver> mDriver;
    cStyledPanel *mPanel = nullptr;
    cTextDisplay *mBypassed = nullptr;
    cTextDisplay *mAssigned = nullptr;
    cImageWidget *mDynamicsLogo = nullptr;
};
