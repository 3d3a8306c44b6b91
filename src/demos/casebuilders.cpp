/*
 * Maps each case name of the tutorial script to the function that builds its demonstration. The
 * table is made once, on first use, and every caller gets it by reference. The order of the rows
 * follows the chapters: quick start, containers, function objects, iterator adaptors and
 * algorithms.
 */
#include "demos/casebuilders.h"

#include "demos/algorithms1.h"
#include "demos/algorithms2.h"
#include "demos/algorithms3.h"
#include "demos/containers.h"
#include "demos/containers2.h"
#include "demos/functionobjects.h"
#include "demos/iteratoradaptors.h"
#include "demos/quickstart.h"

const CaseBuilderTable& DemoCaseBuilders() {
    // A function-local static is initialised only on the first call, and C++11 makes that
    // initialisation thread-safe. Each name is the exact text a case is looked up by, so a row
    // whose name differs from its case's name leaves that case without a builder.
    static const CaseBuilderTable builders{
        {"Quick Start", BuildQuickStart},
        {"Container types", BuildContainerTypes},
        {"Container iterators", BuildContainerIterators},
        {"Element access", BuildElementAccess},
        {"Vector constructors", BuildVectorConstructors},
        {"Stack operations", BuildStackOperations},
        {"List operations", BuildListOperations},
        {"less_than_7", BuildLessThan7},
        {"Sum", BuildSum},
        {"Populate", BuildPopulate},
        {"Standard Predicate", BuildStandardPredicate},
        {"multiplies", BuildMultiplies},
        {"back_insert_iterator", BuildBackInsertIterator},
        {"back inserter 2nd example", BuildBackInserterSecondExample},
        {"reverse_iterator", BuildReverseIterator},
        {"adjacent_find", BuildAdjacentFind},
        {"count", BuildCount},
        {"copy", BuildCopy},
        {"reverse_copy", BuildReverseCopy},
        {"replace", BuildReplace},
        {"reverse", BuildReverse},
        {"next_permutation", BuildNextPermutation},
        {"for_each", BuildForEach},
        {"find", BuildFind},
        {"find_if", BuildFindIf},
        {"sort, lower/upper_bound", BuildSortLowerUpperBound},
        {"sort, equal_range", BuildSortEqualRange},
        {"sort, binary_search", BuildSortBinarySearch},
        {"copy_if", BuildCopyIf},
    };
    return builders;
}
