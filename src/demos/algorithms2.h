#pragma once

class CRecording;

// Builders of the Algorithms chapter's copying and rearranging cases: copy, reverse_copy,
// replace, reverse and next_permutation. Each draws the example's vectors, labels the call
// and its arguments with boxes, points the argument iterators at those boxes, runs the
// algorithm animation and hides the boxes again. None of them prints. Each lays out every
// step of its case under construction.

/// "copy": v2, eight empty texts, receives v's eight words top to bottom.
void BuildCopy(CRecording& recording);
/// "reverse_copy": v2 receives v's words bottom to top; the step of the call ends with a
/// frame that repeats its whole picture.
void BuildReverseCopy(CRecording& recording);
/// "replace": the two "Sea" elements become "Ocean".
void BuildReplace(CRecording& recording);
/// "reverse": the eight words in reverse order, by four exchanges.
void BuildReverse(CRecording& recording);
/// "next_permutation": a b c becomes a c b, b a c, b c a and c a b, one call a step.
void BuildNextPermutation(CRecording& recording);
