#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class ObjectListModel;

// The scroll of a strip of cells that pages by whole pages: the target is the scroll position
// plus or minus a page, cut toward zero to whole cells, within the strip; the scroll is tweened
// there while the strip blurs and clears again.
class StripPager : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Pagers belong to the views of their strips.")
    Q_PROPERTY(double scrollX READ scrollX WRITE setScrollX NOTIFY scrollXChanged)
    Q_PROPERTY(double blur READ blur WRITE setBlur NOTIFY blurChanged)
public:
    static constexpr int PAGE_MS = 1000;
    static constexpr double PAGE_BLUR = 30;

    StripPager(double cellPitch, int cellsPerPage, const ObjectListModel* cells, QObject* parent = nullptr);

    double scrollX() const { return _scrollX; }
    void setScrollX(double x);
    double blur() const { return _blur; }
    void setBlur(double blur);

    // Each plays the click first.
    Q_INVOKABLE void pageLeft();
    Q_INVOKABLE void pageRight();

    // Where a page to the left (-1) or right (1) lands, from a scroll position, with n cells.
    static double pageTarget(double from, int direction, int cells, double cellPitch, int cellsPerPage);
    // Tweens a strip's "scrollX" to the target while its "blur" fades from PAGE_BLUR to nothing.
    static void scrollStrip(QObject* strip, double target);

signals:
    void scrollXChanged();
    void blurChanged();

private:
    void page(int direction);

    const double _cellPitch;
    const int _cellsPerPage;
    const ObjectListModel* _cells;
    double _scrollX = 0;
    double _blur = 0;
};
