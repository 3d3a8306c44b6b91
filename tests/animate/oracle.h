#pragma once

// The oracle: the real algorithm of the library this project is built with, run over a
// logging element type, and the animation run over the instrumented values on the same
// input. Both write into a CValueLog in the same words, so the two logs compare operation
// by operation.

#include "animate/animation.h"
#include "animate/animcase.h"
#include "animate/randomsource.h"
#include "content/algorithm.h"
#include "content/examplespec.h"
#include "content/predicate.h"
#include "visual/valuelog.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace lumo_test {

/// An int that logs what is done with it, in CDataValue's words. A move is logged as a copy:
/// the instrumented values have no moves, and the library's moves are the copies the
/// animation shows. It has no swap of its own, so a std::swap shows as its three moves.
/// Its comparison operators are CDataValue's, each spelled out, so both log the question the
/// algorithm asked with its operands in the order it wrote them.
struct CLogged {
    int m_value = 0;

    CLogged(int value) : m_value(value) { Add("make", value); }
    CLogged(const CLogged& other) : m_value(other.m_value) { Add("copy", m_value); }
    CLogged(CLogged&& other) noexcept : m_value(other.m_value) { Add("copy", m_value); }
    CLogged& operator=(const CLogged& other) {
        Assigned(other.m_value);
        return *this;
    }
    CLogged& operator=(CLogged&& other) noexcept {
        Assigned(other.m_value);
        return *this;
    }
    ~CLogged() { Add("destroy", m_value); }

    friend bool operator==(const CLogged& a, const CLogged& b) {
        return Asked("==", a.m_value, b.m_value, a.m_value == b.m_value);
    }
    friend bool operator==(const CLogged& a, int b) {
        return Asked("==", a.m_value, b, a.m_value == b);
    }
    friend bool operator==(int a, const CLogged& b) {
        return Asked("==", a, b.m_value, a == b.m_value);
    }
    friend bool operator!=(const CLogged& a, const CLogged& b) {
        return Asked("!=", a.m_value, b.m_value, a.m_value != b.m_value);
    }
    friend bool operator!=(const CLogged& a, int b) {
        return Asked("!=", a.m_value, b, a.m_value != b);
    }
    friend bool operator!=(int a, const CLogged& b) {
        return Asked("!=", a, b.m_value, a != b.m_value);
    }
    friend bool operator<(const CLogged& a, const CLogged& b) {
        return Asked("<", a.m_value, b.m_value, a.m_value < b.m_value);
    }
    friend bool operator<(const CLogged& a, int b) {
        return Asked("<", a.m_value, b, a.m_value < b);
    }
    friend bool operator<(int a, const CLogged& b) {
        return Asked("<", a, b.m_value, a < b.m_value);
    }
    friend bool operator>(const CLogged& a, const CLogged& b) {
        return Asked(">", a.m_value, b.m_value, a.m_value > b.m_value);
    }
    friend bool operator>(const CLogged& a, int b) {
        return Asked(">", a.m_value, b, a.m_value > b);
    }
    friend bool operator>(int a, const CLogged& b) {
        return Asked(">", a, b.m_value, a > b.m_value);
    }
    friend bool operator<=(const CLogged& a, const CLogged& b) {
        return Asked("<=", a.m_value, b.m_value, a.m_value <= b.m_value);
    }
    friend bool operator<=(const CLogged& a, int b) {
        return Asked("<=", a.m_value, b, a.m_value <= b);
    }
    friend bool operator<=(int a, const CLogged& b) {
        return Asked("<=", a, b.m_value, a <= b.m_value);
    }
    friend bool operator>=(const CLogged& a, const CLogged& b) {
        return Asked(">=", a.m_value, b.m_value, a.m_value >= b.m_value);
    }
    friend bool operator>=(const CLogged& a, int b) {
        return Asked(">=", a.m_value, b, a.m_value >= b);
    }
    friend bool operator>=(int a, const CLogged& b) {
        return Asked(">=", a, b.m_value, a >= b.m_value);
    }
    friend std::strong_ordering operator<=>(const CLogged& a, const CLogged& b) {
        Add("<=>", a.m_value, b.m_value);
        return a.m_value <=> b.m_value;
    }
    friend std::strong_ordering operator<=>(const CLogged& a, int b) {
        Add("<=>", a.m_value, b);
        return a.m_value <=> b;
    }

private:
    void Assigned(int value) {
        Add("assign", value, "over", m_value);
        m_value = value;
    }
    static bool Asked(const char* what, int a, int b, bool answer) {
        Add(what, a, b);
        return answer;
    }
    static void Add(const char* what, int a) {
        CValueLog::Add(std::string(what) + " " + std::to_string(a));
    }
    static void Add(const char* what, int a, int b) {
        CValueLog::Add(std::string(what) + " " + std::to_string(a) + " " + std::to_string(b));
    }
    static void Add(const char* what, int a, const char* word, int b) {
        CValueLog::Add(std::string(what) + " " + std::to_string(a) + " " + word + " " +
                       std::to_string(b));
    }
};

/// One input of an algorithm: its values (meeting its precondition) and its arguments.
struct COracleInput {
    std::vector<int> m_values;
    std::vector<int> m_arguments;
};

/// What one run did: the log, the values afterwards (and the second vector's), the result.
struct COracleRun {
    std::vector<std::string> m_log;
    std::vector<int> m_values;
    std::vector<int> m_copy;
    std::string m_result;
};

/// The log as lines, for a readable difference.
inline std::string Lines(const std::vector<std::string>& log) {
    std::string text;
    for (const std::string& line : log)
        text += line + "\n";
    return text;
}

/// The edge cases and `randomCount` seeded random inputs of 0 to 16 values (few distinct
/// values, so that equal elements meet), each with arguments fitting the row's kinds.
inline std::vector<COracleInput> OracleInputs(const CAlgorithm& row, int randomCount = 30) {
    std::vector<std::vector<int>> valueSets = {{},
                                               {1},
                                               {2, 1},
                                               {1, 1},
                                               {1, 2, 3, 4, 5, 6, 7, 8},
                                               {8, 7, 6, 5, 4, 3, 2, 1},
                                               {3, 3, 3, 3, 3},
                                               {1, 3, 2},
                                               {2, 3, 1, 3, 2},
                                               {5, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8, 9, 7, 9, 3}};
    std::mt19937 random(20260427);
    for (int i = 0; i < randomCount; ++i) {
        const int n = int(random() % 17);
        std::vector<int> values(std::size_t(n), 0);
        for (int& v : values)
            v = int(random() % unsigned(n / 2 + 2));
        valueSets.push_back(values);
    }
    std::vector<COracleInput> inputs;
    for (std::vector<int>& values : valueSets) {
        // push_heap is defined only for a range holding the value to push.
        if (row.m_precondition == EPrecondition::HeapButLast && values.empty())
            continue;
        MeetPrecondition(row.m_precondition, values);
        COracleInput input{values, {}};
        for (int i = 0; i < row.m_argumentCount; ++i) {
            switch (row.Argument(i).m_kind) {
            case EArgumentKind::Value:
                input.m_arguments.push_back(int(random() % 8) - 1);
                break;
            case EArgumentKind::Position:
            case EArgumentKind::Count:
                input.m_arguments.push_back(int(random() % (values.size() + 1)));
                break;
            case EArgumentKind::Generator:
                input.m_arguments.push_back(int(random() % 8) - 1);
                break;
            case EArgumentKind::Seed:
                input.m_arguments.push_back(int(random() % 100000));
                break;
            case EArgumentKind::Predicate: {
                const auto kind = EPredicate(random() % unsigned(EPredicate::Count));
                const int value = kPredicates[std::size_t(kind)].m_takesValue
                                      ? int(random() % unsigned(values.size() / 2 + 2))
                                      : 0;
                input.m_arguments.push_back(PredicateCode({kind, value}));
                break;
            }
            }
        }
        if (row.m_precondition == EPrecondition::Partitioned) {
            CExampleSpec spec{row.m_id, input.m_arguments, input.m_values};
            MeetPrecondition(spec);
            input.m_values = spec.m_values;
        }
        inputs.push_back(input);
    }
    return inputs;
}

/// How many of the row's arguments are of a kind; a predicate and a generator count as
/// values, being passed as ints.
constexpr int ArgumentKinds(const CAlgorithm& row, EArgumentKind kind) {
    int n = 0;
    for (int i = 0; i < row.m_argumentCount; ++i) {
        const EArgumentKind k = row.Argument(i).m_kind == EArgumentKind::Predicate ||
                                        row.Argument(i).m_kind == EArgumentKind::Generator
                                    ? EArgumentKind::Value
                                    : row.Argument(i).m_kind;
        n += k == kind ? 1 : 0;
    }
    return n;
}

/// Where an iterator of the library's run stands, as the result text.
template <class It> std::string At(It it, It begin) {
    return "at " + std::to_string(it - begin);
}

/// Runs the animation an example runs for A (its row of kAnimations) over a picture of
/// the input, the iterators made as the example makes them, and reads back what it did.
template <EAlgorithm A> COracleRun RunAnimation(const COracleInput& input) {
    constexpr const CAlgorithm& row = Algorithm(A);
    using It = CDataIterator<int>;
    CScratchCase scratch;
    CPicture<int> v(input.m_values);
    std::optional<CPicture<int>> v2;
    if constexpr (WritesSecondVector(row.m_output))
        v2.emplace(std::vector<int>(input.m_values.size(), 0), "N2", "v2", 20);
    std::vector<int> values;
    for (int i = 0; i < row.m_argumentCount; ++i) {
        if (row.Argument(i).m_kind == EArgumentKind::Seed)
            RandomSource().Seed(std::uint32_t(input.m_arguments[std::size_t(i)]));
        // A predicate is passed as its code and a generator as its K, as an example keeps them.
        const EArgumentKind kind = row.Argument(i).m_kind;
        if (kind == EArgumentKind::Value || kind == EArgumentKind::Predicate ||
            kind == EArgumentKind::Generator)
            values.push_back(input.m_arguments[std::size_t(i)]);
    }
    const auto argument = [&](EArgumentKind kind) {
        for (int i = 0; i < row.m_argumentCount; ++i)
            if (row.Argument(i).m_kind == kind)
                return input.m_arguments[std::size_t(i)];
        return 0;
    };
    const auto index = [&](const It& it) { return "at " + std::to_string(v.Row(it)); };
    constexpr auto call = AnimationOf<A>();

    COracleRun run;
    // The iterators made as the example makes them, the last first, then the values.
    const auto withValues = [&](auto&&... iterators) -> decltype(auto) {
        constexpr int kValues = ArgumentKinds(row, EArgumentKind::Value);
        if constexpr (kValues == 0)
            return call(std::forward<decltype(iterators)>(iterators)...);
        else if constexpr (kValues == 1)
            return call(std::forward<decltype(iterators)>(iterators)..., values[0]);
        else
            return call(std::forward<decltype(iterators)>(iterators)..., values[0], values[1]);
    };
    const auto invoke = [&]() -> decltype(auto) {
        if constexpr (ArgumentKinds(row, EArgumentKind::Count) == 1) {
            if constexpr (WritesSecondVector(row.m_output)) {
                It dest = v2->Begin();
                It first = v.Begin();
                return withValues(std::move(first), argument(EArgumentKind::Count),
                                  std::move(dest));
            } else {
                It first = v.Begin();
                return withValues(std::move(first), argument(EArgumentKind::Count));
            }
        } else if constexpr (WritesSecondVector(row.m_output)) {
            It dest = row.m_output == EOutput::SecondVectorBackward ? v2->End() : v2->Begin();
            It last = v.End();
            if constexpr (ArgumentKinds(row, EArgumentKind::Position) == 1) {
                It mid = v.At(argument(EArgumentKind::Position));
                It first = v.Begin();
                return withValues(std::move(first), std::move(mid), std::move(last),
                                  std::move(dest));
            } else {
                It first = v.Begin();
                return withValues(std::move(first), std::move(last), std::move(dest));
            }
        } else if constexpr (ArgumentKinds(row, EArgumentKind::Position) == 1) {
            It last = v.End();
            It mid = v.At(argument(EArgumentKind::Position));
            It first = v.Begin();
            return withValues(std::move(first), std::move(mid), std::move(last));
        } else {
            It last = v.End();
            It first = v.Begin();
            return withValues(std::move(first), std::move(last));
        }
    };
    {
        const CValueLog log;
        if constexpr (row.m_result == EResult::Position || row.m_result == EResult::Found) {
            const It p = invoke();
            run.m_result = index(p);
        } else if constexpr (row.m_result == EResult::Range) {
            const CIterPair<int> r = invoke();
            run.m_result = index(r.first) + " " + index(r.second);
        } else if constexpr (row.m_result == EResult::Bool ||
                             row.m_result == EResult::BoolThenValues) {
            run.m_result = invoke() ? "true" : "false";
        } else if constexpr (row.m_result == EResult::Count) {
            run.m_result = std::to_string(invoke());
        } else {
            invoke();
        }
        run.m_log = log.m_entries;
    }
    run.m_values = v.Values();
    if (v2)
        run.m_copy = v2->Values();
    return run;
}

} // namespace lumo_test
