// Feeds a stereo-ready meter container from two meter net objects (left or
// mono, and right) and switches it between mono and stereo. On a switch
// the links are dropped unless the caller asked to keep them; the form
// then links again. GUI thread; drivers are made and deleted under the
// dispatch lock.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QtGUIComponents/JTNetDrivers/MeterWidgetDrivers.h"

#include <QObject>

class cStereoReadyMeterContainer;

class cStereoReadyMeterDriverWrapper : public QObject
{
    Q_OBJECT
public:
    // The drivers are named Name and the stereo suffixes of ChannelStripMeterProtocol.h.
    cStereoReadyMeterDriverWrapper(cStereoReadyMeterContainer *container, const char *name);
    ~cStereoReadyMeterDriverWrapper() override;

    // Remove 0 drops the stored links first; a right parameter of 0 links
    // the left meter only.
    void Link(const char *sourceName, UWORD leftParameter, UWORD rightParameter, UBYTE remove,
              bool keepLinksOnStereoChange);
    void LinkLeft(const char *sourceName, UWORD sourceParameter, UBYTE remove);
    void LinkRight(const char *sourceName, UWORD sourceParameter, UBYTE remove);
    void UnlinkMeters();
    void SetStereo(bool stereo);
    QString GetLeftAudioObjectName() const;
    QString GetRightAudioObjectName() const;
    bool IsLeftLinked() const { return mLeftLink.mLinked; }
    bool IsRightLinked() const { return mRightLink.mLinked; }
    bool IsStereo() const { return mStereo; }

private slots:
    void MeterWidgetAboutToBeDeleted();

private:
    void DeleteDrivers();

    cMeterWidgetDisplayDriver *mLeftDriver = nullptr;
    cMeterWidgetDisplayDriver *mRightDriver = nullptr;
    cStereoReadyMeterContainer *mContainer;
    sMeterLink mLeftLink;
    sMeterLink mRightLink;
    bool mStereo;
    bool mKeepLinks = false;
};
