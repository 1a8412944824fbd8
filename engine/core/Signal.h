#pragma once

#include "engine/core/Ref.h"

#include <sigc++/sigc++.h>

namespace Engine {

using Connection = sigc::connection;

/// Tells its listeners, in the order they connected. A listener is disconnected when its owner is destroyed.
template <class... Arguments>
class Signal {
public:
    using Listener = std::function<void(Arguments...)>;

    Connection connect(const Tracked& owner, Listener listener) {
        return m_signal.connect(sigc::track_object(std::move(listener), owner));
    }
    template <class Owner, class Base>
    Connection connect(Owner& owner, void (Base::*method)(Arguments...)) {
        return connect(owner, [&owner, method](Arguments... arguments) { (owner.*method)(arguments...); });
    }

    void emit(Arguments... arguments) const { m_signal.emit(arguments...); }
    bool hasListeners() const { return !m_signal.empty(); }

private:
    sigc::signal<void(Arguments...)> m_signal;
};

extern template class Signal<>;

} // namespace Engine
