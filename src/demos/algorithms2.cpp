#include "demos/algorithms2.h"

#include "animate/exchangeanim.h"
#include "animate/linearwalkanim.h"
#include "demos/algorithms1.h"
#include "demos/vocabulary.h"
#include "scene/scenebuilder.h"
#include "visual/dataiterator.h"
#include "visual/datavalue.h"
#include "visual/datavector.h"

#include <utility>
#include <vector>

namespace {

constexpr int kVectorWidth = 3;
constexpr int kTextBoxWidth = 4;
constexpr int kPermutationBoxWidth = 5;

enum class CopyOrder { Forward, Backward };

/// copy and reverse_copy differ only in the call: v2, as long as v, receives v's words.
void BuildCopyCase(const char* algorithm, CopyOrder order) {
    // Step 0: v with the eight words.
    std::vector<CDataValue<CString>> words = WordList();
    PushVectorPlacement("B2", kVectorWidth, "v");
    CDataVector<CString> v(words);
    v.StandForReference();

    NextStep(); // vector<string> v2( v.size() );
    PushVectorPlacement("Q2", kVectorWidth, "v2");
    CDataVector<CString> v2(words.size());

    NextStep(); // copy( v.begin(), v.end(), v2.begin() ); or reverse_copy( ... );
    const int boxes[] = {
        AddLabelBox("I4", kTextBoxWidth, algorithm),
        AddLabelBox("I5", kTextBoxWidth, "v.begin( )"),
        AddLabelBox("I6", kTextBoxWidth, "v.end( )"),
        AddLabelBox("I7", kTextBoxWidth, "v2.begin( )"),
    };
    {
        // The call copies its arguments from the last to the first and takes them over.
        CDataIterator<CString> dest = v2.begin(boxes[3]);
        CDataIterator<CString> last = v.end(boxes[2]);
        CDataIterator<CString> first = v.begin(boxes[1]);
        // The returned iterator is not kept: its arrow goes at once.
        if (order == CopyOrder::Forward) {
            anim_copy(std::move(first), std::move(last), std::move(dest));
        } else {
            anim_reverse_copy(std::move(first), std::move(last), std::move(dest));
            // The step ends showing its whole picture once more.
            DuplicateFirstFrame();
        }
    }

    NextStep(); // (empty line)
    HideObjects(boxes);

    NextStep(); // }
}

} // namespace

void BuildCopy(CRecording&) {
    BuildCopyCase("copy", CopyOrder::Forward);
}

void BuildReverseCopy(CRecording&) {
    BuildCopyCase("reverse_copy", CopyOrder::Backward);
}

void BuildReplace(CRecording&) {
    // Step 0: v with the eight words.
    std::vector<CDataValue<CString>> words = WordList();
    PushVectorPlacement("B2", kVectorWidth, "v");
    CDataVector<CString> v(words);
    v.StandForReference();

    NextStep(); // replace( v.begin(), v.end(), "Sea", "Ocean" );
    const int boxes[] = {
        AddLabelBox("I4", kTextBoxWidth, "replace"),
        AddLabelBox("I5", kTextBoxWidth, "v.begin( )"),
        AddLabelBox("I6", kTextBoxWidth, "v.end( )"),
        AddLabelBox("I7", kTextBoxWidth, "\"Sea\""),
        AddLabelBox("I8", kTextBoxWidth, "\"Ocean\""),
    };
    {
        // The text arguments are made last to first too; they are never drawn.
        const CDataValue<CString> newText("Ocean");
        const CDataValue<CString> oldText("Sea");
        CDataIterator<CString> last = v.end(boxes[2]);
        CDataIterator<CString> first = v.begin(boxes[1]);
        anim_replace(std::move(first), std::move(last), oldText, newText);
    }

    NextStep(); // (empty line)
    HideObjects(boxes);

    NextStep(); // }
}

void BuildReverse(CRecording&) {
    // Step 0: v with the eight words.
    std::vector<CDataValue<CString>> words = WordList();
    PushVectorPlacement("B2", kVectorWidth, "v");
    CDataVector<CString> v(words);
    v.StandForReference();

    NextStep(); // reverse( v.begin(), v.end() );
    const int boxes[] = {
        AddLabelBox("I4", kTextBoxWidth, "reverse"),
        AddLabelBox("I5", kTextBoxWidth, "v.begin( )"),
        AddLabelBox("I6", kTextBoxWidth, "v.end( )"),
    };
    {
        CDataIterator<CString> last = v.end(boxes[2]);
        CDataIterator<CString> first = v.begin(boxes[1]);
        anim_reverse(std::move(first), std::move(last));
    }

    NextStep(); // (empty line)
    HideObjects(boxes);

    NextStep(); // }
}

void BuildNextPermutation(CRecording&) {
    NextStep(); // step 0 opened f(); vector<char> v;
    PushVectorPlacement("B2", kVectorWidth, "v");
    CDataVector<char> v;

    // One push_back a step; the char vector leaves the redraw to its caller.
    for (char letter : {'a', 'b', 'c'}) {
        NextStep(); // v.push_back( 'a' ); ... ( 'c' );
        v.push_back(CDataValue<char>(letter));
        v.Redraw();
    }

    NextStep(); // the first of four next_permutation( v.begin(), v.end() );
    const int boxes[] = {
        AddLabelBox("I4", kPermutationBoxWidth, "next_permutation"),
        AddLabelBox("I5", kPermutationBoxWidth, "begin( )"),
        AddLabelBox("I6", kPermutationBoxWidth, "end( )"),
    };
    constexpr int kCalls = 4;
    for (int call = 0; call < kCalls; ++call) {
        if (call > 0)
            NextStep(); // the next of the four next_permutation( v.begin(), v.end() );
        CDataIterator<char> last = v.end(boxes[2]);
        CDataIterator<char> first = v.begin(boxes[1]);
        // The example ignores whether a next order existed.
        anim_next_permutation(std::move(first), std::move(last));
    }

    NextStep(); // //...
    HideObjects(boxes);

    NextStep(); // }
}
