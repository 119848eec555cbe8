/*
 * Runs Diagnose on six shared lookup tables, one after the other, through their addresses, so no
 * table is copied for the check.
 */
#include "TouchScreen/Forms/Processing/Compressor/CompLookupDiagnostics.h"

#include "Common/Misc/NonLinearLookup.h"
#include "Constants/CompressorModelTables.h"

void cCompLookupDiagnostics::DiagnoseAll() const
{
    for (const cNonLinearLookup *lookup :
         {&PeakLimiter76OutputLookup(), &PeakLimiter76InputLookup(), &PeakLimiter76ReleaseLookup(),
          &PeakLimiter76AttackLookup(), &BruvikCompReleaseLookup(), &BruvikCompInGainLookup()})
        lookup->Diagnose();
}
