#pragma once

#include "global/ObjectListModel.h"
#include "quests/Quest.h"

#include <QJsonArray>
#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;
class QQuickItem;
class SocketEvent;

// The player's quests as the server keeps them: the list follows the quest pushes and the
// prize answers, the player's start and collect go to the server, news in the quests raise
// isNew, changes are told with toasts in the left toast queue, and show() opens the quests
// window.
class SQuests : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(ObjectListModel* acQuests READ acQuests CONSTANT)
    Q_PROPERTY(bool isNew READ isNew WRITE setIsNew NOTIFY isNewChanged)
public:
    static inline const QString new_quest = QStringLiteral("new_quest");
    static inline const QString progres_quest = QStringLiteral("progres_quest");
    static inline const QString end_of_time_quest = QStringLiteral("end_of_time_quest");
    static inline const QString TYPE_SET = QStringLiteral("set");
    static constexpr double CHECK_SCALE = 0.7;

    static SQuests* getInstance();
    static SQuests* create(QQmlEngine*, QJSEngine*);

    ObjectListModel* acQuests() const { return _acQuests; }
    bool isNew() const { return _isNew; }
    void setIsNew(bool isNew);
    Quest* getQuest(int id) const;

    void startQuest(int id);
    void collectQuestPrize(int id);
    // Opens the quests window on the list, sorted, in place of any open one; null for no list.
    Q_INVOKABLE QObject* show(const QString& type, ObjectListModel* list);
    // As the lobby menu and the quests banner open the window: the news are seen.
    Q_INVOKABLE void showAll();

signals:
    void isNewChanged();

private:
    enum class Announcement { New, Completed, Progress, TimeOver };

    SQuests();
    void registerListeners();
    void onSetQuests(const SocketEvent& event);
    void onStartedQuests(const SocketEvent& event);
    void onChangedQuests(const SocketEvent& event);
    void onCanceledQuests(const SocketEvent& event);
    void onProgressedQuests(const SocketEvent& event);
    void onEndedQuests(const SocketEvent& event);
    void onCollectQuestPrize(const SocketEvent& event);
    // Adds the record as a new quest, or applies it to the quest of its id.
    Quest* addOrApply(const QJsonObject& record);
    QList<Quest*> addOrApplyAll(const QJsonArray& records);
    void removeQuest(int id);
    void clearQuests();
    void afterPush();
    static void closeWindow();
    void announce(const QList<Quest*>& quests, Announcement announcement);
    void toast(const QString& iconUri, const QString& label, const QString& sound, QQuickItem* picture);
    static QQuickItem* picture(Announcement announcement);
    static void onToastClick();
    static bool sortsBefore(const Quest* a, const Quest* b);
    void sort(ObjectListModel* list);
    int sortedIndexOf(const Quest* quest) const;

    ObjectListModel* _acQuests;
    bool _isNew = false;
    bool _sorted = false;
};
