#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <limits>

class FramePace;
class MovieClip;

// The bar of one side's turn clock: the picture "progress_bar_time", whose child clip
// "mcProgress" shows the part of the turn time left in its 500 frames. A start sets the bar at
// once and runs it down to empty over the time it was given; nothing happens when it is empty.
// Given a pace (the game screen's background animation), the running bar moves on that clip's
// frames while it plays, so that the window draws no frame for the bar alone.
class GroupTimer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double time READ time WRITE setTime NOTIFY timeChanged)
    Q_PROPERTY(double progress READ progress WRITE setProgress NOTIFY progressChanged)
    Q_PROPERTY(MovieClip* mc READ mc CONSTANT)
    Q_PROPERTY(MovieClip* pace READ pace WRITE setPace NOTIFY paceChanged)
public:
    static constexpr int FRAMES = 500;
    static inline const QString PICTURE = QStringLiteral("progress_bar_time");
    static inline const QString PROGRESS_CLIP = QStringLiteral("mcProgress");

    explicit GroupTimer(QQuickItem* parent = nullptr);

    // The full turn time in milliseconds; not a number until the game screen sets it.
    double time() const { return _time; }
    void setTime(double ms);
    // The part of the turn time left, 0 to 1; every step of the running bar shows at once, or at
    // the next frame of the pace while it plays.
    double progress() const { return _progress; }
    void setProgress(double progress);
    MovieClip* mc() const { return _mc; }
    MovieClip* pace() const;
    void setPace(MovieClip* clip);
    MovieClip* mcProgress() const;
    bool isRunning() const;

    // Runs the bar from ms milliseconds left (-1: the full time) down to empty.
    Q_INVOKABLE void start(double ms = -1);
    // Stops the bar where it stands.
    Q_INVOKABLE void stop();

signals:
    void timeChanged();
    void progressChanged();
    void paceChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void show();

    double _time = std::numeric_limits<double>::quiet_NaN();
    double _progress = 0;
    QPointer<MovieClip> _mc;
    FramePace* _pace;
};
