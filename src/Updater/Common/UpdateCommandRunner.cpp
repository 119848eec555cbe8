#include "Updater/Common/UpdateCommandRunner.h"

#include "JTNet/Core/Trace.h"

#include <atomic>

namespace UpdateCommandRunnerDetail
{
class cRefusingRunner : public cUpdateCommandRunner
{
public:
    sUpdateCommandResult Run(const sUpdateCommand &, bool) override
    {
        if (!mTraced.exchange(true))
            TRACE("not wired: update command runner (this program runs no system commands)");
        sUpdateCommandResult result;
        result.mError = "no command runner";
        return result;
    }

private:
    std::atomic<bool> mTraced{false};
};

cRefusingRunner gRefusingRunner;
std::atomic<cUpdateCommandRunner *> gRunner{nullptr};
} // namespace UpdateCommandRunnerDetail

QString sUpdateCommand::ToText() const
{
    QStringList parts{mProgram};
    parts += mArguments;
    return parts.join(QLatin1Char(' '));
}

void cUpdateCommandRunner::Install(cUpdateCommandRunner *runner) { UpdateCommandRunnerDetail::gRunner = runner; }

cUpdateCommandRunner &cUpdateCommandRunner::Current()
{
    cUpdateCommandRunner *runner = UpdateCommandRunnerDetail::gRunner.load();
    return runner ? *runner : UpdateCommandRunnerDetail::gRefusingRunner;
}
