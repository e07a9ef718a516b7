#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <functional>

class MovieClip;

// Lets a widget that changes often show its changes on the frames of a clip that plays anyway
// (the game screen's background animation), so that the window draws no frame for the widget
// alone. Without a clip, or while the clip does not play, every change shows at once.
class FramePace : public QObject
{
    Q_OBJECT
public:
    // `show` puts the widget's latest value on screen.
    FramePace(QObject* owner, std::function<void()> show);

    MovieClip* clip() const;
    // True when the clip changed.
    bool setClip(MovieClip* clip);
    // The value changed: shown at once, or at the clip's next frame while it plays.
    void changed();
    // Shows the latest value now.
    void showNow();

private:
    void showPending();

    std::function<void()> _show;
    QPointer<MovieClip> _clip;
    QMetaObject::Connection _frames;
    QMetaObject::Connection _stops;
    bool _pending = false;
};
