// The external device library on a core drained by hand: the manager with
// its 50 slots on a store in a temporary folder, a recorder of the signals
// it emits (in emission order), and listeners that hear the manager's and
// the slots' parameters.
#pragma once

#include "RirizOdu/Core/ExternalDeviceManager/DeviceSlotManagerFixture.h"

#include "QVTCommon/Protocol/ExternalDeviceProtocol.h"
#include "RirizOdu/Core/ExternalDevice/ExternalDevice.h"
#include "RirizOdu/Core/ExternalDeviceManager/ExternalDeviceManager.h"

#include <QString>

#include <functional>
#include <string>
#include <vector>

namespace ExternalDeviceFixture
{
namespace P = ExternalDeviceProtocol;

inline std::string SlotName(int slot)
{
    char name[32];
    snprintf(name, sizeof name, "External Device %03d", slot);
    return name;
}

// What the manager asked of its worker, one text per signal.
class cSignalRecorder : public DeviceSlotManagerFixture::cSignalRecorderBase
{
public:
    explicit cSignalRecorder(cExternalDeviceManager &m)
    {
        using M = cExternalDeviceManager;
        const auto direct = Qt::DirectConnection;
        connect(&m, &M::DeviceLocateRequested, this,
                [this](QString n, bool on) { Add("locate " + n + " " + QString::number(on)); }, direct);
        connect(&m, &M::DeviceSetGainRequested, this,
                [this](QString n, UBYTE c, SBYTE g) { Add(QString("gain %1 %2 %3").arg(n).arg(c).arg(g)); }, direct);
        connect(&m, &M::DeviceSetMuteRequested, this,
                [this](QString n, UBYTE c, UBYTE v) { Add(QString("mute %1 %2 %3").arg(n).arg(c).arg(v)); }, direct);
        connect(&m, &M::DeviceSetAudioSourceRequested, this,
                [this](QString n, UBYTE c, sAudioSource s) {
                    Add(QString("source %1 %2 %3:%4").arg(n).arg(c).arg(int(s.mSourceType)).arg(s.mSourceNumber));
                },
                direct);
        connect(&m, &M::DeviceSetAllAudioSourceRequested, this,
                [this](QString n, UBYTE cat, UBYTE count, UBYTE quad, sAudioSource s0, sAudioSource s1,
                       sAudioSource s2, sAudioSource s3) {
                    QString text = QString("restore %1 %2 %3 %4").arg(n).arg(cat).arg(count).arg(quad);
                    for (const sAudioSource &s : {s0, s1, s2, s3})
                        text += QString(" %1:%2").arg(int(s.mSourceType)).arg(s.mSourceNumber);
                    Add(text);
                },
                direct);
        connect(&m, &M::ClearAllUnconnectedAndMutedDevices, this, [this] { Add("clear"); }, direct);
        connect(&m, &M::UnassignAllUnconnectedChannels, this, [this] { Add("unassign unconnected"); }, direct);
        connect(&m, &M::UnassignAllChannels, this, [this] { Add("unassign all"); }, direct);
        connect(&m, &M::RequestingFullStatusUpdate, this, [this](QString n) { Add("full " + n); }, direct);
        connect(&m, &M::SetShureSystemActive, this, [this](bool on) { Add("active " + QString::number(on)); },
                direct);
    }
};
} // namespace ExternalDeviceFixture

class cExternalDeviceTest : public tDeviceSlotManagerTest<cExternalDeviceManager, cExternalDevice,
                                                          ExternalDeviceFixture::cSignalRecorder, 0x50>
{
protected:
    // The library as the next start of the rack finds it; `damage` may
    // change the store before the objects read it.
    void Restart(const std::function<void(cNonVolatileStorageManager &)> &damage = {})
    {
        Stop();
        mStorage = NewStorage();
        if (damage)
            damage(*mStorage);
        Start();
    }

    static std::vector<UWORD> AllDeviceParameters()
    {
        std::vector<UWORD> all;
        for (UWORD p = PARAMETER_BASE; p < PARAMETER_BASE + ExternalDeviceFixture::P::DEVICE_PARAMETERS; ++p)
            all.push_back(p);
        return all;
    }
    void Tick()
    {
        Post(0, ROUTER_HANDLE, ROUTER_HANDLE, M_REG_TICK);
        Drain();
    }
    // A device the stack reports, with its values delivered.
    bool Discover(const char *name, ULONG category, bool connected = true, bool force = false)
    {
        const bool taken = mManager->DeviceDiscovered(QString::fromUtf8(name), category, connected, force);
        Drain();
        return taken;
    }
    // The slot (1-50) whose node name is `name`, or 0.
    int SlotOf(const char *name)
    {
        for (int slot = 1; slot <= ExternalDeviceFixture::P::NUMBER_OF_DEVICES; ++slot)
            if (std::string(Slot(slot).GetNodeName()) == name)
                return slot;
        return 0;
    }
};
