#include "demos/examplebuilder.h"

#include "animate/binarysearchanim.h"
#include "animate/exchangeanim.h"
#include "animate/linearwalkanim.h"
#include "animate/randomsource.h"
#include "animate/sortanim.h"
#include "demos/exampleprogram.h"
#include "demos/vocabulary.h"
#include "model/placement.h"
#include "scene/scenebuilder.h"
#include "visual/astream.h"
#include "visual/dataiterator.h"
#include "visual/datavalue.h"
#include "visual/datavector.h"

#include <functional>
#include <optional>
#include <utility>

namespace {

using EA = EExampleAlgorithm;
using It = CDataIterator<int>;

/// The call's boxes are placed as the pivots of the arrows that point from them.
constexpr int kPivoting = 1;
constexpr int kBoxSide = 2;
constexpr int kColumnWidth = 3;
constexpr int kBoxWidth = 5;
/// Wide enough for a line of 16 two-digit values.
constexpr int kOutputWidth = 12;
/// The call's boxes stand between v (column b) and v2 (column n); the output box right of
/// them, so that neither column, however long, runs into it.
const char* const kBoxCells[] = {"g3", "g4", "g5", "g6", "g7"};
const char* const kOutputCell = "r3";

/// The boxes that name the call and its arguments, top to bottom.
std::vector<int> AddCallBoxes(const std::vector<std::string>& texts) {
    std::vector<int> boxes;
    for (std::size_t i = 0; i < texts.size(); ++i)
        boxes.push_back(AddRectangle(CPlacement(kBoxCells[i], kPivoting, kBoxSide), kBoxWidth,
                                     texts[i].c_str(), kLabelColour));
    return boxes;
}

void HideAll(const std::vector<int>& objects) {
    for (int object : objects)
        HideObject(object);
}

std::vector<int> Values(const CDataVector<int>& v) {
    std::vector<int> values;
    for (const CDataValue<int>& e : v.m_elems)
        values.push_back(e.m_value);
    return values;
}

void PrintValues(astream& out, const CDataVector<int>& v) {
    for (const CDataValue<int>& e : v.m_elems)
        out << e.m_value << " ";
}

int PositionOf(const It& it, CDataVector<int>& v) {
    return int(it.m_pElem - v.data());
}

/// Makes the by-value arguments as the library's temporaries are, the last first, and
/// hands both to the algorithm, which takes them over.
template <class Algorithm>
auto OnWholeVector(CDataVector<int>& v, int beginBox, int endBox, Algorithm algorithm) {
    It last = v.end(endBox);
    It first = v.begin(beginBox);
    return algorithm(std::move(first), std::move(last));
}

/// The library's push_heap(first, last) on the engine's hole-moving step: the last value
/// climbs from its place while its parent is smaller. By value, as the library takes them:
/// the call owns its iterators (and their arrows) until it returns.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void PushHeap(It first, It last) {
    if (last - first < 2)
        return;
    const int hole = int(last - first) - 1;
    anim_push_heap(first, hole, 0, CDataValue<int>(*(last - 1)));
}

CPlacement OutputPlacement() {
    CPlacement at(kOutputCell, 0, 2);
    at.m_widthCells = kOutputWidth;
    return at;
}

/// Everything the example draws, owned for the length of its build. Each way of running the
/// call lays out the call, the printing and the closing brace; what it declares goes with
/// the closing brace, and v, v2 and the output box after it, as the program's locals go.
class CExampleBuild {
public:
    explicit CExampleBuild(const CExampleSpec& spec)
        : m_spec(spec), m_info(AlgorithmInfo(spec.m_algorithm)), m_out(OutputPlacement()) {}

    CExampleRun Run();

private:
    /// The steps of the call and of the printing, for each kind of result.
    void RunRearranging();
    void RunSearch();
    void RunEqualRange();
    void RunBinarySearch();
    void RunCount();
    void RunCopy();

    std::vector<std::string> CallTexts(std::vector<std::string> iterators) const;
    std::string ArgumentText(std::size_t i) const {
        return std::to_string(m_spec.m_arguments.at(i));
    }
    /// Hides the call's boxes and moves to the printing.
    void EndCall(const std::vector<int>& boxes);

    const CExampleSpec& m_spec;
    const CAlgorithmInfo& m_info;
    astream m_out;
    std::optional<CDataVector<int>> m_v;
    std::optional<CDataVector<int>> m_v2;
};

std::vector<std::string> CExampleBuild::CallTexts(std::vector<std::string> iterators) const {
    std::vector<std::string> texts{m_info.m_name};
    texts.insert(texts.end(), iterators.begin(), iterators.end());
    for (std::size_t i = 0; i < m_spec.m_arguments.size(); ++i)
        if (m_info.m_kinds[i] == EArgumentKind::Value)
            texts.push_back(ArgumentText(i));
    return texts;
}

void CExampleBuild::EndCall(const std::vector<int>& boxes) {
    NextStep(); // the printing
    HideAll(boxes);
}

CExampleRun CExampleBuild::Run() {
    // Step 0: v, filled from the values before it is drawn, so it appears at once.
    std::vector<CDataValue<int>> values(m_spec.m_values.begin(), m_spec.m_values.end());
    PushVectorPlacement("b2", kColumnWidth, "v");
    m_v.emplace(values);

    if (WritesToSecondVector(m_spec.m_algorithm)) {
        NextStep(); // vector<int> v2( v.size() );
        PushVectorPlacement("n2", kColumnWidth, "v2");
        m_v2.emplace(values.size());
    }
    if (m_info.m_precondition != EPrecondition::None) {
        NextStep(); // if ( !is_sorted( ... ) ) cout << "Precondition not met: ..." << endl;
        if (!MeetsPrecondition(m_spec))
            m_out << PreconditionMessage(m_info.m_precondition) << g_endl;
    }

    NextStep(); // the call
    switch (m_spec.m_algorithm) {
    case EA::LowerBound:
    case EA::UpperBound:
    case EA::Find:
    case EA::AdjacentFind:
        RunSearch();
        break;
    case EA::EqualRange:
        RunEqualRange();
        break;
    case EA::BinarySearch:
        RunBinarySearch();
        break;
    case EA::Count:
        RunCount();
        break;
    case EA::Copy:
    case EA::ReverseCopy:
        RunCopy();
        break;
    default:
        RunRearranging();
        break;
    }
    return {Values(*m_v), m_v2 ? Values(*m_v2) : std::vector<int>(), m_out.m_text};
}

void CExampleBuild::RunRearranging() {
    CDataVector<int>& v = *m_v;
    const bool rotate = m_spec.m_algorithm == EA::Rotate;
    const std::vector<std::string> texts =
        CallTexts(rotate ? std::vector<std::string>{"v.begin( )", "v.begin( ) + " + ArgumentText(0),
                                                    "v.end( )"}
                         : std::vector<std::string>{"v.begin( )", "v.end( )"});
    const std::vector<int> drawn = AddCallBoxes(texts);
    const int beginBox = drawn[1];
    const int endBox = rotate ? drawn[3] : drawn[2];
    bool more = false;
    switch (m_spec.m_algorithm) {
    case EA::Rotate: {
        It last = v.end(endBox);
        It mid = v.IteratorAt(v.data() + m_spec.m_arguments[0], drawn[2]);
        It first = v.begin(beginBox);
        anim_rotate(std::move(first), std::move(mid), std::move(last));
        break;
    }
    case EA::Replace: {
        // The value arguments are made last to first too; they are never drawn.
        const CDataValue<int> newValue(m_spec.m_arguments[1]);
        const CDataValue<int> oldValue(m_spec.m_arguments[0]);
        OnWholeVector(v, beginBox, endBox, [&](It&& first, It&& last) {
            anim_replace(std::move(first), std::move(last), oldValue, newValue);
        });
        break;
    }
    case EA::RandomShuffle:
        RandomSource().Seed(std::uint32_t(m_spec.m_arguments[0]));
        OnWholeVector(v, beginBox, endBox, [](It&& first, It&& last) {
            anim_random_shuffle(std::move(first), std::move(last));
        });
        break;
    case EA::NextPermutation:
        more = OnWholeVector(v, beginBox, endBox, [](It&& first, It&& last) {
            return anim_next_permutation(std::move(first), std::move(last));
        });
        break;
    default:
        OnWholeVector(v, beginBox, endBox, [this](It&& first, It&& last) {
            switch (m_spec.m_algorithm) {
            case EA::Sort:
                anim_sort(std::move(first), std::move(last));
                break;
            case EA::Reverse:
                anim_reverse(std::move(first), std::move(last));
                break;
            case EA::MakeHeap:
                anim_make_heap(std::move(first), std::move(last));
                break;
            case EA::PushHeap:
                PushHeap(std::move(first), std::move(last));
                break;
            case EA::PopHeap:
                anim_pop_heap(std::move(first), std::move(last));
                break;
            default:
                anim_sort_heap(std::move(first), std::move(last));
                break;
            }
        });
        break;
    }

    EndCall(drawn);
    if (m_spec.m_algorithm == EA::NextPermutation)
        m_out << (more ? "true" : "false") << g_endl;
    PrintValues(m_out, v);
    NextStep(); // }
}

void CExampleBuild::RunSearch() {
    CDataVector<int>& v = *m_v;
    const std::vector<int> boxes = AddCallBoxes(CallTexts({"v.begin( )", "v.end( )"}));
    // p exists undrawn before the call; assigning the result draws it and moves its arrow
    // onto the result's, which then goes with the temporary.
    It p;
    const int value = m_spec.m_arguments.empty() ? 0 : m_spec.m_arguments[0];
    p = OnWholeVector(v, boxes[1], boxes[2], [&](It&& first, It&& last) {
        switch (m_spec.m_algorithm) {
        case EA::LowerBound:
            return anim_lower_bound(std::move(first), std::move(last), value);
        case EA::UpperBound:
            return anim_upper_bound(std::move(first), std::move(last), value);
        case EA::Find:
            return anim_find(std::move(first), std::move(last), value);
        default:
            return anim_adjacent_find(std::move(first), std::move(last),
                                      std::equal_to<CDataValue<int>>());
        }
    });
    // The removal of the result's arrow, lying on p's, cleared p's pixels.
    RepaintObject(p.m_arrow);

    std::vector<int> hidden = boxes;
    hidden.erase(hidden.begin() + 1);
    EndCall(hidden);
    SetObjectText(boxes[1], "p", kSameFrame);
    RepaintObject(p.m_arrow);
    const int position = PositionOf(p, v);
    const bool searches = m_spec.m_algorithm == EA::Find || m_spec.m_algorithm == EA::AdjacentFind;
    if (searches && position == int(v.size()))
        m_out << "not found";
    else
        m_out << (searches ? "found at position " : "position ") << position;

    NextStep(); // }
    HideObject(boxes[1]);
    // Returning destroys p, whose arrow goes in this step.
}

void CExampleBuild::RunEqualRange() {
    CDataVector<int>& v = *m_v;
    const std::vector<int> boxes = AddCallBoxes(CallTexts({"v.begin( )", "v.end( )"}));
    const int value = m_spec.m_arguments[0];
    CIterPair<int> r = OnWholeVector(v, boxes[1], boxes[2], [&](It&& first, It&& last) {
        return anim_equal_range(std::move(first), std::move(last), value);
    });
    RepaintObject(r.first.m_arrow);
    RepaintObject(r.second.m_arrow);

    std::vector<int> hidden = boxes;
    hidden.erase(hidden.begin() + 1);
    EndCall(hidden);
    SetObjectText(boxes[1], "r", kSameFrame);
    RepaintObject(r.first.m_arrow);
    RepaintObject(r.second.m_arrow);
    m_out << "from " << PositionOf(r.first, v) << " to " << PositionOf(r.second, v);

    NextStep(); // }
    HideObject(boxes[1]);
    // Returning destroys r, whose arrows go in this step.
}

void CExampleBuild::RunBinarySearch() {
    const std::vector<int> boxes = AddCallBoxes(CallTexts({"v.begin( )", "v.end( )"}));
    const int value = m_spec.m_arguments[0];
    const bool found = OnWholeVector(*m_v, boxes[1], boxes[2], [&](It&& first, It&& last) {
        return anim_binary_search(std::move(first), std::move(last), value);
    });
    EndCall(boxes);
    m_out << (found ? "true" : "false");
    NextStep(); // }
}

void CExampleBuild::RunCount() {
    const std::vector<int> boxes = AddCallBoxes(CallTexts({"v.begin( )", "v.end( )"}));
    const int value = m_spec.m_arguments[0];
    const int found = OnWholeVector(*m_v, boxes[1], boxes[2], [&](It&& first, It&& last) {
        return anim_count(std::move(first), std::move(last), value);
    });
    CPlacement nPlace("g9", 0, 2);
    nPlace.m_widthCells = kBoxWidth;
    nPlace.m_textColour = 0x00FF0000;
    nPlace.m_text = "n";
    CDataValue<int> n(found);
    n.Draw(nPlace);

    EndCall(boxes);
    m_out << n.m_value;

    NextStep(); // }
    // Returning destroys n, whose circle goes in this step.
}

void CExampleBuild::RunCopy() {
    const std::vector<int> boxes =
        AddCallBoxes(CallTexts({"v.begin( )", "v.end( )", "v2.begin( )"}));
    {
        // The call copies its arguments from the last to the first and takes them over; the
        // returned iterator is not kept.
        It dest = m_v2->begin(boxes[3]);
        It last = m_v->end(boxes[2]);
        It first = m_v->begin(boxes[1]);
        if (m_spec.m_algorithm == EA::Copy)
            anim_copy(std::move(first), std::move(last), std::move(dest));
        else
            anim_reverse_copy(std::move(first), std::move(last), std::move(dest));
    }
    EndCall(boxes);
    PrintValues(m_out, *m_v2);
    NextStep(); // }
}

} // namespace

CExampleRun BuildExample(const CExampleSpec& spec) {
    CExampleBuild build(spec);
    return build.Run();
}

CUseCase MakeExampleCase(const CString& name, const CExampleSpec& spec) {
    const CString title("Your example: " + FormatExampleSpec(spec));
    return CUseCase(name, title, ExampleProgram(spec), [spec](CRecording&) { BuildExample(spec); });
}
