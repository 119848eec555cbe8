// The row of meter strips of one channel bank (inputs, FX, mixes or a
// user's custom set) between two fixed scales, drawn by
// "SouthMeterBank.qml". The strips are rebuilt as a whole when the record,
// the input or mixer configuration or the bank's custom set changes; hidden
// FX channels are filtered out without a rebuild. GUI thread.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "TouchScreen/Forms/South/Views/Meters/SouthMeterDisplayBase.h"

#include <QList>

class QAbstractItemModel;
class cChannel;
class cSouthFXProxy;
class cSystemBuilderIdleWait;
class cSouthMeterBackend;
template <class T> class QQmlObjectListModel;

class cSouthMeterDisplay : public cSouthMeterDisplayBase
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel *Channels READ GetChannels CONSTANT)
    Q_PROPERTY(int InputMeterPoint READ GetInputMeterPoint WRITE setInputMeterPoint NOTIFY InputMeterPointChanged)
    Q_PROPERTY(int MixMeterPoint READ GetMixMeterPoint WRITE setMixMeterPoint NOTIFY MixMeterPointChanged)
public:
    cSouthMeterDisplay(int ViewIndex, const cSouthMeterConfigData *Config, QWidget *Parent = nullptr);
    ~cSouthMeterDisplay() override;

    // The strips the QML shows: the bank without hidden FX channels.
    QAbstractItemModel *GetChannels() const;
    // Every strip of the last build, in bank order; empty before it.
    QList<cSouthMeterBackend *> GetStrips() const;
    // The meter points (eMeterType) the strips link at.
    int GetInputMeterPoint() const { return mInputMeterPoint; }
    int GetMixMeterPoint() const { return mMixMeterPoint; }
    bool IsBuilding() const { return mBuilding; }

    // Rebuilds the strips from the record once the link builder is idle (or,
    // traced, after a bound); a request while a build is on its way is
    // dropped.
    void Reconfigure() override;
    // Every strip's drivers go at once; the strips are deleted later.
    void ClearChannelList();

    Q_INVOKABLE void BuildChannelObjectList(int Bank, int InputMeterPoint, int MixMeterPoint);

signals:
    void InputMeterPointChanged(int point);
    void MixMeterPointChanged(int point);

public slots:
    void CustomMeterBankChanged(QList<QList<sChannelStripKey>> Strips, UBYTE CustomViewIndex);
    void InputConfigChanged();
    void MixerConfigChanged();
    void setInputMeterPoint(int point);
    void setMixMeterPoint(int point);

private:
    void CreateChannelList(const QList<cChannel *> &channels, int inputMeterPoint, int mixMeterPoint);
    void CreateChannelList(const QList<QList<sChannelStripKey>> &strips, int inputMeterPoint, int mixMeterPoint);
    void PrepareStripList(int inputMeterPoint, int mixMeterPoint);
    // The rebuild a record or a configuration change asks for, once the link
    // builder has no link in progress to the strips it replaces.
    void RebuildFromRecord();

    bool mBuilding = false;
    int mInputMeterPoint = cSouthMeterConfigData::DEFAULT_INPUT_METER_POINT;
    int mMixMeterPoint = cSouthMeterConfigData::DEFAULT_MIX_METER_POINT;
    QQmlObjectListModel<cSouthMeterBackend> *mStrips = nullptr;
    cSouthFXProxy *mProxy = nullptr;
    cSystemBuilderIdleWait *mRebuildWait = nullptr;
};
