/*
 * Serves the dictionary files, has the client load them and then selects a locale, waiting for
 * each step.
 */
#include "EnglishTexts.h"

#include "FakeServer.h"
#include "locals/SLocals.h"

#include <QSignalSpy>

bool chooseEnglish(FakeServer& server)
{
    return chooseLocale(server, QStringLiteral("en_US"));
}

bool chooseLocale(FakeServer& server, const QString& id)
{
    if (!server.serveContentLocales())
        return false;
    SLocals* locals = SLocals::getInstance();
    QSignalSpy complete(locals, &SLocals::complete);
    locals->loadLocals(server.httpBase() + QStringLiteral("/tidewarden/assets/locale/locals.xml"));
    if (!complete.wait())
        return false;
    QSignalSpy change(locals, &SLocals::change);
    locals->setSelectedId(id);
    // The change may be signalled inside setSelectedId() or later, so the spy's count is looked at
    // before waiting.
    return (change.count() > 0 || change.wait()) && locals->selectedId() == id;
}
