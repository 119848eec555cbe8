// The screens' twenty source selector clients ("Source Selector Client 1"
// to "20", mirroring the rack's "Source Select Controller 01" to "20"),
// with their signals passed on one to one. Every call names the selector
// first; a number above 19 is traced and answered with a neutral value.
// GUI thread.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Protocol/SourceSelectorProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

#include <QObject>
#include <QString>

#include <array>
#include <memory>
#include <string>

class cChannelManager;
class cSourceSelectorClient;
class cUINameColourManager;

class cSourceSelectorManager : public QObject
{
    Q_OBJECT

public:
    static constexpr int NUMBER_OF_SOURCE_SELECTORS = SourceSelectorProtocol::NUMBER_OF_CONTROLLERS;

    // Takes the dispatch lock itself. The clients take a source's name and
    // colour from `names`, which outlives them.
    explicit cSourceSelectorManager(const char *rackPrefix = "", cChannelManager *channels = nullptr,
                                    const cUINameColourManager *names = nullptr);
    ~cSourceSelectorManager() override;

    cSourceSelectorClient *GetSourceSelectorClient(int selector) const;
    std::string GetObjectName(int selector) const;
    sChannelStripKey GetOutputChannelStripKey(int selector) const;
    QString GetOutputDescription(int selector) const;
    bool InvalidChannelsPresent(int selector) const;
    sChannelStripKey GetSourceChannelStripKey(int selector, int index) const;
    QString GetSourceChannelName(int selector, int index) const;
    UBYTE GetSourceChannelColour(int selector, int index) const;
    bool CanSetSourceChannelStripKey(int selector, const sChannelStripKey &key) const;

    void SetOutputChannelStripKey(int selector, const sChannelStripKey &key);
    void SetSourceChannelStripKey(int selector, int index, const sChannelStripKey &key, bool takeNameAndColour);
    void SwapSourceChannelStripKey(int selector, int first, int second);
    void SetSourceChannelName(int selector, int index, const QString &text);
    void SetSourceChannelColour(int selector, int index, UBYTE colour);

    void NewMixerConfiguration(const sMixerConfigurationSettings &configuration);

signals:
    void SourcesChanged(UBYTE SourceSelectorNumber);
    void OutputChanged(UBYTE SourceSelectorNumber, sChannelStripKey OutputChannel);
    void OutputDescriptionChanged(UBYTE SourceSelectorNumber, QString OutputDescription);
    void SourcesOnLevelChanged(UBYTE SourceSelectorNumber, UBYTE SourceNumber);
    void SourcesChannelNameChanged(UBYTE SourceSelectorNumber, UBYTE SourceNumber);
    void SourcesChannelColourChanged(UBYTE SourceSelectorNumber, UBYTE SourceNumber);

private:
    // Null, with a trace, for a number out of range.
    cSourceSelectorClient *Client(int selector) const;

    std::array<tNetObjectPtr<cSourceSelectorClient>, NUMBER_OF_SOURCE_SELECTORS> mClients;
};
