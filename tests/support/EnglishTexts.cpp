#include "EnglishTexts.h"

#include "FakeServer.h"
#include "locals/SLocals.h"

#include <QSignalSpy>

bool chooseEnglish(FakeServer& server)
{
    if (!server.serveContentLocales())
        return false;
    SLocals* locals = SLocals::getInstance();
    QSignalSpy complete(locals, &SLocals::complete);
    locals->loadLocals(server.httpBase() + QStringLiteral("/tidewarden/assets/locale/locals.xml"));
    if (!complete.wait())
        return false;
    QSignalSpy change(locals, &SLocals::change);
    locals->setSelectedId(QStringLiteral("en_US"));
    return (change.count() > 0 || change.wait()) && locals->selectedId() == QStringLiteral("en_US");
}
