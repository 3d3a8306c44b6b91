#pragma once

#include "visual/dataiterator.h"
#include "visual/datavalue.h"

#include <utility>

/// The library's reverse adaptor over a CDataIterator<T>, with the pictures its operations
/// make through the base iterator's own copies and moves. Written out rather than taken from
/// the standard library because that one copies its base for every comparison (two arrows
/// drawn and removed per test), where the adaptor shown compares its bases silently.
template <class T> class CReverseIterator {
public:
    using iterator_type = CDataIterator<T>;
    using elem_type = T;

    /// The by-value argument (a copy of a named iterator, or the temporary itself) is
    /// copied into the base; the argument's arrow goes when the constructor returns.
    /// Only data iterators match, so the copy and move constructors are never hidden.
    template <DataIteratorArg I>
    // NOLINTNEXTLINE(bugprone-forwarding-reference-overload)
    explicit CReverseIterator(I&& x) : m_base(CopyOfArgument(std::forward<I>(x))) {}
    /// Copies the base (a new arrow); moving takes the base's arrow over.
    CReverseIterator(const CReverseIterator&) = default;
    CReverseIterator(CReverseIterator&&) noexcept = default;
    /// Assigns the base (its arrow moves).
    CReverseIterator& operator=(const CReverseIterator&) = default;

    /// A copy of the base steps one row up, marks and yields that element, and goes.
    CDataValue<T>& operator*() const {
        CDataIterator<T> t(m_base);
        --t;
        return *t;
    }
    /// The base's arrow moves one row up.
    CReverseIterator& operator++() {
        --m_base;
        return *this;
    }
    /// A copy at the old row, the base moves up, the copy is returned by copy.
    CReverseIterator operator++(int) {
        const CReverseIterator old(*this);
        --m_base;
        return CReverseIterator(old);
    }
    /// The base's arrow moves n rows down.
    CReverseIterator& operator-=(std::ptrdiff_t n) {
        m_base += n;
        return *this;
    }
    /// A copy of the base (a new arrow).
    CDataIterator<T> base() const { return CDataIterator<T>(m_base); }

    /// Compare the bases and draw nothing.
    friend bool operator==(const CReverseIterator& a, const CReverseIterator& b) {
        return a.m_base == b.m_base;
    }

    CDataIterator<T> m_base;

private:
    template <class I> static CDataIterator<T> CopyOfArgument(I&& x) {
        const CDataIterator<T> argument = ByValue(std::forward<I>(x));
        return CDataIterator<T>(argument);
    }
};
