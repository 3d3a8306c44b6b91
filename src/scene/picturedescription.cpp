/*
 * Describes a step's first frame as plain text, one fact per line. CPictureReading reads each
 * visible object that is not Plain, in draw order, and sorts it by its identity role into
 * containers (elements by index, plus an end box), iterator arrows, values, the output box,
 * labels, quotations and leftovers. Text then writes these groups in a fixed order. Arrows are
 * named and placed only after every object is read, so an arrow can point at elements or label
 * boxes drawn after it. The reading holds pointers into the frame's objects, so the frame must
 * outlive it.
 */
#include "scene/picturedescription.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <vector>

namespace {

using ERole = CObjectIdentity::ERole;

/// How far outside an object's rectangle an arrow's end may stop and still touch it.
constexpr int kTouchTolerance = 2;

// The test is inclusive and widened by 2 on every side: with r.right 100, x 102 touches and x 103
// does not.
bool Touches(const RECT& r, POINT p) {
    return p.x >= r.left - kTouchTolerance && p.x <= r.right + kTouchTolerance &&
           p.y >= r.top - kTouchTolerance && p.y <= r.bottom + kTouchTolerance;
}

/// A label as one line: line breaks become spaces, runs of spaces one space.
std::string OneLine(const CString& label) {
    std::string line;
    for (const char c : label.str()) {
        const bool space = c == '\n' || c == '\r' || c == '\t' || c == ' ';
        // Leading whitespace is skipped because the line is still empty, and each run collapses to
        // one space, so "a\n  b" becomes "a b".
        if (space && (line.empty() || line.back() == ' '))
            continue;
        line += space ? ' ' : c;
    }
    // Drops the single trailing space a run at the end can leave.
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    return line;
}

/// The output box's label without its heading line and the cursor the box ends with.
std::string OutputText(const CString& label) {
    std::string text = label.str();
    // The first line is treated as a heading only when the label starts with ">"; such a label
    // with no line break yields empty text.
    if (text.starts_with(">")) {
        const std::size_t heading = text.find('\n');
        text = heading == std::string::npos ? std::string() : text.substr(heading + 1);
    }
    // Drops one trailing underscore.
    if (text.ends_with("_"))
        text.pop_back();
    return OneLine(CString(text));
}

struct CContainerPicture {
    std::string name;
    /// The label of each element shown, by index; a later object at an index covers an
    /// earlier one.
    std::map<int, std::string> elements;
    // Lets an arrow's start be matched against the rectangle of the element drawn at each index.
    std::map<int, const CDrawObject*> elementObjects;
    const CDrawObject* endBox = nullptr;
};

/// The visible objects of a complete picture, sorted by what they stand for.
class CPictureReading {
public:
    explicit CPictureReading(const CStepFrame& frame) {
        for (const auto& pointer : frame.m_objects) {
            const CDrawObject& object = *pointer;
            // Hidden objects and Plain ones are skipped whatever their role.
            if (object.GetState() != CDrawObject::Visible || object.GetKind() == CDrawObject::Plain)
                continue;
            Read(object);
        }
    }

    std::string Text() const {
        std::ostringstream out;
        // Groups are written in this order, whatever the order in which they were drawn.
        for (const CContainerPicture& container : m_containers)
            TellContainer(container, out);
        for (const CDrawLine* arrow : m_iterators)
            TellIterator(*arrow, out);
        for (const std::string& value : m_values)
            out << "value " << value << '\n';
        for (const std::string& output : m_outputs)
            out << (output.empty() ? std::string("the program output is empty")
                                   : "the program output reads: " + output)
                << '\n';
        if (!m_labels.empty())
            out << "labels: " << Joined(m_labels) << '\n';
        for (const std::string& text : m_texts)
            out << "text: " << text << '\n';
        if (!m_others.empty())
            out << "also shown: " << Joined(m_others) << '\n';
        const std::string told = out.str();
        // When no group wrote anything, one fixed sentence stands in for the picture.
        return told.empty() ? std::string("nothing is drawn\n") : told;
    }

private:
    void Read(const CDrawObject& object) {
        const CObjectIdentity& identity = object.m_identity;
        const std::string label = OneLine(object.m_label);
        switch (identity.Role()) {
        case ERole::Element: {
            CContainerPicture& container = Container(identity.Name().str());
            // A later element at the same index replaces both its label and its object.
            container.elements[identity.Index()] = label;
            container.elementObjects[identity.Index()] = &object;
            return;
        }
        case ERole::Container:
            // Registers the container even when it has no elements, so that it is told as empty.
            Container(identity.Name().str());
            return;
        case ERole::EndBox:
            Container(identity.Name().str()).endBox = &object;
            return;
        case ERole::Iterator:
            // An object with the iterator role that is not a line is dropped.
            if (object.GetKind() == CDrawObject::Line)
                m_iterators.push_back(static_cast<const CDrawLine*>(&object));
            return;
        case ERole::Value:
            Add(m_values, label);
            return;
        case ERole::Output:
            // The box is drawn again whenever the program prints: the last one is the truth.
            m_outputs.assign(1, OutputText(object.m_label));
            return;
        case ERole::Label:
            Add(m_labels, label);
            // Labels also become boxes that an arrow's far end can take its name from.
            m_boxes.push_back(&object);
            return;
        case ERole::Quotation:
            Add(m_texts, label);
            return;
        case ERole::Travel:
            // A dot between two places tells nothing its destination will not show.
            return;
        case ERole::None:
        case ERole::Title:
            // Untagged and title objects fall through to handling by their kind.
            break;
        }
        // Untagged lines and bitmaps tell nothing.
        if (object.GetKind() == CDrawObject::Line || object.GetKind() == CDrawObject::Bitmap)
            return;
        if (object.GetKind() == CDrawObject::Text)
            Add(m_texts, label);
        else
            Add(m_others, label);
        // Texts and leftovers also become boxes that can name an arrow.
        m_boxes.push_back(&object);
    }

    CContainerPicture& Container(const std::string& name) {
        // Linear search by name, so containers are told in the order first met; the returned
        // reference is used before any later push_back.
        for (CContainerPicture& container : m_containers)
            if (container.name == name)
                return container;
        m_containers.push_back(CContainerPicture{name, {}, {}, nullptr});
        return m_containers.back();
    }

    /// Keeps a non-empty label once, in the order first shown.
    static void Add(std::vector<std::string>& into, const std::string& label) {
        // Drops empty labels and repeats, keeping the first position.
        if (!label.empty() && std::find(into.begin(), into.end(), label) == into.end())
            into.push_back(label);
    }

    static std::string Joined(const std::vector<std::string>& labels) {
        std::string joined;
        for (const std::string& label : labels)
            joined += (joined.empty() ? "" : ", ") + label;
        return joined;
    }

    static void TellContainer(const CContainerPicture& container, std::ostream& out) {
        if (container.elements.empty()) {
            out << container.name << " is empty\n";
            return;
        }
        std::vector<std::string> values;
        // The map iterates by ascending index, and gaps are not told: indices 0 and 2 give "holds
        // 2 elements".
        for (const auto& [index, label] : container.elements)
            values.push_back(label);
        out << container.name << " holds " << values.size()
            << (values.size() == 1 ? " element: " : " elements: ") << Joined(values) << '\n';
    }

    /// The name an arrow carries: the call's name for it, its own label, or the label box its
    /// far end reaches.
    std::string IteratorName(const CDrawLine& arrow) const {
        // A name from the call wins first, then the arrow's own label, then a box.
        std::string own = arrow.m_identity.IteratorName().str();
        if (!own.empty())
            return own;
        if (!arrow.m_label.IsEmpty())
            return OneLine(arrow.m_label);
        // Searches from the last box drawn, so a later box touching the far end wins; boxes with
        // empty labels are passed over.
        for (auto it = m_boxes.rbegin(); it != m_boxes.rend(); ++it)
            if (Touches((*it)->m_rect, arrow.m_end) && !(*it)->m_label.IsEmpty())
                return OneLine((*it)->m_label);
        return {};
    }

    void TellIterator(const CDrawLine& arrow, std::ostream& out) const {
        const std::string name = IteratorName(arrow);
        out << (name.empty() ? std::string("an iterator") : "iterator " + name);
        const std::string over = arrow.m_identity.Name().str();
        // Only the container whose name matches the arrow is checked: elements in ascending index
        // first, then its end box.
        for (const CContainerPicture& container : m_containers) {
            if (container.name != over)
                continue;
            for (const auto& [index, object] : container.elementObjects) {
                if (Touches(object->m_rect, arrow.m_start)) {
                    out << " points to " << over << '[' << index << "], which holds "
                        << container.elements.at(index) << '\n';
                    return;
                }
            }
            if (container.endBox && Touches(container.endBox->m_rect, arrow.m_start)) {
                out << " points to " << over << ".end( )\n";
                return;
            }
        }
        // When no element or end box touches the start, the line ends with " walks v", or bare
        // when the arrow names no container.
        out << (over.empty() ? std::string() : " walks " + over) << '\n';
    }

    std::vector<CContainerPicture> m_containers;
    std::vector<const CDrawLine*> m_iterators;
    std::vector<std::string> m_values;
    std::vector<std::string> m_outputs;
    std::vector<std::string> m_labels;
    std::vector<std::string> m_texts;
    std::vector<std::string> m_others;
    /// The boxes an arrow's far end may name it by.
    std::vector<const CDrawObject*> m_boxes;
};

} // namespace

std::string DescribeStepPicture(const CUseCase& useCase, int step) {
    // Step -1, before the first step, gives the opening sentence.
    if (step < 0 || step >= int(useCase.m_steps.size()))
        return "the example has not started: the next step draws its first picture\n";
    const CCaseStep& shown = useCase.m_steps[std::size_t(step)];
    if (shown.m_frames.empty())
        return "nothing is drawn\n";
    // Only the step's first frame is read.
    return CPictureReading(shown.m_frames.front()).Text();
}
