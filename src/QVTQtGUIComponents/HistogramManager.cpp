#include "QVTQtGUIComponents/HistogramManager.h"

#include "JTNet/Core/NotWiredTrace.h"

namespace HistogramManagerDetail
{
std::unique_ptr<cHistogramManager> &Installed()
{
    static std::unique_ptr<cHistogramManager> manager;
    return manager;
}

cNotWiredTrace &NotWired()
{
    static cNotWiredTrace trace;
    return trace;
}
} // namespace HistogramManagerDetail

cHistogramManager::cHistogramManager() = default;

cHistogramManager::~cHistogramManager() = default;

cHistogramManager *cHistogramManager::Instance()
{
    using namespace HistogramManagerDetail;
    cHistogramManager *manager = Installed().get();
    if (manager == nullptr)
        NotWired().Trace("histogram manager");
    return manager;
}

void cHistogramManager::Install(std::unique_ptr<cHistogramManager> manager)
{
    HistogramManagerDetail::Installed() = std::move(manager);
}

void cHistogramManager::ConnectCompWidget(cHistogramWidget *widget, cChannel *, cChannel *current)
{
    mCompWidget = widget;
    mCompChannel = current;
}

void cHistogramManager::ConnectGateWidget(cHistogramWidget *widget, cChannel *, cChannel *current)
{
    mGateWidget = widget;
    mGateChannel = current;
}
