#pragma once

#include "platform/HostPage.h"

// The host page of this build, which has none: nothing is available, a call reaches nothing
// and no entry point is ever called.
class LocalHostPage : public HostPage
{
    Q_OBJECT
public:
    using HostPage::HostPage;

    bool isAvailable() const override { return false; }
    QVariant call(const QString&, const QVariantList& = {}) override { return {}; }
};
