// The touch screen's mirror of the rack's follow-pan list, "<screen prefix>
// UI Follow Pan Settings". Linked both ways to the rack's list with sync, so
// it holds the rack's list from the start; a list that arrives is announced
// to the GUI thread, and a list set here goes to the rack.
//
// The list is read and written on both threads, under the object's mutex.
#pragma once

#include "QVTCommon/RirizOdu/FollowPanSettingsBase.h"

#include <QMutex>
#include <QObject>

class cUIFollowPanSettings : public QObject, public cFollowPanSettingsBase
{
    Q_OBJECT
public:
    // GUI thread, holding the dispatch lock. `screenType` gives the prefix.
    explicit cUIFollowPanSettings(int screenType, QObject *parent = nullptr);

    // Queues the link with the rack's list named by the rack prefix.
    void LinkToStagebox();

    tFollowPanSettings GetFollowPanSettings() const;
    // Makes the list the given one and sends it on.
    void SetSettings(const tFollowPanSettings &settings);
    void InformOtherObjectsOfSettingsChange();

    void EntrypointMessage(cJTNetMessage &message) override;

signals:
    // From the dispatch thread, after a list arrived whole.
    void SettingsChangedViaJTNetMessage();

private:
    void SetFromJTNetMessage(const cJTNetMessage &message);

    mutable QMutex mMutex;
    tFollowPanSettings mFollowPanSettings;
};
