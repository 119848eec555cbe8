// Checks the compressor page's six rotary tables: every pair of
// neighbouring entries that does not rise is traced, since a stepped
// rotary over such a table would answer inconsistently. Nothing in the
// running program needs it; a test or a bench may make one.
#pragma once

class cCompLookupDiagnostics
{
public:
    cCompLookupDiagnostics() = default;
    virtual ~cCompLookupDiagnostics() = default;

    // 76 output, 76 input, 76 release, 76 attack, Bruvik release, Bruvik
    // input gain, in that order.
    void DiagnoseAll() const;
};
