// Owns one object of every remote parameter link class and drives them as
// one: it switches the editor's local follow-on actions off, lets every
// link queue its commands in a fixed order, rebuilds the links that depend
// on the mixer or input configuration, and makes the metering links once
// every other link is made. Deleting it queues no removal of links.
// GUI thread.
#pragma once

#include <memory>
#include <string>
#include <vector>

class cRemoteOptionCardManager;
class cRemoteParameterLink;

class cRemoteParameterLinkManager
{
public:
    // The option card links take the cards the manager holds now.
    explicit cRemoteParameterLinkManager(cRemoteOptionCardManager *optionCardManager = nullptr);
    virtual ~cRemoteParameterLinkManager();
    cRemoteParameterLinkManager(const cRemoteParameterLinkManager &) = delete;
    cRemoteParameterLinkManager &operator=(const cRemoteParameterLinkManager &) = delete;

    // Under the dispatch lock: suppresses the local rack's follow-on actions
    // (and the local surface's when surfaceConnected) and queues every
    // static and configuration-dependent link. Every command is queued when
    // it returns, so the caller can count them on the system builder.
    void CreateAssignments(const std::string &rackPrefix, const std::string &surfacePrefix, bool localIsMaster,
                           bool surfaceConnected);
    // Under the dispatch lock: the metering links only.
    void CreateMeteringAssignments(const std::string &rackPrefix, const std::string &surfacePrefix,
                                   bool localIsMaster);

    void RemoveInputConfigDependentAssignments();
    void CreateInputConfigDependentAssignments();
    void RemoveMixerConfigDependentAssignments();
    void CreateMixerConfigDependentAssignments();

    void ReEnableSurpressedLocalLinks();
    void ReEnableSurpressedSurfaceLinks();

    const std::vector<std::unique_ptr<cRemoteParameterLink>> &GetLinks() const { return mLinks; }

private:
    std::vector<std::unique_ptr<cRemoteParameterLink>> mLinks;
    std::unique_ptr<cRemoteParameterLink> mChannelGangingLink; // made before every other link
    std::unique_ptr<cRemoteParameterLink> mIPCtlrLink; // made after the ganging, before the list
    std::unique_ptr<cRemoteParameterLink> mMeteringLink;
};
