#pragma once

#include "platform/cstring.h"

#include <cstdint>
#include <ostream>
#include <string>

/// What a draw object stands for in the program a case animates: element 3 of vector v, an
/// iterator over v (named `first` where the call names it), the value cnt, the output box, a
/// label box... or nothing (dots, erasers, backdrops). A plain value of four bytes, so that
/// every draw object can carry one at no cost in memory; names are kept once per program in
/// a table of names, and an identity holds the name's place in it.
class CObjectIdentity {
public:
    /// Closed set of what an object can stand for; the numbers are stable.
    enum class ERole : std::uint8_t {
        None = 0,
        Element = 1,   ///< element Index() of the container Name()
        Container = 2, ///< the header of the container Name()
        EndBox = 3,    ///< the end( ) box of the container Name()
        Iterator = 4,  ///< an iterator over the container Name(); Index() unused
        Value = 5,     ///< a value drawn on its own, Name() when it has one
        Output = 6,    ///< the program's output box
        Label = 7,     ///< a label box (a call, an argument, a result)
        Quotation = 8, ///< a quotation or other text panel
        Title = 9,     ///< the case's title over the picture
        Travel = 10,   ///< a value on its way from one place to another; Name() its label
    };
    static constexpr int kNoIndex = -1;
    /// Indices and names beyond these are not kept (kNoIndex, no name): more than any
    /// picture shows.
    static constexpr int kMaxIndex = 0xFFFE;
    static constexpr int kMaxNames = 0xFFF;

    /// Stands for nothing.
    CObjectIdentity() = default;
    CObjectIdentity(ERole role, const CString& name = CString(), int index = kNoIndex);

    static CObjectIdentity Element(const CString& container, int index) {
        return {ERole::Element, container, index};
    }
    static CObjectIdentity Container(const CString& container) {
        return {ERole::Container, container};
    }
    static CObjectIdentity EndBox(const CString& container) { return {ERole::EndBox, container}; }
    static CObjectIdentity Iterator(const CString& container, const CString& name = CString()) {
        // The iterator's own name rides in the index's place as a second name.
        CObjectIdentity identity(ERole::Iterator, container);
        identity.m_index = NameId(name);
        return identity;
    }
    static CObjectIdentity Value(const CString& name) { return {ERole::Value, name}; }
    static CObjectIdentity Travel(const CString& label) { return {ERole::Travel, label}; }

    ERole Role() const { return ERole(m_role); }
    bool IsNone() const { return Role() == ERole::None; }
    /// The container's name (elements, headers, end boxes, iterators) or the value's name.
    CString Name() const { return NameOf(m_name); }
    /// The element's index; kNoIndex for every other role.
    int Index() const;
    /// An iterator's own name ("first") where the call named it; empty otherwise.
    CString IteratorName() const;

    friend bool operator==(const CObjectIdentity&, const CObjectIdentity&) = default;

private:
    static constexpr std::uint32_t kIndexNone = 0xFFFF;

    /// The name's place in the table of names, entered on first use; 0 for the empty name
    /// and for any name past kMaxNames.
    static std::uint32_t NameId(const CString& name);
    static CString NameOf(std::uint32_t id);

    std::uint32_t m_role : 4 = 0;
    std::uint32_t m_name : 12 = 0;
    std::uint32_t m_index : 16 = kIndexNone;
};

static_assert(sizeof(CObjectIdentity) == 4, "an identity fills the gap beside a rectangle");

/// "element 3 of v", "iterator first over v", "end box of v", "value cnt", "output box",
/// "nothing".
std::string Describe(const CObjectIdentity& identity);
void PrintTo(const CObjectIdentity& identity, std::ostream* os);
