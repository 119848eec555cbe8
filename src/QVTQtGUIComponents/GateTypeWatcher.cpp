/*
 * Starts the shared type watcher with INITIAL_TYPE as its first type.
 */
#include "QVTQtGUIComponents/GateTypeWatcher.h"

cGateTypeWatcher::cGateTypeWatcher(const char *name, QObject *parent)
    : cDynamicsTypeWatcher(name, INITIAL_TYPE, parent)
{
}

cGateTypeWatcher::~cGateTypeWatcher() = default;
