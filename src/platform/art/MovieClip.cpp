/*
 * Runs a frame timeline on a Quick item whose children sit in an inner content item. Starting to
 * play registers the clip with the FrameTicker and stopping takes it off again. advanceFrame() and
 * the goto methods move through enterFrame(), which brings the label up to date before it
 * announces the frame. Apart from the timeline, changes of the actual or implicit size recompute
 * the scale that fits the content to the clip.
 */
#include "platform/art/MovieClip.h"

#include "global/Observable.h"
#include "platform/FrameTicker.h"
#include "platform/art/ClipScale.h"
#include "platform/art/PictureLoads.h"

#include <QDebug>
#include <QPointer>

MovieClip::MovieClip(QQuickItem* parent) : QQuickItem(parent), _content(new QQuickItem(this)), _scale(new ClipScale(this))
{
    _scale->appendToItem(_content);
    // When a width or height was set explicitly, a new implicit size leaves the geometry as it is,
    // so geometryChange() alone would miss it.
    connect(this, &QQuickItem::implicitWidthChanged, this, &MovieClip::updateContentScale);
    connect(this, &QQuickItem::implicitHeightChanged, this, &MovieClip::updateContentScale);
}

MovieClip::~MovieClip()
{
    // Before the drawings go, so that their removal is not reported by a clip half destroyed.
    delete _pictureLoads;
    FrameTicker::get()->remove(this);
}

QQmlListProperty<QObject> MovieClip::content()
{
    return QQmlListProperty<QObject>(this, nullptr, &MovieClip::appendContent, nullptr, nullptr, nullptr);
}

// Visual items are only placed under the content item and keep their owner; other objects, such as
// timers or animations, become owned by the clip if nobody owns them yet.
void MovieClip::appendContent(QQmlListProperty<QObject>* list, QObject* object)
{
    auto* clip = static_cast<MovieClip*>(list->object);
    if (auto* item = qobject_cast<QQuickItem*>(object))
        item->setParentItem(clip->_content);
    else if (!object->parent())
        object->setParent(clip);
}

void MovieClip::setClassName(const QString& className)
{
    setObservable(this, _className, className, &MovieClip::classNameChanged);
}

void MovieClip::setTotalFrames(int frames)
{
    if (!setObservable(this, _totalFrames, std::max(1, frames), &MovieClip::totalFramesChanged))
        return;
    // Shrinking from 10 frames to 4 while on frame 7 moves the clip to frame 4, which also reports
    // the last frame as reached.
    if (_currentFrame > _totalFrames)
        enterFrame(_totalFrames);
    if (_totalFrames == 1)
        stop();
}

void MovieClip::setLabels(const QVariantMap& labels)
{
    if (setObservable(this, _labels, labels, &MovieClip::labelsChanged))
        updateLabel();
}

int MovieClip::frameOfLabel(const QString& label) const
{
    const auto found = _labels.constFind(label);
    // Clamping to at least 1 keeps 0 free to mean "no such label"; a label set at 12 in a clip of
    // 10 frames gives 10.
    return found == _labels.constEnd() ? 0 : std::clamp(found->toInt(), 1, _totalFrames);
}

void MovieClip::setFrameRate(int framesPerSecond)
{
    const int rate = framesPerSecond > 0 ? framesPerSecond : DEFAULT_FRAME_RATE;
    if (!setObservable(this, _frameRate, rate, &MovieClip::frameRateChanged) || !_playing)
        return;
    // The ticker groups clips by rate: move this one to its new group.
    FrameTicker::get()->remove(this);
    FrameTicker::get()->add(this);
}

void MovieClip::setAutoPlay(bool autoPlay)
{
    setObservable(this, _autoPlay, autoPlay, &MovieClip::autoPlayChanged);
}

void MovieClip::setLooping(bool looping)
{
    setObservable(this, _looping, looping, &MovieClip::loopingChanged);
}

void MovieClip::play()
{
    if (_totalFrames > 1)
        setPlaying(true);
}

void MovieClip::stop()
{
    setPlaying(false);
}

void MovieClip::gotoAndStop(const QVariant& frame)
{
    int target = 0;
    if (!resolveFrame(frame, "MovieClip.gotoAndStop", &target))
        return;
    // Stopping comes first, so handlers of the jump already see a stopped clip, and one that calls
    // play() there is not overruled afterwards.
    stop();
    enterFrame(target);
}

void MovieClip::gotoAndPlay(const QVariant& frame)
{
    int target = 0;
    if (!resolveFrame(frame, "MovieClip.gotoAndPlay", &target))
        return;
    // A handler run by the jump may delete the clip, so play() is called only if it still exists.
    QPointer<MovieClip> self(this);
    enterFrame(target);
    if (self)
        play();
}

// Only a QString counts as a label, so the text "5" is looked up by name and not taken as frame 5.
// Other values are converted to an int and clamped: in a clip of 10 frames, 0 gives 1 and 15 gives
// 10.
bool MovieClip::resolveFrame(const QVariant& frame, const char* where, int* result) const
{
    if (frame.metaType().id() == QMetaType::QString) {
        *result = frameOfLabel(frame.toString());
        if (*result == 0) {
            qWarning().noquote() << QStringLiteral("%1, unknown label : %2 in %3")
                                        .arg(QLatin1String(where), frame.toString(), _className);
            return false;
        }
        return true;
    }
    *result = std::clamp(frame.toInt(), 1, _totalFrames);
    return true;
}

// With 3 frames a looping clip goes 1, 2, 3, 1. One that does not loop stops as soon as it enters
// 3, and if it is played again from there, its next step is back to 1.
void MovieClip::advanceFrame()
{
    QPointer<MovieClip> self(this);
    enterFrame(_currentFrame >= _totalFrames ? 1 : _currentFrame + 1);
    if (self && !_looping && _currentFrame == _totalFrames)
        stop();
}

void MovieClip::enterFrame(int frame)
{
    // Jumping to the frame already shown emits nothing, neither frameEntered nor lastFrameReached.
    if (frame == _currentFrame)
        return;
    _currentFrame = frame;
    updateLabel();
    emit currentFrameChanged();
    QPointer<MovieClip> self(this);
    emit frameEntered(frame);
    if (self && frame == _totalFrames)
        emit lastFrameReached();
}

void MovieClip::updateLabel()
{
    // The label of a frame is the one at that frame or, failing that, the nearest before it.
    QString label;
    // With labels at 1 and 5, frame 4 takes the first and frame 7 the second. Starting from 0
    // leaves out labels below frame 1, and when two share a frame the strict comparison keeps the
    // first in key order.
    int labelFrame = 0;
    for (auto it = _labels.constBegin(); it != _labels.constEnd(); ++it) {
        const int frame = it->toInt();
        if (frame <= _currentFrame && frame > labelFrame) {
            label = it.key();
            labelFrame = frame;
        }
    }
    setObservable(this, _currentLabel, label, &MovieClip::currentLabelChanged);
}

void MovieClip::setPlaying(bool playing)
{
    // Leaving early when nothing changed pairs each add() to the ticker here with one remove().
    if (!setObservable(this, _playing, playing, &MovieClip::isPlayingChanged))
        return;
    if (playing)
        FrameTicker::get()->add(this);
    else
        FrameTicker::get()->remove(this);
}

int MovieClip::numChildren() const
{
    return int(_content->childItems().size());
}

QQuickItem* MovieClip::getChildAt(int index) const
{
    const QList<QQuickItem*> children = _content->childItems();
    return index >= 0 && index < children.size() ? children.at(index) : nullptr;
}

QQuickItem* MovieClip::getChildByName(const QString& name) const
{
    const QList<QQuickItem*> children = _content->childItems();
    for (QQuickItem* child : children) {
        if (child->objectName() == name)
            return child;
    }
    return nullptr;
}

void MovieClip::addChild(QQuickItem* child)
{
    if (!child)
        throw std::logic_error("MovieClip.addChild, child is null");
    child->setParentItem(_content);
    // A child without an owner is deleted along with the content item; one that has an owner keeps
    // it.
    if (!child->parent())
        child->setParent(_content);
}

void MovieClip::removeChildren()
{
    const QList<QQuickItem*> children = _content->childItems();
    for (QQuickItem* child : children) {
        // Unparenting takes effect at once, so numChildren() is already 0 on return, while the
        // deferred deletion lets a child finish a handler it may be running.
        child->setParentItem(nullptr);
        child->deleteLater();
    }
}

void MovieClip::watchPictures()
{
    const bool wasLoading = picturesLoading();
    delete _pictureLoads;
    _pictureLoads = new PictureLoads(this);
    connect(_pictureLoads, &PictureLoads::loadingChanged, this, &MovieClip::picturesLoadingChanged);
    // The new watcher has already counted in its constructor, before the connection above existed,
    // so a difference from the old state has to be announced here.
    if (_pictureLoads->loading() != wasLoading)
        emit picturesLoadingChanged();
}

bool MovieClip::picturesLoading() const
{
    return _pictureLoads && _pictureLoads->loading();
}

void MovieClip::componentComplete()
{
    QQuickItem::componentComplete();
    updateContentScale();
    // Playing waits until QML has assigned the declared properties; earlier, totalFrames could
    // still be 1 and play() would do nothing.
    if (_autoPlay)
        play();
}

void MovieClip::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    updateContentScale();
}

void MovieClip::updateContentScale()
{
    // A design of 100 x 50 shown at 200 x 50 keeps a content item of 100 x 50 and gets the factors
    // 2 and 1. Without a design size, which would mean dividing by zero, the content takes the
    // clip's own size unscaled.
    const bool designed = implicitWidth() > 0 && implicitHeight() > 0;
    _content->setSize(designed ? QSizeF(implicitWidth(), implicitHeight()) : size());
    if (designed)
        _scale->setFactors(width() / implicitWidth(), height() / implicitHeight());
    else
        _scale->setFactors(1, 1);
}
