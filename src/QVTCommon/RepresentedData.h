// A table of values that a stepping control offers: the parameter values in
// display order, the text shown for each, and how many there are. The
// record does not own the arrays; whoever builds the table keeps them alive
// (and may change their contents in place) for as long as the record lives.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

class QString;

struct sRepresentedData
{
    const UWORD *mValues;
    const QString *mTexts;
    UWORD mCount;
};
