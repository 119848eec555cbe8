/*
 * Holds just the base's constructor and destructor; accessors are pure virtual.
 */
#include "QVTCommon/TouchScreen/UIManagers/SocketInterface.h"

cSocketInterface::cSocketInterface(QObject *parent) : QObject(parent) {}

cSocketInterface::~cSocketInterface() = default;
