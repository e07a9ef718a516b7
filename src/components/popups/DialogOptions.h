#pragma once

#include <QString>
#include <functional>

class QQuickItem;

// What a dialog shows and does. Empty texts take the dictionary's defaults: the title
// "popUpAlertTitle", the OK label "buttonOk"; without a cancel label there is no cancel button.
// Every member has its default, so a call names only what it sets.
struct DialogOptions
{
    QString text{};
    QString title{};
    QString labelOk{};
    QString labelCancel{};
    std::function<void()> onOk{};
    std::function<void()> onCancel{};
    QQuickItem* imageLeft = nullptr;
    // The server's notification the dialog shows, or -1.
    int notificationId = -1;
    // Seconds until the dialog closes by itself; 0 for never.
    double closeTime = 0;
    int fontSize = 0;
    // Put on screen at once, in place of the pop-up shown, instead of waiting in the queue.
    bool inFront = false;
};
