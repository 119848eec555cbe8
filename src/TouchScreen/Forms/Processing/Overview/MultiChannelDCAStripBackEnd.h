// The back end of an overview strip while it shows a DCA: the DCA's
// members in the order of the DCA driver holder's channels, kept in step
// with the holder's membership switches, and the strip's two switches
// linked to the surface's MCA activation settings (whether MCA is allowed,
// and whether it is forced on the mixes). GUI thread.
#pragma once

#include "QtGUIComponents/QmlModels/QQmlObjectListModel.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"

#include <QList>
#include <QObject>
#include <QPointer>

class cMultiChannelDCADriverHolder;
class cQtSignalSlotSwitchDriver;

class cMultiChannelDCAStripBackEnd : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQmlObjectListModel<cChannel> *onChannelList READ GetOnChannelList NOTIFY onChannelListChanged)
    Q_PROPERTY(cChannel *dcaChannel READ GetDCAChannel WRITE setDCAChannel NOTIFY dcaChannelChanged)
    Q_PROPERTY(int stripIndex READ GetStripIndex WRITE setStripIndex NOTIFY stripIndexChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver *allowMCADriver READ GetAllowMCADriver WRITE setAllowMcaDriver NOTIFY
                   allowMCADriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver *mcaForceOnMixDriver READ GetMCAForceOnMixDriver WRITE
                   setMcaForceOnMixDriver NOTIFY mcaForceOnMixDriverChanged)
public:
    // Follows the UI manager holder's DCA driver holder; without one the
    // strip has no members (traced).
    explicit cMultiChannelDCAStripBackEnd(QObject *parent = nullptr);
    ~cMultiChannelDCAStripBackEnd() override;

    QQmlObjectListModel<cChannel> *GetOnChannelList() const { return mMembers; }
    cChannel *GetDCAChannel() const { return mChannel.data(); }
    int GetStripIndex() const { return mStripIndex; }
    cQtSignalSlotSwitchDriver *GetAllowMCADriver() const { return mAllowMCA.data(); }
    cQtSignalSlotSwitchDriver *GetMCAForceOnMixDriver() const { return mForceOnMix.data(); }
    const QList<int> &GetMemberIndexes() const { return mMemberIndexes; }
    bool AreMCALinksMade() const { return mLinksMade; }

    // The first position other than -1 stays; a later one is traced.
    void setStripIndex(int index);
    void setAllowMcaDriver(cQtSignalSlotSwitchDriver *driver);
    void setMcaForceOnMixDriver(cQtSignalSlotSwitchDriver *driver);
    // Anything but a DCA is taken as none.
    void setDCAChannel(cChannel *channel);

signals:
    void onChannelListChanged();
    void dcaChannelChanged();
    void stripIndexChanged();
    void allowMCADriverChanged();
    void mcaForceOnMixDriverChanged();

private slots:
    void DriverValueChanged(int DCANumber, cChannel *RelevantChannel, int RelevantChannelIndex, bool Value);
    void ResyncOnList();

private:
    // Makes the two links once the channel and both drivers are there, or
    // removes them if they were made.
    void CreateLevelsAndMutesAssignment(bool remove);
    void NameDrivers();
    // False for the switch already held.
    bool ReplaceDriver(QPointer<cQtSignalSlotSwitchDriver> &held, cQtSignalSlotSwitchDriver *driver);
    static void KeepOutsideQml(cChannel *channel);

    QQmlObjectListModel<cChannel> *mMembers = nullptr;
    QList<int> mMemberIndexes;
    QPointer<cChannel> mChannel;
    int mStripIndex = -1;
    QPointer<cQtSignalSlotSwitchDriver> mAllowMCA;
    QPointer<cQtSignalSlotSwitchDriver> mForceOnMix;
    QPointer<cMultiChannelDCADriverHolder> mHolder;
    bool mLinksMade = false;
};
