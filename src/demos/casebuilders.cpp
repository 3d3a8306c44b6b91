#include "demos/casebuilders.h"

#include "demos/algorithms1.h"
#include "demos/algorithms2.h"
#include "demos/algorithms3.h"
#include "demos/functionobjects.h"
#include "demos/iteratoradaptors.h"
#include "demos/containers.h"
#include "demos/containers2.h"
#include "demos/quickstart.h"

const std::vector<CaseBuilder>& DemoCaseBuilders() {
    // Indexed by case index, which is the order of the cases in the script.
    static const std::vector<CaseBuilder> builders{
        BuildQuickStart, // 0 Quick Start
        BuildContainerTypes, // 1 Container types
        BuildContainerIterators, // 2 Container iterators
        BuildElementAccess, // 3 Element access
        BuildVectorConstructors, // 4 Vector constructors
        BuildStackOperations, // 5 Stack operations
        BuildListOperations, // 6 List operations
        BuildLessThan7, // 7 less_than_7
        BuildSum, // 8 Sum
        BuildPopulate, // 9 Populate
        BuildStandardPredicate, // 10 Standard Predicate
        BuildMultiplies, // 11 multiplies
        BuildBackInsertIterator, // 12 back_insert_iterator
        BuildBackInserterSecondExample, // 13 back inserter 2nd example
        BuildReverseIterator, // 14 reverse_iterator
        BuildAdjacentFind, // 15 adjacent_find
        BuildCount, // 16 count
        BuildCopy, // 17 copy
        BuildReverseCopy, // 18 reverse_copy
        BuildReplace, // 19 replace
        BuildReverse, // 20 reverse
        BuildNextPermutation, // 21 next_permutation
        BuildForEach, // 22 for_each
        BuildFind, // 23 find
        BuildFindIf, // 24 find_if
        BuildSortLowerUpperBound, // 25 sort, lower/upper_bound
        BuildSortEqualRange, // 26 sort, equal_range
        BuildSortBinarySearch, // 27 sort, binary_search
        BuildCopyIf, // 28 copy_if
    };
    return builders;
}

void InstallCaseBuilders() {
    SetCaseBuilders(&DemoCaseBuilders());
}
