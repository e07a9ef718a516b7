#pragma once

#include <QQuickItem>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "components/filters/BlurFilter.h"

// The minus / value / plus stepper over a list of values. Every change of the selected index,
// and the widget's creation, blurs the value label up and down for half a second. Its look is
// GroupPlusMinus.qml.
class GroupPlusMinus : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GroupPlusMinusBase)
    Q_PROPERTY(QVariantList dataProvider READ dataProvider WRITE setDataProvider NOTIFY dataProviderChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(bool bgVisible READ bgVisible WRITE setBgVisible NOTIFY bgVisibleChanged)
    Q_PROPERTY(QString selectedText READ selectedText NOTIFY selectedTextChanged)
    Q_PROPERTY(BlurFilter* blur READ blur CONSTANT)
    Q_PROPERTY(bool blurred READ blurred NOTIFY blurredChanged)
public:
    static constexpr double BLUR = 20;
    static constexpr int BLUR_IN_MS = 100;
    static constexpr int BLUR_OUT_MS = 400;

    explicit GroupPlusMinus(QQuickItem* parent = nullptr);

    QVariantList dataProvider() const { return _dataProvider; }
    void setDataProvider(const QVariantList& dataProvider);
    int selectedIndex() const { return _selectedIndex; }
    void setSelectedIndex(int index);
    bool bgVisible() const { return _bgVisible; }
    void setBgVisible(bool visible);
    // The selected value as the label shows it; empty when the index is outside the list.
    QString selectedText() const;
    BlurFilter* blur() const { return _blur; }
    bool blurred() const { return _blurred; }

    Q_INVOKABLE void minus();
    Q_INVOKABLE void plus();

signals:
    void dataProviderChanged();
    void selectedIndexChanged();
    void bgVisibleChanged();
    void selectedTextChanged();
    void blurredChanged();

protected:
    void componentComplete() override;

private:
    void blurLabel();
    void setBlurred(bool blurred);

    QVariantList _dataProvider;
    int _selectedIndex = 0;
    bool _bgVisible = true;
    BlurFilter* _blur;
    bool _blurred = false;
};
