#pragma once

#include "components/ScreenGroup.h"

class Timer;

// The cross-promotion picture over the screens: hidden until the profile shows it, then up for
// 10 s at most; a tap on the picture opens the promoted app's link, the close button hides it.
class GroupCrossPromo : public ScreenGroup
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GroupCrossPromoBase)
    QML_UNCREATABLE("The main group holds the cross-promotion.")
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
public:
    static constexpr int HIDE_AFTER_MS = 10000;

    explicit GroupCrossPromo(QObject* parent = nullptr);

    // The promoted app's picture.
    int selectedIndex() const { return _selectedIndex; }
    void setSelectedIndex(int index);

    Q_INVOKABLE void clickPicture();
    Q_INVOKABLE void keyEnter() { clickPicture(); }
    Q_INVOKABLE void clickClose();
    Q_INVOKABLE void keyEscape() { clickClose(); }

signals:
    void selectedIndexChanged();

private:
    void onVisibleChanged();

    int _selectedIndex = 1;
    Timer* _hide;
};
