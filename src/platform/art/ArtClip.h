#pragma once

#include "platform/art/MovieClip.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// A picture of the art library in a QML layout: ArtClip { className: "MCIconVIP" }. It takes
// the picture's design size unless given a size, and stretches the picture to its own size.
class ArtClip : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString className READ className WRITE setClassName NOTIFY classNameChanged)
    Q_PROPERTY(MovieClip* movieClip READ movieClip NOTIFY movieClipChanged)
public:
    explicit ArtClip(QQuickItem* parent = nullptr);

    QString className() const { return _className; }
    void setClassName(const QString& className);
    MovieClip* movieClip() const { return _clip; }

signals:
    void classNameChanged();
    void movieClipChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void rebuild();

    QString _className;
    QPointer<MovieClip> _clip;
};
