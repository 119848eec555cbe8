// "Active Input Channel Manager": the user interface's mirror of which of
// its four sources (A to D, or none: the alternative-source function off)
// each of the 128 inputs takes, as the rack's "Channel Mapper" holds it. It
// tells the channels and screens of every change and sends the user's
// choices to the mapper; the stored state follows the mapper's reports.
// Messages arrive on the dispatch thread and are applied on the manager's
// own (GUI) thread, where the state is read and written without a lock.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/ChannelMapperBase.h"

#include <QObject>

#include <array>
#include <string>

class cActiveInputChannelManager : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static const char *const OBJECT_NAME; // "Active Input Channel Manager"
    static constexpr int NUMBER_OF_INPUT_CHANNELS = 128;

    // Caller holds the dispatch lock.
    explicit cActiveInputChannelManager(const char *name = OBJECT_NAME);
    ~cActiveInputChannelManager() override;

    // Queues the three links to the mapper named by `rackPrefix` followed
    // by "Channel Mapper". Caller holds the dispatch lock.
    void CreateAssignments(const std::string &rackPrefix);

    void EntrypointMessage(cJTNetMessage &message) override;

    // 0 for an input past 127.
    eActiveInputSource GetActiveInputSource(UBYTE inputChannel) const;
    bool IsAnyABCDInputsActive() const;
    bool AreAllABCDInputsActive() const;

    // The user's changes, sent through the manager's own handler.
    void UIEnableAllActiveInputSource();
    void UIDisableAllActiveInputSource();
    void UISetAllActiveInputSource(eActiveInputSource source);
    void UISetActiveInputSource(eActiveInputSource source, UBYTE inputChannel);

    void ActiveInputChannelSources(cJTNetMessage &message);

signals:
    void ActiveInputChannelUpdated(UBYTE InputChannel, eActiveInputSource ActiveInputSource);
    void InputABCDUpdate(UBYTE InputChannel, bool Active);
    void AnyInputABCDUpdate(bool Active);
    void AllInputABCDUpdate(bool Active);

private:
    void NetworkSet(UBYTE inputChannel, eActiveInputSource source);
    void SendToSelf(UWORD parameter, const UBYTE *bytes, int length);

    std::array<eActiveInputSource, NUMBER_OF_INPUT_CHANNELS> mSources{};
};
