#pragma once

#include "platform/art/MovieClip.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// A picture of the art library in a QML layout: ArtClip { className: "MCIconVIP" }. It takes
// the picture's design size unless given a size, and stretches the picture to its own size.
// With playsWhileShown, a picture of several frames plays only while the ArtClip is visible, so
// that a hidden one asks the window for no frame.
class ArtClip : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString className READ className WRITE setClassName NOTIFY classNameChanged)
    Q_PROPERTY(MovieClip* movieClip READ movieClip NOTIFY movieClipChanged)
    Q_PROPERTY(bool playsWhileShown READ playsWhileShown WRITE setPlaysWhileShown NOTIFY playsWhileShownChanged)
public:
    explicit ArtClip(QQuickItem* parent = nullptr);

    QString className() const { return _className; }
    void setClassName(const QString& className);
    MovieClip* movieClip() const { return _clip; }
    bool playsWhileShown() const { return _playsWhileShown; }
    void setPlaysWhileShown(bool playsWhileShown);

signals:
    void classNameChanged();
    void movieClipChanged();
    void playsWhileShownChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void rebuild();
    void followVisibility();

    QString _className;
    QPointer<MovieClip> _clip;
    bool _playsWhileShown = false;
};
