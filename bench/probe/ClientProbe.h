#pragma once

#include <QObject>

class ProcessProbe;
class QQuickItem;

// The probe of the real client: it reports the first frame that shows the progress screen's
// picture ("picture"), and ready is the lobby on show (a frame drawn without the progress
// screen) with the texts applied and the connection authenticated (modes startup and idle), or a
// restored game on the battle screen (modes gameidle and battle, against the bench's game
// server). A restored game without the battle's widgets on screen is reported as "battle absent".
class ClientProbe : public QObject
{
    Q_OBJECT
public:
    explicit ClientProbe(QObject* parent = nullptr);

private:
    bool wantsGame() const;
    void openScreen();
    void openOtherScreen(const QString& mode);
    void showQuestsAlone();
    void raiseTops();
    void watchState();
    void watchScreensDrawn();
    void checkReady();
    void waitForBattle(int attemptsLeft);
    QQuickItem* findItem(QQuickItem* root, const char* className) const;
    // Whether the progress screen's picture is in the scene, seen.
    bool progressPictureSeen() const;
    // The pictures of the art library that are playing, by class name, and whether each is seen.
    QByteArray playingClips() const;
    static QByteArray clipName(const QQuickItem* clip);

    ProcessProbe* _probe;
    bool _screensDrawn = false;
    bool _ready = false;
};
