#include "demos/examplebuilder.h"

#include "animate/animation.h"
#include "animate/randomsource.h"
#include "content/function.h"
#include "content/predicate.h"
#include "demos/containerexample.h"
#include "demos/exampleprogram.h"
#include "demos/vocabulary.h"
#include "model/placement.h"
#include "scene/scenebuilder.h"
#include "visual/astream.h"
#include "visual/dataiterator.h"
#include "visual/datavalue.h"
#include "visual/datavector.h"
#include "visual/heaptreeview.h"

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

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
/// Six at most: the name and three iterators (v2.begin( ) among them) and two values, or
/// the name, two iterators and three values.
constexpr std::array<const char*, 6> kBoxCells{"g3", "g4", "g5", "g6", "g7", "g8"};
const char* const kOutputCell = "r3";
/// A call that reads two ranges and writes a third draws v3 where the output box would
/// stand, and the box right of v3.
const char* const kThirdVectorCell = "r2";
const char* const kOutputBesideThirdCell = "v3";
/// The heap algorithms' tree stands under the call's boxes, right of v however long it is.
const char* const kHeapTreeCell = "g11";

/// The algorithms that see v as a binary tree, drawn beside its column.
constexpr bool SeesATree(EAlgorithm algorithm) {
    switch (algorithm) {
    case EAlgorithm::MakeHeap:
    case EAlgorithm::PushHeap:
    case EAlgorithm::PopHeap:
    case EAlgorithm::SortHeap:
    case EAlgorithm::IsHeap:
    case EAlgorithm::IsHeapUntil:
        return true;
    default:
        return false;
    }
}

/// The boxes that name the call and its arguments, top to bottom.
std::vector<int> AddCallBoxes(const std::vector<std::string>& texts) {
    std::vector<int> boxes;
    for (std::size_t i = 0; i < texts.size(); ++i)
        boxes.push_back(AddRectangle(CPlacement(kBoxCells.at(i), kPivoting, kBoxSide), kBoxWidth,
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

int PositionOf(const It& it, CDataVector<int>& v) {
    return int(it.m_pElem - v.data());
}

CPlacement OutputPlacement(const CAlgorithm& row) {
    CPlacement at(WritesThirdVector(row.m_output) ? kOutputBesideThirdCell : kOutputCell, 0, 2);
    at.m_widthCells = kOutputWidth;
    return at;
}

/// Everything the example draws, owned for the length of its build. The call is run as its
/// row says: the call's boxes, the iterators made as the library's by-value parameters are
/// (the last first) and handed over, then the result kept and printed as the program does.
/// What the program declares goes with the closing brace, and v, v2 and the output box
/// after it, as the program's locals go.
class CExampleBuild {
public:
    explicit CExampleBuild(const CExampleSpec& spec)
        : m_spec(spec), m_row(Algorithm(spec.m_algorithm)), m_out(OutputPlacement(m_row)) {}

    CExampleRun Run();
    /// The steps of the call, the printing and the closing brace of algorithm A.
    template <EAlgorithm A> void RunCall();

private:
    /// Makes the iterators of the call, the last first, and returns what A returns.
    template <EAlgorithm A> auto Invoke(const std::vector<int>& boxes);
    /// The same for a call on v alone.
    template <EAlgorithm A> auto InvokeOnOne(const std::vector<int>& boxes);
    /// The same for a call on v and v2.
    template <EAlgorithm A> auto InvokeOnTwo(const std::vector<int>& boxes);
    /// Calls A's animation with the iterators (and a count) followed by its values.
    template <EAlgorithm A, class... Its> decltype(auto) WithValues(Its&&... iterators);
    /// The values the call takes after its iterators, as ints (a predicate as its code).
    int ValueArgument(int n) const;
    /// The middle position of a call that takes one.
    int Position() const;
    /// The same as the call's box shows it: "4", "less_than( 4 )".
    std::string ValueArgumentText(int n) const;
    /// Hides the call's boxes and moves to the printing.
    void EndCall(const std::vector<int>& boxes);
    void PrintValues();

    const CExampleSpec& m_spec;
    const CAlgorithm& m_row;
    astream m_out;
    std::optional<CDataVector<int>> m_v;
    std::optional<CDataVector<int>> m_v2;
    std::optional<CDataVector<int>> m_v3;
    /// Follows v's assignments; it goes before v does.
    std::optional<CHeapTreeView> m_tree;
};

/// The arguments the animation takes after its iterators, as ints: values, and predicates
/// as their codes.
constexpr bool IsPassedAsInt(EArgumentKind kind) {
    return kind == EArgumentKind::Value || kind == EArgumentKind::Predicate ||
           kind == EArgumentKind::Generator || kind == EArgumentKind::BinaryFunction ||
           kind == EArgumentKind::UnaryFunction || kind == EArgumentKind::EngineSeed;
}

/// How many of the row's arguments are of a kind.
constexpr int ArgumentsOf(const CAlgorithm& row, EArgumentKind kind) {
    int n = 0;
    for (int i = 0; i < row.m_argumentCount; ++i)
        n += row.Argument(i).m_kind == kind ? 1 : 0;
    return n;
}

/// How many of the row's arguments the animation takes as ints after its iterators.
constexpr int IntArgumentsOf(const CAlgorithm& row) {
    int n = 0;
    for (int i = 0; i < row.m_argumentCount; ++i)
        n += IsPassedAsInt(row.Argument(i).m_kind) ? 1 : 0;
    return n;
}

/// The number a call returns: a count, or the value of the element a numeric call returns.
int ResultNumber(int n) {
    return n;
}
int ResultNumber(const CDataValue<int>& value) {
    return value.m_value;
}

using CRunner = void (*)(CExampleBuild&);

template <EAlgorithm A> void RunOf(CExampleBuild& build) {
    build.RunCall<A>();
}

/// Only an offered row has a runner (and an animation entry to run).
template <std::size_t I> constexpr CRunner RunnerOf() {
    if constexpr (kAlgorithms[I].IsOffered())
        return &RunOf<EAlgorithm(I)>;
    else
        return nullptr;
}

/// The runner of every offered row, made from the table: nothing to add by hand.
template <std::size_t... I>
constexpr std::array<CRunner, kAlgorithmCount> MakeRunners(std::index_sequence<I...>) {
    return {RunnerOf<I>()...};
}

constexpr std::array<CRunner, kAlgorithmCount> kRunners =
    MakeRunners(std::make_index_sequence<kAlgorithmCount>());

int CExampleBuild::ValueArgument(int n) const {
    for (int i = 0; i < m_row.m_argumentCount; ++i)
        if (IsPassedAsInt(m_row.Argument(i).m_kind) && n-- == 0)
            return m_spec.m_arguments.at(std::size_t(i));
    return 0;
}

int CExampleBuild::Position() const {
    for (int i = 0; i < m_row.m_argumentCount; ++i)
        if (m_row.Argument(i).m_kind == EArgumentKind::Position)
            return m_spec.m_arguments.at(std::size_t(i));
    return 0;
}

std::string CExampleBuild::ValueArgumentText(int n) const {
    for (int i = 0; i < m_row.m_argumentCount; ++i) {
        if (!IsPassedAsInt(m_row.Argument(i).m_kind) || n-- != 0)
            continue;
        const int value = m_spec.m_arguments.at(std::size_t(i));
        CPredicate predicate;
        if (m_row.Argument(i).m_kind == EArgumentKind::Predicate &&
            PredicateOfCode(value, predicate))
            return PredicateArgument(predicate);
        if (m_row.Argument(i).m_kind == EArgumentKind::Generator)
            return GeneratorArgument(value);
        if (m_row.Argument(i).m_kind == EArgumentKind::EngineSeed)
            return "g";
        EFunction function = EFunction::Plus;
        if (m_row.Argument(i).m_kind == EArgumentKind::BinaryFunction &&
            FunctionOfCode(value, 2, function))
            return FunctionArgument(function);
        if (m_row.Argument(i).m_kind == EArgumentKind::UnaryFunction &&
            FunctionOfCode(value, 1, function))
            return FunctionArgument(function);
        return std::to_string(value);
    }
    return {};
}

void CExampleBuild::EndCall(const std::vector<int>& boxes) {
    NextStep(); // the printing
    HideAll(boxes);
}

void CExampleBuild::PrintValues() {
    const CDataVector<int>& written = WritesThirdVector(m_row.m_output)    ? *m_v3
                                      : WritesSecondVector(m_row.m_output) ? *m_v2
                                                                           : *m_v;
    for (const CDataValue<int>& e : written.m_elems)
        m_out << e.m_value << " ";
}

CExampleRun CExampleBuild::Run() {
    // Step 0: v, filled from the values before it is drawn, so it appears at once.
    std::vector<CDataValue<int>> values(m_spec.m_values.begin(), m_spec.m_values.end());
    PushVectorPlacement("b2", kColumnWidth, "v");
    m_v.emplace(values);
    if (m_row.m_secondRange != ESecondRange::None) {
        // v2 is declared with the second list in the same step, and drawn as v is.
        std::vector<CDataValue<int>> values2(m_spec.m_values2.begin(), m_spec.m_values2.end());
        PushVectorPlacement("n2", kColumnWidth, "v2");
        m_v2.emplace(values2);
    }
    if (SeesATree(m_spec.m_algorithm)) {
        std::vector<int> circles;
        for (const CDataValue<int>& e : m_v->m_elems)
            circles.push_back(e.m_circle);
        m_tree.emplace(kHeapTreeCell, circles, m_spec.m_values);
    }

    if (WritesSecondVector(m_row.m_output)) {
        NextStep(); // vector<int> v2( v.size() );
        PushVectorPlacement("n2", kColumnWidth, "v2");
        m_v2.emplace(values.size());
    }
    if (WritesThirdVector(m_row.m_output)) {
        NextStep(); // vector<int> v3( v.size() + v2.size() );
        PushVectorPlacement(kThirdVectorCell, kColumnWidth, "v3");
        m_v3.emplace(m_spec.m_values.size() + m_spec.m_values2.size());
    }
    if (m_row.m_precondition != EPrecondition::None) {
        NextStep(); // if ( !is_sorted( ... ) ) cout << "Precondition not met: ..." << endl;
        if (!MeetsPrecondition(m_spec))
            m_out << PreconditionMessage(m_row.m_precondition) << g_endl;
    }

    NextStep(); // the call
    kRunners.at(std::size_t(m_spec.m_algorithm))(*this);
    return {Values(*m_v), m_v2 ? Values(*m_v2) : std::vector<int>(), m_out.m_text,
            m_v3 ? Values(*m_v3) : std::vector<int>()};
}

template <EAlgorithm A, class... Its> decltype(auto) CExampleBuild::WithValues(Its&&... iterators) {
    constexpr const CAlgorithm& row = Algorithm(A);
    constexpr int values = IntArgumentsOf(row);
    constexpr auto call = AnimationOf<A>();
    if constexpr (values == 0)
        return call(std::forward<Its>(iterators)...);
    else if constexpr (values == 1)
        return call(std::forward<Its>(iterators)..., ValueArgument(0));
    else if constexpr (values == 2)
        return call(std::forward<Its>(iterators)..., ValueArgument(0), ValueArgument(1));
    else
        return call(std::forward<Its>(iterators)..., ValueArgument(0), ValueArgument(1),
                    ValueArgument(2));
}

template <EAlgorithm A> auto CExampleBuild::InvokeOnTwo(const std::vector<int>& boxes) {
    constexpr const CAlgorithm& row = Algorithm(A);
    CDataVector<int>& v = *m_v;
    CDataVector<int>& v2 = *m_v2;
    // The boxes: the name, v.begin( ), v.end( ), v2.begin( ), v2.end( ) if the whole of v2
    // is read, v3.begin( ) if v3 is written.
    if constexpr (row.m_secondRange == ESecondRange::FromBegin) {
        It first2 = v2.begin(boxes[3]);
        It last = v.end(boxes[2]);
        It first = v.begin(boxes[1]);
        return WithValues<A>(std::move(first), std::move(last), std::move(first2));
    } else if constexpr (WritesThirdVector(row.m_output)) {
        It dest = m_v3->begin(boxes[5]);
        It last2 = v2.end(boxes[4]);
        It first2 = v2.begin(boxes[3]);
        It last = v.end(boxes[2]);
        It first = v.begin(boxes[1]);
        return WithValues<A>(std::move(first), std::move(last), std::move(first2), std::move(last2),
                             std::move(dest));
    } else {
        It last2 = v2.end(boxes[4]);
        It first2 = v2.begin(boxes[3]);
        It last = v.end(boxes[2]);
        It first = v.begin(boxes[1]);
        return WithValues<A>(std::move(first), std::move(last), std::move(first2),
                             std::move(last2));
    }
}

template <EAlgorithm A> auto CExampleBuild::Invoke(const std::vector<int>& boxes) {
    if constexpr (Algorithm(A).m_secondRange != ESecondRange::None)
        return InvokeOnTwo<A>(boxes);
    else
        return InvokeOnOne<A>(boxes);
}

template <EAlgorithm A> auto CExampleBuild::InvokeOnOne(const std::vector<int>& boxes) {
    constexpr const CAlgorithm& row = Algorithm(A);
    constexpr bool middle = ArgumentsOf(row, EArgumentKind::Position) == 1;
    constexpr bool counted = ArgumentsOf(row, EArgumentKind::Count) == 1;
    static_assert(ArgumentsOf(row, EArgumentKind::Position) <= 1, "one middle at most");
    static_assert(ArgumentsOf(row, EArgumentKind::Count) <= 1, "one count at most");
    static_assert(!(middle && counted), "a middle needs the range's end");
    CDataVector<int>& v = *m_v;
    // The boxes: the name, first, the middle if any, last or the count, v2's iterator if any.
    const int beginBox = boxes[1];
    const int endBox = boxes[middle ? 3 : 2];
    if constexpr (counted) {
        int count = 0;
        for (int i = 0; i < row.m_argumentCount; ++i)
            if (row.Argument(i).m_kind == EArgumentKind::Count)
                count = m_spec.m_arguments.at(std::size_t(i));
        if constexpr (WritesSecondVector(row.m_output)) {
            It dest = m_v2->begin(boxes[3]);
            It first = v.begin(beginBox);
            return WithValues<A>(std::move(first), count, std::move(dest));
        } else {
            It first = v.begin(beginBox);
            return WithValues<A>(std::move(first), count);
        }
    } else if constexpr (WritesSecondVector(row.m_output)) {
        const int destBox = boxes[middle ? 4 : 3];
        It dest = row.m_output == EOutput::SecondVectorBackward ? m_v2->end(destBox)
                                                                : m_v2->begin(destBox);
        It last = v.end(endBox);
        if constexpr (middle) {
            It mid = v.IteratorAt(v.data() + Position(), boxes[2]);
            It first = v.begin(beginBox);
            return WithValues<A>(std::move(first), std::move(mid), std::move(last),
                                 std::move(dest));
        } else {
            It first = v.begin(beginBox);
            return WithValues<A>(std::move(first), std::move(last), std::move(dest));
        }
    } else if constexpr (middle) {
        It last = v.end(endBox);
        It mid = v.IteratorAt(v.data() + Position(), boxes[2]);
        It first = v.begin(beginBox);
        return WithValues<A>(std::move(first), std::move(mid), std::move(last));
    } else {
        It last = v.end(endBox);
        It first = v.begin(beginBox);
        return WithValues<A>(std::move(first), std::move(last));
    }
}

template <EAlgorithm A> void CExampleBuild::RunCall() {
    constexpr const CAlgorithm& row = Algorithm(A);
    std::vector<std::string> texts{row.m_name};
    for (const std::string& iterator : IteratorArguments(m_spec, true))
        texts.push_back(iterator);
    for (int i = 0; i < IntArgumentsOf(row); ++i)
        texts.push_back(ValueArgumentText(i));
    const std::vector<int> boxes = AddCallBoxes(texts);
    for (int i = 0; i < row.m_argumentCount; ++i)
        if (row.Argument(i).m_kind == EArgumentKind::Seed)
            RandomSource().Seed(std::uint32_t(m_spec.m_arguments.at(std::size_t(i))));

    if constexpr (row.m_result == EResult::Position || row.m_result == EResult::Found) {
        // p exists undrawn before the call; assigning the result draws it and moves its
        // arrow onto the result's, which then goes with the temporary.
        It p;
        p = Invoke<A>(boxes);
        // The removal of the result's arrow, lying on p's, cleared p's pixels.
        RepaintObject(p.m_arrow);
        std::vector<int> hidden = boxes;
        hidden.erase(hidden.begin() + 1);
        EndCall(hidden);
        SetObjectText(boxes[1], "p", kSameFrame);
        RepaintObject(p.m_arrow);
        const int position = PositionOf(p, *m_v);
        if (row.m_result == EResult::Found && position == int(m_v->size()))
            m_out << "not found";
        else
            m_out << (row.m_result == EResult::Found ? "found at position " : "position ")
                  << position;
        NextStep(); // }
        HideObject(boxes[1]);
        // Returning destroys p, whose arrow goes in this step.
    } else if constexpr (row.m_result == EResult::Range || row.m_result == EResult::PositionPair) {
        CIterPair<int> r = Invoke<A>(boxes);
        RepaintObject(r.first.m_arrow);
        RepaintObject(r.second.m_arrow);
        std::vector<int> hidden = boxes;
        hidden.erase(hidden.begin() + 1);
        EndCall(hidden);
        SetObjectText(boxes[1], "r", kSameFrame);
        RepaintObject(r.first.m_arrow);
        RepaintObject(r.second.m_arrow);
        // A range lies in v; a mismatch pairs a position in v with one in v2.
        if constexpr (row.m_result == EResult::Range)
            m_out << "from " << PositionOf(r.first, *m_v) << " to " << PositionOf(r.second, *m_v);
        else
            m_out << "mismatch at " << PositionOf(r.first, *m_v) << " and "
                  << PositionOf(r.second, *m_v2);
        NextStep(); // }
        HideObject(boxes[1]);
        // Returning destroys r, whose arrows go in this step.
    } else if constexpr (row.m_result == EResult::TwoVectors) {
        Invoke<A>(boxes);
        EndCall(boxes);
        PrintValues();
        m_out << g_endl;
        for (const CDataValue<int>& e : m_v2->m_elems)
            m_out << e.m_value << " ";
        NextStep(); // }
    } else if constexpr (row.m_result == EResult::Bool) {
        const bool found = Invoke<A>(boxes);
        EndCall(boxes);
        m_out << (found ? "true" : "false");
        NextStep(); // }
    } else if constexpr (row.m_result == EResult::Count || row.m_result == EResult::Value) {
        // A value result comes back as a temporary element, gone when the call's line ends.
        const int found = ResultNumber(Invoke<A>(boxes));
        CPlacement nPlace("g9", 0, 2);
        nPlace.m_widthCells = kBoxWidth;
        nPlace.m_textColour = 0x00FF0000;
        nPlace.m_text = row.m_result == EResult::Count ? "n" : "result";
        CDataValue<int> n(found);
        n.Draw(nPlace);
        EndCall(boxes);
        m_out << n.m_value;
        NextStep(); // }
        // Returning destroys n, whose circle goes in this step.
    } else if constexpr (row.m_result == EResult::BoolThenValues) {
        const bool more = Invoke<A>(boxes);
        EndCall(boxes);
        m_out << (more ? "true" : "false") << g_endl;
        PrintValues();
        NextStep(); // }
    } else {
        // The iterator a copy returns is not kept.
        Invoke<A>(boxes);
        EndCall(boxes);
        PrintValues();
        NextStep(); // }
    }
}

} // namespace

CExampleRun BuildExample(const CExampleSpec& spec) {
    if (!Algorithm(spec.m_algorithm).IsOffered())
        throw std::invalid_argument(std::string(Algorithm(spec.m_algorithm).m_name) +
                                    " is not offered to examples");
    CExampleBuild build(spec);
    return build.Run();
}

CUseCase MakeExampleCase(const CString& name, const CExampleSpec& spec) {
    if (spec.IsContainer())
        return MakeContainerExampleCase(name, spec);
    const CString title("Your example: " + FormatExampleSpec(spec));
    return CUseCase(name, title, ExampleProgram(spec), [spec](CRecording&) { BuildExample(spec); });
}
