// Keeps a gain-reduction history for every channel's dynamics all the time,
// so that a compressor or gate page opened later still shows the past: one
// compressor and one gate collector per input, one compressor collector
// per mix bus. Each collector is a meter net object fed by the user
// interface's metering repeater and told by the processor's intermediate
// whether it is in use. The collectors are rebuilt when the rack's input
// or mixer configuration changes, and a page's histogram widget is moved
// from one channel's collector to another's when the page changes channel.
//
// The application makes the one instance once the rack has answered and
// installs it; a page that finds none shows no history (the first request
// traces "not wired: histogram manager").
//
// GUI thread. NewInputConfiguration and NewMixerConfiguration may be
// called on any thread: the rebuild runs on the manager's own thread.
#pragma once

#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/MixerConfigurationSettings.h"

#include <QObject>

#include <array>
#include <functional>
#include <memory>
#include <string>

class cChannel;
class cHistogramDriverQObject;
class cHistogramWidget;

class cHistogramManager : public QObject
{
    Q_OBJECT
public:
    static constexpr int NUMBER_OF_INPUTS = 128;
    static constexpr int NUMBER_OF_MIXES = 64;
    static constexpr int HISTORY_LENGTH = 500;

    // Where the rack's objects are and how it is configured now.
    struct sSetup
    {
        // The linked rack's object-name prefix at each rebuild; none gives ""
        // (the rack in this process).
        std::function<std::string()> mRackPrefix;
        std::function<sInputConfigurationSettings()> mInputConfiguration;
        std::function<sMixerConfigurationSettings()> mMixerConfiguration;
    };

    // Makes every collector and links those the configuration uses. Without
    // a configuration the collectors stay unlinked (traced once).
    explicit cHistogramManager(sSetup setup = {});
    ~cHistogramManager() override;

    // The installed instance, or null (traced once).
    static cHistogramManager *Instance();
    // Takes over the instance; null removes it.
    static void Install(std::unique_ptr<cHistogramManager> manager);
    static bool IsInstalled();

    // Any thread: the rack's configuration changed.
    void NewInputConfiguration();
    void NewMixerConfiguration(bool showRecall);

    void ConnectCompWidget(cHistogramWidget *widget, cChannel *previous, cChannel *current);
    void ConnectGateWidget(cHistogramWidget *widget, cChannel *previous, cChannel *current);

    // The widget last moved and the channel it now follows.
    cHistogramWidget *GetCompWidget() const { return mCompWidget; }
    cChannel *GetCompChannel() const { return mCompChannel; }
    cHistogramWidget *GetGateWidget() const { return mGateWidget; }
    cChannel *GetGateChannel() const { return mGateChannel; }

    // Collector k (0-based), or null outside the range.
    cHistogramDriverQObject *GetInputCompCollector(int input) const;
    cHistogramDriverQObject *GetInputGateCollector(int input) const;
    cHistogramDriverQObject *GetMixCompCollector(int mix) const;

signals:
    void InputConfigurationChanged();
    void MixerConfigurationChanged();

public slots:
    void CreateInputHistograms();
    void CreateMixOutputHistograms();

private:
    void LinkMixOutputHistogram(int bus, const std::string &rackPrefix);
    std::string RackPrefix() const;
    cHistogramDriverQObject *CompCollectorOf(const cChannel *channel) const;
    cHistogramDriverQObject *GateCollectorOf(const cChannel *channel) const;
    // Moves the widget off `previous` and onto `next` (either may be null).
    static void Disconnect(cHistogramDriverQObject *collector, cHistogramWidget *widget);
    static void Connect(cHistogramDriverQObject *collector, cHistogramWidget *widget);

    sSetup mSetup;
    std::array<cHistogramDriverQObject *, NUMBER_OF_INPUTS> mInputCompHistograms{};
    std::array<cHistogramDriverQObject *, NUMBER_OF_INPUTS> mInputGateHistograms{};
    std::array<cHistogramDriverQObject *, NUMBER_OF_MIXES> mMixCompHistograms{};

    cHistogramWidget *mCompWidget = nullptr;
    cChannel *mCompChannel = nullptr;
    cHistogramWidget *mGateWidget = nullptr;
    cChannel *mGateChannel = nullptr;
};
