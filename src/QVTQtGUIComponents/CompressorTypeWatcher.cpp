/*
 * Only forwards the name, the initial type and the parent to the base.
 */
#include "QVTQtGUIComponents/CompressorTypeWatcher.h"

cCompressorTypeWatcher::cCompressorTypeWatcher(const char *name, QObject *parent)
    : cDynamicsTypeWatcher(name, INITIAL_TYPE, parent)
{
}

cCompressorTypeWatcher::~cCompressorTypeWatcher() = default;
