#pragma once

#include <array>
#include <memory>

#include "missing_child.h"

namespace rt {

// A throwaway object that stands in for a missing one, so that an operation on a
// name that is not there does nothing instead of crashing. Kept in a small ring so
// that several missing lookups in one expression do not pull the floor from under
// each other.
template <class T>
T* sinkObject()
{
    static thread_local std::array<std::shared_ptr<T>, 16> ring;
    static thread_local std::size_t next = 0;
    auto& slot = ring[next++ % ring.size()];
    slot = std::make_shared<T>();
    slot->markSink();
    return slot.get();
}

// A weak handle to a display object: empty when the name was missing or the object
// is gone; every call through an empty handle lands on a throwaway stand-in. A handle that
// came empty from a lookup keeps what was asked, and a call through it is reported.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::shared_ptr<T> p) : p_(std::move(p)) {}
    template <class U>
    Ref(const Ref<U>& o) : p_(o.lock()), missing_(o.missingRecord()) {}
    static Ref missing(MissingChildPtr m)
    {
        Ref r;
        r.missing_ = std::move(m);
        return r;
    }

    T* operator->() const
    {
        if (auto s = p_.lock()) return s.get();
        if (missing_) useOfMissingChild(*missing_);
        return sinkObject<T>();
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return !p_.expired(); }
    std::shared_ptr<T> lock() const { return p_.lock(); }
    T* get() const { return p_.lock().get(); }

    // Null unless the handle came empty from a lookup.
    const MissingChildPtr& missingRecord() const { return missing_; }

    template <class U>
    Ref<U> as() const
    {
        if (missing_) return Ref<U>::missing(missing_);
        return Ref<U>(std::dynamic_pointer_cast<U>(p_.lock()));
    }

    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool is(const void* p) const { return get() == p; }

private:
    std::weak_ptr<T> p_;
    MissingChildPtr missing_;
};

}  // namespace rt
