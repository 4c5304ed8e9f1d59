// An allocator whose blocks come zeroed from calloc, for a vector of counters that starts at
// zero: made with a size alone, the vector writes nothing. A large block is fresh zero pages of
// the system, so counters nothing has hit yet take no time to set up and no memory to touch
// (a blank screen's million counters, before the window first shows).
#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>
#include <utility>

template <class T> struct TZeroedAllocator {
    using value_type = T;

    TZeroedAllocator() = default;
    template <class U> TZeroedAllocator(const TZeroedAllocator<U>&) noexcept { }

    T* allocate(std::size_t Count)
    {
        if (void* Block = std::calloc(Count, sizeof(T)))
            return static_cast<T*>(Block);
        throw std::bad_alloc();
    }
    void deallocate(T* Block, std::size_t) noexcept { std::free(Block); }

    // A value-initialised element is the zero calloc left there; anything else is built.
    template <class U> void construct(U*) noexcept { }
    template <class U, class... TArgs> void construct(U* Place, TArgs&&... Args)
    {
        ::new (static_cast<void*>(Place)) U(std::forward<TArgs>(Args)...);
    }

    template <class U> bool operator==(const TZeroedAllocator<U>&) const noexcept { return true; }
};
