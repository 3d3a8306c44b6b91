// Examples typed as ALGORITHM(ARGUMENTS): VALUES or CONTAINER: CALLS on any text: one
// sentence for what is wrong, or a spec that reads back as itself and whose storyboard
// builds and dumps.
#include "content/examplespec.h"
#include "demos/containerexample.h"
#include "demos/examplebuilder.h"
#include "fuzzinput.h"
#include "scene/storyboarddump.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const CParsed<CExampleSpec> parsed = ParseExample(text);
    if (!parsed.Ok()) {
        Require(parsed.m_error.find('\n') == std::string::npos, "a mistake is one sentence");
        return 0;
    }
    const CExampleSpec& spec = parsed.m_value;
    Require(spec.IsContainer() || CheckExampleSpec(spec).empty(), "what is read passes the checks");
    const CParsed<CExampleSpec> again = ParseExample(FormatExampleSpec(spec));
    Require(again.Ok() && again.m_value == spec, "the written spec reads back as itself");

    CUseCase useCase = MakeExampleCase(CString(DefaultExampleName(spec)), spec);
    useCase.Build();
    Require(useCase.IsBuilt(), "every example records a storyboard");
    Require(!StoryboardText(useCase).empty(), "and dumps it");
    return 0;
}
