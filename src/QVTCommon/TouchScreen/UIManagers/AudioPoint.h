// What a send point and a receive point share: the strip its source or
// target belongs to, its three display texts (description, short
// description, parent-based name) and how they follow name changes of that
// strip. Texts are recomputed on the point's own (GUI) thread through the
// queued request signals; each kind of point says how they read.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTCommon/TouchScreen/UIManagers/NameColourChangeListeners.h"

#include <QObject>
#include <QString>

class cAudioSendReceivePointManager;

class cAudioPoint : public QObject, public cNameChangeListener
{
    Q_OBJECT
public:
    ~cAudioPoint() override;

    const sChannelStripKey &GetChannelStripKey() const { return mStripKey; }
    bool IsValidateOnChange() const { return mValidateOnChange; }
    const QString &GetDescription() const { return mDescription; }
    const QString &GetShortDescription() const { return mShortDescription; }
    const QString &GetParentBasedName() const { return mParentBasedName; }

    // Looks the strip key up again; a new key (or any main key) moves the
    // name listening and asks for new texts.
    void SetChannelStripKey();
    void UpdateDescription();
    void UpdateParentBasedName();
    void UpdateAllDescriptions();
    void NameChanged(sChannelStripKey key, QString name) override;

    virtual QString CreateDescription() const = 0;
    virtual QString CreateShortDescription() const = 0;
    virtual QString CreateParentBasedName() const = 0;

signals:
    void RequestUpdateDescription();
    void RequestUpdateParentBasedName();
    void DescriptionChanged(QString Description);
    void ShortDescriptionChanged(QString Description);

protected:
    explicit cAudioPoint(cAudioSendReceivePointManager *manager);
    // The derived constructor's last step: key and texts, no signals.
    void Initialise();
    virtual sChannelStripKey LookUpChannelStripKey() const = 0;
    virtual void EmitParentBasedNameChanged() = 0;
    // The strip's name, "" without a name manager.
    QString StripName() const;
    // Whether the input pair of the strip is stereo.
    bool IsPairStereo() const;

    bool mValidateOnChange = false;
    cAudioSendReceivePointManager *mManager = nullptr;

private slots:
    void PrivateUpdateDescription();
    void PrivateUpdateParentBasedName();

private:
    sChannelStripKey mStripKey = UNUSED_CHANNEL_KEY;
    QString mDescription;
    QString mShortDescription;
    QString mParentBasedName;
};
