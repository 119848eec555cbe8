// A hook that the program is meant to fill but that nothing filled yet: the
// caller keeps its old behaviour and says so, once per hook and owner, with
// the notification "not wired: <hook>". A hook named here is a gap the next
// change must close, not a choice.
#pragma once

#include <QMutex>

#include <set>
#include <string>

class cNotWiredTrace
{
public:
    // Any thread. Traces the first call for each hook name only.
    void Trace(const char *hook);

private:
    QMutex mMutex;
    std::set<std::string> mTraced; // guarded by mMutex
};

// Traces "not wired: <hook>" every time it is called.
void TraceNotWired(const char *hook);
