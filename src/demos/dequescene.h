#pragma once

#include "content/usecase.h"
#include "visual/astream.h"
#include "visual/dequepicture.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

/// What the steps of a deque case (a deque's own or an adaptor's over one) act on: the
/// deque's picture and the program's output box. A step that reads through an invalidated
/// iterator stops the run.
struct CDequeScene {
    std::optional<CDequePicture> m_d;
    std::unique_ptr<astream> m_out;
    bool m_stopped = false;

    /// The picture of `name`, declared by `declaration`, over the 64-byte Item; the first
    /// block in `firstColumn`.
    void Open(const CString& name, const CString& declaration, int firstColumn = 1);
    /// Prints the value behind the iterator or reference, or stops the run when it dangles.
    void PrintThrough(const char* name);
    void Close();
};

/// One item of a listing and what running it does.
struct CDequeStep {
    std::vector<const char*> m_lines;
    void (*m_act)(CDequeScene&);
};

/// The listing's head: the 64-byte element type, with why it is that size, and main's start.
extern const std::initializer_list<const char*> kDequeItem;

/// A case whose listing starts with kDequeItem and whose steps are `script`; the steps after
/// undefined behaviour are not run.
CUseCase MakeDequeCase(const char* name, const char* title, const std::vector<CDequeStep>& script);
