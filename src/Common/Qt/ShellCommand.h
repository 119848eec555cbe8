// Shell commands as the console software asks for them. This desktop build
// runs none: every call reports failure through its results.
#pragma once

#include <string>

bool StartRunShellCommandChildProcess();
// Each result is written only when its pointer is given. The flag and slot
// are accepted for the console interface and not used here.
bool RunShellCommand(const std::string &command, int *exitCode = nullptr, std::string *output = nullptr,
                     std::string *error = nullptr, bool flag = true, int slot = 0);
bool GetShellCommandOutput(int *exitCode, std::string *output, std::string *error, int slot);
bool CheckShellCommand(int slot, bool flag);
