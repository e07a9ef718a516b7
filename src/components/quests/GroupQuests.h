#pragma once

#include "components/popups/PopUp.h"
#include "global/ObjectListModel.h"

#include <QPointer>
#include <QString>


// The quests window: a title after the kind of list it shows, the list of quests (one
// ItemRendererQuest per quest) and a close button. It closes itself when its list runs empty.
class GroupQuests : public PopUp
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_CLASSINFO("view", "components/quests/GroupQuests.qml")
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(QString questType READ questType WRITE setQuestType NOTIFY titleChanged)
    Q_PROPERTY(ObjectListModel* dataProvider READ dataProvider WRITE setDataProvider NOTIFY dataProviderChanged)
public:
    static constexpr double DESIGN_WIDTH = 620;
    static constexpr double DESIGN_HEIGHT = 470;

    GroupQuests();

    QString title() const { return _title; }
    QString questType() const { return _questType; }
    // Sets the title of the type; a type without a title leaves it as it is.
    void setQuestType(const QString& type);
    ObjectListModel* dataProvider() const { return _dataProvider; }
    void setDataProvider(ObjectListModel* list);
    // The dictionary key of the title of a type; empty for none.
    static QString titleKeyOf(const QString& type);

    Q_INVOKABLE void clickClose();
    Q_INVOKABLE void keyEscape();
    Q_INVOKABLE void keyEnter();
    Q_INVOKABLE void close() override;

signals:
    void titleChanged();
    void dataProviderChanged();

protected:
    void shown() override;

private:
    void lookUpTitle();
    void onListChanged();
    void stopListening();

    QString _title;
    QString _questType;
    QPointer<ObjectListModel> _dataProvider;
};
