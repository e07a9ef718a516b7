// Linked into the probe build of the client only: when TW_PROBE is set, the probe is created with
// the application object, before the client's own start-up runs.
#include "ClientProbe.h"
#include "ProcessProbe.h"

#include <QCoreApplication>

namespace {
void installClientProbe()
{
    if (ProcessProbe::requested())
        new ClientProbe(QCoreApplication::instance());
}
}

Q_COREAPP_STARTUP_FUNCTION(installClientProbe)
