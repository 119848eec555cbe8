// Display names of the soft-key functions: English source texts, translated
// when looked up.
#pragma once

class QString;

// Carried as one byte in messages and non-volatile memory; 18 has no name.
enum eSoftFunction : int
{
    NUMBER_OF_SOFT_FUNCTIONS = 46
};

extern const QString SOFTKEY_FUNCTION_NAMES[NUMBER_OF_SOFT_FUNCTIONS];

extern const char *const SOFTKEY_FUNCTION_NAMES_CONTEXT; // "Softkey function names"
