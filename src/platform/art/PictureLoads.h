#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>

// The raster images of one picture (its SVG drawings) that are still being loaded off the main
// thread. It watches the images under its root when it is made; images added to the root later
// are not counted.
class PictureLoads : public QObject
{
    Q_OBJECT
public:
    explicit PictureLoads(QQuickItem* root);

    bool loading() const { return _loading; }

signals:
    void loadingChanged();

private slots:
    void update();

private:
    void watchImagesUnder(QQuickItem* item);

    QList<QPointer<QQuickItem>> _images;
    bool _loading = false;
};
