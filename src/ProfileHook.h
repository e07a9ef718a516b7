#pragma once

#include <functional>
#include <utility>

// One optional member of a game's profile: a name for logs and tests, a signature, and a
// function that is there in one profile and absent in another. Called while absent it does
// nothing and gives the empty result.
template <typename Signature>
class ProfileHook;

template <typename Result, typename... Arguments>
class ProfileHook<Result(Arguments...)>
{
public:
    using Function = std::function<Result(Arguments...)>;

    explicit ProfileHook(const char* name) : _name(name) {}

    const char* name() const { return _name; }
    bool present() const { return bool(_function); }
    explicit operator bool() const { return present(); }

    void set(Function function) { _function = std::move(function); }
    void clear() { _function = nullptr; }

    Result operator()(Arguments... arguments) const
    {
        if (!_function)
            return Result();
        return _function(std::forward<Arguments>(arguments)...);
    }

private:
    const char* _name;
    Function _function;
};
