// Where traces are filed besides stdout. The core owns no event log: the
// application's logger installs a sink here, and until one is installed the
// filed texts go to the Qt debug output.
#pragma once

enum class eTraceSinkLevel
{
    HISTORY = 0,
    NOTIFICATION = 1,
    ERROR = 2,
    EVENT = 3
};

// Called on the tracing thread with the text to file; must not block and
// must not trace. The text lives only for the call.
using TraceSinkFunction = void (*)(eTraceSinkLevel level, const char *text);

// Installs (or, with null, withdraws) the sink. Any thread; the next trace
// uses the new sink.
void SetTraceSink(TraceSinkFunction sink);
