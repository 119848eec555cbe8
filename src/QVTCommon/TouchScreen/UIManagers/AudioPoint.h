// What a send point and a receive point share: the strip its source or
// target belongs to, its three display texts (description, short
// description, parent-based name) and how they follow name changes of that
// strip. Texts are made again on the point's own (GUI) thread, asked for
// through its manager's text queue (or, for a point without a manager, a
// queued call of its own); each kind of point says how they read.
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
    // A kind's description and short description; `%1` the number, for the
    // rack's I/O ports `%1` the port and `%2` the number. Texts are marked
    // for translation in the context of the point class that uses them.
    struct sKindTexts
    {
        const char *mText;
        const char *mShortText;
        const char *mComment;
    };
    // The numbers up to mLast of a Zorvane unit read mText (mShortText) with
    // the number less mBase.
    struct sZorvaneBlock
    {
        int mLast;
        int mBase;
        const char *mText;
        const char *mShortText;
        const char *mComment;
    };
    // The rack's own ports, in kind order: the local unit, main Zorvane, I/O
    // ports 1 to 3 (one entry), PX 1/2 and PX 3/4; and, for a Zorvane unit
    // behind main Zorvane or an I/O port, how its numbers read: the
    // surface's own blocks, then (unless the unit sits on an I/O port) its
    // I/O ports 4 and 5, then the USB pair, and the prefix for the rest.
    struct sRackPortTexts
    {
        sKindTexts mLocal;
        sKindTexts mZorvane;
        sKindTexts mIOPort;
        sKindTexts mPX12;
        sKindTexts mPX34;
        const char *mZorvanePrefix;
        const char *mIOPortPrefix;
        sZorvaneBlock mSurface[4]; // unused blocks have no text
        sZorvaneBlock mSurfacePorts[2];
        const char *mUsb;
        int mUsbLeft; // the USB pair's left number, the right one follows
        const char *mPrefixComment;
    };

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

    // Both descriptions come from one place per kind of point, so that a
    // kind's long and short texts are written side by side.
    virtual QString Describe(bool shortForm) const = 0;
    QString CreateDescription() const { return Describe(false); }
    QString CreateShortDescription() const { return Describe(true); }
    virtual QString CreateParentBasedName() const = 0;

signals:
    void DescriptionChanged(QString Description);
    void ShortDescriptionChanged(QString Description);

protected:
    explicit cAudioPoint(cAudioSendReceivePointManager *manager);
    // The derived constructor's last step: key and texts, no signals.
    void Initialise();
    virtual sChannelStripKey LookUpChannelStripKey() const = 0;
    virtual void EmitParentBasedNameChanged() = 0;
    // After DescriptionChanged: a receive point tells the send point that
    // feeds it, whose joined list of targets reads the description.
    virtual void TellDescriptionChanged() = 0;
    // The strip's name, "" without a name manager.
    QString StripName() const;
    // Whether the input pair of the strip is stereo.
    bool IsPairStereo() const;
    // `port` counts the rack's own ports from 0 in kind order, as in
    // sRackPortTexts.
    QString DescribeRackPort(const sRackPortTexts &texts, int port, UWORD number, bool shortForm) const;
    QString DescribeZorvaneUnit(const sRackPortTexts &texts, UWORD number, const QString &prefix, bool isIOPort,
                                bool shortForm) const;
    // A kind's text in this point class's translation context.
    QString Translated(const char *text, const char *comment = nullptr) const;
    static QString UnassignedText();
    // What both kinds of point do with their one owner: a second owner is
    // traced and wins; a socket owner names the point.
    template <class tParent> void AdoptParent(tParent *&slot, tParent *parent, bool validate);
    // After the manager heard of the point's change: its owner changed
    // too, and wants to validate it when it asked to.
    template <class tParent> void TellManagerOfParent(tParent *parent);

    bool mValidateOnChange = false;
    cAudioSendReceivePointManager *mManager = nullptr;

private:
    friend class cAudioPointTextQueue;
    // `texts` of cAudioPointTextQueue::eTexts, made on the next turn of the
    // point's thread; from any thread.
    void RequestTexts(unsigned texts);
    // Makes them now, each text told when it changed.
    void MakeTexts(unsigned texts);
    void PrivateUpdateDescription();
    void PrivateUpdateParentBasedName();

    sChannelStripKey mStripKey = UNUSED_CHANNEL_KEY;
    QString mDescription;
    QString mShortDescription;
    QString mParentBasedName;
};
