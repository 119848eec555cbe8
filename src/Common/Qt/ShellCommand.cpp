#include "Common/Qt/ShellCommand.h"

namespace
{
bool ReportUnsupported(int *exitCode, std::string *output, std::string *error)
{
    if (exitCode)
        *exitCode = 1;
    if (output)
        output->clear();
    if (error)
        *error = "RunShellCommand only supported on Linux";
    return false;
}
} // namespace

bool StartRunShellCommandChildProcess()
{
    return true;
}

bool RunShellCommand(const std::string &, int *exitCode, std::string *output, std::string *error, bool, int)
{
    return ReportUnsupported(exitCode, output, error);
}

bool GetShellCommandOutput(int *exitCode, std::string *output, std::string *error, int)
{
    return ReportUnsupported(exitCode, output, error);
}

bool CheckShellCommand(int, bool)
{
    return false;
}
