#pragma once

#include <QQmlListProperty>
#include <QQuickItem>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class ClipScale;
class PictureLoads;

// A picture of the art library: a frame clip with frames counted from 1, frame labels, a frame
// rate, and child pictures found by name or index. Its drawing is made at its design size
// (implicitWidth x implicitHeight) and stretches to the width and height it is given.
//
// The children declared inside a clip, and those added with addChild(), live in its content
// item; a picture animates by binding to currentFrame. A clip of several frames plays from
// its creation and loops unless it says otherwise (autoPlay, looping); a clip of one frame
// never plays.
class MovieClip : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "content")
    Q_PROPERTY(QQmlListProperty<QObject> content READ content CONSTANT)
    Q_PROPERTY(QString className READ className NOTIFY classNameChanged)
    Q_PROPERTY(int totalFrames READ totalFrames WRITE setTotalFrames NOTIFY totalFramesChanged)
    Q_PROPERTY(int currentFrame READ currentFrame NOTIFY currentFrameChanged)
    Q_PROPERTY(QString currentLabel READ currentLabel NOTIFY currentLabelChanged)
    Q_PROPERTY(QVariantMap labels READ labels WRITE setLabels NOTIFY labelsChanged)
    Q_PROPERTY(int frameRate READ frameRate WRITE setFrameRate NOTIFY frameRateChanged)
    Q_PROPERTY(bool autoPlay READ autoPlay WRITE setAutoPlay NOTIFY autoPlayChanged)
    Q_PROPERTY(bool looping READ looping WRITE setLooping NOTIFY loopingChanged)
    Q_PROPERTY(bool isPlaying READ isPlaying NOTIFY isPlayingChanged)
    Q_PROPERTY(bool picturesLoading READ picturesLoading NOTIFY picturesLoadingChanged)
public:
    static constexpr int DEFAULT_FRAME_RATE = 24;

    explicit MovieClip(QQuickItem* parent = nullptr);
    ~MovieClip() override;

    QQmlListProperty<QObject> content();
    QQuickItem* contentItem() const { return _content; }

    QString className() const { return _className; }
    void setClassName(const QString& className);
    // Pixels a design unit that the drawings inside are rasterised at; 0 leaves it to the
    // pictures around it, or to the library.
    double drawingScale() const { return _drawingScale; }
    void setDrawingScale(double pixelsPerUnit) { _drawingScale = pixelsPerUnit; }

    int totalFrames() const { return _totalFrames; }
    void setTotalFrames(int frames);
    int currentFrame() const { return _currentFrame; }
    QString currentLabel() const { return _currentLabel; }
    QVariantMap labels() const { return _labels; }
    void setLabels(const QVariantMap& labels);
    // The frame of a label, or 0 when the clip has no such label.
    int frameOfLabel(const QString& label) const;
    int frameRate() const { return _frameRate; }
    void setFrameRate(int framesPerSecond);
    bool autoPlay() const { return _autoPlay; }
    void setAutoPlay(bool autoPlay);
    bool looping() const { return _looping; }
    void setLooping(bool looping);
    bool isPlaying() const { return _playing; }

    Q_INVOKABLE void play();
    Q_INVOKABLE void stop();
    // A frame is a number (kept within 1..totalFrames) or a label; an unknown label gives a
    // warning on the debug output and changes nothing.
    Q_INVOKABLE void gotoAndStop(const QVariant& frame);
    Q_INVOKABLE void gotoAndPlay(const QVariant& frame);

    // One step of the timeline while playing: the next frame, after the last the first.
    void advanceFrame();

    Q_INVOKABLE int numChildren() const;
    Q_INVOKABLE QQuickItem* getChildAt(int index) const;
    Q_INVOKABLE QQuickItem* getChildByName(const QString& name) const;
    // Adds a picture on top of the others; it is drawn in this clip's design coordinates.
    void addChild(QQuickItem* child);
    // Takes every child off the clip and deletes it.
    void removeChildren();

    // Starts following the drawings the clip holds now: picturesLoading is true while one of
    // them is still being rasterised off the main thread.
    void watchPictures();
    bool picturesLoading() const;

signals:
    void classNameChanged();
    void totalFramesChanged();
    void currentFrameChanged();
    void currentLabelChanged();
    void labelsChanged();
    void frameRateChanged();
    void autoPlayChanged();
    void loopingChanged();
    void isPlayingChanged();
    void picturesLoadingChanged();
    void frameEntered(int frame);
    void lastFrameReached();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    static void appendContent(QQmlListProperty<QObject>* list, QObject* object);
    bool resolveFrame(const QVariant& frame, const char* where, int* result) const;
    void enterFrame(int frame);
    void updateLabel();
    void setPlaying(bool playing);
    void updateContentScale();

    QQuickItem* _content = nullptr;
    ClipScale* _scale = nullptr;
    PictureLoads* _pictureLoads = nullptr;
    QString _className;
    int _totalFrames = 1;
    int _currentFrame = 1;
    QString _currentLabel;
    QVariantMap _labels;
    int _frameRate = DEFAULT_FRAME_RATE;
    double _drawingScale = 0;
    bool _autoPlay = true;
    bool _looping = true;
    bool _playing = false;
};
