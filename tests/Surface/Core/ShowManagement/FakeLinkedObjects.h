// Stand-ins for the objects that the mirrors of a show link to: each holds a
// value per parameter, answers a sync link with it, records what reaches
// its parameters and can change a value as if a control had moved.
#pragma once

#include "QVTCommon/Protocol/AutoMicMixerProtocol.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/ChannelObjectNames.h"
#include "QVTCommon/Protocol/DCALevelsAndMutesProtocol.h"
#include "QVTCommon/Protocol/MainPAFLGainsProtocol.h"
#include "QVTCommon/Protocol/PreAmpOptionProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/Protocol/TFTSoftRotaryProtocol.h"
#include "QVTCommon/Protocol/TalkbackSettingsProtocol.h"
#include "Support/CoreHarness.h"

#include <QString>

#include <map>
#include <memory>
#include <string>
#include <vector>

class cFakeLinkedObject : public cNetObject
{
public:
    // Parameters without a value of their own answer `defaultWidth` zero bytes.
    cFakeLinkedObject(const std::string &name, UWORD parameters, int defaultWidth = 1)
        : cNetObject(name.c_str(), parameters), mDefaultWidth(defaultWidth)
    {
    }
    ~cFakeLinkedObject() override
    {
        cSyscallPollLocker lock;
        Unregister();
    }

    void EntrypointMessage(cJTNetMessage &message) override
    {
        if (message.mMethod < PARAMETER_BASE)
        {
            cNetObject::EntrypointMessage(message);
            return;
        }
        std::vector<UBYTE> payload(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
        QMutexLocker lock(&mMutex);
        mValues[message.mMethod] = payload;
        mReceived.push_back({message.mConnectionId, message.mSource, message.mMethod, payload});
    }
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override
    {
        std::vector<UBYTE> value;
        {
            QMutexLocker lock(&mMutex);
            auto found = mValues.find(sourceMethod);
            value = found != mValues.end() ? found->second : std::vector<UBYTE>(size_t(mDefaultWidth), 0);
            ++mSyncs;
        }
        mMessage.SetLength(UWORD(value.size()));
        for (size_t i = 0; i < value.size(); ++i)
            mMessage.SetDataBufferUBYTE(value[i], int(i));
        SendReply(connectionId, handle, destinationMethod);
    }

    // Call under the dispatch lock or before the links are made.
    void Set(UWORD method, std::vector<UBYTE> value)
    {
        QMutexLocker lock(&mMutex);
        mValues[method] = std::move(value);
    }
    // A change from a control: stored and told to the listeners.
    void Change(UWORD method, const std::vector<UBYTE> &value)
    {
        cSyscallPollLocker poll;
        Set(method, value);
        cJTNetMessage message(UWORD(value.size()));
        message.mConnectionId = 0xFFFF;
        message.mSource = 0xFFFF;
        message.mMethod = method;
        message.SetLength(UWORD(value.size()));
        for (size_t i = 0; i < value.size(); ++i)
            message.SetDataBufferUBYTE(value[i], int(i));
        InformOtherObjects(message);
    }
    std::vector<sReceived> Take()
    {
        QMutexLocker lock(&mMutex);
        std::vector<sReceived> taken;
        taken.swap(mReceived);
        return taken;
    }
    int Syncs()
    {
        QMutexLocker lock(&mMutex);
        return mSyncs;
    }

private:
    QMutex mMutex;
    int mDefaultWidth;
    std::map<UWORD, std::vector<UBYTE>> mValues;
    std::vector<sReceived> mReceived;
    int mSyncs = 0;
};

// Every object the mirrors of a show link to with an empty rack prefix and a
// mixer configuration without mixes, so that their links are all made and
// every mirror is filled. Create and destroy under the dispatch lock.
struct sFakeShowLinkedObjects
{
    sFakeShowLinkedObjects()
    {
        auto add = [this](const std::string &name, UWORD parameters, int width = 1) {
            mObjects.push_back(std::make_unique<cFakeLinkedObject>(name, parameters, width));
            return mObjects.back().get();
        };
        add(AutoMicMixerProtocol::RACK_OBJECT_NAME, 1174);
        add(TFTSoftRotaryProtocol::SOFT_ROTARIES_CONTROL_MANAGER_NAME, 8);
        add(SurfaceObjectNames::MCA_ACTIVATION_MANAGER, 28);
        add(PreAmpOptionProtocol::OBJECT_NAME, 128);
        add(ChannelMapperProtocol::OBJECT_NAME, 390);
        add(DCALevelsAndMutesProtocol::OBJECT_NAME, 788);
        add("Monitor Mixer", 14, 2);
        add(MainPAFLGainsProtocol::OBJECT_NAME, 130, 2);
        add(TalkbackSettingsProtocol::SURFACE_SETTINGS_NAME, 2);
        add(TalkbackSettingsProtocol::RACK_ATTENUATOR_NAME, 4, 2);
        add(RackObjectNames::FOLLOW_PAN_SETTINGS, 2, 0);
        for (int n = 1; n <= 128; ++n)
        {
            add(QString::asprintf("Processing Ordering Select, Input Channel %02d", n).toStdString(), 1);
            add(QString::asprintf(ChannelObjectNames::INPUT_DIGITAL_ATTENUATOR, n).toStdString(), 4);
        }
        for (int n = 1; n <= 8; ++n)
            add(QString::asprintf("External Talk To PAFL Digital Attenuator %02d", n).toStdString(), 4, 2);
    }
    cFakeLinkedObject *Find(const std::string &name) const
    {
        for (const auto &object : mObjects)
            if (name == object->GetName())
                return object.get();
        return nullptr;
    }
    std::vector<std::unique_ptr<cFakeLinkedObject>> mObjects;
};
