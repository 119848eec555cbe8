// The one failure channel of the program: every part reports errors,
// notifications, history entries and diagnostics through these calls, then
// returns early or returns a safe value. Any thread may trace at any time.
#pragma once

#define JT_PRINTF_FORMAT(fmt, args) __attribute__((format(printf, fmt, args)))

// Text is cut at 511 characters. Lines go to stdout under one mutex; all but
// DebugTrace are also filed with the event logger when one is installed.
void DebugTrace(const char *file, int line, const char *function, const char *format, ...) JT_PRINTF_FORMAT(4, 5);
void DebugErrTrace(const char *file, int line, const char *function, const char *format, ...) JT_PRINTF_FORMAT(4, 5);
void DebugNotifTrace(const char *file, int line, const char *function, const char *format, ...) JT_PRINTF_FORMAT(4, 5);
void DebugHistoryTrace(const char *file, int line, const char *function, const char *format, ...) JT_PRINTF_FORMAT(4, 5);
void DebugDiagnosticTrace(const char *file, int line, const char *function, const char *format, ...) JT_PRINTF_FORMAT(4, 5);

// Identical error lines from one place are held back after the first few of
// each second. This forgets every line followed so far, counts held back
// included, so that a check which counts the lines one refusal writes sees
// them whatever was traced in the second before it.
void ForgetRepeatedTraces();

#define TRACE(...) DebugTrace(__FILE__, __LINE__, __func__, __VA_ARGS__)
#define ERR_TRACE(...) DebugErrTrace(__FILE__, __LINE__, __func__, __VA_ARGS__)
#define NOTIF_TRACE(...) DebugNotifTrace(__FILE__, __LINE__, __func__, __VA_ARGS__)
#define HISTORY_TRACE(...) DebugHistoryTrace(__FILE__, __LINE__, __func__, __VA_ARGS__)
#define DIAGNOSTIC_TRACE(...) DebugDiagnosticTrace(__FILE__, __LINE__, __func__, __VA_ARGS__)
