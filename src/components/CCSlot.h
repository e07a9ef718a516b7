#pragma once

#include <QMetaObject>
#include <QObject>
#include <QString>
#include <functional>

// One slot of the class registry: the class a game-specific screen or picture is made of.
// Empty until the lobby screen fills it.
class CCSlot
{
public:
    using Factory = std::function<QObject*()>;

    void set(const QMetaObject* meta, Factory factory)
    {
        _meta = meta;
        _factory = std::move(factory);
    }
    template <class T>
    void setClass()
    {
        set(&T::staticMetaObject, [] { return new T(); });
    }
    void clear() { set(nullptr, {}); }

    explicit operator bool() const { return bool(_factory); }
    QObject* create() const { return _factory ? _factory() : nullptr; }
    // Whether the object is of the slot's class or of a subclass of it.
    bool isInstance(const QObject* object) const
    {
        return object && _meta && object->metaObject()->inherits(_meta);
    }
    const QMetaObject* metaObject() const { return _meta; }

private:
    const QMetaObject* _meta = nullptr;
    Factory _factory;
};
