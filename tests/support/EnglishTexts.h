#pragma once

#include <QString>

class FakeServer;

// Loads the content's dictionary from the server and chooses English, so that server texts are
// read for "en_US". Returns whether the texts were applied.
bool chooseEnglish(FakeServer& server);
// The same with the locale of that id ("en_US", "ru_RU").
bool chooseLocale(FakeServer& server, const QString& id);
