#pragma once

/// Hears every drawn int value assigned while the object lives, as (its circle, its new value),
/// just after the circle shows the new value: a second view of the same elements (a heap's
/// tree beside its column) follows them without the animations knowing it is there. At most
/// one per thread hears; an inner one takes over until it ends. None lives while the built-in
/// cases record, so they are recorded as before.
class CElementWatch {
public:
    CElementWatch() : m_outer(Current()) { Current() = this; }
    virtual ~CElementWatch() { Current() = m_outer; }
    CElementWatch(const CElementWatch&) = delete;
    CElementWatch& operator=(const CElementWatch&) = delete;

    static void Assigned(int circle, int value) {
        if (CElementWatch* watch = Current())
            watch->OnAssigned(circle, value);
    }

protected:
    virtual void OnAssigned(int circle, int value) = 0;

private:
    static CElementWatch*& Current() {
        thread_local CElementWatch* current = nullptr;
        return current;
    }
    CElementWatch* m_outer;
};
