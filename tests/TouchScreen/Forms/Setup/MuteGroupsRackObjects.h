// What the tests of screens that hold the mute groups page share: the
// rack objects the page's switches and entries link to, made once the
// links are queued (the system builder looks for them again on its ticks).
#pragma once

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SystemBuilder.h"
#include "QVTCommon/Protocol/DCALevelsAndMutesProtocol.h"
#include "TouchScreen/Forms/Routing/RoutingSendData.h"
#include "TouchScreen/Forms/Setup/MuteGroups/MuteGroupsForm.h"
#include "TouchScreen/Forms/Setup/MuteGroups/MuteGroupsQuickWidget.h"

#include "Support/CoreHarness.h"
#include "Support/WaitLimits.h"

#include <QElapsedTimer>

#include <memory>
#include <set>
#include <string>
#include <vector>

// The rack objects a mute groups page links its switches and entries to,
// made once the links are queued: the builder retries them until then.
class cRackObjects
{
public:
    // The probe standing for a rack object, once provided; null before.
    cProbe *Find(const std::string &name) const
    {
        for (const auto &probe : mProbes)
            if (probe->GetName() == name)
                return probe.get();
        return nullptr;
    }
    ~cRackObjects()
    {
        cSyscallPollLocker lock;
        mProbes.clear();
    }
    void Provide(const cMuteGroupsForm *page)
    {
        if (page == nullptr)
            return;
        std::set<std::string> names{DCALevelsAndMutesProtocol::OBJECT_NAME};
        for (int tab = 0; tab < cMuteGroupsQuickWidget::NUMBER_OF_TABS; ++tab)
            for (const cRoutingSendData *entry : page->GetQuickWidget()->GetEntries(tab))
                if (!entry->GetLinkedObjectName().empty())
                    names.insert(entry->GetLinkedObjectName());
        {
            cSyscallPollLocker lock;
            for (const std::string &name : names)
                if (mNames.insert(name).second)
                    mProbes.emplace_back(new cProbe(name.c_str(), 0xE000));
        }
        // The builder looks for a missing object again on its ticks.
        QElapsedTimer waited;
        waited.start();
        while (gSystemBuilder != nullptr && gSystemBuilder->IsBusy() && waited.elapsed() < WaitLimits::ConditionMs())
            cCoreRunner::Tick();
    }

private:
    std::set<std::string> mNames;
    std::vector<std::unique_ptr<cProbe>> mProbes;
};
