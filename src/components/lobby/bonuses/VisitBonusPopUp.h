#pragma once

#include "components/popups/PopUp.h"

#include <QString>
#include <QVariantList>

// What both visit-bonus pop-ups share: the day table, the day the player has reached, the
// invited friends with the chips they bring, and the texts of the layout. OK is the Enter key or
// a click on the content; Cancel is Escape or the close button.
class VisitBonusPopUp : public PopUp
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QVariantList dataProvider READ dataProvider WRITE setDataProvider NOTIFY dataProviderChanged)
    Q_PROPERTY(int day READ day WRITE setDay NOTIFY dayChanged)
    Q_PROPERTY(int friendCount READ friendCount WRITE setFriendCount NOTIFY friendsChanged)
    Q_PROPERTY(int friendMoney READ friendMoney WRITE setFriendMoney NOTIFY friendsChanged)
    Q_PROPERTY(QString labelFriends READ labelFriends NOTIFY friendsChanged)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(QString labelTitle READ labelTitle NOTIFY friendsChanged)
    Q_PROPERTY(QString labelText READ labelText NOTIFY friendsChanged)
    Q_PROPERTY(QString labelInviteFriends READ labelInviteFriends NOTIFY friendsChanged)
    Q_PROPERTY(QString labelButton READ labelButton NOTIFY friendsChanged)
public:
    static inline const QString RENDERER_ITEM = QStringLiteral("ItemRendererVisitBonusItem");
    static inline const QString RENDERER_ITEM_SELECTED = QStringLiteral("ItemRendererVisitBonusItemSelected");
    static inline const QString RENDERER_ITEM_LAST = QStringLiteral("ItemRendererVisitBonusItemLast");
    static inline const QString RENDERER_ITEM_LAST_SELECTED = QStringLiteral("ItemRendererVisitBonusItemLastSelected");
    static constexpr double DESIGN_WIDTH = 600;
    static constexpr double DESIGN_HEIGHT = 400;

    explicit VisitBonusPopUp(QObject* parent = nullptr);

    QVariantList dataProvider() const { return _dataProvider; }
    void setDataProvider(const QVariantList& rows);
    int day() const { return _day; }
    void setDay(int day);
    int friendCount() const { return _friendCount; }
    void setFriendCount(int count);
    int friendMoney() const { return _friendMoney; }
    void setFriendMoney(int money);
    // The friends' share: "For 2 friends you get 300 chips more".
    QString labelFriends() const;

    // The renderer of a row of the day table, by the row's day and the day reached.
    Q_INVOKABLE QString rendererOf(int rowDay) const;
    // The heading of a row: "3 days".
    Q_INVOKABLE QString dayLabel(int rowDay) const;
    // The day table as the view draws it: each row with its renderer and its heading.
    QVariantList rows() const;
    QString labelTitle() const;
    QString labelText() const;
    QString labelInviteFriends() const;
    virtual QString labelButton() const = 0;

    Q_INVOKABLE virtual void ok() = 0;
    Q_INVOKABLE void cancel();

signals:
    void dataProviderChanged();
    void dayChanged();
    void friendsChanged();
    void rowsChanged();

private:
    QVariantList _dataProvider;
    int _day = 0;
    int _friendCount = 0;
    int _friendMoney = 0;
};
