#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include "platform/art/MovieClip.h"

// The start-up progress screen. Progress follows the platform's progress reports with a 2 s tween;
// it completes once the application has initialised and the progress has reached its end. It is
// shown from the creation of its art until it has completed and the screens under it are ready.
class CustomPreloader : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(CustomPreloaderBase)
    QML_UNCREATABLE("The application object builds the start-up screen.")
    Q_PROPERTY(double progress READ progress WRITE setProgress NOTIFY progressChanged)
    Q_PROPERTY(QString text READ text NOTIFY progressChanged)
    Q_PROPERTY(bool artCreated READ artCreated NOTIFY artCreatedChanged)
    Q_PROPERTY(bool done READ done NOTIFY doneChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(QString artClassName READ artClassName CONSTANT)
    Q_PROPERTY(double artScale READ artScale NOTIFY artCreatedChanged)
    Q_PROPERTY(double artX READ artX NOTIFY artCreatedChanged)
    Q_PROPERTY(double artY READ artY NOTIFY artCreatedChanged)
public:
    static constexpr int TWEEN_MS = 2000;

    explicit CustomPreloader(QObject* parent = nullptr);

    double progress() const { return _progress; }
    QString text() const;
    bool artCreated() const { return _artCreated; }
    bool done() const { return _done; }
    bool shown() const { return _shown; }
    // The art library's picture of the progress screen, rasterised at the size it is shown.
    static QString artClassName() { return QStringLiteral("MCPreloaderTW"); }
    double artScale() const { return _artScale; }
    double artX() const { return _artX; }
    double artY() const { return _artY; }

    // Makes the art ahead of time, hidden and out of the window, so that its drawings are
    // rasterised while the window is made and the art shown later finds them ready.
    void prepareArt();
    // Once the art on show has its drawings.
    void dropPreparedArt();
    MovieClip* preparedArt() const { return _preparedArt; }

    void reportDownloadProgress(qint64 loaded, qint64 total);
    void reportInitProgress();
    void applicationInitialized();
    void updateShown();
    void connectOnceScreensBuilt();

signals:
    void progressChanged();
    void artCreatedChanged();
    void doneChanged();
    void shownChanged();
    void completed();

private:
    void placeArt();
    void createArt();
    void setProgress(double value);
    void completeWhenReady();

    double _progress = 0;
    bool _artCreated = false;
    bool _initialized = false;
    bool _done = false;
    bool _shown = false;
    double _artScale = 1;
    double _artX = 0;
    double _artY = 0;
    QPointer<MovieClip> _preparedArt;
};
