// One routing point of the routing screen: the send (level, on, pre/post,
// pan) or assignment between the channel this entry stands for and the
// channel currently shown. Its drivers are net objects named after the
// entry, linked to the rack parameters of that pair as the routing manager
// names them. GUI thread, all of it.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "TouchScreen/Forms/Routing/RoutingType.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>

#include <string>

class cChannel;
class cQMLContinuousControllerBackend;
class cQtSignalSlotSwitchDriver;

class cRoutingSendData : public QObject, public cControlData
{
    Q_OBJECT
    Q_PROPERTY(QString shortName READ shortName NOTIFY shortNameChanged)
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(int number READ GetNumber CONSTANT)
    Q_PROPERTY(QString reallyShortName READ reallyShortName NOTIFY reallyShortNameChanged)
    Q_PROPERTY(QObject *sendLevelBackend READ GetSendLevelBackend CONSTANT)
    Q_PROPERTY(QObject *panBackend READ GetPanBackend CONSTANT)
    Q_PROPERTY(bool sendOn READ GetSendOn WRITE setSendOn NOTIFY sendOnChanged)
    Q_PROPERTY(bool prePost READ GetPrePost WRITE setPrePost NOTIFY prePostChanged)
    Q_PROPERTY(bool hasLevel READ hasLevel NOTIFY hasLevelChanged)
    Q_PROPERTY(bool hasPrePost READ hasPrePost NOTIFY hasPrePostChanged)
    Q_PROPERTY(bool hasPan READ hasPan NOTIFY hasPanChanged)
    Q_PROPERTY(bool stereo READ stereo CONSTANT)
    Q_PROPERTY(QColor colour READ colour NOTIFY colourChanged)
    Q_PROPERTY(bool hidden READ hidden NOTIFY hiddenChanged)
    Q_PROPERTY(bool isMain READ isMain CONSTANT)
    Q_PROPERTY(bool is5P1 READ is5P1 CONSTANT)
    Q_PROPERTY(bool isLCRPlus READ isLCRPlus CONSTANT)
    Q_PROPERTY(bool isAux READ isAux CONSTANT)
    Q_PROPERTY(bool isMatrix READ isMatrix CONSTANT)
    Q_PROPERTY(bool isMuteGroup READ isMuteGroup CONSTANT)
public:
    // The drivers' names end in "<word> <routing type> <strip type>.<strip
    // number>", e.g. "Un Routing Send Level In 1 1.4": unique as long as no
    // two entries share the three.
    cRoutingSendData(const char *word, cChannel *channel, cRoutingType::eRoutingType routingType,
                     const cControlData &controlData, QObject *parent = nullptr);
    ~cRoutingSendData() override;

    cChannel *GetChannel() const;
    cRoutingType::eRoutingType GetRoutingType() const { return mRoutingType; }
    // All zero without a channel.
    sChannelStripKey GetChannelStripKey() const;
    int GetNumber() const { return mNumber; }
    QString shortName() const;
    // A mute group is called by its number, 1 to 8.
    QString name() const;
    QString reallyShortName() const;
    // An FX return is never shown as a pair.
    bool stereo() const;
    QColor colour() const;
    bool hidden() const;
    bool isMain() const;
    bool isAux() const;
    bool isMatrix() const;
    bool isMuteGroup() const;
    QObject *GetSendLevelBackend() const;
    QObject *GetPanBackend() const;
    cQtSignalSlotSwitchDriver *GetOnDriver() const { return mOnDriver; }
    cQtSignalSlotSwitchDriver *GetPrePostDriver() const { return mPrePostDriver; }
    // True (on) without a driver.
    bool GetSendOn() const;
    bool GetPrePost() const;
    // The object and offset the last Link used.
    const std::string &GetLinkedObjectName() const { return mLinkedObjectName; }
    int GetParameterOffset() const { return mParameterOffset; }

    virtual bool hasLevel() const { return mHasLevel; }
    virtual bool hasPrePost() const { return mHasPrePost; }
    virtual bool hasPan() const { return mHasPan; }
    virtual bool is5P1() const { return false; }
    virtual bool isLCRPlus() const { return false; }

    // Links (remove 0) or unlinks (remove 255) the drivers to the send
    // between `current` and the entry's channel. Without a channel or a
    // routing manager it is traced and does nothing.
    virtual void Link(cChannel *current, unsigned char remove);
    // Destroys the drivers' net objects; the drivers stay.
    virtual void DestroyDrivers();

    void SetHasLevel(bool has);
    void SetHasPrePost(bool has);
    void SetHasPan(bool has);

public slots:
    void setSendOn(bool on);
    void setPrePost(bool pre);

signals:
    void shortNameChanged(QString shortName);
    void nameChanged(QString name);
    void reallyShortNameChanged(QString reallyShortName);
    void colourChanged(QColor colour);
    void hiddenChanged(bool hidden);
    void sendOnChanged(bool on);
    void prePostChanged(bool pre);
    void hasLevelChanged(bool has);
    void hasPrePostChanged(bool has);
    void hasPanChanged(bool has);

protected:
    // "<prefix> <what> <word> <routing type> <key>", for this entry's drivers
    // and those of its kin.
    sNetObjectName DriverName(const char *what) const;
    // The channel whose mixer object holds the send's source side: the
    // current channel in the routes-out view, else the entry's own.
    cChannel *SourceChannel(cChannel *current) const;

private:
    QPointer<cChannel> mChannel;
    const cRoutingType::eRoutingType mRoutingType;
    std::string mWord;
    int mNumber = 0;
    bool mHasLevel = false;
    bool mHasPrePost = false;
    bool mHasPan = false;
    std::string mLinkedObjectName;
    int mParameterOffset = 0;
    cQMLContinuousControllerBackend *mLevelBackend = nullptr;
    cQMLContinuousControllerBackend *mPanBackend = nullptr;
    cQtSignalSlotSwitchDriver *mOnDriver = nullptr;
    cQtSignalSlotSwitchDriver *mPrePostDriver = nullptr;
};
