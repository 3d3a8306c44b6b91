/*
 * Keeps one program-wide table that turns names into the 12-bit places identities store, and turns
 * identities back into text. Constructors and factories enter names through NameId, which asks the
 * table from Names(). Name() and IteratorName() read names back through NameOf. Describe builds
 * phrases such as "element 3 of v" from the role word and those names, and PrintTo writes the same
 * text to a stream.
 */
#include "model/objectidentity.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace {

/// The names identities use, each entered once for the life of the program: the names of a
/// program's containers, values and iterators, a few dozen for all cases and examples.
/// Place 0 is the empty name. Storyboards are recorded on one thread, hence no lock.
class CNameTable {
public:
    // Returns the existing place for a known name and otherwise appends the name. Once the table
    // holds kMaxNames + 1 entries (place 0 plus 4095 names), a new name gets 0, so a place never
    // exceeds 4095 and always fits the identity's 12-bit field.
    std::uint32_t Find(const std::string& name) {
        if (name.empty())
            return 0;
        const auto known = m_ids.find(name);
        if (known != m_ids.end())
            return known->second;
        if (m_names.size() > std::size_t(CObjectIdentity::kMaxNames))
            return 0;
        const auto id = std::uint32_t(m_names.size());
        m_names.push_back(name);
        m_ids.emplace(name, id);
        return id;
    }
    const std::string& Name(std::uint32_t id) const { return m_names[id]; }

private:
    // Starts with the empty name at place 0, so the first real name gets 1 and Name(0) yields an
    // empty string.
    std::vector<std::string> m_names{std::string()};
    std::unordered_map<std::string, std::uint32_t> m_ids;
};

// Built on the first call, so a lookup made while other statics start up still finds a constructed
// table.
CNameTable& Names() {
    static CNameTable table;
    return table;
}

const char* RoleWord(CObjectIdentity::ERole role) {
    switch (role) {
    case CObjectIdentity::ERole::None:
        return "nothing";
    case CObjectIdentity::ERole::Element:
        return "element";
    case CObjectIdentity::ERole::Container:
        return "header";
    case CObjectIdentity::ERole::EndBox:
        return "end box";
    case CObjectIdentity::ERole::Iterator:
        return "iterator";
    case CObjectIdentity::ERole::Value:
        return "value";
    case CObjectIdentity::ERole::Output:
        return "output box";
    case CObjectIdentity::ERole::Label:
        return "label box";
    case CObjectIdentity::ERole::Quotation:
        return "quotation";
    case CObjectIdentity::ERole::Title:
        return "title";
    case CObjectIdentity::ERole::Travel:
        return "value on its way";
    }
    // Reached only for a role number that matches none of the enumerators.
    return "role";
}

} // namespace

// An index below 0 or above kMaxIndex is stored as kIndexNone, which Index() reports as kNoIndex;
// for example, 70000 becomes kNoIndex.
CObjectIdentity::CObjectIdentity(ERole role, const CString& name, int index)
    : m_role(std::uint32_t(role)), m_name(NameId(name)),
      m_index(index >= 0 && index <= kMaxIndex ? std::uint32_t(index) : kIndexNone) {}

// An iterator's index field holds its own name's place, so it never reads as an index.
int CObjectIdentity::Index() const {
    if (Role() == ERole::Iterator || m_index == kIndexNone)
        return kNoIndex;
    return int(m_index);
}

CString CObjectIdentity::IteratorName() const {
    return Role() == ERole::Iterator ? NameOf(m_index) : CString();
}

std::uint32_t CObjectIdentity::NameId(const CString& name) {
    return Names().Find(name.str());
}

CString CObjectIdentity::NameOf(std::uint32_t id) {
    return CString(Names().Name(id));
}

std::string Describe(const CObjectIdentity& identity) {
    std::string text = RoleWord(identity.Role());
    const std::string name = identity.Name().str();
    switch (identity.Role()) {
    case CObjectIdentity::ERole::Element:
        if (identity.Index() == CObjectIdentity::kNoIndex)
            return text + " of " + name;
        return text + ' ' + std::to_string(identity.Index()) + " of " + name;
    case CObjectIdentity::ERole::Container:
    case CObjectIdentity::ERole::EndBox:
        return text + " of " + name;
    // With neither name the text is just "iterator"; with only the container it is "iterator over
    // v".
    case CObjectIdentity::ERole::Iterator: {
        const std::string own = identity.IteratorName().str();
        return text + (own.empty() ? "" : ' ' + own) + (name.empty() ? "" : " over " + name);
    }
    default:
        return name.empty() ? text : text + ' ' + name;
    }
}

void PrintTo(const CObjectIdentity& identity, std::ostream* os) {
    *os << Describe(identity);
}
