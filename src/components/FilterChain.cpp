#include "components/FilterChain.h"

#include "components/filters/BitmapFilter.h"
#include "global/Observable.h"
#include "logs/SLogs.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

FilterChain::FilterChain(QQuickItem* parent) : QQuickItem(parent)
{
}

void FilterChain::setSource(const QVariant& source)
{
    if (_source == source)
        return;
    _source = source;
    emit sourceChanged();
    rebuild();
}

QList<QObject*> FilterChain::filters() const
{
    QList<QObject*> list;
    for (const QPointer<BitmapFilter>& filter : _filters) {
        if (filter)
            list.append(filter);
    }
    return list;
}

QVariantList FilterChain::filterValues() const
{
    QVariantList values;
    for (QObject* filter : filters())
        values.append(QVariant::fromValue(filter));
    return values;
}

void FilterChain::setFilterValues(const QVariantList& filters)
{
    QList<QObject*> objects;
    for (const QVariant& filter : filters)
        objects.append(filter.value<QObject*>());
    setFilters(objects);
}

void FilterChain::setFilters(const QList<QObject*>& filters)
{
    QList<QPointer<BitmapFilter>> taken;
    for (QObject* object : filters) {
        auto* filter = qobject_cast<BitmapFilter*>(object);
        if (!filter)
            throw std::logic_error("FilterChain.setFilters, not a filter");
        taken.append(filter);
    }
    releaseFilters(taken);
    for (const QPointer<BitmapFilter>& filter : std::as_const(taken)) {
        if (!filter->parent()) {
            filter->setParent(this);
            _adopted.append(filter);
        }
        connect(filter, &BitmapFilter::changed, this, &FilterChain::updatePadding, Qt::UniqueConnection);
    }
    _filters = taken;
    emit filtersChanged();
    rebuild();
}

void FilterChain::releaseFilters(const QList<QPointer<BitmapFilter>>& kept)
{
    for (const QPointer<BitmapFilter>& filter : std::as_const(_filters)) {
        if (filter && !kept.contains(filter))
            disconnect(filter, nullptr, this, nullptr);
    }
    const QList<QPointer<BitmapFilter>> adopted = std::exchange(_adopted, {});
    for (const QPointer<BitmapFilter>& filter : adopted) {
        if (!filter)
            continue;
        if (kept.contains(filter))
            _adopted.append(filter);
        else
            filter->deleteLater();
    }
}

QQuickItem* FilterChain::stageAt(int index) const
{
    return index >= 0 && index < _stages.size() ? _stages.at(index).data() : nullptr;
}

void FilterChain::componentComplete()
{
    QQuickItem::componentComplete();
    rebuild();
}

void FilterChain::rebuild()
{
    if (!isComponentComplete())
        return;
    clearStages();
    updatePadding();
    if (!qmlEngine(this) || !_source.isValid())
        return;
    QQuickItem* previous = createStage(QString::fromLatin1(SOURCE_STAGE_URL), {{QStringLiteral("source"), _source}});
    for (const QPointer<BitmapFilter>& filter : std::as_const(_filters)) {
        if (!previous || !filter)
            break;
        previous = createStage(filter->stageUrl(), {{QStringLiteral("source"), QVariant::fromValue(previous)},
                                                    {QStringLiteral("filter"), QVariant::fromValue(filter.data())}});
    }
    placeStages();
}

QQuickItem* FilterChain::createStage(const QString& url, const QVariantMap& properties)
{
    QQmlEngine* engine = qmlEngine(this);
    QQmlComponent component(engine, QUrl(url), QQmlComponent::PreferSynchronous);
    QObject* object = component.createWithInitialProperties(properties, qmlContext(this));
    auto* stage = qobject_cast<QQuickItem*>(object);
    if (!stage) {
        delete object;
        SLogs::getInstance()->log(QStringLiteral("FilterChain.createStage, broken stage : %1 %2")
                                      .arg(url, component.errorString()),
                                  LogLevel::WARN);
        return nullptr;
    }
    stage->setParent(this);
    stage->setParentItem(this);
    _stages.append(stage);
    return stage;
}

void FilterChain::clearStages()
{
    const QList<QPointer<QQuickItem>> stages = std::exchange(_stages, {});
    for (const QPointer<QQuickItem>& stage : stages) {
        if (stage) {
            stage->setParentItem(nullptr);
            stage->deleteLater();
        }
    }
}

void FilterChain::updatePadding()
{
    double padding = 0;
    for (const QPointer<BitmapFilter>& filter : std::as_const(_filters)) {
        if (filter)
            padding += filter->padding();
    }
    if (setObservable(this, _padding, padding, &FilterChain::paddingChanged))
        placeStages();
}

void FilterChain::placeStages()
{
    for (const QPointer<QQuickItem>& stage : std::as_const(_stages)) {
        if (!stage)
            continue;
        stage->setPosition(QPointF(-_padding, -_padding));
        stage->setSize(QSizeF(width() + 2 * _padding, height() + 2 * _padding));
    }
    if (QQuickItem* source = stageAt(0))
        source->setProperty("padding", _padding);
}

void FilterChain::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        placeStages();
}
