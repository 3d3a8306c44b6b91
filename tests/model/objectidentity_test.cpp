/*
 * Checks `CObjectIdentity`: what each named constructor stores as role, name and index, and the
 * text that `Describe` gives for it. It also checks which fields decide equality. The last test
 * puts an identity on real draw objects to show that it survives copying and `CloneDrawObject`. It
 * also shows that `Describe` and `==` ignore the identity, while gtest's printed form appends it.
 */
#include "model/objectidentity.h"

#include "model/drawobject.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using ERole = CObjectIdentity::ERole;

// One row: an identity and the role, name, index and description it must report.
struct IdentityCase {
    CObjectIdentity identity;
    ERole role;
    const char* name;
    int index;
    const char* described;
};

class Identity : public testing::TestWithParam<IdentityCase> {};

TEST_P(Identity, KeepsRoleNameAndIndexAndDescribesThem) {
    const IdentityCase& c = GetParam();
    EXPECT_EQ(c.identity.Role(), c.role);
    EXPECT_EQ(c.identity.Name(), c.name);
    EXPECT_EQ(c.identity.Index(), c.index);
    EXPECT_EQ(Describe(c.identity), c.described);
}

// A default identity reports role None, an empty name, index -1 and "nothing". An element index of
// kMaxIndex (65534) is kept, but one past it is stored as -1 and drops out of the description.
INSTANTIATE_TEST_SUITE_P(
    Roles, Identity,
    testing::Values(
        IdentityCase{{}, ERole::None, "", -1, "nothing"},
        IdentityCase{CObjectIdentity::Element("vect", 3), ERole::Element, "vect", 3,
                     "element 3 of vect"},
        IdentityCase{CObjectIdentity::Element("v", CObjectIdentity::kMaxIndex), ERole::Element, "v",
                     CObjectIdentity::kMaxIndex, "element 65534 of v"},
        IdentityCase{CObjectIdentity::Element("v", CObjectIdentity::kMaxIndex + 1), ERole::Element,
                     "v", -1, "element of v"},
        IdentityCase{CObjectIdentity::Container("words"), ERole::Container, "words", -1,
                     "header of words"},
        IdentityCase{CObjectIdentity::EndBox("v"), ERole::EndBox, "v", -1, "end box of v"},
        IdentityCase{CObjectIdentity::Iterator("v", "first"), ERole::Iterator, "v", -1,
                     "iterator first over v"},
        IdentityCase{CObjectIdentity::Iterator("v"), ERole::Iterator, "v", -1, "iterator over v"},
        IdentityCase{CObjectIdentity::Value("cnt"), ERole::Value, "cnt", -1, "value cnt"},
        IdentityCase{CObjectIdentity(ERole::Output), ERole::Output, "", -1, "output box"},
        IdentityCase{CObjectIdentity(ERole::Label), ERole::Label, "", -1, "label box"}));

// Equality takes role, name, index and iterator name into account, and a const char* name equals
// the same CString name.
TEST(IdentityValue, EqualWhenTheyStandForTheSameThing) {
    EXPECT_EQ(CObjectIdentity::Element("v", 2), CObjectIdentity::Element(CString("v"), 2));
    EXPECT_NE(CObjectIdentity::Element("v", 2), CObjectIdentity::Element("w", 2));
    EXPECT_NE(CObjectIdentity::Element("v", 2), CObjectIdentity::Element("v", 3));
    EXPECT_NE(CObjectIdentity::Container("v"), CObjectIdentity::EndBox("v"));
    EXPECT_NE(CObjectIdentity::Iterator("v", "first"), CObjectIdentity::Iterator("v", "last"));
    EXPECT_EQ(CObjectIdentity::Iterator("v", "first").IteratorName(), "first");
    EXPECT_EQ(CObjectIdentity::Element("v", 1).IteratorName(), "");
}

// The identity rides along with every copy of an object but is not part of what it paints:
// the storyboard dump (Describe) and the picture comparison must not see it.
TEST(IdentityValue, TravelsWithCopiesOfAnObjectButNotIntoItsDescriptionOrComparison) {
    // `unnamed` is copied before the identity is set, so the == below compares a named object with
    // an unnamed one.
    CDrawCircle circle(RECT{0, 0, 24, 24}, "7", 0);
    const std::string plain = Describe(circle);
    const CDrawCircle unnamed = circle;
    circle.m_identity = CObjectIdentity::Element("v", 4);

    EXPECT_EQ(Describe(circle), plain);
    EXPECT_TRUE(circle == unnamed);
    EXPECT_EQ(CloneDrawObject(circle)->m_identity, CObjectIdentity::Element("v", 4));
    CDrawText text(RECT{0, 0, 48, 48}, "out", 0, 0, 1, 1, 3);
    text.m_identity = CObjectIdentity(ERole::Output);
    EXPECT_EQ(CDrawText(text).m_identity, text.m_identity);
    // Only gtest's printed form shows the identity, as the suffix " as element 4 of v".
    EXPECT_EQ(testing::PrintToString(circle), plain + " as element 4 of v");
}

} // namespace
