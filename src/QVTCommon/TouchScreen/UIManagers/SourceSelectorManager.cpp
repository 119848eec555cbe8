/*
 * Creates one client object for each source selector and presents them as a single object that is
 * addressed by selector number. Calls go down through Client(), which checks the number and finds
 * the client; changes come back up as the clients' signals, re-emitted under the same names. The
 * manager keeps no selector data itself, so a getter returns what the client holds at that moment.
 * With a bad number a getter returns a fixed fallback and a setter does nothing.
 */
#include "QVTCommon/TouchScreen/UIManagers/SourceSelectorManager.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/SourceSelectorClient.h"

#include <cstdio>

cSourceSelectorManager::cSourceSelectorManager(const char *rackPrefix, cChannelManager *channels,
                                               const cUINameColourManager *names)
{
    // Both types appear as signal arguments. A queued connection has to copy its arguments by
    // registered type, so the names are registered before any client can emit.
    qRegisterMetaType<UBYTE>("UBYTE");
    qRegisterMetaType<sChannelStripKey>("sChannelStripKey");
    for (int n = 0; n < NUMBER_OF_SOURCE_SELECTORS; ++n)
    {
        char name[64];
        // The client is given the zero-based number while its name counts from one: n = 0 makes
        // "Source Selector Client 1".
        snprintf(name, sizeof(name), "Source Selector Client %d", n + 1);
        mClients[size_t(n)] = MakeNetObject<cSourceSelectorClient>(UBYTE(n), name, rackPrefix, channels, names);
        cSourceSelectorClient *client = mClients[size_t(n)].get();
        // Signal to signal, with no slot between: the selector number in the arguments is the one
        // the client sent.
        connect(client, &cSourceSelectorClient::SourcesChanged, this, &cSourceSelectorManager::SourcesChanged);
        connect(client, &cSourceSelectorClient::OutputChanged, this, &cSourceSelectorManager::OutputChanged);
        connect(client, &cSourceSelectorClient::OutputDescriptionChanged, this,
                &cSourceSelectorManager::OutputDescriptionChanged);
        connect(client, &cSourceSelectorClient::SourcesOnLevelChanged, this,
                &cSourceSelectorManager::SourcesOnLevelChanged);
        connect(client, &cSourceSelectorClient::SourcesChannelNameChanged, this,
                &cSourceSelectorManager::SourcesChannelNameChanged);
        connect(client, &cSourceSelectorClient::SourcesChannelColourChanged, this,
                &cSourceSelectorManager::SourcesChannelColourChanged);
    }
}

// Defaulted here, where the client type is complete; the header only forward-declares it.
cSourceSelectorManager::~cSourceSelectorManager() = default;

cSourceSelectorClient *cSourceSelectorManager::Client(int selector) const
{
    // Checked while still signed: -1 cast to size_t would become a huge index. With twenty
    // selectors, 19 is the last number accepted.
    if (selector < 0 || selector >= NUMBER_OF_SOURCE_SELECTORS)
    {
        ERR_TRACE("SourceSelector %d >= %d", selector, NUMBER_OF_SOURCE_SELECTORS);
        return nullptr;
    }
    // The array keeps ownership, so the pointer must not be deleted by the caller or kept longer
    // than the manager.
    return mClients[size_t(selector)].get();
}

cSourceSelectorClient *cSourceSelectorManager::GetSourceSelectorClient(int selector) const { return Client(selector); }

std::string cSourceSelectorManager::GetObjectName(int selector) const
{
    const cSourceSelectorClient *client = Client(selector);
    return client ? std::string(client->GetName()) : std::string();
}

sChannelStripKey cSourceSelectorManager::GetOutputChannelStripKey(int selector) const
{
    const cSourceSelectorClient *client = Client(selector);
    return client ? client->GetOutputChannelStripKey() : UNUSED_CHANNEL_KEY;
}

QString cSourceSelectorManager::GetOutputDescription(int selector) const
{
    const cSourceSelectorClient *client = Client(selector);
    return client ? client->GetOutputDescription() : QStringLiteral("Unavailable");
}

bool cSourceSelectorManager::InvalidChannelsPresent(int selector) const
{
    const cSourceSelectorClient *client = Client(selector);
    // A bad selector number reads as false here, the same answer as a selector with no invalid
    // channels.
    return client && client->InvalidChannelsPresent();
}

sChannelStripKey cSourceSelectorManager::GetSourceChannelStripKey(int selector, int index) const
{
    const cSourceSelectorClient *client = Client(selector);
    // Only the selector is checked at this level; the index goes to the client as it came.
    return client ? client->GetSourceChannelStripKey(index) : UNUSED_CHANNEL_KEY;
}

QString cSourceSelectorManager::GetSourceChannelName(int selector, int index) const
{
    const cSourceSelectorClient *client = Client(selector);
    return client ? client->GetSourceChannelName(index) : QStringLiteral("Unavailable");
}

UBYTE cSourceSelectorManager::GetSourceChannelColour(int selector, int index) const
{
    const cSourceSelectorClient *client = Client(selector);
    return client ? client->GetSourceChannelColour(index) : UBYTE(0);
}

bool cSourceSelectorManager::CanSetSourceChannelStripKey(int selector, const sChannelStripKey &key) const
{
    const cSourceSelectorClient *client = Client(selector);
    return client && client->CanSetSourceChannelStripKey(key);
}

void cSourceSelectorManager::SetOutputChannelStripKey(int selector, const sChannelStripKey &key)
{
    // No signal is emitted from the setters here. Listeners hear of a change only when the client
    // itself signals it.
    if (cSourceSelectorClient *client = Client(selector))
        client->UISetOutputChannelStripKey(key);
}

void cSourceSelectorManager::SetSourceChannelStripKey(int selector, int index, const sChannelStripKey &key,
                                                      bool takeNameAndColour)
{
    if (cSourceSelectorClient *client = Client(selector))
        client->UISetSourceChannelStripKey(index, key, takeNameAndColour);
}

void cSourceSelectorManager::SwapSourceChannelStripKey(int selector, int first, int second)
{
    // Both positions belong to the same selector; there is no swap between two selectors.
    if (cSourceSelectorClient *client = Client(selector))
        client->UISwapSourceChannelStripKey(first, second);
}

void cSourceSelectorManager::SetSourceChannelName(int selector, int index, const QString &text)
{
    if (cSourceSelectorClient *client = Client(selector))
        client->UISetSourceChannelName(index, text);
}

void cSourceSelectorManager::SetSourceChannelColour(int selector, int index, UBYTE colour)
{
    if (cSourceSelectorClient *client = Client(selector))
        client->UISetSourceChannelColour(index, colour);
}

void cSourceSelectorManager::NewMixerConfiguration(const sMixerConfigurationSettings &configuration)
{
    // The pointers are used without a check because the constructor fills every slot of the array.
    for (const tNetObjectPtr<cSourceSelectorClient> &client : mClients)
        client->NewMixerConfiguration(configuration);
}
