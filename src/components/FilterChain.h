#pragma once

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class BitmapFilter;

// Draws an item through a filter list, each filter applied to the result of the ones before it:
//   Text { layer.enabled: true; layer.effect: FilterChain { filters: Filters.labelGreen } }
// Every stage is drawn over an area grown by the filters' reach beyond the item's edges. A chain
// keeps the filters that belonged to nobody and lets them go with the list that replaces them.
class FilterChain : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant source READ source WRITE setSource NOTIFY sourceChanged)
    // QML hands over a list of filters (a JavaScript array or a list of Filters) as a list of values.
    Q_PROPERTY(QVariantList filters READ filterValues WRITE setFilterValues NOTIFY filtersChanged)
    Q_PROPERTY(double padding READ padding NOTIFY paddingChanged)
public:
    static constexpr const char* SOURCE_STAGE_URL = "qrc:/Tidewarden/qml/components/filters/SourceStage.qml";

    explicit FilterChain(QQuickItem* parent = nullptr);

    QVariant source() const { return _source; }
    void setSource(const QVariant& source);
    QList<QObject*> filters() const;
    void setFilters(const QList<QObject*>& filters);
    QVariantList filterValues() const;
    void setFilterValues(const QVariantList& filters);
    double padding() const { return _padding; }

    // The stages drawn now: the padded source first, then one per filter.
    int stageCount() const { return int(_stages.size()); }
    QQuickItem* stageAt(int index) const;

signals:
    void sourceChanged();
    void filtersChanged();
    void paddingChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void rebuild();
    void clearStages();
    QQuickItem* createStage(const QString& url, const QVariantMap& properties);
    void releaseFilters(const QList<QPointer<BitmapFilter>>& kept);
    void updatePadding();
    void placeStages();

    QVariant _source;
    QList<QPointer<BitmapFilter>> _filters;
    QList<QPointer<BitmapFilter>> _adopted;
    QList<QPointer<QQuickItem>> _stages;
    double _padding = 0;
};
