// The fuzz targets run the core without links: the connection table never
// exists, so every remote send is dropped and no host is found.
#include "JTNet/QT/NetworkConnection.h"

cNetworkConnection *cNetworkConnection::Instance()
{
    return nullptr;
}
